// The simulated window system's drawing: each window's own GL state, and what it draws recorded
// as shapes since its last clear.
#include <GL/freeglut.h>
// The context queries' names: Windows' <GL/gl.h> stops at GL 1.1.
#include <GL/glext.h>

#include "tests/sim/sim.h"
#include "tests/sim/sim_state.h"

namespace sim {

// Nothing is drawn here: each call finds the current window and changes what is recorded for it,
// and does nothing more when there is none, since the lookup records that error itself. Shapes
// gather in the window's frame until its next clear. A primitive is built in the shared state
// between glBegin and glEnd, while rectangles and text go straight to the frame. Each shape copies
// the colour and line width in force when it starts, so these must be set first.
Matrix identityMatrix() {
  return {true, 0, 0, 0, 0, 0};
}

Matrix* currentMatrix(Window& w) {
  // Any mode but GL_PROJECTION falls to the modelview matrix, GL_TEXTURE included.
  return w.matrixMode == GL_PROJECTION ? &w.projection : &w.modelview;
}

}  // namespace sim

// ---- GLUT buffers ----------------------------------------------------------------------------

using sim::state;

void glutSwapBuffers() {
  // A swap is only counted; the frame keeps its shapes, so they can still be read after it.
  if (sim::Window* w = sim::currentFor("glutSwapBuffers")) ++w->swaps;
}

// ---- GL and GLU ------------------------------------------------------------------------------

void glClear(GLbitfield /*mask*/) {
  // The mask is ignored: a clear of any buffer empties the frame. A primitive still open lives in
  // the shared state and is not touched.
  if (sim::Window* w = sim::currentFor("glClear")) {
    ++w->clears;
    w->frame.clear();
  }
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  if (sim::Window* w = sim::currentFor("glClearColor")) {
    w->clearColour[0] = red;
    w->clearColour[1] = green;
    w->clearColour[2] = blue;
    w->clearColour[3] = alpha;
  }
}

// A colour given inside a primitive starts a new shape at the next vertex, so that every shape
// has one colour: a batch of quads in several colours reads as one shape per colour.
static void setColour(sim::Window* w, sim::Colour colour) {
  // Kept on the window even outside a primitive, because glBegin, glRectf and glRasterPos2i copy
  // it from there.
  w->colour = colour;
  if (!state().inPrimitive) return;
  // Red, four vertices, green, four vertices, glEnd gives two shapes of four vertices each. The
  // check for vertices keeps a colour set right after glBegin from leaving an empty shape behind.
  if (!state().primitive.vertices.empty()) {
    w->frame.push_back(state().primitive);
    // The frame holds a copy, so only the vertices are dropped here; mode and line width carry
    // over to the next shape.
    state().primitive.vertices.clear();
  }
  state().primitive.colour = colour;
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
  if (sim::Window* w = sim::currentFor("glColor3f")) setColour(w, {red, green, blue});
}

void glColor3ub(GLubyte red, GLubyte green, GLubyte blue) {
  // GL maps a byte b to b / 255.
  constexpr float kByteSteps = 255.0f;
  if (sim::Window* w = sim::currentFor("glColor3ub")) {
    // The float divisor keeps the fractions: 255 gives 1 and 51 gives 0.2, where integer division
    // would give 0.
    setColour(w, {red / kByteSteps, green / kByteSteps, blue / kByteSteps});
  }
}

void glLineWidth(GLfloat width) {
  // An open primitive keeps the width it copied at glBegin.
  if (sim::Window* w = sim::currentFor("glLineWidth")) w->lineWidth = width;
}

void glBegin(GLenum mode) {
  sim::Window* w = sim::currentFor("glBegin");
  if (!w) return;
  // Refusals only record an error; the primitive is started all the same.
  if (w->context.core()) sim::refuse("glBegin in a core context");
  if (state().inPrimitive) sim::refuse("glBegin inside glBegin");
  state().inPrimitive = true;
  state().primitive = {mode, w->colour, w->lineWidth, {}, nullptr, {}};
}

void glVertex2f(GLfloat x, GLfloat y) {
  // No window is looked up here: the flag is set only once glBegin has found one.
  if (!state().inPrimitive) {
    sim::refuse("glVertex2f outside glBegin");
    return;
  }
  state().primitive.vertices.push_back({x, y});
}

void glEnd() {
  sim::Window* w = sim::currentFor("glEnd");
  if (!state().inPrimitive) {
    sim::refuse("glEnd outside glBegin");
    return;
  }
  // Cleared even when no window is current, or the next glBegin would be reported as nested.
  state().inPrimitive = false;
  if (w) w->frame.push_back(state().primitive);
}

void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) {
  if (sim::Window* w = sim::currentFor("glRectf")) {
    if (w->context.core()) sim::refuse("glRectf in a core context");
    // The two vertices are opposite corners, kept in the order given and not sorted.
    w->frame.push_back({sim::kRect, w->colour, w->lineWidth, {{x1, y1}, {x2, y2}}, nullptr, {}});
  }
}

// ---- bitmap text -----------------------------------------------------------------------------

// The raster position starts a text shape in the colour in force; each character drawn from it
// joins that shape while it is the frame's last.
void glRasterPos2i(GLint x, GLint y) {
  sim::Window* w = sim::currentFor("glRasterPos2i");
  if (!w) return;
  if (w->context.core()) sim::refuse("glRasterPos2i in a core context");
  if (state().inPrimitive) sim::refuse("glRasterPos2i inside glBegin");
  const sim::Point at = {static_cast<float>(x), static_cast<float>(y)};
  // The shape starts with its position as its one vertex, no font and no text; glutBitmapCharacter
  // fills in both.
  w->frame.push_back({sim::kBitmapText, w->colour, w->lineWidth, {at}, nullptr, {}});
}

void glutBitmapCharacter(void* font, int character) {
  sim::Window* w = sim::currentFor("glutBitmapCharacter");
  if (!w) return;
  // An advance of 0 is how bitmapAdvance reports a font it does not know.
  if (sim::bitmapAdvance(font) == 0) sim::refuse("glutBitmapCharacter of an unknown font");
  // Anything recorded after the raster position, such as a glRectf, becomes the last shape, so
  // text after it needs a new glRasterPos2i.
  if (w->frame.empty() || w->frame.back().mode != sim::kBitmapText) {
    sim::refuse("glutBitmapCharacter with no raster position of its own");
    return;
  }
  sim::Shape& text = w->frame.back();
  if (text.font != nullptr && text.font != font) sim::refuse("glutBitmapCharacter in two fonts");
  text.font = font;
  text.text.push_back(static_cast<char>(character));
}

int glutBitmapLength(void* font, const unsigned char* string) {
  const int advance = sim::bitmapAdvance(font);
  if (advance == 0) sim::refuse("glutBitmapLength of an unknown font");
  int length = 0;
  // A null or empty string gives 0. Three characters in Helvetica 12, at 7 each, give 21.
  for (const unsigned char* at = string; at && *at; ++at) length += advance;
  return length;
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (sim::Window* w = sim::currentFor("glViewport")) {
    w->viewport[0] = x;
    w->viewport[1] = y;
    w->viewport[2] = width;
    w->viewport[3] = height;
  }
}

void glMatrixMode(GLenum mode) {
  if (sim::Window* w = sim::currentFor("glMatrixMode")) w->matrixMode = mode;
}

void glLoadIdentity() {
  if (sim::Window* w = sim::currentFor("glLoadIdentity"))
    *sim::currentMatrix(*w) = {true, 0, 0, 0, 0, 0};
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
  if (sim::Window* w = sim::currentFor("gluOrtho2D")) {
    sim::Matrix* m = sim::currentMatrix(*w);
    // The bounds are replaced while the count grows, so a second call without glLoadIdentity
    // between them shows as a count of 2.
    m->orthoCount++;
    m->left = left;
    m->right = right;
    m->bottom = bottom;
    m->top = top;
  }
}

void glDisable(GLenum capability) {
  sim::Window* w = sim::currentFor("glDisable");
  if (!w) return;
  // Other capabilities are accepted without a trace or an error.
  if (capability == GL_LIGHTING) w->lightingDisabled = true;
  if (capability == GL_DEPTH_TEST) w->depthTestDisabled = true;
}

// ---- GL queries ------------------------------------------------------------------------------

const GLubyte* glGetString(GLenum name) {
  sim::Window* w = sim::currentFor("glGetString");
  // A name other than GL_VERSION gets null and records no error.
  if (!w || name != GL_VERSION) return nullptr;
  static const GLubyte core[] = "3.3 (Core Profile) simulated";
  static const GLubyte compatibility[] = "2.1 simulated";
  return w->context.core() ? core : compatibility;
}

void glGetIntegerv(GLenum name, GLint* value) {
  sim::Window* w = sim::currentFor("glGetIntegerv");
  if (!w) return;
  if (name == GL_CONTEXT_PROFILE_MASK) {
    *value = w->context.core() ? GL_CONTEXT_CORE_PROFILE_BIT : GL_CONTEXT_COMPATIBILITY_PROFILE_BIT;
  } else if (name == GL_MAX_VIEWPORT_DIMS) {
    // Two values are written, so the caller must pass room for two.
    value[0] = sim::kLargestViewport;
    value[1] = sim::kLargestViewport;
  } else if (name == GL_CONTEXT_FLAGS) {
    *value =
        (w->context.flags & GLUT_FORWARD_COMPATIBLE) ? GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT : 0;
  } else {
    // The caller's value is left unwritten.
    sim::refuse("glGetIntegerv of a name the simulation does not answer");
  }
}

GLenum glGetError() {
  // Misuse is reported through the recorded errors, not through GL's own error state.
  return GL_NO_ERROR;
}
