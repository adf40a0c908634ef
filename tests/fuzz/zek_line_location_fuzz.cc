// Fuzz entry point for location arguments: the text is parsed as a location
// (explicit options, address or line location), printed, copied and decoded, and
// completed as a line location, over two small units built in memory.  The first
// byte chooses the language and the decode flags.
#include <cstdint>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/hand_built_units.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct fuzz_symbols : zek_fuzz_session {
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  std::unique_ptr<objfile> of = std::make_unique<objfile>(arch.get(), "prog");

  fuzz_symbols() {
    current_program_space()->objfiles.push_back(of.get());
    type *fn_t =
        lookup_function_type_with_arguments(arch_builtin_types(arch.get())->bt_int, 0, nullptr);
    const char *files[] = {"a.c", "dir/b.c"};
    for (int i = 0; i < 2; ++i) {
      uint64_t base = 0x1000u * static_cast<uint64_t>(i + 1);
      buildsym_compunit b(of.get(), files[i], "/src", language_c, base);
      subfile *sf = b.get_current_subfile();
      zektest::hand_function(b,
                             zektest::hand_symbol(of.get(), i ? "main" : "add", fn_t, 3, LOC_BLOCK),
                             base, base + 0x20, true, "out", 8, 2);
      zektest::hand_function(b, zektest::hand_symbol(of.get(), "twin", fn_t, 9, LOC_BLOCK),
                             base + 0x20, base + 0x40, true);
      for (int line = 3; line < 12; ++line)
        b.record_line(sf, line, base + 4u * static_cast<uint64_t>(line - 3));
      b.record_line(sf, 0, base + 0x40);
      b.end_symtab(base + 0x40, 0);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_symbols session;
  session.out.clear();
  session.err.clear();
  if (size == 0) return 0;
  static const language languages[] = {language_c, language_cplus, language_ada, language_asm};
  select_language(languages[data[0] & 3]);
  int flags = (data[0] >> 2) & (DECODE_LINE_FUNFIRSTLINE | DECODE_LINE_LIST_MODE);
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));

  try {
    const char *p = text.c_str();
    event_location_up location = parse_event_location(&p, current_language());
    event_location_to_string(location.get());
    event_location_up copy = copy_event_location(location.get());
    if (event_location_kind(copy.get()) != PROBE_LOCATION) {
      if (flags & DECODE_LINE_LIST_MODE) {
        decode_line_1(copy.get(), flags, nullptr, nullptr, 0);
      } else {
        linespec_result result;
        decode_line_full(copy.get(), flags, nullptr, nullptr, 0, &result, multiple_symbols_all,
                         nullptr);
      }
    }
  } catch (const zek_exception &) {
  }
  try {
    completion_tracker tracker;
    complete_linespec(tracker, text.c_str(), symbol_name_match_wild);
  } catch (const zek_exception &) {
  }
  try {
    explicit_completion_info info;
    const char *p = text.c_str();
    parse_explicit_location_for_completion(&p, &info);
  } catch (const zek_exception &) {
  }
  return 0;
}
