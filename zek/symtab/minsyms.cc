// Minimal symbols: recording into bunches, installing (sort, compact,
// names on the worker pool, the two name hash tables), and the lookups by
// name and by pc over the objfiles of the current program space.
#include "zek/lang/cp_support.h"
#include "zek/symtab/minsyms.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <future>
#include <memory>
#include <strings.h>
#include <type_traits>

#include "libmoru/alloc.h"
#include "libmoru/hashtab.h"
#include "vof/file.h"
#include "vof/section.h"
#include "libmoru/safe_ctype.h"
#include "libmoru/strutil.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/installed_interface.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/thread_pool.h"
#include "zek/symtab/symbol_address.h"

namespace {

constexpr char zek_source_file[] = "zek/minsyms";

// Whether MATCHING, the objfile filter of the lookups, takes OF.
bool matching_objfile(objfile *of, objfile *matching) {
  return matching == nullptr || of == matching || of->separate_debug_objfile_backlink == matching;
}

// The search name: the demangled name for languages that demangle.
const char *msymbol_search_name(const minimal_symbol *m) { return msymbol_print_name(m); }

// Whether LANG's sniffer claims NAME: then *DEMANGLED is its heap
// demangled name.
bool claimed_by(const char *name, language lang, char **demangled) {
  *demangled = nullptr;
  if (language_sniff_from_mangled_name(language_by_code(lang), name, demangled)) return true;
  std::free(*demangled);
  *demangled = nullptr;
  return false;
}

// The language whose sniffer claims NAME, if any (the reader's language
// WANTED, or auto for any), with its heap demangled name.
bool claim_language(const char *name, language wanted, language *lang, char **demangled) {
  // Every form a sniffer claims starts with '_': most plain names stop at
  // one character test, not a string comparison per form.
  if (name[0] != '_') return false;
  char second = name[1];
  auto claim = [&](language l) {
    if (!claimed_by(name, l, demangled)) return false;
    *lang = l;
    return true;
  };
  // Objective-C's method symbols, "_i_" or "_c_" then the class.
  if (wanted == language_auto && (second == 'i' || second == 'c') && name[2] == '_')
    return claim(language_objc);
  // D's names: "_D" then the length of the first part of the qualified name.
  if ((wanted == language_auto || wanted == language_d) && second == 'D' && sch_isdigit(name[2]))
    return claim(language_d);
  if (wanted != language_auto && wanted != language_cplus) return false;
  if (second != 'Z') return false;
  return claim(language_cplus);
}

// Whether a language may claim NAME, by the forms claim_language tests.
bool may_be_claimed(const char *name) {
  if (name[0] != '_') return false;
  char second = name[1];
  return second == 'Z' || (second == 'D' && sch_isdigit(name[2])) ||
         ((second == 'i' || second == 'c') && name[2] == '_');
}

// Works out M's demangled name and language, keeping the name on the
// shared data's obstack.  The record is marked done last: a reader never
// sees the heap name.
void compute_names(minimal_symbol *m) {
  if (m->names_done) return;
  objfile_shared_data *d = m->names_storage;
  language lang;
  char *heap = nullptr;
  if (d && claim_language(m->linkage_name, m->lazy_lang, &lang, &heap)) {
    {
      // The obstack is shared with the workers of a whole-table pass.
      std::lock_guard<std::mutex> lock(d->names_mutex);
      m->lazy_demangled_name =
          static_cast<const char *>(obstack_copy0(&d->storage, heap, std::strlen(heap)));
    }
    std::free(heap);
    m->lazy_lang = lang;
  }
  m->names_done = true;
}

// The symbol tables' answer to a minimal symbol's first ask for its names.
class minimal_symbol_names final : public minimal_symbol_names_interface {
 public:
  void compute_names(const minimal_symbol *m) override {
    auto *record = const_cast<minimal_symbol *>(m);
    if (objfile_shared_data *d = record->names_storage; d && d->names_pending > 0)
      --d->names_pending;
    ::compute_names(record);
  }
};

// Runs CALLBACK over [first, last) on the worker pool: at most 16 threads,
// at least 10 elements a thread, the calling thread taking the last range.
// The worker threads a pass over the symbols may use: at most 16.
size_t worker_count() {
  size_t t = zek::thread_pool::g_thread_pool ? zek::thread_pool::g_thread_pool->thread_count() : 0;
  return std::min<size_t>(t, 16);
}

template <typename T, typename F>
void parallel_for_each(T *first, T *last, F callback) {
  size_t n = static_cast<size_t>(last - first);
  size_t t = worker_count();
  if (t <= 1) {
    callback(first, last);
    return;
  }
  if (n / t < 10) t = std::max<size_t>(n / 10, 1);
  size_t per = n / t;
  std::vector<std::future<void>> futures;
  T *start = first;
  for (size_t i = 0; i + 1 < t; ++i, start += per) {
    T *begin = start, *end = start + per;
    futures.push_back(zek::thread_pool::g_thread_pool->submit_task([=] { callback(begin, end); }));
  }
  callback(start, last);
  for (auto &f : futures) f.wait();
}

}  // namespace

void install_minimal_symbol_names() {
  static minimal_symbol_names answers;
  install_hooks<minimal_symbol_names_interface>(answers);
}

uint32_t minimal_symbol_name_hash(const char *name) {
  // h * 67 + c - 113 a character, taken two at a time: one multiply on
  // the chain a pair, not two.
  uint32_t h = 0;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(name);
  for (; p[0] && p[1]; p += 2)
    h = h * (67 * 67) + (static_cast<uint32_t>(sch_tolower(p[0])) - 113) * 67 +
        static_cast<uint32_t>(sch_tolower(p[1])) - 113;
  if (*p) h = h * 67 + static_cast<uint32_t>(sch_tolower(*p)) - 113;
  return h;
}

uint32_t minimal_symbol_name_hash_iw(const char *name) {
  uint32_t h = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p && *p != '(';
       ++p) {
    if (sch_isspace(*p)) continue;
    h = h * 67 + static_cast<uint32_t>(sch_tolower(*p)) - 113;
  }
  return h;
}

const char *msymbol_type_name(minimal_symbol_type type) {
  switch (type) {
    case mst_unknown:
      return "mst_unknown";
    case mst_text:
      return "mst_text";
    case mst_text_gnu_ifunc:
      return "mst_text_gnu_ifunc";
    case mst_slot_got_plt:
      return "mst_slot_got_plt";
    case mst_data:
      return "mst_data";
    case mst_bss:
      return "mst_bss";
    case mst_abs:
      return "mst_abs";
    case mst_solib_trampoline:
      return "mst_solib_trampoline";
    case mst_file_text:
      return "mst_file_text";
    case mst_file_data:
      return "mst_file_data";
    case mst_file_bss:
      return "mst_file_bss";
    default:
      return "mst_???";
  }
}

unsigned &symtab_create_debug() {
  static unsigned level = 0;
  return level;
}

unsigned &symbol_lookup_debug() {
  static unsigned level = 0;
  return level;
}

minimal_symbol_reader::minimal_symbol_reader(objfile *of) : m_objfile(of) {}

minimal_symbol_reader::~minimal_symbol_reader() {
  while (m_bunches) {
    bunch *next = m_bunches->next;
    delete m_bunches;
    m_bunches = next;
  }
}

void minimal_symbol_reader::reserve(size_t count) {
  if (m_packing || !m_block.empty() || m_bunches) return;
  m_block.reserve(count);
  advise_large_pages(m_block.data(), m_block.capacity() * sizeof(packed_record));
  m_packing = true;
}

void minimal_symbol_reader::record(const char *name, uint64_t address, minimal_symbol_type type) {
  int section = -1;
  switch (type) {
    case mst_text:
    case mst_text_gnu_ifunc:
    case mst_solib_trampoline:
    case mst_file_text:
      zek_assert_as(m_objfile->sect_index_text != -1, "sect_index_text not initialized");
      section = m_objfile->sect_index_text;
      break;
    case mst_data_gnu_ifunc:
    case mst_data:
    case mst_file_data:
      zek_assert_as(m_objfile->sect_index_data != -1, "sect_index_data not initialized");
      section = m_objfile->sect_index_data;
      break;
    case mst_bss:
    case mst_file_bss:
      section = m_objfile->sect_index_bss;
      break;
    default:
      break;
  }
  record_symbol(name, std::strlen(name), true, address, type, section);
}

minimal_symbol *minimal_symbol_reader::new_slot() {
  if (m_objfile->shared_data->msymbols_loaded) {
    m_discarded = minimal_symbol{};
    return &m_discarded;
  }
  if (m_packing) {
    if (m_open_count == 2)
      pack(m_open[m_open_next]);
    else
      ++m_open_count;
    minimal_symbol *m = &m_open[m_open_next];
    *m = minimal_symbol{};
    m_open_next ^= 1;
    return m;
  }
  if (m_bunch_fill == BUNCH_SIZE) {
    bunch *b = new bunch{};
    b->next = m_bunches;
    m_bunches = b;
    m_bunch_fill = 0;
  }
  minimal_symbol *m = &m_bunches->contents[m_bunch_fill++];
  *m = minimal_symbol{};
  return m;
}

void minimal_symbol_reader::pack(const minimal_symbol &m) {
  static_assert(sizeof(packed_record) * 2 == sizeof(minimal_symbol));
  zek_assert_as(m.lazy_demangled_name == nullptr && m.section == nullptr,
                "a read minimal symbol has no demangled name nor section yet");
  m_block.push_back(packed_record{m.linkage_name, m.filename, m.address, m.size, m.section_index,
                                  m.type, m.lazy_lang, m.has_size, m.made_by_reader, m.maybe_copied,
                                  m.names_done});
}

void minimal_symbol_reader::close_open_records() {
  if (m_open_count == 2) pack(m_open[m_open_next]);
  if (m_open_count >= 1) pack(m_open[m_open_next ^ 1]);
  m_open_count = 0;
}

minimal_symbol *minimal_symbol_reader::record_symbol(const char *name, size_t length,
                                                     bool copy_name, uint64_t address,
                                                     minimal_symbol_type type, int section) {
  std::string_view text(name, length);
  if (type == mst_file_text && (text == "ocra_compiled." || text == "ocra2_compiled."))
    return nullptr;
  vof *handle = m_objfile->ovof;
  if (!handle && current_program_space()->symfile_objfile)
    handle = current_program_space()->symfile_objfile->ovof;
  char leading = handle ? vof_leading_char(handle) : 0;
  if (leading && length > 0 && name[0] == leading) {
    ++name;
    --length;
    text.remove_prefix(1);
  }
  if (type == mst_file_text && text.starts_with("__tolk_compiled")) return nullptr;
  if (symtab_create_debug() >= 2)
    zek_stdout->print_formatted("Recording minsym:  %-21s  %18s  %4d  %.*s\n",
                                msymbol_type_name(type), prefixed_hex_string(address), section,
                                static_cast<int>(length), name);
  objfile_shared_data *d = m_objfile->shared_data;
  minimal_symbol *m = new_slot();
  if (copy_name) {
    m->linkage_name = static_cast<const char *>(obstack_copy0(&d->storage, name, length));
  } else {
    // The caller's name lives as long as the handle and is NUL-terminated
    // at LENGTH.
    m->linkage_name = name;
  }
  // Demangled when first asked: a name no language claims is done now.
  m->names_storage = d;
  m->names_done = !may_be_claimed(m->linkage_name);
  if (!m->names_done) ++m_claimables;
  m->address = address;
  m->section_index = section;
  m->type = type;
  if (!d->msymbols_loaded) ++d->recorded_msymbol_count;
  ++m_recorded;
  return m;
}

namespace {

// An array of N not cleared first: every element is written before use,
// all at once.
template <typename T>
std::unique_ptr<T[]> uncleared(size_t n) {
  std::unique_ptr<T[]> array(new T[n]);
  advise_large_pages(array.get(), n * sizeof(T));
  return array;
}

// The records' order by raw address, then linkage name (a nameless one
// first), then place in ALL (the order of recording): PLACE[k] is the
// index in ALL of the k-th, ADDRESS[k] its address, so that a walk in
// address order reads a record only where two addresses are the same.
struct address_order {
  std::unique_ptr<uint64_t[]> address;
  std::unique_ptr<uint32_t[]> place;
};

template <typename R>
address_order sort_by_address(const std::vector<R> &all) {
  const size_t n = all.size();
  address_order sorted{uncleared<uint64_t>(n), uncleared<uint32_t>(n)};
  uint64_t *address = sorted.address.get();
  uint32_t *place = sorted.place.get();
  if (n == 0) return sorted;
  // A 32-bit address above its place in one word: a stable radix sort of
  // the high halves, a pass per byte, leaves the places ascending at each
  // address.  The table of an executable holds its locals file by file
  // and its globals in hash order: no run to take advantage of.
  uint64_t *keys = address;
  uint32_t counts[4][256] = {};
  uint64_t wide = n > UINT32_MAX;
  for (size_t i = 0; i < n; ++i) {
    uint64_t a = all[i].address;
    wide |= a >> 32;
    keys[i] = a << 32 | i;
    for (int b = 0; b < 4; ++b) ++counts[b][(a >> (8 * b)) & 0xff];
  }
  if (wide == 0) {
    std::unique_ptr<uint64_t[]> spare = uncleared<uint64_t>(n);
    uint64_t *other = spare.get();
    for (int b = 0; b < 4; ++b) {
      const int shift = 32 + 8 * b;
      // A byte every address shares moves nothing.
      if (counts[b][(keys[0] >> shift) & 0xff] == n) continue;
      uint32_t next[256];
      uint32_t sum = 0;
      for (int v = 0; v < 256; ++v) {
        next[v] = sum;
        sum += counts[b][v];
      }
      for (size_t i = 0; i < n; ++i) {
        uint64_t k = keys[i];
        other[next[(k >> shift) & 0xff]++] = k;
      }
      std::swap(keys, other);
    }
    for (size_t i = 0; i < n; ++i) {
      place[i] = static_cast<uint32_t>(keys[i]);
      address[i] = keys[i] >> 32;
    }
  } else {
    for (size_t i = 0; i < n; ++i) place[i] = static_cast<uint32_t>(i);
    std::sort(place, place + n, [&](uint32_t a, uint32_t b) {
      return all[a].address != all[b].address ? all[a].address < all[b].address : a < b;
    });
    for (size_t i = 0; i < n; ++i) address[i] = all[place[i]].address;
  }
  // Equal addresses are few and their runs short: sorted by name there.
  auto by_name = [&](uint32_t a, uint32_t b) {
    const char *x = all[a].linkage_name, *y = all[b].linkage_name;
    if (!x || !y) return x != y ? !x : a < b;
    int c = std::strcmp(x, y);
    return c != 0 ? c < 0 : a < b;
  };
  for (size_t i = 0; i + 1 < n;) {
    size_t j = i + 1;
    while (j < n && address[j] == address[i]) ++j;
    if (j - i > 1) std::sort(place + i, place + j, by_name);
    i = j;
  }
  return sorted;
}

// The first COUNT records in the order ORDER gives (the record ORDER[k]
// goes to k), gathered into a new array: the reads lie anywhere, each
// asked of memory a few records ahead, the writes follow one another.  In
// place, along the permutation's cycles, each read waited on the one
// before it: a quarter of a 980,000-symbol load.  VISIT, unless null, is
// called with each record gathered, in order, a few records after its
// write: its name, asked of memory at the write, has arrived by then.
template <typename R, typename Make, typename Visit>
std::vector<minimal_symbol> gather_in_order(const std::vector<R> &all, const uint32_t *order,
                                            size_t count, Make make, Visit visit) {
  constexpr size_t ahead = 16;
  constexpr size_t lag = 8;
  constexpr bool visited = !std::is_same_v<Visit, std::nullptr_t>;
  std::vector<minimal_symbol> out;
  out.reserve(count);
  advise_large_pages(out.data(), out.capacity() * sizeof(minimal_symbol));
  for (size_t i = 0; i < count; ++i) {
    if (i + ahead < count) {
      const char *next = reinterpret_cast<const char *>(&all[order[i + ahead]]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + sizeof(R) - 1);
    }
    out.push_back(make(all[order[i]]));
    if constexpr (visited) {
      __builtin_prefetch(out.back().linkage_name);
      if (i >= lag) visit(&out[i - lag]);
    }
  }
  if constexpr (visited)
    for (size_t i = count > lag ? count - lag : 0; i < count; ++i) visit(&out[i]);
  return out;
}

// The words a C++ linkage name may spell as names, for a search of
// demangled names to tell that no name spells the word it looks for.  A
// name is spelled as its length, then its characters: after each digit,
// the stretch that the digits from there on announce is a word (most are
// not names, but no name is missed, whatever the digits before it).  A
// word's hash reads its first and last bytes, up to eight each: words
// alike there share a bit, which only costs the search its pass.
uint64_t spelled_word_hash(const char *word, size_t length) {
  uint64_t first, last;
  if (length >= 8) {
    std::memcpy(&first, word, 8);
    std::memcpy(&last, word + length - 8, 8);
  } else if (length >= 4) {
    uint32_t a, b;
    std::memcpy(&a, word, 4);
    std::memcpy(&b, word + length - 4, 4);
    first = a;
    last = b;
  } else {
    const auto *w = reinterpret_cast<const unsigned char *>(word);
    first = length == 0 ? 0 : w[0] | uint64_t{w[length / 2]} << 8 | uint64_t{w[length - 1]} << 16;
    last = 0;
  }
  uint64_t h = (first * 0x9e3779b97f4a7c15u) ^ (last * 0xc2b2ae3d27d4eb4fu) ^ length;
  return h ^ (h >> 29) ^ (h >> 47);
}

// Files the words of the C++ linkage name NAME in the COUNT words of bits
// WORDS (with atomic writes where workers share them); false for another
// name, or one holding a character no mangled name does (a clone's
// suffix), whose demangling may show words it does not spell.
template <bool shared>
bool note_spelled_words(uint64_t *words, size_t count, const char *name) {
  if (name[0] != '_' || name[1] != 'Z') return false;
  const auto *p = reinterpret_cast<const unsigned char *>(name) + 2;
  const unsigned char *end = p + std::strlen(name + 2);
  const uint64_t mask = count * 64 - 1;
  while (p < end) {
    const unsigned c = *p;
    if (c - '0' >= 10) {
      if ((c | 0x20) - 'a' >= 26 && c != '_') return false;
      ++p;
      continue;
    }
    const unsigned char *run = p;
    do ++p;
    while (p < end && *p - '0' < 10u);
    // The number each digit of the run starts, from the last digit's up:
    // each is at least the one before, so the first too long ends them.
    const size_t room = static_cast<size_t>(end - p);
    size_t length = 0, scale = 1;
    for (const unsigned char *from = p; from-- > run; scale *= 10) {
      length += (*from - '0') * scale;
      if (length > room || scale > room) break;
      if (length == 0) continue;
      const uint64_t bit = spelled_word_hash(reinterpret_cast<const char *>(p), length) & mask;
      if constexpr (shared)
        __atomic_fetch_or(&words[bit / 64], uint64_t{1} << (bit % 64), __ATOMIC_RELAXED);
      else
        words[bit / 64] |= uint64_t{1} << (bit % 64);
    }
  }
  return true;
}

}  // namespace

bool msymbols_may_spell(const objfile_shared_data *d, std::string_view word) {
  const size_t count = d->spelled_words.size();
  if (count == 0) return true;
  const uint64_t bit = spelled_word_hash(word.data(), word.size()) & (count * 64 - 1);
  return (d->spelled_words[bit / 64] >> (bit % 64)) & 1;
}

// Every record in one array, in the order of recording after the installed
// ones.
std::vector<minimal_symbol> minimal_symbol_reader::take_records() {
  objfile_shared_data *d = m_objfile->shared_data;
  std::vector<bunch *> bunches;
  for (bunch *b = m_bunches; b; b = b->next) bunches.push_back(b);
  size_t total = d->msymbols.size() + m_block.size() +
                 (bunches.empty() ? 0 : (bunches.size() - 1) * BUNCH_SIZE + m_bunch_fill);
  std::vector<minimal_symbol> all;
  all.reserve(total);
  all.insert(all.end(), d->msymbols.begin(), d->msymbols.end());
  std::vector<minimal_symbol>().swap(d->msymbols);
  for (const packed_record &r : m_block) all.push_back(unpack(r));
  std::vector<packed_record>().swap(m_block);
  m_packing = false;
  for (size_t i = bunches.size(); i-- > 0;) {
    int fill = bunches[i] == m_bunches ? m_bunch_fill : BUNCH_SIZE;
    all.insert(all.end(), bunches[i]->contents, bunches[i]->contents + fill);
    delete bunches[i];
  }
  m_bunches = nullptr;
  m_bunch_fill = BUNCH_SIZE;
  return all;
}

void minimal_symbol_reader::install() {
  objfile_shared_data *d = m_objfile->shared_data;
  if (d->msymbols_loaded || m_recorded == 0) return;
  if (symtab_create_debug())
    zek_stdlog->print_formatted("Installing %d minimal symbols of objfile %s.\n", m_recorded,
                                objfile_name(m_objfile));
  close_open_records();
  if (d->msymbols.empty() && !m_bunches) {
    install_records(m_block, false, m_claimables,
                    [this](const packed_record &r) { return unpack(r); });
    std::vector<packed_record>().swap(m_block);
    m_packing = false;
    return;
  }
  bool had_symbols = !d->msymbols.empty();
  std::vector<minimal_symbol> all = take_records();
  // The installed symbols' claimable names are not counted: all may be.
  install_records(all, had_symbols, all.size(), [](const minimal_symbol &m) { return m; });
}

minimal_symbol minimal_symbol_reader::unpack(const packed_record &r) const {
  minimal_symbol m;
  m.linkage_name = r.linkage_name;
  m.filename = r.filename;
  m.address = r.address;
  m.size = r.size;
  m.section_index = r.section_index;
  m.type = r.type;
  m.lazy_lang = r.lazy_lang;
  m.has_size = r.has_size;
  m.made_by_reader = r.made_by_reader;
  m.maybe_copied = r.maybe_copied;
  m.names_done = r.names_done;
  m.names_storage = m_objfile->shared_data;
  return m;
}

template <typename R, typename Make>
void minimal_symbol_reader::install_records(std::vector<R> &all, bool had_symbols,
                                            size_t claimables, Make make) {
  objfile_shared_data *d = m_objfile->shared_data;
  const size_t n = all.size();
  address_order sorted = sort_by_address(all);
  const uint64_t *address = sorted.address.get();
  uint32_t *order = sorted.place.get();
  // Compact: the same name at the same address and section is one symbol.
  // The kept come first in ORDER.
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + 1 < n && address[i + 1] == address[i]) {
      R &a = all[order[i]];
      R &b = all[order[i + 1]];
      if (a.section_index == b.section_index && a.linkage_name && b.linkage_name &&
          std::strcmp(a.linkage_name, b.linkage_name) == 0) {
        if (b.type == mst_unknown) b.type = a.type;
        continue;
      }
    }
    order[kept++] = order[i];
  }
  sorted.address.reset();
  if (had_symbols) std::fill(std::begin(d->msymbol_hash), std::end(d->msymbol_hash), nullptr);
  d->demangled_hash_built = false;
  d->search_hash_languages = 0;
  d->claimable_names = false;
  d->claimable_other_names = false;
  d->method_names = false;
  d->names_pending = 0;

  // Thirty-two bits a claimable name: a name spells several words (after
  // each digit run, the stretch it announces, most of them no name), and a
  // table much fuller lets a lookup's word through by chance.
  size_t word_count = 8;
  while (word_count < claimables / 2) word_count *= 2;
  d->spelled_words.assign(word_count, 0);
  d->unspelled_claimables.clear();
  uint64_t *words = d->spelled_words.data();

  // Whether M's name may be claimed, or was, and so read by a search of
  // demangled names.
  auto claimable = [](const minimal_symbol *m) { return !m->names_done || m->lazy_demangled_name; };
  // Each symbol at the head of its bucket, walking up the array: a chain
  // lists its symbols from the highest index down.
  auto link = [d](minimal_symbol *m, uint32_t hash) {
    m->search_chain_next = nullptr;
    unsigned b = hash % MINIMAL_SYMBOL_HASH_SIZE;
    m->name_chain_next = d->msymbol_hash[b];
    d->msymbol_hash[b] = m;
    if (!m->names_done) ++d->names_pending;
    if (!m->names_done || m->lazy_demangled_name) {
      d->claimable_names = true;
      const char *name = m->linkage_name;
      if (!name || name[0] != '_' || name[1] != 'Z') d->claimable_other_names = true;
    }
  };
  if (worker_count() <= 1) {
    // No workers: each record is linked as it is gathered, in address
    // order, where its name lies anywhere in the string table.
    bool method_names = false;
    minimal_symbol *base = nullptr;
    d->msymbols = gather_in_order(all, order, kept, make, [&](minimal_symbol *m) {
      link(m, minimal_symbol_name_hash(m->linkage_name));
      method_names |= names_objc_method(m->linkage_name);
      if (!base) base = m;
      if (claimable(m) && !note_spelled_words<false>(words, word_count, m->linkage_name))
        d->unspelled_claimables.push_back(static_cast<uint32_t>(m - base));
    });
    d->method_names = method_names;
    return;
  }
  d->msymbols = gather_in_order(all, order, kept, make, nullptr);
  sorted.place.reset();
  std::vector<R>().swap(all);
  minimal_symbol *base = d->msymbols.data();
  minimal_symbol *end = base + d->msymbols.size();
  // In address order the names lie all over the string table: each is
  // asked of memory a few symbols ahead.
  constexpr ptrdiff_t ahead = 8;
  std::unique_ptr<uint32_t[]> hashes = uncleared<uint32_t>(d->msymbols.size());
  std::atomic<bool> any_method{false};
  std::atomic<bool> any_unspelled{false};
  parallel_for_each(base, end, [&](minimal_symbol *first, minimal_symbol *last) {
    bool methods = false, unspelled = false;
    for (minimal_symbol *m = first; m < last; ++m) {
      if (last - m > ahead) __builtin_prefetch(m[ahead].linkage_name);
      hashes[static_cast<size_t>(m - base)] = minimal_symbol_name_hash(m->linkage_name);
      methods |= names_objc_method(m->linkage_name);
      if (claimable(m) && !note_spelled_words<true>(words, word_count, m->linkage_name))
        unspelled = true;
    }
    if (methods) any_method = true;
    if (unspelled) any_unspelled = true;
  });
  for (minimal_symbol *m = base; m < end; ++m) link(m, hashes[static_cast<size_t>(m - base)]);
  d->method_names = any_method;
  if (any_unspelled)
    for (minimal_symbol *m = base; m < end; ++m)
      if (claimable(m) && !note_spelled_words<false>(words, word_count, m->linkage_name))
        d->unspelled_claimables.push_back(static_cast<uint32_t>(m - base));
}

namespace {

// The table of demangled names, made when a search first needs it: every
// name demangled, on the worker pool.
void ensure_demangled_hash(objfile_shared_data *d) {
  if (d->demangled_hash_built) return;
  d->demangled_hash_built = true;
  d->names_pending = 0;
  std::fill(std::begin(d->msymbol_demangled_hash), std::end(d->msymbol_demangled_hash), nullptr);
  std::unique_ptr<uint32_t[]> hashes = uncleared<uint32_t>(d->msymbols.size());
  minimal_symbol *base = d->msymbols.data();
  parallel_for_each(base, base + d->msymbols.size(),
                    [&](minimal_symbol *first, minimal_symbol *last) {
                      for (minimal_symbol *m = first; m < last; ++m) {
                        compute_names(m);
                        if (m->lazy_demangled_name)
                          hashes[static_cast<size_t>(m - base)] =
                              minimal_symbol_name_hash_iw(m->lazy_demangled_name);
                      }
                    });
  for (size_t i = 0; i < d->msymbols.size(); ++i) {
    minimal_symbol *m = &d->msymbols[i];
    m->search_chain_next = nullptr;
    if (!m->lazy_demangled_name) continue;
    d->search_hash_languages |= 1u << m->lazy_lang;
    unsigned s = hashes[i] % MINIMAL_SYMBOL_HASH_SIZE;
    m->search_chain_next = d->msymbol_demangled_hash[s];
    d->msymbol_demangled_hash[s] = m;
  }
}

bool is_identifier_char(char c) { return sch_isalnum(c) || c == '_' || c == '$'; }

}  // namespace

std::string_view minimal_symbol_name_needle(std::string_view name) {
  if (case_sensitivity != case_sensitive_on || name.find("operator") != std::string_view::npos)
    return {};
  std::string_view part;
  if (!cp_outer_last_component(name, &part)) return {};
  while (!part.empty() && sch_isspace(part.back())) part.remove_suffix(1);
  // The identifier that ends it: what comes right before a demangled
  // name's parameters, or its end, is the end of the entity's own name.
  size_t begin = part.size();
  while (begin > 0 && is_identifier_char(part[begin - 1])) --begin;
  std::string_view word = part.substr(begin);
  if (word.empty() || sch_isdigit(word[0])) return {};
  // Words the demangler prints without the mangled name spelling them:
  // the built-in types, the standard library's abbreviations and the words
  // of its special names.
  static constexpr std::string_view unspelled[] = {
      "JArray",     "_Accum",         "_Bool",         "_Complex",      "_Fract",
      "_Imaginary", "_Sat",           "__float128",    "__int128",      "allocator",
      "auto",       "basic_iostream", "basic_istream", "basic_ostream", "basic_string",
      "bool",       "boolean",        "byte",          "char",          "char16_t",
      "char32_t",   "char8_t",        "char_traits",   "const",         "decimal128",
      "decimal32",  "decimal64",      "decltype",      "delete",        "double",
      "false",      "float",          "half",          "int",           "iostream",
      "istream",    "java",           "literal",       "long",          "new",
      "none",       "nullptr_t",      "ostream",       "resource",      "restrict",
      "short",      "signed",         "std",           "string",        "this",
      "throw",      "true",           "unsigned",      "void",          "volatile",
      "wchar_t"};
  for (std::string_view w : unspelled)
    if (word == w) return {};
  return word;
}

bool msymbol_may_demangle_to(const minimal_symbol *m, const char *needle) {
  if (m->names_done) return m->lazy_demangled_name != nullptr;
  // A C++ name spells the identifier that ends its demangled name's
  // entity; the other forms are demangled to be told.
  const char *name = m->linkage_name;
  if (!needle || !*needle || name[0] != '_' || name[1] != 'Z') return true;
  return std::strstr(name + 2, needle) != nullptr;
}

// ---- Lookups

namespace {

struct lookup_candidates {
  bound_minimal_symbol external, file_local, trampoline;
  void consider(const char *sfile, objfile *of, minimal_symbol *m) {
    if (msymbol_is_file_local(m)) {
      if (!sfile || std::strcmp(path_basename(m->filename), sfile) == 0) file_local = {m, of};
    } else if (m->type == mst_solib_trampoline) {
      if (!trampoline.minsym) trampoline = {m, of};
    } else {
      external = {m, of};
    }
  }
};

int compare_names(const char *a, const char *b) {
  return case_sensitivity == case_sensitive_on ? std::strcmp(a, b) : strcasecmp(a, b);
}

// Whether the search name matches NAME, ignoring parameters and blanks.
bool search_name_matches(const char *search, const char *name) {
  size_t n = std::strlen(name);
  if (std::strncmp(search, name, n) != 0) return false;
  return search[n] == '\0' || (search[n] == '(' && std::strchr(name, '(') == nullptr);
}

}  // namespace

bound_minimal_symbol lookup_minimal_symbol(const char *name, const char *sfile, objfile *objf) {
  unsigned bucket = minimal_symbol_name_hash(name) % MINIMAL_SYMBOL_HASH_SIZE;
  if (sfile) sfile = path_basename(sfile);
  lookup_candidates found;
  for (objfile *of : current_program_space()->objfiles) {
    if (found.external.minsym) break;
    if (!matching_objfile(of, objf)) continue;
    if (symbol_lookup_debug())
      zek_stdlog->print_formatted("lookup_minimal_symbol (%s, %s, %s)\n", name,
                                  sfile ? sfile : "NULL", objfile_short_name(of));
    objfile_shared_data *d = of->shared_data;
    for (minimal_symbol *m = d->msymbol_hash[bucket]; m && !found.external.minsym;
         m = m->name_chain_next)
      if (compare_names(m->linkage_name, name) == 0) found.consider(sfile, of, m);
    if (found.external.minsym || !d->claimable_names) continue;
    // A few searches pass over the names that cannot match; one that keeps
    // coming back, or comes once every name is demangled, makes the table
    // of demangled names.
    constexpr unsigned scans_before_table = 16;
    if (std::string needle(minimal_symbol_name_needle(name));
        !needle.empty() && !d->demangled_hash_built && d->names_pending > 0 &&
        d->demangled_name_scans < scans_before_table) {
      ++d->demangled_name_scans;
      // Newest first, as the table of demangled names chains them; only
      // names that can match are demangled.
      auto visit = [&](minimal_symbol *m) {
        if (msymbol_may_demangle_to(m, needle.c_str()) && msymbol_demangled_name(m) &&
            search_name_matches(msymbol_search_name(m), name))
          found.consider(sfile, of, m);
      };
      if (msymbols_may_spell(d, needle)) {
        for (size_t i = d->msymbols.size(); i-- > 0 && !found.external.minsym;)
          visit(&d->msymbols[i]);
      } else {
        // No C++ name spells the word: only the others may match.
        const std::vector<uint32_t> &others = d->unspelled_claimables;
        for (size_t k = others.size(); k-- > 0 && !found.external.minsym;)
          visit(&d->msymbols[others[k]]);
      }
      continue;
    }
    ensure_demangled_hash(d);
    if (d->search_hash_languages) {
      unsigned s = minimal_symbol_name_hash_iw(name) % MINIMAL_SYMBOL_HASH_SIZE;
      for (minimal_symbol *m = d->msymbol_demangled_hash[s]; m && !found.external.minsym;
           m = m->search_chain_next)
        if (search_name_matches(msymbol_search_name(m), name)) found.consider(sfile, of, m);
    }
  }
  bound_minimal_symbol result = found.external.minsym     ? found.external
                                : found.file_local.minsym ? found.file_local
                                                          : found.trampoline;
  if (symbol_lookup_debug()) {
    const char *kind = found.external.minsym     ? "external"
                       : found.file_local.minsym ? "file-local"
                                                 : "trampoline";
    if (result.minsym)
      zek_stdlog->print_formatted("lookup_minimal_symbol (...) = %s (%s)\n",
                                  host_pointer_string(result.minsym), kind);
    else
      zek_stdlog->print_formatted("lookup_minimal_symbol (...) = NULL\n");
  }
  return result;
}

bound_minimal_symbol find_text_msymbol_by_name(const char *name, objfile *objf) {
  unsigned bucket = minimal_symbol_name_hash(name) % MINIMAL_SYMBOL_HASH_SIZE;
  bound_minimal_symbol local;
  for (objfile *of : current_program_space()->objfiles) {
    if (!matching_objfile(of, objf)) continue;
    for (minimal_symbol *m = of->shared_data->msymbol_hash[bucket]; m; m = m->name_chain_next) {
      if (std::strcmp(m->linkage_name, name) != 0) continue;
      if (m->type == mst_text || m->type == mst_text_gnu_ifunc) return {m, of};
      if (m->type == mst_file_text) local = {m, of};
    }
  }
  return local;
}

bound_minimal_symbol find_msymbol_at_address_named(uint64_t pc, const char *name, objfile *objf) {
  unsigned bucket = minimal_symbol_name_hash(name) % MINIMAL_SYMBOL_HASH_SIZE;
  for (objfile *of : current_program_space()->objfiles) {
    if (!matching_objfile(of, objf)) continue;
    for (minimal_symbol *m = of->shared_data->msymbol_hash[bucket]; m; m = m->name_chain_next)
      if (get_msymbol_address(of, m) == pc && std::strcmp(m->linkage_name, name) == 0)
        return {m, of};
  }
  return {};
}

minimal_symbol *find_data_msymbol_by_linkage_name(const char *name, objfile *of) {
  unsigned bucket = minimal_symbol_name_hash(name) % MINIMAL_SYMBOL_HASH_SIZE;
  for (objfile *o : objfile_and_separate_debug(of))
    for (minimal_symbol *m = o->shared_data->msymbol_hash[bucket]; m; m = m->name_chain_next)
      if ((m->type == mst_data || m->type == mst_bss) && std::strcmp(m->linkage_name, name) == 0)
        return m;
  return nullptr;
}

namespace {

minimal_symbol_type preferred_type(lookup_msym_prefer prefer) {
  switch (prefer) {
    case PREFER_TEXT:
      return mst_text;
    case PREFER_TRAMPOLINE:
      return mst_solib_trampoline;
    case PREFER_IFUNC:
      return mst_text_gnu_ifunc;
  }
  raise_internal_error(zek_source_file, __LINE__, "unhandled lookup_msym_prefer");
}

bool section_matches(objfile *of, const minimal_symbol *m, obj_section *wanted) {
  if (m->section_index < 0) return true;
  if (static_cast<size_t>(m->section_index) >= of->sections.size()) return false;
  return matching_obj_sections(&of->sections[static_cast<size_t>(m->section_index)], wanted);
}

// The best symbol at or before the unrelocated pc P in one objfile.
minimal_symbol *best_in_objfile(objfile *of, uint64_t p, obj_section *section,
                                minimal_symbol_type want) {
  std::vector<minimal_symbol> &syms = of->shared_data->msymbols;
  if (syms.empty() || p < syms[0].address) return nullptr;
  size_t lo = 0, hi = syms.size() - 1;
  while (syms[hi].address > p) {
    size_t mid = (lo + hi) / 2;
    if (syms[mid].address >= p || lo == mid)
      hi = mid;
    else
      lo = mid;
  }
  while (hi + 1 < syms.size() && syms[hi + 1].address == syms[hi].address) ++hi;
  long best_zero = -1;
  for (long i = static_cast<long>(hi); i >= 0; --i) {
    minimal_symbol &m = syms[static_cast<size_t>(i)];
    if (m.type == mst_abs) continue;
    if (!section_matches(of, &m, section)) continue;
    if (i > 0) {
      minimal_symbol &prev = syms[static_cast<size_t>(i - 1)];
      if (m.type != want && prev.type == want && m.size == prev.size && m.address == prev.address &&
          m.section_index == prev.section_index)
        continue;
    }
    if (m.size == 0 && m.has_size) {
      if (best_zero == -1) best_zero = i;
      continue;
    }
    if (i > 0 && m.has_size) {
      minimal_symbol &prev = syms[static_cast<size_t>(i - 1)];
      if (p >= m.address + m.size && p < prev.address + prev.size) continue;
    }
    if (m.has_size && m.size != 0 && p >= m.address + m.size)
      return best_zero >= 0 ? &syms[static_cast<size_t>(best_zero)] : nullptr;
    return &m;
  }
  return best_zero >= 0 ? &syms[static_cast<size_t>(best_zero)] : nullptr;
}

}  // namespace

bound_minimal_symbol minimal_symbol_at_pc_in_section_preferring(uint64_t pc, obj_section *section,
                                                                lookup_msym_prefer prefer) {
  if (!section) section = find_pc_section(pc);
  if (!section || !section->of) return {};
  minimal_symbol_type want = preferred_type(prefer);
  bound_minimal_symbol kept;
  for (objfile *of : objfile_and_separate_debug(section->of)) {
    if (of->shared_data->msymbols.empty()) continue;
    const obj_section *holder = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < of->sections.size(); ++i) {
      const obj_section &os = of->sections[i];
      if (!os.the_vof_section || vof_is_const_section(os.the_vof_section)) continue;
      if (os.addr <= pc && pc < os.endaddr) {
        holder = &os;
        index = i;
        break;
      }
    }
    if (!holder) continue;
    uint64_t p = pc - objfile_section_offset(of, static_cast<int>(index));
    minimal_symbol *m = best_in_objfile(of, p, section, want);
    if (m && (!kept.minsym || m->address > kept.minsym->address)) kept = {m, of};
  }
  return kept;
}

uint64_t minimal_symbol_upper_bound(bound_minimal_symbol minsym) {
  zek_assert_as(minsym.minsym != nullptr, "minsym.minsym != NULL");
  minimal_symbol *m = minsym.minsym;
  if (minsym.of == nullptr) {
    // A fake table's symbol: no file to find the next symbol in.
    if (m->size != 0) return m->address + m->size;
    if (m->section != nullptr && m->section->endaddr > m->address) return m->section->endaddr;
    return m->address + 1;
  }
  uint64_t start = get_msymbol_address(minsym.of, m);
  if (m->size != 0) return start + m->size;
  obj_section *os =
      m->section_index >= 0 && static_cast<size_t>(m->section_index) < minsym.of->sections.size()
          ? &minsym.of->sections[static_cast<size_t>(m->section_index)]
          : nullptr;
  std::vector<minimal_symbol> &syms = minsym.of->shared_data->msymbols;
  for (size_t i = static_cast<size_t>(m - syms.data()) + 1; i < syms.size(); ++i) {
    if (syms[i].address == m->address || syms[i].section_index != m->section_index) continue;
    uint64_t next = get_msymbol_address(minsym.of, &syms[i]);
    if (!os || next < os->endaddr) return next;
    break;
  }
  return os ? os->endaddr : start;
}

bool any_objfile_has_minimal_symbols() {
  for (objfile *of : current_program_space()->objfiles)
    if (!of->shared_data->msymbols.empty()) return true;
  return false;
}

uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym) {
  if (!msym) return 0;
  if (!of || msym->section_index < 0) return msym->address;
  if (msym->maybe_copied && !(of->flags & OBJF_MAINLINE)) {
    for (objfile *main : current_program_space()->objfiles) {
      if (!(main->flags & OBJF_MAINLINE)) continue;
      bound_minimal_symbol found = lookup_minimal_symbol(msym->linkage_name, nullptr, main);
      if (found.minsym && found.minsym != msym)
        return found.minsym->address + objfile_section_offset(main, found.minsym->section_index);
    }
  }
  return msym->address + objfile_section_offset(of, msym->section_index);
}
