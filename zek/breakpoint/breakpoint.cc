// The breakpoint chain and the location objects: allocation by type,
// numbering, predicates, deletion, and the kind operation tables every
// breakpoint points to.
#include "zek/breakpoint/breakpoint_internal.h"

#include "zek/breakpoint/location_completer.h"
#include "zek/breakpoint/break_catch.h"

#include <cctype>
#include <cinttypes>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "libmoru/strutil.h"
#include "zek/arch/arch_hooks.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/observable.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zeksupport/common_utils.h"
#include "zek/support/session_reset.h"
#include "zek/support/identity_index.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/breakpoint";

namespace {

void set_convenience_number(const char *name, int n) {
  set_internalvar_integer(lookup_internalvar(name), n);
}

}  // namespace

// The one record behind this code: the linked chain of breakpoints with its head and tail, the
// location lists, and the counters that numbers are drawn from. The chain owns its breakpoints
// through plain pointers, so taking one out of it and freeing it are separate steps.
breakpoint_chain bp_chain;

breakpoint *all_breakpoints() { return bp_chain.all_breakpoints_head; }

// The count starts at 1 for whoever creates the location, to be given back with
// decref_bp_location. Only software and hardware breakpoint locations are flagged for a condition
// change; the type and the owner are already set when that happens.
bp_location::bp_location(breakpoint *owner_, bp_loc_type type) : loc_type(type), owner(owner_) {
  if (type == bp_loc_software_breakpoint || type == bp_loc_hardware_breakpoint)
    flag_location_condition_changed(this);
  refc = 1;
}

bp_location::~bp_location() = default;

namespace {

// Never freed, as breakpoints may outlive static destruction.
identity_index<breakpoint> &identities() {
  static auto *index = new identity_index<breakpoint>;
  return *index;
}

}  // namespace

// The index gives the breakpoint a number that stays with it until its destructor hands it back.
// Code that has to remember a breakpoint over time can keep this number instead of a pointer that
// may dangle, and ask breakpoint_with_identity for it later.
breakpoint::breakpoint() : identity(identities().enter(this)) {}

breakpoint::~breakpoint() { identities().leave(identity); }

// Null both for a number no longer in the index and for a breakpoint that is retired but not yet
// freed. Callers thus do not get hold of one that is only waiting for its last holder to let go.
breakpoint *breakpoint_with_identity(unsigned long identity) {
  breakpoint *b = identities().find(identity);
  // A deleted one waits to be freed with its type cleared.
  return b != nullptr && !breakpoint_is_deleted(b) ? b : nullptr;
}

// Clears the frame recorded in the thread together with the breakpoint, so the thread does not
// keep an origin that no breakpoint serves any more. The thread is looked up by number because it
// may have exited first, in which case there is nothing to clear.
longjmp_breakpoint::~longjmp_breakpoint() {
  if (thread_info *tp = thread_by_global_number(thread))
    tp->longjmp_origin_frame_id = null_frame_id;
}

// Accepts null, unlike decref_bp_location, which needs a pointer to a live location.
void incref_bp_location(bp_location *bl) {
  if (bl != nullptr) ++bl->refc;
}

void decref_bp_location(bp_location **blp) {
  // Caught before the subtraction: a reference dropped once too often would otherwise take the
  // count below zero, and the test for zero would miss it.
  zek_assert_as((*blp)->refc > 0, "(*blp)->refc > 0");
  // The caller's pointer is cleared whether or not this was the last reference, so it cannot be
  // used or dropped again by mistake. With a count of 2 the location lives on with 1 and only this
  // pointer forgets it.
  if (--(*blp)->refc == 0) delete *blp;
  *blp = nullptr;
}

bool breakpoint_is_pending(const breakpoint *b) { return b->loc == nullptr; }

breakpoint *breakpoint_by_number(int num) {
  for (breakpoint *b = bp_chain.all_breakpoints_head; b != nullptr; b = b->next)
    if (b->number == num) return b;
  return nullptr;
}

// The link to the next breakpoint is read after the callback returns, so the callback must not
// free the one it is given. Use first_breakpoint_matching where it might.
breakpoint *first_breakpoint_matching_arg(bool (*callback)(breakpoint *, int), int arg) {
  for (breakpoint *b = bp_chain.all_breakpoints_head; b != nullptr; b = b->next)
    if (callback(b, arg)) return b;
  return nullptr;
}

breakpoint *first_breakpoint_matching(const std::function<bool(breakpoint *)> &predicate) {
  for (breakpoint *b = bp_chain.all_breakpoints_head, *next; b != nullptr; b = next) {
    // Saved before the predicate runs, so the predicate may delete the breakpoint it is handed and
    // the walk still goes on. It must not free the one after it, which is the one remembered here.
    next = b->next;
    if (predicate(b)) return b;
  }
  return nullptr;
}

// Keeps the former count as well, so that the numbers above previous and up to last are those of
// the latest creation. Going from 4 to 5 leaves previous at 4, last at 5 and $bpnum at 5.
void set_user_breakpoint_count(int n) {
  bp_chain.previous_breakpoint_number = bp_chain.last_breakpoint_number;
  bp_chain.last_breakpoint_number = n;
  set_convenience_number("bpnum", n);
}

// Brackets a command that makes many breakpoints. If the count is 4 at the start and 5, 6 and 7
// are created, previous has moved on to 6; the closing call puts it back to 4, so the range covers
// the three of them and not just the last. The two calls must come as a pair.
void begin_rbreak_numbering() { bp_chain.rbreak_first_number = bp_chain.last_breakpoint_number; }
void end_rbreak_numbering() { bp_chain.previous_breakpoint_number = bp_chain.rbreak_first_number; }

// Changes the counts directly and sends no breakpoint_modified notice, unlike the setters below.
void reset_breakpoint_hit_counts() {
  for (breakpoint *b = bp_chain.all_breakpoints_head; b != nullptr; b = b->next) b->hit_count = 0;
}

// An unchanged value returns early, so observers hear of real changes only. The new value is
// stored before the notice goes out, so an observer that reads the breakpoint sees the new state.
// The thread and task setters below work the same way.
void set_breakpoint_silent(breakpoint *b, bool silent) {
  if (b->silent == silent) return;
  b->silent = silent;
  zek::observers::events.breakpoint_modified.notify(b);
}

void set_breakpoint_thread(breakpoint *b, int thread) {
  if (b->thread == thread) return;
  b->thread = thread;
  zek::observers::events.breakpoint_modified.notify(b);
}

void set_breakpoint_task(breakpoint *b, int task) {
  if (b->task == task) return;
  b->task = task;
  zek::observers::events.breakpoint_modified.notify(b);
}

const char *bptype_description(bptype type) { return bptype_row_of(type).description; }

const char *disposition_label(bpdisp disp) {
  // The order must follow the bpdisp values, since the value is the index. The mask keeps the
  // index within the four entries whatever is passed in.
  static const char *const labels[] = {"del", "dstp", "dis", "keep"};
  return labels[static_cast<int>(disp) & 3];
}

void number_breakpoint(breakpoint *b, int internal) {
  if (internal) {
    // Internal breakpoints draw from a counter of their own that runs downwards, so they use up no
    // user numbers and leave $bpnum alone.
    b->number = bp_chain.next_internal_number--;
    if (breakpoint_is_tracepoint_kind(b)) {
      bp_chain.last_tracepoint_number = bp_chain.last_breakpoint_number;
      set_convenience_number("tpnum", bp_chain.last_tracepoint_number);
    }
    return;
  }
  // The count moves first and the breakpoint then takes the new value: with 4 given out so far,
  // the count, $bpnum and the number of this breakpoint all become 5. A tracepoint shares the same
  // sequence and also sets $tpnum.
  set_user_breakpoint_count(bp_chain.last_breakpoint_number + 1);
  b->number = bp_chain.last_breakpoint_number;
  if (breakpoint_is_tracepoint_kind(b)) {
    bp_chain.last_tracepoint_number = b->number;
    set_convenience_number("tpnum", b->number);
  }
}

namespace {
// Objects an extension language still binds to B let go of it.
void release_ext_objects(breakpoint *b) {
  if (b->python_object != nullptr || b->scheme_object != nullptr)
    breakpoint_release_hooks().release(b);
}
}  // namespace

// Does nothing, so an implementation that has no objects to release need not override it.
void breakpoint_release_interface::release(breakpoint *) {}

breakpoint_release_interface &breakpoint_release_hooks() {
  return *installed_interface<breakpoint_release_interface>();
}

// Empties the whole state at once, without the steps of retire_breakpoint: observers hear nothing,
// threads are not visited and the target is not updated. It therefore belongs at start-up and
// session reset, not in the course of debugging, where delete_breakpoint is the way.
void clear_breakpoint_state() {
  while (bp_chain.all_breakpoints_head != nullptr) {
    breakpoint *b = bp_chain.all_breakpoints_head;
    // The head moves on before the breakpoint is freed, because the link is inside the object. The
    // chain is also consistent at this point if releasing the extension objects looks at it.
    bp_chain.all_breakpoints_head = b->next;
    release_ext_objects(b);
    b->type = bp_none;
    delete b;
  }
  for (bp_location *&bl : bp_chain.global_locations) {
    // The breakpoints are gone by now, so the owner pointer would dangle. Someone else may hold
    // another reference and keep the location alive past this loop, hence it is cleared first.
    bl->owner = nullptr;
    decref_bp_location(&bl);
  }
  for (bp_location *&bl : bp_chain.moribund_locations) decref_bp_location(&bl);
  // A fresh record puts the counters back to their starting values along with the lists. The
  // pointers in the old lists have been set to null by decref_bp_location, so nothing is still
  // owned when they go.
  bp_chain = breakpoint_chain();
}

// Takes ownership over into the chain, which keeps its breakpoints in the order they were added.
// The tail pointer saves a walk to the end, and a null tail means that the chain was empty, so the
// head is set as well.
void append_breakpoint_to_chain(std::unique_ptr<breakpoint> b) {
  b->next = nullptr;
  breakpoint *raw = b.release();
  if (bp_chain.all_breakpoints_tail != nullptr)
    bp_chain.all_breakpoints_tail->next = raw;
  else
    bp_chain.all_breakpoints_head = raw;
  bp_chain.all_breakpoints_tail = raw;
}

namespace {

// Takes bpt out of the chain, the threads and the target and marks it
// deleted; false when it was deleted already.
bool retire_breakpoint(breakpoint *bpt) {
  zek_assert_as(bpt != nullptr, "bpt != NULL");
  // The deleting flag covers the time until the type is cleared at the end. The observers and the
  // location update in between could ask for the same breakpoint to be deleted again, and such a
  // call must do nothing rather than unlink it twice.
  if (breakpoint_is_deleted(bpt) || bpt->deleting) return false;
  bpt->deleting = true;

  // Related breakpoints form a ring through this pointer, and one without relatives points to
  // itself. When one side is the scope breakpoint of a watchpoint, the watchpoint gets
  // disp_del_at_stop, since it has lost the partner that watches its scope.
  if (bpt->related_breakpoint != bpt) {
    breakpoint *related = bpt->related_breakpoint;
    if (is_watchpoint_scope(bpt))
      related->disposition = disp_del_at_stop;
    else if (is_watchpoint_scope(related))
      bpt->disposition = disp_del_at_stop;
    while (related->related_breakpoint != bpt) related = related->related_breakpoint;
    // The loop has found the member that points to bpt, and the ring is closed around it. For a
    // ring of A and B, deleting A makes B point to itself, and the next line makes A point to
    // itself as well, so both count as unrelated.
    related->related_breakpoint = bpt->related_breakpoint;
    bpt->related_breakpoint = bpt;
  }

  // A breakpoint that still has number 0 was not given one, so its deletion is not announced. The
  // others are announced while type, number and chain position are still in place, so observers
  // can read them.
  if (bpt->number != 0) zek::observers::events.breakpoint_deleted.notify(bpt);
  release_ext_objects(bpt);

  // Stays null when bpt is the head; otherwise the search leaves it on the breakpoint before bpt.
  // If bpt is not in the chain at all, it runs off the end as null and no link changes.
  breakpoint *prev = nullptr;
  if (bp_chain.all_breakpoints_head == bpt) {
    bp_chain.all_breakpoints_head = bpt->next;
  } else {
    for (prev = bp_chain.all_breakpoints_head; prev != nullptr && prev->next != bpt;
         prev = prev->next) {
    }
    if (prev != nullptr) prev->next = bpt->next;
  }
  // Uses the predecessor found above. When bpt was the sole member, prev is null and the tail
  // becomes null together with the head, which is how append_breakpoint_to_chain recognises an
  // empty chain.
  if (bp_chain.all_breakpoints_tail == bpt) bp_chain.all_breakpoints_tail = prev;

  // Threads are visited while the breakpoint object is still whole, so that
  // forget_deleted_breakpoint can compare against it and drop what a thread holds of it.
  first_thread_matching(
      [](thread_info *tp, void *data) {
        return forget_deleted_breakpoint(tp, static_cast<breakpoint *>(data));
      },
      bpt);

  // bpt is out of the chain, so the update takes its locations out of the
  // target and the list.
  update_global_location_list(ugll_no_insertion);

  // Comes last because this type is what marks a breakpoint as deleted, and the steps above still
  // need the real one.
  bpt->type = bp_none;
  return true;
}

}  // namespace

// Unlinking happens at once, but the memory is given back only when no hold is active. A second
// call for the same breakpoint gets false from retire_breakpoint and so does not free it twice.
// Callers should treat the pointer as gone in either case.
void delete_breakpoint(breakpoint *bpt) {
  // A walk or a stop chain under construction may still reach it.
  if (retire_breakpoint(bpt)) release_when_unheld([bpt] { delete bpt; });
}

// For destructors and unwinding, where a second exception would end the program. Errors of the
// debugger's own exception type, such as a failing target while locations are updated, become a
// warning; any other exception still ends the program because of noexcept.
void delete_breakpoint_in_cleanup(breakpoint *bpt) noexcept {
  try {
    delete_breakpoint(bpt);
  } catch (const zek_exception &ex) {
    // Out of the chain already; only the target may still hold it.
    report_warning("%s", ex.what());
  }
}

// Frees at once without asking for holds. It is right only where no walk and no stop chain can
// have the breakpoint, for one of those would be left with a dangling pointer.
void delete_unreached_breakpoint(breakpoint *bpt) {
  if (retire_breakpoint(bpt)) delete bpt;
}

// ---- Start-up: the commands and settings of breakpoints ----

namespace {

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct breakpoint_command_lists {
  cmd_list enablebreaklist;
  cmd_list breakpoint_set_cmdlist;
  cmd_list breakpoint_show_cmdlist;
};
// Built on first use, so it is ready however early it is asked for. The command table keeps
// pointers into it, so it has to last as long as the program.
static breakpoint_command_lists &breakpoint_lists() {
  static breakpoint_command_lists record;
  return record;
}

// The setting table wants a plain function and passes it no text of its own, so the format is a
// template argument and each one yields a separate function. The format must contain exactly one
// %s, for the value.
template <const char *format>
void show_with(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, format, value);
}

// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can.
constexpr char pending_format[] = "Debugger's behavior regarding pending breakpoints is %s.\n";
constexpr char auto_hw_format[] = "Automatic usage of hardware breakpoints is %s.\n";
constexpr char always_inserted_format[] = "Always inserted breakpoint mode is %s.\n";

// The null at the end marks where the choices stop; a new mode has to go before it.
const char *const condition_evaluation_enums[] = {
    condition_evaluation_auto, condition_evaluation_host, condition_evaluation_target, nullptr};

void show_condition_evaluation_choice(ui_file *file, int, cmd_list_element *, const char *value) {
  // Compares pointers, not text, which holds as long as the setting is given one of the pointers
  // from the table above. For "auto" the mode it comes to at present is shown as well, since the
  // word alone does not tell the user where conditions run.
  if (location_config.condition_evaluation_choice == condition_evaluation_auto)
    printf_paged(file, "Breakpoint condition evaluation mode is %s (currently %s).\n", value,
                 effective_condition_evaluation_mode(location_config.condition_evaluation_choice));
  else
    printf_paged(file, "Breakpoint condition evaluation mode is %s.\n", value);
}

void set_condition_evaluation(const char *, int, cmd_list_element *) {
  apply_condition_evaluation_choice();
}

void catch_prefix_handler(const char *, int) { raise_error("Catch requires an event name."); }
void tcatch_prefix_handler(const char *, int) { raise_error("Catch requires an event name."); }

// Unlike the bare "catch", which raises an error, this explains itself and lists the subcommands,
// so a script that runs it goes on.
void save_prefix_handler(const char *, int) {
  puts_paged("\"save\" must be followed by the name of a save subcommand.\n", zek_stdout);
  print_help_list(&cli_lists.save_cmdlist, "save ", class_none, zek_stdout);
}

// Reached when the word after "enable" is not a subcommand: for "enable 3" the argument is "3".
// The wrappers for disable and delete pass their argument on in the same way.
void enable_prefix_command(const char *args, int from_tty) {
  enable_breakpoints_command(args, from_tty);
}
void disable_prefix_command(const char *args, int from_tty) {
  disable_breakpoints_command(args, from_tty);
}
void delete_prefix_command(const char *args, int from_tty) {
  delete_breakpoints_command(args, from_tty);
}
// The prefix has no action of its own; it exists so that the settings below it can be reached.
void breakpoint_prefix_command(const char *, int) {}

// The command is registered so that its name is known where it is written, for example in a
// breakpoint's command list, but the debugger itself has no agent to run it.
void agent_printf_on_host(const char *, int) {
  raise_error("May only run agent-printf on the target");
}

void stop_prefix_command(const char *, int) {
  stdout_puts_unpaged(
      "Specify the type of breakpoint to set.\nUsage: stop in <function | address>\n"
      "       stop at <line>\n");
}

// A line: FILE:LINE or a number; a "::" is a scope, not a file.
void stop_at_command(const char *arg, int from_tty) {
  bool ok = false;
  // Looks at the first colon only. "a.c:12" passes because the character after the colon is not
  // another colon, "A::f" fails for that reason, and without a colon the argument must start with
  // a digit, so "12" passes and "main" does not. An address is left to "stop in".
  if (arg != nullptr && *arg != '*') {
    const char *colon = std::strchr(arg, ':');
    ok = colon != nullptr ? colon[1] != ':' : std::isdigit(static_cast<unsigned char>(*arg));
  }
  if (!ok) {
    stdout_puts_unpaged("Usage: stop at LINE\n");
    return;
  }
  break_command_body(arg, 0, from_tty);
}

// A function or an address: a scoped name or "*ADDRESS", never a line.
void stop_in_command(const char *arg, int from_tty) {
  bool ok = false;
  if (arg != nullptr) {
    // The counterpart of the test for "stop at": "*0x10", "A::f" and "main" pass, while "a.c:12"
    // and "12" are refused. The star is tested first, so an address expression with a colon in it
    // is still taken.
    const char *colon = std::strchr(arg, ':');
    if (*arg == '*')
      ok = true;
    else if (colon != nullptr)
      ok = colon[1] == ':';
    else
      ok = !std::isdigit(static_cast<unsigned char>(*arg));
  }
  if (!ok) {
    stdout_puts_unpaged("Usage: stop in <function | address>\n");
    return;
  }
  break_command_body(arg, 0, from_tty);
}

const char *const dprintf_style_enums[] = {dprintf_style_zek, dprintf_style_call,
                                           dprintf_style_agent, nullptr};

// Existing dprintfs have their commands derived from the style, function and channel settings, so
// a change to one of these has to rebuild them or they would go on printing in the old way.
void set_dprintf_setting(const char *, int, cmd_list_element *) { rebuild_all_dprintf_commands(); }

constexpr char break_syntax[] =
    "[PROBE_MODIFIER] [LOCATION] [thread THREADNUM] [if CONDITION]\n"
    "PROBE_MODIFIER shall be present if the command is to be placed in a\n"
    "probe point.  Accepted values are `-probe' (for a generic, automatically\n"
    "guessed probe type), `-probe-stap' (for a SystemTap probe) or\n"
    "`-probe-dtrace' (for a DTrace probe).\n"
    "LOCATION may be a linespec, address, or explicit location as described\n"
    "below.\n\n"
    "With no LOCATION, uses current execution address of the selected\n"
    "stack frame.  This is useful for breaking on return to a stack frame.\n\n"
    "THREADNUM is the number from \"info threads\".\n"
    "CONDITION is a boolean expression.\n\n"
    "Multiple breakpoints at one place are permitted, and useful if their\n"
    "conditions are different.\n\n"
    "Do \"help breakpoints\" for info on other commands dealing with breakpoints.";

// Puts the shared syntax text after the command's name, so the lead ends in "Usage:" and must not
// name the command itself.
std::string break_doc(const char *lead, const char *name) {
  return std::string(lead) + "\n" + name + " " + break_syntax;
}

// The breakpoint at the return of an inferior call: its thread, deleted
// when hit, in the call's dummy frame.
void delete_call_breakpoints(frame_id id, thread_info *thread) {
  // Three things must agree: the thread, deletion when hit, and the frame. The relatives go first;
  // each deletion takes one out of the ring, so the loop ends when the breakpoint points to
  // itself, and then it is deleted too. If none matches, nothing happens.
  if (breakpoint *b = first_breakpoint_matching([id, thread](breakpoint *candidate) {
        return candidate->thread == thread->global_num && candidate->disposition == disp_del &&
               frame_id_eq(candidate->frame_id, id);
      })) {
    while (b->related_breakpoint != b) delete_breakpoint(b->related_breakpoint);
    delete_breakpoint(b);
  }
}

bool stopped_by_user_bp_inline_frame(const block *frame_block, bpstat *stop_chain) {
  for (bpstat *s = stop_chain; s != nullptr; s = s->next) {
    breakpoint *bpt = s->breakpoint_at;
    // A breakpoint deleted since the stop leaves a null here and cannot count. Internal
    // breakpoints are passed over too, because the question is whether the user asked to stop at
    // this place.
    if (bpt == nullptr || !breakpoint_is_user_visible(bpt)) continue;
    bp_location *loc = s->bp_location_at;
    // Watchpoints and catchpoints of other location types may stop at the same address, but they
    // do not name a place in the code, so they do not decide which inlined frame is meant.
    if (loc == nullptr || (loc->loc_type != bp_loc_software_breakpoint &&
                           loc->loc_type != bp_loc_hardware_breakpoint))
      continue;
    // A location with a symbol counts only if that symbol's block is the frame's block. One
    // without a symbol, as an address may give, cannot be told apart by function and so is taken
    // as a match.
    if (loc->symbol == nullptr || loc->symbol->value.blk == frame_block) return true;
  }
  return false;
}

// Popped dummy frames and stops at inlined functions ask about breakpoints.
class frame_breakpoints final : public frame_breakpoint_interface {
 public:
  // The leading colons matter: without them the name would find this member function again and not
  // the free function above.
  void delete_call_breakpoints(frame_id id, thread_info *thread) override {
    ::delete_call_breakpoints(id, thread);
  }
  bool stopped_by_user_breakpoint(const block *frame_block, bpstat *stop_chain) override {
    return stopped_by_user_bp_inline_frame(frame_block, stop_chain);
  }
};

}  // namespace

void _install_breakpoint() {
  // A fresh session has no breakpoints and numbers them from 1.
  register_session_reset(clear_breakpoint_state);
  // Static because the hooks are handed this object by reference and use it long after this
  // function has returned.
  static frame_breakpoints answers;
  install_hooks<frame_breakpoint_interface>(answers);
}

void _initialize_breakpoint() {
  clear_breakpoint_state();
  // Static tokens and a removal before each registration let this function run more than once: the
  // observer from an earlier run is taken off first, so that one event does not call it twice.
  static zek::observers::token proceed_token;
  zek::observers::events.about_to_proceed.remove_observer(proceed_token);
  zek::observers::events.about_to_proceed.add_observer(note_breakpoint_commands_resumed,
                                                       &proceed_token);
  // The two observers of this event need a token each, because a token stands for one registration
  // and removes just that one.
  static zek::observers::token objfile_tokens[2];
  zek::observers::events.free_objfile.remove_observer(objfile_tokens[0]);
  zek::observers::events.free_objfile.remove_observer(objfile_tokens[1]);
  zek::observers::events.free_objfile.add_observer(locations_forget_objfile, &objfile_tokens[0]);
  zek::observers::events.free_objfile.add_observer(shlib_disable_on_objfile_free,
                                                   &objfile_tokens[1]);
  static zek::observers::token unload_token, thread_exit_token;
  zek::observers::events.solib_unloaded.remove_observer(unload_token);
  zek::observers::events.solib_unloaded.add_observer(shlib_disable_on_library_unload,
                                                     &unload_token);
  zek::observers::events.thread_exit.remove_observer(thread_exit_token);
  zek::observers::events.thread_exit.add_observer(hide_breakpoints_of_exited_thread,
                                                  &thread_exit_token);

  // Static, so the text behind c_str() stays valid for the rest of the program and not just until
  // this function returns. The other composed help texts are kept the same way.
  static const std::string tbreak_doc = break_doc(
      "Set a temporary breakpoint.\nLike \"break\" except the breakpoint is only temporary,\n"
      "so it will be deleted when hit.  Equivalent to \"break\" followed\n"
      "by using \"enable delete\" on the breakpoint number.\n\nUsage:",
      "tbreak");
  static const std::string hbreak_doc = break_doc(
      "Set a hardware assisted breakpoint.\nLike \"break\" except the breakpoint requires "
      "hardware support,\nsome target hardware may not have this support.\n\nUsage:",
      "hbreak");
  static const std::string thbreak_doc = break_doc(
      "Set a temporary hardware assisted breakpoint.\nLike \"hbreak\" except the breakpoint is "
      "only temporary,\nso it will be deleted when hit.\n\nUsage:",
      "thbreak");
  static const std::string break_command_doc =
      break_doc("Set breakpoint at the given location.\nUsage:", "break");

  add_top_command("ignore", class_breakpoints, set_ignore_command,
                  "Set ignore-count of breakpoint number N to COUNT.\n"
                  "Usage is `ignore N COUNT'.");
  add_top_command("commands", class_breakpoints, commands_typed_command,
                  "Set commands to be executed when the given breakpoints are hit.\n"
                  "Give a space-separated breakpoint list as argument after \"commands\".\n"
                  "A list element can be a breakpoint number (e.g. `5') or a range of numbers\n"
                  "(e.g. `5-7'), or an empty string.\n"
                  "With no argument, the targeted breakpoint is the last one set.\n"
                  "The commands themselves follow starting on the next line.\n"
                  "Type a line containing \"end\" to indicate the end of them.\n"
                  "Give \"silent\" as the first line to make the breakpoint silent;\n"
                  "then no output is printed when it is hit, except what the commands print.");
  add_top_command("condition", class_breakpoints, set_condition_command,
                  "Make breakpoint number N break only if COND is true.\n"
                  "Usage is `condition N COND', where N is an integer and COND is an\n"
                  "expression to be evaluated whenever breakpoint N is reached.");
  // The creation commands complete their argument as a location.
  for (cmd_list_element *creator :
       {add_top_command("tbreak", class_breakpoints, tbreak_command, tbreak_doc.c_str()),
        add_top_command("hbreak", class_breakpoints, hbreak_command, hbreak_doc.c_str()),
        add_top_command("thbreak", class_breakpoints, thbreak_command, thbreak_doc.c_str())})
    set_command_completer(creator, location_spec_completer);

  // The variable c is reused for one command after another, so the aliases of a command have to be
  // added before the next assignment, or they would end up on the wrong command.
  cmd_list_element *c = add_prefix_command(
      "enable", class_breakpoints, enable_prefix_command,
      "Enable all or some breakpoints.\nUsage: enable [BREAKPOINTNUM]...\n"
      "Give breakpoint numbers (separated by spaces) as arguments.\n"
      "With no subcommand, breakpoints are enabled until you command otherwise.\n"
      "This is used to cancel the effect of the \"disable\" command.\n"
      "With a subcommand you can enable temporarily.",
      &cli_lists.enablelist, "enable ", 1, &cli_lists.cmdlist);
  add_alias_cmd("en", c, class_breakpoints, 1, &cli_lists.cmdlist);
  // Itself a prefix with its own list, so "enable breakpoints 3" reaches the same handler as
  // "enable 3", while "enable breakpoints once 3" goes on to a subcommand.
  add_prefix_command("breakpoints", class_breakpoints, enable_prefix_command,
                     "Enable all or some breakpoints.\nUsage: enable breakpoints "
                     "[BREAKPOINTNUM]...\nGive breakpoint numbers (separated by spaces) as "
                     "arguments.\nThis is used to cancel the effect of the \"disable\" command.",
                     &breakpoint_lists().enablebreaklist, "enable breakpoints ", 1,
                     &cli_lists.enablelist);
  add_command("once", class_none, enable_for_one_hit_command,
              "Enable some breakpoints for one hit.\nUsage: enable breakpoints once "
              "BREAKPOINTNUM...\nIf a breakpoint is hit while enabled in this fashion, it "
              "becomes disabled.",
              &breakpoint_lists().enablebreaklist);
  add_command("delete", class_none, enable_then_delete_command,
              "Enable some breakpoints and delete when hit.\nUsage: enable breakpoints delete "
              "BREAKPOINTNUM...\nIf a breakpoint is hit while enabled in this fashion, it is "
              "deleted.",
              &breakpoint_lists().enablebreaklist);
  add_command("count", class_none, enable_for_count_command,
              "Enable some breakpoints for COUNT hits.\nUsage: enable breakpoints count COUNT "
              "BREAKPOINTNUM...\nIf a breakpoint is hit while enabled in this fashion,\n"
              "the count is decremented; when it reaches zero, the breakpoint is disabled.",
              &breakpoint_lists().enablebreaklist);
  // Registered a second time, now directly under "enable", so that "enable delete 3" and "enable
  // breakpoints delete 3" do the same. The two lists are separate, so a new subcommand has to be
  // added to both to work in both forms; "once" and "count" follow the same pattern.
  add_command("delete", class_none, enable_then_delete_command,
              "Enable some breakpoints and delete when hit.\nUsage: enable delete "
              "BREAKPOINTNUM...\nIf a breakpoint is hit while enabled in this fashion, it is "
              "deleted.",
              &cli_lists.enablelist);
  add_command("once", class_none, enable_for_one_hit_command,
              "Enable some breakpoints for one hit.\nUsage: enable once BREAKPOINTNUM...\n"
              "If a breakpoint is hit while enabled in this fashion, it becomes disabled.",
              &cli_lists.enablelist);
  add_command("count", class_none, enable_for_count_command,
              "Enable some breakpoints for COUNT hits.\nUsage: enable count COUNT "
              "BREAKPOINTNUM...\nIf a breakpoint is hit while enabled in this fashion,\n"
              "the count is decremented; when it reaches zero, the breakpoint is disabled.",
              &cli_lists.enablelist);

  c = add_prefix_command(
      "disable", class_breakpoints, disable_prefix_command,
      "Disable all or some breakpoints.\nUsage: disable [BREAKPOINTNUM]...\n"
      "Arguments are breakpoint numbers with spaces in between.\n"
      "To disable all breakpoints, give no argument.\n"
      "A disabled breakpoint is not forgotten, but has no effect until re-enabled.",
      &cli_lists.disablelist, "disable ", 1, &cli_lists.cmdlist);
  add_alias_cmd("dis", c, class_breakpoints, 1, &cli_lists.cmdlist);
  add_alias_cmd("disa", c, class_breakpoints, 1, &cli_lists.cmdlist);
  // Not a prefix like its "enable" counterpart: nothing can follow it but breakpoint numbers, and
  // it runs the same handler as the bare "disable".
  add_command("breakpoints", class_aliases, disable_prefix_command,
              "Disable all or some breakpoints.\nUsage: disable breakpoints "
              "[BREAKPOINTNUM]...\nArguments are breakpoint numbers with spaces in between.\n"
              "To disable all breakpoints, give no argument.\n"
              "A disabled breakpoint is not forgotten, but has no effect until re-enabled.",
              &cli_lists.disablelist);

  c = add_prefix_command("delete", class_breakpoints, delete_prefix_command,
                         "Delete all or some breakpoints.\nUsage: delete [BREAKPOINTNUM]...\n"
                         "Arguments are breakpoint numbers with spaces in between.\n"
                         "To delete all breakpoints, give no argument.\n\n"
                         "Also a prefix command for deletion of other objects.",
                         &cli_lists.deletelist, "delete ", 1, &cli_lists.cmdlist);
  // "delete", "disable" and "dprintf" all begin with "d", so the letter alone would not tell which
  // is meant. The alias settles it in favour of "delete".
  add_alias_cmd("d", c, class_breakpoints, 1, &cli_lists.cmdlist);
  add_alias_cmd("del", c, class_breakpoints, 1, &cli_lists.cmdlist);
  add_command("breakpoints", class_aliases, delete_prefix_command,
              "Delete all or some breakpoints or auto-display expressions.\n"
              "Usage: delete breakpoints [BREAKPOINTNUM]...\n"
              "Arguments are breakpoint numbers with spaces in between.\n"
              "To delete all breakpoints, give no argument.\n"
              "This command may be abbreviated \"delete\".",
              &cli_lists.deletelist);

  c = add_top_command("clear", class_breakpoints, clear_location_command,
                      "Clear breakpoint at the given location.\n"
                      "Argument may be a linespec, explicit, or address location.\n\n"
                      "With no argument, clears all breakpoints in the line that the selected "
                      "frame\nis executing in.\n\nSee also the \"delete\" command which clears "
                      "breakpoints by number.");
  add_alias_cmd("cl", c, class_breakpoints, 1, &cli_lists.cmdlist);

  c = add_top_command("break", class_breakpoints, break_command, break_command_doc.c_str());
  set_command_completer(c, location_spec_completer);
  // Each shortening of "break" is also the start of "break-range", so these aliases are spelled
  // out one by one down to "brea" to make them mean "break".
  add_alias_cmd("b", c, class_running, 1, &cli_lists.cmdlist);
  add_alias_cmd("br", c, class_running, 1, &cli_lists.cmdlist);
  add_alias_cmd("bre", c, class_running, 1, &cli_lists.cmdlist);
  add_alias_cmd("brea", c, class_running, 1, &cli_lists.cmdlist);

  add_info_command("breakpoints", list_breakpoints_command,
                   "Status of the given breakpoints (all user-settable breakpoints if no "
                   "argument).\nThe \"Type\" column indicates one of:\n"
                   "\tbreakpoint     - normal breakpoint\n"
                   "\twatchpoint     - watchpoint\n"
                   "The \"Disp\" column contains one of \"keep\", \"del\", or \"dis\" to "
                   "indicate\nthe disposition of the breakpoint after it gets hit.  \"dis\" "
                   "means that the\nbreakpoint will be disabled.  The \"Address\" and \"What\" "
                   "columns indicate the\naddress and file/line number respectively.\n\n"
                   "Convenience variable \"$_\" and default examine address for \"x\"\n"
                   "are set to the address of the last breakpoint listed unless the command\n"
                   "is prefixed with \"server \".\n\n"
                   "Convenience variable \"$bpnum\" contains the number of the last\n"
                   "breakpoint set.");
  add_info_alias("b", "breakpoints", 1);
  // Lives in the maintenance list and has its own handler, because it also shows the debugger's
  // internal breakpoints, which "info breakpoints" leaves out.
  add_command("breakpoints", class_internals, list_all_breakpoints_command,
              "Status of all breakpoints, or breakpoint number NUMBER.\n"
              "The \"Type\" column indicates one of:\n"
              "\tbreakpoint     - normal breakpoint\n"
              "\twatchpoint     - watchpoint\n"
              "\tlongjmp        - internal breakpoint used to step through longjmp()\n"
              "\tlongjmp resume - internal breakpoint at the target of longjmp()\n"
              "\tuntil          - internal breakpoint used by the \"until\" command\n"
              "\tfinish         - internal breakpoint used by the \"finish\" command\n"
              "Convenience variable \"$bpnum\" contains the number of the last\n"
              "breakpoint set.",
              &cli_lists.maintenanceinfolist);

  // The event names come from register_catch_subcommand, which fills both lists. Fork, exec and
  // load are added just below; the files for system calls and exceptions add theirs from their own
  // start-up functions.
  add_prefix_command("catch", class_breakpoints, catch_prefix_handler,
                     "Set catchpoints to catch events.", &catch_lists().catch_cmdlist, "catch ", 0,
                     &cli_lists.cmdlist);
  add_prefix_command("tcatch", class_breakpoints, tcatch_prefix_handler,
                     "Set temporary catchpoints to catch events.", &catch_lists().tcatch_cmdlist,
                     "tcatch ", 0, &cli_lists.cmdlist);
  register_fork_catch_commands();
  register_exec_catch_commands();
  register_load_catch_commands();

  static const std::string trace_doc = break_doc(
      "Set a tracepoint at the given location.\n\n"
      "Do \"help tracepoints\" for info on other tracepoint commands.\n\nUsage:",
      "trace");
  static const std::string ftrace_doc = break_doc(
      "Set a fast tracepoint at the given location.\n\n"
      "Do \"help tracepoints\" for info on other tracepoint commands.\n\nUsage:",
      "ftrace");
  c = add_top_command("trace", class_breakpoints, trace_command, trace_doc.c_str());
  set_command_completer(c, location_spec_completer);
  add_alias_cmd("tp", c, class_aliases, 0, &cli_lists.cmdlist);
  add_alias_cmd("tr", c, class_aliases, 1, &cli_lists.cmdlist);
  add_alias_cmd("tra", c, class_aliases, 1, &cli_lists.cmdlist);
  add_alias_cmd("trac", c, class_aliases, 1, &cli_lists.cmdlist);
  c = add_top_command("ftrace", class_breakpoints, ftrace_command, ftrace_doc.c_str());
  set_command_completer(c, location_spec_completer);
  c = add_top_command(
      "strace", class_breakpoints, strace_command,
      "Set a static tracepoint at location or marker.\n\n"
      "strace [LOCATION] [if CONDITION]\n"
      "LOCATION may be a linespec, explicit, or address location (described below) \n"
      "or -m MARKER_ID.\n\n"
      "If a marker id is given, probe the marker with that name.  With\n"
      "no LOCATION, uses current execution address of the selected stack frame.\n"
      "Static tracepoints accept an extra collect action -- ``collect $_sdata''.\n"
      "This collects arbitrary user data passed in the probe point call to the\n"
      "tracing library.  You can inspect it when analyzing the trace buffer,\n"
      "by printing the $_sdata variable like any other convenience variable.\n\n"
      "CONDITION is a boolean expression.\n\n"
      "Multiple tracepoints at one place are permitted, and useful if their\n"
      "conditions are different.\n\n"
      "Do \"help breakpoints\" for info on other commands dealing with breakpoints.\n"
      "Do \"help tracepoints\" for info on other tracepoint commands.");
  set_command_completer(c, location_spec_completer);

  add_info_command("tracepoints", list_tracepoints_command,
                   "Status of the given tracepoints (all tracepoints if no argument).\n"
                   "Convenience variable \"$tpnum\" contains the number of the\n"
                   "last tracepoint set.");
  add_info_alias("tp", "tracepoints", 1);
  c = add_command("tracepoints", class_tracepoints, delete_tracepoints_command,
                  "Delete the given tracepoints.\n"
                  "Arguments are tracepoint numbers, separated by spaces.\n"
                  "No argument means delete all tracepoints.",
                  &cli_lists.deletelist);
  add_alias_cmd("tr", c, class_tracepoints, 1, &cli_lists.deletelist);
  // Runs the very handler of the plain "disable", so it is not limited to tracepoints: whatever
  // numbers are given are disabled. That is why it can be marked as replaced by "disable" right
  // after; "enable tracepoints" below is treated alike.
  c = add_command("tracepoints", class_tracepoints, disable_breakpoints_command,
                  "Disable the given tracepoints.\n"
                  "Arguments are tracepoint numbers, separated by spaces.\n"
                  "No argument means disable all tracepoints.",
                  &cli_lists.disablelist);
  deprecate_command(c, "disable");
  c = add_command("tracepoints", class_tracepoints, enable_breakpoints_command,
                  "Enable the given tracepoints.\n"
                  "Arguments are tracepoint numbers, separated by spaces.\n"
                  "No argument means enable all tracepoints.",
                  &cli_lists.enablelist);
  deprecate_command(c, "enable");
  add_top_command("passcount", class_tracepoints, passcount_command,
                  "Set the passcount for a tracepoint.\n"
                  "The trace will end when the tracepoint has been passed 'count' times.\n"
                  "Usage: passcount COUNT TPNUM, where TPNUM may also be \"all\";\n"
                  "if TPNUM is omitted, passcount refers to the last tracepoint defined.");

  add_prefix_command("save", class_breakpoints, save_prefix_handler,
                     "Save breakpoint definitions and other debugger state to files.",
                     &cli_lists.save_cmdlist, "save ", 0, &cli_lists.cmdlist);
  c = add_command("breakpoints", class_breakpoints, save_breakpoints_handler,
                  "Save current breakpoint definitions as a script.\n"
                  "This includes all types of breakpoints (breakpoints, watchpoints,\n"
                  "catchpoints, tracepoints).  Use the 'source' command in another debug\n"
                  "session to restore them.",
                  &cli_lists.save_cmdlist);
  set_command_completer(c, filename_completer);
  c = add_command("tracepoints", class_tracepoints, save_tracepoints_handler,
                  "Save current tracepoint definitions as a script.\n"
                  "Use the 'source' command in another debug session to restore them.",
                  &cli_lists.save_cmdlist);
  set_command_completer(c, filename_completer);
  // The older spelling in one word shares the handler of "save tracepoints", so both write the
  // same script; using it points the user to the newer form.
  c = add_top_command("save-tracepoints", class_tracepoints, save_tracepoints_handler,
                      "Save current tracepoint definitions as a script.\n"
                      "Use the 'source' command in another debug session to restore them.");
  deprecate_command(c, "save tracepoints");
  set_command_completer(c, filename_completer);

  // Set and show each need a prefix and a list. The settings below name both lists, so a user
  // finds them under "set breakpoint" and "show breakpoint" alike.
  add_prefix_command("breakpoint", class_internals, breakpoint_prefix_command,
                     "Breakpoint settings.\n"
                     "Configure various breakpoint variables such as\n"
                     "pending breakpoint behavior.",
                     &breakpoint_lists().breakpoint_set_cmdlist, "set breakpoint ", 0,
                     &cli_lists.setlist);
  add_prefix_command("breakpoint", class_internals, breakpoint_prefix_command,
                     "Breakpoint settings.\n"
                     "Configure various breakpoint variables such as\n"
                     "pending breakpoint behavior.",
                     &breakpoint_lists().breakpoint_show_cmdlist, "show breakpoint ", 0,
                     &cli_lists.showlist);
  // There is no callback for a change: the value goes straight into breakpoint_create_config, so
  // it matters to breakpoints created later and leaves existing ones alone.
  add_setshow_auto_boolean_setting(
      "pending", class_none, &breakpoint_create_config.pending_break_support,
      "Set debugger's behavior regarding pending breakpoints.",
      "Show debugger's behavior regarding pending breakpoints.",
      "If on, an unrecognized breakpoint location will cause zek to create a\n"
      "pending breakpoint.  If off, an unrecognized breakpoint location results in\n"
      "an error.  If auto, an unrecognized breakpoint location results in a\n"
      "user-query to see if a pending breakpoint should be created.",
      nullptr, show_with<pending_format>, &breakpoint_lists().breakpoint_set_cmdlist,
      &breakpoint_lists().breakpoint_show_cmdlist);
  add_setshow_boolean_setting(
      "auto-hw", class_none, &location_config.auto_hw_for_read_only,
      "Set automatic usage of hardware breakpoints.",
      "Show automatic usage of hardware breakpoints.",
      "If set, the debugger will automatically use hardware breakpoints for\n"
      "breakpoints set with \"break\" but falling in read-only memory.  If not set,\n"
      "a warning will be emitted for such breakpoints.",
      nullptr, show_with<auto_hw_format>, &breakpoint_lists().breakpoint_set_cmdlist,
      &breakpoint_lists().breakpoint_show_cmdlist);
  add_setshow_boolean_setting(
      "always-inserted", class_support, &location_config.keep_breakpoints_inserted,
      "Set mode for inserting breakpoints.", "Show mode for inserting breakpoints.",
      "When this mode is on, breakpoints are inserted immediately as soon as\n"
      "they're created, kept inserted even when execution stops, and removed\n"
      "only when the user deletes them.  When this mode is off (the default),\n"
      "breakpoints are inserted only when execution continues, and removed\n"
      "when execution stops.",
      nullptr, show_with<always_inserted_format>, &breakpoint_lists().breakpoint_set_cmdlist,
      &breakpoint_lists().breakpoint_show_cmdlist);
  // This one needs a callback, since changing where conditions are evaluated affects locations
  // that already exist and not just new ones.
  add_setshow_enum_setting(
      "condition-evaluation", class_breakpoints, condition_evaluation_enums,
      &location_config.condition_evaluation_choice, "Set mode of breakpoint condition evaluation.",
      "Show mode of breakpoint condition evaluation.",
      "When this is set to \"host\", breakpoint conditions will be\n"
      "evaluated on the host's side by the debugger.  When it is set to \"target\",\n"
      "breakpoint conditions will be downloaded to the target (if the target\n"
      "supports such feature) and conditions will be evaluated on the target's side.\n"
      "If this is set to \"auto\" (default), this will be automatically set to\n"
      "\"target\" if it supports condition evaluation, otherwise it will\n"
      "be set to \"host\".",
      set_condition_evaluation, show_condition_evaluation_choice,
      &breakpoint_lists().breakpoint_set_cmdlist, &breakpoint_lists().breakpoint_show_cmdlist);

  // The style, the function and the channel share one callback, because each of the three can
  // change the commands that an existing dprintf should run.
  add_setshow_enum_setting(
      "dprintf-style", class_support, dprintf_style_enums, &breakpoint_create_config.dprintf_style,
      "Set the style of usage for dynamic printf.", "Show the style of usage for dynamic printf.",
      "This setting chooses how zek will do a dynamic printf.\n"
      "If the value is \"zek\", then the printing is done by zek to its own\n"
      "console, as with the \"printf\" command.\n"
      "If the value is \"call\", the print is done by calling a function in your\n"
      "program; by default printf(), but you can choose a different function or\n"
      "output stream by setting dprintf-function and dprintf-channel.",
      set_dprintf_setting, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  // A heap copy and not the literal, since the setting may replace this string later. The test for
  // null keeps the value already chosen when this function runs again, and avoids losing the
  // earlier copy.
  if (dprintf_function == nullptr) dprintf_function = checked_strdup("printf");
  add_setshow_string_setting("dprintf-function", class_support, &dprintf_function,
                             "Set the function to use for dynamic printf.",
                             "Show the function to use for dynamic printf.", nullptr,
                             set_dprintf_setting, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  if (dprintf_channel == nullptr) dprintf_channel = checked_strdup("");
  add_setshow_string_setting("dprintf-channel", class_support, &dprintf_channel,
                             "Set the channel to use for dynamic printf.",
                             "Show the channel to use for dynamic printf.", nullptr,
                             set_dprintf_setting, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "disconnected-dprintf", class_none, &breakpoint_create_config.disconnected_dprintf,
      "Set whether dprintf continues after zek disconnects.",
      "Show whether dprintf continues after zek disconnects.",
      "Use this to let dprintf commands continue to hit and produce output\n"
      "even if zek disconnects or detaches from the target.",
      nullptr, nullptr, &cli_lists.setlist, &cli_lists.showlist);

  add_top_command("break-range", class_breakpoints, break_range_command,
                  "Set a breakpoint for an address range.\n"
                  "break-range START-LOCATION, END-LOCATION\n"
                  "where START-LOCATION and END-LOCATION can be one of the following:\n"
                  "  LINENUM, for that line in the current file,\n"
                  "  FILE:LINENUM, for that line in that file,\n"
                  "  +OFFSET, for that number of lines after the current line\n"
                  "           or the start of the range\n"
                  "  FUNCTION, for the first line in that function,\n"
                  "  FILE:FUNCTION, to distinguish among like-named static functions.\n"
                  "  *ADDRESS, for the instruction at that address.\n\n"
                  "The breakpoint will stop execution of the inferior whenever it executes\n"
                  "an instruction at any address within the [START-LOCATION, END-LOCATION]\n"
                  "range (including START-LOCATION and END-LOCATION).");
  set_command_completer(
      add_top_command("dprintf", class_breakpoints, dprintf_command,
                      "Set a dynamic printf at the given location.\n"
                      "Usage: dprintf location,format string,arg1,arg2,...\n"
                      "location may be a linespec, explicit, or address location."),
      location_spec_completer);
  add_top_command("agent-printf", class_data, agent_printf_on_host,
                  "Target agent only formatted printing, like the C \"printf\" function.\n"
                  "Usage: agent-printf \"format string\", ARG1, ARG2, ARG3, ..., ARGN");
  // Read once at this point, so the flag must be set before start-up reaches here; turning it on
  // later does not add the commands.
  if (zek_session.dbx_commands) {
    // Static, as the command table goes on pointing to this list after the block has ended.
    static cmd_list stop_cmdlist;
    add_abbrev_prefix_command("stop", class_breakpoints, stop_prefix_command,
                              "Specify the type of breakpoint to set.\n"
                              "Usage: stop in <function | address>\n       stop at <line>",
                              &stop_cmdlist, "stop ", 1, &cli_lists.cmdlist);
    add_command("in", class_breakpoints, stop_in_command,
                "Set a breakpoint in a function or at an address.\n"
                "Usage: stop in <function | address>",
                &stop_cmdlist);
    add_command("at", class_breakpoints, stop_at_command,
                "Set a breakpoint at a line.\nUsage: stop at LINE", &stop_cmdlist);
    add_top_command("status", class_status, list_breakpoints_command,
                    "Status of the given breakpoints (all user-settable breakpoints if no "
                    "argument).\nUsage: status [BREAKPOINTNUM]...");
  }
  register_watchpoint_commands();
  // Set without a test, so each run of this function puts the default back, whatever the user had
  // chosen, in contrast to the guarded dprintf strings above.
  location_config.auto_hw_for_read_only = true;
}

// Built on the first call, so a file that registers its events finds the lists ready no matter
// which start-up function runs first.
catch_command_lists &catch_lists() {
  static catch_command_lists record;
  return record;
}

// Adds the same name, help and handler to "catch" and to "tcatch". The two entries differ just in
// the context stored with them, which is how one handler learns through catch_command_kind whether
// the catchpoint is temporary. A null completer or break-character function leaves that entry as
// it was created.
void register_catch_subcommand(const char *name, const char *doc, cmd_setting_func handler,
                               completer_func completer, void *catch_data, void *tcatch_data,
                               completer_brkchars_func brkchars) {
  for (auto [list, data] : {std::pair{&catch_lists().catch_cmdlist, catch_data},
                            std::pair{&catch_lists().tcatch_cmdlist, tcatch_data}}) {
    cmd_list_element *c = add_command_without_handler(name, class_breakpoints, doc, list);
    set_command_handler(c, handler);
    set_command_context(c, data);
    if (completer != nullptr) set_command_completer(c, completer);
    if (brkchars != nullptr) set_command_completer_brkchars(c, brkchars);
  }
}

// Packs the number into the pointer itself, so there is no memory behind it to own or free, and it
// must not be followed. catch_command_kind reverses the cast: 3 goes in and 3 comes out, while 0
// is stored as a null pointer and still reads back as 0.
void *catch_kind_data(int kind) { return reinterpret_cast<void *>(static_cast<intptr_t>(kind)); }

int catch_command_kind(cmd_list_element *c) {
  return static_cast<int>(reinterpret_cast<intptr_t>(get_command_context(c)));
}
