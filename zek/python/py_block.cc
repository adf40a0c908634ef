// zek.Block: a lexical block of an object file's symbol table.
#include "zek/python/python_internal.h"

const block *zekpy_block_of(PyObject *) { return nullptr; }
