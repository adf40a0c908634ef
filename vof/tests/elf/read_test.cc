// Reading ELF32 objects: recognition by vector and machine, the sections made
// from headers, symbols and relocations with their howtos, and the refusal of
// truncated or corrupt files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "tests/support/vof_memory.h"
#include "vof/elf_info.h"
#include "vof/sparc/elf_sparc.h"

namespace {

using testsupport::ElfBuilder;
using testsupport::ElfImage;

// Silences and records the library's diagnostics for one test.
class Diagnostics {
 public:
  // The earlier handler is kept and put back by the destructor, so objects of this class may nest
  // as long as they end in reverse order.
  Diagnostics() { previous_ = vof_install_error_handler(&Diagnostics::record); }
  ~Diagnostics() { vof_install_error_handler(previous_); }
  static std::string text() { return log(); }

 private:
  // One string serves the whole process and is not cleared between tests, so text() also returns
  // what earlier tests logged. A test that compares exact output has to note the length first and
  // look at what follows it.
  static std::string &log() {
    static std::string text;
    return text;
  }
  // Static because the library takes a plain function pointer. The text is formatted by the C
  // library, which does not know conversions such as %pA and prints a pointer there, so tests
  // match the part of a message after the file's name. Messages longer than 511 characters are
  // cut.
  static void record(const char *format, va_list args) {
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, args);
    log() += buf;
    log() += '\n';
  }
  vof_error_handler previous_;
};

struct Opened {
  vof *file = nullptr;
  bool ok = false;
  // A file that opens but is not recognized stays open with ok false, so a test can look at the
  // error code before the destructor closes it. With no target given, the library picks the vector
  // itself.
  explicit Opened(const std::string &bytes, const char *target = nullptr) {
    file = testsupport::open_bytes(bytes, target);
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  ~Opened() {
    if (file != nullptr) {
      // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot be
      // used in a destructor.
      EXPECT_TRUE(vof_close_file(file));
    }
  }
};

std::vector<std::string> section_names(vof *file) {
  std::vector<std::string> names;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) names.push_back(s->name);
  return names;
}

struct Reloc {
  std::string section;
  uint64_t address;
  std::string symbol;
  std::string howto;
  uint64_t addend;
};

// Symbols are read first because the relocation reader ties its entries to the symbol array passed
// in: symbol_ref points at a symbol pointer, not at a symbol. The results copy names into strings,
// so they do not depend on that array, which is gone on return.
std::vector<Reloc> all_relocs(vof *file) {
  std::vector<Reloc> out;
  int64_t size = vof_symtab_size(file);
  EXPECT_GT(size, 0);
  // The extra element keeps the vector from being empty, so data() is usable even for a size of 0.
  std::vector<asymbol *> syms(size_t(size) / sizeof(asymbol *) + 1);
  EXPECT_GE(vof_read_symtab(file, syms.data()), 0);
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    int64_t bytes = vof_reloc_vector_size(file, s);
    std::vector<vof_reloc_entry *> rel(size_t(bytes) / sizeof(vof_reloc_entry *) + 1);
    int64_t n = vof_read_section_relocs(file, s, rel.data(), syms.data());
    // A failed read is reported with its section's name, and the loop below then adds nothing
    // because n is negative.
    EXPECT_GE(n, 0) << s->name;
    for (int64_t i = 0; i < n; ++i)
      out.push_back({s->name, rel[i]->address, (*rel[i]->symbol_ref)->name, rel[i]->howto->name,
                     rel[i]->addend});
  }
  return out;
}

TEST(ElfRead, SparcCallObjectIdentifiesWithSectionsAndRelocations) {
  Opened o(testsupport::make_call_object(true).as_string());
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  EXPECT_STREQ(o.file->vector->format_name, "elf32-sparc");
  EXPECT_STREQ(vof_printable_arch_name(o.file), "sparc");
  EXPECT_EQ(section_names(o.file), (std::vector<std::string>{".text", ".data"}));
  vof_section *text = vof_section_by_name(o.file, ".text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->size, 16u);
  EXPECT_EQ(text->flags & (ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS | RELOC),
            ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS | RELOC);
  vof_section *data = vof_section_by_name(o.file, ".data");
  ASSERT_NE(data, nullptr);
  // READONLY is in the mask but not in the expected value, so this also proves that the flag is
  // absent.
  EXPECT_EQ(data->flags & (DATA | READONLY), unsigned(DATA));
  EXPECT_EQ(o.file->flags & (HAS_RELOC | HAS_SYMS), HAS_RELOC | HAS_SYMS);

  auto relocs = all_relocs(o.file);
  ASSERT_EQ(relocs.size(), 2u);
  EXPECT_EQ(relocs[0].section, ".text");
  EXPECT_EQ(relocs[0].address, 0u);
  EXPECT_EQ(relocs[0].symbol, "foo");
  EXPECT_EQ(relocs[0].howto, "R_SPARC_WDISP30");
  EXPECT_EQ(relocs[1].section, ".data");
  EXPECT_EQ(relocs[1].symbol, "foo");
  EXPECT_EQ(relocs[1].howto, "R_SPARC_32");
}

TEST(ElfRead, SymbolsCarryBindingTypeAndSection) {
  Opened o(testsupport::make_call_object(true).as_string());
  ASSERT_TRUE(o.ok);
  std::vector<asymbol *> syms(size_t(vof_symtab_size(o.file)) / sizeof(asymbol *) + 1);
  // The count leaves out the null symbol at index 0 of the ELF table as well as the null pointer
  // that ends the array, so foo, at index 1 in the file, comes back as syms[0].
  ASSERT_EQ(vof_read_symtab(o.file, syms.data()), 2);
  EXPECT_EQ(syms[2], nullptr);
  EXPECT_STREQ(syms[0]->name, "foo");
  EXPECT_EQ(syms[0]->value, 8u);
  // The whole flag word is compared, so an extra flag would fail the test too.
  EXPECT_EQ(syms[0]->flags, SYM_LOCAL | SYM_FUNCTION);
  EXPECT_STREQ(syms[0]->section->name, ".text");
  EXPECT_STREQ(syms[1]->name, "_start");
  EXPECT_EQ(syms[1]->flags, SYM_GLOBAL | SYM_FUNCTION);
}

// The machine number is still SPARC's, but the SPARC vector takes big-endian files, so a
// little-endian one falls to the generic vector. Its relocations are still listed, with a
// placeholder howto.
TEST(ElfRead, LittleEndianObjectIsGenericLittle) {
  Opened o(testsupport::make_call_object(false).as_string());
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  EXPECT_STREQ(o.file->vector->format_name, "elf32-little");
  EXPECT_EQ(section_names(o.file), (std::vector<std::string>{".text", ".data"}));
  // The generic vectors know no relocation numbers.
  auto relocs = all_relocs(o.file);
  ASSERT_EQ(relocs.size(), 2u);
  EXPECT_EQ(relocs[0].howto, "UNKNOWN");
}

TEST(ElfRead, OtherMachineIsGenericBig) {
  Opened o(testsupport::make_call_object(true, EM_386).as_string());
  ASSERT_TRUE(o.ok);
  EXPECT_STREQ(o.file->vector->format_name, "elf32-big");
}

// Probes one image with the SPARC vector alone.
struct ProbeCase {
  const char *what;
  // A plain function pointer, so the lambdas in the table cannot capture anything. The change is
  // made to a fresh valid image, and one case cannot affect another.
  void (*mutate)(ElfImage &);
  bool accepted;
  unsigned long mach;  // when accepted
  // When refused: "no match" leaves the error code as it was.
  vof_error_code error = vof_error_wrong_format;
};

class SparcProbe : public testing::TestWithParam<ProbeCase> {};

TEST_P(SparcProbe, AcceptsOrRefuses) {
  Diagnostics quiet;
  const ProbeCase &c = GetParam();
  ElfImage img = testsupport::make_call_object(true);
  c.mutate(img);
  vof *file = testsupport::open_bytes(img.as_string(), "elf32-sparc");
  ASSERT_NE(file, nullptr);
  // The probe is called directly here, so the test does by hand what has to be ready for it: the
  // format to look for, the position at the start of the file and a cleared error code.
  file->format = vof_object;
  ASSERT_EQ(vof_set_file_position(file, 0, SEEK_SET), 0);
  // Clearing the code separates two kinds of refusal: most cases must set vof_error_wrong_format,
  // while the bad symbol table entry size must come back with no code set.
  vof_set_error(vof_error_none);
  const vof_format_vector *v = vof_elf32_object_probe(file);
  if (c.accepted) {
    EXPECT_EQ(v, &sparc_elf32_vec);
    EXPECT_EQ(vof_mach_of(file), c.mach);
  } else {
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(vof_last_error(), c.error);
  }
  // The format was set by hand above, so it is put back by hand before the file is closed.
  file->format = vof_unknown;
  EXPECT_TRUE(vof_close_file(file));
}

// The field is a byte offset into the 40-byte ELF32 section header: 20 is sh_size, 24 sh_link, 28
// sh_info and 36 sh_entsize.
void shdr(ElfImage &img, const char *name, uint32_t field, uint32_t value) {
  img.set_shdr32(img.section_index(name), field, value);
}

// Offsets passed to put8 lie in e_ident: 1 in the magic, 4 the class, 5 the data encoding, 6 the
// version. Those passed to set_ehdr16 and set_ehdr32 are e_type at 16, e_machine at 18, e_shoff at
// 32, e_flags at 36, e_shentsize at 46 and e_shnum at 48.
INSTANTIATE_TEST_SUITE_P(
    Cases, SparcProbe,
    testing::Values(
        ProbeCase{"plain", [](ElfImage &) {}, true, vof_mach_sparc},
        ProbeCase{"bad magic", [](ElfImage &i) { i.put8(1, 'e'); }, false, 0},
        ProbeCase{"64-bit class", [](ElfImage &i) { i.put8(4, 2); }, false, 0},
        ProbeCase{"unknown encoding", [](ElfImage &i) { i.put8(5, 3); }, false, 0},
        ProbeCase{"little encoding", [](ElfImage &i) { i.put8(5, 1); }, false, 0},
        ProbeCase{"version 0", [](ElfImage &i) { i.put8(6, 0); }, false, 0},
        ProbeCase{"core type", [](ElfImage &i) { i.set_ehdr16(16, ET_CORE); }, false, 0},
        ProbeCase{"relocatable without sections", [](ElfImage &i) { i.set_ehdr32(32, 0); }, false,
                  0},
        ProbeCase{"odd header size", [](ElfImage &i) { i.set_ehdr16(46, 32); }, false, 0},
        ProbeCase{"other machine", [](ElfImage &i) { i.set_ehdr16(18, EM_386); }, false, 0},
        ProbeCase{"32plus without flags", [](ElfImage &i) { i.set_ehdr16(18, 18); }, false, 0},
        ProbeCase{"32plus with US1",
                  [](ElfImage &i) {
                    // Machine 18 by itself is refused, as the case above shows. The flags make it
                    // acceptable and also decide the mach that is reported.
                    i.set_ehdr16(18, 18);
                    i.set_ehdr32(36, 0x300);
                  },
                  true, vof_mach_sparc_v8plusa},
        ProbeCase{"little-endian data flag", [](ElfImage &i) { i.set_ehdr32(36, 0x800000); }, true,
                  vof_mach_sparc_sparclite_le},
        ProbeCase{"count in header 0",
                  [](ElfImage &i) {
                    // The 32-bit word at 46 holds e_shentsize in its upper half and e_shnum in its
                    // lower half, since the image is big-endian. With 40-byte headers and a count
                    // of 10 it reads 0x0028000a, and the mask leaves 10. The count has to be
                    // copied into sh_size of header 0 before the next line clears it; a zero
                    // e_shnum sends the reader there.
                    i.set_shdr32(0, 20, i.get32(48 - 2) & 0xffff);
                    i.set_ehdr16(48, 0);
                  },
                  true, vof_mach_sparc},
        ProbeCase{"count 0 in header 0", [](ElfImage &i) { i.set_ehdr16(48, 0); }, false, 0},
        ProbeCase{"reloc info beyond count", [](ElfImage &i) { shdr(i, ".rela.text", 28, 99); },
                  false, 0},
        ProbeCase{"processor link 0xff01", [](ElfImage &i) { shdr(i, ".data", 24, 0xff01); }, true,
                  vof_mach_sparc},
        ProbeCase{"link 0xff02", [](ElfImage &i) { shdr(i, ".data", 24, 0xff02); }, false, 0},
        ProbeCase{"symbol table entry size", [](ElfImage &i) { shdr(i, ".symtab", 36, 24); }, false,
                  0, vof_error_none}),
    testsupport::param_names(&ProbeCase::what));

// Every prefix of a valid object must fail cleanly, with an error code set.
TEST(ElfRead, EveryTruncatedPrefixFails) {
  Diagnostics quiet;
  std::string whole = testsupport::make_call_object(true).as_string();
  for (size_t len = 0; len < whole.size(); ++len) {
    // Cleared for each prefix, so that a code left by a shorter one cannot satisfy the check
    // below.
    vof_set_error(vof_error_none);
    Opened o(whole.substr(0, len));
    if (!o.ok) {
      EXPECT_NE(vof_last_error(), vof_error_none) << "prefix " << len;
      continue;
    }
    // Headers may survive a cut in the tables; reading them must then fail.
    int64_t size = vof_symtab_size(o.file);
    std::vector<asymbol *> syms(size > 0 ? size_t(size) / sizeof(asymbol *) + 1 : 1);
    // The size test comes first, so the symbols are read only into an array that was sized for
    // them.
    bool symbols_ok = size > 0 && vof_read_symtab(o.file, syms.data()) >= 0;
    bool relocs_ok = symbols_ok;
    // The loop stops at the first section whose relocations fail and does not start when the
    // symbols failed, as the relocation reader needs them.
    for (vof_section *s = o.file->first_section; relocs_ok && s != nullptr; s = s->next) {
      std::vector<vof_reloc_entry *> rel(size_t(vof_reloc_vector_size(o.file, s)) / 8 + 1);
      relocs_ok = vof_read_section_relocs(o.file, s, rel.data(), syms.data()) >= 0;
    }
    // One failure, in the symbols or in the relocations, is enough for a cut file to pass this
    // test.
    EXPECT_FALSE(symbols_ok && relocs_ok) << "prefix " << len << " read in full";
  }
}

TEST(ElfRead, CorruptStringTableIndexWarnsAndReadsOn) {
  Diagnostics log;
  ElfImage img = testsupport::make_call_object(true);
  img.set_ehdr16(50, 1);  // e_shstrndx names .text
  Opened o(img.as_string(), "elf32-sparc");
  ASSERT_TRUE(o.ok);
  EXPECT_NE(Diagnostics::text().find("has a corrupt string table index - ignoring"),
            std::string::npos);
  // Without usable section names no sections are made, yet the file is still recognized: the bad
  // index costs a warning and the sections, not the open.
  EXPECT_EQ(o.file->first_section, nullptr);
}

TEST(ElfRead, RelocationSymbolIndexOutOfRangeIsRepaired) {
  Diagnostics log;
  ElfBuilder b;
  int text = b.add_progbits(".text", 6, ElfBuilder::words({0x40000000, 0x01000000}));
  // This is the one symbol besides the null symbol, so the symbol count is 1 and the valid indices
  // end at 1.
  b.add_symbol({"f", 0, 0, 1, 2, 0, uint16_t(text)});
  b.add_reloc(text, {0, 1, R_SPARC_WDISP30, 0});  // index 1: the symbol count, accepted
  b.add_reloc(text, {4, 2, R_SPARC_32, 0});       // one more: repaired
  Opened o(b.build().as_string());
  ASSERT_TRUE(o.ok);
  auto relocs = all_relocs(o.file);
  ASSERT_EQ(relocs.size(), 2u);
  EXPECT_EQ(relocs[0].symbol, "f");
  // The repaired relocation points at the absolute symbol, so symbol_ref can still be followed
  // without a check. The read as a whole succeeds, since all_relocs expects a count that is not
  // negative.
  EXPECT_EQ(relocs[1].symbol, "*ABS*");
  EXPECT_NE(Diagnostics::text().find("relocation 1 has invalid symbol index 2"), std::string::npos);
  // The error code stays set although the read succeeded, so a caller must judge success by the
  // returned count and not by the last error.
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

TEST(ElfRead, UnknownRelocationNumberFailsTheRead) {
  Diagnostics log;
  ElfBuilder b;
  int text = b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  b.add_symbol({"f", 0, 0, 1, 2, 0, uint16_t(text)});
  // Type 89 is 0x59, the form in which the message below gives it. The file is still recognized,
  // because the number is looked up when the relocations are read.
  b.add_reloc(text, {0, 1, 89, 0});
  Opened o(b.build().as_string());
  ASSERT_TRUE(o.ok);
  std::vector<asymbol *> syms(4);
  ASSERT_EQ(vof_read_symtab(o.file, syms.data()), 1);
  vof_section *s = vof_section_by_name(o.file, ".text");
  std::vector<vof_reloc_entry *> rel(4);
  // One unknown type fails the whole section with -1, unlike a bad symbol index, which is repaired
  // and read past.
  EXPECT_EQ(vof_read_section_relocs(o.file, s, rel.data(), syms.data()), -1);
  EXPECT_NE(Diagnostics::text().find("unsupported relocation type 0x59"), std::string::npos);
}

}  // namespace

namespace {

TEST(ElfRead, SymbolCacheReadsByIndexAndFollowsTheFile) {
  Opened a(testsupport::make_call_object(true).as_string());
  Opened b(testsupport::make_call_object(true).as_string());
  ASSERT_TRUE(a.ok && b.ok);
  // The cache starts zeroed, and a zeroed slot must not pass for a cached symbol 0. The last step
  // asks for that symbol to check it.
  vof_elf_sym_cache cache{};
  struct {
    vof *file;
    uint64_t index;
    int64_t value;  // -1: no symbol
  } steps[] = {{a.file, 1, 8}, {a.file, 2, 0},   {a.file, 33, -1}, {a.file, 1, 8},
               {b.file, 1, 8}, {a.file, 99, -1}, {a.file, 0, 0}};
  // 1 and 33 share a slot, and 33 lies beyond the table; 0 was never read.
  for (auto s : steps) {
    Diagnostics quiet;
    elf_symbol_record *r = vof_elf_sym_from_index(&cache, s.file, s.index);
    if (s.value < 0) {
      EXPECT_EQ(r, nullptr) << s.index;
      continue;
    }
    ASSERT_NE(r, nullptr) << s.index;
    EXPECT_EQ(int64_t(r->st_value), s.value) << s.index;
    // Both files hold the same values, so a stale entry from the other file would not show in
    // st_value; the owner shows that the cache moved.
    EXPECT_EQ(cache.owner, s.file);
  }
}

}  // namespace

namespace {

// The generic vector can list relocations but has no howtos to apply them, so linking stops here.
// The 2 in the message is the file's e_machine.
TEST(ElfGenericLink, RelocationsInGenericElfAreRefused) {
  Diagnostics log;
  Opened o(testsupport::make_call_object(false).as_string());
  ASSERT_TRUE(o.ok);
  vof_link_info info{};
  EXPECT_FALSE(vof_add_symbols_to_link(o.file, &info));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  EXPECT_NE(Diagnostics::text().find("relocations in generic ELF (EM: 2)"), std::string::npos);
}

TEST(ElfForeignReloc, HowtoIsChosenByBitSize) {
  Diagnostics log;
  Opened out(testsupport::make_call_object(true).as_string());
  ASSERT_TRUE(out.ok);
  vof other{};
  // A symbol whose owner has another vector than the output file is what makes the relocation
  // foreign, and so in need of a howto from the output's own set.
  other.vector = &binary_vec;
  asymbol foreign{};
  foreign.owner = &other;
  asymbol *sp = &foreign;
  struct {
    vof_reloc_howto old;
    int type;  // -1: unsupported
  } cases[] = {
      {vof_make_howto(1, 0, 2, 32, true, 0, OVERFLOW_SIGNED, nullptr, "PC32", false, 0, ~0u, true),
       R_SPARC_DISP32},
      {vof_make_howto(2, 0, 2, 32, false, 0, OVERFLOW_BITFIELD, nullptr, "ABS32", false, 0, ~0u,
                      false),
       R_SPARC_32},
      {vof_make_howto(3, 0, 1, 16, false, 0, OVERFLOW_BITFIELD, nullptr, "ABS16", false, 0, 0xffff,
                      false),
       R_SPARC_16},
      {vof_make_howto(4, 0, 1, 12, false, 0, OVERFLOW_BITFIELD, nullptr, "ABS12", false, 0, 0xfff,
                      false),
       -1},
  };
  for (auto &c : cases) {
    // The entry is built anew for each case because a successful call replaces its howto. It
    // starts at address 0x10 with addend 4.
    vof_reloc_entry r{&sp, 0x10, 4, &c.old};
    bool ok = _vof_elf_adapt_foreign_reloc(out.file, &r);
    if (c.type < 0) {
      EXPECT_FALSE(ok);
      // A 12-bit absolute howto finds no counterpart, so the call fails and names the old howto in
      // its message.
      EXPECT_EQ(vof_last_error(), vof_error_sorry);
      EXPECT_NE(Diagnostics::text().find(": ABS12 unsupported"), std::string::npos);
    } else {
      ASSERT_TRUE(ok) << c.old.name;
      EXPECT_EQ(int(r.howto->type), c.type) << c.old.name;
      EXPECT_EQ(r.addend, 4u) << c.old.name;  // same PC-offset convention
    }
  }
}

}  // namespace

namespace {

// Tables that overlap can claim more bytes than the file has; reading them
// stops with "bad value" instead of allocating again and again.
TEST(ElfRead, OverlappingRelocationTablesAreRefused) {
  Diagnostics quiet;
  ElfImage img = testsupport::make_call_object(true);
  int rela_data = img.section_index(".rela.data");
  // The largest multiple of the 12-byte relocation record that fits in the file: 700 bytes would
  // give 58 records, or 696 bytes. Such a table starting at offset 0 fits when taken alone, so
  // recognition still succeeds.
  uint32_t size = uint32_t(img.bytes.size() / 12 * 12);
  img.set_shdr32(rela_data, 16, 0);
  img.set_shdr32(rela_data, 20, size);
  Opened o(img.as_string());
  ASSERT_TRUE(o.ok);
  std::vector<asymbol *> syms(8);
  ASSERT_EQ(vof_read_symtab(o.file, syms.data()), 2);
  std::vector<vof_reloc_entry *> rel(size / 12 + 2);
  // The .text table has to be read first. Its single 12-byte record and the table claimed for
  // .data together exceed the file, since the latter falls short of the file's size by less than
  // 12 bytes.
  EXPECT_EQ(vof_read_section_relocs(o.file, vof_section_by_name(o.file, ".text"), rel.data(),
                                    syms.data()),
            1);
  EXPECT_EQ(vof_read_section_relocs(o.file, vof_section_by_name(o.file, ".data"), rel.data(),
                                    syms.data()),
            -1);
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

TEST(ElfRead, OverlappingNoteSectionsAreRefused) {
  Diagnostics quiet;
  // The note takes 216 bytes: a 12-byte header, 4 bytes for the name with its terminator, and 200
  // bytes of contents.
  auto note = testsupport::make_note("GNU", 1, std::vector<uint8_t>(200, 7));
  ElfBuilder b;
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  b.add_section({".note.a", SHT_NOTE, 0, note, 0, 0, 4});
  b.add_section({".note.b", SHT_NOTE, 0, note, 0, 0, 4});
  b.add_section({".note.c", SHT_NOTE, 0, note, 0, 0, 4});
  ElfImage img = b.build();
  {
    // The unchanged image is accepted first, which shows that three notes as such are no reason to
    // refuse.
    Opened o(img.as_string(), "elf32-sparc");
    EXPECT_TRUE(o.ok);
  }
  // All three now describe the same bytes: together more than the file.
  for (const char *name : {".note.b", ".note.c"})
    img.set_shdr32(img.section_index(name), 16,
                   img.layout.section_offsets[img.section_index(".note.a")]);
  Opened o(img.as_string(), "elf32-sparc");
  EXPECT_TRUE(o.ok);  // 3 x 216 bytes still fit in the file
  ElfImage big = img;
  // Two fifths of the file, rounded down to a multiple of 4. For a file of 1000 bytes that is 400:
  // one or two such notes fit, but three claim 1200 bytes.
  for (const char *name : {".note.a", ".note.b", ".note.c"})
    big.set_shdr32(big.section_index(name), 20, uint32_t(big.bytes.size() * 2 / 5 / 4 * 4));
  for (const char *name : {".note.a", ".note.b", ".note.c"})
    big.set_shdr32(big.section_index(name), 16, 0);
  Opened refused(big.as_string(), "elf32-sparc");
  // Notes are read while the file is being recognized, so the refusal already shows in ok and no
  // later read is needed.
  EXPECT_FALSE(refused.ok);
}

}  // namespace

namespace {

// A symbol table read in whole or through the caller's buffers, from a file
// whose size is known or not, with or without an extended index table,
// against records written out by hand from each symbol's fields.
struct SymtabFile {
  std::string bytes;
  uint64_t claimed = 0;    // size the file reports; 0: reports none
  uint64_t hole_from = 0;  // reads reaching here come short (0: none)
  // The argument itself becomes the handle, so the callbacks work on the test's own object. That
  // object must outlive the open file, and a test can change hole_from while the file is open.
  static void *open(vof *, void *arg) { return arg; }
  static int64_t read(vof *, void *handle, void *buffer, int64_t count, int64_t offset) {
    auto *f = static_cast<SymtabFile *>(handle);
    // Data ends at the hole if there is one. With a hole at 100, a read of 50 bytes at offset 80
    // returns 20, and one at offset 100 returns 0.
    uint64_t end = f->hole_from != 0 ? f->hole_from : f->bytes.size();
    if (offset < 0 || uint64_t(offset) >= end) return 0;
    uint64_t n = std::min<uint64_t>(uint64_t(count), end - uint64_t(offset));
    std::memcpy(buffer, f->bytes.data() + offset, n);
    return int64_t(n);
  }
  static int close(vof *, void *) { return 0; }
  static int stat(vof *, void *handle, struct stat *st) {
    auto *f = static_cast<SymtabFile *>(handle);
    // Failing here is how the file keeps its size unknown; the reader then cannot check a table
    // against the file's length beforehand.
    if (f->claimed == 0) return -1;
    std::memset(st, 0, sizeof *st);
    st->st_size = off_t(f->claimed);
    return 0;
  }
};

struct SymtabCase {
  const char *name;
  uint32_t symbols;  // after the null symbol
  size_t first;
  bool big;
  bool extended;  // an extended index table beside the symbols
  bool size_known;
};

constexpr uint16_t kIndexCycle[] = {1, 0, 0xfff1, 0xff00, 0xfffe, 0xffff};

// Symbol I (from 1): fields that differ from one symbol to the next, an
// extended index wherever the table has one to refer to.
testsupport::ElfSymbolDesc symbol_desc(uint32_t i, bool extended) {
  testsupport::ElfSymbolDesc d;
  // The product wraps at 32 bits and scatters the values, and odd symbols have their top bit
  // flipped. Symbol 5 gets 0x97156075, whose set top bit makes sign extension visible.
  d.value = (i * 0x9e3779b1u) ^ (i % 2 ? 0x80000000u : 0);
  d.size = i * 3;
  d.bind = 1 + i % 2;
  d.type = uint8_t(i % 3);
  d.other = uint8_t(i % 4);
  // The last entry of the cycle, 0xffff, refers to the extended index table, so it is reached only
  // when there is one. Symbol 5 takes 0xffff with the table, and wraps round to section 1 without
  // it.
  d.shndx = kIndexCycle[i % (extended ? 6 : 5)];
  return d;
}

std::string symtab_image(uint32_t symbols, bool big, bool extended, uint32_t xindex_without) {
  ElfBuilder b(big);
  b.add_progbits(".text", 6, {0, 0, 0, 0});
  if (extended) {
    // .text is 1, this table 2, the symbols 3; one extended index a symbol.
    std::vector<uint32_t> indices{0};
    // The leading 0 belongs to the null symbol, so entry i belongs to symbol i. The values start
    // above 0xffff, where the 16-bit field cannot reach.
    for (uint32_t i = 1; i <= symbols; ++i) indices.push_back(0x10000u + i);
    testsupport::ElfSectionDesc x;
    x.name = ".symtab_shndx";
    // The type of a table of extended section indices (SHT_SYMTAB_SHNDX). Its sh_link names the
    // symbol table it serves, so adding another section before it would make the 3 below wrong.
    x.type = 18;
    x.entsize = 4;
    x.link = 3;
    x.data = ElfBuilder::words(indices, big);
    b.add_section(x);
  }
  // Globals alternate with weak ones, so that the builder keeps their order.
  for (uint32_t i = 1; i <= symbols; ++i) {
    testsupport::ElfSymbolDesc d = symbol_desc(i, extended);
    // Gives one symbol an index that needs the extended table. Passing 0 selects none, since the
    // loop starts at 1.
    if (i == xindex_without) d.shndx = 0xffff;
    b.add_symbol(d);
  }
  b.set_headers_first(true);
  return b.build().as_string();
}

// The file keeps a pointer to f, which must therefore stay in place until the file is closed. A
// file that is not recognized is closed here, so a caller that gets null has nothing to clean up.
vof *open_symtab_file(SymtabFile &f) {
  vof *file = vof_open_with_callbacks("syms.o", nullptr, &SymtabFile::open, &f, &SymtabFile::read,
                                      &SymtabFile::close, &SymtabFile::stat);
  if (file != nullptr && !vof_identify_format(file, vof_object, nullptr)) {
    (void)vof_close_file(file);
    return nullptr;
  }
  return file;
}

class SymtabRead : public ::testing::TestWithParam<SymtabCase> {};

TEST_P(SymtabRead, EverySymbolAsWritten) {
  const SymtabCase &c = GetParam();
  SymtabFile f{symtab_image(c.symbols, c.big, c.extended, 0)};
  if (c.size_known) f.claimed = f.bytes.size();
  vof *file = open_symtab_file(f);
  ASSERT_NE(file, nullptr) << vof_error_text(vof_last_error());
  elf_section_header *symtab = &elf_data_of(file)->symtab_header;
  // An ELF32 symbol takes 16 bytes, and the null symbol is part of the table.
  ASSERT_EQ(symtab->sh_size, uint64_t(c.symbols + 1) * 16);
  bool sign_extends = _vof_elf_sign_extends_vma(file) != 0;
  // Symbols from first to the end of the table: with 8193 symbols and first 2 that is 8192.
  size_t count = c.symbols + 1 - c.first;
  // With null buffers the reader allocates the result and the test must free it. With the caller's
  // buffers the records land in the vector, which frees them itself.
  for (bool callers : {false, true}) {
    std::vector<elf_symbol_record> records(callers ? count : 0);
    std::vector<uint8_t> raw(callers ? count * 16 : 0);
    std::vector<uint8_t> raw_indices(callers ? count * 4 : 0);
    elf_symbol_record *got = vof_elf_get_elf_syms(
        file, symtab, count, c.first, callers ? records.data() : nullptr,
        callers ? raw.data() : nullptr, callers ? raw_indices.data() : nullptr);
    ASSERT_NE(got, nullptr) << callers << " " << vof_error_text(vof_last_error());
    for (size_t k = 0; k < count; ++k) {
      uint32_t i = uint32_t(c.first + k);
      testsupport::ElfSymbolDesc d =
          i == 0 ? testsupport::ElfSymbolDesc{} : symbol_desc(i, c.extended);
      // Reserved indices move to the top of the 32-bit range, so 0xfff1 becomes 0xfffffff1. That
      // keeps them apart from real section numbers, which can pass 0xff00 when they come from the
      // extended table; symbol 5 gets 0x10005 there.
      uint32_t index = d.shndx == 0xffff   ? 0x10000u + i
                       : d.shndx >= 0xff00 ? 0xffff0000u + d.shndx
                                           : d.shndx;
      // Where the target sign-extends addresses, 0x97156075 is read as 0xffffffff97156075.
      uint64_t value = sign_extends ? uint64_t(int64_t(int32_t(d.value))) : d.value;
      const elf_symbol_record &r = got[k];
      SCOPED_TRACE(testing::Message() << "symbol " << i << (callers ? ", caller's buffers" : ""));
      EXPECT_EQ(r.st_name, 0u);
      EXPECT_EQ(r.st_value, value);
      EXPECT_EQ(r.st_size, d.size);
      EXPECT_EQ(r.st_info, uint8_t((d.bind << 4) | d.type));
      EXPECT_EQ(r.st_other, d.other);
      EXPECT_EQ(r.backend_byte, 0);
      EXPECT_EQ(r.st_shndx, index);
      // One bad symbol usually means thousands, so the loop stops after the first failure.
      if (testing::Test::HasFailure()) break;
    }
    if (!callers) std::free(got);
  }
  EXPECT_TRUE(vof_close_file(file));
}

// Counts on either side of 4,096 and 8,192 symbols, where a read may be
// split, from the null symbol or from inside the table.
INSTANTIATE_TEST_SUITE_P(
    Tables, SymtabRead,
    ::testing::Values(SymtabCase{"AHundred", 100, 1, true, false, true},
                      SymtabCase{"FromTheNullSymbol", 4095, 0, true, false, true},
                      SymtabCase{"NineThousand", 9000, 1, true, false, true},
                      SymtabCase{"LittleEndianPastTwoSplits", 8193, 2, false, false, true},
                      SymtabCase{"ExtendedIndicesFromInside", 9000, 3, true, true, true},
                      SymtabCase{"ExtendedIndicesLittleEndian", 4097, 1, false, true, true},
                      SymtabCase{"SizeUnknown", 9000, 1, true, true, false}),
    testsupport::param_names(&SymtabCase::name));

// A table of two whole bunches of records and a part, with extended
// indices beside it or not (the parameter).
class BunchedTable : public ::testing::TestWithParam<bool> {
 protected:
  // 2500 is twice 1024 plus 452, so with at most 1024 symbols in a bunch the table needs at least
  // three.
  static constexpr uint32_t symbols = 2500;
  void SetUp() override {
    f_.bytes = symtab_image(symbols, true, GetParam(), 0);
    f_.claimed = f_.bytes.size();
    file_ = open_symtab_file(f_);
    ASSERT_NE(file_, nullptr) << vof_error_text(vof_last_error());
  }
  void TearDown() override {
    // TearDown runs even when SetUp failed at its assertion, and file_ is then null.
    if (file_ != nullptr) EXPECT_TRUE(vof_close_file(file_));
  }
  SymtabFile f_;
  vof *file_ = nullptr;
};

// The canonical table is read a bunch of records at a time: every symbol,
// on either side of each bunch's edge, carries its own record.
TEST_P(BunchedTable, CanonicalSymbolsCarryTheirOwnRecords) {
  elf_section_header *symtab = &elf_data_of(file_)->symtab_header;
  // This read keeps the null symbol at index 0 while the canonical table drops it, so want[i]
  // below is compared with syms[i - 1].
  elf_symbol_record *want =
      vof_elf_get_elf_syms(file_, symtab, symbols + 1, 0, nullptr, nullptr, nullptr);
  ASSERT_NE(want, nullptr);
  std::vector<asymbol *> syms(size_t(vof_symtab_size(file_)) / sizeof(asymbol *));
  ASSERT_EQ(vof_read_symtab(file_, syms.data()), int64_t(symbols));
  EXPECT_EQ(syms[symbols], nullptr);
  for (uint32_t i = 1; i <= symbols; ++i) {
    SCOPED_TRACE(testing::Message() << "symbol " << i);
    // The cast relies on the asymbol standing at the very start of the vof_elf_symbol that
    // contains it.
    const elf_symbol_record &r = reinterpret_cast<vof_elf_symbol *>(syms[i - 1])->elf_record;
    EXPECT_EQ(r.st_value, want[i].st_value);
    EXPECT_EQ(r.st_size, want[i].st_size);
    EXPECT_EQ(r.st_info, want[i].st_info);
    EXPECT_EQ(r.st_other, want[i].st_other);
    EXPECT_EQ(r.st_shndx, want[i].st_shndx);
    if (testing::Test::HasFailure()) break;
  }
  std::free(want);
}

// A visit of the table in bunches gives the symbols the canonical table
// holds, field for field, and a read that comes short fails it as it
// fails the canonical read.
TEST_P(BunchedTable, VisitedSymbolsAreTheCanonicalOnes) {
  struct seen {
    // Copied inside the callback, so the comparison later does not depend on how long a visited
    // symbol or its name stays valid.
    std::string name;
    vof_vma value;
    uint32_t flags;
    vof_section *section;
    vof_size_type size;
    unsigned type;
  };
  // The library gets a function without captures, and its state travels through arg. A new inner
  // vector for each call keeps the edges of the bunches visible to the checks below.
  auto take = [](void *arg, asymbol **got, size_t count) {
    auto *out = static_cast<std::vector<std::vector<seen>> *>(arg);
    out->emplace_back();
    for (size_t i = 0; i < count; ++i)
      out->back().push_back({got[i]->name, got[i]->value, got[i]->flags, got[i]->section,
                             vof_elf_symbol_size(got[i]), vof_elf_symbol_type(got[i])});
  };
  std::vector<std::vector<seen>> bunches;
  // The visit comes before the canonical read, so it has to work, and set the symbol count,
  // without that table having been read for this file.
  ASSERT_EQ(vof_elf_visit_symbols(file_, false, take, &bunches), int64_t(symbols));
  EXPECT_EQ(vof_symbol_count(file_), symbols);
  std::vector<asymbol *> syms(size_t(vof_symtab_size(file_)) / sizeof(asymbol *));
  ASSERT_EQ(vof_read_symtab(file_, syms.data()), int64_t(symbols));
  size_t k = 0;
  for (const std::vector<seen> &bunch : bunches) {
    EXPECT_LE(bunch.size(), 1024u);
    for (const seen &s : bunch) {
      // Guards syms[k] below: a visit that delivers too many symbols stops here instead of running
      // past the table.
      ASSERT_LT(k, size_t(symbols));
      SCOPED_TRACE(testing::Message() << "symbol " << k + 1);
      EXPECT_EQ(s.name, syms[k]->name);
      EXPECT_EQ(s.value, syms[k]->value);
      EXPECT_EQ(s.flags, syms[k]->flags);
      EXPECT_EQ(s.section, syms[k]->section);
      EXPECT_EQ(s.size, vof_elf_symbol_size(syms[k]));
      EXPECT_EQ(s.type, vof_elf_symbol_type(syms[k]));
      ++k;
    }
  }
  EXPECT_EQ(k, size_t(symbols));
  EXPECT_GE(bunches.size(), 3u);
  // The hole begins 5 bytes into the record of symbol 2100. That lies beyond the 2048 symbols of
  // two full bunches, so the failure comes after earlier parts were read.
  f_.hole_from = elf_data_of(file_)->symtab_header.sh_offset + 2100 * 16 + 5;
  bunches.clear();
  EXPECT_EQ(vof_elf_visit_symbols(file_, false, take, &bunches), -1);
  // Saved at once, because the canonical read below sets the error code again.
  vof_error_code visit_error = vof_last_error();
  EXPECT_EQ(vof_read_symtab(file_, syms.data()), -1);
  EXPECT_EQ(visit_error, vof_last_error());
  // The table has no dynamic twin.
  EXPECT_EQ(vof_elf_visit_symbols(file_, true, take, &bunches), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

INSTANTIATE_TEST_SUITE_P(Tables, BunchedTable, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                           return info.param ? "ExtendedIndices" : "Plain";
                         });

struct SymtabFault {
  const char *name;
  bool extended;
  uint32_t xindex_without;  // symbol given an extended index the file lacks
  uint64_t hole_symbol;     // reads stop at this symbol's bytes (0: none)
  int64_t past_end;         // symbols asked for past the file's end
  const char *message;      // expected diagnostics ("" for none)
};

class SymtabReadFault : public ::testing::TestWithParam<SymtabFault> {};

TEST_P(SymtabReadFault, RefusedWithTheReadsError) {
  const SymtabFault &c = GetParam();
  SymtabFile f{symtab_image(9000, true, c.extended, c.xindex_without)};
  f.claimed = f.bytes.size();
  vof *file = open_symtab_file(f);
  ASSERT_NE(file, nullptr) << vof_error_text(vof_last_error());
  elf_section_header *symtab = &elf_data_of(file)->symtab_header;
  // Nine thousand symbols from index 1 cover the table without its null symbol.
  size_t count = 9000;
  if (c.hole_symbol != 0) f.hole_from = symtab->sh_offset + c.hole_symbol * 16 + 5;
  if (c.past_end != 0)
    count = size_t((f.bytes.size() - symtab->sh_offset) / 16 - 1 + uint64_t(c.past_end));
  Diagnostics log;
  // The log still holds what earlier tests wrote, so the check looks only at text added from here
  // on.
  size_t before = Diagnostics::text().size();
  for (bool callers : {false, true}) {
    std::vector<elf_symbol_record> records(callers ? count : 0);
    std::vector<uint8_t> raw(callers ? count * 16 : 0);
    std::vector<uint8_t> raw_indices(callers ? count * 4 : 0);
    vof_set_error(vof_error_none);
    EXPECT_EQ(vof_elf_get_elf_syms(file, symtab, count, 1, callers ? records.data() : nullptr,
                                   callers ? raw.data() : nullptr,
                                   callers ? raw_indices.data() : nullptr),
              nullptr)
        << callers;
    // A short read into the caller's buffers leaves the error to the caller.
    if (!callers && *c.message == 0) EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  }
  // The message once a read (the file's name is not formatted here).
  std::string said = Diagnostics::text().substr(before);
  if (*c.message != 0) {
    std::string m = std::string(c.message) + "\n";
    // Both reads must log one line of equal length. If nothing was logged, find returns npos,
    // adding 1 wraps to 0 and this check holds; the next one then fails.
    ASSERT_EQ(said.size(), 2 * (said.find('\n') + 1)) << said;
    // Only the end is compared, since the start of the line contains the unformatted file name.
    EXPECT_TRUE(said.ends_with(m)) << said;
    EXPECT_EQ(said.substr(0, said.size() / 2), said.substr(said.size() / 2));
  } else {
    // This also covers the case with a bad index at symbol 3000 and a hole at 8000: although the
    // bad symbol comes first in the table, the short read must win and the symbol go unmentioned.
    EXPECT_EQ(said, "");
  }
  EXPECT_TRUE(vof_close_file(file));
}

// The holes at 4200 and 8000 lie past the first 4,096 symbols, so a reader that splits its work
// there fails after a part has already succeeded.
INSTANTIATE_TEST_SUITE_P(
    Faults, SymtabReadFault,
    ::testing::Values(
        SymtabFault{"ExtendedIndexWithoutItsTable", false, 6000, 0, 0,
                    "symbol number 6000 references nonexistent SHT_SYMTAB_SHNDX section"},
        SymtabFault{"ShortReadLateInTheTable", false, 0, 4200, 0, ""},
        SymtabFault{"ShortReadAfterTheBadSymbol", false, 3000, 8000, 0, ""},
        SymtabFault{"ShortReadWithExtendedIndices", true, 0, 4200, 0, ""},
        SymtabFault{"CountPastTheFile", false, 0, 0, 1, ""}),
    testsupport::param_names(&SymtabFault::name));

}  // namespace
