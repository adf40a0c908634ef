// What the symbol tables ask of the floors above them: the readers of an
// ELF file's DWARF, stabs and CTF, the file's probes, the location decoder
// of the listing, the re-setting of breakpoints once the symbols change,
// and the target's files for "target:" names.  The floor that answers
// installs its hook when its module is loaded; until then each falls back
// on the plain behaviour its comment gives.
#pragma once

#include <memory>
#include <vector>

class probe;
struct objfile;
struct sym_fns;
struct symtab;
struct symtab_and_line;
struct vof;
struct vof_section;

struct symtab_upcalls {
  // Whether an ELF file has DWARF, its reader table then chosen and
  // installed (dwarf/read); no DWARF.
  bool (*elf_read_dwarf)(objfile *of) = nullptr;
  // The partial symtabs of an ELF file whose DWARF is read lazily
  // (dwarf/read); none.
  void (*elf_read_dwarf_psymbols)(objfile *of) = nullptr;
  // Reads the stabs in STAB with their strings in STRINGS and returns the
  // reader table of such a file (readers/dbxread); left unread.
  const sym_fns *(*elf_read_stabs)(objfile *of, vof_section *stab, vof_section *strings) = nullptr;
  // The partial symtabs of an ELF file's CTF (readers/ctfread); none.
  void (*elf_read_ctf)(objfile *of) = nullptr;
  // A file's probes of every kind, on the heap, and their release
  // (breakpoint/probe); no probes.
  std::vector<std::unique_ptr<probe>> *(*read_probes)(objfile *of) = nullptr;
  void (*free_probes)(std::vector<std::unique_ptr<probe>> *probes) = nullptr;
  // A location parsed from the head of *TEXT (advanced past it) and
  // resolved in list mode against the defaults (breakpoint/line_location);
  // no places.
  std::vector<symtab_and_line> (*decode_list_location)(const char **text, symtab *default_file,
                                                       int default_line) = nullptr;
  // Re-sets every breakpoint's locations from the symbols (breakpoint);
  // nothing.
  void (*reset_breakpoint_locations)() = nullptr;
  // Whether the top target's files are the host's (target); they are.
  bool (*target_filesystem_is_local)() = nullptr;
  // A "target:" file opened through the target's file I/O with a new
  // reference, or null with the object-file library's error set (target);
  // only asked when the file system is not local.
  vof *(*open_target_file)(const char *name, const char *format) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
symtab_upcalls &symtab_upcall_hooks();
