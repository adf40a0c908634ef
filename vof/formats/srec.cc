// Motorola S-records, plain ("srec") and with a block of symbol lines in
// front ("symbolsrec").  Reading turns runs of contiguous data records into
// sections and symbol lines into absolute symbols; writing collects loadable
// contents and emits the records at close.
#include <cstring>
#include <string>

#include "vof/dispatch.h"
#include "vof/formats/text_records.h"
#include "vof/formats/text_vector.h"

// Both formats share one scanner, one state record in file->format_data and one writer; they
// differ in the probe and in whether a symbol block is written. A probe tests the first bytes,
// then scans the records, noting where each section starts and how long it is but not keeping its
// bytes. Those are decoded by a second pass over the text when a section's contents are first
// asked for. On output, srec_set_section_contents gathers chunks and widens the record type as
// addresses grow. All contents must therefore be handed over before srec_write, which uses one
// type for the whole file.
unsigned int _vof_srec_len = 16;
// A non-zero value makes srec_set_section_contents pick type 3 whatever the address, so data goes
// out as S3 records and the file ends with S7.
int _vof_srec_forceS3 = 0;

// One symbol read from a symbol line. The node and its name both come from the file's arena, so
// nothing here frees them.
struct vof_srec_symbol {
  vof_srec_symbol *next;
  const char *name;
  vof_vma value;
};

// State of one open file, hung on file->format_data by a probe or by srec_start. It is zero-filled
// arena memory and no constructor runs, so members must be valid when all their bytes are zero.
// Reading fills the symbol members; writing fills the chunks and the type.
struct vof_srec_data {
  vof_chunk_list chunks;
  unsigned type;  // data record type to write: 1, 2 or 3
  // Kept in file order: read_symbol_line appends at the tail without walking the list.
  vof_srec_symbol *symbols;
  vof_srec_symbol *symbols_tail;
  unsigned symbol_count;
  asymbol *symbol_array;  // built from the list on demand
};

namespace {

// Address bytes of each record type; 0 for types without an address.
constexpr unsigned address_bytes(int type) {
  switch (type) {
    case '0':
    case '1':
    case '5':
    case '9':
      return 2;
    case '2':
    case '8':
      return 3;
    case '3':
    case '7':
      return 4;
    default:
      return 0;
  }
}

// The least byte count a record can have: its address bytes plus one for the checksum, so 3 for
// S1, 4 for S2 and 5 for S3. read_record enforces it, which is why later code can subtract the
// address width and 1 from the count without wrapping below zero.
constexpr unsigned minimum_count(int type) {
  return (type == '2' || type == '8') ? 4 : (type == '3' || type == '7') ? 5 : 3;
}

// Type 1 is the narrowest data record; srec_set_section_contents only ever raises it.
vof_srec_data *new_srec_data(vof *file) {
  auto *data = static_cast<vof_srec_data *>(vof_arena_zalloc(file, sizeof(vof_srec_data)));
  if (data) data->type = 1;
  return data;
}

// Reports a character that does not fit and returns false, so callers can return its result
// directly. A negative c means the input ended: that becomes a truncation error, unless the reader
// itself failed, in which case the error already set is kept.
bool bad_byte(vof *file, const vof_text_reader &reader, int c, unsigned line) {
  if (c < 0) {
    if (!reader.read_failed()) vof_set_error(vof_error_file_truncated);
    return false;
  }
  _vof_report_error("%pB:%d: unexpected character `%s' in S-record file", file,
                    static_cast<int>(line), _vof_printable_char(c).c_str());
  vof_set_error(vof_error_bad_value);
  return false;
}

bool is_blank(int c) { return c == ' ' || c == '\t'; }
// The range from tab to carriage return takes in line feed, vertical tab and form feed, so a
// symbol name ends at a line end as well as at a blank.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One record after its "S": type, byte count, and the count's bytes
// (address, data, checksum) decoded when they are hex digits.
struct srec_record {
  int type;
  unsigned count;
  uint8_t bytes[255];
  int non_hex;  // first character that is not a hex digit, or -1
};

// Reads the type, the two count digits and then exactly twice count characters, leaving the reader
// just after the checksum. Bytes that are not hex do not fail here: the first is kept in non_hex
// and the caller decides, since a header record may hold anything while data may not.
bool read_record(vof *file, vof_text_reader &reader, unsigned line, srec_record *record) {
  int head[3];
  for (int &c : head)
    if ((c = reader.get()) < 0) return bad_byte(file, reader, c, line);
  record->type = head[0];
  int high = _vof_hex_digit_value(head[1]);
  int low = _vof_hex_digit_value(head[2]);
  if (high < 0) return bad_byte(file, reader, head[1], line);
  if (low < 0) return bad_byte(file, reader, head[2], line);
  record->count = static_cast<unsigned>(high << 4 | low);
  // Checked before the bytes are read, because the address and checksum code index the array on
  // the strength of this minimum.
  if (record->count < minimum_count(record->type)) {
    _vof_report_error("%pB:%d: byte count %d too small", file, static_cast<int>(line),
                      static_cast<int>(record->count));
    vof_set_error(vof_error_bad_value);
    return false;
  }
  record->non_hex = -1;
  for (unsigned i = 0; i < 2 * record->count; ++i) {
    int c = reader.get();
    if (c < 0) return bad_byte(file, reader, c, line);
    int v = _vof_hex_digit_value(c);
    if (v < 0) {
      if (record->non_hex < 0) record->non_hex = c;
      // The bad digit counts as zero so that decoding goes on and the whole record is consumed.
      v = 0;
    }
    uint8_t &b = record->bytes[i / 2];
    // Even positions start a byte and odd ones shift it up and add the low digit: "3F" gives 3,
    // then 0x3F.
    b = static_cast<uint8_t>(i % 2 ? (b << 4 | v) : v);
  }
  return true;
}

// The address is stored high byte first: bytes 12 34 in an S1 record give 0x1234. Types without an
// address give 0.
vof_vma record_address(const srec_record &record) {
  vof_vma address = 0;
  for (unsigned i = 0; i < address_bytes(record.type); ++i)
    address = address << 8 | record.bytes[i];
  return address;
}

// The checksum is the ones' complement of the low byte of the sum of count, address and data. For
// "S9030000FC" the sum is 3, and 255 - 3 is 0xFC.
bool checksum_ok(vof *file, const srec_record &record, unsigned line) {
  unsigned sum = record.count;
  // Stops one short of the count, as the last byte is the checksum itself.
  for (unsigned i = 0; i + 1 < record.count; ++i) sum += record.bytes[i];
  if ((255 - (sum & 0xff)) == record.bytes[record.count - 1]) return true;
  _vof_report_error("%pB:%d: bad checksum in S-record file", file, static_cast<int>(line));
  vof_set_error(vof_error_bad_value);
  return false;
}

// A line of symbol definitions, from just after its first blank: names,
// each followed by an optional "$" and a hex value.
bool read_symbol_line(vof *file, vof_srec_data *srec, vof_text_reader &reader, unsigned *line) {
  int c = reader.get();
  for (;;) {
    while (is_blank(c)) c = reader.get();
    // The line feed is consumed here, so it must be counted here. After a carriage return the line
    // feed is still unread, and srec_scan counts it.
    if (c == '\n') {
      ++*line;
      return true;
    }
    if (c == '\r') return true;
    if (c < 0) return bad_byte(file, reader, c, *line);
    std::string name;
    while (c >= 0 && !is_space(c)) {
      name.push_back(static_cast<char>(c));
      c = reader.get();
    }
    if (c < 0) return bad_byte(file, reader, c, *line);
    auto *symbol = static_cast<vof_srec_symbol *>(vof_arena_zalloc(file, sizeof(vof_srec_symbol)));
    auto *copy = static_cast<char *>(vof_arena_alloc(file, name.size() + 1));
    // The name and its node are allocated before either is linked, so a failed allocation leaves
    // the list as it was.
    if (!symbol || !copy) return false;
    memcpy(copy, name.c_str(), name.size() + 1);
    while (is_blank(c)) c = reader.get();
    if (c == '$') c = reader.get();
    // A name followed directly by the line end keeps this value of 0.
    vof_vma value = 0;
    for (int v; (v = _vof_hex_digit_value(c)) >= 0; c = reader.get()) value = value << 4 | v;
    symbol->name = copy;
    symbol->value = value;
    if (srec->symbols_tail)
      srec->symbols_tail->next = symbol;
    else
      srec->symbols = symbol;
    srec->symbols_tail = symbol;
    ++srec->symbol_count;
    // A blank after the value means that another definition may follow on the same line; the top
    // of the loop copes with trailing blanks before the line end.
    if (is_blank(c)) continue;
    if (c == '\n') {
      ++*line;
      return true;
    }
    if (c == '\r') return true;
    return bad_byte(file, reader, c, *line);
  }
}

// A data record: it extends the current section when it follows on from it,
// else it starts a new one.
bool add_data(vof *file, const srec_record &record, file_ptr position, vof_section **current) {
  vof_vma address = record_address(record);
  // The count also covers the address and the checksum: an S1 record with count 0x13 holds 19 - 2
  // - 1 = 16 data bytes.
  vof_size_type length = record.count - address_bytes(record.type) - 1;
  vof_section *section = *current;
  // Only the section being built is tested, never earlier ones. With 16 bytes at 0x1000, a record
  // at 0x1010 extends the section, while one at 0x2000 starts another.
  if (section && section->vma + section->size == address) {
    section->size += length;
    return true;
  }
  // Names follow the number of sections the file already has: the first is .sec1. The name is
  // copied to the arena because the section outlives this string.
  std::string name = ".sec" + std::to_string(file->section_count + 1);
  auto *copy = static_cast<char *>(vof_arena_alloc(file, name.size() + 1));
  if (!copy) return false;
  memcpy(copy, name.c_str(), name.size() + 1);
  section = vof_new_section_with_flags(file, copy, HAS_CONTENTS | LOAD | ALLOC);
  if (!section) return false;
  section->vma = address;
  section->lma = address;
  section->size = length;
  // The offset of the first record's "S", not of its data; srec_read_section starts parsing there.
  section->file_offset = position;
  *current = section;
  return true;
}

// Reads the file up to its termination record (or its end), making the
// sections, the symbols and the start address.
bool srec_scan(vof *file, vof_srec_data *srec) {
  vof_text_reader reader(file);
  if (!reader.start(0)) return false;
  unsigned line = 1;
  vof_section *current = nullptr;
  srec_record record;
  for (;;) {
    // Taken before the character is read, so that for a data record it points at the "S".
    file_ptr position = reader.position();
    int c = reader.get();
    if (c < 0) return !reader.read_failed();
    // Anything but a record or a line end closes the current section, so data after a symbol block
    // starts a new section even if its address follows on.
    if (c != 'S' && c != '\r' && c != '\n') current = nullptr;
    switch (c) {
      case '\n':
        ++line;
        continue;
      case '\r':
        continue;
      // Lines that open or close a symbol block carry nothing that is kept; the definitions are on
      // the lines that start with a blank.
      case '$':
        while ((c = reader.get()) != '\n')
          if (c < 0) return bad_byte(file, reader, c, line);
        ++line;
        continue;
      case ' ':
        if (!read_symbol_line(file, srec, reader, &line)) return false;
        continue;
      case 'S':
        break;
      default:
        return bad_byte(file, reader, c, line);
    }
    if (!read_record(file, reader, line, &record)) return false;
    switch (record.type) {
      // Header and count records are not checked for hex digits or checksum, but they do end the
      // current section.
      case '0':
      case '5':
        current = nullptr;
        break;
      case '1':
      case '2':
      case '3':
        if (record.non_hex >= 0) return bad_byte(file, reader, record.non_hex, line);
        if (!add_data(file, record, position, &current)) return false;
        if (!checksum_ok(file, record, line)) return false;
        break;
      case '7':
      case '8':
      case '9':
        if (record.non_hex >= 0) return bad_byte(file, reader, record.non_hex, line);
        if (!checksum_ok(file, record, line)) return false;
        // A termination record carries the start address and ends the scan; text after it is not
        // looked at.
        file->entry_address = record_address(record);
        return true;
      default:
        break;
    }
  }
}

// Runs the scan with fresh state in place and returns the vector given if it succeeds. If the scan
// fails, the previous state pointer and symbol count are put back, so that the file can be tried
// as another format.
const vof_format_vector *srec_probe_common(vof *file, const vof_format_vector *vector) {
  void *kept = file->format_data;
  uint32_t kept_count = file->symbol_count;
  vof_srec_data *srec = new_srec_data(file);
  if (!srec) return nullptr;
  file->format_data = srec;
  if (!srec_scan(file, srec)) {
    file->format_data = kept;
    file->symbol_count = kept_count;
    return nullptr;
  }
  // The scan counts symbols in its own state; the file's count changes only once the whole scan
  // has succeeded.
  file->symbol_count = srec->symbol_count;
  if (srec->symbol_count) file->flags |= HAS_SYMS;
  return vector;
}

// The first bytes of the file.  A file too short to hold them is not an
// S-record file (rather than a truncated one), so that an empty file reads
// as unrecognised.
bool read_head(vof *file, uint8_t *head, size_t size) {
  if (vof_set_file_position(file, 0, SEEK_SET) != 0) return false;
  if (vof_read_bytes(head, static_cast<int64_t>(size), file) == static_cast<int64_t>(size))
    return true;
  if (vof_last_error() == vof_error_file_truncated) vof_set_error(vof_error_wrong_format);
  return false;
}

// Accepts "S" followed by three hex digits, the type and the two digits of the byte count, before
// paying for a full scan.
const vof_format_vector *srec_probe(vof *file) {
  uint8_t head[4];
  if (!read_head(file, head, sizeof head)) return nullptr;
  if (head[0] != 'S' || _vof_hex_digit_value(head[1]) < 0 || _vof_hex_digit_value(head[2]) < 0 ||
      _vof_hex_digit_value(head[3]) < 0) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  return srec_probe_common(file, &srec_vec);
}

// The symbol block comes first in this format, so two dollar signs are enough to tell it from
// plain S-records.
const vof_format_vector *symbolsrec_probe(vof *file) {
  uint8_t head[2];
  if (!read_head(file, head, sizeof head)) return nullptr;
  if (head[0] != '$' || head[1] != '$') {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  return srec_probe_common(file, &symbolsrec_vec);
}

bool srec_start(vof *file) {
  vof_srec_data *srec = new_srec_data(file);
  if (!srec) return false;
  file->format_data = srec;
  return true;
}

// Sets the error for a section whose text no longer matches what the scan recorded, and returns
// false for the caller to pass on.
bool section_read_failed(vof *file) {
  // The scan saw these records whole and in order: the file has changed.
  VOF_FAIL();
  (void)file;
  vof_set_error(vof_error_bad_value);
  return false;
}

// Decodes a section's data records, from its first record on.
bool srec_read_section(vof *file, vof_section *section, uint8_t *contents) {
  vof_text_reader reader(file);
  if (!reader.start(section->file_offset)) return false;
  vof_size_type filled = 0;
  while (filled < section->size) {
    int c = reader.get();
    // Line ends between records are skipped, as they are in the scan.
    if (c == '\r' || c == '\n') continue;
    srec_record record;
    // End of input also lands here, since a negative c is not "S". A read error keeps its own
    // error code; anything else is reported as a mismatch.
    if (c != 'S' || !read_record(file, reader, 0, &record) || record.non_hex >= 0)
      return reader.read_failed() ? false : section_read_failed(file);
    // Each record must continue exactly where the last one stopped, so the section's vma must
    // still be the address the scan gave it. This break and the next leave filled short of the
    // size, which the check after the loop turns into an error.
    if (record.type < '1' || record.type > '3' || record_address(record) != section->vma + filled)
      break;
    vof_size_type length = record.count - address_bytes(record.type) - 1;
    // Keeps the copy inside the caller's buffer, which is section->size bytes long.
    if (length > section->size - filled) break;
    memcpy(contents + filled, record.bytes + address_bytes(record.type), length);
    filled += length;
  }
  if (filled != section->size) return section_read_failed(file);
  return true;
}

// The first request decodes the whole section into arena memory and keeps it in
// section->format_data; later requests are plain copies from there.
bool srec_get_section_contents(vof *file, vof_section *section, void *buffer, file_ptr offset,
                               vof_size_type count) {
  if (count == 0) return true;
  vof_size_type start = static_cast<vof_size_type>(offset);
  // Comparing count with what is left after start avoids the wrap that adding start and count
  // could cause.
  if (offset < 0 || start > section->size || count > section->size - start) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  auto *contents = static_cast<uint8_t *>(section->format_data);
  if (!contents) {
    contents = static_cast<uint8_t *>(vof_arena_alloc(file, section->size));
    if (!contents) return false;
    if (!srec_read_section(file, section, contents)) {
      vof_arena_release(file, contents);
      return false;
    }
    // Set only after a complete decode, so a failed attempt is never taken for cached contents.
    section->format_data = contents;
  }
  memcpy(buffer, contents + start, count);
  return true;
}

bool srec_set_section_contents(vof *file, vof_section *section, const void *data, file_ptr offset,
                               vof_size_type count) {
  // Sections that are not loaded have no place in the output; writing to them succeeds and does
  // nothing.
  if (count == 0 || !_vof_section_is_loaded(section)) return true;
  auto *srec = static_cast<vof_srec_data *>(file->format_data);
  unsigned octets = vof_section_octets_per_byte(file, section);
  // The offset counts octets while addresses count target bytes: with two octets per byte, offset
  // 8 lies 4 addresses on.
  vof_vma start = section->lma + static_cast<vof_vma>(offset) / octets;
  if (!_vof_record_chunk(file, &srec->chunks, start, data, count)) return false;
  vof_vma last = section->lma + (static_cast<vof_vma>(offset) + count) / octets - 1;
  // The type follows the highest address seen and never goes back down. A last address of 0x12345
  // gives type 2, a later one of 0x100 leaves it there, and 0x1000000 makes it 3 for good.
  if (_vof_srec_forceS3)
    srec->type = 3;
  else if (last > 0xffff)
    srec->type = (last <= 0xffffff && srec->type <= 2) ? 2 : 3;
  return true;
}

// One record: "S", type, byte count, address, data, checksum, CR LF.
void put_record(vof_text_writer &out, unsigned type, vof_vma address, const uint8_t *data,
                unsigned count) {
  unsigned width = address_bytes(static_cast<int>('0' + type));
  // The count covers address, data and checksum and must fit in one byte, so callers limit the
  // data to 255 - width - 1 bytes.
  unsigned byte_count = width + count + 1;
  std::string text = "S";
  text.reserve(4 + 2 * byte_count + 2);
  text.push_back(static_cast<char>('0' + type));
  _vof_append_hex_byte(text, byte_count);
  unsigned sum = byte_count;
  // Runs from the highest address byte down: with width 2, 0x1234 goes out as 12 and then 34.
  for (unsigned i = width; i-- > 0;) {
    unsigned byte = static_cast<unsigned>(address >> (8 * i)) & 0xff;
    _vof_append_hex_byte(text, byte);
    sum += byte;
  }
  for (unsigned i = 0; i < count; ++i) {
    _vof_append_hex_byte(text, data[i]);
    sum += data[i];
  }
  _vof_append_hex_byte(text, 255 - (sum & 0xff));
  text += "\r\n";
  out.put(text);
}

// Writes the block that symbolsrec_probe and read_symbol_line read back: an opening line with the
// file name, one indented line for each symbol, and a closing line. Debugging symbols and local
// labels are left out.
void put_symbols(vof *file, vof_text_writer &out) {
  std::string text = "$$ ";
  text += file->file_name ? file->file_name : "";
  text += "\r\n";
  for (unsigned i = 0; i < file->symbol_count; ++i) {
    const asymbol *symbol = file->output_symbols[i];
    if (!symbol || (symbol->flags & SYM_DEBUGGING) || vof_symbol_is_local_label(file, symbol))
      continue;
    vof_vma value = symbol->value;
    if (const vof_section *section = symbol->section) {
      // A section placed in an output section has its symbols moved with it: value 0x10 at output
      // offset 0x200 in a section loaded at 0x1000 is written as 1210.
      const vof_section *output = section->output_section ? section->output_section : section;
      value += section->output_offset + output->lma;
    }
    char digits[24];
    snprintf(digits, sizeof digits, "%lx", static_cast<unsigned long>(value));
    text += "  ";
    text += symbol->name ? symbol->name : "";
    text += " $";
    text += digits;
    text += "\r\n";
  }
  text += "$$ \r\n";
  out.put(text);
}

// Writes the whole file in order: optional symbols, a header record with the file name, the data,
// and the termination record.
bool srec_write(vof *file, bool with_symbols) {
  auto *srec = static_cast<vof_srec_data *>(file->format_data);
  vof_text_writer out(file);
  if (with_symbols && file->output_symbols && file->symbol_count) put_symbols(file, out);

  const char *name = file->file_name ? file->file_name : "";
  // The header takes at most 40 characters of the name, far below what a record can hold.
  size_t name_length = strnlen(name, 40);
  put_record(out, 0, 0, reinterpret_cast<const uint8_t *>(name),
             static_cast<unsigned>(name_length));

  // Read once, after all contents have arrived, so that every data record and the terminator agree
  // on the address width.
  const unsigned type = srec->type;
  uint8_t scratch[vof_chunk_piece];
  for (const vof_data_chunk *c = srec->chunks.head; c; c = c->next) {
    unsigned length = _vof_srec_len;
    if (length == 0) length = 1;
    // Keeps the byte count within 255: type 1 leaves 252 data bytes, with 2 for the address and 1
    // for the checksum, and type 3 leaves 250. A length of 0 was raised to 1 above, or the loop
    // below would not advance.
    if (length > 253 - type) length = 253 - type;
    unsigned octets = vof_octets_per_byte(file);
    for (vof_size_type done = 0; done < c->size;) {
      // The last piece may be short: 40 bytes at a length of 16 become records of 16, 16 and 8.
      size_t n = c->size - done < length ? static_cast<size_t>(c->size - done) : length;
      put_record(out, type, c->address + done / octets, _vof_chunk_bytes(c, done, n, scratch),
                 static_cast<unsigned>(n));
      done += n;
    }
  }
  // Pairs the terminator with the data type: S1 with S9, S2 with S8 and S3 with S7.
  put_record(out, 10 - type, file->entry_address, nullptr, 0);
  return out.flush();
}

bool srec_write_object(vof *file) { return srec_write(file, false); }
bool symbolsrec_write_object(vof *file) { return srec_write(file, true); }

// Size in bytes of the pointer array that srec_read_symtab fills, with one slot more for the null
// at its end.
int64_t srec_symtab_size(vof *file) {
  auto *srec = static_cast<vof_srec_data *>(file->format_data);
  unsigned count = srec ? srec->symbol_count : 0;
  return static_cast<int64_t>((count + 1) * sizeof(asymbol *));
}

// Fills the caller's array with pointers and returns their number, or -1 when memory runs out. The
// symbols themselves are built on the first call and shared by later ones, so repeated calls give
// the same addresses.
int64_t srec_read_symtab(vof *file, asymbol **array) {
  auto *srec = static_cast<vof_srec_data *>(file->format_data);
  if (!srec || srec->symbol_count == 0) {
    array[0] = nullptr;
    return 0;
  }
  if (!srec->symbol_array) {
    auto *symbols =
        static_cast<asymbol *>(vof_arena_zalloc_array(file, srec->symbol_count, sizeof(asymbol)));
    if (!symbols) return -1;
    unsigned i = 0;
    for (const vof_srec_symbol *s = srec->symbols; s; s = s->next, ++i) {
      symbols[i].owner = file;
      symbols[i].name = s->name;
      symbols[i].value = s->value;
      symbols[i].flags = SYM_GLOBAL;
      // The text gives plain addresses with no section, so each symbol is absolute and its value
      // is the full address.
      symbols[i].section = vof_abs_section_ptr;
    }
    srec->symbol_array = symbols;
  }
  for (unsigned i = 0; i < srec->symbol_count; ++i) array[i] = &srec->symbol_array[i];
  array[srec->symbol_count] = nullptr;
  return srec->symbol_count;
}

void srec_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  if (how == vof_print_symbol_name) {
    fprintf(stream, "%s", symbol->name);
    return;
  }
  vof_print_symbol_value_and_flags(file, stream, symbol);
  fprintf(stream, " %-5s %s", symbol->section ? symbol->section->name : "", symbol->name);
}

void srec_symbol_info(vof *, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
}

// Builds the table of operations for either format; only the name, the probe and the writer
// differ.
constexpr vof_format_vector make_srec_vec(const char *name,
                                          const vof_format_vector *(*probe)(vof *),
                                          bool (*write)(vof *)) {
  vof_format_vector v = _vof_text_vector_base(name, FLAVOUR_SREC);
  v.op_probe_format[vof_object] = probe;
  v.op_start_format[vof_object] = srec_start;
  v.op_write_out[vof_object] = write;
  v.op_read_section = srec_get_section_contents;
  v.op_write_section = srec_set_section_contents;
  v.op_symtab_size = srec_symtab_size;
  v.op_read_symtab = srec_read_symtab;
  v.op_print_symbol = srec_print_symbol;
  v.op_symbol_info = srec_symbol_info;
  _vof_text_writes_archives(v);
  return v;
}

}  // namespace

// Built at compile time, so the table is ready before any dynamic initialisation runs.
constinit const vof_format_vector srec_vec = make_srec_vec("srec", srec_probe, srec_write_object);
constinit const vof_format_vector symbolsrec_vec =
    make_srec_vec("symbolsrec", symbolsrec_probe, symbolsrec_write_object);
