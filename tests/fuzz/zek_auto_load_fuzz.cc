// Fuzz entry point for auto-loading: with a first byte of 0 the rest is the
// contents of a .debug_zek_scripts section of an object file outside the
// safe path (a folder that does not exist), so no script may run; otherwise
// the rest is a safe-path pattern and a file name separated by a NUL byte.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch_utils.h"
#include "zek/python/auto_load.h"
#include "zek/support/command_line.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_handles.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct fuzz_auto_load : zek_fuzz_session {
  objfile *of = nullptr;
  fuzz_auto_load() {
    execute_command("set auto-load safe-path /nonexistent-zek-safe-path", 0);
    // Script blocks and files would run Python: none may run here.
    read_script_blocks_only();
    of = new objfile(current_architecture(), "/nonexistent/fuzz-objfile");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_auto_load session;
  if (size == 0) return 0;
  session.out.clear();
  session.err.clear();
  try {
    if (data[0] == 0) {
      auto_load_section_scripts(handle_of(session.of), ".debug_zek_scripts", data + 1, size - 1);
    } else {
      std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
      size_t nul = rest.find('\0');
      std::string pattern = rest.substr(0, nul);
      std::string file = nul == std::string::npos ? "" : rest.substr(nul + 1);
      file = file.substr(0, file.find('\0'));
      file_matches_safe_pattern(file.c_str(), pattern.c_str());
      expand_auto_load_dir_variables(pattern.c_str());
    }
  } catch (const zek_exception &) {
  }
  return 0;
}
