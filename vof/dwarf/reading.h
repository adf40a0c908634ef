// The two ways the DWARF readers take numbers from their bytes.  Lenient is
// the dumps' reading: short fields near the end, past it as 0, LEB128 of at
// most ten bytes, the position moving on regardless.  Strict is the
// library's: a number cut off by the end reads as 0 and leaves the cursor at
// the end, so that the walk over it stops there.
#pragma once

#include <cstdint>

#include "vof/support/bytes.h"

enum class dwarf_reading { lenient, strict };

class dwarf_numbers {
 public:
  dwarf_numbers(vof_cursor &r, dwarf_reading mode)
      : r_(r), strict_(mode == dwarf_reading::strict) {}
  uint64_t uleb() {
    if (!strict_) return r_.uleb_field();
    uint64_t v = r_.uleb();
    return r_.failed() ? to_end() : v;
  }
  int64_t sleb() {
    if (!strict_) return r_.sleb_field();
    int64_t v = r_.sleb();
    return r_.failed() ? static_cast<int64_t>(to_end()) : v;
  }
  // A field of `n` bytes; false when a strict reading found no room for it
  // (the cursor then stands at the end).
  bool fixed(unsigned n, uint64_t *value) {
    if (!strict_) {
      *value = r_.field(n);
      return true;
    }
    if (!r_.has(n)) {
      to_end();
      return false;
    }
    *value = r_.uval(n);
    return true;
  }

 private:
  // Clears a failed read and stands at the end.
  uint64_t to_end() {
    vof_cursor c(r_.view(), r_.big_endian());
    static_cast<void>(c.seek(c.size()));
    r_ = c;
    return 0;
  }
  vof_cursor &r_;
  bool strict_;
};
