// Shared-library lists: the program space's list of loaded libraries kept
// in step with what the target reports, each library's file found on the
// host, opened, relocated and given an objfile; the list implementation's
// operation table; the sharedlibrary commands and the library settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/symtab/zek_vof.h"

struct objfile;
struct program_space;
struct vof_section;

// One allocated section of a library file, with its relocated range.
struct library_section {
  uint64_t addr = 0;
  uint64_t endaddr = 0;
  vof_section *the_vof_section = nullptr;
};

constexpr size_t so_name_max_path_size = 512;

struct so_list {
  so_list *next = nullptr;
  void *lm_data = nullptr;  // the list implementation's record
  char reported_name[so_name_max_path_size] = {};
  char host_name[so_name_max_path_size] = {};
  program_space *pspace = nullptr;
  zek_vof_ref_ptr vof_handle;
  bool symbols_read = false;
  objfile *objfile_of = nullptr;
  std::vector<library_section> sections;
  uint64_t low_address = 0;
  uint64_t high_address = 0;
};

struct target_so_ops {
  void (*relocate_section_addresses)(so_list *so, library_section *sec) = nullptr;
  void (*free_so)(so_list *so) = nullptr;
  void (*clear_so_data)(so_list *so) = nullptr;
  void (*clear_list_data)() = nullptr;
  void (*solib_create_inferior_hook)(int from_tty) = nullptr;
  so_list *(*list_current_libraries)() = nullptr;
  int (*open_program_symbol_file)(int from_tty) = nullptr;
  bool (*in_resolver_code)(uint64_t pc) = nullptr;
  zek_vof_ref_ptr (*open_library_file)(const char *name) = nullptr;
  int (*find_and_open_library)(const char *name, int mode, std::string *found) = nullptr;
  bool (*same_library)(const so_list *old_entry, const so_list *new_entry) = nullptr;
  bool (*keeps_data_in_core)(uint64_t addr, uint64_t size) = nullptr;
  void (*update_library_breakpoints)() = nullptr;
  void (*handle_library_event)() = nullptr;
};

// The implementation in use; the target-supplied list sets it when no
// other module did.
extern const target_so_ops *current_target_so_ops;

extern bool auto_solib_add;

void update_library_list(int from_tty);
void add_library_symbols(const char *pattern, int from_tty, bool read_symbols);
void handle_library_event();
void forget_shared_libraries();
void clear_library_list();
void reload_library_list(int from_tty);
void free_so_list_entry(so_list *so);
void reset_so_list_entry(so_list *so);
bool map_library_sections(so_list *so);
bool read_library_symbols(so_list *so, unsigned add_flags);

// Host file for a name the target reported, or "" when none was found.
std::string find_library_file(const char *name);
std::string find_executable_file(const char *name);
zek_vof_ref_ptr open_library_file(const char *name);

const char *shared_library_name_at(program_space *pspace, uint64_t address);
bool library_contains_address(const so_list *so, uint64_t address);
so_list *program_space_libraries();

void solib_create_inferior_hook(int from_tty);
bool in_library_resolver_code(uint64_t pc);
void update_library_breakpoints();
bool library_keeps_data_in_core(uint64_t addr, uint64_t size);

void _initialize_solib();
