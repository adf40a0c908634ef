// Fuzz target for the translation of DWARF location expressions into C:
// the first byte picks the address size, the rest is the expression,
// translated for a SPARC frame with no symbol tables.  Every outcome is C
// text or an error; nothing may crash, hang or grow without bound.
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch.h"
#include "zek/compile/compile_loc2c.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  static std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  session.out.clear();
  session.err.clear();
  if (size < 1) return 0;
  unsigned addr_size = 1u << (data[0] % 4);
  std::vector<uint8_t> expr(data + 1, data + size);
  symbol sym;
  sym.linkage_name = "v";
  string_file out;
  std::vector<bool> used(static_cast<size_t>(zekarch_num_regs(arch.get())), false);
  try {
    dwarf_expr_to_c(&out, "r", &sym, 0x40001000, arch.get(), &used, addr_size, expr.data(),
                    expr.data() + expr.size(), nullptr);
  } catch (const zek_exception &) {
  }
  return 0;
}
