// aout_writer: writes the test a.out program of two source files, or one
// of its damaged copies, for stabs_aout.cases: `aout_writer KIND FILE`.
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/aout_builder.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: aout_writer prog|symbols-past-end|bad-string|odd-count FILE\n");
    return 2;
  }
  aout_build::image im = aout_build::two_units();
  const std::string kind = argv[1];
  if (kind == "symbols-past-end") {
    im.a_syms = 0x100000;
  } else if (kind == "bad-string") {
    im.symbols[3].raw_strx = 0x7fff0000;  // the struct point definition
  } else if (kind == "odd-count") {
    im.symbol_tail = std::string(5, '\x44');
  } else if (kind != "prog") {
    std::fprintf(stderr, "aout_writer: unknown kind %s\n", argv[1]);
    return 2;
  }
  const std::string bytes = im.bytes();
  FILE *out = std::fopen(argv[2], "wb");
  if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
      std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
