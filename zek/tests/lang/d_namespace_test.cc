// D's non-local lookup over a fake symbol table: names tried from the
// innermost module outward, whole-module, renamed and selective imports,
// imports that import each other, and members found in base classes; how
// a written name matches a demangled nested function's.
#include <gtest/gtest.h>

#include <string>

#include "zek/lang/d/d_lang.h"
#include "zek/lang/language.h"
#include "zek/lang/lookup_name.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/types.h"

namespace zektest {
namespace {

// Gives each test a fake symbol table and asks the D lookup functions which symbol a written name
// reaches. A test adds symbols under their full dotted names, ties a block to a module and hangs
// imports on that block; the lookup then starts from the block. Results are compared by symbol
// pointer, so a different symbol with the same last component fails the test. The fake is made
// after the base fixture and dropped before it, because its symbols point at types from there. The
// name matcher test at the end needs no symbols and runs without the fixture.
class DNamespaceTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    fake_ = std::make_unique<symtab_fake>();
    file_ = fake_->add_file();
  }
  void TearDown() override {
    fake_.reset();
    TypeTest::TearDown();
  }
  // Domain comes before address class here, the reverse of the order passed on to the fake. Both
  // are plain ints, so swapped arguments would compile without complaint.
  symbol *global(const char *name, int domain = VAR_DOMAIN, int aclass = LOC_STATIC) {
    return fake_->add(file_.global, name, bt_->bt_int, aclass, domain, language_d);
  }
  symbol *nonlocal(const char *name, const block *b, int domain = VAR_DOMAIN) {
    return d_nonlocal_symbol_lookup(language_by_code(language_d), name, b, domain).sym;
  }
  // Makes a struct type whose fields are just its bases, each named after its type and placed at
  // offset 0. Base class lookup walks these fields, so nothing else has to be filled in.
  type *class_with_bases(const char *name, std::initializer_list<type *> bases) {
    std::vector<type_field> fields;
    for (type *b : bases) fields.push_back(field(TYPE_NAME(b), b, 0));
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_STRUCT);
    TYPE_NAME(t) = name;
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    // The local vector dies on return, so the fields are copied into storage that belongs to the
    // type. A class without bases still asks for one element, which avoids a request for zero
    // bytes.
    TYPE_FIELDS(t) = static_cast<type_field *>(
        type_obstack_zalloc(t, sizeof(type_field) * (fields.empty() ? 1 : fields.size())));
    for (size_t i = 0; i < fields.size(); ++i) TYPE_FIELD(t, i) = fields[i];
    // This must come before the base count is written, since the count lives in the C++ part
    // attached here.
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = static_cast<short>(bases.size());
    return t;
  }

  std::unique_ptr<symtab_fake> fake_;
  symtab_fake::file file_{};
};

TEST_F(DNamespaceTest, InnermostModuleFirst) {
  block *body = fake_->new_block(file_.static_block, "app.util");
  symbol *inner = global("app.util.y");
  symbol *middle = global("app.y");
  symbol *outer = global("y");
  EXPECT_EQ(nonlocal("y", body), inner);
  // Renaming a symbol takes it away from its old name, so each step uncovers the next candidate
  // outward: app.util.y, then app.y, then y, then nothing.
  inner->source_name = "app.util.other";
  EXPECT_EQ(nonlocal("y", body), middle);
  middle->source_name = "app.other";
  EXPECT_EQ(nonlocal("y", body), outer);
  outer->source_name = "other";
  EXPECT_EQ(nonlocal("y", body), nullptr);
}

TEST_F(DNamespaceTest, WholeAndRenamedModuleImports) {
  block *body = fake_->new_block(file_.static_block, "app");
  symbol *writeln = global("std.stdio.writeln");
  symbol *module = global("std.stdio", MODULE_DOMAIN, LOC_TYPEDEF);
  symbol *sqrt = global("std.math.sqrt");
  // The alias replaces the module's name in front of the member: io.writeln is looked up as
  // std.stdio.writeln, and io alone, in the module domain, gives the symbol of std.stdio.
  fake_->add_using(body, "app", "std.stdio", "io");
  EXPECT_EQ(nonlocal("io.writeln", body), writeln);
  EXPECT_EQ(nonlocal("io", body, MODULE_DOMAIN), module);
  // The renamed module is not visible under its own names.
  EXPECT_EQ(nonlocal("writeln", body), nullptr);
  EXPECT_EQ(nonlocal("sqrt", body), nullptr);
  fake_->add_using(body, "app", "std.math");
  EXPECT_EQ(nonlocal("sqrt", body), sqrt);
  // An import visible in another module does not apply here.
  fake_->add_using(body, "other", "std.stdio");
  EXPECT_EQ(nonlocal("writeln", body), nullptr);
}

TEST_F(DNamespaceTest, SelectiveImportsShowOnlyTheirName) {
  block *body = fake_->new_block(file_.static_block, "app");
  symbol *writeln = global("std.stdio.writeln");
  // Defined so that the null result for readln below comes from the selective import and not from
  // a missing symbol.
  global("std.stdio.readln");
  fake_->add_using(body, "app", "std.stdio", nullptr, "writeln");
  EXPECT_EQ(nonlocal("writeln", body), writeln);
  EXPECT_EQ(nonlocal("readln", body), nullptr);

  // A fresh block is needed, because the first one already imports writeln under its own name and
  // would hide the effect of the renaming.
  block *renamed = fake_->new_block(file_.static_block, "app");
  fake_->add_using(renamed, "app", "std.stdio", "w", "writeln");
  EXPECT_EQ(nonlocal("w", renamed), writeln);
  EXPECT_EQ(nonlocal("writeln", renamed), nullptr);
}

TEST_F(DNamespaceTest, ExcludedNamesAndImportsOfEachOther) {
  block *body = fake_->new_block(file_.static_block, "a");
  global("b.hidden");
  symbol *shown = global("b.shown");
  using_direct *u = fake_->add_using(body, "a", "b");
  // The list of excluded names ends with a null pointer.
  u->excluded_names = {"hidden", nullptr};
  EXPECT_EQ(nonlocal("shown", body), shown);
  EXPECT_EQ(nonlocal("hidden", body), nullptr);
  // a imports b and b imports a: the search ends without a result.
  block *inner = fake_->new_block(body, "a");
  fake_->add_using(inner, "a", "a");
  // The alias exposes b only as a prefix, so the plain name shown is still reached through the
  // import on the enclosing block.
  fake_->add_using(inner, "a", "b", "b");
  EXPECT_EQ(nonlocal("nowhere", inner), nullptr);
  EXPECT_EQ(nonlocal("shown", inner), shown);
}

TEST_F(DNamespaceTest, MembersOfBaseClasses) {
  type *base = class_with_bases("app.Base", {});
  type *derived = class_with_bases("app.Derived", {base});
  symbol *member = global("app.Base.count");
  // No app.Derived.count exists, so the result can come only from the base, as app.Base.count.
  EXPECT_EQ(d_lookup_nested_symbol(derived, "count", file_.static_block).sym, member);
  EXPECT_EQ(d_lookup_nested_symbol(derived, "missing", file_.static_block).sym, nullptr);
  // The length stops before the last dot: app.Derived is 3 + 1 + 7 = 11 characters. A name without
  // a dot has a prefix of 0.
  EXPECT_EQ(d_entire_prefix_len("app.Derived.count"), 11);
  EXPECT_EQ(d_entire_prefix_len("count"), 0);
}

// A nested function by its scopes or by the demangled spelling; the
// enclosing function's name finds only the enclosing function.
TEST(DNameMatcher, NestedFunctions) {
  // Parameter lists may be left out of the written name, but every component must be there and be
  // complete, so bum does not match bump. Template arguments such as !(int) are not a parameter
  // list and cannot be dropped.
  const struct {
    const char *symbol, *written;
    bool matches;
  } cases[] = {
      {"m.outer(int).bump(int)", "m.outer", false},
      {"m.outer(int).bump(int)", "m.outer(int)", false},
      {"m.outer(int).bump(int)", "m.outer.bump", true},
      {"m.outer(int).bump(int)", "m.outer.bump(int)", true},
      {"m.outer(int).bump(int)", "m.outer(int).bump", true},
      {"m.outer(int).bump(int)", "m.outer(int).bump(int)", true},
      {"m.outer(int).bump(int)", "m.outer.bum", false},
      {"m.a(int).b(char).c()", "m.a.b.c", true},
      {"m.a(int).b(char).c()", "m.a.b", false},
      {"m.outer(int)", "m.outer", true},
      {"m.outer(int)", "m.outer(int)", true},
      {"m.Box!(int).Box.get()", "m.Box!(int).Box.get", true},
      {"m.Box!(int).Box.get()", "m.Box.Box.get", false},
  };
  for (const auto &c : cases) {
    lookup_name_info name(c.written, symbol_name_match_full);
    EXPECT_EQ(d_get_symbol_name_matcher(name)(c.symbol, name, nullptr), c.matches)
        << c.written << " for " << c.symbol;
  }
  // Only the enclosing function loses its parameters; the innermost keeps (int). The delegate type
  // shows that nested parentheses are skipped as one balanced list.
  EXPECT_EQ(d_name_without_enclosing_parameters("m.f(int delegate(int)).g(int)"), "m.f.g(int)");
}

}  // namespace
}  // namespace zektest
