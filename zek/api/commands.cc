// The front ends' commands, settings and completion over the command table.
#include "zek/api/commands.h"

#include <cstdlib>
#include <memory>

#include "libmoru/strutil.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/command_handle.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

// The nesting object lives on the heap because the header only declares its type. It is created
// with the scope and destroyed with it, so the scope must enclose the whole command run.
front_end_command_scope::front_end_command_scope()
    : m_nesting(std::make_unique<scoped_command_nesting>()) {}

// Defaulted here, where the nesting type is complete. A destructor left to the header would make
// unique_ptr delete a type that is only declared there.
front_end_command_scope::~front_end_command_scope() = default;

namespace {

// The category's number goes to the table untranslated (breakpoints becomes 6), so the enum's
// values must equal the table's class numbers.
int class_of(command_category category) { return static_cast<int>(category); }

// The inverse of ref_of. The handle stores its entry as an untyped pointer, so this cast is right
// only because ref_of puts nothing but table entries in a command_ref.
cmd_list_element *entry_of(command_ref c) {
  return static_cast<cmd_list_element *>(handle_records::entry(c));
}
command_ref ref_of(cmd_list_element *c) { return handle_records::of<command_ref>(c); }

// The front ends' hooks of a command, which take its handle where the
// table's take its entry; the table runs them through the relays below.
struct front_end_hooks {
  element_hook handler = nullptr;
  show_hook show = nullptr;
  completion_hook completer = nullptr;
  completion_hook word_finder = nullptr;
  // Copied out and called by relay_forget after the record holding it is gone, so it must not
  // count on the other hooks still being there.
  void (*forget)(command_ref c, void *context) = nullptr;
};

// Kept in the entry itself: a table beside the entries, keyed by address,
// would hand a freed entry's hooks to the next one allocated there.
front_end_hooks &hooks_of(cmd_list_element *c) {
  // The entry holds the record as shared_ptr<void>. It is made by make_shared, so it remembers how
  // to destroy a front_end_hooks when the entry lets go. The cast below is unchecked: nothing of
  // another type may be put in maker_data.
  std::shared_ptr<void> &data = c->rare_for_write().maker_data;
  if (!data) data = std::make_shared<front_end_hooks>();
  return *static_cast<front_end_hooks *>(data.get());
}

// The hooks the table runs for C: an alias runs its command's, whose
// handlers it copied.
const front_end_hooks &relayed(const cmd_list_element *c) {
  // An all-null record stands in when no entry has hooks, so the relays test just the member they
  // want and need no check on the record.
  static const front_end_hooks none;
  // Starts at C itself and stops at the first entry that has a record, even if the hook wanted is
  // null in it. An alias without a record therefore reaches its command's. Calling hooks_of on an
  // alias would give it an empty record that hides its command's hooks.
  for (; c != nullptr; c = c->aliased_command)
    if (const void *data = c->rare().maker_data.get())
      return *static_cast<const front_end_hooks *>(data);
  return none;
}

// The hook is looked up through the alias chain, but the handle passed on is that of C itself: run
// for an alias, the hook is told the alias.
void relay_handler(const char *args, int from_tty, cmd_list_element *c) {
  if (element_hook hook = relayed(c).handler) hook(args, from_tty, ref_of(c));
}
void relay_show(ui_file *file, int from_tty, cmd_list_element *c, const char *value) {
  if (show_hook hook = relayed(c).show) hook(file, from_tty, ref_of(c), value);
}
void relay_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                     const char *word) {
  if (completion_hook hook = relayed(c).completer) hook(ref_of(c), tracker, text, word);
}
void relay_word_finder(cmd_list_element *c, completion_tracker &tracker, const char *text,
                       const char *word) {
  if (completion_hook hook = relayed(c).word_finder) hook(ref_of(c), tracker, text, word);
}
// Looks at C's own record and not through relayed, so that dropping an alias leaves its command's
// hooks in place. A second call for the same entry finds no record and does nothing.
void relay_forget(cmd_list_element *c, void *context) {
  std::shared_ptr<void> &data = c->rare_for_write().maker_data;
  if (!data) return;
  // The pointer must be copied before the reset, which can destroy the record it is read from.
  auto forget = static_cast<front_end_hooks *>(data.get())->forget;
  data.reset();
  if (forget) forget(ref_of(c), context);
}

}  // namespace

// The way in and out of handles for units outside this one; the unnamed namespace keeps ref_of and
// entry_of local.
command_ref handle_of(cmd_list_element *c) { return ref_of(c); }
cmd_list_element *record_of(command_ref c) { return entry_of(c); }

// Accepts -1 to 7, 10, 11 and 14. So 8, 9 and 12 are refused, and so is 13, which is an enumerator
// but kept from scripts. A category added for scripts must be let in here too.
bool valid_command_category(int number) {
  return (number >= -1 && number <= 7) || number == 10 || number == 11 || number == 14;
}

// The result points into the shared cli_lists, so it must never go to delete_command_list, which
// is for lists from new_command_list.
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
  // Reached only by a value outside the enumerators, which gets the top-level list. Leaving out a
  // default case lets a compiler warn when a new kind has no case.
  return &cli_lists.cmdlist;
}

cmd_list *new_command_list() { return new cmd_list; }
void delete_command_list(cmd_list *list) { delete list; }

// HANDLER takes no command handle, so it goes to the table directly and needs neither a relay nor
// a hooks record.
command_ref add_command_to(const char *name, command_category category, command_hook handler,
                           const char *doc, cmd_list *list) {
  return ref_of(add_command(name, class_of(category), handler, doc, list));
}

command_ref add_info_command_named(const char *name, command_hook handler, const char *doc) {
  return ref_of(add_info_command(name, handler, doc));
}

command_ref add_prefix_command_to(const char *name, command_category category, command_hook handler,
                                  const char *doc, cmd_list *subcommands, const char *prefix_text,
                                  bool allow_unknown, cmd_list *list) {
  return ref_of(add_prefix_command(name, class_of(category), handler, doc, subcommands, prefix_text,
                                   allow_unknown ? 1 : 0, list));
}

command_ref add_alias_to(const char *name, const char *target_text, command_category category,
                         bool abbreviation, cmd_list *list) {
  return ref_of(add_alias_of(name, target_text, class_of(category), abbreviation ? 1 : 0, list));
}

command_ref add_alias_of_command(const char *name, command_ref target, command_category category,
                                 bool abbreviation, cmd_list *list) {
  return ref_of(
      add_alias_cmd(name, entry_of(target), class_of(category), abbreviation ? 1 : 0, list));
}

void command_ref::deprecate_for(const char *replacement) const {
  deprecate_command(entry_of(*this), replacement);
}

// Copies the strings, makes a prefix or a plain command depending on SUBCOMMANDS, then fills the
// hooks record and points the table at the relays. The element is created with no handler because
// the script's handler takes a handle and can only be reached through relay_handler.
command_ref add_script_command(cmd_list *list, const script_command &spec) {
  const char *name = checked_strdup(spec.name);
  const char *doc = checked_strdup(spec.doc);
  cmd_list_element *c =
      spec.subcommands
          ? add_prefix_command(name, class_of(spec.category), nullptr, doc, spec.subcommands,
                               checked_strdup(spec.prefix_text), spec.runs_alone ? 1 : 0, list)
          : add_command_without_handler(name, class_of(spec.category), doc, list);
  // These flags mark the name and doc as copies belonging to the entry. The prefix text gets no
  // such mark, which is why release_script_prefix_text exists.
  c->name_owned = 1;
  c->doc_owned = 1;
  front_end_hooks &hooks = hooks_of(c);
  // Starts from an empty record; completion hooks join it later through set_command_completion.
  hooks = front_end_hooks{};
  hooks.handler = spec.handler;
  hooks.forget = spec.forget;
  // Without a handler the table gets null and not the relay, so the command does not look runnable
  // when nothing would happen.
  set_command_handler(c, spec.handler ? relay_handler : nullptr);
  set_command_context(c, spec.context);
  // Installed even when the script gave no FORGET, since relay_forget also drops the hooks record.
  c->rare_for_write().remove_callback = relay_forget;
  return ref_of(c);
}

// For commands made by add_script_command only: add_prefix_command_to hands its prefix text on
// uncopied, and freeing that would free the caller's string. Does nothing for a command without a
// prefix text.
void release_script_prefix_text(command_ref ref) {
  cmd_list_element *c = entry_of(ref);
  if (!c->prefix_text) return;
  std::free(const_cast<char *>(c->prefix_text));
  // Cleared so that a second call returns early and does not free the text twice.
  c->prefix_text = nullptr;
}

// HELP_CLASSES_TOO changes two arguments of the lookup together: it supplies a result list and
// turns off the skipping of help class entries.
command_ref find_command(const char **line, cmd_list *list, bool help_classes_too) {
  cmd_list_element *result_list = nullptr;
  cmd_list_element *c = lookup_command_1(line, list, help_classes_too ? &result_list : nullptr,
                                         help_classes_too ? 0 : 1);
  // The ambiguous result is a marker and not an entry, so it must not get into a handle. No match
  // and several matches both come back as none, and a caller cannot tell them apart.
  return ref_of(c == CMD_LIST_AMBIGUOUS ? nullptr : c);
}

// An empty list has a null first entry and so gives none, as next does at the end. A walk can thus
// run from first_of through next until the handle tests false. The accessors below read the entry
// without a check, so test the handle before using them.
command_ref command_ref::first_of(const cmd_list *list) { return ref_of(list->first); }
const char *command_ref::name() const { return entry_of(*this)->name; }
command_ref command_ref::next() const { return ref_of(entry_of(*this)->next); }
cmd_list *command_ref::subcommands() const { return entry_of(*this)->prefixlist; }
void *command_ref::context() const { return get_command_context(entry_of(*this)); }
void command_ref::set_context(void *context) const {
  set_command_context(entry_of(*this), context);
}

void command_ref::run(const char *args, int from_tty) const {
  run_command_element(entry_of(*this), args, from_tty);
}

void print_command_list_help(cmd_list *list, const char *prefix_text, ui_file *stream) {
  print_help_list(list, prefix_text, class_none, stream);
}

void clear_commands(cmd_list *list) { clear_command_list(list); }

// ---------------------------------------------------------------------------
// Settings.

static_assert(static_cast<int>(setting_kind::boolean) == var_boolean);
// These checks hold up the plain cast in command_ref::kind, which reads the table's var_type as a
// setting_kind. Renumbering either enum stops the build here. A new kind needs a check here and a
// case in add_setting.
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

// Registers the pair with the helper for KIND, then finds both commands again by name to attach
// the front end's hooks. STORAGE is cast by KIND alone with no check, so a mismatch would have the
// table write the wrong type through it. The table keeps the pointer, so the storage must outlive
// the setting.
setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook front_set,
                             show_hook front_show, cmd_list *set_list, cmd_list *show_list,
                             const char *const *choices) {
  int theclass = class_of(category);
  const char *sd = docs.set, *hd = docs.show, *d = docs.help;
  // The table runs the front end's hooks through the relays.
  cmd_setting_func set = front_set ? relay_handler : nullptr;
  // Null stays null here, which leaves the table to its own way of showing the value; a relay with
  // no hook behind it would print nothing.
  show_value_func show = front_show ? relay_show : nullptr;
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
    // Stored as int, where zuinteger uses unsigned, so that -1 can stand for unlimited.
    case setting_kind::zuinteger_unlimited:
      add_setshow_zuinteger_unlimited_setting(name, theclass, static_cast<int *>(storage), sd, hd,
                                              d, set, show, set_list, show_list);
      break;
    // The one kind that uses CHOICES; for the others the argument is ignored.
    case setting_kind::enumeration:
      add_setshow_enum_setting(name, theclass, choices, static_cast<const char **>(storage), sd, hd,
                               d, set, show, set_list, show_list);
      break;
  }
  // The pair as the lists now hold it under NAME.
  setting_commands made;
  // find_command moves the pointer past the name, so it is set back to NAME before the second
  // lookup. Otherwise the show lookup would start after the word.
  const char *text = name;
  made.set = find_command(&text, set_list, true);
  text = name;
  made.show = find_command(&text, show_list, true);
  // The relays are already registered, but do nothing until the hook is in the record. If a lookup
  // gives none, that hook is not stored.
  if (front_set && made.set) hooks_of(entry_of(made.set)).handler = front_set;
  if (front_show && made.show) hooks_of(entry_of(made.show)).show = front_show;
  return made;
}

setting_commands add_setting(const char *name, command_category category, setting_kind kind,
                             void *storage, const setting_docs &docs, element_hook set,
                             show_hook show, const char *const *choices) {
  return add_setting(name, category, kind, storage, docs, set, show, &cli_lists.setlist,
                     &cli_lists.showlist, choices);
}

// Storage is what marks a setting: an ordinary command has a null var. Ask this first, as kind()
// converts var_type whatever the command is.
bool command_ref::is_setting() const { return entry_of(*this)->var != nullptr; }
setting_kind command_ref::kind() const {
  return static_cast<setting_kind>(entry_of(*this)->var_type);
}
void *command_ref::storage() const { return entry_of(*this)->var; }

void command_ref::set_from_text(const char *args, int from_tty) const {
  do_set_command(args, from_tty, entry_of(*this));
}

void show_settings_in(cmd_list *list, int from_tty, const char *prefix) {
  show_settings_list(list, from_tty, prefix);
}

// ---------------------------------------------------------------------------
// Completion.

namespace {

completer_func completer_of(completer_kind kind) {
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
  // For a number outside the enumerators. This differs from kind none, which gives a real
  // completer, so callers must test for null.
  return nullptr;
}

}  // namespace

void complete_as(completer_kind kind, command_ref c, completion_tracker &tracker, const char *text,
                 const char *word) {
  if (completer_func f = completer_of(kind)) f(entry_of(c), tracker, text, word);
}

// Takes two steps: KIND gives a completer, and that completer gives its word-finding function. If
// either is missing, nothing is called and the tracker is left as it was.
void find_word_as(completer_kind kind, command_ref c, completion_tracker &tracker, const char *text,
                  const char *word) {
  if (completer_func f = completer_of(kind))
    if (completer_brkchars_func b = completer_brkchars_function(f))
      b(entry_of(c), tracker, text, word);
}

// A null COMPLETER takes the relay off the table again. A null WORD_FINDER is simply skipped here,
// so this call does not clear one set earlier.
void set_command_completion(command_ref ref, completion_hook completer,
                            completion_hook word_finder) {
  cmd_list_element *c = entry_of(ref);
  front_end_hooks &hooks = hooks_of(c);
  hooks.completer = completer;
  set_command_completer(c, completer ? relay_completer : nullptr);
  if (word_finder) {
    hooks.word_finder = word_finder;
    set_command_completer_brkchars(c, relay_word_finder);
  }
}

// Gives the table a built-in completer directly, with no relay. A completer hook set before stays
// in the record but is no longer what this call installs.
void set_command_completion(command_ref c, completer_kind kind) {
  set_command_completer(entry_of(c), completer_of(kind));
}

void offer_completion(completion_tracker &tracker, const char *text) {
  tracker.add_completion_text(text);
}

void offer_matching_words(completion_tracker &tracker, const char *const *words, const char *text,
                          const char *word) {
  complete_on_enum_texts(tracker, words, text, word);
}

line_completions complete_line_text(const char *line) {
  // Checked before any completion work is done, so a limit of zero raises an error and does not
  // look like a line without candidates.
  if (max_completions == 0) raise_error("max-completions is zero, completion is disabled.");
  const char *word = nullptr;
  int quote_char = 0;
  completion_result result = complete_command_line(line, &word, &quote_char);
  line_completions out;
  // An offset and not a pointer, so it stays meaningful apart from LINE. If the word starts at the
  // third character of the line, this is 2; with no word it is 0.
  out.word_start = word ? static_cast<size_t>(word - line) : 0;
  if (result.number_matches > 0) out.common = result.match_list[0];
  // A lone match is entry 0 itself, so the common text and the single candidate are the same
  // string. Only with several matches do candidates follow from entry 1.
  if (result.number_matches == 1) {
    out.matches.push_back(result.match_list[0]);
  } else if (result.number_matches > 1) {
    result.sort_match_list();
    // Entry 0 is the common text, so the candidates run from 1 up to and including number_matches.
    // Sorting has put equal ones side by side, so comparing with the last one kept is enough:
    // "ma", "main", "main", "map" with a count of 3 gives "main" and "map".
    for (size_t i = 1; i <= result.number_matches; ++i)
      if (out.matches.empty() || out.matches.back() != result.match_list[i])
        out.matches.push_back(result.match_list[i]);
  }
  // Compares the count before duplicates were dropped, so matches may hold fewer than the limit
  // when this is true. A limit below zero never equals a count, so it is never reported as
  // reached.
  out.limit_reached = static_cast<int>(result.number_matches) == max_completions;
  return out;
}

void display_match_list(char **matches, int count, int longest,
                        const match_list_displayer *displayer) {
  zek_display_match_list(matches, count, longest, displayer);
}
