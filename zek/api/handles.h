// Small values the front ends hold of the program: an architecture and its
// register groups, a source file and a line in it, a frame and its
// identity, a frame's or a thread's registers.  Each is a pointer (a
// frame's identity a few words) with methods, cheap to copy and compare,
// so a window can redraw per stop without reaching beneath the interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/api/frames.h"
#include "zek/api/handle_records.h"
#include "zeksupport/common_types.h"

class zekarch;
class ui_file;
class ui_out;
class regcache;
class readonly_detached_regcache;
struct reggroup;
struct symtab;
struct frame_info;
struct frame_id;
struct symtab_and_line;
class value_ref;
class block_ref;
class object_file;
class symbol_ref;
struct listed_argument;
class line_table_rows;
struct registry_data;
namespace zek::observers {
struct token;
}

// A group of registers ("general", "float", "all", ...); the groups live
// as long as the program.  The architectures' side converts it
// (arch/arch_handles.h).
class register_group {
 public:
  register_group() = default;
  // The group the register window shows first.
  static register_group general();

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const register_group &) const = default;
  const char *name() const;

 private:
  friend struct handle_records;
  const void *entry_ = nullptr;
};

// An architecture; the tables live as long as the program.
class arch_handle {
 public:
  arch_handle() = default;
  // The architecture commands use when no frame says otherwise.
  static arch_handle selected();
  // The program's architecture, whatever frame is selected.
  static arch_handle program();

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const arch_handle &) const = default;

  // The printable name, as "show architecture" writes it.
  const char *name() const;
  // A slot every architecture holds, filled by MAKE on its first ask (the
  // result lives as long as the architecture), and this one's value of it.
  static registry_data *new_slot(void *(*make)(arch_handle arch));
  void *slot_value(registry_data *slot) const;
  // BYTES of storage that live as long as the architecture.
  void *storage(unsigned bytes) const;

  // The width of its addresses in bits, and ADDR in that width.
  int address_bits() const;
  std::string address_text(uint64_t addr) const;
  // ADDR in the address style followed by its "<symbol+offset>" form, as
  // code listings show it (styled when styling is on).
  std::string code_address_text(uint64_t addr) const;
  // The "<symbol+offset>" form of ADDR, demangled as the settings say;
  // empty when no symbol precedes it.
  std::string symbol_text(uint64_t addr) const;
  // Prints the instruction at ADDR to STREAM and gives its length (none
  // decoded when not positive); memory that cannot be read raises.
  int print_instruction(uint64_t addr, ui_file *stream) const;

  // The size of the smallest addressable unit of memory in bytes.
  int memory_unit_size() const;
  // VALUE as SIZE bytes (at most 8) in the architecture's byte order.
  void signed_bytes(int64_t value, zek_byte *bytes, size_t size) const;
  // The SIZE-byte signed word at BYTES in FORMAT (a print format letter),
  // as memory dumps show it.
  std::string word_text(const zek_byte *bytes, size_t size, int format) const;
  // Disassembles LOW .. HIGH (at most COUNT instructions unless negative)
  // to OUT in listing MODE 0-5 (source, raw bytes, both orders).
  void disassemble(ui_out *out, int mode, int count, uint64_t low, uint64_t high) const;

  // The registers of GROUP that have a name, in number order.
  std::vector<int> registers_in(register_group group) const;
  // Every register number, raw and pseudo; whether REGNUM is one of them
  // with a name.
  int register_count() const;
  bool has_register(int regnum) const;
  const char *register_name(int regnum) const;
  // The number of the register NAME (LENGTH characters; negative: all of
  // it) names, a user register's included; -1 when none.  The name of
  // REGNUM among those (null or empty when it has none), and the size of
  // its raw contents in bytes.
  int register_number(const char *name, int length) const;
  const char *register_or_user_name(int regnum) const;
  int register_size(int regnum) const;
  // The groups in order: the first after AFTER (the first one for none),
  // and the one before BEFORE (the last one for none); none past the end.
  register_group group_after(register_group after) const;
  register_group group_before(register_group before) const;
  std::vector<const char *> group_names() const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

// F told the architecture now in use each time it changes, attached under
// TOKEN (support/observable.h detaches it).
void observe_architecture_changes(std::function<void(arch_handle)> f,
                                  const zek::observers::token *token = nullptr);

// A source file of the program's symbol tables; good until its object
// file goes.  The symbol tables' side converts it (symtab/symtab_handles.h).
class source_file {
 public:
  source_file() = default;

  explicit operator bool() const { return entry_ != nullptr; }
  bool operator==(const source_file &) const = default;

  const char *full_path() const;
  // The name listings show (the file name as the symbols give it).
  const char *display_name() const;
  // The architecture of the object file it comes from; none when unknown.
  arch_handle arch() const;
  // The first code address of LINE; false when LINE has none.
  bool line_start(int line, uint64_t *pc) const;
  // The number of lines of the file's text; false when it cannot be read.
  bool line_count(size_t *count) const;
  // Lines FIRST .. LAST of the file's text, as listings read them.
  bool read_lines(int first, int last, std::string *text) const;
  // Prints lines [FIRST, STOP) as "list" does.
  void print_lines(int first, int stop) const;

  // The symbol tables' side (symbol_handles.h): the name as the debug
  // information records it, the object file it comes from, the producer
  // its unit names (null when none), the unit's global and static blocks,
  // and its line table.
  const char *recorded_name() const;
  object_file owner() const;
  const char *producer() const;
  block_ref global_block() const;
  block_ref static_block() const;
  line_table_rows line_table() const;

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

// A line of a source file; line 0 when none is known.
struct source_line {
  source_file file;
  int line = 0;
};
// A line of code: its source line and the addresses [pc, end) of its code
// (end 0: unknown).  Without a file the pc still stands.
struct code_line : source_line {
  uint64_t pc = 0;
  uint64_t end = 0;
};
// The line of code SAL names.
code_line code_line_of(const symtab_and_line &sal);
// The line "list" goes on from, and moving it.
code_line listing_position();
void set_listing_position(source_line position);
// The line PC's code belongs to, as listings find it (through the listing
// hooks), and as the line tables give it.
code_line line_of_pc(uint64_t pc);
code_line code_line_at(uint64_t pc);

// The start of the function PC lies in; false when no symbol covers it.
bool function_start_of(uint64_t pc, uint64_t *start);
// The code range [*LOW, *HIGH) of the function PC lies in; false when no
// symbol covers it.
bool function_range_of(uint64_t pc, uint64_t *low, uint64_t *high);
// The address of the code symbol nearest at or before PC; false when none.
bool code_symbol_at_or_before(uint64_t pc, uint64_t *addr);
// The address of the code symbol NAME; false when there is none.
bool code_symbol_address(const char *name, uint64_t *addr);

// A frame's identity, which outlives the frame: equal for the same frame
// after the frames are built again.
class frame_key {
 public:
  frame_key();
  // For the interface's own units: the key of ID, and the id it holds.
  explicit frame_key(const frame_id &id);
  frame_id id() const;
  bool operator==(const frame_key &other) const;
  // The keys an unwinder gives: stack and code addresses, a special one
  // beside them, or the stack address alone.
  static frame_key of_code(uint64_t stack, uint64_t code);
  static frame_key of_special(uint64_t stack, uint64_t code, uint64_t special);
  static frame_key of_stack(uint64_t stack);
  // As "maint print frame-id" shows it.
  std::string text() const;

 private:
  friend class frame_handle;
  alignas(8) unsigned char bytes_[32];
};

// A frame of the selected thread's stack.  It keeps the frame's identity
// (its id once known, its level) beside the entry of the frame cache, and
// when the frames are built again (at a stop or a register write) finds the
// frame again by that identity: none (false) when the frame is gone.
class frame_handle {
 public:
  frame_handle() = default;
  // The selected frame; none when the program has no frames.
  static frame_handle selected();
  // The selected frame (the innermost when none is); raises MESSAGE (none:
  // the usual one) when the program has no frames.
  static frame_handle selected_or_raise(const char *message = nullptr);
  // The innermost frame; raises when the program has no frames.
  static frame_handle innermost();
  // A frame made up for the stack address STACK and code address PC.
  static frame_handle made_up(uint64_t stack, uint64_t pc);
  // Whether the program has frames at all (it runs, or a core is open).
  static bool any();
  // The frame KEY identifies among those built; none when it is not there.
  static frame_handle of_key(const frame_key &key);

  explicit operator bool() const { return entry() != nullptr; }
  bool operator==(const frame_handle &other) const { return entry() == other.entry(); }

  frame_key key() const;
  int level() const;
  frame_kind kind() const;
  // Why it has no caller (none when it may have one).
  frame_stop stop_reason() const;
  uint64_t pc() const;
  // Whether its return address was signed (written " [PAC]").
  bool pc_is_masked() const;
  uint64_t stack_pointer() const;
  // The frame that called it and the one it called; none past either end.
  frame_handle caller() const;
  frame_handle callee() const;
  arch_handle arch() const;
  // The pc in *PC; false when it is unavailable.
  bool pc_if_known(uint64_t *pc) const;
  // The line of code the frame is at, as the frame printer finds it.
  code_line position() const;
  // Prints register REGNUM as "info registers" does, without paging.
  void print_register(int regnum, ui_file *stream) const;
  // The value of register REGNUM in the frame, a temporary of the command.
  value_ref register_value(int regnum) const;
  // For a front end's unwinder (unwinders.h): the caller's register REGNUM,
  // seen from the frame, with the saved BYTES (its raw size), or lost
  // (optimised out).
  value_ref saved_caller_register(int regnum, const zek_byte *bytes) const;
  value_ref lost_caller_register(int regnum) const;
  // The innermost block of its code (symbol_handles.h).
  block_ref block() const;
  // The name of the function it runs, as frame lines print it (empty when
  // unknown), and that function's symbol (none when there is none).
  std::string function_name() const;
  symbol_ref function() const;
  // Its argument SYM as the user's "entry-values" setting reads it: ARG its
  // value, ENTRY its value at entry (an entry_only form when one is shown,
  // else plain); symbol_handles.h has the record.
  void read_argument(symbol_ref sym, listed_argument *arg, listed_argument *entry) const;
  // Whether a frame line shows the frame's address before LINE, the
  // frame's line of code: the frame is not at the line's start.
  bool shows_address(const code_line &line) const;
  // Register REGNUM in FORMAT (a print format letter, 0 natural) in *TEXT;
  // false, with nothing read into TEXT, when SKIP_UNAVAILABLE and part of
  // it is unavailable.
  bool register_text(int regnum, char format, bool skip_unavailable, std::string *text) const;

  // The frame LEVELS out (in when negative), LEVELS left holding what the
  // stack end cut short.
  frame_handle levels_away(int *levels) const;
  uint64_t stack_address() const;
  // Selects the frame, telling the observers or not.
  void select() const;
  void select_and_report() const;

  // Prints the frame's line with its level: as a stack listing does (the
  // user's frame options, no arguments; also the default source line with
  // SET_SOURCE_LINE), as a stop or the frame command prints it, and the
  // same to OUT.
  void print_listing_line(bool set_source_line) const;
  void print_line(frame_line_parts parts) const;
  void print_line_to(ui_out *out, frame_line_parts parts) const;
  // Prints this frame and its callers, LOW .. HIGH levels (HIGH -1: to the
  // end), through the frame filters to OUT; false when no filter applies.
  bool print_filtered(const filtered_frame_parts &parts, frame_values_shown values, ui_out *out,
                      int low, int high) const;
  // The arguments and locals that the lists WHICH show, each as a listing
  // prints it (values as VALUES asks), leaving out with SKIP_UNAVAILABLE
  // the ones whose value is unavailable.
  std::vector<listed_variable> variables(frame_symbol_lists which, frame_values_shown values,
                                         bool skip_unavailable) const;

 private:
  friend struct frame_records;
  // The frame's entry in the cache as it stands: null when it is gone, or
  // with OR_RAISE the error "Frame is invalid." (arch/arch_handles.h gives
  // the record).
  void *entry(bool or_raise = false) const;

  // The entry and the cache's generation it belongs to, refreshed when the
  // cache is rebuilt.
  mutable void *frame_ = nullptr;
  mutable unsigned long generation_ = 0;
  // What finds it again: its id once known, else its level (only the
  // innermost frame is found by level alone); level -1 for none.
  mutable frame_key key_;
  int level_ = -1;
  mutable bool keyed_ = false;
};

// F told a register the user wrote, with the frame it was written in,
// attached under TOKEN (support/observable.h detaches it).
void observe_register_writes(std::function<void(frame_handle frame, int regnum)> f,
                             const zek::observers::token *token = nullptr);

// A copy of a frame's registers, to tell later which changed.
class register_snapshot {
 public:
  register_snapshot();
  ~register_snapshot();
  register_snapshot(register_snapshot &&) noexcept;
  register_snapshot &operator=(register_snapshot &&) noexcept;
  static register_snapshot of(frame_handle frame);

  explicit operator bool() const { return regs_ != nullptr; }
  arch_handle arch() const;
  // Whether REGNUM differs from PREVIOUS (always when PREVIOUS is empty or
  // of another architecture).
  bool changed_since(const register_snapshot &previous, int regnum) const;

 private:
  std::unique_ptr<readonly_detached_regcache> regs_;
};

// The selected thread's registers, for writing.
class thread_registers {
 public:
  static thread_registers selected();
  arch_handle arch() const;
  void write(int regnum, int64_t value) const;

 private:
  thread_registers() = default;
  friend struct handle_records;
  // The thread's register cache, opaque here.
  void *entry_ = nullptr;
};
