// Symbol names and name matching: which name of a symbol each consumer
// uses, the search-name hashes the hashed dictionaries bucket by, and the
// matcher a language (or the default) applies to one symbol.
#include "zek/symtab/symbol_names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/safe_ctype.h"
#include "zek/cli/completer.h"
#include "zek/lang/cp_abi.h"
#include "zek/types/types.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/minsyms.h"
#include "zeksupport/symbol_compare.h"
#include "zek/lang/lookup_name.h"

// Interns linkage names together with their demangled forms, and hashes and matches the search
// names that lookups compare. symbol_set_names goes through symbol_store_names to
// symbol_store_names_hashed, which probes the file's table, demangles on a miss and returns a
// record whose strings the symbol then points to. On the lookup side, lookup_name_info caches one
// hash per language, and symbol_name_matches_lookup applies the matcher of the symbol's language
// to its search name. The name table lives in objfile_shared_data and is reached without a lock,
// while record_linkage_search_name takes a mutex for its own map.
const char *symbol_search_name(const symbol *sym) {
  return sym->lang == language_ada ? sym->linkage_name : symbol_source_name(sym);
}

// Folds case and keeps the last component: "pack__proc" clears the hash at "__p" and goes on from
// 'p', so it lands in the bucket of plain "proc". Names that do not fit the encoding go whole to
// minimal_symbol_name_hash_iw.
unsigned default_symbol_name_hash(const char *name) {
  const char *string = name;
  if (string[0] == '_') {
    if (std::strncmp(string, "_ada_", 5) != 0) return minimal_symbol_name_hash_iw(name);
    // "_ada_main" hashes as "main"; a name with another leading underscore has already returned
    // above.
    string += 5;
  }
  uint32_t hash = 0;
  for (const char *p = string; *p;) {
    switch (*p) {
      case '$':
      case '.':
      case 'X':
        // Stopping at the first character would give 0 for each such name and crowd them into one
        // bucket. Further in, the suffix is dropped: "fooX1" hashes as "foo".
        if (p == name) return minimal_symbol_name_hash_iw(name);
        return hash;
      case ' ':
      case '(':
        return minimal_symbol_name_hash_iw(name);
      case '_':
        if (p[1] == '_' && p != name) {
          char c = p[2];
          // A digit or the end of the string after "__" starts a suffix, not a component, so
          // "proc__2" hashes as "proc".
          if (!((c >= 'a' && c <= 'z') || c == 'O')) return hash;
          // Only the last component of P1__P2__...Pn counts.
          hash = 0;
          p += 2;
          continue;
        }
        break;
      case 'T':
        // Compares the whole remainder, so "TKB" is dropped at the end of a name and hashed as
        // ordinary letters elsewhere.
        if (std::strcmp(p, "TKB") == 0) return hash;
        break;
      default:
        break;
    }
    // Unsigned wraparound is part of the hash: "ab" gives 97 - 113 = -16, then -16 * 67 + 98 - 113
    // = -1087, both modulo 2^32.
    hash = hash * 67 + static_cast<uint32_t>(_sch_tolower[static_cast<unsigned char>(*p)]) - 113;
    ++p;
  }
  return hash;
}

unsigned language_search_name_hash(language lang, const char *search_name) {
  const language_defn *defn = language_by_code(lang);
  if (defn) return defn->la_name_hash(search_name);
  return default_symbol_name_hash(search_name);
}

unsigned lookup_name_info::search_name_hash(language lang) const {
  auto index = static_cast<size_t>(lang);
  // The flag is kept apart from the value because 0 is a valid hash; the default hash of an empty
  // name is 0.
  if (!m_hash_done[index]) {
    m_hash[index] = language_search_name_hash(lang, language_lookup_name(lang).c_str());
    m_hash_done[index] = true;
  }
  return m_hash[index];
}

bool default_symbol_name_matcher(const char *symbol_search_name,
                                 const lookup_name_info &lookup_name,
                                 completion_match_result *comp_match_res) {
  const std::string &name = lookup_name.name();
  strncmp_iw_mode mode = lookup_name.completion_mode() ? match_normal : match_params;
  completion_match_for_lcd *lcd = comp_match_res ? &comp_match_res->match_for_lcd : nullptr;
  if (compare_names_with_mode(symbol_search_name, name.c_str(), name.size(), mode, language_minimal,
                              lcd) != 0)
    return false;
  // Recorded after the comparison succeeds, so a failed candidate leaves the caller's match
  // untouched.
  if (comp_match_res) comp_match_res->match.set_match(symbol_search_name);
  return true;
}

symbol_name_matcher_ftype symbol_name_matcher_for(const language_defn *lang,
                                                  const lookup_name_info &lookup_name) {
  if (lang) return lang->la_symbol_name_matcher(lookup_name);
  return default_symbol_name_matcher;
}

bool symbol_name_matches_lookup(const symbol *sym, const lookup_name_info &lookup_name) {
  symbol_name_matcher_ftype matcher =
      symbol_name_matcher_for(language_by_code(sym->lang), lookup_name);
  return matcher(symbol_search_name(sym), lookup_name, nullptr);
}

// The caller frees the result with std::free. A definite language is the one tried and *lang keeps
// it; if no language claims the name, *lang ends as language_auto, even when it came in as
// unknown.
char *find_demangled_name_for_symbol(language *lang, const char *mangled) {
  if (*lang == language_unknown) *lang = language_auto;
  if (*lang != language_auto) {
    char *demangled = nullptr;
    language_sniff_from_mangled_name(language_by_code(*lang), mangled, &demangled);
    return demangled;
  }
  for (int code = 0; code < nr_languages; ++code) {
    char *demangled = nullptr;
    const language_defn *defn = language_by_code(static_cast<language>(code));
    if (defn && language_sniff_from_mangled_name(defn, mangled, &demangled)) {
      *lang = static_cast<language>(code);
      return demangled;
    }
  }
  return nullptr;
}

// Open addressing with each name's hash and bytes in its slot: a lookup
// touches the slot and the name, not a node and the record.  The cells
// come zeroed from calloc: a large table sized from the minimal symbols
// costs only the pages its names land in, not a pass clearing them all.
struct demangled_name_table {
  // A null record marks an empty cell, which is the state calloc leaves. The stored hash lets most
  // mismatches be rejected, and the table be regrown, without reading the name.
  struct slot {
    const char *name;
    demangled_name_record *record;
    uint32_t hash, length;
  };
  struct cells_deleter {
    // The cells come from calloc, so the array form of delete must not be used on them.
    void operator()(slot *cells) const { std::free(cells); }
  };
  std::unique_ptr<slot[], cells_deleter> slots;
  size_t size = 0;
  // Entries are never removed, which linear probing relies on: an emptied cell would cut off names
  // placed beyond it.
  size_t used = 0;

  static std::unique_ptr<slot[], cells_deleter> zeroed_cells(size_t n) {
    return std::unique_ptr<slot[], cells_deleter>(
        static_cast<slot *>(checked_calloc(n, sizeof(slot))));
  }
  // Room for the expected names at most three quarters full.
  explicit demangled_name_table(size_t expected) {
    // The size stays a power of two because size - 1 serves as the mask. For 100 expected names,
    // 64 and 128 cells allow 48 and 96, so 256 are taken.
    size_t n = 64;
    while (n / 4 * 3 < expected) n *= 2;
    slots = zeroed_cells(n);
    size = n;
  }
  // The name's slot, empty (null record) when it is not in the table.
  slot &find(std::string_view name, uint32_t hash) {
    size_t mask = size - 1;
    // Ends because the load limit in add keeps at least a quarter of the cells empty.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      slot &s = slots[i];
      if (!s.record) return s;
      // The empty test keeps a possibly null data pointer of an empty view away from memcmp.
      if (s.hash == hash && s.length == name.size() &&
          (name.empty() || std::memcmp(s.name, name.data(), name.size()) == 0))
        return s;
    }
  }
  // The slot must come from find for the same name with no add in between. Growth frees the old
  // cells, so no slot reference outlives this call. The name's bytes are not copied and must last
  // as long as the table.
  void add(slot &empty, std::string_view name, uint32_t hash, demangled_name_record *record) {
    empty = slot{name.data(), record, hash, static_cast<uint32_t>(name.size())};
    // With 64 cells the 49th name triggers the doubling.
    if (++used <= size / 4 * 3) return;
    std::unique_ptr<slot[], cells_deleter> old = zeroed_cells(size * 2);
    old.swap(slots);
    size_t old_size = size;
    size *= 2;
    size_t mask = size - 1;
    for (size_t k = 0; k < old_size; ++k) {
      const slot &s = old[k];
      if (!s.record) continue;
      // The names are already distinct, so reinsertion needs the stored hash and a free cell, with
      // no comparison.
      size_t i = s.hash & mask;
      while (slots[i].record) i = (i + 1) & mask;
      slots[i] = s;
    }
  }
};

void demangled_name_table_deleter::operator()(demangled_name_table *table) const { delete table; }

// std::hash may differ from one run of the program to the next, so these values must not be saved
// to disk.
uint32_t symbol_names_hash(std::string_view name) {
  return static_cast<uint32_t>(std::hash<std::string_view>{}(name));
}

void prefetch_symbol_names(objfile_shared_data *shared, uint32_t hash) {
  if (const demangled_name_table *table = shared->demangled_names.get())
    __builtin_prefetch(&table->slots[hash & (table->size - 1)]);
}

const demangled_name_record *symbol_store_names(objfile_shared_data *shared, std::string_view name,
                                                bool copy_name, language *lang) {
  return symbol_store_names_hashed(shared, name, symbol_names_hash(name), copy_name, lang);
}

const demangled_name_record *symbol_store_names_hashed(objfile_shared_data *shared,
                                                       std::string_view name, uint32_t hash,
                                                       bool copy_name, language *lang) {
  if (!shared->demangled_names) {
    // Leaves slack over the minimal symbols: 300 of them ask for room for 400 names, which gives
    // 1024 cells.
    size_t n = shared->msymbols.size();
    shared->demangled_names.reset(new demangled_name_table(std::max(n, (n + 2) / 3 * 4)));
  }
  demangled_name_table &table = *shared->demangled_names;
  // One lookup, the name hashed once, finds the name or the slot it takes.
  demangled_name_table::slot &slot = table.find(name, hash);
  // A Go symbol may demangle where an earlier reading of the name did not.
  if (slot.record && !(*lang == language_go && slot.record->demangled == nullptr)) {
    // A symbol that already has a definite language keeps it, even where the record holds another.
    if (*lang == language_unknown || *lang == language_auto) *lang = slot.record->lang;
    return slot.record;
  }
  // The Go retry also gets a new record rather than changing the old one, which earlier symbols
  // may still point to.
  auto *record = static_cast<demangled_name_record *>(
      obstack_alloc(&shared->storage, sizeof(demangled_name_record)));
  // Without copy_name the record points at the caller's bytes, which must outlive the file and,
  // since linkage_name is read as a C string, end in a null.
  const char *mangled = name.data();
  if (copy_name)
    mangled = static_cast<const char *>(obstack_copy0(&shared->storage, name.data(), name.size()));
  // A string_view need not be null-terminated, but the demanglers take a C string.
  std::string terminated(name);
  char *demangled = find_demangled_name_for_symbol(lang, terminated.c_str());
  record->mangled = mangled;
  record->length = name.size();
  // Read after demangling, which may have settled an unknown or automatic language.
  record->lang = *lang;
  record->demangled = nullptr;
  if (demangled) {
    record->demangled = static_cast<const char *>(
        obstack_copy0(&shared->storage, demangled, std::strlen(demangled)));
    std::free(demangled);
  }
  if (slot.record)
    slot.record = record;
  else
    table.add(slot, std::string_view(record->mangled, record->length), hash, record);
  return record;
}

void record_linkage_search_name(objfile_shared_data *shared, std::string_view linkage,
                                std::string_view search) {
  if (linkage.empty() || search.empty() || linkage == search) return;
  std::lock_guard<std::mutex> hold(shared->linkage_search_names_mutex);
  // try_emplace keeps the first search name recorded for a linkage name; later ones are ignored.
  shared->linkage_search_names.try_emplace(std::string(linkage), search);
}

void symbol_set_names(symbol *sym, std::string_view name, bool copy_name,
                      objfile_shared_data *shared) {
  const demangled_name_record *record = symbol_store_names(shared, name, copy_name, &sym->lang);
  sym->linkage_name = record->mangled;
  sym->source_name = record->demangled;
}

// For class "Foo", method "bar" and the const argument part "i" the result is "bar__C3Fooi"; a
// constructor of Foo taking "i" gives "__3Fooi". The caller frees the string with std::free.
char *build_old_style_method_physname(type *t, int method_index, int overload_index) {
  const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[method_index];
  const fn_field &f = list.fn_fields[overload_index];
  const char *physname = f.physname ? f.physname : "";
  const char *method = list.name ? list.name : "";
  const char *class_name = TYPE_NAME(t);
  auto copy = [](const std::string &text) {
    char *out = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
  };
  // These names are already complete and are returned as they are, as are the constructor and
  // destructor names below.
  if (std::strncmp(physname, "_Z", 2) == 0 || is_operator_name(method)) return copy(physname);
  if (is_constructor_name(physname) || is_destructor_name(physname) ||
      std::strncmp(physname, "__dt", 4) == 0)
    return copy(physname);
  std::string qualifiers = std::string(f.is_const ? "C" : "") + (f.is_volatile ? "V" : "");
  std::string class_part = "__" + qualifiers;
  // In the old mangling a leading 't' or 'Q' opens a template or qualified class name, so the
  // argument part already carries the class.
  bool with_class = class_name && physname[0] != 't' && physname[0] != 'Q';
  if (with_class) class_part += std::to_string(std::strlen(class_name));
  // A constructor's method name is the class name and is left out.
  bool is_constructor = class_name && std::strcmp(method, class_name) == 0;
  std::string result =
      (is_constructor ? "" : method) + class_part + (with_class ? class_name : "") + physname;
  return copy(result);
}
