// Speed of target floating-point work: a host double image read (a byte
// copy), a SPARC big-endian double read field by field, SPARC double
// addition, and printing a SPARC double as text.  Prints millions of calls
// per second.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/types/builtin_types.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/type_hooks.h"
#include "zek/value/target_float.h"

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 2000000;
  auto arch = zekarch_create_sparc32();
  objfile of(arch.get(), "bench");
  type *sparc = arch_builtin_types(arch.get())->bt_double;
  type *host = init_type_float(&of, 64, "hd", floatformats_ieee_double, ZEKARCH_LITTLE);
  unsigned char big[8] = {0x3f, 0xf8, 0, 0, 0, 0, 0, 0};
  unsigned char little[8] = {0, 0, 0, 0, 0, 0, 0xf8, 0x3f};
  unsigned char sum[8];
  volatile double sink = 0;
  double host_read =
      mcalls_per_second(n, [&] { sink = target_float_as_host_double(little, host); });
  double sparc_read = mcalls_per_second(n, [&] { sink = target_float_as_host_double(big, sparc); });
  double add =
      mcalls_per_second(n, [&] { target_float_binop(1, big, sparc, big, sparc, sum, sparc); });
  double text = mcalls_per_second(n / 10, [&] { sink = target_float_to_text(big, sparc).size(); });
  std::printf(
      "host double read: %.1f M/s\nSPARC double read: %.1f M/s\n"
      "SPARC double add: %.1f M/s\nSPARC double to text: %.2f M/s\n",
      host_read, sparc_read, add, text);
  return 0;
}
