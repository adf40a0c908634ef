// An assembly run in process, begun and ended as the driver does.
#pragma once

#include <string>

// The driver's start-up without options, for in-process runs: the tables,
// the output object OBJECT_NAME and the standard sections; false when the
// object cannot be made.  `assembler_finish` ends the assembly as the
// driver does and closes the object (written only when WRITE and no error
// was counted); then `new_assembly` makes the next run independent.
bool assembler_begin(const std::string &object_name);
// The sections every object starts with (.text, .data, .bss; .text
// current), then the target's own start: the driver's and the runs'.
void start_standard_sections();
void assembler_finish(bool write);
