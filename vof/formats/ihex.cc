// Intel hex: text records of data at 16-bit addresses extended by segment
// or linear base records.  Reading turns each run of contiguous data records
// into a section; writing collects loadable contents and emits them at close.
#include <cstring>
#include <string>

#include "vof/formats/text_records.h"
#include "vof/formats/text_vector.h"

struct vof_ihex_data {
  vof_chunk_list chunks;
};

namespace {

constexpr unsigned ihex_data = 0;
constexpr unsigned ihex_end = 1;
constexpr unsigned ihex_segment_base = 2;
constexpr unsigned ihex_segment_start = 3;
constexpr unsigned ihex_linear_base = 4;
constexpr unsigned ihex_linear_start = 5;

constexpr unsigned chunk_bytes = 16;

// A record's fields after its ':', decoded.
struct ihex_record {
  unsigned length;
  unsigned address;
  unsigned type;
  uint8_t data[256];
  unsigned checksum;
};

vof_ihex_data *new_ihex_data(vof *file) {
  return static_cast<vof_ihex_data *>(vof_arena_zalloc(file, sizeof(vof_ihex_data)));
}

// Reads n characters; false at the end of the data.
bool read_chars(vof_text_reader &reader, char *out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    int c = reader.get();
    if (c < 0) return false;
    out[i] = static_cast<char>(c);
  }
  return true;
}

// An unexpected byte, or the end of the data (c < 0) inside a record.
bool bad_byte(vof *file, const vof_text_reader &reader, int c, unsigned line) {
  if (c < 0) {
    if (!reader.read_failed()) vof_set_error(vof_error_file_truncated);
    return false;
  }
  _vof_report_error("%pB:%d: unexpected character `%s' in Intel Hex file", file,
                    static_cast<int>(line), _vof_printable_char(c).c_str());
  vof_set_error(vof_error_bad_value);
  return false;
}

bool first_non_hex(const char *text, size_t n, int *c) {
  for (size_t i = 0; i < n; ++i)
    if (_vof_hex_digit_value(static_cast<unsigned char>(text[i])) < 0) {
      *c = static_cast<unsigned char>(text[i]);
      return true;
    }
  return false;
}

// Reads the rest of a record whose ':' was just read.
bool read_record(vof *file, vof_text_reader &reader, unsigned line, ihex_record *record) {
  char header[8];
  if (!read_chars(reader, header, sizeof header)) return bad_byte(file, reader, -1, line);
  int c;
  if (first_non_hex(header, sizeof header, &c)) return bad_byte(file, reader, c, line);
  uint8_t fields[4];
  if (!_vof_decode_hex({header, sizeof header}, fields)) return false;
  record->length = fields[0];
  record->address = static_cast<unsigned>(fields[1]) << 8 | fields[2];
  record->type = fields[3];
  char body[2 * 256 + 2];
  size_t body_length = 2 * record->length + 2;
  if (!read_chars(reader, body, body_length)) return bad_byte(file, reader, -1, line);
  if (first_non_hex(body, body_length, &c)) return bad_byte(file, reader, c, line);
  uint8_t bytes[257];
  if (!_vof_decode_hex({body, body_length}, bytes)) return false;
  memcpy(record->data, bytes, record->length);
  record->checksum = bytes[record->length];
  return true;
}

unsigned be16(const uint8_t *p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

bool record_error(vof *file, const char *format, unsigned line) {
  _vof_report_error(format, file, line);
  vof_set_error(vof_error_bad_value);
  return false;
}

// Reads every record from the start, making the sections and the start
// address.  The end record ends the scan; so does the end of the file.
bool ihex_scan(vof *file) {
  vof_text_reader reader(file);
  if (!reader.start(0)) return false;
  vof_vma start_address = 0;
  vof_vma segment_base = 0;
  vof_vma linear_base = 0;
  vof_section *current = nullptr;
  unsigned line = 1;
  ihex_record record;
  for (;;) {
    file_ptr position = reader.position();
    int c = reader.get();
    if (c < 0) {
      if (reader.read_failed()) return false;
      break;
    }
    if (c == '\r') continue;
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c != ':') return bad_byte(file, reader, c, line);
    if (!read_record(file, reader, line, &record)) return false;

    unsigned sum = record.length + record.address + (record.address >> 8) + record.type;
    for (unsigned i = 0; i < record.length; ++i) sum += record.data[i];
    unsigned expected = -sum & 0xff;
    if (expected != record.checksum) {
      _vof_report_error("%pB:%u: bad checksum in Intel Hex file (expected %u, found %u)", file,
                        line, expected, record.checksum);
      vof_set_error(vof_error_bad_value);
      return false;
    }

    const uint8_t *d = record.data;
    switch (record.type) {
      case ihex_data: {
        vof_vma address = linear_base + segment_base + record.address;
        if (current && current->vma + current->size == address) {
          current->size += record.length;
        } else if (record.length != 0) {
          std::string name = ".sec" + std::to_string(file->section_count + 1);
          auto *copy = static_cast<char *>(vof_arena_alloc(file, name.size() + 1));
          if (!copy) return false;
          memcpy(copy, name.c_str(), name.size() + 1);
          vof_section *section =
              vof_new_section_with_flags(file, copy, HAS_CONTENTS | LOAD | ALLOC);
          if (!section) return false;
          section->vma = address;
          section->lma = address;
          section->size = record.length;
          section->file_offset = position;
          current = section;
        }
        continue;
      }
      case ihex_end:
        if (start_address == 0) start_address = record.address;
        file->entry_address = start_address;
        return true;
      case ihex_segment_base:
        if (record.length != 2)
          return record_error(file, "%pB:%u: bad extended address record length in Intel Hex file",
                              line);
        segment_base = static_cast<vof_vma>(be16(d)) << 4;
        break;
      case ihex_segment_start:
        if (record.length != 4)
          return record_error(file, "%pB:%u: bad extended start address length in Intel Hex file",
                              line);
        start_address += (static_cast<vof_vma>(be16(d)) << 4) + be16(d + 2);
        break;
      case ihex_linear_base:
        if (record.length != 2)
          return record_error(
              file, "%pB:%u: bad extended linear address record length in Intel Hex file", line);
        linear_base = static_cast<vof_vma>(be16(d)) << 16;
        break;
      case ihex_linear_start:
        if (record.length != 2 && record.length != 4)
          return record_error(
              file, "%pB:%u: bad extended linear start address length in Intel Hex file", line);
        if (record.length == 2)
          start_address += static_cast<vof_vma>(be16(d)) << 16;
        else
          start_address = static_cast<vof_vma>(be16(d)) << 16 | be16(d + 2);
        break;
      default:
        _vof_report_error("%pB:%u: unrecognized ihex type %u in Intel Hex file", file, line,
                          record.type);
        vof_set_error(vof_error_bad_value);
        return false;
    }
    current = nullptr;
  }
  file->entry_address = start_address;
  return true;
}

const vof_format_vector *ihex_probe(vof *file) {
  uint8_t header[9];
  if (vof_set_file_position(file, 0, SEEK_SET) != 0) return nullptr;
  if (vof_read_bytes(header, sizeof header, file) != static_cast<int64_t>(sizeof header)) {
    if (vof_last_error() == vof_error_file_truncated) vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  bool hex = true;
  for (size_t i = 1; i < sizeof header; ++i) hex = hex && _vof_hex_digit_value(header[i]) >= 0;
  if (header[0] != ':' || !hex ||
      (_vof_hex_digit_value(header[7]) << 4 | _vof_hex_digit_value(header[8])) > 5) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  void *kept = file->format_data;
  vof_ihex_data *data = new_ihex_data(file);
  if (!data) return nullptr;
  file->format_data = data;
  if (!ihex_scan(file)) {
    // The new record stays in the arena with the sections the scan made.
    file->format_data = kept;
    return nullptr;
  }
  return &ihex_vec;
}

bool ihex_start(vof *file) {
  vof_ihex_data *data = new_ihex_data(file);
  if (!data) return false;
  file->format_data = data;
  return true;
}

bool section_read_error(vof *file, const char *format) {
  _vof_report_error(format, file);
  vof_set_error(vof_error_bad_value);
  return false;
}

// Decodes a section's data records, starting at its first record.
bool ihex_read_section(vof *file, vof_section *section, uint8_t *contents) {
  vof_text_reader reader(file);
  if (!reader.start(section->file_offset)) return false;
  vof_size_type filled = 0;
  while (filled < section->size) {
    int c = reader.get();
    if (c == '\r' || c == '\n') continue;
    if (c < 0) {
      if (reader.read_failed()) return false;
      return section_read_error(file, "%pB: bad section length in ihex_read_section");
    }
    char header[8];
    uint8_t fields[4];
    if (c != ':' || !read_chars(reader, header, sizeof header) ||
        !_vof_decode_hex({header, sizeof header}, fields)) {
      // The scan saw only well-formed records here: the file has changed.
      VOF_FAIL();
      return section_read_error(file, "%pB: bad section length in ihex_read_section");
    }
    if (fields[3] != ihex_data)
      return section_read_error(file, "%pB: internal error in ihex_read_section");
    unsigned length = fields[0];
    char body[2 * 255];
    if (length > section->size - filled || !read_chars(reader, body, 2 * length) ||
        !_vof_decode_hex({body, 2 * static_cast<size_t>(length)}, contents + filled))
      return section_read_error(file, "%pB: bad section length in ihex_read_section");
    filled += length;
    if (filled < section->size && !read_chars(reader, body, 2))
      return section_read_error(file, "%pB: bad section length in ihex_read_section");
  }
  return true;
}

bool ihex_get_section_contents(vof *file, vof_section *section, void *buffer, file_ptr offset,
                               vof_size_type count) {
  auto *contents = static_cast<uint8_t *>(section->format_data);
  if (!contents) {
    contents = static_cast<uint8_t *>(vof_arena_alloc(file, section->size));
    if (!contents) return false;
    if (!ihex_read_section(file, section, contents)) {
      vof_arena_release(file, contents);
      return false;
    }
    section->format_data = contents;
  }
  vof_size_type start = static_cast<vof_size_type>(offset);
  if (offset < 0 || start > section->size || count > section->size - start) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (count) memcpy(buffer, contents + start, count);
  return true;
}

bool ihex_set_section_contents(vof *file, vof_section *section, const void *data, file_ptr offset,
                               vof_size_type count) {
  if (count == 0 || !_vof_section_is_loaded(section)) return true;
  auto *ihex = static_cast<vof_ihex_data *>(file->format_data);
  return _vof_record_chunk(file, &ihex->chunks, section->lma + static_cast<vof_vma>(offset), data,
                           count);
}

// Formats one record with its checksum and line end.
void put_record(vof_text_writer &out, unsigned type, unsigned address, const uint8_t *data,
                unsigned count) {
  std::string text = ":";
  text.reserve(11 + 2 * count + 2);
  _vof_append_hex_byte(text, count);
  _vof_append_hex_byte(text, address >> 8);
  _vof_append_hex_byte(text, address);
  _vof_append_hex_byte(text, type);
  unsigned sum = count + address + (address >> 8) + type;
  for (unsigned i = 0; i < count; ++i) {
    _vof_append_hex_byte(text, data[i]);
    sum += data[i];
  }
  _vof_append_hex_byte(text, -sum & 0xff);
  text += "\r\n";
  out.put(text);
}

void put_base(vof_text_writer &out, unsigned type, unsigned value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  put_record(out, type, 0, bytes, 2);
}

// Every chunk must fit the 32-bit address space (addresses that are
// sign-extended 32-bit values count by their low 32 bits), including its
// last byte, before anything is written.
bool check_ranges(vof *file, const vof_chunk_list &chunks) {
  for (const vof_data_chunk *c = chunks.head; c; c = c->next) {
    vof_vma address = c->address;
    if (address > 0xffffffffu && address < ~vof_vma{0x7fffffff}) {
      _vof_report_error("%pB 64-bit address %#lx out of range for Intel Hex file", file,
                        static_cast<unsigned long>(address));
      vof_set_error(vof_error_bad_value);
      return false;
    }
    vof_vma low = address & 0xffffffffu;
    if (c->size > (vof_vma{1} << 32) - low) {
      _vof_report_error("%pB: address %#lx out of range for Intel Hex file", file,
                        static_cast<unsigned long>(vof_vma{1} << 32));
      vof_set_error(vof_error_bad_value);
      return false;
    }
  }
  return true;
}

bool ihex_write_object(vof *file) {
  auto *ihex = static_cast<vof_ihex_data *>(file->format_data);
  if (!check_ranges(file, ihex->chunks)) return false;
  vof_text_writer out(file);
  vof_vma segment_base = 0;
  vof_vma linear_base = 0;
  uint8_t scratch[vof_chunk_piece];
  for (const vof_data_chunk *c = ihex->chunks.head; c; c = c->next) {
    vof_vma where = c->address & 0xffffffffu;
    vof_size_type done = 0;
    vof_size_type rest = c->size;
    while (rest > 0) {
      vof_vma base = segment_base + linear_base;
      if (where < base || where > base + 0xffff) {
        if (where <= 0xfffff) {
          if (linear_base != 0) {
            put_base(out, ihex_linear_base, 0);
            linear_base = 0;
          }
          segment_base = where & 0xf0000;
          put_base(out, ihex_segment_base, static_cast<unsigned>(segment_base >> 4));
        } else {
          if (segment_base != 0) {
            put_base(out, ihex_segment_base, 0);
            segment_base = 0;
          }
          linear_base = where & 0xffff0000u;
          put_base(out, ihex_linear_base, static_cast<unsigned>(linear_base >> 16));
        }
      }
      vof_vma record_address = where - (segment_base + linear_base);
      vof_size_type count = rest < chunk_bytes ? rest : chunk_bytes;
      if (count > 0x10000 - record_address) count = 0x10000 - record_address;
      put_record(out, ihex_data, static_cast<unsigned>(record_address),
                 _vof_chunk_bytes(c, done, static_cast<size_t>(count), scratch),
                 static_cast<unsigned>(count));
      where += count;
      done += count;
      rest -= count;
    }
  }
  vof_vma start = file->entry_address;
  if (start != 0) {
    if (start <= 0xfffff) {
      const uint8_t bytes[4] = {static_cast<uint8_t>((start & 0xf0000) >> 12), 0,
                                static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start)};
      put_record(out, ihex_segment_start, 0, bytes, 4);
    } else {
      const uint8_t bytes[4] = {static_cast<uint8_t>(start >> 24),
                                static_cast<uint8_t>(start >> 16), static_cast<uint8_t>(start >> 8),
                                static_cast<uint8_t>(start)};
      put_record(out, ihex_linear_start, 0, bytes, 4);
    }
  }
  put_record(out, ihex_end, 0, nullptr, 0);
  return out.flush();
}

constexpr vof_format_vector make_ihex_vec() {
  vof_format_vector v = _vof_text_vector_base("ihex", FLAVOUR_IHEX);
  v.file_flag_mask = 0;
  v.section_flag_mask = HAS_CONTENTS | ALLOC | LOAD;
  v.op_probe_format[vof_object] = ihex_probe;
  v.op_start_format[vof_object] = ihex_start;
  v.op_write_out[vof_object] = ihex_write_object;
  v.op_read_section = ihex_get_section_contents;
  v.op_write_section = ihex_set_section_contents;
  _vof_text_writes_archives(v);
  return v;
}

}  // namespace

constinit const vof_format_vector ihex_vec = make_ihex_vec();
