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
#include "zek/dwarf/ranges.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/tolk_v3_abi.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/tests/dwarf_test_env.h"
#include "zeksupport/print_utils.h"

namespace {

using namespace dwarftest;

class DwarfStructTest : public DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    select_language(language_c);
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }
  // A fixture's unit expanded; its objfile.
  objfile *expand_fixture(testsupport::scratch_dir &build, const char *assembly, const char *unit) {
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
  // What "print sizeof" and "ptype" find by the tag.
  EXPECT_EQ(parse_eval_to_long("sizeof(struct point)"), 8);
  EXPECT_EQ(parse_eval_to_long("sizeof(union value)"), 4);
  EXPECT_EQ(parse_eval_to_long("sizeof(struct flags)"), 16);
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
  EXPECT_EQ(t_arg->aclass(), LOC_TYPEDEF);
  EXPECT_EQ(type_as_string(t_arg->sym_type), "int");
  EXPECT_EQ(n_arg->aclass(), LOC_CONST);
  EXPECT_EQ(n_arg->value.ivalue, 3);
  EXPECT_NE(t_arg->sym_symtab, nullptr);
  // Template arguments live in no block.
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "T", STRUCT_DOMAIN).sym, nullptr);

  // Variables by their physical names.
  for (const char *name : {"geo::(anonymous namespace)::hidden", "geo::Shape::count", "g_box",
                           "main", "geo::Shape::total", "geo::Circle::area"}) {
    SCOPED_TRACE(name);
    bool found = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN).sym ||
                 lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, name, VAR_DOMAIN).sym;
    EXPECT_TRUE(found);
  }
  // The anonymous namespace is imported into its enclosing one.
  const block *global = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "g_box", VAR_DOMAIN).blk;
  ASSERT_NE(global, nullptr);
  bool imported = false;
  for (using_direct *d = block_using_directives(global); d; d = d->next)
    imported = imported || (std::string(d->target_namespace) == "geo" &&
                            std::string(d->source_namespace) == "geo::(anonymous namespace)");
  EXPECT_TRUE(imported);
  // The static initialiser has only a linkage name: a function without a
  // name is skipped.
  EXPECT_EQ(complaints(), "During symbol reading: missing name for subprogram DIE at 0x312\n");
}

// Hand-made DIEs.  Every structure-related shape the tests below use.
const std::vector<decl> struct_abbrevs = {
    {1, DW_TAG_compile_unit, true, {{DW_AT_name, DW_FORM_string}, {DW_AT_language, DW_FORM_data2}}},
    {2,
     DW_TAG_base_type,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_encoding, DW_FORM_data1},
      {DW_AT_byte_size, DW_FORM_data1}}},
    {3,
     DW_TAG_structure_type,
     true,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {4, DW_TAG_class_type, true, {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {5,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_data_member_location, DW_FORM_data1}}},
    {6,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_byte_size, DW_FORM_data1},
      {DW_AT_bit_size, DW_FORM_data1},
      {DW_AT_bit_offset, DW_FORM_data1},
      {DW_AT_data_member_location, DW_FORM_data1}}},
    {7,
     DW_TAG_inheritance,
     false,
     {{DW_AT_type, DW_FORM_ref4}, {DW_AT_data_member_location, DW_FORM_data1}}},
    {8,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_bit_size, DW_FORM_data1},
      {DW_AT_data_bit_offset, DW_FORM_data1}}},
    {9,
     DW_TAG_structure_type,
     true,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_declaration, DW_FORM_flag_present}}},
    {10,
     DW_TAG_template_type_parameter,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {11,
     DW_TAG_template_value_parameter,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_const_value, DW_FORM_sdata}}},
    {12,
     DW_TAG_subprogram,
     true,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_declaration, DW_FORM_flag_present},
      {DW_AT_virtuality, DW_FORM_data1},
      {DW_AT_vtable_elem_location, DW_FORM_block1},
      {DW_AT_containing_type, DW_FORM_ref4}}},
    {13,
     DW_TAG_formal_parameter,
     false,
     {{DW_AT_type, DW_FORM_ref4}, {DW_AT_artificial, DW_FORM_flag_present}}},
    {14, DW_TAG_pointer_type, false, {{DW_AT_type, DW_FORM_ref4}}},
    {15,
     DW_TAG_class_type,
     true,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_byte_size, DW_FORM_data1},
      {DW_AT_containing_type, DW_FORM_ref4}}},
    {16,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_data_member_location, DW_FORM_data1},
      {DW_AT_artificial, DW_FORM_flag_present}}},
    {17, DW_TAG_variant_part, true, {{DW_AT_discr, DW_FORM_ref4}}},
    {18, DW_TAG_variant, true, {{DW_AT_discr_value, DW_FORM_data1}}},
    {19, DW_TAG_variant, true, {}},
    {20, DW_TAG_subroutine_type, true, {{DW_AT_type, DW_FORM_ref4}}},
    {21,
     DW_TAG_structure_type,
     true,
     {{DW_AT_specification, DW_FORM_ref4}, {DW_AT_byte_size, DW_FORM_data1}}},
    {22, DW_TAG_namespace, true, {{DW_AT_name, DW_FORM_string}}},
    {23, DW_TAG_namespace, true, {{DW_AT_extension, DW_FORM_ref4}}},
    {24, DW_TAG_typedef, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {25, DW_TAG_variant_part, true, {}},
    {26,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_bit_size, DW_FORM_data1},
      {DW_AT_data_member_location, DW_FORM_data1}}},
    {27,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_data_member_location, DW_FORM_sdata}}},
    {28, DW_TAG_template_type_parameter, false, {{DW_AT_name, DW_FORM_string}}},
    {29,
     DW_TAG_template_value_parameter,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {30,
     DW_TAG_subprogram,
     true,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_declaration, DW_FORM_flag_present},
      {DW_AT_virtuality, DW_FORM_data1}}},
    {31, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
    {32,
     DW_TAG_subprogram,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_linkage_name, DW_FORM_string}}},
    {33,
     DW_TAG_structure_type,
     true,
     {{DW_AT_linkage_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {34, DW_TAG_lexical_block, true, {}},
    {35, DW_TAG_subprogram, true, {{DW_AT_name, DW_FORM_string}}},
    {36, DW_TAG_namespace, true, {}},
    {37, DW_TAG_union_type, true, {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {38,
     DW_TAG_enumeration_type,
     true,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_byte_size, DW_FORM_data1}}},
    {39,
     DW_TAG_enumerator,
     false,
     {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_sdata}}},
    {40,
     DW_TAG_member,
     false,
     {{DW_AT_name, DW_FORM_string},
      {DW_AT_type, DW_FORM_ref4},
      {DW_AT_data_member_location, DW_FORM_block1}}},
};

// A unit of hand-made DIEs: entries' offsets kept by name, references to
// names patched once every entry is placed.
struct die_bytes {
  dw d;
  std::map<std::string, uint32_t> at;
  std::vector<std::pair<size_t, std::string>> refs;
  static constexpr size_t header = 11;
  uint32_t here() const { return uint32_t(header + d.size()); }
  // Starts an entry of the abbreviation, named for later references.
  die_bytes &entry(const std::string &name, unsigned abbrev) {
    at[name] = here();
    d.uleb(abbrev);
    return *this;
  }
  die_bytes &ref(const std::string &name) {
    refs.push_back({d.size(), name});
    d.u32(0);
    return *this;
  }
  die_bytes &u8(uint64_t x) {
    d.u8(x);
    return *this;
  }
  die_bytes &sleb(int64_t x) {
    d.sleb(x);
    return *this;
  }
  die_bytes &str(const std::string &x) {
    d.str(x);
    return *this;
  }
  die_bytes &raw(const std::vector<uint8_t> &x) {
    d.raw(x);
    return *this;
  }
  void end() { d.u8(0); }
  std::vector<uint8_t> bytes() {
    for (auto &[pos, name] : refs) {
      uint32_t v = at.at(name);
      for (int i = 0; i < 4; ++i) d.v[pos + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    }
    return d.v;
  }
};

class DwarfStructDiesTest : public DwarfStructTest {
 protected:
  void SetUp() override {
    DwarfStructTest::SetUp();
    select_language(language_cplus);
  }
  // The complaints but those of a unit without a line table.
  std::string reading_complaints() {
    std::string all = complaints(), kept;
    for (size_t at = 0; at < all.size();) {
      size_t end = all.find('\n', at);
      end = end == std::string::npos ? all.size() : end + 1;
      std::string line = all.substr(at, end - at);
      if (line.find("could not find suitable symtab") == std::string::npos) kept += line;
      at = end;
    }
    return kept;
  }
  // Loads the unit and expands it: every structure DIE gets its members.
  dwarf2_cu *load_dies(die_bytes &u, unsigned version = 4) {
    sections s;
    s.abbrev = abbrevs(struct_abbrevs);
    s.info = unit(version, u.bytes());
    dwarf2_cu *cu = load_first(load(s));
    EXPECT_NE(dwarf_expand_unit(cu->per_cu, false), nullptr);
    return cu;
  }
  static die_bytes start(unsigned lang) {
    die_bytes u;
    u.d.uleb(1).str("s.cc").u16(lang);
    u.entry("int", 2).str("int").u8(DW_ATE_signed).u8(4);
    u.entry("char", 2).str("char").u8(DW_ATE_signed_char).u8(1);
    return u;
  }
  type *type_of(dwarf2_cu *cu, die_bytes &u, const std::string &name) {
    die_info *die = cu->die_hash->find(u.at.at(name));
    EXPECT_NE(die, nullptr) << name;
    return die ? dwarf_read_type(die, cu) : nullptr;
  }
  std::string at_text(die_bytes &u, const std::string &name) {
    return prefixed_hex_string(u.at.at(name));
  }
};

// Bit positions from each kind of bit-field attribute, and the default
// access of members and bases by the unit's DWARF version.
TEST_F(DwarfStructDiesTest, BitPositionsAndDefaultAccess) {
  for (unsigned version : {2u, 4u}) {
    SCOPED_TRACE(version);
    err_.clear();
    die_bytes u = start(DW_LANG_C_plus_plus);
    u.entry("B", 3).str("B").u8(4);
    u.entry("B.b", 5).str("b").ref("int").u8(0);
    u.end();
    u.entry("K", 4).str("K").u8(12);
    u.entry("K.B", 7).ref("B").u8(0);
    // Big-endian: the bit offset counts from the storage unit's top.
    u.entry("K.f", 6).str("f").ref("int").u8(4).u8(5).u8(3).u8(4);
    u.entry("K.g", 8).str("g").ref("int").u8(3).u8(40);
    u.entry("K.a", 5).str("a").ref("int").u8(8);
    u.end();
    u.entry("S", 3).str("S").u8(4);
    u.entry("S.s", 5).str("s").ref("int").u8(0);
    u.end();
    u.end();
    dwarf2_cu *cu = load_dies(u, version);
    type *k = type_of(cu, u, "K");
    ASSERT_NE(k, nullptr);
    expect_fields(
        k, {{"B", 0, 0, "B"}, {"f", 35, 5, "int"}, {"g", 40, 3, "int"}, {"a", 64, 0, "int"}});
    EXPECT_EQ(TYPE_N_BASECLASSES(k), 1);
    // DWARF 2: members public, bases private; later: the class key decides.
    EXPECT_FALSE(BASETYPE_VIA_PUBLIC(k, 0));
    EXPECT_EQ(TYPE_FIELD_PRIVATE(k, 3), version >= 3);
    type *st = type_of(cu, u, "S");
    EXPECT_FALSE(TYPE_FIELD_PRIVATE(st, 0));
    EXPECT_FALSE(HAVE_CPLUS_STRUCT(st));
    EXPECT_EQ(reading_complaints(), "");
    free_all_objfiles();
  }
}

// Names built from template parameters, with the complaints for a missing
// type or value; names compilers give anonymous aggregates.
TEST_F(DwarfStructDiesTest, TemplateAndAnonymousNames) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("n", 22).str("n");
  u.entry("A", 3).str("A").u8(4);
  u.entry("A.T", 10).str("T").ref("int");
  u.entry("A.N", 11).str("N").ref("int").sleb(3);
  u.end();
  u.end();
  u.entry("C", 3).str("C").u8(1);
  u.entry("C.c", 11).str("c").ref("char").sleb(65);
  u.end();
  u.entry("X", 3).str("X<int>").u8(1);
  u.end();
  u.entry("W", 3).str("W").u8(1);
  u.entry("W.U", 10).str("U").ref("X");
  u.end();
  u.entry("D", 3).str("D").u8(1);
  u.entry("D.T", 28).str("T");
  u.entry("D.V", 29).str("V").ref("int");
  u.end();
  u.entry("dot", 3).str("._1").u8(1);
  u.end();
  u.entry("anon", 3).str("<anonymous struct>").u8(1);
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  const struct {
    const char *die;
    const char *name;  // null: no name
  } cases[] = {
      // The character literal, then the canonical spelling of the name.
      {"A", "n::A<int, 3>"}, {"C", "C<(char)'A'>"}, {"W", "W<X<int> >"},
      {"X", "X<int>"},       {"dot", nullptr},      {"anon", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.die);
    type *t = type_of(cu, u, c.die);
    ASSERT_NE(t, nullptr);
    if (c.name)
      EXPECT_STREQ(TYPE_NAME(t), c.name);
    else
      EXPECT_EQ(TYPE_NAME(t), nullptr);
  }
  EXPECT_STREQ(TYPE_NAME(type_of(cu, u, "D")), "D<UNKNOWN_TYPE, UNKNOWN_VALUE>");
  // Once for the type's name and once for the symbol's.
  const std::string missing =
      "During symbol reading: template parameter missing DW_AT_type\n"
      "During symbol reading: template parameter missing DW_AT_const_value\n";
  EXPECT_EQ(reading_complaints(), missing + missing);
}

// Virtual-table pointers found by name, slots from DW_OP_constu, methods
// named at the end of the unit, and the "__pfn"/"__delta" structure.
TEST_F(DwarfStructDiesTest, VirtualTablesAndMethodPointers) {
  // Method pointers take their size from the C++ ABI.
  zektest::install_cp_abi_dispatch();
  _initialize_tolk_v3_abi();
  scope_exit remove_abi([] { zektest::remove_cp_abi_dispatch(); });
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("V1*", 14).ref("V1");
  u.entry("V1", 15).str("V1").u8(4).ref("V1");
  u.entry("V1._vptr", 16).str("_vptr.V1").ref("V1*").u8(0);
  u.entry("V1.f", 12).str("f").u8(DW_VIRTUALITY_virtual).u8(2).u8(DW_OP_constu).u8(3).ref("V1");
  u.entry("V1.f.this", 13).ref("V1*");
  u.end();
  u.end();
  // "_vptr" and then a letter is no virtual-table pointer.
  u.entry("V2", 15).str("V2").u8(4).ref("V2");
  u.entry("V2._vptr", 16).str("_vptrV2").ref("V1*").u8(0);
  u.entry("V2.g", 30).str("g").u8(DW_VIRTUALITY_virtual);
  u.end();
  u.end();
  u.entry("fn", 20).ref("int");
  u.entry("fn.this", 13).ref("V1*");
  u.end();
  u.entry("fn*", 14).ref("fn");
  u.entry("pm", 3).str("pm").u8(8);
  u.entry("pm.__pfn", 5).str("__pfn").ref("fn*").u8(0);
  u.entry("pm.__delta", 5).str("__delta").ref("int").u8(4);
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  type *v1 = type_of(cu, u, "V1");
  EXPECT_EQ(internal_type_vptr_fieldno(v1), 0);
  EXPECT_EQ(internal_type_vptr_basetype(v1), v1);
  ASSERT_EQ(TYPE_NFN_FIELDS(v1), 1);
  const fn_field &f = TYPE_CPLUS_SPECIFIC(v1)->fn_fieldlists[0].fn_fields[0];
  EXPECT_EQ(f.voffset, 5u);  // slot 3, counted from 2
  EXPECT_EQ(f.fcontext, v1);
  // No linkage name: the physical name is built from the class and the
  // parameters, the object pointer left out.
  EXPECT_STREQ(f.physname, "V1::f()");
  type *v2 = type_of(cu, u, "V2");
  EXPECT_EQ(internal_type_vptr_fieldno(v2), -1);
  EXPECT_EQ(TYPE_CPLUS_SPECIFIC(v2)->is_dynamic, 1);
  const fn_field &g = TYPE_CPLUS_SPECIFIC(v2)->fn_fieldlists[0].fn_fields[0];
  // Without an object parameter the method is static.
  EXPECT_EQ(g.voffset, 1u);
  EXPECT_STREQ(g.physname, "V2::g()");
  type *pm = type_of(cu, u, "pm");
  EXPECT_EQ(TYPE_CODE(pm), TYPE_CODE_METHODPTR);
  type *method = TYPE_TARGET_TYPE(pm);
  ASSERT_EQ(TYPE_CODE(method), TYPE_CODE_METHOD);
  EXPECT_EQ(internal_type_self_type(method), v1);
  EXPECT_EQ(type_as_string(TYPE_TARGET_TYPE(method)), "int");
  // The methods are declarations without code: not external, so each is
  // a function without bounds as well.
  EXPECT_EQ(reading_complaints(),
            "During symbol reading: cannot get low and high bounds for subprogram DIE at " +
                at_text(u, "V1.f") +
                "\n"
                "During symbol reading: Member function \"g\" (offset " +
                at_text(u, "V2.g") +
                ") is virtual but the vtable offset is not specified\n"
                "During symbol reading: virtual function table pointer not found when defining "
                "class 'V2'\n"
                "During symbol reading: cannot get low and high bounds for subprogram DIE at " +
                at_text(u, "V2.g") + "\n");
}

// A DW_TAG_variant_part with a discriminant: the discriminant's index, each
// variant's value and the default; without DW_AT_discr a plain union.
TEST_F(DwarfStructDiesTest, VariantParts) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("E", 3).str("E").u8(8);
  u.entry("E.variants", 17).ref("E.tag");
  u.entry("E.tag", 5).str("tag").ref("int").u8(0);
  u.entry("E.one", 18).u8(1);
  u.entry("E.one.m", 5).str("one").ref("int").u8(4);
  u.end();
  u.entry("E.other", 19);
  u.entry("E.other.m", 5).str("other").ref("int").u8(4);
  u.end();
  u.end();
  u.end();
  u.entry("F", 3).str("F").u8(4);
  u.entry("F.variants", 25);
  u.entry("F.x", 19);
  u.entry("F.x.m", 5).str("x").ref("int").u8(0);
  u.end();
  u.end();
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  type *e = type_of(cu, u, "E");
  ASSERT_EQ(TYPE_NFIELDS(e), 1);
  EXPECT_STREQ(TYPE_FIELD_NAME(e, 0), "<<variant>>");
  EXPECT_TRUE(TYPE_FIELD_ARTIFICIAL(e, 0));
  type *variants = TYPE_FIELD_TYPE(e, 0);
  EXPECT_EQ(TYPE_CODE(variants), TYPE_CODE_UNION);
  ASSERT_TRUE(variants->main_type->flag_discriminated_union);
  expect_fields(variants, {{"tag", 0, 0, "int"}, {"one", 32, 0, "int"}, {"other", 32, 0, "int"}});
  // The variants have no size of their own: their members' extent.
  EXPECT_EQ(TYPE_LENGTH(variants), 8u);
  dynamic_prop *prop = find_dynamic_property(DYN_PROP_DISCRIMINATED, variants);
  ASSERT_NE(prop, nullptr);
  auto *disc = static_cast<discriminant_info *>(prop->data.baton);
  EXPECT_EQ(disc->discriminant_index, 0);
  EXPECT_EQ(disc->default_index, 2);
  EXPECT_EQ(disc->discriminants[1], 1u);
  type *plain = TYPE_FIELD_TYPE(type_of(cu, u, "F"), 0);
  EXPECT_EQ(TYPE_CODE(plain), TYPE_CODE_UNION);
  EXPECT_FALSE(plain->main_type->flag_discriminated_union);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_DISCRIMINATED, plain), nullptr);
  EXPECT_EQ(reading_complaints(), "");
}

// A declared class holding a nested definition: the nested class gets its
// symbol, the declaration none.
TEST_F(DwarfStructDiesTest, DeclarationWithNestedClass) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("Decl", 9).str("Decl");
  u.entry("Decl.Inner", 3).str("Inner").u8(4);
  u.entry("Decl.Inner.i", 5).str("i").ref("int").u8(0);
  u.end();
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  objfile *of = cu->of();
  EXPECT_EQ(tag_type(of, "Decl", GLOBAL_BLOCK), nullptr);
  type *inner = tag_type(of, "Decl::Inner", GLOBAL_BLOCK);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(TYPE_LENGTH(inner), 4u);
  EXPECT_TRUE(TYPE_STUB(type_of(cu, u, "Decl")));
}

// Hostile members: each gets its complaint and leaves a type the printers
// can walk.
TEST_F(DwarfStructDiesTest, HostileMembers) {
  select_language(language_c);
  die_bytes u = start(DW_LANG_C99);
  u.entry("far", 3).str("far").u8(4);
  u.entry("far.ok", 5).str("ok").ref("int").u8(0);
  u.entry("far.x", 5).str("x").ref("int").u8(8);
  u.entry("far.y", 27).str("y").ref("int").sleb(-4);
  u.end();
  u.entry("bits", 3).str("bits").u8(4);
  u.entry("bits.zero", 26).str("zero").ref("int").u8(0).u8(0);
  u.entry("bits.wide", 26).str("wide").ref("int").u8(65).u8(0);
  u.entry("bits.fine", 26).str("fine").ref("int").u8(7).u8(0);
  u.end();
  // A member of the structure's own type (through a typedef): it would
  // hold itself; and one whose type is a member DIE.
  u.entry("self", 3).str("self").u8(4);
  u.entry("self.m", 5).str("m").ref("self_t").u8(0);
  u.entry("self.odd", 5).str("odd").ref("self.m").u8(0);
  u.end();
  u.entry("self_t", 24).str("self_t").ref("self");
  u.end();
  dwarf2_cu *cu = load_dies(u);
  type *far = type_of(cu, u, "far");
  expect_fields(far, {{"ok", 0, 0, "int"}});
  type *bits = type_of(cu, u, "bits");
  expect_fields(bits, {{"zero", 0, 0, "int"}, {"wide", 0, 0, "int"}, {"fine", 0, 7, "int"}});
  type *self = type_of(cu, u, "self");
  ASSERT_EQ(TYPE_NFIELDS(self), 2);
  EXPECT_EQ(TYPE_CODE(TYPE_FIELD_TYPE(self, 0)), TYPE_CODE_ERROR);
  EXPECT_EQ(TYPE_CODE(TYPE_FIELD_TYPE(self, 1)), TYPE_CODE_ERROR);
  EXPECT_EQ(module_free(ptype(self)), "struct self {\n    <unknown type in <m>, CU 0x0, DIE " +
                                          at_text(u, "self") +
                                          "> m;\n    <unknown type in <m>, CU 0x0, DIE " +
                                          at_text(u, "self.odd") + "> odd;\n}");
  EXPECT_EQ(reading_complaints(),
            "During symbol reading: member 'x' lies outside its structure 'far' - DIE at " +
                at_text(u, "far.x") +
                " [in module <m>]\n"
                "During symbol reading: member 'y' lies outside its structure 'far' - DIE at " +
                at_text(u, "far.y") +
                " [in module <m>]\n"
                "During symbol reading: invalid DW_AT_bit_size 0 of member 'zero' - DIE at " +
                at_text(u, "bits.zero") +
                " [in module <m>]\n"
                "During symbol reading: invalid DW_AT_bit_size 65 of member 'wide' - DIE at " +
                at_text(u, "bits.wide") +
                " [in module <m>]\n"
                "During symbol reading: unexpected tag in read_type_die: 'DW_TAG_member'\n"
                "During symbol reading: field 'm' of the type at " +
                at_text(u, "self") + " holds that type by value [in module <m>]\n");
}

// Declaration links and extensions that lead back to their own DIEs end
// with a complaint.
TEST_F(DwarfStructDiesTest, NameCycles) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("A", 21).ref("B").u8(4);
  u.end();
  u.entry("B", 21).ref("A").u8(4);
  u.end();
  u.entry("N1", 23).ref("N2");
  u.end();
  u.entry("N2", 23).ref("N1");
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  EXPECT_EQ(TYPE_NAME(type_of(cu, u, "A")), nullptr);
  bool anonymous = false;
  EXPECT_STREQ(dwarf_namespace_name(cu->die_hash->find(u.at["N1"]), &anonymous, cu),
               "(anonymous namespace)");
  EXPECT_TRUE(anonymous);
  std::string all = complaints();
  EXPECT_NE(all.find("DW_AT_specification of DIE at"), std::string::npos) << all;
  EXPECT_NE(all.find("DW_AT_extension of DIE at"), std::string::npos) << all;
}

// Qualified and physical names of DIEs: namespace members with and
// without external linkage, locals, aggregates named by their linkage
// names, extended namespaces, and the cross-check of computed names.
TEST_F(DwarfStructDiesTest, QualifiedAndPhysicalNames) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("N", 22).str("N");
  u.entry("N.v", 31).str("v").ref("int");
  u.entry("N.f", 32).str("f").str("_ZN1N1gEv");
  u.entry("N.h", 32).str("h").str("_ZN1N1hEv");
  u.entry("N.fn", 35).str("fn");
  u.entry("N.fn.block", 34);
  u.entry("N.fn.block.s", 31).str("s").ref("int");
  u.end();
  u.end();
  u.end();
  u.entry("N2", 23).ref("N");
  u.end();
  u.entry("anon", 33).str("N1N1SE").u8(4);
  u.end();
  u.entry("unnamed", 36);
  u.end();
  u.entry("unnamed.again", 23).ref("unnamed");
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  auto die = [&](const char *name) { return cu->die_hash->find(u.at.at(name)); };
  auto qualified = [&](const char *name) {
    const char *q = dwarf_qualified_name(nullptr, die(name), cu, false);
    return std::string(q ? q : "(null)");
  };
  EXPECT_EQ(qualified("N.v"), "N::v");
  EXPECT_EQ(qualified("N.fn.block.s"), "s");
  EXPECT_EQ(qualified("N.fn"), "N::fn");
  // A nameless structure takes its name from its demangled linkage name,
  // and its scope from the rest of it; the same on every request.
  for (int i = 0; i < 2; ++i) {
    EXPECT_STREQ(dwarf_die_name(die("anon"), cu), "S");
    EXPECT_STREQ(dwarf_scope_prefix(die("anon"), cu), "N");
  }
  EXPECT_STREQ(TYPE_NAME(type_of(cu, u, "anon")), "N::S");
  // An extension finds the name of the namespace it extends.
  bool anonymous = true;
  EXPECT_STREQ(dwarf_namespace_name(die("N2"), &anonymous, cu), "N");
  EXPECT_FALSE(anonymous);
  EXPECT_STREQ(dwarf_namespace_name(die("unnamed.again"), &anonymous, cu), "(anonymous namespace)");
  EXPECT_TRUE(anonymous);

  // The demangled linkage name is the physical name; with the cross-check
  // a computed name that differs is reported and the demangled one wins.
  err_.clear();
  EXPECT_STREQ(dwarf_physical_name(nullptr, die("N.f"), cu), "N::g()");
  EXPECT_EQ(complaints(), "");
  dwarf_read_config.physname_cross_check = true;
  const char *checked = dwarf_physical_name(nullptr, die("N.f"), cu);
  const char *agreeing = dwarf_physical_name(nullptr, die("N.h"), cu);
  dwarf_read_config.physname_cross_check = false;
  EXPECT_STREQ(checked, "N::g()");
  EXPECT_STREQ(agreeing, "N::h()");
  EXPECT_EQ(complaints(),
            "During symbol reading: Computed physname <N::f()> does not match demangled "
            "<N::g()> (from linkage <_ZN1N1gEv>) - DIE at " +
                at_text(u, "N.f") + " [in module <m>]\n");
  // The symbols carry the names.
  objfile *of = cu->of();
  EXPECT_NE(lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "N::v", VAR_DOMAIN).sym, nullptr);
  EXPECT_NE(lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, "N", VAR_DOMAIN).sym, nullptr);
}

// The separators of each language, with the exceptions of D's entry
// point and Fortran's module procedures.
TEST_F(DwarfStructDiesTest, JoinedScopeNames) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.end();
  dwarf2_cu *cu = load_dies(u);
  const struct {
    language lang;
    const char *prefix, *name;
    bool physical;
    const char *joined;
  } cases[] = {
      {language_cplus, "N", "v", false, "N::v"},
      {language_cplus, "", "v", false, "v"},
      {language_cplus, "N", "", false, "N"},
      {language_d, "pkg.mod", "f", false, "pkg.mod.f"},
      {language_d, "pkg.mod", "D main", false, "D main"},
      {language_fortran, "m", "f", true, "__m_MOD_f"},
      {language_fortran, "m", "f", false, "m::f"},
  };
  language saved = cu->lang;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.joined);
    cu->lang = c.lang;
    char *heap = dwarf_join_scope_name(nullptr, c.prefix, c.name, c.physical, cu);
    EXPECT_STREQ(heap, c.joined);
    std::free(heap);
    EXPECT_STREQ(
        dwarf_join_scope_name(&cu->of()->objfile_obstack, c.prefix, c.name, c.physical, cu),
        c.joined);
  }
  cu->lang = saved;
}

// A unit whose first DIE is no unit DIE has no builder to give its
// symbols to: it is refused with a complaint.
TEST_F(DwarfStructDiesTest, UnitNotStartingWithUnitDie) {
  die_bytes u;
  u.entry("top", 3).str("S").u8(4);
  u.entry("top.m", 5).str("m").ref("top").u8(0);
  u.end();
  sections s;
  s.abbrev = abbrevs(struct_abbrevs);
  s.info = unit(4, u.bytes());
  dwarf2_cu *cu = load_first(load(s));
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(dwarf_expand_unit(cu->per_cu, false), nullptr);
  EXPECT_EQ(complaints(),
            "During symbol reading: unit at 0x0 does not begin with a unit DIE but with "
            "DW_TAG_structure_type [in module <m>]\n");
}

// Rust unions that encode enumerations become a structure of one union of
// the variants, with the discriminant first; other unions stay.
TEST_F(DwarfStructDiesTest, RustEnumerations) {
  // Types print in C: Rust's own printer is not there yet.
  select_language(language_c);
  die_bytes u;
  u.d.uleb(1).str("lib.rs").u16(DW_LANG_Rust);
  u.entry("u8", 2).str("u8").u8(DW_ATE_unsigned).u8(1);
  u.entry("i32", 2).str("i32").u8(DW_ATE_signed).u8(4);
  u.entry("&u8", 14).ref("u8");
  // Option<&u8>: the null pointer of Some's field 0 is None.
  u.entry("Some", 3).str("Some").u8(4);
  u.entry("Some.0", 5).str("__0").ref("&u8").u8(0);
  u.end();
  u.entry("Option", 37).str("Option<&u8>").u8(4);
  u.entry("Option.m", 5).str("RUST$ENCODED$ENUM$0$None").ref("Some").u8(0);
  u.end();
  u.entry("Bad", 37).str("Bad").u8(4);
  u.entry("Bad.m", 5).str("RUST$ENCODED$ENUM$7$None").ref("Some").u8(0);
  u.end();
  // A tagged enumeration: each variant starts with the discriminant.
  u.entry("disr", 38).str("E_disr").u8(1);
  u.entry("disr.A", 39).str("E::A").sleb(0);
  u.entry("disr.B", 39).str("E::B").sleb(1);
  u.end();
  u.entry("A", 3).str("E::A").u8(8);
  u.entry("A.d", 5).str("RUST$ENUM$DISR").ref("disr").u8(0);
  u.entry("A.x", 5).str("x").ref("i32").u8(4);
  u.end();
  u.entry("B", 3).str("E::B").u8(1);
  u.entry("B.d", 5).str("RUST$ENUM$DISR").ref("disr").u8(0);
  u.end();
  u.entry("E", 37).str("E").u8(8);
  u.entry("E.A", 5).str("A").ref("A").u8(0);
  u.entry("E.B", 5).str("B").ref("B").u8(0);
  u.end();
  u.entry("plain", 37).str("plain").u8(4);
  u.entry("plain.a", 5).str("a").ref("i32").u8(0);
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  auto variants_of = [](type *t) -> type * {
    if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 1) return nullptr;
    EXPECT_STREQ(TYPE_FIELD_NAME(t, 0), "<<variants>>");
    return TYPE_FIELD_TYPE(t, 0);
  };
  auto disc_of = [](type *variants) {
    dynamic_prop *prop = find_dynamic_property(DYN_PROP_DISCRIMINATED, variants);
    return prop ? static_cast<discriminant_info *>(prop->data.baton) : nullptr;
  };

  type *option = variants_of(type_of(cu, u, "Option"));
  ASSERT_NE(option, nullptr);
  expect_fields(option, {{"<<discriminant>>", 0, 0, "u8 *"},
                         {"Some", 0, 0, "struct Option<&u8>::Some"},
                         {"None", 0, 0, "Option<&u8>::None"}});
  EXPECT_EQ(TYPE_CODE(TYPE_FIELD_TYPE(option, 2)), TYPE_CODE_VOID);
  discriminant_info *disc = disc_of(option);
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->discriminant_index, 0);
  EXPECT_EQ(disc->default_index, 1);
  EXPECT_EQ(disc->discriminants[2], 0u);

  type *bad = type_of(cu, u, "Bad");
  EXPECT_EQ(TYPE_CODE(bad), TYPE_CODE_UNION);
  EXPECT_STREQ(TYPE_FIELD_NAME(bad, 0), "RUST$ENCODED$ENUM$7$None");

  type *e = variants_of(type_of(cu, u, "E"));
  ASSERT_NE(e, nullptr);
  expect_fields(e, {{"<<discriminant>>", 0, 0, "enum E_disr"},
                    {"A", 0, 0, "struct E::A"},
                    {"B", 0, 0, "struct E::B"}});
  // The variants lose their own copies of the discriminant.
  expect_fields(TYPE_FIELD_TYPE(e, 1), {{"x", 32, 0, "i32"}});
  EXPECT_EQ(TYPE_NFIELDS(TYPE_FIELD_TYPE(e, 2)), 0);
  disc = disc_of(e);
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->discriminant_index, 0);
  EXPECT_EQ(disc->default_index, -1);
  EXPECT_EQ(disc->discriminants[1], 0u);
  EXPECT_EQ(disc->discriminants[2], 1u);

  type *plain = type_of(cu, u, "plain");
  EXPECT_EQ(TYPE_CODE(plain), TYPE_CODE_UNION);
  EXPECT_EQ(TYPE_NFIELDS(plain), 1);
  EXPECT_EQ(reading_complaints(),
            "During symbol reading: Could not parse Rust enum encoding string "
            "\"RUST$ENCODED$ENUM$7$None\"[in module <m>]\n");
}

// Member offsets and virtual-table slots written as expressions, reduced
// without a program; what cannot be reduced is a complaint.
TEST_F(DwarfStructDiesTest, SimpleLocations) {
  die_bytes u = start(DW_LANG_C_plus_plus);
  u.entry("old", 3).str("old").u8(12);
  u.entry("old.a", 40).str("a").ref("int").u8(2).u8(DW_OP_plus_uconst).u8(8);
  u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  expect_fields(type_of(cu, u, "old"), {{"a", 64, 0, "int"}});
  using bytes = std::vector<uint8_t>;
  const struct {
    const char *what;
    bytes expr;
    uint64_t value;
    const char *complaint;  // null: none
  } cases[] = {
      {"empty", {}, 0, nullptr},
      {"plus_uconst", {DW_OP_plus_uconst, 0x88, 0x01}, 136, nullptr},
      {"constu", {DW_OP_constu, 3}, 3, nullptr},
      {"literals added", {DW_OP_lit5, DW_OP_lit7, DW_OP_plus}, 12, nullptr},
      {"minus", {DW_OP_lit5, DW_OP_lit7, DW_OP_minus}, uint64_t(-2), nullptr},
      {"const2s", {DW_OP_const2s, 0xff, 0xfe}, uint64_t(-2), nullptr},
      {"tls", {DW_OP_addr, 0, 0, 0x10, 0, DW_OP_GNU_push_tls_address}, 0x1001, nullptr},
      {"register", {DW_OP_reg5}, 5, nullptr},
      {"register not last", {DW_OP_reg5, DW_OP_lit1}, 1, "location expression too complex"},
      {"frame base", {DW_OP_fbreg, 4}, 0, "unsupported stack op: 'DW_OP_fbreg'"},
      {"unnamed op", {0xe7}, 0, "unsupported stack op: 'e7'"},
      {"underflow", {DW_OP_plus}, 0, "location description stack underflow"},
      {"truncated",
       {DW_OP_const4u, 1, 2},
       0,
       "debug info runs off end of .debug_info section [in module <m>]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    err_.clear();
    EXPECT_EQ(decode_simple_location(c.expr.data(), c.expr.size(), cu), c.value);
    EXPECT_EQ(complaints(),
              c.complaint ? std::string("During symbol reading: ") + c.complaint + "\n" : "");
  }
  // The top starts at slot 1 and may not reach slot 63.
  bytes many(61, DW_OP_lit1);
  err_.clear();
  EXPECT_EQ(decode_simple_location(many.data(), many.size(), cu), 1u);
  EXPECT_EQ(complaints(), "");
  many.push_back(DW_OP_lit1);
  err_.clear();
  EXPECT_EQ(decode_simple_location(many.data(), many.size(), cu), 0u);
  EXPECT_EQ(complaints(), "During symbol reading: location description stack overflow\n");
}

// Structures nested deeper than the native stack could follow: the
// levels past the bound are left out with one complaint.
TEST_F(DwarfStructDiesTest, DeeplyNestedStructures) {
  select_language(language_c);
  constexpr int levels = 3000;
  die_bytes u = start(DW_LANG_C99);
  for (int i = 0; i < levels; ++i) u.entry("s" + std::to_string(i), 3).str("s").u8(4);
  for (int i = 0; i < levels; ++i) u.end();
  u.end();
  dwarf2_cu *cu = load_dies(u);
  // The unit DIE is the first level.
  const std::string first_left_out = "s" + std::to_string(max_die_nesting - 1);
  EXPECT_EQ(complaints(), "During symbol reading: DIEs nested too deeply at DIE at " +
                              at_text(u, first_left_out) + " [in module <m>]\n");
  EXPECT_NE(tag_type(cu->of(), "s"), nullptr);
}

}  // namespace
