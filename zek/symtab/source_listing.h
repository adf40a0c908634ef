// The current source position that listings start from, the printing of
// ranges of source lines and the "listsize" setting.  Frame printing moves
// the position; the list command and the source commands read it.
#pragma once

#include <cstdint>

#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zeksupport/language_code.h"

struct program_space;

// The lines [first, stop) of a source file.
struct source_lines_range {
  int first = 1;
  int stop = 1;
};

// Full or partial symbols in some object file.
bool listing_symbols_loaded();
// "No symbol table is loaded.  Use the \"file\" command." without symbols;
// otherwise a default source position when none is current.
void ensure_default_source_position();
// The main function's file, else the last file that is not a header; an
// error when there is none.
void choose_default_source_symtab();
symtab_and_line current_source_position();
// Moves the position and forgets the last listing; the previous position.
symtab_and_line set_source_cursor(const symtab_and_line &sal);
void set_current_source_position(symtab *st, int line);
void set_current_source_symtab_and_line(const symtab_and_line &sal);
void clear_source_cursor();
// Line 1 of the table, or the default file without one.
void select_listing_symtab(symtab *st);
// The first line of the last listing and the last line printed; 0 when
// nothing was listed since the position was set.
int last_listing_first_line();
int last_listed_line();
void set_last_listed_line(int line);
// Moves the position to LINE of its file, keeping what was listed.
void move_source_cursor_line(int line);
// The "listsize" setting: 10 by default, the largest int for unlimited.
int list_size_value();
void set_list_size_value(int lines);
source_lines_range make_line_range(int line, bool forward);
// LINE moved by DELTA lines, kept between 1 and the largest line number.
int moved_line(int line, int64_t delta);
// Prints [line, stop) and moves the position past the lines printed.
void print_source_line_range(symtab *st, int line, int stop, int flags);
// The same, the line after the last one printed.
int print_source_lines(symtab *st, int first, int stop, int flags);
void print_line_range(symtab *st, source_lines_range range, int flags);
// Forgets the position, the listing and which file was opened last.
void reset_listing_state();
// Forgets which table the listing opened last (source locations changed).
void forget_last_opened_source();

const char *symtab_file_name(symtab *st);
const char *symtab_fullname(symtab *st);
const char *symtab_dirname(symtab *st);
language symtab_language(symtab *st);
// The name of the shared library holding the pc, or null.
const char *solib_name_from_address(program_space *pspace, uint64_t pc);

void _initialize_source_listing();
