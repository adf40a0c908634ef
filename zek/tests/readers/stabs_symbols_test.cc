// Stab strings that define symbols: each descriptor's class, domain, list
// and value; constants; parameters merged with their register copies;
// globals resolved from minimal symbols; common blocks; bad strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/type_test_env.h"
#include "zeksupport/errors.h"

namespace {

// Turns a symbol's address class into the word that describe() prints. A class without a case
// gives "?", so an unexpected one shows up as a mismatch in the compared text.
const char *class_name(int aclass) {
  switch (aclass) {
    case LOC_CONST:
      return "const";
    case LOC_STATIC:
      return "static";
    case LOC_REGISTER:
      return "register";
    case LOC_ARG:
      return "arg";
    case LOC_REF_ARG:
      return "refarg";
    case LOC_REGPARM_ADDR:
      return "regparm";
    case LOC_LOCAL:
      return "local";
    case LOC_TYPEDEF:
      return "typedef";
    case LOC_LABEL:
      return "label";
    case LOC_BLOCK:
      return "block";
    case LOC_CONST_BYTES:
      return "bytes";
    case LOC_UNRESOLVED:
      return "unresolved";
    default:
      return "?";
  }
}

// Walks the chain of pending blocks and looks at the first nsyms entries of each. Symbols are
// compared by pointer, so another symbol of the same name does not count, and an empty (null) list
// gives false.
bool on_list(pending *list, const symbol *sym) {
  for (; list != nullptr; list = list->next)
    for (int i = 0; i < list->nsyms; ++i)
      if (list->syms[i] == sym) return true;
  return false;
}

// Opens a unit "u.c" for each test with four types already defined: (0,1) int, (0,2) char, (0,3)
// short and (0,4) an 8-byte struct. The strings in the tests refer to these numbers. Reader state,
// the pending lists and the chain of global symbols outlive a fixture object, so both SetUp and
// TearDown clear them.
class StabsSymbolsTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_stabsread();
    // Some tests provoke the same complaint several times and compare the text each time, as the
    // loop in Constants does, so the limit has to be far above the number of repeats.
    stop_whining() = 1000;
    reset_complaint_counters();
    reset_stab_reader();
    clear_global_symbol_chain();
    stab_state().next_symbol_text_func = nullptr;
    stab_state().symnum = 7;
    // An ECOFF unit read before leaves its compiler marker behind.
    stab_state().processing_ocra_compilation = 0;
    // The builder must be open before the first define(), because new symbols go on its pending
    // lists.
    start_symtab(of_.get(), "u.c", nullptr, 0, language_c);
    // A range that names the type being defined makes a base integer, with the size taken from its
    // bounds: -2147483648..2147483647 gives 4 bytes.
    define("int:t(0,1)=r(0,1);-2147483648;2147483647;");
    define("char:t(0,2)=r(0,2);0;127;");
    define("short:t(0,3)=r(0,3);-32768;32767;");
    define("point:T(0,4)=s8x:(0,1),0,32;y:(0,1),32,32;;");
  }
  void TearDown() override {
    clear_global_symbol_chain();
    discard_current_builder();
    release_stab_types();
    stop_whining() = 0;
    TypeTest::TearDown();
  }
  // The text is kept in text_ because the reader gets a bare pointer to it; the next call
  // overwrites it. The stab type matters as well as the descriptor: "P" under N_RSYM defines a
  // register parameter, while under N_FUN it only declares a type.
  symbol *define(const std::string &text, uint64_t value = 0, int stab = N_LSYM, int desc = 0) {
    text_ = text;
    return define_stab_symbol(value, text_.c_str(), desc, stab, of_.get());
  }
  // name class domain list value type
  std::string describe(symbol *sym) {
    // In "x local local =-8 ..." the first "local" is the address class and the second the pending
    // list, so a symbol on the wrong list, or on none, changes the text.
    if (sym == nullptr) return "null";
    std::string s = std::string(sym->linkage_name) + " " + class_name(sym->aclass()) +
                    (sym->domain == STRUCT_DOMAIN ? " struct" : "") +
                    (sym->is_argument ? " argument" : "");
    if (on_list(*get_local_symbols(), sym)) s += " local";
    if (on_list(*get_file_symbols(), sym)) s += " file";
    if (on_list(*get_global_symbols(), sym)) s += " global";
    // These classes are printed without a value. A LOC_CONST_BYTES symbol, for one, keeps its data
    // in value.bytes, so ivalue would not be a meaningful number.
    if (sym->aclass() != LOC_BLOCK && sym->aclass() != LOC_CONST_BYTES &&
        sym->aclass() != LOC_TYPEDEF)
      s += " =" + std::to_string(sym->value.ivalue);
    type *t = sym->sym_type;
    if (t != nullptr) {
      s += " ";
      // An unnamed type has only its code and length, which is how a pointer made by "*(0,1)" ends
      // in "/4" with no name before it.
      if (TYPE_NAME(t) != nullptr) s += std::string(TYPE_NAME(t)) + ":";
      s += std::to_string(TYPE_CODE(t)) + "/" + std::to_string(TYPE_LENGTH(t));
    }
    return s;
  }
  // Looks in the type table without parsing, to show what a definition left there even when it
  // gave no symbol.
  type *read_slot(int index) { return *type_slot({0, index}, of_.get()); }
  std::string text_;
};

TEST_F(StabsSymbolsTest, Descriptors) {
  const std::string i = std::to_string(TYPE_CODE_INT), f = std::to_string(TYPE_CODE_FUNC),
                    p = std::to_string(TYPE_CODE_PTR), st = std::to_string(TYPE_CODE_STRUCT);
  // Lower-case "f" puts a function on the file list and "F" on the global list. The symbol's type
  // is then the function type of length 1, not the int it returns.
  const struct {
    const char *text;
    int stab;
    std::string expected;
  } cases[] = {
      {"x:(0,1)", N_LSYM, "x local local =-8 int:" + i + "/4"},
      {"x:l(0,1)", N_LSYM, "x local local =-8 int:" + i + "/4"},
      {"foo::bar:(0,1)", N_LSYM, "foo::bar local local =-8 int:" + i + "/4"},
      {"e:C(0,1)", N_LSYM, "e label local =-8 int:" + i + "/4"},
      {"sf:f(0,1)", N_FUN, "sf block file " + f + "/1"},
      {"gf:F(0,1)", N_FUN, "gf block global " + f + "/1"},
      {"s:S(0,1)", N_STSYM, "s static file =-8 int:" + i + "/4"},
      {"v:V(0,1)", N_STSYM, "v static local =-8 int:" + i + "/4"},
      {"a:p(0,1)", N_PSYM, "a arg argument local =-8 int:" + i + "/4"},
      // Narrow integer parameters are promoted on a big-endian target.
      {"h:p(0,3)", N_PSYM, "h arg argument local =-8 int:" + i + "/4"},
      {"pf:pF(0,1)", N_PSYM, "pf arg argument local =-8 " + p + "/4"},
      {"r:v(0,1)", N_PSYM, "r refarg argument local =-8 int:" + i + "/4"},
      {"q:R(0,1)", N_RSYM, "q register argument local =-8 int:" + i + "/4"},
      {"q:P(0,1)", N_RSYM, "q register argument local =-8 int:" + i + "/4"},
      {"ra:a(0,1)", N_RSYM, "ra regparm argument local =-8 int:" + i + "/4"},
      {"rv:r(0,1)", N_RSYM, "rv register file =-8 int:" + i + "/4"},
      {"myint:t(0,1)", N_LSYM, "myint typedef file int:" + i + "/4"},
      {"anon:t(0,20)=*(0,1)", N_LSYM, "anon typedef file " + p + "/4"},
      {"tag:T(0,21)=s4a:(0,1),0,32;;", N_LSYM, "tag typedef struct file tag:" + st + "/4"},
      {"c:c=i42", N_LSYM, "c const file =42 long:" + i + "/4"},
      {"ch:c=c65", N_LSYM, "ch const file =65 char:" + i + "/1"},
      {"en:c=e(0,1),7", N_LSYM, "en const file =7 int:" + i + "/4"},
      {"odd:Q(0,1)", N_LSYM,
       "odd const file =0 <unknown type>:" + std::to_string(TYPE_CODE_ERROR) + "/0"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The stab value -8 goes in as unsigned 64-bit and must come back signed. "=-8" therefore
    // means the stab's value was stored, while "=42" for "c:c=i42" means the number in the string
    // was used instead.
    EXPECT_EQ(describe(define(c.text, static_cast<uint64_t>(-8), c.stab)), c.expected);
  }
}

TEST_F(StabsSymbolsTest, NamelessAndBadStrings) {
  err_.clear();
  // A type definition with an empty or blank name makes no symbol, yet its type must still reach
  // the slot because later strings may refer to its number.
  EXPECT_EQ(define(":t(0,5)=*(0,1)"), nullptr);
  EXPECT_EQ(TYPE_CODE(read_slot(5)), TYPE_CODE_PTR);
  EXPECT_EQ(define(" :T(0,6)=s4a:(0,1),0,32;;"), nullptr);
  EXPECT_EQ(TYPE_CODE(read_slot(6)), TYPE_CODE_STRUCT);
  EXPECT_EQ(define("no separator"), nullptr);
  EXPECT_EQ(define(""), nullptr);
  EXPECT_EQ(err_.string(), "");
  // A double colon belongs to a C++ name, as in "foo::bar:(0,1)", so here no single colon is left
  // to end the name. That draws a complaint, unlike text with no colon at all, which is passed
  // over silently.
  EXPECT_EQ(define("a::b"), nullptr);
  EXPECT_EQ(err_.string(), "During symbol reading: Bad stabs string 'a::b'\n");
  err_.clear();
  // "$t" is the abbreviation for "this"; an unknown letter such as "$q" complains and keeps the
  // name as written.
  EXPECT_EQ(describe(define("$t:(0,1)")),
            "this local local =0 int:" + std::to_string(TYPE_CODE_INT) + "/4");
  EXPECT_EQ(err_.string(), "");
  EXPECT_EQ(std::string(define("$q:(0,1)")->linkage_name), "$q");
  EXPECT_EQ(err_.string(), "During symbol reading: Unknown C++ symbol name `$q:(0,1)'\n");
  // An Objective-C name without its brackets stops the file's reading.
  try {
    define("-foo:f(0,1)");
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "invalid symbol name \"-foo:f(0,1)\"");
  }
  // Inside the brackets a colon is part of the selector, so the name ends only at the colon after
  // "]".
  EXPECT_STREQ(define("-[A b:c]:f(0,1)")->linkage_name, "-[A b:c]");
}

TEST_F(StabsSymbolsTest, Constants) {
  // The text is s'a\'bc': the backslash keeps the inner quote from ending the constant. The bytes
  // are a, ', b, c and a final NUL, hence the length of 5.
  symbol *s = define("s:c=s'a\\'bc'");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->aclass(), LOC_CONST_BYTES);
  EXPECT_EQ(TYPE_LENGTH(s->sym_type), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(s->value.bytes), 5),
            std::string("a'bc\0", 5));
  symbol *r = define("r:c=r2.5");
  ASSERT_EQ(r->aclass(), LOC_CONST_BYTES);
  // 2.5 as a big-endian IEEE double.
  const unsigned char two_and_a_half[8] = {0x40, 0x04, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r->value.bytes, two_and_a_half, 8), 0);
  // In turn: a quote that is not closed, a delimiter that is not a quote, an unknown constant kind
  // and a missing "=". Each still gives a symbol, with the error type, so callers get something
  // other than null.
  for (const char *bad : {"u:c=s\"open", "w:c=sxabcx", "k:c=z1", "n:c5"}) {
    SCOPED_TRACE(bad);
    err_.clear();
    symbol *b = define(bad);
    EXPECT_EQ(b->aclass(), LOC_CONST);
    EXPECT_EQ(TYPE_CODE(b->sym_type), TYPE_CODE_ERROR);
    EXPECT_EQ(err_.string(), "During symbol reading: couldn't parse type; debugger out of date?\n");
  }
}

TEST_F(StabsSymbolsTest, FunctionArgumentTypes) {
  // The first type is the result and those after each ";" are the arguments: int and char here, so
  // field 1 has length 1.
  symbol *f = define("f:F(0,1);(0,1);(0,2)", 0x1000, N_FUN);
  type *t = f->sym_type;
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_FUNC);
  EXPECT_TRUE(TYPE_PROTOTYPED(t));
  ASSERT_EQ(TYPE_NFIELDS(t), 2);
  EXPECT_EQ(TYPE_LENGTH(TYPE_FIELD_TYPE(t, 1)), 1u);
  // The closing 0 adds no argument, leaving just the int.
  symbol *v = define("v:F(0,1);(0,1);0", 0x1000, N_FUN);
  EXPECT_EQ(TYPE_NFIELDS(v->sym_type), 1);
  // "P" in a function stab only declares argument types.
  symbol *decl = define("d:P(0,30)=f(0,1);(0,1)", 0, N_FUN);
  EXPECT_EQ(decl->aclass(), LOC_UNDEF);
  EXPECT_FALSE(on_list(*get_local_symbols(), decl));
  EXPECT_EQ(TYPE_NFIELDS(decl->sym_type), 1);
}

TEST_F(StabsSymbolsTest, RegisterCopyOfAParameterMerges) {
  // The test architecture passes structs by address.
  stab_state().within_function = 1;
  // A struct parameter starts as a reference argument at offset 68. The register stab of the same
  // name and type then changes that symbol in place: its value becomes 24 and no second symbol is
  // made.
  symbol *arg = define("pt:p(0,4)", 68, N_PSYM);
  EXPECT_EQ(arg->aclass(), LOC_REF_ARG);
  symbol *reg = define("pt:r(0,4)", 24, N_RSYM);
  EXPECT_EQ(reg, arg);
  EXPECT_EQ(arg->aclass(), LOC_REGPARM_ADDR);
  EXPECT_EQ(arg->value.ivalue, 24);
  // An int is passed by value: the register variable stays apart.
  symbol *n = define("n:p(0,1)", 72, N_PSYM);
  symbol *nr = define("n:r(0,1)", 25, N_RSYM);
  EXPECT_NE(nr, n);
  EXPECT_EQ(n->aclass(), LOC_ARG);
  EXPECT_EQ(nr->aclass(), LOC_REGISTER);
  EXPECT_EQ(stab_register_number(nr, arch_.get()), 25);
  // 5000 is more than the architecture has registers, so the lookup complains and falls back to
  // the stack pointer's number, which is a valid one.
  nr->value.ivalue = 5000;
  err_.clear();
  EXPECT_EQ(stab_register_number(nr, arch_.get()), zekarch_sp_regnum(arch_.get()));
  EXPECT_NE(err_.string().find("bad register number 5000 (max "), std::string::npos);
}

TEST_F(StabsSymbolsTest, GlobalsTakeMinimalSymbolAddresses) {
  symbol *g = define("g:G(0,1)", 0, N_GSYM);
  symbol *lost = define("lost:G(0,1)", 0, N_GSYM);
  // A "G" stab has no address yet, so the symbol waits in the bucket for its name. The count of 1
  // also needs "lost" to hash to a different bucket.
  EXPECT_EQ(stab_state().global_sym_chain[stab_name_hash("g")].size(), 1u);
  {
    minimal_symbol_reader reader(of_.get());
    reader.record_symbol("g", 1, true, 0x40002000, mst_data, 1);
    reader.record_symbol("lost", 4, true, 0x40003000, mst_file_data, 1);
    reader.install();
  }
  // Section 1 is shifted by 0x100, and resolving adds that to the minimal symbol's address:
  // 0x40002000 + 0x100 = 0x40002100.
  of_->section_offsets = {0, 0x100};
  resolve_file_globals(of_.get());
  EXPECT_EQ(g->aclass(), LOC_STATIC);
  EXPECT_EQ(g->value.address, 0x40002100u);
  EXPECT_EQ(g->section_index, 1);
  // A file-local minimal symbol does not resolve a global.
  EXPECT_EQ(lost->aclass(), LOC_UNRESOLVED);
  EXPECT_EQ(lost->value.address, 0u);
  // The chain is emptied even of the symbol that found no address, so nothing is carried into the
  // next file.
  for (const auto &bucket : stab_state().global_sym_chain) EXPECT_TRUE(bucket.empty());
}

TEST_F(StabsSymbolsTest, CommonBlocks) {
  err_.clear();
  end_common_block(of_.get());
  EXPECT_EQ(err_.string(), "During symbol reading: ECOMM symbol unmatched by BCOMM\n");
  // Puts a symbol on the local list first, so that the common block opens part-way into a pending
  // list and not at an empty one.
  define("before:(0,1)", 4);
  begin_common_block("blk_", of_.get());
  // Inside the block a stab's value is an offset from the block's start. Resolving adds the
  // address of "blk_": 0x40004000 + 0 for a and + 4 for b.
  symbol *a = define("a:V(0,1)", 0, N_STSYM);
  symbol *b = define("b:V(0,1)", 4, N_STSYM);
  end_common_block(of_.get());
  {
    minimal_symbol_reader reader(of_.get());
    reader.record_symbol("blk_", 4, true, 0x40004000, mst_bss, 0);
    reader.install();
  }
  resolve_file_globals(of_.get());
  EXPECT_EQ(a->value.address, 0x40004000u);
  EXPECT_EQ(b->value.address, 0x40004004u);
  // Unresolved, a common block complains.
  begin_common_block("gone_", of_.get());
  // Nothing is defined between begin and end; the block's own name, which has no minimal symbol,
  // is enough to draw the complaint.
  end_common_block(of_.get());
  err_.clear();
  resolve_file_globals(of_.get());
  EXPECT_EQ(err_.string(),
            "During symbol reading: prog: common block `gone_' from global_sym_chain "
            "unresolved\n");
}

}  // namespace
