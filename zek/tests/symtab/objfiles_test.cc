// Object files over small ELF programs written by the test ELF builder:
// shared data, the section map with separate debug files and overlaps,
// minimal symbols by pc, relocation, entry points and deletion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/dwarf/read.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"
#include "zek/symtab/symbol_address.h"
#include "zek/symtab/symfile_debug.h"

namespace {

using testsupport::ElfBuilder;
using testsupport::ElfSymbolDesc;

constexpr uint32_t text_base = 0x40000000;

// An executable whose .text holds sized and zero-sized symbols laid out for
// the pc lookups: outer [0,0x40) around inner [0x10,0x18); f2 [0x50,0x58)
// then the label at 0x60; f3 [0x80,0x84).
std::string program_image(uint32_t text_addr = text_base, uint16_t type = 2) {
  ElfBuilder b(true, 2, type);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;  // alloc, exec
  text.addr = text_addr;
  text.data.assign(0x100, 0);
  int t = b.add_section(text);
  testsupport::ElfSectionDesc data;
  data.name = ".data";
  data.flags = 3;  // alloc, write
  data.addr = type == 2 ? text_addr + 0x1000 : 0;
  data.data.assign(0x10, 0);
  int d = b.add_section(data);
  auto sym = [&](const char *name, uint32_t value, uint32_t size, uint8_t kind, int shndx,
                 uint8_t bind = 1) {
    ElfSymbolDesc s;
    s.name = name;
    s.value = value;
    s.size = size;
    s.bind = bind;
    s.type = kind;
    s.shndx = static_cast<uint16_t>(shndx);
    b.add_symbol(s);
  };
  uint32_t base = type == 2 ? text_addr : 0;
  sym("outer", base + 0, 0x40, 2, t);
  sym("inner", base + 0x10, 0x8, 2, t, 0);
  sym("f2", base + 0x50, 0x8, 2, t);
  sym("label", base + 0x60, 0, 0, t, 0);
  sym("f3", base + 0x80, 0x4, 2, t);
  sym("counter", (type == 2 ? text_addr + 0x1000 : 0) + 4, 4, 1, d);
  if (type == 1) {
    testsupport::ElfRelocDesc r;
    r.symbol = b.symbol_index("outer");
    r.type = 3;  // R_SPARC_32
    b.add_reloc(d, r);
  }
  b.set_entry(text_addr + 0x50);
  return b.build().as_string();
}

class ObjfileTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    static bool registered = false;
    if (!registered) {
      _initialize_objfiles();
      _initialize_elfread();
      _initialize_dwarf2_read();
      _initialize_symfile_debug();
      registered = true;
    }
  }
  void TearDown() override {
    while (!current_program_space()->objfiles.empty()) {
      objfile *of = current_program_space()->objfiles.front();
      while (of->separate_debug_objfile_backlink) of = of->separate_debug_objfile_backlink;
      delete of;
    }
    UiTest::TearDown();
  }
  objfile *load(const std::string &name, const std::string &bytes, unsigned add_flags = 0) {
    std::string path = dir_.write(name, bytes);
    return add_symbol_file_by_name(path.c_str(), add_flags, nullptr, 0);
  }
  static std::string error_text(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  static const char *name_at_pc(uint64_t pc) {
    bound_minimal_symbol m = minimal_symbol_at_pc(pc);
    return m.minsym ? m.minsym->linkage_name : "";
  }

  testsupport::scratch_dir dir_{"zek-objfiles"};
};

TEST_F(ObjfileTest, PcLookupHonoursSizes) {
  load("prog", program_image());
  const struct {
    uint64_t offset;
    const char *want;
  } cases[] = {
      {0x0, "outer"},  {0x14, "inner"},  // inside the nested function
      {0x20, "outer"},                   // past inner, still inside outer
      {0x54, "f2"},    {0x70, "label"},  // past f2: the zero-sized label
      {0x80, "f3"},    {0x90, ""},       // past f3 with no label after it
      {0x100, ""},                       // past the section
  };
  for (const auto &c : cases) EXPECT_STREQ(name_at_pc(text_base + c.offset), c.want) << c.offset;
}

TEST_F(ObjfileTest, KindsFollowSectionsAndBinding) {
  objfile *of = load("prog", program_image());
  const struct {
    const char *name;
    minimal_symbol_type kind;
  } cases[] = {{"outer", mst_text}, {"inner", mst_file_text}, {"counter", mst_data}};
  for (const auto &c : cases) {
    bound_minimal_symbol m = lookup_minimal_symbol(c.name, nullptr, of);
    ASSERT_NE(m.minsym, nullptr) << c.name;
    EXPECT_EQ(m.minsym->type, c.kind) << c.name;
  }
  EXPECT_EQ(get_msymbol_address(of, lookup_minimal_symbol("counter", nullptr, of).minsym),
            text_base + 0x1004u);
}

// Local symbols belong to the file symbol before them, though the table
// is read a bunch of symbols at a time: a.c's locals run past the first
// bunch's end (1,024 symbols), b.c's follow it.
TEST_F(ObjfileTest, LocalsKeepTheirFileAcrossTheTablesBunches) {
  ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;  // alloc, exec
  text.addr = text_base;
  text.data.assign(0x2000, 0);
  int t = b.add_section(text);
  auto sym = [&](std::string name, uint32_t value, uint8_t kind, uint16_t shndx) {
    ElfSymbolDesc d;
    d.name = std::move(name);
    d.value = value;
    d.size = kind == 2 ? 4 : 0;
    d.type = kind;
    d.shndx = shndx;
    b.add_symbol(d);
  };
  sym("a.c", 0, 4, 0xfff1);
  for (uint32_t i = 0; i < 1200; ++i) sym("a" + std::to_string(i), text_base + 4 * i, 2, t);
  sym("b.c", 0, 4, 0xfff1);
  for (uint32_t i = 0; i < 10; ++i) sym("b" + std::to_string(i), text_base + 0x1400 + 4 * i, 2, t);
  objfile *of = load("prog", b.build().as_string());
  const struct {
    const char *name, *file;
  } cases[] = {{"a0", "a.c"},    {"a1022", "a.c"}, {"a1023", "a.c"},
               {"a1199", "a.c"}, {"b0", "b.c"},    {"b9", "b.c"}};
  for (const auto &c : cases) {
    bound_minimal_symbol m = lookup_minimal_symbol(c.name, nullptr, of);
    ASSERT_NE(m.minsym, nullptr) << c.name;
    EXPECT_STREQ(m.minsym->filename, c.file) << c.name;
    EXPECT_EQ(m.minsym->type, mst_file_text) << c.name;
  }
}

TEST_F(ObjfileTest, OneExecutableSharesItsData) {
  std::string path = dir_.write("prog", program_image());
  objfile *a = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  objfile *b = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  EXPECT_EQ(a->ovof, b->ovof);
  EXPECT_EQ(a->shared_data, b->shared_data);
  EXPECT_EQ(zek_vof_data(a->ovof)->refc, 2);
  delete b;
  // The first objfile's symbols survive the second's deletion.
  EXPECT_STREQ(name_at_pc(text_base), "outer");
}

TEST_F(ObjfileTest, SeparateDebugCopyGivesWayToTheExecutable) {
  objfile *exe = load("prog", program_image());
  objfile *debug = load("prog.debug", program_image());
  add_separate_debug_objfile(debug, exe);
  auto &list = current_program_space()->objfiles;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], debug);  // placed before its parent
  obj_section *s = find_pc_section(text_base + 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->of, exe);
  delete exe;  // takes its debug objfile with it
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(find_pc_section(text_base + 4), nullptr);
}

TEST_F(ObjfileTest, OverlappingSectionsKeepTheFirstObjfile) {
  objfile *first = load("a", program_image(text_base));
  load("b", program_image(text_base + 0x80));
  obj_section *s = find_pc_section(text_base + 0xf0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->of, first);
  // The ignored part of the second .text resolves to nothing.
  EXPECT_EQ(find_pc_section(text_base + 0x120), nullptr);
}

TEST_F(ObjfileTest, RelocationMovesAddressesOnce) {
  objfile *of = load("prog", program_image());
  std::vector<uint64_t> same = of->section_offsets;
  EXPECT_FALSE(objfile_apply_offsets(of, same));
  std::vector<uint64_t> moved(of->section_offsets.size(), 0x1000);
  EXPECT_TRUE(objfile_apply_offsets(of, moved));
  EXPECT_STREQ(name_at_pc(text_base + 0x1000), "outer");
  EXPECT_STREQ(name_at_pc(text_base), "");
}

TEST_F(ObjfileTest, RelocatableObjectIsPlacedAndKeepsItsOwnData) {
  std::string path = dir_.write("t.o", program_image(0, 1));
  objfile *a = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  // Sections of a relocatable file at 0 are laid out one after another.
  vof_section *text = vof_section_by_name(a->ovof, ".text");
  vof_section *data = vof_section_by_name(a->ovof, ".data");
  EXPECT_EQ(text->vma, 0u);
  EXPECT_EQ(data->vma, 0x100u);
  EXPECT_STREQ(name_at_pc(0x14), "inner");
  // Its addresses depend on where each copy goes: no shared data.
  objfile *b = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
  EXPECT_EQ(a->ovof, b->ovof);
  EXPECT_NE(a->shared_data, b->shared_data);
}

TEST_F(ObjfileTest, EntryPointNeedsAMainSymbolFile) {
  EXPECT_EQ(error_text([] { entry_point_or_error(); }), "Entry point address is not known.");
  load("prog", program_image(), ADD_MAINLINE);
  EXPECT_EQ(entry_point_or_error(), text_base + 0x50u);
}

TEST_F(ObjfileTest, NamelessObjfiles) {
  auto *of = new objfile(nullptr, nullptr, OBJF_NOT_FILENAME);
  EXPECT_EQ(of->name, "<<anonymous objfile>>");
  delete of;
  EXPECT_NE(internal_error_of([] {
              objfile of2(nullptr, nullptr, 0);
            }).find("(flags & OBJF_NOT_FILENAME) != 0"),
            std::string::npos);
}

TEST_F(ObjfileTest, SymfileTracingWrapsAndUnwraps) {
  debug_symfile = true;
  objfile *of = load("prog", program_image());
  EXPECT_FALSE(objfile_has_quick_symbols(of));
  debug_symfile = false;
  const std::string text = log_.string();
  for (const char *line : {"sf->sym_init (prog)\n", "sf->sym_offsets (prog, 0x",
                           "sf->sym_read (prog, 0x0)\n", "qf->has_symbols (prog) = 0\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_TRUE(symfile_debug_installed(of));
  const object_file_reader *traced_object = of->object_reader();
  const debug_info_reader *traced_debug = of->debug_reader();
  uninstall_symfile_debug_logging(of);
  // Both roles were wrapped; the debug reader the ELF reader chose under
  // tracing (partial symtabs, for a file without debugging information)
  // is what unwrapping gives back.
  EXPECT_NE(traced_object, of->object_reader());
  EXPECT_NE(traced_debug, of->debug_reader());
  EXPECT_EQ(of->object_reader(), &elf_reader);
  EXPECT_EQ(of->debug_reader(), &psym_reader);
  // A choice made while tracing is installed is traced in its turn.
  debug_symfile = true;
  install_symfile_debug_logging(of);
  objfile_choose_debug_reader(of, &elf_dwarf_psymbol_reader);
  EXPECT_TRUE(symfile_debug_installed(of));
  EXPECT_NE(of->debug_reader(), &elf_dwarf_psymbol_reader);
  debug_symfile = false;
  uninstall_symfile_debug_logging(of);
  EXPECT_EQ(of->debug_reader(), &elf_dwarf_psymbol_reader);
  EXPECT_EQ(of->object_reader(), &elf_reader);
}

// An executable is one segment over its allocated sections; a relocatable
// object has none.  Offsets from segment bases: segments past the bases
// given move with the last one, and broken data is an internal error.
TEST_F(ObjfileTest, SegmentsAndTheirOffsets) {
  std::string exec_path = dir_.write("prog", program_image());
  zek_vof_ref_ptr exec_ref(open_symbol_file_handle(exec_path.c_str()));
  vof *exec = exec_ref.get();
  ASSERT_NE(exec, nullptr);
  symfile_segment_data_up data = segment_data_of_handle(exec);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->num_segments, 1);
  EXPECT_EQ(data->segment_bases, std::vector<uint64_t>{text_base});
  EXPECT_EQ(data->segment_lengths, std::vector<uint64_t>{0x1010});
  int text = vof_section_by_name(exec, ".text")->index;
  int dat = vof_section_by_name(exec, ".data")->index;
  for (vof_section *sec = vof_first_section(exec); sec; sec = sec->next)
    EXPECT_EQ(data->section_segments.at(size_t(sec->index)), (sec->flags & ALLOC) ? 1 : 0)
        << sec->name;
  std::string object_path = dir_.write("t.o", program_image(0, 1));
  zek_vof_ref_ptr object(open_symbol_file_handle(object_path.c_str()));
  EXPECT_FALSE(segment_data_of_handle(object.get()));

  // Two segments, text then data, at 0x1000 and 0x8000.
  symfile_segment_data two;
  two.num_segments = 2;
  two.segment_bases = {0x1000, 0x8000};
  two.segment_lengths = {0x100, 0x10};
  two.section_segments.assign(data->section_segments.size(), 0);
  two.section_segments[size_t(text)] = 1;
  two.section_segments[size_t(dat)] = 2;
  struct mapping {
    std::vector<uint64_t> bases;
    uint64_t text_offset, data_offset;
  };
  for (const mapping &m :
       {mapping{{0x5000}, 0x4000, 0x4000}, mapping{{0x5000, 0x9000}, 0x4000, 0x1000},
        mapping{{0x5000, 0x9000, 0x20000}, 0x4000, 0x1000}}) {
    std::vector<uint64_t> offsets(data->section_segments.size(), 7);
    EXPECT_EQ(
        symfile_map_offsets_to_segments(exec, &two, offsets, int(m.bases.size()), m.bases.data()),
        1);
    EXPECT_EQ(offsets[size_t(text)], m.text_offset);
    EXPECT_EQ(offsets[size_t(dat)], m.data_offset);
    // Sections in no segment keep what they had.
    for (size_t i = 0; i < offsets.size(); ++i)
      if (int(i) != text && int(i) != dat) {
        EXPECT_EQ(offsets[i], 7u);
      }
  }
  std::vector<uint64_t> offsets(data->section_segments.size(), 0);
  const uint64_t base = 0x5000;
  EXPECT_NE(internal_error_of([&] {
              symfile_map_offsets_to_segments(exec, &two, offsets, 0, &base);
            }).find("num_segment_bases > 0"),
            std::string::npos);
  symfile_segment_data none;
  EXPECT_NE(internal_error_of([&] {
              symfile_map_offsets_to_segments(exec, &none, offsets, 1, &base);
            }).find("data->num_segments > 0"),
            std::string::npos);
  two.section_segments[size_t(dat)] = 3;
  EXPECT_NE(internal_error_of([&] {
              symfile_map_offsets_to_segments(exec, &two, offsets, 1, &base);
            }).find("0 <= which && which <= data->num_segments"),
            std::string::npos);
}

}  // namespace
