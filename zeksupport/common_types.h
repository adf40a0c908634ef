// The debugger's integer vocabulary: target addresses and the widest
// target integers are 64 bits whatever the target, so one set of names
// serves every module.
#pragma once

#include <cstdint>

using CORE_ADDR = std::uint64_t;
using ULONGEST = std::uint64_t;
using LONGEST = std::int64_t;
using zek_byte = std::uint8_t;
