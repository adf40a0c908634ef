// Ada variable objects over the offline Ada fixture of tests/zek-ada
// (objects.s, linked by our as and ld and read as an objfile, its bytes
// served by the memory fake): children through an access and a null one,
// an array indexed by an enumeration, changeability of strings, and the
// mutation test when a record's variant changes under a variable object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_varobj.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/tests/linked_program.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/varobj.h"

namespace zektest {
namespace {

class AdaVarobjTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    set_target_zekarch(arch_.get());
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    dwarftest::ensure_dwarf_reading();
    reset_language_state();
    _initialize_ada_exp();
    select_language(language_ada);
    top_ = std::make_unique<scoped_top_target>(&mem_);
    std::string path = dwarftest::build_fixture(dir_, ZEK_ADA_DATA_DIR "/objects.s");
    fixture_image image = read_image(path);
    ASSERT_EQ(image.error, "");
    for (const fixture_image::section &s : image.sections)
      for (size_t i = 0; i < s.bytes.size(); ++i) mem_.bytes[s.vma + i] = s.bytes[i];
    for (const fixture_image::global &g : image.globals) address_[g.name] = g.address;
    ASSERT_NE(add_symbol_file_by_name(path.c_str(), 0, nullptr, 0), nullptr);
  }
  void TearDown() override {
    reset_varobjs();
    top_.reset();
    free_all_objfiles();
    value_chain_release_all();
    reset_language_state();
    TypeTest::TearDown();
  }

  varobj *create(const char *expression) {
    varobj *v = create_varobj(generate_varobj_name().c_str(), expression, 0, in_current_frame);
    EXPECT_NE(v, nullptr) << expression << err_.string();
    return v;
  }
  // Each child as "name=path:value".
  std::string children_of(varobj *v) {
    int from = -1, to = -1;
    std::string out;
    for (varobj *c : list_varobj_children(v, &from, &to))
      out += c->name + "=" + varobj_get_path_expr(c) + ":" + varobj_current_value_text(c) + ";";
    return out;
  }
  void put_word(const char *symbol, uint64_t offset, uint32_t word) {
    mem_.put_words(address_.at(symbol) + offset, {word});
  }

  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  testsupport::scratch_dir dir_{"zek-ada-varobj"};
  std::map<std::string, uint64_t> address_;
};

TEST_F(AdaVarobjTest, ChildrenNamesPathsAndValues) {
  static const struct {
    const char *expression;
    int count;
    const char *children;
  } rows[] = {
      // An access to a record has the record's components; a null one
      // lists them from the type, without values.
      {"pck.pp", 2, "x=(pck.pp).x:1;y=(pck.pp).y:2;"},
      {"pck.np", 2, "x=(pck.np).x:;y=(pck.np).y:;"},
      // Indexes by their enumeration literals, qualified in the path.
      {"pck.lamps", 2, "off=(pck.lamps)(pck.light'(off)):3;red=(pck.lamps)(pck.light'(red)):4;"},
      {"pck.none", 0, ""},
      // A variant record: only the variant its discriminant selects.
      {"pck.ub", 2, "discr=(pck.ub).discr:7;other=(pck.ub).other:77;"},
      // A tagged object: the parent part's components inline, tags hidden.
      {"pck.whole", 2, "x=(pck.whole).x:3;y=(pck.whole).y:4;"},
      // A packed array's elements by index.
      {"pck.tri", 4, "1=(pck.tri)(1):-1;2=(pck.tri)(2):2;3=(pck.tri)(3):-4;4=(pck.tri)(4):3;"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.expression);
    varobj *v = create(r.expression);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(varobj_child_count(v), r.count);
    EXPECT_EQ(children_of(v), r.children);
  }
}

TEST_F(AdaVarobjTest, StringsAreChangeableAndShowTheirText) {
  varobj *d5 = create("pck.d5");
  ASSERT_NE(d5, nullptr);
  int from = -1, to = -1;
  const std::vector<varobj *> &kids = list_varobj_children(d5, &from, &to);
  ASSERT_EQ(kids.size(), 2u);
  varobj *s = kids[1];
  EXPECT_TRUE(varobj_value_is_changeable_p(s));
  EXPECT_FALSE(varobj_value_is_changeable_p(d5));
  EXPECT_EQ(varobj_current_value_text(s), "[5] \"hello\"");
  set_varobj_display_format(s, FORMAT_HEXADECIMAL);
  EXPECT_EQ(varobj_current_value_text(s), "[5]");
}

TEST_F(AdaVarobjTest, ANewVariantIsAMutation) {
  varobj *ub = create("pck.ub");
  ASSERT_NE(ub, nullptr);
  EXPECT_EQ(children_of(ub), "discr=(pck.ub).discr:7;other=(pck.ub).other:77;");
  // Another value of the same variant: the same children.
  put_word("pck__ub", 4, 78);
  varobj *same = create("pck.ub");
  ASSERT_NE(same, nullptr);
  EXPECT_FALSE(ada_varobj_ops.value_has_mutated_test(ub, same->value.get(), same->type));
  // The discriminant selects the other variant: its child is named
  // differently.
  put_word("pck__ub", 0, 1);
  varobj *now = create("pck.ub");
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(ada_varobj_ops.value_has_mutated_test(ub, now->value.get(), now->type));
  EXPECT_EQ(children_of(now), "discr=(pck.ub).discr:1;one=(pck.ub).one:78;");
}

}  // namespace
}  // namespace zektest
