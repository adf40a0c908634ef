// Sizing .dynsym, the SysV .hash and .gnu.hash sections and .dynstr once the
// dynamic symbols are known: numbering, bucket counts, the bloom filter and
// the final string offsets.  The final link fills .dynsym and the chains.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vof/byteorder.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/link_internal.h"
#include "vof/elf/link/versions.h"

namespace {

// Bucket counts of a link that does not optimise: primes spaced so a table
// stays about one entry per bucket.
constexpr uint64_t bucket_sizes[] = {1,   3,   17,   37,   67,   97,   131,   197,
                                     263, 521, 1031, 2053, 4099, 8209, 16411, 32771};

bool big_endian_output(const vof *output) { return vof_big_endian(output); }

// Stores `value` in `size` bytes in the output's byte order, not the host's, so table words built
// here come out right on a cross link.
void put_word(const vof *output, uint64_t value, uint8_t *place, unsigned size) {
  bool big = big_endian_output(output);
  switch (size) {
    case 2:
      big ? vof_put_be16(value, place) : vof_put_le16(value, place);
      break;
    case 4:
      big ? vof_put_be32(value, place) : vof_put_le32(value, place);
      break;
    case 8:
      big ? vof_put_be64(value, place) : vof_put_le64(value, place);
      break;
    default:
      break;
  }
}

// A dynamic symbol's name for hashing: cut at its version.
std::string hashed_name(const vof_elf_link_hash_entry *h) {
  const char *name = elf_entry_name(h);
  // The first '@' ends the name, so "f@V1" and "f@@V1" both hash as "f". A run-time lookup hashes
  // the bare name, and a version left in would send it to the wrong bucket.
  const char *at = std::strchr(name, '@');
  return at ? std::string(name, size_t(at - name)) : std::string(name);
}

struct sysv_collect {
  std::vector<uint32_t> hashes;
};

// An index of -1 marks a symbol outside .dynsym, which takes no part in the table. The hash is
// also kept on the entry, since the chains are not written during sizing.
bool collect_sysv_hash(vof_elf_link_hash_entry *h, void *data) {
  if (h->peek().dynamic_index == -1) return true;
  uint32_t value = vof_elf_hash(hashed_name(h).c_str());
  static_cast<sysv_collect *>(data)->hashes.push_back(value);
  h->dyn().alias_link.sysv_hash_value = value;
  return true;
}

struct gnu_collect {
  const vof_elf_backend *backend;
  std::vector<uint32_t> hashes;
  std::vector<vof_elf_link_hash_entry *> entries;
  int64_t lowest_index = -1;
};

// First of two walks for .gnu.hash: it gathers the hashes that decide the bucket count and the
// filter shape, and the smallest .dynsym index held by a hashed symbol. It changes no index;
// place_gnu_symbol does that once the layout is fixed.
bool collect_gnu_hash(vof_elf_link_hash_entry *h, void *data) {
  auto *c = static_cast<gnu_collect *>(data);
  if (h->peek().dynamic_index == -1) return true;
  bool accepted =
      c->backend->hash_symbol ? c->backend->hash_symbol(h) : _vof_elf_hash_symbol_default(h);
  if (!accepted) return true;
  c->hashes.push_back(vof_elf_mul33_hash(hashed_name(h).c_str()));
  c->entries.push_back(h);
  if (c->lowest_index == -1 || h->peek().dynamic_index < c->lowest_index)
    c->lowest_index = h->peek().dynamic_index;
  return true;
}

// State of the second .gnu.hash walk. `base` is the .dynsym index of the first hashed symbol,
// `counts` the symbols still to be placed in each bucket, and `next_index` the index the next
// symbol of each bucket will get.
struct gnu_place {
  const vof_elf_backend *backend;
  const vof *output;
  vof_elf_bloom_shape shape;
  uint64_t buckets;
  uint64_t base;
  std::vector<uint64_t> *bloom;
  std::vector<uint64_t> counts;
  std::vector<uint64_t> next_index;
  uint8_t *chains;
  int64_t lowest_index;
  int64_t next_unhashed;
};

// Gives one symbol its final .dynsym index and, if it is hashed, its filter bits and chain word.
// The acceptance test must agree with the one in collect_gnu_hash, because `counts` and `base`
// were computed from the symbols accepted there.
void place_gnu_symbol(gnu_place *p, vof_elf_link_hash_entry *h) {
  if (h->peek().dynamic_index == -1) return;
  bool accepted =
      p->backend->hash_symbol ? p->backend->hash_symbol(h) : _vof_elf_hash_symbol_default(h);
  if (!accepted) {
    // Rejected symbols below the first hashed index keep their place; the others are packed from
    // that index up, in walk order. With indices 1 to 5 in use and 2 and 4 hashed, 1 stays, 3 and
    // 5 move to 2 and 3, and the hashed pair takes 4 and 5.
    if (h->peek().dynamic_index >= p->lowest_index) h->dyn().dynamic_index = p->next_unhashed++;
    return;
  }
  uint32_t hash = vof_elf_mul33_hash(hashed_name(h).c_str());
  uint64_t bucket = hash % p->buckets;
  uint64_t mask = (uint64_t{1} << p->shape.shift1) - 1;
  // The word count is a power of two, so the mask acts as a modulus. With 64-bit words, two of
  // them and shift2 7, hash 0x1234 picks word 72 & 1 = 0 and sets bits 52 and 36 in it.
  uint64_t word = (hash >> p->shape.shift1) & (p->shape.words - 1);
  (*p->bloom)[word] |=
      (uint64_t{1} << (hash & mask)) | (uint64_t{1} << ((hash >> p->shape.shift2) & mask));
  uint64_t index = p->next_index[bucket];
  // The low bit of a chain word marks the end of its bucket and is not part of the hash. Hash
  // 0x1235 is stored as 0x1234, or as 0x1235 when it is the bucket's last symbol, which is when
  // one remains in `counts`.
  uint32_t chain = hash & ~1u;
  if (p->counts[bucket] == 1) chain |= 1u;
  // The chain array has no slots for unhashed symbols, so it is indexed from `base` rather than
  // from 0.
  put_word(p->output, chain, p->chains + 4 * (index - p->base), 4);
  --p->counts[bucket];
  h->dyn().dynamic_index = int64_t(index);
  ++p->next_index[bucket];
}

// Null comes back for a size of 0 as well as for a failure, so a caller that takes null as an
// error must ask for at least one byte. The section size is already set when the allocation is
// tried.
uint8_t *zeroed_contents(vof *file, vof_section *s, uint64_t size) {
  if (!vof_set_section_size(s, size)) return nullptr;
  if (size == 0) return nullptr;
  auto *contents = static_cast<uint8_t *>(vof_arena_zalloc(file, size));
  if (contents) {
    s->contents = contents;
    s->flags |= CONTENTS_IN_MEMORY;
  }
  return contents;
}

vof_section *dynamic_section(vof_elf_link_hash_table *table, const char *name) {
  return table->dynamic_file ? vof_linker_created_section(table->dynamic_file, name) : nullptr;
}

[[nodiscard]] bool size_sysv_hash(vof *output, vof_link_info *info, vof_elf_link_hash_table *table,
                                  uint64_t dynsym_count) {
  sysv_collect c;
  vof_elf_link_hash_for_each(table, collect_sysv_hash, &c);
  vof_section *s = dynamic_section(table, ".hash");
  VOF_ASSERT(s != nullptr);
  if (!s) return true;
  unsigned e =
      unsigned(s->entry_size ? s->entry_size : elf_backend(output)->size_info->sizeof_hash_entry);
  if (e != 1 && e != 2 && e != 4 && e != 8) VOF_ABORT("vof_elf_size_dynsym_hash_dynstr");
  uint64_t buckets = _vof_elf_choose_bucket_count(info, c.hashes, dynsym_count, e, false);
  if (buckets == 0) return false;
  table->hash_bucket_count = buckets;
  // The table is two header words, the buckets, and one chain slot per .dynsym entry, including
  // unnamed ones. Three buckets and five symbols with 4-byte entries take 4 * (3 + 5 + 2) = 40
  // bytes. Buckets and chains stay zero here.
  uint8_t *contents = zeroed_contents(table->dynamic_file, s, e * (buckets + dynsym_count + 2));
  if (!contents) return false;
  put_word(output, buckets, contents, e);
  put_word(output, dynsym_count, contents + e, e);
  return true;
}

// Sizes and fills .gnu.hash, and reorders .dynsym on the way: the format needs the hashed symbols
// at the end of .dynsym, with those of one bucket next to each other. Two walks are needed because
// no index can be given before every bucket's size is known.
[[nodiscard]] bool size_gnu_hash(vof *output, vof_link_info *info, vof_elf_link_hash_table *table,
                                 uint64_t dynsym_count) {
  const vof_elf_backend *backend = elf_backend(output);
  bool elf64 = backend->size_info->elfclass == 2;
  unsigned word_size = elf64 ? 8 : 4;
  gnu_collect c;
  c.backend = backend;
  vof_elf_link_hash_for_each(table, collect_gnu_hash, &c);
  vof_section *s = dynamic_section(table, ".gnu.hash");
  VOF_ASSERT(s != nullptr);
  if (!s) return true;
  uint64_t n = c.hashes.size();
  // With nothing to hash the table still has a valid shape: a 16-byte header, one filter word and
  // one bucket. The zero filter word turns every lookup away, and no symbol is renumbered.
  if (n == 0) {
    uint8_t *contents = zeroed_contents(table->dynamic_file, s, 20 + word_size);
    if (!contents) return false;
    put_word(output, 1, contents, 4);
    put_word(output, 1, contents + 4, 4);
    put_word(output, 1, contents + 8, 4);
    return true;
  }
  uint64_t buckets = _vof_elf_choose_bucket_count(info, c.hashes, dynsym_count, 4, true);
  if (buckets == 0) return false;
  gnu_place p{};
  p.backend = backend;
  p.output = output;
  p.shape = _vof_elf_gnu_hash_bloom_shape(n, elf64);
  p.buckets = buckets;
  p.base = dynsym_count - n;
  p.counts.assign(buckets, 0);
  p.next_index.assign(buckets, 0);
  p.lowest_index = c.lowest_index;
  p.next_unhashed = c.lowest_index;
  // Counting first lets each bucket reserve a run of indices. Counts of 2, 0 and 1 with a base of
  // 4 start the buckets at 4, none and 6, and `index` ends at 7, the .dynsym count.
  for (uint32_t hash : c.hashes) ++p.counts[hash % buckets];
  uint64_t index = p.base;
  for (uint64_t b = 0; b < buckets; ++b) {
    if (p.counts[b] == 0) continue;
    p.next_index[b] = index;
    index += p.counts[b];
  }
  VOF_ASSERT(index == dynsym_count);
  uint64_t bloom_bytes = p.shape.words * word_size;
  // Four header words, then the filter, the buckets and one chain word per hashed symbol. Three
  // symbols in three buckets with one 8-byte filter word take 4 * (4 + 3 + 3) + 8 = 48 bytes.
  uint64_t size = 4 * (4 + buckets + n) + bloom_bytes;
  uint8_t *contents = zeroed_contents(table->dynamic_file, s, size);
  if (!contents) return false;
  put_word(output, buckets, contents, 4);
  put_word(output, p.base, contents + 4, 4);
  put_word(output, p.shape.words, contents + 8, 4);
  put_word(output, p.shape.shift2, contents + 12, 4);
  uint8_t *bucket_words = contents + 16 + bloom_bytes;
  // The buckets must be written before the placing walk, which advances `next_index` past each
  // bucket's first symbol. An empty bucket holds 0.
  for (uint64_t b = 0; b < buckets; ++b)
    put_word(output, p.counts[b] ? p.next_index[b] : 0, bucket_words + 4 * b, 4);
  p.chains = bucket_words + 4 * buckets;
  // Several symbols may set bits in the same filter word, so the words are gathered in host order
  // and stored after the walk.
  std::vector<uint64_t> bloom(p.shape.words, 0);
  p.bloom = &bloom;
  // Every dynamic entry, the hashed ones taking the last indices bucket by
  // bucket; the rejected ones above the first hashed index close the gap.
  vof_elf_link_hash_for_each(
      table,
      [](vof_elf_link_hash_entry *h, void *data) {
        place_gnu_symbol(static_cast<gnu_place *>(data), h);
        return true;
      },
      &p);
  for (uint64_t w = 0; w < p.shape.words; ++w)
    put_word(output, bloom[w], contents + 16 + w * word_size, word_size);
  return true;
}

// Picks the dynamic tags whose value is a string index. A string tag left out of this list would
// keep its index and never receive its .dynstr offset.
bool is_string_tag(uint64_t tag) {
  switch (tag) {
    case DT_NEEDED:
    case DT_SONAME:
    case DT_RPATH:
    case DT_RUNPATH:
    case DT_AUDIT:
    case DT_DEPAUDIT:
    case DT_AUXILIARY:
    case DT_FILTER:
      return true;
    default:
      return false;
  }
}

// Every string index handed out so far becomes its final .dynstr offset.
[[nodiscard]] bool finalize_dynstr(vof *output, vof_link_info *info,
                                   vof_elf_link_hash_table *table) {
  vof_section *dynstr = dynamic_section(table, ".dynstr");
  VOF_ASSERT(dynstr != nullptr);
  if (!dynstr || !_vof_elf_ensure_dynamic_strings(table)) return dynstr != nullptr;
  vof_elf_strtab *strings = table->dynamic_strings;
  // Offsets and the total size are read after this point. The fields below hold an index before
  // the rewrite and an offset after it, with nothing to tell them apart, so the conversion must
  // run just once.
  vof_elf_strtab_finalize(strings);
  uint64_t size = vof_elf_strtab_size(strings);
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  vof_section *dynamic = dynamic_section(table, ".dynamic");
  if (dynamic && dynamic->contents) {
    for (uint64_t at = 0; at + si->sizeof_dyn <= dynamic->size; at += si->sizeof_dyn) {
      elf_dynamic_entry d;
      si->swap_dyn_in(table->dynamic_file, dynamic->contents + at, &d);
      if (d.d_tag == DT_STRSZ)
        d.d_val = size;
      else if (is_string_tag(d.d_tag))
        d.d_val = vof_elf_strtab_offset(strings, d.d_val);
      else
        continue;
      si->swap_dyn_out(output, &d, dynamic->contents + at);
    }
  }
  for (elf_local_dynamic_entry *e = table->local_dynamic_symbols; e; e = e->next)
    e->symbol.st_name = vof_elf_strtab_offset(strings, e->symbol.st_name);
  vof_elf_link_hash_for_each(
      table,
      [](vof_elf_link_hash_entry *h, void *data) {
        if (h->peek().dynamic_index != -1)
          h->dyn().dynstr_offset =
              vof_elf_strtab_offset(static_cast<vof_elf_strtab *>(data), h->peek().dynstr_offset);
        return true;
      },
      strings);
  if (!_vof_elf_finalize_version_strings(output, info)) return false;
  return vof_set_section_size(dynstr, size);
}

}  // namespace

// The filter has 2^shift2 bits, a little over 5 to under 11 per symbol from four symbols up. 20
// symbols have bit length 5 and a clear second-highest bit, giving 5 + 2 = 7 and 128 bits; 24 have
// that bit set, giving 8 and 256 bits.
vof_elf_bloom_shape _vof_elf_gnu_hash_bloom_shape(uint64_t symbols, bool elf64) {
  unsigned bits = 0;
  for (uint64_t x = symbols; x; x >>= 1) ++bits;
  if (bits == 0) bits = 1;
  if (bits < 3)
    bits = 5;
  else
    bits += ((symbols >> (bits - 2)) & 1) ? 3 : 2;
  vof_elf_bloom_shape shape{};
  shape.shift1 = 5;
  if (elf64) {
    // One 64-bit word already holds 2^6 bits; leaving 5 here would make the shift count for
    // `words` negative.
    if (bits == 5) bits = 6;
    shape.shift1 = 6;
  }
  shape.shift2 = bits;
  shape.words = uint64_t{1} << (bits - shape.shift1);
  return shape;
}

uint64_t _vof_elf_choose_bucket_count(const vof_link_info *info, std::span<const uint32_t> hashes,
                                      uint64_t dynsym_count, unsigned hash_entry_size,
                                      bool gnu_hash) {
  uint64_t n = hashes.size();
  // Takes the largest listed size not above the number of hashes: 100 names get 97 buckets, and
  // anything past 32771 stays at 32771.
  if (!info->optimize) {
    uint64_t best = 1;
    for (uint64_t size : bucket_sizes)
      if (size <= n) best = size;
    if (gnu_hash && best < 2) best = 2;
    return best;
  }
  // This start value stands when the search has no candidate, as for one GNU-hashed name, where
  // the range from 2 up to 2 is empty. The added 1 keeps it off multiples of 32, which the loop
  // skips too.
  uint64_t best_size = 2 * n + ((gnu_hash && n % 16 == 0) ? 1 : 0);
  uint64_t minimum = std::max<uint64_t>(n / 4, 1);
  if (gnu_hash) minimum = n < 8 ? 2 : std::max<uint64_t>(minimum, 2);
  std::vector<uint64_t> counts;
  uint64_t best_cost = 0;
  bool have_best = false;
  unsigned since_improvement = 0;
  uint64_t entry = hash_entry_size ? hash_entry_size : 4;
  for (uint64_t size = minimum; size < 2 * n; ++size) {
    if (gnu_hash && size % 32 == 0) continue;
    counts.assign(size, 0);
    for (uint32_t h : hashes) ++counts[h % size];
    // The squares favour even spreading: four names split 2 and 2 add 8, split 3 and 1 add 10. The
    // factor `f` penalises large tables: with 4-byte entries it goes from 1 to 2 at 1024 buckets,
    // making the cost four times as high.
    uint64_t cost = (dynsym_count + 2) * entry;
    for (uint64_t c : counts) cost += c * c;
    uint64_t f = size / (4096 / entry) + 1;
    cost *= f * f;
    // The strict comparison keeps the smaller size on a tie. A run of 100 sizes without a gain
    // ends the search, which bounds the work for large symbol counts.
    if (!have_best || cost < best_cost) {
      best_cost = cost;
      best_size = size;
      have_best = true;
      since_improvement = 0;
    } else if (++since_improvement >= 100) {
      break;
    }
  }
  return best_size;
}

bool vof_elf_size_dynsym_hash_dynstr(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !vof_is_elf(output)) return true;
  const vof_elf_backend *backend = elf_backend(output);
  // The index section is chosen before the renumbering below, and the count that returns sizes
  // everything after it.
  if (backend->init_index_section)
    (void)backend->init_index_section(output, info);
  else
    _vof_elf_pick_index_section(output, info);

  uint64_t section_symbols = 0;
  uint64_t dynsym_count = table->dynamic_symbol_count;
  if (table->dynamic_sections_made || backend->always_renumber_dynsyms)
    dynsym_count = _vof_elf_renumber_dynsyms(output, info, &section_symbols);
  // Renumbering may be wanted by the back end even without dynamic sections, so this exit comes
  // after it.
  if (!table->dynamic_sections_made) return true;

  vof *dynobj = table->dynamic_file;
  vof_section *versym = dynamic_section(table, ".gnu.version");
  VOF_ASSERT(versym != nullptr);
  if (versym && !(versym->flags & EXCLUDE)) {
    // One 2-byte version per .dynsym entry, in the same order as the symbols.
    if (!zeroed_contents(dynobj, versym, 2 * dynsym_count)) return false;
    if (!_vof_elf_add_dynamic_entry(info, DT_VERSYM, 0)) return false;
  }

  vof_section *dynsym = table->dynsym_section;
  VOF_ASSERT(dynsym != nullptr);
  if (dynsym) {
    uint64_t symbol_size = backend->size_info->sizeof_sym;
    if (!zeroed_contents(dynobj, dynsym, symbol_size * dynsym_count)) return false;
  }

  table->hash_bucket_count = 0;
  // The SysV table goes first and is unaffected by the reordering that size_gnu_hash does, since
  // its size depends on the names and the symbol count, not on which index a symbol has.
  if (info->make_sysv_hash && !size_sysv_hash(output, info, table, dynsym_count)) return false;
  if (info->make_gnu_hash && !size_gnu_hash(output, info, table, dynsym_count)) return false;
  // Entries that carry strings must already be in .dynamic here, as their values are rewritten in
  // place. The DT_NULL entries added afterwards hold no string.
  if (!finalize_dynstr(output, info, table)) return false;
  // The terminating DT_NULL and the spare ones after it.
  return _vof_elf_add_dynamic_entries(info, DT_NULL, 0, uint64_t{info->spare_dynamic_entries} + 1);
}
