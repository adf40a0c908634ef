// Macro expansion: rewrites C expression text by expanding preprocessor
// macro invocations, with definitions found by a lookup function; the
// "macro expand" command and the C lexer (one token at a time) use it.
#pragma once

#include "zek/symtab/macrotab.h"

// The definition of a name, or null; the argument is the caller's.
using macro_lookup_ftype = const macro_definition *(*)(const char *name, void *argument);

// The whole text with every invocation expanded, as a new[] string.
char *expand_all_macros(const char *source, macro_lookup_ftype lookup, void *argument);
// When the first token of *lexptr is a macro invocation, its expansion as a
// new[] string, with *lexptr moved past the invocation; else null.
char *expand_next_macro_token(const char **lexptr, macro_lookup_ftype lookup, void *argument);
[[noreturn]] void expand_macros_once(const char *source, macro_lookup_ftype lookup, void *argument);
// The C string literal of the text, as a new[] string.
char *stringify_text(const char *text);
