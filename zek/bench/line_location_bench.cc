// Location decoding against the size of a program: builds N functions in
// units of 50 (each function two lines long), then decodes every function
// name, every FILE:FUNCTION and one line of every file, printing
// microseconds per decode.  Flat per-decode figures as N grows show that no
// step walks every function for each name.
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/breakpoint/line_location.h"
#include "zek/inferior/progspace.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/hand_built_units.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

namespace {

constexpr int functions_per_file = 50;

double microseconds_since(std::clock_t start, size_t ops) {
  double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return seconds * 1e6 / static_cast<double>(ops);
}

std::unique_ptr<objfile> build_program(zekarch *arch, int functions) {
  auto of = std::make_unique<objfile>(arch, "bench");
  type *fn_t = lookup_function_type_with_arguments(arch_builtin_types(arch)->bt_int, 0, nullptr);
  for (int file = 0; file * functions_per_file < functions; ++file) {
    uint64_t base = 0x10000u + static_cast<uint64_t>(file) * functions_per_file * 0x20;
    std::string name = "f" + std::to_string(file) + ".c";
    buildsym_compunit b(of.get(), name.c_str(), "/src", language_c, base);
    subfile *sf = b.get_current_subfile();
    for (int i = 0; i < functions_per_file && file * functions_per_file + i < functions; ++i) {
      uint64_t start = base + static_cast<uint64_t>(i) * 0x20;
      std::string fn = "func" + std::to_string(file * functions_per_file + i);
      const char *stored =
          static_cast<const char *>(obstack_copy0(&of->objfile_obstack, fn.c_str(), fn.size()));
      zektest::hand_function(b,
                             zektest::hand_symbol(of.get(), stored, fn_t,
                                                  2u * static_cast<unsigned>(i) + 1, LOC_BLOCK),
                             start, start + 0x20, true);
      b.record_line(sf, 2 * i + 1, start);
      b.record_line(sf, 2 * i + 2, start + 0x10);
    }
    b.record_line(sf, 0, base + functions_per_file * 0x20);
    b.end_symtab(base + functions_per_file * 0x20, 0);
  }
  return of;
}

double decode_all(const std::vector<std::string> &texts) {
  std::clock_t start = std::clock();
  for (const std::string &text : texts) {
    const char *p = text.c_str();
    event_location_up location = parse_event_location(&p, current_language());
    linespec_result result;
    decode_line_full(location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, nullptr, 0, &result,
                     multiple_symbols_all, nullptr);
  }
  return microseconds_since(start, texts.size());
}

}  // namespace

int main() {
  ui console(stdin, stdout, stderr);
  set_current_ui(&console);
  main_ui = &console;
  zek_session.batch_flag = true;
  zek_initialize_modules();
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  std::printf("%10s %16s %16s %16s\n", "functions", "FUNC us/decode", "FILE:FUNC us",
              "FILE:LINE us");
  for (int functions : {500, 1000, 2000, 4000, 8000}) {
    std::unique_ptr<objfile> of = build_program(arch.get(), functions);
    current_program_space()->objfiles.push_back(of.get());
    std::vector<std::string> names, qualified, lines;
    for (int i = 0; i < functions; ++i) {
      std::string fn = "func" + std::to_string(i);
      names.push_back(fn);
      qualified.push_back("f" + std::to_string(i / functions_per_file) + ".c:" + fn);
    }
    for (int file = 0; file * functions_per_file < functions; ++file)
      lines.push_back("f" + std::to_string(file) + ".c:" + std::to_string(2 * (file % 40) + 2));
    double by_name = decode_all(names);
    double by_file = decode_all(qualified);
    double by_line = decode_all(lines);
    std::printf("%10d %16.2f %16.2f %16.2f\n", functions, by_name, by_file, by_line);
    std::erase(current_program_space()->objfiles, of.get());
    symbol_cache_flush(current_program_space());
  }
  return 0;
}
