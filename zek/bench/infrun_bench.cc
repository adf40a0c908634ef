// Stops handled per second by run control over the scripted process
// target, for a thread of the program given that stops again and again:
//   signal     with a signal that neither stops nor prints (event handler,
//              stop status, one resume);
//   condition  at "break main if counter > 3", false in the program's
//              memory (stop status with the condition, a step over the
//              breakpoint with it removed, its re-insertion and a resume).
//   infrun_bench PROGRAM [EVENTS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zek/arch/blockframe.h"
#include "zek/bench/bench_debugger.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/infrun/infrun.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/process_events_fake.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [EVENTS]\n", argv[0]);
    return 2;
  }
  int events = argc > 2 ? std::atoi(argv[2]) : 100000;
  start_bench_debugger();
  execute_command((std::string("file ") + argv[1]).c_str(), 0);
  execute_command("handle SIGUSR1 nostop noprint pass", 0);
  bound_minimal_symbol m = lookup_minimal_symbol_by_name("main");
  if (m.minsym == nullptr) {
    std::fprintf(stderr, "no main in %s\n", argv[1]);
    return 1;
  }
  CORE_ADDR pc = m.minsym->address;
  execute_command("break main if counter > 3", 0);
  CORE_ADDR at = breakpoint_by_number(1)->loc->address;

  for (int pass = 0; pass < 2; ++pass) {
    zektest::process_events_fake fake;
    scoped_top_target top(&fake);
    fake.start(pass == 0 ? pc : at - 4);
    for (int i = 0; i < events; ++i) {
      if (pass == 0) {
        fake.events.push_back(zektest::stop_at(pc, ZEK_SIGNAL_USR1));
      } else {
        fake.events.push_back(zektest::stop_at(at));
        fake.events.push_back(zektest::stop_at(at + 4));
      }
    }
    fake.events.push_back(zektest::exit_with(0));
    auto t0 = std::chrono::steady_clock::now();
    clear_proceed_status(0);
    all_uis_start_sync_execution();
    proceed(static_cast<CORE_ADDR>(-1), ZEK_SIGNAL_DEFAULT);
    wait_sync_command_done();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    std::printf("%s: %d stops in %.3f s: %.0f stops/s\n", pass == 0 ? "signal" : "condition",
                events, took.count(), events / took.count());
  }
  return 0;
}
