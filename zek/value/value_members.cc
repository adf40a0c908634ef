// Members by name: data members through anonymous members and base
// classes, methods fitted to argument lists, Class::name references and
// the class casts that find a base subobject.  Virtual bases are placed by
// the C++ ABI.
#include "zek/value/value_members.h"

#include <cstring>
#include <string>

#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/types/language_record.h"
#include "zek/types/type_arch.h"
#include "zek/types/types.h"
#include "zek/value/cxx_abi.h"
#include "zek/value/cxx_lookup.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-members";

value *method_mismatch_marker() {
  static value marker;
  return &marker;
}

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

static int n_fn_fields(type *t) { return HAVE_CPLUS_STRUCT(t) ? TYPE_NFN_FIELDS(t) : 0; }

static bool base_is_virtual(type *t, int index) { return BASETYPE_VIA_VIRTUAL(t, index); }

// ---- data members

void search_struct_field_in(const char *name, value *object, LONGEST offset, type *class_type,
                            int looking_for_baseclass, value **result, LONGEST *last_boffset,
                            type *outermost_type) {
  type *t = check_typedef(class_type);
  int nbases = n_baseclasses(t);
  if (!looking_for_baseclass) {
    for (int i = TYPE_NFIELDS(t) - 1; i >= nbases; --i) {
      const char *field_name = TYPE_FIELD_NAME(t, i);
      if (field_name && *field_name && names_match(field_name, name)) {
        *result = field_is_static(&TYPE_FIELD(t, i)) ? value_static_field(t, i)
                                                     : value_primitive_field(object, offset, i, t);
        return;
      }
      if (!field_name || !*field_name) {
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
      value *v2 = value_virtual_base(object, offset, t, i, &boffset);
      if (found_base)
        candidate = v2;
      else
        search_struct_field_in(name, v2, 0, base, looking_for_baseclass, result, last_boffset,
                               outermost_type);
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

// ---- methods

value *value_method_field(value **objp, fn_fieldlist *list, int index, type *class_type, LONGEST) {
  fn_field &f = list->fn_fields[index];
  block_symbol sym = symbol_lookup_hooks().lookup_symbol_in_scope(f.physname, nullptr, VAR_DOMAIN);
  CORE_ADDR address;
  if (sym.sym) {
    const block *b = sym.sym->value.blk;
    address = b ? b->start : 0;
  } else {
    bound_minimal_symbol msym = symbol_lookup_hooks().lookup_minimal_symbol_by_name(f.physname);
    if (!msym.minsym) return nullptr;
    address = symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym);
  }
  value *v = new_value(f.fn_type);
  v->lval = lval_memory;
  v->location.address = address;
  if (objp && *objp && value_type(*objp) != class_type)
    *objp = value_dereference(value_cast(pointer_type_of(class_type), value_take_address(*objp)));
  return v;
}

static void strip_pointers_and_references(type *&t) {
  t = check_typedef(t);
  while (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
         TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
}

// Whether a method's parameters agree with the arguments (the object
// first); reference parameters convert their argument in place.
static bool parameters_agree(bool staticp, type *method_type, std::vector<value *> &args) {
  int nparams = TYPE_NFIELDS(method_type);
  size_t arg = staticp ? 1 : 0;
  int i = 0;
  for (; i < nparams; ++i) {
    type *param = TYPE_FIELD_TYPE(method_type, i);
    if (TYPE_CODE(check_typedef(param)) == TYPE_CODE_VOID) break;
    if (arg >= args.size()) return false;
    type *pt = check_typedef(param);
    type *at = check_typedef(value_type(args[arg]));
    if ((TYPE_CODE(pt) == TYPE_CODE_REF || TYPE_CODE(pt) == TYPE_CODE_RVALUE_REF) &&
        TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(pt))) == TYPE_CODE(at)) {
      if (TYPE_CODE(at) == TYPE_CODE_ARRAY)
        args[arg] = value_array_to_pointer(args[arg]);
      else
        args[arg] = value_ref(args[arg], TYPE_CODE(pt));
    } else {
      type *p = pt, *a = at;
      strip_pointers_and_references(p);
      while (TYPE_CODE(a) == TYPE_CODE_PTR || TYPE_CODE(a) == TYPE_CODE_ARRAY ||
             TYPE_CODE(a) == TYPE_CODE_REF || TYPE_CODE(a) == TYPE_CODE_RVALUE_REF)
        a = check_typedef(TYPE_TARGET_TYPE(a));
      if (TYPE_CODE(p) != TYPE_CODE(a) && TYPE_CODE(param) != TYPE_CODE(value_type(args[arg])))
        return false;
    }
    ++arg;
  }
  return TYPE_VARARGS(method_type) || arg >= args.size();
}

value *search_struct_method_in(const char *name, value **object, std::vector<value *> *args,
                               LONGEST offset, int *static_memfuncp, type *class_type) {
  type *t = check_typedef(class_type);
  bool matched = false;
  for (int i = n_fn_fields(t) - 1; i >= 0; --i) {
    fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    if (!names_match(list.name, name)) continue;
    matched = true;
    if (!args) {
      if (list.length > 1)
        raise_error("cannot resolve overloaded method `%s': no arguments supplied", name);
      if (value *v = value_method_field(object, &list, 0, t, offset)) return v;
      continue;
    }
    for (int j = list.length - 1; j >= 0; --j) {
      fn_field &f = list.fn_fields[j];
      bool staticp = f.voffset == 1;
      if (!parameters_agree(staticp, f.fn_type, *args)) continue;
      // Virtual methods are read from the virtual table by the C++ ABI;
      // until it is linked the method's own code is used.
      if (staticp && static_memfuncp) *static_memfuncp = 1;
      if (value *v = value_method_field(object, &list, j, t, offset)) return v;
    }
  }
  for (int i = n_baseclasses(t) - 1; i >= 0; --i) {
    LONGEST base_offset = base_is_virtual(t, i) ? value_base_offset(*object, offset, t, i)
                                                : TYPE_FIELD_BITPOS(t, i) / 8;
    value *v = search_struct_method_in(name, object, args, offset + base_offset, static_memfuncp,
                                       TYPE_FIELD_TYPE(t, i));
    if (v == method_mismatch_marker()) {
      matched = true;
    } else if (v) {
      return v;
    }
  }
  return matched ? method_mismatch_marker() : nullptr;
}

// ---- member access

static value *dereference_object(value **object) {
  value *obj = value_decay_array(*object);
  type *t = check_typedef(value_type(obj));
  while (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
         TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) {
    obj = value_dereference(obj);
    if (TYPE_CODE(check_typedef(value_type(obj))) != TYPE_CODE_FUNC) obj = value_decay_array(obj);
    t = check_typedef(value_type(obj));
  }
  *object = obj;
  return obj;
}

value *value_struct_member(value **object, std::vector<value *> *args, const char *name,
                           int *static_memfuncp, const char *kind) {
  value *obj = dereference_object(object);
  type *t = check_typedef(value_type(obj));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("Attempt to extract a component of a value that is not a %s.", kind);
  if (static_memfuncp) *static_memfuncp = 0;
  if (!args) {
    if (value *v = search_struct_field(name, obj, t, 0)) return v;
    value *m = search_struct_method_in(name, object, nullptr, 0, static_memfuncp, t);
    if (m == method_mismatch_marker()) raise_error("Cannot take address of method %s.", name);
    if (m) return m;
    if (n_fn_fields(t) > 0) raise_error("There is no member or method named %s.", name);
    raise_error("There is no member named %s.", name);
  }
  value *m = search_struct_method_in(name, object, args, 0, static_memfuncp, t);
  if (m == method_mismatch_marker())
    raise_error(
        "One of the arguments you tried to pass to %s could not be converted to what the "
        "function wants.",
        name);
  if (m) return m;
  if (value *v = search_struct_field(name, *object, t, 0)) {
    // A member holding a function pointer is called without an object.
    if (static_memfuncp) *static_memfuncp = 1;
    return v;
  }
  raise_error_with_code(ERRCODE_NOT_FOUND, "Structure has no component named %s.", name);
}

value *value_struct_member_at_bitpos(value **object, LONGEST bitpos, type *field_type,
                                     const char *kind) {
  value *obj = dereference_object(object);
  type *t = check_typedef(value_type(obj));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("Attempt to extract a component of a value that is not a %s.", kind);
  for (int i = n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
    if (field_is_static(&TYPE_FIELD(t, i))) continue;
    if (TYPE_FIELD_BITPOS(t, i) == bitpos &&
        check_typedef(TYPE_FIELD_TYPE(t, i)) == check_typedef(field_type))
      return value_primitive_field(obj, 0, i, t);
  }
  raise_error("No field with matching bitpos and type.");
}

// ---- Class::name

value *namespace_member_value(type *curtype, const char *name, int want_address, noside mode) {
  frame_info *frame = selected_frame_if_frames();
  const block *b = frame ? get_frame_block(frame, nullptr) : nullptr;
  block_symbol sym =
      cxx_name_lookup_hooks().symbol_in_namespace(TYPE_NAME(curtype), name, b, VAR_DOMAIN);
  if (!sym.sym) return nullptr;
  value *v;
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS && sym.sym->aclass() == LOC_TYPEDEF)
    v = new_value(symbol_type(sym.sym));
  else
    v = variable_value_in_block(sym.sym, sym.blk);
  if (want_address) v = value_take_address(v);
  return v;
}

static symbol *symbol_of_physname(const char *physname) {
  return symbol_lookup_hooks().lookup_symbol_in_scope(physname, nullptr, VAR_DOMAIN).sym;
}

// The overload of a method list that an expected function type (or,
// without one, the list's only non-artificial overload) names.
static int choose_overload(fn_fieldlist &list, type *intype, const char *name) {
  if (intype) {
    for (int j = 0; j < list.length; ++j) {
      fn_field &f = list.fn_fields[j];
      if (f.is_const != (TYPE_CONST(intype) ? 1u : 0u) ||
          f.is_volatile != (TYPE_VOLATILE(intype) ? 1u : 0u))
        continue;
      // Parameters after the object must be the same types.
      type *mt = f.fn_type;
      int skip = TYPE_NFIELDS(mt) > 0 && TYPE_FIELD(mt, 0).artificial ? 1 : 0;
      int nm = TYPE_NFIELDS(mt) - skip;
      int nf = TYPE_NFIELDS(intype);
      bool same = nm == nf;
      if (nm == 0 && nf == 1 &&
          TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(intype, 0))) == TYPE_CODE_VOID)
        same = true;
      for (int k = 0; same && k < nm && k < nf; ++k)
        same = check_typedef(TYPE_FIELD_TYPE(mt, k + skip)) ==
               check_typedef(TYPE_FIELD_TYPE(intype, k));
      if (same) return j;
    }
    raise_error("no member function matches that type instantiation");
  }
  int chosen = -1;
  int artificial = -1;
  for (int j = 0; j < list.length; ++j) {
    if (list.fn_fields[j].is_artificial) {
      artificial = j;
      continue;
    }
    if (chosen >= 0) raise_error("non-unique member `%s' requires type instantiation", name);
    chosen = j;
  }
  if (chosen < 0) chosen = artificial;
  if (chosen < 0) raise_error("no matching member function");
  return chosen;
}

value *value_struct_elt_for_reference(type *domain, LONGEST offset, type *curtype, const char *name,
                                      type *intype, int want_address, noside mode) {
  type *t = check_typedef(curtype);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("Internal error: non-aggregate type to value_struct_elt_for_reference");
  for (int i = TYPE_NFIELDS(t) - 1; i >= n_baseclasses(t); --i) {
    const char *fname = TYPE_FIELD_NAME(t, i);
    if (!fname || std::strcmp(fname, name) != 0) continue;
    if (field_is_static(&TYPE_FIELD(t, i))) {
      value *v = value_static_field(t, i);
      return want_address ? value_take_address(v) : v;
    }
    if (TYPE_FIELD_BITSIZE(t, i)) raise_error("pointers to bitfield members not allowed");
    if (want_address)
      return value_from_integer(memberptr_type_of(TYPE_FIELD_TYPE(t, i), domain),
                                offset + TYPE_FIELD_BITPOS(t, i) / 8);
    if (mode != NOSIDE_NORMAL) return new_value(TYPE_FIELD_TYPE(t, i));
    // Reading the member through `this' needs the language's this
    // variable, which comes with the language table.
    raise_error("Cannot reference non-static field \"%s\"", name);
  }
  if (intype) strip_pointers_and_references(intype);
  for (int i = n_fn_fields(t) - 1; i >= 0; --i) {
    fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    if (!list.name || std::strcmp(list.name, name) != 0) continue;
    int j = choose_overload(list, intype, name);
    fn_field &f = list.fn_fields[j];
    if (f.voffset == 1) {
      symbol *s = symbol_of_physname(f.physname);
      if (!s) return nullptr;
      value *v = read_var_value(s, nullptr, nullptr);
      return want_address ? value_take_address(v) : v;
    }
    if (f.voffset > 1) {
      if (want_address) {
        // The ABI's pointer holds the byte offset of the method's slot in
        // the virtual table, which is what the program's own pointers hold.
        type *mptr = methodptr_type_of(f.fn_type);
        value *r = new_value(mptr);
        ULONGEST slot =
            static_cast<ULONGEST>(type_arch_hooks().ptr_bit(get_type_arch(f.fn_type)) / 8);
        cxx_abi_make_method_pointer(mptr, value_get_raw_contents(r),
                                    static_cast<uint64_t>(f.voffset - 2) * slot, 1);
        return r;
      }
      if (mode == NOSIDE_AVOID_SIDE_EFFECTS) return new_value(f.fn_type);
      raise_error("Cannot reference virtual member function \"%s\"", name);
    }
    symbol *s = symbol_of_physname(f.physname);
    if (!s) return nullptr;
    value *v = read_var_value(s, nullptr, nullptr);
    if (!want_address) return v;
    type *mptr = methodptr_type_of(f.fn_type);
    value *r = new_value(mptr);
    cxx_abi_make_method_pointer(mptr, value_get_raw_contents(r), value_address(v), 0);
    return r;
  }
  for (int i = n_baseclasses(t) - 1; i >= 0; --i) {
    LONGEST base_offset = base_is_virtual(t, i) ? 0 : TYPE_FIELD_BITPOS(t, i) / 8;
    if (value *v = value_struct_elt_for_reference(
            domain, offset + base_offset, TYPE_FIELD_TYPE(t, i), name, intype, want_address, mode))
      return v;
  }
  return namespace_member_value(curtype, name, want_address, mode);
}

value *value_aggregate_elt(type *curtype, const char *name, type *expected_type, int want_address,
                           noside mode) {
  type *t = check_typedef(curtype);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      return value_struct_elt_for_reference(curtype, 0, curtype, name, expected_type, want_address,
                                            mode);
    case TYPE_CODE_NAMESPACE: {
      value *v = namespace_member_value(curtype, name, want_address, mode);
      if (!v)
        raise_error("No symbol \"%s\" in namespace \"%s\".", name,
                    TYPE_NAME(curtype) ? TYPE_NAME(curtype) : "");
      return v;
    }
    case TYPE_CODE_ENUM:
      return enum_constant_from_type(curtype, name);
    default:
      raise_internal_error(zek_source_file, __LINE__, "non-aggregate type in value_aggregate_elt");
  }
}

bool base_class_offset_search(type *class_type, type *base_type, value *v, LONGEST *boffset,
                              bool *isvirt) {
  type *t = check_typedef(class_type);
  for (int i = 0; i < n_baseclasses(t); ++i) {
    type *base = check_typedef(TYPE_FIELD_TYPE(t, i));
    if (base == check_typedef(base_type)) {
      if (base_is_virtual(t, i)) {
        if (!v) raise_error("virtual baseclass botch");
        *boffset = value_base_offset(v, 0, t, i);
        *isvirt = true;
        return true;
      }
      *boffset += TYPE_FIELD_BITPOS(t, i) / 8;
      *isvirt = false;
      return true;
    }
    if (base_class_offset_search(base, base_type, v, boffset, isvirt)) {
      if (!*isvirt) *boffset += TYPE_FIELD_BITPOS(t, i) / 8;
      return true;
    }
  }
  return false;
}

// ---- casts between classes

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

// ---- enumerators and destructors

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

bool destructor_name_matches(const char *name, type *class_type) {
  if (name[0] != '~') return false;
  const char *cname = type_name_or_error(class_type);
  const char *lt = std::strchr(cname, '<');
  size_t len = lt ? static_cast<size_t>(lt - cname) : std::strlen(cname);
  if (std::strlen(name + 1) != len || std::strncmp(cname, name + 1, len) != 0)
    raise_error("name of destructor must equal name of class");
  return true;
}

value *value_this_in_frame(const language_defn *lang) {
  if (!lang->la_this_name) raise_error("no `this' in current language");
  frame_info *frame = get_selected_frame("no frame selected");
  const block *b = get_frame_block(frame, nullptr);
  const char *this_name = block_this_name(lang->la_this_name, b);
  block_symbol found = symbol_lookup_hooks().lookup_symbol_in_scope(this_name, b, VAR_DOMAIN);
  if (!found.sym)
    raise_error("current stack frame does not contain a variable named `%s'", this_name);
  return read_var_value(found.sym, found.blk, frame);
}

value *value_this_in_frame_quiet(const language_defn *lang) {
  try {
    return value_this_in_frame(lang);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
}
