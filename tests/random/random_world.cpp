// The world a sequence acts on: the parent window and the sliders made in it, alive or removed.
#include <cmath>
#include <cstddef>

#include "random_sequence.h"
#include "tests/unit/common/fixture.h"

namespace random_sequence {

using namespace glui_internal;
using test::reports;

GLUIslider* recordOf(const World& world, int index) {
  const size_t i = static_cast<size_t>(index);
  return world.alive[i] ? _glutSliderFromWindow(world.windows[i]) : nullptr;
}

int indexOf(const World& world, const GLUIslider* slider) {
  for (size_t i = 0; i < world.windows.size(); ++i) {
    if (world.alive[i] && world.windows[i] == slider->window) return static_cast<int>(i);
  }
  return -1;
}

int aliveCount(const World& world) {
  int count = 0;
  for (bool each : world.alive) count += each;
  return count;
}

// Makes a slider and adds it to the world.
void addSlider(World* world, const SliderRequest& request) {
  GLUIupdate update = request.withCallback ? test::recordUpdate : nullptr;
  const int window = request.type == GLUI_HORIZONTAL
                         ? gluiHorizontalSlider(world->parent, request.x, request.y, request.width,
                                                request.height, request.percent, update)
                         : gluiVerticalSlider(world->parent, request.x, request.y, request.width,
                                              request.height, request.percent, update);
  world->windows.push_back(window);
  world->alive.push_back(window != 0);
  world->withCallback.push_back(request.withCallback);
  const float percent = std::isnan(request.percent) ? 0.0f : request.percent;
  world->fractions.push_back(percent < 0.0f ? 0.0f : percent > 1.0f ? 1.0f : percent);
}

World build(const Layout& layout, Family family) {
  sim::reset();
  sim::resetToolkit();
  reports().clear();
  World world;
  world.family = family;
  glutInitWindowSize(layout.width, layout.height);
  world.parent = glutCreateWindow("random");
  glutReshapeFunc([](int width, int height) { gluiReshape(width, height); });
  for (const SliderRequest& request : layout.sliders) addSlider(&world, request);
  // The window system reshapes a new window before it first draws it.
  sim::reshape(world.parent, layout.width, layout.height);
  sim::runRedisplays();
  return world;
}

}  // namespace random_sequence
