// The generic final link: two raw binary inputs linked into a binary image,
// two in-memory objects whose relocation crosses between them, which input
// symbols reach the output, fill and relocation link orders, and the states
// of the hash table that must not bring the link down.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/tests/archive/archive_fixtures.h"
#include "vof/tests/link/link_fixtures.h"

namespace {

using link_test::link_world;

std::string be32(uint32_t v) { return archive_test::be32(v); }

// An output section of the toy output that keeps its bytes in memory.
vof_section *output_section(vof *output, const char *name, vof_vma address, size_t size) {
  vof_section *s = vof_new_section_with_flags(output, name, ALLOC | LOAD | HAS_CONTENTS);
  s->vma = s->lma = address;
  s->size = size;
  s->contents = static_cast<uint8_t *>(vof_arena_zalloc(output, size + 1));
  return s;
}

void place(vof_section *in, vof_section *out, vof_vma offset) {
  in->output_section = out;
  in->output_offset = offset;
}

vof_link_order *indirect_order(vof *output, vof_section *out, vof_section *in) {
  vof_link_order *p = vof_new_link_order(output, out);
  p->kind = link_order_indirect;
  p->offset = in->output_offset;
  p->size = in->size;
  p->u.indirect.section = in;
  return p;
}

std::vector<std::string> symbol_names(vof *output) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < output->symbol_count; ++i)
    names.push_back(output->output_symbols[i]->name);
  return names;
}

const asymbol *output_symbol(vof *output, const std::string &name) {
  for (unsigned i = 0; i < output->symbol_count; ++i)
    if (name == output->output_symbols[i]->name) return output->output_symbols[i];
  return nullptr;
}

TEST(BinaryLink, TwoRawFilesMakeOneImage) {
  vof_test::temp_file one("ABCD", "one");
  vof_test::temp_file two("xyz", "two");
  vof_test::temp_file image("", "image");
  std::vector<std::string> events;
  link_test::event_log = &events;
  struct unhook {
    ~unhook() { link_test::event_log = nullptr; }
  } unhook_log;
  vof_link_callbacks callbacks = link_test::recording_callbacks();

  vof *a = vof_open_for_reading(one.path(), "binary");
  vof *b = vof_open_for_reading(two.path(), "binary");
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(vof_test_format(a, vof_object));
  ASSERT_TRUE(vof_test_format(b, vof_object));
  vof *out = vof_openw(image.path(), "binary");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(vof_assign_format(out, vof_object));

  vof_link_info info{};
  info.callbacks = &callbacks;
  info.output_file = out;
  info.hash = vof_create_link_hash_table(out);
  ASSERT_NE(info.hash, nullptr);
  info.input_files = a;
  a->link_slot = b;
  ASSERT_TRUE(vof_add_symbols_to_link(a, &info));
  ASSERT_TRUE(vof_add_symbols_to_link(b, &info));

  vof_section *data = vof_new_section_with_flags(out, ".data", ALLOC | LOAD | HAS_CONTENTS);
  data->vma = data->lma = 0x1000;
  ASSERT_TRUE(vof_set_section_size(data, 11));
  vof_section *in_a = vof_section_by_name(a, ".data");
  vof_section *in_b = vof_section_by_name(b, ".data");
  place(in_a, data, 0);
  place(in_b, data, 8);
  indirect_order(out, data, in_a);
  vof_link_order *fill = vof_new_link_order(out, data);
  static const uint8_t ee = 0xee;
  fill->kind = link_order_data;
  fill->offset = 4;
  fill->size = 4;
  fill->u.data.size = 1;
  fill->u.data.contents = const_cast<uint8_t *>(&ee);
  indirect_order(out, data, in_b);

  ASSERT_TRUE(vof_run_final_link(out, &info)) << vof_error_text(vof_last_error());
  EXPECT_TRUE(events.empty());
  // Every start, end and size symbol of the inputs is written once, from the
  // hash table, with the place the link gave it.
  ASSERT_EQ(out->symbol_count, 6u);
  EXPECT_EQ(out->output_symbols[6], nullptr);
  int starts = 0;
  for (unsigned i = 0; i < out->symbol_count; ++i) {
    const asymbol *s = out->output_symbols[i];
    EXPECT_TRUE(s->flags & SYM_GLOBAL) << s->name;
    std::string name = s->name;
    if (name.size() > 6 && name.compare(name.size() - 6, 6, "_start") == 0) {
      ++starts;
      EXPECT_EQ(s->value, 0u);
      EXPECT_TRUE(s->section == in_a || s->section == in_b) << name;
    }
  }
  EXPECT_EQ(starts, 2);
  ASSERT_TRUE(vof_close_file(out));
  EXPECT_EQ(image.read_all(), std::string("ABCD\xee\xee\xee\xeexyz"));
  EXPECT_TRUE(vof_close_file(a));
  EXPECT_TRUE(vof_close_file(b));
}

class FinalLinkTest : public link_world {};

// a refers to foo, which b defines; the field in a's .text is relocated
// against foo's final address, and a reference to the undefined bar is
// reported.
TEST_F(FinalLinkTest, RelocationResolvesAcrossInputs) {
  vof *a = object("a");
  vof_section *text = section(a, ".text", std::string(8, '\0'), ALLOC | LOAD | CODE);
  asymbol *foo_ref = symbol(a, "foo", vof_und_section_ptr, 0, 0);
  asymbol *bar_ref = symbol(a, "bar", vof_und_section_ptr, 0, 0);
  symbol(a, "local_a", text, 0, SYM_LOCAL);
  reloc(a, text, 4, foo_ref, 1);
  reloc(a, text, 0, bar_ref);
  vof *b = object("b");
  vof_section *data = section(b, ".data", "WXYZ");
  symbol(b, "foo", data, 2, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  ASSERT_TRUE(add(b));
  inputs({a, b});

  vof_section *out_text = output_section(output_, ".text", 0x1000, 8);
  vof_section *out_data = output_section(output_, ".data", 0x2000, 4);
  place(text, out_text, 0);
  place(data, out_data, 0);
  indirect_order(output_, out_text, text);
  indirect_order(output_, out_data, data);

  ASSERT_TRUE(vof_run_final_link(output_, &info_));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out_text->contents), 8), be32(0) + be32(0x2003));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out_data->contents), 4), "WXYZ");
  EXPECT_EQ(events_, (std::vector<std::string>{"undefined bar in a"}));
  std::vector<std::string> names = symbol_names(output_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bar", "foo", "local_a"}));
  const asymbol *foo = output_symbol(output_, "foo");
  EXPECT_EQ(foo->section, data);
  EXPECT_EQ(foo->value, 2u);
  EXPECT_EQ(vof_is_und_section(output_symbol(output_, "bar")->section), true);
}

struct selection_case {
  const char *name;
  const char *symbol;
  uint32_t flags;
  bool merge_section;
  vof_strip_kind strip;
  vof_discard_kind discard;
  bool relocatable;
  bool written;
};

class SymbolSelectionTest : public link_world,
                            public testing::WithParamInterface<selection_case> {};

TEST_P(SymbolSelectionTest, WrittenOrNot) {
  const selection_case &c = GetParam();
  vof *a = object("a");
  vof_section *s = section(a, ".rodata", "abcd", c.merge_section ? ALLOC | MERGE : uint32_t(ALLOC));
  symbol(a, c.symbol, s, 0, c.flags);
  ASSERT_TRUE(add(a));
  inputs({a});
  info_.strip = c.strip;
  info_.discard = c.discard;
  info_.output_kind = c.relocatable ? output_relocatable : output_executable;
  vof_hash_table keep{};
  if (c.strip == strip_some) {
    ASSERT_TRUE(vof_hash_table_init(&keep, vof_hash_new_entry, sizeof(vof_hash_entry)));
    vof_hash_lookup(&keep, "kept", true, true);
    info_.keep_hash = &keep;
  }
  ASSERT_TRUE(vof_run_final_link(output_, &info_));
  EXPECT_EQ(output_symbol(output_, c.symbol) != nullptr, c.written);
  EXPECT_LE(output_->symbol_count, 1u);
  if (keep.arena) vof_hash_table_release(&keep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolSelectionTest,
    testing::Values(selection_case{"local", "x", SYM_LOCAL, false, strip_none, discard_none, false,
                                   true},
                    selection_case{"local_label_kept", ".L1", SYM_LOCAL, false, strip_none,
                                   discard_none, false, true},
                    selection_case{"local_label_discarded", ".L1", SYM_LOCAL, false, strip_none,
                                   discard_l, false, false},
                    selection_case{"plain_local_with_discard_l", "x", SYM_LOCAL, false, strip_none,
                                   discard_l, false, true},
                    selection_case{"all_locals_discarded", "x", SYM_LOCAL, false, strip_none,
                                   discard_all, false, false},
                    selection_case{"label_in_merged_section", ".L1", SYM_LOCAL, true, strip_none,
                                   discard_sec_merge, false, false},
                    selection_case{"label_in_merged_section_relocatable", ".L1", SYM_LOCAL, true,
                                   strip_none, discard_sec_merge, true, true},
                    selection_case{"label_in_plain_section", ".L1", SYM_LOCAL, false, strip_none,
                                   discard_sec_merge, false, true},
                    selection_case{"local_stripped", "x", SYM_LOCAL, false, strip_all, discard_none,
                                   false, false},
                    selection_case{"kept_despite_strip", "x", SYM_LOCAL | SYM_KEEP, false,
                                   strip_all, discard_none, false, true},
                    selection_case{"debugging_with_strip_none", "d", SYM_DEBUGGING, false,
                                   strip_none, discard_none, false, true},
                    selection_case{"debugging_stripped", "d", SYM_DEBUGGING, false, strip_debugger,
                                   discard_none, false, false},
                    selection_case{"global_in_keep_table", "kept", SYM_GLOBAL, false, strip_some,
                                   discard_none, false, true},
                    selection_case{"global_not_in_keep_table", "dropped", SYM_GLOBAL, false,
                                   strip_some, discard_none, false, false},
                    selection_case{"no_flags_at_all", "bare", 0, false, strip_none, discard_none,
                                   false, false}),
    testsupport::param_names(&selection_case::name));

struct fill_case {
  const char *name;
  std::vector<uint8_t> fill;
  size_t size;
  std::vector<uint8_t> expected;
};

class FillTest : public link_world, public testing::WithParamInterface<fill_case> {};

TEST_P(FillTest, PatternIsRepeatedAndCut) {
  const fill_case &c = GetParam();
  vof_section *out = output_section(output_, ".data", 0, c.size + 2);
  memset(out->contents, 0x55, c.size + 2);
  vof_link_order *p = vof_new_link_order(output_, out);
  p->kind = link_order_data;
  p->offset = 1;
  p->size = c.size;
  p->u.data.size = unsigned(c.fill.size());
  p->u.data.contents = const_cast<uint8_t *>(c.fill.data());
  ASSERT_TRUE(_vof_default_link_order(output_, &info_, out, p));
  std::vector<uint8_t> got(out->contents + 1, out->contents + 1 + c.size);
  EXPECT_EQ(got, c.expected);
  EXPECT_EQ(out->contents[0], 0x55);
  EXPECT_EQ(out->contents[c.size + 1], 0x55);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    testing::Values(fill_case{"two_bytes_over_five", {1, 2}, 5, {1, 2, 1, 2, 1}},
                    fill_case{"one_byte_repeated", {9}, 4, {9, 9, 9, 9}},
                    fill_case{"pattern_as_long_as_the_fill", {1, 2, 3}, 3, {1, 2, 3}},
                    fill_case{"architecture_pattern", {}, 3, {0, 0, 0}}),
    testsupport::param_names(&fill_case::name));

TEST_F(FinalLinkTest, LinkOrdersKeepTheirOrder) {
  vof_section *out = output_section(output_, ".data", 0, 8);
  vof_link_order *first = vof_new_link_order(output_, out);
  vof_link_order *second = vof_new_link_order(output_, out);
  vof_link_order *third = vof_new_link_order(output_, out);
  EXPECT_EQ(out->map_head, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(second->next, third);
  EXPECT_EQ(out->map_tail, third);
  EXPECT_EQ(first->kind, link_order_undefined);
  second->kind = link_order_section_reloc;
  third->kind = link_order_symbol_reloc;
  EXPECT_EQ(_vof_link_order_reloc_count(first), 2u);
}

class RelocatableLinkTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    info_.output_kind = output_relocatable;
    a_ = object("a");
    data_in_ = section(a_, ".data", "12345678");
    symbol(a_, "g", data_in_, 4, SYM_GLOBAL);
    ASSERT_TRUE(add(a_));
    inputs({a_});
    out_ = output_section(output_, ".data", 0, 16);
    place(data_in_, out_, 0);
    indirect_order(output_, out_, data_in_);
  }
  vof_link_order *reloc_order(int kind, vof_vma offset, vof_reloc_code code, vof_vma addend,
                              const char *name = nullptr) {
    vof_link_order *p = vof_new_link_order(output_, out_);
    p->kind = kind;
    p->offset = offset;
    p->size = 4;
    auto *request = static_cast<vof_link_order_reloc *>(
        vof_arena_zalloc(output_, sizeof(vof_link_order_reloc)));
    request->code = code;
    request->addend = addend;
    if (kind == link_order_section_reloc)
      request->target.section = out_;
    else
      request->target.name = name;
    p->u.reloc.p = request;
    return p;
  }
  vof *a_ = nullptr;
  vof_section *data_in_ = nullptr;
  vof_section *out_ = nullptr;
};

TEST_F(RelocatableLinkTest, RelocationOrdersBecomeOutputRelocations) {
  reloc_order(link_order_section_reloc, 8, VOF_RELOC_32, 0x10);
  reloc_order(link_order_symbol_reloc, 12, VOF_RELOC_32, 4, "g");
  ASSERT_TRUE(vof_run_final_link(output_, &info_)) << vof_error_text(vof_last_error());
  EXPECT_TRUE(out_->flags & RELOC);
  ASSERT_EQ(out_->reloc_count, 2u);
  vof_reloc_entry *section_reloc = out_->output_relocs[0];
  EXPECT_EQ(section_reloc->address, 8u);
  EXPECT_EQ(section_reloc->addend, 0u);  // in place: the addend went into the contents
  EXPECT_EQ(*section_reloc->symbol_ref, out_->symbol);
  vof_reloc_entry *symbol_reloc = out_->output_relocs[1];
  EXPECT_EQ(symbol_reloc->address, 12u);
  ASSERT_NE(*symbol_reloc->symbol_ref, nullptr);
  EXPECT_STREQ((*symbol_reloc->symbol_ref)->name, "g");
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out_->contents), 16),
            "12345678" + be32(0x10) + be32(4));
}

TEST_F(RelocatableLinkTest, RelocationAgainstUnwrittenSymbolIsUnattached) {
  reloc_order(link_order_symbol_reloc, 8, VOF_RELOC_32, 0, "nowhere");
  EXPECT_FALSE(vof_run_final_link(output_, &info_));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_EQ(events_, (std::vector<std::string>{"unattached nowhere"}));
}

TEST_F(RelocatableLinkTest, CodeWithoutHowtoIsABadValue) {
  reloc_order(link_order_section_reloc, 8, VOF_RELOC_16, 0);
  EXPECT_FALSE(vof_run_final_link(output_, &info_));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

// A global written from an input of another format still gives a symbol
// relocation something to point at.
TEST_F(RelocatableLinkTest, SymbolFromForeignInputCanBeTheTarget) {
  vof_format_vector other = link_test::make_toy_vector("other");
  vof *b = object("b", &other);
  vof_section *bss = section(b, ".other", "abcd");
  symbol(b, "h", bss, 0, SYM_GLOBAL);
  ASSERT_TRUE(add(b));
  inputs({a_, b});
  reloc_order(link_order_symbol_reloc, 8, VOF_RELOC_32, 0, "h");
  ASSERT_TRUE(vof_run_final_link(output_, &info_)) << vof_error_text(vof_last_error());
  ASSERT_NE(*out_->output_relocs[0]->symbol_ref, nullptr);
  EXPECT_STREQ((*out_->output_relocs[0]->symbol_ref)->name, "h");
}

TEST_F(RelocatableLinkTest, InputRelocationsNeedOutputRelocations) {
  asymbol *g = link_test::data_of(a_)->symbols[0];
  reloc(a_, data_in_, 0, g);
  out_->output_relocs = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(_vof_default_indirect_link_order(
      output_, &info_, out_, static_cast<vof_link_order *>(out_->map_head), true));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "attempt to do relocatable link with toy input and toy output"),
            std::string::npos);
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
}

// States of the hash table that an input can bring about: none may stop the
// link or leave a symbol pointing at something that is not a section.
TEST_F(FinalLinkTest, IndirectToUndefinedAndUnusedWarningAreWrittenSafely) {
  vof *a = object("a");
  symbol(a, "old", vof_ind_section_ptr, 0, SYM_INDIRECT | SYM_GLOBAL);
  symbol(a, "new", vof_und_section_ptr, 0, 0);
  vof *w = object("w");
  symbol(w, "do not use", vof_und_section_ptr, 0, SYM_WARNING | SYM_GLOBAL);
  symbol(w, "unused", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(a));
  ASSERT_TRUE(add(w));
  inputs({a, w});
  ASSERT_TRUE(vof_run_final_link(output_, &info_));
  for (unsigned i = 0; i < output_->symbol_count; ++i) {
    const asymbol *s = output_->output_symbols[i];
    ASSERT_NE(s->section, nullptr) << s->name;
    EXPECT_TRUE(vof_is_const_section(s->section) || s->section->owner == a ||
                s->section->owner == w)
        << s->name;
  }
  EXPECT_EQ(vof_is_und_section(output_symbol(output_, "new")->section), true);
}

TEST_F(FinalLinkTest, SymbolOfRemovedOutputSectionIsNotWritten) {
  vof *a = object("a");
  vof_section *gone = section(a, ".gone", "abcd");
  vof_section *stays = section(a, ".stays", "abcd");
  symbol(a, "in_gone", gone, 0, SYM_LOCAL);
  symbol(a, "in_stays", stays, 0, SYM_LOCAL);
  ASSERT_TRUE(add(a));
  inputs({a});
  vof_section *out_gone = output_section(output_, ".gone", 0, 4);
  vof_section *out_stays = output_section(output_, ".stays", 0, 4);
  place(gone, out_gone, 0);
  place(stays, out_stays, 0);
  // Taken out of the list as the linker does with an empty output section.
  output_->first_section = out_stays;
  out_stays->prev = nullptr;
  ASSERT_TRUE(vof_run_final_link(output_, &info_));
  EXPECT_EQ(symbol_names(output_), (std::vector<std::string>{"in_stays"}));
}

}  // namespace
