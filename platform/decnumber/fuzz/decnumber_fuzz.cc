// Fuzz target for the decimal library: the input's first byte picks a
// format and an operation, the next bytes are two encoded images and the
// rest is text.  Images go through decoding, text and encoding; the text is
// read in the format; then both numbers meet in the chosen operation.  A
// decoded image whose own text does not read back is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/decnumber/decnumber.h"
#include "tests/fuzz/fuzz_target.h"

using namespace decnumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  const decimal_format formats[] = {decimal_format::decimal32, decimal_format::decimal64,
                                    decimal_format::decimal128};
  decimal_format format = formats[(data[0] & 3) % 3];
  unsigned operation = (data[0] >> 2) % 6;
  const std::size_t length = decimal_format_length(format);
  ++data, --size;
  unsigned char images[2][16] = {};
  for (auto &image : images)
    for (std::size_t i = 0; i < length && size > 0; ++i, ++data, --size) image[i] = *data;
  std::string_view text(reinterpret_cast<const char *>(data), size);

  decimal_context context = decimal_context_for(format);
  decimal_number x = decimal_decode(format, images[0]);
  decimal_number y = decimal_decode(format, images[1]);
  decimal_number parsed = decimal_from_text(decimal_to_text(x), context);
  if ((context.status & decimal_invalid_conditions) != 0) std::abort();
  unsigned char out[16];
  decimal_encode(format, parsed, context, out);
  if (decimal_to_text(decimal_decode(format, out)) != decimal_to_text(x)) std::abort();

  decimal_number t = decimal_from_text(text, context);
  decimal_number r;
  switch (operation) {
    case 0:
      r = decimal_add(x, t, context);
      break;
    case 1:
      r = decimal_subtract(t, y, context);
      break;
    case 2:
      r = decimal_multiply(x, y, context);
      break;
    case 3:
      r = decimal_divide(t.is_nan() ? x : t, y, context);
      break;
    case 4:
      r = decimal_power(x, y, context);
      break;
    default:
      r = decimal_compare(x, t, context);
      break;
  }
  decimal_encode(format, r, context, out);
  (void)decimal_status_text(context.status);
  return 0;
}
