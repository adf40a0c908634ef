// .reloc records: offset, relocation description and target as read, then
// the address, symbol and addend once the frags have their addresses.
#include "assembler/explicit_relocs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "assembler/assembly.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"

namespace {

// One .reloc directive on its way to the object. s_explicit_reloc fills the parts that were read
// and queues the record, resolve_explicit_relocs settles it once the frags have addresses, and
// take_explicit_relocs hands the finished entries out section by section. File and line are copied
// because most errors only show up long after the line was read.
struct reloc_record {
  asm_symbol *offset_symbol = nullptr;
  int64_t offset = 0;
  const vof_reloc_howto *howto = nullptr;
  asm_symbol *target = nullptr;
  int64_t addend = 0;
  std::string file;
  unsigned line = 0;
  // Settled at the end.
  section_info *section = nullptr;
  // The addend here is the final one; the field above keeps the number as read.
  vof_reloc_entry entry{};
};

}  // namespace

struct explicit_relocs_state {
  std::vector<reloc_record> records;  // in directive order
};

namespace {

explicit_relocs_state &run_state() { return *as_run().explicit_relocs; }

// The generic codes a name beginning "VOF_RELOC_" may select.
struct generic_code {
  const char *suffix;
  vof_reloc_code code;
};
constexpr generic_code generic_codes[] = {
    {"NONE", VOF_RELOC_NONE}, {"8", VOF_RELOC_8},   {"16", VOF_RELOC_16},
    {"32", VOF_RELOC_32},     {"64", VOF_RELOC_64},
};

bool equal_ignoring_case(const std::string &a, size_t from, const char *b) {
  size_t n = std::strlen(b);
  if (a.size() - from != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::toupper((unsigned char)a[from + i]) != std::toupper((unsigned char)b[i])) return false;
  return true;
}

// The prefix and its suffix match in any case. A prefixed name with an unknown suffix gives null
// at once and is not tried as a target's own relocation name. Null also stands for an empty name.
const vof_reloc_howto *howto_named(const std::string &name) {
  static constexpr char prefix[] = "VOF_RELOC_";
  constexpr size_t length = sizeof prefix - 1;
  if (name.size() >= length && equal_ignoring_case(name.substr(0, length), 0, prefix)) {
    for (const generic_code &g : generic_codes)
      if (equal_ignoring_case(name, length, g.suffix))
        return vof_howto_for_reloc_code(as_run().frags->output_file, g.code);
    return nullptr;
  }
  if (name.empty()) return nullptr;
  return vof_howto_for_reloc_name(as_run().frags->output_file, name.c_str());
}

// Returns the address of the pointer, not the symbol, since the entry refers to its symbol through
// a slot. Section symbols share the slot of their library section; the absolute section is tested
// first because it uses the library's own.
asymbol **library_slot(asm_symbol *s) {
  if (s->is_section_symbol && s->section == as_run().frags->absolute_section)
    return &vof_abs_section_ptr->symbol;
  if (s->is_section_symbol && s->section->vsec != nullptr) return &s->section->vsec->symbol;
  return &s->vsym;
}

// Settles one record; false (reported) when it is dropped.
bool settle(reloc_record &r) {
  resolved_value where = resolve_symbol_value(r.offset_symbol);
  // The offset must come down to a place in a real section: an undefined base or a pseudo section
  // gives no address to patch.
  if (!where.ok || where.base != nullptr || where.section == nullptr || where.section->pseudo) {
    as_error_at(r.file.c_str(), r.line, "invalid offset expression");
    return false;
  }
  r.section = where.section;
  r.entry.address = vof_vma(where.value + r.offset);
  int64_t addend = r.addend;
  asm_symbol *symbol = r.target;
  if (symbol != nullptr) {
    resolved_value t = resolve_symbol_value(symbol);
    if (!t.ok || t.section == as_run().frags->expression_section ||
        t.section == as_run().frags->register_section) {
      as_error_at(r.file.c_str(), r.line, "invalid reloc expression");
      return false;
    }
    if (t.base != nullptr) {
      // Undefined or common: the relocation names that symbol.
      symbol = t.base;
      // An alias contributes its distance from the base: with x = ext + 8, a target of x+4 becomes
      // ext with addend 12. A target that is itself the base adds nothing.
      if (symbol != r.target) addend += t.value;
    } else if (t.section == as_run().frags->absolute_section) {
      addend += t.value;
      symbol = nullptr;
    } else if (symbol->section == as_run().frags->expression_section ||
               (!symbol_needs_reloc(symbol) && !symbol->is_section_symbol &&
                !((t.section->flags & MERGE) != 0 && addend != 0) &&
                (t.section->flags & THREAD_LOCAL) == 0)) {
      // RELA keeps the addend: a local symbol is replaced by its section.
      addend += t.value;
      symbol = section_symbol(t.section);
    }
  }
  // A missing or absolute target still needs a symbol, so the absolute section's stands in and the
  // addend carries the whole value.
  if (symbol == nullptr) symbol = section_symbol(as_run().frags->absolute_section);
  symbol->used_in_reloc = true;
  convert_mini_symbol(symbol);
  r.target = symbol;
  r.entry.addend = vof_vma(addend);
  r.entry.howto = r.howto;
  return true;
}

// Whether ADDRESS lies in (or right at the end of) a frag's fixed part.
bool within_fixed_part(const section_info *section, uint64_t address) {
  for (const frag *f : section->chain)
    if (address >= f->address && address < f->address + f->bytes.size()) return true;
  for (const frag *f : section->chain)
    if (address == f->address + f->bytes.size()) return true;
  return false;
}

}  // namespace

void s_explicit_reloc(int) {
  // A reference to the reader's cursor, so the steps made here and those of expr and read_name
  // move the same position.
  char *&line_cursor = as_run().reader->line_cursor;
  reloc_record r;
  expression_value offset;
  expr(0, &offset);
  switch (offset.op) {
    case expr_op::illegal:
    case expr_op::absent:
    case expr_op::big:
    case expr_op::register_:
      as_error("missing or bad offset expression");
      ignore_rest_of_line();
      return;
    case expr_op::constant:
      // A plain number counts from the start of the current section, not from the current
      // position.
      r.offset_symbol = section_symbol(as_run().frags->now_section);
      r.offset = offset.add_number;
      break;
    default:
      // A bare label is used directly; label+4 or a difference is wrapped in an expression symbol,
      // which leaves r.offset at 0.
      if (offset.op == expr_op::symbol && offset.add_number == 0)
        r.offset_symbol = offset.add_symbol;
      else
        r.offset_symbol = make_expr_symbol(offset);
      break;
  }
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != ',') {
    as_error("missing reloc type");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  r.howto = howto_named(read_name());
  if (r.howto == nullptr) {
    as_error("unrecognized reloc type");
    ignore_rest_of_line();
    return;
  }
  if (*line_cursor == ' ') ++line_cursor;
  // The target is optional. Without it the record keeps a null symbol and addend 0.
  if (*line_cursor == ',') {
    ++line_cursor;
    expression_value target;
    expr(0, &target);
    switch (target.op) {
      case expr_op::absent:
        break;
      case expr_op::constant:
        r.addend = target.add_number;
        break;
      case expr_op::symbol:
        r.target = target.add_symbol;
        // Unlike the offset, the number stays apart from the symbol here, so settle can weigh it
        // when deciding whether the symbol may be replaced.
        r.addend = target.add_number;
        break;
      case expr_op::illegal:
      case expr_op::big:
      case expr_op::register_:
        as_error("bad reloc expression");
        ignore_rest_of_line();
        return;
      default:
        r.target = make_expr_symbol(target);
        break;
    }
  }
  source_location here = current_source_location();
  r.file = here.file;
  r.line = here.line;
  demand_empty_rest_of_line();
  run_state().records.push_back(std::move(r));
}

// Run this once, after the addresses are final and before any take_explicit_relocs. Settling
// replaces the target but leaves the addend as read, so a second pass would lose the label's
// value. Dropped records have already been reported.
void resolve_explicit_relocs() {
  std::vector<reloc_record> settled;
  for (reloc_record &r : run_state().records)
    if (settle(r)) settled.push_back(std::move(r));
  run_state().records = std::move(settled);
}

// Entries come out in directive order. The section's records are removed afterwards, including
// those refused here, so a second call for the same section returns nothing.
std::vector<vof_reloc_entry> take_explicit_relocs(section_info *section) {
  std::vector<vof_reloc_entry> out;
  auto mine = [section](const reloc_record &r) { return r.section == section; };
  for (reloc_record &r : run_state().records) {
    if (!mine(r)) continue;
    if (!within_fixed_part(section, r.entry.address)) {
      as_error_at(r.file.c_str(), r.line, "reloc not within (fixed part of) section");
      continue;
    }
    r.entry.symbol_ref = library_slot(r.target);
    out.push_back(r.entry);
  }
  run_state().records.erase(
      std::remove_if(run_state().records.begin(), run_state().records.end(), mine),
      run_state().records.end());
  return out;
}

// Instantiated here because creating and deleting the state need its complete type, which this
// file defines.
template struct state_deleter<explicit_relocs_state>;
template owned_state<explicit_relocs_state> make_state<explicit_relocs_state>();
