// The executable target and the target section table: memory served from
// the sections of the executable and of other object files, the commands
// "file", "exec-file" and "section", and the "write" setting.
#pragma once

#include <vector>

#include "zek/target/target.h"

struct vof;
struct vof_section;
struct objfile;
class ui_file;

struct target_section {
  CORE_ADDR addr = 0;
  CORE_ADDR endaddr = 0;
  vof_section *the_section = nullptr;
  const void *owner = nullptr;  // compared by identity only
};

// A program space's table, in table order.  Lookups bisect a sorted
// index kept beside it while no two entries overlap.
struct target_section_array {
  std::vector<target_section> sections;

  // The first entry, in table order, whose range holds ADDR.
  const target_section *find(CORE_ADDR addr) const;
  void changed() { m_index_valid = false; }

 private:
  void rebuild_index() const;
  mutable bool m_index_valid = false;
  mutable bool m_overlapping = false;
  mutable std::vector<unsigned> m_by_addr;
};

extern bool write_files;

target_section_array &current_target_sections();
target_xfer_status section_table_transfer(zek_byte *readbuf, const zek_byte *writebuf,
                                          ULONGEST offset, ULONGEST len, ULONGEST *xfered_len,
                                          const target_section_array &table,
                                          const char *section_name);
void section_table_from_file(vof *file, std::vector<target_section> &out);
void append_target_sections(const void *owner, const std::vector<target_section> &entries);
void add_target_sections_of_objfile(objfile *of);
void remove_target_sections(const void *owner);
void print_section_table(const target_section_array &table, vof *file, ui_file *out);
target_xfer_status read_readonly_exec_memory(zek_byte *readbuf, ULONGEST offset, ULONGEST len,
                                             ULONGEST *xfered_len);
target_xfer_status section_table_read_available_memory(zek_byte *readbuf, ULONGEST offset,
                                                       ULONGEST len, ULONGEST *xfered_len);

target_ops *exec_target_ops();
// The current executable's handle (or null) and its time when attached.
vof *current_exec_vof();
int64_t current_exec_mtime();
void release_exec_file();

// Opening the executable and a core file.
void exec_file_attach(const char *name, int from_tty);
void core_file_command(const char *name, int from_tty);

void _initialize_exec();
