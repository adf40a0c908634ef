// "ptype" and "whatis" over the expression evaluator: flags and
// their errors, typedef levels, the offset columns, typedef tables, scalar
// printing and the "set print type" settings.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/scope_exit.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_ops.h"
#include "zek/value/valprint_options.h"

namespace {

// The names the test's "symbol tables" know: typedefs and tags.
std::map<std::string, type *> &named_types() {
  static std::map<std::string, type *> names;
  return names;
}

// What the C++ ABI answers for an object's run-time type.
type *&fake_runtime() {
  static type *t = nullptr;
  return t;
}
int &fake_runtime_full() {
  static int full = 1;
  return full;
}

type *fake_runtime_type(value *, int *full, int64_t *, int *) {
  *full = fake_runtime_full();
  return fake_runtime();
}

}  // namespace

class TypePrintTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    reset_language_state();
    select_language(language_c);
    named_types().clear();
    installed_.emplace(lookups_);
  }
  struct named_lookups : type_lookup_interface {
    type *lookup_symbol_type(const char *name, const block *, lookup_domain domain,
                             bool *is_typedef) override {
      auto it = named_types().find((domain == STRUCT_DOMAIN ? "tag " : "") + std::string(name));
      if (it == named_types().end()) return nullptr;
      if (is_typedef) *is_typedef = domain != STRUCT_DOMAIN;
      return it->second;
    }
  } lookups_;
  std::optional<zektest::scoped_hooks<type_lookup_interface>> installed_;
  void TearDown() override {
    user_print_options.actual_objects = false;
    clear_all_internalvars();
    value_chain_release_all();
    reset_language_state();
    installed_.reset();
    TypeTest::TearDown();
  }

  // Names a type for the parser: "tag NAME" for struct, union and enum tags.
  void name_type(const std::string &name, type *t) { named_types()[name] = t; }
  // $NAME holds a value of the type.
  void variable_of(const char *name, type *t) {
    set_internalvar(lookup_internalvar(name), value_zeroed(t, not_lval));
  }

  std::string run(const char *exp, int show) {
    out_.clear();
    whatis_exp(exp, show);
    return out_.string();
  }

  void use_language(language lang) { select_language(lang); }
};

TEST_F(TypePrintTest, FlagErrors) {
  struct row {
    const char *exp;
    const char *want;
  } rows[] = {{"/x int", "unrecognized flag 'x'"},
              {"/", "flag expected"},
              {"/ int", "flag expected"},
              {"/r", "expected space after format"},
              {"/rT", "expected space after format"}};
  for (const row &r : rows) EXPECT_EQ(error_of([&] { run(r.exp, 1); }), r.want) << r.exp;
  EXPECT_EQ(run("/rmMtT  int", 1), "type = int\n");
}

TEST_F(TypePrintTest, WhatisPeelsOneTypedefLevel) {
  type *inner = typedef_of("inner_t", bt_->bt_int);
  type *outer = typedef_of("outer_t", inner);
  name_type("outer_t", outer);
  variable_of("v", outer);
  EXPECT_EQ(run("outer_t", -1), "type = inner_t\n");
  EXPECT_EQ(run("$v", -1), "type = outer_t\n");
  EXPECT_EQ(run("outer_t", 1), "type = int\n");
  EXPECT_EQ(run("$v", 1), "type = int\n");
  // Without an expression: the newest history value.
  EXPECT_EQ(error_of([&] { run("", 1); }), "The history is empty.");
  value_history_append(value_zeroed(inner, not_lval));
  EXPECT_EQ(run("", -1), "type = inner_t\n");
}

TEST_F(TypePrintTest, RealTypeOfObjectsWhenPrintObjectIsOn) {
  type *base = objfile_struct("Base", {field("x", bt_->bt_int)});
  attach_cplus_specific_data(base);
  TYPE_LENGTH(base) = 4;
  type *derived = objfile_struct("Derived", {field("y", bt_->bt_int)});
  name_type("tag Base", base);
  variable_of("obj", base);
  current_cp_abi.runtime_type = fake_runtime_type;
  fake_runtime() = derived;
  fake_runtime_full() = 1;
  use_language(language_cplus);
  EXPECT_EQ(run("$obj", -1), "type = Base\n");
  user_print_options.actual_objects = true;
  EXPECT_EQ(run("$obj", -1), "type = /* real type = Derived */\nBase\n");
  fake_runtime_full() = 0;
  EXPECT_EQ(run("$obj", -1), "type = /* real type = Derived (incomplete object) */\nBase\n");
  // A type operand has no object.
  EXPECT_EQ(run("struct Base", -1), "type = Base\n");
}

TEST_F(TypePrintTest, OffsetsShowHolesAndTotals) {
  type *s = objfile_struct("s", {field("c", bt_->bt_char), field("i", bt_->bt_int, 32)});
  TYPE_LENGTH(s) = 8;
  name_type("tag s", s);
  EXPECT_EQ(run("/o struct s", 1),
            "/* offset    |  size */  type = struct s {\n"
            "/*    0      |     1 */    char c;\n"
            "/* XXX  3-byte hole  */\n"
            "/*    4      |     4 */    int i;\n"
            "\n"
            "                           /* total size (bytes):    8 */\n"
            "                         }\n");
  // whatis takes the flag but prints no offsets; other languages ignore it.
  EXPECT_EQ(run("/o struct s", -1), "type = struct s\n");
  use_language(language_objc);
  EXPECT_EQ(run("/o struct s", 1), "type = struct s {\n    char c;\n    int i;\n}\n");
}

TEST_F(TypePrintTest, OffsetsOfBitFieldsPaddingAndUnions) {
  type_field b = field("b", bt_->bt_int, 5);
  b.bitsize = 3;
  type *s = objfile_struct("bits", {b, field("c", bt_->bt_char, 8)});
  TYPE_LENGTH(s) = 4;
  name_type("tag bits", s);
  EXPECT_EQ(run("/o struct bits", 1),
            "/* offset    |  size */  type = struct bits {\n"
            "/*    0: 5   |     4 */    int b : 3;\n"
            "/*    1      |     1 */    char c;\n"
            "/* XXX  2-byte padding  */\n"
            "\n"
            "                           /* total size (bytes):    4 */\n"
            "                         }\n");
  type *u =
      objfile_struct("u", {field("a", bt_->bt_int), field("d", bt_->bt_double)}, TYPE_CODE_UNION);
  TYPE_LENGTH(u) = 8;
  name_type("tag u", u);
  EXPECT_EQ(run("/o union u", 1),
            "/* offset    |  size */  type = union u {\n"
            "/*                 4 */    int a;\n"
            "/*                 8 */    double d;\n"
            "\n"
            "                           /* total size (bytes):    8 */\n"
            "                         }\n");
}

TEST_F(TypePrintTest, OffsetsExpandInnerStructs) {
  type *in = objfile_struct("in", {field("x", bt_->bt_short), field("y", bt_->bt_char, 16)});
  TYPE_LENGTH(in) = 4;
  type *out = objfile_struct("out", {field("a", bt_->bt_int), field("n", in, 32)});
  TYPE_LENGTH(out) = 8;
  name_type("tag out", out);
  EXPECT_EQ(run("/o struct out", 1),
            "/* offset    |  size */  type = struct out {\n"
            "/*    0      |     4 */    int a;\n"
            "/*    4      |     4 */    struct in {\n"
            "/*    4      |     2 */        short x;\n"
            "/*    6      |     1 */        char y;\n"
            "/* XXX  1-byte padding  */\n"
            "\n"
            "                               /* total size (bytes):    4 */\n"
            "                           } n;\n"
            "\n"
            "                           /* total size (bytes):    8 */\n"
            "                         }\n");
}

TEST_F(TypePrintTest, GlobalTypedefNamesComeFromPrintersOnce) {
  struct counting_printers : ext_lang_type_printers {
    int calls = 0;
  } printers;
  printers.apply = [](ext_lang_type_printers *self, type *t) -> const char * {
    ++static_cast<counting_printers *>(self)->calls;
    return TYPE_CODE(t) == TYPE_CODE_INT ? "my_int" : nullptr;
  };
  typedef_hash *table = typedef_hash_new();
  type_print_options flags = default_ptype_flags();
  flags.global_typedefs = table;
  flags.global_printers = &printers;
  EXPECT_STREQ(typedef_hash_find(&flags, bt_->bt_int), "my_int");
  EXPECT_STREQ(typedef_hash_find(&flags, bt_->bt_int), "my_int");
  EXPECT_EQ(typedef_hash_find(&flags, bt_->bt_float), nullptr);
  EXPECT_EQ(typedef_hash_find(&flags, bt_->bt_float), nullptr);
  EXPECT_EQ(printers.calls, 2);
  // No type (a member of damaged debug information) has no name, asking
  // nobody.
  EXPECT_EQ(typedef_hash_find(&flags, nullptr), nullptr);
  EXPECT_EQ(printers.calls, 2);
  typedef_hash *copy = typedef_hash_copy(table);
  type_print_options local = flags;
  local.local_typedefs = copy;
  local.global_typedefs = nullptr;
  EXPECT_STREQ(typedef_hash_find(&local, bt_->bt_int), "my_int");
  typedef_hash_free(copy);
  typedef_hash_free(table);
}

TEST_F(TypePrintTest, ScalarsByCode) {
  type *e = alloc_type(of_.get());
  type_set_code(e, TYPE_CODE_ENUM);
  TYPE_NFIELDS(e) = 1;
  TYPE_FIELDS(e) = static_cast<type_field *>(type_obstack_zalloc(e, sizeof(type_field)));
  TYPE_FIELD(e, 0).name = "RED";
  TYPE_FIELD(e, 0).loc.enumval = 2;
  auto scalar = [&](type *t, int64_t v) {
    string_file sf;
    print_type_scalar(t, v, &sf);
    return sf.string();
  };
  EXPECT_EQ(scalar(e, 2), "RED");
  EXPECT_EQ(scalar(e, 3), "3");
  EXPECT_EQ(scalar(bt_->bt_int, -4), "-4");
  EXPECT_EQ(scalar(bt_->bt_unsigned_int, -1), "18446744073709551615");
  EXPECT_EQ(scalar(bt_->bt_true_char, 'a'), "'a'");
  EXPECT_EQ(scalar(bt_->bt_bool, 1), "TRUE");
  EXPECT_EQ(scalar(TYPE_INDEX_TYPE(array_type_for_range(bt_->bt_int, 0, 1)), 7), "7");
  EXPECT_EQ(error_of([&] { scalar(bt_->bt_complex, 0); }), "Invalid type code in symbol table.");
  EXPECT_EQ(error_of([&] { scalar(bt_->bt_decfloat, 0); }), "Invalid type code in symbol table.");
  EXPECT_EQ(error_of([&] { scalar(bt_->bt_float, 0); }),
            "internal error: unhandled type in print_type_scalar");
  // Damaged debug information: a typedef naming nothing, a range over it,
  // a range of no base.
  type *nothing = alloc_type_arch(arch_.get());
  TYPE_CODE(nothing) = TYPE_CODE_TYPEDEF;
  type *over_nothing = make_constant_range_type(nullptr, bt_->bt_int, 1, 3);
  TYPE_TARGET_TYPE(over_nothing) = nothing;
  type *no_base = make_constant_range_type(nullptr, bt_->bt_int, 1, 3);
  TYPE_TARGET_TYPE(no_base) = nullptr;
  EXPECT_EQ(scalar(nothing, 6), "6");
  EXPECT_EQ(scalar(over_nothing, 2), "2");
  EXPECT_EQ(scalar(no_base, -2), "-2");
  TYPE_NAME(nothing) = "nothing_of_that_name";
  EXPECT_EQ(scalar(nothing, 8), "8");
  EXPECT_EQ(type_as_string(pointer_type_of(bt_->bt_char)), "char *");
}

TEST_F(TypePrintTest, PrintTypeSettings) {
  // "ptype" and "whatis" go into a top-level table of this case's own: a
  // later case finds the table as it was.
  cmd_list outer = std::move(cli_lists.cmdlist);
  cli_lists.cmdlist = cmd_list();
  scope_exit restore_table([&] {
    clear_command_list(&cli_lists.cmdlist);
    cli_lists.cmdlist = std::move(outer);
  });
  _initialize_typeprint();
  auto setting = [](const char *text, cmd_list *list) {
    const char *line = text;
    return lookup_command(&line, list, "", 0, 1);
  };
  cmd_list_element *set_limit = setting("type nested-type-limit", &cli_lists.setprintlist);
  cmd_list_element *show_limit = setting("type nested-type-limit", &cli_lists.showprintlist);
  ASSERT_NE(set_limit, nullptr);
  ASSERT_NE(show_limit, nullptr);
  out_.clear();
  do_show_command("", 0, show_limit);
  EXPECT_EQ(out_.string(), "Will not print nested types defined in a class\n");
  do_set_command("unlimited", 0, set_limit);
  EXPECT_EQ(default_ptype_flags().print_nested_type_limit, -1);
  out_.clear();
  do_show_command("", 0, show_limit);
  EXPECT_EQ(out_.string(), "Will print unlimited nested types defined in a class\n");
  do_set_command("0", 0, set_limit);

  do_set_command("off", 0, setting("type methods", &cli_lists.setprintlist));
  EXPECT_EQ(default_ptype_flags().print_methods, 0u);
  out_.clear();
  do_show_command("", 0, setting("type methods", &cli_lists.showprintlist));
  EXPECT_EQ(out_.string(), "Printing of methods defined in a class in off\n");
  do_set_command("on", 0, setting("type methods", &cli_lists.setprintlist));
  do_set_command("off", 0, setting("type typedefs", &cli_lists.setprintlist));
  EXPECT_EQ(default_ptype_flags().print_typedefs, 0u);
  do_set_command("on", 0, setting("type typedefs", &cli_lists.setprintlist));
}
