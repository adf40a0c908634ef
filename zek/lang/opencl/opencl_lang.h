// OpenCL C: the language record, the built-in scalar and vector types,
// vector component selection and the element-wise operators.
#pragma once

#include "zek/lang/language.h"

struct type;
struct value;
struct expression;

extern const language_defn opencl_language_defn;

// The built-in vector of N elements of that kind, or null; N other than
// 2, 3, 4, 8 or 16 is an error.
type *opencl_lookup_vector_type(zekarch *arch, int code, unsigned element_length, bool unsigned_p,
                                int n);
void opencl_print_type(type *t, const char *varstring, ui_file *stream, int show, int level,
                       const type_print_options *flags);

// The initialiser of the "zek/opencl-lang" slot: the per-architecture
// types.
void _initialize_opencl_language();
