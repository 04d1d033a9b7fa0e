// Pointer handling: filled in below.
#include "tests/unit/fixture.h"
