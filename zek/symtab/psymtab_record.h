// What a reader keeps of each partial symtab it builds, to expand it: each
// reader's record derives from psymtab_record_of<its kind>, so that a table
// holds a reader's record, not any pointer, and a cast to a reader's record
// is checked against the kind the record was made with
// (psymtab_record<T>, zek/symtab/psymtab.h).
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
