// Fuzz target for the object reader: opens arbitrary bytes as an object of
// any vector and walks its sections, symbols (static and dynamic), the
// relocations of every section, the dynamic relocations, the private data and
// the source lines of a few addresses and symbols; opened as an archive, its
// index and members are walked the same way.
// Tables of any size are read as the tools read them: an allocation that a
// corrupt size drives past the fuzzer's memory limit is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/vof_memory.h"
#include "vof/vof.h"

namespace {

void ignore_report(const char *, va_list) {}

// The line lookups (DWARF, DWARF 1, stabs and the symbol fallback) at the
// start, middle and end of the first allocated sections, each with its
// chain of inlining callers, and the lines of a few symbols.
void walk_lines(vof *file, std::vector<asymbol *> &syms) {
  asymbol **table = syms.empty() ? nullptr : syms.data();
  int sections = 0;
  for (vof_section *s = file->first_section; s != nullptr && sections < 4; s = s->next) {
    if ((s->flags & ALLOC) == 0) continue;
    ++sections;
    for (vof_vma offset : {vof_vma{0}, s->size / 2, s->size != 0 ? s->size - 1 : 0}) {
      const char *name = nullptr, *function = nullptr;
      unsigned line = 0, discriminator = 0;
      if (!vof_nearest_line(file, table, s, offset, &name, &function, &line, &discriminator))
        continue;
      for (int depth = 0; depth < 8 && vof_inliner_info(file, &name, &function, &line); ++depth) {
      }
    }
  }
  int asked = 0;
  for (asymbol *sym : syms) {
    if (sym == nullptr || asked == 4) break;
    if (sym->section == nullptr || vof_is_const_section(sym->section)) continue;
    ++asked;
    const char *name = nullptr;
    unsigned line = 0;
    (void)vof_find_line(file, table, sym, &name, &line);
  }
}

void walk(vof *file) {
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    uint8_t *contents = nullptr;
    if ((s->flags & HAS_CONTENTS) != 0 && vof_get_full_section_contents(file, s, &contents))
      std::free(contents);
  }
  std::vector<asymbol *> syms;
  int64_t size = vof_symtab_size(file);
  if (size > 0) {
    syms.resize(size_t(size) / sizeof(asymbol *) + 1);
    if (vof_read_symtab(file, syms.data()) < 0) syms.clear();
  }
  for (asymbol *sym : syms) {
    if (sym == nullptr) break;
    bool hidden = false;
    file->vector->op_symbol_version_string(file, sym, &hidden);
  }
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    int64_t bytes = vof_reloc_vector_size(file, s);
    if (bytes <= 0 || syms.empty()) continue;
    std::vector<vof_reloc_entry *> rel(size_t(bytes) / sizeof(vof_reloc_entry *) + 1);
    (void)vof_read_section_relocs(file, s, rel.data(), syms.data());
  }
  int64_t dsize = vof_dynamic_symtab_size(file);
  if (dsize > 0) {
    std::vector<asymbol *> dsyms(size_t(dsize) / sizeof(asymbol *) + 1);
    if (vof_read_dynamic_symtab(file, dsyms.data()) >= 0) {
      int64_t rsize = vof_dynamic_reloc_size(file);
      if (rsize > 0) {
        std::vector<vof_reloc_entry *> rel(size_t(rsize) / sizeof(vof_reloc_entry *) + 1);
        (void)vof_read_dynamic_relocs(file, rel.data(), dsyms.data());
      }
    }
  }
  if (FILE *sink = std::fopen("/dev/null", "w")) {
    (void)vof_print_private_data(file, sink);
    std::fclose(sink);
  }
  walk_lines(file, syms);
}

// The index is followed to its members and every member read as an object;
// both are bounded so that a small input cannot keep a run busy.  Members of
// a thin archive are files named by the input, so only its tables are read.
void walk_archive(vof *archive) {
  if (archive->thin_archive) return;
  vof_armap_entry *entry = nullptr;
  int followed = 0;
  for (unsigned long i = vof_next_armap_entry(archive, VOF_ARMAP_END, &entry);
       i != VOF_ARMAP_END && followed < 16;
       i = vof_next_armap_entry(archive, i, &entry), ++followed)
    (void)vof_get_elt_at_index(archive, i);
  vof *member = nullptr;
  for (int count = 0; count < 64; ++count) {
    member = vof_next_archive_member(archive, member);
    if (member == nullptr) break;
    if (vof_test_format(member, vof_object)) walk(member);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool quiet = (vof_install_error_handler(ignore_report), true);
  (void)quiet;
  std::string bytes(reinterpret_cast<const char *>(data), size);
  for (vof_format format : {vof_object, vof_core}) {
    vof *file = testsupport::open_bytes(bytes);
    if (file == nullptr) return 0;
    if (vof_identify_format(file, format, nullptr)) walk(file);
    (void)vof_close_file(file);
  }
  vof *archive = testsupport::open_bytes(bytes, nullptr, "mem.a");
  if (archive == nullptr) return 0;
  if (vof_identify_format(archive, vof_archive, nullptr)) walk_archive(archive);
  (void)vof_close_file(archive);
  return 0;
}
