// What execution commands' state machines (zek/inferior/thread_fsm.h)
// give back: the stop reasons' texts the machine interface prints and the
// value "finish" returns.
#pragma once

#include "zek/inferior/thread_fsm.h"

// The text the machine interface prints for a reason.
const char *async_reason_lookup(async_reply_reason reason);

struct type;
struct value;
class ui_out;

// What "finish" brings back: the returned value (null when none was
// fetched), its type and its number in the value history.
struct finish_result {
  value *result = nullptr;
  type *result_type = nullptr;
  int history_index = 0;
};

// The value just returned by FUNCTION, of VALUE_TYPE; null when the
// architecture cannot tell where it is.
value *get_return_value(value *function, type *value_type);
void print_return_value(ui_out *uiout, const finish_result *result);
