// The two roles of a symbol reader: how a file of one object-file format
// is read, and how its debugging information is found and expanded; and
// what they are given and give back (section addresses, segments, the
// matchers and callbacks of the lookups).  The readers' defaults are
// symbol_reader.cc, those that lay a file out the standard way
// symfile.cc, with the readers' registries (zek/symtab/symfile.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/symbols.h"

struct objfile;
struct vof;
struct vof_section;
struct compunit_symtab;
struct obj_section;
struct symtab;
struct symbol;
struct block;
struct lookup_name_info;

// Whether a lookup by name can be answered by a struct, union or enum tag
// of a language whose tags have a namespace of their own (C): a lookup of
// variables, functions and typedefs there cannot.
enum class separate_tags : bool { ignored, wanted };

struct section_addr_entry {
  uint64_t addr = 0;
  std::string name;
  int section_index = -1;
};
using section_addr_info = std::vector<section_addr_entry>;

// What the matching lookups of a reader are given: a file matcher (the
// file name, and whether it is a base name), a matcher of symbol search
// names and a notifier of each unit expanded.  A null pointer stands for
// none.
using quick_file_matcher = std::function<bool(const char *file_name, bool basenames)>;
using quick_symbol_matcher = std::function<bool(const char *search_name)>;
using quick_expansion_notifier = std::function<void(compunit_symtab *cust)>;
using quick_symtab_callback = std::function<bool(symtab *st)>;
using quick_block_symbol_callback = std::function<bool(symbol *sym, const block *b)>;
using quick_file_name_callback = std::function<void(const char *file_name, const char *full_name)>;

// A file's segments, and the segment each section lies in (0: none, else
// the segment's number from 1), indexed by section index.
struct symfile_segment_data {
  int num_segments = 0;
  std::vector<uint64_t> segment_bases;
  std::vector<uint64_t> segment_lengths;
  std::vector<int> section_segments;
};
using symfile_segment_data_up = std::unique_ptr<symfile_segment_data>;

class probe;
struct partial_symtab;
class debug_info_reader;
class psymbol_reader;

// How a file of one object-file format is read: the layout of its
// sections and segments, its minimal symbols, its relocated debugging
// sections and its probes.  Each default is the answer of a format
// without that member, but for the layout, which defaults to the standard
// one.  Readers are shared by every objfile they serve, so their members
// are const.
class object_file_reader {
 public:
  virtual ~object_file_reader() = default;

  virtual void new_init(objfile *of) const;
  virtual void init(objfile *of) const;
  // Reads the file's minimal symbols and hands its debugging information
  // to the readers of its kinds; returns the debug-information reader
  // the objfile is to be read through from then on (null: none).
  virtual const debug_info_reader *read(objfile *of, unsigned add_flags) const;
  virtual void finish(objfile *of) const;
  // The sections' offsets from the addresses given (the standard layout).
  virtual void offsets(objfile *of, const section_addr_info &addrs) const;
  // The file's segment layout, or null (standard_symfile_segments).
  virtual symfile_segment_data_up segments(vof *handle) const;
  // Reads the line tables apart from the symbols (readers that need it).
  virtual void read_linetable(objfile *of) const;
  // A debugging section's contents with its relocations applied, in
  // BUFFER (a new heap block when null), or null when it has none
  // (standard_symfile_relocate).
  virtual uint8_t *relocate(objfile *of, vof_section *section, uint8_t *buffer) const;
  // The objfile's probes, read on first request and owned by the reader.
  virtual bool has_probes() const;
  virtual const std::vector<std::unique_ptr<probe>> &get_probes(objfile *of) const;
};

// How an objfile's debugging information is found and expanded: its
// index or partial symbols, the lookups that answer for symbols still
// unread, and the expansion of the partial symtabs it builds.  Each
// default is the answer of a reader without that member (nothing read,
// nothing found).
class debug_info_reader {
 public:
  virtual ~debug_info_reader() = default;

  // A reader registered for a kind of debugging information (see
  // register_debug_reader), handed an ELF file: reads the file's
  // information of its kind and returns the reader the objfile is to be
  // read through, or null when the file has none.
  virtual const debug_info_reader *read_elf_debug_info(objfile *of) const;
  // Whether partial symbols are read apart, on first need, by read_psymbols.
  virtual bool reads_psymbols() const;
  virtual void read_psymbols(objfile *of) const;
  // Reads one of the partial symtabs this reader built into its compunit.
  virtual void expand_psymtab(partial_symtab *pst, objfile *of) const;
  // The reader that builds and expands the objfile's partial symtabs, when
  // it is read through them (see psymbol_reader); else null.
  virtual const psymbol_reader *partial_tables() const;

  // Lookups that answer for symbols still unread.
  virtual bool has_symbols(objfile *of) const;
  virtual symtab *find_last_source_symtab(objfile *of) const;
  virtual void forget_cached_source_info(objfile *of) const;
  // True when the callback asked to stop.
  virtual bool map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                             const quick_symtab_callback &callback) const;
  virtual compunit_symtab *lookup_symbol(objfile *of, int block_index, const char *name,
                                         int domain) const;
  virtual void print_stats(objfile *of) const;
  virtual void dump(objfile *of) const;
  virtual void expand_symtabs_for_function(objfile *of, const char *name) const;
  virtual void expand_all_symtabs(objfile *of) const;
  virtual void expand_symtabs_with_fullname(objfile *of, const char *fullname) const;
  virtual void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain,
                                    int global, const quick_block_symbol_callback &callback,
                                    int (*ordered_compare)(const char *, const char *)) const;
  // KIND is a search_domain.
  virtual void expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                       const lookup_name_info *name,
                                       const quick_symbol_matcher *symbol_matcher,
                                       const quick_expansion_notifier *notify, int kind) const;
  // The unit holding the pc in the section, expanded; WARN_IF_READIN warns
  // when an already expanded unit should have answered.
  virtual compunit_symtab *find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                        uint64_t pc, obj_section *section,
                                                        int warn_if_readin) const;
  virtual compunit_symtab *find_compunit_symtab_by_address(objfile *of, uint64_t address) const;
  virtual void map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                                    bool need_fullname) const;
};
