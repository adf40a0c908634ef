// Stabs debugging records: the .stabs/.stabn/.stabd/.xstabs directives,
// the records --gstabs generates (source files, lines, functions) and the
// .func/.endfunc markers.  Entries go to a table section of 12-byte
// records and their strings to the table's name + "str".
#pragma once

#include <string>

void s_stab_entry(int kind);
void s_stab_in_section(int kind);
void s_function_marker(int is_end);

// Appends STRING to the string section (made on first use with its
// leading NUL) and returns its offset; an empty string is offset 0.
unsigned add_stab_string(const std::string &string, const std::string &string_section);

void stabs_emit_main_file();
void stabs_emit_line();
// Writes the entry counts and string sizes into the first entry of each
// table section (at the end of assembly).
void stabs_finish();
