// Fixing Ada record types per object.  The copies belong to the owner of
// the type they are made from.
#include "zek/ada/ada_fix.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_resolve.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/support/observable.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/errors.h"

namespace {

// A fresh record of T's owner: KIND, T's name, NFIELDS zeroed fields,
// marked fixed, without type-specific part.
type *new_fixed_record(type *t, int kind, int nfields) {
  type *r = alloc_type_same_owner(t);
  type_set_code(r, kind);
  TYPE_SPECIFIC_FIELD(r) = TYPE_SPECIFIC_NONE;
  TYPE_NAME(r) = TYPE_NAME(t);
  TYPE_NFIELDS(r) = static_cast<short>(nfields);
  TYPE_FIELDS(r) = nfields ? static_cast<type_field *>(type_obstack_zalloc(
                                 t, sizeof(type_field) * static_cast<size_t>(nfields)))
                           : nullptr;
  TYPE_FIXED_INSTANCE(r) = 1;
  return r;
}

// Values printed under Ada are fixed first.
class ada_fixing final : public ada_printing_interface {
 public:
  value *fix_for_printing(value *v) override { return ada_fixed_value_of(v); }
};

std::string size_variable_name(type *t) { return std::string(TYPE_NAME(t)) + "___XVZ"; }

bool has_size_variable(type *t) {
  return TYPE_NAME(t) &&
         ada_lookup_linkage_symbol(size_variable_name(t).c_str(), VAR_DOMAIN).sym != nullptr;
}

// Record F with the size in bytes its objects have, when a variable named
// after the type holds it.
type *sized_by_variable(type *f) {
  if (!f || !TYPE_NAME(f)) return f;
  std::string name = size_variable_name(f);
  int64_t size = 0;
  try {
    if (!ada_integer_variable_value(name, &size)) return f;
  } catch (const zek_exception_error &e) {
    raise_error("unable to read value of %s (%s)", name.c_str(), e.what());
  }
  if (size < 0 || static_cast<uint64_t>(size) == TYPE_LENGTH(f)) return f;
  type *r = new_fixed_record(f, TYPE_CODE_STRUCT, TYPE_NFIELDS(f));
  for (int i = 0; i < TYPE_NFIELDS(f); i++) TYPE_FIELD(r, i) = TYPE_FIELD(f, i);
  TYPE_LENGTH(r) = static_cast<uint64_t>(size);
  TYPE_STUB(r) = 0;
  return r;
}

}  // namespace

bool ada_is_ada_type(type *t) {
  if (!t) return false;
  t = check_typedef(t);
  return TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_VAZA_STUFF ||
         (TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_NONE && TYPE_FIXED_INSTANCE(t));
}

namespace {

// Variant parts nest (a variant's record may have one of its own) as
// deeply as the program's types do; hostile debug information may make
// them a cycle.
constexpr int max_variant_nesting = 32;

type *fix_variant_branch(type *u, type *record_type, const zek_byte *record, size_t length,
                         size_t offset, int depth);

// T, which starts OFFSET bytes into the record of RECORD_TYPE whose bytes
// are RECORD, with its variant part replaced by the variant the record's
// discriminants select; T itself when it has none or it cannot be decided.
type *fix_variant_part(type *t, type *record_type, const zek_byte *record, size_t length,
                       size_t offset, int depth) {
  int vi = ada_variant_field_index(t);
  if (vi < 0) return t;
  LONGEST pos = TYPE_FIELD_BITPOS(t, vi);
  if (pos < 0 || offset > length || static_cast<uint64_t>(pos / 8) > length - offset) return t;
  type *branch = fix_variant_branch(TYPE_FIELD_TYPE(t, vi), record_type, record, length,
                                    offset + static_cast<size_t>(pos / 8), depth);
  type *variant_type = check_typedef(TYPE_FIELD_TYPE(t, vi));
  // The discriminant was not a component: the union stays as it is.
  if (branch == TYPE_FIELD_TYPE(t, vi)) return t;
  bool removed =
      TYPE_LENGTH(check_typedef(branch)) == 0 && TYPE_NFIELDS(check_typedef(branch)) == 0;
  int n = TYPE_NFIELDS(t) - (removed ? 1 : 0);
  type *r = new_fixed_record(t, TYPE_CODE_STRUCT, n);
  for (int i = 0, j = 0; i < TYPE_NFIELDS(t); i++) {
    if (i == vi && removed) continue;
    TYPE_FIELD(r, j) = TYPE_FIELD(t, i);
    if (i == vi) {
      TYPE_FIELD_TYPE(r, j) = branch;
      TYPE_FIELD_NAME(r, j) = "S";
      TYPE_FIELD(r, j).bitsize = 0;
    }
    j++;
  }
  uint64_t total = TYPE_LENGTH(t) + (removed ? 0 : TYPE_LENGTH(check_typedef(branch)));
  TYPE_LENGTH(r) = total >= TYPE_LENGTH(variant_type) ? total - TYPE_LENGTH(variant_type) : 0;
  return r;
}

type *fix_variant_branch(type *u, type *record_type, const zek_byte *record, size_t length,
                         size_t offset, int depth) {
  type *variants = check_typedef(u);
  if (TYPE_CODE(variants) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(variants))
    variants = check_typedef(TYPE_TARGET_TYPE(variants));
  // The parallel "___XVU" union holds the real variants.
  if (type *parallel = ada_find_parallel_type_suffixed(variants, "___XVU")) {
    variants = check_typedef(parallel);
    u = variants;
  }
  const char *discriminant = ada_discriminant_name_of_variant(u);
  if (!discriminant || !*discriminant ||
      !ada_find_field_layout(discriminant, record_type, 0, nullptr, nullptr, nullptr, nullptr,
                             nullptr))
    return u;
  int chosen = ada_select_variant(u, record_type, record, length);
  if (chosen < 0 || chosen >= TYPE_NFIELDS(variants)) {
    type *empty = new_fixed_record(variants, TYPE_CODE_STRUCT, 0);
    TYPE_NAME(empty) = "<empty>";
    TYPE_LENGTH(empty) = 0;
    return empty;
  }
  type *branch = TYPE_FIELD_TYPE(variants, chosen);
  LONGEST member_pos = TYPE_FIELD_BITPOS(variants, chosen);
  size_t at = offset + static_cast<size_t>(member_pos > 0 ? member_pos / 8 : 0);
  bool inside = record && at <= length;
  if (ada_field_is_dynamic(variants, chosen) && TYPE_TARGET_TYPE(check_typedef(branch)))
    return ada_fix_record_type(TYPE_TARGET_TYPE(check_typedef(branch)),
                               inside ? record + at : nullptr, inside ? length - at : 0);
  // A variant with a variant part of its own is fixed by the same
  // discriminants, which are the enclosing record's.
  type *resolved = branch ? check_typedef(branch) : nullptr;
  if (resolved && TYPE_CODE(resolved) == TYPE_CODE_STRUCT && !TYPE_FIXED_INSTANCE(resolved) &&
      inside && depth < max_variant_nesting)
    return fix_variant_part(resolved, record_type, record, length, at, depth + 1);
  return branch;
}

}  // namespace

type *ada_fix_variant_branch(type *u, type *record_type, const zek_byte *record, size_t length,
                             size_t offset) {
  return fix_variant_branch(u, record_type, record, length, offset, 0);
}

type *ada_dynamic_template_type(type *t) {
  if (!t) return nullptr;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || !TYPE_NAME(t)) return nullptr;
  if (ada_name_ends_with(TYPE_NAME(t), "___XVE")) return t;
  type *templ = ada_find_parallel_type_suffixed(t, "___XVE");
  return templ ? check_typedef(templ) : nullptr;
}

namespace {

// A field's alignment in bits from its name: "___XV" and a letter before
// the trailing digits give that many bytes; other trailing digits a byte.
int64_t field_alignment_bits(const char *name) {
  if (!name) return 1;
  size_t n = std::strlen(name), digits = 0;
  while (digits < n && digits < 2 && name[n - 1 - digits] >= '0' && name[n - 1 - digits] <= '9')
    digits++;
  if (digits == 0) return 1;
  size_t at = n - digits;
  if (at >= 6 && std::strncmp(name + at - 6, "___XV", 5) == 0)
    return 8 * std::strtol(name + at, nullptr, 10);
  return 8;
}

}  // namespace

namespace {

// The static forms made so far, by the type they were made for.  They
// live as long as that type's owner: an object file's go with it.
std::unordered_map<const type_main_record *, type *> &static_forms() {
  static std::unordered_map<const type_main_record *, type *> forms;
  static const bool watching = [] {
    zek::observers::events.free_objfile.add_observer([](objfile *) { forms.clear(); });
    return true;
  }();
  (void)watching;
  return forms;
}

}  // namespace

namespace {

// The template with each per-object component at its static form and every
// other component through its aligners: T itself when nothing changes.
// The cache holds T while its fields are examined, so a record that is a
// component of itself ends there.
type *ada_static_template_type(type *t) {
  if (TYPE_FIXED_INSTANCE(t)) return t;
  auto &forms = static_forms();
  if (auto found = forms.find(t->main_type); found != forms.end()) return found->second;
  forms[t->main_type] = t;
  type *copy = nullptr;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    type *field_type = TYPE_FIELD_TYPE(t, i);
    if (!field_type) continue;
    type *static_type;
    if (ada_field_is_dynamic(t, i) && TYPE_TARGET_TYPE(check_typedef(field_type)))
      static_type =
          ada_static_fixed_type(ada_resolved_type(TYPE_TARGET_TYPE(check_typedef(field_type))));
    else
      static_type = ada_static_unwrap_type(field_type);
    if (static_type == field_type) continue;
    if (!copy) {
      copy = new_fixed_record(t, TYPE_CODE(t), TYPE_NFIELDS(t));
      for (int j = 0; j < TYPE_NFIELDS(t); j++) TYPE_FIELD(copy, j) = TYPE_FIELD(t, j);
      TYPE_LENGTH(copy) = 0;
      forms[t->main_type] = copy;
    }
    TYPE_FIELD_TYPE(copy, i) = static_type;
  }
  return copy ? copy : t;
}

}  // namespace

type *ada_static_fixed_type(type *t) {
  if (!t || TYPE_FIXED_INSTANCE(check_typedef(t))) return t;
  type *real = ada_resolved_type(t);
  switch (TYPE_CODE(real)) {
    case TYPE_CODE_STRUCT: {
      type *templ = ada_dynamic_template_type(real);
      return ada_static_template_type(templ ? templ : real);
    }
    case TYPE_CODE_UNION: {
      type *parallel = ada_find_parallel_type_suffixed(real, "___XVU");
      return ada_static_template_type(parallel ? check_typedef(parallel) : real);
    }
    default:
      return t;
  }
}

namespace {

// How deep layouts are being made inside each other: the debug information
// may make a record a component of itself, or an array its own element.
class template_depth {
 public:
  explicit template_depth(type *templ) {
    if (++depth() > 32) {
      --depth();
      raise_error("The layout of %s contains itself.",
                  TYPE_NAME(templ) ? TYPE_NAME(templ) : "<unnamed>");
    }
  }
  ~template_depth() { --depth(); }
  template_depth(const template_depth &) = delete;
  template_depth &operator=(const template_depth &) = delete;

 private:
  static int &depth() {
    static int n = 0;
    return n;
  }
};

}  // namespace

type *ada_fix_record_template(type *templ, const zek_byte *contents, size_t length,
                              bool keep_dynamic_fields) {
  templ = check_typedef(templ);
  template_depth guard(templ);
  int nfields = TYPE_NFIELDS(templ);
  // Without the dynamic fields, only the leading static ones are laid out.
  if (!keep_dynamic_fields)
    for (int i = 0; i < nfields; i++)
      if (ada_field_is_variant_part(templ, i) || ada_field_is_dynamic(templ, i)) nfields = i;
  type *r = new_fixed_record(templ, TYPE_CODE_STRUCT, nfields);
  uint64_t limit_bits =
      8 * static_cast<uint64_t>(ada_varsize_limit() ? ada_varsize_limit() : UINT32_MAX);
  uint64_t off = 0, len = 0;
  int variant = -1;
  for (int i = 0; i < nfields; i++) {
    const char *name = TYPE_FIELD_NAME(templ, i);
    LONGEST bitpos = TYPE_FIELD_BITPOS(templ, i);
    if (bitpos < 0) bitpos = 0;
    uint64_t align = static_cast<uint64_t>(std::max<int64_t>(1, field_alignment_bits(name)));
    uint64_t pos = (off + align - 1) / align * align + static_cast<uint64_t>(bitpos);
    if (pos > limit_bits) raise_error("record type with dynamic size is larger than varsize-limit");
    TYPE_FIELD(r, i) = TYPE_FIELD(templ, i);
    TYPE_FIELD(r, i).bitsize = 0;
    TYPE_FIELD_BITPOS(r, i) = static_cast<LONGEST>(pos);
    uint64_t field_bits;
    if (ada_field_is_variant_part(templ, i)) {
      variant = i;
      field_bits = 0;
    } else if (ada_field_is_dynamic(templ, i)) {
      // Laid out in place; its bounds come from the discriminants before it.
      type *real = TYPE_TARGET_TYPE(check_typedef(TYPE_FIELD_TYPE(templ, i)));
      // The discriminants are read where the record laid out so far puts
      // them: the template's own positions are relative to the field before.
      TYPE_NFIELDS(r) = static_cast<short>(i);
      TYPE_LENGTH(r) = (len + 7) / 8;
      ada_record_context d{r, contents, length};
      // An aligner's own size is not the object's: the object inside it
      // is laid out instead.
      uint64_t inside_aligner = ada_aligner_offset(real);
      if (ada_is_aligner(real)) real = ada_aligned_type_of(real);
      type *fixed = check_typedef(real);
      if (TYPE_CODE(fixed) == TYPE_CODE_ARRAY) {
        fixed = ada_fix_array_type(fixed, &d);
      } else {
        // A record component is laid out by its own contents.
        uint64_t at = pos / 8 + inside_aligner;
        bool inside = contents && at <= length;
        fixed = ada_fixed_type_of(ada_base_type_via_xvs(fixed), inside ? contents + at : nullptr,
                                  inside ? length - at : 0, &d);
      }
      TYPE_NFIELDS(r) = static_cast<short>(nfields);
      ada_check_varsize_limit(fixed);
      TYPE_FIELD_TYPE(r, i) = fixed;
      TYPE_FIELD_NAME(r, i) = name;
      field_bits = 8 * TYPE_LENGTH(check_typedef(fixed));
    } else {
      field_bits = TYPE_FIELD_BITSIZE(templ, i) != 0
                       ? TYPE_FIELD_BITSIZE(templ, i)
                       : 8 * TYPE_LENGTH(check_typedef(TYPE_FIELD_TYPE(templ, i)));
      TYPE_FIELD(r, i).bitsize = TYPE_FIELD_BITSIZE(templ, i);
    }
    len = std::max(len, pos + field_bits);
    off = pos + field_bits;
    if (len > limit_bits) raise_error("record type with dynamic size is larger than varsize-limit");
  }
  TYPE_LENGTH(r) = (len + 7) / 8;
  if (variant >= 0) {
    uint64_t pos = static_cast<uint64_t>(TYPE_FIELD_BITPOS(r, variant));
    type *branch = pos / 8 <= length ? ada_fix_variant_branch(TYPE_FIELD_TYPE(templ, variant), r,
                                                              contents, length, pos / 8)
                                     : TYPE_FIELD_TYPE(templ, variant);
    bool removed =
        TYPE_LENGTH(check_typedef(branch)) == 0 && TYPE_NFIELDS(check_typedef(branch)) == 0;
    if (removed) {
      for (int i = variant; i + 1 < TYPE_NFIELDS(r); i++) TYPE_FIELD(r, i) = TYPE_FIELD(r, i + 1);
      TYPE_NFIELDS(r) = static_cast<short>(TYPE_NFIELDS(r) - 1);
    } else {
      TYPE_FIELD_TYPE(r, variant) = branch;
      TYPE_FIELD_NAME(r, variant) = "S";
      TYPE_LENGTH(r) = std::max<uint64_t>(TYPE_LENGTH(r),
                                          (pos + 8 * TYPE_LENGTH(check_typedef(branch)) + 7) / 8);
    }
  }
  // The template's length is the record's alignment.
  if (TYPE_LENGTH(templ) > 0) {
    uint64_t a = TYPE_LENGTH(templ);
    TYPE_LENGTH(r) = (TYPE_LENGTH(r) + a - 1) / a * a;
  } else if (TYPE_NAME(templ)) {
    report_warning("Invalid type size for `%s' detected: %s.", TYPE_NAME(templ), "0");
  } else {
    report_warning("Invalid type size for <unnamed> detected: %s.", "0");
  }
  if (TYPE_LENGTH(r) > limit_bits / 8)
    raise_error("record type with dynamic size is larger than varsize-limit");
  // The record's own name, not the template's.
  if (TYPE_NAME(templ) && ada_name_ends_with(TYPE_NAME(templ), "___XVE")) {
    size_t n = std::strlen(TYPE_NAME(templ)) - 6;
    auto *name = static_cast<char *>(type_obstack_zalloc(templ, n + 1));
    std::memcpy(name, TYPE_NAME(templ), n);
    TYPE_NAME(r) = name;
  }
  return r;
}

type *ada_fix_record_type(type *t, const zek_byte *contents, size_t length) {
  if (!t || TYPE_FIXED_INSTANCE(t)) return t;
  if (type *templ = ada_dynamic_template_type(t)) {
    if (!contents) return t;
    return ada_fix_record_template(templ, contents, length);
  }
  int vi = ada_variant_field_index(t);
  if (vi < 0) {
    // A size kept in a variable is read again for every object.
    if (!has_size_variable(t)) TYPE_FIXED_INSTANCE(t) = 1;
    return t;
  }
  if (!contents) return t;
  return fix_variant_part(t, t, contents, length, 0, 0);
}

type *ada_fixed_type_of(type *t, const zek_byte *contents, size_t length,
                        const ada_record_context *d) {
  if (!t) return t;
  type *real = check_typedef(t);
  if (!ada_is_ada_type(real)) return t;
  type *fixed = real;
  if (TYPE_CODE(real) == TYPE_CODE_STRUCT) {
    fixed = sized_by_variable(ada_fix_record_type(real, contents, length));
  } else if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
    fixed = ada_fix_array_type(real, d);
  } else if (TYPE_CODE(real) == TYPE_CODE_UNION && d && d->record) {
    // The union's own bytes lie inside the record's; its variants may
    // hold records of their own laid out from there.
    size_t offset = 0;
    auto at = reinterpret_cast<uintptr_t>(contents);
    auto start = reinterpret_cast<uintptr_t>(d->contents);
    if (contents && d->contents && at >= start && at - start <= d->length) offset = at - start;
    fixed = ada_fix_variant_branch(real, d->record, d->contents, d->length, offset);
  }
  // A typedef stays when its target is the result.
  if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF && fixed->main_type == real->main_type) return t;
  return fixed;
}

void ada_fixup_array_indexes_type(type *description) {
  if (!description) return;
  if (TYPE_NFIELDS(description) == 0)
    raise_error("Index description %s of an array has no fields.",
                TYPE_NAME(description) ? TYPE_NAME(description) : "<unnamed>");
  const char *first = TYPE_FIELD_NAME(description, 0);
  type *first_type = TYPE_FIELD_TYPE(description, 0);
  if (first && first_type && TYPE_NAME(first_type) &&
      std::strcmp(TYPE_NAME(first_type), first) == 0)
    return;
  for (int i = 0; i < TYPE_NFIELDS(description); i++) {
    type *named = ada_find_type_by_name(TYPE_FIELD_NAME(description, i));
    if (named) TYPE_FIELD_TYPE(description, i) = check_typedef(named);
  }
}

namespace {}  // namespace

namespace {

// The discriminant NAME of the record the context holds.
bool discriminant_value(const ada_record_context *d, const std::string &name, int64_t *out) {
  if (!d || !d->record || !d->contents) return false;
  type *container = nullptr;
  int fieldno = 0, offset = 0;
  if (!ada_find_component(name.c_str(), d->record, d->contents, d->length, &container, &fieldno,
                          &offset))
    return false;
  LONGEST bitpos = TYPE_FIELD_BITPOS(container, fieldno);
  type *ft = check_typedef(TYPE_FIELD_TYPE(container, fieldno));
  if (bitpos < 0 || TYPE_FIELD_BITSIZE(container, fieldno) != 0) return false;
  uint64_t at = static_cast<uint64_t>(offset) + static_cast<uint64_t>(bitpos / 8);
  if (at + TYPE_LENGTH(ft) > d->length || TYPE_LENGTH(ft) > 8) return false;
  *out = unpack_as_longest(ft, d->contents + at);
  return true;
}

}  // namespace

bool ada_scan_discriminant_bound(const char *text, size_t *pos, const ada_record_context *d,
                                 int64_t *out) {
  if (!d || !text || !text[*pos]) return false;
  const char *start = text + *pos;
  const char *stop = std::strstr(start, "__");
  size_t n = stop ? static_cast<size_t>(stop - start) : std::strlen(start);
  if (n == 0 || !discriminant_value(d, std::string(start, n), out)) return false;
  *pos += n;
  return true;
}

namespace {

// A bound at TEXT: a number, or the name of a discriminant.
bool scan_bound(const char *text, size_t *pos, const ada_record_context *d, int64_t *out) {
  return ada_scan_encoded_number(text, pos, out) || ada_scan_discriminant_bound(text, pos, d, out);
}

}  // namespace

type *to_fixed_range_type(type *r, const ada_record_context *d) {
  if (!r || !TYPE_NAME(r)) raise_error("An index type without a name cannot be fixed.");
  type *base = TYPE_CODE(r) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(r) ? TYPE_TARGET_TYPE(r) : r;
  const char *name = TYPE_NAME(r);
  if (!ada_name_has_range_encoding(name)) {
    int64_t low = ada_discrete_type_low_bound(r), high = ada_discrete_type_high_bound(r);
    if (low < INT32_MIN || high > INT32_MAX) return r;
    return make_constant_range_type(nullptr, r, low, high);
  }
  const char *xd = std::strstr(name, "___XD");
  std::string prefix(name, static_cast<size_t>(xd - name));
  const char *letters = xd + 5;
  const char *underscore = std::strchr(letters, '_');
  const char *text = underscore ? underscore + 1 : "";
  size_t pos = 0;
  int64_t low = 1, high = 1;
  bool has_low = letters[0] == 'L';
  bool has_high = letters[has_low ? 1 : 0] == 'U';
  if (has_low) {
    if (!scan_bound(text, &pos, d, &low)) return r;
    if (std::strncmp(text + pos, "__", 2) == 0)
      pos += 2;
    else if (text[pos] == '.')
      pos += 1;
  } else if (!ada_integer_variable_value(prefix + "___L", &low)) {
    ada_limited_warning("Unknown lower bound, using 1.");
    low = 1;
  }
  if (has_high) {
    if (!scan_bound(text, &pos, d, &high)) return r;
  } else if (!ada_integer_variable_value(prefix + "___U", &high)) {
    ada_limited_warning("Unknown upper bound, using %ld.", static_cast<long>(low));
    high = low;
  }
  type *fixed = make_constant_range_type(nullptr, base, low, high);
  TYPE_LENGTH(fixed) = TYPE_LENGTH(r);
  TYPE_NAME(fixed) = TYPE_NAME(r);
  return fixed;
}

bool ada_is_redundant_range_encoding(type *range, type *encoding) {
  if (!range || TYPE_CODE(range) != TYPE_CODE_RANGE)
    raise_error("An array index that is no range cannot be compared with its encoding.");
  if (!encoding || !TYPE_NAME(encoding)) return false;
  type *range_base = TYPE_TARGET_TYPE(range) ? check_typedef(TYPE_TARGET_TYPE(range)) : range;
  type *encoding_base = check_typedef(encoding);
  if (TYPE_CODE(encoding_base) == TYPE_CODE_RANGE && TYPE_TARGET_TYPE(encoding_base))
    encoding_base = check_typedef(TYPE_TARGET_TYPE(encoding_base));
  if (TYPE_CODE(range_base) != TYPE_CODE(encoding_base)) return false;
  const range_bounds_record *bounds = TYPE_RANGE_DATA(range);
  if (!bounds || bounds->low.kind != PROP_CONST || bounds->high.kind != PROP_CONST) return false;
  const char *text = std::strstr(TYPE_NAME(encoding), "___XDLU_");
  if (!text) return false;
  text += 8;
  size_t pos = 0;
  int64_t low, high;
  if (!ada_scan_encoded_number(text, &pos, &low) || std::strncmp(text + pos, "__", 2) != 0)
    return false;
  pos += 2;
  if (!ada_scan_encoded_number(text, &pos, &high)) return false;
  return low == bounds->low.data.const_val && high == bounds->high.data.const_val;
}

namespace {

// The element count of an array level, 0 for an empty or unknown range.
unsigned __int128 element_count(type *array) {
  int64_t low, high;
  if (discrete_type_bounds(check_typedef(TYPE_INDEX_TYPE(array)), &low, &high) < 0 || high < low)
    return 0;
  return static_cast<unsigned __int128>(static_cast<uint64_t>(high) - static_cast<uint64_t>(low)) +
         1;
}

// ARRAY, made for a packed array, laid out with its elements BITS apart.
void lay_out_packed(type *array, unsigned __int128 bits) {
  if (bits > UINT32_MAX) raise_error("object size is larger than varsize-limit");
  TYPE_FIELD_BITSIZE(array, 0) = static_cast<unsigned>(bits);
  TYPE_LENGTH(array) = ada_packed_length(element_count(array) * bits);
  TYPE_FIXED_INSTANCE(array) = 1;
}

}  // namespace

type *ada_fix_array_type(type *t, const ada_record_context *d) {
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || TYPE_FIXED_INSTANCE(t)) return t;
  // Elements are fixed in turn, and hostile debug information may make an
  // array its own element.
  template_depth guard(t);
  // A packed array is fixed as the array its bits stand for; one that
  // cannot be decoded stays as its storage.
  bool packed = ada_is_constrained_packed_array(t);
  if (packed) {
    type *decoded = ada_packed_array_shadow_type(t);
    if (!decoded) return t;
    t = check_typedef(decoded);
  }
  type *description = ada_find_parallel_type_suffixed(t, "___XA");
  // An array named with a trailing "P" is described under the name without it.
  if (!description && TYPE_NAME(t) && ada_name_ends_with(TYPE_NAME(t), "P")) {
    std::string name(TYPE_NAME(t));
    name.back() = '_';
    name += "__XA";
    description = ada_find_parallel_type_named(t, name.c_str());
  }
  if (!description) {
    // The elements may still need fixing.
    type *element = TYPE_TARGET_TYPE(t);
    type *fixed = element ? ada_fixed_type_of(element, nullptr, 0, d) : element;
    if (fixed == element) return t;
    type *result = make_array_type(nullptr, fixed, TYPE_INDEX_TYPE(t));
    TYPE_NAME(result) = TYPE_NAME(t);
    if (packed) lay_out_packed(result, TYPE_FIELD_BITSIZE(t, 0));
    TYPE_FIXED_INSTANCE(result) = 1;
    return result;
  }
  description = check_typedef(description);
  ada_fixup_array_indexes_type(description);
  int dims = TYPE_NFIELDS(description);
  // A description that only repeats the static bounds changes nothing.
  bool redundant = true;
  type *level = t;
  for (int dim = 0; redundant && dim < dims; dim++) {
    if (TYPE_CODE(level) != TYPE_CODE_ARRAY || TYPE_NFIELDS(level) == 0) {
      redundant = false;
      break;
    }
    redundant =
        ada_is_redundant_range_encoding(TYPE_INDEX_TYPE(level), TYPE_FIELD_TYPE(description, dim));
    level = TYPE_TARGET_TYPE(level) ? check_typedef(TYPE_TARGET_TYPE(level)) : nullptr;
  }
  if (redundant) return t;
  type *element = t;
  // A packed array's innermost elements keep their packed size.
  unsigned __int128 bits = 0;
  for (int dim = 0; dim < dims; dim++) {
    if (TYPE_CODE(element) != TYPE_CODE_ARRAY || !TYPE_TARGET_TYPE(element))
      raise_error("Index description %s does not match its array.", TYPE_NAME(description));
    if (dim == dims - 1 && TYPE_NFIELDS(element) > 0) bits = TYPE_FIELD_BITSIZE(element, 0);
    element = check_typedef(TYPE_TARGET_TYPE(element));
  }
  packed = packed && bits != 0;
  // Innermost dimension first; each level is measured before the next.
  type *result = ada_fixed_type_of(element, nullptr, 0, d);
  for (int dim = dims - 1; dim >= 0; dim--) {
    type *range = to_fixed_range_type(TYPE_FIELD_TYPE(description, dim), d);
    int64_t low, high;
    if (discrete_type_bounds(check_typedef(range), &low, &high) < 0) return t;
    unsigned __int128 count = high < low
                                  ? 0
                                  : static_cast<unsigned __int128>(static_cast<uint64_t>(high) -
                                                                   static_cast<uint64_t>(low)) +
                                        1;
    unsigned limit = ada_varsize_limit();
    if (!packed && count * TYPE_LENGTH(check_typedef(result)) >
                       (limit ? limit : static_cast<unsigned __int128>(1) << 40))
      raise_error("object size is larger than varsize-limit");
    result = make_array_type(nullptr, result, range);
    if (packed) {
      // Each level's elements are the packed rows of the level inside it.
      lay_out_packed(result, bits);
      bits *= count;
    }
  }
  TYPE_NAME(result) = TYPE_NAME(t);
  TYPE_FIXED_INSTANCE(result) = 1;
  return result;
}

value *ada_unwrap_value(value *val) {
  for (int guard = 0; guard < 16; guard++) {
    type *t = check_typedef(value_type(val));
    if (!ada_is_aligner(t)) break;
    val = value_primitive_field(val, 0, 0, t);
  }
  type *t = check_typedef(value_type(val));
  type *base = ada_base_type_via_xvs(t);
  if (base != t && check_typedef(base) != t) {
    type *real = check_typedef(base);
    const zek_byte *bytes = value_lazy(val) ? nullptr : value_get_contents(val);
    type *fixed = ada_fixed_type_of(base, bytes, bytes ? TYPE_LENGTH(t) : 0);
    return ada_retype_value(val, fixed ? fixed : real);
  }
  return val;
}

value *ada_fixed_value_of(value *val) {
  val = ada_unwrap_value(val);
  // A tagged object is shown as its actual type.
  val = ada_tagged_value_of(val);
  type *t = value_type(val);
  type *real = check_typedef(t);
  // A packed array's object is decoded where it is printed or indexed,
  // which keeps the bit position of a packed component.
  if (TYPE_CODE(real) == TYPE_CODE_ARRAY && !TYPE_FIXED_INSTANCE(real) &&
      !ada_is_constrained_packed_array(real)) {
    // The reader keeps descriptive information on records only, so arrays
    // are looked at by name.
    type *fixed = ada_fix_array_type(real);
    if (fixed == real) return val;
    ada_check_varsize_limit(fixed);
    if (value_lval_const(val) == lval_memory) return value_lazy_at(fixed, value_address(val));
    return val;
  }
  if (TYPE_CODE(real) != TYPE_CODE_STRUCT || !ada_is_ada_type(real) || TYPE_FIXED_INSTANCE(real))
    return val;
  const zek_byte *bytes = value_get_contents(val);
  type *fixed = ada_fixed_type_of(t, bytes, TYPE_LENGTH(real));
  // Components laid out by contents past the static part (a record inside
  // a variable-size record) are fixed again over the bytes the last layout
  // covers, until it covers no more.
  std::vector<zek_byte> more;
  for (int pass = 0;
       pass < 8 && value_lval_const(val) == lval_memory && fixed &&
       TYPE_LENGTH(check_typedef(fixed)) > std::max<size_t>(more.size(), TYPE_LENGTH(real));
       pass++) {
    ada_check_varsize_limit(fixed);
    more.resize(TYPE_LENGTH(check_typedef(fixed)));
    read_memory_or_error(value_address(val), more.data(), more.size());
    fixed = ada_fixed_type_of(t, more.data(), more.size());
  }
  if (fixed == t || fixed == real) return val;
  ada_check_varsize_limit(fixed);
  if (value_lval_const(val) == lval_memory) return value_lazy_at(fixed, value_address(val));
  // Not in memory: the same bytes under the fixed type.
  std::vector<zek_byte> copy(TYPE_LENGTH(fixed));
  std::memcpy(copy.data(), bytes, std::min<size_t>(copy.size(), TYPE_LENGTH(real)));
  return value_from_bytes(fixed, copy.data());
}

type *ada_static_unwrap_type(type *t) {
  if (!t) return t;
  // Aligners nest; hostile debug information may make one hold itself.
  const char *aligner_name = nullptr;
  bool aligned = false;
  for (int depth = 0; ada_is_aligner(t) && depth < 16; depth++) {
    type *aligner = check_typedef(t);
    if (TYPE_NAME(aligner)) aligner_name = TYPE_NAME(aligner);
    t = TYPE_FIELD_TYPE(aligner, 0);
    aligned = true;
    if (!t) return t;
  }
  if (ada_is_aligner(t)) return t;
  type *base = ada_base_type_via_xvs(t);
  type *inner = base != t ? ada_static_fixed_type(base) : t;
  // A nameless object takes its aligner's name.
  if (aligned && inner && !TYPE_NAME(inner) && aligner_name) {
    type *named = alloc_type_same_owner(inner);
    *named->main_type = *inner->main_type;
    named->length = inner->length;
    named->instance_flags = inner->instance_flags;
    TYPE_NAME(named) = aligner_name;
    return named;
  }
  return inner;
}

type *ada_decoded_type(type *t) {
  t = ada_static_fixed_type(t);
  return ada_is_constrained_packed_array(t) ? ada_simple_array_type_of(t) : t;
}

value *ada_decoded_value(value *v) {
  type *t = value_type(v);
  type *real = check_typedef(t);
  if (TYPE_CODE(real) != TYPE_CODE_PTR && TYPE_CODE(real) != TYPE_CODE_REF) {
    if (ada_is_array_descriptor(t)) {
      // An access to an unconstrained array stays an access.
      if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) {
        value *p = ada_array_to_simple_pointer(v);
        return p ? p : v;
      }
      return ada_array_to_simple(v);
    }
    if (ada_is_constrained_packed_array(t)) return ada_unpack_array_value(v);
  }
  return ada_fixed_value_of(v);
}

void _install_ada_fix() {
  register_session_reset([] { static_forms().clear(); });
  static ada_fixing answers;
  install_hooks<ada_printing_interface>(answers);
}
