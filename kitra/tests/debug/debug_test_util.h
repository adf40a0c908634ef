// Helpers of the debug-conversion tests: reading a list of stabs into a
// model, and printing a model as the C-like printer does.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kitra/debug/model.h"
#include "kitra/debug/print_c.h"
#include "kitra/debug/stabs_reader.h"

struct stab_line {
  int type;
  int desc;
  uint64_t value;
  const char *text;
};

// The model read from STABS, or null when the reader refused one.
inline std::unique_ptr<debug_model> read_stab_lines(const std::vector<stab_line> &stabs) {
  auto m = debug_model_new();
  stab_handle *h = stab_reader_start(m.get(), nullptr, true, nullptr, 0);
  for (const stab_line &s : stabs)
    if (!parse_stab(m.get(), h, s.type, s.desc, s.value, s.text)) return nullptr;
  if (!stab_reader_finish(m.get(), h)) return nullptr;
  return m;
}

inline std::string print_model(debug_model *m, bool *ok = nullptr) {
  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  bool printed = print_generic_debug_info(f, m, nullptr, nullptr, nullptr, false);
  std::fclose(f);
  std::string out(buf, len);
  std::free(buf);
  if (ok != nullptr) *ok = printed;
  return out;
}
