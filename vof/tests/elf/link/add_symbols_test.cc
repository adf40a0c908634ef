// Adding ELF inputs to a link: archive members pulled in on demand, warning
// sections, symbols of discarded sections, damaged symbol tables that must
// fail with a message naming the file, new entries entered the short way,
// and large inputs read and hashed ahead on helper threads.
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/tests/archive/archive_fixtures.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace {

using namespace elf_link_test;

// A global definition at offset 0 of section 1, which is .text, four bytes long. Tests that need
// another section, value or size spell out the whole symbol_spec.
symbol_spec defines(const char *name, uint8_t type = TYPE_FUNC) {
  return {name, BIND_GLOBAL, type, 1, 0, 4, 0};
}
// A reference: the undefined section index with no value and no size. BIND_WEAK turns it into a
// weak one.
symbol_spec refers(const char *name, uint8_t bind = BIND_GLOBAL) {
  return {name, bind, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0};
}

// Adds archives to the link fixture. The archives opened through archive() are recorded and closed
// in TearDown, so a test must neither close them nor use their members afterwards.
class archive_link : public elf_link {
 protected:
  // An archive of objects, each given by its symbols, written through the
  // library's own archive writer.
  vof *archive(const std::vector<std::pair<std::string, std::vector<symbol_spec>>> &members,
               bool map = true) {
    // Each member is first written as an object file of its own, because the archive writer works
    // from paths. The order of members is kept.
    std::vector<std::string> paths;
    for (const auto &[name, symbols] : members)
      paths.push_back(dir_.write(name, object_with(symbols).as_string()));
    std::string path = dir_.file("lib.a");
    archive_test::write_options options;
    // Without the map the archive has no symbol index, which is what archive_without_index_fails
    // needs.
    options.map = map;
    EXPECT_TRUE(archive_test::write_archive_of(path, paths, options));
    vof *file = archive_test::open_archive(path, "elf32-sparc");
    EXPECT_NE(file, nullptr);
    // A failed open isn't recorded, so TearDown meets no null pointer.
    if (file) archives_.push_back(file);
    return file;
  }
  // The archives are closed before the base fixture tears down its link. dir_ is a member and is
  // destroyed only after TearDown has run.
  void TearDown() override {
    for (vof *file : archives_) vof_close_without_writing(file);
    elf_link::TearDown();
  }
  archive_test::scratch_dir dir_;
  std::vector<vof *> archives_;
};

TEST_F(archive_link, pulls_members_until_nothing_new_is_undefined) {
  add_object("main.o", {refers("foo")});
  // bar's member comes first in the index: only a second pass finds it.
  vof *lib = archive({{"bar.o", {defines("bar")}},
                      {"foo.o", {defines("foo"), refers("bar")}},
                      {"baz.o", {defines("baz")}}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  // foo.o comes first because bar isn't wanted until foo.o has been added with its reference to
  // it. Nothing refers to baz, so its member stays out and the table has no entry for it.
  EXPECT_EQ(events(), "member foo.o for foo\nmember bar.o for bar\n");
  EXPECT_EQ(entry("foo")->link_entry.type, link_hash_defined);
  EXPECT_EQ(entry("bar")->link_entry.type, link_hash_defined);
  EXPECT_EQ(entry("baz"), nullptr);
}

// In ELF a weak reference doesn't search archives: the link may finish with the symbol undefined.
// The entry therefore stays undefweak although foo.o could define it.
TEST_F(archive_link, weak_reference_pulls_nothing) {
  add_object("main.o", {refers("foo", BIND_WEAK)});
  vof *lib = archive({{"foo.o", {defines("foo")}}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(lib));
  EXPECT_EQ(events(), "");
  EXPECT_EQ(entry("foo")->link_entry.type, link_hash_undefweak);
}

struct common_pull_case {
  const char *name;
  uint8_t member_type;
  bool pulled;
};

class common_pull : public archive_link, public testing::WithParamInterface<common_pull_case> {};

TEST_P(common_pull, only_a_data_definition_replaces_a_common) {
  // For a common symbol the value field holds the alignment, here 4, and the next field the size,
  // also 4.
  add_object("main.o", {{"c", BIND_GLOBAL, TYPE_OBJECT, INDEX_COMMON, 4, 4, 0}});
  vof *lib = archive({{"c.o", {defines("c", GetParam().member_type)}}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  EXPECT_EQ(events().find("member c.o for c") != std::string::npos, GetParam().pulled) << events();
  // When the member is pulled its definition takes the place of the common one; otherwise the
  // entry stays common. Checking both event and type catches a member that is loaded but doesn't
  // win.
  EXPECT_EQ(entry("c")->link_entry.type, GetParam().pulled ? link_hash_defined : link_hash_common);
}

const common_pull_case common_pull_cases[] = {
    {"function", TYPE_FUNC, false},
    {"object", TYPE_OBJECT, true},
    {"untyped", TYPE_NOTYPE, true},
};

INSTANTIATE_TEST_SUITE_P(member_types, common_pull, testing::ValuesIn(common_pull_cases),
                         [](const testing::TestParamInfo<common_pull_case> &p) {
                           return std::string(p.param.name);
                         });

// The index is what tells the link which member defines foo. Without it the add fails with an
// error of its own instead of passing over the archive silently.
TEST_F(archive_link, archive_without_index_fails) {
  add_object("main.o", {refers("foo")});
  vof *lib = archive({{"foo.o", {defines("foo")}}}, false);
  ASSERT_NE(lib, nullptr);
  EXPECT_FALSE(add(lib));
  EXPECT_EQ(vof_last_error(), vof_error_no_armap);
}

using add_symbols = elf_link;

TEST_F(add_symbols, warning_section_warns_on_use_and_leaves_the_output) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000}));
  std::string text = "foo is obsolete";
  // The part of the section name after ".gnu.warning." is the symbol, and the contents are the
  // text to report.
  b.add_progbits(".gnu.warning.foo", 0, std::vector<uint8_t>(text.begin(), text.end()), 1);
  b.add_symbol({"foo", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  vof *a = input("a.o", b.build());
  ASSERT_TRUE(add(a)) << diagnostics_;
  vof_section *warning = section_of(a, ".gnu.warning.foo");
  ASSERT_NE(warning, nullptr);
  // The text has been taken into the link table by now. Size 0 together with EXCLUDE keeps the
  // section itself out of the output.
  EXPECT_EQ(warning->size, 0u);
  EXPECT_TRUE(warning->flags & EXCLUDE);
  // The warning is tied to use: it appears once b.o refers to foo, and names that file.
  add_object("b.o", {refers("foo")});
  EXPECT_EQ(events(), "warning foo is obsolete for foo in b.o\n");
}

TEST_F(add_symbols, symbol_of_a_discarded_section_becomes_a_reference) {
  vof *a = add_object("a.o", {defines("f")});
  vof *b = input("b.o", object_with({defines("f"), defines("g")}));
  // The link dropped b.o's .text (a duplicate): its symbols no longer define.
  section_of(b, ".text")->output_section = vof_abs_section_ptr;
  ASSERT_TRUE(add(b)) << diagnostics_;
  EXPECT_EQ(events(), "");
  // f keeps the definition from a.o, so losing the one in b.o leaves no mark on it and reports no
  // duplicate. g has no other definition: it becomes an undefined entry with
  // OUTPUT_INDEX_DISCARDED, which tells it apart from an ordinary reference.
  EXPECT_EQ(owner_of(entry("f")), a);
  EXPECT_EQ(entry("f")->output_index, OUTPUT_INDEX_NONE);
  vof_elf_link_hash_entry *g = entry("g");
  EXPECT_EQ(g->link_entry.type, link_hash_undefined);
  EXPECT_EQ(g->output_index, OUTPUT_INDEX_DISCARDED);
  vof_elf_settle_record record{&info_, false};
  // Settling the flags turns an entry with the discarded mark into a local one.
  EXPECT_TRUE(_vof_elf_settle_symbol_flags(g, &record));
  EXPECT_TRUE(g->made_local);
}

// symbol_hashes has one slot per symbol that isn't local, starting at the first of them. With the
// null symbol and "local" skipped, symbol 2 of the file is slot 0 and symbol 3 is slot 1. Code
// that turns a symbol index into a slot must subtract that start.
TEST_F(add_symbols, symbol_hashes_follow_the_external_symbols) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000, 0x01000000}));
  b.add_symbol({"local", 0, 0, BIND_LOCAL, TYPE_NOTYPE, 0, 1});
  b.add_symbol({"one", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  b.add_symbol({"two", 4, 4, BIND_WEAK, TYPE_FUNC, 0, 1});
  vof *a = input("a.o", b.build());
  ASSERT_TRUE(add(a));
  vof_elf_link_hash_entry **hashes = elf_data_of(a)->symbol_hashes;
  ASSERT_NE(hashes, nullptr);
  EXPECT_EQ(hashes[0], entry("one"));
  EXPECT_EQ(hashes[1], entry("two"));
  EXPECT_EQ(entry("local"), nullptr);
  EXPECT_EQ(entry("two")->link_entry.type, link_hash_defweak);
}

// A definition the merge skips (a second weak one, a duplicate strong one
// under -z muldefs) is not added, but its file's relocations still name it.
TEST_F(add_symbols, skipped_definitions_still_name_their_entries) {
  vof *a = add_object("a.o", {{"w", BIND_WEAK}, {"s"}});
  vof *b = add_object("b.o", {{"w", BIND_WEAK}, {"s"}});
  EXPECT_EQ(owner_of(entry("w")), a);
  vof_elf_link_hash_entry **hashes = elf_data_of(b)->symbol_hashes;
  ASSERT_NE(hashes, nullptr);
  // Both slots in b.o are filled although a.o's definition of w was kept. An empty slot would
  // leave a relocation in b.o with no entry to resolve against.
  EXPECT_EQ(hashes[0], entry("w"));
  EXPECT_EQ(hashes[1], entry("s"));
}

// Damaged symbol tables: each must fail, set the error, and say which file.
struct damage_case {
  // One way to damage a good object, with the error code and the message text it must lead to.
  // damage edits the finished image, so the builder's own layout isn't disturbed.
  const char *name;
  void (*damage)(ElfImage &image);
  vof_error_code error;
  const char *message;
};

// File offset of the symbol table's section header. An ELF32 section header takes 40 bytes, so a
// table with index 3 lies 120 bytes past shoff.
uint32_t symtab_header(const ElfImage &image) {
  return image.layout.shoff + uint32_t(image.layout.symtab_index) * 40;
}

// The symbol table comes out as 0 the null symbol, 1 loc, 2 g. The damage functions rely on this
// order when they address g as 2 * 16, an ELF32 symbol being 16 bytes long.
ElfImage damaged_object(void (*damage)(ElfImage &)) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000}));
  b.add_symbol({"loc", 0, 0, BIND_LOCAL, TYPE_NOTYPE, 0, 1});
  b.add_symbol({"g", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  ElfImage image = b.build();
  damage(image);
  return image;
}

// Offset 28 in a section header is sh_info, the index of the first symbol that isn't local. The
// sound value is 2; with 1, the local symbol loc falls in the range meant for globals.
const damage_case damage_cases[] = {
    {"local_after_sh_info", [](ElfImage &image) { image.put32(symtab_header(image) + 28, 1); },
     vof_error_bad_value, "bad.o: loc local symbol at index 1 (>= sh_info of 1)"},
    {"section_index_out_of_range",
     [](ElfImage &image) {
       // Offset 14 in a symbol is its section index, so g's lies at byte 2 * 16 + 14 = 46 of the
       // table. The object has far fewer than 200 sections.
       uint32_t symtab = image.layout.section_offsets[size_t(image.layout.symtab_index)];
       image.put16(symtab + 2 * 16 + 14, 200);
     },
     vof_error_bad_value, "bad.o: symbol `g' has a section index 200 out of range"},
    {"huge_common_alignment",
     [](ElfImage &image) {
       uint32_t symtab = image.layout.section_offsets[size_t(image.layout.symtab_index)];
       // Both writes are needed: only with the common index is the value at offset 4 read as an
       // alignment instead of an address.
       image.put16(symtab + 2 * 16 + 14, INDEX_COMMON);
       image.put32(symtab + 2 * 16 + 4, 0x80000000);
     },
     vof_error_bad_value, "bad.o: common symbol `g' asks for an alignment of 0x80000000"},
    {"name_out_of_range",
     [](ElfImage &image) {
       uint32_t symtab = image.layout.section_offsets[size_t(image.layout.symtab_index)];
       // The first word of a symbol is the offset of its name in the string table; 0x7fffff lies
       // far past the end of this small one.
       image.put32(symtab + 2 * 16, 0x7fffff);
     },
     vof_error_bad_value, "bad.o: symbol 2 has a bad name"},
};

class damaged_input : public elf_link, public testing::WithParamInterface<damage_case> {};

TEST_P(damaged_input, fails_naming_the_file) {
  vof *file = input("bad.o", damaged_object(GetParam().damage));
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(add(file));
  EXPECT_EQ(vof_last_error(), GetParam().error);
  // The message is looked for inside the collected text, so further output before or after it
  // doesn't matter.
  EXPECT_NE(diagnostics_.find(GetParam().message), std::string::npos) << diagnostics_;
}

INSTANTIATE_TEST_SUITE_P(cases, damaged_input, testing::ValuesIn(damage_cases),
                         [](const testing::TestParamInfo<damage_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(add_symbols, shared_library_in_relocatable_link_is_refused) {
  // The kind is set before the library is added, because the refusal comes from the add itself: a
  // shared library can't be merged into a relocatable output.
  info_.output_kind = output_relocatable;
  ElfBuilder b(true, 2, 3);
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000}));
  b.add_symbol({"f", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  vof *lib = input("lib.so", b.build());
  ASSERT_NE(lib, nullptr);
  EXPECT_FALSE(add(lib));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

}  // namespace

namespace {

using namespace elf_link_test;

// A shared library (ET_DYN) whose symbol table defines f, a strong data
// symbol s and a weak alias w of s.
ElfImage shared_library() {
  // .text becomes section 1 and .data section 2, the numbers the symbols end with. s and w share
  // section, value and size, which is what makes w an alias of s.
  ElfBuilder b(true, 2, 3);
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008}));
  b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0}));
  b.add_symbol({"f", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  b.add_symbol({"s", 0, 4, BIND_GLOBAL, TYPE_OBJECT, 0, 2});
  b.add_symbol({"w", 0, 4, BIND_WEAK, TYPE_OBJECT, 0, 2});
  return b.build();
}

using shared_input = elf_link;

TEST_F(shared_input, library_definition_satisfies_and_becomes_dynamic) {
  add_object("main.o", {{"f", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof *lib = input("lib.so", shared_library());
  ASSERT_TRUE(add(lib)) << diagnostics_;
  EXPECT_EQ(lib->first_section, nullptr);  // nothing of a library reaches the output
  vof_elf_link_hash_entry *f = entry("f");
  EXPECT_EQ(f->link_entry.type, link_hash_defined);
  // f is defined by a library and referenced by an ordinary object. That pair of flags means it
  // must be resolved at run time, so it gets a dynamic index; -1 would mean it has none.
  EXPECT_TRUE(f->defined_dynamic);
  EXPECT_TRUE(f->referenced_regular);
  EXPECT_NE(f->peek().dynamic_index, -1);
  // The library was built without a name of its own for the dynamic linker, so the name of its
  // file is used.
  EXPECT_STREQ(elf_data_of(lib)->needed_name, "lib.so");
  ASSERT_NE(table_->loaded_libraries, nullptr);
  EXPECT_EQ(table_->loaded_libraries->file, lib);
  // The weak data symbol found its strong alias at the same place.
  vof_elf_link_hash_entry *w = entry("w");
  // The alias mark sits only on the weak side: w leads to s, and s itself is not flagged.
  EXPECT_TRUE(w->weak_alias);
  EXPECT_EQ(w->peek().alias_link.next, entry("s"));
  EXPECT_FALSE(entry("s")->weak_alias);
}

TEST_F(shared_input, ordinary_definition_overrides_the_library) {
  vof *lib = input("lib.so", shared_library());
  ASSERT_TRUE(add(lib));
  vof *mine = add_object("mine.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0}});
  vof_elf_link_hash_entry *f = entry("f");
  EXPECT_EQ(owner_of(f), mine);
  EXPECT_TRUE(f->defined_regular);
  EXPECT_FALSE(f->defined_dynamic);
  EXPECT_EQ(events(), "");
}

// main.o wants only g, which the library doesn't define. The add still succeeds, but whatever the
// trial entered must be taken back: the entries, their count, the list of loaded libraries and the
// list of undefined symbols.
TEST_F(shared_input, unneeded_as_needed_library_leaves_no_trace) {
  add_object("main.o", {{"g", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  uint32_t entries = info_.hash->table.entry_count;
  vof *lib = input("lib.so", shared_library());
  // The class must be set before the add, which is where the decision to keep or drop the library
  // is made.
  vof_elf_set_dynamic_library_class(lib, LIB_CLASS_AS_NEEDED);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  EXPECT_EQ(entry("f"), nullptr);
  EXPECT_EQ(entry("s"), nullptr);
  EXPECT_EQ(info_.hash->table.entry_count, entries);
  EXPECT_EQ(table_->loaded_libraries, nullptr);
  EXPECT_EQ(entry("g")->link_entry.type, link_hash_undefined);
  EXPECT_EQ(info_.hash->undefined_head, &entry("g")->link_entry);
}

// Enough names to grow the link table while the library is tried: put back,
// the table has its old bucket array again, whole, and goes on working.
TEST_F(shared_input, unneeded_as_needed_library_that_grew_the_table_leaves_no_trace) {
  add_object("main.o", {{"g", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof_hash_table *t = &info_.hash->table;
  uint32_t entries = t->entry_count;
  uint32_t buckets = t->bucket_count;
  // The address of the bucket array is kept too, so the test can tell the old array put back from
  // a new one of the same length.
  uint32_t *array = t->buckets;
  ElfBuilder b(true, 2, 3);
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008}));
  std::vector<std::string> names;
  // As many names as there are buckets is enough to make the table grow. The vector is filled
  // completely before c_str() is used, since adding to it could move the strings.
  for (uint32_t i = 0; i < buckets; ++i) names.push_back("lib_fn" + std::to_string(i));
  for (const std::string &n : names) b.add_symbol({n.c_str(), 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  vof *lib = input("big.so", b.build());
  vof_elf_set_dynamic_library_class(lib, LIB_CLASS_AS_NEEDED);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  EXPECT_EQ(t->entry_count, entries);
  EXPECT_EQ(t->bucket_count, buckets);
  EXPECT_EQ(t->buckets, array);
  EXPECT_EQ(entry("lib_fn0"), nullptr);
  EXPECT_EQ(entry("g")->link_entry.type, link_hash_undefined);
  // Growing again from the restored array.
  for (const std::string &n : names)
    ASSERT_NE(vof_elf_link_hash_lookup(table_, n.c_str(), true, true, false), nullptr);
  // The names that grew the table during the trial grow it again here. The chains of the restored
  // array must therefore be intact, and g must survive the move to the new array.
  EXPECT_GT(t->bucket_count, buckets);
  EXPECT_EQ(entry("g")->link_entry.type, link_hash_undefined);
}

TEST_F(shared_input, as_needed_library_that_satisfies_a_reference_stays) {
  add_object("main.o", {{"f", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof *lib = input("lib.so", shared_library());
  vof_elf_set_dynamic_library_class(lib, LIB_CLASS_AS_NEEDED);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  // Once the library has satisfied a reference the as-needed bit is cleared, and from then on it
  // counts like a library that was asked for outright.
  EXPECT_EQ(vof_elf_dynamic_library_class(lib) & LIB_CLASS_AS_NEEDED, 0);
  EXPECT_TRUE(entry("f")->defined_dynamic);
  ASSERT_NE(table_->loaded_libraries, nullptr);
  EXPECT_NE(events().find("report %!"), std::string::npos) << events();
}

}  // namespace

namespace {

using namespace elf_link_test;

struct weak_order_case {
  const char *left;
  const char *right;
  int order;
};

class weak_candidate_order : public elf_link,
                             public testing::WithParamInterface<weak_order_case> {};

// The two entries are filled in by hand with the same section, value, size and type, so that only
// the names are left to decide the order. The empty a.o just supplies a section to point at.
TEST_P(weak_candidate_order, puts_underscored_names_first) {
  vof *a = add_object("a.o", {});
  auto make = [&](const char *name) {
    vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table_, name, true, true, false);
    h->link_entry.type = link_hash_defined;
    h->link_entry.u.def.section = section_of(a, ".text");
    h->link_entry.u.def.value = 8;
    h->size = 4;
    h->elf_type = TYPE_OBJECT;
    return h;
  };
  const weak_order_case &c = GetParam();
  // For "same" and "same" both lookups give the same entry, and the result must be 0. Otherwise
  // the sign tells which name goes first.
  EXPECT_EQ(_vof_elf_sort_weak_candidates(make(c.left), make(c.right)), c.order);
}

// The first two pairs differ in their first character and are each other's mirror image. "a_b" and
// "aab" agree in the first and differ in the second, so an underscore further in counts as well.
const weak_order_case weak_order_cases[] = {
    {"_x", "ax", -1}, {"ax", "_x", 1}, {"ab", "ac", -1}, {"a_b", "aab", -1}, {"same", "same", 0},
};

INSTANTIATE_TEST_SUITE_P(names, weak_candidate_order, testing::ValuesIn(weak_order_cases),
                         [](const testing::TestParamInfo<weak_order_case> &p) {
                           // gtest wants a unique name per case, which the index provides. The
                           // first pair gives "uleft0", the second "left1".
                           return std::string(p.param.left[0] == '_' ? "u" : "") + "left" +
                                  std::to_string(p.index);
                         });

}  // namespace

namespace {

using namespace elf_link_test;

// A shared library with version definitions 1 (the base, "lib.so") and 2
// ("V"): foo carries version 2, bar version 2 with the hidden bit.
ElfImage versioned_library() {
  ElfBuilder b(true, 2, 3);
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008, 0x81c3e008}));
  testsupport::ElfSectionDesc strings;
  strings.name = ".dynstr";
  strings.type = 3;
  strings.addralign = 1;
  // The length is passed because the text contains zero bytes, which would otherwise end it.
  // "lib.so" begins at offset 1 and "V" at offset 8, the values used as vda_name below.
  std::string text = std::string("\0lib.so\0V\0", 10);
  strings.data.assign(text.begin(), text.end());
  b.add_section(strings);
  testsupport::ElfSectionDesc verdef;
  verdef.name = ".gnu.version_d";
  verdef.type = 0x6ffffffd;
  // link is the section that holds the version names, .dynstr with index 2, and info is the number
  // of definitions.
  verdef.link = 2;
  verdef.info = 2;
  // vd_version vd_flags | vd_ndx vd_cnt | vd_hash | vd_aux | vd_next, then
  // vda_name | vda_next.
  verdef.data = ElfBuilder::words(
      {0x00010001, 0x00010001, 0, 20, 28, 1, 0, 0x00010000, 0x00020001, 0, 20, 0, 8, 0});
  // Each definition takes 20 bytes plus 8 for its one name record. So vd_aux is 20 and the first
  // vd_next 28, while a vd_next of 0 ends the list. The name offsets 1 and 8 make version 1
  // "lib.so" and version 2 "V".
  b.add_section(verdef);
  testsupport::ElfSectionDesc versym;
  versym.name = ".gnu.version";
  versym.type = 0x6fffffff;
  versym.entsize = 2;
  versym.addralign = 2;
  versym.link = 5;  // .symtab
  // One 16-bit entry per symbol, in symbol table order: 0 for the null symbol, 2 for foo, and
  // 0x8002 for bar, where the top bit marks it hidden. Adding or moving a symbol below means
  // changing these bytes too.
  versym.data = {0, 0, 0, 2, 0x80, 2};
  b.add_section(versym);
  b.add_symbol({"foo", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  b.add_symbol({"bar", 4, 4, BIND_GLOBAL, TYPE_FUNC, 0, 1});
  return b.build();
}

using versioned_input = elf_link;

TEST_F(versioned_input, library_symbols_take_their_version_names) {
  vof *lib = input("lib.so", versioned_library());
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  // A version that isn't hidden is the default one and is entered with "@@"; the hidden bit gives
  // "@".
  vof_elf_link_hash_entry *foo = entry("foo@@V");
  ASSERT_NE(foo, nullptr);
  EXPECT_EQ(foo->link_entry.type, link_hash_defined);
  EXPECT_TRUE(foo->defined_dynamic);
  ASSERT_NE(foo->peek().version_info.verdef, nullptr);
  EXPECT_STREQ(foo->peek().version_info.verdef->vd_name_text, "V");
  // The default version also answers to the plain name.
  EXPECT_EQ(entry("foo", true), foo);
  vof_elf_link_hash_entry *bar = entry("bar@V");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->link_entry.type, link_hash_defined);
  EXPECT_EQ(bar->version_state, VSTATE_HIDDEN);
  // A hidden version can be reached only by its full name, so the plain name has no entry.
  EXPECT_EQ(entry("bar"), nullptr);
}

TEST_F(versioned_input, reference_to_plain_name_reaches_default_version) {
  add_object("main.o", {{"foo", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof *lib = input("lib.so", versioned_library());
  ASSERT_TRUE(add(lib)) << diagnostics_;
  // The plain entry made by main.o now leads to the versioned one, and the lookup follows it. The
  // reference flag set before the library arrived must show up on foo@@V; otherwise the symbol
  // would seem unused by ordinary objects.
  vof_elf_link_hash_entry *foo = entry("foo", true);
  ASSERT_NE(foo, nullptr);
  EXPECT_STREQ(elf_entry_name(foo), "foo@@V");
  EXPECT_TRUE(foo->defined_dynamic);
  EXPECT_TRUE(foo->referenced_regular);
  EXPECT_NE(foo->peek().dynamic_index, -1);
}

TEST_F(versioned_input, version_index_beyond_definitions_is_refused) {
  ElfImage image = versioned_library();
  int versym = image.section_index(".gnu.version");
  ASSERT_GT(versym, 0);
  // Byte 3 is the low half of foo's 16-bit version, so 2 becomes 7. The library defines versions
  // up to 2, and the message names that limit.
  image.put8(image.layout.section_offsets[size_t(versym)] + 3, 7);
  vof *lib = input("lib.so", image);
  ASSERT_NE(lib, nullptr);
  EXPECT_FALSE(add(lib));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_NE(diagnostics_.find("lib.so: foo: invalid version 7 (max 2)"), std::string::npos)
      << diagnostics_;
}

}  // namespace

// A symbol that makes a new entry takes a short way in; the entries, lists
// and reports must be those the general merge gives, for every kind of
// symbol and link.
namespace {

using namespace elf_link_test;

// The link settings that decide how a new entry is filled in. exports_hidden is set on the first
// input only, the other fields apply to the whole link.
struct fresh_case {
  const char *name;
  vof_output_kind kind;
  bool export_data;
  bool exports_hidden;
};

// The helpers print names instead of addresses. Two separate links place their objects differently
// in memory, so printed pointers would differ even when the tables agree. "-" stands for null.
std::string file_text(const vof *file) { return file && file->file_name ? file->file_name : "-"; }
std::string section_text(const vof_section *s) {
  if (!s) return "-";
  // The owner's name goes in front because inputs have sections with the same name: a.o:.text and
  // b.o:.text must not look alike.
  return file_text(s->owner) + ":" + (s->name ? s->name : "?");
}
std::string entry_text(const vof_link_hash_entry *e) {
  return e && e->root.string ? e->root.string : "-";
}

// Every field of a SPARC link entry, pointers by what they name.
std::string entry_fields(vof_elf_link_hash_entry *h) {
  const vof_link_hash_entry &e = h->link_entry;
  std::string s = entry_text(&e) + " hash=" + std::to_string(e.root.hash) +
                  " type=" + std::to_string(e.type) +
                  " bits=" + std::to_string(e.non_plugin_ref_regular) +
                  std::to_string(e.non_plugin_ref_dynamic) + std::to_string(e.linker_defined) +
                  std::to_string(e.script_defined_early) + " next=" + entry_text(e.next);
  // u is a union, so type decides which of its members may be read. A pointer taken from the wrong
  // member would be followed as garbage.
  switch (e.type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      s += " file=" + file_text(e.u.undef.file);
      break;
    case link_hash_defined:
    case link_hash_defweak:
      s += " in=" + section_text(e.u.def.section) + " value=" + std::to_string(e.u.def.value);
      break;
    case link_hash_common:
      s += " size=" + std::to_string(e.u.common.size);
      // The alignment and section of a common symbol are kept in a separate record, which is
      // tested before it is followed.
      if (e.u.common.info)
        s += " power=" + std::to_string(e.u.common.info->alignment_power) +
             " in=" + section_text(e.u.common.info->section);
      break;
    case link_hash_indirect:
    case link_hash_warning:
      s += " to=" + entry_text(e.u.indirect.link) +
           " warning=" + (e.u.indirect.warning ? e.u.indirect.warning : "-");
      break;
    default:
      // The other types have no case of their own, so the def view of the union is printed: the
      // value, and for the section only whether it is set, since nothing says the pointer can be
      // followed.
      s += " u=" + std::to_string(e.u.def.value) + (e.u.def.section ? "+" : "-");
      break;
  }
  s += " out=" + std::to_string(h->output_index) +
       " dyn=" + std::to_string(h->peek().dynamic_index) +
       " got=" + std::to_string(h->peek().got_slot.refcount) +
       " plt=" + std::to_string(h->plt_slot.refcount) + " size=" + std::to_string(h->size) +
       " elf_type=" + std::to_string(h->elf_type) + " other=" + std::to_string(h->st_other) +
       " target=" + std::to_string(h->target_flags) + " flags=";
  // One digit per flag in a fixed order, so the place of a difference tells which flag it is: the
  // first digit is referenced_regular, the fourth defined_dynamic. A new flag in the entry must be
  // added here, or the comparison won't see it.
  for (unsigned bit : {h->referenced_regular,
                       h->defined_regular,
                       h->referenced_dynamic,
                       h->defined_dynamic,
                       h->referenced_regular_strong,
                       h->dynamic_done,
                       h->wants_copy,
                       h->wants_plt,
                       h->from_non_elf,
                       h->made_local,
                       h->export_listed,
                       h->gc_marked,
                       h->direct_reference,
                       h->defined_in_library,
                       h->referenced_dynamic_strong,
                       h->address_equality,
                       h->unique_binding,
                       h->protected_in_library,
                       h->section_bound,
                       h->weak_alias,
                       h->plain_name})
    s += std::to_string(bit);
  s += " version=" + std::to_string(h->version_state) +
       " dynstr=" + std::to_string(h->peek().dynstr_offset) + " alias=" +
       entry_text(h->peek().alias_link.next ? &h->peek().alias_link.next->link_entry : nullptr) +
       " verdef=" + (h->peek().version_info.verdef ? "+" : "-") +
       " vtable=" + (h->peek().vtable_or_section.vtable ? "+" : "-");
  // The cast is good only for entries of a SPARC link table, which are allocated as the larger
  // type with the common entry at its start.
  auto *sparc = reinterpret_cast<sparc_elf_link_hash_entry *>(h);
  s += " sparc=" + std::string(sparc->dyn_relocs ? "+" : "-") +
       std::to_string(sparc_tls_type(sparc)) + std::to_string(sparc_has_got_reloc(sparc)) +
       std::to_string(sparc_has_old_style_got_reloc(sparc)) +
       std::to_string(sparc_has_non_got_reloc(sparc));
  return s + "\n";
}

class fresh_entries : public elf_link, public testing::WithParamInterface<fresh_case> {
 protected:
  // Sections: 1 .text, 2 .data, 3 .tdata, 4 .debug_info.
  ElfImage object(const std::vector<symbol_spec> &symbols) {
    ElfBuilder b;
    b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000, 0x01000000}));
    b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({1, 2, 3, 4}));
    b.add_progbits(".tdata", SHF_WRITE_ALLOC | 0x400, ElfBuilder::words({5, 6}));
    b.add_progbits(".debug_info", 0, ElfBuilder::words({7}));
    for (const symbol_spec &s : symbols)
      b.add_symbol({s.name, s.value, s.size, s.bind, s.type, s.other, s.shndx});
    return b.build();
  }

  // The same inputs linked the way the case says, then the link table,
  // the undefined list, each input's entries and every report.
  std::string link_all(bool shortcut) {
    // Switches the short way in on or off. It is set before the first input is added, since the
    // choice applies while symbols are entered.
    table_->general_entering_only = !shortcut;
    const fresh_case &c = GetParam();
    info_.output_kind = c.kind;
    info_.export_data = c.export_data;
    const uint8_t G = BIND_GLOBAL, W = BIND_WEAK;
    // There are no local symbols in these lists, so a symbol's position here is also its slot in
    // symbol_hashes, which the dump below relies on. The first input meets an empty table, the
    // later two mix new names with ones already entered.
    std::vector<std::vector<symbol_spec>> objects = {
        {{"f", G, TYPE_FUNC, 1, 0, 4},
         {"d", G, TYPE_OBJECT, 2, 4, 8},
         {"n", G, TYPE_NOTYPE, 2, 0, 0},
         {"w", W, TYPE_FUNC, 1, 4, 4},
         {"wd", W, TYPE_OBJECT, 2, 8, 4},
         {"u", G, TYPE_NOTYPE, INDEX_UNDEF, 0, 0},
         {"uf", G, TYPE_FUNC, INDEX_UNDEF, 0, 12},
         {"uw", W, TYPE_NOTYPE, INDEX_UNDEF, 0, 0},
         {"abs", G, TYPE_NOTYPE, INDEX_ABS, 0x1234, 0},
         {"c", G, TYPE_OBJECT, INDEX_COMMON, 4, 8},
         {"h", G, TYPE_OBJECT, 2, 0, 4, 2},
         {"p", G, TYPE_FUNC, 1, 0, 4, 3},
         {"i", G, TYPE_FUNC, 1, 0, 4, 0x81},
         {"uh", G, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 2},
         {"v@V1", G, TYPE_FUNC, 1, 0, 4},
         {"v2@@V2", G, TYPE_FUNC, 1, 4, 4},
         {"t", G, TYPE_TLS, 3, 0, 4},
         {"dbg", G, TYPE_OBJECT, 4, 0, 4},
         // Names this input has already defined: a strong one after its
         // weak one, a weak one after its strong one.
         {"wd", G, TYPE_OBJECT, 2, 12, 4},
         {"n", W, TYPE_NOTYPE, 2, 8, 0}},
        {{"f", G, TYPE_FUNC, 1, 0, 4},
         {"u", G, TYPE_OBJECT, 2, 0, 4},
         {"n", G, TYPE_NOTYPE, INDEX_UNDEF, 0, 0},
         {"w", G, TYPE_FUNC, 1, 0, 8},
         {"uw", G, TYPE_NOTYPE, INDEX_UNDEF, 0, 0},
         {"c", G, TYPE_OBJECT, INDEX_COMMON, 8, 16},
         {"h", G, TYPE_NOTYPE, INDEX_UNDEF, 0, 0},
         {"b_weak", W, TYPE_NOTYPE, 1, 4, 0},
         {"b_ref", W, TYPE_FUNC, INDEX_UNDEF, 0, 0},
         {"v", G, TYPE_FUNC, INDEX_UNDEF, 0, 0},
         {"v2", G, TYPE_FUNC, INDEX_UNDEF, 0, 0}},
        // Its .text is discarded: its symbols there stay references.
        {{"g", G, TYPE_FUNC, 1, 0, 4}, {"f", G, TYPE_FUNC, 1, 0, 4}, {"e", G, TYPE_OBJECT, 2}}};
    std::vector<vof *> files;
    for (size_t k = 0; k < objects.size(); ++k) {
      // The inputs are named a.o, b.o and c.o from their position, the same in both runs, so the
      // names in the dump can be compared.
      vof *file = input(std::string(1, char('a' + k)) + ".o", object(objects[k]));
      if (!file) return "no input";
      if (c.exports_hidden && k == 0) file->exports_hidden = 1;
      // Marked before the add, as g and f in the third input must already be seen as symbols of a
      // dropped section. e lies in .data and keeps its definition.
      if (k == 2) section_of(file, ".text")->output_section = vof_abs_section_ptr;
      if (!add(file)) return "add failed: " + diagnostics_;
      files.push_back(file);
    }
    std::string dump;
    // The lambda has no captures, so the string travels through the untyped pointer. The order of
    // the walk is part of the text, so the two runs must also agree on where the entries sit in
    // the table.
    vof_elf_link_hash_for_each(
        table_,
        [](vof_elf_link_hash_entry *h, void *out) {
          *static_cast<std::string *>(out) += entry_fields(h);
          return true;
        },
        &dump);
    dump += "undefined:";
    // The limit ends the walk if the list ever loops back on itself. The inputs have fewer than
    // 100 symbols together, so a sound list is printed whole.
    unsigned steps = 0;
    for (vof_link_hash_entry *e = info_.hash->undefined_head; e && steps < 100;
         e = e->next, ++steps)
      dump += " " + entry_text(e);
    for (size_t k = 0; k < files.size(); ++k) {
      dump += "\n" + file_text(files[k]) + ":";
      for (size_t i = 0; i < objects[k].size(); ++i) {
        // A slot may be empty and then prints as "-", so the two ways must also agree on which
        // symbols get no entry.
        vof_elf_link_hash_entry *h = elf_data_of(files[k])->symbol_hashes[i];
        dump += " " + entry_text(h ? &h->link_entry : nullptr);
      }
    }
    dump += "\ndynamic symbols " + std::to_string(table_->dynamic_symbol_count) + "\n";
    return dump + events() + diagnostics_;
  }
};

TEST_P(fresh_entries, come_out_as_the_general_merge_makes_them) {
  std::string general = link_all(false);
  // Without this check, two runs that fail with the same message would compare equal and pass.
  ASSERT_EQ(general.find("add failed"), std::string::npos) << general;
  // The second run needs a link that starts as empty as the first did; entries left over would
  // send its symbols down the merging path instead of the short one.
  link_again();
  EXPECT_EQ(link_all(true), general);
}

const fresh_case fresh_cases[] = {
    {"executable", output_executable, false, false},
    {"shared", output_shared, false, false},
    {"relocatable", output_relocatable, false, false},
    {"exported_data", output_executable, true, false},
    {"exports_hidden", output_shared, false, true},
};

INSTANTIATE_TEST_SUITE_P(links, fresh_entries, testing::ValuesIn(fresh_cases),
                         [](const testing::TestParamInfo<fresh_case> &p) {
                           return std::string(p.param.name);
                         });

// Large inputs: the names hashed (and the symbols swapped in) on helper
// threads must leave the table, each input's entries, the reports and the
// verdict as the link's thread alone leaves them.
struct ahead_case {
  // One object to link in each of the thread modes. count sets its size, and damage, when not
  // null, breaks the finished image.
  const char *name;
  unsigned count;                                   // global symbols of the object
  void (*damage)(ElfImage &image, unsigned count);  // or null
  // Whether helpers work out blocks: yes, no, or either where the link
  // fails early and the helpers may or may not have taken a block by then
  // (that depends on the machine's speed).
  enum { no, yes, either } helpers_work;
};

// Entry 0 of the table is the null symbol, hence k + 1. The object built below begins with "loc",
// so k = 0 addresses that one and k = 5 addresses n4. At 16 bytes each, k = 5 lies 96 bytes in.
uint32_t symbol_offset(const ElfImage &image, unsigned k) {
  return image.layout.section_offsets[size_t(image.layout.symtab_index)] + (k + 1) * 16;
}

// link_all sets the threshold to 256 symbols, so the object with 200 stays with the link's thread
// alone and the one with 4113 doesn't.
const ahead_case ahead_cases[] = {
    {"plain", 20000, nullptr, ahead_case::yes},
    {"one_block_past_the_first", 16 + 4096 + 1, nullptr, ahead_case::yes},
    {"below_the_threshold", 200, nullptr, ahead_case::no},
    {"bad_name_midway", 20000,
     [](ElfImage &image, unsigned count) {
       // The name offset of a symbol halfway through is put out of range, so there are good
       // symbols on both sides of the bad one.
       image.put32(symbol_offset(image, count / 2), 0x7fffff);
     },
     ahead_case::yes},
    {"unterminated_strings", 20000,
     [](ElfImage &image, unsigned) {
       // Offset 20 in a section header is the section's size, which leads to the last byte of the
       // string table. That byte is the zero that ends the last string; with an 'x' there, reading
       // that string would run past the table.
       uint32_t strtab = image.layout.section_offsets[size_t(image.layout.strtab_index)];
       uint32_t size =
           image.get32(image.layout.shoff + uint32_t(image.layout.strtab_index) * 40 + 20);
       image.put8(strtab + size - 1, 'x');
     },
     ahead_case::either},
    {"extended_index_without_table", 20000,
     [](ElfImage &image, unsigned count) {
       // 0xffff says that the real section index is in a separate table. The object has none, so
       // the index can't be found.
       image.put16(symbol_offset(image, count - 3) + 14, 0xffff);
     },
     ahead_case::no},
};

class names_ahead : public elf_link, public testing::WithParamInterface<ahead_case> {
 protected:
  // Globals, weak ones, references, "@" names and names given twice.
  ElfImage object(unsigned count) {
    ElfBuilder b;
    b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x01000000, 0x01000000}));
    b.add_symbol({"loc", 0, 0, BIND_LOCAL, TYPE_NOTYPE, 0, 1});
    for (unsigned k = 0; k < count; ++k) {
      // The last ninth of the names repeats the first. With 20000 symbols, 20000 / 9 = 2222 leaves
      // 17778 different numbers, so symbol 17778 is called n0 again, apart from version suffixes,
      // which go by k.
      std::string name = "n" + std::to_string(k % (count - count / 9));
      // k = 7 gives "n7@V1" and k = 108 gives "n108@@V2": the odd ones are hidden versions, the
      // even ones default versions.
      if (k % 101 == 7) name += k % 2 ? "@V1" : "@@V2";
      uint8_t bind = k % 13 == 5 ? BIND_WEAK : BIND_GLOBAL;
      uint16_t shndx = k % 5 == 3 ? INDEX_UNDEF : 1;
      // Definitions lie at 0 or 4 in the 8 bytes of .text, while references have the value 0.
      b.add_symbol({name, shndx ? 4u * (k % 2) : 0u, 4, bind, TYPE_FUNC, 0, shndx});
    }
    ElfImage image = b.build();
    if (GetParam().damage) GetParam().damage(image, count);
    return image;
  }

  std::string link_all(uint8_t mode, uint32_t *blocks) {
    // These settings are read while the input is added, so they come first. The block counter is
    // set to zero so that it covers this run alone.
    table_->names_ahead_mode = mode;
    table_->names_ahead_least = 256;
    table_->names_ahead_blocks = 0;
    const ahead_case &c = GetParam();
    vof *first = input("a.o", object(c.count));
    if (!first) return "no input";
    // The result is recorded, not asserted: for a damaged object the modes must agree on the
    // refusal and the error code as well.
    bool added = add(first);
    std::string dump = std::string(added ? "added" : "refused") + " error " +
                       std::to_string(int(vof_last_error())) + "\n";
    vof_elf_link_hash_for_each(
        table_,
        [](vof_elf_link_hash_entry *h, void *out) {
          *static_cast<std::string *>(out) += entry_fields(h);
          return true;
        },
        &dump);
    vof_elf_link_hash_entry **slots = elf_data_of(first)->symbol_hashes;
    // Slots are compared only after a successful add; a refused input has no complete set of them.
    // The index k starts at the first global, since "loc" has no slot.
    for (unsigned k = 0; added && slots && k < c.count; ++k)
      dump += entry_text(slots[k] ? &slots[k]->link_entry : nullptr) + " ";
    *blocks = table_->names_ahead_blocks;
    return dump + "\n" + events() + diagnostics_;
  }
};

TEST_P(names_ahead, leave_what_the_link_thread_alone_leaves) {
  uint32_t blocks = 0;
  // The error code is part of the dump, so it is reset before each run. A value left by an earlier
  // one would otherwise show up as a difference.
  vof_set_error(vof_error_none);
  // Mode 1 keeps the work on the link's own thread. Its dump is what the other modes are measured
  // against, and its block count must be 0.
  std::string alone = link_all(1, &blocks);
  EXPECT_EQ(blocks, 0u);
  // As usual, with the threads refused, and with every block left to the
  // helpers, in order and from the last (whose records lie over the raw
  // symbols of blocks before them); whether they work any out as usual
  // depends on the machine.
  for (uint8_t mode : {0, 2, 3, 4}) {
    link_again();
    vof_set_error(vof_error_none);
    EXPECT_EQ(link_all(mode, &blocks), alone) << "mode " << int(mode);
    // The dumps must match in each mode, the block count only where it is predictable. Mode 2 must
    // count none, modes 3 and 4 must count some exactly when the case says yes. Mode 0 and the
    // "either" case depend on timing and are left out.
    if (mode != 0 && GetParam().helpers_work != ahead_case::either)
      EXPECT_EQ(blocks != 0, mode >= 3 && GetParam().helpers_work == ahead_case::yes) << int(mode);
  }
}

INSTANTIATE_TEST_SUITE_P(objects, names_ahead, testing::ValuesIn(ahead_cases),
                         [](const testing::TestParamInfo<ahead_case> &p) {
                           return std::string(p.param.name);
                         });

}  // namespace
