// The a.out linker through the vector's link slots: objects resolved
// against each other into an executable, relocatable links, stripping,
// include-file stabs, archive members and common symbols, weak symbols,
// base-relative and little-endian relocations.
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/link_driver.h"

namespace {

using aout_test::be32;
using aout_test::ext_reloc;
using aout_test::link_images;
using aout_test::link_result;
using aout_test::link_settings;
using aout_test::nlist;
using aout_test::opened;
using aout_test::records_of;
using aout_test::symbol_record;

// a.o: _main calls _f (WDISP30) and its data holds the address of _v + 4.
std::string caller_object() {
  // The object has 8 bytes of text with the data right after it, so in its own addresses the data
  // starts at 8. Both relocations name symbols it leaves undefined.
  aout_test::image im;
  im.text = be32(0x40000000) + be32(0x01000000);  // call _f; nop
  im.data = be32(0);
  aout_test::strtab names({"_main", "_f", "_v"});
  // Relocations name symbols by position: _main is 0, _f is 1 and _v is 2. The undefined entries
  // carry value 0, since a nonzero value would turn them into commons of that size.
  im.syms = nlist(names.offsets[0], N_TEXT | N_EXT, 0) +
            nlist(names.offsets[1], N_UNDF | N_EXT, 0) + nlist(names.offsets[2], N_UNDF | N_EXT, 0);
  im.strings = names.bytes;
  // The arguments are the offset in the section, the symbol index, the external flag, the type and
  // the addend. Type 6 is the 30-bit word displacement of a call, type 2 a plain 32-bit address.
  im.trel = ext_reloc(0, 1, true, 6, 0);
  im.drel = ext_reloc(0, 2, true, 2, 4);
  return im.bytes();
}

// b.o: _f (retl; nop) in text, _v at data offset 4.
std::string callee_object() {
  aout_test::image im;
  im.text = be32(0x81c3e008) + be32(0x01000000);
  im.data = be32(0x11111111) + be32(0x22222222);
  aout_test::strtab names({"_f", "_v"});
  // Symbol values are addresses rather than section offsets, so _v counts the 8 bytes of text
  // ahead of the data: 8 + 4 = 12.
  im.syms =
      nlist(names.offsets[0], N_TEXT | N_EXT, 0) + nlist(names.offsets[1], N_DATA | N_EXT, 8 + 4);
  im.strings = names.bytes;
  return im.bytes();
}

// Two 8-byte texts put the output data at 16. It holds the caller's 4 bytes and then the callee's
// 8, with _v 4 bytes into the latter: 16 + 4 + 4 = 24. The expected addresses depend on this input
// order.
TEST(AoutLink, TwoObjectsIntoAnExecutable) {
  link_result r = link_images({caller_object(), callee_object()});
  ASSERT_TRUE(r.ok) << vof_error_text(vof_last_error());
  // gtest evaluates the streamed message only on failure, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(r.events.empty()) << r.events.front();
  opened linked(r.bytes);
  ASSERT_TRUE(linked);
  std::map<std::string, vof_vma> values;
  // Values read back are relative to their section, so the section address is added to get final
  // addresses. Locals, such as the file-name entries, stay out of the map.
  for (asymbol *s : linked.symbols())
    if (s->flags & SYM_GLOBAL) values[s->name] = s->value + s->section->vma;
  EXPECT_EQ(values["_main"], 0u);
  EXPECT_EQ(values["_f"], 8u);
  EXPECT_EQ(values["_v"], 16u + 4 + 4);
  uint8_t code[8], word[4];
  ASSERT_TRUE(vof_get_section_contents(linked.file, aout_data(linked.file)->text, code, 0, 8));
  ASSERT_TRUE(vof_get_section_contents(linked.file, aout_data(linked.file)->data, word, 0, 4));
  // The low 30 bits count words, not bytes: (8 - 0) >> 2 = 2.
  EXPECT_EQ(vof_get_be32(code), 0x40000002u);  // call .+8
  // The word holds _v's address, 24, plus the relocation's addend of 4, which makes 28.
  EXPECT_EQ(vof_get_be32(word), 16u + 4 + 4 + 4);
  // An executable keeps no relocations.
  EXPECT_FALSE(linked.file->flags & HAS_RELOC);
  // Each input's file name comes first, as a text symbol at its text.
  auto records = records_of(r.bytes);
  ASSERT_GE(records.size(), 1u);
  EXPECT_EQ(records[0].name, "mem.o");
  EXPECT_EQ(records[0].type, N_TEXT);
}

// Undefined references show up in the event log and leave the link's result ok, so checking ok
// alone would miss them. The text relocation's symbol is expected ahead of the data relocation's.
TEST(AoutLink, UndefinedSymbolIsReported) {
  link_result r = link_images({caller_object()});
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0], "undefined _f in mem.o");
  EXPECT_EQ(r.events[1], "undefined _v in mem.o");
}

TEST(AoutLink, RelocatableLinkMakesDefinedGlobalsSectionRelative) {
  link_settings relocatable;
  relocatable.kind = output_relocatable;
  link_result r = link_images({caller_object(), callee_object()}, relocatable);
  ASSERT_TRUE(r.ok);
  aout_exec_header h;
  aout_32_swap_exec_header_in(
      std::span<const uint8_t, 32>(reinterpret_cast<const uint8_t *>(r.bytes.data()), 32), &h);
  // One 12-byte extended record is kept for each section. The sizes are asserted before decoding
  // because ext reads 12 bytes at whatever offset it is given.
  ASSERT_EQ(h.a_trsize, 12u);
  ASSERT_EQ(h.a_drsize, 12u);
  aout_layout l;
  ASSERT_TRUE(aout_compute_layout(h, &l));
  auto ext = [&](file_ptr at) {
    return aout_decode_ext_reloc(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(r.bytes.data() + at), 12), true);
  };
  // The call to _f (at 8 in the output text) becomes text-relative; being
  // pc-relative its addend is the distance moved to the target.
  aout_raw_reloc call = ext(l.treloc_offset);
  EXPECT_FALSE(call.external);
  EXPECT_EQ(call.index, unsigned(N_TEXT));
  EXPECT_EQ(call.addend, 8);
  // The word pointing at _v + 4 becomes data-relative with _v's address added.
  aout_raw_reloc word = ext(l.dreloc_offset);
  EXPECT_FALSE(word.external);
  EXPECT_EQ(word.index, unsigned(N_DATA));
  // The parts are 4 from the input record, 16 for the output data address, 4 for the caller's data
  // and 4 for _v's offset, 28 in all. This field is not pc-relative, so the addend is a full
  // address.
  EXPECT_EQ(word.addend, 4 + 16 + 4 + 4);
}

// With a single input, _f and _v stay undefined, so their relocations cannot become
// section-relative and must go on naming a symbol. That overrides strip_all for these two, while
// _main and the file name, which no relocation uses, are dropped.
TEST(AoutLink, StrippedGlobalNeededByARelocationIsWritten) {
  link_settings settings;
  settings.kind = output_relocatable;
  settings.strip = strip_all;
  link_result r = link_images({caller_object()}, settings);
  ASSERT_TRUE(r.ok);
  auto records = records_of(r.bytes);
  // Only the two undefined symbols the relocations name survive.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "_f");
  EXPECT_EQ(records[1].name, "_v");
  EXPECT_EQ(records[0].type, N_UNDF | N_EXT);
}

TEST(AoutLink, LinkWithoutSymbolsEndsWithAZeroSizeWord) {
  aout_test::image im;
  im.text = be32(0x01000000);
  link_settings settings;
  settings.strip = strip_all;
  link_result r = link_images({im.bytes()}, settings);
  ASSERT_TRUE(r.ok);
  // The header's 32 bytes and 4 of text make 36. The text word starts with 01, so four zero bytes
  // at the end cannot be the text itself.
  ASSERT_GE(r.bytes.size(), 36u);
  EXPECT_EQ(r.bytes.substr(r.bytes.size() - 4), std::string(4, '\0'));
  EXPECT_EQ(vof_get_be32(r.bytes.data() + 16), 0u);  // a_syms
}

TEST(AoutLink, DuplicateIncludeFileIsExcluded) {
  // Both objects include "h.h" with the same stabs; the second names its
  // type with another file number, which the checksum leaves out.  Inside
  // it each includes "nested.h" with different stabs.
  auto object = [](const char *type_stab, const char *nested_stab) {
    aout_test::image im;
    im.text = be32(0x01000000);
    aout_test::strtab names({"h.h", type_stab, "nested.h", nested_stab});
    // The closing 0xa2 stabs name no file. They pair up by nesting: the first ends nested.h, the
    // second h.h.
    im.syms = nlist(names.offsets[0], 0x82, 0) + nlist(names.offsets[1], 0x80, 0) +
              nlist(names.offsets[2], 0x82, 0) + nlist(names.offsets[3], 0x80, 0) +
              nlist(0, 0xa2, 0) + nlist(0, 0xa2, 0);
    im.strings = names.bytes;
    return im.bytes();
  };
  // The outer stabs match because the digits after the parenthesis are skipped: 1 and 7 both drop
  // out, leaving "t:t(,2)=r1". The nested stabs differ in their first letter, n against m, and
  // that does not spoil the match of the h.h around them.
  link_result r =
      link_images({object("t:t(1,2)=r1", "n:t(0,9)"), object("t:t(7,2)=r1", "m:t(0,9)")});
  ASSERT_TRUE(r.ok);
  auto records = records_of(r.bytes);
  std::vector<uint8_t> types;
  for (const symbol_record &s : records) types.push_back(s.type);
  // First object: file name, BINCL, LSYM, BINCL, LSYM, EINCL, EINCL.  Second:
  // file name, EXCL, then the nested file whole; the outer stab and the
  // outer EINCL are dropped.
  std::vector<uint8_t> expected = {N_TEXT, 0x82,   0x80, 0x82, 0x80, 0xa2,
                                   0xa2,   N_TEXT, 0xc2, 0x82, 0x80, 0xa2};
  EXPECT_EQ(types, expected);
}

struct weak_case {
  const char *name;
  uint8_t input_type;
  uint8_t output_type;
};

class WeakOutput : public testing::TestWithParam<weak_case> {};

TEST_P(WeakOutput, TypeOfTheOutputSection) {
  aout_test::image im;
  im.text = be32(0x01000000);
  im.data = be32(0);
  aout_test::strtab names({"_w"});
  // The text takes 4 bytes, so value 4 is the start of the data. The text and absolute cases can
  // share it because only the type byte is checked.
  im.syms = nlist(names.offsets[0], GetParam().input_type, 4);
  im.strings = names.bytes;
  link_result r = link_images({im.bytes()});
  ASSERT_TRUE(r.ok);
  auto records = records_of(r.bytes);
  const symbol_record *w = aout_test::find(records, "_w");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->type, GetParam().output_type);
}

INSTANTIATE_TEST_SUITE_P(Aout, WeakOutput,
                         testing::Values(weak_case{"data", N_WEAKD, N_WEAKD},
                                         weak_case{"absolute", N_WEAKA, N_WEAKA},
                                         weak_case{"text", N_WEAKT, N_WEAKT}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutLink, BaseRelativeReferenceToAnUndefinedSymbolIsNotReported) {
  aout_test::image im;
  im.text = be32(0x01000000) + be32(0x01000000);
  aout_test::strtab names({"_g"});
  im.syms = nlist(names.offsets[0], N_UNDF | N_EXT, 0);
  im.strings = names.bytes;
  // Type 15 is a 13-bit base-relative field. An undefined symbol behind a type 2 or type 6
  // relocation is reported, as UndefinedSymbolIsReported shows, so the silence here comes from the
  // relocation type.
  im.trel = ext_reloc(0, 0, true, 15, 0);
  link_result r = link_images({im.bytes()});
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.events.empty()) << r.events.front();
}

TEST(AoutLink, Rev32StoresLittleEndian) {
  aout_test::image im;
  im.text = be32(0x01000000);
  im.data = be32(0x10);
  aout_test::strtab names({"_g"});
  im.syms = nlist(names.offsets[0], N_TEXT | N_EXT, 0);
  im.strings = names.bytes;
  // Type 26 asks for the byte-swapped store. The sum is 0x10 + 0 + 0x100 = 0x110, so the bytes
  // come out as 10 01 00 00.
  im.drel = ext_reloc(0, 0, true, 26, 0x100);
  link_result r = link_images({im.bytes()});
  ASSERT_TRUE(r.ok);
  opened linked(r.bytes);
  ASSERT_TRUE(linked);
  uint8_t word[4];
  ASSERT_TRUE(vof_get_section_contents(linked.file, aout_data(linked.file)->data, word, 0, 4));
  // 0x10 read big-endian, plus _g (0) and the addend, stored little-endian.
  EXPECT_EQ(std::string(reinterpret_cast<char *>(word), 4), std::string("\x10\x01\x00\x00", 4));
}

TEST(AoutLink, BadRelocationsFailTheLink) {
  // Each record breaks one rule: type 27 lies past the last howto, index 9 is beyond the single
  // symbol, and offset 0x40 is outside the 4 bytes of text. The third is local with index 4, the
  // number of N_TEXT, so only its offset is wrong.
  for (auto trel : {ext_reloc(0, 0, true, 27, 0), ext_reloc(0, 9, true, 2, 0),
                    ext_reloc(0x40, 4, false, 2, 0)}) {
    aout_test::image im;
    im.text = be32(0x01000000);
    aout_test::strtab names({"_g"});
    im.syms = nlist(names.offsets[0], N_TEXT | N_EXT, 0);
    im.strings = names.bytes;
    im.trel = trel;
    link_result r = link_images({im.bytes()});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(vof_last_error(), vof_error_bad_value);
    ASSERT_FALSE(r.events.empty());
    // Searching backwards from position 0 makes rfind a starts-with test. The log keeps the format
    // string unexpanded, hence the literal %P and %pB.
    EXPECT_EQ(r.events.back().rfind("report %P: %pB: ", 0), 0u) << r.events.back();
  }
}

// ---------------------------------------------------------------------------
// Archive members and common symbols
// ---------------------------------------------------------------------------

struct member_case {
  const char *name;
  int common_skip;
  uint8_t definition;
  bool needed;
};

class CommonSkip : public testing::TestWithParam<member_case> {};

TEST_P(CommonSkip, MemberDefiningACommonSymbol) {
  const member_case &c = GetParam();
  std::vector<std::string> events;
  // The global log pointer refers to a local vector. unhook is declared after events and so is
  // destroyed first, clearing the pointer before the vector goes, on an early ASSERT return too.
  link_test::event_log = &events;
  struct unhook {
    ~unhook() { link_test::event_log = nullptr; }
  } unhook_log;
  vof_link_callbacks callbacks = link_test::recording_callbacks();
  aout_test::image user;
  aout_test::strtab names({"_c"});
  user.text = be32(0x01000000);
  user.syms = nlist(names.offsets[0], N_UNDF | N_EXT, 8);  // common, 8 bytes
  user.strings = names.bytes;
  aout_test::image member;
  member.text = be32(0x01000000);
  member.data = be32(0);
  member.syms = nlist(names.offsets[0], c.definition, 0);
  member.strings = names.bytes;

  opened in(user.bytes());
  opened m(member.bytes());
  ASSERT_TRUE(in && m);
  vof_test::temp_file out_file("", "aoutar");
  vof *out = vof_openw(out_file.path(), "a.out-sunos-big");
  ASSERT_TRUE(out && vof_assign_format(out, vof_object));
  vof_link_info info{};
  info.callbacks = &callbacks;
  info.output_file = out;
  info.hash = vof_create_link_hash_table(out);
  // The setting is kept in the a.out hash table, so it can be made only once that table exists,
  // and it must be in place before the member is judged.
  aout_table(&info)->common_skip = c.common_skip;
  // This enters _c as an 8-byte common, the state the archive check below decides against.
  ASSERT_TRUE(vof_add_symbols_to_link(in.file, &info));
  bool needed = false;
  // The return value says whether the check itself worked; the decision comes back through needed.
  ASSERT_TRUE(aout_link_check_archive_element(m.file, &info, nullptr, "_c", &needed));
  EXPECT_EQ(needed, c.needed);
  vof_close_without_writing(out);
}

// Setting 1 passes over text definitions and takes data ones, and setting 2 does the reverse.
// Settings 0 and 3 are each tried with one kind and pass over it.
INSTANTIATE_TEST_SUITE_P(Aout, CommonSkip,
                         testing::Values(member_case{"setting0_text", 0, N_TEXT | N_EXT, false},
                                         member_case{"setting3_data", 3, N_DATA | N_EXT, false},
                                         member_case{"setting1_text", 1, N_TEXT | N_EXT, false},
                                         member_case{"setting1_data", 1, N_DATA | N_EXT, true},
                                         member_case{"setting2_data", 2, N_DATA | N_EXT, false},
                                         member_case{"setting2_text", 2, N_TEXT | N_EXT, true}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutLinkArchive, LargerCommonEnlargesWithoutPullingIn) {
  vof_link_callbacks callbacks = link_test::recording_callbacks();
  aout_test::strtab names({"_c"});
  aout_test::image user, member;
  user.text = member.text = be32(0x01000000);
  user.syms = nlist(names.offsets[0], N_UNDF | N_EXT, 8);
  // Undefined with value 32 is another common, not a definition, so the member offers only a
  // bigger size.
  member.syms = nlist(names.offsets[0], N_UNDF | N_EXT, 32);
  user.strings = member.strings = names.bytes;
  opened in(user.bytes());
  opened m(member.bytes());
  ASSERT_TRUE(in && m);
  vof_test::temp_file out_file("", "aoutar");
  vof *out = vof_openw(out_file.path(), "a.out-sunos-big");
  ASSERT_TRUE(out && vof_assign_format(out, vof_object));
  vof_link_info info{};
  info.callbacks = &callbacks;
  info.output_file = out;
  info.hash = vof_create_link_hash_table(out);
  ASSERT_TRUE(vof_add_symbols_to_link(in.file, &info));
  // It starts out true so that the false expected below has to come from the call.
  bool needed = true;
  ASSERT_TRUE(aout_link_check_archive_element(m.file, &info, nullptr, "_c", &needed));
  EXPECT_FALSE(needed);
  vof_link_hash_entry *h = vof_link_hash_lookup(info.hash, "_c", false, false, false);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, link_hash_common);
  // The entry stays common but grows from 8 to 32 bytes, even though the member was not pulled in.
  EXPECT_EQ(h->u.common.size, 32u);
  vof_close_without_writing(out);
}

}  // namespace
