// C++ information of IEEE-695 objects: miscellaneous records that upgrade a
// struct tag into a class (bases, members, methods, virtual table) and turn
// pointers into references where the records say so.
#include <cstring>
#include <string>

#include "kitra/debug/ieee_reader.h"

namespace {

// Takes one C++ record apart as a run of ASN numbers and ATN65 names. The readers change the model
// mostly through slots, cells that indirect types look through: storing a new type in a slot
// retypes whatever was built over it earlier, so nothing has to be rebuilt when a struct becomes a
// class or a pointer becomes a reference.
struct cxx_reader {
  ieee_reader_state &s;
  debug_model *m;
  size_t pos;  // the record's first item, for messages

  bool fail(const char *message) {
    s.report(pos, message);
    return false;
  }
  // The count only bounds the loops; it never wraps below zero.
  bool asn(uint64_t *v, uint64_t *n) {
    // An item is still read when the count is already zero. A spec cut short by the count thus
    // reads all its operands, and the caller's loop ends at the next test of n.
    if (*n > 0) --*n;
    return s.expect_asn(v);
  }
  bool atn65(std::string_view *name, uint64_t *n) {
    if (*n > 0) --*n;
    return s.expect_atn65(name);
  }
  // Searches newest first, so when a name was tagged more than once the latest definition wins.
  // Returns null for an unknown name.
  ieee_tag *find_tag(std::string_view name) {
    for (size_t i = s.tags.size(); i-- > 0;)
      if (name == s.tags[i]->name) return s.tags[i];
    return nullptr;
  }
  // Walks a null-terminated list and accepts a null list as empty. The index is written only on a
  // match and only when asked for, so callers may leave theirs uninitialized until the result is
  // checked.
  debug_field *find_field(debug_field **fields, std::string_view name, size_t *index) {
    for (size_t i = 0; fields && fields[i]; ++i) {
      const char *fname = debug_get_field_name(m, fields[i]);
      if (fname && name == fname) {
        if (index) *index = i;
        return fields[i];
      }
    }
    return nullptr;
  }
  bool visibility(uint64_t flags, debug_visibility *v) {
    switch (flags & IEEE_CXX_VISIBILITY_MASK) {
      case 0:
        *v = DEBUG_VISIBILITY_PUBLIC;
        return true;
      case 1:
        *v = DEBUG_VISIBILITY_PRIVATE;
        return true;
      case 2:
        *v = DEBUG_VISIBILITY_PROTECTED;
        return true;
      default:
        return fail("unknown C++ visibility");
    }
  }
  // A pointer in SLOT becomes a reference to its target.
  bool make_reference(debug_type **slot, const char *not_pointer) {
    // Once converted, the slot no longer holds a pointer, so a second record for the same slot
    // fails here. On this failure the slot keeps its type.
    if (debug_get_type_kind(m, *slot) != DEBUG_KIND_POINTER) return fail(not_pointer);
    *slot = debug_make_reference_type(m, debug_get_target_type(m, *slot));
    return *slot != nullptr;
  }

  bool read_class(uint64_t n);
  bool read_defaults(uint64_t n);
  bool read_reference(uint64_t n);
};

// Handles a 'T' record: a class kind, a tag name, then specs that each start with a letter.
// Members, bases and methods are gathered in local lists and become one object type that replaces
// the struct behind the tag.
bool cxx_reader::read_class(uint64_t n) {
  uint64_t class_kind;
  std::string_view tagname;
  if (!asn(&class_kind, &n) || !atn65(&tagname, &n)) return false;
  ieee_tag *tag = find_tag(tagname);
  if (!tag) return fail("undefined C++ object");
  // Positions, sizes and types of the members come from this list. It is read through the tag, so
  // a later record for the same tag sees the object type stored by the earlier one.
  debug_field **sfields = debug_get_fields(m, tag->type);
  size_t field_count = 0;
  while (sfields && sfields[field_count]) ++field_count;

  std::vector<debug_field *> fields;
  std::vector<debug_baseclass *> bases;
  // Overloads share one entry: each record of the same method name adds a variant to its group.
  struct method_group {
    std::string name;
    std::vector<debug_method_variant *> variants;
  };
  std::vector<method_group> methods;
  debug_type *vptrbase = nullptr;
  bool ownvptr = false;

  while (n > 0) {
    // Lets the message for an unknown letter point at the spec itself instead of the record's
    // start.
    size_t spec_pos = s.in.pos();
    uint64_t letter;
    if (!asn(&letter, &n)) return false;
    switch (letter) {
      case 'b': {
        uint64_t flags, inline_flag;
        std::string_view base, field;
        if (!asn(&flags, &n) || !atn65(&base, &n) || !asn(&inline_flag, &n) || !atn65(&field, &n))
          return false;
        // All four items have been read by now, so leaving here puts the cursor on the next spec's
        // letter. Friends add nothing to the class.
        if (flags & IEEE_CXX_FRIEND) break;
        // Exactly one way of placing the base is accepted: a nonzero inline flag with an empty
        // field name, or a zero flag with a named field. Flag 0 with no field gives true == true
        // and fails, as does flag 1 with a field (false == false).
        if (field.empty() == (inline_flag == 0)) return fail("unsupported C++ object type");
        debug_type *btype =
            debug_find_tagged_type(m, std::string(base).c_str(), DEBUG_KIND_ILLEGAL);
        if (!btype) return fail("C++ base class not defined");
        // An inline base keeps position 0; otherwise the struct field standing for the base
        // supplies the position.
        uint32_t bitpos = 0;
        if (!field.empty()) {
          if (!sfields) return fail("C++ object has no fields");
          debug_field *f = find_field(sfields, field, nullptr);
          if (!f) return fail("C++ base class not found in container");
          bitpos = static_cast<uint32_t>(debug_get_field_bitpos(m, f));
        }
        bases.push_back(debug_make_baseclass(
            m, btype, bitpos, (flags & IEEE_CXX_BASE_VIRTUAL) != 0,
            (flags & IEEE_CXX_BASE_PRIVATE) ? DEBUG_VISIBILITY_PRIVATE : DEBUG_VISIBILITY_PUBLIC));
        break;
      }
      case 'd': {
        uint64_t flags;
        std::string_view member, field;
        if (!asn(&flags, &n) || !atn65(&member, &n) || !atn65(&field, &n)) return false;
        debug_type *ftype;
        debug_field *sfield = nullptr;
        // A static member has no field in the struct, so its type is taken from the first named
        // variable that matches the field item.
        if (flags & IEEE_CXX_STATIC) {
          ftype = nullptr;
          for (const ieee_var &v : s.vars) {
            if (v.named && v.name == field) {
              ftype = v.type;
              break;
            }
          }
          // With no such variable, or one without a type, builtin type 1 stands in, so the member
          // is kept.
          if (!ftype) ftype = s.builtin_type(pos, 1);
        } else {
          if (!sfields) return fail("C++ object has no fields");
          size_t index;
          sfield = find_field(sfields, field, &index);
          if (!sfield) return fail("C++ data member not found in container");
          ftype = debug_get_field_type(m, sfield);
          // A second record for the tag may see other fields than the
          // slots were made for: only the fields that have a slot get one.
          if (debug_get_type_kind(m, ftype) == DEBUG_KIND_POINTER &&
              (!tag->fslots || index < tag->fslot_count)) {
            // The slot table is made once per tag, at the first pointer member, with one cell for
            // each field of the struct. Field indexes thus serve directly as slot indexes.
            if (!tag->fslots) {
              auto *slots = m->make<std::vector<debug_type *>>();
              slots->assign(field_count, nullptr);
              auto *cells = m->make<std::vector<debug_type **>>();
              // The cells point into the slots vector, so it must not be resized after this or
              // they would dangle.
              for (size_t i = 0; i < field_count; ++i) cells->push_back(&(*slots)[i]);
              tag->fslots = cells->data();
              tag->fslot_count = field_count;
            }
            *tag->fslots[index] = ftype;
            // The member is built over the slot instead of the pointer, so that a later 'R' record
            // with scope 3 can still turn it into a reference.
            ftype = debug_make_indirect_type(m, tag->fslots[index], nullptr);
          }
        }
        debug_visibility vis;
        if (!visibility(flags, &vis)) return false;
        const char *mname = s.save(member);
        if (flags & IEEE_CXX_STATIC) {
          fields.push_back(debug_make_static_member(m, mname, ftype, s.save(field), vis));
        } else {
          int64_t bitpos = debug_get_field_bitpos(m, sfield);
          int64_t bitsize = debug_get_field_bitsize(m, sfield);
          // The getters' results are wider than the uint32_t the field takes, so negative values
          // and 0xFFFFFFFF are refused before the casts below narrow them.
          if (bitpos < 0 || bitsize < 0 || bitpos == 0xFFFFFFFF || bitsize == 0xFFFFFFFF)
            return fail("bad C++ field bit pos or size");
          fields.push_back(debug_make_field(m, mname, ftype, static_cast<uint32_t>(bitpos),
                                            static_cast<uint32_t>(bitsize), vis));
        }
        break;
      }
      case 'm':
      case 'v': {
        uint64_t flags, voffset = 0, control;
        std::string_view name, mangled;
        if (!asn(&flags, &n) || !atn65(&name, &n) || !atn65(&mangled, &n)) return false;
        // Only a 'v' spec carries the virtual offset, and it comes before the control number.
        // Reading it for 'm' would take the control number as an offset.
        if (letter == 'v' && !asn(&voffset, &n)) return false;
        if (!asn(&control, &n)) return false;
        if (flags & IEEE_CXX_FRIEND) break;
        const ieee_var *found = nullptr;
        for (const ieee_var &v : s.vars) {
          if (v.named && v.name == mangled) {
            found = &v;
            break;
          }
        }
        debug_type *mtype;
        // The function's own type knows nothing of the class, so its return and parameter types
        // are taken out and combined with the tag's type into a method type.
        if (found) {
          if (debug_get_type_kind(m, found->type) != DEBUG_KIND_FUNCTION)
            return fail("bad type for C++ method function");
          bool varargs = false;
          debug_type *rtype = debug_get_return_type(m, found->type);
          debug_type **args = debug_get_parameter_types(m, found->type, &varargs);
          if (!rtype || !args) return fail("no type information for C++ method function");
          mtype = debug_make_method_type(m, rtype, tag->type, args, varargs);
        } else {
          // A method without a matching variable still gets a variant, typed as a function
          // returning builtin type 1 with no parameter list.
          mtype = debug_make_function_type(m, s.builtin_type(pos, 1), nullptr, false);
        }
        if (!mtype) return false;
        debug_visibility vis;
        if (!visibility(flags, &vis)) return false;
        bool constp = flags & IEEE_CXX_CONST, volatilep = flags & IEEE_CXX_VOLATILE;
        debug_method_variant *variant;
        if (flags & IEEE_CXX_STATIC) {
          if (letter == 'v') return fail("C++ static virtual method");
          variant =
              debug_make_static_method_variant(m, s.save(mangled), mtype, vis, constp, volatilep);
        } else {
          // The last argument is the class itself for a virtual method and null for others, whose
          // offset stays 0.
          variant = debug_make_method_variant(m, s.save(mangled), mtype, vis, constp, volatilep,
                                              voffset, letter == 'v' ? tag->type : nullptr);
        }
        method_group *group = nullptr;
        for (method_group &g : methods)
          if (g.name == name) group = &g;
        if (!group) {
          methods.push_back({std::string(name), {}});
          // The pointer is taken after the push, because growing the vector may move its elements.
          group = &methods.back();
        }
        group->variants.push_back(variant);
        break;
      }
      case 'o': {
        uint64_t spec, line;
        std::string_view file;
        if (!asn(&spec, &n)) return false;
        // The operands are read only to step over them. Bit 0x04 is tested first, so a spec of
        // 0x0C is read as a file and a line.
        if (spec & 0x04) {
          if (!atn65(&file, &n) || !asn(&line, &n)) return false;
        } else if (spec & 0x08) {
          if (!atn65(&file, &n)) return false;
        } else {
          return fail("unrecognized C++ object overhead spec");
        }
        break;
      }
      case 'z': {
        uint64_t size, control;
        std::string_view table, base;
        if (!atn65(&table, &n) || !asn(&size, &n) || !atn65(&base, &n) || !asn(&control, &n))
          return false;
        // An empty base name means the class has its own virtual table pointer; a name gives the
        // class that holds it.
        if (base.empty()) {
          ownvptr = true;
        } else {
          vptrbase = debug_find_tagged_type(m, std::string(base).c_str(), DEBUG_KIND_ILLEGAL);
          if (!vptrbase) return fail("undefined C++ vtable");
        }
        break;
      }
      default:
        s.report(spec_pos, "unrecognized C++ object spec");
        return false;
    }
  }

  std::vector<debug_method *> made;
  for (method_group &g : methods)
    made.push_back(debug_make_method(m, s.save(g.name), debug_save_array(m, g.variants)));
  // The record has no size for the object, so the size comes from the type now in the slot, or is
  // 0 when the slot is empty.
  debug_type *old = *tag->slot;
  debug_type *object =
      debug_make_object_type(m, class_kind != 'u', old ? debug_get_type_size(m, old) : 0,
                             fields.empty() ? nullptr : debug_save_array(m, fields),
                             bases.empty() ? nullptr : debug_save_array(m, bases),
                             made.empty() ? nullptr : debug_save_array(m, made), vptrbase, ownvptr);
  // Until this point the slot still holds the old type, so a record that fails partway leaves the
  // tag's type unreplaced.
  if (!object) return false;
  *tag->slot = object;
  return true;
}

// Handles a 'B' record inside a function block. The default values are read and dropped; what has
// an effect are the trailing parameter positions, whose pointers become references.
bool cxx_reader::read_defaults(uint64_t n) {
  if (s.block_count == 0) return fail("C++ default values not in a function");
  const ieee_block &b = s.blocks[s.block_count - 1];
  // The function's type index is needed to find its parameter slots. Functions with a builtin type
  // index never had theirs stored in the block and are refused.
  if ((b.kind != IEEE_BB_GLOBAL_FUNCTION && b.kind != IEEE_BB_LOCAL_FUNCTION) ||
      b.fnindx == ~uint64_t{0} || b.fnindx < IEEE_FIRST_TYPE_INDEX)
    return fail("C++ default values not in a function");
  std::string_view fname;
  uint64_t count;
  if (!atn65(&fname, &n) || !asn(&count, &n)) return false;
  // A huge count cannot loop for long, since every pass must read an ASN and fails at the end of
  // the data. Kinds 0 and 4 have no further item.
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t kind, value;
    std::string_view text;
    if (!asn(&kind, &n)) return false;
    switch (kind) {
      case 0:
      case 4:
        break;
      case 1:
      case 2:
        if (!asn(&value, &n)) return false;
        break;
      case 3:
      case 7:
        if (!atn65(&text, &n)) return false;
        break;
      default:
        return fail("unrecognized C++ default type");
    }
  }
  while (n > 0) {
    uint64_t position;
    if (!asn(&position, &n)) return false;
    uint64_t i = b.fnindx - IEEE_FIRST_TYPE_INDEX;
    // Positions start at 1: position 2 uses slots[1]. The list is null when the type was not read
    // as a procedure with arguments, and an entry is null when that parameter was not a pointer.
    std::vector<debug_type **> *slots = i < s.types.size() ? s.types[i].arg_slots : nullptr;
    if (!slots || position == 0 || position > slots->size() || !(*slots)[position - 1])
      return fail("reference parameter is not a pointer");
    if (!make_reference((*slots)[position - 1], "reference parameter is not a pointer"))
      return false;
  }
  return true;
}

// Handles an 'R' record, which names a variable, a function or, with scope 3, a class member, and
// converts the pointer in its slot.
bool cxx_reader::read_reference(uint64_t n) {
  uint64_t scope;
  std::string_view cname, name;
  if (!asn(&scope, &n)) return false;
  if (scope == 3 && !atn65(&cname, &n)) return false;
  if (!atn65(&name, &n)) return false;
  debug_type **slot = nullptr;
  if (scope != 3) {
    // The current unit is searched before the saved global variables, each from the newest entry
    // back, so the nearest declaration with a fitting kind is chosen.
    for (const std::vector<ieee_var> *table : {&s.vars, &s.global_vars}) {
      for (size_t i = table->size(); i-- > 0 && !slot;) {
        const ieee_var &v = (*table)[i];
        // Entries without a slot were not seen as pointers when they were read, so there is
        // nothing to convert.
        if (!v.pslot || !v.named || v.name != name) continue;
        bool match = false;
        switch (scope) {
          case 0:
            match = v.kind == ieee_var_kind::global || v.kind == ieee_var_kind::external ||
                    v.kind == ieee_var_kind::function;
            break;
          case 1:
            match = v.kind == ieee_var_kind::statik || v.kind == ieee_var_kind::function;
            break;
          case 2:
            match = v.kind == ieee_var_kind::local;
            break;
          default:
            return fail("unrecognized C++ reference type");
        }
        if (match) slot = v.pslot;
      }
      if (slot) break;
    }
  } else {
    ieee_tag *tag = find_tag(cname);
    // Members have slots only after read_class has handled a pointer member of this tag, so the
    // 'T' record must come before its 'R' records.
    if (tag && tag->fslots) {
      debug_field **fields = debug_get_fields(m, tag->type);
      if (!fields) return fail("C++ reference in class with no fields");
      size_t index;
      // The field list may be longer than the slot table, hence the bound on the index.
      if (find_field(fields, name, &index) && index < tag->fslot_count) slot = tag->fslots[index];
    }
  }
  if (!slot) return fail("C++ reference not found");
  return make_reference(slot, "C++ reference is not pointer");
}

}  // namespace

// Dispatches on the category letter in the first item. That item is counted too, so a record of 5
// items leaves 4 for the chosen reader.
bool ieee_read_cxx_info(ieee_reader_state &state, size_t pos, uint64_t count) {
  cxx_reader r{state, state.model, pos};
  uint64_t n = count;
  uint64_t category;
  if (!r.asn(&category, &n)) return false;
  switch (category) {
    case 'T':
      return r.read_class(n);
    case 'M': {
      uint64_t flags;
      if (!r.asn(&flags, &n)) return false;
      uint8_t b;
      // The name is optional, so the next byte is checked without consuming it; a record of
      // another sort is left for the caller.
      if (ieee_peek_byte(state.in, &b) && b == IEEE_ATN_FIRST) {
        std::string_view name;
        if (!r.atn65(&name, &n)) return false;
      }
      return true;
    }
    case 'B':
      return r.read_defaults(n);
    // Nothing is kept from this record, but its items must be consumed so that the main loop
    // resumes at the next record.
    case 'z': {
      std::string_view a, b, c;
      uint64_t control;
      return r.atn65(&a, &n) && r.atn65(&b, &n) && r.atn65(&c, &n) && r.asn(&control, &n);
    }
    case 'R':
      return r.read_reference(n);
    default:
      return r.fail("unrecognized C++ misc record");
  }
}
