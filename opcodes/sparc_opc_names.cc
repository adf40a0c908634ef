// Name tables beside the SPARC opcode table: architecture levels, address
// space identifiers, membar masks, prefetch functions and SPARClet
// coprocessor registers, with the lookups the printer and assembler use.
#include <cstring>

#include "opcodes/sparc_opcodes.h"

// The second column is a cumulative bit mask in which row i introduces bit i, counting from zero.
// Thus v9, row 6, is 0x47: its own 0x40 plus the 0x07 inherited from v8. The leon, sparclet and
// sparclite rows are side branches, and v9 and its successors leave out their bits 0x08, 0x10 and
// 0x20. Row order matters, because sparc_opcode_arch_by_name returns the row index, so a row
// inserted in the middle shifts both the later indexes and the bit positions. The row with the
// null name ends the scan.
extern constexpr sparc_opcode_arch_entry sparc_opcode_archs[] = {
    {"v6", 0x0001, 0, 0},
    {"v7", 0x0003, 0, 0},
    {"v8", 0x0007, 0x7, 0},
    {"leon", 0x000f, 0x7, 0},
    {"sparclet", 0x0017, 0x7, 0},
    {"sparclite", 0x0027, 0x7, 0},
    {"v9", 0x0047, 0x17, 0},
    {"v9a", 0x00c7, 0x37, 0},
    {"v9b", 0x01c7, 0x77, 0},
    {"v9c", 0x03c7, 0xf7, 0},
    {"v9d", 0x07c7, 0xdf7, 0},
    {"v9e", 0x0fc7, 0x3ffe0df7, 0},
    {"v9v", 0x1fc7, 0x3ffecdf7, 0},
    {"v9m", 0x3fc7, 0x3ffecdf7, 0x7e},
    {"m8", 0x7fc7, 0x3ffecdf7, 0x1fe007e},
    {nullptr, 0, 0, 0},
};

namespace {
// Each mask means "this level and every later row", using the row bits of sparc_opcode_archs. For
// example, v9b is row 8, so its mask covers bits 8 to 14, which is 0x7f00, while m8 is the last
// row and keeps only bit 14, 0x4000. A new last row would need its bit added to all of these
// masks, and bit 15 is the sign bit of int16_t.
constexpr int16_t v9 = 0x7fc0, v9b = 0x7f00, v9c = 0x7e00, v9d = 0x7c00, v9e = 0x7800, v9m = 0x6000,
                  m8 = 0x4000;
}  // namespace

// Several rows may share a value, and their order decides which name is printed, since
// sparc_asi_name stops at the first match. The short v9 spellings precede the long ones, so 0x80
// gives "#ASI_P" although "#ASI_PRIMARY" maps to 0x80 as well. Some values are also reused by
// different levels: 0x24 is listed under v9b and twice under m8, and the v9b name comes first.
// Keep the preferred spelling ahead of its aliases when adding rows.
extern constexpr sparc_asi_entry sparc_asi_names[] = {
    {0x04, "#ASI_N", v9},
    {0x0c, "#ASI_N_L", v9},
    {0x10, "#ASI_AIUP", v9},
    {0x11, "#ASI_AIUS", v9},
    {0x18, "#ASI_AIUP_L", v9},
    {0x19, "#ASI_AIUS_L", v9},
    {0x80, "#ASI_P", v9},
    {0x81, "#ASI_S", v9},
    {0x82, "#ASI_PNF", v9},
    {0x83, "#ASI_SNF", v9},
    {0x88, "#ASI_P_L", v9},
    {0x89, "#ASI_S_L", v9},
    {0x8a, "#ASI_PNF_L", v9},
    {0x8b, "#ASI_SNF_L", v9},
    {0x04, "#ASI_NUCLEUS", v9},
    {0x0c, "#ASI_NUCLEUS_LITTLE", v9},
    {0x10, "#ASI_AS_IF_USER_PRIMARY", v9},
    {0x11, "#ASI_AS_IF_USER_SECONDARY", v9},
    {0x18, "#ASI_AS_IF_USER_PRIMARY_LITTLE", v9},
    {0x19, "#ASI_AS_IF_USER_SECONDARY_LITTLE", v9},
    {0x80, "#ASI_PRIMARY", v9},
    {0x81, "#ASI_SECONDARY", v9},
    {0x82, "#ASI_PRIMARY_NOFAULT", v9},
    {0x83, "#ASI_SECONDARY_NOFAULT", v9},
    {0x88, "#ASI_PRIMARY_LITTLE", v9},
    {0x89, "#ASI_SECONDARY_LITTLE", v9},
    {0x8a, "#ASI_PRIMARY_NOFAULT_LITTLE", v9},
    {0x8b, "#ASI_SECONDARY_NOFAULT_LITTLE", v9},
    {0x14, "#ASI_PHYS_USE_EC", v9b},
    {0x15, "#ASI_PHYS_BYPASS_EC_E", v9b},
    {0x16, "#ASI_BLK_AIUP_4V", v9c},
    {0x17, "#ASI_BLK_AIUS_4V", v9c},
    {0x1c, "#ASI_PHYS_USE_EC_L", v9b},
    {0x1d, "#ASI_PHYS_BYPASS_EC_E_L", v9b},
    {0x1e, "#ASI_BLK_AIUP_L_4V", v9c},
    {0x1f, "#ASI_BLK_AIUS_L_4V", v9c},
    {0x20, "#ASI_SCRATCHPAD", v9c},
    {0x21, "#ASI_MMU", v9c},
    {0x23, "#ASI_BLK_INIT_QUAD_LDD_AIUS", v9c},
    {0x24, "#ASI_NUCLEUS_QUAD_LDD", v9b},
    {0x24, "#ASI_CORE_COMMIT_COUNT", m8},
    {0x24, "#ASI_CORE_SELECT_COUNT", m8},
    {0x25, "#ASI_QUEUE", v9c},
    {0x26, "#ASI_QUAD_LDD_PHYS_4V", v9c},
    {0x2c, "#ASI_NUCLEUS_QUAD_LDD_L", v9b},
    {0x30, "#ASI_PCACHE_DATA_STATUS", v9b},
    {0x31, "#ASI_PCACHE_DATA", v9b},
    {0x32, "#ASI_PCACHE_TAG", v9b},
    {0x33, "#ASI_PCACHE_SNOOP_TAG", v9b},
    {0x34, "#ASI_QUAD_LDD_PHYS", v9b},
    {0x38, "#ASI_WCACHE_VALID_BITS", v9b},
    {0x39, "#ASI_WCACHE_DATA", v9b},
    {0x3a, "#ASI_WCACHE_TAG", v9b},
    {0x3b, "#ASI_WCACHE_SNOOP_TAG", v9b},
    {0x3c, "#ASI_QUAD_LDD_PHYS_L", v9b},
    {0x40, "#ASI_SRAM_FAST_INIT", v9b},
    {0x41, "#ASI_CORE_AVAILABLE", v9b},
    {0x41, "#ASI_CORE_ENABLE_STAT", v9b},
    {0x41, "#ASI_CORE_ENABLE", v9b},
    {0x41, "#ASI_XIR_STEERING", v9b},
    {0x41, "#ASI_CORE_RUNNING_RW", v9b},
    {0x41, "#ASI_CORE_RUNNING_W1S", v9b},
    {0x41, "#ASI_CORE_RUNNING_W1C", v9b},
    {0x41, "#ASI_CORE_RUNNING_STAT", v9b},
    {0x41, "#ASI_CMT_ERROR_STEERING", v9b},
    {0x45, "#ASI_LSU_CONTROL_REG", v9b},
    {0x45, "#ASI_DCU_CONTROL_REG", v9b},
    {0x46, "#ASI_DCACHE_DATA", v9b},
    {0x47, "#ASI_DCACHE_TAG", v9b},
    {0x48, "#ASI_INTR_DISPATCH_STAT", v9b},
    {0x49, "#ASI_INTR_RECEIVE", v9b},
    {0x4b, "#ASI_ESTATE_ERROR_EN", v9b},
    {0x4c, "#ASI_AFSR", v9b},
    {0x4d, "#ASI_AFAR", v9b},
    {0x4e, "#ASI_EC_TAG_DATA", v9b},
    {0x48, "#ASI_ARF_ECC_REG", m8},
    {0x50, "#ASI_IMMU", v9b},
    {0x51, "#ASI_IMMU_TSB_8KB_PTR", v9b},
    {0x52, "#ASI_IMMU_TSB_64KB_PTR", v9b},
    {0x53, "#ASI_ITLB_PROBE", m8},
    {0x54, "#ASI_ITLB_DATA_IN", v9b},
    {0x55, "#ASI_ITLB_DATA_ACCESS", v9b},
    {0x56, "#ASI_ITLB_TAG_READ", v9b},
    {0x57, "#ASI_IMMU_DEMAP", v9b},
    {0x58, "#ASI_DMMU", v9b},
    {0x58, "#ASI_DSFAR", m8},
    {0x59, "#ASI_DMMU_TSB_8KB_PTR", v9b},
    {0x5a, "#ASI_DMMU_TSB_64KB_PTR", v9b},
    {0x5a, "#ASI_DTLB_PROBE_PRIMARY", m8},
    {0x5b, "#ASI_DMMU_TSB_DIRECT_PTR", v9b},
    {0x5b, "#ASI_DTLB_PROBE_REAL", m8},
    {0x5c, "#ASI_DTLB_DATA_IN", v9b},
    {0x5d, "#ASI_DTLB_DATA_ACCESS", v9b},
    {0x5e, "#ASI_DTLB_TAG_READ", v9b},
    {0x5f, "#ASI_DMMU_DEMAP", v9b},
    {0x60, "#ASI_IIU_INST_TRAP", v9b},
    {0x63, "#ASI_INTR_ID", v9b},
    {0x63, "#ASI_CORE_ID", v9b},
    {0x63, "#ASI_CESR_ID", v9b},
    {0x64, "#ASI_CORE_SELECT_COMMIT_NHT", m8},
    {0x66, "#ASI_IC_INSTR", v9b},
    {0x67, "#ASI_IC_TAG", v9b},
    {0x68, "#ASI_IC_STAG", v9b},
    {0x6f, "#ASI_BRPRED_ARRAY", v9b},
    {0x70, "#ASI_BLK_AIUP", v9b},
    {0x71, "#ASI_BLK_AIUS", v9b},
    {0x72, "#ASI_MCU_CTRL_REG", v9b},
    {0x74, "#ASI_EC_DATA", v9b},
    {0x75, "#ASI_EC_CTRL", v9b},
    {0x76, "#ASI_EC_W", v9b},
    {0x77, "#ASI_INTR_W", v9b},
    {0x77, "#ASI_INTR_DATAN_W", v9b},
    {0x77, "#ASI_INTR_DISPATCH_W", v9b},
    {0x78, "#ASI_BLK_AIUPL", v9b},
    {0x79, "#ASI_BLK_AIUSL", v9b},
    {0x7e, "#ASI_EC_R", v9b},
    {0x7f, "#ASI_INTR_R", v9b},
    {0x7f, "#ASI_INTR_DATAN_R", v9b},
    {0xc0, "#ASI_PST8_P", v9b},
    {0xc1, "#ASI_PST8_S", v9b},
    {0xc2, "#ASI_PST16_P", v9b},
    {0xc3, "#ASI_PST16_S", v9b},
    {0xc4, "#ASI_PST32_P", v9b},
    {0xc5, "#ASI_PST32_S", v9b},
    {0xc8, "#ASI_PST8_PL", v9b},
    {0xc9, "#ASI_PST8_SL", v9b},
    {0xca, "#ASI_PST16_PL", v9b},
    {0xcb, "#ASI_PST16_SL", v9b},
    {0xcc, "#ASI_PST32_PL", v9b},
    {0xcd, "#ASI_PST32_SL", v9b},
    {0xd0, "#ASI_FL8_P", v9b},
    {0xd1, "#ASI_FL8_S", v9b},
    {0xd2, "#ASI_FL16_P", v9b},
    {0xd3, "#ASI_FL16_S", v9b},
    {0xd8, "#ASI_FL8_PL", v9b},
    {0xd9, "#ASI_FL8_SL", v9b},
    {0xda, "#ASI_FL16_PL", v9b},
    {0xdb, "#ASI_FL16_SL", v9b},
    {0xe0, "#ASI_BLK_COMMIT_P", v9b},
    {0xe1, "#ASI_BLK_COMMIT_S", v9b},
    {0xe2, "#ASI_BLK_INIT_QUAD_LDD_P", v9b},
    {0xf0, "#ASI_BLK_P", v9b},
    {0xf1, "#ASI_BLK_S", v9b},
    {0xf8, "#ASI_BLK_PL", v9b},
    {0xf9, "#ASI_BLK_SL", v9b},
    {0x22, "#ASI_TWINX_AIUP", v9c},
    {0x23, "#ASI_TWINX_AIUS", v9c},
    {0x26, "#ASI_TWINX_REAL", v9c},
    {0x27, "#ASI_TWINX_N", v9c},
    {0x2a, "#ASI_TWINX_AIUP_L", v9c},
    {0x2b, "#ASI_TWINX_AIUS_L", v9c},
    {0x2e, "#ASI_TWINX_REAL_L", v9c},
    {0x2f, "#ASI_TWINX_NL", v9c},
    {0xe2, "#ASI_TWINX_P", v9c},
    {0xe3, "#ASI_TWINX_S", v9c},
    {0xea, "#ASI_TWINX_PL", v9c},
    {0xeb, "#ASI_TWINX_SL", v9c},
    {0x12, "#ASI_MAIUP", v9m},
    {0x13, "#ASI_MAIUS", v9m},
    {0x14, "#ASI_REAL", v9c},
    {0x15, "#ASI_REAL_IO", v9c},
    {0x1c, "#ASI_REAL_L", v9c},
    {0x1d, "#ASI_REAL_IO_L", v9c},
    {0x30, "#ASI_AIPP", v9d},
    {0x31, "#ASI_AIPS", v9d},
    {0x36, "#ASI_AIPN", v9d},
    {0x38, "#ASI_AIPP_L", v9d},
    {0x39, "#ASI_AIPS_L", v9d},
    {0x3e, "#ASI_AIPN_L", v9d},
    {0x42, "#ASI_INST_MASK_REG", v9d},
    {0x42, "#ASI_LSU_DIAG_REG", v9d},
    {0x43, "#ASI_ERROR_INJECT_REG", v9d},
    {0x48, "#ASI_IRF_ECC_REG", v9d},
    {0x49, "#ASI_FRF_ECC_REG", v9d},
    {0x4e, "#ASI_SPARC_PWR_MGMT", v9d},
    {0x4f, "#ASI_HYP_SCRATCHPAD", v9c},
    {0x59, "#ASI_SCRATCHPAD_ACCESS", v9d},
    {0x5a, "#ASI_TICK_ACCESS", v9d},
    {0x5b, "#ASI_TSA_ACCESS", v9d},
    {0xb0, "#ASI_PIC", v9e},
    {0xf2, "#ASI_STBI_PM", v9e},
    {0xf3, "#ASI_STBI_SM", v9e},
    {0xfa, "#ASI_STBI_PLM", v9e},
    {0xfb, "#ASI_STBI_SLM", v9e},
    {0, nullptr, 0},
};

// Each entry is a single bit, so a combined mask has no row of its own. A caller must split 0x42
// into 0x40 and 0x02 to obtain "#Sync" and "#StoreLoad".
extern constexpr sparc_name_value sparc_membar_names[] = {
    {0x40, "#Sync"},      {0x20, "#MemIssue"},  {0x10, "#Lookaside"}, {0x08, "#StoreStore"},
    {0x04, "#LoadStore"}, {0x02, "#StoreLoad"}, {0x01, "#LoadLoad"},  {0, nullptr},
};

// The values are function codes rather than bits, and they have gaps: 5 to 15, 18 and 19 have no
// name. Zero is a real code here, so only the null name can mark the end of the table.
extern constexpr sparc_name_value sparc_prefetch_names[] = {
    {0, "#n_reads"},
    {1, "#one_read"},
    {2, "#n_writes"},
    {3, "#one_write"},
    {4, "#page"},
    {16, "#invalidate"},
    {17, "#unified"},
    {20, "#n_reads_strong"},
    {21, "#one_read_strong"},
    {22, "#n_writes_strong"},
    {23, "#one_write_strong"},
    {0, nullptr},
};

// The percent sign is part of the stored name, so a lookup must pass it too. Register 0 is valid
// and shares its value with the end row, which is told apart by its null name.
extern constexpr sparc_name_value sparc_sparclet_cpreg_names[] = {
    {0, "%ccsr"},  {1, "%ccfr"},  {2, "%cccrcr"}, {3, "%ccpr"},
    {4, "%ccsr2"}, {5, "%cccrr"}, {6, "%ccrstr"}, {0, nullptr},
};

// Returns the row index, not the mask, so "v9" yields 6. The comparison is exact and case
// sensitive, and name must not be null because it goes straight to strcmp.
int sparc_opcode_arch_by_name(const char *name) {
  for (int i = 0; sparc_opcode_archs[i].name != nullptr; ++i)
    if (std::strcmp(sparc_opcode_archs[i].name, name) == 0) return i;
  // Reached for an unknown name, including one that differs only in case, such as "V9".
  return sparc_arch_bad;
}

// Returns the whole entry rather than just the value, so the caller can also check the
// architecture mask. The pointer refers to the static table and must not be freed.
const sparc_asi_entry *sparc_asi_by_name(const char *name) {
  for (const sparc_asi_entry *e = sparc_asi_names; e->name != nullptr; ++e)
    if (std::strcmp(e->name, name) == 0) return e;
  return nullptr;
}

// Matches on the value alone and does not look at the architecture mask, so 0x14 gives
// "#ASI_PHYS_USE_EC" even where "#ASI_REAL" is also defined.
const char *sparc_asi_name(int value) {
  for (const sparc_asi_entry *e = sparc_asi_names; e->name != nullptr; ++e)
    if (e->value == value) return e->name;
  // The value has no symbolic name, so the caller needs a numeric fallback. Zero ends here too,
  // because the loop stops at the null name before comparing the end row's value.
  return nullptr;
}

// Shared by the membar, prefetch and SPARClet lookups. The table must end with a null name, as no
// length is passed and the scan would otherwise run past the array.
static int value_by_name(const sparc_name_value *table, const char *name) {
  for (; table->name != nullptr; ++table)
    if (std::strcmp(table->name, name) == 0) return table->value;
  // Failure is -1 because 0 is a valid result, for example for "#n_reads" and "%ccsr". Callers
  // should test for a negative result, not for zero.
  return -1;
}

// Inverse of value_by_name. Values are unique within each of the three tables passed here, so a
// name converted to its value and back returns unchanged, unlike the aliased address space names.
static const char *name_by_value(const sparc_name_value *table, int value) {
  for (; table->name != nullptr; ++table)
    if (table->value == value) return table->name;
  return nullptr;
}

int sparc_membar_by_name(const char *name) { return value_by_name(sparc_membar_names, name); }
// Zero or a mask with more than one bit set gives null, as only exact single-bit values match.
const char *sparc_membar_name(int value) { return name_by_value(sparc_membar_names, value); }
int sparc_prefetch_by_name(const char *name) { return value_by_name(sparc_prefetch_names, name); }
// Codes in the gaps of the table, such as 5, give null.
const char *sparc_prefetch_name(int value) { return name_by_value(sparc_prefetch_names, value); }
int sparc_sparclet_reg_by_name(const char *name) {
  return value_by_name(sparc_sparclet_cpreg_names, name);
}
const char *sparc_sparclet_reg_name(int value) {
  return name_by_value(sparc_sparclet_cpreg_names, value);
}
