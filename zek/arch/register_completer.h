// The completers of register and register-group names of the current
// architecture.
#pragma once

#include "zek/cli/completer.h"

// Bit flags that tell the shared completer which lists to search. They are combined with a bitwise
// or, so a new value needs its own bit, and at least one known bit must be set.
enum reg_completer_target { complete_register_names = 1, complete_reggroup_names = 2 };
void reg_or_group_completer_1(completion_tracker &tracker, const char *text, const char *word,
                              unsigned targets);
void register_or_group_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                                 const char *word);
void register_group_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                              const char *word);
