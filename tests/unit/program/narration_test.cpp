// The narration's queue on its own: its bound, the count of dropped lines and when it is
// reported, a reader gone for good, and the whole lines of each write.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "plot_app/narration_queue.h"

namespace {

// A queue small enough to fill with a few lines.
constexpr size_t kSmallBound = 100;

// A line of `length` bytes, the last a line feed, told apart by `mark`.
std::string lineOf(size_t length, char mark) {
  return std::string(length - 1, mark) + "\n";
}

bool queue(NarrationQueue* narration, const std::string& line) {
  return queueLine(narration, line.data(), line.size());
}

// ---- an output of the test's own, behind the writer's writes ---------------------------------

// What the writes below took: standard output's bytes, and each line for standard error with
// whether its writer waited for it. `outputRoom` is how many more bytes standard output takes
// before it refuses the rest of a write, as a full disk does.
std::string outputTaken;
size_t outputRoom = 0;
std::vector<std::pair<std::string, bool>> errorLines;

OutputWritten takeOutput(const char* bytes, size_t length) {
  const size_t taken = length < outputRoom ? length : outputRoom;
  outputTaken.append(bytes, taken);
  outputRoom -= taken;
  return {taken, false};
}

void takeErrorLine(const std::string& line, bool wait) {
  errorLines.emplace_back(line, wait);
}

constexpr NarrationWrites kTestWrites = {takeOutput, takeErrorLine};

// A generous room for a test's output: it refuses nothing.
constexpr size_t kAllRoom = size_t{1} << 30;
// A wait for the end that only a writer that never finishes could reach: ctest's timeout ends
// such a test first.
constexpr int kForeverMs = 3600 * 1000;

class NarrationWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    outputTaken.clear();
    outputRoom = kAllRoom;
    errorLines.clear();
  }
};

// A writer stalled in its write holds its batch in flight: the bound counts it with what waits,
// lines past the bound are dropped whole and counted, and the count is told once everything that
// waited is out, and only once.
TEST(NarrationQueue, DropsWholeLinesPastTheBoundAndReportsThemOnceAllIsOut) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  const std::string a = lineOf(30, 'a'), b = lineOf(30, 'b'), c = lineOf(30, 'c');
  const std::string d = lineOf(30, 'd'), e = lineOf(10, 'e'), f = lineOf(30, 'f');
  EXPECT_TRUE(queue(&narration, a));
  EXPECT_TRUE(queue(&narration, b));
  EXPECT_TRUE(queue(&narration, c));
  EXPECT_FALSE(queue(&narration, d)) << "120 bytes would wait";
  EXPECT_TRUE(queue(&narration, e)) << "exactly the bound";
  EXPECT_EQ(narration.waiting, a + b + c + e);
  EXPECT_EQ(narration.dropped, 1u);

  std::string batch;
  takeLines(&narration, &batch);
  EXPECT_EQ(batch, a + b + c + e);
  EXPECT_EQ(narration.waiting, "");
  EXPECT_FALSE(queue(&narration, f)) << "the batch in flight still takes the room";
  linesWritten(&narration, 60);
  EXPECT_TRUE(queue(&narration, f)) << "60 bytes are out";
  EXPECT_FALSE(waitUntilWritten(&narration, 0));
  EXPECT_EQ(batchWritten(&narration), 0u) << "a line still waits: the reader is not back yet";

  batch.clear();
  takeLines(&narration, &batch);
  EXPECT_EQ(batch, f);
  EXPECT_EQ(batchWritten(&narration), 2u);
  EXPECT_FALSE(waitUntilWritten(&narration, 0)) << "the report is being written";
  reportWritten(&narration);
  EXPECT_TRUE(waitUntilWritten(&narration, 0));
  EXPECT_EQ(narration.dropped, 0u);
  EXPECT_EQ(dropReport(2),
            "wavorin: narration lines dropped while standard output was not read: 2\n");
}

// A line that could never fit is dropped, and counted, with nothing on its way: the writer has
// something to do (the report) and is not left asleep.
TEST(NarrationQueue, LineLongerThanTheBoundIsReportedToo) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  EXPECT_FALSE(queue(&narration, lineOf(kSmallBound + 1, 'x')));
  std::string batch;
  takeLines(&narration, &batch);  // returns at once: there is a report to write
  EXPECT_EQ(batch, "");
  EXPECT_EQ(batchWritten(&narration), 1u);
}

// `wavorin | head -1`: once the reader has left, what waits and every later line are discarded
// quietly, and the end has nothing to wait for.
TEST(NarrationQueue, ReaderGoneDiscardsLinesQuietly) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  const std::string line = lineOf(40, 'a');
  EXPECT_TRUE(queue(&narration, line));
  EXPECT_TRUE(queue(&narration, line));
  EXPECT_FALSE(queue(&narration, line));
  std::string batch;
  takeLines(&narration, &batch);
  readerGone(&narration);
  EXPECT_TRUE(waitUntilWritten(&narration, 0));
  EXPECT_FALSE(queue(&narration, line));
  EXPECT_EQ(narration.waiting, "");
  EXPECT_EQ(narration.dropped, 0u);
  EXPECT_EQ(batchWritten(&narration), 0u);
}

// The lines of one write: no more than the most that goes in one piece, cut after a line feed;
// a single longer line goes whole.
TEST(NarrationQueue, EachWriteEndsAfterAWholeLine) {
  const std::string text = "abc\ndefgh\nij\n";
  const struct {
    size_t start, most, end;
  } cases[] = {
      {0, 100, 13},  // everything fits
      {0, 13, 13},   // exactly
      {0, 12, 10},   // the last line does not: two lines
      {0, 9, 4},     // the second does not: one
      {0, 2, 4},     // not even the first: the first, whole
      {4, 6, 10},    // from the second line on
      {10, 3, 13},   // the rest, exactly
  };
  for (const auto& cut : cases) {
    EXPECT_EQ(wholeLinesEnd(text, cut.start, cut.most), cut.end)
        << "from " << cut.start << ", at most " << cut.most;
  }
}

// A write that the output refuses part of, as a full disk does: what was written of a line is
// finished before any other line, the lines after it in the refused write are dropped and
// counted, nothing is reported while the output refuses, and the next line queued makes the
// writer try again; once the output takes everything, one report, waited for.
TEST_F(NarrationWriter, RefusedWriteFinishesItsLineFirstAndCountsTheRest) {
  const std::string a = lineOf(10, 'a'), b = lineOf(10, 'b'), c = lineOf(10, 'c');
  const std::string d = lineOf(10, 'd');
  const struct {
    size_t room;          // bytes the output takes before it refuses
    std::string left;     // what waits to be written first
    unsigned long drops;  // lines dropped
  } cases[] = {
      {15, b.substr(5), 1},  // in the middle of the second line: the third is dropped
      {10, "", 2},           // at the end of the first: the other two
      {0, "", 3},            // at once: all three
      {29, "\n", 0},         // all but the last line feed
  };
  const std::string lines = a + b + c;
  for (const auto& refusal : cases) {
    SetUp();
    NarrationQueue narration;
    queue(&narration, lines);
    outputRoom = refusal.room;
    std::string batch;
    writeTurn(&narration, &batch, kTestWrites);
    const std::string before = outputTaken;
    EXPECT_EQ(narration.waiting, refusal.left) << refusal.room;
    EXPECT_EQ(narration.dropped, refusal.drops) << refusal.room;
    EXPECT_TRUE(narration.refused) << refusal.room;
    EXPECT_TRUE(waitUntilWritten(&narration, 0)) << "an end does not wait for a refusing output";
    EXPECT_TRUE(errorLines.empty()) << refusal.room;

    outputRoom = kAllRoom;
    EXPECT_TRUE(queue(&narration, d));
    EXPECT_FALSE(narration.refused) << "the next line tries the output again";
    writeTurn(&narration, &batch, kTestWrites);
    std::string finished = before;  // what went out up to the line begun, finished
    finished += refusal.left;
    EXPECT_EQ(finished, lines.substr(0, finished.size())) << "a line torn at " << refusal.room;
    finished += d;
    EXPECT_EQ(outputTaken, finished) << refusal.room;
    if (refusal.drops == 0) {
      EXPECT_TRUE(errorLines.empty()) << refusal.room;
    } else {
      ASSERT_EQ(errorLines.size(), 1u) << refusal.room;
      EXPECT_EQ(errorLines[0].first, dropReport(refusal.drops)) << refusal.room;
      EXPECT_TRUE(errorLines[0].second) << "the report waits for standard error's reader";
    }
    EXPECT_TRUE(waitUntilWritten(&narration, 0));
  }
}

// The end tries a refused output once more, for as long as the output needs and no longer than
// that. The lines dropped are reported by the writer, waiting for standard error, once the output
// took the rest; still refused, by the end itself if standard error takes the report at once.
TEST_F(NarrationWriter, EndTriesTheRefusedLineAgainThenReportsTheDrops) {
  const std::string a = lineOf(10, 'a'), b = lineOf(10, 'b');
  const struct {
    size_t room;       // what the output takes at the end
    std::string out;   // all it took
    bool writerWaits;  // the report is the writer's, waited for
  } cases[] = {{kAllRoom, a, true}, {0, a.substr(0, 4), false}};
  for (const auto& end : cases) {
    SetUp();
    NarrationQueue narration;
    queue(&narration, a + b);
    outputRoom = 4;
    std::string batch;
    writeTurn(&narration, &batch, kTestWrites);
    ASSERT_EQ(narration.dropped, 1u);
    outputRoom = end.room;
    std::thread writer([&] { writeTurn(&narration, &batch, kTestWrites); });
    finishQueue(&narration, kForeverMs, kTestWrites);
    writer.join();
    EXPECT_EQ(outputTaken, end.out);
    ASSERT_EQ(errorLines.size(), 1u) << end.room;
    EXPECT_EQ(errorLines[0].first, dropReport(1)) << end.room;
    EXPECT_EQ(errorLines[0].second, end.writerWaits) << end.room;
  }
}

// An end with lines in flight waits until they are out, not for the whole time it may.
TEST_F(NarrationWriter, EndWaitsOnlyUntilTheLinesAreOut) {
  NarrationQueue narration;
  const std::string a = lineOf(20, 'a');
  queue(&narration, a);
  std::string batch;
  std::thread writer([&] { writeTurn(&narration, &batch, kTestWrites); });
  finishQueue(&narration, kForeverMs, kTestWrites);
  writer.join();
  EXPECT_EQ(outputTaken, a);
  EXPECT_TRUE(errorLines.empty());
}

// After a burst the writer hands its large batch back, and the queue gets the small one.
TEST_F(NarrationWriter, MemoryOfABurstGoesBack) {
  NarrationQueue narration;
  const std::string line = lineOf(64, 'a');
  for (size_t queued = 0; queued < 4 * kKeptBatch; queued += line.size()) queue(&narration, line);
  std::string batch;
  writeTurn(&narration, &batch, kTestWrites);
  EXPECT_EQ(outputTaken.size(), 4 * kKeptBatch);
  EXPECT_LE(batch.capacity(), kKeptBatch);
  queue(&narration, line);
  writeTurn(&narration, &batch, kTestWrites);
  EXPECT_LE(narration.waiting.capacity(), kKeptBatch) << "the burst's room came back to wait";
}

// The program's queue holds 8 MiB of lines, far more than a pipe, and drops the next line.
TEST(NarrationQueue, ProgramBoundHoldsEightMebibytes) {
  NarrationQueue narration;
  const std::string line = lineOf(64, 'a');
  size_t queued = 0;
  while (queued < size_t{8} << 20 && queue(&narration, line)) queued += line.size();
  EXPECT_EQ(queued, size_t{8} << 20);
  EXPECT_FALSE(queue(&narration, line));
  EXPECT_EQ(narration.dropped, 1u);
}

}  // namespace
