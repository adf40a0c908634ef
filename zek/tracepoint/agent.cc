// The in-process agent: "set agent", the agent library's three symbols,
// and what the native target asks about them.
#include "zek/tracepoint/agent.h"

#include <cstdint>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/target/target_hooks.h"

namespace {

// Keeps the on/off agent setting and the addresses of three agent symbols in one static
// agent_state. Turning the setting on searches the program's objfiles until one has all the
// symbols, then asks the top target, which has the last word: a refusal or an error puts the
// setting back to off. Objfiles that appear later are searched by an observer while the setting is
// not off and no full set has been found.
const char agent_on[] = "on";
const char agent_off[] = "off";
const char *const agent_enums[] = {agent_on, agent_off, nullptr};

struct agent_state {
  const char *setting = agent_off;
  bool symbols_found = false;
  CORE_ADDR addresses[3] = {0, 0, 0};
  uint32_t capability = 0;
};

agent_state &state() {
  static agent_state s;
  return s;
}

const char *const agent_symbol_names[3] = {"zek_agent_helper_thread_id", "zek_agent_cmd_buf",
                                           "zek_agent_capability"};

void set_agent_command(const char *, int, cmd_list_element *) {
  agent_state &s = state();
  // Compares pointers, not text, so setting must hold one of the agent_enums entries itself.
  bool on = s.setting == agent_on;
  if (on && !s.symbols_found)
    for (objfile *of : current_program_space()->objfiles)
      if (agent_find_symbols(of) == 0) break;
  try {
    if (!top_of_target_stack()->use_agent(on)) s.setting = agent_off;
  } catch (...) {
    // A target that cannot say leaves the agent unused.
    s.setting = agent_off;
    // Rethrown so that the caller still sees the error after the setting has been put back.
    throw;
  }
}

void show_agent_command(ui_file *, int, cmd_list_element *, const char *value) {
  stdout_printf_paged("Debugger's willingness to use agent in inferior as a helper is %s.\n",
                      value);
}

}  // namespace

int agent_find_symbols(objfile *of) {
  agent_state &s = state();
  // Cleared first, so a failed search leaves the flag false even if an earlier objfile had set it.
  s.symbols_found = false;
  int result = 0;
  for (int i = 0; i < 3; ++i) {
    bound_minimal_symbol m = lookup_minimal_symbol(agent_symbol_names[i], nullptr, of);
    if (m.minsym == nullptr) {
      result = -1;
      // Goes on to the other names, so a partial match still stores addresses; they form a full
      // set only when symbols_found is true.
      continue;
    }
    s.addresses[i] = get_msymbol_address(m.of, m.minsym);
  }
  if (result == 0) s.symbols_found = true;
  return result;
}

bool agent_symbols_found() { return state().symbols_found; }

void agent_forget_capabilities() { state().capability = 0; }

void register_agent_setting() {
  agent_state &s = state();
  add_setshow_enum_setting("agent", class_running, agent_enums, &s.setting,
                           "Set debugger's willingness to use agent as a helper.",
                           "Show debugger's willingness to use agent as a helper.",
                           "If on, ZEK will delegate some of the debugging operations to the\n"
                           "agent, if the target supports it.  This will speed up those\n"
                           "operations that are supported by the agent.\n"
                           "If off, ZEK will not use agent, even if such is supported by the\n"
                           "target.",
                           set_agent_command, show_agent_command, &cli_lists.setlist,
                           &cli_lists.showlist);
  zek::observers::events.new_objfile.add_observer([](objfile *of) {
    agent_state &st = state();
    if (of != nullptr && !st.symbols_found && st.setting != agent_off) agent_find_symbols(of);
  });
  static class : public agent_interface {
    bool agent_library_loaded() override { return agent_symbols_found(); }
  } answers;
  install_hooks<agent_interface>(answers);
}

void _install_agent() {
  // Assigns over the existing object, so the address of setting given to add_setshow_enum_setting
  // stays valid.
  register_session_reset([] { state() = agent_state(); });
}
