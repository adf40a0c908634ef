// Link orders and the final link.  Every piece of an output section becomes
// one link order at its offset; the object-file library's final link copies
// and relocates the inputs, fills the data orders and makes the relocations.
#include "ld/lang/output.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/tokens.h"
#include "libmoru/exit_cleanup.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/link.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

vof_link_order *new_order(vof_section *output) {
  return vof_new_link_order(the_link().link_info.output_file, output);
}

// Data orders need their bytes for the whole link.
uint8_t *order_bytes(size_t size) {
  auto *bytes = static_cast<uint8_t *>(
      vof_arena_zalloc(the_link().link_info.output_file, size != 0 ? size : 1));
  if (bytes == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  return bytes;
}

bool takes_link_orders(const vof_section *output) {
  return (output->flags & HAS_CONTENTS) != 0 ||
         (output->flags & (LOAD | THREAD_LOCAL)) == (LOAD | THREAD_LOCAL);
}

void check_output_owner(const vof_section *output) {
  if (output->owner != the_link().link_info.output_file)
    ld_internal_error(__FILE__, __LINE__, "build_link_order");
}

// Whether values of unknown byte order go out little-endian.
bool unknown_order_little_endian() {
  if (the_link().command_line.endian == endian_big) return false;
  if (the_link().command_line.endian == endian_little) return true;
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded)
    if (f->the_file != nullptr) return vof_little_endian(f->the_file);
  return false;
}

void store_value(uint8_t *out, uint64_t value, unsigned width, vof_endian order) {
  bool little =
      order == ENDIAN_LITTLE || (order == ENDIAN_UNKNOWN && unknown_order_little_endian());
  for (unsigned i = 0; i < width; ++i) {
    unsigned shift = little ? 8 * i : 8 * (width - 1 - i);
    out[i] = static_cast<uint8_t>(value >> shift);
  }
}

void data_order(data_statement *d) {
  vof_section *output = d->output_section;
  if (output == nullptr || !takes_link_orders(output)) return;
  check_output_owner(output);
  unsigned width = data_statement_size(d->type, "build_link_order");
  vof_link_order *order = new_order(output);
  if (order == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  order->kind = link_order_data;
  order->offset = d->output_offset;
  order->size = width;
  order->u.data.contents = order_bytes(8);
  order->u.data.size = width;
  store_value(order->u.data.contents, d->value, width,
              the_link().link_info.output_file->vector->data_byte_order);
}

void reloc_order(reloc_statement *r) {
  vof_section *output = r->output_section;
  if (output == nullptr || !takes_link_orders(output)) return;
  check_output_owner(output);
  vof_link_order *order = new_order(output);
  if (order == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  order->offset = r->output_offset;
  order->size = r->howto != nullptr ? vof_get_reloc_size(r->howto) : 0;
  auto *record = static_cast<vof_link_order_reloc *>(
      vof_arena_zalloc(the_link().link_info.output_file, sizeof(vof_link_order_reloc)));
  if (record == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  record->code = static_cast<vof_reloc_code>(r->reloc);
  record->addend = r->addend_value;
  if (r->name != nullptr) {
    order->kind = link_order_symbol_reloc;
    record->target.name = r->name;
  } else {
    order->kind = link_order_section_reloc;
    vof_section *target = r->section;
    if (target->owner == the_link().link_info.output_file) {
      record->target.section = target;
    } else {
      record->target.section = target->output_section;
      record->addend += target->output_offset;
    }
  }
  order->u.reloc.p = record;
}

void input_section_order(vof_section *input) {
  vof_section *output = input->output_section;
  if (output == nullptr || !takes_link_orders(output)) return;
  check_output_owner(output);
  if (input->info_type == INFO_JUST_SYMS || (input->flags & EXCLUDE) != 0) return;
  vof_link_order *order = new_order(output);
  if (order == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  order->offset = input->output_offset;
  order->size = input->size;
  if ((input->flags & NEVER_LOAD) != 0 && (input->flags & DEBUGGING) == 0) {
    // Room without contents: written as zeros.
    order->kind = link_order_data;
    order->u.data.contents = order_bytes(1);
    order->u.data.size = 1;
  } else {
    order->kind = link_order_indirect;
    order->u.indirect.section = input;
  }
}

void padding_order(padding_statement *pad) {
  vof_section *output = pad->output_section;
  if (output == nullptr || !takes_link_orders(output) || pad->size == 0) return;
  check_output_owner(output);
  vof_link_order *order = new_order(output);
  if (order == nullptr) ld_report("%P%F: vof_new_link_order failed\n");
  order->kind = link_order_data;
  order->offset = pad->output_offset;
  order->size = pad->size;
  fill_pattern *fill = pad->fill;
  // An empty pattern lets the library use the architecture's fill.
  order->u.data.size = fill != nullptr ? static_cast<unsigned>(fill->size) : 0;
  order->u.data.contents =
      fill != nullptr && fill->size != 0 ? const_cast<uint8_t *>(fill->data) : nullptr;
}

}  // namespace

void build_link_order(link_statement *statement, void *) {
  switch (statement->kind) {
    case statement_kind::data:
      data_order(static_cast<data_statement *>(statement));
      break;
    case statement_kind::reloc:
      reloc_order(static_cast<reloc_statement *>(statement));
      break;
    case statement_kind::input_section:
      input_section_order(static_cast<input_section_statement *>(statement)->section);
      break;
    case statement_kind::padding:
      padding_order(static_cast<padding_statement *>(statement));
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------ splits

bool unsplittable_section_name(const char *name) {
  size_t n = std::strlen(name);
  if (std::strncmp(name, ".stab", 5) == 0 && n >= 3 && std::strcmp(name + n - 3, "str") == 0)
    return true;
  return std::strcmp(name, "$ZEK_STRINGS$") == 0;
}

vof_section *clone_split_section(vof *output, vof_section *section, const char *base_name,
                                 int *counter) {
  std::string name = base_name;
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  name.resize(end);
  if (name.size() > 1 && name.back() == '.') name.pop_back();
  vof_flavour flavour = vof_flavour_of(output);
  if ((flavour == FLAVOUR_COFF || flavour == FLAVOUR_XCOFF) && name.size() > 5) {
    if (name.compare(0, 5, ".stab") == 0 || name == "$ZEK_SYMBOLS$")
      ld_report("%F%P: cannot create split section name for %s\n", name.c_str());
    name.resize(5);
  }
  if (*counter == 0) *counter = 1;
  // The library's name is a heap block; the section keeps a copy that
  // lives as long as the link.
  std::unique_ptr<char, void (*)(void *)> made(
      vof_get_unique_section_name(output, name.c_str(), counter), std::free);
  const char *unique = made != nullptr ? statement_strdup(made.get()) : nullptr;
  vof_section *copy = unique != nullptr ? vof_new_section_always(output, unique) : nullptr;
  vof_link_hash_entry *h =
      copy != nullptr ? vof_link_hash_lookup(the_link().link_info.hash, unique, true, false, false)
                      : nullptr;
  if (h == nullptr) ld_report("%F%P: clone section failed: %E\n");
  h->type = link_hash_defined;
  h->u.def.value = 0;
  h->u.def.section = copy;
  copy->flags = section->flags;
  copy->vma = section->vma;
  copy->vma_set_by_user = section->vma_set_by_user;
  copy->lma = section->lma;
  copy->output_offset = section->output_offset;
  copy->alignment_power = section->alignment_power;
  copy->size = 0;
  copy->output_section = copy;
  copy->relocs = nullptr;
  copy->reloc_count = 0;
  (void)vof_copy_section_private_data(output, section, output, copy);
  return copy;
}

void split_output_sections() {
  link_run &link = the_link();
  vof *output = link.link_info.output_file;
  std::vector<vof_section *> present;
  for (vof_section *s = output->first_section; s != nullptr; s = s->next) present.push_back(s);
  bool relocatable = vof_link_relocatable(&link.link_info);
  bool strip_lines = link.link_info.strip == strip_all || link.link_info.strip == strip_debugger;
  for (vof_section *visited : present) {
    int counter = 0;
    vof_section *cursor = visited;
    uint64_t relocs = 0, lines = 0, size = 0;
    uint64_t vma = visited->vma;
    vof_link_order *previous = nullptr;
    for (auto *p = static_cast<vof_link_order *>(visited->map_head); p != nullptr;) {
      uint64_t own_relocs = 0, own_lines = 0, own_size = 0;
      if (p->kind == link_order_indirect) {
        vof_section *in = p->u.indirect.section;
        if (!strip_lines) own_lines = in->line_count;
        if (relocatable) own_relocs = in->reloc_count;
        own_size = in->size;
      } else if ((p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc) &&
                 relocatable) {
        own_relocs = 1;
      }
      bool too_big = relocs + own_relocs >= link.config.split_by_reloc ||
                     lines + own_lines >= link.config.split_by_reloc ||
                     size + own_size >= link.config.split_by_file;
      if (previous != nullptr && too_big && !unsplittable_section_name(cursor->name)) {
        vof_section *fresh = clone_split_section(output, cursor, visited->name, &counter);
        previous->next = nullptr;
        cursor->map_tail = previous;
        fresh->map_head = p;
        vof_link_order *last = p;
        while (last->next != nullptr) last = last->next;
        fresh->map_tail = last;
        uint64_t shift = p->offset;
        fresh->size = cursor->size - shift;
        cursor->size = shift;
        vma += shift;
        fresh->vma = vma;
        fresh->lma = vma;
        for (vof_link_order *q = p; q != nullptr; q = q->next) {
          q->offset -= shift;
          if (q->kind == link_order_indirect) {
            q->u.indirect.section->output_section = fresh;
            q->u.indirect.section->output_offset = q->offset;
          }
        }
        cursor = fresh;
        relocs = own_relocs;
        lines = own_lines;
        size = own_size;
      } else {
        relocs += own_relocs;
        lines += own_lines;
        size += own_size;
      }
      previous = p;
      p = p->next;
    }
  }
}

void write_output_file() {
  link_run &link = the_link();
  vof_set_error(vof_error_none);
  clear_output_section_maps();
  for_each_statement(build_link_order, nullptr);
  if (link.config.split_by_reloc != ~0u || link.config.split_by_file != ~uint64_t{0})
    split_output_sections();
  if (!vof_run_final_link(link.link_info.output_file, &link.link_info)) {
    if (vof_last_error() != vof_error_none) ld_report("%F%P: final link failed: %E\n");
    link.config.make_executable = false;
    // The cause is already reported; nothing more may be written.
    exit_with_cleanup(1);
  }
}
