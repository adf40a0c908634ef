// Speed of the DWARF expression evaluator: whole evaluations per second of
// three location shapes a compiler emits (a frame-base offset through a
// register frame base, a register pair of pieces, and a small computed
// stack value), each on a fresh evaluator with its values released after
// it as a variable read does.  Registers and memory are plain callbacks, so
// the figure is the evaluator's own cost.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/dwarf/expr.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

const zek_byte frame_base_expr[] = {DW_OP_breg0 + 30, 0};

class bench_ctx : public dwarf_expr_context {
 public:
  CORE_ADDR register_as_address(int r) override { return 0x10000 + 0x100 * CORE_ADDR(r); }
  value *register_value(type *t, int r) override { return value_from_integer(t, r); }
  void read_target_memory(zek_byte *buf, CORE_ADDR, size_t length) override {
    for (size_t i = 0; i < length; ++i) buf[i] = 0;
  }
  void get_frame_base(const zek_byte **start, size_t *length) override {
    *start = frame_base_expr;
    *length = sizeof frame_base_expr;
  }
  CORE_ADDR frame_cfa() override { return 0x7000; }
  CORE_ADDR tls_address(CORE_ADDR offset) override { return offset; }
  void call_subroutine(uint32_t) override { raise_error("no DIE"); }
  value *variable_value(ULONGEST) override { raise_error("no variable"); }
  void push_entry_value(call_site_parameter_kind, call_site_parameter_u, int) override {
    push_address_value(0, false);
  }
  CORE_ADDR address_at_index(unsigned index) override { return index; }
  CORE_ADDR object_address() override { return 0; }
};

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 300000;
  auto arch = zekarch_create_sparc32();
  struct shape {
    const char *name;
    std::vector<zek_byte> bytes;
  } shapes[] = {
      {"fbreg -20", {DW_OP_fbreg, 0x6c}},
      {"two register pieces", {DW_OP_reg0 + 8, DW_OP_piece, 4, DW_OP_reg0 + 9, DW_OP_piece, 4}},
      {"computed value",
       {DW_OP_breg0 + 14, 0x60, DW_OP_lit3, DW_OP_shl, DW_OP_plus_uconst, 4, DW_OP_stack_value}},
  };
  CORE_ADDR sink = 0;
  for (const shape &s : shapes) {
    double rate = mcalls_per_second(n, [&] {
      scoped_value_mark mark;
      bench_ctx ctx;
      ctx.arch = arch.get();
      ctx.address_size = 4;
      ctx.reference_size = 4;
      ctx.eval(s.bytes.data(), s.bytes.size());
      sink += ctx.piece_list.size() + (ctx.stack_is_empty() ? 0 : ctx.address_at_depth(0));
    });
    std::printf("%-20s %6.2f M evaluations/s\n", s.name, rate);
  }
  return sink == 42 ? 1 : 0;
}
