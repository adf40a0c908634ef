// The end of assembly: subsections are joined, frag addresses relaxed to a
// fixed point, fixups settled or turned into relocations, the symbol table
// built and the sections' bytes handed to the object-file library.
#include "assembler/write.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstring>
#include <memory>
#include <unordered_map>

#include "assembler/assembly.h"
#include "assembler/config/elf_directives.h"
#include "assembler/config/sparc.h"
#include "assembler/dwarf_lines.h"
#include "assembler/explicit_relocs.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/frame_opt.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/errors.h"

namespace {

writer_state &run_state() { return *as_run().writer; }

size_t leb128_size(int64_t value, bool is_signed) {
  uint8_t buf[10];
  return write_leb128(buf, value, is_signed);
}

int64_t symbol_address(asm_symbol *s) {
  if (s == nullptr) return 0;
  return resolve_symbol_value(s).value;
}

uint64_t alignment_padding(uint64_t at, const frag *f) {
  uint64_t a = uint64_t(1) << f->offset;
  uint64_t pad = ((at + a - 1) & ~(a - 1)) - at;
  if (f->max_skip != 0 && pad > uint64_t(f->max_skip)) pad = 0;
  return pad;
}

// Bytes of a space frag whose amount (its symbol) is known only now; a
// bad amount is reported once, when REPORT is given, and counts as 0.
uint64_t space_size(frag *f, int pass, bool *report) {
  if (f->symbol == nullptr) return 0;
  resolved_value r = resolve_symbol_value(f->symbol);
  if (!r.ok || r.section != as_run().frags->absolute_section || r.base != nullptr) {
    if (report != nullptr)
      as_error_at(f->file.c_str(), f->line, ".space specifies non-absolute value");
    return 0;
  }
  if (r.value < 0) {
    if (pass >= 2 && report != nullptr)
      as_warning_at(f->file.c_str(), f->line, ".space or .fill with negative value, ignored");
    return 0;
  }
  // The same bound as a constant .space.
  if (r.value > int64_t(1) << 30) {
    if (report != nullptr)
      as_error_at(f->file.c_str(), f->line, ".space size %lld is too large", (long long)r.value);
    return 0;
  }
  return uint64_t(r.value);
}

// Size of F's variable part when its fixed part ends at END.
uint64_t variable_size(frag *f, uint64_t end, int pass, bool *report) {
  switch (f->state) {
    case frag_state::fill:
      return uint64_t(f->offset) * f->pattern.size();
    case frag_state::align:
    case frag_state::align_code:
    case frag_state::align_test: {
      uint64_t pad = alignment_padding(end, f);
      size_t unit = f->pattern.empty() ? 1 : f->pattern.size();
      if (pad % unit != 0) {
        if (report != nullptr)
          as_error_at(f->file.c_str(), f->line,
                      "alignment padding (%lu bytes) not a multiple of %ld", (unsigned long)pad,
                      long(unit));
        pad -= pad % unit;
      }
      return pad;
    }
    case frag_state::org: {
      int64_t target = f->offset + (f->symbol != nullptr ? symbol_address(f->symbol) : 0);
      if (target < int64_t(end)) {
        if (pass >= 2 && report != nullptr) {
          as_error_at(f->file.c_str(), f->line, "attempt to move .org backwards");
          *report = true;
        }
        return 0;
      }
      return uint64_t(target) - end;
    }
    case frag_state::space:
      return space_size(f, pass, report);
    case frag_state::leb128:
      return leb128_size(symbol_address(f->symbol), f->leb_signed);
    case frag_state::cfa:
      return uint64_t(eh_frame_estimate_size_before_relax(f));
    case frag_state::dwarf2dbg:
      return uint64_t(line_size_estimate(f));
  }
  return 0;
}

// Relaxation state of one LEB128 frag: its size in the previous pass and
// whether it has grown, and then shrunk.
struct leb_history {
  uint64_t size = 0;
  bool grew = false, bounced = false;
};

// Assigns addresses in every section until none moves; the section still
// moving when the passes run out, or null once every section settles.
section_info *relax_all() {
  size_t frag_count = 0;
  for (section_info *s : all_sections()) frag_count += s->chain.size();
  size_t limit = frag_count < 65536 ? frag_count * frag_count : frag_count;
  if (limit < 4) limit = 4;
  std::unordered_map<const frag *, leb_history> lebs;
  std::unordered_map<const frag *, uint64_t> paddings;
  section_info *moving = nullptr;
  for (size_t pass = 0; pass <= limit; ++pass) {
    moving = nullptr;
    for (section_info *s : all_sections()) {
      uint64_t at = 0;
      bool after_bounce = false;
      for (frag *f : s->chain) {
        if (f->address != at && moving == nullptr) moving = s;
        f->address = at;
        at += f->bytes.size();
        uint64_t size = variable_size(f, at, int(pass), nullptr);
        if (f->state == frag_state::leb128) {
          leb_history &h = lebs[f];
          if (pass > 0 && size > h.size) h.grew = true;
          if (pass > 0 && size < h.size && h.grew) h.bounced = true;
          h.size = size;
          after_bounce = after_bounce || h.bounced;
        } else if (f->state == frag_state::align) {
          auto it = paddings.find(f);
          if (after_bounce && it != paddings.end() && size < it->second &&
              run_state().alignment_extra.find(f) == run_state().alignment_extra.end()) {
            uint64_t unit = uint64_t(1) << f->offset;
            size_t pattern = f->pattern.empty() ? 1 : f->pattern.size();
            if (unit % pattern != 0) pattern = 1;
            run_state().alignment_extra[f] = unit - unit % pattern;
          }
          paddings[f] = size;
          auto extra = run_state().alignment_extra.find(f);
          if (extra != run_state().alignment_extra.end()) size += extra->second;
        }
        at += size;
      }
    }
    if (moving == nullptr && pass > 0) return nullptr;
  }
  return moving;
}

void convert_to_fill(section_info *s) {
  for (size_t i = 0; i < s->chain.size(); ++i) {
    frag *f = s->chain[i];
    uint64_t end = f->address + f->bytes.size();
    uint64_t next = i + 1 < s->chain.size() ? s->chain[i + 1]->address : end;
    // Layout problems are reported once, with the final addresses.
    if (f->state == frag_state::org || f->state == frag_state::space ||
        f->state == frag_state::align || f->state == frag_state::align_code) {
      bool reported = false;
      variable_size(f, end, 2, &reported);
    }
    if (f->state == frag_state::leb128) {
      uint8_t buf[10];
      size_t n = write_leb128(buf, symbol_address(f->symbol), f->leb_signed);
      f->bytes.insert(f->bytes.end(), buf, buf + n);
      f->pattern.clear();
      f->offset = 0;
      f->state = frag_state::fill;
      continue;
    }
    if (f->state == frag_state::cfa) {
      eh_frame_convert_frag(f);
      continue;
    }
    if (f->state == frag_state::dwarf2dbg) {
      dwarf2dbg_convert_frag(f);
      continue;
    }
    if (f->state == frag_state::fill) continue;
    uint64_t gap = next > end ? next - end : 0;
    if (f->state == frag_state::align_code || f->state == frag_state::align_test) {
      size_t before = f->bytes.size();
      sparc_fill_alignment(f, gap);
      gap -= f->bytes.size() - before;
    }
    if (f->pattern.empty()) f->pattern.push_back(0);
    f->offset = int64_t(gap / f->pattern.size());
    f->state = frag_state::fill;
  }
  uint64_t size = 0;
  if (!s->chain.empty()) {
    frag *last = s->chain.back();
    size = last->address + last->bytes.size() + uint64_t(last->offset) * last->pattern.size();
  }
  s->size = size;
}

// Contents are built in memory before they are written: a section larger
// than the largest .space (a huge alignment, say) is an error, not an
// allocation.  Its contents and relocations are dropped so that -Z still
// writes a complete object.
void check_section_size(section_info *s) {
  if (s->is_bss || s->size <= max_section_contents) return;
  const frag *culprit = nullptr;
  for (const frag *f : s->chain) {
    culprit = f;
    if (f->address + f->bytes.size() + uint64_t(f->offset) * f->pattern.size() >
        max_section_contents)
      break;
  }
  as_error_at(culprit->file.c_str(), culprit->line,
              "section %s would be %llu bytes, more than the limit of %llu", s->name.c_str(),
              (unsigned long long)s->size, (unsigned long long)max_section_contents);
  s->chain.clear();
  s->fixups.clear();
  s->size = 0;
}

// The frags of every subsection in ascending order, the last one of each
// subsection padded to the section's alignment in code.
void join_chains(section_info *s) {
  for (auto &[number, sub] : s->subsections) {
    for (auto &f : sub.frags) s->chain.push_back(f.get());
    // The section's list takes over the subsection's: pointers to millions
    // of fixups are not kept twice.
    if (s->fixups.empty())
      s->fixups.swap(sub.fixups);
    else
      s->fixups.insert(s->fixups.end(), sub.fixups.begin(), sub.fixups.end());
    fixup_list().swap(sub.fixups);
  }
}

void adjust_reloc_syms(section_info *section) {
  for (fixup *fx : section->fixups) {
    if (fx->done || fx->add_symbol == nullptr) continue;
    asm_symbol *s = fx->add_symbol;
    // A reference through a .weakref alias is a reference to its target.
    for (int hops = 0; s->weakrefr && hops < 10000; ++hops) {
      fx->offset += s->expr.add_number;
      s = s->expr.add_symbol;
      fx->add_symbol = s;
    }
    if (s->section == as_run().frags->expression_section) {
      resolved_value r = resolve_symbol_value(s);
      if (!r.ok || r.section == as_run().frags->expression_section) continue;
      if (r.section == as_run().frags->undefined_section && r.base != nullptr) {
        fx->add_symbol = r.base;
        fx->offset += r.value;
        continue;
      }
      if (r.section == as_run().frags->absolute_section) {
        fx->add_symbol = nullptr;
        fx->offset += r.value;
        continue;
      }
      fx->add_symbol = section_symbol(r.section);
      fx->offset += r.value;
      continue;
    }
    if (symbol_needs_reloc(s)) continue;
    if (fx->reloc_kind == VOF_RELOC_VTABLE_INHERIT || fx->reloc_kind == VOF_RELOC_VTABLE_ENTRY)
      continue;
    // Position-independent code goes through the GOT and PLT by symbol.
    if (as_run().sparc->sparc_pic) {
      if (fx->reloc_kind == VOF_RELOC_HI22 || fx->reloc_kind == VOF_RELOC_LO10 ||
          fx->reloc_kind == VOF_RELOC_SPARC13)
        continue;
      if (fx->reloc_kind == VOF_RELOC_32_PCREL_S2 && fixup_forces_reloc(fx)) continue;
      if (!fx->pcrel && (fx->sub_symbol == nullptr || fx->sub_symbol->section != s->section) &&
          !symbol_is_local(s))
        continue;
    }
    if (s->is_section_symbol || s->section == as_run().frags->absolute_section ||
        s->section == as_run().frags->register_section)
      continue;
    if (s->section->pseudo) continue;
    // A named label of another link-once section stays: the linker may
    // discard that copy of the section for another one.
    if (s->section != section && !symbol_is_local(s) &&
        ((s->section->flags & LINK_ONCE) != 0 || s->section->name.rfind(".gnu.linkonce", 0) == 0))
      continue;
    if ((s->section->flags & MERGE) != 0 && (fx->offset != 0 || fx->sub_symbol != nullptr))
      continue;
    if ((s->section->flags & THREAD_LOCAL) != 0) continue;
    if (fx->reloc_kind >= VOF_RELOC_SPARC_TLS_GD_HI22 &&
        fx->reloc_kind <= VOF_RELOC_SPARC_TLS_TPOFF64)
      continue;
    fx->offset += symbol_address(s);
    fx->add_symbol = section_symbol(s->section);
  }
}

// The linker joins .debug_line, the per-section programs .debug_line.*
// (--gdwarf-sections) and .debug_line_end in object order, so a distance
// from one to a later one is known once they are all sized: the sizes of
// the members from FROM up to TO.
bool is_line_piece(const section_info *s) {
  return s->name == ".debug_line" || s->name == ".debug_line_end" ||
         s->name.compare(0, 12, ".debug_line.") == 0;
}

bool joined_line_distance(const section_info *from, const section_info *to, int64_t *gap) {
  if (from == to || !is_line_piece(from) || !is_line_piece(to)) return false;
  int64_t sum = 0;
  bool inside = false;
  for (const section_info *s : all_sections()) {
    if (s == to) {
      *gap = sum;
      return inside;
    }
    if (s == from) inside = true;
    if (inside && is_line_piece(s)) sum += int64_t(s->size);
  }
  return false;
}

void fixup_segment(section_info *section) {
  for (fixup *fx : section->fixups) {
    int64_t add_number = fx->offset;
    if (fx->sub_symbol != nullptr) {
      resolved_value a = fx->add_symbol != nullptr
                             ? resolve_symbol_value(fx->add_symbol)
                             : resolved_value{as_run().frags->absolute_section, 0};
      resolved_value b = resolve_symbol_value(fx->sub_symbol);
      bool add_plain = fx->add_symbol == nullptr || !symbol_needs_reloc(fx->add_symbol, false);
      int64_t gap = 0;
      if (fx->add_symbol != nullptr && add_plain && !symbol_needs_reloc(fx->sub_symbol, false) &&
          ((a.section == b.section && !a.section->pseudo) ||
           joined_line_distance(b.section, a.section, &gap))) {
        add_number += gap + a.value - b.value;
        fx->offset = add_number;
        fx->add_symbol = fx->sub_symbol = nullptr;
      } else if (b.section == as_run().frags->absolute_section &&
                 !symbol_needs_reloc(fx->sub_symbol, false)) {
        add_number -= b.value;
        fx->offset = add_number;
        fx->sub_symbol = nullptr;
      } else {
        as_error_at(fixup_file(fx), fx->line, "can't resolve `%s' {%s section} - `%s' {%s section}",
                    fx->add_symbol != nullptr ? fx->add_symbol->name.c_str() : "0",
                    fx->add_symbol != nullptr ? a.section->name.c_str() : "*ABS*",
                    fx->sub_symbol->name.c_str(), b.section->name.c_str());
      }
    }
    if (fx->add_symbol != nullptr) {
      asm_symbol *s = fx->add_symbol;
      resolved_value r = resolve_symbol_value(s);
      bool plain = !symbol_needs_reloc(s) && !fixup_forces_reloc(fx);
      if (r.section == section && plain && fx->pcrel) {
        add_number += r.value;
        fx->offset = add_number;
        add_number -= sparc_pcrel_base(fx);
        fx->add_symbol = nullptr;
        fx->pcrel = false;
      } else if (r.section == as_run().frags->absolute_section && plain && r.base == nullptr) {
        add_number += r.value;
        fx->offset = add_number;
        fx->add_symbol = nullptr;
      }
    }
    if (fx->pcrel) {
      add_number -= sparc_pcrel_base(fx);
      if (!fx->done && fx->add_symbol == nullptr)
        fx->add_symbol = section_symbol(as_run().frags->absolute_section);
    }
    if (!fx->done) md_apply_fix(fx, add_number, section);
    if (!fx->done) {
      if (fx->add_symbol == nullptr)
        fx->add_symbol = section_symbol(as_run().frags->absolute_section);
      fx->add_symbol->used_in_reloc = true;
      convert_mini_symbol(fx->add_symbol);
      if (fx->sub_symbol != nullptr) fx->sub_symbol->used_in_reloc = true;
      convert_mini_symbol(fx->sub_symbol);
    }
    if (!fx->no_overflow && fx->size > 0 && fx->size < 8) {
      unsigned bits = 8 * fx->size - (fx->is_signed ? 1 : 0);
      uint64_t mask = ~uint64_t(0) << bits;
      uint64_t v = uint64_t(add_number) & mask;
      if (v != 0 && v != mask) {
        as_error_at(fixup_file(fx), fx->line,
                    "value of %lld too large for field of %u bytes at %llu", (long long)add_number,
                    fx->size, (unsigned long long)(fx->where_frag->address + uint64_t(fx->where)));
      }
    }
  }
}

vof_section *library_section(section_info *s) {
  if (s == as_run().frags->absolute_section) return vof_abs_section_ptr;
  if (s == as_run().frags->undefined_section) return vof_und_section_ptr;
  return s->vsec;
}

// Makes the library symbols of the table; false for a symbol left out.
void build_symbol_table() {
  for (asm_symbol *s : symbol_chain()) {
    if (s->mri_common) {
      // An offset into an MRI common block has no place of its own.
      if (s->global)
        as_error("%s: global symbols not supported in common sections", s->name.c_str());
      continue;
    }
    if (s->name.find_first_of("\001\002") != std::string::npos && !symbol_defined(s)) {
      as_error("local label `%s' is not defined", readable_local_label_name(s->name).c_str());
      continue;
    }
    if (s->weakrefr) continue;
    resolved_value r = resolve_symbol_value(s);
    if (s->section == as_run().frags->register_section) continue;
    if (s->section == as_run().frags->expression_section) {
      // An equate of a common symbol is only a second name for it, which
      // only a global symbol can be.
      if (r.ok && r.base != nullptr && r.base->is_common && !s->global)
        as_error("Local symbol `%s' can't be equated to common symbol `%s'", s->name.c_str(),
                 r.base->name.c_str());
      if (r.section == as_run().frags->undefined_section ||
          r.section == as_run().frags->expression_section || !r.ok) {
        if (!r.ok || r.section == as_run().frags->expression_section)
          as_error("can't resolve value for symbol `%s'", s->name.c_str());
        continue;
      }
    }
    bool external = s->global || s->weak || s->is_common;
    if (!external && !s->used_in_reloc && symbol_is_local(s)) continue;
    if (elf_symbol_left_out(s) && !s->used_in_reloc) continue;
    if (!external && !s->used_in_reloc && s->section == as_run().frags->undefined_section &&
        !s->weak) {
      // Referenced names that stay undefined are written as undefined.
    }
    asymbol *v = vof_make_empty_symbol(as_run().frags->output_file);
    if (v == nullptr) as_fatal_error("can't make symbol %s", s->name.c_str());
    v->name = s->name.c_str();
    uint32_t flags = 0;
    if (s->is_common) {
      v->section = vof_com_section_ptr;
      v->value = vof_vma(s->value);
      flags = SYM_GLOBAL;
      if (!vof_elf_set_common_alignment(v, vof_vma(s->common_align)))
        as_fatal_error("can't set the alignment of %s", s->name.c_str());
    } else {
      section_info *sec = s->section == as_run().frags->expression_section ? r.section : s->section;
      v->section = library_section(sec);
      v->value = sec == as_run().frags->undefined_section ? 0 : vof_vma(r.value);
      if (sec != as_run().frags->undefined_section)
        flags = s->weak ? SYM_WEAK : s->global ? SYM_GLOBAL : SYM_LOCAL;
      else if (s->weak)
        flags = SYM_WEAK;
    }
    if (s->elf_type == 2)
      flags |= SYM_FUNCTION;
    else if (s->elf_type == 1)
      flags |= SYM_OBJECT;
    else if (s->elf_type == 6)
      flags |= SYM_THREAD_LOCAL;
    else if (s->elf_type == 4)
      flags |= SYM_FILE;
    v->flags = flags | s->elf_flags | SYM_KEEP;
    if (s->has_size) {
      resolved_value size = resolve_expression(s->size_expr);
      if (size.section != as_run().frags->absolute_section || !size.ok)
        as_error(".size expression for %s does not evaluate to a constant", s->name.c_str());
      else if (!vof_elf_set_symbol_size(v, vof_size_type(size.value)))
        as_fatal_error("can't set the size of %s", s->name.c_str());
    }
    if (s->visibility != 0 && !vof_elf_set_symbol_other(v, s->visibility))
      as_fatal_error("can't set the visibility of %s", s->name.c_str());
    s->vsym = v;
    run_state().output_symbols.push_back(v);
  }
}

void emit_section_relocs(section_info *section) {
  // .reloc requests go in directive order, each before the first fixup
  // relocation at a higher address.
  std::vector<vof_reloc_entry> requested = take_explicit_relocs(section);
  // One relocation a fixup; two for the two-part OLO10.
  size_t pending = requested.size();
  for (fixup *fx : section->fixups)
    if (!fx->done) pending += fx->reloc_kind == VOF_RELOC_SPARC_OLO10 ? 2 : 1;
  if (pending == 0) return;
  auto entries = std::make_unique<vof_reloc_entry[]>(pending);
  auto vector = std::make_unique<vof_reloc_entry *[]>(pending + 1);
  unsigned count = 0;
  size_t next_requested = 0;
  auto add = [&](const vof_reloc_entry &entry) {
    as_assert(count < pending);
    entries[count] = entry;
    vector[count] = &entries[count];
    ++count;
  };
  for (fixup *fx : section->fixups) {
    if (fx->done) continue;
    if (uint64_t(fx->where) + fx->size > fx->where_frag->bytes.size()) {
      as_error_at(fixup_file(fx), fx->line, "internal error: fixup not contained within frag");
      continue;
    }
    vof_reloc_entry out[2];
    int n = tc_gen_reloc(section, fx, out);
    for (int i = 0; i < n; ++i) {
      if (*out[i].symbol_ref == nullptr) {
        as_error_at(fixup_file(fx), fx->line, "redefined symbol cannot be used on reloc");
        continue;
      }
      while (next_requested < requested.size() &&
             requested[next_requested].address < out[i].address)
        add(requested[next_requested++]);
      add(out[i]);
    }
  }
  while (next_requested < requested.size()) add(requested[next_requested++]);
  vector[count] = nullptr;
  if (count == 0) return;
  section->vsec->flags |= RELOC;
  vof_assign_relocs(as_run().frags->output_file, section->vsec, vector.get(), count);
  run_state().reloc_storage.push_back(std::move(entries));
  run_state().reloc_vectors.push_back(std::move(vector));
}

void write_contents(section_info *s) {
  if ((s->vsec->flags & HAS_CONTENTS) == 0) return;
  // A group's words are filled in by the library from its member list.
  if ((s->vsec->flags & GROUP) != 0 && s->vsec->contents != nullptr) {
    if (!vof_set_section_contents(as_run().frags->output_file, s->vsec, s->vsec->contents, 0,
                                  s->size))
      as_fatal_error("can't write %ld bytes to section %s of %s because: '%s'", long(s->size),
                     s->name.c_str(), as_run().settings->output_file_name.c_str(),
                     vof_error_text(vof_last_error()));
    return;
  }
  // Written in pieces through a small buffer: a copy of the whole section
  // beside its frags would hold the largest section twice.
  std::vector<uint8_t> buffer;
  buffer.reserve(65536);
  uint64_t written = 0;
  auto flush = [&] {
    if (buffer.empty()) return;
    if (!vof_set_section_contents(as_run().frags->output_file, s->vsec, buffer.data(),
                                  file_ptr(written), buffer.size()))
      as_fatal_error("can't write %ld bytes to section %s of %s because: '%s'", long(s->size),
                     s->name.c_str(), as_run().settings->output_file_name.c_str(),
                     vof_error_text(vof_last_error()));
    written += buffer.size();
    buffer.clear();
  };
  auto put = [&](const std::vector<uint8_t> &piece) {
    if (buffer.size() + piece.size() > buffer.capacity()) flush();
    buffer.insert(buffer.end(), piece.begin(), piece.end());
  };
  for (frag *f : s->chain) {
    put(f->bytes);
    for (int64_t i = 0; i < f->offset; ++i) put(f->pattern);
  }
  flush();
}

void add_attribute_section() {
  vof_size_type size = vof_elf_attributes_section_size(as_run().frags->output_file);
  if (size == 0) return;
  const char *name = vof_elf_attributes_section_name(as_run().frags->output_file);
  section_info *s = make_section(name, READONLY | DATA);
  s->elf_type = vof_elf_attributes_section_type(as_run().frags->output_file);
  subseg_set(s, 0);
  uint8_t *p = frag_more(size_t(size));
  vof_elf_set_obj_attr_contents(as_run().frags->output_file, p, size);
  // The source may have made the section and put bytes in it, joined
  // already: the chain is made again, so that they come once, and the
  // addresses count the fill they were given.
  s->chain.clear();
  join_chains(s);
  uint64_t at = 0;
  for (frag *f : s->chain) {
    f->address = at;
    at += f->bytes.size() + uint64_t(f->offset) * f->pattern.size();
  }
  convert_to_fill(s);
  s->vsec->flags |= HAS_CONTENTS;
  if (!vof_set_section_size(s->vsec, s->size) || !vof_elf_set_section_type(s->vsec, s->elf_type))
    as_fatal_error("can't set up section %s", name);
}

// A section's name used as a symbol (`.word .debug_abbrev` in compiler
// output) stands for the start of that section, not for an undefined
// symbol.
void resolve_section_names() {
  for (asm_symbol *s : symbol_chain()) {
    if (s->section != as_run().frags->undefined_section || s->global || s->weak || s->is_common)
      continue;
    section_info *section = find_section(s->name);
    if (section == nullptr || section->subsections.empty()) continue;
    s->section = section;
    s->at_frag = section->subsections.begin()->second.frags.front().get();
    s->value = 0;
    s->is_label = true;
    s->compact = true;
  }
}

}  // namespace

int writer_fixup_count() { return int(fixups_made()); }

void finish_object_file(bool write_despite_errors) {
  resolve_section_names();
  std::vector<section_info *> sections = all_sections();
  for (section_info *s : sections) {
    // Code sections end on their alignment (padding with NOPs).
    if ((s->flags & CODE) != 0 && as_error_count() == 0 && !s->subsections.empty()) {
      subseg_set(s, s->subsections.rbegin()->first);
      unsigned power = section_alignment(s);
      if (power > 0) align_current_section(power, nullptr, 0, 0);
    }
    join_chains(s);
  }
  as_run().symbols->symbols_relaxing = true;
  section_info *unsettled = relax_all();
  as_run().symbols->symbols_relaxing = false;
  if (unsettled != nullptr)
    as_fatal_error(
        "Infinite loop encountered whilst attempting to compute the addresses of "
        "symbols in section %s",
        unsettled->name.c_str());
  as_run().symbols->symbols_final = true;
  for (section_info *s : sections) {
    convert_to_fill(s);
    check_section_size(s);
    if (s->size != 0 && !s->is_bss) s->vsec->flags |= HAS_CONTENTS;
    s->vsec->flags &= ~uint32_t(RELOC);
    if (!vof_set_section_size(s->vsec, s->size))
      as_fatal_error("can't set section %s size", s->name.c_str());
    if (s->elf_type != 0 && !vof_elf_set_section_type(s->vsec, s->elf_type))
      as_fatal_error("can't set the type of section %s", s->name.c_str());
    if (s->entsize != 0 && !vof_elf_set_section_entsize(s->vsec, s->entsize))
      as_fatal_error("can't set the entry size of section %s", s->name.c_str());
  }
  add_attribute_section();
  sections = all_sections();
  for (asm_symbol *s : symbol_chain()) resolve_symbol_value(s);
  resolve_explicit_relocs();
  elf_prune_symbols();
  for (section_info *s : sections) adjust_reloc_syms(s);
  for (section_info *s : sections) fixup_segment(s);
  elf_finish_symbols();
  elf_build_groups();
  sections = all_sections();
  build_symbol_table();
  elf_set_group_signatures();
  if (as_error_count() != 0 && !write_despite_errors) return;
  run_state().symbol_table = run_state().output_symbols;
  run_state().symbol_table.push_back(nullptr);
  if (!vof_assign_symbol_table(as_run().frags->output_file, run_state().symbol_table.data(),
                               unsigned(run_state().output_symbols.size())))
    as_fatal_error("can't set the symbol table: %s", vof_error_text(vof_last_error()));
  if (!vof_elf_add_header_flags(as_run().frags->output_file, sparc_elf_header_flags()))
    as_fatal_error("can't set the header flags");
  for (section_info *s : sections) emit_section_relocs(s);
  // The relocations hold all the writer needs of the fixups: their records,
  // a large part of a big run, go before the contents are written.
  for (section_info *s : sections) fixup_list().swap(s->fixups);
  as_run().fixups->records.release();
#ifdef __GLIBC__
  // The blocks sit among the symbols' and frags', where freeing alone
  // returns nothing to the system.
  malloc_trim(0);
#endif
  if (as_error_count() != 0 && !write_despite_errors) return;
  for (section_info *s : sections) write_contents(s);
}

template struct state_deleter<writer_state>;
template owned_state<writer_state> make_state<writer_state>();
