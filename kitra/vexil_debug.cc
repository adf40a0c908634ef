// The converted debugging-information report (-g, -e): the object's
// debugging information read into the generic model and printed as C-like
// declarations or as tags lines.
#include <cstdio>

#include "kitra/debug/print_c.h"
#include "kitra/debug/read_debug.h"
#include "kitra/vexil.h"
#include "libtools/tool_base.h"
#include "libtools/tool_report.h"
#include "vof/file.h"

bool dump_debugging_info(vof *file) {
  std::unique_ptr<debug_model> model =
      read_object_debug_info(file, vexil_syms.symbols, vexil_syms.count, true);
  if (model == nullptr) return false;
  if (!print_generic_debug_info(stdout, model.get(), file, vexil_syms.symbols, vof_demangle_symbol,
                                vexil.debugging_tags)) {
    tool_error("%s: printing debugging information failed", vof_get_archive_filename(file));
    vexil.exit_status = 1;
  }
  return true;
}
