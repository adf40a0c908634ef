// The architecture object: the minimal record the type system needs (sizes,
// float formats, signedness, an obstack, per-architecture data slots) for a
// fixed big-endian 32-bit SPARC.  The architecture layer replaces the body
// of this record and its factory; the getters below keep their names.
#pragma once

#include <cstdint>
#include <memory>

#include "libmoru/floatformat.h"
#include "libmoru/obstack.h"
#include "zek/support/registry.h"

struct type;
struct value;
struct regcache;
struct frame_info;
struct frame_id;

// How a function returns a value of a type; 0 is in registers.
enum return_value_kind {
  RETURN_VALUE_REGISTER_CONVENTION = 0,
  RETURN_VALUE_STRUCT_CONVENTION = 1,
  RETURN_VALUE_ABI_RETURNS_ADDRESS = 2,
  RETURN_VALUE_ABI_PRESERVES_ADDRESS = 3,
};

// Byte orders as the object-file library numbers them.
enum zekarch_byte_order { ZEKARCH_BIG = 0, ZEKARCH_LITTLE = 1, ZEKARCH_UNKNOWN = 2 };

class zekarch {
 public:
  zekarch();
  ~zekarch();
  zekarch(const zekarch &) = delete;
  zekarch &operator=(const zekarch &) = delete;

  const char *name = "sparc";
  int byte_order = ZEKARCH_BIG;
  int short_bit = 16;
  int int_bit = 32;
  int long_bit = 32;
  int long_long_bit = 64;
  int half_bit = 16;
  int float_bit = 32;
  int double_bit = 64;
  int long_double_bit = 128;
  int wchar_bit = 32;
  int ptr_bit = 32;
  int addr_bit = 32;
  bool char_signed = true;
  bool wchar_signed = true;
  int addressable_memory_unit_size = 1;
  const floatformat *const *half_format = floatformats_ieee_half;
  const floatformat *const *float_format = floatformats_ieee_single;
  const floatformat *const *double_format = floatformats_ieee_double;
  const floatformat *const *long_double_format = floatformats_ia64_quad;

  // Optional hooks; null when the architecture has no opinion.
  unsigned long (*type_align)(zekarch *arch, type *t) = nullptr;
  bool (*address_class_name_to_type_flags)(zekarch *arch, const char *name,
                                           unsigned *flags) = nullptr;
  const char *(*address_class_type_flags_to_name)(zekarch *arch, unsigned flags) = nullptr;
  // The character sets meant by "auto" (defaults in zek/lang/charset).
  const char *(*auto_charset)(zekarch *arch) = nullptr;
  const char *(*auto_wide_charset)(zekarch *arch) = nullptr;
  // Pointer conversions; null means an unsigned integer of the pointer's
  // length in the type's byte order.
  uint64_t (*pointer_to_address)(zekarch *arch, type *t, const uint8_t *buf) = nullptr;
  void (*address_to_pointer)(zekarch *arch, type *t, uint8_t *buf, uint64_t addr) = nullptr;
  uint64_t (*integer_to_address)(zekarch *arch, type *t, const uint8_t *buf) = nullptr;
  // Registers: raw then pseudo numbers; hooks null when there are none.
  int num_regs = 0;
  int num_pseudo_regs = 0;
  type *(*register_type)(zekarch *arch, int regnum) = nullptr;
  const char *(*register_name)(zekarch *arch, int regnum) = nullptr;
  bool (*convert_register_p)(zekarch *arch, int regnum, type *t) = nullptr;
  bool (*register_to_value)(frame_info *frame, int regnum, type *t, uint8_t *buf, int *optimizedp,
                            int *unavailablep) = nullptr;
  void (*value_to_register)(frame_info *frame, int regnum, type *t, const uint8_t *buf) = nullptr;
  value *(*value_from_register)(zekarch *arch, type *t, int regnum, frame_id id) = nullptr;
  return_value_kind (*return_value)(zekarch *arch, value *function, type *valtype, regcache *regs,
                                    uint8_t *readbuf, const uint8_t *writebuf) = nullptr;

  // C++ layout: pointers to methods keep the virtual bit in the adjustment
  // word; virtual tables hold function descriptors.  Both false on SPARC.
  bool vbit_in_delta = false;
  bool vtable_function_descriptors = false;
  // Where an architecture trampoline at pc leads (0: none), and the code
  // address a function pointer designates; null hooks have no opinion.
  uint64_t (*skip_trampoline_code)(frame_info *frame, uint64_t pc) = nullptr;
  uint64_t (*convert_from_func_ptr_addr)(zekarch *arch, uint64_t addr) = nullptr;

  // Types and per-architecture data live here as long as the architecture.
  obstack storage;
  registry_fields data;
};

// Keys for per-architecture data.
extern registry_data_registry zekarch_data_registry;

// A fresh big-endian SPARC V8 record: int and long 32 bits, long long 64,
// pointers 32, IEEE single and double, 128-bit quad long double.
std::unique_ptr<zekarch> zekarch_create_sparc32();

obstack *zekarch_own_obstack(zekarch *arch);
char *zekarch_obstack_copy_string(zekarch *arch, const char *text);

registry_data *register_zekarch_data_post_init(void (*free)(void *, void *) = nullptr);
void *zekarch_data(zekarch *arch, registry_data *key);
void set_zekarch_data(zekarch *arch, registry_data *key, void *value);

inline int zekarch_byte_order_of(zekarch *a) { return a->byte_order; }
inline int zekarch_short_bit(zekarch *a) { return a->short_bit; }
inline int zekarch_int_bit(zekarch *a) { return a->int_bit; }
inline int zekarch_long_bit(zekarch *a) { return a->long_bit; }
inline int zekarch_long_long_bit(zekarch *a) { return a->long_long_bit; }
inline int zekarch_half_bit(zekarch *a) { return a->half_bit; }
inline int zekarch_float_bit(zekarch *a) { return a->float_bit; }
inline int zekarch_double_bit(zekarch *a) { return a->double_bit; }
inline int zekarch_long_double_bit(zekarch *a) { return a->long_double_bit; }
inline int zekarch_wchar_bit(zekarch *a) { return a->wchar_bit; }
inline int zekarch_ptr_bit(zekarch *a) { return a->ptr_bit; }
inline int zekarch_addr_bit(zekarch *a) { return a->addr_bit; }
inline bool zekarch_char_signed(zekarch *a) { return a->char_signed; }
inline bool zekarch_wchar_signed(zekarch *a) { return a->wchar_signed; }
inline int zekarch_addressable_memory_unit_size(zekarch *a) {
  return a->addressable_memory_unit_size;
}
inline const floatformat *const *zekarch_half_format(zekarch *a) { return a->half_format; }
inline const floatformat *const *zekarch_float_format(zekarch *a) { return a->float_format; }
inline const floatformat *const *zekarch_double_format(zekarch *a) { return a->double_format; }
inline const floatformat *const *zekarch_long_double_format(zekarch *a) {
  return a->long_double_format;
}
inline bool zekarch_vbit_in_delta(zekarch *a) { return a->vbit_in_delta; }
inline bool zekarch_vtable_function_descriptors(zekarch *a) {
  return a->vtable_function_descriptors;
}
inline uint64_t zekarch_skip_trampoline_code(zekarch *a, frame_info *frame, uint64_t pc) {
  return a->skip_trampoline_code ? a->skip_trampoline_code(frame, pc) : 0;
}
inline uint64_t zekarch_convert_from_func_ptr_addr(zekarch *a, uint64_t addr) {
  return a->convert_from_func_ptr_addr ? a->convert_from_func_ptr_addr(a, addr) : addr;
}
inline unsigned long zekarch_type_align(zekarch *a, type *t) {
  return a->type_align ? a->type_align(a, t) : 0;
}
inline bool zekarch_address_class_name_to_type_flags_p(zekarch *a) {
  return a->address_class_name_to_type_flags != nullptr;
}
inline bool zekarch_address_class_type_flags_to_name_p(zekarch *a) {
  return a->address_class_type_flags_to_name != nullptr;
}
const char *zekarch_auto_charset(zekarch *a);
const char *zekarch_auto_wide_charset(zekarch *a);

inline bool zekarch_integer_to_address_p(zekarch *a) { return a->integer_to_address != nullptr; }
inline int zekarch_num_regs(zekarch *a) { return a->num_regs; }
inline int zekarch_num_pseudo_regs(zekarch *a) { return a->num_pseudo_regs; }
inline int zekarch_num_cooked_regs(zekarch *a) { return a->num_regs + a->num_pseudo_regs; }
inline bool zekarch_convert_register_p(zekarch *a, int regnum, type *t) {
  return a->convert_register_p && a->convert_register_p(a, regnum, t);
}
