/* Must not compile: the slider record is opaque, so a program cannot read its fields. */
#include "glui/glui.h"

int sliderType(const GLUIslider* slider) {
  return slider->type;
}
