// The CTF symbol reader: walks what the CTF library reports of a container
// (types, variables, data objects and functions by symbol index) into one
// partial symtab per objfile and, on expansion, debugger types and symbols.
#include "zek/readers/ctfread.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/value/type_compare.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/registry.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symfile.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/ctfread";

// Types nest through pointers, qualifiers, arrays and member structs; a
// hostile container may chain or cycle them, so the walk stops this deep.
constexpr int max_ctf_type_depth = 256;

using ctf_type_map = std::unordered_map<ctf_type_id, type *>;

// What one expansion tracks besides the type map.
struct ctf_expansion_state {
  // Structures, unions and enums whose members were attached (or are being).
  std::unordered_set<ctf_type_id> filled;
  int depth = 0;
};

struct ctf_read_context : psymtab_record_of<psymtab_record_kind::ctf_archive> {
  ctf_file *fp;
  objfile *of;
  buildsym_compunit *builder;
  ctf_expansion_state *state;
};

void free_container(void *, void *value) {
  auto *fp = static_cast<ctf_file *>(value);
  ctf_archive_handle *arc = ctf_archive_of(fp);
  ctf_file_close(fp);
  if (arc) ctf_arc_release(arc);
}

void free_type_map(void *, void *value) { delete static_cast<ctf_type_map *>(value); }

registry_data *container_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_container);
  return key;
}

registry_data *type_map_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_type_map);
  return key;
}

const char *last_error_text(ctf_file *fp) { return ctf_error_text(ctf_last_error(fp)); }

// The type's own name as a heap string (empty for unnamed types and errors).
std::string plain_name(ctf_file *fp, ctf_type_id tid) {
  char *raw = ctf_type_plain_name(fp, tid);
  std::string name = raw ? raw : "";
  std::free(raw);
  return name;
}

// The type's own name copied to the objfile, or null when it has none.
const char *saved_name(const ctf_read_context *ccp, ctf_type_id tid) {
  std::string name = plain_name(ccp->fp, tid);
  if (name.empty()) return nullptr;
  return static_cast<const char *>(
      obstack_copy0(&ccp->of->objfile_obstack, name.data(), name.size()));
}

type *unknown_type(objfile *of) { return objfile_builtin_types(of)->ot_error; }

int text_section_index(objfile *of) {
  if (of->sect_index_text == -1)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_text not initialized");
  return of->sect_index_text;
}

uint64_t byte_size(ctf_file *fp, ctf_type_id tid) {
  long size = ctf_type_byte_size(fp, tid);
  return size > 0 ? static_cast<uint64_t>(size) : 0;
}

void set_library_alignment(type *t, ctf_file *fp, ctf_type_id tid) {
  long align = ctf_type_alignment(fp, tid);
  if (align <= 0) return;
  // A type's size stands for its alignment; a damaged size need not be
  // a power of two, and then the type keeps its natural alignment.
  if ((align & (align - 1)) != 0) {
    complaint("ctf_type_align: alignment %ld of type %ld is not a power of two", align, tid);
    return;
  }
  (void)set_type_align(t, static_cast<unsigned long>(align));
}

// Counts one level of the type walk; refuses to go deeper than the limit.
class nesting {
 public:
  explicit nesting(ctf_read_context *ccp) : m_state(ccp->state) { ++m_state->depth; }
  ~nesting() { --m_state->depth; }
  nesting(const nesting &) = delete;
  nesting &operator=(const nesting &) = delete;
  bool too_deep() const { return m_state->depth > max_ctf_type_depth; }

 private:
  ctf_expansion_state *m_state;
};

type *read_ctf_type(ctf_read_context *ccp, ctf_type_id tid);
void process_struct_members(ctf_read_context *ccp, ctf_type_id tid, type *t);

// The recorded type of an id, else the type read for it now.
type *recorded_or_read(ctf_read_context *ccp, ctf_type_id tid) {
  type *t = lookup_type_of_id(ccp->of, tid);
  return t ? t : read_ctf_type(ccp, tid);
}

// ---- Symbols

void bind_symbol_address(ctf_read_context *ccp, symbol *sym, const char *name) {
  objfile *of = ccp->of;
  bound_minimal_symbol msym = lookup_minimal_symbol(name, nullptr, of);
  if (msym.minsym == nullptr) return;
  if (msym.minsym->section_index < 0)
    raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
  sym->value.address = get_msymbol_address(of, msym.minsym);
  sym->set_aclass_index(LOC_STATIC);
  sym->section_index = msym.minsym->section_index;
}

symbol *new_c_symbol(ctf_read_context *ccp, const char *name, type *t, int domain, int aclass) {
  objfile *of = ccp->of;
  symbol *sym = new_symbol(of);
  sym->lang = language_c;
  symbol_set_names(sym, name, true, of->shared_data);
  sym->domain = domain;
  sym->set_aclass_index(aclass);
  sym->sym_type = t ? t : unknown_type(of);
  append_pending_symbol(sym, ccp->builder->global_symbols());
  return sym;
}

// The symbol of a named type, by the kind of the id.
symbol *new_ctf_symbol(ctf_read_context *ccp, type *t, ctf_type_id tid) {
  std::string name = plain_name(ccp->fp, tid);
  if (name.empty()) return nullptr;
  int domain = VAR_DOMAIN, aclass = LOC_OPTIMIZED_OUT;
  switch (ctf_type_kind_of(ccp->fp, tid)) {
    case CTF_K_STRUCT:
    case CTF_K_UNION:
    case CTF_K_ENUM:
      domain = STRUCT_DOMAIN;
      aclass = LOC_TYPEDEF;
      break;
    case CTF_K_FUNCTION:
      aclass = LOC_STATIC;
      break;
    case CTF_K_CONST:
      if (t && TYPE_CODE(t) == TYPE_CODE_VOID) t = objfile_builtin_types(ccp->of)->ot_int;
      break;
    case CTF_K_TYPEDEF:
    case CTF_K_INTEGER:
    case CTF_K_FLOAT:
      aclass = LOC_TYPEDEF;
      break;
    default:
      break;
  }
  return new_c_symbol(ccp, name.c_str(), t, domain, aclass);
}

// ---- Type readers: each records its result under the id.

type *float_of_bits(objfile *of, int bits, const char *name) {
  zekarch_float_formats formats =
      of->arch ? zekarch_floatformat_for_type(of->arch, name, bits) : nullptr;
  if (formats) return init_type_float(of, bits, name, formats);
  return init_type(of, TYPE_CODE_ERROR, bits, name);
}

type *read_base_type(ctf_read_context *ccp, ctf_type_id tid) {
  objfile *of = ccp->of;
  ctf_file *fp = ccp->fp;
  ctf_encoding_info cet;
  if (ctf_type_encoding(fp, tid, &cet) != 0) {
    complaint("ctf_type_encoding read_base_type failed - %s", last_error_text(fp));
    return nullptr;
  }
  const char *name = saved_name(ccp, tid);
  if (name == nullptr) {
    if (char *full = ctf_type_aname(fp, tid)) {
      name =
          static_cast<const char *>(obstack_copy0(&of->objfile_obstack, full, std::strlen(full)));
      std::free(full);
    } else {
      complaint("ctf_type_aname read_base_type failed - %s", last_error_text(fp));
    }
  }
  const int bits = static_cast<int>(cet.bits);
  const int int_bit = of->arch ? zekarch_int_bit(of->arch) : 32;
  type *t;
  int kind = ctf_type_kind_of(fp, tid);
  if (kind == CTF_K_INTEGER) {
    const bool is_unsigned = (cet.format & 1) == 0;
    if (cet.format & 2)
      t = init_type_character(of, 8, is_unsigned, name);
    else if (cet.format & 4)
      t = init_type_boolean(of, int_bit, is_unsigned, name);
    else
      t = init_type_integer(of, bits != 0 && bits % 8 == 0 ? bits : int_bit, is_unsigned, name);
  } else if (kind == CTF_K_FLOAT) {
    uint32_t f = cet.format;
    if ((f & 0xA) == 0xA || (f & 0xB) == 0xB || (f & 0xC) == 0xC)
      t = init_type_complex(of, name, float_of_bits(of, bits / 2, nullptr));
    else
      t = float_of_bits(of, bits, name);
  } else {
    complaint("read_base_type: unsupported base kind (%d)", kind);
    t = init_type(of, TYPE_CODE_ERROR, bits, name);
  }
  if (name && std::strcmp(name, "char") == 0) TYPE_NOSIGN(t) = 1;
  return record_type_of_id(of, tid, t);
}

type *read_array_type(ctf_read_context *ccp, ctf_type_id tid) {
  objfile *of = ccp->of;
  ctf_file *fp = ccp->fp;
  ctf_array_info_rec ar;
  if (ctf_array_info(fp, tid, &ar) < 0) {
    complaint("ctf_array_info read_array_type failed - %s", last_error_text(fp));
    return nullptr;
  }
  // An element type that comes later in the container is read now.
  type *element = recorded_or_read(ccp, ar.contents);
  if (element == nullptr) return nullptr;
  type *index = lookup_type_of_id(of, ar.index);
  if (index == nullptr) index = objfile_builtin_types(of)->ot_int;
  dynamic_prop low{}, high{};
  low.kind = PROP_CONST;
  low.data.const_val = 0;
  if (ar.count > 1) {
    high.kind = PROP_CONST;
    high.data.const_val = static_cast<int64_t>(ar.count) - 1;
  } else {
    high.kind = PROP_UNDEFINED;
  }
  type *range = create_range_type(nullptr, index, &low, &high, 0);
  type *t = make_array_type(nullptr, element, range);
  if (ar.count <= 1) {
    t->length = 0;
    TYPE_TARGET_STUB(t) = 1;
  } else {
    t->length = byte_size(fp, tid);
  }
  set_library_alignment(t, fp, tid);
  return record_type_of_id(of, tid, t);
}

type *read_ctf_function_type(ctf_read_context *ccp, ctf_type_id tid) {
  objfile *of = ccp->of;
  ctf_file *fp = ccp->fp;
  type *t = init_type(of, TYPE_CODE_FUNC, 8, saved_name(ccp, tid));
  ctf_function_info fi;
  type *rettype = nullptr;
  if (ctf_function_type_info(fp, tid, &fi) == 0) rettype = recorded_or_read(ccp, fi.return_type);
  // A function type always has a return type for the printers to show.
  TYPE_TARGET_TYPE(t) = rettype ? rettype : objfile_builtin_types(of)->ot_void;
  set_library_alignment(t, fp, tid);
  return record_type_of_id(of, tid, t);
}

type *read_ctf_struct_type(ctf_read_context *ccp, ctf_type_id tid) {
  ctf_file *fp = ccp->fp;
  int code = ctf_type_kind_of(fp, tid) == CTF_K_UNION ? TYPE_CODE_UNION : TYPE_CODE_STRUCT;
  type *t = init_type(ccp->of, code, 0, saved_name(ccp, tid));
  t->length = byte_size(fp, tid);
  set_library_alignment(t, fp, tid);
  return record_type_of_id(ccp->of, tid, t);
}

type *read_ctf_enum_type(ctf_read_context *ccp, ctf_type_id tid) {
  ctf_file *fp = ccp->fp;
  type *t = init_type(ccp->of, TYPE_CODE_ENUM, 0, saved_name(ccp, tid));
  t->length = byte_size(fp, tid);
  set_library_alignment(t, fp, tid);
  TYPE_TARGET_TYPE(t) = nullptr;
  return record_type_of_id(ccp->of, tid, t);
}

constexpr char const_base_complaint[] = "read_const_type: NULL base type (%ld)";
constexpr char restrict_base_complaint[] = "read_restrict_type: NULL base type (%ld)";
constexpr char volatile_base_complaint[] = "read_volatile_type: NULL base type (%ld)";
constexpr char pointer_base_complaint[] = "read_pointer_type: NULL target type (%ld)";

// The base of a qualifier or pointer: the recorded or read type of the
// referenced id, else the placeholder with the reader's complaint (each
// reader's own text, counted apart).
type *qualified_base(ctf_read_context *ccp, ctf_type_id btid, const char *complaint_format) {
  type *base = recorded_or_read(ccp, btid);
  if (base == nullptr) {
    complaint(complaint_format, btid);
    base = unknown_type(ccp->of);
  }
  return base;
}

type *read_const_type(ctf_read_context *ccp, ctf_type_id tid, ctf_type_id btid) {
  type *base = qualified_base(ccp, btid, const_base_complaint);
  type *t = make_cv_type(1, TYPE_VOLATILE(base), base);
  return record_type_of_id(ccp->of, tid, t);
}

type *read_restrict_type(ctf_read_context *ccp, ctf_type_id tid, ctf_type_id btid) {
  type *base = qualified_base(ccp, btid, restrict_base_complaint);
  return record_type_of_id(ccp->of, tid, make_restrict_variant(base));
}

type *read_volatile_type(ctf_read_context *ccp, ctf_type_id tid, ctf_type_id btid) {
  type *base = qualified_base(ccp, btid, volatile_base_complaint);
  type *t;
  if (ctf_type_kind_of(ccp->fp, btid) == CTF_K_ARRAY && TYPE_CODE(base) == TYPE_CODE_ARRAY) {
    // The qualifier belongs to the elements: copy each array level so that
    // the unqualified array keeps its own element type.
    t = copy_type(base);
    type *inner = t;
    while (TYPE_TARGET_TYPE(inner) && TYPE_CODE(TYPE_TARGET_TYPE(inner)) == TYPE_CODE_ARRAY) {
      TYPE_TARGET_TYPE(inner) = copy_type(TYPE_TARGET_TYPE(inner));
      inner = TYPE_TARGET_TYPE(inner);
    }
    if (type *element = TYPE_TARGET_TYPE(inner))
      TYPE_TARGET_TYPE(inner) = make_cv_type(TYPE_CONST(element), 1, element);
  } else {
    t = make_cv_type(TYPE_CONST(base), 1, base);
  }
  return record_type_of_id(ccp->of, tid, t);
}

type *read_pointer_type(ctf_read_context *ccp, ctf_type_id tid, ctf_type_id btid) {
  type *base = qualified_base(ccp, btid, pointer_base_complaint);
  type *t = pointer_type_of(base);
  set_library_alignment(t, ccp->fp, tid);
  return record_type_of_id(ccp->of, tid, t);
}

type *read_typedef_type(ctf_read_context *ccp, ctf_type_id tid) {
  objfile *of = ccp->of;
  type *t = init_type(of, TYPE_CODE_TYPEDEF, 0, saved_name(ccp, tid));
  // Recorded first, so that the walk of its target finds it.
  record_type_of_id(of, tid, t);
  ctf_type_id btid = ctf_type_referenced(ccp->fp, tid);
  type *target = btid == tid ? nullptr : lookup_type_of_id(of, btid);
  TYPE_TARGET_TYPE(t) = target;
  TYPE_TARGET_STUB(t) = target != nullptr;
  return t;
}

type *read_ctf_type(ctf_read_context *ccp, ctf_type_id tid) {
  nesting level(ccp);
  if (level.too_deep()) {
    complaint("read_ctf_type: type nesting too deep (%ld)", tid);
    return nullptr;
  }
  ctf_file *fp = ccp->fp;
  switch (ctf_type_kind_of(fp, tid)) {
    case CTF_K_STRUCT:
    case CTF_K_UNION:
      return read_ctf_struct_type(ccp, tid);
    case CTF_K_ENUM:
      return read_ctf_enum_type(ccp, tid);
    case CTF_K_FUNCTION:
      return read_ctf_function_type(ccp, tid);
    case CTF_K_CONST:
      return read_const_type(ccp, tid, ctf_type_referenced(fp, tid));
    case CTF_K_VOLATILE:
      return read_volatile_type(ccp, tid, ctf_type_referenced(fp, tid));
    case CTF_K_RESTRICT:
      return read_restrict_type(ccp, tid, ctf_type_referenced(fp, tid));
    case CTF_K_POINTER:
      return read_pointer_type(ccp, tid, ctf_type_referenced(fp, tid));
    case CTF_K_INTEGER:
    case CTF_K_FLOAT:
      return read_base_type(ccp, tid);
    case CTF_K_ARRAY:
      return read_array_type(ccp, tid);
    case CTF_K_TYPEDEF:
      return read_typedef_type(ccp, tid);
    default:
      return nullptr;
  }
}

// ---- Members and enumerators

struct member_collector {
  std::vector<type_field> fields;
  ctf_read_context *ccp;
  type *owner;
};

void attach_fields(type *t, const std::vector<type_field> &fields) {
  if (fields.empty()) return;
  TYPE_NFIELDS(t) = static_cast<short>(fields.size());
  auto *out = static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * fields.size()));
  std::memcpy(static_cast<void *>(out), fields.data(), sizeof(type_field) * fields.size());
  TYPE_FIELDS(t) = out;
}

int ctf_add_member_cb(const char *name, ctf_type_id tid, unsigned long offset, void *arg) {
  auto *mc = static_cast<member_collector *>(arg);
  ctf_read_context *ccp = mc->ccp;
  ctf_file *fp = ccp->fp;
  // A field count is a short: members past it are not kept.
  if (mc->fields.size() >= 0x7fff) return 0;
  type *t = recorded_or_read(ccp, tid);
  if (t == nullptr) {
    complaint("ctf_add_member_cb: %s has NO type (%ld)", name, tid);
    t = record_type_of_id(ccp->of, tid, unknown_type(ccp->of));
  }
  int kind = ctf_type_kind_of(fp, tid);
  if (kind == CTF_K_STRUCT || kind == CTF_K_UNION) process_struct_members(ccp, tid, t);
  type_field f{};
  f.name =
      static_cast<const char *>(obstack_copy0(&ccp->of->objfile_obstack, name, std::strlen(name)));
  f.field_type = t;
  f.loc_kind = FIELD_LOC_KIND_BITPOS;
  // The library gives member offsets in bits, as fields keep them.
  f.loc.bitpos = static_cast<int64_t>(offset);
  ctf_encoding_info cet;
  if ((kind == CTF_K_INTEGER || kind == CTF_K_FLOAT || kind == CTF_K_ENUM) &&
      ctf_type_referenced(fp, tid) != CTF_BAD_ID && ctf_type_encoding(fp, tid, &cet) == 0)
    f.bitsize = cet.bits & 0x0fffffff;
  mc->fields.push_back(f);
  return 0;
}

int add_enumerator_field(const char *name, int value, void *arg) {
  auto *mc = static_cast<member_collector *>(arg);
  if (mc->fields.size() >= 0x7fff) return 0;
  objfile *of = mc->ccp->of;
  type_field f{};
  f.name = static_cast<const char *>(obstack_copy0(&of->objfile_obstack, name, std::strlen(name)));
  f.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  f.loc.enumval = value;
  mc->fields.push_back(f);
  if (*name != '\0') {
    symbol *sym = new_c_symbol(mc->ccp, name, mc->owner, VAR_DOMAIN, LOC_CONST);
    sym->value.ivalue = value;
  }
  return 0;
}

void process_struct_members(ctf_read_context *ccp, ctf_type_id tid, type *t) {
  ctf_expansion_state *state = ccp->state;
  if (state->filled.contains(tid)) return;
  // Too deep now: the type's own entry fills it later.
  nesting level(ccp);
  if (level.too_deep()) return;
  state->filled.insert(tid);
  member_collector mc{{}, ccp, t};
  if (ctf_member_iter(ccp->fp, tid, ctf_add_member_cb, &mc) < 0)
    complaint("ctf_member_iter process_struct_members failed - %s", last_error_text(ccp->fp));
  attach_fields(t, mc.fields);
  new_ctf_symbol(ccp, t, tid);
}

void process_enum_type(ctf_read_context *ccp, ctf_type_id tid, type *t) {
  ccp->state->filled.insert(tid);
  member_collector mc{{}, ccp, t};
  if (ctf_enum_iter(ccp->fp, tid, add_enumerator_field, &mc) < 0)
    complaint("ctf_enum_iter process_enum_type failed - %s", last_error_text(ccp->fp));
  attach_fields(t, mc.fields);
  new_ctf_symbol(ccp, t, tid);
}

int add_type_entry(ctf_type_id tid, void *arg) {
  auto *ccp = static_cast<ctf_read_context *>(arg);
  ctf_file *fp = ccp->fp;
  int kind = ctf_type_kind_of(fp, tid);
  type *t = lookup_type_of_id(ccp->of, tid);
  // A structure or enum read earlier through a reference still needs its
  // members.
  const bool has_members = kind == CTF_K_STRUCT || kind == CTF_K_UNION || kind == CTF_K_ENUM;
  if (t && (!has_members || ccp->state->filled.contains(tid))) return 0;
  switch (kind) {
    case CTF_K_STRUCT:
    case CTF_K_UNION:
      process_struct_members(ccp, tid, t ? t : read_ctf_struct_type(ccp, tid));
      break;
    case CTF_K_ENUM:
      process_enum_type(ccp, tid, t ? t : read_ctf_enum_type(ccp, tid));
      break;
    case CTF_K_UNKNOWN:
    case CTF_K_FORWARD:
    case CTF_K_SLICE:
      break;
    default:
      // Every other kind is read as a reference to it would be.
      new_ctf_symbol(ccp, read_ctf_type(ccp, tid), tid);
      break;
  }
  return 0;
}

// ---- Variables, data objects and functions

// A variable of a recorded type, at its minimal symbol when there is one.
symbol *new_variable_symbol(ctf_read_context *ccp, const char *name, type *t) {
  symbol *sym = new_c_symbol(ccp, name, t, VAR_DOMAIN, LOC_OPTIMIZED_OUT);
  bind_symbol_address(ccp, sym, name);
  return sym;
}

int ctf_add_var_cb(const char *name, ctf_type_id id, void *arg) {
  auto *ccp = static_cast<ctf_read_context *>(arg);
  objfile *of = ccp->of;
  int kind = ctf_type_kind_of(ccp->fp, id);
  switch (kind) {
    case CTF_K_FUNCTION:
      if (std::strcmp(name, "main") == 0) record_objfile_main_name(of, "main", language_c);
      break;
    case CTF_K_INTEGER:
    case CTF_K_FLOAT:
    case CTF_K_POINTER:
    case CTF_K_ARRAY:
    case CTF_K_TYPEDEF:
    case CTF_K_VOLATILE:
    case CTF_K_CONST:
    case CTF_K_RESTRICT:
      if (type *t = lookup_type_of_id(of, id)) new_variable_symbol(ccp, name, t);
      break;
    case CTF_K_STRUCT:
    case CTF_K_UNION:
    case CTF_K_ENUM: {
      type *t = lookup_type_of_id(of, id);
      if (t == nullptr) {
        complaint("ctf_add_var_cb: %s has NO type (%ld)", name, id);
        t = unknown_type(of);
      }
      new_variable_symbol(ccp, name, t);
      break;
    }
    default:
      complaint("ctf_add_var_cb: kind unsupported (%d)", kind);
      break;
  }
  return 0;
}

// The end of the symbol table, or no symbol table at all.
bool end_of_symbols(ctf_file *fp) {
  int err = ctf_last_error(fp);
  return err == EINVAL || err == ECTF_NOSYMTAB;
}

// A function symbol of the object file's symbol table, typed from its
// function information.
symbol *read_function_symbol(ctf_read_context *ccp, unsigned long idx) {
  objfile *of = ccp->of;
  ctf_file *fp = ccp->fp;
  ctf_function_info finfo;
  if (ctf_symbol_function_info(fp, idx, &finfo) < 0) return nullptr;
  const char *name = ctf_symbol_name_of(fp, idx);
  if (name == nullptr || *name == '\0') return nullptr;
  std::vector<ctf_type_id> argv(finfo.argc);
  if (finfo.argc > 0 && ctf_symbol_function_args(fp, idx, finfo.argc, argv.data()) < 0)
    return nullptr;
  type *ftype = init_type(of, TYPE_CODE_FUNC, 8, nullptr);
  type *rettype = lookup_type_of_id(of, finfo.return_type);
  TYPE_TARGET_TYPE(ftype) = rettype ? rettype : objfile_builtin_types(of)->ot_void;
  if (finfo.flags & CTF_FUNCTION_VARIADIC) TYPE_VARARGS(ftype) = 1;
  std::vector<type_field> params;
  for (ctf_type_id a : argv) {
    if (params.size() >= 0x7fff) break;
    type_field f{};
    type *at = lookup_type_of_id(of, a);
    f.field_type = at ? at : objfile_builtin_types(of)->ot_void;
    params.push_back(f);
  }
  attach_fields(ftype, params);
  return new_c_symbol(ccp, name, ftype, VAR_DOMAIN, LOC_STATIC);
}

void add_symbol_table_entries(ctf_read_context *ccp) {
  ctf_file *fp = ccp->fp;
  for (unsigned long idx = 0;; ++idx) {
    ctf_type_id tid = ctf_find_by_symbol(fp, idx);
    symbol *sym = nullptr;
    if (tid != CTF_BAD_ID) {
      const char *name = ctf_symbol_name_of(fp, idx);
      type *t = lookup_type_of_id(ccp->of, tid);
      if (t && name && *name) sym = new_c_symbol(ccp, name, t, VAR_DOMAIN, LOC_OPTIMIZED_OUT);
    } else if (end_of_symbols(fp)) {
      break;
    }
    if (sym == nullptr) sym = read_function_symbol(ccp, idx);
    if (sym == nullptr) continue;
    bind_symbol_address(ccp, sym, sym->linkage_name);
  }
}

// ---- Partial symbols

struct psymtab_scan {
  ctf_file *fp;
  objfile *of;
};

int scan_type(ctf_type_id tid, void *arg) {
  auto *scan = static_cast<psymtab_scan *>(arg);
  std::string name = plain_name(scan->fp, tid);
  if (name.empty()) return 0;
  int domain = UNDEF_DOMAIN, aclass = LOC_UNDEF;
  int section = -1;
  switch (ctf_type_kind_of(scan->fp, tid)) {
    case CTF_K_UNKNOWN:
    case CTF_K_ARRAY:
      return 0;
    case CTF_K_INTEGER:
    case CTF_K_FLOAT:
    case CTF_K_POINTER:
    case CTF_K_TYPEDEF:
    case CTF_K_VOLATILE:
    case CTF_K_RESTRICT:
      domain = VAR_DOMAIN;
      aclass = LOC_TYPEDEF;
      break;
    case CTF_K_FUNCTION:
    case CTF_K_FORWARD:
      domain = VAR_DOMAIN;
      aclass = LOC_STATIC;
      section = static_cast<short>(text_section_index(scan->of));
      break;
    case CTF_K_STRUCT:
    case CTF_K_UNION:
    case CTF_K_ENUM:
      domain = STRUCT_DOMAIN;
      aclass = LOC_TYPEDEF;
      break;
    case CTF_K_CONST:
      domain = VAR_DOMAIN;
      aclass = LOC_STATIC;
      break;
    default:
      break;
  }
  append_partial_symbol(name, true, domain, aclass, section, SCOPE_GLOBAL, 0, language_c, scan->of);
  return 0;
}

int scan_variable(const char *name, ctf_type_id, void *arg) {
  auto *scan = static_cast<psymtab_scan *>(arg);
  if (*name == '\0') return 0;
  append_partial_symbol(name, true, VAR_DOMAIN, LOC_STATIC, -1, SCOPE_GLOBAL, 0, language_c,
                        scan->of);
  return 0;
}

void scan_symbol_table(psymtab_scan *scan) {
  ctf_file *fp = scan->fp;
  for (unsigned long idx = 0;; ++idx) {
    ctf_function_info finfo;
    if (ctf_find_by_symbol(fp, idx) == CTF_BAD_ID) {
      if (end_of_symbols(fp)) break;
      if (ctf_symbol_function_info(fp, idx, &finfo) < 0) continue;
    }
    const char *name = ctf_symbol_name_of(fp, idx);
    if (name == nullptr || *name == '\0') continue;
    append_partial_symbol(name, true, VAR_DOMAIN, LOC_STATIC, -1, SCOPE_STATIC, 0, language_c,
                          scan->of);
  }
}

void text_range(objfile *of, uint64_t *start, uint64_t *size) {
  *start = *size = 0;
  if (of->ovof == nullptr) return;
  if (vof_section *text = vof_section_by_name(of->ovof, ".text")) {
    *start = text->vma;
    *size = text->size;
  }
}

}  // namespace

type *lookup_type_of_id(objfile *of, ctf_type_id id) {
  auto *map = static_cast<ctf_type_map *>(registry_data_get(&of->data, type_map_key()));
  if (map == nullptr) return nullptr;
  auto found = map->find(id);
  return found == map->end() ? nullptr : found->second;
}

type *record_type_of_id(objfile *of, ctf_type_id id, type *t) {
  auto *map = static_cast<ctf_type_map *>(registry_data_get(&of->data, type_map_key()));
  if (map == nullptr) {
    map = new ctf_type_map(1);
    registry_set_data(&of->data, type_map_key(), map);
  }
  auto [slot, added] = map->try_emplace(id, t);
  if (!added) {
    complaint("An internal ZEK problem: ctf_ id_t %ld type already set", id);
    slot->second = t;
  }
  return t;
}

void expand_ctf_symtab(partial_symtab *pst, objfile *of) {
  if (pst->readin) {
    report_warning("bug: psymtab for %s is already read in.", pst->filename);
    return;
  }
  if (zek_session.info_verbose) {
    stdout_printf_paged("Reading in CTF data for %s...", pst->filename);
    zek_stdout->flush_output();
  }
  auto *ccp = psymtab_record<ctf_read_context>(pst);
  uint64_t start, size;
  text_range(of, &start, &size);
  buildsym_compunit builder(of, of->name.c_str(), nullptr, language_c, start);
  builder.set_debug_format_text("ctf");
  ctf_expansion_state state;
  ccp->builder = &builder;
  ccp->state = &state;
  scope_exit reset_context([ccp] {
    ccp->builder = nullptr;
    ccp->state = nullptr;
  });

  zek_assert_as(!pst->readin, "!pst->readin");
  if (ctf_type_iter(ccp->fp, add_type_entry, ccp) < 0)
    complaint("ctf_type_iter psymtab_to_symtab failed - %s", last_error_text(ccp->fp));
  if (ctf_variable_iter(ccp->fp, ctf_add_var_cb, ccp) < 0)
    complaint("ctf_variable_iter psymtab_to_symtab failed - %s", last_error_text(ccp->fp));
  add_symbol_table_entries(ccp);
  pst->readin = true;

  pst->raw_text_low = start;
  psymtab_set_text_high(pst, start + size);
  int section = text_section_index(of);
  pst->cust = builder.end_symtab(start + size, section);
  if (zek_session.info_verbose) stdout_printf_paged("done.\n");
}

void build_ctf_partial_symtab_from(objfile *of, ctf_archive_handle *arc) {
  int err = 0;
  ctf_file *fp = ctf_arc_open_by_name(arc, nullptr, &err);
  if (fp == nullptr) {
    ctf_arc_release(arc);
    raise_error("ctf_arc_open_by_name failed on %s - %s", objfile_name(of), ctf_error_text(err));
  }
  registry_set_data(&of->data, container_key(), fp);

  partial_symtab *pst = begin_partial_symtab(of, objfile_name(of), 0);
  auto *ccp = new (obstack_alloc(&of->objfile_obstack, sizeof(ctf_read_context)))
      ctf_read_context{{}, fp, of, nullptr, nullptr};
  pst->read_in_data = ccp;
  pst->reader = &ctf_debug_reader;

  psymtab_scan scan{fp, of};
  if (ctf_type_iter(fp, scan_type, &scan) < 0)
    complaint("ctf_type_iter scan_partial_symbols failed - %s", last_error_text(fp));
  if (ctf_variable_iter(fp, scan_variable, &scan) < 0)
    complaint("ctf_variable_iter scan_partial_symbols failed - %s", last_error_text(fp));
  scan_symbol_table(&scan);
  finish_partial_symtab(of, pst);
}

void build_ctf_partial_symtab(objfile *of) {
  int err = 0;
  ctf_archive_handle *arc = ctf_vofopen(of->ovof, &err);
  if (arc == nullptr)
    raise_error("ctf_vofopen failed on %s - %s", objfile_name(of), ctf_error_text(err));
  build_ctf_partial_symtab_from(of, arc);
}

void ctf_read_partial_symbols(objfile *of) {
  try {
    build_ctf_partial_symtab(of);
  } catch (const zek_exception &ex) {
    if (ex.reason != RETURN_ERROR) throw;
    report_exception(zek_stderr, ex);
  }
}

namespace {
// The CTF reader registered for ELF files: the ELF reader hands it a file
// with CTF and neither DWARF nor a separate debug file, and the objfile is
// read through the partial symtab it builds.
class elf_ctf_reader final : public psymbol_reader {
 public:
  const debug_info_reader *read_elf_debug_info(objfile *of) const override {
    ctf_read_partial_symbols(of);
    return this;
  }
  void expand_psymtab(partial_symtab *pst, objfile *of) const override {
    expand_ctf_symtab(pst, of);
  }
};

const elf_ctf_reader elf_ctf;

}  // namespace

// Before any objfile is read: ELF files hand their CTF to it.
void _install_ctfread() { register_debug_reader(debug_info_kind::ctf, &elf_ctf); }

const debug_info_reader &ctf_debug_reader = elf_ctf;

void _initialize_ctfread() {
  container_key();
  type_map_key();
}
