// The stabs reader: type strings, symbol descriptors, units, functions and
// blocks, read from stab lists and shown through the C-like printer.
#include <gtest/gtest.h>

#include "kitra/tests/debug/debug_test_util.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Feeds lists of stabs to the reader and compares the model, printed as C-like text, and the
// messages on standard error. These constants are the stab types that appear most often in the
// lists. The table tests single type strings behind a fixed start that defines int as type 1 and
// char as type 2. The tests after it build whole units to check file names, function and block
// ranges, shared includes and forward references, and the last one reads class bodies.
constexpr int kLsym = 0x80, kGsym = 0x20, kFun = 0x24, kSo = 0x64, kLbrac = 0xc0, kExcl = 0xc2;

// A null expected text marks a read that must return no model. The messages are compared in both
// cases, so that member needs a real string.
struct type_case {
  const char *name;
  std::vector<stab_line> stabs;  // after the unit and the int and char typedefs
  const char *expected;          // the printed lines after those of the typedefs
  const char *messages;          // standard error; null when the read fails
};

// Ranges are classified by their bounds. An upper bound of 0 under a positive lower one makes the
// lower a size in bytes: r1;4;0 is a 4-byte float, and the same form ranging over itself is
// complex. Bounds 0 and -1 give an unsigned int of 4 bytes, or 8 when the name says long long. A
// range that fits no known type, like 1 to 5, keeps its bounds. Size attributes count bits, so
// @s64 turns the 4-byte type into 8 bytes and warns.
const type_case type_cases[] = {
    {"SelfRangeOfInt32",
     {{kLsym, 0, 0, "x:t20=r20;-2147483648;2147483647;"}},
     "typedef int32 x;\n",
     ""},
    {"SelfRangeOf127IsChar", {{kLsym, 0, 0, "x:t20=r20;0;127;"}}, "typedef int8 x;\n", ""},
    {"ZeroToMinusOneIsUnsigned", {{kLsym, 0, 0, "x:t20=r1;0;-1;"}}, "typedef uint32 x;\n", ""},
    {"ZeroToMinusOneNamedLongLong",
     {{kLsym, 0, 0, "long long unsigned int:t20=r1;0;-1;"}},
     "typedef uint64 long long unsigned int;\n",
     ""},
    {"UpperZeroIsFloat", {{kLsym, 0, 0, "x:t20=r1;4;0;"}}, "typedef float x;\n", ""},
    {"SelfUpperZeroIsComplex",
     {{kLsym, 0, 0, "x:t20=r20;8;0;"}},
     "typedef complex double x;\n",
     ""},
    {"DefinedAsItselfIsVoid", {{kLsym, 0, 0, "x:t20=20"}}, "typedef void x;\n", ""},
    {"OctalBoundsOfLongLong",
     {{kLsym, 0, 0, "x:t20=r20;01000000000000000000000;0777777777777777777777;"}},
     "typedef int64 x;\n",
     ""},
    {"OtherRangeKeepsItsBounds",
     {{kLsym, 0, 0, "x:t20=r1;1;5;"}},
     "typedef range (int):1:5 x;\n",
     ""},
    {"OverflowWarns",
     {{kLsym, 0, 0, "x:t20=r1;99999999999999999999999;0;"}},
     "typedef range (int):0:0 x;\n",
     "Warning: numeric overflow: 1;99999999999999999999999;0;\n"},
    {"ForwardPointerResolves",
     {{kGsym, 0, 0x40, "p:G21=*22"}, {kLsym, 0, 0, "byte:t22=r22;0;255;"}},
     "uint8 *p /* 0x40 */;\ntypedef uint8 byte;\n",
     ""},
    {"ArrayOfTen", {{kGsym, 0, 0, "a:G20=ar1;0;9;1"}}, "int a[10] /* 0x0 */;\n", ""},
    {"AdjustableArray", {{kGsym, 0, 0, "a:G20=ar1;0;A5;1"}}, "int a[] /* 0x0 */;\n", ""},
    {"StringAttribute",
     {{kGsym, 0, 0, "s:G20=@S;ar1;0;3;2"}},
     "char s[4] /* string */ /* 0x0 */;\n",
     ""},
    {"SizeAttributeResizes",
     {{kLsym, 0, 0, "x:t20=@s64;r1;0;-1;"}},
     "typedef uint64 x;\n",
     "Warning: changing type size from 4 to 8\n"},
    {"NeverDefinedStructStaysUndefined",
     {{kGsym, 0, 0, "p:G20=*21=xsnever:"}},
     "struct never /* id 0 */ *p /* 0x0 */;\nstruct never { /* id 0 */\n};\n",
     ""},
    {"XcoffBuiltIns",
     {{kGsym, 0, 0, "b:G-16"}, {kGsym, 0, 4, "d:G-13"}},
     "typedef bool32 boolean;\nboolean b /* 0x0 */;\ntypedef double double;\n"
     "double d /* 0x4 */;\n",
     ""},
    {"MethodWithoutDomain",
     {{kLsym, 0, 0, "m:t20=*21=##1;"}},
     "typedef int ::*m (/* unknown */);\n",
     ""},
    {"SunBuiltinAndFloat",
     {{kGsym, 0, 0, "i:G20=bs4;0;16;"}, {kGsym, 0, 0, "r:G21=R3;16;"}},
     "int16 i /* 0x0 */;\ncomplex float128 r /* 0x0 */;\n",
     ""},
    {"ConstVolatileReferenceFunction",
     {{kGsym, 0, 0, "c:G20=k21=B22=&23=f1"}},
     "int (&volatile const c) (/* unknown */) /* 0x0 */;\n",
     ""},
    {"UnknownDescriptorFails", {{kLsym, 0, 0, "x:t20=Q"}}, nullptr, "Bad stab: 20=Q\n"},
    {"FileSpaceOutOfRange",
     {{kLsym, 0, 0, "x:t(2,1)"}},
     nullptr,
     "Type file number 2 out of range\n"},
    {"HighTypeIndexCostsOneBlock",
     {{kLsym, 0, 0, "x:t2000000000=r2000000000;0;255;"}},
     "typedef uint8 x;\n",
     ""},
    {"UnknownXcoffType", {{kLsym, 0, 0, "x:t-40"}}, nullptr, "Unrecognized XCOFF type -40\n"},
    {"EnumValueWithoutComma", {{kLsym, 0, 0, "e:T20=ea:1;"}}, nullptr, "Bad stab: a:1;\n"},
    {"UnterminatedAttribute", {{kLsym, 0, 0, "x:t20=@s32"}}, nullptr, "Bad stab: 20=@s32\n"},
    {"StringWithoutColonIsIgnored", {{kLsym, 0, 0, "just text"}}, "", ""},
    {"NameWithoutSingleColon", {{kLsym, 0, 0, "a::b"}}, nullptr, "Bad stab: a::b\n"},
};

class StabTypes : public testing::TestWithParam<type_case> {};

TEST_P(StabTypes, Read) {
  const type_case &c = GetParam();
  // The cases refer to types 1 and 2 from here, so their own types start at 20 to avoid redefining
  // these.
  std::vector<stab_line> stabs{{kSo, 0, 0, "u.c"},
                               {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
                               {kLsym, 0, 0, "char:t2=r2;0;127;"}};
  stabs.insert(stabs.end(), c.stabs.begin(), c.stabs.end());
  CaptureStderr();
  auto m = read_stab_lines(stabs);
  std::string messages = GetCapturedStderr();
  // Compared before the branch, so failing reads have their message checked as well.
  EXPECT_EQ(messages, c.messages);
  if (c.expected == nullptr) {
    EXPECT_EQ(m, nullptr);
    return;
  }
  // Stops the test before a null model would reach the printer.
  ASSERT_NE(m, nullptr);
  // The unit name and the two typedefs from the fixed start are printed first, which lets the
  // table list just the lines that follow.
  EXPECT_EQ(print_model(m.get()),
            std::string("u.c:\ntypedef int32 int;\ntypedef int8 char;\n") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StabTypes, testing::ValuesIn(type_cases),
                         [](const testing::TestParamInfo<type_case> &p) {
                           return std::string(p.param.name);
                         });

// A name ending in a slash is a directory, and the file name after it is joined on: "/dir/" and
// "f.c". "/abs/g.c" is absolute and replaces the directory. Each unit defines and prints its own
// int.
TEST(StabUnits, DirectoryAndFileJoinAndAnAbsoluteNameRestarts) {
  auto m = read_stab_lines({{kSo, 0, 8, "/dir/"},
                            {kSo, 0, 8, "f.c"},
                            {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
                            {kSo, 0, 0, ""},
                            {kSo, 0, 9, "/dir/"},
                            {kSo, 0, 9, "/abs/g.c"},
                            {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"}});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()), "/dir/f.c:\ntypedef int32 int;\n/abs/g.c:\ntypedef int32 int;\n");
}

// The constant k has an address in the middle of the code, and that address ends f at 0x180. The
// value of the last stab is a length: g starts at 0x200 and 0x20 bytes later ends at 0x220.
TEST(StabUnits, FunctionEndsAtAConstantSeenInsideIt) {
  auto m = read_stab_lines({{kSo, 0, 0, "f.c"},
                            {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
                            {kFun, 0, 0x100, "f:F1"},
                            {kFun, 0, 0x180, "k:S1"},
                            {kFun, 0, 0x200, "g:F1"},
                            {kFun, 0, 0x20, ""}});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()),
            "f.c:\ntypedef int32 int;\nint f ()\n{ /* 0x100 */\n} /* 0x180 */\n"
            "static int k /* 0x180 */;\nint g ()\n{ /* 0x200 */\n} /* 0x220 */\n");
}

TEST(StabUnits, BlockOutsideAFunctionFails) {
  CaptureStderr();
  // A block start needs an open function to be measured from, so the whole read fails here and
  // returns null.
  EXPECT_EQ(read_stab_lines({{kSo, 0, 0, "f.c"}, {kLbrac, 0, 0, ""}}), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "N_LBRAC not within function\n");
}

TEST(StabUnits, UndefinedExclusionWarnsAndLeavesItsTypesUnresolved) {
  CaptureStderr();
  // No earlier include matches "h.h" with value 5. The read goes on after a warning, but file 1
  // has no types, so type 3 of it prints as undefined.
  auto m = read_stab_lines({{kSo, 0, 0, "f.c"}, {kExcl, 0, 5, "h.h"}, {kGsym, 0, 0, "v:G(1,3)"}});
  EXPECT_EQ(GetCapturedStderr(), "Warning: Undefined N_EXCL: h.h\n");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()), "f.c:\n<undefined> v /* 0x0 */;\n");
}

TEST(StabUnits, ExclusionBorrowsTheTypesOfAnEarlierInclude) {
  // The include is recorded in a.c under its name and the value 7. The exclusion in b.c gives the
  // same pair, so (1,1) means the int defined there, and b.c prints no second typedef.
  auto m = read_stab_lines({{kSo, 0, 0, "a.c"},
                            {0x82, 0, 7, "h.h"},
                            {kLsym, 0, 0, "int:t(1,1)=r(1,1);-2147483648;2147483647;"},
                            {0xa2, 0, 0, ""},
                            {kSo, 0, 0, ""},
                            {kSo, 0, 0, "b.c"},
                            {kExcl, 0, 7, "h.h"},
                            {kGsym, 0, 0, "v:G(1,1)"}});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()), "a.c:\n h.h:\ntypedef int32 int;\nb.c:\nint v /* 0x0 */;\n");
}

TEST(StabUnits, LocalsWaitForTheirBlockUnlessTheUnitIsOptimised) {
  // The stab for x comes before the block it belongs to, so x is held back until the block opens.
  // Block values count from the start of the function: 4 becomes 0x104 and 8 becomes 0x108.
  std::vector<stab_line> stabs{
      {kSo, 0, 0, "f.c"},       {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
      {kFun, 0, 0x100, "f:F1"}, {kLsym, 0, 8, "x:1"},
      {kLbrac, 0, 4, ""},       {0xe0, 0, 8, ""},
      {kFun, 0, 0x10, ""}};
  auto m = read_stab_lines(stabs);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()),
            "f.c:\ntypedef int32 int;\nint f ()\n{ /* 0x100 */\n  { /* 0x104 */\n"
            "    int x /* 0x8 */;\n  } /* 0x108 */\n} /* 0x110 */\n");
  // Inserted right after the unit start, so that it takes effect before the function is read. Now
  // x is written straight into the function's outer block, and the inner block is not printed.
  stabs.insert(stabs.begin() + 1, {0x3c, 0, 0, "other compiler"});
  m = read_stab_lines(stabs);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()),
            "f.c:\ntypedef int32 int;\nint f ()\n{ /* 0x100 */\n  int x /* 0x8 */;\n"
            "} /* 0x110 */\n");
}

TEST(StabUnits, TaggedTypedefAndCrossReferenceFilledLater) {
  // p points to a struct known just by the name "list". The later stab defines it, and p then
  // prints with the same id 1. The "Tt" prefix makes both a struct tag and a typedef, while
  // "s4n:1,0,32" is a size of 4 bytes and a field n of type 1, at bit 0 and 32 bits wide.
  auto m = read_stab_lines({{kSo, 0, 0, "f.c"},
                            {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
                            {kGsym, 0, 0, "p:G2=*3=xslist:"},
                            {kLsym, 0, 0, "list:Tt4=s4n:1,0,32;;"}});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()),
            "f.c:\ntypedef int32 int;\nstruct list /* id 1 */ *p /* 0x0 */;\n"
            "struct list { /* size 4 id 1 */\n  int n; /* bitsize 32, bitpos 0 */\n};\n"
            "typedef struct list /* id 1 */ list;\n");
}

TEST(StabUnits, DeepNestingIsRefused) {
  // Each star is one more level of pointer. The reader must give up with a message at some depth,
  // since 5000 levels could otherwise exhaust the call stack.
  std::string deep = "x:t20=" + std::string(5000, '*') + "1";
  CaptureStderr();
  EXPECT_EQ(read_stab_lines({{kSo, 0, 0, "f.c"}, {kLsym, 0, 0, deep.c_str()}}), nullptr);
  EXPECT_NE(GetCapturedStderr().find("Bad stab"), std::string::npos);
}

TEST(StabClasses, BodiesAndTheirMembers) {
  // A member with bit position and size both 0 is printed under the "ignore" label. The static
  // member makes stat print as a class, while B stays a struct. In D, "!1," announces one base
  // class, and "120,4" reads as virtual, public, offset 0 and type 4, which is B. The ending
  // "~%4;" names B as the holder of the vtable.
  auto m = read_stab_lines({{kSo, 0, 0, "c.cc"},
                            {kLsym, 0, 0, "int:t1=r1;-2147483648;2147483647;"},
                            {kLsym, 0, 0, "plain:T2=s8a:1,0,32;gone:1,0,0;;"},
                            {kLsym, 0, 0, "stat:T3=s4n:1:_ZN4stat1nE;;"},
                            {kLsym, 0, 0, "B:T4=s4;"},
                            {kLsym, 0, 0, "D:T5=s4!1,120,4;;~%4;"}});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(print_model(m.get()),
            "c.cc:\ntypedef int32 int;\n"
            "struct plain { /* size 8 id 1 */\n  int a; /* bitsize 32, bitpos 0 */\n"
            " /* ignore */:\n  int gone; /* bitpos 0 */\n};\n"
            "class stat { /* size 4 id 2 */\n public:\n  static int n; /* _ZN4stat1nE */\n};\n"
            "struct B { /* size 4 id 3 */\n};\n"
            "class D : public virtual struct B /* id 3 */ { /* size 4 vtable struct B /* id 3 */  "
            "id 4 */\n};\n");
}

}  // namespace
