// The one bounds-checked reader of untrusted bytes: a view, a position, a byte
// order and a sticky error.  A read past the end returns zero, sets the error
// and leaves the position alone, so a parser checks once after a run of reads.
// Every reader of file data (ELF records, notes, attributes, DWARF, archives,
// scripts, packets) steps through one of these, never a raw pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

class vof_cursor {
 public:
  vof_cursor() = default;
  vof_cursor(const uint8_t *data, size_t size, bool big_endian)
      : data_(size ? data : nullptr), size_(data ? size : 0), big_endian_(big_endian) {}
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
  size_t remaining() const { return size_ - pos_; }
  bool at_end() const { return pos_ >= size_; }
  bool ok() const { return !error_; }
  bool failed() const { return error_; }
  bool big_endian() const { return big_endian_; }
  void set_big_endian(bool big) { big_endian_ = big; }
  // True when n more bytes can be read; does not touch the error.
  bool has(size_t n) const { return !error_ && n <= size_ - pos_; }
  // The whole view and the unread rest of it.
  std::span<const uint8_t> view() const { return {data_, size_}; }
  std::span<const uint8_t> rest() const { return {data_ + pos_, size_ - pos_}; }
  const uint8_t *here() const { return data_ + pos_; }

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
    const uint8_t *p = data_ + pos_;
    uint64_t v = 0;
    if (big_endian_) {
      for (unsigned i = 0; i < width; ++i) v = (v << 8) | p[i];
    } else {
      for (unsigned i = width; i-- > 0;) v = (v << 8) | p[i];
    }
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
  // of the view fails.
  uint64_t uleb() { return leb(false); }
  int64_t sleb() { return static_cast<int64_t>(leb(true)); }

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
    if (error_) return 0;
    uint64_t result = 0;
    unsigned shift = 0;
    size_t p = pos_;
    uint8_t byte = 0;
    do {
      if (p >= size_) return fail_zero();
      byte = data_[p++];
      if (shift < 64) result |= static_cast<uint64_t>(byte & 0x7f) << shift;
      shift += 7;
    } while (byte & 0x80);
    if (is_signed && shift < 64 && (byte & 0x40)) result |= ~uint64_t{0} << shift;
    pos_ = p;
    return result;
  }

  const uint8_t *data_ = nullptr;
  size_t size_ = 0;
  size_t pos_ = 0;
  bool big_endian_ = true;
  bool error_ = false;
};
