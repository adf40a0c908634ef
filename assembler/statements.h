// The statement loop: source files, included files and pushed texts read
// statement by statement, and the merged pseudo-op table it dispatches
// directives through.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

void init_statement_reader();
// The statement reader's part of --statistics.
void print_reader_statistics(FILE *stream);
void assemble_source_file(const std::string &name);
// Reads TEXT (scrubbed first), REPEAT times over, before the current input
// resumes; messages inside name the statement that pushed it.
void push_input_text(const std::string &text, bool is_expansion, int64_t repeat);
// Skips the rest of the innermost pushed text (.exitm).
void exit_current_expansion();
// Appends the next statement of the current input and its terminator to
// OUT and consumes it; 0 at the end of the input.
char read_statement_line(std::string *out);
// Runs .linefile on OPERANDS as if it were the current statement.
void apply_linefile_operands(const std::string &operands);
bool is_pseudo_op(const std::string &name);

// Directives of the inputs.
void s_include_source(int);
void s_end_of_source(int);
