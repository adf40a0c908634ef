// SPARC relocation of input sections where the scan's bookkeeping decides:
// a local indirect function reached through its .iplt entry, a lone
// TLS_GD_HI22 number taken as R_SPARC_REV32, the initial-exec rewrite of a
// general-dynamic call whose delay slot holds another instruction, and the
// indirect-function relocations the link refuses.
#include <string>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/final_link.h"
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace elf_link_test {
namespace {

constexpr uint8_t TYPE_IFUNC = 10;

uint32_t be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct reloc_spec {
  uint32_t offset;
  std::string symbol;
  unsigned type;
};

// One object: .text of the given words with its relocations, .tdata of two
// words, and the symbols given (section 1 is .text, 2 is .tdata).
struct object_spec {
  std::vector<uint32_t> text;
  std::vector<symbol_spec> symbols;
  std::vector<reloc_spec> relocs;
};

class sparc_relocate : public elf_link {
 protected:
  vof *load(const object_spec &spec) {
    ElfBuilder b;
    int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words(spec.text));
    testsupport::ElfSectionDesc tdata;
    tdata.name = ".tdata";
    tdata.flags = 0x403;  // SHF_WRITE | SHF_ALLOC | SHF_TLS
    tdata.data = ElfBuilder::words({0x11, 0x22});
    b.add_section(tdata);
    for (const symbol_spec &s : spec.symbols)
      b.add_symbol({s.name, s.value, s.size, s.bind, s.type, s.other, s.shndx});
    relocs_.clear();
    for (const reloc_spec &r : spec.relocs) {
      uint32_t index = b.symbol_index(r.symbol);
      b.add_reloc(text, {r.offset, index, uint8_t(r.type), 0});
      relocs_.push_back({r.offset, (uint64_t(index) << 8) | r.type, 0});
    }
    // The local symbols as the final link hands them over: index 0 first.
    locals_.assign(1, elf_symbol_record{});
    for (const symbol_spec &s : spec.symbols)
      if (s.bind == BIND_LOCAL) {
        elf_symbol_record r{};
        r.st_value = s.value;
        r.st_size = s.size;
        r.st_info = uint8_t(s.type & 0xf);
        r.st_shndx = s.shndx;
        locals_.push_back(r);
      }
    vof *file = input("a.o", b.build());
    EXPECT_TRUE(file && add(file)) << diagnostics_;
    return file;
  }

  // Every section gets an output section of its own at a distinct address.
  void place(vof *file) {
    vof_vma address = 0x10000;
    auto give = [&](vof_section *s) {
      vof_section *o = vof_new_section_with_flags(output_, s->name, s->flags);
      ASSERT_NE(o, nullptr);
      o->vma = o->lma = address;
      s->output_section = o;
      s->output_offset = 0;
      address += 0x1000;
    };
    for (vof_section *s = file->first_section; s; s = s->next) give(s);
    if (table_->dynamic_file && table_->dynamic_file != file)
      for (vof_section *s = table_->dynamic_file->first_section; s; s = s->next) give(s);
    table_->tls_section = section_of(file, ".tdata")->output_section;
    table_->tls_size = 8;
  }

  bool size_all() {
    vof_section *interp = nullptr;
    const char *no_filters[] = {nullptr};
    return vof_elf_size_dynamic_output(output_, "libt.so", nullptr, nullptr, nullptr, nullptr,
                                       no_filters, &info_, &interp) &&
           vof_elf_size_dynsym_hash_dynstr(output_, &info_);
  }

  // Scans, sizes, places and relocates .text; its words are then in text_.
  bool link(vof *file) {
    if (!vof_link_check_relocs(file, &info_) || !size_all()) return false;
    place(file);
    std::vector<vof_section *> sections(locals_.size(), nullptr);
    for (size_t i = 1; i < locals_.size(); ++i)
      sections[i] = vof_elf_section_of_index(file, locals_[i].st_shndx);
    vof_section *text = section_of(file, ".text");
    contents_.assign(text->size, 0);
    if (!vof_get_section_contents(file, text, contents_.data(), 0, text->size)) return false;
    return _vof_sparc_elf_relocate_section(output_, &info_, file, text, contents_.data(),
                                           relocs_.data(), locals_.data(), sections.data()) != 0;
  }
  uint32_t word(unsigned offset) const { return be32(contents_.data() + offset); }
  vof_section *made(const char *name) {
    return table_->dynamic_file ? vof_linker_created_section(table_->dynamic_file, name) : nullptr;
  }
  elf_reloc_record reloc_at(vof_section *s, unsigned index) {
    elf_reloc_record r{};
    elf_backend(output_)->size_info->swap_reloca_in(output_, s->contents + 12 * index, &r);
    return r;
  }

  std::vector<elf_reloc_record> relocs_;
  std::vector<elf_symbol_record> locals_;
  std::vector<uint8_t> contents_;
};

// A static executable calls a local indirect function: the call reaches its
// .iplt entry and .rela.iplt holds R_SPARC_JMP_IREL with the resolver's
// address.
TEST_F(sparc_relocate, LocalIndirectFunctionGoesThroughIplt) {
  vof *file = load({{0x81c3e008, 0x01000000, 0x40000000, 0x01000000},
                    {{"pick", BIND_LOCAL, TYPE_IFUNC, 1, 0, 8}},
                    {{8, "pick", R_SPARC_WDISP30}}});
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(link(file)) << diagnostics_;
  vof_section *iplt = made(".iplt");
  vof_section *rela = made(".rela.iplt");
  ASSERT_TRUE(iplt && rela);
  EXPECT_EQ(iplt->size, 48u + 12);  // header room and one entry
  EXPECT_EQ(rela->size, 12u);
  vof_vma entry = iplt->output_section->vma + 48;
  vof_vma call = section_of(file, ".text")->output_section->vma + 8;
  EXPECT_EQ(word(8), 0x40000000u | uint32_t(((entry - call) >> 2) & 0x3fffffff));

  ASSERT_TRUE(_vof_sparc_elf_finish_dynamic_sections(output_, &info_));
  EXPECT_EQ(be32(iplt->contents + 48), 0x03000030u);
  elf_reloc_record r = reloc_at(rela, 0);
  EXPECT_EQ(r.r_offset, entry);
  EXPECT_EQ(r.r_info, uint64_t(R_SPARC_JMP_IREL));
  EXPECT_EQ(vof_vma(r.r_addend), section_of(file, ".text")->output_section->vma);
}

// Without any other general-dynamic number in its section, a TLS_GD_HI22
// number is R_SPARC_REV32: the word plus the value, stored little-endian.
TEST_F(sparc_relocate, LoneGdHi22IsReversedWord) {
  vof *file = load(
      {{0x00000010}, {{"tv", BIND_GLOBAL, TYPE_TLS, 2, 4, 4}}, {{0, "tv", R_SPARC_TLS_GD_HI22}}});
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(link(file)) << diagnostics_;
  uint32_t sum = 0x10 + uint32_t(section_of(file, ".tdata")->output_section->vma + 4);
  EXPECT_EQ(contents_[0], uint8_t(sum));
  EXPECT_EQ(contents_[3], uint8_t(sum >> 24));
  // No GOT slot was counted for it.
  EXPECT_EQ(sparc_entry(entry("tv"))->elf.peek().got_slot.offset, ~uint64_t{0});
}

// A section with a lone GD_HI22 does not change the meaning of another
// section's full general-dynamic sequence.
TEST_F(sparc_relocate, GeneralDynamicIsJudgedPerSection) {
  ElfBuilder b;
  int one = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0, 0}));
  int two = b.add_progbits(".text.b", SHF_ALLOC_EXEC, ElfBuilder::words({0, 0}));
  b.add_symbol({"tv", 0, 4, BIND_GLOBAL, TYPE_TLS, 0, 0});
  uint32_t tv = b.symbol_index("tv");
  b.add_reloc(one, {0, tv, uint8_t(R_SPARC_TLS_GD_HI22), 0});
  b.add_reloc(one, {4, tv, uint8_t(R_SPARC_TLS_GD_LO10), 0});
  b.add_reloc(two, {0, tv, uint8_t(R_SPARC_TLS_GD_HI22), 0});
  info_.output_kind = output_shared;
  vof *file = input("a.o", b.build());
  ASSERT_TRUE(file && add(file)) << diagnostics_;
  ASSERT_TRUE(vof_link_check_relocs(file, &info_)) << diagnostics_;
  sparc_elf_link_hash_table *t = sparc_hash_table(&info_);
  EXPECT_TRUE(sparc_section_has_tlsgd(t, section_of(file, ".text")));
  EXPECT_FALSE(sparc_section_has_tlsgd(t, section_of(file, ".text.b")));
  EXPECT_EQ(sparc_entry(entry("tv"))->elf.peek().got_slot.refcount, 2);
}

// In a shared library a symbol also reached by initial exec turns its
// general-dynamic call into the add of the thread pointer; with no GD_ADD
// in the delay slot, the delay slot's instruction moves into the call's
// place and so does the relocation that went with it.
TEST_F(sparc_relocate, InitialExecCallTakesTheDelaySlotInstruction) {
  info_.output_kind = output_shared;
  info_.make_sysv_hash = 1;
  vof *file = load({{0x11000000, 0x90022000, 0x90058008, 0x40000000, 0x13000000, 0x01000000},
                    {{"tv", BIND_GLOBAL, TYPE_TLS, 2, 4, 4},
                     {"__tls_get_addr", BIND_GLOBAL, TYPE_NOTYPE, 0, 0, 0}},
                    {{0, "tv", R_SPARC_TLS_GD_HI22},
                     {4, "tv", R_SPARC_TLS_GD_LO10},
                     {8, "tv", R_SPARC_TLS_GD_ADD},
                     {12, "tv", R_SPARC_TLS_GD_CALL},
                     {16, "tv", R_SPARC_TLS_IE_HI22}}});
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(link(file)) << diagnostics_;
  EXPECT_EQ(sparc_tls_type(sparc_entry(entry("tv"))), SPARC_GOT_TLS_IE);
  EXPECT_EQ(word(8), 0x90058008u | 0xc0000000u);  // the add became a load
  EXPECT_EQ(word(16), 0x9001c008u);               // add %g7, %o0, %o0
  // The sethi from the delay slot, with the IE_HI22 that now names it.
  EXPECT_EQ(word(12), 0x13000000u);
  EXPECT_EQ(relocs_[4].r_offset, 12u);
  // One TPOFF32 against the symbol for the one initial-exec slot.
  vof_section *rela_got = made(".rela.got");
  ASSERT_NE(rela_got, nullptr);
  ASSERT_EQ(rela_got->reloc_count, 1u);
  EXPECT_EQ(reloc_at(rela_got, 0).r_info & 0xff, uint64_t(R_SPARC_TLS_TPOFF32));
}

struct ifunc_case {
  const char *name;
  unsigned type;
  bool ok;
};

const ifunc_case ifunc_cases[] = {
    {"call", R_SPARC_WDISP30, true},
    {"hi22", R_SPARC_HI22, true},
    {"disp32", R_SPARC_DISP32, false},
    {"pc22", R_SPARC_PC22, false},
};

class SparcIfunc : public sparc_relocate, public testing::WithParamInterface<ifunc_case> {};

// References to a global indirect function in a static executable: the
// kinds its PLT entry can stand for, and a message for the others.
TEST_P(SparcIfunc, KindsThroughThePltEntry) {
  const ifunc_case &c = GetParam();
  vof *file = load({{0x81c3e008, 0x01000000, 0x40000000, 0x01000000},
                    {{"pick", BIND_GLOBAL, TYPE_IFUNC, 1, 0, 8}},
                    {{8, "pick", c.type}}});
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(link(file), c.ok) << diagnostics_;
  if (c.ok) {
    EXPECT_NE(word(8), 0x40000000u);
  } else {
    std::string message = std::string("a.o: relocation ") + sparc_elf_howtos[c.type].name +
                          " against STT_GNU_IFUNC symbol `pick' isn't handled by "
                          "_vof_sparc_elf_relocate_section";
    EXPECT_NE(diagnostics_.find(message), std::string::npos) << diagnostics_;
  }
}

INSTANTIATE_TEST_SUITE_P(Static, SparcIfunc, testing::ValuesIn(ifunc_cases),
                         [](const testing::TestParamInfo<ifunc_case> &p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace elf_link_test
