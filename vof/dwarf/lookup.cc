// The upper half of the DWARF reader: reading a unit's functions and
// variables, resolving abstract instances, and answering the nearest-line,
// find-line and inliner queries with the symbol-table fallback that names
// functions DWARF leaves unnamed.  Units are read lazily and kept; the
// units already read are asked before more are read.
#include <algorithm>
#include <cstring>

#include "vof/dwarf/dwarf2.h"
#include "libmoru/dwarf_constants.h"
#include "vof/elf/elf_vof.h"

namespace {

// The abbreviation number last reported as unknown by a walk, so that a
// damaged unit asked again and again reports it once.
uint64_t last_unknown_abbrev = ~uint64_t{0};

constexpr unsigned kAbstractRecursionLimit = 100;

bool is_function_tag(uint64_t tag) {
  return tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine || tag == DW_TAG_entry_point;
}

bool is_number_form(uint32_t form) {
  return form != 0 && !dwarf_is_string_form(form) && !dwarf_is_block_form(form);
}

vof_vma section_address(const vof_section *section) {
  return section->output_section != nullptr ? section->output_section->vma + section->output_offset
                                            : section->vma;
}

// The line table alone: what an abstract instance's declaration file
// needs.  Walking that unit's entries is left to when it is queried, so
// that chains of references across units never nest walks.
bool prepare_line_table(dwarf_unit *unit) {
  if (unit->error) return false;
  if (unit->line_table != nullptr) return true;
  if (!unit->has_line_program) {
    unit->error = true;
    return false;
  }
  unit->line_table = dwarf_decode_line_program(unit);
  if (unit->line_table == nullptr) {
    unit->error = true;
    return false;
  }
  return true;
}

bool unit_contains(const dwarf_unit *unit, size_t offset) {
  return offset >= unit->header_pos && offset < unit->end;
}

// The unit of `record` holding the entry at `offset`: the current one, one
// already read (found by its header position, as units lie in order), or
// one read now.
dwarf_unit *unit_at_offset(dwarf_debug_state *state, dwarf_file_record *record, dwarf_unit *current,
                           size_t offset) {
  if (current != nullptr && current->record == record && unit_contains(current, offset))
    return current;
  auto &units = record->units;
  auto it = std::upper_bound(
      units.begin(), units.end(), offset,
      [](size_t o, const std::unique_ptr<dwarf_unit> &u) { return o < u->header_pos; });
  if (it != units.begin() && unit_contains((it - 1)->get(), offset)) return (it - 1)->get();
  while (dwarf_unit *unit = dwarf_next_unit(state, record)) {
    if (unit_contains(unit, offset)) return unit;
    if (unit->header_pos > offset) break;
  }
  return nullptr;
}

bool resolve_abstract_origin(dwarf_unit *unit, const dwarf_attribute &attr, unsigned depth,
                             const char **name_out, bool *is_linkage, const char **file_out,
                             uint32_t *line_out) {
  if (depth >= kAbstractRecursionLimit) {
    dwarf_error("DWARF error: abstract instance recursion detected");
    return false;
  }
  dwarf_debug_state *state = unit->state;
  dwarf_unit *target = nullptr;
  size_t pos = 0;
  if (attr.form == DW_FORM_ref_addr) {
    if (attr.u == 0) return true;
    dwarf_file_record *record = unit->record;
    if (attr.u >= record->info.size) {
      dwarf_error("DWARF error: invalid abstract instance DIE ref");
      return false;
    }
    pos = size_t(attr.u);
    target = unit_at_offset(state, record, unit, pos);
  } else if (attr.form == DW_FORM_GNU_ref_alt) {
    dwarf_file_record *alt = dwarf_alt_record(state);
    if (alt == nullptr || !dwarf_load_section(state, alt, dwarf_row_info_alt, attr.u, &alt->info)) {
      dwarf_error("DWARF error: unable to read alt ref %lu", static_cast<unsigned long>(attr.u));
      return false;
    }
    pos = size_t(attr.u);
    target = unit_at_offset(state, alt, nullptr, pos);
  } else {
    size_t unit_size = unit->end - unit->header_pos;
    if (attr.u == 0 || attr.u >= unit_size) {
      dwarf_error("DWARF error: invalid abstract instance DIE ref");
      return false;
    }
    pos = unit->header_pos + size_t(attr.u);
    target = unit;
  }
  if (target == nullptr) {
    dwarf_error("DWARF error: unable to locate abstract instance DIE ref %lu",
                static_cast<unsigned long>(attr.u));
    return false;
  }

  vof_cursor in = dwarf_unit_cursor(target, pos);
  uint64_t number = 0;
  const dwarf_abbrev *abbrev = nullptr;
  if (!dwarf_read_abbrev_number(target, in, &number, &abbrev)) {
    dwarf_error("DWARF error: could not find abbrev number %u", unsigned(number));
    return false;
  }
  const char *name = nullptr;
  bool own_linkage = false;
  if (abbrev != nullptr) {
    for (const dwarf_attr_form &attr_form : abbrev->attributes) {
      dwarf_attribute a;
      a.name = attr_form.name;
      if (!dwarf_decode_attribute(&a, attr_form.form, attr_form.implicit_const, target, in)) break;
      if (a.form == 0) continue;
      switch (a.name) {
        case DW_AT_name:
          if (name == nullptr && dwarf_is_string_form(a.form)) {
            name = a.str;
            if (dwarf_language_uses_plain_names(target->language)) *is_linkage = true;
          }
          break;
        case DW_AT_specification: {
          // The entry's own linkage name wins over its declaration's name.
          const char *declared = name;
          if (is_number_form(a.form) && !resolve_abstract_origin(target, a, depth + 1, &declared,
                                                                 is_linkage, file_out, line_out))
            return false;
          if (!own_linkage) name = declared;
          break;
        }
        case DW_AT_linkage_name:
        case DW_AT_MIPS_linkage_name:
          if (dwarf_is_string_form(a.form)) {
            name = a.str;
            *is_linkage = true;
            own_linkage = true;
          }
          break;
        case DW_AT_decl_file:
          if (!prepare_line_table(target)) return false;
          if (is_number_form(a.form)) *file_out = target->line_table->file_name(a.u);
          break;
        case DW_AT_decl_line:
          if (is_number_form(a.form)) *line_out = uint32_t(a.u);
          break;
        default:
          break;
      }
    }
  }
  *name_out = name;
  return true;
}

// The address of a variable whose location is just DW_OP_addr.
void read_variable_location(dwarf_unit *unit, dwarf_variable *var, const dwarf_attribute &attr) {
  if (!dwarf_is_block_form(attr.form) || attr.block_size == 0 || attr.block[0] != DW_OP_addr)
    return;
  var->on_stack = false;
  if (attr.block_size != size_t(unit->address_size) + 1) return;
  vof_cursor in(attr.block + 1, unit->address_size, unit->big_endian);
  var->address = in.uval(unit->address_size);
}

bool apply_function_attribute(dwarf_unit *unit, dwarf_function *func, const dwarf_attribute &attr,
                              vof_vma *low, vof_vma *high, bool *high_relative) {
  switch (attr.name) {
    case DW_AT_call_file:
      if (is_number_form(attr.form)) func->caller_file = unit->line_table->file_name(attr.u);
      break;
    case DW_AT_call_line:
      if (is_number_form(attr.form)) func->caller_line = uint32_t(attr.u);
      break;
    case DW_AT_abstract_origin:
    case DW_AT_specification: {
      // A definition's own linkage name (constructors and destructors carry
      // one where their declaration has only the plain name) wins.
      const bool own_linkage = func->is_linkage && func->name != nullptr;
      const char *declared = func->name;
      bool declared_linkage = func->is_linkage;
      if (!resolve_abstract_origin(unit, attr, 0, &declared, &declared_linkage, &func->file,
                                   &func->line))
        return false;
      if (!own_linkage) {
        func->name = declared;
        func->is_linkage = declared_linkage;
      }
      break;
    }
    case DW_AT_name:
      if (func->name == nullptr && dwarf_is_string_form(attr.form)) {
        func->name = attr.str;
        if (dwarf_language_uses_plain_names(unit->language)) func->is_linkage = true;
      }
      break;
    case DW_AT_linkage_name:
    case DW_AT_MIPS_linkage_name:
      if (dwarf_is_string_form(attr.form)) {
        func->name = attr.str;
        func->is_linkage = true;
      }
      break;
    case DW_AT_low_pc:
      *low = attr.u;
      break;
    case DW_AT_high_pc:
      *high = attr.u;
      *high_relative = attr.form != DW_FORM_addr;
      break;
    case DW_AT_ranges:
      if (!dwarf_read_ranges(unit, &func->ranges, attr.u)) return false;
      break;
    case DW_AT_decl_file:
      if (is_number_form(attr.form)) func->file = unit->line_table->file_name(attr.u);
      break;
    case DW_AT_decl_line:
      if (is_number_form(attr.form)) func->line = uint32_t(attr.u);
      break;
    default:
      break;
  }
  return true;
}

void apply_variable_attribute(dwarf_unit *unit, dwarf_variable *var, const dwarf_attribute &attr) {
  switch (attr.name) {
    case DW_AT_name:
      if (dwarf_is_string_form(attr.form)) var->name = attr.str;
      break;
    case DW_AT_decl_file:
      if (is_number_form(attr.form)) var->file = unit->line_table->file_name(attr.u);
      break;
    case DW_AT_decl_line:
      if (is_number_form(attr.form)) var->line = uint32_t(attr.u);
      break;
    case DW_AT_external:
      if (attr.u != 0) var->on_stack = false;
      break;
    case DW_AT_location:
      read_variable_location(unit, var, attr);
      break;
    default:
      break;
  }
}

// Reads the unit's entries once, recording each function with the
// function that encloses an inlined one, and each variable.
bool walk_entries(dwarf_unit *unit) {
  vof_cursor in = dwarf_unit_cursor(unit, unit->first_child);
  size_t level = 0;
  std::vector<dwarf_function *> enclosing(32, nullptr);
  for (;;) {
    if (in.at_end()) return false;
    uint64_t number = 0;
    const dwarf_abbrev *abbrev = nullptr;
    if (!dwarf_read_abbrev_number(unit, in, &number, &abbrev)) {
      if (number != last_unknown_abbrev) {
        last_unknown_abbrev = number;
        dwarf_error("DWARF error: could not find abbrev number %u", unsigned(number));
      }
      vof_set_error(vof_error_bad_value);
      return false;
    }
    if (number == 0) {
      if (level == 0) return true;
      --level;
      continue;
    }
    dwarf_function *func = nullptr;
    dwarf_variable *var = nullptr;
    if (is_function_tag(abbrev->tag)) {
      func = &unit->functions.emplace_back();
      func->tag = abbrev->tag;
      if (abbrev->tag == DW_TAG_inlined_subroutine)
        for (size_t i = level; i-- > 0;)
          if (enclosing[i] != nullptr) {
            func->caller = enclosing[i];
            break;
          }
      enclosing[level] = func;
    } else {
      if (abbrev->tag == DW_TAG_variable) {
        var = &unit->variables.emplace_back();
        var->tag = abbrev->tag;
        var->on_stack = true;
      }
      enclosing[level] = nullptr;
    }
    vof_vma low = 0, high = 0;
    bool high_relative = false;
    for (const dwarf_attr_form &attr_form : abbrev->attributes) {
      dwarf_attribute attr;
      attr.name = attr_form.name;
      if (!dwarf_decode_attribute(&attr, attr_form.form, attr_form.implicit_const, unit, in))
        return false;
      if (attr.form == 0) continue;
      if (func != nullptr) {
        if (!apply_function_attribute(unit, func, attr, &low, &high, &high_relative)) return false;
      } else if (var != nullptr) {
        apply_variable_attribute(unit, var, attr);
      }
    }
    if (func != nullptr) {
      if (high_relative) high += low;
      if (high != 0 && !address_range_add(unit, &func->ranges, low, high)) return false;
    }
    if (abbrev->has_children) {
      ++level;
      if (level >= enclosing.size()) enclosing.resize(enclosing.size() * 2, nullptr);
      enclosing[level] = nullptr;
    }
  }
}

void build_function_lookup(dwarf_unit *unit) {
  auto &table = unit->function_lookup;
  table.reserve(unit->functions.size());
  uint32_t index = 0;
  for (dwarf_function &f : unit->functions) {
    vof_vma low = f.ranges.first.low, high = f.ranges.first.high;
    for (const dwarf_range *r = f.ranges.first.next; r != nullptr; r = r->next) {
      low = std::min(low, r->low);
      high = std::max(high, r->high);
    }
    table.push_back({&f, low, high, index++});
  }
  std::sort(table.begin(), table.end(),
            [](const dwarf_function_lookup &a, const dwarf_function_lookup &b) {
              if (a.low != b.low) return a.low < b.low;
              if (a.high != b.high) return a.high < b.high;
              return a.index < b.index;
            });
  vof_vma running = 0;
  for (dwarf_function_lookup &entry : table) {
    running = std::max(running, entry.high);
    entry.high = running;
  }
}

// The function whose range around the address is smallest; on a tie the
// one read later.
dwarf_function *find_function(dwarf_unit *unit, vof_vma address) {
  if (unit->functions.empty()) return nullptr;
  if (unit->function_lookup.empty()) build_function_lookup(unit);
  const auto &table = unit->function_lookup;
  if (table.back().high <= address) return nullptr;
  auto it = std::upper_bound(table.begin(), table.end(), address,
                             [](vof_vma a, const dwarf_function_lookup &e) { return a < e.high; });
  dwarf_function *best = nullptr;
  vof_vma best_size = 0;
  uint32_t best_index = 0;
  for (; it != table.end() && it->low <= address; ++it) {
    for (const dwarf_range *r = &it->function->ranges.first; r != nullptr; r = r->next) {
      if (!(r->low <= address && address < r->high)) continue;
      vof_vma size = r->high - r->low;
      if (best == nullptr || size < best_size || (size == best_size && it->index > best_index)) {
        best = it->function;
        best_size = size;
        best_index = it->index;
      }
    }
  }
  return best;
}

struct unit_answer {
  const char *file_name = nullptr;
  dwarf_function *function = nullptr;
  uint32_t line = 0;
  uint32_t discriminator = 0;
};

// The function and line of the address within one unit, and the size of
// the line sequence that covers it (0 for none).
vof_vma dwarf_unit_nearest_line(dwarf_unit *unit, vof_vma address, unit_answer *answer) {
  *answer = unit_answer();
  if (!scan_unit_for_symbols(unit)) return 0;
  answer->function = find_function(unit, address);
  if (answer->function != nullptr && answer->function->tag == DW_TAG_inlined_subroutine)
    unit->state->inliner_chain = answer->function;
  dwarf_line_result row = unit->line_table->lookup(address);
  answer->file_name = row.file_name;
  answer->line = row.line;
  answer->discriminator = row.discriminator;
  return row.sequence_size;
}

bool same_or_unset(const vof_section *recorded, const vof_section *section) {
  return recorded == nullptr || recorded == section;
}

bool dwarf_unit_symbol_line(dwarf_unit *unit, asymbol *symbol, vof_vma address,
                            const char **file_name, unsigned *line) {
  if (!scan_unit_for_symbols(unit)) return false;
  const char *name = symbol->name != nullptr ? symbol->name : "";
  if ((symbol->flags & SYM_FUNCTION) != 0) {
    dwarf_function *best = nullptr;
    vof_vma best_size = 0;
    for (auto f = unit->functions.rbegin(); f != unit->functions.rend(); ++f) {
      if (!same_or_unset(f->section, symbol->section) || f->name == nullptr ||
          std::strcmp(f->name, name) != 0)
        continue;
      for (const dwarf_range *r = &f->ranges.first; r != nullptr; r = r->next)
        if (r->low <= address && address < r->high &&
            (best == nullptr || r->high - r->low < best_size)) {
          best = &*f;
          best_size = r->high - r->low;
        }
    }
    if (best == nullptr) return false;
    best->section = symbol->section;
    *file_name = best->file;
    *line = best->line;
    return true;
  }
  for (auto v = unit->variables.rbegin(); v != unit->variables.rend(); ++v) {
    if (!v->on_stack && v->file != nullptr && v->name != nullptr &&
        std::strcmp(v->name, name) == 0 && v->address == address &&
        same_or_unset(v->section, symbol->section)) {
      v->section = symbol->section;
      *file_name = v->file;
      *line = v->line;
      return true;
    }
  }
  return false;
}

bool update_name_tables(dwarf_debug_state *state) {
  auto &units = state->main.units;
  for (size_t i = state->hashed_units; i < units.size(); ++i) {
    dwarf_unit *unit = units[i].get();
    if (!scan_unit_for_symbols(unit)) {
      state->name_status = dwarf_name_tables::disabled;
      return false;
    }
    for (dwarf_function &f : unit->functions)
      if (f.name != nullptr) state->function_table[f.name].push_back(&f);
    for (dwarf_variable &v : unit->variables)
      if (!v.on_stack && v.file != nullptr && v.name != nullptr)
        state->variable_table[v.name].push_back(&v);
    unit->hashed = true;
    state->hashed_units = i + 1;
  }
  return true;
}

// Find-line through the name tables.
bool symbol_line_from_tables(dwarf_debug_state *state, asymbol *symbol, vof_vma address,
                             const char **file_name, unsigned *line) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  if ((symbol->flags & SYM_FUNCTION) != 0) {
    auto it = state->function_table.find(name);
    if (it == state->function_table.end()) return false;
    dwarf_function *best = nullptr;
    vof_vma best_size = 0;
    for (auto f = it->second.rbegin(); f != it->second.rend(); ++f) {
      if (!same_or_unset((*f)->section, symbol->section)) continue;
      for (const dwarf_range *r = &(*f)->ranges.first; r != nullptr; r = r->next)
        if (r->low <= address && address < r->high &&
            (best == nullptr || r->high - r->low < best_size)) {
          best = *f;
          best_size = r->high - r->low;
        }
    }
    if (best == nullptr) return false;
    best->section = symbol->section;
    *file_name = best->file;
    *line = best->line;
    return true;
  }
  auto it = state->variable_table.find(name);
  if (it == state->variable_table.end()) return false;
  for (auto v = it->second.rbegin(); v != it->second.rend(); ++v) {
    if ((*v)->address == address && same_or_unset((*v)->section, symbol->section)) {
      (*v)->section = symbol->section;
      *file_name = (*v)->file;
      *line = (*v)->line;
      return true;
    }
  }
  return false;
}

// Whether a unit may hold the address: a unit without ranges always may.
bool unit_may_hold(const dwarf_unit *unit, vof_vma address) {
  return unit->ranges.empty() || (!unit->error && unit->ranges.contains(address));
}

// Find-line mode: the declaration of the symbol, through the name tables
// once a hundred queries have been asked, else unit by unit.
int symbol_line(dwarf_debug_state *state, asymbol *symbol, vof_vma address, const char **file_name,
                unsigned *line) {
  auto &units = state->main.units;
  bool is_function = (symbol->flags & SYM_FUNCTION) != 0;
  uint32_t before = state->lookup_counter++;
  if (state->name_status == dwarf_name_tables::off && before >= 100)
    state->name_status =
        update_name_tables(state) ? dwarf_name_tables::on : dwarf_name_tables::disabled;
  if (state->name_status == dwarf_name_tables::on) {
    if (update_name_tables(state) &&
        symbol_line_from_tables(state, symbol, address, file_name, line))
      return 1;
  } else {
    for (size_t i = units.size(); i-- > 0;) {
      dwarf_unit *unit = units[i].get();
      if (is_function && !unit_may_hold(unit, address)) continue;
      if (dwarf_unit_symbol_line(unit, symbol, address, file_name, line)) return 1;
    }
  }
  while (dwarf_unit *unit = dwarf_next_unit(state, &state->main)) {
    if (is_function && !unit_may_hold(unit, address)) continue;
    if (dwarf_unit_symbol_line(unit, symbol, address, file_name, line)) return 1;
  }
  return 0;
}

// Nearest-line mode: the smallest line sequence around the address among
// the units read so far, else the first unit read from here on that has
// one.
int address_line(dwarf_debug_state *state, vof_vma address, const char **file_name, unsigned *line,
                 unsigned *discriminator, dwarf_function **function) {
  auto &units = state->main.units;
  vof_vma smallest = ~vof_vma{0};
  bool last_found = false;
  unit_answer answer;
  for (size_t i = units.size(); i-- > 0;) {
    dwarf_unit *unit = units[i].get();
    last_found = false;
    if (!unit_may_hold(unit, address)) continue;
    vof_vma size = dwarf_unit_nearest_line(unit, address, &answer);
    last_found = size != 0;
    if (size == 0 || size > smallest) continue;
    if (answer.file_name != nullptr) *file_name = answer.file_name;
    if (answer.function != nullptr) *function = answer.function;
    if (discriminator != nullptr && answer.discriminator != 0)
      *discriminator = answer.discriminator;
    if (answer.line != 0) *line = answer.line;
    smallest = size;
  }
  if (*line != 0) return 1;
  bool read_more = false;
  while (dwarf_unit *unit = dwarf_next_unit(state, &state->main)) {
    read_more = true;
    if (!unit_may_hold(unit, address)) continue;
    if (dwarf_unit_nearest_line(unit, address, &answer) == 0) continue;
    *file_name = answer.file_name;
    *function = answer.function;
    *line = answer.line;
    if (discriminator != nullptr) *discriminator = answer.discriminator;
    return 1;
  }
  // With no unit left to read, a row of line 0 in the oldest unit counts.
  return !read_more && last_found ? 1 : 0;
}

// Places sections back at 0 when a query on a relocatable file ends.
class unplace_at_end {
 public:
  explicit unplace_at_end(dwarf_debug_state *state) : state_(state) {}
  ~unplace_at_end() { dwarf_unplace_sections(state_); }
  unplace_at_end(const unplace_at_end &) = delete;
  unplace_at_end &operator=(const unplace_at_end &) = delete;

 private:
  dwarf_debug_state *state_;
};

// The section of the separate debug file that stands for `section` of the
// file asked about, and that file's symbols.
void debug_file_section(dwarf_debug_state *state, vof *file, vof_section **section,
                        asymbol ***symbols) {
  vof *debug_file = state->main.file;
  if (debug_file == nullptr || debug_file == file) return;
  vof_section *d = debug_file->first_section;
  for (vof_section *s = file->first_section; s != nullptr && d != nullptr;
       s = s->next, d = d->next) {
    if ((d->flags & DEBUGGING) != 0) break;
    if (s == *section) {
      if (s->name != nullptr && d->name != nullptr && std::strcmp(s->name, d->name) == 0)
        *section = d;
      break;
    }
  }
  *symbols = state->main.symbols;
}

// A function symbol as a scan of its table weighs it: where it starts in
// its section, its size, and the file name the scan would give with it.
struct function_entry {
  vof_section *section;
  vof_vma code_offset;
  vof_size_type size;
  asymbol *symbol;
  const char *file_name;
};

// The function symbols of one symbol table by section and code offset,
// keeping at each offset only the one a scan in table order picks: the
// largest, and the first of those as large.
struct function_index {
  asymbol **symbols = nullptr;
  std::vector<function_entry> entries;
};

// The last function found, and the indexes of the last few symbol tables
// asked with (a query through a separate debug file brings its own).
struct elf_function_cache {
  vof_section *last_section = nullptr;
  asymbol *function = nullptr;
  const char *file_name = nullptr;
  vof_size_type function_size = 0;
  std::vector<std::unique_ptr<function_index>> indexes;  // newest last
};
constexpr size_t kFunctionIndexesKept = 4;

// Code offset and size of a symbol that may be a function in the section;
// size 0 for anything else.  Symbols of no size count as one byte.
vof_size_type function_symbol_size(asymbol *symbol, vof_section *section, vof_vma *code_offset) {
  constexpr uint32_t not_code =
      SYM_SECTION | SYM_FILE | SYM_OBJECT | SYM_THREAD_LOCAL | SYM_RELC | SYM_SRELC;
  if ((symbol->flags & not_code) != 0 || symbol->section != section) return 0;
  *code_offset = symbol->value;
  if ((symbol->flags & SYM_SYNTHETIC) != 0 || symbol->owner == nullptr ||
      !vof_is_elf(symbol->owner))
    return 1;
  vof_size_type size = reinterpret_cast<vof_elf_symbol *>(symbol)->elf_record.st_size;
  return size != 0 ? size : 1;
}

// The index of SYMBOLS, made with the rules of a scan of the table: a file
// symbol names the functions after it, except the global ones when other
// symbols came before it.
std::unique_ptr<function_index> make_function_index(asymbol **symbols) {
  auto index = std::make_unique<function_index>();
  index->symbols = symbols;
  enum { nothing_seen, symbol_seen, file_after_symbol_seen } state = nothing_seen;
  asymbol *current_file = nullptr;
  for (asymbol **p = symbols; *p != nullptr; ++p) {
    asymbol *s = *p;
    if ((s->flags & SYM_FILE) != 0) {
      current_file = s;
      if (state == symbol_seen) state = file_after_symbol_seen;
      continue;
    }
    vof_vma code_offset = 0;
    vof_size_type size = function_symbol_size(s, s->section, &code_offset);
    if (size != 0) {
      const char *file_name = nullptr;
      if (current_file != nullptr &&
          ((s->flags & SYM_LOCAL) != 0 || state != file_after_symbol_seen))
        file_name = current_file->name;
      index->entries.push_back(function_entry{s->section, code_offset, size, s, file_name});
    }
    if (state == nothing_seen) state = symbol_seen;
  }
  // Stable, so that of equal entries the first in the table comes first.
  std::less<const vof_section *> before;
  std::stable_sort(index->entries.begin(), index->entries.end(),
                   [&](const function_entry &a, const function_entry &b) {
                     if (a.section != b.section) return before(a.section, b.section);
                     if (a.code_offset != b.code_offset) return a.code_offset < b.code_offset;
                     return a.size > b.size;
                   });
  auto same_place = [](const function_entry &a, const function_entry &b) {
    return a.section == b.section && a.code_offset == b.code_offset;
  };
  index->entries.erase(std::unique(index->entries.begin(), index->entries.end(), same_place),
                       index->entries.end());
  index->entries.shrink_to_fit();
  return index;
}

// The index of SYMBOLS, made on first use.  A table is known by its
// address: callers keep the table they query with as it is while the file
// is open.
const function_index &function_index_of(elf_function_cache *cache, asymbol **symbols) {
  auto &kept = cache->indexes;
  for (size_t i = kept.size(); i-- > 0;)
    if (kept[i]->symbols == symbols) return *kept[i];
  if (kept.size() == kFunctionIndexesKept) kept.erase(kept.begin());
  kept.push_back(make_function_index(symbols));
  return *kept.back();
}

// The entry a scan of the table picks for OFFSET in SECTION: the one
// starting nearest at or below it; null when none does.
const function_entry *function_below(const function_index &index, vof_section *section,
                                     vof_vma offset) {
  std::less<const vof_section *> before;
  auto at = std::upper_bound(index.entries.begin(), index.entries.end(), offset,
                             [&](vof_vma value, const function_entry &e) {
                               if (section != e.section) return before(section, e.section);
                               return value < e.code_offset;
                             });
  if (at == index.entries.begin()) return nullptr;
  --at;
  return at->section == section ? &*at : nullptr;
}

}  // namespace

bool scan_unit_for_symbols(dwarf_unit *unit) {
  if (!prepare_line_table(unit)) return false;
  if (unit->scanned) return true;
  unit->scanned = true;
  if (unit->has_children && !walk_entries(unit)) {
    unit->error = true;
    return false;
  }
  return true;
}

int _vof_dwarf2_nearest_line(vof *file, asymbol **symbols, asymbol *symbol, vof_section *section,
                             vof_vma offset, const char **file_name, const char **function_name,
                             unsigned *line, unsigned *discriminator,
                             const dwarf_debug_section_name *names, void **state_slot) {
  *file_name = nullptr;
  if (function_name != nullptr) *function_name = nullptr;
  *line = 0;
  if (discriminator != nullptr) *discriminator = 0;
  bool place = (file->flags & (EXEC_P | DYNAMIC)) == 0;
  if (!_vof_dwarf2_load_debug_info(file, nullptr, names, symbols, state_slot, place)) return 0;
  auto *state = static_cast<dwarf_debug_state *>(*state_slot);
  unplace_at_end unplace(state);
  // Sections loaded later are relocated with the symbols of the query at hand.
  if (symbols != nullptr && state->main.file == file) state->main.symbols = symbols;

  bool find_line = symbol != nullptr;
  vof_vma address;
  if (find_line) {
    address = symbol->value;
    section = symbol->section;
  } else {
    address = offset;
    if (symbols != nullptr && (section->flags & CODE) == 0) {
      asymbol *found = nullptr;
      for (asymbol **p = symbols; *p != nullptr; ++p) {
        asymbol *s = *p;
        if (s->owner != file || s->section != section || s->value != offset ||
            (s->flags & SYM_SECTION) != 0)
          continue;
        found = s;
        if ((s->flags & SYM_GLOBAL) != 0) break;
      }
      if (found != nullptr) {
        symbol = found;
        find_line = true;
      }
    }
  }
  if (section == nullptr) return 0;
  address += section_address(section);
  if (state->main.info.size == 0) return 0;
  state->inliner_chain = nullptr;

  dwarf_function *function = nullptr;
  int result = find_line ? symbol_line(state, symbol, address, file_name, line)
                         : address_line(state, address, file_name, line, discriminator, &function);

  if (function_name != nullptr && function != nullptr && function->is_linkage) {
    *function_name = function->name;
  } else if (function_name != nullptr &&
             (*function_name == nullptr || (function != nullptr && !function->is_linkage))) {
    vof_section *symbol_section = section;
    asymbol **symbol_table = symbols;
    debug_file_section(state, file, &symbol_section, &symbol_table);
    asymbol *fun =
        _vof_elf_function_at_if_elf(file, symbol_table, symbol_section, offset,
                                    *file_name != nullptr ? nullptr : file_name, function_name);
    if (result == 0 && fun != nullptr) result = 2;
    if (function != nullptr && !function->is_linkage) {
      if (fun == nullptr)
        *function_name = function->name;
      else if (fun->value + section_address(section) == function->ranges.first.low)
        function->name = *function_name;
      // Later queries take the name without searching the symbols again.
      function->is_linkage = true;
    }
  }
  return result;
}

bool _vof_dwarf2_inliner_info(vof *, const char **file_name, const char **function_name,
                              unsigned *line, void **state_slot) {
  auto *state = state_slot != nullptr ? static_cast<dwarf_debug_state *>(*state_slot) : nullptr;
  if (state == nullptr) return false;
  dwarf_function *f = state->inliner_chain;
  if (f == nullptr || f->caller == nullptr) return false;
  if (file_name != nullptr) *file_name = f->caller_file;
  if (function_name != nullptr) *function_name = f->caller->name;
  if (line != nullptr) *line = f->caller_line;
  state->inliner_chain = f->caller;
  return true;
}

int64_t _vof_dwarf2_symbol_bias(asymbol **symbols, void **state_slot) {
  auto *state = state_slot != nullptr ? static_cast<dwarf_debug_state *>(*state_slot) : nullptr;
  if (state == nullptr || symbols == nullptr) return 0;
  std::unordered_map<std::string_view, asymbol *> functions;
  for (asymbol **p = symbols; *p != nullptr; ++p)
    if (((*p)->flags & SYM_FUNCTION) != 0 && (*p)->section != nullptr && (*p)->name != nullptr)
      functions[(*p)->name] = *p;
  auto &units = state->main.units;
  for (size_t i = units.size(); i-- > 0;) {
    dwarf_unit *unit = units[i].get();
    if (!scan_unit_for_symbols(unit)) continue;
    for (auto f = unit->functions.rbegin(); f != unit->functions.rend(); ++f) {
      if (f->name == nullptr || f->ranges.first.low == 0) continue;
      auto it = functions.find(f->name);
      if (it == functions.end()) continue;
      asymbol *s = it->second;
      return int64_t(f->ranges.first.low - (s->value + s->section->vma));
    }
  }
  return 0;
}

void _vof_dwarf2_cleanup(vof *, void **state_slot) {
  if (state_slot == nullptr || *state_slot == nullptr) return;
  std::unique_ptr<dwarf_debug_state> state(static_cast<dwarf_debug_state *>(*state_slot));
  *state_slot = nullptr;
  vof *debug_file = state->close_on_cleanup ? state->main.file : nullptr;
  vof *alt_file = state->alt.file;
  dwarf_unplace_sections(state.get());
  state.reset();
  if (debug_file != nullptr) static_cast<void>(vof_close_file(debug_file));
  if (alt_file != nullptr) static_cast<void>(vof_close_file(alt_file));
}

asymbol *_vof_elf_function_at(vof *file, asymbol **symbols, vof_section *section, vof_vma offset,
                              const char **file_name, const char **function_name) {
  if (symbols == nullptr || !vof_is_elf(file)) return nullptr;
  vof_elf_file_data *data = elf_data_of(file);
  auto *cache = static_cast<elf_function_cache *>(data->function_cache);
  if (cache == nullptr) {
    cache = new elf_function_cache;
    data->function_cache = cache;
  }
  bool cached = cache->last_section == section && cache->function != nullptr &&
                cache->function->value <= offset &&
                offset < cache->function->value + cache->function_size;
  if (!cached) {
    cache->last_section = section;
    cache->function = nullptr;
    cache->file_name = nullptr;
    cache->function_size = 0;
    // Sorted once per table: each miss is a search, not a walk of every symbol.
    const function_entry *best = function_below(function_index_of(cache, symbols), section, offset);
    if (best != nullptr) {
      cache->function = best->symbol;
      cache->function_size = best->size;
      cache->file_name = best->file_name;
    }
  }
  if (cache->function == nullptr) return nullptr;
  if (file_name != nullptr) *file_name = cache->file_name;
  if (function_name != nullptr) *function_name = cache->function->name;
  return cache->function;
}

void _vof_elf_function_cache_cleanup(void **cache_slot) {
  delete static_cast<elf_function_cache *>(*cache_slot);
  *cache_slot = nullptr;
}

asymbol *_vof_elf_function_at_if_elf(vof *file, asymbol **symbols, vof_section *section,
                                     vof_vma offset, const char **file_name,
                                     const char **function_name) {
  if (symbols == nullptr || !vof_is_elf(file)) return nullptr;
  return _vof_elf_function_at(file, symbols, section, offset, file_name, function_name);
}
