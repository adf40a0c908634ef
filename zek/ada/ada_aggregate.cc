// Ada aggregates on the right of an assignment.  The left operand is copied
// into the debugger (the container); every association stores into that
// copy, nested aggregates into the component they stand for, and only then
// is the whole copy assigned, so an error leaves the program untouched.
#include "zek/ada/ada_aggregate.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_packed.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

// Where a target sits in the container: its type and its first bit.
struct slot {
  // Kept as declared, typedefs and all: the cast in store_component needs the declared type, and
  // readers resolve it themselves.
  type *t;
  int64_t bit;      // from the container's first byte
  // Zero sends store_component down its byte copy when the bit is also byte-aligned; anything else
  // goes through the packed-array code.
  int64_t bitsize;  // 0 for a whole number of bytes
};

// One visible component of a record: through wrappers and parent parts.
struct component {
  // Compared exactly, case included, with the name written in a record association.
  std::string name;
  slot place;
};

bool is_record(type *t) {
  int code = TYPE_CODE(t);
  return code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION;
}

// In the order a component search meets them: the record's own fields,
// wrappers and the members of a variant part not fixed away in place, the
// parent part last.
void visible_components(type *t, int64_t bit, std::vector<component> *out, int depth) {
  // The depth limit ends the walk on a type that contains itself, which would otherwise recurse
  // without end.
  if (depth > 64) raise_error("Left-hand side must be array or record.");
  int parent = -1;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    if (field_is_static(&TYPE_FIELD(t, i))) continue;
    type *ft = check_typedef(TYPE_FIELD_TYPE(t, i));
    int64_t at = bit + TYPE_FIELD_BITPOS(t, i);
    // The parent is only remembered here and walked after the loop. A component's place in the
    // list is also its positional index, so this order decides which component each positional
    // association reaches.
    if (ada_field_is_parent(t, i) && is_record(ft)) {
      parent = i;
      continue;
    }
    if (ada_field_is_wrapper(t, i) && is_record(ft)) {
      visible_components(ft, at, out, depth + 1);
      continue;
    }
    if (ada_field_is_variant_part(t, i)) {
      if (TYPE_CODE(ft) == TYPE_CODE_UNION) visible_components(ft, at, out, depth + 1);
      continue;
    }
    const char *name = TYPE_FIELD_NAME(t, i);
    // A field without a name gets no entry, so it takes no position either: positional
    // associations count named components alone.
    if (!name || !*name) continue;
    // Offsets add up on the way down. A wrapper at bit 32 holding a member at bit 16 of its own
    // record gives 48, counted from the container's start rather than the wrapper's.
    out->push_back({name, {TYPE_FIELD_TYPE(t, i), at, TYPE_FIELD_BITSIZE(t, i)}});
  }
  if (parent >= 0)
    visible_components(check_typedef(TYPE_FIELD_TYPE(t, parent)),
                       bit + TYPE_FIELD_BITPOS(t, parent), out, depth + 1);
}

// The target's type as the aggregate sees it: typedefs resolved, a record
// fixed for the container's bytes.
type *target_type(value *container, const slot &s) {
  type *t = check_typedef(s.t);
  // A packed array's bits are laid out as its decoded type says.
  if (ada_is_constrained_packed_array(t)) {
    type *decoded = ada_packed_array_shadow_type(t);
    if (!decoded) raise_error("can't unpack array");
    t = check_typedef(decoded);
  }
  // Fixing reads the record's bytes, so it needs a target that starts on a byte and has no bit
  // size. Other records keep their declared layout.
  if (is_record(t) && s.bitsize == 0 && s.bit % 8 == 0) {
    const zek_byte *bytes = value_get_contents(container);
    uint64_t length = TYPE_LENGTH(check_typedef(value_type(container)));
    uint64_t at = static_cast<uint64_t>(s.bit / 8);
    // The test keeps the unsigned length - at from wrapping when a slot starts beyond the
    // container's end.
    if (at <= length) t = check_typedef(ada_fixed_type_of(t, bytes + at, length - at));
  }
  return t;
}

// The index range an aggregate may assign. Arrays use their own bounds; records use positions in
// the component list, so a record of three components runs 0 .. 2 and one without components 0 ..
// -1. Choices, positions and the interval set can then treat both alike.
struct space {
  bool array = false;
  int64_t low = 0, high = -1;
  std::vector<component> fields;  // a record's visible components
  type *element = nullptr;
  int64_t element_bits = 0;  // an array element's stride in bits
  bool packed = false;
};

// Called once per aggregate, before its first store. Choices are therefore matched against the
// layout the container had at that moment, not one changed by the aggregate's own associations.
space index_space(value *container, const slot &s) {
  type *t = target_type(container, s);
  space sp;
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY) {
    sp.array = true;
    if (!array_type_bounds(t, &sp.low, &sp.high)) raise_error("unable to determine array bounds");
    sp.element = TYPE_TARGET_TYPE(t);
    int bits = ada_array_element_bitsize(t);
    sp.packed = bits != 0;
    // The stride of an array that is not packed is the element's whole length, so its slots stay
    // byte-aligned whenever the array itself is.
    sp.element_bits =
        bits ? bits : static_cast<int64_t>(TYPE_LENGTH(check_typedef(sp.element))) * 8;
    return sp;
  }
  if (is_record(t)) {
    visible_components(t, s.bit, &sp.fields, 0);
    sp.low = 0;
    sp.high = static_cast<int64_t>(sp.fields.size()) - 1;
    return sp;
  }
  raise_error("Left-hand side must be array or record.");
}

// Does no range check: the caller must pass an index within sp.low .. sp.high. For an array from 1
// with 32-bit elements, index 3 lies (3 - 1) * 32 = 64 bits past the target. Only packed elements
// carry a bit size.
slot component_slot(const space &sp, const slot &target, int64_t index) {
  if (sp.array) {
    int64_t bit = target.bit + (index - sp.low) * sp.element_bits;
    return {sp.element, bit, sp.packed ? sp.element_bits : 0};
  }
  return sp.fields[static_cast<size_t>(index)].place;
}

// Values of these kinds are cast before a store even when the lengths agree, since equal size does
// not mean equal representation, as with an integer and a float.
bool is_scalar_code(int code) {
  return code == TYPE_CODE_INT || code == TYPE_CODE_ENUM || code == TYPE_CODE_RANGE ||
         code == TYPE_CODE_BOOL || code == TYPE_CODE_CHAR || code == TYPE_CODE_FLT ||
         code == TYPE_CODE_PTR;
}

// Stores V into the container's bytes at S (bit fields in the target's
// big-endian order, first bit the most significant).
void store_component(value *container, const slot &s, value *v) {
  type *t = check_typedef(s.t);
  // A composite value of the right length is copied as it stands; one of another length must pass
  // the cast, which leaves the byte copy below with a value meant for the target's type.
  if (is_scalar_code(TYPE_CODE(t)) || TYPE_LENGTH(check_typedef(value_type(v))) != TYPE_LENGTH(t))
    v = value_cast(s.t, v);
  uint64_t length = TYPE_LENGTH(check_typedef(value_type(container)));
  zek_byte *bytes = value_get_writable_contents(container);
  if (s.bitsize == 0 && s.bit % 8 == 0) {
    uint64_t at = static_cast<uint64_t>(s.bit / 8);
    // Testing the start first keeps length - at from wrapping, so the copy cannot run past the
    // container.
    if (at > length || TYPE_LENGTH(t) > length - at) raise_error("Value out of range.");
    memcpy(bytes + at, value_get_contents(v), TYPE_LENGTH(t));
    return;
  }
  // A slot without a bit size that does not start on a byte still lands here and takes its type's
  // full width. At most 64 bits can be stored this way. Bit 13 with size 3 becomes byte 1, bit 5.
  int64_t size = s.bitsize ? s.bitsize : static_cast<int64_t>(TYPE_LENGTH(t)) * 8;
  if (size > 64 || s.bit < 0 || static_cast<uint64_t>(s.bit + size) > length * 8)
    raise_error("Value out of range.");
  // Bits are stored by the packed-array code, as any assignment to them.
  value *component = ada_packed_component_value(
      container, nullptr, 0, s.bit / 8, static_cast<int>(s.bit % 8), static_cast<int>(size), s.t);
  ada_assign_to_component(container, component, v);
}

// Moves *pos past one subexpression without evaluating it. The clauses rely on this to find where
// a choice or a value ends.
void skip_one(expression *exp, int *pos) { evaluate_subexpression(nullptr, exp, pos, NOSIDE_SKIP); }

// Declared ahead because assign_component and assign_aggregate call each other for nested
// aggregates.
void assign_aggregate(value *container, const slot &target, expression *exp, int *pos);

// Takes the position by value, so a caller can evaluate the same expression again for the next
// index; the caller itself must skip past it afterwards.
void assign_component(value *container, const slot &target, const space &sp, int64_t index,
                      expression *exp, int pos) {
  // Temporaries made for one component are released before the next, so a large array does not
  // pile them up. The container was made before the mark and survives.
  value *mark = value_chain_mark();
  slot s = component_slot(sp, target, index);
  if (exp->elts[pos].opcode == OP_AGGREGATE) {
    assign_aggregate(container, s, exp, &pos);
  } else {
    value *v = evaluate_subexpression(s.t, exp, &pos, NOSIDE_NORMAL);
    store_component(container, s, v);
  }
  value_chain_release_to_mark(mark);
}

int64_t integer_of(expression *exp, int *pos) {
  return value_to_longest(evaluate_subexpression(nullptr, exp, pos, NOSIDE_NORMAL));
}

void assign_aggregate(value *container, const slot &target, expression *exp, int *pos) {
  int pc = *pos;
  int64_t n = exp->elts[pc + 1].longconst;
  *pos += 3;
  space sp = index_space(container, target);

  // Room for every choice and the two sentinels.
  int64_t choices = 0;
  // A first walk over a copy of the position only counts. The set's room must be known before the
  // second walk stores anything.
  for (int64_t i = 0, p = *pos; i < n; i++) {
    choices += exp->elts[p].opcode == OP_CHOICES ? exp->elts[p + 1].longconst : 1;
    int q = static_cast<int>(p);
    skip_one(exp, &q);
    p = q;
  }
  ada_index_set set;
  set.room = static_cast<size_t>(2 * choices + 2);
  // The sentinels sit just outside the bounds, so the space before the first assigned index and
  // after the last are ordinary gaps. With bounds 1 .. 5 and 2 .. 3 assigned, the set is 0, 2 ..
  // 3, 6 and the gaps are 1 and 4 .. 5.
  set.intervals = {{sp.low - 1, sp.low - 1}, {sp.high + 1, sp.high + 1}};

  bool warned = false;
  for (int64_t i = 0; i < n; i++) {
    int at = *pos;
    switch (exp->elts[at].opcode) {
      case OP_POSITIONAL: {
        // The stored position counts from zero, whatever the array's lower bound: position 0 of an
        // array from 5 is index 5.
        int64_t index = sp.low + exp->elts[at + 1].longconst;
        *pos += 3;
        if (index == sp.high + 1 && !warned) {
          warned = true;
          report_warning("Extra components in aggregate ignored.");
        }
        if (index <= sp.high) {
          ada_add_index_interval(index, index, &set);
          assign_component(container, target, sp, index, exp, *pos);
        }
        // Passes over the value whether or not it was stored; that of an extra component is never
        // evaluated.
        skip_one(exp, pos);
        break;
      }
      case OP_CHOICES: {
        int64_t k = exp->elts[at + 1].longconst;
        int choice = at + 3;
        // The value follows all the choices, so they are skipped once to find it. value_pos then
        // stays put as the start for each index, while end marks the next association.
        int value_pos = choice;
        for (int64_t c = 0; c < k; c++) skip_one(exp, &value_pos);
        int end = value_pos;
        skip_one(exp, &end);
        for (int64_t c = 0; c < k; c++) {
          int64_t lo, hi;
          exp_opcode op = exp->elts[choice].opcode;
          if (op == OP_DISCRETE_RANGE) {
            choice += 1;
            lo = integer_of(exp, &choice);
            hi = integer_of(exp, &choice);
          } else if (sp.array) {
            // A single index is an interval of one, so it shares the bounds check and the loop
            // with ranges.
            lo = hi = integer_of(exp, &choice);
          } else {
            std::string name;
            if (op == OP_NAME) {
              int length = 0;
              const char *text = element_string(exp, choice, &length);
              // The text comes with its length, which is used in place of a terminator.
              name.assign(text, static_cast<size_t>(length));
            } else if (op == OP_VAR_VALUE) {
              // A name that also denotes a program symbol arrives as a variable. Only its source
              // name is used here; the variable is not read.
              name = symbol_source_name(exp->elts[choice + 2].symbol);
            } else {
              raise_error("Invalid record component association.");
            }
            skip_one(exp, &choice);
            auto found = std::find_if(sp.fields.begin(), sp.fields.end(),
                                      [&](const component &f) { return f.name == name; });
            if (found == sp.fields.end()) raise_error("Unknown component name: %s.", name.c_str());
            lo = hi = found - sp.fields.begin();
          }
          if (lo <= hi && (lo < sp.low || hi > sp.high))
            raise_error("Index in component association out of bounds.");
          // Naming an index twice is no error: the intervals merge, and the later association
          // overwrites the earlier value in the container.
          ada_add_index_interval(lo, hi, &set);
          for (int64_t index = lo; index <= hi; index++)
            assign_component(container, target, sp, index, exp, value_pos);
        }
        *pos = end;
        break;
      }
      case OP_OTHERS: {
        // It fills whatever no other association named, which is known only once all of them have
        // been handled.
        if (i != n - 1) raise_error("Misplaced 'others' clause");
        *pos += 1;
        // Walks the gaps between neighbouring intervals. The expression is evaluated afresh for
        // every index filled, so a function call in it runs once per component, and not at all
        // when nothing is left.
        for (size_t g = 0; g + 1 < set.intervals.size(); g++)
          for (int64_t index = set.intervals[g].second + 1; index < set.intervals[g + 1].first;
               index++)
            assign_component(container, target, sp, index, exp, *pos);
        skip_one(exp, pos);
        break;
      }
      default:
        raise_error("Internal error: bad aggregate clause");
    }
  }
}

}  // namespace

void ada_add_index_interval(int64_t lo, int64_t hi, ada_index_set *set) {
  auto &v = set->intervals;
  for (size_t i = 0; i < v.size(); i++) {
    // The new interval touches this one. Every later interval starting at or before hi is
    // swallowed too: adding 2 .. 4 to 1 .. 2, 4 .. 5, 8 .. 8 leaves 1 .. 5, 8 .. 8. Adjacent
    // intervals such as 1 .. 1 and 2 .. 2 stay separate.
    if (hi >= v[i].first && lo <= v[i].second) {
      size_t last = i;
      while (last + 1 < v.size() && v[last + 1].first <= hi) last++;
      v[i] = {std::min(lo, v[i].first), std::max(hi, v[last].second)};
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i + 1),
              v.begin() + static_cast<std::ptrdiff_t>(last + 1));
      return;
    }
    // The first interval beyond hi marks the insertion point, which keeps the list sorted.
    if (v[i].first > hi) {
      if (v.size() >= set->room) raise_error("Internal error: miscounted aggregate components.");
      v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), {lo, hi});
      return;
    }
  }
  if (v.size() >= set->room) raise_error("Internal error: miscounted aggregate components.");
  v.push_back({lo, hi});
}

// Steps over the assignment's opcode and its left operand, evaluating neither, and looks at what
// follows. The caller's position is not moved.
bool ada_assignment_has_aggregate(expression *exp, int pc) {
  int p = pc + 1;
  skip_one(exp, &p);
  return p < exp->nelts && exp->elts[p].opcode == OP_AGGREGATE;
}

value *ada_evaluate_aggregate_assignment(expression *exp, int *pos, noside mode) {
  *pos += 1;
  value *left = evaluate_subexpression(nullptr, exp, pos, mode);
  // Without real evaluation nothing is stored, but the aggregate must still be skipped so that
  // *pos ends past the whole assignment.
  if (mode != NOSIDE_NORMAL) {
    skip_one(exp, pos);
    return left;
  }
  left = value_strip_reference(left);
  // An unconstrained array is turned into a plain one first, so that index_space finds bounds in
  // its type.
  if (ada_is_array_descriptor(value_type(left))) left = ada_array_to_simple(left);
  // Checked before the aggregate is evaluated, so a bad left operand is refused before any
  // function call inside the aggregate runs.
  if (!value_is_modifiable(left) || value_lval_const(left) == not_lval)
    raise_error("Left operand of assignment is not a modifiable lvalue.");
  value *container = value_detached_copy(left);
  slot whole{value_type(container), 0, 0};
  assign_aggregate(container, whole, exp, pos);
  return value_assign(left, container);
}
