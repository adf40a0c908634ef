// The partial symtab's record, and what a reader keeps of each one it
// builds, to expand it: each reader's record derives from
// psymtab_record_of<its kind>, so that a table holds a reader's record, not
// any pointer, and a cast to a reader's record is checked against the kind
// the record was made with (psymtab_record<T>, zek/symtab/psymtab.h).
#pragma once

#include <cstdint>

enum class psymtab_record_kind : uint8_t { dwarf_unit, stabs_unit, ecoff_file, ctf_archive };

class psymtab_reader_record {
 public:
  psymtab_record_kind record_kind() const { return m_kind; }

 protected:
  explicit constexpr psymtab_reader_record(psymtab_record_kind kind) : m_kind(kind) {}

 private:
  psymtab_record_kind m_kind;
};

template <psymtab_record_kind Kind>
struct psymtab_record_of : psymtab_reader_record {
  static constexpr psymtab_record_kind kind = Kind;
  constexpr psymtab_record_of() : psymtab_reader_record(Kind) {}
  static bool classof(const psymtab_reader_record *r) { return r->record_kind() == Kind; }
};

struct compunit_symtab;
class debug_info_reader;

struct partial_symtab {
  partial_symtab *next;
  const char *filename;
  char *fullname;
  const char *dirname;
  uint64_t raw_text_low;
  uint64_t raw_text_high;
  // For a table included by others, one that includes it.
  partial_symtab *user;
  partial_symtab **dependencies;
  int dependency_count;
  int global_start, global_count;
  int static_start, static_count;
  bool readin;
  // A pc of its range was looked for and its symbols lacked it.
  bool pc_miss_reported;
  bool psymtabs_addrmap_supported;
  bool anonymous;
  unsigned search_state : 2;
  unsigned text_low_valid : 1;
  unsigned text_high_valid : 1;
  compunit_symtab *cust;
  // As the compunit's unit_order, known before the unit is read.
  uint64_t unit_order;
  // The debug-information reader that built it, which expands it (null:
  // it is never expanded), and that reader's record of it.
  const debug_info_reader *reader;
  psymtab_reader_record *read_in_data;
};
