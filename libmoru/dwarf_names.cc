// DWARF constant names: one table per kind of constant, standard and vendor
// values together, sorted by value and searched by binary search.
#include "libmoru/dwarf_names.h"

#include <algorithm>
#include <iterator>

#include "libmoru/dwarf_constants.h"

namespace {

// Maps the numbers of DWARF constants to their names. Each list macro is expanded with NAME_ENTRY
// into a constant table, the build checks that the table is sorted, and the lookup functions hand
// their table to find_name. The same tables are exported as spans.
#define NAME_ENTRY(name, value) {value, #name},

constexpr dwarf_name_entry tag_names[] = {DWARF_TAG_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry form_names[] = {DWARF_FORM_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry attr_names[] = {DWARF_AT_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry op_names[] = {DWARF_OP_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry ate_names[] = {DWARF_ATE_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry cfa_names[] = {DWARF_CFA_LIST(NAME_ENTRY)};

constexpr dwarf_name_entry idx_names[] = {DWARF_IDX_LIST(NAME_ENTRY)};

#undef NAME_ENTRY

// The lookups below search by value.
constexpr bool by_value(const dwarf_name_entry &a, const dwarf_name_entry &b) {
  return a.value < b.value;
}
// A list entry out of order stops the build here; at run time it could make the binary search miss
// names. Equal neighbours pass, so a value may carry several names.
static_assert(std::is_sorted(std::begin(tag_names), std::end(tag_names), by_value));
static_assert(std::is_sorted(std::begin(form_names), std::end(form_names), by_value));
static_assert(std::is_sorted(std::begin(attr_names), std::end(attr_names), by_value));
static_assert(std::is_sorted(std::begin(op_names), std::end(op_names), by_value));
static_assert(std::is_sorted(std::begin(ate_names), std::end(ate_names), by_value));
static_assert(std::is_sorted(std::begin(cfa_names), std::end(cfa_names), by_value));
static_assert(std::is_sorted(std::begin(idx_names), std::end(idx_names), by_value));

// lower_bound stops at the first entry not below value, which may be a larger one or the end,
// hence both tests. When several names share a value, the one listed first is returned. The result
// is a string literal and is not to be freed.
const char *find_name(std::span<const dwarf_name_entry> table, unsigned int value) {
  auto it = std::lower_bound(table.begin(), table.end(), value,
                             [](const dwarf_name_entry &e, unsigned int v) { return e.value < v; });
  return it != table.end() && it->value == value ? it->name : nullptr;
}

}  // namespace

// The spans own nothing and refer to the static arrays above, so they stay valid for the life of
// the program.
extern const std::span<const dwarf_name_entry> dwarf_tag_table = tag_names;
extern const std::span<const dwarf_name_entry> dwarf_form_table = form_names;
extern const std::span<const dwarf_name_entry> dwarf_attr_table = attr_names;
extern const std::span<const dwarf_name_entry> dwarf_op_table = op_names;
extern const std::span<const dwarf_name_entry> dwarf_ate_table = ate_names;
extern const std::span<const dwarf_name_entry> dwarf_cfa_table = cfa_names;
extern const std::span<const dwarf_name_entry> dwarf_idx_table = idx_names;

const char *dwarf_tag_name(unsigned int value) { return find_name(tag_names, value); }

const char *dwarf_form_name(unsigned int value) { return find_name(form_names, value); }

const char *dwarf_attr_name(unsigned int value) { return find_name(attr_names, value); }

const char *dwarf_op_name(unsigned int value) { return find_name(op_names, value); }

const char *dwarf_ate_name(unsigned int value) { return find_name(ate_names, value); }

// Only the exact bytes 0x40, 0x80 and 0xc0 name the instructions that keep
// an operand in their low six bits.
const char *dwarf_cfa_name(unsigned int value) { return find_name(cfa_names, value); }

const char *dwarf_idx_name(unsigned int value) { return find_name(idx_names, value); }
