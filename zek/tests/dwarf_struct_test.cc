// Structure, union and class types read from DIEs: the layouts of the C
// fixture's aggregates (offsets, bit positions, sizes, stubs), the C++
// fixture's classes and names (access, bases, methods, templates,
// namespaces), and hand-made DIEs for the cases compilers rarely write and
// for hostile ones.
#include <map>
#include <string>
#include <vector>

#include "zek/dwarf/dwarf_names.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/read_struct.h"
#include "zek/dwarf/read_type.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/lang/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"

namespace {

using namespace dwarftest;

class DwarfStructTest : public DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    old_language_ = select_language(language_c);
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }
  void TearDown() override {
    select_language(old_language_);
    DwarfTest::TearDown();
  }
  // A fixture's unit expanded; its objfile.
  objfile *expand_fixture(testsupport::scratch_dir &build, const char *assembly,
                          const char *unit) {
    dwarf2_cu *cu = fixture_unit(build, &path_, assembly, unit);
    if (!cu) return nullptr;
    objfile *of = cu->of();
    if (!dwarf_expand_unit(cu->per_cu, false)) return nullptr;
    return of;
  }
  static type *tag_type(objfile *of, const char *name, int block = STATIC_BLOCK) {
    symbol *sym = lookup_symbol_in_objfile_symtabs(of, block, name, STRUCT_DOMAIN).sym;
    return sym ? sym->sym_type : nullptr;
  }
  language old_language_ = language_c;
};

// "ptype" of a type: its full definition.
std::string ptype(type *t) {
  string_file out;
  print_type_current_language(t, "", &out, 1);
  return out.release();
}

struct field_want {
  const char *name;
  int64_t bitpos;
  unsigned bitsize;
  const char *type;
};

struct layout_want {
  const char *tag;
  int code;
  uint64_t length;
  std::vector<field_want> fields;
};

void expect_fields(type *t, const std::vector<field_want> &want) {
  ASSERT_EQ(TYPE_NFIELDS(t), int(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    int n = int(i);
    EXPECT_STREQ(TYPE_FIELD_NAME(t, n), want[i].name);
    EXPECT_EQ(TYPE_FIELD_BITPOS(t, n), want[i].bitpos);
    EXPECT_EQ(TYPE_FIELD_BITSIZE(t, n), want[i].bitsize);
    EXPECT_EQ(type_as_string(TYPE_FIELD_TYPE(t, n)), want[i].type);
  }
}

// structs.c as laid out by the 32-bit SPARC rules: members at their
// alignment, bit fields packed from the most significant end of their
// storage unit, a zero-width field closing its unit, and a 40-bit field
// moved to the next unit it fits in.
TEST_F(DwarfStructTest, FixtureLayouts) {
  testsupport::scratch_dir build("zek-dwarf-struct");
  objfile *of = expand_fixture(build, ZEK_STRUCTS_DIR "/structs.s", "structs.c");
  ASSERT_NE(of, nullptr);
  const layout_want cases[] = {
      {"point", TYPE_CODE_STRUCT, 8, {{"x", 0, 0, "int"}, {"y", 32, 0, "int"}}},
      {"value",
       TYPE_CODE_UNION,
       4,
       {{"i", 0, 0, "int"}, {"f", 0, 0, "float"}, {"bytes", 0, 0, "unsigned char [4]"}}},
      {"flags",
       TYPE_CODE_STRUCT,
       16,
       {{"ready", 0, 1, "unsigned int"},
        {"level", 1, 4, "int"},
        {"code", 32, 12, "unsigned int"},
        {"wide", 64, 40, "unsigned long long"}}},
      {"outer",
       TYPE_CODE_STRUCT,
       28,
       {{"tag", 0, 0, "char"},
        {"in", 16, 0, "struct inner"},
        {"at", 64, 0, "struct point [2]"},
        {"", 192, 0, "union {...}"}}},
      {"inner", TYPE_CODE_STRUCT, 4, {{"a", 0, 0, "short"}, {"b", 16, 0, "short"}}},
  };
  for (const layout_want &w : cases) {
    SCOPED_TRACE(w.tag);
    type *t = tag_type(of, w.tag);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TYPE_CODE(t), w.code);
    EXPECT_EQ(TYPE_LENGTH(t), w.length);
    EXPECT_FALSE(TYPE_STUB(t));
    EXPECT_STREQ(TYPE_NAME(t), w.tag);
    expect_fields(t, w.fields);
    // Members all public: no access bits.
    EXPECT_TRUE(!HAVE_CPLUS_STRUCT(t) || !TYPE_CPLUS_SPECIFIC(t)->private_field_bits);
  }
  // The anonymous union defined inside the structure is its nested type
  // (clang writes struct inner at file level).
  type *outer = tag_type(of, "outer");
  ASSERT_TRUE(HAVE_CPLUS_STRUCT(outer));
  ASSERT_EQ(TYPE_CPLUS_SPECIFIC(outer)->nested_types_count, 1u);
  EXPECT_EQ(TYPE_CPLUS_SPECIFIC(outer)->nested_types[0].decl_type, TYPE_FIELD_TYPE(outer, 3));
  EXPECT_EQ(TYPE_CPLUS_SPECIFIC(outer)->nested_types[0].name, nullptr);
  // The only declared structure is a stub and has no symbol.
  EXPECT_EQ(tag_type(of, "opaque"), nullptr);
  symbol *opaque = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "g_opaque", VAR_DOMAIN).sym;
  ASSERT_NE(opaque, nullptr);
  type *stub = TYPE_TARGET_TYPE(opaque->sym_type);
  EXPECT_TRUE(TYPE_STUB(stub));
  EXPECT_STREQ(TYPE_NAME(stub), "opaque");
  // "ptype" and a member's place, as the commands use them.
  EXPECT_EQ(ptype(tag_type(of, "flags")),
            "struct flags {\n    unsigned int ready : 1;\n    int level : 4;\n"
            "    unsigned int code : 12;\n    unsigned long long wide : 40;\n}");
  struct_member_result y = struct_member_by_name(tag_type(of, "point"), "y", true);
  ASSERT_NE(y.field, nullptr);
  EXPECT_EQ(y.offset, 32);
  symbol *g_point = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "g_point", VAR_DOMAIN).sym;
  ASSERT_NE(g_point, nullptr);
  EXPECT_EQ(g_point->sym_type, tag_type(of, "point"));
  EXPECT_EQ(complaints(), "");
}

// names.cc: classes named with their namespaces, access from the class
// key and the labels, bases, methods with their physical names, slots and
// qualifiers, a template instance with its arguments, a nested class and
// variables of an anonymous namespace and a class.
TEST_F(DwarfStructTest, FixtureClassesAndNames) {
  testsupport::scratch_dir build("zek-dwarf-struct");
  objfile *of = expand_fixture(build, ZEK_STRUCTS_DIR "/names.s", "names.cc");
  ASSERT_NE(of, nullptr);
  type *shape = tag_type(of, "geo::Shape", GLOBAL_BLOCK);
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(TYPE_DECLARED_CLASS(shape));
  ASSERT_TRUE(HAVE_CPLUS_STRUCT(shape));
  // The virtual-table pointer, then id (private by the class key) and
  // kind (protected).
  ASSERT_GE(TYPE_NFIELDS(shape), 3);
  EXPECT_TRUE(TYPE_FIELD_ARTIFICIAL(shape, 0));
  EXPECT_STREQ(TYPE_FIELD_NAME(shape, 0), "_vptr$Shape");
  EXPECT_EQ(internal_type_vptr_fieldno(shape), 0);
  EXPECT_EQ(internal_type_vptr_basetype(shape), shape);
  EXPECT_STREQ(TYPE_FIELD_NAME(shape, 1), "id");
  EXPECT_TRUE(TYPE_FIELD_PRIVATE(shape, 1));
  EXPECT_STREQ(TYPE_FIELD_NAME(shape, 2), "kind");
  EXPECT_TRUE(TYPE_FIELD_PROTECTED(shape, 2));
  // The static member: stored under its qualified name.
  ASSERT_EQ(TYPE_NFIELDS(shape), 4);
  EXPECT_STREQ(TYPE_FIELD_NAME(shape, 3), "count");
  EXPECT_EQ(TYPE_FIELD_LOC_KIND(shape, 3), FIELD_LOC_KIND_PHYSNAME);
  EXPECT_STREQ(TYPE_FIELD(shape, 3).loc.physname, "geo::Shape::count");

  struct method_want {
    const char *name, *physname;
    bool is_const, is_volatile, constructor;
    unsigned voffset;
  };
  const method_want methods[] = {
      {"Shape", "geo::Shape::Shape()", false, false, true, 0},
      {"area", "geo::Shape::area() const", true, false, false, 2},
      {"get_id", "geo::Shape::get_id() const volatile", true, true, false, 0},
      {"total", "geo::Shape::total()", false, false, false, 1},
  };
  cplus_struct_info *cp = TYPE_CPLUS_SPECIFIC(shape);
  ASSERT_EQ(cp->nfn_fields, 4);
  for (int i = 0; i < 4; ++i) {
    const method_want &w = methods[i];
    SCOPED_TRACE(w.name);
    EXPECT_STREQ(cp->fn_fieldlists[i].name, w.name);
    ASSERT_EQ(cp->fn_fieldlists[i].length, 1);
    const fn_field &f = cp->fn_fieldlists[i].fn_fields[0];
    EXPECT_STREQ(f.physname, w.physname);
    EXPECT_EQ(bool(f.is_const), w.is_const);
    EXPECT_EQ(bool(f.is_volatile), w.is_volatile);
    EXPECT_EQ(bool(f.is_constructor), w.constructor);
    EXPECT_EQ(f.voffset, w.voffset);
    EXPECT_EQ(TYPE_CODE(f.fn_type), TYPE_CODE_METHOD);
    EXPECT_EQ(internal_type_self_type(f.fn_type), shape);
  }
  EXPECT_EQ(cp->fn_fieldlists[1].fn_fields[0].fcontext, shape);
  // The class defined inside the class.
  ASSERT_EQ(cp->nested_types_count, 1u);
  EXPECT_STREQ(cp->nested_types[0].name, "Tag");
  EXPECT_STREQ(TYPE_NAME(cp->nested_types[0].decl_type), "geo::Shape::Tag");

  // A structure's base class is public; the derived class shares the
  // vtable pointer of its base.
  type *circle = tag_type(of, "geo::Circle", GLOBAL_BLOCK);
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(TYPE_DECLARED_CLASS(circle));
  ASSERT_EQ(TYPE_N_BASECLASSES(circle), 1);
  EXPECT_EQ(TYPE_BASECLASS(circle, 0), shape);
  EXPECT_STREQ(TYPE_FIELD_NAME(circle, 0), "geo::Shape");
  EXPECT_TRUE(BASETYPE_VIA_PUBLIC(circle, 0));
  EXPECT_FALSE(BASETYPE_VIA_VIRTUAL(circle, 0));
  EXPECT_EQ(internal_type_vptr_fieldno(circle), 0);

  // The template instance: its name and arguments as symbols.
  type *box = tag_type(of, "geo::Box<int, 3>", GLOBAL_BLOCK);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(TYPE_CPLUS_SPECIFIC(box)->n_template_arguments, 2);
  symbol *t_arg = TYPE_CPLUS_SPECIFIC(box)->template_arguments[0];
  symbol *n_arg = TYPE_CPLUS_SPECIFIC(box)->template_arguments[1];
  EXPECT_EQ(t_arg->aclass, LOC_TYPEDEF);
  EXPECT_EQ(type_as_string(t_arg->sym_type), "int");
  EXPECT_EQ(n_arg->aclass, LOC_CONST);
  EXPECT_EQ(n_arg->value.ivalue, 3);
  EXPECT_NE(t_arg->sym_symtab, nullptr);
  // Template arguments live in no block.
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "T", STRUCT_DOMAIN).sym, nullptr);

  // Variables by their physical names.
  for (const char *name : {"geo::(anonymous namespace)::hidden", "geo::Shape::count", "g_box"}) {
    SCOPED_TRACE(name);
    bool found = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN).sym ||
                 lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, name, VAR_DOMAIN).sym;
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(complaints(), "");
}

}  // namespace
