// Without a process, calls into the program are refused.
#include "zek/infrun/infcall.h"

#include "zeksupport/errors.h"

value *call_function_in_inferior(value *, type *, const std::vector<value *> &) {
  raise_error("You can't do that without a process to debug.");
}
