// A fake DWARF unit for the location tests: the unit facts, DIE
// locations, types and constants, the address table and call sites that
// the DWARF reader would supply, installed as its services for a scope.
#pragma once

#include <map>
#include <vector>

#include "zek/dwarf/unit_services.h"
#include "zek/symtab/objfiles.h"
#include "zek/tests/installed_hooks.h"

namespace zektest {

// Answers the location code's questions from plain maps and fields that a test fills in. A
// fake_unit travels as an opaque per_cu pointer: per_cu() casts it out, unit_of() casts it back,
// and fake_unit_services looks the answer up in that unit. The two call-site queries receive no
// per_cu, so they use the pointer held by active_fake_unit(), which scoped_fake_unit sets and
// later restores. A lookup that finds no entry yields zero, null, false or a baton without bytes
// rather than an error.
struct fake_unit {
  objfile *of = nullptr;
  int addr_size = 4;
  int version = 4;
  CORE_ADDR text_offset = 0;
  std::vector<CORE_ADDR> addr_table;
  std::map<uint32_t, type *> unit_types;
  std::map<ULONGEST, type *> die_types;
  std::map<ULONGEST, dwarf2_locexpr_baton> die_locations;
  std::map<ULONGEST, std::vector<zek_byte>> die_constants;
  std::map<CORE_ADDR, call_site *> call_sites;
  std::map<type *, call_site *> tail_calls;

  // The result is a fake_unit address in disguise, valid only for unit_of(); reading it as a real
  // dwarf2_per_cu_data would misread memory.
  dwarf2_per_cu_data *per_cu() { return reinterpret_cast<dwarf2_per_cu_data *>(this); }
};

inline fake_unit *&active_fake_unit() {
  static fake_unit *unit = nullptr;
  return unit;
}

inline fake_unit *unit_of(dwarf2_per_cu_data *per_cu) {
  return reinterpret_cast<fake_unit *>(per_cu);
}

// The fake unit's answers, from the unit its per_cu names.
class fake_unit_services final : public dwarf_unit_services {
 public:
  objfile *per_cu_objfile(dwarf2_per_cu_data *p) override { return unit_of(p)->of; }
  int per_cu_addr_size(dwarf2_per_cu_data *p) override { return unit_of(p)->addr_size; }
  int per_cu_offset_size(dwarf2_per_cu_data *) override { return 4; }
  // DW_FORM_ref_addr is as wide as an address in DWARF 2 and as wide as an offset from version 3
  // on: with addr_size 8, version 2 gives 8 and version 4 gives 4.
  int per_cu_ref_addr_size(dwarf2_per_cu_data *p) override {
    return unit_of(p)->version == 2 ? unit_of(p)->addr_size : 4;
  }
  CORE_ADDR per_cu_text_offset(dwarf2_per_cu_data *p) override { return unit_of(p)->text_offset; }
  int per_cu_version(dwarf2_per_cu_data *p) override { return unit_of(p)->version; }
  CORE_ADDR unit_address_at_index(dwarf2_per_cu_data *p, unsigned i) override {
    return i < unit_of(p)->addr_table.size() ? unit_of(p)->addr_table[i] : 0;
  }
  dwarf2_locexpr_baton die_location_at_offset(ULONGEST die, dwarf2_per_cu_data *p, dwarf_get_pc_fn,
                                              void *, bool) override {
    auto it = unit_of(p)->die_locations.find(die);
    return it == unit_of(p)->die_locations.end() ? dwarf2_locexpr_baton{} : it->second;
  }
  // Searches the same map as die_location_at_offset, so both kinds of offset share one key space
  // here, unlike the types. A miss still carries p in its baton.
  dwarf2_locexpr_baton die_location_at_unit_offset(uint32_t die, dwarf2_per_cu_data *p,
                                                   dwarf_get_pc_fn, void *) override {
    auto it = unit_of(p)->die_locations.find(die);
    return it == unit_of(p)->die_locations.end() ? dwarf2_locexpr_baton{nullptr, 0, false, p}
                                                 : it->second;
  }
  type *die_type_at_offset(ULONGEST die, dwarf2_per_cu_data *p) override {
    auto it = unit_of(p)->die_types.find(die);
    return it == unit_of(p)->die_types.end() ? nullptr : it->second;
  }
  type *die_type_at_unit_offset(uint32_t die, dwarf2_per_cu_data *p) override {
    auto it = unit_of(p)->unit_types.find(die);
    return it == unit_of(p)->unit_types.end() ? nullptr : it->second;
  }
  // On a miss *out keeps its previous contents, so callers must test the result first.
  bool die_constant_bytes(ULONGEST die, dwarf2_per_cu_data *p,
                          std::vector<zek_byte> *out) override {
    auto it = unit_of(p)->die_constants.find(die);
    if (it == unit_of(p)->die_constants.end()) return false;
    *out = it->second;
    return true;
  }
  call_site *call_site_at_pc(CORE_ADDR pc) override {
    fake_unit *u = active_fake_unit();
    if (u == nullptr) return nullptr;
    auto it = u->call_sites.find(pc);
    return it == u->call_sites.end() ? nullptr : it->second;
  }
  call_site *function_tail_calls(type *t) override {
    fake_unit *u = active_fake_unit();
    if (u == nullptr) return nullptr;
    auto it = u->tail_calls.find(t);
    return it == u->tail_calls.end() ? nullptr : it->second;
  }
};

// Installs the fake unit's services for a scope.
class scoped_fake_unit {
 public:
  explicit scoped_fake_unit(fake_unit *unit)
      : m_installed(m_services), m_old_unit(active_fake_unit()) {
    active_fake_unit() = unit;
  }
  ~scoped_fake_unit() { active_fake_unit() = m_old_unit; }
  scoped_fake_unit(const scoped_fake_unit &) = delete;
  scoped_fake_unit &operator=(const scoped_fake_unit &) = delete;

 private:
  // Declared before m_installed so that the services exist before they are installed and are
  // destroyed only after the hooks are gone.
  fake_unit_services m_services;
  scoped_hooks<dwarf_unit_services> m_installed;
  fake_unit *m_old_unit;
};

}  // namespace zektest
