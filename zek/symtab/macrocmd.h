// The "macro" commands and "info macro".
#pragma once

struct macro_definition;
struct macro_source_file;

// "Defined at FILE:LINE", its inclusions and the definition of NAME, as
// "info macro" shows them.
void show_macro_definition(const char *name, const macro_definition *d, macro_source_file *file,
                           int line);

void _initialize_macrocmd();
