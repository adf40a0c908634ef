// The entry point every fuzz target defines: the fuzzing loop calls it, and so does
// the corpus replay driver of ordinary builds.
#ifndef TESTS_FUZZ_FUZZ_TARGET_H
#define TESTS_FUZZ_FUZZ_TARGET_H

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

#endif  // TESTS_FUZZ_FUZZ_TARGET_H
