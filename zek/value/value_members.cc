// Data members by name, through anonymous members and base classes, and
// the class casts that find a base subobject.  Methods, virtual bases and
// run-time types wait for the C++ ABI and symbol layers.
#include "zek/value/value_members.h"

#include <cstring>
#include <string>

#include "zek/lang/types.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-members";

// Names compare as C++ would spell them: blanks do not count.
static bool names_match(const char *a, const char *b) {
  if (!a || !b) return false;
  for (;;) {
    while (*a == ' ' || *a == '\t') ++a;
    while (*b == ' ' || *b == '\t') ++b;
    if (*a != *b) return false;
    if (!*a) return true;
    ++a;
    ++b;
  }
}

static int n_baseclasses(type *t) {
  return TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF && TYPE_CPLUS_SPECIFIC(t)
             ? TYPE_N_BASECLASSES(t)
             : 0;
}

static bool base_is_virtual(type *t, int index) {
  if (!HAVE_CPLUS_STRUCT(t)) return false;
  const unsigned char *bits = TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits;
  return bits && (bits[index >> 3] & (0x80 >> (index & 7)));
}

void search_struct_field_in(const char *name, value *object, LONGEST offset, type *class_type,
                            int looking_for_baseclass, value **result, LONGEST *last_boffset,
                            type *outermost_type) {
  type *t = check_typedef(class_type);
  int nbases = n_baseclasses(t);
  if (!looking_for_baseclass) {
    for (int i = TYPE_NFIELDS(t) - 1; i >= nbases; --i) {
      const char *field_name = TYPE_FIELD_NAME(t, i);
      if (field_name && names_match(field_name, name)) {
        *result = field_is_static(&TYPE_FIELD(t, i)) ? value_static_field(t, i)
                                                     : value_primitive_field(object, offset, i, t);
        return;
      }
      if ((!field_name || !*field_name)) {
        type *ft = check_typedef(TYPE_FIELD_TYPE(t, i));
        if (TYPE_CODE(ft) == TYPE_CODE_UNION || TYPE_CODE(ft) == TYPE_CODE_STRUCT) {
          LONGEST new_offset = offset;
          if (TYPE_CODE(ft) == TYPE_CODE_STRUCT ||
              (TYPE_NFIELDS(ft) > 0 && TYPE_FIELD_BITPOS(ft, 0) == 0))
            new_offset += TYPE_FIELD_BITPOS(t, i) / 8;
          search_struct_field_in(name, object, new_offset, ft, looking_for_baseclass, result,
                                 last_boffset, outermost_type);
          if (*result) return;
        }
      }
    }
  }
  for (int i = 0; i < nbases; ++i) {
    type *base = check_typedef(TYPE_FIELD_TYPE(t, i));
    bool found_base =
        looking_for_baseclass && TYPE_NAME(base) && names_match(name, TYPE_NAME(base));
    LONGEST boffset = value_get_embedded_offset(object) + offset;
    value *candidate = nullptr;
    if (base_is_virtual(t, i)) {
      raise_error("virtual baseclass botch");
    } else if (found_base) {
      candidate = value_primitive_field(object, offset, i, t);
      boffset += TYPE_FIELD_BITPOS(t, i) / 8;
    } else {
      search_struct_field_in(name, object, offset + TYPE_FIELD_BITPOS(t, i) / 8, base,
                             looking_for_baseclass, result, last_boffset, outermost_type);
    }
    if (candidate) {
      if (*result && *last_boffset != boffset)
        raise_error("base class '%s' is ambiguous in type '%s'", name,
                    TYPE_NAME(outermost_type) ? TYPE_NAME(outermost_type) : "<unnamed type>");
      *result = candidate;
      *last_boffset = boffset;
    }
  }
}

static value *search_struct_field(const char *name, value *object, type *t,
                                  int looking_for_baseclass) {
  value *result = nullptr;
  LONGEST boffset = 0;
  search_struct_field_in(name, object, 0, t, looking_for_baseclass, &result, &boffset, t);
  return result;
}

value *value_struct_member(value **object, std::vector<value *> *args, const char *name,
                           int *static_memfuncp, const char *kind) {
  value *obj = value_decay_array(*object);
  type *t = check_typedef(value_type(obj));
  while (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
         TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) {
    obj = value_dereference(obj);
    if (TYPE_CODE(check_typedef(value_type(obj))) != TYPE_CODE_FUNC) obj = value_decay_array(obj);
    t = check_typedef(value_type(obj));
  }
  *object = obj;
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("Attempt to extract a component of a value that is not a %s.", kind);
  if (static_memfuncp) *static_memfuncp = 0;
  bool has_methods = HAVE_CPLUS_STRUCT(t) && TYPE_NFN_FIELDS(t) > 0;
  if (!args) {
    if (value *v = search_struct_field(name, obj, t, 0)) return v;
    // Methods are reached through the symbol tables.
    if (has_methods) raise_error("There is no member or method named %s.", name);
    raise_error("There is no member named %s.", name);
  }
  if (value *v = search_struct_field(name, obj, t, 0)) {
    if (static_memfuncp) *static_memfuncp = 1;
    return v;
  }
  raise_error_with_code(ERRCODE_NOT_FOUND, "Structure has no component named %s.", name);
}

value *value_cast_structs(type *t, value *v) {
  type *t1 = check_typedef(t);
  type *t2 = check_typedef(value_type(v));
  zek_assert_as(TYPE_CODE(t1) == TYPE_CODE_STRUCT || TYPE_CODE(t1) == TYPE_CODE_UNION,
                "Precondition is that type is of STRUCT or UNION kind.");
  zek_assert_as(TYPE_CODE(t2) == TYPE_CODE_STRUCT || TYPE_CODE(t2) == TYPE_CODE_UNION,
                "Precondition is that value is of STRUCT or UNION kind");
  const char *n1 = TYPE_NAME(t1), *n2 = TYPE_NAME(t2);
  if (n1 && n2 && std::strcmp(n1, n2) == 0) return nullptr;
  if (n1) {
    if (value *r = search_struct_field(n1, v, t2, 1)) return r;
  }
  if (n2) {
    // Downcast by static information: find the source as a base of the
    // target and step back by its offset.
    value *zero = value_zeroed(t1, not_lval);
    if (value *base = search_struct_field(n2, zero, t1, 1)) {
      CORE_ADDR addr = value_address(v) - value_address(base) -
                       static_cast<CORE_ADDR>(value_get_embedded_offset(base));
      return value_fetch_at(t, addr);
    }
  }
  return nullptr;
}

value *enum_constant_from_type(type *enum_type, const char *name) {
  type *t = check_typedef(enum_type);
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_ENUM && TYPE_DECLARED_CLASS(t),
                "TYPE_CODE (type) == TYPE_CODE_ENUM && TYPE_DECLARED_CLASS (type)");
  size_t name_len = std::strlen(name);
  for (int i = n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
    const char *fname = TYPE_FIELD_NAME(t, i);
    if (!fname || TYPE_FIELD(t, i).loc_kind != FIELD_LOC_KIND_ENUMVAL) continue;
    size_t len = std::strlen(fname);
    if (len < name_len + 2) continue;
    if (fname[len - name_len - 2] == ':' && fname[len - name_len - 1] == ':' &&
        std::strcmp(fname + len - name_len, name) == 0)
      return value_from_integer(enum_type, TYPE_FIELD(t, i).loc.enumval);
  }
  raise_error("no constant named \"%s\" in enum \"%s\"", name, TYPE_NAME(t) ? TYPE_NAME(t) : "");
}
