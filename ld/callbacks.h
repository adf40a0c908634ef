// What the object-file library calls while it links: the callback table
// `main` puts into link_info, and the symbol-name tables that -y, --wrap,
// --ignore-unresolved-symbol and --retain-symbols-file fill.
#pragma once

#include <memory>
#include <string>

#include "vof/link.h"

extern const vof_link_callbacks link_callback_table;

struct hash_table_deleter {
  void operator()(vof_hash_table *table) const;
};
using owned_table = std::unique_ptr<vof_hash_table, hash_table_deleter>;

// The callbacks' state in a link.
struct callback_state {
  // The symbol-name tables live here; link_info and ignored_undefined_symbols
  // only point at them.
  owned_table traced_table;
  owned_table wrapped_table;
  owned_table ignored_table;
  owned_table retained_table;
  vof_hash_table *ignored_undefined_symbols = nullptr;
  // Relocation-overflow reports left: 10 at the start, -2 no limit
  // (--verbose), -1 exhausted.
  int reloc_overflow_budget = 10;
  // The last undefined symbol reported and how often in a row.
  std::string last_undefined_name;
  bool have_last_undefined = false;
  unsigned undefined_repeats = 0;
  bool archive_header_printed = false;
};

void add_traced_symbol(const char *name);
void add_wrapped_symbol(const char *name);
void add_ignored_undefined_symbol(vof_link_info *info, const char *name);
void read_retain_symbols_file(const char *file_name);

// Callbacks, exposed for the tests and the plug-in notice hook.
bool include_archive_member(vof_link_info *info, vof *member, const char *name, vof **substitute);
void multiple_definition(vof_link_info *info, vof_link_hash_entry *entry, vof *file,
                         vof_section *section, vof_vma value);
void report_multiple_common(vof_link_info *info, vof_link_hash_entry *entry, vof *file,
                            vof_link_hash_type kind, vof_vma size);
void add_to_constructor_set(vof_link_info *info, vof_link_hash_entry *entry, vof_reloc_code code,
                            vof *file, vof_section *section, vof_vma value);
void add_constructor_entry(vof_link_info *info, bool constructor, const char *name, vof *file,
                           vof_section *section, vof_vma value);
void report_link_warning(vof_link_info *info, const char *warning, const char *symbol, vof *file,
                         vof_section *section, vof_vma address);
void report_undefined_symbol(vof_link_info *info, const char *name, vof *file, vof_section *section,
                             vof_vma address, bool is_error);
void reloc_overflow(vof_link_info *info, vof_link_hash_entry *entry, const char *name,
                    const char *reloc_name, vof_vma addend, vof *file, vof_section *section,
                    vof_vma address);
void report_dangerous_reloc(vof_link_info *info, const char *message, vof *file,
                            vof_section *section, vof_vma address);
void report_unattached_reloc(vof_link_info *info, const char *name, vof *file, vof_section *section,
                             vof_vma address);
bool notice_symbol(vof_link_info *info, vof_link_hash_entry *entry,
                   vof_link_hash_entry *indirect_target, vof *file, vof_section *section,
                   vof_vma value, uint32_t flags);
