// ARM (EHABI) and TI C6000 unwind tables (-u): each exception-index entry
// with its function, and the compact or bytecode unwind instructions of the
// inline or exception-table entry.  Words are read through a cache that also
// applies their PREL31 relocations, so relocatable objects show real targets.
#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "quarn/reloc_names.h"
#include "quarn/unwind.h"

namespace {
// Walks the exception-index sections of ARM and C6000 files and prints the function and decoded
// unwind steps of their entries. arm_index_table fetches words through a cache, fetch_unwind_word
// applies a matching relocation, and decode_unwind_entry picks the personality form or a compact
// model and feeds a bytecode_stream to the decoder of the machine. display_arm_unwind_tables fills
// the unwind_context first, because lookup, naming and relocation all read from it. The constant
// means no section and also marks an empty cache, since 0 is itself a valid table index.
constexpr uint32_t k_no_section = ~0u;

// The first section (lowest index) whose address range holds an address,
// found by binary search over the boundaries of all ranges, so that a table
// of many entries in a file of many sections is not searched quadratically.
class section_locator {
 public:
  // Sweeps over the range boundaries in address order, tracking which sections are open. It
  // appends to the vectors without clearing them, so it is meant to run once, before find.
  void build() {
    std::vector<std::pair<uint64_t, int64_t>> events;  // (address, +index+1 / -(index+1))
    for (size_t k = 0; k < fs.section_headers.size(); ++k) {
      const section_header &s = fs.section_headers[k];
      // An empty section holds no address and would add boundaries for nothing.
      if (s.sh_size == 0) continue;
      uint64_t end = s.sh_addr + s.sh_size < s.sh_addr ? UINT64_MAX : s.sh_addr + s.sh_size;
      events.emplace_back(s.sh_addr, static_cast<int64_t>(k) + 1);
      events.emplace_back(end, -(static_cast<int64_t>(k) + 1));
    }
    // Pairs sort by address and then by sign, so where one section ends and another starts at the
    // same address, the ending one is closed first.
    std::sort(events.begin(), events.end());
    std::multiset<uint32_t> active;
    for (size_t i = 0; i < events.size();) {
      uint64_t at = events[i].first;
      for (; i < events.size() && events[i].first == at; ++i) {
        int64_t e = events[i].second;
        if (e > 0)
          active.insert(static_cast<uint32_t>(e - 1));
        else
          active.erase(active.find(static_cast<uint32_t>(-e - 1)));
      }
      // Recorded after the events of one address are done, so an address appears once. Section 1
      // at 0x1000-0x1100 and section 2 at 0x1100-0x1200 give owners 1, 2 and none for starts
      // 0x1000, 0x1100 and 0x1200. The set is ordered, so its first element is the lowest open
      // index.
      starts_.push_back(at);
      owners_.push_back(active.empty() ? k_no_section : *active.begin());
    }
  }
  uint32_t find(uint64_t address) const {
    // upper_bound finds the first start above the address, and the one before it owns the address:
    // 0x10ff lies below 0x1100 and so belongs to the start 0x1000.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), address);
    if (it == starts_.begin()) return k_no_section;
    return owners_[static_cast<size_t>(it - starts_.begin()) - 1];
  }

 private:
  std::vector<uint64_t> starts_;
  std::vector<uint32_t> owners_;
};

// What the walk needs besides the cache. functions holds function symbols sorted by value for
// naming; symbols keeps the table's own order, because relocations refer to symbols by index.
struct unwind_context {
  function_table functions;
  std::vector<symbol_record> symbols;  // all of them, for relocations
  bool c6000 = false;
  section_locator sections;
};

// The section last read, its contents and its relocations, sorted by offset
// so that each word finds its own in logarithmic time whatever the order of
// the fetches (a hostile table must not make the walk quadratic).
struct unwind_section_cache {
  // k_no_section while nothing is loaded, so that the first fetch is sure to load.
  uint32_t index = k_no_section;
  std::span<const uint8_t> data;
  std::vector<reloc_entry> relocs;
  // Tells whether the addend is taken from the relocation entry or from the word itself.
  bool rela = false;
  void free_unwind_section_cache() { *this = unwind_section_cache{}; }
};

// One fetched word and, if a relocation was applied, the target it refers to. The name default is
// beyond any string table, so a word without a relocation fails the bounds test on it.
struct word_result {
  uint32_t word = 0;
  uint32_t section = 0;  // the relocation symbol's section; 0 (undefined): none
  uint64_t offset = 0;
  uint64_t name = ~uint64_t{0};  // the symbol's name offset
};

// Replaces the cached section. The caller must have checked index against the section headers. On
// failure the cache ends up empty, and a later fetch tries again.
bool load_section(unwind_section_cache &cache, uint32_t index) {
  cache.free_unwind_section_cache();
  const section_header &sec = fs.section_headers[index];
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "unwind data", cache.data)) return false;
  cache.index = index;
  for (const section_header &rel : fs.section_headers) {
    // Types 4 and 9 are SHT_RELA and SHT_REL; the first such section that applies to this one is
    // used and others are not read.
    if ((rel.sh_type != 4 && rel.sh_type != 9) || rel.sh_info != index) continue;
    cache.rela = rel.sh_type == 4;
    if (!read_reloc_entries(rel.sh_offset, rel.sh_size, cache.rela, cache.relocs)) {
      cache.free_unwind_section_cache();
      return false;
    }
    // The binary search in relocate_word needs this order; stability keeps relocations at one
    // offset in file order, so the first usable one is well defined.
    std::stable_sort(
        cache.relocs.begin(), cache.relocs.end(),
        [](const reloc_entry &a, const reloc_entry &b) { return a.r_offset < b.r_offset; });
    break;
  }
  return true;
}

// Relocates `r.word` with the first usable relocation at `offset`.
void relocate_word(const unwind_context &u, const unwind_section_cache &cache, uint64_t offset,
                   word_result &r) {
  const section_header &sec = fs.section_headers[cache.index];
  auto i = std::lower_bound(cache.relocs.begin(), cache.relocs.end(), offset,
                            [](const reloc_entry &rel, uint64_t at) { return rel.r_offset < at; });
  // Several relocations may share an offset; skipped kinds go on to the next, and the loop ends
  // once one has been applied.
  for (; i != cache.relocs.end() && i->r_offset == offset; ++i) {
    const reloc_entry &rp = *i;
    if (rp.r_offset & 3) {
      quarn_warn("Skipping unexpected relocation at offset 0x%" PRIx64 "\n", rp.r_offset);
      continue;
    }
    if (u.symbols.empty()) continue;
    uint64_t addend;
    if (cache.rela) {
      addend = static_cast<uint64_t>(rp.r_addend);
    } else {
      // A REL entry keeps its addend in the word: 31 bits, sign-extended from bit 30, so
      // 0x7ffffffc means -4.
      addend = r.word & 0x7fffffff;
      if (addend & 0x40000000) addend |= ~uint64_t{0x7fffffff};
    }
    // The symbol index lies above the 8-bit type, as in 32-bit relocation info.
    uint64_t sym = rp.r_info >> 8;
    if (sym >= u.symbols.size()) {
      quarn_error("Bad symbol index in unwind relocation (%lu > %lu)\n",
                  static_cast<unsigned long>(sym), static_cast<unsigned long>(u.symbols.size()));
      break;
    }
    const symbol_record &s = u.symbols[sym];
    uint64_t value = addend + s.st_value;
    // PREL31 stores the distance from the word's own address to the target, which place_relative
    // later turns back into the target.
    uint64_t prel = value - (sec.sh_addr + rp.r_offset);
    uint32_t type = reloc_type_of(rp.r_info);
    if (fs.file_header.e_machine == 40) {
      const char *name = arm_reloc_name(type);
      if (!name) {
        quarn_warn("Skipping unknown ARM relocation type: %d\n", static_cast<int>(type));
        continue;
      }
      if (strcmp(name, "R_ARM_NONE") == 0) continue;
      if (strcmp(name, "R_ARM_PREL31") != 0) {
        quarn_warn("Skipping unexpected ARM relocation type %s\n", name);
        continue;
      }
    } else if (fs.file_header.e_machine == 140) {
      const char *name = c6000_reloc_name(type);
      if (!name) {
        quarn_warn("Skipping unknown C6000 relocation type: %d\n", static_cast<int>(type));
        continue;
      }
      if (strcmp(name, "R_C6000_NONE") == 0) continue;
      if (strcmp(name, "R_C6000_PREL31") != 0) {
        quarn_warn("Skipping unexpected C6000 relocation type %s\n", name);
        continue;
      }
      // C6000 stores the distance in units of two bytes; the signed shift keeps negative distances
      // negative. place_relative doubles it again.
      prel = static_cast<uint64_t>(static_cast<int64_t>(prel) >> 1);
    } else {
      quarn_warn("Only TI and ARM unwinders are currently supported\n");
      break;
    }
    // Bit 31 is not part of the distance; it separates inline data from an offset and must
    // survive.
    r.word = (r.word & 0x80000000u) | static_cast<uint32_t>(prel & 0x7fffffff);
    r.section = s.st_shndx;
    // The symbol value plus addend, which arm_index_table uses directly as an offset into the
    // symbol's section.
    r.offset = value;
    r.name = s.st_name;
    break;
  }
}

// Reads the 32-bit word at a section offset and relocates it; r is reset first, so a failure
// leaves no stale target. Asking for another section evicts the cached one.
bool fetch_unwind_word(const unwind_context &u, unwind_section_cache &cache, uint32_t index,
                       uint64_t offset, word_result &r) {
  r = word_result{};
  if (index >= fs.section_headers.size()) return false;
  if (cache.index != index && !load_section(cache, index)) return false;
  // The first test keeps the subtraction from wrapping when offset lies past the end.
  if (offset > cache.data.size() || cache.data.size() - offset < 4) return false;
  vof_cursor c = cursor_of(cache.data);
  c.seek(offset);
  r.word = c.u32();
  if (!cache.relocs.empty()) relocate_word(u, cache, offset, r);
  return true;
}

// Turns a 31-bit signed distance stored at address where into a target. With word 0x7ffffff8 at
// 0x8000 the distance is -8 and the result 0x7ff8; for C6000 it is doubled to -16, giving 0x7ff0.
// Bit 31 is ignored.
uint64_t place_relative(const unwind_context &u, uint32_t word, uint64_t where) {
  uint64_t offset = word & 0x7fffffff;
  if (offset & 0x40000000) offset |= ~uint64_t{0x7fffffff};
  if (u.c6000) offset <<= 1;
  return offset + where;
}

// Prints the computed address, but looks up the name by the relocation symbol's section and offset
// when there is one, because addresses in a relocatable object overlap between sections. Returns
// the name, or null if no function is near enough, for the personality check.
const char *print_unwind_address(const unwind_context &u, uint64_t address, const word_result &r) {
  unwind_address a;
  if (r.section == 0) {
    a.offset = address;
  } else {
    a.section = static_cast<uint16_t>(r.section);
    a.offset = r.offset;
  }
  const char *name = nullptr;
  uint64_t distance = 0;
  nearest_symbol_below(u.functions.functions, u.functions.string_view(), a.section, a.offset, &name,
                       &distance);
  outf("0x%" PRIx64, address);
  if (name) {
    outf(" <");
    out_text(name);
    if (distance) outf("+0x%" PRIx64, distance);
    outf(">");
  }
  return name;
}

// Indexed by the 4-bit register number of the encoding; the three last texts keep numbers 13 to 15
// inside the array.
constexpr const char *k_tic6x_registers[] = {"A15",
                                             "B15",
                                             "B14",
                                             "B13",
                                             "B12",
                                             "B11",
                                             "B10",
                                             "B3",
                                             "A14",
                                             "A13",
                                             "A12",
                                             "A11",
                                             "A10",
                                             "[invalid reg 13]",
                                             "[invalid reg 14]",
                                             "[invalid reg 15]"};

// Bit 0 stands for entry 12 of the register table and bit 12 for entry 0, so a mask of 3 gives
// "A10, A11". Callers pass at most 13 bits.
std::string tic6x_register_mask(unsigned mask) {
  std::string s;
  for (int reg = 12; mask && reg >= 0; mask >>= 1, --reg)
    if (mask & 1) {
      s += k_tic6x_registers[reg];
      if (mask > 1) s += ", ";
    }
  return s;
}

// The instruction stream of one entry: bytes from the top of the current
// word, then further words of the entry's section.
struct bytecode_stream {
  // A reference to the caller's context, which must outlive the stream.
  const unwind_context &u;
  // Null for an inline entry, which has no further words to fetch.
  unwind_section_cache *cache;
  uint32_t section;
  // Offset of the current word, not of the next one; next adds 4 before it fetches.
  uint64_t offset;
  // The next byte is in the top 8 bits; the word shifts left as bytes are used.
  uint32_t word;
  // Bytes left in the current word, and whole words still to be fetched after it.
  unsigned remaining, more_words;
  // Text of the instruction being decoded, held back until it is complete.
  std::string line;
  bool failed = false;  // a further word could not be fetched

  // The next byte, or false (with the truncation line when a word ran out).
  bool next(unsigned &op, bool first) {
    if (remaining == 0 && more_words) {
      word_result r;
      offset += 4;
      if (!cache || !fetch_unwind_word(u, *cache, section, offset, r)) {
        if (!first) out_text(line + "\n");  // no half line is left behind
        failed = true;
        return false;
      }
      word = r.word, remaining = 4, --more_words;
    }
    // Running out at the start of an instruction is the normal end and prints nothing; in the
    // middle of one it is a truncation.
    if (remaining == 0) {
      if (!first) {
        out_text(line);
        outf("[Truncated opcode]\n");
      }
      failed = !first;
      return false;
    }
    --remaining;
    op = word >> 24;
    word <<= 8;
    // The longer form, two spaces, four characters and a space, takes exactly 8 bytes with its
    // NUL, as op is a single byte.
    char buf[8];
    snprintf(buf, sizeof buf, first ? "  0x%02x " : "0x%02x ", op);
    // An opcode starts a new line and its operand bytes are added to it, so each instruction must
    // be begun with first set to true.
    if (first) line.clear();
    line += buf;
    return true;
  }
  // Appends formatted text to the line; one call adds at most 127 characters, the rest is cut.
  void text(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    char buf[128];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    line += buf;
  }
  void end_line() { out_text(line + "\n"); }
};

// Reads an unwind ULEB128 of up to 9 bytes; false when it has no last byte.
bool read_short_uleb(bytecode_stream &s, uint64_t &value, bool &complete) {
  vof_leb128_decoder d(false);
  bool more = true;
  for (unsigned i = 0; i < 9 && more; ++i) {
    unsigned b;
    if (!s.next(b, false)) {
      value = d.result().value;
      complete = false;
      return false;
    }
    more = !d.add(static_cast<uint8_t>(b));
  }
  vof_leb128 r = d.result();
  value = r.value;
  complete = r.complete;
  // Nine bytes without a last one also return true, with complete false, so callers must test
  // both: false means the stream ended and its line is already printed.
  return true;
}

// Lists the set bits from the lowest, bit 0 being register first_number. Mask 0x801 over 12 bits
// with prefix r and first number 4 gives "r4, r15".
void register_list(bytecode_stream &s, unsigned mask, unsigned bits, const char *prefix,
                   unsigned first_number) {
  bool first = true;
  for (unsigned i = 0; i < bits; ++i)
    if (mask >> i & 1) {
      s.text("%s%s%u", first ? "" : ", ", prefix, first_number + i);
      first = false;
    }
}

// Prints one line per instruction until the stream runs out; a finish opcode does not stop it, so
// later bytes in the word are shown too. A return inside a branch means next has already dealt
// with the partial line.
void decode_arm_unwind_bytecode(bytecode_stream &s) {
  unsigned op, op2;
  while (s.next(op, true)) {
    if ((op & 0xc0) == 0x00) {
      // The 6-bit field counts words less one: 0x00 adds 4 and 0x3f adds 63 * 4 + 4 = 256.
      s.text("     vsp = vsp + %d", ((op & 0x3f) << 2) + 4);
    } else if ((op & 0xc0) == 0x40) {
      s.text("     vsp = vsp - %d", ((op & 0x3f) << 2) + 4);
    } else if ((op & 0xf0) == 0x80) {
      if (!s.next(op2, false)) return;
      // An empty register mask in this form means that the frame must not be unwound.
      if (op == 0x80 && op2 == 0) {
        s.text("Refuse to unwind");
      } else {
        s.text("pop {");
        register_list(s, (op & 0xf) << 8 | op2, 12, "r", 4);
        s.text("}");
      }
    } else if ((op & 0xf0) == 0x90) {
      // r13 and r15 cannot be given as the new vsp source in this encoding.
      if (op == 0x9d || op == 0x9f)
        s.text("     [Reserved]");
      else
        s.text("     vsp = r%d", op & 0xf);
    } else if ((op & 0xf0) == 0xa0) {
      s.text("     pop {");
      // The low three bits give the last register: op 0xab makes (2 << 3) - 1 = 0xf, so r4 to r7,
      // and its bit 3 adds r14.
      register_list(s, (2u << (op & 7)) - 1, 8, "r", 4);
      if (op & 8) s.text(", r14");
      s.text("}");
    } else if (op == 0xb0) {
      s.text("     finish");
    } else if (op == 0xb1) {
      if (!s.next(op2, false)) return;
      if (op2 == 0 || op2 > 0x0f) {
        s.text("[Spare]");
      } else {
        s.text("pop {");
        register_list(s, op2, 4, "r", 0);
        s.text("}");
      }
    } else if (op == 0xb2) {
      uint64_t value;
      bool complete;
      if (!read_short_uleb(s, value, complete)) return;
      if (complete)
        s.text("vsp = vsp + %ld", static_cast<long>(value * 4 + 0x204));
      else
        s.text("corrupt change to vsp");
    } else if (op == 0xb3 || op == 0xc8 || op == 0xc9) {
      if (!s.next(op2, false)) return;
      // The low nibble is the register count less one: 0xb3 with operand 0x83 pops D8-D11. 0xc8
      // starts 16 higher, so operand 0x01 pops D16-D17.
      unsigned first = (op2 >> 4) + (op == 0xc8 ? 16 : 0), count = op2 & 0xf;
      s.text("pop {D%d", first);
      if (count) s.text("-D%d", first + count);
      s.text("}");
    } else if ((op & 0xf8) == 0xb8 || (op & 0xf8) == 0xd0) {
      s.text("pop {D8");
      if (op & 7) s.text("-D%d", 8 + (op & 7));
      s.text("}");
    } else if (op >= 0xc0 && op <= 0xc5) {
      s.text("     pop {wR10");
      if (op & 7) s.text("-wR%d", 10 + (op & 7));
      s.text("}");
    } else if (op == 0xc6) {
      if (!s.next(op2, false)) return;
      unsigned first = op2 >> 4, count = op2 & 0xf;
      s.text("pop {wR%d", first);
      if (count) s.text("-wR%d", first + count);
      s.text("}");
    } else if (op == 0xc7) {
      if (!s.next(op2, false)) return;
      if (op2 == 0 || op2 > 0x0f) {
        s.text("[Spare]");
      } else {
        s.text("pop {");
        register_list(s, op2, 4, "wCGR", 0);
        s.text("}");
      }
    } else {
      s.text("     [unsupported opcode]");
    }
    s.end_line();
  }
}

// The C6000 counterpart of the ARM decoder, over the same stream and with the same handling of
// truncated input.
void decode_tic6x_unwind_bytecode(bytecode_stream &s) {
  unsigned op, op2;
  while (s.next(op, true)) {
    if ((op & 0xc0) == 0x00) {
      // The field counts 8-byte units less one: 0x00 adds 8 and 0x3f adds 512.
      s.text("     sp = sp + %d", ((op & 0x3f) << 3) + 8);
    } else if ((op & 0xc0) == 0x80) {
      if (!s.next(op2, false)) return;
      if (op == 0x80 && op2 == 0) {
        s.text("Refuse to unwind");
      } else {
        s.text("%s%s}", op & 0x20 ? "pop compact {" : "pop {",
               tic6x_register_mask((op & 0x1f) << 8 | op2).c_str());
      }
    } else if ((op & 0xf0) == 0xc0) {
      std::vector<int> slots;  // -1: an empty slot
      unsigned count = 0;
      // The low nibble counts real registers, not slots. Each operand byte holds two slots, and
      // 0xf is padding that does not count, so more bytes than the count suggests may be read.
      while (count < (op & 0xf)) {
        if (!s.next(op2, false)) return;
        for (unsigned reg : {op2 >> 4, op2 & 0xf}) {
          slots.push_back(reg == 0xf ? -1 : static_cast<int>(reg));
          count += reg != 0xf;
        }
      }
      std::string text = "pop frame {";
      // Slots print in reverse of reading order: 0xc2 0x7f 0x3f gives "[pad], B13, [pad], B3".
      for (size_t i = slots.size(); i-- > 0;) {
        text += slots[i] < 0 ? "[pad]" : k_tic6x_registers[slots[i]];
        if (i > 0) text += ", ";
      }
      // Appended directly, since a long slot list could exceed the limit of text.
      s.line += text + "}";
    } else if (op == 0xd0) {
      s.text("     MOV FP, SP");
    } else if (op == 0xd1) {
      s.text("     __c6xabi_pop_rts");
    } else if (op == 0xd2) {
      uint64_t value;
      bool complete;
      if (!read_short_uleb(s, value, complete)) return;
      if (!complete) {
        // Decoding stops here, because the start of the next instruction is unknown.
        out_text(s.line + "<corrupt sp adjust>\n");
        quarn_warn("Corrupt stack pointer adjustment detected\n");
        return;
      }
      s.text("sp = sp + %ld", static_cast<long>(value * 8 + 0x408));
    } else if ((op & 0xf0) == 0xe0) {
      // Number 7 is B3 itself, so moving it to B3 changes nothing and stands for the plain return.
      if ((op & 0xf) == 7)
        s.text("     RETURN");
      else
        s.text("     MV %s, B3", k_tic6x_registers[op & 0xf]);
    } else {
      s.text("     [unsupported opcode]");
    }
    s.end_line();
  }
}

bool ocra_personality(const char *name) {
  static constexpr const char *k_names[] = {"__ocra_personality_v0", "__ocraxx_personality_v0",
                                            "__ocraj_personality_v0", "__tolk_objc_personality_v0"};
  // Compares prefixes, so names with a suffix after v0 match as well.
  for (const char *p : k_names)
    if (strncmp(name, p, strlen(p)) == 0) return true;
  return false;
}

// One unwind entry: `given` is the inline word, or null to fetch the first
// word at `offset` of section `section`.
void decode_unwind_entry(const unwind_context &u, const uint32_t *given, uint64_t offset,
                         uint32_t section, unwind_section_cache *cache) {
  word_result r;
  if (given) {
    r.word = *given;
  } else if (!cache || !fetch_unwind_word(u, *cache, section, offset, r)) {
    return;
  }
  bytecode_stream s{u, cache, section, offset, r.word, 4, 0, {}};
  int index;
  // A clear bit 31 means an offset to a personality routine. Inline words arrive with the bit set,
  // so section is a real index on this path.
  if (!(r.word & 0x80000000u)) {
    const section_header &sec = fs.section_headers[section];
    uint64_t fn = place_relative(u, r.word, sec.sh_addr + offset);
    outf("  Personality routine: ");
    const char *name;
    std::span<const uint8_t> strings = u.functions.string_view();
    // A routine defined in another object: its symbol is undefined with value 0, so no address can
    // name it and the name comes from the relocation's symbol.
    if (fn == 0 && r.section == 0 && r.offset == 0 && r.name < strings.size()) {
      name = reinterpret_cast<const char *>(strings.data()) + r.name;
      outf("0x0 <");
      out_text(name);
      outf(">");
    } else {
      name = print_unwind_address(u, fn, r);
    }
    outf("\n");
    // The data after a personality routine has a format of its own; it is decoded just for the
    // routines known to use this bytecode.
    if (!name || !ocra_personality(name) || !cache) return;
    word_result next;
    if (!fetch_unwind_word(u, *cache, section, offset + 4, next)) return;
    s.offset = offset + 4;
    // The top byte counts further words, and the other three bytes are the first instructions.
    s.more_words = next.word >> 24;
    s.word = next.word << 8;
    s.remaining = 3;
    // Below 3, so the tests further down select the bytecode decoder.
    index = -1;
  } else {
    if (!u.c6000 && (r.word & 0x70000000u))
      quarn_warn("Corrupt ARM compact model table entry: %x \n", r.word);
    index = r.word >> 24 & 0x7f;
    outf("  Compact model index: %d\n", index);
    // Model 0 carries three instruction bytes in the word. Models 1 and 2 carry a word count and
    // two bytes: 0x8101b108 is model 1 with one more word, starting with b1 08, which pops r3.
    if (index == 0) {
      s.word <<= 8, s.remaining = 3;
    } else if (index < 3) {
      s.more_words = r.word >> 16 & 0xff;
      s.word <<= 16, s.remaining = 2;
    }
  }
  if (!u.c6000) {
    if (index < 3) return decode_arm_unwind_bytecode(s);
    quarn_warn("Unknown ARM compact model index encountered\n");
    return void(outf("  [reserved]\n"));
  }
  if (index < 3) return decode_tic6x_unwind_bytecode(s);
  if (index < 5) {
    uint32_t w = r.word;
    if ((w >> 17 & 0x7f) == 0x7f)
      outf("  Restore stack from frame pointer\n");
    else
      outf("  Stack increment %d\n", (w >> 14) & 0x1fc);
    outf("  Registers restored: ");
    if (index == 4) outf(" (compact) ");
    // Bits 4 to 16 are the register mask, and bits 0 to 3 below it the return register.
    outf("%s\n", tic6x_register_mask(w >> 4 & 0x1fff).c_str());
    outf("  Return register: %s\n", k_tic6x_registers[w & 0xf]);
    return;
  }
  outf("  [reserved (%d)]\n", index);
}

void arm_index_table(const unwind_context &u, uint32_t index) {
  const section_header &sec = fs.section_headers[index];
  unsigned address_size = fs.is_32bit ? 4 : 8;
  outf("\nUnwind table index '%s' at offset 0x%" PRIx64 " contains %" PRIu64 " entries:\n",
       section_display_name(&sec), sec.sh_offset, sec.sh_size / (2 * address_size));
  // Two caches, because the loop alternates between the index and the table section; with one,
  // each entry would reload both.
  unwind_section_cache index_cache, table_cache;
  for (uint64_t i = 0; i < sec.sh_size / 8; ++i) {
    outf("\n");
    word_result fn_word, entry_word;
    if (!fetch_unwind_word(u, index_cache, index, 8 * i, fn_word) ||
        !fetch_unwind_word(u, index_cache, index, 8 * i + 4, entry_word))
      break;
    // Bit 31 should be clear in the function word; place_relative ignores it, so the entry is
    // still printed.
    if (fn_word.word & 0x80000000u) quarn_warn("corrupt index table entry: %x\n", fn_word.word);
    print_unwind_address(u, place_relative(u, fn_word.word, sec.sh_addr + 8 * i), fn_word);
    outf(": ");
    uint32_t w = entry_word.word;
    // The value 1 is a marker for a function that cannot be unwound, not an offset, so it is
    // tested before the word is taken as one.
    if (w == 1) {
      outf("0x%x [cantunwind]\n", w);
      continue;
    }
    if (w & 0x80000000u) {
      outf("0x%x\n", w);
      decode_unwind_entry(u, &w, 0, k_no_section, nullptr);
      continue;
    }
    // The distance counts from the second word's own address, hence the extra 4.
    uint64_t table = place_relative(u, w, sec.sh_addr + 8 * i + 4);
    outf("@0x%" PRIx64 "\n", table);
    uint32_t table_section = k_no_section;
    uint64_t table_offset = 0;
    // With a relocation the symbol gives section and offset directly. Reserved section values such
    // as 0xfffffff1 fail the bounds test here and are reported as corrupt.
    if (entry_word.section != 0) {
      if (entry_word.section >= fs.section_headers.size() ||
          entry_word.offset > fs.section_headers[entry_word.section].sh_size) {
        quarn_warn("Unwind entry contains corrupt offset (0x%" PRIx64 ") into section %s\n",
                   entry_word.offset,
                   entry_word.section < fs.section_headers.size()
                       ? section_display_name(&fs.section_headers[entry_word.section])
                       : "<corrupt>");
        continue;
      }
      table_section = entry_word.section, table_offset = entry_word.offset;
    } else {
      // Without a relocation the target is an address, and the section that holds it must be
      // found.
      table_section = u.sections.find(table);
      if (table_section != k_no_section)
        table_offset = table - fs.section_headers[table_section].sh_addr;
      if (table_section == k_no_section) {
        quarn_warn("Could not locate .ARM.extab section containing 0x%" PRIx64 ".\n", table);
        continue;
      }
    }
    decode_unwind_entry(u, nullptr, table_offset, table_section, &table_cache);
  }
  outf("\n");
}
}  // namespace

void display_arm_unwind_tables() {
  if (!fs.have_section_names) return;
  unwind_context u;
  u.c6000 = fs.file_header.e_machine == 140;
  // Has to come before the tables are walked; with an empty locator no address would be found.
  u.sections.build();
  read_function_table(u.functions, "Multiple string tables found in file.\n");
  for (const section_header &sec : fs.section_headers)
    if (sec.sh_type == 2 && sec.sh_link < fs.section_headers.size()) {
      std::vector<symbol_record> symbols;
      // A failed read leaves the vector empty, and relocations are then skipped. As in
      // read_function_table, the last symbol table wins, which keeps symbols and strings together.
      read_symbols(sec, symbols);
      u.symbols = std::move(symbols);
    }
  bool any = false;
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    // The processor-specific type of the exception-index section on both machines; the section's
    // name plays no part.
    if (fs.section_headers[i].sh_type != 0x70000001) continue;
    any = true;
    arm_index_table(u, static_cast<uint32_t>(i));
  }
  if (!any) outf("\nThere are no unwind sections in this file.\n");
}
