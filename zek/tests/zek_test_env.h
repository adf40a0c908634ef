// A UI over string streams for the support layer's tests, with every
// process-wide record the tests touch put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "zek/cli/cli_style.h"
#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"

namespace zektest {

// Internal problems reported by the debugger's handler, with confirm off and
// both decisions "no", end in the quit "Command aborted.".
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console_ = std::make_unique<ui>(stdin, stdout, stderr);
    console_->m_zek_stdout = &out_;
    console_->m_zek_stderr = &err_;
    console_->m_zek_stdlog = &log_;
    // The program's output, like the console's, goes to the captured streams.
    console_->m_zek_stdtarg = &out_;
    console_->m_zek_stdtargerr = &err_;
    old_ui_ = set_current_ui(console_.get());
    old_main_ = main_ui;
    main_ui = console_.get();
    reset_pager_state();
    install_problem_handlers();
    internal_error_problem().should_quit = internal_problem_no;
    internal_error_problem().should_dump_core = internal_problem_no;
    internal_warning_problem().should_quit = internal_problem_no;
    internal_warning_problem().should_dump_core = internal_problem_no;
    zek_session.batch_flag = false;
    zek_session.confirm = true;
    cli_styling = true;
  }
  void TearDown() override {
    reset_pager_state();
    installed_interface<zek_problem_handlers>() = &interface_defaults<zek_problem_handlers>();
    set_current_ui(old_ui_);
    main_ui = old_main_;
    current_uiout = nullptr;
    zek_session.batch_flag = false;
    zek_session.confirm = true;
  }

  // The message of the user error the call raises, or "" when none.
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      EXPECT_EQ(ex.reason, RETURN_ERROR) << ex.what();
      return ex.what();
    }
    return "";
  }

  // What the internal error the call raises reports, or "" when none.
  std::string internal_error_of(const std::function<void()> &call) {
    err_.clear();
    try {
      call();
    } catch (const zek_exception &ex) {
      if (ex.reason == RETURN_QUIT) return err_.string();
    }
    return "";
  }

  string_file out_, err_, log_;
  std::unique_ptr<ui> console_;
  ui *old_ui_ = nullptr;
  ui *old_main_ = nullptr;
};

}  // namespace zektest
