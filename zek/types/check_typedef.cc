// Resolving typedefs, opaque and stub types to the complete type with the
// same qualifiers, and completing forward references in place.  Debug
// information is untrusted: a typedef chain or target chain that comes back
// to itself ends with a complaint and the error type, never a loop.
#include <array>
#include <memory>
#include <unordered_set>

#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/types";

// Deeper nesting of target stubs than this is taken for a loop.
constexpr int max_target_depth = 256;

bool type_is_opaque(type *t) {
  if (!class_or_union_p(t) || TYPE_NFIELDS(t) != 0) return false;
  if (HAVE_CPLUS_STRUCT(t) && TYPE_NFN_FIELDS(t) != 0) return false;
  return TYPE_STUB(t) || !TYPE_STUB_SUPPORTED(t);
}

type *error_type_for(type *t) {
  if (TYPE_OBJFILE_OWNED(t)) return objfile_builtin_types(TYPE_OBJFILE(t))->ot_error;
  return arch_error_type(get_type_arch(t));
}

type *circular(type *t) {
  report_symbol_reading_complaint("type chain of %s comes back to itself",
                                  TYPE_NAME(t) ? TYPE_NAME(t) : "<anonymous>");
  return error_type_for(t);
}

// Remembers the typedefs stepped through: a short chain stays in a fixed
// array, a long one moves to a hash set, so no call allocates on the way.
class visited_types {
 public:
  bool insert(const type_main_record *m) {
    if (!set_) {
      for (size_t i = 0; i < count_; ++i)
        if (small_[i] == m) return false;
      if (count_ < small_.size()) {
        small_[count_++] = m;
        return true;
      }
      set_ = std::make_unique<std::unordered_set<const type_main_record *>>(small_.begin(),
                                                                            small_.end());
    }
    return set_->insert(m).second;
  }

 private:
  std::array<const type_main_record *, 16> small_{};
  size_t count_ = 0;
  std::unique_ptr<std::unordered_set<const type_main_record *>> set_;
};

// The complete type of a stub found by name: the stub object itself becomes
// its variant when both come from one object file.
type *adopt_complete_type(type *stub, type *complete) {
  if (TYPE_OBJFILE(complete) == TYPE_OBJFILE(stub))
    return make_qualified_type(complete, TYPE_INSTANCE_FLAGS(stub), stub);
  return complete;
}

type *lookup_struct_domain(const char *name) {
  bool is_typedef = false;
  return current_type_lookup_hooks().lookup_symbol_type(name, nullptr, STRUCT_DOMAIN, &is_typedef);
}

type *check_typedef_at(type *t, int depth) {
  type *orig = t;
  type_instance_flags instance_flags = TYPE_INSTANCE_FLAGS(t);
  if (depth > max_target_depth) return circular(t);

  visited_types seen;
  while (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) {
    if (!seen.insert(t->main_type)) return circular(orig);
    if (TYPE_TARGET_TYPE(t) == nullptr) {
      if (currently_reading_symtab()) return make_qualified_type(t, instance_flags, nullptr);
      const char *name = TYPE_NAME(t);
      if (name == nullptr) {
        report_symbol_reading_complaint("stub type has NULL name");
        return make_qualified_type(t, instance_flags, nullptr);
      }
      type *found = lookup_struct_domain(name);
      TYPE_TARGET_TYPE(t) = found ? found : alloc_type_arch(get_type_arch(t));
    }
    t = TYPE_TARGET_TYPE(t);

    type_instance_flags target_flags = TYPE_INSTANCE_FLAGS(t);
    if (instance_flags & (TYPE_INSTANCE_FLAG_CODE_SPACE | TYPE_INSTANCE_FLAG_DATA_SPACE))
      target_flags &= ~(TYPE_INSTANCE_FLAG_CODE_SPACE | TYPE_INSTANCE_FLAG_DATA_SPACE);
    if (instance_flags & TYPE_INSTANCE_FLAG_ADDRESS_CLASS_ALL)
      target_flags &= ~TYPE_INSTANCE_FLAG_ADDRESS_CLASS_ALL;
    instance_flags |= target_flags;
  }

  if (type_is_opaque(t) && opaque_type_resolution() && !currently_reading_symtab()) {
    const char *name = TYPE_NAME(t);
    if (name == nullptr) {
      report_symbol_reading_complaint("stub type has NULL name");
      return make_qualified_type(t, instance_flags, nullptr);
    }
    type *complete = current_type_lookup_hooks().find_transparent_type(name);
    if (complete && complete != t) t = adopt_complete_type(t, complete);
  } else if (TYPE_STUB(t) && !currently_reading_symtab()) {
    const char *name = TYPE_NAME(t);
    if (name == nullptr) {
      report_symbol_reading_complaint("stub type has NULL name");
      return make_qualified_type(t, instance_flags, nullptr);
    }
    type *complete = lookup_struct_domain(name);
    if (complete && complete != t) t = adopt_complete_type(t, complete);
  }

  if (TYPE_TARGET_STUB(t) && TYPE_TARGET_TYPE(t)) {
    type *target = check_typedef_at(TYPE_TARGET_TYPE(t), depth + 1);
    if (TYPE_CODE(target) == TYPE_CODE_ERROR && TYPE_CODE(TYPE_TARGET_TYPE(t)) != TYPE_CODE_ERROR)
      return target;
    if (!TYPE_STUB(target) && !TYPE_TARGET_STUB(target) && TYPE_CODE(t) == TYPE_CODE_RANGE) {
      t->length = target->length;
      TYPE_TARGET_STUB(t) = 0;
    }
  }

  type *result = make_qualified_type(t, instance_flags, nullptr);
  // Every variant of a type has the same length.
  type *v = orig;
  do {
    v->length = result->length;
    v = v->type_chain;
  } while (v != orig);
  return result;
}
}  // namespace

type *check_typedef(type *t) {
  // Already complete: the type itself, with no lookup and no walk.
  if (TYPE_CODE(t) != TYPE_CODE_TYPEDEF && !TYPE_STUB(t) && !TYPE_TARGET_STUB(t) &&
      !type_is_opaque(t))
    return t;
  return check_typedef_at(t, 0);
}

void replace_type(type *ntype, type *t) {
  zek_assert_as(TYPE_OBJFILE(ntype) == TYPE_OBJFILE(t),
                "TYPE_OBJFILE (ntype) == TYPE_OBJFILE (type)");
  *ntype->main_type = *t->main_type;
  type *chain = ntype;
  do {
    zek_assert_as(TYPE_ADDRESS_CLASS_ALL(chain) == 0, "TYPE_ADDRESS_CLASS_ALL (chain) == 0");
    chain->length = t->length;
    chain = chain->type_chain;
  } while (chain != ntype);
  zek_assert_as(TYPE_INSTANCE_FLAGS(ntype) == TYPE_INSTANCE_FLAGS(t),
                "TYPE_INSTANCE_FLAGS (ntype) == TYPE_INSTANCE_FLAGS (type)");
}
