/*
 * Text after the include shows whether preprocessing goes on.
 */
#include "missing.h"
after
