// Conditional assembly: the stack of open .if frames that decides whether
// the statement reader skips statements, and the directives that open,
// switch and close those frames.
#pragma once

#include <string>

// The deepest nesting of conditionals kept; deeper ones are counted only.
inline constexpr int max_conditional_depth = 10000;

// Directive handlers (arguments from the pseudo-op table).
void s_if(int comparison);
void s_if_defined(int negate);
void s_if_blank(int test_blank);
void s_if_text_equal(int negate);
void s_if_strings_equal(int negate);
void s_elseif(int comparison);
void s_else_branch(int);
void s_end_conditional(int);

// Asked by the reader with the cursor just after a statement's first
// character: conditional directives are never skipped.
bool input_is_skipped(const char *after_first, char first);
// Reports the innermost conditional still open that was opened at input
// depth >= LEVEL; -1 is the end of all input.
void check_open_conditionals(int level);
// Pops every frame opened at input depth >= LEVEL.
void drop_conditionals(int level);

// Reads one operand of .ifc at the cursor, up to TERMINATOR or the end of
// the statement (a single-quoted text keeps its quotes).
std::string read_comparison_text(char terminator);
