// The core-file writer: "generate-core-file" (and "gcore") saves the
// debugged process as an ELF core file the core-file target reads back:
// the notes the architecture or target makes, one "load" section per
// memory region and the bytes of target memory.
#pragma once

#include "zek/target/target.h"

struct vof;

// The output file in core format, ready for sections; raises when it
// cannot be opened or has no architecture.
vof *create_core_output_file(const char *filename, const char *shown_name);
// Notes, segments, program headers and contents.
void write_core_file_contents(vof *obfd);
// The default region enumeration: the object files' sections, the stack
// and the heap.
int find_memory_regions_from_objfiles(target_ops *self, find_memory_region_ftype func, void *data);

void generate_core_file_command(const char *args, int from_tty);
void initialize_gcore_module();
