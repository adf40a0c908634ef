// Writable containers: dynamic type and variable definitions, snapshots and
// rollback, serialisation into a fresh version 4 buffer that the container
// re-opens in place, and writing a container out plain, compressed, through
// gzip or into memory.
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <new>
#include <string_view>

#include "libctf/ctf_impl.h"

namespace {

// The id itself travels in the pointer value, so there is no key memory to own or free. This works
// with dthash because that table is created with the integer hash and comparison functions.
void *id_key(uint32_t id) { return reinterpret_cast<void *>(uintptr_t(id)); }

// Structs, unions and enums each have their own name table, so one name can stand for a struct, an
// enum and an ordinary type at once. Every other kind shares the names table. A forward has to be
// passed in as its tag's kind, otherwise it would land in names.
ctf_namehash *hash_for_kind(ctf_file *fp, uint32_t kind) {
  switch (kind) {
    case CTF_K_STRUCT:
      return fp->structs;
    case CTF_K_UNION:
      return fp->unions;
    case CTF_K_ENUM:
      return fp->enums;
    default:
      return fp->names;
  }
}

// The hash a definition's name lives in: a forward's is its tag's.
ctf_namehash *hash_of(ctf_file *fp, const ctf_dtdef *dtd) {
  uint32_t kind = ctf_info_kind(dtd->info);
  if (kind == CTF_K_FORWARD) return hash_for_kind(fp, dtd->size_or_type);
  return hash_for_kind(fp, kind);
}

// Bytes needed for a bit count, rounded up to a power of two: 0 bits give 0, 3 bits give 1, 24
// bits give 3 and then 4, and 80 bits give 10 and then 16.
uint32_t size_for_bits(uint32_t bits) {
  uint32_t bytes = (bits + 7) / 8;
  if (bytes <= 1) return bytes;
  return std::bit_ceil(bytes);
}

// Keeps the full size and its 32-bit form in step. A size that reaches the sentinel can't be
// stored inline, because the sentinel value itself marks the long form; ctf_serialize then writes
// the two halves of dtd->size instead. Setting only one of the fields would make the written
// record disagree with the definition.
void set_size(ctf_dtdef *dtd, uint64_t size) {
  dtd->size = size;
  dtd->size_or_type = size >= CTF_LSIZE_SENT ? CTF_LSIZE_SENT : uint32_t(size);
}

// The lookup gets a pointer to a local copy of the container pointer, so whatever it does to that
// pointer doesn't reach the caller.
bool type_exists(ctf_file *fp, ctf_type_id type) {
  ctf_file *tf = fp;
  ctf_tview v;
  return ctf_lookup(&tf, type, &v);
}

// Shared first half of the ctf_define functions: checks the container, assigns the next id and
// enters the definition in the atoms, dthash, the name table and the ordered list. The caller
// fills in the size and the kind's own data afterwards. hash_kind differs from kind only for a
// forward, which is filed under its tag. Each failure after the allocation undoes the earlier
// steps, and null is returned with the error recorded.
ctf_dtdef *define_common(ctf_file *fp, uint32_t root, const char *name, uint32_t kind,
                         uint32_t hash_kind) {
  if (!(fp->flags & LCTF_RDWR)) {
    ctf_record_error(fp, ECTF_RDONLY);
    return nullptr;
  }
  if (root > 1) {
    ctf_record_error(fp, EINVAL);
    return nullptr;
  }
  // Since the new index is typemax + 1, the highest index that can be handed out is parmax - 1.
  if (fp->typemax >= 0x7ffffffe || fp->typemax >= fp->parmax - 1) {
    ctf_record_error(fp, ECTF_FULL);
    return nullptr;
  }
  // The pointer table must have a slot for the new index before the type exists. With 1024 slots
  // and typemax at 1022 only one slot is left over, so the table grows by a quarter to 1280.
  if (fp->ptrtab.size() < 1024) fp->ptrtab.resize(1024, 0);
  if (fp->ptrtab.size() - (size_t(fp->typemax) + 1) < 2)
    fp->ptrtab.resize(fp->ptrtab.size() + fp->ptrtab.size() / 4, 0);
  auto *dtd = new (std::nothrow) ctf_dtdef;
  if (!dtd) {
    ctf_record_error(fp, EAGAIN);
    return nullptr;
  }
  uint32_t index = fp->typemax + 1;
  dtd->id = ctf_index_to_type(fp, index);
  dtd->info = ctf_type_info(kind, root, 0);
  // An anonymous type gets no atom and no entry in a name table; it can be reached only by its id.
  if (name && *name) {
    dtd->name = name;
    if (ctf_atom_add_ref(fp, name, &dtd->name_ref) == 0) {
      delete dtd;
      ctf_record_error(fp, EAGAIN);
      return nullptr;
    }
  }
  if (ctf_anyhash_insert(fp->dthash, id_key(dtd->id), dtd) != 0) {
    ctf_atom_remove_ref(fp, name, &dtd->name_ref);
    delete dtd;
    ctf_record_error(fp, EAGAIN);
    return nullptr;
  }
  // A type hidden from file scope does not displace a visible namesake (a
  // bit-field's int keeps the name of its base type).
  ctf_namehash *hash = hash_for_kind(fp, hash_kind);
  if (!dtd->name.empty() && (root || ctf_namehash_find_type(hash, fp, dtd->name.c_str()) == 0) &&
      ctf_namehash_put(hash, dtd->name.c_str(), dtd->id) != 0) {
    ctf_anyhash_remove(fp->dthash, id_key(dtd->id));
    ctf_atom_remove_ref(fp, name, &dtd->name_ref);
    delete dtd;
    ctf_record_error(fp, EAGAIN);
    return nullptr;
  }
  // typemax moves only after every insertion has succeeded, so a failed definition uses up no
  // index and the next one gets the same id. Appending in the same step keeps the list in index
  // order, which serialisation depends on.
  fp->typemax = index;
  ctf_dlist_append(&fp->dtdefs, dtd);
  fp->flags |= LCTF_DIRTY;
  return dtd;
}

ctf_type_id define_encoded(ctf_file *fp, uint32_t root, const char *name,
                           const ctf_encoding_info *enc, uint32_t kind) {
  if (!enc) return ctf_record_error(fp, EINVAL);
  ctf_dtdef *dtd = define_common(fp, root, name, kind, kind);
  if (!dtd) return CTF_BAD_ID;
  set_size(dtd, size_for_bits(enc->bits));
  dtd->enc = *enc;
  return dtd->id;
}

// Defines the kinds that consist of a reference to another type. A ref of 0 is accepted without a
// lookup; any other ref must already exist, so a type can't refer to one that is defined later.
// The reference is kept in size_or_type, the field that holds the size for other kinds.
ctf_type_id define_reftype(ctf_file *fp, uint32_t root, ctf_type_id ref, uint32_t kind,
                           const char *name = nullptr) {
  if (ref < 0 || uint64_t(ref) > 0xfffffffe) return ctf_record_error(fp, EINVAL);
  if (ref != 0 && !type_exists(fp, ref)) return CTF_BAD_ID;
  ctf_dtdef *dtd = define_common(fp, root, name, kind, kind);
  if (!dtd) return CTF_BAD_ID;
  dtd->size_or_type = uint32_t(ref);
  dtd->size = uint32_t(ref);
  // A pointer to a type of this container is found from the type.
  if (kind == CTF_K_POINTER && ref != 0 &&
      ctf_id_is_parent(fp, uint64_t(ref)) == !(fp->flags & LCTF_CHILD)) {
    uint32_t target = ctf_type_to_index(fp, uint64_t(ref));
    if (target < fp->typemax && target < fp->ptrtab.size())
      fp->ptrtab[target] = ctf_type_to_index(fp, dtd->id);
  }
  return dtd->id;
}

// A forward of that name among the tag's names, made into the tag itself.
ctf_dtdef *complete_forward(ctf_file *fp, const char *name, uint32_t kind) {
  if (!name || !*name) return nullptr;
  uint32_t id = ctf_namehash_find_type(hash_for_kind(fp, kind), fp, name);
  if (!id) return nullptr;
  ctf_dtdef *dtd = ctf_dtd_lookup(fp, id);
  if (!dtd || ctf_info_kind(dtd->info) != CTF_K_FORWARD) return nullptr;
  dtd->info = ctf_type_info(kind, ctf_info_root(dtd->info), 0);
  fp->flags |= LCTF_DIRTY;
  return dtd;
}

// Completes a matching forward if there is one and otherwise defines a new type. When a forward is
// completed, the root argument is checked but the forward's own root flag stays in force.
ctf_type_id define_sou(ctf_file *fp, uint32_t root, const char *name, uint64_t size,
                       uint32_t kind) {
  // These checks are repeated here because completing a forward doesn't go through define_common,
  // which would otherwise make them.
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (root > 1) return ctf_record_error(fp, EINVAL);
  ctf_dtdef *dtd = complete_forward(fp, name, kind);
  if (!dtd) dtd = define_common(fp, root, name, kind, kind);
  if (!dtd) return CTF_BAD_ID;
  // Needed on both paths: a forward just completed still holds its tag kind in the size fields,
  // and that would be read as a size.
  set_size(dtd, size);
  return dtd->id;
}

}  // namespace

// Builds an empty container by opening a buffer that holds nothing but a header, then gives it the
// tables that dynamic definitions need. Returns null with the error in errp on failure.
ctf_file *ctf_new_writable(int *errp) {
  auto *raw = static_cast<uint8_t *>(std::calloc(1, CTF_HEADER_V4));
  if (!raw) return ctf_record_open_error(errp, EAGAIN);
  ctf_header h;
  h.magic = CTF_MAGIC;
  h.version = CTF_VERSION;
  ctf_header_store(h, raw);
  ctf_section_ref sect{_CTF_SECTION, raw, CTF_HEADER_V4, 1};
  ctf_file *fp = ctf_bufopen_with_symbols(&sect, nullptr, nullptr, nullptr, true, errp);
  if (!fp) {
    std::free(raw);
    return nullptr;
  }
  // From here the buffer belongs to the container, which is why the failure path below closes the
  // container and doesn't free raw itself, unlike the one above.
  fp->owned = raw;
  fp->dthash = ctf_anyhash_create(ctf_hash_integer, ctf_hash_eq_integer, nullptr, nullptr);
  fp->dvhash = ctf_anyhash_create(ctf_hash_string, ctf_hash_eq_string, nullptr, nullptr);
  fp->structs = ctf_namehash_create(0, ctf_hash_string, ctf_hash_eq_string);
  fp->unions = ctf_namehash_create(0, ctf_hash_string, ctf_hash_eq_string);
  fp->enums = ctf_namehash_create(0, ctf_hash_string, ctf_hash_eq_string);
  fp->names = ctf_namehash_create(0, ctf_hash_string, ctf_hash_eq_string);
  if (!fp->dthash || !fp->dvhash || !fp->structs || !fp->unions || !fp->enums || !fp->names) {
    ctf_file_close(fp);
    return ctf_record_open_error(errp, EAGAIN);
  }
  // These entries hold the same hash pointers as the fields above. Whoever replaces one of the
  // hashes has to set the entries again, as ctf_serialize does.
  fp->lookups[0] = {"struct", 6, fp->structs};
  fp->lookups[1] = {"union", 5, fp->unions};
  fp->lookups[2] = {"enum", 4, fp->enums};
  fp->lookups[3] = {"", 0, fp->names};
  fp->snapshots = 1;
  fp->model = CTF_MODEL_LP64;
  fp->ptrtab.assign(1024, 0);
  return fp;
}

// The two lists own the definitions and the hashes only point at them, so the definitions are
// deleted through the lists. The next element is fetched before each delete because the links are
// part of the object. Afterwards the lists are empty and both table pointers are null.
void ctf_free_dynamic(ctf_file *fp) {
  for (auto *d = ctf_list_first<ctf_dtdef>(&fp->dtdefs); d;) {
    auto *next = ctf_list_next(d);
    delete d;
    d = next;
  }
  for (auto *v = ctf_list_first<ctf_dvdef>(&fp->dvdefs); v;) {
    auto *next = ctf_list_next(v);
    delete v;
    v = next;
  }
  ctf_dlist_init(&fp->dtdefs);
  ctf_dlist_init(&fp->dvdefs);
  ctf_anyhash_destroy(fp->dthash);
  ctf_anyhash_destroy(fp->dvhash);
  fp->dthash = fp->dvhash = nullptr;
}

ctf_type_id ctf_define_integer(ctf_file *fp, uint32_t root, const char *name,
                               const ctf_encoding_info *enc) {
  return define_encoded(fp, root, name, enc, CTF_K_INTEGER);
}
ctf_type_id ctf_define_float(ctf_file *fp, uint32_t root, const char *name,
                             const ctf_encoding_info *enc) {
  return define_encoded(fp, root, name, enc, CTF_K_FLOAT);
}
ctf_type_id ctf_define_pointer(ctf_file *fp, uint32_t root, ctf_type_id ref) {
  return define_reftype(fp, root, ref, CTF_K_POINTER);
}
ctf_type_id ctf_define_volatile(ctf_file *fp, uint32_t root, ctf_type_id ref) {
  return define_reftype(fp, root, ref, CTF_K_VOLATILE);
}
ctf_type_id ctf_define_const(ctf_file *fp, uint32_t root, ctf_type_id ref) {
  return define_reftype(fp, root, ref, CTF_K_CONST);
}
ctf_type_id ctf_define_restrict(ctf_file *fp, uint32_t root, ctf_type_id ref) {
  return define_reftype(fp, root, ref, CTF_K_RESTRICT);
}
ctf_type_id ctf_define_typedef(ctf_file *fp, uint32_t root, const char *name, ctf_type_id ref) {
  return define_reftype(fp, root, ref, CTF_K_TYPEDEF, name);
}

// A slice narrows an integer, float or enum to some of its bits. The kind is tested on the
// resolved type, so a typedef of int is accepted, but the slice refers to ref as it was given and
// the typedef is kept.
ctf_type_id ctf_define_slice(ctf_file *fp, uint32_t root, ctf_type_id ref,
                             const ctf_encoding_info *enc) {
  if (!enc || ref < 0 || uint64_t(ref) > 0xfffffffe) return ctf_record_error(fp, EINVAL);
  if (enc->bits > 255 || enc->offset > 255) return ctf_record_error(fp, ECTF_SLICEOVERFLOW);
  ctf_type_id r = ctf_type_resolved(fp, ref);
  if (r == CTF_BAD_ID) return CTF_BAD_ID;
  int kind = ctf_type_kind_of(fp, r);
  if (kind != CTF_K_INTEGER && kind != CTF_K_FLOAT && kind != CTF_K_ENUM)
    return ctf_record_error(fp, ECTF_NOTINTFP);
  ctf_dtdef *dtd = define_common(fp, root, nullptr, CTF_K_SLICE, CTF_K_SLICE);
  if (!dtd) return CTF_BAD_ID;
  // The size comes from the sliced width and not from the base type: 3 bits of a 4-byte int make a
  // slice of 1 byte.
  set_size(dtd, size_for_bits(enc->bits));
  dtd->slice_type = uint32_t(ref);
  dtd->slice_offset = uint16_t(enc->offset);
  dtd->slice_bits = uint16_t(enc->bits);
  dtd->enc = *enc;
  return dtd->id;
}

ctf_type_id ctf_define_array(ctf_file *fp, uint32_t root, const ctf_array_info_rec *arp) {
  if (!arp) return ctf_record_error(fp, EINVAL);
  if (!type_exists(fp, arp->contents) || !type_exists(fp, arp->index)) {
    return CTF_BAD_ID;
  }
  ctf_dtdef *dtd = define_common(fp, root, nullptr, CTF_K_ARRAY, CTF_K_ARRAY);
  if (!dtd) return CTF_BAD_ID;
  dtd->arr = *arp;
  set_size(dtd, 0);
  return dtd->id;
}

// Replaces contents, index and count together. Only arrays with a dynamic definition in this
// container can be changed; any other id is reported as ECTF_BADID.
int ctf_change_array(ctf_file *fp, ctf_type_id type, const ctf_array_info_rec *arp) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  ctf_dtdef *dtd = ctf_dtd_lookup(fp, uint32_t(type));
  if (!dtd || ctf_info_kind(dtd->info) != CTF_K_ARRAY) return ctf_record_error(fp, ECTF_BADID);
  dtd->arr = *arp;
  fp->flags |= LCTF_DIRTY;
  return 0;
}

ctf_type_id ctf_define_function(ctf_file *fp, uint32_t root, const ctf_function_info *fip,
                                const ctf_type_id *argv) {
  if (!fip || (fip->flags & ~CTF_FUNCTION_VARIADIC) || (fip->argc > 0 && !argv))
    return ctf_record_error(fp, EINVAL);
  if (fip->return_type != 0 && !type_exists(fp, fip->return_type)) return CTF_BAD_ID;
  for (uint32_t i = 0; i < fip->argc; ++i)
    if (argv[i] != 0 && !type_exists(fp, argv[i])) return CTF_BAD_ID;
  // A variadic function takes one more argument slot, so the limit is checked on the sum, in 64
  // bits so that adding 1 can't wrap. Two arguments plus the variadic mark give a vlen of 3.
  uint64_t vlen = uint64_t(fip->argc) + ((fip->flags & CTF_FUNCTION_VARIADIC) ? 1 : 0);
  if (vlen > CTF_MAX_VLEN) return ctf_record_error(fp, EOVERFLOW);
  ctf_dtdef *dtd = define_common(fp, root, nullptr, CTF_K_FUNCTION, CTF_K_FUNCTION);
  if (!dtd) return CTF_BAD_ID;
  dtd->info = ctf_type_info(CTF_K_FUNCTION, root, uint32_t(vlen));
  dtd->size_or_type = uint32_t(fip->return_type);
  dtd->size = dtd->size_or_type;
  for (uint32_t i = 0; i < fip->argc; ++i) dtd->args.push_back(uint32_t(argv[i]));
  // A final argument of type 0 marks the function as variadic, and it is counted in vlen like the
  // others.
  if (fip->flags & CTF_FUNCTION_VARIADIC) dtd->args.push_back(0);
  return dtd->id;
}

ctf_type_id ctf_define_struct_sized(ctf_file *fp, uint32_t root, const char *name, uint64_t size) {
  return define_sou(fp, root, name, size, CTF_K_STRUCT);
}
ctf_type_id ctf_define_union_sized(ctf_file *fp, uint32_t root, const char *name, uint64_t size) {
  return define_sou(fp, root, name, size, CTF_K_UNION);
}
ctf_type_id ctf_define_struct(ctf_file *fp, uint32_t root, const char *name) {
  return define_sou(fp, root, name, 0, CTF_K_STRUCT);
}
ctf_type_id ctf_define_union(ctf_file *fp, uint32_t root, const char *name) {
  return define_sou(fp, root, name, 0, CTF_K_UNION);
}

// Starts as a sized type of size 0 and gets the real size afterwards, whether the enum is new or a
// completed forward.
ctf_type_id ctf_define_enum(ctf_file *fp, uint32_t root, const char *name) {
  ctf_type_id id = define_sou(fp, root, name, 0, CTF_K_ENUM);
  if (id == CTF_BAD_ID) return id;
  set_size(ctf_dtd_lookup(fp, uint32_t(id)), 4);  // the int size of both models
  return id;
}

// Returns a slice over an enum, not the enum itself. An existing enum of that name is reused, so
// several encodings can share one; without one, a new and still empty enum is defined. A name
// already held by an ordinary type is refused.
ctf_type_id ctf_define_enum_encoded(ctf_file *fp, uint32_t root, const char *name,
                                    const ctf_encoding_info *enc) {
  if (!enc) return ctf_record_error(fp, EINVAL);
  ctf_type_id type = 0;
  if (name && *name) {
    type = ctf_namehash_find_type(fp->enums, fp, name);
    if (!type) {
      uint32_t other = ctf_namehash_find_type(fp->names, fp, name);
      if (other) return ctf_record_error(fp, ECTF_NOTINTFP);
    } else {
      int kind = ctf_type_kind_of(fp, type);
      if (kind != CTF_K_ENUM && kind != CTF_K_FORWARD) return ctf_record_error(fp, ECTF_NOTINTFP);
    }
  }
  if (type == 0) {
    type = ctf_define_enum(fp, root, name);
    if (type == CTF_BAD_ID) return CTF_BAD_ID;
  }
  return ctf_define_slice(fp, root, type, enc);
}

// If the tag's table already has the name, the existing id is returned, be it a forward or the
// full type, so asking for the same forward twice gives one type.
ctf_type_id ctf_define_forward(ctf_file *fp, uint32_t root, const char *name, uint32_t kind) {
  if (kind != CTF_K_STRUCT && kind != CTF_K_UNION && kind != CTF_K_ENUM)
    return ctf_record_error(fp, ECTF_NOTSUE);
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (name && *name) {
    uint32_t existing = ctf_namehash_find_type(hash_for_kind(fp, kind), fp, name);
    if (existing) return existing;
  }
  // The forward is filed under its tag's kind so that complete_forward finds it later. The tag
  // kind goes into size_or_type, where hash_of reads it back when the type is rolled back.
  ctf_dtdef *dtd = define_common(fp, root, name, CTF_K_FORWARD, kind);
  if (!dtd) return CTF_BAD_ID;
  dtd->size_or_type = kind;
  dtd->size = kind;
  return dtd->id;
}

namespace {

// Up to this many members a scan is cheaper than keeping an index.
constexpr size_t MEMBER_SCAN_LIMIT = 16;

size_t name_hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

bool scan_for_member(const ctf_dtdef *dtd, std::string_view name) {
  for (const ctf_dmdef &m : dtd->members)
    if (m.named && m.name == name) return true;
  return false;
}

// Linear probing in a table whose size is a power of two, which lets the mask stand in for a
// remainder. A slot holds the member's position plus 1, so that 0 can mean empty. The table must
// have a free slot or the probe would not end; catch_up sees to that.
void place_member(ctf_member_names *ix, const std::vector<ctf_dmdef> &members, uint32_t i) {
  size_t mask = ix->slots.size() - 1;
  size_t at = name_hash(members[i].name) & mask;
  while (ix->slots[at] != 0) at = (at + 1) & mask;
  ix->slots[at] = i + 1;
  ix->entries++;
}

// Brings the index up to date with the members appended since it last
// looked, doubling its slots so that at most half are used.
void catch_up(ctf_member_names *ix, const std::vector<ctf_dmdef> &members) {
  if (ix->seen > members.size()) *ix = ctf_member_names{};  // the members were replaced
  size_t wanted = ix->entries + (members.size() - ix->seen);
  if (ix->slots.empty() || wanted * 2 > ix->slots.size()) {
    std::vector<uint32_t> bigger(std::bit_ceil(std::max<size_t>(64, wanted * 2)), 0);
    // After the swap, bigger holds the old slots. Their members are placed again because a
    // position depends on the mask, which has changed with the size.
    ix->slots.swap(bigger);
    ix->entries = 0;
    for (uint32_t slot : bigger)
      if (slot != 0) place_member(ix, members, slot - 1);
  }
  for (; ix->seen < members.size(); ++ix->seen)
    if (members[ix->seen].named) place_member(ix, members, uint32_t(ix->seen));
}

}  // namespace

// Answers from a plain scan while the type is small, and from then on through an index built on
// demand. The index stores positions rather than names, so it stays valid when the member vector
// reallocates. The name must not be null; the callers here test that first.
bool ctf_has_member_named(ctf_dtdef *dtd, const char *name) {
  std::string_view key(name);
  if (!dtd->member_names && dtd->members.size() <= MEMBER_SCAN_LIMIT)
    return scan_for_member(dtd, key);
  try {
    if (!dtd->member_names) dtd->member_names = std::make_unique<ctf_member_names>();
    ctf_member_names *ix = dtd->member_names.get();
    catch_up(ix, dtd->members);
    size_t mask = ix->slots.size() - 1;
    // An empty slot ends the search: nothing is ever taken out of the table singly, so a member
    // with this hash would have been placed before the first gap.
    for (size_t at = name_hash(key) & mask; ix->slots[at] != 0; at = (at + 1) & mask)
      if (dtd->members[ix->slots[at] - 1].name == key) return true;
    return false;
  } catch (const std::bad_alloc &) {
    // Without room for the index the scan still gives the answer.
    dtd->member_names.reset();
    return scan_for_member(dtd, key);
  }
}

int ctf_define_enumerator(ctf_file *fp, ctf_type_id enid, const char *name, int value) {
  if (!name) return ctf_record_error(fp, EINVAL);
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  ctf_dtdef *dtd = ctf_dtd_lookup(fp, uint32_t(enid));
  if (!dtd) return ctf_record_error(fp, ECTF_BADID);
  if (ctf_info_kind(dtd->info) != CTF_K_ENUM) return ctf_record_error(fp, ECTF_NOTENUM);
  uint32_t vlen = ctf_info_vlen(dtd->info);
  if (vlen >= CTF_MAX_VLEN) return ctf_record_error(fp, ECTF_DTFULL);
  if (ctf_has_member_named(dtd, name)) return ctf_record_error(fp, ECTF_DUPLICATE);
  ctf_dmdef m;
  m.name = name;
  m.named = true;
  m.value = value;
  dtd->members.push_back(std::move(m));
  // The count in info must follow the vector: type_bytes sizes the record from vlen, while
  // ctf_serialize writes out the members themselves.
  dtd->info = ctf_type_info(CTF_K_ENUM, ctf_info_root(dtd->info), vlen + 1);
  fp->flags |= LCTF_DIRTY;
  return 0;
}

// Adds a member to a struct or union and updates its size. A bit_offset of -1 asks for natural
// placement after the last member. Members without a name may occur any number of times; a
// repeated name is an error. Everything that can fail through a lookup or a limit comes before the
// definition is changed.
int ctf_define_member_at(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type,
                         unsigned long bit_offset) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  ctf_dtdef *dtd = ctf_dtd_lookup(fp, uint32_t(souid));
  if (!dtd) return ctf_record_error(fp, ECTF_BADID);
  uint32_t kind = ctf_info_kind(dtd->info), vlen = ctf_info_vlen(dtd->info);
  if (kind != CTF_K_STRUCT && kind != CTF_K_UNION) return ctf_record_error(fp, ECTF_NOTSOU);
  if (vlen >= CTF_MAX_VLEN) return ctf_record_error(fp, ECTF_DTFULL);
  if (name && *name && ctf_has_member_named(dtd, name)) return ctf_record_error(fp, ECTF_DUPLICATE);
  // Size and alignment are asked for before anything is stored, so a type for which either can't
  // be found leaves the struct as it was.
  long msize = ctf_type_byte_size(fp, type), malign = ctf_type_alignment(fp, type);
  if (msize < 0 || malign < 0) return -1;
  ctf_dmdef m;
  if (name && *name) {
    m.name = name;
    m.named = true;
  }
  m.type = uint32_t(type);
  uint64_t size = dtd->size;
  if (kind == CTF_K_STRUCT && !dtd->members.empty()) {
    if (bit_offset == static_cast<unsigned long>(-1)) {
      const ctf_dmdef &last = dtd->members.back();
      uint64_t end = last.offset;
      ctf_type_id lt = ctf_type_resolved(fp, last.type);
      ctf_encoding_info e;
      // Where the last member has an encoding, its width in bits is what counts, so a 3-bit slice
      // at offset 0 ends at bit 3. Otherwise the byte size is used.
      if (lt != CTF_BAD_ID && ctf_type_encoding(fp, lt, &e) == 0) {
        end += e.bits;
      } else {
        long lsize = lt != CTF_BAD_ID ? ctf_type_byte_size(fp, lt) : -1;
        if (lsize > 0) end += 8 * uint64_t(lsize);
      }
      uint64_t bytes = (end + 7) / 8;
      uint64_t align = malign > 1 ? uint64_t(malign) : 1;
      // Rounds up to the new member's alignment. After a char at offset 0 the end is bit 8, or
      // byte 1; an int with alignment 4 then goes to byte 4, giving offset 32 and a struct size of
      // 8.
      bytes = (bytes + align - 1) / align * align;
      m.offset = bytes * 8;
      size = bytes + uint64_t(msize);
    } else {
      m.offset = bit_offset;
      // An explicit offset can only enlarge the type, so members may arrive in any order. Offset
      // 35 with a 4-byte type reaches byte 4 + 4 = 8.
      size = std::max<uint64_t>(size, bit_offset / 8 + uint64_t(msize));
    }
  } else {
    // The first member of a struct and every member of a union are placed at offset 0, and a union
    // grows to its largest member.
    m.offset = 0;
    size = std::max<uint64_t>(size, uint64_t(msize));
  }
  set_size(dtd, size);
  dtd->members.push_back(std::move(m));
  dtd->info = ctf_type_info(kind, ctf_info_root(dtd->info), vlen + 1);
  fp->flags |= LCTF_DIRTY;
  return 0;
}

int ctf_add_member(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type) {
  return ctf_define_member_at(fp, souid, name, type, static_cast<unsigned long>(-1));
}

// Wraps the type in a slice with the given encoding and adds a member of the slice's type. The
// slice is defined with root 0 because it serves only this member.
int ctf_define_member_encoded(ctf_file *fp, ctf_type_id souid, const char *name, ctf_type_id type,
                              unsigned long bit_offset, ctf_encoding_info encoding) {
  int kind = ctf_type_kind_of(fp, type);
  if (kind < 0) return -1;
  if (kind != CTF_K_INTEGER && kind != CTF_K_FLOAT && kind != CTF_K_ENUM)
    return ctf_record_error(fp, ECTF_NOTINTFP);
  ctf_type_id slice = ctf_define_slice(fp, 0, type, &encoding);
  if (slice == CTF_BAD_ID) return -1;
  return ctf_define_member_at(fp, souid, name, slice, bit_offset);
}

int ctf_define_variable(ctf_file *fp, const char *name, ctf_type_id type) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (!name) return ctf_record_error(fp, EINVAL);
  if (ctf_dvd_lookup(fp, name)) return ctf_record_error(fp, ECTF_DUPLICATE);
  if (!type_exists(fp, type)) return -1;
  if (ctf_type_resolved(fp, type) == CTF_BAD_ID) return -1;
  auto *dvd = new (std::nothrow) ctf_dvdef;
  if (!dvd) return ctf_record_error(fp, EAGAIN);
  dvd->name = name;
  dvd->type = uint32_t(type);
  // Records the snapshot number current at definition, since a variable has no index by which a
  // rollback could judge its age.
  dvd->snapshot = fp->snapshots;
  // The key points into the definition's own name, so the entry must leave the hash before the
  // definition is deleted; ctf_roll_back keeps to that order.
  if (ctf_anyhash_insert(fp->dvhash, const_cast<char *>(dvd->name.c_str()), dvd) != 0) {
    delete dvd;
    return ctf_record_error(fp, EAGAIN);
  }
  ctf_dlist_append(&fp->dvdefs, dvd);
  fp->flags |= LCTF_DIRTY;
  return 0;
}

// The mark takes the current number and the counter then moves on. With the counter at 1, earlier
// variables carry at most 1, the mark carries 1 and later variables carry 2 or more, so comparing
// with the mark separates them.
ctf_snapshot_mark ctf_take_snapshot(ctf_file *fp) {
  ctf_snapshot_mark m{fp->typemax, fp->snapshots};
  fp->snapshots++;
  return m;
}

// Removes the types with an index above the mark and the variables with a later snapshot number,
// then sets both counters back. Marks from before the last serialisation are refused. Ids of
// removed types are handed out again, so callers must not hold on to them.
int ctf_roll_back(ctf_file *fp, ctf_snapshot_mark id) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (id.snapshot <= fp->snapshot_lu) return ctf_record_error(fp, ECTF_OVERROLLBACK);
  for (auto *d = ctf_list_first<ctf_dtdef>(&fp->dtdefs); d;) {
    auto *next = ctf_list_next(d);
    if (ctf_type_to_index(fp, d->id) > id.type_index) {
      if (!d->name.empty()) {
        ctf_namehash *h = hash_of(fp, d);
        // A hidden type may share its name with a visible one that holds the table entry. Removing
        // the name without this comparison would make the surviving type impossible to find by
        // name.
        if (ctf_namehash_find_type(h, fp, d->name.c_str()) == d->id)
          ctf_namehash_remove(h, d->name.c_str());
        ctf_atom_remove_ref(fp, d->name.c_str(), &d->name_ref);
      }
      ctf_anyhash_remove(fp->dthash, id_key(d->id));
      ctf_dlist_remove(&fp->dtdefs, d);
      delete d;
    }
    d = next;
  }
  for (auto *v = ctf_list_first<ctf_dvdef>(&fp->dvdefs); v;) {
    auto *next = ctf_list_next(v);
    if (v->snapshot > id.snapshot) {
      ctf_anyhash_remove(fp->dvhash, v->name.c_str());
      ctf_dlist_remove(&fp->dvdefs, v);
      delete v;
    }
    v = next;
  }
  ctf_atoms_roll_back(fp, id.snapshot);
  // Clears the slots of removed types and also the slots of surviving types whose recorded pointer
  // type is being removed. A stale entry would later name whatever type receives that index.
  for (size_t i = 0; i < fp->ptrtab.size(); ++i)
    if (i > id.type_index || fp->ptrtab[i] > id.type_index) fp->ptrtab[i] = 0;
  fp->typemax = uint32_t(id.type_index);
  fp->snapshots = id.snapshot;
  if (fp->snapshots == fp->snapshot_lu) fp->flags &= ~LCTF_DIRTY;
  return 0;
}

int ctf_drop_uncommitted(ctf_file *fp) {
  if (!(fp->flags & LCTF_DIRTY)) return 0;
  // The lowest snapshot number that ctf_roll_back accepts is snapshot_lu + 1. Which types stay is
  // decided by the boundary that ctf_set_discard_boundary recorded.
  return ctf_roll_back(fp, {fp->discard_boundary, fp->snapshot_lu + 1});
}

int ctf_set_discard_boundary(ctf_file *fp) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  fp->discard_boundary = fp->typemax;
  return 0;
}

// ---------------------------------------------------------------------------
// Serialisation
// ---------------------------------------------------------------------------

namespace {

// Bytes one type takes in the type section: a head of 3 words, or 5 when the size is in the long
// form, plus the kind's variable part. The writing loop in ctf_serialize has to use the same
// layout.
size_t type_bytes(const ctf_dtdef *d) {
  uint32_t kind = ctf_info_kind(d->info), vlen = ctf_info_vlen(d->info);
  size_t len = d->size_or_type == CTF_LSIZE_SENT ? 20 : 12;
  int64_t v = ctf_vbytes(kind, d->size, vlen);
  return len + size_t(v > 0 ? v : 0);
}

}  // namespace

// Writes variables, types and strings to a new buffer, opens it as a second container, moves the
// dynamic state across and swaps the two records, so fp stays valid as a pointer while its
// contents are new. Until the open succeeds the definitions and the dirty flag stay in place. A
// container without changes returns at once.
int ctf_serialize(ctf_file *fp) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (!(fp->flags & LCTF_DIRTY)) return 0;
  size_t nvars = 0, typelen = 0;
  for (auto *v = ctf_list_first<ctf_dvdef>(&fp->dvdefs); v; v = ctf_list_next(v)) nvars++;
  for (auto *d = ctf_list_first<ctf_dtdef>(&fp->dtdefs); d; d = ctf_list_next(d))
    typelen += type_bytes(d);
  ctf_header hdr;
  hdr.magic = CTF_MAGIC;
  hdr.version = CTF_VERSION;
  // Section offsets count from the end of the header. Each variable takes two words, name and
  // type; the types follow, and the strings come last.
  hdr.typeoff = uint32_t(nvars * 8);
  hdr.stroff = uint32_t(hdr.typeoff + typelen);
  size_t total = CTF_HEADER_V4 + hdr.stroff;
  // Zeroed memory matters here: the name words of unnamed types and members are not written below
  // and have to read as 0.
  auto *buf = static_cast<uint8_t *>(std::calloc(1, total));
  if (!buf) return ctf_record_error(fp, EAGAIN);
  if ((fp->flags & LCTF_CHILD) && fp->has_parname)
    ctf_atom_add_ref(fp, fp->parname.c_str(), &hdr.parent_name);
  if (fp->has_cuname) ctf_atom_add_ref(fp, fp->cuname.c_str(), &hdr.cu_name);
  auto *words = reinterpret_cast<uint32_t *>(buf + CTF_HEADER_V4);
  size_t w = 0;
  for (auto *v = ctf_list_first<ctf_dvdef>(&fp->dvdefs); v; v = ctf_list_next(v)) {
    // String offsets aren't known yet, so the atom is given the address of the word to be filled
    // in. buf therefore must not move until the string table has been written.
    ctf_atom_add_ref(fp, v->name.c_str(), &words[w]);
    words[w + 1] = v->type;
    w += 2;
  }
  // No id is written for a type; its place in the section stands for it. The list must therefore
  // be walked in order of definition.
  for (auto *d = ctf_list_first<ctf_dtdef>(&fp->dtdefs); d; d = ctf_list_next(d)) {
    uint32_t kind = ctf_info_kind(d->info);
    if (!d->name.empty()) ctf_atom_add_ref(fp, d->name.c_str(), &words[w]);
    words[w + 1] = d->info;
    if (d->size_or_type == CTF_LSIZE_SENT) {
      words[w + 2] = CTF_LSIZE_SENT;
      words[w + 3] = uint32_t(d->size >> 32);
      words[w + 4] = uint32_t(d->size);
      w += 5;
    } else {
      words[w + 2] = d->size_or_type;
      w += 3;
    }
    switch (kind) {
      case CTF_K_INTEGER:
      case CTF_K_FLOAT:
        words[w++] =
            (d->enc.format << 24) | ((d->enc.offset & 0xff) << 16) | (d->enc.bits & 0xffff);
        break;
      case CTF_K_ARRAY:
        words[w++] = uint32_t(d->arr.contents);
        words[w++] = uint32_t(d->arr.index);
        words[w++] = d->arr.count;
        break;
      case CTF_K_SLICE: {
        words[w++] = d->slice_type;
        uint16_t halves[2] = {d->slice_offset, d->slice_bits};
        std::memcpy(&words[w++], halves, 4);
        break;
      }
      case CTF_K_FUNCTION:
        for (uint32_t a : d->args) words[w++] = a;
        // Padding to an even number of words. Three arguments take four words, though vlen still
        // says 3.
        if (d->args.size() & 1) words[w++] = 0;
        break;
      case CTF_K_STRUCT:
      case CTF_K_UNION:
        for (const ctf_dmdef &m : d->members) {
          if (m.named) ctf_atom_add_ref(fp, m.name.c_str(), &words[w]);
          // From this size on, an offset in bits may not fit in 32 bits, so it is split into a
          // high and a low word on either side of the type. The choice depends on the struct's
          // size, so all members of a struct share one layout.
          if (d->size >= CTF_LSTRUCT_THRESH) {
            words[w + 1] = uint32_t(m.offset >> 32);
            words[w + 2] = m.type;
            words[w + 3] = uint32_t(m.offset);
            w += 4;
          } else {
            words[w + 1] = uint32_t(m.offset);
            words[w + 2] = m.type;
            w += 3;
          }
        }
        break;
      case CTF_K_ENUM:
        for (const ctf_dmdef &m : d->members) {
          ctf_atom_add_ref(fp, m.name.c_str(), &words[w]);
          std::memcpy(&words[w + 1], &m.value, 4);
          w += 2;
        }
        break;
      default:
        break;
    }
  }
  // The layout arithmetic above and the sizes computed first must agree.
  if (w * 4 != hdr.stroff) {
    std::free(buf);
    ctf_atoms_purge_refs(fp);
    return ctf_record_error(fp, ECTF_INTERNAL);
  }
  size_t strlen_ = 0;
  char *strtab = ctf_atoms_write_strtab(fp, &strlen_);
  // The recorded addresses point into buf and into the local header, and the realloc below may
  // move buf. They have to be dropped once the strings are written.
  ctf_atoms_purge_refs(fp);
  if (!strtab) {
    std::free(buf);
    return ctf_record_error(fp, EAGAIN);
  }
  hdr.str_len = uint32_t(strlen_);
  auto *grown = static_cast<uint8_t *>(std::realloc(buf, total + strlen_));
  if (!grown) {
    std::free(buf);
    std::free(strtab);
    return ctf_record_error(fp, EAGAIN);
  }
  buf = grown;
  std::memcpy(buf + total, strtab, strlen_);
  std::free(strtab);
  // Variables sorted by name, read through the new string section.
  if (nvars > 0) {
    struct var {
      uint32_t name, type;
    };
    std::vector<var> vars(nvars);
    std::memcpy(vars.data(), buf + CTF_HEADER_V4, nvars * 8);
    const char *strs = reinterpret_cast<const char *>(buf + total);
    // The name words hold string offsets by now, and their numeric order says nothing about the
    // order of the names, so the strings themselves are compared.
    std::sort(vars.begin(), vars.end(), [strs](const var &a, const var &b) {
      return std::strcmp(strs + a.name, strs + b.name) < 0;
    });
    std::memcpy(buf + CTF_HEADER_V4, vars.data(), nvars * 8);
  }
  // The header is stored last because its name offsets and string length were not known until the
  // string table existed.
  ctf_header_store(hdr, buf);

  ctf_section_ref sect{_CTF_SECTION, buf, total + strlen_, 1};
  int err = 0;
  ctf_file *nfp = ctf_bufopen_with_symbols(&sect, fp->symsect.data ? &fp->symsect : nullptr,
                                           fp->strsect.data ? &fp->strsect : nullptr,
                                           fp->syn_ext_strtab, true, &err);
  if (!nfp) {
    std::free(buf);
    return ctf_record_error(fp, err);
  }
  fp->syn_ext_strtab = nullptr;  // the new container owns it now
  nfp->owned = buf;
  // Carry the state over, then exchange the two records so that the
  // caller's pointer holds the new container.
  nfp->model = fp->model;
  nfp->parent = fp->parent;
  // The parent is handed over, not shared, so closing the old record at the end doesn't touch it.
  fp->parent = nullptr;
  nfp->refcnt = fp->refcnt;
  nfp->flags = fp->flags & ~LCTF_DIRTY;
  nfp->parmax = fp->parmax;
  nfp->typemax = fp->typemax;
  std::swap(nfp->dthash, fp->dthash);
  std::swap(nfp->dtdefs, fp->dtdefs);
  std::swap(nfp->dvhash, fp->dvhash);
  std::swap(nfp->dvdefs, fp->dvdefs);
  std::swap(nfp->structs, fp->structs);
  std::swap(nfp->unions, fp->unions);
  std::swap(nfp->enums, fp->enums);
  std::swap(nfp->names, fp->names);
  std::swap(nfp->ptrtab, fp->ptrtab);
  std::swap(nfp->atoms, fp->atoms);
  std::swap(nfp->prov_strs, fp->prov_strs);
  nfp->str_prov_offset = std::max<uint32_t>(fp->str_prov_offset, hdr.str_len + 1);
  std::swap(nfp->link_type_mapping, fp->link_type_mapping);
  std::swap(nfp->add_processing, fp->add_processing);
  std::swap(nfp->link, fp->link);
  nfp->parname = fp->parname;
  nfp->has_parname = fp->has_parname;
  nfp->cuname = fp->cuname;
  nfp->has_cuname = fp->has_cuname;
  nfp->arc = fp->arc;
  nfp->client = fp->client;
  nfp->snapshots = fp->snapshots + 1;
  // If the counter stood at 4, snapshot_lu becomes 4 and the counter 5. Marks taken earlier carry
  // at most 3 and are refused, while the next one carries 5 and is accepted.
  nfp->snapshot_lu = fp->snapshots;
  nfp->discard_boundary = fp->discard_boundary;
  // The name tables were exchanged above, so entries set up when the new container was opened
  // would point at the wrong ones.
  nfp->lookups[0] = {"struct", 6, nfp->structs};
  nfp->lookups[1] = {"union", 5, nfp->unions};
  nfp->lookups[2] = {"enum", 4, nfp->enums};
  nfp->lookups[3] = {"", 0, nfp->names};
  std::swap(*fp, *nfp);
  // The section names point into the records' own strings, which moved.
  ctf_file *both[] = {fp, nfp};
  for (ctf_file *f : both) {
    f->ctfsect.name = f->sect_names[0].c_str();
    f->symsect.name = f->sect_names[1].c_str();
    f->strsect.name = f->sect_names[2].c_str();
  }
  // After the swap nfp is the old record, with a count that belonged to the caller's references.
  // Those now go with fp, so the old record is set to a single reference for the close to release.
  nfp->refcnt = 1;
  ctf_file_close(nfp);
  return 0;
}

int ctf_update(ctf_file *fp) {
  if (!(fp->flags & LCTF_RDWR)) return ctf_record_error(fp, ECTF_RDONLY);
  if (!(fp->flags & LCTF_DIRTY)) return 0;
  return ctf_serialize(fp);
}

namespace {

// A write may take only part of the data, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
int write_all(ctf_file *fp, int fd, const void *data, size_t len) {
  const auto *p = static_cast<const uint8_t *>(data);
  while (len > 0) {
    ssize_t n = ::write(fd, p, len);
    if (n < 0) {
      if (errno == EINTR) continue;
      return ctf_record_error(fp, errno);
    }
    p += n;
    len -= size_t(n);
  }
  return 0;
}

// The data compressed into a malloc'd buffer; null with the error set.
uint8_t *compress_data(ctf_file *fp, size_t *len) {
  // On input bound is the room available, and compress replaces it with the number of bytes
  // produced.
  uLongf bound = compressBound(uLong(fp->buf_size));
  auto *out = static_cast<uint8_t *>(std::malloc(bound));
  if (!out) {
    ctf_record_error(fp, ECTF_ZALLOC);
    return nullptr;
  }
  int rc = compress(out, &bound, fp->buf, uLong(fp->buf_size));
  if (rc != Z_OK) {
    ctf_debug_printf("zlib deflate err: %s\n", zError(rc));
    std::free(out);
    ctf_record_error(fp, ECTF_COMPRESS);
    return nullptr;
  }
  *len = bound;
  return out;
}

}  // namespace

// A writable container is serialised first, so that buf and header reflect its latest definitions.
// The header is written from a copy with flag bit 0 cleared, because the data that follows is not
// compressed.
int ctf_write(ctf_file *fp, int fd) {
  if ((fp->flags & LCTF_RDWR) && ctf_update(fp) < 0) return -1;
  uint8_t hdr[CTF_HEADER_V4];
  ctf_header h = fp->header;
  h.flags &= ~1;
  ctf_header_store(h, hdr);
  if (write_all(fp, fd, hdr, sizeof hdr) < 0) return -1;
  return write_all(fp, fd, fp->buf, fp->buf_size);
}

// Only the data is compressed. The header goes out as it is, with flag bit 0 set to tell a reader
// that the rest must be inflated. Compression comes before the first write, so its failure leaves
// the descriptor untouched.
int ctf_write_compressed(ctf_file *fp, int fd) {
  if ((fp->flags & LCTF_RDWR) && ctf_update(fp) < 0) return -1;
  size_t len;
  uint8_t *data = compress_data(fp, &len);
  if (!data) return -1;
  uint8_t hdr[CTF_HEADER_V4];
  ctf_header h = fp->header;
  h.flags |= 1;
  ctf_header_store(h, hdr);
  int rc = write_all(fp, fd, hdr, sizeof hdr);
  if (rc == 0) rc = write_all(fp, fd, data, len);
  std::free(data);
  return rc;
}

// Here gzip wraps the whole stream, header included, so the container inside it is marked as
// uncompressed. gzfile must be an open gzFile, and it is left open.
int ctf_write_gzip(ctf_file *fp, void *gzfile) {
  if ((fp->flags & LCTF_RDWR) && ctf_update(fp) < 0) return -1;
  auto gz = static_cast<gzFile>(gzfile);
  uint8_t hdr[CTF_HEADER_V4];
  ctf_header h = fp->header;
  h.flags &= ~1;
  ctf_header_store(h, hdr);
  if (gzwrite(gz, hdr, sizeof hdr) != int(sizeof hdr))
    return ctf_record_error(fp, errno ? errno : EIO);
  if (fp->buf_size && gzwrite(gz, fp->buf, unsigned(fp->buf_size)) != int(fp->buf_size))
    return ctf_record_error(fp, errno ? errno : EIO);
  return 0;
}

// Returns a malloc'd block that the caller must free, and sets size only on success. Data smaller
// than threshold is stored plain: with 4096, a buffer of 4095 bytes is copied and one of 4096 is
// compressed. A threshold of 0 compresses every time.
unsigned char *ctf_write_to_memory(ctf_file *fp, size_t *size, size_t threshold) {
  if ((fp->flags & LCTF_RDWR) && ctf_update(fp) < 0) return nullptr;
  ctf_header h = fp->header;
  uint8_t *data = nullptr;
  size_t len = fp->buf_size;
  if (fp->buf_size < threshold) {
    h.flags &= ~1;
  } else {
    data = compress_data(fp, &len);
    if (!data) return nullptr;
    h.flags |= 1;
  }
  auto *out = static_cast<unsigned char *>(std::malloc(CTF_HEADER_V4 + len));
  if (!out) {
    std::free(data);
    ctf_record_error(fp, ENOMEM);
    return nullptr;
  }
  ctf_header_store(h, out);
  // data is null exactly when the plain form was chosen, and len was set to match in either case.
  std::memcpy(out + CTF_HEADER_V4, data ? data : fp->buf, len);
  std::free(data);
  *size = CTF_HEADER_V4 + len;
  return out;
}
