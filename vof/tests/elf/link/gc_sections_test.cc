// Section garbage collection: what the roots reach through relocations
// stays, start/stop symbols keep every section of their name, notes and
// debugging sections are kept, and unreached sections and symbols go.
#include <climits>
#include <iterator>

#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace {

using namespace elf_link_test;

constexpr uint32_t SHT_NOTE_TYPE = 7;

// .text.a (the root, _start) calls b in .text.b and refers to __start_mysec;
// .text.b refers to a local in .data.d; .text.c is reached by nothing.
ElfImage gc_object() {
  // Sections and symbols come first, since add_reloc takes a section number and symbol_index needs
  // the symbol already in the builder. The finished symbol table has six entries: the null symbol
  // and the five added below.
  ElfBuilder b;
  std::vector<uint8_t> word = ElfBuilder::words({0x01000000, 0x01000000});
  int text_a = b.add_progbits(".text.a", SHF_ALLOC_EXEC, word);
  int text_b = b.add_progbits(".text.b", SHF_ALLOC_EXEC, word);
  int text_c = b.add_progbits(".text.c", SHF_ALLOC_EXEC, word);
  int data_d = b.add_progbits(".data.d", SHF_WRITE_ALLOC, word);
  testsupport::ElfSectionDesc note;
  note.name = ".note.x";
  note.type = SHT_NOTE_TYPE;
  // 2 is SHF_ALLOC, so the note counts as loaded. No relocation reaches it; if it survives, that
  // is because of its type and not because the collector passes over unloaded sections.
  note.flags = 2;
  note.data = std::vector<uint8_t>(16, 0);
  b.add_section(note);
  // Two separate sections share this name, and no relocation names a symbol in either of them.
  // Only the reference to __start_mysec can save them.
  b.add_progbits("mysec", SHF_WRITE_ALLOC, word);
  b.add_progbits("mysec", SHF_WRITE_ALLOC, word);
  b.add_progbits(".debug_info", 0, word, 1);
  // The one local symbol goes in ahead of the globals, as ELF requires of a symbol table.
  b.add_symbol({"d", 0, 4, BIND_LOCAL, TYPE_OBJECT, 0, uint16_t(data_d)});
  b.add_symbol({"_start", 0, 8, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text_a)});
  b.add_symbol({"b", 0, 8, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text_b)});
  b.add_symbol({"c", 0, 8, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text_c)});
  b.add_symbol({"__start_mysec", 0, 0, BIND_GLOBAL, TYPE_NOTYPE, 0, INDEX_UNDEF});
  // The fields are offset, symbol, type and addend. This record stays the first one of
  // .rela.text.a because corrupt_relocation_symbol_is_reported overwrites the first record of that
  // section.
  b.add_reloc(text_a, {0, b.symbol_index("b"), R_SPARC_WDISP30_TYPE, 0});
  b.add_reloc(text_a, {4, b.symbol_index("__start_mysec"), R_SPARC_32_TYPE, 0});
  b.add_reloc(text_b, {4, b.symbol_index("d"), R_SPARC_32_TYPE, 0});
  return b.build();
}

class gc_sections : public elf_link {
 protected:
  // Leaves gc.o added and _start as the only root, but runs no collection: each test first adjusts
  // info_ or the symbols and then calls op_gc_sections itself.
  void SetUp() override {
    elf_link::SetUp();
    file_ = input("gc.o", gc_object());
    ASSERT_NE(file_, nullptr);
    ASSERT_TRUE(add(file_)) << diagnostics_;
    root_.name = "_start";
    info_.gc_roots = &root_;
    info_.collect_garbage = 1;
  }
  // Tells whether the collector dropped a section. The argument which counts from 0 among sections
  // of the same name, so ("mysec", 1) is the second one. A missing section returns false, which
  // EXPECT_FALSE alone would take as kept; the EXPECT_NE makes that case fail.
  bool excluded(const char *name, int which = 0) {
    vof_section *s = section_of(file_, name);
    for (int i = 0; s && i < which; ++i) s = vof_next_section_with_same_name(file_, s);
    EXPECT_NE(s, nullptr) << name;
    return s && (s->flags & EXCLUDE) != 0;
  }
  vof *file_ = nullptr;
  // A member and not a local of SetUp, because info_.gc_roots holds its address until the test has
  // run its collection.
  vof_link_name_list root_{};
};

TEST_F(gc_sections, keeps_what_the_root_reaches) {
  // Only the first mysec is handed over, yet both must survive below. This has to come before the
  // collection: with the symbol still undefined, the reference from .text.a keeps neither of them.
  ASSERT_NE(vof_elf_define_bound_symbol(&info_, "__start_mysec", section_of(file_, "mysec")),
            nullptr);
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_)) << diagnostics_;
  EXPECT_FALSE(excluded(".text.a"));
  EXPECT_FALSE(excluded(".text.b"));
  EXPECT_TRUE(excluded(".text.c"));
  // Reached in two steps: _start calls b, and .text.b refers to the local d. Marking therefore has
  // to go on from sections that were themselves only reached, and has to follow local symbols as
  // well as global ones.
  EXPECT_FALSE(excluded(".data.d"));
  EXPECT_FALSE(excluded(".note.x"));
  EXPECT_FALSE(excluded("mysec", 0));
  EXPECT_FALSE(excluded("mysec", 1));
  EXPECT_FALSE(excluded(".debug_info"));
  EXPECT_TRUE(entry("b")->gc_marked);
  EXPECT_FALSE(entry("c")->gc_marked);
  EXPECT_EQ(diagnostics_, "");
}

TEST_F(gc_sections, start_symbol_left_undefined_keeps_nothing) {
  // The relocation in .text.a still names __start_mysec, but nothing has bound it to a section, so
  // following it leads nowhere. The rest of the walk is unaffected, as .text.b shows.
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_)) << diagnostics_;
  EXPECT_TRUE(excluded("mysec", 0));
  EXPECT_TRUE(excluded("mysec", 1));
  EXPECT_FALSE(excluded(".text.b"));
}

TEST_F(gc_sections, reports_removed_sections_when_asked) {
  info_.report_removed_sections = 1;
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_));
  EXPECT_NE(diagnostics_.find("removing unused section '.text.c' in file 'gc.o'"),
            std::string::npos)
      << diagnostics_;
}

TEST_F(gc_sections, without_roots_only_notes_survive_among_loaded_sections) {
  // Takes away the root that SetUp installed; gc.o itself stays in the link.
  info_.gc_roots = nullptr;
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_));
  EXPECT_TRUE(excluded(".text.a"));
  EXPECT_TRUE(excluded(".text.b"));
  // The note is kept for its own sake and does not count as kept code or data: although it is a
  // loaded section, it does not hold .debug_info in the link.
  EXPECT_FALSE(excluded(".note.x"));
  // With nothing loaded kept, the file's debugging sections go too.
  EXPECT_TRUE(excluded(".debug_info"));
}

TEST_F(gc_sections, sweep_hides_symbols_of_removed_sections) {
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_));
  // The sweep comes after the collection because it acts on what marking left behind. The record
  // carries the link and the hook that hides a symbol; c, whose section went, loses its definition
  // and becomes local, while b is left as it was.
  vof_elf_sweep_record record{&info_, _vof_elf_hide_link_symbol};
  vof_elf_link_hash_for_each(table_, _vof_elf_gc_sweep_symbol, &record);
  EXPECT_TRUE(entry("c")->made_local);
  EXPECT_FALSE(entry("c")->defined_regular);
  EXPECT_FALSE(entry("b")->made_local);
  EXPECT_TRUE(entry("b")->defined_regular);
}

TEST_F(gc_sections, corrupt_relocation_symbol_is_reported) {
  ElfImage image = gc_object();
  // The first relocation of .rela.text.a names symbol 200 of a table of 6.
  int rela = image.section_index(".rela.text.a");
  ASSERT_GT(rela, 0);
  // File position of the relocation records themselves, looked up by section number.
  uint32_t offset = image.layout.section_offsets[size_t(rela)];
  // A RELA record is three words: offset, info, addend. The info word is therefore 4 bytes in,
  // with the symbol number in its upper 24 bits and the type in the low 8.
  image.put32(offset + 4, (200u << 8) | R_SPARC_WDISP30_TYPE);
  vof *bad = input("bad.o", image);
  // Adding the file succeeds, since the bad symbol number only matters once the relocation is
  // followed.
  ASSERT_TRUE(add(bad));
  // SetUp has already added gc.o with its own _start, so the root leads there and not to this
  // copy. The flag makes the section a starting point of its own, and its relocations get read.
  section_of(bad, ".text.a")->flags |= KEEP;  // as a script's KEEP does
  // The bad symbol number is passed to the report callback and the call still returns true, unlike
  // a relocation section of bad size, which makes it return false.
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_));
  // The event log holds the message format unexpanded, with the file it concerns in brackets after
  // it.
  EXPECT_NE(events().find("report %F%P: corrupt input: %pB [bad.o]"), std::string::npos)
      << events();
}

}  // namespace

namespace {

using namespace elf_link_test;

using testsupport::ElfRelocDesc;

// Relocations kept between passes come back as the file holds them: full
// 32-bit offsets and symbol fields, addends of either sign, REL records
// before RELA ones; each read is the caller's own block.  Kept in the link
// table's store, or in the file's arena when the read has no link.
class kept_relocations : public elf_link, public testing::WithParamInterface<bool> {};

TEST_P(kept_relocations, read_back_as_the_file_holds_them) {
  // A null link selects the arena case; otherwise the records go to the store of the link table
  // behind info_.
  vof_link_info *link = GetParam() ? &info_ : nullptr;
  ElfBuilder b;
  int data = b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0, 0}));
  b.add_symbol({"fn", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(data)});
  uint32_t fn = b.symbol_index("fn");
  // These values sit at the edges of their fields: 0xffffff is the largest 24-bit symbol number
  // and the addends span the signed 32-bit range. The offsets run downwards and mostly lie outside
  // the 8-byte section, so a reader that sorted or checked them would fail here.
  const ElfRelocDesc records[] = {
      {0xfffffffcu, fn, R_SPARC_32_TYPE, INT32_MIN},
      {4, fn, R_SPARC_WDISP30_TYPE, -1},
      {0, 0xffffffu, R_SPARC_32_TYPE, INT32_MAX},
  };
  // The final false puts this record in a REL section, which has no addend field. It must read
  // back first and with addend 0, which is why records[i] is compared with relocs[i + 1] below.
  b.add_reloc(data, {8, fn, R_SPARC_32_TYPE, 0}, false);
  for (const ElfRelocDesc &r : records) b.add_reloc(data, r);
  vof *file = input("kept.o", b.build());
  ASSERT_TRUE(add(file));
  vof_section *section = section_of(file, ".data");
  // Checks one block against the file's contents: one REL record and three RELA ones make four.
  // ASSERT_EQ only leaves the lambda, so a wrong count stops the element checks but not the test.
  auto expect_records = [&](const elf_reloc_record *relocs, uint64_t count) {
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(relocs[0].r_offset, 8u);
    EXPECT_EQ(relocs[0].r_addend, 0);
    for (size_t i = 0; i < std::size(records); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(relocs[i + 1].r_offset, records[i].offset);
      // For the largest symbol number, 0xffffff << 8 is 0xffffff00, which leaves the low byte for
      // the type.
      EXPECT_EQ(relocs[i + 1].r_info, (uint64_t(records[i].symbol) << 8) | records[i].type);
      // Addends are widened with their sign: -1 in the file must come back as -1 in 64 bits, not
      // as 4294967295.
      EXPECT_EQ(relocs[i + 1].r_addend, int64_t(records[i].addend));
    }
  };
  elf_reloc_record *first = nullptr, *again = nullptr;
  uint64_t count = 0;
  // The true asks for the records to be kept as well as returned. The returned block belongs to
  // the caller, who releases it with free.
  ASSERT_TRUE(_vof_elf_read_section_relocs(file, section, link, true, &first, &count));
  expect_records(first, count);
  const elf_kept_reloc *kept = elf_data_of(section)->kept_relocs;
  ASSERT_NE(kept, nullptr);
  // Addresses are compared as integers because ordering pointers into unrelated blocks has no
  // defined result in C++, and in the arena case kept lies outside the store.
  auto at = [](const void *p) { return reinterpret_cast<uintptr_t>(p); };
  bool in_store = table_->kept_store != nullptr && at(kept) >= at(table_->kept_store) &&
                  at(kept) < at(table_->kept_store + table_->kept_store_size);
  EXPECT_EQ(in_store, GetParam());
  // first[1] holds records[0], whose addend is INT32_MIN. If both reads shared memory, the second
  // check would find 5 there instead.
  first[1].r_addend = 5;  // the reader's block, not the kept records
  ASSERT_TRUE(_vof_elf_read_section_relocs(file, section, link, true, &again, &count));
  // first is still allocated at this point, so a different address really means a second block;
  // freed earlier, its memory could have been handed out again.
  EXPECT_NE(again, first);
  expect_records(again, count);
  free(first);
  free(again);
}

INSTANTIATE_TEST_SUITE_P(where, kept_relocations, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &p) {
                           return p.param ? "link_store" : "file_arena";
                         });

// The store holds the tables of every input, each once; given back, its
// sections forget them and read the file again (the same records, and a
// change made to the kept ones is gone), while a table kept in a file's
// arena stays.  Later tables kept go to the arenas.
TEST_F(elf_link, kept_relocation_store_is_given_back_whole) {
  // Each object has three relocations in .data with addends base, base + 4 and base + 8, and one
  // in .data.more with addend base. Addends differ between the files, so a table read for the
  // wrong section shows at once.
  auto object = [](uint32_t base) {
    ElfBuilder b;
    int data = b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0, 0, 0}));
    int more = b.add_progbits(".data.more", SHF_WRITE_ALLOC, ElfBuilder::words({0}));
    // Being local, the symbol can have the same name in both files without one definition clashing
    // with the other.
    b.add_symbol({"local_anchor", 0, 4, BIND_LOCAL, TYPE_OBJECT, 0, uint16_t(data)});
    uint32_t anchor = b.symbol_index("local_anchor");
    for (uint32_t offset = 0; offset < 12; offset += 4)
      b.add_reloc(data, {offset, anchor, R_SPARC_32_TYPE, int32_t(base + offset)});
    b.add_reloc(more, {0, anchor, R_SPARC_32_TYPE, int32_t(base)});
    return b.build();
  };
  vof *a = input("a.o", object(100));
  vof *b = input("b.o", object(200));
  ASSERT_TRUE(add(a));
  ASSERT_TRUE(add(b));
  // Reads one section's relocations, asking for them to be kept, and returns just the addends. The
  // caller's block is freed here, so what a later read returns cannot come from it.
  auto read = [&](vof *file, const char *name, vof_link_info *link) {
    elf_reloc_record *relocs = nullptr;
    uint64_t count = 0;
    EXPECT_TRUE(
        _vof_elf_read_section_relocs(file, section_of(file, name), link, true, &relocs, &count));
    std::vector<int64_t> addends;
    for (uint64_t i = 0; i < count; ++i) addends.push_back(relocs[i].r_addend);
    free(relocs);
    return addends;
  };
  EXPECT_EQ(read(a, ".data", &info_), (std::vector<int64_t>{100, 104, 108}));
  EXPECT_EQ(read(b, ".data", &info_), (std::vector<int64_t>{200, 204, 208}));
  // Read without a link, so this table goes to a.o's arena and takes no room in the store.
  EXPECT_EQ(read(a, ".data.more", nullptr), (std::vector<int64_t>{100}));
  ASSERT_NE(table_->kept_store, nullptr);
  // The size covers both files in full, 2 * (3 + 1) = 8 records. Used are only the two .data
  // tables read through the link, 3 + 3 = 6: a.o's .data.more went to the arena and b.o's has not
  // been read.
  EXPECT_EQ(table_->kept_store_size, 8u);
  EXPECT_EQ(table_->kept_store_used, 6u);
  // Changes the kept record and not the file. The 7 in the next read shows that a kept table is
  // copied out without going back to the file.
  elf_data_of(section_of(b, ".data"))->kept_relocs[1].r_addend = 7;
  EXPECT_EQ(read(b, ".data", &info_), (std::vector<int64_t>{200, 7, 208}));

  _vof_elf_release_kept_store(&info_);
  EXPECT_EQ(table_->kept_store, nullptr);
  EXPECT_EQ(elf_data_of(section_of(a, ".data"))->kept_relocs, nullptr);
  EXPECT_EQ(elf_data_of(section_of(b, ".data"))->kept_relocs, nullptr);
  EXPECT_NE(elf_data_of(section_of(a, ".data.more"))->kept_relocs, nullptr);
  // 204 is back in place of the 7, so the records came from the file again. This read keeps its
  // table too, but the store stays null, so it lives in b.o's arena.
  EXPECT_EQ(read(b, ".data", &info_), (std::vector<int64_t>{200, 204, 208}));
  EXPECT_EQ(table_->kept_store, nullptr);
  EXPECT_NE(elf_data_of(section_of(b, ".data"))->kept_relocs, nullptr);
  // A second release must leave b.o's new table alone, since that one was never in the store.
  _vof_elf_release_kept_store(&info_);  // nothing left to give back
  EXPECT_NE(elf_data_of(section_of(b, ".data"))->kept_relocs, nullptr);
}

// A child vtable of four slots in .data.vt and its parent in .data.pvt; the
// parent uses slots 0 and 2, the child slot 1.
TEST_F(elf_link, vtable_relocations_of_unused_slots_are_zeroed) {
  ElfBuilder b;
  std::vector<uint8_t> four = ElfBuilder::words({0, 0, 0, 0});
  int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000}));
  int vt = b.add_progbits(".data.vt", SHF_WRITE_ALLOC, four);
  int pvt = b.add_progbits(".data.pvt", SHF_WRITE_ALLOC, four);
  b.add_symbol({"fn", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text)});
  b.add_symbol({"child_vt", 0, 16, BIND_GLOBAL, TYPE_OBJECT, 0, uint16_t(vt)});
  b.add_symbol({"parent_vt", 0, 16, BIND_GLOBAL, TYPE_OBJECT, 0, uint16_t(pvt)});
  // One relocation per 4-byte slot, each against fn, so r_info starts out nonzero for the four of
  // them and a zero later can only come from the vtable pass.
  for (uint32_t offset = 0; offset < 16; offset += 4)
    b.add_reloc(vt, {offset, b.symbol_index("fn"), R_SPARC_32_TYPE, 0});
  vof *file = input("vt.o", b.build());
  ASSERT_TRUE(add(file));
  vof_section *child_section = section_of(file, ".data.vt");
  vof_elf_link_hash_entry *parent = entry("parent_vt");
  // The child is given only as a section and an offset; child_vt is the symbol defined at offset 0
  // of .data.vt.
  ASSERT_TRUE(vof_elf_gc_note_vtable_parent(file, child_section, parent, 0)) << diagnostics_;
  // Slots are named by byte offset: 0 and 8 are slots 0 and 2 of the parent, and 4 in the child is
  // slot 1.
  ASSERT_TRUE(vof_elf_gc_note_vtable_slot(file, child_section, parent, 0));
  ASSERT_TRUE(vof_elf_gc_note_vtable_slot(file, child_section, parent, 8));
  ASSERT_TRUE(vof_elf_gc_note_vtable_slot(file, child_section, entry("child_vt"), 4));
  // Runs once parents and slots are noted. A slot used through the parent counts for the child
  // too, since a call through the parent type may land in the child's table. The child thus uses 0
  // and 2 from the parent plus its own 1, leaving only slot 3 free to clear.
  ASSERT_TRUE(_vof_elf_gc_vtables(&info_));
  elf_reloc_record *relocs;
  uint64_t count;
  ASSERT_TRUE(_vof_elf_read_section_relocs(file, child_section, &info_, true, &relocs, &count));
  ASSERT_EQ(count, 4u);
  EXPECT_NE(relocs[0].r_info, 0u);
  EXPECT_NE(relocs[1].r_info, 0u);
  EXPECT_NE(relocs[2].r_info, 0u);
  // Symbol 0 with type 0 is R_SPARC_NONE, a relocation that does nothing. The record stays in
  // place, so the count is still 4, but it no longer refers to fn.
  EXPECT_EQ(relocs[3].r_info, 0u);
  EXPECT_EQ(relocs[3].r_offset, 0u);
  free(relocs);
}

TEST_F(elf_link, vtable_parent_without_symbol_fails) {
  vof *file = add_object("a.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0}});
  // f begins at offset 0, so no symbol starts at the offset 4 given here. The message names the
  // place as section plus hexadecimal offset.
  EXPECT_FALSE(vof_elf_gc_note_vtable_parent(file, section_of(file, ".text"), nullptr, 4));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_NE(diagnostics_.find("a.o: .text+0x4: no symbol found for INHERIT"), std::string::npos)
      << diagnostics_;
  EXPECT_FALSE(vof_elf_gc_note_vtable_slot(file, section_of(file, ".text"), nullptr, 0));
  EXPECT_NE(diagnostics_.find("a.o: section '.text': corrupt VTENTRY entry"), std::string::npos);
}

}  // namespace

namespace {

using namespace elf_link_test;

TEST_F(elf_link, relocation_section_of_odd_size_fails_gc_naming_the_file) {
  ElfImage image = gc_object();
  int rela = image.section_index(".rela.text.a");
  ASSERT_GT(rela, 0);
  // Byte 20 of a 32-bit section header is sh_size. A RELA record takes 12 bytes, so 13 leaves one
  // byte over.
  image.set_shdr32(rela, 20, 13);  // sh_size: not a whole number of records
  vof *file = input("odd.o", image);
  ASSERT_NE(file, nullptr);
  // The size goes unnoticed while symbols are added; it fails only when the collector reads the
  // relocations of .text.a, which it reaches from _start.
  ASSERT_TRUE(add(file)) << diagnostics_;
  vof_link_name_list root{nullptr, "_start"};
  info_.gc_roots = &root;
  EXPECT_FALSE(output_->vector->op_gc_sections(output_, &info_));
  EXPECT_NE(diagnostics_.find("odd.o: relocation section of bad size 13"), std::string::npos)
      << diagnostics_;
}

}  // namespace

namespace {

using namespace elf_link_test;

TEST_F(elf_link, vtable_slot_far_beyond_any_table_is_corrupt) {
  vof *file = add_object("a.o", {{"vt", BIND_GLOBAL, TYPE_OBJECT, INDEX_UNDEF, 0, 0, 0}});
  // vt is undefined with size 0, so it sets no bound of its own for the slot. At 4 bytes each,
  // offset 0xfffffff0 would be slot 0x3ffffffc, over a billion entries to keep track of, and is
  // refused.
  EXPECT_FALSE(
      vof_elf_gc_note_vtable_slot(file, section_of(file, ".text"), entry("vt"), 0xfffffff0));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_NE(diagnostics_.find("a.o: section '.text': corrupt VTENTRY entry"), std::string::npos);
}

}  // namespace

namespace {

using namespace elf_link_test;

// .text.keep (the root) calls .text.foobar; .text.foo is unreached.  Each
// has its line-table fragment; .debug_info may refer to foo's fragment.
ElfImage line_fragment_object(bool info_refers_to_foo) {
  ElfBuilder b;
  std::vector<uint8_t> word = ElfBuilder::words({0x01000000});
  int keep = b.add_progbits(".text.keep", SHF_ALLOC_EXEC, word);
  int foo = b.add_progbits(".text.foo", SHF_ALLOC_EXEC, word);
  int foobar = b.add_progbits(".text.foobar", SHF_ALLOC_EXEC, word);
  // A fragment belongs to the code section whose name follows .debug_line in its own. Since
  // .text.foo is also the beginning of .text.foobar, comparing only a prefix would pair the wrong
  // ones.
  int line_foo = b.add_progbits(".debug_line.text.foo", 0, word, 1);
  b.add_progbits(".debug_line.text.foobar", 0, word, 1);
  int info = b.add_progbits(".debug_info", 0, word, 1);
  // Gives .debug_info something in foo's fragment to refer to; no relocation here points at
  // .text.foo itself.
  b.add_symbol({"line_foo", 0, 0, BIND_LOCAL, TYPE_NOTYPE, 0, uint16_t(line_foo)});
  b.add_symbol({"_start", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(keep)});
  b.add_symbol({"foo", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(foo)});
  b.add_symbol({"foobar", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(foobar)});
  b.add_reloc(keep, {0, b.symbol_index("foobar"), R_SPARC_WDISP30_TYPE, 0});
  if (info_refers_to_foo) b.add_reloc(info, {0, b.symbol_index("line_foo"), R_SPARC_32_TYPE, 0});
  return b.build();
}

struct line_case {
  const char *name;
  bool info_refers_to_foo;
  bool foo_lines_kept;
};

class line_fragments : public elf_link, public testing::WithParamInterface<line_case> {};

TEST_P(line_fragments, follow_their_code) {
  vof *file = input("lines.o", line_fragment_object(GetParam().info_refers_to_foo));
  ASSERT_TRUE(add(file)) << diagnostics_;
  vof_link_name_list root{nullptr, "_start"};
  info_.gc_roots = &root;
  ASSERT_TRUE(output_->vector->op_gc_sections(output_, &info_)) << diagnostics_;
  // The name must be one the object has, because the section is used without a null check.
  auto kept = [&](const char *name) { return !(section_of(file, name)->flags & EXCLUDE); };
  EXPECT_FALSE(kept(".text.foo"));
  EXPECT_TRUE(kept(".text.foobar"));
  EXPECT_TRUE(kept(".debug_line.text.foobar"));
  EXPECT_TRUE(kept(".debug_info"));
  // .text.foo is dropped in both cases. A reference from kept debugging information saves the line
  // fragment but does not bring the code back.
  EXPECT_EQ(kept(".debug_line.text.foo"), GetParam().foo_lines_kept);
}

const line_case line_cases[] = {
    {"removed_with_its_code", false, false},
    {"kept_when_other_debug_info_refers", true, true},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, line_fragments, testing::ValuesIn(line_cases),
                         [](const testing::TestParamInfo<line_case> &p) {
                           return std::string(p.param.name);
                         });

}  // namespace
