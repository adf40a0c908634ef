// ELF symbol resolution: one name met in two ordinary objects (strong, weak,
// undefined, common, TLS, visibility), version states and the default-version
// indirections, and the flag fix-up before dynamic sizing.
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace {

using namespace elf_link_test;

// One row per ordered pair. The order matters, since the entry made for a.o is what the symbol
// from b.o is merged into.
struct resolve_case {
  const char *name;
  symbol_spec first;   // in a.o
  symbol_spec second;  // in b.o
  // Whether adding b.o succeeds. A multiple definition is only reported through a callback and
  // still counts as success, while a TLS mismatch makes the add fail.
  bool ok;
  // State of the entry after both objects. In rows that fail it is the state left by a.o, as the
  // refused symbol must not alter it.
  vof_link_hash_type type;
  int owner;               // 0 a.o, 1 b.o, -1 not checked
  // The rows with commons show kind and size of the newcomer: kind 5 size 8 for a common of 8
  // bytes, kind 3 size 0 for a definition.
  const char *event;       // a callback line expected ("" none at all)
  const char *diagnostic;  // a diagnostic expected ("" none)
};

// The fields after the name are binding, type, section index, value, size and other. This one is a
// 4-byte symbol at the start of section 1.
symbol_spec def(uint8_t bind = BIND_GLOBAL, uint8_t type = TYPE_FUNC) {
  return {"x", bind, type, 1, 0, 4, 0};
}
symbol_spec undef(uint8_t bind = BIND_GLOBAL, uint8_t type = TYPE_NOTYPE, uint8_t other = 0) {
  return {"x", bind, type, INDEX_UNDEF, 0, 0, other};
}
// A common symbol has no address, so ELF keeps its alignment in the value field. That is why
// alignment stands where def() has the offset.
symbol_spec common(uint32_t size, uint32_t alignment = 4) {
  return {"x", BIND_GLOBAL, TYPE_OBJECT, INDEX_COMMON, alignment, size, 0};
}

// The strong definition wins regardless of order, the first of two weak ones is kept, and a
// definition replaces a common. Among commons the larger size wins. TLS and non-TLS uses of one
// name never merge, whether they are definitions or references.
const resolve_case resolve_cases[] = {
    {"strong_then_strong", def(), def(), true, link_hash_defined, 0,
     "multiple definition of x in b.o", ""},
    {"weak_then_strong", def(BIND_WEAK), def(), true, link_hash_defined, 1, "", ""},
    {"strong_then_weak", def(), def(BIND_WEAK), true, link_hash_defined, 0, "", ""},
    {"weak_then_weak", def(BIND_WEAK), def(BIND_WEAK), true, link_hash_defweak, 0, "", ""},
    {"undefined_then_defined", undef(), def(), true, link_hash_defined, 1, "", ""},
    {"defined_then_undefined", def(), undef(), true, link_hash_defined, 0, "", ""},
    {"weak_undefined_stays_weak", undef(BIND_WEAK), undef(BIND_WEAK), true, link_hash_undefweak, -1,
     "", ""},
    {"common_then_larger_common", common(4), common(8), true, link_hash_common, -1,
     "multiple common x in b.o kind 5 size 8", ""},
    {"common_then_definition", common(4), def(BIND_GLOBAL, TYPE_OBJECT), true, link_hash_defined, 1,
     "multiple common x in b.o kind 3 size 0", ""},
    {"definition_then_common", def(BIND_GLOBAL, TYPE_OBJECT), common(8), true, link_hash_defined, 0,
     "multiple common x in b.o kind 5 size 8", ""},
    {"tls_definition_against_data", def(BIND_GLOBAL, TYPE_TLS), def(BIND_GLOBAL, TYPE_OBJECT),
     false, link_hash_defined, 0, "",
     "x: TLS definition in a.o section .text mismatches non-TLS definition in b.o section .text"},
    {"tls_reference_against_reference", undef(BIND_GLOBAL, TYPE_TLS),
     undef(BIND_GLOBAL, TYPE_OBJECT), false, link_hash_undefined, -1, "",
     "x: TLS reference in a.o mismatches non-TLS reference in b.o"},
    {"data_reference_against_tls_definition", undef(BIND_GLOBAL, TYPE_OBJECT),
     def(BIND_GLOBAL, TYPE_TLS), false, link_hash_undefined, -1, "",
     "x: TLS definition in b.o section .text mismatches non-TLS reference in a.o"},
};

class resolve_pair : public elf_link, public testing::WithParamInterface<resolve_case> {};

// Adds the two objects in order, then checks result, entry, callbacks and diagnostics. Rows with
// an empty event or diagnostic require complete silence there.
TEST_P(resolve_pair, merges_as_expected) {
  const resolve_case &c = GetParam();
  vof *a = add_object("a.o", {c.first});
  // b.o is opened and added in separate steps so that a refusal can be checked as a result instead
  // of stopping the test.
  vof *b = input("b.o", object_with({c.second}));
  ASSERT_NE(b, nullptr);
  bool ok = add(b);
  EXPECT_EQ(ok, c.ok) << diagnostics_;
  if (!c.ok) {
    EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  }
  // The second argument makes the lookup follow indirect entries to the symbol they stand for.
  vof_elf_link_hash_entry *h = entry("x", true);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->link_entry.type, c.type);
  // Undefined and common entries have no defining section, so those rows use -1 and skip the
  // check.
  if (c.owner >= 0) {
    EXPECT_EQ(owner_of(h), c.owner == 0 ? a : b);
  }
  if (*c.event)
    EXPECT_NE(events().find(c.event), std::string::npos) << events();
  else
    EXPECT_EQ(events(), "");
  if (*c.diagnostic)
    EXPECT_NE(diagnostics_.find(c.diagnostic), std::string::npos) << diagnostics_;
  else
    EXPECT_EQ(diagnostics_, "");
}

INSTANTIATE_TEST_SUITE_P(pairs, resolve_pair, testing::ValuesIn(resolve_cases),
                         [](const testing::TestParamInfo<resolve_case> &p) {
                           return std::string(p.param.name);
                         });

using resolve = elf_link;

// Size and alignment are merged separately and each takes the maximum. Here both come from b.o.
TEST_F(resolve, common_takes_larger_size_and_alignment_from_st_value) {
  add_object("a.o", {common(4, 4)});
  add_object("b.o", {common(16, 8)});
  vof_elf_link_hash_entry *h = entry("x");
  ASSERT_EQ(h->link_entry.type, link_hash_common);
  EXPECT_EQ(h->link_entry.u.common.size, 16u);
  EXPECT_EQ(h->size, 16u);
  // Alignment is stored as a power of two: 8 = 2^3.
  EXPECT_EQ(h->link_entry.u.common.info->alignment_power, 3u);
}

// Checks x, referenced weakly and then defined, beside y, referenced strongly and then defined, to
// show that the flags add up across objects.
TEST_F(resolve, flags_record_who_refers_and_defines) {
  add_object("a.o", {undef(BIND_WEAK), {"y", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  add_object("b.o", {def(), {"y", BIND_GLOBAL, TYPE_OBJECT, 1, 4, 4, 0}});
  vof_elf_link_hash_entry *x = entry("x");
  EXPECT_TRUE(x->referenced_regular);
  // The only reference to x is weak. It counts as a reference but must not set the strong flag.
  EXPECT_FALSE(x->referenced_regular_strong);
  EXPECT_TRUE(x->defined_regular);
  EXPECT_FALSE(x->from_non_elf);
  EXPECT_EQ(x->elf_type, TYPE_FUNC);
  EXPECT_EQ(x->size, 4u);
  vof_elf_link_hash_entry *y = entry("y");
  EXPECT_TRUE(y->referenced_regular_strong);
  EXPECT_EQ(y->link_entry.u.def.value, 4u);
  // Nothing here asks for a dynamic symbol, and -1 means that no index has been assigned.
  EXPECT_EQ(y->peek().dynamic_index, -1);
}

// Hidden is stricter than protected and replaces it. The definition in c.o has default visibility
// and must not loosen the result again.
TEST_F(resolve, most_constraining_visibility_wins) {
  add_object("a.o", {undef(BIND_GLOBAL, TYPE_NOTYPE, STV_PROTECTED)});
  add_object("b.o", {undef(BIND_GLOBAL, TYPE_NOTYPE, STV_HIDDEN)});
  add_object("c.o", {def()});
  EXPECT_EQ(elf_visibility(entry("x")->st_other), STV_HIDDEN);
}

TEST_F(resolve, weak_definition_after_strong_keeps_size) {
  add_object("a.o", {{"x", BIND_GLOBAL, TYPE_OBJECT, 1, 0, 4, 0}});
  // The sizes differ on purpose, 8 against 4, so that taking over the weak symbol's size would be
  // noticed.
  add_object("b.o", {{"x", BIND_WEAK, TYPE_OBJECT, 1, 0, 8, 0}});
  // A weak second definition is skipped without changing the size.
  EXPECT_EQ(entry("x")->size, 4u);
  EXPECT_EQ(diagnostics_, "");
}

// The first reference guesses OBJECT, the definition says FUNC, and the later reference says
// OBJECT again. The type from the definition has to last, without a diagnostic.
TEST_F(resolve, later_reference_types_do_not_override_a_definition) {
  add_object("a.o", {{"x", BIND_GLOBAL, TYPE_OBJECT, INDEX_UNDEF, 0, 0, 0}});
  add_object("b.o", {{"x", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0}});
  add_object("c.o", {{"x", BIND_GLOBAL, TYPE_OBJECT, INDEX_UNDEF, 0, 0, 0}});
  EXPECT_EQ(entry("x")->elf_type, TYPE_FUNC);
  EXPECT_EQ(diagnostics_, "");
}

// Version states come from the last "@" of the name.
struct version_case {
  const char *label;
  const char *name;
  unsigned state;
};

// Two signs at the last position mean the default version and one means a hidden version, so
// a@b@@c is default despite its earlier single sign. With nothing in front of the sign, as in @V1,
// the state is default too.
const version_case version_cases[] = {
    {"no_at", "plain", VSTATE_NONE},        {"single_at", "f@V1", VSTATE_HIDDEN},
    {"double_at", "f@@V1", VSTATE_DEFAULT}, {"last_at_decides", "a@b@@c", VSTATE_DEFAULT},
    {"leading_at", "@V1", VSTATE_DEFAULT},
};

class version_state : public elf_link, public testing::WithParamInterface<version_case> {};

// An undefined reference is enough, because the state is derived from the name and not from a
// definition.
TEST_P(version_state, follows_the_last_at) {
  const version_case &c = GetParam();
  add_object("a.o", {{c.name, BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  vof_elf_link_hash_entry *h = entry(c.name);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->version_state, c.state);
}

INSTANTIATE_TEST_SUITE_P(names, version_state, testing::ValuesIn(version_cases),
                         [](const testing::TestParamInfo<version_case> &p) {
                           return std::string(p.param.label);
                         });

// Defining f@@V1 creates two more entries, f and f@V1, both indirect and both leading to the full
// name.
TEST_F(resolve, default_version_answers_to_short_and_hidden_names) {
  add_object("a.o", {{"f@@V1", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0},
                     {"user", BIND_GLOBAL, TYPE_FUNC, 1, 4, 4, 0}});
  vof_elf_link_hash_entry *full = entry("f@@V1");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->link_entry.type, link_hash_defined);
  // Looked up without following, to see the indirect entry itself. The later lookup with true
  // checks where it leads.
  vof_elf_link_hash_entry *short_name = entry("f");
  ASSERT_NE(short_name, nullptr);
  EXPECT_EQ(short_name->link_entry.type, link_hash_indirect);
  EXPECT_EQ(entry("f", true), full);
  vof_elf_link_hash_entry *hidden = entry("f@V1");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->link_entry.type, link_hash_indirect);
  EXPECT_EQ(entry("f@V1", true), full);
  // A later reference to the short name reaches the versioned definition.
  add_object("b.o", {{"f", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  // The reference was made through f, but the flag must be on the entry that holds the definition,
  // since later steps look there.
  EXPECT_TRUE(full->referenced_regular);
  EXPECT_EQ(events(), "");
}

TEST_F(resolve, plain_definition_beside_default_version_is_one_definition) {
  // The short name merged as the default version's alias is not a second
  // definition.
  add_object("a.o", {{"f@@V1", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4, 0}});
  // b.o refers to f without defining it. The reference has to resolve through the alias and cause
  // no callback.
  add_object("b.o", {{"f", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 0}});
  EXPECT_EQ(events(), "");
  EXPECT_EQ(entry("f", true), entry("f@@V1"));
}

// Allocating a common turns it into a definition that no object file supplied, so the flag for a
// regular definition has to be set by the settling step.
TEST_F(resolve, settle_marks_linker_allocated_commons_regular) {
  add_object("a.o", {common(8)});
  vof_elf_link_hash_entry *h = entry("x");
  // Must come before the settling call, which otherwise would still see a common symbol.
  ASSERT_TRUE(vof_generic_define_common(output_, &info_, &h->link_entry));
  // The record carries the link information in and a failure flag out. The flag starts as false,
  // so the check below shows that settling did not set it.
  vof_elf_settle_record record{&info_, false};
  EXPECT_TRUE(_vof_elf_settle_symbol_flags(h, &record));
  EXPECT_FALSE(record.failed);
  EXPECT_TRUE(h->defined_regular);
}

// A hidden symbol cannot be supplied by another module at run time, so an undefined weak one is
// made local and does not become dynamic.
TEST_F(resolve, settle_hides_undefined_weak_with_hidden_visibility) {
  add_object("a.o", {undef(BIND_WEAK, TYPE_NOTYPE, STV_HIDDEN)});
  vof_elf_link_hash_entry *h = entry("x");
  vof_elf_settle_record record{&info_, false};
  EXPECT_TRUE(_vof_elf_settle_symbol_flags(h, &record));
  EXPECT_TRUE(h->made_local);
}

}  // namespace
