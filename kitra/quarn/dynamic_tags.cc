// Names of dynamic tags: the generic ranges, then the processor- and
// OS-specific ranges whose meaning depends on the object's machine.
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

namespace {
using tag_name = tag_name_entry;

// Keyed by full tag value and searched before the machine-specific tables. AUXILIARY, USED and
// FILTER lie inside the processor range, 0x70000000 to 0x7fffffff, and get their names on every
// machine because this table comes first.
constexpr tag_name k_generic[] = {{0, "NULL"},
                                  {1, "NEEDED"},
                                  {2, "PLTRELSZ"},
                                  {3, "PLTGOT"},
                                  {4, "HASH"},
                                  {5, "STRTAB"},
                                  {6, "SYMTAB"},
                                  {7, "RELA"},
                                  {8, "RELASZ"},
                                  {9, "RELAENT"},
                                  {10, "STRSZ"},
                                  {11, "SYMENT"},
                                  {12, "INIT"},
                                  {13, "FINI"},
                                  {14, "SONAME"},
                                  {15, "RPATH"},
                                  {16, "SYMBOLIC"},
                                  {17, "REL"},
                                  {18, "RELSZ"},
                                  {19, "RELENT"},
                                  {20, "PLTREL"},
                                  {21, "DEBUG"},
                                  {22, "TEXTREL"},
                                  {23, "JMPREL"},
                                  {24, "BIND_NOW"},
                                  {25, "INIT_ARRAY"},
                                  {26, "FINI_ARRAY"},
                                  {27, "INIT_ARRAYSZ"},
                                  {28, "FINI_ARRAYSZ"},
                                  {29, "RUNPATH"},
                                  {30, "FLAGS"},
                                  {32, "PREINIT_ARRAY"},
                                  {33, "PREINIT_ARRAYSZ"},
                                  {0x6ffffdf5, "GNU_PRELINKED"},
                                  {0x6ffffdf6, "GNU_CONFLICTSZ"},
                                  {0x6ffffdf7, "GNU_LIBLISTSZ"},
                                  {0x6ffffdf8, "CHECKSUM"},
                                  {0x6ffffdf9, "PLTPADSZ"},
                                  {0x6ffffdfa, "MOVEENT"},
                                  {0x6ffffdfb, "MOVESZ"},
                                  {0x6ffffdfc, "FEATURE"},
                                  {0x6ffffdfd, "POSFLAG_1"},
                                  {0x6ffffdfe, "SYMINSZ"},
                                  {0x6ffffdff, "SYMINENT"},
                                  {0x6ffffe00, "ADDRRNGLO"},
                                  {0x6ffffef5, "GNU_HASH"},
                                  {0x6ffffef6, "TLSDESC_PLT"},
                                  {0x6ffffef7, "TLSDESC_GOT"},
                                  {0x6ffffef8, "GNU_CONFLICT"},
                                  {0x6ffffef9, "GNU_LIBLIST"},
                                  {0x6ffffefa, "CONFIG"},
                                  {0x6ffffefb, "DEPAUDIT"},
                                  {0x6ffffefc, "AUDIT"},
                                  {0x6ffffefd, "PLTPAD"},
                                  {0x6ffffefe, "MOVETAB"},
                                  {0x6ffffeff, "SYMINFO"},
                                  {0x6ffffff0, "VERSYM"},
                                  {0x6ffffff9, "RELACOUNT"},
                                  {0x6ffffffa, "RELCOUNT"},
                                  {0x6ffffffb, "FLAGS_1"},
                                  {0x6ffffffc, "VERDEF"},
                                  {0x6ffffffd, "VERDEFNUM"},
                                  {0x6ffffffe, "VERNEED"},
                                  {0x6fffffff, "VERNEEDNUM"},
                                  {0x7ffffffd, "AUXILIARY"},
                                  {0x7ffffffe, "USED"},
                                  {0x7fffffff, "FILTER"}};

// Keyed by the offset from 0x70000000, so the caller subtracts that base: tag 0x70000005 is looked
// up as 0x05, MIPS_FLAGS. The numbering has gaps, such as 0x0c to 0x0f and 0x15, which is why the
// rows carry keys instead of relying on position.
constexpr tag_name k_mips[] = {{0x01, "MIPS_RLD_VERSION"},
                               {0x02, "MIPS_TIME_STAMP"},
                               {0x03, "MIPS_ICHECKSUM"},
                               {0x04, "MIPS_IVERSION"},
                               {0x05, "MIPS_FLAGS"},
                               {0x06, "MIPS_BASE_ADDRESS"},
                               {0x07, "MIPS_MSYM"},
                               {0x08, "MIPS_CONFLICT"},
                               {0x09, "MIPS_LIBLIST"},
                               {0x0a, "MIPS_LOCAL_GOTNO"},
                               {0x0b, "MIPS_CONFLICTNO"},
                               {0x10, "MIPS_LIBLISTNO"},
                               {0x11, "MIPS_SYMTABNO"},
                               {0x12, "MIPS_UNREFEXTNO"},
                               {0x13, "MIPS_GOTSYM"},
                               {0x14, "MIPS_HIPAGENO"},
                               {0x16, "MIPS_RLD_MAP"},
                               {0x17, "MIPS_DELTA_CLASS"},
                               {0x18, "MIPS_DELTA_CLASS_NO"},
                               {0x19, "MIPS_DELTA_INSTANCE"},
                               {0x1a, "MIPS_DELTA_INSTANCE_NO"},
                               {0x1b, "MIPS_DELTA_RELOC"},
                               {0x1c, "MIPS_DELTA_RELOC_NO"},
                               {0x1d, "MIPS_DELTA_SYM"},
                               {0x1e, "MIPS_DELTA_SYM_NO"},
                               {0x20, "MIPS_DELTA_CLASSSYM"},
                               {0x21, "MIPS_DELTA_CLASSSYM_NO"},
                               {0x22, "MIPS_CXX_FLAGS"},
                               {0x23, "MIPS_PIXIE_INIT"},
                               {0x24, "MIPS_SYMBOL_LIB"},
                               {0x25, "MIPS_LOCALPAGE_GOTIDX"},
                               {0x26, "MIPS_LOCAL_GOTIDX"},
                               {0x27, "MIPS_HIDDEN_GOTIDX"},
                               {0x28, "MIPS_PROTECTED_GOTIDX"},
                               {0x29, "MIPS_OPTIONS"},
                               {0x2a, "MIPS_INTERFACE"},
                               {0x2b, "MIPS_DYNSTR_ALIGN"},
                               {0x2c, "MIPS_INTERFACE_SIZE"},
                               {0x2d, "MIPS_RLD_TEXT_RESOLVE_ADDR"},
                               {0x2e, "MIPS_PERF_SUFFIX"},
                               {0x2f, "MIPS_COMPACT_SIZE"},
                               {0x30, "MIPS_GP_VALUE"},
                               {0x31, "MIPS_AUX_DYNAMIC"},
                               {0x32, "MIPS_PLTGOT"},
                               {0x34, "MIPS_RWPLT"},
                               {0x35, "MIPS_RLD_MAP_REL"}};

// Keyed by full tag value, unlike the MIPS table, because it mixes one processor-specific tag,
// 0x70000000, with OS-specific ones from 0x6000000d up. The rows are not in numeric order, so a
// search has to go through them one by one.
constexpr tag_name k_ia64[] = {
    {0x70000000, "IA_64_PLT_RESERVE"},   {0x6000000d, "VMS_SUBTYPE"},
    {0x6000000f, "VMS_IMGIOCNT"},        {0x60000015, "VMS_LNKFLAGS"},
    {0x60000017, "VMS_VIR_MEM_BLK_SIZ"}, {0x60000019, "VMS_IDENT"},
    {0x6000001d, "VMS_NEEDED_IDENT"},    {0x6000001f, "VMS_IMG_RELA_CNT"},
    {0x60000021, "VMS_SEG_RELA_CNT"},    {0x60000023, "VMS_FIXUP_RELA_CNT"},
    {0x60000025, "VMS_FIXUP_NEEDED"},    {0x60000027, "VMS_SYMVEC_CNT"},
    {0x6000002b, "VMS_XLATED"},          {0x6000002d, "VMS_STACKSIZE"},
    {0x6000002f, "VMS_UNWINDSZ"},        {0x60000031, "VMS_UNWIND_CODSEG"},
    {0x60000033, "VMS_UNWIND_INFOSEG"},  {0x60000035, "VMS_LINKTIME"},
    {0x60000037, "VMS_SEG_NO"},          {0x60000039, "VMS_SYMVEC_OFFSET"},
    {0x6000003b, "VMS_SYMVEC_SEG"},      {0x6000003d, "VMS_UNWIND_OFFSET"},
    {0x6000003f, "VMS_UNWIND_SEG"},      {0x60000041, "VMS_STRTAB_OFFSET"},
    {0x60000043, "VMS_SYSVER_OFFSET"},   {0x60000045, "VMS_IMG_RELA_OFF"},
    {0x60000047, "VMS_SEG_RELA_OFF"},    {0x60000049, "VMS_FIXUP_RELA_OFF"},
    {0x6000004b, "VMS_PLTGOT_OFFSET"},   {0x6000004d, "VMS_PLTGOT_SEG"},
    {0x6000004f, "VMS_FPMODE"}};

// Indexed by position from 0x60000000, so the order is the data: inserting or dropping a name
// renames the ones after it. HP_DLD_FLAGS in slot 1 is tag 0x60000001, the same tag
// print_parisc_dynamic_value decodes. The 24 names reach up to 0x60000017.
constexpr const char *k_hp[] = {"HP_LOAD_MAP",
                                "HP_DLD_FLAGS",
                                "HP_DLD_HOOK",
                                "HP_UX10_INIT",
                                "HP_UX10_INITSZ",
                                "HP_PREINIT",
                                "HP_PREINITSZ",
                                "HP_NEEDED",
                                "HP_TIME_STAMP",
                                "HP_CHECKSUM",
                                "HP_GST_SIZE",
                                "HP_GST_VERSION",
                                "HP_GST_HASHVAL",
                                "HP_GST_EPLTREL",
                                "HP_GST_EPLTRELSZ",
                                "HP_FILTERED",
                                "HP_FILTER_TLS",
                                "HP_COMPAT_FILTERED",
                                "HP_LAZYLOAD",
                                "HP_BIND_NOW_COUNT",
                                "PLT",
                                "PLT_SIZE",
                                "DLT",
                                "DLT_SIZE"};

// Per-machine processor-specific names, offset from 0x70000000.
struct machine_tags {
  // Compared with e_machine from the file header.
  unsigned machine;
  uint64_t first;
  // Views one of the arrays below, which last as long as the program. Slot n names tag 0x70000000
  // + n, and a null slot is a tag without a name.
  std::span<const char *const> names;
};
// The null holds slot 0 so that SPARC_REGISTER falls on 0x70000001.
constexpr const char *k_sparcv9[] = {nullptr, "SPARC_REGISTER"};
constexpr const char *k_alpha[] = {"ALPHA_PLTRO"};
constexpr const char *k_ppc[] = {"PPC_GOT", "PPC_OPT"};
constexpr const char *k_ppc64[] = {"PPC64_GLINK", "PPC64_OPD", "PPC64_OPDSZ", "PPC64_OPT"};
// Two null slots put NIOS2_GP on 0x70000002.
constexpr const char *k_nios2[] = {nullptr, nullptr, "NIOS2_GP"};
// Slot 0 is null here too, so the names cover 0x70000001 to 0x70000006.
constexpr const char *k_score[] = {nullptr,          "SCORE_BASE_ADDRESS", "SCORE_LOCAL_GOTNO",
                                   "SCORE_SYMTABNO", "SCORE_GOTSYM",       "SCORE_UNREFEXTNO",
                                   "SCORE_HIPAGENO"};
constexpr const char *k_c6000[] = {"C6000_DSBT_BASE", "C6000_DSBT_SIZE", "C6000_PREEMPTMAP",
                                   "C6000_DSBT_INDEX"};
// The machine numbers differ from one another, so at most one row applies to a file. None of them
// is 8, 10 or 50, which dynamic_tag_name handles with their own tables; a row for one of those
// would replace the name found there.
const machine_tags k_processor[] = {{43, 0, k_sparcv9}, {0x9026, 0, k_alpha}, {20, 0, k_ppc},
                                    {21, 0, k_ppc64},   {113, 0, k_nios2},    {135, 0, k_score},
                                    {140, 0, k_c6000}};

// Linear search that returns the first match, so an earlier row wins if a tag is listed twice.
// Null means the table has no such tag, and callers test for it before falling back.
const char *find(std::span<const tag_name> table, uint64_t tag) {
  for (const tag_name &t : table)
    if (t.tag == tag) return t.name;
  return nullptr;
}

// Holds the text for tags without a name and is overwritten by the next such tag, so a returned
// pointer has to be used before dynamic_tag_name is called again. The longest text is "Operating
// System specific: " with eight hex digits, 35 characters, which fits with its NUL.
char unnamed[64];
}  // namespace

// The span refers to a constant table with static lifetime, so callers may keep it.
std::span<const tag_name_entry> generic_dynamic_tags() { return k_generic; }

// Takes the full tag value, without a base subtracted, and returns null for a tag not in the
// table; dynamic_tag_name relies on that to go on to its numeric text.
const char *ia64_dynamic_tag_name(uint64_t tag) { return find(k_ia64, tag); }

// Goes from the generic names to the processor range, then the OS ranges, and ends with a numeric
// text, so the result is never null. The pointer leads either to a constant name or to the shared
// buffer.
const char *dynamic_tag_name(uint64_t tag) {
  if (const char *name = find(k_generic, tag)) return name;
  unsigned machine = fs.file_header.e_machine;
  // A negative 32-bit tag has been sign-extended by display_dynamic_section, so it lies above this
  // range: 0x80000000 arrives as 0xffffffff80000000 and ends up as "<unknown>".
  if (tag >= 0x70000000 && tag <= 0x7fffffff) {
    const char *name = nullptr;
    if (machine == 8 || machine == 10)
      name = find(k_mips, tag - 0x70000000);
    else if (machine == 50)
      name = ia64_dynamic_tag_name(tag);
    for (const machine_tags &m : k_processor)
      if (m.machine == machine && tag - 0x70000000 < m.names.size())
        name = m.names[tag - 0x70000000];
    // Still null when the machine has no table, the tag is outside it or its slot is null. On
    // MIPS, 0x70000015 falls in a gap and becomes "Processor Specific: 70000015".
    if (name) return name;
    snprintf(unnamed, sizeof unnamed, "Processor Specific: %" PRIx64, tag);
    return unnamed;
  }
  // PA-RISC is tested before the common OS range because its tags start lower, at 0x60000000.
  // Without this branch, 0x60000001 would miss the range below and print as unknown.
  if (machine == 15 && tag >= 0x60000000 && tag <= 0x6fffffff) {
    // Tags past the last name, from 0x60000018 on, take the numeric text.
    if (tag - 0x60000000 < std::size(k_hp)) return k_hp[tag - 0x60000000];
    snprintf(unnamed, sizeof unnamed, "Operating System specific: %" PRIx64, tag);
    return unnamed;
  }
  // The bounds are the ELF DT_LOOS and DT_HIOS values. Tags between 0x6ffff000 and 0x70000000 that
  // have a name were already found in the generic table, so the ones left over there go to the
  // last line.
  if (tag >= 0x6000000d && tag <= 0x6ffff000) {
    // IA-64 names from this range are the VMS ones; a tag that is not among them drops to the
    // numeric text just like a tag on another machine.
    if (machine == 50)
      if (const char *name = ia64_dynamic_tag_name(tag)) return name;
    snprintf(unnamed, sizeof unnamed, "Operating System specific: %" PRIx64, tag);
    return unnamed;
  }
  // Reached by tags outside the ranges above, such as 0x28, which prints as "<unknown>: 28".
  snprintf(unnamed, sizeof unnamed, "<unknown>: %" PRIx64, tag);
  return unnamed;
}
