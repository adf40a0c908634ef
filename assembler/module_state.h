// Included by a module whose state is private to its file: the assembly's
// owned pointer to that state is made and destroyed here, where the
// records are complete.  The module instantiates both for its state type:
//   template struct state_deleter<X_state>;
//   template owned_state<X_state> make_state<X_state>();
#pragma once

#include "assembler/assembly.h"
#include "libmoru/owned_state_make.h"
