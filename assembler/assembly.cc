// The current assembly and the making of a fresh one.
#include "assembler/assembly.h"

std::unique_ptr<assembly> current_assembly;

void new_assembly() {
  // The old run goes before the new one is made, so two are never alive.
  current_assembly.reset();
  current_assembly = std::make_unique<assembly>();
}
