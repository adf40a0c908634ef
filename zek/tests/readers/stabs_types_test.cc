// Stabs type strings: numbers with their overflow and two's-complement
// rules, type numbers and their tables, built-in types, each descriptor's
// result, struct, union and class bodies, forward references, and hostile
// text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zek/value/cp_hooks.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace {

// A short text for a type: code and byte length, "u" unsigned, "n" no-sign,
// a name before ":", and what derived types point at.
std::string shape(type *t, int depth = 0) {
  if (t == nullptr) return "null";
  // Limits how far derived types are followed. Callers that pass depth 3 get two more levels at
  // most: a triple pointer prints as "**...".
  if (depth > 4) return "...";
  std::string s;
  if (TYPE_CONST(t)) s += "const ";
  if (TYPE_VOLATILE(t)) s += "volatile ";
  if (TYPE_NAME(t) != nullptr) s += std::string(TYPE_NAME(t)) + ":";
  const std::string len = std::to_string(TYPE_LENGTH(t));
  const std::string flags = std::string(TYPE_UNSIGNED(t) ? "u" : "") + (TYPE_NOSIGN(t) ? "n" : "");
  // Prints the stored numbers without looking at what kind of bound they are, so an array whose
  // upper bound is written "T9" in the string shows as 0..-1.
  auto bounds = [](type *r) {
    return std::to_string(TYPE_RANGE_DATA(r)->low.data.const_val) + ".." +
           std::to_string(TYPE_RANGE_DATA(r)->high.data.const_val);
  };
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
      return s + "int" + len + flags;
    case TYPE_CODE_BOOL:
      return s + "bool" + len + flags;
    case TYPE_CODE_CHAR:
      return s + "chr" + len + flags;
    case TYPE_CODE_FLT:
      return s + "flt" + len;
    case TYPE_CODE_VOID:
      return s + "void" + len + flags;
    case TYPE_CODE_ERROR:
      return s + "error";
    case TYPE_CODE_UNDEF:
      return s + "undef";
    case TYPE_CODE_COMPLEX:
      return s + "complex(" + shape(TYPE_TARGET_TYPE(t), depth + 1) + ")";
    case TYPE_CODE_PTR:
      return s + "*" + shape(TYPE_TARGET_TYPE(t), depth + 1);
    case TYPE_CODE_REF:
      return s + "&" + shape(TYPE_TARGET_TYPE(t), depth + 1);
    case TYPE_CODE_TYPEDEF:
      return s + "typedef " + shape(TYPE_TARGET_TYPE(t), depth + 1);
    case TYPE_CODE_SET:
      return s + "set of " + shape(TYPE_FIELD_TYPE(t, 0), depth + 1);
    case TYPE_CODE_RANGE:
      return s + "range(" + bounds(t) + " of " + shape(TYPE_TARGET_TYPE(t), depth + 1) + ")";
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_STRING:
      return s + (TYPE_CODE(t) == TYPE_CODE_STRING ? "string[" : "array[") +
             bounds(TYPE_INDEX_TYPE(t)) + "] of " + shape(TYPE_TARGET_TYPE(t), depth + 1) +
             (TYPE_VECTOR(t) ? " vector" : "");
    case TYPE_CODE_FUNC: {
      // An empty list prints "func()" whether or not the function is prototyped; the "proto"
      // suffix tells the two apart.
      s += "func(";
      for (int i = 0; i < TYPE_NFIELDS(t); ++i)
        s += (i ? "," : "") + shape(TYPE_FIELD_TYPE(t, i), depth + 1);
      return s + ")->" + shape(TYPE_TARGET_TYPE(t), depth + 1) +
             (TYPE_PROTOTYPED(t) ? " proto" : "");
    }
    case TYPE_CODE_ENUM: {
      s += "enum" + len + flags + "{";
      for (int i = 0; i < TYPE_NFIELDS(t); ++i)
        s += std::string(i ? "," : "") + TYPE_FIELD_NAME(t, i) + "=" +
             std::to_string(TYPE_FIELD(t, i).loc.enumval);
      return s + "}";
    }
    case TYPE_CODE_STRUCT:
      // Structs and unions print only their size and stub mark, which also ends the walk for types
      // that point back to their own struct. members() lists the fields.
      return s + "struct" + len + (TYPE_STUB(t) ? " stub" : "");
    case TYPE_CODE_UNION:
      return s + "union" + len + (TYPE_STUB(t) ? " stub" : "");
    case TYPE_CODE_METHOD:
      return s + "method->" + shape(TYPE_TARGET_TYPE(t), depth + 1);
    case TYPE_CODE_MEMBERPTR:
      return s + "memberptr " + shape(TYPE_TARGET_TYPE(t), depth + 1);
    default:
      return s + "code" + std::to_string(TYPE_CODE(t));
  }
}

// Runs type strings through parse_stab_type() in a unit that already has (0,1) int and (0,2) char.
// Tests compare three things: the text that shape() makes of the type, what is left unread in
// rest_, and the complaints in err_. SetUp and TearDown reset the type tables, since a number
// defined in one test would otherwise still be defined in the next.
class StabsTypesTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_stabsread();
    stop_whining() = 1000;
    reset_complaint_counters();
    reset_stab_types();
    stab_state().next_symbol_text_func = nullptr;
    // Complaints quote this number as "symtab pos 42", so the expected texts depend on it.
    stab_state().symnum = 42;
    start_symtab(of_.get(), "u.c", nullptr, 0, language_c);
    // (0,1) int and (0,2) plain char, as compilers open a unit.
    EXPECT_EQ(parse("(0,1)=r(0,1);-2147483648;2147483647;"), "int4");
    // Bounds 0..127 on a type defined as a range of itself mean plain char, which carries the
    // no-sign flag "n".
    EXPECT_EQ(parse("(0,2)=r(0,2);0;127;"), "int1n");
  }
  void TearDown() override {
    discard_current_builder();
    release_stab_types();
    // Some tests install a function that reads from a list of their own, so it must not stay
    // installed after them.
    stab_state().next_symbol_text_func = nullptr;
    stop_whining() = 0;
    TypeTest::TearDown();
  }

  // Keeps the string in text_ while the parser works through it. On return rest_ holds a copy of
  // the unread part, while *end is the parser's raw pointer, which may lie in text_ or in a
  // continuation string; one into text_ is good only until the next read().
  type *read(const std::string &text, const char **end = nullptr) {
    text_ = text;
    const char *p = text_.c_str();
    type *t = parse_stab_type(&p, of_.get());
    if (end != nullptr) *end = p;
    rest_ = p;
    return t;
  }
  std::string parse(const std::string &text) { return shape(read(text)); }

  std::string text_, rest_;
};

TEST_F(StabsTypesTest, Numbers) {
  // A bits result of 0 means the value is good, -1 that the text is malformed or too large, and a
  // positive count that an octal number needs that many bits: a 1 followed by 21 sevens is 1 + 63
  // = 64. With a width given, octal is two's complement, so "0377" in 8 bits is -1 while twelve
  // sevens, 36 bits, do not fit in 32. A refused number such as "12x" consumes nothing, but a
  // decimal overflow is read to its end.
  const struct {
    const char *text;
    char end;
    int width;
    int64_t value;
    int bits;
    size_t consumed;
  } cases[] = {
      {"123;", ';', 0, 123, 0, 4},
      {"-123;x", ';', 0, -123, 0, 5},
      {"0777;", ';', 0, 511, 0, 5},
      {"12", ';', 0, 12, 0, 2},  // the string ends where the terminator should be
      {"12x", ';', 0, 0, -1, 0},
      {"12x", 0, 0, 12, 0, 2},
      {"9223372036854775807;", ';', 0, INT64_MAX, 0, 20},
      {"9223372036854775808;", ';', 0, 0, -1, 20},
      {"01777777777777777777777;", ';', 0, 0, 64, 24},
      {"-01777777777777777777777;", ';', 0, 0, 65, 25},
      // Two's-complement octal in 32 bits.
      {"037777777777;", ';', 32, -1, 0, 13},
      {"020000000000;", ';', 32, -2147483648, 0, 13},
      {"017777777777;", ';', 32, 2147483647, 0, 13},
      {"0377;", ';', 8, -1, 0, 5},
      {"0777777777777;", ';', 32, 0, -1, 0},
      {"01777777777777777777777;", ';', 64, -1, 0, 24},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const char *p = c.text;
    // Starts at a value that none of the cases expects, so a call that leaves it unset fails.
    int bits = 7;
    EXPECT_EQ(parse_stab_number(&p, c.end, &bits, c.width), c.value);
    EXPECT_EQ(bits, c.bits);
    EXPECT_EQ(static_cast<size_t>(p - c.text), c.consumed);
  }
}

TEST_F(StabsTypesTest, TypeStrings) {
  // Range bounds also encode sizes. 0;-1 is an unsigned int, 0;-2 an unsigned type of 2 bytes,
  // -8;0 a signed one of 8 bytes, and 4;0 a 4-byte float. 0;65535 matches a 2-byte unsigned
  // integer, but 0;16777215 matches no integer size and stays a range. Sizes after "@s" are in
  // bits, so "@s16" gives 2 bytes, and in "bub4;0;8;" the 8 bits decide the length, not the 4.
  const struct {
    const char *text, *shape;
  } cases[] = {
      {"r(0,1);0;4294967295;", "int4u"},
      {"r(0,1);4;0;", "flt4"},
      {"(0,9)=r(0,9);8;0;", "complex(flt8)"},
      {"r(0,1);0;-1;", "int4u"},
      {"r(0,1);01000000000000000000000;0777777777777777777777;", "int8"},
      {"r(0,1);0;01777777777777777777777;", "int8u"},
      {"r(0,1);0;16777215;", "range(0..16777215 of int4)"},
      {"r(0,1);0;65535;", "int2u"},
      {"r(0,1);-32768;32767;", "int2"},
      {"r(0,1);0;-2;", "int2u"},
      {"r(0,1);-8;0;", "int8"},
      {"(0,10)=r(0,10);0;0;", "void1"},
      {"r(0,1);3;7;", "range(3..7 of int4)"},
      {"(0,11)=r(0,11);3;7;", "range(3..7 of int:int4)"},
      {"@s64;r(0,1);0;-1;", "int8u"},
      {"ar(0,1);0;9;(0,2)", "array[0..9] of int1n"},
      {"ar(0,1);0;T9;(0,2)", "array[0..-1] of int1n"},
      {"@S;ar(0,1);0;3;(0,2)", "string[0..3] of int1n"},
      {"@V;ar(0,1);0;3;(0,1)", "array[0..3] of int4 vector"},
      {"*(0,1)", "*int4"},
      {"&(0,1)", "&int4"},
      {"f(0,1)", "func()->int4"},
      {"g(0,1)(0,1)(0,2)#", "func(int4,int1n)->int4 proto"},
      {"g(0,1)-11#", "func()->int4 proto"},
      {"k(0,1)", "const int4"},
      {"Bk(0,1)", "const volatile int4"},
      {"(0,20)=(0,20)", "void1"},
      {"(0,21)=(0,1)", "typedef int4"},
      {"(0,22)=@s16;(0,1)", "int2"},
      {"bs4;0;32;", "int4"},
      {"bub4;0;8;", "bool1u"},
      {"bu4;0;0;", "void1u"},
      {"R1;4;", "flt4"},
      {"R3;16;", "complex(flt8)"},
      {"S(0,2)", "set of int1n"},
      {"e-extra:red:0,green:1,;", "enum4u{red=0,green=1}"},
      {"eneg:-1,pos:2,;", "enum4{neg=-1,pos=2}"},
      {"##(0,1);", "method->int4"},
      {"-16", "boolean:bool4u"},
      {"-2", "char:int1n"},
      {"-25", "complex:complex(float:flt4)"},
      {"-30", "wchar:chr2"},
      {"-33", "logical*8:int8u"},
  };
  // The cases share one type table, so each definition needs a number of its own. Each string must
  // be read to its end without a complaint, because a parser that stops early would leave the rest
  // to be taken for the next part of a symbol.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    EXPECT_EQ(parse(c.text), c.shape);
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(err_.string(), "");
  }
}

TEST_F(StabsTypesTest, MalformedTextComplainsAndGivesTheErrorType) {
  // A type number beyond the limit must be refused before the table grows to hold it. A number too
  // large for an int is reported as 2147483647, not cut down to its low bits, which could name a
  // valid slot. After an error the rest of the string is skipped, so a caller does not go on in
  // the middle of bad text.
  const struct {
    const char *text, *complaint;
  } cases[] = {
      {"Z", "couldn't parse type; debugger out of date?"},
      {"(0x,1)", "couldn't parse type; debugger out of date?"},
      {"azr(0,1);0;1;(0,1)", "couldn't parse type; debugger out of date?"},
      {"r(0,1);0x;1;", "couldn't parse type; debugger out of date?"},
      {"bx4;0;8;", "couldn't parse type; debugger out of date?"},
      {"bs4;0;3;", "couldn't parse type; debugger out of date?"},
      {"@s8", "couldn't parse type; debugger out of date?"},
      {"ered", "couldn't parse type; debugger out of date?"},
      {"-35", "Unknown builtin type -35"},
      {"(7,1)", "Invalid symbol data: type number (7,1) out of range at symtab pos 42."},
      {"(0,300000)", "Invalid symbol data: type number (0,300000) out of range at symtab pos 42."},
      {"(0,99999999999)",
       "Invalid symbol data: type number (0,2147483647) out of range at symtab pos 42."},
      {"(0,9223372036854775807)",
       "Invalid symbol data: type number (0,2147483647) out of range at symtab pos 42."},
      {"(0,300000)=*(0,1)",
       "Invalid symbol data: type number (0,300000) out of range at symtab pos 42."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    // Starts each case with fresh counters, so that the expected text does not depend on the cases
    // before it.
    reset_complaint_counters();
    EXPECT_EQ(parse(c.text), "<unknown type>:error");
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(err_.string(), std::string("During symbol reading: ") + c.complaint + "\n");
  }
  // Hostile indexes never size the table.
  EXPECT_LT(stab_state().file_type_table.size(), 1000u);
}

// A type that would come back to itself through pointers, references,
// functions and arrays alone is damage: where it would come back it ends
// in void, so that printing and walking it end.  Through a struct the
// cycle is an ordinary one and stays.
TEST_F(StabsTypesTest, CyclesWithoutAStructEndInVoid) {
  // In a nested definition such as (0,45)=*(0,46)=f(0,45), number 45 is still undefined while the
  // inner function is read, so the cycle closes only when the outer pointer is filled in. That is
  // where it is cut, giving a pointer to void. The name in "void:void1" tells this filler from the
  // unnamed void that "(0,20)=(0,20)" defines.
  const struct {
    const char *text, *shape;
  } cases[] = {
      {"(0,40)=f(0,40)", "func()->void:void1"},
      {"(0,41)=*(0,41)", "*void:void1"},
      {"(0,42)=&(0,42)", "&void:void1"},
      {"(0,43)=g(0,43)(0,1)#", "func(int4)->void:void1 proto"},
      {"(0,44)=ar(0,1);0;3;(0,44)", "array[0..3] of void:void1"},
      {"(0,45)=*(0,46)=f(0,45)", "*void:void1"},
      {"(0,47)=*(0,48)=k(0,47)", "*void:void1"},
      {"(0,49)=*(0,50)=ar(0,1);0;1;(0,49)", "*void:void1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    EXPECT_EQ(parse(c.text), c.shape);
    EXPECT_EQ(rest_, "");
  }
  // Defined apart: the second definition closes the cycle and ends.
  type *first = read("(0,51)=*(0,52)");
  // (0,51) already points at the placeholder for (0,52), so the function's result would lead back
  // to the function. The result becomes void, and the pointer read earlier stays whole.
  EXPECT_EQ(shape(read("(0,52)=f(0,51)")), "func()->void:void1");
  EXPECT_EQ(shape(first), "*func()->void:void1");
  // Through a struct a pointer to it is kept.
  type *node = read("(0,53)=s4next:(0,54)=*(0,53),0,32;;");
  EXPECT_EQ(TYPE_CODE(node), TYPE_CODE_STRUCT);
  // The pointer must lead to the very same object as the slot, not to a copy of the struct.
  EXPECT_EQ(TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(node, 0)), node);
}

TEST_F(StabsTypesTest, DefinitionsKeepTheirSlots) {
  type *p = read("(0,5)=*(0,1)");
  EXPECT_EQ(shape(p), "*int4");
  // Reading a bare number gives back the object made by its definition, so types can be compared
  // by pointer.
  EXPECT_EQ(read("(0,5)"), p);
  // A definition through a built-in number leaves the built-in alone.
  type *uchar = builtin_stab_type(-5, of_.get());
  // Built-in types are shared by all that use their negative number. The definition gives its own
  // type to the caller, and -5 still means unsigned char.
  EXPECT_EQ(parse("-5=*(0,1)"), "*int4");
  EXPECT_EQ(read("-5"), uchar);
  EXPECT_EQ(shape(uchar), "unsigned char:int1u");
  // A definition of an out-of-range number does not touch the error type.
  read("(9,1)=(0,1)");
  // A number out of range reads as the shared error type. Storing the definition there would turn
  // each later failed type into an int.
  EXPECT_EQ(shape(objfile_builtin_types(of_.get())->ot_error), "<unknown type>:error");
  // A reference before the definition is the same object afterwards.
  type *early = read("(0,30)");
  EXPECT_EQ(TYPE_CODE(early), TYPE_CODE_UNDEF);
  // The placeholder is filled in place, so types that took its address before the definition see
  // the finished pointer.
  EXPECT_EQ(read("(0,30)=*(0,2)"), early);
  EXPECT_EQ(shape(early), "*int1n");
}

// A definition that fails leaves its slot without the shared error type,
// so that a later definition through the slot builds a type of its own.
TEST_F(StabsTypesTest, FailedDefinitionsLeaveTheErrorTypeAlone) {
  // Placeholders are completed in place. If a failed definition stored the shared error type in
  // its slot, the next definition would write over that object and change what all other failures
  // return. Each round therefore fails, defines (0,45) again and checks that the error type is as
  // it was.
  type *error = objfile_builtin_types(of_.get())->ot_error;
  for (const char *bad : {"(0,45)=r(0,x);0;1;", "(0,45)=bx4;0;8;", "(0,45)=ered", "(0,45)=R1x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(read(bad), error);
    EXPECT_EQ(shape(read("(0,45)=f(0,1)")), "func()->int4");
    EXPECT_EQ(shape(error), "<unknown type>:error");
    EXPECT_NE(read("(0,45)"), error);
  }
}

TEST_F(StabsTypesTest, HeaderFileNumbers) {
  std::vector<included_header> &headers = stabs_header_files(of_.get());
  headers.emplace_back();
  // Maps the first part of a type number to an entry in headers. File 1 leads to entry 0, the one
  // just added; file 2 leads to entry 5, which does not exist.
  stab_state().this_object_header_files = {0, 0, 5};
  type *t = read("(1,40)=*(0,1)");
  EXPECT_EQ(shape(t), "*int4");
  // The type goes into the header's own table at index 40, not into the unit's, so another unit
  // that maps to the same header can find it.
  EXPECT_EQ(headers[0].types[40], t);
  EXPECT_EQ(read("(1,40)"), t);
  // File number 2 names a header the objfile does not have.
  err_.clear();
  EXPECT_EQ(parse("(2,1)"), "<unknown type>:error");
  EXPECT_NE(err_.string().find("ZEK internal error: bad real_filenum"), std::string::npos);
  err_.clear();
  // A negative index must be refused as well, or it would reach in front of the header's table.
  EXPECT_EQ(parse("(1,-1)"), "<unknown type>:error");
  EXPECT_EQ(err_.string(),
            "During symbol reading: Invalid symbol data: type number (1,-1) out of "
            "range at symtab pos 42.\n");
}

TEST_F(StabsTypesTest, DeepNestingIsRefused) {
  // Each "*" is one more level of recursion, so without a limit 200000 of them could exhaust the
  // stack. The outer levels still give pointers. The complaint comes once, because the refused
  // level skips the rest of the text and the levels above it have nothing more to read.
  const std::string deep = std::string(200000, '*') + "(0,1)";
  type *t = read(deep);
  EXPECT_EQ(TYPE_CODE(t), TYPE_CODE_PTR);
  EXPECT_EQ(rest_, "");
  EXPECT_EQ(err_.string(), "During symbol reading: couldn't parse type; debugger out of date?\n");
}

TEST_F(StabsTypesTest, BadTextSkipsContinuationStrings) {
  // Static, because a lambda without captures can use it; the assignment below refills it on each
  // run.
  static std::vector<const char *> more;
  more = {"still bad\\", "last", "unread"};
  stab_state().next_symbol_text_func = [](objfile *) -> const char * {
    const char *s = more.front();
    more.erase(more.begin());
    return s;
  };
  const char *end = nullptr;
  // A trailing backslash says that the text goes on in the next string. Skipping bad text must
  // follow it: "still bad\" ends in one too, "last" does not, so exactly two strings are taken and
  // "unread" is left for the next symbol.
  read("Zbad\\", &end);
  EXPECT_EQ(std::string(end), "");
  ASSERT_EQ(more.size(), 1u);
  EXPECT_STREQ(more[0], "unread");
}

TEST_F(StabsTypesTest, ComplaintsThatKeepTheType) {
  // An undefined base type costs a complaint, not the range: the bounds are kept and the objfile's
  // int stands in as the base.
  EXPECT_EQ(parse("r(0,77);3;7;"), "range(3..7 of int:int4)");
  EXPECT_EQ(err_.string(), "During symbol reading: base type 77 of range type is not defined\n");
  // An index type known only by a forward reference has no size yet.
  read("(0,70)");
  err_.clear();
  EXPECT_EQ(parse("r(0,70);0;3;"), "range(0..3 of int:int4)");
  EXPECT_EQ(err_.string(), "During symbol reading: base type 70 of range type is not defined\n");
  EXPECT_EQ(parse("ar(0,70);0;3;(0,1)"), "array[0..3] of int4");
  // Nor can void.
  read("(0,71)=(0,71)");
  err_.clear();
  EXPECT_EQ(parse("r(0,71);0;3;"), "range(0..3 of int:int4)");
  EXPECT_EQ(err_.string(), "During symbol reading: base type 71 of range type is not defined\n");
  EXPECT_EQ(parse("ar(0,71);0;3;(0,1)"), "array[0..3] of int4");
  EXPECT_EQ(parse("ar-11;0;3;(0,1)"), "array[0..3] of int4");
  err_.clear();
  // Without the closing "#" the arguments read so far are kept, and the complaint quotes the whole
  // type string.
  EXPECT_EQ(parse("g(0,1)(0,2)"), "func(int1n)->int4 proto");
  EXPECT_EQ(err_.string(),
            "During symbol reading: Prototyped function type didn't end arguments with `#':\n"
            "g(0,1)(0,2)\n");
  err_.clear();
  // An "x" stands where the ";" should be; the method type that was read before it survives.
  EXPECT_EQ(parse("##(0,1)x"), "method->int4");
  EXPECT_EQ(err_.string(),
            "During symbol reading: invalid (minimal) member type data format at "
            "symtab pos 42.\n");
}

TEST_F(StabsTypesTest, ForwardReferenceResolvedAtUnitEnd) {
  // "xs" followed by a name refers to a struct by its tag. With no such tag known, the result is a
  // stub of length 0 that carries the name.
  type *stub = read("(0,40)=xsfoo:");
  EXPECT_EQ(shape(stub), "foo:struct0 stub");
  // An unknown kind letter complains and is then taken as a struct.
  EXPECT_EQ(read("(0,41)=xqbar:", nullptr)->main_type->code, TYPE_CODE_STRUCT);
  EXPECT_NE(err_.string().find("Unrecognized cross-reference type `q'"), std::string::npos);
  // The later tag definition of foo.
  type *foo = objfile_struct("foo", {field("x", read("(0,1)"))});
  // The length is what shows that the stub was completed: it goes from 0 to 4.
  foo->length = 4;
  // Builds the tag symbol by hand. It has to be a typedef in the struct domain on the file's
  // pending list, the place where a real "T" stab would leave it.
  symbol *tag = new_symbol(of_.get());
  tag->linkage_name = tag->source_name = "foo";
  tag->set_aclass_index(LOC_TYPEDEF);
  tag->domain = STRUCT_DOMAIN;
  tag->sym_type = foo;
  append_pending_symbol(tag, get_file_symbols());
  // An unnamed forward reference, defined later in the unit.
  type *later = read("(0,50)");
  read("(0,50)=r(0,1);3;7;");
  // Completes the stubs in place: the checks below look at the pointers taken before the
  // definitions, not at types read again.
  resolve_stub_types(of_.get());
  EXPECT_EQ(shape(stub), "foo:struct4");
  EXPECT_EQ(TYPE_NFIELDS(stub), 1);
  EXPECT_EQ(shape(later), "range(3..7 of int4)");
  // With the tag pending, a cross reference finds it at once.
  EXPECT_EQ(read("xsfoo:"), foo);
}

TEST_F(StabsTypesTest, EnumeratorsArePendingConstants) {
  // Reading an enum also makes a constant for each enumerator on the file's pending list. Their
  // type is the enum itself, so t and the symbol's type must be the same object.
  type *t = read("(0,60)=ered:0,green:1,;");
  symbol *green = find_pending_symbol(*get_file_symbols(), "green", 5);
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->aclass(), LOC_CONST);
  EXPECT_EQ(green->value.ivalue, 1);
  EXPECT_EQ(green->sym_type, t);
}

// The members of a struct: name@bitpos/bitsize, a visibility mark ("-"
// private, "#" protected, "~" ignored, "v" virtual base) and the type.
std::string members(type *t) {
  // Lists the fields in order, base classes included, since those are stored as the first fields.
  std::string s;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    const type_field &f = TYPE_FIELD(t, i);
    if (i > 0) s += " ";
    if (TYPE_FIELD_PRIVATE(t, i)) s += "-";
    if (TYPE_FIELD_PROTECTED(t, i)) s += "#";
    // The ignore bits belong to the C++ part of the type, so that part has to be present before
    // they are read.
    if (HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i))
      s += "~";
    // Only a base class can be virtual, so the index is checked against the number of base classes
    // first.
    if (i < type_n_baseclasses(t) && TYPE_FIELD_VIRTUAL(t, i)) s += "v";
    s += std::string(f.name != nullptr ? f.name : "?");
    // A static member has a physical name in place of a bit position, so loc must be read
    // according to its kind.
    if (f.loc_kind == FIELD_LOC_KIND_PHYSNAME)
      s += std::string("=") + f.loc.physname;
    else
      s += "@" + std::to_string(f.loc.bitpos) + "/" + std::to_string(f.bitsize);
    s += ":" + shape(f.field_type, 3);
  }
  return s;
}

// Method groups: name{physname flags...}, flags "c" const, "v" volatile,
// "-" private, "#" protected, "s" stub, "@n" vtable offset.
std::string methods(type *t) {
  // A type without C++ data gives the empty text, the same as a class without methods.
  std::string s;
  if (!HAVE_CPLUS_STRUCT(t)) return s;
  for (int i = 0; i < TYPE_NFN_FIELDS(t); ++i) {
    const fn_fieldlist &g = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    s += std::string(i ? " " : "") + g.name + "{";
    for (int j = 0; j < g.length; ++j) {
      const fn_field &f = g.fn_fields[j];
      s += std::string(j ? "," : "") + f.physname;
      if (f.is_const) s += " c";
      if (f.is_volatile) s += " v";
      if (f.is_private) s += " -";
      if (f.is_protected) s += " #";
      if (f.is_stub) s += " s";
      // An offset of 0 marks an ordinary method and is left out; static and virtual methods have
      // other values.
      if (f.voffset != 0) s += " @" + std::to_string(f.voffset);
      if (f.fcontext != nullptr) s += " in " + shape(f.fcontext, 3);
    }
    s += "}";
  }
  return s;
}

TEST_F(StabsTypesTest, StructBodies) {
  // A class to derive from.
  TYPE_NAME(read("(0,25)=s4;")) = "B";
  // A body is the size in bytes and then name:type,bitpos,bitsize; for each member. q:(0,2),36,8
  // keeps its size of 8 because bit 36 is not on a byte boundary, while the char at bit 8 loses
  // it. A base class is a virtual digit, a visibility digit and a bit offset: "120" is virtual,
  // public, at bit 0, and "0032" is not virtual, private, at bit 32. Unknown digits complain and
  // are taken as public and not virtual.
  const struct {
    const char *text, *shape, *members, *complaint;
  } cases[] = {
      {"s8a:(0,1),0,32;b:(0,1),32,32;;", "struct8", "a@0/0:int4 b@32/0:int4", ""},
      {"u4a:(0,1),0,32;c:(0,2),0,8;;", "union4", "a@0/0:int4 c@0/0:int1n", ""},
      // Bit-fields keep their sizes; a byte-aligned whole-width member does
      // not, nor does a non-integral one.
      {"s4f:(0,1),0,3;g:(0,1),3,5;h:(0,2),8,8;;", "struct4", "f@0/3:int4 g@3/5:int4 h@8/0:int1n",
       ""},
      {"s8p:*(0,1),0,32;q:(0,2),36,8;;", "struct8", "p@0/0:*int4 q@36/8:int1n", ""},
      // Position and size 0: an optimised-out member takes no room.
      {"s4z:(0,1),0,0;;", "struct4", "~z@0/0:int4", ""},
      {"s8!1,020,(0,25);x:(0,1),32,32;;", "struct8", "B@0/0:B:struct4 x@32/0:int4", ""},
      {"s8!2,120,(0,25);0032,(0,25);;", "struct8", "vB@0/0:B:struct4 -B@32/0:B:struct4", ""},
      {"s4v:/1(0,1),0,32;;", "struct4", "#v@0/0:int4", ""},
      {"s4v:/0(0,1),0,32;w:/9(0,1),0,32;;", "struct4", "-v@0/0:int4 ~w@0/0:int4", ""},
      {"s4v:/7(0,1),0,32;;", "struct4", "v@0/0:int4", "Unknown visibility `7' for field"},
      {"s8!1,x20,(0,25);;", "struct8", "B@0/0:B:struct4",
       "Unknown virtual character `x' for baseclass"},
      {"s8!1,050,(0,25);;", "struct8", "B@0/0:B:struct4", "Unknown visibility `5' for baseclass"},
      // The closing ";" may be missing.
      {"s4a:(0,1),0,32;", "struct4", "a@0/0:int4", ""},
      // A static member names its storage.
      {"s4a:(0,1),0,32;n:(0,1):_ZN1S1nE;;", "struct4", "a@0/0:int4 n=_ZN1S1nE:int4", ""},
      {"s4a:(0,1);", "struct4", "a@0/0:int4", "bad structure-type format"},
      {"s4a:(0,1),0,999999999999;;", "struct4", "a@0/0:int4", "bad structure-type format"},
      // Virtual-table and virtual-base pointers.
      {"s4$vf-1:*(0,2),0;;", "struct4", "-_vptr$int@0/0:*int1n", ""},
      {"s4$vb-1:*(0,2),0;;", "struct4", "-_vb$int@0/0:*int1n", ""},
      {"s4$vf(0,1):*(0,2),0;;", "struct4", "-_vptr$@0/0:*int1n", ""},
      {"s4$vb(0,1):*(0,2),0;;", "struct4", "-_vb$FOO@0/0:*int1n",
       "C++ abbreviated type name unknown at symtab pos 42"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    reset_complaint_counters();
    // Where a complaint is expected here the struct is still returned with the members read so
    // far, unlike the bodies in the next test.
    type *t = read(c.text);
    EXPECT_EQ(shape(t), c.shape);
    EXPECT_EQ(members(t), c.members);
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(err_.string(),
              *c.complaint ? std::string("During symbol reading: ") + c.complaint + "\n" : "");
  }
}

TEST_F(StabsTypesTest, MalformedBodiesGiveTheErrorType) {
  // When a body breaks off or makes no sense, the caller gets the error type and not a half-filled
  // struct. The cases cover a missing size, text that ends inside a member, a base class count
  // with no bases after it, a base that is an int, unfinished methods, and a "~%" owner that is
  // not a class.
  const struct {
    const char *text, *complaint;
  } cases[] = {
      {"sx", ""},
      {"s-4;", ""},
      {"s8a", ""},
      {"s8a:(0,1),0,32;b:(0,1),3x", ""},
      {"s8a:(0,1):phys", ""},
      {"s8!x", ""},
      {"s8!99999999,", ""},
      {"s8!1,020", ""},
      {"s8!1,020,(0,1)", ""},
      {"s8!1,020,(0,1);;", ""},
      {"s4$x(0,1):(0,1),0;", "invalid C++ abbreviation `$x(0,1):(0,1),0;'\n"},
      {"s4$vf(0,1)(0,1),0;", "invalid C++ abbreviation `$vf(0,1)(0,1),0;'\n"},
      {"s4$vf(0,1):(0,1);", ""},
      {"s4f::(0,1):_Z1fv;2A.;;", ""},
      {"s4f::##(0,1);:_Z1fv", ""},
      {"s4f::#(0,30),(0,1),(0,30);:_ZN1A1fEv;2A.;;", ""},
      {"s4f::##(0,1);:_Z1fv;2A*x;", ""},
      {"s4op$::veryveryveryveryverylongoperatorname.##(0,1);:p;2A.;;", ""},
      {"s4op$::nodot", ""},
      {"s4;~%(0,1);", ""},
      {"s4a:(0,1),0,32;;~%(0,77)", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    reset_complaint_counters();
    EXPECT_EQ(parse(c.text), "<unknown type>:error");
    EXPECT_EQ(rest_, "");
    // With an empty complaint this only checks that something was reported; the general parse
    // complaint that must follow is checked separately below.
    EXPECT_NE(err_.string().find(std::string("During symbol reading: ") + c.complaint),
              std::string::npos);
    EXPECT_NE(err_.string().find("couldn't parse type; debugger out of date?"), std::string::npos);
  }
}

TEST_F(StabsTypesTest, ClassMethods) {
  // Destructors are told by the ABI; here any physical name with "D1E".
  struct d1e_destructors : cp_abi_interface {
    bool is_destructor_name(const char *physname) override {
      return std::strstr(physname, "D1E") != nullptr;
    }
  } abi;
  // Declared after abi, so it is destroyed first and the hooks do not outlast the object they use.
  zektest::scoped_hooks<cp_abi_interface> installed(abi);
  // After the physical name come a visibility digit, a qualifier letter and a kind. The digits are
  // 0 private, 1 protected, 2 public; the letters A none, B const, C volatile, D both; the kinds
  // "." ordinary, "?" static, "*" virtual with its table index. The offset stores the kind too: 0
  // is ordinary, 1 static, and a virtual index is raised by 2, so "2A*3" prints @5 and "2A*0"
  // prints @2.
  const struct {
    const char *text, *methods, *complaint;
  } cases[] = {
      {"s4x:(0,1),0,32;foo::##(0,1);:_ZN1A3fooEv;2A.;;", "foo{_ZN1A3fooEv s}", ""},
      {"s4foo::#(0,30),(0,1),*(0,30);:_ZN1A3fooEv;2A.;;", "foo{_ZN1A3fooEv}", ""},
      // A static member function needs no "this".
      {"s4foo::#(0,30),(0,1),(0,1);:_ZN1A3fooEi;2A?;;", "foo{_ZN1A3fooEi s @1}", ""},
      // Qualifiers, visibility, static and virtual members.
      {"s4f::##(0,1);:_ZNK1A1fEv;0B.##(0,1);:_ZNV1A1fEi;1C.##(0,1);:_ZNVK1A1fEl;2D.;;",
       "f{_ZNK1A1fEv c - s,_ZNV1A1fEi v # s,_ZNVK1A1fEl c v s}", ""},
      {"s4g::##(0,1);:g__1A;2A?;h::##(0,1);:other;2A?;;", "g{g__1A s @1} h{other s @1}", ""},
      {"s4v::##(0,1);:_ZN1A1vEv;2A*3;;", "v{_ZN1A1vEv s @5}", ""},
      {"s4v::##(0,1);:_ZN1A1vEv;2A*0;(0,30);;", "v{_ZN1A1vEv s @2 in struct4}", ""},
      // An overloaded virtual written without its own type.
      {"s4v::##(0,1);:_ZN1A1vEv;2A*0;##(0,2);:_ZN1A1vEi;2A*1;;", "v{_ZN1A1vEv s @2,_ZN1A1vEi s @3}",
       ""},
      {"s4f::##(0,1);:_ZN1A1fEv;2.;;", "f{_ZN1A1fEv s}", ""},
      {"s4f::##(0,1);:_ZN1A1fEv;2X;;", "f{_ZN1A1fEv s}",
       "const/volatile indicator missing, got 'X'\n"
       "During symbol reading: member function type missing, got 'X'"},
      {"s4f::##(0,1);:_ZN1A1fEv;2Ax;;", "f{_ZN1A1fEv s}", "member function type missing, got 'x'"},
      // The name comes from the mangled physical name.
      {"s4bar::##(0,1);:_ZN1A3fooEv;2A.;;", "foo{_ZN1A3fooEv s}", ""},
      {"s4bar::##(0,1);:_Zbad;2A.;;", "bar{_Zbad s}", "Method has bad physname _Zbad\n"},
      // Constructors and destructors share a group until read.
      {"s4A::##(0,1);:_ZN1AC1Ev;2A.##(0,1);:_ZN1AD1Ev;2A.;;", "A{_ZN1AC1Ev s} ~A{_ZN1AD1Ev s}", ""},
      {"s4A::##(0,1);:A_D1E;2A.;;", "~A{A_D1E s}", ""},
      {"s4__base_ctor ::##(0,1);:x;2A.;__deleting_dtor::##(0,1);:y;2A.;k::##(0,1);:k;2A.;;",
       "k{k s}", ""},
      {"s4op$::eq.##(0,1);:opeq;2A.;;", "op$eq{opeq s}", ""},
  };
  // The cases name (0,30) as the class of a method, so it must be defined before them. It has 4
  // bytes and no name, which is why a context prints as "in struct4".
  read("(0,30)=s4;");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    err_.clear();
    reset_complaint_counters();
    type *t = read(c.text);
    EXPECT_EQ(methods(t), c.methods);
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(err_.string(),
              *c.complaint ? std::string("During symbol reading: ") + c.complaint + "\n" : "");
  }
}

TEST_F(StabsTypesTest, VirtualTablePointerOwner) {
  // "~%(0,7)" after the body names the class that holds the virtual table pointer. Here it is the
  // class itself, so its own fields are searched and _vptr$A is found as field 0.
  type *a = read("(0,7)=s8_vptr$A:(0,1),0,32;x:(0,1),32,32;;~%(0,7);");
  EXPECT_EQ(rest_, "");
  EXPECT_EQ(internal_type_vptr_fieldno(a), 0);
  EXPECT_EQ(internal_type_vptr_basetype(a), a);
  type *b = read("(0,8)=s12!1,020,(0,7);y:(0,1),64,32;;~%(0,7);");
  // Field 0 is counted in the owner a, not in b, whose own field 0 is the base class. The field
  // number and the base type have to be used together.
  EXPECT_EQ(internal_type_vptr_fieldno(b), 0);
  EXPECT_EQ(internal_type_vptr_basetype(b), a);
  // The class itself without such a member.
  err_.clear();
  // A class that names itself as owner but has no such member is refused as a whole, since no
  // field could be recorded for the pointer.
  EXPECT_EQ(parse("(0,9)=s4x:(0,1),0,32;;~%(0,9);"), "<unknown type>:error");
  EXPECT_NE(err_.string().find("virtual function table pointer not found when defining class `'"),
            std::string::npos);
  // A body with no owner ends at "~" followed by anything but "%".
  EXPECT_EQ(parse("s4x:(0,1),0,32;;~x"), "struct4");
}

TEST_F(StabsTypesTest, StructRedefinitionKeepsTheFirst) {
  type *t = read("(0,12)=s4a:(0,1),0,32;;");
  // The body carries no name, so one is set by hand for the complaint to quote.
  TYPE_NAME(t) = "p";
  const char *end = nullptr;
  // The second body is dropped and the first object returned. Other types may already hold this
  // pointer and rely on its layout.
  EXPECT_EQ(read("(0,12)=s8b:(0,1),0,32;c:(0,1),32,32;;", &end), t);
  EXPECT_EQ(members(t), "a@0/0:int4");
  EXPECT_EQ(err_.string(),
            "During symbol reading: struct/union type gets multiply defined: struct p\n");
  // Nor does a definition of another kind change it.
  for (const char *other :
       {"(0,12)=*(0,1)", "(0,12)=(0,1)", "(0,12)=ered:0,;", "(0,12)=ar(0,1);0;1;(0,1)"}) {
    SCOPED_TRACE(other);
    err_.clear();
    // The other text is still read to its end, so the string after it starts in the right place.
    EXPECT_EQ(read(other), t);
    EXPECT_EQ(rest_, "");
    EXPECT_EQ(shape(t), "p:struct4");
    EXPECT_EQ(err_.string(),
              "During symbol reading: struct/union type gets multiply defined: struct p\n");
  }
  // A forward reference is completed by the body.
  type *stub = read("(0,13)=xsq:");
  // A stub does not count as a definition, so the body fills it without a complaint and the name
  // from the cross reference stays.
  EXPECT_EQ(read("(0,13)=s4a:(0,1),0,32;;"), stub);
  EXPECT_EQ(shape(stub), "q:struct4");
}

TEST_F(StabsTypesTest, BodiesContinueInTheNextString) {
  static std::vector<const char *> more;
  // Holds just the one string the body needs; the check at the end that the list is empty shows
  // that it was taken.
  more = {"b:(0,1),32,32;;"};
  stab_state().next_symbol_text_func = [](objfile *) -> const char * {
    const char *s = more.front();
    more.erase(more.begin());
    return s;
  };
  // The text ends in a backslash after the first member, so the member loop has to fetch the next
  // string before it looks for b or for the closing ";".
  type *t = read("s8a:(0,1),0,32;\\");
  EXPECT_EQ(members(t), "a@0/0:int4 b@32/0:int4");
  EXPECT_TRUE(more.empty());
}

}  // namespace
