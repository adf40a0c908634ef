/* Uses the include level here, before level.h is entered. */
__INCLUDE_LEVEL__
#include "level.h"
