// One section's contents with its relocations applied, without a link: the
// file is staged as both the only input and the output of a link in which
// every debugging section sits at address 0 of itself.  The debug-line
// readers use this to read relocatable objects.
#include <cstring>
#include <vector>

#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/core/libvof.h"
#include "vof/debug.h"
#include "vof/link.h"
#include "vof/link/liblink.h"

namespace {

// The staged link reports nothing: undefined symbols in debugging sections
// are neutralised by the relocation code and the rest fails the read.
// Every callback that adding the file's symbols may reach is present, so
// that a file with clashing symbols cannot call through a null slot.
void ignore_warning(vof_link_info *, const char *, const char *, vof *, vof_section *, vof_vma) {}
void ignore_undefined(vof_link_info *, const char *, vof *, vof_section *, vof_vma, bool) {}
void ignore_overflow(vof_link_info *, vof_link_hash_entry *, const char *, const char *, vof_vma,
                     vof *, vof_section *, vof_vma) {}
void ignore_dangerous(vof_link_info *, const char *, vof *, vof_section *, vof_vma) {}
void ignore_unattached(vof_link_info *, const char *, vof *, vof_section *, vof_vma) {}
void ignore_multiple(vof_link_info *, vof_link_hash_entry *, vof *, vof_section *, vof_vma) {}
void ignore_report(vof_link_info *, const char *, ...) {}
void ignore_common(vof_link_info *, vof_link_hash_entry *, vof *, vof_link_hash_type, vof_vma) {}
void ignore_set_element(vof_link_info *, vof_link_hash_entry *, vof_reloc_code, vof *,
                        vof_section *, vof_vma) {}
void ignore_constructor(vof_link_info *, bool, const char *, vof *, vof_section *, vof_vma) {}
bool ignore_notice(vof_link_info *, vof_link_hash_entry *, vof_link_hash_entry *, vof *,
                   vof_section *, vof_vma, uint32_t) {
  return true;
}

vof_link_callbacks quiet_callbacks() {
  vof_link_callbacks cb{};
  cb.on_warning = ignore_warning;
  cb.on_undefined = ignore_undefined;
  cb.on_reloc_overflow = ignore_overflow;
  cb.on_reloc_dangerous = ignore_dangerous;
  cb.on_unattached_reloc = ignore_unattached;
  cb.on_multiple_definition = ignore_multiple;
  cb.report_error = ignore_report;
  cb.on_multiple_common = ignore_common;
  cb.on_set_element = ignore_set_element;
  cb.on_constructor = ignore_constructor;
  cb.on_notice = ignore_notice;
  cb.report_note = ignore_report;
  return cb;
}

// The whole contents as they are; a section without bytes still gives a
// block so that null always means failure.
uint8_t *plain_contents(vof *file, vof_section *section, uint8_t *buffer) {
  uint8_t *data = buffer;
  if (!vof_get_full_section_contents(file, section, &data)) return nullptr;
  if (data == nullptr) data = static_cast<uint8_t *>(vof_allocate_zeroed(1));
  return data;
}

struct saved_placement {
  vof_vma output_offset;
  vof_section *output_section;
};

// Everything the staged link changes in the file, put back by the
// destructor on every path.
class staged_link {
 public:
  explicit staged_link(vof *file) : file_(file) {
    saved_link_slot_ = file->link_slot;
    saved_linker_output_ = file->linker_output;
    file->link_slot = nullptr;
    file->linker_output = 0;
  }
  ~staged_link() {
    restore_placements();
    if (table_ != nullptr) _vof_link_hash_table_free(file_);
    file_->link_slot = saved_link_slot_;
    file_->linker_output = saved_linker_output_;
  }
  staged_link(const staged_link &) = delete;
  staged_link &operator=(const staged_link &) = delete;

  bool create_table() {
    table_ = vof_generic_link_hash_table_create(file_);
    return table_ != nullptr;
  }
  vof_link_hash_table *table() const { return table_; }

  // Each debugging section, and each section not yet placed in an output,
  // is relocated as if placed at its own address.
  void place_sections() {
    placements_.resize(file_->section_count);
    for (vof_section *s = file_->first_section; s != nullptr; s = s->next) {
      if (s->index < 0 || uint32_t(s->index) >= placements_.size()) continue;
      placements_[size_t(s->index)] = {s->output_offset, s->output_section};
      if ((s->flags & DEBUGGING) != 0 || s->output_section == nullptr) {
        s->output_offset = 0;
        s->output_section = s;
      }
    }
  }

 private:
  void restore_placements() {
    for (vof_section *s = file_->first_section; s != nullptr; s = s->next) {
      if (s->index < 0 || uint32_t(s->index) >= placements_.size()) continue;
      s->output_offset = placements_[size_t(s->index)].output_offset;
      s->output_section = placements_[size_t(s->index)].output_section;
    }
  }

  vof *file_;
  void *saved_link_slot_;
  unsigned saved_linker_output_;
  vof_link_hash_table *table_ = nullptr;
  std::vector<saved_placement> placements_;
};

}  // namespace

uint8_t *vof_relocated_section_contents_simple(vof *file, vof_section *section, uint8_t *buffer,
                                               asymbol **symbols) {
  if ((file->flags & (HAS_RELOC | EXEC_P | DYNAMIC)) != HAS_RELOC ||
      (section->flags & RELOC) == 0 || (section->size == 0 && section->raw_size == 0))
    return plain_contents(file, section, buffer);

  vof_link_callbacks callbacks = quiet_callbacks();
  staged_link stage(file);
  if (!stage.create_table()) return nullptr;

  vof_link_info info{};
  info.output_file = file;
  info.input_files = file;
  info.hash = stage.table();
  info.callbacks = &callbacks;

  vof_link_order order{};
  order.kind = link_order_indirect;
  order.offset = 0;
  order.size = section->size;
  order.u.indirect.section = section;

  stage.place_sections();

  if (symbols == nullptr) {
    // The section keeps the relocations read here, pointing into this
    // table: it must live as long as the file, so it is the one the
    // link loads into the file's arena, read once.
    if (!_vof_generic_link_add_symbols(file, &info)) return nullptr;
    symbols = file->output_symbols;
    if (symbols == nullptr) return nullptr;
  }

  // A null buffer lets the contents reader allocate, after checking the
  // section's size against the file.
  return vof_get_relocated_section_contents(file, &info, &order, buffer, false, symbols);
}
