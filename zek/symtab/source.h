// The source search path: where source files are looked for, kept as a
// ":"-separated list ending in "$cdir:$cwd", and the "directories" setting
// that shows and replaces it.  Until symbol tables exist there are no
// cached source locations to forget.
#pragma once

// The search path (heap string); "$cdir:$cwd" once the module starts.
extern char *source_path;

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
void forget_source_locations();

void _initialize_source();
