// The completer of location specs: probe and explicit options, their
// values, linespecs and addresses.
#pragma once

#include "zek/cli/completer.h"

void location_spec_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                             const char *word);
void location_spec_completer_brkchars(cmd_list_element *c, completion_tracker &tracker,
                                      const char *text, const char *word);
