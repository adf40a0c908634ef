#include "deps-a.h"
#include "sub/deps-b.h"
