// Linked into the benches, fuzz targets and test programs that use the
// debugger's libraries without its start-up: the modules' installers run
// before their main, so that the interfaces are answered as in the program.
#include "zek/top/top.h"

namespace {

[[maybe_unused]] const bool installed = (install_all_units(), true);

}  // namespace
