// The ECOFF reader's first pass: locating the symbolic tables in the bytes
// a back end hands over (each table checked against them), minimal symbols
// for the external and static symbols, and one partial table per file
// descriptor linked by the descriptors' relative-file dependencies.
#include "zek/readers/mdebugread.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/readers/mdebugread_types.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/filename_language.h"

// Control enters through mdebug_build_partial_symtabs, which stores the file, swap table and
// symbolic tables in the one ecoff_state() object and then runs parse_partial_symbols. That pass
// groups the external symbols by file descriptor, scans each descriptor's locals in either ECOFF
// or stabs form, closes its partial table and links the tables at the end. The string, record and
// auxiliary lookups take their tables from the shared state, so they work after it is set and for
// one file at a time. What outlives the pass, such as the externals and the per-table records, is
// put on the objfile's obstack, and expansion later starts from those records.
static const char zek_source_file[] = "zek/mdebugread";

// A function-local static, so the state is built on first use and shared by every caller. The
// scans also keep their position in it (cur_fd, cur_fdr, cur_sdx), which is how
// ecoff_next_symbol_text knows where to continue.
ecoff_reader_state &ecoff_state() {
  static ecoff_reader_state state;
  return state;
}

bool ecoff_sc_is_undef(unsigned sc) { return sc == scUndefined || sc == scSUndefined; }
bool ecoff_sc_is_common(unsigned sc) { return sc == scCommon || sc == scSCommon; }
// Zero-initialized classes are not data here. Callers test scBss and scSBss separately, and
// several treat a static symbol that is not data as bss.
bool ecoff_sc_is_data(unsigned sc) {
  return sc == scData || sc == scSData || sc == scRData || sc == scPData || sc == scXData;
}
// Read-only constants of class scRConst count as text, in line with psymbol_section, which places
// them in the text section, while scRData counts as data.
bool ecoff_sc_is_text(unsigned sc) {
  return sc == scText || sc == scRConst || sc == scInit || sc == scFini;
}

namespace {

// One table of the symbolic header: where the header puts it and how many
// records of what size it holds.
struct table_place {
  const char *what;
  int32_t offset;
  // Wider than the header's 32-bit counts, and signed so that a negative count can be told apart
  // and rejected.
  int64_t count;
  size_t record_size;
};

// The table's first byte inside BYTES, or null (after a complaint) when the
// table does not lie wholly inside them.
const unsigned char *place_table(std::span<const uint8_t> bytes, uint64_t base,
                                 const table_place &t) {
  // An empty table is normal and gives null without a complaint, whatever its offset says.
  if (t.count == 0) return nullptr;
  const uint64_t size = bytes.size();
  const uint64_t offset = static_cast<uint32_t>(t.offset);
  // The count is compared with a quotient rather than multiplied by the record size, so a huge
  // count cannot overflow. With base 1000, 500 bytes, offset 1200 and 52-byte records, 300 bytes
  // remain and 300 / 52 gives 5, so 5 records are accepted and 6 refused. The tests of offset
  // against base come first because the later subtractions are unsigned. record_size must not be
  // 0.
  if (t.count < 0 || t.offset < 0 || offset < base || offset - base > size ||
      static_cast<uint64_t>(t.count) > (size - (offset - base)) / t.record_size) {
    complaint("ECOFF %s table outside the symbolic information", t.what);
    return nullptr;
  }
  return bytes.data() + (offset - base);
}

}  // namespace

// BYTES begins with the symbolic header, and BASE is the offset that the header's own table
// offsets would give to its first byte. A table that does not fit is left out on its own and the
// call still succeeds; false means that not even the header fits. The pointers set in INFO point
// into BYTES, so BYTES must live as long as INFO is used.
bool ecoff_locate_symbolic_info(vof *file, std::span<const uint8_t> bytes, uint64_t base,
                                const ecoff_swap_table *swap, ecoff_symbolic_info *info) {
  *info = ecoff_symbolic_info{};
  if (bytes.size() < swap->external_hdr_size) return false;
  swap->swap_hdr_in(file, bytes.data(), &info->symbolic_header);
  const ecoff_hdrr &h = info->symbolic_header;
  // Sets a table's pointer and its count together: a table that is missing or refused gets a null
  // pointer and a count of 0. Loops and bounds checks that go by INFO's counts therefore never
  // reach a null table. The counts in symbolic_header stay as read, so later code must use INFO's.
  auto place = [&](const char *what, int32_t offset, int32_t count, size_t size, auto *field,
                   auto *counted) {
    const unsigned char *at = place_table(bytes, base, {what, offset, count, size});
    *field = reinterpret_cast<std::remove_pointer_t<decltype(field)>>(at);
    *counted = at ? count : 0;
  };
  place("line number", h.cbLineOffset, h.cbLine, 1, &info->line, &info->cbLine);
  place("procedure", h.cbPdOffset, h.ipdMax, swap->external_pdr_size, &info->external_pdr,
        &info->ipdMax);
  place("local symbol", h.cbSymOffset, h.isymMax, swap->external_sym_size, &info->external_sym,
        &info->isymMax);
  place("auxiliary", h.cbAuxOffset, h.iauxMax, 4, &info->external_aux, &info->iauxMax);
  place("local string", h.cbSsOffset, h.issMax, 1, &info->ss, &info->issMax);
  place("external string", h.cbSsExtOffset, h.issExtMax, 1, &info->ssext, &info->issExtMax);
  place("file descriptor", h.cbFdOffset, h.ifdMax, swap->external_fdr_size, &info->external_fdr,
        &info->ifdMax);
  place("relative file", h.cbRfdOffset, h.crfd, swap->external_rfd_size, &info->external_rfd,
        &info->crfd);
  place("external symbol", h.cbExtOffset, h.iextMax, swap->external_ext_size, &info->external_ext,
        &info->iextMax);
  return true;
}

// Never returns null, so callers can print the result or name a table with it. The values -1 and 0
// of rss are handled before the string lookup, because 0 would otherwise be taken as a valid
// offset into the descriptor's strings.
const char *ecoff_fdr_name(const ecoff_fdr *f) {
  if (f->rss == -1) return "<stripped file>";
  if (f->rss == 0) return "<NFY>";
  const char *name = ecoff_local_string(f, f->rss);
  return name ? name : "<bad file name>";
}

// INDEX counts from the descriptor's first symbol, not from the start of the table. It is checked
// against the descriptor's own count and then, after adding isymBase in 64 bits, against the whole
// table. The scans pass the result to swap_local untested for indices below csym, relying on
// swap_file_descriptors to have set csym to 0 for a range that does not fit.
const unsigned char *ecoff_local_record(const ecoff_fdr *f, int64_t index) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  if (f == nullptr || di->external_sym == nullptr || index < 0 || index >= f->csym) return nullptr;
  const int64_t at = static_cast<int64_t>(f->isymBase) + index;
  if (at < 0 || at >= di->isymMax) return nullptr;
  return di->external_sym + static_cast<size_t>(at) * ecoff_state().debug_swap->external_sym_size;
}

namespace {

// A NUL-terminated string at AT of a table of SIZE bytes, or null.
const char *table_string(const char *table, int64_t size, int64_t at) {
  if (table == nullptr || at < 0 || at >= size) return nullptr;
  const char *s = table + at;
  // The terminator must lie inside the table, since callers hand the result to strlen and strcmp.
  // A last string cut off by the table's end gives null.
  return std::memchr(s, '\0', static_cast<size_t>(size - at)) ? s : nullptr;
}

}  // namespace

// ISS is relative to the descriptor's own strings at issBase. The sum is bounded by the whole
// table and not by the descriptor's share of it.
const char *ecoff_local_string(const ecoff_fdr *f, int64_t iss) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  if (f == nullptr || iss < 0) return nullptr;
  return table_string(di->ss, di->issMax, static_cast<int64_t>(f->issBase) + iss);
}

const char *ecoff_external_string(int64_t iss) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  return table_string(di->ssext, di->issExtMax, iss);
}

// INDEX counts over the procedure table of the whole file, not from a descriptor's ipdFirst. OUT
// is left untouched when the result is false.
bool ecoff_procedure(int64_t index, ecoff_pdr *out) {
  const ecoff_reader_state &st = ecoff_state();
  if (index < 0 || index >= st.debug_info->ipdMax) return false;
  st.debug_swap->swap_pdr_in(
      st.cur_bfd, st.debug_info->external_pdr + index * st.debug_swap->external_pdr_size, out);
  return true;
}

const char *ecoff_next_symbol_text(objfile *) {
  ecoff_reader_state &st = ecoff_state();
  // Moving the shared position is part of the result: scan_stabs_locals loops over the same
  // cur_sdx, so an entry consumed here as a continuation is not scanned again as a stab of its
  // own. Past the descriptor's last symbol the answer is an empty string, which ends the callers'
  // parsing.
  ++st.cur_sdx;
  const unsigned char *raw = ecoff_local_record(st.cur_fdr, st.cur_sdx);
  if (raw == nullptr) return "";
  ecoff_symr sh;
  st.debug_swap->swap_sym_in(st.cur_bfd, raw, &sh);
  const char *s = ecoff_local_string(st.cur_fdr, sh.iss);
  return s ? s : "";
}

namespace {

// Asserts that the objfile has a text section, so callers that can do without one test
// sect_index_text first. data_section works the same way, while the bss index is used as it
// stands.
int text_section(objfile *of) {
  zek_assert_as(of->sect_index_text >= 0, "sect_index_text not initialized");
  return of->sect_index_text;
}
int data_section(objfile *of) {
  zek_assert_as(of->sect_index_data >= 0, "sect_index_data not initialized");
  return of->sect_index_data;
}

int named_section(objfile *of, const char *name) {
  for (size_t i = 0; i < of->sections.size(); ++i)
    if (of->sections[i].name && std::strcmp(of->sections[i].name, name) == 0)
      return static_cast<int>(i);
  // No section of that name gives -1, the same value used for symbols that belong to no section.
  return -1;
}

// The section a symbol of class SC lies in, as the partial symbols place it.
int psymbol_section(objfile *of, unsigned sc, unsigned st) {
  // An stEnd symbol in text gets no section. Classes not named in this function, such as scInit or
  // scAbs, also end at -1.
  if ((sc == scText || sc == scRConst) && st != stEnd) return text_section(of);
  if (ecoff_sc_is_data(sc)) return data_section(of);
  if (sc == scBss || sc == scSBss) return of->sect_index_bss;
  return -1;
}

}  // namespace

namespace {

// The classes whose symbols lie in a section of their own name.
constexpr struct {
  unsigned sc;
  const char *section;
} named_class_sections[] = {
    {scSData, ".sdata"}, {scSBss, ".sbss"},   {scRData, ".rdata"}, {scInit, ".init"},
    {scXData, ".xdata"}, {scPData, ".pdata"}, {scFini, ".fini"},   {scRConst, ".rconst"},
};

}  // namespace

void ecoff_record_minimal_symbol(minimal_symbol_reader &reader, const char *name, uint64_t address,
                                 int kind, unsigned sc, objfile *of) {
  // Stays -1 for a class that is neither one of the three main ones nor in the table above, and
  // for a named section the objfile lacks. The symbol is recorded all the same.
  int section = -1;
  if (sc == scText) {
    section = text_section(of);
  } else if (sc == scData) {
    section = data_section(of);
  } else if (sc == scBss) {
    section = of->sect_index_bss;
  } else {
    for (const auto &named : named_class_sections)
      if (named.sc == sc) section = named_section(of, named.section);
  }
  reader.record_symbol(name, std::strlen(name), true, address,
                       static_cast<minimal_symbol_type>(kind), section);
}

namespace {

// The externals of all descriptors share one array, and a slot describes one descriptor's stretch
// of it. n_globals is first the number counted and later, after a reset, the number already
// stored. pst stays null for a descriptor that ends up without a table.
struct fdr_psymtab_slot {
  partial_symtab *pst = nullptr;
  int n_globals = 0;
  int globals_offset = 0;
};

// Each element is value-constructed in place because obstack memory arrives uninitialized. Nothing
// here runs destructors, so T must not own anything that needs one. A count of 0 gives null.
template <typename T>
T *obstack_array(obstack *ob, size_t n) {
  if (n == 0) return nullptr;
  void *p = obstack_alloc(ob, n * sizeof(T));
  T *a = static_cast<T *>(p);
  for (size_t i = 0; i < n; ++i) new (&a[i]) T();
  return a;
}

ecoff_symr swap_local(const unsigned char *raw) {
  ecoff_symr sh;
  ecoff_state().debug_swap->swap_sym_in(ecoff_state().cur_bfd, raw, &sh);
  return sh;
}

// Entry INDEX of F's auxiliaries read as a symbol index; false when it lies
// outside the descriptor's entries or the table.
bool aux_isym(const ecoff_fdr *f, int64_t index, int32_t *out) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  const int64_t at = static_cast<int64_t>(f->iauxBase) + index;
  if (di->external_aux == nullptr || index < 0 || index >= f->caux || at < 0 || at >= di->iauxMax)
    return false;
  // An auxiliary entry is 4 bytes in the byte order of the descriptor that owns it, which can
  // differ from one descriptor to the next, hence fBigendian and not a property of the file.
  vof_cursor c(di->external_aux + 4 * at, 4, f->fBigendian);
  *out = static_cast<int32_t>(c.u32());
  return c.ok();
}

bool aux_tir_of(const ecoff_fdr *f, int64_t index, ecoff_tir *out) {
  const ecoff_symbolic_info *di = ecoff_state().debug_info;
  const int64_t at = static_cast<int64_t>(f->iauxBase) + index;
  if (di->external_aux == nullptr || index < 0 || index >= f->caux || at < 0 || at >= di->iauxMax)
    return false;
  ecoff_state().debug_swap->swap_tir_in(f->fBigendian, di->external_aux + 4 * at, out);
  return true;
}

// Swaps in the file descriptors, leaving out of each the tables that lie
// past the ends of the symbolic header's.
ecoff_fdr *swap_file_descriptors(objfile *of, const ecoff_symbolic_info *info) {
  ecoff_fdr *fdrs = obstack_array<ecoff_fdr>(&of->objfile_obstack, info->ifdMax);
  const ecoff_swap_table *swap = ecoff_state().debug_swap;
  // Works in 64 bits and compares the count with the room left, so base + count is never formed.
  // With max 100, a base of 90 and a count of 20 is outside since 20 > 10, while a base of 100
  // with a count of 0 is accepted.
  auto outside = [](int64_t base, int64_t count, int64_t max) {
    return base < 0 || count < 0 || base > max || count > max - base;
  };
  for (int32_t i = 0; i < info->ifdMax; ++i) {
    ecoff_fdr &f = fdrs[i];
    swap->swap_fdr_in(ecoff_state().cur_bfd, info->external_fdr + i * swap->external_fdr_size, &f);
    auto drop = [&](const char *what) {
      complaint("file descriptor %d: its %s lie outside their table", i, what);
    };
    // Only the table that does not fit is emptied and the descriptor keeps the rest. Later loops
    // run up to these counts and index the tables without further tests, so this check has to come
    // before any scan.
    if (outside(f.isymBase, f.csym, info->isymMax)) {
      drop("local symbols");
      f.csym = 0;
    }
    if (outside(f.iauxBase, f.caux, info->iauxMax)) {
      drop("auxiliary entries");
      f.caux = 0;
    }
    if (outside(f.ipdFirst, f.cpd, info->ipdMax)) {
      drop("procedure descriptors");
      f.cpd = 0;
    }
    if (outside(f.rfdBase, f.crfd, info->crfd)) {
      drop("relative file descriptors");
      f.crfd = 0;
    }
    if (outside(f.cbLineOffset, f.cbLine, info->cbLine)) {
      drop("line numbers");
      f.cbLine = 0;
    }
  }
  return fdrs;
}

// The record keeps what expansion needs after the shared state has moved on to another file.
// st.pending_list must be set before the call because it is copied here. The caller fills in the
// externals and the language; FD is -1 for the placeholder table.
ecoff_psymtab_record *new_record(objfile *of, int fd) {
  ecoff_reader_state &st = ecoff_state();
  ecoff_psymtab_record *r = obstack_array<ecoff_psymtab_record>(&of->objfile_obstack, 1);
  r->fdr_idx = fd;
  r->cur_bfd = st.cur_bfd;
  r->debug_swap = st.debug_swap;
  r->debug_info = st.debug_info;
  r->pending_list = st.pending_list;
  return r;
}

minimal_symbol_type external_msymbol_kind(objfile *of, const ecoff_extr &ext, const char *name,
                                          bool *record) {
  const unsigned sc = ext.asym.sc;
  *record = true;
  switch (ext.asym.st) {
    case stProc:
      return mst_text;
    case stStaticProc:
      return mst_file_text;
    case stGlobal:
      // Leaving the switch by break means that no minimal symbol is made. A common symbol takes
      // this way because it has no address in this file yet.
      if (ecoff_sc_is_common(sc)) break;
      if (ecoff_sc_is_data(sc)) return mst_data;
      if (sc == scBss || sc == scSBss) return mst_bss;
      return mst_abs;
    case stLabel:
      if (ecoff_sc_is_text(sc)) {
        // A label counts only if its section exists. For scText and scData the later section
        // lookup in ecoff_record_minimal_symbol would otherwise fail its assertion.
        if (of->sect_index_text >= 0) return mst_file_text;
        break;
      }
      if (ecoff_sc_is_data(sc)) {
        if (of->sect_index_data >= 0) return mst_file_data;
        break;
      }
      if (sc == scBss) {
        if (of->sect_index_bss >= 0) return mst_file_bss;
        break;
      }
      if (sc == scSBss) {
        if (named_section(of, ".sbss") >= 0) return mst_file_bss;
        break;
      }
      return mst_abs;
    case stLocal:
    case stNil:
      // Names beginning with a dot are dropped without a word. Other local or nil externals go on
      // to the complaint and are still recorded, as mst_unknown.
      if (name[0] == '.') break;
      [[fallthrough]];
    default:
      complaint("unknown external symbol %s", name);
      return mst_unknown;
  }
  *record = false;
  return mst_unknown;
}

// Symbols take whatever language the shared state holds at that moment, so the language must be
// set before a descriptor's scan begins; an N_SOL stab can change it midway.
void add_psymbol(const char *name, int domain, int aclass, int section, psymbol_scope where,
                 uint64_t value, objfile *of) {
  append_partial_symbol(name, true, domain, aclass, section, where, value,
                        ecoff_state().psymtab_language, of);
}

// Whether the aggregate at I (value V) is an enumeration, from its first
// member.
bool block_is_enum(const ecoff_fdr *f, int i, const ecoff_symr &sh) {
  if (sh.st == stEnum) return true;
  if (sh.st != stBlock) return false;
  const unsigned char *raw = ecoff_local_record(f, i + 1);
  if (raw == nullptr) return false;
  const ecoff_symr m = swap_local(raw);
  if (m.st != stMember) return false;
  // A first member without a type marks an enumeration. Index 0 is ambiguous, as it could be a
  // real auxiliary entry, so it counts only when the aggregate's own value is 0.
  if (m.index == indexNil || (m.index == 0 && sh.value == 0)) return true;
  ecoff_tir tir;
  if (!aux_tir_of(f, m.index, &tir)) return false;
  // With a type entry present, the member must have a nil or void type, or an enum type in an
  // aggregate of value 0, and no qualifier such as pointer or array on it.
  return (tir.bt == btNil || tir.bt == btVoid || (tir.bt == btEnum && sh.value == 0)) &&
         tir.tq[0] == tqNil;
}

// The scan of one descriptor's ECOFF local symbols into PST.
void scan_ecoff_locals(objfile *of, minimal_symbol_reader &reader, const ecoff_fdr *f,
                       partial_symtab *pst) {
  const bool relocatable = of->ovof && (vof_file_flags(of->ovof) & HAS_RELOC);
  // There is no step in the loop header because each case sets i itself: procedures and blocks
  // jump past their contents, so locals and members inside them do not become file-level symbols.
  // Each path must raise i or the loop would not end.
  for (int i = 0; i < f->csym;) {
    const ecoff_symr sh = swap_local(ecoff_local_record(f, i));
    // An entry without an index is skipped unless it is a static variable, which needs no type
    // information to be found by name. An absolute static without an index is skipped too.
    if (ecoff_is_stab(sh.index) || ecoff_sc_is_undef(sh.sc) || sh.sc == scNil ||
        (sh.index == indexNil && (sh.st != stStatic || sh.sc == scAbs))) {
      ++i;
      continue;
    }
    const char *name = ecoff_local_string(f, sh.iss);
    if (name == nullptr) {
      complaint("bad string index %d at symbol %d of %s", sh.iss, i, ecoff_fdr_name(f));
      ++i;
      continue;
    }
    const int section = psymbol_section(of, sh.sc, sh.st);
    const uint64_t value = static_cast<uint64_t>(sh.value);
    switch (sh.st) {
      case stStaticProc:
        reader.record_symbol(name, std::strlen(name), true, value, mst_file_text, text_section(of));
        [[fallthrough]];
      case stProc: {
        int32_t end = 0;
        // The auxiliary entry holds the index just past the procedure's last symbol. If it is
        // unreadable or does not point forward, the scan goes on with the next symbol, so that the
        // loop still advances.
        if (!aux_isym(f, sh.index, &end)) {
          complaint("bad aux index at symbol %s", name);
          end = i + 1;
        } else if (end <= i) {
          complaint("bad proc end in aux found from symbol %s", name);
          end = i + 1;
        }
        // A global procedure outside the text class gets no partial symbol, and the scan steps
        // into its symbols rather than over them.
        if (sh.st == stProc && sh.sc != scText) {
          ++i;
          break;
        }
        add_psymbol(name, VAR_DOMAIN, LOC_BLOCK, section,
                    sh.st == stProc ? SCOPE_GLOBAL : SCOPE_STATIC, value, of);
        i = end;
        // The symbol before END closes the procedure and its value is the procedure's length. A
        // procedure at 0x1000 whose end symbol holds 0x40 raises the table's upper bound to
        // 0x1040. If END lies beyond the descriptor's symbols, the lookup gives null, the range
        // stays as it is and the outer loop stops.
        if (const unsigned char *last = ecoff_local_record(f, end - 1)) {
          const ecoff_symr e = swap_local(last);
          if (e.st == stEnd && end - 1 > 0) {
            const uint64_t high = value + static_cast<uint64_t>(e.value);
            // In a file with relocations the lower bound is left alone and only the upper one
            // moves.
            if (!relocatable && (!pst->text_low_valid || pst->raw_text_low > value)) {
              pst->raw_text_low = value;
              pst->text_low_valid = 1;
            }
            if (!pst->text_high_valid || high > pst->raw_text_high) {
              pst->raw_text_high = high;
              pst->text_high_valid = 1;
            }
          }
        }
        break;
      }
      case stStatic:
        if (ecoff_sc_is_data(sh.sc))
          reader.record_symbol(name, std::strlen(name), true, value, mst_file_data,
                               data_section(of));
        else
          reader.record_symbol(name, std::strlen(name), true, value, mst_file_bss,
                               of->sect_index_bss);
        add_psymbol(name, VAR_DOMAIN, LOC_STATIC, section, SCOPE_STATIC, value, of);
        ++i;
        break;
      case stIndirect:
      case stFile:
      case stLabel:
      case stEnd:
      case stLocal:
        ++i;
        break;
      case stTypedef:
        // A typedef of a type that is merely declared here is left out, so that a lookup does not
        // settle on a table without the definition.
        if (sh.iss != 0 && !ecoff_has_opaque_xref(ecoff_state().cur_fd, &sh))
          add_psymbol(name, VAR_DOMAIN, LOC_TYPEDEF, section, SCOPE_STATIC, value, of);
        ++i;
        break;
      case stConstant:
        add_psymbol(name, VAR_DOMAIN, LOC_CONST, section, SCOPE_STATIC, value, of);
        ++i;
        break;
      case stStruct:
      case stUnion:
      case stEnum:
      case stBlock: {
        // The index names the symbol after the aggregate's end. At i = 10 an index of 12 means
        // that the end follows directly, so there are no members and the name is not entered. Tags
        // go into STRUCT_DOMAIN, apart from variables and typedefs.
        if ((sh.sc == scInfo || ecoff_sc_is_common(sh.sc)) && sh.iss != 0 &&
            sh.index != static_cast<unsigned>(i + 2))
          add_psymbol(name, STRUCT_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, of);
        if (block_is_enum(f, i, sh)) {
          // Enumerators are visible outside their type, so they are entered as constants before
          // the jump over the block. The value is given as 0 because just the name is recorded
          // here.
          for (int m = i + 1; m < f->csym; ++m) {
            const ecoff_symr member = swap_local(ecoff_local_record(f, m));
            if (member.st != stMember) break;
            if (const char *mname = ecoff_local_string(f, member.iss))
              add_psymbol(mname, VAR_DOMAIN, LOC_CONST, -1, SCOPE_STATIC, 0, of);
          }
        }
        // An index that does not point forward would repeat symbols endlessly, so the scan takes a
        // single step instead. One past the end is cut to csym, also before the conversion to int.
        if (sh.index <= static_cast<unsigned>(i)) {
          complaint("bad aux index at block symbol %s", name);
          ++i;
        } else {
          i = sh.index >= static_cast<unsigned>(f->csym) ? f->csym : static_cast<int>(sh.index);
        }
        break;
      }
      default:
        complaint("unknown local symbol %s", name);
        complaint("with type %d", static_cast<int>(sh.st));
        ++i;
        break;
    }
  }
}

// The stabs scan's state over one objfile's descriptors.
struct stabs_scan {
  partial_symtab *pst = nullptr;
  std::vector<const char *> includes;
  bool textlow_not_set = true;
};

// These types add nothing to a partial table and pass in silence. A type that neither this
// function nor the switch in scan_stabs_locals knows is reported, so a newly handled type belongs
// in one of the two.
bool ignored_stab(int type) {
  static constexpr int ignored[] = {0x1f, 0x22, 0x2a, 0x32, 0x38, 0x3c, 0x40, 0x44, 0x46,
                                    0x48, 0x4a, 0x50, 0x54, 0x60, 0x6c, 0x82, 0xa0, 0xa2,
                                    0xa4, 0xc0, 0xc2, 0xe2, 0xe4, 0xe8, 0xfe};
  if (type <= 0x0c || (type >= 0x14 && type <= 0x1d) || (type >= 0xf0 && type <= 0xf5)) return true;
  return std::find(std::begin(ignored), std::end(ignored), type) != std::end(ignored);
}

// The enumerators of a type definition "name:T...e" as constants; P is
// at the descriptor's ':'.
void stab_enumerators(const char *p, objfile *of) {
  // Steps over the ':' and the descriptor letter, then over the type number. For
  // "color:T17=ered:0,green:1,;" this leaves p at 'e', and the loop below adds red and green and
  // stops at the ';'. A definition of another kind has no 'e' here and adds nothing.
  p += 2;
  while ((*p >= '0' && *p <= '9') || *p == '(' || *p == ',' || *p == ')' || *p == '=') ++p;
  if (*p != 'e') return;
  ++p;
  if (*p == '-') {
    while (*p && *p != ':') ++p;
    if (*p == ':') ++p;
  }
  while (*p && *p != ';' && *p != ',') {
    // The list goes on in the next stab. Its string replaces p entirely, and when no symbols are
    // left the empty string ends the loop.
    if (*p == '\\' || (*p == '?' && p[1] == '\0')) {
      p = ecoff_next_symbol_text(of);
      continue;
    }
    const char *q = p;
    while (*q && *q != ':') ++q;
    add_psymbol(std::string(p, q).c_str(), VAR_DOMAIN, LOC_CONST, -1, SCOPE_STATIC, 0, of);
    p = q;
    while (*p && *p != ',') ++p;
    if (*p) ++p;
  }
}

void stab_symbol_descriptor(objfile *of, const std::string &text, uint64_t value,
                            const stabs_scan &scan) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return;
  std::string name = text.substr(0, colon);
  // With the colon as the last character this reads the string's terminating NUL, which falls to
  // the complaint in the default case.
  const char desc = text[colon + 1];
  const char *p = text.c_str() + colon;
  zekarch *arch = objfile_architecture(of);
  switch (desc) {
    case 'S':
      if (zekarch_static_transform_name_p(arch))
        name = zekarch_static_transform_name(arch, name.c_str());
      add_psymbol(name.c_str(), VAR_DOMAIN, LOC_STATIC, data_section(of), SCOPE_STATIC, value, of);
      break;
    case 'G':
      add_psymbol(name.c_str(), VAR_DOMAIN, LOC_STATIC, data_section(of), SCOPE_GLOBAL, value, of);
      break;
    case 'T':
      // An empty name or a single space means an unnamed type. It gets no symbol, but its
      // enumerators are still listed below.
      if (name.size() >= 2 || (name.size() == 1 && name[0] != ' ')) {
        add_psymbol(name.c_str(), STRUCT_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, of);
        if (p[2] == 't') {
          add_psymbol(name.c_str(), VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, of);
          // The letters "Tt" define tag and typedef at once. Moving p by one makes the fixed step
          // of two in stab_enumerators land on the type number again.
          ++p;
        }
      }
      stab_enumerators(p, of);
      break;
    case 't':
      if (!name.empty())
        add_psymbol(name.c_str(), VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0, of);
      stab_enumerators(p, of);
      break;
    case 'c':
      add_psymbol(name.c_str(), VAR_DOMAIN, LOC_CONST, -1, SCOPE_STATIC, 0, of);
      break;
    case 'f':
    case 'F':
      // The complaint does not stop the symbol from being added; it goes to the descriptor's table
      // as usual.
      if (scan.pst == nullptr)
        complaint("function `%s' appears to be defined outside of all compilation units",
                  name.c_str());
      add_psymbol(name.c_str(), VAR_DOMAIN, LOC_BLOCK, text_section(of),
                  desc == 'F' ? SCOPE_GLOBAL : SCOPE_STATIC, value, of);
      break;
    case 'V':
    case '(':
    case '-':
    case '#':
    case ':':
      break;
    default:
      // A digit directly after the colon begins a type number, which marks a local variable, so
      // there is nothing to enter at file level.
      if (desc >= '0' && desc <= '9') break;
      complaint("unknown symbol descriptor `%c'", desc);
      break;
  }
}

// Widens PST's text range to the procedure at I whose symbols end at END.
void widen_by_procedure(objfile *of, const ecoff_fdr *f, partial_symtab *pst, uint64_t value,
                        int32_t end) {
  // The range is widened only when the symbol before END exists and really is an end symbol; its
  // value is then taken as the length, as in the scan of ECOFF locals.
  const unsigned char *last = ecoff_local_record(f, static_cast<int64_t>(end) - 1);
  if (last == nullptr) return;
  const ecoff_symr e = swap_local(last);
  if (e.st != stEnd) return;
  const bool relocatable = of->ovof && (vof_file_flags(of->ovof) & HAS_RELOC);
  const uint64_t high = value + static_cast<uint64_t>(e.value);
  if (!relocatable && (!pst->text_low_valid || pst->raw_text_low > value)) {
    pst->raw_text_low = value;
    pst->text_low_valid = 1;
  }
  if (!pst->text_high_valid || high > pst->raw_text_high) {
    pst->raw_text_high = high;
    pst->text_high_valid = 1;
  }
}

// The scan of a descriptor whose locals are stabs.
void scan_stabs_locals(objfile *of, minimal_symbol_reader &reader, const ecoff_fdr *f,
                       partial_symtab *table, stabs_scan &scan) {
  ecoff_reader_state &st = ecoff_state();
  zekarch *arch = objfile_architecture(of);
  scan.pst = nullptr;
  // Far enough from any index that the first N_SO stab never looks like the second of a pair.
  int prev_so = -10;
  // Symbols 0 and 1 come before the stabs; the second is the "@stabs" marker that
  // parse_partial_symbols tests for. The loop variable is the shared cur_sdx, so continuation
  // reads made in the body move the loop along too.
  for (st.cur_sdx = 2; st.cur_sdx < f->csym; ++st.cur_sdx) {
    const int i = st.cur_sdx;
    const ecoff_symr sh = swap_local(ecoff_local_record(f, i));
    const uint64_t value = static_cast<uint64_t>(sh.value);
    const char *name = ecoff_local_string(f, sh.iss);
    // Ordinary ECOFF symbols can stand among the stabs. Procedures widen the table's text range
    // and static symbols give minimal symbols, but partial symbols come from the stabs alone.
    if (!ecoff_is_stab(sh.index)) {
      if (name == nullptr) continue;
      if (sh.st == stProc || sh.st == stStaticProc) {
        if (sh.st == stStaticProc)
          ecoff_record_minimal_symbol(reader, name, value, mst_file_text, sh.sc, of);
        int32_t end = 0;
        if (aux_isym(f, sh.index, &end) && end > i) widen_by_procedure(of, f, table, value, end);
      } else if (sh.st == stStatic) {
        if (ecoff_sc_is_undef(sh.sc) || sh.sc == scNil || sh.sc == scAbs) continue;
        ecoff_record_minimal_symbol(
            reader, name, value, ecoff_sc_is_data(sh.sc) ? mst_file_data : mst_file_bss, sh.sc, of);
      }
      continue;
    }
    std::string text = name ? name : "";
    // A trailing backslash means that the string goes on in the next entry. It is removed and the
    // next string appended, and the loop repeats if that one ends in a backslash too. The test
    // against csym keeps the backslash when no entry follows.
    while (!text.empty() && text.back() == '\\' && st.cur_sdx + 1 < f->csym) {
      text.pop_back();
      text += ecoff_next_symbol_text(of);
    }
    const int type = static_cast<int>(sh.index - ecoff_stab_base);
    switch (type) {
      case N_GSYM:
      case N_FUN:
      case N_STSYM:
      case N_LCSYM:
      case N_ROSYM:
      case N_PC:
      case N_M2C:
      case N_LSYM:
      case N_SCOPE:
      case 0xf6:
      case 0xf8:
        stab_symbol_descriptor(of, text, value, scan);
        break;
      case N_SO: {
        scan.textlow_not_set = value == 0 && zekarch_sofun_address_maybe_missing(arch);
        // A unit can begin with two adjacent N_SO stabs, directory then file. With "/src/" at 2
        // and "a.c" at 3, the first resets the scan and stops at the slash, and the second sees
        // prev_so == 2, skips the reset and selects the table. An empty N_SO resets the scan and
        // leaves it outside any unit.
        if (prev_so != i - 1) {
          scan.pst = nullptr;
          scan.includes.clear();
        }
        prev_so = i;
        if (text.empty() || text.back() == '/') break;
        if (scan.pst == nullptr) scan.pst = table;
        break;
      }
      case N_SOL: {
        const language lang = language_from_file_name(text.c_str());
        // A file that looks like C inside a C++ unit, as a header does, does not switch the
        // language back to C.
        if (lang != language_unknown &&
            !(lang == language_c && st.psymtab_language == language_cplus))
          st.psymtab_language = lang;
        if (scan.pst && std::strcmp(scan.pst->filename, text.c_str()) == 0) break;
        bool known = false;
        for (const char *inc : scan.includes) known = known || text == inc;
        // The name is copied to the obstack because text ends with this iteration, while the list
        // is read after the scan.
        if (!known)
          scan.includes.push_back(static_cast<const char *>(
              obstack_copy0(&of->objfile_obstack, text.c_str(), text.size())));
        break;
      }
      case N_ENDM:
        if (scan.pst && zekarch_sofun_address_maybe_missing(arch)) {
          scan.pst = nullptr;
          scan.includes.clear();
        }
        break;
      case N_RBRAC:
        // The end of a block can lie beyond the known procedures, so it raises the upper bound. It
        // works on the descriptor's table rather than scan.pst, which may be null here.
        if (value > table->raw_text_high || !table->text_high_valid) {
          table->raw_text_high = value;
          table->text_high_valid = 1;
        }
        break;
      default:
        if (!ignored_stab(type))
          complaint("unknown symbol type %s", prefixed_hex_string(static_cast<uint64_t>(type)));
        break;
    }
  }
}

// The descriptor's externals as global partial symbols.
void add_external_psymbols(objfile *of, int fd, const ecoff_extr *group, int count) {
  for (int k = 0; k < count; ++k) {
    const ecoff_extr &ext = group[k];
    // The caller hands over one descriptor's stretch of the grouped externals, so a different ifd
    // means that the grouping itself went wrong, not the input file.
    if (ext.ifd != fd)
      raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
    const ecoff_symr &s = ext.asym;
    if (ecoff_sc_is_undef(s.sc) || s.sc == scNil) continue;
    int section;
    if (ecoff_sc_is_data(s.sc))
      section = data_section(of);
    else if (s.sc == scBss || s.sc == scSBss)
      section = of->sect_index_bss;
    else
      section = text_section(of);
    const char *name = ecoff_external_string(s.iss);
    int aclass;
    switch (s.st) {
      // Procedures are added by the scans of the local symbols; entering them here as well would
      // give duplicates.
      case stNil:
      case stProc:
      case stStaticProc:
        continue;
      case stLabel:
        aclass = LOC_LABEL;
        break;
      default:
        // An unexpected type is reported and then still entered as a static-storage variable,
        // unless its class is common.
        if (s.st != stGlobal) complaint("unknown external symbol %s", name);
        if (ecoff_sc_is_common(s.sc)) continue;
        aclass = LOC_STATIC;
        break;
    }
    add_psymbol(name, VAR_DOMAIN, aclass, section, SCOPE_GLOBAL, static_cast<uint64_t>(s.value),
                of);
  }
}

// Ends a descriptor's table: its symbols sorted, and the table dropped
// when it holds nothing.
partial_symtab *end_ecoff_partial_symtab(objfile *of, partial_symtab *pst,
                                         std::vector<const char *> &includes) {
  finish_partial_symtab(of, pst);
  psymtab_storage &storage = objfile_psymtabs(of);
  // Looking up an included file's name reads the table that included it.
  for (const char *name : includes) {
    partial_symtab *sub = new_psymtab_record(name, of);
    sub->reader = &mdebug_debug_reader;
    sub->read_in_data = pst->read_in_data;
    sub->dependencies = obstack_array<partial_symtab *>(storage.get_obstack(), 1);
    sub->dependencies[0] = pst;
    sub->dependency_count = 1;
    sub->user = pst;
    // An included file's table claims no addresses of its own; they belong to the table that
    // included it.
    sub->text_low_valid = sub->text_high_valid = 0;
  }
  // Noted before the list is emptied for the next descriptor. A table with includes must stay even
  // if it holds no symbols, since the tables made above point to it as their dependency and user.
  const bool had_includes = !includes.empty();
  includes.clear();
  if (!had_includes && pst->global_count == 0 && pst->static_count == 0 &&
      pst->dependency_count == 0) {
    recycle_psymtab(&objfile_psymtabs(of), pst);
    return nullptr;
  }
  return pst;
}

void parse_partial_symbols(minimal_symbol_reader &reader, objfile *of) {
  ecoff_reader_state &st = ecoff_state();
  const ecoff_symbolic_info *info = st.debug_info;
  const ecoff_swap_table *swap = st.debug_swap;
  const int ifd_max = info->ifdMax;
  const int iext_max = info->iextMax;
  psymtab_storage &storage = objfile_psymtabs(of);

  stab_state().next_symbol_text_func = ecoff_next_symbol_text;
  std::vector<fdr_psymtab_slot> slots(static_cast<size_t>(ifd_max) + 1);
  // Descriptor -1, for externals that belong to no file, is stored at position 0, which is why
  // there is one slot more than there are descriptors.
  auto slot = [&](int fd) -> fdr_psymtab_slot & { return slots[static_cast<size_t>(fd + 1)]; };

  // Must come before the first new_record, which copies this pointer into each record.
  st.pending_list = obstack_array<ecoff_pending_type *>(&of->objfile_obstack, ifd_max);
  // Externals with descriptor -1 need a table to hang on, and this nameless one holds them through
  // its record.
  partial_symtab *placeholder = new_psymtab_record("", of);
  ecoff_psymtab_record *placeholder_record = new_record(of, -1);
  placeholder->reader = &mdebug_debug_reader;
  placeholder->read_in_data = placeholder_record;
  placeholder->text_low_valid = placeholder->text_high_valid = 0;
  slot(-1).pst = placeholder;

  std::vector<ecoff_extr> temp(static_cast<size_t>(iext_max));
  for (int k = 0; k < iext_max; ++k)
    swap->swap_ext_in(st.cur_bfd, info->external_ext + k * swap->external_ext_size, &temp[k]);
  auto ext_ok = [&](const ecoff_extr &e) {
    return e.ifd >= -1 && e.ifd < ifd_max && e.asym.iss >= 0 && e.asym.iss < info->issExtMax;
  };
  for (const ecoff_extr &e : temp)
    if (ext_ok(e)) ++slot(e.ifd).n_globals;
  int offset = 0;
  // Turns the counts into starting places in the shared array. Counts of 1, 2 and 3 for
  // descriptors -1, 0 and 1 give offsets 0, 1 and 3. The counts then return to 0 so that the next
  // loop can use them as fill positions.
  for (int fd = -1; fd < ifd_max; ++fd) {
    slot(fd).globals_offset = offset;
    offset += slot(fd).n_globals;
    slot(fd).n_globals = 0;
  }
  ecoff_extr *ext_tab = obstack_array<ecoff_extr>(&of->objfile_obstack, iext_max);
  const bool elf_with_mdebug = of->ovof && vof_flavour_of(of->ovof) == FLAVOUR_ELF &&
                               vof_section_by_name(of->ovof, ".mdebug") != nullptr;
  for (const ecoff_extr &e : temp) {
    if (e.ifd < -1 || e.ifd >= ifd_max) {
      complaint("bad ifd for external symbol: %d (max %ld)", e.ifd, static_cast<long>(ifd_max));
      continue;
    }
    const char *name = ecoff_external_string(e.asym.iss);
    if (e.asym.iss < 0 || e.asym.iss >= info->issExtMax || name == nullptr) {
      complaint("bad iss for external symbol: %ld (max %ld)", static_cast<long>(e.asym.iss),
                static_cast<long>(info->issExtMax));
      if (ext_ok(e)) --slot(e.ifd).n_globals;
      continue;
    }
    fdr_psymtab_slot &s = slot(e.ifd);
    ext_tab[s.globals_offset + s.n_globals++] = e;
    // Undefined symbols stay in the descriptor's group but have no address to record as a minimal
    // symbol.
    if (ecoff_sc_is_undef(e.asym.sc) || e.asym.sc == scNil) continue;
    bool record = false;
    const minimal_symbol_type kind = external_msymbol_kind(of, e, name, &record);
    // An ELF file has its own symbol table, so its externals are only grouped here and give no
    // minimal symbols.
    if (record && !elf_with_mdebug)
      ecoff_record_minimal_symbol(reader, name, static_cast<uint64_t>(e.asym.value), kind,
                                  e.asym.sc, of);
  }
  // Read after the grouping loop, when n_globals has reached its final value.
  placeholder_record->extern_tab = ext_tab + slot(-1).globals_offset;
  placeholder_record->extern_count = slot(-1).n_globals;

  stabs_scan scan;
  for (int fd = 0; fd < ifd_max; ++fd) {
    const ecoff_fdr *f = &info->fdr[fd];
    // Both must be set before the scans, since continuation strings and the check for opaque types
    // look up the current descriptor here.
    st.cur_fd = fd;
    st.cur_fdr = f;
    if (f->csym == 0) continue;
    partial_symtab *pst = begin_partial_symtab(of, ecoff_fdr_name(f), f->cpd ? f->adr : 0);
    // Without procedures the descriptor's address means nothing, so the range starts out invalid
    // and the scans may still set it.
    pst->text_low_valid = pst->text_high_valid = f->cpd != 0;
    ecoff_psymtab_record *r = new_record(of, fd);
    r->extern_tab = ext_tab + slot(fd).globals_offset;
    r->extern_count = slot(fd).n_globals;
    pst->reader = &mdebug_debug_reader;
    pst->read_in_data = r;
    if (f->lang == 10) {
      st.psymtab_language = language_cplus;
    } else {
      // A file name with no known extension keeps the language of the descriptor before it.
      const language lang = language_from_file_name(pst->filename);
      if (lang != language_unknown) st.psymtab_language = lang;
    }
    r->pst_language = st.psymtab_language;

    st.processing_ocra_compilation = 0;
    bool stabs = false;
    if (f->csym >= 2) {
      const ecoff_symr second = swap_local(ecoff_local_record(f, 1));
      const char *s = ecoff_local_string(f, second.iss);
      stabs = s && std::strcmp(s, "@stabs") == 0;
    }
    if (stabs) {
      st.processing_ocra_compilation = 2;
      scan_stabs_locals(of, reader, f, pst, scan);
    } else {
      scan_ecoff_locals(of, reader, f, pst);
    }
    // Has to come before the table is ended, because ending it sorts the symbols gathered so far.
    add_external_psymbols(of, fd, r->extern_tab, r->extern_count);
    slot(fd).pst = end_ecoff_partial_symtab(of, pst, scan.includes);
  }

  // Linked in a pass of its own because a descriptor may refer to one that comes later, whose
  // table would not exist yet in the loop above.
  for (int fd = 0; fd < ifd_max; ++fd) {
    partial_symtab *pst = slot(fd).pst;
    const ecoff_fdr *f = &info->fdr[fd];
    if (pst == nullptr || f->crfd < 2) continue;
    // Entry 0 of the relative files is not used, so there is room for crfd - 1 links. Fewer may be
    // filled: references to the descriptor itself, to one without a table or to a bad number are
    // skipped, and dependency_count tells how many are valid.
    pst->dependencies = obstack_array<partial_symtab *>(storage.get_obstack(), f->crfd - 1);
    pst->dependency_count = 0;
    for (int s = 1; s < f->crfd; ++s) {
      int32_t r = 0;
      swap->swap_rfd_in(st.cur_bfd, info->external_rfd + (f->rfdBase + s) * swap->external_rfd_size,
                        &r);
      if (r < 0 || r >= ifd_max) {
        complaint("bad file number %ld", static_cast<long>(r));
        continue;
      }
      if (r == fd || slot(r).pst == nullptr) continue;
      pst->dependencies[pst->dependency_count++] = slot(r).pst;
    }
  }

  partial_symtab *first = storage.psymtabs;
  // If the single table left is empty and depends on nothing, the list is cleared, so the objfile
  // shows no partial tables rather than one without content.
  if (first && first->next == nullptr && first->dependency_count == 0 && first->global_count == 0 &&
      first->static_count == 0)
    storage.psymtabs = nullptr;
}

class mdebug_reader final : public psymbol_reader {
 public:
  void expand_psymtab(partial_symtab *pst, objfile *of) const override {
    ecoff_read_symtab(pst, of);
  }
};

const mdebug_reader mdebug_instance;

}  // namespace

const debug_info_reader &mdebug_debug_reader = mdebug_instance;

// INFO must outlive this call, because the shared state and each table's record keep pointing to
// it; elf_mdebug_build_partial_symtabs puts it on the objfile's obstack for that reason. Minimal
// symbols are gathered in READER, and installing them is left to the caller.
void mdebug_build_partial_symtabs(minimal_symbol_reader &reader, objfile *of,
                                  const ecoff_swap_table *swap, ecoff_symbolic_info *info) {
  ecoff_reader_state &st = ecoff_state();
  st.cur_bfd = of->ovof;
  st.debug_swap = swap;
  st.debug_info = info;
  st.mdebugread_objfile = of;
  clear_global_symbol_chain();
  stabs_header_files(of).clear();
  // Descriptors already swapped in by the back end are used as they are. Otherwise they are read
  // here, which must happen before the scan since it goes through info->fdr.
  if (info->fdr == nullptr) info->fdr = swap_file_descriptors(of, info);
  parse_partial_symbols(reader, of);
}

void elf_mdebug_build_partial_symtabs(objfile *of, const ecoff_swap_table *swap,
                                      vof_section *section) {
  minimal_symbol_reader reader(of);
  auto *info = obstack_array<ecoff_symbolic_info>(&of->objfile_obstack, 1);
  if (!swap->read_debug_info(of->ovof, section, info))
    raise_error("Error reading ECOFF debugging information: %s", vof_error_text(vof_last_error()));
  mdebug_build_partial_symtabs(reader, of, swap, info);
  // Reached only after the whole pass, so an error raised earlier leaves none of this reader's
  // symbols installed by this function.
  reader.install();
}
