// The list, edit and disassemble commands: source lines around a place the
// user names or the current position, the editor on a source file, and
// machine code of a function or an address range.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/arch/disasm.h"
#include "zek/commands/text_window_listing.h"
#include "zek/support/installed_interface.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/attributes.h"

void list_command(const char *arg, int from_tty);
void edit_command(const char *arg, int from_tty);
void disassemble_command(const char *arg, int from_tty);

// Drops results without a source file, sorts the rest by compilation
// directory, file and line, and drops duplicates.
void filter_location_results(std::vector<symtab_and_line> &results);
int compare_source_locations(const symtab_and_line &a, const symtab_and_line &b);
void print_location_line(const symtab_and_line &result);
void print_ambiguous_locations(const std::vector<symtab_and_line> &results, const char *format, ...)
    ZEK_PRINTF(2, 3);
void print_disassembly_range(zekarch *arch, const char *name, uint64_t low, uint64_t high,
                             const block *blk, zek_disassembly_flags flags);

// The editor's command line: the editor, "+LINE" and the file name quoted
// for the shell, so that no character of the name reaches it unquoted.
std::string editor_command_line(const char *editor, int line, const char *path);

void _initialize_cli_listing();
