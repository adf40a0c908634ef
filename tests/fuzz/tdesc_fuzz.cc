// Fuzz entry point for the target-description reader: the input is one
// document.  A description that parses is written back as XML, and one
// with registers is offered to the SPARC architecture, whose register
// types and layout are then worked out.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "vof/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/target_descriptions.h"
#include "zeksupport/errors.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool quiet = [] {
    silence_zek_warnings();
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char *>(data), size);
  const target_desc *desc = read_description_string(text.c_str());
  if (desc == nullptr) return 0;
  tdesc_features_xml_text(desc);
  if (!tdesc_has_registers(desc)) return 0;
  zekarch_info info;
  info.vof_arch_info = &vof_sparc_arch;
  info.byte_order = ZEKARCH_BIG;
  info.osabi = ZEK_OSABI_NONE;
  info.target_desc = desc;
  zekarch *arch = sparc32_zekarch_init(info, nullptr);
  if (arch == nullptr) return 0;
  verify_zekarch(arch);
  arch->initialized_p = 1;
  regcache_descr *descr = regcache_descr_of(arch);
  for (int i = 0; i < descr->nr_cooked_registers; ++i)
    zekarch_register_reggroup_p(arch, i, nullptr);
  delete arch;
  return 0;
}
