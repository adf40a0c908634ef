// Helpers for the ELF output tests: an output file under the test's
// temporary directory, a way to build sections and symbols through the
// library's interface, and a small reader of the written bytes that is
// independent of the library (so a fault in the reader cannot hide one in
// the writer).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/vof.h"

namespace elfwrite_test {

// A path for an output file; the file is removed at the end.
class output_path {
 public:
  // mkstemp replaces the six X characters in place and creates an empty file. The path therefore
  // exists before the library writes to it, and a later exists() of false shows that the file was
  // removed.
  explicit output_path(const char *stem = "elfwrite") {
    const char *dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/" + stem + "-XXXXXX";
    int fd = mkstemp(path_.data());
    if (fd >= 0) close(fd);
  }
  // The result is ignored, since a failed write may have removed the file already.
  ~output_path() { unlink(path_.c_str()); }
  // Two copies would share one path, and the first to end would delete the file under the other.
  output_path(const output_path &) = delete;
  output_path &operator=(const output_path &) = delete;
  const char *c_str() const { return path_.c_str(); }
  bool exists() const { return access(path_.c_str(), F_OK) == 0; }
  // Gives an empty string when the file cannot be opened, which raw_elf then reports as not ok.
  std::string bytes() const {
    std::string out;
    if (FILE *f = std::fopen(path_.c_str(), "rb")) {
      char buffer[65536];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
      std::fclose(f);
    }
    return out;
  }

 private:
  std::string path_;
};

// A SPARC ELF file opened for writing.
inline vof *new_output(const char *path, uint32_t flags) {
  // Null is returned only when the open fails. A later step that fails marks the test as failed
  // but still hands the file back, so that the caller can go on to close it.
  vof *file = vof_openw(path, "elf32-sparc");
  if (file == nullptr) return nullptr;
  EXPECT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_TRUE(vof_set_arch_mach(file, vof_arch_sparc, vof_mach_sparc));
  EXPECT_TRUE(vof_assign_file_flags(file, flags));
  return file;
}

// The alignment is a power of two, so 3 means 8 bytes. A section that could not be made is
// reported here and returned as null.
inline vof_section *add_section(vof *file, const char *name, uint32_t flags, vof_vma address,
                                vof_size_type size, unsigned align_power) {
  vof_section *s = vof_new_section_with_flags(file, name, flags);
  EXPECT_NE(s, nullptr) << name;
  if (s == nullptr) return nullptr;
  s->vma = s->lma = address;
  s->alignment_power = align_power;
  EXPECT_TRUE(vof_set_section_size(s, size));
  return s;
}

// Stores the name pointer itself, so the string must outlive the symbol. The symbol is not listed
// anywhere yet: the caller puts it in a table for vof_assign_symbol_table. In the common section
// the value is the size.
inline asymbol *add_symbol(vof *file, const char *name, vof_section *section, vof_vma value,
                           uint32_t flags) {
  asymbol *sym = vof_make_empty_symbol(file);
  sym->name = name;
  sym->section = section;
  sym->value = value;
  sym->flags = flags;
  return sym;
}

constexpr uint32_t text_flags = ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS;
constexpr uint32_t data_flags = ALLOC | LOAD | DATA | HAS_CONTENTS;

// --- the independent reader (ELF32, big-endian) ---

struct raw_section {
  std::string name;
  // The order is that of the words in a section header, because the constructor of raw_elf fills
  // the fields by position.
  uint32_t type, flags, addr, offset, size, link, info, align, entsize;
};

struct raw_segment {
  uint32_t type, offset, vaddr, paddr, filesz, memsz, flags, align;
};

struct raw_symbol {
  std::string name;
  uint32_t value, size;
  // bind and type are the high and low four bits of one byte in the file.
  unsigned bind, type, other;
  uint16_t shndx;
};

struct raw_elf {
  std::string bytes;
  // The names ending in _field keep what the header says; shnum and shstrndx below hold the
  // numbers that really apply.
  uint16_t type = 0, machine = 0, phnum = 0, shnum_field = 0, shstrndx_field = 0;
  uint32_t entry = 0, phoff = 0, shoff = 0, flags = 0;
  uint32_t shnum = 0, shstrndx = 0;
  std::vector<raw_section> sections;
  std::vector<raw_segment> segments;

  // Reading past the end gives 0, so a cut-off file shows up as wrong values and not as a stray
  // read.
  uint32_t u32(size_t at) const {
    if (at + 4 > bytes.size()) return 0;
    // Through unsigned char, or bytes from 0x80 up would be sign-extended and spoil the shifts.
    auto *p = reinterpret_cast<const unsigned char *>(bytes.data()) + at;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }
  uint16_t u16(size_t at) const {
    if (at + 2 > bytes.size()) return 0;
    auto *p = reinterpret_cast<const unsigned char *>(bytes.data()) + at;
    return uint16_t(p[0] << 8 | p[1]);
  }
  // The copy stops at the next null; the string's own terminator stops a name that runs to the end
  // of the file.
  std::string str(size_t at) const {
    if (at >= bytes.size()) return "<bad>";
    return std::string(bytes.c_str() + at);
  }

  explicit raw_elf(std::string b) : bytes(std::move(b)) {
    // 52 bytes is the whole ELF32 header. Anything shorter, or without the magic bytes, leaves the
    // fields zero. The magic is split in two literals because E is a hex digit and would join the
    // escape.
    if (bytes.size() < 52 || bytes.compare(0, 4,
                                           "\x7f"
                                           "ELF") != 0)
      return;
    type = u16(16);
    machine = u16(18);
    entry = u32(24);
    phoff = u32(28);
    shoff = u32(32);
    flags = u32(36);
    phnum = u16(44);
    shnum_field = u16(48);
    shstrndx_field = u16(50);
    // A count of 0 with a table present means that the real count is in the size field of section
    // header 0, 20 bytes in. Likewise 0xffff below sends the name table's index to the link field,
    // 24 bytes in.
    shnum = shnum_field != 0 || shoff == 0 ? shnum_field : u32(shoff + 20);
    shstrndx = shstrndx_field != 0xffff ? shstrndx_field : u32(shoff + 24);
    for (uint32_t i = 0; i < shnum && shoff + (i + 1) * 40u <= bytes.size(); ++i) {
      size_t h = shoff + size_t(i) * 40;
      sections.push_back({"", u32(h + 4), u32(h + 8), u32(h + 12), u32(h + 16), u32(h + 20),
                          u32(h + 24), u32(h + 28), u32(h + 32), u32(h + 36)});
      sections.back().name = std::to_string(u32(h));  // offset until names resolve
    }
    // Names wait until all headers are read, because the table holding them may come last. If its
    // index is out of range, the names stay decimal offsets.
    if (shstrndx < sections.size()) {
      uint32_t base = sections[shstrndx].offset;
      for (raw_section &s : sections) s.name = str(base + std::stoul(s.name));
    }
    for (uint32_t i = 0; i < phnum; ++i) {
      size_t p = phoff + size_t(i) * 32;
      segments.push_back({u32(p), u32(p + 4), u32(p + 8), u32(p + 12), u32(p + 16), u32(p + 20),
                          u32(p + 24), u32(p + 28)});
    }
  }

  bool ok() const { return !sections.empty() || phnum != 0; }

  std::vector<std::string> section_names() const {
    std::vector<std::string> names;
    for (const raw_section &s : sections) names.push_back(s.name);
    return names;
  }

  // The first match wins, and -1 means none; an empty name finds the null section at 0.
  int index_of(const std::string &name) const {
    for (size_t i = 0; i < sections.size(); ++i)
      if (sections[i].name == name) return int(i);
    return -1;
  }

  // Takes offset and size as the header gives them, so it makes sense only for sections that
  // occupy room in the file.
  std::string contents(const std::string &name) const {
    int i = index_of(name);
    if (i < 0) return "";
    return bytes.substr(sections[size_t(i)].offset, sections[size_t(i)].size);
  }

  // The null symbol is kept as entry 0, so a position in the result is the symbol's index in the
  // file, as relocations and groups use it.
  std::vector<raw_symbol> symbols() const {
    std::vector<raw_symbol> out;
    int si = index_of(".symtab");
    if (si < 0) return out;
    const raw_section &st = sections[size_t(si)];
    // The symbol table's link field names the section with its strings.
    uint32_t strbase = st.link < sections.size() ? sections[st.link].offset : 0;
    for (uint32_t off = st.offset; off + 16 <= st.offset + st.size; off += 16) {
      unsigned char info = static_cast<unsigned char>(bytes[off + 12]);
      out.push_back({str(strbase + u32(off)), u32(off + 4), u32(off + 8), unsigned(info >> 4),
                     unsigned(info & 0xf), unsigned(static_cast<unsigned char>(bytes[off + 13])),
                     u16(off + 14)});
    }
    return out;
  }
};

// Reads a written file back through the library.
struct reread {
  vof *file = nullptr;
  bool ok = false;
  explicit reread(const char *path) {
    file = vof_open_for_reading(path, nullptr);
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  ~reread() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
  }
  // The library's size is in bytes, hence the division, with one slot to spare. The result is cut
  // to the count read, and a failed read gives an empty list.
  std::vector<asymbol *> symbols() const {
    std::vector<asymbol *> syms(size_t(vof_symtab_size(file)) / sizeof(asymbol *) + 1);
    int64_t n = vof_read_symtab(file, syms.data());
    syms.resize(n > 0 ? size_t(n) : 0);
    return syms;
  }
};

// Silences the library's reports for one test and keeps them.
class diagnostics {
 public:
  diagnostics() {
    // The log outlives each object, so text from an earlier test is dropped first.
    log().clear();
    previous_ = vof_install_error_handler(&diagnostics::record);
    previous_assert_ = vof_install_assert_handler(&diagnostics::record_assert);
  }
  ~diagnostics() {
    vof_install_error_handler(previous_);
    vof_install_assert_handler(previous_assert_);
  }
  static std::string text() { return log(); }

 private:
  // The handlers are plain functions with no argument for an object, so the text has to be static.
  // One log therefore serves the whole program.
  static std::string &log() {
    static std::string text;
    return text;
  }
  static void record(const char *format, va_list args) {
    // A message of more than 511 characters is cut, not overrun.
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, args);
    log() += buf;
    log() += '\n';
  }
  static void record_assert(const char *, const char *, const char *file, int line) {
    log() += "assertion " + std::string(file) + ":" + std::to_string(line) + "\n";
  }
  vof_error_handler previous_;
  vof_assert_handler previous_assert_;
};

}  // namespace elfwrite_test
