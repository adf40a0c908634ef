// What every object-file tool shares: messages with the object-file
// library's error text, the default target, the target and architecture
// lists, temporary names beside an output, archive listing lines, address
// arguments and operand checks.  The plain messages, start-up and version
// text come from tool_base.h, which tools without object files use alone.
#pragma once

#include <sys/types.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "libtools/tool_base.h"
#include "vof/types.h"

// The object format files are opened with unless a tool names another.
inline constexpr const char *kToolDefaultTarget = "sparc-unknown-rtems4.11";

// Messages with the library's text of its last error.
void vof_error_report(const char *text);
[[noreturn]] void vof_error_fatal(const char *text);
void vof_error_message(const char *file_name, vof *file, vof_section *section, const char *format,
                       ...) __attribute__((format(printf, 4, 5)));

void select_default_target();

// Start-up of the tools over the object-file library: start_program, then
// the library's program name, the library and its default target.
void start_tool(int *argc, char ***argv);

void print_matching_formats(char **names);
void print_supported_targets(const char *name, FILE *stream);
void print_supported_architectures(const char *name, FILE *stream);
int print_target_arch_table();
// Width of the --info table: "COLUMNS", or 80 when unset or zero.
size_t info_table_width();
// Cuts the target names into the column groups of the --info table; each
// element is the index one past a group's last name.
std::vector<size_t> info_table_groups(const std::vector<const char *> &names, size_t width);

void print_archive_member_line(FILE *stream, vof *member, bool verbose);
// Fills exactly ten characters; the caller terminates the text.
void format_file_mode(mode_t mode, char *out);

char *temp_name_template(const char *path);
// A new empty file, or directory, beside PATH, remembered for removal
// should a signal end the run (libmoru/signal_cleanup.h): whoever renames
// or removes it forgets it.
char *make_temp_output_file(const char *path);
char *make_temp_output_dir(const char *path);
// The name an output for PATH is written under: a new temporary beside it,
// or PATH itself when that is a device or FIFO, which keeps its node (the
// writer then neither renames nor removes it).
char *make_output_target(const char *path);

vof_vma parse_address_or_die(const char *text, const char *option_name);

// Size of a regular file, or -1 after a message.
off_t checked_file_size(const char *path);

// "archive(member)" for a member, else the file's name; the text lives until
// the next call.
const char *vof_get_archive_filename(const vof *file);

bool safe_archive_member_path(const char *path);

// The size of the archive display-name buffer after the last call (for
// tests of its growth).
size_t archive_filename_capacity();
