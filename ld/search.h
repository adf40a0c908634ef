// Finding and opening the linker's inputs: library search directories and
// the sysroot, -l searches per architecture name, candidate checks against
// the output's target and architecture, and the search for script files.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vof/arch.h"
#include "vof/types.h"

struct input_statement;

struct search_dir_entry {
  std::string name;
  bool from_command_line;
};

struct file_identity {
  dev_t device;
  ino_t inode;
  std::string path;
};

// A file the link writes, as it stood before the link.
struct written_target {
  file_identity identity;
  const char *role;  // "output", "map"
};

// The search's state in a link.
struct search_state {
  // In search order: -L and SEARCH_DIR of -T scripts as given, -Y, then the
  // default script's SEARCH_DIR.
  std::vector<search_dir_entry> search_dirs;
  // Lower-cased names of -A; the driver starts it with the empty name.
  std::vector<std::string> search_arch_names;

  // The output machine (set_output_arch, add_search_arch).
  std::string output_machine_name;
  vof_architecture output_architecture = vof_arch_unknown;
  unsigned long output_machine = 0;

  // The installation's script directory, found on first need; empty when
  // no candidate has an ldscripts folder.
  bool script_dir_searched = false;
  std::string script_dir;
  // Why the last script candidate did not open, for the final report (the
  // directory search in between may change errno).
  int last_script_open_errno = 0;

  // Every file read so far: scripts, inputs taken and thin archive members.
  std::vector<file_identity> files_read;
  // The files the link writes; a read of one is refused whenever it comes.
  std::vector<written_target> written_targets;
};

void add_library_search_dir(const char *name, bool from_command_line);
void add_search_arch(const char *name);
void set_output_arch(const char *name, const vof_arch_info *default_arch);
// The output target of the link (the driver and the layout also ask).
const char *choose_output_target();

void open_input_file(input_statement *input);
[[nodiscard]] bool search_input_file(const char *arch, input_statement *input, const char *prefix,
                                     const char *suffix);
[[nodiscard]] bool try_open_input_file(const char *path, input_statement *input);

// Open a script by name (command line, INCLUDE) or the emulation's default
// script from the script directory; both stop the link when none is found
// and push the stream on the lexer.
void open_command_script(const char *name);
void open_default_script(const char *name);
FILE *open_script_candidate(const char *path, bool *inside_sysroot);
[[nodiscard]] bool has_ldscripts_dir(const char *dir);

// Every file the link writes (the output, the map file, the copy of
// --force-exe-suffix) is checked by device and inode before it is opened:
// against every file read so far and every input that is known by then
// (the first candidate of each library search, the members of thin
// archives, the INPUT and GROUP names of scripts), so that the message
// comes before any work; the ROLE ("output", "map") names it in the
// message.  Files read after it (candidates past a skipped one, scripts read
// during the link) are checked as they open, through check_file_read where
// the search does not open them itself.
void refuse_inputs_as_written(const char *name, const char *role);
void check_file_read(const char *path);
