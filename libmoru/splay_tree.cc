// Splay-tree map: splaying, insertion, removal, neighbours, walking and
// deletion.  Deletion threads its work list through the nodes' key fields,
// and walking keeps its own stack, so degenerate trees need no deep stack.
#include "libmoru/splay_tree.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "libmoru/alloc.h"

void *splay_map_default_allocate(size_t size, void *) { return checked_malloc(size); }

void splay_map_default_free(void *block, void *) { std::free(block); }

// The map's own block comes from MAP_ALLOCATE and the nodes from NODE_ALLOCATE, but DEALLOCATE
// later releases both kinds, so it has to accept blocks from either. Only the node allocator is
// kept, as the map's is needed just once.
splay_map *splay_map_new_typed_allocator(splay_map_compare_fn compare,
                                         splay_map_delete_key_fn key_delete,
                                         splay_map_delete_value_fn value_delete,
                                         splay_map_allocate_fn map_allocate,
                                         splay_map_allocate_fn node_allocate,
                                         splay_map_deallocate_fn deallocate, void *data) {
  auto *map = static_cast<splay_map *>(map_allocate(sizeof(splay_map), data));
  map->root = nullptr;
  map->compare_fn = compare;
  map->key_delete_fn = key_delete;
  map->value_delete_fn = value_delete;
  map->allocate_fn = node_allocate;
  map->deallocate_fn = deallocate;
  map->allocator_data = data;
  return map;
}

splay_map *splay_map_new_with_allocator(splay_map_compare_fn compare,
                                        splay_map_delete_key_fn key_delete,
                                        splay_map_delete_value_fn value_delete,
                                        splay_map_allocate_fn allocate,
                                        splay_map_deallocate_fn deallocate, void *data) {
  return splay_map_new_typed_allocator(compare, key_delete, value_delete, allocate, allocate,
                                       deallocate, data);
}

splay_map *splay_map_new(splay_map_compare_fn compare, splay_map_delete_key_fn key_delete,
                         splay_map_delete_value_fn value_delete) {
  // Pairs with splay_map_default_free, through which splay_map_delete releases this block too.
  auto *map = static_cast<splay_map *>(checked_malloc(sizeof(splay_map)));
  map->root = nullptr;
  map->compare_fn = compare;
  map->key_delete_fn = key_delete;
  map->value_delete_fn = value_delete;
  map->allocate_fn = splay_map_default_allocate;
  map->deallocate_fn = splay_map_default_free;
  map->allocator_data = nullptr;
  return map;
}

namespace {

// Rotates x up over its parent p; *link is the pointer that held p.
void rotate_up(splay_map_node **link, splay_map_node *p, splay_map_node *x) {
  // X's inner subtree holds the keys between X and P, so it can change parents without disturbing
  // the order.
  if (p->left == x) {
    p->left = x->right;
    x->right = p;
  } else {
    p->right = x->left;
    x->left = p;
  }
  *link = x;
}

// Hands the key and value back to their owner's functions, either of which may be null. The node
// itself stays allocated, so insertion can refill it and deletion can reuse its key field.
void release_entry(splay_map *map, splay_map_node *node) {
  if (map->key_delete_fn != nullptr) map->key_delete_fn(node->key);
  if (map->value_delete_fn != nullptr) map->value_delete_fn(node->value);
}

}  // namespace

// Brings KEY's node to the root, or, if KEY is absent, one of its immediate neighbours in key
// order; insertion and the neighbour searches depend on that. It works from the top, lifting a
// grandchild of the root two levels each round. In the left chain 3, 2, 1, a search for 1 lifts 1
// over 2, then over 3, leaving 1 at the root with 3 to its right and 2 under 3.
void splay_map_splay(splay_map *map, splay_map_key key) {
  for (;;) {
    splay_map_node *n = map->root;
    if (n == nullptr) return;
    const int c1 = map->compare_fn(key, n->key);
    if (c1 == 0) return;
    splay_map_node *c = c1 < 0 ? n->left : n->right;
    if (c == nullptr) return;
    const int c2 = map->compare_fn(key, c->key);
    // The search ends at the child, so a single rotation finishes the job.
    if (c2 == 0 || (c2 < 0 && c->left == nullptr) || (c2 > 0 && c->right == nullptr)) {
      rotate_up(&map->root, n, c);
      return;
    }
    splay_map_node *g = c2 < 0 ? c->left : c->right;
    // The grandchild goes over its parent first, which makes it a child of the root, as the second
    // rotation requires.
    rotate_up(c1 < 0 ? &n->left : &n->right, c, g);
    rotate_up(&map->root, n, g);
  }
}

// An equal key keeps its node, whose old key and value are released before the new ones are
// stored. With a key delete function, KEY must therefore not be the very object already stored.
splay_map_node *splay_map_insert(splay_map *map, splay_map_key key, splay_map_value value) {
  splay_map_splay(map, key);
  splay_map_node *root = map->root;
  const int c = root != nullptr ? map->compare_fn(root->key, key) : 0;
  if (root != nullptr && c == 0) {
    release_entry(map, root);
    root->key = key;
    root->value = value;
    return root;
  }
  auto *node =
      static_cast<splay_map_node *>(map->allocate_fn(sizeof(splay_map_node), map->allocator_data));
  node->key = key;
  node->value = value;
  node->left = node->right = nullptr;
  if (root != nullptr) {
    // The old root is KEY's neighbour, so all of its far subtree lies beyond KEY and can move over
    // whole. Inserting 5 above a root 3 makes 3 the left child and gives 5 what was right of 3;
    // clearing root->right keeps that subtree from having two parents.
    if (c < 0) {
      node->left = root;
      node->right = root->right;
      root->right = nullptr;
    } else {
      node->right = root;
      node->left = root->left;
      root->left = nullptr;
    }
  }
  map->root = node;
  return node;
}

// Reshapes the tree even when the key is missing, so lookups count as writes if threads share a
// map.
splay_map_node *splay_map_lookup(splay_map *map, splay_map_key key) {
  splay_map_splay(map, key);
  if (map->root != nullptr && map->compare_fn(map->root->key, key) == 0) return map->root;
  return nullptr;
}

void splay_map_remove(splay_map *map, splay_map_key key) {
  splay_map_splay(map, key);
  splay_map_node *root = map->root;
  if (root == nullptr || map->compare_fn(root->key, key) != 0) return;
  splay_map_node *left = root->left;
  splay_map_node *right = root->right;
  // KEY is not used after this point, so the caller may pass the stored key itself.
  release_entry(map, root);
  map->deallocate_fn(root, map->allocator_data);
  if (left == nullptr) {
    map->root = right;
    return;
  }
  map->root = left;
  // Everything on the right is greater than everything on the left, so the right subtree can hang
  // from the left side's greatest node, whose right link is empty.
  splay_map_node *greatest = left;
  while (greatest->right != nullptr) greatest = greatest->right;
  greatest->right = right;
}

// Finds the greatest key strictly below KEY, which need not be present: with 3, 5 and 8 stored,
// both 4 and 5 give 3. Null when there is none.
splay_map_node *splay_map_predecessor(splay_map *map, splay_map_key key) {
  if (map->root == nullptr) return nullptr;
  splay_map_splay(map, key);
  if (map->compare_fn(map->root->key, key) < 0) return map->root;
  splay_map_node *n = map->root->left;
  if (n != nullptr)
    while (n->right != nullptr) n = n->right;
  return n;
}

splay_map_node *splay_map_successor(splay_map *map, splay_map_key key) {
  if (map->root == nullptr) return nullptr;
  splay_map_splay(map, key);
  if (map->compare_fn(map->root->key, key) > 0) return map->root;
  splay_map_node *n = map->root->right;
  if (n != nullptr)
    while (n->left != nullptr) n = n->left;
  return n;
}

// Unlike the searches by key, this leaves the tree's shape alone.
splay_map_node *splay_map_min(splay_map *map) {
  splay_map_node *n = map->root;
  if (n != nullptr)
    while (n->left != nullptr) n = n->left;
  return n;
}

splay_map_node *splay_map_max(splay_map *map) {
  splay_map_node *n = map->root;
  if (n != nullptr)
    while (n->right != nullptr) n = n->right;
  return n;
}

// Visits the nodes in ascending key order, with the stack holding those whose left side is still
// being walked. The first non-zero callback result stops the walk and is returned; an empty map
// gives 0.
int splay_map_foreach(splay_map *map, splay_map_foreach_fn callback, void *data) {
  size_t room = 100;
  size_t depth = 0;
  auto **stack = static_cast<splay_map_node **>(checked_malloc(room * sizeof(splay_map_node *)));
  splay_map_node *n = map->root;
  int result = 0;
  for (;;) {
    while (n != nullptr) {
      if (depth == room) {
        room *= 2;
        stack =
            static_cast<splay_map_node **>(checked_realloc(stack, room * sizeof(splay_map_node *)));
      }
      stack[depth++] = n;
      n = n->left;
    }
    if (depth == 0) break;
    n = stack[--depth];
    result = callback(n, data);
    if (result != 0) break;
    // Read after the callback, which must therefore neither free the node nor reshape the tree, as
    // even a lookup would.
    n = n->right;
  }
  std::free(stack);
  return result;
}

void splay_map_delete(splay_map *map) {
  splay_map_node *pending = map->root;
  if (pending != nullptr) {
    release_entry(map, pending);
    pending->key = 0;  // the key field now links the pending list
  }
  while (pending != nullptr) {
    splay_map_node *next_round = nullptr;
    while (pending != nullptr) {
      // Each child's entry is released before its key field becomes a link, since the delete
      // function needs the real key. The children join the list for the next round, so the tree is
      // freed level by level.
      for (splay_map_node *child : {pending->left, pending->right}) {
        if (child == nullptr) continue;
        release_entry(map, child);
        child->key = reinterpret_cast<uintptr_t>(next_round);
        next_round = child;
      }
      splay_map_node *done = pending;
      // The link has to be read before the node holding it is freed.
      pending = reinterpret_cast<splay_map_node *>(static_cast<uintptr_t>(pending->key));
      map->deallocate_fn(done, map->allocator_data);
    }
    pending = next_round;
  }
  map->deallocate_fn(map, map->allocator_data);
}

// Only the low 32 bits count, taken as signed: 0xFFFFFFFF sorts as -1, before 0, and keys
// differing only in the upper half are equal.
int splay_map_compare_ints(splay_map_key a, splay_map_key b) {
  const int32_t x = static_cast<int32_t>(static_cast<uint32_t>(a));
  const int32_t y = static_cast<int32_t>(static_cast<uint32_t>(b));
  return x < y ? -1 : x > y ? 1 : 0;
}

int splay_map_compare_pointers(splay_map_key a, splay_map_key b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// Each key is the address of a NUL-terminated string, which has to stay unchanged while it is in
// the map.
int splay_map_compare_strings(splay_map_key a, splay_map_key b) {
  return std::strcmp(reinterpret_cast<const char *>(static_cast<uintptr_t>(a)),
                     reinterpret_cast<const char *>(static_cast<uintptr_t>(b)));
}

// Fits as either delete function, since keys and values are both 64-bit words; the word must hold
// a pointer std::free accepts, or null.
void splay_map_free_pointer(uint64_t word) {
  std::free(reinterpret_cast<void *>(static_cast<uintptr_t>(word)));
}
