// What the symbol tables ask of the floors above them: the file's probes,
// the re-setting of breakpoints once the symbols change, and the target's
// files for "target:" names.  (The readers of DWARF, stabs and CTF register
// in zek/symtab/symfile.h.)  Each floor that answers
// installs its interface once at load; until then each default gives the
// plain behaviour its comment names, or, where it names none, raises.
#pragma once

#include <memory>
#include <vector>

#include "zek/support/installed_interface.h"

class probe;
struct objfile;
struct symtab;
struct symtab_and_line;
struct vof;

// A file's probes of every kind (breakpoint/probe).
class probe_reader_interface {
 public:
  virtual ~probe_reader_interface() = default;
  // The probes, on the heap, and their release.
  virtual std::vector<std::unique_ptr<probe>> *read_probes(objfile *of);
  virtual void free_probes(std::vector<std::unique_ptr<probe>> *probes);
};
probe_reader_interface &probe_reader_hooks();

// Re-sets every breakpoint's locations from the symbols (breakpoint).
class breakpoint_reset_interface {
 public:
  virtual ~breakpoint_reset_interface() = default;
  virtual void reset_breakpoint_locations();
};
breakpoint_reset_interface &breakpoint_reset_hooks();
// Re-sets them through the installed interface.
void reset_all_breakpoint_locations();

// The top target's files for "target:" names (target).
class target_file_interface {
 public:
  virtual ~target_file_interface() = default;
  // Whether the top target's files are the host's.
  virtual bool filesystem_is_local();
  // A file opened through the target's file I/O with a new reference, or
  // null with the object-file library's error set; only asked when the
  // file system is not local.
  virtual vof *open_target_file(const char *name, const char *format);
};
target_file_interface &target_file_hooks();
