// Stabs struct, union and class bodies: the size, base classes, data
// members with bit positions and visibility, C++ member functions grouped
// by name, and the class that holds the virtual-table pointer.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cp_hooks.h"
#include "zek/lang/cp_support.h"
#include "zek/types/types.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/symbol_compare.h"

namespace {

// Visibility holds the digit from the stab text, which attach_fields turns into bit vectors: '0'
// private, '1' protected, '2' public, plus '9' for a member to ignore. The initial '2' makes a
// member written without a "/" prefix public.
struct pending_field {
  char visibility = '2';
  type_field field{};
};

// The name and the entries' physnames point to text on the objfile's obstack, so they stay valid
// after this record and its vector are gone.
struct method_group {
  const char *name = nullptr;
  std::vector<fn_field> entries;  // in source order
};

// Working state of one body.
struct stab_field_info {
  // Base classes occupy the first slots because read_baseclasses runs before read_data_members.
  // read_vtable_owner relies on that when it ends its search at type_n_baseclasses.
  std::vector<pending_field> fields;  // in source order
  std::vector<method_group> groups;
};

// Raised inside a body for text that cannot be read; the body's result is
// then the error type.
struct bad_body {};

// The copy gets a terminating NUL, so a slice cut out of the middle of a stab string becomes a C
// string of its own.
const char *obstack_string(objfile *of, const char *text, size_t length) {
  return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, text, length));
}
const char *obstack_string(objfile *of, const std::string &text) {
  return obstack_string(of, text.data(), text.size());
}

// Any number that parse_stab_number flags through bits ends the whole body. The positions and
// sizes of data members are read without this wrapper, so that a bad one costs a complaint and not
// the struct.
int64_t number(const char **pp, int end) {
  int bits = 0;
  const int64_t n = parse_stab_number(pp, end, &bits, 0);
  if (bits != 0) throw bad_body{};
  return n;
}

void expect(const char **pp, char c) {
  if (**pp != c) throw bad_body{};
  ++*pp;
}

// A zeroed bit vector of one bit per entry, on the type's storage.
unsigned char *bit_vector(type *t, size_t n) {
  // One byte more than n / 8 covers a partly used last byte and keeps the request above zero: n =
  // 0 gives 1 byte, n = 10 gives 2.
  return static_cast<unsigned char *>(type_obstack_zalloc(t, n / 8 + 1));
}
void set_bit(unsigned char *bits, size_t n) {
  // The upper part of n picks the byte and the low three bits the position in it: n = 10 sets bit
  // 2 (value 4) of byte 1.
  bits[n >> 3] |= static_cast<unsigned char>(1 << (n & 7));
}

// Reads "!" count "," and then, per base, a virtual digit, a visibility digit, bitpos "," type
// ";". "!1,020,19;" is one base: not virtual ('0'), public ('2'), at bit 0, of type 19. Without a
// "!" the cursor stays put and no C++ record is attached.
void read_baseclasses(stab_field_info &info, const char **pp, type *t, objfile *of) {
  if (**pp != '!') return;
  ++*pp;
  // The base count and the virtual bits are stored in the C++ record, so it has to be attached
  // before either is written.
  attach_cplus_specific_data(t);
  const int64_t count = number(pp, ',');
  // The count is a short of the C++ record and sizes a bit vector.
  if (count < 0 || count > SHRT_MAX) throw bad_body{};
  TYPE_N_BASECLASSES(t) = static_cast<short>(count);
  TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits = bit_vector(t, static_cast<size_t>(count));
  for (int64_t j = 0; j < count; ++j) {
    info.fields.emplace_back();
    stabs_continue(pp, of);
    switch (**pp) {
      case '0':
        break;
      case '1':
        set_bit(TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits, static_cast<size_t>(j));
        break;
      default:
        // An unknown character is still consumed below and the base counts as not virtual, which
        // keeps the cursor in step with the visibility digit that follows.
        complaint("Unknown virtual character `%c' for baseclass", **pp);
        break;
    }
    if (**pp != '\0') ++*pp;
    char visibility = **pp;
    if (visibility != '\0') ++*pp;
    if (visibility != '0' && visibility != '1' && visibility != '2') {
      complaint("Unknown visibility `%c' for baseclass", visibility);
      visibility = '2';
    }
    const int64_t bitpos = number(pp, ',');
    type *base = parse_stab_type(pp, of);
    // Only a class can be a base; bases are defined before the classes
    // derived from them.
    if (!class_or_union_p(check_typedef(base))) throw bad_body{};
    expect(pp, ';');
    pending_field &f = info.fields.back();
    f.visibility = visibility;
    f.field.loc.bitpos = bitpos;
    f.field.loc_kind = FIELD_LOC_KIND_BITPOS;
    f.field.field_type = base;
    // A base's field is named after its type. The name is null when the type has none yet;
    // define_stab_symbol fills such gaps when the derived class gets its typedef symbol.
    f.field.name = TYPE_NAME(base);
  }
}

// "$v" kind context ":" type "," bitpos ";": a virtual-table or
// virtual-base pointer member.
void read_cplus_abbreviation(pending_field &f, const char **pp, objfile *of) {
  const char *start = *pp;
  // The caller has seen '$' or '.' in start[0], so start[1] is within the string, and start[2] is
  // read only once start[1] has proved to be 'v'.
  if (start[1] != 'v') {
    complaint("invalid C++ abbreviation `%s'", start);
    throw bad_body{};
  }
  const char kind = start[2];
  *pp = start + (kind != '\0' ? 3 : 2);
  type *context = parse_stab_type(pp, of);
  const char *cname = TYPE_NAME(context);
  std::string name;
  if (kind == 'b') {
    if (cname == nullptr)
      complaint("C++ abbreviated type name unknown at symtab pos %d", stab_state().symnum);
    name = std::string("_vb$") + (cname != nullptr ? cname : "FOO");
  } else if (kind == 'f') {
    // For a context class A, kind 'f' gives "_vptr$A" and kind 'b' gives "_vb$A". The "_vptr$"
    // prefix matters: read_vtable_owner finds the pointer member by it.
    name = std::string("_vptr$") + (cname != nullptr ? cname : "");
  } else {
    complaint("invalid C++ abbreviation `%s'", start);
    // An unknown kind gets a placeholder name, and reading goes on, since the type and position
    // after it can still be parsed.
    name = "INVALID_CPLUSPLUS_ABBREV";
  }
  f.field.name = obstack_string(of, name);
  if (**pp != ':') {
    complaint("invalid C++ abbreviation `%s'", start);
    throw bad_body{};
  }
  ++*pp;
  f.field.field_type = parse_stab_type(pp, of);
  expect(pp, ',');
  f.field.loc.bitpos = number(pp, ';');
  f.field.loc_kind = FIELD_LOC_KIND_BITPOS;
  f.field.bitsize = 0;
  // Private visibility also makes attach_fields attach the C++ record and its bit vectors, even if
  // the other members are all public.
  f.visibility = '0';
}

// A member with a bit position keeps its bit size only when it is a true
// bit-field of an integral type.
void apply_packing_rule(pending_field &f, int64_t bitpos, int64_t bitsize, objfile *of) {
  // Position 0 with size 0 marks a member to ignore. The '9' replaces whatever visibility the text
  // gave, and the bit size stays 0 from the field's initialization.
  if (bitpos == 0 && bitsize == 0) {
    f.visibility = '9';
    return;
  }
  type *real = check_typedef(f.field.field_type);
  const int code = TYPE_CODE(real);
  // The code is taken behind typedefs, so a typedef of int can still be a bit-field, while a
  // struct or pointer member loses its size here.
  if (code != TYPE_CODE_INT && code != TYPE_CODE_RANGE && code != TYPE_CODE_ENUM &&
      code != TYPE_CODE_BOOL)
    bitsize = 0;
  // With a 4-byte int, size 32 at bit 64 is an ordinary member and its size becomes 0. Size 3 at
  // bit 64 stays 3, and size 32 at bit 65 stays 32 because it does not start on a byte. An enum
  // also counts as whole when its size equals the target's int, whatever its type's length.
  const bool whole =
      static_cast<uint64_t>(bitsize) == 8 * TYPE_LENGTH(real) ||
      (code == TYPE_CODE_ENUM && bitsize == zekarch_int_bit(objfile_architecture(of)));
  if (whole && bitpos % 8 == 0) bitsize = 0;
  f.field.bitsize = static_cast<unsigned>(bitsize);
}

void read_data_members(stab_field_info &info, const char **pp, objfile *of) {
  while (**pp != ';' && **pp != '\0') {
    stabs_continue(pp, of);
    const char *p = *pp;
    // A name that starts with "$_" or "._" is not an abbreviation and is read below like any other
    // name.
    if ((*p == '$' || *p == '.') && p[1] != '_') {
      info.fields.emplace_back();
      read_cplus_abbreviation(info.fields.back(), pp, of);
      continue;
    }
    const char *colon = std::strchr(p, ':');
    if (colon == nullptr) throw bad_body{};
    // "name::" starts the member functions.
    if (colon[1] == ':') return;
    info.fields.emplace_back();
    // This reference stays valid across parse_stab_type: a struct nested in the member's type
    // collects its members in a stab_field_info of its own, so this vector does not grow
    // meanwhile.
    pending_field &f = info.fields.back();
    f.field.name = obstack_string(of, p, static_cast<size_t>(colon - p));
    *pp = colon + 1;
    // In "b:/01,32,32;" the '0' after the slash makes b private, and the rest is type 1 at bit 32
    // with size 32. An unknown visibility character is stored as it is and reported by
    // attach_fields.
    if (**pp == '/') {
      ++*pp;
      f.visibility = **pp;
      if (**pp != '\0') ++*pp;
    }
    f.field.field_type = parse_stab_type(pp, of);
    f.field.loc_kind = FIELD_LOC_KIND_BITPOS;
    // A second colon marks a static member: it has no position in the object, so the location
    // becomes the linkage name up to ";", as in "s:1:_ZN1A1sE;".
    if (**pp == ':') {
      const char *semi = std::strchr(*pp + 1, ';');
      if (semi == nullptr) throw bad_body{};
      f.field.loc.physname = obstack_string(of, *pp + 1, static_cast<size_t>(semi - *pp - 1));
      f.field.loc_kind = FIELD_LOC_KIND_PHYSNAME;
      *pp = semi + 1;
      continue;
    }
    if (**pp != ',') {
      // The member stays in the list at bit position 0, so later members keep their indices.
      complaint("bad structure-type format");
      continue;
    }
    ++*pp;
    int bits = 0;
    const int64_t bitpos = parse_stab_number(pp, ',', &bits, 0);
    if (bits != 0) {
      complaint("bad structure-type format");
      continue;
    }
    f.field.loc.bitpos = bitpos;
    const int64_t bitsize = parse_stab_number(pp, ';', &bits, 0);
    // The record holds 28 bits of size.
    if (bits != 0 || bitsize < 0 || bitsize >= (int64_t{1} << 28)) {
      complaint("bad structure-type format");
      continue;
    }
    apply_packing_rule(f, bitpos, bitsize, of);
  }
}

void attach_fields(stab_field_info &info, type *t) {
  const size_t n = info.fields.size();
  // The field count is stored in a short, so a larger list is refused before the cast could change
  // it.
  if (n > SHRT_MAX) throw bad_body{};
  TYPE_NFIELDS(t) = static_cast<short>(n);
  TYPE_FIELDS(t) =
      static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * (n > 0 ? n : 1)));
  // The three bit vectors exist only if some member is not public. The set_bit calls below run for
  // '0', '1' and '9' alone, so they do not meet a missing record.
  bool all_public = true;
  for (const pending_field &f : info.fields)
    if (f.visibility != '2') all_public = false;
  if (!all_public) {
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->private_field_bits = bit_vector(t, n);
    TYPE_CPLUS_SPECIFIC(t)->protected_field_bits = bit_vector(t, n);
    TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits = bit_vector(t, n);
  }
  for (size_t i = 0; i < n; ++i) {
    const pending_field &f = info.fields[i];
    TYPE_FIELDS(t)[i] = f.field;
    switch (f.visibility) {
      case '0':
        set_bit(TYPE_CPLUS_SPECIFIC(t)->private_field_bits, i);
        break;
      case '1':
        set_bit(TYPE_CPLUS_SPECIFIC(t)->protected_field_bits, i);
        break;
      case '9':
        set_bit(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i);
        break;
      case '2':
        break;
      default:
        // No bit is set for an unknown visibility, which leaves the member public.
        complaint("Unknown visibility `%c' for field", f.visibility);
        break;
    }
  }
}

// The kind of a method entry: "*" index ";" [context ";"], "?" or ".".
void read_method_kind(fn_field &entry, const char *group, const char **pp, type **look_ahead,
                      objfile *of) {
  const char kind = **pp;
  if (kind != '\0') ++*pp;
  switch (kind) {
    case '*': {
      const int64_t index = number(pp, ';');
      // Values 0 and 1 of voffset are taken: 0 means not virtual and 1 static. Virtual indices are
      // therefore shifted by 2 after bit 31 is cleared: index 3 becomes 5, and so does 0x80000003.
      entry.voffset = static_cast<unsigned>(((index & 0x7fffffff) + 2) & 0xffff);
      stabs_continue(pp, of);
      if (**pp == ';' || **pp == '\0') break;
      // What this type means shows only in the character after it. A ':' says it was already the
      // type of the next overload, which goes back to read_method_entries through look_ahead;
      // otherwise it is the context class and ";" must close it.
      type *context = parse_stab_type(pp, of);
      if (**pp == ':') {
        // An overloaded method written without its own type.
        *look_ahead = context;
      } else {
        entry.fcontext = context;
        expect(pp, ';');
      }
      break;
    }
    case '?': {
      entry.voffset = 1;
      // A static method is complete only if its physname is the group name followed by "__". For
      // group "foo", "foo__1Ai" passes, while "_ZN1A3fooEi" makes the entry a stub.
      const size_t len = std::strlen(group);
      if (!(std::strncmp(entry.physname, group, len) == 0 && entry.physname[len] == '_' &&
            entry.physname[len + 1] == '_'))
        entry.is_stub = 1;
      break;
    }
    default:
      complaint("member function type missing, got '%c'", kind);
      [[fallthrough]];
    case '.':
      entry.voffset = 0;
      break;
  }
}

void read_method_entries(method_group &group, const char **pp, type *t, objfile *of) {
  // Holds a type that read_method_kind has already consumed on behalf of the next entry, so that
  // the next round does not try to parse it again.
  type *look_ahead = nullptr;
  while (**pp != ';' && **pp != '\0') {
    fn_field entry{};
    type *mtype = look_ahead;
    look_ahead = nullptr;
    if (mtype == nullptr) {
      stabs_continue(pp, of);
      mtype = parse_stab_type(pp, of);
      if (**pp != ':') throw bad_body{};
    }
    // On both paths the cursor is on the ':' before the physname: checked just above for a fresh
    // type, and checked by read_method_kind for one handed on.
    ++*pp;
    const char *semi = std::strchr(*pp, ';');
    if (semi == nullptr) throw bad_body{};
    entry.physname = obstack_string(of, *pp, static_cast<size_t>(semi - *pp));
    *pp = semi + 1;
    // Anything but a function or method cannot be a member function.
    if (TYPE_CODE(mtype) == TYPE_CODE_FUNC) TYPE_CODE(mtype) = TYPE_CODE_METHOD;
    if (TYPE_CODE(mtype) != TYPE_CODE_METHOD) throw bad_body{};
    // A stub method type does not know its class yet, so it gets t unless a class was set before,
    // and the entry is marked as a stub too.
    if (TYPE_STUB(mtype)) {
      if (internal_type_self_type(mtype) == nullptr) set_type_self_type(mtype, t);
      entry.is_stub = 1;
    }
    entry.fn_type = mtype;
    const char visibility = **pp;
    if (visibility != '\0') ++*pp;
    if (visibility == '0') entry.is_private = 1;
    if (visibility == '1') entry.is_protected = 1;
    stabs_continue(pp, of);
    switch (**pp) {
      case 'A':
        ++*pp;
        break;
      case 'B':
        entry.is_const = 1;
        ++*pp;
        break;
      case 'C':
        entry.is_volatile = 1;
        ++*pp;
        break;
      case 'D':
        entry.is_const = 1;
        entry.is_volatile = 1;
        ++*pp;
        break;
      // These characters belong to the kind that read_method_kind reads next, so they are left
      // unconsumed: the const/volatile letter was simply omitted.
      case '*':
      case '?':
      case '.':
        break;
      default:
        complaint("const/volatile indicator missing, got '%c'", **pp);
        break;
    }
    read_method_kind(entry, group.name, pp, &look_ahead, of);
    // A member function that is not static takes "this" first.
    if (entry.voffset != 1 && TYPE_NFIELDS(mtype) > 0 &&
        TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(mtype, 0))) != TYPE_CODE_PTR)
      throw bad_body{};
    group.entries.push_back(entry);
    stabs_continue(pp, of);
  }
}

// Splits destructors from the other methods of a group and settles the
// group's name.
void classify_group(method_group &group, stab_field_info &info, objfile *of) {
  std::vector<fn_field> destructors, others;
  bool mangled = false;
  for (const fn_field &e : group.entries) {
    if (cp_is_destructor_name(e.physname))
      destructors.push_back(e);
    else
      others.push_back(e);
    if (std::strncmp(e.physname, "_Z", 2) == 0) mangled = true;
  }
  // A group "A" that holds constructors and destructors is split into "A" and "~A". The
  // destructors end up in reverse source order, the others keep theirs. The new name has to be
  // built before group is moved from.
  if (!destructors.empty() && !others.empty()) {
    method_group dtors;
    dtors.name = obstack_string(of, std::string("~") + group.name);
    dtors.entries.assign(destructors.rbegin(), destructors.rend());
    group.entries = std::move(others);
    info.groups.push_back(std::move(group));
    info.groups.push_back(std::move(dtors));
    return;
  }
  if (mangled) {
    // The caller skips empty groups, so there is a last entry. The name that its physname yields
    // replaces the written one when they differ; it is copied to the obstack before the heap
    // string is freed.
    const char *physname = group.entries.back().physname;
    if (char *name = method_name_of_physname(physname)) {
      if (std::strcmp(name, group.name) != 0)
        group.name = obstack_string(of, name, std::strlen(name));
      std::free(name);
    } else {
      complaint("Method has bad physname %s\n", physname);
    }
  } else if (!destructors.empty() && group.name[0] != '~') {
    group.name = obstack_string(of, std::string("~") + group.name);
  }
  info.groups.push_back(std::move(group));
}

// Operator names are read up to their closing "."; longer ones than the
// name buffer holds are refused.
constexpr size_t max_operator_name = 29;

void read_member_functions(stab_field_info &info, const char **pp, type *t, objfile *of) {
  while (**pp != ';') {
    const char *p = *pp;
    const char *colon = std::strchr(p, ':');
    if (colon == nullptr || colon[1] != ':') break;
    method_group group;
    // Operators carry their name after the colons: "op$::+=." becomes the group "op$+=".
    if (p[0] == 'o' && p[1] == 'p' && (p[2] == '$' || p[2] == '.')) {
      *pp = colon + 2;
      stabs_continue(pp, of);
      const char *dot = std::strchr(*pp, '.');
      if (dot == nullptr || static_cast<size_t>(dot - *pp) > max_operator_name) throw bad_body{};
      group.name = obstack_string(of, std::string("op$") + std::string(*pp, dot));
      *pp = dot + 1;
    } else {
      group.name = obstack_string(of, p, static_cast<size_t>(colon - p));
      *pp = colon + 2;
    }
    read_method_entries(group, pp, t, of);
    if (**pp == ';') ++*pp;
    stabs_continue(pp, of);
    // These groups are dropped only after their entries have been read, because the cursor must
    // pass over them to reach the next group.
    if (compare_ignoring_whitespace(group.name, "__base_ctor ") == 0 ||
        compare_ignoring_whitespace(group.name, "__base_dtor ") == 0 ||
        std::strcmp(group.name, "__deleting_dtor") == 0)
      continue;
    if (group.entries.empty()) continue;
    classify_group(group, info, of);
  }
  if (info.groups.empty()) return;
  if (info.groups.size() > SHRT_MAX) throw bad_body{};
  attach_cplus_specific_data(t);
  const size_t n = info.groups.size();
  auto *lists = static_cast<fn_fieldlist *>(type_obstack_zalloc(t, sizeof(fn_fieldlist) * n));
  for (size_t i = 0; i < n; ++i) {
    const method_group &g = info.groups[i];
    lists[i].name = g.name;
    lists[i].length = static_cast<int>(g.entries.size());
    // The vectors die with info, so the entries are copied to the obstack, where they live as long
    // as the objfile's other symbol data.
    auto *fns = static_cast<fn_field *>(
        obstack_alloc(&of->objfile_obstack, sizeof(fn_field) * g.entries.size()));
    std::memcpy(static_cast<void *>(fns), g.entries.data(), sizeof(fn_field) * g.entries.size());
    lists[i].fn_fields = fns;
  }
  TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists = lists;
  TYPE_NFN_FIELDS(t) = static_cast<short>(n);
}

// The trailer "~%" owner ";" names the class holding the vtable pointer.
void read_vtable_owner(const char **pp, type *t, objfile *of) {
  // The trailer is optional. The early returns leave the vtable owner unset, and the ";" that ends
  // the member list is consumed on the way.
  stabs_continue(pp, of);
  if (**pp == '?') return;
  if (**pp == ';') ++*pp;
  if (**pp != '~') return;
  ++*pp;
  if (**pp == '-' || **pp == '+' || **pp == '=') ++*pp;
  if (**pp != '%') {
    if (**pp != '\0') ++*pp;
    return;
  }
  ++*pp;
  type *owner = parse_stab_type(pp, of);
  const char *semi = std::strchr(*pp, ';');
  if (semi == nullptr) throw bad_body{};
  *pp = semi + 1;
  // Only a class can hold a vtable pointer.
  if (!class_or_union_p(check_typedef(owner))) throw bad_body{};
  set_type_vptr_basetype(t, owner);
  if (owner != t) {
    // The pointer is inherited, so the number is an index into the owner's fields, not into those
    // of t.
    set_type_vptr_fieldno(t, internal_type_vptr_fieldno(owner));
    return;
  }
  // The class holds the pointer itself, so its own members are searched from the last down to the
  // first after the bases. This needs the field names that attach_fields stored.
  for (int i = TYPE_NFIELDS(t) - 1; i >= type_n_baseclasses(t); --i) {
    const char *name = TYPE_FIELD_NAME(t, i);
    if (name != nullptr && std::strncmp(name, "_vptr", 5) == 0 &&
        (name[5] == '$' || name[5] == '.')) {
      set_type_vptr_fieldno(t, i);
      return;
    }
  }
  complaint("virtual function table pointer not found when defining class `%s'",
            TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "");
  throw bad_body{};
}

}  // namespace

// A member that holds its own struct by value (damaged text) would make
// the struct endless: it gets the error type, as in the DWARF reader.
void drop_fields_holding_self(type *t, objfile *of) {
  // Only the type is replaced; the member keeps its name, position and index.
  for (int i : fields_holding_self(t)) {
    complaint("member `%s' of a struct holds that struct by value at symtab pos %d",
              TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", stab_state().symnum);
    TYPE_FIELD_TYPE(t, i) = objfile_builtin_types(of)->ot_error;
  }
}

void drop_fields_holding_struct_of(type *t, objfile *of) {
  // A struct can contain itself by way of typedefs and arrays, so those are followed to their
  // target. Pointers end the walk, since pointing to oneself is finite, and the step limit ends a
  // chain that loops.
  for (int steps = 0; t != nullptr && steps < 4096; ++steps) {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_STRUCT:
      case TYPE_CODE_UNION:
        drop_fields_holding_self(t, of);
        return;
      case TYPE_CODE_TYPEDEF:
      case TYPE_CODE_ARRAY:
        t = TYPE_TARGET_TYPE(t);
        break;
      default:
        return;
    }
  }
}

type *parse_struct_body(const char **pp, type *t, int code, objfile *of) {
  // Only an undefined type or a stub may be filled in. A complete one is reported and returned as
  // it is, with the cursor still at the start of the second body.
  if (TYPE_CODE(t) != TYPE_CODE_UNDEF && !TYPE_STUB(t)) {
    report_struct_redefinition(t);
    return t;
  }
  // The code is set and the stub flag cleared before the body is read, so that a member pointing
  // back to t sees a struct or union, and a second body for t inside this one is reported as a
  // redefinition.
  type_set_code(t, code);
  TYPE_STUB(t) = 0;
  stab_field_info info;
  try {
    const int64_t size = number(pp, 0);
    if (size < 0) throw bad_body{};
    t->length = static_cast<uint64_t>(size);
    propagate_struct_length(t);
    read_baseclasses(info, pp, t, of);
    read_data_members(info, pp, of);
    // The order matters: the self-containment check and the vtable search both work on the fields
    // stored in t.
    attach_fields(info, t);
    drop_fields_holding_self(t, of);
    read_member_functions(info, pp, t, of);
    read_vtable_owner(pp, t, of);
  } catch (const bad_body &) {
    // The caller gets the result of skip_bad_type in place of t, while t keeps what was stored
    // before the failure, such as its code and length.
    return skip_bad_type(pp, of);
  }
  return t;
}
