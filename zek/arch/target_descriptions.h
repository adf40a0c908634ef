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
#include "zek/support/installed_interface.h"
#include "zeksupport/tdesc.h"

struct inferior;
struct reggroup;
struct tdesc_arch_data;

// An architecture's register numbered from a description, with its
// debugger type once made.
struct tdesc_arch_reg {
  const tdesc_reg *reg;
  type *zek_type;
};

// Building descriptions.
target_desc *allocate_target_description();
// For a description its caller built: the reader's stay in its cache.
void free_target_description(target_desc *desc);
void set_tdesc_architecture(target_desc *desc, const vof_arch_info *arch);
void set_tdesc_architecture(target_desc *desc, const char *name);
void set_tdesc_osabi(target_desc *desc, int osabi);
void set_tdesc_osabi(target_desc *desc, const char *name);
void tdesc_add_compatible(target_desc *desc, const vof_arch_info *arch);
tdesc_feature *tdesc_create_feature(target_desc *desc, const char *name);
void set_tdesc_property(target_desc *desc, const char *key, const char *value);

// Questions about a description.
bool tdesc_has_registers(const target_desc *desc);
const tdesc_feature *tdesc_find_feature(const target_desc *desc, const char *name);
const vof_arch_info *tdesc_architecture(const target_desc *desc);
int tdesc_osabi(const target_desc *desc);
bool tdesc_compatible_p(const target_desc *desc, const vof_arch_info *arch);
// The value of a property, the processor's and the OS ABI's names, a
// feature's name; none where the description has none.
const char *tdesc_property_of(const target_desc *desc, const char *key);
const char *tdesc_arch_name_of(const target_desc *desc);
const char *tdesc_osabi_name_of(const target_desc *desc);
const char *tdesc_feature_name_of(const tdesc_feature *feature);
// The description written as XML, cached: "@" and the document.
const char *tdesc_features_xml_text(const target_desc *desc);

// Numbering a description's registers while an architecture is made.
tdesc_arch_data *tdesc_data_alloc();
void tdesc_data_cleanup(tdesc_arch_data *data);
bool tdesc_numbered_register(const tdesc_feature *feature, tdesc_arch_data *data, int regnum,
                             const char *name);
// The first of a null-terminated list of names the feature numbers.
bool tdesc_number_register_choices(const tdesc_feature *feature, tdesc_arch_data *data, int regnum,
                                   const char *const names[]);
bool tdesc_has_register_named(const tdesc_feature *feature, const char *name);
// The bit size of a register the feature must have.
int tdesc_register_bitsize(const tdesc_feature *feature, const char *name);
void tdesc_use_registers(zekarch *arch, const target_desc *desc, tdesc_arch_data *early);
void set_tdesc_pseudo_register_name(zekarch *arch, const char *(*fn)(zekarch *, int));
void set_tdesc_pseudo_register_type(zekarch *arch, type *(*fn)(zekarch *, int));
void tdesc_set_pseudo_group_hook(zekarch *arch, int (*fn)(zekarch *, int, const reggroup *));
int tdesc_remote_regnum_of(zekarch *arch, int regnum);
// 1 or 0 when the description says whether the register is in the group,
// -1 when it leaves it to the architecture.
int tdesc_register_in_group(zekarch *arch, int regnum, const reggroup *group);
// The debugger type already made for a description type of that name.
type *tdesc_type_by_name(zekarch *arch, const char *name);
// The register's description entry, none past the table.
const tdesc_arch_reg *tdesc_arch_register_of(zekarch *arch, int regnum);

// The reader: a document from a file (includes relative to its folder) or
// from memory (includes refused); none, with a warning, when unusable.
const target_desc *read_description_file(const char *filename);
const target_desc *read_description_string(const char *text);

// What finding a description asks of the target stack, which installs it:
// the text of an available-features annex of the top target, ending in a
// null byte (none when it has none), and the top target's own description
// (none by default).
class tdesc_target_interface {
 public:
  virtual ~tdesc_target_interface() = default;
  virtual std::optional<std::vector<char>> read_features(const char *annex);
  virtual const target_desc *read_description();
};
// The top target's "target.xml" and the documents it includes; the top
// target's own description.  Both none without the hooks.
const target_desc *target_read_description_xml();
const target_desc *top_target_read_description();

// The current inferior's description: found once per target, dropped on a
// change.
void target_find_description();
void clear_target_description();
const target_desc *fetched_target_description();

// Each inferior's record of its description and the file the user named:
// made on first use and freed with the inferior.
struct tdesc_info {
  // A description was looked for since the last clear.
  bool fetched = false;
  const target_desc *description = nullptr;
  char *filename = nullptr;
};
tdesc_info *tdesc_info_of(inferior *inf);
// Whether the record names a description file of the user's.
bool tdesc_info_has_description(const tdesc_info *info);
void copy_inferior_tdesc_info(inferior *dest, inferior *src);
void free_tdesc_info(tdesc_info *info);

// The built-in descriptions that "maintenance check xml-descriptions"
// compares with the files of the same names; none are built in.
void record_xml_tdesc(const char *xml_file, const target_desc *desc);

void _initialize_target_descriptions();
