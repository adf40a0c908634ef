// The Ada type printer on types made in place: unchecked unions and
// function types (with and without a known result).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/support/ui_file.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Builds Ada unions and function types in memory and compares the printer's whole output with
// literal text. Each test makes a type, passes it through print, which collects the description in
// a string_file, and checks the returned string. Function types come from function, since their
// parameters and result have to be filled in by hand.
class AdaTypePrintTest : public TypeTest {
 protected:
  std::string print(type *t, int show, const char *name = "") {
    string_file out;
    ada_print_type_description(t, name, &out, show, 0, nullptr);
    return out.string();
  }
  type *function(type *result, std::initializer_list<type *> params) {
    std::vector<type_field> fields;
    // Parameters carry no name, so the a1 and a2 in the expected text are made up by the printer
    // from their position.
    for (type *p : params) fields.push_back(field(nullptr, p));
    type *t = objfile_struct(nullptr, {}, TYPE_CODE_FUNC);
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    // The local vector dies on return, so the fields are copied into storage obtained for the
    // type. An empty list still asks for room for one field, which keeps the size above zero.
    TYPE_FIELDS(t) = static_cast<type_field *>(
        type_obstack_zalloc(t, sizeof(type_field) * (fields.empty() ? 1 : fields.size())));
    for (size_t i = 0; i < fields.size(); i++) TYPE_FIELD(t, i) = fields[i];
    TYPE_TARGET_TYPE(t) = result;
    return t;
  }
};

TEST_F(AdaTypePrintTest, UncheckedUnionsListEachMemberAsAVariant) {
  type *u = objfile_struct(nullptr, {field("x", bt_->bt_int), field("y", bt_->bt_float)},
                           TYPE_CODE_UNION);
  EXPECT_EQ(print(u, 1),
            "record (?) is\n"
            "    case ? is\n"
            "        when ? =>\n"
            "            x: int;\n"
            "        when ? =>\n"
            "            y: float;\n"
            "    end case;\n"
            "end record");
  // A show of -1 elides the body even though the union has members.
  EXPECT_EQ(print(u, -1), "record (?) is ... end record");
  EXPECT_EQ(print(objfile_struct(nullptr, {}, TYPE_CODE_UNION), 1),
            "record (?) is null; end record");
}

TEST_F(AdaTypePrintTest, FunctionsByResultAndParameters) {
  EXPECT_EQ(print(function(bt_->bt_int, {bt_->bt_int, bt_->bt_int}), 1),
            "function (a1: int; a2: int) return int");
  EXPECT_EQ(print(function(bt_->bt_void, {}), 1), "procedure");
  // A null result is an unknown one and gets a placeholder, while a void result turns the function
  // into a procedure.
  EXPECT_EQ(print(function(nullptr, {bt_->bt_int}), 1),
            "function (a1: int) return <unknown return type>");
  // A function's own name follows its keyword, not a colon.
  EXPECT_EQ(print(function(bt_->bt_void, {}), 1, "p"), "procedure p");
}

}  // namespace
}  // namespace zektest
