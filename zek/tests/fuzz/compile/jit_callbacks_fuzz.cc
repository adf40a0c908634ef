// Fuzz target for the symbol callbacks a JIT reader calls: each input byte
// pair is one call with hostile arguments (null objects and names, blocks
// ending before they begin, parents from other tables, counts below one),
// the rest of the input supplying addresses and names.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/compile/jit.h"
#include "zek/compile/jit_register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  jit_core_addr entry = 0x1000;
  jit_symbol_callbacks cb = jit_make_symbol_callbacks(&entry);
  jit_object *obj = cb.object_open(&cb);
  std::vector<jit_symtab *> symtabs{nullptr};
  std::vector<jit_block *> blocks{nullptr};
  std::vector<jit_line_mapping> lines(8);
  for (size_t i = 0; i + 1 < size; i += 2) {
    uint8_t op = data[i], arg = data[i + 1];
    jit_symtab *st = symtabs[arg % symtabs.size()];
    switch (op % 5) {
      case 0: {
        std::string name(reinterpret_cast<const char *>(data + i),
                         std::min<size_t>(arg % 4, size - i));
        symtabs.push_back(
            cb.symtab_open(&cb, (arg & 1) ? obj : nullptr, (arg & 2) ? name.c_str() : nullptr));
        break;
      }
      case 1:
        blocks.push_back(cb.block_open(
            &cb, st, blocks[arg % blocks.size()], static_cast<jit_core_addr>(arg) << (op % 60),
            static_cast<jit_core_addr>(op) * arg, (arg & 4) ? nullptr : "f"));
        break;
      case 2:
        cb.line_mapping_add(&cb, st, static_cast<int>(arg % 10) - 1, lines.data());
        break;
      case 3:
        cb.symtab_close(&cb, st);
        break;
      default:
        break;
    }
  }
  cb.object_close(&cb, obj);
  jit_forget_all_entries();
  return 0;
}
