// Argument types from mangled method names, old-style and Itanium.
#include <gtest/gtest.h>

#include "kitra/tests/debug/debug_test_util.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Passes mangled method names to the stabs reader's argument parser and checks the types and the
// varargs flag it returns. The fixture names two types, "int" and "T", in the model, so a result
// can be compared by address with the very type that was defined. Its helper copies the returned
// array into a vector and records a failure separately. The names cover the old style first and
// the Itanium style after it.
class Mangled : public testing::Test {
 protected:
  void SetUp() override {
    m = debug_model_new();
    h = stab_reader_start(m.get(), nullptr, true, nullptr, 0);
    debug_set_filename(m.get(), "m.cc");
    int_type = debug_name_type(m.get(), "int", debug_make_int_type(m.get(), 4, false));
    T = debug_name_type(m.get(), "T", debug_make_int_type(m.get(), 2, true));
  }
  std::vector<debug_type *> args(const char *physname, bool *varargs, unsigned len = 0) {
    debug_type **a = stab_demangle_argtypes(m.get(), h, physname, varargs, len);
    std::vector<debug_type *> out;
    // Null means failure, while an array with just its end marker means no arguments. Both give an
    // empty vector, so the flag tells them apart; once set, it stays set for the rest of the test.
    if (a == nullptr) {
      failed = true;
      return out;
    }
    for (; *a != nullptr; ++a) out.push_back(*a);
    return out;
  }
  std::unique_ptr<debug_model> m;
  stab_handle *h = nullptr;
  debug_type *int_type = nullptr, *T = nullptr;
  bool failed = false;
};

TEST_F(Mangled, ClassMemberWithAnIntArgument) {
  // Starts at the opposite of the expected value, which proves that the parser wrote the flag.
  bool varargs = true;
  auto a = args("bar__3fooi", &varargs);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], int_type);
  EXPECT_FALSE(varargs);
}

TEST_F(Mangled, TrailingEMeansVarargs) {
  bool varargs = false;
  // "Pc" is a pointer to char. The closing "e" sets the flag and adds no argument.
  auto a = args("bar__3fooPce", &varargs);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]->kind, DEBUG_KIND_POINTER);
  EXPECT_TRUE(varargs);
}

TEST_F(Mangled, BackReferenceRepeatsARememberedType) {
  bool varargs;
  // Remembered: 0 "3foo" (the class), 1 "i", 2 "Pc"; T1 is the int again.
  auto a = args("bar__3fooiPcT1", &varargs);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[2], int_type);
  CaptureStderr();
  // Just the class and the int have been remembered, so index 5 does not exist. The message quotes
  // the name from the arguments onward.
  args("bar__3fooiT5", &varargs);
  EXPECT_TRUE(failed);
  EXPECT_EQ(GetCapturedStderr(), "bad mangled name `iT5'\n");
}

TEST_F(Mangled, RepeatCountExpandsAndIsBounded) {
  bool varargs;
  // N31 repeats remembered type 1 three times: the first int plus three copies makes four.
  auto a = args("bar__3fooiN31", &varargs);
  EXPECT_EQ(a.size(), 4u);
  CaptureStderr();
  // The underscore ends a count of several digits. A count this large must be refused rather than
  // expanded.
  args("bar__3fooiN999999_1", &varargs);
  EXPECT_TRUE(failed);
  EXPECT_NE(GetCapturedStderr().find("bad mangled name"), std::string::npos);
}

TEST_F(Mangled, QualifiedNameEndingInAKnownTypedef) {
  bool varargs;
  // Q2 announces two parts, "foo" and "T". The last one is a known typedef, so the result is that
  // type itself.
  auto a = args("bar__3fooQ23foo1T", &varargs);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], T);
}

TEST_F(Mangled, RebuiltNameStartsAfterTheFunctionName) {
  bool varargs;
  // The 3 is the length of "bar", so parsing starts at the two underscores; the "C" marks a const
  // method.
  auto a = args("bar__C3fooi", &varargs, 3);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], int_type);
}

TEST_F(Mangled, NamesWithoutASignatureFail) {
  bool varargs;
  CaptureStderr();
  args("plain", &varargs);
  EXPECT_TRUE(failed);
  EXPECT_EQ(GetCapturedStderr(), "bad mangled name `plain'\n");
}

TEST_F(Mangled, ItaniumFunctionWithoutParameters) {
  bool varargs = true;
  // The "v" stands for an empty parameter list, which is a success with no types.
  auto a = args("_ZN3foo3barEv", &varargs);
  EXPECT_TRUE(a.empty());
  EXPECT_FALSE(failed);
  EXPECT_FALSE(varargs);
}

TEST_F(Mangled, ItaniumParametersAndVarargs) {
  bool varargs = false;
  // "PKc" is a pointer to const char, and "z" is the ellipsis.
  auto a = args("_ZN3foo3barEPKcz", &varargs);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]->kind, DEBUG_KIND_POINTER);
  EXPECT_EQ(a[0]->target->kind, DEBUG_KIND_CONST);
  EXPECT_TRUE(varargs);
}

TEST_F(Mangled, ItaniumVariableIsNotAFunction) {
  bool varargs;
  CaptureStderr();
  // Nothing follows the "E" that ends the nested name, so there are no parameters and the name is
  // a variable.
  args("_ZN3foo1xE", &varargs);
  EXPECT_TRUE(failed);
  EXPECT_EQ(GetCapturedStderr(), "Demangled name is not a function\n");
}

}  // namespace
