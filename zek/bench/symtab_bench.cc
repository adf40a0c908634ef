// Speed of the symbol-table layer over generated compunits: building them,
// global and static lookups by name (first, uncached, then through the
// symbol cache), lookups inside one block, and pc-to-line.  Prints
// operations per second.
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

constexpr uint64_t unit_span = 0x1000;

}  // namespace

int main(int argc, char **argv) {
  int units = argc > 1 ? std::atoi(argv[1]) : 500;
  int per_unit = argc > 2 ? std::atoi(argv[2]) : 100;
  register_language_file_extensions();
  auto arch = zekarch_create_sparc32();
  auto of = std::make_unique<objfile>(arch.get(), "/bench/prog");
  current_program_space()->objfiles.push_back(of.get());

  // Each unit: per_unit / 2 functions with a parameter, a local and four
  // line rows, and per_unit / 2 file-level variables, half of them global.
  std::deque<std::string> names;
  auto start_build = std::chrono::steady_clock::now();
  long symbols = 0;
  for (int u = 0; u < units; ++u) {
    uint64_t base = 0x10000 + static_cast<uint64_t>(u) * unit_span;
    std::string file = "/src/unit" + std::to_string(u) + ".c";
    buildsym_compunit b(of.get(), file.c_str(), "/src", language_c, base);
    int functions = per_unit / 2;
    uint64_t step = unit_span / static_cast<uint64_t>(functions);
    for (int f = 0; f < functions; ++f) {
      names.push_back("fn_" + std::to_string(u) + "_" + std::to_string(f));
      symbol *fn = new_symbol(of.get());
      fn->linkage_name = names.back().c_str();
      fn->set_aclass_index(LOC_BLOCK);
      append_pending_symbol(fn, b.global_symbols());
      uint64_t start = base + static_cast<uint64_t>(f) * step;
      context_stack *ctx = b.push_context(0, start);
      ctx->name = fn;
      for (const char *local : {"arg", "tmp"}) {
        symbol *s = new_symbol(of.get());
        s->linkage_name = local;
        s->set_aclass_index(LOC_LOCAL);
        s->is_argument = local[0] == 'a';
        append_pending_symbol(s, b.local_symbols());
      }
      for (int row = 0; row < 4; ++row)
        b.record_line(b.get_current_subfile(), f * 4 + row + 1,
                      start + static_cast<uint64_t>(row) * (step / 4));
      context_stack popped = b.pop_context();
      b.finish_block(fn, popped.blocks_at_entry, nullptr, start, start + step);
      *b.local_symbols() = popped.locals;
      symbols += 3;
    }
    for (int v = 0; v < per_unit - functions; ++v) {
      names.push_back("var_" + std::to_string(u) + "_" + std::to_string(v));
      symbol *s = new_symbol(of.get());
      s->linkage_name = names.back().c_str();
      append_pending_symbol(s, v % 2 ? b.file_symbols() : b.global_symbols());
      ++symbols;
    }
    b.record_line(b.get_current_subfile(), 0, base + unit_span);
    b.end_symtab(base + unit_span, 0);
  }
  std::chrono::duration<double> built = std::chrono::steady_clock::now() - start_build;
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::printf("%d units, %ld symbols built in %.3f s (%.2f M symbols/s)\n", units, symbols,
              built.count(), double(symbols) / built.count() / 1e6);

  long found = 0;
  size_t n = names.size();
  // Distinct names each time: every lookup misses the cache.
  double uncached = per_second(static_cast<long>(n), [&](long i) {
    const std::string &name = names[static_cast<size_t>(i)];
    int index = name[0] == 'v' && (name.back() - '0') % 2 ? STATIC_BLOCK : GLOBAL_BLOCK;
    found +=
        lookup_global_or_static_symbol(name.c_str(), index, nullptr, VAR_DOMAIN).sym != nullptr;
  });
  std::printf("global/static lookups, first time: %.0f /s\n", uncached);

  // One slot per name: every lookup after the first is a hit.
  std::string hot = names[n / 2];
  double cached = per_second(2000000, [&](long) {
    found += lookup_global_or_static_symbol(hot.c_str(), GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym !=
             nullptr;
  });
  std::printf("global lookups answered by the cache: %.0f /s\n", cached);
  // Fifty names: a few share a slot of the direct-mapped cache and miss.
  double mixed = per_second(200000, [&](long i) {
    const std::string &name = names[static_cast<size_t>(i) % std::min<size_t>(n, 50)];
    found += lookup_global_or_static_symbol(name.c_str(), GLOBAL_BLOCK, nullptr, VAR_DOMAIN).sym !=
             nullptr;
  });
  std::printf("global lookups over 50 names through the cache: %.0f /s\n", mixed);

  const block *global = of->compunits->bv->blocks[GLOBAL_BLOCK];
  std::string in_last = "fn_" + std::to_string(units - 1) + "_0";
  double in_block = per_second(2000000, [&](long) {
    found += block_lookup_symbol_primary(global, in_last.c_str(), VAR_DOMAIN) != nullptr;
  });
  std::printf("lookups in one global block of %d symbols: %.0f /s\n", per_unit, in_block);

  uint64_t span = static_cast<uint64_t>(units) * unit_span;
  double lines = per_second(1000000, [&](long i) {
    uint64_t pc = 0x10000 + (static_cast<uint64_t>(i) * 2654435761u) % span;
    found += source_line_at_pc_in_section(pc, nullptr, 0).line != 0;
  });
  std::printf("pc-to-line: %.0f /s\n", lines);

  double blocks = per_second(1000000, [&](long i) {
    uint64_t pc = 0x10000 + (static_cast<uint64_t>(i) * 2654435761u) % span;
    found += block_at_pc_in_section(pc, nullptr) != nullptr;
  });
  std::printf("block at pc: %.0f /s\n", blocks);

  std::erase(current_program_space()->objfiles, of.get());
  return found == 42 ? 1 : 0;
}
