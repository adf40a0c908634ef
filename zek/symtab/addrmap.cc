// Address maps: the mutable kind keeps one ordered node per transition,
// its nodes carved from the map's obstack and recycled through a free
// list; the fixed kind is one sorted array of transitions.
#include "zek/symtab/addrmap.h"

#include <algorithm>
#include <map>
#include <new>

#include "libmoru/obstack.h"
#include "zeksupport/errors.h"

namespace {

// Maps address ranges to objects by storing only the addresses where the value changes; each value
// holds until the next transition. A mutable map is filled through set_empty, which splits ranges
// at their ends, fills the gaps and merges equal neighbours. create_fixed then copies the
// transitions into a sorted array for lookup and relocation. The two kinds divide the work: lookup
// and relocation raise an internal error on a mutable map, changes and copying on a fixed one.
constexpr char zek_source_file[] = "zek/addrmap";

struct transition {
  uint64_t addr;
  void *value;
};

// Tree nodes come from the obstack; released ones are reused first, so
// updates never call the general allocator.
struct node_pool {
  // The free list is taken from without looking at the size, so a pool must serve blocks of one
  // size only, as the nodes of a single tree are.
  obstack *ob;
  struct free_node {
    free_node *next;
  };
  free_node *free_list = nullptr;
  void *take(size_t size) {
    if (free_list) {
      void *p = free_list;
      free_list = free_list->next;
      return p;
    }
    // A block must be large enough to hold the link that give writes into it once it is released.
    return obstack_alloc(ob, std::max(size, sizeof(free_node)));
  }
  void give(void *p) {
    auto *n = static_cast<free_node *>(p);
    n->next = free_list;
    free_list = n;
  }
};

template <typename T>
struct pool_allocator {
  using value_type = T;
  node_pool *pool;
  explicit pool_allocator(node_pool *p) : pool(p) {}
  // std::map rebinds the allocator to its own node type through this conversion; both copies must
  // share one pool.
  template <typename U>
  pool_allocator(const pool_allocator<U> &other) : pool(other.pool) {}
  T *allocate(size_t n) {
    zek_assert_as(n == 1, "size >= sizeof (*n)");
    return static_cast<T *>(pool->take(sizeof(T)));
  }
  void deallocate(T *p, size_t) { pool->give(p); }
  template <typename U>
  bool operator==(const pool_allocator<U> &other) const {
    return pool == other.pool;
  }
};

class addrmap_fixed final : public addrmap {
 public:
  addrmap_fixed(transition *t, uint64_t n) : m_transitions(t), m_count(n) {}
  void set_empty(uint64_t, uint64_t, void *) override {
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "addrmap_fixed_set_empty: fixed addrmaps can't be changed\n");
  }
  // Finds the last transition at or below addr. The midpoint is rounded up, so it always exceeds
  // bottom and the range shrinks each time. With transitions at 0, 10, 20 and 30, address 25
  // probes index 2 (20, go up), then index 3 (30, go down) and ends at index 2. Index 0 is never
  // compared, only fallen back on.
  void *find(uint64_t addr) const override {
    uint64_t bottom = 0, top = m_count - 1;
    while (bottom < top) {
      uint64_t mid = top - (top - bottom) / 2;
      if (m_transitions[mid].addr == addr) return m_transitions[mid].value;
      if (m_transitions[mid].addr < addr)
        bottom = mid;
      else
        top = mid - 1;
    }
    return m_transitions[bottom].value;
  }
  addrmap *create_fixed(obstack *) const override {
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "addrmap_create_fixed is not implemented yet for fixed addrmaps");
  }
  void relocate(uint64_t offset) override {
    for (uint64_t i = 0; i < m_count; ++i) m_transitions[i].addr += offset;
  }
  int foreach (int (*fn)(void *, uint64_t, void *), void *data) const override {
    for (uint64_t i = 0; i < m_count; ++i)
      if (int r = fn(data, m_transitions[i].addr, m_transitions[i].value)) return r;
    return 0;
  }

 private:
  transition *m_transitions;
  uint64_t m_count;
};

class addrmap_mutable final : public addrmap {
  using tree_type = std::map<uint64_t, void *, std::less<uint64_t>,
                             pool_allocator<std::pair<const uint64_t, void *>>>;

 public:
  explicit addrmap_mutable(obstack *ob)
      : m_pool{ob}, m_tree(pool_allocator<std::pair<const uint64_t, void *>>(&m_pool)) {}

  // With 10:A and 20:null stored, filling 15 to 29 with B first forces transitions at 15 (A) and
  // 30 (null). The null at 20 becomes B, and 15 is erased because it repeats the A before it. That
  // leaves 10:A, 20:B, 30:null.
  void set_empty(uint64_t start, uint64_t end, void *obj) override {
    zek_assert_as(obj != nullptr, "obj");
    force_transition(start);
    // For the highest address end + 1 would wrap to 0, so no closing transition is made and the
    // merge below runs to the end of the tree.
    bool to_top = end == UINT64_MAX;
    if (!to_top) force_transition(end + 1);
    auto n = m_tree.find(start);
    zek_assert_as(n != m_tree.end(), "n");
    for (auto it = n; it != m_tree.end() && it->first <= end; ++it)
      if (!it->second) it->second = obj;
    void *prior = nullptr;
    if (n != m_tree.begin()) prior = std::prev(n)->second;
    // The walk includes end + 1, since the range after the filled one may hold the same object and
    // its transition is then redundant.
    for (auto it = n; it != m_tree.end() && (to_top || it->first <= end + 1);) {
      if (it->second == prior) {
        it = m_tree.erase(it);
      } else {
        prior = it->second;
        ++it;
      }
    }
  }
  void *find(uint64_t) const override {
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "addrmap_find is not implemented yet for mutable addrmaps");
  }
  addrmap *create_fixed(obstack *ob) const override {
    uint64_t count = m_tree.size() + 1;
    auto *t = static_cast<transition *>(obstack_alloc(ob, sizeof(transition) * count));
    uint64_t written = 0;
    // The leading null entry covers addresses below the first real transition, so a lookup always
    // has an entry to land on, even for an empty map.
    t[written++] = {0, nullptr};
    for (auto &[addr, value] : m_tree) t[written++] = {addr, value};
    zek_assert_as(written == count, "fixed->num_transitions == num_transitions");
    void *mem = obstack_alloc(ob, sizeof(addrmap_fixed));
    return new (mem) addrmap_fixed(t, count);
  }
  void relocate(uint64_t) override {
    raise_internal_error(zek_source_file, __LINE__, "%s",
                         "addrmap_relocate is not implemented yet for mutable addrmaps");
  }
  int foreach (int (*fn)(void *, uint64_t, void *), void *data) const override {
    for (auto &[addr, value] : m_tree)
      if (int r = fn(data, addr, value)) return r;
    return 0;
  }

 private:
  // Makes addr start a range of its own without changing what any address maps to: the new
  // transition repeats the value in force there, or null before the first one.
  void force_transition(uint64_t addr) {
    auto it = m_tree.upper_bound(addr);
    if (it != m_tree.begin() && std::prev(it)->first == addr) return;
    void *value = it == m_tree.begin() ? nullptr : std::prev(it)->second;
    m_tree.emplace_hint(it, addr, value);
  }

  // The tree's allocator points at this member, so it must be declared before the tree, and the
  // map must stay at its address.
  node_pool m_pool;
  tree_type m_tree;
};

}  // namespace

// Maps live on their obstack and have no destructor, like everything the
// obstack holds.
addrmap *addrmap_create_mutable(obstack *ob) {
  void *mem = obstack_alloc(ob, sizeof(addrmap_mutable));
  return new (mem) addrmap_mutable(ob);
}
