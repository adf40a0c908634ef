// What the differential tests read of an object through our object-file
// library: a section's bytes and its relocations, with a local symbol
// turned into its section plus offset so that both ways of naming one
// place compare equal.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "vof/dispatch.h"
#include "vof/vof.h"

namespace objtest {

struct Reloc {
  uint64_t offset;
  std::string type;
  std::string target;  // a global or undefined symbol, or a section name
  int64_t addend;      // a local symbol's value folded in
  bool operator==(const Reloc &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Reloc &r) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%#llx %s %s%+lld", (unsigned long long)r.offset, r.type.c_str(),
                r.target.c_str(), (long long)r.addend);
  return os << buf;
}

struct Section {
  std::vector<uint8_t> bytes;
  std::vector<Reloc> relocs;
};

// Reads the named section and its relocations; a missing section reads as
// empty.  False, with the reason, when the file or section cannot be read.
inline bool read_section(const std::string &path, const char *name, Section *out,
                         std::string *why) {
  vof *file = vof_open_for_reading(path.c_str(), nullptr);
  if (file == nullptr || !vof_identify_format(file, vof_object, nullptr)) {
    *why = "cannot read " + path;
    if (file != nullptr) (void)vof_close_file(file);
    return false;
  }
  bool ok = true;
  if (vof_section *s = vof_section_by_name(file, name)) {
    out->bytes.resize(s->size);
    if (s->size != 0 && (s->flags & HAS_CONTENTS) != 0)
      ok = vof_get_section_contents(file, s, out->bytes.data(), 0, s->size);
    int64_t symtab = vof_symtab_size(file);
    std::vector<asymbol *> syms(symtab > 0 ? size_t(symtab) / sizeof(asymbol *) + 1 : 1);
    ok = ok && symtab >= 0 && vof_read_symtab(file, syms.data()) >= 0;
    int64_t bytes = ok ? vof_reloc_vector_size(file, s) : -1;
    std::vector<vof_reloc_entry *> rel(bytes > 0 ? size_t(bytes) / sizeof(vof_reloc_entry *) + 1
                                                 : 1);
    int64_t n = bytes >= 0 ? vof_read_section_relocs(file, s, rel.data(), syms.data()) : -1;
    ok = ok && n >= 0;
    for (int64_t i = 0; ok && i < n; ++i) {
      const asymbol *sym = *rel[i]->symbol_ref;
      Reloc r{rel[i]->address, rel[i]->howto->name, sym->name, int64_t(rel[i]->addend)};
      bool defined_local = (sym->flags & (SYM_GLOBAL | SYM_WEAK)) == 0 &&
                           !vof_is_und_section(sym->section) && !vof_is_abs_section(sym->section);
      if (defined_local || (sym->flags & SYM_SECTION) != 0) {
        r.target = sym->section->name;
        r.addend += int64_t(sym->value);
      }
      out->relocs.push_back(r);
    }
  }
  if (!ok) *why = "cannot read " + std::string(name) + " of " + path;
  (void)vof_close_file(file);
  return ok;
}

}  // namespace objtest
