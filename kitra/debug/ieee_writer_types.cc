// Type operations of the IEEE-695 writer: built-in indices for the simple
// types, TY records for the others, shared once per component type, and the
// struct, class, enum and typedef records with their C++ information.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kitra/debug/ieee_writer_state.h"

namespace {

// Stands for "none given" in two places: as the index passed to define_named_type when none was
// reserved, and as the parameter count of a function whose arguments are unknown.
constexpr uint64_t all_ones = ~uint64_t{0};

ieee_writer_state *state_of(void *h) { return static_cast<ieee_writer_state *>(h); }

// Member flags of a visibility; false for one that IEEE-695 cannot say.
bool visibility_flags(debug_visibility v, uint64_t *flags) {
  // The flags stay unset on failure, so callers must test the result before using them. Private
  // gives 1 and protected 2; callers then OR in the static, const and volatile flags.
  switch (v) {
    case DEBUG_VISIBILITY_PUBLIC:
      *flags = 0;
      return true;
    case DEBUG_VISIBILITY_PRIVATE:
      *flags = 1;
      return true;
    case DEBUG_VISIBILITY_PROTECTED:
      *flags = 2;
      return true;
    default:
      std::fprintf(stderr, "IEEE unsupported visibility %d\n", static_cast<int>(v));
      return false;
  }
}

// Makes the table key of an untagged type from its id, so id 7 gives "__anon7" for a reference and
// for the later definition alike.
std::string anon_name(unsigned id) { return "__anon" + std::to_string(id); }

// A null tag matches just the enums recorded without one; has_tag keeps that case apart from a tag
// that is present but empty.
bool same_tag(const ieee_defined_enum &e, const char *tag) {
  if (!tag) return !e.has_tag;
  return e.has_tag && e.tag == tag;
}

// Compares names and values in order up to the null name that ends each list. Values are read only
// beside a non-null name, and two null lists count as equal.
bool same_enum(const ieee_defined_enum &e, const char **names, int64_t *values) {
  if (!names || !e.names) return !names && !e.names;
  size_t i = 0;
  for (; names[i] && e.names[i]; ++i)
    if (std::strcmp(names[i], e.names[i]) != 0 || values[i] != e.values[i]) return false;
  return !names[i] && !e.names[i];
}

// The standard name of built-in INDEX that NAME is, as that built-in's own
// index; 0 when NAME is not one.
uint64_t builtin_typedef_index(uint64_t index, const char *name) {
  struct alias {
    const char *name;
    uint64_t index;
  };
  auto pick = [name](std::initializer_list<alias> list) -> uint64_t {
    for (const alias &a : list)
      if (std::strcmp(a.name, name) == 0) return a.index;
    return 0;
  };
  // Grouped cases are indices whose names may replace one another. A typedef "int" over index 6,
  // which int_type gives a 4-byte signed integer, yields 16; over index 8 it yields 0, and
  // define_typedef then writes a record.
  switch (index) {
    case 1:
      return pick({{"void", 1}});
    case 2:
    case 19:
      return pick({{"signed char", 2}, {"char", 19}});
    case 3:
      return pick({{"unsigned char", 3}});
    case 4:
    case 21:
    case 23:
    case 24:
      return pick(
          {{"signed short int", 4}, {"short", 21}, {"short int", 23}, {"signed short", 24}});
    case 5:
    case 22:
      return pick({{"unsigned short int", 5}, {"short unsigned int", 5}, {"unsigned short", 22}});
    case 6:
    case 16:
    case 20:
      return pick({{"signed long", 6}, {"int", 16}, {"long", 20}, {"long int", 20}});
    case 7:
    case 17:
    case 18:
      return pick(
          {{"unsigned long", 7}, {"long unsigned int", 7}, {"unsigned", 17}, {"unsigned int", 18}});
    case 8:
      return pick({{"signed long long", 8}, {"long long int", 8}});
    case 9:
      return pick({{"unsigned long long", 9}, {"long long unsigned int", 9}});
    case 10:
      return pick({{"float", 10}});
    case 11:
      return pick({{"double", 11}});
    case 12:
      return pick({{"long double", 12}});
    case 13:
      return pick({{"long long double", 13}});
    default:
      return 0;
  }
}

// Replaces the type on top of the stack by its const (1) or volatile (2) form. For a non-local
// type the result is remembered in its modified_entry, so a second request reuses the index; local
// types neither read nor fill that cache.
bool qualified_type(ieee_writer_state *s, unsigned qualifier) {
  unsigned size = s->top().size;
  bool unsignedp = s->top().unsignedp, localp = s->top().localp;
  uint64_t indx = s->pop_type();
  if (!localp) {
    ieee_modified_type *m = s->modified_entry(indx);
    uint64_t made = qualifier == 1 ? m->const_qualified : m->volatile_qualified;
    if (made) {
      s->push_type(made, size, unsignedp, false);
      return true;
    }
  }
  ieee_buflist *list;
  if (!s->define_type(size, unsignedp, localp, &list)) return false;
  list->byte('n');
  list->number(qualifier);
  list->number(indx);
  // The entry is looked up again because define_type has run since the first lookup. The new type
  // is now on top of the stack, which is where its index comes from.
  if (!localp) {
    ieee_modified_type *m = s->modified_entry(indx);
    (qualifier == 1 ? m->const_qualified : m->volatile_qualified) = s->top().indx;
  }
  return true;
}

}  // namespace

namespace ieee_writer_type_ops {

bool unknown_type(void *h) {
  state_of(h)->push_type(0, 0, false, false);
  return true;
}

bool void_kind_type(void *h) {
  state_of(h)->push_type(1, 0, false, false);
  return true;
}

// Each signed built-in is followed directly by its unsigned one, so size 4 gives index 6, or 7
// when unsigned. A size without a built-in fails with nothing pushed.
bool int_type(void *h, unsigned size, bool is_unsigned) {
  uint64_t indx;
  switch (size) {
    case 1:
      indx = 2;
      break;
    case 2:
      indx = 4;
      break;
    case 4:
      indx = 6;
      break;
    case 8:
      indx = 8;
      break;
    default:
      std::fprintf(stderr, "IEEE unsupported integer type size %u\n", size);
      return false;
  }
  if (is_unsigned) ++indx;
  state_of(h)->push_type(indx, size, is_unsigned, false);
  return true;
}

// Booleans are written as unsigned integers: a 1-byte boolean becomes index 3, and the sizes
// int_type refuses fail here too.
bool boolean_type(void *h, unsigned size) { return int_type(h, size, true); }

bool floating_type(void *h, unsigned size) {
  uint64_t indx;
  switch (size) {
    case 4:
      indx = 10;
      break;
    case 8:
      indx = 11;
      break;
    case 12:
      indx = 12;
      break;
    case 16:
      indx = 13;
      break;
    default:
      std::fprintf(stderr, "IEEE unsupported float type size %u\n", size);
      return false;
  }
  state_of(h)->push_type(indx, size, false, false);
  return true;
}

// The pushed size is twice SIZE, so 8 gives 16. Sizes 8, 12 and 16 share the one record remembered
// in complex_double_index; a zero there means it has not been written yet.
bool complex_float_type(void *h, unsigned size) {
  ieee_writer_state *s = state_of(h);
  uint64_t *made;
  char code;
  switch (size) {
    case 4:
      made = &s->complex_float_index;
      code = 'c';
      break;
    case 8:
    case 12:
    case 16:
      made = &s->complex_double_index;
      code = 'd';
      break;
    default:
      std::fprintf(stderr, "IEEE unsupported complex type size %u\n", size);
      return false;
  }
  if (*made) {
    s->push_type(*made, size * 2, false, false);
    return true;
  }
  ieee_buflist *list;
  if (!s->define_type(size * 2, false, false, &list)) return false;
  list->byte(code);
  if (!list->id("")) return false;
  *made = s->top().indx;
  return true;
}

// Reuses the record of an equal enum or writes a new one. The search runs newest first, and the
// first entry with the same non-null tag settles it: undefined means its index is filled in, equal
// means reuse, different means a local type.
bool enum_type(void *h, const char *tag, const char **names, int64_t *values) {
  ieee_writer_state *s = state_of(h);
  bool localp = false;
  ieee_defined_enum *found = nullptr;
  for (size_t i = s->enums.size(); i-- > 0;) {
    ieee_defined_enum &e = s->enums[i];
    if (!same_tag(e, tag)) continue;
    // tagged_type_ref made this entry for a use that came before the definition. Its index is
    // already handed out, so the definition must take it over.
    if (!e.defined) {
      found = &e;
      break;
    }
    if (same_enum(e, names, values)) {
      s->push_type(e.indx, 0, true, false);
      return true;
    }
    // The tag already names a different enum, so this one becomes local. Untagged enums search on,
    // since a mismatch between them is no clash.
    if (tag) {
      localp = true;
      break;
    }
  }
  // Values that run 0, 1, 2 and so on are implied by position, so 'E' lists names only. Values 1,
  // 2 fail the test for the first name, and 'N' writes each value after its name.
  bool simple = true;
  for (size_t i = 0; names && names[i]; ++i)
    if (values[i] != static_cast<int64_t>(i)) simple = false;
  ieee_buflist *list;
  if (!s->define_named_type(tag, found ? found->indx : all_ones, 0, true, localp, nullptr, &list))
    return false;
  list->byte(simple ? 'E' : 'N');
  if (simple) list->number(4);
  for (size_t i = 0; names && names[i]; ++i) {
    if (!list->id(names[i])) return false;
    if (!simple) list->number(static_cast<uint64_t>(values[i]));
  }
  if (!localp) {
    if (!found) {
      ieee_defined_enum e;
      e.indx = s->top().indx;
      e.has_tag = tag != nullptr;
      if (tag) e.tag = tag;
      s->enums.push_back(e);
      found = &s->enums.back();
    }
    // The table keeps the caller's pointers, so both arrays must stay valid and unchanged while
    // later enums are compared with this one.
    found->names = names;
    found->values = values;
    found->defined = true;
  }
  return true;
}

// Replaces the type on top of the stack by a pointer to it. The pointer to a built-in lies
// IEEE_BUILTIN_POINTER above it and needs no record; any other target gets a 'P' record, cached
// when the target is not local.
bool pointer_type(void *h) {
  ieee_writer_state *s = state_of(h);
  bool localp = s->top().localp;
  uint64_t indx = s->pop_type();
  if (indx < IEEE_BUILTIN_POINTER) {
    s->push_type(indx + IEEE_BUILTIN_POINTER, 0, true, false);
    return true;
  }
  if (!localp && s->modified_entry(indx)->pointer) {
    s->push_type(s->modified_entry(indx)->pointer, 4, true, false);
    return true;
  }
  ieee_buflist *list;
  if (!s->define_type(4, true, localp, &list)) return false;
  list->byte('P');
  list->number(indx);
  if (!localp) s->modified_entry(indx)->pointer = s->top().indx;
  return true;
}

// A reference is written as a pointer, and only the stack entry carries referencep. struct_field
// reads the flag before popping the type and adds the C++ records for it.
bool reference_type(void *h) {
  if (!pointer_type(h)) return false;
  state_of(h)->top().referencep = true;
  return true;
}

// Expects the return type below the arguments with the last argument on top, so args is filled
// from the end. One local type among them makes the function type local. A negative ARGCOUNT means
// unknown arguments and overrides VARARGS.
bool function_type(void *h, int argcount, bool varargs) {
  ieee_writer_state *s = state_of(h);
  bool localp = false;
  std::vector<uint64_t> args(argcount > 0 ? static_cast<size_t>(argcount) : 0);
  for (size_t i = args.size(); i-- > 0;) {
    if (s->top().localp) localp = true;
    args[i] = s->pop_type();
  }
  if (s->top().localp) localp = true;
  uint64_t retindx = s->pop_type();
  if (argcount < 0) varargs = false;
  // Only the form with unknown arguments is cached, because there the return type alone identifies
  // the function type.
  if (argcount < 0 && !localp && s->modified_entry(retindx)->function) {
    s->push_type(s->modified_entry(retindx)->function, 0, true, false);
    return true;
  }
  auto fndef = std::make_shared<ieee_buflist>();
  ieee_buflist *list;
  if (!s->define_named_type(nullptr, all_ones, 0, true, localp, fndef.get(), &list)) return false;
  list->byte('x');
  list->number(0x41);
  list->number(0);
  list->number(0);
  list->number(retindx);
  if (argcount < 0)
    list->number(all_ones);
  else
    list->number(static_cast<uint64_t>(argcount) + (varargs ? 1 : 0));
  for (uint64_t a : args) list->number(a);
  // A variable argument list counts as one more parameter, a pointer to void: void is index 1 and
  // pointer_type adds IEEE_BUILTIN_POINTER. Two fixed arguments with varargs thus give a count of
  // 3.
  if (varargs) list->number(IEEE_BUILTIN_POINTER + 1);
  list->number(0);
  // Sharing the buffer with the stack entry keeps it alive after this call returns.
  s->top().fndef = fndef;
  if (argcount < 0 && !localp) s->modified_entry(retindx)->function = s->top().indx;
  return true;
}

// The base type only lends its size, signedness and local flag; the record does not name it, so it
// is dropped.
bool range_type(void *h, int64_t lower, int64_t upper) {
  ieee_writer_state *s = state_of(h);
  unsigned size = s->top().size;
  bool unsignedp = s->top().unsignedp, localp = s->top().localp;
  s->drop_type();
  ieee_buflist *list;
  if (!s->define_type(size, unsignedp, localp, &list)) return false;
  list->byte('R');
  list->number(static_cast<uint64_t>(lower));
  list->number(static_cast<uint64_t>(upper));
  list->number(unsignedp ? 0 : 1);
  list->number(size);
  return true;
}

bool array_of_type(void *h, int64_t lower, int64_t upper, bool) {
  ieee_writer_state *s = state_of(h);
  s->drop_type();  // the index type
  bool localp = s->top().localp;
  unsigned size = s->top().size;
  uint64_t eindx = s->pop_type();
  // Turns the element size into the array size: bounds 0 to 9 over 4 bytes give 40. With equal
  // bounds the element size is already right.
  if (lower < upper) size *= static_cast<unsigned>(upper - lower + 1);
  if (!localp) {
    for (const ieee_modified_array &a : s->modified_entry(eindx)->arrays) {
      if (a.low == lower && a.high == upper) {
        s->push_type(a.indx, size, false, false);
        return true;
      }
    }
  }
  ieee_buflist *list;
  if (!s->define_type(size, false, localp, &list)) return false;
  // 'Z' implies a lower bound of 0, while 'C' writes it. The upper bound goes out one past the
  // last index: 0 to 9 writes 10, and 1 to 10 writes 1 and 11.
  list->byte(lower == 0 ? 'Z' : 'C');
  list->number(eindx);
  if (lower != 0) list->number(static_cast<uint64_t>(lower));
  list->number(static_cast<uint64_t>(upper + 1));
  if (!localp) s->modified_entry(eindx)->arrays.push_back({s->top().indx, lower, upper});
  return true;
}

bool set_of_type(void *h, bool) {
  ieee_writer_state *s = state_of(h);
  bool localp = s->top().localp;
  uint64_t eindx = s->pop_type();
  ieee_buflist *list;
  if (!s->define_type(0, true, localp, &list)) return false;
  list->byte('s');
  list->number(4);
  list->number(eindx);
  return true;
}

bool member_offset_type(void *h) {
  ieee_writer_state *s = state_of(h);
  s->drop_type();
  s->drop_type();
  s->push_type(7, 4, true, false);
  return true;
}

// The domain type lies above the arguments and must go first, or function_type would take it for
// the last argument.
bool member_function_type(void *h, bool domainp, int argcount, bool varargs) {
  if (domainp) state_of(h)->drop_type();
  return function_type(h, argcount, varargs);
}

bool const_qualified_type(void *h) { return qualified_type(state_of(h), 1); }
bool volatile_qualified_type(void *h) { return qualified_type(state_of(h), 2); }

// Opens a struct or union; struct_field then appends to strdef and end_struct_type writes it out.
// The id tells apart types with the same tag: a non-local entry under another id makes a new type
// local.
bool start_struct_type(void *h, const char *tag, unsigned id, bool structp, unsigned size) {
  ieee_writer_state *s = state_of(h);
  const char *name = tag ? tag : s->keep(anon_name(id));
  std::vector<ieee_name_type> &list = s->tags.lookup(name);
  bool localp = false;
  ieee_name_type *found = nullptr;
  for (ieee_name_type &e : list) {
    if (e.id == id)
      found = &e;
    else if (!e.type.localp)
      localp = true;
  }
  // An entry keeps the local flag it was made with.
  if (found) localp = found->type.localp;
  // DEBUG_KIND_ILLEGAL marks an entry that is already defined. A second definition of a non-local
  // type still goes through all the calls to keep the stack in step, but struct_field and
  // end_struct_type write nothing for it.
  bool ignorep = found && found->kind == DEBUG_KIND_ILLEGAL && !localp;
  if (!found) {
    ieee_name_type e;
    e.id = id;
    e.name = name;
    // The index is reserved before any field is seen, so a member that points back to this type
    // finds it through tagged_type_ref.
    e.type.indx = s->type_indx++;
    e.type.name = name;
    e.type.localp = localp;
    list.insert(list.begin(), e);
    found = &list.front();
  }
  found->kind = DEBUG_KIND_ILLEGAL;
  auto strdef = std::make_shared<ieee_buflist>();
  ieee_buflist *out;
  if (!s->define_named_type(tag, found->type.indx, size, true, localp, strdef.get(), &out))
    return false;
  strdef->byte(structp ? 'S' : 'U');
  strdef->number(size);
  if (!ignorep) {
    // Later references copy this entry, so it takes over the real size. The copy is made before
    // strdef is attached, which keeps the open buffer out of the table.
    found->type = s->top();
    found->type.name = name;
  }
  s->top().name = tag;
  s->top().strdef = strdef;
  s->top().ignorep = ignorep;
  return true;
}

// Takes the field type from the top of the stack, with the open struct right beneath it. A class
// also gets a C++ member record, and a field whose bit size differs from its type's gets a
// bit-field type.
bool struct_field(void *h, const char *name, uint64_t bitpos, uint64_t bitsize,
                  debug_visibility visibility) {
  ieee_writer_state *s = state_of(h);
  assert(s->type_stack.size() >= 2);
  ieee_write_type &st = s->type_stack[s->type_stack.size() - 2];
  assert(st.strdef && !st.strdef->empty());
  // The field type must go even here, or the struct would not be on top for the next call.
  if (st.ignorep) {
    s->drop_type();
    return true;
  }
  unsigned size = s->top().size;
  bool unsignedp = s->top().unsignedp, referencep = s->top().referencep;
  if (s->top().localp) st.localp = true;
  uint64_t indx = s->pop_type();
  ieee_write_type &strct = s->top();
  if (strct.classdef) {
    ieee_classdef &c = *strct.classdef;
    uint64_t flags;
    if (!visibility_flags(visibility, &flags)) return false;
    c.records.asn(c.indx, 'd');
    c.records.asn(c.indx, flags);
    if (!c.records.atn65(c.indx, name) || !c.records.atn65(c.indx, name)) return false;
    // Two asn and two atn65 records were added. end_class_type writes this count ahead of the
    // records, so the two must be kept in step.
    c.count += 4;
    // A reference member gets a name index and a group of four records of its own. They go to refs
    // with their own count, so c.count does not include them.
    if (referencep) {
      uint64_t r = s->name_indx++;
      c.refs.byte(IEEE_NN);
      c.refs.number(r);
      if (!c.refs.id("")) return false;
      c.refs.two_bytes(IEEE_ATN);
      c.refs.number(r);
      c.refs.number(0);
      c.refs.number(62);
      c.refs.number(IEEE_MISC_CXX);
      c.refs.number(4);
      c.refs.asn(r, 'R');
      c.refs.asn(r, 3);
      if (!c.refs.atn65(r, strct.name ? strct.name : "") || !c.refs.atn65(r, name)) return false;
    }
  }
  uint64_t offset;
  // A zero on either side rules out a bit-field. Bit-field offsets stay in bits, others turn into
  // bytes: 3 bits of a 4-byte int at bit 35 keep 35, a whole int at bit 64 gives 8.
  if (size != 0 && bitsize != 0 && bitsize != uint64_t{size} * 8) {
    ieee_buflist *list;
    if (!s->define_type(0, unsignedp, s->type_stack[s->type_stack.size() - 1].localp, &list))
      return false;
    list->byte('g');
    list->number(unsignedp ? 0 : 1);
    list->number(bitsize);
    list->number(indx);
    indx = s->pop_type();
    offset = bitpos;
  } else {
    offset = bitpos / 8;
  }
  // Fetched anew, because define_type pushes onto type_stack and may leave references taken
  // earlier dangling.
  ieee_buflist &strdef = *s->top().strdef;
  if (!strdef.id(name)) return false;
  strdef.number(indx);
  strdef.number(offset);
  return true;
}

// Moves the finished body to the local or global types; struct_field may have set localp since the
// start. Clearing strdef lets the assertions catch a field or a second end that comes too late.
// The type itself stays on the stack.
bool end_struct_type(void *h) {
  ieee_writer_state *s = state_of(h);
  ieee_write_type &t = s->top();
  assert(t.strdef && !t.strdef->empty());
  if (t.ignorep) return true;
  if (t.localp) {
    s->start_local_types();
    s->types.append(*t.strdef);
  } else {
    s->start_global_types();
    s->global_types.append(*t.strdef);
  }
  t.strdef->clear();
  return true;
}

// Opens a class as a struct with an ieee_classdef that gathers its C++ records. When another class
// holds the virtual table pointer, that class must be on top of the stack and is popped before the
// new one goes on.
bool start_class_type(void *h, const char *tag, unsigned id, bool structp, unsigned size, bool vptr,
                      bool ownvptr) {
  ieee_writer_state *s = state_of(h);
  if (!tag) tag = s->keep(anon_name(id));
  std::string vclass;
  bool has_vclass = false;
  if (vptr && !ownvptr) {
    assert(s->top().name);
    vclass = s->top().name;
    has_vclass = true;
    s->pop_type();
  }
  if (!start_struct_type(h, tag, id, structp, size)) return false;
  auto c = std::make_shared<ieee_classdef>();
  c->indx = s->name_indx++;
  c->records.asn(c->indx, 'T');
  c->records.asn(c->indx, structp ? 'o' : 'u');
  if (!c->records.atn65(c->indx, tag)) return false;
  c->vclass = vclass;
  c->has_vclass = has_vclass;
  c->ownvptr = ownvptr;
  s->top().classdef = c;
  return true;
}

// A static member takes no room in the object, so strdef is left alone and only the C++ records
// mention it.
bool class_static_member(void *h, const char *name, const char *physname,
                         debug_visibility visibility) {
  ieee_writer_state *s = state_of(h);
  s->drop_type();
  assert(s->top().classdef);
  ieee_classdef &c = *s->top().classdef;
  uint64_t flags;
  if (!visibility_flags(visibility, &flags)) return false;
  c.records.asn(c.indx, 'd');
  c.records.asn(c.indx, flags | IEEE_CXX_STATIC);
  if (!c.records.atn65(c.indx, name) || !c.records.atn65(c.indx, physname)) return false;
  c.count += 4;
  return true;
}

// Expects the base on top of the stack and the class beneath. A non-virtual base also becomes a
// "_b$" field of the struct body; a virtual one is only named in the records as "_vb$", and BITPOS
// goes unused.
bool class_baseclass(void *h, uint64_t bitpos, bool is_virtual, debug_visibility visibility) {
  ieee_writer_state *s = state_of(h);
  assert(s->type_stack.size() >= 2 && s->top().name);
  std::string base = s->top().name;
  bool localp = s->top().localp;
  uint64_t bindx = s->pop_type();
  ieee_write_type &cls = s->top();
  assert(cls.classdef);
  std::string field;
  uint64_t flags;
  if (is_virtual) {
    field = "_vb$" + base;
    flags = IEEE_CXX_BASE_VIRTUAL;
  } else {
    if (localp) cls.localp = true;
    field = "_b$" + base;
    if (!cls.strdef->id(field)) return false;
    cls.strdef->number(bindx);
    cls.strdef->number(bitpos / 8);
    flags = 0;
  }
  if (visibility == DEBUG_VISIBILITY_PRIVATE) flags |= IEEE_CXX_BASE_PRIVATE;
  ieee_classdef &c = *cls.classdef;
  c.records.asn(c.indx, 'b');
  c.records.asn(c.indx, flags);
  if (!c.records.atn65(c.indx, base)) return false;
  c.records.asn(c.indx, 0);
  if (!c.records.atn65(c.indx, field)) return false;
  c.count += 5;
  return true;
}

// One method can be open at a time. Its name is held here for each method_variant call until
// class_end_method clears it.
bool class_start_method(void *h, const char *name) {
  ieee_writer_state *s = state_of(h);
  assert(s->top().classdef && !s->top().classdef->has_method);
  s->top().classdef->method = name;
  s->top().classdef->has_method = true;
  return true;
}

namespace {

// Expects the method type on top, then the context type if there is one, then the class. Both
// types are dropped, since the records hold only names, flags and an offset.
bool method_variant(ieee_writer_state *s, const char *physname, debug_visibility visibility,
                    bool staticp, bool constp, bool volatilep, uint64_t voffset, bool context) {
  s->drop_type();
  if (context) s->drop_type();
  assert(s->top().classdef && s->top().classdef->has_method);
  ieee_classdef &c = *s->top().classdef;
  uint64_t flags;
  if (!visibility_flags(visibility, &flags)) return false;
  if (staticp) flags |= IEEE_CXX_STATIC;
  if (constp) flags |= IEEE_CXX_CONST;
  if (volatilep) flags |= IEEE_CXX_VOLATILE;
  // A virtual method at offset 0 can be recognised only by its context.
  bool virtualp = context || voffset != 0;
  c.records.asn(c.indx, virtualp ? 'v' : 'm');
  c.records.asn(c.indx, flags);
  if (!c.records.atn65(c.indx, c.method) || !c.records.atn65(c.indx, physname)) return false;
  if (virtualp) {
    if (voffset > c.voffset) c.voffset = voffset;
    c.records.asn(c.indx, voffset);
    ++c.count;
  }
  c.records.asn(c.indx, 0);
  c.count += 5;
  return true;
}

}  // namespace

bool class_method_variant(void *h, const char *physname, debug_visibility visibility, bool constp,
                          bool volatilep, uint64_t voffset, bool context) {
  return method_variant(state_of(h), physname, visibility, false, constp, volatilep, voffset,
                        context);
}

bool class_static_method_variant(void *h, const char *physname, debug_visibility visibility,
                                 bool constp, bool volatilep) {
  return method_variant(state_of(h), physname, visibility, true, constp, volatilep, 0, false);
}

bool class_end_method(void *h) {
  ieee_writer_state *s = state_of(h);
  assert(s->top().classdef && s->top().classdef->has_method);
  s->top().classdef->has_method = false;
  s->top().classdef->method.clear();
  return true;
}

bool end_class_type(void *h) {
  ieee_writer_state *s = state_of(h);
  assert(s->top().classdef);
  if (s->top().ignorep) return true;
  ieee_classdef &c = *s->top().classdef;
  if (c.has_vclass || c.ownvptr) {
    c.records.asn(c.indx, 'z');
    if (!c.records.atn65(c.indx, "")) return false;
    c.records.asn(c.indx, c.voffset);
    if (!c.records.atn65(c.indx, c.ownvptr ? std::string() : c.vclass)) return false;
    c.records.asn(c.indx, 0);
    c.count += 5;
  }
  // The count comes before the records, which is why they were gathered in c.records instead of
  // being written straight to cxx.
  s->cxx.byte(IEEE_NN);
  s->cxx.number(c.indx);
  if (!s->cxx.id("")) return false;
  s->cxx.two_bytes(IEEE_ATN);
  s->cxx.number(c.indx);
  s->cxx.number(0);
  s->cxx.number(62);
  s->cxx.number(IEEE_MISC_CXX);
  s->cxx.number(c.count);
  s->cxx.append(c.records);
  s->cxx.append(c.refs);
  return end_struct_type(h);
}

bool typedef_type(void *h, const char *name) {
  ieee_writer_state *s = state_of(h);
  if (name == nullptr) return false;
  std::vector<ieee_name_type> &list = s->typedefs.lookup(name);
  // A typedef met again inside its own definition (a cycle through unnamed
  // types) is not in the table yet: it stands as an unknown type.
  if (list.empty()) return unknown_type(h);
  // define_typedef inserts at the front, so this is the newest definition of the name.
  s->type_stack.push_back(list.front().type);
  return true;
}

// Pushes a type known by its tag, possibly before its definition. An unknown tag gets an index and
// an entry now, and the later definition fills in that same index.
bool tagged_type_ref(void *h, const char *tag, unsigned id, debug_type_kind kind) {
  ieee_writer_state *s = state_of(h);
  if (kind == DEBUG_KIND_ENUM) {
    if (!tag) std::abort();
    for (size_t i = s->enums.size(); i-- > 0;) {
      if (same_tag(s->enums[i], tag)) {
        s->push_type(s->enums[i].indx, 0, true, false);
        return true;
      }
    }
    ieee_defined_enum e;
    e.indx = s->type_indx++;
    e.has_tag = true;
    e.tag = tag;
    s->enums.push_back(e);
    s->push_type(e.indx, 0, true, false);
    return true;
  }
  const char *name = tag ? tag : s->keep(anon_name(id));
  std::vector<ieee_name_type> &list = s->tags.lookup(name);
  bool localp = false;
  for (ieee_name_type &e : list) {
    if (e.id == id) {
      s->type_stack.push_back(e.type);
      return true;
    }
    if (!e.type.localp) localp = true;
  }
  ieee_name_type e;
  e.id = id;
  e.name = name;
  // The real kind marks the entry as undefined until start_struct_type resets it; entries never
  // reset are written by ieee_writer_undefined_tags.
  e.kind = kind;
  e.type.indx = s->type_indx++;
  e.type.name = name;
  e.type.localp = localp;
  list.insert(list.begin(), e);
  s->type_stack.push_back(e.type);
  return true;
}

// Names the type on top of the stack and pops it. A standard name of a built-in needs just a table
// entry with that name's own index; other names also get a 'T' record that refers to the target.
bool define_typedef(void *h, const char *name) {
  ieee_writer_state *s = state_of(h);
  ieee_write_type t = s->top();
  uint64_t indx = t.indx;
  uint64_t builtin = indx < IEEE_BUILTIN_BCD_FLOAT ? builtin_typedef_index(indx, name) : 0;
  if (builtin) indx = builtin;
  std::vector<ieee_name_type> &list = s->typedefs.lookup(name);
  bool localp = t.localp;
  for (ieee_name_type &e : list) {
    // The same name for the same non-local type is a repeat and adds nothing; the same name for
    // another type makes the new one local.
    if (e.id == indx) {
      if (!e.type.localp) {
        s->drop_type();
        return true;
      }
    } else {
      localp = true;
    }
  }
  ieee_name_type e;
  e.id = indx;
  e.name = name;
  e.type = t;
  e.type.indx = indx;
  e.type.name = name;
  e.type.localp = localp;
  e.type.fndef.reset();
  list.insert(list.begin(), e);
  if (builtin) {
    s->drop_type();
    return true;
  }
  uint64_t target = s->pop_type();
  ieee_buflist *out;
  if (!s->define_named_type(name, all_ones, t.size, t.unsignedp, localp, nullptr, &out))
    return false;
  out->byte('T');
  out->number(target);
  // define_named_type pushed the new type, and nothing takes it from here. The stack must end one
  // entry lower than it began.
  s->pop_type();
  return true;
}

bool define_tag(void *h, const char *) {
  state_of(h)->pop_type();
  return true;
}

// Typed constants are not written, but their type was pushed and must still go.
bool typed_constant_decl(void *h, const char *, int64_t) {
  state_of(h)->drop_type();
  return true;
}

}  // namespace ieee_writer_type_ops

// Gives each tag that was used but never defined an empty type of size 0, so the indices handed
// out for it have a record. It has to run after the last definition, because until then a kind
// other than DEBUG_KIND_ILLEGAL may still change.
bool ieee_writer_undefined_tags(ieee_writer_state *s) {
  for (const std::string &name : s->tags.order) {
    for (const ieee_name_type &e : s->tags.entries[name]) {
      if (e.kind == DEBUG_KIND_ILLEGAL) continue;
      char code;
      switch (e.kind) {
        case DEBUG_KIND_STRUCT:
        case DEBUG_KIND_CLASS:
          code = 'S';
          break;
        case DEBUG_KIND_UNION:
        case DEBUG_KIND_UNION_CLASS:
          code = 'U';
          break;
        case DEBUG_KIND_ENUM:
          code = 'E';
          break;
        default:
          std::abort();
      }
      s->start_global_types();
      uint64_t nindx = s->name_indx++;
      s->global_types.byte(IEEE_NN);
      s->global_types.number(nindx);
      if (!s->global_types.id(e.name)) {
        s->error = true;
        return false;
      }
      s->global_types.byte(IEEE_TY);
      s->global_types.number(e.type.indx);
      s->global_types.byte(IEEE_CE);
      s->global_types.number(nindx);
      s->global_types.byte(static_cast<uint8_t>(code));
      s->global_types.number(0);
    }
  }
  return true;
}
