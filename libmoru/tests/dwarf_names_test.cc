// DWARF constant names: the named values at the edges of each range, the
// reserved and unlisted values that must stay nameless, and the tables'
// own order, which the binary search relies on.
#include "libmoru/dwarf_names.h"

#include "libmoru/dwarf_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using name_function = const char *(*)(unsigned int);

struct named_case {
  name_function function;
  unsigned int value;
  const char *expected;  // null: no name
};

const named_case named_cases[] = {
    {dwarf_tag_name, 0x00, "DW_TAG_padding"},
    {dwarf_tag_name, 0x01, "DW_TAG_array_type"},
    {dwarf_tag_name, 0x06, nullptr},
    {dwarf_tag_name, 0x3e, nullptr},
    {dwarf_tag_name, 0x41, "DW_TAG_type_unit"},
    {dwarf_tag_name, 0x4a, "DW_TAG_skeleton_unit"},
    {dwarf_tag_name, 0x4b, "DW_TAG_immutable_type"},
    {dwarf_tag_name, 0x4c, nullptr},
    {dwarf_tag_name, 0x4080, nullptr},
    {dwarf_tag_name, 0x4081, "DW_TAG_MIPS_loop"},
    {dwarf_tag_name, 0x4106, "DW_TAG_GNU_template_template_param"},
    {dwarf_tag_name, 0x410a, "DW_TAG_GNU_call_site_parameter"},
    {dwarf_tag_name, 0x8767, "DW_TAG_upc_relaxed_type"},
    {dwarf_tag_name, 0xa020, "DW_TAG_PGI_interface_block"},
    {dwarf_tag_name, 0xffff, nullptr},
    {dwarf_tag_name, 0x10011, nullptr},
    {dwarf_form_name, 0x00, nullptr},
    {dwarf_form_name, 0x02, nullptr},
    {dwarf_form_name, 0x19, "DW_FORM_flag_present"},
    {dwarf_form_name, 0x2c, "DW_FORM_addrx4"},
    {dwarf_form_name, 0x2d, nullptr},
    {dwarf_form_name, 0x1f21, "DW_FORM_GNU_strp_alt"},
    {dwarf_attr_name, 0x01, "DW_AT_sibling"},
    {dwarf_attr_name, 0x04, nullptr},
    {dwarf_attr_name, 0x0a, "DW_AT_subscr_data"},
    {dwarf_attr_name, 0x0c, "DW_AT_bit_offset"},
    {dwarf_attr_name, 0x0f, "DW_AT_element_list"},
    {dwarf_attr_name, 0x14, "DW_AT_member"},
    {dwarf_attr_name, 0x2e, "DW_AT_bit_stride"},
    {dwarf_attr_name, 0x43, "DW_AT_macro_info"},
    {dwarf_attr_name, 0x75, nullptr},
    {dwarf_attr_name, 0x8c, "DW_AT_loclists_base"},
    {dwarf_attr_name, 0x8d, nullptr},
    {dwarf_attr_name, 0x2000, "DW_AT_HP_block_index"},
    {dwarf_attr_name, 0x200c, nullptr},
    {dwarf_attr_name, 0x2029, "DW_AT_HP_is_result_param"},
    {dwarf_attr_name, 0x211a, "DW_AT_GNU_deleted"},
    {dwarf_attr_name, 0x2138, "DW_AT_GNU_entry_view"},
    {dwarf_attr_name, 0x3fed, "DW_AT_APPLE_property"},
    {dwarf_attr_name, 0x3fff, nullptr},
    {dwarf_op_name, 0x03, "DW_OP_addr"},
    {dwarf_op_name, 0x04, nullptr},
    {dwarf_op_name, 0x30, "DW_OP_lit0"},
    {dwarf_op_name, 0x6f, "DW_OP_reg31"},
    {dwarf_op_name, 0x8f, "DW_OP_breg31"},
    {dwarf_op_name, 0xa9, "DW_OP_reinterpret"},
    {dwarf_op_name, 0xaa, nullptr},
    {dwarf_op_name, 0xe0, "DW_OP_GNU_push_tls_address"},
    {dwarf_op_name, 0xea, "DW_OP_AARCH64_operation"},
    {dwarf_op_name, 0xf8, "DW_OP_PGI_omp_thread_num"},
    {dwarf_op_name, 0xfd, "DW_OP_GNU_variable_value"},
    {dwarf_op_name, 0xff, nullptr},
    {dwarf_ate_name, 0x00, "DW_ATE_void"},
    {dwarf_ate_name, 0x10, "DW_ATE_UTF"},
    {dwarf_ate_name, 0x12, "DW_ATE_ASCII"},
    {dwarf_ate_name, 0x13, nullptr},
    {dwarf_ate_name, 0x87, nullptr},
    {dwarf_ate_name, 0x90, "DW_ATE_HP_VAX_complex_float_d"},
    {dwarf_ate_name, 0xff, nullptr},
    {dwarf_cfa_name, 0x00, "DW_CFA_nop"},
    {dwarf_cfa_name, 0x16, "DW_CFA_val_expression"},
    {dwarf_cfa_name, 0x17, nullptr},
    {dwarf_cfa_name, 0x2d, "DW_CFA_GNU_window_save"},
    {dwarf_cfa_name, 0x3f, "DW_CFA_hi_user"},
    {dwarf_cfa_name, 0x40, "DW_CFA_advance_loc"},
    {dwarf_cfa_name, 0x41, nullptr},
    {dwarf_cfa_name, 0x80, "DW_CFA_offset"},
    {dwarf_cfa_name, 0x8e, nullptr},
    {dwarf_cfa_name, 0xc0, "DW_CFA_restore"},
    {dwarf_idx_name, 0x00, nullptr},
    {dwarf_idx_name, 0x05, "DW_IDX_type_hash"},
    {dwarf_idx_name, 0x06, nullptr},
    {dwarf_idx_name, 0x2001, "DW_IDX_GNU_external"},
    {dwarf_idx_name, 0x3fff, "DW_IDX_hi_user"},
};

TEST(DwarfNames, NamedAndNamelessValues) {
  for (const named_case &c : named_cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "value 0x" << c.value);
    const char *got = c.function(c.value);
    if (c.expected == nullptr)
      EXPECT_EQ(got, nullptr) << got;
    else
      EXPECT_STREQ(got, c.expected);
  }
}

struct table_case {
  std::span<const dwarf_name_entry> table;
  name_function function;
  const char *prefix;
};

// Every row must be reachable through its function, carry its kind's
// prefix, and stay in strictly increasing order.
TEST(DwarfNames, TablesAreSortedAndReachable) {
  const table_case tables[] = {
      {dwarf_tag_table, dwarf_tag_name, "DW_TAG_"},
      {dwarf_form_table, dwarf_form_name, "DW_FORM_"},
      {dwarf_attr_table, dwarf_attr_name, "DW_AT_"},
      {dwarf_op_table, dwarf_op_name, "DW_OP_"},
      {dwarf_ate_table, dwarf_ate_name, "DW_ATE_"},
      {dwarf_cfa_table, dwarf_cfa_name, "DW_CFA_"},
      {dwarf_idx_table, dwarf_idx_name, "DW_IDX_"},
  };
  for (const table_case &t : tables) {
    SCOPED_TRACE(t.prefix);
    ASSERT_FALSE(t.table.empty());
    for (size_t i = 0; i < t.table.size(); i++) {
      const dwarf_name_entry &e = t.table[i];
      if (i > 0) {
        EXPECT_LT(t.table[i - 1].value, e.value) << e.name;
      }
      EXPECT_EQ(std::strncmp(e.name, t.prefix, std::strlen(t.prefix)), 0) << e.name;
      EXPECT_EQ(t.function(e.value), e.name);
    }
  }
}

// The standard ranges are complete apart from their reserved holes.
TEST(DwarfNames, StandardRangesHaveNoGaps) {
  struct range_case {
    name_function function;
    unsigned int first, last;
    std::vector<unsigned int> holes;
  };
  const range_case ranges[] = {
      {dwarf_tag_name, 0x01, 0x4b, {0x06, 0x07, 0x09, 0x0c, 0x0e, 0x14, 0x3e}},
      {dwarf_form_name, 0x01, 0x2c, {0x02}},
      {dwarf_attr_name,
       0x01,
       0x8c,
       {0x04, 0x05, 0x06, 0x07, 0x08, 0x0e, 0x1f, 0x23, 0x24, 0x26, 0x28, 0x29, 0x2b, 0x2d, 0x30,
        0x75}},
      {dwarf_op_name, 0x03, 0xa9, {0x04, 0x05, 0x07}},
      {dwarf_ate_name, 0x00, 0x12, {}},
      {dwarf_cfa_name, 0x00, 0x16, {}},
  };
  for (const range_case &r : ranges) {
    for (unsigned int v = r.first; v <= r.last; v++) {
      bool hole = std::find(r.holes.begin(), r.holes.end(), v) != r.holes.end();
      EXPECT_EQ(r.function(v) == nullptr, hole) << std::hex << "value 0x" << v;
    }
  }
}

// Each constant, written once in its list, is found again by its value under
// its own name: no two names of a kind share a value.
TEST(DwarfNames, EveryConstantNamesItself) {
  struct listed {
    name_function function;
    unsigned int value;
    const char *name;
  };
  std::vector<listed> all;
#define LISTED(fn) [&](const char *name, unsigned int value) { all.push_back({fn, value, name}); }
  auto tag = LISTED(dwarf_tag_name);
  auto form = LISTED(dwarf_form_name);
  auto attr = LISTED(dwarf_attr_name);
  auto op = LISTED(dwarf_op_name);
  auto ate = LISTED(dwarf_ate_name);
  auto cfa = LISTED(dwarf_cfa_name);
  auto idx = LISTED(dwarf_idx_name);
#undef LISTED
#define TAG(n, v) tag(#n, n);
#define FORM(n, v) form(#n, n);
#define ATTR(n, v) attr(#n, n);
#define OP(n, v) op(#n, n);
#define ATE(n, v) ate(#n, n);
#define CFA(n, v) cfa(#n, n);
#define IDX(n, v) idx(#n, n);
  DWARF_TAG_LIST(TAG)
  DWARF_FORM_LIST(FORM)
  DWARF_AT_LIST(ATTR)
  DWARF_OP_LIST(OP)
  DWARF_ATE_LIST(ATE)
  DWARF_CFA_LIST(CFA)
  DWARF_IDX_LIST(IDX)
#undef TAG
#undef FORM
#undef ATTR
#undef OP
#undef ATE
#undef CFA
#undef IDX
  EXPECT_GT(all.size(), 600u);
  for (const listed &l : all) {
    const char *found = l.function(l.value);
    ASSERT_NE(found, nullptr) << l.name;
    EXPECT_STREQ(found, l.name);
  }
  // A few values as the standard gives them.
  EXPECT_EQ(DW_TAG_subprogram, 0x2eu);
  EXPECT_EQ(DW_FORM_line_strp, 0x1fu);
  EXPECT_EQ(DW_AT_MIPS_linkage_name, 0x2007u);
  EXPECT_EQ(DW_OP_GNU_encoded_addr, 0xf1u);
  EXPECT_EQ(DW_CFA_GNU_window_save, 0x2du);
  EXPECT_EQ(DW_LNE_set_discriminator, 4u);
  EXPECT_EQ(DW_EH_PE_pcrel | DW_EH_PE_sdata4, 0x1bu);
}

}  // namespace
