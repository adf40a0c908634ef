// The callbacks through which the object-file library asks the linker to
// decide or report while it links, and the symbol-name tables of -y,
// --wrap, --ignore-unresolved-symbol and --retain-symbols-file.  Every
// callback but the printers answers "go on".
#include "ld/callbacks.h"

#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "ld/lang/cref.h"
#include "ld/lang/inputs.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/plugin.h"
#include "ld/search.h"
#include "libmoru/owned_state_make.h"
#include "vof/vof.h"

// Gives the library a table of functions to call during a link and keeps what they must remember
// between calls. default_link_info installs the table; the library then enters with a symbol
// entry, file or section, and the answer leaves as a message, a map line or a change to the link's
// state. The state lives in the link's callbacks member: owned name tables, the last undefined
// name with its repeat count, and the budget for overflow reports. Name tables are made by the
// first insertion, so lookups must accept a null table. This deleter releases a table's contents
// before the object itself.
void hash_table_deleter::operator()(vof_hash_table *table) const {
  vof_hash_table_release(table);
  delete table;
}

namespace {

// A bucket count of 0 selects the library's default size; the small option tables ask for 61.
owned_table make_name_table(unsigned buckets) {
  owned_table table(new vof_hash_table());
  bool made = buckets != 0
                  ? vof_hash_table_init_sized(table.get(), vof_hash_new_entry,
                                              sizeof(vof_hash_entry), buckets)
                  : vof_hash_table_init(table.get(), vof_hash_new_entry, sizeof(vof_hash_entry));
  if (!made) {
    delete table.release();  // nothing to release in a table that never started
    ld_report("%P%F: vof_hash_table_init failed: %E\n");
  }
  return table;
}

// SLOT, made on first use and owned by OWNER.
vof_hash_table *table_in(vof_hash_table *&slot, owned_table &owner, unsigned buckets) {
  // SLOT is the raw pointer that lookups use and OWNER keeps the table alive. They normally match,
  // and then the existing table is returned. If SLOT is null or points to a table not owned here,
  // a new empty table replaces both; names in the former table are not carried over.
  if (slot == nullptr || slot != owner.get()) {
    owner = make_name_table(buckets);
    slot = owner.get();
  }
  return slot;
}

void insert_name(vof_hash_table *table, const char *name, const char *failure) {
  if (vof_hash_lookup(table, name, true, true) == nullptr) ld_report(failure);
}

// A null table means the option was not used, so the answer is no and nothing is created.
bool name_in(vof_hash_table *table, const char *name) {
  return table != nullptr && vof_hash_lookup(table, name, false, false) != nullptr;
}

// Walks through indirect and warning entries to the one that holds the symbol's real state. The
// result may be null, and it is not of those two types, which the switches in the callers rely on.
vof_link_hash_entry *follow_links(vof_link_hash_entry *entry) {
  while (entry != nullptr &&
         (entry->type == link_hash_indirect || entry->type == link_hash_warning))
    entry = entry->u.indirect.link;
  return entry;
}

// The printers the library calls with the link settings first.
void report_error_printer(vof_link_info *, const char *format, ...) {
  // Flushing stdout first keeps the message after earlier ordinary output when both streams go to
  // the same place.
  std::fflush(stdout);
  va_list args;
  va_start(args, format);
  ld_vformat(stderr, format, args, true);
  va_end(args);
  std::fflush(stderr);
}

void map_printer(vof_link_info *, const char *format, ...) {
  va_list args;
  va_start(args, format);
  // Without a map file the text is dropped, but va_start and va_end still have to be paired.
  if (the_link().config.map_file != nullptr)
    ld_vformat(the_link().config.map_file, format, args, false);
  va_end(args);
}

// An undefined entry referenced by FILE that the library does not list yet.
void make_undefined_reference(vof_link_hash_entry *entry, vof *file) {
  // Only an entry that was just created is changed. One that is already undefined, common or
  // defined keeps its state and its file.
  if (entry->type != link_hash_new) return;
  entry->type = link_hash_undefined;
  entry->u.undef.file = file;
}

// A file's relocation against SYMBOL: its section and address.
bool find_reloc_against(vof *file, const char *symbol, vof_section **section, vof_vma *address) {
  asymbol **symbols = input_symbols(file);
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next) {
    int64_t size = vof_reloc_vector_size(file, s);
    if (size < 0) ld_report("%B%F: could not read relocs: %E\n", file);
    if (size == 0) continue;
    // One slot more than the byte size accounts for: with 8-byte pointers, a size of 40 gives 6
    // slots.
    std::vector<vof_reloc_entry *> relocs(static_cast<size_t>(size) / sizeof(vof_reloc_entry *) +
                                          1);
    int64_t count = vof_read_section_relocs(file, s, relocs.data(), symbols);
    if (count < 0) ld_report("%B%F: could not read relocs: %E\n", file);
    for (int64_t i = 0; i < count; ++i) {
      vof_reloc_entry *reloc = relocs[static_cast<size_t>(i)];
      // Relocations without a symbol are skipped, and so are symbols without a name; neither can
      // match by name.
      if (reloc->symbol_ref == nullptr || *reloc->symbol_ref == nullptr) continue;
      const char *name = (*reloc->symbol_ref)->name;
      if (name != nullptr && std::strcmp(name, symbol) == 0) {
        *section = s;
        *address = reloc->address;
        // The first match in section order wins. The address handed back is the place being
        // relocated, not the symbol's own value.
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// The initialisers are positional, so their order must follow the members of vof_link_callbacks.
// Moving an entry would put a function into another callback's slot, and the compiler would notice
// only where the signatures differ.
const vof_link_callbacks link_callback_table = {
    include_archive_member,
    multiple_definition,
    report_multiple_common,
    add_to_constructor_set,
    add_constructor_entry,
    report_link_warning,
    report_undefined_symbol,
    reloc_overflow,
    report_dangerous_reloc,
    report_unattached_reloc,
    notice_symbol,
    report_error_printer,
    map_printer,
    segment_assignment_override,
    nullptr,
    nullptr,
};

// Makes an input statement for an archive member that the link is pulling in, registers it, and
// reports it in the map and the trace. NAME is the symbol that caused the inclusion. SUBSTITUTE is
// written only when a placeholder stands in for the member.
bool include_archive_member(vof_link_info *, vof *member, const char *name, vof **substitute) {
  auto *input = statement_alloc<input_statement>();
  input->filename = vof_file_name(member);
  input->local_name = vof_file_name(member);
  input->the_file = member;
  if (vof *placeholder = claimed_placeholder(member); placeholder != nullptr) {
    input->flags |= input_flag_claimed | input_flag_claim_archive;
    input->the_file = placeholder;
    *substitute = placeholder;
  }
  // Registered only now, when the_file already names the placeholder for a claimed member.
  register_loaded_file(input);
  if (the_link().config.map_file != nullptr) {
    vof_link_hash_entry *entry =
        vof_link_hash_lookup(the_link().link_info.hash, name, false, false, true);
    entry = follow_links(entry);
    vof *referrer = nullptr;
    if (entry != nullptr) {
      // Finds the file to name as the cause. An undefined entry records its file directly, while a
      // defined or common one leads to it through its section. For other types, or without an
      // entry, the referrer stays null.
      switch (entry->type) {
        case link_hash_undefined:
        case link_hash_undefweak:
          referrer = entry->u.undef.file;
          break;
        case link_hash_defined:
        case link_hash_defweak:
          referrer = entry->u.def.section->owner;
          break;
        case link_hash_common:
          referrer = entry->u.common.info->section->owner;
          break;
        default:
          break;
      }
    }
    // The heading is printed before the first member only; the flag lives in the link's state, not
    // in a static variable.
    if (!the_link().callbacks->archive_header_printed) {
      ld_map_info("Archive member included to satisfy reference by file (symbol)\n\n");
      the_link().callbacks->archive_header_printed = true;
    }
    std::string member_text;
    if (member->containing_archive != nullptr)
      member_text = std::string(vof_file_name(member->containing_archive)) + "(" +
                    vof_file_name(member) + ")";
    else
      member_text = vof_file_name(member);
    // Lines up the second column at 30 characters. "libc.a(puts.o)" has 14, so 16 spaces follow. A
    // text of 29 or more gets a newline and then 30 spaces on the next line; the newline only
    // lengthens it, so the second test gives the same answer as the first.
    if (member_text.size() >= 29) member_text += '\n';
    size_t column = member_text.size() >= 29 ? 0 : member_text.size();
    member_text.append(30 - column, ' ');
    ld_map_info("%s", member_text.c_str());
    if (entry != nullptr)
      ld_map_info("%B (%T)\n", referrer, entry->root.string);
    else
      ld_map_info("%B (%s)\n", referrer, name);
  }
  if (the_link().trace_files || the_link().verbose) {
    // Traced as the member it was read as.
    vof *placeholder = std::exchange(input->the_file, member);
    ld_info("%I\n", input);
    // Puts back the placeholder that the trace line replaced for a moment. For a member that was
    // not claimed, both pointers are the same.
    input->the_file = placeholder;
  }
  return true;
}

// Reports a second definition of a symbol, unless duplicates are allowed, both definitions are the
// same absolute value, or one of them lies in a discarded section. It only reports: the entry
// itself is left as it is.
void multiple_definition(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                         vof_section *section, vof_vma value) {
  if (the_link().link_extra.allow_multiple_definition) return;
  vof_section *old_section = nullptr;
  vof_vma old_value = 0;
  vof *old_file = nullptr;
  switch (entry->type) {
    case link_hash_defined:
    case link_hash_defweak:
      old_section = entry->u.def.section;
      old_value = entry->u.def.value;
      old_file = old_section->owner;
      break;
    // An indirect entry has no section of its own, so the library's indirect section stands in and
    // old_file stays null, which suppresses the "first defined here" line.
    case link_hash_indirect:
      old_section = vof_ind_section_ptr;
      break;
    default:
      ld_abort();
  }
  // Two absolute definitions with one value do not conflict: 0x10 in both files passes silently,
  // 0x10 and 0x20 go on to the report.
  if (vof_is_abs_section(section) && vof_is_abs_section(old_section) && value == old_value) return;
  // A section counts as discarded when it was mapped to the absolute section without being
  // absolute itself. One with no output section yet is not discarded.
  auto discarded = [](vof_section *s) {
    return !vof_is_abs_section(s) && s->output_section != nullptr &&
           vof_is_abs_section(s->output_section);
  };
  if (discarded(section) || discarded(old_section)) return;
  if (file != nullptr) {
    ld_report("%X%C: multiple definition of `%T'\n", file, section, value, entry->root.string);
    if (old_file != nullptr)
      ld_report("%D: first defined here\n", old_file, old_section, old_value);
  } else {
    // Without a new file to point at, the message uses the place of the earlier definition.
    ld_report("%X%C: multiple definition of `%T'\n", old_file, old_section, old_value,
              entry->root.string);
  }
  // Leaving state 0 also ensures that later duplicates do not print this notice again.
  if (the_link().link_extra.relax_state == 0) {
    ld_report("%P: Disabling relaxation: it will not work with multiple definitions\n");
    the_link().link_extra.relax_state = 2;
  }
}

// Explains how a common symbol met another common or a definition. ENTRY still holds the earlier
// state, while KIND and SIZE describe the newcomer, so the wording depends on which side is the
// definition.
void report_multiple_common(vof_link_info *, vof_link_hash_entry *entry, vof *file,
                            vof_link_hash_type kind, vof_vma size) {
  if (!the_link().config.warn_common) return;
  const char *name = entry->root.string;
  vof_link_hash_type old_kind = entry->type;
  vof *old_file = nullptr;
  vof_vma old_size = 0;
  // A size is recorded only for a common, since sizes are compared only when both sides are
  // common. An indirect entry leaves old_file null, and the second line of the message is then
  // omitted.
  if (old_kind == link_hash_common) {
    old_file = entry->u.common.info->section->owner;
    old_size = entry->u.common.size;
  } else if (old_kind == link_hash_defined || old_kind == link_hash_defweak) {
    old_file = entry->u.def.section->owner;
  }
  auto defines = [](vof_link_hash_type k) {
    return k == link_hash_defined || k == link_hash_defweak || k == link_hash_indirect;
  };
  // Three cases follow: a new definition replaces a common, a new common yields to a definition,
  // or two commons meet. The checks inside confirm that the other side has the matching type.
  if (defines(kind)) {
    if (old_kind != link_hash_common) ld_assert_failed(__FILE__, __LINE__);
    ld_report("%B: warning: definition of `%T' overriding common\n", file, name);
    if (old_file != nullptr) ld_report("%B: warning: common is here\n", old_file);
  } else if (defines(old_kind)) {
    if (kind != link_hash_common) ld_assert_failed(__FILE__, __LINE__);
    ld_report("%B: warning: common of `%T' overridden by definition\n", file, name);
    if (old_file != nullptr) ld_report("%B: warning: defined here\n", old_file);
  } else {
    if (old_kind != link_hash_common || kind != link_hash_common)
      ld_assert_failed(__FILE__, __LINE__);
    // With an old size of 8 and a new size of 4 the newcomer is overridden; with 4 and 8 it
    // overrides; equal sizes give the neutral "multiple common" text.
    if (old_size > size) {
      ld_report("%B: warning: common of `%T' overridden by larger common\n", file, name);
      if (old_file != nullptr) ld_report("%B: warning: larger common is here\n", old_file);
    } else if (size > old_size) {
      ld_report("%B: warning: common of `%T' overriding smaller common\n", file, name);
      if (old_file != nullptr) ld_report("%B: warning: smaller common is here\n", old_file);
    } else {
      ld_report("%B: warning: multiple common of `%T'\n", file, name);
      if (old_file != nullptr) ld_report("%B: warning: previous common is here\n", old_file);
    }
  }
}

// Adds an element to the set named by ENTRY. The warning comes before the test for building
// constructors, so it appears even when the element is then ignored.
void add_to_constructor_set(vof_link_info *, vof_link_hash_entry *entry, vof_reloc_code code,
                            vof *file, vof_section *section, vof_vma value) {
  if (the_link().config.warn_constructors)
    ld_report("%P: warning: global constructor %s used\n", entry->root.string);
  if (!the_link().config.build_constructors) return;
  add_set_element(entry, code, nullptr, section, value);
  // Turns an entry that is still new into an undefined reference from FILE; an entry with any
  // other state passes through unchanged.
  make_undefined_reference(entry, file);
}

// Handles a constructor or destructor found by name by adding it to one of two list symbols, which
// is created here on first use.
void add_constructor_entry(vof_link_info *info, bool constructor, const char *name, vof *file,
                           vof_section *section, vof_vma value) {
  if (the_link().config.warn_constructors)
    ld_report("%P: warning: global constructor %s used\n", name);
  if (!the_link().config.build_constructors) return;
  vof *output = info->output_file;
  bool output_supports = output != nullptr && vof_howto_for_reloc_code(output, VOF_RELOC_CTOR);
  // The output must support the constructor relocation in any case. The input's support matters as
  // well only in a relocatable link, because an unsupported output already fails the test below.
  bool input_needed = vof_link_relocatable(info) || !output_supports;
  if (!output_supports ||
      (input_needed && vof_howto_for_reloc_code(file, VOF_RELOC_CTOR) == nullptr))
    ld_report("%P%F: VOF backend error: VOF_RELOC_CTOR unsupported\n");
  std::string set_name = constructor ? "__CTOR_LIST__" : "__DTOR_LIST__";
  // Targets that prefix C symbols need the same prefix here: a leading '_' turns "__CTOR_LIST__"
  // into "___CTOR_LIST__". A null character means no prefix.
  if (file->vector->leading_char != '\0') set_name.insert(0, 1, file->vector->leading_char);
  vof_link_hash_entry *set = vof_link_hash_lookup(info->hash, set_name.c_str(), true, true, false);
  if (set == nullptr) ld_report("%P%F: vof_link_hash_lookup failed: %E\n");
  make_undefined_reference(set, file);
  add_set_element(set, VOF_RELOC_CTOR, name, section, value);
}

// Prints a warning with the most precise place it can find: the section given, then a relocation
// against the symbol in FILE, then one in another loaded file, and at last just the file's name.
// Without a file only the text is printed.
void report_link_warning(vof_link_info *, const char *warning, const char *symbol, vof *file,
                         vof_section *section, vof_vma address) {
  if (!the_link().config.warn_multiple_gp && std::strcmp(warning, "using multiple gp values") == 0)
    return;
  if (section != nullptr) {
    ld_report("%C: %s%s\n", file, section, address, "warning: ", warning);
    return;
  }
  if (file == nullptr) {
    ld_report("%P: %s%s\n", "warning: ", warning);
    return;
  }
  if (symbol == nullptr) {
    ld_report("%B: %s%s\n", file, "warning: ", warning);
    return;
  }
  vof_section *found_section = nullptr;
  vof_vma found_address = 0;
  if (find_reloc_against(file, symbol, &found_section, &found_address)) {
    ld_report("%C: %s%s\n", file, found_section, found_address, "warning: ", warning);
    return;
  }
  // Reached only when FILE has no relocation against the symbol, since this search may read the
  // relocations of many inputs. FILE itself was searched already and is skipped.
  for (input_statement *input = the_link().statements->loaded_file_chain.head; input != nullptr;
       input = input->next_loaded) {
    vof *other = input->the_file;
    if (other == nullptr || other == file) continue;
    if (find_reloc_against(other, symbol, &found_section, &found_address)) {
      ld_report("%C: %s%s\n", other, found_section, found_address, "warning: ", warning);
      return;
    }
  }
  ld_report("%B: %s%s\n", file, "warning: ", warning);
}

// Reports an undefined reference and shortens long runs against one name. The first five are
// printed in full, the sixth says that more follow, and later ones print nothing. A different name
// in between starts the count again.
void report_undefined_symbol(vof_link_info *info, const char *name, vof *file, vof_section *section,
                             vof_vma address, bool is_error) {
  if (name_in(the_link().callbacks->ignored_undefined_symbols, name)) return;
  // Must come after the lookup above. The name joins the ignored table, so this first reference is
  // still reported and the next one returns early; the other order would hide them both.
  if (the_link().config.warn_once) add_ignored_undefined_symbol(info, name);
  if (the_link().callbacks->have_last_undefined &&
      the_link().callbacks->last_undefined_name == name) {
    ++the_link().callbacks->undefined_repeats;
  } else {
    // Counts repeats in a row, not in total: the names a, a, b, a give 0, 1, 0, 0.
    the_link().callbacks->undefined_repeats = 0;
    the_link().callbacks->last_undefined_name = name;
    the_link().callbacks->have_last_undefined = true;
  }
  if (section != nullptr) {
    if (the_link().callbacks->undefined_repeats < 5) {
      if (is_error)
        ld_report("%X%C: undefined reference to `%T'\n", file, section, address, name);
      else
        ld_report("%C: warning: undefined reference to `%T'\n", file, section, address, name);
    } else if (the_link().callbacks->undefined_repeats == 5) {
      if (is_error)
        ld_report("%X%D: more undefined references to `%T' follow\n", file, section, address, name);
      else
        ld_report("%D: warning: more undefined references to `%T' follow\n", file, section, address,
                  name);
    } else if (is_error) {
      // A bare %X prints no text but still marks the link as failed, so shortening the output does
      // not turn errors into success.
      ld_report("%X");
    }
    return;
  }
  // The same thresholds as above, for a reference whose section is unknown; only the file can be
  // named here.
  if (the_link().callbacks->undefined_repeats < 5) {
    if (is_error)
      ld_report("%X%B: undefined reference to `%T'\n", file, name);
    else
      ld_report("%B: warning: undefined reference to `%T'\n", file, name);
  } else if (the_link().callbacks->undefined_repeats == 5) {
    if (is_error)
      ld_report("%X%B: more undefined references to `%T' follow\n", file, name);
    else
      ld_report("%B: warning: more undefined references to `%T' follow\n", file, name);
  } else if (is_error) {
    ld_report("%X");
  }
}

// Reports a relocation whose value did not fit its field, up to a budget. ENTRY may be null, as
// for a symbol without a global entry, and then NAME is printed instead.
void reloc_overflow(vof_link_info *info, vof_link_hash_entry *entry, const char *name,
                    const char *reloc_name, vof_vma addend, vof *file, vof_section *section,
                    vof_vma address) {
  if (the_link().callbacks->reloc_overflow_budget == -1) return;
  std::string line = ld_sprint("%X%H:", file, section, address);
  // A budget of 2 prints two full reports, leaving 1 and then 0. The third call finds 0, prints
  // the omission line and leaves -1, which makes later calls return at once. A value below -1 is
  // not counted down, so it sets no limit.
  if (the_link().callbacks->reloc_overflow_budget >= 0 &&
      the_link().callbacks->reloc_overflow_budget-- == 0) {
    line += " additional relocation overflows omitted from the output\n";
    ld_report("%s", line.c_str());
    return;
  }
  // Links must be followed before the switch, because an indirect or warning entry would otherwise
  // end in ld_abort.
  entry = follow_links(entry);
  if (entry != nullptr) {
    switch (entry->type) {
      case link_hash_undefined:
      case link_hash_undefweak:
        line += ld_sprint(" relocation truncated to fit: %s against undefined symbol `%T'",
                          reloc_name, entry->root.string);
        break;
      case link_hash_defined:
      case link_hash_defweak: {
        vof_section *defined_in = entry->u.def.section;
        // The absolute section belongs to no input file, so the output file is named for symbols
        // defined there.
        vof *owner = vof_is_abs_section(defined_in) ? info->output_file : defined_in->owner;
        line += ld_sprint(
            " relocation truncated to fit: %s against symbol `%T' defined in %A section in %B",
            reloc_name, entry->root.string, defined_in, owner);
        break;
      }
      default:
        ld_abort();
    }
  } else {
    line += ld_sprint(" relocation truncated to fit: %s against `%T'", reloc_name, name);
  }
  if (addend != 0) line += ld_sprint("+%v", addend);
  line += '\n';
  // The finished line goes through "%s", so a percent sign in a symbol or file name is not taken
  // as a directive.
  ld_report("%s", line.c_str());
}

void report_dangerous_reloc(vof_link_info *, const char *message, vof *file, vof_section *section,
                            vof_vma address) {
  ld_report("%X%H: dangerous relocation: %s\n", file, section, address, message);
}

void report_unattached_reloc(vof_link_info *, const char *name, vof *file, vof_section *section,
                             vof_vma address) {
  ld_report("%X%H: reloc refers to symbol `%T' which is not being output\n", file, section, address,
            name);
}

// Called for symbols as the library meets them. It serves two independent features, tracing of
// chosen names and the cross-reference table, and one symbol may go to both.
bool notice_symbol(vof_link_info *info, vof_link_hash_entry *entry, vof_link_hash_entry *,
                   vof *file, vof_section *section, vof_vma value, uint32_t) {
  if (entry == nullptr) {
    // An as-needed note: only the cross-reference table wants it.
    if (the_link().command_line.cref || the_link().regions->nocrossref_lists != nullptr)
      return cref_as_needed_snapshot(file, static_cast<int>(value));
    return true;
  }
  const char *name = entry->root.string;
  // The traced table is null until a name has been added, and name_in then answers no.
  if (name_in(info->notice_hash, name)) {
    if (vof_is_und_section(section))
      ld_info("%B: reference to %s\n", file, name);
    else
      ld_info("%B: definition of %s\n", file, name);
  }
  // The NOCROSSREFS lists need the same records as the printed table, so either one is enough to
  // collect them.
  if (the_link().command_line.cref || the_link().regions->nocrossref_lists != nullptr)
    add_cross_reference(name, file, section, value);
  return true;
}

// The three adders differ only in the table they fill. For traced and wrapped names the raw
// pointer sits in link_info, where the library can see it; the ignored names stay in the callback
// state.
void add_traced_symbol(const char *name) {
  insert_name(table_in(the_link().link_info.notice_hash, the_link().callbacks->traced_table, 61),
              name, "%P%F: vof_hash_lookup failed: %E\n");
}

void add_wrapped_symbol(const char *name) {
  insert_name(table_in(the_link().link_info.wrap_hash, the_link().callbacks->wrapped_table, 61),
              name, "%P%F: vof_hash_lookup failed: %E\n");
}

// Serves the option and also report_undefined_symbol, which adds names while the link runs, so the
// table may first come into being there. The settings argument is not used.
void add_ignored_undefined_symbol(vof_link_info *, const char *name) {
  insert_name(table_in(the_link().callbacks->ignored_undefined_symbols,
                       the_link().callbacks->ignored_table, 61),
              name, "%P%F: vof_hash_lookup failed: %E\n");
}

// Reads names separated by white space into the retained table and switches stripping to keep just
// those names. A file that cannot be opened is reported, and the strip setting is left unchanged.
void read_retain_symbols_file(const char *file_name) {
  // strip_some doubles as the mark that a file was read already, so a second one is refused before
  // it is opened.
  if (the_link().link_info.strip == strip_some) {
    ld_report("%X%P: error: duplicate retain-symbols-file\n");
    return;
  }
  check_file_read(file_name);
  FILE *stream = std::fopen(file_name, "r");
  if (stream == nullptr) {
    // Selects the system error, so that %E prints the reason fopen left in errno.
    vof_set_error(vof_error_system_call);
    ld_report("%X%P: %s: %E\n", file_name);
    return;
  }
  // Made before the first word is read, so even an empty file leaves a table, just one with no
  // names in it.
  vof_hash_table *retained =
      table_in(the_link().link_info.keep_hash, the_link().callbacks->retained_table, 0);
  std::string word;
  word.reserve(100);
  auto flush_word = [&] {
    // Runs of separators produce empty words, which are dropped: two names with three spaces
    // between them insert two entries.
    if (word.empty()) return;
    if (vof_hash_lookup(retained, word.c_str(), true, true) == nullptr)
      ld_report("%P%F: vof_hash_lookup for insertion failed: %E\n");
    word.clear();
  };
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
      flush_word();
    else
      word += static_cast<char>(c);
  }
  // The last name has no separator after it when the file does not end in a newline.
  flush_word();
  // The earlier setting has to be tested before the next statement overwrites it; otherwise the
  // conflict with -s or -S could not be seen.
  if (the_link().link_info.strip != strip_none)
    ld_report("%P: `-retain-symbols-file' overrides `-s' and `-S'\n");
  the_link().link_info.strip = strip_some;
  std::fclose(stream);
}

// The driver's defaults, with the link's callbacks.
vof_link_info default_link_info() {
  vof_link_info info = vof_link_info();
  info.output_kind = output_executable;
  // The table has static storage, so copies of the returned settings can hold this pointer for the
  // whole run.
  info.callbacks = &link_callback_table;
  info.wrap_char = ':';
  info.init_name = "_init";
  info.fini_name = "_fini";
  info.spare_dynamic_entries = 5;
  info.allow_missing_versions = 1;
  info.cache_relocs = 1;
  info.combine_relocs = 1;
  info.strip_discarded_symbols = 1;
  info.make_sysv_hash = 1;
  info.protected_data_external = -1;
  info.weak_undefined_dynamic = -1;
  return info;
}

// Instantiated here, where callback_state is a complete type, so that code holding an owned_state
// can link against these definitions.
template struct state_deleter<callback_state>;
template owned_state<callback_state> make_state<callback_state>();
