// A slider's own GL context: whatever the program asked for its windows (a core profile, any
// version or flags, its own buffers, the context it has current), a slider's window gets a context
// its immediate-mode drawing works in, and the program's settings come back for its next windows.
#include <GL/freeglut.h>
// The context queries' names: Windows' <GL/gl.h> stops at GL 1.1.
#include <GL/glext.h>

#include <cstdio>

#include "glui/glui_internal.h"

namespace glui_internal {

// Context version a slider asks for: below 2.2 freeglut makes a plain context, which is a
// compatibility one, where glBegin and the matrix stacks exist.
constexpr int kSliderMajorVersion = 1;
constexpr int kSliderMinorVersion = 0;
// Buffers of a slider's window: double-buffered RGB and nothing more. It swaps, uses no depth or
// stencil, and a multisampled or sRGB buffer would shade its lines and faces otherwise than in a
// default program.
constexpr unsigned kSliderDisplayMode = GLUT_RGB | GLUT_DOUBLE;

// The settings freeglut reads when it makes a window's context.
struct ContextSettings {
  int majorVersion, minorVersion, profile, flags;
  unsigned displayMode;
  int renderingContext;  // GLUT_CREATE_NEW_CONTEXT, or GLUT_USE_CURRENT_CONTEXT to share one
};

// freeglut keeps these on the client side: reading them asks the server nothing.
static ContextSettings programSettings() {
  return {glutGet(GLUT_INIT_MAJOR_VERSION),
          glutGet(GLUT_INIT_MINOR_VERSION),
          glutGet(GLUT_INIT_PROFILE),
          glutGet(GLUT_INIT_FLAGS),
          static_cast<unsigned>(glutGet(GLUT_INIT_DISPLAY_MODE)),
          glutGet(GLUT_RENDERING_CONTEXT)};
}

static void applySettings(const ContextSettings& settings) {
  glutInitContextVersion(settings.majorVersion, settings.minorVersion);
  glutInitContextProfile(settings.profile);
  glutInitContextFlags(settings.flags);
  glutInitDisplayMode(settings.displayMode);
  glutSetOption(GLUT_RENDERING_CONTEXT, settings.renderingContext);
}

// True when the current context has immediate mode: not a core profile, not forward-compatible.
// Contexts older than 3.0 know neither query; the error that leaves is cleared.
static bool drawsImmediateMode() {
  if (!glGetString(GL_VERSION)) return false;
  GLint profile = 0;
  GLint flags = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  glGetIntegerv(GL_CONTEXT_FLAGS, &flags);
  while (glGetError() != GL_NO_ERROR) {
  }
  return (profile & GL_CONTEXT_CORE_PROFILE_BIT) == 0 &&
         (flags & GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT) == 0;
}

int _gluiCreateSliderWindow(int parent, int x, int y, int width, int height) {
  const ContextSettings program = programSettings();
  applySettings({kSliderMajorVersion, kSliderMinorVersion, GLUT_COMPATIBILITY_PROFILE, 0,
                 kSliderDisplayMode, GLUT_CREATE_NEW_CONTEXT});
  // A parent that names no window gets 0 back, quietly, and the current window stays as it was.
  const int window = glutCreateSubWindow(parent, x, y, width, height);
  applySettings(program);
  if (window == 0) {
    std::fprintf(stderr, "glui: no window %d to hold a slider\n", parent);
    return 0;
  }
  if (!drawsImmediateMode()) {
    std::fprintf(stderr, "glui: no GL context a slider can draw in, in window %d\n", parent);
    glutDestroyWindow(window);
    return 0;
  }
  return window;
}

}  // namespace glui_internal
