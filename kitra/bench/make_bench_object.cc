// Writes the dumper's benchmark object: about 2 MB of SPARC code cut into
// functions with a symbol each, relocations against them, a data section of
// mixed bytes and a code section of zeros (256 KB unless asked otherwise: the
// -d -z case).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"

namespace {

// A fixed-seed generator, so every run measures the same object.
struct lcg {
  uint32_t state = 12345;
  uint32_t next() {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  }
};

// One instruction of a common kind with random registers and immediates.
uint32_t instruction(lcg &r, uint32_t offset, uint32_t function_size) {
  uint32_t rd = r.next() & 31, rs1 = r.next() & 31, rs2 = r.next() & 31;
  uint32_t simm = r.next() & 0x1fff;
  switch (r.next() % 12) {
    case 0:
      return 0x80000000u | rd << 25 | rs1 << 14 | 1u << 13 | simm;  // add imm
    case 1:
      return 0x80100000u | rd << 25 | rs1 << 14 | rs2;  // or
    case 2:
      return 0xc0000000u | rd << 25 | rs1 << 14 | 1u << 13 | simm;  // ld
    case 3:
      return 0xc0200000u | rd << 25 | rs1 << 14 | 1u << 13 | simm;  // st
    case 4:
      return 0x01000000u | rd << 25 | (r.next() & 0x3fffff);  // sethi
    case 5:
      return 0x80a00000u | rs1 << 14 | rs2;  // cmp
    case 6: {                                // b<cond> to a place in the same function
      uint32_t reach = (function_size - offset) / 4;
      return 0x00800000u | (r.next() % 16) << 25 | (r.next() % (reach ? reach : 1));
    }
    case 7:
      return 0x01000000u;  // nop
    case 8:
      return 0x40000000u | (r.next() & 0xfff);  // call
    case 9:
      return 0x9de3b000u | (r.next() & 0xfff);  // save %sp, -n, %sp
    case 10:
      return 0x81e80000u;  // restore
    default:
      return 0x81c3e008u;  // retl
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_bench_object FILE [CODE-KB [ZERO-KB]]\n");
    return 2;
  }
  size_t code_bytes = (argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 2048) * 1024;
  uint32_t zero_bytes =
      static_cast<uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 256) * 1024;
  constexpr uint32_t function_size = 256;

  lcg r;
  std::vector<uint32_t> code;
  code.reserve(code_bytes / 4);
  for (size_t i = 0; i < code_bytes / 4; ++i)
    code.push_back(instruction(r, static_cast<uint32_t>(i * 4 % function_size), function_size));

  std::vector<uint8_t> data(64 * 1024);
  for (size_t i = 0; i < data.size(); ++i) {
    uint32_t v = r.next();
    data[i] = (v & 3) == 0   ? 0
              : (v & 3) == 1 ? static_cast<uint8_t>(0x20 + (v >> 4) % 95)
                             : static_cast<uint8_t>(v >> 4);
  }

  testsupport::ElfBuilder b;
  int text = b.add_progbits(".text", 6, testsupport::ElfBuilder::words(code));
  int zeros = b.add_progbits(".text.zero", 6, std::vector<uint8_t>(zero_bytes, 0));
  b.add_progbits(".data", 3, data);
  for (uint32_t at = 0; at < code.size() * 4; at += function_size)
    b.add_symbol({"function_" + std::to_string(at / function_size), at, function_size, 1, 2, 0,
                  static_cast<uint16_t>(text)});
  b.add_symbol({"zero_block", 0, zero_bytes, 1, 1, 0, static_cast<uint16_t>(zeros)});
  b.add_symbol({"external_routine", 0, 0, 1, 0, 0, 0});
  uint32_t target = b.symbol_index("external_routine");
  for (uint32_t at = 0; at < code.size() * 4; at += function_size)
    b.add_reloc(text, {at + 32, target, 7, 0});  // R_SPARC_WDISP30

  testsupport::ElfImage image = b.build();
  FILE *out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  bool ok = std::fwrite(image.bytes.data(), 1, image.bytes.size(), out) == image.bytes.size();
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
