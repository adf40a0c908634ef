// Differential encoding tests: each hand-written file of encoding/ (and each
// compiler-written file of clang/) is
// assembled by our `as -Aleon`, and the section bytes and relocations of the
// result are compared, through our own object-file library, with the
// reference object committed beside it (see encoding/make_reference.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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
    // `tst %o0`: the table's first row is orcc %g0, rs2, %g0; the reference
    // uses orcc rs1, %g0, %g0.  Same result and condition codes.
    "synthetic:.text:24",
};

struct Reloc {
  uint64_t offset;
  std::string type;
  std::string target;  // a global or undefined symbol, or a section name
  int64_t addend;      // a local symbol's value folded in
  bool operator==(const Reloc &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Reloc &r) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%#llx %s %s%+lld", (unsigned long long)r.offset, r.type.c_str(),
                r.target.c_str(), (long long)r.addend);
  return os << buf;
}

struct Section {
  std::vector<uint8_t> bytes;
  std::vector<Reloc> relocs;
};

// Reads the named section and its relocations; a local symbol becomes its
// section plus its value, so both ways of naming one place compare equal.
bool read_section(const std::string &path, const char *name, Section *out, std::string *why) {
  vof *file = vof_open_for_reading(path.c_str(), nullptr);
  if (file == nullptr || !vof_identify_format(file, vof_object, nullptr)) {
    *why = "cannot read " + path;
    if (file != nullptr) (void)vof_close_file(file);
    return false;
  }
  bool ok = true;
  if (vof_section *s = vof_section_by_name(file, name)) {
    out->bytes.resize(s->size);
    if (s->size != 0 && (s->flags & HAS_CONTENTS) != 0)
      ok = vof_get_section_contents(file, s, out->bytes.data(), 0, s->size);
    int64_t symtab = vof_symtab_size(file);
    std::vector<asymbol *> syms(symtab > 0 ? size_t(symtab) / sizeof(asymbol *) + 1 : 1);
    ok = ok && symtab >= 0 && vof_read_symtab(file, syms.data()) >= 0;
    int64_t bytes = ok ? vof_reloc_vector_size(file, s) : -1;
    std::vector<vof_reloc_entry *> rel(bytes > 0 ? size_t(bytes) / sizeof(vof_reloc_entry *) + 1
                                                 : 1);
    int64_t n = bytes >= 0 ? vof_read_section_relocs(file, s, rel.data(), syms.data()) : -1;
    ok = ok && n >= 0;
    for (int64_t i = 0; ok && i < n; ++i) {
      const asymbol *sym = *rel[i]->symbol_ref;
      Reloc r{rel[i]->address, rel[i]->howto->name, sym->name, int64_t(rel[i]->addend)};
      bool defined_local = (sym->flags & (SYM_GLOBAL | SYM_WEAK)) == 0 &&
                           !vof_is_und_section(sym->section) && !vof_is_abs_section(sym->section);
      if (defined_local || (sym->flags & SYM_SECTION) != 0) {
        r.target = sym->section->name;
        r.addend += int64_t(sym->value);
      }
      out->relocs.push_back(r);
    }
  }
  if (!ok) *why = "cannot read " + std::string(name) + " of " + path;
  (void)vof_close_file(file);
  return ok;
}

class Encoding : public testing::TestWithParam<std::string> {};

TEST_P(Encoding, MatchesReference) {
  const std::string stem = GetParam();
  const fs::path source = fs::path(ENCODING_DIR) / (stem + ".s");
  const fs::path reference = fs::path(ENCODING_DIR) / (stem + ".o");
  const fs::path ours = fs::current_path() / ("encoding-" + stem + ".o");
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
// debugging and frame sections are ours to lay out and are checked by the
// program tests instead.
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
  const fs::path ours = fs::current_path() / ("clang-" + stem + ".o");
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
