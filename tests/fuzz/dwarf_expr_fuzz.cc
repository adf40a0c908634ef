// Fuzz entry point for DWARF expressions and location lists.  The first
// byte picks the address size, the DWARF version, the split-unit flag,
// whether the rest is a location list and whether descriptions disassemble
// everything; the second gives the length of the expression or list, and
// what follows is target memory at 0x1000, also read as the frame base and
// as the expressions of called DIEs.  Each
// input is evaluated, checked for what it needs and described; errors are
// fine, crashes, hangs and internal errors are findings.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_describe.h"
#include "zek/dwarf/loclist.h"
#include "zek/types/builtin_types.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/objfiles.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr CORE_ADDR memory_base = 0x1000;

struct fuzz_unit {
  objfile *of = nullptr;
  int addr_size = 4;
  int version = 4;
};

struct fuzz_state {
  const uint8_t *memory = nullptr;
  size_t memory_len = 0;
  fuzz_unit unit;
};

fuzz_state &state() {
  static fuzz_state s;
  return s;
}

dwarf2_per_cu_data *per_cu() { return reinterpret_cast<dwarf2_per_cu_data *>(&state().unit); }

// Registers and memory come from the input; DIE calls run memory bytes.
class fuzz_ctx : public dwarf_expr_context {
 public:
  CORE_ADDR register_as_address(int r) override { return 0x100 * static_cast<CORE_ADDR>(r); }
  value *register_value(type *t, int r) override { return value_from_integer(t, r); }
  void read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) override {
    fuzz_state &s = state();
    if (addr < memory_base || addr - memory_base > s.memory_len ||
        length > s.memory_len - (addr - memory_base))
      raise_error("Cannot access memory at address 0x%llx", static_cast<unsigned long long>(addr));
    if (length) std::memcpy(buf, s.memory + (addr - memory_base), length);
  }
  void get_frame_base(const zek_byte **start, size_t *length) override {
    *start = state().memory;
    *length = state().memory_len < 8 ? state().memory_len : 8;
  }
  CORE_ADDR frame_cfa() override { return 0x7000; }
  CORE_ADDR tls_address(CORE_ADDR offset) override { return offset; }
  void call_subroutine(uint32_t die) override {
    fuzz_state &s = state();
    if (s.memory_len == 0) raise_error("no DIE");
    size_t at = die % s.memory_len;
    size_t n = s.memory_len - at < 16 ? s.memory_len - at : 16;
    eval(s.memory + at, n);
  }
  value *variable_value(ULONGEST) override { raise_error("no variable"); }
  void push_entry_value(call_site_parameter_kind, call_site_parameter_u, int) override {
    push_address_value(0, false);
  }
  CORE_ADDR address_at_index(unsigned index) override { return 0x2000 + 4 * CORE_ADDR{index}; }
  CORE_ADDR object_address() override { return 0x3000; }
};

// The input's one unit; nothing is known of its DIEs or call sites.
class fuzz_unit_services final : public dwarf_unit_services {
 public:
  objfile *per_cu_objfile(dwarf2_per_cu_data *) override { return state().unit.of; }
  int per_cu_addr_size(dwarf2_per_cu_data *) override { return state().unit.addr_size; }
  int per_cu_offset_size(dwarf2_per_cu_data *) override { return 4; }
  int per_cu_ref_addr_size(dwarf2_per_cu_data *) override { return 4; }
  CORE_ADDR per_cu_text_offset(dwarf2_per_cu_data *) override { return 0x100; }
  int per_cu_version(dwarf2_per_cu_data *) override { return state().unit.version; }
  CORE_ADDR unit_address_at_index(dwarf2_per_cu_data *, unsigned i) override {
    return 0x2000 + 4 * CORE_ADDR{i};
  }
  dwarf2_locexpr_baton die_location_at_offset(ULONGEST die, dwarf2_per_cu_data *, dwarf_get_pc_fn,
                                              void *, bool) override {
    raise_error("Cannot find DIE at %s", prefixed_hex_string(die));
  }
  dwarf2_locexpr_baton die_location_at_unit_offset(uint32_t die, dwarf2_per_cu_data *,
                                                   dwarf_get_pc_fn, void *) override {
    raise_error("Cannot find DIE at %s", prefixed_hex_string(die));
  }
  type *die_type_at_offset(ULONGEST, dwarf2_per_cu_data *) override { return nullptr; }
  type *die_type_at_unit_offset(uint32_t, dwarf2_per_cu_data *) override { return nullptr; }
  bool die_constant_bytes(ULONGEST, dwarf2_per_cu_data *, std::vector<zek_byte> *) override {
    return false;
  }
  call_site *call_site_at_pc(CORE_ADDR) override { return nullptr; }
  call_site *function_tail_calls(type *) override { return nullptr; }
};

void expect_plain_error(const zek_exception &ex) {
  if (ex.reason != RETURN_ERROR) __builtin_trap();
}

void set_up_once() {
  static bool done = false;
  if (done) return;
  done = true;
  silence_zek_warnings();
  static std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  static objfile of(arch.get(), "fuzz");
  state().unit.of = &of;
  static fuzz_unit_services services;
  install_hooks<dwarf_unit_services>(services);
}

void evaluate(const zek_byte *data, size_t size) {
  fuzz_ctx ctx;
  ctx.arch = objfile_architecture(state().unit.of);
  ctx.address_size = state().unit.addr_size;
  ctx.reference_size = 4;
  ctx.relocation_offset = 0x100;
  try {
    ctx.eval(data, size);
    for (const expr_piece &p : ctx.piece_list) (void)p.size_bits;
    if (!ctx.stack_is_empty()) (void)ctx.address_at_depth(0);
  } catch (const zek_exception &ex) {
    expect_plain_error(ex);
  }
  try {
    (void)location_read_needs(data, size, per_cu());
  } catch (const zek_exception &ex) {
    expect_plain_error(ex);
  }
}

void describe(symbol *sym, const zek_byte *data, size_t size) {
  string_file out;
  try {
    describe_location_expression(sym, 0, &out, data, size, state().unit.of,
                                 static_cast<unsigned>(state().unit.addr_size), 4, per_cu());
  } catch (const zek_exception &ex) {
    expect_plain_error(ex);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  set_up_once();
  static const int sizes[] = {2, 4, 8, 4};
  fuzz_state &s = state();
  uint8_t control = data[0];
  s.unit.addr_size = sizes[control & 3];
  s.unit.version = 2 + ((control >> 2) & 3);
  bool is_list = (control & 0x10) != 0;
  bool split = (control & 0x20) != 0;
  dwarf_always_disassemble() = (control & 0x40) != 0;
  size_t length = data[1] < size - 2 ? data[1] : size - 2;
  const uint8_t *body = data + 2;
  s.memory = body + length;
  s.memory_len = size - 2 - length;

  symbol sym;
  sym.linkage_name = "v";
  if (!is_list) {
    evaluate(body, length);
    describe(&sym, body, length);
  } else {
    dwarf2_loclist_baton baton;
    baton.base_address = 0x40;
    baton.data = body;
    baton.size = length;
    baton.per_cu = per_cu();
    baton.from_dwo = split;
    // Every pc the list names, and a few it does not.
    for (CORE_ADDR pc : {CORE_ADDR{0}, CORE_ADDR{0x140}, CORE_ADDR{0x1000}, ~CORE_ADDR{0}}) {
      try {
        size_t n = 0;
        const zek_byte *expr = dwarf2_find_location_expression(&baton, &n, pc);
        if (expr != nullptr) evaluate(expr, n);
      } catch (const zek_exception &ex) {
        expect_plain_error(ex);
      }
    }
    register_dwarf_symbol_impls();
    sym.set_aclass_index(dwarf_symbol_impls().loclist);
    sym.location_baton = &baton;
    string_file out;
    try {
      sym.impl().ops_computed->describe_location(&sym, 0, &out);
    } catch (const zek_exception &ex) {
      expect_plain_error(ex);
    }
  }
  value_chain_release_all();
  return 0;
}
