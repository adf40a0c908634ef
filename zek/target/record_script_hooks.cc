// The record layer's answers for scripts: see record_script_hooks.h.
#include "zek/target/record_script_hooks.h"

record_script_hooks &record_script_hook_table() {
  static record_script_hooks hooks;
  return hooks;
}
