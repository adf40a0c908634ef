// Expanding a stabs partial symtab: the unit's entries are read again into
// the symtab builder: source and included files, functions and their
// nested blocks, line rows, and every symbol the strings define.
#include <cstring>
#include <string>
#include <utility>

#include "libmoru/obstack.h"
#include "libmoru/strutil.h"
#include "vof/file.h"
#include "zek/arch/arch.h"
#include "zek/lang/cp_support.h"
#include "zek/types/types.h"
#include "zek/readers/dbxread.h"
#include "zek/readers/dbxread_internal.h"
#include "zek/readers/stabsread.h"
#include "zek/support/scope_exit.h"
#include "zek/support/warnings.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symtab.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// State of the unit being expanded.
struct expansion_state {
  objfile *of = nullptr;
  uint64_t function_start_offset = 0;
  uint64_t last_function_start = 0;
  bool line_seen_in_function = true;
  bool foreign_opt_seen = false;
  compunit_symtab *last_unit = nullptr;
};
expansion_state &expansion() {
  static expansion_state state;
  return state;
}

void lbrac_mismatch() {
  complaint("N_LBRAC/N_RBRAC symbol mismatch at symtab pos %d", stab_state().symnum);
}

// A C++ function's block is scoped by the prefix of its demangled name.
void set_cplus_scope(block *b, symbol *function, objfile *of) {
  if (b == nullptr || function == nullptr || function->lang != language_cplus) return;
  const char *name = function->source_name;
  if (name == nullptr || name == function->linkage_name) return;
  const unsigned len = cp_entire_prefix_len(name);
  if (len == 0) return;
  b->scope = static_cast<const char *>(obstack_copy0(&of->objfile_obstack, name, len));
}

// Closes the open function's context at END.
void finish_function(uint64_t end, objfile *of) {
  context_stack cstk = pop_context();
  block *b = finish_block(cstk.name, cstk.blocks_at_entry, nullptr, cstk.start_addr, end);
  set_cplus_scope(b, cstk.name, of);
  *get_local_symbols() = cstk.locals;
}

void finish_unit(uint64_t end, objfile *of) {
  resolve_stub_types(of);
  expansion().last_unit = end_symtab(end, of->sect_index_text);
  release_stab_types();
}

bool is_function_descriptor(const char *name) {
  const char *colon = std::strchr(name, ':');
  return colon != nullptr && (colon[1] == 'f' || colon[1] == 'F');
}

void define_symbol(int type, int desc, uint64_t value, const char *name, objfile *of) {
  expansion_state &x = expansion();
  stab_reader_state &st = stab_state();
  if (!is_function_descriptor(name)) {
    define_stab_symbol(value, name, desc, type, of);
    return;
  }
  if (type == N_FUN && value == section_offset_or_zero(of, of->sect_index_text) &&
      zekarch_sofun_address_maybe_missing(objfile_architecture(of))) {
    bound_minimal_symbol m = stab_function_minimal_symbol(name, current_source_file_name(), of);
    if (m.minsym != nullptr) value = get_msymbol_address(of, m.minsym);
  }
  x.function_start_offset = value;
  st.within_function = 1;
  if (get_context_stack_depth() > 1) {
    complaint("unmatched N_LBRAC before symtab pos %d", st.symnum);
    return;
  }
  if (!outermost_context_p()) finish_function(value, of);
  context_stack *ctx = push_context(0, value);
  ctx->name = define_stab_symbol(value, name, desc, type, of);
}

}  // namespace

void process_one_symbol(int type, int desc, uint64_t value, const char *name, objfile *of,
                        language lang) {
  expansion_state &x = expansion();
  stab_reader_state &st = stab_state();
  zekarch *arch = objfile_architecture(of);
  const uint64_t text = section_offset_or_zero(of, of->sect_index_text);
  if (current_source_file_name() == nullptr && type != N_SO) return;
  switch (type) {
    case N_FUN:
    case N_FNAME:
      if (*name == '\0') {
        if (outermost_context_p()) {
          lbrac_mismatch();
          break;
        }
        if (x.line_seen_in_function)
          record_line(get_current_subfile(), 0, x.last_function_start + value);
        st.within_function = 0;
        context_stack *ctx = get_current_context_stack();
        finish_function(ctx->start_addr + value, of);
        x.function_start_offset = 0;
        break;
      }
      x.line_seen_in_function = false;
      value = zekarch_addr_bits_remove(arch, value + text);
      x.last_function_start = value;
      define_symbol(type, desc, value, name, of);
      break;
    case N_LBRAC:
      if (x.foreign_opt_seen && desc == 1) break;
      push_context(desc, value + x.function_start_offset);
      break;
    case N_RBRAC: {
      if (x.foreign_opt_seen && desc == 1) break;
      value += x.function_start_offset;
      // The function's own context closes only at its end: an N_RBRAC
      // reaching it has lost its N_LBRAC.
      if (outermost_context_p() || get_current_context_stack()->name != nullptr) {
        lbrac_mismatch();
        break;
      }
      context_stack cstk = pop_context();
      if (desc != cstk.depth) lbrac_mismatch();
      if (*get_local_symbols() != nullptr) {
        complaint(
            "misplaced N_LBRAC entry; discarding local symbols which have no enclosing block");
        free_pending_list(get_local_symbols());
      }
      *get_local_symbols() = cstk.locals;
      if (get_context_stack_depth() > 1) {
        if (*get_local_symbols() != nullptr) {
          uint64_t start = cstk.start_addr;
          if (start > value) {
            complaint("block start larger than block end");
            start = value;
          }
          finish_block(nullptr, cstk.blocks_at_entry, nullptr, start, value);
        }
      } else {
        st.within_function = 0;
      }
      break;
    }
    case N_FN:
    case N_FN_SEQ:
      break;
    case N_SO:
      x.foreign_opt_seen = false;
      value += text;
      if (current_source_file_name() != nullptr) {
        if (st.previous_stab_code == N_SO) {
          patch_subfile_names(get_current_subfile(), name);
          break;
        }
        finish_unit(value, of);
      }
      if (*name == '\0') break;
      x.function_start_offset = 0;
      reset_stab_reader();
      start_symtab(of, name, nullptr, value, lang);
      set_debug_format_text("stabs");
      break;
    case N_SOL:
      start_subfile(name);
      break;
    case N_BINCL:
      push_subfile();
      add_new_included_header(of, name, value);
      start_subfile(name);
      break;
    case N_EINCL: {
      if (subfile_stack_empty()) {
        complaint("N_EINCL without matching N_BINCL at symtab pos %d", st.symnum);
        break;
      }
      const std::string outer = pop_subfile();
      start_subfile(outer.c_str());
      break;
    }
    case N_EXCL:
      reuse_included_header(of, name, value);
      break;
    case N_SLINE:
      value += x.function_start_offset;
      if (st.within_function && !x.line_seen_in_function) {
        record_line(get_current_subfile(), desc,
                    st.processing_ocra_compilation == 2 ? x.last_function_start : value);
        x.line_seen_in_function = true;
      } else {
        record_line(get_current_subfile(), desc, value);
      }
      break;
    case N_BCOMM:
      begin_common_block(name, of);
      break;
    case N_ECOMM:
      end_common_block(of);
      break;
    case N_STSYM:
    case N_LCSYM:
    case N_ROSYM: {
      const char *colon = std::strchr(name, ':');
      const bool relocatable = of->ovof != nullptr && (vof_file_flags(of->ovof) & HAS_RELOC);
      if (!relocatable && colon != nullptr && colon[1] == 'S')
        value += text;
      else
        value += section_offset_or_zero(of, type == N_STSYM   ? of->sect_index_data
                                            : type == N_LCSYM ? of->sect_index_bss
                                                              : of->sect_index_rodata);
      define_symbol(type, desc, value, name, of);
      break;
    }
    case N_DSLINE:
      define_symbol(type, desc, value + section_offset_or_zero(of, of->sect_index_data), name, of);
      break;
    case N_BSLINE:
      define_symbol(type, desc, value + section_offset_or_zero(of, of->sect_index_bss), name, of);
      break;
    case N_ENTRY:
      define_symbol(type, desc, value + text, name, of);
      break;
    case N_GSYM:
    case N_NSYMS:
    case N_NOMAP:
    case N_RSYM:
    case N_DEFD:
    case N_SSYM:
    case N_LSYM:
    case N_PSYM:
    case N_LENG:
      define_symbol(type, desc, value, name, of);
      break;
    case N_OPT:
      if (std::strcmp(name, "ocra2_compiled.") == 0)
        st.processing_ocra_compilation = 2;
      else
        x.foreign_opt_seen = true;
      break;
    case N_MAIN:
      record_objfile_main_name(of, name, language_unknown);
      break;
    case N_OBJ:
    case N_ENDM:
    case N_ALIAS:
    case N_PATCH:
      break;
    default: {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%x", static_cast<unsigned>(type));
      complaint("unknown symbol type %s", hex);
      define_symbol(type, desc, value, name, of);
      break;
    }
  }
  st.previous_stab_code = type;
}

void add_new_included_header(objfile *of, const char *name, uint64_t instance) {
  std::vector<included_header> &headers = stabs_header_files(of);
  if (headers.capacity() == 0) headers.reserve(10);
  included_header h;
  h.name = static_cast<const char *>(obstack_copy0(&of->objfile_obstack, name, std::strlen(name)));
  h.instance = static_cast<int32_t>(instance);
  headers.push_back(std::move(h));
  stab_state().this_object_header_files.push_back(static_cast<int32_t>(headers.size() - 1));
}

void reuse_included_header(objfile *of, const char *name, uint64_t instance) {
  std::vector<included_header> &headers = stabs_header_files(of);
  for (size_t i = 0; i < headers.size(); ++i) {
    if (headers[i].instance == static_cast<int32_t>(instance) &&
        file_name_compare(headers[i].name, name) == 0) {
      stab_state().this_object_header_files.push_back(static_cast<int32_t>(i));
      return;
    }
  }
  complaint("\"repeated\" header file %s not previously seen, at symtab pos %d", name,
            stab_state().symnum);
}

namespace {

// 1 and 2 for the names the two generations of our compiler mark their
// units with, 0 for any other text symbol.
int compiler_marker_of(const objfile *of, const char *name) {
  if (std::strcmp(name, "ocra_compiled.") == 0) return 1;
  if (std::strcmp(name, "ocra2_compiled.") == 0) return 2;
  const char leading = of->ovof != nullptr ? vof_leading_char(of->ovof) : 0;
  if (leading != 0 && name[0] == leading) ++name;
  return std::strncmp(name, "__tolk_compiled", 15) == 0 ? 2 : 0;
}

compunit_symtab *read_unit_stabs(objfile *of, partial_symtab *pst) {
  stabs_file_info *info = objfile_stabs_info(of);
  const stabs_unit_locator *loc = psymtab_record<const stabs_unit_locator>(pst);
  const uint64_t text_offset = pst->raw_text_low + section_offset_or_zero(of, of->sect_index_text);
  const uint64_t text_size = pst->raw_text_high - pst->raw_text_low;
  // Resolving an opaque type would look symbols up and could read another
  // unit into the one builder while this one is open.
  bool saved_opaque = std::exchange(opaque_type_resolution(), false);
  stab_stream saved_stream = current_stab_stream();
  // A unit left half-read by an error is forgotten, so that the next read
  // starts afresh.
  scope_exit forget_unit([&] {
    discard_current_builder();
    release_stab_types();
    opaque_type_resolution() = saved_opaque;
    expansion().of = nullptr;
    current_stab_stream() = saved_stream;
  });
  expansion_state &x = expansion();
  x = expansion_state{};
  x.of = of;
  discard_current_builder();
  stab_state().processing_ocra_compilation = 0;
  stab_state().within_function = 0;
  stab_stream &s = current_stab_stream();
  const size_t end = std::min<size_t>(static_cast<size_t>(loc->offset) + loc->length,
                                      static_cast<size_t>(info->entry_count) * info->entry_size);
  s = {info, loc->offset, end, loc->file_string_offset};
  stab_state().next_symbol_text_func = next_stab_string;
  stab_entry e;
  // With one string table for the whole file, the entry just before the
  // unit may be our compiler's marker.
  if (!info->per_file_strings && loc->offset >= info->entry_size) {
    stab_stream before = s;
    before.pos = loc->offset - info->entry_size;
    if (read_stab_entry(before, &e) && e.type == N_TEXT)
      stab_state().processing_ocra_compilation = compiler_marker_of(of, stab_string_of(s, e));
  }
  stab_state().symnum = static_cast<int>(loc->offset / info->entry_size);
  if (!read_stab_entry(s, &e) || e.type != N_SO)
    raise_error("First symbol in segment of executable not a source symbol");
  const language lang = static_cast<language>(loc->lang);
  for (;;) {
    check_quit();
    if (e.type & 0xe0) {
      uint64_t value = e.value;
      if (e.type == N_LSYM || e.type == N_PSYM)
        value = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(value)));
      process_one_symbol(e.type, e.desc, value, stab_string_of(s, e), of, lang);
    } else if (e.type == N_TEXT) {
      const char *name = stab_string_of(s, e);
      if (std::strcmp(name, "ocra_compiled.") == 0) stab_state().processing_ocra_compilation = 1;
      if (std::strcmp(name, "ocra2_compiled.") == 0) stab_state().processing_ocra_compilation = 2;
    }
    stab_state().symnum = static_cast<int>(s.pos / info->entry_size);
    if (!read_stab_entry(s, &e)) break;
  }
  if (current_source_file_name() != nullptr) {
    if (get_last_source_start_addr() == 0 || get_last_source_start_addr() > text_offset)
      set_last_source_start_addr(text_offset);
    // Functions left open end with the unit.
    while (!outermost_context_p()) finish_function(text_offset + text_size, of);
    finish_unit(text_offset + text_size, of);
  }
  return x.last_unit;
}

}  // namespace

void expand_stabs_unit(objfile *of, partial_symtab *pst) {
  if (pst->readin) {
    zek_stderr->print_formatted("Psymtab for %s already read in.  Shouldn't happen.\n",
                                pst->filename);
    return;
  }
  // Marked first: a unit never waits on itself through its dependencies.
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
    expand_stabs_unit(of, dep);
  }
  const auto *loc = psymtab_record<const stabs_unit_locator>(pst);
  if (loc != nullptr && loc->length != 0) pst->cust = read_unit_stabs(of, pst);
}

void read_stabs_unit(partial_symtab *pst, objfile *of) {
  if (pst->readin) {
    zek_stderr->print_formatted("Psymtab for %s already read in.  Shouldn't happen.\n",
                                pst->filename);
    return;
  }
  const auto *loc = psymtab_record<const stabs_unit_locator>(pst);
  if (objfile_stabs_info(of) == nullptr || loc == nullptr ||
      (loc->length == 0 && pst->dependency_count == 0)) {
    pst->readin = true;
    return;
  }
  if (zek_session.info_verbose) {
    zek_stdout->print_formatted("Reading in symbols for %s...", pst->filename);
    zek_stdout->flush_output();
  }
  expand_stabs_unit(of, pst);
  resolve_file_globals(of);
  if (zek_session.info_verbose) zek_stdout->print_formatted("done.\n");
}
