// Partial symbol tables: per unit a file name, a text range and its global
// and static names, enough for lookups to decide which unit to expand into
// a full compunit; and the quick-symbol table that serves lookups from
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/symtab/bcache.h"
#include "zek/symtab/psymtab_record.h"
#include "zek/symtab/symbol_reader.h"
#include "zek/arch/symbols.h"

struct addrmap;

struct partial_symbol {
  const char *linkage_name;
  const char *demangled_name;
  uint64_t raw_address;
  int section;
  language lang;
  unsigned char domain;
  unsigned char aclass;
};
const char *psymbol_search_name(const partial_symbol *psym);
// The partial-symbol cache's hash and equality: value, language, domain,
// class and the interned name's pointer.
uint64_t partial_symbol_hash(const void *bytes, size_t length);
int partial_symbol_equal(const void *a, const void *b, size_t length);
uint64_t psymbol_address(const objfile *of, const partial_symbol *psym);

enum psymtab_search_state {
  PST_NOT_SEARCHED = 0,
  PST_SEARCHED_AND_FOUND = 1,
  PST_SEARCHED_AND_NOT_FOUND = 2
};

// A table's record checked against the kind asked for, as LLVM's isa,
// cast and dyn_cast do: only the reader that made a table is handed it to
// expand, and a record reaching another reader is an internal error, not a
// misread.  Tables without a record (included files) give null.
[[noreturn]] void psymtab_record_mismatch(const partial_symtab *pst, psymtab_record_kind wanted);
template <typename Record>
bool psymtab_record_is(const partial_symtab *pst) {
  static_assert(std::is_base_of_v<psymtab_reader_record, Record>,
                "a reader's record of a table derives from psymtab_record_of");
  return pst->read_in_data != nullptr && std::remove_cv_t<Record>::classof(pst->read_in_data);
}
template <typename Record>
Record *psymtab_record(const partial_symtab *pst) {
  if (pst->read_in_data != nullptr && !psymtab_record_is<Record>(pst))
    psymtab_record_mismatch(pst, std::remove_cv_t<Record>::kind);
  return static_cast<Record *>(pst->read_in_data);
}
template <typename Record>
Record *psymtab_record_if(const partial_symtab *pst) {
  return psymtab_record_is<Record>(pst) ? static_cast<Record *>(pst->read_in_data) : nullptr;
}
uint64_t psymtab_text_low(const objfile *of, const partial_symtab *pst);
uint64_t psymtab_text_high(const objfile *of, const partial_symtab *pst);
void psymtab_set_text_high(partial_symtab *pst, uint64_t raw_high);

enum psymbol_scope { SCOPE_STATIC = 0, SCOPE_GLOBAL = 1 };

struct psymtab_storage {
  psymtab_storage();
  ~psymtab_storage();
  psymtab_storage(const psymtab_storage &) = delete;
  psymtab_storage &operator=(const psymtab_storage &) = delete;
  obstack *get_obstack();

  partial_symtab *psymtabs = nullptr;
  addrmap *psymtabs_addrmap = nullptr;
  zek::bcache psymbol_bcache;
  std::vector<partial_symbol *> global_psymbol_list;
  std::vector<partial_symbol *> static_psymbol_list;
  partial_symtab *recycled_psymtabs = nullptr;
  // Address of each static datum, sorted; built on first address lookup.
  std::vector<std::pair<uint64_t, partial_symtab *>> psym_address_map;
  unsigned n_psyms = 0;
  // While tables are built out of their order (see psymtab_begin_ordering),
  // the place of the one being built in the order of a build of all.
  std::unique_ptr<struct psymtab_ordering> ordering;
  uint32_t building_order = 0;

 private:
  obstack m_obstack;
  bool m_obstack_ready = false;
};
// The objfile's storage, created on first use.
psymtab_storage &objfile_psymtabs(objfile *of);

void reserve_psymbol_lists(objfile *of, size_t total_symbols);
partial_symtab *new_psymtab_record(const char *filename, objfile *of);
partial_symtab *begin_partial_symtab(objfile *of, const char *filename, uint64_t text_low);
void append_partial_symbol(std::string_view name, bool copy_name, int domain, int aclass,
                           int section, psymbol_scope where, uint64_t address, language lang,
                           objfile *of);

// Partial symbols appended as a batch: each goes in as append_partial_symbol
// puts it, in the order given, with the name table's slot and the byte
// cache's chain of a few symbols ahead asked of the host's memory early.
// What is still held goes in when the batch is flushed or ends.
class partial_symbol_batch {
 public:
  explicit partial_symbol_batch(objfile *of) : of_(of) {}
  ~partial_symbol_batch() { flush(); }
  partial_symbol_batch(const partial_symbol_batch &) = delete;
  partial_symbol_batch &operator=(const partial_symbol_batch &) = delete;
  void add(std::string_view name, bool copy_name, int domain, int aclass, int section,
           psymbol_scope where, uint64_t address, language lang);
  void flush();

  // One symbol on its way: its name interned, then its record cached and
  // listed.
  struct pending {
    partial_symbol psym;
    std::string_view name;
    uint64_t cache_hash;
    uint32_t name_hash;
    bool copy_name;
    psymbol_scope where;
  };

 private:
  objfile *of_;
  std::vector<pending> pending_;
};
void finish_partial_symtab(objfile *of, partial_symtab *pst);

// Tables built in any order: each global symbol is still listed by the
// table a build of all in their order lists it in (the first to have it),
// taken back from a later one that listed it first.  The tables say their
// place by building_order and are named once built; the lists are laid
// out as a build of all lays them when the ordering ends, given every
// table in that order.  It begins with the tables built so far, in
// their order (each with its place).
void psymtab_begin_ordering(objfile *of,
                            const std::vector<std::pair<uint32_t, partial_symtab *>> &built);
void psymtab_ordered_table_built(objfile *of, uint32_t order, partial_symtab *pst);
void psymtab_end_ordering(objfile *of, const std::vector<partial_symtab *> &in_order);
void recycle_psymtab(psymtab_storage *storage, partial_symtab *pst);
// The table's compunit, expanded by the reader that built it on first need.
compunit_symtab *psymtab_to_symtab(objfile *of, partial_symtab *pst);
// What the objfile's reader of partial symtabs (see psymbol_reader) is
// asked from outside its lookups: every table, read first; the tables a
// lookup of the name needs (others may still be to come); every table
// built.
partial_symtab *ensure_partial_symbols(objfile *of, bool verbose);
partial_symtab *partial_symbols_for_name(objfile *of, bool verbose, const char *name,
                                         separate_tags tags);
void complete_partial_symbols(objfile *of);
// Before a lookup of a program's main function by name: where the first
// objfile with its minimal symbol leaves its tables to be built by need,
// expands the unit whose own range holds the symbol's address when that
// unit defines the function as a global, so that the lookup finds it
// there without a pass over every unit's names.
void expand_function_unit_by_address(const char *name);
const partial_symbol *find_partial_symbol_in_psymtab(objfile *of, partial_symtab *pst,
                                                     const char *name, bool global, int domain);
partial_symtab *psymtab_at_pc(objfile *of, uint64_t pc, obj_section *section,
                              bound_minimal_symbol msymbol);

// The lookups of objfiles read through partial symbols; the readers of
// debugging information that builds partial symtabs derive from it.  The
// objfile's reader is asked once per lookup: it builds the tables the
// lookup needs (a reader may leave some to be built on demand, below) and
// expands those that answer, each by the reader that built it.
class psymbol_reader : public debug_info_reader {
 public:
  const psymbol_reader *partial_tables() const override { return this; }
  bool has_symbols(objfile *of) const override;
  symtab *find_last_source_symtab(objfile *of) const override;
  void forget_cached_source_info(objfile *of) const override;
  bool map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                     const quick_symtab_callback &callback) const override;
  compunit_symtab *lookup_symbol(objfile *of, int block_index, const char *name,
                                 int domain) const override;
  void print_stats(objfile *of) const override;
  void dump(objfile *of) const override;
  void expand_symtabs_for_function(objfile *of, const char *name) const override;
  void expand_all_symtabs(objfile *of) const override;
  void expand_symtabs_with_fullname(objfile *of, const char *fullname) const override;
  void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain, int global,
                            const quick_block_symbol_callback &callback,
                            int (*ordered_compare)(const char *, const char *)) const override;
  void expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                               const lookup_name_info *name,
                               const quick_symbol_matcher *symbol_matcher,
                               const quick_expansion_notifier *notify, int kind) const override;
  compunit_symtab *find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                uint64_t pc, obj_section *section,
                                                int warn_if_readin) const override;
  compunit_symtab *find_compunit_symtab_by_address(objfile *of, uint64_t address) const override;
  void map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                            bool need_fullname) const override;

  // What its lookups ask of the tables, each step logged while "set debug
  // symfile" traces the objfile.  The objfile's tables, read on first
  // need: with every table built, or those a lookup of the name needs
  // (TAGS as for build_deferred_psymtabs); built alone, without reading.
  partial_symtab *tables(objfile *of, bool verbose, const char *name = nullptr,
                         separate_tags tags = separate_tags::wanted) const;
  void build_tables(objfile *of, const char *name = nullptr,
                    separate_tags tags = separate_tags::wanted) const;
  // Those of the deferred tables below, asked while some wait.
  partial_symtab *table_at_pc(objfile *of, uint64_t raw_pc) const;
  void build_tables_for_files(objfile *of,
                              const std::function<bool(const char *)> &may_match) const;
  // Also null while the tables are not read.
  partial_symtab *table_of_unit_range(objfile *of, uint64_t raw_pc) const;

  // For a reader that leaves some units' partial symtabs to be built on
  // demand: whether some still are.
  virtual bool has_deferred_psymtabs(objfile *of) const;

 protected:
  // Given a name, builds at least the deferred tables whose symbols could
  // match it (with TAGS ignored, not those whose only match is a tag of a
  // language that keeps tags apart), given none every table; and the
  // table the address map of every table would give the pc (an address
  // of the file, before relocation), building what that needs.
  virtual void build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags) const;
  virtual partial_symtab *deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc) const;
  // At least the tables that could hold a file the predicate accepts (it
  // is given file names as the tables would record them); by default
  // every table.
  virtual void build_deferred_psymtabs_for_files(
      objfile *of, const std::function<bool(const char *)> &may_match) const;
  // The table of the unit whose own range holds the pc, built without
  // finding what any other unit holds; null when that cannot be told so.
  virtual partial_symtab *deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc) const;
};
// Those lookups alone: the reader of objfiles whose partial symtabs come
// from several readers, or from none, and of those built by hand.
extern const psymbol_reader psym_reader;

// The partial-symtab maintenance commands.
void _initialize_psymtab();
