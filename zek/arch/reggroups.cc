// Register groups per architecture, user registers (built-in and per
// architecture), the standard registers $pc, $sp, $fp and $ps, register
// name lookups and the two maintenance prints of groups and user
// registers.
#include "zek/arch/reggroups.h"

#include <cstring>
#include <new>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/arch/arch_defaults.h"
#include "zeksupport/errors.h"

// Keeps an ordered, singly linked list of register groups for each architecture and answers walks
// and name lookups over it. The list lives in per-architecture data under a key registered once,
// and its nodes come from the architecture's obstack. An architecture that has added no group is
// served by one shared default list, so lookups go through groups_of while add_group writes to the
// architecture's own list.
static const char zek_source_file[] = "zek/reggroups";

namespace {

// Walks compare groups by address, not by name, so each standard group must remain a single
// object.
constexpr reggroup general_group{"general", USER_REGGROUP};
constexpr reggroup float_group{"float", USER_REGGROUP};
constexpr reggroup system_group{"system", USER_REGGROUP};
constexpr reggroup vector_group{"vector", USER_REGGROUP};
constexpr reggroup all_group{"all", USER_REGGROUP};
constexpr reggroup save_group{"save", INTERNAL_REGGROUP};
constexpr reggroup restore_group{"restore", INTERNAL_REGGROUP};

struct reggroup_el {
  const reggroup *group;
  reggroup_el *next;
};

struct reggroups {
  reggroup_el *first = nullptr;
  // Points at the link the next append will fill, so appending needs no walk. In an empty list it
  // points into the object itself, so an empty list must not be copied.
  reggroup_el **last = &first;
};

reggroups &default_groups() {
  static reggroups list = [] {
    reggroups l;
    // Static, because the returned list keeps pointing at these nodes after the lambda ends.
    static reggroup_el els[7];
    const reggroup *groups[7] = {&general_group, &float_group, &system_group, &vector_group,
                                 &all_group,     &save_group,  &restore_group};
    for (int i = 0; i < 7; ++i) {
      els[i] = {groups[i], nullptr};
      *l.last = &els[i];
      l.last = &els[i].next;
    }
    return l;
  }();
  return list;
}

void *make_reggroups(obstack *storage) {
  // Constructing in place sets last to the address of first at its final location.
  return new (obstack_alloc(storage, sizeof(reggroups))) reggroups();
}

registry_data *reggroups_key() {
  static registry_data *key = register_zekarch_data_pre_init(make_reggroups);
  return key;
}

reggroups *groups_of(zekarch *arch) {
  auto *groups = static_cast<reggroups *>(zekarch_data(arch, reggroups_key()));
  zek_assert_as(groups != nullptr, "groups != NULL");
  // The defaults apply only while the own list is empty. An architecture that adds one group sees
  // just that one, so it must also add the standard groups it wants.
  return groups->first != nullptr ? groups : &default_groups();
}

}  // namespace

const reggroup *const general_reggroup = &general_group;
const reggroup *const float_reggroup = &float_group;
const reggroup *const system_reggroup = &system_group;
const reggroup *const vector_reggroup = &vector_group;
const reggroup *const all_reggroup = &all_group;
const reggroup *const save_reggroup = &save_group;
const reggroup *const restore_reggroup = &restore_group;

// Keeps the name pointer without copying it, so the string must outlive the group.
const reggroup *reggroup_new_heap(const char *name, reggroup_kind kind) {
  return new reggroup{name, kind};
}

const reggroup *reggroup_new_on_arch(zekarch *arch, const char *name, reggroup_kind kind) {
  auto *group = static_cast<reggroup *>(obstack_alloc(zekarch_own_obstack(arch), sizeof(reggroup)));
  group->name = zekarch_obstack_copy_string(arch, name);
  group->kind = kind;
  return group;
}

const char *reggroup_get_name(const reggroup *group) { return group->name; }
reggroup_kind reggroup_kind_of(const reggroup *group) { return group->kind; }

void add_group(zekarch *arch, const reggroup *group) {
  zek_assert_as(group != nullptr, "group != NULL");
  // Fetches the own list directly; groups_of would hand back the shared defaults while it is
  // empty.
  auto *groups = static_cast<reggroups *>(zekarch_data(arch, reggroups_key()));
  auto *el =
      static_cast<reggroup_el *>(obstack_alloc(zekarch_own_obstack(arch), sizeof(reggroup_el)));
  *el = {group, nullptr};
  *groups->last = el;
  groups->last = &el->next;
}

const reggroup *reggroup_next(zekarch *arch, const reggroup *last) {
  reggroup_el *el = groups_of(arch)->first;
  // Safe to dereference because groups_of falls back to a list that has entries.
  if (last == nullptr) return el->group;
  for (; el != nullptr; el = el->next)
    if (el->group == last) return el->next != nullptr ? el->next->group : nullptr;
  return nullptr;
}

// A null curr matches no entry and yields the last group, which starts a backward walk. The first
// group and an unlisted one both yield null.
const reggroup *reggroup_prev(zekarch *arch, const reggroup *curr) {
  const reggroup *prev = nullptr;
  for (reggroup_el *el = groups_of(arch)->first; el != nullptr; el = el->next) {
    zek_assert_as(el->group != nullptr, "el->group != NULL");
    if (el->group == curr) return prev;
    prev = el->group;
  }
  return curr == nullptr ? prev : nullptr;
}

const reggroup *reggroup_by_name(zekarch *arch, const char *name) {
  for (reggroup_el *el = groups_of(arch)->first; el != nullptr; el = el->next)
    if (std::strcmp(name, el->group->name) == 0) return el->group;
  return nullptr;
}

std::vector<const char *> zekarch_reggroup_names(zekarch *arch) {
  std::vector<const char *> names;
  for (reggroup_el *el = groups_of(arch)->first; el != nullptr; el = el->next)
    names.push_back(el->group->name);
  return names;
}

// Calling the accessor is enough to register the key, through its function-local static.
void _initialize_reggroups() { reggroups_key(); }
