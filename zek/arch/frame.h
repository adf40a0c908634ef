// The frame chain: frame identities, the frame cache built lazily from the
// innermost frame outwards, the selected frame, unwinding one frame to its
// caller with the stop checks, and the registers and memory seen through a
// frame.  The unwinder tables are in frame_unwind.h, frame bases in
// frame_base.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zek/inferior/frame_id.h"
#include "zeksupport/common_types.h"
#include "zeksupport/language_code.h"

struct frame_info;
struct frame_unwind;
struct value;
struct block;
struct symbol;
struct symtab_and_line;
struct program_space;
struct address_space;
class zekarch;
class regcache;
class readonly_detached_regcache;

namespace zek::option {
struct option_def;
}

frame_id make_frame_id(CORE_ADDR stack_addr, CORE_ADDR code_addr);
frame_id make_frame_id_special(CORE_ADDR stack_addr, CORE_ADDR code_addr, CORE_ADDR special_addr);
frame_id make_frame_id_unavailable_stack(CORE_ADDR code_addr);
frame_id make_frame_id_unavailable_stack_special(CORE_ADDR code_addr, CORE_ADDR special_addr);
frame_id make_frame_id_stack_only(CORE_ADDR stack_addr);

bool frame_id_p(frame_id id);
bool frame_id_artificial_p(frame_id id);
bool frame_id_eq(frame_id l, frame_id r);
// Whether l is strictly inner to (called by) r.
bool frame_id_inner(zekarch *arch, frame_id l, frame_id r);
// The id in the trace form: "{stack=0x...,code=0x...,!special}".
std::string frame_id_to_string(frame_id id);

enum frame_type : int {
  NORMAL_FRAME = 0,
  DUMMY_FRAME = 1,
  INLINE_FRAME = 2,
  TAILCALL_FRAME = 3,
  SIGTRAMP_FRAME = 4,
  ARCH_FRAME = 5,
  SENTINEL_FRAME = 6,
};
const char *frame_type_name(frame_type type);

// Why a frame has no caller.  Up to UNWIND_OUTERMOST the stack ended
// normally; the rest are reported to the user as an abnormal end.
enum unwind_stop_reason : int {
  UNWIND_NO_REASON = 0,
  UNWIND_NULL_ID = 1,
  UNWIND_OUTERMOST = 2,
  UNWIND_UNAVAILABLE = 3,
  UNWIND_INNER_ID = 4,
  UNWIND_SAME_ID = 5,
  UNWIND_NO_SAVED_PC = 6,
  UNWIND_MEMORY_ERROR = 7,
  UNWIND_FIRST_ERROR = UNWIND_UNAVAILABLE,
};
const char *stop_reason_text(unwind_stop_reason reason);
const char *unwind_stop_reason_name(unwind_stop_reason reason);

// ---------------------------------------------------------------------------
// The frame cache.

// Zero-filled memory on the frame obstack; it goes with the frame cache.
void *frame_cache_obstack_alloc(unsigned long size);
template <typename T>
T *frame_obstack_zalloc() {
  return static_cast<T *>(frame_cache_obstack_alloc(sizeof(T)));
}

frame_id get_frame_id(frame_info *frame);
frame_info *find_frame_by_id(frame_id id);
frame_id frame_unwind_caller_of_id(frame_id id);

// The innermost frame; "No registers.", "No stack." or "No memory." when
// the target has none.
frame_info *get_current_frame();
bool frames_available();
// The selected frame, selecting the innermost when none is; without frames
// a given message is raised as the error.
frame_info *get_selected_frame(const char *message = nullptr);
frame_info *selected_frame_if_frames();
frame_info *selected_frame_or_null();
void make_frame_selected(frame_info *frame);
frame_id save_selected_frame_id();
void restore_selected_frame_by_id(frame_id id);

// Keeps the selected frame's id and selects that frame again at the end of
// the scope.
class selected_frame_restorer {
 public:
  selected_frame_restorer();
  ~selected_frame_restorer();
  selected_frame_restorer(const selected_frame_restorer &) = delete;
  selected_frame_restorer &operator=(const selected_frame_restorer &) = delete;

 private:
  frame_id m_id;
};

// A free-standing frame at level 0 for a stack address and pc.
frame_info *create_new_frame(CORE_ADDR stack_addr, CORE_ADDR pc);
frame_info *get_next_frame(frame_info *frame);
frame_info *get_next_frame_sentinel_okay(frame_info *frame);
// Throws the whole cache away; every change of target state does.
void reinit_frame_cache();
// Counts the cache's rebuilds: a holder of an entry that sees it change
// finds its frame again by id.
unsigned long frame_cache_generation();
// FRAME's id in *ID when it is already computed; false when not (an
// innermost frame before anyone asked, or one being sniffed).
bool frame_id_if_computed(frame_info *frame, frame_id *id);

int get_frame_level(frame_info *frame);
frame_type get_frame_type(frame_info *frame);
bool frame_unwinder_is(frame_info *frame, const frame_unwind *unwinder);
// The frame's cache slot when UNWINDER unwinds it, else null.
void **frame_unwinder_cache(frame_info *frame, const frame_unwind *unwinder);
program_space *frame_program_space(frame_info *frame);
program_space *frame_unwind_program_space(frame_info *frame);
const address_space *frame_address_space(frame_info *frame);
CORE_ADDR frame_id_stack_address(frame_info *frame);

// A normal frame's base, locals and arguments addresses; 0 for others.
CORE_ADDR frame_base_address(frame_info *frame);
CORE_ADDR frame_locals_address(frame_info *frame);
CORE_ADDR frame_args_address(frame_info *frame);
// The spellings the value code calls.
inline uint64_t get_frame_args_address(frame_info *frame) { return frame_args_address(frame); }
inline uint64_t get_frame_locals_address(frame_info *frame) { return frame_locals_address(frame); }

// ---------------------------------------------------------------------------
// Unwinding.

frame_info *get_prev_frame_always(frame_info *frame);
// The caller within the user's limits (past main, past entry, limit).
frame_info *get_prev_frame(frame_info *frame);
unwind_stop_reason get_frame_unwind_stop_reason(frame_info *frame);
const char *frame_stop_reason_string(frame_info *frame);

frame_info *skip_inline_and_tailcall_frames(frame_info *frame);
frame_info *skip_tailcall_only_frames(frame_info *frame);
frame_info *first_frame_with_writable_code(frame_info *frame);
frame_id non_artificial_frame_id(frame_info *frame);
frame_id frame_unwind_caller_id(frame_info *frame);
CORE_ADDR frame_unwind_caller_pc(frame_info *frame);
zekarch *frame_unwind_caller_arch(frame_info *frame);

std::unique_ptr<readonly_detached_regcache> save_frame_registers(frame_info *frame);

CORE_ADDR frame_unwind_pc(frame_info *frame);
CORE_ADDR get_frame_pc(frame_info *frame);
bool get_frame_pc_if_available(frame_info *frame, CORE_ADDR *pc);
bool get_frame_pc_masked(frame_info *frame);
void mark_frame_pc_masked(frame_info *frame);
// The address for block and symbol lookups: a caller's pc moved back into
// the calling instruction.
CORE_ADDR frame_block_lookup_pc(frame_info *frame);
bool frame_block_lookup_pc_if_available(frame_info *frame, CORE_ADDR *pc);
bool frame_function_start_if_available(frame_info *frame, CORE_ADDR *start);
CORE_ADDR get_frame_func(frame_info *frame);
zekarch *frame_unwind_arch(frame_info *next_frame);
zekarch *get_frame_arch(frame_info *frame);
CORE_ADDR frame_stack_pointer(frame_info *frame);
language get_frame_language(frame_info *frame);

// Registers: the value of register R in frame F comes from the unwinder of
// F's next frame.
value *frame_unwind_register_value(frame_info *next_frame, int regnum);
value *frame_register_value(frame_info *frame, int regnum);
inline value *get_frame_register_value(frame_info *frame, int regnum) {
  return frame_register_value(frame, regnum);
}
void frame_register_unwind(frame_info *next_frame, int regnum, int *optimizedp, int *unavailablep,
                           int *lvalp, CORE_ADDR *addrp, int *realnump, zek_byte *buf);
void frame_register(frame_info *frame, int regnum, int *optimizedp, int *unavailablep, int *lvalp,
                    CORE_ADDR *addrp, int *realnump, zek_byte *buf);
bool read_frame_register_checked(frame_info *frame, int regnum, zek_byte *buf);
void unwind_frame_register(frame_info *next_frame, int regnum, zek_byte *buf);
void read_frame_register(frame_info *frame, int regnum, zek_byte *buf);
LONGEST frame_unwind_register_signed(frame_info *next_frame, int regnum);
ULONGEST frame_unwind_register_unsigned(frame_info *next_frame, int regnum);
LONGEST frame_register_signed(frame_info *frame, int regnum);
ULONGEST frame_register_unsigned(frame_info *frame, int regnum);
bool frame_register_unsigned_if_available(frame_info *frame, int regnum, ULONGEST *val);
void frame_register_unwind_location(frame_info *frame, int regnum, int *optimizedp, int *lvalp,
                                    CORE_ADDR *addrp, int *realnump);
void write_frame_register(frame_info *frame, int regnum, const zek_byte *buf);
// Bytes of registers starting at an offset into one register and running
// on into the following ones; false with the flags when some byte is
// optimized out or unavailable.
bool get_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              uint8_t *buf, int *optimizedp, int *unavailablep);
void put_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              const uint8_t *buf);

void frame_memory_read(frame_info *frame, CORE_ADDR addr, zek_byte *buf, int len);
bool frame_memory_read_safe(frame_info *frame, CORE_ADDR addr, zek_byte *buf, int len);
LONGEST frame_memory_signed(frame_info *frame, CORE_ADDR addr, int len);
ULONGEST frame_memory_unsigned(frame_info *frame, CORE_ADDR addr, int len);

// The sniffing protocol of the unwinder search.
void frame_prepare_for_sniffer(frame_info *frame, const frame_unwind *unwinder);
void frame_cleanup_after_sniffer(frame_info *frame);

// ---------------------------------------------------------------------------
// Settings.

struct set_backtrace_options {
  bool backtrace_past_main = false;
  bool backtrace_past_entry = false;
  // The largest value is unlimited.
  unsigned int backtrace_limit = UINT32_MAX;
};
extern set_backtrace_options user_set_backtrace_options;
// The "past-main" and "past-entry" options of the backtrace command.
extern const zek::option::option_def set_backtrace_option_defs[2];
// The "debug frame" level.
extern unsigned int frame_debug;

// Where a frame's innermost block is, and the innermost frame executing in
// a block (blockframe.h holds the rest of the pc-to-function queries).
const block *get_frame_block(frame_info *frame, uint64_t *addr_in_block);
// The selected frame's block; null without frames.
const block *selected_frame_block(CORE_ADDR *addr_in_block);
frame_info *innermost_frame_of_block(const block *b);
inline frame_info *block_innermost_frame(const block *b) { return innermost_frame_of_block(b); }

// The value of a user register (numbers past the cooked registers).
value *value_of_user_reg(int regnum, frame_info *frame);

void _initialize_frame();
