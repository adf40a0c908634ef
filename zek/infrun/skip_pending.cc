// No skip list yet: no function is skipped when stepping.
#include "zek/infrun/skip_pending.h"

bool function_is_skipped(const char *, const symtab_and_line &) { return false; }
