// Target descriptions in the debugger: the description in use and where it
// came from, re-selecting the architecture from it, numbering its
// registers into an architecture, the register hooks that answer from it,
// description types as debugger types, the XML reader and the tdesc
// commands.
#pragma once

#include <optional>
#include <vector>

#include <string>

#include "zek/arch/arch.h"
#include "zeksupport/tdesc.h"

struct tdesc_arch_data;

// Building descriptions.
target_desc *allocate_target_description();
void set_tdesc_architecture(target_desc *desc, const vof_arch_info *arch);
void set_tdesc_osabi(target_desc *desc, int osabi);
void tdesc_add_compatible(target_desc *desc, const vof_arch_info *arch);
tdesc_feature *tdesc_create_feature(target_desc *desc, const char *name);
void set_tdesc_property(target_desc *desc, const char *key, const char *value);

// Questions about a description.
bool tdesc_has_registers(const target_desc *desc);
const tdesc_feature *tdesc_find_feature(const target_desc *desc, const char *name);
const vof_arch_info *tdesc_architecture(const target_desc *desc);
int tdesc_osabi(const target_desc *desc);
bool tdesc_compatible_p(const target_desc *desc, const vof_arch_info *arch);
// The description written as XML, cached: "@" and the document.
const char *tdesc_features_xml_text(const target_desc *desc);

// Numbering a description's registers while an architecture is made.
tdesc_arch_data *tdesc_data_alloc();
void tdesc_data_cleanup(tdesc_arch_data *data);
bool tdesc_numbered_register(const tdesc_feature *feature, tdesc_arch_data *data, int regnum,
                             const char *name);
void tdesc_use_registers(zekarch *arch, const target_desc *desc, tdesc_arch_data *early);
void set_tdesc_pseudo_register_name(zekarch *arch, const char *(*fn)(zekarch *, int));
void set_tdesc_pseudo_register_type(zekarch *arch, type *(*fn)(zekarch *, int));
int tdesc_remote_regnum_of(zekarch *arch, int regnum);

// The reader: a document from a file (includes relative to its folder) or
// from memory (includes refused); none, with a warning, when unusable.
const target_desc *read_description_file(const char *filename);
const target_desc *read_description_string(const char *text);

// What finding a description asks of the target stack, which installs it:
// the text of an available-features annex of the top target, ending in a
// null byte (none when it has none), and the top target's own description.
struct tdesc_target_hooks {
  std::optional<std::vector<char>> (*read_features)(const char *annex) = nullptr;
  const target_desc *(*read_description)() = nullptr;
};
void set_tdesc_target_hooks(const tdesc_target_hooks &hooks);
// The top target's "target.xml" and the documents it includes; the top
// target's own description.  Both none without the hooks.
const target_desc *target_read_description_xml();
const target_desc *top_target_read_description();

// The current description: found once per target, dropped on a change.
void target_find_description();
void target_clear_description();

void _initialize_target_descriptions();
