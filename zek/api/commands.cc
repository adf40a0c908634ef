// The front ends' commands, settings and completion over the command table.
#include "zek/api/commands.h"

#include <cstdlib>

#include "libmoru/strutil.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zeksupport/errors.h"

namespace {

int class_of(command_category category) { return static_cast<int>(category); }

}  // namespace

bool valid_command_category(int number) {
  return (number >= -1 && number <= 7) || number == 10 || number == 11 || number == 14;
}

cmd_list *command_list_of(command_list_kind kind) {
  switch (kind) {
    case command_list_kind::top:
      return &cli_lists.cmdlist;
    case command_list_kind::info:
      return &cli_lists.infolist;
    case command_list_kind::set:
      return &cli_lists.setlist;
    case command_list_kind::show:
      return &cli_lists.showlist;
    case command_list_kind::set_debug:
      return &cli_lists.setdebuglist;
    case command_list_kind::show_debug:
      return &cli_lists.showdebuglist;
    case command_list_kind::set_maintenance:
      return &cli_lists.maintenance_set_cmdlist;
    case command_list_kind::show_maintenance:
      return &cli_lists.maintenance_show_cmdlist;
  }
  return &cli_lists.cmdlist;
}

cmd_list *new_command_list() { return new cmd_list; }
void delete_command_list(cmd_list *list) { delete list; }

cmd_list_element *add_command_to(const char *name, command_category category, command_hook handler,
                                 const char *doc, cmd_list *list) {
  return add_command(name, class_of(category), handler, doc, list);
}

cmd_list_element *add_info_command_named(const char *name, command_hook handler, const char *doc) {
  return add_info_command(name, handler, doc);
}

cmd_list_element *add_prefix_command_to(const char *name, command_category category,
                                        command_hook handler, const char *doc,
                                        cmd_list *subcommands, const char *prefix_text,
                                        bool allow_unknown, cmd_list *list) {
  return add_prefix_command(name, class_of(category), handler, doc, subcommands, prefix_text,
                            allow_unknown ? 1 : 0, list);
}

cmd_list_element *add_alias_to(const char *name, const char *target_text, command_category category,
                               bool abbreviation, cmd_list *list) {
  return add_alias_of(name, target_text, class_of(category), abbreviation ? 1 : 0, list);
}

cmd_list_element *add_alias_of_command(const char *name, cmd_list_element *target,
                                       command_category category, bool abbreviation,
                                       cmd_list *list) {
  return add_alias_cmd(name, target, class_of(category), abbreviation ? 1 : 0, list);
}

void command_ref::deprecate_for(const char *replacement) const {
  deprecate_command(c_, replacement);
}

cmd_list_element *add_script_command(cmd_list *list, const script_command &spec) {
  const char *name = checked_strdup(spec.name);
  const char *doc = checked_strdup(spec.doc);
  cmd_list_element *c =
      spec.subcommands
          ? add_prefix_command(name, class_of(spec.category), nullptr, doc, spec.subcommands,
                               checked_strdup(spec.prefix_text), spec.runs_alone ? 1 : 0, list)
          : add_command_without_handler(name, class_of(spec.category), doc, list);
  c->name_owned = 1;
  c->doc_owned = 1;
  set_command_handler(c, spec.handler);
  set_command_context(c, spec.context);
  c->remove_callback = spec.forget;
  return c;
}

void release_script_prefix_text(cmd_list_element *c) {
  if (!c->prefix_text) return;
  std::free(const_cast<char *>(c->prefix_text));
  c->prefix_text = nullptr;
}

cmd_list_element *find_command(const char **line, cmd_list *list, bool help_classes_too) {
  cmd_list_element *result_list = nullptr;
  cmd_list_element *c = lookup_command_1(line, list, help_classes_too ? &result_list : nullptr,
                                         help_classes_too ? 0 : 1);
  return c == CMD_LIST_AMBIGUOUS ? nullptr : c;
}

command_ref command_ref::first_of(const cmd_list *list) { return command_ref(list->first); }
const char *command_ref::name() const { return c_->name; }
command_ref command_ref::next() const { return command_ref(c_->next); }
cmd_list *command_ref::subcommands() const { return c_->prefixlist; }
void *command_ref::context() const { return get_command_context(c_); }
void command_ref::set_context(void *context) const { set_command_context(c_, context); }

void command_ref::run(const char *args, int from_tty) const {
  run_command_element(c_, args, from_tty);
}

void print_command_list_help(cmd_list *list, const char *prefix_text, ui_file *stream) {
  print_help_list(list, prefix_text, class_none, stream);
}

void clear_commands(cmd_list *list) { clear_command_list(list); }

// ---------------------------------------------------------------------------
// Settings.

static_assert(static_cast<int>(setting_kind::boolean) == var_boolean);
static_assert(static_cast<int>(setting_kind::auto_boolean) == var_auto_boolean);
static_assert(static_cast<int>(setting_kind::uinteger) == var_uinteger);
static_assert(static_cast<int>(setting_kind::integer) == var_integer);
static_assert(static_cast<int>(setting_kind::string) == var_string);
static_assert(static_cast<int>(setting_kind::string_noescape) == var_string_noescape);
static_assert(static_cast<int>(setting_kind::optional_filename) == var_optional_filename);
static_assert(static_cast<int>(setting_kind::filename) == var_filename);
static_assert(static_cast<int>(setting_kind::zinteger) == var_zinteger);
static_assert(static_cast<int>(setting_kind::zuinteger) == var_zuinteger);
static_assert(static_cast<int>(setting_kind::zuinteger_unlimited) == var_zuinteger_unlimited);
static_assert(static_cast<int>(setting_kind::enumeration) == var_enum);

setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook set,
                             show_hook show, cmd_list *set_list, cmd_list *show_list,
                             const char *const *choices) {
  int theclass = class_of(category);
  const char *sd = docs.set, *hd = docs.show, *d = docs.help;
  switch (kind) {
    case setting_kind::boolean:
      add_setshow_boolean_setting(name, theclass, static_cast<bool *>(storage), sd, hd, d, set,
                                  show, set_list, show_list);
      break;
    case setting_kind::auto_boolean:
      add_setshow_auto_boolean_setting(name, theclass, static_cast<auto_boolean *>(storage), sd, hd,
                                       d, set, show, set_list, show_list);
      break;
    case setting_kind::uinteger:
      add_setshow_uinteger_setting(name, theclass, static_cast<unsigned *>(storage), sd, hd, d, set,
                                   show, set_list, show_list);
      break;
    case setting_kind::integer:
      add_setshow_integer_setting(name, theclass, static_cast<int *>(storage), sd, hd, d, set, show,
                                  set_list, show_list);
      break;
    case setting_kind::string:
      add_setshow_string_setting(name, theclass, static_cast<char **>(storage), sd, hd, d, set,
                                 show, set_list, show_list);
      break;
    case setting_kind::string_noescape:
      add_setshow_string_noescape_setting(name, theclass, static_cast<char **>(storage), sd, hd, d,
                                          set, show, set_list, show_list);
      break;
    case setting_kind::optional_filename:
      add_setshow_optional_filename_setting(name, theclass, static_cast<char **>(storage), sd, hd,
                                            d, set, show, set_list, show_list);
      break;
    case setting_kind::filename:
      add_setshow_filename_setting(name, theclass, static_cast<char **>(storage), sd, hd, d, set,
                                   show, set_list, show_list);
      break;
    case setting_kind::zinteger:
      add_setshow_zinteger_setting(name, theclass, static_cast<int *>(storage), sd, hd, d, set,
                                   show, set_list, show_list);
      break;
    case setting_kind::zuinteger:
      add_setshow_zuinteger_setting(name, theclass, static_cast<unsigned *>(storage), sd, hd, d,
                                    set, show, set_list, show_list);
      break;
    case setting_kind::zuinteger_unlimited:
      add_setshow_zuinteger_unlimited_setting(name, theclass, static_cast<int *>(storage), sd, hd,
                                              d, set, show, set_list, show_list);
      break;
    case setting_kind::enumeration:
      add_setshow_enum_setting(name, theclass, choices, static_cast<const char **>(storage), sd, hd,
                               d, set, show, set_list, show_list);
      break;
  }
  // The pair as the lists now hold it under NAME.
  setting_commands made;
  const char *text = name;
  made.set = find_command(&text, set_list, true);
  text = name;
  made.show = find_command(&text, show_list, true);
  return made;
}

setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook set,
                             show_hook show, const char *const *choices) {
  return add_setting(name, category, kind, storage, docs, set, show, &cli_lists.setlist,
                     &cli_lists.showlist, choices);
}

bool command_ref::is_setting() const { return c_->var != nullptr; }
setting_kind command_ref::kind() const { return static_cast<setting_kind>(c_->var_type); }
void *command_ref::storage() const { return c_->var; }

void command_ref::set_from_text(const char *args, int from_tty) const {
  do_set_command(args, from_tty, c_);
}

void show_settings_in(cmd_list *list, int from_tty, const char *prefix) {
  show_settings_list(list, from_tty, prefix);
}

// ---------------------------------------------------------------------------
// Completion.

completion_hook completer_of(completer_kind kind) {
  switch (kind) {
    case completer_kind::none:
      return null_completer;
    case completer_kind::filename:
      return filename_completer;
    case completer_kind::location:
      return location_spec_completer;
    case completer_kind::command:
      return command_name_completer;
    case completer_kind::symbol:
      return symbol_completer;
    case completer_kind::expression:
      return expression_text_completer;
  }
  return nullptr;
}

completion_hook completer_word_finder(completion_hook completer) {
  return completer_brkchars_function(completer);
}

void set_command_completion(cmd_list_element *c, completion_hook completer,
                            completion_hook word_finder) {
  set_command_completer(c, completer);
  if (word_finder) set_command_completer_brkchars(c, word_finder);
}

void offer_completion(completion_tracker &tracker, const char *text) {
  tracker.add_completion_text(text);
}

void offer_matching_words(completion_tracker &tracker, const char *const *words, const char *text,
                          const char *word) {
  complete_on_enum_texts(tracker, words, text, word);
}

line_completions complete_line_text(const char *line) {
  if (max_completions == 0) raise_error("max-completions is zero, completion is disabled.");
  const char *word = nullptr;
  int quote_char = 0;
  completion_result result = complete_command_line(line, &word, &quote_char);
  line_completions out;
  out.word_start = word ? static_cast<size_t>(word - line) : 0;
  if (result.number_matches > 0) out.common = result.match_list[0];
  if (result.number_matches == 1) {
    out.matches.push_back(result.match_list[0]);
  } else if (result.number_matches > 1) {
    result.sort_match_list();
    for (size_t i = 1; i <= result.number_matches; ++i)
      if (out.matches.empty() || out.matches.back() != result.match_list[i])
        out.matches.push_back(result.match_list[i]);
  }
  out.limit_reached = static_cast<int>(result.number_matches) == max_completions;
  return out;
}

void display_match_list(char **matches, int count, int longest,
                        const match_list_displayer *displayer) {
  zek_display_match_list(matches, count, longest, displayer);
}
