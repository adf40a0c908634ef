// Fuzz entry point for the debugger's call-frame information reader: the
// input is an .eh_frame or .debug_frame section (or both, split where the
// first bytes say) of a small SPARC executable; the FDE table is built and
// the CFA rule asked for at pcs the input picks and at each FDE's edges.
// Complaints, warnings and errors are the reader's answers; crashes, hangs
// and internal errors are findings.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "tests/support/elf_builder.h"
#include "vof/file.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/frame.h"
#include "zek/inferior/progspace.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

constexpr uint32_t text_at = 0x40001000;
constexpr uint32_t text_size = 0x1000;

void expect_plain_error(const zek_exception &ex) {
  if (ex.reason != RETURN_ERROR) __builtin_trap();
}

zekarch *fuzz_arch() {
  static std::unique_ptr<zekarch> arch = [] {
    silence_zek_warnings();
    _initialize_objfiles();
    _initialize_dwarf2_frame();
    return zekarch_create_sparc32();
  }();
  return arch.get();
}

std::string image(const uint8_t *debug, size_t debug_len, const uint8_t *eh, size_t eh_len) {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = text_at;
  text.data.assign(text_size, 0);
  b.add_section(text);
  if (eh_len != 0) {
    testsupport::ElfSectionDesc s;
    s.name = ".eh_frame";
    s.flags = 2;
    s.addr = text_at + text_size;
    s.data.assign(eh, eh + eh_len);
    b.add_section(s);
  }
  if (debug_len != 0)
    b.add_progbits(".debug_frame", 0, std::vector<uint8_t>(debug, debug + debug_len));
  return b.build().as_string();
}

void ask(zekarch *arch, CORE_ADDR pc) {
  try {
    int regnum;
    LONGEST offset;
    CORE_ADDR text_offset;
    const uint8_t *start, *end;
    fetch_cfa_rule_for_pc(arch, pc, &regnum, &offset, &text_offset, &start, &end);
  } catch (const zek_exception &ex) {
    expect_plain_error(ex);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  zekarch *arch = fuzz_arch();
  stop_whining() = 0;
  // Byte 0: which sections; bytes 1-2: where .debug_frame ends when both.
  uint8_t which = data[0] & 3;
  size_t split = std::min<size_t>(size - 3, (size_t(data[1]) << 8) | data[2]);
  const uint8_t *body = data + 3;
  size_t len = size - 3;
  std::string bytes = which == 0   ? image(body, len, nullptr, 0)
                      : which == 1 ? image(nullptr, 0, body, len)
                                   : image(body, split, body + split, len - split);
  char path[] = "/tmp/zek-cfi-fuzz-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return 0;
  bool written =
      write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && lseek(fd, 0, SEEK_SET) == 0;
  vof *handle = written ? zek_vof_open(path, nullptr, fd) : nullptr;
  unlink(path);
  if (handle == nullptr) {
    if (!written) close(fd);
    return 0;
  }
  if (vof_test_format(handle, vof_object)) {
    auto *of = new objfile(handle, "fuzz", OBJF_NOT_FILENAME);
    of->arch = arch;
    try {
      dwarf2_fde_table *table = build_fde_table(of);
      for (int i = 0; i < table->num_entries && i < 64; ++i) {
        const dwarf2_fde *fde = table->entries[i];
        ask(arch, fde->initial_location);
        ask(arch, fde->initial_location + fde->address_range / 2);
        ask(arch, fde->initial_location + fde->address_range - 1);
      }
    } catch (const zek_exception &ex) {
      expect_plain_error(ex);
    }
    // Pcs the input picks, inside and around the text.
    for (size_t i = 0; i + 1 < len && i < 32; i += 2)
      ask(arch, text_at - 0x10 + ((size_t(body[i]) << 8 | body[i + 1]) % (text_size + 0x20)));
    delete of;
  }
  zek_vof_unref(handle);
  return 0;
}
