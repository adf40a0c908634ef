// The executable's symbols as the reports see them: the text section, the
// function and line symbols, the external symbol file, the function map,
// the source-file list and the address lookup over the sorted table.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "libmoru/strutil.h"
#include "libtools/tool_base.h"
#include "sampo/sampo.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/section.h"
#include "vof/symbol.h"
#include "vof/target.h"

namespace sampo {

// Builds run.symtab and answers which symbol holds an address. Opening the executable sets
// run.text and run.core_syms; the symbols then come from it by function or by line, or from a
// symbol file, and each of these ways ends in symtab_finalize. That sorts the records, keeps one
// per address, fills missing ends and rebuilds the side arrays sym_lookup searches. Ranges include
// both ends, and an end of 0 means not yet known. Failing to read the executable or a symbol or
// mapping file is fatal, while failing to load the text bytes only prints messages.
void symbol_clear(profile_symbol *symbol) { *symbol = profile_symbol{}; }

namespace {

bool is_local(const asymbol *s) {
  return (s->flags & SYM_GLOBAL) == 0 && (s->flags & SYM_WEAK) == 0;
}

// Returns p itself when the word is not there, which is how dots_allowed tells that a suffix did
// not match.
const char *text_after_skip(const char *p, const char *word) {
  size_t n = std::strlen(word);
  return std::strncmp(p, word, n) == 0 ? p + n : p;
}

// "f.1", "f.clone.3" and "f.constprop.0.2" are functions, "f.part" is not.
bool dots_allowed(const char *name) {
  for (const char *dot = std::strchr(name, '.'); dot != nullptr; dot = std::strchr(dot, '.')) {
    const char *p = text_after_skip(dot, ".clone.");
    if (p == dot) p = text_after_skip(dot, ".constprop.");
    if (p == dot) p = dot + 1;
    const char *q = p;
    while (std::isdigit((unsigned char)*q)) ++q;
    if (q == p || (*q != '\0' && *q != '.')) return false;
    // q stands on the next dot or on the terminator, so the search resumes exactly there: in
    // "f.constprop.0.2" the second round starts at ".2".
    dot = q;
    if (*dot == '\0') break;
  }
  return true;
}

// Needs function_map sorted by function_name. For a name listed more than once it finds the entry
// that came first in the file, because the sort that orders the map is stable.
const function_map_entry *map_find(const sampo_run &run, const char *name) {
  auto it = std::lower_bound(run.function_map.begin(), run.function_map.end(), name,
                             [](const function_map_entry &e, const char *n) {
                               return std::strcmp(e.function_name.c_str(), n) < 0;
                             });
  if (it == run.function_map.end() || it->function_name != name) return nullptr;
  return &*it;
}

void read_function_mapping_file(sampo_run &run, const char *path) {
  FILE *f = std::fopen(path, "r");
  if (f == nullptr) fatal("%s: could not open %s.\n", program_name, path);
  char line[4096];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    char *colon = std::strchr(line, ':');
    if (colon == nullptr || colon - line > 1023 || std::strlen(colon + 1) > 1024) {
      std::fclose(f);
      fatal("%s: unable to parse mapping file %s.\n", program_name, path);
    }
    std::string file(line, size_t(colon - line));
    if (file.rfind("No symbols in ", 0) == 0) continue;
    std::string rest(colon + 1);
    while (!rest.empty() && std::isspace((unsigned char)rest.back())) rest.pop_back();
    // The function is the last word after the colon: "a.o:00001000 T main" maps main to a.o.
    size_t word = rest.find_last_of(" \t");
    std::string function = word == std::string::npos ? rest : rest.substr(word + 1);
    if (function.empty()) {
      std::fclose(f);
      fatal("%s: unable to parse mapping file %s.\n", program_name, path);
    }
    run.function_map.push_back({function, file, false});
  }
  std::fclose(f);
  // Marks the first entry of each stretch of lines naming the same file, so it has to run in file
  // order, before the sort scatters the stretches. For a.o:f, a.o:g, b.o:h the marked ones are f
  // and h.
  for (size_t i = 0; i < run.function_map.size(); ++i)
    run.function_map[i].is_first =
        i == 0 || run.function_map[i].file_name != run.function_map[i - 1].file_name;
  std::stable_sort(run.function_map.begin(), run.function_map.end(),
                   [](const function_map_entry &a, const function_map_entry &b) {
                     return a.function_name < b.function_name;
                   });
}

// Returns 'T' for a global or weak text symbol, 't' for a local one taken as a function, and 0 for
// a symbol to leave out. The name and flag tests further down apply to local symbols only, as 'T'
// has returned by then.
int core_sym_class(sampo_run &run, asymbol *sym) {
  if (sym->section == nullptr || (sym->flags & SYM_DEBUGGING) != 0) return 0;
  if (run.ignore_static_functions && is_local(sym)) {
    if (run.debugging(AOUTDEBUG)) std::printf("[core_sym_class] %s: not a function\n", sym->name);
    return 0;
  }
  vof_symbol_info info{};
  vof_symbol_info_of(run.exe, sym, &info);
  char c = info.class_letter;
  if (c == 'T' || c == 'W') return 'T';
  if (c != 't') {
    if (run.debugging(AOUTDEBUG)) std::printf("[core_sym_class] %s is of class %c\n", sym->name, c);
    return 0;
  }
  if (run.ignore_static_functions) return 0;
  const char *name = sym->name;
  if (name == nullptr || *name == '\0' || std::strchr(name, '$') != nullptr) return 0;
  if (!dots_allowed(name)) return 0;
  // On targets that prefix names with a character, a local symbol without the prefix is left out.
  char lead = run.exe->vector->leading_char;
  if (lead != '\0' && name[0] != lead) return 0;
  if (std::strncmp(name, "__tolk_compiled", 15) == 0 ||
      std::strncmp(name, "___tolk_compiled", 16) == 0)
    return 0;
  if (run.ignore_non_functions && (sym->flags & SYM_FUNCTION) == 0) return 0;
  return 't';
}

// Succeeds only with file, function and a nonzero line all known; otherwise the outputs are left
// unset and callers must not read them.
bool get_src_info(sampo_run &run, address addr, const char **file, const char **func, int *line) {
  const char *f = nullptr, *fn = nullptr;
  unsigned l = 0;
  // The test against the section start comes first because the subtraction is unsigned and would
  // wrap for a lower address.
  bool ok = addr >= run.text->vma && vof_nearest_line(run.exe, run.core_syms.data(), run.text,
                                                      addr - run.text->vma, &f, &fn, &l, nullptr);
  if (ok && f != nullptr && fn != nullptr && l != 0) {
    *file = f;
    *func = fn;
    *line = int(l);
    if (run.debugging(AOUTDEBUG))
      std::printf("[get_src_info] 0x%lx -> %s:%d (%s)\n", (unsigned long)addr, f, l, fn);
    return true;
  }
  if (run.debugging(AOUTDEBUG))
    std::printf("[get_src_info] no info for 0x%lx (%s:%d,%s)\n", (unsigned long)addr,
                f ? f : "<unknown>", l, fn ? fn : "<unknown>");
  return false;
}

bool is_function_flavour(vof *exe) {
  switch (vof_flavour_of(exe)) {
    case FLAVOUR_COFF:
    case FLAVOUR_ECOFF:
    case FLAVOUR_XCOFF:
    case FLAVOUR_ELF:
    case FLAVOUR_SOM:
      return true;
    default:
      return false;
  }
}

}  // namespace

void open_profiled_executable(sampo_run &run) {
  const char *name = run.executable_name.c_str();
  run.exe = vof_open_for_reading(name, nullptr);
  // errno can still be 0 when the library fails for a reason of its own, so a message is supplied
  // for that case.
  if (run.exe == nullptr) fatal("%s: %s\n", name, std::strerror(errno ? errno : ENOENT));
  use_profiled_executable(run);
}

// Expects run.exe to be open already; open_profiled_executable is the way in when only the name is
// known.
void use_profiled_executable(sampo_run &run) {
  const char *name = run.executable_name.c_str();
  if (!vof_test_format(run.exe, vof_object))
    fatal("%s: %s: not in executable format\n", program_name, name);
  run.text = vof_section_by_name(run.exe, ".text");
  if (run.text == nullptr) run.text = vof_section_by_name(run.exe, "$CODE$");
  if (run.text == nullptr) fatal("%s: can't find .text section in %s\n", program_name, name);
  int64_t size = vof_symtab_size(run.exe);
  if (size < 0) fatal("%s: %s: %s\n", program_name, name, vof_error_text(vof_last_error()));
  // The extra slot keeps the buffer from being empty when the reported size is 0.
  std::vector<asymbol *> syms(size_t(size) / sizeof(asymbol *) + 1);
  int64_t count = vof_read_symtab(run.exe, syms.data());
  if (count < 0) fatal("%s: %s: %s\n", program_name, name, vof_error_text(vof_last_error()));
  syms.resize(size_t(count));
  asymbol *made = nullptr;
  int64_t extra = vof_synthetic_symtab(run.exe, count, syms.data(), 0, nullptr, &made);
  // The synthetic symbols are one block freed with std::free. core_syms points into it, so
  // run.synthetic must live as long as core_syms is used.
  run.synthetic = {made, std::free};
  for (int64_t i = 0; i < extra; ++i) syms.push_back(&made[i]);
  // A null ends the list, so walks over core_syms have to skip or stop at it.
  syms.push_back(nullptr);
  run.core_syms = std::move(syms);
  // This is the step of the address walk in core_create_line_syms, which would not end with 0.
  run.min_insn_size = 1;
  run.offset_to_code = 0;
  if (!run.function_mapping_file.empty())
    read_function_mapping_file(run, run.function_mapping_file.c_str());
}

namespace {

// The part of the text section the file holds: a size claiming more (which
// the object library warns about as corrupt) is not walked or read.
address text_size_in_file(const sampo_run &run) {
  uint64_t size = run.text->size;
  uint64_t file_size = vof_effective_file_size(run.exe);
  // Without contents in the file, or with the file's size unknown, there is nothing to measure
  // against and the claimed size stands.
  if ((run.text->flags & HAS_CONTENTS) == 0 || file_size == 0) return address(size);
  uint64_t offset = uint64_t(run.text->file_offset);
  // A section of 0x500 bytes at offset 0x1000 in a file of 0x1200 has 0x200 held. An offset past
  // the end gives 0 instead of wrapping.
  uint64_t held = offset < file_size ? file_size - offset : 0;
  return address(std::min(size, held));
}

}  // namespace

void load_text_section(sampo_run &run) {
  // Checked before the resize, so a size known to run past the file's end is not allocated.
  // have_text_bytes is set only after a full read.
  if (text_size_in_file(run) < run.text->size) {
    std::fprintf(stderr, "vof_get_section_contents: %s\n",
                 vof_error_text(vof_error_file_truncated));
    std::fprintf(stderr, "%s: can't do -c\n", program_name);
    return;
  }
  run.text_bytes.resize(run.text->size);
  if (!vof_get_section_contents(run.exe, run.text, run.text_bytes.data(), 0, run.text->size)) {
    std::fprintf(stderr, "vof_get_section_contents: %s\n", vof_error_text(vof_last_error()));
    run.text_bytes.clear();
    std::fprintf(stderr, "%s: can't do -c\n", program_name);
    return;
  }
  run.text_big_endian = vof_big_endian(run.exe);
  run.have_text_bytes = true;
}

// Finds the record by full path or makes one at the head of the list. One record per path lets
// files be compared by pointer elsewhere, and since symbols and list links keep these pointers,
// files_store must not move its elements as it grows.
source_file *find_source_file(sampo_run &run, const char *path) {
  for (source_file *f = run.first_src_file; f != nullptr; f = f->next)
    if (f->name == path) return f;
  run.files_store.emplace_back();
  source_file *f = &run.files_store.back();
  f->name = path;
  f->next = run.first_src_file;
  run.first_src_file = f;
  return f;
}

// Compares only the part after the last slash and never makes a record. When two paths share a
// base name, the one added last is found, as the list runs newest first.
source_file *find_source_file_by_name(sampo_run &run, const char *name) {
  for (source_file *f = run.first_src_file; f != nullptr; f = f->next) {
    const char *base = std::strrchr(f->name.c_str(), '/');
    base = base ? base + 1 : f->name.c_str();
    if (std::strcmp(base, name) == 0) return f;
  }
  return nullptr;
}

void core_create_function_syms(sampo_run &run) {
  std::vector<std::pair<asymbol *, int>> used;
  for (asymbol *sym : run.core_syms) {
    if (sym == nullptr) continue;
    int cls = core_sym_class(run, sym);
    if (cls == 0) {
      if (run.debugging(AOUTDEBUG))
        std::printf("[core_create_function_syms] rejecting: 0x%lx %s\n", (unsigned long)sym->value,
                    sym->name);
      continue;
    }
    if (!run.function_map.empty()) {
      const function_map_entry *e = map_find(run, sym->name);
      // Of a mapped file only the marked function stays, and it carries the file's name. Functions
      // missing from the map keep their own symbols.
      if (e != nullptr && !e->is_first) continue;
    }
    used.emplace_back(sym, cls);
  }
  if (used.empty())
    fatal("%s: file `%s' has no symbols\n", program_name, run.executable_name.c_str());
  bool flavour = is_function_flavour(run.exe);
  run.symtab.base.resize(used.size());
  for (size_t i = 0; i < used.size(); ++i) {
    asymbol *sym = used[i].first;
    profile_symbol &s = run.symtab.base[i];
    // Symbol values are relative to their section.
    s.addr = sym->value + sym->section->vma;
    const function_map_entry *e = run.function_map.empty() ? nullptr : map_find(run, sym->name);
    if (e != nullptr) {
      // The name is borrowed from the map's string, so function_map must not change while the
      // symbols are in use.
      s.name = e->file_name.c_str();
      s.mapped = 1;
    } else {
      s.name = sym->name;
    }
    const char *file, *func;
    int line;
    if (get_src_info(run, s.addr, &file, &func, &line)) {
      s.file = find_source_file(run, file);
      s.line = line;
    }
    // Only the listed formats are relied on to flag functions; in others a missing flag says
    // nothing, so the symbol counts as a function.
    s.is_func = !(flavour && (sym->flags & SYM_FUNCTION) == 0);
    s.is_bb_head = 1;
    s.is_static = used[i].second == 't';
    if (run.debugging(AOUTDEBUG))
      std::printf("[core_create_function_syms] %ld %s 0x%lx\n", long(i), s.name,
                  (unsigned long)s.addr);
  }
  symtab_finalize(run, run.symtab);
}

void core_create_line_syms(sampo_run &run) {
  // The function symbols come first, because the walk below looks up in them whether a line
  // belongs to a static function.
  core_create_function_syms(run);
  std::vector<profile_symbol> lines;
  const profile_symbol *prev = nullptr;
  address start = run.text->vma, end = run.text->vma + text_size_in_file(run);
  for (address a = start; a < end; a += address(run.min_insn_size)) {
    const char *file, *func;
    int line;
    if (!get_src_info(run, a, &file, &func, &line)) continue;
    if (prev != nullptr && prev->line == line && std::strcmp(prev->name, func) == 0 &&
        prev->file != nullptr && prev->file->name == file)
      continue;
    profile_symbol s;
    s.name = run.keep_name(func);
    s.file = find_source_file(run, file);
    s.line = line;
    s.addr = a;
    if (prev != nullptr && prev->file == s.file && std::strcmp(prev->name, s.name) == 0) {
      s.is_static = prev->is_static;
    } else if (profile_symbol *f = sym_lookup(run, run.symtab, a)) {
      s.is_static = f->is_static;
    }
    lines.push_back(s);
    // Taken anew after each push, since growing the vector may move the records.
    prev = &lines.back();
  }
  // Function records return with the ends they already have, so they can overlap line records.
  // Where both start at one address, finalising keeps the function.
  for (const profile_symbol &f : run.symtab.base) lines.push_back(f);
  run.symtab.base = std::move(lines);
  symtab_finalize(run, run.symtab);
}

void read_symbol_table_file(sampo_run &run, const char *name) {
  FILE *f = std::fopen(name, "r");
  if (f == nullptr) fatal("%s: could not open %s.\n", program_name, name);
  char line[1024];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    char addr_text[1024], type[1024], sym_name[1024];
    // Lines without three words are passed over, and so are types other than a lone T or t.
    if (std::sscanf(line, "%1023s %1023s %1023s", addr_text, type, sym_name) != 3) continue;
    if (type[1] != '\0' || (type[0] != 'T' && type[0] != 't')) continue;
    profile_symbol s;
    s.addr = std::strtoull(addr_text, nullptr, 16);
    s.name = run.keep_name(sym_name);
    s.is_func = 1;
    s.is_bb_head = 1;
    s.is_static = type[0] == 't';
    run.symtab.base.push_back(s);
  }
  std::fclose(f);
  if (run.symtab.base.empty()) fatal("%s: file `%s' has no symbols\n", program_name, name);
  symtab_finalize(run, run.symtab);
}

namespace {

// Buckets of about one symbol's width, a power of two, so that a lookup
// reads a bucket and a range or two instead of a search's dozen probes.
// With ranges apart and in order there is one range an address can be in,
// the one the search finds too.
void make_buckets(symbol_table &table) {
  table.buckets.clear();
  const std::vector<symbol_range> &r = table.ranges;
  // Indices are stored in 32 bits and kNoEntry is reserved, which limits the table's size.
  if (r.empty() || r.size() >= symbol_table::kNoEntry) return;
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i].low > r[i].high) return;
    if (i + 1 < r.size() && r[i].high >= r[i + 1].low) return;
  }
  // Picks the smallest shift that leaves fewer steps than ranges. Four ranges over 0x1000-0x103f
  // have a span of 63; shift 4 gives 63 >> 4 = 3, hence 4 buckets of 16 bytes.
  address low = r.front().low, span = r.back().high - low;
  unsigned shift = 0;
  while (shift < 63 && (span >> shift) / r.size() > 0) ++shift;
  size_t count = size_t(span >> shift) + 1;
  table.buckets.resize(count);
  uint32_t i = 0;
  for (size_t b = 0; b < count; ++b) {
    // No bucket starts beyond the last range's end, so the scan stops inside the array, and i only
    // moves forward as the starts rise.
    address start = low + (address(b) << shift);
    while (r[i].high < start) ++i;
    table.buckets[b] = i;
  }
  table.bucket_low = low;
  table.bucket_shift = shift;
}

void refresh_ranges(symbol_table &table) {
  table.ranges.clear();
  table.ranges.reserve(table.base.size());
  table.entries.clear();
  table.entries.reserve(table.base.size());
  // Each entry is the index of the nearest function at or before its symbol, or kNoEntry if there
  // is none. For a data symbol, f, two of f's lines and g, that is kNoEntry, 1, 1, 1, 4.
  uint32_t entry = symbol_table::kNoEntry;
  for (const profile_symbol &s : table.base) {
    table.ranges.push_back({s.addr, s.end_addr});
    if (s.is_func) entry = uint32_t(table.entries.size());
    table.entries.push_back(entry);
  }
  table.ranges_of = table.base.data();
  make_buckets(table);
}

}  // namespace

void symtab_finalize(sampo_run &run, symbol_table &table) {
  if (table.base.empty()) {
    // An emptied table still needs its old ranges and buckets cleared.
    refresh_ranges(table);
    return;
  }
  // By address, functions first, then globals first, else in the order
  // given: sorted as keys read once a record, then the records taken in
  // that order, rather than the records (a few hundred bytes each) moved
  // through every pass of a sort.
  struct order_key {
    address addr;
    size_t at;
    unsigned rank;  // a function before a non-function, then a global before a static
  };
  std::vector<order_key> keys(table.base.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    const profile_symbol &s = table.base[i];
    keys[i] = {s.addr, i, (s.is_func ? 0u : 2u) + (s.is_static ? 1u : 0u)};
  }
  std::sort(keys.begin(), keys.end(), [](const order_key &l, const order_key &r) {
    if (l.addr != r.addr) return l.addr < r.addr;
    if (l.rank != r.rank) return l.rank < r.rank;
    // std::sort is not stable, so the original position settles ties.
    return l.at < r.at;
  });
  std::vector<profile_symbol> kept;
  kept.reserve(table.base.size());
  size_t removed = 0;
  constexpr size_t kAhead = 8;
  for (size_t k = 0; k < keys.size(); ++k) {
    if (k + kAhead < keys.size())
      prefetch_lines(&table.base[keys[k + kAhead].at], sizeof(profile_symbol));
    const profile_symbol &src = table.base[keys[k].at];
    if (!kept.empty() && kept.back().addr == src.addr) {
      profile_symbol &dst = kept.back();
      const char *sn = src.name ? src.name : "", *dn = dst.name ? dst.name : "";
      bool replace = false;
      // At one address a global beats a static, whatever their kinds. Between equals, the name
      // with fewer leading underscores is preferred, so "main" replaces "_main" and "_foo"
      // replaces "__foo"; otherwise the earlier record stays.
      if (!src.is_static && dst.is_static) {
        replace = true;
      } else if (src.is_static == dst.is_static) {
        if (src.is_func && !dst.is_func)
          replace = true;
        else if (src.is_func == dst.is_func &&
                 ((sn[0] != '_' && dn[0] == '_') ||
                  (sn[0] != '\0' && sn[1] != '_' && dn[0] != '\0' && dn[1] == '_')))
          replace = true;
      }
      if (run.debugging(AOUTDEBUG | IDDEBUG)) {
        const profile_symbol &win = replace ? src : dst, &lose = replace ? dst : src;
        std::printf("[symtab_finalize] favor %s@%c%c over %s@%c%c", win.name,
                    win.is_static ? 't' : 'T', win.is_func ? 'F' : 'f', lose.name,
                    lose.is_static ? 't' : 'T', lose.is_func ? 'F' : 'f');
        std::printf(" (addr=%lx)\n", (unsigned long)src.addr);
      }
      if (replace) {
        // A replaced record's known end is handed on when the winner has none.
        address end = dst.end_addr;
        dst = src;
        if (dst.end_addr == 0) dst.end_addr = end;
      }
      ++removed;
      continue;
    }
    // An unknown end becomes the byte before the next symbol: starts at 0x1000 and 0x1010 give
    // 0x100f. Kept addresses strictly rise, so the result is never below the start.
    if (!kept.empty() && kept.back().end_addr == 0) kept.back().end_addr = src.addr - 1;
    // A record whose known end lies before its start is dropped.
    if (src.end_addr == 0 || src.end_addr >= src.addr) {
      kept.push_back(src);
    } else {
      ++removed;
    }
  }
  // The last symbol has no successor and runs to the end of the text section; with no section
  // loaded its end stays 0.
  if (!kept.empty() && kept.back().end_addr == 0 && run.text != nullptr)
    kept.back().end_addr = run.text->vma + run.text->size - 1;
  // Pointers and indices into the old records are stale from here on.
  table.base = std::move(kept);
  refresh_ranges(table);
  if (run.debugging(AOUTDEBUG | IDDEBUG)) {
    std::printf("[symtab_finalize]: removed %d duplicate entries\n", int(removed));
    for (const profile_symbol &s : table.base)
      std::printf("[symtab_finalize] 0x%lx-0x%lx\t%s\n", (unsigned long)s.addr,
                  (unsigned long)s.end_addr, s.name);
  }
}

// Only hints to the cache, with no effect on results. Step 0 fetches the bucket; a later call with
// another step reads that bucket and fetches the range and entry it names. A stale table is left
// alone, as it is const here.
void sym_lookup_ahead(const symbol_table &table, address addr, int step) {
  if (table.buckets.empty() || !table.ranges_current() || addr < table.bucket_low) return;
  address b = (addr - table.bucket_low) >> table.bucket_shift;
  if (b >= table.buckets.size()) return;
  if (step == 0) {
    __builtin_prefetch(&table.buckets[b]);
    return;
  }
  size_t i = table.buckets[b];
  if (i < table.len()) {
    __builtin_prefetch(&table.ranges[i]);
    __builtin_prefetch(&table.entries[i]);
  }
}

// Returns null for an address in a gap or outside the table. The pointer leads into table.base and
// lasts only until that changes.
profile_symbol *sym_lookup(sampo_run &run, symbol_table &table, address addr) {
  size_t low = 0, high = table.len();
  // A table filled or replaced since it was finalised gets its ranges anew.
  if (!table.ranges_current()) refresh_ranges(table);
  const symbol_range *ranges = table.ranges.data();
  // Lookup debugging takes the binary search instead, which has probes to count.
  if (!table.buckets.empty() && !run.debugging(LOOKUPDEBUG)) {
    if (addr < table.bucket_low) return nullptr;
    address b = (addr - table.bucket_low) >> table.bucket_shift;
    if (b >= table.buckets.size()) return nullptr;
    size_t i = table.buckets[b];
    while (i < table.len() && ranges[i].high < addr) ++i;
    return i < table.len() && ranges[i].low <= addr ? &table.base[i] : nullptr;
  }
  int probes = 0;
  while (low < high) {
    ++probes;
    size_t mid = low + (high - low) / 2;
    const symbol_range r = ranges[mid];
    if (addr < r.low) {
      high = mid;
    } else if (addr > r.high) {
      low = mid + 1;
    } else {
      if (run.debugging(LOOKUPDEBUG))
        std::printf("[sym_lookup] %d probes (symtab->len=%u)\n", probes, unsigned(table.len()));
      return &table.base[mid];
    }
  }
  if (run.debugging(LOOKUPDEBUG))
    std::printf("[sym_lookup] %d (%u) probes, fall off\n", probes, unsigned(table.len()));
  return nullptr;
}

}  // namespace sampo
