// Stabs type strings: numbers, type numbers and their slot tables, the
// built-in negative types, and the descriptor grammar up to (not into) the
// bodies of structs and unions.
#include "zek/readers/stabsread.h"

#include <cctype>
#include <cstring>
#include <string>

#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/cp_support.h"
#include "zek/support/scope_exit.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/support/registry.h"
#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

// Reads the text of stab type strings into type objects and keeps the numbered slots through which
// later strings refer back to them. Control enters at parse_stab_type and recurses through
// read_type, which consumes text by moving *pp forward and picks a reader by the descriptor
// character. Numbers go through type_slot, which finds a place in the unit's table, in a header's
// table on the objfile, or in a scratch slot. Types named before they are defined become stubs
// that resolve_stub_types fills in once the unit's symbols are known. Malformed text is not thrown
// on here: skip_bad_type moves past the string and gives the shared error type. The state is one
// process-wide object, so reset_stab_types must run before a unit's numbers are looked up, and
// release_stab_types drops what the unit left.
stab_reader_state &stab_state() {
  static stab_reader_state state;
  return state;
}

namespace {

// Built-in numbers run from -1 to -34. The switch in builtin_stab_type and the size of its cache
// both depend on this count, so the three change together.
constexpr int builtin_stab_type_count = 34;
// Type strings nest ("*" of "*" of ...); deeper text than this is refused
// rather than recursed into.
constexpr int max_type_depth = 512;
// Arguments held while parsing one method's list.
constexpr int max_method_arguments = 1024;

// No free function is registered because the table stored under this key lies on the objfile's
// obstack, unlike the header vector below, which comes from new and needs free_header_files.
registry_data *builtin_stab_types_key() {
  static registry_data *key = registry_register_data(&objfile_data_registry(), nullptr, nullptr);
  return key;
}
void free_header_files(void *, void *data) {
  delete static_cast<std::vector<included_header> *>(data);
}
registry_data *header_files_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_header_files);
  return key;
}
// Made before any objfile, so that every objfile has the slots.
[[maybe_unused]] registry_data *const stab_keys_made[] = {builtin_stab_types_key(),
                                                          header_files_key()};

type *error_type(objfile *of) { return objfile_builtin_types(of)->ot_error; }

// A minus sign counts as a start because built-in types are written as negative numbers, such as
// -16.
bool starts_type_number(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == '-';
}

// Nameless integers of a reader-given width; widths no type can have fail.
type *stab_integer(objfile *of, int64_t bits, bool is_unsigned) {
  // A width of zero passes. Callers that take the width from the text test for null and turn it
  // into skip_bad_type.
  if (bits < 0 || bits % 8 != 0 || bits > 1024) return nullptr;
  return init_type_integer(of, static_cast<int>(bits), is_unsigned, nullptr);
}

type *read_type(const char **pp, objfile *of);

// Grows a slot array to hold the index, doubling from its first size.
type **grown_slot(std::vector<type *> &slots, size_t first_size, int32_t index) {
  // The index must not be negative, since the cast would make it huge; type_slot checks that
  // first. With a first size of 160, index 500 grows the array 160, 320, 640. The returned pointer
  // goes stale at the next growth, so it must not be held across a read_type call.
  if (slots.empty()) slots.assign(first_size, nullptr);
  size_t n = slots.size();
  while (static_cast<size_t>(index) >= n) n *= 2;
  if (n != slots.size()) slots.resize(n, nullptr);
  return &slots[static_cast<size_t>(index)];
}

// Type strings are read inside a unit; without one there are no pending
// symbols to search or add to.
bool unit_open() { return current_source_file_name() != nullptr; }

// An unsized or void type has no values to count with, so the range and array readers replace it
// with int.
bool can_index(const type *t) {
  return t != nullptr && TYPE_LENGTH(t) != 0 && TYPE_CODE(t) != TYPE_CODE_VOID;
}

bool is_complete_aggregate(const type *t) {
  const int code = TYPE_CODE(t);
  return (code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION || code == TYPE_CODE_ENUM) &&
         !TYPE_STUB(t);
}

// Compares addresses, not contents: type_slot hands out these two fields when a number has no
// lasting slot, so anything stored through them is lost on the next such lookup.
bool is_scratch(type **slot) {
  return slot == &stab_state().error_scratch || slot == &stab_state().builtin_scratch;
}

}  // namespace

// The continuation rule: a backslash, or "?" ending the string, moves on to
// the next stab string.
void stabs_continue(const char **pp, objfile *of) {
  const char *p = *pp;
  if ((*p == '\\' || (*p == '?' && p[1] == '\0')) &&
      stab_state().next_symbol_text_func != nullptr) {
    // When the supplier has no further string the text becomes empty, so that callers see an
    // ordinary end of string and not a null pointer.
    const char *next = stab_state().next_symbol_text_func(of);
    *pp = next != nullptr ? next : "";
  }
}

// The vector is made on first use and belongs to the objfile's registry, which frees it. It is
// separate from the unit state, so header types outlive the unit that read them and other units of
// the same objfile can share them.
std::vector<included_header> &stabs_header_files(objfile *of) {
  auto *headers =
      static_cast<std::vector<included_header> *>(registry_data_get(&of->data, header_files_key()));
  if (headers == nullptr) {
    headers = new std::vector<included_header>();
    registry_set_data(&of->data, header_files_key(), headers);
  }
  return *headers;
}

void reset_stab_types() {
  stab_state().file_type_table.clear();
  // Entry 0 stands for the unit itself. Without it, type_slot would refuse file number 0, and with
  // it all plain numbers such as "7".
  stab_state().this_object_header_files.assign(1, 0);
}

void release_stab_types() {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity of
  // the largest unit read.
  std::vector<type *>().swap(stab_state().file_type_table);
  stab_state().previous_stab_code = 0;
  // A unit that ended in an error leaves its stubs unresolved; they belong
  // to its objfile and must not reach the next unit's resolution.
  stab_state().named_stubs.clear();
  stab_state().unnamed_stubs.clear();
}

void init_stabs_reader() {
  stab_state().named_stubs.reserve(20);
  stab_state().unnamed_stubs.reserve(20);
}

void _initialize_stabsread() {
  init_stabs_reader();
  register_stab_symbol_impls();
}

// Reads decimal, or octal after a leading 0. *bits tells the outcome: 0 means the value is good,
// -1 means malformed text or a decimal overflow, and a positive count is the width of an octal
// number too big for 64 signed bits, from which read_range_type can still learn the size. A
// terminator given in end is consumed, and the end of the string is accepted in its place. On
// malformed text *pp stays where it was.
int64_t parse_stab_number(const char **pp, int end, int *bits, int twos_complement_bits) {
  const char *p = *pp;
  int sign = 1;
  int radix = 10;
  bool overflow = false;
  int nbits = 0;
  if (*p == '-') {
    sign = -1;
    ++p;
  }
  if (*p == '0') {
    radix = 8;
    while (*p == '0') ++p;
  }
  const int64_t w = twos_complement_bits;
  bool negative = false;
  uint64_t n = 0;
  // An unsigned-looking octal number that fills the given width may be a negative value in two's
  // complement. Text with its own minus sign is left out, as is a width of zero.
  if (sign == 1 && radix == 8 && w > 0) {
    int64_t len = 0;
    while (p[len] >= '0' && p[len] <= '7') ++len;
    // The number fills the width when it has more digits than whole groups of three bits, or
    // exactly as many when the width divides by three. For 32 bits that is 11 digits, ten of three
    // bits and a leading one of two.
    if (len > w / 3 || (w % 3 == 0 && len == w / 3)) {
      // The position of the sign bit within the leading digit: bit 1 for 32 bits, bit 0 for 64
      // bits, bit 2 when the width divides by three.
      const int s = static_cast<int>((w % 3 + 2) % 3);
      const int d = *p - '0';
      if ((d & (1 << s)) != 0) {
        // The first digit carries the sign bit: accumulate the magnitude
        // 2^w - digits, one digit at a time.
        negative = true;
        // For 037777777777 at 32 bits the leading digit is 3 and the sign bit is 1, so this starts
        // at 4 - 3 = 1. Each following 7 gives 1 * 8 - 7 = 1, and the result is -1.
        n = static_cast<uint64_t>((2 << s) - d);
        nbits = d == 1 ? 1 : d <= 3 ? 2 : 3;
        ++p;
      }
    }
  }
  const uint64_t limit = static_cast<uint64_t>(INT64_MAX) / static_cast<uint64_t>(radix);
  for (;; ++p) {
    const int c = *p;
    int digit;
    if (c >= '0' && c <= '9' && c - '0' < radix)
      digit = c - '0';
    else
      break;
    // Leading zeros were skipped, so the first digit counts just the bits it needs and later ones
    // count three. For 0377 that is 2 + 3 + 3 = 8.
    if (radix == 8) nbits += nbits == 0 ? (digit == 1 ? 1 : digit <= 3 ? 2 : 3) : 3;
    // The digits go on being scanned after an overflow, because the caller needs the full bit
    // count and the position after the number.
    if (overflow) continue;
    // Tested before multiplying, so the product below cannot wrap in 64 bits; the sum is then
    // checked against the signed maximum.
    if (n > limit) {
      overflow = true;
      continue;
    }
    if (negative) {
      n = n * 8 - static_cast<uint64_t>(digit);
    } else {
      const uint64_t next = n * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
      if (next > static_cast<uint64_t>(INT64_MAX)) {
        overflow = true;
        continue;
      }
      n = next;
    }
  }
  if (end != 0) {
    if (*p != end && *p != '\0') {
      *bits = -1;
      return 0;
    }
    if (*p == end) ++p;
  }
  // More digits than the declared width can hold is malformed text. At 8 bits, 0377 needs 8 and is
  // read as -1, while 0777 needs 9 and is refused.
  if (radix == 8 && w > 0 && nbits > w) {
    *bits = -1;
    return 0;
  }
  *pp = p;
  // An overflowing octal number still moves *pp past itself and reports its width, one more if it
  // had a minus sign. A decimal one has no useful width and reports -1.
  if (overflow) {
    *bits = radix == 10 ? -1 : nbits + (sign == -1 ? 1 : 0);
    return 0;
  }
  *bits = 0;
  if (negative) return static_cast<int64_t>(0 - n);
  return sign * static_cast<int64_t>(n);
}

namespace {
// Type-number halves are 32-bit; a larger number saturates, so the range
// check refuses it.
int32_t saturate(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
}  // namespace

// Reads "(1,5)" as file 1, index 5, and a bare "7" or "-16" as an index in file 0. On failure it
// returns -1 and leaves both *pp and *typenums as they were.
int parse_type_number(const char **pp, stab_type_number *typenums) {
  const char *p = *pp;
  int bits = 0;
  if (*p == '(') {
    ++p;
    const int64_t f = parse_stab_number(&p, ',', &bits, 0);
    if (bits != 0) return -1;
    const int64_t i = parse_stab_number(&p, ')', &bits, 0);
    if (bits != 0) return -1;
    typenums->filenum = saturate(f);
    typenums->index = saturate(i);
  } else {
    const int64_t i = parse_stab_number(&p, 0, &bits, 0);
    if (bits != 0) return -1;
    typenums->filenum = 0;
    typenums->index = saturate(i);
  }
  *pp = p;
  return 0;
}

// Finds where a type number's type is kept. Null means an anonymous type, marked by file number
// -1. The result points into a table that may move, so use it at once or look it up again after
// reading more text.
type **type_slot(stab_type_number typenums, objfile *of) {
  const int32_t f = typenums.filenum, i = typenums.index;
  if (f == -1) return nullptr;
  // Negative indexes mean built-in types, and those exist only in file 0. The upper limit also
  // bounds how far damaged text can grow a table.
  const bool bad_index = i >= max_stab_type_index || (f > 0 && i < 0);
  if (f < 0 || static_cast<size_t>(f) >= stab_state().this_object_header_files.size() ||
      bad_index) {
    complaint("Invalid symbol data: type number (%d,%d) out of range at symtab pos %d.", f, i,
              stab_state().symnum);
    // The scratch slot is refilled at each use, so a definition stored through an earlier bad
    // number does not show up under the next one.
    stab_state().error_scratch = error_type(of);
    return &stab_state().error_scratch;
  }
  if (f == 0) {
    if (i < 0) {
      // Handing out a copy of the pointer keeps the cached built-in entry out of reach: a
      // definition such as "-1=..." can overwrite the scratch slot but not the objfile's table.
      stab_state().builtin_scratch = builtin_stab_type(i, of);
      return &stab_state().builtin_scratch;
    }
    return grown_slot(stab_state().file_type_table, 160, i);
  }
  // File numbers are local to the unit. This maps one to the objfile's header list, so two units
  // that include the same header under different numbers reach the same slots.
  const int32_t h = stab_state().this_object_header_files[static_cast<size_t>(f)];
  std::vector<included_header> &headers = stabs_header_files(of);
  if (h < 0 || static_cast<size_t>(h) >= headers.size()) {
    report_warning("ZEK internal error: bad real_filenum");
    stab_state().error_scratch = error_type(of);
    return &stab_state().error_scratch;
  }
  return grown_slot(headers[static_cast<size_t>(h)].types, 10, i);
}

// Gives the type object for a number, making a blank one when the slot is empty. That blank is
// what allows forward references: a later definition fills in the same object, and pointers
// already made to it stay good. An anonymous number gets a fresh object at each call.
type *type_for_number(stab_type_number typenums, objfile *of) {
  type **slot = type_slot(typenums, of);
  if (slot == nullptr) return alloc_type(of);
  if (*slot == nullptr) *slot = alloc_type(of);
  return *slot;
}

// Builds each built-in type once per objfile, on first request, and caches it. The widths are
// fixed in the switch and do not depend on the architecture: "long" (-4) is 32 bits here whatever
// the target.
type *builtin_stab_type(int typenum, objfile *of) {
  if (typenum >= 0 || typenum < -builtin_stab_type_count) {
    complaint("Unknown builtin type %d", typenum);
    return error_type(of);
  }
  registry_data *key = builtin_stab_types_key();
  auto *types = static_cast<type **>(registry_data_get(&of->data, key));
  if (types == nullptr) {
    // One extra entry lets the table be indexed directly by the negated number; entry 0 stays
    // unused. The zero fill is needed because null marks a type not built yet.
    types = static_cast<type **>(
        obstack_alloc(&of->objfile_obstack, sizeof(type *) * (builtin_stab_type_count + 1)));
    std::memset(static_cast<void *>(types), 0, sizeof(type *) * (builtin_stab_type_count + 1));
    registry_set_data(&of->data, key, types);
  }
  const int k = -typenum;
  if (types[k] != nullptr) return types[k];
  type *t = nullptr;
  auto integer = [of](int bits, bool u, const char *name) {
    return init_type_integer(of, bits, u, name);
  };
  auto flt = [of](int bits, const char *name) {
    return init_type_float(of, bits, name,
                           bits == 32 ? floatformats_ieee_single : floatformats_ieee_double);
  };
  switch (k) {
    case 1:
      t = integer(32, false, "int");
      break;
    case 2:
      t = integer(8, false, "char");
      TYPE_NOSIGN(t) = 1;
      break;
    case 3:
      t = integer(16, false, "short");
      break;
    case 4:
      t = integer(32, false, "long");
      break;
    case 5:
      t = integer(8, true, "unsigned char");
      break;
    case 6:
      t = integer(8, false, "signed char");
      break;
    case 7:
      t = integer(16, true, "unsigned short");
      break;
    case 8:
      t = integer(32, true, "unsigned int");
      break;
    case 9:
      t = integer(32, true, "unsigned");
      break;
    case 10:
      t = integer(32, true, "unsigned long");
      break;
    case 11:
      t = init_type(of, TYPE_CODE_VOID, 8, "void");
      break;
    case 12:
      t = flt(32, "float");
      break;
    case 13:
      t = flt(64, "double");
      break;
    case 14:
      t = flt(64, "long double");
      break;
    case 15:
      t = integer(32, false, "integer");
      break;
    case 16:
      t = init_type_boolean(of, 32, 1, "boolean");
      break;
    case 17:
      t = flt(32, "short real");
      break;
    case 18:
      t = flt(64, "real");
      break;
    case 19:
      t = init_type(of, TYPE_CODE_ERROR, 0, "stringptr");
      break;
    case 20:
      t = init_type_character(of, 8, 1, "character");
      break;
    case 21:
      t = init_type_boolean(of, 8, 1, "logical*1");
      break;
    case 22:
      t = init_type_boolean(of, 16, 1, "logical*2");
      break;
    case 23:
      t = init_type_boolean(of, 32, 1, "logical*4");
      break;
    case 24:
      t = init_type_boolean(of, 32, 1, "logical");
      break;
    case 25:
      // Going through this function for the component shares the cached float with -12. The call
      // returns before this entry is stored, and the recursion ends there since -12 needs no other
      // built-in.
      t = init_type_complex(of, "complex", builtin_stab_type(-12, of));
      break;
    case 26:
      t = init_type_complex(of, "double complex", builtin_stab_type(-13, of));
      break;
    case 27:
      t = integer(8, false, "integer*1");
      break;
    case 28:
      t = integer(16, false, "integer*2");
      break;
    case 29:
      t = integer(32, false, "integer*4");
      break;
    case 30:
      t = init_type_character(of, 16, 0, "wchar");
      break;
    case 31:
      t = integer(64, false, "long long");
      break;
    case 32:
      t = integer(64, true, "unsigned long long");
      break;
    case 33:
      t = integer(64, true, "logical*8");
      break;
    default:
      t = integer(64, false, "integer*8");
      break;
  }
  types[k] = t;
  return t;
}

// The common exit for text that cannot be parsed. It runs to the end of the string, and through
// continuation strings too, so that the rest of a broken type is not taken for the next symbol.
// Callers up the stack then find an empty string, which ends their loops. The result is shared and
// must not be changed in place.
type *skip_bad_type(const char **pp, objfile *of) {
  complaint("couldn't parse type; debugger out of date?");
  for (;;) {
    const char *p = *pp;
    const size_t len = std::strlen(p);
    *pp = p + len;
    if (len == 0 || (p[len - 1] != '\\' && p[len - 1] != '?') ||
        stab_state().next_symbol_text_func == nullptr)
      break;
    const char *next = stab_state().next_symbol_text_func(of);
    if (next == nullptr) break;
    *pp = next;
  }
  return error_type(of);
}

// When the architecture has no format of this width, an error type of the same length stands in,
// so that the size of whatever contains it still comes out right. A width that is not whole bytes
// becomes length 0.
type *sized_float_type(objfile *of, int bits) {
  zekarch *arch = objfile_architecture(of);
  if (zekarch_float_formats formats = zekarch_floatformat_for_type(arch, nullptr, bits))
    return init_type_float(of, bits, nullptr, formats);
  if (bits < 0 || bits % 8 != 0) bits = 0;
  return init_type(of, TYPE_CODE_ERROR, bits, nullptr);
}

// Reads ",type,type;" into an obstack array. Null is returned for malformed text or too many
// arguments, so an empty list must still return an array, with *nargs at 0.
type_field *parse_method_arguments(const char **pp, objfile *of, int *nargs, int *varargs) {
  *nargs = 0;
  *varargs = 0;
  if (**pp == ';') {
    complaint("Invalid (empty) method arguments");
    ++*pp;
    return static_cast<type_field *>(obstack_alloc(&of->objfile_obstack, sizeof(type_field)));
  }
  std::vector<type *> types;
  while (**pp != ';') {
    if (**pp != ',' || types.size() >= static_cast<size_t>(max_method_arguments)) return nullptr;
    ++*pp;
    stabs_continue(pp, of);
    types.push_back(read_type(pp, of));
  }
  ++*pp;
  // A closing void marks a fixed argument list and is not itself an argument; a list without it
  // takes variable arguments. So ",1,11;" with type 11 void gives one argument, and ",1;" gives
  // one argument plus varargs.
  if (!types.empty() && TYPE_CODE(types.back()) == TYPE_CODE_VOID) {
    types.pop_back();
  } else {
    *varargs = 1;
  }
  const size_t n = types.empty() ? 1 : types.size();
  auto *fields =
      static_cast<type_field *>(obstack_alloc(&of->objfile_obstack, sizeof(type_field) * n));
  std::memset(static_cast<void *>(fields), 0, sizeof(type_field) * n);
  for (size_t i = 0; i < types.size(); ++i) fields[i].field_type = types[i];
  *nargs = static_cast<int>(types.size());
  return fields;
}

// A stub with a name is later matched by that name among the unit's tags. One without a name can
// be found again only through its number, so the number is kept beside it.
void remember_stub_type(type *t, stab_type_number typenums) {
  if (TYPE_NAME(t) != nullptr)
    stab_state().named_stubs.push_back(t);
  else
    stab_state().unnamed_stubs.push_back({typenums, t});
}

namespace {
// A tag of the unit's file scope: class LOC_TYPEDEF in STRUCT_DOMAIN whose
// type has the code, the name and, when asked, the instance flags.
type *find_pending_tag(int code, const char *name, const type *flags_of) {
  pending **list = unit_open() ? get_file_symbols() : nullptr;
  if (list == nullptr) return nullptr;
  for (pending *link = *list; link != nullptr; link = link->next) {
    for (int i = 0; i < link->nsyms; ++i) {
      symbol *sym = link->syms[i];
      if (sym->aclass() != LOC_TYPEDEF || sym->domain != STRUCT_DOMAIN || sym->sym_type == nullptr)
        continue;
      type *t = sym->sym_type;
      if (TYPE_CODE(t) != code || TYPE_NAME(t) == nullptr || std::strcmp(TYPE_NAME(t), name) != 0)
        continue;
      if (flags_of != nullptr && TYPE_INSTANCE_FLAGS(t) != TYPE_INSTANCE_FLAGS(flags_of)) continue;
      return t;
    }
  }
  return nullptr;
}
}  // namespace

// Must run while the unit's file symbols and type tables are still in place, since named stubs are
// looked up in the first and unnamed ones in the second. Stubs are overwritten in place, so types
// that already point at them see the full definition. Both lists are empty afterwards.
void resolve_stub_types(objfile *of) {
  for (type *t : stab_state().named_stubs) {
    const int code = TYPE_CODE(t);
    if (code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION || code == TYPE_CODE_ENUM) {
      // A stub that was defined through its own number since it was recorded is already complete.
      if (!TYPE_STUB(t)) continue;
      if (TYPE_NAME(t) == nullptr) {
        complaint("need a type name");
        continue;
      }
      // The flags are passed so that a const or volatile variant is not replaced by a tag with
      // other flags.
      if (type *found = find_pending_tag(code, TYPE_NAME(t), t)) {
        if (found != t) {
          replace_type(t, found);
          drop_fields_holding_struct_of(t, of);
        }
      }
    } else {
      complaint("forward-referenced types left unresolved, type code %d.", code);
    }
  }
  stab_state().named_stubs.clear();
  for (const stab_unnamed_stub &stub : stab_state().unnamed_stubs) {
    type **slot = type_slot(stub.typenums, of);
    if (slot == nullptr || *slot == nullptr) continue;
    type *now = *slot;
    // If the slot still holds the stub, either it was filled in place or no definition came, and
    // there is nothing to copy. An undefined type in the slot would only replace one blank by
    // another.
    if (now != stub.t && TYPE_CODE(now) != TYPE_CODE_UNDEF) {
      stub.t->instance_flags = now->instance_flags;
      replace_type(stub.t, now);
      drop_fields_holding_struct_of(stub.t, of);
    }
  }
  stab_state().unnamed_stubs.clear();
}

void report_struct_redefinition(type *t) {
  const char *kind = "";
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_STRUCT:
      kind = "struct ";
      break;
    case TYPE_CODE_UNION:
      kind = "union ";
      break;
    case TYPE_CODE_ENUM:
      kind = "enum ";
      break;
    default:
      break;
  }
  if (TYPE_NAME(t) != nullptr)
    complaint("struct/union type gets multiply defined: %s%s", kind, TYPE_NAME(t));
  else
    complaint("struct/union type gets multiply defined: %s%s", "", "<unknown>");
}

// The variants of a type form a ring through type_chain, and each carries its own length. Those
// made before the definition have length 0 and receive it here; one that already has a length
// points to a second definition.
void propagate_struct_length(type *t) {
  for (type *v = t->type_chain; v != nullptr && v != t; v = v->type_chain) {
    if (TYPE_LENGTH(v) == 0)
      v->length = t->length;
    else
      report_struct_redefinition(v);
  }
}

namespace {

// Ranges ("r"), after the descriptor.
type *read_range_type(const char **pp, stab_type_number typenums, int64_t type_size, objfile *of) {
  const char *orig = *pp;
  stab_type_number rangenums{};
  if (parse_type_number(pp, &rangenums) != 0) return skip_bad_type(pp, of);
  const bool self = rangenums.filenum == typenums.filenum && rangenums.index == typenums.index;
  bool defined = false;
  // The base type is defined inside the range, as in "r5=...". The text is rewound so that
  // read_type sees the number too and stores the definition, and the basic-type patterns are then
  // skipped.
  if (**pp == '=') {
    *pp = orig;
    read_type(pp, of);
    defined = true;
  }
  if (**pp == ';') ++*pp;
  // Without a size attribute the width is 0, which turns off the two's complement reading of octal
  // bounds.
  const int w = type_size > 0 && type_size <= INT32_MAX ? static_cast<int>(type_size) : 0;
  int bl = 0, bu = 0;
  const int64_t l = parse_stab_number(pp, ';', &bl, w);
  const int64_t u = parse_stab_number(pp, ';', &bu, w);
  if (bl == -1 || bu == -1) return skip_bad_type(pp, of);
  zekarch *arch = objfile_architecture(of);
  type *result = nullptr;
  if (!defined) {
    // At least one bound did not fit in 64 signed bits, so the widths decide. Bounds 0 and
    // 01777777777777777777777 give bu = 64 and an unsigned 64-bit integer. Bounds
    // 01000000000000000000000 and 0777777777777777777777 give bl = 64 with u at the signed
    // maximum, and so a signed one.
    if (bl != 0 || bu != 0) {
      if (bl <= type_size && bu <= type_size)
        result = stab_integer(of, type_size, !(bl == type_size && bl > bu));
      else if (bl == 0 && l == 0 && bu != 0)
        result = stab_integer(of, bu, true);
      else if (bl != 0 && bu != 0 && bl == bu + 1)
        result = stab_integer(of, bl, false);
      else if (bu == 0 && bl == 64 && u == INT64_MAX)
        result = stab_integer(of, 64, false);
      return result != nullptr ? result : skip_bad_type(pp, of);
    }
    // A range over itself from 0 to 0 spells void.
    if (self && l == 0 && u == 0) return init_type(of, TYPE_CODE_VOID, 8, nullptr);
    // A positive lower bound with an upper bound of 0 gives a float's size in bytes: "4;0;" is a
    // 32-bit float. The limit keeps l * 8 within an int.
    if (u == 0 && l > 0) {
      if (l > 1024 * 1024) return skip_bad_type(pp, of);
      type *f = sized_float_type(of, static_cast<int>(l * 8));
      return self ? init_type_complex(of, nullptr, f) : f;
    }
    // The upper bound -1 is an unsigned maximum that wrapped. The size attribute gives the width
    // if there is one, else the target's int does.
    if (l == 0 && u == -1) {
      const int64_t bits = type_size > 0 ? type_size : zekarch_int_bit(arch);
      result = stab_integer(of, bits, true);
      return result != nullptr ? result : skip_bad_type(pp, of);
    }
    // A self-range of 0 to 127 is plain char, marked as having no stated sign.
    if (self && l == 0 && u == 127) {
      type *t = stab_integer(of, 8, false);
      TYPE_NOSIGN(t) = 1;
      return t;
    }
    if (l == 0) {
      // A negative upper bound is a size in bytes: "0;-4;" is an unsigned 32-bit integer. The
      // limit is checked before multiplying by 8.
      if (u < 0) {
        result = u < -(1 << 20) ? nullptr : stab_integer(of, -u * 8, true);
        return result != nullptr ? result : skip_bad_type(pp, of);
      }
      uint64_t rest = static_cast<uint64_t>(u);
      int nbytes = 0;
      // Counts the all-ones bytes from the bottom. For 65535 the loop runs twice and leaves 0,
      // giving an unsigned 16-bit integer. 99 leaves a remainder, and 16777215 has three bytes,
      // which is not a power of two, so both stay ranges.
      while ((rest & 0xff) == 0xff) {
        ++nbytes;
        rest >>= 8;
      }
      if (rest == 0 && (nbytes & (nbytes - 1)) == 0) return stab_integer(of, nbytes * 8, true);
    } else if (u == 0 && l < 0 && (self || l == -zekarch_long_long_bit(arch) / 8)) {
      result = l < -(1 << 20) ? nullptr : stab_integer(of, -l * 8, false);
      return result != nullptr ? result : skip_bad_type(pp, of);
    } else if (l == -u - 1 && (u == 127 || u == 32767 || u == 2147483647)) {
      return stab_integer(of, u == 127 ? 8 : u == 32767 ? 16 : 32, false);
    }
  }
  type *index_type = nullptr;
  if (self) {
    index_type = objfile_builtin_types(of)->ot_int;
  } else {
    type **slot = type_slot(rangenums, of);
    index_type = slot != nullptr ? *slot : nullptr;
    // A type still without a size (a placeholder, a stub), or void, cannot
    // index.
    if (!can_index(index_type)) {
      complaint("base type %d of range type is not defined", rangenums.index);
      index_type = objfile_builtin_types(of)->ot_int;
    }
  }
  return make_constant_range_type(nullptr, index_type, l, u);
}

// Whether T comes back to DEFINED through the targets of pointers,
// references, functions, typedefs and arrays: only damaged text makes
// such a cycle (a struct or union always lies on a real one).
bool leads_back(type *t, const type *defined) {
  if (defined == nullptr) return false;
  for (int steps = 0; t != nullptr && steps < 4096; ++steps) {
    // Comparing main types also catches the const or volatile variants of the type being defined.
    // The step limit ends the walk on a cycle that does not pass through that type.
    if (t->main_type == defined->main_type) return true;
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_PTR:
      case TYPE_CODE_REF:
      case TYPE_CODE_RVALUE_REF:
      case TYPE_CODE_FUNC:
      case TYPE_CODE_TYPEDEF:
      case TYPE_CODE_ARRAY:
        t = TYPE_TARGET_TYPE(t);
        break;
      default:
        return false;
    }
  }
  return false;
}

// The type a pointer, reference, function or array type is built on.
// One that leads back to the type being defined ("2=f2", "3=*4=*3")
// would make a type no printing or walk could finish: it becomes void, as
// a type defined as itself does.
type *cut_cycle(type *target, const type *defined, objfile *of) {
  return leads_back(target, defined) ? builtin_stab_type(-11, of) : target;
}

// The slot of the type being defined (none for an anonymous one), looked
// up after every read inside its definition: that read may grow the table
// the slot lives in.
type **defined_slot(stab_type_number typenums, objfile *of) {
  return typenums.filenum != -1 ? type_slot(typenums, of) : nullptr;
}

// Reads the target first and looks up the slot afterwards. In "3=*4=*3" the inner 3 puts a blank
// in slot 3 and type 4 becomes a pointer to it; back in the outer definition that slot leads back,
// so the target becomes void. An empty slot means nothing inside referred to this number, and
// there is no cycle to cut.
type *read_target_type(const char **pp, stab_type_number typenums, objfile *of) {
  type *target = read_type(pp, of);
  type **slot = defined_slot(typenums, of);
  return cut_cycle(target, slot != nullptr ? *slot : nullptr, of);
}

// Arrays ("a"), after the "r".
type *read_array_type(const char **pp, type *t, objfile *of) {
  type *index_type = read_type(pp, of);
  if (**pp != ';') return skip_bad_type(pp, of);
  ++*pp;
  bool adjustable = false;
  int bits = 0;
  auto bound = [&]() -> int64_t {
    // A bound that starts with neither a digit nor a minus sign has one letter before its number
    // and is not a constant. The array then gets bounds 0 to -1, an empty one.
    if (!std::isdigit(static_cast<unsigned char>(**pp)) && **pp != '-') {
      if (**pp != '\0') ++*pp;
      adjustable = true;
    }
    return parse_stab_number(pp, ';', &bits, 0);
  };
  int64_t lower = bound();
  if (bits != 0) return skip_bad_type(pp, of);
  int64_t upper = bound();
  if (bits != 0) return skip_bad_type(pp, of);
  type *element = cut_cycle(read_type(pp, of), t, of);
  if (adjustable) {
    lower = 0;
    upper = -1;
  }
  if (!can_index(index_type)) index_type = objfile_builtin_types(of)->ot_int;
  type *range = make_constant_range_type(nullptr, index_type, lower, upper);
  return make_array_type(t, element, range);
}

// Enumerations ("e"): enumerators become constants of the unit's file scope.
type *read_enum_type(const char **pp, type *t, objfile *of) {
  pending **symlist = unit_open() ? get_file_symbols() : nullptr;
  if (symlist == nullptr) return skip_bad_type(pp, of);
  // Remembers where the symbol list ended before this enumeration, so that the walk at the end can
  // tell its enumerators from older symbols.
  pending *osyms = *symlist;
  const int o_nsyms = osyms != nullptr ? osyms->nsyms : 0;
  // A leading minus introduces a base type, which is skipped up to its colon and not used.
  if (**pp == '-') {
    const char *colon = std::strchr(*pp, ':');
    if (colon == nullptr) return skip_bad_type(pp, of);
    *pp = colon + 1;
  }
  bool unsigned_enum = true;
  int nsyms = 0;
  subfile *sf = unit_open() ? get_current_subfile() : nullptr;
  while (**pp != '\0' && **pp != ';' && **pp != ',') {
    stabs_continue(pp, of);
    const char *colon = std::strchr(*pp, ':');
    if (colon == nullptr) return skip_bad_type(pp, of);
    const char *name = static_cast<const char *>(
        obstack_copy0(&of->objfile_obstack, *pp, static_cast<size_t>(colon - *pp)));
    *pp = colon + 1;
    int bits = 0;
    const int64_t n = parse_stab_number(pp, ',', &bits, 0);
    if (bits != 0) return skip_bad_type(pp, of);
    symbol *sym = new_symbol(of);
    sym->linkage_name = name;
    sym->source_name = name;
    sym->lang = sf != nullptr ? sf->lang : language_c;
    sym->set_aclass_index(LOC_CONST);
    sym->domain = VAR_DOMAIN;
    sym->value.ivalue = n;
    // One negative value is enough to make the enumeration signed.
    if (n < 0) unsigned_enum = false;
    const pending *head = *symlist;
    const int head_count = head != nullptr ? head->nsyms : 0;
    append_pending_symbol(sym, symlist);
    // The list refuses some names; only kept symbols become enumerators.
    if (*symlist != head || (head != nullptr && head->nsyms != head_count)) ++nsyms;
  }
  if (**pp == ';') ++*pp;
  t->length = static_cast<uint64_t>(zekarch_int_bit(objfile_architecture(of)) / 8);
  propagate_struct_length(t);
  type_set_code(t, TYPE_CODE_ENUM);
  TYPE_STUB(t) = 0;
  if (unsigned_enum) TYPE_UNSIGNED(t) = 1;
  TYPE_NFIELDS(t) = static_cast<short>(nsyms);
  TYPE_FIELDS(t) = static_cast<type_field *>(
      type_obstack_zalloc(t, sizeof(type_field) * static_cast<size_t>(nsyms > 0 ? nsyms : 1)));
  // The newest symbols sit at the head link's end; walk back to the old head.
  int n = nsyms;
  // Fields are filled from the last to the first while walking from newest to oldest, so they end
  // in source order. If the old head held 3 symbols and 2 were added to it, j runs 4, 3 and n runs
  // 1, 0. The symbols get their type only now because it was not complete while they were read.
  for (pending *link = *symlist; link != nullptr && n > 0; link = link->next) {
    const int stop = link == osyms ? o_nsyms : 0;
    for (int j = link->nsyms - 1; j >= stop && n > 0; --j) {
      symbol *sym = link->syms[j];
      sym->sym_type = t;
      --n;
      TYPE_FIELD_NAME(t, n) = sym->linkage_name;
      TYPE_FIELD(t, n).loc.enumval = sym->value.ivalue;
      TYPE_FIELD_BITSIZE(t, n) = 0;
    }
    if (link == osyms) break;
  }
  return t;
}

// Cross references ("x"), after the "x".
type *read_cross_reference(const char **pp, stab_type_number typenums, objfile *of) {
  int code = TYPE_CODE_STRUCT;
  switch (**pp) {
    case 's':
      code = TYPE_CODE_STRUCT;
      break;
    case 'u':
      code = TYPE_CODE_UNION;
      break;
    case 'e':
      code = TYPE_CODE_ENUM;
      break;
    default:
      complaint("Unrecognized cross-reference type `%c'", **pp);
      break;
  }
  if (**pp != '\0') ++*pp;
  const char *start = *pp;
  const char *colon = std::strchr(start, ':');
  if (colon == nullptr) return skip_bad_type(pp, of);
  const char *angle = std::strchr(start, '<');
  // A template name may hold "::" inside its brackets, and the first colon is then not the end.
  // For "List<ns::T>:" the scan starts at the "<" and stops at the first colon with the nesting
  // back at 0, the last character.
  if (angle != nullptr && angle < colon && colon[1] == ':') {
    int nesting = 0;
    const char *p = angle;
    for (; *p != '\0'; ++p) {
      if (*p == '<')
        ++nesting;
      else if (*p == '>')
        --nesting;
      else if (*p == ':' && nesting == 0)
        break;
    }
    if (*p != ':') return skip_bad_type(pp, of);
    colon = p;
  }
  const std::string text(start, static_cast<size_t>(colon - start));
  const char *name = nullptr;
  subfile *sf = unit_open() ? get_current_subfile() : nullptr;
  // C++ names are put in canonical form, so that different spellings of one template name match in
  // find_pending_tag. Either way the name is copied to the obstack, since the type keeps it.
  if (sf != nullptr && sf->lang == language_cplus) {
    const std::string canonical = cp_canonical_name_string(text.c_str());
    if (!canonical.empty())
      name = static_cast<const char *>(
          obstack_copy0(&of->objfile_obstack, canonical.data(), canonical.size()));
  }
  if (name == nullptr)
    name = static_cast<const char *>(obstack_copy0(&of->objfile_obstack, text.data(), text.size()));
  *pp = colon + 1;
  if (type *found = find_pending_tag(code, name, nullptr)) {
    if (typenums.filenum != -1) {
      if (type **slot = type_slot(typenums, of)) *slot = found;
    }
    return found;
  }
  type *t = type_for_number(typenums, of);
  // The code is set before the stub is remembered because resolve_stub_types accepts only structs,
  // unions and enums from the named list.
  type_set_code(t, code);
  TYPE_NAME(t) = name;
  if (code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION) {
    TYPE_SPECIFIC_FIELD(t) = TYPE_SPECIFIC_CPLUS_STUFF;
    TYPE_CPLUS_SPECIFIC(t) = const_cast<cplus_struct_info *>(&cplus_struct_default);
  }
  TYPE_STUB(t) = 1;
  remember_stub_type(t, typenums);
  return t;
}

// Sun integers ("b"), after the "b".
type *read_sun_builtin_type(const char **pp, objfile *of) {
  bool is_unsigned;
  if (**pp == 's')
    is_unsigned = false;
  else if (**pp == 'u')
    is_unsigned = true;
  else
    return skip_bad_type(pp, of);
  ++*pp;
  bool boolean = false;
  if (**pp == 'c')
    ++*pp;
  else if (**pp == 'b') {
    boolean = true;
    ++*pp;
  }
  int bits = 0;
  // The first two numbers are read only to get past them; the third is the width in bits.
  // "s4;0;32;" gives a signed 32-bit integer, and a width of 0 gives void.
  parse_stab_number(pp, ';', &bits, 0);
  if (bits != 0) return skip_bad_type(pp, of);
  parse_stab_number(pp, ';', &bits, 0);
  if (bits != 0) return skip_bad_type(pp, of);
  const int64_t nbits = parse_stab_number(pp, 0, &bits, 0);
  if (bits != 0) return skip_bad_type(pp, of);
  if (**pp == ';') ++*pp;
  if (nbits == 0) {
    type *t = init_type(of, TYPE_CODE_VOID, 8, nullptr);
    if (is_unsigned) TYPE_UNSIGNED(t) = 1;
    return t;
  }
  if (nbits < 0 || nbits % 8 != 0 || nbits > 1024) return skip_bad_type(pp, of);
  if (boolean) return init_type_boolean(of, static_cast<int>(nbits), is_unsigned, nullptr);
  return init_type_integer(of, static_cast<int>(nbits), is_unsigned, nullptr);
}

// Sun floats ("R"), after the "R".
type *read_sun_floating_type(const char **pp, objfile *of) {
  int bits = 0;
  const int64_t kind = parse_stab_number(pp, ';', &bits, 0);
  if (bits != 0) return skip_bad_type(pp, of);
  const int64_t bytes = parse_stab_number(pp, ';', &bits, 0);
  if (bits != 0 || bytes < 0 || bytes > 1024 * 1024) return skip_bad_type(pp, of);
  const int nbits = static_cast<int>(bytes * 8);
  // These kinds are complex numbers whose byte count covers both parts. "3;8;" is 64 bits and so a
  // pair of 32-bit floats, which is why the total must divide by 16.
  if (kind == 3 || kind == 4 || kind == 5) {
    if (nbits % 16 != 0) return skip_bad_type(pp, of);
    return init_type_complex(of, nullptr, sized_float_type(of, nbits / 2));
  }
  return sized_float_type(of, nbits);
}

// Prototyped functions ("g"), after the "g".
type *read_prototyped_function(const char **pp, const char *g, stab_type_number typenums,
                               objfile *of) {
  // Reads a return type, then argument types with no separator up to "#": "(0,1)(0,2)(0,3)#"
  // returns (0,1) and takes two arguments. A failed read leaves an empty string, which ends the
  // loop.
  type *return_type = read_target_type(pp, typenums, of);
  type *func = function_type_build(return_type, defined_slot(typenums, of));
  std::vector<type *> args;
  while (**pp != '\0' && **pp != '#') args.push_back(read_type(pp, of));
  if (**pp == '#')
    ++*pp;
  else
    complaint("Prototyped function type didn't end arguments with `#':\n%s", g);
  // A single void argument spells an empty list, as in C.
  if (args.size() == 1 && TYPE_CODE(args[0]) == TYPE_CODE_VOID) args.clear();
  if (!args.empty()) {
    TYPE_FIELDS(func) =
        static_cast<type_field *>(type_obstack_zalloc(func, sizeof(type_field) * args.size()));
    for (size_t i = 0; i < args.size(); ++i) TYPE_FIELD_TYPE(func, i) = args[i];
  }
  TYPE_NFIELDS(func) = static_cast<short>(args.size());
  TYPE_PROTOTYPED(func) = 1;
  return func;
}

// Reads one type at *pp: a plain number refers to a type, a number with "=" defines one, and
// anything else is an anonymous type. For a definition the number stays in typenums so that each
// branch can fill the slot. The depth count is undone on every way out.
type *read_type(const char **pp, objfile *of) {
  ++stab_state().depth;
  scope_exit undepth([] { --stab_state().depth; });
  if (stab_state().depth > max_type_depth) return skip_bad_type(pp, of);
  stab_type_number typenums{-1, -1};
  // A definition through a slot that keeps nothing (an out-of-range or
  // built-in number) is parsed as an anonymous type.
  bool out_of_range = false;
  type *kept = nullptr;
  if (starts_type_number(**pp)) {
    if (parse_type_number(pp, &typenums) != 0) return skip_bad_type(pp, of);
    if (**pp != '=') {
      type *t = type_for_number(typenums, of);
      // The type is used before its definition. Remembering it at each such use lets
      // resolve_stub_types fill the blank even if the definition lands in the slot as another
      // object.
      if (TYPE_CODE(t) == TYPE_CODE_UNDEF) remember_stub_type(t, typenums);
      return t;
    }
    ++*pp;
    type **slot = type_slot(typenums, of);
    if (is_scratch(slot)) {
      out_of_range = slot == &stab_state().error_scratch;
      // Dropping the number makes the branches below build a fresh type, so the shared error type
      // or a cached built-in is not rebuilt in place.
      typenums = {-1, -1};
    } else if (slot != nullptr && *slot != nullptr && **pp != 's' && **pp != 'u' &&
               is_complete_aggregate(*slot)) {
      // Bases, vtable owners and members point into a complete struct,
      // union or enum: a second definition is read apart and dropped.
      report_struct_redefinition(*slot);
      kept = *slot;
      typenums = {-1, -1};
    }
  }
  const char *desc_start = *pp;
  int64_t type_size = -1;
  bool is_string = false, is_vector = false;
  // Attributes such as "@s16;" come before the descriptor. An "@" followed by a type number is no
  // attribute but a member pointer, and is left for the switch.
  while (**pp == '@' && !starts_type_number((*pp)[1])) {
    const char *semi = std::strchr(*pp, ';');
    if (semi == nullptr) return skip_bad_type(pp, of);
    const char *a = *pp + 1;
    switch (*a) {
      case 's': {
        int64_t v = 0;
        bool neg = false;
        const char *q = a + 1;
        if (*q == '-') {
          neg = true;
          ++q;
        }
        // The digits stop adding up once the value passes the 32-bit maximum, so a long run of
        // them cannot overflow. A size below 1 counts as not given.
        for (; std::isdigit(static_cast<unsigned char>(*q)); ++q)
          if (v < INT32_MAX) v = v * 10 + (*q - '0');
        if (neg) v = -v;
        type_size = v < 1 ? -1 : v;
        break;
      }
      case 'S':
        is_string = true;
        break;
      case 'V':
        is_vector = true;
        break;
      default:
        break;
    }
    *pp = semi + 1;
  }
  const char descriptor = **pp;
  if (descriptor != '\0') ++*pp;
  type *t = nullptr;
  bool store = false;
  switch (descriptor) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case '(':
    case '-': {
      // The character is the first of a type number, so it is put back for the inner read.
      --*pp;
      type *xtype = type_for_number(typenums, of);
      // The code is set before the inner read. In "11=11" that read then finds a typedef and not
      // an undefined type, so it is not recorded as a stub, and it returns the same object.
      type_set_code(xtype, TYPE_CODE_TYPEDEF);
      type *target = read_type(pp, of);
      // A type defined as itself is how void is written.
      if (target == xtype) {
        type_set_code(xtype, TYPE_CODE_VOID);
        xtype->length = 1;
      } else if (type_size == -1 && !is_string) {
        TYPE_TARGET_TYPE(xtype) = target;
        TYPE_TARGET_STUB(xtype) = 1;
      } else {
        replace_type(xtype, target);
        TYPE_NAME(xtype) = nullptr;
      }
      drop_fields_holding_struct_of(xtype, of);
      t = xtype;
      break;
    }
    case '*': {
      type *target = read_target_type(pp, typenums, of);
      t = pointer_type_build(target, defined_slot(typenums, of));
      break;
    }
    case '&': {
      type *target = read_target_type(pp, typenums, of);
      t = make_reference_type(target, defined_slot(typenums, of), TYPE_CODE_REF);
      break;
    }
    case 'f': {
      type *target = read_target_type(pp, typenums, of);
      t = function_type_build(target, defined_slot(typenums, of));
      break;
    }
    case 'g':
      t = read_prototyped_function(pp, desc_start, typenums, of);
      break;
    case 'k': {
      type *target = read_type(pp, of);
      // The target's volatile flag is carried over, so const applied to a volatile type keeps
      // both; the "B" case does the same the other way round.
      t = make_cv_type(1, TYPE_VOLATILE(target), target, defined_slot(typenums, of));
      break;
    }
    case 'B': {
      type *target = read_type(pp, of);
      t = make_cv_type(TYPE_CONST(target), 1, target, defined_slot(typenums, of));
      break;
    }
    case '@': {
      type *domain = read_type(pp, of);
      if (**pp != ',') return skip_bad_type(pp, of);
      ++*pp;
      type *member = read_type(pp, of);
      // Looked up after both inner reads, which may themselves have put a blank for this number in
      // the slot; that object is then the one filled in.
      t = type_for_number(typenums, of);
      make_memberptr_in_place(t, domain, member);
      break;
    }
    case '#':
      // A doubled "#" is the short form with only a return type. The single form has a class, a
      // return type and an argument list ending in a semicolon.
      if (**pp == '#') {
        ++*pp;
        type *return_type = read_type(pp, of);
        if (**pp != ';')
          complaint("invalid (minimal) member type data format at symtab pos %d.",
                    stab_state().symnum);
        if (**pp != '\0') ++*pp;
        t = make_stub_method_type(return_type);
        store = true;
      } else {
        type *domain = read_type(pp, of);
        if (**pp != ',') return skip_bad_type(pp, of);
        ++*pp;
        type *return_type = read_type(pp, of);
        int nargs = 0, varargs = 0;
        type_field *args = parse_method_arguments(pp, of, &nargs, &varargs);
        if (args == nullptr) return skip_bad_type(pp, of);
        t = type_for_number(typenums, of);
        reset_to_method_type(t, domain, return_type, args, nargs, varargs);
      }
      break;
    case 'x':
      t = read_cross_reference(pp, typenums, of);
      break;
    case 'r':
      t = read_range_type(pp, typenums, type_size, of);
      store = true;
      break;
    case 'b':
      t = read_sun_builtin_type(pp, of);
      store = true;
      break;
    case 'R':
      t = read_sun_floating_type(pp, of);
      store = true;
      break;
    case 'a':
      if (**pp != 'r') return skip_bad_type(pp, of);
      ++*pp;
      t = read_array_type(pp, type_for_number(typenums, of), of);
      // A failed array comes back as the shared error type, which must not be turned into a string
      // or vector.
      if (t != error_type(of)) {
        if (is_string) TYPE_CODE(t) = TYPE_CODE_STRING;
        if (is_vector) mark_array_as_vector(t);
      }
      break;
    case 'S':
      t = make_set_type(nullptr, read_type(pp, of));
      store = true;
      break;
    case 'e':
      t = read_enum_type(pp, type_for_number(typenums, of), of);
      store = true;
      break;
    case 's':
    case 'u':
      t = parse_struct_body(pp, type_for_number(typenums, of),
                            descriptor == 's' ? TYPE_CODE_STRUCT : TYPE_CODE_UNION, of);
      break;
    default:
      if (descriptor != '\0') --*pp;
      return skip_bad_type(pp, of);
  }
  // The error type is shared: kept in a slot, a later definition through
  // that slot would rebuild it in place.
  if (store && t != nullptr && t != error_type(of) && typenums.filenum != -1) {
    if (type **s = type_slot(typenums, of)) *s = t;
  }
  if (t == nullptr) {
    report_warning("ZEK internal error, type is NULL in stabsread.c.");
    return skip_bad_type(pp, of);
  }
  // The size attribute is in bits and is rounded up to bytes: 12 gives (12 + 7) / 8 = 2.
  if (type_size != -1) t->length = static_cast<uint64_t>((type_size + 7) / 8);
  // The definition was parsed to get past its text. An out-of-range number yields the error type,
  // and a repeated definition yields the first one, which other types may already use.
  if (out_of_range) return error_type(of);
  if (kept != nullptr) return kept;
  return t;
}

}  // namespace

type *parse_stab_type(const char **pp, objfile *of) { return read_type(pp, of); }

// Replaces the whole reader state, including both stub lists and the continuation function. Header
// tables and built-in types are stored with their objfile and are not touched.
void _install_stabsread() {
  // A new session has read no stabs: nothing of the last unit read stays.
  register_session_reset([] { stab_state() = stab_reader_state{}; });
}
