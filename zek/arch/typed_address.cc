// Addresses in pointer images through the architecture's pointer hooks:
// see typed_address.h.
#include "zek/arch/typed_address.h"

#include "zek/arch/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {
// Converts between an address and the byte image of a pointer or reference. Both typed entry
// points refuse any other type code with an internal error, then use the architecture's hook if it
// is set and the plain unsigned conversion if not. The unsigned pair takes length and byte order
// from the type and ignores the architecture.
constexpr char zek_source_file[] = "zek/value-scalar";
}  // namespace

// Zero-extends: the little-endian image f0 ff ff ff gives 0xfffffff0.
CORE_ADDR pointer_bytes_to_address_unsigned(zekarch *, type *t, const zek_byte *bytes) {
  return bytes_to_unsigned_integer(bytes, TYPE_LENGTH(t), type_byte_order(t));
}

// Here buf must have room for TYPE_LENGTH(t) bytes.
void address_to_pointer_bytes_unsigned(zekarch *, type *t, zek_byte *buf, CORE_ADDR address) {
  unsigned_integer_to_bytes(buf, TYPE_LENGTH(t), type_byte_order(t), address);
}

bool type_code_is_pointer_like(int code) {
  return code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF;
}

// The code is tested on t as passed, with no typedef resolved here.
CORE_ADDR extract_typed_address(const zek_byte *bytes, type *t) {
  if (!type_code_is_pointer_like(TYPE_CODE(t)))
    raise_internal_error(zek_source_file, __LINE__,
                         "extract_typed_address: type is not a pointer or reference");
  zekarch *arch = get_type_arch(t);
  if (arch->pointer_to_address) return arch->pointer_to_address(arch, t, bytes);
  return pointer_bytes_to_address_unsigned(arch, t, bytes);
}

void store_typed_address(zek_byte *buf, type *t, CORE_ADDR address) {
  if (!type_code_is_pointer_like(TYPE_CODE(t)))
    raise_internal_error(zek_source_file, __LINE__,
                         "store_typed_address: type is not a pointer or reference");
  zekarch *arch = get_type_arch(t);
  if (arch->address_to_pointer)
    arch->address_to_pointer(arch, t, buf, address);
  else
    address_to_pointer_bytes_unsigned(arch, t, buf, address);
}
