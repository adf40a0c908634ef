// The two hash kinds of the library on the utility library's open-addressing
// table: `ctf_anyhash` (any key, any value, optional free functions) and
// `ctf_namehash` (borrowed name strings to type ids).  Slot arrays come from
// the utility library's zeroing allocator, the program's allocation hook.
#include <cstdlib>

#include "libctf/ctf_impl.h"
#include "libmoru/alloc.h"

struct ctf_anyhash {
  htab_t table = nullptr;
  htab_hash_fn hash = nullptr;
  htab_eq_fn eq = nullptr;
  ctf_hash_free_fn key_free = nullptr;
  ctf_hash_free_fn value_free = nullptr;
};

namespace {

struct any_entry {
  void *key;
  void *value;
  ctf_anyhash *owner;
};

hashval_t any_entry_hash(const void *e) {
  const auto *entry = static_cast<const any_entry *>(e);
  return entry->owner->hash(entry->key);
}

int any_entry_eq(const void *a, const void *b) {
  const auto *x = static_cast<const any_entry *>(a);
  const auto *y = static_cast<const any_entry *>(b);
  return x->owner->eq(x->key, y->key);
}

void any_entry_free(void *e) {
  auto *entry = static_cast<any_entry *>(e);
  if (entry->owner->key_free && entry->key) entry->owner->key_free(entry->key);
  if (entry->owner->value_free && entry->value) entry->owner->value_free(entry->value);
  std::free(entry);
}

}  // namespace

ctf_anyhash *ctf_anyhash_create(htab_hash_fn hash, htab_eq_fn eq, ctf_hash_free_fn key_free,
                                ctf_hash_free_fn value_free) {
  auto *h = static_cast<ctf_anyhash *>(std::calloc(1, sizeof(ctf_anyhash)));
  if (!h) return nullptr;
  h->hash = hash;
  h->eq = eq;
  h->key_free = key_free;
  h->value_free = value_free;
  h->table = htab_create_with_allocator(7, any_entry_hash, any_entry_eq, any_entry_free,
                                        checked_calloc, std::free);
  if (!h->table) {
    std::free(h);
    return nullptr;
  }
  return h;
}

int ctf_anyhash_insert(ctf_anyhash *h, void *key, void *value) {
  any_entry probe{key, nullptr, h};
  void **slot = htab_find_slot(h->table, &probe, INSERT);
  if (!slot) return ENOMEM;
  if (*slot) {
    auto *e = static_cast<any_entry *>(*slot);
    if (h->key_free && e->key && e->key != key) h->key_free(e->key);
    if (h->value_free && e->value && e->value != value) h->value_free(e->value);
    e->key = key;
    e->value = value;
    return 0;
  }
  auto *e = static_cast<any_entry *>(std::malloc(sizeof(any_entry)));
  if (!e) {
    htab_free_slot(h->table, slot);
    return ENOMEM;
  }
  *e = {key, value, h};
  *slot = e;
  return 0;
}

void ctf_anyhash_remove(ctf_anyhash *h, const void *key) {
  any_entry probe{const_cast<void *>(key), nullptr, h};
  htab_remove(h->table, &probe);
}

void *ctf_anyhash_find(ctf_anyhash *h, const void *key) {
  if (!h) return nullptr;
  any_entry probe{const_cast<void *>(key), nullptr, h};
  auto *e = static_cast<any_entry *>(htab_lookup(h->table, &probe));
  return e ? e->value : nullptr;
}

bool ctf_anyhash_has(ctf_anyhash *h, const void *key) {
  if (!h) return false;
  any_entry probe{const_cast<void *>(key), nullptr, h};
  return htab_lookup(h->table, &probe) != nullptr;
}

void ctf_anyhash_clear(ctf_anyhash *h) {
  if (h) htab_clear(h->table);
}

size_t ctf_anyhash_count(ctf_anyhash *h) { return h ? htab_element_count(h->table) : 0; }

void ctf_anyhash_each(ctf_anyhash *h, ctf_anyhash_each_fn fn, void *arg) {
  if (!h) return;
  struct ctx {
    ctf_anyhash_each_fn fn;
    void *arg;
  } c{fn, arg};
  htab_walk(
      h->table,
      [](void **slot, void *info) {
        auto *e = static_cast<any_entry *>(*slot);
        auto *cc = static_cast<ctx *>(info);
        cc->fn(e->key, e->value, cc->arg);
        return 1;
      },
      &c);
}

void ctf_anyhash_each_remove(ctf_anyhash *h, ctf_anyhash_pred_fn fn, void *arg) {
  if (!h) return;
  struct ctx {
    ctf_anyhash *h;
    ctf_anyhash_pred_fn fn;
    void *arg;
  } c{h, fn, arg};
  htab_walk(
      h->table,
      [](void **slot, void *info) {
        auto *e = static_cast<any_entry *>(*slot);
        auto *cc = static_cast<ctx *>(info);
        if (cc->fn(e->key, e->value, cc->arg)) htab_free_slot(cc->h->table, slot);
        return 1;
      },
      &c);
}

void ctf_anyhash_destroy(ctf_anyhash *h) {
  if (!h) return;
  htab_destroy(h->table);
  std::free(h);
}

hashval_t ctf_hash_integer(const void *key) { return htab_hash_pointer(key); }
int ctf_hash_eq_integer(const void *a, const void *b) { return htab_eq_pointer(a, b); }
hashval_t ctf_hash_string(const void *key) { return htab_string_hash(key); }
int ctf_hash_eq_string(const void *a, const void *b) {
  return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b)) == 0;
}
hashval_t ctf_hash_type_key(const void *key) {
  const auto *k = static_cast<const ctf_link_type_key *>(key);
  return htab_hash_pointer(k->fp) + 59 * htab_hash_pointer(reinterpret_cast<void *>(k->type));
}
int ctf_hash_eq_type_key(const void *a, const void *b) {
  const auto *x = static_cast<const ctf_link_type_key *>(a);
  const auto *y = static_cast<const ctf_link_type_key *>(b);
  return x->fp == y->fp && x->type == y->type;
}

// ---------------------------------------------------------------------------
// Name hashes
// ---------------------------------------------------------------------------

struct ctf_namehash {
  htab_t table = nullptr;
};

namespace {

struct name_entry {
  const char *name;
  size_t len;
  uint32_t type;
};

hashval_t name_entry_hash(const void *e) {
  const auto *n = static_cast<const name_entry *>(e);
  return jenkins_hash(n->name, static_cast<uint32_t>(n->len), 0);
}
int name_entry_eq(const void *a, const void *b) {
  const auto *x = static_cast<const name_entry *>(a);
  const auto *y = static_cast<const name_entry *>(b);
  return x->len == y->len && std::memcmp(x->name, y->name, x->len) == 0;
}

}  // namespace

// Keys are hashed over their bytes, so that a lookup may name a part of a
// longer text ("struct foo *" looks up "foo") without a copy; the hash and
// equality arguments are accepted for the interface and are the string kind.
ctf_namehash *ctf_namehash_create(size_t expected, htab_hash_fn, htab_eq_fn) {
  auto *h = static_cast<ctf_namehash *>(std::calloc(1, sizeof(ctf_namehash)));
  if (!h) return nullptr;
  size_t size = expected < 7 ? 7 : expected + expected / 2;
  h->table = htab_create_with_allocator(size, name_entry_hash, name_entry_eq, std::free,
                                        checked_calloc, std::free);
  if (!h->table) {
    std::free(h);
    return nullptr;
  }
  return h;
}

int ctf_namehash_put(ctf_namehash *h, const char *name, uint32_t type) {
  name_entry probe{name, std::strlen(name), type};
  void **slot = htab_find_slot(h->table, &probe, INSERT);
  if (!slot) return ENOMEM;
  if (*slot) {
    *static_cast<name_entry *>(*slot) = probe;
    return 0;
  }
  auto *e = static_cast<name_entry *>(std::malloc(sizeof(name_entry)));
  if (!e) {
    htab_free_slot(h->table, slot);
    return ENOMEM;
  }
  *e = probe;
  *slot = e;
  return 0;
}

int ctf_namehash_insert_type(ctf_namehash *h, ctf_file *fp, uint32_t type, uint32_t name) {
  if (type == 0) return EINVAL;
  const char *str = ctf_string_raw(fp, name);
  if (!str) {
    if ((name & 0x80000000u) && !fp->syn_ext_strtab && !fp->str[1].data) return ECTF_STRTAB;
    return ECTF_BADNAME;
  }
  if (*str == '\0') return 0;
  return ctf_namehash_put(h, str, type);
}

int ctf_namehash_define_type(ctf_namehash *h, ctf_file *fp, uint32_t type, uint32_t name) {
  return ctf_namehash_insert_type(h, fp, type, name);
}

void ctf_namehash_remove(ctf_namehash *h, const char *name) {
  name_entry probe{name, std::strlen(name), 0};
  htab_remove(h->table, &probe);
}

uint32_t ctf_namehash_find_n(ctf_namehash *h, const char *name, size_t len) {
  if (!h) return 0;
  name_entry probe{name, len, 0};
  auto *e = static_cast<name_entry *>(htab_lookup(h->table, &probe));
  return e ? e->type : 0;
}

uint32_t ctf_namehash_find_type(ctf_namehash *h, ctf_file *, const char *name) {
  return ctf_namehash_find_n(h, name, std::strlen(name));
}

size_t ctf_namehash_count(ctf_namehash *h) { return h ? htab_element_count(h->table) : 0; }

void ctf_namehash_destroy(ctf_namehash *h) {
  if (!h) return;
  htab_destroy(h->table);
  std::free(h);
}
