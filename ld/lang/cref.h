// Constructor sets and cross references: set elements the link callbacks
// announce become tables of data statements at the CONSTRUCTORS statement;
// every symbol definition and reference is recorded per file for --cref
// and for the NOCROSSREFS check.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vof/link.h"

// Constructor sets.
void add_set_element(vof_link_hash_entry *set, vof_reloc_code code, const char *name,
                     vof_section *section, vof_vma value);
void build_constructor_sets();
// The priority a _GLOBAL_.I.NNNNN style name encodes, -1 for any other.
int constructor_priority(const char *name);

// Cross references.
void add_cross_reference(const char *name, vof *file, vof_section *section, vof_vma value);
// Action 0 before an as-needed library loads, 1 when it was not needed
// (the table goes back to the snapshot), 2 when it was; false otherwise.
bool cref_as_needed_snapshot(vof *file, int action);
void print_cross_references(FILE *stream);
void check_nocrossrefs();

struct set_element {
  const char *name;  // null: the element is the section-relative value
  vof_section *section;
  vof_vma value;
};

struct constructor_set {
  vof_link_hash_entry *symbol;
  vof_reloc_code code;
  std::vector<set_element> elements;  // in order of arrival
};

struct cref_reference {
  vof *file;
  bool defines = false;
  bool common = false;
  bool undefined = false;
};

struct cref_entry {
  std::vector<cref_reference> references;  // oldest first; printed newest first
};

using cref_map = std::unordered_map<std::string, cref_entry>;

// The constructor sets and cross references of a link.
struct cref_state {
  std::vector<constructor_set> constructor_sets;  // oldest first; built newest first
  bool sets_built = false;
  bool set_map_header_printed = false;
  std::optional<cref_map> cref_table;
  std::optional<cref_map> cref_snapshot;
  bool snapshot_taken_without_table = false;
};
