// Target memory for the value and C++ tests: bytes at addresses, some
// unavailable, the rest missing (input/output errors), served in small
// pieces so that partial transfers are exercised.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

#include "zek/target/target.h"
#include "zek/tests/test_target.h"

namespace zektest {

// Target memory: bytes at addresses; some addresses unavailable, others
// missing (input/output errors).  Reads are served in pieces of at most
// `chunk` bytes so that the partial-transfer loop is exercised.
class memory_fake : public test_layer {
 public:
  target_xfer_status xfer_partial(target_object, const char *, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    uint64_t n = 0;
    auto kind = [this](uint64_t a) {
      if (unavailable.count(a)) return 2;
      return bytes.count(a) ? 1 : 0;
    };
    int first = kind(offset);
    if (first == 0) return TARGET_XFER_E_IO;
    while (n < len && n < chunk && kind(offset + n) == first) {
      if (first == 1) {
        if (readbuf) readbuf[n] = bytes[offset + n];
        if (writebuf) bytes[offset + n] = writebuf[n];
      } else if (readbuf) {
        readbuf[n] = 0;
      }
      ++n;
    }
    *xfered_len = n;
    return first == 1 ? TARGET_XFER_OK : TARGET_XFER_UNAVAILABLE;
  }
  void put(uint64_t addr, std::initializer_list<uint8_t> b) {
    for (uint8_t x : b) bytes[addr++] = x;
  }
  // Big-endian 32-bit words from ADDR on.
  void put_words(uint64_t addr, std::initializer_list<uint32_t> words) {
    for (uint32_t w : words)
      for (int shift = 24; shift >= 0; shift -= 8) bytes[addr++] = static_cast<uint8_t>(w >> shift);
  }
  std::map<uint64_t, uint8_t> bytes;
  std::map<uint64_t, bool> unavailable;
  uint64_t chunk = 3;
};

}  // namespace zektest
