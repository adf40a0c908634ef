// Fuzz entry point for the saved execution log's reader: the input is the
// log section, wrapped in a big-endian ELF32 SPARC core as its first
// segment and read with the SPARC register sizes.  Every input must end in
// a log or in one of the reader's errors.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "tests/support/vof_memory.h"
#include "vof/section.h"
#include "zek/arch/arch_utils.h"
#include "zek/record/record_full.h"
#include "zek/symtab/zek_vof.h"

namespace {

void put16(std::string &out, uint32_t v) {
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void put32(std::string &out, uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xffff);
}

// An ELF header and one PT_NULL program header over the section.
std::string core_around(const uint8_t *data, size_t size) {
  std::string out(
      "\x7f"
      "ELF\x01\x02\x01",
      7);
  out.append(9, '\0');
  put16(out, 4);  // a core
  put16(out, 2);  // SPARC
  put32(out, 1);
  put32(out, 0);   // entry
  put32(out, 52);  // program headers
  put32(out, 0);   // no section headers
  put32(out, 0);
  put16(out, 52);
  put16(out, 32);
  put16(out, 1);
  put16(out, 40);
  put16(out, 0);
  put16(out, 0);
  const uint32_t filesz = static_cast<uint32_t>(size);
  for (uint32_t v : {0u, 84u, 0u, 0u, filesz, filesz, 4u, 1u}) put32(out, v);
  out.append(reinterpret_cast<const char *>(data), size);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  zekarch *arch = target_zekarch();
  if (arch == nullptr || size > (1u << 20)) return 0;
  vof *file = testsupport::open_bytes(core_around(data, size), nullptr, "log.core");
  if (file == nullptr) return 0;
  if (vof_test_format(file, vof_core)) {
    if (vof_section *section = vof_section_by_name(file, "null0")) {
      record_full_reset_log();
      try {
        record_full_read_log(file, section, arch);
      } catch (const zek_exception &) {
      }
      record_full_reset_log();
    }
  }
  vof_close_without_writing(file);
  return 0;
}
