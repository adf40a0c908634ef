// The symbol-table builder: pending symbols in fixed-size links, subfiles
// with growing line vectors, scopes finished into blocks inner-first, and
// the end of a unit that turns all of it into a compunit on the objfile.
#include "zek/symtab/buildsym.h"

#include <algorithm>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/value/frame_print.h"
#include "zek/support/session_reset.h"
#include "zek/types/types.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/dictionary.h"
#include "zek/symtab/filename_language.h"
#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/objfiles.h"

namespace {

// Collects what a debug reader reports about one unit and turns it into finished tables on the
// objfile. Symbols gather in pending lists, and each scope that closes turns its list into a block
// and adopts the blocks finished since it was opened. Ending a unit closes the static block, then
// the global one, lays the blocks out in a vector, converts subfiles to symtabs and pushes the
// unit last. The free functions forward to a single current builder, which has to be ended or
// discarded before another is started.
constexpr char zek_source_file[] = "zek/buildsym";
constexpr size_t initial_line_rows = 1000;
// Compilers mark lines they could not attribute with this one.
constexpr int unattributed_line = 0xffff;

buildsym_macro_tables &macro_table_hooks() { return *installed_interface<buildsym_macro_tables>(); }

// Returns a pointer into name, so it is valid as long as that string is unchanged. src/a.c gives
// a.c, and a name without a slash is returned whole.
const char *base_name(const std::string &name) {
  size_t slash = name.rfind('/');
  return name.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

macro_table *buildsym_macro_tables::create(obstack *, zek::bcache *, compunit_symtab *) {
  raise_error("not supported");
}
void buildsym_macro_tables::destroy(macro_table *) {}

// ---- Pending lists

void append_pending_symbol(symbol *sym, pending **list) {
  // Symbols whose linkage name begins with # are dropped here and reach no block.
  if (sym->linkage_name && sym->linkage_name[0] == '#') return;
  // New links go in front, so the head is the one link that may have room. Symbols within a link
  // are in order of arrival, the links themselves newest first.
  if (*list == nullptr || (*list)->nsyms == pending_link_size) {
    auto *link = new pending;
    link->next = *list;
    *list = link;
  }
  (*list)->syms[(*list)->nsyms++] = sym;
}

// Searches from the newest symbol to the oldest, so a redeclaration hides the earlier one. The
// name need not be terminated, as length gives its end.
symbol *find_pending_symbol(const pending *list, const char *name, size_t length) {
  for (; list; list = list->next)
    for (int j = list->nsyms - 1; j >= 0; --j) {
      const char *pp = list->syms[j]->linkage_name;
      if (pp && std::strlen(pp) == length && std::memcmp(pp, name, length) == 0)
        return list->syms[j];
    }
  return nullptr;
}

void free_pending_list(pending **list) {
  while (pending *link = *list) {
    *list = link->next;
    delete link;
  }
}

// ---- The builder

buildsym_compunit::buildsym_compunit(objfile *of, const char *name, const char *comp_dir,
                                     language lang, uint64_t start_addr)
    : buildsym_compunit(of, name, comp_dir, lang, start_addr, nullptr) {
  // The delegated constructor has already set the fields and obstacks. The first subfile is kept
  // as the primary one, whose symtab end_symtab_with_blockvector puts first.
  m_unit = new_compunit_symtab(of, name);
  start_subfile(name);
  m_primary_subfile = m_current_subfile;
}

buildsym_compunit::buildsym_compunit(objfile *of, const char *name, const char *comp_dir,
                                     language lang, uint64_t start_addr, compunit_symtab *cust)
    : m_objfile(of), m_unit(cust), m_unit_language(lang), m_unit_start_address(start_addr) {
  obstack_init(&m_range_map_obstack);
  obstack_init(&m_block_obstack);
  set_source_file_name(name);
  if (comp_dir) {
    m_build_directory = comp_dir;
    m_has_build_directory = true;
  }
}

buildsym_compunit::~buildsym_compunit() {
  // A table still held here was not handed to a unit: end_symtab_with_blockvector clears the
  // pointer when it passes the table on.
  if (m_macro_table) macro_table_hooks().destroy(m_macro_table);
  for (subfile *sf = m_subfiles; sf;) {
    subfile *next = sf->next;
    delete sf;
    sf = next;
  }
  free_pending_list(&m_file_scope_symbols);
  free_pending_list(&m_global_scope_symbols);
  free_pending_list(&m_local_scope_symbols);
  for (context_stack &ctx : m_context_stack) free_pending_list(&ctx.locals);
  obstack_free(&m_range_map_obstack, nullptr);
  obstack_free(&m_block_obstack, nullptr);
}

void buildsym_compunit::set_source_file_name(const char *name) {
  m_has_source_file_name = name != nullptr;
  m_source_file_name = name ? name : "";
}

void buildsym_compunit::start_subfile(const char *name) {
  bool absolute = name[0] == '/';
  for (subfile *sf = m_subfiles; sf; sf = sf->next) {
    std::string compared = sf->name;
    // A relative name is joined to the build directory before it is compared with an absolute one:
    // with directory /b, the subfile a.c and the name /b/a.c are the same file and share one
    // subfile.
    if (absolute && !sf->name.empty() && sf->name[0] != '/' && m_has_build_directory)
      compared = m_build_directory + "/" + sf->name;
    if (file_name_compare(compared.c_str(), name) == 0) {
      m_current_subfile = sf;
      return;
    }
  }
  auto *sf = new subfile;
  sf->next = m_subfiles;
  m_subfiles = sf;
  m_current_subfile = sf;
  sf->name = name;
  // New subfiles go in front, so next is the one created just before; a name of unknown language
  // takes that one's language.
  subfile *previous = sf->next;
  sf->lang = language_from_file_name(name);
  if (sf->lang == language_unknown && previous) sf->lang = previous->lang;
  // C++ or Fortran anywhere makes the unit's C files that language: their
  // headers are read by that compiler.
  if (sf->lang == language_cplus || sf->lang == language_fortran)
    for (subfile *other = sf->next; other; other = other->next)
      if (other->lang == language_c) other->lang = sf->lang;
  if (sf->lang == language_c && previous &&
      (previous->lang == language_cplus || previous->lang == language_fortran))
    sf->lang = previous->lang;
}

void buildsym_compunit::patch_subfile_names(subfile *sf, const char *name) {
  // A name that ends in a slash, such as /src/, was the directory. It becomes the build directory
  // and the subfile takes the real file name; after that a directory is known, and further calls
  // change nothing.
  if (sf == nullptr || m_has_build_directory || sf->name.empty() || sf->name.back() != '/') return;
  m_build_directory = sf->name;
  m_has_build_directory = true;
  sf->name = name;
  set_source_file_name(name);
  sf->lang = language_from_file_name(name);
  if (sf->lang == language_unknown && sf->next) sf->lang = sf->next->lang;
}

void buildsym_compunit::push_subfile() {
  zek_assert_as(m_current_subfile != nullptr, "m_current_subfile != NULL");
  m_subfile_stack.push_back(m_current_subfile->name);
}

std::string buildsym_compunit::pop_subfile() {
  zek_assert_as(!m_subfile_stack.empty(), "!m_subfile_stack.empty ()");
  std::string name = std::move(m_subfile_stack.back());
  m_subfile_stack.pop_back();
  return name;
}

context_stack *buildsym_compunit::push_context(int depth, uint64_t start_addr) {
  context_stack &ctx = m_context_stack.emplace_back();
  // The outer scope's lists are put aside and fresh ones begin. blocks_at_entry marks where the
  // finished list stood, so that finish_block later adopts just the blocks finished inside this
  // scope. The context's name is not filled in here.
  ctx.locals = m_local_scope_symbols;
  ctx.blocks_at_entry = m_finished_blocks;
  ctx.local_using_directives = m_local_usings;
  ctx.depth = depth;
  ctx.start_addr = start_addr;
  m_local_scope_symbols = nullptr;
  m_local_usings = nullptr;
  return &ctx;
}

context_stack buildsym_compunit::pop_context() {
  zek_assert_as(!m_context_stack.empty(), "!m_context_stack.empty ()");
  // The current local symbols are left alone, because finish_block still has to consume them.
  // Putting the saved locals and using directives back is up to the caller, after the block is
  // made.
  context_stack ctx = m_context_stack.back();
  m_context_stack.pop_back();
  return ctx;
}

block *buildsym_compunit::finish_block(symbol *function, pending_block *blocks_at_entry,
                                       const dynamic_prop *static_link, uint64_t start,
                                       uint64_t end) {
  return make_block_from_pending(function, &m_local_scope_symbols, blocks_at_entry, static_link,
                                 start, end, false, false);
}

namespace {

// A prototype-less function takes its parameters from the argument symbols.
void give_function_type_arguments(symbol *function, const block *b) {
  type *ftype = function->sym_type;
  if (ftype == nullptr || TYPE_NFIELDS(ftype) != 0) return;
  int nparams = 0;
  // The first walk counts and the second fills, in the same order, so the order of the argument
  // symbols becomes the parameter order. The block must already have its dictionary.
  for (symbol *sym : block_symbols(b))
    if (sym->is_argument) ++nparams;
  if (nparams == 0) return;
  auto *fields = static_cast<type_field *>(
      type_obstack_zalloc(ftype, sizeof(type_field) * static_cast<size_t>(nparams)));
  int i = 0;
  for (symbol *sym : block_symbols(b))
    if (sym->is_argument) fields[i++].field_type = sym->sym_type;
  TYPE_FIELDS(ftype) = fields;
  TYPE_NFIELDS(ftype) = static_cast<short>(nparams);
}

}  // namespace

block *buildsym_compunit::make_block_from_pending(symbol *function, pending **list,
                                                  pending_block *blocks_at_entry,
                                                  const dynamic_prop *static_link, uint64_t start,
                                                  uint64_t end, bool is_global, bool expandable) {
  block *b = is_global ? new_global_block(m_objfile) : new_block(m_objfile);
  obstack *ob = &m_objfile->objfile_obstack;
  // A function's symbols go into a linear dictionary, others into hashed ones. The expandable kind
  // is not on the obstack: it can take more symbols later, and the objfile's symtab storage frees
  // it.
  if (function) {
    b->multidict = multidict_from_pending_linear(ob, *list);
  } else if (expandable) {
    b->multidict = multidict_new_hashed_expandable(m_unit_language);
    multidict_add_pending(b->multidict, *list);
  } else {
    b->multidict = multidict_from_pending_hashed(ob, *list);
  }
  b->start = start;
  b->end = end;
  if (function) {
    function->value.blk = b;
    b->function = function;
    give_function_type_arguments(function, b);
  }
  if (static_link) objfile_register_static_link(m_objfile, b, static_link);
  free_pending_list(list);

  // An end of 0x10 with a start of 0x20 becomes 0x20, an empty block. This has to come before the
  // nesting check, which compares inner blocks with the final end.
  if (b->end < b->start) {
    if (function)
      complaint("block end address less than block start address in %s (patched it)",
                symbol_print_name(function));
    else
      complaint("block end address %s less than block start address %s (patched it)",
                address_string(b->end), address_string(b->start));
    b->end = b->start;
  }

  pending_block *opblock = nullptr;
  for (pending_block *pb = m_finished_blocks; pb != blocks_at_entry; pb = pb->next) {
    block *inner = pb->blk;
    // A block with a superblock was adopted by a scope nested in this one, so it is passed over
    // but still counts for opblock.
    if (inner->superblock == nullptr) {
      // An inner block 0x10-0x50 in an outer 0x20-0x40 is cut to 0x20-0x40. Function blocks are
      // exempt and keep their own range.
      if (inner->function == nullptr && (inner->start < b->start || inner->end > b->end)) {
        if (function)
          complaint("inner block not inside outer block in %s", symbol_print_name(function));
        else
          complaint("inner block (%s-%s) not inside outer block (%s-%s)",
                    address_string(inner->start), address_string(inner->end),
                    address_string(b->start), address_string(b->end));
        inner->start = std::max(inner->start, b->start);
        inner->end = std::min(inner->end, b->end);
      }
      inner->superblock = b;
    }
    opblock = pb;
  }

  if (is_global) {
    block_set_using_directives(b, m_global_usings);
    m_global_usings = nullptr;
  } else {
    block_set_using_directives(b, m_local_usings);
    m_local_usings = nullptr;
  }
  record_pending_block(b, opblock);
  return b;
}

// Inserting behind opblock, the oldest block inside the new one, keeps each outer block behind its
// inner ones. If the list is inner, earlier and the outer block closes, it becomes inner, outer,
// earlier. Without an opblock the new block goes to the front.
void buildsym_compunit::record_pending_block(block *blk, pending_block *opblock) {
  auto *pb = static_cast<pending_block *>(obstack_alloc(&m_block_obstack, sizeof(pending_block)));
  pb->blk = blk;
  if (opblock) {
    pb->next = opblock->next;
    opblock->next = pb;
  } else {
    pb->next = m_finished_blocks;
    m_finished_blocks = pb;
  }
}

void buildsym_compunit::record_block_range(block *blk, uint64_t start, uint64_t end_inclusive) {
  // Block ends are exclusive and the range end is inclusive: 0x100-0x1ff fits a block from 0x100
  // to 0x200 exactly and needs no map. A single range that differs makes the map necessary for the
  // whole unit, so ranges are recorded even while none is needed.
  if (start != blk->start || end_inclusive + 1 != blk->end) m_range_map_needed = true;
  if (m_range_map == nullptr) m_range_map = addrmap_create_mutable(&m_range_map_obstack);
  addrmap_set_empty(m_range_map, start, end_inclusive, blk);
}

void buildsym_compunit::record_line(subfile *sf, int line, uint64_t pc) {
  if (line == unattributed_line) return;
  if (!sf->has_line_rows) {
    sf->has_line_rows = true;
    sf->line_rows.reserve(initial_line_rows);
    // This flag makes end_symtab_static_block keep a unit that has nothing but line rows.
    m_lines_seen = true;
  }
  // An end marker drops the rows it makes empty: they hold no code.
  if (line == 0)
    while (!sf->line_rows.empty() && sf->line_rows.back().pc == pc) sf->line_rows.pop_back();
  // With rows {10, 0x40} and {11, 0x48}, an end marker at 0x48 removes the second and leaves {10,
  // 0x40}, {0, 0x48}.
  sf->line_rows.push_back({line, pc});
}

macro_table *buildsym_compunit::get_macro_table() {
  if (m_macro_table == nullptr) {
    objfile_shared_data *shared = m_objfile->shared_data;
    zek_assert_as(shared != nullptr, "objfile->per_bfd != NULL");
    m_macro_table =
        macro_table_hooks().create(&shared->storage, &shared->macro_string_cache, m_unit);
  }
  return m_macro_table;
}

block *buildsym_compunit::end_symtab_static_block(uint64_t end_addr, bool expandable,
                                                  bool required) {
  // One scope may still be open at the end, and it is closed at end_addr. If more are left, they
  // are reported and dropped without getting a block.
  if (!m_context_stack.empty()) {
    context_stack ctx = pop_context();
    finish_block(ctx.name, ctx.blocks_at_entry, nullptr, ctx.start_addr, end_addr);
    if (!m_context_stack.empty()) {
      complaint("Context stack not empty in end_symtab");
      for (context_stack &left : m_context_stack) free_pending_list(&left.locals);
      m_context_stack.clear();
    }
  }

  if ((m_objfile->flags & OBJF_UNORDERED_FUNCS) && m_finished_blocks) {
    std::vector<block *> blocks;
    for (pending_block *pb = m_finished_blocks; pb; pb = pb->next) blocks.push_back(pb->blk);
    // The list is the reverse of the final vector, so starts descend here: 0x10, 0x30, 0x20
    // becomes 0x30, 0x20, 0x10. The sort is stable, which keeps an inner block ahead of an outer
    // one with the same start.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const block *a, const block *b) { return a->start > b->start; });
    size_t i = 0;
    for (pending_block *pb = m_finished_blocks; pb; pb = pb->next) pb->blk = blocks[i++];
  }

  // With nothing recorded the result is null, and the unit is then not pushed onto the objfile.
  if (!required && m_finished_blocks == nullptr && m_file_scope_symbols == nullptr &&
      m_global_scope_symbols == nullptr && !m_lines_seen && m_macro_table == nullptr &&
      m_global_usings == nullptr)
    return nullptr;
  return make_block_from_pending(nullptr, &m_file_scope_symbols, nullptr, nullptr,
                                 m_unit_start_address, end_addr, false, expandable);
}

blockvector *buildsym_compunit::assemble_blockvector() {
  int count = 0;
  for (pending_block *pb = m_finished_blocks; pb; pb = pb->next) ++count;
  obstack *ob = &m_objfile->objfile_obstack;
  auto *bv = static_cast<blockvector *>(obstack_alloc(ob, sizeof(blockvector)));
  *bv = blockvector{};
  bv->nblocks = count;
  bv->blocks =
      static_cast<block **>(obstack_alloc(ob, sizeof(block *) * static_cast<size_t>(count)));
  // Each block is pending behind those it contains, global and static last.
  int i = count;
  // Filling from the end turns the list round: the global block, added last, gets index 0 and the
  // static block index 1.
  for (pending_block *pb = m_finished_blocks; pb; pb = pb->next) bv->blocks[--i] = pb->blk;
  m_finished_blocks = nullptr;
  // The list nodes are no longer needed. The obstack is opened again, because the destructor frees
  // it once more.
  obstack_free(&m_block_obstack, nullptr);
  obstack_init(&m_block_obstack);

  // The working map dies with the builder, so a fixed copy is made on the objfile's obstack. It is
  // left out when every range equalled its block, and lookups then search by block start.
  if (m_range_map && m_range_map_needed) bv->map = addrmap_create_fixed(m_range_map, ob);

  for (int j = 1; j < count; ++j)
    if (bv->blocks[j - 1]->start > bv->blocks[j]->start)
      complaint("block at %s out of order", prefixed_hex_string(bv->blocks[j]->start));
  return bv;
}

void buildsym_compunit::watch_main_source_file_lossage() {
  subfile *mainsub = m_primary_subfile;
  // Handles a main file that got no rows because they were recorded under another spelling of its
  // path, such as ./a.c for /src/a.c.
  if (mainsub == nullptr || mainsub->has_line_rows || mainsub->st) return;
  const char *main_base = base_name(mainsub->name);
  int matches = 0;
  subfile *alias = nullptr;
  subfile *alias_prev = nullptr;
  subfile *prev = nullptr;
  for (subfile *sf = m_subfiles; sf; prev = sf, sf = sf->next) {
    if (sf == mainsub) continue;
    if (std::strcmp(base_name(sf->name), main_base) == 0) {
      ++matches;
      alias = sf;
      alias_prev = prev;
    }
  }
  // Two other files with the same base name leave no way to tell which one is meant, so nothing is
  // merged.
  if (matches != 1) return;
  zek_assert_as(alias != nullptr && alias != mainsub,
                "mainsub_alias != NULL && mainsub_alias != mainsub");
  mainsub->line_rows = std::move(alias->line_rows);
  mainsub->has_line_rows = alias->has_line_rows;
  mainsub->st = alias->st;
  if (alias_prev)
    alias_prev->next = alias->next;
  else
    m_subfiles = alias->next;
  // The alias is about to be deleted, so the current pointer must not stay on it.
  if (m_current_subfile == alias) m_current_subfile = mainsub;
  delete alias;
}

compunit_symtab *buildsym_compunit::end_symtab_with_blockvector(block *static_block, int section,
                                                                bool expandable) {
  zek_assert_as(static_block != nullptr, "static_block != NULL");
  zek_assert_as(m_subfiles != nullptr, "m_subfiles != NULL");
  static_block->is_static = true;
  compunit_symtab *cu = m_unit;
  // The global block is made after the static one, so it adopts it and lands first in the vector.
  // It takes the static block's end, which may have been patched.
  block *global =
      make_block_from_pending(nullptr, &m_global_scope_symbols, nullptr, nullptr,
                              m_unit_start_address, static_block->end, true, expandable);
  blockvector *bv = assemble_blockvector();
  // Runs before the subfiles are converted, so rows it adds to them are still picked up below.
  m_objfile->object_reader()->read_linetable(m_objfile);
  watch_main_source_file_lossage();

  obstack *ob = &m_objfile->objfile_obstack;
  for (subfile *sf = m_subfiles; sf; sf = sf->next) {
    if (sf->has_line_rows && (m_objfile->flags & OBJF_UNORDERED_FUNCS) && !sf->line_rows.empty())
      std::sort(sf->line_rows.begin(), sf->line_rows.end(),
                [](const linetable_entry &a, const linetable_entry &b) {
                  return a.pc != b.pc ? a.pc < b.pc : a.line < b.line;
                });
    if (sf->st == nullptr) sf->st = add_symtab_to_compunit(cu, sf->name.c_str());
    if (sf->has_line_rows) {
      auto *lt = static_cast<linetable *>(obstack_alloc(ob, sizeof(linetable)));
      size_t bytes = sizeof(linetable_entry) * sf->line_rows.size();
      lt->nitems = static_cast<int>(sf->line_rows.size());
      lt->item =
          bytes
              ? static_cast<const linetable_entry *>(obstack_copy(ob, sf->line_rows.data(), bytes))
              : nullptr;
      sf->st->lines = lt;
    } else {
      sf->st->lines = nullptr;
    }
    // Replaces the language that add_symtab_to_compunit took from the file name, since
    // start_subfile may have changed it, say from C to C++ for a header.
    sf->st->lang = sf->lang;
  }

  // The main source file's table comes first.
  if (m_primary_subfile && m_primary_subfile->st) {
    symtab *main_symtab = m_primary_subfile->st;
    symtab **link = &cu->filetabs;
    while (*link && *link != main_symtab) link = &(*link)->next;
    if (*link && *link != cu->filetabs) {
      *link = main_symtab->next;
      // If the main symtab was the last entry, the tail has to step back to the new last one, or
      // later files would be added behind the wrong node.
      if (cu->filetabs_tail == main_symtab) {
        symtab *tail = cu->filetabs;
        while (tail->next) tail = tail->next;
        cu->filetabs_tail = tail;
      }
      main_symtab->next = cu->filetabs;
      cu->filetabs = main_symtab;
    }
    zek_assert_as(main_symtab == cu->filetabs, "main_symtab == COMPUNIT_FILETABS (cu)");
  }

  if (m_has_build_directory)
    cu->dirname = static_cast<const char *>(
        obstack_copy0(ob, m_build_directory.data(), m_build_directory.size()));
  cu->debugformat = m_format_text ? m_format_text : cu->debugformat;
  cu->producer = m_producer_text;
  cu->producer_info = parse_producer(m_producer_text);
  cu->bv = bv;
  set_block_compunit_symtab(global, cu);
  cu->line_section_index = section;
  cu->macros = m_macro_table;
  m_macro_table = nullptr;

  // Symbols that have no file yet are given the main one. The dictionary is walked directly,
  // because a block iterator could go on into included units.
  symtab *primary = cu->filetabs;
  for (int i = 0; i < bv->nblocks; ++i) {
    block *b = bv->blocks[i];
    if (b->function && b->function->sym_symtab == nullptr) b->function->sym_symtab = primary;
    mdict_iterator it;
    for (symbol *sym = multidict_first(b->multidict, &it); sym; sym = multidict_next(&it))
      if (sym->sym_symtab == nullptr) sym->sym_symtab = primary;
  }
  // Pushed last, so that searches of the objfile's list meet a complete unit.
  push_compunit_symtab(cu);
  return cu;
}

compunit_symtab *buildsym_compunit::end_symtab_after_static_block(block *static_block, int section,
                                                                  bool expandable) {
  if (static_block == nullptr) return nullptr;
  return end_symtab_with_blockvector(static_block, section, expandable);
}

compunit_symtab *buildsym_compunit::end_symtab(uint64_t end_addr, int section) {
  block *static_block = end_symtab_static_block(end_addr, false, false);
  return end_symtab_after_static_block(static_block, section, false);
}

// The dictionaries made here can grow, which augment_type_symtab needs when it adds symbols to the
// same unit later.
compunit_symtab *buildsym_compunit::end_symtab_expandable(uint64_t end_addr, int section) {
  block *static_block = end_symtab_static_block(end_addr, true, false);
  return end_symtab_after_static_block(static_block, section, true);
}

void buildsym_compunit::augment_type_symtab() {
  compunit_symtab *cust = m_unit;
  const blockvector *bv = cust->bv;
  // These are complaints and not errors: such data is not merged, and the file and global symbols
  // are still added.
  if (!m_context_stack.empty()) complaint("Context stack not empty in augment_type_symtab");
  if (m_finished_blocks) complaint("Blocks in a type symtab");
  if (m_macro_table) complaint("Macro in a type symtab");
  if (m_lines_seen) complaint("Line numbers recorded in a type symtab");
  auto add_to = [&](pending **list, int index) {
    if (*list == nullptr || bv == nullptr) return;
    block *b = bv->blocks[index];
    for (pending *link = *list; link; link = link->next)
      for (int i = 0; i < link->nsyms; ++i)
        if (link->syms[i]->sym_symtab == nullptr) link->syms[i]->sym_symtab = cust->filetabs;
    // Adds to a block that already exists, so its dictionary has to be an expandable one. The
    // links are freed later by the destructor.
    multidict_add_pending(b->multidict, *list);
  };
  add_to(&m_file_scope_symbols, STATIC_BLOCK);
  add_to(&m_global_scope_symbols, GLOBAL_BLOCK);
}

// ---- One current builder

namespace {

buildsym_compunit *&current_builder() {
  static buildsym_compunit *builder = nullptr;
  return builder;
}

buildsym_compunit *checked_builder() {
  zek_assert_as(current_builder() != nullptr, "buildsym_compunit != nullptr");
  return current_builder();
}

}  // namespace

compunit_symtab *start_symtab(objfile *of, const char *name, const char *comp_dir,
                              uint64_t start_addr, language lang) {
  zek_assert_as(current_builder() == nullptr, "buildsym_compunit == nullptr");
  current_builder() = new buildsym_compunit(of, name, comp_dir, lang, start_addr);
  return current_builder()->get_compunit_symtab();
}

void restart_symtab(compunit_symtab *cust, const char *name, uint64_t start_addr) {
  zek_assert_as(current_builder() == nullptr, "buildsym_compunit == nullptr");
  language lang = cust->filetabs ? cust->filetabs->lang : language_unknown;
  current_builder() =
      new buildsym_compunit(cust->objfile_owner, name, cust->dirname, lang, start_addr, cust);
}

compunit_symtab *end_symtab(uint64_t end_addr, int section) {
  compunit_symtab *result = checked_builder()->end_symtab(end_addr, section);
  // The unit lives in the objfile's store, so it outlives the builder. If ending raises an error,
  // this line is not reached and the builder stays current until it is discarded.
  discard_current_builder();
  return result;
}

void discard_current_builder() {
  delete current_builder();
  current_builder() = nullptr;
}

buildsym_compunit *get_buildsym_compunit() { return checked_builder(); }

compunit_symtab *buildsym_compunit_symtab() {
  zek_assert_as(current_builder() != nullptr, "buildsym_compunit != NULL");
  return current_builder()->get_compunit_symtab();
}

macro_table *get_macro_table() {
  zek_assert_as(current_builder() != nullptr, "buildsym_compunit != NULL");
  return current_builder()->get_macro_table();
}

void set_last_source_file(const char *name) {
  // Clearing the name is allowed without a builder; setting one is not.
  zek_assert_as(current_builder() != nullptr || name == nullptr,
                "buildsym_compunit != nullptr || name == nullptr");
  if (current_builder()) current_builder()->set_source_file_name(name);
}

const char *current_source_file_name() {
  return current_builder() ? current_builder()->source_file_name() : nullptr;
}

void set_last_source_start_addr(uint64_t addr) { checked_builder()->set_start_address(addr); }
uint64_t get_last_source_start_addr() { return checked_builder()->start_address(); }
using_direct **get_local_using_directives() { return checked_builder()->local_using_directives(); }
void set_local_using_directives(using_direct *list) {
  *checked_builder()->local_using_directives() = list;
}
using_direct **get_global_using_directives() {
  return checked_builder()->global_using_directives();
}
bool outermost_context_p() { return checked_builder()->outermost_context(); }
context_stack *get_current_context_stack() { return checked_builder()->current_context(); }
int get_context_stack_depth() { return checked_builder()->context_depth(); }
subfile *get_current_subfile() { return checked_builder()->get_current_subfile(); }
pending **get_local_symbols() { return checked_builder()->local_symbols(); }
pending **get_file_symbols() { return checked_builder()->file_symbols(); }
pending **get_global_symbols() { return checked_builder()->global_symbols(); }
void start_subfile(const char *name) { checked_builder()->start_subfile(name); }
void patch_subfile_names(subfile *sf, const char *name) {
  checked_builder()->patch_subfile_names(sf, name);
}
void push_subfile() { checked_builder()->push_subfile(); }
std::string pop_subfile() { return checked_builder()->pop_subfile(); }
bool subfile_stack_empty() { return checked_builder()->subfile_stack_empty(); }
context_stack *push_context(int depth, uint64_t start_addr) {
  return checked_builder()->push_context(depth, start_addr);
}
context_stack pop_context() { return checked_builder()->pop_context(); }
block *finish_block(symbol *function, pending_block *blocks_at_entry,
                    const dynamic_prop *static_link, uint64_t start, uint64_t end) {
  return checked_builder()->finish_block(function, blocks_at_entry, static_link, start, end);
}
void record_block_range(block *blk, uint64_t start, uint64_t end_inclusive) {
  checked_builder()->record_block_range(blk, start, end_inclusive);
}
void record_line(subfile *sf, int line, uint64_t pc) {
  checked_builder()->record_line(sf, line, pc);
}
void set_debug_format_text(const char *text) {
  // Ignored without a builder, where record_line would fail its assertion.
  if (current_builder()) current_builder()->set_debug_format_text(text);
}
void set_producer_text(const char *text) {
  if (current_builder()) current_builder()->set_producer_text(text);
}
