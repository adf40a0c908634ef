// Speed of minimal-symbol loading: opens an object file, reads its ELF
// symbol table into minimal symbols and installs them (sort, compaction,
// demangling, hashing), as many times as asked, with a given number of
// worker threads.  Prints minimal symbols per second.
//
// usage: minsyms_bench OBJECT [WORKER-THREADS [ROUNDS]]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "vof/vof.h"
#include "zek/dwarf/read.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/thread_pool.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OBJECT [WORKER-THREADS [ROUNDS]]\n", argv[0]);
    return 2;
  }
  int threads = argc > 2 ? std::atoi(argv[2]) : 0;
  int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
  vof_library_init();
  _initialize_objfiles();
  _initialize_elfread();
  _initialize_dwarf2_read();
  set_worker_threads(threads);
  size_t symbols = 0;
  double best = 0;
  for (int r = 0; r < rounds; ++r) {
    auto start = std::chrono::steady_clock::now();
    vof *handle = zek_vof_open(argv[1], nullptr, -1);
    if (!handle || !vof_test_format(handle, vof_object)) {
      std::fprintf(stderr, "%s: cannot open as an object file\n", argv[1]);
      return 1;
    }
    auto *of = new objfile(handle, argv[1], OBJF_NOT_FILENAME);
    zek_vof_unref(handle);  // the objfile holds its own reference
    objfile_choose_object_reader(of, symbol_reader_for_handle(handle));
    of->object_reader()->init(of);
    of->object_reader()->offsets(of, {});
    objfile_choose_debug_reader(of, of->object_reader()->read(of, 0));
    symbols = of->shared_data->msymbols.size();
    delete of;
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    double rate = double(symbols) / took.count();
    if (rate > best) best = rate;
  }
  std::printf("%zu minimal symbols, %d worker threads: best of %d rounds %.0f k symbols/s\n",
              symbols, threads, rounds, best / 1e3);
  return 0;
}
