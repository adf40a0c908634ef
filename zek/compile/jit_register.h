// Registration of JIT-generated code: the breakpoint on the program's
// registration function, the handling of its events, and the objfiles made
// for the code entries (through the loaded reader, or from an object file
// image in target memory).
#pragma once

#include <cstdint>

#include "zek/compile/jit_descriptor.h"

struct objfile;
class zekarch;

// Plants the event breakpoint and registers every entry without an objfile.
void jit_inferior_init(zekarch *arch);
// Follows the registration function across re-resolutions of breakpoints.
void jit_reset_breakpoint();
// The registration breakpoint was hit.
void jit_handle_event(zekarch *arch);
// Removes every JIT objfile of the current program space.
void jit_forget_all_entries();

// The action of DESCRIPTOR, with entries and images read through READ.
void jit_perform_action(zekarch *arch, const jit_memory_reader &read,
                        const jit_descriptor &descriptor);
// Registers each entry of the list from FIRST that has no objfile, each as
// it is read.
void jit_register_listed_entries(zekarch *arch, const jit_memory_reader &read, uint64_t first);
// Makes the objfile of the code entry at ENTRY_ADDR.
void jit_register_code(zekarch *arch, const jit_memory_reader &read, uint64_t entry_addr,
                       const jit_code_entry &entry);
void jit_unregister_code(objfile *of);
objfile *jit_find_objfile_by_entry(uint64_t entry_addr);
// The observers and breakpoint hooks of the JIT interface.
void jit_attach_observers();
// Records that OF was made for the code entry at ENTRY_ADDR.
void jit_set_objfile_entry(objfile *of, uint64_t entry_addr);
