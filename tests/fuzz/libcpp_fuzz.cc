// Fuzz target for the preprocessor library: the input is the main file
// (written to a scratch folder as f.c, so that it can include itself); it
// is preprocessed with line markers and a make rule written to /dev/null.
// Diagnostics are only counted.  The work one input may cause is bounded
// (lexemes read, lexemes macros push, files stacked), so an exponential expansion ends with
// an error instead of a hang; a crash, a hang or a runaway allocation is a
// finding.
#include <cstdint>
#include <cstdio>
#include <string>

#include "libcpp/internal.h"
#include "libcpp/pp_output.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/scratch_dir.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static testsupport::scratch_dir dir("libcpp-fuzz");
  static FILE *sink = fopen("/dev/null", "w");
  std::string path = dir.file("f.c");
  FILE *f = fopen(path.c_str(), "wb");
  if (f == nullptr || sink == nullptr) return 0;
  fwrite(data, 1, size, f);
  fclose(f);

  line_maps table;
  line_maps_init(&table);
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  pfile->expansion_budget = 1 << 20;
  pfile->include_budget = 1000;
  cpp_settings *settings = cpp_settings_of(pfile);
  settings->deps_style = 2;
  settings->warn_comments = 1;
  settings->warn_undef = 1;
  settings->extended_identifiers = 1;
  pp_output_options options;
  options.quiet_diagnostics = true;
  options.max_lexemes = 1 << 20;
  pp_output output(pfile, sink, options);
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  cpp_search_dir search{};
  search.name = const_cast<char *>(dir.path().c_str());
  cpp_set_search_chains(pfile, &search, &search, 0);
  cpp_define_standard_macros(pfile, 1);
  cpp_define_text(pfile, "FUZZ=1");
  if (cpp_open_main_file(pfile, path.c_str()) != nullptr) {
    pp_output_scan(&output);
    pp_output_finish(&output);
  }
  cpp_finish_run(pfile, sink);
  cpp_delete_preprocessor(pfile);
  return 0;
}
