// The symbol-table builder: readers of full debug information open and
// close scopes, pend symbols, record line rows per source file and block
// ranges, then end the unit into a compunit with its blockvector, line
// tables and file tables.  The plain-function layer keeps one current
// builder for the older readers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/arch/symbols.h"

struct addrmap;
struct macro_table;
struct dynamic_prop;

// A link of a pending-symbol list; symbols go into the head link until it
// holds pending_link_size of them.
constexpr int pending_link_size = 100;
struct pending {
  pending *next = nullptr;
  int nsyms = 0;
  symbol *syms[pending_link_size];
};

// Appends a symbol to a list; names beginning with "#" are aliases and are
// not kept.
void append_pending_symbol(symbol *sym, pending **list);
// The first symbol whose linkage name is exactly that text.
symbol *find_pending_symbol(const pending *list, const char *name, size_t length);
void free_pending_list(pending **list);

// One source file that contributed lines or symbols.
struct subfile {
  subfile *next = nullptr;
  std::string name;
  // Rows in recording order until the unit ends; capacity doubles from
  // initial_line_rows.
  std::vector<linetable_entry> line_rows;
  bool has_line_rows = false;
  language lang = language_unknown;
  symtab *st = nullptr;
};

// One open lexical scope.
struct context_stack {
  pending *locals = nullptr;
  using_direct *local_using_directives = nullptr;
  struct pending_block *blocks_at_entry = nullptr;
  symbol *name = nullptr;
  const dynamic_prop *static_link = nullptr;
  uint64_t start_addr = 0;
  uint64_t end_addr = 0;
  int depth = 0;
};

struct pending_block {
  pending_block *next;
  block *blk;
};

class buildsym_compunit {
 public:
  buildsym_compunit(objfile *of, const char *name, const char *comp_dir, language lang,
                    uint64_t start_addr);
  // Restart form: adopts an existing compunit and creates no subfile.
  buildsym_compunit(objfile *of, const char *name, const char *comp_dir, language lang,
                    uint64_t start_addr, compunit_symtab *cust);
  ~buildsym_compunit();
  buildsym_compunit(const buildsym_compunit &) = delete;
  buildsym_compunit &operator=(const buildsym_compunit &) = delete;

  void start_subfile(const char *name);
  void patch_subfile_names(subfile *sf, const char *name);
  void push_subfile();
  std::string pop_subfile();
  bool subfile_stack_empty() const { return m_subfile_stack.empty(); }

  context_stack *push_context(int depth, uint64_t start_addr);
  context_stack pop_context();

  block *finish_block(symbol *function, pending_block *blocks_at_entry,
                      const dynamic_prop *static_link, uint64_t start, uint64_t end);
  void record_block_range(block *blk, uint64_t start, uint64_t end_inclusive);
  void record_line(subfile *sf, int line, uint64_t pc);

  macro_table *get_macro_table();
  void set_debug_format_text(const char *text) { m_format_text = text; }
  void set_producer_text(const char *text) { m_producer_text = text; }

  block *end_symtab_static_block(uint64_t end_addr, bool expandable, bool required);
  compunit_symtab *end_symtab_after_static_block(block *static_block, int section, bool expandable);
  compunit_symtab *end_symtab(uint64_t end_addr, int section);
  compunit_symtab *end_symtab_expandable(uint64_t end_addr, int section);
  void augment_type_symtab();

  objfile *get_objfile() const { return m_objfile; }
  compunit_symtab *get_compunit_symtab() const { return m_unit; }
  subfile *get_current_subfile() const { return m_current_subfile; }
  const char *source_file_name() const {
    return m_has_source_file_name ? m_source_file_name.c_str() : nullptr;
  }
  void set_source_file_name(const char *name);
  uint64_t start_address() const { return m_unit_start_address; }
  void set_start_address(uint64_t addr) { m_unit_start_address = addr; }
  using_direct **local_using_directives() { return &m_local_usings; }
  using_direct **global_using_directives() { return &m_global_usings; }
  bool outermost_context() const { return m_context_stack.empty(); }
  context_stack *current_context() {
    return m_context_stack.empty() ? nullptr : &m_context_stack.back();
  }
  int context_depth() const { return static_cast<int>(m_context_stack.size()); }
  pending **local_symbols() { return &m_local_scope_symbols; }
  pending **file_symbols() { return &m_file_scope_symbols; }
  pending **global_symbols() { return &m_global_scope_symbols; }
  subfile *subfiles() const { return m_subfiles; }

 private:
  block *make_block_from_pending(symbol *function, pending **list, pending_block *blocks_at_entry,
                                 const dynamic_prop *static_link, uint64_t start, uint64_t end,
                                 bool is_global, bool expandable);
  void record_pending_block(block *blk, pending_block *opblock);
  blockvector *assemble_blockvector();
  void watch_main_source_file_lossage();
  compunit_symtab *end_symtab_with_blockvector(block *static_block, int section, bool expandable);

  objfile *m_objfile;
  subfile *m_subfiles = nullptr;
  subfile *m_primary_subfile = nullptr;
  std::string m_source_file_name;
  bool m_has_source_file_name = false;
  std::string m_build_directory;
  bool m_has_build_directory = false;
  const char *m_producer_text = nullptr;
  const char *m_format_text = nullptr;
  compunit_symtab *m_unit = nullptr;
  language m_unit_language;
  macro_table *m_macro_table = nullptr;
  bool m_lines_seen = false;
  uint64_t m_unit_start_address;
  std::vector<std::string> m_subfile_stack;
  using_direct *m_local_usings = nullptr;
  using_direct *m_global_usings = nullptr;
  std::vector<context_stack> m_context_stack;
  subfile *m_current_subfile = nullptr;
  addrmap *m_range_map = nullptr;
  obstack m_range_map_obstack;
  bool m_range_map_needed = false;
  obstack m_block_obstack;
  pending_block *m_finished_blocks = nullptr;
  pending *m_file_scope_symbols = nullptr;
  pending *m_global_scope_symbols = nullptr;
  pending *m_local_scope_symbols = nullptr;
};

// How units get their macro tables; the macro layer installs the answers.
namespace zek {
class bcache;
}
class buildsym_macro_tables {
 public:
  virtual ~buildsym_macro_tables() = default;
  // Without the macro layer a unit that asks for a table fails.
  virtual macro_table *create(obstack *storage, zek::bcache *cache, compunit_symtab *cust);
  // Only what create made comes back here, so the default has nothing to do.
  virtual void destroy(macro_table *table);
};

// ---- One current builder, for readers that read one unit at a time.

compunit_symtab *start_symtab(objfile *of, const char *name, const char *comp_dir,
                              uint64_t start_addr, language lang);
void restart_symtab(compunit_symtab *cust, const char *name, uint64_t start_addr);
compunit_symtab *end_symtab(uint64_t end_addr, int section);
void discard_current_builder();
buildsym_compunit *get_buildsym_compunit();
compunit_symtab *buildsym_compunit_symtab();
macro_table *get_macro_table();
void set_last_source_file(const char *name);
const char *current_source_file_name();
void set_last_source_start_addr(uint64_t addr);
uint64_t get_last_source_start_addr();
using_direct **get_local_using_directives();
void set_local_using_directives(using_direct *list);
using_direct **get_global_using_directives();
bool outermost_context_p();
context_stack *get_current_context_stack();
int get_context_stack_depth();
subfile *get_current_subfile();
pending **get_local_symbols();
pending **get_file_symbols();
pending **get_global_symbols();
void start_subfile(const char *name);
void patch_subfile_names(subfile *sf, const char *name);
void push_subfile();
std::string pop_subfile();
bool subfile_stack_empty();
context_stack *push_context(int depth, uint64_t start_addr);
context_stack pop_context();
block *finish_block(symbol *function, pending_block *blocks_at_entry,
                    const dynamic_prop *static_link, uint64_t start, uint64_t end);
void record_block_range(block *blk, uint64_t start, uint64_t end_inclusive);
void record_line(subfile *sf, int line, uint64_t pc);
void set_debug_format_text(const char *text);
void set_producer_text(const char *text);
