// Program spaces and address spaces: the code and symbols an inferior
// sees and the memory breakpoint addresses refer to, their global lists,
// numbering, the current program space and per-object registry data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/support/registry.h"
#include "zeksupport/language_code.h"

struct objfile;
struct obj_section;
struct so_list;

// Two breakpoint locations are in the same memory exactly when their
// address-space pointers are equal.
struct address_space {
  int num = 0;
  registry_fields registry;
};

struct program_space {
  explicit program_space(address_space *space);
  ~program_space();
  program_space(const program_space &) = delete;
  program_space &operator=(const program_space &) = delete;

  int number = 0;
  // Tells it apart from every other program space this process has made.
  const unsigned long identity;
  int64_t exec_mtime = 0;
  address_space *aspace = nullptr;
  // While set, this program space's breakpoint locations are not inserted.
  int executing_startup = 0;
  int breakpoints_blocked = 0;

  // In list order: creation order, separate debug objfiles before their
  // parents.
  std::vector<objfile *> objfiles;
  objfile *symfile_objfile = nullptr;
  std::string exec_filename;

  // The section map (rebuilt lazily when flagged).
  std::vector<obj_section *> section_map;
  bool new_objfiles_available = false;
  bool section_map_dirty = false;
  bool section_map_frozen = false;

  // The shared libraries the inferior has loaded, and what changed since
  // the stop processing last looked.
  so_list *so_list_head = nullptr;
  unsigned solib_add_generation = 0;
  std::vector<so_list *> added_libraries;
  std::vector<std::string> deleted_library_names;

  // The main function, once determined.
  bool main_known = false;
  std::string main_name;
  language main_language = language_unknown;

  registry_fields registry;
};

// The current program space; made with the first inferior on first use
// when start-up has not run (unit tests).
program_space *current_program_space();
void set_current_program_space(program_space *pspace);
// The program space with IDENTITY until it is freed; null after.
program_space *program_space_with_identity(unsigned long identity);
// All program spaces in creation order.
const std::vector<program_space *> &all_program_spaces();
int count_program_spaces();
// Makes a program space and appends it to the list.
program_space *add_program_space(address_space *aspace);
// Unlinks and destroys a program space that is neither null nor current.
void delete_program_space(program_space *pspace);
bool program_space_without_inferior(program_space *pspace);
// Makes the program space's inferior and a live thread of it current, or
// no thread and the program space alone.
void select_program_space_and_thread(program_space *pspace);
void clear_solib_change_lists(program_space *pspace);

address_space *new_address_space();
// The first program space's when the architecture shares one address space
// among all processes, else a new one.
address_space *address_space_for_new_program_space();
void free_address_space(address_space *aspace);
int address_space_number(address_space *aspace);
void rebuild_address_spaces();

registry_data *register_program_space_data_key(void (*save)(program_space *, void *),
                                               void (*free)(program_space *, void *));
void store_program_space_data(program_space *pspace, registry_data *key, void *value);
void *fetch_program_space_data(program_space *pspace, registry_data *key);
void clear_program_space_data(program_space *pspace);
registry_data *register_address_space_data_key(void (*save)(address_space *, void *),
                                               void (*free)(address_space *, void *));
void store_address_space_data(address_space *aspace, registry_data *key, void *value);
void *fetch_address_space_data(address_space *aspace, registry_data *key);
void clear_address_space_data(address_space *aspace);

// Start-up: the first program space on a new address space, made current.
void setup_initial_program_space();

// Defined by execution control (infrun/inferior_cmds.cc), as it reads
// files: reads the source's executable and main symbol file into the
// destination.
program_space *clone_program_space(program_space *dest, program_space *src);
