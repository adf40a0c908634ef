// Indirect functions of ELF files.  A target once learnt (from a GOT
// slot, a resolver called by hand, or a resolver breakpoint that saw its
// resolver return) is kept per objfile, so later breakpoints and calls
// need not run the resolver again.
#include "zek/breakpoint/elf_ifunc.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/hashtab.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/registry.h"
#include "zek/support/utils.h"
#include "zek/symtab/ifunc.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symtab.h"
#include "zek/target/auxv.h"
#include "zek/target/target.h"
#include "zek/types/builtin_types.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/errors.h"

namespace {

// Maps the name of an indirect function to the address its resolver chose. Lookups go from cheap
// to dear: the hash tables hung on the objfiles, then the GOT slots, and last a call of the
// resolver in the program. The two stop actions learn the answer from the program's own run
// instead: the first plants a momentary breakpoint at the resolver's caller, the second reads the
// returned value there and moves the breakpoint to the target. Results with a known name go
// through elf_gnu_ifunc_cache_result, which files them under the objfile holding the target, not
// the one holding the resolver.
constexpr char zek_source_file[] = "zek/elf-ifunc";

// The target address followed by the function's NUL-terminated name, on
// the objfile's obstack.
struct elf_ifunc_cache_entry {
  uint64_t addr;
  // Runs past its declared length: entries are allocated with offsetof(name) + strlen + 1 bytes,
  // so "memcpy" takes 7 bytes here. Do not size or copy an entry with sizeof.
  char name[1];
};

// Hashes the name alone, as entries_equal compares it alone; a search key whose addr is zero could
// not match otherwise.
hashval_t hash_entry(const void *p) {
  return htab_string_hash(static_cast<const elf_ifunc_cache_entry *>(p)->name);
}

int entries_equal(const void *a, const void *b) {
  return std::strcmp(static_cast<const elf_ifunc_cache_entry *>(a)->name,
                     static_cast<const elf_ifunc_cache_entry *>(b)->name) == 0;
}

registry_data *ifunc_cache_key() {
  // Registered at the first call and kept for good. The callback destroys only the table, because
  // the entries belong to the objfile's obstack.
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr,
                             [](void *, void *table) { htab_destroy(static_cast<htab_t>(table)); });
  return key;
}

htab_t cache_of(objfile *of) {
  registry_data *key = ifunc_cache_key();
  // An objfile set up before the key was registered has no slot for it yet; that counts as an
  // empty cache.
  if (key->index >= of->data.num_data) return nullptr;
  return static_cast<htab_t>(registry_data_get(&of->data, key));
}

// Creates the table when the first result is stored. Searches use cache_of instead and so allocate
// nothing on the objfiles they pass.
htab_t make_cache_of(objfile *of) {
  if (htab_t table = cache_of(of)) return table;
  registry_data *key = ifunc_cache_key();
  // A key first used after the objfile was made gets its slot now.
  if (key->index >= of->data.num_data) registry_grow_data(&objfile_data_registry(), &of->data);
  htab_t table =
      htab_create_with_allocator(1, hash_entry, entries_equal, nullptr, checked_calloc, std::free);
  registry_set_data(&of->data, key, table);
  return table;
}

// A lookup key: an entry built on the heap for the time of a search.
std::vector<char> lookup_key(const char *name) {
  size_t length = std::strlen(name);
  // The zero fill supplies both the unused addr and the name's closing NUL.
  std::vector<char> key(offsetof(elf_ifunc_cache_entry, name) + length + 1, '\0');
  std::memcpy(key.data() + offsetof(elf_ifunc_cache_entry, name), name, length);
  return key;
}

bool is_plt_stub_name(const char *name) {
  size_t length = std::strlen(name);
  return length > 4 && std::strcmp(name + length - 4, "@plt") == 0;
}

// On some architectures a function pointer leads to a descriptor or carries mode bits. Both are
// removed, since the cache accepts only an address equal to a symbol's start.
uint64_t function_pointer_target(zekarch *arch, uint64_t address) {
  address = zekarch_convert_from_func_ptr_addr(arch, address, top_of_target_stack());
  return zekarch_addr_bits_remove(arch, address);
}

}  // namespace

bool elf_gnu_ifunc_cache_result(const char *name, uint64_t address) {
  bound_minimal_symbol msym = minimal_symbol_at_pc(address);
  // With a symbol at 0x1000, address 0x1000 is accepted and 0x1004 is refused.
  if (msym.minsym == nullptr || get_msymbol_address(msym.of, msym.minsym) != address) return false;
  // A PLT stub would lead back to the resolver.
  if (is_plt_stub_name(msym.minsym->linkage_name)) return false;
  objfile *of = msym.of;
  htab_t table = make_cache_of(of);

  size_t length = std::strlen(name);
  auto *entry = static_cast<elf_ifunc_cache_entry *>(
      obstack_alloc(&of->objfile_obstack, offsetof(elf_ifunc_cache_entry, name) + length + 1));
  entry->addr = address;
  std::memcpy(entry->name, name, length + 1);

  // One entry per name: a newer address replaces the old one, with a warning only when the two
  // differ.
  void **slot = htab_find_slot(table, entry, INSERT);
  if (*slot != nullptr) {
    auto *old = static_cast<elf_ifunc_cache_entry *>(*slot);
    if (old->addr != address) {
      const int bits = of->arch != nullptr ? zekarch_addr_bit(of->arch) : 32;
      std::string from = target_address_string(bits, old->addr);
      report_warning(
          "gnu-indirect-function \"%s\" has changed its resolved function_address from %s to %s",
          name, from.c_str(), target_address_string(bits, address));
    }
  }
  *slot = entry;
  return true;
}

bool elf_gnu_ifunc_resolve_by_cache(const char *name, uint64_t *address) {
  std::vector<char> key = lookup_key(name);
  // The target may lie in a different objfile from the resolver, so the whole program space is
  // searched and the first hit wins.
  for (objfile *of : current_program_space()->objfiles) {
    htab_t table = cache_of(of);
    if (table == nullptr) continue;
    void **slot = htab_find_slot(table, key.data(), NO_INSERT);
    if (slot == nullptr) continue;
    auto *entry = static_cast<elf_ifunc_cache_entry *>(*slot);
    zek_assert_as(entry != nullptr, "entry_p != NULL");
    if (address != nullptr) *address = entry->addr;
    return true;
  }
  return false;
}

bool elf_gnu_ifunc_resolve_by_got(const char *name, uint64_t *address_out) {
  const std::string slot_name = std::string(name) + "@got.plt";
  for (objfile *of : current_program_space()->objfiles) {
    if (of->arch == nullptr || of->ovof == nullptr) continue;
    bound_minimal_symbol m = lookup_minimal_symbol(slot_name.c_str(), nullptr, of);
    type *pointer = arch_builtin_types(of->arch)->bt_data_ptr;
    const size_t size = TYPE_LENGTH(pointer);
    // The slot counts only if its symbol is exactly one pointer wide, since that many bytes are
    // read and taken as an address.
    if (m.minsym == nullptr || m.minsym->type != mst_slot_got_plt ||
        vof_section_by_name(of->ovof, ".plt") == nullptr || !m.minsym->has_size ||
        m.minsym->size != size)
      continue;
    std::vector<zek_byte> bytes(size);
    if (target_read_memory_exact(get_msymbol_address(of, m.minsym), bytes.data(), size) != 0)
      continue;
    uint64_t address =
        function_pointer_target(of->arch, extract_typed_address(bytes.data(), pointer));
    // A slot not bound yet still leads into the PLT. The cache call refuses that address, and the
    // search goes on with the next objfile.
    if (elf_gnu_ifunc_cache_result(name, address)) {
      if (address_out != nullptr) *address_out = address;
      return true;
    }
  }
  return false;
}

bool elf_gnu_ifunc_target_by_name(const char *name, uint64_t *address) {
  return elf_gnu_ifunc_resolve_by_cache(name, address) ||
         elf_gnu_ifunc_resolve_by_got(name, address);
}

uint64_t elf_gnu_ifunc_target_at_pc(zekarch *arch, uint64_t pc) {
  const char *name = nullptr;
  CORE_ADDR start = 0;
  uint64_t address = 0;
  // The name stands for PC only when the function starts exactly there.
  if (find_pc_partial_function(pc, &name, &start, nullptr) && start == pc && name != nullptr &&
      elf_gnu_ifunc_target_by_name(name, &address))
    return address;
  // Unknown so far: the resolver answers, given the hardware capabilities.
  CORE_ADDR hwcap = 0;
  if (find_auxv_entry(top_of_target_stack(), 16, &hwcap) != 1) hwcap = 0;
  const builtin_types *bt = arch_builtin_types(arch);
  value *resolver = value_from_memory_at(bt->bt_func_func, pc, true);
  value *argument = value_from_unsigned_integer(bt->bt_unsigned_long, hwcap);
  // Unlike the lookups by name, this runs code in the program.
  value *result = call_function_in_inferior(resolver, nullptr, {argument});
  address = function_pointer_target(arch, value_to_address(result));
  if (name != nullptr) elf_gnu_ifunc_cache_result(name, address);
  return address;
}

void elf_gnu_ifunc_resolver_stop(breakpoint *b) {
  zek_assert_as(is_ifunc_resolver_breakpoint(b), "is_ifunc_resolver_breakpoint (b)");
  frame_info *caller = get_prev_frame(get_current_frame());
  // A resolver with no caller to return to cannot show its answer.
  if (caller == nullptr) return;
  const frame_id caller_id = non_artificial_frame_id(caller);
  const CORE_ADDR caller_pc = get_frame_pc(caller);
  const int thread = inferior_thread()->global_num;

  // B and its return breakpoints form a ring through related_breakpoint, so the walk ends on
  // coming back to B. Thread, address and frame must all match: a recursive call or another thread
  // needs its own return breakpoint.
  for (breakpoint *r = b->related_breakpoint; r != b; r = r->related_breakpoint) {
    zek_assert_as(is_ifunc_resolver_return_breakpoint(r),
                  "is_ifunc_resolver_return_breakpoint (b_return)");
    zek_assert_as(r->loc != nullptr && r->loc->next == nullptr,
                  "b_return->loc != NULL && b_return->loc->next == NULL");
    zek_assert_as(frame_id_p(r->frame_id), "frame_id_p (b_return->frame_id)");
    if (r->thread == thread && r->loc->requested_address == caller_pc &&
        frame_id_eq(r->frame_id, caller_id))
      return;
  }

  symtab_and_line sal;
  sal.pspace = current_inferior()->pspace;
  sal.pc = caller_pc;
  sal.section = overlay_section_at_pc(caller_pc);
  sal.pc_is_explicit = true;
  // Ownership leaves the smart pointer here; elf_gnu_ifunc_resolver_return_stop later removes the
  // breakpoint with delete_breakpoint.
  breakpoint *r =
      set_momentary_breakpoint(get_frame_arch(caller), sal, caller_id, bp_gnu_ifunc_resolver_return)
          .release();
  zek_assert_as(r->related_breakpoint == r, "b_return->related_breakpoint == b_return");
  // Links R in behind B: B -> r1 -> B becomes B -> R -> r1 -> B. Setting B's link first would lose
  // r1.
  r->related_breakpoint = b->related_breakpoint;
  b->related_breakpoint = r;
}

void elf_gnu_ifunc_resolver_return_stop(breakpoint *b) {
  zek_assert_as(is_ifunc_resolver_return_breakpoint(b), "is_ifunc_resolver_return_breakpoint (b)");
  while (!is_ifunc_resolver_breakpoint(b)) {
    // Read before the deletion below, after which B must not be touched. The loop drops the return
    // breakpoints it meets on the way to the resolver breakpoint.
    breakpoint *next = b->related_breakpoint;
    if (!is_ifunc_resolver_return_breakpoint(b))
      raise_internal_error(
          zek_source_file, __LINE__,
          "handle_inferior_event: Invalid gnu-indirect-function breakpoint type %d",
          static_cast<int>(b->type));
    const bool alone = next == b;
    delete_breakpoint(b);
    b = next;
    if (alone)
      raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT, __PRETTY_FUNCTION__,
                           "is_ifunc_resolver_breakpoint (b)");
  }
  zek_assert_as(b->loc != nullptr && b->loc->next == nullptr, "b->loc->next == NULL");

  zekarch *arch = b->loc->arch != nullptr ? b->loc->arch : b->arch;
  type *func_func = arch_builtin_types(arch)->bt_func_func;
  value *resolver = value_from_memory_at(func_func, b->loc->related_address, true);
  // Works only while the program is stopped just after the resolver's return, when the result is
  // still in place.
  value *returned = get_return_value(resolver, TYPE_TARGET_TYPE(func_func));
  if (returned == nullptr)
    raise_error("Cannot find the value returned by the gnu-indirect-function resolver.");
  const uint64_t resolved = function_pointer_target(arch, value_to_address(returned));

  zek_assert_as(current_program_space() == b->pspace || b->pspace == nullptr,
                "current_program_space == b->pspace || b->pspace == NULL");
  elf_gnu_ifunc_cache_result(event_location_to_string(b->location.get()), resolved);

  // From here on B is an ordinary breakpoint, and its location at the resolver gives way to one at
  // the target.
  b->type = bp_breakpoint;
  symtab_and_line sal = function_start_line_at_address(resolved, nullptr, true);
  replace_breakpoint_locations(b, current_program_space(), {sal}, {});
}
