// Variable objects over hand-built types and a memory fake: creation and
// its failures, children of structures, arrays, pointers and anonymous
// members with their names and paths, C++ bases and access pseudo-children,
// formats, assignment under another input radix, updates with frozen nodes
// and deletion counts.
#include "zek/value/varobj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/api/varobjs.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

namespace zektest {
namespace {

// Runs the variable-object functions over a fake memory and a fake symbol table and compares
// names, paths, value texts and change lists with fixed strings. SetUp lays down a few words of
// memory and the type struct pair; a typical test builds a root with create, expands it with
// children and reads the results through the returned pointers. The objects live in a process-wide
// table, so TearDown empties it before the target and the symbols go. The tests rely on this when
// they expect the first generated name to be var1.
class VarobjTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    init_screen_size();
    // Comes after init_screen_size so that these limits are the ones that stand, and no expected
    // text depends on the terminal the tests run in.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
    max_value_size() = 65536;
    top_ = std::make_unique<scoped_top_target>(&mem_);
    select_language(language_c);

    // Field positions are in bits: y at 32 starts at byte 4, so a pair at 0x1000 has its y at
    // 0x1004.
    pair_ = objfile_struct("pair", {field("x", bt_->bt_int, 0), field("y", bt_->bt_int, 32)});
    TYPE_LENGTH(pair_) = 8;
    symbols_->add(file_.global, "pair", pair_, LOC_TYPEDEF, STRUCT_DOMAIN);
    // Each word takes four bytes. 0x1000 serves as the pair {1, 2}, 0x1010 as an int [3], and the
    // word at 0x1020 holds 0x1000, a pointer to the pair's first int.
    mem_.put_words(0x1000, {1, 2});
    mem_.put_words(0x1010, {10, 20, 30});
    mem_.put_words(0x1020, {0x1000});
  }
  void TearDown() override {
    reset_varobjs();
    top_.reset();
    symbols_.reset();
    value_chain_release_all();
    // FormatsAndAssignment leaves the radix at 16, and the setting is process-wide, so it would
    // leak into later tests.
    radix_config.input_radix = 10;
    user_print_options.actual_objects = false;
    TypeTest::TearDown();
  }

  // Generates a name when none is given. A null result is recorded as a failure, with the
  // expression and the captured error text, but does not stop the test: the caller gets the null
  // pointer back.
  varobj *create(const char *expression, const char *name = nullptr) {
    std::string n = name ? name : generate_varobj_name();
    varobj *v = create_varobj(n.c_str(), expression, 0, in_current_frame);
    EXPECT_NE(v, nullptr) << expression << err_.string();
    return v;
  }
  std::vector<varobj *> children(varobj *v) {
    // A range of -1 to -1 asks for every child.
    int from = -1, to = -1;
    return list_varobj_children(v, &from, &to);
  }
  // Joins a change list into one string, so a single comparison covers which objects changed and
  // in what order. A value change of x gives "var1.x;"; an entry without one is marked "(type)".
  static std::string names_of(const std::vector<varobj_change> &changes) {
    std::string s;
    for (const varobj_change &c : changes) s += c.var->obj_name + (c.changed ? "" : "(type)") + ";";
    return s;
  }

  // Declared before top_, which keeps its address: members are destroyed in reverse order, so the
  // memory outlives the target built on it.
  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<symtab_fake> symbols_;
  symtab_fake::file file_{};
  type *pair_ = nullptr;
};

TEST_F(VarobjTest, StructureChildrenNamesPathsAndValues) {
  varobj *root = create("{struct pair} 0x1000");
  EXPECT_EQ(root->obj_name, "var1");
  EXPECT_EQ(varobj_type_text(root), "struct pair");
  EXPECT_EQ(varobj_current_value_text(root), "{...}");
  EXPECT_EQ(varobj_child_count(root), 2);
  EXPECT_FALSE(varobj_editable_p(root));
  std::vector<varobj *> kids = children(root);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[0]->name, "x");
  EXPECT_EQ(kids[0]->obj_name, "var1.x");
  // The parentheses matter: a postfix ".y" binds tighter than the prefix "{struct pair}", so
  // without them it would apply to 0x1000 alone.
  EXPECT_EQ(varobj_get_path_expr(kids[1]), "({struct pair} 0x1000).y");
  EXPECT_EQ(varobj_current_value_text(kids[0]), "1");
  EXPECT_EQ(varobj_current_value_text(kids[1]), "2");
  EXPECT_EQ(varobj_attributes(kids[0]), 1);
  EXPECT_EQ(find_varobj("var1.y"), kids[1]);
  EXPECT_EQ(varobj_get_path_expr(root), "{struct pair} 0x1000");

  // Ranges are clamped to the children there are.
  int from = 1, to = 9;
  // Both ends are read and written back: 9 becomes 2, the number of children, while 1 is in range
  // and stays.
  list_varobj_children(root, &from, &to);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 2);
}

TEST_F(VarobjTest, ArraysAndPointers) {
  varobj *array = create("{int [3]} 0x1010");
  std::vector<varobj *> elements = children(array);
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[2]->name, "2");
  EXPECT_EQ(varobj_get_path_expr(elements[2]), "({int [3]} 0x1010)[2]");
  EXPECT_EQ(varobj_current_value_text(elements[2]), "30");
  EXPECT_EQ(varobj_current_value_text(array), "[3]");

  varobj *ptr = create("{int *} 0x1020");
  EXPECT_EQ(varobj_current_value_text(ptr), "0x1000");
  std::vector<varobj *> target = children(ptr);
  ASSERT_EQ(target.size(), 1u);
  // The name is a star before the parent's expression as typed; the path also puts that expression
  // in parentheses. Following 0x1020 to 0x1000 gives the value 1.
  EXPECT_EQ(target[0]->name, "*{int *} 0x1020");
  EXPECT_EQ(varobj_get_path_expr(target[0]), "*({int *} 0x1020)");
  EXPECT_EQ(varobj_current_value_text(target[0]), "1");

  // A pointer to a structure has the structure's members as children.
  varobj *sp = create("(struct pair *) 0x1000");
  std::vector<varobj *> members = children(sp);
  ASSERT_EQ(members.size(), 2u);
  // There is no "*" level in between: the path applies -> to the pointer's own expression, and y
  // is read at 0x1000 + 4.
  EXPECT_EQ(varobj_get_path_expr(members[1]), "((struct pair *) 0x1000)->y");
  EXPECT_EQ(varobj_current_value_text(members[1]), "2");

  // Pointers to void and to functions have none.
  EXPECT_EQ(varobj_child_count(create("(void *) 0x1000")), 0);
  EXPECT_EQ(varobj_child_count(create("1")), 0);
}

TEST_F(VarobjTest, AnonymousMembersCannotHeadPaths) {
  // Both members start at bit 0, so i and c share the union's four bytes.
  type *u = objfile_struct(nullptr, {field("i", bt_->bt_int, 0), field("c", bt_->bt_char, 0)},
                           TYPE_CODE_UNION);
  TYPE_LENGTH(u) = 4;
  // The null field name is what makes the union an anonymous member, placed at byte 4 of holder.
  type *holder = objfile_struct("holder", {field("a", bt_->bt_int, 0), field(nullptr, u, 32)});
  TYPE_LENGTH(holder) = 8;
  symbols_->add(file_.global, "holder", holder, LOC_TYPEDEF, STRUCT_DOMAIN);
  varobj *root = create("{struct holder} 0x1000", "h");
  std::vector<varobj *> kids = children(root);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[1]->name, "<anonymous union>");
  // With no field name to build on, the object name uses the child's index, here 1.
  EXPECT_EQ(kids[1]->obj_name, "h.1_anonymous");
  EXPECT_EQ(varobj_get_path_expr(kids[1]), "");
  std::vector<varobj *> inner = children(kids[1]);
  ASSERT_EQ(inner.size(), 2u);
  // An unnamed member cannot be written in an expression, so its own path is empty and its members
  // attach to the path of the structure around it.
  EXPECT_EQ(varobj_get_path_expr(inner[0]), "({struct holder} 0x1000).i");
  EXPECT_EQ(varobj_current_value_text(inner[0]), "2");
}

TEST_F(VarobjTest, CreationFailures) {
  EXPECT_EQ(create_varobj("bad", "1 +", 0, in_current_frame), nullptr);
  // Drops the syntax error's text, so that the next comparison sees one message alone.
  err_.clear();
  EXPECT_EQ(create_varobj("t", "int", 0, in_current_frame), nullptr);
  EXPECT_EQ(err_.string(), "Attempt to use a type name as an expression.\n");
  create("1", "same");
  // A name already taken raises an error, unlike a bad expression, which returns null.
  EXPECT_EQ(error_of([] { create_varobj("same", "2", 0, in_current_frame); }),
            "Duplicate variable object name");
  EXPECT_EQ(error_of([] { find_varobj("nosuch"); }), "Variable object not found");
  // The failed creation at the top left no entry behind under its name.
  EXPECT_EQ(error_of([] { find_varobj("bad"); }), "Variable object not found");
}

TEST_F(VarobjTest, UnreadableValueIsEmptyUntilItCanBeRead) {
  // Nothing is stored at 0x9000, yet creation succeeds: the type is known without reading the
  // memory.
  varobj *v = create("{int} 0x9000");
  EXPECT_EQ(varobj_type_text(v), "int");
  EXPECT_EQ(varobj_current_value_text(v), "");
  EXPECT_TRUE(update_varobj(&v, true).empty());
  mem_.put_words(0x9000, {42});
  std::vector<varobj_change> changes = update_varobj(&v, true);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].changed);
  EXPECT_EQ(varobj_current_value_text(v), "42");
  // A value that can no longer be read is a change to the empty text.
  mem_.bytes.erase(0x9000);
  // One missing byte out of four is enough to make the read fail. The object stays in scope, since
  // its expression still holds.
  changes = update_varobj(&v, true);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].changed);
  EXPECT_EQ(changes[0].status, VAROBJ_IN_SCOPE);
  EXPECT_EQ(varobj_current_value_text(v), "");
}

TEST_F(VarobjTest, FormatsAndAssignment) {
  varobj *root = create("{struct pair} 0x1000");
  varobj *x = children(root)[0];
  EXPECT_EQ(set_varobj_display_format(x, FORMAT_HEXADECIMAL), FORMAT_HEXADECIMAL);
  EXPECT_EQ(varobj_display_format(x), FORMAT_HEXADECIMAL);
  EXPECT_EQ(std::string(varobj_format_string[FORMAT_ZHEXADECIMAL]), "zero-hexadecimal");
  // 9 is no known format, so the call falls back to natural and returns that. The hexadecimal set
  // before is gone too, as the plain "1" shows.
  EXPECT_EQ(set_varobj_display_format(x, static_cast<varobj_display_formats>(9)), FORMAT_NATURAL);
  EXPECT_EQ(varobj_current_value_text(x), "1");

  // "10" is ten whatever the user's input radix; the radix comes back.
  radix_config.input_radix = 16;
  EXPECT_TRUE(varobj_set_value(x, "10"));
  EXPECT_EQ(radix_config.input_radix, 16u);
  // Words are stored high byte first, so the low byte of the int at 0x1000 is at 0x1003. Read in
  // base 16 the text would have stored 16.
  EXPECT_EQ(mem_.bytes[0x1003], 10);
  // The radix must be put back on the failing path as well.
  EXPECT_FALSE(varobj_set_value(x, "1 +"));
  EXPECT_EQ(radix_config.input_radix, 16u);
  // An assignment is reported by the next update of the root, and just once.
  EXPECT_EQ(names_of(update_varobj(&root, true)), "var1.x;");
  EXPECT_EQ(names_of(update_varobj(&root, true)), "");
}

TEST_F(VarobjTest, UpdatesSkipFrozenNodes) {
  varobj *root = create("{struct pair} 0x1000");
  std::vector<varobj *> kids = children(root);
  mem_.put_words(0x1004, {5});
  EXPECT_EQ(names_of(update_varobj(&root, true)), "var1.y;");
  set_varobj_frozen(kids[1], true);
  mem_.put_words(0x1000, {7, 8});
  // Both words changed, but the walk down from the root passes over y even though the update is
  // explicit; y keeps the 5 it read last.
  EXPECT_EQ(names_of(update_varobj(&root, true)), "var1.x;");
  EXPECT_EQ(varobj_current_value_text(kids[1]), "5");
  varobj *y = kids[1];
  EXPECT_TRUE(update_varobj(&y, false).empty());  // implicit: frozen
  // Naming the frozen object itself in an explicit update does refresh it.
  EXPECT_EQ(names_of(update_varobj(&y, true)), "var1.y;");
  EXPECT_EQ(varobj_current_value_text(kids[1]), "8");
}

TEST_F(VarobjTest, DeletionCounts) {
  varobj *root = create("{struct pair} 0x1000");
  children(root);
  // With true the root survives and the two children are counted; with false, further down, the
  // root counts as well, which makes 3.
  EXPECT_EQ(delete_varobj(root, true), 2);
  EXPECT_EQ(find_varobj("var1"), root);
  EXPECT_EQ(error_of([] { find_varobj("var1.x"); }), "Variable object not found");
  // The count outlives the child objects, and listing them again builds new ones.
  EXPECT_EQ(root->num_children, 2);
  children(root);
  EXPECT_EQ(delete_varobj(root, false), 3);
  EXPECT_EQ(error_of([] { find_varobj("var1"); }), "Variable object not found");
  // Names that differ in a byte with the high bit set are kept apart.
  create("1", "n\xe9");
  // 0x69 is 0xe9 without its high bit, so a table that dropped that bit would take this name for a
  // duplicate.
  create("2", "n\x69");
  EXPECT_EQ(varobj_current_value_text(find_varobj("n\xe9")), "1");
  EXPECT_EQ(varobj_current_value_text(find_varobj("n\x69")), "2");
}

// The front ends' handle: the same objects, children, formats, update
// entries and deletion count as the table underneath.
TEST_F(VarobjTest, FrontEndHandle) {
  varobj_handle root =
      varobj_handle::create("pairs", "{struct pair} 0x1000", 0, varobj_frame::current);
  ASSERT_TRUE(root) << err_.string();
  EXPECT_EQ(varobj_handle::find("pairs"), root);
  EXPECT_EQ(varobj_handle::roots(), std::vector<varobj_handle>{root});
  EXPECT_FALSE(root.floating());
  EXPECT_EQ(std::string(root.language_name()), "C");
  int from = -1, to = -1;
  std::vector<varobj_handle> kids = root.children(&from, &to);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[1].name(), "pairs.y");
  EXPECT_EQ(kids[1].path_expression(), "({struct pair} 0x1000).y");
  EXPECT_TRUE(kids[1].editable());
  kids[1].set_format(varobj_format::hexadecimal);
  EXPECT_EQ(std::string(varobj_format_name(kids[1].format())), "hexadecimal");
  EXPECT_EQ(kids[1].value_text(), "0x2");
  // A format passed in the call serves that call alone: 2 reads "10" in binary, and the stored
  // hexadecimal still shapes the "0x5" after the update.
  EXPECT_EQ(kids[1].value_text(varobj_format::binary), "10");
  mem_.put_words(0x1004, {5});
  std::vector<varobj_update_entry> changes = root.update(true);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].var, kids[1]);
  EXPECT_EQ(changes[0].status, varobj_scope::in_scope);
  EXPECT_FALSE(changes[0].type_changed);
  EXPECT_EQ(kids[1].value_text(), "0x5");
  EXPECT_EQ(root.remove(false), 3);
  EXPECT_TRUE(varobj_handle::roots().empty());
}

TEST_F(VarobjTest, CplusBasesAndAccessPseudoChildren) {
  select_language(language_cplus);
  type *base = objfile_struct("B", {field("b", bt_->bt_int, 0)});
  TYPE_LENGTH(base) = 4;
  // D holds B at byte 0, pub at 4, priv at 8 and the table pointer at 12. Setting n_baseclasses to
  // 1 turns field 0 into a base class.
  type *derived =
      objfile_struct("D", {field("B", base, 0), field("pub", bt_->bt_int, 32),
                           field("priv", bt_->bt_int, 64), field("_vptr.D", bt_->bt_data_ptr, 96)});
  TYPE_LENGTH(derived) = 16;
  attach_cplus_specific_data(derived);
  TYPE_CPLUS_SPECIFIC(derived)->n_baseclasses = 1;
  auto *bits = static_cast<unsigned char *>(type_obstack_zalloc(derived, 1));
  // One bit for each field, by index: bit 2 marks priv as private, and the unmarked pub counts as
  // public.
  bits[0] = 1 << 2;
  TYPE_CPLUS_SPECIFIC(derived)->private_field_bits = bits;
  TYPE_FIELD(derived, 3).artificial = 1;
  symbols_->add(file_.global, "D", derived, LOC_TYPEDEF, STRUCT_DOMAIN);
  symbols_->add(file_.global, "B", base, LOC_TYPEDEF, STRUCT_DOMAIN);
  mem_.put_words(0x1100, {3, 4, 5, 0});

  varobj *root = create("{D} 0x1100");
  std::vector<varobj *> kids = children(root);
  // The base comes first, then one pseudo-child for each access level that has members; no
  // "protected" appears.
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[0]->name, "B");
  EXPECT_EQ(varobj_get_path_expr(kids[0]), "((class B) {D} 0x1100)");
  EXPECT_EQ(kids[1]->name, "public");
  EXPECT_EQ(kids[2]->name, "private");
  EXPECT_EQ(varobj_current_value_text(kids[1]), "");
  EXPECT_EQ(varobj_type_text(kids[1]), "");
  std::vector<varobj *> pub = children(kids[1]);
  ASSERT_EQ(pub.size(), 1u);
  EXPECT_EQ(pub[0]->name, "pub");
  // The pseudo-child is part of the object name but not of the path, where "public" would mean
  // nothing.
  EXPECT_EQ(pub[0]->obj_name, "var1.public.pub");
  EXPECT_EQ(varobj_get_path_expr(pub[0]), "(({D} 0x1100).pub)");
  EXPECT_EQ(varobj_current_value_text(pub[0]), "4");
  std::vector<varobj *> priv = children(kids[2]);
  ASSERT_EQ(priv.size(), 1u);  // the table pointer never shows
  EXPECT_EQ(varobj_current_value_text(priv[0]), "5");
  std::vector<varobj *> base_members = children(kids[0]);
  ASSERT_EQ(base_members.size(), 1u);
  EXPECT_EQ(base_members[0]->name, "public");
}

}  // namespace
}  // namespace zektest
