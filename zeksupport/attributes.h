// Compiler attributes shared by the debugger's headers.
#pragma once

// printf-style checking of a format argument and its first variadic one.
#define ZEK_PRINTF(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))
