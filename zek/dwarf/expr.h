// The DWARF expression stack machine shared by symbol locations, the
// read-needs check and call-frame information: the value stack, the result
// kinds and pieces, and the callbacks through which a subclass reaches
// registers, memory, frames and the debugging information.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zeksupport/common_types.h"

class zekarch;
struct type;
struct value;

// Where the result of an evaluation lives (numbering fixed).
enum expr_location_kind {
  EXPR_LOC_MEMORY = 0,
  EXPR_LOC_REGISTER = 1,
  EXPR_LOC_STACK = 2,
  EXPR_LOC_LITERAL = 3,
  EXPR_LOC_OPTIMIZED_OUT = 4,
  EXPR_LOC_IMPLICIT_POINTER = 5,
};

// A constant operation's whole operand, kept beside its value in the
// generic type, which may be too narrow for it: an object wider than that
// value takes the constant whole, extended by its own signedness.
struct expr_constant {
  bool known = false;
  bool is_signed = false;
  ULONGEST bits = 0;  // sign- or zero-extended to 64 bits
};

struct expr_stack_entry {
  value *val;
  bool is_stack_address;
  expr_constant constant;
};

struct expr_piece {
  expr_location_kind kind = EXPR_LOC_OPTIMIZED_OUT;
  CORE_ADDR address = 0;
  bool is_stack_address = false;
  int dwarf_regnum = 0;
  value *stack_value = nullptr;
  expr_constant stack_constant;
  const zek_byte *literal_data = nullptr;
  ULONGEST literal_length = 0;
  ULONGEST target_die = 0;
  LONGEST pointer_offset = 0;
  ULONGEST size_bits = 0;
  ULONGEST offset_bits = 0;
};

enum call_site_parameter_kind {
  PARAM_KIND_DWARF_REGISTER = 0,
  PARAM_KIND_FRAME_BASE_OFFSET = 1,
  PARAM_KIND_PARAMETER_OFFSET = 2,
};

union call_site_parameter_u {
  int dwarf_register;
  CORE_ADDR frame_base_offset;
  uint32_t parameter_offset;
};

// Operations one evaluation may run before it is taken for an endless
// branch loop; real location expressions run a few dozen.
constexpr long dwarf_expr_operation_budget = 100000;

class dwarf_expr_context {
 public:
  dwarf_expr_context();
  virtual ~dwarf_expr_context();
  dwarf_expr_context(const dwarf_expr_context &) = delete;
  dwarf_expr_context &operator=(const dwarf_expr_context &) = delete;

  // The callbacks, in their table order.
  virtual CORE_ADDR register_as_address(int dwarf_regnum) = 0;
  virtual value *register_value(type *t, int dwarf_regnum) = 0;
  virtual void read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) = 0;
  virtual void get_frame_base(const zek_byte **start, size_t *length) = 0;
  virtual CORE_ADDR frame_cfa() = 0;
  virtual CORE_ADDR frame_pc();
  virtual CORE_ADDR tls_address(CORE_ADDR offset) = 0;
  virtual void call_subroutine(uint32_t die_cu_offset) = 0;
  virtual value *variable_value(ULONGEST die_sect_offset) = 0;
  virtual type *base_type_at(uint32_t die_cu_offset, int size);
  virtual void push_entry_value(call_site_parameter_kind kind, call_site_parameter_u kind_u,
                                int deref_size) = 0;
  virtual CORE_ADDR address_at_index(unsigned index) = 0;
  virtual CORE_ADDR object_address() = 0;

  void eval(const zek_byte *start, size_t length);
  void execute_stack_op(const zek_byte *op_ptr, const zek_byte *op_end);

  void push_entry(value *v, bool is_stack_address, const expr_constant &constant = {});
  void push_address_value(CORE_ADDR address, bool is_stack_address);
  void pop_entry();
  value *value_at_depth(size_t n) const;
  bool is_stack_address_at_depth(size_t n) const;
  const expr_constant &constant_at_depth(size_t n) const;
  CORE_ADDR address_at_depth(size_t n) const;
  bool stack_is_empty() const { return value_stack.empty(); }
  void append_piece(ULONGEST size_bits, ULONGEST offset_bits);
  type *generic_address_type() const;

  std::vector<expr_stack_entry> value_stack;
  zekarch *arch = nullptr;
  int address_size = 0;
  int reference_size = 0;  // -1: frame context
  CORE_ADDR relocation_offset = 0;
  int recursion_depth = 0;
  int recursion_limit = 256;
  expr_location_kind result_kind = EXPR_LOC_MEMORY;
  ULONGEST result_length = 0;
  const zek_byte *result_data = nullptr;
  int is_initialized = 0;
  std::vector<expr_piece> piece_list;
  // Operations run so far by this evaluation, nested runs included.
  long operations_run = 0;

 private:
  const expr_stack_entry &entry_at_depth(size_t n) const;
  void run_operation(uint8_t op, struct expr_op_reader &r);
  void binary_operation(uint8_t op);
  void frame_base_step(LONGEST offset);
  void entry_value_step(const zek_byte *block, size_t length);
};

// Byte J, counted from the least significant end, of stack value V taken
// as an object's value (its bytes in the target's order BIG_ENDIAN or not):
// a constant gives every byte, extended past its 64 bits by its sign or by
// zero; any other value only its own.  False for a byte V does not give.
bool stack_value_byte(value *v, const expr_constant &constant, bool big_endian, ULONGEST j,
                      zek_byte *out);

// Bounded LEB128 readers: the number must lie wholly in [p, end).
const zek_byte *read_uleb128_bounded(const zek_byte *p, const zek_byte *end, uint64_t *result);
const zek_byte *read_sleb128_bounded(const zek_byte *p, const zek_byte *end, int64_t *result);
const zek_byte *skip_leb128_bounded(const zek_byte *p, const zek_byte *end);

void require_alone_or_pieced(const zek_byte *op_ptr, const zek_byte *op_end, const char *op_name);
void require_integral_type(type *t);
type *unsigned_type_of_size(zekarch *arch, int length);
type *signed_type_of_size(zekarch *arch, int length);

// Classifiers of whole location blocks of one simple form; they never raise.
int block_to_dwarf_register(const zek_byte *buf, const zek_byte *end);
int block_to_dwarf_register_deref(const zek_byte *buf, const zek_byte *end, CORE_ADDR *deref_size);
bool block_to_frame_base_offset(const zek_byte *buf, const zek_byte *end, LONGEST *offset);
bool block_to_sp_offset(zekarch *arch, const zek_byte *buf, const zek_byte *end, LONGEST *offset);

void _initialize_dwarf2expr();
