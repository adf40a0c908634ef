// Finding source files: the search path ("directories", "directory"), the
// path-rewriting rules ("substitute-path"), the general directory-list
// search openp that scripts, symbol files and libraries use too, and the
// full and displayed names of a symbol table's source file.
#pragma once

#include <optional>
#include <string>

struct objfile;
struct symtab;

// The search path (heap string); "$cdir:$cwd" once the module starts.
extern char *source_path;

enum openp_flags {
  OPENP_TRY_AS_GIVEN = 1,
  OPENP_SEARCH_PATH_ALWAYS = 2,
  OPENP_REAL_PATH = 4,
};

// Searches PATH (":"-separated; "." when null) for NAME and opens it with
// MODE (close-on-exec).  The descriptor, or -1 with errno set.  OPENED,
// when given, receives the absolute (or with OPENP_REAL_PATH the
// canonical) name on success and is emptied on failure.
int openp(const char *path, int flags, const char *name, int mode, std::string *opened);

// Opens the file the debug information names FILENAME, compiled in DIRNAME
// (may be null).  FULLNAME holds the name known so far (empty: none) and
// receives the canonical name of the file opened, or is emptied.
int locate_source_file(const char *filename, const char *dirname, std::string *fullname);
// The same for a symbol table's file, its full name cached on the table.
int open_symtab_source(symtab *st);
// The table's full name, computed and cached on first use.
const char *symtab_full_path(symtab *st);
// The name "filename-display" asks to show.
const char *symtab_display_file_name(symtab *st);
// NAME searched as given and on the source path; true with its canonical
// name in FULLNAME.
bool find_file_on_source_path(const char *name, std::string *fullname);

// PATH with the first matching rule applied, or nothing.
std::optional<std::string> apply_substitute_path(const char *path);
// Whether a rule from FROM applies to PATH: FROM is a prefix ending at a
// "/" or at the end of PATH.
bool substitute_rule_matches(const char *from, const char *path);
void append_substitute_rule(const char *from, const char *to);
// Forgets every rule (tests).
void clear_substitute_rules();

// Puts the directories of TEXT at the front of *WHICH_PATH, normalised and
// made absolute, removing their earlier places.  With PARSE_SEPARATORS the
// text is split into shell words and each word at ":"; without, it is one
// directory.
void prepend_directories(const char *text, char **which_path, bool parse_separators);
void prepend_source_directory(const char *dirname);
void prepend_path_list(const char *text, char **which_path);
// Adds one directory (no ":" splitting) to the source path.
void add_source_directory_silently(const char *dirname, int from_tty);
// Sets the path to "$cdir:$cwd" (the old string is the caller's to free).
void reset_source_path();
// Drops every cached full name, the source texts and the listing's memory
// of the file it opened last.
void forget_source_locations();
void forget_objfile_source_locations(objfile *of);

// The "filename-display" setting's value.
extern const char *filename_display_string;

void _initialize_source();
