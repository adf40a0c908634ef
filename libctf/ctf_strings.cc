// String references and string atoms: reading a reference from the
// container's string section, the external ELF table or the provisional
// strings of a writable container, and interning the strings a writable
// container will write, whose final offsets are patched in at serialisation.
#include <algorithm>
#include <cstdlib>

#include "libctf/ctf_impl.h"

// An interned string together with the registered places that refer to it. The atom owns str,
// which is also its key in fp->atoms, so the text must not change or move while the atom is in the
// table. offset first holds a provisional offset, and ctf_atoms_write_strtab replaces it with the
// final one and stores that through refs. external is nonzero only for a string that lives in the
// external table, and snapshot lets ctf_atoms_roll_back tell newer atoms from older ones.
struct ctf_atom {
  char *str = nullptr;
  uint32_t offset = 0;
  uint32_t external = 0;
  unsigned long snapshot = 0;
  std::vector<uint32_t *> refs;
};

namespace {

// Frees the hash key as well, since the key is atom->str; that is why fp->atoms is created without
// a key destructor.
void atom_free(void *a) {
  auto *atom = static_cast<ctf_atom *>(a);
  std::free(atom->str);
  delete atom;
}

// The integer itself is the key; the resulting pointer addresses nothing and must not be
// dereferenced.
void *offset_key(uint32_t offset) { return reinterpret_cast<void *>(uintptr_t(offset)); }

}  // namespace

// The top bit of ref selects the table and the low 31 bits are the offset: 0x80000010 is offset 16
// of the external table, 0x10 is offset 16 of the container's own. A caller's table applies only
// when the top bit is clear. Null means there is no such string.
const char *ctf_string_raw_in(ctf_file *fp, uint32_t ref, const ctf_strtab *table) {
  uint32_t offset = ref & 0x7fffffffu;
  const ctf_strtab *from = table;
  if (ref & 0x80000000u) {
    // Keys here are whole references, top bit included, just as ctf_atoms_write_strtab inserts
    // them. While this table exists the ELF table is not consulted, even on a miss.
    if (fp->syn_ext_strtab)
      return static_cast<const char *>(ctf_anyhash_find(fp->syn_ext_strtab, offset_key(ref)));
    from = &fp->str[1];
  } else if (!table) {
    // Provisional offsets lie between the end of the real section and the next free offset. Only
    // the offset where a string starts is found; a miss falls through to the range check below and
    // gives null.
    if (offset >= fp->str[0].len && offset < fp->str_prov_offset && fp->prov_strs) {
      auto *s = static_cast<const char *>(ctf_anyhash_find(fp->prov_strs, offset_key(offset)));
      if (s) return s;
    }
    from = &fp->str[0];
  }
  // Offset 0 means the empty string even in a container that has no string section yet.
  if (offset == 0 && !(ref & 0x80000000u) && (!from->data || from->len == 0)) return "";
  if (!from->data || offset >= from->len) return nullptr;
  // A string runs to its terminator inside the table; one cut off by the
  // table's end reads as no string.
  const void *nul = std::memchr(from->data + offset, 0, from->len - offset);
  if (!nul) return nullptr;
  return from->data + offset;
}

const char *ctf_string_raw(ctf_file *fp, uint32_t ref) {
  return ctf_string_raw_in(fp, ref, nullptr);
}

const char *ctf_string_at(ctf_file *fp, uint32_t ref) {
  const char *s = ctf_string_raw(fp, ref);
  return s ? s : "(?)";
}

// Interns "" before anything else, with offset 0, so references to it need no provisional offset
// and ctf_atoms_write_strtab can rely on finding it.
int ctf_atoms_create(ctf_file *fp) {
  fp->atoms = ctf_anyhash_create(ctf_hash_string, ctf_hash_eq_string, nullptr, atom_free);
  if (!fp->atoms) return -ENOMEM;
  if (!fp->prov_strs) {
    fp->prov_strs = ctf_anyhash_create(ctf_hash_integer, ctf_hash_eq_integer, nullptr, nullptr);
    if (!fp->prov_strs) {
      ctf_atoms_free(fp);
      return -ENOMEM;
    }
  }
  auto *empty = new (std::nothrow) ctf_atom;
  char *copy = empty ? strdup("") : nullptr;
  if (!copy || ctf_anyhash_insert(fp->atoms, copy, empty) != 0) {
    if (empty) std::free(copy);
    delete empty;
    ctf_atoms_free(fp);
    return -ENOMEM;
  }
  empty->str = copy;
  return 0;
}

// prov_strs only borrows the atoms' text, so both tables go together. Nulling atoms makes later
// additions return null.
void ctf_atoms_free(ctf_file *fp) {
  ctf_anyhash_destroy(fp->atoms);
  ctf_anyhash_destroy(fp->prov_strs);
  fp->atoms = nullptr;
  fp->prov_strs = nullptr;
}

namespace {

// Finds or creates the atom for str. An existing atom comes back with its offset and snapshot
// untouched and at most gains a ref; provisional matters only for a new one. Each ref pushed is
// matched by an increment of str_num_refs.
ctf_atom *atom_add_ref_internal(ctf_file *fp, const char *str, bool provisional, uint32_t *ref) {
  if (!str || !fp->atoms) return nullptr;
  auto *atom = static_cast<ctf_atom *>(ctf_anyhash_find(fp->atoms, str));
  if (atom) {
    if (ref) {
      atom->refs.push_back(ref);
      fp->str_num_refs++;
    }
    return atom;
  }
  atom = new (std::nothrow) ctf_atom;
  if (!atom) return nullptr;
  atom->str = strdup(str);
  if (!atom->str || ctf_anyhash_insert(fp->atoms, atom->str, atom) != 0) {
    std::free(atom->str);
    delete atom;
    return nullptr;
  }
  atom->snapshot = fp->snapshots;
  if (provisional) {
    size_t len = std::strlen(str);
    // Keeps the next free offset within 31 bits, because the top bit marks external references.
    // With str_prov_offset at 100, "int" gets 100 and the next string 104, its terminator
    // included.
    if (len >= 0x7fffffffu - fp->str_prov_offset ||
        ctf_anyhash_insert(fp->prov_strs, offset_key(fp->str_prov_offset), atom->str) != 0) {
      // The atom is already in the table, so removing it also frees it through atom_free.
      ctf_anyhash_remove(fp->atoms, str);
      return nullptr;
    }
    atom->offset = fp->str_prov_offset;
    fp->str_prov_offset += uint32_t(len + 1);
  }
  if (ref) {
    atom->refs.push_back(ref);
    fp->str_num_refs++;
  }
  return atom;
}

}  // namespace

uint32_t ctf_atom_add(ctf_file *fp, const char *str) {
  ctf_atom *a = atom_add_ref_internal(fp, str, true, nullptr);
  return a ? a->offset : 0;
}

// The address is kept and written through at serialisation, so ref must stay valid until it is
// removed, purged or rolled back. A result of 0 stands for the empty string as well as for
// failure.
uint32_t ctf_atom_add_ref(ctf_file *fp, const char *str, uint32_t *ref) {
  ctf_atom *a = atom_add_ref_internal(fp, str, true, ref);
  return a ? a->offset : 0;
}

// Setting the top bit keeps external nonzero even for offset 0, which becomes 0x80000000. Returns
// 1 on success and 0 on failure.
int ctf_atom_add_external(ctf_file *fp, const char *str, uint32_t offset) {
  ctf_atom *a = atom_add_ref_internal(fp, str, false, nullptr);
  if (!a) return 0;
  a->external = offset | 0x80000000u;
  return 1;
}

void ctf_atom_remove_ref(ctf_file *fp, const char *str, uint32_t *ref) {
  if (!str || !fp->atoms) return;
  auto *atom = static_cast<ctf_atom *>(ctf_anyhash_find(fp->atoms, str));
  if (!atom) return;
  auto it = std::find(atom->refs.begin(), atom->refs.end(), ref);
  if (it != atom->refs.end()) {
    atom->refs.erase(it);
    fp->str_num_refs--;
  }
}

void ctf_atoms_roll_back(ctf_file *fp, unsigned long snapshot) {
  struct ctx {
    ctf_file *fp;
    unsigned long snapshot;
  } c{fp, snapshot};
  ctf_anyhash_each_remove(
      fp->atoms,
      [](void *, void *value, void *arg) {
        auto *atom = static_cast<ctf_atom *>(value);
        auto *cc = static_cast<ctx *>(arg);
        // The empty string survives every rollback, since the string table cannot be written
        // without it.
        if (atom->snapshot <= cc->snapshot || atom->str[0] == '\0') return 0;
        cc->fp->str_num_refs -= atom->refs.size();
        // The provisional entry points at the atom's text, so it has to go before the atom is
        // freed. str_prov_offset is not moved back.
        if (atom->offset) ctf_anyhash_remove(cc->fp->prov_strs, offset_key(atom->offset));
        return 1;
      },
      &c);
}

void ctf_atoms_purge_refs(ctf_file *fp) {
  if (fp->str_num_refs == 0) return;
  ctf_anyhash_each(
      fp->atoms, [](void *, void *value, void *) { static_cast<ctf_atom *>(value)->refs.clear(); },
      nullptr);
  fp->str_num_refs = 0;
}

// Lays out the referenced strings in sorted order after a leading NUL and patches their refs.
// "int" and "char" give "\0char\0int\0": char at 1, int at 6, length 10. The caller frees the
// result.
char *ctf_atoms_write_strtab(ctf_file *fp, size_t *len) {
  *len = 0;
  auto *empty = static_cast<ctf_atom *>(ctf_anyhash_find(fp->atoms, ""));
  if (!empty) {
    ctf_debug_printf("Internal error: null string not found in strtab.\n");
    return nullptr;
  }
  std::vector<ctf_atom *> sorted;
  size_t bytes = 1;
  struct ctx {
    std::vector<ctf_atom *> *v;
    size_t *bytes;
    ctf_atom *empty;
  } c{&sorted, &bytes, empty};
  ctf_anyhash_each(
      fp->atoms,
      [](void *, void *value, void *arg) {
        auto *atom = static_cast<ctf_atom *>(value);
        auto *cc = static_cast<ctx *>(arg);
        // Strings without refs are not written, and the empty one already has its place at offset
        // 0.
        if (atom == cc->empty || atom->refs.empty()) return;
        cc->v->push_back(atom);
        if (!atom->external) *cc->bytes += std::strlen(atom->str) + 1;
      },
      &c);
  ctf_debug_printf("%lu bytes of strings in strtab.\n", static_cast<unsigned long>(bytes));
  std::sort(sorted.begin(), sorted.end(),
            [](const ctf_atom *a, const ctf_atom *b) { return std::strcmp(a->str, b->str) < 0; });
  char *tab = static_cast<char *>(std::malloc(bytes));
  if (!tab) return nullptr;
  bool made_syn = false;
  if (!fp->syn_ext_strtab) {
    fp->syn_ext_strtab =
        ctf_anyhash_create(ctf_hash_integer, ctf_hash_eq_integer, nullptr, nullptr);
    if (!fp->syn_ext_strtab) {
      std::free(tab);
      return nullptr;
    }
    made_syn = true;
  }
  bool any_external = false;
  tab[0] = '\0';
  for (uint32_t *r : empty->refs) *r = 0;
  size_t cur = 1;
  for (ctf_atom *atom : sorted) {
    if (atom->external) {
      any_external = true;
      for (uint32_t *r : atom->refs) *r = atom->external;
      // The table borrows atom->str, so its entries are valid only as long as the atoms are.
      if (ctf_anyhash_insert(fp->syn_ext_strtab, offset_key(atom->external), atom->str) != 0) {
        std::free(tab);
        return nullptr;
      }
      atom->offset = atom->external;
      continue;
    }
    size_t n = std::strlen(atom->str) + 1;
    atom->offset = uint32_t(cur);
    for (uint32_t *r : atom->refs) *r = uint32_t(cur);
    std::memcpy(tab + cur, atom->str, n);
    cur += n;
  }
  // An empty synthetic table would hide the ELF table from ctf_string_raw_in, so one made here for
  // nothing is dropped again.
  if (!any_external && made_syn) {
    ctf_anyhash_destroy(fp->syn_ext_strtab);
    fp->syn_ext_strtab = nullptr;
  }
  *len = cur;
  return tab;
}
