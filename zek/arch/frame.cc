// The frame cache and the frame chain: frame ids and the stash that finds
// a built frame by its id, the sentinel and the innermost frame, the
// selected frame, unwinding a frame to its caller with the stop checks,
// the pc, function and architecture each frame caches for its caller, and
// the registers and memory seen through a frame.
#include "zek/arch/frame.h"

#include <cstring>
#include <new>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/hashtab.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_language.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/function_lookup.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sentinel_frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/arch/trace_hooks.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/target_access.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/warnings.h"
#include "zek/support/annotate.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/value_record/value_record.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Frames are built on demand, from the innermost outward. get_current_frame puts a sentinel at
// level -1 over the thread's registers, and get_prev_frame_always_1 asks a frame's unwinder
// whether and how to go one step out, then links the caller, computes its id and stashes it. What
// is known of a frame sits in the record one step further in, so pc, function, architecture and
// registers are read through frame->next. Records, stash and selected frame share one lifetime:
// reinit_frame_cache drops them together, after which only ids remain usable, and find_frame_by_id
// turns them back into frames.
static const char zek_source_file[] = "zek/frame";

// Records start zero-filled, so CC_UNKNOWN has to stay 0 for a fresh frame to read as not asked
// yet. The other three are answers that frame_unwind_pc keeps; two of them are failures it raises
// again on each later call.
enum cached_copy_status { CC_UNKNOWN = 0, CC_VALUE = 1, CC_NOT_SAVED = 2, CC_UNAVAILABLE = 3 };

// A record lives on the frame obstack until reinit_frame_cache. The prev_arch, prev_pc and
// prev_func members describe the caller, not this frame: the pc of frame 3 is in frame 2's
// prev_pc, and that of frame 0 in the sentinel's. These caches are filled on first use, with zero
// meaning not yet computed.
struct frame_info {
  // -1 for the sentinel, 0 for the innermost frame and one more for each step outward. A
  // free-standing frame from create_new_frame also has level 0.
  int level;
  program_space *pspace;
  const address_space *aspace;
  // Private data of the unwinder, handed by address to its hooks so that they can fill it on the
  // first call. It must be null again when an unwinder is given up, which
  // frame_cleanup_after_sniffer asserts.
  void *prologue_cache;
  // The sentinel gets its unwinder at creation. Other frames hold null until
  // frame_unwind_find_by_frame picks one, which get_frame_type and others trigger when they first
  // need it.
  const frame_unwind *unwind;
  struct {
    bool p;
    zekarch *arch;
  } prev_arch;
  struct {
    cached_copy_status status;
    // Set on the inner frame by mark_frame_pc_masked and read for the outer one by
    // get_frame_pc_masked; traces show it as [PAC] after the pc.
    bool masked;
    CORE_ADDR value;
  } prev_pc;
  struct {
    CORE_ADDR addr;
    // Three states: 0 is not looked up, 1 means addr holds the function's start, and -1 means the
    // pc was unavailable, so that the failed lookup is not repeated.
    int p;
  } prev_func;
  struct {
    bool p;
    frame_id value;
  } this_id;
  const frame_base_methods *base;
  // Used only when base belongs to a different unwinder than the frame's own; otherwise
  // frame_base_call passes prologue_cache, and the two share their analysis.
  void *base_cache;
  frame_info *next;
  // True once the step to the caller was tried, whatever came of it. With prev_p set and prev null
  // the chain ends here, and stop_reason tells why.
  bool prev_p;
  frame_info *prev;
  unwind_stop_reason stop_reason;
  // Text of the memory error that ended the unwind, copied to the frame obstack so that it lives
  // exactly as long as the record. Null when there was no such text.
  const char *stop_message;
};

set_backtrace_options user_set_backtrace_options;
unsigned int frame_debug = 0;

namespace {

// The stash, sentinel_frame and selected_frame all point into the obstack, so none of them may
// outlive a flush of it; reinit_frame_cache is the place that resets them as a group.
struct frame_module_state {
  obstack frame_cache_obstack;
  bool obstack_ready = false;
  htab_t stash = nullptr;
  frame_info *sentinel_frame = nullptr;
  frame_info *selected_frame = nullptr;
  unsigned long generation = 1;
};

// The function-local static is built on first call, so frame code works whatever the order in
// which other files' globals are initialized.
frame_module_state &state() {
  static frame_module_state s;
  return s;
}

void *frame_chunk_alloc(size_t size) { return checked_malloc(size); }
void frame_chunk_free(void *p) { std::free(p); }

// Begins the obstack again after each flush, because freeing it down to nullptr releases all of it
// and leaves it uninitialized. The two zeros ask for the default chunk size and alignment.
obstack &frame_obstack() {
  frame_module_state &s = state();
  if (!s.obstack_ready) {
    _obstack_begin(&s.frame_cache_obstack, 0, 0, frame_chunk_alloc, frame_chunk_free);
    s.obstack_ready = true;
  }
  return s.frame_cache_obstack;
}

// ---------------------------------------------------------------------------
// Trace output.

void trace(const std::string &text) {
  if (current_ui != nullptr) puts_unpaged(text.c_str(), zek_stdlog);
}

std::string frame_to_string(frame_info *fi);

// Takes the inner frame, since that is where the pc of the frame being printed is cached.
std::string pc_cache_text(frame_info *next) {
  switch (next->prev_pc.status) {
    case CC_VALUE:
      return std::string(prefixed_hex_string(next->prev_pc.value)) +
             (next->prev_pc.masked ? "[PAC]" : "");
    case CC_NOT_SAVED:
      return "<not saved>";
    case CC_UNAVAILABLE:
      return "<unavailable>";
    default:
      return "<unknown>";
  }
}

// Prints cached fields alone and computes nothing, so tracing can't start an unwind and may be
// used on a half-built frame. The tests of next matter for a caller that unlink_prev has already
// cut off.
std::string frame_to_string(frame_info *fi) {
  if (fi == nullptr) return "<NULL frame>";
  std::string out = printf_to_string("{level=%d,type=", fi->level);
  if (fi->unwind == nullptr)
    out += "<unknown>";
  else if (fi->unwind->type < NORMAL_FRAME || fi->unwind->type > SENTINEL_FRAME)
    out += "<unknown type>";
  else
    out += frame_type_name(fi->unwind->type);
  out += ",unwind=";
  out += fi->unwind ? host_pointer_string(fi->unwind) : "<unknown>";
  out += ",pc=";
  out += fi->next ? pc_cache_text(fi->next) : "<unknown>";
  out += ",id=";
  out += fi->this_id.p ? frame_id_to_string(fi->this_id.value) : "<unknown>";
  out += ",func=";
  if (fi->next != nullptr && fi->next->prev_func.p != 0)
    out += prefixed_hex_string(fi->next->prev_func.addr);
  else
    out += "<unknown>";
  return out + "}";
}

// ---------------------------------------------------------------------------
// The stash.

hashval_t frame_addr_hash(const void *p) {
  // An id that has neither a stack status, a code address nor a special address can't be hashed,
  // so null_frame_id must never reach the stash; find_frame_by_id turns it away first.
  const frame_id f_id = static_cast<const frame_info *>(p)->this_id.value;
  zek_assert_as(
      f_id.stack_status != FID_STACK_INVALID || f_id.code_addr_p || f_id.special_addr_p,
      "f_id.stack_status != FID_STACK_INVALID || f_id.code_addr_p || f_id.special_addr_p");
  // Only parts marked valid are mixed in. An id without a code address therefore normally hashes
  // differently from the full id that frame_id_eq would match, and the stash misses it;
  // find_frame_by_id then walks the chain. The artificial depth is left out, so ids differing only
  // there share a hash and are told apart by the equality callback.
  hashval_t hash = 0;
  if (f_id.stack_status == FID_STACK_VALID)
    hash = jenkins_hash(&f_id.stack_addr, sizeof(f_id.stack_addr), hash);
  if (f_id.code_addr_p) hash = jenkins_hash(&f_id.code_addr, sizeof(f_id.code_addr), hash);
  if (f_id.special_addr_p) hash = jenkins_hash(&f_id.special_addr, sizeof(f_id.special_addr), hash);
  return hash;
}

int frame_stash_entries_equal(const void *a, const void *b) {
  return frame_id_eq(static_cast<const frame_info *>(a)->this_id.value,
                     static_cast<const frame_info *>(b)->this_id.value);
}

// Made on first use and kept across flushes, which only empty it. No delete function is given,
// because the records in it belong to the obstack.
htab_t stash() {
  frame_module_state &s = state();
  if (s.stash == nullptr)
    s.stash = htab_new(100, frame_addr_hash, frame_stash_entries_equal, nullptr);
  return s.stash;
}

// Returns false when a frame with an equal id is already present; that one stays and the new one
// is not stored. Both callers take false as a sign that the chain runs in a circle.
bool frame_stash_add(frame_info *frame) {
  // Keeps the sentinel out of the table; find_frame_by_id answers for its id separately.
  zek_assert_as(frame->level >= 0, "frame->level >= 0");
  void **slot = htab_find_slot(stash(), frame, INSERT);
  if (*slot != nullptr) return false;
  *slot = frame;
  return true;
}

frame_info *frame_stash_find(frame_id id) {
  // The hash and equality callbacks read this_id.value and nothing else, so a blank record
  // carrying the id is enough as a key.
  frame_info dummy{};
  dummy.this_id.value = id;
  return static_cast<frame_info *>(htab_lookup(stash(), &dummy));
}

frame_info *new_frame_record() {
  void *mem = frame_cache_obstack_alloc(sizeof(frame_info));
  return new (mem) frame_info{};
}

void compute_frame_id(frame_info *fi) {
  zek_assert_as(!fi->this_id.p, "!fi->this_id.p");
  if (frame_debug) trace(printf_to_string("{ compute_frame_id (fi=%d) ", fi->level));
  if (fi->unwind == nullptr) frame_unwind_find_by_frame(fi, &fi->prologue_cache);
  // The hook starts from the outer id, so an unwinder that leaves the value alone declares this
  // frame the outermost one, and the assertion below still holds.
  fi->this_id.value = outer_frame_id;
  fi->unwind->this_id(fi, &fi->prologue_cache, &fi->this_id.value);
  zek_assert_as(frame_id_p(fi->this_id.value), "frame_id_p (fi->this_id.value)");
  // Set last: if the hook raises an error, the id still counts as not computed and a later call
  // may try again.
  fi->this_id.p = true;
  if (frame_debug) trace("-> " + frame_id_to_string(fi->this_id.value) + " }\n");
}

frame_info *create_sentinel_frame(program_space *pspace, regcache *regs) {
  frame_info *frame = new_frame_record();
  frame->level = -1;
  frame->pspace = pspace;
  frame->aspace = regs->aspace();
  frame->prologue_cache = sentinel_frame_cache_new(regs);
  frame->unwind = &sentinel_frame_unwind;
  // The sentinel is its own next, because get_prev_frame_always_1 asks for its architecture
  // through next like for any other frame. This needs a prev_arch hook in sentinel_frame_unwind:
  // the fallback in frame_unwind_arch would ask the same frame again without end.
  frame->next = frame;
  frame->this_id.p = true;
  frame->this_id.value = sentinel_frame_id;
  if (frame_debug) trace("{ create_sentinel_frame (...) -> " + frame_to_string(frame) + " }\n");
  return frame;
}

frame_info *get_prev_frame_always_1(frame_info *this_frame);

// Cuts both links so that neither record leads to the other. The dropped record's memory stays on
// the obstack until the next flush, and this_frame keeps prev_p, so it goes on saying that it has
// no caller.
void unlink_prev(frame_info *this_frame, frame_info *prev) {
  prev->next = nullptr;
  this_frame->prev = nullptr;
}

// Makes the caller, computes its id and stashes it; a caller whose id is
// already in the chain is a cycle.
frame_info *get_prev_frame_checked(frame_info *this_frame) {
  frame_info *prev = new_frame_record();
  prev->level = this_frame->level + 1;
  prev->pspace = this_frame->pspace;
  prev->aspace = this_frame->aspace;
  // Linked before the id is computed, because the new frame's unwinder reads its pc and registers
  // through prev->next.
  this_frame->prev = prev;
  prev->next = this_frame;
  // The innermost frame is handed out without an id, which get_frame_id computes when first asked.
  // No other level may be left like this; the assertion on level 0 there depends on it.
  if (prev->level == 0) {
    if (frame_debug) trace("-> " + frame_to_string(prev) + " }\n");
    return prev;
  }
  // The innermost frame gets its id (and its place in the stash) first, so
  // that a caller equal to it is caught as a cycle here.  An inline frame's
  // id is made from its caller's and cannot be computed yet.
  if (this_frame->level == 0 && !this_frame->this_id.p &&
      this_frame->unwind->type != INLINE_FRAME) {
    // Computing the id can raise an error. Without the guard a caller that has no id would remain
    // reachable through this_frame->prev and be returned as cached next time.
    scope_exit unlink_on_error([=] { unlink_prev(this_frame, prev); });
    get_frame_id(this_frame);
    unlink_on_error.release();
  }
  scope_exit unlink_on_error([=] { unlink_prev(this_frame, prev); });
  compute_frame_id(prev);
  if (!frame_stash_add(prev)) {
    if (frame_debug) trace("-> <NULL frame> // this frame has same ID }\n");
    // The reason goes on this_frame, the last frame that stays in the chain, since the rejected
    // caller is about to be unlinked.
    this_frame->stop_reason = UNWIND_SAME_ID;
    // The guard is released first so that the explicit unlink below is the only one.
    unlink_on_error.release();
    unlink_prev(this_frame, prev);
    return nullptr;
  }
  unlink_on_error.release();
  if (frame_debug) trace("-> " + frame_to_string(prev) + " }\n");
  return prev;
}

// Makes one step outward, with checks in order of need: cached answer, inline shortcut, the
// unwinder's own stop reason, stack order, and whether the pc was saved at all. Only a frame that
// passes gets a caller built. Errors from reading registers or memory pass through;
// get_prev_frame_always is the wrapper that turns memory errors into a stop reason.
frame_info *get_prev_frame_always_1(frame_info *this_frame) {
  zek_assert_as(this_frame != nullptr, "this_frame != NULL");
  zekarch *arch = get_frame_arch(this_frame);
  if (frame_debug)
    trace(printf_to_string("{ get_prev_frame_always (this_frame=%d) ", this_frame->level));
  if (this_frame->prev_p) {
    if (frame_debug) trace("-> " + frame_to_string(this_frame->prev) + " // cached \n");
    return this_frame->prev;
  }
  if (this_frame->unwind == nullptr)
    frame_unwind_find_by_frame(this_frame, &this_frame->prologue_cache);
  // Set before the attempt, so that a step which fails or raises an error is remembered too: the
  // next call returns the null prev instead of unwinding again.
  this_frame->prev_p = true;
  this_frame->stop_reason = UNWIND_NO_REASON;

  // An inline frame shares its stack frame and saved pc with the function it was inlined into. The
  // checks below, which expect the stack and the pc's location to move, would stop such a chain
  // wrongly.
  if (get_frame_type(this_frame) == INLINE_FRAME) return get_prev_frame_checked(this_frame);

  this_frame->stop_reason =
      this_frame->unwind->stop_reason(this_frame, &this_frame->prologue_cache);
  if (this_frame->stop_reason != UNWIND_NO_REASON) {
    if (frame_debug)
      trace(std::string("-> <NULL frame> // ") + unwind_stop_reason_name(this_frame->stop_reason) +
            " }\n");
    return nullptr;
  }

  // A caller must not lie further in than its callee. On a stack growing down, with the next frame
  // at 0x7000 and this one at 0x6ff0, the chain has turned back and ends with UNWIND_INNER_ID.
  // Both frames must be normal, since signal handlers, for example, may run on a stack of their
  // own.
  if (get_frame_type(this_frame) == NORMAL_FRAME &&
      get_frame_type(this_frame->next) == NORMAL_FRAME &&
      frame_id_inner(get_frame_arch(this_frame->next), get_frame_id(this_frame),
                     get_frame_id(this_frame->next))) {
    CORE_ADDR lookup = 0;
    const char *name = nullptr;
    if (frame_block_lookup_pc_if_available(this_frame, &lookup)) {
      bound_minimal_symbol m = symbol_lookup_hooks().minimal_symbol_at_pc(lookup);
      if (m.minsym != nullptr) name = m.minsym->linkage_name;
    }
    // The split-stack routine __morestack moves to a separately allocated stack segment, so
    // addresses around it may run the wrong way in a sound chain; for that function alone the
    // order is not enforced.
    if (name == nullptr || std::strcmp(name, "__morestack") != 0) {
      if (frame_debug) trace("-> <NULL frame> // this frame ID is inner }\n");
      this_frame->stop_reason = UNWIND_INNER_ID;
      return nullptr;
    }
  }

  // Compares where the caller's pc is found with where this frame's own pc was found. If both come
  // from, say, memory at 0x7ff0, or both from the same real register, this frame saved nothing and
  // its caller would show the same pc again, so the walk stops with UNWIND_NO_SAVED_PC.
  if (this_frame->level > 0 && zekarch_pc_regnum(arch) >= 0 &&
      get_frame_type(this_frame) == NORMAL_FRAME &&
      (get_frame_type(this_frame->next) == NORMAL_FRAME ||
       get_frame_type(this_frame->next) == INLINE_FRAME)) {
    int optimized = 0, realnum = 0, nrealnum = 0;
    int lval = 0, nlval = 0;
    CORE_ADDR addr = 0, naddr = 0;
    int pc_regnum = zekarch_pc_regnum(arch);
    frame_register_unwind_location(this_frame, pc_regnum, &optimized, &lval, &addr, &realnum);
    frame_register_unwind_location(get_next_frame(this_frame), pc_regnum, &optimized, &nlval,
                                   &naddr, &nrealnum);
    if ((lval == lval_memory && lval == nlval && addr == naddr) ||
        (lval == lval_register && lval == nlval && realnum == nrealnum)) {
      if (frame_debug) trace("-> <NULL frame> // no saved PC }\n");
      this_frame->stop_reason = UNWIND_NO_SAVED_PC;
      this_frame->prev = nullptr;
      return nullptr;
    }
  }
  return get_prev_frame_checked(this_frame);
}

bool frame_pc_available(frame_info *frame, CORE_ADDR *pc) {
  return get_frame_pc_if_available(frame, pc);
}

void trace_prev_stop(frame_info *frame, const char *why) {
  if (frame_debug)
    trace(printf_to_string("{ get_prev_frame (this_frame=%d) -> // %s}\n", frame->level, why));
}

// Whether the frame's function is the given entry address.
bool frame_func_is(frame_info *frame, CORE_ADDR entry) {
  CORE_ADDR start;
  return frame_function_start_if_available(frame, &start) && start == entry;
}

// The symbol's address goes through the architecture's function-pointer conversion, since on some
// platforms it names a descriptor and not code. Without a symbol for the main function the answer
// is false, and that stop in get_prev_frame never applies.
bool inside_main_func(frame_info *frame) {
  bound_minimal_symbol m = symbol_lookup_hooks().lookup_minimal_symbol(
      symbol_lookup_hooks().program_main_function_name(), nullptr);
  if (m.minsym == nullptr) return false;
  zekarch *arch = get_frame_arch(frame);
  CORE_ADDR addr = zekarch_convert_from_func_ptr_addr(
      arch, symbol_lookup_hooks().get_msymbol_address(m.of, m.minsym), top_of_target_stack());
  return frame_func_is(frame, addr);
}

bool inside_entry_func(frame_info *frame) {
  uint64_t entry;
  return symbol_lookup_hooks().executable_entry_point(&entry) && frame_func_is(frame, entry);
}

}  // namespace

// ---------------------------------------------------------------------------
// Identities.

namespace {

// Starts from null_frame_id so that members not passed in, such as artificial_depth, keep the null
// id's values.
frame_id id_of(int status, CORE_ADDR stack, bool code_p, CORE_ADDR code, bool special_p,
               CORE_ADDR special) {
  frame_id id = null_frame_id;
  id.stack_status = status;
  id.stack_addr = stack;
  id.code_addr_p = code_p;
  id.code_addr = code;
  id.special_addr_p = special_p;
  id.special_addr = special;
  return id;
}

}  // namespace

frame_id make_frame_id(CORE_ADDR stack_addr, CORE_ADDR code_addr) {
  return id_of(FID_STACK_VALID, stack_addr, true, code_addr, false, 0);
}

frame_id make_frame_id_special(CORE_ADDR stack_addr, CORE_ADDR code_addr, CORE_ADDR special_addr) {
  return id_of(FID_STACK_VALID, stack_addr, true, code_addr, true, special_addr);
}

// The stack address is stored as 0 because frame_id_eq_1 compares it even for this status; two
// such ids then differ only by their code and special addresses and depth.
frame_id make_frame_id_unavailable_stack(CORE_ADDR code_addr) {
  return id_of(FID_STACK_UNAVAILABLE, 0, true, code_addr, false, 0);
}

frame_id make_frame_id_unavailable_stack_special(CORE_ADDR code_addr, CORE_ADDR special_addr) {
  return id_of(FID_STACK_UNAVAILABLE, 0, true, code_addr, true, special_addr);
}

// With code_addr_p false the code address acts as a wildcard: the id equals one with any code
// address at the same stack address, if the rest agrees.
frame_id make_frame_id_stack_only(CORE_ADDR stack_addr) {
  return id_of(FID_STACK_VALID, stack_addr, false, 0, false, 0);
}

namespace {

// Exact comparison without wildcards, unlike frame_id_eq. frame_id_p_1 needs it to pick out the
// outer id.
bool same_bits(frame_id a, frame_id b) {
  return a.stack_addr == b.stack_addr && a.code_addr == b.code_addr &&
         a.special_addr == b.special_addr && a.stack_status == b.stack_status &&
         a.code_addr_p == b.code_addr_p && a.special_addr_p == b.special_addr_p &&
         a.artificial_depth == b.artificial_depth;
}

// The outer id carries an invalid stack status and yet names a real frame, so it is accepted by
// its exact bits; other ids with that status are rejected.
bool frame_id_p_1(frame_id id) {
  return id.stack_status != FID_STACK_INVALID || same_bits(id, outer_frame_id);
}

// Missing code or special addresses match anything, so equality is not transitive. With stack
// 0x7000 throughout, code 0x400 equals no code, and no code equals code 0x500, but 0x400 and 0x500
// differ.
bool frame_id_eq_1(frame_id l, frame_id r) {
  // Two ids with an invalid stack status and a special address both stand for the outermost frame
  // and count as equal. This must come before the next test, which would refuse them.
  if (l.stack_status == FID_STACK_INVALID && l.special_addr_p &&
      r.stack_status == FID_STACK_INVALID && r.special_addr_p)
    return true;
  // A null id equals nothing, not even another null id, so a failed lookup can't be mistaken for a
  // match.
  if (l.stack_status == FID_STACK_INVALID || r.stack_status == FID_STACK_INVALID) return false;
  if (l.stack_status != r.stack_status || l.stack_addr != r.stack_addr) return false;
  if (l.code_addr_p && r.code_addr_p && l.code_addr != r.code_addr) return false;
  if (l.special_addr_p && r.special_addr_p && l.special_addr != r.special_addr) return false;
  return l.artificial_depth == r.artificial_depth;
}

}  // namespace

bool frame_id_p(frame_id id) {
  bool p = frame_id_p_1(id);
  if (frame_debug)
    trace("{ frame_id_p (l=" + frame_id_to_string(id) + printf_to_string(") -> %d }\n", p));
  return p;
}

bool frame_id_artificial_p(frame_id id) { return frame_id_p_1(id) && id.artificial_depth != 0; }

bool frame_id_eq(frame_id l, frame_id r) {
  bool eq = frame_id_eq_1(l, r);
  if (frame_debug)
    trace("{ frame_id_eq (l=" + frame_id_to_string(l) + ",r=" + frame_id_to_string(r) +
          printf_to_string(") -> %d }\n", eq));
  return eq;
}

// False also covers the case where the order can't be told, as when either stack address is
// unavailable, so it must not be read as l being the outer one.
bool frame_id_inner(zekarch *arch, frame_id l, frame_id r) {
  bool inner;
  if (l.stack_status != FID_STACK_VALID || r.stack_status != FID_STACK_VALID) {
    inner = false;
  } else if (l.artificial_depth > r.artificial_depth && l.stack_addr == r.stack_addr &&
             l.code_addr_p == r.code_addr_p && l.special_addr_p == r.special_addr_p &&
             l.special_addr == r.special_addr) {
    // Two inlined functions of one real frame: inner when l's block lies
    // in r's.
    zek_assert_as(l.code_addr_p && r.code_addr_p, "l.code_addr_p && r.code_addr_p");
    const block *lb = symbol_lookup_hooks().block_at_pc(l.code_addr);
    const block *rb = symbol_lookup_hooks().block_at_pc(r.code_addr);
    inner = lb != nullptr && rb != nullptr && block_contained_in(lb, rb, false);
  } else {
    inner = zekarch_inner_than(arch, l.stack_addr, r.stack_addr) != 0;
  }
  if (frame_debug)
    trace("{ frame_id_inner (l=" + frame_id_to_string(l) + ",r=" + frame_id_to_string(r) +
          printf_to_string(") -> %d }\n", inner));
  return inner;
}

std::string frame_id_to_string(frame_id id) {
  std::string out = "{";
  if (id.stack_status == FID_STACK_INVALID)
    out += "!stack";
  else if (id.stack_status == FID_STACK_UNAVAILABLE)
    out += "stack=<unavailable>";
  else if (id.stack_status == FID_STACK_SENTINEL)
    out += "stack=<sentinel>";
  else
    out += std::string("stack=") + prefixed_hex_string(id.stack_addr);
  out += ",";
  out += id.code_addr_p ? std::string("code=") + prefixed_hex_string(id.code_addr) : "!code";
  out += ",";
  out += id.special_addr_p ? std::string("special=") + prefixed_hex_string(id.special_addr)
                           : "!special";
  if (id.artificial_depth != 0) out += printf_to_string(",artificial=%d", id.artificial_depth);
  return out + "}";
}

// The names are indexed by the enumerator's value, so their order must follow frame_type from
// NORMAL_FRAME to SENTINEL_FRAME.
const char *frame_type_name(frame_type type) {
  static const char *const names[] = {"NORMAL_FRAME",   "DUMMY_FRAME",    "INLINE_FRAME",
                                      "TAILCALL_FRAME", "SIGTRAMP_FRAME", "ARCH_FRAME",
                                      "SENTINEL_FRAME"};
  if (type < NORMAL_FRAME || type > SENTINEL_FRAME) return "<unknown type>";
  return names[type];
}

namespace {

struct stop_reason_row {
  const char *name;
  const char *text;
};
// Indexed by unwind_stop_reason, so rows must keep the order of the enum. The name goes to traces,
// the text to the user.
constexpr stop_reason_row stop_reasons[] = {
    {"UNWIND_NO_REASON", "no reason"},
    {"UNWIND_NULL_ID", "unwinder did not report frame ID"},
    {"UNWIND_OUTERMOST", "outermost"},
    {"UNWIND_UNAVAILABLE", "not enough registers or memory available to unwind further"},
    {"UNWIND_INNER_ID", "previous frame inner to this frame (corrupt stack?)"},
    {"UNWIND_SAME_ID", "previous frame identical to this frame (corrupt stack?)"},
    {"UNWIND_NO_SAVED_PC", "frame did not save the PC"},
    {"UNWIND_MEMORY_ERROR", "memory error while unwinding"},
};

const stop_reason_row &stop_reason_row_of(unwind_stop_reason reason) {
  if (reason < UNWIND_NO_REASON || reason > UNWIND_MEMORY_ERROR)
    raise_internal_error(zek_source_file, __LINE__, "Invalid frame stop reason");
  return stop_reasons[reason];
}

}  // namespace

const char *stop_reason_text(unwind_stop_reason reason) { return stop_reason_row_of(reason).text; }

const char *unwind_stop_reason_name(unwind_stop_reason reason) {
  return stop_reason_row_of(reason).name;
}

// ---------------------------------------------------------------------------
// The frame cache.

void *frame_cache_obstack_alloc(unsigned long size) {
  void *mem = obstack_alloc(&frame_obstack(), size);
  std::memset(mem, 0, size);
  return mem;
}

frame_id get_frame_id(frame_info *fi) {
  if (fi == nullptr) return null_frame_id;
  if (!fi->this_id.p) {
    // Callers get their ids in get_prev_frame_checked, and the sentinel and free-standing frames
    // at creation, so only an innermost frame can arrive here without one.
    zek_assert_as(fi->level == 0, "fi->level == 0");
    compute_frame_id(fi);
    // Only an inline innermost frame gets its id after its callers: a
    // corrupt chain can make it equal to one of them.
    if (!frame_stash_add(fi)) raise_error("%s", stop_reason_text(UNWIND_SAME_ID));
  }
  return fi->this_id.value;
}

namespace {

// What any frame of the current thread needs: a target with registers, stack
// and memory, and a thread whose registers can be read.
void require_frame_access() {
  if (!target_supplies_registers()) raise_error("No registers.");
  if (!target_supplies_stack()) raise_error("No stack.");
  if (!target_supplies_memory()) raise_error("No memory.");
  // A trace frame's registers come from the frame, whatever the thread does.
  if (current_traceframe_number() < 0) validate_registers_access();
}

}  // namespace

frame_info *get_current_frame() {
  require_frame_access();
  frame_module_state &s = state();
  if (s.sentinel_frame == nullptr)
    s.sentinel_frame = create_sentinel_frame(current_program_space(), current_thread_regcache());
  // Calls the raw step, not get_prev_frame_always, so a memory error here reaches the user instead
  // of becoming a null frame. After the first call the sentinel's prev_p makes this a plain
  // lookup.
  frame_info *current = get_prev_frame_always_1(s.sentinel_frame);
  zek_assert_as(current != nullptr, "current_frame != NULL");
  return current;
}

// Answers with false where require_frame_access would raise an error, so that callers can check
// without a try block.
bool frames_available() {
  if (!target_supplies_registers() || !target_supplies_stack() || !target_supplies_memory())
    return false;
  return can_access_registers_thread(current_thread_or_null());
}

// Selects the innermost frame when nothing is selected, as after a flush. A message replaces the
// specific errors of get_current_frame when there are no frames; with null those errors are what
// the caller sees.
frame_info *get_selected_frame(const char *message) {
  frame_module_state &s = state();
  if (s.selected_frame == nullptr) {
    if (message != nullptr && !frames_available()) raise_error("%s", message);
    make_frame_selected(get_current_frame());
  }
  zek_assert_as(s.selected_frame != nullptr, "selected_frame != NULL");
  return s.selected_frame;
}

frame_info *selected_frame_if_frames() {
  return frames_available() ? get_selected_frame(nullptr) : nullptr;
}

// Never builds or selects a frame, unlike get_selected_frame, so null is an ordinary answer here.
frame_info *selected_frame_or_null() { return state().selected_frame; }

void make_frame_selected(frame_info *frame) {
  // Stored before the language lookup, so the selection stands even if finding the language fails.
  // Null just clears it and leaves the language as it was.
  state().selected_frame = frame;
  if (frame == nullptr) return;
  CORE_ADDR pc;
  // The language follows the frame when its pc can be read; a pc the
  // target fails to give is the error of whatever needs it, not of the
  // command that merely selected the frame (an echo asking the architecture).
  try {
    if (!frame_block_lookup_pc_if_available(frame, &pc)) return;
  } catch (const zek_exception_error &) {
    return;
  }
  compunit_symtab *cu = symbol_lookup_hooks().compunit_at_pc(pc);
  if (cu == nullptr) return;
  arch_language_hooks().follow_frame_language(symbol_lookup_hooks().compunit_source_language(cu));
}

// Selects the innermost frame first if nothing was selected. The id stays valid across a flush of
// the cache, which a frame pointer does not.
frame_id save_selected_frame_id() { return get_frame_id(get_selected_frame(nullptr)); }

void restore_selected_frame_by_id(frame_id id) {
  // A null result means that the frame has returned or lies beyond what get_prev_frame will show;
  // the current selection is then left alone with a warning.
  frame_info *frame = find_frame_by_id(id);
  if (frame == nullptr) {
    report_warning("Unable to restore previously selected frame.");
    return;
  }
  make_frame_selected(frame);
}

selected_frame_restorer::selected_frame_restorer() : m_id(save_selected_frame_id()) {}

selected_frame_restorer::~selected_frame_restorer() {
  // An exception leaving a destructor would end the program, and this one may run while another
  // error is already on its way up.
  try {
    restore_selected_frame_by_id(m_id);
  } catch (const zek_exception &) {
    // The frames may be gone with the target; nothing is left to select.
  }
}

frame_info *create_new_frame(CORE_ADDR stack_addr, CORE_ADDR pc) {
  // The free-standing frame still reads through the current thread's registers.
  require_frame_access();
  if (frame_debug)
    trace(printf_to_string("{ create_new_frame (addr=%s, pc=%s) ", prefixed_hex_string(stack_addr),
                           prefixed_hex_string(pc)));
  // A private sentinel, not the shared one: its forced pc would otherwise become the pc of the
  // real innermost frame. The result is not put in the stash, so it can't be found by id, and its
  // memory goes with the next flush.
  frame_info *sentinel = create_sentinel_frame(current_program_space(), current_thread_regcache());
  // Presetting the sentinel's cache makes get_frame_pc on the new frame return the given pc
  // without asking the registers.
  sentinel->prev_pc.value = pc;
  sentinel->prev_pc.status = CC_VALUE;
  frame_info *fi = new_frame_record();
  fi->next = sentinel;
  fi->pspace = sentinel->pspace;
  fi->aspace = sentinel->aspace;
  // The unwinder has to be found before the id is set, since frame_cleanup_after_sniffer asserts
  // that a frame under examination has no id yet.
  frame_unwind_find_by_frame(fi, &fi->prologue_cache);
  fi->this_id.value = make_frame_id(stack_addr, pc);
  fi->this_id.p = true;
  if (frame_debug) trace("-> " + frame_to_string(fi) + " }\n");
  return fi;
}

// Null for the innermost frame, so that ordinary callers never meet the sentinel;
// get_next_frame_sentinel_okay is for code that reads registers and needs it.
frame_info *get_next_frame(frame_info *frame) { return frame->level > 0 ? frame->next : nullptr; }

frame_info *get_next_frame_sentinel_okay(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  zek_assert_as(frame != state().sentinel_frame, "this_frame != sentinel_frame");
  return frame->next;
}

frame_info *find_frame_by_id(frame_id id) {
  if (!frame_id_p(id)) return nullptr;
  if (frame_id_eq(id, sentinel_frame_id)) return state().sentinel_frame;
  // A frame that was already built is found without walking. A miss proves little, since the id
  // may have wildcard parts or its frame may not be built yet.
  if (frame_info *f = frame_stash_find(id)) return f;
  frame_info *prev_frame;
  // Walks with get_prev_frame, so the user's limits apply: a frame beyond main is not found this
  // way unless past-main is set.
  for (frame_info *frame = get_current_frame();; frame = prev_frame) {
    frame_id self = get_frame_id(frame);
    if (frame_id_eq(id, self)) return frame;
    prev_frame = get_prev_frame(frame);
    if (prev_frame == nullptr) return nullptr;
    // Once the sought id lies past this frame, no outer frame can have it.
    if (get_frame_type(frame) == NORMAL_FRAME && !frame_id_inner(get_frame_arch(frame), id, self) &&
        frame_id_inner(get_frame_arch(prev_frame), id, get_frame_id(prev_frame)))
      return nullptr;
  }
}

frame_id frame_unwind_caller_of_id(frame_id id) {
  frame_info *frame = find_frame_by_id(id);
  if (frame == nullptr) return null_frame_id;
  frame_info *prev = get_prev_frame(frame);
  return prev ? get_frame_id(prev) : null_frame_id;
}

// Must run whenever registers, memory or the target may have changed. Each frame pointer obtained
// earlier is dangling afterwards, so callers keep an id and look the frame up again.
void reinit_frame_cache() {
  frame_module_state &s = state();
  // The dealloc hooks run before the obstack goes, because they still read the frame and its
  // cache.
  for (frame_info *fi = s.sentinel_frame; fi != nullptr; fi = fi->prev) {
    if (fi->prologue_cache && fi->unwind && fi->unwind->dealloc_cache)
      fi->unwind->dealloc_cache(fi, fi->prologue_cache);
    if (fi->base_cache && fi->base && fi->base->unwind && fi->base->unwind->dealloc_cache)
      fi->base->unwind->dealloc_cache(fi, fi->base_cache);
  }
  // Freeing to nullptr releases every chunk at once, records and stop messages included; clearing
  // the flag makes the next allocation begin a new obstack.
  if (s.obstack_ready) {
    obstack_free(&s.frame_cache_obstack, nullptr);
    s.obstack_ready = false;
  }
  // Announced only if a chain existed, so repeated flushes with no frames built in between stay
  // quiet.
  if (s.sentinel_frame != nullptr) annotation_frames_invalid();
  s.sentinel_frame = nullptr;
  s.selected_frame = nullptr;
  ++s.generation;
  if (s.stash != nullptr) htab_clear(s.stash);
  if (frame_debug) trace("{ reinit_frame_cache () }\n");
}

// Changes with each flush. Code that keeps a frame pointer can compare numbers to learn whether
// the pointer is still good.
unsigned long frame_cache_generation() { return state().generation; }

bool frame_id_if_computed(frame_info *frame, frame_id *id) {
  if (!frame->this_id.p) return false;
  *id = frame->this_id.value;
  return true;
}

int get_frame_level(frame_info *frame) { return frame ? frame->level : -1; }

frame_type get_frame_type(frame_info *frame) {
  if (frame->unwind == nullptr) frame_unwind_find_by_frame(frame, &frame->prologue_cache);
  return frame->unwind->type;
}

bool frame_unwinder_is(frame_info *frame, const frame_unwind *unwinder) {
  if (frame->unwind == nullptr) frame_unwind_find_by_frame(frame, &frame->prologue_cache);
  return frame->unwind == unwinder;
}

void **frame_unwinder_cache(frame_info *frame, const frame_unwind *unwinder) {
  return frame_unwinder_is(frame, unwinder) ? &frame->prologue_cache : nullptr;
}

program_space *frame_program_space(frame_info *frame) { return frame->pspace; }

program_space *frame_unwind_program_space(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame");
  return frame->pspace;
}

const address_space *frame_address_space(frame_info *frame) { return frame->aspace; }

CORE_ADDR frame_id_stack_address(frame_info *frame) { return get_frame_id(frame).stack_addr; }

namespace {

// Only normal frames have a base; the others answer 0. Asking for the type also makes sure that
// the unwinder is known before it is compared below.
CORE_ADDR frame_base_call(frame_info *fi, frame_this_base_ftype frame_base_methods::*which) {
  if (get_frame_type(fi) != NORMAL_FRAME) return 0;
  if (fi->base == nullptr) fi->base = find_frame_base_of(fi);
  void **cache = fi->base->unwind == fi->unwind ? &fi->prologue_cache : &fi->base_cache;
  return (fi->base->*which)(fi, cache);
}

}  // namespace

CORE_ADDR frame_base_address(frame_info *fi) {
  return frame_base_call(fi, &frame_base_methods::this_base);
}
CORE_ADDR frame_locals_address(frame_info *fi) {
  return frame_base_call(fi, &frame_base_methods::this_locals);
}
CORE_ADDR frame_args_address(frame_info *fi) {
  return frame_base_call(fi, &frame_base_methods::this_args);
}

// ---------------------------------------------------------------------------
// Unwinding.

frame_info *get_prev_frame_always(frame_info *this_frame) {
  try {
    return get_prev_frame_always_1(this_frame);
  } catch (const zek_exception &ex) {
    // Only a plain memory error ends the chain quietly. Anything else, such as a user interrupt,
    // passes on, with prev_p already set if the step had begun.
    if (ex.error != ERRCODE_MEMORY || ex.reason != RETURN_ERROR) throw;
    this_frame->stop_reason = UNWIND_MEMORY_ERROR;
    // The exception's text dies with it, so it is copied to the obstack beside the frame; the
    // extra byte holds the final zero.
    if (ex.message && !ex.message->empty()) {
      size_t n = ex.message->size() + 1;
      char *copy = static_cast<char *>(obstack_alloc(&frame_obstack(), n));
      std::memcpy(copy, ex.message->c_str(), n);
      this_frame->stop_message = copy;
    }
    return nullptr;
  }
}

// The walk for users: it adds the backtrace settings to get_prev_frame_always. Code that needs the
// real caller, such as frame_unwind_caller_id, uses the other function, since main's caller is
// hidden here by default.
frame_info *get_prev_frame(frame_info *this_frame) {
  zek_assert_as(this_frame != nullptr, "this_frame != NULL");
  // Done before the stops below, so the innermost frame is in the stash even when no caller is
  // returned.
  if (this_frame->level == 0) get_frame_id(this_frame);
  CORE_ADDR pc = 0;
  bool pc_p = frame_pc_available(this_frame, &pc);

  // The test is on this frame, so main itself is still shown and its caller is not. An unavailable
  // pc skips the test and lets the walk go on.
  if (this_frame->level >= 0 && get_frame_type(this_frame) == NORMAL_FRAME &&
      !user_set_backtrace_options.backtrace_past_main && pc_p && inside_main_func(this_frame)) {
    trace_prev_stop(this_frame, "inside main func");
    return nullptr;
  }
  // The caller would be number level + 2 counted from one. With a limit of 3, level 1 gives 3 and
  // may go on, while level 2 gives 4 and stops, leaving frames 0 to 2.
  if (static_cast<unsigned>(this_frame->level + 2) > user_set_backtrace_options.backtrace_limit) {
    trace_prev_stop(this_frame, "backtrace limit exceeded");
    return nullptr;
  }
  if (this_frame->level >= 0 && get_frame_type(this_frame) == NORMAL_FRAME &&
      !user_set_backtrace_options.backtrace_past_entry && pc_p && inside_entry_func(this_frame)) {
    trace_prev_stop(this_frame, "inside entry func");
    return nullptr;
  }
  // A zero pc in a caller usually marks the end of the stack. Level 0 is exempt, because a call
  // through a null function pointer gives the innermost frame pc 0 and its caller is just what the
  // user wants to see.
  if (this_frame->level > 0 &&
      (get_frame_type(this_frame) == NORMAL_FRAME || get_frame_type(this_frame) == INLINE_FRAME) &&
      get_frame_type(get_next_frame(this_frame)) == NORMAL_FRAME && pc_p && pc == 0) {
    trace_prev_stop(this_frame, "zero PC");
    return nullptr;
  }
  return get_prev_frame_always(this_frame);
}

unwind_stop_reason get_frame_unwind_stop_reason(frame_info *frame) {
  // Called for its effect: the reason means nothing until the step outward has been tried.
  get_prev_frame_always(frame);
  zek_assert_as(frame->prev_p, "frame->prev_p");
  return frame->stop_reason;
}

// Meant for a frame already known to have no caller, which the assertions enforce. The copied
// error text is preferred because it is more exact than the general wording.
const char *frame_stop_reason_string(frame_info *fi) {
  zek_assert_as(fi->prev_p, "fi->prev_p");
  zek_assert_as(fi->prev == nullptr, "fi->prev == NULL");
  if (fi->stop_message != nullptr) return fi->stop_message;
  return stop_reason_text(fi->stop_reason);
}

// Uses get_prev_frame_always so that the backtrace settings can't cut the way from an inlined
// function to the real one around it.
frame_info *skip_inline_and_tailcall_frames(frame_info *frame) {
  while (frame != nullptr &&
         (get_frame_type(frame) == INLINE_FRAME || get_frame_type(frame) == TAILCALL_FRAME))
    frame = get_prev_frame_always(frame);
  return frame;
}

frame_info *skip_tailcall_only_frames(frame_info *frame) {
  while (frame != nullptr && get_frame_type(frame) == TAILCALL_FRAME) frame = get_prev_frame(frame);
  return frame;
}

frame_info *first_frame_with_writable_code(frame_info *frame) {
  while (frame != nullptr && zekarch_code_of_frame_writable(get_frame_arch(frame), frame) == 0)
    frame = get_prev_frame(frame);
  return frame;
}

frame_id non_artificial_frame_id(frame_info *frame) {
  return get_frame_id(skip_inline_and_tailcall_frames(frame));
}

// Skips artificial frames twice: first to reach the function that really owns the stack frame,
// then on its caller, which may itself be inlined code. If the chain ends, the result is the null
// id and no error.
frame_id frame_unwind_caller_id(frame_info *frame) {
  frame_info *real = skip_inline_and_tailcall_frames(frame);
  if (real == nullptr) return null_frame_id;
  frame_info *prev = get_prev_frame_always(real);
  if (prev == nullptr) return null_frame_id;
  return get_frame_id(skip_inline_and_tailcall_frames(prev));
}

CORE_ADDR frame_unwind_caller_pc(frame_info *frame) {
  frame_info *real = skip_inline_and_tailcall_frames(frame);
  zek_assert_as(real != nullptr, "this_frame != NULL");
  return frame_unwind_pc(real);
}

zekarch *frame_unwind_caller_arch(frame_info *frame) {
  frame_info *real = skip_inline_and_tailcall_frames(frame);
  zek_assert_as(real != nullptr, "this_frame != NULL");
  return frame_unwind_arch(real);
}

std::unique_ptr<readonly_detached_regcache> save_frame_registers(frame_info *frame) {
  // A register that the unwinder can't supply is marked unavailable instead of raising an error,
  // so one lost register doesn't spoil the whole copy.
  return std::make_unique<readonly_detached_regcache>(
      get_frame_arch(frame), [frame](int regnum, zek_byte *buf) {
        return read_frame_register_checked(frame, regnum, buf) ? REG_VALID : REG_UNAVAILABLE;
      });
}

// ---------------------------------------------------------------------------
// The pc, function and architecture of frames.

CORE_ADDR frame_unwind_pc(frame_info *this_frame) {
  // The first call asks the architecture and stores the answer, good or bad; later ones go
  // straight to the switch. An error other than the two named leaves the status unknown, so it is
  // tried again next time.
  if (this_frame->prev_pc.status == CC_UNKNOWN) {
    zekarch *prev_arch = frame_unwind_arch(this_frame);
    try {
      this_frame->prev_pc.value = zekarch_unwind_pc(prev_arch, this_frame);
      this_frame->prev_pc.status = CC_VALUE;
    } catch (const zek_exception &ex) {
      if (ex.error == ERRCODE_UNAVAILABLE && ex.reason == RETURN_ERROR)
        this_frame->prev_pc.status = CC_UNAVAILABLE;
      else if (ex.error == ERRCODE_OPTIMIZED_OUT && ex.reason == RETURN_ERROR)
        this_frame->prev_pc.status = CC_NOT_SAVED;
      else
        throw;
    }
    if (frame_debug) {
      if (this_frame->prev_pc.status == CC_VALUE)
        trace(printf_to_string("{ frame_unwind_pc (this_frame=%d) -> %s }\n", this_frame->level,
                               prefixed_hex_string(this_frame->prev_pc.value)));
      else
        trace(printf_to_string(
            "{ frame_unwind_pc (this_frame=%d) -> %s }\n", this_frame->level,
            this_frame->prev_pc.status == CC_UNAVAILABLE ? "<unavailable>" : "<not saved>"));
    }
  }
  switch (this_frame->prev_pc.status) {
    case CC_VALUE:
      return this_frame->prev_pc.value;
    case CC_NOT_SAVED:
      raise_error_with_code(ERRCODE_OPTIMIZED_OUT, "PC not saved");
    case CC_UNAVAILABLE:
      raise_error_with_code(ERRCODE_UNAVAILABLE, "PC not available");
    default:
      raise_internal_error(zek_source_file, __LINE__, "unexpected prev_pc status: %d",
                           static_cast<int>(this_frame->prev_pc.status));
  }
}

CORE_ADDR get_frame_pc(frame_info *frame) {
  zek_assert_as(frame->next != nullptr, "frame->next != NULL");
  return frame_unwind_pc(frame->next);
}

// False covers only an unavailable pc. One that was not saved still raises its error, so callers
// must be ready for exceptions.
bool get_frame_pc_if_available(frame_info *frame, CORE_ADDR *pc) {
  zek_assert_as(frame->next != nullptr, "frame->next != NULL");
  try {
    *pc = frame_unwind_pc(frame->next);
  } catch (const zek_exception &ex) {
    if (ex.error == ERRCODE_UNAVAILABLE && ex.reason == RETURN_ERROR) return false;
    throw;
  }
  return true;
}

bool get_frame_pc_masked(frame_info *frame) {
  zek_assert_as(frame->next != nullptr, "frame->next != nullptr");
  // The flag is learned while the pc is being unwound, so the pc must have been read successfully
  // before this is asked.
  zek_assert_as(frame->next->prev_pc.status == CC_VALUE, "frame->next->prev_pc.status == CC_VALUE");
  return frame->next->prev_pc.masked;
}

void mark_frame_pc_masked(frame_info *frame) { frame->prev_pc.masked = true; }

CORE_ADDR frame_block_lookup_pc(frame_info *frame) {
  CORE_ADDR pc = get_frame_pc(frame);
  // Inline frames between this one and its real callee share this frame's pc, so they are skipped
  // to find what stopped this frame: a call, a signal or nothing.
  frame_info *next = frame->next;
  while (get_frame_type(next) == INLINE_FRAME) next = next->next;
  frame_type next_type = get_frame_type(next);
  frame_type this_type = get_frame_type(frame);
  // After a call the pc is the return address, which may already belong to the next line or, after
  // a call that never returns, to the next function. With pc 0x1005 the lookup uses 0x1004, inside
  // the call. The innermost frame and one interrupted by a signal keep their exact pc.
  if ((next_type == NORMAL_FRAME || next_type == TAILCALL_FRAME) &&
      (this_type == NORMAL_FRAME || this_type == TAILCALL_FRAME || this_type == INLINE_FRAME))
    return pc - 1;
  return pc;
}

bool frame_block_lookup_pc_if_available(frame_info *frame, CORE_ADDR *pc) {
  try {
    *pc = frame_block_lookup_pc(frame);
  } catch (const zek_exception &ex) {
    if (ex.error == ERRCODE_UNAVAILABLE && ex.reason == RETURN_ERROR) return false;
    throw;
  }
  return true;
}

bool frame_function_start_if_available(frame_info *this_frame, CORE_ADDR *start) {
  frame_info *next = this_frame->next;
  // The result is cached in the inner frame, like the pc. Errors other than an unavailable pc pass
  // through and leave it unset.
  if (next->prev_func.p == 0) {
    CORE_ADDR lookup;
    if (!frame_block_lookup_pc_if_available(this_frame, &lookup)) {
      next->prev_func.p = -1;
      if (frame_debug)
        trace(printf_to_string("{ get_frame_func (this_frame=%d) -> unavailable }\n",
                               this_frame->level));
    } else {
      next->prev_func.p = 1;
      next->prev_func.addr = function_start_at_pc(lookup);
      if (frame_debug)
        trace(printf_to_string("{ get_frame_func (this_frame=%d) -> %s }\n", this_frame->level,
                               prefixed_hex_string(next->prev_func.addr)));
    }
  }
  if (next->prev_func.p < 0) {
    *start = ~static_cast<CORE_ADDR>(0);
    return false;
  }
  *start = next->prev_func.addr;
  return true;
}

CORE_ADDR get_frame_func(frame_info *this_frame) {
  CORE_ADDR start;
  if (!frame_function_start_if_available(this_frame, &start))
    raise_error_with_code(ERRCODE_UNAVAILABLE, "PC not available");
  return start;
}

zekarch *frame_unwind_arch(frame_info *next_frame) {
  if (!next_frame->prev_arch.p) {
    if (next_frame->unwind == nullptr)
      frame_unwind_find_by_frame(next_frame, &next_frame->prologue_cache);
    // An unwinder without the hook says that its caller has the same architecture, so the question
    // moves one frame inward until some hook, at the latest the sentinel's, answers it.
    zekarch *arch = next_frame->unwind->prev_arch != nullptr
                        ? next_frame->unwind->prev_arch(next_frame, &next_frame->prologue_cache)
                        : get_frame_arch(next_frame);
    next_frame->prev_arch.arch = arch;
    next_frame->prev_arch.p = true;
    if (frame_debug)
      trace(printf_to_string("{ frame_unwind_arch (next_frame=%d) -> %s }\n", next_frame->level,
                             zekarch_printable_name(arch)));
  }
  return next_frame->prev_arch.arch;
}

zekarch *get_frame_arch(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  return frame_unwind_arch(frame->next);
}

CORE_ADDR frame_stack_pointer(frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  return zekarch_unwind_sp(arch, get_next_frame_sentinel_okay(frame));
}

language get_frame_language(frame_info *frame) {
  zek_assert_as(frame != nullptr, "frame != NULL");
  CORE_ADDR pc;
  if (!frame_block_lookup_pc_if_available(frame, &pc)) return language_unknown;
  compunit_symtab *cu = symbol_lookup_hooks().compunit_at_pc(pc);
  return cu ? symbol_lookup_hooks().compunit_source_language(cu) : language_unknown;
}

// ---------------------------------------------------------------------------
// Registers.

value *frame_unwind_register_value(frame_info *next_frame, int regnum) {
  zek_assert_as(next_frame != nullptr, "next_frame != NULL");
  if (next_frame->unwind == nullptr)
    frame_unwind_find_by_frame(next_frame, &next_frame->prologue_cache);
  // The value tells both the contents and where they were saved; the unwinder may return it lazy,
  // with nothing read yet.
  value *v = next_frame->unwind->prev_register(next_frame, &next_frame->prologue_cache, regnum);
  if (frame_debug) {
    zekarch *arch = frame_unwind_arch(next_frame);
    const char *name = zekarch_register_name(arch, regnum);
    std::string out =
        printf_to_string("{ frame_unwind_register_value (frame=%d,regnum=%d(%s),...) ->",
                         next_frame->level, regnum, name ? name : "");
    if (value_is_optimized_out(v)) {
      out += v->lval == lval_register ? " <not saved>" : " <optimized out>";
    } else {
      if (v->lval == lval_register)
        out += printf_to_string(" register=%d", v->location.reg.regnum);
      else if (v->lval == lval_memory)
        out += std::string(" address=") + prefixed_hex_string(value_address(v));
      else
        out += " computed";
      // Tracing must not fetch a lazy value, since that would read the target and could fail.
      if (v->lazy) {
        out += " lazy";
      } else {
        out += " bytes=[";
        const zek_byte *bytes = value_get_contents(v);
        for (int i = 0; i < register_size(arch, regnum); ++i)
          out += printf_to_string("%02x", bytes[i]);
        out += "]";
      }
    }
    trace(out + " }\n");
  }
  return v;
}

value *frame_register_value(frame_info *frame, int regnum) {
  return frame_unwind_register_value(frame->next, regnum);
}

void frame_register_unwind(frame_info *next_frame, int regnum, int *optimizedp, int *unavailablep,
                           int *lvalp, CORE_ADDR *addrp, int *realnump, zek_byte *buf) {
  zek_assert_as(optimizedp != nullptr && unavailablep != nullptr && lvalp != nullptr &&
                    addrp != nullptr && realnump != nullptr,
                "optimizedp != NULL && lvalp != NULL && addrp != NULL && realnump != NULL");
  value *v = frame_unwind_register_value(next_frame, regnum);
  zek_assert_as(v != nullptr, "value != NULL");
  // One count while we look; the command's mark would keep it otherwise.
  value_counted_ref held = value_detach_from_chain(v);
  *optimizedp = value_is_optimized_out(v);
  *unavailablep = !value_fully_available(v);
  *lvalp = v->lval;
  *addrp = v->lval == lval_memory ? value_address(v) : 0;
  *realnump = v->lval == lval_register ? v->location.reg.regnum : -1;
  // A null buffer asks for the location only. Otherwise it must hold the full length of the
  // register's type, and it is zeroed when the contents can't be had, so no stale bytes are left
  // in it.
  if (buf != nullptr) {
    size_t len = TYPE_LENGTH(value_type(v));
    if (!*optimizedp && !*unavailablep)
      std::memcpy(buf, value_get_all_contents(v), len);
    else
      std::memset(buf, 0, len);
  }
}

void frame_register(frame_info *frame, int regnum, int *optimizedp, int *unavailablep, int *lvalp,
                    CORE_ADDR *addrp, int *realnump, zek_byte *buf) {
  zek_assert_as(frame != nullptr && frame->next != nullptr, "frame != NULL && frame->next != NULL");
  frame_register_unwind(frame->next, regnum, optimizedp, unavailablep, lvalp, addrp, realnump, buf);
}

bool read_frame_register_checked(frame_info *frame, int regnum, zek_byte *buf) {
  int optimized, unavailable, lval, realnum;
  CORE_ADDR addr;
  frame_register(frame, regnum, &optimized, &unavailable, &lval, &addr, &realnum, buf);
  return !optimized && !unavailable;
}

void unwind_frame_register(frame_info *next_frame, int regnum, zek_byte *buf) {
  int optimized, unavailable, lval, realnum;
  CORE_ADDR addr;
  frame_register_unwind(next_frame, regnum, &optimized, &unavailable, &lval, &addr, &realnum, buf);
  // Checked first, so a register that is both lost and unavailable is reported as not saved.
  if (optimized) raise_error_with_code(ERRCODE_OPTIMIZED_OUT, "Register %d was not saved", regnum);
  if (unavailable)
    raise_error_with_code(ERRCODE_UNAVAILABLE, "Register %d is not available", regnum);
}

void read_frame_register(frame_info *frame, int regnum, zek_byte *buf) {
  unwind_frame_register(frame->next, regnum, buf);
}

namespace {

// The register's bytes unwound from the next frame, as an integer.
ULONGEST unwound_register_bits(frame_info *next_frame, int regnum, bool is_signed) {
  zekarch *arch = frame_unwind_arch(next_frame);
  int size = register_size(arch, regnum);
  value *v = frame_unwind_register_value(next_frame, regnum);
  value_counted_ref held = value_detach_from_chain(v);
  if (value_is_optimized_out(v))
    raise_error_with_code(ERRCODE_OPTIMIZED_OUT, "Register %d was not saved", regnum);
  if (!value_fully_available(v))
    raise_error_with_code(ERRCODE_UNAVAILABLE, "Register %d is not available", regnum);
  const zek_byte *bytes = value_get_all_contents(v);
  // The result has 64 bits, so at most the first eight bytes of a wider register are converted.
  size_t len = static_cast<size_t>(size > 8 ? 8 : size);
  return is_signed
             ? static_cast<ULONGEST>(bytes_to_signed_integer(bytes, len, zekarch_byte_order(arch)))
             : bytes_to_unsigned_integer(bytes, len, zekarch_byte_order(arch));
}

}  // namespace

LONGEST frame_unwind_register_signed(frame_info *next_frame, int regnum) {
  return static_cast<LONGEST>(unwound_register_bits(next_frame, regnum, true));
}

ULONGEST frame_unwind_register_unsigned(frame_info *next_frame, int regnum) {
  return unwound_register_bits(next_frame, regnum, false);
}

LONGEST frame_register_signed(frame_info *frame, int regnum) {
  return frame_unwind_register_signed(frame->next, regnum);
}

ULONGEST frame_register_unsigned(frame_info *frame, int regnum) {
  return frame_unwind_register_unsigned(frame->next, regnum);
}

bool frame_register_unsigned_if_available(frame_info *frame, int regnum, ULONGEST *val) {
  value *v = frame_register_value(frame, regnum);
  value_counted_ref held = value_detach_from_chain(v);
  if (value_is_optimized_out(v) || !value_fully_available(v)) return false;
  // Prefers the architecture that the value itself carries and falls back to the frame's, which
  // decides the byte order.
  zekarch *arch = value_architecture(v) ? value_architecture(v) : get_frame_arch(frame);
  size_t len = TYPE_LENGTH(value_type(v));
  *val = bytes_to_unsigned_integer(value_get_all_contents(v), len > 8 ? 8 : len,
                                   zekarch_byte_order(arch));
  return true;
}

void frame_register_unwind_location(frame_info *frame, int regnum, int *optimizedp, int *lvalp,
                                    CORE_ADDR *addrp, int *realnump) {
  zek_assert_as(frame == nullptr || frame->level >= 0,
                "this_frame == NULL || this_frame->level >= 0");
  // Follows the register inward to where its contents really are. If frame 2 finds it unchanged in
  // a register, frame 1 is asked about that register, and so on, until it is saved in memory,
  // lost, or still live in a register at level 0.
  while (frame != nullptr) {
    int unavailable;
    frame_register_unwind(frame, regnum, optimizedp, &unavailable, lvalp, addrp, realnump, nullptr);
    if (*optimizedp || *lvalp != lval_register || frame->level == 0) break;
    regnum = *realnump;
    frame = get_next_frame(frame);
  }
}

void write_frame_register(frame_info *frame, int regnum, const zek_byte *buf) {
  zekarch *arch = get_frame_arch(frame);
  int optimized, unavailable, lval, realnum;
  CORE_ADDR addr;
  // No buffer is passed, because only the location is wanted.
  frame_register(frame, regnum, &optimized, &unavailable, &lval, &addr, &realnum, nullptr);
  if (optimized) raise_error("Attempt to assign to a register that was not saved.");
  // The caller's register may live in a stack slot or still be in the machine. Writing to that
  // place changes what the outer frame sees; a computed value has no place and is refused.
  if (lval == lval_memory) {
    write_memory_or_error(addr, buf, static_cast<size_t>(register_size(arch, regnum)));
  } else if (lval == lval_register) {
    current_thread_regcache()->cooked_write(realnum, buf);
  } else {
    raise_error("Attempt to assign to an unmodifiable value.");
  }
}

namespace {

// Skips whole registers the offset covers; checks the length against the
// registers that follow.
void locate_register_bytes(zekarch *arch, int *regnum, uint64_t *offset, uint64_t len) {
  int numregs = zekarch_num_cooked_regs(arch);
  // With 8-byte registers, an offset of 20 becomes the second register further on with offset 4.
  // Registers of size 0 are passed over, since any offset covers them.
  while (*regnum < numregs && *offset >= static_cast<uint64_t>(register_size(arch, *regnum))) {
    *offset -= static_cast<uint64_t>(register_size(arch, *regnum));
    ++*regnum;
  }
  uint64_t maxsize = 0;
  // Counts how many bytes follow without a gap; a register of size 0 ends the run. The check keeps
  // for_each_register_piece from running past the last register on bad debug information.
  for (int i = *regnum; i < numregs; ++i) {
    int size = register_size(arch, i);
    if (size == 0) break;
    maxsize += static_cast<uint64_t>(size);
  }
  maxsize = maxsize > *offset ? maxsize - *offset : 0;
  if (len > maxsize)
    raise_error("Bad debug information detected: Attempt to read %d bytes from registers.",
                static_cast<int>(len));
}

}  // namespace

namespace {

// Calls the piece function for each register the bytes touch, with the
// offset into it and the length of the piece, until it answers false.
template <typename F>
bool for_each_register_piece(zekarch *arch, int regnum, uint64_t offset, uint64_t len, F piece) {
  locate_register_bytes(arch, &regnum, &offset, len);
  // Only the first piece can start inside a register, so the offset becomes 0 after it.
  for (uint64_t done = 0; done < len; offset = 0, ++regnum) {
    uint64_t size = static_cast<uint64_t>(register_size(arch, regnum));
    // With 8-byte registers, offset 12 and length 8 start at byte 4 of the second register: the
    // first piece has min(8, 4) = 4 bytes and the next min(4, 8) = 4 from the start of the third.
    uint64_t curr = std::min(len - done, size - offset);
    if (!piece(regnum, offset, curr, size, done)) return false;
    done += curr;
  }
  return true;
}

}  // namespace

bool get_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              uint8_t *buf, int *optimizedp, int *unavailablep) {
  bool read = for_each_register_piece(
      get_frame_arch(frame), regnum, offset, len,
      [&](int r, uint64_t at, uint64_t curr, uint64_t size, uint64_t done) {
        // A whole register goes straight into the caller's buffer. A part needs the complete value
        // first, from which the piece is copied, since a register can't be read in fractions.
        if (curr == size) {
          int lval, realnum;
          CORE_ADDR addr;
          frame_register(frame, r, optimizedp, unavailablep, &lval, &addr, &realnum, buf + done);
          return !*optimizedp && !*unavailablep;
        }
        value *v = frame_unwind_register_value(frame->next, r);
        value_counted_ref held = value_detach_from_chain(v);
        *optimizedp = value_is_optimized_out(v);
        *unavailablep = !value_fully_available(v);
        if (*optimizedp || *unavailablep) return false;
        std::memcpy(buf + done, value_get_all_contents(v) + at, curr);
        return true;
      });
  // Needed for a length of 0, where no piece runs and the flags would otherwise stay unset.
  if (read) *optimizedp = *unavailablep = 0;
  return read;
}

void put_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              const uint8_t *buf) {
  for_each_register_piece(get_frame_arch(frame), regnum, offset, len,
                          [&](int r, uint64_t at, uint64_t curr, uint64_t size, uint64_t done) {
                            if (curr == size) {
                              write_frame_register(frame, r, buf + done);
                              return true;
                            }
                            // A part of a register: patch its current contents.
                            value *v = frame_unwind_register_value(frame->next, r);
                            value_counted_ref held = value_detach_from_chain(v);
                            // Copied out so that the bytes around the piece go back unchanged:
                            // writing 2 bytes at offset 4 of an 8-byte register keeps bytes 0 to 3
                            // and 6 to 7.
                            std::vector<zek_byte> whole(value_get_all_contents(v),
                                                        value_get_all_contents(v) + size);
                            std::memcpy(whole.data() + at, buf + done, curr);
                            write_frame_register(frame, r, whole.data());
                            return true;
                          });
}

// ---------------------------------------------------------------------------
// Memory through a frame.

void frame_memory_read(frame_info *, CORE_ADDR addr, zek_byte *buf, int len) {
  // The frame isn't used for the read; it is in the signature so that unwinders can pass the frame
  // on whose behalf they read.
  read_memory_or_error(addr, buf, static_cast<size_t>(len));
}

bool frame_memory_read_safe(frame_info *, CORE_ADDR addr, zek_byte *buf, int len) {
  // Failure comes back as false instead of an error, for callers that probe addresses which may
  // not be readable.
  return target_read_memory_exact(addr, buf, static_cast<size_t>(len)) == 0;
}

LONGEST frame_memory_signed(frame_info *frame, CORE_ADDR addr, int len) {
  zek_byte buf[8] = {};
  // Limits the read to the buffer; a longer request is cut to its first eight bytes.
  int n = len > 8 ? 8 : len;
  frame_memory_read(frame, addr, buf, n);
  return bytes_to_signed_integer(buf, static_cast<size_t>(n),
                                 zekarch_byte_order(get_frame_arch(frame)));
}

ULONGEST frame_memory_unsigned(frame_info *frame, CORE_ADDR addr, int len) {
  zek_byte buf[8] = {};
  int n = len > 8 ? 8 : len;
  frame_memory_read(frame, addr, buf, n);
  return bytes_to_unsigned_integer(buf, static_cast<size_t>(n),
                                   zekarch_byte_order(get_frame_arch(frame)));
}

// ---------------------------------------------------------------------------
// The sniffing protocol.

void frame_prepare_for_sniffer(frame_info *frame, const frame_unwind *unwinder) {
  // Installed while the unwinder is still on trial, because the functions it calls may need
  // frame->unwind to be set; otherwise they would start another search for this same frame.
  zek_assert_as(frame->unwind == nullptr, "frame->unwind == NULL");
  frame->unwind = unwinder;
}

void frame_cleanup_after_sniffer(frame_info *frame) {
  // Undoes a trial that found no match. A sniffer must not leave a cache behind, extend the chain
  // or compute the id, since all three would rest on an unwinder that is now being rejected.
  zek_assert_as(frame->prologue_cache == nullptr, "frame->prologue_cache == NULL");
  zek_assert_as(!frame->prev_p, "!frame->prev_p");
  zek_assert_as(!frame->this_id.p, "!frame->this_id.p");
  // What the rejected unwinder led to is forgotten too, so the next candidate starts afresh; the
  // unwinder itself is cleared last.
  frame->prev_func.p = 0;
  frame->prev_func.addr = 0;
  frame->unwind = nullptr;
}

// ---------------------------------------------------------------------------
// Settings.

namespace {

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct frame_command_lists {
  cmd_list set_backtrace_cmdlist;
  cmd_list show_backtrace_cmdlist;
};
static frame_command_lists &frame_lists() {
  static frame_command_lists record;
  return record;
}

set_backtrace_options *options_of(void *ctx) { return static_cast<set_backtrace_options *>(ctx); }

void show_backtrace_past_main(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether backtraces should continue past \"main\" is %s.\n", value);
}

void show_backtrace_past_entry(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(
      file, "Whether backtraces should continue past the entry point of a program is %s.\n", value);
}

void show_backtrace_limit(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "An upper bound on the number of backtrace levels is %s.\n", value);
}

void show_frame_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Frame debugging is %s.\n", value);
}

void set_backtrace(const char *, int) {
  print_help_list(&frame_lists().set_backtrace_cmdlist, "set backtrace ", -1, zek_stdout);
}

void show_backtrace(const char *, int from_tty) {
  show_settings_list(&frame_lists().show_backtrace_cmdlist, from_tty, "");
}

}  // namespace

// The fields are reached through a context pointer, so the same table can serve the global
// settings here and any other set_backtrace_options record. The array size is written out and must
// grow with the rows.
const zek::option::option_def set_backtrace_option_defs[2] = {
    {"past-main", var_boolean,
     [](void *ctx) -> void * { return &options_of(ctx)->backtrace_past_main; }, nullptr, true,
     show_backtrace_past_main, "Set whether backtraces should continue past \"main\".",
     "Show whether backtraces should continue past \"main\".",
     "Normally the caller of \"main\" is not of interest, so ZEK will terminate\n"
     "the backtrace at \"main\".  Set this if you need to see the rest\n"
     "of the stack trace."},
    {"past-entry", var_boolean,
     [](void *ctx) -> void * { return &options_of(ctx)->backtrace_past_entry; }, nullptr, true,
     show_backtrace_past_entry,
     "Set whether backtraces should continue past the entry point of a program.",
     "Show whether backtraces should continue past the entry point of a program.",
     "Normally there are no callers beyond the entry point of a program, so ZEK\n"
     "will terminate the backtrace there.  Set this if you need to see\n"
     "the rest of the stack trace."},
};

void _initialize_frame() {
  // Cached frames hold registers and memory read from the old target, so a change of target has to
  // drop them.
  zek::observers::events.target_changed.add_observer([](target_ops *) { reinit_frame_cache(); });

  add_prefix_command("backtrace", class_internals, set_backtrace,
                     "Set backtrace specific variables.\n"
                     "Configure backtrace variables such as the backtrace limit",
                     &frame_lists().set_backtrace_cmdlist, "set backtrace ", 0, &cli_lists.setlist);
  add_prefix_command("backtrace", class_internals, show_backtrace,
                     "Show backtrace specific variables.\n"
                     "Show backtrace variables such as the backtrace limit.",
                     &frame_lists().show_backtrace_cmdlist, "show backtrace ", 0,
                     &cli_lists.showlist);

  // get_prev_frame compares levels with the stored number and has no case for unlimited, so no
  // limit has to be stored as a number that no level reaches.
  add_setshow_uinteger_setting(
      "limit", class_obscure, &user_set_backtrace_options.backtrace_limit,
      "Set an upper bound on the number of backtrace levels.",
      "Show the upper bound on the number of backtrace levels.",
      "No more than the specified number of frames can be displayed or examined.\n"
      "Literal \"unlimited\" or zero means no limit.",
      nullptr, show_backtrace_limit, &frame_lists().set_backtrace_cmdlist,
      &frame_lists().show_backtrace_cmdlist);

  zek::option::add_setshow_cmds_for_options(
      class_stack, &user_set_backtrace_options, set_backtrace_option_defs,
      std::size(set_backtrace_option_defs), &frame_lists().set_backtrace_cmdlist,
      &frame_lists().show_backtrace_cmdlist);

  add_setshow_zuinteger_setting(
      "frame", class_internals, &frame_debug, "Set frame debugging.", "Show frame debugging.",
      "When non-zero, frame specific internal debugging is enabled.", nullptr, show_frame_debug,
      &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_frame() { register_session_snapshot(user_set_backtrace_options); }

// The architecture commands and printers work in: the selected frame's
// (declared with the registry in arch_utils.h).
zekarch *current_architecture() {
  // This may select the innermost frame as a side effect. Without readable frames, as before the
  // program runs, the target's own architecture is used.
  if (frame_info *frame = selected_frame_if_frames()) return get_frame_arch(frame);
  return target_zekarch();
}
