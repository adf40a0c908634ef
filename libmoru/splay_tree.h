// Ordered map from word-sized keys to word-sized values kept as a splay
// tree: each search brings the node it reaches to the root, so recently
// used keys are cheap.  Walking and deleting use no recursion.
#pragma once

#include <cstddef>
#include <cstdint>

using splay_map_key = uint64_t;
using splay_map_value = uint64_t;

// There is no parent link, so moving a node means rewriting the pointer that leads to it from
// above. Rotations relink nodes without copying them, so a node's address holds until its key is
// removed or the map deleted. The value may be changed in place; a key that sorts differently
// would break the order.
struct splay_map_node {
  splay_map_key key;
  splay_map_value value;
  splay_map_node *left;
  splay_map_node *right;
};

using splay_map_compare_fn = int (*)(splay_map_key a, splay_map_key b);
using splay_map_delete_key_fn = void (*)(splay_map_key key);
using splay_map_delete_value_fn = void (*)(splay_map_value value);
using splay_map_allocate_fn = void *(*)(size_t size, void *data);
using splay_map_deallocate_fn = void (*)(void *block, void *data);
using splay_map_foreach_fn = int (*)(splay_map_node *node, void *data);

struct splay_map {
  // Null for an empty map. Searches by key replace it, so it should not be cached across calls.
  splay_map_node *root;
  splay_map_compare_fn compare_fn;
  // Either delete function may be null, for words that own nothing.
  splay_map_delete_key_fn key_delete_fn;
  splay_map_delete_value_fn value_delete_fn;
  // Used for nodes only, whereas deallocate_fn releases the nodes and finally the map itself.
  splay_map_allocate_fn allocate_fn;
  splay_map_deallocate_fn deallocate_fn;
  // Passed unchanged to both allocator functions; it must stay usable until splay_map_delete
  // returns.
  void *allocator_data;
};

void *splay_map_default_allocate(size_t size, void *data);
void splay_map_default_free(void *block, void *data);

splay_map *splay_map_new(splay_map_compare_fn compare, splay_map_delete_key_fn key_delete,
                         splay_map_delete_value_fn value_delete);
splay_map *splay_map_new_with_allocator(splay_map_compare_fn compare,
                                        splay_map_delete_key_fn key_delete,
                                        splay_map_delete_value_fn value_delete,
                                        splay_map_allocate_fn allocate,
                                        splay_map_deallocate_fn deallocate, void *data);
splay_map *splay_map_new_typed_allocator(splay_map_compare_fn compare,
                                         splay_map_delete_key_fn key_delete,
                                         splay_map_delete_value_fn value_delete,
                                         splay_map_allocate_fn map_allocate,
                                         splay_map_allocate_fn node_allocate,
                                         splay_map_deallocate_fn deallocate, void *data);

void splay_map_splay(splay_map *map, splay_map_key key);
// Returns the node now holding KEY, which is also the new root. The map takes over KEY and VALUE,
// to be released by its delete functions on replacement, removal or deletion.
splay_map_node *splay_map_insert(splay_map *map, splay_map_key key, splay_map_value value);
splay_map_node *splay_map_lookup(splay_map *map, splay_map_key key);
// Does nothing to the entries if KEY is absent, though the search still reshapes the tree.
void splay_map_remove(splay_map *map, splay_map_key key);
splay_map_node *splay_map_predecessor(splay_map *map, splay_map_key key);
splay_map_node *splay_map_successor(splay_map *map, splay_map_key key);
splay_map_node *splay_map_min(splay_map *map);
splay_map_node *splay_map_max(splay_map *map);
int splay_map_foreach(splay_map *map, splay_map_foreach_fn callback, void *data);
void splay_map_delete(splay_map *map);

// A comparison function returns a negative, zero or positive number as A sorts before, with or
// after B, and has to give the same order for as long as the map lives.
int splay_map_compare_ints(splay_map_key a, splay_map_key b);
int splay_map_compare_pointers(splay_map_key a, splay_map_key b);
int splay_map_compare_strings(splay_map_key a, splay_map_key b);
void splay_map_free_pointer(uint64_t word);
