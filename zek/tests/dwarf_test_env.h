// What the DWARF reader's tests share: big-endian DWARF bytes written by
// hand (units, abbreviations), an ELF program holding them, and a fixture
// that loads it as an objfile and reports errors and complaints with the
// module's path as <m>.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/macrotab.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/pager.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace dwarftest {

// The macro layer's tables for the units a test reads, as the symbol
// tables install them in the program.
class unit_macro_tables final : public buildsym_macro_tables {
 public:
  macro_table *create(obstack *storage, zek::bcache *cache, compunit_symtab *cust) override {
    return create_macro_table(storage, cache, cust);
  }
  void destroy(macro_table *table) override { destroy_macro_table(table); }
};

// Big-endian DWARF bytes.
struct dw {
  std::vector<uint8_t> v;
  dw &u8(uint64_t x) {
    v.push_back(uint8_t(x));
    return *this;
  }
  dw &u16(uint64_t x) { return u8(x >> 8).u8(x); }
  dw &u32(uint64_t x) { return u16(x >> 16).u16(x); }
  dw &u64(uint64_t x) { return u32(x >> 32).u32(x); }
  dw &uleb(uint64_t x) {
    do {
      uint8_t b = x & 0x7f;
      x >>= 7;
      u8(x ? b | 0x80 : b);
    } while (x);
    return *this;
  }
  dw &sleb(int64_t x) {
    for (;;) {
      uint8_t b = x & 0x7f;
      x >>= 7;
      bool done = (x == 0 && !(b & 0x40)) || (x == -1 && (b & 0x40));
      u8(done ? b : b | 0x80);
      if (done) return *this;
    }
  }
  dw &str(const std::string &s) {
    v.insert(v.end(), s.begin(), s.end());
    return u8(0);
  }
  dw &raw(const std::vector<uint8_t> &b) {
    v.insert(v.end(), b.begin(), b.end());
    return *this;
  }
  size_t size() const { return v.size(); }
};

// A version 2 to 4 unit around its DIE bytes (32-bit DWARF).
inline std::vector<uint8_t> unit(unsigned version, const std::vector<uint8_t> &dies,
                                 uint32_t abbrev_offset = 0, unsigned address_size = 4) {
  dw u;
  u.u32(2 + 4 + 1 + dies.size()).u16(version).u32(abbrev_offset).u8(address_size).raw(dies);
  return u.v;
}

// A version 5 compile unit.
inline std::vector<uint8_t> unit5(const std::vector<uint8_t> &dies,
                                  unsigned unit_type = DW_UT_compile) {
  dw u;
  u.u32(2 + 1 + 1 + 4 + dies.size()).u16(5).u8(unit_type).u8(4).u32(0).raw(dies);
  return u.v;
}

// Abbreviation declarations: number, tag, children, (attribute, form) pairs.
struct decl {
  unsigned number, tag;
  bool children;
  std::vector<std::pair<unsigned, unsigned>> specs;
  int64_t implicit = 0;  // for DW_FORM_implicit_const
};

inline std::vector<uint8_t> abbrevs(const std::vector<decl> &decls, bool terminate = true) {
  dw a;
  for (const decl &d : decls) {
    a.uleb(d.number).uleb(d.tag).u8(d.children ? 1 : 0);
    for (auto [at, form] : d.specs) {
      a.uleb(at).uleb(form);
      if (form == DW_FORM_implicit_const) a.sleb(d.implicit);
    }
    a.u8(0).u8(0);
  }
  if (terminate) a.u8(0);
  return a.v;
}

// A version 4 line table naming one file (no directory) and holding no
// rows.
inline std::vector<uint8_t> one_file_line_table(const char *file) {
  dw body;
  body.u8(4).u8(1).u8(1).u8(uint8_t(-5)).u8(14).u8(13);
  for (uint8_t l : {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}) body.u8(l);
  body.u8(0).str(file).uleb(0).uleb(0).uleb(0).u8(0);
  dw h;
  h.u16(4).u32(body.size()).raw(body.v);
  return dw().u32(h.size()).raw(h.v).v;
}

// A .note.gnu.build-id of 20 identifier bytes from SEED on.
inline std::vector<uint8_t> build_id_note(uint8_t seed) {
  dw n;
  n.u32(4).u32(20).u32(3).raw({'G', 'N', 'U', 0});
  for (uint8_t i = 0; i < 20; ++i) n.u8(uint8_t(seed + i));
  return n.v;
}

// A .gnu_debugaltlink naming a file, with the identifier of SEED.
inline std::vector<uint8_t> alt_debug_link(const char *name, uint8_t seed) {
  dw link;
  link.str(name);
  for (uint8_t i = 0; i < 20; ++i) link.u8(uint8_t(seed + i));
  return link.v;
}

struct sections {
  std::vector<uint8_t> info, abbrev, line, str, line_str, macinfo, macro, addr;
  std::vector<uint8_t> ranges, rnglists, loc;
  // The code at the start of .text (zeros when empty).
  std::vector<uint8_t> text;

  // Further sections by name (name indexes, say).
  std::vector<std::pair<std::string, std::vector<uint8_t>>> extra;
};

// SYMBOLS go in .symtab (.text is section 1).
inline std::string program(const sections &s,
                           const std::vector<testsupport::ElfSymbolDesc> &symbols = {}) {
  testsupport::ElfBuilder b(true, 2, 2);
  for (const auto &sym : symbols) b.add_symbol(sym);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = 0x40000000;
  text.data.assign(0x40, 0);
  std::copy(s.text.begin(), s.text.begin() + std::min<size_t>(s.text.size(), 0x40),
            text.data.begin());
  b.add_section(text);
  auto debug = [&](const char *name, const std::vector<uint8_t> &bytes) {
    if (bytes.empty()) return;
    testsupport::ElfSectionDesc d;
    d.name = name;
    d.addralign = 1;
    d.data = bytes;
    b.add_section(d);
  };
  debug(".debug_info", s.info);
  debug(".debug_abbrev", s.abbrev);
  debug(".debug_line", s.line);
  debug(".debug_str", s.str);
  debug(".debug_line_str", s.line_str);
  debug(".debug_ranges", s.ranges);
  debug(".debug_rnglists", s.rnglists);
  debug(".debug_loc", s.loc);
  debug(".debug_macinfo", s.macinfo);
  debug(".debug_macro", s.macro);
  debug(".debug_addr", s.addr);
  for (const auto &[name, bytes] : s.extra) debug(name.c_str(), bytes);
  return b.build().as_string();
}

// The object-file, ELF and DWARF readers, registered once per process.
inline void ensure_dwarf_reading() {
  static bool registered = false;
  if (!registered) {
    _initialize_objfiles();
    _initialize_elfread();
    _initialize_dwarf2_read();
    // Objfiles of SPARC programs get their architecture.
    zektest::ensure_sparc_architecture();
    registered = true;
  }
}

class DwarfTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ensure_dwarf_reading();
    reset_type_hooks();
    reset_complaint_counters();
    stop_whining() = 1000;
    dwarf_read_config.max_cache_age = 5;
  }
  void TearDown() override {
    free_all_objfiles();
    stop_whining() = 0;
    UiTest::TearDown();
  }
  dwarf2_per_objfile *load(const sections &s) {
    path_ = dir_.write("prog", program(s));
    objfile *of = add_symbol_file_by_name(path_.c_str(), ADD_NO_READ, nullptr, 0);
    EXPECT_TRUE(dwarf_objfile_has_info(of));
    return dwarf_objfile_state(of);
  }
  // The text of the error the call raises, with the module's path as <m>.
  std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      return module_free(ex.what());
    }
    return "";
  }
  std::string module_free(std::string text) const {
    for (size_t at; (at = text.find(path_)) != std::string::npos;)
      text.replace(at, path_.size(), "<m>");
    return text;
  }
  std::string complaints() { return module_free(err_.string()); }
  // The first unit's full DIEs.
  // Tests that read the units themselves: lookups must not build psymtabs
  // and expand the units a second time behind them.
  dwarf2_cu *load_first(dwarf2_per_objfile *state) {
    state->of->flags |= OBJF_QUICK_SYMS_READ;
    create_all_comp_units(state);
    load_full_comp_unit(state->all_comp_units.at(0), false, language_minimal);
    return state->all_comp_units[0]->cu;
  }

  testsupport::scratch_dir dir_{"zek-dwarf"};
  std::string path_;
};

// For tests that expand units and print what they hold: C as the current
// language and no pager limits.
class DwarfSymtabTest : public DwarfTest {
 protected:
  void SetUp() override {
    DwarfTest::SetUp();
    old_language_ = select_language(language_c);
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  }
  void TearDown() override {
    select_language(old_language_);
    DwarfTest::TearDown();
  }
  language old_language_ = language_c;
};

// Loads every unit of the objfile's .debug_info and returns the one whose
// DW_AT_name is `name` (the fixture's C file; the runtime's units load too).
inline dwarf2_cu *load_unit_named(dwarf2_per_objfile *state, const char *name) {
  create_all_comp_units(state);
  dwarf2_cu *found = nullptr;
  for (dwarf2_per_cu_data *p : state->all_comp_units) {
    load_full_comp_unit(p, false, language_minimal);
    dwarf2_cu *at = p->cu;
    const char *unit_name = string_attr(p->cu->unit_die, DW_AT_name, &at);
    if (unit_name && std::strcmp(unit_name, name) == 0) found = p->cu;
  }
  return found;
}

// A fixture program (by default the symbol-file one, t.c), assembled and
// linked by our tools into the folder; its path.
inline std::string build_fixture(testsupport::scratch_dir &dir,
                                 const std::string &assembly = ZEK_SYMFILE_DIR "/t.s",
                                 const std::string &ld_flags = "") {
  std::string object = dir.file("t.o"), prog = dir.file("prog");
  std::string as = std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + object + " " + assembly;
  std::string ld =
      std::string(ZEK_LD_PROGRAM) + " " + ld_flags + " -T " ZEK_RUNTIME_SOURCE "/leon3.ld -o " +
      prog + " " ZEK_RUNTIME_BUILD "/start.o " + object + " " ZEK_RUNTIME_BUILD "/libleon3rt.a";
  EXPECT_EQ(std::system((as + " 2>&1").c_str()), 0);
  EXPECT_EQ(std::system((ld + " 2>&1").c_str()), 0);
  return prog;
}

// The unit named `unit` of a fixture program built into the folder, with
// all its DIEs loaded; *path gets the program's path.
inline dwarf2_cu *fixture_unit(testsupport::scratch_dir &dir, std::string *path,
                               const std::string &assembly, const char *unit) {
  *path = build_fixture(dir, assembly);
  objfile *of = add_symbol_file_by_name(path->c_str(), ADD_NO_READ, nullptr, 0);
  // The tests read the units themselves: lookups must not build psymtabs
  // and expand the units a second time behind them.
  of->flags |= OBJF_QUICK_SYMS_READ;
  if (!dwarf_objfile_has_info(of)) return nullptr;
  return load_unit_named(dwarf_objfile_state(of), unit);
}

}  // namespace dwarftest
