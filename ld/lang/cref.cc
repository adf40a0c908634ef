// Constructor sets and the cross-reference table.  The sets become ordinary
// statements in `constructor_list`, which every walker enters at the
// CONSTRUCTORS statement; the table is an owned map, so an as-needed
// snapshot is a plain copy.
#include "ld/lang/cref.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/tokens.h"
#include "libmoru/demangle.h"
#include "libmoru/owned_state_make.h"
#include "vof/vof.h"

namespace {

// ------------------------------------------------------------ constructor sets

bool is_defined(const vof_link_hash_entry *h) {
  return h->type == link_hash_defined || h->type == link_hash_defweak;
}

const char *target_name_of(const vof_section *section) {
  // Null when the section has no owner, so callers must treat the format name as unknown rather
  // than as a mismatch.
  return section != nullptr && section->owner != nullptr ? section->owner->vector->format_name
                                                         : nullptr;
}

int compare_set_elements(const set_element &a, const set_element &b) {
  // A nameless element is ranked as an empty name, which constructor_priority gives -1, so it
  // sorts among the elements whose names carry no priority.
  int pa = constructor_priority(a.name != nullptr ? a.name : "");
  int pb = constructor_priority(b.name != nullptr ? b.name : "");
  return pb - pa;  // descending priority
}

void print_set_element_line(const constructor_set &set, const set_element &e) {
  // With no map file this returns before the header flag is touched; the header goes out just
  // ahead of the first element that is printed, once for the whole link.
  if (the_link().config.map_file == nullptr) return;
  if (!the_link().cref->set_map_header_printed) {
    ld_map_info("\nSet                 Symbol\n\n");
    the_link().cref->set_map_header_printed = true;
  }
  std::string line = set.symbol->root.string;
  size_t column = line.size();
  // The element's text starts at column 20. A name of 18 characters gets two blanks; one of 19 or
  // more takes a line to itself and the element is indented 20 on the next. Without that break a
  // name longer than 20 would make the unsigned `20 - column` below wrap to a huge count.
  if (column > 18) {
    line += '\n';
    column = 0;
  }
  line.append(20 - column, ' ');
  ld_map_info("%s", line.c_str());
  if (e.name != nullptr)
    ld_map_info("%T\n", e.name);
  else
    ld_map_info("%G\n", e.section->owner, e.section, e.value);
}

// Turns one set into statements on whatever list is current, which build_constructor_sets has made
// `constructor_list`. The layout is an aligned start, the set's symbol, the element count, the
// elements and a closing zero. Three 8-byte elements thus take five words, 40 bytes. A set whose
// relocation no format supports is reported and gets no statements.
void build_one_set(constructor_set &set) {
  vof *output = the_link().link_info.output_file;
  const char *set_name = set.symbol->root.string;
  const vof_reloc_howto *howto = vof_howto_for_reloc_code(output, set.code);
  if (howto == nullptr) {
    // A relocatable link has to write these relocations into the output, so only the output
    // format's own support counts. A final link just needs the width and signedness, and may learn
    // them from the first element's file instead.
    if (vof_link_relocatable(&the_link().link_info)) {
      ld_report("%P%X: %s does not support reloc %s for set %s\n", output->vector->format_name,
                vof_reloc_code_name(set.code), set_name);
      return;
    }
    // The owner may be null, for a section that belongs to no file; the output's format then
    // stands in for it in the message.
    vof *owner = set.elements.empty() ? nullptr : set.elements.front().section->owner;
    if (owner != nullptr) howto = vof_howto_for_reloc_code(owner, set.code);
    if (howto == nullptr) {
      ld_report("%P%X: %s does not support reloc %s for set %s\n",
                owner != nullptr ? owner->vector->format_name : output->vector->format_name,
                vof_reloc_code_name(set.code), set_name);
      return;
    }
  }
  int keyword = tok::LONG;
  unsigned size = vof_get_reloc_size(howto);
  switch (size) {
    case 1:
      keyword = tok::BYTE;
      break;
    case 2:
      keyword = tok::SHORT;
      break;
    case 4:
      keyword = tok::LONG;
      break;
    case 8:
      // At eight bytes the signed and unsigned keywords differ, so the howto's overflow rule picks
      // between them; the smaller widths have one keyword each.
      keyword = howto->overflow_check == OVERFLOW_SIGNED ? tok::SQUAD : tok::QUAD;
      break;
    default:
      ld_report("%P%X: Unsupported size %d for set %s\n", static_cast<int>(size), set_name);
      // The error is already reported; four matches the LONG chosen above, so the alignment and
      // the data statements still agree with each other.
      size = 4;
      break;
  }
  // Alignment comes before the symbol is assigned, so that the symbol names the count word itself
  // and not the padding in front of it.
  add_assignment_statement(
      new_assignment_node(".", new_unary_node(tok::ALIGN_K, new_int_node(size)), false));
  add_assignment_statement(new_assignment_node(set_name, new_named_node(tok::NAME, "."), false));
  // The count covers the elements alone: neither this word nor the closing zero is in it.
  add_data_statement(keyword, new_int_node(set.elements.size()));
  for (const set_element &e : set.elements) {
    print_set_element_line(set, e);
    // The table built here may be all that mentions the section, so the section is flagged KEEP.
    // The absolute section is passed over.
    if (!vof_is_abs_section(e.section)) e.section->flags |= KEEP;
    // Addresses are not final in a relocatable link, so each element stays a relocation of the
    // set's kind; a final link stores the section's address plus the value as plain data.
    if (vof_link_relocatable(&the_link().link_info))
      add_reloc_statement(set.code, howto, e.section, e.name, new_int_node(e.value));
    else
      add_data_statement(keyword, new_section_value_node(e.section, e.value));
  }
  // Ends the table, so that a reader can stop at zero without using the count.
  add_data_statement(keyword, new_int_node(0));
}

// ------------------------------------------------------------ cross references

vof_link_hash_entry *main_lookup(const char *name) {
  // Before the link has a symbol table the answer is the same as for an unknown name; both callers
  // report that and carry on.
  if (the_link().link_info.hash == nullptr) return nullptr;
  return vof_link_hash_lookup(the_link().link_info.hash, name, false, false, true);
}

std::string demangled(const std::string &name) {
  // The holder owns the demangler's text and frees it on return, hence the copy into a string. A
  // name that does not demangle comes back unchanged.
  vof_heap_text plain(vof_demangle_symbol(the_link().link_info.output_file, name.c_str(),
                                          DEMANGLE_PARAMS | DEMANGLE_ANSI));
  if (plain == nullptr) return name;
  return plain.get();
}

// A null file counts as not shared, so a symbol in a section without an owner keeps its line in
// the table.
bool is_shared(const vof *file) { return file != nullptr && (file->flags & DYNAMIC) != 0; }

// Whether the symbol's line belongs in the table.
bool worth_printing(const vof_link_hash_entry *h, const cref_entry &entry) {
  // The tests below read the definition's section, which is there to read only for a defined
  // symbol. Undefined, common, weakly defined and unknown symbols are printed without further
  // question.
  if (h == nullptr || h->type != link_hash_defined) return true;
  const vof_section *section = h->u.def.section;
  // The section that defines the symbol was left out of the output, so the symbol has no place in
  // the table.
  if (section->output_section == nullptr) return false;
  if (!is_shared(section->owner)) return true;
  // A symbol that a shared library defines is of interest only if some file that is not shared
  // mentions it; otherwise a library's whole symbol list would fill the table.
  for (const cref_reference &r : entry.references)
    if (!is_shared(r.file)) return true;
  return false;
}

// Formats one symbol's lines: files that define it, then those that have it as common, then the
// rest, each group newest first. The three conditions exclude one another, so a file that both
// defines and refers to the symbol appears once, among the definers.
std::string cref_line(const std::string &name, const cref_entry &entry) {
  std::string out = name + " ";
  size_t column = out.size();
  auto add_file = [&](const cref_reference &r) {
    // File names start at column 50. For `main` the text so far is 5 wide and gets 45 blanks; a
    // name of 49 characters or more is followed by its file after the single blank. Later files
    // start on a fresh line, so they get the full 50.
    if (column < 50) out.append(50 - column, ' ');
    out += ld_sprint("%B\n", r.file);
    column = 0;
  };
  const auto &refs = entry.references;
  for (auto r = refs.rbegin(); r != refs.rend(); ++r)
    if (r->defines) add_file(*r);
  for (auto r = refs.rbegin(); r != refs.rend(); ++r)
    if (!r->defines && r->common) add_file(*r);
  for (auto r = refs.rbegin(); r != refs.rend(); ++r)
    if (!r->defines && !r->common) add_file(*r);
  return out;
}

// ------------------------------------------------------------ NOCROSSREFS

const name_node *list_holding(const char *section_name) {
  // Returns the head of the first list that names the section, not the matching node, because
  // list_has must be able to search all of that list's names.
  for (nocrossref_list *l = the_link().regions->nocrossref_lists; l != nullptr; l = l->next)
    for (name_node *n = l->list; n != nullptr; n = n->next)
      if (std::strcmp(n->name, section_name) == 0) return l->list;
  return nullptr;
}

bool list_has(const name_node *list, const char *name) {
  for (; list != nullptr; list = list->next)
    if (std::strcmp(list->name, name) == 0) return true;
  return false;
}

// What one symbol's scan looks for, fixed before any relocation is read. `name` and `list` are
// borrowed, so their owners must outlive the scan.
struct reference_check {
  const char *name;         // null: a section symbol
  vof_section *definition;  // the input section that defines the symbol
  const name_node *list;    // the NOCROSSREFS list holding its output section
  // Chooses how a relocation's symbol is matched: by name across files when set, by the defining
  // section within one file when not.
  bool global;
};

void check_section_relocs(vof *file, vof_section *section, asymbol **symbols,
                          const reference_check &check) {
  // If either side is left out of the output, no reference between output sections remains to
  // prohibit.
  if (section->output_section == nullptr || check.definition->output_section == nullptr) return;
  const char *from = section->output_section->name;
  const char *to = check.definition->output_section->name;
  // References inside one output section are allowed, and so are those from a section outside the
  // list. With a list of .text and .data, a reference from .text to .data is looked for, one from
  // .rodata is not. Testing this first spares reading the relocations of sections that cannot
  // offend.
  if (std::strcmp(from, to) == 0 || !list_has(check.list, from)) return;
  int64_t bytes = vof_reloc_vector_size(file, section);
  if (bytes < 0) ld_report("%B%F: could not read relocs: %E\n", file);
  if (bytes == 0) return;
  // The division rounds down, so the extra slot keeps the buffer at least as large as the size
  // asked for: 24 bytes with 8-byte pointers give four slots.
  std::vector<vof_reloc_entry *> relocs(static_cast<size_t>(bytes) / sizeof(vof_reloc_entry *) + 1);
  int64_t count = vof_read_relocs(file, section, relocs.data(), symbols);
  if (count < 0) ld_report("%B%F: could not read relocs: %E\n", file);
  for (int64_t i = 0; i < count; ++i) {
    vof_reloc_entry *r = relocs[static_cast<size_t>(i)];
    if (r == nullptr || r->symbol_ref == nullptr || *r->symbol_ref == nullptr) continue;
    const asymbol *sym = *r->symbol_ref;
    bool kind_matches;
    // In the referring file a global symbol shows up as undefined, common, global or weak. A local
    // symbol that merely has the same name is a different symbol and must not match. For a local
    // check the name is not enough either, since one file may hold several locals of that name, so
    // the section must be the very one that defines it.
    if (check.global)
      kind_matches = vof_is_und_section(sym->section) || vof_is_com_section(sym->section) ||
                     (sym->flags & (SYM_GLOBAL | SYM_WEAK)) != 0;
    else
      kind_matches =
          (sym->flags & (SYM_LOCAL | SYM_SECTION)) != 0 && sym->section == check.definition;
    if (!kind_matches) continue;
    // With no name given, a section symbol is wanted; the section itself was already compared
    // above.
    bool name_matches = check.name != nullptr
                            ? sym->name != nullptr && std::strcmp(sym->name, check.name) == 0
                            : (sym->flags & SYM_SECTION) != 0;
    if (!name_matches) continue;
    ld_report("%X%C: prohibited cross reference from %s to `%T' in %s\n", file, section, r->address,
              from, check.name != nullptr ? check.name : sym->name, to);
  }
}

// Scans all of a file's sections for references to one symbol. The file's symbol table is fetched
// once and shared by the section scans, whose relocations point into it.
void check_references_from(vof *file, const reference_check &check) {
  if (file == nullptr) return;
  asymbol **symbols = input_symbols(file);
  for (vof_section *s = file->first_section; s != nullptr; s = s->next)
    check_section_relocs(file, s, symbols, check);
}

}  // namespace

// -------------------------------------------------------------- sets

int constructor_priority(const char *name) {
  while (*name == '_') ++name;
  // Takes `_GLOBAL_.I.00100` apart as follows: the leading underscores are gone, seven characters
  // match here, then come `.`, `I`, `.` and the digits, which give 100.
  if (std::strncmp(name, "GLOBAL_", 7) != 0) return -1;
  const char *p = name + 7;
  // Tested in order, so nothing is read past the end of a short name, and `p + 3` below is at
  // worst the terminator.
  if (p[0] == '\0' || p[1] == '\0' || p[2] == '\0') return -1;
  if (p[0] != p[2] || (p[1] != 'I' && p[1] != 'D')) return -1;
  const char *digits = p + 3;
  if (*digits < '0' || *digits > '9') return -1;
  long value = 0;
  for (; *digits >= '0' && *digits <= '9'; ++digits) {
    value = value * 10 + (*digits - '0');
    // Values too large for an int are held at the largest one, and stopping here keeps `value`
    // itself from growing without bound. Text after the digits is ignored.
    if (value > 0x7fffffff) return 0x7fffffff;
  }
  return static_cast<int>(value);
}

void add_set_element(vof_link_hash_entry *symbol, vof_reloc_code code, const char *name,
                     vof_section *section, vof_vma value) {
  // The set is found by its symbol's identity, not by name. The first element fixes the set's
  // relocation kind and object format; a later one that disagrees is reported and dropped, leaving
  // the set as it was. The name pointer is stored, not its text, so it must stay valid until the
  // sets are built.
  cref_state &cref = *the_link().cref;
  constructor_set *set = nullptr;
  for (constructor_set &s : cref.constructor_sets)
    if (s.symbol == symbol) set = &s;
  if (set == nullptr) {
    cref.constructor_sets.push_back(constructor_set{symbol, code, {}});
    // This pointer into the vector holds only because no further set is added before it is used
    // below.
    set = &cref.constructor_sets.back();
  } else {
    if (set->code != code) {
      ld_report("%P%X: Different relocs used in set %s\n", symbol->root.string);
      return;
    }
    if (!set->elements.empty()) {
      const char *mine = target_name_of(section);
      const char *first = target_name_of(set->elements.front().section);
      // Formats are compared only when both are known; an element from a section without an owner
      // is accepted into any set.
      if (mine != nullptr && first != nullptr && std::strcmp(mine, first) != 0) {
        ld_report("%P%X: Different object file formats composing set %s\n", symbol->root.string);
        return;
      }
    }
  }
  set->elements.push_back(set_element{name, section, value});
}

void build_constructor_sets() {
  cref_state &cref = *the_link().cref;
  // A second call would append the same tables again, so only the first one builds.
  if (cref.sets_built) return;
  cref.sets_built = true;
  // Higher priorities come first: 200 is placed ahead of 100. The stable sort keeps elements of
  // equal priority, including those with none, in order of arrival.
  if (the_link().grammar->sort_constructors)
    for (constructor_set &set : cref.constructor_sets)
      std::stable_sort(set.elements.begin(), set.elements.end(),
                       [](const set_element &a, const set_element &b) {
                         return compare_set_elements(a, b) < 0;
                       });
  // The list must be made empty and current before any set is built, because the statement
  // builders append to the current list; the matching pop puts the caller's list back.
  statement_list_init(&the_link().statements->constructor_list);
  push_stat_ptr(&the_link().statements->constructor_list);
  // A set whose symbol already has a definition is left out, as the table would define the symbol
  // a second time.
  for (auto set = cref.constructor_sets.rbegin(); set != cref.constructor_sets.rend(); ++set)
    if (!is_defined(set->symbol)) build_one_set(*set);
  pop_stat_ptr();
}

// -------------------------------------------------------------- references

void add_cross_reference(const char *name, vof *file, vof_section *section, vof_vma) {
  cref_state &cref = *the_link().cref;
  // The table comes into being with the first reference, so its absence means that nothing was
  // recorded, which the snapshot and the printing both rely on.
  if (!cref.cref_table) cref.cref_table.emplace();
  cref_entry &entry = (*cref.cref_table)[name];
  cref_reference *ref = nullptr;
  // One record per file and symbol: repeated mentions by a file add flags to its record instead of
  // a new line in the table. A file that first refers to a symbol and later defines it ends with
  // both flags set.
  for (cref_reference &r : entry.references)
    if (r.file == file) ref = &r;
  if (ref == nullptr) {
    entry.references.push_back(cref_reference{file});
    ref = &entry.references.back();
  }
  // Whatever is neither undefined nor common counts as a definition, absolute symbols included.
  if (vof_is_und_section(section))
    ref->undefined = true;
  else if (vof_is_com_section(section))
    ref->common = true;
  else
    ref->defines = true;
}

bool cref_as_needed_snapshot(vof *, int action) {
  cref_state &cref = *the_link().cref;
  switch (action) {
    case 0:
      // Remembers that there was no table, which an empty snapshot alone could not tell from a
      // snapshot never taken; going back then has to remove the table altogether.
      cref.snapshot_taken_without_table = !cref.cref_table.has_value();
      if (cref.cref_table) cref.cref_snapshot = *cref.cref_table;
      return true;
    case 1:
      // The copy is moved back, dropping all that was recorded since; it is then reset, so that a
      // later call does not find a moved-from map.
      if (cref.cref_snapshot)
        cref.cref_table = std::move(*cref.cref_snapshot);
      else if (cref.snapshot_taken_without_table)
        cref.cref_table.reset();
      cref.cref_snapshot.reset();
      return true;
    case 2:
      // The library stays, so the table as it now stands is right and only the copy goes.
      cref.cref_snapshot.reset();
      return true;
    default:
      return false;
  }
}

void print_cross_references(FILE *stream) {
  cref_state &cref = *the_link().cref;
  std::string out = "\nCross Reference Table\n\nSymbol";
  // `Symbol` and 44 blanks make 50 columns, the same column at which cref_line starts the file
  // names; the two must change together.
  out.append(44, ' ');
  out += "File\n";
  if (!cref.cref_table) {
    out += "No symbols\n";
    std::fwrite(out.data(), 1, out.size(), stream);
    return;
  }
  std::fwrite(out.data(), 1, out.size(), stream);
  // Rows point into the table instead of copying it, so the table must not change until the last
  // row is written.
  struct row {
    const std::string *name;
    std::string shown;
    const cref_entry *entry;
  };
  std::vector<row> rows;
  rows.reserve(cref.cref_table->size());
  for (const auto &[name, entry] : *cref.cref_table)
    rows.push_back(row{&name, the_link().demangling ? demangled(name) : name, &entry});
  // The map has no order of its own. Two symbols may demangle alike, as the _ZN1AC1Ev and
  // _ZN1AC2Ev constructors both read A::A(), so the raw name settles ties and the output is the
  // same from run to run.
  std::sort(rows.begin(), rows.end(), [](const row &a, const row &b) {
    int order = the_link().demangling ? a.shown.compare(b.shown) : a.name->compare(*b.name);
    return order != 0 ? order < 0 : *a.name < *b.name;
  });
  for (const row &r : rows) {
    // The lookup needs the raw name, as the link's table does not know the demangled one. A symbol
    // it lacks is reported and still printed, since worth_printing accepts null.
    vof_link_hash_entry *h = main_lookup(r.name->c_str());
    if (h == nullptr) ld_report("%P: symbol `%T' missing from main hash table\n", r.name->c_str());
    if (!worth_printing(h, *r.entry)) continue;
    std::string line = cref_line(r.shown, *r.entry);
    std::fwrite(line.data(), 1, line.size(), stream);
  }
}

void check_nocrossrefs() {
  // The table has to be filled before this runs: without one, the pass over local symbols below is
  // skipped too.
  if (!the_link().cref->cref_table) return;
  for (const auto &[name, entry] : *the_link().cref->cref_table) {
    vof_link_hash_entry *h = main_lookup(name.c_str());
    if (h == nullptr) {
      ld_report("%P: symbol `%T' missing from main hash table\n", name.c_str());
      continue;
    }
    // Only a symbol with a place in the output can be the target of a prohibited reference.
    if (!is_defined(h) || h->u.def.section->output_section == nullptr) continue;
    const name_node *list = list_holding(h->u.def.section->output_section->name);
    if (list == nullptr) continue;
    reference_check check{name.c_str(), h->u.def.section, list, true};
    // The defining file is scanned along with the others, as it may refer to the symbol from a
    // section that goes to another output section.
    for (const cref_reference &r : entry.references) check_references_from(r.file, check);
  }
  // The table does not serve for local symbols, so these are taken from each loaded object's own
  // symbol table. Only the file itself can refer to them, so it is the only one scanned.
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    vof *file = f->the_file;
    if (file == nullptr || vof_format_of(file) != vof_object) continue;
    asymbol **symbols = input_symbols(file);
    for (asymbol **p = symbols; p != nullptr && *p != nullptr; ++p) {
      const asymbol *sym = *p;
      // Global symbols were covered by the pass above; warning, indirect and file symbols are not
      // checked as targets.
      if ((sym->flags & (SYM_GLOBAL | SYM_WARNING | SYM_INDIRECT | SYM_FILE)) != 0) continue;
      if ((sym->flags & (SYM_LOCAL | SYM_SECTION)) == 0) continue;
      vof_section *section = sym->section;
      if (section == nullptr || section->output_section == nullptr) continue;
      const name_node *list = list_holding(section->output_section->name);
      if (list == nullptr) continue;
      // A section symbol is passed without a name, which makes the scan match it by its flag and
      // section.
      reference_check check{(sym->flags & SYM_SECTION) != 0 ? nullptr : sym->name, section, list,
                            false};
      check_references_from(file, check);
    }
  }
}

void write_cross_reference_table(FILE *stream) { print_cross_references(stream); }

// Explicit instantiations: the code for making and deleting this state is emitted here, even
// though nothing in this file calls it.
template struct state_deleter<cref_state>;
template owned_state<cref_state> make_state<cref_state>();
