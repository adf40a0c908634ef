// The printf and eval commands: a C-style format string and arguments
// evaluated as expressions, printed to a stream, or built into a command
// line that is then run.
#pragma once

class ui_file;

// Parses ARGS ("FORMAT", ARG...), evaluates every argument, then prints.
void format_and_print(const char *args, ui_file *stream);

void _initialize_printf();
