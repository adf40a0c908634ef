// Speed of the DWARF unit and DIE reader: generates a program whose
// .debug_info holds UNITS compilation units of C-like DIEs (functions with
// parameters and locals, variables, base types), then reads every unit
// header and loads every unit's full DIE tree, and separately walks every
// unit skipping DIEs as a partial scan does.  Prints DIEs per second.
//
// usage: dwarf_bench [UNITS [ROUNDS]]
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "tests/support/elf_builder.h"
#include "vof/vof.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"

namespace {

struct bytes {
  std::vector<uint8_t> v;
  void u8(uint64_t x) { v.push_back(uint8_t(x)); }
  void u16(uint64_t x) { u8(x >> 8), u8(x); }
  void u32(uint64_t x) { u16(x >> 16), u16(x); }
  void uleb(uint64_t x) {
    do {
      uint8_t b = x & 0x7f;
      x >>= 7;
      u8(x ? b | 0x80 : b);
    } while (x);
  }
  void str(const std::string &s) {
    v.insert(v.end(), s.begin(), s.end());
    u8(0);
  }
};

// The abbreviations clang gives such code, near enough.
std::vector<uint8_t> abbrev_table() {
  bytes a;
  auto decl = [&](unsigned n, unsigned tag, bool children,
                  std::initializer_list<std::pair<unsigned, unsigned>> specs) {
    a.uleb(n), a.uleb(tag), a.u8(children);
    for (auto [at, form] : specs) a.uleb(at), a.uleb(form);
    a.u8(0), a.u8(0);
  };
  decl(1, DW_TAG_compile_unit, true,
       {{DW_AT_producer, DW_FORM_strp},
        {DW_AT_language, DW_FORM_data2},
        {DW_AT_name, DW_FORM_strp},
        {DW_AT_stmt_list, DW_FORM_sec_offset},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}});
  decl(2, DW_TAG_base_type, false,
       {{DW_AT_name, DW_FORM_strp},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}});
  decl(3, DW_TAG_variable, false,
       {{DW_AT_name, DW_FORM_strp},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag_present},
        {DW_AT_decl_file, DW_FORM_data1},
        {DW_AT_decl_line, DW_FORM_data1},
        {DW_AT_location, DW_FORM_exprloc}});
  decl(4, DW_TAG_subprogram, true,
       {{DW_AT_sibling, DW_FORM_ref4},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_frame_base, DW_FORM_exprloc},
        {DW_AT_name, DW_FORM_strp},
        {DW_AT_decl_file, DW_FORM_data1},
        {DW_AT_decl_line, DW_FORM_data1},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_external, DW_FORM_flag_present}});
  decl(5, DW_TAG_formal_parameter, false,
       {{DW_AT_location, DW_FORM_exprloc},
        {DW_AT_name, DW_FORM_string},
        {DW_AT_decl_file, DW_FORM_data1},
        {DW_AT_decl_line, DW_FORM_data1},
        {DW_AT_type, DW_FORM_ref4}});
  a.u8(0);
  return a.v;
}

// One unit: 4 base types, 20 variables, 40 functions of 3 parameters and
// 4 locals each (all as parameters).
std::vector<uint8_t> unit_bytes(unsigned index, const std::vector<uint32_t> &names) {
  bytes d;
  d.uleb(1), d.u32(names[0]), d.u16(DW_LANG_C99), d.u32(names[1]), d.u32(0), d.u32(0x40000000),
      d.u32(0x1000);
  const size_t header = 11;
  std::vector<uint32_t> types;
  for (unsigned t = 0; t < 4; ++t) {
    types.push_back(uint32_t(header + d.v.size()));
    d.uleb(2), d.u32(names[2 + t]), d.u8(5), d.u8(4);
  }
  auto location = [&](unsigned n) { d.uleb(5), d.u8(0x03), d.u32(0x40010000 + n); };
  for (unsigned i = 0; i < 20; ++i) {
    d.uleb(3), d.u32(names[6 + i % 32]), d.u32(types[i % 4]), d.u8(1), d.u8(uint8_t(i));
    location(i);
  }
  for (unsigned f = 0; f < 40; ++f) {
    size_t sibling_at;
    d.uleb(4);
    sibling_at = d.v.size();
    d.u32(0), d.u32(0x40000000 + f * 64), d.u32(64), d.uleb(1), d.u8(0x5e),
        d.u32(names[6 + (index + f) % 32]), d.u8(1), d.u8(uint8_t(f)), d.u32(types[f % 4]);
    for (unsigned p = 0; p < 7; ++p) {
      d.uleb(5), d.uleb(2), d.u8(0x91), d.u8(uint8_t(0x48 + p)),
          d.str(std::string(1, char('a' + p))), d.u8(1), d.u8(uint8_t(f)), d.u32(types[p % 4]);
    }
    d.u8(0);
    uint32_t next = uint32_t(header + d.v.size());
    for (int i = 0; i < 4; ++i) d.v[sibling_at + size_t(i)] = uint8_t(next >> (24 - 8 * i));
  }
  d.u8(0);
  bytes u;
  u.u32(2 + 4 + 1 + d.v.size()), u.u16(4), u.u32(0), u.u8(4);
  u.v.insert(u.v.end(), d.v.begin(), d.v.end());
  return u.v;
}

std::string program(unsigned units, size_t *info_size) {
  bytes str;
  std::vector<uint32_t> names;
  for (unsigned i = 0; i < 40; ++i) {
    names.push_back(uint32_t(str.v.size()));
    str.str("name_" + std::to_string(i));
  }
  std::vector<uint8_t> info;
  for (unsigned u = 0; u < units; ++u) {
    std::vector<uint8_t> one = unit_bytes(u, names);
    info.insert(info.end(), one.begin(), one.end());
  }
  *info_size = info.size();
  testsupport::ElfBuilder b(true, 2, 2);
  auto section = [&](const char *name, std::vector<uint8_t> data, unsigned flags) {
    testsupport::ElfSectionDesc s;
    s.name = name;
    s.flags = flags;
    s.addralign = 1;
    if (flags) s.addr = 0x40000000;
    s.data = std::move(data);
    b.add_section(s);
  };
  section(".text", std::vector<uint8_t>(0x1000, 0), 6);
  section(".debug_info", std::move(info), 0);
  section(".debug_abbrev", abbrev_table(), 0);
  section(".debug_str", str.v, 0);
  return b.build().as_string();
}

size_t count_dies(const die_info *die) {
  size_t n = 0;
  for (; die; die = die->sibling) n += 1 + count_dies(die->child);
  return n;
}

void count_skipped(const die_reader_specs *reader, size_t pos, die_info *, bool, void *data) {
  // The top DIE's children, each skipped whole through its sibling.
  for (;;) {
    unsigned length;
    const abbrev_entry *abbrev = peek_abbreviation(reader, pos, &length);
    if (!abbrev) break;
    ++*static_cast<size_t *>(data);
    pos = skip_die(reader, pos + length, abbrev);
  }
}

}  // namespace

int main(int argc, char **argv) {
  unsigned units = argc > 1 ? unsigned(std::atoi(argv[1])) : 400;
  int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
  size_t info_size;
  std::string image = program(units, &info_size);
  std::string path = "/tmp/dwarf_bench_" + std::to_string(getpid()) + ".elf";
  std::ofstream(path, std::ios::binary) << image;
  vof_library_init();
  _initialize_objfiles();
  _initialize_elfread();
  _initialize_dwarf2_read();
  double best_full = 0, best_skip = 0;
  size_t dies = 0, skipped = 0;
  for (int r = 0; r < rounds; ++r) {
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    if (!handle || !vof_test_format(handle, vof_object)) {
      std::fprintf(stderr, "%s: cannot open as an object file\n", path.c_str());
      return 1;
    }
    auto *of = new objfile(handle, path.c_str(), OBJF_NOT_FILENAME);
    zek_vof_unref(handle);
    dwarf_objfile_has_info(of);
    dwarf2_per_objfile *state = dwarf_objfile_state(of);
    auto start = std::chrono::steady_clock::now();
    create_all_comp_units(state);
    dies = 0;
    for (dwarf2_per_cu_data *p : state->all_comp_units) {
      load_full_comp_unit(p, false, language_minimal);
      dies += count_dies(p->cu->unit_die);
      free_cached_unit(p);
    }
    std::chrono::duration<double> full = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    skipped = 0;
    for (dwarf2_per_cu_data *p : state->all_comp_units)
      init_cutu_and_read_dies(p, nullptr, false, false, false, count_skipped, &skipped);
    std::chrono::duration<double> skip = std::chrono::steady_clock::now() - start;
    best_full = std::max(best_full, double(dies) / full.count());
    best_skip = std::max(best_skip, double(skipped) / skip.count());
    delete of;
  }
  std::remove(path.c_str());
  std::printf(
      "%u units, %zu bytes of .debug_info, %zu DIEs: full read %.2f M DIEs/s; "
      "%zu top-level DIEs skipped at %.2f M/s (best of %d rounds)\n",
      units, info_size, dies, best_full / 1e6, skipped, best_skip / 1e6, rounds);
  return 0;
}
