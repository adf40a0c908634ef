// Ada lookup and packed printing over a program built in memory: UNITS
// compunits of PER-UNIT Ada symbols each (50 000 by default), looked up by
// their unqualified names (wild matching) the first time, when the global
// search runs, and again, when the per-program-space cache answers; names
// that are absent, likewise; then `print` of a packed array of 10 000
// one-bit elements.  Prints operations per second (wall clock).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "zek/ada/ada_lookup.h"
#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/bench/bench_debugger.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/memory_fake.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"

namespace {

// Units lie end to end from 0x10000, so unit 1 starts at 0x11000. The default 500 units end at
// 0x204000, well below packed_address, so the array's bytes overlap no unit.
constexpr uint64_t unit_span = 0x1000;
// Keep this a multiple of 8: the storage type and the fill loop both divide by 8, giving 1250
// bytes here, and a remainder would lose the last elements.
constexpr int packed_elements = 10000;
constexpr uint64_t packed_address = 0x40000000;

// The symbol keeps a bare pointer into NAMES, so the text must stay where it is for as long as the
// symbol is used. A deque leaves its elements in place on push_back; a vector could move them and
// leave earlier linkage names dangling.
symbol *add_symbol(objfile *of, std::deque<std::string> &names, std::string name, pending **list,
                   int aclass) {
  names.push_back(std::move(name));
  symbol *s = new_symbol(of);
  s->linkage_name = names.back().c_str();
  s->lang = language_ada;
  s->set_aclass_index(aclass);
  append_pending_symbol(s, list);
  return s;
}

// The symbol reader of expanded symbol tables: each unit's global or
// static block, searched through its hash.
void map_expanded(objfile *of, const lookup_name_info &name, int domain, int global,
                  const quick_block_symbol_callback &callback,
                  int (*)(const char *, const char *)) {
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next) {
    // A unit without a block vector has no blocks to search.
    if (!cust->bv) continue;
    bool go_on = iterate_over_block_symbols(
        cust->bv->blocks[global ? GLOBAL_BLOCK : STATIC_BLOCK], name, domain,
        [](block_symbol found, void *data) {
          // The callback object travels through the untyped data pointer, since a lambda without
          // captures can carry no state. The const dropped for that trip is put back here before
          // the call.
          return (*static_cast<const quick_block_symbol_callback *>(data))(found.sym, found.blk);
        },
        const_cast<void *>(static_cast<const void *>(&callback)));
    // A false result ends the walk over all remaining units, not just the search of this one.
    if (!go_on) return;
  }
}

// Answers symbol queries straight from the objfile's compunits, as main builds every symbol table
// in full beforehand. The ordered comparison is accepted but has no effect on the search.
class expanded_symbols final : public debug_info_reader {
 public:
  void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain, int global,
                            const quick_block_symbol_callback &callback,
                            int (*ordered_compare)(const char *, const char *)) const override {
    map_expanded(of, name, domain, global, callback, ordered_compare);
  }
};

}  // namespace

int main(int argc, char **argv) {
  int units = argc > 1 ? std::atoi(argv[1]) : 500;
  int per_unit = argc > 2 ? std::atoi(argv[2]) : 100;
  string_file &console = start_bench_debugger();
  select_language(language_ada);
  auto arch = zekarch_create_sparc32();
  auto of = std::make_unique<objfile>(arch.get(), "/bench/prog");
  // The objfile is given only the reader's address; being static, the reader outlives it.
  static const expanded_symbols reader;
  of->set_debug_reader(&reader);
  // The list gets a plain pointer while the unique_ptr keeps ownership, which is why main takes
  // the entry out again before returning.
  current_program_space()->objfiles.push_back(of.get());
  ada_lookup_cache_clear();

  type *integer = init_type_integer(of.get(), 32, 0, "integer");
  type *boolean = init_type_boolean(of.get(), 8, 1, "boolean");
  type *ubyte = init_type_integer(of.get(), 8, 1, "ubyte");

  // Unit U holds the procedures pckU__proc_U_F and the variables
  // pckU__var_U_V, half of them library-level, half local to the unit.
  std::deque<std::string> names;
  // The unqualified spellings to look up: pck3__proc_3_7 is stored in the symbol table, proc_3_7
  // goes here.
  std::vector<std::string> wild;
  long symbols = 0;
  for (int u = 0; u < units; ++u) {
    uint64_t base = 0x10000 + static_cast<uint64_t>(u) * unit_span;
    std::string file = "/src/pck" + std::to_string(u) + ".adb";
    buildsym_compunit b(of.get(), file.c_str(), "/src", language_ada, base);
    std::string package = "pck" + std::to_string(u) + "__";
    int procedures = per_unit / 2;
    // The division rounds down, so the procedures never run past the unit: with 50 of them the
    // step is 81 bytes and the last one ends at offset 4050 of 4096.
    uint64_t step = unit_span / static_cast<uint64_t>(procedures);
    for (int f = 0; f < procedures; ++f) {
      std::string short_name = "proc_" + std::to_string(u) + "_" + std::to_string(f);
      symbol *fn = add_symbol(of.get(), names, package + short_name, b.global_symbols(), LOC_BLOCK);
      wild.push_back(short_name);
      uint64_t start = base + static_cast<uint64_t>(f) * step;
      // The context is opened and closed around an empty body. The pop hands back the blocks
      // pending at entry, which finish_block needs, and the outer local symbols, which are
      // restored afterwards.
      context_stack *ctx = b.push_context(0, start);
      ctx->name = fn;
      context_stack popped = b.pop_context();
      b.finish_block(fn, popped.blocks_at_entry, nullptr, start, start + step);
      *b.local_symbols() = popped.locals;
      ++symbols;
    }
    for (int v = 0; v < per_unit - procedures; ++v) {
      std::string short_name = "var_" + std::to_string(u) + "_" + std::to_string(v);
      // Odd-numbered variables go to the static block and even ones to the global block, so the
      // lookups have to search both.
      symbol *s = add_symbol(of.get(), names, package + short_name,
                             v % 2 ? b.file_symbols() : b.global_symbols(), LOC_STATIC);
      s->sym_type = integer;
      // Four bytes apart, the size of the 32-bit integer type.
      s->value.address = base + static_cast<uint64_t>(v) * 4;
      wild.push_back(short_name);
      ++symbols;
    }
    // Done for one unit only, so that the typedef name has a single definition.
    if (u == 0) {
      // The packed array: its storage type named with ___XP1, and the
      // shadow array type found through the typedef of the plain name.
      type *index = make_constant_range_type(nullptr, integer, 1, packed_elements);
      type *shadow = make_array_type(nullptr, boolean, index);
      symbol *t = add_symbol(of.get(), names, "pck__big_t", b.file_symbols(), LOC_TYPEDEF);
      t->sym_type = shadow;
      b.record_line(b.get_current_subfile(), 0, base + unit_span);
    }
    b.end_symtab(base + unit_span, 0);
  }
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::printf("%d units, %ld Ada symbols\n", units, symbols);

  long found = 0;
  const block *none = nullptr;
  size_t n = wild.size();
  // Distinct names each time: every lookup is a global search.
  double misses = per_second(static_cast<long>(n), [&](long i) {
    // Adds 1 for a name with at least one candidate, however many there are.
    found += !ada_lookup_symbol_candidates(wild[static_cast<size_t>(i)].c_str(), none, VAR_DOMAIN)
                  .empty();
  });
  std::printf("wild lookups, cache miss: %.0f /s (%ld found of %zu)\n", misses, found, n);
  // Reset so that the second pass reports its own count, which can be compared with the first.
  found = 0;
  double hits = per_second(static_cast<long>(n), [&](long i) {
    // The same names in the same order as before, now answered from what the first pass left in
    // the cache.
    found += !ada_lookup_symbol_candidates(wild[static_cast<size_t>(i)].c_str(), none, VAR_DOMAIN)
                  .empty();
  });
  std::printf("wild lookups, cache hit: %.0f /s (%ld found)\n", hits, found);
  // Built before the clock starts, so that making the strings is not timed.
  std::vector<std::string> absent;
  for (int i = 0; i < 2000; ++i) absent.push_back("nosuch_" + std::to_string(i));
  double absent_miss = per_second(2000, [&](long i) {
    found += !ada_lookup_symbol_candidates(absent[static_cast<size_t>(i)].c_str(), none, VAR_DOMAIN)
                  .empty();
  });
  double absent_hit = per_second(2000, [&](long i) {
    found += !ada_lookup_symbol_candidates(absent[static_cast<size_t>(i)].c_str(), none, VAR_DOMAIN)
                  .empty();
  });
  std::printf("absent names: first %.0f /s, cached %.0f /s\n", absent_miss, absent_hit);

  // Bounds 0 to 1249: one unsigned byte holds eight one-bit elements.
  type *storage_index = make_constant_range_type(nullptr, integer, 0, packed_elements / 8 - 1);
  type *storage = make_array_type(nullptr, ubyte, storage_index);
  // The part before the suffix must equal the typedef's name in unit 0, as that is where the
  // boolean element type and the bounds 1 to 10000 come from.
  TYPE_NAME(storage) = "pck__big_t___XP1";
  zektest::memory_fake memory;
  // The product is cut to its low eight bits, so byte 7 is 259 - 256 = 3. As 37 is odd, all 256
  // byte values occur before the pattern repeats.
  for (uint64_t i = 0; i < packed_elements / 8; ++i)
    memory.bytes[packed_address + i] = static_cast<uint8_t>(i * 37);
  memory.chunk = 1 << 20;
  scoped_top_target top(&memory);
  value_print_options options;
  // A local copy, so the limits set below leave the user's settings alone. The element limit
  // equals the array's length, so nothing is cut off.
  copy_user_print_options(&options);
  options.repeat_threshold = 10;
  options.max_elements = packed_elements;
  size_t printed = 0;
  double prints = per_second(20, [&](long) {
    // Releases the values made in this round, so they do not pile up over the 20 rounds.
    scoped_value_mark mark;
    string_file out;
    // The value is lazy, so each round's time includes fetching the bytes from the fake memory as
    // well as formatting them.
    value_print_common(value_lazy_at(storage, packed_address), &out, 0, &options,
                       current_language());
    printed = out.size();
  });
  std::printf("print of a packed array of %d elements: %.1f /s (%.2f ms each, %zu bytes)\n",
              packed_elements, prints, 1000.0 / prints, printed);
  console.clear();

  // Must come before the unique_ptr destroys the objfile, or the program space would keep a
  // dangling pointer.
  std::erase(current_program_space()->objfiles, of.get());
  return found == 42 ? 1 : 0;
}
