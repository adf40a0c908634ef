// Fuzz target for the stabs reader and the two writers over its model: the
// input is a list of lines, each a stab type byte, a description byte and
// the stab string; the model read from them is printed as C declarations
// and written back as stabs.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kitra/debug/print_c.h"
#include "kitra/debug/stabs_reader.h"
#include "kitra/debug/stabs_writer.h"
#include "tests/fuzz/fuzz_target.h"
#include "vof/vof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static FILE *sink = std::fopen("/dev/null", "w");
  static const vof_format_vector *sparc = vof_find_target("elf32-sparc", nullptr);
  std::unique_ptr<debug_model> m = debug_model_new();
  stab_handle *h = stab_reader_start(m.get(), nullptr, true, nullptr, 0);
  size_t pos = 0;
  bool ok = true;
  uint64_t value = 0;
  while (ok && pos + 2 <= size) {
    int type = data[pos];
    int desc = data[pos + 1];
    pos += 2;
    size_t end = pos;
    while (end < size && data[end] != '\n') ++end;
    std::string text(reinterpret_cast<const char *>(data + pos), end - pos);
    pos = end + 1;
    value += 4;
    ok = parse_stab(m.get(), h, type, desc, value, text.c_str());
  }
  if (!ok || !stab_reader_finish(m.get(), h)) return 0;
  if (sink != nullptr && !print_generic_debug_info(sink, m.get(), nullptr, nullptr, nullptr, false))
    return 0;
  if (sparc != nullptr) {
    vof out{};
    char name[] = "fuzz.o";
    out.file_name = name;
    out.vector = sparc;
    std::vector<uint8_t> symbols, strings;
    (void)write_stabs_in_sections_debugging_info(&out, m.get(), symbols, strings);
  }
  return 0;
}
