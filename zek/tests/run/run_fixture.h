// The run-control test fixture: the execution fixture (zek/tests/data/prog)
// built by our as and ld and loaded into a debugger initialised once, the
// line rows of main, and a test base that stops one thread in the program
// under the scripted process target.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "tests/support/scratch_dir.h"
#include "vof/vof.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/support/cli_out.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/exceptions.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/arch/blockframe.h"
#include "zek/target/dcache.h"
#include "zek/target/target.h"
#include "zek/tests/process_events_fake.h"
#include "zek/top/event_top.h"
#include "zek/top/interps.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"
#include "zek/symtab/line_table.h"

namespace zektest {

// The debugger, initialised once, printing into one string stream.
struct debugger {
  testsupport::scratch_dir dir{"zek-run"};
  string_file out;
  string_file err;
  std::string error;
  CORE_ADDR main_start = 0, main_end = 0;

  static debugger &get() {
    static debugger d;
    return d;
  }

 private:
  debugger() {
    static ui console(stdin, stdout, stderr);
    set_current_ui(&console);
    main_ui = &console;
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    static cli_ui_out builder(&out);
    current_uiout = &builder;
    vof_library_init();
    zek_session.batch_flag = true;
    zek_initialize_modules();
    install_problem_handlers();
    internal_error_problem().should_quit = internal_problem_no;
    internal_error_problem().should_dump_core = internal_problem_no;
    set_top_level_interpreter("console");
    std::string obj = dir.file("prog.o"), prog = dir.file("prog");
    std::string as = std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + obj + " " ZEK_PROG_DIR "/prog.s";
    std::string ld = std::string(ZEK_LD_PROGRAM) + " -T " ZEK_RUNTIME_SOURCE "/leon3.ld -o " +
                     prog + " " ZEK_RUNTIME_BUILD "/start.o " + obj +
                     " " ZEK_RUNTIME_BUILD "/libleon3rt.a";
    if (std::system(as.c_str()) != 0 || std::system(ld.c_str()) != 0) {
      error = "could not build the fixture";
      return;
    }
    try {
      execute_command(("file " + prog).c_str(), 0);
      execute_command("directory " ZEK_PROG_DIR, 0);
      const char *name = nullptr;
      CORE_ADDR start = 0, end = 0;
      bound_minimal_symbol m = lookup_minimal_symbol_by_name("main");
      if (m.minsym == nullptr || !find_pc_partial_function(m.minsym->address, &name, &start, &end))
        error = "no main";
      main_start = start;
      main_end = end;
    } catch (const zek_exception &ex) {
      error = ex.what();
    }
    // The session as start-up left it, which each case's reset comes back
    // to.
    zek_session_reset();
  }
};

// Where each line-table row of main starts: (pc, line).
inline std::vector<std::pair<CORE_ADDR, int>> main_rows() {
  debugger &d = debugger::get();
  std::vector<std::pair<CORE_ADDR, int>> rows;
  for (CORE_ADDR pc = d.main_start; pc < d.main_end; pc += 4) {
    symtab_and_line sal = find_line_at_pc_in_section(pc, nullptr, 0);
    if (sal.pc == pc && sal.line != 0) rows.emplace_back(pc, sal.line);
  }
  return rows;
}

// The first row of LINE in main, at or after FROM.
inline CORE_ADDR row_of(int line, CORE_ADDR from = 0) {
  for (auto [pc, l] : main_rows())
    if (l == line && pc >= from) return pc;
  ADD_FAILURE() << "no row for line " << line;
  return 0;
}

// An address as the debugger prints a 32-bit one.
inline std::string address_text(CORE_ADDR a) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%08llx", static_cast<unsigned long long>(a));
  return buf;
}

// The whole text of a file the debugger wrote.
inline std::string file_text(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The address of breakpoint N's first location.
inline CORE_ADDR breakpoint_address(int number) {
  breakpoint *b = breakpoint_by_number(number);
  return b != nullptr && b->loc != nullptr ? b->loc->address : 0;
}

// The pc of main's call to FUNCTION: a SPARC call is 01 and a 30-bit word
// displacement.
inline CORE_ADDR call_site_of(const char *function) {
  debugger &d = debugger::get();
  bound_minimal_symbol m = lookup_minimal_symbol_by_name(function);
  if (m.minsym == nullptr) return 0;
  for (CORE_ADDR pc = d.main_start; pc < d.main_end; pc += 4) {
    zek_byte b[4];
    if (target_read_memory_exact(pc, b, 4) != 0) return 0;
    uint32_t insn = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    if ((insn >> 30) != 1) continue;
    CORE_ADDR target = pc + (static_cast<CORE_ADDR>(insn << 2) & 0xffffffff);
    if ((target & 0xffffffff) == m.minsym->address) return pc;
  }
  return 0;
}

class RunControl : public ::testing::Test {
 protected:
  void SetUp() override {
    debugger &d = debugger::get();
    ASSERT_EQ(d.error, "");
    d.out.clear();
    d.err.clear();
    top_ = std::make_unique<scoped_top_target>(&fake_);
  }
  void TearDown() override {
    debugger &d = debugger::get();
    if (HasFailure())
      std::fprintf(stderr, "out: %s\nerr: %s\n", d.out.string().c_str(), d.err.string().c_str());
    if (current_inferior()->pid != 0) {
      switch_to_no_thread();
      exit_inferior_quietly(current_inferior());
    }
    // A fresh session: no breakpoints, nothing run, inferior 1 alone with
    // its threads numbered from 1, values numbered from $1; then nothing
    // read from the fake outlives it.
    zek_session_reset();
    target_state_changed();
    top_.reset();
  }

  std::string run(const char *command) {
    debugger &d = debugger::get();
    d.out.clear();
    try {
      execute_command(command, 0);
    } catch (const zek_exception &ex) {
      // As at the top level: an error gives the console its input back.
      reenable_console_input();
      return std::string("error: ") + ex.what();
    }
    return d.out.string();
  }
  // A continue as the resuming commands make it.
  std::string resume_all() {
    debugger &d = debugger::get();
    d.out.clear();
    clear_proceed_status(0);
    all_uis_start_sync_execution();
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    wait_sync_command_done();
    return d.out.string();
  }
  // What a single step from each pc leaves in the log: SPARC steps in
  // software, with a breakpoint at the next instruction.
  static std::vector<std::string> steps_from(std::initializer_list<CORE_ADDR> pcs) {
    std::vector<std::string> log;
    for (CORE_ADDR pc : pcs) {
      log.push_back("insert " + hex(pc + 4));
      log.push_back("continue at " + hex(pc));
      log.push_back("remove " + hex(pc + 4));
    }
    return log;
  }
  size_t resumes() const {
    size_t n = 0;
    for (const std::string &line : fake_.log) n += line.rfind("continue at ", 0) == 0;
    return n;
  }
  static std::string hex(CORE_ADDR a) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(a));
    return buf;
  }

  process_events_fake fake_;
  std::unique_ptr<scoped_top_target> top_;
};

}  // namespace zektest
