// Prologue values and the stack-area model: every operation stays exact
// or answers unknown; offsets wrap with the address mask so that slots at
// the two ends of the address space compare as neighbours.
#include "zek/arch/prologue_value.h"

#include <utility>

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zeksupport/errors.h"

// Follows registers and stack slots symbolically: a value is a constant, a register plus a
// constant, or unknown. The arithmetic functions combine such values and fall back to unknown when
// they cannot put the result in either exact form. pv_stack_area keeps the values stored relative
// to one base register in a circular, doubly linked list sorted by offset. Stores and fetches both
// search it through find_entry, which also moves m_entry, so the list's starting point is not
// fixed.
static const char zek_source_file[] = "zek/prologue-value";

pv_t pv_make_unknown() { return pv_t{pv_kind_unknown, 0, 0}; }
pv_t pv_make_constant(uint64_t k) { return pv_t{pv_kind_constant, -1, k}; }
pv_t pv_make_register(int reg, uint64_t k) { return pv_t{pv_kind_register, reg, k}; }

namespace {

// Puts a lone constant second, so that the rules below see it there.
void constant_last(pv_t *a, pv_t *b) {
  if (a->kind == pv_kind_constant && b->kind != pv_kind_constant) std::swap(*a, *b);
}

}  // namespace

pv_t pv_sum(pv_t a, pv_t b) {
  constant_last(&a, &b);
  if (a.kind == pv_kind_register && b.kind == pv_kind_constant)
    return pv_make_register(a.reg, a.k + b.k);
  if (a.kind == pv_kind_constant && b.kind == pv_kind_constant) return pv_make_constant(a.k + b.k);
  return pv_make_unknown();
}

pv_t pv_sum_constant(pv_t v, uint64_t k) { return pv_sum(v, pv_make_constant(k)); }

// Constants are unsigned, so a negative offset is a huge number: a register minus 96 is held as
// the register plus 2^64 - 96, and adding 96 wraps back to plus 0.
pv_t pv_difference(pv_t a, pv_t b) {
  if (a.kind == pv_kind_constant && b.kind == pv_kind_constant) return pv_make_constant(a.k - b.k);
  if (a.kind == pv_kind_register && b.kind == pv_kind_constant)
    return pv_make_register(a.reg, a.k - b.k);
  if (a.kind == pv_kind_register && b.kind == pv_kind_register && a.reg == b.reg)
    return pv_make_constant(a.k - b.k);
  // A constant minus a register value is no register value plus anything.
  return pv_make_unknown();
}

pv_t pv_bitwise_and(pv_t a, pv_t b) {
  constant_last(&a, &b);
  if (a.kind == pv_kind_constant && b.kind == pv_kind_constant) return pv_make_constant(a.k & b.k);
  if (b.kind == pv_kind_constant) {
    // Zero clears every bit, so the result is known even when the other operand is not.
    if (b.k == 0) return pv_make_constant(0);
    if (b.k == ~uint64_t(0)) return a;
  }
  if (a.kind == pv_kind_register && b.kind == pv_kind_register && a.reg == b.reg && a.k == b.k)
    return a;
  return pv_make_unknown();
}

int pv_is_identical(pv_t a, pv_t b) {
  if (a.kind != b.kind) return 0;
  switch (a.kind) {
    // Two unknowns count as the same description; that does not mean the values they stand for are
    // equal.
    case pv_kind_unknown:
      return 1;
    case pv_kind_constant:
      return a.k == b.k;
    case pv_kind_register:
      return a.reg == b.reg && a.k == b.k;
    default:
      zek_assert_not_reached("unexpected prologue value kind");
  }
}

bool pv_is_constant_value(pv_t v) { return v.kind == pv_kind_constant; }

bool pv_is_register_value(pv_t v, int reg) { return v.kind == pv_kind_register && v.reg == reg; }

bool pv_is_register_plus(pv_t v, int reg, uint64_t k) {
  return v.kind == pv_kind_register && v.reg == reg && v.k == k;
}

pv_answer pv_array_reference(pv_t addr, uint64_t size, pv_t array_addr, uint64_t array_len,
                             uint64_t elt_size, int *i) {
  pv_t offset = pv_difference(addr, array_addr);
  if (offset.kind != pv_kind_constant) return pv_maybe;
  // Unsigned: an access ending before the array wraps to a huge offset.
  if (offset.k <= -size && offset.k >= array_len * elt_size) return pv_definitely_no;
  // With 8 elements of 4 bytes and a 4-byte access, offset 12 gives index 3, offset 32 is outside,
  // and offset 6 straddles two elements and stays a maybe.
  if (elt_size == 0 || offset.k % elt_size != 0 || size != elt_size) return pv_maybe;
  *i = static_cast<int>(offset.k / elt_size);
  return pv_definitely_yes;
}

// ---------------------------------------------------------------------------
// The stack area.

pv_stack_area::pv_stack_area(int base_reg, int addr_bit)
    : m_base_reg(base_reg),
      // Two steps, so that a 64-bit width never shifts by 64.
      m_addr_mask(((((uint64_t)1 << (addr_bit - 1)) - 1) << 1) | 1) {}

pv_stack_area::~pv_stack_area() { clear(); }

void pv_stack_area::clear() {
  if (m_entry == nullptr) return;
  area_entry *e = m_entry->next;
  while (e != m_entry) {
    area_entry *next = e->next;
    delete e;
    e = next;
  }
  delete m_entry;
  m_entry = nullptr;
}

bool pv_stack_area::store_would_clobber(pv_t addr) const {
  return !pv_is_register_value(addr, m_base_reg);
}

// Returns the entry at OFFSET or the nearest one above it, wrapping past the end. With entries at
// -16 and -8, a search for -12 ends at -8: its distance is 4, while that of -16 wraps to a huge
// value.
pv_stack_area::area_entry *pv_stack_area::find_entry(uint64_t offset) {
  area_entry *e = m_entry;
  if (e == nullptr) return nullptr;
  // Distances are taken after subtracting the offset, so wrap-around at
  // the end of the address space costs nothing.
  while (((e->next->offset - offset) & m_addr_mask) < ((e->offset - offset) & m_addr_mask))
    e = e->next;
  while (((e->prev->offset - offset) & m_addr_mask) < ((e->offset - offset) & m_addr_mask))
    e = e->prev;
  m_entry = e;
  return e;
}

// Two ranges meet when either one starts inside the other; the mask makes this hold across the
// wrap-around. Offset -8 with size 8 meets an entry at -4, as 4 < 8.
bool pv_stack_area::overlaps(const area_entry *entry, uint64_t offset, uint64_t size) const {
  return ((entry->offset - offset) & m_addr_mask) < size ||
         ((offset - entry->offset) & m_addr_mask) < entry->size;
}

void pv_stack_area::unlink_and_free(area_entry *entry) {
  if (entry->next == entry) {
    m_entry = nullptr;
  } else {
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
    if (m_entry == entry) m_entry = entry->next;
  }
  delete entry;
}

void pv_stack_area::store(pv_t addr, uint64_t size, pv_t value) {
  uint64_t offset = addr.k;
  if (store_would_clobber(addr)) {
    clear();
  } else {
    area_entry *e = find_entry(offset);
    while (e != nullptr && overlaps(e, offset, size)) {
      // Read before the entry is freed; an entry that is its own next was the last one, and the
      // walk ends.
      area_entry *next = e->next == e ? nullptr : e->next;
      unlink_and_free(e);
      e = next;
    }
    if (e != nullptr) m_entry = e;
  }
  // An unknown value is kept as no entry at all, since fetch answers unknown for a slot it does
  // not find. This return has to come after the removal above, or the old value would survive.
  if (value.kind == pv_kind_unknown) return;
  auto *entry = new area_entry{nullptr, nullptr, offset, size, value};
  if (m_entry == nullptr) {
    entry->prev = entry->next = entry;
  } else {
    // m_entry is the nearest entry above the new one, so linking in just before it keeps the list
    // sorted.
    entry->next = m_entry;
    entry->prev = m_entry->prev;
    m_entry->prev->next = entry;
    m_entry->prev = entry;
  }
  m_entry = entry;
}

pv_t pv_stack_area::fetch(pv_t addr, uint64_t size) {
  if (m_entry == nullptr || store_would_clobber(addr)) return pv_make_unknown();
  area_entry *e = find_entry(addr.k);
  // Part of a slot is not worked out: reading 4 bytes of an 8-byte entry gives unknown.
  if (e->offset == addr.k && e->size == size) return e->value;
  return pv_make_unknown();
}

bool pv_stack_area::find_register_slot(zekarch *arch, int reg, uint64_t *offset_p) const {
  if (m_entry == nullptr) return false;
  uint64_t reg_size = static_cast<uint64_t>(register_size(arch, reg));
  const area_entry *e = m_entry;
  do {
    // Only an unchanged copy of the whole register counts: plus 0, at full size.
    if (e->value.kind == pv_kind_register && e->value.reg == reg && e->value.k == 0 &&
        e->size == reg_size) {
      if (offset_p != nullptr) *offset_p = e->offset;
      return true;
    }
    e = e->next;
  } while (e != m_entry);
  return false;
}

void pv_stack_area::scan(void (*func)(void *closure, pv_t addr, uint64_t size, pv_t value),
                         void *closure) const {
  if (m_entry == nullptr) return;
  const area_entry *e = m_entry;
  do {
    // The walk reads the next link after the call, so FUNC must not store into this area.
    func(closure, pv_make_register(m_base_reg, e->offset), e->size, e->value);
    e = e->next;
  } while (e != m_entry);
}
