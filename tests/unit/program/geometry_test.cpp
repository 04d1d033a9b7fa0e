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
// The renderer's largest viewport: 16384 x 8192.
constexpr WindowPlace kLargest = {0, 0, 16384, 8192};

// Every form X reads gives what it names and keeps the defaults for the rest; a value X cannot
// read, and a side or offset X cannot make, changes nothing; a side the renderer cannot draw is
// clamped to its largest viewport.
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
      {"32767x32767", {100, 150, 16384, 8192}},
      {"16385x8192", {100, 150, 16384, 8192}},
      {"16384x8193", {100, 150, 16384, 8192}},
      {"32768x100", {100, 150, 640, 100}},
      {"4294967297x4294967298", kDefaults},
      {"4294967297x100+4294967301+7", {100, 7, 640, 100}},
      {"+-5+-5", {-5, -5, 640, 480}},
      {"10x10+-32767+-32767", {-32767, -32767, 10, 10}},
      {"10x10-32767-32767", {kScreenWidth - 32767 - 10, kScreenHeight - 32767 - 10, 10, 10}},
      {"+-32768+-32768", kDefaults},
      {"+10-20", {10, kScreenHeight - 20 - 480, 640, 480}},
      {"-10+20", {kScreenWidth - 10 - 640, 20, 640, 480}},
      {"30000x10-0+0", {kScreenWidth - 16384, 0, 16384, 10}},
  };
  for (const auto& form : cases) {
    const WindowPlace place =
        placeWindow(form.text, kDefaults, kScreenWidth, kScreenHeight, kLargest);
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
// the far edge measured on the screen; and the window system never sees the option. A window no
// larger than the screen is made where and as large as asked; a larger one is made at most as
// large as the screen, then given its size up to the renderer's largest viewport; one with a
// negative corner, which freeglut would take for none, is moved there.
TEST_F(GeometryOfThePlot, WindowOpensWhereTheOptionSays) {
  constexpr int kLargest = sim::kLargestViewport;
  const struct {
    const char* text;
    WindowPlace made;   // as the window is made
    WindowPlace place;  // where it is once the renderer's largest viewport is known
  } cases[] = {
      {"x300", {100, 150, 640, 300}, {100, 150, 640, 300}},
      {"-0-10",
       {sim::kScreenWidth - 640, sim::kScreenHeight - 10 - 480, 640, 480},
       {sim::kScreenWidth - 640, sim::kScreenHeight - 10 - 480, 640, 480}},
      {"32767x100+0+0", {0, 0, sim::kScreenWidth, 100}, {0, 0, kLargest, 100}},
      {"+-5+-5", {0, 0, 640, 480}, {-5, -5, 640, 480}},
      {"5000x5000-0-0",
       {0, 0, sim::kScreenWidth, sim::kScreenHeight},
       {sim::kScreenWidth - kLargest, sim::kScreenHeight - kLargest, kLargest, kLargest}},
  };
  for (const auto& form : cases) {
    SetUp();
    std::string name = "wavorin", option = "-geometry", value = form.text;
    char* argv[] = {&name[0], &option[0], &value[0], nullptr};
    int argc = 3;
    const int window = openPlotWindow(&argc, argv);
    EXPECT_EQ(argc, 1);
    const sim::InitState init = sim::initState();
    EXPECT_EQ(init.x, form.made.x) << form.text;
    EXPECT_EQ(init.y, form.made.y) << form.text;
    EXPECT_EQ(init.width, form.made.width) << form.text;
    EXPECT_EQ(init.height, form.made.height) << form.text;
    const sim::Window& main = sim::window(window);
    EXPECT_EQ(main.x, form.place.x) << form.text;
    EXPECT_EQ(main.y, form.place.y) << form.text;
    EXPECT_EQ(main.width, form.place.width) << form.text;
    EXPECT_EQ(main.height, form.place.height) << form.text;
  }
}

}  // namespace
