// Symbol versions: the version definition and reference sections read
// through the cursor into per-file records, the shared object's name, and
// the version string of a dynamic symbol.
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

// Fills the per-file version tables and answers name lookups from them.
// _vof_elf_read_version_tables reads the references first, because the highest index they use
// helps decide which index an added default definition gets. Both readers follow relative offsets
// through an owned copy of the section and compare each offset with the room left before adding
// it. If a step fails, both tables are emptied, so that lookups never see half of one.
// _vof_elf_symbol_version_string depends on these records, so the tables must be read before a
// symbol's index can be turned into a name.
bool version_fail(vof *file, const char *message) {
  _vof_report_error(message, file);
  vof_set_error(vof_error_bad_value);
  return false;
}

// A version section's contents as a cursor over an owned copy.
struct section_bytes {
  std::vector<uint8_t> bytes;
  bool big_endian = true;

  bool read(vof *file, const elf_section_header *hdr) {
    big_endian = vof_header_big_endian(file);
    return _vof_read_range(file, hdr->sh_offset, hdr->sh_size, bytes);
  }
  // The record of `size` bytes at `offset`: a failed cursor when it is not
  // wholly inside.
  vof_cursor at(uint64_t offset, size_t size) const {
    // The comparison is made in 64 bits before the narrowing to size_t, so a huge offset cannot be
    // cut to a small valid one. An offset equal to the size passes here and is left to window to
    // judge.
    if (offset > bytes.size()) return vof_cursor::failed_cursor();
    return vof_cursor(bytes.data(), bytes.size(), big_endian).window(size_t(offset), size);
  }
};

bool read_verneed(vof *file, unsigned *freeidx) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *hdr = &t->verneed_header;
  const char *bad = "%pB: .gnu.version_r invalid entry";
  // Dividing the size keeps the count test free of overflow: with 16-byte records a 40-byte
  // section has room for 2, so an sh_info of 3 fails. Passing also proves that the section holds
  // one record, which keeps size - VERNEED_SIZE below from wrapping.
  if (hdr->sh_info == 0 || hdr->sh_size / elf::VERNEED_SIZE < hdr->sh_info)
    return version_fail(file, bad);
  // Compared before the contents are read, so a header with an absurd size is refused before a
  // buffer is made for it. A file size of 0 skips the test.
  uint64_t filesize = vof_effective_file_size(file);
  if (filesize != 0 && filesize < hdr->sh_size) {
    vof_set_error(vof_error_no_memory);
    _vof_report_error("error: %pB version reference section is too large (%#lx bytes)", file,
                      (unsigned long)hdr->sh_size);
    return false;
  }
  section_bytes contents;
  if (!contents.read(file, hdr)) return false;
  auto *records = static_cast<elf_verneed_record *>(
      vof_arena_zalloc_array(file, hdr->sh_info, sizeof(elf_verneed_record)));
  if (records == nullptr) return false;
  // The array is attached before its records are checked. After a later failure it stays attached
  // until the reset in _vof_elf_read_version_tables clears it.
  t->version_needs = records;
  uint64_t size = hdr->sh_size;
  uint64_t off = 0;
  unsigned count = hdr->sh_info;
  unsigned i = 0;
  bool ok = true;
  for (; i < count; ++i) {
    elf_verneed_record *v = &records[i];
    vof_cursor record = contents.at(off, elf::VERNEED_SIZE);
    _vof_elf_verneed_from(file, record, v);
    if (record.failed()) {
      ok = false;
      break;
    }
    v->vn_owner = file;
    v->vn_file_text = v->vn_file == 0
                          ? ""
                          : vof_elf_string_from_section(file, hdr->sh_link, unsigned(v->vn_file));
    if (v->vn_file_text == nullptr || v->vn_file > 0xffffffffu) {
      ok = false;
      break;
    }
    if (v->vn_cnt > 0) {
      v->vn_aux_records = static_cast<elf_vernaux_record *>(
          vof_arena_zalloc_array(file, v->vn_cnt, sizeof(elf_vernaux_record)));
      if (v->vn_aux_records == nullptr) return false;
    }
    // The record at off was read whole, so off is at most size - VERNEED_SIZE and the subtraction
    // cannot wrap. Comparing with the room left also avoids overflow in off + vn_aux: with size 64
    // and off 16, a vn_aux of up to 32 is accepted.
    if (v->vn_aux > (size - elf::VERNEED_SIZE) - off) {
      ok = false;
      break;
    }
    uint64_t aoff = off + v->vn_aux;
    for (unsigned j = 0; j < v->vn_cnt; ++j) {
      if (aoff > size - elf::VERNAUX_SIZE) {
        ok = false;
        break;
      }
      elf_vernaux_record *a = &v->vn_aux_records[j];
      vof_cursor aux = contents.at(aoff, elf::VERNAUX_SIZE);
      _vof_elf_vernaux_from(file, aux, a);
      if (aux.failed()) {
        ok = false;
        break;
      }
      a->vna_name_text =
          a->vna_name == 0 ? ""
                           : vof_elf_string_from_section(file, hdr->sh_link, unsigned(a->vna_name));
      if (a->vna_name_text == nullptr || a->vna_name > 0xffffffffu) {
        ok = false;
        break;
      }
      // Collects the highest index in use across the references, so that an added definition can
      // take a number above it.
      if (a->vna_other > *freeidx) *freeidx = a->vna_other;
      // A zero link ends the chain whatever vn_cnt says, and the count is trimmed to the records
      // read: with vn_cnt 5 and a zero vna_next in the third record, vn_cnt becomes 3.
      if (a->vna_next == 0) {
        v->vn_cnt = uint16_t(j + 1);
        break;
      }
      if (j + 1 < v->vn_cnt) a->vna_next_record = a + 1;
      if (a->vna_next > size - elf::VERNAUX_SIZE - aoff) {
        ok = false;
        break;
      }
      aoff += a->vna_next;
    }
    if (!ok) break;
    if (v->vn_next == 0) {
      // The break skips the loop's own increment, so the record just finished is counted here.
      ++i;
      break;
    }
    if (i + 1 < count) v->vn_next_record = v + 1;
    if (v->vn_next > (size - elf::VERNEED_SIZE) - off) {
      ok = false;
      break;
    }
    off += v->vn_next;
  }
  if (!ok) return version_fail(file, bad);
  t->version_need_count = i;
  return true;
}

bool read_verdef(vof *file, unsigned *freeidx, bool default_imported_symver) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *hdr = &t->verdef_header;
  const char *bad = "%pB: .gnu.version_d invalid entry";
  if (hdr->sh_info == 0 || hdr->sh_size < elf::VERDEF_SIZE) return version_fail(file, bad);
  section_bytes contents;
  if (!contents.read(file, hdr)) return false;
  uint64_t size = hdr->sh_size;
  unsigned maxidx = 0;
  uint64_t off = 0;
  for (unsigned i = 0; i < hdr->sh_info; ++i) {
    elf_verdef_record d{};
    vof_cursor record = contents.at(off, elf::VERDEF_SIZE);
    _vof_elf_verdef_from(file, record, &d);
    // The low 15 bits are the index. Zero is refused because the second pass stores each
    // definition in slot index - 1.
    if (record.failed() || (d.vd_ndx & 0x7fff) == 0) return version_fail(file, bad);
    if ((d.vd_ndx & 0x7fffu) > maxidx) maxidx = d.vd_ndx & 0x7fff;
    if (d.vd_next == 0) break;
    if (d.vd_next > (size - elf::VERDEF_SIZE) - off) return version_fail(file, bad);
    off += d.vd_next;
  }
  // Reserves one index above both the definitions and the references. With *freeidx 5 and maxidx 3
  // both become 6; with 2 and 3 both become 4. They end equal, so the caller's freeidx - 1 is the
  // last slot of the array.
  if (default_imported_symver) {
    if (*freeidx > maxidx)
      maxidx = ++*freeidx;
    else
      *freeidx = ++maxidx;
  }
  auto *defs = static_cast<elf_verdef_record *>(
      vof_arena_zalloc_array(file, maxidx, sizeof(elf_verdef_record)));
  if (defs == nullptr) return false;
  t->version_definitions = defs;
  t->version_definition_count = maxidx;
  off = 0;
  bool ok = true;
  for (unsigned i = 0; i < hdr->sh_info; ++i) {
    elf_verdef_record d{};
    vof_cursor record = contents.at(off, elf::VERDEF_SIZE);
    _vof_elf_verdef_from(file, record, &d);
    unsigned ndx = d.vd_ndx & 0x7fff;
    if (record.failed() || ndx == 0 || ndx > maxidx) {
      ok = false;
      break;
    }
    // Slots follow the index and not the order in the file. Definitions 1 and 3 leave slot 1
    // zeroed, with a null name that lookups report as corrupt; a repeated index replaces the
    // earlier record.
    elf_verdef_record *v = &defs[ndx - 1];
    *v = d;
    v->vd_owner = file;
    if (v->vd_cnt > 0) {
      v->vd_aux_records = static_cast<elf_verdaux_record *>(
          vof_arena_zalloc_array(file, v->vd_cnt, sizeof(elf_verdaux_record)));
      if (v->vd_aux_records == nullptr) return false;
    }
    if (v->vd_aux > (size - elf::VERDAUX_SIZE) - off) {
      ok = false;
      break;
    }
    uint64_t aoff = off + v->vd_aux;
    for (unsigned j = 0; j < v->vd_cnt; ++j) {
      if (aoff > size - elf::VERDAUX_SIZE) {
        ok = false;
        break;
      }
      elf_verdaux_record *a = &v->vd_aux_records[j];
      vof_cursor aux = contents.at(aoff, elf::VERDAUX_SIZE);
      _vof_elf_verdaux_from(file, aux, a);
      if (aux.failed()) {
        ok = false;
        break;
      }
      a->vda_name_text =
          a->vda_name == 0 ? ""
                           : vof_elf_string_from_section(file, hdr->sh_link, unsigned(a->vda_name));
      if (a->vda_name_text == nullptr) {
        ok = false;
        break;
      }
      if (a->vda_next == 0) {
        v->vd_cnt = uint16_t(j + 1);
        break;
      }
      if (j + 1 < v->vd_cnt) a->vda_next_record = a + 1;
      if (a->vda_next > size - elf::VERDAUX_SIZE - aoff) {
        ok = false;
        break;
      }
      aoff += a->vda_next;
    }
    if (!ok) break;
    // The first auxiliary record names the version itself; later ones name the versions it
    // inherits from.
    v->vd_name_text = v->vd_cnt != 0 ? v->vd_aux_records[0].vda_name_text : nullptr;
    if (d.vd_next == 0) break;
    // The link goes to the next index slot, which need not be the record that vd_next leads to in
    // the file.
    if (ndx < maxidx) v->vd_next_record = &defs[ndx];
    if (d.vd_next > (size - elf::VERDEF_SIZE) - off) {
      ok = false;
      break;
    }
    off += d.vd_next;
  }
  if (!ok) return version_fail(file, bad);
  return true;
}

}  // namespace

// The name a shared library is recorded under once the link has added it
// (its DT_SONAME, else the name the front end gave, else its file name):
// kept in the file's data because adding the library drops its sections,
// .dynamic among them.
const char *vof_elf_soname(vof *file) {
  if (file == nullptr || file->format != vof_object || !vof_is_elf(file)) return nullptr;
  return elf_data_of(file)->needed_name;
}

bool _vof_elf_read_version_tables(vof *file, bool default_imported_symver) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned freeidx = 0;
  auto reset = [t] {
    t->version_needs = nullptr;
    t->version_need_count = 0;
    t->version_definitions = nullptr;
    t->version_definition_count = 0;
    return false;
  };
  if (t->verneed_index != 0 && !read_verneed(file, &freeidx)) return reset();
  if (t->verdef_index != 0) {
    if (!read_verdef(file, &freeidx, default_imported_symver)) return reset();
  } else if (default_imported_symver) {
    // Without a definition section the added index is at least 3: a highest reference of 0 gives
    // 3, and one of 5 gives 6. The slots below it stay zeroed.
    freeidx = freeidx < 3 ? 3 : freeidx + 1;
    t->version_definitions = static_cast<elf_verdef_record *>(
        vof_arena_zalloc_array(file, freeidx, sizeof(elf_verdef_record)));
    if (t->version_definitions == nullptr) return reset();
    t->version_definition_count = freeidx;
  }
  if (default_imported_symver) {
    elf_verdef_record *v = &t->version_definitions[freeidx - 1];
    v->vd_version = 1;
    v->vd_ndx = uint16_t(freeidx);
    v->vd_cnt = 1;
    v->vd_owner = file;
    v->vd_name_text = vof_elf_soname(file);
    // The added definition takes the library's recorded name, so a file without one fails here and
    // loses both tables.
    if (v->vd_name_text == nullptr) return reset();
    v->vd_next_record = nullptr;
    v->vd_aux_records =
        static_cast<elf_verdaux_record *>(vof_arena_zalloc(file, sizeof(elf_verdaux_record)));
    if (v->vd_aux_records == nullptr) return reset();
    v->vd_aux_records->vda_name_text = v->vd_name_text;
  }
  return true;
}

const char *_vof_elf_symbol_version_string(vof *file, asymbol *symbol, bool *hidden) {
  vof_elf_file_data *t = elf_data_of(file);
  *hidden = false;
  if (t->versym_index == 0 || (t->verdef_index == 0 && t->verneed_index == 0)) return nullptr;
  // A synthetic symbol is a plain asymbol copied out of an ELF one: it has
  // no version member to read.
  if ((symbol->flags & SYM_SYNTHETIC) != 0) return nullptr;
  auto *esym = reinterpret_cast<vof_elf_symbol *>(symbol);
  // The top bit marks a hidden version and the rest is the index: 0x8003 is version 3, hidden.
  unsigned vernum = esym->version & 0x7fff;
  *hidden = (esym->version & 0x8000) != 0;
  if (vernum == 0) return "";
  if (vernum == 1 && (t->version_definition_count == 0 || t->version_definitions[0].vd_flags == 1))
    return "Base";
  // Definitions are tried before references, so an index inside the definition array is never
  // looked up among the references, even when its slot is empty.
  if (vernum <= t->version_definition_count && t->version_definitions != nullptr) {
    const char *name = t->version_definitions[vernum - 1].vd_name_text;
    return name != nullptr ? name : "<corrupt>";
  }
  const char *result = "<corrupt>";
  for (unsigned i = 0; t->version_needs != nullptr && i < t->version_need_count; ++i)
    for (elf_vernaux_record *a = t->version_needs[i].vn_aux_records; a != nullptr;
         a = a->vna_next_record)
      if (a->vna_other == vernum && a->vna_name_text != nullptr) result = a->vna_name_text;
  return result;
}
