// What the type system asks of an architecture: the storage of its types,
// its byte order, pointer size, memory unit, alignment and address classes,
// the sizes and float formats of its C types, and two slots for the tables
// of ready-made types.  The architecture record installs its answers once
// at load (zek/arch); until then each ask says what is missing.
#pragma once

#include "libmoru/floatformat.h"
#include "libmoru/obstack.h"

class zekarch;
struct type;

// Byte orders as the object-file library numbers them.
enum zekarch_byte_order { ZEKARCH_BIG = 0, ZEKARCH_LITTLE = 1, ZEKARCH_UNKNOWN = 2 };

// An architecture's C type sizes in bits and its float formats (one per
// byte order).
struct type_arch_sizes {
  int short_bit, int_bit, long_bit, long_long_bit;
  int half_bit, float_bit, double_bit, long_double_bit;
  int wchar_bit, addr_bit;
  bool char_signed, wchar_signed;
  const floatformat *const *half_format;
  const floatformat *const *float_format;
  const floatformat *const *double_format;
  const floatformat *const *long_double_format;
};

// The tables an architecture keeps for the type system.
enum class type_arch_table { builtin_types, error_type };

class type_arch {
 public:
  virtual ~type_arch() = default;
  virtual obstack *storage(zekarch *arch);
  virtual int byte_order(zekarch *arch);
  virtual int ptr_bit(zekarch *arch);
  virtual int addressable_memory_unit_size(zekarch *arch);
  // The architecture's alignment of the type; 0 leaves it to the type.
  virtual unsigned long type_align(zekarch *arch, type *t);
  // False when the architecture has no address class of this name.
  virtual bool address_class_name_to_flags(zekarch *arch, const char *name, unsigned *flags);
  // Null when the architecture names no address class of these flags.
  virtual const char *address_class_flags_to_name(zekarch *arch, unsigned flags);
  virtual type_arch_sizes sizes(zekarch *arch);
  // The table kept for the type system, null until set.
  virtual void *table(zekarch *arch, type_arch_table which);
  virtual void set_table(zekarch *arch, type_arch_table which, void *table);
};

// The architecture record's answers, installed once at load; not session
// state.
void install_type_arch(type_arch &answers);
type_arch &type_arch_hooks();
