// Counted values and print settings of the front ends: see value_ref.h.
// value_ops.h declares the function value_ref (a reference to a value),
// which hides the class of that name: it comes after the interface's
// headers, and the definitions here name the class in full.
#include "zek/api/value_ref.h"

#include <new>
#include <type_traits>

#include <algorithm>

#include "zek/api/symbol_handles.h"
#include "zek/api/target_io.h"
#include "zek/arch/arch_values.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/cxx_abi.h"
#include "zek/value/eval.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/parse.h"
#include "zek/value/target_float.h"
#include "zek/value/type_compare.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_hooks.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_ref_record.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zek/value_record/value_contents.h"
#include "zek/value_record/value_record.h"
#include "zek/arch/arch_handles.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/types/type_handles.h"
#include "zeksupport/errors.h"

// Carries out what front ends ask of values by passing the record behind a value_ref to the
// evaluator and wrapping what comes back. ref_of counts a reference beside the value chain's own,
// while kept_ref_of and detached() take the value off the chain. print_settings builds its options
// inside a byte buffer, reached through get() and edit(). Binary operators go from
// binary_operation to binary_on_records, which handles pointers itself and leaves the rest to
// binop_general. A value_scope brackets a stretch of work and releases the values chained since it
// began.
static_assert(sizeof(value_print_options) <= 96 && alignof(value_print_options) <= 8,
              "print_settings holds the options in place");
// The options live in a raw byte buffer, for which the language runs no destructor by itself. A
// member such as a std::string added to value_print_options would therefore fail here at build
// time.
static_assert(std::is_trivially_copyable_v<value_print_options> &&
                  std::is_trivially_destructible_v<value_print_options>,
              "print_settings copies the options as bytes");

// The way in and out of a value_ref for the code beneath the front ends.
struct value_ref_access {
  using ref = class value_ref;
  // Null gives an empty reference. Otherwise the value stays on the chain and gains one more
  // count, so it lives until both holders have let go.
  static ref counted(value *v) {
    return ref(v ? value_counted_ref::new_reference(v) : value_counted_ref());
  }
  // Once off the chain, the value is no longer touched when the chain's temporaries are released;
  // the reference alone keeps it.
  static ref kept(value *v) { return ref(value_detach_from_chain(v)); }
  static value *record(const ref &r) { return r.held_.get(); }
};

// A constructor has to build the options in bytes_ with placement new, because get() and edit()
// assume that an object is already there.
print_settings::print_settings() { copy_user_print_options(new (bytes_) value_print_options); }

print_settings::print_settings(const value_print_options &opts) {
  new (bytes_) value_print_options(opts);
}

print_settings::print_settings(const print_settings &other) {
  new (bytes_) value_print_options(other.get());
}

print_settings &print_settings::operator=(const print_settings &other) {
  edit() = other.get();
  return *this;
}

namespace {

bool &flag_of(value_print_options &opts, print_flag which) {
  switch (which) {
    case print_flag::raw:
      return opts.raw;
    case print_flag::pretty_arrays:
      return opts.pretty_arrays;
    case print_flag::pretty_structs:
      return opts.pretty_structs;
    case print_flag::array_indexes:
      return opts.array_indexes;
    case print_flag::symbols:
      return opts.symbols;
    case print_flag::unions:
      return opts.unions;
    case print_flag::deref_refs:
      return opts.deref_refs;
    case print_flag::actual_objects:
      return opts.actual_objects;
    case print_flag::static_members:
      return opts.static_members;
    case print_flag::summary:
      return opts.summary;
    case print_flag::addresses:
      return opts.addresses;
  }
  return opts.raw;
}

}  // namespace

// flag_of hands out a writable reference so that it can serve set() too; here the flag is only
// read, so the settings stay unchanged.
bool print_settings::flag(print_flag which) const {
  return flag_of(const_cast<print_settings *>(this)->edit(), which);
}

print_settings &print_settings::set(print_flag which, bool on) {
  flag_of(edit(), which) = on;
  return *this;
}

// Arrays follow their own flag alone. For anything else an explicit pretty_format wins over
// pretty_structs: with the format off and pretty_structs on the answer is false, while with the
// default format it is true.
bool print_settings::pretty(bool is_array) const {
  const value_print_options &opts = get();
  if (is_array) return opts.pretty_arrays;
  if (opts.pretty_format != pretty_format_default) return opts.pretty_format == pretty_format_on;
  return opts.pretty_structs;
}

unsigned print_settings::max_elements() const { return get().max_elements; }

void print_settings::set_max_elements(unsigned count) { edit().max_elements = count; }

void print_settings::set_repeat_threshold(unsigned count) { edit().repeat_threshold = count; }

int print_settings::max_depth() const { return get().max_depth; }

void print_settings::set_max_depth(int depth) { edit().max_depth = depth; }

void print_settings::set_format(char format) { edit().format = format; }

// std::launder is needed to reach the object that placement new made in the buffer, since a
// pointer to the bytes does not by itself count as a pointer to that object.
const value_print_options &print_settings::get() const {
  return *std::launder(reinterpret_cast<const value_print_options *>(bytes_));
}

value_print_options &print_settings::edit() {
  return *std::launder(reinterpret_cast<value_print_options *>(bytes_));
}

// The function of the same name hides the class at namespace scope: the
// definitions name it after their own name, or in full.
auto ref_of(value *v) -> class value_ref {
  return value_ref_access::counted(v);
}

auto kept_ref_of(value *v) -> class value_ref {
  return value_ref_access::kept(v);
}

auto record_of(const class value_ref &ref) -> value * {
  return value_ref_access::record(ref);
}

auto value_ref::detached() const -> value_ref { return value_ref_access::kept(held_.get()); }

type_ref value_ref::type() const { return handle_of(value_type(held_.get())); }

bool value_ref::lazy() const { return value_lazy(held_.get()) != 0; }

// The test makes repeated calls harmless: contents already read are not fetched again.
void value_ref::fetch() const {
  if (value_lazy(held_.get())) value_fetch_lazy(held_.get());
}

bool value_ref::optimized_out() const { return value_is_optimized_out(held_.get()) != 0; }

uint64_t value_ref::address() const { return value_address(held_.get()); }

auto value_ref::address_value() const -> value_ref {
  return ref_of(value_take_address(held_.get()));
}

void value_ref::print(ui_file *stream, const print_settings &settings,
                      const language_defn *language, int recurse) const {
  value_print_common(held_.get(), stream, recurse, &settings.get(),
                     language ? language : current_language());
}

std::string value_ref::text(const print_settings &settings, const language_defn *language) const {
  string_file stream;
  print(&stream, settings, language);
  return stream.release();
}

arch_handle value_ref::arch() const { return handle_of(value_architecture(held_.get())); }

const unsigned char *value_ref::contents() const { return value_get_contents(held_.get()); }

bool value_ref::bytes_available(int64_t offset, int64_t length) const {
  return value_bytes_available(held_.get(), offset, length) != 0;
}

auto value_ref::component_at(type_ref t, int64_t offset) const -> value_ref {
  return ref_of(value_component_at(held_.get(), record_of(t), offset));
}

int64_t value_ref::as_integer() const { return value_to_longest(held_.get()); }

uint64_t value_ref::as_address() const { return value_to_address(held_.get()); }

uint64_t value_ref::contents_as_pointer() const {
  return unpack_as_pointer(value_type(held_.get()), value_get_contents(held_.get()));
}

void value_ref::print_top_level(ui_file *stream, const print_settings &settings) const {
  print_value_top_level(held_.get(), stream, &settings.get());
}

bool value_ref::is_true() const {
  ::type *t = check_typedef(value_type(held_.get()));
  if (is_integral_type(t) || TYPE_CODE(t) == TYPE_CODE_PTR)
    return value_to_longest(held_.get()) != 0;
  // Floats are tested on their target bytes, so 0.25 counts as true; going through an integer
  // would cut it to 0.
  if (TYPE_CODE(t) == TYPE_CODE_FLT)
    return !target_float_is_zero(value_get_contents(held_.get()), t);
  return true;
}

// *is_unsigned tells how to read the 64 bits returned: an unsigned 64-bit value with all bits set
// comes back as -1 with the flag true. When the value's kind is refused, the flag is not written.
int64_t value_ref::to_integer(arch_handle arch_ref, bool *is_unsigned) const {
  zekarch *arch = record_of(arch_ref);
  scoped_value_mark mark;
  value *v = held_.get();
  ::type *t = check_typedef(value_type(v));
  // A float is first cast to the architecture's long long, so 3.7 gives 3. The type is then taken
  // again, so that the sign flag describes the cast value and not the float.
  if (TYPE_CODE(t) == TYPE_CODE_FLT) {
    v = value_cast(arch_builtin_types(arch)->bt_long_long, v);
    t = check_typedef(value_type(v));
  }
  if (!is_integral_type(t) && TYPE_CODE(t) != TYPE_CODE_PTR)
    raise_error("Cannot convert value to long.");
  *is_unsigned = TYPE_UNSIGNED(t);
  return value_to_longest(v);
}

double value_ref::to_double() const {
  ::type *t = check_typedef(value_type(held_.get()));
  // A float whose bytes are not a valid number fails this test and, not being an integer either,
  // ends in the error below.
  if (TYPE_CODE(t) == TYPE_CODE_FLT && target_float_is_valid(value_get_contents(held_.get()), t))
    return target_float_as_host_double(value_get_contents(held_.get()), t);
  if (TYPE_CODE(t) == TYPE_CODE_INT) return static_cast<double>(value_to_longest(held_.get()));
  raise_error("Cannot convert value to float.");
}

// Comparing with a zero of the value's own type leaves the ordering to that type, so an unsigned
// value does not come out negative. The zero is a temporary that the mark covers.
bool value_ref::is_negative() const {
  scoped_value_mark mark;
  return value_less_than(held_.get(), value_zeroed(value_type(held_.get()), not_lval)) != 0;
}

auto value_ref::duplicate() const -> value_ref { return ref_of(value_duplicate(held_.get())); }

auto value_ref::cast(type_ref t) const -> value_ref {
  return ref_of(value_cast(record_of(t), held_.get()));
}

auto value_ref::dynamic_cast_to(type_ref t) const -> value_ref {
  return ref_of(value_cast_dynamic(record_of(t), held_.get()));
}

auto value_ref::reinterpret_cast_to(type_ref t) const -> value_ref {
  return ref_of(value_cast_reinterpret(record_of(t), held_.get()));
}

auto value_ref::dereference() const -> value_ref { return ref_of(value_dereference(held_.get())); }

// Follows a pointer to what it points to and replaces a reference by what it refers to, with
// typedefs seen through. dereference() makes no such choice and hands the value straight to
// value_dereference.
auto value_ref::referenced() const -> value_ref {
  ::type *t = check_typedef(value_type(held_.get()));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
      return ref_of(value_dereference(held_.get()));
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
      return ref_of(value_strip_reference(held_.get()));
    default:
      raise_error(
          "Trying to get the referenced value from a value which is neither a pointer nor a "
          "reference.");
  }
}

// The leading :: names the evaluator's function value_ref, not this class.
auto value_ref::reference_to(bool rvalue) const -> value_ref {
  return ref_of(::value_ref(held_.get(), rvalue ? TYPE_CODE_RVALUE_REF : TYPE_CODE_REF));
}

auto value_ref::as_const() const -> value_ref {
  return ref_of(value_with_qualifiers(1, 0, held_.get()));
}

auto value_ref::member(const char *name) const -> value_ref {
  // The lookup takes the address of the value pointer and could change it. A local copy keeps
  // held_ out of its reach; member_at() does the same.
  value *v = held_.get();
  return ref_of(value_struct_member(&v, nullptr, name, nullptr, "struct/class/union"));
}

auto value_ref::member_at(int64_t bitpos, type_ref t) const -> value_ref {
  value *v = held_.get();
  return ref_of(value_struct_member_at_bitpos(&v, bitpos, record_of(t), "struct/class/union"));
}

// The cast keeps the form of the value: a pointer to a derived class becomes a pointer to the
// base, a reference stays the same kind of reference, and an object is cast to the base itself.
auto value_ref::base_class(type_ref base) const -> value_ref {
  ::type *t = check_typedef(value_type(held_.get()));
  if (TYPE_CODE(t) == TYPE_CODE_PTR)
    return ref_of(value_cast(pointer_type_of(record_of(base)), held_.get()));
  if (TYPE_CODE(t) == TYPE_CODE_REF)
    return ref_of(value_cast(lvalue_reference_type_of(record_of(base)), held_.get()));
  if (TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    return ref_of(value_cast(rvalue_reference_type_of(record_of(base)), held_.get()));
  return ref_of(value_cast(record_of(base), held_.get()));
}

auto value_ref::element(const class value_ref &index) const -> value_ref {
  value *v = value_strip_reference(held_.get());
  ::type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_PTR)
    raise_error("Cannot subscript requested type.");
  LONGEST i = value_to_longest(record_of(index));
  // Index 3 on a pointer p gives *(p + 3). An array gets the index as given, not shifted by the
  // array's lower bound.
  if (TYPE_CODE(t) == TYPE_CODE_PTR) return ref_of(value_dereference(value_pointer_add(v, i)));
  return ref_of(value_index_array(v, i));
}

namespace {

// The run-time class of the C++ object V is, or points or refers to; null
// when its class is not known.
::type *object_runtime_type(value *v) {
  ::type *t = check_typedef(value_type(v));
  int full = 0, using_enc = 0;
  int code = TYPE_CODE(t);
  // A pointer or reference is looked up only when it leads to a structure. An int pointer passes
  // neither this test nor the next and ends in null.
  if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) &&
      TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_STRUCT) {
    LONGEST top = 0;
    return value_rtti_pointer_type(v, &full, &top, &using_enc);
  }
  if (code == TYPE_CODE_STRUCT) {
    int64_t offset = 0;
    return value_runtime_class_type(v, &full, &offset, &using_enc);
  }
  return nullptr;
}

}  // namespace

// One level of pointer or reference is removed before comparing, so a pointer to a pointer to a
// structure gives false. Deep equality lets two separate but equal records of one type match,
// which comparing addresses would not.
bool value_ref::holds_fields_of(type_ref parent) const {
  ::type *t = check_typedef(value_type(held_.get()));
  int code = TYPE_CODE(t);
  if (code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) &&
         types_deeply_equal(t, check_typedef(record_of(parent)));
}

// The lookup may make temporary values, which the mark covers; the class found is a type and not a
// value, so it can be returned. When none is found, the declared type stands in.
type_ref value_ref::dynamic_type() const {
  scoped_value_mark mark;
  ::type *result = object_runtime_type(held_.get());
  return handle_of(result ? result : value_type(held_.get()));
}

auto value_ref::call(const std::vector<class value_ref> &args) const -> value_ref {
  // These raw pointers own nothing: args holds the references that keep the values alive during
  // the call.
  std::vector<value *> records;
  records.reserve(args.size());
  for (const class value_ref &arg : args) records.push_back(record_of(arg));
  return ref_of(call_function_in_inferior(held_.get(), nullptr, records));
}

// The memory is read in pieces so a hostile length never sizes one
// allocation.
void value_ref::read_string(int64_t length, std::string *bytes, type_ref *char_type) const {
  value *v = held_.get();
  ::type *t = check_typedef(value_type(v));
  ::type *elt = nullptr;
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_PTR) elt = TYPE_TARGET_TYPE(t);
  if (!elt) raise_error("Trying to read string with inappropriate type `%s'.", "value");
  ::type *real_elt = check_typedef(elt);
  ULONGEST width = TYPE_LENGTH(real_elt);
  // A zero width would divide by zero below, and the upper limit keeps the read buffer at 4096 * 8
  // = 32768 bytes or less.
  if (width == 0 || width > 8) raise_error("Invalid string element size.");
  *char_type = handle_of(elt);
  // An element ends the string only when all of its bytes are zero: with width 2, the bytes 41 00
  // do not end it and 00 00 do.
  auto element_is_zero = [&](const char *p) {
    for (ULONGEST i = 0; i < width; ++i)
      if (p[i] != 0) return false;
    return true;
  };
  // An array with a size is read from the value's own contents. One of size zero, such as a
  // trailing char[], goes on to the memory path at the value's address.
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_LENGTH(t) > 0) {
    const char *contents = reinterpret_cast<const char *>(value_get_contents(v));
    ULONGEST count = TYPE_LENGTH(t) / width;
    // A longer request is cut to the array: 20 asked of a char[10] gives 10. With a negative
    // length the whole array bounds the search for a zero element.
    if (length >= 0 && static_cast<ULONGEST>(length) < count) count = static_cast<ULONGEST>(length);
    ULONGEST n = 0;
    if (length < 0) {
      while (n < count && !element_is_zero(contents + n * width)) ++n;
    } else {
      n = count;
    }
    // n counts elements, so it is scaled to bytes, and the terminator is left out: "abc" in a
    // char[10] with length -1 gives 3 bytes.
    bytes->assign(contents, n * width);
    return;
  }
  CORE_ADDR addr = TYPE_CODE(t) == TYPE_CODE_PTR ? value_to_address(v) : value_address(v);
  // This limit keeps the byte offset done * width from wrapping round for a given length.
  const ULONGEST max_count = ULONGEST(-1) / width;
  if (length >= 0 && static_cast<ULONGEST>(length) > max_count)
    raise_error("Length is larger than the address space.");
  const size_t chunk = 4096;
  std::vector<char> piece(chunk * width);
  ULONGEST done = 0;
  for (;;) {
    // A turn asks for at most 4096 elements and the last one for what remains: a length of 5000 is
    // read as 4096 and then 904.
    ULONGEST want = chunk;
    if (length >= 0) {
      if (done >= static_cast<ULONGEST>(length)) break;
      want = std::min<ULONGEST>(want, static_cast<ULONGEST>(length) - done);
    }
    int err = 0;
    size_t got = read_memory_partially(
        addr + done * width, reinterpret_cast<zek_byte *>(piece.data()), want * width, &err);
    // A read can stop in the middle of an element, whose odd bytes are not used: with width 4, 10
    // bytes read give 2 whole elements.
    ULONGEST whole = got / width;
    ULONGEST n = 0;
    for (; n < whole; ++n) {
      if (length < 0 && element_is_zero(piece.data() + n * width)) break;
    }
    bytes->append(piece.data(), n * width);
    done += n;
    // n falls short of whole only when a zero element was found. This comes before the short-read
    // test so that a string ending just before unreadable memory still succeeds.
    if (n < whole) break;
    if (whole < want) {
      // The element that could not be read raises its own memory error.
      read_target_memory(addr + done * width, reinterpret_cast<zek_byte *>(piece.data()), width);
      // Reached when the second read succeeds after all, so that the loop does not run on past a
      // short read.
      raise_unreadable_memory(addr + done * width);
    }
  }
}

// On entry *length is the wanted length, or -1 to take it from the array's bounds. It stays -1 for
// a pointer, or for an array whose bounds are not known, which leaves the caller to look for the
// terminator. *t is the value's type, or an array type resized to the wanted length.
uint64_t value_ref::string_start(int64_t *length, type_ref *t) const {
  scoped_value_mark mark;
  value *v = held_.get();
  ::type *made = value_type(v);
  ::type *real = check_typedef(made);
  uint64_t addr = 0;
  if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
    int64_t low = 0, high = -1;
    long long array_length = -1;
    // The bounds are inclusive, so 0 and 9 give 10. When they are not known, -1 stays as the mark
    // for that.
    if (array_type_bounds(real, &low, &high)) array_length = high - low + 1;
    if (*length == -1) {
      *length = array_length;
    } else if (array_length == -1) {
      made = array_type_for_range(TYPE_TARGET_TYPE(real), 0, *length - 1);
    } else if (*length != array_length) {
      // A shorter length keeps the low bound: 4 elements of an array with bounds 1 to 10 give the
      // bounds 1 to 4.
      if (*length > array_length) raise_error("Length is larger than array size.");
      made = array_type_for_range(TYPE_TARGET_TYPE(real), low, low + *length - 1);
    }
    addr = value_address(v);
  } else if (TYPE_CODE(real) == TYPE_CODE_PTR) {
    addr = value_to_address(v);
  } else {
    addr = value_address(v);
  }
  *t = handle_of(made);
  return addr;
}

// Call this while the object file still exists, since its types are read as they are copied. The
// two type pointers are tested apart because either may have another owner, and sharing one table
// lets them end up at a single copy when they are the same type.
void value_ref::keep_types_past(object_file owner, htab *copied) const {
  value *v = held_.get();
  objfile *of = record_of(owner);
  if (TYPE_OBJFILE_OWNED(v->type) && TYPE_OBJFILE(v->type) == of)
    v->type = copy_type_recursive(of, v->type, copied);
  if (TYPE_OBJFILE_OWNED(v->enclosing_type) && TYPE_OBJFILE(v->enclosing_type) == of)
    v->enclosing_type = copy_type_recursive(of, v->enclosing_type, copied);
}

// ---- Arithmetic ----

namespace {

value *binop_general(value *l, value *r, exp_opcode op) {
  if (binop_operands_are_user_defined(op, l, r))
    return value_x_binop(l, r, op, OP_NULL, NOSIDE_NORMAL);
  return value_binary_op(l, r, op);
}

// Pointer forms come before general arithmetic so that the integer counts elements: adding 2 to an
// int pointer moves it by two ints. The architecture matters only for the type of a pointer
// difference, its long.
value *binary_on_records(value_operation op, value *l, value *r, zekarch *arch) {
  ::type *lt = check_typedef(value_type(l)), *rt = check_typedef(value_type(r));
  switch (op) {
    case value_operation::add:
      if (TYPE_CODE(lt) == TYPE_CODE_PTR && is_integral_type(rt))
        return value_pointer_add(l, value_to_longest(r));
      // Addition works either way round, so 2 + p is computed as p + 2. Subtraction has no such
      // mirror, and 2 - p goes to binop_general.
      if (TYPE_CODE(rt) == TYPE_CODE_PTR && is_integral_type(lt))
        return value_pointer_add(r, value_to_longest(l));
      return binop_general(l, r, BINOP_ADD);
    case value_operation::subtract:
      if (TYPE_CODE(lt) == TYPE_CODE_PTR && TYPE_CODE(rt) == TYPE_CODE_PTR)
        return value_from_integer(arch_builtin_types(arch)->bt_long, value_ptrdiff(l, r));
      if (TYPE_CODE(lt) == TYPE_CODE_PTR && is_integral_type(rt))
        return value_pointer_add(l, -value_to_longest(r));
      return binop_general(l, r, BINOP_SUB);
    case value_operation::multiply:
      return binop_general(l, r, BINOP_MUL);
    case value_operation::divide:
      return binop_general(l, r, BINOP_DIV);
    case value_operation::remainder:
      return binop_general(l, r, BINOP_REM);
    case value_operation::power:
      return binop_general(l, r, BINOP_EXP);
    case value_operation::left_shift:
      return binop_general(l, r, BINOP_LSH);
    case value_operation::right_shift:
      return binop_general(l, r, BINOP_RSH);
    case value_operation::bit_and:
      return binop_general(l, r, BINOP_BITWISE_AND);
    case value_operation::bit_or:
      return binop_general(l, r, BINOP_BITWISE_IOR);
    case value_operation::bit_xor:
      return binop_general(l, r, BINOP_BITWISE_XOR);
  }
  // Reached when op matches no case above, such as a stray number cast to the enumeration.
  raise_error("Invalid operation on zek.Value.");
}

}  // namespace

auto binary_operation(value_operation op, const class value_ref &left, const class value_ref &right,
                      arch_handle arch) -> class value_ref {
  return ref_of(binary_on_records(op, record_of(left), record_of(right), record_of(arch)));
}

auto negated(const class value_ref &v) -> class value_ref {
  return ref_of(value_negate(record_of(v)));
}

auto complemented(const class value_ref &v) -> class value_ref {
  return ref_of(value_bitwise_complement(record_of(v)));
}

bool value_less(const class value_ref &left, const class value_ref &right) {
  return value_less_than(record_of(left), record_of(right)) != 0;
}

bool value_equal(const class value_ref &left, const class value_ref &right) {
  return values_compare_equal(record_of(left), record_of(right)) != 0;
}

// ---- Values from host data ----

auto value_of_integer(type_ref t, int64_t number) -> class value_ref {
  return ref_of(value_from_integer(record_of(t), number));
}

// Numbers from 2^63 up need this entry, as the signed parameter of value_of_integer would turn
// them negative.
auto value_of_unsigned(type_ref t, uint64_t number) -> class value_ref {
  return ref_of(value_from_unsigned_integer(record_of(t), number));
}

auto value_of_double(type_ref t, double number) -> class value_ref {
  return ref_of(value_from_host_double(record_of(t), number));
}

auto value_of_chars(const char *bytes, int length, type_ref char_type) -> class value_ref {
  return ref_of(value_from_char_array(bytes, length, record_of(char_type)));
}

auto value_of_bytes(type_ref t, const unsigned char *bytes) -> class value_ref {
  return ref_of(value_from_bytes(record_of(t), bytes));
}

auto value_at(type_ref t, uint64_t address) -> class value_ref {
  return ref_of(value_lazy_at(record_of(t), address));
}

// Here the address is the value itself: an int pointer type with 0x1000 gives that pointer, while
// value_at with int and 0x1000 gives the int stored there.
auto pointer_value(type_ref t, uint64_t address) -> class value_ref {
  return ref_of(value_from_target_address(record_of(t), address));
}

// ---- What the machine interface asks of values ----

auto value_ref::evaluate(const char *text) -> value_ref {
  return ref_of(parse_eval_expression(text));
}

auto value_ref::evaluate_type(const char *text) -> value_ref {
  // expr owns the parsed expression while it is evaluated for its type.
  expression_up expr = parse_whole_expression(text);
  return ref_of(evaluate_expression_type(expr.get()));
}

std::string value_ref::expression_text() const {
  value_print_options opts;
  copy_user_print_options(&opts);
  // References are not followed here whatever the user has set, whereas listed_text() follows
  // them. Both set their overrides after the copy, which would otherwise undo them.
  opts.deref_refs = false;
  string_file text;
  value_print_common(held_.get(), &text, 0, &opts, current_language());
  return text.string();
}

std::string value_ref::listed_text(const language_defn *language) const {
  value_print_options opts;
  copy_user_print_options(&opts);
  opts.deref_refs = true;
  opts.pretty_format = pretty_format_off;
  string_file text;
  value_print_common(held_.get(), &text, 0, &opts, language ? language : current_language());
  return text.string();
}

bool value_ref::simple_listed() const { return type().simple_listed(); }

value_scope::value_scope() : mark_(value_chain_mark()) {}

// Releases the values chained since the constructor took its mark. A value held by a value_ref has
// a counted reference of its own and lives on. Nested scopes must end in reverse order, as local
// objects do, so that an outer mark is released last.
value_scope::~value_scope() { value_chain_release_to_mark(static_cast<const value *>(mark_)); }
