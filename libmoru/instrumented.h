// Whether this build runs under AddressSanitizer, and what that costs in
// stack: instrumented frames take several times their plain size, so a
// stack sized for the nesting depth the programs admit grows by
// moru_stack_scale in such a build.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define MORU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORU_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef MORU_ADDRESS_SANITIZER
inline constexpr bool moru_address_sanitizer = true;
inline constexpr size_t moru_stack_scale = 4;
#else
inline constexpr bool moru_address_sanitizer = false;
inline constexpr size_t moru_stack_scale = 1;
#endif
