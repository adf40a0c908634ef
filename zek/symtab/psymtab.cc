// Partial symbol tables: the objfile's storage with its byte cache of
// partial symbols and the two symbol vectors that psymtabs slice, the
// operations readers build them with, the quick-symbol functions that
// find which psymtab to expand for a name, a pc or an address, and the
// maintenance commands that dump and check them.
#include "zek/symtab/psymtab.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "libmoru/hashtab.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/block.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/maint_symtab.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symbol_reader.h"
#include "zek/symtab/symfile_debug.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/utils.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/symbol_compare.h"
#include "zek/symtab/symbol_address.h"
#include "zek/lang/lookup_name.h"
#include "zek/symtab/overlay.h"

namespace {

// Keeps a light index of an objfile's symbols so that full symbols are read just for the units a
// query needs. A reader opens a table with begin_partial_symtab, appends symbols singly or through
// a batch, and closes it with finish_partial_symtab, which fixes the table's slices of two shared
// vectors and sorts its globals. Queries enter through psymbol_reader, which reads the partial
// symbols on first use, builds deferred tables as far as the query needs, searches the slices and
// expands a match with psymtab_to_symtab. Tables built out of order go between
// psymtab_begin_ordering and psymtab_end_ordering.
constexpr char zek_source_file[] = "zek/psymtab";

// One link of the chained Jenkins hash over a block of 4 or 8 bytes (the
// low and high words as the byte-wise hash reads them), computed without
// its general loop: every partial symbol is hashed at insertion and again
// at each growth of the cache.
[[gnu::always_inline]] inline uint32_t jenkins_link(uint32_t low, uint32_t high, uint32_t length,
                                                    uint32_t c) {
  uint32_t a = 0x9e3779b9u + low, b = 0x9e3779b9u + high;
  c += length;
  a -= b, a -= c, a ^= c >> 13;
  b -= c, b -= a, b ^= a << 8;
  c -= a, c -= b, c ^= b >> 13;
  a -= b, a -= c, a ^= c >> 12;
  b -= c, b -= a, b ^= a << 16;
  c -= a, c -= b, c ^= b >> 5;
  a -= b, a -= c, a ^= c >> 3;
  b -= c, b -= a, b ^= a << 10;
  c -= a, c -= b, c ^= b >> 15;
  return c;
}

// The bytes of a value as little-endian words, the order the byte-wise
// hash reads them in.
template <typename T>
std::pair<uint32_t, uint32_t> hash_words(const T &value) {
  // A shorter value leaves the rest zero, so a 4-byte pointer gives a high word of 0. On a
  // little-endian host the 8-byte value 0x1122334455667788 gives the low word 0x55667788 and the
  // high word 0x11223344.
  unsigned char bytes[8] = {};
  std::memcpy(bytes, &value, sizeof value);
  auto word = [&](int at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  return {word(0), word(4)};
}

}  // namespace

// Chains the five fields that partial_symbol_equal compares, so equal records hash alike; a field
// added to one function must be added to the other. The name is hashed as a pointer, not as text,
// which works because intern_pending_name has already set it to the interned copy.
uint64_t partial_symbol_hash(const void *bytes, size_t) {
  const auto *p = static_cast<const partial_symbol *>(bytes);
  static_assert(sizeof p->raw_address == 8 && sizeof p->linkage_name <= 8);
  auto [address_low, address_high] = hash_words(p->raw_address);
  auto [name_low, name_high] = hash_words(p->linkage_name);
  uint32_t h = jenkins_link(address_low, address_high, 8, 0);
  h = jenkins_link(static_cast<uint32_t>(p->lang), 0, 4, h);
  h = jenkins_link(p->domain, 0, 4, h);
  h = jenkins_link(p->aclass, 0, 4, h);
  h = jenkins_link(name_low, name_high, uint32_t(sizeof p->linkage_name), h);
  return h;
}

// Compares fields rather than bytes, so two records that differ just in section or demangled name
// count as one. Names are compared as pointers and must come from the same name table.
int partial_symbol_equal(const void *a, const void *b, size_t) {
  const auto *x = static_cast<const partial_symbol *>(a);
  const auto *y = static_cast<const partial_symbol *>(b);
  return x->raw_address == y->raw_address && x->lang == y->lang && x->domain == y->domain &&
         x->aclass == y->aclass && x->linkage_name == y->linkage_name;
}

namespace {

// Turns a table's start and count into a half-open pointer range in the shared vector: start 40
// and count 3 give entries 40, 41 and 42. The pointers last until the vector grows or is replaced,
// so a caller must not append symbols while it walks them.
std::pair<partial_symbol *const *, partial_symbol *const *> slice(const psymtab_storage &s,
                                                                  const partial_symtab *pst,
                                                                  bool global) {
  const auto &list = global ? s.global_psymbol_list : s.static_psymbol_list;
  int start = global ? pst->global_start : pst->static_start;
  int count = global ? pst->global_count : pst->static_count;
  const partial_symbol *const *base = list.data() + start;
  return {const_cast<partial_symbol *const *>(base),
          const_cast<partial_symbol *const *>(base + count)};
}

bool psymbol_matches(const partial_symbol *p, const lookup_name_info &name) {
  symbol_name_matcher_ftype matcher = symbol_name_matcher_for(language_by_code(p->lang), name);
  return matcher(psymbol_search_name(p), name, nullptr);
}

// Joins the path on first use and keeps it in the record: directory "/src" and file "a.c" give
// "/src/a.c", while an absolute file name or a missing directory leaves the file name as it is.
// The copy comes from malloc, not the obstack, so it has to be freed on its own. Anonymous tables
// stop at the assertion, which is why the callers skip them first.
std::string psymtab_fullname(partial_symtab *pst) {
  zek_assert_as(!pst->anonymous, "!ps->anonymous");
  if (pst->fullname == nullptr) {
    std::string full = pst->filename;
    if (pst->dirname && pst->filename[0] != '/') full = std::string(pst->dirname) + "/" + full;
    pst->fullname = static_cast<char *>(std::malloc(full.size() + 1));
    std::memcpy(pst->fullname, full.c_str(), full.size() + 1);
  }
  return pst->fullname;
}

}  // namespace

// The key for sorting, binary search and matching; these must agree on it or a sorted slice can no
// longer be searched. Ada symbols use the linkage name even when a demangled one exists.
const char *psymbol_search_name(const partial_symbol *psym) {
  if (psym->lang == language_ada) return psym->linkage_name;
  return psym->demangled_name ? psym->demangled_name : psym->linkage_name;
}

// Stored addresses are unrelocated, and the offset of the symbol's own section is added at each
// call. A negative section has no offset and fails the assertion, so callers test for it first.
uint64_t psymbol_address(const objfile *of, const partial_symbol *psym) {
  zek_assert_as(psym->section >= 0, "Section index is uninitialized");
  return psym->raw_address + objfile_section_offset(of, psym->section);
}

namespace {
uint64_t text_offset(const objfile *of) {
  zek_assert_as(of->sect_index_text >= 0, "sect_index_text not initialized");
  return objfile_section_offset(of, of->sect_index_text);
}
}  // namespace

// The range is kept unrelocated and moved by the text section's offset when asked: raw 0x1000 with
// offset 0x400000 gives 0x401000. Raw bounds must not be compared with these results.
uint64_t psymtab_text_low(const objfile *of, const partial_symtab *pst) {
  return pst->raw_text_low + text_offset(of);
}
uint64_t psymtab_text_high(const objfile *of, const partial_symtab *pst) {
  return pst->raw_text_high + text_offset(of);
}
void psymtab_set_text_high(partial_symtab *pst, uint64_t raw_high) {
  pst->raw_text_high = raw_high;
  pst->text_high_valid = 1;
}

// Bookkeeping for tables built in another order than that of their places. While it exists,
// list_pending lets it choose the table that lists a global, so that the table with the lowest
// place gets it whatever the order of building. Symbols are keyed by their cached record, where
// one pointer stands for one symbol.
struct psymtab_ordering {
  // The first table (by place) to have each symbol, in any scope.
  std::unordered_map<const partial_symbol *, uint32_t> first;
  // The place of the table that lists each global.
  std::unordered_map<const partial_symbol *, uint32_t> owners;
  // The tables built, by place.
  std::unordered_map<uint32_t, partial_symtab *> tables;
  // Each table's globals in the order they were listed, before sorting.
  std::unordered_map<const partial_symtab *, std::vector<partial_symbol *>> listed;
};

psymtab_storage::psymtab_storage() : psymbol_bcache(partial_symbol_hash, partial_symbol_equal) {}

// The full names are freed first, because the walk reads records that live on the obstack. Freeing
// the obstack with a null pointer releases it whole, which is done just when get_obstack has set
// it up.
psymtab_storage::~psymtab_storage() {
  for (partial_symtab *pst = psymtabs; pst; pst = pst->next) std::free(pst->fullname);
  if (m_obstack_ready) obstack_free(&m_obstack, nullptr);
}

obstack *psymtab_storage::get_obstack() {
  if (!m_obstack_ready) {
    obstack_init(&m_obstack);
    m_obstack_ready = true;
  }
  return &m_obstack;
}

// Creates the storage when it is absent. Code that must tell whether an objfile has partial
// symbols looks at of->partial_symtabs itself, because this call would make it non-null.
psymtab_storage &objfile_psymtabs(objfile *of) {
  if (!of->partial_symtabs) of->partial_symtabs = std::make_shared<psymtab_storage>();
  return *of->partial_symtabs;
}

// A first guess of a tenth of the symbols for each list: 5000 give room for 500 globals and 500
// statics. Once either list has capacity the call does nothing, so it has to come before the first
// append.
void reserve_psymbol_lists(objfile *of, size_t total_symbols) {
  psymtab_storage &s = objfile_psymtabs(of);
  if (s.global_psymbol_list.capacity() == 0 && s.static_psymbol_list.capacity() == 0) {
    s.global_psymbol_list.reserve(total_symbols / 10);
    s.static_psymbol_list.reserve(total_symbols / 10);
  }
}

namespace {

const char *record_kind_name(psymtab_record_kind kind) {
  switch (kind) {
    case psymtab_record_kind::dwarf_unit:
      return "DWARF unit";
    case psymtab_record_kind::stabs_unit:
      return "stabs unit";
    case psymtab_record_kind::ecoff_file:
      return "ECOFF file";
    case psymtab_record_kind::ctf_archive:
      return "CTF archive";
  }
  return "unknown";
}

}  // namespace

void psymtab_record_mismatch(const partial_symtab *pst, psymtab_record_kind wanted) {
  raise_internal_error(zek_source_file, __LINE__,
                       "partial symtab %s holds a %s record where a %s record was asked for",
                       pst->filename ? pst->filename : "(null)",
                       record_kind_name(pst->read_in_data->record_kind()),
                       record_kind_name(wanted));
}

// Takes a recycled record if there is one, otherwise a new one from the obstack; both are zeroed,
// since the obstack does not clear memory and a recycled record has old contents. The record goes
// to the front of the list, so a walk meets the newest table first. The file name is interned
// together with its terminating zero.
partial_symtab *new_psymtab_record(const char *filename, objfile *of) {
  psymtab_storage &s = objfile_psymtabs(of);
  partial_symtab *pst = s.recycled_psymtabs;
  if (pst)
    s.recycled_psymtabs = pst->next;
  else
    pst = static_cast<partial_symtab *>(obstack_alloc(s.get_obstack(), sizeof(partial_symtab)));
  std::memset(static_cast<void *>(pst), 0, sizeof *pst);
  pst->next = s.psymtabs;
  s.psymtabs = pst;
  pst->filename =
      of->shared_data->file_name_cache.insert_string(filename, std::strlen(filename) + 1);
  if (symtab_create_debug()) {
    static std::string last_objfile_name;
    if (last_objfile_name != objfile_name(of)) {
      last_objfile_name = objfile_name(of);
      zek_stdlog->print_formatted("Creating one or more psymtabs for objfile %s ...\n",
                                  objfile_name(of));
    }
    zek_stdlog->print_formatted("Created psymtab %s for module %s.\n", host_pointer_string(pst),
                                filename);
  }
  return pst;
}

// Opens a table with an empty text range that starts and ends at text_low. Its slices start at the
// present ends of the two vectors, and what is appended up to finish_partial_symtab belongs to it,
// so two tables cannot be open at once. If the global list holds 120 entries now, global_start is
// 120.
partial_symtab *begin_partial_symtab(objfile *of, const char *filename, uint64_t text_low) {
  partial_symtab *pst = new_psymtab_record(filename, of);
  pst->raw_text_low = pst->raw_text_high = text_low;
  pst->text_low_valid = pst->text_high_valid = 1;
  psymtab_storage &s = objfile_psymtabs(of);
  pst->global_start = static_cast<int>(s.global_psymbol_list.size());
  pst->static_start = static_cast<int>(s.static_psymbol_list.size());
  return pst;
}

namespace {

using pending_psymbol = partial_symbol_batch::pending;

pending_psymbol make_pending(std::string_view name, bool copy_name, int domain, int aclass,
                             int section, psymbol_scope where, uint64_t address, language lang) {
  // The name hash is taken now and the cache hash left at 0, because the latter covers the
  // interned name pointer that intern_pending_name sets later.
  pending_psymbol p;
  // Zeroed whole: the cache keeps the record's bytes, padding too.
  std::memset(static_cast<void *>(&p.psym), 0, sizeof p.psym);
  p.psym.raw_address = address;
  p.psym.section = section;
  p.psym.domain = static_cast<unsigned char>(domain);
  p.psym.aclass = static_cast<unsigned char>(aclass);
  p.psym.lang = lang;
  p.name = name;
  p.name_hash = symbol_names_hash(name);
  p.cache_hash = 0;
  p.copy_name = copy_name;
  p.where = where;
  return p;
}

// The name interned; the record's hash taken and its chain asked for.
void intern_pending_name(pending_psymbol &p, objfile *of, psymtab_storage &s) {
  const demangled_name_record *names =
      symbol_store_names_hashed(of->shared_data, p.name, p.name_hash, p.copy_name, &p.psym.lang);
  p.psym.linkage_name = names->mangled;
  p.psym.demangled_name = names->demangled;
  // This must follow the interning: the hash covers the linkage name pointer and the language, and
  // the call above gets the address of the language and can change it.
  p.cache_hash = s.psymbol_bcache.hash_of(&p.psym, sizeof p.psym);
  s.psymbol_bcache.prefetch(p.cache_hash);
}

void sort_globals(psymtab_storage &s, partial_symtab *pst);

// Whether the table being built lists the symbol: a static always, a
// global when no table before it has the same symbol (this one not
// earlier either).  A table after it that listed the global gives it up.
bool keep_for_building_table(psymtab_storage &s, partial_symbol *sym, bool global) {
  psymtab_ordering &o = *s.ordering;
  const uint32_t here = s.building_order;
  // The first place is lowered when this one is earlier, for statics too. A static listed earlier
  // therefore keeps a later identical global out, just as the test of ADDED in list_pending does
  // without ordering.
  auto [it, fresh] = o.first.try_emplace(sym, here);
  const bool before = !fresh && it->second <= here;
  if (!fresh && it->second > here) it->second = here;
  if (!global) return true;
  if (before) return false;
  // Suppose place 7 already lists a global when place 3 is built. The first place goes from 7 to
  // 3, ownership moves to 3 and table 7 gives the symbol up. If place 5 is built next, it finds 3
  // recorded and does not list the symbol.
  auto [owner, unowned] = o.owners.try_emplace(sym, here);
  if (unowned) return true;
  uint32_t later_place = owner->second;
  owner->second = here;
  auto table = o.tables.find(later_place);
  if (table == o.tables.end()) return true;  // that table was dropped
  partial_symtab *later = table->second;
  std::vector<partial_symbol *> &listed = o.listed[later];
  auto at = std::find(listed.begin(), listed.end(), sym);
  if (at == listed.end()) return true;
  // The symbol is taken out of the saved list, which is copied back over the slice and sorted
  // anew. The count drops by one and the last slot of the slice becomes a gap. Other tables hold
  // start indexes into the same vector, so nothing is moved down here; psymtab_end_ordering closes
  // the gaps.
  listed.erase(at);
  std::copy(listed.begin(), listed.end(), s.global_psymbol_list.begin() + later->global_start);
  later->global_count = static_cast<int>(listed.size());
  sort_globals(s, later);
  // The caller adds one for the new listing, so a move leaves the total unchanged.
  --s.n_psyms;
  return true;
}

void list_pending(const pending_psymbol &p, psymtab_storage &s) {
  bool added = false;
  // Equal records come back as one cached pointer, which the ordering maps and the duplicate test
  // rely on. A static is listed even when its record was cached before, since a table is searched
  // through its own slice.
  auto *cached = static_cast<partial_symbol *>(const_cast<void *>(
      s.psymbol_bcache.insert_hashed(&p.psym, sizeof p.psym, p.cache_hash, &added)));
  // Identical globals are listed once per objfile, by the first table.
  if (s.ordering) {
    if (!keep_for_building_table(s, cached, p.where == SCOPE_GLOBAL)) return;
  } else if (p.where == SCOPE_GLOBAL && !added) {
    return;
  }
  (p.where == SCOPE_GLOBAL ? s.global_psymbol_list : s.static_psymbol_list).push_back(cached);
  ++s.n_psyms;
}

}  // namespace

void append_partial_symbol(std::string_view name, bool copy_name, int domain, int aclass,
                           int section, psymbol_scope where, uint64_t address, language lang,
                           objfile *of) {
  psymtab_storage &s = objfile_psymtabs(of);
  pending_psymbol p = make_pending(name, copy_name, domain, aclass, section, where, address, lang);
  intern_pending_name(p, of, s);
  list_pending(p, s);
}

// Queues a symbol without touching the cache or the lists. It reaches them at flush, which must
// therefore run before finish_partial_symtab counts the table's symbols.
void partial_symbol_batch::add(std::string_view name, bool copy_name, int domain, int aclass,
                               int section, psymbol_scope where, uint64_t address, language lang) {
  pending_.push_back(make_pending(name, copy_name, domain, aclass, section, where, address, lang));
}

void partial_symbol_batch::flush() {
  if (pending_.empty()) return;
  psymtab_storage &s = objfile_psymtabs(of_);
  // Each table is written in the symbols' order, so the names, the cache
  // and the lists come out as from appending one after the other; only
  // the name table is read ahead of the cache.
  constexpr size_t slot_ahead = 8, name_ahead = 4;
  size_t n = pending_.size();
  // Primes the pipeline. With 6 symbols, the name slots of 0 to 5 are prefetched and names 0 to 3
  // interned; step 0 then interns 4 and lists 0, step 1 interns 5 and lists 1, and the remaining
  // steps just list.
  for (size_t i = 0; i < std::min(n, slot_ahead); ++i)
    prefetch_symbol_names(of_->shared_data, pending_[i].name_hash);
  for (size_t i = 0; i < std::min(n, name_ahead); ++i) intern_pending_name(pending_[i], of_, s);
  for (size_t i = 0; i < n; ++i) {
    if (i + slot_ahead < n)
      prefetch_symbol_names(of_->shared_data, pending_[i + slot_ahead].name_hash);
    // Interning runs four symbols ahead of listing, so a record has its final hash before
    // list_pending inserts it.
    if (i + name_ahead < n) intern_pending_name(pending_[i + name_ahead], of_, s);
    list_pending(pending_[i], s);
  }
  pending_.clear();
}

// Closes the table: whatever the lists gained since begin_partial_symtab is its share. With
// ordering on, the globals are saved before the sort, because keep_for_building_table may later
// remove a symbol from that saved list and sort the rest again.
void finish_partial_symtab(objfile *of, partial_symtab *pst) {
  psymtab_storage &s = objfile_psymtabs(of);
  pst->global_count = static_cast<int>(s.global_psymbol_list.size()) - pst->global_start;
  pst->static_count = static_cast<int>(s.static_psymbol_list.size()) - pst->static_start;
  if (s.ordering) {
    auto first = s.global_psymbol_list.begin() + pst->global_start;
    s.ordering->listed[pst].assign(first, first + pst->global_count);
  }
  sort_globals(s, pst);
}

namespace {

void sort_globals(psymtab_storage &s, partial_symtab *pst) {
  auto first = s.global_psymbol_list.begin() + pst->global_start;
  if (pst->global_count < 2) return;
  // The host's folding of the printable bytes, asked once a sort.
  unsigned char folded[0x7f];
  // Entries from '!' to '~' are filled and the others left unset; the comparison indexes the table
  // for bytes in that range alone.
  for (int c = '!'; c < 0x7f; ++c) folded[c] = static_cast<unsigned char>(std::tolower(c));
  std::sort(first, first + pst->global_count,
            [&](const partial_symbol *a, const partial_symbol *b) {
              const char *x = psymbol_search_name(a), *y = psymbol_search_name(b);
              // Identical bytes that are not blanks compare equal in both of the
              // comparison's passes: the order is decided by what follows them.
              while (*x == *y && static_cast<unsigned char>(*x) > ' ' &&
                     static_cast<unsigned char>(*x) < 0x7f)
                ++x, ++y;
              // Two printable bytes that differ when folded decide the folded pass
              // here: what the comparison would find, without its walk.
              auto cx = static_cast<unsigned char>(*x), cy = static_cast<unsigned char>(*y);
              if (cx > ' ' && cx < 0x7f && cy > ' ' && cy < 0x7f) {
                unsigned char fx = folded[cx], fy = folded[cy];
                if (fx != fy) {
                  // Byte order alone would not do here: '$' is 0x24 and '(' is 0x28, yet "f(int)"
                  // has to go before "f$x". The binary search in find_partial_symbol_in_psymtab
                  // uses the full comparison, so this shortcut must give the same order.
                  if (cx == '(') return true;  // its parameter list starts first
                  if (cy == '(') return false;
                  return fx < fy;
                }
              }
              // Reached when a name has ended, when a blank or a byte outside the printable range
              // is met, or when the two bytes differ in case alone, as in "Foo" and "foo".
              return compare_ignoring_whitespace_ordered(x, y) < 0;
            });
}

}  // namespace

// Starts ordering with tables that were already built. The pairs must come in ascending place,
// since the first one to insert a symbol is kept as its first place. Statics get no owner, because
// a static is not taken away from its table.
void psymtab_begin_ordering(objfile *of,
                            const std::vector<std::pair<uint32_t, partial_symtab *>> &built) {
  psymtab_storage &s = objfile_psymtabs(of);
  auto o = std::make_unique<psymtab_ordering>();
  // Every symbol cached is listed by some table: the first place it is
  // listed at is the first table to have it.
  for (const auto &[order, pst] : built) {
    o->tables[order] = pst;
    auto g = s.global_psymbol_list.begin() + pst->global_start;
    o->listed[pst].assign(g, g + pst->global_count);
    for (auto it = g; it != g + pst->global_count; ++it) {
      o->first.try_emplace(*it, order);
      o->owners.try_emplace(*it, order);
    }
    auto st = s.static_psymbol_list.begin() + pst->static_start;
    for (auto it = st; it != st + pst->static_count; ++it) o->first.try_emplace(*it, order);
  }
  s.ordering = std::move(o);
}

// Makes a table known by its place, so that a table built later for an earlier place can take
// globals from it. Without this entry keep_for_building_table treats the table as dropped and
// leaves its slice alone.
void psymtab_ordered_table_built(objfile *of, uint32_t order, partial_symtab *pst) {
  psymtab_storage &s = objfile_psymtabs(of);
  if (s.ordering) s.ordering->tables[order] = pst;
}

// Rebuilds both vectors in the given order and closes the gaps that moved globals left: if the
// first table starts at 0 and uses 3 of its 4 slots, the next one moves from start 4 to start 3. A
// table still in use but absent from IN_ORDER would keep indexes into the old vectors, so the list
// must name each such table.
void psymtab_end_ordering(objfile *of, const std::vector<partial_symtab *> &in_order) {
  psymtab_storage &s = objfile_psymtabs(of);
  if (!s.ordering) return;
  std::vector<partial_symbol *> globals, statics;
  globals.reserve(s.global_psymbol_list.size());
  statics.reserve(s.static_psymbol_list.size());
  for (partial_symtab *pst : in_order) {
    auto g = s.global_psymbol_list.begin() + pst->global_start;
    auto st = s.static_psymbol_list.begin() + pst->static_start;
    pst->global_start = static_cast<int>(globals.size());
    pst->static_start = static_cast<int>(statics.size());
    globals.insert(globals.end(), g, g + pst->global_count);
    statics.insert(statics.end(), st, st + pst->static_count);
  }
  s.global_psymbol_list = std::move(globals);
  s.static_psymbol_list = std::move(statics);
  s.ordering.reset();
}

// Unlinks the record and keeps its memory for new_psymtab_record. A record already on the recycled
// list must not be passed again, since pushing it twice in a row would link it to itself. The
// symbols it listed stay in the vectors.
void recycle_psymtab(psymtab_storage *storage, partial_symtab *pst) {
  partial_symtab **link = &storage->psymtabs;
  while (*link && *link != pst) link = &(*link)->next;
  if (*link) *link = pst->next;
  pst->next = storage->recycled_psymtabs;
  storage->recycled_psymtabs = pst;
}

// Expands a table unless it has been read, and returns its compunit. For a shared table the walk
// first goes up to the outermost user, which is expanded in its place. Null comes back for an
// unread table without a reader, or for one whose unit expanded to nothing, so callers have to
// test the result.
compunit_symtab *psymtab_to_symtab(objfile *of, partial_symtab *pst) {
  while (pst->user) pst = pst->user;
  if (pst->cust) return pst->cust;
  if (!pst->readin && pst->reader) {
    scoped_reading_symtab reading;
    log_reader_step(of, "qf->expand_psymtab (%s, \"%s\")\n", objfile_short_name(of), pst->filename);
    pst->reader->expand_psymtab(pst, of);
    log_reader_step(of, "qf->expand_psymtab (...) = %s\n",
                    pst->cust ? host_pointer_string(pst->cust) : "NULL");
  }
  return pst->cust;
}

namespace {

void read_partial_symbols(objfile *of, bool verbose) {
  if (!(of->flags & OBJF_QUICK_SYMS_READ)) {
    // Set before the read, so that a query made while reading, or after a read that ended in an
    // error, does not start another.
    of->flags |= OBJF_QUICK_SYMS_READ;
    if (const debug_info_reader *reader = of->debug_reader(); reader->reads_psymbols()) {
      if (verbose) stdout_printf_paged("Reading symbols from %s...\n", objfile_name(of));
      reader->read_psymbols(of);
      psymtab_storage &s = objfile_psymtabs(of);
      s.global_psymbol_list.shrink_to_fit();
      s.static_psymbol_list.shrink_to_fit();
      if (verbose && !objfile_has_any_symbols(of))
        stdout_printf_paged("(No debugging symbols found in %s)\n", objfile_name(of));
    }
  }
}

partial_symtab *first_table(objfile *of) {
  return of->partial_symtabs ? of->partial_symtabs->psymtabs : nullptr;
}

}  // namespace

void complete_partial_symbols(objfile *of) {
  if (const psymbol_reader *r = of->debug_reader()->partial_tables()) r->build_tables(of);
}

partial_symtab *ensure_partial_symbols(objfile *of, bool verbose) {
  return partial_symbols_for_name(of, verbose, nullptr, separate_tags::wanted);
}

// A reader with partial tables is given the name and can choose which deferred tables to build for
// it; the returned list may still contain tables without the name. Other readers get a plain
// one-time read.
partial_symtab *partial_symbols_for_name(objfile *of, bool verbose, const char *name,
                                         separate_tags tags) {
  if (const psymbol_reader *r = of->debug_reader()->partial_tables())
    return r->tables(of, verbose, name, tags);
  read_partial_symbols(of, verbose);
  return first_table(of);
}

// The first objfile with a minimal symbol of that name decides, and the loop ends there whether or
// not a unit is expanded. The address goes to the reader unrelocated.
void expand_function_unit_by_address(const char *name) {
  for (objfile *of : current_program_space()->objfiles) {
    bound_minimal_symbol m = lookup_minimal_symbol(name, nullptr, of);
    if (!m.minsym) continue;
    // Only tables read and left to be built by need: elsewhere the lookup
    // costs no more than this.
    const psymbol_reader *r = of->debug_reader()->partial_tables();
    if (!r || m.minsym->type != mst_text) return;
    partial_symtab *pst = r->table_of_unit_range(of, m.minsym->address);
    if (!pst || pst->readin) return;
    // A unit with the function as a global of its own answers the lookup
    // as the first to list it would: a program has one such definition.
    const partial_symbol *p = find_partial_symbol_in_psymtab(of, pst, name, true, VAR_DOMAIN);
    if (p && p->aclass == LOC_BLOCK) psymtab_to_symtab(of, pst);
    return;
  }
}

// Returns the first symbol of one scope that fits both name and domain, or null. Globals were
// sorted by finish_partial_symtab and can be bisected; statics stay in the order they were
// appended and are scanned.
const partial_symbol *find_partial_symbol_in_psymtab(objfile *of, partial_symtab *pst,
                                                     const char *name, bool global, int domain) {
  psymtab_storage &s = objfile_psymtabs(of);
  auto [first, last] = slice(s, pst, global);
  if (first == last) return nullptr;
  std::string search = name;
  // Under C++ "f(int)" is looked up as "f". The stripped copy has to be freed here, and a null
  // result keeps the name as given.
  if (current_language()->la_language == language_cplus && std::strchr(name, '(')) {
    if (char *stripped = cp_strip_parameter_list(name)) {
      search = stripped;
      std::free(stripped);
    }
  }
  lookup_name_info lookup(search, symbol_name_match_full);
  if (global) {
    // Sorted by search name: binary-search the first not below, then widen
    // back over looser matches (case-insensitive languages).
    auto bottom = std::partition_point(first, last, [&](const partial_symbol *p) {
      return compare_ignoring_whitespace_ordered(psymbol_search_name(p), search.c_str()) < 0;
    });
    while (bottom != first && psymbol_matches(*(bottom - 1), lookup)) --bottom;
    // Neighbours with the same name can differ in domain, so the walk goes on past an unsuitable
    // one and stops at the first name that no longer matches.
    for (auto it = bottom; it != last && psymbol_matches(*it, lookup); ++it)
      if (symbol_domain_satisfies((*it)->lang, (*it)->domain, domain)) return *it;
    return nullptr;
  }
  for (auto it = first; it != last; ++it)
    if (symbol_domain_satisfies((*it)->lang, (*it)->domain, domain) && psymbol_matches(*it, lookup))
      return *it;
  return nullptr;
}

namespace {

// Finds the function symbol with the highest address not above PC, in the globals first and then
// the statics. Symbols without a section are passed over because psymbol_address asserts on them.
const partial_symbol *best_psymbol_at_pc(objfile *of, partial_symtab *pst, uint64_t pc,
                                         obj_section *section) {
  psymtab_storage &s = objfile_psymtabs(of);
  uint64_t low = psymtab_text_low(of, pst);
  // One below the table's start, so a function at the start itself still passes the strict test:
  // with low 0x1000, 0x1000 is above 0xfff. For low 0 the subtraction would wrap to the highest
  // address, so 0 is used and the extra clause below admits a function at address 0.
  uint64_t best_pc = low ? low - 1 : 0;
  const partial_symbol *best = nullptr;
  for (bool global : {true, false}) {
    auto [first, last] = slice(s, pst, global);
    for (auto it = first; it != last; ++it) {
      const partial_symbol *p = *it;
      if (p->domain != VAR_DOMAIN || p->aclass != LOC_BLOCK || p->section < 0) continue;
      uint64_t a = psymbol_address(of, p);
      if (a > pc) continue;
      if (!(a > best_pc || (low == 0 && best_pc == 0 && a == 0))) continue;
      if (section) {
        auto index = static_cast<size_t>(p->section);
        if (index >= of->sections.size() || !matching_obj_sections(&of->sections[index], section))
          continue;
      }
      best = p;
      best_pc = a;
    }
  }
  return best;
}

bool text_holds(const objfile *of, const partial_symtab *pst, uint64_t pc) {
  return psymtab_text_low(of, pst) <= pc && pc < psymtab_text_high(of, pst);
}

}  // namespace

// Tries the address map first and then the plain ranges of tables the map does not cover.
// Overlapping ranges are told apart by comparing each table's nearest function with the minimal
// symbol's address; without a minimal symbol the first table that holds the pc is the answer.
// Deferred tables are not built here, so callers that want them considered build them before.
partial_symtab *psymtab_at_pc(objfile *of, uint64_t pc, obj_section *section,
                              bound_minimal_symbol msymbol) {
  if (!of->partial_symtabs) return nullptr;
  psymtab_storage &s = *of->partial_symtabs;
  uint64_t msym_addr = msymbol.minsym ? get_msymbol_address(msymbol.of, msymbol.minsym) : 0;
  if (s.psymtabs && s.psymtabs_addrmap) {
    // The map is keyed by unrelocated addresses, hence the subtraction.
    auto *pst =
        static_cast<partial_symtab *>(addrmap_find(s.psymtabs_addrmap, pc - text_offset(of)));
    if (pst) {
      // Overlay sections share run addresses, so the map's answer stands just when its nearest
      // function in SECTION is the minimal symbol; otherwise the range search below goes on.
      if (!(overlay_config.overlay_debugging && msymbol.minsym && section)) return pst;
      const partial_symbol *p = best_psymbol_at_pc(of, pst, pc, section);
      if (p && psymbol_address(of, p) == msym_addr) return pst;
    }
  }
  partial_symtab *first = nullptr;
  for (partial_symtab *pst = s.psymtabs; pst; pst = pst->next)
    if (!pst->psymtabs_addrmap_supported && text_holds(of, pst, pc)) {
      first = pst;
      break;
    }
  if (first == nullptr) return nullptr;
  if (!((of->flags & OBJF_UNORDERED_FUNCS) || section) || msymbol.minsym == nullptr) return first;
  partial_symtab *best = first;
  uint64_t best_addr = psymtab_text_low(of, first);
  for (partial_symtab *pst = first; pst; pst = pst->next) {
    if (!text_holds(of, pst, pc)) continue;
    const partial_symbol *p = best_psymbol_at_pc(of, pst, pc, section);
    if (p && psymbol_address(of, p) == msym_addr) return pst;
    uint64_t candidate = p ? psymbol_address(of, p) : psymtab_text_low(of, pst);
    // Without an exact match the highest starting point at or below the pc wins. For pc 0x1050, a
    // table from 0x1000 with a function there loses to one from 0x1040 without functions, whose
    // own start serves as the candidate.
    if (candidate > best_addr) {
      best = pst;
      best_addr = candidate;
    }
  }
  return best;
}

// ---- The quick-symbol functions

namespace {

// Whether a lookup in the domain can find a tag of a language that keeps
// tags apart.
separate_tags tags_of_domain(int domain) {
  return symbol_domain_satisfies(language_c, STRUCT_DOMAIN, domain) ? separate_tags::wanted
                                                                    : separate_tags::ignored;
}

// Deferred tables count as symbols although they are not on the list yet. The storage is looked at
// directly, so that asking does not create it.
int psym_has_symbols(const psymbol_reader &r, objfile *of) {
  return of->partial_symtabs && (of->partial_symtabs->psymtabs || r.has_deferred_psymtabs(of));
}

// Drops the resolved paths, so psymtab_fullname joins them again on next use. The null assignment
// matters, since the destructor frees the same field.
void psym_forget_cached_source_info(const psymbol_reader &r, objfile *of) {
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next) {
    std::free(pst->fullname);
    pst->fullname = nullptr;
  }
}

// Works in two passes: list the tables whose partial symbols have the name, then expand them in
// unit order until one gives a full definition. An opaque type is remembered and the search goes
// on: if unit 2 has just a declaration of a struct and unit 5 its definition, unit 5 is returned.
// With declarations alone, the last unit that has one is the result.
compunit_symtab *psym_lookup_symbol(const psymbol_reader &r, objfile *of, int block_index,
                                    const char *name, int domain) {
  lookup_name_info lookup(name, symbol_name_match_full);
  // A name that several units define answers from the first of them in
  // the file's order, read or not: never from whichever units happen to be
  // read already.  Identical globals are listed by their first unit only,
  // so that is the one order the tables can tell for globals too.
  std::vector<partial_symtab *> listing;
  for (partial_symtab *pst = r.tables(of, true, name, tags_of_domain(domain)); pst;
       pst = pst->next) {
    if (!find_partial_symbol_in_psymtab(of, pst, name, block_index == GLOBAL_BLOCK, domain))
      continue;
    listing.push_back(pst);
  }
  std::stable_sort(listing.begin(), listing.end(),
                   [](const partial_symtab *a, const partial_symtab *b) {
                     return a->unit_order < b->unit_order;
                   });
  compunit_symtab *best = nullptr;
  for (partial_symtab *pst : listing) {
    compunit_symtab *cust = psymtab_to_symtab(of, pst);
    if (cust == nullptr || cust->bv == nullptr) continue;
    symbol *opaque = nullptr;
    symbol *sym = block_find_symbol(cust->bv->blocks[block_index], name, domain,
                                    block_match_non_opaque_type_preferred, &opaque);
    if (sym && symbol_name_matches_lookup(sym, lookup)) return cust;
    if (opaque && symbol_name_matches_lookup(opaque, lookup)) best = cust;
  }
  return best;
}

void psym_print_stats(const psymbol_reader &r, objfile *of) {
  int unread = 0;
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next)
    if (!pst->readin) ++unread;
  printf_paged(zek_stdout, "  Number of psym tables (not yet expanded): %d\n", unread);
}

void psym_dump(const psymbol_reader &r, objfile *of) {
  r.build_tables(of);
  if (!psym_has_symbols(r, of)) return;
  puts_paged("Psymtabs:\n", zek_stdout);
  for (partial_symtab *pst = of->partial_symtabs->psymtabs; pst; pst = pst->next) {
    printf_paged(zek_stdout, "%s at %s, ", pst->filename, host_pointer_string(pst));
    mark_wrap_point("  ");
  }
  puts_paged("\n\n", zek_stdout);
}

// Checks both scopes and expands each unread table that has the name, not just the first.
void psym_expand_symtabs_for_function(const psymbol_reader &r, objfile *of, const char *name) {
  for (partial_symtab *pst = r.tables(of, true, name, tags_of_domain(VAR_DOMAIN)); pst;
       pst = pst->next) {
    if (pst->readin) continue;
    if (find_partial_symbol_in_psymtab(of, pst, name, true, VAR_DOMAIN) ||
        find_partial_symbol_in_psymtab(of, pst, name, false, VAR_DOMAIN))
      psymtab_to_symtab(of, pst);
  }
}

void psym_expand_all_symtabs(const psymbol_reader &r, objfile *of) {
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next) psymtab_to_symtab(of, pst);
}

void psym_expand_symtabs_with_fullname(const psymbol_reader &r, objfile *of, const char *fullname) {
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next) {
    if (pst->readin || pst->anonymous) continue;
    // The cheap base-name test first: the full path may touch the disk.
    if (file_name_compare(path_basename(fullname), path_basename(pst->filename)) != 0) continue;
    if (file_name_compare(psymtab_fullname(pst).c_str(), fullname) == 0) psymtab_to_symtab(of, pst);
  }
}

// Finds the table of a static-storage symbol at exactly this address; an address inside a larger
// object does not match. The sorted address map is made on first use from the complete set of
// tables, which is why they are built beforehand.
compunit_symtab *psym_find_compunit_symtab_by_address(const psymbol_reader &r, objfile *of,
                                                      uint64_t address) {
  r.tables(of, true);
  if (!of->partial_symtabs) return nullptr;
  psymtab_storage &s = *of->partial_symtabs;
  // An empty map doubles as the not-yet-built mark, so an objfile without such symbols is scanned
  // at each query.
  if (s.psym_address_map.empty()) {
    std::vector<uint64_t> seen;
    for (partial_symtab *pst = s.psymtabs; pst; pst = pst->next)
      for (bool global : {true, false}) {
        auto [first, last] = slice(s, pst, global);
        for (auto it = first; it != last; ++it)
          if ((*it)->aclass == LOC_STATIC && (*it)->section >= 0)
            s.psym_address_map.emplace_back(psymbol_address(of, *it), pst);
      }
    // First seen wins for an address held twice.
    std::stable_sort(s.psym_address_map.begin(), s.psym_address_map.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    s.psym_address_map.erase(
        std::unique(s.psym_address_map.begin(), s.psym_address_map.end(),
                    [](const auto &a, const auto &b) { return a.first == b.first; }),
        s.psym_address_map.end());
    s.psym_address_map.shrink_to_fit();
  }
  auto found = std::lower_bound(s.psym_address_map.begin(), s.psym_address_map.end(), address,
                                [](const auto &e, uint64_t a) { return e.first < a; });
  // With entries at 0x100 and 0x200, a query for 0x180 lands on 0x200 and is turned down here.
  if (found == s.psym_address_map.end() || found->first != address) return nullptr;
  return psymtab_to_symtab(of, found->second);
}

compunit_symtab *psym_find_pc_sect_compunit_symtab(const psymbol_reader &r, objfile *of,
                                                   bound_minimal_symbol msymbol, uint64_t pc,
                                                   obj_section *section, int warn_if_readin) {
  // The read comes first, so that the question about deferred tables is put to a reader that has
  // done its reading. A reader with deferred tables can then name the one for the pc without
  // building the others. Overlay lookups must compare candidates by function and section, so they
  // take the longer way with the tables built.
  read_partial_symbols(of, true);
  partial_symtab *pst = nullptr;
  if (r.has_deferred_psymtabs(of) &&
      !(overlay_config.overlay_debugging && msymbol.minsym && section)) {
    // The tables without a place in the map hold no range of their own.
    pst = r.table_at_pc(of, pc - text_offset(of));
  } else {
    r.build_tables(of);
    pst = psymtab_at_pc(of, pc, section, msymbol);
  }
  if (pst == nullptr) return nullptr;
  // Taken before the expansion, which would make a first read look like an old one.
  bool was_read = pst->readin;
  compunit_symtab *cust = psymtab_to_symtab(of, pst);
  // A unit read before whose symbols lack a pc of its range is damaged:
  // said once for it.
  if (warn_if_readin && was_read && !pst->pc_miss_reported) {
    pst->pc_miss_reported = true;
    complaint("%s covers pc %s but has no symbols there [in module %s]", pst->filename,
              address_string(pc), objfile_name(of));
  }
  return cust;
}

// The last table on the list that is not a header wins. new_psymtab_record adds at the front, so
// the end of the list is where the earliest records are.
symtab *psym_find_last_source_symtab(const psymbol_reader &r, objfile *of) {
  partial_symtab *last = nullptr;
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next) {
    const char *name = pst->filename;
    size_t len = std::strlen(name);
    // For a one-character name, name + len - 2 would point before the string.
    if (len <= 2 ||
        (std::strcmp(name + len - 2, ".h") != 0 && std::strcmp(name, "<<C++-namespaces>>") != 0))
      last = pst;
  }
  if (last == nullptr) return nullptr;
  // A unit may expand to nothing; it is then no source file.
  if (last->readin) return last->cust ? compunit_primary_filetab(last->cust) : nullptr;
  compunit_symtab *cust = psymtab_to_symtab(of, last);
  return cust ? compunit_primary_filetab(cust) : nullptr;
}

// Expands the psymtab and visits the file tables of the compunits it
// added; true when the callback stopped.
bool partial_map_expand_apply(objfile *of, const char *name, const char *real_path,
                              partial_symtab *pst, const quick_symtab_callback &callback) {
  zek_assert_as(pst->user == nullptr, "pst->user == NULL");
  if (pst->readin) return false;
  compunit_symtab *before = of->compunits;
  psymtab_to_symtab(of, pst);
  // The stretch from the new head of the compunit list up to the old head is what this expansion
  // added.
  return iterate_over_some_symtabs(name, real_path, of->compunits, before, callback);
}

// Tests the recorded file name, then the base name, then the joined full name and the real path.
// For name "lib/a.c" against file "a.c" in directory "/src/lib", the first test fails, the base
// names agree and "/src/lib/a.c" matches. Returns true as soon as the callback stops the walk.
bool psym_map_symtabs_matching_filename(const psymbol_reader &r, objfile *of, const char *name,
                                        const char *real_path,
                                        const quick_symtab_callback &callback) {
  const char *name_base = path_basename(name);
  partial_symtab *first;
  if (!basenames_may_differ && r.has_deferred_psymtabs(of)) {
    // A table of another base name never answers: only the units that
    // could hold one of this base name are built.
    read_partial_symbols(of, true);
    r.build_tables_for_files(of, [name_base](const char *file) {
      return file_name_compare(name_base, path_basename(file)) == 0;
    });
    first = of->partial_symtabs ? of->partial_symtabs->psymtabs : nullptr;
  } else {
    first = r.tables(of, true);
  }
  for (partial_symtab *pst = first; pst; pst = pst->next) {
    if (pst->user || pst->anonymous) continue;
    if (file_name_ends_with_path(pst->filename, name)) {
      if (partial_map_expand_apply(of, name, real_path, pst, callback)) return true;
      continue;
    }
    if (!basenames_may_differ && file_name_compare(name_base, path_basename(pst->filename)) != 0)
      continue;
    std::string full = psymtab_fullname(pst);
    if (file_name_ends_with_path(full.c_str(), name)) {
      if (partial_map_expand_apply(of, name, real_path, pst, callback)) return true;
      continue;
    }
    if (real_path) {
      zek_assert_as(name[0] == '/', "IS_ABSOLUTE_PATH (name)");
      zek_assert_as(real_path[0] == '/', "IS_ABSOLUTE_PATH (real_path)");
      if (file_name_compare(full.c_str(), real_path) == 0 &&
          partial_map_expand_apply(of, name, real_path, pst, callback))
        return true;
    }
  }
  return false;
}

bool partial_symbol_name_matches(const partial_symbol *p, const lookup_name_info &name) {
  return psymbol_matches(p, name);
}

// Scans the slice instead of bisecting it, since completion and looser matches need not lie
// together in sorted order.
bool slice_has_match(objfile *of, partial_symtab *pst, bool global, const lookup_name_info &name,
                     int domain) {
  auto [first, last] = slice(objfile_psymtabs(of), pst, global);
  for (auto it = first; it != last; ++it)
    if (symbol_domain_satisfies((*it)->lang, (*it)->domain, domain) &&
        partial_symbol_name_matches(*it, name))
      return true;
  return false;
}

// Tables not yet read are filtered by their partial symbols before expansion; those already read
// go straight to the full block search. The walk over the tables ends when the callback asks to
// stop.
void psym_map_matching_symbols(const psymbol_reader &r, objfile *of, const lookup_name_info &name,
                               int domain, int global, const quick_block_symbol_callback &callback,
                               int (*)(const char *, const char *)) {
  int which = global ? GLOBAL_BLOCK : STATIC_BLOCK;
  // A completion has just part of a name, which cannot select deferred tables, so null asks for
  // the whole set.
  const char *wanted = name.completion_mode() ? nullptr : name.name().c_str();
  for (partial_symtab *pst = r.tables(of, true, wanted, tags_of_domain(domain)); pst;
       pst = pst->next) {
    check_quit();
    if (!pst->readin && !slice_has_match(of, pst, global != 0, name, domain)) continue;
    compunit_symtab *cust = psymtab_to_symtab(of, pst);
    if (cust == nullptr || cust->bv == nullptr) continue;
    const block *b = cust->bv->blocks[which];
    // The block walker takes a plain function and a data pointer, so the callback's address
    // travels through DATA and is cast back inside.
    bool go_on = iterate_over_block_symbols(
        b, name, domain,
        [](block_symbol found, void *data) {
          return (*static_cast<const quick_block_symbol_callback *>(data))(found.sym, found.blk);
        },
        const_cast<void *>(static_cast<const void *>(&callback)));
    if (!go_on) return;
  }
}

// Decides by storage class, except for modules. Variables are whatever is neither a type nor a
// function, so constants and labels count among them. An unknown kind accepts nothing.
bool search_domain_accepts(const partial_symbol *p, int kind) {
  switch (kind) {
    case ALL_DOMAIN:
      return true;
    case VARIABLES_DOMAIN:
      return p->aclass != LOC_TYPEDEF && p->aclass != LOC_BLOCK;
    case FUNCTIONS_DOMAIN:
      return p->aclass == LOC_BLOCK;
    case TYPES_DOMAIN:
      return p->aclass == LOC_TYPEDEF;
    case MODULES_DOMAIN:
      return p->domain == MODULE_DOMAIN;
    default:
      return false;
  }
}

// Whether the search takes a tag (a typedef of the struct domain).
separate_tags search_finds_tags(int kind) {
  // Runs a made-up tag through the filter itself, so the two cannot disagree: the all and types
  // searches want tags, the others do not.
  partial_symbol tag{};
  tag.domain = STRUCT_DOMAIN;
  tag.aclass = LOC_TYPEDEF;
  return search_domain_accepts(&tag, kind) ? separate_tags::wanted : separate_tags::ignored;
}

// Whether the psymtab (or a shared one it depends on) holds a symbol the
// search wants; the answer is kept in its search state for this search.
bool search_psymtab_tree(partial_symtab *pst, objfile *of, int kind, const lookup_name_info &name,
                         const quick_symbol_matcher *symbol_matcher) {
  // The stored answer is reused without looking at the arguments, so the states have to be reset
  // before a search with other criteria.
  if (pst->search_state != PST_NOT_SEARCHED) return pst->search_state == PST_SEARCHED_AND_FOUND;
  // Provisional: dependencies that lead back here find nothing more.
  pst->search_state = PST_SEARCHED_AND_NOT_FOUND;
  for (int i = 0; i < pst->dependency_count; ++i) {
    // Just shared tables are followed, the ones the main loop skips; a hit in one is a reason to
    // expand this table. An ordinary dependency is searched on its own turn.
    partial_symtab *dep = pst->dependencies[i];
    if (dep && dep->user && search_psymtab_tree(dep, of, kind, name, symbol_matcher)) {
      pst->search_state = PST_SEARCHED_AND_FOUND;
      return true;
    }
  }
  psymtab_storage &s = objfile_psymtabs(of);
  // A table's symbols mostly share one language: its matcher is asked for
  // once, not per symbol.
  language matcher_lang = nr_languages;
  // nr_languages is no symbol's language, so the first symbol examined asks for a matcher.
  symbol_name_matcher_ftype matcher = nullptr;
  for (bool global : {true, false}) {
    auto [first, last] = slice(s, pst, global);
    for (auto it = first; it != last; ++it) {
      check_quit();
      const partial_symbol *p = *it;
      if (!search_domain_accepts(p, kind)) continue;
      if (p->lang != matcher_lang) {
        matcher = symbol_name_matcher_for(language_by_code(p->lang), name);
        matcher_lang = p->lang;
      }
      if (!matcher(psymbol_search_name(p), name, nullptr)) continue;
      // Searches by pattern see an Ada symbol's decoded name, as its full
      // symbol shows it.
      const char *shown = psymbol_search_name(p);
      if (p->lang == language_ada) {
        symbol probe;
        probe.linkage_name = p->linkage_name;
        probe.lang = language_ada;
        shown = symbol_source_name(&probe);
      }
      if (symbol_matcher && !(*symbol_matcher)(shown)) continue;
      pst->search_state = PST_SEARCHED_AND_FOUND;
      return true;
    }
  }
  return false;
}

// Picks tables by file first, then by symbol, and expands those that pass. Without a name the
// match-everything lookup is used. Tables already read are left out, and shared ones are reached
// through their users in search_psymtab_tree.
void psym_expand_symtabs_matching(const psymbol_reader &r, objfile *of,
                                  const quick_file_matcher *file_matcher,
                                  const lookup_name_info *name,
                                  const quick_symbol_matcher *symbol_matcher,
                                  const quick_expansion_notifier *notify, int kind) {
  const lookup_name_info &wanted = name ? *name : lookup_name_info::match_everything();
  lookup_name_info lookup(wanted.name(), wanted.match_type(), wanted.completion_mode(), true);
  partial_symtab *first =
      r.tables(of, true, name && !name->completion_mode() ? name->name().c_str() : nullptr,
               search_finds_tags(kind));
  // A loop of its own, because the search below enters dependencies further along the list, and a
  // mark left from an earlier search would answer for them.
  for (partial_symtab *pst = first; pst; pst = pst->next) pst->search_state = PST_NOT_SEARCHED;
  for (partial_symtab *pst = first; pst; pst = pst->next) {
    check_quit();
    if (pst->readin || pst->user) continue;
    if (file_matcher) {
      if (pst->anonymous) continue;
      bool match = (*file_matcher)(pst->filename, false);
      // The full path is joined just when the base name is accepted or when base names may differ.
      if (!match && (basenames_may_differ || (*file_matcher)(path_basename(pst->filename), true)))
        match = (*file_matcher)(psymtab_fullname(pst).c_str(), false);
      if (!match) continue;
    }
    if (!search_psymtab_tree(pst, of, kind, lookup, symbol_matcher)) continue;
    compunit_symtab *cust = psymtab_to_symtab(of, pst);
    if (notify) (*notify)(cust);
  }
}

// Reports the files of tables not yet read. The full name points into a local string, so the
// callback must copy it if it is needed later; it is null when not asked for.
void psym_map_symbol_filenames(const psymbol_reader &r, objfile *of,
                               const quick_file_name_callback &callback, bool need_fullname) {
  for (partial_symtab *pst = r.tables(of, true); pst; pst = pst->next) {
    if (pst->readin || pst->user || pst->anonymous) continue;
    std::string full;
    if (need_fullname) full = psymtab_fullname(pst);
    callback(pst->filename, need_fullname ? full.c_str() : nullptr);
  }
}

}  // namespace

// The queries below hand *this to the helpers above, which come back through tables and
// build_tables and so reach this reader's hooks for deferred tables.
bool psymbol_reader::has_symbols(objfile *of) const { return psym_has_symbols(*this, of); }
symtab *psymbol_reader::find_last_source_symtab(objfile *of) const {
  return psym_find_last_source_symtab(*this, of);
}
void psymbol_reader::forget_cached_source_info(objfile *of) const {
  psym_forget_cached_source_info(*this, of);
}
bool psymbol_reader::map_symtabs_matching_filename(objfile *of, const char *name,
                                                   const char *real_path,
                                                   const quick_symtab_callback &callback) const {
  return psym_map_symtabs_matching_filename(*this, of, name, real_path, callback);
}
compunit_symtab *psymbol_reader::lookup_symbol(objfile *of, int block_index, const char *name,
                                               int domain) const {
  return psym_lookup_symbol(*this, of, block_index, name, domain);
}
void psymbol_reader::print_stats(objfile *of) const { psym_print_stats(*this, of); }
void psymbol_reader::dump(objfile *of) const { psym_dump(*this, of); }
void psymbol_reader::expand_symtabs_for_function(objfile *of, const char *name) const {
  psym_expand_symtabs_for_function(*this, of, name);
}
void psymbol_reader::expand_all_symtabs(objfile *of) const { psym_expand_all_symtabs(*this, of); }
void psymbol_reader::expand_symtabs_with_fullname(objfile *of, const char *fullname) const {
  psym_expand_symtabs_with_fullname(*this, of, fullname);
}
void psymbol_reader::map_matching_symbols(objfile *of, const lookup_name_info &name, int domain,
                                          int global, const quick_block_symbol_callback &callback,
                                          int (*ordered_compare)(const char *,
                                                                 const char *)) const {
  psym_map_matching_symbols(*this, of, name, domain, global, callback, ordered_compare);
}
void psymbol_reader::expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                             const lookup_name_info *name,
                                             const quick_symbol_matcher *symbol_matcher,
                                             const quick_expansion_notifier *notify,
                                             int kind) const {
  psym_expand_symtabs_matching(*this, of, file_matcher, name, symbol_matcher, notify, kind);
}
compunit_symtab *psymbol_reader::find_pc_sect_compunit_symtab(objfile *of,
                                                              bound_minimal_symbol msymbol,
                                                              uint64_t pc, obj_section *section,
                                                              int warn_if_readin) const {
  return psym_find_pc_sect_compunit_symtab(*this, of, msymbol, pc, section, warn_if_readin);
}
compunit_symtab *psymbol_reader::find_compunit_symtab_by_address(objfile *of,
                                                                 uint64_t address) const {
  return psym_find_compunit_symtab_by_address(*this, of, address);
}
void psymbol_reader::map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                                          bool need_fullname) const {
  psym_map_symbol_filenames(*this, of, callback, need_fullname);
}

// Reads, then builds, then takes the head of the list. The head must come last: new records are
// put at the front, and a head taken earlier would miss them.
partial_symtab *psymbol_reader::tables(objfile *of, bool verbose, const char *name,
                                       separate_tags tags) const {
  read_partial_symbols(of, verbose);
  build_tables(of, name, tags);
  return first_table(of);
}

void psymbol_reader::build_tables(objfile *of, const char *name, separate_tags tags) const {
  if (!has_deferred_psymtabs(of)) return;
  log_reader_step(of, "qf->build_deferred_psymtabs (%s, \"%s\", %s)\n", objfile_short_name(of),
                  name ? name : "(all)", tags == separate_tags::wanted ? "tags" : "no tags");
  build_deferred_psymtabs(of, name, tags);
}

// Takes an unrelocated pc and calls the hook without testing for deferred tables;
// psym_find_pc_sect_compunit_symtab does that first.
partial_symtab *psymbol_reader::table_at_pc(objfile *of, uint64_t raw_pc) const {
  log_reader_step(of, "qf->deferred_psymtab_at_pc (%s, %s)\n", objfile_short_name(of),
                  prefixed_hex_string(raw_pc));
  partial_symtab *pst = deferred_psymtab_at_pc(of, raw_pc);
  log_reader_step(of, "qf->deferred_psymtab_at_pc (...) = %s\n", pst ? pst->filename : "NULL");
  return pst;
}

// Asks the hook for the tables whose file name MAY_MATCH accepts. The default hook ignores the
// test and asks for the whole set, so a caller still has to compare names.
void psymbol_reader::build_tables_for_files(
    objfile *of, const std::function<bool(const char *)> &may_match) const {
  if (!has_deferred_psymtabs(of)) return;
  log_reader_step(of, "qf->build_deferred_psymtabs_for_files (%s)\n", objfile_short_name(of));
  build_deferred_psymtabs_for_files(of, may_match);
}

// Does not start a read: with partial symbols unread, or nothing deferred, the answer is null.
partial_symtab *psymbol_reader::table_of_unit_range(objfile *of, uint64_t raw_pc) const {
  if (!(of->flags & OBJF_QUICK_SYMS_READ) || !has_deferred_psymtabs(of)) return nullptr;
  log_reader_step(of, "qf->deferred_psymtab_of_unit_range (%s, %s)\n", objfile_short_name(of),
                  prefixed_hex_string(raw_pc));
  partial_symtab *pst = deferred_psymtab_of_unit_range(of, raw_pc);
  log_reader_step(of, "qf->deferred_psymtab_of_unit_range (...) = %s\n",
                  pst ? pst->filename : "NULL");
  return pst;
}

// The defaults describe a reader that leaves nothing deferred: build_tables returns at once, and
// the lookups for a single deferred table give null.
bool psymbol_reader::has_deferred_psymtabs(objfile *) const { return false; }
void psymbol_reader::build_deferred_psymtabs(objfile *, const char *, separate_tags) const {}
partial_symtab *psymbol_reader::deferred_psymtab_at_pc(objfile *, uint64_t) const {
  return nullptr;
}
void psymbol_reader::build_deferred_psymtabs_for_files(
    objfile *of, const std::function<bool(const char *)> &) const {
  build_deferred_psymtabs(of, nullptr, separate_tags::wanted);
}
partial_symtab *psymbol_reader::deferred_psymtab_of_unit_range(objfile *, uint64_t) const {
  return nullptr;
}

const psymbol_reader psym_reader;

// ---- Maintenance commands

namespace {

// Each text brings its own comma and blank, so the caller can print the class right after it, and
// the ordinary variable domain adds nothing to the line.
const char *psymbol_domain_text(int domain) {
  switch (domain) {
    case 0:
      return "undefined domain, ";
    case VAR_DOMAIN:
      return "";
    case STRUCT_DOMAIN:
      return "struct domain, ";
    case MODULE_DOMAIN:
      return "module domain, ";
    case LABEL_DOMAIN:
      return "label domain, ";
    case COMMON_BLOCK_DOMAIN:
      return "common block domain, ";
    default:
      return "<invalid domain>, ";
  }
}

const char *psymbol_class_text(int aclass) {
  static const char *const names[] = {"undefined",
                                      "constant int",
                                      "static",
                                      "register",
                                      "pass by value",
                                      "pass by reference",
                                      "register address parameter",
                                      "stack parameter",
                                      "type",
                                      "label",
                                      "function",
                                      "constant bytes",
                                      "unresolved",
                                      "optimized out",
                                      "computed at runtime"};
  // The class number is the index: 8 gives "type" and 10 "function". The bound 15 is the length of
  // the table and has to change with it.
  return aclass >= 0 && aclass < 15 ? names[aclass] : "<invalid location>";
}

// Prints addresses as stored, without section offsets, while dump_psymtab shows the text range
// relocated.
void print_partial_symbols(objfile *of, partial_symtab *pst, bool global, ui_file *out) {
  psymtab_storage &s = objfile_psymtabs(of);
  int start = global ? pst->global_start : pst->static_start;
  int count = global ? pst->global_count : pst->static_count;
  if (count == 0) return;
  const auto &list = global ? s.global_psymbol_list : s.static_psymbol_list;
  printf_paged(out, "  %s partial symbols:\n", global ? "Global" : "Static");
  for (int i = start; i < start + count; ++i) {
    check_quit();
    const partial_symbol *p = list[size_t(i)];
    printf_paged(out, "    `%s'", p->linkage_name);
    if (p->demangled_name) printf_paged(out, "  `%s'", p->demangled_name);
    printf_paged(out, ", %s%s, %s\n", psymbol_domain_text(p->domain), psymbol_class_text(p->aclass),
                 address_string(p->raw_address));
  }
}

void dump_psymtab(objfile *of, partial_symtab *pst, ui_file *out) {
  if (pst->anonymous)
    printf_paged(out, "\nAnonymous partial symtab (%s) ", pst->filename);
  else
    printf_paged(out, "\nPartial symtab for source file %s ", pst->filename);
  printf_paged(out, "(object %s)\n\n", host_pointer_string(pst));
  printf_paged(out, "  Read from object file %s (%s)\n", objfile_name(of), host_pointer_string(of));
  if (pst->readin)
    printf_paged(out, "  Full symtab was read (at %s by function at %s)\n",
                 host_pointer_string(pst->cust), host_pointer_string(pst->reader));
  printf_paged(out, "  Symbols cover text addresses %s-%s\n",
               address_string(psymtab_text_low(of, pst)),
               address_string(psymtab_text_high(of, pst)));
  printf_paged(out, "  Address map supported - %s.\n",
               pst->psymtabs_addrmap_supported ? "yes" : "no");
  printf_paged(out, "  Depends on %d other partial symtabs.\n", pst->dependency_count);
  for (int i = 0; i < pst->dependency_count; ++i)
    printf_paged(out, "    %d %s %s\n", i, host_pointer_string(pst->dependencies[i]),
                 pst->dependencies[i]->filename);
  if (pst->user)
    printf_paged(out, "  Shared partial symtab with user %s\n", host_pointer_string(pst->user));
  print_partial_symbols(of, pst, true, out);
  print_partial_symbols(of, pst, false, out);
  printf_paged(out, "\n");
}

// Passed through addrmap_walk, whose callback is told where a range starts but not where it ends.
// previous_matched lets the next call print that end.
struct addrmap_dump {
  ui_file *out;
  const partial_symtab *only;
  bool previous_matched = false;
};

void dump_psymtab_addrmap(objfile *of, const partial_symtab *only, ui_file *out) {
  psymtab_storage &s = objfile_psymtabs(of);
  if (!s.psymtabs_addrmap) return;
  printf_paged(out, "%sddress map:\n", only ? "  A" : "Entire a");
  addrmap_dump d{out, only};
  addrmap_walk(
      s.psymtabs_addrmap,
      [](void *data, uint64_t start, void *obj) {
        auto *dd = static_cast<addrmap_dump *>(data);
        check_quit();
        const char *indent = dd->only ? "  " : "";
        // For a table mapped from 0x1000 and nothing from 0x1400, this prints the line for 0x1000
        // and then "0x1400 <ends here>". With no table chosen, each range is printed and the flag
        // stays false.
        if (!dd->only || obj == dd->only)
          printf_paged(dd->out, "  %s%s %s\n", indent, address_string(start),
                       host_pointer_string(obj));
        else if (dd->previous_matched)
          printf_paged(dd->out, "  %s%s <ends here>\n", indent, address_string(start));
        dd->previous_matched = dd->only && obj == dd->only;
        return 0;
      },
      &d);
}

// Dumps by pc, by source or without either, for the objfiles that pass the filter. A pc or source
// that matched nowhere raises an error, but after the loop, since a later objfile may still match.
void maint_print_psymbols_handler(const char *args, int) {
  maint_dump_options opts;
  zek_argv argv;
  parse_maint_dump_options(args, true, &opts, argv);
  uint64_t pc = 0;
  obj_section *section = nullptr;
  if (opts.pc) {
    pc = parse_eval_to_address(opts.pc);
    section = find_pc_section(pc);
  }
  bool printed_any = false;
  for (objfile *of : current_program_space()->objfiles) {
    if (!maint_objfile_passes(of, opts.objfile)) continue;
    // psymtab_at_pc looks at existing tables alone, so the deferred ones are built before it.
    complete_partial_symbols(of);
    bool printed_header = false;
    auto header = [&]() {
      if (printed_header) return;
      printf_paged(opts.out, "\nPartial symtabs for objfile %s\n", objfile_name(of));
      printed_header = true;
    };
    psymtab_storage &s = objfile_psymtabs(of);
    if (opts.pc) {
      // No minimal symbol is passed, so among overlapping plain ranges the first table found is
      // shown.
      if (partial_symtab *pst = psymtab_at_pc(of, pc, section, {})) {
        header();
        dump_psymtab(of, pst, opts.out);
        if (pst->psymtabs_addrmap_supported) dump_psymtab_addrmap(of, pst, opts.out);
        printed_any = true;
      }
      continue;
    }
    for (partial_symtab *pst = ensure_partial_symbols(of, true); pst; pst = pst->next) {
      if (opts.source && !file_name_ends_with_path(pst->filename, opts.source)) continue;
      header();
      dump_psymtab(of, pst, opts.out);
      if (pst->psymtabs_addrmap_supported) dump_psymtab_addrmap(of, pst, opts.out);
      printed_any = true;
    }
    if (!opts.source && s.psymtabs_addrmap) {
      printf_paged(opts.out, "\n");
      dump_psymtab_addrmap(of, nullptr, opts.out);
    }
  }
  if (!printed_any && opts.pc) raise_error("No partial symtab for address: %s", opts.pc);
  if (!printed_any && opts.source)
    raise_error("No partial symtab for source file: %s", opts.source);
}

// Prints the slice as an expression, such as (* (struct partial_symbol **) 0x5000 @ 3), which a
// debugger attached to this program can evaluate.
void print_slice_pointer(objfile *of, partial_symtab *pst, bool global) {
  psymtab_storage &s = objfile_psymtabs(of);
  int start = global ? pst->global_start : pst->static_start;
  int count = global ? pst->global_count : pst->static_count;
  const auto &list = global ? s.global_psymbol_list : s.static_psymbol_list;
  if (count == 0) {
    stdout_printf_paged("(none)\n");
    return;
  }
  stdout_printf_paged("(* (struct partial_symbol **) %s @ %d)\n",
                      host_pointer_string(list.data() + start), count);
}

// Lists the tables' fields without their symbols. The opening line of an objfile is held back
// until a table passes the filter, and the closing brace depends on the same flag, so the braces
// stay paired.
void maint_info_psymtabs_handler(const char *regexp, int) {
  dont_repeat_command();
  bool filtered = maint_compile_regexp(regexp);
  for (objfile *of : current_program_space()->objfiles) {
    bool printed_objfile = false;
    for (partial_symtab *pst = ensure_partial_symbols(of, true); pst; pst = pst->next) {
      check_quit();
      if (filtered && !maint_regexp_matches(pst->filename)) continue;
      if (!printed_objfile) {
        stdout_printf_paged("{ objfile %s ", objfile_name(of));
        mark_wrap_point("  ");
        stdout_printf_paged("((struct objfile *) %s)\n", host_pointer_string(of));
        printed_objfile = true;
      }
      stdout_printf_paged("  { psymtab %s ", pst->filename);
      mark_wrap_point("    ");
      stdout_printf_paged("((struct partial_symtab *) %s)\n", host_pointer_string(pst));
      stdout_printf_paged("    readin %s\n", pst->readin ? "yes" : "no");
      // Shows the cached path without joining it, so "(null)" means that none is cached at
      // present.
      stdout_printf_paged("    fullname %s\n", pst->fullname ? pst->fullname : "(null)");
      stdout_printf_paged("    text addresses %s -- %s\n",
                          address_string(psymtab_text_low(of, pst)),
                          address_string(psymtab_text_high(of, pst)));
      stdout_printf_paged("    psymtabs_addrmap_supported %s\n",
                          pst->psymtabs_addrmap_supported ? "yes" : "no");
      stdout_printf_paged("    globals ");
      print_slice_pointer(of, pst, true);
      stdout_printf_paged("    statics ");
      print_slice_pointer(of, pst, false);
      stdout_printf_paged("    dependencies ");
      if (pst->dependency_count == 0) {
        stdout_printf_paged("(none)\n");
      } else {
        stdout_printf_paged("{\n");
        for (int i = 0; i < pst->dependency_count; ++i)
          stdout_printf_paged("      psymtab %s ((struct partial_symtab *) %s)\n",
                              pst->dependencies[i]->filename,
                              host_pointer_string(pst->dependencies[i]));
        stdout_printf_paged("    }\n");
      }
      stdout_printf_paged("  }\n");
    }
    if (printed_objfile) stdout_printf_paged("}\n");
  }
}

// Compares tables with the compunits they were expanded to and prints the differences. It expands
// nothing itself: a table without a compunit gets just the range test.
void maint_check_psymtabs_handler(const char *, int) {
  for (objfile *of : current_program_space()->objfiles) {
    psymtab_storage &s = objfile_psymtabs(of);
    for (partial_symtab *pst = ensure_partial_symbols(of, true); pst; pst = pst->next) {
      check_quit();
      uint64_t low = psymtab_text_low(of, pst), high = psymtab_text_high(of, pst);
      if (high < low) {
        stdout_printf_paged("Psymtab %s covers bad range %s - %s\n", pst->filename,
                            address_string(low), address_string(high));
        continue;
      }
      compunit_symtab *cust = pst->cust;
      if (!cust || !cust->bv) continue;
      for (bool global : {false, true}) {
        const block *b = cust->bv->blocks[global ? GLOBAL_BLOCK : STATIC_BLOCK];
        const auto &list = global ? s.global_psymbol_list : s.static_psymbol_list;
        int start = global ? pst->global_start : pst->static_start;
        int count = global ? pst->global_count : pst->static_count;
        for (int i = start; i < start + count; ++i) {
          const partial_symbol *p = list[size_t(i)];
          // Symbols are looked up by the same name the partial tables are sorted by, and in the
          // matching scope's block.
          lookup_name_info name(psymbol_search_name(p), symbol_name_match_search_name);
          if (!block_lookup_symbol_primary(b, name, p->domain))
            stdout_printf_paged("%s symbol `%s' only found in %s psymtab\n",
                                global ? "Global" : "Static", p->linkage_name, pst->filename);
        }
      }
      const block *g = cust->bv->blocks[GLOBAL_BLOCK];
      // A table with a raw end of 0 is left out. Otherwise its range must lie within the global
      // block's: 0x1000 to 0x2000 against a block of 0x1000 to 0x1f00 is reported.
      if (pst->raw_text_high != 0 && (low < g->start || high > g->end))
        stdout_printf_paged("Psymtab %s covers %s - %s but symtab covers only %s - %s\n",
                            pst->filename, address_string(low), address_string(high),
                            address_string(g->start), address_string(g->end));
    }
  }
}

}  // namespace

void _initialize_psymtab() {
  add_command("psymbols", class_internals, maint_print_psymbols_handler,
              "Print dump of current partial symbol definitions.\n"
              "Usage: mt print psymbols [-objfile OBJFILE] [-pc ADDRESS] [--] [OUTFILE]\n"
              "       mt print psymbols [-objfile OBJFILE] [-source SOURCE] [--] [OUTFILE]\n"
              "Entries in the partial symbol table are dumped to file OUTFILE,\n"
              "or the terminal if OUTFILE is unspecified.\n"
              "If ADDRESS is provided, dump only the file for that address.\n"
              "If SOURCE is provided, dump only that file's symbols.\n"
              "If OBJFILE is provided, dump only that file's minimal symbols.",
              &cli_lists.maintenanceprintlist);
  add_command("psymtabs", class_internals, maint_info_psymtabs_handler,
              "List the partial symbol tables for all object files.\n"
              "This does not include information about individual partial symbols,\n"
              "just the symbol table structures themselves.",
              &cli_lists.maintenanceinfolist);
  add_command("check-psymtabs", class_internals, maint_check_psymtabs_handler,
              "Check consistency of currently expanded psymtabs versus symtabs.",
              &cli_lists.maintenancelist);
}
