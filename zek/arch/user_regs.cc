// User registers: the names beyond the machine and pseudo registers that
// an expression may use ($pc, $sp, $fp, $ps and any an architecture
// adds), read through a frame, and register names to numbers and back.
#include "zek/arch/user_regs.h"

#include <cstring>
#include <new>

#include "zek/arch/arch_utils.h"
#include "zek/arch/arch_values.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/types/builtin_types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// Maps register names to numbers and back, and reads the registers that exist only by name. Cooked
// registers take the numbers from 0 up, and user registers follow in list order, so a list may
// only be appended to. A process-wide list holds the built-in ones; each architecture copies it
// once, when its own list is first made, and then adds its own. Lookup tries a hash of the cooked
// names before the list, so a cooked name hides a user register of the same name.
static const char zek_source_file[] = "zek/reggroups";

namespace {

// The name pointer is kept as given, so the string must outlive the list. The baton is handed back
// to read untouched.
struct user_reg {
  const char *name;
  user_reg_read_ftype read;
  const void *baton;
  user_reg *next;
};

// The cooked registers' names hashed to their first number: a "$" name in
// an expression asks for it, and a walk of every name per ask made the
// lookup most of a parse.  Made again when the namer or the register
// count differ from those it was made from.
struct register_name_index {
  struct slot {
    const char *name;  // null in an empty slot
    size_t length;
    int regnum;
  };
  // The namer and the cooked count are the key that tells whether the index still fits the
  // architecture.
  const char *(*namer)(zekarch *, int) = nullptr;
  int cooked = -1;
  // Table size minus one; the size is a power of two, so masking wraps a probe round.
  size_t mask = 0;
  slot *slots = nullptr;
};

struct user_regs {
  user_reg *first = nullptr;
  // Points at the link the next node goes into, at first the record's own first field. A user_regs
  // must therefore not be copied or moved.
  user_reg **last = &first;
  register_name_index *names = nullptr;
};

user_regs &builtin_user_regs() {
  static user_regs list;
  return list;
}

void append_user_reg(user_regs *regs, const char *name, user_reg_read_ftype read, const void *baton,
                     user_reg *node) {
  *node = {name, read, baton, nullptr};
  *regs->last = node;
  regs->last = &node->next;
}

// The nodes are copied, not shared: each has a single next link, so appending to a shared chain
// would add the register to every architecture.
void *make_user_regs(zekarch *arch) {
  obstack *storage = zekarch_own_obstack(arch);
  auto *regs = new (obstack_alloc(storage, sizeof(user_regs))) user_regs();
  for (user_reg *r = builtin_user_regs().first; r != nullptr; r = r->next)
    append_user_reg(regs, r->name, r->read, r->baton,
                    static_cast<user_reg *>(obstack_alloc(storage, sizeof(user_reg))));
  return regs;
}

registry_data *user_regs_key() {
  static registry_data *key = register_zekarch_data_post_init(make_user_regs);
  return key;
}

// During creation the post-initialised slot is still empty: make it now.
user_regs *user_regs_of(zekarch *arch) {
  auto *regs = static_cast<user_regs *>(zekarch_data(arch, user_regs_key()));
  if (regs == nullptr) {
    regs = static_cast<user_regs *>(make_user_regs(arch));
    // Stored so that later calls find this list; otherwise registers added during creation would
    // go into a list that is then lost.
    deprecated_set_zekarch_data(arch, user_regs_key(), regs);
  }
  return regs;
}

}  // namespace

// ---------------------------------------------------------------------------
// User registers.

void add_builtin_user_reg(const char *name, user_reg_read_ftype read, const void *baton) {
  // Reaches only architectures whose list is made after this call. The node is never freed, as the
  // list lasts as long as the process.
  append_user_reg(&builtin_user_regs(), name, read, baton, new user_reg);
}

void add_arch_user_reg(zekarch *arch, const char *name, user_reg_read_ftype read,
                       const void *baton) {
  append_user_reg(
      user_regs_of(arch), name, read, baton,
      static_cast<user_reg *>(obstack_alloc(zekarch_own_obstack(arch), sizeof(user_reg))));
}

namespace {

// Goes through unsigned char so that bytes above 127 are not sign-extended; the multiplication
// wraps round.
size_t hash_register_name(const char *name, size_t length) {
  size_t h = 14695981039346656037ull;
  for (size_t i = 0; i < length; ++i)
    h = (h ^ static_cast<unsigned char>(name[i])) * 1099511628211ull;
  return h;
}

// The slot holding NAME, or the empty slot where it would go.
register_name_index::slot *find_register_slot(register_name_index *index, const char *name,
                                              size_t length) {
  // Probes slot after slot. This ends because the table is always made larger than the number of
  // names, leaving an empty slot. The name need not end in NUL, as lengths are compared first.
  for (size_t i = hash_register_name(name, length) & index->mask;; i = (i + 1) & index->mask) {
    register_name_index::slot *s = &index->slots[i];
    if (s->name == nullptr || (s->length == length && std::memcmp(s->name, name, length) == 0))
      return s;
  }
}

register_name_index *cooked_register_names(zekarch *arch, int cooked) {
  user_regs *regs = user_regs_of(arch);
  register_name_index *index = regs->names;
  // Compares the namer's address, not the names, so a given namer must keep giving the same names
  // while the count is unchanged.
  if (index != nullptr && index->namer == arch->register_name && index->cooked == cooked)
    return index;
  // An outdated index is not freed; its memory stays on the architecture's obstack.
  obstack *storage = zekarch_own_obstack(arch);
  index = new (obstack_alloc(storage, sizeof(register_name_index))) register_name_index();
  index->namer = arch->register_name;
  index->cooked = cooked;
  // Keeps the table at most half full: 20 cooked registers need 42 slots, so the size doubles from
  // 8 to 64 and the mask is 63.
  size_t size = 8;
  while (size < 2 * static_cast<size_t>(cooked) + 2) size *= 2;
  index->mask = size - 1;
  index->slots = static_cast<register_name_index::slot *>(
      obstack_alloc(storage, size * sizeof(register_name_index::slot)));
  // The obstack memory is not cleared, and a null name is what marks a slot as empty.
  for (size_t i = 0; i < size; ++i) index->slots[i] = {nullptr, 0, -1};
  for (int i = 0; i < cooked; ++i) {
    const char *candidate = zekarch_register_name(arch, i);
    if (candidate == nullptr) continue;
    size_t length = std::strlen(candidate);
    register_name_index::slot *s = find_register_slot(index, candidate, length);
    // When two registers share a name, the lower number wins. The name is copied, so the index
    // does not depend on the namer's string staying in place.
    if (s->name == nullptr) *s = {zekarch_obstack_copy_string(arch, candidate), length, i};
  }
  // Installed only once complete, so an error while filling leaves the earlier index in place.
  regs->names = index;
  return index;
}

}  // namespace

// A negative length means that name ends in NUL; otherwise just that many characters count.
// Returns -1 when nothing matches.
int register_number_by_name(zekarch *arch, const char *name, int length) {
  size_t len = length < 0 ? std::strlen(name) : static_cast<size_t>(length);
  int cooked = zekarch_num_cooked_regs(arch);
  // A name the namer gives holds no NUL: a NUL within LENGTH names nothing.
  if (std::memchr(name, '\0', len) == nullptr) {
    register_name_index::slot *s =
        find_register_slot(cooked_register_names(arch, cooked), name, len);
    if (s->name != nullptr) return s->regnum;
  }
  auto matches = [&](const char *candidate) {
    // The length test keeps a prefix from matching: "p" does not find "pc".
    return candidate != nullptr && std::strlen(candidate) == len &&
           std::strncmp(candidate, name, len) == 0;
  };
  // Here k is the position in the list. With 20 cooked registers and a list starting fp, pc, sp,
  // ps, the name "sp" gives 22.
  int k = 0;
  for (user_reg *r = user_regs_of(arch)->first; r != nullptr; r = r->next, ++k)
    if (matches(r->name)) return cooked + k;
  return -1;
}

// The inverse of register_number_by_name. Null means a negative number, one past the last user
// register, or a cooked register for which the namer gives null.
const char *register_name_by_number(zekarch *arch, int regnum) {
  if (regnum < 0) return nullptr;
  int cooked = zekarch_num_cooked_regs(arch);
  if (regnum < cooked) return zekarch_register_name(arch, regnum);
  int k = regnum - cooked;
  for (user_reg *r = user_regs_of(arch)->first; r != nullptr; r = r->next, --k)
    if (k == 0) return r->name;
  return nullptr;
}

value *value_of_user_reg(int regnum, frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  int k = regnum - zekarch_num_cooked_regs(arch);
  user_reg *r = user_regs_of(arch)->first;
  // With 20 cooked registers, regnum 22 gives k = 2 and steps over two nodes to the third.
  for (; r != nullptr && k > 0; r = r->next) --k;
  // A cooked number makes k negative and a number past the end runs out of nodes; both fail here,
  // so callers must pass user register numbers only.
  zek_assert_as(k == 0 && r != nullptr, "reg != NULL");
  return r->read(frame, r->baton);
}

// ---------------------------------------------------------------------------
// The standard registers.  Without a pc or frame-pointer register the
// frame's pc and base come from the frame chain.

namespace {

value *value_of_builtin_frame_pc_reg(frame_info *frame, const void *) {
  zekarch *arch = get_frame_arch(frame);
  if (zekarch_pc_regnum(arch) >= 0) return register_value_in_frame(zekarch_pc_regnum(arch), frame);
  // Typed as a function pointer since it is a code address; the $fp fallback uses a data pointer.
  return value_from_target_address(arch_builtin_types(arch)->bt_func_ptr, get_frame_pc(frame));
}

value *value_of_builtin_frame_fp_reg(frame_info *frame, const void *) {
  zekarch *arch = get_frame_arch(frame);
  if (zekarch_deprecated_fp_regnum(arch) >= 0)
    return register_value_in_frame(zekarch_deprecated_fp_regnum(arch), frame);
  return value_from_target_address(arch_builtin_types(arch)->bt_data_ptr,
                                   frame_base_address(frame));
}

value *value_of_builtin_frame_sp_reg(frame_info *frame, const void *) {
  zekarch *arch = get_frame_arch(frame);
  if (zekarch_sp_regnum(arch) >= 0) return register_value_in_frame(zekarch_sp_regnum(arch), frame);
  // Unlike $pc and $fp there is no fallback from the frame chain. The function ends here without a
  // return, relying on raise_error not coming back.
  raise_error("Standard register ``$sp'' is not available for this target");
}

value *value_of_builtin_frame_ps_reg(frame_info *frame, const void *) {
  zekarch *arch = get_frame_arch(frame);
  if (zekarch_ps_regnum(arch) >= 0) return register_value_in_frame(zekarch_ps_regnum(arch), frame);
  raise_error("Standard register ``$ps'' is not available for this target");
}

// Counts from the cooked total in list order, as register_number_by_name does, so the printed
// numbers are the ones lookups return.
void maintenance_print_user_registers(const char *, int) {
  zekarch *arch = current_architecture();
  printf_unpaged(zek_stdout, " %-11s %3s\n", "Name", "Nr");
  int regnum = zekarch_num_cooked_regs(arch);
  for (user_reg *r = user_regs_of(arch)->first; r != nullptr; r = r->next, ++regnum)
    printf_unpaged(zek_stdout, " %-11s %3d\n", r->name, regnum);
}

}  // namespace

void _initialize_user_regs() {
  // Called for its side effect: it registers the per-architecture slot at start-up instead of at
  // the first lookup.
  user_regs_key();
  add_command("user-registers", class_internals, maintenance_print_user_registers,
              "List the names of the current user registers.", &cli_lists.maintenanceprintlist);
}

// The order fixes the numbers: if the list was empty, fp comes right after the cooked registers
// and ps three later. Must run before the first architecture's list is made, as that copies the
// built-in list once.
void _initialize_standard_user_regs() {
  add_builtin_user_reg("fp", value_of_builtin_frame_fp_reg, nullptr);
  add_builtin_user_reg("pc", value_of_builtin_frame_pc_reg, nullptr);
  add_builtin_user_reg("sp", value_of_builtin_frame_sp_reg, nullptr);
  add_builtin_user_reg("ps", value_of_builtin_frame_ps_reg, nullptr);
}
