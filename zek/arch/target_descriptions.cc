// Target descriptions in the debugger: building and asking descriptions,
// numbering their registers into an architecture, the register hooks that
// answer from them, description types as debugger types, the current
// description and the tdesc commands.
#include "zek/arch/target_descriptions.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "libmoru/floatformat.h"
#include "vof/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/osabi.h"
#include "zek/arch/reggroups.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/arch/tdesc_c.h"
#include "zek/arch/arch_defaults.h"
#include "zek/inferior/inferior.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// Builds descriptions in a process-wide list, and turns one into an architecture's register table
// and hooks. An architecture first matches known registers to fixed numbers in an early table,
// then hands that table to tdesc_use_registers, which numbers the rest and installs the hooks that
// answer for names, types, groups and remote numbers. Separately, the current inferior keeps a
// file name and the description last fetched. The tdesc filename commands change that name, clear
// the old description and fetch again, which makes the debugger choose its architecture anew.
static const char zek_source_file[] = "zek/target-descriptions";

// An architecture's register table, indexed by register number. Its entries point at registers
// owned by the description, so the description must outlive the architecture. An entry with a null
// register marks a number the description does not cover. The three functions answer for pseudo
// registers, which have no entries here.
struct tdesc_arch_data {
  std::vector<tdesc_arch_reg> arch_regs;
  const char *(*pseudo_register_name)(zekarch *, int) = nullptr;
  type *(*pseudo_register_type)(zekarch *, int) = nullptr;
  int (*pseudo_register_reggroup_p)(zekarch *, int, const reggroup *) = nullptr;
};

namespace {

// The record is built in the architecture's own storage, so its memory goes away with that
// storage.
void *tdesc_arch_data_init(obstack *storage) {
  return new (obstack_alloc(storage, sizeof(tdesc_arch_data))) tdesc_arch_data();
}

void free_tdesc_arch_data(void *, void *value) {
  // Only the destructor runs: the memory belongs to the obstack and must not be deleted, but the
  // vector inside has heap storage of its own to release.
  static_cast<tdesc_arch_data *>(value)->~tdesc_arch_data();
}

// The key is registered on the first call and kept, so the free function is in place before anyone
// can use the key.
registry_data *tdesc_data_key() {
  static registry_data *key = [] {
    registry_data *k = register_zekarch_data_pre_init(tdesc_arch_data_init);
    k->free = free_tdesc_arch_data;
    return k;
  }();
  return key;
}

tdesc_arch_data *data_of(zekarch *arch) {
  return static_cast<tdesc_arch_data *>(zekarch_data(arch, tdesc_data_key()));
}

// Null for a negative number or one past the table. A non-null result may still have a null reg,
// so callers test both. The pointer goes stale when the table is resized.
const tdesc_arch_reg *arch_reg_of(zekarch *arch, int regnum) {
  tdesc_arch_data *data = data_of(arch);
  if (regnum < 0 || static_cast<size_t>(regnum) >= data->arch_regs.size()) return nullptr;
  return &data->arch_regs[static_cast<size_t>(regnum)];
}

// The descriptions read so far live as long as the debugger.
std::vector<std::unique_ptr<target_desc>> &all_descriptions() {
  // The list holds pointers to separately allocated descriptions, so a target_desc pointer given
  // out stays valid while the list grows.
  static std::vector<std::unique_ptr<target_desc>> list;
  return list;
}

}  // namespace

// ---------------------------------------------------------------------------
// Descriptions.

target_desc *allocate_target_description() {
  all_descriptions().push_back(std::make_unique<target_desc>());
  return all_descriptions().back().get();
}

// Does nothing when DESC is not in the list. Architectures and inferiors hold plain pointers to
// descriptions, so none may still use DESC when it is dropped.
void free_target_description(target_desc *desc) {
  auto &list = all_descriptions();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == desc) {
      list.erase(it);
      return;
    }
}

void set_tdesc_architecture(target_desc *desc, const vof_arch_info *arch) {
  // The architecture and its name are set together; a null ARCH clears both.
  desc->arch = arch;
  desc->arch_name = arch != nullptr ? arch->printable_name : "";
}

void set_tdesc_architecture(target_desc *desc, const char *name) {
  set_tdesc_architecture(desc, vof_scan_arch(name));
}

void set_tdesc_osabi(target_desc *desc, int osabi) {
  // Values outside the open range between ZEK_OSABI_UNKNOWN and ZEK_OSABI_INVALID become 0, which
  // leaves the name empty, so a stored value can be used to look up a name without a further
  // check.
  desc->osabi = osabi > ZEK_OSABI_UNKNOWN && osabi < ZEK_OSABI_INVALID ? osabi : 0;
  desc->osabi_name = desc->osabi != 0 ? zek_osabi_name(desc->osabi) : "";
}

void set_tdesc_osabi(target_desc *desc, const char *name) {
  set_tdesc_osabi(desc, osabi_from_name(name));
}

void tdesc_add_compatible(target_desc *desc, const vof_arch_info *arch) {
  // A null architecture is ignored, while adding the same one twice is an internal error.
  if (arch == nullptr) return;
  for (const vof_arch_info *a : desc->compatible)
    if (a == arch)
      raise_internal_error(zek_source_file, __LINE__,
                           "Attempted to add duplicate compatible architecture \"%s\"",
                           arch->printable_name);
  desc->compatible.push_back(arch);
}

// DESC owns the feature; the returned pointer stays valid as more features are added, because the
// vector holds pointers.
tdesc_feature *tdesc_create_feature(target_desc *desc, const char *name) {
  desc->features.push_back(std::make_unique<tdesc_feature>(name));
  return desc->features.back().get();
}

void set_tdesc_property(target_desc *desc, const char *key, const char *value) {
  // Keys are unique, so tdesc_property_of can stop at its first match.
  for (auto &p : desc->properties)
    if (p.first == key)
      raise_internal_error(zek_source_file, __LINE__, "Attempted to add duplicate property \"%s\"",
                           key);
  desc->properties.emplace_back(key, value);
}

// Accepts a null description, and a description whose features are all empty counts as having no
// registers.
bool tdesc_has_registers(const target_desc *desc) {
  if (desc == nullptr) return false;
  for (const auto &f : desc->features)
    if (!f->registers.empty()) return true;
  return false;
}

// Feature names are compared exactly, unlike register names, whose case is ignored. DESC must not
// be null.
const tdesc_feature *tdesc_find_feature(const target_desc *desc, const char *name) {
  for (const auto &f : desc->features)
    if (f->name == name) return f.get();
  return nullptr;
}

const vof_arch_info *tdesc_architecture(const target_desc *desc) { return desc->arch; }
int tdesc_osabi(const target_desc *desc) { return desc->osabi; }

const char *tdesc_property_of(const target_desc *desc, const char *key) {
  // The text belongs to the description; adding another property may move it.
  for (const auto &p : desc->properties)
    if (p.first == key) return p.second.c_str();
  return nullptr;
}

const char *tdesc_arch_name_of(const target_desc *desc) {
  return desc->arch != nullptr ? desc->arch->printable_name : nullptr;
}

const char *tdesc_osabi_name_of(const target_desc *desc) {
  return desc->osabi > ZEK_OSABI_UNKNOWN && desc->osabi < ZEK_OSABI_INVALID
             ? zek_osabi_name(desc->osabi)
             : nullptr;
}

const char *tdesc_feature_name_of(const tdesc_feature *feature) { return feature->name.c_str(); }

// Asks both architectures' compatible hooks, since either side may be the one that knows the
// other. The list alone is searched: the description's own arch is not considered here.
bool tdesc_compatible_p(const target_desc *desc, const vof_arch_info *arch) {
  for (const vof_arch_info *c : desc->compatible) {
    if (c == arch) return true;
    if (arch->compatible != nullptr && arch->compatible(arch, c) != nullptr) return true;
    if (c->compatible != nullptr && c->compatible(c, arch) != nullptr) return true;
  }
  return false;
}

const char *tdesc_features_xml_text(const target_desc *desc) {
  // The text is made once and kept. Its leading "@" means a finished text is never empty, so empty
  // can stand for not yet made. Changes to the description after the first call do not show in the
  // text.
  if (desc->xmltarget.empty()) {
    std::string text = "@";
    print_xml_feature writer(&text);
    desc->accept(writer);
    // The cache is filled through a const description, as its contents do not change for the
    // caller.
    const_cast<target_desc *>(desc)->xmltarget = std::move(text);
  }
  return desc->xmltarget.c_str();
}

// ---------------------------------------------------------------------------
// Registers of an architecture made from a description.

tdesc_arch_data *tdesc_data_alloc() { return new tdesc_arch_data(); }
void tdesc_data_cleanup(tdesc_arch_data *data) { delete data; }

// Gives the feature's register NAME the number REGNUM, which must not be negative. False means the
// feature has no such register, and the table is then untouched, so callers can probe for optional
// registers.
bool tdesc_numbered_register(const tdesc_feature *feature, tdesc_arch_data *data, int regnum,
                             const char *name) {
  for (const auto &r : feature->registers) {
    if (strcasecmp(r->name.c_str(), name) != 0) continue;
    // Growing fills the gap with empty entries: number 5 in an empty table makes six entries, of
    // which 0 to 4 have no register. A number used before is overwritten.
    if (data->arch_regs.size() <= static_cast<size_t>(regnum))
      data->arch_regs.resize(static_cast<size_t>(regnum) + 1, {nullptr, nullptr});
    data->arch_regs[static_cast<size_t>(regnum)] = {r.get(), nullptr};
    return true;
  }
  return false;
}

// NAMES ends with a null pointer and is in order of preference: the first name the feature has
// gets the number, and later ones are not tried.
bool tdesc_number_register_choices(const tdesc_feature *feature, tdesc_arch_data *data, int regnum,
                                   const char *const names[]) {
  for (int i = 0; names[i] != nullptr; ++i)
    if (tdesc_numbered_register(feature, data, regnum, names[i])) return true;
  return false;
}

namespace {

const tdesc_reg *tdesc_find_register_by_name(const tdesc_feature *feature, const char *name) {
  for (const auto &r : feature->registers)
    if (strcasecmp(r->name.c_str(), name) == 0) return r.get();
  return nullptr;
}

}  // namespace

bool tdesc_has_register_named(const tdesc_feature *feature, const char *name) {
  return tdesc_find_register_by_name(feature, name) != nullptr;
}

int tdesc_register_bitsize(const tdesc_feature *feature, const char *name) {
  const tdesc_reg *reg = tdesc_find_register_by_name(feature, name);
  // The register must exist; a caller unsure of it asks tdesc_has_register_named first.
  zek_assert_as(reg != nullptr, "reg != NULL");
  return reg->bitsize;
}

void tdesc_set_pseudo_group_hook(zekarch *arch, int (*fn)(zekarch *, int, const reggroup *)) {
  data_of(arch)->pseudo_register_reggroup_p = fn;
}

const tdesc_arch_reg *tdesc_arch_register_of(zekarch *arch, int regnum) {
  return arch_reg_of(arch, regnum);
}

// Finds a type only once tdesc_register_type has worked it out for some register, because zek_type
// is null until then. Null therefore means not made yet as well as unknown.
type *tdesc_type_by_name(zekarch *arch, const char *name) {
  for (const tdesc_arch_reg &r : data_of(arch)->arch_regs)
    if (r.reg != nullptr && r.reg->tdesc_type_of != nullptr && r.zek_type != nullptr &&
        r.reg->tdesc_type_of->name == name)
      return r.zek_type;
  return nullptr;
}

void set_tdesc_pseudo_register_name(zekarch *arch, const char *(*fn)(zekarch *, int)) {
  data_of(arch)->pseudo_register_name = fn;
}

void set_tdesc_pseudo_register_type(zekarch *arch, type *(*fn)(zekarch *, int)) {
  data_of(arch)->pseudo_register_type = fn;
}

namespace {

const char *tdesc_register_name(zekarch *arch, int regnum) {
  const tdesc_arch_reg *r = arch_reg_of(arch, regnum);
  // The description's name wins. Only numbers without a described register go on to the
  // pseudo-register range.
  if (r != nullptr && r->reg != nullptr) return r->reg->name.c_str();
  int num_regs = zekarch_num_regs(arch);
  // Pseudo registers follow the real ones: with 20 real and 4 pseudo registers they are 20 to 23.
  // An architecture that has any must have set the name function, or the assertion fails.
  if (regnum >= num_regs && regnum < num_regs + zekarch_num_pseudo_regs(arch)) {
    tdesc_arch_data *data = data_of(arch);
    zek_assert_as(data->pseudo_register_name != nullptr, "data->pseudo_register_name != NULL");
    return data->pseudo_register_name(arch, regnum);
  }
  // An empty name stands for a number that exists but has no register behind it.
  return "";
}

type *float_type_named(zekarch *arch, const char *name, int bits, zekarch_float_formats formats) {
  return arch_type_float(arch, bits, name, formats);
}

// The debugger type of a description type.  Composite kinds not needed by
// any description of this system's targets become unsigned integers of
// their size, so a hostile document can never reach an internal error.
type *make_zek_type(zekarch *arch, const tdesc_type *t) {
  const builtin_types *bt = arch_builtin_types(arch);
  // This relies on the order of the kinds: those before TDESC_TYPE_IEEE_HALF map straight to
  // built-in types, while the rest are constructed and so are first sought by name. Registers of
  // the same described type then share one debugger type. The search sees only types that
  // registers have directly, so an element type used only inside vectors is not found by it.
  if (t->kind >= TDESC_TYPE_IEEE_HALF)
    if (type *made = tdesc_type_by_name(arch, t->name.c_str())) return made;
  switch (t->kind) {
    case TDESC_TYPE_BOOL:
      return bt->bt_bool;
    case TDESC_TYPE_INT8:
      return bt->bt_int8;
    case TDESC_TYPE_INT16:
      return bt->bt_int16;
    case TDESC_TYPE_INT32:
      return bt->bt_int32;
    case TDESC_TYPE_INT64:
      return bt->bt_int64;
    case TDESC_TYPE_INT128:
      return bt->bt_int128;
    case TDESC_TYPE_UINT8:
      return bt->bt_uint8;
    case TDESC_TYPE_UINT16:
      return bt->bt_uint16;
    case TDESC_TYPE_UINT32:
      return bt->bt_uint32;
    case TDESC_TYPE_UINT64:
      return bt->bt_uint64;
    case TDESC_TYPE_UINT128:
      return bt->bt_uint128;
    case TDESC_TYPE_CODE_PTR:
      return bt->bt_func_ptr;
    case TDESC_TYPE_DATA_PTR:
      return bt->bt_data_ptr;
    case TDESC_TYPE_IEEE_HALF:
      return float_type_named(arch, "builtin_type_ieee_half", 16, floatformats_ieee_half);
    case TDESC_TYPE_IEEE_SINGLE:
      return float_type_named(arch, "builtin_type_ieee_single", 32, floatformats_ieee_single);
    case TDESC_TYPE_IEEE_DOUBLE:
      return float_type_named(arch, "builtin_type_ieee_double", 64, floatformats_ieee_double);
    case TDESC_TYPE_ARM_FPA_EXT:
    case TDESC_TYPE_I387_EXT:
      return float_type_named(arch, t->name.c_str(), 96, floatformats_ieee_double);
    case TDESC_TYPE_VECTOR: {
      const auto *v = static_cast<const tdesc_type_vector *>(t);
      // The element type is made first, by the same rules, so vectors of vectors work by
      // recursion.
      type *elt = make_zek_type(arch, v->element_type);
      type *vec = new_vector_type(elt, v->count);
      // The name is copied into the architecture's storage, so the type does not depend on the
      // description's string.
      TYPE_NAME(vec) = zekarch_obstack_copy_string(arch, t->name.c_str());
      return vec;
    }
    case TDESC_TYPE_FLAGS: {
      const auto *f = static_cast<const tdesc_type_with_fields *>(t);
      // The description gives the size in bytes and the flags type wants bits: 4 bytes make 32
      // bits.
      type *flags =
          arch_flags_type(arch, zekarch_obstack_copy_string(arch, t->name.c_str()), f->size * 8);
      // A field's end bit is inclusive, hence the added one: start 4 and end 7 give a width of 4,
      // and a single flag has start equal to end.
      for (const tdesc_type_field &field : f->fields)
        append_flags_type_field(flags, field.start, field.end - field.start + 1,
                                make_zek_type(arch, field.type),
                                zekarch_obstack_copy_string(arch, field.name.c_str()));
      return flags;
    }
    default: {
      const auto *f = static_cast<const tdesc_type_with_fields *>(t);
      // Sizes of 1 to 8 bytes are kept, so 8 bytes give 64 bits. A size of zero or above 8 falls
      // back to 32 bits, so a 16-byte union also becomes a 32-bit integer.
      int bits = f->size > 0 && f->size <= 8 ? f->size * 8 : 32;
      return arch_type_integer(arch, bits, 1, zekarch_obstack_copy_string(arch, t->name.c_str()));
    }
  }
}

// Works out a register's type at first request and keeps it in the table, so later calls return
// the same type and a size warning appears once per register. It runs this late because the
// described types need the architecture's built-in types.
type *tdesc_register_type(zekarch *arch, int regnum) {
  tdesc_arch_data *data = data_of(arch);
  const tdesc_arch_reg *r = arch_reg_of(arch, regnum);
  int num_regs = zekarch_num_regs(arch);
  // Pseudo registers are answered by the architecture's own function and not kept in the table,
  // which has no entry for them.
  if ((r == nullptr || r->reg == nullptr) && regnum >= num_regs &&
      regnum < num_regs + zekarch_num_pseudo_regs(arch)) {
    zek_assert_as(data->pseudo_register_type != nullptr, "data->pseudo_register_type != NULL");
    return data->pseudo_register_type(arch, regnum);
  }
  const builtin_types *bt = arch_builtin_types(arch);
  // A number with no register gets the zero-length type, matching its empty name.
  if (r == nullptr || r->reg == nullptr) return bt->bt_int0;
  if (r->zek_type != nullptr) return r->zek_type;
  const tdesc_reg *reg = r->reg;
  type *t = nullptr;
  // A described type takes precedence over the plain type name and the size in bits.
  if (reg->tdesc_type_of != nullptr) {
    t = make_zek_type(arch, reg->tdesc_type_of);
  } else if (reg->type == "float") {
    // The loop does not stop at a match, so the last type of the right size wins: where double and
    // long double are both 64 bits, a 64-bit register becomes long double.
    for (type *c : {bt->bt_float, bt->bt_double, bt->bt_long_double})
      if (static_cast<int>(TYPE_LENGTH(c)) * 8 == reg->bitsize) t = c;
    if (t == nullptr) {
      report_warning("Register \"%s\" has an unsupported size (%d bits)", reg->name.c_str(),
                     reg->bitsize);
      // The fallback keeps the register usable, though its type then differs in length from the
      // described size.
      t = bt->bt_double;
    }
  } else {
    // "int", and any name the reader let through.
    for (type *c :
         {bt->bt_long, bt->bt_char, bt->bt_short, bt->bt_int, bt->bt_long_long, bt->bt_data_ptr})
      if (t == nullptr && static_cast<int>(TYPE_LENGTH(c)) * 8 == reg->bitsize) t = c;
    // Here the first match wins, so the order of the list decides: a 64-bit register is long where
    // long has 64 bits, and long long where long has 32. The data pointer comes last and serves
    // only a size none of the integers has.
    if (t == nullptr) {
      report_warning("Register \"%s\" has an unsupported size (%d bits)", reg->name.c_str(),
                     reg->bitsize);
      t = bt->bt_long;
    }
  }
  // The index is in range, because a register was found at this number above.
  data->arch_regs[static_cast<size_t>(regnum)].zek_type = t;
  return t;
}

int tdesc_register_group_hook(zekarch *arch, int regnum, const reggroup *group) {
  int num_regs = zekarch_num_regs(arch);
  tdesc_arch_data *data = data_of(arch);
  // Pseudo registers go to the architecture's function if it set one. Without one they have no
  // table entry, so the description has no opinion and the default rule decides.
  if (regnum >= num_regs && regnum < num_regs + zekarch_num_pseudo_regs(arch) &&
      data->pseudo_register_reggroup_p != nullptr)
    return data->pseudo_register_reggroup_p(arch, regnum, group);
  int in = tdesc_register_in_group(arch, regnum, group);
  // Only -1 means undecided; a 0 from the description is a firm no and must not reach the default
  // rule.
  return in != -1 ? in : default_register_group_membership(arch, regnum, group);
}

}  // namespace

// Answers 1 for a member, 0 for a non-member and -1 when the description does not say.
int tdesc_register_in_group(zekarch *arch, int regnum, const reggroup *group) {
  const tdesc_arch_reg *r = arch_reg_of(arch, regnum);
  if (r == nullptr || r->reg == nullptr) return -1;
  // A matching group name can only say yes. A register whose group is "float" gives -1 for the
  // general group, not 0, so the default rule can still place it there.
  if (!r->reg->group.empty() && r->reg->group == reggroup_get_name(group)) return 1;
  // The save and restore groups are the ones the description settles either way, through the
  // register's save_restore flag.
  if (group == save_reggroup || group == restore_reggroup) return r->reg->save_restore;
  return -1;
}

int tdesc_remote_regnum_of(zekarch *arch, int regnum) {
  const tdesc_arch_reg *r = arch_reg_of(arch, regnum);
  // The number the target knows the register by, which may differ from REGNUM; -1 when the
  // description has no register here.
  return r != nullptr && r->reg != nullptr ? static_cast<int>(r->reg->target_regnum) : -1;
}

// Completes ARCH from DESC and consumes EARLY, which the caller must not touch afterwards. The
// architecture must have set its register count first, since the leftover registers are numbered
// from there. The hooks installed at the end replace any the architecture set before the call.
void tdesc_use_registers(zekarch *arch, const target_desc *desc, tdesc_arch_data *early) {
  zek_assert_as(tdesc_has_registers(desc), "tdesc_has_registers (target_desc)");
  tdesc_arch_data *data = data_of(arch);
  // Only the register table is taken over. Pseudo-register functions already set on ARCH stay, and
  // any in EARLY are dropped with it.
  data->arch_regs = std::move(early->arch_regs);
  tdesc_data_cleanup(early);

  std::unordered_set<const tdesc_reg *> unnumbered;
  for (const auto &f : desc->features)
    for (const auto &r : f->registers) {
      unnumbered.insert(r.get());
      // Group names the architecture does not know become new user groups, so that commands can
      // ask for them. The lookup before each addition keeps a name shared by several registers
      // from being added twice.
      if (!r->group.empty() && reggroup_by_name(arch, r->group.c_str()) == nullptr)
        add_group(arch, reggroup_new_on_arch(arch, r->group.c_str(), USER_REGGROUP));
    }
  // Empty entries erase a null pointer, which is never in the set, so gaps need no test.
  for (const tdesc_arch_reg &r : data->arch_regs) unnumbered.erase(r.reg);
  int num_regs = zekarch_num_regs(arch);
  zek_assert_as(data->arch_regs.size() <= static_cast<size_t>(num_regs),
                "data->arch_regs.size () <= num_regs");
  // Padding up to the architecture's own count keeps its fixed numbers reserved even where the
  // description lacks the register; the extra registers must not slip into those gaps.
  data->arch_regs.resize(static_cast<size_t>(num_regs), {nullptr, nullptr});
  // Walks the description again rather than the set, whose order is unspecified, so the numbers
  // follow the description's order. With 16 fixed numbers and two unmatched registers, those get
  // 16 and 17 and the count becomes 18.
  for (const auto &f : desc->features)
    for (const auto &r : f->registers)
      if (unnumbered.count(r.get()) != 0) {
        data->arch_regs.push_back({r.get(), nullptr});
        ++num_regs;
      }
  // Raising the count also moves the pseudo registers up, since their range starts at the number
  // of real registers.
  set_zekarch_num_regs(arch, num_regs);
  set_zekarch_register_name(arch, tdesc_register_name);
  set_zekarch_register_type(arch, tdesc_register_type);
  set_zekarch_remote_register_number(arch, tdesc_remote_regnum_of);
  set_zekarch_register_reggroup_p(arch, tdesc_register_group_hook);
}

// ---------------------------------------------------------------------------
// The current description: from the file the user names, else from the
// target stack (a stub's target.xml, then the top target's own).

namespace {

void free_tdesc_info_of(inferior *, void *value) {
  free_tdesc_info(static_cast<tdesc_info *>(value));
}

registry_data *tdesc_inferior_key() {
  // No constructor is given, so the data stays null until get_tdesc_info makes it; the free
  // function runs on the record when the inferior's data is released.
  static registry_data *key = register_inferior_data_key(nullptr, free_tdesc_info_of);
  return key;
}

// Makes the record on first use and hands it to the inferior, so it never returns null, whereas
// tdesc_info_of only looks and may.
tdesc_info *get_tdesc_info(inferior *inf) {
  tdesc_info *info = tdesc_info_of(inf);
  if (info == nullptr) {
    info = new tdesc_info();
    store_inferior_data(inf, tdesc_inferior_key(), info);
  }
  return info;
}

tdesc_info &current_tdesc_info() { return *get_tdesc_info(current_inferior()); }

}  // namespace

tdesc_info *tdesc_info_of(inferior *inf) {
  return static_cast<tdesc_info *>(fetch_inferior_data(inf, tdesc_inferior_key()));
}

// Tells whether a file name was set, not whether a description has been fetched.
bool tdesc_info_has_description(const tdesc_info *info) {
  return info != nullptr && info->filename != nullptr;
}

void copy_inferior_tdesc_info(inferior *dest, inferior *src) {
  tdesc_info *from = get_tdesc_info(src);
  tdesc_info *to = get_tdesc_info(dest);
  // Copying a record to itself would free the file name and then read it, so it stops here.
  if (from == to) return;
  to->fetched = from->fetched;
  // The description is shared, being owned by the process-wide list, while the file name is
  // duplicated because each record frees its own.
  to->description = from->description;
  std::free(to->filename);
  to->filename = from->filename != nullptr ? strdup(from->filename) : nullptr;
}

void free_tdesc_info(tdesc_info *info) {
  if (info == nullptr) return;
  std::free(info->filename);
  delete info;
}

const target_desc *fetched_target_description() {
  const tdesc_info &info = current_tdesc_info();
  // Null both before a fetch and when a fetch found no description.
  return info.fetched ? info.description : nullptr;
}

// Tries the user's file, then the target's XML, then the top target's own description; a source
// that gives null passes the question on. The outcome is kept until clear_target_description, so
// repeated calls cost nothing.
void target_find_description() {
  tdesc_info &info = current_tdesc_info();
  if (info.fetched) return;
  const target_desc *desc = nullptr;
  if (info.filename != nullptr && *info.filename != '\0')
    desc = read_description_file(info.filename);
  if (desc == nullptr) desc = target_read_description_xml();
  if (desc == nullptr) desc = top_target_read_description();
  if (desc != nullptr) {
    zekarch_info arch_info;
    // The record is filled in before the architecture update, so code that asks for the current
    // description during the update gets this one, and a nested call returns at the check above.
    arch_info.target_desc = desc;
    info.description = desc;
    info.fetched = true;
    // A refused description is only warned about: it stays recorded and is not fetched again.
    if (!zekarch_update_p(arch_info)) {
      report_warning("Architecture rejected target-supplied description");
    } else if (tdesc_has_registers(desc) && data_of(target_zekarch())->arch_regs.empty()) {
      report_warning("Target-supplied registers are not supported by the current architecture");
    }
  }
  // Set even when nothing was found, so that a target without a description is not asked again
  // each time.
  info.fetched = true;
}

void clear_target_description() {
  tdesc_info &info = current_tdesc_info();
  if (!info.fetched) return;
  // The record is emptied before the update, so the architecture is chosen without the old
  // description. Failing to find one is an internal error, as there is nothing to fall back on.
  info.fetched = false;
  info.description = nullptr;
  zekarch_info arch_info;
  if (!zekarch_update_p(arch_info))
    raise_internal_error(zek_source_file, __LINE__, "Could not remove target-supplied description");
}

namespace {

// The setting's text and the lists of the three tdesc prefixes.
struct tdesc_commands {
  char *filename_setting = nullptr;
  cmd_list set_list, show_list, unset_list;
};

tdesc_commands &commands() {
  static tdesc_commands c;
  return c;
}

void set_tdesc_filename(const char *, int, cmd_list_element *) {
  tdesc_info &info = current_tdesc_info();
  std::free(info.filename);
  // The setting's text is shared by all inferiors, so the current inferior takes a copy of its own
  // that it can free.
  info.filename =
      commands().filename_setting != nullptr ? strdup(commands().filename_setting) : nullptr;
  // Clearing must come before finding: while the record is marked as fetched,
  // target_find_description returns at once and the new file would not be read.
  clear_target_description();
  target_find_description();
}

void show_tdesc_filename(ui_file *file, int, cmd_list_element *, const char *) {
  // Shows the current inferior's name rather than the value passed in, because the shared setting
  // may have been changed for another inferior.
  const char *name = current_tdesc_info().filename;
  if (name != nullptr && *name != '\0')
    printf_paged(file, "The target description will be read from \"%s\".\n", name);
  else
    printf_paged(file, "The target description will be read from the target.\n");
}

void unset_tdesc_filename(const char *, int) {
  tdesc_info &info = current_tdesc_info();
  std::free(info.filename);
  // With no name, the fetch below skips the file and asks the target.
  info.filename = nullptr;
  clear_target_description();
  target_find_description();
}

void set_tdesc_prefix(const char *, int) {
  print_help_list(&commands().set_list, "set tdesc ", all_classes, zek_stdout);
}

void unset_tdesc_prefix(const char *, int) {
  print_help_list(&commands().unset_list, "unset tdesc ", all_classes, zek_stdout);
}

void show_tdesc_prefix(const char *, int from_tty) {
  show_settings_list(&commands().show_list, from_tty, "");
}

}  // namespace

void _initialize_target_descriptions() {
  // Called for its effect: the architecture data key is registered at start-up rather than at
  // first use.
  tdesc_data_key();
  // The three prefixes share the name "tdesc" but hang on the separate set, show and unset lists,
  // each with its own subcommand list.
  add_prefix_command("tdesc", class_internals, set_tdesc_prefix,
                     "Set target description specific variables.", &commands().set_list,
                     "set tdesc ", 0, &cli_lists.setlist);
  add_prefix_command("tdesc", class_internals, show_tdesc_prefix,
                     "Show target description specific variables.", &commands().show_list,
                     "show tdesc ", 0, &cli_lists.showlist);
  add_prefix_command("tdesc", class_internals, unset_tdesc_prefix,
                     "Unset target description specific variables.", &commands().unset_list,
                     "unset tdesc ", 0, &cli_lists.unsetlist);
  // The command machinery stores the text in filename_setting and then calls set_tdesc_filename,
  // which carries it to the current inferior.
  add_setshow_filename_setting("filename", class_obscure, &commands().filename_setting,
                               "Set the file to read for an XML target description.",
                               "Show the file to read for an XML target description.",
                               "When set, ZEK will read the target description from a local\n"
                               "file instead of querying the remote target.",
                               set_tdesc_filename, show_tdesc_filename, &commands().set_list,
                               &commands().show_list);
  // Unsetting is an ordinary command with its own function, since the pair registered above covers
  // only set and show.
  add_command("filename", class_obscure, unset_tdesc_filename,
              "Unset the file to read for an XML target description.\n"
              "When unset, ZEK will read the description from the target.",
              &commands().unset_list);
  add_command("c-tdesc", class_internals, maint_print_c_tdesc_cmd,
              "Print the current target description as a C source file.",
              &cli_lists.maintenanceprintlist);
  cmd_list_element *check =
      add_command("xml-descriptions", class_internals, maintenance_check_xml_descriptions,
                  "Check equality of ZEK target descriptions and XML created descriptions.\n"
                  "Check the target descriptions created in ZEK equal the descriptions\n"
                  "created from XML files in the directory.\n"
                  "The parameter is the directory name.",
                  &cli_lists.maintenancechecklist);
  set_command_completer(check, filename_completer);
}
