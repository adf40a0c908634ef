// Orphan placement, INSERT and the removal of empty output sections.  The
// section list of the output file and the statement list are kept in step:
// an orphan's output section sits after the section of its class, and its
// statement before the script's assignment to dot that opens the next one.
#include "ld/lang/orphans.h"

#include <cctype>
#include <cstring>
#include <string>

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
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

vof *output_file() { return the_link().link_info.output_file; }

void section_list_remove(vof *file, vof_section *s) {
  if (s->prev != nullptr)
    s->prev->next = s->next;
  else
    file->first_section = s->next;
  if (s->next != nullptr)
    s->next->prev = s->prev;
  else
    file->last_section = s->prev;
  s->next = nullptr;
  s->prev = nullptr;
}

void section_list_append(vof *file, vof_section *s) {
  s->next = nullptr;
  s->prev = file->last_section;
  if (file->last_section != nullptr)
    file->last_section->next = s;
  else
    file->first_section = s;
  file->last_section = s;
}

void section_list_insert_before(vof *file, vof_section *before, vof_section *s) {
  s->next = before;
  s->prev = before->prev;
  if (before->prev != nullptr)
    before->prev->next = s;
  else
    file->first_section = s;
  before->prev = s;
}

bool in_section_list(vof *file, const vof_section *s) {
  for (vof_section *p = file->first_section; p != nullptr; p = p->next)
    if (p == s) return true;
  return false;
}

bool loaded_or_allocated(const vof_section *s) { return (s->flags & (LOAD | ALLOC)) != 0; }

void give_zero_address(output_section_statement *os, const vof_section *s) {
  if (os->address == nullptr &&
      (vof_link_relocatable(&the_link().link_info) || !loaded_or_allocated(s)))
    os->address = new_int_node(0);
}

bool is_c_identifier(const char *name) {
  for (const char *p = name; *p != '\0'; ++p)
    if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_') return false;
  return *name != '\0';
}

// Unlinks OS (the last entry) from output_section_list and puts it after
// AFTER.
void move_output_statement(output_section_statement *os, output_section_statement *after) {
  statement_state &statements = *the_link().statements;
  if (after == nullptr || after == os || after->next_output == os) return;
  output_section_statement *prev = os->prev_output;
  if (prev != nullptr) prev->next_output = os->next_output;
  if (os->next_output != nullptr) os->next_output->prev_output = prev;
  if (statements.output_section_list.tail == &os->next_output)
    statements.output_section_list.tail =
        prev != nullptr ? &prev->next_output : &statements.output_section_list.head;
  os->next_output = after->next_output;
  os->prev_output = after;
  if (after->next_output != nullptr) after->next_output->prev_output = os;
  after->next_output = os;
  if (statements.output_section_list.tail == &after->next_output)
    statements.output_section_list.tail = &os->next_output;
}

void place_orphan_sections(vof_section *s, input_statement *input);

}  // namespace

vof_section *previous_output_section(output_section_statement *statement) {
  for (output_section_statement *p = statement->prev_output; p != nullptr; p = p->prev_output) {
    if (p->constraint < 0) continue;
    if (p->section != nullptr && p->section->owner == output_file()) return p->section;
  }
  return nullptr;
}

link_statement **orphan_insert_point(output_section_statement *after) {
  link_statement **where = &after->next;
  link_statement **assign = nullptr;
  bool ignore_first = after == the_link().statements->absolute_output_section;
  for (link_statement *s = after->next; s != nullptr; where = &s->next, s = s->next) {
    switch (s->kind) {
      case statement_kind::assignment: {
        expression_tree *e = static_cast<assignment_statement *>(s)->expression;
        if (assign == nullptr && e != nullptr && e->kind != node_class::assert_node &&
            e->name != nullptr && std::strcmp(e->name, ".") == 0) {
          if (!ignore_first) assign = where;
          ignore_first = false;
        }
        continue;
      }
      case statement_kind::wild:
      case statement_kind::input_section:
      case statement_kind::object_symbols:
      case statement_kind::fill:
      case statement_kind::data:
      case statement_kind::reloc:
      case statement_kind::padding:
      case statement_kind::constructors:
        assign = nullptr;
        ignore_first = false;
        continue;
      case statement_kind::output_section:
        if (assign != nullptr) {
          vof_section *os = static_cast<output_section_statement *>(s)->section;
          if (os == nullptr || os->map_head == nullptr || (os->flags & ALLOC) != 0) where = assign;
        }
        return where;
      default:
        continue;
    }
  }
  return where;
}

output_section_statement *find_output_section_by_flags(const vof_section *section, uint32_t flags,
                                                       output_section_statement **exact,
                                                       section_match_fn match) {
  output_section_statement *first = the_link().statements->absolute_output_section->next_output;
  vof *input = section->owner;
  auto flags_of = [](const output_section_statement *os) {
    return os->section != nullptr ? os->section->flags : os->script_flags;
  };
  auto rejected = [&](const output_section_statement *os, section_match_fn fn) {
    return os->section != nullptr && fn != nullptr &&
           !fn(output_file(), os->section, input, const_cast<vof_section *>(section));
  };
  output_section_statement *found = nullptr;
  for (output_section_statement *os = first; os != nullptr; os = os->next_output) {
    if (rejected(os, match)) continue;
    uint32_t d = flags_of(os) ^ flags;
    if ((d & (HAS_CONTENTS | ALLOC | LOAD | READONLY | CODE | SMALL_DATA | THREAD_LOCAL)) == 0)
      found = os;
  }
  if (found != nullptr) {
    if (exact != nullptr) *exact = found;
    return found;
  }
  bool allocated = (flags & ALLOC) != 0;
  auto search = [&](auto accept) {
    output_section_statement *last = nullptr;
    for (output_section_statement *os = first; os != nullptr; os = os->next_output) {
      if (rejected(os, match)) continue;
      uint32_t candidate = flags_of(os);
      if (accept(candidate ^ flags, candidate)) last = os;
    }
    return last;
  };
  if (allocated && (flags & CODE) != 0) {
    found = search([](uint32_t d, uint32_t) {
      return (d & (HAS_CONTENTS | ALLOC | LOAD | CODE | SMALL_DATA | THREAD_LOCAL)) == 0;
    });
  } else if (allocated && (flags & READONLY) != 0) {
    found = search([](uint32_t d, uint32_t candidate) {
      return (d & (HAS_CONTENTS | ALLOC | LOAD | READONLY | SMALL_DATA)) == 0 ||
             ((d & (HAS_CONTENTS | ALLOC | LOAD | READONLY)) == 0 && (candidate & SMALL_DATA) == 0);
    });
  } else if (allocated && (flags & THREAD_LOCAL) != 0) {
    // .tdata and .tbss stay adjacent, in that order; no type test here.
    uint32_t wanted = flags | LOAD | HAS_CONTENTS;
    bool seen_thread_local = false;
    for (output_section_statement *os = first; os != nullptr; os = os->next_output) {
      uint32_t candidate = flags_of(os);
      uint32_t d = candidate ^ wanted;
      if ((d & (THREAD_LOCAL | ALLOC)) == 0) {
        if ((candidate & LOAD) == 0 && (flags & LOAD) != 0) break;
        found = os;
        seen_thread_local = true;
      } else if (seen_thread_local) {
        break;
      } else if ((d & (HAS_CONTENTS | ALLOC | LOAD)) == 0) {
        found = os;
      }
    }
    return found;
  } else if (allocated && (flags & SMALL_DATA) != 0) {
    found = search([flags](uint32_t d, uint32_t candidate) {
      return (d & (HAS_CONTENTS | ALLOC | LOAD | THREAD_LOCAL)) == 0 ||
             ((candidate & SMALL_DATA) != 0 && (flags & HAS_CONTENTS) == 0);
    });
  } else if (allocated && (flags & HAS_CONTENTS) != 0) {
    found = search([](uint32_t d, uint32_t) {
      return (d & (HAS_CONTENTS | ALLOC | LOAD | SMALL_DATA | THREAD_LOCAL)) == 0;
    });
  } else if (allocated) {
    found = search([](uint32_t d, uint32_t) { return (d & ALLOC) == 0; });
  } else {
    match = nullptr;
    return search([](uint32_t d, uint32_t) { return (d & DEBUGGING) == 0; });
  }
  if (found != nullptr || match == nullptr) return found;
  return find_output_section_by_flags(section, flags, nullptr, nullptr);
}

output_section_statement *insert_orphan_section(vof_section *section, const char *name,
                                                int constraint, output_section_statement *after,
                                                orphan_place *place, expression_tree *address,
                                                statement_list *children) {
  link_run &link = the_link();
  evaluator_state &expressions = *link.expressions;
  statement_state &statements = *link.statements;
  statement_list local;
  if (after != nullptr) push_stat_ptr(&local);
  if (vof_link_relocatable(&link.link_info) || !loaded_or_allocated(section))
    address = new_int_node(0);
  output_section_statement **list_end = statements.output_section_list.tail;
  output_section_statement *os = lang_begin_output_section(
      name, address, section_type_normal, nullptr, nullptr, nullptr, constraint, 0);

  expression_tree *start = nullptr;
  std::string symbol_prefix;
  char leading = output_file()->vector->leading_char;
  if (leading != 0) symbol_prefix += leading;
  if (link.config.build_constructors && *list_end == os && is_c_identifier(name)) {
    std::string symbol = symbol_prefix + "__start_" + name;
    start = new_provide_node(statement_strdup(symbol), new_named_node(tok::NAME, "."), false);
    add_assignment_statement(start);
  }
  attach_input_section(children != nullptr ? children : &os->children, section, nullptr, os);
  if (after != nullptr && loaded_or_allocated(section))
    lang_end_output_section(
        nullptr, after->region != nullptr ? after->region->names.name : "*default*", after->phdrs,
        after->load_region != nullptr ? after->load_region->names.name : nullptr);
  else
    lang_end_output_section(nullptr, "*default*", nullptr, nullptr);

  if (start != nullptr) {
    std::string symbol = symbol_prefix + "__stop_" + name;
    expression_tree *stop =
        new_provide_node(statement_strdup(symbol), new_named_node(tok::NAME, "."), false);
    add_assignment_statement(stop);
    // Defined now, so that references seen before dynamic sections are
    // sized find them.
    int saved_phase = expressions.expression_state.phase;
    expressions.expression_state.phase = phase_allocating;
    uint64_t dot = os->section != nullptr ? os->section->vma : 0;
    fold_tree(start, os->section, &dot);
    dot += section->size;
    fold_tree(stop, os->section, &dot);
    expressions.expression_state.phase = saved_phase;
  }

  if (after == nullptr) return os;
  pop_stat_ptr();
  vof_section *s = os->section;
  if (s == nullptr) return os;
  vof *out = output_file();
  vof_section **slot = place->section_slot;
  if (slot == nullptr && after != statements.absolute_output_section) {
    vof_section *anchor =
        after->section != nullptr ? after->section : previous_output_section(after);
    if (anchor != nullptr && anchor != s) slot = &anchor->next;
  }
  if (slot == nullptr) slot = &out->first_section;
  if (*slot == nullptr) {
    section_list_remove(out, s);
    section_list_append(out, s);
  } else if (*slot != s && *slot != s->next) {
    vof_section *before = *slot;
    section_list_remove(out, s);
    section_list_insert_before(out, before, s);
  }
  place->section_slot = &s->next;

  if (local.head != nullptr) {
    link_statement **where = place->statement_slot;
    if (where == nullptr) {
      where = orphan_insert_point(after);
      place->list_after = after;
    }
    *local.tail = *where;
    if (statements.current_statement_list->tail == where)
      statements.current_statement_list->tail = local.tail;
    *where = local.head;
    place->statement_slot = local.tail;
    move_output_statement(os, place->list_after);
    place->list_after = os;
  }
  return os;
}

void place_orphans() {
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded) {
    if (f->the_file == nullptr) continue;
    for (vof_section *s = f->the_file->first_section; s != nullptr; s = s->next)
      if (s->output_section == nullptr) place_orphan_sections(s, f);
  }
}

namespace {

void place_orphan_sections(vof_section *s, input_statement *input) {
  link_run &link = the_link();
  orphan_state &orphans = *link.orphans;
  if (input->has(input_flag_just_syms)) {
    input->the_file->vector->op_link_just_symbols(s, &link.link_info);
    return;
  }
  if ((s->flags & EXCLUDE) != 0) {
    s->output_section = vof_abs_section_ptr;
    return;
  }
  if (std::strcmp(s->name, "COMMON") == 0) {
    if (vof_link_relocatable(&link.link_info) && !link.config.force_common_definition) return;
    if (orphans.default_common_output == nullptr)
      orphans.default_common_output = output_section_get(".bss", 0, true);
    attach_input_section(&orphans.default_common_output->children, s, nullptr,
                         orphans.default_common_output);
    return;
  }
  if (link.config.orphan_handling == orphan_handling_discard) {
    output_section_statement *os = output_section_get("/DISCARD/", 0, true);
    give_zero_address(os, s);
    attach_input_section(&os->children, s, nullptr, os);
    return;
  }
  if (link.config.orphan_handling == orphan_handling_error)
    ld_report("%X%P: error: unplaced orphan section `%A' from `%B'.\n", s, s->owner);
  int constraint =
      link.config.unique_orphan_sections || is_unique_section(s, nullptr) ? int{tok::SPECIAL} : 0;
  output_section_statement *os = emulation_orphan_placement(s, s->name, constraint);
  if (os == nullptr) {
    os = output_section_get(s->name, constraint, true);
    give_zero_address(os, s);
    attach_input_section(&os->children, s, nullptr, os);
  }
  if (link.config.orphan_handling == orphan_handling_warn)
    ld_report("%P: warning: orphan section `%A' from `%B' being placed in section `%s'.\n", s,
              s->owner, os->name);
}

}  // namespace

// ------------------------------------------------------------------ INSERT

void apply_insert_statements() {
  statement_state &statements = *the_link().statements;
  for (;;) {
    output_section_statement *first_in_run = nullptr;
    output_section_statement *last_in_run = nullptr;
    link_statement **before_insert = &statements.absolute_output_section->next;
    bool restarted = false;
    for (link_statement *s = statements.absolute_output_section->next; s != nullptr;
         before_insert = &s->next, s = s->next) {
      if (s->kind == statement_kind::output_section) {
        auto *os = static_cast<output_section_statement *>(s);
        if (last_in_run != nullptr && last_in_run->next_output != os)
          ld_internal_error(__FILE__, __LINE__, "apply_insert_statements");
        if (first_in_run == nullptr) first_in_run = os;
        last_in_run = os;
        os->constraint = -2 - os->constraint;
        continue;
      }
      if (s->kind != statement_kind::insert) continue;
      auto *insert = static_cast<insert_statement *>(s);
      output_section_statement *where = output_section_get(insert->where, 0, false);
      if (where != nullptr && insert->is_before) {
        where = where->prev_output;
        while (where != nullptr && where->constraint < 0) where = where->prev_output;
      }
      if (where == nullptr) ld_report("%F%P: %s not found for insert\n", insert->where);
      if (first_in_run != nullptr) {
        // The run leaves its place in output_section_list and follows WHERE.
        output_section_statement *prev = first_in_run->prev_output;
        output_section_statement *next = last_in_run->next_output;
        if (prev != nullptr) prev->next_output = next;
        if (next != nullptr)
          next->prev_output = prev;
        else
          statements.output_section_list.tail =
              prev != nullptr ? &prev->next_output : &statements.output_section_list.head;
        last_in_run->next_output = where->next_output;
        if (where->next_output != nullptr)
          where->next_output->prev_output = last_in_run;
        else
          statements.output_section_list.tail = &last_in_run->next_output;
        where->next_output = first_in_run;
        first_in_run->prev_output = where;
        for (output_section_statement *os = first_in_run;; os = os->next_output) {
          os->constraint = -2 - os->constraint;
          if (os == last_in_run) break;
        }
        // Their file sections follow WHERE's.
        vof *out = output_file();
        vof_section *anchor =
            where->section != nullptr ? where->section : previous_output_section(where);
        vof_section *first_section = nullptr;
        vof_section *last_section = nullptr;
        for (output_section_statement *os = first_in_run;; os = os->next_output) {
          if (os->section != nullptr && os->section->owner == out &&
              in_section_list(out, os->section)) {
            if (first_section == nullptr) first_section = os->section;
            last_section = os->section;
          }
          if (os == last_in_run) break;
        }
        if (anchor != nullptr && first_section != nullptr && anchor != last_section) {
          std::vector<vof_section *> moving;
          for (vof_section *p = first_section;; p = p->next) {
            moving.push_back(p);
            if (p == last_section || p->next == nullptr) break;
          }
          for (vof_section *p : moving) section_list_remove(out, p);
          vof_section *after = anchor;
          for (vof_section *p : moving) {
            if (after->next != nullptr)
              section_list_insert_before(out, after->next, p);
            else
              section_list_append(out, p);
            after = p;
          }
        }
        first_in_run = last_in_run = nullptr;
      }
      // Everything from after *ABS* up to the INSERT moves to WHERE's place.
      link_statement *moved_first = statements.absolute_output_section->next;
      link_statement *after_insert = insert->next;
      if (moved_first != s) {
        link_statement *moved_last = moved_first;
        while (moved_last->next != s) moved_last = moved_last->next;
        statements.absolute_output_section->next = after_insert;
        if (statements.statement_list_main.tail == &insert->next)
          statements.statement_list_main.tail = &statements.absolute_output_section->next;
        link_statement **point = orphan_insert_point(where);
        moved_last->next = *point;
        if (statements.statement_list_main.tail == point)
          statements.statement_list_main.tail = &moved_last->next;
        *point = moved_first;
      } else {
        statements.absolute_output_section->next = after_insert;
        if (statements.statement_list_main.tail == &insert->next)
          statements.statement_list_main.tail = &statements.absolute_output_section->next;
      }
      (void)before_insert;
      restarted = true;
      break;
    }
    if (!restarted) {
      for (output_section_statement *os = first_in_run; os != nullptr; os = os->next_output) {
        os->constraint = -2 - os->constraint;
        if (os == last_in_run) break;
      }
      return;
    }
  }
}

// ------------------------------------------------------ empty output sections

void strip_empty_output_sections() {
  evaluator_state &expressions = *the_link().expressions;
  if (expressions.expression_state.phase != phase_mark) {
    expressions.expression_state.phase = phase_mark;
    expressions.expression_state.data_segment.phase = segment_none;
    size_sections_pass(nullptr, false);
    reset_regions_and_sizes();
  }
  vof *out = output_file();
  for (output_section_statement *os = the_link().statements->output_section_list.head;
       os != nullptr; os = os->next_output) {
    if (os->constraint < 0 || os->section == nullptr) continue;
    vof_section *s = os->section;
    if (s == vof_abs_section_ptr || s->owner != out) continue;
    if (s->raw_size != 0 || (s->flags & KEEP) != 0) continue;
    if (!in_section_list(out, s)) continue;
    bool needed = false;
    for (auto *in = static_cast<vof_section *>(s->map_head); in != nullptr && !needed;
         in = static_cast<vof_section *>(in->map_head))
      if ((in->flags & EXCLUDE) == 0 &&
          ((in->flags & CREATED_BY_LINKER) != 0 || the_link().link_info.keep_relocs))
        needed = true;
    if (needed) continue;
    if (!os->dot_relative) os->ignored = true;
    s->flags |= EXCLUDE;
    section_list_remove(out, s);
    --out->section_count;
  }
}

template struct state_deleter<orphan_state>;
template owned_state<orphan_state> make_state<orphan_state>();
