// .eh_frame editing: identical CIEs of two inputs merged, records of
// discarded code dropped, the first input's terminator removed, lengths,
// CIE pointers and pc-relative starts rewritten, the .eh_frame_hdr table
// rows collected; and damaged sections refused with one message, never a
// crash.
#include <algorithm>
#include <string>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/eh_frame.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace elf_link_test {
namespace {

using bytes = std::vector<uint8_t>;

void put32(bytes &b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
}
uint32_t get32(const bytes &b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A record: its length, then `body`, padded with nops to a multiple of 4.
void record(bytes &section, bytes body) {
  while (body.size() % 4) body.push_back(0);
  put32(section, uint32_t(body.size()));
  section.insert(section.end(), body.begin(), body.end());
}

// CIE "zR", code alignment 4, data alignment -4, return column 15, FDE
// encoding pc-relative signed 4 bytes; initial instruction def_cfa r14, 0.
bytes cie_body(const std::string &augmentation = "zR") {
  bytes b = {0, 0, 0, 0, 1};
  b.insert(b.end(), augmentation.begin(), augmentation.end());
  b.push_back(0);
  if (augmentation.starts_with("eh")) put32(b, 0);
  b.insert(b.end(), {0x04, 0x7c, 0x0f});
  if (augmentation.find('z') != std::string::npos) b.insert(b.end(), {0x01, 0x1b});
  b.insert(b.end(), {0x0c, 0x0e, 0x00});
  return b;
}

// FDE at `offset` whose CIE is at 0, range 8, no augmentation data;
// instructions advance 1, def_cfa_register 30, window_save.
bytes fde_body(uint32_t offset, uint32_t range = 8, bool z = true) {
  bytes b;
  put32(b, offset + 4);
  put32(b, 0);  // initial location (relocated)
  put32(b, range);
  if (z) b.push_back(0);
  b.insert(b.end(), {0x41, 0x0d, 0x1e, 0x2d});
  return b;
}

// CIE at 0 (20 bytes), FDE at 20 (24 bytes), terminator at 44.
bytes standard_frame() {
  bytes s;
  record(s, cie_body());
  record(s, fde_body(20));
  put32(s, 0);
  return s;
}

ElfImage frame_object(const bytes &frame, std::vector<uint32_t> reloc_offsets = {28},
                      unsigned reloc_type = R_SPARC_DISP32) {
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008, 0x01000000}));
  int eh = b.add_progbits(".eh_frame", 0x2, frame);
  b.add_symbol({"func", 0, 8, BIND_LOCAL, TYPE_FUNC, 0, uint16_t(text)});
  for (uint32_t at : reloc_offsets)
    b.add_reloc(eh, {at, b.symbol_index("func"), uint8_t(reloc_type), 0});
  return b.build();
}

class eh_frame_edit : public elf_link {
 protected:
  void SetUp() override {
    elf_link::SetUp();
    out_eh_ = vof_new_section_with_flags(output_, ".eh_frame", HAS_CONTENTS | ALLOC | LOAD);
    out_text_ = vof_new_section_with_flags(output_, ".text", HAS_CONTENTS | ALLOC | LOAD | CODE);
    ASSERT_NE(out_eh_, nullptr);
    out_eh_->vma = 0x2000;
    out_text_->vma = 0x1000;
  }
  // An input mapped as the front end maps it: .text and .eh_frame placed
  // one after the other in their output sections.
  vof *frame_input(const std::string &name, const ElfImage &image) {
    vof *file = input(name, image);
    EXPECT_TRUE(file && add(file)) << diagnostics_;
    if (!file) return nullptr;
    vof_section *eh = section_of(file, ".eh_frame");
    vof_section *text = section_of(file, ".text");
    eh->output_section = out_eh_;
    eh->output_offset = eh_end_;
    eh_end_ += eh->size;
    text->output_section = out_text_;
    text->output_offset = text_end_;
    text_end_ += text->size;
    return file;
  }
  void relayout() {
    eh_end_ = 0;
    for (vof *f : inputs_) {
      vof_section *eh = section_of(f, ".eh_frame");
      eh->output_offset = eh_end_;
      eh_end_ += eh->size;
    }
  }
  bytes original(vof *file) {
    vof_section *eh = section_of(file, ".eh_frame");
    bytes b(size_t(eh->raw_size ? eh->raw_size : eh->size));
    EXPECT_TRUE(vof_get_section_contents(file, eh, b.data(), 0, b.size()));
    return b;
  }
  bytes edited(vof *file) {
    bytes in = original(file);
    bytes out;
    EXPECT_TRUE(_vof_elf_edit_section_eh_frame(output_, &info_, section_of(file, ".eh_frame"),
                                               in.data(), &out));
    return out;
  }
  vof_section *out_eh_ = nullptr;
  vof_section *out_text_ = nullptr;
  vof_vma eh_end_ = 0, text_end_ = 0;
};

TEST_F(eh_frame_edit, IdenticalCiesOfTwoInputsAreMerged) {
  vof *a = frame_input("a.o", frame_object(standard_frame()));
  vof *b = frame_input("b.o", frame_object(standard_frame()));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  vof_section *ea = section_of(a, ".eh_frame"), *eb = section_of(b, ".eh_frame");
  ASSERT_EQ(ea->info_type, unsigned(INFO_EH_FRAME));
  // a: CIE and FDE, its terminator gone; b: the FDE alone and the terminator.
  EXPECT_EQ(ea->size, 44u);
  EXPECT_EQ(eb->size, 28u);
  EXPECT_EQ(eb->raw_size, 48u);
  relayout();
  bytes outb = edited(b);
  ASSERT_EQ(outb.size(), 28u);
  EXPECT_EQ(get32(outb, 0), 20u);           // FDE length: up to the terminator
  EXPECT_EQ(get32(outb, 4), 44u + 4);       // back to a's CIE at output offset 0
  EXPECT_EQ(get32(outb, 8), uint32_t(20));  // pc-relative start moved by 20
  EXPECT_EQ(get32(outb, 24), 0u);           // the terminator
  bytes outa = edited(a);
  ASSERT_EQ(outa.size(), 44u);
  bytes ina = original(a);
  EXPECT_EQ(outa, bytes(ina.begin(), ina.begin() + 44));
  // Offsets of the removed CIE map to none; the FDE's to its new place.
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, eb, 4), ~vof_vma{0});
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, eb, 28), 8u);
}

TEST_F(eh_frame_edit, SymbolsMoveWithTheirRecords) {
  vof *a = frame_input("a.o", frame_object(standard_frame()));
  vof *b = frame_input("b.o", frame_object(standard_frame()));
  vof_section *ea = section_of(a, ".eh_frame"), *eb = section_of(b, ".eh_frame");
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 24), 0);  // not edited yet
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  relayout();
  ASSERT_EQ(eb->output_offset, 44u);
  // b's CIE was merged into a's, 44 bytes before b in the output.
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 0), -44);
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 6), -44);
  // b's FDE moved from 20 to 0, its terminator from 44 to 24; its end too.
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 24), -20);
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 44), -20);
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eb, 48), -20);
  // a's dropped terminator: no kept record follows, so the section's end.
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(ea, 46), -2);
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(ea, 20), 0);
}

TEST_F(eh_frame_edit, CiesWithEhAugmentationAreNeverMerged) {
  auto frame = [] {
    bytes s;
    record(s, cie_body("eh"));
    record(s, fde_body(24, 8, false));
    put32(s, 0);
    return s;
  };
  vof *a = frame_input("a.o", frame_object(frame(), {32}, R_SPARC_32));
  vof *b = frame_input("b.o", frame_object(frame(), {32}, R_SPARC_32));
  ASSERT_GE(vof_elf_edit_eh_frame(output_, &info_), 0) << diagnostics_;
  // Merged, b would keep only its FDE and terminator (24 bytes).
  EXPECT_EQ(section_of(a, ".eh_frame")->size, 44u);
  EXPECT_EQ(section_of(b, ".eh_frame")->size, 48u);
}

TEST_F(eh_frame_edit, FdeOfDiscardedCodeIsDropped) {
  vof *a = frame_input("a.o", frame_object(standard_frame()));
  section_of(a, ".text")->output_section = vof_abs_section_ptr;
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  // Nothing uses the CIE any more: only the terminator of the last input.
  EXPECT_EQ(section_of(a, ".eh_frame")->size, 4u);
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, section_of(a, ".eh_frame"), 28),
            ~vof_vma{0});
}

TEST_F(eh_frame_edit, ZeroRangeFdeIsDroppedWithANote) {
  bytes s;
  record(s, cie_body());
  record(s, fde_body(20, 0));
  put32(s, 0);
  vof *a = frame_input("a.o", frame_object(s));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  EXPECT_EQ(section_of(a, ".eh_frame")->size, 4u);
  EXPECT_NE(
      events().find("report discarding zero address range FDE in %pB(%pA). [a.o] [.eh_frame]"),
      std::string::npos)
      << events();
}

TEST_F(eh_frame_edit, TableRowsAreCollectedWhileWriting) {
  info_.unwind_index_kind = 1;
  vof *a = frame_input("a.o", frame_object(standard_frame()));
  vof *b = frame_input("b.o", frame_object(standard_frame()));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  relayout();
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(&info_);
  ASSERT_NE(hdr, nullptr);
  EXPECT_TRUE(hdr->table);
  EXPECT_EQ(hdr->fde_count, 2u);
  (void)edited(a);
  (void)edited(b);
  ASSERT_EQ(hdr->array_count, 2u);
  // FDE addresses in the output; starts pc-relative from their fields.
  EXPECT_EQ(hdr->array[0].fde, 0x2000u + 20);
  EXPECT_EQ(hdr->array[0].initial_location, 0x2000u + 28);
  EXPECT_EQ(hdr->array[0].range, 8u);
  EXPECT_EQ(hdr->array[1].fde, 0x2000u + 44);
  // b's start field moved from 28 to 8 and its value by 20: the same place.
  EXPECT_EQ(hdr->array[1].initial_location, 0x2000u + 44 + 8 + 20);
}

struct header_case {
  const char *name;
  unsigned unwind_kind;
  bool frames;  // an input .eh_frame of more than 8 bytes
  bool kept;
  vof_size_type size;
};

const header_case header_cases[] = {
    {"table_of_two_fdes", 1, true, true, 12 + 8 * 2},
    {"no_frames_no_header", 1, false, false, 0},
    {"not_asked_for", 0, true, false, 0},
};

class EhFrameHeader : public eh_frame_edit, public testing::WithParamInterface<header_case> {};

TEST_P(EhFrameHeader, IsKeptAndSizedOnlyWhenUseful) {
  const header_case &c = GetParam();
  info_.unwind_index_kind = c.unwind_kind;
  bytes frame = c.frames ? standard_frame() : bytes{0, 0, 0, 0};
  vof *a = frame_input(
      "a.o", frame_object(frame, c.frames ? std::vector<uint32_t>{28} : std::vector<uint32_t>{}));
  vof *b = frame_input(
      "b.o", frame_object(frame, c.frames ? std::vector<uint32_t>{28} : std::vector<uint32_t>{}));
  (void)b;
  vof_section *header = vof_new_section_with_flags(
      a, ".eh_frame_hdr", HAS_CONTENTS | ALLOC | LOAD | READONLY | CREATED_BY_LINKER);
  vof_section *out_header = vof_new_section_with_flags(output_, ".eh_frame_hdr", ALLOC | LOAD);
  header->output_section = out_header;
  elf_data_of(output_)->output->eh_frame_hdr = header;
  ASSERT_TRUE(_vof_elf_drop_unneeded_eh_frame_hdr(&info_)) << diagnostics_;
  EXPECT_EQ((header->flags & EXCLUDE) == 0, c.kept);
  vof_elf_link_hash_entry *symbol = entry("__GNU_EH_FRAME_HDR");
  EXPECT_EQ(symbol != nullptr && symbol->link_entry.type == link_hash_defined, c.kept);
  if (!c.kept) return;
  EXPECT_EQ(symbol->link_entry.u.def.section, header);
  EXPECT_EQ(elf_visibility(symbol->st_other), unsigned(STV_HIDDEN));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  ASSERT_TRUE(_vof_elf_discard_section_eh_frame_hdr(output_, &info_));
  EXPECT_EQ(header->size, c.size);
}

INSTANTIATE_TEST_SUITE_P(Hdr, EhFrameHeader, testing::ValuesIn(header_cases),
                         [](const testing::TestParamInfo<header_case> &p) {
                           return std::string(p.param.name);
                         });

// ---------------------------------------------------------------- damage

struct damage_case {
  const char *name;
  bytes frame;
  std::vector<uint32_t> relocs;
};

bytes with(bytes base, size_t at, std::initializer_list<uint8_t> replacement) {
  size_t i = at;
  for (uint8_t v : replacement) base[i++] = v;
  return base;
}

bytes frame_with_cie(const bytes &cie) {
  bytes s;
  record(s, cie);
  put32(s, 0);
  return s;
}

std::vector<damage_case> damage_cases() {
  bytes good = standard_frame();
  std::vector<damage_case> cases;
  cases.push_back({"length_past_end", with(good, 0, {0, 0, 1, 0}), {28}});
  cases.push_back({"sixty_four_bit_length", with(good, 0, {0xff, 0xff, 0xff, 0xff}), {28}});
  cases.push_back({"length_below_four", with(good, 0, {0, 0, 0, 2}), {28}});
  cases.push_back({"bad_version", with(good, 8, {2}), {28}});
  cases.push_back({"unknown_letter", frame_with_cie(cie_body("zX")), {}});
  cases.push_back(
      {"augmentation_too_long", frame_with_cie(cie_body("zRRRRRRRRRRRRRRRRRRRRR")), {}});
  {
    bytes cie = cie_body("zL");
    cie[cie.size() - 4] = 0x07;  // the L encoding: no usable width
    cases.push_back({"lsda_encoding_without_width", frame_with_cie(cie), {}});
  }
  cases.push_back({"fde_without_cie", with(good, 24, {0, 0, 0, 8}), {28}});
  cases.push_back({"fde_without_relocation", good, {}});
  cases.push_back({"garbage_after_terminator",
                   [&] {
                     bytes g = good;
                     put32(g, 7);
                     return g;
                   }(),
                   {28}});
  cases.push_back({"unknown_cfa_opcode", with(good, 17, {0x3f}), {28}});
  cases.push_back({"relocation_inside_cie", good, {28, 12}});
  cases.push_back({"relocation_on_range", good, {28, 32}});
  {
    bytes cie = cie_body();
    cie[cie.size() - 5] = 0x40;  // augmentation data length past the record
    cases.push_back({"augmentation_data_past_record", frame_with_cie(cie), {}});
  }
  {
    // A CIE whose code alignment LEB never ends inside the record.
    bytes s;
    record(s, {0, 0, 0, 0, 1, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80});
    cases.push_back({"unterminated_leb", s, {}});
  }
  cases.push_back({"truncated_record", bytes(good.begin(), good.begin() + 30), {28}});
  return cases;
}

class EhFrameDamage : public eh_frame_edit, public testing::WithParamInterface<damage_case> {};

TEST_P(EhFrameDamage, IsReportedAndLeftAsItStands) {
  const damage_case &c = GetParam();
  vof *a = frame_input("a.o", frame_object(c.frame, c.relocs));
  vof_section *eh = section_of(a, ".eh_frame");
  vof_size_type size = eh->size;
  EXPECT_EQ(vof_elf_edit_eh_frame(output_, &info_), 0);
  EXPECT_EQ(eh->info_type, 0u);
  EXPECT_EQ(eh->size, size);
  EXPECT_NE(diagnostics_.find("error in a.o(.eh_frame); no .eh_frame_hdr table will be created"),
            std::string::npos)
      << diagnostics_;
  EXPECT_FALSE(_vof_elf_eh_frame_info(&info_)->table);
}

INSTANTIATE_TEST_SUITE_P(Parse, EhFrameDamage, testing::ValuesIn(damage_cases()),
                         [](const testing::TestParamInfo<damage_case> &p) {
                           return std::string(p.param.name);
                         });

// Every byte of a sound section replaced by a few telling values: each
// copy is either edited and written or refused with the message, and
// nothing reads outside the section (the sanitizers watch).
TEST_F(eh_frame_edit, EveryByteDamagedIsEditedOrRefused) {
  bytes good = standard_frame();
  int refused = 0, edited_count = 0;
  for (size_t at = 0; at < good.size(); ++at) {
    for (uint8_t value : {uint8_t(0x00), uint8_t(0x7f), uint8_t(0x80), uint8_t(0xff)}) {
      if (good[at] == value) continue;
      bytes damaged = good;
      damaged[at] = value;
      std::string name = "m" + std::to_string(at) + "_" + std::to_string(value) + ".o";
      vof *file = frame_input(name, frame_object(damaged));
      ASSERT_NE(file, nullptr);
      diagnostics_.clear();
      ASSERT_GE(vof_elf_edit_eh_frame(output_, &info_), 0);
      vof_section *eh = section_of(file, ".eh_frame");
      if (eh->info_type == INFO_EH_FRAME) {
        ++edited_count;
        bytes out = edited(file);
        EXPECT_EQ(out.size(), eh->size) << name;
      } else {
        ++refused;
        EXPECT_NE(diagnostics_.find("error in " + name + "(.eh_frame)"), std::string::npos)
            << name << ": " << diagnostics_;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(edited_count, 0);
}

TEST_F(eh_frame_edit, TrailingZeroWordsAfterTerminatorParse) {
  bytes s = standard_frame();
  put32(s, 0);
  put32(s, 0);
  vof *a = frame_input("a.o", frame_object(s));
  EXPECT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  // The zero words after the terminator are dropped with it kept.
  EXPECT_EQ(section_of(a, ".eh_frame")->size, 48u);
  EXPECT_TRUE(diagnostics_.empty()) << diagnostics_;
}

// ------------------------------------------- position-independent output

// Bytes from hex text; spaces are for the reader.
bytes hex(const std::string &text) {
  bytes b;
  std::string digits;
  for (char ch : text)
    if (ch != ' ') digits.push_back(ch);
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    b.push_back(uint8_t(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return b;
}

// Records of absolute pointers (their link-time values already in place,
// as relocation leaves them), linked into an output whose .eh_frame
// starts at 0x2000.
struct relative_case {
  const char *name;
  vof_output_kind kind;
  bytes frame;
  std::vector<uint32_t> relocs;  // R_SPARC_32 to `func`
  bytes expected;
  std::vector<uint32_t> no_dynamic;  // input offsets needing no run-time relocation
};

std::vector<relative_case> relative_cases() {
  // CIE without augmentation (16 bytes), FDE starting at 0x1000 (20),
  // terminator.
  bytes plain =
      hex("0000000c 00000000 01 00 047c0f 0c0e00"
          "00000010 00000014 00001000 00000008 410d1e2d"
          "00000000");
  // CIE "zR" whose FDE encoding is absolute.
  bytes zr =
      hex("00000010 00000000 01 7a5200 047c0f 01 00 0c0e00"
          "00000014 00000018 00001000 00000008 00 410d1e2d 000000"
          "00000000");
  // CIE "zPL": absolute personality 0x3000 and LSDA encoding; the FDE's
  // LSDA pointer is 0x4000.
  bytes zpl =
      hex("00000018 00000000 01 7a504c00 047c0f 06 00 00003000 00 0c0e00 0000"
          "00000018 00000020 00001000 00000008 04 00004000 410d1e2d 000000"
          "00000000");
  std::vector<relative_case> cases;
  // 'z' and 'R' with their bytes join the CIE; the FDE gains a zero
  // augmentation length and its start turns pc-relative: 0x1000 from the
  // field at 0x201c.
  cases.push_back({"empty_augmentation_gains_zr",
                   output_shared,
                   plain,
                   {24},
                   hex("00000010 00000000 01 7a5200 047c0f 01 1b 0c0e00"
                       "00000014 00000018 ffffefe4 00000008 00 410d1e2d 000000"
                       "00000000"),
                   {24}});
  cases.push_back({"pie_too",
                   output_pie,
                   plain,
                   {24},
                   hex("00000010 00000000 01 7a5200 047c0f 01 1b 0c0e00"
                       "00000014 00000018 ffffefe4 00000008 00 410d1e2d 000000"
                       "00000000"),
                   {24}});
  cases.push_back({"executable_keeps_absolute", output_executable, plain, {24}, plain, {}});
  cases.push_back({"absolute_r_becomes_pcrel",
                   output_shared,
                   zr,
                   {28},
                   hex("00000010 00000000 01 7a5200 047c0f 01 1b 0c0e00"
                       "00000014 00000018 ffffefe4 00000008 00 410d1e2d 000000"
                       "00000000"),
                   {28}});
  // "zPL" becomes "zRPL": the data length grows by one, the personality
  // (local, so bound here) and the LSDA turn pc-relative.  Personality at
  // 0x2014: 0x3000 - 0x2014; start field at 0x2024; LSDA field at 0x202d.
  cases.push_back({"personality_and_lsda",
                   output_shared,
                   zpl,
                   {18, 36, 45},
                   hex("00000018 00000000 01 7a52504c00 047c0f 07 1b 1b 00000fec 1b 0c0e00"
                       "00000018 00000020 ffffefdc 00000008 04 00001fd3 410d1e2d 000000"
                       "00000000"),
                   {18, 36, 45}});
  return cases;
}

class EhFrameRelative : public eh_frame_edit, public testing::WithParamInterface<relative_case> {};

TEST_P(EhFrameRelative, AbsolutePointersAreRewritten) {
  const relative_case &c = GetParam();
  info_.output_kind = c.kind;
  info_.unwind_index_kind = 1;
  vof *a = frame_input("a.o", frame_object(c.frame, c.relocs, R_SPARC_32));
  ASSERT_GE(vof_elf_edit_eh_frame(output_, &info_), 0) << diagnostics_;
  vof_section *eh = section_of(a, ".eh_frame");
  ASSERT_EQ(eh->info_type, unsigned(INFO_EH_FRAME)) << diagnostics_;
  EXPECT_EQ(eh->size, c.expected.size());
  EXPECT_EQ(edited(a), c.expected);
  for (uint32_t at : c.relocs) {
    bool none = std::find(c.no_dynamic.begin(), c.no_dynamic.end(), at) != c.no_dynamic.end();
    EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, eh, at) == ~vof_vma{0} - 1, none)
        << at;
  }
  // Starts made pc-relative keep the sorted table possible.
  EXPECT_TRUE(_vof_elf_eh_frame_info(&info_)->table) << diagnostics_;
  EXPECT_EQ(diagnostics_.find("prevents .eh_frame_hdr"), std::string::npos) << diagnostics_;
}

INSTANTIATE_TEST_SUITE_P(Pic, EhFrameRelative, testing::ValuesIn(relative_cases()),
                         [](const testing::TestParamInfo<relative_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(eh_frame_edit, MovedFieldsOfAGrownCieMapPastTheAddedBytes) {
  info_.output_kind = output_shared;
  bytes plain =
      hex("0000000c 00000000 01 00 047c0f 0c0e00"
          "00000010 00000014 00001000 00000008 410d1e2d"
          "00000000");
  vof *a = frame_input("a.o", frame_object(plain, {24}, R_SPARC_32));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  vof_section *eh = section_of(a, ".eh_frame");
  // The FDE (16 -> 20) gained its length byte: its range field moves to 33.
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, eh, 28), 33u);
  // A label inside the FDE's instructions (input 33) moves past the new
  // byte too.
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eh, 33), 5);
  // One on the CIE's instructions (input 13) after its four new bytes.
  EXPECT_EQ(_vof_elf_eh_frame_symbol_delta(eh, 13), 4);
}

// A preemptible personality routine keeps its absolute pointer (and its
// run-time relocation); the CIE still gains 'R' for its FDEs.
TEST_F(eh_frame_edit, PreemptiblePersonalityStaysAbsolute) {
  info_.output_kind = output_shared;
  bytes zp =
      hex("00000014 00000000 01 7a5000 047c0f 05 00 00003000 0c0e00"
          "00000014 0000001c 00001000 00000008 00 410d1e2d 000000"
          "00000000");
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x81c3e008, 0x01000000}));
  int eh = b.add_progbits(".eh_frame", 0x2, zp);
  b.add_symbol({"func", 0, 8, BIND_LOCAL, TYPE_FUNC, 0, uint16_t(text)});
  b.add_symbol({"pers", 0, 8, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text)});
  b.add_reloc(eh, {17, b.symbol_index("pers"), uint8_t(R_SPARC_32), 0});
  b.add_reloc(eh, {32, b.symbol_index("func"), uint8_t(R_SPARC_32), 0});
  vof *a = frame_input("a.o", b.build());
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  vof_section *section = section_of(a, ".eh_frame");
  EXPECT_EQ(edited(a), hex("00000018 00000000 01 7a525000 047c0f 06 1b 00 00003000 0c0e00 0000"
                           "00000014 00000020 ffffefdc 00000008 00 410d1e2d 000000"
                           "00000000"));
  // The personality field moved by the two added bytes, relocated there.
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, section, 17), 19u);
  EXPECT_EQ(_vof_elf_eh_frame_output_offset(output_, &info_, section, 32), ~vof_vma{0} - 1);
}

// An 'eh' CIE never gains letters; with an absolute FDE encoding in
// position-independent output it keeps it, and the table is given up.
TEST_F(eh_frame_edit, EhAugmentationIsNotRewritten) {
  info_.output_kind = output_shared;
  info_.unwind_index_kind = 1;
  bytes eh =
      hex("00000014 00000000 01 656800 00000000 047c0f 0c0e00 0000"
          "00000010 0000001c 00001000 00000008 410d1e2d"
          "00000000");
  vof *a = frame_input("a.o", frame_object(eh, {32}, R_SPARC_32));
  ASSERT_GE(vof_elf_edit_eh_frame(output_, &info_), 0) << diagnostics_;
  EXPECT_EQ(section_of(a, ".eh_frame")->size, eh.size());
  EXPECT_EQ(edited(a), eh);
  EXPECT_FALSE(_vof_elf_eh_frame_info(&info_)->table);
  EXPECT_NE(diagnostics_.find("FDE encoding in a.o(.eh_frame) prevents .eh_frame_hdr table"),
            std::string::npos)
      << diagnostics_;
}

// The final walk: trailing empty inputs leave the output, and every input
// before the last one with records is padded to the output alignment, the
// padding belonging to its last record.
TEST_F(eh_frame_edit, InputsBeforeTheLastArePaddedToTheOutputAlignment) {
  out_eh_->alignment_power = 3;
  vof *a = frame_input("a.o", frame_object(standard_frame()));
  vof *b = frame_input("b.o", frame_object(standard_frame()));
  vof *c = frame_input("c.o", frame_object(bytes{}, {}));
  ASSERT_EQ(vof_elf_edit_eh_frame(output_, &info_), 1) << diagnostics_;
  vof_section *ea = section_of(a, ".eh_frame");
  // a: 44 bytes once its terminator went, padded to 48.
  EXPECT_EQ(ea->size, 48u);
  EXPECT_EQ(section_of(b, ".eh_frame")->size, 28u);  // the FDE and the terminator
  EXPECT_NE(section_of(c, ".eh_frame")->flags & EXCLUDE, 0u);
  EXPECT_EQ(ea->flags & EXCLUDE, 0u);
  bytes out = edited(a);
  ASSERT_EQ(out.size(), 48u);
  EXPECT_EQ(get32(out, 20), 24u);  // the FDE's length runs to the end
  EXPECT_EQ(get32(out, 44), 0u);
}

}  // namespace
}  // namespace elf_link_test
