// The CTF symbol reader over containers built with the CTF library's
// writer (and the hand-made fixtures of its tests): partial symbols, each
// kind's type, arrays, qualifiers and typedef edges, variables, data
// objects and functions by symbol index, and hostile containers.
#include "zek/readers/ctfread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "libctf/ctf.h"
#include "libctf/tests/ctf_test_support.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/tests/symtab_test_env.h"

namespace {

// Fixture that carries a container through the reader's two stages. A test defines types through
// load or names a fixture file, and both end in load_handle, which builds the partial symtab and
// keeps it in pst_. The test then calls expand to get the full symtab, and only after that can
// global look symbols up. The objfile, the partial symtab and the bytes behind the container are
// held in members, so each test works on one container.
class CtfReadTest : public zektest::SymtabTest {
 protected:
  void SetUp() override {
    SymtabTest::SetUp();
    zektest::register_symbol_readers();
    _initialize_ctfread();
    // The limit is reached through a reference, so it outlives the test and TearDown sets it back
    // to 0. The counters are reset as well, because tests compare complaint_count() with exact
    // values.
    stop_whining() = 1000;
    reset_complaint_counters();
    of_ = add_file("/prog/a.out");
    // One section at offset zero, with the text index naming it, so that a lookup of the text
    // section's offset has a slot to read and adds nothing to an address.
    of_->section_offsets.assign(1, 0);
    of_->sect_index_text = 0;
  }
  void TearDown() override {
    stop_whining() = 0;
    SymtabTest::TearDown();
    // Released after the base class has torn down, since load opened the container over this very
    // buffer. Tests that never call load leave the pointer null, which free accepts.
    std::free(image_);
  }

  // Builds a writable container, serialises it and reads it as the
  // objfile's CTF data.
  void load(const std::function<void(ctf_file *)> &define) {
    int err = 0;
    ctf_file *fp = ctf_new_writable(&err);
    // ASSERT macros work only in functions that return void, so the loading helpers leave their
    // results in members instead of returning them.
    ASSERT_NE(fp, nullptr);
    define(fp);
    size_t size = 0;
    image_ = ctf_write_to_memory(fp, &size, static_cast<size_t>(-1));
    // The writable container is finished with once its bytes exist. The reader sees only what
    // survived serialisation, not the writer's own state.
    ctf_file_close(fp);
    ASSERT_NE(image_, nullptr);
    load_handle(ctf_open_memory(image_, size, &err));
  }
  // A fixture of the CTF library's tests, with the fixtures' symbol and
  // string tables when asked.
  void load_fixture(const char *name, bool with_symbols = false) {
    // Kept in a member because the section references below point into the vector rather than own
    // a copy.
    bytes_ = ctftest::fixture(name);
    ASSERT_FALSE(bytes_.empty()) << name;
    int err = 0;
    ctf_section_ref ctf{".ctf", bytes_.data(), bytes_.size(), 1};
    // Without symbols the bytes are opened directly. With them the container is put together from
    // three sections and wrapped as a handle that is not an archive, so both ways reach
    // load_handle with the same kind of argument.
    if (!with_symbols) {
      load_handle(ctf_open_memory(bytes_.data(), bytes_.size(), &err));
      return;
    }
    syms_ = ctftest::fixture("symtab16.bin");
    strs_ = ctftest::fixture("strtab.bin");
    // The last value is the size of one entry: 16 bytes for a symbol, against 1 for the sections
    // that are not tables of fixed-size entries.
    ctf_section_ref sym{".symtab", syms_.data(), syms_.size(), 16};
    ctf_section_ref str{".strtab", strs_.data(), strs_.size(), 1};
    ctf_file *fp = ctf_bufopen(&ctf, &sym, &str, &err);
    ASSERT_NE(fp, nullptr) << err;
    load_handle(ctf_new_archive_handle(false, nullptr, fp, &sym, &str, &err));
  }
  void load_handle(ctf_archive_handle *arc) {
    ASSERT_NE(arc, nullptr);
    // The reader attaches its partial symtab to the objfile and returns nothing here, so the
    // result is picked up from the head of the objfile's list.
    build_ctf_partial_symtab_from(of_, arc);
    pst_ = objfile_psymtabs(of_).psymtabs;
    ASSERT_NE(pst_, nullptr);
  }
  compunit_symtab *expand() {
    // Needs pst_ from an earlier load. Expansion stores the new symtab in pst_->cust, which global
    // then goes through.
    expand_ctf_symtab(pst_, of_);
    return pst_->cust;
  }
  symbol *global(const char *name, int domain = VAR_DOMAIN) {
    // Searches the global block alone and gives null when the name is absent. Struct, union and
    // enum tags live in STRUCT_DOMAIN, so they are not found with the default domain.
    return lookup_symbol_in_block(name, blockvector_block(pst_->cust->bv, GLOBAL_BLOCK), domain)
        .sym;
  }
  // The partial symbols as "name:domain:class", globals then statics.
  std::vector<std::string> psymbols() {
    psymtab_storage &s = objfile_psymtabs(of_);
    std::vector<std::string> out;
    // The lists belong to the whole objfile, and a partial symtab owns only the run from start up
    // to start + count. The scope letter goes in front, so a static reads "S counter:" followed by
    // the domain and class numbers.
    auto add = [&](const std::vector<partial_symbol *> &list, int start, int count, char scope) {
      for (int i = start; i < start + count; ++i) {
        const partial_symbol *p = list[static_cast<size_t>(i)];
        out.push_back(std::string(1, scope) + " " + p->linkage_name + ":" +
                      std::to_string(p->domain) + ":" + std::to_string(p->aclass));
      }
    };
    add(s.global_psymbol_list, pst_->global_start, pst_->global_count, 'G');
    add(s.static_psymbol_list, pst_->static_start, pst_->static_count, 'S');
    return out;
  }
  // The defaults describe a signed 32-bit integer. The encoding's middle field, the bit offset,
  // stays 0.
  static ctf_type_id add_int(ctf_file *fp, const char *name, uint32_t format = 1,
                             uint32_t bits = 32) {
    ctf_encoding_info e{format, 0, bits};
    return ctf_define_integer(fp, 1, name, &e);
  }

  // The objfile comes from add_file and is not freed here. The partial symtab stays null until
  // load_handle has run.
  objfile *of_ = nullptr;
  partial_symtab *pst_ = nullptr;
  unsigned char *image_ = nullptr;
  std::vector<uint8_t> bytes_, syms_, strs_;
};

// Nine definitions go in and seven partial symbols come out, because the pointer and the array
// have no name to be found by.
TEST_F(CtfReadTest, PartialSymbolsByKind) {
  load([](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_define_pointer(fp, 1, i);
    ctf_define_typedef(fp, 1, "myint", i);
    ctf_define_struct(fp, 1, "s");
    ctf_define_union(fp, 1, "u");
    ctf_define_enum(fp, 1, "e");
    ctf_define_forward(fp, 1, "later", CTF_K_STRUCT);
    ctf_array_info_rec a{i, i, 3};
    ctf_define_array(fp, 1, &a);
    ctf_define_variable(fp, "v", i);
  });
  EXPECT_EQ(pst_->reader, &ctf_debug_reader);
  EXPECT_STREQ(pst_->filename, "/prog/a.out");
  // Globals sorted by name; unnamed pointer and array types make none; a
  // forward is a static in the text section's slot.
  std::vector<std::string> want = {
      "G e:" + std::to_string(STRUCT_DOMAIN) + ":" + std::to_string(LOC_TYPEDEF),
      "G int:" + std::to_string(VAR_DOMAIN) + ":" + std::to_string(LOC_TYPEDEF),
      "G later:" + std::to_string(VAR_DOMAIN) + ":" + std::to_string(LOC_STATIC),
      "G myint:" + std::to_string(VAR_DOMAIN) + ":" + std::to_string(LOC_TYPEDEF),
      "G s:" + std::to_string(STRUCT_DOMAIN) + ":" + std::to_string(LOC_TYPEDEF),
      "G u:" + std::to_string(STRUCT_DOMAIN) + ":" + std::to_string(LOC_TYPEDEF),
      "G v:" + std::to_string(VAR_DOMAIN) + ":" + std::to_string(LOC_STATIC),
  };
  // Compares the whole list, and psymbols puts statics after globals, so a stray static symbol
  // would fail this too.
  EXPECT_EQ(psymbols(), want);
  // Building partial symbols must not expand anything; that waits for the first call of expand.
  EXPECT_FALSE(pst_->readin);
}

// Each row is one definition and the type expected from it. All rows share a container, so names
// must differ for global to tell them apart.
TEST_F(CtfReadTest, BaseTypes) {
  struct row {
    bool is_float;
    const char *name;
    // For integer rows the format is a set of flags: 1 signed, 2 character, 4 boolean, so 3 is a
    // signed character. For float rows it is a single format number, not flags.
    uint32_t format, bits;
    int code;
    uint64_t length;
    // Compared for integer, character and boolean rows only; the float rows just fill the columns.
    bool is_unsigned, nosign;
  };
  const row rows[] = {
      {false, "int", 1, 32, TYPE_CODE_INT, 4, false, false},
      {false, "unsigned short", 0, 16, TYPE_CODE_INT, 2, true, false},
      // The char flag makes an 8-bit character whatever the width; "char"
      // has no signedness.
      {false, "char", 3, 8, TYPE_CODE_CHAR, 1, false, true},
      {false, "uchar", 2, 16, TYPE_CODE_CHAR, 1, true, false},
      {false, "_Bool", 4, 1, TYPE_CODE_BOOL, 4, true, false},
      // A width that is no whole number of bytes takes the int size.
      {false, "odd", 1, 12, TYPE_CODE_INT, 4, false, false},
      {false, "zero", 1, 0, TYPE_CODE_INT, 4, false, false},
      {true, "double", 2, 64, TYPE_CODE_FLT, 8, false, false},
      // No float format of 24 bits.
      {true, "f24", 1, 24, TYPE_CODE_ERROR, 3, false, false},
      // The imaginary formats make a complex of two halves.
      {true, "cplx", 10, 64, TYPE_CODE_COMPLEX, 8, false, false},
  };
  load([&](ctf_file *fp) {
    for (const row &r : rows) {
      ctf_encoding_info e{r.format, 0, r.bits};
      // The writer returns a positive id on success. A failed assertion leaves only this lambda,
      // not the test.
      ASSERT_GT(
          r.is_float ? ctf_define_float(fp, 1, r.name, &e) : ctf_define_integer(fp, 1, r.name, &e),
          0)
          << r.name;
    }
  });
  expand();
  for (const row &r : rows) {
    symbol *sym = global(r.name);
    ASSERT_NE(sym, nullptr) << r.name;
    EXPECT_EQ(sym->aclass(), LOC_TYPEDEF) << r.name;
    type *t = sym->sym_type;
    EXPECT_EQ(TYPE_CODE(t), r.code) << r.name;
    EXPECT_EQ(TYPE_LENGTH(t), r.length) << r.name;
    EXPECT_STREQ(TYPE_NAME(t), r.name);
    if (r.code != TYPE_CODE_FLT && r.code != TYPE_CODE_ERROR && r.code != TYPE_CODE_COMPLEX) {
      EXPECT_EQ(TYPE_UNSIGNED(t), r.is_unsigned) << r.name;
      EXPECT_EQ(TYPE_NOSIGN(t), r.nosign) << r.name;
    }
  }
  // The 64 bits cover both halves, so the 8-byte complex has a 4-byte target. No definition in the
  // container names that half, hence the null name.
  type *cplx = global("cplx")->sym_type;
  EXPECT_EQ(TYPE_LENGTH(TYPE_TARGET_TYPE(cplx)), 4u);
  EXPECT_EQ(TYPE_NAME(TYPE_TARGET_TYPE(cplx)), nullptr);
  // Ordinary types are recorded once: no "already set" complaint.
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(CtfReadTest, ArraysByCount) {
  // Arrays have no name for global to find, so the ids are carried out of the lambda. They still
  // hold after the container is written and reopened.
  ctf_type_id one = 0, none = 0, two = 0;
  load([&](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_array_info_rec a1{i, i, 1}, a0{i, i, 0}, a2{i, i, 2};
    one = ctf_define_array(fp, 1, &a1);
    none = ctf_define_array(fp, 1, &a0);
    two = ctf_define_array(fp, 1, &a2);
  });
  expand();
  // Counts of 1 and 0 are both read as an array of unknown bound: length 0, target marked as a
  // stub and no upper limit, rather than 4 bytes for the single int.
  for (ctf_type_id id : {one, none}) {
    type *t = lookup_type_of_id(of_, id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
    EXPECT_EQ(TYPE_LENGTH(t), 0u);
    EXPECT_TRUE(TYPE_TARGET_STUB(t));
    EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.kind, PROP_UNDEFINED);
  }
  type *t = lookup_type_of_id(of_, two);
  ASSERT_NE(t, nullptr);
  // Two ints of 4 bytes give 8, and the index range runs from 0 to 1, since the upper bound is the
  // count less one.
  EXPECT_EQ(TYPE_LENGTH(t), 8u);
  EXPECT_FALSE(TYPE_TARGET_STUB(t));
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->low.data.const_val, 0);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.data.const_val, 1);
}

// The type is volatile int[2][3]. The qualifier belongs to the innermost element, so the reader
// must copy each array level on the way down; changing them in place would make the plain array
// volatile too.
TEST_F(CtfReadTest, VolatileArrayCopiesEachLevel) {
  ctf_type_id inner = 0, outer = 0, vol = 0;
  load([&](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_array_info_rec a{i, i, 3};
    inner = ctf_define_array(fp, 1, &a);
    ctf_array_info_rec b{inner, i, 2};
    outer = ctf_define_array(fp, 1, &b);
    vol = ctf_define_volatile(fp, 1, outer);
  });
  expand();
  type *plain = lookup_type_of_id(of_, outer);
  type *v = lookup_type_of_id(of_, vol);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v, plain);
  ASSERT_EQ(TYPE_CODE(v), TYPE_CODE_ARRAY);
  type *row = TYPE_TARGET_TYPE(v);
  ASSERT_EQ(TYPE_CODE(row), TYPE_CODE_ARRAY);
  // The inner array must be a copy as well. If both outer arrays shared it, its element could not
  // be volatile in one and plain in the other.
  EXPECT_NE(row, TYPE_TARGET_TYPE(plain));
  EXPECT_TRUE(TYPE_VOLATILE(TYPE_TARGET_TYPE(row)));
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(row)), TYPE_CODE_INT);
  // The referenced array is left as it was.
  EXPECT_EQ(TYPE_TARGET_TYPE(plain), lookup_type_of_id(of_, inner));
  EXPECT_FALSE(TYPE_VOLATILE(TYPE_TARGET_TYPE(TYPE_TARGET_TYPE(plain))));
}

TEST_F(CtfReadTest, QualifiersAndPointers) {
  ctf_type_id c = 0, cv = 0, r = 0, p = 0;
  load([&](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_type_id v = ctf_define_volatile(fp, 1, i);
    c = ctf_define_const(fp, 1, i);
    // A const over a volatile int, to show that adding one qualifier does not drop the other.
    cv = ctf_define_const(fp, 1, v);
    p = ctf_define_pointer(fp, 1, c);
    r = ctf_define_restrict(fp, 1, p);
  });
  expand();
  type *ct = lookup_type_of_id(of_, c), *cvt = lookup_type_of_id(of_, cv);
  EXPECT_TRUE(TYPE_CONST(ct));
  EXPECT_FALSE(TYPE_VOLATILE(ct));
  // Const keeps the volatility of its base.
  EXPECT_TRUE(TYPE_CONST(cvt));
  EXPECT_TRUE(TYPE_VOLATILE(cvt));
  type *pt = lookup_type_of_id(of_, p);
  ASSERT_EQ(TYPE_CODE(pt), TYPE_CODE_PTR);
  // Identity, not mere likeness: the pointer must lead to the same object that the const type's id
  // is recorded under.
  EXPECT_EQ(TYPE_TARGET_TYPE(pt), ct);
  EXPECT_TRUE(TYPE_RESTRICT(lookup_type_of_id(of_, r)));
}

// odd.ctf: "nothing" names type 0, "selfish" itself, "to_nothing" the
// first; ordinary typedefs of the library's fixture.
TEST_F(CtfReadTest, TypedefEdges) {
  load_fixture("odd.ctf");
  expand();
  // A typedef naming itself ends with no target, so that code following targets stops there
  // instead of going round for ever.
  type *self = global("selfish")->sym_type;
  ASSERT_EQ(TYPE_CODE(self), TYPE_CODE_TYPEDEF);
  EXPECT_EQ(TYPE_TARGET_TYPE(self), nullptr);
  EXPECT_FALSE(TYPE_TARGET_STUB(self));
  type *to = global("to_nothing")->sym_type;
  EXPECT_EQ(TYPE_TARGET_TYPE(to), global("nothing")->sym_type);
  // The target here is a typedef that itself names type 0, so the link is kept but marked as a
  // stub.
  EXPECT_TRUE(TYPE_TARGET_STUB(to));
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(CtfReadTest, TypedefChain) {
  load([](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_type_id a = ctf_define_typedef(fp, 1, "a_t", i);
    ctf_define_typedef(fp, 1, "b_t", a);
  });
  expand();
  type *b = global("b_t")->sym_type;
  EXPECT_STREQ(TYPE_NAME(b), "b_t");
  // Each typedef points one step down the chain, b_t to a_t. Only check_typedef goes through both
  // to the int.
  EXPECT_EQ(TYPE_TARGET_TYPE(b), global("a_t")->sym_type);
  EXPECT_EQ(TYPE_CODE(check_typedef(b)), TYPE_CODE_INT);
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(CtfReadTest, StructMembersInOrder) {
  load([](ctf_file *fp) {
    ctf_type_id c = add_int(fp, "char", 3, 8), i = add_int(fp, "int");
    ctf_type_id inner = ctf_define_struct(fp, 1, "inner");
    ctf_add_member(fp, inner, "a", c);
    // The outer struct comes first in the container's walk of members.
    ctf_type_id outer = ctf_define_struct(fp, 1, "outer");
    ctf_add_member(fp, outer, "z", i);
    ctf_add_member(fp, outer, "in", inner);
    ctf_encoding_info three{1, 0, 3};
    // The offset of 64 bits is given outright and the encoding supplies the width of 3. The two
    // members before it take their offsets from the writer.
    ctf_define_member_encoded(fp, outer, "bits", i, 64, three);
    ctf_type_id u = ctf_define_union(fp, 1, "both");
    ctf_add_member(fp, u, "i", i);
    ctf_add_member(fp, u, "c", c);
  });
  expand();
  type *outer = global("outer", STRUCT_DOMAIN)->sym_type;
  ASSERT_EQ(TYPE_NFIELDS(outer), 3);
  EXPECT_STREQ(TYPE_FIELD_NAME(outer, 0), "z");
  EXPECT_EQ(TYPE_FIELD_BITPOS(outer, 0), 0);
  // A bit size of 0 marks an ordinary member; only a bit-field carries its width.
  EXPECT_EQ(TYPE_FIELD_BITSIZE(outer, 0), 0u);
  EXPECT_STREQ(TYPE_FIELD_NAME(outer, 1), "in");
  // The int before it fills bits 0 to 31, and the inner struct, holding one char, can start at 32.
  EXPECT_EQ(TYPE_FIELD_BITPOS(outer, 1), 32);
  EXPECT_STREQ(TYPE_FIELD_NAME(outer, 2), "bits");
  EXPECT_EQ(TYPE_FIELD_BITPOS(outer, 2), 64);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(outer, 2), 3u);
  type *inner = TYPE_FIELD_TYPE(outer, 1);
  EXPECT_EQ(inner, global("inner", STRUCT_DOMAIN)->sym_type);
  ASSERT_EQ(TYPE_NFIELDS(inner), 1);
  EXPECT_STREQ(TYPE_FIELD_NAME(inner, 0), "a");
  type *u = global("both", STRUCT_DOMAIN)->sym_type;
  EXPECT_EQ(TYPE_CODE(u), TYPE_CODE_UNION);
  EXPECT_EQ(TYPE_NFIELDS(u), 2);
  // A union is as long as its largest member, here the 4-byte int over the 1-byte char.
  EXPECT_EQ(TYPE_LENGTH(u), 4u);
  EXPECT_EQ(complaint_count(), 0u);
}

// A struct read first through a pointer gets its members when its own
// entry is reached, and its symbol once.
TEST_F(CtfReadTest, StructReachedThroughPointerFirst) {
  // Defining node first and filling it last lets the pointer refer to it, and its own next member
  // refer back through that pointer.
  load([](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_type_id node = ctf_define_struct(fp, 1, "node");
    ctf_type_id p = ctf_define_pointer(fp, 1, node);
    ctf_type_id holder = ctf_define_struct(fp, 1, "holder");
    ctf_add_member(fp, holder, "head", p);
    ctf_add_member(fp, node, "v", i);
    ctf_add_member(fp, node, "next", p);
  });
  expand();
  type *node = global("node", STRUCT_DOMAIN)->sym_type;
  ASSERT_EQ(TYPE_NFIELDS(node), 2);
  // The cycle must close on the same object. A second copy of node could be left without members.
  EXPECT_EQ(TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(node, 1)), node);
  int seen = 0;
  mdict_iterator it;
  // Walks the whole dictionary because a lookup returns one match and would hide a duplicate.
  for (symbol *s = multidict_first(blockvector_block(pst_->cust->bv, GLOBAL_BLOCK)->multidict, &it);
       s; s = multidict_next(&it))
    if (std::string(s->linkage_name) == "node") ++seen;
  EXPECT_EQ(seen, 1);
}

TEST_F(CtfReadTest, EnumAndEnumerators) {
  load([](ctf_file *fp) {
    ctf_type_id e = ctf_define_enum(fp, 1, "color");
    ctf_define_enumerator(fp, e, "RED", 0);
    ctf_define_enumerator(fp, e, "BLUE", -5);
  });
  expand();
  type *e = global("color", STRUCT_DOMAIN)->sym_type;
  ASSERT_EQ(TYPE_CODE(e), TYPE_CODE_ENUM);
  ASSERT_EQ(TYPE_NFIELDS(e), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(e, 1), "BLUE");
  // The negative value must keep its sign both in the type's field and in the constant symbol made
  // for the enumerator.
  EXPECT_EQ(TYPE_FIELD(e, 1).loc.enumval, -5);
  symbol *blue = global("BLUE");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->aclass(), LOC_CONST);
  EXPECT_EQ(blue->value.ivalue, -5);
  // An enumerator is an ordinary name in VAR_DOMAIN whose type is the enum, while the tag itself
  // is found in STRUCT_DOMAIN.
  EXPECT_EQ(blue->sym_type, e);
}

TEST_F(CtfReadTest, Variables) {
  load([](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    ctf_type_id s = ctf_define_struct(fp, 1, "s");
    ctf_type_id p = ctf_define_pointer(fp, 1, i);
    // Returns int and takes no arguments, which is why no argument array is passed below.
    ctf_function_info fi{i, 0, 0};
    ctf_type_id f = ctf_define_function(fp, 1, &fi, nullptr);
    ctf_define_variable(fp, "count", i);
    ctf_define_variable(fp, "rec", s);
    ctf_define_variable(fp, "ptr", p);
    ctf_define_variable(fp, "main", f);
    ctf_define_variable(fp, "helper", f);
  });
  expand();
  for (const char *name : {"count", "rec", "ptr"}) {
    symbol *v = global(name);
    ASSERT_NE(v, nullptr) << name;
    // No minimal symbol: known, but not where.
    EXPECT_EQ(v->aclass(), LOC_OPTIMIZED_OUT) << name;
    EXPECT_EQ(v->domain, VAR_DOMAIN) << name;
  }
  EXPECT_EQ(TYPE_CODE(global("ptr")->sym_type), TYPE_CODE_PTR);
  EXPECT_EQ(global("rec")->sym_type, global("s", STRUCT_DOMAIN)->sym_type);
  // A function variable named "main" names the main function and makes no
  // symbol.
  EXPECT_EQ(global("main"), nullptr);
  EXPECT_STREQ(of_->shared_data->main_name, "main");
}

// The library's fixture with a symbol table: "counter" is a data object of
// type int, "main" a function int (), "vfn" int (int, ...), "nodata" a
// function without information.
TEST_F(CtfReadTest, SymbolTableEntries) {
  load_fixture("v4-sym.ctf", true);
  std::vector<std::string> statics;
  for (const std::string &p : psymbols())
    if (p[0] == 'S') statics.push_back(p);
  const std::string var = ":" + std::to_string(VAR_DOMAIN) + ":" + std::to_string(LOC_STATIC);
  // Three entries and no more: the function without type information gets no partial symbol.
  EXPECT_EQ(statics, (std::vector<std::string>{"S counter" + var, "S main" + var, "S vfn" + var}));
  expand();
  // The partial symbols were static, but after expansion these names are looked up in the global
  // block.
  symbol *counter = global("counter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(TYPE_CODE(counter->sym_type), TYPE_CODE_INT);
  symbol *m = global("main");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(TYPE_CODE(m->sym_type), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_NFIELDS(m->sym_type), 0);
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(m->sym_type)), TYPE_CODE_INT);
  symbol *vfn = global("vfn");
  ASSERT_NE(vfn, nullptr);
  // The ellipsis is a flag on the function type and not a parameter, so int (int, ...) has one
  // field.
  EXPECT_TRUE(TYPE_VARARGS(vfn->sym_type));
  ASSERT_EQ(TYPE_NFIELDS(vfn->sym_type), 1);
  EXPECT_EQ(TYPE_CODE(TYPE_FIELD_TYPE(vfn->sym_type, 0)), TYPE_CODE_INT);
  EXPECT_EQ(global("nodata"), nullptr);
}

TEST_F(CtfReadTest, ExpandingTwiceOnlyWarns) {
  load([](ctf_file *fp) { add_int(fp, "int"); });
  compunit_symtab *cust = expand();
  ASSERT_NE(cust, nullptr);
  EXPECT_STREQ(cust->debugformat, "ctf");
  EXPECT_TRUE(pst_->readin);
  // Drops earlier output so that the warning searched for can only come from the second expansion.
  err_.clear();
  expand_ctf_symtab(pst_, of_);
  EXPECT_NE(err_.string().find("warning: bug: psymtab for /prog/a.out is already read in.\n"),
            std::string::npos)
      << err_.string();
  // The second call must leave the first symtab in place, since symbols already handed out belong
  // to it.
  EXPECT_EQ(pst_->cust, cust);
}

// Exercises the id table directly, with no container loaded. An unknown id gives null, the first
// record is silent, and a second for the same id complains once and replaces the type.
TEST_F(CtfReadTest, RecordingAnIdTwiceComplains) {
  type *a = objfile_builtin_types(of_)->ot_int, *b = objfile_builtin_types(of_)->ot_char;
  EXPECT_EQ(lookup_type_of_id(of_, 7), nullptr);
  record_type_of_id(of_, 7, a);
  EXPECT_EQ(complaint_count(), 0u);
  record_type_of_id(of_, 7, b);
  EXPECT_EQ(complaint_count(), 1u);
  EXPECT_EQ(lookup_type_of_id(of_, 7), b);
}

// Hostile containers: every reference of the library's fixture points at
// no type; a struct holds itself; struct members nest past the reader's
// depth.  Complaints and usable types, never a crash or an endless walk.
TEST_F(CtfReadTest, DanglingReferences) {
  load_fixture("bad-dangling_refs.ctf");
  expand();
  EXPECT_GT(complaint_count(), 0u);
  type *s = global("s", STRUCT_DOMAIN)->sym_type;
  ASSERT_EQ(TYPE_NFIELDS(s), 1);
  // The member is kept with a named placeholder type, so code that walks the fields never meets a
  // null type.
  EXPECT_STREQ(TYPE_NAME(TYPE_FIELD_TYPE(s, 0)), "<unknown type>");
}

TEST_F(CtfReadTest, StructHoldingItself) {
  load([](ctf_file *fp) {
    // The size of 8 is stated outright, so it does not depend on a member whose type is the struct
    // itself.
    ctf_type_id s = ctf_define_struct_sized(fp, 1, "loop", 8);
    ctf_define_member_at(fp, s, "self", s, 0);
  });
  expand();
  type *s = global("loop", STRUCT_DOMAIN)->sym_type;
  ASSERT_EQ(TYPE_NFIELDS(s), 1);
  // The member leads back to the struct being read, which means the type was recorded before its
  // members were followed.
  EXPECT_EQ(TYPE_FIELD_TYPE(s, 0), s);
}

TEST_F(CtfReadTest, DeeplyNestedMembers) {
  constexpr int levels = 600;
  load([](ctf_file *fp) {
    ctf_type_id i = add_int(fp, "int");
    std::vector<ctf_type_id> ids;
    // All the structs exist before any is linked, so each member refers to a struct with a higher
    // id that the reader has not yet reached on its own.
    for (int n = 0; n < levels; ++n)
      ids.push_back(ctf_define_struct(fp, 1, ("s" + std::to_string(n)).c_str()));
    // Struct n holds struct n + 1, from s0 down to s599, and the last one gets an int to end the
    // chain.
    for (int n = 0; n + 1 < levels; ++n) ctf_add_member(fp, ids[n], "m", ids[n + 1]);
    ctf_add_member(fp, ids[levels - 1], "last", i);
  });
  expand();
  // Samples the start, middle and end of the chain. Each must have its single member, even where
  // following members from s0 stops before reaching it.
  for (int n : {0, 255, 256, 400, levels - 1}) {
    symbol *sym = global(("s" + std::to_string(n)).c_str(), STRUCT_DOMAIN);
    ASSERT_NE(sym, nullptr) << n;
    EXPECT_EQ(TYPE_NFIELDS(sym->sym_type), 1) << n;
  }
}

// An archive's default member is read; an archive without one is the
// opener's error, and the objfile keeps no container.
TEST_F(CtfReadTest, ArchiveDefaultMember) {
  load_fixture("archive-main.ctf");
  expand();
  EXPECT_NE(global("foo", STRUCT_DOMAIN), nullptr);
  EXPECT_NE(global("counter"), nullptr);
}

TEST_F(CtfReadTest, ArchiveWithoutDefaultMember) {
  bytes_ = ctftest::fixture("archive.ctf");
  int err = 0;
  ctf_archive_handle *arc = ctf_open_memory(bytes_.data(), bytes_.size(), &err);
  ASSERT_NE(arc, nullptr);
  // Caught by hand rather than with a throw assertion, because the message is checked as well. The
  // line after the call is reached only when nothing was thrown.
  try {
    build_ctf_partial_symtab_from(of_, arc);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    // rfind from position 0 tests for a prefix, so the library's own reason after the dash is left
    // open.
    EXPECT_EQ(std::string(ex.what()).rfind("ctf_arc_open_by_name failed on /prog/a.out - ", 0), 0u)
        << ex.what();
  }
  // The failure must come before a partial symtab is attached; otherwise the objfile would list
  // one with no container to expand from.
  EXPECT_EQ(objfile_psymtabs(of_).psymtabs, nullptr);
}

}  // namespace
