// SunOS dynamic linking in the a.out linker: the needed-object names of a
// shared object, the hash-table buckets and string padding of the dynamic
// symbols, the global offset table's base, and a link against a shared
// object (a call through the PLT, a data reference left to the dynamic
// linker).
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/link_driver.h"

namespace {

using aout_test::be32;
using aout_test::ext_reloc;
using aout_test::link_run;
using aout_test::link_settings;
using aout_test::nlist;
using aout_test::opened;

vof_section *dynsec(vof_link_info *info, const char *name) {
  sunos_link_hash_table *t = sunos_table(info);
  return t && t->dynobj ? vof_section_by_name(t->dynobj, name) : nullptr;
}

// A regular object defining `count` global text symbols.
std::string definitions(int count) {
  aout_test::image im;
  im.text = std::string(8, '\0');
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("_d" + std::to_string(i));
  aout_test::strtab strings(names);
  for (int i = 0; i < count; ++i) im.syms += nlist(strings.offsets[i], N_TEXT | N_EXT, 0);
  im.strings = strings.bytes;
  return im.bytes();
}

TEST(SunosLink, NeededObjectNames) {
  std::string shared = aout_test::shared_object(
      "", "", {{"c", 0x80000000u, 1, 2}, {"c", 0x80000000u, 0, 5}, {"/lib/x.so", 0, 3, 0}});
  link_run run;
  ASSERT_TRUE(run.add({definitions(1), shared}, {}));
  std::vector<std::string> names;
  for (const sunos_needed *n = vof_sunos_get_needed_list(run.out, &run.info); n; n = n->next)
    names.push_back(n->name);
  EXPECT_EQ(names, (std::vector<std::string>{"-lc.1.2", "-lc", "/lib/x.so.3"}));
}

struct bucket_case {
  const char *name;
  int symbols;
  uint32_t buckets;
};

class Buckets : public testing::TestWithParam<bucket_case> {};

TEST_P(Buckets, ByDynamicSymbolCount) {
  link_settings shared;
  shared.kind = output_shared;
  link_run run;
  ASSERT_TRUE(run.add({definitions(GetParam().symbols)}, shared));
  ASSERT_TRUE(run.lay_out());
  sunos_link_hash_table *t = sunos_table(&run.info);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->bucketcount, GetParam().buckets);
  EXPECT_EQ(t->dynsymcount, uint32_t(GetParam().symbols));
  vof_section *hash = dynsec(&run.info, ".hash");
  ASSERT_NE(hash, nullptr);
  // Buckets, plus one overflow entry for every symbol that shared a bucket.
  uint32_t overflow = GetParam().symbols > int(GetParam().buckets)
                          ? uint32_t(GetParam().symbols) - GetParam().buckets
                          : 0;
  EXPECT_EQ(hash->size, 8u * (GetParam().buckets + overflow));
  EXPECT_EQ(dynsec(&run.info, ".dynstr")->size % 8, 0u);
  EXPECT_EQ(dynsec(&run.info, ".dynsym")->size, 12u * GetParam().symbols);
}

INSTANTIATE_TEST_SUITE_P(Aout, Buckets,
                         testing::Values(bucket_case{"five", 5, 1}, bucket_case{"three", 3, 3},
                                         bucket_case{"none", 0, 1}, bucket_case{"eight", 8, 2}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(SunosLink, GlobalOffsetTableBase) {
  // A position-independent object loading a local through the GOT
  // (BASE13 against its own symbol 1) and naming the GOT symbol.
  aout_test::image im;
  im.text = be32(0xd005e000);  // ld [%l7 + 0], %o0
  im.data = be32(0);
  aout_test::strtab names({"__GLOBAL_OFFSET_TABLE_", "_local"});
  im.syms = nlist(names.offsets[0], N_UNDF | N_EXT, 0) + nlist(names.offsets[1], N_DATA, 8);
  im.strings = names.bytes;
  im.trel = ext_reloc(0, 1, false, 15, 0);
  link_settings shared;
  shared.kind = output_shared;
  link_run run;
  ASSERT_TRUE(run.add({im.bytes()}, shared));
  vof_section *got = dynsec(&run.info, ".got");
  ASSERT_NE(got, nullptr);
  got->size = 0x1200;  // as if many entries were already there
  ASSERT_TRUE(run.lay_out());
  vof_link_hash_entry *h =
      vof_link_hash_lookup(run.info.hash, "__GLOBAL_OFFSET_TABLE_", false, false, false);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, link_hash_defined);
  EXPECT_EQ(h->u.def.section, got);
  EXPECT_EQ(h->u.def.value, 0x1000u);
  EXPECT_EQ(sunos_table(&run.info)->got_base, 0x1000u);
  EXPECT_EQ(got->size, 0x1204u);
  aout_test::link_result r = run.finish();
  ASSERT_TRUE(r.ok) << vof_error_text(vof_last_error());
  opened linked(r.bytes);
  ASSERT_TRUE(linked);
  uint8_t word[4];
  ASSERT_TRUE(vof_get_section_contents(linked.file, aout_data(linked.file)->text, word, 0, 4));
  // The new slot at 0x1200 is addressed from the base at 0x1000.
  EXPECT_EQ(vof_get_be32(word), 0xd005e200u);
}

TEST(SunosLink, CallAndDataReferenceIntoASharedObject) {
  aout_test::strtab shared_names({"_shf", "_shv"});
  // _shf in the shared object's text, _shv in its data.
  std::string shared =
      aout_test::shared_object(nlist(shared_names.offsets[0] - 4, N_TEXT | N_EXT, 0) +
                                   nlist(shared_names.offsets[1] - 4, N_DATA | N_EXT, 0x10),
                               shared_names.bytes.substr(4));
  aout_test::image user;
  user.text = be32(0x40000000) + be32(0x01000000);  // call _shf; nop
  user.data = be32(0);
  aout_test::strtab names({"_main", "_shf", "_shv"});
  user.syms = nlist(names.offsets[0], N_TEXT | N_EXT, 0) +
              nlist(names.offsets[1], N_UNDF | N_EXT, 0) +
              nlist(names.offsets[2], N_UNDF | N_EXT, 0);
  user.strings = names.bytes;
  user.trel = ext_reloc(0, 1, true, 6, 0);
  user.drel = ext_reloc(0, 2, true, 2, 0);

  link_run run;
  ASSERT_TRUE(run.add({user.bytes(), shared}, {}));
  ASSERT_TRUE(run.lay_out());
  vof_section *plt = dynsec(&run.info, ".plt");
  vof_section *dynrel = dynsec(&run.info, ".dynrel");
  ASSERT_TRUE(plt && dynrel);
  EXPECT_EQ(plt->size, 24u);  // entry 0 and _shf's
  EXPECT_EQ(dynrel->size, 24u);
  vof_vma plt_address = plt->output_section->vma + plt->output_offset;
  auto *shv = sunos_entry(vof_link_hash_lookup(run.info.hash, "_shv", false, false, false));
  auto *shf = sunos_entry(vof_link_hash_lookup(run.info.hash, "_shf", false, false, false));
  ASSERT_TRUE(shv && shf);
  int32_t shv_index = shv->dynindx, shf_index = shf->dynindx;
  vof_section *dynsym = dynsec(&run.info, ".dynsym");
  // The table goes with the output when it is closed.
  aout_test::link_result r = run.finish();
  ASSERT_TRUE(r.ok) << vof_error_text(vof_last_error());
  EXPECT_TRUE(r.events.empty()) << r.events.front();

  // The call goes to _shf's PLT entry, which calls back to entry 0.
  opened linked(r.bytes);
  ASSERT_TRUE(linked);
  uint8_t call[4];
  ASSERT_TRUE(vof_get_section_contents(linked.file, aout_data(linked.file)->text, call, 0, 4));
  EXPECT_EQ(vof_get_be32(call), 0x40000000u | ((plt_address + 12) >> 2));
  EXPECT_EQ(vof_get_be32(plt->contents), 0x03000000u);
  EXPECT_EQ(vof_get_be32(plt->contents + 12), 0x9de3bfa0u);
  EXPECT_EQ(vof_get_be32(plt->contents + 16), 0x40000000u | ((-(12u + 4) >> 2) & 0x3fffffff));
  EXPECT_EQ(vof_get_be32(plt->contents + 20), 0x01000001u);

  // The data word is left to the dynamic linker; the PLT entry gets a JMP_SLOT.
  aout_raw_reloc copied =
      aout_decode_ext_reloc(std::span<const uint8_t>(dynrel->contents, 12), true);
  aout_raw_reloc slot =
      aout_decode_ext_reloc(std::span<const uint8_t>(dynrel->contents + 12, 12), true);
  EXPECT_EQ(copied.type, 2u);
  EXPECT_EQ(copied.index, uint32_t(shv_index));
  EXPECT_EQ(uint32_t(copied.address), uint32_t(aout_data(linked.file)->data->vma));
  EXPECT_EQ(slot.type, 22u);
  EXPECT_EQ(slot.index, uint32_t(shf_index));
  EXPECT_EQ(uint32_t(slot.address), uint32_t(plt_address + 12));
  // In the dynamic symbols _shf is undefined (its PLT entry stands in).
  EXPECT_EQ(dynsym->contents[shf_index * 12 + 4], N_UNDF | N_EXT);
}

}  // namespace

namespace {

// A link whose dynamic sections nobody sized (no SunOS emulation) is
// refused with a message, not an internal assertion.
struct unsized_case {
  const char *name;
  vof_output_kind kind;
  bool got_reference;  // a BASE13 load through the GOT
};

class UnsizedDynamicSections : public testing::TestWithParam<unsized_case> {};

TEST_P(UnsizedDynamicSections, Refused) {
  aout_test::image im;
  im.text = be32(0xd005e000);  // ld [%l7 + 0], %o0
  im.data = be32(0);
  aout_test::strtab names({"_main", "_local"});
  im.syms = nlist(names.offsets[0], N_TEXT | N_EXT, 0) + nlist(names.offsets[1], N_DATA, 4);
  im.strings = names.bytes;
  if (GetParam().got_reference) im.trel = ext_reloc(0, 1, false, 15, 0);
  link_settings settings;
  settings.kind = GetParam().kind;
  link_run run;
  ASSERT_TRUE(run.add({im.bytes()}, settings));
  ASSERT_TRUE(run.lay_out(false));
  testing::internal::CaptureStderr();
  aout_test::link_result r = run.finish();
  std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_NE(reports.find("SunOS dynamic sections this link needs were never sized"),
            std::string::npos)
      << reports;
  EXPECT_EQ(reports.find("assertion"), std::string::npos) << reports;
}

INSTANTIATE_TEST_SUITE_P(Aout, UnsizedDynamicSections,
                         testing::Values(unsized_case{"shared_output", output_shared, false},
                                         unsized_case{"got_load_in_a_program", output_executable,
                                                      true}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

}  // namespace
