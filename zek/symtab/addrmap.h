// Address maps: every target address maps to one object or to nothing.  A
// mutable map is built incrementally on an obstack; a fixed map is its
// compact sorted copy, searched in logarithmic time and relocatable.
#pragma once

#include <cstdint>

struct obstack;

struct addrmap {
  virtual ~addrmap() = default;
  // Maps every address of [start, end_inclusive] that maps to nothing to OBJ.
  virtual void set_empty(uint64_t start, uint64_t end_inclusive, void *obj) = 0;
  virtual void *find(uint64_t addr) const = 0;
  virtual addrmap *create_fixed(obstack *ob) const = 0;
  virtual void relocate(uint64_t offset) = 0;
  // Calls FN on each transition in ascending order until it returns
  // non-zero, and returns that.
  virtual int foreach (int (*fn)(void *data, uint64_t start, void *obj), void *data) const = 0;
};

addrmap *addrmap_create_mutable(obstack *ob);
inline void addrmap_set_empty(addrmap *map, uint64_t start, uint64_t end_inclusive, void *obj) {
  map->set_empty(start, end_inclusive, obj);
}
inline void *addrmap_find(const addrmap *map, uint64_t addr) { return map->find(addr); }
inline addrmap *addrmap_create_fixed(const addrmap *map, obstack *ob) {
  return map->create_fixed(ob);
}
inline void addrmap_relocate(addrmap *map, uint64_t offset) { map->relocate(offset); }
inline int addrmap_walk(const addrmap *map, int (*fn)(void *, uint64_t, void *), void *data) {
  return map->foreach (fn, data);
}
