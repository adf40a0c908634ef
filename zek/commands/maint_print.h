// The maintenance commands over the files' sections, a type's chain and
// the symbol readers' statistics.
#pragma once

void _initialize_maint_print();
