// Link-once sections and COMDAT groups seen twice, section start/stop
// symbols, and input-section flag lists.
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace {

using namespace elf_link_test;

constexpr uint32_t SHT_GROUP_TYPE = 17, SHF_GROUP_FLAG = 0x200, GRP_COMDAT = 1;

// The last part of the section name, f, is the key by which copies are recognised; it is also the
// signature used by group_object.
ElfImage linkonce_object() {
  ElfBuilder b;
  int text = b.add_progbits(".gnu.linkonce.t.f", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008}));
  b.add_symbol({"f", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text)});
  return b.build();
}

// A COMDAT group "f" whose one member .text.f defines f.
ElfImage group_object() {
  ElfBuilder b;
  // Section 2 is .text.f, which is added later. The numbers 2 and 3 in this function rest on
  // .group being added first and .text.f second, so another section put before them would shift
  // both.
  b.add_symbol({"f", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, 2});
  testsupport::ElfSectionDesc group;
  group.name = ".group";
  group.type = SHT_GROUP_TYPE;
  // A group's contents are a flag word followed by the section numbers of its members, here only
  // section 2.
  group.data = ElfBuilder::words({GRP_COMDAT, 2});
  group.entsize = 4;
  group.link = 3;  // .symtab: after the two sections
  // sh_info names the signature symbol, so the group is known as f, and copies in other files are
  // matched by that name.
  group.info = b.symbol_index("f");
  b.add_section(group);
  b.add_progbits(".text.f", SHF_ALLOC_EXEC | SHF_GROUP_FLAG, ElfBuilder::words({0x81c3e008}));
  return b.build();
}

class groups : public elf_link {
 protected:
  // True means that an earlier copy is already in the link and this one is dropped. The first copy
  // asked about returns false and is remembered through info_, so the order of the calls decides
  // which file wins.
  bool already_linked(vof *file, const char *name) {
    vof_section *s = section_of(file, name);
    EXPECT_NE(s, nullptr) << name;
    return s && file->vector->op_section_already_linked(file, s, &info_);
  }
};

TEST_F(groups, second_linkonce_copy_is_discarded) {
  vof *a = input("a.o", linkonce_object());
  vof *b = input("b.o", linkonce_object());
  EXPECT_FALSE(already_linked(a, ".gnu.linkonce.t.f"));
  EXPECT_TRUE(already_linked(b, ".gnu.linkonce.t.f"));
  vof_section *dropped = section_of(b, ".gnu.linkonce.t.f");
  // A dropped section is sent to the absolute section, and kept_section leads to the copy that
  // replaces it.
  EXPECT_EQ(dropped->output_section, vof_abs_section_ptr);
  EXPECT_EQ(dropped->kept_section, section_of(a, ".gnu.linkonce.t.f"));
  // Its symbols then no longer define anything.
  ASSERT_TRUE(add(a));
  // Both files were decided on before any symbols are added. That order lets b.o's f be passed
  // over, with no event for a second definition.
  ASSERT_TRUE(add(b));
  EXPECT_EQ(events(), "");
  EXPECT_EQ(owner_of(entry("f")), a);
}

TEST_F(groups, second_comdat_group_drops_its_members) {
  vof *a = input("a.o", group_object());
  vof *b = input("b.o", group_object());
  ASSERT_NE(section_of(a, ".group"), nullptr);
  EXPECT_FALSE(already_linked(a, ".group"));
  EXPECT_TRUE(already_linked(b, ".group"));
  // Members are decided through their group, never on their own.
  EXPECT_FALSE(already_linked(b, ".text.f"));
  vof_section *member = section_of(b, ".text.f");
  EXPECT_EQ(member->output_section, vof_abs_section_ptr);
  // The member points at the surviving group as a whole, not at its counterpart.
  // _vof_elf_kept_copy_of_section below finds the matching member inside that group.
  EXPECT_EQ(member->kept_section, section_of(a, ".group"));
  EXPECT_NE(section_of(a, ".text.f")->output_section, vof_abs_section_ptr);
  vof_section *kept = _vof_elf_kept_copy_of_section(member, &info_);
  EXPECT_EQ(kept, section_of(a, ".text.f"));
}

TEST_F(groups, single_member_group_matches_linkonce_with_same_symbols) {
  vof *a = input("a.o", linkonce_object());
  vof *b = input("b.o", group_object());
  EXPECT_FALSE(already_linked(a, ".gnu.linkonce.t.f"));
  // The two kinds of section match here because the group has a single member and both sides
  // define just f. The member then points straight at the link-once section.
  EXPECT_TRUE(already_linked(b, ".group"));
  EXPECT_EQ(section_of(b, ".text.f")->output_section, vof_abs_section_ptr);
  EXPECT_EQ(section_of(b, ".text.f")->kept_section, section_of(a, ".gnu.linkonce.t.f"));
}

TEST_F(groups, linkonce_after_single_member_group_with_same_symbols) {
  vof *a = input("a.o", group_object());
  vof *b = input("b.o", linkonce_object());
  EXPECT_FALSE(already_linked(a, ".group"));
  EXPECT_TRUE(already_linked(b, ".gnu.linkonce.t.f"));
  // In this direction the link-once copy points at the group's member, .text.f, and not at .group.
  EXPECT_EQ(section_of(b, ".gnu.linkonce.t.f")->kept_section, section_of(a, ".text.f"));
}

struct bound_case {
  const char *name;
  unsigned visibility;
  bool made_local;
};

class bound_symbol : public elf_link, public testing::WithParamInterface<bound_case> {};

TEST_P(bound_symbol, defines_referenced_start_stop_names) {
  // The name has to be referenced first: an undefined symbol is what gets defined, and a name the
  // table lacks gives null, as the test after this one shows.
  vof *a = add_object("a.o", {{GetParam().name, BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof_section *text = section_of(a, ".text");
  vof_link_hash_entry *h = output_->vector->op_define_start_stop(&info_, GetParam().name, text);
  ASSERT_NE(h, nullptr);
  vof_elf_link_hash_entry *e = elf_entry(h);
  EXPECT_EQ(h->type, link_hash_defined);
  EXPECT_EQ(h->u.def.section, text);
  EXPECT_TRUE(e->section_bound);
  EXPECT_TRUE(e->defined_regular);
  // The reference itself has default visibility, so protected can only come from the definition
  // made here. A __start_ name stays global but protected, while a .startof. name is made local
  // instead.
  EXPECT_EQ(elf_visibility(e->st_other), GetParam().visibility);
  EXPECT_EQ(bool(e->made_local), GetParam().made_local);
}

const bound_case bound_cases[] = {
    {"__start_mysec", STV_PROTECTED, false},
    {".startof.mysec", STV_DEFAULT, true},
};

INSTANTIATE_TEST_SUITE_P(names, bound_symbol, testing::ValuesIn(bound_cases),
                         [](const testing::TestParamInfo<bound_case> &p) {
                           // Test names may not hold a dot, so the symbol name cannot serve as
                           // one. This gives only two names; a further case of either kind would
                           // need its own.
                           return std::string(p.param.name[0] == '.' ? "dotted" : "plain");
                         });

TEST_F(groups, bound_symbol_leaves_definitions_alone) {
  add_object("a.o", {{"__stop_mysec", BIND_GLOBAL, TYPE_NOTYPE, 1, 0, 0, 0}});
  // Null has two causes: here the symbol already has a definition, and on the next line the table
  // has no such name.
  EXPECT_EQ(vof_elf_define_bound_symbol(&info_, "__stop_mysec", vof_abs_section_ptr), nullptr);
  EXPECT_EQ(vof_elf_define_bound_symbol(&info_, "__stop_unknown", vof_abs_section_ptr), nullptr);
}

TEST_F(groups, flag_list_selects_sections) {
  ElfBuilder b;
  b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0}));
  b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0}));
  vof *a = input("a.o", b.build());
  vof_flag_list_element without_exec{nullptr, "SHF_EXECINSTR", 1, 0};
  // The list starts at with_alloc and goes on to without_exec. The 1 in the other element marks
  // its flag as one the section must not have.
  vof_flag_list_element with_alloc{&without_exec, "SHF_ALLOC", 0, 0};
  vof_flag_info flags{0, 0, &with_alloc, 0};
  auto lookup = output_->vector->op_section_flags_lookup;
  // The names become two masks, SHF_ALLOC (2) as required and SHF_EXECINSTR (4) as excluded. .data
  // has flags 3, which include 2 and not 4, so it matches; .text has 6, which includes the
  // excluded 4.
  EXPECT_TRUE(lookup(&info_, &flags, section_of(a, ".data")));
  EXPECT_FALSE(lookup(&info_, &flags, section_of(a, ".text")));
  EXPECT_EQ(flags.required, 0x2u);
  EXPECT_EQ(flags.excluded, 0x4u);
}

TEST_F(groups, unknown_flag_name_fails) {
  ElfBuilder b;
  b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0}));
  vof *a = input("a.o", b.build());
  vof_flag_list_element bogus{nullptr, "SHF_BOGUS", 0, 0};
  vof_flag_info flags{0, 0, &bogus, 0};
  EXPECT_FALSE(_vof_elf_match_section_flag_list(&info_, &flags, section_of(a, ".data")));
  // After a failure the masks are not marked as worked out, so the half-read list is not taken for
  // a finished one.
  EXPECT_FALSE(flags.initialised);
  EXPECT_EQ(events(), "report unrecognized INPUT_SECTION_FLAG %s\n");
}

}  // namespace
