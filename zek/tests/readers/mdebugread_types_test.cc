// ECOFF type information over hand-built symbolic tables: basic types,
// bit widths, qualifiers and arrays, ranges, cross references within and
// between file descriptors with the pending-type lists, forward
// declarations, and indexes that point outside their tables.
#include "zek/readers/mdebugread_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/complaints.h"
#include "zek/tests/type_test_env.h"

namespace {

// The test back end's record layouts.  TIR: fBitfield bit 31, continued
// bit 30, bt bits 24-29, tq0..tq5 four bits each from bit 20 down; RNDXR:
// rfd in the top 12 bits, index in the low 20; both in the descriptor's
// byte order.  Local symbols and relative file entries in host order.
uint32_t load32(bool big, const void *raw) {
  const auto *b = static_cast<const unsigned char *>(raw);
  return big ? (uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3])
             : (uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0]);
}

struct raw_sym {
  int32_t iss;
  int32_t value;
  uint8_t st, sc;
  uint16_t pad;
  uint32_t index;
};

const ecoff_swap_table test_swap = [] {
  ecoff_swap_table s;
  s.external_sym_size = sizeof(raw_sym);
  s.external_rfd_size = 4;
  s.swap_sym_in = [](vof *, const void *raw, ecoff_symr *out) {
    raw_sym r;
    std::memcpy(&r, raw, sizeof r);
    *out = ecoff_symr{r.iss, r.value, r.st, r.sc, r.index};
  };
  s.swap_rfd_in = [](vof *, const void *raw, int32_t *out) { std::memcpy(out, raw, 4); };
  s.swap_tir_in = [](bool big, const void *raw, ecoff_tir *out) {
    uint32_t w = load32(big, raw);
    out->fBitfield = w >> 31;
    out->continued = (w >> 30) & 1;
    out->bt = (w >> 24) & 0x3f;
    for (int i = 0; i < 6; ++i) out->tq[i] = (w >> (20 - 4 * i)) & 0xf;
  };
  s.swap_rndx_in = [](bool big, const void *raw, ecoff_rndxr *out) {
    uint32_t w = load32(big, raw);
    out->rfd = w >> 20;
    out->index = w & 0xfffff;
  };
  return s;
}();

uint32_t tir(unsigned bt, std::vector<unsigned> tqs = {}, bool bitfield = false,
             bool continued = false) {
  uint32_t w = (bitfield ? 1u << 31 : 0) | (continued ? 1u << 30 : 0) | (bt & 0x3f) << 24;
  for (size_t i = 0; i < tqs.size() && i < 6; ++i) w |= (tqs[i] & 0xf) << (20 - 4 * i);
  return w;
}
uint32_t rndx(unsigned rfd, unsigned index) { return rfd << 20 | (index & 0xfffff); }

// One file descriptor's share of the tables as a test writes it.
struct file_desc {
  bool big = false;
  std::vector<uint32_t> aux;
  std::vector<raw_sym> syms;
  std::string strings = std::string(1, '\0');
  std::vector<int32_t> rfds;  // empty: no relative table
  int32_t string(const std::string &s) {
    int32_t at = static_cast<int32_t>(strings.size());
    strings += s;
    strings += '\0';
    return at;
  }
  void sym(const std::string &name, unsigned st, unsigned sc, unsigned index) {
    syms.push_back(raw_sym{name.empty() ? 0 : string(name), 0, uint8_t(st), uint8_t(sc), 0, index});
  }
};

class EcoffTypesTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    _initialize_mdebugread_types();
    TypeTest::SetUp();
    stop_whining() = 1000;
    reset_complaint_counters();
  }
  void TearDown() override {
    ecoff_state() = ecoff_reader_state{};
    stop_whining() = 0;
    TypeTest::TearDown();
  }

  // Lays the descriptors' tables out one after another and makes them the
  // reader's current symbolic information.
  void install(std::vector<file_desc> files) {
    files_ = std::move(files);
    aux_.clear();
    syms_.clear();
    ss_.clear();
    rfd_.clear();
    fdrs_.clear();
    for (file_desc &f : files_) {
      ecoff_fdr h;
      h.fBigendian = f.big;
      h.iauxBase = static_cast<int32_t>(aux_.size() / 4);
      h.caux = static_cast<int32_t>(f.aux.size());
      for (uint32_t w : f.aux)
        for (int i = 0; i < 4; ++i)
          aux_.push_back(static_cast<unsigned char>(f.big ? w >> (24 - 8 * i) : w >> (8 * i)));
      h.isymBase = static_cast<int32_t>(syms_.size() / sizeof(raw_sym));
      h.csym = static_cast<int32_t>(f.syms.size());
      for (const raw_sym &s : f.syms) {
        const auto *b = reinterpret_cast<const unsigned char *>(&s);
        syms_.insert(syms_.end(), b, b + sizeof s);
      }
      h.issBase = static_cast<int32_t>(ss_.size());
      h.cbSs = static_cast<int32_t>(f.strings.size());
      ss_ += f.strings;
      if (!f.rfds.empty()) {
        // Entry 0 of the relative table is never a descriptor's base.
        if (rfd_.empty()) rfd_.resize(4);
        h.rfdBase = static_cast<int32_t>(rfd_.size() / 4);
        h.crfd = static_cast<int32_t>(f.rfds.size());
        for (int32_t r : f.rfds) {
          const auto *b = reinterpret_cast<const unsigned char *>(&r);
          rfd_.insert(rfd_.end(), b, b + 4);
        }
      }
      fdrs_.push_back(h);
    }
    info_ = ecoff_symbolic_info{};
    info_.ifdMax = static_cast<int32_t>(fdrs_.size());
    info_.isymMax = static_cast<int32_t>(syms_.size() / sizeof(raw_sym));
    info_.iauxMax = static_cast<int32_t>(aux_.size() / 4);
    info_.issMax = static_cast<int32_t>(ss_.size());
    info_.crfd = static_cast<int32_t>(rfd_.size() / 4);
    info_.external_aux = aux_.empty() ? nullptr : aux_.data();
    info_.external_sym = syms_.empty() ? nullptr : syms_.data();
    info_.ss = ss_.data();
    info_.external_rfd = rfd_.empty() ? nullptr : rfd_.data();
    info_.fdr = fdrs_.data();
    pending_.assign(fdrs_.size(), nullptr);
    ecoff_reader_state &st = ecoff_state();
    st = ecoff_reader_state{};
    st.debug_swap = &test_swap;
    st.debug_info = &info_;
    st.pending_list = pending_.data();
    st.mdebugread_objfile = of_.get();
  }
  type *parse(int fd, unsigned index, int *bs = nullptr) {
    return ecoff_parse_type(fd, fdrs_[fd].iauxBase, index, bs, fdrs_[fd].fBigendian, "sym");
  }
  const void *raw_symbol(int fd, int index) {
    return syms_.data() + (fdrs_[fd].isymBase + index) * sizeof(raw_sym);
  }
  bool complained(const std::string &text) const {
    return err_.string().find(text) != std::string::npos;
  }

  std::vector<file_desc> files_;
  std::vector<unsigned char> aux_, syms_, rfd_;
  std::string ss_;
  std::vector<ecoff_fdr> fdrs_;
  std::vector<ecoff_pending_type *> pending_;
  ecoff_symbolic_info info_;
};

TEST_F(EcoffTypesTest, BasicTypes) {
  const struct {
    unsigned bt;
    int code;
    uint64_t length;
    const char *name;
    bool is_unsigned, nosign;
  } rows[] = {
      {btAdr, TYPE_CODE_PTR, 4, "adr_32", true, false},
      {btChar, TYPE_CODE_INT, 1, "char", false, true},
      {btUChar, TYPE_CODE_INT, 1, "unsigned char", true, false},
      {btShort, TYPE_CODE_INT, 2, "short", false, false},
      {btULong, TYPE_CODE_INT, 4, "unsigned long", true, false},
      {btFloat, TYPE_CODE_FLT, 4, "float", false, false},
      {btDouble, TYPE_CODE_FLT, 8, "double", false, false},
      // Two float components, not two doubles.
      {btDComplex, TYPE_CODE_COMPLEX, 8, "double complex", false, false},
      {btFixedDec, TYPE_CODE_INT, 4, "fixed decimal", false, false},
      {btFloatDec, TYPE_CODE_ERROR, 8, "floating decimal", false, false},
      {btString, TYPE_CODE_STRING, 1, "string", false, false},
      {btVoid, TYPE_CODE_VOID, 1, "void", false, false},
      {btLongLong64, TYPE_CODE_INT, 8, "long long", false, false},
      {btAdr64, TYPE_CODE_PTR, 8, "adr_64", true, false},
      {btUInt64, TYPE_CODE_INT, 8, "unsigned int", true, false},
  };
  for (const auto &r : rows) {
    type *t = ecoff_basic_type(r.bt, of_.get());
    ASSERT_NE(t, nullptr) << r.bt;
    EXPECT_EQ(TYPE_CODE(t), r.code) << r.bt;
    EXPECT_EQ(TYPE_LENGTH(t), r.length) << r.bt;
    EXPECT_STREQ(TYPE_NAME(t), r.name);
    if (r.code == TYPE_CODE_INT) {
      EXPECT_EQ(TYPE_UNSIGNED(t), r.is_unsigned) << r.bt;
      EXPECT_EQ(TYPE_NOSIGN(t), r.nosign) << r.bt;
    }
    // Made once per objfile.
    EXPECT_EQ(ecoff_basic_type(r.bt, of_.get()), t) << r.bt;
  }
  EXPECT_EQ(TYPE_TARGET_TYPE(ecoff_basic_type(btDComplex, of_.get())),
            ecoff_basic_type(btFloat, of_.get()));
  EXPECT_EQ(ecoff_basic_type(btStruct, of_.get()), nullptr);
  EXPECT_EQ(ecoff_basic_type(24, of_.get()), nullptr);
  EXPECT_EQ(ecoff_basic_type(btMax, of_.get()), nullptr);
}

TEST_F(EcoffTypesTest, IndexNilAndBadIndexes) {
  file_desc f;
  f.aux = {tir(24)};
  install({f});
  type *int_t = ecoff_basic_type(btInt, of_.get());
  // indexNil reads nothing.
  EXPECT_EQ(parse(0, indexNil), int_t);
  EXPECT_EQ(complaint_count(), 0u);
  EXPECT_EQ(parse(0, 1), int_t);
  EXPECT_TRUE(complained("bad aux index at symbol sym"));
  EXPECT_EQ(parse(0, 0), int_t);
  EXPECT_TRUE(complained("cannot map ECOFF basic type 0x18 for sym"));
  // A descriptor index outside the table.
  EXPECT_EQ(ecoff_parse_type(7, 0, 0, nullptr, false, "sym"), int_t);
}

TEST_F(EcoffTypesTest, BitWidths) {
  file_desc f;
  f.aux = {tir(btShort, {}, true), 8, tir(btUShort, {}, true), 8,
           tir(btInt, {}, true),   3, tir(btShort, {}, true)};
  install({f});
  EXPECT_STREQ(TYPE_NAME(parse(0, 0)), "char");
  EXPECT_STREQ(TYPE_NAME(parse(0, 2)), "unsigned char");
  EXPECT_EQ(complaint_count(), 0u);
  int bs = 0;
  EXPECT_STREQ(TYPE_NAME(parse(0, 0, &bs)), "short");
  EXPECT_EQ(bs, 8);
  EXPECT_STREQ(TYPE_NAME(parse(0, 4)), "int");
  EXPECT_TRUE(complained("can't handle TIR fBitfield for sym"));
  // The width entry lies past the descriptor's entries.
  EXPECT_STREQ(TYPE_NAME(parse(0, 6)), "int");
  EXPECT_TRUE(complained("bad aux index at symbol sym"));
}

TEST_F(EcoffTypesTest, QualifiersInOrder) {
  file_desc f;
  // int, then pointer, then function: a function returning int *.
  f.aux = {tir(btInt, {tqPtr, tqProc, tqVol}),
           // Six qualifiers continued by a record of two more.
           tir(btChar, {tqPtr, tqPtr, tqPtr, tqPtr, tqPtr, tqPtr}, false, true), tir(0, {tqPtr}),
           // Continued after fewer than six.
           tir(btInt, {tqPtr}, false, true), tir(btInt, {9})};
  install({f});
  type *fn = parse(0, 0);
  ASSERT_EQ(TYPE_CODE(fn), TYPE_CODE_FUNC);
  ASSERT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(fn)), TYPE_CODE_PTR);
  EXPECT_STREQ(TYPE_NAME(TYPE_TARGET_TYPE(TYPE_TARGET_TYPE(fn))), "int");
  type *p = parse(0, 1);
  int depth = 0;
  for (; TYPE_CODE(p) == TYPE_CODE_PTR; p = TYPE_TARGET_TYPE(p)) ++depth;
  EXPECT_EQ(depth, 7);
  EXPECT_EQ(complaint_count(), 0u);
  EXPECT_EQ(TYPE_CODE(parse(0, 3)), TYPE_CODE_PTR);
  EXPECT_TRUE(complained("illegal TIR continued for sym"));
  EXPECT_STREQ(TYPE_NAME(parse(0, 4)), "int");
  EXPECT_TRUE(complained("unknown type qualifier 0x9"));
}

TEST_F(EcoffTypesTest, ArraysConsumeTheirEntries) {
  file_desc f;
  // [0] int index type; [1..4] array of 10 (rfd 0, aux 0), bounds 0..9;
  // [5..9] the same with the file index escaped; [10] an array whose index
  // type is not an integer (aux 11: btFloat).
  f.aux = {tir(btInt),  rndx(0, 0), 0, 9,  32, rndx(0xfff, 0), 0, 0, 4, 32,
           rndx(0, 15), 0,          1, 32, 0,  tir(btFloat)};
  install({f});
  type *t = ecoff_basic_type(btChar, of_.get());
  EXPECT_EQ(ecoff_upgrade_type(0, &t, tqArray, 1, false, "sym"), 4);
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_LENGTH(t), 10u);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t))->high.data.const_val, 9);
  type *u = ecoff_basic_type(btChar, of_.get());
  EXPECT_EQ(ecoff_upgrade_type(0, &u, tqArray, 5, false, "sym"), 5);
  EXPECT_EQ(TYPE_LENGTH(u), 5u);
  EXPECT_EQ(complaint_count(), 0u);
  type *w = ecoff_basic_type(btChar, of_.get());
  EXPECT_EQ(ecoff_upgrade_type(0, &w, tqArray, 10, false, "sym"), 4);
  EXPECT_TRUE(complained("illegal array index type for sym, assuming int"));
  EXPECT_EQ(TYPE_INDEX_TYPE(w)->main_type->target_type, objfile_builtin_types(of_.get())->ot_int);
  // An element type without size makes a target stub.
  type *empty = init_type(of_.get(), TYPE_CODE_STRUCT, 0, nullptr);
  EXPECT_EQ(ecoff_upgrade_type(0, &empty, tqArray, 1, false, "sym"), 4);
  EXPECT_TRUE(TYPE_TARGET_STUB(empty));
  // Bounds past the descriptor's entries.
  type *x = ecoff_basic_type(btChar, of_.get());
  EXPECT_EQ(ecoff_upgrade_type(0, &x, tqArray, 14, false, "sym"), 0);
  EXPECT_TRUE(complained("bad aux index at symbol sym"));
}

TEST_F(EcoffTypesTest, RangeKeepsNegativeBounds) {
  file_desc f;
  f.aux = {tir(btRange), rndx(0xfff, 0), 0, static_cast<uint32_t>(-5), 5};
  install({f});
  type *t = parse(0, 0);
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_RANGE);
  EXPECT_EQ(TYPE_RANGE_DATA(t)->low.data.const_val, -5);
  EXPECT_EQ(TYPE_RANGE_DATA(t)->high.data.const_val, 5);
  EXPECT_EQ(TYPE_NFIELDS(t), 0);
}

// A struct referenced before its definition is one empty type, pending for
// the defining record; "." names are the compiler's and are dropped.
TEST_F(EcoffTypesTest, StructCrossReferences) {
  file_desc f;
  f.sym("point", stBlock, scInfo, indexNil);
  f.sym(".anon", stBlock, scInfo, indexNil);
  f.sym("flag", stBlock, scInfo, indexNil);
  f.aux = {tir(btStruct), rndx(0, 0), tir(btStruct, {tqPtr}), rndx(0, 0), tir(btUnion), rndx(0, 1),
           tir(btEnum),   rndx(0, 2)};
  install({f});
  type *s = parse(0, 0);
  ASSERT_EQ(TYPE_CODE(s), TYPE_CODE_STRUCT);
  EXPECT_STREQ(TYPE_NAME(s), "point");
  EXPECT_EQ(TYPE_LENGTH(s), 0u);
  EXPECT_EQ(ecoff_lookup_pending_type(0, raw_symbol(0, 0)), s);
  type *p = parse(0, 2);
  ASSERT_EQ(TYPE_CODE(p), TYPE_CODE_PTR);
  EXPECT_EQ(TYPE_TARGET_TYPE(p), s);
  type *u = parse(0, 4);
  EXPECT_EQ(TYPE_CODE(u), TYPE_CODE_UNION);
  EXPECT_EQ(TYPE_NAME(u), nullptr);
  EXPECT_EQ(complaint_count(), 0u);
  // An enum tag made as a struct first is recoded, with the complaint.
  type *e = parse(0, 6);
  EXPECT_EQ(TYPE_CODE(e), TYPE_CODE_ENUM);
  EXPECT_EQ(complaint_count(), 0u);
  ecoff_add_pending_type(0, raw_symbol(0, 2), s);
  EXPECT_EQ(ecoff_lookup_pending_type(0, raw_symbol(0, 2)), e);
  file_desc g = files_[0];
  g.aux = {tir(btEnum), rndx(0, 0)};
  install({g});
  ecoff_add_pending_type(0, raw_symbol(0, 0), s);
  EXPECT_EQ(parse(0, 0), s);
  EXPECT_EQ(TYPE_CODE(s), TYPE_CODE_ENUM);
  EXPECT_TRUE(complained("guessed tag type of sym incorrectly"));
}

TEST_F(EcoffTypesTest, CrossReferencesBetweenFiles) {
  // File 1 (big-endian) defines "rec" and a typedef "word" of unsigned
  // int; file 0 reaches them through its relative table, where entry 1
  // names file 1.
  file_desc def;
  def.big = true;
  def.sym("rec", stStruct, scInfo, indexNil);
  def.sym("word", stTypedef, scInfo, 0);
  def.aux = {tir(btUInt)};
  file_desc use;
  use.rfds = {0, 1};
  use.aux = {tir(btStruct),   rndx(1, 0), tir(btTypedef), rndx(0xfff, 1), 1,
             tir(btIndirect), rndx(1, 0)};
  install({use, def});
  EXPECT_EQ(ecoff_file_by_rfd(0, 1), 1);
  EXPECT_EQ(ecoff_file_by_rfd(0, 2), -1);
  // Without a relative table the index is the file.
  EXPECT_EQ(ecoff_file_by_rfd(1, 0), 0);
  EXPECT_EQ(ecoff_file_by_rfd(1, 2), -1);
  type *rec = parse(0, 0);
  EXPECT_STREQ(TYPE_NAME(rec), "rec");
  EXPECT_EQ(ecoff_lookup_pending_type(1, raw_symbol(1, 0)), rec);
  type *word = parse(0, 2);
  EXPECT_STREQ(TYPE_NAME(word), "unsigned int");
  EXPECT_EQ(ecoff_lookup_pending_type(1, raw_symbol(1, 1)), word);
  // An indirect type is the type at the named file's entry.
  EXPECT_STREQ(TYPE_NAME(parse(0, 5)), "unsigned int");
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(EcoffTypesTest, ForwardDeclarations) {
  file_desc f;
  // [0] typedef with no name: a forward declaration whose record says void;
  // [1] an indirect one whose record is a struct defined elsewhere.
  f.sym("", stTypedef, scInfo, 0);
  f.sym("fwd", stIndirect, scInfo, 1);
  f.aux = {tir(btVoid),   tir(btStruct), rndx(0xfff, 3), static_cast<uint32_t>(-1),
           tir(btStruct), rndx(0, 0),    tir(btStruct),  rndx(0, 1)};
  install({f});
  type *t = nullptr;
  const char *name = nullptr;
  EXPECT_EQ(ecoff_cross_ref(0, 5, &t, TYPE_CODE_STRUCT, &name, false, "sym"), 1);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(name, "<undefined>");
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_STRUCT);
  // The forward's record refers to another unit: an empty stub.
  type *u = parse(0, 6);
  EXPECT_EQ(TYPE_CODE(u), TYPE_CODE_STRUCT);
  EXPECT_TRUE(TYPE_STUB(u));
  EXPECT_STREQ(TYPE_NAME(u), "<undefined>");
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(EcoffTypesTest, OpaqueCrossReference) {
  file_desc f;
  f.aux = {tir(btStruct), rndx(0xfff, 0), static_cast<uint32_t>(-1), tir(btStruct), rndx(0, 0)};
  install({f});
  ecoff_symr sym;
  sym.index = 0;
  EXPECT_TRUE(ecoff_has_opaque_xref(0, &sym));
  sym.index = 3;
  EXPECT_FALSE(ecoff_has_opaque_xref(0, &sym));
  sym.index = indexNil;
  EXPECT_FALSE(ecoff_has_opaque_xref(0, &sym));
  // The escaped index itself lies past the entries.
  sym.index = 4;
  EXPECT_FALSE(ecoff_has_opaque_xref(0, &sym));
}

// Indexes outside their tables and references that loop: complaints and a
// usable type, never a read outside the tables.
TEST_F(EcoffTypesTest, HostileReferences) {
  file_desc f;
  // A local variable (symbol type 4): it defines no type.
  f.sym("local", 4, scInfo, 0);
  f.syms.push_back(raw_sym{0x7fffff, 0, stStruct, scInfo, 0, indexNil});
  f.aux = {tir(btStruct),   rndx(0, 9),   // symbol index past the file's symbols
           tir(btStruct),   rndx(5, 0),   // file index past the table
           tir(btStruct),   rndx(0, 0),   // a symbol that defines no type
           tir(btIndirect), rndx(0, 6),   // an indirect type naming itself
           tir(btStruct),   rndx(0, 1)};  // a name outside the strings
  install({f});
  struct row {
    unsigned index;
    const char *complaint;
  } rows[] = {
      {0, "bad rfd entry for sym: file 0, index 9"},
      {2, "bad rfd entry for sym: file -1, index 0"},
      {4, "bad rfd entry for sym: file 0, index 0"},
      {6, "bad aux index at symbol sym"},
  };
  for (const row &r : rows) {
    err_.clear();
    type *t = parse(0, r.index);
    ASSERT_NE(t, nullptr) << r.index;
    EXPECT_TRUE(complained(r.complaint)) << r.index << ": " << err_.string();
  }
  type *t = parse(0, 8);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_STRUCT);
  EXPECT_EQ(TYPE_NAME(t), nullptr);
}

}  // namespace
