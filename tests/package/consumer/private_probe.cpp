// Must not compile: a consumer that reaches for the toolkit's private header finds none.
#include "glui/glui_internal.h"

int main() {
  return 0;
}
