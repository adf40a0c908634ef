// The print commands' seam of value printing: see print_format_seam.h.
#include "zek/value/print_format_seam.h"

#include "zek/arch/arch.h"
#include "zek/lang/types.h"
#include "zek/support/pager.h"
#include "zek/value/valprint.h"
#include "zeksupport/errors.h"

// Prints scalars in natural format, floats through print_floating and the rest as decimal with the
// type's signedness, and addresses on request; typedefs are resolved first because the float test
// and length use the real type.
void print_scalar_formatted(const zek_byte *valaddr, type *t, const value_print_options *options,
                            int, ui_file *stream) {
  if (options->format != 0) raise_error("not supported");
  type *real = check_typedef(t);
  if (is_floating_type(real)) {
    print_floating(valaddr, real, stream);
    return;
  }
  print_bytes_as_decimal(stream, valaddr, TYPE_LENGTH(real), type_byte_order(real),
                         !TYPE_UNSIGNED(real));
}

// False means nothing was written to the stream; the unnamed last flag has no effect.
bool print_address_maybe_demangled(const value_print_options *options, zekarch *arch,
                                   CORE_ADDR address, ui_file *stream, bool) {
  if (!options->addresses) return false;
  print_styled_address(arch, address, stream);
  return true;
}
