// Core profile: a glui example in C, a modern OpenGL 3.3 core-profile program with a slider
// beside its own drawing.
//
// It shows the toolkit living beside modern GL: the window asks for a 3.3 core context, as
// programs written today start, and draws a triangle with its own shaders, vertex array and
// buffer; the slider along the right edge turns the triangle. The slider gets a context of its
// own in which its drawing works, whatever the program asked for, and every toolkit call leaves
// the program's window current, so the window's handlers and GL calls go where they belong.
// Each frame prints "angle = <degrees>" on standard output.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target core_profile && ./build/examples/core_profile
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/core_profile
// Drag the knob, or press beside it to page; resize the window freely.
#include <GL/freeglut.h>
#include <GL/glext.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// ---- constants -------------------------------------------------------------------------------

// Initial size of the window in pixels.
#define WINDOW_WIDTH 480
#define WINDOW_HEIGHT 320
// Initial position of the window's top-left corner on the screen.
#define WINDOW_X 100
#define WINDOW_Y 150
// Width in pixels of the slider.
#define SLIDER_WIDTH 24
// Pixels between the slider and the window's top, bottom and right edges.
#define EDGE_GAP 10
// Width in pixels of the strip along the right edge that holds the slider; the drawing fills
// the rest.
#define PANEL_WIDTH (2 * EDGE_GAP + SLIDER_WIDTH)
// The background behind the triangle and the slider: a dark blue-grey.
#define BACKDROP_RED 0.12f
#define BACKDROP_GREEN 0.14f
#define BACKDROP_BLUE 0.18f
// Degrees the triangle turns from the slider's bottom end to its top end.
#define FULL_TURN 360.0f
// Radians in a degree, for the shader's angle.
#define RADIANS_PER_DEGREE (3.14159265f / 180.0f)
// The fraction the slider starts at.
#define START_FRACTION 0.125f
// Vertices of the triangle, x and y, in its own units (the window's shorter side spans 2).
#define TRIANGLE_VERTICES 3

static const GLfloat triangle[TRIANGLE_VERTICES * 2] = {0.0f, 0.8f, -0.7f, -0.4f, 0.7f, -0.4f};

// Turns and scales the triangle's vertices, and colours them by their place.
static const char* const vertexShader =
    "#version 330 core\n"
    "layout(location = 0) in vec2 position;\n"
    "uniform float angle;\n"
    "uniform vec2 scale;\n"
    "out vec3 shade;\n"
    "void main() {\n"
    "  vec2 turned = vec2(cos(angle) * position.x - sin(angle) * position.y,\n"
    "                     sin(angle) * position.x + cos(angle) * position.y);\n"
    "  gl_Position = vec4(turned * scale, 0.0, 1.0);\n"
    "  shade = vec3(0.5 + position.x * 0.6, 0.4 + position.y * 0.5, 0.8 - position.y * 0.3);\n"
    "}\n";

static const char* const fragmentShader =
    "#version 330 core\n"
    "in vec3 shade;\n"
    "out vec4 colour;\n"
    "void main() { colour = vec4(shade, 1.0); }\n";

// ---- state -----------------------------------------------------------------------------------

static int windowWidth = WINDOW_WIDTH;    // as last reshaped
static int windowHeight = WINDOW_HEIGHT;  // as last reshaped
static float turn = START_FRACTION;       // the slider's fraction as last reported
static GLuint program;                    // the linked shaders
static GLint angleUniform;                // where the program takes the angle
static GLint scaleUniform;                // and the scale that keeps the triangle's shape
static GLUIframe lastFrame;               // size of the last frame drawn, to draw once more

// ---- GL 3.3 calls ----------------------------------------------------------------------------

// The calls beyond GL 1.1 this program makes, asked of the driver once its context is current:
// Windows' opengl32 exports GL 1.1 alone, and Linux's libGL promises no more than 1.2, so a
// portable program loads every newer call it uses through glutGetProcAddress.
static struct {
  PFNGLCREATESHADERPROC CreateShader;
  PFNGLSHADERSOURCEPROC ShaderSource;
  PFNGLCOMPILESHADERPROC CompileShader;
  PFNGLGETSHADERIVPROC GetShaderiv;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog;
  PFNGLCREATEPROGRAMPROC CreateProgram;
  PFNGLATTACHSHADERPROC AttachShader;
  PFNGLLINKPROGRAMPROC LinkProgram;
  PFNGLGETPROGRAMIVPROC GetProgramiv;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
  PFNGLGENVERTEXARRAYSPROC GenVertexArrays;
  PFNGLBINDVERTEXARRAYPROC BindVertexArray;
  PFNGLGENBUFFERSPROC GenBuffers;
  PFNGLBINDBUFFERPROC BindBuffer;
  PFNGLBUFFERDATAPROC BufferData;
  PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer;
  PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray;
  PFNGLUSEPROGRAMPROC UseProgram;
  PFNGLUNIFORM1FPROC Uniform1f;
  PFNGLUNIFORM2FPROC Uniform2f;
} gl;

// Any call of the driver's, before it is cast to its own type.
typedef void (*AnyCall)(void);

// One call of the driver's; a driver without it ends the program.
static AnyCall load(const char* name) {
  AnyCall call = (AnyCall)glutGetProcAddress(name);
  if (!call) {
    fprintf(stderr, "core_profile: the GL driver has no %s\n", name);
    exit(1);
  }
  return call;
}

static void loadCalls(void) {
  gl.CreateShader = (PFNGLCREATESHADERPROC)load("glCreateShader");
  gl.ShaderSource = (PFNGLSHADERSOURCEPROC)load("glShaderSource");
  gl.CompileShader = (PFNGLCOMPILESHADERPROC)load("glCompileShader");
  gl.GetShaderiv = (PFNGLGETSHADERIVPROC)load("glGetShaderiv");
  gl.GetShaderInfoLog = (PFNGLGETSHADERINFOLOGPROC)load("glGetShaderInfoLog");
  gl.CreateProgram = (PFNGLCREATEPROGRAMPROC)load("glCreateProgram");
  gl.AttachShader = (PFNGLATTACHSHADERPROC)load("glAttachShader");
  gl.LinkProgram = (PFNGLLINKPROGRAMPROC)load("glLinkProgram");
  gl.GetProgramiv = (PFNGLGETPROGRAMIVPROC)load("glGetProgramiv");
  gl.GetUniformLocation = (PFNGLGETUNIFORMLOCATIONPROC)load("glGetUniformLocation");
  gl.GenVertexArrays = (PFNGLGENVERTEXARRAYSPROC)load("glGenVertexArrays");
  gl.BindVertexArray = (PFNGLBINDVERTEXARRAYPROC)load("glBindVertexArray");
  gl.GenBuffers = (PFNGLGENBUFFERSPROC)load("glGenBuffers");
  gl.BindBuffer = (PFNGLBINDBUFFERPROC)load("glBindBuffer");
  gl.BufferData = (PFNGLBUFFERDATAPROC)load("glBufferData");
  gl.VertexAttribPointer = (PFNGLVERTEXATTRIBPOINTERPROC)load("glVertexAttribPointer");
  gl.EnableVertexAttribArray = (PFNGLENABLEVERTEXATTRIBARRAYPROC)load("glEnableVertexAttribArray");
  gl.UseProgram = (PFNGLUSEPROGRAMPROC)load("glUseProgram");
  gl.Uniform1f = (PFNGLUNIFORM1FPROC)load("glUniform1f");
  gl.Uniform2f = (PFNGLUNIFORM2FPROC)load("glUniform2f");
}

// ---- shaders and buffers ---------------------------------------------------------------------

static GLuint compile(GLenum type, const char* source) {
  GLuint shader = gl.CreateShader(type);
  GLint compiled = GL_FALSE;
  char log[512];
  gl.ShaderSource(shader, 1, &source, NULL);
  gl.CompileShader(shader);
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    gl.GetShaderInfoLog(shader, sizeof log, NULL, log);
    fprintf(stderr, "core_profile: a shader does not compile: %s\n", log);
    exit(1);
  }
  return shader;
}

// Builds the shaders and the triangle's vertex array in the window's own core context.
static void setUpDrawing(void) {
  GLuint vertexArray;
  GLuint buffer;
  GLint linked = GL_FALSE;
  program = gl.CreateProgram();
  gl.AttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
  gl.AttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
  gl.LinkProgram(program);
  gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    fprintf(stderr, "core_profile: the shaders do not link\n");
    exit(1);
  }
  angleUniform = gl.GetUniformLocation(program, "angle");
  scaleUniform = gl.GetUniformLocation(program, "scale");

  gl.GenVertexArrays(1, &vertexArray);
  gl.BindVertexArray(vertexArray);
  gl.GenBuffers(1, &buffer);
  gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
  gl.BufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);
  gl.EnableVertexAttribArray(0);
}

// ---- handlers --------------------------------------------------------------------------------

// The toolkit calls this with the window current, so the redraw request goes to it.
static void turned(float value) {
  turn = value;
  glutPostRedisplay();
}

static void display(void) {
  const int drawingWidth = windowWidth > PANEL_WIDTH ? windowWidth - PANEL_WIDTH : 1;
  const int shorter = drawingWidth < windowHeight ? drawingWidth : windowHeight;
  const float degrees = turn * FULL_TURN;

  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(BACKDROP_RED, BACKDROP_GREEN, BACKDROP_BLUE, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // The triangle in the part left of the slider, as long in x as in y on the screen.
  glViewport(0, 0, drawingWidth, windowHeight);
  gl.UseProgram(program);
  gl.Uniform1f(angleUniform, degrees * RADIANS_PER_DEGREE);
  gl.Uniform2f(scaleUniform, (float)shorter / (float)drawingWidth,
               (float)shorter / (float)(windowHeight > 0 ? windowHeight : 1));
  glDrawArrays(GL_TRIANGLES, 0, TRIANGLE_VERTICES);
  gluiSwapBuffers(&lastFrame, windowWidth, windowHeight);
  printf("angle = %f\n", degrees);
}

static void reshape(int width, int height) {
  windowWidth = width;
  windowHeight = height;
  gluiReshape(width, height);
}

int main(int argc, char** argv) {
  int window;

  // Each line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows, whose C
  // library cannot line-buffer (it still writes each printf whole).
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitContextVersion(3, 3);
  glutInitContextProfile(GLUT_CORE_PROFILE);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Core profile");
  loadCalls();
  printf("window GL %s\n", (const char*)glGetString(GL_VERSION));

  // Flush with the right edge, EDGE_GAP from it; its height follows the window's. The window
  // stays current, so the handlers and the set-up below are the window's own.
  gluiVerticalSlider(window, -(EDGE_GAP + 1), EDGE_GAP, SLIDER_WIDTH, -EDGE_GAP, turn, turned);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  setUpDrawing();
  glutMainLoop();
  return 0;
}
