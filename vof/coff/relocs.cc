// COFF relocations: a section's 16-byte entries read into generic
// relocations against the symbol cache, the in-memory records the linker's
// garbage collection walks, and the entries written for an output file.
#include <cstring>
#include <string>
#include <vector>

#include "vof/coff/coff.h"
#include "vof/target.h"

namespace {

// Entries the library made for a constructor section, in a chain.
struct coff_reloc_chain {
  vof_reloc_entry entry;
  coff_reloc_chain *next;
};

bool read_raw_relocs(vof *file, vof_section *section, std::vector<uint8_t> &raw) {
  const coff_backend *backend = coff_backend_of(file);
  return _vof_read_range(file, section->reloc_file_offset,
                         uint64_t(section->reloc_count) * backend->reloc_size, raw);
}

// The abs section's symbol, which relocations without a symbol use.
asymbol **abs_symbol_slot() { return vof_abs_section_ptr->symbol_slot; }

// A 30-bit word displacement or a 32-bit word, as the plain row of the
// output; null for any other field.
const vof_reloc_howto *same_field(vof *file, const vof_reloc_howto *howto) {
  if (howto->pc_relative && howto->right_shift == 2 && howto->bit_size == 30)
    return file->vector->op_howto_by_code(file, VOF_RELOC_32_PCREL_S2);
  if (!howto->pc_relative && howto->right_shift == 0 && howto->bit_size == 32)
    return file->vector->op_howto_by_code(file, VOF_RELOC_32);
  return nullptr;
}

// The output's own row for a relocation copied from another format: the row
// of the same name, or of the name with the prefix of the output's names
// (taken from its 32-bit row) when the input's names carry none (a.out's
// "WDISP30").  The output's own rows find themselves; null when it has no
// such row.
const vof_reloc_howto *native_howto(vof *file, const vof_reloc_howto *howto) {
  if (!howto->name) return nullptr;
  const vof_reloc_howto *found = file->vector->op_howto_by_name(file, howto->name);
  // Mended: some rows of the output only mark an entry and change nothing
  // (SPARC COFF's R_SPARC_WPLT30 and R_SPARC_UA32); a foreign relocation of
  // that name that does change its field (a PIC call, an unaligned word)
  // would be lost there, so it takes the plain row of the same field.
  if (found && found != howto && found->dst_mask == 0 && howto->dst_mask != 0) {
    const vof_reloc_howto *plain = same_field(file, howto);
    return plain && plain->dst_mask != 0 ? plain : nullptr;
  }
  if (found) return found;
  const vof_reloc_howto *word = file->vector->op_howto_by_code(file, VOF_RELOC_32);
  size_t length = word && word->name ? std::strlen(word->name) : 0;
  if (length <= 2 || std::strcmp(word->name + length - 2, "32") != 0) return nullptr;
  std::string name(word->name, length - 2);
  name += howto->name;
  return file->vector->op_howto_by_name(file, name.c_str());
}

}  // namespace

int64_t coff_reloc_vector_size(vof *file, vof_section *section) {
  if (file->format != vof_object) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return int64_t(section->reloc_count + 1) * int64_t(sizeof(vof_reloc_entry *));
}

int64_t coff_read_relocs(vof *file, vof_section *section, vof_reloc_entry **array,
                         asymbol **symbols) {
  if (section->flags & CONSTRUCTOR) {
    unsigned count = 0;
    for (auto *c = static_cast<coff_reloc_chain *>(section->constructor_list);
         c && count < section->reloc_count; c = c->next)
      array[count++] = &c->entry;
    array[count] = nullptr;
    return count;
  }
  if (!section->relocs && section->reloc_count > 0) {
    const coff_backend *backend = coff_backend_of(file);
    if (!coff_load_symbols_once(file)) return -1;
    coff_object_data *data = coff_data(file);
    std::vector<uint8_t> raw;
    if (!read_raw_relocs(file, section, raw)) return -1;
    auto *entries = static_cast<vof_reloc_entry *>(
        vof_arena_zalloc_array(file, section->reloc_count, sizeof(vof_reloc_entry)));
    if (!entries) return -1;
    vof_cursor in(raw, true);
    for (uint32_t i = 0; i < section->reloc_count; ++i) {
      coff_reloc_record record{};
      vof_cursor one = in.sub(backend->reloc_size);
      backend->reloc_in(one, &record);
      vof_reloc_entry &entry = entries[i];
      entry.address = record.address;
      if (record.symbol_index == -1) {
        entry.symbol_ref = abs_symbol_slot();
      } else if (record.symbol_index < -1 ||
                 uint64_t(record.symbol_index) >= data->conversion_size || !data->conversion ||
                 !symbols) {
        _vof_report_error("%pB: warning: illegal symbol index %ld in relocs", file,
                          long(record.symbol_index));
        entry.symbol_ref = abs_symbol_slot();
      } else {
        uint32_t at = data->conversion[record.symbol_index];
        // An index that names an auxiliary entry has no symbol of its own.
        if (!data->native[record.symbol_index].is_symbol || at >= file->symbol_count) {
          _vof_report_error("%pB: warning: illegal symbol index %ld in relocs", file,
                            long(record.symbol_index));
          entry.symbol_ref = abs_symbol_slot();
        } else {
          entry.symbol_ref = &symbols[at];
        }
      }
      entry.addend = vof_vma(record.addend);
      entry.address -= section->vma;
      entry.howto = backend->howto_for_type(record.type);
    }
    section->relocs = entries;
  }
  for (uint32_t i = 0; i < section->reloc_count; ++i) array[i] = &section->relocs[i];
  array[section->reloc_count] = nullptr;
  return section->reloc_count;
}

coff_reloc_record *_vof_coff_internal_relocs(vof *file, vof_section *section, bool cache,
                                             uint8_t *raw_buffer, bool copy,
                                             coff_reloc_record *records) {
  if (section->reloc_count == 0) return records;
  coff_section_data *sdata = coff_section_data_of(section);
  if (sdata && sdata->relocs) {
    if (!copy || !records) return sdata->relocs;
    std::memcpy(records, sdata->relocs, section->reloc_count * sizeof(coff_reloc_record));
    return records;
  }
  const coff_backend *backend = coff_backend_of(file);
  uint64_t bytes = uint64_t(section->reloc_count) * backend->reloc_size;
  std::vector<uint8_t> raw;
  if (!read_raw_relocs(file, section, raw)) return nullptr;
  if (raw_buffer) std::memcpy(raw_buffer, raw.data(), bytes);
  coff_reloc_record *out = records;
  if (!out) {
    out = static_cast<coff_reloc_record *>(
        vof_arena_zalloc_array(file, section->reloc_count, sizeof(coff_reloc_record)));
    if (!out) return nullptr;
  }
  vof_cursor in(raw, true);
  for (uint32_t i = 0; i < section->reloc_count; ++i) {
    vof_cursor one = in.sub(backend->reloc_size);
    backend->reloc_in(one, &out[i]);
  }
  if (cache && !records) {
    if (!sdata) sdata = coff_section_data_create(file, section);
    if (sdata) sdata->relocs = out;
  }
  return out;
}

bool coff_write_relocs(vof *file, uint64_t first_undefined) {
  coff_object_data *data = coff_data(file);
  const coff_backend *backend = coff_backend_of(file);
  asymbol **outputs = file->output_symbols;
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->reloc_count == 0) continue;
    if (vof_set_file_position(file, s->reloc_file_offset, SEEK_SET) != 0) return false;
    std::vector<uint8_t> block(uint64_t(s->reloc_count) * backend->reloc_size);
    for (uint32_t i = 0; i < s->reloc_count; ++i) {
      vof_reloc_entry *entry = s->output_relocs ? s->output_relocs[i] : nullptr;
      if (!entry || !entry->symbol_ref || !*entry->symbol_ref || !entry->howto) {
        vof_set_error(vof_error_bad_value);
        return false;
      }
      coff_reloc_record record{};
      record.address = entry->address + s->vma;
      asymbol *symbol = *entry->symbol_ref;
      if (symbol->owner != file && outputs) {
        for (uint64_t j = first_undefined; j < file->symbol_count; ++j) {
          asymbol *candidate = outputs[j];
          if (candidate && candidate->name && symbol->name &&
              std::strcmp(candidate->name, symbol->name) == 0) {
            entry->symbol_ref = &outputs[j];
            symbol = candidate;
            break;
          }
        }
      }
      if (symbol == vof_abs_section_ptr->symbol ||
          (vof_is_abs_section(symbol->section) && (symbol->flags & SYM_SECTION))) {
        record.symbol_index = -1;
      } else {
        uint64_t index = symbol->client_data.i;
        // The index must be the one this symbol was written at: a symbol
        // left out of the table carries whatever its word last held.
        bool written =
            index < data->numbered_count && data->numbered && data->numbered[index] == symbol;
        if (index >= uint64_t(data->conversion_size) || !written) {
          vof_set_error(vof_error_bad_value);
          _vof_report_error("%pB: reloc against a non-existant symbol index: %ld", file,
                            long(index));
          return false;
        }
        record.symbol_index = int64_t(index);
      }
      // Mended: a relocation copied from another format was written with
      // that format's own type number.
      const vof_reloc_howto *howto = native_howto(file, entry->howto);
      if (!howto) {
        _vof_report_error("%pB: can not represent relocation `%s' in COFF object file format", file,
                          entry->howto->name ? entry->howto->name : "*unknown*");
        vof_set_error(vof_error_bad_value);
        return false;
      }
      vof_vma addend = entry->addend;
      if (howto->pc_relative && entry->howto->pc_relative &&
          howto->pc_offset != entry->howto->pc_offset)
        addend += howto->pc_offset ? entry->address : -entry->address;
      record.type = uint16_t(howto->type);
      record.addend = int64_t(addend);
      backend->reloc_out(&record, block.data() + uint64_t(i) * backend->reloc_size);
    }
    if (vof_write_bytes(block.data(), int64_t(block.size()), file) != int64_t(block.size()))
      return false;
  }
  return true;
}
