// The C plug-in's oracles: what a name the compiler cannot resolve denotes,
// and a symbol's address; declarations are made through the plug-in's
// front-end operations, types through the C type conversion.
#pragma once

#include "zek/compile/ocra_plugin.h"

class compile_c_instance;
struct type;

extern "C" {
void ocra_convert_symbol(void *datum, ocra_c_context *context, enum ocra_c_oracle_request request,
                         const char *identifier);
ocra_address ocra_symbol_address(void *datum, ocra_c_context *context, const char *identifier);
}

// The plug-in type of a debugger type, converted once per command.
ocra_type convert_c_type(compile_c_instance *instance, type *t);
