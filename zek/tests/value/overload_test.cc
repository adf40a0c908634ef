// Overload resolution over hand-built classes: champions, standard,
// non-standard and incompatible matches, data members called like
// methods, static methods, and C++ calls and operators from expressions.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/value/type_compare.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/overload.h"
#include "zek/value/parse.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// Builds small C++ classes by hand and checks which overload the resolver picks for an argument
// list, or which error it raises. class_with_methods creates a class and enters it in a name map,
// and the lookup hook reads that map so that expression text can name the class. Most tests call
// the resolver directly with arguments laid out as the call evaluator lays them out; the last one
// goes through the parser and evaluator. Language, strict checking and the debug level are shared
// settings, so teardown puts them back before the base fixture goes down.
class OverloadTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    reset_language_state();
    select_language(language_cplus);
    // The map is a function-local static and outlives the fixture, so a class entered by an
    // earlier test would still be found by name without this.
    classes().clear();
    installed_.emplace(lookups_);
  }
  // The classes are named types.
  struct class_lookups : type_lookup_interface {
    // Ignores block and domain. A miss returns null and leaves is_typedef untouched; a hit sets
    // it, since a class name in C++ is usable as a type name by itself.
    type *lookup_symbol_type(const char *name, const block *, lookup_domain,
                             bool *is_typedef) override {
      auto it = classes().find(name);
      if (it == classes().end()) return nullptr;
      if (is_typedef) *is_typedef = true;
      return it->second;
    }
  } lookups_;
  // Declared after lookups_, so it is destroyed first and the hook is gone before the object
  // behind it.
  std::optional<zektest::scoped_hooks<type_lookup_interface>> installed_;
  void TearDown() override {
    strict_type_checking() = true;
    overload_resolution() = true;
    overload_debug() = 0;
    // Internal variables and values refer to types, so they are released while the base fixture is
    // still up.
    clear_all_internalvars();
    value_chain_release_all();
    reset_language_state();
    installed_.reset();
    TypeTest::TearDown();
  }

  static std::map<std::string, type *> &classes() {
    static std::map<std::string, type *> names;
    return names;
  }

  struct method_spec {
    std::vector<type *> params;  // after `this'
    bool is_static = false;
  };

  // A class C of one int member whose method NAME has the given overloads.
  type *class_with_methods(const char *cname, const char *name,
                           std::initializer_list<method_spec> overloads) {
    type *c = objfile_struct(cname, {field("x", bt_->bt_int, 0)});
    TYPE_LENGTH(c) = 4;
    attach_cplus_specific_data(c);
    auto *list = static_cast<fn_fieldlist *>(type_obstack_zalloc(c, sizeof(fn_fieldlist)));
    list->name = name;
    list->length = static_cast<int>(overloads.size());
    list->fn_fields =
        static_cast<fn_field *>(type_obstack_zalloc(c, sizeof(fn_field) * overloads.size()));
    int i = 0;
    for (const method_spec &m : overloads) {
      // `this' counts as a parameter: f(int) has n = 2, a static f(int) has n = 1.
      size_t n = m.params.size() + (m.is_static ? 0 : 1);
      // A static method without parameters has n = 0; one field is allocated then, so the request
      // is not for zero bytes.
      auto *fields =
          static_cast<type_field *>(type_obstack_zalloc(c, sizeof(type_field) * (n ? n : 1)));
      size_t k = 0;
      if (!m.is_static) {
        fields[k] = field("this", pointer_type_of(c));
        // Marks `this' as supplied by the language and not written by the user.
        fields[k++].artificial = 1;
      }
      for (type *p : m.params) fields[k++].field_type = p;
      type *mt = alloc_type(of_.get());
      reset_to_method_type(mt, c, bt_->bt_int, fields, static_cast<int>(n), 0);
      fn_field &f = list->fn_fields[i++];
      // The overloads share one linkage name, so tests must tell them apart by index and not by
      // name.
      f.physname = "_ZN1C1fEv";
      f.fn_type = mt;
      // A voffset of 1 is what makes the resolver treat the overload as static.
      f.voffset = m.is_static ? 1 : 0;
    }
    TYPE_CPLUS_SPECIFIC(c)->fn_fieldlists = list;
    TYPE_CPLUS_SPECIFIC(c)->nfn_fields = 1;
    classes()[cname] = c;
    return c;
  }

  // The object's address and the arguments, as the call evaluator passes them.
  std::vector<value *> call_args(type *c, std::initializer_list<value *> rest) {
    std::vector<value *> args{value_from_target_address(pointer_type_of(c), 0x100)};
    args.insert(args.end(), rest);
    return args;
  }
  value *int_value(LONGEST n) { return value_from_integer(bt_->bt_int, n); }

  // Returns the resolver's match result: 0 for a standard match, 10 for a non-standard one. An
  // incompatible match raises an error instead. The chosen method value is dropped.
  int resolve(type *c, const char *name, const std::vector<value *> &args,
              int *is_static = nullptr) {
    value *obj = value_zeroed(c, lval_memory);
    value *method = nullptr;
    return find_overload_match(args, name, OLOAD_METHOD, &obj, nullptr, &method, nullptr, is_static,
                               false, NOSIDE_AVOID_SIDE_EFFECTS);
  }
};

TEST_F(OverloadTest, ChampionIsTheBestRankedFirstAmongEquals) {
  type *pc = pointer_type_of(bt_->bt_char);
  type *c = class_with_methods("C", "f", {{{bt_->bt_int}}, {{pc}}, {{bt_->bt_int}}});
  fn_field *methods = TYPE_CPLUS_SPECIFIC(c)->fn_fieldlists[0].fn_fields;
  badness_vector bv;
  // Overloads 0 and 2 both take an int and tie; the earlier one must win.
  EXPECT_EQ(find_oload_champ(call_args(c, {int_value(1)}), 3, methods, nullptr, &bv), 0);
  // Two arguments are ranked, `this' and the int, and 0 says that none is skipped for a static
  // method.
  EXPECT_EQ(classify_overload_match(bv, 2, 0), MATCH_STANDARD);
  value *str = value_from_target_address(pc, 0x200);
  EXPECT_EQ(find_oload_champ(call_args(c, {str}), 3, methods, nullptr, &bv), 1);
  // With no candidates there is no champion, reported as -1 and not as an error.
  EXPECT_EQ(find_oload_champ({}, 0, nullptr, nullptr, &bv), -1);
}

TEST_F(OverloadTest, ClassificationAndItsMessages) {
  type *pi = pointer_type_of(bt_->bt_int);
  type *pc = pointer_type_of(bt_->bt_char);
  type *only_ptr = class_with_methods("P", "f", {{{pi}}});
  // The int is 1, not 0, so it is no null pointer and cannot match int *.
  EXPECT_EQ(error_of([&] { resolve(only_ptr, "f", call_args(only_ptr, {int_value(1)})); }),
            "Cannot resolve method P::f to any overloaded instance");
  // 0 converts to any pointer.
  type *only_str = class_with_methods("S", "f", {{{pc}}});
  EXPECT_EQ(resolve(only_str, "f", call_args(only_str, {int_value(0)})), 0);
  // A pointer for an int parameter is non-standard: a warning and 10.
  type *only_int = class_with_methods("I", "f", {{{bt_->bt_int}}});
  // Cleared so that the warning found below can only come from the next call.
  err_.clear();
  EXPECT_EQ(resolve(only_int, "f", call_args(only_int, {value_from_target_address(pc, 8)})), 10);
  EXPECT_NE(err_.string().find(
                "Using non-standard conversion to match method I::f to supplied arguments"),
            std::string::npos);
  EXPECT_EQ(error_of([&] { resolve(only_int, "g", call_args(only_int, {})); }),
            "Couldn't find method I::g");
}

TEST_F(OverloadTest, StaticMethodsSkipTheObject) {
  type *c = class_with_methods("K", "s", {{{bt_->bt_int}, true}});
  int is_static = 0;
  // Two arguments meet a one-parameter method, which matches only if the object pointer is left
  // out.
  EXPECT_EQ(resolve(c, "s", call_args(c, {int_value(3)}), &is_static), 0);
  EXPECT_EQ(is_static, 1);
}

TEST_F(OverloadTest, DataMemberHoldingAFunctionIsFoundFirst) {
  type *fp = pointer_type_of(function_type_returning(bt_->bt_int));
  type *c = objfile_struct("H", {field("cb", fp, 0)});
  TYPE_LENGTH(c) = 4;
  value *obj = value_zeroed(c, lval_memory);
  value *method = nullptr;
  int is_static = 0;
  EXPECT_EQ(find_overload_match(call_args(c, {}), "cb", OLOAD_METHOD, &obj, nullptr, &method,
                                nullptr, &is_static, false, NOSIDE_NORMAL),
            0);
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(value_type(method), fp);
  // The flag is 1 although cb is no static method: a function reached through a data member takes
  // no `this'.
  EXPECT_EQ(is_static, 1);
}

TEST_F(OverloadTest, FunctionsWithoutCandidates) {
  // A non-null marker that is not dereferenced; the last check shows that it was overwritten.
  symbol *chosen = reinterpret_cast<symbol *>(1);
  // Caught by hand because the error code is checked as well as the text.
  try {
    find_overload_match({int_value(1)}, "g", OLOAD_FUNCTION, nullptr, nullptr, nullptr, &chosen,
                        nullptr, false, NOSIDE_NORMAL);
    ADD_FAILURE();
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.error, ERRCODE_NOT_FOUND);
    EXPECT_STREQ(ex.what(), "No symbol \"g\" in current context.");
  }
  // A plain C-style name has nothing to resolve: the symbol stands.
  symbol f;
  f.linkage_name = "f";
  f.sym_type = function_type_returning(bt_->bt_int);
  EXPECT_EQ(find_overload_match({int_value(1)}, nullptr, OLOAD_FUNCTION, nullptr, &f, nullptr,
                                &chosen, nullptr, false, NOSIDE_NORMAL),
            0);
  EXPECT_EQ(chosen, &f);
}

TEST_F(OverloadTest, DebugTraceNamesEachCandidate) {
  type *c = class_with_methods("T", "f", {{{bt_->bt_int}}, {{bt_->bt_double}}});
  overload_debug() = 1;
  err_.clear();
  badness_vector bv;
  find_oload_champ(call_args(c, {int_value(1)}), 2,
                   TYPE_CPLUS_SPECIFIC(c)->fn_fieldlists[0].fn_fields, nullptr, &bv);
  std::string trace = err_.string();
  // The count of 2 includes `this'.
  EXPECT_NE(trace.find("Overloaded method instance _ZN1C1fEv, # of parms 2\n"), std::string::npos);
  EXPECT_NE(trace.find("...Badness of length : {0, 0}\n"), std::string::npos);
  EXPECT_NE(trace.find("Overload resolution champion is 0, ambiguous? 0\n"), std::string::npos);
}

TEST_F(OverloadTest, CallsFromExpressions) {
  class_with_methods("C", "f", {{{bt_->bt_int}}, {{pointer_type_of(bt_->bt_char)}}});
  class_with_methods("Z", "z", {{{bt_->bt_int}, true}});
  // Gives the evaluator a target to read the object at 0x100 from; it must stay in scope while
  // expressions run.
  memory_fake mem;
  scoped_top_target top(&mem);
  // Parsing happens inside error_of too, so a syntax error would show up as the returned text. An
  // empty string means no error.
  auto error = [&](const char *text, noside mode) {
    return error_of([&] {
      expression_up exp = parse_whole_expression(text);
      if (mode == NOSIDE_NORMAL)
        evaluate_full_expression(exp.get());
      else
        evaluate_expression_type(exp.get());
    });
  };
  // Resolution succeeds; without symbols the chosen method has no code.
  EXPECT_EQ(error("({C} 0x100).f(1)", NOSIDE_AVOID_SIDE_EFFECTS),
            "Cannot evaluate function -- may be inlined");
  EXPECT_EQ(error("((C *) 0x100)->f((char *) 0)", NOSIDE_NORMAL),
            "Cannot evaluate function -- may be inlined");
  // Both overloads take one argument after `this', so two arguments fit neither.
  EXPECT_EQ(error("({C} 0x100).f(1.5, 2)", NOSIDE_NORMAL),
            "Cannot resolve method C::f to any overloaded instance");
  // Class::f needs an object unless f is static.
  EXPECT_EQ(error("C::f(1)", NOSIDE_NORMAL),
            "Call to overloaded function f requires `this' pointer");
  // z is static, so the call passes the `this' check and gets as far as the missing code.
  EXPECT_EQ(error("Z::z(1)", NOSIDE_NORMAL), "Cannot evaluate function -- may be inlined");
  // User-defined operators: overload resolution over methods and free
  // functions in C++, a member lookup elsewhere.
  class_with_methods("O", "operator+", {{{bt_->bt_int}}});
  // O has a fitting operator+ but no code for it, which gives another message than C, which has no
  // operator+ at all.
  EXPECT_EQ(error("({O} 0x100) + 1", NOSIDE_AVOID_SIDE_EFFECTS), "Could not find operator+.");
  EXPECT_EQ(error("({C} 0x100) + 1", NOSIDE_NORMAL), "No symbol \"operator+\" in current context.");
  // The language picks the route: the same expression now goes to the member lookup and fails with
  // its message.
  select_language(language_c);
  EXPECT_EQ(error("({C} 0x100) + 1", NOSIDE_NORMAL), "member function operator+ not found");
  select_language(language_cplus);
  // With resolution off the plain member lookup runs.
  overload_resolution() = false;
  // Any error will do here; the wording is left open.
  EXPECT_NE(error("({C} 0x100).f(1)", NOSIDE_NORMAL), "");
}

}  // namespace
}  // namespace zektest
