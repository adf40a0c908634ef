// What the stepping decisions ask of the skip list.  Until the skip list
// exists nothing is skipped.
#pragma once

struct symtab_and_line;

bool function_is_skipped(const char *function_name, const symtab_and_line &function_sal);
