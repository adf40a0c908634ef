// COFF symbols and types: coff_process_symbol turns one symbol-table entry
// into a debugger symbol filed in the builder's global, file or local list;
// coff_decode_type reads the type word (derived types over a base type)
// with the first auxiliary entry; tags read their members from the
// entries that follow.  Tag and end indexes are followed only inside the
// symbol table.
#include "zek/readers/coffread_syms.h"

#include <cstring>

#include "vof/coff_symbols.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/support/scope_exit.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/coffread";

constexpr int initial_type_vector_length = 160;
// A member may define a tag whose members define another: a hostile table
// nests them as deep as it is long, so the reading stops here.
constexpr int max_tag_depth = 64;

// Derived types of a type word (one per two bits above the base type).
enum : unsigned { DT_NON = 0, DT_PTR = 1, DT_FCN = 2, DT_ARY = 3 };
// Base types.
enum : unsigned {
  T_NULL = 0,
  T_VOID = 1,
  T_CHAR = 2,
  T_SHORT = 3,
  T_INT = 4,
  T_LONG = 5,
  T_FLOAT = 6,
  T_DOUBLE = 7,
  T_STRUCT = 8,
  T_UNION = 9,
  T_ENUM = 10,
  T_MOE = 11,
  T_UCHAR = 12,
  T_USHORT = 13,
  T_UINT = 14,
  T_ULONG = 15,
  T_LNGDBL = 16,
};

// A type word holds the base type in its low bits and the derived types above it, the outermost
// nearest the base. For a function returning a pointer to int, first_derived gives DT_FCN, and the
// word without it reads as DT_PTR over T_INT.
unsigned base_type_of(unsigned word) { return word & COFF_BASE_TYPE_MASK; }
unsigned first_derived(unsigned word) {
  return (word & COFF_DERIVED_TYPE_MASK) >> COFF_BASE_TYPE_BITS;
}
// The word without its first derived type.
unsigned without_first_derived(unsigned word) {
  // The shift moves derived bits down into the base field as well, so that field is cleared and
  // the original base type put back.
  return ((word >> COFF_DERIVED_TYPE_BITS) & ~unsigned(COFF_BASE_TYPE_MASK)) |
         (word & COFF_BASE_TYPE_MASK);
}
bool is_function_word(unsigned word) { return first_derived(word) == DT_FCN; }

// Strips at most one leading character and returns a pointer into the same string, not a copy.
// With '_' as the lead, "_main" gives "main" and "__x" gives "_x"; a lead of 0 leaves names as
// they are.
const char *name_without_leading_char(const char *name) {
  char lead = coff_state().leading_char;
  return lead != 0 && name[0] == lead ? name + 1 : name;
}

// Puts the text on the objfile's obstack, so names kept in types do not depend on how long the
// symbol entry they came from lives.
const char *objfile_copy(objfile *of, const char *text) {
  return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, text, std::strlen(text)));
}

uint64_t text_offset(objfile *of) {
  if (of->sect_index_text == -1)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  return objfile_section_offset(of, of->sect_index_text);
}

// The symbol keeps the raw register number from its COFF entry; it is translated to the
// architecture's numbering here, when asked for, and not when the symbol is read.
int coff_symbol_register_number(symbol *sym, zekarch *arch) {
  return zekarch_sdb_reg_to_regnum(arch, static_cast<int>(sym->value.ivalue));
}
const symbol_register_ops coff_register_funcs = {coff_symbol_register_number};
// Registered on first use (register_coff_symbol_impls at start-up), fixed
// from then.
int coff_register_index() {
  static const int index = register_symbol_register_impl(LOC_REGISTER, &coff_register_funcs);
  return index;
}

void set_register_class(symbol *sym) { sym->set_aclass_index(coff_register_index()); }

// A tag or end index that names an entry of the table.
bool symbol_number_in_table(int64_t index) {
  return index >= 0 && index < coff_state().nlist_nsyms;
}

// The type-vector type of a symbol number, made empty on first use.
type *vector_type(int index, objfile *of) {
  type **slot = coff_type_slot(index);
  if (*slot == nullptr) *slot = alloc_type(of);
  return *slot;
}

// Used when a tag has no single auxiliary entry to give its size and end index. The type under the
// symbol number is reset to an unnamed, zero-length one without fields, and no member entries are
// read.
type *anonymous_tag(int symnum, int code, objfile *of) {
  type *t = vector_type(symnum, of);
  type_set_code(t, code);
  TYPE_NAME(t) = nullptr;
  t->length = 0;
  TYPE_NFIELDS(t) = 0;
  TYPE_FIELDS(t) = nullptr;
  return t;
}

// A tag's end index, kept inside the table.
int end_symbol(const coff_aux_entry *aux) {
  // The comparison is unsigned and comes before the narrowing to int, so a huge end index cannot
  // turn negative. In a table of 100 entries an end index of 250 becomes 100.
  const uint64_t count = static_cast<uint64_t>(coff_state().nlist_nsyms);
  return static_cast<int>(aux->end_index < count ? aux->end_index : count);
}

// Handles what is left once the derived types are peeled off. The struct, union and enum cases
// also consume the member entries that follow, so decoding such a type moves the reader forward in
// the table.
type *decode_base_type(coff_symbol *cs, unsigned c_type, coff_aux_entry *aux, objfile *of) {
  const objfile_builtin_type_table *ot = objfile_builtin_types(of);
  zekarch *arch = objfile_architecture(of);
  // For a bit field, object_size is its width in bits. With a 32-bit long, a T_LONG field of width
  // 40 does not fit and is given the long long type instead.
  const bool long_field =
      cs->c_sclass == COFF_C_FIELD && aux->object_size > unsigned(zekarch_long_bit(arch));
  switch (base_type_of(c_type)) {
    case T_NULL:
    case T_VOID:
      return ot->ot_void;
    case T_CHAR:
      return ot->ot_char;
    case T_SHORT:
      return ot->ot_short;
    case T_INT:
      return ot->ot_int;
    case T_LONG:
      return long_field ? ot->ot_long_long : ot->ot_long;
    case T_FLOAT:
      return ot->ot_float;
    case T_DOUBLE:
      return ot->ot_double;
    case T_STRUCT:
      if (cs->c_naux != 1) return anonymous_tag(cs->c_symnum, TYPE_CODE_STRUCT, of);
      return coff_read_struct_type(cs->c_symnum, aux->object_size, end_symbol(aux), of);
    case T_UNION: {
      if (cs->c_naux != 1) return anonymous_tag(cs->c_symnum, TYPE_CODE_UNION, of);
      // A union is read just like a struct, since its members carry their own offsets; only the
      // type code is changed afterwards.
      type *t = coff_read_struct_type(cs->c_symnum, aux->object_size, end_symbol(aux), of);
      type_set_code(t, TYPE_CODE_UNION);
      return t;
    }
    case T_ENUM:
      if (cs->c_naux != 1) return anonymous_tag(cs->c_symnum, TYPE_CODE_ENUM, of);
      return coff_read_enum_type(cs->c_symnum, aux->object_size, end_symbol(aux), of);
    case T_UCHAR:
      return ot->ot_unsigned_char;
    case T_USHORT:
      return ot->ot_unsigned_short;
    case T_UINT:
      return ot->ot_unsigned_int;
    case T_ULONG:
      return long_field ? ot->ot_unsigned_long_long : ot->ot_unsigned_long;
    case T_LNGDBL:
      return ot->ot_long_double;
    default:
      // An unknown base type is reported and becomes void, so the caller still has a type to build
      // on.
      complaint("Unexpected type for symbol %s", cs->c_name);
      return ot->ot_void;
  }
}

// Reads the member entries after a tag: calls FN for each until C_EOS, the
// tag's end index or the end of the table.
template <typename Fn>
void read_members(int lastsym, Fn fn) {
  // Reading starts at the reader's current position, not at a given index, so the caller must have
  // just consumed the tag's own entry.
  coff_reader_state &st = coff_state();
  if (st.read_one_symbol == nullptr) return;
  ++st.tag_depth;
  // The level is given back on each return below, including the one for excessive depth. 64 nested
  // levels are read; a 65th leaves its tag without members.
  scope_exit level([&st] { --st.tag_depth; });
  if (st.tag_depth > max_tag_depth) {
    complaint("COFF tags nest too deeply at symnum %d", st.symnum);
    return;
  }
  // These are local because FN may decode a member that is itself a tag and come back here; the
  // inner reading must not overwrite the outer member.
  coff_symbol ms;
  coff_aux_entry maux{};
  while (st.symnum < lastsym && st.symnum < st.nlist_nsyms) {
    // Cleared for each entry so that a member without an auxiliary entry does not see the tag
    // index or dimensions of the one before.
    maux = coff_aux_entry{};
    int before = st.symnum;
    // A read that fails or does not advance symnum ends the loop; without the second test it could
    // spin on one entry.
    if (!st.read_one_symbol(&ms, &maux) || st.symnum <= before) return;
    if (ms.c_sclass == COFF_C_EOS) return;
    fn(&ms, &maux);
  }
}

}  // namespace

void register_coff_symbol_impls() { (void)coff_register_index(); }

// One state is shared by the functions here: the reader's position, the table size, the type
// vector and the chain of opaque typedefs. It is created on the first call.
coff_reader_state &coff_state() {
  static coff_reader_state state;
  return state;
}

// Symbol numbers only have meaning within one table, so types and waiting typedefs from an earlier
// table must be dropped before another is read.
void coff_reset_types() {
  coff_reader_state &st = coff_state();
  st.type_vector.assign(initial_type_vector_length, nullptr);
  st.opaque_type_chain.clear();
}

// The returned pointer refers into the vector, so a later call that grows it makes the pointer
// stale: use it at once. A negative index is taken as 0.
type **coff_type_slot(int index) {
  std::vector<type *> &v = coff_state().type_vector;
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= v.size()) {
    // Doubling is the usual growth, with a jump for distant indexes. From 160 slots, index 160
    // gives 320, while index 1000 is still outside 320 and gives 2000.
    size_t length = v.empty() ? initial_type_vector_length : v.size() * 2;
    if (static_cast<size_t>(index) >= length) length = static_cast<size_t>(index) * 2;
    v.resize(length, nullptr);
  }
  return &v[static_cast<size_t>(index)];
}

int coff_symbol_section_index(const coff_symbol *cs, objfile *of) {
  // Looks for the section whose target_index equals the entry's section number. A number that no
  // section carries falls back to the text section, which must then have been set.
  if (of->ovof != nullptr)
    for (vof_section *s = vof_first_section(of->ovof); s; s = s->next)
      if (s->target_index == cs->c_secnum) return section_index_with_specials(of->ovof, s);
  if (of->sect_index_text == -1)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  return of->sect_index_text;
}

// Peels one derived type per call, recurses on the rest and wraps the result on the way out, so
// DT_FCN, DT_PTR over T_INT becomes a function returning a pointer to int. CS and AUX are modified
// on the way: array decoding shifts the dimensions and may clear c_naux. A null result passes up
// through each level, and the callers that store a type replace it with void.
type *coff_decode_type(coff_symbol *cs, unsigned c_type, coff_aux_entry *aux, objfile *of) {
  if (c_type & ~unsigned(COFF_BASE_TYPE_MASK)) {
    const unsigned inner = without_first_derived(c_type);
    switch (first_derived(c_type)) {
      case DT_PTR: {
        type *target = coff_decode_type(cs, inner, aux, of);
        return target ? pointer_type_of(target) : nullptr;
      }
      case DT_FCN: {
        type *target = coff_decode_type(cs, inner, aux, of);
        return target ? function_type_returning(target) : nullptr;
      }
      case DT_ARY: {
        // The auxiliary describes the array, not its base type.
        if (aux->tag_index == 0) cs->c_naux = 0;
        // Takes the outermost dimension and shifts the others down before the element is decoded,
        // since an inner array reads dim[0] again. For int a[2][3] the dimensions 2, 3, 0 become
        // 3, 0, 0: n is 2 here and 3 in the recursive call, giving two rows of three ints.
        uint16_t *dim = aux->dimensions;
        int n = dim[0];
        int i = 0;
        for (; dim[i] != 0 && i < 3; ++i) dim[i] = dim[i + 1];
        dim[i] = 0;
        type *element = coff_decode_type(cs, inner, aux, of);
        if (element == nullptr) return nullptr;
        // Bounds are inclusive, so 2 elements give 0 to 1; a dimension of 0 gives 0 to -1.
        type *range =
            make_constant_range_type(nullptr, objfile_builtin_types(of)->ot_int, 0, n - 1);
        return make_array_type(nullptr, element, range);
      }
      default:
        // A derived field of 0 below set ones describes nothing.
        return nullptr;
    }
  }
  // A nonzero tag index on an ordinary symbol names the struct, union or enum by its symbol
  // number. Its type is returned even if still empty, which lets a struct hold a pointer to
  // itself. On a tag entry, or when outside the table, the index is reported and the base type is
  // decoded instead.
  if (cs->c_naux > 0 && aux->tag_index != 0) {
    const int64_t tag = static_cast<int64_t>(aux->tag_index);
    if (!coff_is_tag_class(static_cast<unsigned>(cs->c_sclass)) && symbol_number_in_table(tag))
      return vector_type(static_cast<int>(tag), of);
    complaint("Symbol table entry for %s has bad tagndx value", cs->c_name);
  }
  return decode_base_type(cs, c_type, aux, of);
}

type *coff_read_struct_type(int index, int length, int lastsym, objfile *of) {
  // The type is taken from the vector before any member is read, so members that refer back to
  // this tag get this same object.
  type *t = vector_type(index, of);
  type_set_code(t, TYPE_CODE_STRUCT);
  t->length = length > 0 ? static_cast<uint64_t>(length) : 0;
  std::vector<type_field> fields;
  read_members(lastsym, [&](coff_symbol *ms, coff_aux_entry *maux) {
    if (ms->c_sclass != COFF_C_MOS && ms->c_sclass != COFF_C_MOU && ms->c_sclass != COFF_C_FIELD)
      return;
    // The field count is stored in a short. Members beyond 32767 are dropped, yet their entries
    // are still consumed so that the reader ends up past the tag.
    if (fields.size() >= 0x7fff) return;
    type_field f{};
    f.name = objfile_copy(of, name_without_leading_char(ms->c_name));
    f.loc_kind = FIELD_LOC_KIND_BITPOS;
    f.field_type = coff_decode_type(ms, ms->c_type, maux, of);
    if (f.field_type == nullptr) f.field_type = objfile_builtin_types(of)->ot_void;
    // A bit field's value is already a bit offset, with its width in the auxiliary entry; other
    // members give bytes. A plain member at 4 lands at bit 32, while a field at 35 with size 3
    // covers bits 35 to 37.
    if (ms->c_sclass == COFF_C_FIELD) {
      f.loc.bitpos = static_cast<int64_t>(ms->c_value);
      f.bitsize = maux->object_size;
    } else {
      f.loc.bitpos = 8 * static_cast<int64_t>(ms->c_value);
    }
    fields.push_back(f);
  });
  TYPE_NFIELDS(t) = static_cast<short>(fields.size());
  TYPE_FIELDS(t) = nullptr;
  if (!fields.empty()) {
    // The count is known only after the last member, so the fields are collected in a vector first
    // and then copied to storage that belongs to the type.
    TYPE_FIELDS(t) =
        static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * fields.size()));
    std::memcpy(static_cast<void *>(TYPE_FIELDS(t)), fields.data(),
                sizeof(type_field) * fields.size());
  }
  return t;
}

type *coff_read_enum_type(int index, int length, int lastsym, objfile *of) {
  type *t = vector_type(index, of);
  coff_reader_state &st = coff_state();
  // Enum constants are ordinary symbols as well, so they go in the list of the enclosing scope.
  // The list's head and its count are noted first, to tell the new constants from symbols already
  // there.
  pending **symlist = st.within_function ? get_local_symbols() : get_file_symbols();
  pending *osyms = *symlist;
  const int o_nsyms = osyms ? osyms->nsyms : 0;
  read_members(lastsym, [&](coff_symbol *ms, coff_aux_entry *) {
    if (ms->c_sclass != COFF_C_MOE) return;
    symbol *sym = new_symbol(of);
    sym->lang = language_c;
    symbol_set_names(sym, name_without_leading_char(ms->c_name), true, of->shared_data);
    sym->set_aclass_index(LOC_CONST);
    sym->domain = VAR_DOMAIN;
    sym->value.ivalue = static_cast<int64_t>(ms->c_value);
    append_pending_symbol(sym, symlist);
  });
  zekarch *arch = objfile_architecture(of);
  // Without a size in the table the enum is as wide as the architecture's int, for example 32 / 8
  // = 4 bytes.
  t->length = length > 0 ? static_cast<uint64_t>(length) : zekarch_int_bit(arch) / 8;
  type_set_code(t, TYPE_CODE_ENUM);
  // The constants this tag added: the newest links back to the noted one.
  std::vector<symbol *> constants;
  for (pending *link = *symlist; link; link = link->next) {
    // The noted link may have been partly full: if it held 5 symbols, its own are skipped and the
    // scan starts at 5. Newer links are taken whole. If the list was empty before, the walk ends
    // at the null link.
    int first = link == osyms ? o_nsyms : 0;
    for (int j = first; j < link->nsyms; ++j) constants.push_back(link->syms[j]);
    if (link == osyms) break;
  }
  TYPE_NFIELDS(t) = static_cast<short>(constants.size() > 0x7fff ? 0x7fff : constants.size());
  TYPE_FIELDS(t) = nullptr;
  if (TYPE_NFIELDS(t) > 0)
    TYPE_FIELDS(t) = static_cast<type_field *>(
        type_obstack_zalloc(t, sizeof(type_field) * static_cast<size_t>(TYPE_NFIELDS(t))));
  bool unsigned_enum = true;
  for (int n = 0; n < TYPE_NFIELDS(t); ++n) {
    symbol *sym = constants[static_cast<size_t>(n)];
    // The constants were filed without a type, and get it only now. Each field shares its name
    // pointer with the symbol. One negative value is enough to keep the enum from being marked
    // unsigned.
    sym->sym_type = t;
    type_field &f = TYPE_FIELD(t, n);
    f.name = sym->linkage_name;
    f.loc_kind = FIELD_LOC_KIND_ENUMVAL;
    f.loc.enumval = sym->value.ivalue;
    if (sym->value.ivalue < 0) unsigned_enum = false;
  }
  if (unsigned_enum) TYPE_UNSIGNED(t) = 1;
  return t;
}

// Function words are handled first and return early; for the others the storage class decides the
// address class and the list. The type is decoded before the symbol is filed, so an enum's
// constants enter the list ahead of its tag. A class without a case is filed nowhere, but the
// symbol is still returned.
symbol *coff_process_symbol(coff_symbol *cs, coff_aux_entry *aux, objfile *of) {
  coff_reader_state &st = coff_state();
  symbol *sym = new_symbol(of);
  subfile *sf = get_current_subfile();
  sym->lang = sf ? sf->lang : language_unknown;
  symbol_set_names(sym, name_without_leading_char(cs->c_name), true, of->shared_data);
  sym->value.ivalue = static_cast<int64_t>(cs->c_value);
  sym->domain = VAR_DOMAIN;
  sym->section_index = static_cast<short>(coff_symbol_section_index(cs, of));
  type *void_type = objfile_builtin_types(of)->ot_void;

  if (is_function_word(cs->c_type)) {
    sym->value.address += text_offset(of);
    // Without a tag index the auxiliary entry describes the function, not its return type.
    // Clearing the count makes a struct return type an empty anonymous tag, instead of reading
    // members up to the function's end index.
    if (aux->tag_index == 0) cs->c_naux = 0;
    type *ret = coff_decode_type(cs, without_first_derived(cs->c_type), aux, of);
    sym->sym_type = function_type_returning(ret ? ret : void_type);
    sym->set_aclass_index(LOC_BLOCK);
    switch (cs->c_sclass) {
      case COFF_C_STAT:
      case COFF_C_THUMBSTAT:
      case COFF_C_THUMBSTATFUNC:
        append_pending_symbol(sym, get_file_symbols());
        break;
      case COFF_C_EXT:
      case COFF_C_THUMBEXT:
      case COFF_C_THUMBEXTFUNC:
        append_pending_symbol(sym, get_global_symbols());
        break;
      default:
        break;
    }
    return sym;
  }

  type *t = coff_decode_type(cs, cs->c_type, aux, of);
  sym->sym_type = t ? t : void_type;
  switch (cs->c_sclass) {
    case COFF_C_AUTO:
      // Locals, arguments and registers keep the raw value set at the top: it is not a load
      // address, so no section offset is added.
      sym->set_aclass_index(LOC_LOCAL);
      append_pending_symbol(sym, get_local_symbols());
      break;
    case COFF_C_EXT:
    case COFF_C_THUMBEXT:
    case COFF_C_THUMBEXTFUNC:
      sym->set_aclass_index(LOC_STATIC);
      sym->value.address = cs->c_value + text_offset(of);
      append_pending_symbol(sym, get_global_symbols());
      break;
    case COFF_C_STAT:
    case COFF_C_THUMBSTAT:
    case COFF_C_THUMBSTATFUNC:
      sym->set_aclass_index(LOC_STATIC);
      sym->value.address = cs->c_value + text_offset(of);
      // A static declared inside a function is visible only there, so it goes with the locals;
      // outside one it belongs to the file.
      append_pending_symbol(sym, st.within_function ? get_local_symbols() : get_file_symbols());
      break;
    case COFF_C_REG:
      set_register_class(sym);
      append_pending_symbol(sym, get_local_symbols());
      break;
    case COFF_C_ARG:
      sym->set_aclass_index(LOC_ARG);
      sym->is_argument = true;
      append_pending_symbol(sym, get_local_symbols());
      break;
    case COFF_C_REGPARM:
      set_register_class(sym);
      sym->is_argument = true;
      append_pending_symbol(sym, get_local_symbols());
      break;
    case COFF_C_TPDEF: {
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = VAR_DOMAIN;
      // An unnamed type takes the typedef's name, so a struct without a tag becomes known by its
      // typedef. Pointer and function types are left unnamed.
      type *st_type = sym->sym_type;
      if (TYPE_NAME(st_type) == nullptr && TYPE_CODE(st_type) != TYPE_CODE_PTR &&
          TYPE_CODE(st_type) != TYPE_CODE_FUNC)
        TYPE_NAME(st_type) = objfile_copy(of, sym->linkage_name);
      // A pointer to a struct still empty here: completed from another
      // file's definition when the read ends.
      if (TYPE_CODE(st_type) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(st_type) &&
          TYPE_LENGTH(TYPE_TARGET_TYPE(st_type)) == 0 &&
          TYPE_CODE(TYPE_TARGET_TYPE(st_type)) != TYPE_CODE_UNDEF)
        st.opaque_type_chain[sym->linkage_name].push_back(sym);
      append_pending_symbol(sym, get_file_symbols());
      break;
    }
    case COFF_C_STRTAG:
    case COFF_C_UNTAG:
    case COFF_C_ENTAG: {
      sym->set_aclass_index(LOC_TYPEDEF);
      // Tags have a domain of their own, so a struct and a variable of the same name do not clash.
      sym->domain = STRUCT_DOMAIN;
      type *tag = sym->sym_type;
      const char *name = sym->linkage_name;
      // Names starting with '~' or '.' are not put on the type. It stays unnamed, and a typedef
      // that refers to it later can still name it.
      if (TYPE_NAME(tag) == nullptr && name[0] != '~' && name[0] != '.')
        TYPE_NAME(tag) = objfile_copy(of, name);
      append_pending_symbol(sym, get_file_symbols());
      break;
    }
    default:
      break;
  }
  return sym;
}

// Matches typedefs by name: if one file has a typedef SP to an empty struct and CUST has SP
// pointing to a struct of 16 bytes, the empty one receives that length and those fields. It is
// filled in place, so whatever already points to it sees the full definition. Typedefs are filed
// in the file list, hence the search in the static block.
void coff_patch_opaque_types(compunit_symtab *cust) {
  auto &chain = coff_state().opaque_type_chain;
  if (cust == nullptr || cust->bv == nullptr || chain.empty()) return;
  const block *b = blockvector_block(cust->bv, STATIC_BLOCK);
  mdict_iterator it;
  for (symbol *real = multidict_first(b->multidict, &it); real; real = multidict_next(&it)) {
    if (real->aclass() != LOC_TYPEDEF || real->domain != VAR_DOMAIN) continue;
    type *ptr = real->sym_type;
    if (ptr == nullptr || TYPE_CODE(ptr) != TYPE_CODE_PTR || TYPE_TARGET_TYPE(ptr) == nullptr ||
        TYPE_LENGTH(TYPE_TARGET_TYPE(ptr)) == 0)
      continue;
    auto found = chain.find(real->linkage_name);
    if (found == chain.end()) continue;
    type *complete = TYPE_TARGET_TYPE(ptr);
    for (symbol *opaque : found->second) {
      type *target = TYPE_TARGET_TYPE(opaque->sym_type);
      // The same type on both sides needs no copy, and going on would clear the very fields that
      // are to be copied.
      if (target == complete) continue;
      target->length = complete->length;
      TYPE_NFIELDS(target) = TYPE_NFIELDS(complete);
      TYPE_FIELDS(target) = nullptr;
      if (TYPE_NFIELDS(complete) > 0) {
        size_t size = sizeof(type_field) * static_cast<size_t>(TYPE_NFIELDS(complete));
        TYPE_FIELDS(target) = static_cast<type_field *>(type_obstack_zalloc(target, size));
        std::memcpy(static_cast<void *>(TYPE_FIELDS(target)), TYPE_FIELDS(complete), size);
      }
      if (TYPE_NAME(complete) != nullptr)
        TYPE_NAME(target) = objfile_copy(cust->objfile_owner, TYPE_NAME(complete));
    }
    // Once completed, the name is removed, so a later typedef of the same name does not overwrite
    // the result.
    chain.erase(found);
  }
}
