// Command tables: the command element, the command classes, registration of
// commands, prefixes, aliases and setting pairs, decoding a command line
// through nested prefix lists, help, apropos and completion over lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "zek/support/auto_boolean.h"

class ui_file;
class regex_matcher;
class completion_tracker;
struct cmd_list_element;
struct command_line;

enum command_class : int {
  class_deprecated = -3,
  class_none = -1,
  all_classes = -2,
  class_running = 0,
  class_data = 1,
  class_stack = 2,
  class_files = 3,
  class_support = 4,
  class_status = 5,
  class_breakpoints = 6,
  class_tracepoints = 7,
  class_aliases = 8,
  class_bookmarks = 9,
  class_obscure = 10,
  class_internals = 11,
  class_text_windows = 13,
  class_user_defined = 14,
  class_show_only = 16,
};

enum cmd_types { not_set_cmd = 0, set_cmd = 1, show_cmd = 2 };

enum var_types {
  var_boolean = 0,
  var_auto_boolean = 1,
  var_uinteger = 2,
  var_integer = 3,
  var_string = 4,
  var_string_noescape = 5,
  var_optional_filename = 6,
  var_filename = 7,
  var_zinteger = 8,
  var_zuinteger = 9,
  var_zuinteger_unlimited = 10,
  var_enum = 11,
};

extern const char *const boolean_enums[];
extern const char *const auto_boolean_enums[];

// The index's nodes come from blocks of many, as the elements do.
void *cmd_index_take(size_t size);
void cmd_index_give_back(void *p, size_t size) noexcept;
template <class T>
struct cmd_index_allocator {
  using value_type = T;
  cmd_index_allocator() = default;
  template <class U>
  cmd_index_allocator(const cmd_index_allocator<U> &) {}
  T *allocate(size_t n) { return static_cast<T *>(cmd_index_take(n * sizeof(T))); }
  void deallocate(T *p, size_t n) noexcept { cmd_index_give_back(p, n * sizeof(T)); }
  friend bool operator==(const cmd_index_allocator &, const cmd_index_allocator &) { return true; }
};
// The index holds the elements themselves, ordered by name as strcmp orders
// them (bytes unsigned), compared in line: names are short and most differ
// in their first bytes, where a call per step cost more than the step.
struct cmd_name_less {
  using is_transparent = void;
  // Below, equal or above zero as NAME sorts before, with or after WORD.
  static int compare(const char *name, std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i) {
      auto a = static_cast<unsigned char>(name[i]), b = static_cast<unsigned char>(word[i]);
      if (a != b || a == 0) return a < b || a == 0 ? -1 : 1;
    }
    return name[word.size()] == 0 ? 0 : 1;
  }
  static int compare(const char *a, const char *b) {
    for (size_t i = 0;; ++i) {
      auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
      if (x != y) return x < y ? -1 : 1;
      if (x == 0) return 0;
    }
  }
  inline bool operator()(const cmd_list_element *a, const cmd_list_element *b) const;
  inline bool operator()(const cmd_list_element *a, std::string_view b) const;
  inline bool operator()(std::string_view a, const cmd_list_element *b) const;
};
using cmd_index =
    std::set<cmd_list_element *, cmd_name_less, cmd_index_allocator<cmd_list_element *>>;

// One list of commands: the chain in strcmp order of the names, and an
// ordered index over the same elements so that insertion and unique-prefix
// matching cost a logarithm, not a walk of the list.
struct cmd_list {
  cmd_list_element *first = nullptr;
  cmd_index index;
};

using cmd_simple_func = void (*)(const char *args, int from_tty);
using cmd_setting_func = void (*)(const char *args, int from_tty, cmd_list_element *c);
using cmd_dispatch_func = void (*)(cmd_list_element *c, const char *args, int from_tty);
using show_value_func = void (*)(ui_file *file, int from_tty, cmd_list_element *c,
                                 const char *value);
using completer_func = void (*)(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                const char *word);
using completer_brkchars_func = void (*)(cmd_list_element *c, completion_tracker &tracker,
                                         const char *text, const char *word);

// What few commands have: hooks, aliases, a user-defined body, a
// deprecation's replacement, rarely used callbacks.  Kept apart so that the
// 1,500 elements start-up registers stay small.
struct cmd_rare_fields {
  const char *replacement = nullptr;
  void (*before_show)(cmd_list_element *c) = nullptr;
  cmd_list_element *pre_hook = nullptr;
  cmd_list_element *post_hook = nullptr;
  cmd_list_element *pre_hook_of = nullptr;
  cmd_list_element *post_hook_of = nullptr;
  std::shared_ptr<command_line> user_commands;
  completer_brkchars_func completer_brkchars = nullptr;
  void (*remove_callback)(cmd_list_element *c, void *context) = nullptr;
  // When set, gives the enumeration's values in place of `enums' (which
  // then only marks the command as an enumeration): lists that cost
  // something to make are made on first use.
  const char *const *(*enums_source)() = nullptr;
  int *notify_suppressor = nullptr;
  cmd_list_element *aliases = nullptr;
  cmd_list_element *next_alias = nullptr;
  // What the layer that made the command keeps with it (the front ends'
  // hooks): freed with the element, so a later element at the same
  // address never finds it.
  std::shared_ptr<void> maker_data;

  // From blocks of many, as the elements are: every alias has these.
  static void *operator new(size_t size);
  static void operator delete(void *p, size_t size) noexcept;
};
extern const cmd_rare_fields no_rare_fields;

struct cmd_list_element {
  cmd_list_element *next = nullptr;
  const char *name = nullptr;
  int cmd_class = class_none;

  unsigned deprecated : 1 = 0;
  unsigned warn_on_use : 1 = 0;
  unsigned replacement_owned : 1 = 0;
  unsigned doc_owned : 1 = 0;
  unsigned name_owned : 1 = 0;
  unsigned hook_running : 1 = 0;
  unsigned allow_unknown : 1 = 0;
  unsigned abbreviation : 1 = 0;
  unsigned type : 2 = not_set_cmd;
  unsigned var_type : 4 = var_boolean;

  cmd_dispatch_func dispatcher = nullptr;
  // Either shape, told apart by the dispatcher.
  cmd_simple_func simple_handler = nullptr;
  cmd_setting_func setting_handler = nullptr;
  void *context = nullptr;
  const char *doc = nullptr;
  // A setting's help text, to follow `doc' after a newline: joined on first
  // use (command_doc) when both are the program's own literals.
  const char *doc_tail = nullptr;
  show_value_func show_value = nullptr;
  cmd_list *prefixlist = nullptr;
  const char *prefix_text = nullptr;
  cmd_list_element *prefix = nullptr;
  completer_func completer = nullptr;
  void *var = nullptr;
  const char *const *enums = nullptr;
  cmd_list_element *aliased_command = nullptr;
  std::unique_ptr<cmd_rare_fields> rare_fields;

  // The rare fields to read (all null when the command has none) and to
  // write (made on first write).
  const cmd_rare_fields &rare() const { return rare_fields ? *rare_fields : no_rare_fields; }
  cmd_rare_fields &rare_for_write() {
    if (!rare_fields) rare_fields = std::make_unique<cmd_rare_fields>();
    return *rare_fields;
  }

  // Elements come from blocks of many: start-up registers some 1,500.
  static void *operator new(size_t size);
  static void operator delete(void *p, size_t size) noexcept;
};

bool cmd_name_less::operator()(const cmd_list_element *a, const cmd_list_element *b) const {
  return compare(a->name, b->name) < 0;
}
bool cmd_name_less::operator()(const cmd_list_element *a, std::string_view b) const {
  return compare(a->name, b) < 0;
}
bool cmd_name_less::operator()(std::string_view a, const cmd_list_element *b) const {
  return compare(b->name, a) > 0;
}

// The values an enumeration setting accepts.
inline const char *const *setting_enums(const cmd_list_element *c) {
  return c->rare().enums_source != nullptr ? c->rare().enums_source() : c->enums;
}

// The heads of the shared command lists.  Modules add their commands at
// start-up; the lists are the command table, not session state, and a
// session reset leaves them alone.
struct cli_command_lists {
  cmd_list cmdlist;
  cmd_list infolist;
  cmd_list setlist;
  cmd_list unsetlist;
  cmd_list showlist;
  cmd_list enablelist;
  cmd_list disablelist;
  cmd_list deletelist;
  cmd_list detachlist;
  cmd_list killlist;
  cmd_list setdebuglist;
  cmd_list showdebuglist;
  cmd_list setprintlist;
  cmd_list showprintlist;
  cmd_list setchecklist;
  cmd_list showchecklist;
  cmd_list maintenancelist;
  cmd_list maintenanceinfolist;
  cmd_list maintenanceprintlist;
  cmd_list maintenancechecklist;
  cmd_list maintenance_flush_list;
  cmd_list maintenance_set_cmdlist;
  cmd_list maintenance_show_cmdlist;
  cmd_list setlogginglist;
  cmd_list showlogginglist;
  cmd_list stylelist;
  cmd_list setstylelist;
  cmd_list showstylelist;
  // "save": breakpoints, indexes and other state written to files.
  cmd_list save_cmdlist;
  cmd_list stoplist;
  cmd_list sethistlist;
  cmd_list showhistlist;
  cmd_list unsethistlist;
};
extern cli_command_lists cli_lists;

// Registration.
cmd_list_element *add_command(const char *name, int theclass, cmd_simple_func fun, const char *doc,
                              cmd_list *list);
cmd_list_element *add_command_without_handler(const char *name, int theclass, const char *doc,
                                              cmd_list *list);
cmd_list_element *add_command_suppressing_notification(const char *name, int theclass,
                                                       cmd_simple_func fun, const char *doc,
                                                       cmd_list *list, int *suppressor);
cmd_list_element *add_top_command(const char *name, int theclass, cmd_simple_func fun,
                                  const char *doc);
cmd_list_element *add_top_command_suppressing_notification(const char *name, int theclass,
                                                           cmd_simple_func fun, const char *doc,
                                                           int *suppressor);
cmd_list_element *add_info_command(const char *name, cmd_simple_func fun, const char *doc);
cmd_list_element *add_prefix_command(const char *name, int theclass, cmd_simple_func fun,
                                     const char *doc, cmd_list *subcommands,
                                     const char *prefix_text, int allow_unknown, cmd_list *list);
cmd_list_element *add_prefix_command_suppressing_notification(
    const char *name, int theclass, cmd_simple_func fun, const char *doc, cmd_list *subcommands,
    const char *prefix_text, int allow_unknown, cmd_list *list, int *suppressor);
cmd_list_element *add_abbrev_prefix_command(const char *name, int theclass, cmd_simple_func fun,
                                            const char *doc, cmd_list *subcommands,
                                            const char *prefix_text, int allow_unknown,
                                            cmd_list *list);
cmd_list_element *add_alias_cmd(const char *name, cmd_list_element *target, int theclass,
                                int abbrev_flag, cmd_list *list);
cmd_list_element *add_alias_of(const char *name, const char *target_text, int theclass,
                               int abbrev_flag, cmd_list *list);
cmd_list_element *add_top_alias(const char *name, const char *target_text, int theclass,
                                int abbrev_flag);
cmd_list_element *add_info_alias(const char *name, const char *target_text, int abbrev_flag);
cmd_list_element *add_setshow_command_pair(const char *name, int theclass, var_types var_type,
                                           void *var, const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list, cmd_list_element **set_result,
                                           cmd_list_element **show_result);
cmd_list_element *deprecate_command(cmd_list_element *c, const char *replacement);

// The whole documentation of a command.
const char *command_doc(cmd_list_element *c);
// Replaces it; an OWNED text is freed with the command.
void set_command_doc(cmd_list_element *c, const char *doc, bool owned);

// Accessors.
void set_command_handler(cmd_list_element *c, cmd_setting_func handler);
bool command_has_handler(const cmd_list_element *c, cmd_simple_func handler);
void set_command_context(cmd_list_element *c, void *context);
void *get_command_context(const cmd_list_element *c);
cmd_types get_command_type(const cmd_list_element *c);
void set_command_completer(cmd_list_element *c, completer_func completer);
void set_command_completer_brkchars(cmd_list_element *c, completer_brkchars_func brkchars);
bool command_has_dispatcher(const cmd_list_element *c);
bool is_user_defined_command(const cmd_list_element *c);

// Standard dispatchers and handlers.
void dispatch_plain_command(cmd_list_element *c, const char *args, int from_tty);
void dispatch_setting_command(cmd_list_element *c, const char *args, int from_tty);
void empty_set_handler(const char *args, int from_tty, cmd_list_element *c);
void no_op_command_handler(const char *args, int from_tty);
void user_defined_command_handler(const char *args, int from_tty);

void run_command_element(cmd_list_element *c, const char *args, int from_tty);

// Decoding.  The ambiguity marker is distinct from every element and null.
extern cmd_list_element *const CMD_LIST_AMBIGUOUS;
bool valid_command_char(int c);
int command_name_length(const char *text);
int command_name_length_with_special(const char *text);
bool valid_user_defined_command_name(const char *name);
cmd_list_element *lookup_command_1(const char **line, cmd_list *list,
                                   cmd_list_element **result_list, int ignore_help_classes);
cmd_list_element *lookup_command(const char **line, cmd_list *list, const char *cmdtype,
                                 int allow_unknown, int ignore_help_classes);
bool lookup_command_composition(const char *text, cmd_list_element **alias,
                                cmd_list_element **prefix_cmd, cmd_list_element **cmd);
cmd_list_element *find_prefix_command_of_list(cmd_list *key, cmd_list *list);
void deprecated_command_warning(const char *text);
[[noreturn]] void undefined_command_error(const char *cmdtype, const char *word);

// Help and apropos.
void print_help_for_text(const char *text, ui_file *stream);
void print_help_list(cmd_list *list, const char *cmdtype, int theclass, ui_file *stream);
void help_command_list(cmd_list *list, int theclass, const char *prefix, int recurse,
                       ui_file *stream);
void print_help_for_command(cmd_list_element *c, const char *prefix, int recurse, ui_file *stream);
void print_doc_line(ui_file *stream, const char *text, bool for_value_prefix);
void apropos_in_list(ui_file *stream, cmd_list *list, bool verbose, const regex_matcher &regex,
                     const char *prefix);

// Completion over lists.
void complete_on_command_list(cmd_list *list, completion_tracker &tracker, const char *text,
                              const char *word, int ignore_help_classes);
void complete_on_enum_texts(completion_tracker &tracker, const char *const *texts, const char *text,
                            const char *word);
void complete_unlimited_keyword(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                const char *word);

// Frees every element of the list (tests build scenarios in one process).
void clear_command_list(cmd_list *list);
