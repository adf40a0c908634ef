// ECOFF type information: decodes a symbol's type-information record and
// the auxiliary entries it calls for into a debugger type, follows cross
// references to the defining symbols, and keeps the pending-type lists.
// Every auxiliary, symbol, string and relative-file index is checked
// against its table before it is read.
#include "zek/readers/mdebugread_types.h"

#include <cstring>

#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/registry.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"

namespace {

// Cross references and indirect types may refer to each other in a loop;
// a hostile file's chain is cut here.
constexpr int max_xref_depth = 64;

// Registers the per-objfile slot for the basic-type table on the first call; the function-local
// static makes later calls return the same key, whatever order they come in.
registry_data *ecoff_basic_type_key() {
  static registry_data *key = registry_register_data(&objfile_data_registry(), nullptr, nullptr);
  return key;
}

// Null while no symbolic information is set, which fdr_at turns into "no such file"; other readers
// of the tables test fdr_at's result before they use this pointer.
const ecoff_symbolic_info *info() { return ecoff_state().debug_info; }
objfile *reading_objfile() { return ecoff_state().mdebugread_objfile; }

// The gate for file numbers: null for a negative or too large FD and when no tables are loaded.
// Callers may therefore pass on the -1 of ecoff_file_by_rfd without testing it first.
const ecoff_fdr *fdr_at(int fd) {
  const ecoff_symbolic_info *di = info();
  if (di == nullptr || di->fdr == nullptr || fd < 0 || fd >= di->ifdMax) return nullptr;
  return &di->fdr[fd];
}

// The auxiliary entry at POS, which must lie inside FD's own entries.
const unsigned char *aux_entry(int fd, int64_t pos) {
  const ecoff_fdr *fh = fdr_at(fd);
  const ecoff_symbolic_info *di = info();
  if (fh == nullptr || di->external_aux == nullptr || pos < fh->iauxBase ||
      pos >= static_cast<int64_t>(fh->iauxBase) + fh->caux || pos >= di->iauxMax || pos < 0)
    return nullptr;
  // Entries are four bytes wide and POS counts from the start of the whole table, not from the
  // file's base, so entry 10 starts at byte 40.
  return di->external_aux + 4 * pos;
}

// An entry read as a plain 32-bit word (isym, dnLow, dnHigh, width).
bool aux_word(int fd, int64_t pos, bool bigend, int32_t *out) {
  const unsigned char *raw = aux_entry(fd, pos);
  if (raw == nullptr) return false;
  vof_cursor c(raw, 4, bigend);
  *out = static_cast<int32_t>(c.u32());
  return c.ok();
}

// Decodes the entry at POS as a type-information record. BIGEND is the byte order the entry was
// written in, and *OUT is left alone when the position is out of range.
bool aux_tir(int fd, int64_t pos, bool bigend, ecoff_tir *out) {
  const unsigned char *raw = aux_entry(fd, pos);
  if (raw == nullptr) return false;
  ecoff_state().debug_swap->swap_tir_in(bigend, raw, out);
  return true;
}

// Decodes the entry at POS as a relative index, a file number paired with an index in that file.
// When the file number is ecoff_rfd_escape, the real one is in the next entry, which the caller
// must read with aux_word.
bool aux_rndx(int fd, int64_t pos, bool bigend, ecoff_rndxr *out) {
  const unsigned char *raw = aux_entry(fd, pos);
  if (raw == nullptr) return false;
  ecoff_state().debug_swap->swap_rndx_in(bigend, raw, out);
  return true;
}

// The raw local-symbol record INDEX of file FD (checked against the file's
// count and the table), or null.
const void *raw_local_symbol(int fd, int64_t index) {
  const ecoff_fdr *fh = fdr_at(fd);
  const ecoff_symbolic_info *di = info();
  if (fh == nullptr || di->external_sym == nullptr || index < 0 || index >= fh->csym)
    return nullptr;
  // INDEX counts within the file and isymBase moves it into the shared table: base 200 and index 5
  // give record 205. The sum is checked again because the base itself comes from the object file.
  int64_t at = static_cast<int64_t>(fh->isymBase) + index;
  if (at < 0 || at >= di->isymMax) return nullptr;
  return di->external_sym + static_cast<size_t>(at) * ecoff_state().debug_swap->external_sym_size;
}

// A local string of file FD; "" when the index lies outside the table or
// the string runs off its end.
const char *local_string(int fd, int64_t iss) {
  const ecoff_fdr *fh = fdr_at(fd);
  const ecoff_symbolic_info *di = info();
  if (fh == nullptr || di->ss == nullptr) return "";
  int64_t at = static_cast<int64_t>(fh->issBase) + iss;
  if (iss < 0 || at < 0 || at >= di->issMax) return "";
  const char *s = di->ss + at;
  // A string counts only if its terminator lies before issMax, so callers can use strlen and
  // strcmp on the result without leaving the table.
  return std::memchr(s, '\0', static_cast<size_t>(di->issMax - at)) ? s : "";
}

// The fallback wherever a record can't be decoded, so that a damaged symbol still gets a usable
// type.
type *int_type() { return ecoff_basic_type(btInt, reading_objfile()); }
// A nameless type of length 0, standing in for an aggregate whose definition hasn't been read.
type *empty_type(int code) { return init_type(reading_objfile(), code, 0, nullptr); }

// The type code to build for a basic type without a ready-made type.
int map_bt_code(unsigned bt) {
  switch (bt) {
    case btStruct:
      return TYPE_CODE_STRUCT;
    case btUnion:
      return TYPE_CODE_UNION;
    case btEnum:
      return TYPE_CODE_ENUM;
    case btTypedef:
    case btIndirect:
      return TYPE_CODE_ERROR;
    case btRange:
      return TYPE_CODE_RANGE;
    case btSet:
      return TYPE_CODE_SET;
    default:
      return TYPE_CODE_UNDEF;
  }
}

// Counts one level of cross-reference nesting.
class xref_level {
 public:
  // The count lives in the shared reader state, so nested calls add up across ecoff_parse_type and
  // ecoff_cross_ref. The destructor takes the level back on every return path, early ones
  // included.
  xref_level() { ++ecoff_state().xref_depth; }
  ~xref_level() { --ecoff_state().xref_depth; }
  xref_level(const xref_level &) = delete;
  xref_level &operator=(const xref_level &) = delete;
  // The constructor has already counted this level, so 64 nested levels pass and the 65th is
  // refused. A typedef that leads to another typedef uses two levels, one in each function.
  bool too_deep() const { return ecoff_state().xref_depth > max_xref_depth; }
};

// Names a tag or range type as a cross reference found it: compiler-made
// names (starting with ".") and empty ones leave it unnamed.
void name_type(type *tp, const char *name) {
  if (name == nullptr || *name == '\0' || *name == '.') {
    TYPE_NAME(tp) = nullptr;
  } else if (TYPE_NAME(tp) == nullptr || std::strcmp(TYPE_NAME(tp), name) != 0) {
    // The copy goes on the objfile's obstack, so the name doesn't depend on the string table it
    // was read from. The comparison before it avoids a second copy when the same tag is referenced
    // again.
    TYPE_NAME(tp) = static_cast<const char *>(
        obstack_copy0(&reading_objfile()->objfile_obstack, name, std::strlen(name)));
  }
}

constexpr char bad_rfd_format[] = "bad rfd entry for %s: file %d, index %d";

// Step 6 of a cross reference: a forward declaration resolved through the
// type-information record it points at.
type *forward_declaration(int xref_fd, const ecoff_symr &sh, int type_code, bool bigend,
                          const char *sym_name, const char **pname, const void *raw) {
  // Not tested for null: the caller has already found a raw symbol in this file, which proves that
  // XREF_FD is valid.
  const ecoff_fdr *fh = fdr_at(xref_fd);
  const int64_t pos = static_cast<int64_t>(fh->iauxBase) + sh.index;
  ecoff_tir tir;
  if (!aux_tir(xref_fd, pos, bigend, &tir)) {
    complaint("bad aux index at symbol %s", sym_name);
    *pname = "<illegal>";
    return nullptr;
  }
  if (tir.tq[0] != tqNil) complaint("illegal tq0 in forward typedef for %s", sym_name);
  switch (tir.bt) {
    case btVoid:
      *pname = "<undefined>";
      return empty_type(type_code);
    case btStruct:
    case btUnion:
    case btEnum: {
      type *tp = nullptr;
      // The relative index follows the type-information record, hence POS + 1. The count of
      // consumed entries is dropped, because the caller advances over its own record and not over
      // this one. *PNAME ends up as the name found at the far end of the reference.
      ecoff_cross_ref(xref_fd, pos + 1, &tp, type_code, pname, fh->fBigendian, sym_name);
      return tp;
    }
    case btTypedef: {
      // Parses the record again from its start, so that its qualifiers are applied too.
      type *tp = ecoff_parse_type(xref_fd, fh->iauxBase, sh.index, nullptr, fh->fBigendian,
                                  local_string(xref_fd, sh.iss));
      // Recorded under the forward declaration's own symbol, so the next reference to it is
      // answered from the pending list without another parse.
      ecoff_add_pending_type(xref_fd, raw, tp);
      return tp;
    }
    default:
      complaint("illegal bt %d in forward typedef for %s", static_cast<int>(tir.bt), sym_name);
      return empty_type(type_code);
  }
}

}  // namespace

// Returns the type for basic type BT, built on first request and then kept per objfile, so
// repeated requests give the same object. Null means that BT is out of range or has no ready-made
// type, as with structs, enums, ranges and typedefs; ecoff_parse_type then turns to map_bt_code.
type *ecoff_basic_type(unsigned bt, objfile *of) {
  if (bt >= btMax) return nullptr;
  auto **cache = static_cast<type **>(registry_data_get(&of->data, ecoff_basic_type_key()));
  if (cache == nullptr) {
    cache = static_cast<type **>(obstack_alloc(&of->objfile_obstack, btMax * sizeof(type *)));
    // A null slot means "not built yet", so the table has to be cleared before its first lookup.
    std::memset(static_cast<void *>(cache), 0, btMax * sizeof(type *));
    registry_set_data(&of->data, ecoff_basic_type_key(), cache);
  }
  if (cache[bt] != nullptr) return cache[bt];
  zekarch *arch = objfile_architecture(of);
  const objfile_builtin_type_table *ot = objfile_builtin_types(of);
  type *t = nullptr;
  switch (bt) {
    case btNil:
    case btVoid:
      t = ot->ot_void;
      break;
    case btAdr:
      t = init_type_pointer(of, 32, "adr_32", ot->ot_void);
      break;
    case btChar:
      t = init_type_integer(of, 8, 0, "char");
      TYPE_NOSIGN(t) = 1;
      break;
    case btUChar:
      t = init_type_integer(of, 8, 1, "unsigned char");
      break;
    case btShort:
      t = init_type_integer(of, 16, 0, "short");
      break;
    case btUShort:
      t = init_type_integer(of, 16, 1, "unsigned short");
      break;
    case btInt:
      t = init_type_integer(of, 32, 0, "int");
      break;
    case btUInt:
      t = init_type_integer(of, 32, 1, "unsigned int");
      break;
    // The plain long codes are 32 bits wide whatever the architecture; the 64-bit forms have their
    // own codes below and share the names "long" and "unsigned long".
    case btLong:
      t = init_type_integer(of, 32, 0, "long");
      break;
    case btULong:
      t = init_type_integer(of, 32, 1, "unsigned long");
      break;
    case btFloat:
      t = init_type_float(of, zekarch_float_bit(arch), "float", zekarch_float_format(arch));
      break;
    case btDouble:
      t = init_type_float(of, zekarch_double_bit(arch), "double", zekarch_double_format(arch));
      break;
    case btComplex:
      t = init_type_complex(of, "complex", ecoff_basic_type(btFloat, of));
      break;
    case btDComplex:
      // Of float components, as the compilers that write it lay it out.
      t = init_type_complex(of, "double complex", ecoff_basic_type(btFloat, of));
      break;
    case btFixedDec:
      t = init_type_integer(of, zekarch_int_bit(arch), 0, "fixed decimal");
      break;
    case btFloatDec:
      t = init_type(of, TYPE_CODE_ERROR, zekarch_double_bit(arch), "floating decimal");
      break;
    case btString:
      t = init_type(of, TYPE_CODE_STRING, 8, "string");
      break;
    case btLong64:
      t = init_type_integer(of, 64, 0, "long");
      break;
    case btULong64:
      t = init_type_integer(of, 64, 1, "unsigned long");
      break;
    case btLongLong64:
      t = init_type_integer(of, 64, 0, "long long");
      break;
    case btULongLong64:
      t = init_type_integer(of, 64, 1, "unsigned long long");
      break;
    case btAdr64:
      t = init_type_pointer(of, 64, "adr_64", ot->ot_void);
      break;
    case btInt64:
      t = init_type_integer(of, 64, 0, "int");
      break;
    case btUInt64:
      t = init_type_integer(of, 64, 1, "unsigned int");
      break;
    default:
      // Returns without touching the cache, so a code that has no ready-made type goes through the
      // switch again on each request.
      return nullptr;
  }
  cache[bt] = t;
  return t;
}

// Turns file number RF, as written in file FD, into an index into the file table, or -1 when
// either is out of range.
int ecoff_file_by_rfd(int fd, int rf) {
  const ecoff_fdr *fh = fdr_at(fd);
  const ecoff_symbolic_info *di = info();
  if (fh == nullptr) return -1;
  // With no relative-file table of its own, the file's numbers are already indexes into the file
  // table.
  if (fh->rfdBase == 0) return rf >= 0 && rf < di->ifdMax ? rf : -1;
  // Otherwise RF selects an entry in the shared table: with rfdBase 30, RF 2 reads entry 32, and
  // the number stored there is the result.
  int64_t at = static_cast<int64_t>(fh->rfdBase) + rf;
  if (rf < 0 || at < 0 || at >= di->crfd || di->external_rfd == nullptr) return -1;
  const ecoff_swap_table *swap = ecoff_state().debug_swap;
  int32_t file = -1;
  swap->swap_rfd_in(ecoff_state().cur_bfd,
                    di->external_rfd + static_cast<size_t>(at) * swap->external_rfd_size, &file);
  // The stored number comes from the object file as well, so it gets the same range check as a
  // direct one.
  return file >= 0 && file < di->ifdMax ? file : -1;
}

// Remembers T as the type of the symbol record at RAW_SYM in file FD. The first entry for a record
// wins and later calls for it change nothing; without a pending list the call does nothing.
void ecoff_add_pending_type(int fd, const void *raw_sym, type *t) {
  ecoff_reader_state &st = ecoff_state();
  if (st.pending_list == nullptr || fdr_at(fd) == nullptr) return;
  if (ecoff_lookup_pending_type(fd, raw_sym) != nullptr) return;
  auto *p = static_cast<ecoff_pending_type *>(
      obstack_alloc(&st.mdebugread_objfile->objfile_obstack, sizeof(ecoff_pending_type)));
  *p = ecoff_pending_type{st.pending_list[fd], raw_sym, t};
  // The new entry becomes the head of the file's list. FD is a valid index here because fdr_at
  // accepted it above.
  st.pending_list[fd] = p;
}

// Compares record addresses, not contents, so RAW_SYM must point into the raw symbol table; the
// address of a decoded copy would never match.
type *ecoff_lookup_pending_type(int fd, const void *raw_sym) {
  ecoff_reader_state &st = ecoff_state();
  if (st.pending_list == nullptr || fdr_at(fd) == nullptr) return nullptr;
  for (ecoff_pending_type *p = st.pending_list[fd]; p; p = p->next)
    if (p->s == raw_sym) return p->t;
  return nullptr;
}

// True when SYM's type is a struct, union or enum defined in another unit. The auxiliary entries
// then read: type record, relative index with the escape file number, and the word -1. An entry
// that can't be read counts as not opaque.
bool ecoff_has_opaque_xref(int fd, const ecoff_symr *sym) {
  const ecoff_fdr *fh = fdr_at(fd);
  if (fh == nullptr || sym->index == indexNil) return false;
  const int64_t pos = static_cast<int64_t>(fh->iauxBase) + sym->index;
  ecoff_tir tir;
  if (!aux_tir(fd, pos, fh->fBigendian, &tir)) return false;
  if (tir.bt != btStruct && tir.bt != btUnion && tir.bt != btEnum) return false;
  ecoff_rndxr rn;
  int32_t file;
  return aux_rndx(fd, pos + 1, fh->fBigendian, &rn) && rn.rfd == ecoff_rfd_escape &&
         aux_word(fd, pos + 2, fh->fBigendian, &file) && file == -1;
}

// Follows the relative index at AUX_POS to the symbol that defines a type, and returns how many
// entries the reference takes: 1, or 2 when an escaped file number follows. The count is returned
// on failure too, so the caller can step over the reference. *TPP stays null when nothing was
// found, and *PNAME is set on each path, to a placeholder such as "<illegal>" if need be.
int ecoff_cross_ref(int fd, int64_t aux_pos, type **tpp, int type_code, const char **pname,
                    bool bigend, const char *sym_name) {
  *tpp = nullptr;
  xref_level level;
  ecoff_rndxr rn;
  if (level.too_deep() || !aux_rndx(fd, aux_pos, bigend, &rn)) {
    complaint("bad aux index at symbol %s", sym_name);
    *pname = "<illegal>";
    return 1;
  }
  int result = 1;
  int rf = static_cast<int>(rn.rfd);
  if (rn.rfd == ecoff_rfd_escape) {
    result = 2;
    int32_t isym = 0;
    if (!aux_word(fd, aux_pos + 1, bigend, &isym)) {
      complaint("bad aux index at symbol %s", sym_name);
      *pname = "<illegal>";
      return result;
    }
    rf = isym;
    if (rf == -1) {
      // Defined in another unit: an empty stub that type checking completes.
      *pname = "<undefined>";
      *tpp = empty_type(type_code);
      TYPE_STUB(*tpp) = 1;
      return result;
    }
  }
  // A struct returned by a procedure compiled without debug information.
  if (rn.rfd == ecoff_rfd_escape && rn.index == 0) {
    *pname = "<undefined>";
    return result;
  }
  int xref_fd = ecoff_file_by_rfd(fd, rf);
  const void *raw = xref_fd < 0 ? nullptr : raw_local_symbol(xref_fd, rn.index);
  if (raw == nullptr) {
    *pname = "<illegal>";
    complaint(bad_rfd_format, sym_name, xref_fd, static_cast<int>(rn.index));
    return result;
  }
  ecoff_symr sh;
  ecoff_state().debug_swap->swap_sym_in(ecoff_state().cur_bfd, raw, &sh);
  // Only symbols that can define a type are accepted: the listed kinds in the scInfo class, or a
  // block in one of the two common classes. Anything else means that the index led to an unrelated
  // record.
  const bool defining = sh.st == stBlock || sh.st == stTypedef || sh.st == stIndirect ||
                        sh.st == stStruct || sh.st == stUnion || sh.st == stEnum;
  if (!((sh.sc == scInfo && defining) ||
        (sh.st == stBlock && (sh.sc == scCommon || sh.sc == scSCommon)))) {
    *pname = "<illegal>";
    complaint(bad_rfd_format, sym_name, xref_fd, static_cast<int>(rn.index));
    return result;
  }
  *pname = local_string(xref_fd, sh.iss);
  // A record met before gives back the same type object, so references to one struct share a
  // single type.
  if (type *pend = ecoff_lookup_pending_type(xref_fd, raw)) {
    *tpp = pend;
    return result;
  }
  const ecoff_fdr *fh = fdr_at(xref_fd);
  // A typedef without a name, or an indirect symbol, defines nothing itself; its index leads to
  // another type record, which has to be followed.
  if ((sh.st == stTypedef && sh.iss == 0) || sh.st == stIndirect) {
    *tpp = forward_declaration(xref_fd, sh, type_code, bigend, sym_name, pname, raw);
    return result;
  }
  if (sh.st == stTypedef)
    *tpp = ecoff_parse_type(xref_fd, fh->iauxBase, sh.index, nullptr, fh->fBigendian, *pname);
  else
    *tpp = empty_type(type_code);
  // For an aggregate this records the still empty type, which later lookups of the same symbol
  // will find. A typedef is recorded only after its parse, so one that refers to itself isn't
  // found here and is ended by the depth limit.
  ecoff_add_pending_type(xref_fd, raw, *tpp);
  return result;
}

// Wraps *TPP in one qualifier and returns the number of auxiliary entries it used. Only arrays use
// any; pointers, functions, volatile and const return 0, and the last two leave the type as it is.
int ecoff_upgrade_type(int fd, type **tpp, unsigned tq, int64_t aux_pos, bool bigend,
                       const char *sym_name) {
  objfile *of = reading_objfile();
  switch (tq) {
    case tqPtr:
      *tpp = pointer_type_of(*tpp);
      return 0;
    case tqProc:
      *tpp = function_type_returning(*tpp);
      return 0;
    case tqArray: {
      int off = 0;
      ecoff_rndxr rndx;
      if (!aux_rndx(fd, aux_pos, bigend, &rndx)) break;
      int rf = static_cast<int>(rndx.rfd);
      if (rndx.rfd == ecoff_rfd_escape) {
        int32_t isym;
        if (!aux_word(fd, aux_pos + 1, bigend, &isym)) break;
        rf = isym;
        // The escaped file number takes up an entry, which moves the bounds and width along by
        // one.
        off = 1;
      }
      int index_fd = ecoff_file_by_rfd(fd, rf);
      const ecoff_fdr *ifh = fdr_at(index_fd);
      type *indx =
          ifh ? ecoff_parse_type(index_fd, ifh->iauxBase, rndx.index, nullptr, bigend, sym_name)
              : nullptr;
      // An index type that is missing or not an integer is replaced by int, so the array can still
      // be built from its bounds.
      if (indx == nullptr || TYPE_CODE(indx) != TYPE_CODE_INT) {
        complaint("illegal array index type for %s, assuming int", sym_name);
        indx = objfile_builtin_types(of)->ot_int;
      }
      int32_t lower, upper, width;
      if (!aux_word(fd, aux_pos + off + 1, bigend, &lower) ||
          !aux_word(fd, aux_pos + off + 2, bigend, &upper) ||
          !aux_word(fd, aux_pos + off + 3, bigend, &width))
        break;
      type *range = make_constant_range_type(nullptr, indx, lower, upper);
      type *element = *tpp;
      *tpp = make_array_type(nullptr, element, range);
      // An element of length 0 is probably an aggregate not yet filled in, so the array's own
      // length isn't final either; the flag marks it for that.
      if (TYPE_LENGTH(element) == 0) TYPE_TARGET_STUB(*tpp) = 1;
      // Relative index, lower bound, upper bound and width make 4 entries, or 5 with an escaped
      // file number. An array with bounds 0 and 9 gets an index range of 0 to 9, ten elements.
      return 4 + off;
    }
    case tqVol:
    case tqConst:
      return 0;
    default:
      complaint("unknown type qualifier 0x%x", tq);
      return 0;
  }
  complaint("bad aux index at symbol %s", sym_name);
  return 0;
}

// Decodes the type record at AUX_BASE + AUX_INDEX in file FD. The entries it calls for follow in a
// fixed order: bit-field width, cross reference, range bounds, then array data for the qualifiers.
// AX must move past each one, or the later steps would decode the wrong entries. Failures in this
// function give int, never null.
type *ecoff_parse_type(int fd, int64_t aux_base, unsigned aux_index, int *bs, bool bigend,
                       const char *sym_name) {
  objfile *of = reading_objfile();
  if (aux_index == indexNil) return int_type();
  const ecoff_fdr *fh = fdr_at(fd);
  if (fh == nullptr || static_cast<int64_t>(aux_index) >= fh->caux) {
    complaint("bad aux index at symbol %s", sym_name);
    return int_type();
  }
  xref_level level;
  if (level.too_deep()) {
    complaint("bad aux index at symbol %s", sym_name);
    return int_type();
  }
  int64_t ax = aux_base + aux_index;
  auto bad_aux = [&] {
    complaint("bad aux index at symbol %s", sym_name);
    return int_type();
  };

  ecoff_tir t;
  if (!aux_tir(fd, ax, bigend, &t)) return bad_aux();
  type *tp = ecoff_basic_type(t.bt, of);
  int type_code = TYPE_CODE_UNDEF;
  if (tp == nullptr) {
    // No ready-made type exists, so TP stays null until one of the cross-reference steps below
    // supplies it; TYPE_CODE says what kind to expect.
    type_code = map_bt_code(t.bt);
    if (type_code == TYPE_CODE_UNDEF) {
      complaint("cannot map ECOFF basic type 0x%x for %s", t.bt, sym_name);
      return int_type();
    }
  }
  ++ax;

  if (t.fBitfield) {
    int32_t width;
    if (!aux_word(fd, ax, bigend, &width)) return bad_aux();
    ++ax;
    // A caller that passes BS wants the width itself and keeps the declared type. Without BS, an
    // 8-bit field of type short becomes char, and one of unsigned short becomes unsigned char.
    if (bs != nullptr) {
      *bs = width;
    } else if (t.bt == btShort && width == 8) {
      tp = ecoff_basic_type(btChar, of);
    } else if (t.bt == btUShort && width == 8) {
      tp = ecoff_basic_type(btUChar, of);
    } else if (t.bt != btEnum) {
      complaint("can't handle TIR fBitfield for %s", sym_name);
    }
  }

  if (t.bt == btIndirect) {
    ecoff_rndxr rn;
    if (!aux_rndx(fd, ax, bigend, &rn)) return bad_aux();
    ++ax;
    int rf = static_cast<int>(rn.rfd);
    if (rn.rfd == ecoff_rfd_escape) {
      int32_t isym;
      if (!aux_word(fd, ax, bigend, &isym)) return bad_aux();
      ++ax;
      if (isym == -1) {
        complaint("unable to cross ref btIndirect for %s", sym_name);
        return int_type();
      }
      rf = isym;
    }
    int xref_fd = ecoff_file_by_rfd(fd, rf);
    const ecoff_fdr *xfh = fdr_at(xref_fd);
    if (xfh == nullptr) return bad_aux();
    // An indirect type points at another type record instead of a symbol, so it is parsed
    // recursively in the target file, with that file's base and byte order.
    tp = ecoff_parse_type(xref_fd, xfh->iauxBase, rn.index, nullptr, xfh->fBigendian, sym_name);
  }

  if (t.bt == btStruct || t.bt == btUnion || t.bt == btEnum || t.bt == btSet) {
    const char *name = nullptr;
    ax += ecoff_cross_ref(fd, ax, &tp, type_code, &name, bigend, sym_name);
    if (tp == nullptr) tp = empty_type(type_code);
    // Cross references to qualified aggregates point at the pointer or
    // array: the aggregate is what they qualify.
    while ((TYPE_CODE(tp) == TYPE_CODE_PTR || TYPE_CODE(tp) == TYPE_CODE_ARRAY) &&
           TYPE_TARGET_TYPE(tp) != nullptr)
      tp = TYPE_TARGET_TYPE(tp);
    if (TYPE_CODE(tp) != TYPE_CODE_STRUCT && TYPE_CODE(tp) != TYPE_CODE_UNION &&
        TYPE_CODE(tp) != TYPE_CODE_ENUM) {
      complaint("unexpected type code for %s", sym_name);
    } else {
      // The reference may have been given another kind than the one this record names. Struct
      // against union is settled quietly; only a mix-up with an enum is reported. The code is
      // changed in the type object itself, so others that share it through the pending list see
      // the change.
      if ((TYPE_CODE(tp) == TYPE_CODE_ENUM) != (type_code == TYPE_CODE_ENUM))
        complaint("guessed tag type of %s incorrectly", sym_name);
      if (TYPE_CODE(tp) != type_code) type_set_code(tp, type_code);
      name_type(tp, name);
    }
  }

  if (t.bt == btRange) {
    const char *name = nullptr;
    ax += ecoff_cross_ref(fd, ax, &tp, TYPE_CODE_RANGE, &name, bigend, sym_name);
    if (tp == nullptr) tp = empty_type(TYPE_CODE_RANGE);
    if (TYPE_CODE(tp) != TYPE_CODE_RANGE)
      complaint("unexpected type code for %s", sym_name);
    else
      name_type(tp, name);
  }

  if (t.bt == btTypedef) {
    const char *name = nullptr;
    ax += ecoff_cross_ref(fd, ax, &tp, TYPE_CODE_ERROR, &name, bigend, sym_name);
    if (tp == nullptr) {
      complaint("unable to cross ref btTypedef for %s", sym_name);
      tp = int_type();
    }
  }

  if (t.bt == btRange && TYPE_CODE(tp) == TYPE_CODE_RANGE) {
    int32_t low, high;
    // The two bounds come after the cross reference, so AX points at them only once that step has
    // run.
    if (!aux_word(fd, ax, bigend, &low) || !aux_word(fd, ax + 1, bigend, &high)) return bad_aux();
    ax += 2;
    TYPE_NFIELDS(tp) = 0;
    auto *bounds =
        static_cast<range_bounds_record *>(type_obstack_zalloc(tp, sizeof(range_bounds_record)));
    bounds->low.kind = PROP_CONST;
    bounds->low.data.const_val = low;
    bounds->high.kind = PROP_CONST;
    bounds->high.data.const_val = high;
    TYPE_RANGE_DATA(tp) = bounds;
  }

  // Qualifiers, tq0 first; a continued record carries six more.
  for (;;) {
    int applied = 0;
    // Qualifiers wrap from the inside out: with int as the base, tqPtr followed by tqArray gives
    // an array of pointers to int. The first tqNil ends the list.
    while (applied < 6 && t.tq[applied] != tqNil) {
      ax += ecoff_upgrade_type(fd, &tp, t.tq[applied], ax, bigend, sym_name);
      ++applied;
    }
    if (!t.continued) break;
    // A record may continue only when all six of its slots are in use; a continuation after a gap
    // is reported and not read.
    if (applied < 6) {
      complaint("illegal TIR continued for %s", sym_name);
      break;
    }
    // Overwrites T. From here on only the new record's qualifiers and continued flag matter, since
    // the base type is already settled in TP.
    if (!aux_tir(fd, ax, bigend, &t)) return bad_aux();
    ++ax;
  }
  return tp;
}

// Calls the key function for its side effect, so the slot is registered at start-up and not when
// the first basic type is asked for.
void _initialize_mdebugread_types() { ecoff_basic_type_key(); }
