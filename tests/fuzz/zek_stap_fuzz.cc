// Fuzz entry point for the SystemTap probe reader over note descriptors:
// the first byte picks the address size (bit 0: 8 bytes) and byte order
// (bit 1: little-endian); the rest is descriptors, each a 2-byte
// big-endian length and its bytes.  Every probe read has its argument
// text parsed with SPARC operand syntax ("%" registers, "[...]" memory)
// and its constant arguments evaluated.  Complaints and user errors are
// expected; a crash, a hang, an internal error or a sanitizer report is a
// finding.
#include <cstdint>
#include <span>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/stap_probe.h"
#include "zek/symtab/complaints.h"
#include "zek/value/eval.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace {

const char *const register_prefixes[] = {"%", nullptr};
const char *const indirection_prefixes[] = {"[", nullptr};
const char *const indirection_suffixes[] = {"]", nullptr};

zekarch *sparc_with_operand_syntax() {
  zekarch *arch = current_architecture();
  set_zekarch_stap_register_prefixes(arch, register_prefixes);
  set_zekarch_stap_register_indirection_prefixes(arch, indirection_prefixes);
  set_zekarch_stap_register_indirection_suffixes(arch, indirection_suffixes);
  set_zekarch_stap_is_single_operand(
      arch, [](zekarch *, const char *s) -> int { return *s == '%' || *s == '['; });
  return arch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session *session = new zek_fuzz_session;
  static zekarch *arch = sparc_with_operand_syntax();
  if (size == 0) return 0;
  unsigned addr_size = (data[0] & 1) ? 8 : 4;
  bool big = (data[0] & 2) == 0;
  std::vector<std::span<const uint8_t>> notes;
  size_t at = 1;
  while (size - at >= 2) {
    size_t length = size_t(data[at]) << 8 | data[at + 1];
    at += 2;
    if (length > size - at) length = size - at;
    notes.emplace_back(data + at, length);
    at += length;
  }
  stop_whining() = 10;
  // The values the evaluations make go when the input is done.
  scoped_value_mark values;
  probe_vector probes;
  stap_probes_from_notes(&probes, notes, addr_size, big, 0x40000000, arch, "fuzz");
  for (const std::unique_ptr<probe> &p : probes) {
    auto *sp = static_cast<stap_probe *>(p.get());
    try {
      sp->get_argument_count(arch);
    } catch (const zek_exception &) {
    }
    for (const stap_probe_arg &a : sp->arguments()) {
      try {
        int pos = 0;
        evaluate_subexpression(a.arg_type, a.arg_expr.get(), &pos, NOSIDE_NORMAL);
      } catch (const zek_exception &) {
      }
    }
    sp->info_column_values(arch);
  }
  session->out.clear();
  session->err.clear();
  return 0;
}
