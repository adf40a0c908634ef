// Opening a CTF buffer: validating the header with 64-bit arithmetic against
// the real buffer, inflating, converting a foreign byte order, upgrading
// version 1 records, indexing the types and translating the symbol table;
// also closing, parent import and the container's small accessors.
#include <sys/mman.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <new>

#include "libctf/ctf_impl.h"

namespace {

// zlib's greatest expansion: a claimed size above this many times the
// compressed length cannot be genuine and is refused before allocating.
constexpr uint64_t ctf_max_inflate_ratio = 1032;

uint32_t bswap32(uint32_t v) { return __builtin_bswap32(v); }

// Swaps the 32-bit words of [off, off + len) in place (whole words only).
void swap_words(uint8_t *buf, size_t off, size_t len) {
  for (size_t i = 0; i + 4 <= len; i += 4) {
    uint32_t w;
    // Copying through a local word keeps this valid for buffers that are not 4-byte aligned.
    std::memcpy(&w, buf + off + i, 4);
    w = bswap32(w);
    std::memcpy(buf + off + i, &w, 4);
  }
}

void swap_half(uint8_t *p) { std::swap(p[0], p[1]); }

// A foreign buffer's type records, swapped in place.  Every record and its
// variable data must lie inside the type section.
int swap_types(uint8_t *buf, size_t start, size_t end) {
  size_t pos = start;
  while (pos < end) {
    if (end - pos < 12) return ECTF_CORRUPT;
    // The fixed words are swapped before they are read, because the kind and count in the info
    // word decide how long the variable data is and how it is swapped.
    swap_words(buf, pos, 12);
    uint32_t info, sot;
    std::memcpy(&info, buf + pos + 4, 4);
    std::memcpy(&sot, buf + pos + 8, 4);
    uint64_t size = sot;
    size_t fixed = 12;
    if (sot == CTF_LSIZE_SENT) {
      if (end - pos < 20) return ECTF_CORRUPT;
      swap_words(buf, pos + 12, 8);
      uint32_t hi, lo;
      std::memcpy(&hi, buf + pos + 12, 4);
      std::memcpy(&lo, buf + pos + 16, 4);
      // The full size is needed, not just the sentinel: a struct's size selects between 12-byte
      // and 16-byte member entries.
      size = (uint64_t(hi) << 32) | lo;
      fixed = 20;
    }
    uint32_t kind = ctf_info_kind(info);
    int64_t vbytes = ctf_vbytes(kind, size, ctf_info_vlen(info));
    if (vbytes < 0) {
      ctf_debug_printf("unhandled CTF kind in endianness conversion -- %x\n", kind);
      return ECTF_CORRUPT;
    }
    pos += fixed;
    // Comparing with the space left, instead of adding to pos, keeps a huge length from wrapping
    // round.
    if (uint64_t(vbytes) > end - pos) return ECTF_CORRUPT;
    // A slice is one word and two halves. Swapping its second word whole would exchange the offset
    // and the bit count.
    if (kind == CTF_K_SLICE) {
      swap_words(buf, pos, 4);
      swap_half(buf + pos + 4);
      swap_half(buf + pos + 6);
    } else if (kind == CTF_K_FUNCTION) {
      // Only the argument words are swapped. A padding word after an odd count carries no value,
      // and pos still steps over it through vbytes.
      swap_words(buf, pos, size_t(ctf_info_vlen(info)) * 4);
    } else {
      swap_words(buf, pos, size_t(vbytes));
    }
    pos += size_t(vbytes);
  }
  return 0;
}

int swap_buffer(ctf_file *fp, uint8_t *buf) {
  // The header was already decoded to host order and its offsets checked to ascend, so each
  // difference below is a valid length. The string table is bytes and needs no swapping.
  const ctf_header &h = fp->header;
  swap_words(buf, h.label_off, h.object_off - h.label_off);
  swap_words(buf, h.object_off, h.func_off - h.object_off);
  swap_words(buf, h.func_off, h.object_index_off - h.func_off);
  swap_words(buf, h.object_index_off, h.func_index_off - h.object_index_off);
  swap_words(buf, h.func_index_off, h.var_off - h.func_index_off);
  swap_words(buf, h.var_off, h.typeoff - h.var_off);
  return swap_types(buf, h.typeoff, h.stroff);
}

// Version 1 records in the version 2 layout.  Version 1 buffers are always
// native (only version 4 may be foreign).
int upgrade_types_v1(ctf_file *fp) {
  const ctf_header &h = fp->header;
  const uint8_t *buf = fp->buf;
  std::vector<uint8_t> out;
  auto put32 = [&out](uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
  };
  vof_cursor c(buf + h.typeoff, h.stroff - h.typeoff, ctf_host_big);
  while (c.more()) {
    uint32_t name = c.u32();
    uint16_t info = c.u16();
    uint16_t sot = c.u16();
    uint64_t size = sot;
    // In this layout 0xffff in the 16-bit field announces a 64-bit size in the next two words.
    if (sot == 0xffff) {
      uint64_t hi = c.u32();
      size = (hi << 32) | c.u32();
    }
    if (c.failed()) return ECTF_CORRUPT;
    // The info half packs 5 bits of kind, 1 of root and 10 of count: 0x3403 gives kind 6, root 1,
    // count 3.
    uint32_t kind = info >> 11, root = (info >> 10) & 1, vlen = info & 0x3ff;
    put32(name);
    put32(ctf_type_info(kind, root, vlen));
    // These kinds use the third word as a size; for the others it holds a type id, or a tag in a
    // forward. Only a size may be written in the long form.
    bool sized = kind == CTF_K_INTEGER || kind == CTF_K_FLOAT || kind == CTF_K_STRUCT ||
                 kind == CTF_K_UNION || kind == CTF_K_ENUM || kind == CTF_K_ARRAY ||
                 kind == CTF_K_SLICE || kind == CTF_K_UNKNOWN;
    // The last value of the word is kept out of the short form so that a real size cannot be taken
    // for the sentinel when read back.
    if (!sized || size <= 0xfffffffe) {
      put32(sized ? uint32_t(size) : sot);
    } else {
      put32(CTF_LSIZE_SENT);
      put32(uint32_t(size >> 32));
      put32(uint32_t(size));
    }
    switch (kind) {
      case CTF_K_INTEGER:
      case CTF_K_FLOAT:
        put32(c.u32());
        break;
      case CTF_K_ARRAY: {
        uint16_t contents = c.u16(), index = c.u16();
        uint32_t n = c.u32();
        put32(contents);
        put32(index);
        put32(n);
        break;
      }
      case CTF_K_FUNCTION: {
        // Arguments are stored in pairs of 16-bit ids. With three arguments four halves are read,
        // three are written as words, and a zero word follows to keep the count even.
        uint32_t padded = (vlen + 1) & ~1u;
        for (uint32_t i = 0; i < padded; ++i) {
          uint16_t a = c.u16();
          if (i < vlen) put32(a);
        }
        if (vlen & 1) put32(0);
        break;
      }
      case CTF_K_STRUCT:
      case CTF_K_UNION:
        for (uint32_t i = 0; i < vlen && c.ok(); ++i) {
          uint32_t mname = c.u32();
          uint16_t mtype = c.u16();
          uint64_t moff;
          // The input changes its member layout at 8192 bytes, while the output changes at
          // CTF_LSTRUCT_THRESH. The two tests are separate, so a long entry read here may be
          // written in the short form.
          if (size >= 8192) {
            // This half only fills the gap before the offset words, but it must be read to keep
            // the cursor in step.
            c.u16();
            uint64_t hi = c.u32();
            moff = (hi << 32) | c.u32();
          } else {
            moff = c.u16();
          }
          put32(mname);
          if (size >= CTF_LSTRUCT_THRESH) {
            put32(uint32_t(moff >> 32));
            put32(mtype);
            put32(uint32_t(moff));
          } else {
            put32(uint32_t(moff));
            put32(mtype);
          }
        }
        break;
      case CTF_K_ENUM:
        for (uint32_t i = 0; i < vlen && c.ok(); ++i) {
          put32(c.u32());
          put32(c.u32());
        }
        break;
      case CTF_K_SLICE: {
        uint32_t t = c.u32();
        uint16_t o = c.u16(), b = c.u16();
        put32(t);
        uint8_t tail[4];
        // The two halves are copied side by side, not packed into a number, so that
        // ctf_tview::slice finds them in the same order on any host.
        std::memcpy(tail, &o, 2);
        std::memcpy(tail + 2, &b, 2);
        out.insert(out.end(), tail, tail + 4);
        break;
      }
      case CTF_K_UNKNOWN:
      case CTF_K_POINTER:
      case CTF_K_FORWARD:
      case CTF_K_TYPEDEF:
      case CTF_K_VOLATILE:
      case CTF_K_CONST:
      case CTF_K_RESTRICT:
        break;
      default:
        ctf_debug_printf("detected invalid CTF kind -- %x\n", kind);
        return ECTF_CORRUPT;
    }
    // A read past the section's end shows up here, before the next record is begun, so truncated
    // data never reaches the new buffer.
    if (c.failed()) return ECTF_CORRUPT;
  }
  uint64_t newstroff = uint64_t(h.typeoff) + out.size();
  // The sum is checked in 64 bits because the string offset must still fit the header's 32-bit
  // field after the records have grown.
  if (newstroff + h.str_len > 0xffffffffu) return ECTF_CORRUPT;
  size_t total = size_t(newstroff + h.str_len);
  auto *nbuf = static_cast<uint8_t *>(std::malloc(total ? total : 1));
  if (!nbuf) return ENOMEM;
  // All that precedes the types is copied unchanged, so the other section offsets stay valid and
  // only stroff has to move.
  std::memcpy(nbuf, buf, h.typeoff);
  if (!out.empty()) std::memcpy(nbuf + h.typeoff, out.data(), out.size());
  if (h.str_len) std::memcpy(nbuf + newstroff, buf + h.stroff, h.str_len);
  // The old buffer may be the one being read, so it is released only after the last copy. When the
  // caller's memory was used directly, owned is null and this does nothing.
  std::free(fp->owned);
  fp->owned = nbuf;
  fp->buf = nbuf;
  fp->buf_size = total;
  fp->header.stroff = uint32_t(newstroff);
  fp->header.version = 2;
  fp->version = 2;
  // The string table pointer set by set_base led into the old buffer and has to follow the data.
  fp->str[0] = {reinterpret_cast<const char *>(nbuf + newstroff), h.str_len};
  return 0;
}

struct static_rec {
  uint32_t name, info, sot;
  uint64_t size;
  size_t fixed;
  int64_t vbytes;
};

// Decodes the record at `pos` of the type section ending at `end`; false
// when it or its variable data runs past the end or the kind is invalid.
bool read_static_rec(const uint8_t *buf, size_t pos, size_t end, static_rec *r) {
  if (pos >= end) return false;
  vof_cursor c(buf + pos, end - pos, ctf_host_big);
  r->name = c.u32();
  r->info = c.u32();
  r->sot = c.u32();
  r->size = r->sot;
  r->fixed = 12;
  if (r->sot == CTF_LSIZE_SENT) {
    uint64_t hi = c.u32();
    r->size = (hi << 32) | c.u32();
    r->fixed = 20;
  }
  if (c.failed()) return false;
  r->vbytes = ctf_vbytes(ctf_info_kind(r->info), r->size, ctf_info_vlen(r->info));
  // The cursor stands after the fixed part, so remaining() is exactly the room left for the
  // variable data.
  return r->vbytes >= 0 && uint64_t(r->vbytes) <= c.remaining();
}

// Works in two passes. The first checks every record and counts the kinds, which sizes the tables;
// the second records offsets, names and pointers. A version 1 section is upgraded first, so both
// passes see a single layout.
int init_types(ctf_file *fp) {
  if (fp->version == 1) {
    int err = upgrade_types_v1(fp);
    if (err) return err;
  }
  if (fp->version <= 2) fp->parmax = 0x7fff;
  const ctf_header &h = fp->header;
  // Taken after the upgrade, which moves stroff; an earlier copy would cut the walk short.
  size_t end = h.stroff;
  uint32_t counts[CTF_K_MAX + 1] = {};
  uint64_t ntypes = 0;
  for (size_t pos = h.typeoff; pos < end;) {
    static_rec r;
    if (!read_static_rec(fp->buf, pos, end, &r)) {
      uint32_t kind = r.vbytes < 0 ? ctf_info_kind(r.info) : 0;
      if (r.vbytes < 0) ctf_debug_printf("detected invalid CTF kind -- %x\n", kind);
      return ECTF_CORRUPT;
    }
    uint32_t kind = ctf_info_kind(r.info);
    if (kind == CTF_K_FORWARD) {
      uint32_t tag = r.sot;
      // A forward is counted under the kind it stands for, held in its third word, and an
      // implausible tag counts as a struct. This affects only the initial table sizes.
      kind = (tag == 0 || tag >= 63 || tag > CTF_K_MAX) ? uint32_t(CTF_K_STRUCT) : tag;
    }
    counts[kind]++;
    ntypes++;
    pos += r.fixed + size_t(r.vbytes);
  }
  // More records than ids: the later ones would be unreachable or alias
  // the parent's ids.
  if (ntypes > fp->parmax) return ECTF_CORRUPT;
  fp->typemax = uint32_t(ntypes);
  if (h.parent_name) {
    ctf_debug_printf("CTF container %p is a child\n", static_cast<void *>(fp));
    // The flag has to be set before the second pass, where it decides whether a pointer's target
    // belongs to this container.
    fp->flags |= LCTF_CHILD;
  } else {
    ctf_debug_printf("CTF container %p is a parent\n", static_cast<void *>(fp));
  }
  fp->structs = ctf_namehash_create(counts[CTF_K_STRUCT], ctf_hash_string, ctf_hash_eq_string);
  fp->unions = ctf_namehash_create(counts[CTF_K_UNION], ctf_hash_string, ctf_hash_eq_string);
  fp->enums = ctf_namehash_create(counts[CTF_K_ENUM], ctf_hash_string, ctf_hash_eq_string);
  fp->names =
      ctf_namehash_create(counts[CTF_K_INTEGER] + counts[CTF_K_FLOAT] + counts[CTF_K_FUNCTION] +
                              counts[CTF_K_TYPEDEF] + counts[CTF_K_POINTER] +
                              counts[CTF_K_VOLATILE] + counts[CTF_K_CONST] + counts[CTF_K_RESTRICT],
                          ctf_hash_string, ctf_hash_eq_string);
  if (!fp->structs || !fp->unions || !fp->enums || !fp->names) return ENOMEM;
  // Indexes start at 1, so one extra element is allocated. Entry 0 stays unused, which lets a zero
  // in ptrtab mean that there is no pointer.
  fp->type_offsets.assign(size_t(ntypes) + 1, 0);
  fp->ptrtab.assign(size_t(ntypes) + 1, 0);
  unsigned nlstructs = 0, nlunions = 0;
  uint32_t index = 1;
  for (size_t pos = h.typeoff; pos < end; ++index) {
    static_rec r;
    if (!read_static_rec(fp->buf, pos, end, &r)) return ECTF_CORRUPT;
    // The offset counts from the start of the buffer, not of the type section, as ctf_lookup seeks
    // to it directly.
    fp->type_offsets[index] = uint32_t(pos);
    uint32_t kind = ctf_info_kind(r.info), root = ctf_info_root(r.info);
    uint32_t id = ctf_index_to_type(fp, index);
    int err = 0;
    switch (kind) {
      case CTF_K_INTEGER:
      case CTF_K_FLOAT: {
        const char *name = ctf_string_raw(fp, r.name);
        // A base type without the root flag gets the name only if nobody has it yet, while a root
        // type is always entered. Unnamed ones are left out.
        if (name && *name && (root || ctf_namehash_find_type(fp->names, fp, name) == 0))
          err = ctf_namehash_insert_type(fp->names, fp, id, r.name);
        break;
      }
      case CTF_K_ARRAY:
      case CTF_K_SLICE:
      case CTF_K_UNKNOWN:
        break;
      case CTF_K_POINTER:
        // Only a target in this same container can be indexed here: parent-range ids for a parent,
        // the others for a child.
        if (ctf_id_is_parent(fp, r.sot) == !(fp->flags & LCTF_CHILD)) {
          uint32_t target = ctf_type_to_index(fp, r.sot);
          // If record 5 points to type 3, ptrtab[3] becomes 5, which is what pointer_to reads to
          // resolve a star. With several pointers to one type, the last record wins.
          if (target >= 1 && target <= ntypes) fp->ptrtab[target] = index;
        }
        [[fallthrough]];
      case CTF_K_FUNCTION:
      case CTF_K_TYPEDEF:
      case CTF_K_VOLATILE:
      case CTF_K_CONST:
      case CTF_K_RESTRICT:
        if (root) err = ctf_namehash_insert_type(fp->names, fp, id, r.name);
        break;
      case CTF_K_STRUCT:
        if (r.size >= CTF_LSTRUCT_THRESH) nlstructs++;
        if (root) err = ctf_namehash_insert_type(fp->structs, fp, id, r.name);
        break;
      case CTF_K_UNION:
        if (r.size >= CTF_LSTRUCT_THRESH) nlunions++;
        if (root) err = ctf_namehash_insert_type(fp->unions, fp, id, r.name);
        break;
      case CTF_K_ENUM:
        if (root) err = ctf_namehash_insert_type(fp->enums, fp, id, r.name);
        break;
      case CTF_K_FORWARD: {
        if (!root) break;
        // A forward shares the table of the kind it announces, so "struct foo" finds it by the
        // usual path. It is entered only when the name is still free, so it does not displace a
        // definition that came earlier.
        ctf_namehash *hash = r.sot == CTF_K_STRUCT  ? fp->structs
                             : r.sot == CTF_K_UNION ? fp->unions
                             : r.sot == CTF_K_ENUM  ? fp->enums
                                                    : fp->names;
        const char *name = ctf_string_raw(fp, r.name);
        if (name && ctf_namehash_find_type(hash, fp, name) == 0)
          err = ctf_namehash_insert_type(hash, fp, id, r.name);
        break;
      }
      default:
        ctf_debug_printf("unhandled CTF kind in endianness conversion -- %x\n", kind);
        return ECTF_CORRUPT;
    }
    // A name outside its table is no name: the type stays, unnamed.
    if (err == ECTF_BADNAME || err == ECTF_STRTAB) err = 0;
    if (err) return err;
    pos += r.fixed + size_t(r.vbytes);
  }
  ctf_debug_printf("%lu total types processed\n", static_cast<unsigned long>(ntypes));
  ctf_debug_printf("%u enum names hashed\n", unsigned(ctf_namehash_count(fp->enums)));
  ctf_debug_printf("%u struct names hashed (%d long)\n", unsigned(ctf_namehash_count(fp->structs)),
                   int(nlstructs));
  ctf_debug_printf("%u union names hashed (%d long)\n", unsigned(ctf_namehash_count(fp->unions)),
                   int(nlunions));
  ctf_debug_printf("%u base type names hashed\n", unsigned(ctf_namehash_count(fp->names)));
  // A pointer to an anonymous typedef is also the pointer to its target.
  for (uint32_t i = 1; i <= ntypes; ++i) {
    if (!fp->ptrtab[i]) continue;
    static_rec r;
    if (!read_static_rec(fp->buf, fp->type_offsets[i], end, &r)) continue;
    if (ctf_info_kind(r.info) != CTF_K_TYPEDEF) continue;
    const char *name = ctf_string_raw(fp, r.name);
    if (name && *name) continue;
    if (ctf_id_is_parent(fp, r.sot) != !(fp->flags & LCTF_CHILD)) continue;
    uint32_t target = ctf_type_to_index(fp, r.sot);
    if (target >= 1 && target <= ntypes) fp->ptrtab[target] = fp->ptrtab[i];
  }
  return 0;
}

// One 32-bit word of the buffer's data in host order; 0 outside it.
uint32_t data_word(const ctf_file *fp, uint64_t off) { return ctf_read32(fp, size_t(off)); }

// Pairs symbols with type data purely by order: the slots carry no symbol number, so each eligible
// object or function takes the next one in its section. The caller has already limited entsize to
// 16 or 24, which also rules out a division by zero.
int init_symtab(ctf_file *fp, const ctf_section_ref *sp, const ctf_section_ref *strp) {
  const ctf_header &h = fp->header;
  size_t entsize = size_t(sp->entsize);
  size_t nsyms = size_t(sp->size / entsize);
  // Every symbol starts as all ones, meaning no slot; the lookups by symbol test for that value
  // before reading.
  fp->sxlate.assign(nsyms, 0xffffffffu);
  fp->nsyms = nsyms;
  // Symbols are in host order: the object-file opener converts them.
  vof_cursor syms(static_cast<const uint8_t *>(sp->data), size_t(sp->size), ctf_host_big);
  const char *strs = static_cast<const char *>(strp ? strp->data : nullptr);
  size_t strsize = strp ? size_t(strp->size) : 0;
  uint64_t objoff = h.object_off, funcoff = h.func_off;
  for (size_t i = 0; i < nsyms; ++i) {
    uint32_t st_name = 0;
    uint64_t value = 0;
    uint8_t info = 0;
    uint16_t shndx = 0;
    // Each symbol is read through a window of its own, so a short read cannot run into the next
    // entry.
    vof_cursor s = syms.window(i * entsize, entsize);
    // The two entry sizes hold the same fields in a different order: value comes before info in
    // the 16-byte form and last in the 24-byte one.
    if (entsize == 16) {
      st_name = s.u32();
      value = s.u32();
      s.u32();
      info = s.u8();
      s.u8();
      shndx = s.u16();
    } else {
      st_name = s.u32();
      info = s.u8();
      s.u8();
      shndx = s.u16();
      value = s.u64();
    }
    if (s.failed()) break;
    const char *name = "";
    if (strs && st_name < strsize && std::memchr(strs + st_name, 0, strsize - st_name))
      name = strs + st_name;
    // These symbols own no slot, so they must be skipped without advancing. With objects a and b
    // on either side of such a symbol, a takes the first word and b the second; counting the
    // middle one would shift every later type.
    if (st_name == 0 || shndx == 0 || std::strcmp(name, "_START_") == 0 ||
        std::strcmp(name, "_END_") == 0)
      continue;
    switch (info & 0xf) {
      case 1:  // data object
        if (shndx == 0xfff1 && value == 0) break;
        // When the object section runs out, the remaining objects simply keep the no-slot value.
        if (objoff + 4 <= h.func_off) {
          fp->sxlate[i] = uint32_t(objoff);
          objoff += 4;
        }
        break;
      case 2: {  // function
        if (funcoff + 4 > h.object_index_off) break;
        uint32_t finfo = data_word(fp, funcoff);
        uint64_t len = 4;
        // A function takes an info word, a return type and one word per argument: 8 + 4 * 3 = 20
        // bytes for three. An all-zero info is a single placeholder word, which still uses up this
        // symbol's turn.
        if (ctf_info_kind(finfo) != CTF_K_UNKNOWN || ctf_info_vlen(finfo) != 0)
          len = 8 + 4 * uint64_t(ctf_info_vlen(finfo));
        // A slot must lie whole inside the function section.
        if (funcoff + len > h.object_index_off) {
          // Slot lengths vary, so after a bad one the start of the next is unknown. Moving to the
          // end of the section leaves all later functions without a slot.
          funcoff = h.object_index_off;
          break;
        }
        fp->sxlate[i] = uint32_t(funcoff);
        funcoff += len;
        break;
      }
      default:
        break;
    }
  }
  ctf_debug_printf("loaded %lu symtab entries\n", static_cast<unsigned long>(nsyms));
  return 0;
}

void set_base(ctf_file *fp) {
  const ctf_header &h = fp->header;
  fp->var_off = h.var_off;
  // A variable is a name word and a type word, so the gap up to the type section gives the count:
  // 40 bytes hold 5.
  fp->nvars = (h.typeoff - h.var_off) / 8;
  fp->str[0] = {reinterpret_cast<const char *>(fp->buf) + h.stroff, h.str_len};
  // Offset 0 in the header means that the name is absent. The has_ flags keep that distinct from
  // an empty name.
  if (h.parent_label) {
    fp->parlabel = ctf_string_at(fp, h.parent_label);
    fp->has_parlabel = true;
  }
  if (h.parent_name) {
    fp->parname = ctf_string_at(fp, h.parent_name);
    fp->has_parname = true;
  }
  if (h.cu_name) {
    fp->cuname = ctf_string_at(fp, h.cu_name);
    fp->has_cuname = true;
  }
  if (fp->has_cuname) ctf_debug_printf("ctf_set_base: CU name %s\n", fp->cuname.c_str());
  if (fp->has_parname)
    ctf_debug_printf("ctf_set_base: parent name %s (label %s)\n", fp->parname.c_str(),
                     fp->has_parlabel ? fp->parlabel.c_str() : "<NULL>");
}

ctf_file *fail_open(ctf_file *fp, int *errp, int code) {
  // Tears down a half-built container through the normal close path, with a count of 1 so that
  // everything acquired so far is released. Before the container exists, fp may be null and only
  // the error is reported.
  if (fp) {
    fp->refcnt = 1;
    ctf_file_close(fp);
  }
  return ctf_record_open_error(errp, code);
}

}  // namespace

// Plain host order is right for every container, since a foreign buffer is converted before
// anything reads it through here.
uint32_t ctf_read32(const ctf_file *fp, size_t off) {
  vof_cursor c(fp->buf, fp->buf_size, ctf_host_big);
  c.seek(off);
  return c.u32();
}

void ctf_header_store(const ctf_header &h, uint8_t *out) {
  std::memcpy(out, &h.magic, 2);
  out[2] = h.version;
  out[3] = h.flags;
  const uint32_t words[] = {h.parent_label, h.parent_name, h.cu_name,          h.label_off,
                            h.object_off,   h.func_off,    h.object_index_off, h.func_index_off,
                            h.var_off,      h.typeoff,     h.stroff,           h.str_len};
  // The words follow the version 4 header in the order the opener reads them, in host byte order.
  // The caller must supply 4 + 12 * 4 = 52 bytes.
  std::memcpy(out + 4, words, sizeof words);
}

// Checks the arguments and header first, then obtains the data by inflating, copying or using it
// in place, and only then converts, indexes and translates symbols. Once the container is
// allocated, each failure goes through fail_open so that nothing leaks.
ctf_file *ctf_bufopen_with_symbols(const ctf_section_ref *ctfsect, const ctf_section_ref *symsect,
                                   const ctf_section_ref *strsect, ctf_anyhash *syn_strtab,
                                   bool writable, int *errp) {
  ctf_debug_init();
  if (!ctfsect) return ctf_record_open_error(errp, EINVAL);
  // Symbol names need a source, either a real string section or the synthetic table.
  if (symsect && !strsect && !syn_strtab) return ctf_record_open_error(errp, EINVAL);
  if (symsect && symsect->entsize != 16 && symsect->entsize != 24)
    return ctf_record_open_error(errp, ECTF_SYMENTSZ);
  if (symsect && !symsect->data) return ctf_record_open_error(errp, ECTF_SYMBAD);
  if (strsect && !strsect->data) return ctf_record_open_error(errp, ECTF_STRBAD);
  if (!ctfsect->data || ctfsect->size < 4) return ctf_record_open_error(errp, ECTF_NOCTFBUF);

  const auto *raw = static_cast<const uint8_t *>(ctfsect->data);
  const size_t rawsize = size_t(ctfsect->size);
  uint16_t magic = uint16_t(vof_cursor(raw, 2, ctf_host_big).u16());
  uint8_t version = raw[2];
  bool foreign;
  ctf_debug_printf("ctf_bufopen: magic=0x%x version=%u\n", magic, unsigned(version));
  if (magic == CTF_MAGIC) {
    foreign = false;
    if (version == 0 || version > CTF_VERSION) return ctf_record_open_error(errp, ECTF_CTFVERS);
    if (version <= 2 && symsect) {
      ctf_debug_printf("ctf_bufopen: CTF version %d symsect not supported\n", int(version));
      return ctf_record_open_error(errp, ECTF_NOTSUP);
    }
  } else if (magic == 0xf2df) {
    // The magic with its bytes exchanged shows that the buffer was written in the other byte
    // order. Only the current version is accepted in that form.
    foreign = true;
    if (version != CTF_VERSION) return ctf_record_open_error(errp, ECTF_CTFVERS);
  } else {
    return ctf_record_open_error(errp, ECTF_NOCTFBUF);
  }
  // Older headers lack cu_name and the two index offsets, so they are three words shorter.
  const size_t hdrsz = version == 4 ? CTF_HEADER_V4 : CTF_HEADER_OLD;
  if (rawsize < hdrsz) return ctf_record_open_error(errp, ECTF_NOCTFBUF);

  auto *fp = new (std::nothrow) ctf_file;
  if (!fp) return ctf_record_open_error(errp, ENOMEM);
  if (writable) fp->flags |= LCTF_RDWR;
  fp->version = version;
  ctf_header &h = fp->header;
  {
    // Reading a foreign header in the opposite order yields host values at once, so swap_buffer
    // has only the body left to convert.
    vof_cursor c(raw, hdrsz, foreign ? !ctf_host_big : ctf_host_big);
    h.magic = CTF_MAGIC;
    c.u16();
    h.version = c.u8();
    h.flags = c.u8();
    h.parent_label = c.u32();
    h.parent_name = c.u32();
    if (version == 4) h.cu_name = c.u32();
    h.label_off = c.u32();
    h.object_off = c.u32();
    h.func_off = c.u32();
    if (version == 4) {
      h.object_index_off = c.u32();
      h.func_index_off = c.u32();
      h.var_off = c.u32();
    } else {
      h.var_off = c.u32();
      // Old versions have no index sections. Making both empty at var_off keeps the offsets
      // ascending and gives the function section a proper end.
      h.object_index_off = h.func_index_off = h.var_off;
    }
    h.typeoff = c.u32();
    h.stroff = c.u32();
    h.str_len = c.u32();
  }
  // Computed in 64 bits: 0xfffffff0 + 0x20 stays 0x100000010, where a 32-bit sum would wrap to
  // 0x10 and pass the checks below.
  const uint64_t size = uint64_t(h.stroff) + h.str_len;
  ctf_debug_printf("ctf_bufopen: uncompressed size=%lu\n", static_cast<unsigned long>(size));
  const uint64_t offs[] = {h.label_off,      h.object_off, h.func_off, h.object_index_off,
                           h.func_index_off, h.var_off,    h.typeoff,  h.stroff};
  // Every section must start within the data and no earlier than the one before it. Later code
  // subtracts neighbouring offsets to get lengths and relies on the result not being negative.
  for (size_t i = 0; i < std::size(offs); ++i) {
    if (offs[i] > size) return fail_open(fp, errp, ECTF_CORRUPT);
    if (i > 0 && offs[i - 1] > offs[i]) return fail_open(fp, errp, ECTF_CORRUPT);
  }
  if ((h.label_off & 3) || (h.var_off & 3) || (h.typeoff & 3) || (h.object_off & 2) ||
      (h.func_off & 2) || (h.object_index_off & 2) || (h.func_index_off & 2))
    return fail_open(fp, errp, ECTF_CORRUPT);

  const uint64_t datasize = rawsize - hdrsz;
  if (h.flags & 1) {
    // Ten compressed bytes can account for at most 10320, so a larger claim is refused without
    // allocating memory for it.
    if (size > datasize * ctf_max_inflate_ratio) return fail_open(fp, errp, ECTF_CORRUPT);
    // Asking for at least one byte keeps an empty body from looking like a failed allocation on
    // hosts where malloc(0) returns null.
    fp->owned = static_cast<uint8_t *>(std::malloc(size ? size_t(size) : 1));
    if (!fp->owned) return fail_open(fp, errp, ECTF_ZALLOC);
    // The stored header describes the expanded data from here on, so the compression flag is
    // cleared.
    h.flags &= ~1;
    uLongf got = uLongf(size);
    int rc = uncompress(fp->owned, &got, raw + hdrsz, uLong(datasize));
    // A buffer error is data that ends early or runs on past the claimed
    // size: a length that does not match, below.
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      ctf_debug_printf("zlib inflate err: %s\n", zError(rc));
      return fail_open(fp, errp, ECTF_DECOMPRESS);
    }
    if (got != size || rc == Z_BUF_ERROR) {
      ctf_debug_printf("zlib inflate short -- got %lu of %lu bytes\n",
                       static_cast<unsigned long>(got), static_cast<unsigned long>(size));
      return fail_open(fp, errp, ECTF_CORRUPT);
    }
    fp->buf = fp->owned;
  } else {
    // The data must all be there: every later read stays inside it.
    if (size > datasize) return fail_open(fp, errp, ECTF_CORRUPT);
    // Conversion happens in place, so a foreign buffer is copied first and the caller's memory is
    // never written.
    if (foreign) {
      fp->owned = static_cast<uint8_t *>(std::malloc(size ? size_t(size) : 1));
      if (!fp->owned) return fail_open(fp, errp, ECTF_ZALLOC);
      if (size) std::memcpy(fp->owned, raw + hdrsz, size_t(size));
      fp->buf = fp->owned;
    } else {
      // Native uncompressed data is used where it lies and owned stays null. The caller must keep
      // that memory alive until the container is closed.
      fp->buf = raw + hdrsz;
    }
  }
  fp->buf_size = size_t(size);
  fp->base = raw;
  // The default range for parent ids; init_types lowers it for versions 1 and 2, whose ids are
  // narrower.
  fp->parmax = 0x7fffffff;
  fp->str_prov_offset = h.str_len + 1;
  if (ctf_atoms_create(fp) != 0) return fail_open(fp, errp, ENOMEM);
  const ctf_section_ref *sects[3] = {ctfsect, symsect, strsect};
  ctf_section_ref *copies[3] = {&fp->ctfsect, &fp->symsect, &fp->strsect};
  for (int i = 0; i < 3; ++i) {
    if (!sects[i]) continue;
    *copies[i] = *sects[i];
    // Section names are copied so that they outlive the caller's strings. The section data is only
    // pointed to, so the symbol and string tables must stay valid as long as the container.
    fp->sect_names[i] = sects[i]->name ? sects[i]->name : "";
    copies[i]->name = fp->sect_names[i].c_str();
  }
  if (strsect) fp->str[1] = {static_cast<const char *>(strsect->data), size_t(strsect->size)};
  fp->syn_ext_strtab = syn_strtab;

  if (foreign) {
    // Both ways in for foreign data, inflated or copied, have set owned by now. The swap must come
    // before init_types and init_symtab, which read words in host order.
    int err = swap_buffer(fp, fp->owned);
    if (err) return fail_open(fp, errp, err);
  }
  set_base(fp);
  // A writable container stops here: it gets no static index and no lookup rows, because its types
  // live in the dynamic tables.
  if (writable) {
    fp->refcnt = 1;
    return fp;
  }
  // Types come before symbols, as a version 1 upgrade may replace the buffer, and the name tables
  // must exist before the lookup rows point to them.
  if (int err = init_types(fp); err != 0) return fail_open(fp, errp, err);
  if (symsect) init_symtab(fp, symsect, strsect);

  // Tag rows come first and the empty prefix last, since lookup_by_name takes the first row that
  // matches and the empty one accepts any word.
  fp->lookups[0] = {"struct", 6, fp->structs};
  fp->lookups[1] = {"union", 5, fp->unions};
  fp->lookups[2] = {"enum", 4, fp->enums};
  fp->lookups[3] = {"", 0, fp->names};
  // The data model is inferred from the symbol size alone; without symbols it defaults to LP64,
  // which ctf_model_assign can change.
  fp->model = (symsect && symsect->entsize == 16) ? CTF_MODEL_ILP32 : CTF_MODEL_LP64;
  fp->refcnt = 1;
  return fp;
}

ctf_file *ctf_bufopen(const ctf_section_ref *ctfsect, const ctf_section_ref *symsect,
                      const ctf_section_ref *strsect, int *errp) {
  return ctf_bufopen_with_symbols(ctfsect, symsect, strsect, nullptr, false, errp);
}

ctf_file *ctf_open_buffers(const void *ctf_data, size_t ctf_size, const void *sym_data,
                           size_t sym_size, size_t sym_entsize, const void *str_data,
                           size_t str_size, int *errp) {
  ctf_section_ref ctfsect{_CTF_SECTION, ctf_data, ctf_size, 1};
  ctf_section_ref symsect{".symtab", sym_data, sym_size, sym_entsize};
  ctf_section_ref strsect{".strtab", str_data, str_size, 1};
  // A null data pointer leaves that section out, whatever its size says. Symbols without strings
  // are then refused with EINVAL by the opener.
  return ctf_bufopen(&ctfsect, sym_data ? &symsect : nullptr, str_data ? &strsect : nullptr, errp);
}

void ctf_file_close(ctf_file *fp) {
  if (!fp) return;
  ctf_debug_printf("ctf_file_close(%p) refcnt=%u\n", static_cast<void *>(fp), fp->refcnt);
  // Containers are shared by counting, for example by children holding their parent. All but the
  // last close merely drop one reference.
  if (fp->refcnt > 1) {
    fp->refcnt--;
    return;
  }
  // Gives back the reference taken in ctf_attach_parent, which may close the parent as well. A
  // null parent ends the recursion.
  ctf_file_close(fp->parent);
  ctf_free_dynamic(fp);
  ctf_free_link_state(fp);
  ctf_namehash_destroy(fp->structs);
  ctf_namehash_destroy(fp->unions);
  ctf_namehash_destroy(fp->enums);
  ctf_namehash_destroy(fp->names);
  ctf_atoms_free(fp);
  // The synthetic string table passed to the opener belongs to the container, so the caller must
  // not destroy it after a successful open.
  ctf_anyhash_destroy(fp->syn_ext_strtab);
  // The buffer may lie in owned memory or in the mapping, so both are released after the tables
  // built over it.
  std::free(fp->owned);
  if (fp->mapping) munmap(fp->mapping, fp->mapping_len);
  delete fp;
}

int ctf_attach_parent(ctf_file *child, ctf_file *parent) {
  if (!child) return -1;
  // A container cannot be its own parent, which would make lookups and closing recurse without
  // end. A null parent is allowed and means detach.
  if (parent && (child == parent || parent->refcnt == 0)) return ctf_record_error(child, EINVAL);
  // Sizes of pointers and longs must agree across both containers, since a child's types refer
  // straight to the parent's. The models are compared only here, so set them before attaching.
  if (parent && parent->model != child->model) return ctf_record_error(child, ECTF_DMODEL);
  if (child->parent) ctf_file_close(child->parent);
  child->parent = nullptr;
  // Detaching leaves the child flag and the parent name in place, so ids of the parent's range
  // then fail with ECTF_NOPARENT.
  if (!parent) return 0;
  if (!child->has_parname) {
    child->parname = "PARENT";
    child->has_parname = true;
  }
  child->flags |= LCTF_CHILD;
  // The child holds a reference of its own, so the caller may close its handle to the parent while
  // the child is still in use.
  parent->refcnt++;
  child->parent = parent;
  return 0;
}

ctf_file *ctf_parent_of(const ctf_file *fp) { return fp->parent; }
const char *ctf_parent_name_of(const ctf_file *fp) {
  return fp->has_parname ? fp->parname.c_str() : nullptr;
}
const char *ctf_cu_name_of(const ctf_file *fp) {
  return fp->has_cuname ? fp->cuname.c_str() : nullptr;
}
int ctf_parent_name_assign(ctf_file *fp, const char *name) {
  // A null name clears the entry and makes ctf_parent_name_of return null, whereas an empty string
  // is kept as a name.
  fp->parname = name ? name : "";
  fp->has_parname = name != nullptr;
  return 0;
}
int ctf_cu_name_assign(ctf_file *fp, const char *name) {
  fp->cuname = name ? name : "";
  fp->has_cuname = name != nullptr;
  return 0;
}
int ctf_model_assign(ctf_file *fp, int model) {
  // A rejected value leaves the current model as it was.
  if (model != CTF_MODEL_ILP32 && model != CTF_MODEL_LP64) return ctf_record_error(fp, EINVAL);
  fp->model = model;
  return 0;
}
int ctf_model_of(const ctf_file *fp) { return fp->model; }
void ctf_client_data_assign(ctf_file *fp, void *data) { fp->client = data; }
void *ctf_client_data_of(const ctf_file *fp) { return fp->client; }
ctf_archive_handle *ctf_archive_of(const ctf_file *fp) { return fp->arc; }
// The descriptor is returned by value, but its name points into the container and its data to the
// memory given at open, so neither outlives its owner.
ctf_section_ref ctf_data_section_of(const ctf_file *fp) { return fp->ctfsect; }
uint32_t ctf_flags_of(const ctf_file *fp) { return fp->flags; }
int ctf_version_of(const ctf_file *fp) { return fp->version; }
uint32_t ctf_parent_max_of(const ctf_file *fp) { return fp->parmax; }
