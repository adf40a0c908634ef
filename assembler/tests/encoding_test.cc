// Differential encoding tests: each hand-written file of encoding/ (and each
// compiler-written file of clang/) is assembled by our `as -Aleon`, and the
// section bytes and relocations of the result are compared, through our own
// object-file library, with the reference object committed beside it (see
// encoding/make_reference.sh and clang/make_corpus.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "assembler/tests/object_sections.h"
#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/vof.h"

namespace {

namespace fs = std::filesystem;

// Words where our assembler makes a different valid choice than the
// reference, as "file:section:offset"; their bytes and relocations are not
// compared.  Each entry says why.
const std::set<std::string> exceptions = {
    // `wr %o0, %y` and `wr %o0, %tbr`: the opcode table's "1,y" row puts the
    // register in rs1 with rs2 = %g0; the reference puts it in rs2.  The
    // XOR of the two is the same value.
    "alu:.text:176",
    "alu:.text:188",
    "sysregs:.text:120",  // `wr %o0, %asr20`, the same row for an ASR
    // `ta %g1`: the table's "1" row takes the register in rs1 with
    // rs2 = %g0; the reference puts it in rs2.  The trap number is the same.
    "traps:.text:84",
    // `tst %o0`: the table's first row is orcc %g0, rs2, %g0; the reference
    // uses orcc rs1, %g0, %g0.  Same result and condition codes.
    "synthetic:.text:24",
};

using objtest::read_section;
using objtest::Reloc;
using objtest::Section;

class Encoding : public testing::TestWithParam<std::string> {};

TEST_P(Encoding, MatchesReference) {
  const std::string stem = GetParam();
  const fs::path source = fs::path(ENCODING_DIR) / (stem + ".s");
  const fs::path reference = fs::path(ENCODING_DIR) / (stem + ".o");
  const fs::path ours =
      fs::path(testsupport::process_scratch_dir().path()) / ("encoding-" + stem + ".o");
  fs::remove(ours);
  const std::string command =
      std::string(AS_PROGRAM) + " -Aleon -o " + ours.string() + " " + source.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char *name : {".text", ".data", ".rodata"}) {
    SCOPED_TRACE(name);
    Section want, got;
    std::string why;
    ASSERT_TRUE(read_section(reference.string(), name, &want, &why)) << why;
    ASSERT_TRUE(read_section(ours.string(), name, &got, &why)) << why;
    ASSERT_EQ(got.bytes.size(), want.bytes.size());
    auto excepted = [&](uint64_t offset) {
      return exceptions.count(stem + ":" + name + ":" + std::to_string(offset)) != 0;
    };
    for (size_t i = 0; i < want.bytes.size(); i += 4) {
      if (excepted(i)) continue;
      size_t end = std::min(i + 4, want.bytes.size());
      std::vector<uint8_t> w(want.bytes.begin() + i, want.bytes.begin() + end);
      std::vector<uint8_t> g(got.bytes.begin() + i, got.bytes.begin() + end);
      EXPECT_EQ(g, w) << "bytes at offset " << i;
    }
    auto skip = [&](const Reloc &r) { return excepted(r.offset & ~uint64_t(3)); };
    std::erase_if(want.relocs, skip);
    std::erase_if(got.relocs, skip);
    auto by_offset = [](const Reloc &a, const Reloc &b) {
      return std::tie(a.offset, a.type) < std::tie(b.offset, b.type);
    };
    std::stable_sort(want.relocs.begin(), want.relocs.end(), by_offset);
    std::stable_sort(got.relocs.begin(), got.relocs.end(), by_offset);
    EXPECT_EQ(got.relocs, want.relocs);
  }
}

std::vector<std::string> encoding_files() {
  std::vector<std::string> stems;
  for (const auto &entry : fs::directory_iterator(ENCODING_DIR))
    if (entry.path().extension() == ".s") stems.push_back(entry.path().stem().string());
  std::sort(stems.begin(), stems.end());
  return stems;
}

INSTANTIATE_TEST_SUITE_P(Files, Encoding, testing::ValuesIn(encoding_files()),
                         [](const testing::TestParamInfo<std::string> &p) {
                           return testsupport::param_name(p.param);
                         });

// The clang corpus (clang/make_corpus.sh): compiler output full of .file,
// .loc and .cfi directives.  Code and data must match the reference; the
// debugging and frame sections are ours to lay out: their decoded rows and
// rules are compared in differential_debug_test.cc.
const fs::path clang_dir = fs::path(ENCODING_DIR).parent_path() / "clang";

// Our object always has .text, .data and .bss, and the capabilities the
// code uses in .gnu.attributes; only sections with bytes are compared.
bool compared_section(const std::string &name) {
  for (const char *prefix : {".debug", ".eh_frame", ".comment", ".note", ".rela", ".symtab",
                             ".strtab", ".shstrtab", ".gnu.attributes"})
    if (name.rfind(prefix, 0) == 0) return false;
  return !name.empty();
}

std::vector<std::string> section_names(const std::string &path) {
  std::vector<std::string> names;
  vof *file = vof_open_for_reading(path.c_str(), nullptr);
  if (file == nullptr) return names;
  if (vof_identify_format(file, vof_object, nullptr))
    vof_map_over_sections(
        file,
        [](vof *, vof_section *s, void *out) {
          if (compared_section(s->name) && s->size != 0)
            static_cast<std::vector<std::string> *>(out)->push_back(s->name);
        },
        &names);
  (void)vof_close_file(file);
  return names;
}

class ClangCorpus : public testing::TestWithParam<std::string> {};

TEST_P(ClangCorpus, CodeAndDataMatchReference) {
  const std::string stem = GetParam();
  const fs::path source = clang_dir / (stem + ".s");
  const fs::path reference = clang_dir / (stem + ".o");
  const fs::path ours =
      fs::path(testsupport::process_scratch_dir().path()) / ("clang-" + stem + ".o");
  fs::remove(ours);
  const std::string command =
      std::string(AS_PROGRAM) + " -Aleon -o " + ours.string() + " " + source.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> want_names = section_names(reference.string());
  std::vector<std::string> got_names = section_names(ours.string());
  std::sort(want_names.begin(), want_names.end());
  std::sort(got_names.begin(), got_names.end());
  EXPECT_EQ(got_names, want_names);
  ASSERT_FALSE(want_names.empty());
  for (const std::string &name : want_names) {
    SCOPED_TRACE(name);
    Section want, got;
    std::string why;
    ASSERT_TRUE(read_section(reference.string(), name.c_str(), &want, &why)) << why;
    ASSERT_TRUE(read_section(ours.string(), name.c_str(), &got, &why)) << why;
    EXPECT_EQ(got.bytes, want.bytes);
    auto by_offset = [](const Reloc &a, const Reloc &b) {
      return std::tie(a.offset, a.type) < std::tie(b.offset, b.type);
    };
    std::stable_sort(want.relocs.begin(), want.relocs.end(), by_offset);
    std::stable_sort(got.relocs.begin(), got.relocs.end(), by_offset);
    EXPECT_EQ(got.relocs, want.relocs);
  }
}

std::vector<std::string> corpus_files() {
  std::vector<std::string> stems;
  for (const auto &entry : fs::directory_iterator(clang_dir))
    if (entry.path().extension() == ".s") stems.push_back(entry.path().stem().string());
  std::sort(stems.begin(), stems.end());
  return stems;
}

INSTANTIATE_TEST_SUITE_P(Files, ClangCorpus, testing::ValuesIn(corpus_files()),
                         [](const testing::TestParamInfo<std::string> &p) {
                           return testsupport::param_name(p.param);
                         });

}  // namespace
