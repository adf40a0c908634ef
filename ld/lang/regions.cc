// Memory regions, overlays and program headers as the script declares them,
// and the actions that begin and end an output section statement.  The
// layout passes that place sections into regions come later.
#include "ld/lang/regions.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/file.h"
#include "vof/section.h"

namespace {

// Script clauses for memory regions, overlays and program headers become records in the
// region_state reached through the_link(), and the placement passes later read and advance them.
// An output section is bracketed by a begin that opens its child list and an end that closes it
// and resolves its regions. An overlay wraps several such pairs between begin_overlay and
// end_overlay, gathering members and a size expression that the end call turns into one common
// address range. Region bounds must be evaluated before placement uses the cursors, and program
// headers are recorded from the output sections that carry or inherit their names.
constexpr const char *default_region_name = "*default*";

const expression_tree *no_position() { return nullptr; }

// Linear search in declaration order. The first name node is embedded in the region, so its own
// name is compared before its aliases; a miss gives null and creates nothing.
memory_region *find_region(const char *name) {
  for (memory_region *r = the_link().regions->memory_region_list.head; r != nullptr; r = r->next)
    for (name_node *n = &r->names; n != nullptr; n = n->next)
      if (std::strcmp(n->name, name) == 0) return r;
  return nullptr;
}

// The exponent of an ALIGN or SUBALIGN value: the smallest e with 2^e at
// least the value.
int alignment_power(expression_tree *tree, const char *description) {
  // -1 stands for a clause that was not written; the sizing code tests for it before applying an
  // alignment.
  if (tree == nullptr) return -1;
  int value = expression_int(tree, -1, description);
  if (value < 0) return -1;
  // Rounds up to a power of two: 8 gives 3, 5 also gives 3 because 4 is too small, and both 0 and
  // 1 give 0.
  unsigned power = 1;
  for (int e = 0; e < 32; ++e) {
    if (power >= static_cast<unsigned>(value)) return e;
    power <<= 1;
  }
  return 0;
}

}  // namespace

// Finds or creates: a null result comes only from a null name. An undeclared name is entered as a
// region with origin 0 and the largest length, so a second lookup finds it and the warning is not
// repeated.
memory_region *memory_region_get(const char *name, bool declaring) {
  if (name == nullptr) return nullptr;
  if (memory_region *r = find_region(name)) {
    if (declaring)
      ld_report("%P:%S: warning: redeclaration of memory region `%s'\n", no_position(), name);
    // A redeclared region is handed back as it is, so whatever the second declaration sets lands
    // on the existing record.
    return r;
  }
  // The default region is made on first demand and is therefore exempt from the warning.
  if (!declaring && std::strcmp(name, default_region_name) != 0)
    ld_report("%P:%S: warning: memory region `%s' not declared\n", no_position(), name);
  auto *r = statement_alloc<memory_region>();
  r->names.name = statement_strdup(name);
  *the_link().regions->memory_region_list.tail = r;
  // The tail holds the address of the last next pointer, so appending keeps declaration order.
  // default_region_for depends on that order, since it takes the first match.
  the_link().regions->memory_region_list.tail = &r->next;
  return r;
}

void memory_region_add_alias(const char *alias, const char *region_name) {
  if (std::strcmp(region_name, default_region_name) == 0 ||
      std::strcmp(alias, default_region_name) == 0)
    ld_report("%F%P:%S: error: alias for default memory region\n", no_position());
  // The scan goes on after the target is found, because the alias may clash with a name in a later
  // region.
  memory_region *target = nullptr;
  for (memory_region *r = the_link().regions->memory_region_list.head; r != nullptr; r = r->next)
    for (name_node *n = &r->names; n != nullptr; n = n->next) {
      if (target == nullptr && std::strcmp(n->name, region_name) == 0) target = r;
      if (std::strcmp(n->name, alias) == 0)
        ld_report("%F%P:%S: error: redefinition of memory region alias `%s'\n", no_position(),
                  alias);
    }
  // The target is used below without another test, so this relies on the %F report not returning.
  if (target == nullptr)
    ld_report("%F%P:%S: error: memory region `%s' for alias `%s' does not exist\n", no_position(),
              region_name, alias);
  auto *n = statement_alloc<name_node>();
  n->name = statement_strdup(alias);
  // The alias goes in behind the embedded first node, so names.name stays the region's own name,
  // which messages print. Adding B to RAM, A gives RAM, B, A.
  n->next = target->names.next;
  target->names.next = n;
}

// Bits are only ever added, so several calls for one region accumulate, and an empty string
// changes nothing. Upper and lower case letters mean the same.
void memory_region_set_attributes(memory_region *region, const char *attributes, bool negated) {
  uint32_t *set = negated ? &region->not_flags : &region->flags;
  for (const char *p = attributes; *p != '\0'; ++p) {
    switch (*p) {
      case 'a':
      case 'A':
        *set |= ALLOC;
        break;
      case 'i':
      case 'I':
      case 'l':
      case 'L':
        *set |= LOAD;
        break;
      case 'r':
      case 'R':
        *set |= READONLY;
        break;
      case 'w':
      case 'W':
        *set |= DATA;
        break;
      case 'x':
      case 'X':
        *set |= CODE;
        break;
      case '!':
        // The flip holds for the rest of this string only. With negated false, "rx!w" puts
        // READONLY and CODE in flags and DATA in not_flags; a second '!' would switch back.
        negated = !negated;
        set = negated ? &region->not_flags : &region->flags;
        break;
      default:
        ld_report("%P%F: invalid character %c (%d) in flags\n", *p, *p);
    }
  }
}

void resolve_section_regions(memory_region **region, memory_region **load_region,
                             const char *region_name, const char *load_region_name,
                             bool has_load_address, bool has_address) {
  *load_region = memory_region_get(load_region_name, false);
  // With no address and the default region, a named load region serves for both: the section then
  // runs where it is loaded. An explicit address keeps the two apart.
  if (load_region_name != nullptr && !has_address && region_name != nullptr &&
      std::strcmp(region_name, default_region_name) == 0)
    *region = *load_region;
  else
    *region = memory_region_get(region_name, false);
  if (has_load_address && load_region_name != nullptr)
    ld_report("%X%P:%S: section has both a load address and a load region\n", no_position());
}

output_section_statement *lang_begin_output_section(const char *name, expression_tree *address,
                                                    int section_type, expression_tree *align,
                                                    expression_tree *subalign, expression_tree *at,
                                                    int constraint, int align_with_input) {
  output_section_statement *os = output_section_get(name, constraint, true);
  the_link().regions->current_output_section = os;
  // If the lookup returns a statement that already has an address, that address is kept, while the
  // other attributes below are overwritten by this call.
  if (os->address == nullptr) os->address = address;
  os->section_type = section_type;
  os->script_flags = section_type == section_type_noload ? uint32_t{NEVER_LOAD} : uint32_t{0};
  os->block_size = 1;
  // Statements added from here on become children of this section, until lang_end_output_section
  // pops the list again.
  push_stat_ptr(&os->children);
  // The argument is a token value, so the 0 passed for overlay members means that the clause is
  // absent.
  os->align_lma_with_input = align_with_input == tok::ALIGN_WITH_INPUT;
  if (os->align_lma_with_input && align != nullptr)
    ld_report("%F%P:%S: error: align with input and explicit align specified\n", no_position());
  os->subsection_alignment = alignment_power(subalign, "subsection alignment");
  os->section_alignment = alignment_power(align, "section alignment");
  os->load_address = at;
  return os;
}

void lang_end_output_section(fill_pattern *fill, const char *region_name, phdr_ref *phdrs,
                             const char *load_region_name) {
  output_section_statement *os = the_link().regions->current_output_section;
  // An end without a preceding begin has no statement to work on and stops as an internal error.
  if (os == nullptr) ld_internal_error(__FILE__, __LINE__, "lang_end_output_section");
  resolve_section_regions(&os->region, &os->load_region, region_name, load_region_name,
                          os->load_address != nullptr, os->address != nullptr);
  output_section_statement *previous = os->prev_output;
  // A section with no load region or address of its own goes on in the load region of its
  // predecessor if both run in the same region. After .text in RAM loaded to ROM, a plain .data in
  // RAM is loaded to ROM too. The run region must be resolved before this comparison.
  if (os->load_region == nullptr && os->load_address == nullptr && os->address == nullptr &&
      previous != nullptr && os->region == previous->region)
    os->load_region = previous->load_region;
  os->fill = fill;
  os->phdrs = phdrs;
  pop_stat_ptr();
}

void begin_overlay(expression_tree *address, expression_tree *subalign) {
  region_state &regions = *the_link().regions;
  // Only one overlay can be open. end_overlay resets the state, so anything left here means that a
  // begin came without its end.
  if (regions.overlay.address != nullptr || regions.overlay.subalign != nullptr ||
      regions.overlay.maximum != nullptr)
    ld_internal_error(__FILE__, __LINE__, "begin_overlay");
  regions.overlay.address = address;
  regions.overlay.subalign = subalign;
}

void begin_overlay_section(const char *name) {
  region_state &regions = *the_link().regions;
  // The first member gets the address written in the script; later ones get the ADDR node of the
  // first, because overlay.address is replaced just below.
  output_section_statement *os =
      lang_begin_output_section(name, regions.overlay.address, section_type_overlay, nullptr,
                                regions.overlay.subalign, nullptr, 0, 0);
  // Every member starts where the first one starts.
  if (regions.overlay.members.empty()) regions.overlay.address = new_named_node(tok::ADDR, name);
  // The push has to follow the test for an empty list above, which recognizes the first member.
  regions.overlay.members.push_back(os);
  expression_tree *size = new_named_node(tok::SIZEOF, name);
  // The tree nests as members arrive: for a, b, c it is MAX(MAX(SIZEOF(a), SIZEOF(b)), SIZEOF(c)).
  // It is only built here, as the sizes are not known yet.
  regions.overlay.maximum = regions.overlay.maximum == nullptr
                                ? size
                                : new_binary_node(tok::MAX_K, regions.overlay.maximum, size);
}

void end_overlay_section(fill_pattern *fill, phdr_ref *phdrs) {
  const char *name = the_link().regions->current_output_section->name;
  // The default region is a placeholder: end_overlay overwrites both regions of each member once
  // the overlay's own clauses are known.
  lang_end_output_section(fill, default_region_name, phdrs, nullptr);
  std::string clean;
  // Characters that cannot stand in a C identifier are dropped, so ".text.a" yields
  // __load_start_texta and __load_stop_texta.
  for (const char *p = name; *p != '\0'; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') clean += *p;
  std::string start = "__load_start_" + clean;
  std::string stop = "__load_stop_" + clean;
  // The section's child list is already popped, so the two symbols are added after the section
  // statement, outside it.
  add_assignment_statement(
      new_provide_node(start.c_str(), new_named_node(tok::LOADADDR, name), false));
  add_assignment_statement(new_provide_node(
      stop.c_str(),
      new_binary_node('+', new_named_node(tok::LOADADDR, name), new_named_node(tok::SIZEOF, name)),
      false));
}

void end_overlay(expression_tree *at, bool nocrossrefs, fill_pattern *fill, const char *region_name,
                 phdr_ref *phdrs, const char *load_region_name) {
  region_state &regions = *the_link().regions;
  memory_region *region = nullptr;
  memory_region *load_region = nullptr;
  // The address is reported as absent, so an overlay in the default region with a load region runs
  // in that load region as well.
  resolve_section_regions(&region, &load_region, region_name, load_region_name, at != nullptr,
                          false);
  if (!regions.overlay.members.empty()) {
    output_section_statement *last = regions.overlay.members.back();
    // After the last member, dot moves past the largest one, not past the last. With a start of
    // 0x1000 and sizes 0x200, 0x500 and 0x100 it becomes 0x1500.
    last->dot_relative = true;
    last->end_expression = new_assignment_node(
        ".", new_binary_node('+', regions.overlay.address, regions.overlay.maximum), false);
  }
  name_node *names = nullptr;
  name_node **names_tail = &names;
  for (size_t i = 0; i < regions.overlay.members.size(); ++i) {
    output_section_statement *os = regions.overlay.members[i];
    // A member's own fill, like its own program headers below, takes precedence over the
    // overlay's.
    if (fill != nullptr && os->fill == nullptr) os->fill = fill;
    os->region = region;
    os->load_region = load_region;
    // Only the first member takes the load address and turns normal. The others stay of overlay
    // type, which makes size_output_section load each behind the contents of the one before.
    if (i == 0) {
      os->load_address = at;
      os->section_type = section_type_normal;
    }
    if (phdrs != nullptr && os->phdrs == nullptr) os->phdrs = phdrs;
    if (nocrossrefs) {
      auto *n = statement_alloc<name_node>();
      n->name = os->name;
      *names_tail = n;
      names_tail = &n->next;
    }
  }
  if (names != nullptr) add_nocrossref_list(names);
  // Clearing the state lets the next begin_overlay pass its check.
  regions.overlay = overlay_state{};
}

void add_nocrossref_list(name_node *list) {
  auto *n = statement_alloc<nocrossref_list>();
  n->list = list;
  n->next = the_link().regions->nocrossref_lists;
  the_link().regions->nocrossref_lists = n;
  the_link().link_info.notice_all = 1;
}

void add_program_header(const char *name, expression_tree *type, bool filehdr, bool phdrs,
                        expression_tree *at, expression_tree *flags) {
  region_state &regions = *the_link().regions;
  auto *p = statement_alloc<program_header_spec>();
  p->name = statement_strdup(name);
  // The type is evaluated at once because the ordering check below needs it; the address and flags
  // stay expressions until record_program_headers.
  p->type = static_cast<uint32_t>(expression_int(type, 0, "program header type"));
  p->filehdr = filehdr;
  p->phdrs = phdrs;
  p->at = at;
  p->flags = flags;
  if (p->type == 1) {
    if (!filehdr && !phdrs) {
      // Remembers a PT_LOAD without headers, so that a later PT_LOAD asking for them is reported,
      // once per link. The reverse order passes.
      regions.pt_load_without_headers_seen = true;
    } else if (regions.pt_load_without_headers_seen && !regions.pt_load_order_reported) {
      regions.pt_load_order_reported = true;
      ld_report(
          "%X%P:%S: PHDRS and FILEHDR are not supported when prior PT_LOAD headers lack them\n",
          no_position());
    }
  }
  *regions.program_header_list.tail = p;
  regions.program_header_list.tail = &p->next;
}

// ------------------------------------------------- placement into regions

memory_region *default_region_for(uint32_t flags) {
  // Allocated and neither read-only nor code counts as writable.
  if ((flags & (ALLOC | READONLY | CODE)) == ALLOC) flags |= DATA;
  // A region with only negated attributes, such as ram (!rx), takes what
  // they do not exclude; requiring a shared bit would leave it nothing.
  for (memory_region *r = the_link().regions->memory_region_list.head; r != nullptr; r = r->next) {
    // Attributes must share a bit with the section. A region (rx) takes read-only code but refuses
    // writable data; ram (!rx) takes that data, and the test of not_flags below refuses the code.
    // A region with no attributes at all is not picked here.
    bool accepts = (r->flags & flags) != 0 || (r->flags == 0 && r->not_flags != 0);
    if (accepts && (r->not_flags & flags) == 0) return r;
  }
  if (memory_region *r = find_region(default_region_name)) return r;
  // No region accepted the flags and the default one does not exist yet, so it is created at the
  // end of the list.
  return memory_region_get(default_region_name, false);
}

void check_region_fit(output_section_statement *statement, memory_region *region,
                      expression_tree *address, uint64_t base) {
  // The end is one past the last address, so an exactly full region fits: with origin 0x1000 and
  // length 0x100, a cursor of 0x1100 passes and 0x1101 does not.
  uint64_t end = region->origin + region->length;
  bool fits = (region->current >= region->origin && region->current <= end) ||
              (region->current == end && base != 0);
  if (fits) return;
  if (address != nullptr) {
    ld_report("%X%P: address 0x%v of %B section `%s' is not within region `%s'\n", region->current,
              the_link().link_info.output_file, statement->name, region->names.name);
  } else if (!region->had_full_message) {
    // Once a region has overflowed, later sections would overflow it too, so this message comes
    // once per region. Sections with an explicit address are reported each time.
    region->had_full_message = true;
    ld_report("%X%P: %B section `%s' will not fit in region `%s'\n",
              the_link().link_info.output_file, statement->name, region->names.name);
  }
}

void evaluate_region_bounds() {
  link_run &link = the_link();
  for (memory_region *r = link.regions->memory_region_list.head; r != nullptr; r = r->next) {
    if (r->origin_expression != nullptr) {
      // Folding leaves its answer in the shared expression state, so it must be read before the
      // length is folded. A region without expressions keeps its initial bounds.
      fold_tree_no_dot(r->origin_expression);
      if (!link.expressions->expression_state.result.valid)
        ld_report("%F%P: invalid origin for memory region %s\n", r->names.name);
      r->origin = link.expressions->expression_state.result.value;
      r->current = r->origin;
    }
    if (r->length_expression != nullptr) {
      fold_tree_no_dot(r->length_expression);
      if (!link.expressions->expression_state.result.valid)
        ld_report("%F%P: invalid length for memory region %s\n", r->names.name);
      r->length = link.expressions->expression_state.result.value;
    }
  }
}

void record_program_headers() {
  link_run &link = the_link();
  for (program_header_spec *p = link.regions->program_header_list.head; p != nullptr; p = p->next) {
    std::vector<vof_section *> sections;
    // Carries the latest explicit header list forward, so a section without one joins the headers
    // of the section before it. The walk restarts for each header.
    phdr_ref *last = nullptr;
    for (output_section_statement *os = link.statements->output_section_list.head; os != nullptr;
         os = os->next_output) {
      if (os->constraint < 0) continue;
      phdr_ref *refs = os->phdrs;
      if (refs != nullptr) {
        last = refs;
      } else {
        // These sections inherit nothing, and a header of type 3 takes only sections that name it.
        if (os->section_type == section_type_noload || os->section == nullptr ||
            (os->section->flags & ALLOC) == 0 || p->type == 3)
          continue;
        // Sections ahead of the first explicit list look forward and borrow it; if there is none
        // at all, the link fails.
        if (last == nullptr) {
          for (output_section_statement *n = os; n != nullptr && last == nullptr;
               n = n->next_output)
            last = n->phdrs;
          if (last == nullptr) ld_report("%F%P: no sections assigned to phdrs\n");
        }
        refs = last;
      }
      // Tested after the list was noted in last, so a statement without a section still passes its
      // headers on.
      if (os->section == nullptr) continue;
      for (phdr_ref *r = refs; r != nullptr; r = r->next) {
        if (std::strcmp(r->name, p->name) != 0) continue;
        sections.push_back(os->section);
        r->used = true;
      }
    }
    bool flags_valid = p->flags != nullptr;
    uint32_t flags =
        flags_valid ? static_cast<uint32_t>(expression_int(p->flags, 0, "phdr flags")) : 0;
    bool at_valid = p->at != nullptr;
    uint64_t at = at_valid ? expression_vma(p->at, 0, "phdr load address") : 0;
    if (!vof_record_phdr(link.link_info.output_file, p->type, flags_valid, flags, at_valid, at,
                         p->filehdr, p->phdrs, static_cast<unsigned>(sections.size()),
                         sections.data()))
      ld_report("%F%P: vof_record_phdr failed: %E\n");
  }
  for (output_section_statement *os = link.statements->output_section_list.head; os != nullptr;
       os = os->next_output) {
    if (os->constraint < 0 || os->section == nullptr) continue;
    // Can run only after all headers were matched, since used is set during that loop. The name
    // NONE is allowed to match no header.
    for (phdr_ref *r = os->phdrs; r != nullptr; r = r->next)
      if (!r->used && std::strcmp(r->name, "NONE") != 0)
        ld_report("%X%P: section `%s' assigned to non-existent phdr `%s'\n", os->name, r->name);
  }
}

bool segment_assignment_override(vof_link_info *, vof *, vof_section *section,
                                 vof_section *previous, bool new_segment) {
  // A split already decided is kept; this function can add segment breaks but not remove one.
  if (new_segment) return true;
  if (section == nullptr || previous == nullptr) return new_segment;
  // The exclusive or leaves CODE set when exactly one of the two sections holds code, which asks
  // for a new segment.
  if (the_link().config.separate_code && ((section->flags ^ previous->flags) & CODE) != 0)
    return true;
  // Looks up without creating. A section that has no statement leaves the decision as it was.
  output_section_statement *a = output_section_get(section->name, 0, false);
  output_section_statement *b = output_section_get(previous->name, 0, false);
  if (a == nullptr || b == nullptr) return new_segment;
  return a->region != b->region;
}

std::string size_scaled_text(uint64_t value) {
  char buffer[48];
  // The largest unit is tried first and must divide exactly: 2048 prints as 2 KB, 1536 as 1536 B,
  // and 0 as 0 GB. Each form is 13 characters wide for values up to ten digits, which keeps the
  // columns aligned.
  if (value % (uint64_t{1} << 30) == 0)
    std::snprintf(buffer, sizeof buffer, "%10lu GB", static_cast<unsigned long>(value >> 30));
  else if (value % (uint64_t{1} << 20) == 0)
    std::snprintf(buffer, sizeof buffer, "%10lu MB", static_cast<unsigned long>(value >> 20));
  else if (value % (uint64_t{1} << 10) == 0)
    std::snprintf(buffer, sizeof buffer, "%10lu KB", static_cast<unsigned long>(value >> 10));
  else
    std::snprintf(buffer, sizeof buffer, " %10lu B", static_cast<unsigned long>(value));
  return buffer;
}

void print_memory_usage() {
  std::string out = "Memory region         Used Size  Region Size  %age Used\n";
  // Stops before the last list entry, so that one is not printed; a single region leaves just the
  // heading.
  for (memory_region *r = the_link().regions->memory_region_list.head;
       r != nullptr && r->next != nullptr; r = r->next) {
    std::string name = r->names.name;
    if (name.size() < 16) out.append(16 - name.size(), ' ');
    out += name + ": ";
    char line[64];
    uint64_t used = r->current - r->origin;
    out += size_scaled_text(used);
    out += size_scaled_text(r->length);
    // A zero-length region is all used; no division by zero.
    double percent =
        r->length != 0 ? static_cast<double>(used) * 100.0 / static_cast<double>(r->length) : 100.0;
    std::snprintf(line, sizeof line, "    %6.2f%%\n", percent);
    out += line;
  }
  std::fflush(stdout);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

// Explicit instantiation puts the code that makes and deletes a region_state in this translation
// unit.
template struct state_deleter<region_state>;
template owned_state<region_state> make_state<region_state>();
