// The ELF link hash table: its starting state, dynamic-symbol records, the
// default hide and copy-indirect hooks, archive-map lookups of versioned
// names, and the local-binding tests.
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace {

using namespace elf_link_test;

using hash_table = elf_link;

TEST_F(hash_table, starts_empty_with_counting_slots) {
  EXPECT_EQ(info_.hash->kind, link_hash_table_elf);
  EXPECT_EQ(table_->target_data_kind, SPARC_ELF_DATA);
  // Index 0 of a dynamic symbol table is the null symbol, so counting starts at one.
  EXPECT_EQ(table_->dynamic_symbol_count, 1u);
  // SPARC counts GOT and PLT references: new entries start at zero.
  EXPECT_EQ(table_->initial_got.refcount, 0);
  // An offset of all ones means that no slot has been assigned.
  EXPECT_EQ(table_->sized_plt.offset, ~uint64_t{0});
  // The first true asks for a missing entry to be created; without it the lookup of a new name
  // would return null.
  vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table_, "fresh", true, true, false);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->link_entry.type, link_hash_new);
  EXPECT_EQ(h->output_index, OUTPUT_INDEX_NONE);
  EXPECT_EQ(h->peek().dynamic_index, -1);
  EXPECT_EQ(h->peek().got_slot.refcount, 0);
  EXPECT_TRUE(h->from_non_elf);
  EXPECT_FALSE(h->defined_regular);
}

TEST_F(hash_table, dynamic_symbols_are_numbered_with_their_base_names) {
  add_object("a.o", {{"f@@V1", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0},
                     {"g", BIND_GLOBAL, TYPE_FUNC, 1, 4, 4, 0}});
  vof_elf_link_hash_entry *f = entry("f@@V1");
  vof_elf_link_hash_entry *g = entry("g");
  // g goes first although f comes first in the file, so the numbers 1 and 2 show that the order of
  // recording counts. Recording f again changes neither its index nor the count, which ends at 3
  // with the null symbol.
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, g));
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, f));
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, f));  // once only
  EXPECT_EQ(g->peek().dynamic_index, 1);
  EXPECT_EQ(f->peek().dynamic_index, 2);
  EXPECT_EQ(table_->dynamic_symbol_count, 3u);
  ASSERT_NE(table_->dynamic_strings, nullptr);
  // The string table is finalised before names are read back through their offsets. Only the base
  // name f is stored; the version after @@ is left out.
  vof_elf_strtab_finalize(table_->dynamic_strings);
  EXPECT_STREQ(vof_elf_strtab_str(table_->dynamic_strings, f->peek().dynstr_offset, nullptr), "f");
  EXPECT_STREQ(vof_elf_strtab_str(table_->dynamic_strings, g->peek().dynstr_offset, nullptr), "g");
}

TEST_F(hash_table, hidden_definition_is_made_local_not_dynamic) {
  add_object("a.o", {{"h", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, STV_HIDDEN}});
  vof_elf_link_hash_entry *h = entry("h");
  // Recording succeeds without adding anything: the hidden symbol is made local, and the count
  // stays at its starting 1.
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, h));
  EXPECT_TRUE(h->made_local);
  EXPECT_EQ(h->peek().dynamic_index, -1);
  EXPECT_EQ(table_->dynamic_symbol_count, 1u);
}

TEST_F(hash_table, hiding_drops_the_dynamic_index_and_plt) {
  add_object("a.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0}});
  vof_elf_link_hash_entry *f = entry("f");
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, f));
  f->wants_plt = 1;
  // With false, only the PLT request is dropped and the symbol keeps its place among the dynamic
  // ones. The target's hook further down makes it local, which also clears its index and string
  // offset.
  _vof_elf_hide_link_symbol(&info_, f, false);
  EXPECT_FALSE(f->wants_plt);
  EXPECT_EQ(f->plt_slot.offset, ~uint64_t{0});
  EXPECT_NE(f->peek().dynamic_index, -1);
  output_->vector->op_hide_link_symbol(output_, &info_, &f->link_entry);
  EXPECT_TRUE(f->made_local);
  EXPECT_EQ(f->peek().dynamic_index, -1);
  EXPECT_EQ(f->peek().dynstr_offset, 0u);
}

TEST_F(hash_table, copy_indirect_moves_counts_and_dynamic_index) {
  vof_elf_link_hash_entry *direct = vof_elf_link_hash_lookup(table_, "d", true, true, false);
  vof_elf_link_hash_entry *indirect = vof_elf_link_hash_lookup(table_, "i", true, true, false);
  indirect->link_entry.type = link_hash_indirect;
  // The indirect entry has to lead to direct, since the copy treats the pair as one symbol under
  // two names.
  indirect->link_entry.u.indirect.link = &direct->link_entry;
  indirect->dyn().got_slot.refcount = 3;
  // A negative count must be taken as zero before adding: the expected total is 3, where a plain
  // sum would give 2.
  direct->dyn().got_slot.refcount = -1;
  indirect->referenced_regular = 1;
  indirect->referenced_dynamic = 1;
  direct->version_state = VSTATE_HIDDEN;
  ASSERT_TRUE(vof_elf_record_dynamic_symbol(&info_, indirect));
  // Saved now because the copy moves the index to direct and leaves -1 behind.
  int64_t index = indirect->peek().dynamic_index;
  _vof_elf_link_copy_indirect(&info_, direct, indirect);
  EXPECT_EQ(direct->peek().got_slot.refcount, 3);
  EXPECT_EQ(indirect->peek().got_slot.refcount, 0);
  EXPECT_TRUE(direct->referenced_regular);
  EXPECT_FALSE(direct->referenced_dynamic);  // a hidden version takes none
  EXPECT_EQ(direct->peek().dynamic_index, index);
  EXPECT_EQ(indirect->peek().dynamic_index, -1);
}

TEST_F(hash_table, archive_map_lookup_tries_hidden_then_plain_name) {
  // Names are tried in the order f@@V, f@V, f. The entries below are created in the opposite
  // order, so each new one must win over those already there.
  EXPECT_EQ(_vof_elf_armap_lookup(output_, &info_, "f@@V"), nullptr);
  vof_elf_link_hash_entry *plain = vof_elf_link_hash_lookup(table_, "f", true, true, false);
  EXPECT_EQ(_vof_elf_armap_lookup(output_, &info_, "f@@V"), &plain->link_entry);
  vof_elf_link_hash_entry *hidden = vof_elf_link_hash_lookup(table_, "f@V", true, true, false);
  EXPECT_EQ(_vof_elf_armap_lookup(output_, &info_, "f@@V"), &hidden->link_entry);
  vof_elf_link_hash_entry *full = vof_elf_link_hash_lookup(table_, "f@@V", true, true, false);
  EXPECT_EQ(_vof_elf_armap_lookup(output_, &info_, "f@@V"), &full->link_entry);
  EXPECT_EQ(_vof_elf_armap_lookup(output_, &info_, "g@V"), nullptr);
}

struct binding_case {
  const char *name;
  vof_output_kind kind;
  uint8_t other;
  // Whether f is given a dynamic index; without one the dynamic linker cannot see it, so a shared
  // library binds it locally even with default visibility.
  bool dynamic_index;
  bool binds_locally;
};

// An executable's own definitions cannot be replaced at run time. In a shared library, a
// default-visibility symbol with a dynamic index can be, so that is the one case expected not to
// bind locally.
const binding_case binding_cases[] = {
    {"executable_default", output_executable, STV_DEFAULT, true, true},
    {"shared_default", output_shared, STV_DEFAULT, true, false},
    {"shared_hidden", output_shared, STV_HIDDEN, false, true},
    {"shared_protected_function", output_shared, STV_PROTECTED, true, true},
    {"shared_not_dynamic", output_shared, STV_DEFAULT, false, true},
};

class binding : public elf_link, public testing::WithParamInterface<binding_case> {};

TEST_P(binding, binds_locally_as_the_output_says) {
  const binding_case &c = GetParam();
  add_object("a.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, c.other}});
  info_.output_kind = c.kind;
  vof_elf_link_hash_entry *f = entry("f");
  // The index is set by hand and not through vof_elf_record_dynamic_symbol, so each case controls
  // it apart from visibility. Fields of this part are written through dyn() and read through
  // peek().
  if (c.dynamic_index) f->dyn().dynamic_index = 1;
  EXPECT_EQ(_vof_elf_symbol_binds_locally(f, &info_, true), c.binds_locally);
  // For a symbol defined in the link the two questions are opposites, so one expected value serves
  // both.
  EXPECT_EQ(_vof_elf_symbol_is_dynamic(f, &info_, false), !c.binds_locally);
}

INSTANTIATE_TEST_SUITE_P(outputs, binding, testing::ValuesIn(binding_cases),
                         [](const testing::TestParamInfo<binding_case> &p) {
                           return std::string(p.param.name);
                         });

// A fresh entry is a copy of what the constructors leave in a cleared
// block, with the fields of its own name and table set: the two must agree
// byte for byte, for the SPARC table and the generic ELF one, whatever the
// name and the table's starting GOT and PLT slots.
struct fresh_entry_case {
  const char *name;
  const char *key;
  bool slots_sized;  // the starting slots as sizing the dynamic sections leaves them
  // The expected plain_name: true for a name without an @, the empty one included, and false for a
  // versioned name or a null key.
  bool plain;
};

const fresh_entry_case fresh_entry_cases[] = {
    {"plain", "fresh", false, true},
    {"versioned", "f@V", false, false},
    {"default_version", "f@@V", false, false},
    {"empty_name", "", false, true},
    {"no_name", nullptr, false, false},
    {"after_sizing", "fresh", true, true},
    {"versioned_after_sizing", "g@@V", true, false},
};

class fresh_entry : public elf_link, public testing::WithParamInterface<fresh_entry_case> {};

TEST_P(fresh_entry, is_what_the_constructors_make_in_a_cleared_block) {
  const fresh_entry_case &c = GetParam();
  const std::string generic_path = output_path_ + ".generic";
  vof *generic_output = vof_openw(generic_path.c_str(), "elf32-sparc");
  ASSERT_NE(generic_output, nullptr);
  ASSERT_TRUE(vof_assign_format(generic_output, vof_object));
  // Calls the generic constructor directly on a second output, as the table in the fixture is made
  // by the SPARC target.
  vof_link_hash_table *generic = vof_elf_link_hash_table_create(generic_output);
  ASSERT_NE(generic, nullptr);
  auto *generic_elf = reinterpret_cast<vof_elf_link_hash_table *>(generic);
  // Makes sure the loop covers two different entry constructors and not the same one twice.
  EXPECT_EQ(table_->link_table.table.new_entry, &_vof_sparc_elf_new_hash_entry);
  EXPECT_EQ(generic_elf->link_table.table.new_entry, &_vof_elf_link_hash_new_entry);
  for (vof_elf_link_hash_table *t : {table_, generic_elf}) {
    vof_hash_table *h = &t->link_table.table;
    SCOPED_TRACE(h->entry_size);
    if (c.slots_sized) {
      // Once sizing is done, new entries start from these offsets and not from a zero count. The
      // exact numbers do not matter, only that they are nonzero and differ from each other.
      t->sized_got.offset = 0x1230;
      t->sized_plt.offset = 0x4560;
      t->initial_got = t->sized_got;
      t->initial_plt = t->sized_plt;
    }
    // Enough of them that some come from a new chunk of the arena.
    for (int i = 0; i < 60; ++i) {
      // A null first argument makes the constructor allocate the entry itself; the second call is
      // given a block and must fill that one in.
      vof_hash_entry *made = h->new_entry(nullptr, h, c.key);
      ASSERT_NE(made, nullptr);
      // Whole 64-bit words give the block suitable alignment. The size is rounded up, so an entry
      // of 100 bytes would get 13 words, or 104 bytes.
      std::vector<uint64_t> cleared((h->entry_size + 7) / 8, 0);
      vof_hash_entry *built =
          h->new_entry(reinterpret_cast<vof_hash_entry *>(cleared.data()), h, c.key);
      ASSERT_EQ(static_cast<void *>(built), static_cast<void *>(cleared.data()));
      // Alike but for the numbers of their records, which hold the same.
      auto *e = reinterpret_cast<vof_elf_link_hash_entry *>(made);
      auto *b = reinterpret_cast<vof_elf_link_hash_entry *>(built);
      // The dynamic parts live outside the entries, so they are compared by content first.
      EXPECT_EQ(memcmp(&e->peek(), &b->peek(), sizeof(elf_dynamic_part)), 0) << i;
      std::vector<unsigned char> made_bytes(h->entry_size);
      memcpy(made_bytes.data(), made, h->entry_size);
      // The record number is the one field allowed to differ. It is replaced in a copy of the
      // bytes, so the entry made by the table is not disturbed.
      reinterpret_cast<vof_link_hash_entry *>(made_bytes.data())->side_record =
          b->link_entry.side_record;
      // Padding is compared as well, so a field or gap that only one of the two ways clears will
      // fail here.
      ASSERT_EQ(memcmp(made_bytes.data(), built, h->entry_size), 0) << i;
      EXPECT_EQ(e->plain_name, c.plain);
      EXPECT_EQ(e->peek().got_slot.offset, t->initial_got.offset);
      EXPECT_EQ(e->plt_slot.offset, t->initial_plt.offset);
      EXPECT_EQ(e->link_entry.type, link_hash_new);
      EXPECT_EQ(e->output_index, OUTPUT_INDEX_NONE);
    }
  }
  // The fixture does not own this table or its output. The table is freed while the output it is
  // given still exists, then the output is closed and its file removed.
  generic->free_function(generic_output);
  vof_close_without_writing(generic_output);
  unlink(generic_path.c_str());
}

INSTANTIATE_TEST_SUITE_P(names, fresh_entry, testing::ValuesIn(fresh_entry_cases),
                         [](const testing::TestParamInfo<fresh_entry_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(hash_table, undefined_symbol_never_binds_locally) {
  add_object("a.o", {{"u", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  EXPECT_FALSE(_vof_elf_symbol_binds_locally(entry("u"), &info_, false));
  // A null entry stands for a symbol that has no place in the hash table, as a file's local
  // symbols do, and such a symbol binds locally.
  EXPECT_TRUE(_vof_elf_symbol_binds_locally(nullptr, &info_, false));
}

TEST_F(hash_table, linkage_symbol_is_hidden_and_local) {
  vof *a = add_object("a.o",
                      {{"_GLOBAL_OFFSET_TABLE_", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof_elf_link_hash_entry *h =
      _vof_elf_define_linkage_symbol(a, &info_, section_of(a, ".text"), "_GLOBAL_OFFSET_TABLE_");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->link_entry.type, link_hash_defined);
  EXPECT_TRUE(h->defined_regular);
  EXPECT_TRUE(h->link_entry.linker_defined);
  EXPECT_EQ(h->elf_type, TYPE_OBJECT);
  EXPECT_EQ(elf_visibility(h->st_other), STV_HIDDEN);
  EXPECT_TRUE(h->made_local);
}

}  // namespace
