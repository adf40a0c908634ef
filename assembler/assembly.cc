// The current assembly and the making of a fresh one.
#include "assembler/assembly.h"

#include "assembler/as.h"
#include "assembler/module_state.h"

// The settings belong to no module: the run's record makes them.
template struct state_deleter<as_settings>;
template owned_state<as_settings> make_state<as_settings>();

std::unique_ptr<assembly> current_assembly;

void new_assembly() {
  // The old run goes before the new one is made, so two are never alive.
  current_assembly.reset();
  current_assembly = std::make_unique<assembly>();
}
