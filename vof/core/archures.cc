// Architecture records: the SPARC machine list headed by vof_sparc_arch and
// the unknown record, lookup by name or number, compatibility of two files
// and the small per-file architecture queries.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/core/libvof.h"
#include "vof/target_list.h"

namespace {

// One row of the SPARC machine list.
struct sparc_machine {
  unsigned long mach;
  const char *printable_name;
  int bits;
};

constexpr sparc_machine sparc_machines[] = {
    {1, "sparc", 32},          {2, "sparc:sparclet", 32}, {3, "sparc:sparclite", 32},
    {4, "sparc:v8plus", 32},   {5, "sparc:v8plusa", 32},  {6, "sparc:sparclite_le", 32},
    {7, "sparc:v9", 64},       {8, "sparc:v9a", 64},      {9, "sparc:v8plusb", 32},
    {10, "sparc:v9b", 64},     {11, "sparc:v8plusc", 32}, {12, "sparc:v9c", 64},
    {13, "sparc:v8plusd", 32}, {14, "sparc:v9d", 64},     {15, "sparc:v8pluse", 32},
    {16, "sparc:v9e", 64},     {17, "sparc:v8plusv", 32}, {18, "sparc:v9v", 64},
    {19, "sparc:v8plusm", 32}, {20, "sparc:v9m", 64},     {21, "sparc:v8plusm8", 32},
    {22, "sparc:v9m8", 64},
};
constexpr size_t sparc_machine_count = sizeof sparc_machines / sizeof sparc_machines[0];

extern const vof_arch_info sparc_records[sparc_machine_count];

constexpr vof_arch_info sparc_record(size_t i) {
  return vof_arch_info{sparc_machines[i].bits,
                       sparc_machines[i].bits,
                       8,
                       vof_arch_sparc,
                       sparc_machines[i].mach,
                       "sparc",
                       sparc_machines[i].printable_name,
                       3,
                       i == 0,
                       vof_default_compatible,
                       vof_default_scan,
                       vof_default_fill,
                       i + 1 < sparc_machine_count ? &sparc_records[i + 1] : nullptr,
                       0};
}

// The list after its head; vof_sparc_arch is the head and points here.
constexpr vof_arch_info sparc_records[sparc_machine_count] = {
    sparc_record(0),  sparc_record(1),  sparc_record(2),  sparc_record(3),  sparc_record(4),
    sparc_record(5),  sparc_record(6),  sparc_record(7),  sparc_record(8),  sparc_record(9),
    sparc_record(10), sparc_record(11), sparc_record(12), sparc_record(13), sparc_record(14),
    sparc_record(15), sparc_record(16), sparc_record(17), sparc_record(18), sparc_record(19),
    sparc_record(20), sparc_record(21),
};

// Processor numbers of other architectures that a numeric name may give.
constexpr unsigned long processor_numbers[] = {68000, 68010, 68020, 68030, 68040, 68060, 68332,
                                               5200,  5206,  5307,  5282,  5407,  3000,  4000,
                                               6000,  7410,  7708,  7729,  7750};

}  // namespace

// The head record is the first of the list itself.
const vof_arch_info vof_sparc_arch = sparc_record(0);

const vof_arch_info vof_default_arch_struct = {32,
                                               32,
                                               8,
                                               vof_arch_unknown,
                                               0,
                                               "unknown",
                                               "unknown",
                                               2,
                                               true,
                                               vof_default_compatible,
                                               vof_default_scan,
                                               vof_default_fill,
                                               nullptr,
                                               0};

namespace {

// Walks the list: the head, then the rest.
template <typename F>
const vof_arch_info *find_record(F &&predicate) {
  if (predicate(&vof_sparc_arch)) return &vof_sparc_arch;
  for (const vof_arch_info *a = vof_sparc_arch.next; a; a = a->next)
    if (predicate(a)) return a;
  return nullptr;
}

}  // namespace

bool vof_default_scan(const vof_arch_info *info, const char *name) {
  if (strcasecmp(name, info->arch_name) == 0 && info->is_default) return true;
  if (strcasecmp(name, info->printable_name) == 0) return true;
  const char *colon = strchr(info->printable_name, ':');
  if (colon) {
    size_t head = static_cast<size_t>(colon - info->printable_name);
    if (strncasecmp(name, info->printable_name, head) == 0 &&
        strcasecmp(name + head, colon + 1) == 0)
      return true;
  } else {
    size_t length = strlen(info->arch_name);
    if (strncasecmp(name, info->arch_name, length) == 0) {
      const char *rest = name + length;
      if (*rest == ':') ++rest;
      if (strcasecmp(rest, info->printable_name) == 0) return true;
    }
  }
  const char *p = name;
  const char *q = info->arch_name;
  while (*p && *q && *p == *q) {
    ++p;
    ++q;
  }
  if (*p == ':') ++p;
  if (*p == '\0') return info->is_default;
  if (isdigit(static_cast<unsigned char>(*p))) {
    unsigned long number = strtoul(p, nullptr, 10);
    for (unsigned long n : processor_numbers)
      if (n == number && info->mach == number) return true;
    return false;
  }
  return false;
}

const vof_arch_info *vof_scan_arch(const char *name) {
  return find_record([name](const vof_arch_info *a) { return a->scan(a, name); });
}

const char **vof_arch_name_list() {
  size_t count = 1;
  for (const vof_arch_info *a = vof_sparc_arch.next; a; a = a->next) ++count;
  auto **names = static_cast<const char **>(vof_allocate_array(count + 1, sizeof(const char *)));
  if (!names) return nullptr;
  size_t n = 0;
  names[n++] = vof_sparc_arch.printable_name;
  for (const vof_arch_info *a = vof_sparc_arch.next; a; a = a->next) names[n++] = a->printable_name;
  names[n] = nullptr;
  return names;
}

const vof_arch_info *vof_compatible_arch(const vof *a, const vof *b, bool accept_unknown) {
  bool a_unknown = a->architecture->arch == vof_arch_unknown;
  bool b_unknown = b->architecture->arch == vof_arch_unknown;
  if (!a_unknown && !b_unknown)
    return a->architecture->compatible(a->architecture, b->architecture);
  const vof *u = a_unknown ? a : b;
  const vof *k = a_unknown ? b : a;
  if (accept_unknown || u->plugin_state == 1 || u->vector == &binary_vec) return k->architecture;
  return nullptr;
}

const vof_arch_info *vof_find_arch_info(vof_architecture arch, unsigned long mach) {
  return find_record([arch, mach](const vof_arch_info *a) {
    return a->arch == arch && (a->mach == mach || (mach == 0 && a->is_default));
  });
}

const char *vof_arch_mach_printable_name(vof_architecture arch, unsigned long mach) {
  const vof_arch_info *info = vof_find_arch_info(arch, mach);
  return info ? info->printable_name : "UNKNOWN!";
}

unsigned vof_octets_per_byte_for_arch(vof_architecture arch, unsigned long mach) {
  const vof_arch_info *info = vof_find_arch_info(arch, mach);
  return info ? static_cast<unsigned>(info->byte_bits / 8) : 1;
}

bool vof_default_set_arch_and_mach(vof *file, vof_architecture arch, unsigned long mach) {
  const vof_arch_info *info = vof_find_arch_info(arch, mach);
  if (info) {
    file->architecture = info;
    return true;
  }
  file->architecture = &vof_default_arch_struct;
  vof_set_error(vof_error_bad_value);
  return false;
}

void vof_assign_arch_info(vof *file, const vof_arch_info *info) { file->architecture = info; }
const vof_arch_info *vof_arch_info_of(const vof *file) { return file->architecture; }
vof_architecture vof_arch_of(const vof *file) { return file->architecture->arch; }
unsigned long vof_mach_of(const vof *file) { return file->architecture->mach; }
unsigned vof_address_bits(const vof *file) {
  return static_cast<unsigned>(file->architecture->address_bits);
}
unsigned vof_bits_per_byte(const vof *file) {
  return static_cast<unsigned>(file->architecture->byte_bits);
}
const char *vof_printable_arch_name(const vof *file) { return file->architecture->printable_name; }

unsigned vof_section_octets_per_byte(const vof *file, const vof_section *section) {
  if (file->vector && vof_flavour_of(file) == FLAVOUR_ELF && section && (section->flags & OCTETS))
    return 1;
  return vof_octets_per_byte_for_arch(file->architecture->arch, file->architecture->mach);
}

const vof_arch_info *vof_default_compatible(const vof_arch_info *a, const vof_arch_info *b) {
  if (a->arch != b->arch || a->word_bits != b->word_bits) return nullptr;
  return a->mach >= b->mach ? a : b;
}

void *vof_default_fill(vof_size_type count, bool, bool) {
  void *block = vof_allocate(count);
  if (block) memset(block, 0, count);
  return block;
}
