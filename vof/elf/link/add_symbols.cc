// Adding an ELF input's symbols to the link: relocatable objects and shared
// libraries enter their global symbols (merged by resolve.cc); archives pull
// in the members that define what the link still needs.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"
#include "libmoru/obstack.h"
#include "libmoru/signal_cleanup.h"
#include "vof/support/work_split.h"
#include "vof/target.h"

namespace {

constexpr uint64_t DT_AUDIT_TAG = 0x6ffffefc;
constexpr unsigned VERSYM_HIDDEN = 0x8000;
constexpr unsigned VERSYM_VERSION = 0x7fff;

// ---------------------------------------------------------------------------
// Warning sections, shared-library data
// ---------------------------------------------------------------------------

bool add_warning_sections(vof *file, vof_link_info *info) {
  constexpr size_t prefix_length = sizeof ".gnu.warning." - 1;
  const vof_elf_backend *backend = elf_backend(file);
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (!s->name || strncmp(s->name, ".gnu.warning.", prefix_length) != 0) continue;
    const char *name = s->name + prefix_length;
    if (elf_file_is_dynamic(file)) {
      vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, name, false, false, true);
      if (h && (h->type == link_hash_defined || h->type == link_hash_defweak)) continue;
    }
    if (!_vof_elf_size_fits_file(file, uint64_t(s->file_offset), s->size)) {
      _vof_report_error("%pB: section `%pA' is larger than the file", file, s);
      vof_set_error(vof_error_file_truncated);
      return false;
    }
    auto *text = static_cast<char *>(vof_arena_alloc(file, s->size + 1));
    if (!text) return false;
    if (!vof_get_section_contents(file, s, text, 0, s->size)) return false;
    text[s->size] = '\0';
    vof_link_hash_entry *h = nullptr;
    if (!_vof_generic_link_add_one_symbol(info, file, name, SYM_WARNING, s, 0, text, false,
                                          backend->collect, &h))
      return false;
    if (elf_output_executable(info)) {
      s->size = 0;
      s->flags |= EXCLUDE;
    }
  }
  return true;
}

void append_needed(vof_link_needed_entry **list, vof_link_needed_entry *entry) {
  while (*list) list = &(*list)->next;
  *list = entry;
}

struct dynamic_names {
  const char *soname = nullptr;
  const char *audit = nullptr;
  vof_link_needed_entry *runpath = nullptr;
  vof_link_needed_entry *rpath = nullptr;
};

// Reads .dynamic whole: DT_SONAME, DT_NEEDED (onto the table's list),
// DT_RUNPATH or else DT_RPATH (onto the table's run-path list), DT_AUDIT.
bool read_dynamic_section(vof *file, vof_link_info *info, vof_elf_link_hash_table *table,
                          dynamic_names *names) {
  vof_section *dynamic = vof_section_by_name(file, ".dynamic");
  if (!dynamic) return true;
  const vof_elf_size_info *size_info = elf_backend(file)->size_info;
  if (!_vof_elf_size_fits_file(file, uint64_t(dynamic->file_offset), dynamic->size)) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  std::vector<uint8_t> bytes(dynamic->size);
  if (dynamic->size && !vof_get_section_contents(file, dynamic, bytes.data(), 0, dynamic->size))
    return false;
  unsigned link = elf_data_of(dynamic)->this_header.sh_link;
  bool seen_runpath = false;
  for (size_t at = 0; size_info->sizeof_dyn && at + size_info->sizeof_dyn <= bytes.size();
       at += size_info->sizeof_dyn) {
    elf_dynamic_entry entry;
    size_info->swap_dyn_in(file, bytes.data() + at, &entry);
    uint64_t tag = entry.d_tag;
    if (tag != DT_SONAME && tag != DT_NEEDED && tag != DT_RUNPATH && tag != DT_RPATH &&
        tag != DT_AUDIT_TAG)
      continue;
    if (entry.d_val > 0xffffffffu) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    const char *text = vof_elf_string_from_section(file, link, unsigned(entry.d_val));
    if (!text) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    if (tag == DT_SONAME) {
      names->soname = text;
      continue;
    }
    if (tag == DT_AUDIT_TAG) {
      names->audit = text;
      continue;
    }
    if (tag == DT_RPATH && seen_runpath) continue;
    auto *node =
        static_cast<vof_link_needed_entry *>(vof_arena_zalloc(file, sizeof(vof_link_needed_entry)));
    if (!node) return false;
    size_t length = strlen(text) + 1;
    auto *copy = static_cast<char *>(vof_arena_alloc(file, length));
    if (!copy) return false;
    memcpy(copy, text, length);
    node->needed_by = file;
    node->name = copy;
    if (tag == DT_NEEDED) {
      append_needed(&table->needed_list, node);
    } else if (tag == DT_RUNPATH) {
      if (!seen_runpath) names->rpath = nullptr;
      seen_runpath = true;
      append_needed(&names->runpath, node);
    } else {
      append_needed(&names->rpath, node);
    }
  }
  append_needed(&table->runpath_list, names->runpath ? names->runpath : names->rpath);
  (void)info;
  return true;
}

// The last PT_GNU_RELRO segment makes the sections wholly inside it read-only.
void apply_relro(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  if (!t->program_headers) return;
  for (unsigned i = t->header.e_phnum; i-- > 0;) {
    const elf_program_header &p = t->program_headers[i];
    if (p.p_type != PT_GNU_RELRO) continue;
    uint64_t end = p.p_vaddr + p.p_memsz;
    for (vof_section *s = file->first_section; s; s = s->next)
      if ((s->flags & ALLOC) && s->vma >= p.p_vaddr && s->vma + s->size <= end)
        s->flags |= READONLY;
    return;
  }
}

// Whether a library with this name is in the link already (a DT_NEEDED of
// that name): 1 present, 0 added (or not to be added), -1 error.
int note_needed_library(vof *file, vof_link_info *info, const char *name, bool really_add) {
  return _vof_elf_add_needed_entry(file, info, name, really_add);
}

// ---------------------------------------------------------------------------
// The as-needed snapshot
// ---------------------------------------------------------------------------

struct as_needed_snapshot {
  std::vector<uint32_t> buckets;
  uint32_t *bucket_array = nullptr;
  std::vector<vof_hash_node> nodes;  // nodes 1 to entry_count
  uint32_t bucket_count = 0;
  uint32_t entry_count = 0;
  vof_link_hash_entry *undefined_head = nullptr;
  vof_link_hash_entry *undefined_tail = nullptr;
  std::vector<vof_hash_entry *> entries;  // in node order
  std::vector<uint8_t> bytes;             // entry_size bytes per entry
  std::vector<elf_dynamic_part> parts;    // each entry's record as it was
  vof_heap_ptr<vof_elf_strtab_saved_counts> strings;
  void *mark = nullptr;
  unsigned entry_size = 0;
  // The table whose bucket array is held for the restore, until this goes.
  vof_hash_table *held = nullptr;
  as_needed_snapshot() = default;
  as_needed_snapshot(const as_needed_snapshot &) = delete;
  as_needed_snapshot &operator=(const as_needed_snapshot &) = delete;
  ~as_needed_snapshot() {
    if (held) held->old_buckets_held = 0;
  }
};

bool take_snapshot(vof_elf_link_hash_table *table, as_needed_snapshot *s) {
  vof_hash_table *t = &table->link_table.table;
  // Put back, the table must be the one a later lookup would have seen.
  if (!vof_hash_build_chains(t)) return false;
  s->entry_size = t->entry_size;
  s->bucket_array = t->buckets;
  t->old_buckets_held = 1;
  s->held = t;
  s->bucket_count = t->bucket_count;
  s->entry_count = t->entry_count;
  s->buckets.assign(t->buckets, t->buckets + t->bucket_count);
  s->undefined_head = table->link_table.undefined_head;
  s->undefined_tail = table->link_table.undefined_tail;
  if (t->entry_count) s->nodes.assign(t->nodes + 1, t->nodes + 1 + t->entry_count);
  for (const vof_hash_node &node : s->nodes) s->entries.push_back(node.entry);
  s->bytes.resize(s->entries.size() * size_t(s->entry_size));
  s->parts.reserve(s->entries.size());
  for (size_t i = 0; i < s->entries.size(); ++i) {
    memcpy(&s->bytes[i * s->entry_size], s->entries[i], s->entry_size);
    s->parts.push_back(reinterpret_cast<vof_elf_link_hash_entry *>(s->entries[i])->peek());
  }
  if (table->dynamic_strings) {
    s->strings.reset(vof_elf_strtab_save(table->dynamic_strings));
    if (!s->strings) return false;
  }
  s->mark = vof_hash_allocate(t, 1);
  return s->mark != nullptr;
}

void restore_snapshot(vof_elf_link_hash_table *table, as_needed_snapshot *s) {
  vof_hash_table *t = &table->link_table.table;
  t->buckets = s->bucket_array;
  t->bucket_count = s->bucket_count;
  t->entry_count = s->entry_count;
  std::copy(s->buckets.begin(), s->buckets.end(), t->buckets);
  if (!s->nodes.empty()) std::copy(s->nodes.begin(), s->nodes.end(), t->nodes + 1);
  table->link_table.undefined_head = s->undefined_head;
  table->link_table.undefined_tail = s->undefined_tail;
  if (table->dynamic_strings && s->strings)
    vof_elf_strtab_restore(table->dynamic_strings, s->strings.get());
  for (size_t i = 0; i < s->entries.size(); ++i) {
    auto *live = reinterpret_cast<vof_elf_link_hash_entry *>(s->entries[i]);
    auto *saved = reinterpret_cast<vof_elf_link_hash_entry *>(&s->bytes[i * s->entry_size]);
    bool live_common = live->link_entry.type == link_hash_common;
    vof_size_type live_size = live_common ? live->link_entry.u.common.size : 0;
    unsigned live_power = live_common && live->link_entry.u.common.info
                              ? live->link_entry.u.common.info->alignment_power
                              : 0;
    unsigned live_dynamic_ref = live->link_entry.non_plugin_ref_dynamic;
    memcpy(live, saved, s->entry_size);
    // A record made since is left unused: the entry reads as it did.
    if (live->link_entry.side_record) live->dyn() = s->parts[i];
    if (live_common && live->link_entry.type == link_hash_common) {
      if (live_size > live->link_entry.u.common.size) live->link_entry.u.common.size = live_size;
      vof_link_common *common = live->link_entry.u.common.info;
      if (common && live_power > common->alignment_power) common->alignment_power = live_power;
    }
    live->link_entry.non_plugin_ref_dynamic |= live_dynamic_ref;
  }
  chunk_arena_free_after(t->arena, s->mark);
}

// ---------------------------------------------------------------------------
// Symbol versions
// ---------------------------------------------------------------------------

struct version_data {
  std::vector<uint8_t> versym;
  bool big = true;
  bool present = false;
  uint64_t count() const { return versym.size() / 2; }
  unsigned at(uint64_t index) const {
    const uint8_t *p = &versym[index * 2];
    return big ? unsigned(p[0] << 8 | p[1]) : unsigned(p[1] << 8 | p[0]);
  }
};

bool read_versym(vof *file, version_data *v) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->versym_index == 0) return true;
  elf_section_header *h = &t->versym_header;
  uint64_t size = h->sh_size & ~uint64_t{1};
  if (!_vof_elf_size_fits_file(file, h->sh_offset, size)) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  if (!_vof_read_range(file, file_ptr(h->sh_offset), size, v->versym)) return false;
  v->big = vof_header_big_endian(file);
  v->present = true;
  return true;
}

const char *needed_version_name(vof *file, unsigned index) {
  for (elf_verneed_record *n = elf_data_of(file)->version_needs; n; n = n->vn_next_record)
    for (elf_vernaux_record *a = n->vn_aux_records; a; a = a->vna_next_record)
      if (a->vna_other == index) return a->vna_name_text ? a->vna_name_text : "";
  return nullptr;
}

// name@version or name@@version, in the table's memory; null with the
// error set on a bad index.
const char *versioned_name(vof *file, vof_link_info *info, const char *name, unsigned iver,
                           bool definition) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned index = iver & VERSYM_VERSION;
  const char *version;
  if (definition) {
    if (index > t->version_definition_count) {
      _vof_report_error("%pB: %s: invalid version %u (max %d)", file, name, index,
                        int(t->version_definition_count));
      vof_set_error(vof_error_bad_value);
      return nullptr;
    }
    if (index <= 1) {
      version = "";
    } else {
      version = t->version_definitions ? t->version_definitions[index - 1].vd_name_text : nullptr;
      if (!version) {
        _vof_report_error("%pB: %s: invalid version %u (max %d)", file, name, index,
                          int(t->version_definition_count));
        vof_set_error(vof_error_bad_value);
        return nullptr;
      }
    }
  } else {
    version = needed_version_name(file, index);
    if (!version) {
      _vof_report_error("%pB: %s: invalid needed version %d", file, name, int(index));
      vof_set_error(vof_error_bad_value);
      return nullptr;
    }
  }
  bool hidden = (iver & VERSYM_HIDDEN) != 0 || !definition;
  std::string full = std::string(name) + (hidden ? "@" : "@@") + version;
  auto *copy = static_cast<char *>(vof_hash_allocate(&info->hash->table, full.size() + 1));
  if (!copy) return nullptr;
  memcpy(copy, full.c_str(), full.size() + 1);
  return copy;
}

// ---------------------------------------------------------------------------
// One object or shared library
// ---------------------------------------------------------------------------

// A common symbol's st_value is its alignment; one that is not a power of
// two is rounded up, so the constraint still holds.
unsigned alignment_log2(uint64_t value) { return value > 1 ? vof_ceil_log2(value) : 0; }

// The largest alignment a compiler may ask of an ELF object (2^28 bytes).
constexpr unsigned max_common_alignment_log2 = 28;
uint64_t power_of_two(unsigned power) {
  return power >= 63 ? uint64_t{1} << 63 : uint64_t{1} << power;
}

// A section that asks for more than a compiler ever does would have the
// layout pad the output by up to gigabytes: a damaged header, refused.
bool sections_alignments_sane(vof *file) {
  for (vof_section *s = file->first_section; s; s = s->next) {
    if (s->alignment_power <= max_common_alignment_log2) continue;
    _vof_report_error("%pB: error: alignment power %d of section `%pA' is too big", file,
                      int(s->alignment_power), s);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return true;
}

// A symbol table's strings once they are in memory and end with a zero:
// a name at an offset inside them is what vof_elf_string_from_section
// gives for it, with no call and no check of the table again.
struct loaded_strings {
  const char *base = nullptr;
  uint64_t size = 0;

  // The name at `offset`, or null where the general lookup must decide.
  const char *name(uint64_t offset) const {
    return offset != 0 && offset < size && offset <= 0xffffffffu ? base + offset : nullptr;
  }
  // Whether the general lookup would take the name of a global symbol at
  // `offset` from these strings: the ones the lookup is hinted about.
  bool hashed(const elf_symbol_record &symbol) const {
    return elf_st_bind(symbol.st_info) != STB_LOCAL && name(symbol.st_name);
  }
};

loaded_strings strings_in_memory(vof *file, unsigned index) {
  const vof_elf_file_data *t = elf_data_of(file);
  if (!t->section_headers || index >= t->section_count) return {};
  const elf_section_header *hdr = t->section_headers[index];
  if (!hdr || !hdr->contents || hdr->sh_size == 0 || hdr->contents[hdr->sh_size - 1] != 0)
    return {};
  return {reinterpret_cast<const char *>(hdr->contents), hdr->sh_size};
}

// A large input's symbols swapped in, and their names hashed, on helper
// threads, a block at a time, while the link's thread enters the symbols
// before them.  Each block is published by its own state; the link's
// thread swaps a block in itself when no helper has taken it yet, else
// waits for the helper that has, and takes a block's hashes only once
// they are published (else it hashes the name itself), so what it uses
// is the same whoever worked it out.
class symbols_ahead {
 public:
  // The first `own` symbols are swapped in by the link's thread: they are
  // fetched ahead (the first of them reading the strings) before helpers
  // start.
  static constexpr uint64_t usual_least = 65536, block = 4096, own = 16;
  static constexpr unsigned most_helpers = 3;

  explicit symbols_ahead(uint32_t *worked_out) : worked_out_(worked_out) {}
  symbols_ahead(const symbols_ahead &) = delete;
  symbols_ahead &operator=(const symbols_ahead &) = delete;
  ~symbols_ahead() { finish(); }

  // Takes the raw symbols of which `records` will hold the swapped ones:
  // they lie in the records' second half, so that a block's records cover
  // raw symbols of blocks about twice as far from the end (see swap()).
  void take_raw(vof *file, const uint8_t *raw, elf_symbol_record *records, uint64_t count) {
    file_ = file;
    raw_ = raw;
    records_ = records;
    count_ = count;
    from_ = std::min(count, own);
    vof_elf_swap_plain_symbols(file, raw_, from_, records);
  }
  bool holds_raw() const { return raw_ != nullptr; }

  // Starts the helpers on the symbols left, the names hashed when the
  // strings are known; when none starts (or there is no memory for the
  // states) the rest is swapped in here and now.
  void start(loaded_strings strings, bool refuse_threads, bool helpers_only, bool from_the_last) {
    helpers_only_ = helpers_only;
    from_the_last_ = from_the_last;
    if (!raw_) return;
    uint64_t blocks = (count_ - from_ + block - 1) / block;
    if (blocks != 0 && !refuse_threads) {
      if (strings.base) {
        hashes_.reset(new (std::nothrow) uint64_t[count_ - from_]);
        probes_.reset(new (std::nothrow) uint32_t[count_ - from_]);
        if (!probes_) hashes_.reset();
      }
      state_.reset(new (std::nothrow) std::atomic<uint32_t>[blocks]);
    }
    if (state_) {
      for (uint64_t b = 0; b < blocks; ++b) state_[b].store(unswapped, std::memory_order_relaxed);
      blocks_ = blocks;
      if (hashes_) strings_ = strings;
      // The ending signals stay with the main thread.
      ending_signals_held held;
      // One fewer than the processors the link may run on: a helper more
      // shares the link's own processor, which then waits its turns.
      const unsigned wanted = std::clamp(vof_processors_allowed() - 1, 1u, most_helpers);
      for (unsigned k = 0; k < wanted && k < blocks; ++k) {
        try {
          helpers_[k] = std::thread([this] { work(); });
        } catch (const std::system_error &) {
          break;
        }
        ++started_;
      }
    }
    if (started_ == 0) {
      vof_elf_swap_plain_symbols(file_, raw_ + from_ * elf::SYM_SIZE, count_ - from_,
                                 records_ + from_);
      raw_ = nullptr;
      hashes_.reset();
      probes_.reset();
      state_.reset();
    }
  }

  // Symbol j swapped in: by this thread when no helper has taken its
  // block yet (a helper may not have got a processor), else waited for.
  void need(uint64_t j) {
    if (!started_ || j < from_ || j >= count_) return;
    uint64_t b = (j - from_) / block;
    std::atomic<uint32_t> &state = state_[b];
    uint32_t now = state.load(std::memory_order_acquire);
    if (now == unswapped && !helpers_only_ && claim(b)) {
      swap(b, true);
      state.store(swapped, std::memory_order_release);
      state.notify_all();
      return;
    }
    wait_swapped(b);
  }

  // Waits until symbol j is swapped in, by whichever thread takes its
  // block: for a thread other than the link's, which swaps every block it
  // enters (or, giving up, swap_all()).
  void wait_for(uint64_t j) const {
    if (!started_ || j < from_ || j >= count_) return;
    wait_swapped((j - from_) / block);
  }
  // Every block swapped in.
  void swap_all() {
    if (!started_) return;
    for (uint64_t j = from_; j < count_; j += block) need(j);
  }

  // The hash of symbol j's name and its probe when a helper has published
  // them; j must be one whose name strings.hashed() takes.
  bool take(uint64_t j, uint64_t *hash, uint32_t *probe) const {
    if (!started_ || !hashes_ || j < from_ || j >= count_) return false;
    if (state_[(j - from_) / block].load(std::memory_order_acquire) != hashed) return false;
    *hash = hashes_[j - from_];
    *probe = probes_[j - from_];
    return true;
  }

  // Stops the helpers and joins them; nothing of theirs is read after.
  void finish() {
    if (started_) {
      stop_.store(true, std::memory_order_relaxed);
      for (unsigned k = 0; k < started_; ++k) helpers_[k].join();
      started_ = 0;
      if (worked_out_) *worked_out_ += blocks_by_helpers_.load(std::memory_order_relaxed);
    }
    raw_ = nullptr;
    hashes_.reset();
    probes_.reset();
    state_.reset();
  }

 private:
  static constexpr uint32_t unswapped = 0, claimed = 1, swapped = 2, hashed = 3;

  bool claim(uint64_t b) {
    uint32_t expected = unswapped;
    return state_[b].compare_exchange_strong(expected, claimed, std::memory_order_acquire,
                                             std::memory_order_acquire);
  }
  void wait_swapped(uint64_t b) const {
    uint32_t now;
    while ((now = state_[b].load(std::memory_order_acquire)) == claimed || now == unswapped)
      state_[b].wait(now, std::memory_order_acquire);
  }
  // The records of symbols [begin, end) are written over the raw bytes of
  // symbols 2 begin - count to 2 end - count: those of earlier blocks are
  // swapped in first (taken here when no one has), the block's own are
  // read before they are written over, one symbol at a time.
  void swap(uint64_t b, bool may_claim) {
    uint64_t begin = from_ + b * block, end = std::min(count_, begin + block);
    if (2 * end + 1 > count_ + from_) {
      uint64_t low = 2 * begin > count_ + from_ ? 2 * begin - count_ : from_;
      for (uint64_t c = (low - from_) / block; c < b; ++c) {
        if (may_claim && claim(c)) {
          swap(c, true);
          state_[c].store(swapped, std::memory_order_release);
          state_[c].notify_all();
        } else {
          wait_swapped(c);
        }
      }
    }
    vof_elf_swap_plain_symbols(file_, raw_ + begin * elf::SYM_SIZE, end - begin, records_ + begin);
  }

  void work() {
    while (!stop_.load(std::memory_order_relaxed)) {
      uint64_t b = next_.fetch_add(1, std::memory_order_relaxed);
      if (b >= blocks_) return;
      if (from_the_last_) b = blocks_ - 1 - b;
      if (!claim(b)) continue;
      swap(b, true);
      state_[b].store(swapped, std::memory_order_release);
      state_[b].notify_all();
      uint64_t begin = from_ + b * block, end = std::min(count_, begin + block);
      if (strings_.base) {
        // Names need not lie in the symbols' order (a table whose tails
        // are shared): each fetched some symbols ahead.
        constexpr uint64_t ahead = 16;
        for (uint64_t j = begin; j < end; ++j) {
          if (j + ahead < end)
            if (const char *later = strings_.name(records_[j + ahead].st_name))
              __builtin_prefetch(later);
          if (strings_.hashed(records_[j]))
            hashes_[j - from_] =
                vof_hash_string_probe(strings_.base + records_[j].st_name, &probes_[j - from_]);
        }
        state_[b].store(hashed, std::memory_order_release);
      }
      blocks_by_helpers_.fetch_add(1, std::memory_order_relaxed);
    }
  }

  vof *file_ = nullptr;
  const uint8_t *raw_ = nullptr;
  elf_symbol_record *records_ = nullptr;
  uint64_t count_ = 0, from_ = 0, blocks_ = 0;
  loaded_strings strings_;
  std::unique_ptr<uint64_t[]> hashes_;
  std::unique_ptr<uint32_t[]> probes_;
  std::unique_ptr<std::atomic<uint32_t>[]> state_;
  std::atomic<uint64_t> next_{0};
  std::atomic<bool> stop_{false};
  std::atomic<uint32_t> blocks_by_helpers_{0};
  uint32_t *worked_out_;
  bool helpers_only_ = false, from_the_last_ = false;
  std::thread helpers_[most_helpers];
  unsigned started_ = 0;
};

// Symbols are entered one after another, each a lookup that waits on
// memory three times (bucket, entry, name) in a table larger than the
// caches.  The names of the symbols a few places ahead are hashed and
// their lookups' memory fetched in stages, so that the waits overlap.
class lookup_prefetcher {
 public:
  lookup_prefetcher(vof *file, const elf_section_header *symtab, vof_hash_table *table,
                    const elf_symbol_record *symbols, uint64_t count)
      : file_(file), symtab_(symtab), table_(table), symbols_(symbols), count_(count) {}

  // From now on the names' hashes may come from `ahead`, for names in
  // `strings` (in memory by then).
  void use(const symbols_ahead *ahead, loaded_strings strings) {
    ahead_ = ahead;
    strings_ = strings;
  }

  // Called before symbol i is entered.
  void before(uint64_t i) {
    if (!table_) return;
    if (i == 0) {
      for (uint64_t j = 0; j < name_ahead && j < count_; ++j) start(j);
      for (uint64_t j = 0; j < bucket_ahead && j < count_; ++j) fetch_bucket(j);
    }
    if (i + name_ahead < count_) start(i + name_ahead);
    if (i + bucket_ahead < count_) fetch_bucket(i + bucket_ahead);
    if (i + entry_ahead < count_) {
      uint64_t j = (i + entry_ahead) % ring;
      vof_hash_prefetch_entry(table_, hashes_[j], probes_[j]);
    }
    if (i + key_ahead < count_) {
      uint64_t j = (i + key_ahead) % ring;
      vof_hash_prefetch_key(table_, hashes_[j], probes_[j]);
    }
    vof_hash_hint_probe(table_, names_[i % ring], hashes_[i % ring], probes_[i % ring]);
  }
  // No hint outlives the loop: the names' memory may go with their file.
  ~lookup_prefetcher() {
    if (table_) vof_hash_hint(table_, nullptr, 0);
  }

 private:
  static constexpr uint64_t name_ahead = 12, bucket_ahead = 9, entry_ahead = 6, key_ahead = 3,
                            ring = 16;

 public:
  // The furthest symbol read ahead of the one entered.
  static constexpr uint64_t reach = name_ahead;

 private:
  void start(uint64_t j) {
    const elf_symbol_record &symbol = symbols_[j];
    // The strings once in memory; the lookup itself reports any fault.
    const loaded_strings strings =
        strings_.base ? strings_ : strings_in_memory(file_, symtab_->sh_link);
    const char *name = strings.hashed(symbol) ? strings.base + symbol.st_name : nullptr;
    uint64_t hash = 0;
    uint32_t probe = 0;
    // Hashing reads the name into the cache; a hash taken ready does not.
    if (name && ahead_ && ahead_->take(j, &hash, &probe))
      __builtin_prefetch(name);
    else if (name)
      hash = vof_hash_string_probe(name, &probe);
    hashes_[j % ring] = hash;
    probes_[j % ring] = probe;
    names_[j % ring] = name;
  }
  void fetch_bucket(uint64_t j) {
    if (names_[j % ring]) vof_hash_prefetch_bucket(table_, hashes_[j % ring], probes_[j % ring]);
  }

  vof *file_;
  const elf_section_header *symtab_;
  vof_hash_table *table_;
  const elf_symbol_record *symbols_;
  uint64_t count_;
  uint64_t hashes_[ring] = {};
  uint32_t probes_[ring] = {};
  const char *names_[ring] = {};
  const symbols_ahead *ahead_ = nullptr;
  loaded_strings strings_;
};

struct object_adder {
  vof *file = nullptr;
  vof_link_info *info = nullptr;
  vof_elf_link_hash_table *table = nullptr;  // null when the link's table is not ELF
  const vof_elf_backend *backend = nullptr;
  bool dynamic = false;
  bool add_needed = false;
  bool just_symbols = false;
  elf_section_header *symtab = nullptr;
  uint64_t first_external = 0;
  version_data versions;
  std::vector<vof_elf_link_hash_entry *> weak_list;
  std::vector<vof_elf_link_hash_entry *> nondefault_queue;
  // Whether a symbol that makes a new entry may take enter_fresh: nothing
  // of this input or link asks more of the merge than a new name does.
  bool shortcut = false;
  // Whether a plain definition (see plain_definition) may skip the general
  // tests: nothing of this input treats one otherwise than the shortcut does.
  bool plain_definitions = false;
  unsigned common_index = 0;
  unsigned section_count = 0;
  // The symbols' strings, once known to be in memory and terminated.
  loaded_strings strings;

  // The name of a global or weak symbol defined in an ordinary section of
  // this input, with that section; null for any other symbol.
  const char *plain_definition(const elf_symbol_record &symbol, vof_section **section) const {
    unsigned bind = elf_st_bind(symbol.st_info);
    if (bind != STB_GLOBAL && bind != STB_WEAK) return nullptr;
    uint64_t index = symbol.st_shndx;
    if (index == SHN_UNDEF || index >= SHN_LORESERVE || index >= section_count ||
        index == common_index)
      return nullptr;
    vof_section *s = vof_elf_section_of_index(file, unsigned(index));
    if (!s || elf_section_discarded(s) || s->info_type == INFO_JUST_SYMS || vof_is_com_section(s) ||
        vof_is_ind_section(s))
      return nullptr;
    *section = s;
    return strings.name(symbol.st_name);
  }
  bool add_symbol(uint64_t i, elf_symbol_record symbol);
  bool look_up_fresh(uint64_t i, const elf_symbol_record &symbol, const char *name,
                     vof_section *section, vof_vma value, bool definition, bool weak, unsigned type,
                     bool from_discarded, vof_elf_resolution *r, bool *entered);
  bool enter_fresh(uint64_t i, vof_elf_link_hash_entry *h, const elf_symbol_record &symbol,
                   vof_section *section, vof_vma value, bool definition, bool weak, unsigned type,
                   bool from_discarded);
  bool needed_by_use(vof_elf_link_hash_entry *h, const vof_elf_resolution &r, const char *name,
                     bool dynamic_worthy, bool definition);
  bool alignment_check(vof_elf_link_hash_entry *h, const vof_elf_resolution &r, const char *name,
                       const elf_symbol_record &symbol, vof_section *section, bool definition,
                       bool common);
};

bool object_adder::alignment_check(vof_elf_link_hash_entry *h, const vof_elf_resolution &r,
                                   const char *name, const elf_symbol_record &symbol,
                                   vof_section *section, bool definition, bool common) {
  if (!(r.old_alignment_found || common) || h->link_entry.type == link_hash_common) return true;
  VOF_ASSERT(elf_defined(h));
  if (!elf_defined(h)) return true;
  vof_vma value = h->link_entry.u.def.value;
  unsigned symbol_power = value ? unsigned(std::countr_zero(value)) : ~0u;
  if (definition && !dynamic && !elf_file_is_plugin(file) && section &&
      section->alignment_power < symbol_power)
    symbol_power = section->alignment_power;
  unsigned common_power, normal_power = symbol_power;
  vof *common_file, *normal_file;
  if (r.old_alignment_found) {
    common_power = r.old_alignment;
    common_file = r.old_file;
    normal_file = file;
  } else {
    common_power = alignment_log2(symbol.st_value);
    common_file = file;
    normal_file = r.old_file;
  }
  if (normal_power >= common_power) return true;
  if (!normal_file)
    _vof_report_error(
        "warning: alignment %u of common symbol `%s' in %pB is greater than the alignment (%u) "
        "of its section %pA",
        unsigned(power_of_two(common_power)), name, common_file,
        unsigned(power_of_two(normal_power)), h->link_entry.u.def.section);
  else
    _vof_report_error("warning: alignment %u of symbol `%s' in %pB is smaller than %u in %pB",
                      unsigned(power_of_two(normal_power)), name, normal_file,
                      unsigned(power_of_two(common_power)), common_file);
  return true;
}

bool object_adder::needed_by_use(vof_elf_link_hash_entry *h, const vof_elf_resolution &r,
                                 const char *name, bool dynamic_worthy, bool definition) {
  vof_elf_file_data *t = elf_data_of(file);
  if (!dynamic || add_needed || !r.matched || !definition) return true;
  bool wanted = (dynamic_worthy && h->referenced_regular_strong &&
                 (!r.old_file || !elf_file_is_plugin(r.old_file))) ||
                (h->referenced_dynamic_strong && (t->library_class & LIB_CLASS_AS_NEEDED) &&
                 !_vof_elf_on_needed_list(t->needed_name, table->needed_list, nullptr));
  if (!wanted) return true;
  if (info->callbacks->report_note)
    info->callbacks->report_note(info, "%!", t->needed_name, r.old_file, name);
  if (r.old_file && (t->library_class & LIB_CLASS_NO_NEEDED)) {
    _vof_report_error("%pB: undefined reference to symbol '%s'", r.old_file, name);
    vof_set_error(vof_error_missing_dso);
    return false;
  }
  t->library_class &= ~LIB_CLASS_AS_NEEDED;
  add_needed = true;
  int added = note_needed_library(file, info, t->needed_name, true);
  if (added < 0) return false;
  if (added != 0) VOF_FAIL();
  return true;
}

// The shortcut's lookup: a plain name that makes a new entry is entered at
// once (`*entered`); otherwise `r` holds the entry found, for the merge.
bool object_adder::look_up_fresh(uint64_t i, const elf_symbol_record &symbol, const char *name,
                                 vof_section *section, vof_vma value, bool definition, bool weak,
                                 unsigned type, bool from_discarded, vof_elf_resolution *r,
                                 bool *entered) {
  vof_hash_table *names = &info->hash->table;
  uint32_t entries = names->entry_count;
  vof_link_hash_entry *found = vof_link_hash_lookup(info->hash, name, true, false, false);
  if (!found) return false;
  vof_elf_link_hash_entry *h = elf_entry(found);
  if (names->entry_count != entries && h->plain_name) {
    *entered = true;
    return enter_fresh(i, h, symbol, section, value, definition, weak, type, from_discarded);
  }
  r->entry = h;
  return true;
}

bool object_adder::add_symbol(uint64_t i, elf_symbol_record symbol) {
  if (plain_definitions) {
    vof_section *section = nullptr;
    if (const char *name = plain_definition(symbol, &section)) {
      // What the tests below find for such a symbol, without them.  An
      // entry there already is merged below, looked up again.
      vof_elf_resolution r{};
      bool entered = false;
      if (!look_up_fresh(i, symbol, name, section, symbol.st_value, true,
                         elf_st_bind(symbol.st_info) == STB_WEAK, elf_st_type(symbol.st_info),
                         false, &r, &entered))
        return false;
      if (entered) return true;
    }
  }
  vof_elf_file_data *t = elf_data_of(file);
  uint64_t index = first_external + i;
  uint32_t flags = 0;
  vof_vma value = symbol.st_value;
  bool common = backend->common_definition ? backend->common_definition(&symbol)
                                           : _vof_elf_is_common_definition(&symbol);
  if (info->no_define_common && common) {
    symbol.st_shndx = SHN_UNDEF;
    common = false;
  }

  const char *name = strings.name(symbol.st_name);
  if (!name && symbol.st_name <= 0xffffffffu) {
    const vof_error_state before = _vof_save_error();
    vof_set_error(vof_error_none);
    name = vof_elf_string_from_section(file, symtab->sh_link, unsigned(symbol.st_name));
    // No room for the string table is no fault of the file.
    if (!name && vof_last_error() == vof_error_no_memory) return false;
    _vof_restore_error(before);
  }
  if (!name) {
    _vof_report_error("%pB: symbol %lu has a bad name", file, (unsigned long)index);
    vof_set_error(vof_error_bad_value);
    return false;
  }

  unsigned bind = elf_st_bind(symbol.st_info);
  switch (bind) {
    case STB_LOCAL:
      if (!t->bad_symtab) {
        _vof_report_error("%pB: %s local symbol at index %lu (>= sh_info of %lu)", file, name,
                          (unsigned long)index, (unsigned long)first_external);
        if (!dynamic) {
          vof_set_error(vof_error_bad_value);
          return false;
        }
      }
      return true;
    case STB_GLOBAL:
      if (symbol.st_shndx != SHN_UNDEF && !common) flags = SYM_GLOBAL;
      break;
    case STB_WEAK:
      flags = SYM_WEAK;
      break;
    case STB_GNU_UNIQUE:
      flags = SYM_UNIQUE;
      break;
    default:
      break;
  }

  vof_section *section;
  bool from_discarded = false;
  if (symbol.st_shndx == SHN_UNDEF) {
    section = vof_und_section_ptr;
  } else if (symbol.st_shndx == SHN_ABS) {
    section = vof_abs_section_ptr;
  } else if (symbol.st_shndx == common_index) {
    if (alignment_log2(symbol.st_value) > max_common_alignment_log2) {
      _vof_report_error("%pB: common symbol `%s' asks for an alignment of %#lx", file, name,
                        (unsigned long)symbol.st_value);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    section = backend->common_section ? backend->common_section(nullptr)
                                      : _vof_elf_common_section(nullptr);
    value = symbol.st_size;
  } else {
    if (symbol.st_shndx < SHN_LORESERVE && symbol.st_shndx >= t->section_count) {
      _vof_report_error("%pB: symbol `%s' has a section index %u out of range", file, name,
                        unsigned(symbol.st_shndx));
      vof_set_error(vof_error_bad_value);
      return false;
    }
    section = vof_elf_section_of_index(file, symbol.st_shndx);
    if (!section) {
      section = vof_abs_section_ptr;
    } else if (elf_section_discarded(section)) {
      section = vof_und_section_ptr;
      symbol.st_shndx = SHN_UNDEF;
      from_discarded = true;
    } else if (file->flags & (EXEC_P | DYNAMIC)) {
      value -= section->vma;
    }
  }

  unsigned type = elf_st_type(symbol.st_info);
  if (common && elf_file_is_plugin(file)) {
    section = vof_section_by_name(file, "COMMON");
    if (!section)
      section = vof_new_section_with_flags(file, "COMMON", ALLOC | IS_COMMON | KEEP | EXCLUDE);
    if (!section) return false;
  } else if (common && type == STT_TLS && !vof_link_relocatable(info)) {
    section = vof_section_by_name(file, ".tcommon");
    if (!section)
      section = vof_new_section_with_flags(file, ".tcommon",
                                           ALLOC | THREAD_LOCAL | IS_COMMON | CREATED_BY_LINKER);
    if (!section) return false;
  } else if (backend->add_symbol_hook) {
    if (!backend->add_symbol_hook(file, info, &symbol, &name, &flags, &section, &value))
      return false;
    if (!name) return true;
    if (!section) VOF_ABORT("vof_elf_add_input_symbols");
  }

  if (type == STT_TLS && section->info_type == INFO_JUST_SYMS) return true;

  bool definition = !vof_is_und_section(section) && !vof_is_com_section(section);
  vof_elf_resolution r{};
  unsigned iver = 0;
  if (table) {
    if (versions.present) {
      if (index >= versions.count()) {
        _vof_report_error("%pB: not enough version information", file);
        vof_set_error(vof_error_bad_value);
        return false;
      }
      iver = versions.at(index);
    } else if (dynamic && info->default_imported_version) {
      iver = t->version_definition_count;
    }
    if ((iver & VERSYM_HIDDEN) ||
        ((iver & VERSYM_VERSION) > 1 &&
         (!vof_is_abs_section(section) || elf_is_function_type(file, type)))) {
      name = versioned_name(file, info, name, iver, definition);
      if (!name) return false;
    }
    if (!dynamic && file->exports_hidden && !vof_is_und_section(section) &&
        elf_visibility(symbol.st_other) != STV_INTERNAL)
      symbol.st_other = uint8_t((symbol.st_other & ~3u) | STV_HIDDEN);

    if (shortcut && iver == 0 && (bind == STB_GLOBAL || bind == STB_WEAK) && !common &&
        !vof_is_com_section(section) && !vof_is_ind_section(section)) {
      bool entered = false;
      if (!look_up_fresh(i, symbol, name, section, value, definition, bind == STB_WEAK, type,
                         from_discarded, &r, &entered))
        return false;
      if (entered) return true;
    }
    r.type_change_ok = backend->type_change_ok;
    if (!_vof_elf_resolve_definition(file, info, name, &symbol, &section, &value, true, &r))
      return false;
    if (r.skip) {
      // Not added, but relocations of this file still name it: they reach
      // the definition that stands.
      if (r.entry) t->symbol_hashes[i] = elf_follow_links(r.entry);
      return true;
    }
    if (r.override && r.matched) definition = false;
    vof_elf_link_hash_entry *reached = elf_follow_links(r.entry);
    if (dynamic && definition && (iver & VERSYM_VERSION) > 1 && t->version_definitions &&
        (iver & VERSYM_VERSION) <= t->version_definition_count)
      reached->dyn().version_info.verdef = &t->version_definitions[(iver & VERSYM_VERSION) - 1];
  }

  vof_link_hash_entry *added = r.entry ? &r.entry->link_entry : nullptr;
  if (!_vof_generic_link_add_one_symbol(info, file, name, flags, section, value, nullptr, false,
                                        backend->collect, &added))
    return false;
  if (!added) return false;
  vof_elf_link_hash_entry *h = elf_entry(added);
  if (table) h = elf_follow_links(h);
  t->symbol_hashes[i] = h;
  if (!table) return true;
  // Only a name left undefined by its discarded definition is marked: an
  // entry another input defines must still be written.
  if (from_discarded && elf_undefined(h)) h->output_index = OUTPUT_INDEX_DISCARDED;
  if (definition && h->output_index == OUTPUT_INDEX_DISCARDED) h->output_index = OUTPUT_INDEX_NONE;

  if (dynamic && definition && bind == STB_WEAK && !elf_is_function_type(file, type) &&
      !h->peek().alias_link.next) {
    h->dyn().alias_link.next = h;  // queued; cleared when aliases are matched
    weak_list.push_back(h);
  }

  if ((common || vof_is_com_section(section)) && h->link_entry.type == link_hash_common &&
      h->link_entry.u.common.info) {
    unsigned power = dynamic ? section->alignment_power : alignment_log2(symbol.st_value);
    if (r.old_alignment_found && r.old_alignment > power) power = r.old_alignment;
    h->link_entry.u.common.info->alignment_power = power;
  }

  if (elf_file_is_plugin(file)) return true;

  vof_elf_link_hash_entry *hi = r.entry ? r.entry : h;
  bool dynamic_worthy = false;
  if (!dynamic) {
    if (!definition) {
      h->referenced_regular = 1;
      if (bind != STB_WEAK) h->referenced_regular_strong = 1;
    } else {
      h->defined_regular = 1;
      if (h->defined_dynamic) {
        h->defined_dynamic = 0;
        h->referenced_dynamic = 1;
      }
    }
    dynamic_worthy = (h == hi || !hi->made_local) &&
                     (elf_output_shared(info) || h->defined_dynamic || h->referenced_dynamic);
  } else {
    if (!definition) {
      h->referenced_dynamic = 1;
      hi->referenced_dynamic = 1;
    } else {
      h->defined_dynamic = 1;
      hi->defined_dynamic = 1;
    }
    bool alias_dynamic = false;
    if (h->weak_alias && h->peek().alias_link.next) {
      vof_elf_link_hash_entry *d = h->peek().alias_link.next;
      for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
        d = d->peek().alias_link.next;
      alias_dynamic = d && d->peek().dynamic_index != -1;
    }
    dynamic_worthy = (h == hi || !hi->made_local) &&
                     (h->defined_regular || h->referenced_regular || alias_dynamic);
  }

  if (definition || (!r.override && h->link_entry.type == link_hash_common)) {
    if (!_vof_elf_add_default_version(file, info, h, name, &symbol, section, value,
                                      &dynamic_worthy))
      return false;
  }

  if (!alignment_check(h, r, name, symbol, section, definition, common)) return false;

  if (symbol.st_size != 0 && !vof_is_und_section(section) && (definition || h->size == 0)) {
    if (h->size != 0 && h->size != symbol.st_size && !r.size_change_ok)
      _vof_report_error("warning: size of symbol `%s' changed from %lu in %pB to %lu in %pB", name,
                        (unsigned long)h->size, r.old_file, (unsigned long)symbol.st_size, file);
    h->size = symbol.st_size;
  }
  if (h->link_entry.type == link_hash_common) h->size = h->link_entry.u.common.size;

  if (type != STT_NOTYPE &&
      ((definition && bind != STB_WEAK) || (r.old_weak && h->link_entry.type == link_hash_common) ||
       h->elf_type == STT_NOTYPE)) {
    unsigned new_type = type;
    if (new_type == STT_GNU_IFUNC && dynamic) new_type = STT_FUNC;
    if (h->elf_type != new_type) {
      if (h->elf_type != STT_NOTYPE && !r.type_change_ok)
        _vof_report_error("warning: type of symbol `%s' changed from %d to %d in %pB", name,
                          int(h->elf_type), int(new_type), file);
      h->elf_type = uint8_t(new_type);
    }
  }

  _vof_elf_merge_visibility(info, file, h, &symbol, section, definition, dynamic);

  if (definition && (section->flags & DEBUGGING) && !vof_link_relocatable(info))
    dynamic_worthy = false;

  if (definition) {
    h->target_flags = symbol.backend_byte;
    h->unique_binding = bind == STB_GNU_UNIQUE;
    const char *at = strchr(name, '@');
    if (!dynamic && at && at[1] != '@') nondefault_queue.push_back(h);
  }

  unsigned visibility = elf_visibility(h->st_other);
  if (dynamic_worthy && h->peek().dynamic_index == -1) {
    if (!vof_elf_record_dynamic_symbol(info, h)) return false;
    if (h->weak_alias && h->peek().alias_link.next) {
      vof_elf_link_hash_entry *d = h->peek().alias_link.next;
      for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
        d = d->peek().alias_link.next;
      if (d && d->peek().dynamic_index == -1 && !vof_elf_record_dynamic_symbol(info, d))
        return false;
    }
  } else if (h->peek().dynamic_index != -1 &&
             (visibility == STV_INTERNAL || visibility == STV_HIDDEN)) {
    elf_hide_symbol(info, h, true);
    dynamic_worthy = false;
  }

  return needed_by_use(h, r, name, dynamic_worthy, definition);
}

// What the merge, the generic entering and the settling after them make of
// an entry this symbol has just created, for a plain name from an ordinary
// object (see `shortcut`): it is set as they would set it, with none of
// their tests on an older entry.
bool object_adder::enter_fresh(uint64_t i, vof_elf_link_hash_entry *h,
                               const elf_symbol_record &symbol, vof_section *section, vof_vma value,
                               bool definition, bool weak, unsigned type, bool from_discarded) {
  h->version_state = VSTATE_NONE;
  // Before from_non_elf is cleared, which a dynamic list looks at.
  if (info->export_data || info->dynamic_list) vof_elf_mark_dynamic_symbol(info, h, &symbol);
  h->from_non_elf = 0;
  vof_link_hash_entry *e = &h->link_entry;
  if (definition) {
    e->type = weak ? link_hash_defweak : link_hash_defined;
    e->u.def.section = section;
    e->u.def.value = value;
  } else {
    e->type = weak ? link_hash_undefweak : link_hash_undefined;
    e->u.undef.file = file;
    if (!weak) vof_link_append_undefined(info->hash, e);
  }
  elf_data_of(file)->symbol_hashes[i] = h;
  if (definition) {
    h->defined_regular = 1;
    if (symbol.st_size != 0) h->size = symbol.st_size;
  } else {
    if (from_discarded) h->output_index = OUTPUT_INDEX_DISCARDED;
    h->referenced_regular = 1;
    if (!weak) h->referenced_regular_strong = 1;
  }
  if (type != STT_NOTYPE) h->elf_type = uint8_t(type);
  // The default visibility merges into nothing: only another one, or the
  // back end's own merge, changes the entry.
  if (backend->merge_symbol_attribute || elf_visibility(symbol.st_other) != STV_DEFAULT)
    _vof_elf_merge_visibility(info, file, h, &symbol, section, definition, false);
  bool dynamic_worthy = elf_output_shared(info);
  if (definition) {
    if ((section->flags & DEBUGGING) && !vof_link_relocatable(info)) dynamic_worthy = false;
    h->target_flags = symbol.backend_byte;
  }
  return !dynamic_worthy || vof_elf_record_dynamic_symbol(info, h);
}

// A plain f at the place of an ordinary f@V becomes an indirection to it.
void settle_nondefault_versions(object_adder &a, uint64_t slots) {
  if (vof_link_relocatable(a.info) || a.nondefault_queue.empty()) return;
  vof_elf_file_data *t = elf_data_of(a.file);
  // Where each entry first appears among the file's symbols.
  std::unordered_map<vof_elf_link_hash_entry *, uint64_t> first_slot;
  for (uint64_t i = 0; i < slots; ++i)
    if (t->symbol_hashes[i]) first_slot.emplace(t->symbol_hashes[i], i);
  for (vof_elf_link_hash_entry *h : a.nondefault_queue) {
    if (!elf_defined(h)) continue;
    const char *name = elf_entry_name(h);
    const char *at = strchr(name, '@');
    if (!at) continue;
    std::string plain(name, size_t(at - name));
    vof_elf_link_hash_entry *hi =
        vof_elf_link_hash_lookup(a.table, plain.c_str(), false, false, false);
    if (!hi || hi->link_entry.type != h->link_entry.type ||
        hi->link_entry.u.def.value != h->link_entry.u.def.value ||
        hi->link_entry.u.def.section != h->link_entry.u.def.section)
      continue;
    elf_hide_symbol(a.info, hi, true);
    hi->link_entry.type = link_hash_indirect;
    hi->link_entry.u.indirect.link = &h->link_entry;
    hi->link_entry.u.indirect.warning = nullptr;
    elf_copy_indirect(a.info, h, hi);
    auto slot = first_slot.find(hi);
    if (slot != first_slot.end()) t->symbol_hashes[slot->second] = h;
  }
}

// Weak non-function definitions of a library find the strong definition at
// the same address, through which copy relocations will go.
bool match_weak_aliases(object_adder &a, uint64_t slots) {
  if (a.weak_list.empty()) return true;
  vof_elf_file_data *t = elf_data_of(a.file);
  std::vector<vof_elf_link_hash_entry *> sorted;
  for (uint64_t i = 0; i < slots; ++i) {
    vof_elf_link_hash_entry *h = t->symbol_hashes[i];
    if (h && h->link_entry.type == link_hash_defined && !elf_is_function_type(a.file, h->elf_type))
      sorted.push_back(h);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const vof_elf_link_hash_entry *x, const vof_elf_link_hash_entry *y) {
              return _vof_elf_sort_weak_candidates(x, y) < 0;
            });
  auto place_less = [](const vof_elf_link_hash_entry *x, const vof_elf_link_hash_entry *y) {
    if (x->link_entry.u.def.value != y->link_entry.u.def.value)
      return x->link_entry.u.def.value < y->link_entry.u.def.value;
    return x->link_entry.u.def.section->id < y->link_entry.u.def.section->id;
  };
  for (vof_elf_link_hash_entry *h : a.weak_list) {
    h->dyn().alias_link.next = nullptr;
    if (!elf_defined(h) || !h->link_entry.u.def.section) continue;
    auto range = std::equal_range(sorted.begin(), sorted.end(), h, place_less);
    vof_elf_link_hash_entry *found = nullptr;
    for (auto it = range.second; it != range.first;) {
      --it;
      if (*it != h) {
        found = *it;
        break;
      }
    }
    if (!found) continue;
    h->weak_alias = 1;
    // Into the found entry's ring.
    vof_elf_link_hash_entry *next =
        found->peek().alias_link.next ? found->peek().alias_link.next : found;
    found->dyn().alias_link.next = h;
    h->dyn().alias_link.next = next;
    if (h->peek().dynamic_index != -1 && found->peek().dynamic_index == -1 &&
        !vof_elf_record_dynamic_symbol(a.info, found))
      return false;
    if (found->peek().dynamic_index != -1 && h->peek().dynamic_index == -1 &&
        !vof_elf_record_dynamic_symbol(a.info, h))
      return false;
  }
  return true;
}

bool link_stabs(object_adder &a) {
  vof_link_info *info = a.info;
  if (a.dynamic || !a.table || info->traditional || info->strip == strip_debugger ||
      info->strip == strip_all)
    return true;
  vof_section *stabstr = vof_section_by_name(a.file, ".stabstr");
  if (!stabstr) return true;
  for (vof_section *s = a.file->first_section; s; s = s->next) {
    if (!s->name || strncmp(s->name, ".stab", 5) != 0) continue;
    const char *rest = s->name + 5;
    if (!(*rest == '\0' || (rest[0] == '.' && rest[1] >= '0' && rest[1] <= '9'))) continue;
    if ((s->flags & MERGE) || elf_section_discarded(s)) continue;
    vof_elf_section_data *d = elf_data_of(s);
    if (!d) continue;
    if (!_vof_link_section_stabs(info->output_file, &a.table->stab_info, s, stabstr,
                                 &d->section_info, nullptr))
      return false;
    if (d->section_info) s->info_type = INFO_STABS;
  }
  return true;
}

// With the plug-in active, what ordinary code refers to through relocations
// is a reference from outside the plug-in's objects.
bool mark_relocation_references(object_adder &a, uint64_t external) {
  vof_link_info *info = a.info;
  if (!info->lto_plugin_active || vof_link_relocatable(info) || a.dynamic ||
      elf_file_is_plugin(a.file) || a.just_symbols || external == 0)
    return true;
  vof_elf_file_data *t = elf_data_of(a.file);
  unsigned shift = a.backend->size_info->arch_size == 32 ? 8 : 32;
  for (vof_section *s = a.file->first_section; s; s = s->next) {
    if (!(s->flags & RELOC) || (s->flags & EXCLUDE)) continue;
    if ((s->flags & DEBUGGING) && (info->strip == strip_debugger || info->strip == strip_all))
      continue;
    elf_reloc_record *relocs;
    uint64_t count;
    if (!_vof_elf_read_section_relocs(a.file, s, info, info->cache_relocs, &relocs, &count))
      return false;
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t index = relocs[i].r_info >> shift;
      if (index < a.first_external || index - a.first_external >= external) continue;
      vof_elf_link_hash_entry *h = t->symbol_hashes[index - a.first_external];
      if (h) elf_follow_links(h)->link_entry.non_plugin_ref_regular = 1;
    }
    free(relocs);
  }
  return true;
}

bool shared_library_setup(object_adder &a, dynamic_names *names, bool *already_present) {
  vof *file = a.file;
  vof_elf_file_data *t = elf_data_of(file);
  if (a.just_symbols) VOF_ABORT("vof_elf_add_input_symbols");
  if (!read_dynamic_section(file, a.info, a.table, names)) return false;
  apply_relro(file);
  vof_clear_section_list(file);
  const char *name = names->soname;
  if (!name || !*name) name = t->needed_name;
  if (!name || !*name) name = file->file_name;
  t->needed_name = name;
  a.add_needed =
      (t->library_class & (LIB_CLASS_AS_NEEDED | LIB_CLASS_FROM_NEEDED | LIB_CLASS_NO_NEEDED)) == 0;
  int present = note_needed_library(file, a.info, name, a.add_needed);
  if (present < 0) return false;
  if (present > 0) {
    *already_present = true;
    return true;
  }
  t->audit_name = names->audit;
  return true;
}

bool add_object_symbols(vof *file, vof_link_info *info) {
  if (!vof_is_elf(file)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  object_adder a;
  a.file = file;
  a.info = info;
  a.table = elf_hash_table(info);
  a.backend = elf_backend(file);
  a.dynamic = elf_file_is_dynamic(file);
  vof_elf_file_data *t = elf_data_of(file);
  a.common_index =
      a.backend->common_section_index ? a.backend->common_section_index(nullptr) : SHN_COMMON;
  a.section_count = t->section_count;
  vof *output = info->output_file;

  if (a.dynamic) {
    if (vof_link_relocatable(info)) {
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    if (!a.table || !output || file->vector != output->vector) {
      vof_set_error(vof_error_wrong_format);
      return false;
    }
  }

  if (info->warn_alternate_machine && output && vof_is_elf(output)) {
    const vof_elf_backend *ob = elf_backend(output);
    int machine = int(t->header.e_machine);
    if (machine != ob->machine_code && ((ob->machine_alt1 != 0 && machine == ob->machine_alt1) ||
                                        (ob->machine_alt2 != 0 && machine == ob->machine_alt2)))
      _vof_report_error("alternate ELF machine code found (%d) in %pB, expecting %d", machine, file,
                        ob->machine_code);
  }

  if (!a.dynamic && !sections_alignments_sane(file)) return false;
  if (!add_warning_sections(file, info)) return false;
  a.just_symbols = file->first_section && file->first_section->info_type == INFO_JUST_SYMS;

  if (!a.dynamic && !a.just_symbols && a.table && output && file->vector == output->vector &&
      !a.table->dynamic_sections_made &&
      (elf_output_pic(info) || (!vof_link_relocatable(info) && info->no_interpreter &&
                                (info->export_all_dynamic || info->has_dynamic_list)))) {
    if (!_vof_elf_link_create_dynamic_sections(file, info)) return false;
  }

  if (a.dynamic) {
    dynamic_names names;
    bool present = false;
    if (!shared_library_setup(a, &names, &present)) return false;
    if (present) return true;
  }

  a.symtab = a.dynamic && t->dynsymtab_index != 0 ? &t->dynsymtab_header : &t->symtab_header;
  uint64_t symbol_size = a.backend->size_info->sizeof_sym;
  uint64_t count = symbol_size ? a.symtab->sh_size / symbol_size : 0;
  a.first_external = t->bad_symtab ? 0 : a.symtab->sh_info;
  if (a.first_external > count) {
    _vof_report_error("%pB: symbol table sh_info %lu is beyond its %lu symbols", file,
                      (unsigned long)a.first_external, (unsigned long)count);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  uint64_t external = count - a.first_external;
  vof_heap_ptr<elf_symbol_record> symbols;
  // A large input's symbols are swapped in on helpers while they go in;
  // only where the lookups are fetched ahead (see below), which take the
  // hashes the helpers work out.
  symbols_ahead pieces(a.table ? &a.table->names_ahead_blocks : nullptr);
  uint64_t least = a.table && a.table->names_ahead_least ? a.table->names_ahead_least
                                                         : symbols_ahead::usual_least;
  bool ahead_allowed = a.table && !info->wrap_hash && !a.dynamic;
  if (ahead_allowed && external >= least && a.table->names_ahead_mode != 1) {
    // The raw symbols are read into the records' second half.
    symbols.reset(vof_elf_read_plain_symbols(file, a.symtab, external, a.first_external));
    if (symbols)
      pieces.take_raw(file, reinterpret_cast<uint8_t *>(symbols.get()) + external * elf::SYM_SIZE,
                      symbols.get(), external);
  }
  if (external) {
    if (!symbols)
      symbols.reset(vof_elf_get_elf_syms(file, a.symtab, external, a.first_external, nullptr,
                                         nullptr, nullptr));
    if (!symbols) {
      // Short of memory the caller's report says so; the table is sound.
      if (vof_last_error() != vof_error_no_memory)
        _vof_report_error("%pB: cannot read the symbol table", file);
      return false;
    }
    if (!t->symbol_hashes) {
      t->symbol_hashes = static_cast<vof_elf_link_hash_entry **>(
          vof_arena_zalloc_array(file, external, sizeof(vof_elf_link_hash_entry *)));
      if (!t->symbol_hashes) return false;
    }
  }

  if (a.dynamic) {
    if (!_vof_elf_read_version_tables(file, info->default_imported_version)) return false;
    if (!read_versym(file, &a.versions)) return false;
  }

  std::unique_ptr<as_needed_snapshot> snapshot;
  if (a.dynamic && (t->library_class & LIB_CLASS_AS_NEEDED)) {
    snapshot = std::make_unique<as_needed_snapshot>();
    if (!take_snapshot(a.table, snapshot.get())) return false;
    bool noticed = a.backend->notice_as_needed ? a.backend->notice_as_needed(file, info, 0)
                                               : _vof_elf_as_needed_noticed(file, info, 0);
    if (!noticed) return false;
  }

  if (!vof_link_relocatable(info) && file->lto_slim)
    _vof_report_error("%pB: plugin needed to handle lto object", file);

  // A wrapped or versioned name is looked up under another name: no
  // fetching ahead for those links.
  if (a.table) vof_hash_expect(&info->hash->table, external);
  a.shortcut = a.table && !a.table->general_entering_only && !a.dynamic &&
               !elf_file_is_plugin(file) && !info->wrap_hash && !info->notice_all &&
               !info->notice_hash && !a.backend->collect;
  a.plain_definitions = a.shortcut && !a.versions.present && !file->exports_hidden &&
                        !a.backend->add_symbol_hook && !a.backend->common_definition &&
                        !(file->flags & (EXEC_P | DYNAMIC)) && !a.just_symbols;
  lookup_prefetcher ahead(file, a.symtab, ahead_allowed ? &info->hash->table : nullptr,
                          symbols.get(), external);
  // The strings are read by the first name that needs them; from then on
  // names are taken from them directly.  The helpers start once the first
  // symbol is in, so that they know the strings.
  // The output's string table orders the names by their tails: a large
  // input's are ordered on a helper while they go in, where the processor
  // the swapping helpers had is free.  It reads the records until told.
  // It starts once the helpers have swapped them in, and takes no block.
  struct names_read {
    symbols_ahead &pieces;
    vof_elf_tails_ahead *ahead = nullptr;
    ~names_read() { wait(); }
    void wait() {
      if (!ahead) return;
      pieces.swap_all();
      vof_elf_tails_ahead_names_taken(ahead);
      ahead = nullptr;
    }
  } early_names{pieces};
  for (uint64_t i = 0; i < external; ++i) {
    pieces.need(std::min(i + lookup_prefetcher::reach, external - 1));
    ahead.before(i);
    if (!a.add_symbol(i, symbols.get()[i])) return false;
    if (!a.strings.base) a.strings = strings_in_memory(file, a.symtab->sh_link);
    if (i == 0 && pieces.holds_raw()) {
      uint8_t mode = a.table->names_ahead_mode;
      pieces.start(a.strings, mode == 2, mode >= 3, mode == 4);
      ahead.use(&pieces, a.strings);
      if (mode == 0 && a.strings.base && a.table->tails_ahead == nullptr &&
          info->hash->table.chains_deferred && external >= symbols_ahead::usual_least) {
        loaded_strings strings = a.strings;
        const elf_symbol_record *records = symbols.get();
        auto fill = [&pieces, strings, records, external](const char **names) {
          pieces.wait_for(external - 1);
          for (uint64_t j = 0; j < external; ++j) {
            pieces.wait_for(j);
            names[j] = strings.hashed(records[j]) ? strings.base + records[j].st_name : nullptr;
          }
        };
        early_names.ahead = a.table->tails_ahead = vof_elf_tails_ahead_start_early(
            external, fill, strings.base, strings.base + strings.size);
      }
    }
  }
  early_names.wait();
  pieces.finish();
  symbols.reset();
  if (!mark_relocation_references(a, external)) return false;

  if (snapshot && (t->library_class & LIB_CLASS_AS_NEEDED)) {
    if (external) memset(t->symbol_hashes, 0, external * sizeof(vof_elf_link_hash_entry *));
    restore_snapshot(a.table, snapshot.get());
    if (a.backend->notice_as_needed)
      (void)a.backend->notice_as_needed(file, info, 2);
    else
      (void)_vof_elf_as_needed_noticed(file, info, 2);
    return true;
  }
  if (snapshot) {
    if (a.backend->notice_as_needed)
      (void)a.backend->notice_as_needed(file, info, 1);
    else
      (void)_vof_elf_as_needed_noticed(file, info, 1);
  }

  if (a.table) {
    settle_nondefault_versions(a, external);
    if (!match_weak_aliases(a, external)) return false;
  }
  if (a.backend->check_directives && !a.backend->check_directives(file, info)) return false;
  if (!link_stabs(a)) return false;

  if (a.dynamic && a.add_needed) {
    auto *loaded =
        static_cast<elf_loaded_library *>(vof_arena_zalloc(file, sizeof(elf_loaded_library)));
    if (!loaded) return false;
    loaded->file = file;
    loaded->next = a.table->loaded_libraries;
    a.table->loaded_libraries = loaded;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Archives
// ---------------------------------------------------------------------------

// Whether a member's symbol table defines `name` as data (not a function,
// not common): only then does a common reference pull the member in.
bool member_defines_data(vof *member, const char *name) {
  vof *file = member;
  if (member->plugin_dummy) file = member->plugin_dummy;
  if (!vof_is_elf(file)) return false;
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *symtab =
      (file->flags & DYNAMIC) && t->dynsymtab_index != 0 ? &t->dynsymtab_header : &t->symtab_header;
  const vof_elf_backend *backend = elf_backend(file);
  uint64_t symbol_size = backend->size_info->sizeof_sym;
  if (!symbol_size) return false;
  uint64_t count = symtab->sh_size / symbol_size;
  uint64_t first = t->bad_symtab ? 0 : symtab->sh_info;
  if (first >= count) return false;
  vof_heap_ptr<elf_symbol_record> symbols(
      vof_elf_get_elf_syms(file, symtab, count - first, first, nullptr, nullptr, nullptr));
  if (!symbols) return false;
  for (uint64_t i = 0; i < count - first; ++i) {
    const elf_symbol_record &s = symbols.get()[i];
    const char *symbol_name =
        s.st_name > 0xffffffffu
            ? nullptr
            : vof_elf_string_from_section(file, symtab->sh_link, unsigned(s.st_name));
    if (!symbol_name || strcmp(symbol_name, name) != 0) continue;
    unsigned bind = elf_st_bind(s.st_info);
    bool common = backend->common_definition ? backend->common_definition(&s)
                                             : _vof_elf_is_common_definition(&s);
    return (bind == STB_GLOBAL || bind >= 10) &&
           !elf_is_function_type(file, elf_st_type(s.st_info)) && s.st_shndx != SHN_UNDEF &&
           !common && !(s.st_shndx >= SHN_LORESERVE && s.st_shndx < SHN_ABS);
  }
  return false;
}

bool check_archive_member(vof *member, vof_link_info *info, vof_link_hash_entry *entry,
                          const char *name, bool *needed) {
  *needed = false;
  if (entry->type == link_hash_common && !member_defines_data(member, name)) return true;
  *needed = true;
  vof *added = member;
  if (!info->callbacks->on_archive_member(info, member, name, &added)) {
    *needed = false;
    return true;
  }
  if (!added) {
    *needed = false;
    return true;
  }
  return added->vector->op_link_add_symbols(added, info);
}

// The archive path: passes over the index in order, each pulling the member
// of a name the link still needs, until a pass leaves no new undefined
// symbol.  The back end's lookup lets an index name f@@V answer for f@V and f.
bool add_archive_symbols(vof *archive, vof_link_info *info) {
  // Without an index only an empty archive is fine; the generic search says so.
  if (!archive->has_symbol_map)
    return _vof_generic_link_scan_archive(archive, info, check_archive_member);
  const vof_archive_data *data = vof_archive_data_of(archive);
  if (!data || data->symbol_count == 0) return true;
  const vof_armap_entry *map = data->symbols;
  uint64_t count = data->symbol_count;
  const vof_elf_backend *backend = elf_backend(archive);
  auto lookup =
      backend->archive_symbol_lookup ? backend->archive_symbol_lookup : _vof_elf_armap_lookup;
  auto *const lookup_failed = reinterpret_cast<vof_link_hash_entry *>(~uintptr_t{0});
  std::vector<uint8_t> included(count, 0);
  bool again;
  do {
    again = false;
    uint64_t last = ~uint64_t{0};
    for (uint64_t i = 0; i < count; ++i) {
      if (included[i]) continue;
      if (map[i].position == last) {
        included[i] = 1;
        continue;
      }
      if (!map[i].name) {
        vof_set_error(vof_error_malformed_archive);
        return false;
      }
      vof_link_hash_entry *h = lookup(archive, info, map[i].name);
      if (h == lookup_failed) return false;
      if (!h) continue;
      if (h->type == link_hash_common) {
        if (!_vof_elf_archive_defines_data(archive, &map[i])) continue;
      } else if (h->type != link_hash_undefined) {
        // Defined already: this member is never needed for the name.
        if (h->type != link_hash_undefweak) included[i] = 1;
        continue;
      }
      vof *member = _vof_get_member_at(archive, map[i].position);
      if (!member) {
        // The index names a member that is not there.
        if (vof_last_error() == vof_error_no_more_archived_files)
          vof_set_error(vof_error_malformed_archive);
        return false;
      }
      if (!vof_test_format(member, vof_object)) return false;
      vof_link_hash_entry *tail = info->hash->undefined_tail;
      vof *added = member;
      if (!info->callbacks->on_archive_member(info, member, map[i].name, &added) || !added)
        continue;
      if (!added->vector->op_link_add_symbols(added, info)) return false;
      for (uint64_t j = i + 1; j-- > 0 && map[j].position == map[i].position;) included[j] = 1;
      last = map[i].position;
      if (info->hash->undefined_tail != tail) again = true;
    }
  } while (again);
  return true;
}

}  // namespace

bool _vof_elf_archive_defines_data(vof *archive, const vof_armap_entry *entry) {
  vof *member = _vof_get_member_at(archive, entry->position);
  if (!member || !vof_test_format(member, vof_object)) return false;
  return member_defines_data(member, entry->name);
}

int _vof_elf_sort_weak_candidates(const vof_elf_link_hash_entry *a,
                                  const vof_elf_link_hash_entry *b) {
  vof_vma va = a->link_entry.u.def.value, vb = b->link_entry.u.def.value;
  if (va != vb) return va < vb ? -1 : 1;
  int32_t sa = a->link_entry.u.def.section->id, sb = b->link_entry.u.def.section->id;
  if (sa != sb) return sa < sb ? -1 : 1;
  if (a->size != b->size) return a->size < b->size ? -1 : 1;
  if (a->elf_type != b->elf_type) return a->elf_type < b->elf_type ? -1 : 1;
  const char *na = elf_entry_name(a), *nb = elf_entry_name(b);
  while (*na && *na == *nb) {
    ++na;
    ++nb;
  }
  if (*na == *nb) return 0;
  // An underscore sorts before anything else on the left, after it on the right.
  if (*na == '_') return -1;
  if (*nb == '_') return 1;
  return static_cast<unsigned char>(*na) < static_cast<unsigned char>(*nb) ? -1 : 1;
}

bool vof_elf_add_input_symbols(vof *input, vof_link_info *info) {
  switch (input->format) {
    case vof_object:
      return add_object_symbols(input, info);
    case vof_archive:
      return add_archive_symbols(input, info);
    default:
      vof_set_error(vof_error_wrong_format);
      return false;
  }
}

void vof_elf_set_dynamic_library_class(vof *file, int library_class) {
  if (file->format == vof_object && vof_is_elf(file))
    elf_data_of(file)->library_class = library_class;
}

int vof_elf_dynamic_library_class(vof *file) {
  if (file->format == vof_object && vof_is_elf(file)) return elf_data_of(file)->library_class;
  return 0;
}

void vof_elf_set_needed_name(vof *file, const char *name) {
  if (file->format == vof_object && vof_is_elf(file)) elf_data_of(file)->needed_name = name;
}

vof_link_needed_entry *vof_elf_link_needed_list(vof *, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  return table ? table->needed_list : nullptr;
}

vof_link_needed_entry *vof_elf_link_runpath_list(vof *, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  return table ? table->runpath_list : nullptr;
}

bool vof_elf_get_vof_needed_list(vof *file, vof_link_needed_entry **list) {
  *list = nullptr;
  if (file->format != vof_object || !vof_is_elf(file)) return true;
  vof_section *dynamic = vof_section_by_name(file, ".dynamic");
  if (!dynamic || dynamic->size == 0) return true;
  const vof_elf_size_info *size_info = elf_backend(file)->size_info;
  if (!_vof_elf_size_fits_file(file, uint64_t(dynamic->file_offset), dynamic->size)) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  std::vector<uint8_t> bytes(dynamic->size);
  if (!vof_get_section_contents(file, dynamic, bytes.data(), 0, dynamic->size)) return false;
  unsigned link = elf_data_of(dynamic)->this_header.sh_link;
  for (size_t at = 0; size_info->sizeof_dyn && at + size_info->sizeof_dyn <= bytes.size();
       at += size_info->sizeof_dyn) {
    elf_dynamic_entry entry;
    size_info->swap_dyn_in(file, bytes.data() + at, &entry);
    if (entry.d_tag != DT_NEEDED) continue;
    const char *text = entry.d_val > 0xffffffffu
                           ? nullptr
                           : vof_elf_string_from_section(file, link, unsigned(entry.d_val));
    if (!text) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    auto *node =
        static_cast<vof_link_needed_entry *>(vof_arena_zalloc(file, sizeof(vof_link_needed_entry)));
    if (!node) return false;
    node->needed_by = file;
    node->name = text;
    node->next = *list;
    *list = node;
  }
  return true;
}

bool _vof_elf_on_needed_list(const char *name, vof_link_needed_entry *list,
                             vof_link_needed_entry *stop) {
  if (!name) return false;
  for (vof_link_needed_entry *l = list; l && l != stop; l = l->next) {
    if (strcmp(l->name, name) != 0) continue;
    if (!(vof_elf_dynamic_library_class(l->needed_by) & LIB_CLASS_AS_NEEDED)) return true;
    const char *needer = elf_data_of(l->needed_by)->needed_name;
    if (needer && strcmp(needer, name) != 0 && _vof_elf_on_needed_list(needer, list, l))
      return true;
  }
  return false;
}
