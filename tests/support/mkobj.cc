// mkobj: writes one named fixture object made by the test ELF builder, so that
// program-test tables can create their inputs with `setup mkobj NAME FILE`.
// `mkobj --list` prints the fixture names.
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/fixtures.h"

namespace {

using testsupport::ElfImage;

// One row of the table that both `--list` and the lookup in main walk. `make` is a function rather
// than a finished image, so only the fixture asked for is built.
struct Fixture {
  const char *name;
  const char *what;
  std::function<ElfImage()> make;
};

using testsupport::ElfBuilder;
using testsupport::ElfSectionDesc;

std::vector<uint8_t> be32(std::initializer_list<uint32_t> words) {
  return ElfBuilder::words(std::vector<uint32_t>(words));
}

// A COMDAT group, notes with a build identifier and properties, and object
// attributes: the less common section kinds in one object.
ElfImage kinds_object() {
  // The group's contents name its member by section index, so `.text.f` is added first and `m` is
  // known when the words {1, m} are written: the COMDAT flag, then the member.
  ElfBuilder b;
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  ElfSectionDesc member{".text.f", 1, 6 | 0x200, ElfBuilder::words({0x81c3e008}), 0, 0, 4};
  int m = b.add_section(member);
  ElfSectionDesc group{".group", 17, 0, be32({1, uint32_t(m)}), 0, 0, 4, 4};
  int g = b.add_section(group);
  auto id = testsupport::make_note("GNU", 3, {1, 2, 3, 4, 5, 6, 7, 8});
  // Two properties in 20 bytes: type 1 with 4 bytes of data (0x4000), then type 2 with a size of 0
  // and no data.
  auto props = testsupport::make_note("GNU", 5, be32({1, 4, 0x4000, 2, 0}));
  id.insert(id.end(), props.begin(), props.end());
  b.add_section({".note.gnu", 7, 2, id, 0, 0, 4});
  // The lengths nest and count themselves: 15 is 4 for the length, 4 for "gnu" with its NUL, and 7
  // for the inner block, which is tag 1, its own 4-byte length and the pair 4, 1.
  std::vector<uint8_t> attrs{'A', 0, 0, 0, 15, 'g', 'n', 'u', 0, 1, 0, 0, 0, 7, 4, 1};
  b.add_section({".gnu.attributes", 0x6ffffff5, 0, attrs, 0, 0, 1});
  b.add_symbol({"f", 0, 0, 1, 2, 0, uint16_t(m)});
  ElfImage img = b.build();
  // The group's sh_link (offset 24) needs the symbol table's index, which is read from the layout
  // after build(). Its sh_info (offset 28) is 1, the symbol `f`, since entry 0 is the null symbol.
  img.set_shdr32(g, 24, uint32_t(img.layout.symtab_index));
  img.set_shdr32(g, 28, 1);
  return img;
}

// A shared object with a dynamic section, dynamic symbols and versions.
ElfImage shared_object() {
  // Other sections hold offsets into this string as plain numbers: libc.so is at 1, GLIBC_2.0 at
  // 9, foo at 19 and libx.so at 23. Changing a name moves all that follow it.
  const char dynstr[] = "\0libc.so\0GLIBC_2.0\0foo\0libx.so";
  ElfBuilder b(true, 2, 3);
  int s_str = b.add_section(
      {".dynstr", 3, 2, std::vector<uint8_t>(dynstr, dynstr + sizeof dynstr), 0, 0, 1});
  std::vector<uint8_t> sym(16, 0);
  auto foo = be32({19, 0x104, 8});
  sym.insert(sym.end(), foo.begin(), foo.end());
  // The last byte is the section index of .text, the fifth section added, so the order of the
  // add_section calls matters.
  sym.insert(sym.end(), {0x12, 0, 0, 5});
  int s_sym = b.add_section({".dynsym", 11, 2, sym, 0, 0, 4, 16, uint32_t(s_str), 1});
  // Two half-words, one per dynamic symbol: 0 for the null entry and 0x8002 for foo, the hidden
  // bit plus version index 2, which .gnu.version_r ties to GLIBC_2.0.
  b.add_section({".gnu.version", 0x6fffffff, 2, {0, 0, 0x80, 2}, 0, 0, 2, 2, uint32_t(s_sym), 0});
  auto vr = be32({0x00010001, 1, 16, 0, 0x0d696910, 2, 9, 0});
  b.add_section({".gnu.version_r", 0x6ffffffe, 2, vr, 0, 0, 4, 0, uint32_t(s_str), 1});
  b.add_section({".text", 1, 6, be32({0x81c3e008, 0x01000000}), 0, 0x100, 4});
  b.add_section({".dynamic", 6, 3, be32({1, 1, 14, 23, 0, 0}), 0, 0, 4, 8, uint32_t(s_str), 0});
  b.add_segment({1, 5, 0, 0, 0, 0x200, 0x300, 0x1000});
  return b.build();
}

// Cuts only the bytes; `layout` still describes the whole image. A cut at 100 keeps the complete
// 52-byte ELF header.
ElfImage truncated(ElfImage img, size_t size) {
  img.bytes.resize(size);
  return img;
}

// Names must be unique, because main takes the first match.
const Fixture fixtures[] = {
    {"sparc-call", "big-endian SPARC object: call foo / .word foo",
     [] { return testsupport::make_call_object(true); }},
    {"sparc-call-le", "the same object little-endian",
     [] { return testsupport::make_call_object(false); }},
    {"sparc-call-truncated", "the SPARC object cut after 100 bytes",
     [] { return truncated(testsupport::make_call_object(true), 100); }},
    {"sparc-bad-strndx", "the SPARC object with a section-name index naming .text",
     [] {
       auto img = testsupport::make_call_object(true);
       // Offset 50 is e_shstrndx in a 32-bit ELF header.
       img.set_ehdr16(50, 1);
       return img;
     }},
    {"i386-be", "the object with machine EM_386, big-endian",
     [] { return testsupport::make_call_object(true, 3); }},
    {"sparc-core", "a SPARC core file with a process-information note",
     [] {
       std::vector<uint8_t> psinfo(260, 0);
       const char prog[] = "hello";
       const char args[] = "hello -v";
       // The program name has the 16 bytes from 84 up to the arguments at 100; both copies include
       // the NUL.
       std::copy(prog, prog + sizeof prog, psinfo.begin() + 84);
       std::copy(args, args + sizeof args, psinfo.begin() + 100);
       auto notes = testsupport::make_note("CORE", 3, psinfo);
       auto fp = testsupport::make_note("CORE", 2, std::vector<uint8_t>(8, 1));
       notes.insert(notes.end(), fp.begin(), fp.end());
       return testsupport::make_core_file(notes);
     }},
    {"sparc-kinds", "groups, notes and attributes in one SPARC object", kinds_object},
    {"sparc-shared", "a SPARC shared object with versioned dynamic symbols", shared_object},
    {"sparc-debug", "a SPARC object with debug sections, relocations and attributes",
     [] { return testsupport::make_debug_object(); }},
    {"sparc-debug-le", "the same object little-endian",
     [] { return testsupport::make_debug_object(false); }},
    {"sparc-debug-exec", "a SPARC executable with debug sections and kept relocations",
     [] { return testsupport::make_debug_executable(); }},
    {"sparc-dynamic", "a SPARC shared object with dynamic relocations and debug sections",
     [] { return testsupport::make_dynamic_object(); }},
    {"not-elf", "a text file",
     [] {
       ElfImage img;
       const char text[] = "this is not an object\n";
       img.bytes.assign(text, text + sizeof text - 1);
       return img;
     }},
};

}  // namespace

// Exits with 0 on success, 1 for an unknown name or a failed write, and 2 for wrong usage.
int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto &f : fixtures) std::printf("%-22s %s\n", f.name, f.what);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: mkobj NAME FILE | mkobj --list\n");
    return 2;
  }
  for (const auto &f : fixtures) {
    if (std::strcmp(f.name, argv[1]) != 0) continue;
    ElfImage img = f.make();
    FILE *out = std::fopen(argv[2], "wb");
    if (!out) {
      std::perror(argv[2]);
      return 1;
    }
    bool ok = std::fwrite(img.bytes.data(), 1, img.bytes.size(), out) == img.bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write; it also
    // reports errors that show only when buffered data is flushed.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
      std::perror(argv[2]);
      // A partial file must not remain to be taken for a fixture.
      std::remove(argv[2]);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "mkobj: no fixture named '%s'\n", argv[1]);
  return 1;
}
