// The SPARC values of call-frame information.
#include "assembler/config/sparc_cfi.h"

#include <cctype>

#include "assembler/assembly.h"
#include "assembler/cfi.h"
#include "assembler/config/sparc.h"
#include "assembler/read.h"
#include "opcodes/sparc_opcodes.h"

namespace {

// A decimal number filling TEXT; -1 when it is not one (or too long).
int decimal(const std::string &text) {
  if (text.empty() || text.size() > 3) return -1;
  int n = 0;
  for (char c : text) {
    if (!std::isdigit((unsigned char)c)) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

int sparc_register_to_dwarf(const std::string &name) {
  if (name == "sp") return 14;
  if (name == "fp") return 30;
  if (name.size() == 2 && name[1] >= '0' && name[1] <= '7') {
    const char *banks = "goli";
    for (int b = 0; b < 4; ++b)
      if (name[0] == banks[b]) return b * 8 + (name[1] - '0');
  }
  if (name.size() >= 2 && name[0] == 'r') {
    int n = decimal(name.substr(1));
    if (n >= 0 && n < 32) return n;
  }
  if (name.size() >= 2 && name[0] == 'f') {
    int n = decimal(name.substr(1));
    if (n < 0) return -1;
    if (as_run().sparc->arch_ceiling < sparc_arch_v9) return n < 32 ? n + 32 : -1;
    if (n < 32 || (n < 64 && n % 2 == 0)) return n + 32;
  }
  return -1;
}

void sparc_cfi_initial_instructions() { cfi_add_def_cfa(14, 0); }

void sparc_cfi_pcrel_value(const expression_value &e, unsigned size) {
  as_run().sparc->unaligned_data_mode = true;
  emit_expr(e, size, 1);  // the "disp" kind of the data parser
  as_run().sparc->unaligned_data_mode = false;
}
