// COFF record converters: each file record read through the bounded cursor
// into its in-memory twin, and written back from it.  All fields are
// big-endian; a cursor that runs short leaves zeros and its sticky error.
#include <cstring>

#include "vof/byteorder.h"
#include "vof/coff/coff.h"

namespace {

void put16(uint64_t v, uint8_t *p) { vof_put_be16(v & 0xffff, p); }
void put32(uint64_t v, uint8_t *p) { vof_put_be32(v & 0xffffffffu, p); }

// Block and function classes, function types and tags keep a line pointer
// and an end index where other symbols keep array dimensions.
bool has_line_and_end(unsigned type, unsigned sclass) {
  return sclass == COFF_C_BLOCK || sclass == COFF_C_FCN || coff_is_function_type(type) ||
         coff_is_tag_class(sclass);
}

bool is_section_symbol(unsigned type, unsigned sclass) {
  return type == 0 &&
         (sclass == COFF_C_STAT || sclass == COFF_C_HIDDEN || sclass == COFF_C_LEAFSTAT);
}

}  // namespace

void coff_read_file_header(vof_cursor &in, coff_file_header *out) {
  out->magic = in.u16();
  out->section_count = in.u16();
  out->time_stamp = in.u32();
  out->symtab_offset = in.u32();
  out->symbol_count = in.u32();
  out->optional_header_size = in.u16();
  out->flags = in.u16();
}

unsigned coff_write_file_header(const coff_file_header *in, uint8_t *out) {
  put16(in->magic, out);
  put16(in->section_count, out + 2);
  put32(uint64_t(in->time_stamp), out + 4);
  put32(uint64_t(in->symtab_offset), out + 8);
  put32(uint64_t(in->symbol_count), out + 12);
  put16(in->optional_header_size, out + 16);
  put16(in->flags, out + 18);
  return COFF_FILE_HEADER_SIZE;
}

void coff_read_optional_header(vof_cursor &in, coff_optional_header *out) {
  out->magic = in.u16();
  out->version = in.u16();
  out->text_size = in.u32();
  out->data_size = in.u32();
  out->bss_size = in.u32();
  out->entry = in.u32();
  out->text_start = in.u32();
  out->data_start = in.u32();
}

unsigned coff_write_optional_header(const coff_optional_header *in, uint8_t *out) {
  put16(in->magic, out);
  put16(in->version, out + 2);
  put32(in->text_size, out + 4);
  put32(in->data_size, out + 8);
  put32(in->bss_size, out + 12);
  put32(in->entry, out + 16);
  put32(in->text_start, out + 20);
  put32(in->data_start, out + 24);
  return COFF_OPTIONAL_HEADER_SIZE;
}

void coff_read_section_header(vof_cursor &in, coff_section_header *out) {
  if (!in.copy(out->name, sizeof out->name)) std::memset(out->name, 0, sizeof out->name);
  out->physical_address = in.u32();
  out->virtual_address = in.u32();
  out->size = in.u32();
  out->contents_offset = in.u32();
  out->reloc_offset = in.u32();
  out->line_offset = in.u32();
  out->reloc_count = in.u16();
  out->line_count = in.u16();
  out->flags = in.u32();
}

unsigned coff_write_section_header(const coff_section_header *in, uint8_t *out) {
  std::memcpy(out, in->name, sizeof in->name);
  put32(in->physical_address, out + 8);
  put32(in->virtual_address, out + 12);
  put32(in->size, out + 16);
  put32(uint64_t(in->contents_offset), out + 20);
  put32(uint64_t(in->reloc_offset), out + 24);
  put32(uint64_t(in->line_offset), out + 28);
  put16(in->reloc_count, out + 32);
  put16(in->line_count, out + 34);
  put32(in->flags, out + 36);
  return COFF_SECTION_HEADER_SIZE;
}

void coff_read_symbol_record(vof_cursor &in, coff_symbol_entry *out) {
  uint8_t name[8] = {};
  if (!in.copy(name, sizeof name)) std::memset(name, 0, sizeof name);
  // A zero first byte makes the name an offset, whatever bytes 1-3 hold.
  out->name_is_offset = name[0] == 0;
  std::memcpy(out->short_name, name, sizeof name);
  out->name_offset = out->name_is_offset ? vof_get_be32(name + 4) : 0;
  out->name = nullptr;
  out->cached = nullptr;
  out->value = in.u32();
  out->section_number = in.s16();
  out->type = in.u16();
  out->storage_class = in.u8();
  out->aux_count = in.u8();
  in.skip(2);
}

unsigned coff_write_symbol_record(const coff_symbol_entry *in, uint8_t *out) {
  std::memset(out, 0, COFF_SYMBOL_SIZE);
  if (in->name_is_offset) {
    put32(in->name_offset, out + 4);
  } else {
    std::memcpy(out, in->short_name, sizeof in->short_name);
  }
  put32(in->value, out + 8);
  put16(uint16_t(int16_t(in->section_number)), out + 12);
  put16(in->type, out + 14);
  out[16] = in->storage_class;
  out[17] = in->aux_count;
  return COFF_SYMBOL_SIZE;
}

void coff_read_aux_record(vof_cursor &in, unsigned type, unsigned sclass, unsigned index,
                          unsigned count, coff_aux_entry *out) {
  (void)index;
  (void)count;
  std::memset(out, 0, sizeof *out);
  vof_cursor entry = in.sub(COFF_AUX_SIZE);
  if (entry.failed()) return;
  if (sclass == COFF_C_FILE) {
    // Only the first entry's 14 bytes name the file; the run after it
    // carries nothing this back end reads.
    vof_cursor name = entry.window(0, COFF_FILE_NAME_LENGTH);
    uint8_t first = name.u8();
    if (first == 0) {
      out->file_name_is_offset = true;
      vof_cursor offset = entry.window(4, 4);
      out->file_name_offset = offset.u32();
    } else {
      std::memcpy(out->file_name, entry.here(), COFF_FILE_NAME_LENGTH);
      out->file_name[COFF_FILE_NAME_LENGTH] = '\0';
    }
    return;
  }
  if (is_section_symbol(type, sclass)) {
    out->section_length = entry.u32();
    out->reloc_count = entry.u16();
    out->line_count = entry.u16();
    return;
  }
  out->tag_index = entry.u32();
  if (coff_is_function_type(type)) {
    out->function_size = entry.u32();
  } else {
    out->declaration_line = entry.u16();
    out->object_size = entry.u16();
  }
  if (has_line_and_end(type, sclass)) {
    out->line_pointer = entry.u32();
    out->end_index = entry.u32();
  } else {
    for (uint16_t &d : out->dimensions) d = entry.u16();
  }
  out->transfer_vector_index = entry.u16();
}

unsigned coff_write_aux_record(const coff_aux_entry *in, unsigned type, unsigned sclass,
                               unsigned index, unsigned count, uint8_t *out) {
  (void)index;
  (void)count;
  std::memset(out, 0, COFF_AUX_SIZE);
  if (sclass == COFF_C_FILE) {
    if (in->file_name_is_offset) {
      put32(in->file_name_offset, out + 4);
    } else {
      std::memcpy(out, in->file_name, strnlen(in->file_name, COFF_FILE_NAME_LENGTH));
    }
    return COFF_AUX_SIZE;
  }
  if (is_section_symbol(type, sclass)) {
    put32(in->section_length, out);
    put16(in->reloc_count, out + 4);
    put16(in->line_count, out + 6);
    return COFF_AUX_SIZE;
  }
  put32(in->tag_index, out);
  if (coff_is_function_type(type)) {
    put32(in->function_size, out + 4);
  } else {
    put16(in->declaration_line, out + 4);
    put16(in->object_size, out + 6);
  }
  if (has_line_and_end(type, sclass)) {
    put32(in->line_pointer, out + 8);
    put32(in->end_index, out + 12);
  } else {
    for (unsigned i = 0; i < 4; ++i) put16(in->dimensions[i], out + 8 + 2 * i);
  }
  put16(in->transfer_vector_index, out + 16);
  return COFF_AUX_SIZE;
}

void coff_read_line_record(vof_cursor &in, coff_line_record *out) {
  out->address = in.u32();
  out->line = in.u16();
}

unsigned coff_write_line_record(const coff_line_record *in, uint8_t *out) {
  put32(in->address, out);
  put16(in->line, out + 4);
  return COFF_LINE_SIZE;
}

void coff_read_reloc_record(vof_cursor &in, coff_reloc_record *out) {
  out->address = in.u32();
  out->symbol_index = in.s32();
  out->type = in.u16();
  in.skip(2);
  out->addend = in.s32();
}

unsigned coff_write_reloc_record(const coff_reloc_record *in, uint8_t *out) {
  put32(in->address, out);
  put32(uint64_t(in->symbol_index), out + 4);
  put16(in->type, out + 8);
  put16(0, out + 10);
  put32(uint64_t(in->addend), out + 12);
  return COFF_RELOC_SIZE;
}
