// Fuller SPARC objects for the corruption runs and the fuzz corpus: each has
// symbols of every binding and kind, relocations, small DWARF 4 debug
// sections with their relocations, and an object attributes section.
// Made by the test ELF builder, so independent of the object-file library.
#ifndef TESTS_SUPPORT_FIXTURES_H
#define TESTS_SUPPORT_FIXTURES_H

#include "tests/support/elf_builder.h"

namespace testsupport {

// A relocatable object: main and a local helper in .text, a table in .data
// pointing back at them, .bss, strings, a common and an undefined symbol,
// .debug_info/.debug_abbrev/.debug_line/.debug_str with their relocations.
ElfImage make_debug_object(bool big_endian = true, bool headers_first = false);

// An executable at 0x40000000 with two loadable segments, the same code and
// debug sections resolved, and .rela.text kept as a link leaves it on request.
ElfImage make_debug_executable(bool headers_first = false);

// A shared object: dynamic symbols with versions, a dynamic section, dynamic
// relocations, a static symbol table and the attributes section.
ElfImage make_dynamic_object(bool headers_first = false);

}  // namespace testsupport

#endif  // TESTS_SUPPORT_FIXTURES_H
