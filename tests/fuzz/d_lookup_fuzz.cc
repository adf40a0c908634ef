// Fuzz entry point for D's module-scope lookup: over a symbol table built
// in memory (modules app, app.util, std.stdio and b, whole, renamed,
// selective and excluding imports, imports of each other, and two classes
// that name each other as their base), the text is looked up as a name
// from the chosen block and domain, as a member of a class, and measured
// for its module prefix.  The first byte chooses the block, the domain and
// the class.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch.h"
#include "zek/lang/d/d_lang.h"
#include "zek/lang/language.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/symtab_fake.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct d_symbols : zek_fuzz_session {
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  std::unique_ptr<objfile> of = std::make_unique<objfile>(arch.get(), "prog");
  zektest::symtab_fake fake;
  zektest::symtab_fake::file file = fake.add_file();
  const block *blocks[4] = {};
  type *classes[2] = {};

  type *class_type(const char *name) {
    type *t = alloc_type(of.get());
    type_set_code(t, TYPE_CODE_STRUCT);
    TYPE_NAME(t) = name;
    TYPE_NFIELDS(t) = 1;
    TYPE_FIELDS(t) = static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field)));
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = 1;
    return t;
  }

  d_symbols() {
    type *int_t = arch_builtin_types(arch.get())->bt_int;
    for (const char *name : {"app.y", "app.util.y", "y", "std.stdio.writeln", "std.stdio.readln",
                             "b.hidden", "b.shown", "app.A.count", "app.B.size"})
      fake.add(file.global, name, int_t, LOC_STATIC, VAR_DOMAIN, language_d);
    fake.add(file.global, "std.stdio", int_t, LOC_TYPEDEF, MODULE_DOMAIN, language_d);
    block *app = fake.new_block(file.static_block, "app");
    block *util = fake.new_block(app, "app.util");
    block *cyclic = fake.new_block(app, "a");
    fake.add_using(app, "app", "std.stdio", "io");
    fake.add_using(util, "app.util", "std.stdio", nullptr, "writeln");
    fake.add_using(util, "app.util", "std.stdio", "w", "readln");
    using_direct *u = fake.add_using(cyclic, "a", "b");
    u->excluded_names = {"hidden", nullptr};
    fake.add_using(cyclic, "a", "a");
    fake.add_using(cyclic, "b", "a");
    blocks[0] = file.static_block;
    blocks[1] = app;
    blocks[2] = util;
    blocks[3] = cyclic;
    // Each class names the other as its base, as a damaged unit may.
    classes[0] = class_type("app.A");
    classes[1] = class_type("app.B");
    TYPE_FIELD(classes[0], 0).name = "app.B";
    TYPE_FIELD(classes[0], 0).field_type = classes[1];
    TYPE_FIELD(classes[1], 0).name = "app.A";
    TYPE_FIELD(classes[1], 0).field_type = classes[0];
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static d_symbols *session = new d_symbols;
  session->out.clear();
  session->err.clear();
  if (size == 0) return 0;
  select_language(language_d);
  const language_defn *d = language_by_code(language_d);
  const block *b = session->blocks[data[0] & 3];
  int domain = (data[0] & 4) ? MODULE_DOMAIN : (data[0] & 8) ? STRUCT_DOMAIN : VAR_DOMAIN;
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));
  const char *name = text.c_str();
  try {
    d_nonlocal_symbol_lookup(d, name, b, domain);
  } catch (const zek_exception_error &) {
  }
  try {
    d_lookup_nested_symbol(session->classes[(data[0] >> 4) & 1], name, b);
  } catch (const zek_exception_error &) {
  }
  int prefix = d_entire_prefix_len(name);
  if (prefix < 0 || static_cast<size_t>(prefix) > text.size()) __builtin_trap();
  return 0;
}
