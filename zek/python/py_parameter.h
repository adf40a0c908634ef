// zek.Parameter: settings a script adds, with their set and show commands.
#pragma once

#include "zek/python/python_internal.h"

// The type, its kind constants and the interned documentation names.
int zekpy_initialize_parameters(PyObject *module);
