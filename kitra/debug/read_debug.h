// Finding an object's debugging information and reading it into the
// model: stabs in sections or in an a.out symbol table (and, from their
// readers, COFF symbolic information).  The last sixteen stabs are kept so
// that a reader failure can show its context.
#pragma once

#include <cstdint>
#include <memory>

#include "kitra/debug/model.h"
#include "vof/types.h"

// The model of FILE's debugging information, or null when it has none
// (reported unless QUIET) or a reader failed.
std::unique_ptr<debug_model> read_object_debug_info(vof *file, asymbol **symbols, long count,
                                                    bool quiet);

void stab_history_save(int type, int desc, uint64_t value, const char *string);
void stab_history_print();
void stab_history_clear();
