// Making fixups; the records live in one store for the run, each goes to
// the current subsection's list, and the lists are joined per section by
// the object writer.
#include "assembler/fixups.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assembler/assembly.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/symbols.h"

// Turns places in frags into fixup records and queues them for the end of assembly.
// fix_new_expression picks symbol and offset by the kind of expression and hands them to
// fix_new_symbol, which takes a record from the run's fixup_store, fills it and appends its
// pointer to the list of the current subsection. Those pointers stay usable until the store is
// released or cleared.
static_assert(sizeof(fixup) <= 64, "a fixup record is kept to 64 bytes");

fixup *fixup_store::make() {
  if (left() <= 0) return nullptr;
  if (used_ == capacity_) {
    // Small runs take little; large ones grow by blocks of 1 MiB.
    size_t n = capacity_ == 0 ? 256 : std::min<size_t>(capacity_ * 2, 16384);
    // Capped so that the last block does not pass the bound; left() is above 0 here, so the block
    // is never empty.
    n = std::min<size_t>(n, size_t(left()));
    blocks_.push_back(std::make_unique<fixup[]>(n));
    capacity_ = n;
    used_ = 0;
  }
  ++count_;
  return &blocks_.back()[used_++];
}

void fixup_store::release() {
  // Swapping with an empty vector gives up the vector's own storage too.
  std::vector<std::unique_ptr<fixup[]>>().swap(blocks_);
  used_ = capacity_ = 0;
  // Lowers the bound to what was made, so left() is 0 and make returns null from now on.
  max_bytes_ = uint64_t(count_) * sizeof(fixup);
}

void fixup_store::clear() {
  blocks_.clear();
  used_ = capacity_ = 0;
  count_ = 0;
}

namespace {

fixups_state &run_state() { return *as_run().fixups; }

uint32_t file_number(const std::string &name) {
  fixups_state &fixups = run_state();
  // The size test covers the first call, when no name is stored yet.
  if (fixups.last_file < fixups.file_names.size() && fixups.file_names[fixups.last_file] == name)
    return fixups.last_file;
  auto it = fixups.file_numbers.find(name);
  if (it != fixups.file_numbers.end()) {
    fixups.last_file = it->second;
  } else {
    fixups.last_file = uint32_t(fixups.file_names.size());
    fixups.file_names.push_back(name);
    // The map's key is a view, so it must point at the stored string, not at the caller's. A deque
    // does not move its elements when it grows at the end.
    fixups.file_numbers.emplace(fixups.file_names.back(), fixups.last_file);
  }
  return fixups.last_file;
}

}  // namespace

int64_t fixups_made() { return run_state().records.count(); }
int64_t fixups_left() { return run_state().records.left(); }
// A new store holds nothing, so what is left in it is the whole bound.
int64_t max_fixups() { return fixup_store().left(); }

const char *fixup_file(const fixup *fx) { return run_state().file_names[fx->file].c_str(); }

fixup *fix_new_symbol(frag *f, int64_t where, unsigned size, asm_symbol *s, int64_t offset,
                      bool pcrel, int reloc_kind) {
  // The record keeps these in narrower fields; a larger value would be cut off.
  as_assert(size <= UINT8_MAX && reloc_kind >= 0 && reloc_kind <= INT16_MAX);
  // A frag's fixed part past 2 GiB is far past what a section may hold.
  if (where < INT32_MIN || where > INT32_MAX)
    as_fatal_error("section %s would be more than the limit of %llu bytes",
                   as_run().frags->now_section->name.c_str(),
                   (unsigned long long)max_section_contents);
  fixup *fx = run_state().records.make();
  if (fx == nullptr) as_fatal_error("too many fixups (limit %lld)", (long long)max_fixups());
  fx->where_frag = f;
  fx->where = int32_t(where);
  fx->size = uint8_t(size);
  fx->add_symbol = s;
  fx->offset = offset;
  fx->pcrel = pcrel;
  fx->reloc_kind = int16_t(reloc_kind);
  source_location here = current_source_location();
  fx->file = file_number(here.file);
  fx->line = here.line;
  // The list is chosen by the current section and subsection, not by F, so F should belong to
  // them.
  as_run().frags->now_section->subsections[as_run().frags->now_subsection].fixups.push_back(fx);
  return fx;
}

fixup *fix_new_expression(frag *f, int64_t where, unsigned size, const expression_value &e,
                          bool pcrel, int reloc_kind) {
  switch (e.op) {
    case expr_op::absent:
      return fix_new_symbol(f, where, size, nullptr, 0, pcrel, reloc_kind);
    case expr_op::constant:
      return fix_new_symbol(f, where, size, nullptr, e.add_number, pcrel, reloc_kind);
    case expr_op::symbol:
      return fix_new_symbol(f, where, size, e.add_symbol, e.add_number, pcrel, reloc_kind);
    case expr_op::register_:
      // A fixup of value 0 is still made, so the caller gets a record in this case too.
      as_error("register value used as expression");
      return fix_new_symbol(f, where, size, nullptr, 0, pcrel, reloc_kind);
    case expr_op::subtract: {
      fixup *fx = fix_new_symbol(f, where, size, e.add_symbol, e.add_number, pcrel, reloc_kind);
      fx->sub_symbol = e.right_symbol;
      return fx;
    }
    default:
      // The whole value, offsets included, lies in the new symbol, hence the offset 0.
      return fix_new_symbol(f, where, size, make_expr_symbol(e), 0, pcrel, reloc_kind);
  }
}

void number_to_chars_bigendian(uint8_t *bytes, uint64_t value, unsigned n) {
  as_assert(n > 0);
  // Fills from the last byte back: 0x1234 in 4 bytes gives 00 00 12 34. Bits above N bytes are
  // dropped.
  for (unsigned i = n; i-- > 0;) {
    bytes[i] = uint8_t(value);
    value >>= 8;
  }
}

template struct state_deleter<fixups_state>;
template owned_state<fixups_state> make_state<fixups_state>();
