// mkobj: writes one named fixture object made by the test ELF builder, so that
// program-test tables can create their inputs with `setup mkobj NAME FILE`.
// `mkobj --list` prints the fixture names.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/support/elf_builder.h"

namespace {

using testsupport::ElfImage;

struct Fixture {
  const char *name;
  const char *what;
  std::function<ElfImage()> make;
};

ElfImage truncated(ElfImage img, size_t size) {
  img.bytes.resize(size);
  return img;
}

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
       std::copy(prog, prog + sizeof prog, psinfo.begin() + 84);
       std::copy(args, args + sizeof args, psinfo.begin() + 100);
       auto notes = testsupport::make_note("CORE", 3, psinfo);
       auto fp = testsupport::make_note("CORE", 2, std::vector<uint8_t>(8, 1));
       notes.insert(notes.end(), fp.begin(), fp.end());
       return testsupport::make_core_file(notes);
     }},
    {"not-elf", "a text file",
     [] {
       ElfImage img;
       const char text[] = "this is not an object\n";
       img.bytes.assign(text, text + sizeof text - 1);
       return img;
     }},
};

}  // namespace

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
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
      std::perror(argv[2]);
      std::remove(argv[2]);
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "mkobj: no fixture named '%s'\n", argv[1]);
  return 1;
}
