// Pc-to-line and line-to-pc over the compunits' line tables: the narrowest
// unit holding a pc, a binary search per file table for the pc's entry and
// the next one that ends its line, and the best table entry of a line.
#include "zek/symtab/line_table.h"

#include <algorithm>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/block.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symbol_address.h"
#include "zek/symtab/source.h"

namespace {

// Answers address and line questions by first picking a compunit and then searching the line
// tables of its files. compunit_at_pc_in_section prefers units already read and turns to the debug
// readers when none fits; source_line_at_pc_in_section builds on it, and the block lookups use it
// too. In the other direction best_symtab_for_line scans every table of the same file for a line.
// The prologue code combines both with the architecture's own analysis. Calls to source_line_at_pc
// go through the installed listing hooks, while the variant taking a section searches the tables
// directly.
bool is_data_msymbol(const minimal_symbol *m) {
  switch (m->type) {
    case mst_data:
    case mst_bss:
    case mst_abs:
    case mst_file_data:
    case mst_file_bss:
      return true;
    default:
      return false;
  }
}

// Gives null when the section cannot be known: a symbol without an owning objfile, a negative
// index, or an index past the objfile's section table.
obj_section *symbol_section(const symbol *sym) {
  objfile *of = sym->owner;
  if (of == nullptr || sym->section_index < 0) return nullptr;
  auto index = static_cast<size_t>(sym->section_index);
  return index < of->sections.size() ? &of->sections[index] : nullptr;
}

// Whether some symbol of the unit lies in the section; symbols whose
// section is not known do not rule the unit out.
bool compunit_in_section(const compunit_symtab *cust, obj_section *section) {
  // Only the symbols of the global block are examined; one match settles the answer.
  const block *global = cust->bv->blocks[GLOBAL_BLOCK];
  bool any_known = false;
  for (symbol *sym : block_symbols(global)) {
    obj_section *own = symbol_section(sym);
    if (own == nullptr) continue;
    any_known = true;
    if (matching_obj_sections(own, section)) return true;
  }
  return !any_known;
}

// The unit the objfile's debug reader finds holding the pc.  One command
// asks for the same pc again and again (its line, its block, its
// function, the address printed) and the reader's answer stands until the
// objfile moves or changes reader, so a unit found is kept; a call that
// may complain, and one after none was found, asks the reader again.
compunit_symtab *reader_compunit_at_pc(objfile *of, bound_minimal_symbol msym, uint64_t pc,
                                       obj_section *section, int warn_if_readin) {
  objfile::pc_unit &last = of->last_pc_unit;
  // The kept answer counts only for the same pc, section and minimal symbol. A kept null never
  // matches, so a failed lookup is repeated.
  if (!warn_if_readin && last.cust && last.pc == pc && last.section == section &&
      last.msymbol == msym.minsym)
    return last.cust;
  compunit_symtab *cust =
      of->debug_reader()->find_pc_sect_compunit_symtab(of, msym, pc, section, warn_if_readin);
  // Stored after every reader call, including one that may complain or finds nothing, so the slot
  // describes the latest question only.
  last = {pc, section, msym.minsym, cust};
  return cust;
}

}  // namespace

compunit_symtab *compunit_at_pc_in_section(uint64_t pc, obj_section *section) {
  bound_minimal_symbol msym = minimal_symbol_at_pc_in_section(pc, section);
  // An address whose minimal symbol is data, bss or absolute is not code, so no unit is reported
  // for it.
  if (msym.minsym && is_data_msymbol(msym.minsym)) return nullptr;

  compunit_symtab *best = nullptr;
  uint64_t best_size = 0;
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
      if (cust->bv == nullptr) continue;
      const block *global = cust->bv->blocks[GLOBAL_BLOCK];
      // The end is exclusive: a pc equal to global->end belongs to whatever follows.
      if (!(global->start <= pc && pc < global->end)) continue;
      uint64_t size = global->end - global->start;
      // The narrowest range wins, and the first one found wins a tie. With units 0x1000-0x5000 and
      // 0x2000-0x3000, pc 0x2500 fits both; the sizes are 0x4000 and 0x1000, so the second is
      // kept.
      if (best && size >= best_size) continue;
      // With this flag the range alone does not decide: the reader is asked, and a unit it finds
      // ends the whole search. When it finds none, the range test goes on as for other objfiles.
      if (of->flags & OBJF_UNORDERED_FUNCS)
        if (compunit_symtab *found = reader_compunit_at_pc(of, msym, pc, section, 0)) return found;
      if (section && !compunit_in_section(cust, section)) continue;
      best = cust;
      best_size = size;
    }
  if (best) return best;

  // No unit already read fits, so each objfile's reader is asked in turn, this time with
  // permission to complain; the first unit found is the answer.
  for (objfile *of : current_program_space()->objfiles) {
    if (compunit_symtab *found = reader_compunit_at_pc(of, msym, pc, section, 1)) return found;
  }
  return nullptr;
}

// The lookup is made for its effect on the reader, so the unit itself is dropped. The search stops
// at the first objfile that has one, and data addresses are ignored as in
// compunit_at_pc_in_section.
void expand_compunit_containing_pc(uint64_t pc, obj_section *section) {
  bound_minimal_symbol msym = minimal_symbol_at_pc_in_section(pc, section);
  if (msym.minsym && is_data_msymbol(msym.minsym)) return;
  for (objfile *of : current_program_space()->objfiles) {
    if (reader_compunit_at_pc(of, msym, pc, section, 0)) return;
  }
}

// Matches only a static-storage symbol that starts exactly at the address; an address in the
// middle of a variable finds nothing. Within a unit, global symbols are tried before file-static
// ones.
symbol *static_symbol_at_address(uint64_t address) {
  for (objfile *of : current_program_space()->objfiles) {
    compunit_symtab *cust = of->debug_reader()->find_compunit_symtab_by_address(of, address);
    if (cust == nullptr || cust->bv == nullptr) continue;
    for (int index : {GLOBAL_BLOCK, STATIC_BLOCK})
      for (symbol *sym : block_symbols(cust->bv->blocks[index]))
        if (sym->aclass() == LOC_STATIC && sym->value.address == address) return sym;
  }
  return nullptr;
}

const blockvector *blockvector_at_pc_in_section(uint64_t pc, obj_section *section,
                                                const block **found, compunit_symtab *cust) {
  // A unit passed by the caller saves the search, but the block is still looked up in it and may
  // be missing.
  if (cust == nullptr) cust = compunit_at_pc_in_section(pc, section);
  if (cust == nullptr || cust->bv == nullptr) return nullptr;
  const block *b = find_block_in_blockvector(cust->bv, pc);
  if (b == nullptr) return nullptr;
  // Written only on success, so on a null return the caller's variable keeps its old value.
  if (found) *found = b;
  return cust->bv;
}

const blockvector *blockvector_at_pc(uint64_t pc, const block **found) {
  // An overlay section mapped at this pc narrows the search to that section.
  return blockvector_at_pc_in_section(pc, mapped_overlay_section_at_pc(pc), found, nullptr);
}

const block *block_at_pc_in_section(uint64_t pc, obj_section *section) {
  const block *b = nullptr;
  return blockvector_at_pc_in_section(pc, section, &b, nullptr) ? b : nullptr;
}

symtab_and_line source_line_at_pc_in_section(uint64_t pc, obj_section *section, int pc_after_call) {
  // Kept because the next line may step the pc back; when no unit is found, the result carries the
  // address the caller passed.
  uint64_t asked = pc;
  // A return address is the first byte after the call and may already start another line: for a
  // call at 0x1000 to 0x1004 it is 0x1005, and 0x1004 is looked up instead.
  if (pc_after_call) --pc;

  // A trampoline's line is that of the function it leads to.
  bound_minimal_symbol msym = minimal_symbol_at_pc_in_section(pc, section);
  if (msym.minsym && msym.minsym->type == mst_solib_trampoline) {
    bound_minimal_symbol target = find_text_msymbol_by_name(msym.minsym->linkage_name, nullptr);
    // The two addresses must differ, or a lookup that came back with the trampoline itself would
    // recurse forever. The target is a function's start, so the recursive call passes 0 and does
    // not step back.
    if (target.minsym &&
        get_msymbol_address(target.of, target.minsym) != get_msymbol_address(msym.of, msym.minsym))
      return source_line_at_pc_in_section(get_msymbol_address(target.of, target.minsym), nullptr,
                                          0);
  }

  symtab_and_line sal;
  sal.pspace = current_program_space();
  compunit_symtab *cust = compunit_at_pc_in_section(pc, section);
  if (cust == nullptr) {
    sal.pc = asked;
    return sal;
  }

  // Across the unit's files, best is the entry with the highest pc not beyond the asked one, and
  // best_end the next entry after it. For pc 0x1008, let one file have entries at 0x1000 and
  // 0x1010 and a header entries at 0x1004 and 0x100c: best moves from 0x1000 to 0x1004 and
  // best_end from 0x1010 to 0x100c.
  const linetable_entry *best = nullptr;
  const symtab *best_symtab = nullptr;
  uint64_t best_end = 0;
  const linetable_entry *alt = nullptr;
  for (symtab *st = cust->filetabs; st; st = st->next) {
    const linetable *lt = st->lines;
    if (lt == nullptr || lt->nitems <= 0) continue;
    const linetable_entry *first = lt->item;
    const linetable_entry *last = lt->item + lt->nitems;
    // A table that starts after the pc cannot hold its line, but its first entry may cut the range
    // short; alt keeps the lowest such entry.
    if (first->pc > pc && (alt == nullptr || first->pc < alt->pc)) alt = first;
    // The binary search needs the table sorted by ascending pc. It gives the first entry beyond
    // the pc, so the one before it covers the pc; among entries with equal pcs that is the last.
    const linetable_entry *after = std::upper_bound(
        first, last, pc, [](uint64_t p, const linetable_entry &e) { return p < e.pc; });
    const linetable_entry *prev = after == first ? nullptr : after - 1;
    if (prev && prev->line != 0 && (best == nullptr || prev->pc > best->pc)) {
      best = prev;
      best_symtab = st;
      if (best_end <= best->pc) best_end = 0;
    }
    if (best && after != last && after->pc > best->pc && (best_end == 0 || best_end > after->pc))
      best_end = after->pc;
  }

  sal.section = section;
  // The unit is known but no entry covers the pc: file and line stay unset and only the address
  // and section are reported.
  if (best == nullptr) {
    sal.pc = pc;
    return sal;
  }
  sal.st = const_cast<symtab *>(best_symtab);
  sal.line = best->line;
  sal.pc = best->pc;
  // The range ends at the nearest of the next entry and the first entry of a later-starting table.
  // With neither, the line runs to the end of the unit's global block.
  if (best_end && (alt == nullptr || best_end < alt->pc))
    sal.end = best_end;
  else if (alt)
    sal.end = alt->pc;
  else
    sal.end = cust->bv->blocks[GLOBAL_BLOCK]->end;
  return sal;
}

// Null when the pc has no line information.
symtab *source_file_at_pc(uint64_t pc) { return source_line_at_pc(pc, 0).st; }

// Both outputs are written even when the result is false, so they mean a line's range only after a
// true result.
bool line_range_at_pc(uint64_t pc, uint64_t *start, uint64_t *end) {
  symtab_and_line sal = source_line_at_pc(pc, 0);
  *start = sal.pc;
  *end = sal.end;
  return sal.st != nullptr;
}

namespace {

// The entry of the line itself (exact), else the earliest of the smallest
// greater line; -1 when no line is greater.
int best_item_for_line(const linetable *lt, int line, int start, bool *exact) {
  *exact = false;
  // Lines count from 1; a missing table or a line of 0 or less has no entry.
  if (lt == nullptr || line <= 0) return -1;
  int best_index = -1;
  int best_line = 0;
  // The scan is linear because line numbers need not rise with the pc. START lets a caller resume
  // after an earlier match.
  for (int i = start; i < lt->nitems; ++i) {
    const linetable_entry &e = lt->item[i];
    if (e.line == line) {
      *exact = true;
      return i;
    }
    if (e.line > line && (best_index < 0 || e.line < best_line)) {
      best_index = i;
      best_line = e.line;
    }
  }
  return best_index;
}

}  // namespace

// The given file's own table is tried first, and an exact entry there ends the search. Otherwise
// the tables of the same file in other units compete: the first exact match wins at once, else the
// smallest greater line.
symtab *best_symtab_for_line(symtab *st, int line, int *index, bool *exact_match) {
  bool exact = false;
  int found = best_item_for_line(st->lines, line, 0, &exact);
  if (found >= 0 && exact) {
    if (index) *index = found;
    if (exact_match) *exact_match = true;
    return st;
  }
  symtab *best = found >= 0 ? st : nullptr;
  int best_index = found;
  int best_line = found >= 0 ? st->lines->item[found].line : 0;

  // Must come before the scan below: the readers are asked to expand the units that use this path,
  // and the scan sees only the units on each objfile's list.
  const char *fullname = symtab_full_path(st);
  for (objfile *of : current_program_space()->objfiles) {
    if (fullname) of->debug_reader()->expand_symtabs_with_fullname(of, fullname);
  }
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
      for (symtab *other = cust->filetabs; other; other = other->next) {
        // The plain names are compared first, so full paths are worked out only for likely
        // matches.
        if (other == st || std::strcmp(other->filename, st->filename) != 0) continue;
        const char *other_full = symtab_full_path(other);
        // Equal names are not enough when a full path is known: both must then have one and the
        // paths must agree. With neither known, the name decides.
        if ((fullname || other_full) &&
            (!fullname || !other_full || file_name_compare(fullname, other_full) != 0))
          continue;
        int i = best_item_for_line(other->lines, line, 0, &exact);
        if (i < 0) continue;
        if (exact) {
          if (index) *index = i;
          if (exact_match) *exact_match = true;
          return other;
        }
        if (best_line == 0 || other->lines->item[i].line < best_line) {
          best = other;
          best_index = i;
          best_line = other->lines->item[i].line;
        }
      }
  // On failure neither output is written.
  if (best == nullptr) return nullptr;
  if (index) *index = best_index;
  if (exact_match) *exact_match = false;
  return best;
}

// The exact flag is not asked for, so a line without code gives the pc of the nearest greater line
// that has some.
bool line_start_pc(symtab *st, int line, uint64_t *pc) {
  if (st == nullptr) return false;
  int index = 0;
  symtab *found = best_symtab_for_line(st, line, &index, nullptr);
  if (found == nullptr) return false;
  *pc = found->lines->item[index].pc;
  return true;
}

bool line_address_range(const symtab_and_line &sal, uint64_t *start, uint64_t *end) {
  uint64_t startaddr = sal.pc;
  // A pc of 0 counts as not set, so the address is then found from file and line. On failure the
  // outputs stay untouched.
  if (startaddr == 0 && !line_start_pc(sal.st, sal.line, &startaddr)) return false;
  symtab_and_line found = source_line_at_pc_in_section(startaddr, sal.section, 0);
  *start = found.pc;
  // A line without code of its own has an empty range.
  *end = found.line == sal.line ? found.end : found.pc;
  return true;
}

std::vector<uint64_t> pcs_for_symtab_line(symtab *st, int line, const linetable_entry **best_item) {
  std::vector<uint64_t> result;
  if (st == nullptr || st->lines == nullptr || line <= 0) return result;
  int start = 0;
  for (;;) {
    bool exact = false;
    int i = best_item_for_line(st->lines, line, start, &exact);
    if (i < 0) break;
    if (!exact) {
      const linetable_entry *item = &st->lines->item[i];
      // The caller's item is read as well as written, so it must start out null or valid. Passing
      // the same variable for several files leaves the smallest greater line seen in any of them.
      if (best_item && (*best_item == nullptr || (*best_item)->line > item->line))
        *best_item = item;
      break;
    }
    result.push_back(st->lines->item[i].pc);
    // Resuming past the match is what makes the loop end.
    start = i + 1;
  }
  return result;
}

uint64_t prologue_end_by_line_table(zekarch *, uint64_t func_addr) {
  uint64_t start = 0, end = 0;
  // Zero tells the caller that the table gives no answer: here for an unknown function, below for
  // a start without a line or a first line that fills the whole function.
  if (!find_pc_partial_function(func_addr, nullptr, &start, &end)) return 0;
  symtab_and_line prologue = source_line_at_pc(start, 0);
  if (prologue.line == 0) return 0;

  if (prologue.st && prologue.st->lang != language_asm && prologue.st->lines) {
    const linetable *lt = prologue.st->lines;
    int i = 0;
    while (i < lt->nitems && !(lt->item[i].pc == prologue.pc && lt->item[i].line != 0)) ++i;
    // A second line at the very start: the body begins there.
    if (i + 1 < lt->nitems && lt->item[i + 1].line != 0 && lt->item[i + 1].pc == start)
      return start;
  }
  // With a function at 0x1000-0x1040 whose first line ends at 0x1040 or later, no second line is
  // left to mark a body.
  if (prologue.end >= end) return 0;

  while (prologue.end < end) {
    symtab_and_line next = source_line_at_pc(prologue.end, 0);
    if (next.line == 0 || next.line >= prologue.line || next.st != prologue.st) break;
    // The line went back: only a function of our own (not inlined) lets
    // the prologue run on.
    bool go_on = false;
    for (const block *b = block_at_pc(prologue.end); b; b = b->superblock) {
      // The blocks are walked outwards from the innermost. Meeting inlined code before the
      // enclosing function means the lower line belongs to another function's body, so the
      // prologue ends there.
      if (block_is_inlined_function(b)) break;
      if (b->function) {
        go_on = true;
        break;
      }
    }
    if (!go_on) break;
    prologue = next;
  }
  // If the run reached the function's end, the start of its last line is used, which keeps the
  // result inside the function.
  return prologue.end < end ? prologue.end : prologue.pc;
}

namespace {

obj_section *section_of_symbol(const symbol *sym) {
  objfile *of = sym->owner;
  if (of == nullptr || sym->section_index < 0) return nullptr;
  auto index = static_cast<size_t>(sym->section_index);
  return index < of->sections.size() ? &of->sections[index] : nullptr;
}

// A function symbol without a block gives 0.
uint64_t symbol_entry_pc(const symbol *sym) {
  return sym->value.blk ? block_entry_pc(sym->value.blk) : 0;
}

bool locations_exact(const symtab *st) {
  return st && st->compunit && st->compunit->locations_exact;
}

}  // namespace

void skip_prologue_of_sal(symtab_and_line *sal) {
  // An address the user gave stays as it is, and so does an explicitly chosen line of assembly
  // source.
  if (sal->pc_is_explicit) return;
  if (sal->st && sal->st->lang == language_asm && sal->line_is_explicit) return;

  symbol *function = find_function_at_pc_in_section(sal->pc, sal->section);
  uint64_t func_addr = 0;
  obj_section *section = nullptr;
  bound_minimal_symbol msym;
  zekarch *arch = nullptr;
  // With a debug symbol the entry, section and architecture come from it; otherwise from the
  // minimal symbol at the pc. With neither, there is no function start to work from and the
  // position is left alone.
  if (function) {
    func_addr = symbol_entry_pc(function);
    section = section_of_symbol(function);
    arch = function->owner ? objfile_architecture(function->owner) : target_zekarch();
  } else {
    msym = minimal_symbol_at_pc_in_section(sal->pc, sal->section);
    if (msym.minsym == nullptr) return;
    func_addr = get_msymbol_address(msym.of, msym.minsym);
    section = msymbol_obj_section(msym);
    arch = objfile_architecture(msym.of);
  }
  bool always_skip = function == nullptr || !locations_exact(function->sym_symtab);

  uint64_t pc = 0;
  symtab_and_line start;
  // The first pass skips the prologue. Only when the function's unit has locations_exact set does
  // a second pass follow, which starts again from func_addr without skipping and replaces the
  // first result.
  for (int pass = 0; pass < (always_skip ? 1 : 2); ++pass) {
    bool skip = pass == 0;
    pc = func_addr;
    // The code of an unmapped overlay is found at its load address, so the analysis works there;
    // the result is turned back into a run address before lines are looked up.
    if (section && is_overlay_section(section) && !overlay_section_is_mapped(section))
      pc = overlay_load_address(pc, section);
    if (skip) pc = skip_prologue_no_throw(arch, pc);
    pc = overlay_run_address(pc, section);
    start = source_line_at_pc_in_section(pc, section, 0);
    // The analysis stopped inside a line: go to the next line when it is
    // still the function's.
    if (skip && start.pc != pc) {
      bool next_is_ours;
      if (function) {
        const block *body = function->value.blk;
        next_is_ours = body && func_addr <= start.end && start.end < body->end;
      } else {
        // Without block information, the next line counts as the function's own when both
        // addresses have the same minimal symbol.
        bound_minimal_symbol at_end = minimal_symbol_at_pc_in_section(start.end, section);
        next_is_ours = at_end.minsym == minimal_symbol_at_pc_in_section(pc, section).minsym;
      }
      if (next_is_ours) {
        pc = start.end;
        start = source_line_at_pc_in_section(pc, section, 0);
      }
    }
    // The unskipped entry may have no line of its own; the first table entry with a real line
    // inside the function then takes its place.
    if (!skip && start.st == nullptr && function && function->sym_symtab &&
        function->sym_symtab->lines) {
      uint64_t low = 0, high = 0;
      if (find_pc_partial_function(func_addr, nullptr, &low, &high)) {
        const linetable *lt = function->sym_symtab->lines;
        for (int i = 0; i < lt->nitems; ++i)
          if (lt->item[i].line > 0 && low <= lt->item[i].pc && lt->item[i].pc < high) {
            pc = lt->item[i].pc;
            start = source_line_at_pc_in_section(pc, section, 0);
            break;
          }
      }
    }
  }

  // A position already at or past the computed address is left wholly unchanged, its file and line
  // included.
  if (sal->pc >= pc) return;
  sal->pc = pc;
  sal->section = section;
  sal->st = start.st;
  sal->line = start.line;
  sal->end = start.end;

  // At an inlined call site the position is the call's line.
  const block *outermost_inlined = nullptr;
  // The walk goes from the innermost block out to the real function, so the last inlined block
  // seen is the outermost. For h inlined into g inlined into f, that is g.
  for (const block *b = block_at_pc(pc); b; b = b->superblock) {
    if (block_is_inlined_function(b))
      outermost_inlined = b;
    else if (b->function)
      break;
  }
  if (outermost_inlined && outermost_inlined->function->line) {
    sal->line = static_cast<int>(outermost_inlined->function->line);
    sal->st = outermost_inlined->function->sym_symtab;
  }
}

namespace {

symtab_and_line function_start_line_core(uint64_t func_addr, obj_section *section,
                                         bool skip_to_body) {
  symtab_and_line sal = source_line_at_pc_in_section(func_addr, section, 0);
  // No prologue is skipped for assembly or for units with locations_exact set; the line is kept,
  // but the pc becomes the function's address even if the line began earlier.
  if (skip_to_body && sal.st && (locations_exact(sal.st) || sal.st->lang == language_asm)) {
    sal.pc = func_addr;
    return sal;
  }
  // The entry covering the address began before the function, for example at 0xff0 for a function
  // at 0x1000, so its file and line are discarded and only address and section remain.
  if (sal.pc < func_addr) {
    sal = symtab_and_line{};
    sal.pspace = current_program_space();
    sal.pc = func_addr;
    sal.section = section;
  }
  if (skip_to_body) skip_prologue_of_sal(&sal);
  return sal;
}

}  // namespace

symtab_and_line function_start_line_at_address(uint64_t func_addr, obj_section *section,
                                               bool skip_to_body) {
  symtab_and_line sal = function_start_line_core(func_addr, section, skip_to_body);
  // Looked up from the final pc, after any prologue skip, and not from func_addr.
  sal.sym = containing_function_at_pc_in_section(sal.pc, sal.section);
  return sal;
}

// Records the symbol passed in, so no lookup by address can replace it with another.
symtab_and_line function_start_line_of_symbol(symbol *sym, bool skip_to_body) {
  symtab_and_line sal =
      function_start_line_core(symbol_entry_pc(sym), section_of_symbol(sym), skip_to_body);
  sal.sym = sym;
  return sal;
}

// Goes straight to the tables and not through the listing hooks, so a hook's default can call it
// without calling itself.
symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent) {
  return source_line_at_pc_in_section(pc, section, notcurrent);
}
