// Damaged COFF objects: every field of the headers, symbol entries,
// auxiliary entries, relocations, line numbers and the string table's
// length of the sample object is set in turn to 0, all ones, 0x7fffffff and
// the file's size, and the copy is read as the tools read it (sections,
// symbols, printing, relocations, source lines).  Each read ends in a
// result or an error, never in a fault (the sanitizers watch), and a read
// that fails says why.  Every prefix of it is refused as cut.
#include <cstdio>
#include <string>
#include <vector>

#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

struct field {
  std::string label;
  size_t offset;
  unsigned width;
};

void add(std::vector<field> &out, const std::string &prefix, size_t base,
         std::initializer_list<std::pair<const char *, unsigned>> layout) {
  size_t at = base;
  for (const auto &[name, width] : layout) {
    out.push_back({prefix + name, at, width});
    at += width;
  }
}

uint32_t get(const std::string &s, size_t at, unsigned width) {
  uint32_t v = 0;
  for (unsigned i = 0; i < width; ++i) v = (v << 8) | uint8_t(s[at + i]);
  return v;
}

// The fields of the sample object, found through its intact headers.
std::vector<field> fields_of(const std::string &bytes) {
  std::vector<field> out;
  add(out, "file.", 0,
      {{"magic", 2},
       {"nscns", 2},
       {"timdat", 4},
       {"symptr", 4},
       {"nsyms", 4},
       {"opthdr", 2},
       {"flags", 2}});
  unsigned sections = get(bytes, 2, 2);
  for (unsigned i = 0; i < sections; ++i) {
    size_t at = 20 + 40 * i;
    std::string p = "scn[" + std::to_string(i) + "].";
    add(out, p, at + 8,
        {{"paddr", 4},
         {"vaddr", 4},
         {"size", 4},
         {"scnptr", 4},
         {"relptr", 4},
         {"lnnoptr", 4},
         {"nreloc", 2},
         {"nlnno", 2},
         {"flags", 4}});
    uint32_t relptr = get(bytes, at + 24, 4), lnnoptr = get(bytes, at + 28, 4);
    for (unsigned r = 0; r < get(bytes, at + 32, 2); ++r)
      add(out, p + "reloc[" + std::to_string(r) + "].", relptr + 16 * r,
          {{"vaddr", 4}, {"symndx", 4}, {"type", 2}, {"spare", 2}, {"addend", 4}});
    for (unsigned l = 0; l < get(bytes, at + 34, 2); ++l)
      add(out, p + "line[" + std::to_string(l) + "].", lnnoptr + 6 * l, {{"addr", 4}, {"lnno", 2}});
  }
  size_t symtab = get(bytes, 8, 4);
  unsigned count = get(bytes, 12, 4);
  for (unsigned i = 0; i < count; ++i) {
    size_t at = symtab + 20 * i;
    std::string p = "sym[" + std::to_string(i) + "].";
    add(out, p, at,
        {{"zeroes", 4},
         {"offset", 4},
         {"value", 4},
         {"scnum", 2},
         {"type", 2},
         {"sclass", 1},
         {"numaux", 1}});
    unsigned aux = uint8_t(bytes[at + 17]);
    for (unsigned j = 1; j <= aux; ++j)
      add(out, "aux[" + std::to_string(i + j) + "].", at + 20 * j,
          {{"w0", 4}, {"w1", 4}, {"w2", 4}, {"w3", 4}, {"w4", 2}});
    i += aux;
  }
  out.push_back({"strings.length", symtab + 20 * count, 4});
  return out;
}

// Reads a copy as the tools do; false when a step failed without saying why.
bool read_like_a_tool(const std::string &bytes, std::string *why) {
  opened f(bytes);
  if (!f.identified()) {
    if (f.error() == vof_error_none) *why = "refused without an error";
    return f.error() != vof_error_none;
  }
  vof *file = f.file();
  FILE *sink = std::fopen("/dev/null", "w");
  for (vof_section *s = file->first_section; s; s = s->next) {
    uint8_t *contents = nullptr;
    if ((s->flags & HAS_CONTENTS) && s->size < (1u << 20) &&
        vof_get_full_section_contents(file, s, &contents))
      std::free(contents);
  }
  vof_set_error(vof_error_none);
  if (!f.read_symbols()) {
    std::fclose(sink);
    if (vof_last_error() == vof_error_none) *why = "symbols failed without an error";
    return vof_last_error() != vof_error_none;
  }
  for (asymbol *s : f.symbols()) {
    if (!s) break;
    for (auto how : {vof_print_symbol_name, vof_print_symbol_more, vof_print_symbol_all})
      vof_print_symbol(file, sink, s, how);
    vof_symbol_info info{};
    vof_symbol_info_of(file, s, &info);
  }
  for (vof_section *s = file->first_section; s; s = s->next) {
    int64_t bytes_needed = vof_reloc_vector_size(file, s);
    if (bytes_needed > 0) {
      std::vector<vof_reloc_entry *> relocs(size_t(bytes_needed) / sizeof(vof_reloc_entry *) + 1);
      (void)vof_read_section_relocs(file, s, relocs.data(), f.symbols().data());
    }
    for (vof_vma offset : {vof_vma{0}, vof_vma{8}, vof_vma{0x18}, s->size}) {
      const char *name = nullptr, *function = nullptr;
      unsigned line = 0;
      (void)vof_nearest_line(file, f.symbols().data(), s, offset, &name, &function, &line, nullptr);
    }
  }
  std::fclose(sink);
  return true;
}

void quiet(const char *, va_list) {}

TEST(CoffDamage, EveryFieldEveryValue) {
  vof_error_handler previous = vof_install_error_handler(quiet);
  std::string bytes = sample_object().build();
  std::vector<field> fields = fields_of(bytes);
  ASSERT_GT(fields.size(), 100u);
  size_t copies = 0;
  for (const field &fd : fields) {
    for (uint32_t value : {0u, ~0u, 0x7fffffffu, uint32_t(bytes.size())}) {
      std::string copy = bytes;
      for (unsigned i = 0; i < fd.width; ++i)
        copy[fd.offset + i] = char(value >> (8 * (fd.width - 1 - i)));
      std::string why;
      EXPECT_TRUE(read_like_a_tool(copy, &why)) << fd.label << "=" << value << ": " << why;
      ++copies;
    }
  }
  vof_install_error_handler(previous);
  EXPECT_EQ(copies, fields.size() * 4);
}

// A copy cut anywhere after its 20-byte file header is truncated, also when
// the target is named (the other targets would only not recognise it); one
// cut inside the header is not recognised.  The sample names a symbol from
// its string table, so even a cut right after the symbol table is truncated.
TEST(CoffDamage, EveryPrefix) {
  vof_error_handler previous = vof_install_error_handler(quiet);
  std::string bytes = sample_object().build();
  for (const char *target : {static_cast<const char *>(nullptr), "coff-sparc"}) {
    for (size_t n = 1; n < bytes.size(); ++n) {
      opened f(bytes.substr(0, n), target);
      std::string where = std::string(target ? target : "any target") + ", " + std::to_string(n) +
                          " of " + std::to_string(bytes.size()) + " bytes";
      EXPECT_FALSE(f.identified()) << where;
      EXPECT_EQ(f.error(), n < 20 ? vof_error_file_not_recognized : vof_error_file_truncated)
          << where;
    }
  }
  vof_install_error_handler(previous);
}

}  // namespace
