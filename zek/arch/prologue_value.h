// Prologue values: symbolic arithmetic for prologue analysers (a register's
// entry value plus a constant, a constant, or unknown) and a model of the
// stack area that records which values were stored at which offsets.
#pragma once

#include <cstdint>

class zekarch;

enum pv_kind { pv_kind_unknown = 0, pv_kind_constant = 1, pv_kind_register = 2 };

// A register value stands for the entry value of `reg` plus `k`.
struct pv_t {
  int kind;
  int reg;
  uint64_t k;
};
static_assert(sizeof(pv_t) == 16);

enum pv_answer { pv_maybe = 0, pv_definitely_yes = 1, pv_definitely_no = 2 };

pv_t pv_make_unknown();
pv_t pv_make_constant(uint64_t k);
pv_t pv_make_register(int reg, uint64_t k);

pv_t pv_sum(pv_t a, pv_t b);
pv_t pv_sum_constant(pv_t v, uint64_t k);
pv_t pv_difference(pv_t a, pv_t b);
pv_t pv_bitwise_and(pv_t a, pv_t b);

int pv_is_identical(pv_t a, pv_t b);
bool pv_is_constant_value(pv_t v);
bool pv_is_register_value(pv_t v, int reg);
bool pv_is_register_plus(pv_t v, int reg, uint64_t k);
pv_answer pv_array_reference(pv_t addr, uint64_t size, pv_t array_addr, uint64_t array_len,
                             uint64_t elt_size, int *i);

// Memory addressed relative to one base register's entry value, kept as a
// circular list of entries; the current entry follows the last search.
class pv_stack_area {
 public:
  pv_stack_area(int base_reg, int addr_bit);
  ~pv_stack_area();
  pv_stack_area(const pv_stack_area &) = delete;
  pv_stack_area &operator=(const pv_stack_area &) = delete;

  void clear();
  bool store_would_clobber(pv_t addr) const;
  void store(pv_t addr, uint64_t size, pv_t value);
  pv_t fetch(pv_t addr, uint64_t size);
  bool find_register_slot(zekarch *arch, int reg, uint64_t *offset_p) const;
  void scan(void (*func)(void *closure, pv_t addr, uint64_t size, pv_t value), void *closure) const;

 private:
  struct area_entry {
    area_entry *prev, *next;
    uint64_t offset;
    uint64_t size;
    pv_t value;
  };
  area_entry *find_entry(uint64_t offset);
  bool overlaps(const area_entry *entry, uint64_t offset, uint64_t size) const;
  void unlink_and_free(area_entry *entry);

  int m_base_reg;
  uint64_t m_addr_mask;
  area_entry *m_entry = nullptr;
};
