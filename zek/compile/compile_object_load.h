// Placing a compiled object in the inferior: opening it as a relocatable
// object, grouping its sections by protection and mapping memory for each
// group, and the module that the run takes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/compile/compile_instance.h"

#include "zek/arch/dummy_frame.h"

struct compile_file_names;
struct objfile;
struct symbol;
struct type;
struct value;

// Inferior memory mapped for one module; unmapped when the list goes.
class munmap_list {
 public:
  munmap_list() = default;
  munmap_list(const munmap_list &) = delete;
  munmap_list &operator=(const munmap_list &) = delete;
  munmap_list(munmap_list &&other) noexcept { m_items.swap(other.m_items); }
  // What this list held goes with the other.
  munmap_list &operator=(munmap_list &&other) noexcept {
    m_items.swap(other.m_items);
    return *this;
  }
  ~munmap_list();
  void add(uint64_t addr, uint64_t size) { m_items.push_back({addr, size}); }

 private:
  struct item {
    uint64_t addr, size;
  };
  std::vector<item> m_items;
};

struct compile_module {
  objfile *objf = nullptr;
  std::string source_file;
  symbol *func_sym = nullptr;
  uint64_t regs_addr = 0;
  enum compile_i_scope_types scope = COMPILE_I_INVALID_SCOPE;
  void *scope_data = nullptr;
  type *out_value_type = nullptr;
  uint64_t out_value_addr = 0;
  munmap_list munmap_list_head;
};
using compile_module_up = std::unique_ptr<compile_module>;

compile_module_up compile_object_load(const compile_file_names &file_names,
                                      enum compile_i_scope_types scope, void *scope_data);
void compile_object_run(compile_module_up module);

// The inferior call that runs a module, and the search for its clean-up
// among the dummy frames.  The defaults are infrun's; tests without a
// running program put theirs in for a scope.
class compile_call_services {
 public:
  virtual ~compile_call_services() = default;
  virtual value *call(value *function, std::vector<value *> &args, dummy_frame_dtor_ftype dtor,
                      void *dtor_data);
  virtual bool dtor_registered(dummy_frame_dtor_ftype dtor, void *dtor_data);
};
