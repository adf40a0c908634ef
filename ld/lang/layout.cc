// The layout pass, in its fixed order: open the output, load the inputs, let
// the emulation add its sections, check the inputs against the output,
// allocate commons, collect garbage, map sections (and orphans), size them,
// evaluate the script's assignments for the last time and check the result.
#include "ld/lang/layout.h"

#include <algorithm>
#include <cstdarg>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/emul/sparc_layout.h"
#include "ld/lang/cref.h"
#include "ld/lang/inputs.h"
#include "ld/lang/map_file.h"
#include "ld/lang/mapping.h"
#include "ld/lang/orphans.h"
#include "ld/lang/regions.h"
#include "ld/lang/sizing.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/lang/versions.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/plugin.h"
#include "ld/script/expressions.h"
#include "ld/search.h"
#include "ld/written_files.h"
#include "libmoru/owned_state_make.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/plugin.h"
#include "vof/section.h"

namespace {

// Too general to be chosen as an opposite-endian match. With the byte-order word removed,
// "elf32-big" becomes "elf32-", which shares six characters with "elf32-arm", as many as
// "elf32-mips" does, so a generic format met first would keep the tie.
const char *const generic_endian_names[] = {"elf32-big", "elf64-big", "elf32-little",
                                            "elf64-little"};

// Silences the library while private data is merged without
// --warn-mismatch.
void ignore_library_errors(const char *, va_list) {}

// A weak definition counts as a definition; commons and undefined symbols do not. Null is
// accepted, so the result of lookup() can be passed straight in.
bool is_defined(const vof_link_hash_entry *h) {
  return h != nullptr && (h->type == link_hash_defined || h->type == link_hash_defweak);
}

// Finds a symbol without creating an entry, so asking about a name leaves the table as it was.
// Before the output is opened there is no table, and the answer is null.
vof_link_hash_entry *lookup(const char *name) {
  if (the_link().link_info.hash == nullptr) return nullptr;
  return vof_link_hash_lookup(the_link().link_info.hash, name, false, false, true);
}

}  // namespace

// Keeps the pointer, not a copy, so the string must stay alive until set_entry_address() reads it
// near the end of the pass.
void set_default_entry(const char *name) { the_link().layout->default_entry_name = name; }

// Makes the symbol an undefined reference that belongs to no input file. It needs the hash table,
// which open_output_statement() creates.
void enter_undefined_symbol(const char *name) {
  vof_link_hash_entry *h = vof_link_hash_lookup(the_link().link_info.hash, name, true, false, true);
  if (h == nullptr) ld_report("%P%F: vof_link_hash_lookup failed: %E\n");
  // Only a freshly created entry is changed. A symbol that is already defined, common or undefined
  // keeps its state, so a repeated call neither demotes a definition nor appends the entry twice.
  if (h->type == link_hash_new) {
    h->type = link_hash_undefined;
    h->u.undef.file = nullptr;
    vof_link_append_undefined(the_link().link_info.hash, h);
  }
}

// Records the name twice over: as an undefined symbol for the link to resolve, and in a list of
// its own for check_required_symbols() to read at the end.
void add_required_symbol(const char *name) {
  add_undefined_symbol(name, true);
  // Without a hash table there is nothing to enter yet; process_link_statements() enters the
  // undefined symbol list once the output is open.
  if (the_link().link_info.hash != nullptr) enter_undefined_symbol(name);
  auto *n = statement_alloc<name_node>();
  n->name = statement_strdup(name);
  // New nodes go to the front, so missing symbols are later reported with the last one added
  // first.
  n->next = the_link().layout->required_symbols;
  the_link().layout->required_symbols = n;
}

// Runs after the final assignments, so a symbol that the script itself defines satisfies the
// requirement. The walk goes on after a missing name, giving each one its own message.
void check_required_symbols() {
  for (name_node *n = the_link().layout->required_symbols; n != nullptr; n = n->next)
    if (!is_defined(lookup(n->name)))
      ld_report("%P%X: required symbol `%s' not defined\n", n->name);
}

// ------------------------------------------------------------------ output

int target_name_similarity(const char *a, const char *b) {
  // Lowers the case and cuts out the first "big" and the first "little", so that names differing
  // only in byte order become equal.
  auto prepare = [](const char *name) {
    std::string s(name);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char above 127 can be.
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char *word : {"big", "little"}) {
      size_t at = s.find(word);
      if (at != std::string::npos) s.erase(at, std::strlen(word));
    }
    return s;
  };
  std::string x = prepare(a);
  std::string y = prepare(b);
  // Equality must beat any shared prefix, hence the factor of ten. "elf32-bigarm" and
  // "elf32-littlearm" both become "elf32-arm", nine characters, and score 90.
  if (x == y) return static_cast<int>(x.size()) * 10;
  // Otherwise the score is the length of the common prefix: "elf32-arm" against "elf32-mips" gives
  // 6.
  size_t n = 0;
  while (n < x.size() && n < y.size() && x[n] == y[n]) ++n;
  return static_cast<int>(n);
}

namespace {

// Carries the search through the callback's untyped pointer: the format asked for, the byte order
// needed, and the best candidate so far, null until one qualifies.
struct endian_search {
  const vof_format_vector *reference;
  vof_endian wanted;
  const vof_format_vector *winner;
};

// Each path returns 0, whether or not the candidate is taken; the outcome is left in
// search->winner. A candidate must have the wanted byte order and the reference's format family
// before names are compared.
int rank_endian_target(const vof_format_vector *candidate, void *data) {
  auto *search = static_cast<endian_search *>(data);
  if (candidate->data_byte_order != search->wanted) return 0;
  if (candidate->format_family != search->reference->format_family) return 0;
  // The plug-in vector shares the unknown family with binary but writes
  // nothing: taking it for -EL --oformat binary failed every such link.
  if (vof_is_plugin_vector(candidate)) return 0;
  for (const char *generic : generic_endian_names)
    if (std::strcmp(candidate->format_name, generic) == 0) return 0;
  // The first candidate that qualifies is taken whatever its score. Later ones need a strictly
  // higher score, so the earliest wins a tie.
  if (search->winner == nullptr ||
      target_name_similarity(candidate->format_name, search->reference->format_name) >
          target_name_similarity(search->winner->format_name, search->reference->format_name))
    search->winner = candidate;
  return 0;
}

// Turns the chosen output format into one with the byte order asked for on the command line. It
// tries the format itself, then its declared alternate, then the closest name among all formats.
const char *target_with_endianness(const char *name) {
  if (the_link().command_line.endian == endian_unset) return name;
  vof_endian wanted = the_link().command_line.endian == endian_big ? ENDIAN_BIG : ENDIAN_LITTLE;
  const vof_format_vector *target = vof_find_target(name, nullptr);
  // An unknown name goes back unchanged, which leaves the error to the caller when it opens the
  // output.
  if (target == nullptr || target->data_byte_order == wanted) return name;
  if (target->alternate_vector != nullptr && target->alternate_vector->data_byte_order == wanted)
    return target->alternate_vector->format_name;
  endian_search search{target, wanted, nullptr};
  (void)vof_find_target_matching(rank_endian_target, &search);
  // The search structure lives on this stack frame, but the name returned belongs to the format
  // vector, so it outlives the call.
  if (search.winner != nullptr) return search.winner->format_name;
  ld_report("%P: warning: could not find any targets that match endianness requirement\n");
  return name;
}

}  // namespace

// Called for each statement in turn. A target statement only changes the current input target; the
// output statement opens the file and sets up what the rest of the pass needs.
void open_output_statement(link_statement *statement, void *) {
  link_run &link = the_link();
  if (statement->kind == statement_kind::target) {
    link.statements->current_input_target = static_cast<target_statement *>(statement)->target;
    return;
  }
  if (statement->kind != statement_kind::output) return;
  // Only one output may be opened: a second output statement would replace the file and the hash
  // table already in use, so it is an internal error.
  if (link.link_info.output_file != nullptr)
    ld_internal_error(__FILE__, __LINE__, "open_output_statement");
  const char *name = static_cast<output_statement *>(statement)->name;
  // The adjusted name is kept in a variable because the message for an invalid target has to show
  // the name that was actually tried.
  const char *target = target_with_endianness(choose_output_target());
  link.delete_output_file_on_failure = true;
  vof *output = open_written_output(name, target);
  if (output == nullptr) {
    if (vof_last_error() == vof_error_invalid_target)
      ld_report("%P%F: target %s not found\n", target);
    ld_report("%P%F: cannot open output file %s: %E\n", name);
  }
  link.link_info.output_file = output;
  if (!vof_assign_format(output, vof_object))
    ld_report("%P%F:%s: can not make object file: %E\n", name);
  if (!vof_set_arch_mach(output, link.search->output_architecture, link.search->output_machine))
    ld_report("%P%F:%s: can not set architecture: %E\n", name);
  // The table is made from the output file, so it has to wait until the file is open with its
  // format and architecture set. Symbol lookups find nothing before this point.
  link.link_info.hash = vof_create_link_hash_table(output);
  if (link.link_info.hash == nullptr) ld_report("%P%F: can not create hash table: %E\n");
  vof_assign_gp_size(output, link.command_line.gpsize);
  emulation_output_arch_setup();
  // Each of these flags is set or cleared explicitly, so the result does not depend on what the
  // file's flags held before. Relocatable output is not demand paged, whatever the configuration
  // says.
  if (link.config.magic_demand_paged && !vof_link_relocatable(&link.link_info))
    output->flags |= D_PAGED;
  else
    output->flags &= ~uint32_t{D_PAGED};
  if (link.config.text_read_only)
    output->flags |= WP_TEXT;
  else
    output->flags &= ~uint32_t{WP_TEXT};
  if (link.link_info.traditional)
    output->flags |= TRADITIONAL;
  else
    output->flags &= ~uint32_t{TRADITIONAL};
}

// ------------------------------------------------------------------ inputs

void check_input_compatibility() {
  link_run &link = the_link();
  vof *output = link.link_info.output_file;
  for (input_statement *f = link.statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    vof *input = f->the_file;
    // Files claimed by a plug-in are passed over, as are statements with no file behind them.
    if (input == nullptr || f->has(input_flag_claimed)) continue;
    const vof_arch_info *compatible =
        vof_compatible_arch(input, output, link.config.accept_unknown_input_arch);
    // When relocations are to be kept in the output, a file of another flavour cannot be carried
    // over, even if its architecture is compatible. It is fatal only if the file really has
    // relocations.
    if ((vof_link_relocatable(&link.link_info) || link.link_info.keep_relocs) &&
        (compatible == nullptr || vof_flavour_of(input) != vof_flavour_of(output))) {
      bool has_relocs = false;
      for (vof_section *s = input->first_section; s != nullptr && !has_relocs; s = s->next)
        has_relocs = s->reloc_count != 0 || (s->flags & RELOC) != 0;
      if (has_relocs)
        ld_report(
            "%P%F: Relocatable linking with relocations from format %s (%B) to format %s (%B) "
            "is not supported\n",
            input->vector->format_name, input, output->vector->format_name, output);
    }
    if (compatible == nullptr) {
      if (link.command_line.warn_mismatch)
        ld_report("%P%X: %s architecture of input file `%B' is incompatible with %s output\n",
                  vof_printable_arch_name(input), input, vof_printable_arch_name(output));
      // An incompatible file is not merged. With --no-warn-mismatch it is passed over without a
      // message.
      continue;
    }
    if (input->first_section == nullptr) continue;
    if (!link.command_line.warn_mismatch) {
      // The silent handler is in place for this one merge only and the previous one is put back at
      // once, so that later library errors are still shown. The merge result is ignored on purpose
      // here.
      vof_error_handler saved = vof_install_error_handler(ignore_library_errors);
      (void)vof_merge_file_private_data(input, &link.link_info);
      (void)vof_install_error_handler(saved);
    } else if (!vof_merge_file_private_data(input, &link.link_info)) {
      ld_report("%P%X: failed to merge target specific data of file %B\n", input);
    }
  }
}

// ------------------------------------------------------------------ commons

namespace {

// Selects commons by alignment power for one walk of the symbol table: at least the limit when
// at_least is set, otherwise at most the limit.
struct common_filter {
  int limit = -1;  // -1: no filter
  bool at_least = false;
};

// Turns one common symbol into a definition in its section. It returns true even for symbols it
// passes over, so that the walk reaches the whole table.
bool allocate_one_common(vof_link_hash_entry *h, void *data) {
  auto *filter = static_cast<common_filter *>(data);
  // A warning entry stands in front of the real symbol, and it is the real one that must be
  // allocated.
  if (h->type == link_hash_warning) h = h->u.indirect.link;
  if (h == nullptr || h->type != link_hash_common) return true;
  if (filter->limit >= 0) {
    int power = static_cast<int>(h->u.common.info->alignment_power);
    if (filter->at_least ? power < filter->limit : power > filter->limit) return true;
  }
  // Size and file are read before the symbol is defined, because the definition reuses the same
  // union and the common fields are gone afterwards. The map file needs both.
  uint64_t size = h->u.common.size;
  vof *file = h->u.common.info != nullptr && h->u.common.info->section != nullptr
                  ? h->u.common.info->section->owner
                  : nullptr;
  if (!vof_define_common(the_link().link_info.output_file, &the_link().link_info, h))
    ld_report("%P%F: Could not define common symbol `%T': %E\n", h->root.string);
  // A plug-in file's COMMON section starts excluded so that it goes when
  // it holds nothing; now it holds this symbol.
  if (h->type == link_hash_defined && h->u.def.section != nullptr)
    h->u.def.section->flags &= ~uint32_t{EXCLUDE};
  map_print_common_symbol(h->root.string, size, file);
  return true;
}

}  // namespace

void allocate_commons() {
  link_run &link = the_link();
  if (link.link_info.no_define_common) return;
  // A relocatable link leaves commons as commons, for the final link to merge, unless their
  // definition is forced.
  if (vof_link_relocatable(&link.link_info) && !link.config.force_common_definition) return;
  // A table that never held a common has nothing to allocate: no walk.
  if (!link.link_info.hash->had_commons) return;
  common_filter filter;
  if (link.config.sort_common == sort_common_descending) {
    filter.at_least = true;
    // The first walk takes power 4 and above, the next ones 3, 2, 1 and 0. A symbol of power 3 is
    // skipped at limit 4 and defined at limit 3; later walks ignore it, as it is no longer common.
    // Limit 0 admits every power, so no extra walk is needed.
    for (int limit = 4; limit >= 0; --limit) {
      filter.limit = limit;
      vof_link_hash_for_each(link.link_info.hash, allocate_one_common, &filter);
    }
  } else if (link.config.sort_common == sort_common_ascending) {
    for (int limit = 0; limit <= 4; ++limit) {
      filter.limit = limit;
      vof_link_hash_for_each(link.link_info.hash, allocate_one_common, &filter);
    }
    // The ascending walks stop at power 4, so a symbol of power 6 is still common here. This
    // unfiltered walk defines such symbols last.
    filter.limit = -1;
    vof_link_hash_for_each(link.link_info.hash, allocate_one_common, &filter);
  } else {
    vof_link_hash_for_each(link.link_info.hash, allocate_one_common, &filter);
  }
}

// ------------------------------------------------------------------ gc

namespace {

void keep_matched_section(wild_statement *, section_pattern *, vof_section *section,
                          section_flag_info *, input_statement *, void *) {
  section->flags |= KEEP;
}

// Sets KEEP on the input sections matched by wild statements that ask for it. It descends into
// output sections and groups, since wild statements may be nested there.
void mark_kept_sections(link_statement *s) {
  for (; s != nullptr; s = s->next) {
    switch (s->kind) {
      case statement_kind::wild: {
        auto *w = static_cast<wild_statement *>(s);
        if (w->keep_sections) walk_wild_statement(w, keep_matched_section, nullptr);
        break;
      }
      case statement_kind::output_section:
        mark_kept_sections(static_cast<output_section_statement *>(s)->children.head);
        break;
      case statement_kind::group:
        mark_kept_sections(static_cast<group_statement *>(s)->children.head);
        break;
      case statement_kind::constructors:
        // The constructors statement holds no children of its own; they are in a list shared by
        // the whole link.
        mark_kept_sections(the_link().statements->constructor_list.head);
        break;
      default:
        break;
    }
  }
}

}  // namespace

namespace {

// Each input's relocations are scanned once all symbols are known, so that
// the back end can count GOT, PLT and dynamic relocation needs.  Static
// links scan too (indirect functions, TLS sequences); the linker sections
// that stay empty are dropped before allocation.
void check_relocations() {
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    if (f->the_file == nullptr || f->has(input_flag_claimed) || f->has(input_flag_just_syms))
      continue;
    if (!vof_link_check_relocs(f->the_file, &the_link().link_info))
      ld_report("%P%F: %B: relocation scan failed: %E\n", f->the_file);
  }
}

}  // namespace

// The KEEP marks must be set before sections are collected, so that the collector can see them.
// They are set even when collection is off.
void collect_garbage() {
  link_run &link = the_link();
  mark_kept_sections(link.statements->statement_list_main.head);
  if (vof_link_relocatable(&link.link_info)) {
    for (input_statement *f = link.statements->loaded_file_chain.head; f != nullptr;
         f = f->next_loaded) {
      if (f->the_file == nullptr || f->has(input_flag_claimed)) continue;
      // A relocatable link brings excluded sections back, except for debugging sections, which
      // stay as they were.
      for (vof_section *s = f->the_file->first_section; s != nullptr; s = s->next)
        if ((s->flags & DEBUGGING) == 0) s->flags &= ~uint32_t{EXCLUDE};
    }
  }
  if (link.link_info.collect_garbage &&
      !vof_gc_sections(link.link_info.output_file, &link.link_info))
    ld_report("%P%F: gc-sections failed: %E\n");
}

// ------------------------------------------------------------------ checks

void define_startof_sizeof() {
  // Gives values to references of the form .startof.NAME and .sizeof.NAME; for ".text" the first
  // is ".startof..text". Only symbols already referenced and still undefined are filled in, so
  // among sections of the same name the first one wins. Sizes must be known by now.
  vof *output = the_link().link_info.output_file;
  for (vof_section *s = output->first_section; s != nullptr; s = s->next) {
    std::string start = std::string(".startof.") + s->name;
    vof_link_hash_entry *h = lookup(start.c_str());
    if (h != nullptr && (h->type == link_hash_undefined || h->type == link_hash_undefweak)) {
      h->type = link_hash_defined;
      h->u.def.value = 0;
      h->u.def.section = s;
    }
    std::string size = std::string(".sizeof.") + s->name;
    h = lookup(size.c_str());
    if (h != nullptr && (h->type == link_hash_undefined || h->type == link_hash_undefweak)) {
      h->type = link_hash_defined;
      // The size is converted from octets to target bytes: 0x20 octets with a shift of 1 give
      // 0x10. It is a plain number and not an address, hence the absolute section.
      h->u.def.value = s->size >> the_link().sizing->octets_per_byte_shift;
      h->u.def.section = vof_abs_section_ptr;
    }
  }
}

void check_section_addresses() {
  link_run &link = the_link();
  vof *output = link.link_info.output_file;
  if (output->section_count <= 1) return;
  std::vector<vof_section *> loaded;
  // Only sections that take up load memory matter. Empty ones are left out because their end,
  // start plus size minus one, would fall before their start.
  for (vof_section *s = output->first_section; s != nullptr; s = s->next)
    if ((s->flags & (LOAD | ALLOC)) == (LOAD | ALLOC) && s->size != 0) loaded.push_back(s);
  if (loaded.size() <= 1) return;
  // Sorting by load address lets the loop compare neighbours only: if any later section starts
  // inside an earlier one, the section right after that earlier one does too. The id settles equal
  // addresses, so the messages come in a fixed order.
  std::stable_sort(loaded.begin(), loaded.end(), [](const vof_section *a, const vof_section *b) {
    if (a->lma != b->lma) return a->lma < b->lma;
    return a->id < b->id;
  });
  for (size_t i = 1; i < loaded.size(); ++i) {
    vof_section *p = loaded[i - 1];
    vof_section *s = loaded[i];
    uint64_t p_start = p->lma;
    uint64_t p_end = p_start + (p->size >> link.sizing->octets_per_byte_shift) - 1;
    uint64_t s_start = s->lma;
    uint64_t s_end = s_start + (s->size >> link.sizing->octets_per_byte_shift) - 1;
    // Ends are inclusive: a section at 0x1000 of size 0x100 ends at 0x10ff, so the next may start
    // at 0x1100. The second test catches a section that wraps past the top of the address space.
    if (s_start <= p_end || p_end < p_start)
      ld_report("%X%P: section %s loaded at [%V,%V] overlaps section %s loaded at [%V,%V]\n",
                s->name, s_start, s_end, p->name, p_start, p_end);
  }
  // The excess is how far the region's current address lies past its end: origin 0x1000, length
  // 0x100 and current 0x1120 give 32 bytes.
  for (memory_region *r = link.regions->memory_region_list.head; r != nullptr; r = r->next)
    if (r->had_full_message)
      ld_report("%X%P: region `%s' overflowed by %ld bytes\n", r->names.name,
                static_cast<long>(r->current - (r->origin + r->length)));
}

// Tries the entry name as a defined symbol, then as a number, then falls back to the start of
// .text. It needs final section addresses, so it comes last in the pass.
void set_entry_address() {
  link_run &link = the_link();
  symbol_state &symbols = *link.symbols;
  bool executable =
      link.link_info.output_kind == output_executable || link.link_info.output_kind == output_pie;
  // A missing entry symbol is worth a warning only where an entry is expected: in executables, in
  // relocatable links that collect garbage, or when the user named one.
  bool warn = executable ||
              (vof_link_relocatable(&link.link_info) && link.link_info.collect_garbage) ||
              symbols.entry_from_command_line;
  if (vof_link_relocatable(&link.link_info) && link.link_info.collect_garbage &&
      !symbols.entry_from_command_line && !symbols.undefined_from_command_line)
    ld_report("%P%F: gc-sections requires either an entry or an undefined symbol\n");
  const char *name = symbols.entry_symbol;
  // The default name was not asked for by the user, so failing to find it is not reported.
  if (name == nullptr) {
    name = link.layout->default_entry_name;
    warn = false;
  }
  vof *output = link.link_info.output_file;
  vof_link_hash_entry *h = lookup(name);
  // A symbol whose section was not placed in the output has no address to offer, and the search
  // goes on as if it were undefined.
  if (is_defined(h) && h->u.def.section->output_section != nullptr) {
    vof_section *s = h->u.def.section;
    output->entry_address = h->u.def.value + s->output_section->vma + s->output_offset;
    return;
  }
  const char *end = nullptr;
  vof_vma value = vof_vma_from_string(name, &end, 0);
  // The whole name must be a number. A symbol name that merely begins with digits is not taken as
  // an address.
  if (end != nullptr && end != name && *end == '\0') {
    output->entry_address = value;
    return;
  }
  vof_section *text = vof_section_by_name(output, ".text");
  if (text != nullptr) {
    if (warn)
      ld_report("%P: warning: cannot find entry symbol %s; defaulting to %V\n", name, text->vma);
    output->entry_address = text->vma;
  } else if (warn) {
    ld_report("%P: warning: cannot find entry symbol %s; not setting start address\n", name);
  }
}

// ------------------------------------------------------------------ the pass

namespace {

// Builds the list of symbols that garbage collection starts from: the fini, init and entry names,
// then the undefined symbols. The nodes belong to the layout state and are rebuilt on each call.
void set_gc_roots() {
  link_run &link = the_link();
  layout_state &layout = *link.layout;
  symbol_state &symbols = *link.symbols;
  layout.gc_root_nodes.clear();
  std::vector<const char *> names;
  if (link.link_info.fini_name != nullptr) names.push_back(link.link_info.fini_name);
  if (link.link_info.init_name != nullptr) names.push_back(link.link_info.init_name);
  if (symbols.entry_symbol != nullptr) names.push_back(symbols.entry_symbol);
  for (name_node *n = symbols.undefined_symbol_list; n != nullptr; n = n->next)
    names.push_back(n->name);
  // The vector gets its full size before any links are made, because the nodes point at one
  // another and growing it later would leave those pointers dangling.
  layout.gc_root_nodes.resize(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    layout.gc_root_nodes[i].name = names[i];
    layout.gc_root_nodes[i].next = i + 1 < names.size() ? &layout.gc_root_nodes[i + 1] : nullptr;
  }
  link.link_info.gc_roots = layout.gc_root_nodes.empty() ? nullptr : layout.gc_root_nodes.data();
}

// -1 leaves the choice to the link: checks in final links.
bool section_checks_on() {
  return the_link().config.section_check_mode > 0 ||
         (the_link().config.section_check_mode < 0 && !vof_link_relocatable(&the_link().link_info));
}

// States 0 and 1 count as enabled. The cast turns a negative state into a very large number, so
// one comparison rules out both negative states and those above 1.
bool relaxation_enabled() { return static_cast<unsigned>(the_link().link_extra.relax_state) <= 1; }

}  // namespace

// Runs the whole pass once. The steps share the link's global state and each relies on what
// earlier ones left there, so a step can be moved only after checking what it reads.
void process_link_statements() {
  link_run &link = the_link();
  statement_state &statements = *link.statements;
  finalize_dynamic_list();
  statements.current_input_target = link.default_target;
  for_each_statement(open_output_statement, nullptr);
  if (link.link_info.output_file == nullptr)
    ld_internal_error(__FILE__, __LINE__, "process_link_statements");
  compute_octets_per_byte();
  link.expressions->expression_hooks.section_for_assignment = section_for_assignment;
  link.symbols->enter_undefined = enter_undefined_symbol;
  emulation_add_output_sections();
  // Oldest first, as they were given.
  std::vector<const char *> undefined;
  for (name_node *n = link.symbols->undefined_symbol_list; n != nullptr; n = n->next)
    undefined.push_back(n->name);
  // The list has its newest entry first, hence the reverse walk.
  for (auto it = undefined.rbegin(); it != undefined.rend(); ++it) enter_undefined_symbol(*it);
  if (!vof_already_linked_table_setup()) ld_report("%P%F: Failed to create hash table\n");
  // Set a second time because the walk that opened the output left the last target statement's
  // value here; the inputs must start from the default again.
  statements.current_input_target = link.default_target;
  open_statement_inputs(statements.statement_list_main.head, open_normal);
  if (plugins_active()) splice_plugin_inputs();
  // The roots must be ready before collect_garbage() runs, and are set only now so that symbols
  // added to the undefined list during loading are included.
  set_gc_roots();
  emulation_inputs_loaded();
  map_print_as_needed_notes();
  vof_already_linked_table_release();
  check_input_compatibility();
  if (link.command_line.version_exports_section != nullptr)
    add_version_exports(link.command_line.version_exports_section);
  build_constructor_sets();
  run_assignments(phase_mark);
  evaluate_region_bounds();
  link.expressions->expression_state.phase = phase_first;
  allocate_commons();
  // This comes after the commons are defined and before garbage is collected, so the back end
  // counts its needs while every input section is still present.
  if (!vof_link_relocatable(&link.link_info)) check_relocations();
  collect_garbage();
  apply_sort_section_option(statements.statement_list_main.head);
  advance_layout_pass();
  // Script patterns claim their sections first, then insert statements move theirs, and only then
  // are orphans placed, since an orphan is a section that nothing else has claimed.
  map_inputs_to_outputs(statements.statement_list_main.head, nullptr, nullptr);
  apply_insert_statements();
  place_orphans();
  if (!vof_link_relocatable(&link.link_info)) {
    if (!vof_merge_sections(link.link_info.output_file, &link.link_info))
      ld_report("%P%F: merging sections failed: %E\n");
    vof_section *text = vof_section_by_name(link.link_info.output_file, ".text");
    if (text != nullptr) {
      if (link.config.text_read_only)
        text->flags |= READONLY;
      else
        text->flags &= ~uint32_t{READONLY};
    }
  }
  emulation_layout_starting();
  record_program_headers();
  // Relro is dropped when the script marks no start for it or no input section would fall in it.
  // This has to be settled before sizes are worked out.
  if (link.link_extra.relro && !vof_link_relocatable(&link.link_info) &&
      (link.sizing->relro_start_statement == nullptr ||
       !find_relro_inputs(link.sizing->relro_start_statement)))
    link.link_extra.relro = false;
  size_sections(nullptr, !relaxation_enabled());
  emulation_layout_done();
  // Done between sizing and the final assignments, so that the sizes are known and script
  // expressions can use these symbols.
  if (!vof_link_relocatable(&link.link_info)) define_startof_sizeof();
  run_assignments(phase_final);
  emulation_link_finishing();
  expression_finish_symbols();
  // The checks and the entry address read final addresses and symbol values, so they follow the
  // last evaluation of the script.
  if (section_checks_on()) check_section_addresses();
  check_required_symbols();
  set_entry_address();
}

// Instantiated explicitly so that other source files can link against the maker and the deleter
// without having their definitions at hand.
template struct state_deleter<layout_state>;
template owned_state<layout_state> make_state<layout_state>();
