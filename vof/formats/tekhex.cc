// Tektronix extended hex: records of data blocks, section ranges and
// symbols.  Contents live in a sparse image of 8 KiB chunks keyed by
// address, filled by the reader or by op_write_section and written at close.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "vof/formats/text_records.h"
#include "vof/formats/text_vector.h"

namespace {

// Moves contents between record text and a sparse image in memory, in both directions. The probe
// parses the file in one go, so later requests for contents and symbols are answered from the
// state in file->format_data and not from the text. On output, section contents gather in the same
// kind of image until tekhex_write_object turns them into records, followed by section ranges and
// symbols. The probe or tekhex_start must have set that state before contents can move. Zero bytes
// are not stored, and addresses without a chunk read as zero, which keeps the image sparse.
constexpr vof_vma chunk_size = 8192;
// The unit of output: one data record carries one span, so a single non-zero byte causes 32 bytes
// to be written.
constexpr unsigned span_size = 32;
constexpr unsigned spans = chunk_size / span_size;

// Chunks a reader may make beyond this base allowance, per byte read: a
// record of a dozen characters can otherwise claim 8 KiB of image.
constexpr size_t chunk_allowance = 128;
// With 51200 bytes read, the limit is 128 + 100 = 228 chunks.
constexpr size_t bytes_per_extra_chunk = 512;

// Character values for checksums.
constexpr std::array<uint8_t, 256> make_char_values() {
  // Characters not set below count as zero. Upper and lower case differ: 'A' is 10 and 'a' is 40,
  // so the checksum depends on the case of names and digits.
  std::array<uint8_t, 256> v{};
  for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<uint8_t>(c - '0');
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<uint8_t>(c - 'A' + 10);
  v['$'] = 36;
  v['%'] = 37;
  v['.'] = 38;
  v['_'] = 39;
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<uint8_t>(c - 'a' + 40);
  return v;
}
constexpr std::array<uint8_t, 256> char_values = make_char_values();

}  // namespace

// One 8 KiB piece of the image. It is allocated zero-filled, so bytes in a used span that nobody
// stored go out as zeros.
struct vof_tekhex_chunk {
  vof_tekhex_chunk *next;
  vof_vma base;         // a multiple of 8192
  uint8_t used[spans];  // the 32-byte span holds written data
  uint8_t data[chunk_size];
};

// A symbol with its list link. Callers are given the address of the inner asymbol, so the node
// must stay where it is in the arena.
struct vof_tekhex_symbol {
  asymbol symbol;
  vof_tekhex_symbol *previous;
};

// State of one open file, zero-filled in the arena. A chunk is reachable both from the list, which
// sets the output order and is used to rebuild the table, and from the index, which serves
// lookups.
struct vof_tekhex_data {
  int type;
  vof_tekhex_symbol *symbols;  // newest first
  unsigned symbol_count;
  vof_tekhex_chunk *chunks;  // newest first: the order they are written in
  // Lookup of chunks by base: an open-addressing table in the arena, and
  // the chunk found last (contents are mostly moved in address order).
  vof_tekhex_chunk **index;
  // Zero until the first chunk is made, then a power of two, which the masking in slot_of and in
  // the probe loops depends on.
  size_t index_capacity;
  size_t chunk_count;
  vof_tekhex_chunk *last_found;
};

namespace {

vof_tekhex_data *new_tekhex_data(vof *file) {
  auto *t = static_cast<vof_tekhex_data *>(vof_arena_zalloc(file, sizeof(vof_tekhex_data)));
  if (t) t->type = 1;
  return t;
}

// The shift by 13 removes the bits that are zero in every base, since 8192 is 2 to the 13th. The
// multiplication spreads neighbouring chunks over the table, and the mask keeps the result below
// the capacity.
size_t slot_of(vof_vma base, size_t capacity) {
  return static_cast<size_t>((base >> 13) * 0x9E3779B97F4A7C15ull >> 20) & (capacity - 1);
}

// Returns the chunk at base, or null if none was made; it never creates one. base must already be
// rounded down to a chunk boundary.
vof_tekhex_chunk *find_chunk(vof_tekhex_data *t, vof_vma base) {
  if (t->last_found && t->last_found->base == base) return t->last_found;
  // Without a table the capacity is 0, and the mask below would be meaningless.
  if (!t->index) return nullptr;
  // Steps on from the home slot and wraps round. new_chunk keeps the table at most half full, so
  // an empty slot always ends the search.
  for (size_t i = slot_of(base, t->index_capacity);; i = (i + 1) & (t->index_capacity - 1)) {
    vof_tekhex_chunk *c = t->index[i];
    if (!c) return nullptr;
    if (c->base == base) return t->last_found = c;
  }
}

// Does not look for a chunk with the same base: callers insert only bases that are not in the
// table, and make sure that there is room.
void index_insert(vof_tekhex_data *t, vof_tekhex_chunk *chunk) {
  size_t i = slot_of(chunk->base, t->index_capacity);
  while (t->index[i]) i = (i + 1) & (t->index_capacity - 1);
  t->index[i] = chunk;
}

// Adds an empty chunk at the head of the list and in the table. The caller must have found no
// chunk at this base, or the image would hold two for the same addresses.
vof_tekhex_chunk *new_chunk(vof *file, vof_tekhex_data *t, vof_vma base) {
  // Grows before the table would be more than half full: with 16 slots, the ninth chunk gives 18 >
  // 16 and doubles it to 32.
  if ((t->chunk_count + 1) * 2 > t->index_capacity) {
    size_t capacity = t->index_capacity ? 2 * t->index_capacity : 16;
    auto **index = static_cast<vof_tekhex_chunk **>(
        vof_arena_zalloc_array(file, capacity, sizeof(vof_tekhex_chunk *)));
    if (!index) return nullptr;
    t->index = index;
    t->index_capacity = capacity;
    // Slots depend on the capacity, so all existing chunks are placed again. The new chunk is not
    // in the list yet and is inserted separately below.
    for (vof_tekhex_chunk *c = t->chunks; c; c = c->next) index_insert(t, c);
  }
  auto *chunk = static_cast<vof_tekhex_chunk *>(vof_arena_zalloc(file, sizeof(vof_tekhex_chunk)));
  if (!chunk) return nullptr;
  chunk->base = base;
  chunk->next = t->chunks;
  t->chunks = chunk;
  ++t->chunk_count;
  index_insert(t, chunk);
  // Remembered as the last one found, because the next access is likely to fall in it too.
  return t->last_found = chunk;
}

// Copies from the image at address; bytes never stored read as zero.
void read_image(vof_tekhex_data *t, vof_vma address, uint8_t *out, vof_size_type count) {
  while (count > 0) {
    vof_vma base = address & ~(chunk_size - 1);
    unsigned offset = static_cast<unsigned>(address - base);
    // Stops at the chunk boundary: 4 bytes at 0x1FFE are copied as 2 from the chunk at 0 and 2
    // from the chunk at 0x2000.
    vof_size_type n = chunk_size - offset < count ? chunk_size - offset : count;
    if (const vof_tekhex_chunk *chunk = find_chunk(t, base))
      memcpy(out, chunk->data + offset, n);
    else
      memset(out, 0, n);
    address += n;
    out += n;
    count -= n;
  }
}

// Stores the non-zero bytes into the image at address, marking their spans.
bool write_image(vof *file, vof_tekhex_data *t, vof_vma address, const uint8_t *in,
                 vof_size_type count) {
  while (count > 0) {
    vof_vma base = address & ~(chunk_size - 1);
    unsigned offset = static_cast<unsigned>(address - base);
    vof_size_type n = chunk_size - offset < count ? chunk_size - offset : count;
    // May be null, and stays so until a non-zero byte needs the chunk, so a block of zeros over
    // untouched addresses takes no memory.
    vof_tekhex_chunk *chunk = find_chunk(t, base);
    for (vof_size_type i = 0; i < n; ++i) {
      if (in[i] == 0) continue;
      if (!chunk && !(chunk = new_chunk(file, t, base))) return false;
      chunk->data[offset + i] = in[i];
      // Marks the span for output: offset 70 in the chunk belongs to span 2, which covers offsets
      // 64 to 95.
      chunk->used[(offset + i) / span_size] = 1;
    }
    address += n;
    in += n;
    count -= n;
  }
  return true;
}

// Fields inside a record: a number is a digit count (0 for 16) and that many
// hex digits; a name is a length (0 for 16) and that many characters.
class field_reader {
 public:
  // Keeps a view and not a copy, so the record text must outlive the reader and any names taken
  // from it.
  explicit field_reader(std::string_view data) : data_(data) {}
  bool done() const { return pos_ >= data_.size(); }
  // Returns the next character as a value from 0 to 255, or -1 at the end of the record.
  int next() { return done() ? -1 : static_cast<unsigned char>(data_[pos_++]); }

  // Reads a number such as "41000": the 4 says that four digits follow, and the value is 0x1000.
  // After a failure the position may already be past the length digit, so callers give up the
  // whole record.
  bool number(vof_vma *value) {
    size_t n;
    if (!length(&n)) return false;
    vof_vma v = 0;
    for (size_t i = 0; i < n; ++i) {
      int d = _vof_hex_digit_value(static_cast<unsigned char>(data_[pos_ + i]));
      if (d < 0) return false;
      v = v << 4 | static_cast<vof_vma>(d);
    }
    pos_ += n;
    *value = v;
    return true;
  }
  // Gives a view into the record, without a NUL at its end; arena_copy makes it last.
  bool name(std::string_view *text) {
    size_t n;
    if (!length(&n)) return false;
    *text = data_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  // Pairs of hex digits left in the record, as bytes.
  bool has_byte() const { return data_.size() - pos_ >= 2; }
  // Callers test has_byte first; a lone digit at the end of a record is never reached.
  bool byte(uint8_t *value) {
    if (!_vof_decode_hex(data_.substr(pos_, 2), value)) return false;
    pos_ += 2;
    return true;
  }

 private:
  // Reads the leading length digit and checks that the record holds that many characters, which
  // lets number and name index the text without further tests. The digit is consumed only on
  // success.
  bool length(size_t *n) {
    int d = done() ? -1 : _vof_hex_digit_value(static_cast<unsigned char>(data_[pos_]));
    if (d < 0) return false;
    *n = d == 0 ? 16 : static_cast<size_t>(d);
    // The -1 is for the length digit itself; it cannot wrap, because the record is known not to be
    // at its end. In "3ab" only two characters follow, so the field is refused.
    if (data_.size() - pos_ - 1 < *n) return false;
    ++pos_;
    return true;
  }

  std::string_view data_;
  size_t pos_ = 0;
};

// Names taken from a record point into a buffer that tekhex_scan reuses for the next one, so
// anything kept must be copied here first.
const char *arena_copy(vof *file, std::string_view text) {
  auto *copy = static_cast<char *>(vof_arena_alloc(file, text.size() + 1));
  if (!copy) return nullptr;
  memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// A data record: an address and the bytes stored from it on.
bool read_data_record(vof *file, vof_tekhex_data *t, std::string_view data, file_ptr read) {
  field_reader fields(data);
  vof_vma address;
  if (!fields.number(&address)) return false;
  // The allowance grows with the amount of text already read, so a long file may fill a large
  // image while a short one may not.
  size_t allowed = chunk_allowance + static_cast<size_t>(read) / bytes_per_extra_chunk;
  // The address moves on for zero bytes too: "41000" followed by "0A00FF" stores 0x0A at 0x1000
  // and 0xFF at 0x1002.
  for (; fields.has_byte(); ++address) {
    uint8_t byte;
    if (!fields.byte(&byte)) return false;
    if (byte == 0) continue;
    vof_vma base = address & ~(chunk_size - 1);
    // Only a byte that needs a new chunk is held to the limit; storing into existing chunks is
    // always allowed.
    if (!find_chunk(t, base) && t->chunk_count >= allowed) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
    if (!write_image(file, t, address, &byte, 1)) return false;
  }
  return true;
}

bool is_standard_section_name(std::string_view name) {
  for (const vof_section &s : _vof_std_section)
    if (name == s.name) return true;
  return false;
}

// The section a code (or data) symbol of `section` belongs in: the first of
// that name not of the other kind, marked with this kind; else a new one
// over the same range.
vof_section *section_of_kind(vof *file, vof_section *section, uint32_t kind) {
  // Code and data symbols cannot share a section: once a section is marked CODE, a data symbol
  // under the same name goes to the next section of that name that is not, or to a new one.
  uint32_t other = kind == CODE ? DATA : CODE;
  for (vof_section *s = section; s; s = vof_next_section_with_same_name(file, s)) {
    if (s->owner != file) break;
    if (!(s->flags & other)) {
      s->flags |= kind;
      return s;
    }
  }
  // Allows a second section with an existing name, and copies the first one's flags except for the
  // opposite kind.
  vof_section *made =
      vof_new_section_always_with_flags(file, section->name, (section->flags & ~other) | kind);
  if (!made) return nullptr;
  made->vma = section->vma;
  made->lma = section->lma;
  made->size = section->size;
  return made;
}

// Reads one symbol's name and address, after its digit has been consumed, and adds it to the list.
// The digit gives binding and kind: up to 4 is global and above that local; 2 and 6 are absolute,
// 3 and 7 code, 4 and 8 data. A 0 leaves the section as it is.
bool read_symbol(vof *file, vof_tekhex_data *t, field_reader &fields, int digit,
                 vof_section *section) {
  auto *symbol =
      static_cast<vof_tekhex_symbol *>(vof_arena_zalloc(file, sizeof(vof_tekhex_symbol)));
  if (!symbol) return false;
  std::string_view name;
  if (!fields.name(&name)) return false;
  const char *copy = arena_copy(file, name);
  if (!copy) return false;
  asymbol &s = symbol->symbol;
  s.owner = file;
  s.name = copy;
  s.flags = digit <= '4' ? SYM_GLOBAL : SYM_LOCAL;
  // The test for the absolute section comes before the code and data cases, so section_of_kind
  // never marks that shared section.
  if (digit == '2' || digit == '6' || vof_is_abs_section(section))
    section = vof_abs_section_ptr;
  else if (digit == '3' || digit == '7')
    section = section_of_kind(file, section, CODE);
  else if (digit == '4' || digit == '8')
    section = section_of_kind(file, section, DATA);
  if (!section) return false;
  vof_vma address;
  if (!fields.number(&address)) return false;
  s.section = section;
  // The record holds a full address, but symbols are kept relative to their section: 0x1010 in a
  // section at 0x1000 becomes 0x10.
  s.value = address - section->vma;
  symbol->previous = t->symbols;
  t->symbols = symbol;
  ++t->symbol_count;
  // The file's count is raised together with the state's own, which is the one that the symbol
  // table functions use.
  ++file->symbol_count;
  file->flags |= HAS_SYMS;
  return true;
}

// A symbol record: a section name, then section ranges and symbols.
bool read_symbol_record(vof *file, vof_tekhex_data *t, std::string_view data) {
  field_reader fields(data);
  std::string_view name;
  if (!fields.name(&name)) return false;
  vof_section *section;
  if (is_standard_section_name(name)) {
    // Absolute symbols may name the absolute section; nothing may alter the
    // standard sections, which every file shares.
    if (name != vof_abs_section_ptr->name) return false;
    section = vof_abs_section_ptr;
  } else {
    const char *copy = arena_copy(file, name);
    if (!copy) return false;
    // Several records may name the same section; they all add to the one found here.
    section = vof_section_find_or_create(file, copy);
    if (!section) return false;
  }
  // Items follow each other without separators, so each must be parsed exactly for the next digit
  // to be found. An unknown item fails the record, since its length cannot be known.
  while (!fields.done()) {
    int item = fields.next();
    if (item == '1') {
      vof_vma start, end;
      // The absolute section cannot be given a range, as it is shared between files.
      if (vof_is_const_section(section) || !fields.number(&start) || !fields.number(&end))
        return false;
      // The second number is the end address and not a length: 1000 to 1800 gives 0x800 bytes. An
      // end below the start gives an empty section.
      vof_size_type size = end < start ? 0 : end - start;
      if (static_cast<int32_t>(static_cast<uint32_t>(size)) < 0) return false;
      section->vma = start;
      section->lma = start;
      section->size = size;
      section->flags = HAS_CONTENTS | LOAD | ALLOC;
    } else if (item == '0' || item == '2' || item == '3' || item == '4' || item == '6' ||
               item == '7' || item == '8') {
      if (!read_symbol(file, t, fields, item, section)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Always returns false, so callers can return it directly. The error codes it keeps tell the user
// of a real failure and not merely of a format that does not match.
bool read_failed_quietly() {
  // Anything but a failure of the system or of memory means "not tekhex".
  vof_error_code code = vof_last_error();
  if (code != vof_error_system_call && code != vof_error_no_memory &&
      code != vof_error_file_too_big)
    vof_set_error(vof_error_wrong_format);
  return false;
}

// Passes over every record from the start of the file.
bool tekhex_scan(vof *file, vof_tekhex_data *t) {
  vof_text_reader reader(file);
  if (!reader.start(0)) return false;
  std::string data;
  for (;;) {
    int c;
    // Whatever lies between records, line ends included, is passed over. Running out of input here
    // is the normal end, unless the reader failed.
    while ((c = reader.get()) != '%')
      if (c < 0) return !reader.read_failed() || read_failed_quietly();
    // The five characters after the percent sign: two for the length, one for the type and two for
    // the checksum.
    char head[5];
    for (char &h : head) {
      if ((c = reader.get()) < 0) return read_failed_quietly();
      h = static_cast<char>(c);
    }
    uint8_t length;
    // A length that is not hex ends the scan, and what was read so far is accepted.
    if (!_vof_decode_hex({head, 2}, &length)) return true;
    // The length counts these five characters but not the percent sign, so a smaller one is
    // impossible and would wrap in the subtraction below.
    if (length < 5) return read_failed_quietly();
    data.clear();
    for (unsigned i = 0; i < length - 5u; ++i) {
      if ((c = reader.get()) < 0) return read_failed_quietly();
      data.push_back(static_cast<char>(c));
    }
    // Records end at a NUL as text does.
    std::string_view text(data.c_str());
    // Types other than 6 and 3 leave this true, so such records are read past and ignored.
    bool ok = true;
    if (head[2] == '6')
      ok = read_data_record(file, t, text, reader.position());
    else if (head[2] == '3')
      ok = read_symbol_record(file, t, text);
    if (!ok) return read_failed_quietly();
  }
}

// Checks a percent sign and three hex digits, then parses the file with fresh state in place. On
// failure the earlier state pointer and symbol count are put back before null is returned.
const vof_format_vector *tekhex_probe(vof *file) {
  uint8_t head[4];
  if (vof_set_file_position(file, 0, SEEK_SET) != 0) return nullptr;
  if (vof_read_bytes(head, sizeof head, file) != static_cast<int64_t>(sizeof head) ||
      head[0] != '%' || _vof_hex_digit_value(head[1]) < 0 || _vof_hex_digit_value(head[2]) < 0 ||
      _vof_hex_digit_value(head[3]) < 0) {
    read_failed_quietly();
    return nullptr;
  }
  void *kept = file->format_data;
  uint32_t kept_count = file->symbol_count;
  vof_tekhex_data *t = new_tekhex_data(file);
  if (!t) return nullptr;
  file->format_data = t;
  if (!tekhex_scan(file, t)) {
    file->format_data = kept;
    file->symbol_count = kept_count;
    return nullptr;
  }
  return &tekhex_vec;
}

bool tekhex_start(vof *file) {
  vof_tekhex_data *t = new_tekhex_data(file);
  if (!t) return false;
  file->format_data = t;
  return true;
}

// Contents move only for sections that are loaded or allocated.
vof_tekhex_data *image_of(vof *file, const vof_section *section, file_ptr offset) {
  if (!(section->flags & (LOAD | ALLOC)) || offset < 0) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  // The image is indexed by absolute address, so callers add the section's vma to the offset
  // themselves.
  return static_cast<vof_tekhex_data *>(file->format_data);
}

// Answers from the image alone, whether it was filled by the scan or by earlier writes.
bool tekhex_get_section_contents(vof *file, vof_section *section, void *buffer, file_ptr offset,
                                 vof_size_type count) {
  vof_tekhex_data *t = image_of(file, section, offset);
  if (!t) return false;
  read_image(t, section->vma + static_cast<vof_vma>(offset), static_cast<uint8_t *>(buffer), count);
  return true;
}

// Only changes the image; records are made later by tekhex_write_object.
bool tekhex_set_section_contents(vof *file, vof_section *section, const void *data, file_ptr offset,
                                 vof_size_type count) {
  vof_tekhex_data *t = image_of(file, section, offset);
  return t && write_image(file, t, section->vma + static_cast<vof_vma>(offset),
                          static_cast<const uint8_t *>(data), count);
}

// Appends the digit count and then the digits: 0x1000 becomes "41000" and 0 becomes "10". The
// value is cut to its low 32 bits, so the count is from 1 to 8 and always fits one digit.
void put_number(std::string &out, vof_vma value) {
  char digits[16];
  int n = snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(value & 0xffffffffu));
  out.push_back(vof_hex_digits[n]);
  out.append(digits, static_cast<size_t>(n));
}

// Appends a length digit and the name, in the form that field_reader reads.
void put_name(std::string &out, const char *name) {
  size_t length = name ? strlen(name) : 0;
  if (length == 0) {
    // A name of no characters cannot be written, because a length digit of 0 means 16; a single
    // dollar sign stands in for it.
    out += "1$";
  } else if (length >= 16) {
    // Names of 16 characters or more are written as their first 16, so longer names that agree
    // that far come out the same.
    out.push_back('0');
    out.append(name, 16);
  } else {
    out.push_back(vof_hex_digits[length]);
    out.append(name, length);
  }
}

// One record: "%", length, type, checksum, data, line feed.
void put_record(vof_text_writer &out, char type, std::string_view data) {
  std::string text = "%";
  // The 5 covers the length, type and checksum characters. A span with an eight-digit address
  // makes 9 + 64 = 73 characters, giving a length of 78, or 4E.
  _vof_append_hex_byte(text, static_cast<unsigned>(data.size() + 5));
  text.push_back(type);
  // Sums character values, not decoded bytes, over the length digits, the type and the data. The
  // percent sign and the checksum itself are left out.
  unsigned sum = char_values[static_cast<uint8_t>(text[1])] +
                 char_values[static_cast<uint8_t>(text[2])] +
                 char_values[static_cast<uint8_t>(type)];
  for (char c : data) sum += char_values[static_cast<uint8_t>(c)];
  _vof_append_hex_byte(text, sum & 0xff);
  text.append(data);
  text.push_back('\n');
  out.put(text);
}

// The symbol-record digit for an output symbol: 0 to leave it out, -1 when
// it cannot be written (it has no address of its own).
int symbol_digit(const asymbol *symbol) {
  // Must come first: the code below reads the section's flags.
  if (!symbol->section) return 0;
  char letter = vof_symbol_class_letter(symbol);
  switch (letter) {
    case 'A':
      return '2';
    case 'a':
      return '6';
    case 'D':
    case 'B':
    case 'O':
      return '4';
    case 'd':
    case 'b':
    case 'o':
      return '8';
    case 'T':
      return '3';
    case 't':
      return '7';
    case '?':
    case 'N':
    case 'n':
      return 0;
    // Common, undefined and indirect classes have no address that a record could give;
    // tekhex_write_object refuses the whole file for one of them.
    case 'C':
    case 'U':
    case 'w':
    case 'v':
    case 'I':
      return -1;
    default:
      break;
  }
  // Other classes (weak, unique, read-only or small data, ...) are written
  // by their binding and by what their section holds.
  bool global =
      (letter >= 'A' && letter <= 'Z') || (symbol->flags & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE));
  // Absolute is tested before code, so the section's flags cannot turn an absolute symbol into a
  // code one.
  if (vof_is_abs_section(symbol->section)) return global ? '2' : '6';
  if (symbol->section->flags & CODE) return global ? '3' : '7';
  return global ? '4' : '8';
}

// Writes the image, then a range for each section, then the symbols and a fixed last record.
bool tekhex_write_object(vof *file) {
  auto *t = static_cast<vof_tekhex_data *>(file->format_data);
  asymbol **symbols = file->output_symbols;
  unsigned symbol_count = symbols ? file->symbol_count : 0;
  // All symbols are checked before the first record is put out, so a symbol that cannot be written
  // fails the call with no output begun.
  for (unsigned i = 0; i < symbol_count; ++i) {
    if (symbols[i] && symbol_digit(symbols[i]) < 0) {
      vof_set_error(vof_error_wrong_format);
      return false;
    }
  }

  vof_text_writer out(file);
  std::string data;
  for (const vof_tekhex_chunk *c = t->chunks; c; c = c->next) {
    for (unsigned span = 0; span < spans; ++span) {
      // Spans that nothing was stored in are left out; the reader sees zeros there.
      if (!c->used[span]) continue;
      data.clear();
      put_number(data, c->base + span * span_size);
      for (unsigned i = 0; i < span_size; ++i)
        _vof_append_hex_byte(data, c->data[span * span_size + i]);
      put_record(out, '6', data);
    }
  }
  for (const vof_section *s = file->first_section; s; s = s->next) {
    data.clear();
    put_name(data, s->name);
    data.push_back('1');
    put_number(data, s->vma);
    // The end address, not the size; read_symbol_record subtracts the start again.
    put_number(data, s->vma + s->size);
    put_record(out, '3', data);
  }
  for (unsigned i = 0; i < symbol_count; ++i) {
    const asymbol *symbol = symbols[i];
    int digit = symbol ? symbol_digit(symbol) : 0;
    if (digit == 0) continue;
    data.clear();
    put_name(data, symbol->section->name);
    data.push_back(static_cast<char>(digit));
    put_name(data, symbol->name);
    // Turns the section-relative value back into an address, the reverse of what read_symbol does.
    put_number(data, symbol->value + symbol->section->vma);
    put_record(out, '3', data);
  }
  // A ready-made termination record: length 07, type 8, checksum 10 and the number "10", which is
  // address 0. The character values 0 + 7 + 8 + 1 + 0 make 16, or hex 10.
  out.put("%0781010\n");
  return out.flush();
}

// Bytes needed for the array that tekhex_read_symtab fills, including the closing null pointer.
int64_t tekhex_symtab_size(vof *file) {
  auto *t = static_cast<vof_tekhex_data *>(file->format_data);
  unsigned count = t ? t->symbol_count : 0;
  return static_cast<int64_t>((count + 1) * sizeof(asymbol *));
}

int64_t tekhex_read_symtab(vof *file, asymbol **array) {
  auto *t = static_cast<vof_tekhex_data *>(file->format_data);
  unsigned count = t ? t->symbol_count : 0;
  // The list runs from newest to oldest, so filling the array from its end gives the symbols in
  // file order.
  unsigned i = count;
  for (vof_tekhex_symbol *s = t ? t->symbols : nullptr; s && i > 0; s = s->previous)
    array[--i] = &s->symbol;
  array[count] = nullptr;
  return count;
}

// Makes a blank symbol for the caller to fill in. It is not linked into the state's list, so
// tekhex_read_symtab does not return it; the writer takes symbols from file->output_symbols.
asymbol *tekhex_new_symbol(vof *file) {
  auto *symbol =
      static_cast<vof_tekhex_symbol *>(vof_arena_zalloc(file, sizeof(vof_tekhex_symbol)));
  if (!symbol) return nullptr;
  symbol->symbol.owner = file;
  return &symbol->symbol;
}

void tekhex_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  switch (how) {
    case vof_print_symbol_name:
      fprintf(stream, "%s", symbol->name);
      break;
    case vof_print_symbol_more:
      break;
    case vof_print_symbol_all:
      vof_print_symbol_value_and_flags(file, stream, symbol);
      fprintf(stream, " %-5s %s", symbol->section ? symbol->section->name : "", symbol->name);
      break;
  }
}

void tekhex_symbol_info(vof *, asymbol *symbol, vof_symbol_info *info) {
  vof_fill_symbol_info(symbol, info);
}

// Starts from the shared defaults for text formats and replaces the operations that this format
// implements.
constexpr vof_format_vector make_tekhex_vec() {
  vof_format_vector v = _vof_text_vector_base("tekhex", FLAVOUR_TEKHEX);
  v.op_probe_format[vof_object] = tekhex_probe;
  v.op_start_format[vof_object] = tekhex_start;
  v.op_write_out[vof_object] = tekhex_write_object;
  v.op_read_section = tekhex_get_section_contents;
  v.op_write_section = tekhex_set_section_contents;
  v.op_symtab_size = tekhex_symtab_size;
  v.op_read_symtab = tekhex_read_symtab;
  v.op_new_symbol = tekhex_new_symbol;
  v.op_print_symbol = tekhex_print_symbol;
  v.op_symbol_info = tekhex_symbol_info;
  _vof_text_writes_archives(v);
  return v;
}

}  // namespace

constinit const vof_format_vector tekhex_vec = make_tekhex_vec();
