// The map file: every line goes through the formatter's map printer, which
// writes nothing when no map file is open.  The statement walk follows the
// sizing pass's order, so `map_dot` tracks the addresses the output got.
#include "ld/lang/map_file.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/sizing.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/tokens.h"
#include "libmoru/demangle.h"
#include "libmoru/owned_state_make.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/reloc.h"
#include "vof/section.h"

namespace {

// Turns the finished statement list into report text. write_map_file lists unplaced sections and
// memory regions, indexes global symbols by input section, then sends each top-level statement to
// map_print_statement, which picks a printer by kind; printers of container statements come back
// to it through print_children. Printers that place bytes move map_dot past what they printed, and
// script expressions folded again on the way use it as their location counter, so the walk must
// run in list order. The as-needed and common-symbol reports are separate entry points that return
// early without a map file.
constexpr size_t section_name_column = 16;

// Guards reads of u.def: an entry of another type keeps other data in the same union, as the
// warning type does with u.indirect.
bool is_defined(const vof_link_hash_entry *h) {
  return h->type == link_hash_defined || h->type == link_hash_defweak;
}

// A non-null output_section does not prove placement, because attach_input_section points
// discarded sections at the absolute section. Comparing the owner with the output file tells the
// two apart.
bool in_output(const vof_section *section) {
  return section->output_section != nullptr &&
         section->output_section->owner == the_link().link_info.output_file;
}

// Sizes are held in octets while addresses count target bytes. With a shift of 1, 10 octets print
// as 5; an odd remainder is dropped.
uint64_t target_size(uint64_t octets) { return octets >> the_link().sizing->octets_per_byte_shift; }

std::string spaces(size_t count) { return std::string(count, ' '); }

// TEXT left-aligned in WIDTH columns (longer text stays whole).
std::string padded(const std::string &text, size_t width) {
  // The comparison also keeps the unsigned subtraction from wrapping. No separator is added for
  // long text, so callers put their own space between columns.
  return text.size() >= width ? text : text + spaces(width - text.size());
}

// NAME padded to the section-name column; a long name gets a line of its own.
std::string name_column(const std::string &name) {
  // The limit is one below the column so that the name and the address never touch: 14 characters
  // are followed by two spaces, while 15 push the address to the next line, indented by 16.
  if (name.size() >= section_name_column - 1) return name + "\n" + spaces(section_name_column);
  return name + spaces(section_name_column - name.size());
}

// A null pattern gives an empty string, so callers can print the result without a test.
std::string fill_bytes(const fill_pattern *fill) {
  std::string out;
  if (fill == nullptr) return out;
  char buffer[4];
  for (size_t i = 0; i < fill->size; ++i) {
    // Two digits for each byte keep leading zeros: bytes 0x00 and 0x0f print as 000f.
    std::snprintf(buffer, sizeof buffer, "%02x", fill->data[i]);
    out += buffer;
  }
  return out;
}

// OUTPUT is handed down unchanged, so an assignment nested in a wild or group statement is still
// folded against the output section around it.
void print_children(statement_list *list, output_section_statement *output) {
  for (link_statement *s = list->head; s != nullptr; s = s->next) map_print_statement(s, output);
}

// Files a defined symbol under the input section that holds it. Symbols whose section has no
// owner, such as absolute ones, or belongs to the output file are left out, since the map lists
// symbols beneath input sections only.
bool collect_section_symbol(vof_link_hash_entry *h, void *) {
  // A warning entry wraps the real symbol. One step is followed, and the entry found there must
  // pass the null and type tests itself.
  if (h->type == link_hash_warning) h = h->u.indirect.link;
  if (h == nullptr || !is_defined(h)) return true;
  vof_section *section = h->u.def.section;
  if (section == nullptr || section->owner == nullptr ||
      section->owner == the_link().link_info.output_file)
    return true;
  // Entries arrive in hash table order, which says nothing about addresses; print_section_symbols
  // sorts them later.
  the_link().map_file->section_symbols[section].push_back(h);
  return true;
}

// Adds the symbol's offset in its input section, that section's offset in the output section, and
// the output section's address: 0x10 + 0x200 + 0x400000 gives 0x400210. Without an output section
// the base counts as zero. The caller must have checked that the symbol is defined and its section
// is not null.
uint64_t symbol_address(const vof_link_hash_entry *h) {
  const vof_section *s = h->u.def.section;
  uint64_t base = s->output_section != nullptr ? s->output_section->vma : 0;
  return h->u.def.value + s->output_offset + base;
}

void print_section_symbols(vof_section *section) {
  // Looked up with find, because operator[] would add an empty list for every section without
  // symbols.
  auto found = the_link().map_file->section_symbols.find(section);
  if (found == the_link().map_file->section_symbols.end()) return;
  std::vector<vof_link_hash_entry *> sorted = found->second;
  // Stable, so that symbols sharing a value keep the order in which they were gathered. The sort
  // works on a copy and leaves the index as it was.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const vof_link_hash_entry *a, const vof_link_hash_entry *b) {
                     return a->u.def.value < b->u.def.value;
                   });
  for (vof_link_hash_entry *h : sorted) map_print_symbol(h, section);
}

void print_output_section(output_section_statement *os) {
  // write_map_file passes this entry as the enclosing output for top-level statements. It is no
  // real output section, so neither it nor its children are listed.
  if (os == the_link().statements->absolute_output_section) return;
  vof_section *section = os->section;
  if (section != nullptr) {
    // Must be set before the children print: their assignments to and from dot are folded against
    // the section's start address.
    the_link().map_file->map_dot = section->vma;
    ld_map_info("\n%s", name_column(os->name).c_str());
    ld_map_info("0x%V %W", section->vma, target_size(section->size));
    // The load address appears only when it differs from the run address.
    if (section->vma != section->lma) ld_map_info(" load address 0x%V", section->lma);
    if (os->end_expression != nullptr)
      fold_tree(os->end_expression, section, &the_link().map_file->map_dot);
  } else {
    // Nothing created a section for this statement, so there is no address or size to show. The
    // children are still walked, which keeps their script lines in the map.
    ld_map_info("\n%s", os->name);
  }
  ld_map_info("\n");
  print_children(&os->children, os);
}

// The value is not stored with the statement, so it is worked out again here with map_dot as the
// location counter. The line shows that value, or a marker in its place, and then the source
// expression.
void print_assignment(assignment_statement *statement, output_section_statement *output) {
  evaluator_state &expressions = *the_link().expressions;
  expression_tree *tree = statement->expression;
  ld_map_info("%s", spaces(16).c_str());
  // Outside an output section, or in one that was never created, the expression is folded against
  // the absolute section.
  vof_section *section =
      output != nullptr && output->section != nullptr ? output->section : vof_abs_section_ptr;
  bool is_assert = tree->kind == node_class::assert_node;
  // An assert has no target, so the name stays null and the comparison with "." is guarded.
  const char *target = is_assert ? nullptr : tree->name;
  bool is_dot = target != nullptr && std::strcmp(target, ".") == 0;
  bool valid = false;
  // A provide node is not folded, so valid stays false and the line reads [!provide]. A provided
  // node is of another kind and is folded like an ordinary assignment.
  if (tree->kind != node_class::provide) {
    // The evaluator sees the target's name during the fold. If the name has become null by the
    // time the fold returns, the fresh value is passed over and the symbol's final address is
    // looked up instead.
    expressions.expression_state.assign_name = is_dot ? nullptr : target;
    fold_tree(tree->left, section, &the_link().map_file->map_dot);
    valid = expressions.expression_state.result.valid;
  }
  if (valid) {
    if (is_assert || is_dot || expressions.expression_state.assign_name != nullptr) {
      uint64_t value = expressions.expression_state.result.value;
      // A result tied to a section is an offset within it: 0x20 in a section at 0x1000 prints as
      // 0x1020.
      if (expressions.expression_state.result.section != nullptr)
        value += expressions.expression_state.result.section->vma;
      ld_map_info("0x%V", value);
      // Only an assignment to dot moves the walk; other targets leave the current address alone.
      if (is_dot) the_link().map_file->map_dot = value;
    } else {
      // Square brackets mark an address read from the symbol table rather than from the fold. A
      // missing table, entry or definition gives [unresolved].
      vof_link_hash_entry *h =
          the_link().link_info.hash != nullptr
              ? vof_link_hash_lookup(the_link().link_info.hash, target, false, false, true)
              : nullptr;
      if (h != nullptr && is_defined(h) && h->u.def.section != nullptr)
        ld_map_info("[0x%V]", symbol_address(h));
      else
        ld_map_info("[unresolved]");
    }
  } else {
    // Both markers are ten columns wide. With the eight spaces below they fill 18, the width of 0x
    // and sixteen digits, so the expressions stay lined up.
    ld_map_info(tree->kind == node_class::provide ? "[!provide]" : "*undef*   ");
    ld_map_info("%s", spaces(8).c_str());
  }
  // Cleared so that the next fold does not take this statement's target for its own.
  expressions.expression_state.assign_name = nullptr;
  ld_map_info("%s", spaces(16).c_str());
  print_expression(tree);
  ld_map_info("\n");
}

// Rebuilds the script text from the parsed statement, for example " *(SORT(EXCLUDE_FILE(a.o b.o)
// .ctors))". A null file name prints as "*", matching lang_new_wild, which stores "*" as null.
void print_wild(wild_statement *w, output_section_statement *output) {
  std::string line = " ";
  if (w->filenames_sorted) line += "SORT(";
  line += w->filename != nullptr ? w->filename : "*";
  if (w->filenames_sorted) line += ")";
  line += "(";
  for (section_pattern *p = w->section_list; p != nullptr; p = p->next) {
    // The order itself is not spelled out: sorting by name, by alignment or by priority all print
    // as plain SORT.
    bool sorted = p->spec.sorted != sort_none;
    if (sorted) line += "SORT(";
    if (p->spec.exclude_list != nullptr) {
      line += "EXCLUDE_FILE(";
      line += p->spec.exclude_list->name;
      for (name_node *n = p->spec.exclude_list->next; n != nullptr; n = n->next)
        line += std::string(" ") + n->name;
      line += ") ";
    }
    line += p->spec.name != nullptr ? p->spec.name : "*";
    if (sorted) line += ")";
    if (p->next != nullptr) line += " ";
  }
  line += ")\n";
  // Passed as an argument and not as the format, because names from the script may hold a percent
  // sign.
  ld_map_info("%s", line.c_str());
  print_children(&w->children, output);
}

void print_data_statement(data_statement *d) {
  uint64_t address = d->output_offset + (d->output_section != nullptr ? d->output_section->vma : 0);
  int size = int(data_statement_size(d->type, "print_data_statement"));
  ld_map_info("%s0x%V %W %s 0x%v", spaces(16).c_str(), address, static_cast<vof_vma>(size),
              expression_token_text(d->type), d->value);
  // A plain constant would only repeat the value just printed, so the source expression is shown
  // for other kinds alone.
  if (d->expression != nullptr && d->expression->kind != node_class::value) {
    ld_map_info(" ");
    print_expression(d->expression);
  }
  ld_map_info("\n");
  the_link().map_file->map_dot = address + static_cast<uint64_t>(size);
}

void print_reloc_statement(reloc_statement *r) {
  uint64_t address = r->output_offset + (r->output_section != nullptr ? r->output_section->vma : 0);
  // A relocation without a howto takes no room, so map_dot stays at its address.
  uint64_t size = r->howto != nullptr ? vof_get_reloc_size(r->howto) : 0;
  ld_map_info("%s0x%V %W RELOC %s ", spaces(16).c_str(), address, size,
              r->howto != nullptr && r->howto->name != nullptr ? r->howto->name : "");
  // The symbol name wins over the section name. With neither, the addend stands alone.
  if (r->name != nullptr)
    ld_map_info("%s+", r->name);
  else if (r->section != nullptr)
    ld_map_info("%s+", r->section->name);
  print_expression(r->addend_expression);
  ld_map_info("\n");
  the_link().map_file->map_dot = address + size;
}

void print_padding(padding_statement *p) {
  uint64_t address = p->output_offset + (p->output_section != nullptr ? p->output_section->vma : 0);
  uint64_t size = target_size(p->size);
  // The marker's 7 columns and the 9 spaces make 16, so the address lands in the same column as
  // for sections.
  ld_map_info(" *fill*%s0x%V %W %s\n", spaces(9).c_str(), address, size,
              fill_bytes(p->fill).c_str());
  the_link().map_file->map_dot = address + size;
}

void print_discarded_sections() {
  bool header = false;
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    vof *file = f->the_file;
    // Files made by the linker, shared libraries and symbols-only inputs are not expected to give
    // sections to the output, so listing theirs as discarded would mislead.
    if (file == nullptr || (file->flags & (LINKER_CREATED | DYNAMIC)) != 0 ||
        f->has(input_flag_just_syms))
      continue;
    for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
      if (in_output(s) || (s->flags & (CREATED_BY_LINKER | KEEP)) != 0) continue;
      // The heading waits for the first section found, so a link that discards nothing prints no
      // empty chapter.
      if (!header) {
        ld_map_info("\nDiscarded input sections\n\n");
        header = true;
      }
      // The flag keeps the section's real size in the line; an unplaced section would otherwise
      // print as size 0.
      map_print_input_section(s, true);
    }
  }
}

void print_memory_configuration() {
  ld_map_info("\nMemory Configuration\n\n");
  // The formatter knows no field widths: columns are padded here.
  std::string header = padded("Name", 16) + " " + padded("Origin", 18) + " " +
                       padded("Length", 18) + " Attributes\n";
  ld_map_info("%s", header.c_str());
  for (memory_region *r = the_link().regions->memory_region_list.head; r != nullptr; r = r->next) {
    char origin[24];
    std::snprintf(origin, sizeof origin, "%016" PRIx64, r->origin);
    ld_map_info("%s 0x%s 0x%V", padded(r->names.name, 16).c_str(), origin, r->length);
    // Wanted attributes come first and refused ones after "!". A region that takes CODE and
    // READONLY but refuses DATA ends in " xr !w".
    if (r->flags != 0 || r->not_flags != 0) {
      if (r->flags != 0) {
        ld_map_info(" ");
        print_region_attributes(r->flags);
      }
      if (r->not_flags != 0) {
        ld_map_info(" !");
        print_region_attributes(r->not_flags);
      }
    }
    ld_map_info("\n");
  }
}

}  // namespace

void map_print_as_needed_notes() {
  if (the_link().config.map_file == nullptr || the_link().messages->as_needed_notes.empty()) return;
  ld_map_info("%s", "\nAs-needed library included to satisfy reference by file (symbol)\n\n");
  for (const as_needed_note &note : the_link().messages->as_needed_notes) {
    std::string line = note.library;
    size_t column = line.size();
    // A name of 28 characters leaves two spaces before column 30. From 29 on, the line breaks and
    // the referencing file starts at column 30 of the next line.
    if (column >= 29) {
      line += '\n';
      column = 0;
    }
    line += spaces(column < 30 ? 30 - column : 1);
    ld_map_info("%s", line.c_str());
    if (note.referencing_file != nullptr) ld_map_info("%B ", note.referencing_file);
    ld_map_info("(%T)\n", note.symbol.c_str());
  }
}

void map_print_common_symbol(const char *name, uint64_t size, vof *file) {
  if (the_link().config.map_file == nullptr) return;
  // The heading is printed once per link, with the first common symbol, however many calls follow.
  if (!the_link().map_file->common_header_printed) {
    ld_map_info("\nAllocating common symbols\n");
    ld_map_info("Common symbol       size              file\n\n");
    the_link().map_file->common_header_printed = true;
  }
  std::string line = name;
  // Owns the demangled text until return. When demangling is off or yields nothing, the raw name
  // stays in the line.
  vof_heap_text plain(the_link().demangling ? vof_demangle_symbol(the_link().link_info.output_file,
                                                                  name, DEMANGLE_PARAMS)
                                            : nullptr);
  if (plain != nullptr) line = plain.get();
  size_t column = line.size();
  // 18 characters leave two spaces before column 20; 19 or more move the size to a new line.
  if (column >= 19) {
    line += '\n';
    column = 0;
  }
  line += spaces(20 - column);
  char digits[24];
  // Sizes up to 32 bits print without leading zeros, so 64 gives 0x40 and 14 spaces of padding.
  // Larger ones take all sixteen digits.
  if (size <= 0xffffffffu)
    std::snprintf(digits, sizeof digits, "0x%" PRIx64, size);
  else
    std::snprintf(digits, sizeof digits, "0x%016" PRIx64, size);
  line += digits;
  // "0x" and the digits take 18 of the 18 columns before the file name.
  size_t used = std::strlen(digits);
  if (used < 18) line += spaces(18 - used);
  ld_map_info("%s%B\n", line.c_str(), file);
}

// The letters come out in this fixed order, not in the order the script gave them.
void print_region_attributes(uint32_t flags) {
  std::string letters;
  if ((flags & ALLOC) != 0) letters += 'a';
  if ((flags & CODE) != 0) letters += 'x';
  if ((flags & READONLY) != 0) letters += 'r';
  if ((flags & DATA) != 0) letters += 'w';
  if ((flags & LOAD) != 0) letters += 'l';
  ld_map_info("%s", letters.c_str());
}

void map_print_symbol(vof_link_hash_entry *h, vof_section *section) {
  // Repeats the tests of the gathering step because this function can also be called from outside
  // with any symbol.
  if (!is_defined(h) || h->u.def.section != section) return;
  ld_map_info("%s0x%V   %s%T\n", spaces(16).c_str(), symbol_address(h), spaces(13).c_str(),
              h->root.string);
}

void map_print_input_section(vof_section *section, bool discarded) {
  map_file_state &map_file = *the_link().map_file;
  uint64_t size = target_size(section->size);
  std::string line = name_column(std::string(" ") + section->name);
  bool placed = in_output(section);
  uint64_t address = map_file.map_dot;
  // A placed section prints at its final address. A discarded one keeps its size for the report.
  // One that the statement list names but the output lacks prints with size 0 at the current
  // address, as it takes no room there.
  if (placed)
    address = section->output_section->vma + section->output_offset;
  else if (!discarded)
    size = 0;
  ld_map_info("%s0x%V %W %B\n", line.c_str(), address, size, section->owner);
  // raw_size is non-zero and different when a pass changed the section's size, and then the
  // earlier size gets a line of its own.
  if (section->raw_size != 0 && section->size != section->raw_size)
    ld_map_info("%s%W (size before relaxing)\n", spaces(35).c_str(),
                target_size(section->raw_size));
  // An unplaced section has no final address, so its symbols are not listed and map_dot does not
  // move.
  if (!placed) return;
  print_section_symbols(section);
  // Overlays can make a later section end before the current address.
  if (address + size > map_file.map_dot) map_file.map_dot = address + size;
}

// OUTPUT is the enclosing output section. Only assignments and the children of wild, group and
// constructors statements use it; an output section statement passes itself to its own children.
void map_print_statement(link_statement *s, output_section_statement *output) {
  statement_state &statements = *the_link().statements;
  switch (s->kind) {
    case statement_kind::output_section:
      print_output_section(static_cast<output_section_statement *>(s));
      break;
    case statement_kind::assignment:
      print_assignment(static_cast<assignment_statement *>(s), output);
      break;
    case statement_kind::input: {
      auto *input = static_cast<input_statement *>(s);
      // Inputs the linker made up are not shown as loaded. A statement whose file was never opened
      // still gets its line.
      if (input->filename != nullptr &&
          (input->the_file == nullptr || (input->the_file->flags & LINKER_CREATED) == 0))
        ld_map_info("LOAD %s\n", input->filename);
      break;
    }
    case statement_kind::address: {
      auto *a = static_cast<address_statement *>(s);
      ld_map_info("Address of section %s set to ", a->section_name);
      print_expression(a->address);
      ld_map_info("\n");
      break;
    }
    case statement_kind::wild:
      print_wild(static_cast<wild_statement *>(s), output);
      break;
    case statement_kind::input_section:
      map_print_input_section(static_cast<input_section_statement *>(s)->section, false);
      break;
    case statement_kind::object_symbols:
      ld_map_info(" CREATE_OBJECT_SYMBOLS\n");
      break;
    case statement_kind::fill:
      ld_map_info(" FILL mask 0x%s\n", fill_bytes(static_cast<fill_statement *>(s)->fill).c_str());
      break;
    case statement_kind::data:
      print_data_statement(static_cast<data_statement *>(s));
      break;
    case statement_kind::reloc:
      print_reloc_statement(static_cast<reloc_statement *>(s));
      break;
    case statement_kind::target:
      ld_map_info("TARGET(%s)\n", static_cast<target_statement *>(s)->target);
      break;
    case statement_kind::output:
      ld_map_info("OUTPUT(%s", static_cast<output_statement *>(s)->name);
      if (statements.output_target != nullptr) ld_map_info(" %s", statements.output_target);
      ld_map_info(")\n");
      break;
    case statement_kind::padding:
      print_padding(static_cast<padding_statement *>(s));
      break;
    case statement_kind::group:
      ld_map_info("START GROUP\n");
      print_children(&static_cast<group_statement *>(s)->children, output);
      ld_map_info("END GROUP\n");
      break;
    case statement_kind::insert: {
      auto *i = static_cast<insert_statement *>(s);
      ld_map_info("INSERT %s %s\n", i->is_before ? "BEFORE" : "AFTER", i->where);
      break;
    }
    case statement_kind::constructors:
      // The children sit in the link-wide constructor list and not in this statement; an empty
      // list prints nothing at all.
      if (statements.constructor_list.head != nullptr) {
        ld_map_info(the_link().grammar->sort_constructors ? " SORT (CONSTRUCTORS)\n"
                                                          : " CONSTRUCTORS\n");
        print_children(&statements.constructor_list, output);
      }
      break;
    default:
      // The kind's number goes to the map first, so it is on record when the internal error is
      // raised.
      ld_map_info("Fail with %d\n", static_cast<int>(s->kind));
      ld_internal_error(__FILE__, __LINE__, "map_print_statement");
  }
}

void write_map_file() {
  print_discarded_sections();
  print_memory_configuration();
  ld_map_info("\nLinker script and memory map\n\n");
  // The index holds bare pointers to sections and symbols, so it is filled just before the walk
  // and emptied again at the end.
  the_link().map_file->section_symbols.clear();
  if (the_link().link_info.hash != nullptr)
    vof_link_hash_for_each(the_link().link_info.hash, collect_section_symbol, nullptr);
  advance_layout_pass();
  for (link_statement *s = the_link().statements->statement_list_main.head; s != nullptr;
       s = s->next)
    map_print_statement(s, the_link().statements->absolute_output_section);
  // The emulation receives the stream itself, so it needs this test; the printers above rely on
  // ld_map_info to write nothing without a map file.
  if (the_link().config.map_file != nullptr)
    emulation_map_file_extra(the_link().link_info.output_file, &the_link().link_info,
                             the_link().config.map_file);
  the_link().map_file->section_symbols.clear();
}

void debug_print_statements(link_statement *statement, int count) {
  // The printers take no stream argument, so the map file is swapped for the walk and must be put
  // back. Symbols are not gathered here, so input sections print without them unless
  // write_map_file is in progress. The walk does move map_dot.
  FILE *saved = the_link().config.map_file;
  the_link().config.map_file = stderr;
  for (; statement != nullptr && count != 0; statement = statement->next, --count)
    map_print_statement(statement, the_link().statements->absolute_output_section);
  the_link().config.map_file = saved;
}

// Instantiated here, where the state's type is complete, so that its deleter and factory have a
// home.
template struct state_deleter<map_file_state>;
template owned_state<map_file_state> make_state<map_file_state>();
