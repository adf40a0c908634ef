// Fuzz target for the source-line readers: the input is cut into the
// contents of .debug_info, .debug_abbrev, .debug_line, .debug_str,
// .debug_ranges, .debug and .line (each a 16-bit big-endian length, then
// the bytes), which are put into a SPARC executable or relocatable object
// beside a .text of 256 bytes and two function symbols.  Every 16th byte of
// .text is then asked for its line, with the inlining chain, and the two
// symbols for theirs, so that the mutations land in the debug sections
// rather than in the ELF structure around them.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/vof.h"

namespace {

void ignore_report(const char *, va_list) {}

constexpr const char *kSections[] = {".debug_info",   ".debug_abbrev", ".debug_line", ".debug_str",
                                     ".debug_ranges", ".debug",        ".line"};

std::string build(const uint8_t *data, size_t size) {
  size_t pos = 0;
  bool relocatable = size > 0 && (data[pos++] & 1) != 0;
  testsupport::ElfBuilder b(true, 2, relocatable ? 1 : 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = relocatable ? 0 : 0x10000;
  text.data.assign(256, 0);
  int text_index = b.add_section(text);
  for (const char *name : kSections) {
    size_t length = 0;
    if (pos + 2 <= size) length = size_t(data[pos]) << 8 | data[pos + 1];
    pos = pos + 2 <= size ? pos + 2 : size;
    if (length > size - pos) length = size - pos;
    std::vector<uint8_t> bytes(data + pos, data + pos + length);
    pos += length;
    if (!bytes.empty()) b.add_progbits(name, 0, bytes, 1);
  }
  uint32_t base = relocatable ? 0 : 0x10000;
  b.add_symbol({"first", base, 0x80, 1, 2, 0, uint16_t(text_index)});
  b.add_symbol({"second", base + 0x80, 0x80, 0, 2, 0, uint16_t(text_index)});
  return b.build().as_string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static bool quiet = (vof_install_error_handler(ignore_report), true);
  (void)quiet;
  vof *file = testsupport::open_bytes(build(data, size), "elf32-sparc");
  if (file == nullptr) return 0;
  if (vof_test_format(file, vof_object)) {
    std::vector<asymbol *> symbols(size_t(vof_symtab_size(file)) / sizeof(asymbol *) + 1);
    if (vof_read_symtab(file, symbols.data()) < 0) symbols.assign(1, nullptr);
    vof_section *text = vof_section_by_name(file, ".text");
    for (vof_vma offset = 0; text != nullptr && offset < text->size; offset += 16) {
      const char *name = nullptr, *function = nullptr;
      unsigned line = 0, discriminator = 0;
      if (!vof_nearest_line(file, symbols.data(), text, offset, &name, &function, &line,
                            &discriminator))
        continue;
      for (int depth = 0; depth < 8 && vof_inliner_info(file, &name, &function, &line); ++depth) {
      }
    }
    for (asymbol *symbol : symbols) {
      if (symbol == nullptr) break;
      const char *name = nullptr;
      unsigned line = 0;
      (void)vof_find_line(file, symbols.data(), symbol, &name, &line);
    }
  }
  (void)vof_close_file(file);
  return 0;
}
