// Finding a type by id, by C name, by variable name and by symbol, and the
// iterators over types, variables, members and enumerators.  A type is seen
// through `ctf_tview` whether it lies in the static image or is a dynamic
// definition of a writable container.
#include <cctype>
#include <cstdlib>

#include "libctf/ctf_impl.h"

// ---------------------------------------------------------------------------
// Type views
// ---------------------------------------------------------------------------

const char *ctf_tview::name_str() const {
  // The pointer belongs to the definition's own string, so it holds only while that definition
  // lives and its name is not changed.
  if (dtd) return dtd->name.c_str();
  return ctf_string_raw(fp, name);
}

// Decodes member i on demand, with the same result for a static record and a dynamic definition.
// The index is not checked, so callers keep it below member_count(). The name handed back is never
// null; an unresolved one becomes an empty string.
void ctf_tview::member(uint32_t i, const char **mname, uint32_t *type, uint64_t *offset) const {
  if (dtd) {
    const ctf_dmdef &m = dtd->members[i];
    *mname = m.name.c_str();
    *type = m.type;
    *offset = m.offset;
    return;
  }
  // The entry layout depends on the size of the whole aggregate, not on the member's own offset.
  // Below CTF_LSTRUCT_THRESH an entry is name, offset, type in 12 bytes; from the threshold on it
  // is name, high offset word, type, low offset word in 16. Entry 3 of a large struct therefore
  // starts at voff + 48.
  bool large = size >= CTF_LSTRUCT_THRESH;
  size_t width = large ? 16 : 12;
  vof_cursor c(fp->buf, fp->buf_size, ctf_host_big);
  c.seek(voff + size_t(i) * width);
  uint32_t n = c.u32();
  if (large) {
    uint64_t hi = c.u32();
    *type = c.u32();
    *offset = (hi << 32) | c.u32();
  } else {
    *offset = c.u32();
    *type = c.u32();
  }
  const char *s = ctf_string_raw(fp, n);
  *mname = s ? s : "";
}

void ctf_tview::enumerator(uint32_t i, const char **ename, int *value) const {
  if (dtd) {
    *ename = dtd->members[i].name.c_str();
    *value = dtd->members[i].value;
    return;
  }
  vof_cursor c(fp->buf, fp->buf_size, ctf_host_big);
  // An enumerator is a name word followed by a signed value word, so entry 2 starts at voff + 16.
  c.seek(voff + size_t(i) * 8);
  uint32_t n = c.u32();
  *value = c.s32();
  const char *s = ctf_string_raw(fp, n);
  *ename = s ? s : "";
}

uint32_t ctf_tview::arg(uint32_t i) const {
  // Only the dynamic branch answers 0 for an index past the end. The static branch reads whatever
  // word lies there, so callers bound i by the argument count.
  if (dtd) return i < dtd->args.size() ? dtd->args[i] : 0;
  return ctf_read32(fp, voff + size_t(i) * 4);
}

ctf_encoding_info ctf_tview::encoding() const {
  if (dtd) return dtd->enc;
  uint32_t w = ctf_read32(fp, voff);
  // The three values share one word: top byte, next byte, low 16 bits. A word of 0x01000020 gives
  // 1, 0 and 32.
  return {w >> 24, (w >> 16) & 0xff, w & 0xffff};
}

void ctf_tview::array(uint32_t *contents, uint32_t *idx, uint32_t *count) const {
  if (dtd) {
    *contents = uint32_t(dtd->arr.contents);
    *idx = uint32_t(dtd->arr.index);
    *count = dtd->arr.count;
    return;
  }
  *contents = ctf_read32(fp, voff);
  *idx = ctf_read32(fp, voff + 4);
  *count = ctf_read32(fp, voff + 8);
}

void ctf_tview::slice(uint32_t *type, uint16_t *offset, uint16_t *bits) const {
  if (dtd) {
    *type = dtd->slice_type;
    *offset = dtd->slice_offset;
    *bits = dtd->slice_bits;
    return;
  }
  // The offset and the bit count are separate 16-bit halves after the type word. They are read as
  // halves, just as swap_types swaps them, so their order does not depend on the byte order of the
  // host.
  vof_cursor c(fp->buf, fp->buf_size, ctf_host_big);
  c.seek(voff);
  *type = c.u32();
  *offset = c.u16();
  *bits = c.u16();
}

ctf_dtdef *ctf_dtd_lookup(const ctf_file *fp, uint32_t type) {
  // The id itself, widened to pointer size, is the key. It is never dereferenced, and an insertion
  // must form its key the same way to be found here.
  return static_cast<ctf_dtdef *>(
      ctf_anyhash_find(fp->dthash, reinterpret_cast<void *>(uintptr_t(type))));
}

ctf_dvdef *ctf_dvd_lookup(const ctf_file *fp, const char *name) {
  return static_cast<ctf_dvdef *>(ctf_anyhash_find(fp->dvhash, name));
}

// Resolves an id to a view and moves *fpp to the container that really holds the type. On failure
// the error is recorded in the container the caller passed, *fpp keeps its value and *out must not
// be used.
bool ctf_lookup(ctf_file **fpp, ctf_type_id type, ctf_tview *out) {
  ctf_file *orig = *fpp, *fp = orig;
  // Zero, negative values and anything wider than 32 bits are refused before later narrowing could
  // fold them onto a real id.
  if (type <= 0 || uint64_t(type) > 0xffffffffu) {
    ctf_record_error(orig, ECTF_BADID);
    return false;
  }
  // A child sends ids of the parent's range to its parent, which must be attached by then. A
  // container that is not a child accepts parent-range ids only.
  if ((fp->flags & LCTF_CHILD) && ctf_id_is_parent(fp, uint64_t(type))) {
    if (!fp->parent) {
      ctf_record_error(orig, ECTF_NOPARENT);
      return false;
    }
    fp = fp->parent;
  } else if (!(fp->flags & LCTF_CHILD) && !ctf_id_is_parent(fp, uint64_t(type))) {
    ctf_record_error(orig, ECTF_BADID);
    return false;
  }
  uint32_t index = ctf_type_to_index(fp, uint64_t(type));
  *out = ctf_tview{};
  out->fp = fp;
  out->index = index;
  // A container opened writable never goes through init_types, so its types are found by id in
  // dthash instead of through type_offsets.
  if (fp->flags & LCTF_RDWR) {
    const ctf_dtdef *dtd = ctf_dtd_lookup(fp, ctf_index_to_type(fp, index));
    if (!dtd) {
      ctf_record_error(orig, ECTF_BADID);
      return false;
    }
    out->dtd = dtd;
    out->name = dtd->name_ref;
    out->kind = ctf_info_kind(dtd->info);
    out->root = ctf_info_root(dtd->info);
    out->vlen = ctf_info_vlen(dtd->info);
    out->ref = dtd->size_or_type;
    out->size = dtd->size;
  } else {
    if (index == 0 || index > fp->typemax) {
      ctf_record_error(orig, ECTF_BADID);
      return false;
    }
    vof_cursor c(fp->buf, fp->buf_size, ctf_host_big);
    c.seek(fp->type_offsets[index]);
    out->name = c.u32();
    uint32_t info = c.u32();
    out->ref = c.u32();
    // One word of a static record serves as size or as referenced type, depending on the kind, so
    // both fields receive it. At the sentinel the real size follows as two words, high first: 1
    // and 0 make 0x100000000.
    out->size = out->ref;
    if (out->ref == CTF_LSIZE_SENT) {
      uint64_t hi = c.u32();
      out->size = (hi << 32) | c.u32();
    }
    out->kind = ctf_info_kind(info);
    out->root = ctf_info_root(info);
    out->vlen = ctf_info_vlen(info);
    // The cursor now stands just after the fixed part, where the kind's own data begins. For a
    // record at offset 100 that is 112, or 120 with the long size.
    out->voff = c.pos();
  }
  *fpp = fp;
  return true;
}

// ---------------------------------------------------------------------------
// Iteration
// ---------------------------------------------------------------------------

int ctf_type_iter(ctf_file *fp, ctf_type_fn fn, void *arg) {
  for (uint32_t i = 1; i <= fp->typemax; ++i) {
    // A fresh copy is needed each round because ctf_lookup may rebind the pointer it is given.
    ctf_file *tf = fp;
    ctf_tview v;
    // An index with no type behind it is passed over instead of ending the iteration. Only a
    // nonzero result from the callback stops it early, and that result is returned.
    if (!ctf_lookup(&tf, ctf_index_to_type(fp, i), &v)) continue;
    if (!v.root) continue;
    if (int rc = fn(ctf_index_to_type(fp, i), arg)) return rc;
  }
  return 0;
}

int ctf_type_iter_every(ctf_file *fp, ctf_type_all_fn fn, void *arg) {
  for (uint32_t i = 1; i <= fp->typemax; ++i) {
    ctf_file *tf = fp;
    ctf_tview v;
    // Types without the root flag are reported too; the flag goes to the callback so that it can
    // tell them apart.
    if (!ctf_lookup(&tf, ctf_index_to_type(fp, i), &v)) continue;
    if (int rc = fn(ctf_index_to_type(fp, i), int(v.root), arg)) return rc;
  }
  return 0;
}

int ctf_variable_iter(ctf_file *fp, ctf_variable_fn fn, void *arg) {
  if ((fp->flags & LCTF_CHILD) && !fp->parent) return ECTF_NOPARENT;
  if (fp->flags & LCTF_RDWR) {
    // The link to the next variable is read from d after fn returns, so the callback must not free
    // the definition it is looking at.
    for (auto *d = ctf_list_first<ctf_dvdef>(&fp->dvdefs); d; d = ctf_list_next(d))
      if (int rc = fn(d->name.c_str(), d->type, arg)) return rc;
    return 0;
  }
  for (size_t i = 0; i < fp->nvars; ++i) {
    uint32_t name = ctf_read32(fp, fp->var_off + i * 8);
    uint32_t type = ctf_read32(fp, fp->var_off + i * 8 + 4);
    const char *s = ctf_string_raw(fp, name);
    if (int rc = fn(s ? s : "", type, arg)) return rc;
  }
  return 0;
}

int ctf_member_iter(ctf_file *fp, ctf_type_id type, ctf_member_fn fn, void *arg) {
  // ctf_lookup may move fp to the parent, so the caller's container is kept for recording the
  // error where the caller will look for it.
  ctf_file *ofp = fp;
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  if (v.kind != CTF_K_STRUCT && v.kind != CTF_K_UNION) return ctf_record_error(ofp, ECTF_NOTSOU);
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *name;
    uint32_t mtype;
    uint64_t off;
    v.member(i, &name, &mtype, &off);
    if (int rc = fn(name, mtype, static_cast<unsigned long>(off), arg)) return rc;
  }
  return 0;
}

int ctf_enum_iter(ctf_file *fp, ctf_type_id type, ctf_enum_fn fn, void *arg) {
  ctf_file *ofp = fp;
  // Slices are stripped along with the other wrappers, so an enum reached through a slice still
  // yields its enumerators.
  ctf_type_id t = ctf_type_resolved_unsliced(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_tview v;
  if (!ctf_lookup(&fp, t, &v)) return -1;
  if (v.kind != CTF_K_ENUM) return ctf_record_error(ofp, ECTF_NOTENUM);
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *name;
    int value;
    v.enumerator(i, &name, &value);
    if (int rc = fn(name, value, arg)) return rc;
  }
  return 0;
}

namespace {

// Walks depth first, reporting a type before its members. The callback receives the id as
// referenced, while the resolved id decides whether there are members to enter.
int type_walk(ctf_file *fp, ctf_type_id type, ctf_walk_fn fn, void *arg, const char *name,
              unsigned long offset, int depth) {
  // Corrupt data can make a struct contain itself; the bound turns that endless recursion into an
  // error.
  if (depth > CTF_MAX_DEPTH) return ctf_record_error(fp, ECTF_CORRUPT);
  ctf_type_id t = ctf_type_resolved(fp, type);
  if (t == CTF_BAD_ID) return -1;
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, t, &v)) return -1;
  if (int rc = fn(name, type, offset, depth, arg)) return rc;
  if (v.kind != CTF_K_STRUCT && v.kind != CTF_K_UNION) return 0;
  for (uint32_t i = 0; i < v.member_count(); ++i) {
    const char *mname;
    uint32_t mtype;
    uint64_t off;
    v.member(i, &mname, &mtype, &off);
    // Member ids are looked up from tf, the container that holds the struct, and offsets add up on
    // the way down: a member at 32 inside one at 64 is reported at 96.
    if (int rc = type_walk(tf, mtype, fn, arg, mname, offset + static_cast<unsigned long>(off),
                           depth + 1))
      return rc;
  }
  return 0;
}

}  // namespace

int ctf_type_walk(ctf_file *fp, ctf_type_id type, ctf_walk_fn fn, void *arg) {
  return type_walk(fp, type, fn, arg, "", 0, 0);
}

// ---------------------------------------------------------------------------
// Lookup by name
// ---------------------------------------------------------------------------

namespace {

bool is_delim(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '*';
}

// Qualifier words the parser skips, in a table addressed by the last
// character and the length.
bool is_qualifier(const char *s, size_t len) {
  static constexpr const char *table[21] = {
      "static", nullptr, nullptr, nullptr,    "volatile", nullptr,    nullptr,
      nullptr,  nullptr, nullptr, "auto",     "extern",   nullptr,    nullptr,
      nullptr,  nullptr, "const", "register", nullptr,    "restrict", "_Restrict"};
  if (len == 0) return false;
  // For "const" this is 116 ('t') + 5 - 105 = 16, the slot of that word. Other words can land on a
  // filled slot as well, so the length and the text are still compared.
  int h = int(static_cast<unsigned char>(s[len - 1])) + int(len) - 105;
  if (h < 0 || h >= 21 || !table[h]) return false;
  return std::strlen(table[h]) == len && std::strncmp(table[h], s, len) == 0;
}

ctf_type_id pointer_to(ctf_file *fp, ctf_type_id type) {
  // The pointer table of the container that holds the type.
  ctf_file *tf = fp;
  ctf_tview v;
  if (!ctf_lookup(&tf, type, &v)) return 0;
  // Zero in the table means that no pointer to the type is known. The bounds test covers a table
  // shorter than the index.
  uint32_t p = v.index < tf->ptrtab.size() ? tf->ptrtab[v.index] : 0;
  if (p) return ctf_index_to_type(tf, p);
  return 0;
}

// Reads the name left to right, keeping the type found so far. In "const struct foo *" the
// qualifier is skipped, the struct row takes "foo" up to the star, and the star replaces the type
// by its pointer. The result is a positive id, -2 when nothing matches, or -3 when the text names
// no type at all, as with "" or "const".
ctf_type_id lookup_by_name(ctf_file *fp, const char *name) {
  ctf_type_id type = 0;
  const char *p = name, *end = name + std::strlen(name);
  while (p < end) {
    while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (p >= end) break;
    const char *q = p + 1;
    while (q < end && !is_delim(*q)) ++q;
    if (*p == '*') {
      ctf_type_id ptr = type ? pointer_to(fp, type) : 0;
      // Without a pointer to the type itself, the pointer to what it resolves to is tried. If T is
      // a typedef of int and only a pointer to int is recorded, "T *" gives that pointer.
      if (!ptr && type) {
        ctf_type_id r = ctf_type_resolved_unsliced(fp, type);
        if (r != CTF_BAD_ID) ptr = pointer_to(fp, r);
      }
      if (!ptr) return -2;
      type = ptr;
      // In "*const" the scan for the word's end ran on past the star, so q is pulled back to let
      // the qualifier be read next.
      q = p + 1;
      p = q;
      continue;
    }
    if (is_qualifier(p, size_t(q - p))) {
      p = q;
      continue;
    }
    bool matched = false;
    // The row with the empty prefix matches every word, so it has to come after the tag rows.
    for (const ctf_lookup_row &row : fp->lookups) {
      if (!row.prefix) continue;
      size_t wlen = size_t(q - p);
      // A tag row takes only its own word: "structure" is a name.
      if (row.len != 0 && !(wlen == row.len && std::strncmp(p, row.prefix, row.len) == 0)) continue;
      const char *s = p + row.len;
      while (s < end && std::isspace(static_cast<unsigned char>(*s))) ++s;
      // Everything up to the next star is one name, which lets "unsigned long int" be looked up
      // whole. A qualifier written after the name becomes part of it.
      const char *e = s;
      while (e < end && *e != '*') ++e;
      const char *t = e;
      while (t > s && std::isspace(static_cast<unsigned char>(t[-1]))) --t;
      uint32_t found = t > s ? ctf_namehash_find_n(row.hash, s, size_t(t - s)) : 0;
      if (!found) return -2;
      type = found;
      p = e;
      matched = true;
      break;
    }
    if (!matched) return -2;
  }
  if (p < end || type == 0) return -3;
  return type;
}

}  // namespace

ctf_type_id ctf_find_by_name(ctf_file *fp, const char *name) {
  if (!name) return ctf_record_error(fp, EINVAL);
  ctf_type_id t = lookup_by_name(fp, name);
  // A syntax error ends the search at once, since the parent would read the same text. Other
  // misses go on to the parent, whose error is copied back so that the caller need only look at
  // fp.
  if (t == -3) return ctf_record_error(fp, ECTF_SYNTAX);
  if (t > 0) return t;
  ctf_record_error(fp, ECTF_NOTYPE);
  if (fp->parent) {
    ctf_type_id pt = ctf_find_by_name(fp->parent, name);
    if (pt == CTF_BAD_ID) fp->errcode = fp->parent->errcode;
    return pt;
  }
  return CTF_BAD_ID;
}

ctf_type_id ctf_find_by_raw_name(ctf_file *fp, int kind, const char *name) {
  // The whole string is the key, with no parsing, and the parent is not searched. Any kind other
  // than the three tagged ones uses the general names table.
  ctf_namehash *h = kind == CTF_K_STRUCT  ? fp->structs
                    : kind == CTF_K_UNION ? fp->unions
                    : kind == CTF_K_ENUM  ? fp->enums
                                          : fp->names;
  uint32_t t = name ? ctf_namehash_find_type(h, fp, name) : 0;
  if (!t) return ctf_record_error(fp, ECTF_NOTYPE);
  return t;
}

ctf_type_id ctf_find_variable(ctf_file *fp, const char *name) {
  if (!name) return ctf_record_error(fp, EINVAL);
  if (fp->flags & LCTF_RDWR) {
    if (ctf_dvdef *d = ctf_dvd_lookup(fp, name)) return d->type;
  } else {
    // The binary search relies on the static variables being sorted by name in strcmp order.
    size_t lo = 0, hi = fp->nvars;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      const char *s = ctf_string_raw(fp, ctf_read32(fp, fp->var_off + mid * 8));
      int cmp = std::strcmp(name, s ? s : "");
      if (cmp == 0) return ctf_read32(fp, fp->var_off + mid * 8 + 4);
      if (cmp < 0)
        hi = mid;
      else
        lo = mid + 1;
    }
  }
  // The parent is asked only after a miss here, so a child's variable hides one of the same name
  // in the parent.
  if (fp->parent) {
    ctf_type_id t = ctf_find_variable(fp->parent, name);
    if (t != CTF_BAD_ID) return t;
  }
  return ctf_record_error(fp, ECTF_NOTYPEDAT);
}

namespace {

// The ELF type of a symbol, read in the container's recorded order.
int symbol_elf_type(ctf_file *fp, unsigned long symidx) {
  size_t entsize = size_t(fp->symsect.entsize);
  vof_cursor c(static_cast<const uint8_t *>(fp->symsect.data), size_t(fp->symsect.size), false);
  // The info byte lies at 12 in a 16-byte symbol and at 4 in a 24-byte one, matching the field
  // order in init_symtab. Its low four bits are the type.
  c.seek(symidx * entsize + (entsize == 16 ? 12 : 4));
  return c.u8() & 0xf;
}

}  // namespace

ctf_type_id ctf_find_by_symbol(ctf_file *fp, unsigned long symidx) {
  if (!fp->symsect.data) return ctf_record_error(fp, ECTF_NOSYMTAB);
  if (symidx >= fp->nsyms) return ctf_record_error(fp, EINVAL);
  if (symbol_elf_type(fp, symidx) != 1) return ctf_record_error(fp, ECTF_NOTDATA);
  // sxlate holds the buffer offset of the symbol's slot, or all ones where init_symtab assigned
  // none. A slot whose type word is 0 also counts as having no type.
  uint32_t off = fp->sxlate[symidx];
  if (off == 0xffffffffu) return ctf_record_error(fp, ECTF_NOTYPEDAT);
  uint32_t type = ctf_read32(fp, off);
  if (type == 0) return ctf_record_error(fp, ECTF_NOTYPEDAT);
  return type;
}

int ctf_symbol_function_info(ctf_file *fp, unsigned long symidx, ctf_function_info *out) {
  if (!fp->symsect.data) return ctf_record_error(fp, ECTF_NOSYMTAB);
  if (symidx >= fp->nsyms) return ctf_record_error(fp, EINVAL);
  if (symbol_elf_type(fp, symidx) != 2) return ctf_record_error(fp, ECTF_NOTFUNC);
  uint32_t off = fp->sxlate[symidx];
  if (off == 0xffffffffu) return ctf_record_error(fp, ECTF_NOFUNCDAT);
  uint32_t info = ctf_read32(fp, off);
  uint32_t kind = ctf_info_kind(info), n = ctf_info_vlen(info);
  // A lone zero info word holds the place of a function without type data, so it is told apart
  // from a record of the wrong kind.
  if (kind == CTF_K_UNKNOWN && n == 0) return ctf_record_error(fp, ECTF_NOFUNCDAT);
  if (kind != CTF_K_FUNCTION) return ctf_record_error(fp, ECTF_CORRUPT);
  out->return_type = ctf_read32(fp, off + 4);
  out->argc = n;
  out->flags = 0;
  // A last argument of type 0 marks a variadic function and is not counted. Stored arguments 5, 7,
  // 0 give argc 2 and the flag.
  if (n > 0 && ctf_read32(fp, off + 8 + 4 * size_t(n - 1)) == 0) {
    out->flags |= CTF_FUNCTION_VARIADIC;
    out->argc = n - 1;
  }
  return 0;
}

int ctf_symbol_function_args(ctf_file *fp, unsigned long symidx, uint32_t argc, ctf_type_id *argv) {
  ctf_function_info f;
  if (ctf_symbol_function_info(fp, symidx, &f) < 0) return -1;
  uint32_t off = fp->sxlate[symidx];
  // Copies the smaller of the two counts and leaves any further argv entries untouched. The
  // variadic marker is never copied, because f.argc leaves it out.
  for (uint32_t i = 0; i < argc && i < f.argc; ++i)
    argv[i] = ctf_read32(fp, off + 8 + 4 * size_t(i));
  return 0;
}

const char *ctf_symbol_name_of(ctf_file *fp, unsigned long symidx) {
  if (!fp->symsect.data) {
    ctf_record_error(fp, ECTF_NOSYMTAB);
    return "";
  }
  if (symidx >= fp->nsyms) {
    ctf_record_error(fp, EINVAL);
    return "";
  }
  size_t entsize = size_t(fp->symsect.entsize);
  vof_cursor c(static_cast<const uint8_t *>(fp->symsect.data), size_t(fp->symsect.size),
               ctf_host_big);
  c.seek(symidx * entsize);
  uint32_t st_name = c.u32();
  const ctf_strtab &t = fp->str[1];
  // The name must end inside the table, or a caller would read past it. Otherwise the result is an
  // empty string, with no error recorded.
  if (!t.data || st_name >= t.len || !std::memchr(t.data + st_name, 0, t.len - st_name)) return "";
  return t.data + st_name;
}
