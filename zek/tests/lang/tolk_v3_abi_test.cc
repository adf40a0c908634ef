// The Itanium C++ ABI over hand-built classes (single, multiple and virtual
// bases, virtual methods) and a memory fake serving their objects and
// virtual tables: dynamic classes, run-time types, virtual calls, virtual
// base offsets, pointers to methods, typeid, thunks, pass-by-reference and
// "info vtbl", with hostile layouts among them.
#include "zek/lang/tolk_v3_abi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zek/lang/cp_abi.h"
#include "zek/lang/language.h"
#include "zek/lang/tolk_v2_abi.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// Runs the ABI support against a small 32-bit big-endian target made of three stores that must
// agree. Class types come from make_class, objects and virtual tables are words written into mem_,
// and linker symbols tie table and type info addresses to names. The code under test follows a
// table pointer from an object to its table, and where it needs a name, from the table's address
// to a symbol and on to a class, so an address changed in one store has to change in the others.
// single_inheritance supplies the shared classes A and B and has to run before a test uses a_ or
// b_.
struct method_spec {
  const char *name;
  const char *physname;
  int voffset;  // stored form: virtual index + 2, 0 for a plain method
};

class TolkV3AbiTest : public TypeTest {
 protected:
  // The dispatch is installed before the two ABIs register themselves with it. No ABI is selected
  // by name here, so the tests run under the default that registration leaves. The memory target
  // goes up last, once the types and symbols it serves beside exist.
  void SetUp() override {
    TypeTest::SetUp();
    init_screen_size();
    // An unlimited screen leaves no width or height at which output could be broken, so the tests
    // can compare printed tables as plain text.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    install_cp_abi_dispatch();
    _initialize_tolk_v2_abi();
    _initialize_tolk_v3_abi();
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
    max_value_size() = 65536;
    top_ = std::make_unique<scoped_top_target>(&mem_);
  }
  // Undoes SetUp from the top down: the target that points at mem_ goes first, and values are
  // released before the base class tears down the types they refer to.
  void TearDown() override {
    top_.reset();
    symbols_.reset();
    value_chain_release_all();
    remove_cp_abi_dispatch();
    user_print_options.actual_objects = false;
    TypeTest::TearDown();
  }

  // A class: BASES first (virtual where asked), then data members, with
  // methods; the class is also a type symbol of the fake table.
  type *make_class(const char *name, uint64_t length,
                   std::initializer_list<std::pair<type *, int64_t>> bases,
                   std::initializer_list<type_field> members,
                   std::initializer_list<method_spec> methods = {},
                   std::initializer_list<int> virtual_bases = {}) {
    std::vector<type_field> fields;
    // Bases have to come first, because n_baseclasses below counts leading fields. Offsets are
    // given in bytes and stored in bits, so 8 becomes 64. For a virtual base the number is not a
    // place in the object but the place of its offset slot relative to the table's address point,
    // which is why it is negative.
    for (const auto &b : bases) fields.push_back(field(TYPE_NAME(b.first), b.first, b.second * 8));
    for (const type_field &m : members) fields.push_back(m);
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_STRUCT);
    TYPE_NAME(t) = name;
    TYPE_LENGTH(t) = length;
    TYPE_NFIELDS(t) = static_cast<short>(fields.size());
    // One element more than needed is allocated, so a class without fields still has a slot.
    // DynamicClasses relies on that when it gives the empty class S a field afterwards.
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * (fields.size() + 1)));
    for (size_t i = 0; i < fields.size(); ++i) TYPE_FIELD(t, i) = fields[i];
    attach_cplus_specific_data(t);
    cplus_struct_info *info = TYPE_CPLUS_SPECIFIC(t);
    info->n_baseclasses = static_cast<short>(bases.size());
    if (virtual_bases.size()) {
      auto *bits = static_cast<unsigned char *>(type_obstack_zalloc(t, 8));
      // Field i is bit i & 7 of byte i >> 3, so index 0 sets the lowest bit of the first byte and
      // index 9 would set bit 1 of the second. The 8 bytes hold indices 0 to 63.
      for (int i : virtual_bases) bits[i >> 3] |= static_cast<unsigned char>(1 << (i & 7));
      info->virtual_field_bits = bits;
    }
    info->nfn_fields = static_cast<short>(methods.size());
    info->fn_fieldlists = static_cast<fn_fieldlist *>(
        type_obstack_zalloc(t, sizeof(fn_fieldlist) * (methods.size() + 1)));
    int i = 0;
    for (const method_spec &m : methods) {
      // Each method gets a list of its own with one entry, so fn_fieldlists[1] is the second
      // method in the order given. Two overloads passed here would become two lists with the same
      // name, not one list of two.
      fn_fieldlist &list = info->fn_fieldlists[i++];
      list.name = m.name;
      list.length = 1;
      list.fn_fields = static_cast<fn_field *>(type_obstack_zalloc(t, sizeof(fn_field)));
      list.fn_fields[0].physname = m.physname;
      // The type is a function returning int with no parameters, whatever the method is. A test
      // that depends on the parameters, as the copy constructor in PassedByReference does, has to
      // replace it.
      list.fn_fields[0].fn_type = function_type_returning(bt_->bt_int);
      list.fn_fields[0].voffset = static_cast<unsigned>(m.voffset);
    }
    symbols_->add(file_.global, name, t, LOC_TYPEDEF, STRUCT_DOMAIN);
    return t;
  }

  // struct A { virtual int f(); virtual int g(); int a; };
  // struct B : A { int f(); virtual int h(); int b; };  an object b at 0x1000.
  void single_inheritance() {
    // The stored voffset is the table index plus 2, so f with 2 is entry 0 and g with 3 is entry
    // 1. B's f repeats A's 2 because it overrides that entry, and h with 4 takes the next one,
    // entry 2.
    a_ =
        make_class("A", 8, {}, {field("_vptr.A", bt_->bt_data_ptr, 0), field("a", bt_->bt_int, 32)},
                   {{"f", "_ZN1A1fEv", 2}, {"g", "_ZN1A1gEv", 3}});
    b_ = make_class("B", 12, {{a_, 0}}, {field("b", bt_->bt_int, 64)},
                    {{"f", "_ZN1B1fEv", 2}, {"h", "_ZN1B1hEv", 4}});
    // The object is its table pointer, then a = 11 at 0x1004 and b = 22 at 0x1008. The pointer is
    // 0x2008 and not 0x2000, since it names the address point, past the two header words.
    mem_.put_words(0x1000, {0x2008, 11, 22});
    // The header is offset-to-top 0 and type info 0x3000. The functions follow: f at 0x2008, g at
    // 0x200c and h at 0x2010. That makes five words, the 20 bytes given as the size of the table's
    // symbol.
    mem_.put_words(0x2000, {0, 0x3000, 0x4000, 0x4010, 0x4020});
    symbols_->add_msym("_ZTV1B", "vtable for B", 0x2000, 20);
    symbols_->add_msym("_ZTI1B", "typeinfo for B", 0x3000, 8);
  }

  // Drops the symbols of the classes along with the linker symbols, so a test has to add again
  // whatever it still looks up. The old table is destroyed before the new one is made, and file_
  // is taken anew because the old handle belonged to the destroyed table.
  void fresh_symbols() {
    symbols_.reset();
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
  }

  // Clears the captured output first, so the result holds just what this call wrote and two
  // results can be compared with each other.
  std::string printed(const std::function<void()> &call) {
    out_.clear();
    call();
    return out_.string();
  }

  // Declared before top_, which keeps a pointer to it. Members are destroyed in reverse order, so
  // the target goes away before its memory even if TearDown has not run.
  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<symtab_fake> symbols_;
  symtab_fake::file file_{};
  // Null until single_inheritance has run.
  type *a_ = nullptr;
  type *b_ = nullptr;
};

TEST_F(TolkV3AbiTest, RecordIsTheAutoDefault) {
  EXPECT_STREQ(current_cp_abi.short_name, "auto");
  EXPECT_STREQ(current_cp_abi.longname, "currently \"tolk-v3\"");
  cxx_abi_ops *v3 = find_cp_abi_by_name("tolk-v3");
  ASSERT_NE(v3, nullptr);
  EXPECT_STREQ(v3->longname, "TOLK OCRA++ Version 3 ABI");
  EXPECT_STREQ(v3->doc, "OCRA++ Version 3 ABI");
  // For constructors and destructors the number is a kind, not a truth value: C1, the complete
  // object constructor, gives 1 and C2, the base object one, gives 2, while D0, the deleting
  // destructor, gives 1 and D1 gives 2. That is why those two columns are compared exactly and the
  // other two just for being nonzero.
  const struct {
    const char *name;
    int ctor, dtor, vtable, op;
  } names[] = {
      {"_ZN1AC1Ev", 1, 0, 0, 0}, {"_ZN1AC2Ev", 2, 0, 0, 0}, {"_ZN1AD0Ev", 0, 1, 0, 0},
      {"_ZN1AD1Ev", 0, 2, 0, 0}, {"_ZTV1A", 0, 0, 1, 0},    {"operator+", 0, 0, 0, 1},
      {"_ZN1A1fEv", 0, 0, 0, 0},
  };
  for (const auto &n : names) {
    EXPECT_EQ(is_constructor_name(n.name), n.ctor) << n.name;
    EXPECT_EQ(is_destructor_name(n.name), n.dtor) << n.name;
    EXPECT_EQ(is_vtable_name(n.name) != 0, n.vtable != 0) << n.name;
    EXPECT_EQ(is_operator_name(n.name) != 0, n.op != 0) << n.name;
  }
}

TEST_F(TolkV3AbiTest, VirtualTableTypeLayout) {
  type *vt = tolkv3_vtable_type(arch_.get());
  EXPECT_EQ(tolkv3_vtable_type(arch_.get()), vt);  // made once per architecture
  EXPECT_STREQ(TYPE_NAME(vt), "zek_tolk_v3_abi_vtable");
  EXPECT_TRUE(TYPE_INSTANCE_FLAGS(vt) & TYPE_INSTANCE_FLAG_CODE_SPACE);
  ASSERT_EQ(TYPE_NFIELDS(vt), 4);
  const char *names[] = {"vcall_and_vbase_offsets", "offset_to_top", "type_info",
                         "virtual_functions"};
  // The first two fields share offset 0, so the array of call and base offsets takes no room; its
  // elements lie before the table. virtual_functions starts at 8, which is also the whole length,
  // so it adds none either. That same 8 is the address point, the distance from 0x2000 to 0x2008
  // in the tables used here.
  const int64_t offsets[] = {0, 0, 4, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(TYPE_FIELD_NAME(vt, i), names[i]);
    EXPECT_EQ(TYPE_FIELD_BITPOS(vt, i), offsets[i] * 8);
  }
  EXPECT_EQ(TYPE_LENGTH(vt), 8u);
  EXPECT_EQ(tolkv3_vtable_address_point_offset(arch_.get()), 8);
  type *ti = tolkv3_std_type_info_type(arch_.get());
  EXPECT_STREQ(TYPE_NAME(ti), "zek_tolk_v3_type_info");
  EXPECT_STREQ(TYPE_FIELD_NAME(ti, 1), "__name");
  EXPECT_EQ(TYPE_FIELD_BITPOS(ti, 1), 32);
  EXPECT_EQ(TYPE_LENGTH(ti), 8u);
}

TEST_F(TolkV3AbiTest, DynamicClasses) {
  single_inheritance();
  type *plain = make_class("P", 4, {}, {field("x", bt_->bt_int, 0)});
  type *inherits = make_class("C", 8, {{a_, 0}}, {});
  type *u = objfile_struct("U", {field("x", bt_->bt_int, 0)}, TYPE_CODE_UNION);
  // W has no virtual method and its base P is plain, so the virtual base alone makes it dynamic.
  type *vbase = make_class("W", 8, {{plain, -12}}, {}, {}, {0});
  EXPECT_TRUE(tolkv3_dynamic_class(a_));
  EXPECT_TRUE(tolkv3_dynamic_class(b_));
  EXPECT_TRUE(tolkv3_dynamic_class(inherits));  // only through its base
  EXPECT_TRUE(tolkv3_dynamic_class(vbase));
  EXPECT_FALSE(tolkv3_dynamic_class(plain));
  EXPECT_FALSE(tolkv3_dynamic_class(u));
  EXPECT_FALSE(tolkv3_dynamic_class(typedef_of("PT", plain)));
  // The memo says "not dynamic" (neither unknown nor dynamic).
  EXPECT_NE(TYPE_CPLUS_SPECIFIC(plain)->is_dynamic, 0);
  EXPECT_NE(TYPE_CPLUS_SPECIFIC(plain)->is_dynamic, 1);
  // A class that names itself as its base (hostile) ends, not dynamic.
  type *self = make_class("S", 4, {}, {});
  // Uses the spare slot that make_class allocates. Base walks on S come back to S, so both the
  // dynamic check and the pass-by-reference check below would recurse without end if they did not
  // notice a class already being visited.
  TYPE_NFIELDS(self) = 1;
  TYPE_FIELD(self, 0) = field("S", self, 0);
  TYPE_CPLUS_SPECIFIC(self)->n_baseclasses = 1;
  EXPECT_FALSE(tolkv3_dynamic_class(self));
  EXPECT_EQ(cxx_abi_pass_by_reference(self), 0);
}

TEST_F(TolkV3AbiTest, RunTimeTypeFromTheTableSymbol) {
  single_inheritance();
  // Typed as A on purpose, while the memory holds a B. The word at 0x1000 gives 0x2008, the symbol
  // covering that address reads "vtable for B", and the class is then looked up under the name B.
  value *as_a = value_lazy_at(a_, 0x1000);
  int full = -1, using_enc = -1;
  int64_t top = -1;
  EXPECT_EQ(value_runtime_class_type(as_a, &full, &top, &using_enc), b_);
  EXPECT_EQ(full, 0);  // the static type's storage is smaller than a B
  EXPECT_EQ(top, 0);
  EXPECT_EQ(using_enc, 0);
  EXPECT_EQ(value_runtime_class_type(value_lazy_at(b_, 0x1000), &full, &top, &using_enc), b_);
  EXPECT_EQ(full, 1);

  // A version suffix after '@' is not part of the class name.
  fresh_symbols();
  // The lookup by name still needs the class symbol, which went away with the old table.
  symbols_->add(file_.global, "B", b_, LOC_TYPEDEF, STRUCT_DOMAIN);
  symbols_->add_msym("_ZTV1B@@V1", "vtable for B@@V1", 0x2000, 20);
  EXPECT_EQ(value_runtime_class_type(as_a, &full, &top, &using_enc), b_);

  fresh_symbols();
  symbols_->add_msym("other", "something else", 0x2000, 20);
  // Without this, a warning left by an earlier call could satisfy the searches below.
  err_.clear();
  EXPECT_EQ(value_runtime_class_type(as_a, &full, &top, &using_enc), nullptr);
  EXPECT_NE(err_.string().find("can't find linker symbol for virtual table for `A' value"),
            std::string::npos)
      << err_.string();
  EXPECT_NE(err_.string().find("  found `something else' instead"), std::string::npos);

  // A table pointer to nowhere: the read fails, and the dispatch gives none.
  mem_.put_words(0x1000, {0x9000});
  EXPECT_EQ(value_runtime_class_type(value_lazy_at(a_, 0x1000), &full, &top, &using_enc), nullptr);
}

TEST_F(TolkV3AbiTest, VirtualMethodValue) {
  single_inheritance();
  value *object = value_lazy_at(b_, 0x1000);
  // A's second method with stored voffset 3, so entry 1 at 0x2008 + 4 = 0x200c, which holds
  // 0x4010.
  fn_field *g = TYPE_CPLUS_SPECIFIC(a_)->fn_fieldlists[1].fn_fields;
  value *fn = cxx_abi_virtual_method_value(&object, g, 0, a_, 0);
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(value_to_address(fn), 0x4010u);
  EXPECT_EQ(check_typedef(value_type(object)), a_);  // cast to the defining base
  fn_field *h = TYPE_CPLUS_SPECIFIC(b_)->fn_fieldlists[1].fn_fields;
  // Made again because the call above replaced object with its A part, and h belongs to B. Its
  // voffset 4 is entry 2, at 0x2010.
  object = value_lazy_at(b_, 0x1000);
  EXPECT_EQ(value_to_address(cxx_abi_virtual_method_value(&object, h, 0, b_, 0)), 0x4020u);
  value *number = value_from_integer(bt_->bt_int, 1);
  EXPECT_EQ(error_of([&] { cxx_abi_virtual_method_value(&number, h, 0, b_, 0); }),
            "Only classes can have virtual functions.");
}

TEST_F(TolkV3AbiTest, VirtualBaseOffsets) {
  // struct V { int v; };  struct W : virtual V { int w; };  V lies 8 bytes in.
  type *v = make_class("V", 4, {}, {field("v", bt_->bt_int, 0)});
  type *w =
      make_class("W", 12, {{v, -12}},
                 {field("_vptr.W", bt_->bt_data_ptr, 0), field("w", bt_->bt_int, 32)}, {}, {0});
  // The address point is 0x210c and the base's position is -12, so its slot is 0x2100, which holds
  // 8. The word 6 at 0x1008 is thus V's member. The next two words are offset-to-top and type
  // info.
  mem_.put_words(0x1000, {0x210c, 5, 6});
  mem_.put_words(0x2100, {8, 0, 0x3000});
  // Contents and value are both null, so the table pointer can only come from target memory at the
  // address 0x1000.
  EXPECT_EQ(baseclass_offset(w, 0, nullptr, 0, 0x1000, nullptr), 8);

  // Hostile positions: not below the address point, or between words.
  TYPE_FIELD_BITPOS(w, 0) = -4 * 8;
  EXPECT_EQ(error_of([&] { baseclass_offset(w, 0, nullptr, 0, 0x1000, nullptr); }),
            "Expected a negative vbase offset (old compiler?)");
  // -14 is low enough but falls between the words at -16 and -12.
  TYPE_FIELD_BITPOS(w, 0) = -14 * 8;
  EXPECT_EQ(error_of([&] { baseclass_offset(w, 0, nullptr, 0, 0x1000, nullptr); }),
            "Misaligned vbase offset.");
  // A huge offset reaches no memory: an error, no crash.
  TYPE_FIELD_BITPOS(w, 0) = -(int64_t{1} << 40);
  EXPECT_NE(error_of([&] {
              baseclass_offset(w, 0, nullptr, 0, 0x1000, nullptr);
            }).find("Cannot access memory at address"),
            std::string::npos);
  // A non-virtual base is at its field position.
  type *x = make_class("X", 8, {{v, 4}}, {});
  EXPECT_EQ(baseclass_offset(x, 0, nullptr, 0, 0x1000, nullptr), 4);
}

TEST_F(TolkV3AbiTest, PointersToMethods) {
  single_inheritance();
  type *mptr = alloc_type(of_.get());
  type_set_code(mptr, TYPE_CODE_METHODPTR);
  TYPE_LENGTH(mptr) = 8;
  TYPE_TARGET_TYPE(mptr) = function_type_returning(bt_->bt_int);
  // The class in which a virtual entry's method is looked up; it is where the "A::" in the printed
  // name comes from.
  set_type_self_type(mptr, a_);
  EXPECT_EQ(cxx_abi_method_pointer_size(mptr), 8);

  // The bytes are two big-endian words, the function part and the adjustment of this. A set lowest
  // bit in the first word means virtual, and the word less 1 is then a byte offset into the table:
  // 5 gives offset 4, entry 1, which is g. 29 gives offset 28, entry 7, which no method of A has,
  // so the bare offset is printed.
  auto print = [&](std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> b(bytes);
    string_file s;
    cxx_abi_print_method_pointer(b.data(), mptr, &s);
    return s.string();
  };
  EXPECT_EQ(print({0, 0, 0, 0, 0, 0, 0, 0}), "NULL");
  EXPECT_EQ(print({0, 0, 0, 5, 0, 0, 0, 0}), "&virtual A::g()");
  EXPECT_EQ(print({0, 0, 0, 29, 0, 0, 0, 0}), "&virtual table offset 28");
  EXPECT_EQ(print({0, 0, 0, 29, 0, 0, 0, 4}), "&virtual table offset 28, this adjustment 4");
  std::string plain = print({0, 0, 0x40, 0, 0, 0, 0, 0});
  EXPECT_EQ(plain.front(), '(');
  EXPECT_NE(plain.find(") 0x4000"), std::string::npos) << plain;

  uint8_t made[8];
  cxx_abi_make_method_pointer(mptr, made, 0x4000, 1);
  // The last argument asks for a virtual pointer, which shows as the added lowest bit: 0x4000 is
  // stored as 0x4001. With 0 below, the word stays even.
  EXPECT_EQ(std::vector<uint8_t>(made, made + 8),
            (std::vector<uint8_t>{0, 0, 0x40, 1, 0, 0, 0, 0}));
  cxx_abi_make_method_pointer(mptr, made, 0x4000, 0);
  EXPECT_EQ(made[3], 0);

  // Through a pointer to method: a virtual one reads the object's table.
  const uint8_t virtual_g[8] = {0, 0, 0, 5, 0, 0, 0, 0};
  value *object_pointer = value_from_target_address(pointer_type_of(b_), 0x1000);
  value *fn = cxx_abi_method_pointer_to_value(&object_pointer, value_from_bytes(mptr, virtual_g));
  EXPECT_EQ(value_to_address(fn), 0x4010u);
  // An even first word is the function's address itself, so the object's table plays no part in
  // finding 0x4030. The second word moves the object pointer by 4.
  const uint8_t direct[8] = {0, 0, 0x40, 0x30, 0, 0, 0, 4};
  object_pointer = value_from_target_address(pointer_type_of(b_), 0x1000);
  fn = cxx_abi_method_pointer_to_value(&object_pointer, value_from_bytes(mptr, direct));
  EXPECT_EQ(value_to_address(fn), 0x4030u);
  EXPECT_EQ(value_to_address(object_pointer), 0x1004u);  // this adjusted
}

TEST_F(TolkV3AbiTest, InfoVtbl) {
  single_inheritance();
  std::string out = printed([&] { cxx_abi_print_virtual_table(value_lazy_at(b_, 0x1000)); });
  EXPECT_EQ(out.substr(0, out.find('\n') + 1), "vtable for 'B' @ 0x2008 (subobject @ 0x1000):\n");
  // g is declared in A alone, yet it is listed, so the number of entries comes from the highest
  // voffset over the class and its bases: 4, which is entry 2. Entry 3 would lie past the table's
  // last word.
  for (const char *entry : {"[0]: 0x4000", "[1]: 0x4010", "[2]: 0x4020"})
    EXPECT_NE(out.find(entry), std::string::npos) << out;
  EXPECT_EQ(out.find("[3]"), std::string::npos);

  // Through a pointer as well.
  EXPECT_EQ(printed([&] {
              cxx_abi_print_virtual_table(value_from_target_address(pointer_type_of(b_), 0x1000));
            }),
            out);

  type *plain = make_class("P", 4, {}, {field("x", bt_->bt_int, 0)});
  mem_.put_words(0x1800, {1});
  EXPECT_EQ(printed([&] { cxx_abi_print_virtual_table(value_lazy_at(plain, 0x1800)); }),
            "This object does not have a virtual function table\n");
  EXPECT_EQ(printed([&] { cxx_abi_print_virtual_table(value_from_integer(bt_->bt_int, 3)); }),
            "This object does not have a virtual function table\n");
}

TEST_F(TolkV3AbiTest, InfoVtblOfMultipleBases) {
  single_inheritance();
  // struct M { virtual int m(); };  struct D : A, M { virtual int d(); };
  type *m =
      make_class("M", 4, {}, {field("_vptr.M", bt_->bt_data_ptr, 0)}, {{"m", "_ZN1M1mEv", 2}});
  type *d = make_class("D", 12, {{a_, 0}, {m, 8}}, {}, {{"d", "_ZN1D1dEv", 4}});
  // D's object holds the table pointer it shares with A, a = 1, and M's own table pointer at
  // offset 8.
  mem_.put_words(0x1100, {0x2208, 1, 0x221c});
  // Two tables lie back to back. The first has its address point at 0x2208. The second starts at
  // 0x2214 with 0xfffffff8, which is -8, the way from the M part back to the start of D, and has
  // its address point at 0x221c.
  mem_.put_words(0x2200, {0, 0x3000, 0x4000, 0x4010, 0x4040, 0xfffffff8, 0x3000, 0x4050});
  cli_styling = false;
  std::string out = printed([&] { cxx_abi_print_virtual_table(value_lazy_at(d, 0x1100)); });
  const char *first = "vtable for 'D' @ 0x2208 (subobject @ 0x1100):\n";
  const char *second = "\nvtable for 'M' @ 0x221c (subobject @ 0x1108):\n";
  ASSERT_NE(out.find(first), std::string::npos) << out;
  ASSERT_NE(out.find(second), std::string::npos) << out;
  EXPECT_LT(out.find(first), out.find(second));
  EXPECT_NE(out.find("[2]: 0x4040"), std::string::npos) << out;  // D's own, in the shared table
  EXPECT_NE(out.find("[0]: 0x4050"), std::string::npos) << out;
  EXPECT_EQ(out.find("vtable for 'A'"), std::string::npos) << out;  // primary base shares

  // An entry that cannot be read is reported in place; the rest print.
  mem_.bytes.erase(0x220c);
  out = printed([&] { cxx_abi_print_virtual_table(value_lazy_at(d, 0x1100)); });
  EXPECT_NE(out.find("[1]: <error: Cannot access memory at address 0x220c>\n[2]: 0x4040"),
            std::string::npos)
      << out;
}

TEST_F(TolkV3AbiTest, Typeid) {
  single_inheritance();
  // Type names as C++ spells them.
  scope_exit restore_language([old = select_language(language_cplus)] { select_language(old); });
  // B is dynamic, so the address comes from the object's table: the word at 0x2004, just below the
  // address point, holds 0x3000.
  value *ti = cxx_abi_typeid_value(value_lazy_at(b_, 0x1000));
  EXPECT_EQ(value_address(ti), 0x3000u);
  EXPECT_STREQ(TYPE_NAME(value_type(ti)), "zek_tolk_v3_type_info");
  EXPECT_EQ(cxx_abi_type_name_from_type_info(ti), "B");

  type *plain = make_class("P", 4, {}, {field("x", bt_->bt_int, 0)});
  // P has no table, so the search goes by the symbol name "typeinfo for P". Nothing is stored at
  // 0x1800, and the error is about the symbol, not the memory.
  EXPECT_EQ(error_of([&] { cxx_abi_typeid_value(value_lazy_at(plain, 0x1800)); }),
            "could not find typeinfo symbol for 'P'");
  symbols_->add_msym("_ZTI1P", "typeinfo for P", 0x3100, 8);
  EXPECT_EQ(value_address(cxx_abi_typeid_value(value_lazy_at(plain, 0x1800))), 0x3100u);
  // A value outside memory (or a type operand) goes by its type's name.
  EXPECT_EQ(error_of([&] { cxx_abi_typeid_value(value_from_integer(bt_->bt_int, 1)); }),
            "could not find typeinfo symbol for 'int'");
}

TEST_F(TolkV3AbiTest, TypeNameFromTypeInfoErrors) {
  single_inheritance();
  type *ti_type = tolkv3_std_type_info_type(arch_.get());
  EXPECT_EQ(error_of([&] { cxx_abi_type_name_from_type_info(value_lazy_at(ti_type, 0x3300)); }),
            "could not find minimal symbol for typeinfo address 0x3300");
  // The symbol now exists, but "typeinfo name for B" does not begin with "typeinfo for ", so no
  // class name can be cut from it.
  symbols_->add_msym("_ZTS1B", "typeinfo name for B", 0x3300, 4);
  EXPECT_EQ(error_of([&] { cxx_abi_type_name_from_type_info(value_lazy_at(ti_type, 0x3300)); }),
            "typeinfo symbol '_ZTS1B' has unexpected name");
  symbols_->add_msym("_ZTI1Q", "typeinfo for Q@V2", 0x3400, 8);
  // The name is cut from the symbol's text, with the part from '@' dropped. No class Q exists, and
  // none is needed.
  EXPECT_EQ(cxx_abi_type_name_from_type_info(value_lazy_at(ti_type, 0x3400)), "Q");
}

TEST_F(TolkV3AbiTest, ThunksLeadToTheirMethod) {
  symbols_->of = of_.get();
  symbols_->add_msym("_ZN1B1fEv", "B::f()", 0x4000, 16);
  symbols_->add_msym("_ZTv0_n12_N1B1fEv", "virtual thunk to B::f()", 0x5000, 16);
  symbols_->add_msym("_ZThn8_N1B1gEv", "non-virtual thunk to B::g()", 0x5100, 16);
  // The address need not be the thunk's first: 0x5004 lies within its 16 bytes. The text after
  // "virtual thunk to " is then looked up as a symbol, which gives B::f() at 0x4000.
  EXPECT_EQ(cxx_abi_skip_trampoline(nullptr, 0x5004), 0x4000u);
  EXPECT_EQ(cxx_abi_skip_trampoline(nullptr, 0x5100), 0u);  // B::g is not there
  // A plain method is not a thunk, so the answer is 0 and not its own address.
  EXPECT_EQ(cxx_abi_skip_trampoline(nullptr, 0x4000), 0u);
  EXPECT_EQ(cxx_abi_skip_trampoline(nullptr, 0x9000), 0u);
}

TEST_F(TolkV3AbiTest, PassedByReference) {
  single_inheritance();
  type *plain = make_class("P", 4, {}, {field("x", bt_->bt_int, 0)});
  type *with_dtor = make_class("Dt", 4, {}, {}, {{"~Dt", "_ZN2DtD1Ev", 0}});
  // H declares no methods, so it is passed by reference only because of its member's destructor.
  type *holder = make_class("H", 4, {}, {field("d", with_dtor, 0)});
  type *copyable = make_class("Cc", 4, {}, {}, {{"Cc", "_ZN2CcC1ERKS_", 0}});
  // A copy constructor is known by its parameters: this, then a reference to the same class. The
  // type from make_class has none, so this list has to be put in its place.
  type_field params[2] = {field("this", pointer_type_of(copyable), 0),
                          field("", lvalue_reference_type_of(copyable), 0)};
  type *ctor_type = function_type_returning(bt_->bt_int);
  TYPE_NFIELDS(ctor_type) = 2;
  TYPE_FIELDS(ctor_type) = static_cast<type_field *>(type_obstack_zalloc(ctor_type, sizeof params));
  // The type keeps a pointer to its fields, so the local array is copied into the type's own
  // storage.
  std::memcpy(TYPE_FIELDS(ctor_type), params, sizeof params);
  TYPE_CPLUS_SPECIFIC(copyable)->fn_fieldlists[0].fn_fields[0].fn_type = ctor_type;
  type *artificial = make_class("Ar", 4, {}, {}, {{"~Ar", "_ZN2ArD1Ev", 0}});
  // A destructor marked as artificial was not written by the user, so it does not force passing by
  // reference, unlike the one in Dt.
  TYPE_CPLUS_SPECIFIC(artificial)->fn_fieldlists[0].fn_fields[0].is_artificial = 1;

  EXPECT_EQ(cxx_abi_pass_by_reference(a_), 1);
  EXPECT_EQ(cxx_abi_pass_by_reference(plain), 0);
  EXPECT_EQ(cxx_abi_pass_by_reference(with_dtor), 1);
  EXPECT_EQ(cxx_abi_pass_by_reference(holder), 1);
  EXPECT_EQ(cxx_abi_pass_by_reference(copyable), 1);
  EXPECT_EQ(cxx_abi_pass_by_reference(artificial), 0);
  EXPECT_EQ(cxx_abi_pass_by_reference(bt_->bt_int), 0);
}

}  // namespace
}  // namespace zektest
