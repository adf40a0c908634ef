// COFF symbols and types over hand-built symbol-table entries: derived
// types and arrays, tags referenced before their definitions, members and
// bit fields, enumerations and their signedness, each storage class's
// symbol, typedefs completed from another file, and tag indexes outside the
// table.
#include "zek/readers/coffread_syms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/type_test_env.h"

namespace {

// Type words: base type in the low four bits, derived types two bits each
// above it, the first lowest.
constexpr unsigned T_INT = 4, T_LONG = 5, T_STRUCT = 8, T_ENUM = 10, T_MOE = 11, T_UINT = 14;
constexpr unsigned ptr_to(unsigned base) { return 1u << 4 | base; }
constexpr unsigned function_of(unsigned base) { return 2u << 4 | base; }

struct entry {
  std::string name;
  int sclass;
  unsigned type;
  uint64_t value;
  int naux;
  coff_aux_entry aux;
};

coff_aux_entry aux_of(uint64_t tag = 0, uint16_t size = 0, uint64_t end = 0,
                      std::vector<uint16_t> dims = {}) {
  coff_aux_entry a{};
  a.tag_index = tag;
  a.object_size = size;
  a.end_index = end;
  for (size_t i = 0; i < dims.size() && i < 4; ++i) a.dimensions[i] = dims[i];
  return a;
}

class CoffSymsTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    register_coff_symbol_impls();
    stop_whining() = 1000;
    reset_complaint_counters();
    of_->section_offsets.assign(1, 0x100);
    of_->sect_index_text = 0;
    coff_state() = coff_reader_state{};
    coff_reset_types();
    coff_state().read_one_symbol = read_entry;
    current_ = this;
    start_symtab(of_.get(), "a.c", nullptr, 0, language_c);
  }
  void TearDown() override {
    discard_current_builder();
    coff_state() = coff_reader_state{};
    current_ = nullptr;
    stop_whining() = 0;
    TypeTest::TearDown();
  }

  // Lays out the entries by symbol number (each takes 1 + naux numbers).
  void table(std::vector<entry> entries) {
    entries_ = std::move(entries);
    numbers_.clear();
    int n = 0;
    for (const entry &e : entries_) {
      numbers_.push_back(n);
      n += 1 + e.naux;
    }
    coff_state().nlist_nsyms = n;
  }
  // The entry at symbol number N, as the symbol pass hands it over.
  static bool read_entry(coff_symbol *cs, coff_aux_entry *aux) {
    coff_reader_state &st = coff_state();
    const std::vector<int> &numbers = current_->numbers_;
    auto at = std::lower_bound(numbers.begin(), numbers.end(), st.symnum);
    if (at == numbers.end() || *at != st.symnum) return false;
    entry &e = current_->entries_[static_cast<size_t>(at - numbers.begin())];
    *cs = coff_symbol{e.name.c_str(), st.symnum, e.naux, e.value, e.sclass, 1, e.type};
    *aux = e.aux;
    st.symnum += 1 + e.naux;
    return true;
  }
  // Reads the entry at symbol number N and processes it.
  symbol *process(int n) {
    coff_state().symnum = n;
    coff_symbol cs;
    coff_aux_entry aux{};
    EXPECT_TRUE(read_entry(&cs, &aux)) << n;
    return coff_process_symbol(&cs, &aux, of_.get());
  }
  static bool listed(pending *list, symbol *sym) {
    for (pending *p = list; p; p = p->next)
      for (int i = 0; i < p->nsyms; ++i)
        if (p->syms[i] == sym) return true;
    return false;
  }

  std::vector<entry> entries_;
  std::vector<int> numbers_;
  static CoffSymsTest *current_;
};
CoffSymsTest *CoffSymsTest::current_ = nullptr;

TEST_F(CoffSymsTest, ArrayOfArrays) {
  table({{"grid", COFF_C_AUTO, 3u << 4 | 3u << 6 | T_INT, 0, 1, aux_of(0, 48, 0, {3, 4})}});
  symbol *s = process(0);
  type *outer = s->sym_type;
  ASSERT_EQ(TYPE_CODE(outer), TYPE_CODE_ARRAY);
  type *inner = TYPE_TARGET_TYPE(outer);
  ASSERT_EQ(TYPE_CODE(inner), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(inner)), TYPE_CODE_INT);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(outer))->high.data.const_val, 2);
  EXPECT_EQ(TYPE_RANGE_DATA(TYPE_INDEX_TYPE(inner))->high.data.const_val, 3);
  EXPECT_EQ(TYPE_LENGTH(outer), 48u);
  EXPECT_EQ(s->aclass(), LOC_LOCAL);
  EXPECT_TRUE(listed(*get_local_symbols(), s));
}

// "p" refers to the tag at number 2 before the tag's entry is read.
TEST_F(CoffSymsTest, TagReferencedBeforeDefinition) {
  table({{"p", COFF_C_AUTO, T_STRUCT, 0, 1, aux_of(2)},
         {"point", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(0, 8, 7)},
         {"x", COFF_C_MOS, T_INT, 0, 0, aux_of()},
         {"y", COFF_C_MOS, T_INT, 4, 0, aux_of()},
         {".eos", COFF_C_EOS, 0, 8, 1, aux_of(2, 8)},
         {"after", COFF_C_AUTO, T_INT, 0, 0, aux_of()}});
  type *early = process(0)->sym_type;
  symbol *tag = process(2);
  EXPECT_EQ(tag->sym_type, early);
  EXPECT_EQ(tag->domain, STRUCT_DOMAIN);
  EXPECT_EQ(tag->aclass(), LOC_TYPEDEF);
  EXPECT_TRUE(listed(*get_file_symbols(), tag));
  ASSERT_EQ(TYPE_CODE(early), TYPE_CODE_STRUCT);
  EXPECT_STREQ(TYPE_NAME(early), "point");
  EXPECT_EQ(TYPE_LENGTH(early), 8u);
  ASSERT_EQ(TYPE_NFIELDS(early), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(early, 1), "y");
  EXPECT_EQ(TYPE_FIELD_BITPOS(early, 1), 32);
  // The members' entries were consumed up to the end marker and its
  // auxiliary.
  EXPECT_EQ(coff_state().symnum, 8);
}

TEST_F(CoffSymsTest, BitFieldsAndWideFields) {
  table({{"bits", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(0, 16, 9)},
         {"b", COFF_C_FIELD, T_UINT, 5, 1, aux_of(0, 3)},
         {"w", COFF_C_MOS, T_INT, 4, 0, aux_of()},
         {"big", COFF_C_FIELD, T_LONG, 64, 1, aux_of(0, 64)},
         {".eos", COFF_C_EOS, 0, 16, 1, aux_of()}});
  type *t = process(0)->sym_type;
  ASSERT_EQ(TYPE_NFIELDS(t), 3);
  EXPECT_EQ(TYPE_FIELD_BITPOS(t, 0), 5);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(t, 0), 3u);
  EXPECT_EQ(TYPE_FIELD_BITPOS(t, 1), 32);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(t, 1), 0u);
  EXPECT_EQ(TYPE_FIELD_TYPE(t, 2), objfile_builtin_types(of_.get())->ot_long_long);
}

TEST_F(CoffSymsTest, EnumSignedness) {
  struct row {
    int64_t first, second;
    bool is_unsigned;
  } rows[] = {{-1, 1, false}, {0, 1, true}};
  for (const row &r : rows) {
    table({{"e", COFF_C_ENTAG, T_ENUM, 0, 1, aux_of(0, 4, 7)},
           {"A", COFF_C_MOE, T_MOE, static_cast<uint64_t>(r.first), 0, aux_of()},
           {"B", COFF_C_MOE, T_MOE, static_cast<uint64_t>(r.second), 0, aux_of()},
           {".eos", COFF_C_EOS, 0, 4, 1, aux_of()}});
    coff_reset_types();
    type *t = process(0)->sym_type;
    ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ENUM);
    EXPECT_EQ(TYPE_LENGTH(t), 4u);
    ASSERT_EQ(TYPE_NFIELDS(t), 2);
    EXPECT_STREQ(TYPE_FIELD_NAME(t, 0), "A");
    EXPECT_EQ(TYPE_FIELD(t, 0).loc.enumval, r.first);
    EXPECT_EQ(TYPE_UNSIGNED(t), r.is_unsigned) << r.first;
    // The constants are symbols of the enum type among the file's.
    symbol *a = find_pending_symbol(*get_file_symbols(), "A", 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->aclass(), LOC_CONST);
    EXPECT_EQ(a->value.ivalue, r.first);
  }
}

TEST_F(CoffSymsTest, AnonymousEnumWithoutAuxiliary) {
  table({{"anon", COFF_C_ENTAG, T_ENUM, 0, 0, aux_of()}});
  type *t = process(0)->sym_type;
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_ENUM);
  EXPECT_EQ(TYPE_LENGTH(t), 0u);
  EXPECT_EQ(TYPE_NFIELDS(t), 0);
}

TEST_F(CoffSymsTest, StorageClasses) {
  coff_state().leading_char = '_';
  table({{"_fn", COFF_C_EXT, function_of(T_INT), 0x40, 1, aux_of()},
         {"sfn", COFF_C_STAT, function_of(T_INT), 0x80, 0, aux_of()},
         {"gv", COFF_C_EXT, T_INT, 0x10, 0, aux_of()},
         {"sv", COFF_C_STAT, T_INT, 0x20, 0, aux_of()},
         {"r", COFF_C_REG, T_INT, 5, 0, aux_of()},
         {"arg", COFF_C_ARG, T_INT, 68, 0, aux_of()},
         {"rp", COFF_C_REGPARM, T_INT, 9, 0, aux_of()},
         {"lab", COFF_C_LABEL, 0, 0, 0, aux_of()},
         {"myint", COFF_C_TPDEF, T_INT, 0, 0, aux_of()}});
  symbol *fn = process(0);
  EXPECT_STREQ(fn->linkage_name, "fn");
  EXPECT_EQ(fn->aclass(), LOC_BLOCK);
  EXPECT_EQ(fn->value.address, 0x140u);
  ASSERT_EQ(TYPE_CODE(fn->sym_type), TYPE_CODE_FUNC);
  EXPECT_EQ(TYPE_CODE(TYPE_TARGET_TYPE(fn->sym_type)), TYPE_CODE_INT);
  EXPECT_TRUE(listed(*get_global_symbols(), fn));
  // Each symbol is made before its list is read: the list may be new.
  symbol *sfn = process(2);
  EXPECT_TRUE(listed(*get_file_symbols(), sfn));
  symbol *gv = process(3);
  EXPECT_EQ(gv->aclass(), LOC_STATIC);
  EXPECT_EQ(gv->value.address, 0x110u);
  EXPECT_TRUE(listed(*get_global_symbols(), gv));
  symbol *sv = process(4);
  EXPECT_TRUE(listed(*get_file_symbols(), sv));
  coff_state().within_function = 1;
  sv = process(4);
  EXPECT_TRUE(listed(*get_local_symbols(), sv));
  symbol *r = process(5);
  EXPECT_EQ(r->aclass(), LOC_REGISTER);
  ASSERT_NE(r->impl().ops_register, nullptr);
  EXPECT_EQ(r->impl().ops_register->register_number(r, arch_.get()), 5);
  EXPECT_TRUE(process(6)->is_argument);
  symbol *rp = process(7);
  EXPECT_EQ(rp->aclass(), LOC_REGISTER);
  EXPECT_TRUE(rp->is_argument);
  EXPECT_EQ(rp->impl().ops_register->register_number(rp, arch_.get()), 9);
  symbol *lab = process(8);
  EXPECT_FALSE(listed(*get_local_symbols(), lab) || listed(*get_file_symbols(), lab) ||
               listed(*get_global_symbols(), lab));
  symbol *td = process(9);
  EXPECT_EQ(td->aclass(), LOC_TYPEDEF);
  // The built-in int keeps its own name.
  EXPECT_STREQ(TYPE_NAME(td->sym_type), "int");
}

// File a.c only declares struct s; b.c defines it.  Both make a typedef
// "sp" of a pointer to it; ending b.c's unit completes a.c's struct.
TEST_F(CoffSymsTest, OpaqueTypedefCompletedFromAnotherFile) {
  table({{"first", COFF_C_AUTO, T_INT, 0, 0, aux_of()},
         {"s", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(0, 0, 3)},
         {"sp", COFF_C_TPDEF, ptr_to(T_STRUCT), 0, 1, aux_of(1)},
         {"s", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(0, 8, 10)},
         {"x", COFF_C_MOS, T_INT, 0, 0, aux_of()},
         {"y", COFF_C_MOS, T_INT, 4, 0, aux_of()},
         {".eos", COFF_C_EOS, 0, 8, 1, aux_of()},
         {"sp", COFF_C_TPDEF, ptr_to(T_STRUCT), 0, 1, aux_of(5)}});
  type *declared = process(1)->sym_type;
  EXPECT_EQ(TYPE_LENGTH(declared), 0u);
  symbol *opaque = process(3);
  EXPECT_EQ(TYPE_TARGET_TYPE(opaque->sym_type), declared);
  ASSERT_NE(end_symtab(0x1000, 0), nullptr);
  start_symtab(of_.get(), "b.c", nullptr, 0, language_c);
  type *complete = process(5)->sym_type;
  ASSERT_NE(complete, declared);
  process(11);
  compunit_symtab *b = end_symtab(0x2000, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(TYPE_NFIELDS(declared), 0);
  coff_patch_opaque_types(b);
  EXPECT_EQ(TYPE_LENGTH(declared), 8u);
  ASSERT_EQ(TYPE_NFIELDS(declared), 2);
  EXPECT_STREQ(TYPE_FIELD_NAME(declared, 1), "y");
  EXPECT_NE(TYPE_FIELDS(declared), TYPE_FIELDS(complete));
  EXPECT_STREQ(TYPE_NAME(declared), "s");
  EXPECT_TRUE(coff_state().opaque_type_chain.empty());
}

// Tag indexes outside the table, a tag whose end index lies past it, a
// base type that names a member, and a derived field of 0 below a set one.
TEST_F(CoffSymsTest, HostileEntries) {
  table({{"v", COFF_C_AUTO, T_INT, 0, 1, aux_of(1000000)},
         {"t", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(5, 4, uint64_t(1) << 40)},
         {"m", COFF_C_MOS, T_INT, 0, 0, aux_of()},
         {"moe", COFF_C_AUTO, T_MOE, 0, 0, aux_of()},
         {"odd", COFF_C_AUTO, 1u << 6 | T_INT, 0, 0, aux_of()}});
  type *void_t = objfile_builtin_types(of_.get())->ot_void;
  EXPECT_EQ(TYPE_CODE(process(0)->sym_type), TYPE_CODE_INT);
  EXPECT_NE(err_.string().find("Symbol table entry for v has bad tagndx value"), std::string::npos);
  err_.clear();
  // The members run to the end of the table: every later entry is read as
  // one and the scan stops there.
  type *t = process(2)->sym_type;
  EXPECT_NE(err_.string().find("Symbol table entry for t has bad tagndx value"), std::string::npos);
  EXPECT_EQ(TYPE_NFIELDS(t), 1);
  EXPECT_EQ(coff_state().symnum, coff_state().nlist_nsyms);
  EXPECT_EQ(process(5)->sym_type, void_t);
  EXPECT_NE(err_.string().find("Unexpected type for symbol moe"), std::string::npos);
  EXPECT_EQ(process(6)->sym_type, void_t);
  // Nothing grew the type vector for the bad indexes.
  EXPECT_EQ(coff_state().type_vector.size(), 160u);
}

// Each member defines a struct of its own whose member defines another, as
// deep as the table is long: the reading stops at a depth limit with a
// complaint instead of running out of stack.
TEST_F(CoffSymsTest, MembersNestingTags) {
  std::vector<entry> entries = {{"outer", COFF_C_STRTAG, T_STRUCT, 0, 1, aux_of(0, 4, 1 << 20)}};
  for (int n = 0; n < 200000; ++n)
    entries.push_back({"m", COFF_C_MOS, T_STRUCT, 0, 1, aux_of(0, 4, 1 << 20)});
  table(entries);
  type *t = process(0)->sym_type;
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_STRUCT);
  EXPECT_NE(err_.string().find("COFF tags nest too deeply at symnum"), std::string::npos);
}

TEST_F(CoffSymsTest, TypeVectorGrowth) {
  EXPECT_EQ(coff_state().type_vector.size(), 160u);
  coff_type_slot(159);
  EXPECT_EQ(coff_state().type_vector.size(), 160u);
  // Doubling is enough.
  coff_type_slot(200);
  EXPECT_EQ(coff_state().type_vector.size(), 320u);
  // It is not: twice the index.
  coff_type_slot(1000);
  EXPECT_EQ(coff_state().type_vector.size(), 2000u);
}

}  // namespace
