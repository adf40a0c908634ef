// Helpers of the IEEE-695 tests: a builder of record bytes and the C-like
// printing of a model into a string.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kitra/debug/ieee_records.h"
#include "kitra/debug/model.h"
#include "kitra/debug/print_c.h"

namespace ieee_test {

struct bytes {
  std::vector<uint8_t> v;
  bytes &raw(std::initializer_list<unsigned> list) {
    for (unsigned b : list) v.push_back(static_cast<uint8_t>(b));
    return *this;
  }
  bytes &num(uint64_t n) {
    ieee_encode_number(v, n);
    return *this;
  }
  bytes &name(std::string_view s) {
    (void)ieee_encode_name(v, s);
    return *this;
  }
  // Block begin of KIND with NAME (size 0).
  bytes &bb(unsigned kind, std::string_view s) { return raw({0xF8, kind}).num(0).name(s); }
  bytes &be() { return raw({0xF9}); }
  bytes &nn(uint64_t index, std::string_view s) { return raw({0xF0}).num(index).name(s); }
  bytes &ty(uint64_t index, uint64_t name_index, char code) {
    return raw({0xF2}).num(index).raw({0xCE}).num(name_index).num(static_cast<uint8_t>(code));
  }
  bytes &atn(uint64_t name_index, uint64_t type, uint64_t code) {
    return raw({0xF1, 0xCE}).num(name_index).num(type).num(code);
  }
  bytes &asn(uint64_t index, uint64_t value) { return raw({0xE2, 0xCE}).num(index).num(value); }
  bytes &atn65(uint64_t index, std::string_view s) {
    return raw({0xF1, 0xCE}).num(index).num(0).num(65).name(s);
  }
};

// MODEL as the C-like printer shows it; "FAILED" when printing fails.
inline std::string print_c(debug_model *model) {
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  bool ok = print_generic_debug_info(f, model, nullptr, nullptr, nullptr, false);
  std::fclose(f);
  std::string out(text, size);
  std::free(text);
  return ok ? out : out + "FAILED\n";
}

}  // namespace ieee_test
