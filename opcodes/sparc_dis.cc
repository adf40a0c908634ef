// The SPARC instruction printer: finds the row of the opcode table that
// describes a word through 256 buckets keyed by op and op2/op3 (rows sorted
// most specific first), prints it, and reports branch and data-reference
// information, annotating sethi/or and sethi/add pairs with their address.
#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/exit_cleanup.h"
#include "opcodes/dis_asm.h"
#include "opcodes/sparc_dis.h"
#include "opcodes/sparc_opcodes.h"

extern constexpr uint16_t sparc_mach_arch_masks[] = {
    0x000c, 0x000c, 0x0010, 0x0024, 0x0040, 0x0080, 0x0024, 0x0040, 0x0080, 0x0100, 0x0100, 0x0200,
    0x0200, 0x0400, 0x0400, 0x0800, 0x0800, 0x1000, 0x1000, 0x2000, 0x2000, 0x4000, 0x4000,
};

extern constexpr const char *sparc_reg_names[32] = {
    "g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "o0", "o1", "o2", "o3", "o4", "o5", "sp", "o7",
    "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "i0", "i1", "i2", "i3", "i4", "i5", "fp", "i7",
};

extern constexpr const char *sparc_freg_names[64] = {
    "f0",  "f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",  "f9",  "f10", "f11", "f12",
    "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24", "f25",
    "f26", "f27", "f28", "f29", "f30", "f31", "f32", "f33", "f34", "f35", "f36", "f37", "f38",
    "f39", "f40", "f41", "f42", "f43", "f44", "f45", "f46", "f47", "f48", "f49", "f50", "f51",
    "f52", "f53", "f54", "f55", "f56", "f57", "f58", "f59", "f60", "f61", "f62", "f63",
};

extern constexpr const char *sparc_priv_reg_names[17] = {
    "tpc", "tnpc",    "tstate",     "tt",       "tick",     "tba",    "pstate", "tl", "pil",
    "cwp", "cansave", "canrestore", "cleanwin", "otherwin", "wstate", "fq",     "gl",
};

extern constexpr const char *sparc_hpriv_reg_names[32] = {
    "hpstate",       "htstate",       "resv2",   "hintp",       "resv4",  "htba",   "hver",
    "resv7",         "resv8",         "resv9",   "resv10",      "resv11", "resv12", "resv13",
    "resv14",        "resv15",        "resv16",  "resv17",      "resv18", "resv19", "resv20",
    "resv21",        "resv22",        "hmcdper", "hmcddfr",     "resv25", "resv26", "hva_mask_nz",
    "hstick_offset", "hstick_enable", "resv30",  "hstick_cmpr",
};

extern constexpr const char *sparc_asr_reg_names[13] = {
    "pcr",       "pic",   "dcr",        "gsr", "softint_set", "softint_clear", "softint",
    "tick_cmpr", "stick", "stick_cmpr", "cfr", "pause",       "mwait",
};

// Process-wide decoding state, rebuilt when the machine changes.
bool sparc_hash_ready = false;
uint64_t sparc_hash_mach = 0;
uint16_t sparc_current_arch_mask = 0;
const sparc_opcode_entry **sparc_sorted_rows = nullptr;
sparc_hash_node *sparc_hash_nodes = nullptr;
sparc_hash_node *sparc_opcode_hash[256];

static void report_bad_opcode(const char *format, ...) __attribute__((format(printf, 1, 2)));

static void report_bad_opcode(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  std::vfprintf(stderr, format, ap);
  va_end(ap);
}

unsigned sparc_bucket_of(uint32_t word) {
  static constexpr uint32_t bits[4] = {0x01c00000, 0, 0x01f80000, 0x01f80000};
  return ((word >> 24) & 0xc0) | ((word & bits[word >> 30]) >> 19);
}

static bool usable(const sparc_opcode_entry *row) {
  return (static_cast<uint16_t>(row->arch_mask) & sparc_current_arch_mask) != 0;
}

int sparc_opcode_order(const sparc_opcode_entry *a, const sparc_opcode_entry *b) {
  bool ua = usable(a), ub = usable(b);
  if (ua && !ub) return -1;
  if (!ua) {
    if (ub) return 1;
    if (a->arch_mask != b->arch_mask) return a->arch_mask - b->arch_mask;
  }
  uint64_t za = a->zero_bits, zb = b->zero_bits;
  if ((a->match_bits & za) != 0) {
    report_bad_opcode("internal error: bad sparc-opcode: \"%s\", %#.8lx, %#.8lx\n", a->name,
                      static_cast<unsigned long>(a->match_bits), static_cast<unsigned long>(za));
    za &= ~a->match_bits;
  }
  if ((b->match_bits & zb) != 0) {
    report_bad_opcode("internal error: bad sparc-opcode: \"%s\", %#.8lx, %#.8lx\n", b->name,
                      static_cast<unsigned long>(b->match_bits), static_cast<unsigned long>(zb));
    zb &= ~b->match_bits;
  }
  // The first bit, counting from bit 0, that only one row fixes decides.
  uint32_t diff = static_cast<uint32_t>(a->match_bits ^ b->match_bits);
  if (diff != 0) {
    uint32_t bit = diff & -diff;
    return (a->match_bits & bit) ? -1 : 1;
  }
  diff = static_cast<uint32_t>(za ^ zb);
  if (diff != 0) {
    uint32_t bit = diff & -diff;
    return (za & bit) ? -1 : 1;
  }
  int alias_a = (a->flags & SPARC_ALIAS) ? 1 : 0, alias_b = (b->flags & SPARC_ALIAS) ? 1 : 0;
  if (alias_a != alias_b) return alias_a - alias_b;
  if (std::strcmp(a->name, b->name) != 0) {
    if (alias_a) {
      if (a->flags & SPARC_PREFERRED_ALIAS) return -1;
      if (b->flags & SPARC_PREFERRED_ALIAS) return 1;
      return std::strcmp(a->name, b->name);
    }
    report_bad_opcode("internal error: bad sparc-opcode: \"%s\" == \"%s\"\n", a->name, b->name);
  }
  size_t la = std::strlen(a->operands), lb = std::strlen(b->operands);
  if (la != lb) return la < lb ? -1 : 1;
  const char *pa = std::strchr(a->operands, '+');
  const char *pb = std::strchr(b->operands, '+');
  if (pa != nullptr && pb != nullptr) {
    if (pa != a->operands && pa[-1] == 'i' && pb[1] == 'i') return 1;
    if (pb != b->operands && pb[-1] == 'i' && pa[1] == 'i') return -1;
  }
  bool ia = std::strncmp(a->operands, "i,1", 3) == 0;
  bool ib = std::strncmp(b->operands, "i,1", 3) == 0;
  if (ia != ib) return ia ? 1 : -1;
  return 0;
}

void sparc_build_opcode_hash(const sparc_opcode_entry **rows, int count) {
  std::fill(std::begin(sparc_opcode_hash), std::end(sparc_opcode_hash), nullptr);
  std::free(sparc_hash_nodes);
  sparc_hash_nodes =
      static_cast<sparc_hash_node *>(checked_malloc(sizeof(sparc_hash_node) * count));
  for (int i = count - 1; i >= 0; --i) {
    unsigned bucket = sparc_bucket_of(static_cast<uint32_t>(rows[i]->match_bits));
    sparc_hash_nodes[i].next = sparc_opcode_hash[bucket];
    sparc_hash_nodes[i].row = rows[i];
    sparc_hash_nodes[i].match_bits = static_cast<uint32_t>(rows[i]->match_bits);
    sparc_hash_nodes[i].zero_bits = static_cast<uint32_t>(rows[i]->zero_bits);
    sparc_hash_nodes[i].usable = usable(rows[i]);
    sparc_hash_nodes[i].register_checks = (std::strchr(rows[i]->operands, 'r') != nullptr ? 1 : 0) |
                                          (std::strchr(rows[i]->operands, 'O') != nullptr ? 2 : 0);
    sparc_opcode_hash[bucket] = &sparc_hash_nodes[i];
  }
}

static void ensure_decoding_state(uint64_t mach) {
  if (sparc_hash_ready && mach == sparc_hash_mach) return;
  if (mach >= std::size(sparc_mach_arch_masks)) {
    // Every SPARC architecture record has a number from 1 to 22.
    std::fprintf(stderr, "internal error: unknown SPARC machine %" PRIu64 "\n", mach);
    exit_with_cleanup(1);
  }
  sparc_current_arch_mask = sparc_mach_arch_masks[mach];
  if (sparc_sorted_rows == nullptr)
    sparc_sorted_rows = static_cast<const sparc_opcode_entry **>(
        checked_malloc(sizeof(*sparc_sorted_rows) * sparc_num_opcodes));
  for (int i = 0; i < sparc_num_opcodes; ++i) sparc_sorted_rows[i] = &sparc_opcodes[i];
  std::stable_sort(sparc_sorted_rows, sparc_sorted_rows + sparc_num_opcodes,
                   [](const sparc_opcode_entry *a, const sparc_opcode_entry *b) {
                     return sparc_opcode_order(a, b) < 0;
                   });
  sparc_build_opcode_hash(sparc_sorted_rows, sparc_num_opcodes);
  sparc_hash_mach = mach;
  sparc_hash_ready = true;
}

static uint32_t decode_word(const uint8_t *b, bool big) {
  if (big) return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  return (uint32_t{b[3]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[0];
}

static int64_t sign_extend(uint64_t value, int bits) {
  uint64_t sign = uint64_t{1} << (bits - 1);
  value &= (sign << 1) - 1;
  return static_cast<int64_t>((value ^ sign) - sign);
}

namespace {

struct printer {
  disassemble_info *info;
  uint32_t word;
  uint64_t address;
  uint32_t fixed;  // the row's match bits

  template <typename... Args>
  void out(const char *format, Args... args) {
    info->print_fn(info->stream, format, args...);
  }
  void reg(unsigned n) { out("%%%s", sparc_reg_names[n & 31]); }
  void freg(unsigned n) { out("%%%s", sparc_freg_names[n & 63]); }
  void dreg(unsigned n) { freg((n & 30) + 32 * (n & 1)); }
  void immediate(int64_t v) {
    if (v <= 9)
      out("%d", static_cast<int>(v));
    else
      out("%#x", static_cast<unsigned>(v));
  }
  void pc_relative(int64_t displacement) {
    uint64_t target = address + static_cast<uint64_t>(displacement) * 4;
    info->target = target;
    info->print_address(target, info);
  }
};

}  // namespace

// Whether the word agrees with the register constraints of a row's
// spelling ('r': rs1 = rd, 'O': rs2 = rd).
static bool registers_agree(uint8_t checks, uint32_t word) {
  unsigned rd = (word >> 25) & 31;
  if ((checks & 1) && ((word >> 14) & 31) != rd) return false;
  if ((checks & 2) && (word & 31) != rd) return false;
  return true;
}

static const sparc_opcode_entry *find_row(uint32_t word) {
  for (const sparc_hash_node *n = sparc_opcode_hash[sparc_bucket_of(word)]; n != nullptr;
       n = n->next) {
    if (!n->usable) break;
    if ((word & n->match_bits) == n->match_bits && (word & n->zero_bits) == 0 &&
        registers_agree(n->register_checks, word))
      return n->row;
  }
  return nullptr;
}

static bool fetch_word(uint64_t address, disassemble_info *info, bool big, uint32_t *word) {
  uint8_t bytes[4];
  if (info->read_memory(address, bytes, 4, info) != 0) return false;
  *word = decode_word(bytes, big);
  return true;
}

static void print_operand(printer &p, char c, bool &plus, bool &added) {
  uint32_t w = p.word;
  unsigned rd = (w >> 25) & 31, rs1 = (w >> 14) & 31, rs2 = w & 31, rs3 = (w >> 9) & 31;
  switch (c) {
    case '1':
    case 'r':
      p.reg(rs1);
      break;
    case '2':
    case 'O':
      p.reg(rs2);
      break;
    case 'd':
      p.reg(rd);
      break;
    case 'e':
      p.freg(rs1);
      break;
    case 'f':
      p.freg(rs2);
      break;
    case 'g':
      p.freg(rd);
      break;
    case '4':
      p.freg(rs3);
      break;
    case 'v':
    case 'V':
    case ';':
      p.dreg(rs1);
      break;
    case 'B':
    case 'R':
    case ':':
      p.dreg(rs2);
      break;
    case '5':
      p.dreg(rs3);
      break;
    case 'H':
    case 'J':
    case '}':
      p.dreg(rd);
      break;
    case '^':
      p.dreg(rd & ~6u);
      break;
    case '\'':
      p.dreg(rs2 | 0x11);
      break;
    case 'b':
      p.out("%%c%u", rs1);
      break;
    case 'c':
      p.out("%%c%u", rs2);
      break;
    case 'D':
      p.out("%%c%u", rd);
      break;
    case 'h':
      p.out("%%hi(%#x)", static_cast<unsigned>(w << 10));
      break;
    case 'i':
    case 'I':
    case 'j': {
      int bits = c == 'i' ? 13 : c == 'I' ? 11 : 10;
      // Bits the row fixes are not part of the value: a trap on %xcc has
      // its condition-code selector (bit 12) inside the immediate field.
      p.immediate(sign_extend(w & ~p.fixed, bits));
      if (plus) added = true;
      break;
    }
    case 'X':
      p.immediate(w & 0x1f);
      break;
    case 'Y':
      p.immediate(w & 0x3f);
      break;
    case ')':
      p.out("%#x", rs3);
      break;
    case '3':
      p.out("%ld", static_cast<long>(w & 7));
      break;
    case '|':
      p.out("%ld", static_cast<long>(((w >> 3) & 2) | (w & 1)));
      break;
    case 'x':
      p.out("%ld", static_cast<long>((w >> 5) & 0x1ff));
      break;
    case 'n':
      p.out("%#x", static_cast<unsigned>(sign_extend(w, 22)));
      break;
    case 'l':
      p.pc_relative(sign_extend(w, 22));
      break;
    case 'G':
      p.pc_relative(sign_extend(w, 19));
      break;
    case 'L':
      p.pc_relative(sign_extend(w, 30));
      break;
    case 'k':
      p.pc_relative(sign_extend((((w >> 20) & 3) << 14) | (w & 0x3fff), 16));
      break;
    case '=':
      p.pc_relative(sign_extend((((w >> 19) & 3) << 8) | ((w >> 5) & 0xff), 10));
      break;
    case 'K': {
      unsigned mask = w & 0x7f;
      if (mask == 0) {
        p.out("0");
        break;
      }
      bool first = true;
      for (unsigned bit = 0x40; bit != 0; bit >>= 1) {
        if ((mask & bit) == 0) continue;
        const char *name = sparc_membar_name(static_cast<int>(bit));
        p.out("%s%s", first ? "" : "|", name ? name : "");
        first = false;
      }
      break;
    }
    case 'A': {
      long number = (w >> 5) & 0xff;
      if (const char *name = sparc_asi_name(static_cast<int>(number)))
        p.out("%s", name);
      else
        p.out("(%ld)", number);
      break;
    }
    case '*':
      if (const char *name = sparc_prefetch_name(static_cast<int>(rd)))
        p.out("%s", name);
      else
        p.out("%ld", static_cast<long>(rd));
      break;
    case 'U':
    case 'u': {
      unsigned n = c == 'U' ? rs1 : rd;
      if (const char *name = sparc_sparclet_reg_name(static_cast<int>(n)))
        p.out("%s", name);
      else
        p.out("%%cpreg(%d)", static_cast<int>(n));
      break;
    }
    case 'M':
      p.out("%%asr%ld", static_cast<long>(rs1));
      break;
    case 'm':
      p.out("%%asr%ld", static_cast<long>(rd));
      break;
    case '/':
    case '_': {
      unsigned n = c == '/' ? rs1 : rd;
      if (n >= 16 && n <= 28)
        p.out("%%%s", sparc_asr_reg_names[n - 16]);
      else
        p.out("%%reserved");
      break;
    }
    case '?':
    case '!': {
      unsigned n = c == '?' ? rs1 : rd;
      if (n == 31)
        p.out("%%ver");
      else if (n == 23)
        p.out("%%pmcdper");
      else if (n <= 16)
        p.out("%%%s", sparc_priv_reg_names[n]);
      else
        p.out("%%reserved");
      break;
    }
    case '$':
      p.out("%%%s", sparc_hpriv_reg_names[rs1]);
      break;
    case '%':
      p.out("%%%s", sparc_hpriv_reg_names[rd]);
      break;
    case '6':
    case '7':
    case '8':
    case '9':
      p.out("%%fcc%c", c - '6' + '0');
      break;
    case 'z':
      p.out("%%icc");
      break;
    case 'Z':
      p.out("%%xcc");
      break;
    case 'E':
      p.out("%%ccr");
      break;
    case 's':
      p.out("%%fprs");
      break;
    case '{':
      p.out("%%mcdper");
      break;
    case '&':
      p.out("%%entropy");
      break;
    case 'o':
      p.out("%%asi");
      break;
    case 'W':
      p.out("%%tick");
      break;
    case 'P':
      p.out("%%pc");
      break;
    case 'C':
      p.out("%%csr");
      break;
    case 'F':
      p.out("%%fsr");
      break;
    case '(':
      p.out("%%efsr");
      break;
    case 'p':
      p.out("%%psr");
      break;
    case 'q':
      p.out("%%fq");
      break;
    case 'Q':
      p.out("%%cq");
      break;
    case 't':
      p.out("%%tbr");
      break;
    case 'w':
      p.out("%%wim");
      break;
    case 'y':
      p.out("%%y");
      break;
    case '#':
      p.out("0");
      break;
    case '+':
      plus = true;
      p.out("%c", c);
      break;
    default:
      p.out("%c", c);
      break;
  }
}

// The word before this one, or the one before that when this instruction
// sits in a delay slot; false when it cannot be fetched.
static bool previous_word(uint64_t address, disassemble_info *info, bool big, uint32_t *prev) {
  if (address < 4 || !fetch_word(address - 4, info, big, prev)) return false;
  for (const sparc_hash_node *n = sparc_opcode_hash[sparc_bucket_of(*prev)]; n != nullptr;
       n = n->next) {
    if ((*prev & n->match_bits) != n->match_bits || (*prev & n->zero_bits) != 0) continue;
    if (n->row->flags & SPARC_DELAY_SLOT) {
      if (address < 8 || !fetch_word(address - 8, info, big, prev)) return false;
    }
    break;
  }
  return true;
}

int sparc_disassemble_one(uint64_t address, disassemble_info *info) {
  ensure_decoding_state(info->mach);
  uint8_t bytes[4];
  int status = info->read_memory(address, bytes, 4, info);
  if (status != 0) {
    info->memory_error(status, address, info);
    return -1;
  }
  bool big = info->endian == disasm_endian_big || info->mach == 3;
  uint32_t word = decode_word(bytes, big);

  info->result_valid = 1;
  info->delay_slot_count = 0;
  info->result_kind = dis_nonbranch;
  info->target = 0;

  const sparc_opcode_entry *row = find_row(word);
  if (row == nullptr) {
    info->result_kind = dis_noninsn;
    info->print_fn(info->stream, "unknown");
    return 4;
  }

  bool added = row->match_bits == 0x80002000;
  bool ored = row->match_bits == 0x80102000;
  bool plus = false;
  printer p{info, word, address, static_cast<uint32_t>(row->match_bits)};
  p.out("%s", row->name);
  const char *s = row->operands;
  if (*s != ',') p.out(" ");
  while (*s != '\0') {
    bool at_end = false;
    while (*s == ',') {
      p.out(",");
      char next = s[1];
      if (next == 'a' || next == 'N' || next == 'T') {
        p.out(next == 'a' ? "a" : next == 'N' ? "pn" : "pt");
        s += 2;
      } else {
        ++s;
        break;
      }
    }
    if (*s == '\0') at_end = true;
    if (at_end) break;
    p.out(" ");
    print_operand(p, *s, plus, added);
    ++s;
  }

  if (added || ored) {
    uint32_t prev;
    if (previous_word(address, info, big, &prev) && (prev & 0xc1c00000) == 0x01000000 &&
        ((prev >> 25) & 31) == ((word >> 14) & 31)) {
      uint64_t high = static_cast<uint32_t>(prev << 10);
      uint64_t low = static_cast<uint64_t>(sign_extend(word, 13));
      uint64_t target = added ? high + low : (high | low);
      p.out("\t! ");
      info->target = target;
      info->print_address(target, info);
      info->result_kind = dis_dref;
      info->data_size = 4;
    }
  }

  if (row->flags & SPARC_UNCOND_BRANCH) info->result_kind = dis_branch;
  if (row->flags & SPARC_COND_BRANCH) info->result_kind = dis_condbranch;
  if (row->flags & SPARC_CALL) info->result_kind = dis_jsr;
  if (row->flags & (SPARC_UNCOND_BRANCH | SPARC_COND_BRANCH | SPARC_CALL))
    if (row->flags & SPARC_DELAY_SLOT) info->delay_slot_count = 1;
  return 4;
}
