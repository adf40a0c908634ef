// The old C++ ABI: its marker-character name predicates, the slots it
// leaves to the dispatch's fallbacks, virtual calls through the table
// pointer field, run-time types, and virtual bases reached through hidden
// pointer fields (including the later-bases search and its errors).
#include "zek/lang/tolk_v2_abi.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/lang/cp_abi.h"
#include "zek/tests/cp_abi_env.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

class TolkV2AbiTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    install_cp_abi_dispatch();
    _initialize_tolk_v2_abi();
    ASSERT_EQ(select_cp_abi("tolk-v2"), 1);
    symbols_ = std::make_unique<symtab_fake>();
    file_ = symbols_->add_file();
    max_value_size() = 65536;
    top_ = std::make_unique<scoped_top_target>(&mem_);
  }
  void TearDown() override {
    top_.reset();
    symbols_.reset();
    value_chain_release_all();
    remove_cp_abi_dispatch();
    TypeTest::TearDown();
  }

  type *make_class(const char *name, uint64_t length, std::initializer_list<type_field> fields,
                   int n_baseclasses = 0, std::initializer_list<int> virtual_bases = {}) {
    type *t = objfile_struct(name, fields);
    TYPE_LENGTH(t) = length;
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = static_cast<short>(n_baseclasses);
    if (virtual_bases.size()) {
      auto *bits = static_cast<unsigned char *>(type_obstack_zalloc(t, 8));
      for (int i : virtual_bases) bits[i >> 3] |= static_cast<unsigned char>(1 << (i & 7));
      TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits = bits;
    }
    symbols_->add(file_.global, name, t, LOC_TYPEDEF, STRUCT_DOMAIN);
    return t;
  }

  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<symtab_fake> symbols_;
  symtab_fake::file file_{};
};

TEST_F(TolkV2AbiTest, NamePredicates) {
  EXPECT_STREQ(current_cp_abi.longname, "TOLK OCRA++ Version 2 ABI");
  const struct {
    const char *name;
    int ctor, dtor, vtable;
  } cases[] = {
      {"__3Foo", 1, 0, 0},     {"__Q2Foo3Bar", 1, 0, 0}, {"__tfoo", 1, 0, 0},
      {"__", 1, 0, 0},         {"__ct__3Foo", 1, 0, 0},  {"__x", 0, 0, 0},
      {"__dt__3Foo", 0, 2, 0}, {"_$_3Foo", 0, 2, 0},     {"_._3Foo", 0, 2, 0},
      {"_vt$Foo", 0, 0, 1},    {"_VT.Foo", 0, 0, 1},     {"__vt_Foo", 0, 0, 1},
      {"_vtx", 0, 0, 0},       {"_vt", 0, 0, 0},         {"f", 0, 0, 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(is_constructor_name(c.name), c.ctor) << c.name;
    EXPECT_EQ(is_destructor_name(c.name), c.dtor) << c.name;
    EXPECT_EQ(is_vtable_name(c.name) != 0, c.vtable != 0) << c.name;
  }
  EXPECT_TRUE(is_operator_name("operator=="));
  EXPECT_FALSE(is_operator_name("oper"));
  // The slots it leaves empty fall back as the dispatch says.
  EXPECT_EQ(error_of([] { cxx_abi_print_virtual_table(nullptr); }),
            "ZEK cannot print the vtable on this target");
  EXPECT_EQ(cxx_abi_pass_by_reference(bt_->bt_int), 0);
}

TEST_F(TolkV2AbiTest, VirtualBasesThroughPointerFields) {
  // class V;  class W : virtual V { V *_vb$V; };  class X : W, virtual V.
  type *v = make_class("V", 4, {field("v", bt_->bt_int, 0)});
  type *w = make_class(
      "W", 8,
      {field("V", v, 0), field("_vb$V", pointer_type_of(v), 0), field("w", bt_->bt_int, 32)}, 1,
      {0});
  const uint8_t object[12] = {0, 0, 0x10, 0x08, 0, 0, 0, 7, 0, 0, 0, 0};
  value *whole = value_from_bytes(w, object);
  const uint8_t *bytes = value_get_raw_contents(whole);
  EXPECT_EQ(baseclass_offset(w, 0, bytes, 0, 0x1000, whole), 8);
  // The "__vb_" spelling and a pointer whose target only shares the name.
  type *v_again = make_class("V", 4, {});
  TYPE_FIELD_NAME(w, 1) = "__vb_V";
  TYPE_FIELD_TYPE(w, 1) = pointer_type_of(v_again);
  EXPECT_EQ(baseclass_offset(w, 0, bytes, 0, 0x1000, whole), 8);

  // Unavailable pointer bytes, and a field placed outside the object.
  value *partial = new_value(w);
  value_mark_bytes_unavailable(partial, 0, 4);
  EXPECT_EQ(error_of([&] {
              baseclass_offset(w, 0, value_get_raw_contents(partial), 0, 0x1000, partial);
            }),
            "Cannot determine virtual baseclass offset of incomplete object");
  TYPE_FIELD_BITPOS(w, 1) = 64 * 8;
  EXPECT_EQ(error_of([&] { baseclass_offset(w, 0, bytes, 0, 0x1000, whole); }),
            "Cannot determine virtual baseclass offset of incomplete object");

  // No pointer field of its own: a later base's answer; none at all: error.
  type *u = make_class("U", 4, {});
  type *x = make_class("X", 12, {field("V", v, 0), field("U", u, 4 * 8)}, 2, {0});
  value *xv = value_from_bytes(x, object);
  EXPECT_EQ(baseclass_offset(x, 0, value_get_raw_contents(xv), 0, 0x1000, xv), 4);
  type *y = make_class("Y", 12, {field("V", v, 0), field("U", u, 0)}, 2, {0});
  value *yv = value_from_bytes(y, object);
  EXPECT_EQ(error_of([&] { baseclass_offset(y, 0, value_get_raw_contents(yv), 0, 0x1000, yv); }),
            "Baseclass offset not found");
}

TEST_F(TolkV2AbiTest, VirtualCallsAndRunTimeTypes) {
  // struct A { int a; void *_vptr$A; virtual int f(); };  the table holds
  // {delta, index, pfn} entries; struct B : A.
  type *entry =
      objfile_struct("vtbl_entry", {field("delta", bt_->bt_int, 0), field("index", bt_->bt_int, 32),
                                    field("pfn", bt_->bt_data_ptr, 64)});
  TYPE_LENGTH(entry) = 12;
  type *a = make_class("A", 8,
                       {field("a", bt_->bt_int, 0), field("_vptr$A", pointer_type_of(entry), 32)});
  set_type_vptr_fieldno(a, 1);
  set_type_vptr_basetype(a, a);
  fn_fieldlist *lists = static_cast<fn_fieldlist *>(type_obstack_zalloc(a, sizeof(fn_fieldlist)));
  fn_field *f = static_cast<fn_field *>(type_obstack_zalloc(a, sizeof(fn_field)));
  f->physname = "f__1A";
  f->fn_type = function_type_returning(bt_->bt_int);
  f->voffset = 3;  // index 1
  f->fcontext = a;
  lists->name = "f";
  lists->length = 1;
  lists->fn_fields = f;
  TYPE_CPLUS_SPECIFIC(a)->nfn_fields = 1;
  TYPE_CPLUS_SPECIFIC(a)->fn_fieldlists = lists;
  type *b = make_class("B", 12, {field("A", a, 0), field("b", bt_->bt_int, 64)}, 1);

  mem_.put_words(0x1000, {5, 0x2000, 9});
  mem_.put_words(0x2000, {0, 0, 0, 4, 0, 0x4000});
  value *object = value_lazy_at(a, 0x1000);
  value *fn = cxx_abi_virtual_method_value(&object, f, 0, a, 0);
  EXPECT_EQ(value_to_address(fn), 0x4000u);
  EXPECT_EQ(value_offset(object), 4);  // moved by the entry's delta

  // An entry that is neither a record nor a pointer.
  TYPE_FIELD_TYPE(a, 1) = pointer_type_of(bt_->bt_int);
  object = value_lazy_at(a, 0x1000);
  EXPECT_EQ(error_of([&] { cxx_abi_virtual_method_value(&object, f, 0, a, 0); }),
            "I'm confused:  virtual function table has bad type");
  TYPE_FIELD_TYPE(a, 1) = pointer_type_of(entry);

  // Run-time type: the table's symbol must name a table and demangle; the
  // utility library has no demangler of the old spellings, so none is found.
  (void)b;
  symbols_->add_msym("_vt$1B", nullptr, 0x2000, 24);
  int full = -1, using_enc = -1;
  int64_t top = 0;
  EXPECT_EQ(value_runtime_class_type(value_lazy_at(a, 0x1000), &full, &top, &using_enc), nullptr);
  EXPECT_EQ(full, 0);
  EXPECT_EQ(top, -1);
  symbols_.reset();
  symbols_ = std::make_unique<symtab_fake>();
  symbols_->add_msym("not_a_table", nullptr, 0x2000, 24);
  EXPECT_EQ(value_runtime_class_type(value_lazy_at(a, 0x1000), &full, &top, &using_enc), nullptr);
}

}  // namespace
}  // namespace zektest
