// Applying a declarator's pieces to a base type: see type_stack.h.
#include "zek/types/type_stack.h"

#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/type-stack";
}  // namespace

void type_stack::push(type_stack *stack) {
  type_stack_elt e{};
  e.kind = type_stack_elt::STACK;
  e.stack_val = stack;
  m_elements.push_back(e);
}

void type_stack::push(std::vector<type *> *list) {
  type_stack_elt e{};
  e.kind = type_stack_elt::TYPELIST;
  e.typelist_val = list;
  m_elements.push_back(e);
}

type_pieces type_stack::pop() {
  if (m_elements.empty()) return tp_end;
  type_stack_elt e = m_elements.back();
  m_elements.pop_back();
  // An operand where a piece should be is reported as a bad piece.
  return e.kind == type_stack_elt::PIECE ? e.piece : static_cast<type_pieces>(tp_type_stack + 1);
}

int64_t type_stack::pop_int() {
  if (m_elements.empty()) return 0;
  type_stack_elt e = m_elements.back();
  m_elements.pop_back();
  return e.int_val;
}

std::vector<type *> *type_stack::pop_typelist() {
  zek_assert_as(!m_elements.empty(), "!m_elements.empty ()");
  type_stack_elt e = m_elements.back();
  m_elements.pop_back();
  return e.typelist_val;
}

type_stack *type_stack::pop_type_stack() {
  zek_assert_as(!m_elements.empty(), "!m_elements.empty ()");
  type_stack_elt e = m_elements.back();
  m_elements.pop_back();
  return e.stack_val;
}

void type_stack::insert_into(size_t slot, type_stack_elt element) {
  zek_assert_as(slot <= m_elements.size(), "slot <= m_elements.size ()");
  m_elements.insert(m_elements.begin() + static_cast<std::ptrdiff_t>(slot), element);
}

void type_stack::insert(type_pieces tp) {
  zek_assert_as(tp == tp_pointer || tp == tp_reference || tp == tp_rvalue_reference ||
                    tp == tp_const || tp == tp_volatile,
                "tp == tp_pointer || tp == tp_reference || tp == tp_rvalue_reference || "
                "tp == tp_const || tp == tp_volatile");
  // A qualifier goes just above the bottom element, the pointer it qualifies.
  size_t slot = 0;
  if (!m_elements.empty() && (tp == tp_const || tp == tp_volatile)) slot = 1;
  insert_into(slot, type_stack_elt::of_piece(tp));
}

void type_stack::insert(zekarch *arch, const char *space_name) {
  type_instance_flags flags = address_space_name_to_flags(arch, space_name);
  size_t slot = m_elements.empty() ? 0 : 1;
  insert_into(slot, type_stack_elt::of_piece(tp_space_identifier));
  insert_into(slot, type_stack_elt::of_int(static_cast<int32_t>(flags)));
}

type_instance_flags type_stack::follow_type_instance_flags() {
  type_instance_flags flags = 0;
  for (;;) {
    switch (pop()) {
      case tp_end:
        return flags;
      case tp_const:
        flags |= TYPE_INSTANCE_FLAG_CONST;
        break;
      case tp_volatile:
        flags |= TYPE_INSTANCE_FLAG_VOLATILE;
        break;
      default:
        zek_assert_not_reached("unrecognized tp_ value in follow_types");
    }
  }
}

namespace {
struct pending_qualifiers {
  bool is_const = false;
  bool is_volatile = false;
  type_instance_flags space = 0;

  type *apply(type *t) {
    if (is_const) t = make_cv_type(1, TYPE_VOLATILE(t), t);
    if (is_volatile) t = make_cv_type(TYPE_CONST(t), 1, t);
    if (space) t = make_address_space_variant(t, space);
    *this = pending_qualifiers{};
    return t;
  }
};
}  // namespace

type *type_stack::follow_types(type *follow_type) {
  pending_qualifiers pending;
  for (;;) {
    type_pieces piece = pop();
    switch (piece) {
      case tp_end:
        return pending.apply(follow_type);
      case tp_const:
        pending.is_const = true;
        break;
      case tp_volatile:
        pending.is_volatile = true;
        break;
      case tp_space_identifier:
        pending.space = static_cast<type_instance_flags>(pop_int());
        break;
      case tp_pointer:
        follow_type = pending.apply(pointer_type_of(follow_type));
        break;
      case tp_reference:
        follow_type = pending.apply(lvalue_reference_type_of(follow_type));
        break;
      case tp_rvalue_reference:
        follow_type = pending.apply(rvalue_reference_type_of(follow_type));
        break;
      case tp_array: {
        int64_t n = pop_int();
        if (n >= 0) {
          if (!array_size_fits(follow_type, 0, n - 1)) array_too_large_error();
          follow_type = array_type_for_range(follow_type, 0, n - 1);
        } else {
          follow_type = array_type_for_range(follow_type, 0, 0);
          TYPE_RANGE_DATA(TYPE_INDEX_TYPE(follow_type))->high.kind = PROP_UNDEFINED;
        }
        break;
      }
      case tp_function:
        follow_type = function_type_returning(follow_type);
        break;
      case tp_function_with_arguments: {
        std::vector<type *> *args = pop_typelist();
        follow_type = lookup_function_type_with_arguments(
            follow_type, static_cast<int>(args->size()), args->data());
        break;
      }
      case tp_type_stack: {
        type_stack *nested = pop_type_stack();
        follow_type = nested->follow_types(follow_type);
        break;
      }
      default:
        zek_assert_not_reached("unrecognized tp_ value in follow_types");
    }
  }
}

std::unique_ptr<type_stack> type_stack::create() {
  auto result = std::make_unique<type_stack>();
  result->m_elements = std::move(m_elements);
  m_elements.clear();
  return result;
}

type_stack *type_stack::append(const type_stack *from) {
  m_elements.insert(m_elements.end(), from->m_elements.begin(), from->m_elements.end());
  return this;
}
