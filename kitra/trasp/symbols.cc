// The object copy's symbols and relocations: which input symbols reach the
// output and under what name and binding, the symbols added from the
// command line, each section's relocations, and --debugging, which
// rewrites the input's debugging information as stabs.
// The same rules make the stripper strip and the copier filter.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/debug/read_debug.h"
#include "kitra/debug/stabs_writer.h"
#include "kitra/trasp/trasp.h"
#include "libtools/tool_report.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/reloc.h"
#include "vof/section.h"
#include "vof/symbol.h"

namespace {

// Symbols the relocations of a kept section need, marked before the filter.
void mark_relocation_symbols(vof *input, vof_section *section, void *) {
  if (section->output_section == nullptr) return;
  int64_t size = vof_reloc_vector_size(input, section);
  if (size < 0) {
    if (size == -1 && vof_last_error() == vof_error_invalid_operation) return;
    vof_error_fatal(vof_get_archive_filename(input));
  }
  if (size == 0) return;
  std::vector<vof_reloc_entry *> relocs(static_cast<size_t>(size) / sizeof(vof_reloc_entry *) + 1);
  int64_t count = vof_read_relocs(input, section, relocs.data(), current_symbols.input.data());
  if (count < 0) vof_error_fatal(vof_get_archive_filename(input));
  for (int64_t i = 0; i < count; ++i) {
    asymbol **ref = relocs[static_cast<size_t>(i)]->symbol_ref;
    if (ref == nullptr || *ref == nullptr) continue;
    asymbol *symbol = *ref;
    if (symbol == vof_com_section_ptr->symbol || symbol == vof_abs_section_ptr->symbol ||
        symbol == vof_und_section_ptr->symbol)
      continue;
    symbol->flags |= SYM_KEEP;
  }
}

bool sets_are_used() {
  const trasp_requests &r = requests;
  return !r.strip_symbols.empty() || !r.strip_unneeded_symbols.empty() || !r.keep_symbols.empty() ||
         !r.localize_symbols.empty() || !r.globalize_symbols.empty() ||
         !r.keep_global_symbols.empty() || !r.weaken_symbols.empty();
}

// Keeps a text for the output file's lifetime.
const char *store_name(vof *output, const std::string &name) {
  char *text = static_cast<char *>(vof_arena_alloc(output, name.size() + 1));
  if (text == nullptr) vof_error_fatal(output->file_name);
  std::memcpy(text, name.c_str(), name.size() + 1);
  return text;
}

asymbol *make_added_symbol(const added_symbol &request, vof *output) {
  asymbol *symbol = vof_make_empty_symbol(output);
  if (symbol == nullptr) vof_error_fatal(output->file_name);
  symbol->name = store_name(output, request.name);
  symbol->value = static_cast<vof_vma>(request.value);
  symbol->flags = request.flags;
  if (request.has_section) {
    vof_section *s = vof_section_by_name(output, request.section_name.c_str());
    if (s == nullptr) tool_fatal("Section %s not found", request.section_name.c_str());
    symbol->section = s;
  } else {
    symbol->section = vof_abs_section_ptr;
  }
  return symbol;
}

// The name after the leading-character rules and --prefix-symbols.
void change_leading_character(vof *input, vof *output, asymbol *symbol) {
  char in_char = input->vector->leading_char;
  char out_char = output->vector->leading_char;
  const char *name = symbol->name;
  uint32_t flags = symbol->flags;
  bool external = (flags & (SYM_GLOBAL | SYM_WEAK)) != 0 || vof_is_und_section(symbol->section) ||
                  vof_is_com_section(symbol->section);
  bool remove = in_char != '\0' && name[0] == in_char &&
                (settings.change_leading_char || (settings.remove_leading_char && external));
  bool add =
      settings.change_leading_char && out_char != '\0' && (in_char == '\0' || name[0] == in_char);
  if (remove && add && settings.prefix_symbols == nullptr) {
    std::string changed = name;
    changed[0] = out_char;
    symbol->name = store_name(output, changed);
    return;
  }
  if (remove) ++name;
  if (add || settings.prefix_symbols != nullptr) {
    std::string changed;
    if (add) changed += out_char;
    if (settings.prefix_symbols != nullptr) changed += settings.prefix_symbols;
    changed += name;
    symbol->name = store_name(output, changed);
  } else {
    symbol->name = name;
  }
}

bool keep_decision(vof *input, asymbol *symbol, bool relocatable, bool *used_in_reloc) {
  uint32_t flags = symbol->flags;
  vof_section *section = symbol->section;
  bool undefined = vof_is_und_section(section);
  bool common = vof_is_com_section(section);
  if (settings.strip_mode == strip_kind::all) return false;
  if ((flags & SYM_KEEP) != 0 ||
      ((flags & SYM_SECTION) != 0 && section != nullptr && section->symbol != nullptr &&
       (section->symbol->flags & SYM_KEEP) != 0)) {
    *used_in_reloc = true;
    return true;
  }
  if (relocatable && ((flags & (SYM_GLOBAL | SYM_WEAK)) != 0 || common)) return true;
  if (vof_symbol_class_letter(symbol) == 'I') return true;
  if ((flags & (SYM_GLOBAL | SYM_WEAK)) != 0 || undefined || common)
    return settings.strip_mode != strip_kind::unneeded;
  if ((flags & SYM_DEBUGGING) != 0)
    return settings.strip_mode != strip_kind::debug &&
           settings.strip_mode != strip_kind::unneeded && !settings.convert_debug_info;
  return settings.strip_mode != strip_kind::unneeded &&
         settings.discard_locals != locals_kind::all &&
         !(settings.discard_locals == locals_kind::compiler_generated &&
           vof_symbol_is_local_label(input, symbol));
}

bool hidden_elf_symbol(const asymbol *symbol) {
  if (!vof_is_elf_symbol(symbol)) return false;
  unsigned visibility = vof_elf_symbol_other(symbol) & 3;
  return visibility == 1 || visibility == 2;  // internal or hidden
}

}  // namespace

bool symbol_table_is_filtered() {
  strip_kind m = settings.strip_mode;
  return (m != strip_kind::none && m != strip_kind::undecided) ||
         settings.discard_locals != locals_kind::undecided || settings.localize_hidden ||
         sets_are_used() || settings.prefix_symbols != nullptr || !requests.redefinitions.empty() ||
         settings.any_section_removed || settings.any_section_copied ||
         settings.convert_debug_info || settings.change_leading_char ||
         settings.remove_leading_char || settings.weaken || !requests.added_symbols.empty();
}

unsigned build_output_symbols(vof *input, vof *output) {
  auto &in = current_symbols.input;
  auto &out = current_symbols.output;
  out.clear();
  if (!symbol_table_is_filtered()) {
    out = in;
    unsigned count = static_cast<unsigned>(out.size());
    out.push_back(nullptr);
    return count;
  }
  if (settings.strip_mode != strip_kind::all)
    vof_map_over_sections(input, mark_relocation_symbols, nullptr);

  bool relocatable = (vof_file_flags(input) & (EXEC_P | DYNAMIC)) == 0;
  auto &added = requests.added_symbols;
  out.reserve(in.size() + added.size() + 1);
  for (asymbol *symbol : in) {
    for (auto &a : added) {
      if (!a.has_before) break;
      if (!a.before.empty() && a.before == symbol->name) {
        a.before.clear();
        out.push_back(make_added_symbol(a, output));
        break;
      }
    }
    for (const auto &r : requests.redefinitions) {
      if (r.source == symbol->name) {
        symbol->name = store_name(output, r.target);
        break;
      }
    }
    change_leading_character(input, output, symbol);
    const char *name = symbol->name;
    bool used_in_reloc = false;
    bool keep = keep_decision(input, symbol, relocatable, &used_in_reloc);
    if (keep && symbol_in_set(name, requests.strip_symbols)) {
      if (used_in_reloc) {
        tool_error("not stripping symbol `%s' because it is named in a relocation", name);
        exit_status = 1;
      } else {
        keep = false;
      }
    }
    if (keep && (symbol->flags & SYM_KEEP) == 0 &&
        symbol_in_set(name, requests.strip_unneeded_symbols))
      keep = false;
    if (!keep && ((settings.keep_file_symbols && (symbol->flags & SYM_FILE) != 0) ||
                  symbol_in_set(name, requests.keep_symbols)))
      keep = true;
    if (keep && symbol->section != nullptr && !vof_is_const_section(symbol->section) &&
        !vof_is_com_section(symbol->section) && symbol->section->owner == input &&
        section_is_dropped(input, symbol->section))
      keep = false;
    if (!keep) continue;
    uint32_t flags = symbol->flags;
    bool undefined = vof_is_und_section(symbol->section);
    if ((flags & SYM_GLOBAL) != 0 &&
        (settings.weaken || symbol_in_set(name, requests.weaken_symbols))) {
      symbol->flags &= ~SYM_GLOBAL;
      symbol->flags |= SYM_WEAK;
    }
    if (!undefined && (flags & (SYM_GLOBAL | SYM_WEAK)) != 0 &&
        (symbol_in_set(name, requests.localize_symbols) ||
         (!requests.keep_global_symbols.empty() &&
          !symbol_in_set(name, requests.keep_global_symbols)) ||
         (settings.localize_hidden && hidden_elf_symbol(symbol)))) {
      symbol->flags &= ~(SYM_GLOBAL | SYM_WEAK);
      symbol->flags |= SYM_LOCAL;
    }
    if (!undefined && (flags & SYM_LOCAL) != 0 && symbol_in_set(name, requests.globalize_symbols)) {
      symbol->flags &= ~SYM_LOCAL;
      symbol->flags |= SYM_GLOBAL;
    }
    out.push_back(symbol);
  }
  for (auto &a : added) {
    if (a.has_before && !a.before.empty()) tool_fatal("'before=%s' not found", a.before.c_str());
    if (!a.has_before) out.push_back(make_added_symbol(a, output));
  }
  unsigned count = static_cast<unsigned>(out.size());
  out.push_back(nullptr);
  return count;
}

void copy_section_relocations(vof *input, vof_section *section, vof *output) {
  if (section_is_skipped(input, section)) return;
  vof_section *osection = section->output_section;
  int64_t size = 0;
  if (vof_format_of(output) != vof_core && settings.strip_mode != strip_kind::non_dwo) {
    size = vof_reloc_vector_size(input, section);
    if (size < 0) {
      if (size == -1 && vof_last_error() == vof_error_invalid_operation) {
        size = 0;
      } else {
        exit_status = 1;
        vof_error_message(nullptr, input, section, nullptr);
        return;
      }
    }
  }
  if (size == 0) {
    vof_assign_relocs(output, osection, nullptr, 0);
    osection->flags &= ~RELOC;
    return;
  }
  // The array must live as long as the output: it goes into its arena.
  auto *relocs =
      static_cast<vof_reloc_entry **>(vof_arena_alloc(output, static_cast<vof_size_type>(size)));
  if (relocs == nullptr) vof_error_fatal(output->file_name);
  int64_t count = vof_read_relocs(input, section, relocs, current_symbols.input.data());
  if (count < 0) {
    exit_status = 1;
    vof_error_message(nullptr, input, section, "relocation count is negative");
    return;
  }
  if (settings.strip_mode == strip_kind::all) {
    int64_t kept = 0;
    for (int64_t i = 0; i < count; ++i) {
      vof_reloc_entry *r = relocs[i];
      if (r->symbol_ref != nullptr && *r->symbol_ref != nullptr &&
          symbol_in_set((*r->symbol_ref)->name, requests.keep_symbols))
        relocs[kept++] = r;
    }
    relocs[kept] = nullptr;
    count = kept;
  }
  vof_assign_relocs(output, osection, relocs, static_cast<unsigned>(count));
  if (count == 0) osection->flags &= ~RELOC;
}

bool convert_debugging_information(vof *input, vof *output, converted_debug_info *converted) {
  std::unique_ptr<debug_model> model = read_object_debug_info(
      input, current_symbols.input.data(), static_cast<long>(current_symbols.input.size()), false);
  if (model == nullptr) return true;  // nothing to convert
  vof_flavour family = output->vector->format_family;
  if (family != FLAVOUR_ELF && family != FLAVOUR_COFF) {
    vof_set_error(vof_error_invalid_operation);
    vof_error_message(nullptr, output, nullptr,
                      "don't know how to write debugging information for %s",
                      output->vector->format_name);
    return false;
  }
  if (!write_stabs_in_sections_debugging_info(output, model.get(), converted->symbols,
                                              converted->strings))
    return false;
  const uint32_t flags = HAS_CONTENTS | READONLY | DEBUGGING;
  vof_section *stab = vof_new_section_with_flags(output, ".stab", flags);
  vof_section *stabstr = vof_new_section_with_flags(output, ".stabstr", flags);
  if (stab == nullptr || stabstr == nullptr ||
      !vof_set_section_size(stab, converted->symbols.size()) ||
      !vof_set_section_size(stabstr, converted->strings.size())) {
    vof_error_message(nullptr, output, nullptr, "can't create debugging section");
    return false;
  }
  stab->alignment_power = 2;
  stabstr->alignment_power = 0;
  converted->stab = stab;
  converted->stabstr = stabstr;
  return true;
}

bool write_converted_debugging_information(vof *output, const converted_debug_info &converted) {
  if (converted.stab == nullptr) return true;
  if (!vof_set_section_contents(output, converted.stab, converted.symbols.data(), 0,
                                converted.symbols.size()) ||
      !vof_set_section_contents(output, converted.stabstr, converted.strings.data(), 0,
                                converted.strings.size())) {
    vof_error_message(nullptr, output, nullptr, "can't set debugging section contents");
    return false;
  }
  return true;
}
