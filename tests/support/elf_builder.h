// In-memory builder of small ELF32 files for tests: sections, symbols, REL/RELA
// relocations and program headers in either byte order, with hooks to corrupt
// any header field afterwards.  Independent of the object-file library.
#ifndef TESTS_SUPPORT_ELF_BUILDER_H
#define TESTS_SUPPORT_ELF_BUILDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ElfSectionDesc {
  std::string name;
  uint32_t type = 1;  // SHT_PROGBITS
  uint32_t flags = 0;
  std::vector<uint8_t> data;  // contents (for SHT_NOBITS only the size counts)
  uint32_t nobits_size = 0;
  uint32_t addr = 0;
  uint32_t addralign = 4;
  uint32_t entsize = 0;
  uint32_t link = 0;
  uint32_t info = 0;
};

struct ElfSymbolDesc {
  std::string name;
  uint32_t value = 0;
  uint32_t size = 0;
  uint8_t bind = 0;  // STB_LOCAL
  uint8_t type = 0;  // STT_NOTYPE
  uint8_t other = 0;
  uint16_t shndx = 0;  // file-form section index
};

struct ElfRelocDesc {
  uint32_t offset = 0;
  uint32_t symbol = 0;  // index in the final symbol table (see symbol_index)
  uint8_t type = 0;
  int32_t addend = 0;
};

struct ElfSegmentDesc {
  uint32_t type = 1;  // PT_LOAD
  uint32_t flags = 5;
  uint32_t offset = 0;
  uint32_t vaddr = 0;
  uint32_t paddr = 0;
  uint32_t filesz = 0;
  uint32_t memsz = 0;
  uint32_t align = 1;
};

// Where each part of a built file landed, so tests can corrupt it.
struct ElfLayout {
  uint32_t shoff = 0;
  uint32_t phoff = 0;
  std::vector<uint32_t> section_offsets;   // by section index
  std::vector<std::string> section_names;  // by section index
  int symtab_index = 0;
  int strtab_index = 0;
  int shstrtab_index = 0;
};

class ElfImage {
 public:
  std::vector<uint8_t> bytes;
  ElfLayout layout;
  bool big_endian = true;

  void put8(uint32_t offset, uint8_t value);
  void put16(uint32_t offset, uint16_t value);
  void put32(uint32_t offset, uint32_t value);
  uint32_t get32(uint32_t offset) const;
  // Field offsets are those of the file form (e_shnum is 48, sh_link 24...).
  void set_ehdr16(uint32_t field, uint16_t value) { put16(field, value); }
  void set_ehdr32(uint32_t field, uint32_t value) { put32(field, value); }
  void set_shdr32(int index, uint32_t field, uint32_t value);
  int section_index(const std::string &name) const;
  std::string as_string() const { return std::string(bytes.begin(), bytes.end()); }
};

class ElfBuilder {
 public:
  explicit ElfBuilder(bool big_endian = true, uint16_t machine = 2, uint16_t type = 1);

  // Adds a section and returns its index (1, 2, ... in order of addition).
  int add_section(const ElfSectionDesc &desc);
  int add_progbits(const std::string &name, uint32_t flags, const std::vector<uint8_t> &data,
                   uint32_t addralign = 4);
  // Adds a symbol; locals always precede globals in the written table.
  void add_symbol(const ElfSymbolDesc &desc);
  // Final symbol-table index of the named symbol (locals first, 1-based).
  uint32_t symbol_index(const std::string &name) const;
  // Relocations for a section, written as ".rela<name>" or ".rel<name>".
  void add_reloc(int section, const ElfRelocDesc &reloc, bool rela = true);
  void add_segment(const ElfSegmentDesc &segment);

  void set_flags(uint32_t flags) { flags_ = flags; }
  void set_entry(uint32_t entry) { entry_ = entry; }
  void set_osabi(uint8_t osabi) { osabi_ = osabi; }
  // Leaves out the symbol table even when symbols were added.
  void set_no_symtab(bool no) { no_symtab_ = no; }
  // Places the section header table right after the file header (and the
  // program headers) instead of after the contents, so that cutting the
  // file short cuts section contents only.
  void set_headers_first(bool first) { headers_first_ = first; }

  ElfImage build() const;

  // Big-endian word helper for instruction bytes.
  static std::vector<uint8_t> words(const std::vector<uint32_t> &values, bool big_endian = true);

 private:
  struct RelocSet {
    int section;
    bool rela;
    std::vector<ElfRelocDesc> relocs;
  };
  bool big_endian_;
  uint16_t machine_;
  uint16_t type_;
  uint32_t flags_ = 0;
  uint32_t entry_ = 0;
  uint8_t osabi_ = 0;
  bool no_symtab_ = false;
  bool headers_first_ = false;
  std::vector<ElfSectionDesc> sections_;
  std::vector<ElfSymbolDesc> symbols_;
  std::vector<RelocSet> relocs_;
  std::vector<ElfSegmentDesc> segments_;
  std::vector<ElfSymbolDesc> ordered_symbols() const;
};

// The object used by many tests:
//   .text:  _start: call foo; nop; foo: retl; nop
//   .data:  .word foo
// with an R_SPARC_WDISP30 against foo at .text+0 and an R_SPARC_32 against
// foo at .data+0.
ElfImage make_call_object(bool big_endian = true, uint16_t machine = 2);

// A note in file form: name with its NUL, padded to 4, then the descriptor.
std::vector<uint8_t> make_note(const std::string &name, uint32_t type,
                               const std::vector<uint8_t> &desc, bool big_endian = true);

// A core file: a PT_NOTE segment holding `notes` and one PT_LOAD segment of
// `load_size` bytes at `load_vaddr` (the segment's bytes come from a section
// the builder places, so the file is complete).
ElfImage make_core_file(const std::vector<uint8_t> &notes, uint32_t load_vaddr = 0x40000000,
                        uint32_t load_size = 16, bool big_endian = true);

}  // namespace testsupport

#endif  // TESTS_SUPPORT_ELF_BUILDER_H
