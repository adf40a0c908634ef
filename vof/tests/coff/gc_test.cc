// The COFF link services through the generic link: garbage collection of
// input sections from the roots through relocations, the sections kept by
// name, symbols of removed sections hidden, and link-once sections kept once.
#include "vof/tests/coff/coff_fixtures.h"
#include "vof/tests/link/link_fixtures.h"

using namespace coff_test;

namespace {

constexpr uint32_t text = 0x20;

// a.o: main in .text calls `used`; .ctors is referred to by nothing;
// .unused holds the global `dead`.
image first_input() {
  // Relocations name symbols by index, so the order of the symbols below matters: index 2 in the
  // relocation of `.text` is `used`. Its section number 0 makes it undefined here, to be resolved
  // by b.o. `dead` has section number 3, which is `.unused`.
  image img;
  img.sections.push_back({".text", text, 0, std::vector<uint8_t>(8, 0), 0, {{0, 2, 7, 0}}});
  img.sections.push_back({".ctors", 0x40, 0, std::vector<uint8_t>(4, 0)});
  img.sections.push_back({".unused", 0x40, 0, std::vector<uint8_t>(4, 0)});
  img.symbols.push_back({"main", 0, 1, 0x20, 2});
  img.symbols.push_back({"dead", 0, 3, 0, 2});
  img.symbols.push_back({"used", 0, 0, 0x20, 2});
  return img;
}

// b.o: `used` in .used, which refers to .inner by a static symbol; the
// unreferenced `helper` in .deadtx.
image second_input() {
  // The relocation at address 4 of `.used` names symbol 1, `inner`, whose storage class 3 makes it
  // static. It never enters the link hash table, so the collector has to reach `.inner` through
  // the file's own symbols. Symbol values are addresses: 0x10 and 0x20 are the starts of `.inner`
  // and `.deadtx`, not offsets into them.
  image img;
  img.sections.push_back({".used", text, 0, std::vector<uint8_t>(8, 0), 0, {{4, 1, 3, 0}}});
  img.sections.push_back({".inner", 0x40, 0x10, std::vector<uint8_t>(4, 0)});
  img.sections.push_back({".deadtx", text, 0x20, std::vector<uint8_t>(4, 0)});
  img.symbols.push_back({"used", 0, 1, 0x20, 2});
  img.symbols.push_back({"inner", 0x10, 2, 0, 3});
  img.symbols.push_back({"helper", 0x20, 3, 0x20, 2});
  return img;
}

// Sets up a link by hand: an output that is never written, its hash table, and callbacks that
// record into `events_`. `info_` and the global event log point at members of the fixture, so
// neither may be used after the test ends.
class CoffLink : public testing::Test {
 protected:
  void SetUp() override {
    link_test::event_log = &events_;
    callbacks_ = link_test::recording_callbacks();
    output_ = vof_openw("/dev/null", "coff-sparc");
    ASSERT_NE(output_, nullptr);
    ASSERT_TRUE(vof_assign_format(output_, vof_object));
    table_ = vof_create_link_hash_table(output_);
    ASSERT_NE(table_, nullptr);
    info_.callbacks = &callbacks_;
    info_.hash = table_;
    info_.output_file = output_;
  }
  void TearDown() override {
    // The log is a global pointer to this fixture's vector and would dangle once the fixture is
    // destroyed.
    link_test::event_log = nullptr;
    if (output_) static_cast<void>(vof_close_without_writing(output_));
  }

  vof_link_info info_{};
  vof_link_callbacks callbacks_{};
  std::vector<std::string> events_;
  vof *output_ = nullptr;
  vof_link_hash_table *table_ = nullptr;
};

// The marking is followed along one chain: root `main` keeps `.text`, whose relocation leads to
// `used` in b.o, and the relocation of `.used` leads on to `.inner`. `.unused` and `.deadtx` are
// off the chain and get EXCLUDE.
TEST_F(CoffLink, GarbageCollectionFromRoots) {
  opened a(first_input().build());
  opened b(second_input().build());
  ASSERT_TRUE(a.identified() && b.identified());
  ASSERT_TRUE(vof_add_symbols_to_link(a.file(), &info_));
  ASSERT_TRUE(vof_add_symbols_to_link(b.file(), &info_));
  // The collector walks the inputs as a list: `input_files` is its head and `link_slot` leads to
  // the next file. Without the second line b.o would not be in the list.
  info_.input_files = a.file();
  a.file()->link_slot = b.file();
  // The list node lives on the stack and is only borrowed by `info_`, so the collection has to run
  // inside this test body.
  vof_link_name_list root{nullptr, "main"};
  info_.gc_roots = &root;
  info_.report_removed_sections = 1;

  std::string reports = reports_of([&] { EXPECT_TRUE(vof_gc_sections(output_, &info_)); });
  EXPECT_TRUE(a.section(".text")->gc_mark);
  EXPECT_TRUE(a.section(".ctors")->gc_mark);  // kept by its name
  EXPECT_FALSE(a.section(".ctors")->flags & EXCLUDE);
  EXPECT_TRUE(a.section(".unused")->flags & EXCLUDE);
  EXPECT_TRUE(b.section(".used")->gc_mark);   // through `used`
  EXPECT_TRUE(b.section(".inner")->gc_mark);  // through a static symbol
  EXPECT_TRUE(b.section(".deadtx")->flags & EXCLUDE);
  EXPECT_NE(reports.find("Removing unused section '.unused' in file 'test.o'"), std::string::npos)
      << reports;
  EXPECT_NE(reports.find("Removing unused section '.deadtx'"), std::string::npos) << reports;

  // A defined symbol of a removed section ends up undefined and hidden.
  vof_link_hash_entry *dead = vof_link_hash_lookup(table_, "dead", false, false, false);
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->u.def.section, vof_und_section_ptr);
  // The cast relies on this target's hash table holding generic entries, which also carry the
  // input symbol. The hidden storage class is set in that symbol's native entry.
  auto *generic = reinterpret_cast<vof_generic_link_hash_entry *>(dead);
  ASSERT_NE(coff_symbol_from(generic->symbol), nullptr);
  EXPECT_EQ(coff_symbol_from(generic->symbol)->native->symbol.storage_class, COFF_C_HIDDEN);
  // The counterpart to `dead`: a symbol whose section survives keeps its definition.
  vof_link_hash_entry *main = vof_link_hash_lookup(table_, "main", false, false, false);
  EXPECT_EQ(main->u.def.section, a.section(".text"));
}

// `gc_roots` stays null. Only b.o is used, since it has no section that is kept by its name; the
// `.ctors` of a.o would survive even without roots.
TEST_F(CoffLink, NothingKeptWithoutRoots) {
  opened b(second_input().build());
  ASSERT_TRUE(vof_add_symbols_to_link(b.file(), &info_));
  info_.input_files = b.file();
  EXPECT_TRUE(vof_gc_sections(output_, &info_));
  for (vof_section *s = b.file()->first_section; s; s = s->next)
    EXPECT_TRUE(s->flags & EXCLUDE) << s->name;
}

class CoffLinkOnce : public CoffLink {
 protected:
  void SetUp() override {
    CoffLink::SetUp();
    ASSERT_TRUE(vof_already_linked_table_setup());
  }
  // Released in the reverse order of SetUp: first the table of link-once sections, then the
  // output.
  void TearDown() override {
    vof_already_linked_table_release();
    CoffLink::TearDown();
  }
  // Adds an empty link-once section to an input that is already open. With `comdat` the section's
  // COFF data is created and carries that key; without it the key has to come from the section's
  // name.
  vof_section *once(vof *file, const char *name, const char *comdat = nullptr) {
    vof_section *s = vof_new_section_always_with_flags(
        file, name, HAS_CONTENTS | ALLOC | LOAD | CODE | LINK_ONCE | LINK_ONCE_DISCARD);
    EXPECT_NE(s, nullptr);
    if (comdat) coff_section_data_create(file, s)->comdat_key = comdat;
    return s;
  }
};

// The key is what follows `.gnu.linkonce.t.`, here "key". The first section offered is recorded
// and kept (false); the second is a duplicate (true) and points to the kept one, so the order of
// the two calls decides which survives.
TEST_F(CoffLinkOnce, LinkonceNamesShareTheirKey) {
  opened a(first_input().build());
  opened b(second_input().build());
  vof_section *first = once(a.file(), ".gnu.linkonce.t.key");
  vof_section *second = once(b.file(), ".gnu.linkonce.t.key");
  EXPECT_FALSE(vof_section_already_linked(a.file(), first, &info_));
  EXPECT_TRUE(vof_section_already_linked(b.file(), second, &info_));
  EXPECT_EQ(second->kept_section, first);
  vof_already_linked_entry *entry = vof_already_linked_lookup("key");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->entry, nullptr);
  EXPECT_EQ(entry->entry->section, first);
}

// All three sections come under the key "x", two by their comdat key and one by its name. The
// plain one is not a duplicate of the grouped one, and the third must still find the first
// although the plain one was offered in between.
TEST_F(CoffLinkOnce, ComdatAndPlainSectionsDoNotMatch) {
  opened a(first_input().build());
  opened b(second_input().build());
  opened c(second_input().build());
  vof_section *grouped = once(a.file(), ".text$x", "x");
  vof_section *plain = once(b.file(), "x");
  vof_section *grouped_again = once(c.file(), ".text$x", "x");
  EXPECT_FALSE(vof_section_already_linked(a.file(), grouped, &info_));
  EXPECT_FALSE(vof_section_already_linked(b.file(), plain, &info_));
  EXPECT_TRUE(vof_section_already_linked(c.file(), grouped_again, &info_));
  EXPECT_EQ(grouped_again->kept_section, grouped);
}

TEST_F(CoffLinkOnce, OrdinaryAndGroupSectionsTakeNoPart) {
  opened a(first_input().build());
  EXPECT_FALSE(vof_section_already_linked(a.file(), a.section(".text"), &info_));
  vof_section *group = once(a.file(), ".gnu.linkonce.t.g");
  group->flags |= GROUP;
  EXPECT_FALSE(vof_section_already_linked(a.file(), group, &info_));
  // Looking up a key that no section was recorded under still yields a table entry, with an empty
  // list. That empty list shows that the group section was passed over and not recorded as kept.
  EXPECT_EQ(vof_already_linked_lookup("g")->entry, nullptr);
}

}  // namespace
