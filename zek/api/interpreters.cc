// The interpreter registry, the per-UI bookkeeping, switching interpreters
// and "interpreter-exec".
#include "zek/api/interpreters.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "zek/api/threads.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infrun_reports.h"
#include "zek/infrun/thread.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/command_line.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_builders.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"

// Keeps one process-wide table of interpreter factories and, for each UI, a list of instances with
// its top-level, current and command interpreters. find_interpreter makes an instance the first
// time a UI asks for a name, and interp_set makes it current, moving the UI's output builder along
// with it. interpreter-exec uses both to switch over, runs its commands through
// interp_exec_as_current, then switches back. Per-UI state holds plain pointers, while the shared
// record owns what find_interpreter made, so forget_ui_interpreters has to clear both.
static const char zek_source_file[] = "zek/interps";

namespace {

struct interpreter_state {
  // Newest first; the instances live as long as the process.
  interp *interpreters = nullptr;
  interp *current_interpreter = nullptr;
  interp *top_level_interpreter = nullptr;
  // Set only while interp_exec_as_current runs a command; null otherwise, which makes lookups fall
  // back on the current interpreter.
  interp *command_interpreter = nullptr;
};

struct interps_record {
  std::vector<std::pair<std::string, interp_factory_func>> factories;
  std::map<const ui *, interpreter_state> per_ui;
  // Filled by find_interpreter alone; an instance passed straight to interp_add is linked but not
  // owned here.
  std::vector<std::unique_ptr<interp>> owned;
};

// Built on the first call, so a factory can register early in start-up whatever the order of
// initialisation.
interps_record &record() {
  static interps_record r;
  return r;
}

// A UI not seen before gets an empty entry, so queries about it give null. Map entries do not
// move, so a reference stays good while other UIs are added.
interpreter_state &ui_interp_info(const ui *u) { return record().per_ui[u]; }

void interpreter_exec_command(const char *args, int) {
  if (!args) error_argument_required("interpreter-exec command");
  zek_argv words(args);
  int count = words.count();
  if (count < 2) raise_error("Usage: interpreter-exec INTERPRETER COMMAND...");
  char **argv = words.get();
  interp *target = find_interpreter(current_ui, argv[0]);
  if (!target) raise_error("Could not find interpreter \"%s\".", argv[0]);
  interp *previous = ui_current_interpreter();
  // The nested interpreter takes the UI's streams over; the commands after
  // this one write where they wrote before it.
  scoped_restore_ui_streams restore_streams(current_ui);
  interp_set(target, false);
  // Each word after the name is one whole command: with the arguments mi "a b" c, count is 3 and
  // the commands run are "a b" and then "c".
  for (int i = 1; i < count; ++i) {
    zek_exception e = interp_exec_as_current(target, argv[i]);
    // A negative reason is an error. It ends the run, skipping the remaining commands, and the
    // previous interpreter must be back before the raise leaves this function.
    if (e.reason < 0) {
      if (previous) interp_set(previous, false);
      raise_error("error in command: \"%s\".", argv[i]);
    }
  }
  if (previous) interp_set(previous, false);
}

}  // namespace

void complete_interpreter_name(completion_tracker &tracker, const char *text, const char *word) {
  // Matches by prefix; an empty text has length 0 and so offers every registered name.
  size_t len = std::strlen(text);
  for (const auto &f : record().factories)
    if (f.first.compare(0, len, text) == 0)
      tracker.add_completion(make_completion_match_str(f.first.c_str(), text, word));
}

void register_interpreter_factory(const char *name, interp_factory_func factory) {
  for (const auto &f : record().factories)
    if (f.first == name)
      raise_internal_error(zek_source_file, __LINE__,
                           "interpreter factory already registered: \"%s\"\n", name);
  record().factories.emplace_back(name, factory);
}

interp *interp_lookup_existing(ui *u, const char *name) {
  for (interp *i = ui_interp_info(u).interpreters; i; i = i->next)
    if (std::strcmp(i->name(), name) == 0) return i;
  return nullptr;
}

void interp_add(ui *u, interp *i) {
  // Names are unique within one UI, though two UIs may each have an instance of the same name.
  zek_assert_as(interp_lookup_existing(u, i->name()) == nullptr,
                "interp_lookup_existing (ui, interp->name ()) == NULL");
  interpreter_state &s = ui_interp_info(u);
  i->next = s.interpreters;
  s.interpreters = i;
}

interp *find_interpreter(ui *u, const char *name) {
  if (!name || !*name) return nullptr;
  if (interp *i = interp_lookup_existing(u, name)) return i;
  for (const auto &f : record().factories) {
    if (f.first != name) continue;
    // Later lookups compare the instance's own name(), so a factory must give it the name it was
    // asked for, or the next request would make another.
    interp *made = f.second(name);
    record().owned.emplace_back(made);
    interp_add(u, made);
    return made;
  }
  return nullptr;
}

void interp_set(interp *i, bool top_level) {
  interpreter_state &s = ui_interp_info(current_ui);
  // A top-level interpreter is installed once per UI, before any other becomes current.
  if (top_level) {
    zek_assert_as(!s.current_interpreter, "!top_level || !ui_interp->current_interpreter");
    zek_assert_as(!s.top_level_interpreter, "!top_level || !ui_interp->top_level_interpreter");
  } else if (s.current_interpreter) {
    // Pending output is flushed while the old interpreter is still active and its builder still in
    // place.
    if (current_uiout) current_uiout->flush_output();
    s.current_interpreter->deactivate();
  }
  s.current_interpreter = i;
  if (top_level) s.top_level_interpreter = i;
  // init runs once per instance, with the flag of its first use; switching back later only
  // activates it again.
  if (!i->initialized) {
    i->init(top_level);
    i->initialized = true;
  }
  // Asked for after init, so an interpreter may create its builder there.
  current_uiout = i->output_builder();
  if (top_level) set_ui_top_level_builder(current_ui, current_uiout);
  i->activate();
}

void install_top_level_interpreter(const char *name) {
  interp *i = find_interpreter(current_ui, name);
  if (!i) raise_error("Interpreter `%s' unrecognized", name);
  interp_set(i, true);
}

interp *ui_current_interpreter() { return ui_interp_info(current_ui).current_interpreter; }
interp *ui_top_level_interpreter() { return ui_interp_info(current_ui).top_level_interpreter; }

namespace {

interp *command_or_current_interpreter() {
  interpreter_state &s = ui_interp_info(current_ui);
  return s.command_interpreter ? s.command_interpreter : s.current_interpreter;
}

class command_interpreter final : public command_interpreter_interface {
  interp *interp_for_current_command() override { return command_or_current_interpreter(); }
};

}  // namespace

void _install_interpreters() {
  // A command's interpreter is asked for from beneath.
  static command_interpreter answers;
  install_hooks<command_interpreter_interface>(answers);
}

bool current_interp_named(const char *name) {
  interp *i = ui_current_interpreter();
  return i && std::strcmp(i->name(), name) == 0;
}

zek_exception interp_exec_as_current(interp *i, const char *command) {
  interpreter_state &s = ui_interp_info(current_ui);
  // Restored on leaving, even by an exception, so a nested call gives the outer command its
  // interpreter back. The current interpreter is not touched.
  scoped_restore_value restore_interp(s.command_interpreter, i);
  return i->run_command(command);
}

void forget_ui_interpreters(const ui *u) {
  interps_record &r = record();
  auto found = r.per_ui.find(u);
  if (found == r.per_ui.end()) return;
  // The list is copied out first, because erasing the entry loses its head and destroying the
  // instances loses their links.
  std::vector<interp *> mine;
  for (interp *i = found->second.interpreters; i; i = i->next) mine.push_back(i);
  r.per_ui.erase(found);
  std::erase_if(r.owned, [&](const std::unique_ptr<interp> &p) {
    return std::find(mine.begin(), mine.end(), p.get()) != mine.end();
  });
}

bool interp_allows_line_editing(interp *i) { return i && i->allows_line_editing(); }

void redirect_current_interp_logging(ui_file_up logfile, bool logging_redirect,
                                     bool debug_redirect) {
  interp *i = ui_current_interpreter();
  zek_assert_as(i != nullptr, "interp != NULL");
  // What the interpreter does not keep dies here.
  i->redirect_logging(std::move(logfile), logging_redirect, debug_redirect);
}

bool interpreter_registered(const char *name) {
  for (const auto &f : record().factories)
    if (f.first == name) return true;
  return false;
}

const char *top_level_interpreter_name() {
  interp *i = ui_top_level_interpreter();
  return i ? i->name() : "";
}

void _initialize_interps() {
  cmd_list_element *c = add_command(
      "interpreter-exec", class_support, interpreter_exec_command,
      "Execute a command in an interpreter.\nUsage: interpreter-exec INTERPRETER COMMAND...\n"
      "The first argument is the name of the interpreter to use.\nThe following arguments are "
      "the commands to execute.\nA command can have arguments, separated by spaces.\nThese "
      "spaces must be escaped using \\ or the command\nand its arguments must be enclosed in "
      "double quotes.",
      &cli_lists.cmdlist);
  set_command_completer(
      c, [](cmd_list_element *, completion_tracker &tracker, const char *text, const char *word) {
        complete_interpreter_name(tracker, text, word);
      });
}

bool stop_printed_to_console(interp *console, thread_handle thread) {
  thread_info *tp = thread_with_identity(thread.identity());
  // A stop decided as printing, or a thread without a state machine, is printed whoever ran the
  // command. Otherwise only a finished command of another interpreter keeps the console quiet; one
  // stopped midway still prints.
  if (stop_decision_is_print(tp)) return true;
  thread_fsm_view fsm;
  if (!thread_state_machine(tp, &fsm)) return true;
  // The interpreter that ran the command reports its end.
  return fsm.command_interp == console || !fsm.finished;
}
