// Thread-local addresses: the architecture's hooks and the top target's
// answer, and each failure code turned into its message about the file.
#include <gtest/gtest.h>

#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/inferior/zekthread.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/thread_local.h"
#include "zek/tests/test_target.h"
#include "zek/tests/type_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// A layer whose thread-local lookup fails with a chosen code, or answers
// load module plus offset.
class tls_target : public test_layer {
 public:
  CORE_ADDR get_thread_local_address(ptid_t ptid, CORE_ADDR lm, CORE_ADDR offset) override {
    ++asked;
    seen_pid = ptid.pid;
    if (code != ERRCODE_NONE) raise_error_with_code(code, "no TCB here");
    return lm + offset;
  }
  std::string pid_to_str(ptid_t ptid) override { return "process " + std::to_string(ptid.pid); }
  zek_error_code code = ERRCODE_NONE;
  int asked = 0;
  int seen_pid = 0;
};

CORE_ADDR module_at_0x1000(objfile *) { return 0x1000; }
CORE_ADDR arch_address(zekarch *, ptid_t, CORE_ADDR lm, CORE_ADDR offset) {
  return lm + offset + 0x10000;
}

class ThreadLocalTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    old_arch_ = target_zekarch();
    old_ptid_ = inferior_ptid;
    inferior_ptid = ptid_t{42, 42, 0};
    set_target_zekarch(arch_.get());
  }
  void TearDown() override {
    inferior_ptid = old_ptid_;
    if (old_arch_ != nullptr) set_target_zekarch(old_arch_);
    TypeTest::TearDown();
  }
  std::string failure(CORE_ADDR offset = 8) {
    try {
      resolve_thread_local_address(of_.get(), offset);
    } catch (const zek_exception_error &ex) {
      return ex.what();
    }
    return "(no error)";
  }
  tls_target target_;
  scoped_top_target top_{&target_};
  zekarch *old_arch_ = nullptr;
  ptid_t old_ptid_;
};

TEST_F(ThreadLocalTest, WithoutTheLoadModuleHookNoTargetIsAsked) {
  EXPECT_EQ(failure(), "Cannot find thread-local variables on this target");
  EXPECT_EQ(target_.asked, 0);
}

TEST_F(ThreadLocalTest, TheArchitectureOrElseTheTargetComputesTheAddress) {
  arch_->fetch_tls_load_module_address = module_at_0x1000;
  EXPECT_EQ(resolve_thread_local_address(of_.get(), 8), 0x1008u);
  EXPECT_EQ(target_.asked, 1);
  EXPECT_EQ(target_.seen_pid, 42);
  arch_->get_thread_local_address = arch_address;
  EXPECT_EQ(resolve_thread_local_address(of_.get(), 8), 0x11008u);
  EXPECT_EQ(target_.asked, 1);
}

TEST_F(ThreadLocalTest, FailureCodesNameTheFile) {
  arch_->fetch_tls_load_module_address = module_at_0x1000;
  const struct {
    zek_error_code code;
    bool library;
    const char *message;
  } cases[] = {
      {ERRCODE_TLS_NO_LIBRARY, false, "Cannot find thread-local variables in this thread library."},
      {ERRCODE_TLS_NO_LIBRARY, true, "Cannot find thread-local variables in this thread library."},
      {ERRCODE_TLS_MODULE_NOT_FOUND, false,
       "Cannot find executable file `prog' in dynamic linker's load module list"},
      {ERRCODE_TLS_MODULE_NOT_FOUND, true,
       "Cannot find shared library `prog' in dynamic linker's load module list"},
      {ERRCODE_TLS_NOT_ALLOCATED, false,
       "The inferior has not yet allocated storage for thread-local variables in\nthe "
       "executable `prog'\nfor process 42"},
      {ERRCODE_TLS_NOT_ALLOCATED, true,
       "The inferior has not yet allocated storage for thread-local variables in\nthe shared "
       "library `prog'\nfor process 42"},
      {ERRCODE_TLS_OTHER, false,
       "Cannot find thread-local storage for process 42, executable file prog:\nno TCB here"},
      {ERRCODE_TLS_OTHER, true,
       "Cannot find thread-local storage for process 42, shared library prog:\nno TCB here"},
      // Any other failure passes unchanged.
      {ERRCODE_GENERIC, false, "no TCB here"},
      {ERRCODE_MEMORY, true, "no TCB here"},
  };
  for (const auto &c : cases) {
    target_.code = c.code;
    if (c.library)
      of_->flags |= OBJF_FROM_SHLIB;
    else
      of_->flags &= ~OBJF_FROM_SHLIB;
    EXPECT_EQ(failure(), c.message) << c.code << " " << c.library;
  }
}

}  // namespace
}  // namespace zektest
