// The container record and the library's internal services: hashes, string
// atoms, record access and the helpers every part of libctf shares.  Private
// to libctf; callers see only ctf.h.
#pragma once

#include <bit>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libctf/ctf.h"
#include "libmoru/hashtab.h"
#include "vof/support/bytes.h"

inline constexpr bool ctf_host_big = std::endian::native == std::endian::big;

// Header sizes and the sentinel of a large size.
inline constexpr size_t CTF_HEADER_V4 = 52;
inline constexpr size_t CTF_HEADER_OLD = 40;
inline constexpr uint32_t CTF_LSIZE_SENT = 0xffffffff;
inline constexpr uint64_t CTF_LSTRUCT_THRESH = 536870912;
inline constexpr uint32_t CTF_MAX_VLEN = 0xffffff;
// The deepest type chain the recursive queries follow: hostile data can make
// cycles the format cannot express, and they end here with 1007.
inline constexpr int CTF_MAX_DEPTH = 4096;

struct ctf_header {
  uint16_t magic = 0;
  uint8_t version = 0;
  uint8_t flags = 0;
  uint32_t parent_label = 0, parent_name = 0, cu_name = 0;
  uint32_t label_off = 0, object_off = 0, func_off = 0, object_index_off = 0, func_index_off = 0,
           var_off = 0, typeoff = 0, stroff = 0, str_len = 0;
};
void ctf_header_store(const ctf_header &h, uint8_t *out);  // 52 bytes, host order

// ---------------------------------------------------------------------------
// Hashes
// ---------------------------------------------------------------------------

using ctf_hash_free_fn = void (*)(void *);
struct ctf_anyhash;
ctf_anyhash *ctf_anyhash_create(htab_hash_fn hash, htab_eq_fn eq, ctf_hash_free_fn key_free,
                                ctf_hash_free_fn value_free);
int ctf_anyhash_insert(ctf_anyhash *h, void *key, void *value);
void ctf_anyhash_remove(ctf_anyhash *h, const void *key);
void *ctf_anyhash_find(ctf_anyhash *h, const void *key);
bool ctf_anyhash_has(ctf_anyhash *h, const void *key);
void ctf_anyhash_clear(ctf_anyhash *h);
size_t ctf_anyhash_count(ctf_anyhash *h);
using ctf_anyhash_each_fn = void (*)(void *key, void *value, void *arg);
using ctf_anyhash_pred_fn = int (*)(void *key, void *value, void *arg);
void ctf_anyhash_each(ctf_anyhash *h, ctf_anyhash_each_fn fn, void *arg);
void ctf_anyhash_each_remove(ctf_anyhash *h, ctf_anyhash_pred_fn fn, void *arg);
void ctf_anyhash_destroy(ctf_anyhash *h);

hashval_t ctf_hash_integer(const void *key);
int ctf_hash_eq_integer(const void *a, const void *b);
hashval_t ctf_hash_string(const void *key);
int ctf_hash_eq_string(const void *a, const void *b);
struct ctf_link_type_key {
  ctf_file *fp;
  uintptr_t type;
};
hashval_t ctf_hash_type_key(const void *key);
int ctf_hash_eq_type_key(const void *a, const void *b);

// Names to type ids.  Keys are borrowed: the container's string section or a
// dynamic definition's name, both of which outlive the entry.
struct ctf_namehash;
ctf_namehash *ctf_namehash_create(size_t expected, htab_hash_fn hash, htab_eq_fn eq);
int ctf_namehash_insert_type(ctf_namehash *h, ctf_file *fp, uint32_t type, uint32_t name);
int ctf_namehash_define_type(ctf_namehash *h, ctf_file *fp, uint32_t type, uint32_t name);
int ctf_namehash_put(ctf_namehash *h, const char *name, uint32_t type);
void ctf_namehash_remove(ctf_namehash *h, const char *name);
uint32_t ctf_namehash_find_type(ctf_namehash *h, ctf_file *fp, const char *name);
uint32_t ctf_namehash_find_n(ctf_namehash *h, const char *name, size_t len);
size_t ctf_namehash_count(ctf_namehash *h);
void ctf_namehash_destroy(ctf_namehash *h);

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

struct ctf_strtab {
  const char *data = nullptr;
  size_t len = 0;
};

const char *ctf_string_raw_in(ctf_file *fp, uint32_t ref, const ctf_strtab *table);
const char *ctf_string_raw(ctf_file *fp, uint32_t ref);
const char *ctf_string_at(ctf_file *fp, uint32_t ref);

int ctf_atoms_create(ctf_file *fp);
void ctf_atoms_free(ctf_file *fp);
uint32_t ctf_atom_add(ctf_file *fp, const char *str);
uint32_t ctf_atom_add_ref(ctf_file *fp, const char *str, uint32_t *ref);
int ctf_atom_add_external(ctf_file *fp, const char *str, uint32_t offset);
void ctf_atom_remove_ref(ctf_file *fp, const char *str, uint32_t *ref);
void ctf_atoms_roll_back(ctf_file *fp, unsigned long snapshot);
void ctf_atoms_purge_refs(ctf_file *fp);
// The string section: malloc'd, with its length; null on failure.
char *ctf_atoms_write_strtab(ctf_file *fp, size_t *len);

// ---------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------

struct ctf_dlist {
  ctf_dlist *l_prev = nullptr;
  ctf_dlist *l_next = nullptr;
};
void ctf_dlist_append(ctf_dlist *list, void *elem);
void ctf_dlist_prepend(ctf_dlist *list, void *elem);
void ctf_dlist_remove(ctf_dlist *list, void *elem);
bool ctf_dlist_is_empty(const ctf_dlist *list);

// ---------------------------------------------------------------------------
// Dynamic definitions of a writable container
// ---------------------------------------------------------------------------

struct ctf_dmdef {
  std::string name;
  bool named = false;
  uint32_t type = 0;
  uint64_t offset = 0;
  int value = 0;
};

// The named members of one definition by name, for the duplicate check of
// large structs and enums: open addressing over member index + 1 (0 marks a
// free slot).  Members are only ever appended, so the index catches up with
// the ones added since it last looked.
struct ctf_member_names {
  std::vector<uint32_t> slots;
  size_t entries = 0;  // named members in the slots
  size_t seen = 0;     // members[0, seen) are indexed
};

struct ctf_dtdef {
  ctf_dlist link;  // first: the list of definitions in creation order
  uint32_t id = 0;
  std::string name;
  uint32_t name_ref = 0;
  uint32_t info = 0;
  uint32_t size_or_type = 0;
  uint64_t size = 0;
  ctf_encoding_info enc;
  ctf_array_info_rec arr;
  uint32_t slice_type = 0;
  uint16_t slice_offset = 0, slice_bits = 0;
  std::vector<uint32_t> args;
  std::vector<ctf_dmdef> members;
  std::unique_ptr<ctf_member_names> member_names;  // built on first need
};

// Whether a named member (or enumerator) of this name exists already.
bool ctf_has_member_named(ctf_dtdef *dtd, const char *name);

struct ctf_dvdef {
  ctf_dlist link;
  std::string name;
  uint32_t type = 0;
  unsigned long snapshot = 0;
};

struct ctf_atom;
struct ctf_link_state;

// ---------------------------------------------------------------------------
// The container
// ---------------------------------------------------------------------------

struct ctf_lookup_row {
  const char *prefix;
  size_t len;
  ctf_namehash *hash;
};

struct ctf_file {
  uint32_t flags = 0;
  ctf_header header;
  int version = 0;
  const uint8_t *base = nullptr;  // the whole buffer, header included
  const uint8_t *buf = nullptr;   // data after the header, host order, uncompressed
  size_t buf_size = 0;
  uint8_t *owned = nullptr;  // malloc'd buffer this container frees
  void *mapping = nullptr;   // a whole-file mapping to unmap at close
  size_t mapping_len = 0;
  ctf_strtab str[2];
  ctf_anyhash *syn_ext_strtab = nullptr;  // offset (with bit 31) to string
  std::string sect_names[3];
  ctf_section_ref ctfsect, symsect, strsect;
  uint32_t typemax = 0;
  std::vector<uint32_t> type_offsets;
  std::vector<uint32_t> ptrtab;
  ctf_namehash *structs = nullptr, *unions = nullptr, *enums = nullptr, *names = nullptr;
  ctf_lookup_row lookups[4] = {};
  size_t var_off = 0, nvars = 0;
  std::vector<uint32_t> sxlate;
  size_t nsyms = 0;
  ctf_file *parent = nullptr;
  std::string parname, parlabel, cuname;
  bool has_parname = false, has_cuname = false, has_parlabel = false;
  uint32_t parmax = 0x7fffffff;
  int model = CTF_MODEL_LP64;
  int errcode = 0;
  unsigned refcnt = 0;
  ctf_archive_handle *arc = nullptr;
  void *client = nullptr;

  // Writable state.
  ctf_anyhash *dthash = nullptr;  // id -> ctf_dtdef
  ctf_dlist dtdefs;
  ctf_anyhash *dvhash = nullptr;  // name -> ctf_dvdef
  ctf_dlist dvdefs;
  unsigned long snapshots = 1, snapshot_lu = 0, discard_boundary = 0;

  // String atoms.
  ctf_anyhash *atoms = nullptr;      // string -> ctf_atom
  ctf_anyhash *prov_strs = nullptr;  // provisional offset -> string
  uint32_t str_prov_offset = 1;
  size_t str_num_refs = 0;

  // Merging and linking.
  ctf_anyhash *link_type_mapping = nullptr;  // key -> destination index
  ctf_anyhash *add_processing = nullptr;     // source ids being copied
  ctf_link_state *link = nullptr;
};

// Errors.
int ctf_record_error(ctf_file *fp, int code);
ctf_file *ctf_record_open_error(int *errp, int code);
const char *ctf_system_error_text(int code);
char *ctf_text_append(char *text, const char *addition);
char *ctf_text_append_quiet(char *text, const char *addition);

// Ids and indexes.
inline uint32_t ctf_type_to_index(const ctf_file *fp, uint64_t id) {
  return static_cast<uint32_t>(id & fp->parmax);
}
inline uint32_t ctf_index_to_type(const ctf_file *fp, uint32_t index) {
  return (fp->flags & LCTF_CHILD) ? (index | (fp->parmax + 1)) : index;
}
inline bool ctf_id_is_parent(const ctf_file *fp, uint64_t id) { return id <= fp->parmax; }

// Info words (the version-2-and-later layout every container holds).
inline uint32_t ctf_info_kind(uint32_t info) { return info >> 26; }
inline uint32_t ctf_info_root(uint32_t info) { return (info >> 25) & 1; }
inline uint32_t ctf_info_vlen(uint32_t info) { return info & CTF_MAX_VLEN; }
inline uint32_t ctf_type_info(uint32_t kind, uint32_t root, uint32_t vlen) {
  return (kind << 26) | ((root ? 1u : 0u) << 25) | (vlen & CTF_MAX_VLEN);
}
// Bytes of variable data of a record (versions 2 to 4); -1 for an invalid kind.
int64_t ctf_vbytes(uint32_t kind, uint64_t size, uint32_t vlen);

// One type as the queries see it, from the static image or a dynamic definition.
struct ctf_tview {
  ctf_file *fp = nullptr;  // the container that holds it
  uint32_t index = 0;
  uint32_t name = 0, kind = 0, root = 0, vlen = 0, ref = 0;
  uint64_t size = 0;
  const ctf_dtdef *dtd = nullptr;
  size_t voff = 0;  // static: variable data's offset in fp->buf
  const char *name_str() const;
  uint32_t member_count() const { return dtd ? uint32_t(dtd->members.size()) : vlen; }
  // i-th member (struct, union) or enumerator.
  void member(uint32_t i, const char **name, uint32_t *type, uint64_t *offset) const;
  void enumerator(uint32_t i, const char **name, int *value) const;
  uint32_t arg(uint32_t i) const;
  ctf_encoding_info encoding() const;
  void array(uint32_t *contents, uint32_t *idx, uint32_t *count) const;
  void slice(uint32_t *type, uint16_t *offset, uint16_t *bits) const;
};

// Looks a type up; on failure records the error in *fpp... and returns false.
bool ctf_lookup(ctf_file **fpp, ctf_type_id type, ctf_tview *out);
ctf_dtdef *ctf_dtd_lookup(const ctf_file *fp, uint32_t type);
ctf_dvdef *ctf_dvd_lookup(const ctf_file *fp, const char *name);
uint32_t ctf_read32(const ctf_file *fp, size_t off);

// ELF symbols in their two layouts, and the widening of the first.
struct ctf_elf32_sym {
  uint32_t st_name, st_value, st_size;
  uint8_t st_info, st_other;
  uint16_t st_shndx;
};
struct ctf_elf64_sym {
  uint32_t st_name;
  uint8_t st_info, st_other;
  uint16_t st_shndx;
  uint64_t st_value, st_size;
};
ctf_elf64_sym *ctf_symbol_to_elf64(const ctf_elf32_sym *src, ctf_elf64_sym *dst);
// Reallocates a block unless string references into it are outstanding.
void *ctf_resize_block(ctf_file *fp, void *block, size_t size);

// System wrappers.
#include <sys/types.h>
ssize_t ctf_read_at(int fd, void *buf, size_t size, off_t offset);
void *ctf_map_region(size_t length, off_t offset, int fd);
void ctf_unmap_region(void *addr, size_t length);

// Opener with every option, and the base setter shared with serialisation.
ctf_file *ctf_bufopen_with_symbols(const ctf_section_ref *ctfsect, const ctf_section_ref *symsect,
                                   const ctf_section_ref *strsect, ctf_anyhash *syn_strtab,
                                   bool writable, int *errp);
void ctf_free_dynamic(ctf_file *fp);
void ctf_free_link_state(ctf_file *fp);
int ctf_serialize(ctf_file *fp);
void ctf_dlist_init(ctf_dlist *list);

template <typename T>
T *ctf_list_next(T *elem) {
  return reinterpret_cast<T *>(elem->link.l_next);
}
template <typename T>
T *ctf_list_first(const ctf_dlist *list) {
  return reinterpret_cast<T *>(list->l_next);
}
