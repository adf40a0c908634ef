// Fixups: bytes whose value is settled at the end of assembly, either into
// the bytes or into a relocation of the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/as.h"

// Fixup records are bounded by the memory they take, as a section's
// contents are (1 GiB): a short source (".space 0x10000000, sym", a
// repeated ".word sym") could otherwise ask for many gigabytes, while a
// real source stays far below (about 16.7 million fixups fit).
constexpr uint64_t max_fixup_bytes = uint64_t(1) << 30;

// The records of one run, in blocks that never move, so that a fixup stays
// where it was made while more are added.
class fixup_store {
 public:
  explicit fixup_store(uint64_t max_bytes = max_fixup_bytes) : max_bytes_(max_bytes) {}
  // A fresh record, or null once the records would pass MAX_BYTES.
  fixup *make();
  int64_t count() const { return count_; }
  // How many more records fit.
  int64_t left() const { return int64_t(max_bytes_ / sizeof(fixup)) - count_; }
  void clear();
  // Frees the records once nothing reads them (the relocations are made);
  // the count stays for --statistics, and no record is made after.
  void release();

 private:
  std::vector<std::unique_ptr<fixup[]>> blocks_;
  size_t used_ = 0;      // records taken from the last block
  size_t capacity_ = 0;  // records in the last block
  int64_t count_ = 0;
  uint64_t max_bytes_;
};

// The fixups of an assembly.
struct fixups_state {
  fixup_store records;
  // Source file names by number, in the order first seen; a fixup names
  // its file by number.  Fixups come in runs from one file, so the last
  // number is tried first.
  std::deque<std::string> file_names;
  std::unordered_map<std::string_view, uint32_t> file_numbers;
  uint32_t last_file = 0;
};

int64_t fixups_made();
int64_t fixups_left();
// The bound in records, for messages.
int64_t max_fixups();

fixup *fix_new_expression(frag *f, int64_t where, unsigned size, const expression_value &e,
                          bool pcrel, int reloc_kind);
fixup *fix_new_symbol(frag *f, int64_t where, unsigned size, asm_symbol *s, int64_t offset,
                      bool pcrel, int reloc_kind);
// The source file FX was made in, for its messages.
const char *fixup_file(const fixup *fx);
void number_to_chars_bigendian(uint8_t *bytes, uint64_t value, unsigned n);
