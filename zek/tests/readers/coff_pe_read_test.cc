// The PE export reader over images made by a small in-test builder: names
// qualified and bare, ordinals, forwarders, the export table in another
// section, and hostile tables and counts that must be skipped or cut.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"
#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/readers/coff_pe_read.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/zek_test_env.h"

namespace {

// Stores the low 16 bits little-endian, first growing the buffer with zeros if it is too short.
// Callers can therefore write header fields at increasing offsets without sizing the string, and
// the gaps read as 0.
void put16(std::string &b, size_t at, uint32_t v) {
  if (b.size() < at + 2) b.resize(at + 2, '\0');
  b[at] = char(v & 0xff);
  b[at + 1] = char((v >> 8) & 0xff);
}
void put32(std::string &b, size_t at, uint32_t v) {
  put16(b, at, v & 0xffff);
  put16(b, at + 2, v >> 16);
}

// An export table laid out from `base` (its RVA): directory, address table,
// name pointers, ordinals, then the strings.
struct export_table {
  // `rva` is ignored when `forward` is set, because the address slot then holds the RVA of the
  // forward text instead.
  struct function {
    uint32_t rva = 0;
    std::string forward;  // non-empty: a forwarder whose text this is
  };
  // The ordinal is a plain index into `functions`, without `ordinal_base` added. An empty text
  // differs from none: it gets a valid RVA that points at a lone terminator.
  struct name {
    std::optional<std::string> text;  // none: name RVA 0
    uint16_t ordinal;
  };
  std::string dll = "foo.dll";
  uint32_t ordinal_base = 1;
  std::vector<function> functions;
  std::vector<name> names;

  // The result is valid only at RVA `base`, since each pointer inside is stored as base plus
  // offset. For foo_exports the addresses start at offset 40, the name pointers at 56, the
  // ordinals at 64 and the strings at 68, 81 bytes in all.
  std::string bytes(uint32_t base) const {
    std::string b(40, '\0');
    size_t addresses = b.size();
    b.resize(addresses + 4 * functions.size(), '\0');
    size_t pointers = b.size();
    b.resize(pointers + 4 * names.size(), '\0');
    size_t ordinals = b.size();
    b.resize(ordinals + 2 * names.size(), '\0');
    // The RVA is taken before the append, so it names the string's first byte. The fixed tables
    // must already have their full size, or later writes to them would land on strings.
    auto add_string = [&](const std::string &s) {
      uint32_t rva = base + uint32_t(b.size());
      b += s;
      b += '\0';
      return rva;
    };
    put32(b, 12, add_string(dll));
    put32(b, 16, ordinal_base);
    put32(b, 20, uint32_t(functions.size()));
    put32(b, 24, uint32_t(names.size()));
    put32(b, 28, base + uint32_t(addresses));
    put32(b, 32, base + uint32_t(pointers));
    put32(b, 36, base + uint32_t(ordinals));
    // A forwarder's slot points back into the export table itself. An address inside the export
    // directory's range is how PE marks a forwarder, so the image's export size has to cover these
    // strings.
    for (size_t i = 0; i < functions.size(); ++i)
      put32(b, addresses + 4 * i,
            functions[i].forward.empty() ? functions[i].rva : add_string(functions[i].forward));
    for (size_t i = 0; i < names.size(); ++i) {
      put32(b, pointers + 4 * i, names[i].text ? add_string(*names[i].text) : 0);
      put16(b, ordinals + 2 * i, names[i].ordinal);
    }
    return b;
  }
};

// A PE image: DOS stub pointer, signature, file header, optional header
// with the export directory entry, section table and the sections' bytes.
struct pe_image {
  struct section {
    std::string name;
    uint32_t rva, vsize, characteristics;
    std::string data;
  };
  bool is_64 = false;
  // Only the count is written from this. With 0 the export entry's bytes are still in the header,
  // but the header declares no such entry.
  uint32_t data_directories = 16;
  std::vector<section> sections;
  uint32_t export_rva = 0, export_size = 0;

  std::string bytes() const {
    const uint32_t pe = 0x80;
    // The two layouts differ in the size of the optional header and in where the directory count
    // and export entry sit, 92 and 96 against 108 and 112. The section table follows directly, so
    // a wrong size here would misplace every section header.
    const uint32_t optional_size = is_64 ? 240 : 224;
    std::string b(pe, '\0');
    put32(b, 0x3c, pe);
    b += std::string("PE\0\0", 4);
    put16(b, pe + 6, uint32_t(sections.size()));
    put16(b, pe + 20, optional_size);
    uint32_t opt = pe + 24;
    put16(b, opt, is_64 ? 0x20b : 0x10b);
    put32(b, opt + (is_64 ? 108 : 92), data_directories);
    put32(b, opt + (is_64 ? 112 : 96), export_rva);
    put32(b, opt + (is_64 ? 116 : 100), export_size);
    uint32_t table = opt + optional_size;
    // Rounds the end of the section table up to 0x200. With two sections the 32-bit table ends at
    // 0x1c8 and the 64-bit one at 0x1d8, so the data starts at 0x200 in both.
    uint32_t raw = (table + 40 * uint32_t(sections.size()) + 0x1ff) & ~0x1ffu;
    b.resize(raw, '\0');
    for (size_t i = 0; i < sections.size(); ++i) {
      const section &s = sections[i];
      size_t e = table + 40 * i;
      // A section name field holds 8 bytes and needs no terminator when full; shorter names are
      // padded by the zeros already there.
      std::memcpy(&b[e], s.name.data(), std::min<size_t>(8, s.name.size()));
      put32(b, e + 8, s.vsize);
      put32(b, e + 12, s.rva);
      put32(b, e + 16, uint32_t(s.data.size()));
      // The file offset is the current end of the buffer, so it must be stored before the data is
      // appended. Later sections are packed without alignment: after the 0x100 bytes of .text,
      // .rdata starts at 0x300.
      put32(b, e + 20, uint32_t(b.size()));
      put32(b, e + 36, s.characteristics);
      b += s.data;
    }
    return b;
  }
};

constexpr uint32_t code = 0x60000020, rodata = 0x40000040;

// foo.dll: code at RVA 0x1000, its export table at the start of .rdata.
pe_image image_with(const export_table &exports, bool is_64 = false) {
  pe_image image;
  image.is_64 = is_64;
  // The base passed here, the .rdata RVA and `export_rva` have to agree for the table's pointers
  // to resolve. Tests that want a mismatch change the returned image afterwards.
  std::string table = exports.bytes(0x2000);
  image.sections = {{".text", 0x1000, 0x100, code, std::string(0x100, '\x01')},
                    {".rdata", 0x2000, uint32_t(table.size()), rodata, table}};
  image.export_rva = 0x2000;
  image.export_size = uint32_t(table.size());
  return image;
}

// Four addresses but only two name entries: "bar" takes index 0 (0x1010) and the empty name takes
// index 3 (0x1040). Indexes 1 and 2 have no name entry. The base of 5 differs from 0 and 1 so that
// mixing up an index and an ordinal shows.
export_table foo_exports() {
  export_table t;
  t.ordinal_base = 5;
  t.functions = {{0x1010, ""}, {0x1020, ""}, {0x1030, ""}, {0x1040, ""}};
  t.names = {{"bar", 0}, {"", 3}};
  return t;
}

class PeReadTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    arch_ = zekarch_create_sparc32();
    reset_complaint_counters();
    stop_whining() = 10;
    coff_pe_read_debug = 0;
  }
  // The program space holds raw pointers to these objfiles, so they leave its list before files_
  // destroys them. Each handle gets its own format vector back before it is closed, and `vectors_`
  // keeps the renamed copies alive until after that.
  void TearDown() override {
    auto &list = current_program_space()->objfiles;
    for (auto &of : files_) {
      std::erase(list, of.get());
      of->ovof = nullptr;
    }
    files_.clear();
    for (auto &[file, vector] : handles_) {
      file->vector = vector;
      EXPECT_TRUE(vof_close_file(file));
    }
    handles_.clear();
    coff_pe_read_debug = 0;
    UiTest::TearDown();
  }
  objfile *add_file(const char *name) {
    files_.push_back(std::make_unique<objfile>(arch_.get(), name));
    current_program_space()->objfiles.push_back(files_.back().get());
    return files_.back().get();
  }
  // Opens the bytes as a file whose format is `format` (no back end of the
  // library reads PE: the handle is a plain one renamed), with the
  // object file's own sections placed at `text_vma` and beyond.
  vof *open_image(const std::string &bytes, const char *format) {
    // The number of handles opened so far makes each file name distinct, so a test can open
    // several images while the earlier ones stay open.
    std::string path = dir_.write("img" + std::to_string(handles_.size()) + ".dll", bytes);
    vof *file = vof_open_for_reading(path.c_str(), "binary");
    EXPECT_NE(file, nullptr);
    // Saves the original vector before it is replaced below; TearDown needs it to restore the
    // handle.
    handles_.emplace_back(file, file->vector);
    auto renamed = std::make_unique<vof_format_vector>(*file->vector);
    renamed->format_name = format;
    file->vector = renamed.get();
    vectors_.push_back(std::move(renamed));
    return file;
  }
  // Reads the image into a new objfile whose .text lies at 0x10001000 and
  // .rdata at 0x10002000; answers the objfile.
  objfile *read_image(const pe_image &image, const char *format = "pei-i386") {
    vof *file = open_image(image.bytes(), format);
    objfile *of = add_file("foo.dll");
    of->ovof = file;
    // These sections belong to the handle and are separate from the section table inside the
    // image. .text at 0x10001000 against its RVA of 0x1000 gives a bias of 0x10000000, so export
    // 0x1010 is expected at 0x10001010.
    vof_section *text = vof_new_section_always_with_flags(file, ".text", 0x13);
    vof_section *rdata = vof_new_section_always_with_flags(file, ".rdata", 0x3);
    text->vma = 0x10001000;
    rdata->vma = 0x10002000;
    of->section_offsets.assign(vof_section_count(file) + 1, 0);
    of->sect_index_text = text->index;
    minimal_symbol_reader reader(of);
    read_pe_exported_symbols(reader, of);
    reader.install();
    return of;
  }
  // other.dll, known by its lower-case name, exporting func at 0x7000.
  void add_other_dll() {
    minimal_symbol_reader reader(add_file("other.dll"));
    // The length 10 counts "other!func" in full. The key is the lower-case DLL name, "!" and the
    // function, which is the form a forward such as "OTHER.func" has to be turned into to be
    // found.
    reader.record_symbol("other!func", 10, true, 0x7000, mst_text, 0);
    reader.install();
  }
  static const minimal_symbol *find(objfile *of, const char *name) {
    return lookup_minimal_symbol(name, nullptr, of).minsym;
  }
  static size_t count(objfile *of) { return of->shared_data->msymbols.size(); }

  testsupport::scratch_dir dir_{"pe-read"};
  std::unique_ptr<zekarch> arch_;
  std::vector<std::unique_ptr<objfile>> files_;
  std::vector<std::pair<vof *, const vof_format_vector *>> handles_;
  std::vector<std::unique_ptr<vof_format_vector>> vectors_;
};

// Both optional-header layouts place the same exports.
TEST_F(PeReadTest, ExportsAreRecordedQualifiedAndBareInBothLayouts) {
  for (auto [format, is_64] : {std::pair{"pei-i386", false}, std::pair{"pe-x86-64", true}}) {
    SCOPED_TRACE(format);
    objfile *of = read_image(image_with(foo_exports(), is_64), format);
    for (const char *name : {"foo!bar", "bar"}) {
      const minimal_symbol *m = find(of, name);
      ASSERT_NE(m, nullptr) << name;
      EXPECT_EQ(m->address, 0x10001010u);
      EXPECT_EQ(m->type, mst_text);
      EXPECT_EQ(m->section_index, of->sect_index_text);
    }
    // The number is the index into the address table, not the biased ordinal.
    for (const char *name : {"foo!#3", "#3"}) {
      const minimal_symbol *m = find(of, name);
      ASSERT_NE(m, nullptr) << name;
      EXPECT_EQ(m->address, 0x10001040u);
    }
    // Two name entries, each recorded once with the "foo!" prefix and once without. The two
    // addresses that have no name entry add nothing.
    EXPECT_EQ(count(of), 4u);
    EXPECT_EQ(complaint_count(), 0u);
  }
}

TEST_F(PeReadTest, DllNameLosesOnlyItsLastSuffix) {
  export_table t = foo_exports();
  t.dll = "a.b.c";
  objfile *of = read_image(image_with(t));
  EXPECT_NE(find(of, "a.b!bar"), nullptr);
  EXPECT_EQ(find(of, "a.b.c!bar"), nullptr);
}

TEST_F(PeReadTest, UnnamedExportOutsideEverySectionFallsBackToText) {
  export_table t;
  // Both addresses lie beyond .text (0x1000 to 0x10ff) and the small .rdata table at 0x2000. The
  // nameless one is still recorded, with the .text bias, as 0x10009000; the named one is dropped
  // with a log line.
  t.functions = {{0x9000, ""}, {0x9004, ""}};
  t.names = {{std::nullopt, 0}, {"lost", 1}};
  coff_pe_read_debug = 1;
  objfile *of = read_image(image_with(t));
  const minimal_symbol *m = find(of, "foo!#0");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->address, 0x10009000u);
  EXPECT_EQ(find(of, "lost"), nullptr);
  EXPECT_NE(
      log_.string().find("Export name \"lost\" ord. 1, RVA 0x9004 in dll \"foo\" not handled\n"),
      std::string::npos)
      << log_.string();
}

TEST_F(PeReadTest, ForwarderFindsTheLowerCasedTargetAndUnknownOnesAreSkipped) {
  add_other_dll();
  export_table t;
  // One forward that resolves, one to a DLL that is not loaded and one with no dot. The resolved
  // symbol takes the target's address 0x7000 as it is, without this file's .text bias.
  t.functions = {{0, "OTHER.func"}, {0, "NOWHERE.gone"}, {0, "plain"}};
  t.names = {{"fwd", 0}, {"missing", 1}, {"bare", 2}};
  coff_pe_read_debug = 2;
  objfile *of = read_image(image_with(t));
  for (const char *name : {"foo!fwd", "fwd"}) {
    const minimal_symbol *m = find(of, name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(m->address, 0x7000u);
    EXPECT_EQ(m->type, mst_text);
  }
  EXPECT_EQ(find(of, "missing"), nullptr);
  EXPECT_EQ(find(of, "bare"), nullptr);
  std::string log = log_.string();
  EXPECT_NE(log.find("Unable to find function \"gone\" in dll \"NOWHERE\", forward of \"missing\" "
                     "in dll \"foo\"\n"),
            std::string::npos)
      << log;
  // A forward text without a dot is both the DLL and the function part.
  EXPECT_NE(log.find("Unable to find function \"plain\" in dll \"plain\""), std::string::npos);
  EXPECT_NE(log.find("Adding forwarded exported symbol \"fwd\" in dll \"foo\", pointing to "
                     "\"other!func\"\n"),
            std::string::npos);
  // The forwarder is counted apart from ordinary exports, and the total is set against the three
  // name entries, including the two that were skipped.
  EXPECT_NE(log.find("Finished reading \"foo\", exports 0, forwards 1, total 1/3.\n"),
            std::string::npos);
}

TEST_F(PeReadTest, ExportTableInAnotherSectionIsReadFromIt) {
  coff_pe_read_debug = 1;
  objfile *of = read_image(image_with(foo_exports()));
  EXPECT_NE(find(of, "foo!bar"), nullptr);
  std::string expected = std::string("Export RVA for dll \"") + vof_file_name(of->ovof) +
                         "\" is in section \".rdata\"\n";
  EXPECT_NE(log_.string().find(expected), std::string::npos) << log_.string();
  EXPECT_NE(log_.string().find("DLL \"foo\" has 2 export entries, base=5\n"), std::string::npos);
}

// An .edata section holds the table whatever its RVA says; the table is
// then read from the section's start.
TEST_F(PeReadTest, EdataWithAWrongRvaStillHoldsTheTable) {
  pe_image image = image_with(foo_exports());
  image.sections[1].name = ".edata";
  // Only the section header moves. The table's pointers and the directory entry still count from
  // 0x2000, so finding "foo!bar" shows that they are resolved against the export RVA and not the
  // section's.
  image.sections[1].rva = 0x3000;
  coff_pe_read_debug = 1;
  objfile *of = read_image(image);
  EXPECT_NE(find(of, "foo!bar"), nullptr);
  std::string expected = std::string("Wrong value of export RVA for dll \"") +
                         vof_file_name(of->ovof) + "\": 0x2000 instead of 0x3000\n";
  EXPECT_NE(log_.string().find(expected), std::string::npos) << log_.string();
}

TEST_F(PeReadTest, ForwarderIntoAnObjfileWithoutTextIsAnInternalError) {
  add_other_dll();
  export_table t;
  t.functions = {{0, "other.func"}};
  t.names = {{"fwd", 0}};
  // Built by hand because read_image would set `sect_index_text`, and this test needs it unset.
  // The forward has to resolve, through add_other_dll, for the reader to get as far as using that
  // index.
  vof *file = open_image(image_with(t).bytes(), "pei-i386");
  objfile *of = add_file("foo.dll");
  of->ovof = file;
  minimal_symbol_reader reader(of);
  EXPECT_NE(internal_error_of([&] {
              read_pe_exported_symbols(reader, of);
            }).find("sect_index_text not initialized"),
            std::string::npos);
}

// Four images without a usable table: a format name that is not PE, no data directories, an export
// size of 0, and an export RVA in no section. They count as having no exports, not as damage, so
// no complaint is expected either.
TEST_F(PeReadTest, OtherFilesAndEmptyTablesRecordNothing) {
  objfile *elf = read_image(image_with(foo_exports()), "elf32-sparc");
  EXPECT_EQ(count(elf), 0u);
  pe_image no_dirs = image_with(foo_exports());
  no_dirs.data_directories = 0;
  EXPECT_EQ(count(read_image(no_dirs)), 0u);
  pe_image empty = image_with(foo_exports());
  empty.export_size = 0;
  EXPECT_EQ(count(read_image(empty)), 0u);
  pe_image nowhere = image_with(foo_exports());
  nowhere.export_rva = 0x8000;
  EXPECT_EQ(count(read_image(nowhere)), 0u);
  EXPECT_EQ(complaint_count(), 0u);
}

TEST_F(PeReadTest, TextSectionRva) {
  pe_image image = image_with(foo_exports());
  // .init comes first and carries the same code flags, which shows that the section is chosen by
  // its name. After the insertion .text is sections[1], the one moved to 0x3000.
  image.sections.insert(image.sections.begin(), {".init", 0x500, 0x10, code, "x"});
  image.sections[1].rva = 0x3000;
  EXPECT_EQ(pe_text_section_rva(open_image(image.bytes(), "pe-i386")), 0x3000u);
  EXPECT_EQ(pe_text_section_rva(open_image(image.bytes(), "binary")), 4096u);
  // With no section called .text the answer falls back to 4096, as it does for a handle that is
  // not PE and for a null one.
  image.sections[1].name = ".code";
  EXPECT_EQ(pe_text_section_rva(open_image(image.bytes(), "pe-i386")), 4096u);
  EXPECT_EQ(pe_text_section_rva(nullptr), 4096u);
}

// Hostile images: each damage is complained about, costs only the entries
// it touches, and never reads outside the bytes read.
// Where the table whose RVA the directory holds at `field` begins.
size_t table_offset(const std::string &t, size_t field) {
  // Reads just the low two bytes of the field, which is enough because the table starts at 0x2000
  // and stays far below 64K. With three names, field 36 holds 0x2044 and gives 68, the start of
  // the ordinals. It must run before the damage changes that field.
  return size_t(uint8_t(t[field]) | uint8_t(t[field + 1]) << 8) - 0x2000;
}

struct hostile_case {
  const char *label;
  void (*damage)(std::string &table, pe_image &image);
  // Whether "bar", the first name entry, must still be found. It is lost when the damage hits the
  // directory, the DLL name or its own entry, and kept when only the counts, sizes or the last
  // name suffer.
  bool bar_survives;
};

const hostile_case hostile_cases[] = {
    {"name count far past the table", [](std::string &t, pe_image &) { put32(t, 24, 0xffffffffu); },
     true},
    {"name table outside", [](std::string &t, pe_image &) { put32(t, 32, 0x00100000u); }, false},
    {"name table below the export RVA", [](std::string &t, pe_image &) { put32(t, 32, 0x10u); },
     false},
    {"ordinal past the address table",
     [](std::string &t, pe_image &) { put16(t, table_offset(t, 36), 0xffff); }, false},
    {"name string outside",
     [](std::string &t, pe_image &) { put32(t, table_offset(t, 32), 0xfffffff0u); }, false},
    {"DLL name outside", [](std::string &t, pe_image &) { put32(t, 12, 0x7fffffffu); }, false},
    {"export size past the file",
     [](std::string &, pe_image &image) { image.export_size = 0xfffffff0u; }, true},
    {"directory cut short",
     [](std::string &t, pe_image &image) {
       // Twenty bytes end just after the ordinal base, so the counts and the three table RVAs are
       // gone. The export size shrinks with the data to describe the same short table.
       t.resize(20);
       image.export_size = 20;
     },
     false},
    {"name longer than any taken",
     [](std::string &t, pe_image &image) {
       // Slot 2, eight bytes into the name pointers, belongs to "tail". It is aimed at the current
       // end of the table, so it must be written before the long name is appended there.
       put32(t, table_offset(t, 32) + 8, 0x2000 + uint32_t(t.size()));
       t += std::string(5000, 'n') + '\0';
       // Takes the long name into the declared table, so that its length and not its position is
       // what is wrong with it.
       image.export_size = uint32_t(t.size());
     },
     true},
    {"name without its terminator", [](std::string &t, pe_image &) { t.pop_back(); }, true},
};

class PeHostileTest : public PeReadTest, public ::testing::WithParamInterface<hostile_case> {};

TEST_P(PeHostileTest, DamageIsSkippedWithAComplaint) {
  const hostile_case &c = GetParam();
  export_table exports = foo_exports();
  // A third entry whose string comes last in the table. Some cases can then spoil the final name,
  // for example by dropping its terminator, and leave "bar" whole.
  exports.names.push_back({"tail", 1});
  pe_image image = image_with(exports);
  // The image above takes its RVA and size from an undamaged table. The damage is done to a
  // separate copy, which replaces the section's data only afterwards, so a case that resizes the
  // table must set `export_size` itself.
  std::string table = exports.bytes(0x2000);
  c.damage(table, image);
  image.sections[1].data = table;
  objfile *of = read_image(image);
  EXPECT_EQ(find(of, "bar") != nullptr, c.bar_survives);
  EXPECT_GT(complaint_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tables, PeHostileTest, ::testing::ValuesIn(hostile_cases),
                         [](const ::testing::TestParamInfo<hostile_case> &param) {
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so "DLL name outside" becomes "DLL_name_outside". Labels must
                           // stay distinct after this replacement.
                           std::string name;
                           for (const char *p = param.param.label; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// A file cut anywhere (inside the headers, the section table or the
// export table) never reads past its end.
TEST_F(PeReadTest, TruncatedImagesAreReadSafely) {
  std::string whole = image_with(foo_exports()).bytes();
  // The cuts fall inside the pointer at 0x3c, the file header, the section table at 0x178 and the
  // .text data, before the export table at 0x300. The last one removes a single byte, the
  // terminator of the empty name, so "bar" is still complete.
  const std::pair<size_t, bool> cuts[] = {{0, false},     {0x3e, false},  {0x90, false},
                                          {0x180, false}, {0x210, false}, {whole.size() - 1, true}};
  for (auto [length, bar_survives] : cuts) {
    SCOPED_TRACE(length);
    vof *file = open_image(whole.substr(0, length), "pei-i386");
    objfile *of = add_file("cut.dll");
    of->ovof = file;
    minimal_symbol_reader reader(of);
    read_pe_exported_symbols(reader, of);
    reader.install();
    EXPECT_EQ(find(of, "bar") != nullptr, bar_survives);
  }
}

}  // namespace
