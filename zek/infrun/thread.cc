// What the thread records ask of targets, frames and breakpoints, and the
// thread commands: the target's thread list and liveness, thread texts,
// momentary breakpoints, saved selections; then "thread", "thread apply",
// "taas", "tfaas", "thread name", "thread find", "info threads", their
// setting and convenience variables.
#include "zek/inferior/zekthread.h"

#include <regex.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "zek/arch/inline_frame.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/value/frame_print.h"
#include "zek/inferior/progspace.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/infrun/tid_parse.h"
#include "zek/types/builtin_types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/support/annotate.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Provides the thread commands and the saved selection that lets code visit other threads and come
// back. The apply and listing commands refresh the thread list, then switch from thread to thread
// under a saved_thread_selection, whose destructor returns to the old thread and frame. References
// are held on thread records while commands run, since a command may end threads. Console and MI
// listings share print_thread_table, which differs in layout and in how thread numbers are read.
// _initialize_thread ties it all to the command tables and must run before the commands can be
// used.
constexpr const char *zek_source_file = "zek/thread";

}  // namespace

// ---------------------------------------------------------------------------
// The target's threads.

void refresh_thread_list() {
  // The target's list comes first, so that the executing flags are worked out over the threads
  // that exist now.
  top_target_update_thread_list();
  update_threads_executing();
}

void delete_dead_threads() {
  // A record already marked exited goes without asking the target; the others go when the target
  // no longer finds them alive.
  for (thread_info *tp : all_threads_list())
    if (tp->state == THREAD_EXITED || !thread_is_alive(tp)) delete_thread(tp);
}

thread_info *thread_from_handle(const zek_byte *handle, int len, inferior *inf) {
  return top_of_target_stack()->thread_handle_to_thread_info(handle, len, inf);
}

bool thread_is_alive(thread_info *thread) { return top_target_thread_alive(thread->ptid); }

// ---------------------------------------------------------------------------
// Momentary breakpoints of a thread.

void delete_step_resume_breakpoint(thread_info *thread) {
  breakpoint *b = thread->control.step_resume_breakpoint;
  // The field is emptied before the breakpoint is deleted, so code that runs during the deletion
  // cannot reach it through the thread. The two functions below keep the same order.
  thread->control.step_resume_breakpoint = nullptr;
  if (b != nullptr) delete_breakpoint(b);
}

void delete_exception_resume_breakpoint(thread_info *thread) {
  breakpoint *b = thread->control.exception_resume_breakpoint;
  thread->control.exception_resume_breakpoint = nullptr;
  if (b != nullptr) delete_breakpoint(b);
}

void delete_single_step_breakpoints(thread_info *thread) {
  breakpoint *b = thread->control.single_step_breakpoints;
  thread->control.single_step_breakpoints = nullptr;
  if (b != nullptr) delete_unreached_breakpoint(b);
}

bool thread_single_step_breakpoint_at(thread_info *thread, const address_space *aspace,
                                      CORE_ADDR pc) {
  breakpoint *b = thread->control.single_step_breakpoints;
  // A thread without single-step breakpoints answers false for any address.
  return b != nullptr && breakpoint_has_location_inserted_at(b, aspace, pc);
}

// ---------------------------------------------------------------------------
// Thread texts and variables.

std::string thread_target_id_text(thread_info *tp) {
  std::string target_id = top_target_pid_to_str(tp->ptid);
  const char *extra = top_of_target_stack()->extra_thread_info(tp);
  // A name set with "thread name" takes precedence over the one the target reports.
  const char *name = tp->name ? tp->name->c_str() : top_of_target_stack()->thread_name(tp);
  // Name and extra text are added only when present: id "Thread 7", name "worker" and extra "idle"
  // give: Thread 7 "worker" (idle).
  std::string out = target_id;
  if (name != nullptr) out += std::string(" \"") + name + "\"";
  if (extra != nullptr) out += std::string(" (") + extra + ")";
  return out;
}

value *thread_number_value(zekarch *arch, bool global) {
  // Stays 0 when no thread is selected, so the convenience variables read as 0 then.
  int number = 0;
  if (thread_info *tp = current_thread_or_null())
    number = global ? tp->global_num : tp->per_inferior_num;
  return value_from_integer(arch_builtin_types(arch)->bt_int, number);
}

// ---------------------------------------------------------------------------
// Saved selections.

namespace {

// Unwinding needs registers, stack and memory together; if the target lacks one of them, frames
// are neither saved nor restored.
bool target_has_frames() {
  return target_supplies_registers() && target_supplies_stack() && target_supplies_memory();
}

// Selects the frame saved by level and id: the frame at that level when it
// still has the id, else the frame with the id, else the innermost.
void restore_selected_frame(frame_id id, int level) {
  zek_assert_as(level >= -1, "frame_level >= 0");
  // Level -1 records that no frame was selected when the state was saved, so the selection is
  // cleared.
  if (level == -1) {
    make_frame_selected(nullptr);
    return;
  }
  frame_info *frame = get_current_frame();
  // Walks outward from the innermost frame: level 2 takes two steps. The result is null when the
  // stack has become shorter than that.
  for (int i = 0; i < level && frame != nullptr; ++i) frame = get_prev_frame(frame);
  // The level alone is not enough, because after a command has run the same level may hold another
  // call.
  if (frame != nullptr && frame_id_eq(get_frame_id(frame), id)) {
    make_frame_selected(frame);
    return;
  }
  // The call may still exist at another depth, for instance when frames were added or removed
  // below it.
  if ((frame = find_frame_by_id(id)) != nullptr) {
    make_frame_selected(frame);
    return;
  }
  make_frame_selected(get_current_frame());
  // Falling back to the innermost frame is reported only if an outer one was selected before, and
  // not to MI users.
  if (level > 0 && !current_uiout->is_mi_like_p()) {
    report_warning(
        "Couldn't restore frame #%d in current thread.  Bottom (innermost) frame "
        "selected:",
        level);
    print_stack_frame_safe(get_selected_frame(), true, SRC_AND_LOC, true);
  }
}

}  // namespace

// Records the inferior, the thread and, for a stopped thread, the selected frame. The frame is
// kept as id and level rather than as a pointer, because frame objects may be rebuilt before the
// selection is restored.
saved_thread_selection::saved_thread_selection() : m_inf(current_inferior()) {
  if (thread_info *tp = current_thread_or_null()) {
    m_thread = tp;
    m_was_stopped = tp->state == THREAD_STOPPED;
    if (m_was_stopped && target_has_frames()) {
      if (frame_info *frame = selected_frame_or_null()) {
        m_selected_frame_id = get_frame_id(frame);
        m_selected_frame_level = get_frame_level(frame);
      }
    }
    // The reference keeps the record valid until the destructor, even if the thread exits in
    // between.
    tp->incref();
  }
  m_inf->incref();
}

saved_thread_selection::~saved_thread_selection() {
  try {
    // A pid of 0 means the process has gone, so its thread cannot be selected again. The inferior
    // and its program space are still put back.
    if (m_thread != nullptr && m_inf->pid != 0) {
      switch_to_thread(m_thread);
    } else {
      switch_to_no_thread();
      set_current_inferior(m_inf);
      set_current_program_space(m_inf->pspace);
    }
    thread_info *now = current_thread_or_null();
    // The frame is restored only if the thread was stopped at both ends. If it was running at the
    // start no frame was saved, and if it runs now there is none to select.
    if (now != nullptr && m_was_stopped && now->state == THREAD_STOPPED && target_has_frames())
      restore_selected_frame(m_selected_frame_id, m_selected_frame_level);
  } catch (const zek_exception &) {
    // A destructor must not throw; the selection stays as far as it got.
  }
  // Placed after the try block, so the references are dropped even when the restoring failed.
  if (m_thread != nullptr) m_thread->decref();
  m_inf->decref();
}

// ---------------------------------------------------------------------------
// The thread commands.

namespace {

// Turns a typed member pointer into a plain function on an untyped context, which is what an
// option definition stores. The context has to be a T: the cast is unchecked.
template <typename T, bool T::*field>
void *flag_of(void *ctx) {
  return &(static_cast<T *>(ctx)->*field);
}

const zek::option::option_def thread_qcs_option_defs[] = {
    {"q", var_boolean, flag_of<qcs_flags, &qcs_flags::quiet>, nullptr, false, nullptr,
     "Disables printing the thread information.", nullptr, nullptr},
    {"c", var_boolean, flag_of<qcs_flags, &qcs_flags::cont>, nullptr, false, nullptr,
     "Print any error raised by COMMAND and continue.", nullptr, nullptr},
    {"s", var_boolean, flag_of<qcs_flags, &qcs_flags::silent>, nullptr, false, nullptr,
     "Silently ignore any errors or empty output produced by COMMAND.", nullptr, nullptr},
};

struct thread_apply_all_options {
  bool ascending = false;
};

const zek::option::option_def ascending_option_defs[] = {
    {"ascending", var_boolean,
     flag_of<thread_apply_all_options, &thread_apply_all_options::ascending>, nullptr, false,
     nullptr, "Call COMMAND for all threads in ascending order.\nThe default is descending order.",
     nullptr, nullptr},
};

struct info_threads_options {
  bool show_global_ids = false;
};

const zek::option::option_def info_threads_option_defs[] = {
    {"gid", var_boolean, flag_of<info_threads_options, &info_threads_options::show_global_ids>,
     nullptr, false, nullptr, "Show global thread IDs.", nullptr, nullptr},
};

// The group keeps the pointer to the flags, so they must live as long as the group is used.
zek::option::option_def_group qcs_group(qcs_flags *flags) {
  return {thread_qcs_option_defs, std::size(thread_qcs_option_defs), flags};
}

std::vector<zek::option::option_def_group> apply_all_groups(thread_apply_all_options *opts,
                                                            qcs_flags *flags) {
  // Each set of definitions is paired with the object it writes into. Exchanging the two contexts
  // would make flag_of cast to the wrong type.
  return {{ascending_option_defs, std::size(ascending_option_defs), opts}, qcs_group(flags)};
}

zek::option::option_def_group info_threads_group(info_threads_options *opts) {
  return {info_threads_option_defs, std::size(info_threads_option_defs), opts};
}

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct thread_command_lists {
  cmd_list thread_cmd_list;
  cmd_list thread_apply_list;
};
static thread_command_lists &thread_lists() {
  static thread_command_lists record;
  return record;
}

std::string ptid_text(ptid_t ptid) { return top_target_pid_to_str(ptid); }

// Runs one command with the given thread selected and leaves that thread selected; both callers
// hold a saved_thread_selection. Output is captured rather than printed directly, so that the
// header can be held back until it is known whether there is anything to show.
void apply_command_to_thread(thread_info *thr, const char *cmd, int from_tty,
                             const qcs_flags &flags) {
  switch_to_thread(thr);
  // The header is built before the command runs: it may change the thread.
  std::string header =
      std::string("\nThread ") + thread_id_text(thr) + " (" + ptid_text(inferior_ptid) + "):\n";
  try {
    std::string output =
        execute_command_capture_string(cmd, from_tty, zek_stdout->acts_as_terminal());
    // Only with -s does empty output suppress the header; otherwise the header appears even for a
    // command that prints nothing.
    if (!flags.silent || !output.empty()) {
      if (!flags.quiet) printf_paged(zek_stdout, "%s", header.c_str());
      printf_paged(zek_stdout, "%s", output.c_str());
    }
  } catch (const zek_exception_error &ex) {
    // With -s the error vanishes without a trace. Otherwise the header comes first, so the user
    // sees which thread failed, and then the error either ends the whole run or, with -c, is
    // printed and the next thread follows.
    if (flags.silent) return;
    if (!flags.quiet) printf_paged(zek_stdout, "%s", header.c_str());
    if (!flags.cont) throw;
    printf_paged(zek_stdout, "%s\n", ex.what());
  }
}

// Orders by inferior and then by number within it, highest first: 2.1, 1.3, 1.2. Two equal threads
// compare false, as std::sort requires.
bool tp_array_compar_descending(const thread_info *a, const thread_info *b) {
  if (a->inf->number != b->inf->number) return a->inf->number > b->inf->number;
  return a->per_inferior_num > b->per_inferior_num;
}

// The mirror image of the function above: 1.2, 1.3, 2.1.
bool tp_array_compar_ascending(const thread_info *a, const thread_info *b) {
  if (a->inf->number != b->inf->number) return a->inf->number < b->inf->number;
  return a->per_inferior_num < b->per_inferior_num;
}

// The references "thread apply all" holds on the threads it visits.
class thread_references {
 public:
  // Takes one reference per thread in the list, and the destructor gives back exactly as many.
  explicit thread_references(std::vector<thread_info *> threads) : m_threads(std::move(threads)) {
    for (thread_info *tp : m_threads) tp->incref();
  }
  ~thread_references() {
    for (thread_info *tp : m_threads) tp->decref();
  }
  // A copy would drop the same references a second time.
  thread_references(const thread_references &) = delete;
  thread_references &operator=(const thread_references &) = delete;
  const std::vector<thread_info *> &threads() const { return m_threads; }

 private:
  std::vector<thread_info *> m_threads;
};

void thread_apply_all_command(const char *cmd, int from_tty) {
  thread_apply_all_options opts;
  qcs_flags flags;
  std::vector<zek::option::option_def_group> groups = apply_all_groups(&opts, &flags);
  // Moves cmd past the options. The first word that is no option starts the command, hence the
  // check for an empty command only afterwards.
  zek::option::process_command_options(&cmd, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       groups);
  check_qcs_flags("thread apply all", &flags);
  if (cmd == nullptr || *cmd == '\0')
    raise_error("Please specify a command at the end of 'thread apply all'");
  refresh_thread_list();
  int tc = 0;
  for (thread_info *tp : all_threads_list())
    if (tp->state != THREAD_EXITED) ++tc;
  if (tc == 0) return;
  // The commands may add or remove threads, so the loop works on its own list, taken and sorted
  // before the first one runs.
  std::vector<thread_info *> copy;
  for (thread_info *tp : all_threads_list())
    if (tp->state != THREAD_EXITED) copy.push_back(tp);
  zek_assert_as(copy.size() == static_cast<size_t>(tc), "thr_list_cpy.size () == tc");
  std::sort(copy.begin(), copy.end(),
            opts.ascending ? tp_array_compar_ascending : tp_array_compar_descending);
  // Declared before the saved selection and so destroyed after it: the old thread is selected
  // again before these references go.
  thread_references refs(std::move(copy));
  saved_thread_selection restore;
  // State and liveness are checked again for each thread, because a command run on an earlier one
  // may have ended it.
  for (thread_info *thr : refs.threads())
    if (thr->state != THREAD_EXITED && thread_is_alive(thr))
      apply_command_to_thread(thr, cmd, from_tty, flags);
}

void thread_apply_command(const char *tidlist, int from_tty) {
  if (tidlist == nullptr || *tidlist == '\0') raise_error("Please specify a thread ID list");
  int default_inferior = current_inferior()->number;
  tid_range_parser parser(tidlist, default_inferior);
  // The first of two passes over the list. It finds where the IDs end and the command begins, and
  // a malformed list is rejected before any command has run.
  while (!parser.finished()) {
    int inf_num, thr_start, thr_end;
    if (!parser.get_tid_range(&inf_num, &thr_start, &thr_end)) break;
  }
  const char *cmd = parser.cur_tok();
  qcs_flags flags;
  std::vector<zek::option::option_def_group> groups = {qcs_group(&flags)};
  zek::option::process_command_options(&cmd, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND,
                                       groups);
  check_qcs_flags("thread apply", &flags);
  if (*cmd == '\0') raise_error("Please specify a command following the thread ID list");
  // If the parser did not move, the text does not start with an ID; if what follows the list
  // starts with a digit, it is a broken ID rather than a command.
  if (tidlist == cmd || std::isdigit(static_cast<unsigned char>(cmd[0])))
    error_invalid_thread_id(cmd);

  saved_thread_selection restore;
  // The second pass starts again from the same text and the same default inferior, so a command
  // that switches inferiors cannot change what a plain number means.
  parser.init(tidlist, default_inferior);
  while (!parser.finished()) {
    int inf_num, thr_num;
    if (!parser.get_tid(&inf_num, &thr_num)) break;
    inferior *inf = find_inferior_by_number(inf_num);
    thread_info *tp = nullptr;
    if (inf != nullptr)
      for (thread_info *t : inf->threads)
        if (t->per_inferior_num == thr_num) {
          tp = t;
          break;
        }
    // A star range counts through numbers, not threads. With last_thread_number 5 the range is
    // ended when 5 comes up, yet thread 5 itself is still visited; numbers of threads that no
    // longer exist are passed over silently, since the user did not name them.
    if (parser.in_star_range()) {
      if (inf == nullptr) {
        report_warning("Unknown inferior %d", inf_num);
        parser.skip_range();
        continue;
      }
      // Nothing beyond the highest number handed out can exist.
      if (thr_num >= inf->last_thread_number && parser.in_star_range()) parser.skip_range();
      if (tp == nullptr) continue;
    }
    if (tp == nullptr) {
      // The warning repeats the inferior number only where the user needs it: when IDs are shown
      // qualified, or when this one was typed that way.
      if (inferior_qualified_thread_ids() || parser.qualified())
        report_warning("Unknown thread %d.%d", inf_num, thr_num);
      else
        report_warning("Unknown thread %d", thr_num);
      continue;
    }
    if (tp->state == THREAD_EXITED || !thread_is_alive(tp)) {
      report_warning("Thread %s has terminated.", thread_id_text(tp));
      continue;
    }
    apply_command_to_thread(tp, cmd, from_tty, flags);
  }
}

// Pastes the text behind "thread apply all -s", so "taas -c bt" would be read as "thread apply all
// -s -c bt" and leading options reach that command's parser.
void taas_command(const char *cmd, int from_tty) {
  if (cmd == nullptr || *cmd == '\0')
    raise_error("Please specify a command to apply on all threads");
  std::string expanded = std::string("thread apply all -s ") + cmd;
  execute_command(expanded.c_str(), from_tty);
}

void tfaas_command(const char *cmd, int from_tty) {
  if (cmd == nullptr || *cmd == '\0')
    raise_error("Please specify a command to apply on all frames of all threads");
  // The "--" ends the options of "thread apply all"; what comes after it belongs to "frame apply
  // all", including the second -s.
  std::string expanded = std::string("thread apply all -s -- frame apply all -s ") + cmd;
  execute_command(expanded.c_str(), from_tty);
}

void thread_name_command(const char *arg, int) {
  if (inferior_ptid == null_ptid) raise_error("No thread selected");
  thread_info *info = inferior_thread();
  // Without an argument the user's name is removed, and listings show the target's own name again,
  // if it has one.
  if (arg == nullptr) {
    info->name.reset();
    return;
  }
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  info->name = std::string(arg);
}

void thread_find_command(const char *arg, int) {
  if (arg == nullptr || *arg == '\0') raise_error("Command requires an argument.");
  regex_t pattern;
  // Only a yes or no is wanted, so no match positions are requested. The pattern uses POSIX basic
  // syntax, in which a plain + stands for itself.
  int code = regcomp(&pattern, arg, REG_NOSUB);
  if (code != 0) {
    char message[256];
    regerror(code, &pattern, message, sizeof message);
    regfree(&pattern);
    raise_error("Invalid regexp (%s): %s", message, arg);
  }
  // Releases the compiled pattern on every later exit, also when printing or a target query raises
  // an error.
  scope_exit free_pattern([&pattern] { regfree(&pattern); });
  auto matches = [&](const char *text) { return regexec(&pattern, text, 0, nullptr, 0) == 0; };

  refresh_thread_list();
  // Counts matches, not threads: the four tests are independent, and a thread whose name and extra
  // text both match is printed twice.
  int match = 0;
  for (thread_info *tp : all_threads_list()) {
    if (tp->name && matches(tp->name->c_str())) {
      printf_paged(zek_stdout, "Thread %s has name '%s'\n", thread_id_text(tp), tp->name->c_str());
      ++match;
    }
    if (const char *tname = top_of_target_stack()->thread_name(tp); tname && matches(tname)) {
      printf_paged(zek_stdout, "Thread %s has target name '%s'\n", thread_id_text(tp), tname);
      ++match;
    }
    std::string id = ptid_text(tp->ptid);
    if (!id.empty() && matches(id.c_str())) {
      printf_paged(zek_stdout, "Thread %s has target id '%s'\n", thread_id_text(tp), id.c_str());
      ++match;
    }
    if (const char *extra = top_of_target_stack()->extra_thread_info(tp); extra && matches(extra)) {
      printf_paged(zek_stdout, "Thread %s has extra info '%s'\n", thread_id_text(tp), extra);
      ++match;
    }
  }
  if (match == 0) printf_paged(zek_stdout, "No threads match '%s'\n", arg);
}

// Decides whether a thread belongs in a listing. An absent or empty request accepts any number,
// pid -1 accepts any process, and exited threads are left out in every case.
bool thread_selected_for_listing(const char *requested, int default_inferior, bool global, int pid,
                                 thread_info *thr) {
  if (requested != nullptr && *requested != '\0') {
    // Global requests hold plain numbers; the others may be qualified, with unqualified ones read
    // against the default inferior.
    if (global) {
      if (!number_in_list(requested, thr->global_num)) return false;
    } else if (!thread_id_in_list(requested, default_inferior, thr->inf->number,
                                  thr->per_inferior_num)) {
      return false;
    }
  }
  if (pid != -1 && thr->ptid.pid != pid) {
    // The thread was asked for by number but lives in another process. That contradiction is an
    // error, whereas without a request the thread is just filtered out.
    if (requested != nullptr && *requested != '\0')
      raise_error("Requested thread not found in requested process");
    return false;
  }
  return thr->state != THREAD_EXITED;
}

void print_thread_row(ui_out *uiout, thread_info *tp, thread_info *current, bool show_global_ids) {
  ui_out_emit_tuple tuple(uiout, nullptr);
  bool mi = uiout->is_mi_like_p();
  if (!mi) {
    uiout->string_field("current", tp == current ? "*" : "");
    uiout->string_field("id-in-tg", thread_id_text(tp));
  }
  // MI identifies threads by global number, so this field is present there even without -gid.
  if (show_global_ids || mi) uiout->signed_field("id", tp->global_num);
  if (mi) {
    uiout->string_field("target-id", ptid_text(tp->ptid).c_str());
    if (const char *extra = top_of_target_stack()->extra_thread_info(tp))
      uiout->string_field("details", extra);
    const char *name = tp->name ? tp->name->c_str() : top_of_target_stack()->thread_name(tp);
    if (name != nullptr) uiout->string_field("name", name);
  } else {
    uiout->string_field("target-id", thread_target_id_text(tp).c_str());
  }
  if (tp->state == THREAD_RUNNING) {
    uiout->output_text("(running)\n");
  } else {
    // Reading the frame requires this thread to be selected. The function does not switch back;
    // print_thread_table restores the selection after the last row.
    switch_to_thread(tp);
    print_stack_frame_to_output(uiout, get_selected_frame(), mi, LOCATION, false);
  }
  if (mi) {
    uiout->string_field("state", tp->state == THREAD_RUNNING ? "running" : "stopped");
    int core = top_target_core_of_thread(tp->ptid);
    // A core of -1 means the target has no answer, and the field is omitted.
    if (core != -1) uiout->signed_field("core", core);
  }
}

void info_threads_command(const char *arg, int) {
  info_threads_options opts;
  std::vector<zek::option::option_def_group> groups = {info_threads_group(&opts)};
  // Unlike in the apply commands, an unknown option is an error here, since only thread IDs can
  // follow.
  zek::option::process_command_options(&arg, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, groups);
  print_thread_table(current_uiout, arg, false, -1, opts.show_global_ids);
}

value *thread_num_make_value(zekarch *arch, internalvar *, void *) {
  return thread_number_value(arch, false);
}

value *global_thread_num_make_value(zekarch *arch, internalvar *, void *) {
  return thread_number_value(arch, true);
}

void show_print_thread_events(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of thread events is %s.\n", value);
}

void info_threads_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                            const char *) {
  info_threads_options opts;
  std::vector<zek::option::option_def_group> groups = {info_threads_group(&opts)};
  if (zek::option::complete_command_options(tracker, &text,
                                            zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR, groups))
    return;
  // At the start of a new word the options are offered together with "ID", which is a hint to the
  // user and not text to insert.
  if (*text == '\0') {
    zek::option::complete_on_all_options(tracker, groups);
    tracker.add_completion("ID");
  }
}

void thread_apply_all_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                                const char *) {
  thread_apply_all_options opts;
  qcs_flags flags;
  std::vector<zek::option::option_def_group> groups = apply_all_groups(&opts, &flags);
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, groups))
    return;
  // Once the options are complete, the rest is completed as a command line of its own.
  complete_nested_command_line(tracker, text);
}

void thread_apply_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                            const char *) {
  // Skip a complete thread-id list; nothing is offered inside it.
  tid_range_parser parser(text, current_inferior()->number);
  try {
    while (!parser.finished()) {
      int inf_num, thr_start, thr_end;
      if (!parser.get_tid_range(&inf_num, &thr_start, &thr_end)) break;
      // Ranges are skipped whole, so a long one such as 1-100000 costs a single step.
      if (parser.in_star_range() || parser.in_thread_range()) parser.skip_range();
    }
  } catch (const zek_exception_error &) {
    // A list that cannot be parsed gets no completions; an error must not interrupt the user's
    // typing.
    return;
  }
  const char *cmd = parser.cur_tok();
  // Nothing was parsed as an ID, so there is no list for a command to follow.
  if (cmd == text) return;
  // A thread id still being typed.
  if (cmd[0] == '\0' || !std::isspace(static_cast<unsigned char>(cmd[-1]))) return;
  // Completion now starts at the command: for "1 2 bt" the word point moves forward by 4.
  tracker.advance_custom_word_point_by(static_cast<int>(cmd - text));
  qcs_flags flags;
  std::vector<zek::option::option_def_group> groups = {qcs_group(&flags)};
  if (zek::option::complete_command_options(
          tracker, &cmd, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND, groups))
    return;
  complete_nested_command_line(tracker, cmd);
}

}  // namespace

void select_thread(const char *id_text, thread_info *tp) {
  if (tp->state == THREAD_EXITED || !thread_is_alive(tp))
    raise_error("Thread ID %s has terminated.", id_text);
  switch_to_thread(tp);
  annotation_thread_changed();
  // Runs after the switch, when the selected thread is already one that was found alive.
  delete_dead_threads();
}

// Prints the parts chosen by the selection bits, for the thread selected at the time of the call.
// Without a selected thread it prints nothing.
void announce_selected_thread_frame(ui_out *uiout, unsigned selection) {
  if (inferior_ptid == null_ptid) return;
  thread_info *tp = inferior_thread();
  if (selection & USER_SELECTED_THREAD) {
    if (uiout->is_mi_like_p()) {
      uiout->signed_field("new-thread-id", tp->global_num);
    } else {
      uiout->output_text("[Switching to thread ");
      uiout->string_field("new-thread-id", thread_id_text(tp));
      uiout->output_text(" (");
      uiout->output_text(ptid_text(inferior_ptid).c_str());
      uiout->output_text(")]");
    }
  }
  // A running thread has no frame to show, so the text ends with "(running)" and the frame bit is
  // ignored.
  if (tp->state == THREAD_RUNNING) {
    if (selection & USER_SELECTED_THREAD) uiout->output_text("(running)\n");
    return;
  }
  if (selection & USER_SELECTED_FRAME) {
    // Ends the "[Switching to thread ...]" line, which was left open because "(running)" could
    // have followed it.
    if (selection & USER_SELECTED_THREAD) uiout->output_text("\n");
    if (frames_available())
      print_stack_frame_to_output(uiout, get_selected_frame(), true, SRC_AND_LOC, true);
  }
}

void thread_command(const char *tidstr, int) {
  if (tidstr == nullptr) {
    print_current_thread();
    return;
  }
  // Taken before the switch, as select_thread overwrites inferior_ptid.
  ptid_t previous = inferior_ptid;
  thread_info *tp = parse_thread_id(tidstr, nullptr);
  select_thread(tidstr, tp);
  // Choosing the thread that is already selected changes no context, so the text is printed here
  // directly; a real change goes out through the observers.
  if (inferior_ptid == previous)
    announce_selected_thread_frame(current_uiout, USER_SELECTED_THREAD | USER_SELECTED_FRAME);
  else
    zek::observers::events.user_selected_context_changed.notify(USER_SELECTED_THREAD |
                                                                USER_SELECTED_FRAME);
}

// Lists threads as a table for the console and as a list for MI. global_ids tells how the
// requested numbers are to be read, while show_global_ids only adds a column.
void print_thread_table(ui_out *uiout, const char *requested, bool global_ids, int pid,
                        bool show_global_ids) {
  int default_inferior = current_inferior()->number;
  refresh_thread_list();
  // Remembered before the rows are printed, because print_thread_row changes the selection as it
  // goes.
  thread_info *current = inferior_ptid == null_ptid ? nullptr : inferior_thread();
  bool mi = uiout->is_mi_like_p();
  bool current_exited = false;
  bool any_seen = false;
  {
    // At most one of the two is opened. The enclosing block closes it before the messages and the
    // current-thread-id field are written, which belong outside the table or list.
    std::unique_ptr<ui_out_emit_table> table;
    std::unique_ptr<ui_out_emit_list> list;
    if (mi) {
      list = std::make_unique<ui_out_emit_list>(uiout, "threads");
    } else {
      int n_threads = 0;
      // The table needs its row count and column width up front, so the threads are walked once
      // before printing. 17 is the least width: texts of 12 and 31 characters give 31, and a
      // single one of 12 gives 17.
      size_t target_id_width = 17;
      for (thread_info *tp : all_threads_list()) {
        if (!thread_selected_for_listing(requested, default_inferior, global_ids, pid, tp))
          continue;
        target_id_width = std::max(target_id_width, thread_target_id_text(tp).size());
        ++n_threads;
      }
      if (n_threads == 0) {
        if (requested == nullptr || *requested == '\0')
          uiout->print_message("No threads.\n");
        else
          uiout->print_message("No threads match '%s'.\n", requested);
        return;
      }
      // The column count must agree with the headers below: current, Id, Target Id and Frame make
      // four, and GId is the fifth.
      table =
          std::make_unique<ui_out_emit_table>(uiout, show_global_ids ? 5 : 4, n_threads, "threads");
      uiout->table_header(1, align_left, "current", "");
      uiout->table_header(4, align_left, "id-in-tg", "Id");
      if (show_global_ids) uiout->table_header(4, align_left, "id", "GId");
      uiout->table_header(static_cast<int>(target_id_width), align_left, "target-id", "Target Id");
      uiout->table_header(1, align_left, "frame", "Frame");
      uiout->table_body();
    }
    saved_thread_selection restore;
    for (inferior *inf : all_inferiors()) {
      // Walks a copy, so that changes to the inferior's thread list during printing do not disturb
      // the loop.
      for (thread_info *tp : std::vector<thread_info *>(inf->threads)) {
        any_seen = true;
        // Noted before the filter, which would drop an exited thread, so that the closing message
        // can still mention it.
        if (tp == current && tp->state == THREAD_EXITED) current_exited = true;
        if (!thread_selected_for_listing(requested, default_inferior, global_ids, pid, tp))
          continue;
        print_thread_row(uiout, tp, current, show_global_ids);
      }
    }
  }
  // The closing notes belong to a full listing only; a request for certain threads or one process
  // ends here.
  if (pid != -1 || requested != nullptr) return;
  if (mi && current != nullptr) uiout->signed_field("current-thread-id", current->global_num);
  if (current != nullptr && current_exited)
    uiout->print_message(
        "\nThe current thread <Thread ID %s> has terminated.  See `help thread'.\n",
        thread_id_text(current));
  else if (any_seen && current == nullptr)
    uiout->print_message("\nNo selected thread.  See `help thread'.\n");
}

// Reads the requested numbers as global ones and can limit the listing to one process, unlike
// "info threads", which passes -1 for the process.
void print_thread_info(ui_out *uiout, const char *requested, int pid) {
  print_thread_table(uiout, requested, true, pid, false);
}

void _initialize_thread() {
  // Static because the variables are registered with a pointer to these functions, which has to
  // stay valid after this function returns.
  static const internalvar_funcs thread_funcs = {thread_num_make_value, nullptr, nullptr};
  static const internalvar_funcs gthread_funcs = {global_thread_num_make_value, nullptr, nullptr};

  // Gives the option group a context while the help text is built; no options are parsed into it.
  info_threads_options no_info_opts;
  // The command is given only the c_str() pointer, so the string is static and outlives this call.
  // The two apply texts follow the same rule.
  static const std::string info_threads_doc = zek::option::expand_options_help(
      "Display currently known threads.\n"
      "Usage: info threads [OPTION]... [ID]...\n\n"
      "Options:\n%OPTIONS%"
      "If ID is given, it is a space-separated list of IDs of threads to display.\n"
      "Otherwise, all threads are displayed.",
      {info_threads_group(&no_info_opts)});
  cmd_list_element *c = add_info_command("threads", info_threads_command, info_threads_doc.c_str());
  // One function serves both completion hooks, so the word break and the candidates come from the
  // same parsing.
  set_command_completer(c, info_threads_completer);
  set_command_completer_brkchars(c, info_threads_completer);

  cmd_list_element *thread_cmd = add_prefix_command(
      "thread", class_running, thread_command,
      "Use this command to switch between threads.\nThe new thread ID must be currently known.",
      &thread_lists().thread_cmd_list, "thread ", 1, &cli_lists.cmdlist);
  add_alias_cmd("t", thread_cmd, class_running, 1, &cli_lists.cmdlist);

  qcs_flags no_flags;
  thread_apply_all_options no_all_opts;
  static const std::string apply_doc = zek::option::expand_options_help(
      "Apply a command to a list of threads.\n"
      "Usage: thread apply ID... [OPTION]... COMMAND\n"
      "ID is a space-separated list of IDs of threads to apply COMMAND on.\n"
      "Prints per-inferior thread number and target system's thread id\n"
      "followed by COMMAND output.\n\n"
      "By default, an error raised during the execution of COMMAND\n"
      "aborts \"thread apply\".\n\n"
      "Options:\n%OPTIONS%",
      {qcs_group(&no_flags)});
  // Registered in the list of "thread" and given a list of its own, in which "all" is then
  // entered; the prefix has to exist before its subcommand.
  c = add_prefix_command("apply", class_running, thread_apply_command, apply_doc.c_str(),
                         &thread_lists().thread_apply_list, "thread apply ", 1,
                         &thread_lists().thread_cmd_list);
  set_command_completer(c, thread_apply_completer);
  set_command_completer_brkchars(c, thread_apply_completer);

  static const std::string apply_all_doc = zek::option::expand_options_help(
      "Apply a command to all threads.\n\n"
      "Usage: thread apply all [OPTION]... COMMAND\n"
      "Prints per-inferior thread number and target system's thread id\n"
      "followed by COMMAND output.\n\n"
      "By default, an error raised during the execution of COMMAND\n"
      "aborts \"thread apply\".\n\n"
      "Options:\n%OPTIONS%",
      apply_all_groups(&no_all_opts, &no_flags));
  c = add_command("all", class_running, thread_apply_all_command, apply_all_doc.c_str(),
                  &thread_lists().thread_apply_list);
  set_command_completer(c, thread_apply_all_completer);
  set_command_completer_brkchars(c, thread_apply_all_completer);

  c = add_top_command("taas", class_running, taas_command,
                      "Apply a command to all threads (ignoring errors and empty output).\n"
                      "Usage: taas [OPTION]... COMMAND\n"
                      "shortcut for 'thread apply all -s [OPTION]... COMMAND'\n"
                      "See \"help thread apply all\" for available options.");
  // The text after "taas" ends up behind "thread apply all -s", so the completer of that command
  // fits unchanged.
  set_command_completer(c, thread_apply_all_completer);
  set_command_completer_brkchars(c, thread_apply_all_completer);

  c = add_top_command(
      "tfaas", class_running, tfaas_command,
      "Apply a command to all frames of all threads (ignoring errors and empty output).\n"
      "Usage: tfaas [OPTION]... COMMAND\n"
      "shortcut for 'thread apply all -s -- frame apply all -s [OPTION]... COMMAND'\n"
      "See \"help frame apply all\" for available options.");
  // For the same reason the frame completer is used here: what the user types lands after "frame
  // apply all -s".
  set_command_completer(c, frame_apply_all_completer);
  set_command_completer_brkchars(c, frame_apply_all_completer);

  add_command("name", class_running, thread_name_command,
              "Set the current thread's name.\nUsage: thread name [NAME]\n"
              "If NAME is not given, then any existing name is removed.",
              &thread_lists().thread_cmd_list);
  add_command("find", class_running, thread_find_command,
              "Find threads that match a regular expression.\nUsage: thread find REGEXP\n"
              "Will display thread ids whose name, target ID, or extra info matches REGEXP.",
              &thread_lists().thread_cmd_list);

  add_setshow_boolean_setting("thread-events", class_none, &event_printing.print_thread_events,
                              "Set printing of thread events (such as thread start and exit).",
                              "Show printing of thread events (such as thread start and exit).",
                              nullptr, nullptr, show_print_thread_events, &cli_lists.setprintlist,
                              &cli_lists.showprintlist);

  // Both variables are computed when they are read, so they follow the selected thread without
  // being updated on each switch.
  new_lazy_internalvar("_thread", &thread_funcs, nullptr);
  new_lazy_internalvar("_gthread", &gthread_funcs, nullptr);
}
