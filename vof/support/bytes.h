// The one bounds-checked reader of untrusted bytes: a view, a position, a byte
// order and a sticky error.  A read past the end returns zero, sets the error
// and leaves the position alone, so a parser checks once after a run of reads.
// Every reader of file data (ELF records, notes, attributes, DWARF, archives,
// scripts, packets) steps through one of these, never a raw pointer.  The
// dumps' lenient mode (short fields near the end) is a set of methods of the
// same cursor, and the one LEB128 decoder lives here too.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// What one LEB128 decoding found.  Bits past the 64th are dropped (and noted
// in `overflow`); a signed number is sign-extended from the last byte read.
struct vof_leb128 {
  uint64_t value = 0;
  unsigned length = 0;    // bytes read
  bool complete = false;  // false: the bytes (or the length allowed) ran out before a last byte
  bool overflow = false;  // set bits were dropped past the 64th
};

// The LEB128 decoder, fed one byte at a time; every LEB128 reader of the
// tree goes through it, whether its bytes lie in one view or not.
class vof_leb128_decoder {
 public:
  explicit vof_leb128_decoder(bool is_signed) : signed_(is_signed) {}
  // Takes the next byte; true when it was the number's last.
  bool add(uint8_t byte) {
    uint64_t bits = byte & 0x7f;
    if (shift_ < 64) r_.value |= bits << shift_;
    if (shift_ + 7 > 64) {
      // The bits that do not fit: kept to tell an overflow from sign or zero fill.
      unsigned kept = shift_ < 64 ? 64 - shift_ : 0;
      uint64_t dropped = bits >> kept, all = (uint64_t{1} << (7 - kept)) - 1;
      if (dropped != 0) dropped_ones_ = true;
      if (dropped != all) dropped_zeros_ = true;
    }
    shift_ = shift_ < 64 ? shift_ + 7 : 70;
    ++r_.length;
    last_ = byte;
    r_.complete = (byte & 0x80) == 0;
    return r_.complete;
  }
  vof_leb128 result() const {
    vof_leb128 r = r_;
    if (signed_ && r.length > 0 && shift_ < 64 && (last_ & 0x40)) r.value |= ~uint64_t{0} << shift_;
    bool negative = signed_ && (r.value >> 63) != 0;
    r.overflow = negative ? dropped_zeros_ : dropped_ones_;
    return r;
  }

 private:
  vof_leb128 r_;
  unsigned shift_ = 0;
  uint8_t last_ = 0;
  bool signed_;
  bool dropped_ones_ = false, dropped_zeros_ = false;
};

// Decodes the number at the start of `bytes`, reading at most `max_length`
// of them.
inline vof_leb128 vof_decode_leb128(std::span<const uint8_t> bytes, bool is_signed,
                                    size_t max_length = SIZE_MAX) {
  vof_leb128_decoder d(is_signed);
  size_t n = bytes.size() < max_length ? bytes.size() : max_length;
  for (size_t i = 0; i < n; ++i)
    if (d.add(bytes[i])) break;
  return d.result();
}

class vof_cursor {
 public:
  vof_cursor() = default;
  vof_cursor(const uint8_t *data, size_t size, bool big_endian)
      : data_(size ? data : nullptr),
        size_(data ? size : 0),
        whole_(size_),
        big_endian_(big_endian) {}
  vof_cursor(std::span<const uint8_t> bytes, bool big_endian)
      : vof_cursor(bytes.data(), bytes.size(), big_endian) {}

  // A cursor that has already failed, as handed out by a failed sub().
  static vof_cursor failed_cursor() {
    vof_cursor c;
    c.error_ = true;
    return c;
  }

  size_t pos() const { return pos_; }
  size_t size() const { return size_; }
  size_t remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
  bool at_end() const { return pos_ >= size_; }
  bool ok() const { return !error_; }
  bool failed() const { return error_; }
  bool big_endian() const { return big_endian_; }
  void set_big_endian(bool big) { big_endian_ = big; }
  // True when n more bytes can be read; does not touch the error.
  bool has(size_t n) const { return !error_ && pos_ <= size_ && n <= size_ - pos_; }
  // The whole view and the unread rest of it.
  std::span<const uint8_t> view() const { return {data_, size_}; }
  std::span<const uint8_t> rest() const { return {data_ + clamped(), size_ - clamped()}; }
  const uint8_t *here() const { return data_ + clamped(); }

  void fail() { error_ = true; }

  bool seek(size_t pos) {
    if (error_ || pos > size_) return fail_false();
    pos_ = pos;
    return true;
  }
  bool skip(size_t n) {
    if (!has(n)) return fail_false();
    pos_ += n;
    return true;
  }
  // Moves to the next multiple of `align` (a power of two) from the view's start.
  // Alignments of 0 and 1 ask for nothing, as they do in ELF headers.
  bool align_to(size_t align) {
    if (align <= 1) return skip(0);
    size_t pad = (align - pos_ % align) % align;
    return skip(pad);
  }

  uint8_t u8() { return static_cast<uint8_t>(uval(1)); }
  uint16_t u16() { return static_cast<uint16_t>(uval(2)); }
  uint32_t u24() { return static_cast<uint32_t>(uval(3)); }
  uint32_t u32() { return static_cast<uint32_t>(uval(4)); }
  uint64_t u64() { return uval(8); }
  int8_t s8() { return static_cast<int8_t>(u8()); }
  int16_t s16() { return static_cast<int16_t>(u16()); }
  int32_t s32() { return static_cast<int32_t>(u32()); }
  int64_t s64() { return static_cast<int64_t>(u64()); }

  // An unsigned value of `width` bytes (1 to 8) in the cursor's byte order.
  uint64_t uval(unsigned width) {
    if (width == 0 || width > 8 || !has(width)) return fail_zero();
    uint64_t v = read_at(pos_, width);
    pos_ += width;
    return v;
  }
  // The same value sign-extended from its width.
  int64_t sval(unsigned width) {
    uint64_t v = uval(width);
    if (width == 0 || width >= 8) return static_cast<int64_t>(v);
    uint64_t sign = uint64_t{1} << (width * 8 - 1);
    return static_cast<int64_t>((v ^ sign) - sign);
  }

  // LEB128: bits past the 64th are dropped; an encoding that runs off the end
  // of the view fails without moving.
  uint64_t uleb() { return leb(false); }
  int64_t sleb() { return static_cast<int64_t>(leb(true)); }
  // The number at the position as the decoder found it, moving past the bytes
  // read; for readers that report a truncated number in their own words.
  // Does not touch the error.
  vof_leb128 leb128(bool is_signed) {
    if (error_ || pos_ >= size_) return {};
    vof_leb128 r = vof_decode_leb128(rest(), is_signed);
    pos_ += r.length;
    return r;
  }

  // A NUL-terminated string; the terminator is consumed but not returned.
  // Fails, without moving, when no terminator lies inside the view.
  std::string_view cstr() {
    if (error_) return {};
    const void *nul = pos_ < size_ ? std::memchr(data_ + pos_, 0, size_ - pos_) : nullptr;
    if (!nul) {
      error_ = true;
      return {};
    }
    size_t len = static_cast<const uint8_t *>(nul) - (data_ + pos_);
    std::string_view s(reinterpret_cast<const char *>(data_ + pos_), len);
    pos_ += len + 1;
    return s;
  }

  // The next n bytes as a span.
  std::span<const uint8_t> bytes(size_t n) {
    if (!has(n)) {
      fail();
      return {};
    }
    std::span<const uint8_t> s(data_ + pos_, n);
    pos_ += n;
    return s;
  }
  bool copy(void *out, size_t n) {
    auto s = bytes(n);
    if (failed()) return false;
    if (n) std::memcpy(out, s.data(), n);
    return true;
  }

  // A cursor over the next n bytes, in the same byte order; this cursor moves
  // past them.  If they are not there, this cursor fails and so does the child.
  vof_cursor sub(size_t n) {
    if (!has(n)) {
      fail();
      return failed_cursor();
    }
    vof_cursor c(data_ + pos_, n, big_endian_);
    pos_ += n;
    return c;
  }
  // A cursor over [offset, offset + n) of this view, leaving this one alone.
  vof_cursor window(size_t offset, size_t n) const {
    if (error_ || offset > size_ || n > size_ - offset) return failed_cursor();
    return vof_cursor(data_ + offset, n, big_endian_);
  }

  // The lenient reading mode of the dumps, which show as much of a damaged
  // section as there is: a fixed-size field near the end is read from the
  // bytes that remain, past the end as 0, and the position still moves on
  // by the field's full width, so that a walk's `more()` test stops it.  The
  // position may therefore lie past the end; these reads never set the
  // error and never touch a byte at or past the end.
  //
  // A cursor over the first `end` bytes of the whole view this one was cut
  // from (a section, typically), at `pos`: positions stay offsets into that
  // view.  `end` is clipped to the view.
  vof_cursor at(size_t pos, size_t end) const {
    vof_cursor c(data_, end < whole_ ? end : whole_, big_endian_);
    c.whole_ = whole_;
    c.pos_ = pos;
    return c;
  }
  size_t whole() const { return whole_; }
  const uint8_t *data() const { return data_; }
  bool more() const { return pos_ < size_; }
  size_t left() const { return remaining(); }
  void set_pos(size_t pos) { pos_ = pos; }
  void step(uint64_t n) { pos_ = n > SIZE_MAX - pos_ ? SIZE_MAX : pos_ + size_t(n); }
  // The field of `n` bytes (1 to 8) at the position, without moving.
  uint64_t peek_field(unsigned n) const {
    if (n == 0 || n > 8 || pos_ >= size_) return 0;
    return read_at(pos_, size_ - pos_ < n ? unsigned(size_ - pos_) : n);
  }
  uint64_t field(unsigned n) {
    uint64_t v = peek_field(n);
    step(n);
    return v;
  }
  uint8_t field_u8() { return static_cast<uint8_t>(field(1)); }
  // Signed: a field read as 1 to 4 bytes is sign-extended, a longer one is
  // taken as it is.
  int64_t sfield(unsigned n) {
    uint64_t v = peek_field(n);
    unsigned got = n == 0 || n > 8 || pos_ >= size_ ? 0
                   : size_ - pos_ < n               ? unsigned(size_ - pos_)
                                                    : n;
    step(n);
    if (got == 0 || got > 4) return static_cast<int64_t>(v);
    uint64_t sign = uint64_t{1} << (got * 8 - 1);
    return static_cast<int64_t>((v ^ sign) - sign);
  }
  // An 8-byte field as its two 4-byte halves in the byte order (both 0 when
  // fewer than 8 bytes remain).
  void field64(uint64_t *high, uint64_t *low) {
    *high = *low = 0;
    if (pos_ < size_ && size_ - pos_ >= 8) {
      uint64_t first = read_at(pos_, 4), second = read_at(pos_ + 4, 4);
      *high = big_endian_ ? first : second;
      *low = big_endian_ ? second : first;
    }
    step(8);
  }
  // LEB128 of at most ten bytes, stopping at the end; moves past the bytes
  // read and returns what they gave.
  vof_leb128 leb_field(bool is_signed) {
    if (pos_ >= size_) return {};
    vof_leb128 r = vof_decode_leb128(rest(), is_signed, 10);
    step(r.length);
    return r;
  }
  uint64_t uleb_field(unsigned *count = nullptr) {
    vof_leb128 r = leb_field(false);
    if (count != nullptr) *count = r.length;
    return r.value;
  }
  int64_t sleb_field(unsigned *count = nullptr) {
    vof_leb128 r = leb_field(true);
    if (count != nullptr) *count = r.length;
    return static_cast<int64_t>(r.value);
  }
  // The text from the position up to its NUL or the end, without the NUL.
  std::string_view string_field() const {
    if (pos_ >= size_) return {};
    const uint8_t *p = data_ + pos_;
    const void *nul = std::memchr(p, 0, size_ - pos_);
    size_t len = nul ? static_cast<const uint8_t *>(nul) - p : size_ - pos_;
    return {reinterpret_cast<const char *>(p), len};
  }
  // The same, moving past the NUL (to the end at most).
  std::string_view skip_string_field() {
    std::string_view s = string_field();
    step(s.size() + 1);
    if (pos_ > size_) pos_ = size_;
    return s;
  }

 private:
  bool fail_false() {
    error_ = true;
    return false;
  }
  uint64_t fail_zero() {
    error_ = true;
    return 0;
  }
  uint64_t leb(bool is_signed) {
    if (error_ || pos_ >= size_) return fail_zero();
    vof_leb128 r = vof_decode_leb128(rest(), is_signed);
    if (!r.complete) return fail_zero();
    pos_ += r.length;
    return r.value;
  }
  size_t clamped() const { return pos_ < size_ ? pos_ : size_; }
  // `width` bytes at `at`, which the caller has checked.
  uint64_t read_at(size_t at, unsigned width) const {
    const uint8_t *p = data_ + at;
    // The common widths as one load each: records are decoded by the
    // hundred thousand, a byte at a time showed in the link's profile.
    switch (width) {
      case 2:
        return load<uint16_t>(p);
      case 4:
        return load<uint32_t>(p);
      case 8:
        return load<uint64_t>(p);
      default:
        break;
    }
    uint64_t v = 0;
    if (big_endian_) {
      for (unsigned i = 0; i < width; ++i) v = (v << 8) | p[i];
    } else {
      for (unsigned i = width; i-- > 0;) v = (v << 8) | p[i];
    }
    return v;
  }

  template <typename T>
  T load(const uint8_t *p) const {
    T v;
    std::memcpy(&v, p, sizeof v);
    if (big_endian_ != (std::endian::native == std::endian::big)) v = swapped(v);
    return v;
  }
  static uint16_t swapped(uint16_t v) { return __builtin_bswap16(v); }
  static uint32_t swapped(uint32_t v) { return __builtin_bswap32(v); }
  static uint64_t swapped(uint64_t v) { return __builtin_bswap64(v); }

  const uint8_t *data_ = nullptr;
  size_t size_ = 0;
  size_t whole_ = 0;  // the view `at` may widen to
  size_t pos_ = 0;
  bool big_endian_ = true;
  bool error_ = false;
};
