// Randomized sequences of presses, releases, motions, hovers, wheel notches, keys, timer ticks,
// reshapes, removals and new sliders against the toolkit on the simulated window system, with the
// toolkit's invariants checked after every event.
//
// Every sequence comes from a seed and is reproducible. A failure prints the seed and the shortest
// failing prefix of the sequence, found by replaying prefixes from a fresh start. A sanitizer
// report ends the process at once; a death callback prints the seed and the event reached first.
//
// WAVORIN_RANDOM_SEED=S runs only sequence S of each family and prints its events;
// WAVORIN_RANDOM_SEQUENCES=N runs N sequences of each family instead of the default.
#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "random_sequence.h"
#include "tests/unit/common/fixture.h"

namespace {

using namespace random_sequence;

// ---- constants -------------------------------------------------------------------------------

// Sequences of each family that a default run tries, seeds 1 to this.
constexpr int kDefaultSequences = 1500;
// Events in one sequence.
constexpr int kEventsPerSequence = 150;

// ---- sequences -------------------------------------------------------------------------------

// What the death callback prints when a sanitizer ends the process mid-sequence.
struct Progress {
  Family family;
  std::uint64_t seed;
  int event;
  std::string description;
};
Progress gProgress;

void reportProgressOnDeath() {
  std::fprintf(stderr,
               "random: a sanitizer stopped sequence %s seed %llu at event %d, %s; the shortest "
               "failing prefix is events 0 to %d; replay with WAVORIN_RANDOM_SEED=%llu\n",
               familyName(gProgress.family), static_cast<unsigned long long>(gProgress.seed),
               gProgress.event, gProgress.description.c_str(), gProgress.event,
               static_cast<unsigned long long>(gProgress.seed));
}

using SetDeathCallback = void (*)(void (*)());

// Registers the death callback with every sanitizer runtime loaded: GCC links ASan and UBSan as
// two shared libraries, each with its own copy of the callback.
int registerWithRuntime(dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
  const std::string path = info->dlpi_name ? info->dlpi_name : "";
  if (path.find("san.so") == std::string::npos) return 0;
  void* runtime = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!runtime) return 0;
  if (void* set = dlsym(runtime, "__sanitizer_set_death_callback")) {
    reinterpret_cast<SetDeathCallback>(set)(reportProgressOnDeath);
  }
  dlclose(runtime);
  return 0;
}

Random randomFor(Family family, std::uint64_t seed) {
  return {seed * 0x100000001b3ULL + static_cast<std::uint64_t>(family)};
}

// Replays the first `count` events from a fresh start; returns the first failure, or "".
std::string replay(const Layout& layout, Family family, const std::vector<Event>& events,
                   size_t count) {
  World world = build(layout, family);
  Coverage ignored;
  for (size_t i = 0; i < count; ++i) {
    std::string failure = step(&world, events[i], &ignored);
    if (!failure.empty()) return failure;
  }
  return "";
}

// Runs one seeded sequence; on a failure, shrinks it to the shortest failing prefix and fails the
// test with the seed, the layout and that prefix.
void runSequence(Family family, std::uint64_t seed, bool verbose, Coverage* coverage) {
  Random random = randomFor(family, seed);
  const Layout layout = makeLayout(&random, family);
  World world = build(layout, family);
  std::vector<Event> events;
  std::string failure;
  gProgress = {family, seed, -1, "the layout"};
  if (!sim::errors().empty()) failure = "refused call in the layout: " + sim::errors().front();
  while (failure.empty() && events.size() < static_cast<size_t>(kEventsPerSequence)) {
    events.push_back(nextEvent(world, &random));
    gProgress.event = static_cast<int>(events.size()) - 1;
    gProgress.description = describe(events.back());
    failure = step(&world, events.back(), coverage);
  }
  ++coverage->sequences;
  coverage->events += static_cast<long long>(events.size());
  if (verbose) {
    std::printf("%s seed %llu: %s\n", familyName(family), static_cast<unsigned long long>(seed),
                describeLayout(layout).c_str());
    for (size_t i = 0; i < events.size(); ++i) {
      std::printf("  %zu: %s\n", i, describe(events[i]).c_str());
    }
  }
  if (failure.empty()) return;

  size_t shortest = 0;
  std::string shortestFailure;
  for (size_t count = 1; count <= events.size() && shortestFailure.empty(); ++count) {
    shortestFailure = replay(layout, family, events, count);
    shortest = count;
  }
  std::ostringstream message;
  message << "sequence " << familyName(family) << " seed " << seed << " failed at event "
          << events.size() - 1 << ": " << failure << "\n"
          << describeLayout(layout) << "\n";
  if (shortestFailure.empty()) {
    message << "a replay from a fresh start does not fail: state leaks between sequences\n";
  } else {
    message << "shortest failing prefix, " << shortest << " events: " << shortestFailure << "\n";
    for (size_t i = 0; i < shortest; ++i)
      message << "  " << i << ": " << describe(events[i]) << "\n";
  }
  message << "replay with WAVORIN_RANDOM_SEED=" << seed;
  ADD_FAILURE() << message.str();
}

long long environmentNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

class Sequences : public ::testing::TestWithParam<Family> {
 protected:
  void SetUp() override { dl_iterate_phdr(registerWithRuntime, nullptr); }
  void TearDown() override {
    sim::resetToolkit();
    sim::reset();
  }
};

TEST_P(Sequences, KeepEveryInvariantAfterEveryEvent) {
  const Family family = GetParam();
  const long long onlySeed = environmentNumber("WAVORIN_RANDOM_SEED", 0);
  const long long sequences = environmentNumber("WAVORIN_RANDOM_SEQUENCES", kDefaultSequences);
  Coverage coverage;
  if (onlySeed > 0) {
    runSequence(family, static_cast<std::uint64_t>(onlySeed), true, &coverage);
  } else {
    for (long long seed = 1; seed <= sequences && !HasFailure(); ++seed) {
      runSequence(family, static_cast<std::uint64_t>(seed), false, &coverage);
    }
  }
  std::printf(
      "%s: %lld sequences, %lld events, %lld callbacks of which %lld repeats; %lld wheel "
      "notches with a button held, %lld slider keys, %lld removals, %lld window ids reused; "
      "slider states after an event with a track under %d pixels %lld, of exactly %d %lld, of 0 "
      "%lld, negative %lld\n",
      familyName(family), coverage.sequences, coverage.events, coverage.callbacks, coverage.repeats,
      coverage.notchesWhileHeld, coverage.sliderKeys, coverage.removals, coverage.reusedIds,
      kNoTravelLength, coverage.shortTracks, kNoTravelLength, coverage.noTravelTracks,
      coverage.emptyTracks, coverage.negativeTracks);
  if (onlySeed > 0 || HasFailure()) return;
  // The generator must reach the awkward sizes it exists for.
  EXPECT_GT(coverage.shortTracks, 0);
  EXPECT_GT(coverage.noTravelTracks, 0);
  EXPECT_GT(coverage.emptyTracks, 0);
  EXPECT_GT(coverage.negativeTracks, 0);
  EXPECT_GT(coverage.repeats, 0);
  EXPECT_GT(coverage.notchesWhileHeld, 0);
  EXPECT_GT(coverage.sliderKeys, 0);
  EXPECT_GT(coverage.removals, 0);
  EXPECT_GT(coverage.reusedIds, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Sequences,
                         ::testing::Values(Family::kMixed, Family::kShortTracks),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(familyName(info.param));
                         });

}  // namespace
