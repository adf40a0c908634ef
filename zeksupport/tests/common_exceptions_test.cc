// Exceptions: values, throwing by reason, equivalence, the set-jump catcher
// protocol and the allocation operators.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "libmoru/instrumented.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"

namespace {

// Internal problems become a quit carrying the reason as its message, so
// the tests can see them.
[[noreturn]] void throwing_internal_error(const char *, int, const char *fmt, va_list args) {
  std::string text = vprintf_to_string(fmt, args);
  throw zek_exception_quit(zek_exception(RETURN_QUIT, ERRCODE_NONE, "%s", text.c_str()));
}

class throwing_handlers final : public zek_problem_handlers {
 public:
  void internal_error(const char *file, int line, const char *fmt, va_list args) override {
    throwing_internal_error(file, line, fmt, args);
  }
};

class ExceptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = installed_interface<zek_problem_handlers>();
    install_hooks<zek_problem_handlers>(handlers_);
  }
  void TearDown() override { installed_interface<zek_problem_handlers>() = old_; }

 private:
  throwing_handlers handlers_;
  zek_problem_handlers *old_ = nullptr;
};

zek_exception make(int reason, zek_error_code code, const char *text) {
  return text ? zek_exception(reason, code, "%s", text) : zek_exception(reason, code);
}

TEST_F(ExceptionTest, CopySharesMessageMoveTakesIt) {
  zek_exception a(RETURN_ERROR, ERRCODE_GENERIC, "x%d", 1);
  zek_exception b = a;
  EXPECT_EQ(a.message.get(), b.message.get());
  zek_exception c = std::move(a);
  EXPECT_EQ(a.message, nullptr);
  EXPECT_STREQ(c.what(), "x1");
}

TEST_F(ExceptionTest, ThrowExceptionPicksClassByReason) {
  try {
    throw_exception(make(RETURN_ERROR, ERRCODE_MEMORY, "m"));
  } catch (const zek_exception_quit &) {
    FAIL() << "an error caught as a quit";
  } catch (const zek_exception_error &e) {
    EXPECT_EQ(e.error, ERRCODE_MEMORY);
  }
  EXPECT_THROW(throw_exception(make(RETURN_QUIT, ERRCODE_NONE, "q")), zek_exception_quit);
  try {
    throw_exception(zek_exception());
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "void throw_exception(zek_exception&&): invalid return reason");
  }
}

TEST_F(ExceptionTest, RaiseFunctionsCarryCodes) {
  try {
    raise_error_with_code(ERRCODE_NOT_FOUND, "No symbol %s.", "x");
  } catch (const zek_exception_error &e) {
    EXPECT_EQ(e.reason, RETURN_ERROR);
    EXPECT_EQ(e.error, ERRCODE_NOT_FOUND);
    EXPECT_STREQ(e.what(), "No symbol x.");
  }
  try {
    raise_error("plain");
  } catch (const zek_exception_error &e) {
    EXPECT_EQ(e.error, ERRCODE_GENERIC);
  }
  try {
    raise_quit("Quit");
  } catch (const zek_exception_quit &e) {
    EXPECT_EQ(e.reason, RETURN_QUIT);
    EXPECT_EQ(e.error, ERRCODE_NONE);
  }
}

struct EquivalenceCase {
  const char *name;
  zek_exception a, b;
  bool equal;
};

TEST_F(ExceptionTest, Equivalence) {
  const EquivalenceCase cases[] = {
      {"same", make(-1, ERRCODE_GENERIC, "t"), make(-1, ERRCODE_GENERIC, "t"), true},
      {"codes differ", make(-1, ERRCODE_GENERIC, "t"), make(-1, ERRCODE_MEMORY, "t"), false},
      {"texts differ", make(-1, ERRCODE_GENERIC, "t"), make(-1, ERRCODE_GENERIC, "u"), false},
      {"missing is empty", make(-1, ERRCODE_GENERIC, nullptr), make(-1, ERRCODE_GENERIC, ""), true},
      {"reasons differ", make(-1, ERRCODE_NONE, "t"), make(-2, ERRCODE_NONE, "t"), false},
  };
  for (const auto &c : cases) EXPECT_EQ(exceptions_equivalent(c.a, c.b), c.equal) << c.name;
}

// A protected region as the line editor's wrapper writes it.
template <typename Body>
bool protected_region(Body body, int mask, zek_exception *out) {
  sigjmp_buf *buf = jump_catcher_push();
  sigsetjmp(*buf, 0);
  while (jump_catcher_step_outer())
    while (jump_catcher_step_inner()) body();
  return jump_catcher_catch(out, mask);
}

TEST_F(ExceptionTest, CatcherRegionThatCompletes) {
  int depth = jump_catcher_depth();
  int runs = 0;
  zek_exception ex;
  EXPECT_FALSE(protected_region([&] { ++runs; }, RETURN_MASK_ALL, &ex));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(jump_catcher_depth(), depth);
}

TEST_F(ExceptionTest, CatcherCatchesInMask) {
  // The thrown value lives outside the region: the jump runs no destructors.
  const zek_exception thrown(RETURN_ERROR, ERRCODE_MEMORY, "bad");
  zek_exception ex;
  EXPECT_TRUE(protected_region([&] { jump_catcher_throw(thrown); }, RETURN_MASK_ALL, &ex));
  EXPECT_EQ(ex.reason, RETURN_ERROR);
  EXPECT_STREQ(ex.what(), "bad");
  EXPECT_EQ(jump_catcher_depth(), 0);
}

TEST_F(ExceptionTest, CatcherRelaysOutsideMask) {
  const zek_exception thrown(RETURN_ERROR, ERRCODE_GENERIC, "e");
  zek_exception outer, inner;
  EXPECT_TRUE(protected_region(
      [&] {
        protected_region([&] { jump_catcher_throw(thrown); }, RETURN_MASK_QUIT, &inner);
        ADD_FAILURE() << "the error came back to the inner region";
      },
      RETURN_MASK_ALL, &outer));
  EXPECT_EQ(outer.reason, RETURN_ERROR);
  EXPECT_STREQ(outer.what(), "e");
  EXPECT_EQ(jump_catcher_depth(), 0);
}

TEST_F(ExceptionTest, CatcherStepInWrongPhaseIsBadState) {
  jump_catcher_push();
  try {
    jump_catcher_step_inner();
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "bad state");
  }
  zek_exception ex;
  EXPECT_FALSE(jump_catcher_catch(&ex, RETURN_MASK_ALL));
}

TEST_F(ExceptionTest, AllocationNeverNull) {
  void *a = ::operator new(0);
  void *b = ::operator new(0);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  ::operator delete(a);
  ::operator delete(b);
  auto *z = static_cast<unsigned char *>(checked_calloc(0, 8));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z[0], 0);
  std::free(z);
  void *r = checked_realloc(nullptr, 10);
  EXPECT_NE(r, nullptr);
  std::free(r);
}

TEST_F(ExceptionTest, AllocationFailureMessage) {
  keep_allocation_reserve();
  try {
    report_allocation_failure(0);
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "virtual memory exhausted.");
  }
  keep_allocation_reserve();
  try {
    report_allocation_failure(12);
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "virtual memory exhausted: can't allocate 12 bytes.");
  }
}

// A second failure before the next command line (a script caught the
// first) ends its command too: the reserve is taken again at the failure.
TEST(AllocationFailureDeathTest, SecondFailureEndsItsCommandToo) {
  EXPECT_EXIT(
      {
        keep_allocation_reserve();
        for (int i = 0; i < 2; ++i) {
          try {
            report_allocation_failure(5);
          } catch (const zek_exception_quit &e) {
            if (std::strcmp(e.what(), "virtual memory exhausted: can't allocate 5 bytes.") != 0)
              _exit(2);
          }
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Only when not even the reserve can be had (the address space used up)
// can no report be made: one line, and the session ends.  The sanitizer's
// allocator does not return null at such a limit.
TEST(AllocationFailureDeathTest, NoReserveToBeHadEndsTheSession) {
  if constexpr (moru_address_sanitizer) GTEST_SKIP() << "the sanitizer's allocator aborts";
  EXPECT_EXIT(
      {
        keep_allocation_reserve();
        try {
          report_allocation_failure(5);
        } catch (const zek_exception_quit &) {
        }
        rlimit none = {};
        setrlimit(RLIMIT_AS, &none);
        report_allocation_failure(5);
      },
      ::testing::ExitedWithCode(1), "^virtual memory exhausted.\n$");
}

TEST_F(ExceptionTest, BadAllocIsAQuit) {
  zek_exception q(RETURN_QUIT, ERRCODE_NONE, "Command aborted.");
  try {
    throw zek_quit_bad_alloc(std::move(q));
  } catch (const std::bad_alloc &e) {
    try {
      throw;
    } catch (const zek_exception_quit &quit) {
      EXPECT_EQ(quit.reason, RETURN_QUIT);
      EXPECT_STREQ(quit.what(), "Command aborted.");
    }
  }
}

}  // namespace
