// C++ class objects as the value printer shows them: "{" base parts, data
// members and static members "}", with the stacks that keep a virtual base
// or a static member of an already seen type from printing again, pointers
// to data members, and the virtual-table type names of the old ABI.
#include "zek/lang/cp_valprint.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "libmoru/demangle.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/target_access.h"
#include "zek/lang/c_typeprint.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/demangle.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/types/type_annotate.h"
#include "zek/value/extension.h"
#include "zek/value/valprint.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Prints a C++ object as a pair of braces holding its base parts and then its data members.
// cp_print_class_contents writes the braces and members and hands the bases to cp_print_value,
// which calls back into it for a base part unless a pretty-printer takes over, so the two recurse
// down the class tree. Members go through print_data_member, and static ones on to
// cp_print_static_member, which can enter cp_print_class_contents again. The lists of static
// members already shown live in one process-wide state that is cleared at recurse 0, while the
// list of virtual bases travels as a parameter.
const char vtbl_ptr_name[] = "__vtbl_ptr_type";

// Virtual bases already printed are listed per object by cp_print_value.
struct cp_valprint_state {
  // Addresses of static class objects already shown, or still being shown, within the outermost
  // object.
  std::vector<CORE_ADDR> printed_static_members;
  // Element types, with typedefs resolved, of the static arrays shown so far; arrays are matched
  // by this type and not by address.
  std::vector<type *> printed_static_arrays;
  // The recurse level of the class that has claimed the array list and will cut it back, or -1
  // when no level has.
  int static_arrays_owner = -1;
};

// The state is built on first use, so callers do not depend on the order in which static objects
// of different files are set up.
cp_valprint_state &state() {
  static cp_valprint_state s;
  return s;
}

void metadata_text(const char *text, ui_file *stream) {
  puts_styled_paged(text, metadata_style().style(), stream);
}

bool pretty(const value_print_options *options) {
  return options->pretty_format == pretty_format_on;
}

bool field_ignored(type *t, int i) {
  return HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i);
}

// Falls back to the stored name when demangling is switched off or the language gives no demangled
// form. The demangled text is on the heap and is owned here, so it is freed once written.
void print_member_name(const char *name, ui_file *stream) {
  if (demangle()) {
    char *demangled =
        language_demangle_name(current_language(), name, DEMANGLE_PARAMS | DEMANGLE_ANSI);
    if (demangled != nullptr) {
      puts_paged(demangled, stream);
      std::free(demangled);
      return;
    }
  }
  puts_paged(name, stream);
}

// A static member lives at its own address, not inside the object, so nothing in the object's
// layout bounds the recursion. Structs are recognised by address and arrays by element type; other
// types need no guard and go straight to the common printer.
void cp_print_static_member(type *t, value *val, ui_file *stream, int recurse,
                            const value_print_options *options) {
  cp_valprint_state &s = state();
  if (value_fully_optimized_out(val)) {
    print_optimized_out_marker(val, stream);
    return;
  }
  type *real = check_typedef(t);
  if (TYPE_CODE(real) == TYPE_CODE_STRUCT) {
    CORE_ADDR addr = value_address(val);
    for (CORE_ADDR seen : s.printed_static_members)
      if (seen == addr) {
        metadata_text("<same as static member of an already seen type>", stream);
        return;
      }
    // The address must be listed before the contents are printed. For struct S { static S one; },
    // printing one reaches the member one again, and the loop above then finds its address and
    // stops instead of recursing without end.
    s.printed_static_members.push_back(addr);
    // Passing true leaves the cutting back of the lists to the enclosing class, so statics listed
    // by this object's own members stay known there. The null list lets this separate object show
    // its virtual bases afresh.
    cp_print_class_contents(real, value_get_enclosing_type(val), value_get_embedded_offset(val),
                            value_address(val), stream, recurse, val, options, nullptr, true);
    return;
  }
  if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
    type *element = check_typedef(TYPE_TARGET_TYPE(real));
    for (type *seen : s.printed_static_arrays)
      if (seen == element) {
        metadata_text("<same as static member of an already seen type>", stream);
        return;
      }
    s.printed_static_arrays.push_back(element);
  }
  value_print_options opts = *options;
  opts.deref_refs = false;
  value_print_common(val, stream, recurse, &opts, current_language());
}

void cp_print_value(type *t, type *real_type, LONGEST offset, CORE_ADDR address, ui_file *stream,
                    int recurse, value *val, const value_print_options *options,
                    std::vector<type *> *dont_print_vb);

// Prints field i of t as its name, an equals sign and its value. The t part starts at offset
// within the contents of val, and address belongs to the start of those contents, so a plain
// member begins at address + offset + bitpos / 8. With offset 16 and bitpos 64 that is 24 bytes
// in.
void print_data_member(type *t, int i, LONGEST offset, CORE_ADDR address, ui_file *stream,
                       int recurse, value *val, const value_print_options *options,
                       int vptr_fieldno, type *vptr_basetype) {
  const type_field &f = TYPE_FIELD(t, i);
  bool is_static = field_is_static(&f);
  value_print_options opts = *options;
  opts.deref_refs = false;
  annotation_field_begin(f.field_type);
  if (is_static) puts_paged("static ", stream);
  const char *name = f.name ? f.name : "";
  print_member_name(name, stream);
  annotation_field_name_end();
  // An anonymous member is still printed at recurse + 1, so raising the limit by one cancels the
  // extra level. A limit of -1 means no limit and must be left alone, since adding one would turn
  // it into a limit of 0.
  if (*name != '\0')
    puts_paged(" = ", stream);
  else if (opts.max_depth != -1)
    ++opts.max_depth;  // anonymous members do not count as a level
  annotation_field_value();

  const zek_byte *contents = value_get_printing_contents(val);
  // Bit-fields need their own path because they may start inside a byte. For bitpos 13, dividing
  // by 8 gives byte 1 and would lose the remaining 5 bits.
  if (!is_static && f.bitsize != 0) {
    if (field_ignored(t, i)) {
      metadata_text("<optimized out or zero length>", stream);
    } else if (value_is_synthetic_pointer(val, offset * TARGET_CHAR_BIT + f.loc.bitpos,
                                          static_cast<int>(f.bitsize))) {
      metadata_text("<synthetic pointer>", stream);
    } else {
      value *v = value_bitfield_field(t, i, contents, offset, val);
      value_print_common(v, stream, recurse + 1, &opts, current_language());
    }
  } else if (field_ignored(t, i)) {
    metadata_text("<optimized out or zero length>", stream);
  } else if (is_static) {
    // Finding or reading a static member can fail on its own, for instance when its memory cannot
    // be read. The error text then stands in for the value, and the remaining members still print.
    try {
      value *v = value_static_field(t, i);
      cp_print_static_member(f.field_type, v, stream, recurse + 1, &opts);
    } catch (const zek_exception_error &ex) {
      printf_styled_paged(stream, metadata_style().style(), "<error reading variable: %s>",
                          ex.what());
    }
  } else if (i == vptr_fieldno && t == vptr_basetype) {
    LONGEST at = offset + f.loc.bitpos / 8;
    type *ptr_type = f.field_type;
    // This test has to come first, because extract_typed_address below reads directly from the
    // contents buffer and would run past its end if the pointer were not held there.
    if (!value_contents_hold(val, at, TYPE_LENGTH(check_typedef(ptr_type)))) {
      metadata_text("<error reading variable>", stream);
    } else if (check_printable_contents(stream, ptr_type, at, val)) {
      CORE_ADDR target = extract_typed_address(contents + at, check_typedef(ptr_type));
      print_function_pointer(options, get_type_arch(t), target, stream);
    }
  } else if (val != nullptr && val->lval == lval_memory &&
             !value_contents_hold(val, offset + f.loc.bitpos / 8,
                                  TYPE_LENGTH(check_typedef(f.field_type)))) {
    // A member past the bytes read for the whole (clang sizes an
    // Objective-C object 0) is read from memory at its own place.
    value *v = value_lazy_at(f.field_type, address + offset + f.loc.bitpos / 8);
    value_print_common(v, stream, recurse + 1, &opts, current_language());
  } else {
    print_value_of_type(f.field_type, offset + f.loc.bitpos / 8, address, stream, recurse + 1, val,
                        &opts, current_language());
  }
  annotation_field_end();
}

}  // namespace

// t is the class whose part is printed, while real_type is the class of the whole object and
// bounds the search for virtual bases. dont_print_vb may be null, which starts a new list of
// virtual bases. With dont_print_statmem true, the caller takes care of shortening the
// static-member lists.
void cp_print_class_contents(type *t, type *real_type, int64_t offset, uint64_t address,
                             ui_file *stream, int recurse, value *val,
                             const value_print_options *options, std::vector<type *> *dont_print_vb,
                             bool dont_print_statmem) {
  cp_valprint_state &s = state();
  t = check_typedef(t);
  if (recurse == 0) {
    // Left behind by a print that an error cut short.
    s.printed_static_members.clear();
    s.printed_static_arrays.clear();
    s.static_arrays_owner = -1;
  }
  puts_paged("{", stream);
  int len = TYPE_NFIELDS(t);
  int n_baseclasses = type_n_baseclasses(t);
  if (n_baseclasses > 0)
    cp_print_value(t, real_type, offset, address, stream, recurse + 1, val, options, dont_print_vb);

  // Base classes come first in the field list, so a field count equal to the base count means the
  // class adds nothing of its own. A class with a single empty base B prints as {<B> = {<No data
  // fields>}, <No data fields>}.
  if (len == n_baseclasses || len == 0) {
    metadata_text("<No data fields>", stream);
  } else {
    size_t statmem_depth = 0, arrays_depth = 0;
    if (!dont_print_statmem) {
      // The length on entry is kept so that entries added below can be dropped at the end, which
      // lets a sibling object show the same static in full. If the list holds 2 entries here and
      // the members add 3, it is cut from 5 back to 2.
      statmem_depth = s.printed_static_members.size();
      if (s.static_arrays_owner != recurse) {
        arrays_depth = s.printed_static_arrays.size();
        s.static_arrays_owner = recurse;
      }
    }
    type *vptr_basetype = nullptr;
    int vptr_fieldno = find_vptr_fieldno(t, &vptr_basetype);
    bool fields_seen = false;
    // Members are indented two spaces per level plus two for standing inside the brace, so recurse
    // 1 gives four. The closing brace uses 2 * recurse and so sits one step to the left.
    std::string indent(static_cast<size_t>(2 + 2 * recurse), ' ');
    for (int i = n_baseclasses; i < len; ++i) {
      // Hidden statics are passed over before any separator is written and before fields_seen is
      // set, so they leave no stray comma behind.
      if (!options->static_members && field_is_static(&TYPE_FIELD(t, i))) continue;
      if (fields_seen) {
        puts_paged(",", stream);
        if (!pretty(options)) puts_paged(" ", stream);
      } else if (n_baseclasses > 0 && pretty(options)) {
        puts_paged("\n", stream);
        spaces_paged(2 + 2 * recurse, stream);
        puts_paged("members of ", stream);
        puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "", stream);
        puts_paged(":", stream);
      }
      fields_seen = true;
      if (pretty(options)) {
        puts_paged("\n", stream);
        spaces_paged(2 + 2 * recurse, stream);
      } else {
        mark_wrap_point(indent.c_str());
      }
      print_data_member(t, i, offset, address, stream, recurse, val, options, vptr_fieldno,
                        vptr_basetype);
    }
    if (!dont_print_statmem) {
      if (s.printed_static_members.size() > statmem_depth)
        s.printed_static_members.resize(statmem_depth);
      if (s.static_arrays_owner == recurse) {
        if (s.printed_static_arrays.size() > arrays_depth)
          s.printed_static_arrays.resize(arrays_depth);
        s.static_arrays_owner = -1;
      }
    }
  }
  if (pretty(options)) {
    puts_paged("\n", stream);
    spaces_paged(2 * recurse, stream);
  }
  puts_paged("}", stream);
}

namespace {

// Prints the base parts in the order of the field list. recurse is already one higher than for the
// class that owns the bases. A base that cannot be located gets a marker in place of its contents,
// and the loop goes on with the next one.
void cp_print_value(type *t, type *real_type, LONGEST offset, CORE_ADDR address, ui_file *stream,
                    int recurse, value *val, const value_print_options *options,
                    std::vector<type *> *dont_print_vb) {
  // A call without a list starts one of its own; nested base parts share it.
  std::vector<type *> own;
  std::vector<type *> &seen = dont_print_vb != nullptr ? *dont_print_vb : own;
  int n_baseclasses = type_n_baseclasses(t);
  for (int i = 0; i < n_baseclasses; ++i) {
    type *baseclass = check_typedef(TYPE_BASECLASS(t, i));
    const char *basename = TYPE_NAME(baseclass);
    bool is_virtual = BASETYPE_VIA_VIRTUAL(t, i);
    // In a diamond where B and C both derive virtually from A, A is listed and printed while B is
    // shown. When C is reached through the same list, A is found there and skipped, name and comma
    // included.
    if (is_virtual) {
      bool already = false;
      for (type *b : seen)
        if (b == baseclass) already = true;
      if (already) continue;
      seen.push_back(baseclass);
    }

    // These describe where the base is to be read from and begin as the whole object's. If the
    // base has to be fetched from memory they are switched together, with both offsets set to 0,
    // because the new value starts at the base itself.
    LONGEST thisoffset = offset;
    CORE_ADDR thisaddress = address;
    type *thistype = real_type;
    value *base_val = val;
    int skip = 0;  // -1 unavailable, 1 invalid
    LONGEST boffset = 0;
    try {
      // The place of a virtual base may have to be worked out from the object's own data, so this
      // can fail. Unavailable data and other errors are kept apart because they print different
      // markers.
      boffset = baseclass_offset(t, i, value_get_printing_contents(val), offset, address, val);
    } catch (const zek_exception_error &ex) {
      skip = ex.error == ERRCODE_UNAVAILABLE ? -1 : 1;
    }
    if (skip == 0 && !is_virtual &&
        !value_contents_hold(val, offset + boffset, TYPE_LENGTH(baseclass)))
      skip = 1;  // a base placed outside the object by its debug information
    if (skip == 0 && is_virtual) {
      LONGEST base_length = static_cast<LONGEST>(TYPE_LENGTH(baseclass));
      // The first test catches a base before the start of the contents: with offset 16, a boffset
      // of -24 gives -8. The second catches one that ends past the object: a 16-byte base at 24 in
      // a 32-byte object would end at 40.
      if (boffset < -offset ||
          boffset + offset + base_length > static_cast<LONGEST>(TYPE_LENGTH(real_type)) ||
          !value_contents_hold(val, offset + boffset, static_cast<ULONGEST>(base_length))) {
        // Outside the object: the virtual base pointer may have been
        // overwritten, so read the base where it claims to be.
        CORE_ADDR base_address = address + static_cast<CORE_ADDR>(boffset);
        std::unique_ptr<zek_byte[]> buf;
        try {
          // The length comes from debug information and may be absurd, so it is checked before the
          // buffer is allocated. A refusal only marks this base as invalid.
          check_value_size_limit(static_cast<ULONGEST>(base_length), baseclass);
          buf.reset(new zek_byte[static_cast<size_t>(base_length) + 1]);
        } catch (const zek_exception_error &) {
          skip = 1;
        }
        if (skip != 0 || target_read_memory_exact(base_address, buf.get(),
                                                  static_cast<size_t>(base_length)) != 0) {
          skip = 1;
        } else {
          base_val = value_from_bytes_at_address(baseclass, buf.get(), base_address);
          thisaddress = base_address;
          thisoffset = 0;
          boffset = 0;
          thistype = baseclass;
        }
      }
    }

    if (pretty(options)) {
      puts_paged("\n", stream);
      spaces_paged(2 * recurse, stream);
    }
    puts_paged("<", stream);
    puts_paged(basename ? basename : "", stream);
    puts_paged("> = ", stream);
    if (skip < 0) {
      print_unavailable_marker(stream);
    } else if (skip > 0) {
      print_invalid_address_marker(stream);
    } else if (options->max_depth > -1 && recurse >= options->max_depth) {
      const language_defn *lang = current_language();
      puts_paged(lang->la_struct_too_deep_ellipsis, stream);
    } else {
      bool printed = !options->raw && apply_ext_lang_val_pretty_printer(
                                          baseclass, thisoffset + boffset, value_address(base_val),
                                          stream, recurse, base_val, options, current_language());
      if (!printed)
        cp_print_class_contents(baseclass, thistype, thisoffset + boffset, thisaddress, stream,
                                recurse, base_val, options, &seen, false);
    }
    puts_paged(", ", stream);
  }
}

// The member at BITPOS inside class T, with the class that declares it.
bool cp_find_class_member_at(type **t, int *fieldno, LONGEST bitpos, int depth) {
  if (depth > 64) return false;  // base chains from debug information may loop
  type *self = check_typedef(*t);
  int n_baseclasses = type_n_baseclasses(self);
  for (int i = n_baseclasses; i < TYPE_NFIELDS(self); ++i) {
    check_quit();
    if (field_is_static(&TYPE_FIELD(self, i))) continue;
    // The start must match exactly, so a position in the middle of a member is not found. Where
    // several members share a start, as in a union, the first one wins.
    if (TYPE_FIELD_BITPOS(self, i) == bitpos) {
      *t = self;
      *fieldno = i;
      return true;
    }
  }
  for (int i = 0; i < n_baseclasses; ++i) {
    // Positions become relative to the base on the way down. For bit 96 and an 8-byte base
    // starting at bit 64, 96 lies within 64 to 128, and the search goes on in that base for bit
    // 32.
    LONGEST start = TYPE_FIELD_BITPOS(self, i);
    LONGEST length = static_cast<LONGEST>(TYPE_LENGTH(check_typedef(TYPE_BASECLASS(self, i)))) * 8;
    if (bitpos >= start && bitpos < start + length) {
      *t = TYPE_BASECLASS(self, i);
      // On failure the class passed in may already have been replaced by a base, so the caller may
      // use it only when the result is true.
      return cp_find_class_member_at(t, fieldno, bitpos - start, depth + 1);
    }
  }
  return false;
}

}  // namespace

void cp_print_class_contents_rtti(type *t, const unsigned char *contents, int64_t offset,
                                  uint64_t address, ui_file *stream, int recurse, value *val,
                                  const value_print_options *options,
                                  std::vector<type *> *dont_print_vb, bool dont_print_statmem) {
  type *real_type = t;
  LONGEST length = static_cast<LONGEST>(TYPE_LENGTH(check_typedef(t)));
  // The run-time class is found from the object's own bytes, so the lookup is left out when some
  // of them were optimized out; the declared type then serves as the real one.
  if (!value_bits_any_optimized_out(val, offset * TARGET_CHAR_BIT, length * TARGET_CHAR_BIT)) {
    // Frees the temporary values made for the lookup at the end of this block; only the type found
    // is kept.
    scoped_value_mark mark;
    value *object =
        value_from_bytes_at_address(t, contents + offset, address + static_cast<CORE_ADDR>(offset));
    int full = 0, using_enc = 0;
    int64_t top = 0;
    type *runtime = value_runtime_class_type(object, &full, &top, &using_enc);
    if (runtime != nullptr) real_type = runtime;
  }
  cp_print_class_contents(t, real_type, offset, address, stream, recurse, val, options,
                          dont_print_vb, dont_print_statmem);
}

void cp_print_member_pointer(const unsigned char *contents, type *t, ui_file *stream,
                             const char *prefix) {
  type *real = check_typedef(t);
  LONGEST val = bytes_to_signed_integer(contents, TYPE_LENGTH(real), type_byte_order(real));
  // Offset 0 is a valid pointer to the first member, so the C++ ABI uses -1 for the null pointer
  // to member.
  if (val == -1) {
    puts_paged("NULL", stream);
    return;
  }
  type *self = internal_type_self_type(real);
  int fieldno = -1;
  // The pointer holds a byte offset while field positions are in bits, hence the factor of 8. If
  // no member starts there, the plain number is printed at the end.
  if (self != nullptr && cp_find_class_member_at(&self, &fieldno, val * 8, 0)) {
    puts_paged(prefix, stream);
    const char *name = TYPE_NAME(self);
    if (name != nullptr)
      puts_paged(name, stream);
    else
      c_print_declaration(self, "", stream, -1, 0, &type_print_raw_options);
    puts_paged("::", stream);
    puts_paged(TYPE_FIELD_NAME(self, fieldno) ? TYPE_FIELD_NAME(self, fieldno) : "", stream);
    return;
  }
  printf_paged(stream, "%ld", static_cast<long>(val));
}

bool is_vtbl_ptr_type_name(type *t) {
  const char *name = TYPE_NAME(t);
  return name != nullptr && std::strcmp(name, vtbl_ptr_name) == 0;
}

// Accepts a pointer to a virtual-table entry type or to an array of them, where the entry is a
// struct or a pointer carrying the special name. One array level is peeled off, and a missing
// target type gives false.
bool is_vtbl_member_type(type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_PTR) return false;
  type *target = TYPE_TARGET_TYPE(t);
  if (target == nullptr) return false;
  if (TYPE_CODE(target) == TYPE_CODE_ARRAY) {
    target = TYPE_TARGET_TYPE(target);
    if (target == nullptr) return false;
  }
  return (TYPE_CODE(target) == TYPE_CODE_STRUCT || TYPE_CODE(target) == TYPE_CODE_PTR) &&
         is_vtbl_ptr_type_name(target);
}

void _initialize_cp_valprint() { reset_cp_valprint_state(); }

// Replaces the whole state, so both lists become empty and the array list has no owner.
void reset_cp_valprint_state() { state() = cp_valprint_state{}; }
