// The object dumper's disassembly: sections cut into blocks at symbols,
// instructions through the SPARC printer, data lines, zero-run skipping,
// raw bytes, interleaved relocations, and source file names, lines and
// text for -l and -S.  Each line (address, raw bytes, instruction text and
// the relocations under it) is built in memory and written at once; the
// printer's output goes into the same kind of buffer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/vexil.h"
#include "libmoru/strutil.h"
#include "libtools/tool_report.h"
#include "vof/arch.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/reloc.h"
#include "vof/target.h"

namespace {

// Flags the dumper passes to the printer through the record.
constexpr unsigned long DISASSEMBLE_DATA = 0x8;
// Set in the flags of each instruction when the user named a machine, so the printer can tell a
// forced choice from the file's own.
constexpr unsigned long USER_SPECIFIED_MACHINE_TYPE = 0x10;
// Set for one instruction at a time, when a relocation falls in its window; rec.reloc then points
// at that relocation.
constexpr unsigned long INSN_HAS_RELOC = 0x20;

// Both limits count octets. With nonzero data after it, a run of 10 zeros is cut to 8 skipped and
// 2 printed, while a run of 7 is printed whole. At the end of a block, 1 or 2 zeros are skipped, 3
// to 7 are printed, and 8 or more are skipped.
constexpr int skip_zeroes_inside = 8;
constexpr int skip_zeroes_at_end = 3;

// What the callbacks need beside the printer's record.
struct dumper_record {
  vof *file = nullptr;
  vof_section *section = nullptr;
  // Confines symbol lookup to the current section. It is switched on just around the lookups that
  // name a place in the listing, and off again so operands may name symbols elsewhere.
  bool require_section = false;
  // When set, these take the place of each section's own relocations.
  vof_reloc_entry **dynamic_relocs = nullptr;
  long dynamic_reloc_count = 0;
  // The relocation on the instruction being printed, or null. It is cleared at the start of each
  // step, because add_address adds its symbol's address to whatever it prints.
  vof_reloc_entry *reloc = nullptr;
  int vma_digits = 8;  // of an address as the library prints it
};

// One source file in memory. The key is the name the debugging information gave after prefix
// rewriting; the path is where the file was found, which may be an include directory. Line n
// starts at line_starts[n - 1].
struct source_file {
  std::string key;
  std::string path;
  std::vector<char> contents;
  std::vector<size_t> line_starts;
  // The last line printed from this file. Zero means none yet, which no request can equal because
  // lines are asked for from 1 up.
  unsigned last_line = 0;
  bool first_use = true;
};

// Per-object state.
std::vector<asymbol *> sorted_symbols;
// Borrowed pointers into source_store. They stay good when that vector grows, since each entry is
// its own allocation.
std::vector<source_file *> source_cache;  // newest first
// Every source file read, kept for the whole run: emptying the cache for the
// next object only forgets the entries.
std::vector<std::unique_ptr<source_file>> source_store;
std::string last_function;
bool have_last_function = false;
// The start value matches no real line, so the first line found is printed.
unsigned last_line = ~0u;
unsigned last_discriminator = 0;

// Negative when a sorts before b.
int compare_symbols_for_disassembly(const asymbol *a, const asymbol *b) {
  // The keys go from strongest to weakest, and the first that differs decides. Among symbols at
  // one address the preferred name must come first, because find_symbol_for_address steps back to
  // the first of them and searches forward from there.
  vof_vma va = symbol_address(a), vb = symbol_address(b);
  if (va != vb) return va < vb ? -1 : 1;
  // std::less gives a total order even for pointers to unrelated objects, which a plain < does not
  // promise and the sort needs.
  if (a->section != b->section)
    return std::less<const vof_section *>()(a->section, b->section) ? -1 : 1;
  bool ma = symbol_has_compiler_mark(a->name), mb = symbol_has_compiler_mark(b->name);
  if (ma != mb) return ma ? 1 : -1;
  bool fa = symbol_looks_like_file_name(a), fb = symbol_looks_like_file_name(b);
  if (fa != fb) return fa ? 1 : -1;
  // One flag test: set_first says whether the symbol that has the bit sorts before the one that
  // lacks it.
  struct rule {
    uint32_t bit;
    bool set_first;
  };
  static constexpr rule rules[] = {
      {SYM_DEBUGGING, false}, {SYM_FUNCTION, true}, {SYM_LOCAL, false}, {SYM_GLOBAL, true}};
  for (const rule &r : rules) {
    bool ha = (a->flags & r.bit) != 0, hb = (b->flags & r.bit) != 0;
    // If just a has SYM_FUNCTION, ha and set_first are both true and a goes first. If just a has
    // SYM_DEBUGGING, ha is true and set_first false, so a goes after b.
    if (ha != hb) return ha == r.set_first ? -1 : 1;
  }
  bool da = a->name[0] == '.', db = b->name[0] == '.';
  if (da != db) return da ? 1 : -1;
  return std::strcmp(a->name, b->name);
}

// Valid only once caller_data points at a dumper_record, which disassemble_object arranges before
// any section is printed.
dumper_record &record_of(disassemble_info *info) {
  return *static_cast<dumper_record *>(info->caller_data);
}

bool symbol_accepted(asymbol *s, disassemble_info *info) { return info->symbol_shown(s, info); }

// The symbol that names an address, and its place in the sorted list.
asymbol *find_symbol_for_address(vof_vma address, disassemble_info *info, long *place) {
  long n = static_cast<long>(sorted_symbols.size());
  if (n == 0) return nullptr;
  dumper_record &rec = record_of(info);
  // The search keeps every symbol from max up above the address, and sorted_symbols[min] at or
  // below it unless min is 0. It ends on the last symbol not above the address, or on index 0 when
  // they all lie above.
  long min = 0, max = n;
  while (min + 1 < max) {
    long mid = (min + max) / 2;
    vof_vma v = symbol_address(sorted_symbols[mid]);
    if (v > address)
      max = mid;
    else if (v < address)
      min = mid;
    else {
      min = mid;
      break;
    }
  }
  // The search may stop anywhere within a group of equal addresses, so go back to its first and
  // best-ranked member.
  long thisplace = min;
  while (thisplace > 0 &&
         symbol_address(sorted_symbols[thisplace]) == symbol_address(sorted_symbols[thisplace - 1]))
    --thisplace;
  vof_section *sec = rec.section;
  // A name from the right section within the group wins over a better-ranked one from another
  // section.
  for (long i = thisplace;
       i < n && symbol_address(sorted_symbols[i]) == symbol_address(sorted_symbols[thisplace]);
       ++i) {
    if (sorted_symbols[i]->section == sec && symbol_accepted(sorted_symbols[i], info)) {
      if (place != nullptr) *place = i;
      return sorted_symbols[i];
    }
  }
  unsigned opb = vof_section_octets_per_byte(rec.file, sec);
  // In a relocatable object sections commonly overlap in address, often all starting at 0, so an
  // address within this section must take its name from this section. Section sizes are in octets,
  // hence the division before comparing with addresses.
  bool want_section =
      rec.require_section || ((vof_file_flags(rec.file) & HAS_RELOC) != 0 && sec != nullptr &&
                              address >= sec->vma && address < sec->vma + sec->size / opb);
  asymbol *candidate = sorted_symbols[thisplace];
  if ((want_section && candidate->section != sec) || !symbol_accepted(candidate, info)) {
    // Nearest lower symbol first, so that the result reads as name plus offset.
    long i = thisplace - 1;
    long found = -1;
    for (; i >= 0; --i) {
      asymbol *s = sorted_symbols[i];
      if ((!want_section || s->section == sec) && symbol_accepted(s, info)) {
        found = i;
        break;
      }
    }
    if (found >= 0) {
      // The backward scan met the worst-ranked of an equal-address group first; move to the front
      // of it as long as the neighbours are acceptable too.
      while (found > 0 &&
             symbol_address(sorted_symbols[found - 1]) == symbol_address(sorted_symbols[found]) &&
             (!want_section || sorted_symbols[found - 1]->section == sec) &&
             symbol_accepted(sorted_symbols[found - 1], info))
        --found;
      thisplace = found;
    } else {
      // Nothing suitable lies below, so take the first one above. The result can therefore start
      // after the address, and callers must check for that; add_address_with_symbol prints such a
      // case as name-0x....
      for (i = thisplace + 1; i < n; ++i) {
        asymbol *s = sorted_symbols[i];
        if ((!want_section || s->section == sec) && symbol_accepted(s, info)) break;
      }
      if (i >= n) return nullptr;
      thisplace = i;
    }
    candidate = sorted_symbols[thisplace];
    if ((want_section && candidate->section != sec) || !symbol_accepted(candidate, info))
      return nullptr;
  }
  if (place != nullptr) *place = thisplace;
  return candidate;
}

// An address as the library prints it for the file: rec.vma_digits
// hexadecimal digits (8 or 16), the low ones of the value.
struct vma_text {
  // Not terminated by a null; length says how many are in use.
  char digits[16];
  size_t length;

  // The clamp keeps the writes within digits. Filling runs from the right, one hexadecimal digit
  // per step: with 8 digits, 0x1a2b becomes 00001a2b, and bits above the width are dropped.
  vma_text(const dumper_record &rec, vof_vma value)
      : length(static_cast<size_t>(std::clamp(rec.vma_digits, 1, 16))) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = length; i-- > 0; value >>= 4) digits[i] = kHex[value & 0xf];
  }
  // Points into this object, so the view must not outlive it.
  std::string_view view() const { return {digits, length}; }
};

void add_value_hex(text_line &out, const dumper_record &rec, vof_vma value, bool skip_zeroes) {
  vma_text text(rec, value);
  size_t first = 0;
  // The last digit is kept whatever it is, so zero prints as 0 and not as nothing.
  if (skip_zeroes)
    while (first + 1 < text.length && text.digits[first] == '0') ++first;
  out.add(text.view().substr(first));
}

// With a symbol at 0x1000, address 0x1010 gives "1010 <name+0x10>" when zeros are skipped. Without
// a symbol the section's name and start stand in, so section may not be null in that case.
void add_address_with_symbol(text_line &out, const dumper_record &rec, vof_section *section,
                             asymbol *symbol, vof_vma address, bool skip_zeroes) {
  add_value_hex(out, rec, address, skip_zeroes);
  vof_vma start;
  out.add(" <");
  if (symbol != nullptr) {
    add_symbol_name(out, rec.file, symbol);
    start = symbol_address(symbol);
  } else {
    out.add(section->name);
    start = section->vma;
  }
  // The addresses are unsigned, so the smaller is always taken from the larger and the sign is
  // written by hand.
  if (start > address) {
    out.add("-0x");
    add_value_hex(out, rec, start - address, true);
  } else if (start < address) {
    out.add("+0x");
    add_value_hex(out, rec, address - start, true);
  }
  out.add('>');
  if (vexil.file_offsets)
    out.format(" (File Offset: 0x%lx)",
               static_cast<unsigned long>(section->file_offset + (address - section->vma)));
}

void add_address(text_line &out, vof_vma address, disassemble_info *info, bool skip_zeroes) {
  dumper_record &rec = record_of(info);
  if (sorted_symbols.empty()) {
    out.add("0x");
    add_value_hex(out, rec, address, skip_zeroes);
    if (vexil.file_offsets && rec.section != nullptr)
      out.format(" (File Offset: 0x%lx)", static_cast<unsigned long>(rec.section->file_offset +
                                                                     (address - rec.section->vma)));
    return;
  }
  asymbol *symbol = nullptr;
  // The field of an instruction with a relocation holds just its own part of the target, so the
  // symbol's address is added before the lookup.
  if (rec.reloc != nullptr && rec.reloc->symbol_ref != nullptr &&
      *rec.reloc->symbol_ref != nullptr) {
    asymbol *target = *rec.reloc->symbol_ref;
    address += symbol_address(target);
    // Undefined symbols are left out of sorted_symbols, so a lookup by address would give some
    // unrelated name; use the relocation's symbol directly.
    if (vof_is_und_section(target->section)) symbol = target;
  }
  if (symbol == nullptr) symbol = find_symbol_for_address(address, info, nullptr);
  add_address_with_symbol(out, rec, rec.section, symbol, address, skip_zeroes);
}

// The printer's stream is always the text_line of the instruction.
int text_line_printf(void *stream, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = static_cast<text_line *>(stream)->vformat(format, args);
  va_end(args);
  return n;
}

void print_address_callback(uint64_t address, disassemble_info *info) {
  add_address(*static_cast<text_line *>(info->stream), address, info, !vexil.prefix_addresses);
}

int symbol_at_address_callback(uint64_t address, disassemble_info *info) {
  asymbol *s = find_symbol_for_address(address, info, nullptr);
  // The lookup returns the nearest symbol, not necessarily one at this address, so the equality
  // test is what makes the answer exact.
  return s != nullptr && symbol_address(s) == address;
}

// Opens and indexes a source file; null on any failure.
source_file *open_source_file(const std::string &key, const std::string &path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return nullptr;
  struct stat st;
  // The size from fstat sets the buffer's length, which is meaningful for regular files;
  // directories and devices are turned away.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  source_store.push_back(std::make_unique<source_file>());
  source_file *entry = source_store.back().get();
  entry->key = key;
  entry->path = path;
  entry->contents.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // One read may return less than was asked for, so go on until the buffer is full, the file ends
  // or an error occurs.
  while (got < entry->contents.size()) {
    ssize_t n = ::read(fd, entry->contents.data() + got, entry->contents.size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // A short result means an error or a file that shrank. The entry just pushed is still the last
  // one in the store and has not reached the cache, so popping it leaves nothing pointing at it.
  if (got != entry->contents.size()) {
    source_store.pop_back();
    return nullptr;
  }
  const std::vector<char> &c = entry->contents;
  size_t line_start = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i] != '\n' && c[i] != '\r') continue;
    // Two different end characters in a row, as in "\r\n", close one line. Two equal ones, as in
    // "\n\n", close two, the second of them empty.
    if (i + 1 < c.size() && (c[i + 1] == '\n' || c[i + 1] == '\r') && c[i + 1] != c[i]) ++i;
    entry->line_starts.push_back(line_start);
    line_start = i + 1;
  }
  source_cache.insert(source_cache.begin(), entry);
  return entry;
}

// Expects line to be at least 1. It prints up to five lines of context before the line, less
// whatever the previous call has just shown.
void print_source_lines(source_file *entry, unsigned line) {
  if (line == entry->last_line) return;
  unsigned first;
  if (vexil.file_start_context && entry->first_use) {
    first = 1;
  } else {
    first = line > 5 ? line - 5 : 1;
    if (entry->last_line >= first && entry->last_line < line) first = entry->last_line + 1;
  }
  for (unsigned l = first; l <= line; ++l) {
    if (l - 1 >= entry->line_starts.size()) break;
    size_t at = entry->line_starts[l - 1];
    size_t end = at;
    while (end < entry->contents.size() && entry->contents[end] != '\n' &&
           entry->contents[end] != '\r')
      ++end;
    // The contents have no null at the end of a line, so the precision bounds the output.
    std::printf("%.*s\n", static_cast<int>(end - at), entry->contents.data() + at);
  }
  entry->last_line = line;
  entry->first_use = false;
}

// Writes straight to stdout, so it must run before the step puts anything in its own buffer.
// Function and line headings appear only on a change, measured against the last_ variables, which
// are updated at the very end.
void show_source_line(vof *file, vof_section *section, vof_vma offset) {
  const char *file_name = nullptr, *function = nullptr;
  unsigned line = 0, discriminator = 0;
  // Offsets of a section that is not loaded (-D over debugging sections)
  // are no program addresses; looked up they would name unrelated code.
  if ((section->flags & ALLOC) == 0) return;
  if (file->vector->op_nearest_line == nullptr ||
      !file->vector->op_nearest_line(file, vexil_syms.symbols, section, offset, &file_name,
                                     &function, &line, &discriminator))
    return;
  // An empty name counts as no name.
  if (file_name != nullptr && *file_name == '\0') file_name = nullptr;
  if (function != nullptr && *function == '\0') function = nullptr;
  std::string shown;
  if (file_name != nullptr) {
    shown = file_name;
    // Only absolute names are rewritten. With prefix "/src" and two levels to strip,
    // "/home/build/a/b.c" leaves rest at "/a/b.c" and is shown as "/src/a/b.c". If there are fewer
    // directories than levels, rest stops at the last slash and the base name survives.
    if (file_name[0] == '/' && vexil.prefix != nullptr) {
      const char *rest = file_name;
      int level = 0;
      for (const char *p = file_name + 1; *p != '\0' && level < vexil.prefix_strip; ++p)
        if (*p == '/') {
          rest = p;
          ++level;
        }
      shown = std::string(vexil.prefix, vexil.prefix_length) + rest;
      if (shown.size() > 4096) shown.resize(4096);
    }
  }
  if (vexil.line_numbers) {
    if (function != nullptr && (!have_last_function || last_function != function))
      std::printf("%s():\n", function);
    // The discriminator is compared as well, since one source line can cover several separate
    // pieces of code.
    if (line > 0 && (line != last_line || discriminator != last_discriminator)) {
      const char *name = file_name != nullptr ? shown.c_str() : "???";
      if (discriminator != 0)
        std::printf("%s:%u (discriminator %u)\n", name, line, discriminator);
      else
        std::printf("%s:%u\n", name, line);
    }
  }
  if (vexil.with_source && file_name != nullptr && line > 0) {
    source_file *entry = nullptr;
    // The match is on the shown name, not on the path opened, so a file found through an include
    // directory is found again here without another search.
    for (source_file *e : source_cache)
      if (file_name_compare(e->key.c_str(), shown.c_str()) == 0) {
        entry = e;
        break;
      }
    if (entry == nullptr) {
      // The name is tried as it stands, then its base name in each include directory in order; the
      // first that opens wins.
      entry = open_source_file(shown, shown);
      for (size_t i = 0; entry == nullptr && i < vexil.include_dirs.size(); ++i)
        entry = open_source_file(
            shown, std::string(vexil.include_dirs[i]) + "/" + path_basename(shown.c_str()));
    }
    if (entry != nullptr) print_source_lines(entry, line);
  }
  // This must follow the heading above, which compares against the old name.
  if (function != nullptr && (!have_last_function || last_function != function)) {
    last_function = function;
    have_last_function = true;
  }
  // A lookup that gives no line keeps the old one, so returning to the same line prints no second
  // heading if the discriminator also matches.
  if (line > 0) last_line = line;
  last_discriminator = discriminator;
}

// A line address with the common leading characters cut and the rest of
// its leading zeros blanked, and the ":\t" after it.
void add_line_address(text_line &out, const dumper_record &rec, vof_vma address,
                      size_t skip_chars) {
  // With 8 digits and 4 characters cut, 0x1a4 goes from "000001a4" to "01a4" and comes out as "
  // 1a4:". The blank keeps the columns aligned, and the last digit is kept even when it is zero.
  vma_text text(rec, address);
  std::string_view digits = text.view().substr(std::min(skip_chars, text.length));
  size_t zeros = 0;
  while (zeros + 1 < digits.size() && digits[zeros] == '0') ++zeros;
  out.add_spaces(zeros);
  out.add(digits.substr(zeros));
  out.add(":\t");
}

// What carries over from one block of a section to the next. next_reloc only moves forward, so
// blocks must be visited in rising order with relocs sorted by address.
struct section_run {
  vof *file;
  vof_section *section;
  disassemble_info *info;
  disassembler_ftype printer;
  // Null for a section without contents; read it through byte_at, which then gives zeros.
  const uint8_t *data;
  vof_reloc_entry **relocs;
  long reloc_count;
  long next_reloc;
  // Added to a section offset to compare it with a relocation's address: 0 for the section's own
  // relocations, which hold offsets, and the section's address for dynamic ones, which hold full
  // addresses.
  vof_vma reloc_base;
};

uint8_t byte_at(const section_run &run, vof_size_type at) {
  return run.data != nullptr ? run.data[at] : 0;
}

// The buffer reader's bounds, for a section whose bytes are all zero.
int read_zero_section(uint64_t address, uint8_t *destination, uint32_t length,
                      disassemble_info *info) {
  uint64_t off = address - info->buffer_address;
  // The subtraction wraps when the address is below the buffer, which the first test catches.
  // Comparing length with what remains avoids a sum that could overflow.
  if (address < info->buffer_address || off > info->buffer_byte_count ||
      length > info->buffer_byte_count - off)
    return disasm_out_of_bounds;
  // A stop address of zero means no limit.
  if (info->stop_address != 0 &&
      (address >= info->stop_address || address + length > info->stop_address))
    return disasm_out_of_bounds;
  std::memset(destination, 0, length);
  return 0;
}

void add_relocation_line(text_line &out, section_run &run, vof_reloc_entry *q) {
  const dumper_record &rec = record_of(run.info);
  out.add(vexil.wide ? "\t" : "\t\t\t");
  // This yields a full address for both kinds. In a section at 0x1000, its own relocation at 0x10
  // gives 0x1000 - 0 + 0x10, and a dynamic one at 0x1010 gives 0x1000 - 0x1000 + 0x1010; both
  // print 1010.
  add_value_hex(out, rec, run.section->vma - run.reloc_base + q->address, true);
  if (q->howto == nullptr) {
    out.add(": *unknown*\t");
  } else if (q->howto->name != nullptr) {
    out.add(": ");
    out.add(q->howto->name);
    out.add('\t');
  } else {
    out.format(": %d\t", static_cast<int>(q->howto->type));
  }
  asymbol *symbol = q->symbol_ref != nullptr ? *q->symbol_ref : nullptr;
  if (symbol == nullptr)
    out.add("*unknown*");
  else if (symbol->name != nullptr && *symbol->name != '\0')
    add_symbol_name(out, run.file, symbol);
  else if (symbol->section != nullptr)
    out.add(symbol->section->name);
  else
    out.add("*unknown*");
  if (q->addend != 0) {
    vof_vma addend = q->addend;
    if (static_cast<vof_signed_vma>(addend) < 0) {
      out.add("-0x");
      // Negating the unsigned value is defined even for the most negative addend. An addend of -8
      // prints as -0x8.
      addend = -addend;
    } else {
      out.add("+0x");
    }
    add_value_hex(out, rec, addend, true);
  }
  out.add('\n');
}

void add_raw_chunks(text_line &out, const section_run &run, vof_size_type from, vof_size_type to,
                    int chunk) {
  bool little = run.info->shown_byte_order == disasm_endian_little;
  for (vof_size_type j = from; j < to; j += chunk) {
    int n = static_cast<int>(std::min<vof_size_type>(chunk, to - j));
    for (int k = 0; k < n; ++k) {
      // A chunk is printed as one number, so little-endian bytes are reversed: 01 02 03 04 in a
      // chunk of 4 gives 04030201. A short last chunk is reversed within its own length.
      int index = (chunk > 1 && little) ? n - 1 - k : k;
      out.add_hex(byte_at(run, j + index), 2);
    }
    out.add(' ');
  }
}

// Prints one block. Offsets are in addressable units and are multiplied by opb to index the data.
// Each step skips a run of zeros, decodes one instruction or makes one data line, then adds the
// relocations it covers and advances by the octets it used.
void disassemble_bytes(section_run &run, vof_size_type start_offset, vof_size_type stop_offset,
                       bool instructions) {
  vof *file = run.file;
  vof_section *section = run.section;
  disassemble_info *info = run.info;
  dumper_record &rec = record_of(info);
  unsigned opb = vof_section_octets_per_byte(file, section);
  int octets_per_line = vexil.insn_width ? vexil.insn_width : instructions ? 4 : 16;

  size_t skip_chars = 0;
  if (!vexil.prefix_addresses) {
    // The cut is worked out from the section's end, so it is the same on every line. An end of
    // 0x234 in 8 digits has 5 leading zeros, and (5 - 1) rounded down to a multiple of 4 cuts 4
    // characters. One leading zero or more is left to be blanked.
    vma_text text(rec, section->vma + section->size / opb);
    std::string_view end = text.view();
    size_t zeros = 0;
    while (zeros < end.size() && end[zeros] == '0') ++zeros;
    // An end of all zeros in a section that does not start at 0 has wrapped past the top of the
    // address range, so its digits say nothing about the width needed; cut nothing.
    if (zeros == end.size() && section->vma != 0) zeros = 0;
    skip_chars = zeros == 0 ? 0 : ((zeros - 1) & ~size_t{3});
  }

  // One step's output (its line or lines and the relocations under it),
  // and the instruction or data text that goes after the raw bytes.
  text_line out;
  text_line text;
  // Forget the last instruction of the block before, or its pending delay slot could hold back
  // zero skipping here.
  info->result_valid = 0;
  vof_size_type addr_offset = start_offset;
  int octets = 0;
  while (addr_offset < stop_offset) {
    rec.reloc = nullptr;
    int previous_octets = octets;
    octets = 0;
    bool need_newline = false;
    vof_size_type here = addr_offset * opb, end = stop_offset * opb;
    // A run of zeros is looked for only where it could be skipped: scanning
    // at every instruction made -z, and a long run after a branch,
    // quadratic in the run's length.
    bool delay_slot_pending = info->result_valid && info->delay_slot_count > 0;
    bool skip_run = false;
    vof_size_type z = here;
    if (!vexil.disassemble_zeroes && !delay_slot_pending) {
      // Without contents the whole rest of the block is one run of zeros, and there are no bytes
      // to look at.
      z = run.data != nullptr ? here : end;
      while (z < end && run.data[z] == 0) ++z;
      skip_run = z - here >= static_cast<vof_size_type>(skip_zeroes_inside) ||
                 (z == end && z - here < static_cast<vof_size_type>(skip_zeroes_at_end));
    }
    if (skip_run) {
      vof_size_type skip = z - here;
      // When data follows, skip whole groups of four so that decoding resumes on the same word
      // alignment. The run is then at least 8 long, so the skip cannot become zero and stall the
      // loop.
      if (z < end) skip &= ~vof_size_type{3};
      z = here + skip;
      if (vexil.file_offsets && z / opb < stop_offset)
        out.format("\t... (skipping %d zeroes, resuming at file offset: 0x%lx)\n",
                   static_cast<int>(skip / opb),
                   static_cast<unsigned long>(section->file_offset + z / opb));
      else
        out.add("\t...\n");
      // The skipped length goes through the shared code at the end of the loop, which also moves
      // past the relocations inside the run.
      octets = static_cast<int>(skip);
    } else {
      if (vexil.line_numbers || vexil.with_source) show_source_line(file, section, addr_offset);
      if (vexil.prefix_addresses) {
        rec.require_section = true;
        add_address(out, section->vma + addr_offset, info, false);
        rec.require_section = false;
        out.add(' ');
      } else {
        add_line_address(out, rec, section->vma + addr_offset, skip_chars);
      }
      text.clear();
      if (instructions) {
        info->stream = &text;
        info->bytes_per_line = 0;
        info->bytes_per_chunk = 0;
        info->flags = vexil.disassemble_all ? DISASSEMBLE_DATA : 0;
        if (vexil.machine != nullptr) info->flags |= USER_SPECIFIED_MACHINE_TYPE;
        // Just for files that are neither executable nor dynamic, where operands still await
        // relocation.
        if (info->disassembler_needs_relocs && (vof_file_flags(file) & (EXEC_P | DYNAMIC)) == 0 &&
            run.next_reloc < run.reloc_count) {
          vof_reloc_entry *q = run.relocs[run.next_reloc];
          vof_signed_vma distance =
              static_cast<vof_signed_vma>(q->address - (run.reloc_base + addr_offset));
          // This instruction's length is not known before decoding, so the length of the previous
          // step serves as the window.
          if (distance >= 0 && distance < previous_octets) {
            info->flags |= INSN_HAS_RELOC;
            rec.reloc = q;
          }
        }
        // Tells the printer where the block ends, so that an instruction need not run on into the
        // next symbol. It is reset after the call, since zero means no limit.
        if (!vexil.disassemble_all &&
            (section->flags & (CODE | HAS_CONTENTS)) == (CODE | HAS_CONTENTS))
          info->stop_address = section->vma + stop_offset;
        octets = run.printer(section->vma + addr_offset, info);
        info->stop_address = 0;
        // The printer's preferred line length applies unless the user set a width, and it stays in
        // force for the rest of the block.
        if (vexil.insn_width == 0 && info->bytes_per_line != 0)
          octets_per_line = info->bytes_per_line;
        // Less than one addressable unit would make no progress. Whatever text there is gets
        // written, and a length of zero or more is reported as an error; a negative one ends the
        // block without a message here. The section goes on with its next block.
        if (octets < static_cast<int>(opb)) {
          if (!text.empty()) {
            out.add(text.str());
            out.add('\n');
          }
          out.write(stdout);
          if (octets >= 0) {
            tool_error("disassemble_fn returned length %d", octets);
            vexil.exit_status = 1;
          }
          break;
        }
      } else {
        vof_size_type n = static_cast<vof_size_type>(octets_per_line);
        // The last data line is cut at the block's end: 20 octets at 16 per line make a line of 16
        // and one of 4.
        if (addr_offset + n / opb > stop_offset) n = (stop_offset - addr_offset) * opb;
        octets = static_cast<int>(n);
        for (vof_size_type j = here; j < here + n; ++j) {
          uint8_t b = byte_at(run, j);
          // The range is spelled out so that the text column does not depend on the locale.
          text.add((b >= 0x20 && b <= 0x7e) ? static_cast<char>(b) : '.');
        }
      }

      // With full addresses on each line raw bytes must be asked for; otherwise they are shown
      // unless turned off.
      bool show_raw = vexil.prefix_addresses ? vexil.show_raw_insn > 0 : vexil.show_raw_insn >= 0;
      if (show_raw) {
        int chunk = info->bytes_per_chunk > 0 ? info->bytes_per_chunk : 1;
        vof_size_type first_part = (vexil.wide || vexil.prefix_addresses)
                                       ? static_cast<vof_size_type>(octets)
                                       : std::min<vof_size_type>(octets_per_line, octets);
        add_raw_chunks(out, run, here, here + first_part, chunk);
        // Each absent chunk is padded by its two digits per byte and one space. Two octets on a
        // line of four, in chunks of 1, get 2 times 3 spaces, which keeps the instruction text in
        // its column.
        for (vof_size_type pb = first_part; pb < static_cast<vof_size_type>(octets_per_line);
             pb += chunk)
          out.add_spaces(2 * static_cast<size_t>(chunk) + 1);
        out.add(instructions ? "\t" : "    ");
        out.add(text.str());
        // Octets beyond the first line go on lines of their own, each with its own address: 8
        // octets at 4 per line give a second line at the address plus 4.
        for (vof_size_type pb = first_part; pb < static_cast<vof_size_type>(octets);
             pb += octets_per_line) {
          out.add('\n');
          add_line_address(out, rec, section->vma + addr_offset + pb / opb, skip_chars);
          vof_size_type upto = std::min<vof_size_type>(pb + octets_per_line, octets);
          add_raw_chunks(out, run, here + pb, here + upto, chunk);
        }
      } else {
        out.add(text.str());
      }
      // In wide output the newline is held back so that the first relocation joins the
      // instruction's line. A relocation line brings its own newline, so one is added later only
      // if none was printed.
      if (!vexil.wide)
        out.add('\n');
      else
        need_newline = true;
    }

    vof_vma after = run.reloc_base + addr_offset + static_cast<vof_size_type>(octets) / opb;
    // The cursor advances even when relocations are not displayed, because the window test for the
    // next instruction relies on it.
    while (run.next_reloc < run.reloc_count && run.relocs[run.next_reloc]->address < after) {
      if (vexil.relocs || vexil.dynamic_relocs) {
        add_relocation_line(out, run, run.relocs[run.next_reloc]);
        need_newline = false;
      }
      ++run.next_reloc;
    }
    if (need_newline) out.add('\n');
    out.write(stdout);
    addr_offset += static_cast<vof_size_type>(octets) / opb;
  }
}

vof_vma sign_adjust(vof *file, vof_vma address) {
  if (vof_flavour_of(file) == FLAVOUR_ELF && vof_sign_extends_vma(file) > 0) {
    int bits = vof_arch_size(file);
    // Extends the top bit of a narrow address. With 32 bits, 0x80001000 becomes 0xffffffff80001000
    // and 0x1000 is unchanged. A 64-bit address is already full width.
    if (bits < 64) {
      vof_vma sign = vof_vma{1} << (bits - 1);
      address &= (sign << 1) - 1;
      address = (address ^ sign) - sign;
    }
  }
  return address;
}

// Loads one section and its relocations, then walks it from symbol to symbol, giving each block to
// disassemble_bytes. The pointers it leaves in info for that walk refer to local storage, so they
// are cleared before the normal return.
void disassemble_section(vof *file, vof_section *section, disassemble_info *info,
                         disassembler_ftype printer) {
  if (!vexil.disassemble_all && vexil.only_sections.empty() &&
      (section->flags & (CODE | HAS_CONTENTS)) != (CODE | HAS_CONTENTS))
    return;
  if (!section_is_selected(section) || section->size == 0) return;
  vof_size_type start, stop;
  if (!section_range(file, section, &start, &stop)) return;
  dumper_record &rec = record_of(info);

  section_run run{file, section, info, printer, nullptr, nullptr, 0, 0, 0};
  // Owns the array that run.relocs may point to, so it must live as long as run.
  checked_array<vof_reloc_entry *> own_relocs;
  if (rec.dynamic_relocs != nullptr) {
    run.relocs = rec.dynamic_relocs;
    run.reloc_count = rec.dynamic_reloc_count;
    run.reloc_base = section->vma;
  } else if ((section->flags & RELOC) && (vexil.relocs || info->disassembler_needs_relocs)) {
    int64_t storage = vof_reloc_vector_size(file, section);
    if (storage < 0) vof_error_fatal(vof_get_archive_filename(file));
    if (storage > 0) {
      own_relocs = checked_array<vof_reloc_entry *>::for_bytes(static_cast<size_t>(storage));
      int64_t count = vof_read_section_relocs(file, section, own_relocs.data(), vexil_syms.symbols);
      if (count < 0) vof_error_fatal(vof_get_archive_filename(file));
      // The cursor in run needs rising addresses. A stable sort keeps relocations at the same
      // address in the order they were read, which matters when several apply to one place.
      std::stable_sort(own_relocs.data(), own_relocs.data() + count,
                       [](const vof_reloc_entry *a, const vof_reloc_entry *b) {
                         return a->address < b->address;
                       });
      run.relocs = own_relocs.data();
      run.reloc_count = static_cast<long>(count);
    }
  }

  // A section without contents reads as zeros and is never allocated; one
  // with contents must fit in the file before a buffer is made for it.
  std::vector<uint8_t> data;
  if (section->flags & HAS_CONTENTS) {
    bool fits = section->size <= vof_effective_file_size(file);
    if (fits) {
      data.resize(static_cast<size_t>(section->size));
      fits = vof_get_section_contents(file, section, data.data(), 0, section->size);
    } else {
      // No read was tried, so the error is set here for the message below to have the right
      // reason.
      vof_set_error(vof_error_file_truncated);
    }
    if (!fits) {
      // A section that cannot be read costs only itself: the caller carries on with the next one,
      // and the exit status records the failure.
      tool_error("Reading section %s failed because: %s", section->name,
                 vof_error_text(vof_last_error()));
      vexil.exit_status = 1;
      return;
    }
    run.data = data.data();
    info->read_memory = read_insn_from_buffer;
  } else {
    run.data = nullptr;
    info->read_memory = read_zero_section;
  }
  info->buffer = run.data;
  info->buffer_address = section->vma;
  info->buffer_byte_count = section->size;
  info->section = section;
  rec.section = section;
  // Drop relocations before the chosen range, or the first step would print them as its own.
  while (run.next_reloc < run.reloc_count &&
         run.relocs[run.next_reloc]->address < run.reloc_base + start)
    ++run.next_reloc;

  std::printf("\nDisassembly of section %s:\n", section->name);

  long place = 0;
  rec.require_section = true;
  asymbol *symbol = find_symbol_for_address(section->vma + start, info, &place);
  rec.require_section = false;
  long n = static_cast<long>(sorted_symbols.size());
  vof_size_type addr_offset = start;
  while (addr_offset < stop) {
    vof_vma address = sign_adjust(file, section->vma + addr_offset);
    // The symbol may lie above the address when nothing suitable is below it; the printer is then
    // told that no symbol applies.
    if (symbol != nullptr && symbol_address(symbol) <= address) {
      long count = 0;
      while (place + count < n && symbol_address(sorted_symbols[place + count]) <= address) ++count;
      // Points into sorted_symbols itself, so that list must not change while the section is
      // printed.
      info->symbols = reinterpret_cast<void **>(&sorted_symbols[place]);
      info->num_symbols = count;
      info->symtab_pos = static_cast<int>(place);
    } else {
      info->symbols = nullptr;
      info->num_symbols = 0;
      info->symtab_pos = -1;
    }
    if (!vexil.prefix_addresses) {
      text_line heading;
      heading.add('\n');
      add_address_with_symbol(heading, rec, section, symbol, address, false);
      heading.add(":\n");
      heading.write(stdout);
    }
    asymbol *next = nullptr;
    // The bytes before the first symbol form a block of their own, and the same symbol then opens
    // the next one, with place left where it is.
    if (symbol != nullptr && symbol_address(symbol) > address) {
      next = symbol;
    } else if (symbol != nullptr) {
      // Passes over other sections, rejected symbols and further names for the current address, so
      // each address starts at most one block.
      while (place < n && (sorted_symbols[place]->section != section ||
                           symbol_address(sorted_symbols[place]) <= symbol_address(symbol) ||
                           !symbol_accepted(sorted_symbols[place], info)))
        ++place;
      next = place < n ? sorted_symbols[place] : nullptr;
    }
    vof_size_type block_end;
    if (symbol != nullptr && symbol_address(symbol) > address)
      block_end = symbol_address(symbol) - section->vma;
    else if (next != nullptr)
      block_end = symbol_address(next) - section->vma;
    else
      block_end = stop;
    // Keeps the block inside the range and longer than nothing, so the outer loop always moves on.
    if (block_end > stop || block_end <= addr_offset) block_end = stop;
    // Data lines are used only when the symbol covering the block belongs to this section and is
    // not a function, and is either marked as an object or has a compiler-marked name. Bytes with
    // no symbol are decoded as instructions, and -D decodes everything.
    bool instructions =
        vexil.disassemble_all || symbol == nullptr || symbol->section != section ||
        symbol_address(symbol) > address || (symbol->flags & SYM_FUNCTION) ||
        ((symbol->flags & SYM_OBJECT) == 0 && !symbol_has_compiler_mark(symbol->name));
    disassemble_bytes(run, addr_offset, block_end, instructions);
    addr_offset = block_end;
    symbol = next;
  }
  // The buffer is freed on return, so info must not keep pointing at it.
  info->buffer = nullptr;
  info->section = nullptr;
  info->read_memory = read_insn_from_buffer;
}

}  // namespace

// Resets the per-object state, builds the sorted symbol list, settles machine and byte order, then
// fills the printer's record and runs through the sections. Those steps depend on that order. The
// symbol list and the file's vector are put back at the end.
void disassemble_object(vof *file) {
  source_cache.clear();
  have_last_function = false;
  last_function.clear();
  last_line = ~0u;
  last_discriminator = 0;

  // A stripped object may have no ordinary symbols, so the dynamic ones name the code instead.
  asymbol **table = vexil_syms.count > 0 ? vexil_syms.symbols : vexil_syms.dynamic_symbols;
  long count = vexil_syms.count > 0 ? vexil_syms.count : vexil_syms.dynamic_count;
  sorted_symbols.clear();
  for (long i = 0; i < count; ++i) {
    asymbol *s = table[i];
    // The comparison reads the first character of each name, so entries without a name must go
    // before the sort.
    if (s == nullptr || s->name == nullptr || *s->name == '\0') continue;
    // Undefined and common symbols have no place in a section of this file, and section symbols
    // would compete with real names at the same address.
    if ((s->flags & (SYM_DEBUGGING | SYM_SECTION)) != 0 || vof_is_und_section(s->section) ||
        vof_is_com_section(s->section))
      continue;
    sorted_symbols.push_back(s);
  }
  // These are pointers to the elements themselves, so the synthetic array must stay in place until
  // the list is cleared.
  for (long i = 0; i < vexil_syms.synthetic_count; ++i)
    sorted_symbols.push_back(&vexil_syms.synthetic_symbols[i]);
  std::stable_sort(
      sorted_symbols.begin(), sorted_symbols.end(),
      [](const asymbol *a, const asymbol *b) { return compare_symbols_for_disassembly(a, b) < 0; });

  if (vexil.machine != nullptr) {
    const vof_arch_info *arch = vof_scan_arch(vexil.machine);
    if (arch == nullptr) tool_fatal("can't use supplied machine %s", vexil.machine);
    vof_assign_arch_info(file, arch);
  }
  // A local copy with the forced byte order, which leaves the shared vector untouched.
  // file->vector points at it for the rest of this function, so each return must first restore
  // original_vector.
  vof_format_vector forced_vector;
  const vof_format_vector *original_vector = file->vector;
  if (vexil.endian != ENDIAN_UNKNOWN) {
    forced_vector = *file->vector;
    forced_vector.data_byte_order = static_cast<vof_endian>(vexil.endian);
    file->vector = &forced_vector;
  }

  // Must follow both overrides above, because the choice depends on the architecture, the machine
  // and the byte order.
  disassembler_ftype printer = select_disassembler(static_cast<int>(vof_arch_of(file)),
                                                   vof_big_endian(file), vof_mach_of(file), file);
  if (printer == nullptr) {
    tool_error("can't disassemble for architecture %s\n",
               vof_arch_mach_printable_name(vof_arch_of(file), 0));
    vexil.exit_status = 1;
    file->vector = original_vector;
    return;
  }

  dumper_record rec;
  rec.file = file;
  disassemble_info info;
  rec.vma_digits = vma_digits(file);
  // Only fills the stream slot during setup; disassemble_bytes points the stream at its own text
  // buffer before each instruction.
  text_line no_stream;
  setup_disassemble_info(&info, &no_stream, text_line_printf);
  info.caller_data = &rec;
  info.print_address = print_address_callback;
  info.symbol_at_address = symbol_at_address_callback;
  info.flavour = static_cast<int>(vof_flavour_of(file));
  info.arch = static_cast<int>(vof_arch_of(file));
  info.mach = vof_mach_of(file);
  info.disassembler_options =
      vexil.has_disassembler_options ? vexil.disassembler_options.c_str() : nullptr;
  info.bytes_per_unit = vof_section_octets_per_byte(file, nullptr);
  info.skip_zeroes = skip_zeroes_inside;
  info.skip_zeroes_at_end = skip_zeroes_at_end;
  info.disassembler_needs_relocs = false;
  if (vof_big_endian(file))
    info.shown_byte_order = info.endian = disasm_endian_big;
  else if (vof_little_endian(file))
    info.shown_byte_order = info.endian = disasm_endian_little;
  else
    info.endian = disasm_endian_unknown;
  // Comes after the fields above, so that the target's preparation sees the final architecture,
  // byte order and options.
  prepare_disassembler_for_target(&info);

  // Declared outside the block below because rec keeps a pointer to its contents for the whole
  // section loop.
  checked_array<vof_reloc_entry *> dynamic;
  if (vexil.dynamic_relocs) {
    int64_t storage = file->vector->op_dynamic_reloc_size(file);
    if (storage < 0) vof_error_fatal(vof_get_archive_filename(file));
    if (storage > 0) {
      dynamic = checked_array<vof_reloc_entry *>::for_bytes(static_cast<size_t>(storage));
      int64_t n =
          file->vector->op_read_dynamic_relocs(file, dynamic.data(), vexil_syms.dynamic_symbols);
      if (n < 0) vof_error_fatal(vof_get_archive_filename(file));
      // Sorted once here for the whole file; each section then moves its cursor to its own first
      // address.
      std::stable_sort(dynamic.data(), dynamic.data() + n,
                       [](const vof_reloc_entry *a, const vof_reloc_entry *b) {
                         return a->address < b->address;
                       });
      rec.dynamic_relocs = dynamic.data();
      rec.dynamic_reloc_count = static_cast<long>(n);
    }
  }

  // Taken after the last change to the list, since growing or sorting it later would invalidate
  // what the printer holds.
  info.symtab = reinterpret_cast<void **>(sorted_symbols.data());
  info.symtab_size = static_cast<int>(sorted_symbols.size());
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    disassemble_section(file, s, &info, printer);
  sorted_symbols.clear();
  file->vector = original_vector;
}
