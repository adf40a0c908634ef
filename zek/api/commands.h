// Commands, settings and completion as the front ends add, find and run
// them.  A front end holds a command as a command_ref and its lists as
// cmd_list pointers, both owned by the command table; the kinds a front end
// names are the enums below.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "zek/api/handle_records.h"
#include "zek/support/auto_boolean.h"

class ui_file;
class completion_tracker;
struct cmd_list;
struct match_list_displayer;
class command_ref;
class scoped_command_nesting;

// The help classes a command is listed under, numbered as scripts see them.
enum class command_category : int {
  none = -1,
  running = 0,
  data = 1,
  stack = 2,
  files = 3,
  support = 4,
  status = 5,
  breakpoints = 6,
  tracepoints = 7,
  obscure = 10,
  maintenance = 11,
  user = 14,
  // The text windows' commands; not a class scripts may name.
  text_windows = 13,
};
// Whether scripts may name NUMBER as a command's class.
bool valid_command_category(int number);

// The shared lists a front end hangs its commands on.
enum class command_list_kind {
  top,
  info,
  set,
  show,
  set_debug,
  show_debug,
  set_maintenance,
  show_maintenance
};
cmd_list *command_list_of(command_list_kind kind);
// A list of its own, for a prefix's subcommands, and its end (null does
// nothing).
cmd_list *new_command_list();
void delete_command_list(cmd_list *list);

using command_hook = void (*)(const char *args, int from_tty);
// A handler that is told which command runs it.
using element_hook = void (*)(const char *args, int from_tty, command_ref c);
using show_hook = void (*)(ui_file *file, int from_tty, command_ref c, const char *value);
using completion_hook = void (*)(command_ref c, completion_tracker &tracker, const char *text,
                                 const char *word);

// Registration into LIST; the table keeps NAME and DOC as given.
command_ref add_command_to(const char *name, command_category category, command_hook handler,
                           const char *doc, cmd_list *list);
command_ref add_info_command_named(const char *name, command_hook handler, const char *doc);
// A prefix over SUBCOMMANDS; PREFIX_TEXT is the words before them ("set
// auto-load "); ALLOW_UNKNOWN runs HANDLER on words that name no subcommand.
command_ref add_prefix_command_to(const char *name, command_category category, command_hook handler,
                                  const char *doc, cmd_list *subcommands, const char *prefix_text,
                                  bool allow_unknown, cmd_list *list);
// NAME for the command TARGET_TEXT names, or for TARGET; ABBREVIATION keeps
// it out of the listings.
command_ref add_alias_to(const char *name, const char *target_text, command_category category,
                         bool abbreviation, cmd_list *list);
command_ref add_alias_of_command(const char *name, command_ref target, command_category category,
                                 bool abbreviation, cmd_list *list);
// A command a script defines.  The table copies NAME, DOC and PREFIX_TEXT;
// HANDLER runs it, CONTEXT stays with it, and FORGET is told when the
// table drops it.  SUBCOMMANDS (with PREFIX_TEXT) make it a prefix, and
// RUNS_ALONE lets the bare prefix run HANDLER.
struct script_command {
  const char *name = nullptr;
  command_category category = command_category::none;
  const char *doc = nullptr;
  cmd_list *subcommands = nullptr;
  const char *prefix_text = nullptr;
  bool runs_alone = false;
  element_hook handler = nullptr;
  void *context = nullptr;
  void (*forget)(command_ref c, void *context) = nullptr;
};
command_ref add_script_command(cmd_list *list, const script_command &spec);
// Frees the prefix text add_script_command copied, as its FORGET does.
void release_script_prefix_text(command_ref c);

// The command the first word of *LINE names in LIST, *LINE moved past it;
// none when none or more than one does.  HELP_CLASSES_TOO finds the help
// class entries as well.
command_ref find_command(const char **line, cmd_list *list, bool help_classes_too = false);

// Prints the one-line help of every command of LIST, as a bare prefix does.
void print_command_list_help(cmd_list *list, const char *prefix_text, ui_file *stream);
// Drops every command of LIST.
void clear_commands(cmd_list *list);

// ---------------------------------------------------------------------------
// Settings: a set and a show command over a value the caller stores.

// The kinds of values, numbered as scripts see them.
enum class setting_kind : int {
  boolean = 0,
  auto_boolean = 1,
  uinteger = 2,  // 0 in "set" means unlimited (stored as the largest)
  integer = 3,   // likewise
  string = 4,
  string_noescape = 5,
  optional_filename = 6,
  filename = 7,
  zinteger = 8,
  zuinteger = 9,
  zuinteger_unlimited = 10,  // -1 means unlimited
  enumeration = 11,
};
inline constexpr int last_setting_kind = static_cast<int>(setting_kind::enumeration);

struct setting_docs {
  const char *set = nullptr;
  const char *show = nullptr;
  const char *help = nullptr;
};
// The set and show commands add_setting makes (after command_ref).
struct setting_commands;
// The set and show commands NAME over STORAGE, whose type KIND gives (bool,
// auto_boolean, unsigned, int, char * or the chosen const char * of
// CHOICES).  SET runs after a new value is stored, SHOW prints the value
// (null: the show doc and the value).
setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook set,
                             show_hook show, cmd_list *set_list, cmd_list *show_list,
                             const char *const *choices = nullptr);
// The same on the shared "set"/"show" lists.
setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook set,
                             show_hook show, const char *const *choices = nullptr);

// One command a front end runs by itself, not through the command table's
// lines: a target whose line broke while it ran leaves the stack as the
// outermost command ends, before its error is reported.
class front_end_command_scope {
 public:
  front_end_command_scope();
  ~front_end_command_scope();
  front_end_command_scope(const front_end_command_scope &) = delete;
  front_end_command_scope &operator=(const front_end_command_scope &) = delete;

 private:
  std::unique_ptr<scoped_command_nesting> m_nesting;
};

// A command of the table as a front end reads and runs it, good while the
// table keeps the command.  Commands live as long as the program but for
// a script's, which goes when the script defines it again: its FORGET tells
// the holder.  The table's entry stays opaque here; the interface's own
// units convert it (cli/command_handle.h).
class command_ref {
 public:
  command_ref() = default;
  // The first command of LIST; none when it is empty.
  static command_ref first_of(const cmd_list *list);

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const command_ref &) const = default;

  const char *name() const;
  // The command after it in its list; none at the end.
  command_ref next() const;
  // The list of its subcommands, null unless it is a prefix.
  cmd_list *subcommands() const;
  void *context() const;
  void set_context(void *context) const;
  // Runs it on ARGS as if the user had typed it.
  void run(const char *args, int from_tty) const;
  // Warns on use that REPLACEMENT is the command to use now.
  void deprecate_for(const char *replacement) const;

  // Whether it is one of a setting's commands, the setting's kind and
  // storage, and setting its value from ARGS as "set" does.
  bool is_setting() const;
  setting_kind kind() const;
  void *storage() const;
  void set_from_text(const char *args, int from_tty) const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};
// The set and show commands of a setting.
struct setting_commands {
  command_ref set;
  command_ref show;
};
// Shows every setting of LIST, as a bare "show" prefix does.
void show_settings_in(cmd_list *list, int from_tty, const char *prefix);

// ---------------------------------------------------------------------------
// Completion.

// The completers a script may choose, numbered as scripts see them.
enum class completer_kind : int {
  none = 0,
  filename = 1,
  location = 2,
  command = 3,
  symbol = 4,
  expression = 5,
};
inline constexpr int last_completer_kind = static_cast<int>(completer_kind::expression);
// Completes TEXT (WORD the word being completed) for C as KIND does, and
// finds that word as KIND does.
void complete_as(completer_kind kind, command_ref c, completion_tracker &tracker, const char *text,
                 const char *word);
void find_word_as(completer_kind kind, command_ref c, completion_tracker &tracker, const char *text,
                  const char *word);

// COMPLETER completes C's arguments; WORD_FINDER finds the word it works on.
void set_command_completion(command_ref c, completion_hook completer,
                            completion_hook word_finder = nullptr);
// KIND completes C's arguments.
void set_command_completion(command_ref c, completer_kind kind);
// Offers TEXT as one candidate.
void offer_completion(completion_tracker &tracker, const char *text);
// Offers each of WORDS (ended by a null) that WORD begins, as a choice of
// a setting is completed; TEXT is the whole argument.
void offer_matching_words(completion_tracker &tracker, const char *const *words, const char *text,
                          const char *word);

// The completions of a whole command line.
struct line_completions {
  size_t word_start = 0;             // where in the line the completed word begins
  std::vector<std::string> matches;  // the candidates, sorted, as the word's new text
  std::string common;                // the text all candidates share, when there are any
  bool limit_reached = false;        // as many as "max-completions" allows
};
// Raises when "max-completions" is zero.
line_completions complete_line_text(const char *line);
// Prints the line editor's MATCHES (entry 0 the common text, then COUNT
// candidates, the longest LONGEST long) in columns on DISPLAYER, asking
// before a long list.
void display_match_list(char **matches, int count, int longest,
                        const match_list_displayer *displayer);
