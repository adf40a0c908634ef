// Hand-made call-frame information for the CFI tests: CIEs and FDEs of
// .debug_frame and .eh_frame laid out byte by byte (big-endian), so that a
// test shows exactly which entry is odd.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zektest {

using cfi_bytes = std::vector<uint8_t>;

inline void put_u32(cfi_bytes &b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
inline void put_uleb(cfi_bytes &b, uint64_t v) {
  do {
    uint8_t byte = v & 0x7f;
    v >>= 7;
    if (v != 0) byte |= 0x80;
    b.push_back(byte);
  } while (v != 0);
}
inline void put_sleb(cfi_bytes &b, int64_t v) {
  bool more = true;
  while (more) {
    uint8_t byte = v & 0x7f;
    v >>= 7;
    more = !((v == 0 && !(byte & 0x40)) || (v == -1 && (byte & 0x40)));
    if (more) byte |= 0x80;
    b.push_back(byte);
  }
}
inline cfi_bytes cat(std::initializer_list<cfi_bytes> parts) {
  cfi_bytes out;
  for (const cfi_bytes &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A section under construction; entries return their offsets.
struct cfi_section {
  bool eh = false;
  cfi_bytes bytes;

  // A CIE: version, augmentation, code and data alignment, return column
  // (one byte in version 1), the augmentation data after "z" and the
  // initial instructions.
  size_t cie(int version, const std::string &aug, uint64_t code, int64_t data, uint64_t ra,
             const cfi_bytes &insns, const cfi_bytes &aug_data = {}, size_t align = 4,
             size_t rest = 0) {
    cfi_bytes body;
    put_u32(body, eh ? 0 : 0xffffffff);
    body.push_back(uint8_t(version));
    body.insert(body.end(), aug.begin(), aug.end());
    body.push_back(0);
    if (version >= 4) {
      body.push_back(4);
      body.push_back(0);
    }
    put_uleb(body, code);
    put_sleb(body, data);
    if (version == 1)
      body.push_back(uint8_t(ra));
    else
      put_uleb(body, ra);
    if (!aug.empty() && aug[0] == 'z') {
      put_uleb(body, aug_data.size());
      body.insert(body.end(), aug_data.begin(), aug_data.end());
    }
    body.insert(body.end(), insns.begin(), insns.end());
    return entry(body, align, rest);
  }
  // An FDE of the CIE at `cie_at` over [start, start + range) with absolute
  // 4-byte addresses; `aug_data` (with its length) when the CIE has "z".
  size_t fde(size_t cie_at, uint32_t start, uint32_t range, const cfi_bytes &insns, bool z = false,
             const cfi_bytes &aug_data = {}) {
    cfi_bytes body;
    size_t here = bytes.size() + 4;
    put_u32(body, eh ? uint32_t(here - cie_at) : uint32_t(cie_at));
    put_u32(body, start);
    put_u32(body, range);
    if (z) {
      put_uleb(body, aug_data.size());
      body.insert(body.end(), aug_data.begin(), aug_data.end());
    }
    body.insert(body.end(), insns.begin(), insns.end());
    return entry(body);
  }
  // An entry padded with DW_CFA_nop until its whole size is `rest` past a
  // multiple of `align` (a multiple of 4 by default).
  size_t entry(const cfi_bytes &body, size_t align = 4, size_t rest = 0) {
    size_t at = bytes.size();
    cfi_bytes padded = body;
    while ((padded.size() + 4) % align != rest) padded.push_back(0);
    put_u32(bytes, uint32_t(padded.size()));
    bytes.insert(bytes.end(), padded.begin(), padded.end());
    return at;
  }
};

}  // namespace zektest
