// Fuzz target for the whole assembler: arbitrary source text goes through
// the same start-up, statement reader, directives, encoder and object
// writer as `as` runs them, into a temporary object that is then removed.
// Every run ends with `new_assembly`, so runs do not see each other; a
// fatal error ends the run (not the process) through the exit hook.
// A first line "#as: OPTION..." gives command-line options, so that the
// code behind them (debug formats, data alignment checks, PIC, relaxation,
// architectures) is reached too; it stays in the source as a comment.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "assembler/as.h"
#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/frags.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/statements.h"
#include "libmoru/exit_cleanup.h"
#include "tests/fuzz/fuzz_target.h"
#include "vof/vof.h"

namespace {

struct fatal_exit {};

void throw_fatal() { throw fatal_exit{}; }

std::string temp_name(const char *suffix) {
  return "/tmp/as_whole_fuzz." + std::to_string(getpid()) + suffix;
}

// The options of a leading "#as:" line, as the driver would set them;
// words it does not know are passed over.
void apply_options(const uint8_t *data, size_t size) {
  static constexpr char kTag[] = "#as:";
  constexpr size_t kTagSize = sizeof kTag - 1;
  if (size < kTagSize || std::memcmp(data, kTag, kTagSize) != 0) return;
  const char *p = reinterpret_cast<const char *>(data) + kTagSize;
  const char *end = reinterpret_cast<const char *>(data) + size;
  const char *eol = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
  std::string line(p, eol != nullptr ? eol : end);
  size_t at = 0;
  while (at < line.size()) {
    size_t stop = line.find(' ', at);
    if (stop == std::string::npos) stop = line.size();
    std::string word = line.substr(at, stop - at);
    at = stop + 1;
    if (word == "-g" || word == "--gdwarf-2")
      as_run().settings->debug_format = as_settings::debug_kind::dwarf2;
    else if (word == "--gstabs" || word == "--gstabs+") {
      as_run().settings->debug_format = as_settings::debug_kind::stabs;
      as_run().settings->stabs_extensions = word == "--gstabs+";
    } else if (word == "--gdwarf-sections")
      as_run().settings->dwarf_sections = true;
    else if (word == "--traditional-format")
      as_run().settings->traditional_format = true;
    else if (word == "--sectname-subst")
      as_run().settings->sectname_subst = true;
    else if (word == "--size-check=warning")
      as_run().settings->size_check_warning = true;
    else if (word == "-L")
      as_run().settings->keep_locals = true;
    else if (word == "--fatal-warnings")
      as_run().settings->fatal_warnings = true;
    else if (word == "--enforce-aligned-data")
      (void)md_handle_option(option_enforce_aligned_data, nullptr);
    else if (word == "--relax")
      (void)md_handle_option(option_relax, nullptr);
    else if (word == "-KPIC")
      (void)md_handle_option('K', "PIC");
    else if (word.rfind("-A", 0) == 0 && word.size() > 2)
      (void)md_handle_option('A', word.c_str() + 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string source = temp_name(".s"), object = temp_name(".o");
  FILE *f = std::fopen(source.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  _xexit_cleanup = throw_fatal;
  bool finished = false;
  try {
    new_assembly();
    apply_options(data, size);
    if (assembler_begin(object)) {
      assemble_source_file(source);
      assembler_finish(true);
      finished = true;
    }
  } catch (const fatal_exit &) {
  }
  _xexit_cleanup = nullptr;
  if (!finished) assembler_finish(false);
  unlink(object.c_str());
  unlink(source.c_str());
  new_assembly();
  return 0;
}
