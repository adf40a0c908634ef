// Symbol versions of ELF links: version-script nodes becoming the records
// of .gnu.version_d, a shared library's versioned definitions becoming the
// needs of .gnu.version_r, versions an executable makes for itself, the
// errors of versioned names without a version, and the .gnu.version value
// of each dynamic symbol.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/versions.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace elf_link_test {
namespace {

using testsupport::ElfSectionDesc;

// ELF hashes of the names used below, worked out by hand.
constexpr uint32_t HASH_VERS_1 = 0x05aa7921, HASH_VERS_2 = 0x05aa7922, HASH_LIBVER = 0x09cc476f;

// Writes each value high byte first, the order versioned_library uses throughout: halves({3,
// 0x8002}) gives the bytes 00 03 80 02.
std::vector<uint8_t> halves(std::initializer_list<uint16_t> values) {
  std::vector<uint8_t> out;
  for (uint16_t v : values) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
  }
  return out;
}

std::vector<uint8_t> words(std::initializer_list<uint32_t> values) {
  return ElfBuilder::words(std::vector<uint32_t>(values));
}

// Appends the parts in order with no padding between them, so a caller must pass pieces whose
// lengths already keep the records aligned.
std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A verdef record and its one auxiliary record.
std::vector<uint8_t> definition(uint16_t flags, uint16_t index, uint32_t hash, uint32_t name,
                                uint32_t next) {
  // The head takes 20 bytes: four halves (version 1, flags, index, one auxiliary record) and three
  // words. The auxiliary record therefore starts at offset 20, and its 8 bytes bring the total to
  // 28. That is why callers pass 28 as the distance to the next record, and 0 for the last one.
  return join({halves({1, flags, index, 1}), words({hash, 20, next}), words({name, 0})});
}

// libver.so: f twice, the default f@@VERS_2 and the old f@VERS_1, and a
// plain g of the base version.
constexpr uint32_t STR_SONAME = 1, STR_F = 11, STR_VERS_1 = 13, STR_VERS_2 = 20, STR_G = 27;
// The STR_ constants are byte offsets into this table: libver.so fills 1 to 9, its terminator is
// at 10, f is at 11, and so on up to g at 27. Inserting or renaming a string shifts the ones after
// it, and their constants must follow. Taking sizeof of the array includes the last terminator, so
// g ends properly too.
const char LIB_STRINGS[] = "\0libver.so\0f\0VERS_1\0VERS_2\0g";

ElfImage versioned_library() {
  ElfBuilder b(true, EM_SPARC, ET_DYN);
  int dynstr =
      b.add_section({".dynstr", SHT_STRTAB, 2,
                     std::vector<uint8_t>(LIB_STRINGS, LIB_STRINGS + sizeof LIB_STRINGS), 0, 0, 1});
  // Symbols carry the index of .text before that section exists, so it is stated in advance: the
  // null section is 0, then .dynstr 1, .dynsym 2, .gnu.version 3 and .text 4. The check after
  // .text is added catches a section inserted in between.
  int text_index = 4;  // .text below
  auto symbol = [&](uint32_t name, uint32_t value) {
    // One 16-byte symbol: name, value and a size of 8, then 0x12 for a global function, a zero
    // byte and the section index.
    return join({words({name, value, 8}), {0x12, 0}, halves({uint16_t(text_index)})});
  };
  // The 16 zero bytes are the null symbol that a symbol table starts with. The two f entries
  // differ only in value, 0x108 and 0x100, so nothing but .gnu.version tells which version each
  // one has.
  int dynsym = b.add_section({".dynsym", SHT_DYNSYM, 2,
                              join({std::vector<uint8_t>(16, 0), symbol(STR_F, 0x108),
                                    symbol(STR_F, 0x100), symbol(STR_G, 0x110)}),
                              0, 0, 4, 16, uint32_t(dynstr), 1});
  // One half per .dynsym entry, in the same order. The null symbol has 0, the first f has 3
  // (VERS_2), the second f has 2 with the hidden bit 0x8000 (f@VERS_1, not the default), and g has
  // 1, the base version.
  b.add_section({".gnu.version", SHT_GNU_versym, 2, halves({0, 3, 0x8002, 1}), 0, 0, 2, 2,
                 uint32_t(dynsym), 0});
  // The 24 bytes from 0x100 hold the three functions of 8 bytes each, at 0x100, 0x108 and 0x110.
  int text =
      b.add_section({".text", SHT_PROGBITS, 6, std::vector<uint8_t>(24, 0), 0, 0x100, 4, 0, 0, 0});
  EXPECT_EQ(text, text_index);
  // Flag 1 marks the base definition, which is named after the library itself. The indexes 1, 2
  // and 3 are what the entries of .gnu.version refer to, and the closing 3 is the number of
  // definitions in the chain.
  b.add_section({".gnu.version_d", SHT_GNU_verdef, 2,
                 join({definition(1, 1, HASH_LIBVER, STR_SONAME, 28),
                       definition(0, 2, HASH_VERS_1, STR_VERS_1, 28),
                       definition(0, 3, HASH_VERS_2, STR_VERS_2, 0)}),
                 0, 0, 4, 0, uint32_t(dynstr), 3});
  // Tag 14 is DT_SONAME with its string offset; the pair of zeros ends the table.
  b.add_section(
      {".dynamic", SHT_DYNAMIC, 3, words({14, STR_SONAME, 0, 0}), 0, 0, 4, 8, uint32_t(dynstr), 0});
  b.add_segment({PT_LOAD, 0x200005, 0, 0, 0, 0x200, 0x300, 0x1000});
  return b.build();
}

// A version node whose patterns are names or "*".
vof_version_pattern *match_name(vof_version_pattern_head *head, vof_version_pattern *previous,
                                const char *name) {
  // Passing the previous match resumes the search just after it, so repeated calls yield the
  // matching patterns in list order; a null one starts at the head. A "*" matches any name.
  for (vof_version_pattern *p = previous ? previous->next : head->list; p; p = p->next)
    if (std::strcmp(p->pattern, "*") == 0 || std::strcmp(p->pattern, name) == 0) return p;
  return nullptr;
}

// Fixture for the tests below: it registers version nodes with the link, runs the sizing, and
// reads the resulting sections back as decoded records.
class versions_link : public elf_link {
 protected:
  vof_section *made(const char *name) {
    // Null when the link never chose a file to hold its dynamic sections, as well as when that
    // file lacks the named section.
    return table_->dynamic_file ? vof_linker_created_section(table_->dynamic_file, name) : nullptr;
  }
  // Decodes .dynamic with the output's own entry size and byte order. The loop stops at the
  // section's end and not at a null tag, so closing entries are returned as well. A section that
  // is missing or has no contents gives an empty list.
  std::vector<elf_dynamic_entry> dynamic_entries() {
    std::vector<elf_dynamic_entry> all;
    vof_section *d = made(".dynamic");
    const vof_elf_size_info *si = elf_backend(output_)->size_info;
    for (uint64_t at = 0; d && d->contents && at + si->sizeof_dyn <= d->size;
         at += si->sizeof_dyn) {
      elf_dynamic_entry e;
      si->swap_dyn_in(output_, d->contents + at, &e);
      all.push_back(e);
    }
    return all;
  }
  // Returns the value of the first entry with the tag. A missing tag is reported as a failure and
  // gives all ones, so the caller's comparison can go on without a crash.
  uint64_t tag_value(uint64_t tag) {
    for (const elf_dynamic_entry &e : dynamic_entries())
      if (e.d_tag == tag) return e.d_val;
    ADD_FAILURE() << "no tag " << std::hex << tag;
    return ~uint64_t{0};
  }
  // Unlike tag_value, a missing tag is no failure here, which lets a test assert that a tag is
  // absent.
  bool has_tag(uint64_t tag) {
    for (const elf_dynamic_entry &e : dynamic_entries())
      if (e.d_tag == tag) return true;
    return false;
  }
  // Runs the two sizing steps in the order they depend on; a failure of the first skips the
  // second. Inputs and version nodes have to be in place before the call. Without a soname the
  // output gets none, as the executables here want.
  bool size_all(const char *soname = nullptr) {
    vof_section *interp = nullptr;
    const char *no_filters[] = {nullptr};
    return vof_elf_size_dynamic_output(output_, soname, nullptr, nullptr, nullptr, nullptr,
                                       no_filters, &info_, &interp) &&
           vof_elf_size_dynsym_hash_dynstr(output_, &info_);
  }
  // Registers a version as the front end does: numbered 1, 2, ... in order.
  vof_version_node *version(const char *name, std::vector<const char *> globals,
                            std::vector<const char *> locals = {},
                            vof_version_node *parent = nullptr) {
    nodes_.emplace_back();
    vof_version_node *node = &nodes_.back();
    node->name = name;
    node->match = match_name;
    node->version_name_index = ~0u;
    node->global.list = patterns(globals);
    node->local.list = patterns(locals);
    if (parent) {
      // A node takes at most one parent here, so its dependency list is this single record.
      dependencies_.push_back({nullptr, parent});
      node->version_deps = &dependencies_.back();
    }
    unsigned number = 0;
    // Walks the addresses of the links, so the first node lands in info_.version_script itself and
    // later ones behind the last. With two nodes registered, number ends at 2 and the new node
    // becomes 3. A node with an empty name is numbered 0.
    vof_version_node **slot = &info_.version_script;
    for (; *slot; slot = &(*slot)->next) ++number;
    node->version_number = name[0] ? number + 1 : 0;
    *slot = node;
    return node;
  }
  vof_version_pattern *patterns(const std::vector<const char *> &texts) {
    vof_version_pattern *list = nullptr;
    // Building from the last text backwards leaves the list in the order the caller wrote. No
    // texts give a null list. Only the pointers are kept, so the strings have to outlive the link;
    // the tests pass literals.
    for (auto t = texts.rbegin(); t != texts.rend(); ++t) {
      patterns_.emplace_back();
      vof_version_pattern *p = &patterns_.back();
      p->pattern = *t;
      p->literal = std::strcmp(*t, "*") != 0;
      p->next = list;
      list = p;
    }
    return list;
  }
  // A verdef record of the output's .gnu.version_d at `at`.
  elf_verdef_record verdef_at(uint64_t at) {
    elf_verdef_record r{};
    vof_section *s = made(".gnu.version_d");
    EXPECT_TRUE(s && s->contents && at + VERDEF_SIZE <= s->size);
    // The expectation above does not stop the function, so the bounds are tested again before
    // reading. A record outside the section comes back zeroed, with the failure already noted.
    if (s && s->contents && at + VERDEF_SIZE <= s->size)
      vof_elf_swap_verdef_in(output_, s->contents + at, &r);
    return r;
  }
  uint64_t verdaux_name_at(uint64_t at) {
    elf_verdaux_record r{};
    vof_section *s = made(".gnu.version_d");
    EXPECT_TRUE(s && s->contents && at + VERDAUX_SIZE <= s->size);
    if (s && s->contents && at + VERDAUX_SIZE <= s->size)
      vof_elf_swap_verdaux_in(output_, s->contents + at, &r);
    return r.vda_name;
  }
  // Computes the value from the symbol's hash entry instead of reading .gnu.version. An unknown
  // name is reported and gives 0xffff.
  uint16_t versym(const char *name) {
    vof_elf_link_hash_entry *h = entry(name);
    EXPECT_NE(h, nullptr) << name;
    return h ? _vof_elf_symbol_version_index(&info_, h) : 0xffff;
  }

  // The link holds pointers to these records. A deque leaves its elements in place when it grows
  // at the end, whereas a vector could move them and leave the script list dangling.
  std::deque<vof_version_node> nodes_;
  std::deque<vof_version_pattern> patterns_;
  std::deque<vof_version_dependency> dependencies_;
};

// ------------------------------------------------------- version needs

TEST_F(versions_link, ExecutableNeedsTheLibraryVersionItUses) {
  info_.output_kind = output_executable;
  info_.make_sysv_hash = 1;
  // The undefined f is added before the library, so there is already a reference waiting when the
  // library's definitions come in.
  add_object("main.o", {{"_start"}, {"f", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  vof *lib = input("libver.so", versioned_library());
  ASSERT_TRUE(lib && add(lib)) << diagnostics_;
  ASSERT_TRUE(size_all()) << diagnostics_;

  // The reference took the default version.
  vof_elf_link_hash_entry *f = entry("f", true);
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(elf_entry_name(f), "f@@VERS_2");
  ASSERT_NE(f->peek().dynamic_index, -1);

  vof_elf_file_data *out = elf_data_of(output_);
  EXPECT_EQ(out->version_definition_count, 0u);
  // The library also defines f@VERS_1, but nothing refers to it, so a single record with a single
  // version is expected.
  ASSERT_EQ(out->version_need_count, 1u);
  elf_verneed_record *need = out->version_needs;
  ASSERT_NE(need, nullptr);
  EXPECT_EQ(need->vn_owner, lib);
  EXPECT_EQ(need->vn_next_record, nullptr);
  ASSERT_NE(need->vn_aux_records, nullptr);
  EXPECT_STREQ(need->vn_aux_records->vna_name_text, "VERS_2");
  EXPECT_EQ(need->vn_aux_records->vna_next_record, nullptr);
  // Numbered after the definitions (none here, so from 2).
  EXPECT_EQ(need->vn_aux_records->vna_other, 2u);
  // The symbol carries the same number as the need's vna_other; that match is how the loader ties
  // a symbol to its version. Numbers 0 and 1 are reserved for local and base symbols.
  EXPECT_EQ(_vof_elf_symbol_version_index(&info_, elf_follow_links(f)), 2u);
  EXPECT_TRUE(made(".gnu.version_d")->flags & EXCLUDE);

  // The section as written, names by final .dynstr offset: the file is the
  // soname DT_NEEDED names.
  vof_section *r = made(".gnu.version_r");
  ASSERT_FALSE(r->flags & EXCLUDE);
  ASSERT_EQ(r->size, VERNEED_SIZE + VERNAUX_SIZE);
  elf_verneed_record written{};
  elf_vernaux_record aux{};
  vof_elf_swap_verneed_in(output_, r->contents, &written);
  vof_elf_swap_vernaux_in(output_, r->contents + VERNEED_SIZE, &aux);
  EXPECT_EQ(written.vn_version, 1u);
  EXPECT_EQ(written.vn_cnt, 1u);
  // Offsets in the record count from its own start. The auxiliary record follows the 16-byte head
  // directly, and a next offset of 0 ends the chain.
  EXPECT_EQ(written.vn_aux, 16u);
  EXPECT_EQ(written.vn_next, 0u);
  EXPECT_EQ(written.vn_file, tag_value(DT_NEEDED));
  EXPECT_EQ(aux.vna_hash, HASH_VERS_2);
  EXPECT_EQ(aux.vna_flags, 0u);
  EXPECT_EQ(aux.vna_other, 2u);
  EXPECT_EQ(aux.vna_next, 0u);
  EXPECT_NE(aux.vna_name, 0u);
  EXPECT_NE(aux.vna_name, written.vn_file);
  EXPECT_LT(aux.vna_name, made(".dynstr")->size);

  EXPECT_EQ(tag_value(vof_dt_verneednum), 1u);
  EXPECT_TRUE(has_tag(vof_dt_verneed));
  EXPECT_FALSE(has_tag(vof_dt_verdef));
  EXPECT_TRUE(has_tag(DT_VERSYM));
  EXPECT_FALSE(made(".gnu.version")->flags & EXCLUDE);
  // One 16-bit value per dynamic symbol, the null symbol included.
  EXPECT_EQ(made(".gnu.version")->size, 2 * table_->dynamic_symbol_count);
}

TEST_F(versions_link, LibraryLoadedForAnotherLibraryGivesNoNeed) {
  info_.output_kind = output_executable;
  add_object("main.o", {{"_start"}, {"f", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  vof *lib = input("libver.so", versioned_library());
  ASSERT_NE(lib, nullptr);
  // The class has to be set before the library is added, because it marks the library as loaded
  // only on behalf of another one.
  vof_elf_set_dynamic_library_class(lib, LIB_CLASS_FROM_NEEDED);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  ASSERT_TRUE(size_all()) << diagnostics_;
  EXPECT_EQ(elf_data_of(output_)->version_need_count, 0u);
  EXPECT_TRUE(made(".gnu.version_r")->flags & EXCLUDE);
  // With neither definitions nor needs, a version table would tell nothing, so it is left out too
  // and f gets 0.
  EXPECT_TRUE(made(".gnu.version")->flags & EXCLUDE);
  EXPECT_EQ(_vof_elf_symbol_version_index(&info_, entry("f", true)), 0u);
}

TEST_F(versions_link, ScriptDefinitionDropsTheLibraryVersion) {
  info_.output_kind = output_executable;
  add_object("main.o", {{"_start"}, {"f", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  vof *lib = input("libver.so", versioned_library());
  ASSERT_TRUE(lib && add(lib)) << diagnostics_;
  vof_elf_link_hash_entry *f = entry("f@@VERS_2");
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->peek().version_info.verdef, nullptr);
  // The script's value replaces the library's: the library's version record
  // must not pass for a version-script node of the new definition.
  ASSERT_TRUE(vof_elf_record_link_assignment(output_, &info_, "f@@VERS_2", false, false));
  EXPECT_EQ(f->peek().version_info.node, nullptr);
  ASSERT_TRUE(size_all()) << diagnostics_;
  // The executable now defines VERS_2 itself.
  ASSERT_NE(f->peek().version_info.node, nullptr);
  EXPECT_STREQ(f->peek().version_info.node->name, "VERS_2");
  // Index 1 belongs to the base definition, so VERS_2 gets 2, and the count is 2 with the base
  // included.
  EXPECT_EQ(_vof_elf_symbol_version_index(&info_, f), 2u);
  EXPECT_EQ(elf_data_of(output_)->version_definition_count, 2u);
  EXPECT_EQ(elf_data_of(output_)->version_need_count, 0u);
}

TEST_F(versions_link, ProgramVariableKeepsItsNameAgainstALibraryFunction) {
  info_.output_kind = output_executable;
  vof *main = add_object("main.o", {{"_start"}, {"f", BIND_GLOBAL, TYPE_OBJECT, 1, 4}});
  vof *lib = input("libver.so", versioned_library());
  ASSERT_TRUE(lib && add(lib)) << diagnostics_;
  vof_elf_link_hash_entry *f = entry("f");
  ASSERT_NE(f, nullptr);
  // The entry is looked up under the plain name, without following links: f itself must still be
  // the definition from main.o and not have become a link to f@@VERS_2.
  EXPECT_EQ(f->link_entry.type, link_hash_defined);
  EXPECT_EQ(owner_of(f), main);
  EXPECT_EQ(f->elf_type, STT_OBJECT);
}

TEST_F(versions_link, LaterProgramDefinitionTakesOverTheDefaultVersion) {
  info_.output_kind = output_executable;
  add_object("start.o", {{"_start"}, {"f", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  vof *lib = input("libver.so", versioned_library());
  ASSERT_TRUE(lib && add(lib)) << diagnostics_;
  // Comes after the library on purpose: by then f already leads to the library's f@@VERS_2, and
  // the new definition has to replace that one.
  vof *late = add_object("late.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 4}});
  vof_elf_link_hash_entry *f = entry("f", true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(owner_of(f), late);
  EXPECT_TRUE(f->defined_regular);
  // Both spellings must end at one entry, or references to the versioned name would still reach
  // the library.
  EXPECT_EQ(entry("f@@VERS_2", true), f);
  ASSERT_TRUE(size_all()) << diagnostics_;
  // Nothing of the library is used: no version needed.
  EXPECT_EQ(elf_data_of(output_)->version_need_count, 0u);
}

// Adding a library drops its sections, .dynamic with them: the soname is the
// name the link recorded, which also names the imported default version.
TEST_F(versions_link, SonameOutlivesTheLibrarySections) {
  info_.output_kind = output_executable;
  info_.default_imported_version = 1;
  add_object("main.o", {{"_start"}, {"g", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  // The file name differs from the soname, so a result derived from the path would show up as
  // libver-1.so.
  vof *lib = input("lib/libver-1.so", versioned_library());
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(vof_elf_soname(lib), nullptr);
  ASSERT_TRUE(add(lib)) << diagnostics_;
  EXPECT_EQ(lib->first_section, nullptr);
  EXPECT_STREQ(vof_elf_soname(lib), "libver.so");
  vof_elf_file_data *t = elf_data_of(lib);
  // The library has three definitions of its own; the imported default version adds another at the
  // end. Stopping here also keeps the index below in range.
  ASSERT_GT(t->version_definition_count, 3u);
  EXPECT_STREQ(t->version_definitions[t->version_definition_count - 1].vd_name_text, "libver.so");
  EXPECT_EQ(entry("g", true)->link_entry.type, link_hash_defined);
  EXPECT_EQ(vof_elf_soname(output_), nullptr);
}

// ------------------------------------------------- version definitions

TEST_F(versions_link, ScriptVersionsBecomeDefinitions) {
  info_.output_kind = output_shared;
  // VERS_1 claims f and hides the rest with "*", VERS_2 claims g and inherits from VERS_1, and
  // VERS_3 is empty. The object's h is listed nowhere.
  vof_version_node *v1 = version("VERS_1", {"f"}, {"*"});
  version("VERS_2", {"g"}, {}, v1);
  version("VERS_3", {});
  add_object("a.o", {{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0},
                     {"g", BIND_GLOBAL, TYPE_FUNC, 1, 4},
                     {"h", BIND_GLOBAL, TYPE_FUNC, 1, 4}});
  ASSERT_TRUE(size_all("libt.so")) << diagnostics_;

  // Base, VERS_1, VERS_2 (one parent), VERS_3.
  ASSERT_EQ(elf_data_of(output_)->version_definition_count, 4u);
  // A definition takes 20 bytes plus 8 for each name. VERS_2 has two names, its own and its
  // parent's, hence 36; the others take 28.
  ASSERT_EQ(made(".gnu.version_d")->size, 28u + 28 + 36 + 28);
  elf_verdef_record base = verdef_at(0);
  EXPECT_EQ(base.vd_flags, 1u);
  EXPECT_EQ(base.vd_ndx, 1u);
  EXPECT_EQ(base.vd_aux, 20u);
  EXPECT_EQ(base.vd_next, 28u);
  EXPECT_EQ(verdaux_name_at(20), tag_value(DT_SONAME));
  // Adding up the sizes gives the starts: 28 for VERS_1, 56 for VERS_2 and 56 + 36 = 92 for
  // VERS_3.
  elf_verdef_record d1 = verdef_at(28), d2 = verdef_at(56), d3 = verdef_at(92);
  EXPECT_EQ(d1.vd_ndx, 2u);
  EXPECT_EQ(d1.vd_hash, HASH_VERS_1);
  EXPECT_EQ(d1.vd_flags, 0u);
  EXPECT_EQ(d1.vd_next, 28u);
  EXPECT_EQ(d2.vd_ndx, 3u);
  EXPECT_EQ(d2.vd_cnt, 2u);
  EXPECT_EQ(d2.vd_hash, HASH_VERS_2);
  EXPECT_EQ(d2.vd_next, 36u);
  // The parent is named by VERS_1's own name.
  EXPECT_EQ(verdaux_name_at(56 + 28), verdaux_name_at(28 + 20));
  // A version nothing uses and that lists nothing is weak; it ends the chain.
  EXPECT_EQ(d3.vd_ndx, 4u);
  EXPECT_EQ(d3.vd_flags, 2u);
  EXPECT_EQ(d3.vd_next, 0u);
  EXPECT_EQ(tag_value(vof_dt_verdefnum), 4u);

  // Every version is an absolute symbol of .dynsym named like its record.
  vof_elf_link_hash_entry *s1 = entry("VERS_1");
  ASSERT_NE(s1, nullptr);
  EXPECT_TRUE(s1->defined_regular);
  EXPECT_EQ(s1->elf_type, STT_OBJECT);
  ASSERT_NE(s1->peek().dynamic_index, -1);
  EXPECT_EQ(s1->peek().dynstr_offset, verdaux_name_at(28 + 20));
  EXPECT_EQ(versym("VERS_1"), 2u);
  EXPECT_EQ(versym("VERS_3"), 4u);

  EXPECT_EQ(versym("f"), 2u);
  // g also matches the "*" of VERS_1, yet its exact global name in VERS_2 wins.
  EXPECT_EQ(versym("g"), 3u);
  // local: * of VERS_1 hides h.
  EXPECT_EQ(entry("h")->peek().dynamic_index, -1);
  EXPECT_TRUE(entry("h")->made_local);
}

TEST_F(versions_link, DefaultVersionDefinitionSharesTheBaseName) {
  info_.output_kind = output_shared;
  info_.default_version_definition = 1;
  version("V1", {"f"});
  add_object("a.o", {{"f"}, {"g", BIND_GLOBAL, TYPE_FUNC, 1, 4}});
  ASSERT_TRUE(size_all("libd.so")) << diagnostics_;
  ASSERT_EQ(elf_data_of(output_)->version_definition_count, 3u);
  // Two heads of 20 bytes come first, then one name record of 8 at offset 40 that both use, then
  // V1 with 28 at offset 48. The base reaches the name by 0 + 40 and the second definition by 20 +
  // 20.
  ASSERT_EQ(made(".gnu.version_d")->size, 20u + 20 + 8 + 28);
  elf_verdef_record base = verdef_at(0), second = verdef_at(20), v1 = verdef_at(48);
  EXPECT_EQ(base.vd_aux, 40u);
  EXPECT_EQ(base.vd_next, 20u);
  EXPECT_EQ(second.vd_flags, 0u);
  EXPECT_EQ(second.vd_ndx, 2u);
  EXPECT_EQ(second.vd_aux, 20u);
  EXPECT_EQ(second.vd_hash, base.vd_hash);
  EXPECT_EQ(second.vd_next, 28u);
  // The default definition takes index 2, so script versions move up by one: V1 is number 1 in the
  // script but index 3 here.
  EXPECT_EQ(v1.vd_ndx, 3u);
  EXPECT_EQ(verdaux_name_at(40), tag_value(DT_SONAME));
  // The library's own name is a symbol of the default version.
  EXPECT_EQ(versym("libd.so"), 2u);
  EXPECT_EQ(versym("f"), 3u);
  EXPECT_EQ(versym("g"), 2u);  // no node: the default version
}

TEST_F(versions_link, ExecutableMakesAVersionNoScriptNames) {
  info_.output_kind = output_pie;
  info_.export_all_dynamic = 1;
  version("V1", {"f"});
  // VERS has no node. An executable gets one appended to the script list, while a shared library
  // with such a name fails, as the failure cases show.
  add_object("a.o", {{"f"}, {"foo@VERS", BIND_GLOBAL, TYPE_FUNC, 1, 4}});
  ASSERT_TRUE(size_all()) << diagnostics_;
  vof_version_node *made_node = info_.version_script->next;
  ASSERT_NE(made_node, nullptr);
  EXPECT_STREQ(made_node->name, "VERS");
  EXPECT_EQ(made_node->version_number, 2u);
  EXPECT_TRUE(made_node->version_used);
  EXPECT_EQ(elf_data_of(output_)->version_definition_count, 3u);
  // The base and V1 take 28 bytes each, so the new definition starts at 56. Its index is its
  // version number 2 plus one for the base.
  EXPECT_EQ(verdef_at(56).vd_ndx, 3u);
  // A non-default version: the hidden bit.
  EXPECT_EQ(versym("foo@VERS"), 3u | VERSYM_HIDDEN_BIT);
  EXPECT_EQ(versym("f"), 2u);
}

// ------------------------------------------------------------- errors

struct failure_case {
  const char *name;
  bool script;           // VERS_1 { global: f; h; }
  bool allow_missing;    // allow_missing_versions
  const char *symbol;    // the object's second symbol
  const char *expected;  // report, or null for success
};

// In the first two rows missing versions are allowed and the link still fails: the allowance
// covers script patterns that match nothing, not symbol names with an unknown version. In the two
// rows with k, the script lists h but the object defines only f and k.
const failure_case failure_cases[] = {
    {"library_name_without_node", false, true, "foo@VERS_9",
     "version node not found for symbol foo@VERS_9"},
    {"library_name_of_unknown_version", true, true, "foo@@VERS_9",
     "version node not found for symbol foo@@VERS_9"},
    {"pattern_naming_nothing", true, false, "k", "h: undefined version: VERS_1"},
    {"pattern_naming_nothing_allowed", true, true, "k", nullptr},
    // h exists only as h@@VERS_1: the pattern is versioned, not missing.
    {"pattern_with_versioned_definition", true, false, "h@@VERS_1", nullptr},
};

class VersionFailure : public versions_link, public testing::WithParamInterface<failure_case> {};

TEST_P(VersionFailure, IsReportedAndFailsTheSizing) {
  const failure_case &c = GetParam();
  info_.output_kind = output_shared;
  info_.allow_missing_versions = c.allow_missing;
  // The node must be registered before the sizing, which is where names and patterns are checked
  // against it.
  if (c.script) version("VERS_1", {"f", "h"});
  add_object("a.o", {{"f"}, {c.symbol, BIND_GLOBAL, TYPE_FUNC, 1, 4}});
  bool sized = size_all("libx.so");
  // A row without a message expects success, so the checks of the report and the error code are
  // skipped.
  if (!c.expected) {
    EXPECT_TRUE(sized) << diagnostics_;
    return;
  }
  EXPECT_FALSE(sized);
  EXPECT_NE(diagnostics_.find(c.expected), std::string::npos) << diagnostics_;
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionFailure, testing::ValuesIn(failure_cases),
                         [](const testing::TestParamInfo<failure_case> &p) {
                           // The names become part of the test names, so they must be unique and
                           // consist of letters, digits and underscores.
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace elf_link_test
