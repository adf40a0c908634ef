// The COFF symbolic debugging reader: for COFF objects without stabs, the
// symbol table's own entries (files, functions, blocks, variables, tags)
// become the generic model.
#pragma once

#include "kitra/debug/model.h"
#include "vof/types.h"

// Reads the COUNT canonical SYMBOLS of FILE into MODEL; false after a message.
[[nodiscard]] bool parse_coff(vof *file, asymbol **symbols, long count, debug_model *model);
