// The C type printer on hand-built types: declarators, function pointers,
// arrays and vectors, enums, flags, structs, classes with access labels,
// methods, nested types, class typedefs, member pointers, qualifiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/lang/c_typeprint.h"
#include "zek/lang/typeprint.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace {

// Builds types by hand on the fixture's object file and compares the text the C printer gives for
// them with exact strings. The helpers shape enums, bitfields, access bits and methods; a test
// patches in whatever they leave out, then passes the type to print(), which runs the declaration
// printer into a string. SetUp lifts the screen limits first, so no expected text is broken by
// width or paging. Most checks turn on the show argument: 1 opens a body, 0 prefers the name, and
// -1 shortens a nameless body to {...}.
class CTypePrintTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }

  // Returns what was printed. A thrown error is folded into the result as the partial text, then
  // << message and err_ text >>, so a failing row shows up as a mismatch with its reason and the
  // rest of a table still runs. Without flags the default ptype options apply.
  std::string print(type *t, const char *name, int show, language lang = language_c,
                    const type_print_options *flags = nullptr) {
    string_file sf;
    type_print_options opts = flags ? *flags : default_ptype_flags();
    try {
      c_print_declaration_in_language(t, name, &sf, show, 0, lang, &opts);
    } catch (const zek_exception &ex) {
      return sf.string() + "<<" + ex.what() + err_.string() + ">>";
    }
    return sf.string();
  }

  // Makes a four-byte enum whose fields hold enumerator values instead of bit positions. The names
  // are kept as bare pointers, so callers must pass strings that outlive the type; a null name
  // makes the enum anonymous.
  type *enum_of(const char *name, std::vector<std::pair<const char *, int64_t>> values) {
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_ENUM);
    TYPE_NAME(t) = name;
    TYPE_LENGTH(t) = 4;
    TYPE_NFIELDS(t) = static_cast<short>(values.size());
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * values.size()));
    // The location kind has to go with the value: loc is read according to loc_kind, and enumval
    // has meaning only under FIELD_LOC_KIND_ENUMVAL.
    for (size_t i = 0; i < values.size(); ++i) {
      TYPE_FIELD(t, i).name = values[i].first;
      TYPE_FIELD(t, i).loc_kind = FIELD_LOC_KIND_ENUMVAL;
      TYPE_FIELD(t, i).loc.enumval = values[i].second;
    }
    return t;
  }

  // A nonzero bitsize is what turns an ordinary field into a bitfield; bitpos still counts bits
  // from the start of the struct.
  type_field bitfield(const char *name, type *t, int64_t bitpos, unsigned bits) {
    type_field f = field(name, t, bitpos);
    f.bitsize = bits;
    return f;
  }

  // Sets a field's private (or protected) bit in a class's own record.
  void set_access(type *t, int n, bool is_private) {
    attach_cplus_specific_data(t);
    cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
    // A reference to the pointer member, so that the allocation below lands in the class's record
    // and not in a local copy.
    unsigned char *&bits = is_private ? c->private_field_bits : c->protected_field_bits;
    // Four zeroed bytes give room for fields 0 to 31; a larger n would write past them. The array
    // is made on first use and later calls add to it.
    if (bits == nullptr) bits = static_cast<unsigned char *>(type_obstack_zalloc(t, 4));
    // One bit per field, lowest bit first: n = 9 sets bit 1 of byte 1.
    bits[n / 8] |= static_cast<unsigned char>(1u << (n % 8));
  }

  // A method type of the class returning RET with no parameters but this.
  type *method_of(type *cls, type *ret) {
    type *m = alloc_type(of_.get());
    auto *fields = static_cast<type_field *>(type_obstack_zalloc(m, sizeof(type_field)));
    fields[0].field_type = pointer_type_of(cls);
    // Marks the this parameter as supplied by the language, which keeps it out of the printed
    // list: such a method prints as get(void).
    fields[0].artificial = 1;
    reset_to_method_type(m, cls, ret, fields, 1, 0);
    return m;
  }

  // Gives the class one method list per name, each with one overload.
  void add_methods(type *cls, std::vector<fn_fieldlist> lists) {
    attach_cplus_specific_data(cls);
    cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(cls);
    // The lists replace any set earlier, so call this once per class with all its methods. Vector
    // order is print order.
    c->nfn_fields = static_cast<short>(lists.size());
    c->fn_fieldlists =
        static_cast<fn_fieldlist *>(type_obstack_zalloc(cls, sizeof(fn_fieldlist) * lists.size()));
    for (size_t i = 0; i < lists.size(); ++i) c->fn_fieldlists[i] = lists[i];
  }

  // The record starts zeroed, which stands for a public, non-virtual, non-artificial method. Tests
  // set the flags they need on the returned pointer before or after add_methods, since the list
  // keeps this same pointer.
  fn_field *overload(type *cls, const char *physname, type *method_type) {
    auto *f = static_cast<fn_field *>(type_obstack_zalloc(cls, sizeof(fn_field)));
    f->physname = physname;
    f->fn_type = method_type;
    return f;
  }
};

TEST_F(CTypePrintTest, Declarators) {
  const builtin_types &bt = *bt_;
  type *pchar = pointer_type_of(bt.bt_char);
  type *int_param = bt.bt_int;
  type *fn = lookup_function_type_with_arguments(pchar, 1, &int_param);
  // No prototype here, unlike proto below, which has an explicit list of zero parameters. C prints
  // the unprototyped one as g() and C++ as g(void).
  type *noargs = function_type_returning(bt.bt_void);
  type *proto = lookup_function_type_with_arguments(bt.bt_int, 0, nullptr);
  type *two[] = {bt.bt_int, pchar};
  type *varargs = lookup_function_type_with_arguments(bt.bt_int, 2, two);
  TYPE_VARARGS(varargs) = 1;
  // Bounds are inclusive, so 0 to 2 is three elements. The array of arrays adds an outer range of
  // 1 to 2, two elements, and the outer dimension prints first: m[2][3].
  type *arr3 = array_type_for_range(bt.bt_int, 0, 2);
  type *cint = make_cv_type(1, 0, bt.bt_int);
  // A reference can't be rebound, so const on the reference itself says nothing and the C++ row
  // expects plain int &r.
  type *cref = make_cv_type(1, 0, lvalue_reference_type_of(bt.bt_int));
  type *s = objfile_struct("s", {field("a", bt.bt_int)});
  TYPE_LENGTH(s) = 4;
  // Each row names the case for the failure message, then gives the arguments of print() and the
  // wanted text. Parentheses are expected just where a pointer binds to a function or array: int
  // (*a)[3] against int *a[3]. The name h(int) already carries its arguments, so no second list
  // may follow it. The vector row counts bytes, not elements: 4 ints of 4 bytes give 16.
  struct row {
    const char *what;
    type *t;
    const char *name;
    int show;
    language lang;
    const char *want;
  } rows[] = {
      {"pointer to function", pointer_type_of(fn), "f", 1, language_c, "char *(*f)(int)"},
      {"array of pointers", array_type_for_range(pointer_type_of(bt.bt_int), 0, 2), "a", 1,
       language_c, "int *a[3]"},
      {"pointer to array", pointer_type_of(arr3), "a", 1, language_c, "int (*a)[3]"},
      {"array of arrays", array_type_for_range(arr3, 1, 2), "m", 1, language_c, "int m[2][3]"},
      {"unnamed pointer", pointer_type_of(pchar), "", -1, language_c, "char **"},
      {"const target", pointer_type_of(cint), "p", -1, language_c, "const int *p"},
      {"const pointer", make_cv_type(1, 0, pchar), "p", -1, language_c, "char * const p"},
      {"volatile restrict", make_restrict_variant(make_cv_type(0, 1, pchar)), "", -1, language_c,
       "char * volatile restrict"},
      {"const reference drops const", cref, "r", -1, language_cplus, "int &r"},
      {"rvalue reference", rvalue_reference_type_of(bt.bt_int), "", -1, language_cplus, "int &&"},
      {"unprototyped no params", noargs, "g", -1, language_c, "void g()"},
      {"C++ no params", noargs, "g", -1, language_cplus, "void g(void)"},
      {"varargs", pointer_type_of(varargs), "", 1, language_c, "int (*)(int, char *, ...)"},
      {"name with arguments", proto, "h(int)", -1, language_c, "int h(int)"},
      {"vector", new_vector_type(bt.bt_int, 4), "", 1, language_c,
       "int __attribute__ ((vector_size(16)))"},
      {"struct at show 0 in C", s, "", 0, language_c, "struct s"},
      {"struct at show 0 in C++", s, "", 0, language_cplus, "s"},
      {"member pointer", memberptr_type_of(bt.bt_int, s), "mp", -1, language_cplus, "int s::*mp"},
      {"no type", nullptr, "", 0, language_c, "<type unknown>"},
      {"range", TYPE_INDEX_TYPE(arr3), "", 1, language_c, "<range type>"},
      {"void", bt.bt_void, "", 1, language_c, "void"},
  };
  for (const row &r : rows) EXPECT_EQ(print(r.t, r.name, r.show, r.lang), r.want) << r.what;
  (void)proto;
}

// Only damaged data makes a type that comes back to itself inside its own
// printing; the printing stops where the cycle closes.
TEST_F(CTypePrintTest, CyclesEndWhereTheyClose) {
  const builtin_types &bt = *bt_;
  type *param = bt.bt_int;
  type *own = lookup_function_type_with_arguments(bt.bt_int, 1, &param);
  // The function has to exist before it can be its own parameter, so it is built with an int and
  // then patched.
  TYPE_FIELD_TYPE(own, 0) = own;
  type *through_pointer = lookup_function_type_with_arguments(bt.bt_long, 1, &param);
  // Here the cycle goes through a pointer, so one level prints before it closes: the parameter
  // shows as long (*)(...), and its own parameter is the function already being printed.
  TYPE_FIELD_TYPE(through_pointer, 0) = pointer_type_of(through_pointer);
  type *list = pointer_type_of(objfile_struct("node", {field("v", bt.bt_int)}));
  type *sound = lookup_function_type_with_arguments(bt.bt_int, 1, &list);
  struct row {
    const char *what;
    type *t;
    const char *want;
  } rows[] = {
      {"parameter of its own type", own, "int scale(<cycle in type>)"},
      {"parameter pointing to its function", through_pointer,
       "long scale(long (*)(<cycle in type>))"},
      {"a struct named twice is no cycle", sound, "int scale(struct node *)"},
  };
  for (const row &r : rows) EXPECT_EQ(print(r.t, "scale", 1), r.want) << r.what;
  // A pointer to the struct being printed, met again in a field, is no
  // cycle: its target prints by its name (in C, C++ and D alike).
  type *node = objfile_struct("node", {field("v", bt.bt_int), field("next", bt.bt_int, 32)});
  type *node_ptr = pointer_type_of(node);
  TYPE_FIELD_TYPE(node, 1) = node_ptr;
  // The struct body is open while next is printed, yet the field must name its target and not
  // report a cycle. C writes the struct keyword before the name; C++ and D leave it out.
  EXPECT_EQ(print(node_ptr, "", 1), "struct node {\n    int v;\n    struct node *next;\n} *");
  EXPECT_EQ(print(node_ptr, "", 1, language_cplus),
            "struct node {\n    int v;\n    node *next;\n} *");
  EXPECT_EQ(print(node_ptr, "", 1, language_d), "struct node {\n    int v;\n    node *next;\n} *");
}

TEST_F(CTypePrintTest, EnumsGiveOnlyUnexpectedValues) {
  // The printer expects each value to be one more than the last, starting from 0. A = 0 fits and
  // prints bare, B = 5 does not fit, and C = 6 follows 5, so it is bare again.
  type *e = enum_of("e", {{"A", 0}, {"B", 5}, {"C", 6}});
  EXPECT_EQ(print(e, "", 1), "enum e {A, B = 5, C}");
  EXPECT_EQ(print(e, "", 0), "enum e");
  EXPECT_EQ(print(e, "v", -1, language_cplus), "e v");
  // With no name to fall back on, show 0 opens the body and only -1 hides it. X = -1 differs from
  // the expected 0; Y = 0 then follows on from -1.
  type *anon = enum_of(nullptr, {{"X", -1}, {"Y", 0}});
  EXPECT_EQ(print(anon, "", -1), "enum {...}");
  EXPECT_EQ(print(anon, "", 0), "enum {X = -1, Y}");
  // The class mark adds the class keyword, and the target type is the underlying type printed
  // after the colon.
  TYPE_DECLARED_CLASS(e) = 1;
  TYPE_TARGET_TYPE(e) = bt_->bt_unsigned_char;
  EXPECT_EQ(print(e, "", 1, language_cplus), "enum class e : unsigned char {A, B = 5, C}");
}

TEST_F(CTypePrintTest, FlagsShowBitRanges) {
  type *f = arch_flags_type(arch_.get(), "psr_t", 32);
  // A flag covers a single bit and prints as a bool at one position. The field on the next line
  // starts at bit 4 and is 2 bits wide, so its range is 4 to 4 + 2 - 1, printed @4-5.
  append_flags_type_flag(f, 3, "ef");
  append_flags_type_field(f, 4, 2, bt_->bt_uint32, "pil");
  EXPECT_EQ(print(f, "", 1), "flag psr_t {\n    bool ef @3;\n    uint32_t pil @4-5;\n}");
  // At show 0 the name stands alone, without the flag keyword.
  EXPECT_EQ(print(f, "", 0), "psr_t");
  type *empty = arch_flags_type(arch_.get(), "none_t", 8);
  EXPECT_EQ(print(empty, "", 1), "flag none_t {\n    <no data fields>\n}");
}

TEST_F(CTypePrintTest, StructsExpandByShow) {
  // Being nameless, this struct must open inside outer even though fields print at a lower show
  // than their struct; there is no name that could stand for it.
  type *inner = objfile_struct(nullptr, {field("x", bt_->bt_int)});
  TYPE_LENGTH(inner) = 4;
  type *outer =
      objfile_struct("outer", {field("in", inner), bitfield("b", bt_->bt_unsigned_int, 32, 3)});
  TYPE_LENGTH(outer) = 8;
  EXPECT_EQ(print(outer, "", 1),
            "struct outer {\n"
            "    struct {\n"
            "        int x;\n"
            "    } in;\n"
            "    unsigned int b : 3;\n"
            "}");
  EXPECT_EQ(print(inner, "", -1), "struct {...}");
  type *u = objfile_struct("u", {}, TYPE_CODE_UNION);
  EXPECT_EQ(print(u, "", 1), "union u {\n    <no data fields>\n}");
  // Same empty union, now marked as a declaration without a body. The text must tell an unknown
  // body from one known to have no members.
  TYPE_STUB(u) = 1;
  EXPECT_EQ(print(u, "", 1), "union u {\n    <incomplete type>\n}");
}

TEST_F(CTypePrintTest, AccessLabelsOnlyWhereNeeded) {
  type *cls = objfile_struct("K", {field("a", bt_->bt_int), field("b", bt_->bt_int, 32)});
  // A declared class is private by default, so two private fields match the default and need no
  // label. Without this mark the same bits would call for one.
  TYPE_DECLARED_CLASS(cls) = 1;
  set_access(cls, 0, true);
  set_access(cls, 1, true);
  EXPECT_EQ(print(cls, "", 1, language_cplus), "class K {\n    int a;\n    int b;\n}");

  // A struct is public by default. As soon as one field is not, every section is labelled,
  // including the leading public one.
  type *st = objfile_struct(
      "S", {field("a", bt_->bt_int), field("b", bt_->bt_int, 32), field("c", bt_->bt_int, 64)});
  set_access(st, 1, true);
  // False selects the protected bits, a separate array from the private ones set for field 1.
  set_access(st, 2, false);
  EXPECT_EQ(print(st, "", 1, language_cplus),
            "struct S {\n"
            "  public:\n"
            "    int a;\n"
            "  private:\n"
            "    int b;\n"
            "  protected:\n"
            "    int c;\n"
            "}");
}

TEST_F(CTypePrintTest, BaseClassesAndMethods) {
  type *base = objfile_struct("Base", {field("x", bt_->bt_int)});
  type *d = objfile_struct("D", {field(nullptr, base), field("y", bt_->bt_int, 32)});
  attach_cplus_specific_data(d);
  // Base classes are stored as the leading fields. With a count of 1, field 0 becomes the base in
  // the header line and the data members start at field 1.
  TYPE_CPLUS_SPECIFIC(d)->n_baseclasses = 1;
  // Access bits use the same field numbers, so bit 0 describes the base and yields protected Base,
  // not a label in the body.
  set_access(d, 0, false);
  type *m_int = method_of(d, bt_->bt_int);
  type *m_ptr = method_of(d, pointer_type_of(bt_->bt_void));
  fn_field *conv = overload(d, "", m_int);
  fn_field *newop = overload(d, "", m_ptr);
  fn_field *get = overload(d, "", m_int);
  fn_field *ctor = overload(d, "", method_of(d, bt_->bt_void));
  fn_field *hidden = overload(d, "", m_int);
  // Methods marked artificial are left out, so copy must not appear in the expected text.
  hidden->is_artificial = 1;
  // A nonzero voffset makes the method virtual; the others keep the zero from overload().
  get->voffset = 3;
  // The names decide whether a return type is printed. The conversion operator already states its
  // type, and D equals the class name and so is a constructor; both print without one. The
  // operator new is no conversion and keeps its void *.
  add_methods(d, {{"operator int", 1, conv},
                  {"operator new", 1, newop},
                  {"get", 1, get},
                  {"D", 1, ctor},
                  {"copy", 1, hidden}});
  EXPECT_EQ(print(d, "", 1, language_cplus),
            "struct D : protected Base {\n"
            "    int y;\n"
            "  public:\n"
            "    operator int(void);\n"
            "    void * operator new(void);\n"
            "    virtual int get(void);\n"
            "    D(void);\n"
            "}");
  type_print_options no_methods = default_ptype_flags();
  // Dropping the methods must also drop the public label that introduced them, while the base and
  // the data stay.
  no_methods.print_methods = 0;
  EXPECT_EQ(print(d, "", 1, language_cplus, &no_methods),
            "struct D : protected Base {\n    int y;\n}");
}

TEST_F(CTypePrintTest, MangledMethodNamesLoseTheirClass) {
  type *k = objfile_struct("K", {field("v", bt_->bt_int)});
  TYPE_DECLARED_CLASS(k) = 1;
  set_access(k, 0, true);
  // The argument list and the const come from the demangled name, not from the method type:
  // method_of gives no parameter besides this, yet get(int) const is expected.
  fn_field *get = overload(k, "_ZNK1K3getEi", method_of(k, bt_->bt_int));
  fn_field *stub = overload(k, "not-mangled", method_of(k, bt_->bt_int));
  // For a stub, a name that can't be demangled is reported in place of the signature. Being
  // private as well, it forces a label change between its two public neighbours.
  stub->is_stub = 1;
  stub->is_private = 1;
  // A bare type that was never made into a method type, so there is no signature to print and the
  // physical name x appears after <undefined type>, not the list name gone.
  fn_field *broken = overload(k, "x", alloc_type(of_.get()));
  add_methods(k, {{"get", 1, get}, {"peek", 1, stub}, {"gone", 1, broken}});
  EXPECT_EQ(print(k, "", 1, language_cplus),
            "class K {\n"
            "  private:\n"
            "    int v;\n"
            "\n"
            "  public:\n"
            "    int get(int) const;\n"
            "  private:\n"
            "    int <badly mangled name 'not-mangled'>;\n"
            "  public:\n"
            "    <undefined type> x;\n"
            "}");
}

TEST_F(CTypePrintTest, ConversionOperatorNames) {
  // A conversion needs at least one space after operator and then a word other than new or delete.
  // The whole word counts, so newer is a type name. In operator () a space is followed by no word
  // at all.
  struct row {
    const char *name;
    bool want;
  } rows[] = {{"operator int", true},     {"operator  unsigned", true}, {"operator new", false},
              {"operator delete", false}, {"operator newer", true},     {"operator+", false},
              {"operator ()", false},     {"operatorint", false},       {"get", false}};
  for (const row &r : rows) EXPECT_EQ(is_conversion_operator(r.name), r.want) << r.name;
  // The cut comes after the last :: outside brackets. Those within <...> and within the parameter
  // list must not count, or the result would start at c or y.
  EXPECT_STREQ(remove_qualifiers("ns::A<int, b::c>::f(x::y) const"), "f(x::y) const");
  EXPECT_STREQ(remove_qualifiers("plain"), "plain");
}

TEST_F(CTypePrintTest, NestedTypesFollowTheLimit) {
  type *inner = objfile_struct("In", {field("z", bt_->bt_int)});
  type *mid = objfile_struct("Mid", {field("y", bt_->bt_int)});
  type *top = objfile_struct("Top", {field("x", bt_->bt_int)});
  // Records nested as the one type declared inside outer; a second call on the same outer would
  // replace the first.
  auto nest = [&](type *outer, type *nested) {
    attach_cplus_specific_data(outer);
    auto *d = static_cast<class_decl_field *>(type_obstack_zalloc(outer, sizeof(class_decl_field)));
    d->name = TYPE_NAME(nested);
    d->decl_type = nested;
    TYPE_CPLUS_SPECIFIC(outer)->nested_types = d;
    TYPE_CPLUS_SPECIFIC(outer)->nested_types_count = 1;
  };
  nest(mid, inner);
  nest(top, mid);
  type_print_options one = default_ptype_flags();
  // The limit counts levels: Mid opens inside Top, but In, one level deeper, is not mentioned. The
  // default options used at the end show no nested types.
  one.print_nested_type_limit = 1;
  EXPECT_EQ(print(top, "", 1, language_cplus, &one),
            "struct Top {\n"
            "    int x;\n"
            "\n"
            "    struct Mid {\n"
            "        int y;\n"
            "    };\n"
            "}");
  EXPECT_EQ(print(top, "", 1, language_cplus), "struct Top {\n    int x;\n}");
}

TEST_F(CTypePrintTest, ClassTypedefsNameTheirUses) {
  type *uint_alias = typedef_of("count_t", bt_->bt_unsigned_int);
  // The field's type is plain unsigned int, not the alias. It prints as count_t because the
  // class's own typedef targets that type.
  type *c = objfile_struct("C", {field("n", bt_->bt_unsigned_int)});
  attach_cplus_specific_data(c);
  auto *td = static_cast<class_decl_field *>(type_obstack_zalloc(c, sizeof(class_decl_field)));
  td->name = "count_t";
  td->decl_type = uint_alias;
  TYPE_CPLUS_SPECIFIC(c)->typedef_field = td;
  TYPE_CPLUS_SPECIFIC(c)->typedef_field_count = 1;
  EXPECT_EQ(print(c, "", 1, language_cplus),
            "struct C {\n"
            "    count_t n;\n"
            "\n"
            "    typedef unsigned int count_t;\n"
            "}");
  // Raw options turn off the replacement of types by local names but still list the typedef.
  EXPECT_EQ(print(c, "", 1, language_cplus, &type_print_raw_options),
            "struct C {\n"
            "    unsigned int n;\n"
            "\n"
            "    typedef unsigned int count_t;\n"
            "}");
  type_print_options no_typedefs = default_ptype_flags();
  // This hides the typedef's declaration only; the field is still printed under the alias.
  no_typedefs.print_typedefs = 0;
  EXPECT_EQ(print(c, "", 1, language_cplus, &no_typedefs), "struct C {\n    count_t n;\n}");
}

// A template argument as the symbol tables would give it.
struct fake_symbol {
  const char *name;
  type *t;
  // Separates type arguments from value arguments: T and U appear in the [with ...] list and can
  // rename fields, while N does not.
  bool is_typedef;
};

// Undoes the cast the tests make when they pass a fake_symbol as a symbol. It is valid only for
// pointers made that way.
const fake_symbol *sym(const symbol *s) { return reinterpret_cast<const fake_symbol *>(s); }

TEST_F(CTypePrintTest, TemplateArgumentsNameTheirUses) {
  struct fake_symbols : type_lookup_interface {
    const char *symbol_linkage_name(const symbol *s) override { return sym(s)->name; }
    const char *symbol_print_name(const symbol *s) override { return sym(s)->name; }
    type *symbol_type(const symbol *s) override { return sym(s)->t; }
    bool symbol_is_typedef(const symbol *s) override { return sym(s)->is_typedef; }
  } symbols;
  // Declared after symbols, so it is destroyed first and the hooks are uninstalled while the
  // object they point to still exists.
  zektest::scoped_hooks<type_lookup_interface> installed(symbols);
  fake_symbol t_arg{"T", bt_->bt_int, true}, n_arg{"N", bt_->bt_int, false},
      u_arg{"U", pointer_type_of(bt_->bt_char), true};
  symbol *args[] = {reinterpret_cast<symbol *>(&t_arg), reinterpret_cast<symbol *>(&n_arg),
                    reinterpret_cast<symbol *>(&u_arg)};
  type *box =
      objfile_struct("Box<int, 3, char*>", {field("v", bt_->bt_int), field("p", nullptr, 32)});
  TYPE_FIELD(box, 1).field_type = pointer_type_of(bt_->bt_char);
  attach_cplus_specific_data(box);
  // The class keeps a pointer to the local array, so args and the three fake symbols must live
  // until the last print of box.
  TYPE_CPLUS_SPECIFIC(box)->template_arguments = args;
  TYPE_CPLUS_SPECIFIC(box)->n_template_arguments = 3;
  EXPECT_EQ(print(box, "", 1, language_cplus),
            "struct Box<int, 3, char*> [with T = int, U = char *] {\n"
            "    T v;\n"
            "    U p;\n"
            "}");
  // Raw printing drops both the [with ...] list and the replacement, so v is int again and p is
  // char *.
  EXPECT_EQ(print(box, "", 1, language_cplus, &type_print_raw_options),
            "struct Box<int, 3, char*> {\n"
            "    int v;\n"
            "    char *p;\n"
            "}");

  // A typedef declaration names the new symbol when its type does not.
  fake_symbol alias{"word_t", typedef_of("word_t", bt_->bt_unsigned_int), true};
  string_file sf;
  c_typedef_printer(alias.t, reinterpret_cast<symbol *>(&alias), &sf);
  EXPECT_EQ(sf.string(), "typedef unsigned int word_t;");
}

TEST_F(CTypePrintTest, UnhandledCodesFailInDeclarators) {
  type *odd = alloc_type(of_.get());
  type_set_code(odd, TYPE_CODE_MODULE);
  string_file sf;
  type_print_options opts = default_ptype_flags();
  // Calls the printer directly, since print() would catch the error and turn it into text.
  EXPECT_EQ(
      error_of([&] { c_print_declaration_in_language(odd, "x", &sf, 1, 0, language_c, &opts); }),
      "type not handled in c_type_print_varspec_prefix()");
  // A fresh buffer, so nothing written before the error can mix with this text. The base printer
  // does not throw on the same type; it writes the numeric code instead.
  string_file base;
  c_print_base_type(odd, &base, -1, 0, &opts);
  EXPECT_EQ(base.string(), "<invalid type code 26>");
}

}  // namespace
