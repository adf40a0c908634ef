// Writes a LEON3 executable through the object-file library: one loadable
// section at 0x40000000 whose code stores "Hi\n" to the UART data register
// and then loops.  The CTest entry beside it runs the result under qemu.
#include <cstdio>

#include "vof/vof.h"

namespace {

// sethi %hi(0x80000000),%g1; or %g1,0x100,%g1; then for 'H', 'i', '\n':
// mov c,%g2; st %g2,[%g1]; and last ba . with its delay-slot nop.
constexpr unsigned char program[] = {
    0x03, 0x20, 0x00, 0x00, 0x82, 0x10, 0x61, 0x00, 0x84, 0x10, 0x20, 0x48, 0xc4, 0x20,
    0x40, 0x00, 0x84, 0x10, 0x20, 0x69, 0xc4, 0x20, 0x40, 0x00, 0x84, 0x10, 0x20, 0x0a,
    0xc4, 0x20, 0x40, 0x00, 0x10, 0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
};
constexpr vof_vma load_address = 0x40000000;

bool write_hi(const char *path) {
  vof *file = vof_openw(path, "elf32-sparc");
  if (file == nullptr) return false;
  vof_section *text = nullptr;
  bool ok = vof_assign_format(file, vof_object) &&
            vof_set_arch_mach(file, vof_arch_sparc, vof_mach_sparc) &&
            vof_assign_file_flags(file, EXEC_P | D_PAGED) &&
            vof_set_entry_address(file, load_address);
  if (ok) {
    text = vof_new_section_with_flags(file, ".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS);
    ok = text != nullptr;
  }
  if (ok) {
    text->vma = text->lma = load_address;
    text->alignment_power = 2;
    ok = vof_set_section_size(text, sizeof program) &&
         vof_set_section_contents(file, text, program, 0, sizeof program) && vof_close_file(file);
    if (ok) return true;
  }
  vof_print_error(path);
  if (!vof_close_without_writing(file)) vof_print_error(path);
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  vof_library_init();
  return write_hi(argv[1]) ? 0 : 1;
}
