// What a reader keeps of each partial symtab it builds, to expand it: each
// reader's record derives from this one (zek/symtab/psymtab.h), so that a
// table holds a reader's record, not any pointer.
#pragma once

struct psymtab_reader_record {};
