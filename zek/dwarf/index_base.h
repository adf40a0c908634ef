// What both name indexes share: the two name hashes, the base of a loaded
// index, and the table of name components that lets a lookup match a
// qualified name by any trailing component.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

uint32_t zek_index_name_hash(int version, const char *name);
uint32_t debug_names_name_hash(const char *name);

// Domains and search kinds as the symbol model numbers them.
enum index_domain : int {
  index_undef_domain = 0,
  index_var_domain = 1,
  index_struct_domain = 2,
  index_module_domain = 3,
  index_label_domain = 4,
  index_common_block_domain = 5,
};
enum index_search_kind : int {
  index_variables_domain = 0,
  index_functions_domain = 1,
  index_types_domain = 2,
  index_modules_domain = 3,
  index_all_domain = 4,
};
// Which block a lookup asks for, when it asks.
enum class index_block { any, global, static_block };

class mapped_index_base {
 public:
  struct name_component {
    uint32_t name_offset;  // of the component's first character in its name
    uint32_t idx;          // name slot
  };

  virtual ~mapped_index_base() = default;
  virtual size_t symbol_count() const = 0;
  virtual const char *name_in_slot(uint32_t slot) const = 0;
  virtual bool is_empty_slot(uint32_t) const { return false; }

  // Built at the first name-matching query, under the case sensitivity in
  // force then.
  void build_name_components();
  // [first, end) of the components matching FORM (the lookup name's form
  // for the language, without parameters); in completion mode those FORM
  // is a prefix of.
  std::pair<size_t, size_t> name_components_bounds(const std::string &form,
                                                   bool completion_mode) const;

  std::vector<name_component> name_components;
  bool name_components_case_sensitive = true;
  bool name_components_built = false;

 private:
  int compare_component(const name_component &c, const char *text) const;
};

// The name without a parameter list when the current language is C++, D or
// Fortran and the name has one; else the name.
std::string index_lookup_name(const char *name);
