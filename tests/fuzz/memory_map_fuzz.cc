// Fuzz entry point for the memory-map reader: the input is one document.
// The regions it yields become the target's map; every region's bounds
// are looked up, and each flash region's erase blocks are computed.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "zek/target/memattr.h"
#include "zek/target/target.h"
#include "zek/target/target_flash.h"
#include "zek/tests/test_target.h"
#include "zeksupport/errors.h"

namespace {

class map_layer : public zektest::test_layer {
 public:
  std::vector<memory_region> memory_map() override { return regions; }
  std::vector<memory_region> regions;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool quiet = [] {
    silence_zek_warnings();
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char *>(data), size);
  map_layer layer;
  layer.regions = parse_memory_map(text);
  scoped_top_target top(&layer);
  reset_memory_regions();
  for (const memory_region &r : layer.regions) {
    lookup_memory_region(r.lo);
    if (r.hi != 0) lookup_memory_region(r.hi - 1);
    // An empty region holds no address: its last byte is not r.hi - 1.
    CORE_ADDR last = r.hi != 0 && r.hi > r.lo ? r.hi - 1 : r.lo;
    if (lookup_memory_region(last)->attrib.mode == MEM_FLASH) {
      CORE_ADDR begin = 0, end = 0;
      block_boundaries(last, &begin, &end);
    }
  }
  reset_memory_regions();
  return 0;
}
