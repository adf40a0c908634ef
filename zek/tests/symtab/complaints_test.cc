// Complaints: off by default, limited per message site, printed with their
// prefix or handed to the warning hook, forgotten between reads; and the
// producer strings that name the compiler family and Intel's compiler.
#include "zek/symtab/complaints.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "zek/tests/zek_test_env.h"

namespace {

class ComplaintsTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    stop_whining() = 0;
    reset_complaint_counters();
  }
  void TearDown() override {
    stop_whining() = 0;
    reset_complaint_counters();
    UiTest::TearDown();
  }
};

void say_odd(int n) { complaint("odd value %d", n); }
void say_other() { complaint("another message"); }

TEST_F(ComplaintsTest, OffByDefaultNothingPrintedOrCounted) {
  say_odd(1);
  EXPECT_EQ(err_.string(), "");
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(ComplaintsTest, EachSitePrintsUpToTheLimitBetweenReads) {
  stop_whining() = 2;
  say_odd(1);
  say_odd(2);
  say_odd(3);
  say_other();
  EXPECT_EQ(err_.string(),
            "During symbol reading: odd value 1\nDuring symbol reading: odd value 2\n"
            "During symbol reading: another message\n");
  err_.clear();
  reset_complaint_counters();
  say_odd(4);
  say_odd(5);
  say_odd(6);
  EXPECT_EQ(err_.string(),
            "During symbol reading: odd value 4\nDuring symbol reading: odd value 5\n");
}

std::string hooked;
void hook(const char *fmt, va_list args) {
  char text[128];
  std::vsnprintf(text, sizeof text, fmt, args);
  hooked = text;
}

TEST_F(ComplaintsTest, WarningHookTakesThem) {
  stop_whining() = 1;
  hooked.clear();
  warning_hook_fn old = zek_warnings.deprecated_warning_hook;
  zek_warnings.deprecated_warning_hook = hook;
  say_odd(7);
  zek_warnings.deprecated_warning_hook = old;
  EXPECT_EQ(hooked, "odd value 7");
  EXPECT_EQ(err_.string(), "");
}

TEST(Producers, CompilerFamily) {
  struct {
    const char *producer;
    bool recognised;
    int major, minor, four_minor;
  } cases[] = {
      {"TOLK C 4.7.2", true, 4, 7, 7}, {"TOLK C++14 5.0.0", true, 5, 0, INT_MAX},
      {"TOLK C 3.4", true, 3, 4, -1},  {"TOLK C 4.9 -O2", true, 4, 9, 9},
      {"TOLK C", false, 0, 0, -1},     {"TOLKC 4.7", false, 0, 0, -1},
      {nullptr, false, 0, 0, -1},
  };
  for (const auto &c : cases) {
    int major = 0, minor = 0;
    EXPECT_EQ(producer_is_ocra_compiler(c.producer, &major, &minor), c.recognised)
        << (c.producer ? c.producer : "null");
    if (c.recognised) {
      EXPECT_EQ(major, c.major) << c.producer;
      EXPECT_EQ(minor, c.minor) << c.producer;
    }
    EXPECT_EQ(ocra_compiler_4_minor(c.producer), c.four_minor)
        << (c.producer ? c.producer : "null");
  }
  EXPECT_TRUE(producer_is_ocra_compiler("TOLK Fortran 6.1", nullptr, nullptr));
}

TEST_F(ComplaintsTest, IntelCompilerVersions) {
  int major = -1, minor = -1;
  EXPECT_TRUE(producer_is_intel_compiler("Intel(R) C Compiler Version 14.0.1.106", &major, &minor));
  EXPECT_EQ(major, 14);
  EXPECT_EQ(minor, 1);
  EXPECT_TRUE(producer_is_intel_compiler("Intel(R) C Compiler Version 13.0", &major, &minor));
  EXPECT_EQ(major, 13);
  EXPECT_EQ(minor, 0);
  EXPECT_FALSE(producer_is_intel_compiler("TOLK C 4.7", &major, &minor));
  // No version: a warning the first time only.
  EXPECT_FALSE(producer_is_intel_compiler("Intel(R) C Compiler", &major, &minor));
  EXPECT_NE(err_.string().find("Could not recognize version of Intel Compiler in: \"Intel(R) C "
                               "Compiler\""),
            std::string::npos)
      << err_.string();
  err_.clear();
  EXPECT_FALSE(producer_is_intel_compiler("Intel(R) C Compiler", &major, &minor));
  EXPECT_EQ(err_.string(), "");
}

}  // namespace
