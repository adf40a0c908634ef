// Encoding and decoding of IEEE-695 numbers and names.
#include "kitra/debug/ieee_records.h"

#include <cstdio>

// Values up to 0x7F are stored as one byte; larger ones get a count byte, 0x80 + n, then n bytes
// with the highest first, so 0x1234 becomes 82 12 34.
void ieee_encode_number(std::vector<uint8_t> &out, uint64_t value) {
  if (value <= 0x7F) {
    out.push_back(static_cast<uint8_t>(value));
    return;
  }
  // Testing n < 8 first keeps the shift below 64 bits, where it would be undefined.
  unsigned n = 1;
  while (n < 8 && (value >> (8 * n)) != 0) ++n;
  out.push_back(static_cast<uint8_t>(0x80 + n));
  for (unsigned i = n; i-- > 0;) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// On failure nothing has been appended, so out is unchanged.
bool ieee_encode_name(std::vector<uint8_t> &out, std::string_view name) {
  size_t length = name.size();
  if (length <= 0x7F) {
    out.push_back(static_cast<uint8_t>(length));
  } else if (length <= 0xFF) {
    out.push_back(IEEE_NAME_LENGTH_1);
    out.push_back(static_cast<uint8_t>(length));
  } else if (length <= 0xFFFF) {
    out.push_back(IEEE_NAME_LENGTH_2);
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(length));
  } else {
    std::fprintf(stderr, "IEEE string length overflow: %u\n", static_cast<unsigned>(length));
    return false;
  }
  out.insert(out.end(), name.begin(), name.end());
  return true;
}

// Reads through a copy, so the caller's cursor stays where it is even at the end of the data.
bool ieee_peek_byte(const vof_cursor &in, uint8_t *byte) {
  vof_cursor probe = in;
  uint8_t b = probe.u8();
  if (probe.failed()) return false;
  *byte = b;
  return true;
}

// The cursor moves only on ok; after absent the caller can try the same byte as something else.
ieee_decode ieee_decode_number(vof_cursor &in, uint64_t *value) {
  uint8_t first;
  if (!ieee_peek_byte(in, &first)) return ieee_decode::end_of_data;
  if (first <= 0x7F) {
    in.skip(1);
    *value = first;
    return ieee_decode::ok;
  }
  if (first > 0x88) return ieee_decode::absent;
  // A first byte of 0x80 gives n = 0, which reads no more bytes and yields 0.
  unsigned n = first - 0x80;
  if (!in.has(1 + size_t{n})) return ieee_decode::end_of_data;
  in.skip(1);
  // Big-endian whatever the cursor's byte order.
  uint64_t v = 0;
  for (unsigned i = 0; i < n; ++i) v = (v << 8) | in.u8();
  *value = v;
  return ieee_decode::ok;
}

// The name is a view of the input bytes, not a copy, so it must not outlive them.
ieee_decode ieee_decode_name(vof_cursor &in, std::string_view *name) {
  uint8_t first;
  if (!ieee_peek_byte(in, &first)) return ieee_decode::end_of_data;
  size_t header = 1, length;
  if (first <= 0x7F) {
    length = first;
  } else if (first == IEEE_NAME_LENGTH_1 || first == IEEE_NAME_LENGTH_2) {
    header = first == IEEE_NAME_LENGTH_1 ? 2 : 3;
    if (!in.has(header)) return ieee_decode::end_of_data;
    vof_cursor probe = in;
    probe.skip(1);
    length = probe.u8();
    // Length bytes 01 2C give 300.
    if (header == 3) length = (length << 8) | probe.u8();
  } else {
    return ieee_decode::absent;
  }
  if (!in.has(header + length)) return ieee_decode::end_of_data;
  in.skip(header);
  auto bytes = in.bytes(length);
  *name = std::string_view(reinterpret_cast<const char *>(bytes.data()), length);
  return ieee_decode::ok;
}
