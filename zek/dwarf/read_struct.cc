// Structure, union and class types: the shell is recorded before any
// member is read so that members may refer back to their class; the
// members are gathered into a field_info while the DIE is read, then
// copied to the objfile's obstack and attached, with what only C++ has
// (access and virtual bits, methods, virtual-table pointer) in the type's
// C++ record.
#include "zek/dwarf/read_struct.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/dwarf_names.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/line_header.h"
#include "zek/dwarf/line_program.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/ranges.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/demangle.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

// A method without an object parameter.
constexpr unsigned voffset_static = 1;

// One child DIE's contribution before the final field count is known. The discriminant members
// matter just for the union built from a variant part: attach_fields copies them into that union's
// discriminant_info, while other types leave them at their defaults.
struct pending_field {
  int accessibility = DW_ACCESS_public;
  int virtuality = DW_VIRTUALITY_none;
  type_field field{};
  uint64_t discriminant_value = 0;
  bool default_branch = false;
  bool is_discriminant = false;
  uint64_t die_offset = 0;  // for complaints
};

// Overloads sharing one name. Both the position of a list in method_lists and that of a method in
// its list are stored in cu->delayed_methods, so entries must not be reordered or removed between
// dwarf_gather_method and attach_methods.
struct pending_method_list {
  const char *name;
  std::vector<fn_field> methods;
};

struct pending_nested_type {
  const char *name;
  type *t;
  bool is_protected;
  bool is_private;
};

// Working state of one dwarf_process_struct_scope call. Bases and members are kept apart because
// attach_fields puts the bases first, whatever their order among the DIEs. field_count counts the
// entries kept by dwarf2_add_field, and attach_fields is skipped when it is zero.
struct field_info {
  std::vector<pending_field> member_fields;
  std::vector<pending_field> base_classes;
  int field_count = 0;
  bool has_non_public_fields = false;
  std::vector<pending_method_list> method_lists;
  std::vector<pending_nested_type> class_typedefs;
  std::vector<pending_nested_type> nested_types;
};

const char *offset_text(uint64_t offset) { return prefixed_hex_string(offset); }

bool section_offset_form(const attribute *a) { return form_is_list_offset(a->form); }

// The memory comes zeroed and no constructor runs, so T must be valid as plain zero bytes; callers
// depend on that for members they do not set. A count of 0 still reserves one element.
template <typename T>
T *obstack_array(type *owner, size_t count) {
  return static_cast<T *>(type_obstack_zalloc(owner, sizeof(T) * (count ? count : 1)));
}

// One bit per field, with a spare byte when the count is a multiple of 8: 7 fields take 1 byte, 8
// fields take 2. The bits start out clear.
unsigned char *field_bits(type *owner, size_t count) {
  return obstack_array<unsigned char>(owner, count / 8 + 1);
}

// Bit n sits in byte n / 8, counted from the low bit: n = 10 sets 0x04 in byte 1.
void set_field_bit(unsigned char *bits, int n) { bits[n >> 3] |= uint8_t(1u << (n & 7)); }

// An explicit DW_AT_accessibility wins. Otherwise the default depends on the DWARF version, the
// producer and the tag of the parent, as dwarf_default_accessibility works out.
int accessibility_of(die_info *die, dwarf2_cu *cu) {
  attribute *a = die_attr(die, DW_AT_accessibility, cu);
  return a ? int(constant_attr_value(a, DW_ACCESS_public)) : dwarf_default_accessibility(die, cu);
}

// The architecture decides when the objfile has one; without it the byte order used to read the
// unit's section stands in.
bool big_endian_unit(dwarf2_cu *cu) {
  zekarch *arch = cu->of()->arch;
  if (arch) return zekarch_byte_order(arch) == ZEKARCH_BIG;
  return section_cursor(cu->per_cu->section).big_endian();
}

// A data member: its type, bit position and bit size.
void read_data_member(pending_field *nf, field_info *fi, die_info *die, dwarf2_cu *cu) {
  type_field &fp = nf->field;
  fp.field_type = dwarf_die_type(die, cu);
  fp.loc_kind = FIELD_LOC_KIND_BITPOS;
  const char *name = dwarf_die_name(die, cu);
  fp.name = name ? name : "";
  uint64_t bitsize = 0;
  if (attribute *a = die_attr(die, DW_AT_bit_size, cu)) {
    bitsize = uint64_t(constant_attr_value(a, 0));
    // A bit field wider than a register or than its own type cannot be
    // extracted: the member is read as a whole one instead.
    uint64_t type_bits = fp.field_type ? TYPE_LENGTH(fp.field_type) * 8 : 0;
    // For a member of a 4-byte type, sizes 1 to 32 are accepted and 33 is refused. When the type
    // is unknown or has length 0, type_bits is 0 and just the limit of 64 applies. A refused size
    // becomes 0, which means an ordinary member that takes the length of its type.
    if (bitsize == 0 || bitsize > 64 || (type_bits && bitsize > type_bits)) {
      complaint("invalid DW_AT_bit_size %s of member '%s' - DIE at %s [in module %s]",
                unsigned_decimal_string(bitsize), fp.name, offset_text(die->sect_off),
                objfile_name(cu->of()));
      bitsize = 0;
    }
  }
  fp.bitsize = unsigned(bitsize) & 0x0fffffff;
  // Unsigned arithmetic: hostile offsets wrap instead of overflowing, and
  // the attach step rejects what lies outside the structure.
  uint64_t bitpos = 0;
  int64_t offset = 0;
  if (dwarf_member_offset(die, cu, &offset)) bitpos = uint64_t(offset) * 8;
  // DW_AT_bit_offset counts from the most significant bit of the storage unit. On a big-endian
  // target that is the direction bit positions run in, so it is added as it stands. On a
  // little-endian one it must be turned round, which needs the size of the storage unit.
  if (attribute *a = die_attr(die, DW_AT_bit_offset, cu)) {
    uint64_t value = uint64_t(constant_attr_value(a, 0));
    if (big_endian_unit(cu)) {
      bitpos += value;
    } else {
      attribute *size = die_attr(die, DW_AT_byte_size, cu);
      uint64_t anonymous_size = size            ? uint64_t(constant_attr_value(size, 0))
                                : fp.field_type ? TYPE_LENGTH(fp.field_type)
                                                : 0;
      // A 3-bit field in a 4-byte unit with DW_AT_bit_offset 27 starts at 32 - 27 - 3 = bit 2,
      // counted from the least significant end. The size comes from DW_AT_byte_size if present,
      // else from the member's type.
      bitpos += anonymous_size * 8 - value - fp.bitsize;
    }
  }
  // DW_AT_data_bit_offset already counts from the start of the containing type in the target's own
  // bit order, so unlike DW_AT_bit_offset it needs no conversion.
  if (attribute *a = die_attr(die, DW_AT_data_bit_offset, cu))
    bitpos += uint64_t(constant_attr_value(a, 0));
  fp.loc.bitpos = int64_t(bitpos);
  // Members the compiler made up are marked private whatever accessibility the DIE gave.
  // has_non_public_fields must be raised along with it: attach_fields allocates the private bits
  // on that flag alone and then writes to them for each private field.
  if (attr_flag(die, DW_AT_artificial, cu)) {
    fp.artificial = 1;
    nf->accessibility = DW_ACCESS_private;
    fi->has_non_public_fields = true;
  }
}

// Adds one entry for a member, static member, base class or variant part. The entry is appended
// first and filled in place; a path that rejects the DIE pops it again and returns before
// field_count is raised, so the count and the lists stay in step.
void dwarf2_add_field(field_info *fi, die_info *die, dwarf2_cu *cu) {
  std::vector<pending_field> &list =
      die->tag == DW_TAG_inheritance ? fi->base_classes : fi->member_fields;
  list.emplace_back();
  pending_field *nf = &list.back();
  nf->die_offset = die->sect_off;
  nf->accessibility = accessibility_of(die, cu);
  if (nf->accessibility != int(DW_ACCESS_public)) fi->has_non_public_fields = true;
  if (attribute *a = die_attr(die, DW_AT_virtuality, cu))
    nf->virtuality = int(constant_attr_value(a, 0));
  type_field &fp = nf->field;
  if (die->tag == DW_TAG_member && !dwarf_die_is_declaration(die, cu)) {
    // A DW_TAG_member that is a declaration has no place in the object. It is a static member and
    // takes the next branch together with DW_TAG_variable.
    read_data_member(nf, fi, die, cu);
  } else if (die->tag == DW_TAG_member || die->tag == DW_TAG_variable) {
    const char *name = dwarf_die_name(die, cu);
    if (!name) {
      // A static member without a name is no member anyone can name: it
      // is left out rather than kept without a name and type.
      list.pop_back();
      return;
    }
    // An external static member with a constant value gets its symbol here, since the value is in
    // this DIE and dwarf_process_struct_scope passes over member and variable children in its
    // second walk.
    if (die_attr(die, DW_AT_const_value, cu) && attr_flag(die, DW_AT_external, cu))
      new_symbol(die, nullptr, cu, nullptr);
    const char *physname = dwarf_physical_name(name, die, cu);
    // A static member is located by its linkage name instead of a bit position. This location kind
    // also makes member_fits accept it without comparing it with the size of the structure.
    fp.loc_kind = FIELD_LOC_KIND_PHYSNAME;
    fp.loc.physname = physname ? physname : "";
    fp.field_type = dwarf_die_type(die, cu);
    fp.name = name;
  } else if (die->tag == DW_TAG_inheritance) {
    int64_t offset = 0;
    fp.loc_kind = FIELD_LOC_KIND_BITPOS;
    // Without a usable constant offset the position stays 0 from the value-initialised field. The
    // multiplication is done unsigned so that an extreme offset wraps instead of overflowing a
    // signed type.
    if (dwarf_member_offset(die, cu, &offset)) fp.loc.bitpos = int64_t(uint64_t(offset) * 8);
    type *base = dwarf_die_type(die, cu);
    // Everything that walks base classes takes them for classes: a base
    // of another kind (damaged debug information) is left out.
    type *real = base;
    while (TYPE_CODE(real) == TYPE_CODE_TYPEDEF && TYPE_TARGET_TYPE(real))
      real = TYPE_TARGET_TYPE(real);
    // The loop above stops at a typedef without a target. Such a base is still accepted here, as
    // nothing shows it to be something other than a class.
    if (!class_or_union_p(real) && TYPE_CODE(real) != TYPE_CODE_TYPEDEF) {
      complaint("base class of DW_TAG_inheritance at %s is not a class [in module %s]",
                offset_text(die->sect_off), objfile_name(cu->of()));
      list.pop_back();
      return;
    }
    fp.field_type = base;
    fp.name = TYPE_NAME(fp.field_type);
  } else if (die->tag == DW_TAG_variant_part) {
    // Variant parts can nest, and each level comes back here through dwarf_process_struct_scope.
    // The depth count bounds that recursion, so deeply nested input ends in a complaint instead of
    // using up the stack.
    if (cu->process_depth >= max_die_nesting) {
      complaint("DIEs nested too deeply at DIE at %s [in module %s]", offset_text(die->sect_off),
                objfile_name(cu->of()));
      list.pop_back();
      return;
    }
    ++cu->process_depth;
    // The count is lowered on leaving the branch by any route, an error thrown while the variants
    // are read included. Otherwise later DIEs of the unit would find less depth left.
    scope_exit leave([cu] { --cu->process_depth; });
    // This fills in the union that stands for the variant part; the dwarf_read_type call below
    // then fetches that type for the field. The order matters, because the length computed further
    // down is taken from the union's attached fields.
    dwarf_process_struct_scope(die, cu);
    // Reading the variants may have grown the list meanwhile.
    nf = &list.back();
    type *variants = dwarf_read_type(die, cu);
    nf->field.loc_kind = FIELD_LOC_KIND_BITPOS;
    nf->field.field_type = variants;
    nf->field.artificial = 1;
    nf->field.name = "<<variant>>";
    // A variant part may carry no size, so the union gets the furthest end among its fields. With
    // one variant of 8 bytes at bit 32 and another of 16 bytes at bit 0, the ends are 4 + 8 = 12
    // and 16, and the length becomes 16.
    if (variants && TYPE_LENGTH(variants) == 0) {
      uint64_t length = 0;
      for (int i = 0; i < TYPE_NFIELDS(variants); ++i) {
        type *ft = TYPE_FIELD_TYPE(variants, i);
        uint64_t end =
            (uint64_t(TYPE_FIELD_BITPOS(variants, i)) + 7) / 8 + (ft ? TYPE_LENGTH(ft) : 0);
        if (end > length) length = end;
      }
      TYPE_LENGTH(variants) = length;
    }
  } else {
    zek_assert_not_reached("missing case in dwarf2_add_field");
  }
  ++fi->field_count;
}

// A type's length seen through its typedefs, which have none of their
// own yet while the unit is read; stubs are left unresolved.
uint64_t length_through_typedefs(type *t) {
  // The limit of 64 steps ends the walk when damaged data makes typedefs refer to each other in a
  // ring. The result is then 0, as it is for a typedef without a target.
  for (int depth = 0; t && TYPE_CODE(t) == TYPE_CODE_TYPEDEF && depth < 64; depth++)
    t = TYPE_TARGET_TYPE(t);
  return t && TYPE_CODE(t) != TYPE_CODE_TYPEDEF ? TYPE_LENGTH(t) : 0;
}

// Whether a data member lies inside the structure; complains when not.
bool member_fits(type *t, const pending_field &f, dwarf2_cu *cu) {
  // There is nothing to measure against when the field has no bit position, when the type is a
  // stub, or when its length is 0, so the member is accepted.
  if (f.field.loc_kind != FIELD_LOC_KIND_BITPOS || TYPE_STUB(t) || TYPE_LENGTH(t) == 0) return true;
  uint64_t bits = f.field.bitsize      ? f.field.bitsize
                  : f.field.field_type ? length_through_typedefs(f.field.field_type) * 8
                                       : 0;
  uint64_t start = uint64_t(f.field.loc.bitpos), limit = TYPE_LENGTH(t) * 8;
  // The room left is computed by subtraction after start is known not to exceed limit, so no sum
  // can wrap. In an 8-byte structure, 32 bits at position 32 fit since 64 - 32 = 32, while 32 bits
  // at position 40 do not since just 24 remain.
  if (f.field.loc.bitpos >= 0 && start <= limit && bits <= limit - start) return true;
  complaint("member '%s' lies outside its structure '%s' - DIE at %s [in module %s]",
            f.field.name ? f.field.name : "", TYPE_NAME(t) ? TYPE_NAME(t) : "",
            offset_text(f.die_offset), objfile_name(cu->of()));
  return false;
}

// Turns the gathered entries into the type's final field array, bases first and then members.
// Field numbers are fixed from here on, so whatever needs them, such as the search for the
// virtual-table pointer, has to run later.
void attach_fields(field_info *fi, type *t, die_info *die, dwarf2_cu *cu) {
  // Members outside the structure would have the value printers read
  // past the object: they are dropped with the complaint.
  std::erase_if(fi->member_fields, [&](const pending_field &f) { return !member_fits(t, f, cu); });
  size_t total = fi->base_classes.size() + fi->member_fields.size();
  // The field count and the number of bases are stored as short. Bases come first and are
  // therefore the last to be cut off when the limit is reached.
  if (total > size_t(SHRT_MAX)) {
    complaint("too many members of '%s', only the first %d are kept - DIE at %s [in module %s]",
              TYPE_NAME(t) ? TYPE_NAME(t) : "", SHRT_MAX, offset_text(die->sect_off),
              objfile_name(cu->of()));
    total = SHRT_MAX;
  }
  if (total == 0) return;
  bool ada = cu->lang == language_ada;
  int nbases = int(std::min(total, fi->base_classes.size()));
  TYPE_NFIELDS(t) = short(total);
  TYPE_FIELDS(t) = obstack_array<type_field>(t, total);
  cplus_struct_info *cp = nullptr;
  // The three bit arrays exist just when some field is not public, and never for Ada. The loop
  // below dereferences them under the same conditions, so the two places must change together.
  if (fi->has_non_public_fields && !ada) {
    attach_cplus_specific_data(t);
    cp = TYPE_CPLUS_SPECIFIC(t);
    cp->private_field_bits = field_bits(t, total);
    cp->protected_field_bits = field_bits(t, total);
    cp->ignore_field_bits = field_bits(t, total);
  }
  if (nbases > 0 && !ada) {
    attach_cplus_specific_data(t);
    cp = TYPE_CPLUS_SPECIFIC(t);
    // Virtual bits are kept for the bases alone, which is enough because field numbers below
    // nbases are exactly the bases.
    cp->virtual_field_bits = field_bits(t, size_t(nbases));
    cp->n_baseclasses = short(nbases);
  }
  discriminant_info *disc = nullptr;
  if (t->main_type->flag_discriminated_union) {
    disc = alloc_discriminant_info(t, -1, -1);
    // The indices stored here are positions among the members. The condition also keeps i within
    // the fields that survived the cut to SHRT_MAX. A variant is recorded either as the default or
    // by its value, and the discriminant itself gets no value.
    for (size_t i = 0; i + nbases < total; ++i) {
      const pending_field &f = fi->member_fields[i];
      if (f.is_discriminant)
        disc->discriminant_index = int(i);
      else if (f.default_branch)
        disc->default_index = int(i);
      else
        disc->discriminants[i] = f.discriminant_value;
    }
  }
  for (size_t i = 0; i < total; ++i) {
    bool base = int(i) < nbases;
    const pending_field &f = base ? fi->base_classes[i] : fi->member_fields[i - size_t(nbases)];
    TYPE_FIELD(t, int(i)) = f.field;
    switch (f.accessibility) {
      case DW_ACCESS_private:
        if (!ada) set_field_bit(TYPE_CPLUS_SPECIFIC(t)->private_field_bits, int(i));
        break;
      case DW_ACCESS_protected:
        if (!ada) set_field_bit(TYPE_CPLUS_SPECIFIC(t)->protected_field_bits, int(i));
        break;
      case DW_ACCESS_public:
        break;
      default:
        complaint("unsupported accessibility %d", f.accessibility);
        break;
    }
    // Virtuality of an ordinary member is ignored; for a base, either virtual value means a
    // virtual base class.
    if (base && (f.virtuality == int(DW_VIRTUALITY_virtual) ||
                 f.virtuality == int(DW_VIRTUALITY_pure_virtual))) {
      if (ada) raise_error("unexpected virtuality in component of Ada type");
      set_field_bit(TYPE_CPLUS_SPECIFIC(t)->virtual_field_bits, int(i));
    }
  }
}

// The field, searched from the last down to the first non-base one,
// whose name begins with the prefix (and then a C++ marker when asked).
int find_vptr_field(type *t, const char *prefix, bool marker) {
  // A match of length characters proves that name[length] lies within the string or is its
  // terminator, so the test below may read it. With marker set, "_vptr" must be followed by a
  // marker character; without it the whole name has to equal the prefix.
  size_t length = std::strlen(prefix);
  for (int i = TYPE_NFIELDS(t) - 1; i >= type_n_baseclasses(t); --i) {
    const char *name = TYPE_FIELD_NAME(t, i);
    if (!name || std::strncmp(name, prefix, length) != 0) continue;
    if (marker ? is_cxx_marker_char(name[length]) : name[length] == '\0') return i;
  }
  return -1;
}

// Copies the overload lists in the order they were gathered, then works out which class holds the
// virtual-table pointer and in which field. It must follow attach_fields, because find_vptr_field
// searches the finished field array. A class without methods returns early and gets no table
// information here.
void attach_methods(field_info *fi, type *t, die_info *die, dwarf2_cu *cu) {
  if (fi->method_lists.empty()) return;
  if (cu->lang == language_ada) raise_error("unexpected member functions in Ada type");
  attach_cplus_specific_data(t);
  cplus_struct_info *cp = TYPE_CPLUS_SPECIFIC(t);
  size_t count = std::min(fi->method_lists.size(), size_t(SHRT_MAX));
  cp->fn_fieldlists = obstack_array<fn_fieldlist>(t, count);
  cp->nfn_fields = short(count);
  for (size_t i = 0; i < count; ++i) {
    const pending_method_list &l = fi->method_lists[i];
    fn_fieldlist &out = cp->fn_fieldlists[i];
    out.name = l.name;
    out.length = int(l.methods.size());
    out.fn_fields = obstack_array<fn_field>(t, l.methods.size());
    std::copy(l.methods.begin(), l.methods.end(), out.fn_fields);
  }
  type *base = die_attr(die, DW_AT_containing_type, cu) ? dwarf_containing_type(die, cu) : nullptr;
  if (base && !class_or_union_p(check_typedef(base))) {
    complaint("DW_AT_containing_type of class '%s' at %s is not a class [in module %s]",
              TYPE_NAME(t) ? TYPE_NAME(t) : "", prefixed_hex_string(die->sect_off),
              objfile_name(cu->of()));
  } else if (base) {
    // When the class is its own containing type, the pointer is one of its own fields and is
    // looked up by name. Otherwise the pointer was introduced by another class, and the field
    // number is the one recorded for that class.
    set_type_vptr_basetype(t, base);
    if (base == t) {
      int n = find_vptr_field(t, "_vptr", true);
      if (n >= 0)
        set_type_vptr_fieldno(t, n);
      else
        complaint("virtual function table pointer not found when defining class '%s'",
                  TYPE_NAME(t) ? TYPE_NAME(t) : "");
    } else {
      set_type_vptr_fieldno(t, internal_type_vptr_fieldno(base));
    }
  } else if (unit_producer(cu).front_end == producer_front_end::ibm_xl_cxx) {
    int n = find_vptr_field(t, "__vfp", false);
    if (n >= 0) {
      set_type_vptr_fieldno(t, n);
      set_type_vptr_basetype(t, t);
    }
  }
}

// A type cannot hold itself by value: a field that does, directly or
// through other fields (damaged data), would make the type endless.
void drop_fields_holding_self(type *t, die_info *die, dwarf2_cu *cu) {
  for (int i : fields_holding_self(t)) {
    complaint("field '%s' of the type at %s holds that type by value [in module %s]",
              TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", offset_text(die->sect_off),
              objfile_name(cu->of()));
    // The field stays in place and just its type is replaced. Removing it would shift the numbers
    // of later fields, on which the access bits and discriminant indices depend.
    TYPE_FIELD_TYPE(t, i) = dwarf_error_marker_type(cu, die);
  }
}

// The entries move from the temporary vector to storage that lives as long as the type. Names are
// carried over as pointers, so they must already outlive the field_info.
class_decl_field *copy_nested(type *t, const std::vector<pending_nested_type> &from) {
  class_decl_field *out = obstack_array<class_decl_field>(t, from.size());
  for (size_t i = 0; i < from.size(); ++i) {
    out[i].name = from[i].name;
    out[i].decl_type = from[i].t;
    out[i].is_protected = from[i].is_protected;
    out[i].is_private = from[i].is_private;
  }
  return out;
}

void attach_nested_types(field_info *fi, type *t, dwarf2_cu *cu) {
  if (!fi->class_typedefs.empty()) {
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->typedef_field = copy_nested(t, fi->class_typedefs);
    TYPE_CPLUS_SPECIFIC(t)->typedef_field_count = unsigned(fi->class_typedefs.size());
  }
  // Ada keeps its typedefs from the block above but gets no list of nested types.
  if (!fi->nested_types.empty() && cu->lang != language_ada) {
    attach_cplus_specific_data(t);
    TYPE_CPLUS_SPECIFIC(t)->nested_types = copy_nested(t, fi->nested_types);
    TYPE_CPLUS_SPECIFIC(t)->nested_types_count = unsigned(fi->nested_types.size());
  }
}

// A class's virtual-table slot of a method, from DW_AT_vtable_elem_location.
void read_vtable_slot(fn_field *fnp, const char *name, type *t, die_info *die, dwarf2_cu *cu) {
  attribute *attr = die_attr(die, DW_AT_vtable_elem_location, cu);
  if (!attr) {
    attribute *virtuality = die_attr(die, DW_AT_virtuality, cu);
    if (virtuality && constant_attr_value(virtuality, 0) != 0) {
      complaint(
          "Member function \"%s\" (offset %s) is virtual but the vtable offset is not "
          "specified",
          name, offset_text(die->sect_off));
      // Without a slot the method cannot be given a table offset, yet its virtuality still shows
      // that objects of the class carry run-time type information, so the class is marked dynamic.
      attach_cplus_specific_data(t);
      TYPE_CPLUS_SPECIFIC(t)->is_dynamic = 1;
    }
    return;
  }
  if (attr->form_is_block()) {
    const attribute_block *blk = attr->u.blk;
    unsigned address_size = cu->header.address_size;
    if (blk->size > 0 && blk->data[0] == DW_OP_constu) {
      // The values 0 and 1 of voffset are taken: 0 is left for a method that has no slot and 1 is
      // voffset_static. Slots are therefore stored two higher, so that slot 3 becomes 5.
      fnp->voffset = unsigned(decode_simple_location(blk->data, blk->size, cu) + 2) & 0xffff;
    } else if (blk->size > 0 &&
               (blk->data[0] == DW_OP_deref || (blk->size > 1 && blk->data[0] == DW_OP_deref_size &&
                                                blk->data[1] == address_size))) {
      // In this form the expression gives a byte offset into the table, not a slot number. With
      // 8-byte addresses, offset 24 is slot 3 and is stored as 5. An address size of 0 is tested
      // first to keep the remainder and the division defined.
      uint64_t value = decode_simple_location(blk->data, blk->size, cu);
      if (address_size == 0 || value % address_size != 0)
        complaint("location expression too complex");
      else
        value /= address_size;
      fnp->voffset = unsigned(value + 2) & 0xffff;
    } else {
      complaint("location expression too complex");
    }
    // With no DW_AT_containing_type on the method, its context is the class its object pointer
    // points to, taken from the first parameter when that is artificial. This relies on
    // dwarf_gather_method having set fn_type before the call.
    if (!fnp->fcontext) {
      type *fn = fnp->fn_type;
      if (TYPE_NFIELDS(fn) > 0 && TYPE_FIELD_ARTIFICIAL(fn, 0) && TYPE_FIELD_TYPE(fn, 0))
        fnp->fcontext = TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(fn, 0));
      else
        complaint("cannot determine context for virtual member function \"%s\" (offset %s)", name,
                  offset_text(die->sect_off));
    }
  } else if (section_offset_form(attr)) {
    complaint("location expression too complex");
  } else {
    complaint("invalid attribute class or form for '%s' in '%s'", "DW_AT_vtable_elem_location",
              name);
  }
}

// A method is a constructor when its name equals that of the class around it, template arguments
// aside: "Box" matches both "Box" and "Box<int>", but "Bo" fails because the next character of the
// class name is 'x'.
bool is_constructor(die_info *die, dwarf2_cu *cu) {
  die_info *parent = die->parent;
  if (!parent || (parent->tag != DW_TAG_structure_type && parent->tag != DW_TAG_union_type &&
                  parent->tag != DW_TAG_class_type))
    return false;
  const char *name = dwarf_die_name(die, cu), *class_name = dwarf_die_name(parent, cu);
  if (!name || !class_name) return false;
  size_t length = std::strlen(name);
  return std::strncmp(name, class_name, length) == 0 &&
         (class_name[length] == '\0' || class_name[length] == '<');
}

// Builds one method in a local fn_field and stores it at the end over the empty entry made at the
// start. That entry is made early so that the method's index is already known when it is queued
// for its physical name.
void dwarf_gather_method(field_info *fi, die_info *die, type *t, dwarf2_cu *cu) {
  if (cu->lang == language_ada) raise_error("unexpected member function in Ada type");
  const char *name = dwarf_die_name(die, cu);
  if (!name) return;
  size_t list = 0;
  // Overloads are grouped by a linear search on the name, and the first method of a name opens a
  // new list at the end. Appending keeps the indices already queued in delayed_methods valid.
  while (list < fi->method_lists.size() && std::strcmp(fi->method_lists[list].name, name) != 0)
    ++list;
  if (list == fi->method_lists.size()) fi->method_lists.push_back({name, {}});
  std::vector<fn_field> &methods = fi->method_lists[list].methods;
  methods.emplace_back();
  fn_field fnp{};
  // Until the unit's end gives it its name, a method is never nameless.
  fnp.physname = "";
  if (cu->lang == language_cplus) {
    cu->delayed_methods.push_back({t, int(list), int(methods.size() - 1), name, die});
  } else if (const char *physname = dwarf_physical_name(name, die, cu)) {
    fnp.physname = physname;
  }
  // The method type is allocated even when the DIE yields no function type, so fn_type is not left
  // null for read_vtable_slot, which asks it for its number of parameters.
  fnp.fn_type = alloc_type(cu->of());
  type *fn = dwarf_read_type(die, cu);
  if (fn && TYPE_CODE(fn) == TYPE_CODE_FUNC) {
    int nparams = TYPE_NFIELDS(fn);
    reset_to_method_type(fnp.fn_type, t, TYPE_TARGET_TYPE(fn), TYPE_FIELDS(fn), nparams,
                         TYPE_VARARGS(fn));
    // The object pointer is expected as an artificial first parameter. A function without
    // parameters, or whose first one was written in the source, is taken for static until
    // read_vtable_slot finds a slot for it.
    if (nparams == 0 || !TYPE_FIELD_ARTIFICIAL(fn, 0)) fnp.voffset = voffset_static;
  } else {
    const char *full = dwarf_qualified_name(name, die, cu, false);
    complaint("member function type missing for '%s'", full ? full : name);
  }
  if (die_attr(die, DW_AT_containing_type, cu)) fnp.fcontext = dwarf_containing_type(die, cu);
  int access = accessibility_of(die, cu);
  if (access == int(DW_ACCESS_private)) fnp.is_private = 1;
  if (access == int(DW_ACCESS_protected)) fnp.is_protected = 1;
  if (attr_flag(die, DW_AT_artificial, cu)) fnp.is_artificial = 1;
  fnp.is_constructor = is_constructor(die, cu);
  read_vtable_slot(&fnp, name, t, die, cu);
  // A method that is not static is called and printed through its first
  // parameter, the object pointer: without one it can only be static.
  if (fnp.voffset != voffset_static && fn && TYPE_CODE(fn) == TYPE_CODE_FUNC &&
      (TYPE_NFIELDS(fn) == 0 || TYPE_CODE(TYPE_FIELD_TYPE(fn, 0)) != TYPE_CODE_PTR)) {
    complaint("member function '%s' at %s has no object pointer [in module %s]", name,
              prefixed_hex_string(die->sect_off), objfile_name(cu->of()));
    fnp.voffset = voffset_static;
  }
  // A context, whether from the attribute or from the object pointer, is kept just when it is a
  // structure, union or class once typedefs are resolved.
  if (fnp.fcontext && !class_or_union_p(check_typedef(fnp.fcontext))) fnp.fcontext = nullptr;
  fi->method_lists[list].methods.back() = fnp;
}

void dwarf_add_nested_type(field_info *fi, die_info *die, dwarf2_cu *cu) {
  pending_nested_type nested{dwarf_die_name(die, cu), dwarf_read_type(die, cu), false, false};
  // An entry without a type would be of no use to a lookup, so it is dropped before its
  // accessibility is examined.
  if (!nested.t) return;
  int access = accessibility_of(die, cu);
  switch (access) {
    case DW_ACCESS_public:
      break;
    case DW_ACCESS_private:
      nested.is_private = true;
      break;
    case DW_ACCESS_protected:
      nested.is_protected = true;
      break;
    default:
      complaint("Unhandled DW_AT_accessibility value (%x)", unsigned(access));
      break;
  }
  (die->tag == DW_TAG_typedef ? fi->class_typedefs : fi->nested_types).push_back(nested);
}

// Represents a variant by its first DW_TAG_member child; further children of the variant add no
// fields to the union. The value or default mark then goes to the most recently added field, hence
// the member must be added before the attributes are looked at.
void handle_variant(die_info *die, field_info *fi, dwarf2_cu *cu) {
  die_info *member = nullptr;
  for (die_info *c = die->child; c && c->tag; c = c->sibling)
    if (c->tag == DW_TAG_member) {
      member = c;
      break;
    }
  if (member) dwarf2_add_field(fi, member, cu);
  if (die_attr(die, DW_AT_discr_list, cu))
    complaint("DW_AT_discr_list is not supported yet - DIE at %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
  // The variant's member may be missing in the data: there is then
  // nothing to attach the value to.
  if (fi->member_fields.empty()) {
    complaint("variant without a member - DIE at %s [in module %s]", offset_text(die->sect_off),
              objfile_name(cu->of()));
    return;
  }
  // A variant without DW_AT_discr_value is the one chosen when no other value matches, so it is
  // recorded as the default.
  if (attribute *value = die_attr(die, DW_AT_discr_value, cu))
    fi->member_fields.back().discriminant_value = uint64_t(constant_attr_value(value, 0));
  else
    fi->member_fields.back().default_branch = true;
}

// Sorts one child into the field_info. Kinds not listed here are ignored in this walk and are left
// to the second walk of dwarf_process_struct_scope.
void handle_struct_member_die(die_info *child, type *t, field_info *fi,
                              std::vector<symbol *> *template_args, dwarf2_cu *cu) {
  switch (child->tag) {
    case DW_TAG_member:
    case DW_TAG_variable:
    case DW_TAG_variant_part:
    case DW_TAG_inheritance:
      dwarf2_add_field(fi, child, cu);
      break;
    case DW_TAG_subprogram:
      // For Rust, functions inside a type are processed as ordinary function DIEs, so they do not
      // enter the method lists.
      if (cu->lang == language_rust)
        dwarf_process_die(child, cu);
      else
        dwarf_gather_method(fi, child, t, cu);
      break;
    case DW_TAG_typedef:
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type:
      dwarf_add_nested_type(fi, child, cu);
      break;
    case DW_TAG_template_type_parameter:
    case DW_TAG_template_value_parameter:
      // The symbols are collected here but get their symtab at the end of
      // dwarf_process_struct_scope, once the symbol of the class itself exists.
      if (symbol *arg = new_symbol(child, nullptr, cu, nullptr)) template_args->push_back(arg);
      break;
    case DW_TAG_variant:
      handle_variant(child, fi, cu);
      break;
    default:
      break;
  }
}

// A structure of "__pfn" and "__delta" is how some compilers describe a
// pointer to a method: it becomes one.
void quirk_member_function_pointer(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_NFIELDS(t) != 2) return;
  const char *first = TYPE_FIELD_NAME(t, 0), *second = TYPE_FIELD_NAME(t, 1);
  if (!first || !second || std::strcmp(first, "__pfn") != 0 || std::strcmp(second, "__delta") != 0)
    return;
  type *pfn = TYPE_FIELD_TYPE(t, 0);
  if (!pfn || TYPE_CODE(pfn) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(pfn)) return;
  type *fn = TYPE_TARGET_TYPE(pfn);
  if (TYPE_CODE(fn) != TYPE_CODE_FUNC || TYPE_NFIELDS(fn) == 0) return;
  type *self = TYPE_FIELD_TYPE(fn, 0);
  if (!self || TYPE_CODE(self) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(self)) return;
  type *method = alloc_type_same_owner(t);
  reset_to_method_type(method, TYPE_TARGET_TYPE(self), TYPE_TARGET_TYPE(fn), TYPE_FIELDS(fn),
                       TYPE_NFIELDS(fn), TYPE_VARARGS(fn));
  try {
    make_methodptr_in_place(t, method);
  } catch (const zek_exception_error &) {
    // The C++ ABI has no method pointers: the structure stays one.
  }
}

void attach_template_arguments(type *t, const std::vector<symbol *> &args) {
  if (args.empty()) return;
  attach_cplus_specific_data(t);
  cplus_struct_info *cp = TYPE_CPLUS_SPECIFIC(t);
  // The count is held in an unsigned short, so a longer list is cut to USHRT_MAX. The copy below
  // uses the capped count, which keeps the count and the filled entries equal.
  cp->n_template_arguments = static_cast<unsigned short>(std::min<size_t>(args.size(), USHRT_MAX));
  cp->template_arguments = obstack_array<symbol *>(t, args.size());
  std::copy(args.begin(), args.begin() + cp->n_template_arguments, cp->template_arguments);
}

// Joins for example "Shape" and "Circle" into "Shape::Circle". The string is built in a temporary
// and copied with its terminator to the objfile's obstack, because type and field names keep
// pointing to it. A null outer name counts as empty.
const char *scoped_name(objfile *of, const char *outer, const char *name) {
  std::string joined = std::string(outer ? outer : "") + "::" + name;
  return static_cast<const char *>(
      obstack_copy0(&of->objfile_obstack, joined.data(), joined.size()));
}

type_field *new_fields(type *t, int count) {
  TYPE_NFIELDS(t) = short(count);
  TYPE_FIELDS(t) = obstack_array<type_field>(t, size_t(count));
  return TYPE_FIELDS(t);
}

// A union holding the enumeration's variants, as long and as aligned as
// the type it replaces.
type *variants_union(objfile *of, type *outer, int count) {
  type *u = alloc_type(of);
  type_set_code(u, TYPE_CODE_UNION);
  TYPE_LENGTH(u) = TYPE_LENGTH(outer);
  set_type_align(u, type_raw_align(outer));
  if (count > 0) new_fields(u, count);
  return u;
}

// The outer type becomes a structure of one field holding the variants.
void hold_variants(type *outer, type *variants) {
  TYPE_CODE(outer) = TYPE_CODE_STRUCT;
  type_field *f = new_fields(outer, 1);
  f->loc_kind = FIELD_LOC_KIND_BITPOS;
  f->field_type = variants;
  f->name = "<<variants>>";
}

// "RUST$ENCODED$ENUM$" then field numbers leading to the discriminant,
// each followed by '$', then the data-less variant's name.
void quirk_rust_encoded_enum(type *t, objfile *of) {
  const char *name = TYPE_FIELD_NAME(t, 0) + std::strlen("RUST$ENCODED$ENUM$");
  uint64_t bitpos = 0;
  type *field_type = TYPE_FIELD_TYPE(t, 0);
  while (*name >= '0' && *name <= '9') {
    char *tail = nullptr;
    unsigned long index = std::strtoul(name, &tail, 10);
    name = tail;
    if (*name != '$' || !field_type ||
        index >= unsigned(std::max<int>(TYPE_NFIELDS(field_type), 0)) ||
        TYPE_FIELD_LOC_KIND(field_type, int(index)) != FIELD_LOC_KIND_BITPOS) {
      complaint("Could not parse Rust enum encoding string \"%s\"[in module %s]",
                TYPE_FIELD_NAME(t, 0), objfile_name(of));
      return;
    }
    ++name;
    // Each position is relative to the structure around it, so the sum is the position in the
    // whole enumeration: a field at bit 64 followed by an inner one at bit 32 gives 96.
    bitpos += uint64_t(TYPE_FIELD_BITPOS(field_type, int(index)));
    field_type = TYPE_FIELD_TYPE(field_type, int(index));
  }
  // The union has three fields: 0 is the discriminant, 1 the variant with data and 2 the data-less
  // one. Field 1 is the default and field 2 has the value 0, so a zero in the discriminant's place
  // selects the data-less variant and other values select the data.
  type *u = variants_union(of, t, 3);
  type_field &discriminant = TYPE_FIELD(u, 0);
  discriminant.loc_kind = FIELD_LOC_KIND_BITPOS;
  discriminant.loc.bitpos = int64_t(bitpos);
  discriminant.field_type = field_type;
  discriminant.artificial = 1;
  discriminant.name = "<<discriminant>>";
  discriminant_info *disc = alloc_discriminant_info(u, 0, 1);
  TYPE_FIELD(u, 1) = TYPE_FIELD(t, 0);
  type *data = TYPE_FIELD_TYPE(u, 1);
  const char *segment = rust_last_segment(data ? TYPE_NAME(data) : nullptr);
  TYPE_FIELD_NAME(u, 1) = segment;
  if (data) TYPE_NAME(data) = scoped_name(of, TYPE_NAME(t), segment);
  type_field &dataless = TYPE_FIELD(u, 2);
  dataless.loc_kind = FIELD_LOC_KIND_BITPOS;
  dataless.field_type = init_type(of, TYPE_CODE_VOID, 0, scoped_name(of, TYPE_NAME(t), name));
  dataless.name = name;  // inside the field name, which lives as long
  disc->discriminants[2] = 0;
  hold_variants(t, u);
}

// Variants whose structures begin with "RUST$ENUM$DISR": the discriminant
// comes first and each variant is chosen by its enumerator's value.
void quirk_rust_tagged_enum(type *t, objfile *of) {
  type *disr_type = nullptr;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    type *ft = TYPE_FIELD_TYPE(t, i);
    if (!ft || TYPE_CODE(ft) != TYPE_CODE_STRUCT) return;
    // Data-less variants tell nothing about the layout, so the search goes on to the first variant
    // that has fields. If none has any, the union is left alone.
    if (TYPE_NFIELDS(ft) == 0) continue;  // a data-less variant
    const char *first = TYPE_FIELD_NAME(ft, 0);
    if (!first || std::strcmp(first, "RUST$ENUM$DISR") != 0) return;
    disr_type = ft;
    break;
  }
  if (!disr_type) return;  // a plain union
  int n = TYPE_NFIELDS(t);
  // One extra field makes room for the discriminant at index 0, which moves variant i of the old
  // union to i + 1.
  type *u = variants_union(of, t, n + 1);
  for (int i = 0; i < n; ++i) TYPE_FIELD(u, i + 1) = TYPE_FIELD(t, i);
  TYPE_FIELD(u, 0) = TYPE_FIELD(disr_type, 0);
  TYPE_FIELD_ARTIFICIAL(u, 0) = 1;
  TYPE_FIELD_NAME(u, 0) = "<<discriminant>>";
  hold_variants(t, u);
  std::map<std::string, int64_t> values;
  type *enum_type = TYPE_FIELD_TYPE(u, 0);
  if (enum_type && TYPE_CODE(enum_type) == TYPE_CODE_ENUM)
    for (int i = 0; i < TYPE_NFIELDS(enum_type); ++i)
      values[rust_last_segment(TYPE_FIELD_NAME(enum_type, i))] =
          TYPE_FIELD(enum_type, i).loc.enumval;
  discriminant_info *disc = alloc_discriminant_info(u, 0, -1);
  for (int i = 1; i <= n; ++i) {
    type *variant = TYPE_FIELD_TYPE(u, i);
    const char *variant_name = rust_last_segment(TYPE_NAME(variant));
    auto found = values.find(variant_name);
    // A variant without an enumerator of its name keeps the value 0 from the zeroed allocation.
    if (found != values.end()) disc->discriminants[i] = uint64_t(found->second);
    if (TYPE_NFIELDS(variant) > 0) {
      // The variant's own copy of the discriminant goes.
      TYPE_NFIELDS(variant) = short(TYPE_NFIELDS(variant) - 1);
      // Moving the array's start past its first element drops the field without copying: three
      // fields become the last two. The union's field 0 was copied from one of these arrays
      // earlier, so it is not affected.
      TYPE_FIELDS(variant) = TYPE_FIELDS(variant) + 1;
    }
    TYPE_FIELD_NAME(u, i) = variant_name;
    TYPE_NAME(variant) = scoped_name(of, TYPE_NAME(t), variant_name);
  }
}

void quirk_rust_enum(type *t, objfile *of) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_UNION, "TYPE_CODE (type) == TYPE_CODE_UNION");
  if (TYPE_NFIELDS(t) == 0) return;
  const char *first = TYPE_FIELD_NAME(t, 0);
  if (TYPE_NFIELDS(t) == 1 && first && std::strncmp(first, "RUST$ENCODED$ENUM$", 18) == 0) {
    quirk_rust_encoded_enum(t, of);
  } else if (TYPE_NFIELDS(t) == 1 && first && *first == '\0') {
    // A single variant: the union of it, chosen always.
    type *u = variants_union(of, t, 0);
    TYPE_NFIELDS(u) = TYPE_NFIELDS(t);
    TYPE_FIELDS(u) = TYPE_FIELDS(t);
    type *variant = TYPE_FIELD_TYPE(u, 0);
    const char *segment = rust_last_segment(variant ? TYPE_NAME(variant) : nullptr);
    TYPE_FIELD_NAME(u, 0) = segment;
    if (variant) TYPE_NAME(variant) = scoped_name(of, TYPE_NAME(t), segment);
    hold_variants(t, u);
    // There is no discriminant to read, so its index is -1, and field 0 is made the default.
    alloc_discriminant_info(u, -1, 0);
  } else {
    quirk_rust_tagged_enum(t, of);
  }
}

}  // namespace

// Gives "Circle" for "shapes::Shape::Circle", and the whole string when there is no colon. The
// result points into the argument and lives no longer than it does; null gives an empty string.
const char *rust_last_segment(const char *path) {
  if (!path) return "";
  const char *colon = std::strrchr(path, ':');
  return colon ? colon + 1 : path;
}

// Works on the types queued by dwarf_process_struct_scope. The rewriting looks into the variant
// structures, whose members are attached when their own DIEs are processed, so it has to wait
// until those have been read. Clearing the queue keeps a later call from rewriting the same types
// twice.
void rust_union_quirks(dwarf2_cu *cu) {
  zek_assert_as(cu->lang == language_rust, "cu->language == language_rust");
  for (type *t : cu->rust_union_types) quirk_rust_enum(t, cu->of());
  cu->rust_union_types.clear();
}

// Before DWARF 3, and for the older producer tested here, a base class without the attribute is
// private and other entries are public. Later units follow the enclosing DIE instead: children of
// a DW_TAG_class_type are private, others public. The producer flag means nothing until
// check_unit_producer has run, hence the first line.
int dwarf_default_accessibility(die_info *die, dwarf2_cu *cu) {
  if (!cu->producer_checked) check_unit_producer(cu);
  if (cu->header.version < 3 || cu->producer_ocraxx_before_4_6)
    return die->tag == DW_TAG_inheritance ? DW_ACCESS_private : DW_ACCESS_public;
  return die->parent && die->parent->tag == DW_TAG_class_type ? DW_ACCESS_private
                                                              : DW_ACCESS_public;
}

// Attaches a zeroed discriminant_info to a union and returns it for the caller to fill in. An
// index of -1 means that there is no such field. The field count must be final before the call,
// since it sizes the value array and bounds both indices.
discriminant_info *alloc_discriminant_info(type *t, int discriminant_index, int default_index) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_UNION, "TYPE_CODE (type) == TYPE_CODE_UNION");
  zek_assert_as(
      discriminant_index == -1 || (discriminant_index >= 0 && discriminant_index < TYPE_NFIELDS(t)),
      "discriminant_index == -1 || (discriminant_index >= 0 && discriminant_index < "
      "TYPE_NFIELDS (type))");
  zek_assert_as(default_index == -1 || (default_index >= 0 && default_index < TYPE_NFIELDS(t)),
                "default_index == -1 || (default_index >= 0 && default_index < TYPE_NFIELDS "
                "(type))");
  size_t values = TYPE_NFIELDS(t) > 0 ? size_t(TYPE_NFIELDS(t)) : 1;
  // The structure already contains one value, so a union of 3 fields needs room for 2 more. The
  // array is indexed by field number and includes a slot for the discriminant, which stays unused.
  auto *disc = static_cast<discriminant_info *>(
      type_obstack_zalloc(t, sizeof(discriminant_info) + (values - 1) * sizeof(uint64_t)));
  disc->discriminant_index = discriminant_index;
  disc->default_index = default_index;
  dynamic_prop prop{};
  prop.kind = PROP_UNDEFINED;
  // The property serves as a carrier: its kind is left undefined, and the pointer in its baton is
  // how the information is found again from the type.
  prop.data.baton = disc;
  add_dyn_prop(DYN_PROP_DISCRIMINATED, prop, t);
  t->main_type->flag_discriminated_union = 1;
  return disc;
}

// Walks the children twice. The first walk gathers members and attaches them to the type; the
// second processes nested types, functions and the like as DIEs in their own right, when the
// fields of the class are already in place. The symbol for the type comes last.
void dwarf_process_struct_scope(die_info *die, dwarf2_cu *cu) {
  type *t = dwarf_read_type(die, cu);
  if (!t) return;
  bool discriminated = TYPE_CODE(t) == TYPE_CODE_UNION && t->main_type->flag_discriminated_union;
  uint64_t discriminant_at = 0;
  bool has_discriminant = false;
  if (discriminated) {
    attribute *discr = die_attr(die, DW_AT_discr, cu);
    if (discr && discr->form_is_ref()) {
      discriminant_at = ref_die_offset(discr);
      has_discriminant = true;
    } else {
      if (discr)
        complaint("DW_AT_discr does not have DIE reference form - DIE at %s [in module %s]",
                  offset_text(die->sect_off), objfile_name(cu->of()));
      // With no usable reference to a discriminant the type is treated as a plain union. The flag
      // must be cleared before attach_fields, which would otherwise allocate discriminant
      // information.
      t->main_type->flag_discriminated_union = 0;
    }
  }
  std::vector<symbol *> template_args;
  bool declaration = dwarf_die_is_declaration(die, cu);
  if (die->child && !declaration) {
    field_info fi;
    for (die_info *c = die->child; c && c->tag; c = c->sibling) {
      handle_struct_member_die(c, t, &fi, &template_args, cu);
      // The member just read is the last in the list, so the mark is set straight after its DIE
      // has been handled, by comparing section offsets with the one DW_AT_discr refers to.
      if (has_discriminant && c->sect_off == discriminant_at && !fi.member_fields.empty())
        fi.member_fields.back().is_discriminant = true;
    }
    attach_template_arguments(t, template_args);
    // The fields go first because the steps after them read the finished array: the check for
    // self-containment, the search for the virtual-table pointer, and the test for a method
    // pointer, which comes last since it may change the kind of the type.
    if (fi.field_count > 0) attach_fields(&fi, t, die, cu);
    drop_fields_holding_self(t, die, cu);
    attach_methods(&fi, t, die, cu);
    attach_nested_types(&fi, t, cu);
    quirk_member_function_pointer(t);
    if (cu->lang == language_rust && die->tag == DW_TAG_union_type)
      cu->rust_union_types.push_back(t);
  }
  for (die_info *c = die->child; c && c->tag; c = c->sibling) {
    switch (c->tag) {
      case DW_TAG_member:
      case DW_TAG_variable:
      case DW_TAG_inheritance:
      case DW_TAG_template_value_parameter:
      case DW_TAG_template_type_parameter:
        break;
      default:
        dwarf_process_die(c, cu);
        break;
    }
  }
  // A bare declaration gets no symbol, so it cannot hide the full definition found elsewhere. A
  // declaration that states its size goes on and does get one.
  if (declaration && !die_attr(die, DW_AT_byte_size, cu)) return;
  symbol *sym = new_symbol(die, t, cu, nullptr);
  if (template_args.empty()) return;
  symtab *st = sym ? sym->sym_symtab : nullptr;
  // When the class symbol offers no symtab, the unit's primary source file is used. File numbers
  // start at 0 from line-table version 5 on and at 1 before, which explains the choice of index.
  if (!st && cu->lh) {
    line_file_entry *fe = cu->lh->file_name_at(cu->lh->version >= 5 ? 0 : 1);
    st = fe ? fe->st : nullptr;
  }
  if (!st)
    complaint("could not find suitable symtab for template parameter - DIE at %s [in module %s]",
              offset_text(die->sect_off), objfile_name(cu->of()));
  for (symbol *arg : template_args) arg->sym_symtab = st;
}
