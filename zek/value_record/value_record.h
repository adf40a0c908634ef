// The value record: a typed byte image with the place it came from, its
// marks of unavailable and optimized-out bits, reference counting and the
// chain of every live value that a command frees when it ends.  It sits
// beneath the architecture, whose frames make and read values; reading a
// lazy value's bytes is in value_contents.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "zek/inferior/frame_id.h"
#include "zek/value_record/value_counted_ref.h"
#include "zeksupport/common_types.h"

struct type;
class zekarch;
struct internalvar;

// Bits per target byte (SPARC has 8-bit bytes).
constexpr int TARGET_CHAR_BIT = 8;

enum lval_type : int32_t {
  not_lval = 0,
  lval_memory = 1,
  lval_register = 2,
  lval_internalvar = 3,
  lval_xcallable = 4,
  lval_internalvar_part = 5,
  lval_computed = 6,
};

// A run of bits of a value's contents, counted from the buffer's start.
struct bit_range {
  LONGEST offset;
  LONGEST length;
  bool operator==(const bit_range &o) const { return offset == o.offset && length == o.length; }
};

struct dynamic_prop;
struct value;

// A method an extension language offers for a class; a callable value
// owns one.
class xmethod_worker {
 public:
  virtual ~xmethod_worker() = default;
  // The result type of calling the method on the object with the arguments,
  // or null when the method does not say.
  virtual type *get_result_type(value *object, const std::vector<value *> &args) = 0;
  virtual value *invoke(value *object, const std::vector<value *> &args) = 0;
  // The parameter types overload resolution ranks the call by: the
  // object's pointer first, then the arguments.  Raises on failure.
  virtual std::vector<type *> argument_types() = 0;
};

// Supplied by whoever makes a computed value (location expressions,
// extension languages).
struct lval_funcs {
  void (*read_contents)(value *v);
  void (*write_contents)(value *to, value *from);
  value *(*follow_pointer)(value *v);
  value *(*strip_reference)(value *v);
  int (*synthetic_pointer_test)(const value *v, LONGEST offset, int length);
  void *(*copy_closure_data)(const value *v);
  void (*free_closure_data)(value *v);
};

struct value {
  value() = default;
  value(const value &) = delete;
  value &operator=(const value &) = delete;
  ~value();

  lval_type lval = not_lval;
  unsigned modifiable : 1 = 1;
  unsigned lazy : 1 = 1;
  unsigned initialized : 1 = 1;
  unsigned stack : 1 = 0;
  struct computed_location {
    const lval_funcs *funcs;
    void *closure;
  };
  struct register_location {
    int regnum;
    frame_id next_frame_id;
  };
  union location_union {
    CORE_ADDR address;
    register_location reg;
    internalvar *var;
    xmethod_worker *xm_worker;
    computed_location computed;
  } location{};
  LONGEST offset = 0;
  LONGEST bitsize = 0;
  LONGEST bitpos = 0;
  int32_t reference_count = 1;
  value *parent = nullptr;  // holds one count
  struct type *type = nullptr;
  struct type *enclosing_type = nullptr;
  LONGEST embedded_offset = 0;
  LONGEST pointed_to_offset = 0;
  std::unique_ptr<zek_byte[]> contents;
  std::vector<bit_range> unavailable;
  std::vector<bit_range> optimized_out;
};

// Creation: every value joins the all-values chain, which owns its first count.
value *new_lazy_value(type *t);
value *new_value(type *t);
value *new_computed_value(type *t, const lval_funcs *funcs, void *closure);
value *new_optimized_out_value(type *t);
value *new_repeat_value(type *element_type, int count);
void allocate_value_contents_checked(value *v);

// Accessors.
type *value_type(const value *v);
void value_set_type(value *v, type *t);
type *value_get_enclosing_type(const value *v);
void value_set_enclosing_type(value *v, type *t);
LONGEST value_offset(const value *v);
void value_set_offset(value *v, LONGEST offset);
LONGEST value_get_bitpos(const value *v);
void value_set_bitpos(value *v, LONGEST bit);
LONGEST value_get_bitsize(const value *v);
void value_set_bitsize(value *v, LONGEST bit);
value *value_parent(const value *v);
void value_set_parent(value *v, value *parent);
int value_lazy(const value *v);
void value_set_lazy(value *v, int lazy);
int value_is_stack(const value *v);
void value_set_stack(value *v, int stack);
int value_is_initialized(const value *v);
void value_set_initialized(value *v, int status);
int value_is_modifiable(const value *v);
LONGEST value_get_embedded_offset(const value *v);
void value_set_embedded_offset(value *v, LONGEST offset);
LONGEST value_get_pointed_to_offset(const value *v);
void value_set_pointed_to_offset(value *v, LONGEST offset);
lval_type value_lval_const(const value *v);
lval_type &value_lval_ref(value *v);
zekarch *value_architecture(const value *v);
const lval_funcs *value_computed_funcs(const value *v);
void *value_computed_closure(const value *v);
frame_id &deprecated_value_next_frame_id_hack(value *v);
int &deprecated_value_regnum_hack(value *v);
internalvar *&value_internalvar_slot(value *v);

CORE_ADDR value_address(const value *v);
// The address a data location resolved to a constant gives; one that
// could not be evaluated (no frame, unreadable, damaged) is an error.
CORE_ADDR data_location_address(const dynamic_prop *loc);
CORE_ADDR value_stored_address(const value *v);
void set_value_address(value *v, CORE_ADDR address);
int value_is_synthetic_pointer(const value *v, LONGEST offset, int length);

value *value_duplicate(value *v);
value *value_detached_copy(value *v);
void value_force_lval(value *v, CORE_ADDR address);
value *value_with_qualifiers(int cnst, int voltl, value *v);

// Reference counting.
void value_add_ref(value *v);
void value_decref(value *v);

// The all-values chain.
value *value_chain_mark();
void value_chain_release_to_mark(const value *mark);
std::vector<value_counted_ref> value_chain_take_after_mark(const value *mark);
value_counted_ref value_detach_from_chain(value *v);
void value_chain_release_all();
// Number of values the chain holds (statistics and tests).
size_t value_chain_length();

// Frees what a scope made, when the scope ends.
class scoped_value_mark {
 public:
  scoped_value_mark() : m_mark(value_chain_mark()) {}
  ~scoped_value_mark() {
    if (!m_freed) value_chain_release_to_mark(m_mark);
  }
  scoped_value_mark(const scoped_value_mark &) = delete;
  scoped_value_mark &operator=(const scoped_value_mark &) = delete;
  void free_to_mark() {
    if (!m_freed) {
      value_chain_release_to_mark(m_mark);
      m_freed = true;
    }
  }

 private:
  const value *m_mark;
  bool m_freed = false;
};

// Bit-range vectors: sorted by offset, never overlapping nor touching.
bool range_vector_overlaps(const std::vector<bit_range> &ranges, LONGEST offset, LONGEST length);
int first_overlapping_range(const std::vector<bit_range> &ranges, int pos, LONGEST offset,
                            LONGEST length);
void range_vector_insert(std::vector<bit_range> &ranges, LONGEST offset, LONGEST length);
void range_vector_copy_shifted(std::vector<bit_range> &dst, LONGEST dst_offset,
                               const std::vector<bit_range> &src, LONGEST src_offset,
                               LONGEST length);

// "max-value-size": -1 is unlimited.
int &max_value_size();
void check_value_size_limit(ULONGEST length, type *t);
