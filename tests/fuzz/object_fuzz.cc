// Fuzz target for the object reader: opens arbitrary bytes as an object of
// any vector and walks its sections, symbols (static and dynamic), the
// relocations of every section, the dynamic relocations, the private data and
// the source lines of a few addresses and symbols; opened as an archive, its
// index and members are walked the same way.  Each object is also copied,
// as the copier copies it, into a file held in memory that is then written
// and read back, so the writer meets whatever the reader accepted.
// Tables of any size are read as the tools read them: an allocation that a
// corrupt size drives past the fuzzer's memory limit is a finding.
#include <unistd.h>

#include <algorithm>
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

// Every section with its size, addresses, contents and relocations, the
// symbols and the format-private data, in the copier's order.  An object is
// written by reopening it for reading; a core, which cannot be made in
// memory, goes to a temporary file that is read back as a core and removed.
// A failed step drops the output unwritten.
void copy_to_memory(vof *input, std::vector<asymbol *> &syms) {
  const vof_format format = vof_format_of(input);
  if (format != vof_object && format != vof_core) return;
  // The output is laid out as the sections declare: a small input whose
  // sizes, alignments or load addresses place data gigabytes out makes a
  // file that big (a segment's gaps are written as zeros), which in memory
  // is an allocation, not a finding.
  constexpr uint64_t kOutputLimit = uint64_t(64) << 20;
  uint64_t room = 0;
  vof_vma low[2] = {~vof_vma(0), ~vof_vma(0)}, high[2] = {0, 0};
  for (vof_section *s = input->first_section; s != nullptr; s = s->next) {
    if (s->alignment_power >= 26 || s->size >= kOutputLimit) return;
    room += s->size + (uint64_t(1) << s->alignment_power);
    if (room >= kOutputLimit) return;
    if ((s->flags & ALLOC) == 0) continue;
    const vof_vma at[2] = {s->lma, s->vma};
    for (int i = 0; i < 2; ++i) {
      if (at[i] > ~vof_vma(0) - s->size) return;
      low[i] = std::min(low[i], at[i]);
      high[i] = std::max(high[i], at[i] + s->size);
    }
  }
  for (int i = 0; i < 2; ++i)
    if (high[i] > low[i] && high[i] - low[i] >= kOutputLimit) return;
  static const std::string core_copy = "/tmp/object_fuzz." + std::to_string(getpid()) + ".core";
  vof *output = format == vof_object ? vof_create_empty("copy.o", input)
                                     : vof_openw(core_copy.c_str(), input->vector->format_name);
  if (output == nullptr) return;
  bool ok;
  if (format == vof_object) {
    // The file flags are assigned whole, so before the in-memory flag is set.
    ok = vof_format_of(output) == vof_object &&
         vof_set_arch_mach(output, vof_arch_of(input), vof_mach_of(input)) &&
         vof_set_entry_address(output, vof_start_address(input)) &&
         vof_assign_file_flags(output, vof_file_flags(input) & output->vector->file_flag_mask) &&
         vof_make_memory_writable(output);
  } else {
    // As the copier does for a core: no entry address or file flags.
    ok = vof_set_arch_mach(output, vof_arch_of(input), vof_mach_of(input)) &&
         vof_assign_format(output, vof_core);
  }
  for (vof_section *s = input->first_section; ok && s != nullptr; s = s->next) {
    vof_section *o = vof_new_section_always_with_flags(output, s->name, s->flags);
    ok = o != nullptr && vof_set_section_size(o, s->size);
    if (!ok) break;
    o->vma = s->vma;
    o->lma = s->lma;
    o->alignment_power = s->alignment_power;
    o->entry_size = s->entry_size;
    o->compress_status = s->compress_status;
    s->output_section = o;
    s->output_offset = 0;
    ok = vof_copy_section_private_data(input, s, output, o);
  }
  ok = ok && vof_copy_private_header_data(input, output);
  unsigned count = 0;
  while (count < syms.size() && syms[count] != nullptr) ++count;
  // Only an object carries a symbol table; a core refuses one.
  if (format == vof_object)
    ok = ok && vof_assign_symbol_table(output, syms.empty() ? nullptr : syms.data(), count);
  for (vof_section *s = input->first_section; ok && s != nullptr; s = s->next) {
    if ((s->flags & GROUP) != 0 || s->size == 0) continue;
    int64_t bytes = syms.empty() ? 0 : vof_reloc_vector_size(input, s);
    int64_t relocs = 0;
    vof_reloc_entry **table = nullptr;
    if (bytes > 0) {
      // The writer reads the array when the file is written: the output's
      // arena keeps it.
      table = static_cast<vof_reloc_entry **>(vof_arena_alloc(output, vof_size_type(bytes)));
      relocs = table == nullptr ? -1 : vof_read_section_relocs(input, s, table, syms.data());
    }
    if (relocs < 0) {
      ok = false;
      break;
    }
    vof_assign_relocs(output, s->output_section, table, unsigned(relocs));
    if (relocs == 0) s->output_section->flags &= ~RELOC;
  }
  for (vof_section *s = input->first_section; ok && s != nullptr; s = s->next) {
    if ((s->flags & GROUP) != 0 || s->size == 0 || (s->flags & HAS_CONTENTS) == 0) continue;
    uint8_t *contents = nullptr;
    // Contents that cannot be read fail the copy, as in the copier.
    if (!vof_get_full_section_contents(input, s, &contents)) {
      ok = false;
      break;
    }
    ok = vof_set_section_contents(output, s->output_section, contents, 0, s->size);
    std::free(contents);
  }
  ok = ok && vof_copy_private_file_data(input, output);
  if (format == vof_core) {
    if (ok && vof_close_file(output)) {
      if (vof *back = vof_open_for_reading(core_copy.c_str(), input->vector->format_name)) {
        if (vof_identify_format(back, vof_core, nullptr)) {
          for (vof_section *s = back->first_section; s != nullptr; s = s->next) {
            uint8_t *contents = nullptr;
            if ((s->flags & HAS_CONTENTS) != 0 && vof_get_full_section_contents(back, s, &contents))
              std::free(contents);
          }
        }
        (void)vof_close_file(back);
      }
    } else {
      (void)vof_close_without_writing(output);
    }
    unlink(core_copy.c_str());
  } else if (ok && vof_reopen_memory_readable(output)) {
    (void)vof_identify_format(output, vof_object, nullptr);
    (void)vof_close_file(output);
  } else {
    (void)vof_close_without_writing(output);
  }
  for (vof_section *s = input->first_section; s != nullptr; s = s->next)
    s->output_section = nullptr;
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
  copy_to_memory(file, syms);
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
