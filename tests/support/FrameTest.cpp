#include "tests/support/FrameTest.h"
