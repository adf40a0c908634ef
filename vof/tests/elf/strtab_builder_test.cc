// The ELF string-table builder: one copy of each string, tails stored inside
// longer strings, unreferenced strings dropped, slot growth and snapshots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/core/libvof.h"
#include "vof/tests/elf/write_fixtures.h"

namespace {

using elfwrite_test::diagnostics;

struct strtab_deleter {
  void operator()(vof_elf_strtab *t) const { vof_elf_strtab_free(t); }
};
using strtab_ptr = std::unique_ptr<vof_elf_strtab, strtab_deleter>;

// The bytes the builder emits, written to an in-memory output file.
std::string emitted(vof_elf_strtab *tab) {
  vof *file = vof_create_empty("strtab", nullptr);
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(vof_make_memory_writable(file));
  EXPECT_TRUE(vof_elf_strtab_emit(file, tab));
  auto *mem = static_cast<vof_memory_stream *>(file->stream);
  std::string out(reinterpret_cast<const char *>(mem->data), size_t(mem->size));
  vof_close_without_writing(file);
  return out;
}

struct strtab_case {
  const char *name;
  std::vector<std::string> added;  // in order; "-x" releases one reference to x
  std::map<std::string, uint64_t> offsets;
  std::string bytes;  // what is written, zeros included
};

class StrtabBuild : public testing::TestWithParam<strtab_case> {};

TEST_P(StrtabBuild, OffsetsAndBytes) {
  const strtab_case &c = GetParam();
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  ASSERT_NE(tab, nullptr);
  std::map<std::string, uint64_t> slots;
  std::map<std::string, unsigned> refs;
  for (const std::string &s : c.added) {
    if (s[0] == '-') {
      vof_elf_strtab_delref(tab.get(), slots[s.substr(1)]);
      --refs[s.substr(1)];
    } else {
      slots[s] = vof_elf_strtab_add(tab.get(), s.c_str(), true);
      ++refs[s];
    }
  }
  vof_elf_strtab_finalize(tab.get());
  for (const auto &[s, want] : c.offsets) {
    // Every reference must be consumed before the table is written.
    for (unsigned i = 0; i < refs[s]; ++i)
      EXPECT_EQ(vof_elf_strtab_offset(tab.get(), slots[s]), want) << s;
  }
  EXPECT_EQ(vof_elf_strtab_size(tab.get()), c.bytes.size());
  EXPECT_EQ(emitted(tab.get()), c.bytes);
  EXPECT_EQ(diagnostics::text(), "");
}

using namespace std::string_literals;

const strtab_case strtab_cases[] = {
    {"TailSharesBytes", {"foobar", "bar"}, {{"foobar", 1}, {"bar", 4}}, "\0foobar\0"s},
    {"DuplicateWrittenOnce", {"main", "main"}, {{"main", 1}}, "\0main\0"s},
    {"ReleasedStringTakesNoBytes", {"keep", "drop", "-drop"}, {{"keep", 1}}, "\0keep\0"s},
    {"TwoTailsOfOneString", {"ab", "b", "cab"}, {{"cab", 1}, {"ab", 2}, {"b", 3}}, "\0cab\0"s},
    {"NoSharingWithoutTail", {"xb", "ab"}, {{"xb", 1}, {"ab", 4}}, "\0xb\0ab\0"s},
    {"TailsOfSectionNames",
     {".text", ".rela.text", "t"},
     {{".rela.text", 1}, {".text", 6}, {"t", 10}},
     "\0.rela.text\0"s},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrtabBuild, testing::ValuesIn(strtab_cases),
                         testsupport::param_names(&strtab_case::name));

TEST(StrtabBuilder, EmptyStringIsSlotZero) {
  strtab_ptr tab(vof_elf_strtab_new());
  EXPECT_EQ(vof_elf_strtab_add(tab.get(), "", false), 0u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 1u);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), 0), 0u);
  EXPECT_EQ(vof_elf_strtab_str(tab.get(), 0, nullptr), nullptr);
  EXPECT_EQ(emitted(tab.get()), std::string(1, '\0'));
}

TEST(StrtabBuilder, RepeatedAddCountsReferences) {
  strtab_ptr tab(vof_elf_strtab_new());
  uint64_t a = vof_elf_strtab_add(tab.get(), "sym", false);
  EXPECT_EQ(vof_elf_strtab_add(tab.get(), "sym", false), a);
  EXPECT_EQ(vof_elf_strtab_refcount(tab.get(), a), 2u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 2u);
}

TEST(StrtabBuilder, SlotArrayDoublesWhenFull) {
  strtab_ptr tab(vof_elf_strtab_new());
  EXPECT_EQ(tab->capacity, 64u);
  for (int i = 0; i < 65; ++i) {
    std::string s = "s" + std::to_string(i);
    EXPECT_EQ(vof_elf_strtab_add(tab.get(), s.c_str(), true), uint64_t(i + 1));
  }
  EXPECT_EQ(tab->capacity, 128u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 66u);
}

TEST(StrtabBuilder, RestoreDropsLaterStringsAndReaddingGivesNewSlot) {
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  uint64_t kept = vof_elf_strtab_add(tab.get(), "kept", false);
  std::unique_ptr<vof_elf_strtab_saved_counts, decltype(&std::free)> saved(
      vof_elf_strtab_save(tab.get()), &std::free);
  ASSERT_NE(saved, nullptr);
  vof_elf_strtab_add(tab.get(), "alpha", false);
  uint64_t beta = vof_elf_strtab_add(tab.get(), "beta", false);
  EXPECT_EQ(beta, 3u);
  vof_elf_strtab_addref(tab.get(), kept);
  vof_elf_strtab_restore(tab.get(), saved.get());
  EXPECT_EQ(vof_elf_strtab_refcount(tab.get(), kept), 1u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 2u);
  uint64_t again = vof_elf_strtab_add(tab.get(), "beta", false);
  EXPECT_EQ(again, 2u);
  uint64_t other = vof_elf_strtab_add(tab.get(), "other", false);
  EXPECT_EQ(other, 3u);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), kept), 1u);
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), again), 6u);
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), other), 11u);
  // "alpha" went with the snapshot and is not written.
  EXPECT_EQ(emitted(tab.get()), "\0kept\0beta\0other\0"s);
  EXPECT_EQ(diagnostics::text(), "");
}

TEST(StrtabBuilder, MisuseIsReportedNotFatal) {
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  vof_elf_strtab_addref(tab.get(), 5);  // no such slot
  uint64_t dropped = vof_elf_strtab_add(tab.get(), "gone", false);
  vof_elf_strtab_delref(tab.get(), dropped);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), dropped), 0u);  // has no bytes
  EXPECT_NE(diagnostics::text().find("assertion"), std::string::npos);
}

}  // namespace
