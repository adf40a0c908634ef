// ECOFF symbol-table expansion: a partial table becomes a compunit, from
// its descriptor's stabs through the stabs reader or from its ECOFF local
// symbols, packed line numbers and procedure descriptors, with the table's
// externals added and the blocks sorted.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/readers/dbxread.h"
#include "zek/readers/mdebugread.h"
#include "zek/readers/mdebugread_symbols.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zek/symtab/source.h"

// Expands one partial symbol table, after those it depends on, and stores the resulting compunit
// in pst->cust. ecoff_expand_psymtab loads the descriptor, swap routines and language into the
// shared ecoff_state(), which both paths and the symbol parser read, so nothing may be parsed
// before that. On the stabs path end_symtab builds the table and the procedure descriptors are
// applied afterwards. On the ECOFF path ecoff_new_symtab opens the global and static blocks, the
// local records fill them, lines, procedures and externals follow, and finish_blockvector turns
// the working block list into the final vector.
static const char zek_source_file[] = "zek/mdebugread";

namespace {

uint64_t text_offset(objfile *of) {
  if (of->sect_index_text < 0)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  return objfile_section_offset(of, of->sect_index_text);
}

void reset_blocks() {
  ecoff_reader_state &st = ecoff_state();
  delete[] st.blocks;
  st.blocks = nullptr;
  st.nblocks = st.blocks_room = 0;
}

// The lines of one descriptor as they are read: at most LIMIT rows.
struct line_rows {
  std::vector<linetable_entry> rows;
  size_t limit = 0;
};

compunit_symtab *ecoff_new_symtab(const char *name, int64_t maxlines, objfile *of, line_rows *lines,
                                  language lang) {
  compunit_symtab *cust = new_compunit_symtab(of, name);
  push_compunit_symtab(cust);
  add_symtab_to_compunit(cust, name);
  lines->limit = maxlines > 0 ? static_cast<size_t>(maxlines) : 1;
  reset_blocks();
  block *global = new_global_block(of);
  global->multidict = multidict_new_hashed_expandable(lang);
  block *stat = new_block(of);
  stat->is_static = true;
  stat->multidict = multidict_new_hashed_expandable(lang);
  stat->superblock = global;
  // The order matters: GLOBAL_BLOCK and STATIC_BLOCK index this list, so global goes in first and
  // static second, right after the reset.
  ecoff_add_block(global);
  ecoff_add_block(stat);
  set_block_compunit_symtab(global, cust);
  cust->debugformat = "ECOFF";
  return cust;
}

// The packed line numbers of descriptor F into LINES; LOWEST is the lowest
// procedure address, TEXTLOW the relocated start of the file's text.
void parse_lines(const ecoff_fdr *f, const std::vector<ecoff_pdr> &pdrs, uint64_t lowest,
                 uint64_t textlow, line_rows *lines) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  if (f->cbLine == 0 || di->line == nullptr) return;
  const uint8_t *base = di->line + f->cbLineOffset;
  int lastline = 0;
  for (size_t j = 0; j < pdrs.size(); ++j) {
    const ecoff_pdr &pr = pdrs[j];
    if (pr.iline == ilineNil || pr.lnLow == -1 || pr.lnHigh == -1) continue;
    const int64_t start = pr.cbLineOffset;
    // A procedure's bytes run up to the next one's offset, or to cbLine for the last: offsets 0
    // and 12 with cbLine 30 give 0 to 12 and 12 to 30. A next offset that goes backwards fails the
    // check below, which keeps the cursor inside the file's bytes.
    const int64_t end = j + 1 < pdrs.size() ? pdrs[j + 1].cbLineOffset : f->cbLine;
    if (start < 0 || end > f->cbLine || start > end) {
      complaint("line numbers of the procedure at 0x%lx lie outside their file",
                static_cast<unsigned long>(pr.adr));
      continue;
    }
    vof_cursor c(base + start, static_cast<size_t>(end - start), true);
    // Addresses are counted in 4-byte words: textlow 0x1000, adr 0x420 and lowest 0x400 give
    // 0x1020 / 4 = 0x408.
    uint64_t word = (textlow + pr.adr - lowest) / 4;
    int line = pr.lnLow;
    while (!c.at_end()) {
      const uint8_t b = c.u8();
      // The high four bits are the line step and the low four the number of words covered, less
      // one. Byte 0x23 steps 2 lines over 4 words; 0xf0 gives 15 - 16 = -1 over one word; a step
      // of 8 means that a signed 16-bit step follows.
      int delta = (b >> 4) & 0xf;
      if (delta == 8) {
        delta = c.s16();
        if (c.failed()) break;
      } else if (delta > 8) {
        delta -= 16;
      }
      line += delta;
      if (lines->rows.size() >= lines->limit) {
        complaint("guessed size of linetable for %s incorrectly", ecoff_fdr_name(f));
        break;
      }
      if (line == 0) line = 1;
      if (lastline == 0) lastline = -2;
      // The row takes the address before word moves on, so it marks where the run starts; a run on
      // the same line as the last adds no row.
      if (line != lastline) lines->rows.push_back({line, word * 4});
      lastline = line;
      word += (b & 0xf) + 1;
    }
  }
}

// Equal starts put the longer block first, so an enclosing block precedes its inner one:
// 0x100-0x200 comes before 0x100-0x140.
bool block_starts_before(const block *a, const block *b) {
  if (a->start != b->start) return a->start < b->start;
  return a->end > b->end;
}

const blockvector *finish_blockvector(objfile *of) {
  ecoff_reader_state &st = ecoff_state();
  block **blocks = st.blocks;
  const int n = st.nblocks;
  if (n == 2) {
    // With only the global and static blocks, the static one still holds a text start from
    // expand_ecoff_descriptor and an end of 0; clearing the start makes the range empty.
    for (int i = 0; i < 2; ++i)
      if (blocks[i]->end == 0) blocks[i]->start = 0;
  } else {
    // The first two blocks are left out of the sort because they must keep their indices. The
    // lowest start is then the first sorted block's, but the highest end can belong to a later
    // one, hence the scan.
    std::stable_sort(blocks + FIRST_LOCAL_BLOCK, blocks + n, block_starts_before);
    uint64_t high = 0;
    for (int i = FIRST_LOCAL_BLOCK; i < n; ++i) high = std::max(high, blocks[i]->end);
    for (int i = 0; i < 2; ++i) {
      blocks[i]->start = blocks[FIRST_LOCAL_BLOCK]->start;
      blocks[i]->end = high;
    }
  }
  auto *bv = static_cast<blockvector *>(obstack_alloc(&of->objfile_obstack, sizeof(blockvector)));
  new (bv) blockvector();
  bv->nblocks = n;
  bv->blocks = static_cast<block **>(obstack_alloc(&of->objfile_obstack, sizeof(block *) * n));
  std::copy(blocks, blocks + n, bv->blocks);
  reset_blocks();
  return bv;
}

void install_lines(objfile *of, symtab *s, line_rows &lines) {
  // Lookups expect a file's rows in address order; procedures need not
  // come in it.
  std::stable_sort(lines.rows.begin(), lines.rows.end(),
                   [](const linetable_entry &a, const linetable_entry &b) { return a.pc < b.pc; });
  auto *lt = static_cast<linetable *>(obstack_alloc(&of->objfile_obstack, sizeof(linetable)));
  new (lt) linetable();
  lt->nitems = static_cast<int>(lines.rows.size());
  if (lt->nitems) {
    auto *items = static_cast<linetable_entry *>(
        obstack_alloc(&of->objfile_obstack, sizeof(linetable_entry) * lines.rows.size()));
    std::copy(lines.rows.begin(), lines.rows.end(), items);
    lt->item = items;
  }
  s->lines = lt;
  lines.rows = {};
}

// Stops at the first record that cannot be read, so the result may hold fewer than cpd procedures,
// still in index order.
std::vector<ecoff_pdr> procedures_of(const ecoff_fdr *f) {
  std::vector<ecoff_pdr> pdrs;
  for (int k = 0; k < f->cpd; ++k) {
    ecoff_pdr pr;
    if (!ecoff_procedure(static_cast<int64_t>(f->ipdFirst) + k, &pr)) break;
    pdrs.push_back(pr);
  }
  return pdrs;
}

compunit_symtab *expand_stabs_descriptor(objfile *of, partial_symtab *pst,
                                         const ecoff_psymtab_record *r) {
  ecoff_reader_state &st = ecoff_state();
  const ecoff_fdr *f = st.cur_fdr;
  if (f->csym <= 2) return nullptr;
  compunit_symtab *cust = nullptr;
  bool ended = false;
  for (st.cur_sdx = 2; st.cur_sdx < f->csym; ++st.cur_sdx) {
    const unsigned char *raw = ecoff_local_record(f, st.cur_sdx);
    ecoff_symr sh;
    st.debug_swap->swap_sym_in(st.cur_bfd, raw, &sh);
    const char *name = ecoff_local_string(f, sh.iss);
    if (name == nullptr) name = "";
    const uint64_t value = static_cast<uint64_t>(sh.value);
    if (ecoff_is_stab(sh.index) || name[0] == '#') {
      const int type = static_cast<int>(sh.index) - static_cast<int>(ecoff_stab_base);
      // The stab type is the index less ecoff_stab_base. Debugging stabs have a bit set in 0xe0,
      // as N_FUN, 0x24, does; a name starting with # without such a bit is taken as a line entry.
      if (type & 0xe0) {
        // A nameless N_SO ends the open source file, with its value as the end address. end_symtab
        // is called here so that its result can be kept, and the records after it are not read.
        if (type == N_SO && *name == '\0' && current_source_file_name() != nullptr &&
            stab_state().previous_stab_code != N_SO) {
          stab_state().previous_stab_code = N_SO;
          cust = end_symtab(value + text_offset(of), of->sect_index_text);
          release_stab_types();
          ended = true;
          break;
        }
        process_one_symbol(type, 0, value, name, of, r->pst_language);
      } else if (name[0] == '#') {
        process_one_symbol(N_SLINE, 0, value, name, of, r->pst_language);
      }
      // Puts an empty frame record among the pending local symbols; ecoff_parse_procedure looks it
      // up once end_symtab has built the blocks.
      if (type == N_FUN) {
        symbol *s = ecoff_new_efi_symbol(of, ecoff_new_proc_info(of));
        append_pending_symbol(s, get_local_symbols());
      }
    } else if (sh.st == stLabel && sh.index != indexNil) {
      if (get_current_subfile())
        record_line(get_current_subfile(), static_cast<int>(sh.index),
                    zekarch_addr_bits_remove(objfile_architecture(of), value + text_offset(of)));
    } else if (sh.st != stProc && sh.st != stStaticProc && sh.st != stStatic && sh.st != stEnd) {
      complaint("unknown stabs symbol %s", name);
    }
  }
  // Without a closing N_SO the partial table's own text end closes the file. If no source file is
  // open, cust stays null and the procedures are skipped.
  if (!ended && current_source_file_name() != nullptr) {
    cust = end_symtab(pst->raw_text_high, of->sect_index_text);
    release_stab_types();
  }
  if (cust)
    for (const ecoff_pdr &pr : procedures_of(f)) ecoff_parse_procedure(pr, cust, pst);
  return cust;
}

compunit_symtab *expand_ecoff_descriptor(objfile *of, partial_symtab *pst,
                                         const ecoff_psymtab_record *r) {
  ecoff_reader_state &st = ecoff_state();
  const ecoff_fdr *f = st.cur_fdr;
  line_rows lines;
  // The row limit is twice the declared line count: 100 lines allow 200 rows. A negative count
  // becomes 0, which ecoff_new_symtab raises to 1. With no descriptor the table can hold just
  // externals.
  compunit_symtab *cust = f ? ecoff_new_symtab(pst->filename, 2 * int64_t{std::max(f->cline, 0)},
                                               of, &lines, r->pst_language)
                            : ecoff_new_symtab("unknown", 0, of, &lines, r->pst_language);
  symtab *primary = compunit_primary_filetab(cust);
  if (f) primary->lang = r->pst_language;
  st.psymtab_language = primary->lang;

  ecoff_push_context();
  ecoff_parse_frame *top = st.top_stack;
  top->cur_st = primary;
  top->cur_block = st.blocks[STATIC_BLOCK];
  top->cur_block->start = psymtab_text_low(of, pst);
  top->cur_block->end = 0;
  top->blocktype = stFile;
  top->cur_type = nullptr;
  top->procadr = 0;
  top->numargs = 0;
  // The symbol parser sets this on meeting a type, a parameter or a text block;
  // ecoff_parse_procedure tests it before marking a function as having no debug type.
  st.found_ecoff_debugging_info = false;

  if (f) {
    for (st.cur_sdx = 0; st.cur_sdx < f->csym;) {
      const unsigned char *raw = ecoff_local_record(f, st.cur_sdx);
      ecoff_symr sh;
      st.debug_swap->swap_sym_in(st.cur_bfd, raw, &sh);
      // A record may take others with it: an enumeration with three members returns 4. The floor
      // of 1 keeps the loop moving.
      st.cur_sdx += std::max(1, ecoff_parse_symbol(sh, f->iauxBase, raw, f->fBigendian, of));
    }
    if (f->cpd > 0) {
      const std::vector<ecoff_pdr> pdrs = procedures_of(f);
      uint64_t lowest = pdrs.empty() ? 0 : pdrs[0].adr;
      for (const ecoff_pdr &pr : pdrs) lowest = std::min(lowest, pr.adr);
      lines.rows.reserve(std::min<size_t>(lines.limit, static_cast<size_t>(f->cbLine) + 1));
      parse_lines(f, pdrs, lowest, psymtab_text_low(of, pst), &lines);
      // Runs after the local records, as it looks up by name the functions they created.
      for (const ecoff_pdr &pr : pdrs) ecoff_parse_procedure(pr, nullptr, pst);
    }
  }
  install_lines(of, primary, lines);

  top = st.top_stack;
  top->cur_st = primary;
  // External labels go into the top frame's block, so that is now the global one.
  top->cur_block = st.blocks[GLOBAL_BLOCK];
  top->blocktype = stFile;
  const bool bigend = f && f->fBigendian;
  for (int k = 0; k < r->extern_count; ++k) ecoff_parse_external(r->extern_tab[k], bigend, of);

  if (zek_session.info_verbose && st.n_undef_symbols) {
    zek_stdout->print_formatted("File %s contains %d unresolved references:",
                                symtab_display_file_name(primary), st.n_undef_symbols);
    zek_stdout->print_formatted("\n\t%4d variables\n\t%4d procedures\n\t%4d labels\n",
                                st.n_undef_vars, st.n_undef_procs, st.n_undef_labels);
    st.n_undef_symbols = st.n_undef_labels = st.n_undef_vars = st.n_undef_procs = 0;
  }
  ecoff_pop_context();
  // Comes last: it empties st.blocks, which the externals still index.
  cust->bv = finish_blockvector(of);
  return cust;
}

}  // namespace

void ecoff_expand_psymtab(objfile *of, partial_symtab *pst) {
  if (pst->readin) return;
  // Marked before the dependencies are visited, so a cycle among them ends here.
  pst->readin = true;
  for (int i = 0; i < pst->dependency_count; ++i) {
    partial_symtab *dep = pst->dependencies[i];
    if (dep->readin) continue;
    if (zek_session.info_verbose) {
      zek_stdout->print_formatted(" ");
      zek_stdout->print_formatted("and ");
      zek_stdout->print_formatted("%s...", dep->filename);
      zek_stdout->flush_output();
    }
    ecoff_expand_psymtab(of, dep);
  }
  // A table with no symbols and no text bounds has nothing of its own to expand; it stays marked
  // as read and its cust is not set here.
  if (pst->global_count == 0 && pst->static_count == 0 && !pst->text_low_valid &&
      !pst->text_high_valid)
    return;

  // The shared state is loaded only now because expanding a dependency overwrites it.
  const auto *r = psymtab_record<const ecoff_psymtab_record>(pst);
  ecoff_reader_state &st = ecoff_state();
  st.cur_bfd = r->cur_bfd;
  st.debug_swap = r->debug_swap;
  st.debug_info = r->debug_info;
  st.pending_list = r->pending_list;
  st.mdebugread_objfile = of;
  st.cur_fd = r->fdr_idx;
  st.cur_fdr = r->fdr_idx >= 0 && r->fdr_idx < r->debug_info->ifdMax
                   ? &r->debug_info->fdr[r->fdr_idx]
                   : nullptr;
  st.psymtab_language = r->pst_language;

  st.processing_ocra_compilation = 0;
  const ecoff_fdr *f = st.cur_fdr;
  if (f && f->csym >= 2) {
    ecoff_symr second;
    st.debug_swap->swap_sym_in(st.cur_bfd, ecoff_local_record(f, 1), &second);
    const char *s = ecoff_local_string(f, second.iss);
    if (s && std::strcmp(s, "@stabs") == 0) st.processing_ocra_compilation = 2;
  }
  stab_state().processing_ocra_compilation = st.processing_ocra_compilation;
  compunit_symtab *cust = st.processing_ocra_compilation == 2 ? expand_stabs_descriptor(of, pst, r)
                                                              : expand_ecoff_descriptor(of, pst, r);
  pst->cust = cust;
  st.mdebugread_objfile = nullptr;
}

void ecoff_read_symtab(partial_symtab *pst, objfile *of) {
  if (zek_session.info_verbose) {
    zek_stdout->print_formatted("Reading in symbols for %s...", pst->filename);
    zek_stdout->flush_output();
  }
  // The hook must be in place before expansion, which may run the stabs reader.
  // resolve_file_globals comes after it, when common symbols have been put on global_sym_chain.
  stab_state().next_symbol_text_func = ecoff_next_symbol_text;
  ecoff_expand_psymtab(of, pst);
  resolve_file_globals(of);
  if (zek_session.info_verbose) zek_stdout->print_formatted("done.\n");
}
