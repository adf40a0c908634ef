// ECOFF symbols and procedures: each local record of a descriptor being
// expanded, and each of its externals, becomes a symbol, a block or a
// struct, union or enum type, placed by the lexical-context stack; the
// procedure descriptors then give each function its frame record.
#include "zek/readers/mdebugread_symbols.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/value/frame_print.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/readers/mdebugread_types.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zeksupport/errors.h"

// Turns ECOFF records into symbols, blocks and types. ecoff_parse_symbol switches on the record's
// type and returns how many records it used, so the caller can step on; ecoff_parse_external sends
// defined globals and labels through the same switch with a null raw pointer. The shared
// ecoff_state() holds a stack of frames whose top names the current block, type, field and
// procedure; a record that opens a scope pushes a frame and its stEnd pops it. end_procedure
// leaves an empty frame record in the function's block, so ecoff_parse_procedure has to run after
// the function's own records.
static const char zek_source_file[] = "zek/mdebugread";

namespace {

const symbol_register_ops ecoff_register_funcs = {ecoff_symbol_register_number};
// The register classes' indices, registered once at start-up: a table, not
// session state.
struct ecoff_symbol_classes {
  // -1 means not yet registered; ecoff_register_symbol_classes must run before a register symbol
  // is parsed, or set_register_class would store -1.
  int ecoff_register_class = -1;
  int ecoff_regparm_class = -1;
};
static ecoff_symbol_classes &ecoff_classes() {
  static ecoff_symbol_classes record;
  return record;
}

ecoff_parse_frame *&top() { return ecoff_state().top_stack; }

// Frames are reused and never given back; they stay reachable here.
ecoff_parse_frame *new_frame() {
  // Held through pointers, so a frame keeps its address when the vector grows.
  static std::vector<std::unique_ptr<ecoff_parse_frame>> frames;
  return frames.emplace_back(std::make_unique<ecoff_parse_frame>()).get();
}

uint64_t section_offset(objfile *of, int index, const char *missing) {
  if (index < 0) raise_internal_error(zek_source_file, __LINE__, "%s", missing);
  return objfile_section_offset(of, index);
}

type *builtin_int(objfile *of) { return objfile_builtin_types(of)->ot_int; }

const char *record_name(const ecoff_symr &sh, const unsigned char *raw) {
  // An external comes with a null RAW, and its iss indexes the external strings instead. A missing
  // string becomes empty, so callers can compare names without a null check.
  const char *name =
      raw ? ecoff_local_string(ecoff_state().cur_fdr, sh.iss) : ecoff_external_string(sh.iss);
  return name ? name : "";
}

// The record K places after the current one in its descriptor, or null.
bool record_after(int k, ecoff_symr *out, const unsigned char **raw = nullptr) {
  const ecoff_reader_state &st = ecoff_state();
  // cur_sdx stays on the record being parsed until ecoff_parse_symbol returns, so K counts from
  // that record and 1 is the next one.
  const unsigned char *r = ecoff_local_record(st.cur_fdr, static_cast<int64_t>(st.cur_sdx) + k);
  if (r == nullptr) return false;
  st.debug_swap->swap_sym_in(st.cur_bfd, r, out);
  if (raw) *raw = r;
  return true;
}

void add_data_symbol(const ecoff_symr &sh, int64_t aux_base, bool bigend, symbol *s, int aclass,
                     block *b, objfile *of, const char *name) {
  s->domain = VAR_DOMAIN;
  s->set_aclass_index(aclass);
  ecoff_add_symbol(s, b);
  if (ecoff_sc_is_undef(sh.sc) || sh.sc == scNil || sh.index == indexNil)
    s->sym_type = objfile_builtin_types(of)->ot_nodebug_data;
  else
    s->sym_type = ecoff_parse_type(ecoff_state().cur_fd, aux_base, sh.index, nullptr, bigend, name);
}

void set_register_class(symbol *s, int aclass) {
  s->set_aclass_index(aclass == LOC_REGPARM_ADDR ? ecoff_classes().ecoff_regparm_class
                                                 : ecoff_classes().ecoff_register_class);
}

block *global_block() { return ecoff_state().blocks[GLOBAL_BLOCK]; }
block *static_block() { return ecoff_state().blocks[STATIC_BLOCK]; }

// Tells from the first member whether a block of unstated kind is an enumeration. Enumerators
// carry no real type: no aux index, or an unqualified nil or void entry. When the aggregate's
// value is 0, index 0 or an unqualified enum entry counts too. An index outside the aux table
// answers no. Entries are 4 bytes, so base 100 and index 5 read byte offset 420.
bool enum_by_member(const ecoff_symr &sh, const ecoff_symr &member, bool bigend) {
  if (member.index == indexNil || (member.index == 0 && sh.value == 0)) return true;
  const ecoff_fdr *f = ecoff_state().cur_fdr;
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  const int64_t at = static_cast<int64_t>(f->iauxBase) + member.index;
  if (di->external_aux == nullptr || member.index >= static_cast<unsigned>(f->caux) ||
      at >= di->iauxMax)
    return false;
  ecoff_tir tir;
  ecoff_state().debug_swap->swap_tir_in(bigend, di->external_aux + 4 * at, &tir);
  return (tir.bt == btNil || tir.bt == btVoid || (tir.bt == btEnum && sh.value == 0)) &&
         tir.tq[0] == tqNil;
}

// An aggregate definition: its type with room for its members, and for an
// enumeration the members themselves.  Returns the records consumed.
int parse_aggregate(const ecoff_symr &sh, const unsigned char *raw, int code, bool bigend,
                    objfile *of, const char *name) {
  ecoff_reader_state &st = ecoff_state();
  st.found_ecoff_debugging_info = true;
  // The frame stays pushed on return. Members not consumed here reach parse_member through it, and
  // the stEnd pops it.
  ecoff_push_context();
  top()->blocktype = stBlock;

  int nfields = 0;
  uint64_t max_value = 0;
  // This pass only looks ahead to count members and settle the kind; cur_sdx does not move.
  for (int k = 1;;) {
    ecoff_symr t;
    if (!record_after(k, &t)) break;
    if (t.st == stEnd) {
      const char *end_name = ecoff_local_string(st.cur_fdr, t.iss);
      if (t.iss == 0 || (end_name && std::strcmp(end_name, name) == 0)) break;
      ++k;
    } else if (t.st == stMember) {
      if (nfields == 0 && code == TYPE_CODE_UNDEF && enum_by_member(sh, t, bigend))
        code = TYPE_CODE_ENUM;
      ++nfields;
      if (static_cast<uint64_t>(t.value) > max_value) max_value = static_cast<uint64_t>(t.value);
      ++k;
    } else if ((t.st == stBlock || t.st == stStruct || t.st == stUnion || t.st == stEnum) &&
               t.index != 0) {
      // Nested definitions are skipped; an index that does not move on
      // would loop.
      const int64_t next = static_cast<int64_t>(t.index) - st.cur_sdx;
      if (next <= k) break;
      k = static_cast<int>(next);
    } else {
      if (t.st != stTypedef && t.st != stIndirect &&
          !(t.st == stBlock || t.st == stStruct || t.st == stUnion || t.st == stEnum))
        complaint("declaration block contains unhandled symbol type %d", static_cast<int>(t.st));
      ++k;
    }
  }
  // With the kind still open, several members all at offset 0 make a union; offsets 0 and 32, or a
  // single member, make a struct.
  if (code == TYPE_CODE_UNDEF)
    code = nfields > 1 && max_value == 0 ? TYPE_CODE_UNION : TYPE_CODE_STRUCT;
  // The field count of a type is 16 bits; members past it are not kept.
  nfields = std::min(nfields, 0x7fff);

  // An earlier reference may have created this type already; it is filled in place so that those
  // uses see the definition.
  type *t = ecoff_lookup_pending_type(st.cur_fd, raw);
  if (t == nullptr) {
    t = init_type(of, code, 0, nullptr);
    ecoff_add_pending_type(st.cur_fd, raw, t);
  }
  if (sh.iss == 0 || *name == '\0' || *name == '.')
    TYPE_NAME(t) = nullptr;
  else
    TYPE_NAME(t) =
        static_cast<const char *>(obstack_copy0(&of->objfile_obstack, name, std::strlen(name)));
  type_set_code(t, code);
  TYPE_LENGTH(t) = static_cast<uint64_t>(sh.value);
  TYPE_NFIELDS(t) = static_cast<short>(nfields);
  TYPE_FIELDS(t) =
      nfields ? static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * nfields))
              : nullptr;

  int consumed = 1;
  if (code == TYPE_CODE_ENUM) {
    // A size of 0, or one equal to the member count, is not taken as bytes: the size of int is
    // used, 4 for a 32-bit int.
    if (TYPE_LENGTH(t) == static_cast<uint64_t>(nfields) || TYPE_LENGTH(t) == 0)
      TYPE_LENGTH(t) = static_cast<uint64_t>(zekarch_int_bit(objfile_architecture(of)) / 8);
    bool negative = false;
    for (int n = 0;; ++n) {
      ecoff_symr m;
      // The test on n keeps writes inside the field array, whose count was capped above.
      if (!record_after(consumed, &m) || m.st != stMember || n >= nfields) break;
      const char *mname = ecoff_local_string(st.cur_fdr, m.iss);
      if (mname == nullptr) mname = "";
      type_field &fld = TYPE_FIELD(t, n);
      fld.loc.enumval = m.value;
      fld.field_type = t;
      fld.name = mname;
      fld.bitsize = 0;
      symbol *e = ecoff_new_symbol(mname, of);
      e->domain = VAR_DOMAIN;
      e->set_aclass_index(LOC_CONST);
      e->value.ivalue = m.value;
      e->sym_type = t;
      // The pushed frame copied the enclosing cur_block, so enumerators, like the tag symbol
      // below, land in the scope around the definition.
      ecoff_add_symbol(e, top()->cur_block);
      negative = negative || m.value < 0;
      ++consumed;
    }
    if (!negative) TYPE_UNSIGNED(t) = 1;
  }
  // parse_member fills this type's fields from index 0.
  top()->cur_type = t;
  top()->cur_field = 0;
  if (sh.iss == 0) return consumed;
  // Without members it is only a declaration: marked as a stub and given no tag symbol.
  if (nfields == 0) {
    TYPE_STUB(t) = 1;
    return consumed;
  }
  symbol *s = ecoff_new_symbol(name, of);
  s->domain = STRUCT_DOMAIN;
  s->set_aclass_index(LOC_TYPEDEF);
  s->value.ivalue = 0;
  s->sym_type = t;
  ecoff_add_symbol(s, top()->cur_block);
  return consumed;
}

// A procedure record: its function symbol and block.  Returns the
// records consumed.
int parse_procedure_symbol(const ecoff_symr &sh, int64_t aux_base, bool bigend, objfile *of,
                           const char *name, uint64_t value) {
  ecoff_reader_state &st = ecoff_state();
  // A stProc outside text makes no symbol and pushes no frame, so its stEnd must be consumed here
  // as well: with two parameters the count is 1 + 2 + 1 = 4.
  if (sh.st == stProc && sh.sc != scText) {
    int count = 1;
    for (;;) {
      ecoff_symr t;
      if (!record_after(count, &t)) break;
      ++count;
      if (t.st == stEnd) break;
      if (t.st != stParam) complaint("unknown symbol type 0x%x", t.st);
    }
    return count;
  }
  symbol *s = ecoff_new_symbol(name, of);
  s->domain = VAR_DOMAIN;
  s->set_aclass_index(LOC_BLOCK);
  type *ret;
  if (ecoff_sc_is_undef(sh.sc) || sh.sc == scNil) {
    ret = builtin_int(of);
  } else {
    ret = ecoff_parse_type(st.cur_fd, aux_base, sh.index + 1, nullptr, bigend, name);
    if (std::strcmp(name, "malloc") == 0 && TYPE_CODE(ret) == TYPE_CODE_VOID)
      ret = pointer_type_of(ret);
  }
  block *b = top()->cur_block;
  // A non-static procedure at file level, or at the address of the procedure around it, goes into
  // the global block; otherwise the symbol stays in the current block. The new block's superblock
  // is the current block in both cases, so lookups from a file-level function pass through the
  // static symbols.
  if (sh.st == stProc && (b == static_block() || value == top()->procadr)) b = global_block();
  ecoff_add_symbol(s, b);
  type *ft = function_type_returning(ret);
  if (s->lang == language_cplus) TYPE_PROTOTYPED(ft) = 1;
  s->sym_type = ft;

  block *fb = new_block(of);
  fb->multidict = multidict_new_linear_expandable(s->lang);
  fb->function = s;
  fb->start = fb->end = value;
  fb->superblock = top()->cur_block;
  s->value.blk = fb;
  ecoff_add_block(fb);

  if (!ecoff_sc_is_undef(sh.sc) && sh.sc != scNil) {
    ecoff_push_context();
    top()->cur_block = fb;
    top()->blocktype = sh.st;
    top()->cur_type = ft;
    // A cur_field of -1 makes parse_member reject a member that turns up directly in a procedure.
    top()->cur_field = -1;
    top()->procadr = value;
    top()->numargs = 0;
  }
  return 1;
}

void end_procedure(const ecoff_symr &sh, objfile *of) {
  ecoff_reader_state &st = ecoff_state();
  block *b = top()->cur_block;
  // The value is the procedure's length, and end still equals start: start 0x1000 and value 0x40
  // give an end of 0x1040.
  b->end += static_cast<uint64_t>(sh.value);
  ecoff_proc_info *info = ecoff_new_proc_info(of);
  info->numargs = top()->numargs;
  ecoff_add_symbol(ecoff_new_efi_symbol(of, info), b);
  // An inner block with both bounds at the procedure's address was recorded without a range of its
  // own; it is widened to cover the whole function.
  for (int i = FIRST_LOCAL_BLOCK; i < st.nblocks; ++i) {
    block *inner = st.blocks[i];
    if (inner->superblock == b && inner->start == top()->procadr && inner->end == top()->procadr) {
      inner->start = b->start;
      inner->end = b->end;
    }
  }
  type *ft = top()->cur_type;
  const int n = top()->numargs;
  // The parameter types become the function type's fields, in the order block_symbols gives them;
  // locals are skipped, and the final count is that of the arguments found.
  if (ft && TYPE_NFIELDS(ft) == 0 && n > 0) {
    auto *fields = static_cast<type_field *>(type_obstack_zalloc(ft, sizeof(type_field) * n));
    int k = 0;
    for (symbol *arg : block_symbols(b)) {
      if (k >= n) break;
      if (!arg->is_argument) continue;
      fields[k].field_type = arg->sym_type;
      fields[k].artificial = 0;
      ++k;
    }
    TYPE_FIELDS(ft) = fields;
    TYPE_NFIELDS(ft) = static_cast<short>(k);
  }
}

void parse_end(const ecoff_symr &sh, objfile *of) {
  // stEnd closes several kinds of scope. The storage class tells an aggregate from code, and the
  // frame's blocktype tells a procedure from an inner block.
  const unsigned kind = top()->blocktype;
  if (sh.sc == scInfo || ecoff_sc_is_common(sh.sc)) {
    top()->cur_type = nullptr;
  } else if (sh.sc == scText && (kind == stProc || kind == stStaticProc)) {
    end_procedure(sh, of);
  } else if (sh.sc == scText && kind == stBlock) {
    // Here the value is an offset from the procedure's start, not a length: procadr 0x1000 and
    // 0x30 give 0x1030.
    top()->cur_block->end = top()->procadr + static_cast<uint64_t>(sh.value);
  } else if (sh.sc == scText && (kind == stNil || kind == stFile)) {
    // The end of a procedure's outermost block or of a file.
  } else {
    complaint("stEnd with storage class %d not handled", static_cast<int>(sh.sc));
  }
  ecoff_pop_context();
}

void parse_member(const ecoff_symr &sh, bool bigend, const char *name) {
  ecoff_parse_frame *f = top();
  type *t = f->cur_type;
  // A member outside a definition, or past the fields counted for it.
  if (t == nullptr || f->cur_field < 0 || f->cur_field >= TYPE_NFIELDS(t) ||
      (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION &&
       TYPE_CODE(t) != TYPE_CODE_ENUM)) {
    complaint("member %s outside the fields of its type", name);
    return;
  }
  // Fields are filled in record order. sh.value is the offset in bits, and bitsize stays 0 unless
  // ecoff_parse_type sets it.
  type_field &fld = TYPE_FIELD(t, f->cur_field++);
  fld.name = name;
  fld.loc.bitpos = sh.value;
  int bitsize = 0;
  fld.field_type = ecoff_parse_type(ecoff_state().cur_fd, ecoff_state().cur_fdr->iauxBase, sh.index,
                                    &bitsize, bigend, name);
  fld.bitsize = static_cast<unsigned>(bitsize) & 0xfffffff;
}

void parse_typedef(const ecoff_symr &sh, int64_t aux_base, const unsigned char *raw, bool bigend,
                   objfile *of, const char *name) {
  ecoff_reader_state &st = ecoff_state();
  st.found_ecoff_debugging_info = true;
  if (sh.iss == 0) return;
  type *t = raw ? ecoff_lookup_pending_type(st.cur_fd, raw) : nullptr;
  if (t == nullptr) {
    t = ecoff_parse_type(st.cur_fd, aux_base, sh.index, nullptr, bigend, name);
    if (raw) ecoff_add_pending_type(st.cur_fd, raw, t);
  }
  if (ecoff_has_opaque_xref(st.cur_fd, &sh)) return;
  symbol *s = ecoff_new_symbol(name, of);
  s->domain = VAR_DOMAIN;
  s->set_aclass_index(LOC_TYPEDEF);
  s->value.blk = top()->cur_block;
  s->sym_type = t;
  ecoff_add_symbol(s, top()->cur_block);
  // An unnamed type takes the typedef's name, so an anonymous struct with fields, declared as foo,
  // is itself named foo. Pointers and functions are left unnamed, as is a struct or union that has
  // no fields.
  if (TYPE_NAME(t) == nullptr && TYPE_CODE(t) != TYPE_CODE_PTR && TYPE_CODE(t) != TYPE_CODE_FUNC &&
      (TYPE_NFIELDS(t) != 0 ||
       (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)))
    TYPE_NAME(t) = s->linkage_name;
}

}  // namespace

void ecoff_register_symbol_classes() {
  if (ecoff_classes().ecoff_register_class >= 0) return;
  ecoff_classes().ecoff_register_class =
      register_symbol_register_impl(LOC_REGISTER, &ecoff_register_funcs);
  ecoff_classes().ecoff_regparm_class =
      register_symbol_register_impl(LOC_REGPARM_ADDR, &ecoff_register_funcs);
}

// The first call makes the bottom frame; later ones copy the top, so an inner scope inherits the
// block, type and procedure address until it sets its own.
void ecoff_push_context() {
  ecoff_parse_frame *&t = top();
  if (t == nullptr) {
    t = new_frame();
    return;
  }
  ecoff_parse_frame *n = t->spare ? t->spare : new_frame();
  // Copying *t overwrites n's own spare link, which leads to the frames above it; it is saved and
  // put back so that they can be reused.
  ecoff_parse_frame *spare = n->spare;
  *n = *t;
  n->spare = spare;
  n->next = t;
  t->spare = n;
  t = n;
}

void ecoff_pop_context() {
  // The bottom frame is kept, so a surplus stEnd cannot leave top() null.
  if (top() && top()->next) top() = top()->next;
}

symbol *ecoff_new_symbol(const char *name, objfile *of) {
  symbol *s = new_symbol(of);
  s->lang = ecoff_state().psymtab_language;
  symbol_set_names(s, name, true, of->shared_data);
  return s;
}

void ecoff_add_symbol(symbol *s, block *b) {
  // The owning symtab comes from the top frame, so cur_st must be set before symbols are added.
  s->sym_symtab = top()->cur_st;
  multidict_add_symbol(b->multidict, s);
}

void ecoff_add_block(block *b) {
  ecoff_reader_state &st = ecoff_state();
  // Room grows 8, 16, 32. Only the pointers are copied, so a block keeps its index and address,
  // but a pointer into st.blocks does not survive a call.
  if (st.nblocks == st.blocks_room) {
    const int room = st.blocks_room ? 2 * st.blocks_room : 8;
    block **grown = new block *[room];
    for (int i = 0; i < st.nblocks; ++i) grown[i] = st.blocks[i];
    delete[] st.blocks;
    st.blocks = grown;
    st.blocks_room = room;
  }
  st.blocks[st.nblocks++] = b;
}

symbol *ecoff_lookup_block_symbol(const char *name, const block *b, int domain, int aclass) {
  // Searches outward from B through its superblocks and takes the first match, so a search begun
  // at the static block also finds global functions.
  for (; b; b = b->superblock)
    for (symbol *s : block_symbols(b))
      if (s->linkage_name && s->linkage_name[0] == name[0] &&
          std::strcmp(s->linkage_name, name) == 0 && s->domain == domain && s->aclass() == aclass)
        return s;
  return nullptr;
}

ecoff_proc_info *ecoff_new_proc_info(objfile *of) {
  void *p = obstack_alloc(&of->objfile_obstack, sizeof(ecoff_proc_info));
  auto *info = new (p) ecoff_proc_info();
  info->pdr.framereg = -1;
  return info;
}

// The symbol is only a carrier: value.bytes holds the pointer to INFO. Its name, LABEL_DOMAIN and
// LOC_CONST must match the lookup in ecoff_parse_procedure.
symbol *ecoff_new_efi_symbol(objfile *of, ecoff_proc_info *info) {
  symbol *s = ecoff_new_symbol(ecoff_efi_symbol_name, of);
  s->domain = LABEL_DOMAIN;
  s->set_aclass_index(LOC_CONST);
  s->sym_type = objfile_builtin_types(of)->ot_void;
  s->value.bytes = reinterpret_cast<const unsigned char *>(info);
  return s;
}

int ecoff_symbol_register_number(symbol *sym, zekarch *arch) {
  return checked_symbol_register(
      sym, arch, zekarch_ecoff_reg_to_regnum(arch, static_cast<int>(sym->value.ivalue)));
}

int ecoff_parse_symbol(const ecoff_symr &sh, int64_t aux_base, const unsigned char *raw,
                       bool bigend, objfile *of) {
  ecoff_reader_state &st = ecoff_state();
  const char *name = record_name(sh, raw);
  uint64_t value = static_cast<uint64_t>(sh.value);
  // Locals and parameters keep the raw value, which is a stack offset or register number rather
  // than a section address.
  const uint64_t unadjusted = value;
  if (sh.sc == scText || sh.sc == scRConst) {
    // stEnd and stBlock values are relative to their procedure and are left alone; a stProc value
    // of 0x200 with a text offset of 0x1000 becomes 0x1200.
    if (sh.st != stEnd && sh.st != stBlock)
      value += section_offset(of, of->sect_index_text, "sect_index_text not initialized");
  } else if (ecoff_sc_is_data(sh.sc)) {
    value += section_offset(of, of->sect_index_data, "sect_index_data not initialized");
  } else if (sh.sc == scBss || sh.sc == scSBss) {
    value += section_offset(of, of->sect_index_bss, "Section index is uninitialized");
  }
  ecoff_parse_frame *f = top();
  switch (sh.st) {
    case stNil:
    case stRegReloc:
    case stForward:
    case stConstant:
    case stIndirect:
      return 1;
    case stGlobal: {
      symbol *s = ecoff_new_symbol(name, of);
      s->value.address = value;
      add_data_symbol(sh, aux_base, bigend, s, LOC_STATIC, global_block(), of, name);
      return 1;
    }
    case stStatic: {
      symbol *s = ecoff_new_symbol(name, of);
      // A common symbol has no address yet, so it is chained under its name's hash instead.
      if (ecoff_sc_is_common(sh.sc))
        stab_state().global_sym_chain[stab_name_hash(s->linkage_name)].push_back(s);
      else
        s->value.address = value;
      add_data_symbol(sh, aux_base, bigend, s, LOC_STATIC, f->cur_block, of, name);
      return 1;
    }
    case stLocal: {
      symbol *s = ecoff_new_symbol(name, of);
      s->value.ivalue = static_cast<int64_t>(unadjusted);
      add_data_symbol(sh, aux_base, bigend, s, LOC_LOCAL, f->cur_block, of, name);
      // Must follow add_data_symbol, which sets LOC_LOCAL.
      if (sh.sc == scRegister) set_register_class(s, LOC_REGISTER);
      return 1;
    }
    case stParam: {
      st.found_ecoff_debugging_info = true;
      ++f->numargs;
      const char *pname = name;
      if (pname[0] == '$' && pname[1] == 't' && pname[2] == '\0') pname = "this";
      symbol *s = ecoff_new_symbol(pname, of);
      s->domain = VAR_DOMAIN;
      s->is_argument = true;
      // scVar is an argument passed by reference, and scVarRegister has the argument's address in
      // a register; classes not named here are plain arguments.
      if (sh.sc == scRegister)
        set_register_class(s, LOC_REGISTER);
      else if (sh.sc == scVar)
        s->set_aclass_index(LOC_REF_ARG);
      else if (sh.sc == scVarRegister)
        set_register_class(s, LOC_REGPARM_ADDR);
      else
        s->set_aclass_index(LOC_ARG);
      s->value.ivalue = static_cast<int64_t>(unadjusted);
      s->sym_type = ecoff_parse_type(st.cur_fd, aux_base, sh.index, nullptr, bigend, name);
      ecoff_add_symbol(s, f->cur_block);
      return 1;
    }
    case stLabel: {
      symbol *s = ecoff_new_symbol(name, of);
      s->domain = VAR_DOMAIN;
      s->set_aclass_index(LOC_LABEL);
      s->value.address = value;
      s->sym_type = builtin_int(of);
      ecoff_add_symbol(s, f->cur_block);
      return 1;
    }
    case stProc:
    case stStaticProc:
      return parse_procedure_symbol(sh, aux_base, bigend, of, name, value);
    case stStruct:
      return parse_aggregate(sh, raw, TYPE_CODE_STRUCT, bigend, of, name);
    case stUnion:
      return parse_aggregate(sh, raw, TYPE_CODE_UNION, bigend, of, name);
    case stEnum:
      return parse_aggregate(sh, raw, TYPE_CODE_ENUM, bigend, of, name);
    case stBlock:
      // An stBlock of class info or common is an aggregate whose kind must be worked out from its
      // members; otherwise it is a lexical scope in code.
      if (sh.sc == scInfo || ecoff_sc_is_common(sh.sc))
        return parse_aggregate(sh, raw, TYPE_CODE_UNDEF, bigend, of, name);
      st.found_ecoff_debugging_info = true;
      ecoff_push_context();
      // The copied blocktype shows that this is a procedure's outermost block. It shares the
      // function's block, and stNil makes its stEnd do nothing but pop; deeper ones get a block of
      // their own, starting at procadr plus the value.
      if (top()->blocktype == stProc || top()->blocktype == stStaticProc) {
        top()->blocktype = stNil;
      } else {
        top()->blocktype = stBlock;
        block *b = new_block(of);
        b->multidict = multidict_new_hashed_expandable(st.psymtab_language);
        b->start = top()->procadr + value;
        b->superblock = top()->cur_block;
        top()->cur_block = b;
        ecoff_add_block(b);
      }
      return 1;
    case stEnd:
      parse_end(sh, of);
      return 1;
    case stMember:
      parse_member(sh, bigend, name);
      return 1;
    case stTypedef:
      parse_typedef(sh, aux_base, raw, bigend, of, name);
      return 1;
    case stFile:
      ecoff_push_context();
      top()->blocktype = stFile;
      return 1;
    default:
      complaint("unknown symbol type 0x%x", sh.st);
      return 1;
  }
}

void ecoff_parse_external(const ecoff_extr &ext, bool bigend, objfile *of) {
  ecoff_reader_state &st = ecoff_state();
  const ecoff_symbolic_info *di = st.debug_info;
  if (ext.ifd >= 0 && ext.ifd < di->ifdMax) {
    st.cur_fd = ext.ifd;
    st.cur_fdr = &di->fdr[ext.ifd];
  } else {
    st.cur_fdr = nullptr;
    // An external with no valid descriptor borrows the first one whose aux entries start at 0; if
    // there is none, cur_fdr stays null and aux_base is 0.
    for (int i = 0; i < di->ifdMax; ++i)
      if (di->fdr[i].iauxBase == 0) {
        st.cur_fd = i;
        st.cur_fdr = &di->fdr[i];
        break;
      }
  }
  const int64_t aux_base = st.cur_fdr ? st.cur_fdr->iauxBase : 0;
  const ecoff_symr &s = ext.asym;
  if (ecoff_sc_is_undef(s.sc) || s.sc == scNil) {
    if (s.st == stNil) return;
    const char *what;
    switch (s.st) {
      case stProc:
      case stStaticProc:
        ++st.n_undef_procs;
        what = "procedure";
        break;
      case stGlobal:
        ++st.n_undef_vars;
        what = "variable";
        break;
      case stLabel:
        ++st.n_undef_labels;
        what = "label";
        break;
      default:
        what = "symbol";
        break;
    }
    ++st.n_undef_symbols;
    if (zek_session.info_verbose)
      stdout_printf_paged("Warning: %s `%s' is undefined (in %s)\n", what, record_name(s, nullptr),
                          st.cur_fdr ? ecoff_fdr_name(st.cur_fdr) : "<stripped file>");
    return;
  }
  // External procedures and commons make no symbol here. The null RAW tells ecoff_parse_symbol to
  // use the external strings.
  if ((s.st == stGlobal || s.st == stLabel) && !ecoff_sc_is_common(s.sc))
    ecoff_parse_symbol(s, aux_base, nullptr, bigend, of);
}

void ecoff_parse_procedure(const ecoff_pdr &pr, compunit_symtab *cust, partial_symtab *) {
  ecoff_reader_state &st = ecoff_state();
  const ecoff_fdr *f = st.cur_fdr;
  const char *name = nullptr;
  // With rss at -1, isym indexes the external symbols; otherwise it is a record number within the
  // descriptor.
  if (f->rss == -1) {
    if (pr.isym == -1) {
      complaint("can't handle PDR for static proc at 0x%lx", static_cast<unsigned long>(pr.adr));
      return;
    }
    const ecoff_symbolic_info *di = st.debug_info;
    if (pr.isym >= 0 && pr.isym < di->iextMax) {
      ecoff_extr ext;
      st.debug_swap->swap_ext_in(
          st.cur_bfd, di->external_ext + pr.isym * st.debug_swap->external_ext_size, &ext);
      name = ecoff_external_string(ext.asym.iss);
    }
  } else if (const unsigned char *raw = ecoff_local_record(f, pr.isym)) {
    ecoff_symr sh;
    st.debug_swap->swap_sym_in(st.cur_bfd, raw, &sh);
    name = ecoff_local_string(f, sh.iss);
  }
  if (name == nullptr) name = "";
  // A finished compunit is searched through its blockvector; during ECOFF expansion that does not
  // exist yet, so the top frame's block serves.
  const block *from = cust ? cust->bv->blocks[STATIC_BLOCK] : top()->cur_block;
  symbol *s = ecoff_lookup_block_symbol(name, from, VAR_DOMAIN, LOC_BLOCK);
  if (s == nullptr) {
    complaint("PDR for %s, but no symbol", name);
    return;
  }
  const block *b = s->value.blk;
  if (symbol *e = ecoff_lookup_block_symbol(ecoff_efi_symbol_name, b, LABEL_DOMAIN, LOC_CONST)) {
    auto *info =
        const_cast<ecoff_proc_info *>(reinterpret_cast<const ecoff_proc_info *>(e->value.bytes));
    // The whole descriptor is copied in, then its address is replaced by the start of the
    // function's block, which is already relocated.
    info->pdr = pr;
    info->pdr.adr = b->start;
  }
  // Without debugging records a void return type says nothing, so the function is marked as having
  // no debug type. mdebugread_objfile must still be set here, which is why ecoff_expand_psymtab
  // clears it last.
  if (st.processing_ocra_compilation == 0 && !st.found_ecoff_debugging_info &&
      TYPE_CODE(TYPE_TARGET_TYPE(s->sym_type)) == TYPE_CODE_VOID)
    s->sym_type = objfile_builtin_types(st.mdebugread_objfile)->ot_nodebug_text;
}
