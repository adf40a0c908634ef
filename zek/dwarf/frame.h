// Call-frame information for the debugger: the CIEs and FDEs of .eh_frame
// and .debug_frame decoded once per objfile into a sorted FDE table, the
// interpreter of their CFA programs with its producer quirks, the CFA rule
// at a pc, and the unwinder an architecture may install over them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vof/dwarf/cfi.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/frame_unwind.h"
#include "zek/support/installed_interface.h"
#include "zeksupport/common_types.h"

struct objfile;
struct vof;
struct vof_section;
class zekarch;

// What one objfile's decoding shares between its entries: the section
// being read and the bases of its pointer encodings.
struct comp_unit {
  vof *object_file = nullptr;
  objfile *objfile_of = nullptr;
  const uint8_t *frame_buffer = nullptr;
  uint64_t frame_size = 0;
  vof_section *frame_section = nullptr;
  CORE_ADDR text_base = 0;
  CORE_ADDR data_base = 0;
};

struct dwarf2_cie {
  comp_unit *unit = nullptr;
  uint64_t section_offset = 0;
  uint64_t code_alignment_factor = 0;
  int64_t data_alignment_factor = 0;
  uint64_t return_address_register = 0;
  const uint8_t *initial_instructions = nullptr;
  const uint8_t *entry_end = nullptr;
  const char *augmentation = nullptr;
  zek_byte fde_encoding = 0;
  int address_size = 0;
  int pointer_size = 0;
  zek_byte has_z_augmentation = 0;
  zek_byte is_signal_frame = 0;
  zek_byte version = 0;
  zek_byte segment_size = 0;
};

struct dwarf2_fde {
  dwarf2_cie *cie = nullptr;
  CORE_ADDR initial_location = 0;  // before the objfile's text offset
  uint64_t address_range = 0;
  const uint8_t *instructions = nullptr;
  const uint8_t *entry_end = nullptr;
  zek_byte from_eh_frame = 0;
};

// Sorted by start, one entry per start; lives on the objfile's obstack.
struct dwarf2_fde_table {
  int num_entries = 0;
  dwarf2_fde **entries = nullptr;
};

enum eh_frame_type { FRAME_ENTRY_CIE = 1, FRAME_ENTRY_FDE = 2, FRAME_ENTRY_ANY = 3 };

// The FDE covering *pc in the current program space's objfiles, or null;
// on success *pc becomes the FDE's start and *out_offset (when given) the
// objfile's text offset.
dwarf2_fde *dwarf2_frame_find_fde(CORE_ADDR *pc, CORE_ADDR *out_offset);
// The objfile's table, built on first use.
dwarf2_fde_table *build_fde_table(objfile *of);
// Reads one pointer of the encoding at the cursor (whose positions are
// offsets into the section); *bytes_read counts alignment padding too.
CORE_ADDR read_encoded_pointer(comp_unit *unit, zek_byte encoding, int ptr_len, vof_cursor &cursor,
                               unsigned *bytes_read, CORE_ADDR func_base);

// Register rules.  Kinds 0 to 7 come from CFI programs, the others only
// from an architecture's defaults.
enum dwarf2_rule_kind : uint32_t {
  RULE_UNSPECIFIED = 0,
  RULE_UNDEFINED = 1,
  RULE_SAVED_OFFSET = 2,
  RULE_SAVED_REG = 3,
  RULE_SAVED_EXP = 4,
  RULE_SAME_VALUE = 5,
  RULE_SAVED_VAL_OFFSET = 6,
  RULE_SAVED_VAL_EXP = 7,
  RULE_FUNCTION = 8,
  RULE_RETURN_ADDRESS = 9,
  RULE_RETURN_ADDRESS_OFFSET = 10,
  RULE_CFA = 11,
  RULE_CFA_OFFSET = 12,
};

using dwarf2_rule_function = value *(*)(frame_info *this_frame, void **this_cache, int regnum);

struct dwarf2_register_rule {
  dwarf2_rule_kind kind = RULE_UNSPECIFIED;
  uint64_t reg = 0;
  int64_t offset = 0;
  const uint8_t *exp_start = nullptr;
  uint64_t exp_len = 0;
  dwarf2_rule_function fn = nullptr;
};

enum cfa_rule_kind { CFA_RULE_UNSET = 0, CFA_RULE_REG_OFFSET = 1, CFA_RULE_EXPRESSION = 2 };

// The state of one CFA program run: the row being built (kept by the row
// machine every reader of CFI shares), where it applies from, the row the
// CIE left for the restore operations and the producer quirks.
class dwarf2_frame_state {
 public:
  dwarf2_frame_state(CORE_ADDR pc, const dwarf2_cie *cie);

  // The current row's rule of a DWARF column (unspecified past the end).
  dwarf2_register_rule rule(uint64_t column) const;
  size_t num_columns() const { return m_machine.row.rules.size(); }
  // Grows the current row to at least `count` columns.
  void alloc_regs(uint64_t count);
  // Sets a column's rule from a CFI kind (0 to 7).
  void set_rule(uint64_t column, dwarf2_rule_kind kind, int64_t offset_or_reg);
  cfa_rule_kind cfa_kind() const { return m_cfa_kind; }
  uint64_t cfa_register() const;
  int64_t cfa_offset() const { return m_machine.row.cfa_offset; }
  const uint8_t *cfa_expression() const;
  // After the CIE's program: the row the restore operations go back to.
  void set_initial() { m_machine.set_initial(); }
  bool initial_empty() const { return m_machine.initial().rules.empty(); }

  CORE_ADDR location;
  int64_t data_alignment;
  uint64_t code_alignment;
  uint64_t return_address_column;
  bool armcc_scaled_cfa_offsets = false;
  bool armcc_reversed_cfa_offsets = false;

 private:
  friend const uint8_t *run_cfa_program(const dwarf2_fde *fde, const uint8_t *insn_ptr,
                                        const uint8_t *insn_end, zekarch *arch, CORE_ADDR pc,
                                        dwarf2_frame_state *fs, CORE_ADDR text_offset);
  friend void dwarf2_frame_apply_quirks(dwarf2_frame_state *fs, const dwarf2_fde *fde);
  friend void dwarf2_restore_register_rule(zekarch *arch, uint64_t reg, dwarf2_frame_state *fs,
                                           bool eh_frame_p);
  std::vector<dwarf_cfa_row> m_remembered;
  dwarf_cfa_machine m_machine;
  cfa_rule_kind m_cfa_kind = CFA_RULE_UNSET;
  // The CFA kinds of the remembered rows, which the shared row lacks.
  std::vector<cfa_rule_kind> m_remembered_kinds;
  size_t m_remembered_rules = 0;
};

// Interprets [insn_ptr, insn_end) into the state up to the row in effect
// at pc; returns where it stopped.
const uint8_t *run_cfa_program(const dwarf2_fde *fde, const uint8_t *insn_ptr,
                               const uint8_t *insn_end, zekarch *arch, CORE_ADDR pc,
                               dwarf2_frame_state *fs, CORE_ADDR text_offset);
void dwarf2_restore_register_rule(zekarch *arch, uint64_t reg, dwarf2_frame_state *fs,
                                  bool eh_frame_p);
int dwarf2_frame_renumber_register(zekarch *arch, uint64_t regnum, bool eh_frame_p);
void dwarf2_frame_apply_quirks(dwarf2_frame_state *fs, const dwarf2_fde *fde);

// The CFA rule at pc: true for register plus offset, false for an
// expression (its bounds and the text offset filled).
bool fetch_cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum_out, LONGEST *offset_out,
                           CORE_ADDR *text_offset_out, const uint8_t **cfa_start_out,
                           const uint8_t **cfa_end_out);
CORE_ADDR dwarf2_frame_canonical_address(frame_info *frame);

// The producer of the compunit holding a pc, for the quirks of ARM's
// compilers.  No SPARC unit has one of those, so nothing in the program asks
// the symbol tables; tests install producers.
class compunit_producer_interface {
 public:
  virtual ~compunit_producer_interface() = default;
  // The producer's text, or null when none is known (the default).
  virtual const char *producer_at(CORE_ADDR pc);
};
compunit_producer_interface &compunit_producer_hooks();

// Per-architecture adaptations of the CFI unwinder.
struct dwarf2_cfi_arch_hooks {
  void (*init_register)(zekarch *arch, int regnum, dwarf2_register_rule *rule,
                        frame_info *this_frame) = nullptr;
  bool (*signal_frame_test)(zekarch *arch, frame_info *this_frame) = nullptr;
  int (*renumber_register)(zekarch *arch, int regnum, bool eh_frame_p) = nullptr;
};

void dwarf2_frame_default_init_register(zekarch *arch, int regnum, dwarf2_register_rule *rule,
                                        frame_info *this_frame);
void dwarf2_frame_set_init_register(zekarch *arch,
                                    void (*init_reg)(zekarch *, int, dwarf2_register_rule *,
                                                     frame_info *));
void dwarf2_frame_set_signal_frame_test(zekarch *arch, bool (*test)(zekarch *, frame_info *));
void dwarf2_frame_set_renumber_hook(zekarch *arch, int (*renumber)(zekarch *, int, bool));

// SPARC's rules: the defaults of %g0, %sp, pc and npc, and
// DW_CFA_GNU_window_save; the first two given to a new SPARC architecture.
void sparc32_cfi_init_register(zekarch *arch, int regnum, dwarf2_register_rule *rule,
                               frame_info *this_frame);
bool sparc_cfa_window_save(zekarch *arch, zek_byte op, dwarf2_frame_state *fs);
void dwarf2_init_sparc32_cfi(zekarch *arch);

// An architecture opts in: the tail-call, normal and signal-frame CFI
// unwinders at the end of its list.
void dwarf2_append_cfi_unwinders(zekarch *arch);
const frame_base_methods *dwarf2_cfi_frame_base_sniffer(frame_info *this_frame);
extern const frame_unwind dwarf2_cfi_frame_unwind;
extern const frame_unwind dwarf2_cfi_sigtramp_frame_unwind;

// "maintenance set dwarf unwinders".
bool &dwarf2_frame_unwinders_enabled_p();

// The CFA of a CFI expression (memory result) or the register it names.
CORE_ADDR evaluate_cfa_expression(const uint8_t *exp, uint64_t len, int addr_size,
                                  CORE_ADDR text_offset, frame_info *this_frame, CORE_ADDR initial,
                                  bool initial_in_stack_memory);
CORE_ADDR read_register_as_address(frame_info *this_frame, uint64_t dwarf_reg);

// The cached CFA and rules of a frame the CFI unwinder claimed.
struct dwarf2_frame_cache {
  CORE_ADDR cfa = 0;
  int retaddr_unavailable = 0;
  int retaddr_undefined = 0;
  dwarf2_register_rule *rules = nullptr;
  dwarf2_register_rule return_address_rule;
  int address_size = 0;
  CORE_ADDR text_offset = 0;
  int tailcall_searched = 0;
  void *tailcall = nullptr;  // the chain record of the tail-call frames above
  LONGEST entry_cfa_sp_offset = 0;
  int has_entry_cfa_sp_offset = 0;
};

void _initialize_dwarf2_frame();
