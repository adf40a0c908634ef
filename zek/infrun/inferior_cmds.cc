// The user's commands on inferiors and program spaces: switching, adding,
// cloning and removing inferiors, killing or detaching several at once,
// the inferior and program-space tables, "print inferior-events" and
// the "_inferior" variable; and the parts of the records that need the
// target, the architecture or the symbol tables.
#include <cstring>
#include <optional>
#include <string>

#include "vof/file.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/target_descriptions.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infcmd.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/builtin_types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"
#include "zek/symtab/symfile.h"

namespace {

// Held as a constant string, not derived from the path of the file being built.
constexpr const char *zek_source_file = "zek/inferior";

// The selection bits of user_selected_context_changed.
constexpr unsigned SELECT_INFERIOR = 2, SELECT_THREAD = 4, SELECT_FRAME = 8;

// The commands here share this one conversion for a single typed ID or count, so their arguments
// go through the expression evaluator. The ID lists of remove, kill and detach take
// number_or_range_parser instead.
int evaluated_number(const char *text) { return static_cast<int>(parse_eval_to_long(text)); }

// Selects by one of two routes. An inferior with a process is entered through one of its threads,
// while one with pid 0 has no thread to enter, so its inferior, thread and program space are set
// by hand.
void inferior_command(const char *args, int) {
  int num = evaluated_number(args);
  inferior *inf = find_inferior_by_number(num);
  if (inf == nullptr) raise_error("Inferior ID %d not known.", num);
  if (inf->pid != 0) {
    // Picking the inferior that is already current keeps the selected thread, where a switch could
    // land on a different one. The notification below is still sent.
    if (inf != current_inferior()) {
      thread_info *tp = any_thread_of_inferior(inf);
      // Raised before anything has been switched, so the old selection stays in place.
      if (tp == nullptr) raise_error("Inferior has no threads.");
      switch_to_thread(tp);
    }
    zek::observers::events.user_selected_context_changed.notify(SELECT_INFERIOR | SELECT_THREAD |
                                                                SELECT_FRAME);
    return;
  }
  // Without a thread to switch to, these three steps do the work: make the inferior current, drop
  // the thread selected for the previous one, and move to the program space that belongs to the
  // new one.
  set_current_inferior(inf);
  switch_to_no_thread();
  set_current_program_space(inf->pspace);
  // Just the inferior bit is sent here, since this path leaves no thread or frame selected.
  zek::observers::events.user_selected_context_changed.notify(SELECT_INFERIOR);
}

// Restores the program space and the thread selection at the end.
class saved_selection_and_space {
 public:
  // Both halves are captured at construction, so an object must be made before the first switch.
  // The restore runs on normal return and also when an error unwinds the command halfway through
  // its copies.
  saved_selection_and_space() : m_pspace(current_program_space()) {}
  ~saved_selection_and_space() {
    // The thread selection goes back first: it may change the program space.
    m_threads.reset();
    set_current_program_space(m_pspace);
  }
  // A copy would run the same restore a second time, possibly after the selection had moved on, so
  // each object stays the sole owner of its saved state.
  saved_selection_and_space(const saved_selection_and_space &) = delete;
  saved_selection_and_space &operator=(const saved_selection_and_space &) = delete;

 private:
  program_space *m_pspace;
  // Held in an optional so that the destructor body can end it early with reset(). As a plain
  // member it would be destroyed after the body, and its restore would then come after the program
  // space had been set.
  std::optional<saved_thread_selection> m_threads{std::in_place};
};

// The words are all parsed before any inferior is made, so a bad argument leaves the list
// unchanged. With "-copies 2 -exec prog" the loop runs twice, and each new inferior gets its own
// program space with prog loaded into it.
void add_inferior_command(const char *args, int from_tty) {
  int copies = 1;
  std::string exec;
  zek_argv argv(args);
  int count = argv.count();
  for (int i = 0; i < count; ++i) {
    const char *word = argv.get()[i];
    if (std::strcmp(word, "-copies") == 0) {
      // The index moves on to the option's value here, so the value is not examined as a word of
      // its own on the next pass.
      if (++i >= count) raise_error("No argument to -copies");
      copies = evaluated_number(argv.get()[i]);
    } else if (std::strcmp(word, "-exec") == 0) {
      if (++i >= count) raise_error("No argument to -exec");
      exec = zek_tilde_expand(argv.get()[i]);
    } else if (word[0] != '-') {
      raise_error("Invalid argument");
    }
  }

  // One restore covers the whole loop: the selection moves from one new inferior to the next and
  // returns to the user's choice once, at the end.
  saved_selection_and_space restore;
  for (int i = 0; i < copies; ++i) {
    inferior *inf = add_inferior_with_spaces();
    printf_paged(zek_stdout, "Added inferior %d\n", inf->number);
    if (exec.empty()) continue;
    // The new inferior and its program space have to be current before the file is attached,
    // because the two load calls take only a file name and no destination.
    set_current_program_space(inf->pspace);
    set_current_inferior(inf);
    switch_to_no_thread();
    exec_file_attach(exec.c_str(), from_tty);
    load_main_symbol_file(exec.c_str(), from_tty ? 2 : 0);
  }
}

// The option and the ID may come in either order: "-copies 3 2" and "2 -copies 3" both make three
// copies of inferior 2. A count of 0 passes the check and adds nothing.
void clone_inferior_command(const char *args, int) {
  int copies = 1;
  inferior *orginf = nullptr;
  zek_argv argv(args);
  int count = argv.count();
  for (int i = 0; i < count; ++i) {
    const char *word = argv.get()[i];
    if (word[0] == '-') {
      if (std::strcmp(word, "-copies") != 0) continue;
      if (++i >= count) raise_error("No argument to -copies");
      copies = evaluated_number(argv.get()[i]);
      if (copies < 0) raise_error("Invalid copies number");
      continue;
    }
    // A non-null orginf also records that an ID has been seen, so a second ID is refused even if
    // it repeats the first, as in "2 2".
    if (orginf != nullptr) raise_error("Invalid argument");
    int num = evaluated_number(word);
    orginf = find_inferior_by_number(num);
    if (orginf == nullptr) raise_error("Inferior ID %d not known.", num);
  }
  // Resolved before the loop, which makes each new inferior current. Reading current_inferior()
  // inside it would make the second copy a clone of the first.
  if (orginf == nullptr) orginf = current_inferior();

  saved_selection_and_space restore;
  for (int i = 0; i < copies; ++i) {
    address_space *aspace = address_space_for_new_program_space();
    program_space *pspace = add_program_space(aspace);
    inferior *inf = add_inferior_announced(0);
    inf->pspace = pspace;
    inf->aspace = pspace->aspace;
    inf->arch = orginf->arch;
    // The target description is copied only if the source inferior has one; otherwise the new
    // inferior keeps its initial state.
    if (tdesc_info_has_description(tdesc_info_of(orginf))) copy_inferior_tdesc_info(inf, orginf);
    printf_paged(zek_stdout, "Added inferior %d.\n", inf->number);
    set_current_inferior(inf);
    switch_to_no_thread();
    // Comes last, once the inferior is linked to its space and selected, because it loads the
    // executable and symbols into pspace.
    clone_program_space(pspace, orginf->pspace);
  }
}

// Bad IDs produce warnings, not errors, so the rest of the list is still handled. An inferior is
// deleted only if it is known, has no references and has no process, tested in that order.
void remove_inferiors_command(const char *args, int) {
  if (args == nullptr || *args == '\0')
    raise_error("Requires an argument (inferior id(s) to remove)");
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int num = parser.next_number();
    inferior *inf = find_inferior_by_number(num);
    if (inf == nullptr)
      report_warning("Inferior ID %d not known.", num);
    else if (inf->refcount() != 0)
      report_warning("Can not remove current inferior %d.", num);
    else if (inf->pid != 0)
      report_warning("Can not remove active inferior %d.", num);
    else
      delete_inferior(inf);
  }
}

// The inferiors of the list that have a live thread, one at a time, made
// current; the others are warned about.
template <typename Action>
void for_running_inferiors(const char *args, const char *missing, Action action) {
  // The caller supplies the wording, since kill and detach each name their own action. It is
  // passed through "%s" so that it is never read as a format.
  if (args == nullptr || *args == '\0') raise_error("%s", missing);
  number_or_range_parser parser(args);
  while (!parser.finished_p()) {
    int num = parser.next_number();
    inferior *inf = find_inferior_by_number(num);
    if (inf == nullptr) {
      report_warning("Inferior ID %d not known.", num);
      continue;
    }
    if (inf->pid == 0) {
      report_warning("Inferior ID %d is not running.", num);
      continue;
    }
    // Looked up afresh for each ID, after the earlier actions have run, since those may have
    // changed which threads exist.
    thread_info *tp = any_thread_of_inferior(inf);
    if (tp == nullptr) {
      report_warning("Inferior ID %d has no threads.", num);
      continue;
    }
    // The action takes no inferior argument and works on the current selection, so this switch is
    // what decides which inferior it affects.
    switch_to_thread(tp);
    action();
  }
}

void kill_inferior_command(const char *args, int) {
  // Checked before the list is parsed, so a refusal leaves every listed inferior untouched.
  refuse_while_callback_runs("kill inferiors");
  for_running_inferiors(args, "Requires argument (inferior id(s) to kill)",
                        [] { top_target_kill(); });
  (void)vof_cache_release_all();
}

void detach_inferior_command(const char *args, int from_tty) {
  refuse_while_callback_runs("detach inferiors");
  for_running_inferiors(args, "Requires argument (inferior id(s) to detach)",
                        [from_tty] { detach_command(nullptr, from_tty); });
}

void info_inferiors_command(const char *args, int) { print_inferior_table(current_uiout, args); }

void maintenance_info_program_spaces_command(const char *args, int) {
  // -1 stands for no filter. Typing -1 does not ask for the full table: it goes through the lookup
  // below like any other number and fails unless a space has it.
  int requested = -1;
  if (args != nullptr && *args != '\0') {
    requested = evaluated_number(args);
    bool found = false;
    for (program_space *ps : all_program_spaces()) found = found || ps->number == requested;
    if (!found) raise_error("program space ID %d not known.", requested);
  }
  ui_out *uiout = current_uiout;
  // The table needs its row count up front, so the spaces are walked twice with the same filter.
  // Both conditions must stay in step.
  int count = 0;
  for (program_space *ps : all_program_spaces())
    if (requested == -1 || ps->number == requested) ++count;
  zek_assert_as(count > 0, "count > 0");

  ui_out_emit_table table(uiout, 3, count, "pspaces");
  uiout->table_header(1, align_left, "current", "");
  uiout->table_header(4, align_left, "id", "Id");
  uiout->table_header(17, align_left, "exec", "Executable");
  uiout->table_body();
  for (program_space *ps : all_program_spaces()) {
    if (requested != -1 && ps->number != requested) continue;
    ui_out_emit_tuple row(uiout, nullptr);
    uiout->string_field("current", ps == current_program_space() ? "*" : "");
    uiout->signed_field("id", ps->number);
    uiout->string_field("exec", ps->exec_filename.c_str());
    // Picks the lead-in: the first bound inferior opens the line and later ones continue it,
    // giving "Bound inferiors: ID 1 (...), ID 3 (...)". A space with none prints no such line.
    bool first = true;
    for (inferior *inf : all_inferiors()) {
      if (inf->pspace != ps) continue;
      std::string pid = top_target_pid_to_str(ptid_t{inf->pid, 0, 0});
      printf_paged(zek_stdout, first ? "\n\tBound inferiors: ID %d (%s)" : ", ID %d (%s)",
                   inf->number, pid.c_str());
      first = false;
    }
    uiout->output_text("\n");
  }
}

// Reads the current inferior when called, so the variable follows each switch without having to be
// updated.
value *inferior_number_value(zekarch *arch, internalvar *, void *) {
  return value_from_integer(arch_builtin_types(arch)->bt_int, current_inferior()->number);
}

const internalvar_funcs inferior_funcs = {inferior_number_value, nullptr, nullptr};

void show_print_inferior_events(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of inferior events is %s.\n", value);
}

}  // namespace

void print_inferior_table(ui_out *uiout, const char *requested) {
  // Counts the matches first, both to size the table and to avoid opening one with no rows. With
  // inferiors 1 to 3 and the list "1 3", count is 2.
  int count = 0;
  for (inferior *inf : all_inferiors())
    if (number_in_list(requested, inf->number)) ++count;
  if (count == 0) {
    uiout->print_message("No inferiors.\n");
    return;
  }
  ui_out_emit_table table(uiout, 4, count, "inferiors");
  uiout->table_header(1, align_left, "current", "");
  uiout->table_header(4, align_left, "number", "Num");
  uiout->table_header(17, align_left, "target-id", "Description");
  uiout->table_header(17, align_left, "exec", "Executable");
  uiout->table_body();
  for (inferior *inf : all_inferiors()) {
    if (!number_in_list(requested, inf->number)) continue;
    ui_out_emit_tuple row(uiout, nullptr);
    uiout->string_field("current", inf == current_inferior() ? "*" : "");
    uiout->signed_field("number", inf->number);
    uiout->string_field("target-id", inferior_pid_text(inf->pid).c_str());
    // An inferior may have no program space, in which case the column is left blank.
    uiout->string_field("exec", inf->pspace != nullptr ? inf->pspace->exec_filename.c_str() : "");
    if (inf->vfork_parent != nullptr) {
      uiout->output_text("\n\tis vfork child of inferior ");
      uiout->signed_field("vfork-parent", inf->vfork_parent->number);
    }
    if (inf->vfork_child != nullptr) {
      uiout->output_text("\n\tis vfork parent of inferior ");
      uiout->signed_field("vfork-child", inf->vfork_child->number);
    }
    uiout->output_text("\n");
  }
}

void init_inferior_commands() {
  add_info_command(
      "inferiors", info_inferiors_command,
      "Print a list of inferiors being managed.\nUsage: info inferiors [ID]...\nIf "
      "IDs are specified, the list is limited to just those inferiors.\nBy default all "
      "inferiors are displayed.");
  cmd_list_element *c = add_command(
      "add-inferior", class_none, add_inferior_command,
      "Add a new inferior.\nUsage: add-inferior [-copies N] [-exec FILENAME]\nN is the optional "
      "number of inferiors to add, default is 1.\nFILENAME is the file name of the executable to "
      "use\nas main program.",
      &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_command("remove-inferiors", class_none, remove_inferiors_command,
              "Remove inferior ID (or list of IDs).\nUsage: remove-inferiors ID...",
              &cli_lists.cmdlist);
  add_command("clone-inferior", class_none, clone_inferior_command,
              "Clone inferior ID.\nUsage: clone-inferior [-copies N] [ID]\nAdd N copies of "
              "inferior ID.  The new inferior has the same\nexecutable loaded as the copied "
              "inferior.  If -copies is not specified,\nadds 1 copy.  If ID is not specified, it "
              "is the current inferior\nthat is cloned.",
              &cli_lists.cmdlist);
  // The word "inferiors" is registered here and again for kill. The two do not clash because they
  // go on different lists, detachlist and killlist.
  add_command("inferiors", class_running, detach_inferior_command,
              "Detach from inferior ID (or list of IDS).\nUsage; detach inferiors ID...",
              &cli_lists.detachlist);
  add_command("inferiors", class_running, kill_inferior_command,
              "Kill inferior ID (or list of IDs).\nUsage: kill inferiors ID...",
              &cli_lists.killlist);
  add_command("inferior", class_running, inferior_command,
              "Use this command to switch between inferiors.\nUsage: inferior ID\nThe new "
              "inferior ID must be currently known.",
              &cli_lists.cmdlist);
  add_setshow_boolean_setting("inferior-events", class_none, &event_printing.print_inferior_events,
                              "Set printing of inferior events (such as inferior start and exit).",
                              "Show printing of inferior events (such as inferior start and exit).",
                              nullptr, nullptr, show_print_inferior_events, &cli_lists.setprintlist,
                              &cli_lists.showprintlist);
  new_lazy_internalvar("_inferior", &inferior_funcs, nullptr);
  add_command("program-spaces", class_internals, maintenance_info_program_spaces_command,
              "Info about currently known program spaces.", &cli_lists.maintenanceinfolist);
}

// ---------------------------------------------------------------------------
// What the inferior and program-space records leave to execution control:
// a new inferior's architecture, liveness as the target sees it, and the
// executable and symbols a clone reads.

inferior *add_inferior_with_spaces() {
  address_space *aspace = address_space_for_new_program_space();
  program_space *pspace = add_program_space(aspace);
  inferior *inf = add_inferior_announced(0);
  inf->pspace = pspace;
  inf->aspace = pspace->aspace;
  // The architecture is looked up from freshly initialised info, with nothing taken from the
  // current inferior, and must be found.
  zekarch_info info;
  zekarch_info_init(&info);
  inf->arch = zekarch_find_by_info(info);
  zek_assert_as(inf->arch != nullptr, "inf->zekarch != NULL");
  return inf;
}

// An inferior counts once however many live threads it has. Given one with pid 0, one with four
// running threads and one whose threads have all exited, the result is 1, provided the target
// supplies execution for the second.
int count_live_inferiors() {
  int count = 0;
  for (inferior *inf : all_inferiors()) {
    if (inf->pid == 0 || !target_supplies_execution(ptid_t{inf->pid, 0, 0})) continue;
    for (thread_info *tp : inf->threads)
      if (tp->state != THREAD_EXITED) {
        ++count;
        break;
      }
  }
  return count;
}

bool any_live_inferior() { return count_live_inferiors() > 0; }

// Copies by loading the same files again into dest, not by sharing records with src. Either file
// may be absent and is then skipped. The caller's program space comes back on return or error.
program_space *clone_program_space(program_space *dest, program_space *src) {
  scope_exit restore([saved = current_program_space()] { set_current_program_space(saved); });
  // The executable and the symbol file are kept apart because they can be different files.
  std::string exec = src->exec_filename;
  std::string symfile;
  if (src->symfile_objfile != nullptr) symfile = objfile_name(src->symfile_objfile);
  set_current_program_space(dest);
  if (!exec.empty()) exec_file_attach(exec.c_str(), 0);
  if (!symfile.empty()) load_main_symbol_file(symfile.c_str(), 8);
  return dest;
}
