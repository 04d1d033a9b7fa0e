// The -geometry option: taken out of the arguments as the window system takes it, and the
// window's first place from its value over the program's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_app/geometry.h"
#include "plot_app/plot.h"
#include "tests/sim/sim.h"
#include "tests/unit/common/fixture.h"

namespace {

// The program's own first place: 640 x 480 at (100, 150).
constexpr WindowPlace kDefaults = {100, 150, 640, 480};
// The screen that offsets from the right and bottom edges are measured on.
constexpr int kScreenWidth = 2200;
constexpr int kScreenHeight = 1400;

// Every form X reads gives what it names and keeps the defaults for the rest; a value X cannot
// read, and a side X cannot make, changes nothing.
TEST(Geometry, GivesWhatTheValueNamesOverTheDefaults) {
  const struct {
    const char* text;
    WindowPlace place;
  } cases[] = {
      {"300x200+50+60", {50, 60, 300, 200}},
      {"+100+100", {100, 100, 640, 480}},
      {"+0+0", {0, 0, 640, 480}},
      {"-0-0", {kScreenWidth - 640, kScreenHeight - 480, 640, 480}},
      {"=400x300-10-20", {kScreenWidth - 10 - 400, kScreenHeight - 20 - 300, 400, 300}},
      {"x300", {100, 150, 640, 300}},
      {"300", {100, 150, 300, 480}},
      {"200x100", {100, 150, 200, 100}},
      {"+30", {30, 150, 640, 480}},
      {"abc", kDefaults},
      {"", kDefaults},
      {"300x", kDefaults},
      {"300x200+", kDefaults},
      {"0x0", kDefaults},
      {"x-5", kDefaults},
      {"40000x100", {100, 150, 640, 100}},
      {"+40000+5", {100, 5, 640, 480}},
  };
  for (const auto& form : cases) {
    const WindowPlace place = placeWindow(form.text, kDefaults, kScreenWidth, kScreenHeight);
    EXPECT_EQ(place.x, form.place.x) << "\"" << form.text << "\"";
    EXPECT_EQ(place.y, form.place.y) << "\"" << form.text << "\"";
    EXPECT_EQ(place.width, form.place.width) << "\"" << form.text << "\"";
    EXPECT_EQ(place.height, form.place.height) << "\"" << form.text << "\"";
  }
}

// The window system's own options are left where they are, a -display's value is never taken
// for the option, the last -geometry given counts, and one with no value stays for the window
// system to refuse.
TEST(Geometry, OptionIsTakenOutOfTheArguments) {
  const struct {
    std::vector<std::string> args;  // after the program's name
    const char* value;              // null for none
    std::vector<std::string> left;
  } cases[] = {
      {{}, nullptr, {}},
      {{"-geometry", "x300"}, "x300", {}},
      {{"-sync", "-geometry", "+0+0", "-iconic"}, "+0+0", {"-sync", "-iconic"}},
      {{"-geometry", "1x1", "-geometry", "2x2"}, "2x2", {}},
      {{"-display", "-geometry", "-geometry", "abc"}, "abc", {"-display", "-geometry"}},
      {{"-geometry"}, nullptr, {"-geometry"}},
  };
  for (const auto& call : cases) {
    std::vector<std::string> words = {"wavorin"};
    words.insert(words.end(), call.args.begin(), call.args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    const char* value = takeGeometryOption(&argc, argv.data());
    const std::string shown = ::testing::PrintToString(call.args);
    EXPECT_EQ(value ? std::string(value) : "(none)", call.value ? call.value : "(none)") << shown;
    std::vector<std::string> left;
    for (int i = 1; i < argc; ++i) left.push_back(argv[i]);
    EXPECT_EQ(left, call.left) << shown;
    EXPECT_EQ(argv[argc], nullptr) << shown;
  }
}

class GeometryOfThePlot : public test::ToolkitTest {};

// The program opens its window where the option says, the rest from its defaults, an offset from
// the far edge measured on the screen; and the window system never sees the option.
TEST_F(GeometryOfThePlot, WindowOpensWhereTheOptionSays) {
  const struct {
    const char* text;
    WindowPlace place;
  } cases[] = {
      {"x300", {100, 150, 640, 300}},
      {"-0-10", {sim::kScreenWidth - 640, sim::kScreenHeight - 10 - 480, 640, 480}},
  };
  for (const auto& form : cases) {
    SetUp();
    std::string name = "wavorin", option = "-geometry", value = form.text;
    char* argv[] = {&name[0], &option[0], &value[0], nullptr};
    int argc = 3;
    openPlotWindow(&argc, argv);
    EXPECT_EQ(argc, 1);
    const sim::InitState init = sim::initState();
    EXPECT_EQ(init.x, form.place.x) << form.text;
    EXPECT_EQ(init.y, form.place.y) << form.text;
    EXPECT_EQ(init.width, form.place.width) << form.text;
    EXPECT_EQ(init.height, form.place.height) << form.text;
  }
}

}  // namespace
