// SPARC ELF layout hooks: sections the linker makes once the inputs are
// known, the .gnu.warning sections, segment layout until the program
// headers settle, and the placement of orphans next to a section of their
// class (text, read-only data, TLS, data, bss, relocations, notes...).
#include "ld/emul/sparc_layout.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ld/build_id.h"
#include "ld/emul/emulation.h"
#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/sizing.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/link.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// ELF section types the placement looks at.
constexpr unsigned sht_rela = 4;
// These values are fixed by the ELF format; is_note and is_relocation_section compare them with
// the type an ELF input section carries.
constexpr unsigned sht_note = 7;
constexpr unsigned sht_rel = 9;

// These sets stand in initial_places and reach the script_flags of a class's output section where
// the script left them at 0.
constexpr uint32_t text_flags = HAS_CONTENTS | ALLOC | LOAD | READONLY | CODE;
constexpr uint32_t rodata_flags = HAS_CONTENTS | ALLOC | LOAD | READONLY | DATA;
constexpr uint32_t tdata_flags = HAS_CONTENTS | ALLOC | LOAD | DATA | THREAD_LOCAL;
constexpr uint32_t data_flags = HAS_CONTENTS | ALLOC | LOAD | DATA;
constexpr uint32_t sdata_flags = HAS_CONTENTS | ALLOC | LOAD | DATA | SMALL_DATA;

// The values index sparc_orphan_places, so their order must match the rows of initial_places, and
// the count must stay equal to the array size of 9.
enum place_index : int {
  place_text,
  place_rodata,
  place_tdata,
  place_data,
  place_bss,
  place_rel,
  place_interp,
  place_sdata,
  place_comment,
};

// The relocation row has no name because its place depends on the orphan: find_relocation_anchor
// looks it up when the first such orphan arrives. The .bss row has ALLOC alone, as it neither
// loads nor holds contents.
constexpr orphan_place initial_places[9] = {
    {".text", text_flags, nullptr, nullptr, nullptr, nullptr},
    {".rodata", rodata_flags, nullptr, nullptr, nullptr, nullptr},
    {".tdata", tdata_flags, nullptr, nullptr, nullptr, nullptr},
    {".data", data_flags, nullptr, nullptr, nullptr, nullptr},
    {".bss", ALLOC, nullptr, nullptr, nullptr, nullptr},
    {nullptr, rodata_flags, nullptr, nullptr, nullptr, nullptr},
    {".interp", rodata_flags, nullptr, nullptr, nullptr, nullptr},
    {".sdata", sdata_flags, nullptr, nullptr, nullptr, nullptr},
    {".comment", HAS_CONTENTS, nullptr, nullptr, nullptr, nullptr},
};

bool is_elf(const vof *file) { return vof_flavour_of(file) == FLAVOUR_ELF; }

bool starts_with(const char *text, const char *prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

unsigned elf_type(const vof_section *s) { return vof_elf_section_type(s); }

bool same_elf_type(vof_section *output_section, vof_section *input) {
  return _vof_elf_sections_same_type(the_link().link_info.output_file, output_section, input->owner,
                                     input);
}

// -r -z execstack / noexecstack: a marker of the stack's wishes.
void add_stack_note() {
  // Equal flags mean that neither wish was made, as the two -z keywords always set one and clear
  // the other. CODE on the marker asks for an executable stack. It hangs on the first loaded file,
  // so with no such file there is no marker.
  link_run &link = the_link();
  if (link.link_info.stack_exec == link.link_info.stack_noexec) return;
  input_statement *first = link.statements->loaded_file_chain.head;
  if (first == nullptr || first->the_file == nullptr) return;
  uint32_t flags = link.link_info.stack_exec ? uint32_t{CODE | READONLY} : uint32_t{READONLY};
  (void)vof_new_section_with_flags(first->the_file, ".note.GNU-stack", flags);
}

// 0 none, 1 DWARF2 .eh_frame, 2 compact .eh_frame_entry.
int frame_kind(vof *file) {
  int kind = 0;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    // Sections are not mapped yet here: only a discarded one is skipped.
    if (s->output_section == vof_abs_section_ptr || (s->flags & EXCLUDE) != 0) continue;
    // A compact entry decides the file's kind at once, even when a .eh_frame came before it. A
    // .eh_frame of 8 bytes or less does not count: the 4-byte zero that ends a frame list, for
    // one, describes no function.
    if (starts_with(s->name, ".eh_frame_entry")) return 2;
    if (std::strcmp(s->name, ".eh_frame") == 0 && s->size > 8) kind = 1;
  }
  return kind;
}

// Makes at most one .eh_frame_hdr for the link, owned by an input file. The first file with frame
// data settles the kind. DWARF2 frames get a header only if unwind_index_kind was already set, as
// --eh-frame-hdr does, while compact entries set it to 2 themselves.
void add_eh_frame_header() {
  link_run &link = the_link();
  if (link.link_info.traditional) return;
  vof *chosen = nullptr;
  vof *dwarf_file = nullptr;
  int first_kind = 0;
  bool warning_armed = false;
  for (input_statement *f = link.statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    if (f->the_file == nullptr) continue;
    int kind = frame_kind(f->the_file);
    if (kind == 0) continue;
    // Noted before the kinds are compared, so the message below has a file to name in either
    // order: DWARF2 first and compact later, or the reverse.
    if (kind == 1 && dwarf_file == nullptr) dwarf_file = f->the_file;
    if (first_kind != 0 && kind != first_kind)
      ld_report("%P%F: compact frame descriptions incompatible with DWARF2 .eh_frame from %B\n",
                dwarf_file);
    if (kind == 2) link.link_info.unwind_index_kind = 2;
    // Entered once, for the first file with frame data; later files are only checked against its
    // kind.
    if (first_kind == 0) {
      first_kind = kind;
      if (kind == 2 || link.link_info.unwind_index_kind != 0) {
        if (is_elf(f->the_file)) chosen = f->the_file;
        warning_armed = true;
      }
    }
  }
  if (chosen != nullptr) {
    vof_section *s = vof_new_section_with_flags(
        chosen, ".eh_frame_hdr",
        HAS_CONTENTS | ALLOC | LOAD | CONTENTS_IN_MEMORY | CREATED_BY_LINKER | READONLY);
    if (s != nullptr) {
      // The power is of two, so the header is aligned to 4 bytes.
      s->alignment_power = 2;
      vof_elf_set_eh_frame_hdr_section(link.link_info.output_file, s);
      // The warning stays armed if no ELF file was chosen or the section could not be made.
      warning_armed = false;
    }
  }
  if (warning_armed)
    ld_report("%P: warning: Cannot create .eh_frame_hdr section, --eh-frame-hdr ignored.\n");
}

}  // namespace

sparc_layout_state::sparc_layout_state() {
  // Copies the table so that each link has its own places: the statement found for a class is kept
  // in them and belongs to one link.
  for (size_t i = 0; i < 9; ++i) sparc_orphan_places[i] = initial_places[i];
}

void sparc_inputs_loaded() {
  default_nothing();
  // The steps below work on ELF link data, so a link with another kind of hash table, or none,
  // gets no sections from here.
  if (the_link().link_info.hash == nullptr ||
      the_link().link_info.hash->kind != link_hash_table_elf)
    return;
  add_build_id_section();
  // A relocatable link gets the build ID and perhaps the stack marker, but no frame header and no
  // search for needed libraries.
  if (vof_link_relocatable(&the_link().link_info)) {
    add_stack_note();
    return;
  }
  add_eh_frame_header();
  resolve_needed_libraries();
  // Must follow add_eh_frame_header, which raises the kind to 2 when it meets compact entries.
  if (the_link().link_info.unwind_index_kind == 2 &&
      !vof_elf_scan_eh_frame_entries(the_link().link_info.output_file, &the_link().link_info))
    ld_report("%P%F: Failed to parse EH frame entries.\n");
}

namespace {

// A .gnu.warning section's text is a warning for every link with the file;
// the section itself takes no room.
void report_gnu_warnings() {
  for (input_statement *f = the_link().statements->input_statement_chain.head; f != nullptr;
       f = f->next_input) {
    if (f->has(input_flag_just_syms) || f->the_file == nullptr) continue;
    if (vof_format_of(f->the_file) != vof_object) continue;
    vof_section *s = vof_section_by_name(f->the_file, ".gnu.warning");
    if (s == nullptr) continue;
    // The string keeps a NUL of its own after the bytes read, so c_str() ends properly even if the
    // section's text does not. An empty section gives an empty warning and is not read.
    std::string text(static_cast<size_t>(s->size), '\0');
    if (s->size != 0 && !vof_get_section_contents(f->the_file, s, text.data(), 0, s->size))
      ld_report("%F%B: Can't read contents of section .gnu.warning: %E\n", f->the_file);
    the_link().link_info.callbacks->on_warning(&the_link().link_info, text.c_str(), nullptr,
                                               f->the_file, nullptr, 0);
    vof_section *o = s->output_section;
    // If the output section already counts this input, its room is taken back. The size test keeps
    // the unsigned subtraction from wrapping: 40 less 24 leaves 16, but 16 less 24 would become a
    // huge size.
    if (o != nullptr && o != vof_abs_section_ptr && o->size >= s->size) o->size -= s->size;
    // Cleared only after the text was read and the output size corrected, since both need the old
    // size.
    s->size = 0;
    s->flags |= EXCLUDE | KEEP;
  }
}

}  // namespace

namespace {

// Hands the dynamic settings of the command line to the ELF linker, with empty strings turned into
// null. Runs after the script's assignments are recorded, so that symbols they export are known
// when sizes are set.
void size_dynamic_sections() {
  link_run &link = the_link();
  std::string run_path = link.command_line.rpath;
  // LD_RUN_PATH counts only when the command line gave no run path; the two are never joined.
  if (run_path.empty()) {
    const char *from_environment = std::getenv("LD_RUN_PATH");
    if (from_environment != nullptr) run_path = from_environment;
  }
  std::vector<const char *> filters;
  for (const std::string &f : link.command_line.auxiliary_filters) filters.push_back(f.c_str());
  // The null ends the list, which is handed over without a count. The other pointers borrow from
  // command_line, whose strings must not change during the call.
  filters.push_back(nullptr);
  vof_section *interpreter = nullptr;
  if (!vof_elf_size_dynamic_output(
          link.link_info.output_file, link.command_line.soname,
          run_path.empty() ? nullptr : run_path.c_str(), link.command_line.filter_shlib,
          link.emulation->audit_list.empty() ? nullptr : link.emulation->audit_list.c_str(),
          link.emulation->depaudit_list.empty() ? nullptr : link.emulation->depaudit_list.c_str(),
          filters.data(), &link.link_info, &interpreter))
    ld_report("%P%F: failed to set dynamic section sizes: %E\n");
  // Replaces the interpreter name only if the option was given and the output has such a section.
  // The contents are not copied, so the command line's string must last until the section is
  // written and must not be modified through this pointer. For "/lib/ld.so.1", 12 characters, the
  // size is 13.
  if (link.command_line.interpreter != nullptr && interpreter != nullptr) {
    // The section's contents are the name with its NUL.
    interpreter->contents =
        reinterpret_cast<uint8_t *>(const_cast<char *>(link.command_line.interpreter));
    interpreter->size = std::strlen(link.command_line.interpreter) + 1;
  }
}

}  // namespace

namespace {

// Tells the ELF linker of every symbol the scripts assign, so that shared
// objects see the script's value and a shared output exports it.
void record_script_assignments(const expression_tree *tree) {
  // Recurses into all children of a node but the last, and loops on that one, so a long chain on
  // the last side does not deepen the stack. Other node kinds end the walk.
  while (tree != nullptr) {
    switch (tree->kind) {
      case node_class::assignment:
      case node_class::provide:
      case node_class::provided:
        // The location counter "." is no symbol and is skipped, but its value is still walked.
        // Both PROVIDE kinds pass true for the fourth argument, a plain assignment false.
        if (std::strcmp(tree->name, ".") != 0 &&
            !vof_elf_record_link_assignment(the_link().link_info.output_file, &the_link().link_info,
                                            tree->name, tree->kind != node_class::assignment,
                                            tree->hidden))
          ld_report("%P%F: failed to record assignment to %s: %E\n", tree->name);
        tree = tree->left;
        break;
      case node_class::binary:
        record_script_assignments(tree->left);
        tree = tree->right;
        break;
      case node_class::trinary:
        record_script_assignments(tree->left);
        record_script_assignments(tree->right);
        tree = tree->third;
        break;
      case node_class::unary:
        tree = tree->left;
        break;
      default:
        return;
    }
  }
}

// Called for each statement in turn; the kind must be tested before the cast, as only assignments
// have an expression to walk.
void record_statement_assignments(link_statement *statement, void *) {
  if (statement->kind == statement_kind::assignment)
    record_script_assignments(static_cast<assignment_statement *>(statement)->expression);
}

}  // namespace

void default_layout_starting() {
  // A relocatable link keeps its empty output sections.
  if (!vof_link_relocatable(&the_link().link_info)) strip_empty_output_sections();
}

// Order matters here: script assignments are recorded before dynamic sections are sized, warnings
// are emptied before empty output sections are stripped, and the dynamic symbol tables are sized
// last, for the sections that stay.
void sparc_layout_starting() {
  link_run &link = the_link();
  bool elf_table =
      link.link_info.hash != nullptr && link.link_info.hash->kind == link_hash_table_elf;
  vof_link_hash_entry *ehdr = nullptr;
  vof_link_hash_type saved_type = link_hash_new;
  decltype(vof_link_hash_entry::u) saved_value{};
  if (elf_table && !vof_link_relocatable(&link.link_info)) {
    // Looks the symbol up without creating it, so a link that never mentions __ehdr_start is left
    // alone.
    ehdr = vof_link_hash_lookup(link.link_info.hash, "__ehdr_start", false, false, true);
    if (ehdr != nullptr && (ehdr->type == link_hash_new || ehdr->type == link_hash_undefined ||
                            ehdr->type == link_hash_undefweak || ehdr->type == link_hash_common)) {
      vof_hide_link_symbol(link.link_info.output_file, &link.link_info, ehdr);
      // Saved after the hiding call, so that what this call changes is part of the state put back
      // at the end. The whole union is saved because writing u.def overwrites whatever other
      // member was in use.
      saved_type = ehdr->type;
      saved_value = ehdr->u;
      // Defined for now, so that sizing does not take it for undefined.
      ehdr->type = link_hash_defined;
      ehdr->u.def.section = vof_abs_section_ptr;
      ehdr->u.def.value = 0;
    } else {
      // The symbol is absent or has a real definition; null also tells the end of the function
      // that there is nothing to put back.
      ehdr = nullptr;
    }
  }
  if (elf_table) {
    (void)_vof_elf_tls_section_setup(link.link_info.output_file, &link.link_info);
    for_each_statement(record_statement_assignments, nullptr);
    // No stack-size symbol on this target (so no failure): only
    // -z stack-size sets the size.
    (void)vof_elf_set_stack_segment_size(link.link_info.output_file, &link.link_info, nullptr, 0);
    size_dynamic_sections();
  }
  report_gnu_warnings();
  default_layout_starting();
  if (elf_table && !vof_elf_size_dynsym_hash_dynstr(link.link_info.output_file, &link.link_info))
    ld_report("%P%F: failed to set dynamic section sizes: %E\n");
  if (ehdr != nullptr) {
    // The absolute value 0 served the sizing only. With its former state back, the symbol no
    // longer counts as defined at address 0.
    ehdr->type = saved_type;
    ehdr->u = saved_value;
  }
}

// Dropping unneeded frame or stab data may shrink sections, so it comes before the layout loop.
// Each round then lays out the sections, maps them to segments and compares the size of the
// program headers before and after; a changed size moves the sections behind them and calls for
// another round.
void sparc_layout_done() {
  link_run &link = the_link();
  vof *output = link.link_info.output_file;
  bool need_layout = false;
  if (is_elf(output)) {
    // Negative is a failure, 0 means nothing changed, and a positive result makes the first
    // relax_sections call lay out again.
    int changed = vof_elf_drop_unneeded_info(output, &link.link_info);
    if (changed < 0) {
      ld_report("%X%P: .eh_frame/.stab edit: %E\n");
      return;
    }
    need_layout = changed != 0;
  }
  for (int tries = 0; tries < 10; ++tries) {
    relax_sections(need_layout);
    // Without segments to map, one pass is enough.
    if (!is_elf(output) || vof_link_relocatable(&link.link_info)) return;
    uint64_t before = 0;
    uint64_t after = 0;
    if (!vof_elf_map_sections_to_segments(output, &link.link_info,
                                          link.regions->program_header_list.head != nullptr,
                                          &before, &after))
      ld_report("%F%P: map sections to segments failed: %E\n");
    if (after == before) return;
    // From the fifth round on a shrinking size is refused and the larger one kept, so that two
    // layouts cannot alternate for ever. With 32-byte headers, before = 192 and after = 160 keeps
    // room for six headers though five are needed. A growing size still gets further rounds.
    if (tries >= 4 && after < before) {
      vof_elf_set_program_header_size(output, before);
      return;
    }
    need_layout = true;
  }
  // Reached only when ten rounds went by without a settled size.
  ld_report("%P%F: looping in map_segments");
}

// ------------------------------------------------------------------ orphans

namespace {

// The output section statement after which a relocation orphan goes.
output_section_statement *find_relocation_anchor(const char *name, bool dynamic) {
  // The length test keeps name[4] inside the string; ".rela.dyn" has 'a' there, ".rel.dyn" a dot.
  bool rela = std::strlen(name) > 4 && name[4] == 'a';
  output_section_statement *last = nullptr, *last_alloc = nullptr, *last_ro_alloc = nullptr;
  output_section_statement *last_rel = nullptr, *last_rel_alloc = nullptr;
  for (output_section_statement *os = the_link().statements->output_section_list.head;
       os != nullptr; os = os->next_output) {
    if (os->constraint >= 0 && starts_with(os->name, ".rel")) {
      // The prefix test has matched four characters, so name[4] is at worst the ending NUL.
      bool os_rela = os->name[4] == 'a';
      const char *rest = os->name + (os_rela ? 5 : 4);
      // The search stops ahead of .rel.plt or .rela.plt, and for combined dynamic relocations
      // ahead of the first .rel section of any name. The orphan thus goes after something that
      // precedes them.
      if (dynamic || std::strcmp(rest, ".plt") == 0) break;
      // A section of the orphan's own kind replaces earlier finds; one of the other kind counts
      // only while nothing was found. For .rela.x and the order .rel.a, .rela.b, .rel.c the anchor
      // is .rela.b.
      if (rela == os_rela || last_rel == nullptr) {
        last_rel = os;
        if (os->section != nullptr && (os->section->flags & ALLOC) != 0) last_rel_alloc = os;
      }
    }
    last = os;
    if (os->section != nullptr && (os->section->flags & ALLOC) != 0) {
      last_alloc = os;
      if ((os->section->flags & READONLY) != 0) last_ro_alloc = os;
    }
  }
  // From best to worst: an allocated relocation section, any relocation section, the last
  // read-only allocated one, the last allocated one, the last one seen. Null results only if the
  // search saw none before it stopped.
  if (last_rel_alloc != nullptr) return last_rel_alloc;
  if (last_rel != nullptr) return last_rel;
  if (last_ro_alloc != nullptr) return last_ro_alloc;
  if (last_alloc != nullptr) return last_alloc;
  return last;
}

// Same-name sections still to be placed decide the orphan's flags: it
// stays read-only only if they all are.
uint32_t combined_flags(vof_section *section, const char *name) {
  uint32_t flags = section->flags;
  bool started = false;
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    // Files before the orphan's own are passed over; the scan covers its owner and those loaded
    // after it.
    if (f->the_file == section->owner) started = true;
    if (!started || f->the_file == nullptr || f->has(input_flag_just_syms)) continue;
    if ((f->the_file->flags & DYNAMIC) != 0) continue;
    for (vof_section *s = f->the_file->first_section; s != nullptr; s = s->next) {
      if (s == section || s->output_section != nullptr || (s->flags & EXCLUDE) != 0) continue;
      if (std::strcmp(s->name, name) != 0) continue;
      // A section that differs in ALLOC, LOAD or ELF type does not count, even with the same name.
      if (((s->flags ^ section->flags) & (ALLOC | LOAD)) != 0) continue;
      if (!_vof_elf_sections_same_type(the_link().link_info.output_file, s, section->owner,
                                       section))
        continue;
      // One writable namesake is enough: a read-only .foo in the first file and a writable .foo in
      // the second make the first be placed with data, not with read-only data.
      if ((s->flags & READONLY) == 0) flags &= ~uint32_t{READONLY};
    }
  }
  return flags;
}

// Has the shape find_output_section_by_flags takes for its match callback.
bool same_type_match(vof *output, vof_section *candidate, vof *input, vof_section *section) {
  return _vof_elf_sections_same_type(output, candidate, input, section);
}

// For ELF input the section type decides and the name is ignored; other formats have only the name
// to go by.
bool is_note(const vof_section *s, const vof *file) {
  return is_elf(file) ? elf_type(s) == sht_note : starts_with(s->name, ".note");
}

bool is_relocation_section(const vof_section *s, const vof *file) {
  if (is_elf(file)) return elf_type(s) == sht_rela || elf_type(s) == sht_rel;
  return starts_with(s->name, ".rel");
}

}  // namespace

// Tries an output section of the same name first, then picks a class by flags and inserts a new
// output section after that class's statement. Returns the statement that took the section.
output_section_statement *sparc_orphan_placement(vof_section *section, const char *name,
                                                 int constraint) {
  link_run &link = the_link();
  sparc_layout_state &sparc_layout = *link.sparc_layout;
  vof *input = section->owner;
  bool dynamic_relocs = false;
  // With combined relocations, allocated relocation sections of a final link gather under one name
  // per kind. Only the local name changes; section->name keeps the input's own.
  if (!vof_link_relocatable(&link.link_info) && link.link_info.combine_relocs &&
      (section->flags & ALLOC) != 0) {
    if (is_elf(input)) {
      if (elf_type(section) == sht_rela) {
        name = ".rela.dyn";
        dynamic_relocs = true;
      } else if (elf_type(section) == sht_rel) {
        name = ".rel.dyn";
        dynamic_relocs = true;
      }
    } else if (starts_with(name, ".rel")) {
      name = std::strlen(name) > 4 && name[4] == 'a' ? ".rela.dyn" : ".rel.dyn";
      dynamic_relocs = true;
    }
  }

  if (constraint == 0) {
    output_section_statement *remembered = nullptr;
    bool any = false;
    for (output_section_statement *os = output_section_get(name, 0, false); os != nullptr;
         os = next_same_name_output_section(os, 0)) {
      any = true;
      vof_section *o = os->section;
      if (o == nullptr) {
        // An output section statement without a section yet fits any flags, but is used only if no
        // existing section matches. The last such statement wins.
        remembered = os;
        continue;
      }
      // Flags of 0 put no demand on the orphan; otherwise ALLOC, LOAD and the ELF type must agree.
      if (o->flags == 0 ||
          (((o->flags ^ section->flags) & (ALLOC | LOAD)) == 0 && same_elf_type(o, section))) {
        attach_input_section(&os->children, section, nullptr, os);
        return os;
      }
    }
    if (remembered != nullptr) {
      attach_input_section(&remembered->children, section, nullptr, remembered);
      return remembered;
    }
    // The name is taken, but by sections the orphan does not match; SPECIAL passes that on to
    // insert_orphan_section.
    if (any) constraint = tok::SPECIAL;
  }

  // Done once per link, at the first orphan that gets this far, because the constructor runs
  // without looking at the script's statements. Flags the script has set are kept.
  if (!sparc_layout.places_initialized) {
    sparc_layout.places_initialized = true;
    for (orphan_place &p : sparc_layout.sparc_orphan_places) {
      if (p.name == nullptr) continue;
      output_section_statement *os = output_section_get(p.name, 0, false);
      if (os != nullptr && os->script_flags == 0) os->script_flags = p.flags;
    }
  }

  bool executable =
      !vof_link_relocatable(&link.link_info) && link.link_info.output_kind != output_shared;
  // The trailing dot matters: these are the per-symbol warnings, which go into .text whatever
  // their flags, while plain .gnu.warning is handled by report_gnu_warnings.
  if (executable && starts_with(section->name, ".gnu.warning.")) {
    output_section_statement *text = sparc_layout.sparc_orphan_places[place_text].statement;
    if (text == nullptr) text = output_section_get(".text", 0, false);
    if (text != nullptr) {
      attach_input_section(&text->children, section, nullptr, text);
      return text;
    }
  }

  uint32_t flags = combined_flags(section, section->name);
  orphan_place *place = nullptr;
  // The first match wins, so the order carries meaning. A .tbss section, with ALLOC and
  // THREAD_LOCAL, fails the bss test because of THREAD_LOCAL and lands with .tdata. Notes are
  // taken out before the writable test, and writable sections before relocations and read-only
  // data. Debugging sections without ALLOC get no place.
  if ((flags & (ALLOC | DEBUGGING)) == 0)
    place = &sparc_layout.sparc_orphan_places[place_comment];
  else if ((flags & ALLOC) == 0)
    place = nullptr;
  else if ((flags & LOAD) != 0 && is_note(section, input))
    place = &sparc_layout.sparc_orphan_places[place_interp];
  else if ((flags & (LOAD | HAS_CONTENTS | THREAD_LOCAL)) == 0)
    place = &sparc_layout.sparc_orphan_places[place_bss];
  else if ((flags & SMALL_DATA) != 0)
    place = &sparc_layout.sparc_orphan_places[place_sdata];
  else if ((flags & THREAD_LOCAL) != 0)
    place = &sparc_layout.sparc_orphan_places[place_tdata];
  else if ((flags & READONLY) == 0)
    place = &sparc_layout.sparc_orphan_places[place_data];
  else if (is_relocation_section(section, input) && (flags & LOAD) != 0)
    place = &sparc_layout.sparc_orphan_places[place_rel];
  else if ((flags & CODE) == 0)
    place = &sparc_layout.sparc_orphan_places[place_rodata];
  else
    place = &sparc_layout.sparc_orphan_places[place_text];

  output_section_statement *after = nullptr;
  if (place != nullptr) {
    // The statement found is kept in the place, so later orphans of the class skip the search.
    if (place->statement == nullptr)
      place->statement = place->name != nullptr ? output_section_get(place->name, 0, false)
                                                : find_relocation_anchor(name, dynamic_relocs);
    after = place->statement;
    // The script has no section for this class: look for one with similar flags, and failing that
    // use the absolute section's statement, so that a class always has something to follow.
    if (after == nullptr)
      after = find_output_section_by_flags(section, flags, &place->statement, same_type_match);
    if (after == nullptr) after = link.statements->absolute_output_section;
  }
  return insert_orphan_section(section, name, constraint, after, place, nullptr, nullptr);
}

// Explicit instantiation emits the code that makes and frees the state here, where its type is
// complete.
template struct state_deleter<sparc_layout_state>;
template owned_state<sparc_layout_state> make_state<sparc_layout_state>();
