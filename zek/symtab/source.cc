// Finding source files: the search path and its commands, the
// substitute-path rules, openp, and the full and displayed names of a
// symbol table's file.  Directories are put at the front of a path once
// each: a directory named again moves to the front.
#include "zek/support/session_reset.h"
#include "zek/symtab/source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/argv.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source_cache.h"
#include "zek/support/session_flags.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// Turns the file names recorded in debug information into open descriptors and cached full names.
// Two pieces of shared state steer this: the colon-separated source_path and the ordered list of
// rewriting rules. A lookup runs from symtab_full_path through open_symtab_source and
// locate_source_file to openp, and its result is kept in the symbol table's fullname. Since a
// cached name depends on both the path and the rules, the commands that change either one also
// drop the cached names. Startup sets the default path before it registers the commands.
constexpr char zek_source_file[] = "zek/source";

// Owned heap string: whoever replaces it frees the old value, so it must not be pointed at a
// literal.
char *source_path = nullptr;

namespace {

// Empty elements are kept: "a::b" gives "a", "" and "b", and a trailing colon gives a last "".
// Only a wholly empty path gives no elements.
std::vector<std::string> split_path(const std::string &path) {
  std::vector<std::string> elements;
  if (path.empty()) return elements;
  size_t start = 0;
  for (;;) {
    size_t colon = path.find(':', start);
    elements.push_back(path.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return elements;
}

// A std::string cannot be built from a null pointer, so an unset current_directory becomes the
// empty string.
std::string working_directory() { return current_directory ? current_directory : ""; }

// Leading "/" and "./" go, in any mixture: "/./a.c" and ".//a.c" are "a.c".
const char *strip_leading_separators(const char *name) {
  // The result points into the argument, so it lives only as long as that does. "../a.c" is left
  // alone, because its second character is not a slash.
  for (;;) {
    if (name[0] == '/')
      ++name;
    else if (name[0] == '.' && name[1] == '/')
      name += 2;
    else
      return name;
  }
}

// A name that stat cannot see for another reason than its absence is still
// tried: the open then says why it fails.
int open_if_regular(const char *name, int mode, int *error) {
  if (!check_regular_file(name, error)) return -1;
  // The creation mode can be 0 because openp refuses O_CREAT.
  int fd = open(name, mode | O_CLOEXEC, 0);
  if (fd < 0) *error = errno;
  return fd;
}

// Both sides are stored without one trailing slash when they come from the command, so the rest of
// a path, which begins with its own slash, can be appended directly.
struct substitute_path_rule {
  std::string from;
  std::string to;
};

// In the order added; the first that matches applies.
std::vector<substitute_path_rule> &substitute_rules() {
  // Built on the first call, so the list exists whichever function asks for it first.
  static std::vector<substitute_path_rule> rules;
  return rules;
}

// One trailing "/" goes: "a//" stays "a/", "/" becomes "".
std::string without_one_trailing_slash(const char *text) {
  std::string s = text;
  if (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

// Owns the argument vector of a command line, so that the commands can leave by an exception at
// any point without leaking it. Copying is deleted because two owners would free the same vector.
struct word_list {
  explicit word_list(const char *text) {
    while (text && (*text == ' ' || *text == '\t')) ++text;
    // Null or blank text leaves argv null and count 0; the commands must look at count before they
    // touch argv.
    if (!text || !*text) return;
    argv = build_argument_vector(text);
    for (char **w = argv; w && *w; ++w) ++count;
  }
  ~word_list() { free_argument_vector(argv); }
  word_list(const word_list &) = delete;
  word_list &operator=(const word_list &) = delete;
  char **argv = nullptr;
  int count = 0;
};

void print_rule(const substitute_path_rule &rule) {
  printf_paged(zek_stdout, "  `%s' -> `%s'.\n", rule.from.c_str(), rule.to.c_str());
}

void set_substitute_path_command(const char *args, int) {
  word_list words(args);
  if (words.count < 2) raise_error("Incorrect usage, too few arguments in command");
  if (words.count > 2) raise_error("Incorrect usage, too many arguments in command");
  // Tested before the slash is trimmed, so "/" is accepted and stored as an empty FROM, which then
  // matches every absolute path.
  if (words.argv[0][0] == '\0') raise_error("First argument must be at least one character long");
  std::string from = without_one_trailing_slash(words.argv[0]);
  std::string to = without_one_trailing_slash(words.argv[1]);
  auto &rules = substitute_rules();
  // A redefined rule is erased and added again at the end, so it loses its earlier place in the
  // order of matching. One erase is enough here, since this command keeps a single rule for each
  // FROM.
  for (auto it = rules.begin(); it != rules.end(); ++it)
    if (it->from == from) {
      rules.erase(it);
      break;
    }
  rules.push_back({from, to});
  forget_source_locations();
}

void unset_substitute_path_command(const char *args, int) {
  word_list words(args);
  if (words.count > 1) raise_error("Incorrect usage, too many arguments in command");
  auto &rules = substitute_rules();
  if (words.count == 1) {
    const char *from = words.argv[0];
    size_t before = rules.size();
    // Removes every rule with this FROM, as append_substitute_rule can add duplicates. An
    // unchanged size then means that nothing matched.
    std::erase_if(rules, [&](const substitute_path_rule &r) { return r.from == from; });
    if (rules.size() == before) raise_error("No substitution rule defined for `%s'", from);
  } else {
    if (!ask_yes_no("Delete all source path substitution rules? ")) raise_error("Canceled");
    rules.clear();
  }
  forget_source_locations();
}

void show_substitute_path_command(const char *args, int) {
  word_list words(args);
  if (words.count > 1) raise_error("Too many arguments in command");
  const char *from = words.count == 1 ? words.argv[0] : nullptr;
  if (from)
    printf_paged(zek_stdout, "Source path substitution rule matching `%s':\n", from);
  else
    printf_paged(zek_stdout, "List of all source path substitution rules:\n");
  // With an argument, this lists the rules whose FROM is a matching prefix of it, not only an
  // equal one: "/usr/src/lib" also shows a rule for "/usr/src".
  for (const substitute_path_rule &rule : substitute_rules())
    if (!from || substitute_rule_matches(rule.from.c_str(), from)) print_rule(rule);
}

// Trailing separators and "/." go; "." is the working directory.  Returns
// true when the name is final (no expansion, no check).
bool normalise_directory(std::string &name) {
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  // Each round removes one "/.", so "/a/./." becomes "/a/." and then "/a". Names such as "/a/.."
  // or "/a/b." end in a dot without a slash before it and leave the loop unchanged.
  while (!name.empty() && name.back() == '.') {
    if (name.size() == 1) {
      // The directory is fixed at this moment, unlike "$cwd", which stays in the path as text and
      // is looked up at each search.
      name = working_directory();
      return true;
    }
    if (name[name.size() - 2] != '/') break;
    // The name is "/." here; cutting two characters would leave nothing, so the root is written
    // out.
    if (name.size() == 2) {
      name = "/";
      return true;
    }
    name.resize(name.size() - 2);
  }
  return false;
}

// A directory that is missing or not a directory is still added: the user
// may create it later.
void check_directory(const std::string &name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) {
    // Saved at once, because building the message string could change errno.
    int saved = errno;
    print_errno_message(("Warning: " + name).c_str(), saved);
  } else if (!S_ISDIR(st.st_mode)) {
    report_warning("%s is not a directory.", name.c_str());
  }
}

std::string absolute_directory(const std::string &name) {
  if (name[0] == '~') return zek_tilde_expand(name.c_str());
  // A leading "$" is kept as it is, so that "$cdir" and "$cwd" reach the path unexpanded.
  if (name[0] != '/' && name[0] != '$') return working_directory() + "/" + name;
  return name;
}

void show_directories(ui_file *file, int, cmd_list_element *, const char *) {
  printf_paged(file, "Source directories searched: %s\n", source_path ? source_path : "");
}

// The setting stored the new text in source_path: rebuild the path from
// the default with that text in front.
void set_directories(const char *, int, cmd_list_element *) {
  // The pointer is detached first because reset_source_path overwrites source_path without freeing
  // it. Setting "/src" thus ends as "/src:$cdir:$cwd", and null or empty text leaves just the
  // default.
  char *value = source_path;
  source_path = nullptr;
  reset_source_path();
  if (value && *value) prepend_path_list(value, &source_path);
  std::free(value);
}

void directory_command(const char *dirname, int from_tty) {
  dont_repeat_command();
  bool interactive = from_tty && current_ui && current_ui->input_interactive_p();
  if (!dirname) {
    // Without an interactive terminal the path is reset unasked. A refusal leaves both the path
    // and the cached names untouched.
    if (!interactive || ask_yes_no("Reinitialize source path to empty? ")) {
      std::free(source_path);
      reset_source_path();
    }
  } else {
    // Prepending alone does not drop cached names, hence the separate call after it; the reset
    // branch gets that from reset_source_path.
    prepend_path_list(dirname, &source_path);
    forget_source_locations();
  }
  if (interactive) printf_paged(zek_stdout, "Source directories searched: %s\n", source_path);
}

// These arrays serve as identities as well as text: symtab_display_file_name compares their
// addresses.
const char filename_display_basename[] = "basename";
const char filename_display_relative[] = "relative";
const char filename_display_absolute[] = "absolute";
const char *const filename_display_kind_names[] = {
    filename_display_basename, filename_display_relative, filename_display_absolute, nullptr};

void show_filename_display(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Filenames are displayed as \"%s\".\n", value);
}

// source_path with a "$cdir" element replaced by the compilation directory.
std::string search_path_with_cdir(const char *dirname) {
  std::string path = source_path ? source_path : "";
  size_t at = path.find("$cdir");
  if (at == std::string::npos) return path;
  // The text counts only as a whole element: "$cdir:$cwd" with "/build" becomes "/build:$cwd",
  // while "/x$cdir" is left alone. "$cwd" remains for openp to resolve.
  bool starts = at == 0 || path[at - 1] == ':';
  size_t after = at + 5;
  bool ends = after == path.size() || path[after] == ':';
  if (starts && ends) path.replace(at, 5, dirname);
  return path;
}

// Where the file would be: for a name that cannot be opened, the full
// name reports the place it was looked for.
std::string made_up_full_name(const symtab *st) {
  // A relative name is joined to the compilation directory before the rules are applied, so a rule
  // for that directory reaches it: "/build" and "a.c" give "/build/a.c", which a rule from
  // "/build" to "/src" turns into "/src/a.c".
  const char *dirname = st->compunit ? st->compunit->dirname : nullptr;
  std::string name = dirname && st->filename[0] != '/' ? std::string(dirname) + "/" + st->filename
                                                       : std::string(st->filename);
  if (std::optional<std::string> rewritten = apply_substitute_path(name.c_str())) return *rewritten;
  return name;
}

}  // namespace

// The old string at *which_path is freed, so it must be null or come from the heap. Null text
// changes nothing, not even the pointer.
void prepend_directories(const char *text, char **which_path, bool parse_separators) {
  if (!text) return;
  std::vector<std::string> names;
  if (parse_separators) {
    char **words = build_argument_vector(text);
    for (char **w = words; w && *w; ++w)
      for (std::string &n : split_path(*w)) names.push_back(std::move(n));
    free_argument_vector(words);
  } else {
    names.emplace_back(text);
  }

  // Invariant of the loop below: path[0] up to path[added - 1] are the names placed by this call,
  // in the order given, and the older elements follow. With "$cdir:$cwd" and the text "/a /b:/a",
  // the second "/a" is dropped and the result is "/a:/b:$cdir:$cwd".
  std::vector<std::string> path = split_path(*which_path ? *which_path : "");
  size_t added = 0;  // the names this call put at the front
  for (std::string &name : names) {
    if (name.empty()) continue;
    if (!normalise_directory(name)) {
      name = absolute_directory(name);
      // A "$" name stands for a directory known only at search time, so there is nothing to check
      // yet.
      if (name[0] != '$') check_directory(name);
    }
    bool duplicate = false;
    for (size_t i = 0; i < added; ++i) duplicate = duplicate || path[i] == name;
    if (duplicate) continue;
    // Walks from the back down to index added, so an erase never shifts an element still to be
    // visited and never touches the names just placed.
    for (size_t i = path.size(); i-- > added;)
      if (path[i] == name) path.erase(path.begin() + static_cast<std::ptrdiff_t>(i));
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(added), name);
    ++added;
  }

  std::string joined;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i) joined += ':';
    joined += path[i];
  }
  // Freed only after the new text is complete, as the old elements were read from this string.
  std::free(*which_path);
  *which_path = checked_strdup(joined.c_str());
}

void prepend_source_directory(const char *dirname) {
  prepend_directories(dirname, &source_path, false);
}

void prepend_path_list(const char *text, char **which_path) {
  prepend_directories(text, which_path, true);
}

int openp(const char *path, int flags, const char *name, int mode, std::string *opened) {
  zek_assert_as(name != nullptr, "string != NULL");
  zek_assert_as((mode & O_CREAT) == 0, "(mode & O_CREAT) == 0");
  if (opened) opened->clear();
  // Refused early, since an empty name joined to a directory would name the directory itself.
  if (!name[0]) {
    errno = ENOENT;
    return -1;
  }
  if (!path) path = ".";

  int error = ENOENT;
  int fd = -1;
  std::string found;
  if ((flags & OPENP_TRY_AS_GIVEN) || name[0] == '/') {
    fd = open_if_regular(name, mode, &error);
    if (fd >= 0) found = name;
    // Without OPENP_SEARCH_PATH_ALWAYS, a name with a slash that was tried as given is not
    // searched for: "lib/a.so" fails here, while "a.so" goes on to the path. With the flag,
    // "/src/a.c" is looked for again as "src/a.c" below each directory.
    if (fd < 0 && !(flags & OPENP_SEARCH_PATH_ALWAYS) && std::strchr(name, '/')) {
      errno = error;
      return -1;
    }
  }
  if (fd < 0) {
    const char *stripped = strip_leading_separators(name);
    // The failure of the first attempt is forgotten, so errno describes the path search: the last
    // candidate that failed, or ENOENT when none was tried.
    error = ENOENT;
    for (const std::string &element : split_path(path)) {
      std::string dir;
      if (element == "$cwd")
        dir = working_directory();
      else if (element.find('~') != std::string::npos)
        dir = zek_tilde_expand(element.c_str());
      else if (element == "$cdir")
        continue;
      else
        dir = element;
      while (!dir.empty() && dir.back() == '/') dir.pop_back();
      // Trailing slashes are gone from dir, so the element "/" has become empty and still yields
      // "/a.c".
      std::string candidate = dir + "/" + stripped;
      fd = open_if_regular(candidate.c_str(), mode, &error);
      if (fd >= 0) {
        found = std::move(candidate);
        break;
      }
    }
  }
  if (opened && fd >= 0) {
    if (flags & OPENP_REAL_PATH) {
      char *real = resolve_real_path(found.c_str());
      *opened = real ? real : found;
      std::free(real);
    } else {
      *opened = zek_abspath(found.c_str());
    }
  }
  // Set last, because the calls that work out the opened name may change errno. Success leaves it
  // 0, and the descriptor belongs to the caller.
  errno = fd >= 0 ? 0 : error;
  return fd;
}

// The character after the prefix decides: "/usr/src" matches "/usr/src" and "/usr/src/a.c", but
// not "/usr/srcs/a.c". An empty FROM matches a path that starts with a slash.
bool substitute_rule_matches(const char *from, const char *path) {
  size_t n = std::strlen(from);
  if (std::strncmp(path, from, n) != 0) return false;
  return path[n] == '\0' || path[n] == '/';
}

std::optional<std::string> apply_substitute_path(const char *path) {
  for (const substitute_path_rule &rule : substitute_rules())
    if (substitute_rule_matches(rule.from.c_str(), path))
      return rule.to + (path + rule.from.size());
  return std::nullopt;
}

// Takes both strings as given, without trimming a slash or looking for an earlier rule with the
// same FROM; such an earlier rule would keep winning.
void append_substitute_rule(const char *from, const char *to) {
  substitute_rules().push_back({from, to});
}

void clear_substitute_rules() { substitute_rules().clear(); }

int locate_source_file(const char *filename, const char *dirname, std::string *fullname) {
  // A name known from before is tried first, and the search below runs only if it no longer opens.
  // It is emptied then, so that a stale name cannot outlive a failed search.
  if (!fullname->empty()) {
    if (std::optional<std::string> rewritten = apply_substitute_path(fullname->c_str()))
      *fullname = std::move(*rewritten);
    int fd = open(fullname->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      if (char *real = resolve_real_path(fullname->c_str())) {
        *fullname = real;
        std::free(real);
      }
      return fd;
    }
    fullname->clear();
  }

  std::optional<std::string> cdir;
  // With a null dirname, "$cdir" stays in the path and openp skips it.
  if (dirname) {
    cdir = apply_substitute_path(dirname);
    if (!cdir) cdir = dirname;
  }
  std::string path =
      cdir ? search_path_with_cdir(cdir->c_str()) : std::string(source_path ? source_path : "");
  std::optional<std::string> rewritten = apply_substitute_path(filename);
  std::string name = rewritten ? *rewritten : filename;

  const int flags = OPENP_SEARCH_PATH_ALWAYS | OPENP_REAL_PATH;
  int fd = openp(path.c_str(), flags, name.c_str(), O_RDONLY, fullname);
  // Second attempt, with the compilation directory put back in front. For "/build" and "sub/a.c"
  // it tries "/build/sub/a.c" itself, then "build/sub/a.c" below each directory of the path, such
  // as "/work/build/sub/a.c".
  if (fd < 0 && cdir) {
    // Files whose compilation-directory prefix was removed at build time,
    // found when the user put the missing prefix on the path.
    std::string dir = *cdir;
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    std::string joined = dir + "/" + strip_leading_separators(name.c_str());
    fd = openp(path.c_str(), flags, joined.c_str(), O_RDONLY, fullname);
  }
  if (fd < 0) {
    // Last attempt, with the bare file name. A name without a slash is skipped, as the first
    // attempt has already looked for it in every directory.
    const char *slash = std::strrchr(name.c_str(), '/');
    if (slash) fd = openp(path.c_str(), flags, slash + 1, O_RDONLY, fullname);
  }
  return fd;
}

// Replaces the cached name whatever the outcome: the name of the opened file on success, null on
// failure. Pointers obtained earlier from symtab_full_path dangle after this call. The caller
// closes the descriptor.
int open_symtab_source(symtab *st) {
  if (!st) return -1;
  std::string fullname = st->fullname ? st->fullname : "";
  int fd =
      locate_source_file(st->filename, st->compunit ? st->compunit->dirname : nullptr, &fullname);
  std::free(st->fullname);
  st->fullname = fullname.empty() ? nullptr : checked_strdup(fullname.c_str());
  return fd;
}

const char *symtab_full_path(symtab *st) {
  if (!st->fullname) {
    int fd = open_symtab_source(st);
    if (fd >= 0) close(fd);
    // The search left no name, so a made-up one is cached. The result is therefore never null, but
    // it does not prove that the file exists.
    if (!st->fullname) st->fullname = checked_strdup(made_up_full_name(st).c_str());
  }
  return st->fullname;
}

const char *filename_display_string = filename_display_relative;

const char *symtab_display_file_name(symtab *st) {
  // Addresses are compared, not characters, so the setting must point to one of the three arrays
  // above; equal text stored elsewhere would end in the internal error.
  if (filename_display_string == filename_display_basename) return path_basename(st->filename);
  if (filename_display_string == filename_display_absolute) return symtab_full_path(st);
  if (filename_display_string == filename_display_relative) return st->filename;
  raise_internal_error(zek_source_file, __LINE__, "invalid filename_display_string");
}

bool find_file_on_source_path(const char *name, std::string *fullname) {
  // As no compilation directory is known here, a "$cdir" element adds nothing to this search. The
  // descriptor serves only to prove that the file opens.
  int fd = openp(source_path, OPENP_TRY_AS_GIVEN | OPENP_SEARCH_PATH_ALWAYS | OPENP_REAL_PATH, name,
                 O_RDONLY, fullname);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// Names already cached may have been found, or made up, without the new directory, so they are
// dropped after it is added.
void add_source_directory_silently(const char *dirname, int) {
  prepend_source_directory(dirname);
  forget_source_locations();
}

void reset_source_path() {
  // Both elements stay symbolic: "$cdir" is filled in for each file and "$cwd" at each search, so
  // the default follows a later change of working directory.
  source_path = checked_strdup("$cdir:$cwd");
  forget_source_locations();
}

void forget_objfile_source_locations(objfile *of) {
  for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
    for (symtab *st = cu->filetabs; st; st = st->next) {
      // The pointer is cleared along with the free, because a null fullname is what makes
      // symtab_full_path search again.
      std::free(st->fullname);
      st->fullname = nullptr;
    }
  of->debug_reader()->forget_cached_source_info(of);
}

void forget_source_locations() {
  for (objfile *of : current_program_space()->objfiles) forget_objfile_source_locations(of);
  // Cached texts are found by full name, so they go together with the names.
  g_source_cache.clear();
  zek::observers::events.source_locations_forgotten.notify();
}

void _initialize_source() {
  std::free(source_path);
  // This reaches forget_source_locations, which reads the current program space, so one must exist
  // before this function runs.
  reset_source_path();
  zek::observers::events.source_paths_initialised.notify();
  // The cached text is styled: a change of the styling reads it afresh.
  zek::observers::events.source_styling_changed.add_observer([] { g_source_cache.clear(); });
  add_setshow_optional_filename_setting(
      "directories", class_files, &source_path, "Set the search path for finding source files.",
      "Show the search path for finding source files.",
      "$cwd in the path means the current working directory.\n$cdir in the path means the "
      "compilation directory of the source file.\nZEK ensures the search path always ends with "
      "$cdir:$cwd by\nappending these directories if necessary.\nSetting the value to an empty "
      "string sets it to $cdir:$cwd, the default.",
      set_directories, show_directories, &cli_lists.setlist, &cli_lists.showlist);

  cmd_list_element *c = add_top_command(
      "directory", class_files, directory_command,
      "Add directory DIR to beginning of search path for source files.\nForget cached info on "
      "source file locations and line positions.\nDIR can also be $cwd for the current working "
      "directory, or $cdir for the\ndirectory in which the source file was compiled into object "
      "code.\nWith no argument, reset the search path to $cdir:$cwd, the default.");
  set_command_completer(c, filename_completer);
  // Decided once, when the commands are registered: changing the flag later does not add the
  // alias.
  if (zek_session.dbx_commands) add_top_alias("use", "directory", class_files, 0);

  add_command("substitute-path", class_files, set_substitute_path_command,
              "Add a substitution rule to rewrite the source directories.\nUsage: set "
              "substitute-path FROM TO\nThe rule is applied only if the directory name starts "
              "with FROM\ndirectly followed by a directory separator.\nIf a substitution rule was "
              "previously set for FROM, the old rule\nis replaced by the new one.",
              &cli_lists.setlist);
  add_command("substitute-path", class_files, unset_substitute_path_command,
              "Delete one or all substitution rules rewriting the source directories.\nUsage: "
              "unset substitute-path [FROM]\nDelete the rule for substituting FROM in source "
              "directories.  If FROM\nis not specified, all substituting rules are deleted.\nIf "
              "the debugger cannot find a rule for FROM, it will display a warning.",
              &cli_lists.unsetlist);
  add_command("substitute-path", class_files, show_substitute_path_command,
              "Show one or all substitution rules rewriting the source directories.\nUsage: show "
              "substitute-path [FROM]\nPrint the rule for substituting FROM in source "
              "directories. If FROM\nis not specified, print all substitution rules.",
              &cli_lists.showlist);

  // No set function is passed, as nothing is derived from this value; symtab_display_file_name
  // reads the variable on each call.
  add_setshow_enum_setting(
      "filename-display", class_files, filename_display_kind_names, &filename_display_string,
      "Set how to display filenames.", "Show how to display filenames.",
      "filename-display can be:\n  basename - display only basename of a filename\n  relative - "
      "display a filename relative to the compilation directory\n  absolute - display an "
      "absolute filename\nBy default, relative filenames are displayed.",
      nullptr, show_filename_display, &cli_lists.setlist, &cli_lists.showlist);
}

void _install_symtab_source() {
  // source_path is heap text and filename_display_string a pointer to a constant array, so they
  // are registered through different calls.
  register_session_text_snapshot(source_path);
  register_session_snapshot(filename_display_string);
}
