// The skip list: its entries and the per-entry file and function tests,
// the check stepping makes before entering a function, and the "skip"
// command family with "info skip".
#include "zek/breakpoint/skip.h"

#include <fnmatch.h>
#include <regex.h>

#include <cstring>

#include "libmoru/strutil.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/support/session_flags.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"

namespace {

constexpr const char *zek_source_file = "zek/skip";

// The numbered entries and the counter behind their numbers. Entries are held through unique_ptr
// in a list, so the pointer append returns stays valid while other entries come and go, until its
// own entry is erased.
struct skip_state {
  std::list<std::unique_ptr<skiplist_entry>> entries;
  int last_number = 0;
};

// The single instance is built on first use, so no caller depends on the order in which static
// objects are initialised.
skip_state &state() {
  static skip_state s;
  return s;
}

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &skiplist() {
  // Registration keeps this list's address, so it must outlive the call. The prefix command and
  // its subcommands have to name the same list for "skip file" and the others to be found under
  // "skip".
  static cmd_list list;
  return list;
}

void print_skip_added(const char *kind, const std::string &what) {
  stdout_printf_paged("%s %s will be skipped when stepping.\n", kind, what.c_str());
}

// The empty file string means the entry has no file condition, so the name is skipped whichever
// file it is in.
void add_function_skip(const char *name) {
  skiplist_entry::append(false, std::string(), false, name);
  print_skip_added("Function", name);
}

// An argument is taken whole, blanks included, and as a plain name: wildcards get no special
// meaning here, unlike with -gfile. Without one, the full path of the last displayed source file
// is stored.
void skip_file_command(const char *arg, int) {
  std::string name;
  if (arg == nullptr) {
    symtab *st = last_displayed_symtab();
    if (st == nullptr) raise_error("No default file now.");
    name = symtab_full_path(st);
  } else {
    name = arg;
  }
  skiplist_entry::append(false, name, false, std::string());
  print_skip_added("File", name);
}

void skip_function_command(const char *arg, int) {
  if (arg != nullptr) {
    add_function_skip(arg);
    return;
  }
  // The validity test must come before the pc is read. The pc is then mapped to the function
  // containing it, and a lookup that succeeds but yields no name is refused as well.
  if (!last_displayed_location_valid()) raise_error("No default function now.");
  CORE_ADDR pc = last_displayed_pc();
  const char *name = nullptr;
  if (!find_pc_partial_function(pc, &name, nullptr, nullptr) || name == nullptr)
    raise_error("No function found containing current program point %s.",
                target_address_string(zekarch_addr_bit(current_architecture()), pc));
  add_function_skip(name);
}

// Parses the option form and falls back to a plain function name. For example, "skip -gfi *.c -fu
// main" appends one entry with glob "*.c" and function "main", then prints "Function main in
// file(s) *.c will be skipped when stepping."
void skip_command(const char *arg, int from_tty) {
  if (arg == nullptr) {
    skip_function_command(nullptr, from_tty);
    return;
  }
  // The four option pointers below point at words held by argv, so it has to live until append has
  // copied them into strings and the message is printed.
  zek_argv argv(arg);
  const char *file = nullptr, *gfile = nullptr, *function = nullptr, *rfunction = nullptr;
  int count = argv.count();
  for (int i = 0; i < count; ++i) {
    const char *word = argv.get()[i];
    const char *value = i + 1 < count ? argv.get()[i + 1] : nullptr;
    // Each recognised option only selects which pointer receives the next word. Long and short
    // spellings share a slot, and a repeated option overwrites the earlier value.
    const char **slot = nullptr;
    if (std::strcmp(word, "-fi") == 0 || std::strcmp(word, "-file") == 0)
      slot = &file;
    else if (std::strcmp(word, "-gfi") == 0 || std::strcmp(word, "-gfile") == 0)
      slot = &gfile;
    else if (std::strcmp(word, "-fu") == 0 || std::strcmp(word, "-function") == 0)
      slot = &function;
    else if (std::strcmp(word, "-rfu") == 0 || std::strcmp(word, "-rfunction") == 0)
      slot = &rfunction;
    if (slot != nullptr) {
      // The following word is taken as the value even if it starts with a dash, so "-fi -x" names
      // the file "-x". Only an option at the very end of the text lacks one.
      if (value == nullptr) raise_error("Missing value for %s option.", word);
      *slot = value;
      // Steps over the value, which would otherwise be examined as a word of its own on the next
      // pass.
      ++i;
      continue;
    }
    // Tested before the plain-word case, so a mistyped option in first position is reported and
    // does not become a function name.
    if (word[0] == '-') raise_error("Invalid skip option: %s", word);
    if (i == 0) {
      // A plain first word: the whole text names one function, blanks and
      // parameter lists included.
      add_function_skip(arg);
      return;
    }
    // Reached by a plain word after an option and its value: in "-fi a.c main", "main" has index 2
    // and is refused.
    raise_error("Invalid argument: %s", word);
  }
  // The two spellings of each condition exclude each other because an entry stores one file text
  // and one function text, each with a single flag saying how to read it.
  if (file != nullptr && gfile != nullptr) raise_error("Cannot specify both -file and -gfile.");
  if (function != nullptr && rfunction != nullptr)
    raise_error("Cannot specify both -function and -rfunction.");

  const char *file_text = file != nullptr ? file : gfile;
  const char *function_text = function != nullptr ? function : rfunction;
  // A missing condition is passed as an empty string, which the entry's tests read as "not given".
  // The entry is added before the message, so nothing is announced if append throws.
  skiplist_entry::append(gfile != nullptr, file_text ? file_text : "", rfunction != nullptr,
                         function_text ? function_text : "");
  const char *file_kind = gfile != nullptr ? "File(s)" : "File";
  const char *function_kind = rfunction != nullptr ? "Function(s)" : "Function";
  if (function_text == nullptr)
    print_skip_added(file_kind, file_text);
  else if (file_text == nullptr)
    print_skip_added(function_kind, function_text);
  else
    stdout_printf_paged("%s %s in %s %s will be skipped when stepping.\n", function_kind,
                        function_text, gfile != nullptr ? "file(s)" : "file", file_text);
}

void info_skip_command(const char *arg, int) {
  ui_out *uiout = current_uiout;
  int count = 0;
  // A first pass counts the selected entries because the table needs its row count when it is
  // opened. It must select by the same number_in_list test as the printing loop.
  for (const auto &e : state().entries)
    if (number_in_list(arg, e->number())) ++count;
  if (count == 0) {
    if (arg != nullptr && *arg != '\0')
      uiout->print_message("No skiplist entries found with number %s.\n", arg);
    else
      uiout->print_message("Not skipping any files or functions.\n");
    return;
  }

  // Six columns are declared, and each row must emit its six fields in the same order. The field
  // name "regexp" is used twice, first for the glob flag and then for the regular expression flag,
  // so only position tells them apart.
  ui_out_emit_table table(uiout, 6, count, "SkiplistTable");
  uiout->table_header(5, align_left, "number", "Num");
  uiout->table_header(3, align_left, "enabled", "Enb");
  uiout->table_header(4, align_right, "regexp", "Glob");
  uiout->table_header(20, align_left, "file", "File");
  uiout->table_header(2, align_right, "regexp", "RE");
  uiout->table_header(40, align_none, "function", "Function");
  uiout->table_body();
  for (const auto &e : state().entries) {
    check_quit();
    if (!number_in_list(arg, e->number())) continue;
    ui_out_emit_tuple tuple(uiout, "blklst-entry");
    uiout->signed_field("number", e->number());
    uiout->string_field("enabled", e->enabled() ? "y" : "n");
    uiout->string_field("regexp", e->file_is_glob() ? "y" : "n");
    if (e->file().empty())
      uiout->string_field("file", "<none>", metadata_style().style());
    else
      uiout->string_field("file", e->file().c_str(), file_name_style().style());
    uiout->string_field("regexp", e->function_is_regexp() ? "y" : "n");
    if (e->function().empty())
      uiout->string_field("function", "<none>", metadata_style().style());
    else
      uiout->string_field("function", e->function().c_str(), function_name_style().style());
    uiout->output_text("\n");
  }
}

// Applies ACTION to every entry the list names; it returns true when it
// removed the entry.
template <typename Action>
void for_listed_entries(const char *arg, Action action) {
  // Remembers whether the list named an existing entry. If none did, an error is raised, worded by
  // whether a list was given at all.
  bool found = false;
  auto &entries = state().entries;
  for (auto it = entries.begin(); it != entries.end();) {
    if (!number_in_list(arg, (*it)->number())) {
      ++it;
      continue;
    }
    found = true;
    // The action runs while the entry still exists. Erasing destroys it and yields the next
    // position, so the iterator is advanced either by erase or by the increment, never both.
    if (action(**it))
      it = entries.erase(it);
    else
      ++it;
  }
  if (found) return;
  if (arg == nullptr || *arg == '\0') raise_error("Not skipping any files or functions.");
  raise_error("No skiplist entries found with number %s.", arg);
}

void skip_enable_command(const char *arg, int) {
  // Returning false keeps the entry in the list; only its enabled state changes.
  for_listed_entries(arg, [](skiplist_entry &e) {
    e.enable();
    return false;
  });
}

void skip_disable_command(const char *arg, int) {
  for_listed_entries(arg, [](skiplist_entry &e) {
    e.disable();
    return false;
  });
}

void skip_delete_command(const char *arg, int) {
  for_listed_entries(arg, [](skiplist_entry &) { return true; });
}

// Offers the entry numbers that begin with the typed digits: with entries 1, 2 and 12, "1" offers
// 1 and 12. An empty word offers every number.
void complete_skip_numbers(cmd_list_element *, completion_tracker &tracker, const char *,
                           const char *word) {
  size_t len = std::strlen(word);
  for (const auto &e : state().entries) {
    std::string name = std::to_string(e->number());
    if (name.compare(0, len, word) == 0) tracker.add_completion(std::move(name));
  }
}

}  // namespace

// Read by the three matching functions, which log each test and its outcome when it is on; toggled
// through the "skip" debug setting registered below.
bool skip_debug = false;

// The checks read the members, since the parameters have already been moved from. An entry needs a
// file or a function, and a glob or regexp flag needs its own text to be present. The expression
// is compiled once here, not at each step.
skiplist_entry::skiplist_entry(bool file_is_glob, std::string file, bool function_is_regexp,
                               std::string function, private_key)
    : m_glob_file(file_is_glob),
      m_file(std::move(file)),
      m_regex_function(function_is_regexp),
      m_function(std::move(function)) {
  zek_assert_as(!m_file.empty() || !m_function.empty(), "!m_file.empty () || !m_function.empty ()");
  if (m_glob_file) zek_assert_as(!m_file.empty(), "!m_file.empty ()");
  if (m_regex_function) {
    zek_assert_as(!m_function.empty(), "!m_function.empty ()");
    m_compiled_function_regexp =
        std::make_unique<regex_matcher>(m_function.c_str(), REG_NOSUB | REG_EXTENDED, "regexp");
  }
}

skiplist_entry *skiplist_entry::append(bool file_is_glob, std::string file, bool function_is_regexp,
                                       std::string function) {
  // The entry is fully built before the counter moves, so a constructor that throws, for instance
  // over a bad regular expression, uses up no number and leaves the list unchanged.
  auto entry = std::make_unique<skiplist_entry>(file_is_glob, std::move(file), function_is_regexp,
                                                std::move(function), private_key{});
  skip_state &s = state();
  // Numbers start at 1 and are not reused after a deletion: with entries 1 to 3, deleting 3 makes
  // the next one 4. Appending at the end keeps the list in ascending order.
  entry->m_id = ++s.last_number;
  s.entries.push_back(std::move(entry));
  return s.entries.back().get();
}

// Tries the cheap tests first. With "src/a.c" stored and the symbol table recording just "a.c",
// the recorded name does not match, the base names agree, and the full path decides. Differing
// base names end the search early, unless basenames_may_differ says they prove nothing. The caller
// must have checked that position.st is not null.
bool skiplist_entry::matches_plain_file(const symtab_and_line &position) const {
  const char *name = position.st->filename;
  bool result;
  if (file_name_ends_with_path(name, m_file.c_str()))
    result = true;
  else if (!basenames_may_differ &&
           file_name_compare(path_basename(name), path_basename(m_file.c_str())) != 0)
    result = false;
  else
    result = file_name_ends_with_path(symtab_full_path(position.st), m_file.c_str());
  if (skip_debug)
    debug_log_printf("skip: checking if file %s matches non-glob %s...%s\n", name, m_file.c_str(),
                     result ? "yes." : "no.");
  return result;
}

bool skiplist_entry::matches_glob_file(const symtab_and_line &position) const {
  const char *name = position.st->filename;
  // With FNM_FILE_NAME a wildcard does not match a slash, so "*.c" matches "a.c" but not "src/a.c"
  // in the direct test. FNM_NOESCAPE makes a backslash an ordinary character.
  constexpr int flags = FNM_FILE_NAME | FNM_NOESCAPE;
  bool result;
  // Same order as the plain test: recorded name, then base names as a quick rejection, then the
  // full path, which is only looked up when the first two leave the question open.
  if (zek_filename_fnmatch(m_file.c_str(), name, flags) == 0)
    result = true;
  else if (!basenames_may_differ &&
           zek_filename_fnmatch(path_basename(m_file.c_str()), path_basename(name), flags) != 0)
    result = false;
  else
    result = file_name_glob_matches_path(symtab_full_path(position.st), m_file.c_str());
  if (skip_debug)
    debug_log_printf("skip: checking if file %s matches glob %s...%s\n", name, m_file.c_str(),
                     result ? "yes." : "no.");
  return result;
}

bool skiplist_entry::matches_file(const symtab_and_line &position) const {
  // No file condition gives false here, not "matches everything"; function_is_skipped relies on
  // that when it combines the two tests. The null check also protects both helpers, which read
  // position.st directly.
  if (m_file.empty() || position.st == nullptr) return false;
  return m_glob_file ? matches_glob_file(position) : matches_plain_file(position);
}

bool skiplist_entry::skip_function_p(const char *function_name) const {
  if (m_function.empty()) return false;
  bool result;
  if (m_regex_function) {
    zek_assert_as(m_compiled_function_regexp != nullptr, "m_compiled_function_regexp");
    // A zero result means a match, as with regexec. The search is not anchored, so "foo" also
    // matches "foobar" unless the user writes "^foo$".
    result = m_compiled_function_regexp->match(function_name, 0, nullptr, 0) == 0;
  } else {
    // Spacing is ignored so that a typed "f(int,int)" equals a symbol printed as "f(int, int)".
    result = compare_ignoring_whitespace(function_name, m_function.c_str()) == 0;
  }
  if (skip_debug)
    debug_log_printf("skip: checking if function %s matches %s %s...%s\n", function_name,
                     m_regex_function ? "regex" : "non-regex", m_function.c_str(),
                     result ? "yes." : "no.");
  return result;
}

// Decides whether stepping passes over the function. The first enabled entry that matches settles
// it. An unnamed function is never skipped, not even by an entry that names only a file.
bool function_is_skipped(const char *name, const symtab_and_line &position) {
  if (name == nullptr) return false;
  for (const auto &e : state().entries) {
    if (!e->enabled()) continue;
    bool by_file = e->matches_file(position);
    bool by_function = e->skip_function_p(name);
    // With both conditions given, both must hold. With one given, the other test returned false,
    // so "or" yields the result of the one that is set.
    bool matched = (!e->file().empty() && !e->function().empty()) ? by_file && by_function
                                                                  : by_file || by_function;
    if (matched) return true;
  }
  return false;
}

const std::list<std::unique_ptr<skiplist_entry>> &skip_entries_list() { return state().entries; }

// Also restarts the numbering, so the next entry is number 1 again. Pointers obtained from append
// are invalid afterwards.
void reset_skip_list() {
  state().entries.clear();
  state().last_number = 0;
}

void _initialize_step_skip() {
  cmd_list_element *c = add_prefix_command(
      "skip", class_breakpoints, skip_command,
      "Ignore a function while stepping.\n\nUsage: skip [FUNCTION-NAME]\n       skip [FILE-SPEC] "
      "[FUNCTION-SPEC]\nWithout an argument the function of the last shown location is "
      "ignored.\n\nFILE-SPEC is one of:\n       -fi|-file FILE-NAME\n       -gfi|-gfile "
      "GLOB-FILE-PATTERN\nFUNCTION-SPEC is one of:\n       -fu|-function FUNCTION-NAME\n       "
      "-rfu|-rfunction FUNCTION-NAME-REGULAR-EXPRESSION\nGiven both, only that function in "
      "those files is ignored.",
      &skiplist(), "skip ", 1, &cli_lists.cmdlist);
  set_command_completer(c, location_spec_completer);
  c = add_command("file", class_breakpoints, skip_file_command,
                  "Ignore a file while stepping.\nUsage: skip file [FILE-NAME]\nWithout an "
                  "argument the file of the last shown location is ignored.",
                  &skiplist());
  set_command_completer(c, filename_completer);
  c = add_command("function", class_breakpoints, skip_function_command,
                  "Ignore a function while stepping.\nUsage: skip function [FUNCTION-NAME]\n"
                  "Without an argument the function of the last shown location is ignored.",
                  &skiplist());
  set_command_completer(c, location_spec_completer);
  static const struct {
    const char *name;
    cmd_simple_func handler;
    const char *doc;
  } number_commands[] = {
      {"enable", skip_enable_command,
       "Enable skip entries.\nUsage: skip enable [NUMBER | RANGE]...\nWithout an argument "
       "every entry is enabled."},
      {"disable", skip_disable_command,
       "Disable skip entries.\nUsage: skip disable [NUMBER | RANGE]...\nWithout an argument "
       "every entry is disabled."},
      {"delete", skip_delete_command,
       "Delete skip entries.\nUsage: skip delete [NUMBER | RANGES]...\nWithout an argument "
       "every entry is deleted."},
  };
  // The three commands take entry numbers, so they share the completer that offers existing ones.
  for (const auto &n : number_commands) {
    c = add_command(n.name, class_breakpoints, n.handler, n.doc, &skiplist());
    set_command_completer(c, complete_skip_numbers);
  }
  c = add_command("skip", class_breakpoints, info_skip_command,
                  "Display the status of skips.\nUsage: info skip [NUMBER | RANGES]...\n"
                  "Without an argument every entry is shown.",
                  &cli_lists.infolist);
  set_command_completer(c, complete_skip_numbers);
  add_setshow_boolean_setting(
      "skip", class_internals, &skip_debug,
      "Set whether to print the debug output about skipping files and functions.",
      "Show whether the debug output about skipping files and functions is printed.",
      "When non-zero, debug output about skipping files and functions is displayed.", nullptr,
      nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_skip() { register_session_snapshot(skip_debug); }
