// glui_sim_bench: the cost of drawing and of laying sliders out, on the simulated window system.
//
// Each benchmark takes the number of sliders in the plot's window as its argument, so the results
// show how the cost grows with the work. Standard output goes to /dev/null, line-buffered as in
// the program, so that the plot's narration costs what it costs there; the results go to the file
// that --benchmark_out names.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "glui/glui.h"
#include "glui/glui_internal.h"
#include "plot_app/plot.h"
#include "tests/sim/sim.h"
#include "tests/sim/toolkit_reset.h"

namespace {

// Size of the plot's window, as it opens.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// A second size that each layout alternates with, so that every layout moves every slider.
constexpr int kOtherWidth = 700;
constexpr int kOtherHeight = 520;
// Height of each extra slider's strip; the extra sliders stack below the plot's own.
constexpr int kExtraSliderHeight = 20;
// Gap between an extra slider and the window's left and right edges, as the plot's own has.
constexpr int kExtraSliderMargin = 10;
// Fewest and most sliders measured; each run has ten times the sliders of
// the one before.
constexpr int kFewestSliders = 1;
constexpr int kMostSliders = 1000;
constexpr int kSliderGrowth = 10;

// Ignores the knob's fraction: the extra sliders stand for an application's other sliders.
void ignoreUpdate(float) {}

// The plot's window with its own slider and `sliders` - 1 more, laid out and drawn once, as the
// program stands after its first frame. Returns the main window's id.
int openWindowWith(int sliders) {
  sim::reset();
  sim::resetToolkit();
  int argc = 1;
  char name[] = "glui_sim_bench";
  char* argv[] = {name, nullptr};
  const int window = openPlotWindow(&argc, argv);
  for (int i = 1; i < sliders; ++i) {
    gluiHorizontalSlider(window, kExtraSliderMargin, i * kExtraSliderHeight, -kExtraSliderMargin,
                         kExtraSliderHeight, 0.5f, ignoreUpdate);
  }
  sim::reshape(window, kWindowWidth, kWindowHeight);
  sim::runRedisplays();
  return window;
}

// The window of the first slider made, the plot's own: last in the registry.
int oldestSliderWindow() {
  const GLUIslider* slider = glui_internal::_glui.sliders;
  while (slider->next) slider = slider->next;
  return slider->window;
}

// One frame of the plot's window: the application's display handler.
void BM_PlotDisplay(benchmark::State& state) {
  const int window = openWindowWith(static_cast<int>(state.range(0)));
  for (auto _ : state) sim::display(window);
}

// One frame of the oldest slider, the plot's own: the toolkit's display handler, which looks the
// slider up in the registry, newest first.
void BM_SliderDisplay(benchmark::State& state) {
  openWindowWith(static_cast<int>(state.range(0)));
  const int oldest = oldestSliderWindow();
  for (auto _ : state) sim::display(oldest);
}

// How a slider shows its value in BM_SliderText's frames with text.
constexpr const char* kValueFormat = "%.2f";

// One frame of the plot's slider, alone in its window, without its value's text (argument 0) and
// with it (1): what the text adds to a frame.
void BM_SliderText(benchmark::State& state) {
  openWindowWith(1);
  const int slider = oldestSliderWindow();
  if (state.range(0) != 0) gluiSetSliderFormat(slider, kValueFormat);
  for (auto _ : state) sim::display(slider);
}

// One layout of every slider for a new window size.
void BM_GluiReshape(benchmark::State& state) {
  const int window = openWindowWith(static_cast<int>(state.range(0)));
  glutSetWindow(window);
  bool other = false;
  for (auto _ : state) {
    other = !other;
    gluiReshape(other ? kOtherWidth : kWindowWidth, other ? kOtherHeight : kWindowHeight);
  }
}

// The floor under BM_GluiReshape: the same window-system calls, slider by slider in the same
// order, with none of the toolkit's own work, so that what the simulation's window lookup costs
// at each size stands apart from what the layout adds.
void BM_ReshapeCallsFloor(benchmark::State& state) {
  const int window = openWindowWith(static_cast<int>(state.range(0)));
  glutSetWindow(window);
  bool other = false;
  for (auto _ : state) {
    other = !other;
    const int width = other ? kOtherWidth : kWindowWidth;
    const int height = other ? kOtherHeight : kWindowHeight;
    for (const GLUIslider* slider = glui_internal::_glui.sliders; slider; slider = slider->next) {
      glutSetWindow(slider->parent);
      const int parentWidth = glutGet(GLUT_WINDOW_WIDTH);
      const int parentHeight = glutGet(GLUT_WINDOW_HEIGHT);
      glutSetWindow(slider->window);
      glutPositionWindow(slider->win_x, slider->win_y);
      glutReshapeWindow(parentWidth, parentHeight);
      glViewport(0, 0, width, height);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      gluOrtho2D(0, width, 0, height);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
    }
  }
}

BENCHMARK(BM_PlotDisplay)->RangeMultiplier(kSliderGrowth)->Range(kFewestSliders, kMostSliders);
BENCHMARK(BM_SliderDisplay)->RangeMultiplier(kSliderGrowth)->Range(kFewestSliders, kMostSliders);
BENCHMARK(BM_SliderText)->Arg(0)->Arg(1);
BENCHMARK(BM_GluiReshape)->RangeMultiplier(kSliderGrowth)->Range(kFewestSliders, kMostSliders);
BENCHMARK(BM_ReshapeCallsFloor)
    ->RangeMultiplier(kSliderGrowth)
    ->Range(kFewestSliders, kMostSliders);

}  // namespace

int main(int argc, char** argv) {
  // The narration goes where the program's would, to a descriptor, a line at a time, unread.
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
