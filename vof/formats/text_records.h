// Pieces shared by the text formats (Intel hex, S-records, Tektronix hex,
// Verilog hex): a bounded streaming reader of a file's bytes, a buffered
// record writer, the address-sorted list of contents recorded for output,
// hex digits, and the slot functions these formats have in common (the
// vector they share is built in formats/text_vector.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vof/arch.h"
#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/core/libvof.h"
#include "vof/link/liblink.h"
#include "vof/support/bytes.h"

// Reads a file from a position onwards in blocks and hands out one byte at a
// time through a cursor over the current block, so a record of any length
// (or a hostile file of one endless line) costs one block of memory.
class vof_text_reader {
 public:
  explicit vof_text_reader(vof *file) : file_(file) {}

  // Positions the reader; false (error set by the seek) when that fails.
  [[nodiscard]] bool start(file_ptr position);
  // The next byte, or -1 at the end of the data or after a read error.
  int get() {
    if (!cursor_.has(1) && !refill()) return -1;
    return cursor_.u8();
  }
  // File position of the byte get() returns next.
  file_ptr position() const { return block_start_ + static_cast<file_ptr>(cursor_.pos()); }
  // True when reading stopped on an error other than the end of the file.
  bool read_failed() const { return failed_; }

 private:
  bool refill();

  vof *file_;
  std::vector<uint8_t> block_;
  vof_cursor cursor_;
  file_ptr block_start_ = 0;
  uint64_t limit_ = 0;  // file size when known, else 0
  bool at_end_ = false;
  bool failed_ = false;
};

// Collects output text and writes it through the file in large pieces.
// Errors are sticky: after a failed write nothing more is written.
class vof_text_writer {
 public:
  explicit vof_text_writer(vof *file) : file_(file) { text_.reserve(flush_size + 600); }

  void put(std::string_view text) {
    text_.append(text);
    if (text_.size() >= flush_size) (void)flush();  // failures stay for the last flush
  }
  // Writes what is buffered; false once any write has failed.
  [[nodiscard]] bool flush();

 private:
  static constexpr size_t flush_size = 64 * 1024;
  vof *file_;
  std::string text_;
  bool failed_ = false;
};

// Contents recorded by op_write_section and written out at close: a list in
// the file's arena, sorted by address.  A run of one byte value (a filled
// gap, zeroed data) keeps that byte once, so a gap costs a chunk whatever
// its size; writers take a chunk's bytes through _vof_chunk_bytes.
struct vof_data_chunk {
  vof_data_chunk *next;
  uint8_t *data;  // `size` bytes, or the one byte of a uniform chunk
  vof_vma address;
  vof_size_type size;
  bool uniform;
};

struct vof_chunk_list {
  vof_data_chunk *head;
  vof_data_chunk *tail;
};

// Copies the bytes into the arena and inserts a chunk at `address`: after the
// tail when not below it, else before the first chunk not below it.
[[nodiscard]] bool _vof_record_chunk(vof *file, vof_chunk_list *list, vof_vma address,
                                     const void *data, vof_size_type count);

// The largest piece a writer takes from a chunk at a time.
inline constexpr size_t vof_chunk_piece = 256;

// The chunk's bytes [at, at + count), count at most vof_chunk_piece: in
// place, or for a uniform chunk spelt out in `scratch`.
inline const uint8_t *_vof_chunk_bytes(const vof_data_chunk *chunk, vof_size_type at, size_t count,
                                       uint8_t (&scratch)[vof_chunk_piece]) {
  if (!chunk->uniform) return chunk->data + at;
  for (size_t i = 0; i < count && i < vof_chunk_piece; ++i) scratch[i] = chunk->data[0];
  return scratch;
}

// Whether op_write_section of these formats records a section's contents.
inline bool _vof_section_is_loaded(const vof_section *section) {
  return (section->flags & ALLOC) && (section->flags & LOAD);
}

// Hex digits: written in upper case, read in either case.
inline constexpr char vof_hex_digits[] = "0123456789ABCDEF";

inline void _vof_append_hex_byte(std::string &out, unsigned byte) {
  out.push_back(vof_hex_digits[(byte >> 4) & 0xf]);
  out.push_back(vof_hex_digits[byte & 0xf]);
}

// The digit's value, or -1 when it is not a hex digit.
inline int _vof_hex_digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes pairs of hex digits into `out` (which holds text.size() / 2 bytes);
// false when a character is not a hex digit.
[[nodiscard]] bool _vof_decode_hex(std::string_view text, uint8_t *out);

// "`c'" text for unexpected-character messages: the character when
// printable, else a backslash and three octal digits.
std::string _vof_printable_char(int c);

// The architecture slot of the text formats: the unknown architecture is
// always accepted (with the default record), any other goes through the
// default setter.
bool _vof_text_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach);

// Archive slots of formats that write archives but never read them.
bool _vof_text_no_long_names(vof *archive, char **table, vof_size_type *length, const char **name);
bool _vof_text_no_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map, unsigned count,
                        int string_offset);
