#include "deps-c.h"
