// Speed of the source cache and of the symbol searcher.  The cache part
// writes a generated C-like file of LINES lines into a temporary folder and
// times reading it with its line offsets (the cache emptied each round),
// then line ranges from the cached text.  With an OBJECT, its minimal
// symbols are loaded and "info functions"-style searches run over them.
//
// usage: source_bench [LINES [OBJECT [PATTERN]]]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vof/vof.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_search.h"
#include "zek/symtab/zek_vof.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void bench_source_cache(long lines) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zek-source-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / "big.c";
  {
    std::ofstream out(file, std::ios::binary);
    for (long i = 0; i < lines; ++i)
      out << "  total += compute_value(table[" << i << "], " << (i % 97) << ");\n";
  }
  size_t bytes = std::filesystem::file_size(file);
  std::string name = file.string();
  compunit_symtab cu;
  symtab st;
  st.compunit = &cu;
  st.filename = name.c_str();
  cu.filetabs = &st;

  double best_read = 1e30;
  const std::vector<int64_t> *offsets = nullptr;
  for (int round = 0; round < 5; ++round) {
    g_source_cache.clear();
    auto start = std::chrono::steady_clock::now();
    if (!g_source_cache.get_line_charpos(&st, &offsets)) {
      std::fprintf(stderr, "cannot read %s\n", name.c_str());
      std::exit(1);
    }
    best_read = std::min(best_read, seconds_since(start));
  }
  std::printf("source cache: %zu lines, %.1f MB: read with offsets %.0f MB/s (%.1f M lines/s)\n",
              offsets->size(), bytes / 1e6, bytes / 1e6 / best_read,
              offsets->size() / 1e6 / best_read);

  // Ten-line windows spread over the file, as a listing asks for them.
  std::string text;
  const int windows = 2000;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < windows; ++i) {
    int first = static_cast<int>((static_cast<long>(i) * lines) / windows) + 1;
    g_source_cache.get_lines(&st, first, first + 9, &text);
  }
  double took = seconds_since(start);
  std::printf("source cache: %d ten-line windows from the cached text: %.0f windows/s\n", windows,
              windows / took);
  g_source_cache.clear();
  // The bench's own symtab: the source search fills in its full name.
  std::free(st.fullname);
  std::filesystem::remove_all(dir);
}

void bench_search(const char *object, const char *pattern) {
  vof_library_init();
  _initialize_objfiles();
  _initialize_elfread();
  vof *handle = zek_vof_open(object, nullptr, -1);
  if (!handle || !vof_test_format(handle, vof_object)) {
    std::fprintf(stderr, "%s: cannot open as an object file\n", object);
    std::exit(1);
  }
  auto *of = new objfile(handle, object, OBJF_NOT_FILENAME);
  zek_vof_unref(handle);
  objfile_choose_object_reader(of, symbol_reader_for_handle(handle));
  of->object_reader()->init(of);
  of->object_reader()->offsets(of, {});
  objfile_choose_debug_reader(of, of->object_reader()->read(of, 0));
  size_t symbols = of->shared_data->msymbols.size();

  for (const char *p : {pattern, static_cast<const char *>(nullptr)}) {
    double best = 1e30;
    size_t found = 0;
    for (int round = 0; round < 5; ++round) {
      auto start = std::chrono::steady_clock::now();
      global_symbol_searcher searcher(FUNCTIONS_DOMAIN, p);
      found = searcher.search().size();
      best = std::min(best, seconds_since(start));
    }
    std::printf("search %s over %zu minimal symbols: %zu found, %.1f ms, %.1f M symbols/s\n",
                p ? p : "(none)", symbols, found, best * 1e3, symbols / 1e6 / best);
  }
  delete of;
}

}  // namespace

int main(int argc, char **argv) {
  long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
  reset_source_path();
  bench_source_cache(lines);
  if (argc > 2) bench_search(argv[2], argc > 3 ? argv[3] : "^f_1");
  return 0;
}
