// Fuzz target for the object reader: opens arbitrary bytes as an object of
// any vector and walks its sections, symbols (static and dynamic), the
// relocations of every section, the dynamic relocations and the private data.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/vof_memory.h"
#include "vof/vof.h"

namespace {

void ignore_report(const char *, va_list) {}

void walk(vof *file) {
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & HAS_CONTENTS) != 0 && s->size != 0 && s->size <= 4096) {
      std::vector<uint8_t> buf(s->size);
      vof_get_section_contents(file, s, buf.data(), 0, s->size);
    }
  }
  std::vector<asymbol *> syms;
  int64_t size = vof_symtab_size(file);
  if (size > 0 && size < (1 << 24)) {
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
    if (bytes <= 0 || bytes > (1 << 24) || syms.empty()) continue;
    std::vector<vof_reloc_entry *> rel(size_t(bytes) / sizeof(vof_reloc_entry *) + 1);
    vof_read_section_relocs(file, s, rel.data(), syms.data());
  }
  int64_t dsize = vof_dynamic_symtab_size(file);
  if (dsize > 0 && dsize < (1 << 24)) {
    std::vector<asymbol *> dsyms(size_t(dsize) / sizeof(asymbol *) + 1);
    if (vof_read_dynamic_symtab(file, dsyms.data()) >= 0) {
      int64_t rsize = vof_dynamic_reloc_size(file);
      if (rsize > 0 && rsize < (1 << 24)) {
        std::vector<vof_reloc_entry *> rel(size_t(rsize) / sizeof(vof_reloc_entry *) + 1);
        vof_read_dynamic_relocs(file, rel.data(), dsyms.data());
      }
    }
  }
  if (FILE *sink = std::fopen("/dev/null", "w")) {
    vof_print_private_data(file, sink);
    std::fclose(sink);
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
    vof_close_file(file);
  }
  return 0;
}
