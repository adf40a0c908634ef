// The core-file writer: "generate-core-file" (and "gcore") saves the
// debugged process as an ELF core file the core-file target reads back:
// the notes the architecture or target makes, one "load" section per
// memory region and the bytes of target memory.
#pragma once

#include <string>

#include "zek/target/target.h"

struct vof;

// The output file in core format, ready for sections; raises when it
// cannot be opened or has no architecture.
vof *create_core_output_file(const char *filename, const char *shown_name);
// A core file written to a temporary beside NAME and renamed over it by
// commit(): a failed write leaves an existing file as it was.
class core_output_file {
 public:
  explicit core_output_file(const std::string &name);
  ~core_output_file();
  core_output_file(const core_output_file &) = delete;
  core_output_file &operator=(const core_output_file &) = delete;
  vof *file() const { return m_obfd; }
  void commit();

 private:
  std::string m_name;
  std::string m_temporary;
  bool m_in_place;
  bool m_committed = false;
  vof *m_obfd = nullptr;
};
// Notes, segments, program headers and contents.
void write_core_file_contents(vof *obfd);
// The default region enumeration: the object files' sections, the stack
// and the heap.
int find_memory_regions_from_objfiles(target_ops *self, find_memory_region_ftype func, void *data);

void generate_core_file_command(const char *args, int from_tty);
void initialize_gcore_module();
