// Fork and vfork catchpoints: the target is asked to report the events of
// the current process, a hit records the new process, and "catch fork",
// "catch vfork" and their "tcatch" forms make them.  Also the "if" clause
// every event catchpoint accepts after its arguments.
#include <cctype>
#include <cstdint>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/inferior/inferior.h"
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

// The kinds of "catch fork" and "catch vfork", which differ in what they
// ask the target for.
struct fork_catchpoint_kind : breakpoint_ops {
  bool is_catchpoint() const override { return true; }
  // The event's name in messages and commands, and the target's report of it.
  virtual const char *event_name() const { return "fork"; }
  // breakpoint_hit compares against this and the printing methods use event_name, so a derived
  // kind that overrides both, along with insertion and removal, can inherit the rest.
  virtual target_waitkind event_kind() const { return TARGET_WAITKIND_FORKED; }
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

struct vfork_catchpoint_kind final : fork_catchpoint_kind {
  const char *event_name() const override { return "vfork"; }
  target_waitkind event_kind() const override { return TARGET_WAITKIND_VFORKED; }
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
};

// Read afresh at each call rather than remembered at insertion, so inserting and removing reach
// the same process only if the same one is current both times.
int current_pid() { return inferior_ptid.pid; }

int fork_catchpoint_kind::insert_location(bp_location *) const {
  return top_of_target_stack()->insert_fork_catchpoint(current_pid());
}
int fork_catchpoint_kind::remove_location(bp_location *, remove_bp_reason) const {
  return top_of_target_stack()->remove_fork_catchpoint(current_pid());
}
int vfork_catchpoint_kind::insert_location(bp_location *) const {
  return top_of_target_stack()->insert_vfork_catchpoint(current_pid());
}
int vfork_catchpoint_kind::remove_location(bp_location *, remove_bp_reason) const {
  return top_of_target_stack()->remove_vfork_catchpoint(current_pid());
}

int fork_catchpoint_kind::breakpoint_hit(const bp_location *bl, const address_space *, CORE_ADDR,
                                         const target_waitstatus &ws) const {
  // The virtual call makes this one body serve both kinds: a vfork report does not hit a fork
  // catchpoint, nor a fork report a vfork one.
  if (ws.kind != event_kind()) return 0;
  // Kept in the catchpoint because print_it and print_one see no wait status; each hit overwrites
  // the previous process.
  static_cast<fork_catchpoint *>(bl->owner)->child_ptid = ws.related_pid;
  return 1;
}

print_stop_action fork_catchpoint_kind::print_it(bpstat *bs) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<fork_catchpoint *>(bs->breakpoint_at);
  annotation_catchpoint(c->number);
  print_thread_hit_prefix(uiout);
  uiout->output_text(c->disposition == disp_del ? "Temporary catchpoint " : "Catchpoint ");
  if (uiout->is_mi_like_p()) {
    uiout->string_field("reason", event_name());
    uiout->string_field("disp", disposition_label(c->disposition));
  }
  uiout->signed_field("bkptno", c->number);
  // The suffix "ed process " is joined to the event name, giving " (forked process " or " (vforked
  // process ". With catchpoint 2 and new process 4711 the whole line is "Catchpoint 2 (forked
  // process 4711), ".
  uiout->output_text((std::string(" (") + event_name() + "ed process ").c_str());
  uiout->signed_field("newpid", c->child_ptid.pid);
  uiout->output_text("), ");
  return PRINT_STOP_SOURCE_AND_LOCATION;
}

bool fork_catchpoint_kind::print_one(breakpoint *b, bp_location **) const {
  ui_out *uiout = current_uiout;
  auto *c = static_cast<fork_catchpoint *>(b);
  const char *name = event_name();
  if (user_print_options.addresses) uiout->skipped_field("addr");
  annotation_field(5);
  uiout->output_text(name);
  // null_ptid means not hit yet, and the row then shows the event name alone.
  if (!(c->child_ptid == null_ptid)) {
    uiout->output_text(", process ");
    uiout->signed_field("what", c->child_ptid.pid);
    uiout->output_text(" ");
  }
  if (uiout->is_mi_like_p()) uiout->string_field("catch-type", name);
  return true;
}

void fork_catchpoint_kind::print_mention(breakpoint *b) const {
  printf_paged(zek_stdout, "Catchpoint %d (%s)", b->number, event_name());
}

void fork_catchpoint_kind::print_recreate(breakpoint *b, ui_file *fp) const {
  // A temporary catchpoint comes back temporary.
  fp->print_formatted("%s %s", b->disposition == disp_del ? "tcatch" : "catch", event_name());
  print_recreate_thread_suffix(b, fp);
}

constinit const fork_catchpoint_kind fork_catchpoint_ops{};
constinit const vfork_catchpoint_kind vfork_catchpoint_ops{};

// Serves four commands. The registered kind encodes two choices: the lower pair, 0 and 1, is
// temporary and the upper pair, 2 and 3, permanent, while even numbers mean fork and odd ones
// vfork.
void catch_fork_command(const char *arg, int, cmd_list_element *command) {
  zekarch *arch = current_architecture();
  if (arg == nullptr) arg = "";
  while (std::isspace(static_cast<unsigned char>(*arg))) ++arg;
  // Must come before the junk test, because it moves the cursor past a condition that would
  // otherwise count as junk.
  const char *cond = parse_catch_if_clause(&arg);
  if (*arg != '\0') raise_error("Junk at end of arguments.");
  int kind = catch_command_kind(command);
  const breakpoint_ops *ops;
  switch (kind) {
    case 0:
    case 2:
      ops = &fork_catchpoint_ops;
      break;
    case 1:
    case 3:
      ops = &vfork_catchpoint_ops;
      break;
    default:
      // ops has no value on this path, so going on to the call below depends on raise_error not
      // returning.
      raise_error("unsupported or unknown fork kind; cannot catch it");
  }
  // "tcatch vfork" arrives as kind 1, which chose the vfork operations above and is below 2, so
  // the catchpoint is temporary.
  create_fork_catchpoint(arch, kind < 2, cond, ops);
}

}  // namespace

const char *parse_catch_if_clause(const char **arg) {
  const char *p = *arg;
  // The tests run left to right and stop at the terminator, so a short string is not read past its
  // end. "iffy" and a bare "if" are both refused, as no white space follows the two letters, and
  // the cursor then stays where it was.
  if (p[0] != 'i' || p[1] != 'f' || !std::isspace(static_cast<unsigned char>(p[2]))) return nullptr;
  p += 2;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  // Points into the caller's string, not at a copy, so it lasts only as long as that string. For
  // "if  x > 3" it is "x > 3"; for "if" followed by blanks alone it is an empty string, which is
  // not the same as null.
  const char *cond = p;
  while (*p != '\0') ++p;
  *arg = p;
  return cond;
}

void create_fork_catchpoint(zekarch *arch, bool temp, const char *cond_string,
                            const breakpoint_ops *ops) {
  // The object is a fork_catchpoint whatever ops is, and the methods of both kinds cast to that
  // type, so ops must be one that works on it.
  auto c = std::make_unique<fork_catchpoint>();
  prepare_catchpoint(c.get(), arch, temp, cond_string, ops);
  enrol_breakpoint(0, std::move(c), 1);
}

void register_fork_catch_commands() {
  // These numbers must agree with the switch and the "kind < 2" test in catch_fork_command;
  // changing one side alone would swap events or lifetimes.
  register_catch_subcommand("fork", "Catch calls to fork.", catch_fork_command, nullptr,
                            catch_kind_data(2), catch_kind_data(0));
  register_catch_subcommand("vfork", "Catch calls to vfork.", catch_fork_command, nullptr,
                            catch_kind_data(3), catch_kind_data(1));
}
