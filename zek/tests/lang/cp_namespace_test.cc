// C++ non-local lookup over a fake symbol table: the order of enclosing
// namespaces, using directives (cycles, aliases, exclusions, single
// declarations), anonymous namespaces per file, function-local statics,
// base classes, `this', template arguments and the lookup traces.
#include "zek/lang/cp_namespace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/value/cxx_lookup.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// The fake symbol table answers the lookups, and file_ is the first file in it. Tests add symbols
// to its global or static block and ask from a block made under the static one, since the block
// decides the scope, the using directives and the function a lookup starts from.
class CpNamespaceTest : public TypeTest {
 protected:
  // The fake is installed after the type layer's hooks are reset.
  void SetUp() override {
    TypeTest::SetUp();
    fake_ = std::make_unique<symtab_fake>();
    file_ = fake_->add_file();
  }
  void TearDown() override {
    // The trace flag is global and would stay on for later tests. The fake is removed before the
    // type layer is torn down, the reverse of SetUp.
    symbol_lookup_debug() = 0;
    fake_.reset();
    TypeTest::TearDown();
  }
  type *namespace_type(const char *name) {
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_NAMESPACE);
    // Stores the pointer and not a copy, so the name has to outlive the type; the callers pass
    // literals.
    TYPE_NAME(t) = name;
    return t;
  }
  // A class with the given bases (names, types) and no other members.
  type *class_with_bases(const char *name, std::initializer_list<type *> bases) {
    std::vector<type_field> fields;
    // Base classes are the leading fields of a class, and n_baseclasses says how many of them are
    // bases. Here every field is one, at offset 0.
    for (type *b : bases) fields.push_back(field(TYPE_NAME(b), b, 0));
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_STRUCT);
    TYPE_NAME(t) = name;
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    // A class without bases still gets room for one field, so no block of size zero is asked for.
    TYPE_FIELDS(t) = static_cast<type_field *>(
        type_obstack_zalloc(t, sizeof(type_field) * (fields.empty() ? 1 : fields.size())));
    for (size_t i = 0; i < fields.size(); ++i) TYPE_FIELD(t, i) = fields[i];
    // The C++ part has to be attached before the base count is written into it.
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = static_cast<short>(bases.size());
    return t;
  }
  // Keeps only the symbol of the answer; tests that care about the block call the lookup functions
  // directly.
  symbol *nonlocal(const char *name, const block *b, int domain = VAR_DOMAIN) {
    return cp_lookup_symbol_nonlocal(&cplus_language_defn, name, b, domain).sym;
  }

  std::unique_ptr<symtab_fake> fake_;
  symtab_fake::file file_{};
};

TEST_F(CpNamespaceTest, InnermostNamespaceFirst) {
  // The scope of the block is "A::B", so "n" is tried as A::B::n, then A::n, then n. Renaming the
  // symbol found last takes it out of the way and uncovers the next one outwards.
  block *body = fake_->new_block(file_.static_block, "A::B");
  symbol *inner = fake_->add(file_.global, "A::B::n", bt_->bt_int);
  symbol *middle = fake_->add(file_.global, "A::n", bt_->bt_int);
  symbol *outer = fake_->add(file_.global, "n", bt_->bt_int);
  EXPECT_EQ(nonlocal("n", body), inner);
  inner->source_name = "A::B::other";
  EXPECT_EQ(nonlocal("n", body), middle);
  middle->source_name = "A::other";
  EXPECT_EQ(nonlocal("n", body), outer);
  outer->source_name = "other";
  EXPECT_EQ(nonlocal("n", body), nullptr);
}

TEST_F(CpNamespaceTest, ValuesAskThroughTheInstalledAnswers) {
  // A plain cxx_name_lookup has no answers behind it, so each request is an error. The same
  // requests work below through the hooks that are installed.
  cxx_name_lookup none;
  std::vector<symbol *> list;
  const std::function<void()> asks[] = {
      [&] { none.symbol_in_namespace("A", "n", nullptr, VAR_DOMAIN); },
      [&] { none.first_component_length("A::n"); },
      [&] { none.unqualified_function_name("A::f(int)"); },
      [&] { none.overload_list("f", "A"); },
      [&] { none.add_adl_overloads({}, "f", &list); },
  };
  for (const auto &ask : asks)
    EXPECT_EQ(error_of(ask), "C++ name lookup is not supported by this build.");
  cxx_name_lookup &cxx = cxx_name_lookup_hooks();
  symbol *in_a = fake_->add(file_.global, "A::n", bt_->bt_int);
  fake_->add(file_.global, "n", bt_->bt_int);
  EXPECT_EQ(cxx.symbol_in_namespace("A", "n", file_.static_block, VAR_DOMAIN).sym, in_a);
  // The search stays within the namespace named: B has no n, and the global n is not used in its
  // place.
  EXPECT_EQ(cxx.symbol_in_namespace("B", "n", file_.static_block, VAR_DOMAIN).sym, nullptr);
  // Template arguments belong to the component, so the length is that of "A<int>".
  EXPECT_EQ(cxx.first_component_length("A<int>::B::f"), 6u);
  EXPECT_EQ(cxx.unqualified_function_name("A::B::f(int)"), "f");
  EXPECT_EQ(cxx.unqualified_function_name("f"), "f");
}

TEST_F(CpNamespaceTest, UsingDirectivesAndTheirCycles) {
  block *body = fake_->new_block(file_.static_block);
  symbol *xn = fake_->add(file_.global, "X::n", bt_->bt_int);
  fake_->add(file_.global, "Y::m", bt_->bt_int);
  // The arguments are the importing scope and then the imported namespace; "" is the global scope.
  fake_->add_using(body, "", "X");
  // X imports itself and Y imports X: neither loops.
  fake_->add_using(body, "X", "X");
  fake_->add_using(body, "X", "Y");
  fake_->add_using(body, "Y", "X");
  EXPECT_EQ(nonlocal("n", body), xn);
  EXPECT_NE(nonlocal("m", body), nullptr);  // through X's import of Y
  // A name that is nowhere makes the search follow every directive, so this is the case that would
  // not end if the cycles were not cut.
  EXPECT_EQ(nonlocal("nosuch", body), nullptr);
  // A directive is marked while it is being followed, and this mark is what breaks a cycle. One
  // left set would make the next lookup skip that directive.
  for (using_direct *u = body->usings; u; u = u->next) EXPECT_FALSE(u->searched);
}

TEST_F(CpNamespaceTest, AliasesExclusionsAndDeclarations) {
  block *body = fake_->new_block(file_.static_block);
  symbol *x = fake_->add(file_.global, "X", namespace_type("X"), LOC_TYPEDEF);
  symbol *xn = fake_->add(file_.global, "X::n", bt_->bt_int);
  symbol *xk = fake_->add(file_.global, "X::k", bt_->bt_int);
  symbol *xd = fake_->add(file_.global, "X::d", bt_->bt_int);
  // The fourth argument is an alias and the fifth a single declaration. The alias makes Y a name
  // for X but brings none of X's members into the global scope.
  fake_->add_using(body, "", "X", "Y");
  using_direct *plain = fake_->add_using(body, "", "X");
  plain->excluded_names.push_back("n");
  fake_->add_using(body, "", "X", "e", "d");

  // namespace Y = X: Y names X, and X's members are found in it.
  EXPECT_EQ(nonlocal("Y", body), x);
  EXPECT_EQ(nonlocal("Z", body), nullptr);
  // The type found through the alias is X's own, so the member is looked up as X::n. The exclusion
  // belongs to a directive and has no effect on this qualified lookup.
  EXPECT_EQ(cp_lookup_nested_symbol(symbol_type(x), "n", body, VAR_DOMAIN).sym, xn);
  // The excluded name is not imported; the others are.
  EXPECT_EQ(nonlocal("n", body), nullptr);
  EXPECT_EQ(nonlocal("k", body), xk);
  // using X::d as e: the declaration under its new name.
  EXPECT_EQ(nonlocal("e", body), xd);
  EXPECT_EQ(cp_lookup_symbol_imports_or_template("", "e", body, VAR_DOMAIN).sym, xd);
  // This lookup follows using declarations but not whole-namespace directives: e comes from a
  // declaration, while k is visible only through the directive for X.
  EXPECT_EQ(cp_lookup_symbol_imports_or_template("", "k", body, VAR_DOMAIN).sym, nullptr);
}

TEST_F(CpNamespaceTest, AnonymousNamespacesStayInTheirFile) {
  symtab_fake::file second = fake_->add_file();
  // Both files define a variable of the same full name, so only the block that the search starts
  // from can tell them apart.
  const char *name = "(anonymous namespace)::v";
  symbol *first_v = fake_->add(file_.static_block, name, bt_->bt_int);
  symbol *second_v = fake_->add(second.static_block, name, bt_->bt_int);
  symtab_fake::file third = fake_->add_file();
  add_anonymous_namespace_imports(&file_.static_block->usings, first_v, of_.get());
  add_anonymous_namespace_imports(&second.static_block->usings, second_v, of_.get());
  // The repeat is deliberate: a file calls this for each symbol in its anonymous namespace, and
  // the import must not pile up.
  add_anonymous_namespace_imports(&second.static_block->usings, second_v, of_.get());
  ASSERT_NE(second.static_block->usings, nullptr);
  EXPECT_EQ(second.static_block->usings->next, nullptr);  // added once

  EXPECT_EQ(nonlocal("v", fake_->new_block(file_.static_block)), first_v);
  EXPECT_EQ(nonlocal("v", fake_->new_block(second.static_block)), second_v);
  // The third file has no import of its own and must not see the variables of the other two.
  EXPECT_EQ(nonlocal("v", fake_->new_block(third.static_block)), nullptr);
}

TEST_F(CpNamespaceTest, AnonymousNamespaceImportsOfNestedNames) {
  symbol sym;
  sym.source_name = "A::(anonymous namespace)::B::(anonymous namespace)::x";
  using_direct *list = nullptr;
  // Every "(anonymous namespace)" component gives one import, from the name up to and including it
  // into the name before it. Two such components give two imports, with the deeper one first in
  // the list.
  add_anonymous_namespace_imports(&list, &sym, of_.get());
  std::vector<std::string> seen;
  for (using_direct *u = list; u; u = u->next)
    seen.push_back(std::string(u->target_namespace) + " <- " + u->source_namespace);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "A::(anonymous namespace)::B <- A::(anonymous namespace)::B::(anonymous "
                      "namespace)",
                      "A <- A::(anonymous namespace)"}));
  sym.source_name = "plain::x";
  list = nullptr;
  // A name without an anonymous component leaves the list as it was.
  add_anonymous_namespace_imports(&list, &sym, of_.get());
  EXPECT_EQ(list, nullptr);
}

TEST_F(CpNamespaceTest, FunctionLocalStatics) {
  symbol *function =
      fake_->add(file_.global, "f()", function_type_returning(bt_->bt_int), LOC_BLOCK);
  block *body = fake_->new_block(file_.static_block, "", function);
  // Links the function to its body. "f()::sv" is split at the last component, f() is found as a
  // function, and sv is then searched in this block.
  function->value.blk = body;
  symbol *sv = fake_->add(body, "sv", bt_->bt_int);
  EXPECT_EQ(nonlocal("f()::sv", file_.static_block), sv);
  EXPECT_EQ(nonlocal("f()::nosuch", file_.static_block), nullptr);
  // Asked through the function's type and not its qualified name, the static is not found.
  EXPECT_EQ(cp_lookup_nested_symbol(symbol_type(function), "sv", body, VAR_DOMAIN).sym, nullptr);
}

TEST_F(CpNamespaceTest, NestedNamesThroughBaseClasses) {
  type *base = class_with_bases("B", {});
  type *derived = class_with_bases("D", {base});
  symbol *bk = fake_->add(file_.global, "B::k", bt_->bt_int);
  // There is no D::k, so the search goes on to the base and finds B::k.
  EXPECT_EQ(cp_lookup_nested_symbol(derived, "k", file_.static_block, VAR_DOMAIN).sym, bk);
  // A typedef of the class gives the same answer as the class.
  EXPECT_EQ(
      cp_lookup_nested_symbol(typedef_of("DT", derived), "k", file_.static_block, VAR_DOMAIN).sym,
      bk);
  EXPECT_EQ(cp_base_class_by_name(derived, "B"), base);
  // The class has a base, but none called X, so the answer is null.
  EXPECT_EQ(cp_base_class_by_name(derived, "X"), nullptr);
  err_.clear();
  try {
    // A pointer to a class is not a scope that can hold names. The caller has to strip it first,
    // and passing it is an internal error.
    cp_lookup_nested_symbol(pointer_type_of(derived), "k", nullptr, VAR_DOMAIN);
    ADD_FAILURE() << "no internal error";
  } catch (const zek_exception &) {
  }
  EXPECT_NE(err_.string().find("cp_lookup_nested_symbol called on a non-aggregate type."),
            std::string::npos)
      << err_.string();
}

TEST_F(CpNamespaceTest, BareNamesPrimitivesAndThis) {
  type *c = class_with_bases("C", {});
  symbol *member = fake_->add(file_.global, "C::m", bt_->bt_int);
  symbol *function =
      fake_->add(file_.global, "C::f()", function_type_returning(bt_->bt_int), LOC_BLOCK);
  block *body = fake_->new_block(file_.static_block, "", function);
  // The type of "this" gives the class to search, so a bare m inside C::f() finds C::m. From the
  // static block there is no function around the name, and the same search finds nothing.
  fake_->add(body, "this", pointer_type_of(c), LOC_ARG);
  EXPECT_EQ(nonlocal("m", body), member);
  EXPECT_EQ(nonlocal("m", file_.static_block), nullptr);

  // No symbol called "int" was added. The lookup falls back on the language's primitive types and
  // wraps the type in a typedef symbol.
  symbol *prim = nonlocal("int", body);
  ASSERT_NE(prim, nullptr);
  EXPECT_EQ(prim->aclass(), LOC_TYPEDEF);
  EXPECT_STREQ(TYPE_NAME(symbol_type(prim)), "int");
  // Without a language there are no primitive types to fall back on.
  EXPECT_EQ(cp_lookup_bare_symbol(nullptr, "int", body, VAR_DOMAIN).sym, nullptr);
}

TEST_F(CpNamespaceTest, TemplateArgumentsOfTheFunctionAndItsClass) {
  // Both arguments are in no block, so an ordinary lookup cannot find them and the answers below
  // must come from the template argument lists.
  symbol *t_arg = fake_->add(nullptr, "T", bt_->bt_char, LOC_TYPEDEF);
  symbol *u_arg = fake_->add(nullptr, "U", bt_->bt_long, LOC_TYPEDEF);
  type *holder = class_with_bases("H<long>", {});
  TYPE_CPLUS_SPECIFIC(holder)->n_template_arguments = 1;
  // The array is allocated with the type, so it lives as long as the type that points at it.
  symbol **args = static_cast<symbol **>(type_obstack_zalloc(holder, sizeof(symbol *)));
  args[0] = u_arg;
  TYPE_CPLUS_SPECIFIC(holder)->template_arguments = args;
  // The class of the function is found by name: "H<long>::f<char>(char)" without its last
  // component is "H<long>", looked up in the struct domain. Without this symbol the class
  // arguments, and so U, would be out of reach.
  fake_->add(file_.global, "H<long>", holder, LOC_TYPEDEF, STRUCT_DOMAIN);
  symbol *function = fake_->add_template_function(file_.global, "H<long>::f<char>(char)",
                                                  function_type_returning(bt_->bt_int), {t_arg});
  block *body = fake_->new_block(file_.static_block, "", function);

  block_symbol t = cp_lookup_symbol_imports_or_template("", "T", body, VAR_DOMAIN);
  EXPECT_EQ(t.sym, t_arg);
  // An argument of the function is reported with the block asked from, one of its class with the
  // file's static block.
  EXPECT_EQ(t.blk, body);
  block_symbol u = cp_lookup_symbol_imports_or_template("", "U", body, VAR_DOMAIN);
  EXPECT_EQ(u.sym, u_arg);
  EXPECT_EQ(u.blk, file_.static_block);
  // Template arguments are considered only for C++ functions, so the same function marked as C
  // hides T.
  function->lang = language_c;
  EXPECT_EQ(cp_lookup_symbol_imports_or_template("", "T", body, VAR_DOMAIN).sym, nullptr);
}

TEST_F(CpNamespaceTest, TransparentTypesInEnclosingScopes) {
  // Static, because the member functions of a local class cannot use the automatic variables
  // around it.
  static type *complete = nullptr;
  complete = objfile_struct("A::B::T", {field("x", bt_->bt_int, 0)});
  // The fake's lookups, with transparent types of its own.
  struct transparent_types : type_lookup_interface {
    // Bound when lookups is built, before the line that installs it. Bound later, it would refer
    // to this same object and lookup_symbol_type would call itself without end.
    type_lookup_interface &outer = current_type_lookup_hooks();
    type *lookup_symbol_type(const char *name, const block *scope, lookup_domain domain,
                             bool *is_typedef) override {
      return outer.lookup_symbol_type(name, scope, domain, is_typedef);
    }
    type *find_transparent_type(const char *name) override {
      return std::string(name) == "A::B::T" || std::string(name) == "A::U" ? complete : nullptr;
    }
  } lookups;
  zektest::scoped_hooks<type_lookup_interface> installed(lookups);
  // The scope comes from the selected block. "T" is found at once as A::B::T, while "U" misses as
  // A::B::U and is found one level out as A::U.
  fake_->selected = fake_->new_block(file_.static_block, "A::B");
  EXPECT_EQ(cxx_find_transparent_type("T"), complete);
  EXPECT_EQ(cxx_find_transparent_type("U"), complete);
  EXPECT_EQ(cxx_find_transparent_type("V"), nullptr);
  fake_->selected = nullptr;
  // With no block selected there is no scope to put in front, and a bare "T" matches nothing.
  EXPECT_EQ(cxx_find_transparent_type("T"), nullptr);
}

TEST_F(CpNamespaceTest, LookupTraces) {
  block *body = fake_->new_block(file_.static_block, "A");
  fake_->add(file_.global, "A::n", bt_->bt_int);
  symbol_lookup_debug() = 1;
  log_.clear();
  EXPECT_NE(nonlocal("n", body), nullptr);
  // A failed lookup is traced too, and its result is printed as NULL.
  EXPECT_EQ(nonlocal("none", body), nullptr);
  const std::string &log = log_.string();
  // Addresses differ from run to run, so the text is checked in pieces around them.
  EXPECT_NE(log.find("cp_lookup_symbol_non_local (n, 0x"), std::string::npos) << log;
  EXPECT_NE(log.find(" (scope A), VAR_DOMAIN)\n"), std::string::npos) << log;
  EXPECT_NE(log.find("cp_lookup_symbol_nonlocal (...) = 0x"), std::string::npos) << log;
  EXPECT_NE(log.find("cp_lookup_symbol_nonlocal (...) = NULL\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace zektest
