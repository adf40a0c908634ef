// The value record, its counts, the all-values chain, the bit-range
// vectors and the "max-value-size" limit.  Everything that makes a value
// comes through new_lazy_value, so the chain sees every value.
#include "zek/value_record/value_record.h"

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "zek/inferior/target_access.h"
#include "zek/support/session_reset.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value";

namespace {

// The chain holds the creation count of every value made during a command.
std::vector<value_counted_ref> &all_values() {
  static std::vector<value_counted_ref> chain;
  return chain;
}

int &max_value_size_storage() {
  static int limit = 65536;
  return limit;
}

}  // namespace

// ---- the record and its counts

value::~value() {
  if (lval == lval_computed) {
    if (location.computed.funcs && location.computed.funcs->free_closure_data)
      location.computed.funcs->free_closure_data(this);
  } else if (lval == lval_xcallable) {
    delete location.xm_worker;
  }
  unavailable.clear();
  optimized_out.clear();
  contents.reset();
  value_decref(parent);
}

value_counted_ref value_counted_ref::new_reference(value *v) {
  value_add_ref(v);
  return value_counted_ref(v);
}

value_counted_ref::value_counted_ref(const value_counted_ref &other) : m_value(other.m_value) {
  if (m_value) value_add_ref(m_value);
}

value_counted_ref::~value_counted_ref() { value_decref(m_value); }

void value_counted_ref::reset(value *v) {
  value *old = m_value;
  m_value = v;
  value_decref(old);
}

void value_add_ref(value *v) { ++v->reference_count; }

void value_decref(value *v) {
  if (!v) return;
  zek_assert_as(v->reference_count > 0, "val->reference_count > 0");
  if (--v->reference_count == 0) delete v;
}

// ---- creation

value *new_lazy_value(type *t) {
  check_typedef(t);
  auto *v = new value;
  v->type = t;
  v->enclosing_type = t;
  all_values().emplace_back(v);
  return v;
}

void allocate_value_contents_checked(value *v) {
  if (v->contents) return;
  ULONGEST length = TYPE_LENGTH(v->enclosing_type);
  check_value_size_limit(length, v->enclosing_type);
  v->contents.reset(new zek_byte[length ? length : 1]());
}

value *new_value(type *t) {
  value *v = new_lazy_value(t);
  allocate_value_contents_checked(v);
  v->lazy = 0;
  return v;
}

value *new_computed_value(type *t, const lval_funcs *funcs, void *closure) {
  value *v = new_lazy_value(t);
  v->lval = lval_computed;
  v->location.computed.funcs = funcs;
  v->location.computed.closure = closure;
  return v;
}

value *new_optimized_out_value(type *t) {
  value *v = new_lazy_value(t);
  const auto length = static_cast<LONGEST>(TYPE_LENGTH(check_typedef(t)));
  // A type whose size is unknown (an array whose descriptor has no
  // location either) has no bytes to mark: one empty range says all of it
  // is gone.
  if (length == 0)
    v->optimized_out.push_back({0, 0});
  else
    value_mark_bytes_optimized_out(v, 0, length);
  v->lazy = 0;
  return v;
}

value *new_repeat_value(type *element_type, int count) {
  // C's strings start at index 0; languages with another lower bound come
  // with the language table.
  const int low = 0;
  type *array = array_type_for_range(element_type, low, low + count - 1);
  return new_value(array);
}

// ---- accessors

type *value_type(const value *v) { return v->type; }
void value_set_type(value *v, type *t) { v->type = t; }
type *value_get_enclosing_type(const value *v) { return v->enclosing_type; }

void value_set_enclosing_type(value *v, type *t) {
  if (v->contents && TYPE_LENGTH(t) > TYPE_LENGTH(v->enclosing_type)) {
    check_value_size_limit(TYPE_LENGTH(t), t);
    ULONGEST old_length = TYPE_LENGTH(v->enclosing_type);
    std::unique_ptr<zek_byte[]> grown(new zek_byte[TYPE_LENGTH(t)]());
    std::memcpy(grown.get(), v->contents.get(), old_length);
    v->contents = std::move(grown);
  }
  v->enclosing_type = t;
}

LONGEST value_offset(const value *v) { return v->offset; }
void value_set_offset(value *v, LONGEST offset) { v->offset = offset; }
LONGEST value_get_bitpos(const value *v) { return v->bitpos; }
void value_set_bitpos(value *v, LONGEST bit) { v->bitpos = bit; }
LONGEST value_get_bitsize(const value *v) { return v->bitsize; }
void value_set_bitsize(value *v, LONGEST bit) { v->bitsize = bit; }
value *value_parent(const value *v) { return v->parent; }

void value_set_parent(value *v, value *parent) {
  if (parent) value_add_ref(parent);
  value *old = v->parent;
  v->parent = parent;
  value_decref(old);
}

int value_lazy(const value *v) { return v->lazy; }
void value_set_lazy(value *v, int lazy) { v->lazy = lazy ? 1 : 0; }
int value_is_stack(const value *v) { return v->stack; }
void value_set_stack(value *v, int stack) { v->stack = stack ? 1 : 0; }
int value_is_initialized(const value *v) { return v->initialized; }
void value_set_initialized(value *v, int status) { v->initialized = status ? 1 : 0; }
int value_is_modifiable(const value *v) { return v->modifiable; }
LONGEST value_get_embedded_offset(const value *v) { return v->embedded_offset; }
void value_set_embedded_offset(value *v, LONGEST offset) { v->embedded_offset = offset; }
LONGEST value_get_pointed_to_offset(const value *v) { return v->pointed_to_offset; }
void value_set_pointed_to_offset(value *v, LONGEST offset) { v->pointed_to_offset = offset; }
lval_type value_lval_const(const value *v) { return v->lval; }
lval_type &value_lval_ref(value *v) { return v->lval; }
zekarch *value_architecture(const value *v) { return get_type_arch(v->type); }

const lval_funcs *value_computed_funcs(const value *v) {
  zek_assert_as(value_lval_const(v) == lval_computed, "value_lval_const (v) == lval_computed");
  return v->location.computed.funcs;
}

void *value_computed_closure(const value *v) {
  zek_assert_as(v->lval == lval_computed, "v->lval == lval_computed");
  return v->location.computed.closure;
}

frame_id &deprecated_value_next_frame_id_hack(value *v) {
  zek_assert_as(v->lval == lval_register, "value->lval == lval_register");
  return v->location.reg.next_frame_id;
}

int &deprecated_value_regnum_hack(value *v) {
  zek_assert_as(v->lval == lval_register, "value->lval == lval_register");
  return v->location.reg.regnum;
}

internalvar *&value_internalvar_slot(value *v) { return v->location.var; }

CORE_ADDR value_address(const value *v) {
  if (v->lval != lval_memory) return 0;
  if (v->parent) return value_address(v->parent) + static_cast<CORE_ADDR>(v->offset);
  if (const dynamic_prop *loc = find_dynamic_property(DYN_PROP_DATA_LOCATION, v->type))
    return data_location_address(loc);
  return v->location.address + static_cast<CORE_ADDR>(v->offset);
}

CORE_ADDR data_location_address(const dynamic_prop *loc) {
  if (loc->kind != PROP_CONST) raise_error("Cannot find the location of the object's data.");
  return static_cast<CORE_ADDR>(loc->data.const_val);
}

CORE_ADDR value_stored_address(const value *v) {
  return v->lval == lval_memory ? v->location.address : 0;
}

void set_value_address(value *v, CORE_ADDR address) {
  zek_assert_as(v->lval == lval_memory, "value->lval == lval_memory");
  v->location.address = address;
}

int value_is_synthetic_pointer(const value *v, LONGEST offset, int length) {
  if (v->lval != lval_computed) return 0;
  const lval_funcs *funcs = v->location.computed.funcs;
  if (!funcs || !funcs->synthetic_pointer_test) return 0;
  return funcs->synthetic_pointer_test(v, offset, length);
}

// ---- copies

value *value_duplicate(value *v) {
  type *enclosing = value_get_enclosing_type(v);
  value *copy = v->lazy ? new_lazy_value(enclosing) : new_value(enclosing);
  copy->type = v->type;
  copy->lval = v->lval;
  copy->location = v->location;
  copy->offset = v->offset;
  copy->bitpos = v->bitpos;
  copy->bitsize = v->bitsize;
  copy->lazy = v->lazy;
  copy->embedded_offset = v->embedded_offset;
  copy->pointed_to_offset = v->pointed_to_offset;
  copy->modifiable = v->modifiable;
  if (!v->lazy) {
    allocate_value_contents_checked(v);
    allocate_value_contents_checked(copy);
    std::memcpy(copy->contents.get(), v->contents.get(), TYPE_LENGTH(enclosing));
  }
  copy->unavailable = v->unavailable;
  copy->optimized_out = v->optimized_out;
  value_set_parent(copy, v->parent);
  if (v->lval == lval_computed) {
    const lval_funcs *funcs = v->location.computed.funcs;
    if (funcs && funcs->copy_closure_data)
      copy->location.computed.closure = funcs->copy_closure_data(v);
  } else if (v->lval == lval_xcallable) {
    // The worker has one owner: the copy is an ordinary value.
    copy->lval = not_lval;
    copy->location = {};
  }
  return copy;
}

value *value_detached_copy(value *v) {
  if (v->lval == not_lval) return v;
  type *enclosing = value_get_enclosing_type(v);
  const zek_byte *bytes = value_get_all_contents(v);
  value *copy = new_value(enclosing);
  std::memcpy(copy->contents.get(), bytes, TYPE_LENGTH(enclosing));
  copy->type = v->type;
  copy->embedded_offset = v->embedded_offset;
  copy->pointed_to_offset = v->pointed_to_offset;
  return copy;
}

void value_force_lval(value *v, CORE_ADDR address) {
  zek_assert_as(v->lval == not_lval, "VALUE_LVAL (v) == not_lval");
  write_memory_or_error(address, value_get_raw_contents(v), TYPE_LENGTH(v->type));
  v->lval = lval_memory;
  v->location.address = address;
}

value *value_with_qualifiers(int cnst, int voltl, value *v) {
  value *copy = value_duplicate(v);
  copy->type = make_cv_type(cnst, voltl, v->type);
  copy->enclosing_type = make_cv_type(cnst, voltl, v->enclosing_type);
  return copy;
}

// ---- the chain

value *value_chain_mark() {
  auto &chain = all_values();
  return chain.empty() ? nullptr : chain.back().get();
}

// The chain position just past the mark, or begin() when the mark is not
// in the chain.  Each value is in the chain once, so searching from the
// end finds the same entry; marks are usually near the end.
static std::vector<value_counted_ref>::iterator after_mark(std::vector<value_counted_ref> &chain,
                                                           const value *mark) {
  if (mark)
    for (auto it = chain.end(); it != chain.begin();) {
      --it;
      if (it->get() == mark) return it + 1;
    }
  return chain.begin();
}

void value_chain_release_to_mark(const value *mark) {
  auto &chain = all_values();
  auto from = after_mark(chain, mark);
  // Move the entries out first: freeing a value never re-enters a chain
  // that is being erased.
  std::vector<value_counted_ref> gone(std::make_move_iterator(from),
                                      std::make_move_iterator(chain.end()));
  chain.erase(from, chain.end());
}

std::vector<value_counted_ref> value_chain_take_after_mark(const value *mark) {
  auto &chain = all_values();
  auto from = after_mark(chain, mark);
  std::vector<value_counted_ref> taken(std::make_move_iterator(from),
                                       std::make_move_iterator(chain.end()));
  chain.erase(from, chain.end());
  std::reverse(taken.begin(), taken.end());
  return taken;
}

value_counted_ref value_detach_from_chain(value *v) {
  if (!v) return {};
  auto &chain = all_values();
  for (auto it = chain.end(); it != chain.begin();) {
    --it;
    if (it->get() == v) {
      value_counted_ref kept = std::move(*it);
      chain.erase(it);
      return kept;
    }
  }
  return value_counted_ref::new_reference(v);
}

void value_chain_release_all() {
  std::vector<value_counted_ref> gone;
  gone.swap(all_values());
}

size_t value_chain_length() { return all_values().size(); }

// ---- bit ranges

static bool ranges_overlap(LONGEST o1, LONGEST l1, LONGEST o2, LONGEST l2) {
  return std::max(o1, o2) < std::min(o1 + l1, o2 + l2);
}

static std::vector<bit_range>::const_iterator range_lower_bound(const std::vector<bit_range> &v,
                                                                LONGEST offset) {
  return std::lower_bound(v.begin(), v.end(), offset,
                          [](const bit_range &r, LONGEST off) { return r.offset < off; });
}

bool range_vector_overlaps(const std::vector<bit_range> &ranges, LONGEST offset, LONGEST length) {
  auto i = range_lower_bound(ranges, offset);
  if (i > ranges.begin()) {
    const bit_range &before = *(i - 1);
    if (ranges_overlap(before.offset, before.length, offset, length)) return true;
  }
  return i < ranges.end() && ranges_overlap(i->offset, i->length, offset, length);
}

int first_overlapping_range(const std::vector<bit_range> &ranges, int pos, LONGEST offset,
                            LONGEST length) {
  for (size_t i = static_cast<size_t>(pos); i < ranges.size(); ++i)
    if (ranges_overlap(ranges[i].offset, ranges[i].length, offset, length))
      return static_cast<int>(i);
  return -1;
}

void range_vector_insert(std::vector<bit_range> &ranges, LONGEST offset, LONGEST length) {
  if (length <= 0) return;
  size_t i = static_cast<size_t>(range_lower_bound(ranges, offset) - ranges.begin());
  if (i > 0 && ranges_overlap(ranges[i - 1].offset, ranges[i - 1].length, offset, length)) {
    bit_range &r = ranges[i - 1];
    LONGEST end = std::max(r.offset + r.length, offset + length);
    r.offset = std::min(r.offset, offset);
    r.length = end - r.offset;
    --i;
  } else if (i > 0 && ranges[i - 1].offset + ranges[i - 1].length == offset) {
    ranges[i - 1].length += length;
    --i;
  } else {
    ranges.insert(ranges.begin() + static_cast<ptrdiff_t>(i), bit_range{offset, length});
  }
  // Absorb what now touches or overlaps the range at i.
  bit_range &r = ranges[i];
  size_t next = i + 1;
  size_t last = next;
  while (last < ranges.size() && ranges[last].offset <= r.offset + r.length) {
    LONGEST end = std::max(r.offset + r.length, ranges[last].offset + ranges[last].length);
    r.length = end - r.offset;
    ++last;
  }
  ranges.erase(ranges.begin() + static_cast<ptrdiff_t>(next),
               ranges.begin() + static_cast<ptrdiff_t>(last));
}

void range_vector_copy_shifted(std::vector<bit_range> &dst, LONGEST dst_offset,
                               const std::vector<bit_range> &src, LONGEST src_offset,
                               LONGEST length) {
  for (const bit_range &r : src) {
    LONGEST l = std::max(r.offset, src_offset);
    LONGEST h = std::min(r.offset + r.length, src_offset + length);
    if (l < h) range_vector_insert(dst, dst_offset + (l - src_offset), h - l);
  }
}

// ---- the size limit

int &max_value_size() { return max_value_size_storage(); }

void check_value_size_limit(ULONGEST length, type *t) {
  int limit = max_value_size();
  if (limit == -1 || length <= static_cast<ULONGEST>(limit)) return;
  // The length is 64-bit: print all of it.
  if (t && TYPE_NAME(t))
    raise_error("value of type `%s' requires %" PRIu64 " bytes, which is more than max-value-size",
                TYPE_NAME(t), static_cast<uint64_t>(length));
  raise_error("value requires %" PRIu64 " bytes, which is more than max-value-size",
              static_cast<uint64_t>(length));
}

void _install_value_record() {
  // A new session holds no temporary values.
  register_session_reset(value_chain_release_all);
}
