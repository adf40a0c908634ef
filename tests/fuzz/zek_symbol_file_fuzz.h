// What the debugger's symbol-file fuzz targets share: the input cut into
// the contents of named sections (each a 16-bit big-endian length, then the
// bytes), put into a SPARC program beside a .text of 256 bytes at
// 0x40000000 with two function symbols, main and add; and one debugger per
// process that writes each round's program to its temporary file.
#ifndef TESTS_FUZZ_ZEK_SYMBOL_FILE_FUZZ_H
#define TESTS_FUZZ_ZEK_SYMBOL_FILE_FUZZ_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/fuzz/zek_fuzz_session.h"
#include "tests/support/elf_builder.h"
#include "zek/symtab/complaints.h"

inline constexpr uint32_t kFuzzText = 0x40000000;

// KEEP_EMPTY adds a section even when the input gives it no bytes.
inline std::string fuzz_program(const uint8_t *data, size_t size,
                                std::initializer_list<const char *> sections, bool keep_empty) {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = kFuzzText;
  text.data.assign(256, 0);
  int text_index = b.add_section(text);
  size_t pos = 0;
  for (const char *name : sections) {
    size_t length = 0;
    if (pos + 2 <= size) length = size_t(data[pos]) << 8 | data[pos + 1];
    pos = pos + 2 <= size ? pos + 2 : size;
    if (length > size - pos) length = size - pos;
    std::vector<uint8_t> bytes(data + pos, data + pos + length);
    pos += length;
    if (keep_empty || !bytes.empty()) b.add_progbits(name, 0, bytes, 1);
  }
  b.add_symbol({"main", kFuzzText, 0x80, 1, 2, 0, uint16_t(text_index)});
  b.add_symbol({"add", kFuzzText + 0x80, 0x80, 1, 2, 0, uint16_t(text_index)});
  return b.build().as_string();
}

struct symbol_file_fuzz_session : zek_fuzz_session {
  std::string path;

  symbol_file_fuzz_session() {
    // Complaints are printed too, so that their formatting is exercised.
    stop_whining() = 1000;
    char name[] = "/tmp/zek-symbol-fuzz-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path = name;
  }
  ~symbol_file_fuzz_session() { unlink(path.c_str()); }

  // A fresh round with BYTES as the program; false when it cannot be written.
  bool start_round(const std::string &bytes) {
    out.clear();
    err.clear();
    reset_complaint_counters();
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
  }
};

#endif  // TESTS_FUZZ_ZEK_SYMBOL_FILE_FUZZ_H
