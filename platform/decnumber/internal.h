// Pieces shared by the decimal library's files: exact digit-string
// arithmetic and the one rounding step every result goes through.
#ifndef PLATFORM_DECNUMBER_INTERNAL_H
#define PLATFORM_DECNUMBER_INTERNAL_H

#include "platform/decnumber/decnumber.h"

#include <cstdint>
#include <string>

namespace decnumber::detail {

// A quiet NaN (payload 0).
decimal_number quiet_nan();

// Rounds the exact value (-1)^negative * coefficient * 10^exponent, with
// `sticky` meaning nonzero digits lie below the last one, to the context:
// half to even at its precision, subnormal results to its smallest
// exponent, overflow to an infinity, clamping of large exponents.
decimal_number finish(bool negative, std::string coefficient, std::int64_t exponent, bool sticky,
                      decimal_context &context);

// Whether the context's fields are usable; sets decimal_invalid_context if not.
bool context_valid(decimal_context &context);

}  // namespace decnumber::detail

#endif
