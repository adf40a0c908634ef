// A test-only driver of OS ABI detection: opens each object file named on
// the command line and prints the architecture chosen for it and its OS ABI,
// detected once per file (osabi.cases runs it).
#include <cstdio>

#include "vof/file.h"
#include "vof/handle.h"
#include "vof/target.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/osabi.h"
#include "zek/arch/sparc_tdep.h"

int main(int argc, char **argv) {
  register_osabi_sniffer(0, FLAVOUR_ELF, elf_osabi_sniffer);
  _initialize_sparc_tdep();
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    vof_file_ptr file(vof_open_for_reading(argv[i], nullptr));
    if (file == nullptr || !vof_test_format(file.get(), vof_object)) {
      std::fprintf(stderr, "%s: not an object file\n", argv[i]);
      status = 1;
      continue;
    }
    zekarch *arch = zekarch_for_object_file(file.get());
    std::printf("%s: architecture %s, OS ABI \"%s\"\n", argv[i], zekarch_printable_name(arch),
                zek_osabi_name(zekarch_osabi(arch)));
  }
  return status;
}
