// Exec catchpoints: the target is asked to report the current process
// running a new program, a hit records the program's path, and "catch
// exec" and "tcatch exec" make them.
#include <cctype>
#include <cstdint>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/annotate.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/errors.h"

namespace {

// The kind of "catch exec": the target reports the exec; no code location.
struct exec_catchpoint_kind final : breakpoint_ops {
  bool is_catchpoint() const override { return true; }
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// The location is not used: the request names whatever process inferior_ptid holds at the moment
// of the call, so the process to watch must be current both here and in remove_location. The
// target's result goes back to the caller unchanged.
int exec_catchpoint_kind::insert_location(bp_location *) const {
  return top_of_target_stack()->insert_exec_catchpoint(inferior_ptid.pid);
}
int exec_catchpoint_kind::remove_location(bp_location *, remove_bp_reason) const {
  return top_of_target_stack()->remove_exec_catchpoint(inferior_ptid.pid);
}

int exec_catchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *, CORE_ADDR,
                                         const target_waitstatus &ws) const {
  // Tested before anything is stored, so an event of another kind leaves the path of the last exec
  // in place.
  if (ws.kind != TARGET_WAITKIND_EXECD) return 0;
  // The cast holds because catch_exec_command pairs exec_catchpoint_ops with an exec_catchpoint.
  // The catchpoint keeps its own string, since print_it and print_one read the path after this
  // call; a later hit replaces it.
  static_cast<exec_catchpoint *>(bl->owner)->new_program_path =
      std::make_unique<std::string>(ws.exec_pathname);
  return 1;
}

print_stop_action exec_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<exec_catchpoint *>(bs->breakpoint_at);
  annotation_catchpoint(c->number);
  print_thread_hit_prefix(uiout);
  uiout->output_text(c->disposition == disp_del ? "Temporary catchpoint " : "Catchpoint ");
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", "exec");
    uiout->string_field("disp", disposition_label(c->disposition));
  }
  uiout->signed_field("bkptno", c->number);
  uiout->output_text(" (exec'd ");
  // For catchpoint 3 and the program /bin/ls the line reads "Catchpoint 3 (exec'd /bin/ls), ". The
  // path pointer is null until breakpoint_hit has stored one, hence the empty string.
  uiout->string_field("new-exec", c->new_program_path ? c->new_program_path->c_str() : "");
  uiout->output_text("), ");
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool exec_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<exec_catchpoint *>(b);
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->output_text("exec");
  // Before the first hit the row says just "exec"; afterwards it goes on showing the last program.
  if (c->new_program_path) {
    uiout->output_text(", program \"");
    uiout->string_field("what", c->new_program_path->c_str());
    uiout->output_text("\" ");
  }
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", "exec");
  return true;
}

void exec_catchpoint_kind::print_mention(breakpoint *b) const {
  printf_paged(zek_stdout, "Catchpoint %d (exec)", b->number);
}

void exec_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  // The choice of command word carries the disposition, so a temporary catchpoint is written back
  // as a temporary one.
  fp->print_formatted(b->disposition == disp_del ? "tcatch exec" : "catch exec");
  print_recreate_thread_suffix(b, fp);
}

constinit const exec_catchpoint_kind exec_catchpoint_ops{};

void catch_exec_command(const char *arg, int, cmd_list_element *command) {
  zekarch *arch = current_architecture();
  if (arg == nullptr) arg = "";
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  const char *cond = parse_catch_if_clause(&arg);
  // An "if" clause has moved the cursor to the terminator, so "if x > 3" passes, while "foo" stops
  // here before any catchpoint exists.
  if (*arg != '\0') raise_error("Junk at end of arguments.");
  auto c = std::make_unique<exec_catchpoint>();
  // Kind 1 is the value registered below for "tcatch"; the comparison turns it into the temporary
  // flag.
  prepare_catchpoint(c.get(), arch, catch_command_kind(command) == 1, cond, &exec_catchpoint_ops);
  // Ownership passes to the breakpoint table, so c must not be used afterwards.
  enrol_breakpoint(0, std::move(c), 1);
}

}  // namespace

void register_exec_catch_commands() {
  // One handler serves both commands and can tell them apart only by this data: 0 for "catch", 1
  // for "tcatch".
  register_catch_subcommand("exec", "Catch calls to exec.", catch_exec_command, nullptr,
                            catch_kind_data(0), catch_kind_data(1));
}
