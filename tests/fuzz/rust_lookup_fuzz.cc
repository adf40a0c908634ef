// Fuzz entry point for the Rust name lookup: over a Rust unit built in
// memory (functions and a variable in the modules m and m::inner), the text
// is looked up as a name from the chosen block and domain, split into its
// last path segment, offered to the demangler, and parsed as a Rust
// expression in that block (self::, super:: and crate:: paths resolve
// against the block's module) and evaluated for its type.  The first byte
// chooses the block and the domain.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/fuzz/expression_fuzz.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/read_struct.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/hand_built_units.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct rust_symbols : zek_fuzz_session {
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  std::unique_ptr<objfile> of = std::make_unique<objfile>(arch.get(), "prog");
  const block *blocks[3] = {};

  rust_symbols() {
    current_program_space()->objfiles.push_back(of.get());
    type *int_t = arch_builtin_types(arch.get())->bt_int;
    type *fn_t = lookup_function_type_with_arguments(int_t, 0, nullptr);
    buildsym_compunit b(of.get(), "lib.rs", "/src", language_rust, 0x1000);
    auto rust_symbol = [&](const char *name, type *t, int aclass) {
      return zektest::hand_symbol(of.get(), name, t, 1, aclass, language_rust);
    };
    zektest::hand_function(b, rust_symbol("m::f", fn_t, LOC_BLOCK), 0x1000, 0x1020, true);
    zektest::hand_function(b, rust_symbol("m::inner::g", fn_t, LOC_BLOCK), 0x1020, 0x1040, true);
    symbol *v = rust_symbol("m::V", int_t, LOC_STATIC);
    v->value.address = 0x2000;
    append_pending_symbol(v, b.global_symbols());
    symbol *s = rust_symbol("m::S", int_t, LOC_TYPEDEF);
    s->domain = STRUCT_DOMAIN;
    append_pending_symbol(s, b.file_symbols());
    compunit_symtab *cust = b.end_symtab(0x1040, 0);
    const blockvector *bv = cust->bv;
    // The functions' blocks know their module, as the DWARF reader's do.
    for (int i = 2; i < bv->nblocks; ++i) {
      const char *name = bv->blocks[i]->function ? bv->blocks[i]->function->linkage_name : "";
      block_set_namespace_scope(
          bv->blocks[i], std::string(name).find("inner") != std::string::npos ? "m::inner" : "m");
    }
    blocks[0] = bv->blocks[STATIC_BLOCK];
    blocks[1] = bv->blocks[2];
    blocks[2] = bv->blocks[bv->nblocks - 1];
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static rust_symbols session;
  session.out.clear();
  session.err.clear();
  if (size == 0) return 0;
  select_language(language_rust);
  const language_defn *rust = language_by_code(language_rust);
  const block *b = (data[0] & 3) == 3 ? nullptr : session.blocks[data[0] & 3];
  int domain = (data[0] & 4) ? STRUCT_DOMAIN : VAR_DOMAIN;
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));
  const char *name = text.c_str();
  try {
    rust->la_nonlocal_symbol_lookup(rust, name, b, domain);
  } catch (const zek_exception_error &) {
  }
  const char *last = rust_last_segment(name);
  if (last < name || last > name + text.size()) __builtin_trap();
  char *demangled = nullptr;
  if (rust->la_sniff_mangled_name(name, &demangled) != (demangled != nullptr)) __builtin_trap();
  std::free(demangled);
  try {
    const char *cursor = name;
    expression_up exp = parse_expression_core(&cursor, 0, b, 0, nullptr, nullptr, nullptr);
    expression_fuzz::exercise(exp.get());
  } catch (const zek_exception_error &) {
  }
  clear_all_internalvars();
  return 0;
}
