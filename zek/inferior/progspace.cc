// Program spaces and address spaces: construction and destruction, the
// global list and the current program space, address-space sharing and
// the registry wrappers.
#include "zek/inferior/progspace.h"

#include <algorithm>
#include <cstdlib>

#include "zek/inferior/inferior.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/identity_index.h"
#include "zeksupport/errors.h"

namespace {

// Keeps the program spaces, the current one and the counters that number them and their address
// spaces in a single state record. A program space enters the list and the identity index as it is
// constructed; delete_program_space unlinks it before destroying it and refuses the current one.
// Asking for the current program space or for the list makes the first program space and inferior
// if none is current. The sharing answer is asked of the architecture hook at each use, so address
// spaces already handed out change only when rebuild_address_spaces runs.
constexpr const char *zek_source_file = "zek/progspace";

// Never destroyed: objfiles and their users may still reach the program
// spaces from exit handlers.
struct progspace_state {
  std::vector<program_space *> spaces;
  program_space *current = nullptr;
  // Only counts up, so numbers are not reused: with 1 and 2 made and 2 deleted, the next program
  // space is 3.
  int last_program_space_num = 0;
  // Unlike the counter above, this goes back to 0 in rebuild_address_spaces.
  int highest_address_space_num = 0;
  identity_index<program_space> alive;
};

progspace_state &state() {
  static progspace_state *s = new progspace_state;
  return *s;
}

// Keys keep their callbacks as untyped pointers; each is called back
// through its own type.
template <typename T>
void call_adapted(void (*func)(void *, void *), void *container, void *value) {
  // Calling a function through a pointer of the wrong type is undefined, so the cast has to
  // restore the very signature the key was registered with. T must therefore match the registry
  // being walked.
  reinterpret_cast<void (*)(T *, void *)>(func)(static_cast<T *>(container), value);
}

bool shared_address_space() { return address_space_hooks().shared_address_space(); }

}  // namespace

// ---------------------------------------------------------------------------
// Address spaces.

address_space *new_address_space() {
  auto *aspace = new address_space;
  aspace->num = ++state().highest_address_space_num;
  registry_alloc_data(&address_space_data_registry(), &aspace->registry);
  return aspace;
}

address_space *address_space_for_new_program_space() {
  const progspace_state &s = state();
  // Reads the list directly, as all_program_spaces() could create the first program space as a
  // side effect. With an empty list even a sharing architecture gets a new address space, which
  // later callers then find through the front entry.
  if (shared_address_space() && !s.spaces.empty()) return s.spaces.front()->aspace;
  return new_address_space();
}

void free_address_space(address_space *aspace) {
  // The callbacks receive aspace itself, so they must run before the delete.
  registry_container_free_data(&address_space_data_registry(), call_adapted<address_space>, aspace,
                               &aspace->registry);
  delete aspace;
}

int address_space_number(address_space *aspace) { return aspace->num; }

void rebuild_address_spaces() {
  progspace_state &s = state();
  // Program spaces may share their old address space: free each once.
  std::vector<address_space *> old;
  for (program_space *ps : s.spaces)
    if (ps->aspace != nullptr && std::find(old.begin(), old.end(), ps->aspace) == old.end())
      old.push_back(ps->aspace);
  // Numbering restarts: three program spaces get address spaces 1, 2 and 3, or all get number 1
  // when the architecture shares.
  s.highest_address_space_num = 0;
  address_space *shared = shared_address_space() ? new_address_space() : nullptr;
  for (program_space *ps : s.spaces) ps->aspace = shared != nullptr ? shared : new_address_space();
  // Freed only after the loop above has moved every program space to its replacement, so none of
  // them is left pointing at freed memory.
  for (address_space *aspace : old) free_address_space(aspace);
  bool global_solist = address_space_hooks().global_solist();
  // With global libraries and no sharing, each inferior gets a further address space of its own,
  // distinct from its program space's. With sharing, both branches lead to the same one.
  for (inferior *inf : all_inferiors())
    inf->aspace = global_solist ? address_space_for_new_program_space() : inf->pspace->aspace;
}

// ---------------------------------------------------------------------------
// Program spaces.

program_space::program_space(address_space *space)
    : identity(state().alive.enter(this)), aspace(space) {
  progspace_state &s = state();
  number = ++s.last_program_space_num;
  registry_alloc_data(&program_space_data_registry(), &registry);
  s.spaces.push_back(this);
}

program_space::~program_space() {
  // The current program space is put back at the end of this destructor, so destroying the current
  // one would leave the state pointing at freed memory.
  zek_assert_as(this != state().current, "this != current_program_space");
  program_space *previous = state().current;
  // The symbol hooks take no argument and work on the current program space, so this one stands in
  // for the duration. The direct assignment bypasses set_current_program_space and its frame cache
  // reset.
  state().current = this;
  // The executable and the core file belong to the exec and core targets,
  // which keep one each for the first program space: nothing to close here.
  program_space_symbols_hooks().forget_shared_libraries();
  program_space_symbols_hooks().free_all_objfiles();
  // A shared address space is still in use by the other program spaces and must outlive this one.
  if (!shared_address_space() && aspace != nullptr) free_address_space(aspace);
  clear_solib_change_lists(this);
  registry_container_free_data(&program_space_data_registry(), call_adapted<program_space>, this,
                               &registry);
  state().current = previous;
  // Leaves the index last, so the hooks and registry callbacks above can still find this program
  // space by its identity.
  state().alive.leave(identity);
}

program_space *program_space_with_identity(unsigned long identity) {
  return state().alive.find(identity);
}

program_space *add_program_space(address_space *aspace) { return new program_space(aspace); }

void setup_initial_program_space() {
  progspace_state &s = state();
  if (s.current != nullptr) return;
  s.current = add_program_space(new_address_space());
}

program_space *current_program_space() {
  progspace_state &s = state();
  if (s.current == nullptr) {
    // The program space comes first: once current is set, a nested call to this function while the
    // inferior is being set up returns at once instead of recursing.
    setup_initial_program_space();
    setup_initial_inferior();
  }
  return s.current;
}

void set_current_program_space(program_space *pspace) {
  zek_assert_as(pspace != nullptr, "pspace != NULL");
  // Selecting the same program space again keeps the cached frames. On a real change the pointer
  // moves first, so the hook already sees the new selection.
  if (state().current == pspace) return;
  state().current = pspace;
  frame_cache_hooks().reinit_frame_cache();
}

const std::vector<program_space *> &all_program_spaces() {
  // Called for its side effect: the first program space exists before the list is handed out. The
  // result refers to the live list, so adding or deleting a program space while iterating over it
  // invalidates the iteration.
  current_program_space();
  return state().spaces;
}

int count_program_spaces() { return static_cast<int>(all_program_spaces().size()); }

void delete_program_space(program_space *pspace) {
  zek_assert_as(pspace != nullptr, "pspace != NULL");
  zek_assert_as(pspace != state().current, "pspace != current_program_space");
  // Unlinked first, so code run by the destructor does not meet a half-destroyed entry in the
  // list.
  std::erase(state().spaces, pspace);
  delete pspace;
}

bool program_space_without_inferior(program_space *pspace) {
  return inferior_of_program_space(pspace) == nullptr;
}

void select_program_space_and_thread(program_space *pspace) {
  inferior *inf = inferior_of_program_space(pspace);
  // A pid of 0 means the inferior has no process, hence no thread to pick. An inferior with a
  // process but no live thread also falls through to the selection without a thread.
  if (inf != nullptr && inf->pid != 0) {
    if (thread_info *tp = any_live_thread_of_inferior(inf)) {
      switch_to_thread(tp);
      return;
    }
  }
  switch_to_no_thread();
  set_current_program_space(pspace);
}

void clear_solib_change_lists(program_space *pspace) {
  pspace->added_libraries.clear();
  pspace->deleted_library_names.clear();
}

// ---------------------------------------------------------------------------
// Registries.

registry_data *register_program_space_data_key(void (*save)(program_space *, void *),
                                               void (*free)(program_space *, void *)) {
  return registry_register_data(&program_space_data_registry(),
                                reinterpret_cast<void (*)(void *, void *)>(save),
                                reinterpret_cast<void (*)(void *, void *)>(free));
}

void store_program_space_data(program_space *pspace, registry_data *key, void *value) {
  // The slots are grown before each store, fetch or clear, because a key may have been registered
  // after this program space was made.
  registry_grow_data(&program_space_data_registry(), &pspace->registry);
  registry_set_data(&pspace->registry, key, value);
}

void *fetch_program_space_data(program_space *pspace, registry_data *key) {
  registry_grow_data(&program_space_data_registry(), &pspace->registry);
  return registry_data_get(&pspace->registry, key);
}

void clear_program_space_data(program_space *pspace) {
  registry_grow_data(&program_space_data_registry(), &pspace->registry);
  // Empties the slots but leaves the program space in use, unlike the freeing call in its
  // destructor.
  registry_clear_data(&program_space_data_registry(), call_adapted<program_space>, pspace,
                      &pspace->registry);
}

registry_data *register_address_space_data_key(void (*save)(address_space *, void *),
                                               void (*free)(address_space *, void *)) {
  // The casts only store the callbacks in the registry's untyped form; call_adapted<address_space>
  // turns them back before a call.
  return registry_register_data(&address_space_data_registry(),
                                reinterpret_cast<void (*)(void *, void *)>(save),
                                reinterpret_cast<void (*)(void *, void *)>(free));
}

void store_address_space_data(address_space *aspace, registry_data *key, void *value) {
  registry_grow_data(&address_space_data_registry(), &aspace->registry);
  registry_set_data(&aspace->registry, key, value);
}

void *fetch_address_space_data(address_space *aspace, registry_data *key) {
  registry_grow_data(&address_space_data_registry(), &aspace->registry);
  return registry_data_get(&aspace->registry, key);
}

void clear_address_space_data(address_space *aspace) {
  registry_grow_data(&address_space_data_registry(), &aspace->registry);
  registry_clear_data(&address_space_data_registry(), call_adapted<address_space>, aspace,
                      &aspace->registry);
}
