// The observers that keep the windows in step while they are on (marks,
// stops, prompts, registers, program exit), the frame printer's hook, and
// what the core's lower floors ask of the windows.
#include "zek/api/breakpoints.h"
#include "zek/api/handles.h"
#include "zek/api/source.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/terminal.h"
#include "zek/api/threads.h"
#include "zek/support/observable.h"
#include "zek/support/support_hooks.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_regs.h"
#include "zek/tui/tui_source.h"
#include "zek/tui/tui_status.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct hook_record {
  zek::observers::token token;
  bool attached = false;
  bool refreshing_registers = false;
  // The frame the windows last followed: before a prompt they follow a
  // newly selected frame, or one shown again ("frame", "update"), only; so
  // a "list" shown meanwhile stays.
  bool followed = false;
  frame_key followed_id;
};

hook_record &hooks() {
  static hook_record h;
  return h;
}

void refresh_after_event(bool registers_too) {
  bool shown_again = take_frame_line_for_windows();
  // A thread running in the background has no frames to show: the stop
  // that ends its run shows them.
  thread_handle running = thread_handle::selected();
  if (!frame_handle::any() || (running && running.state() == thread_run_state::running)) return;
  // Drawing needs the terminal, even while the program holds it; it goes
  // back as it was, also when an error passes.
  scoped_terminal_for_output terminal;
  frame_handle f = frame_handle::selected();
  if (!f) return;
  hook_record &h = hooks();
  uint64_t pc = 0;
  bool pc_known = false;
  try {
    pc_known = f.pc_if_known(&pc);
  } catch (const zek_exception_error &) {
    // A pc the target fails to give is told once, by the command or the
    // stop that met it, not again before every prompt.
    if (!registers_too) return;
    throw;
  }
  // Without its pc a frame has no id to follow by; it is shown each time.
  if (pc_known) {
    frame_key id = f.key();
    if (!registers_too && !shown_again && h.followed && id == h.followed_id) return;
    h.followed = true;
    h.followed_id = id;
  } else {
    h.followed = false;
  }
  if (pc_known) {
    // The listing moves to the frame's file; within it, its line stays
    // where the frame printer put it (the stop's line).
    source_line sal = line_of_pc(pc);
    if (sal.file && listing_position().file != sal.file) set_listing_position(sal);
  }
  bool changed = tui_show_frame(f);
  // The same position, but the windows may show a listing elsewhere.
  if (!changed && shown_again) tui_code_windows_follow(f, f.position());
  if (tui_window_shown(DATA_WIN) && (registers_too || changed)) {
    h.refreshing_registers = true;
    tui_check_register_values(f);
    h.refreshing_registers = false;
  }
}

void refresh_registers() {
  if (!tui_window_shown(DATA_WIN)) return;
  hook_record &h = hooks();
  if (h.refreshing_registers) return;
  h.refreshing_registers = true;
  tui_check_register_values(frame_handle::selected());
  h.refreshing_registers = false;
}

// The lower floors' questions, answered while the windows are on.
class window_answers final : public text_window_interface {
 public:
  bool command_size(int *width, int *height) override {
    return tui_command_window_size(width, height);
  }
  bool read_line(const char *prompt, bool interrupt_ends, char **line) override {
    return tui_read_answer(prompt, interrupt_ends, line);
  }
};

// The disassemble command's code, taken by the window while it is shown.
class disassembly_answers final : public disassembly_window_answers {
 public:
  bool show_code(arch_handle arch, uint64_t address) override {
    if (!tui_window_shown(DISASSEM_WIN)) return false;
    tui_show_assembly_at(arch, address);
    return true;
  }
  uint64_t code_start(arch_handle arch, uint64_t low, uint64_t pc) override {
    if (!tui_window_shown(DISASSEM_WIN)) return low;
    return tui_disassembly_start_for(arch, low, pc);
  }
};

}  // namespace

void _install_tui_hooks() {
  static window_answers answers;
  install_hooks<text_window_interface>(answers);
  static disassembly_answers disassembly;
  install_disassembly_window(disassembly);
}

void tui_attach_hooks() {
  hook_record &h = hooks();
  if (h.attached) return;
  h.attached = true;
  set_frame_source_shown_by_windows(true);
  namespace obs = zek::observers;
  observe_breakpoints(
      breakpoint_change::created,
      [](breakpoint_handle) { tui_update_all_breakpoint_marks(breakpoint_handle()); }, &h.token);
  observe_breakpoints(breakpoint_change::deleted, tui_update_all_breakpoint_marks, &h.token);
  observe_breakpoints(
      breakpoint_change::modified,
      [](breakpoint_handle) { tui_update_all_breakpoint_marks(breakpoint_handle()); }, &h.token);
  observe_inferiors(
      inferior_change::exited,
      [](inferior_handle) {
        tui_select_key_mode(KEY_MODE_COMMAND);
        tui_show_frame(frame_handle());
        tui_show_main_position();
      },
      &h.token);
  obs::events.before_prompt.add_observer([](const char *) { refresh_after_event(false); },
                                         &h.token);
  obs::events.normal_stop.add_observer([](bpstat *, int) { refresh_after_event(true); }, &h.token);
  obs::events.register_changed.add_observer([](frame_info *, int) { refresh_registers(); },
                                            &h.token);
}

void tui_detach_hooks() {
  hook_record &h = hooks();
  if (!h.attached) return;
  h.attached = false;
  h.followed = false;
  set_frame_source_shown_by_windows(false);
  namespace obs = zek::observers;
  obs::events.breakpoint_created.remove_observer(h.token);
  obs::events.breakpoint_deleted.remove_observer(h.token);
  obs::events.breakpoint_modified.remove_observer(h.token);
  obs::events.inferior_exit.remove_observer(h.token);
  obs::events.before_prompt.remove_observer(h.token);
  obs::events.normal_stop.remove_observer(h.token);
  obs::events.register_changed.remove_observer(h.token);
}

void _initialize_tui_hooks() {
  observe_object_files(object_file_change::added, [](object_file) {
    if (tui_active()) tui_show_main_position();
  });
}
