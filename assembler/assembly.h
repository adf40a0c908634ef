// One assembly: the state of every module of the assembler for one run.
// A run starts from a fresh one, so nothing an earlier run left behind
// carries over; the modules reach the current one through `as_run()`.
#pragma once

#include <memory>
#include <string>

#include "assembler/as.h"
#include "assembler/config/sparc.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/input.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "assembler/write.h"

// A module whose state is made of records private to its file keeps it
// behind an owned pointer, made and destroyed in that file
// (module_state.h).
template <class T>
struct state_deleter {
  void operator()(T *state) const;
};
template <class T>
using owned_state = std::unique_ptr<T, state_deleter<T>>;
template <class T>
owned_state<T> make_state();

struct assembly {
  as_settings settings;
  messages_state messages;
  frags_state frags;
  symbols_state symbols;
  statement_reader_state reader;
  expressions_state expressions;
  input_state input;
  fixups_state fixups;
  writer_state writer;
  sparc_state sparc;
};

// The run being assembled (null until the first is made).
extern std::unique_ptr<assembly> current_assembly;
inline assembly &as_run() { return *current_assembly; }

// Makes a fresh assembly the current one; the one before (whose output
// must have been closed) is destroyed.
void new_assembly();
