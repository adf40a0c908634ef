// Calls found in the machine code with -c: each call instruction in a
// function's text gives an arc of count 0 to the function it reaches, so the
// call graph also shows calls that never ran.  One finder per instruction
// set, chosen by the executable's architecture; calls through registers or
// memory lead to a pseudo-symbol outside the symbol table.
#include <cstring>

#include "libtools/tool_base.h"
#include "sampo/sampo.h"
#include "vof/arch.h"
#include "vof/section.h"

namespace sampo {

namespace {

// The N bytes at PC when the text copy holds them all.
const uint8_t *text_at(const sampo_run &run, address pc, address n) {
  // PC is tested against the start before the two are subtracted, and the offset against the size
  // before what is left is worked out, so neither unsigned subtraction can wrap. With 10 bytes
  // held from 0x100, PC 0x108 and N 4, the offset is 8, two bytes are left and the result is null.
  address start = run.text->vma;
  if (pc < start || pc - start > run.text_bytes.size() || run.text_bytes.size() - (pc - start) < n)
    return nullptr;
  return run.text_bytes.data() + (pc - start);
}

// Builds the value in the byte order of the text, whatever the host's is: bytes 12 34 give 0x1234
// big-endian and 0x3412 little-endian. P must come from text_at with at least N bytes, and N may
// be at most 4, the width of the result.
uint32_t get_value(const sampo_run &run, const uint8_t *p, unsigned n) {
  uint32_t v = 0;
  for (unsigned i = 0; i < n; ++i)
    v = run.text_big_endian ? v << 8 | p[i] : v | uint32_t(p[i]) << (8 * i);
  return v;
}

// Bits above the field are masked off first, so callers can pass a whole instruction word.
// Flipping the sign bit and then subtracting it maps the upper half of the range to negatives: for
// 8 bits, 0xfe becomes 0x7e, and 126 - 128 is -2.
int64_t sign_extend(uint64_t value, unsigned bits) {
  uint64_t sign = uint64_t(1) << (bits - 1);
  value &= (sign << 1) - 1;
  return int64_t(value ^ sign) - int64_t(sign);
}

void trace_range(sampo_run &run, const profile_symbol *parent, address low, address high) {
  if (run.debugging(CALLDEBUG))
    std::printf("[find_call] %s: 0x%lx to 0x%lx\n", parent->name, (unsigned long)low,
                (unsigned long)high);
}

// The function entered at DEST (or, with SLACK, that many bytes before it).
profile_symbol *entry_at(sampo_run &run, address dest, address slack = 0) {
  // This is the filter against false hits: data that happens to look like a call is dropped unless
  // its target lies within a histogram and is exactly where a symbol starts.
  if (!histogram_covers_address(run, dest)) return nullptr;
  profile_symbol *child = sym_lookup(run, run.symtab, dest);
  if (child == nullptr) return nullptr;
  // With a slack of 8, a destination of 0x1008 also matches a symbol that starts at 0x1000; with
  // none, only 0x1008 itself would do.
  if (child->addr == dest || (slack != 0 && child->addr == dest - slack)) return child;
  return nullptr;
}

profile_symbol *indirect_child(sampo_run &run, const char *name) {
  // Made on first use and owned by the run, so every indirect call leads to the same symbol. The
  // name given by the first caller stays; later names are ignored.
  if (!run.indirect_child) {
    run.indirect_child = std::make_unique<profile_symbol>();
    run.indirect_child->name = name;
    run.indirect_child->prop_fract = 1;
    // The symbol heads its own cycle, a cycle of one, so code that follows cycle_head from it
    // finds a valid symbol.
    run.indirect_child->cycle_head = run.indirect_child.get();
  }
  return run.indirect_child.get();
}

// Ends the trace line of a rejected candidate. A prefix is for callers whose own trace line is
// already finished or must be broken off first.
void botch(sampo_run &run, const char *prefix = "") {
  if (run.debugging(CALLDEBUG)) std::printf("%s\tbut it's a botch\n", prefix);
}

void find_calls_sparc(sampo_run &run, profile_symbol *parent, address low, address high) {
  trace_range(run, parent, low, high);
  // The start is rounded up to a word boundary, 0x1002 to 0x1004, because instructions are aligned
  // words and a shifted read would decode garbage.
  for (address pc = (low + 3) & ~address(3); pc < high; pc += 4) {
    const uint8_t *p = text_at(run, pc, 4);
    if (p == nullptr) continue;
    uint32_t word = get_value(run, p, 4);
    // The top two bits alone, 01, mark a call; the other 30 are its displacement.
    if ((word & 0xc0000000) != 0x40000000) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: callf", (unsigned long)pc);
    // The displacement counts words from the call itself. At 0x2000, 0x40000004 leads to 0x2010
    // and 0x7fffffff, a displacement of -1, to 0x1ffc; the cast to address lets a negative offset
    // subtract by wrapping.
    address dest = pc + address(sign_extend(word, 30) * 4);
    if (profile_symbol *child = entry_at(run, dest)) {
      if (run.debugging(CALLDEBUG))
        std::printf("\tdest_pc=0x%lx, (name=%s, addr=0x%lx)\n", (unsigned long)dest, child->name,
                    (unsigned long)child->addr);
      arc_add(run, parent, child, 0);
    } else {
      botch(run);
    }
  }
}

void find_calls_i386(sampo_run &run, profile_symbol *parent, address low, address high) {
  trace_range(run, parent, low, high);
  // Instructions vary in length and are not decoded here, so every byte is tried as an opcode,
  // even those inside a call just found. That makes entry_at the only guard against an 0xe8 that
  // is really part of something else.
  for (address pc = low; pc < high; ++pc) {
    const uint8_t *p = text_at(run, pc, 5);
    // All five bytes must be there, since the displacement is read without a further check.
    if (p == nullptr || p[0] != 0xe8) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[findcall]\t0x%lx:call", (unsigned long)pc);
    // The displacement counts from the next instruction, five bytes on. At 0x1000, the bytes e8 fb
    // ff ff ff hold -5 and lead back to 0x1000.
    address dest = pc + 5 + address(sign_extend(get_value(run, p + 1, 4), 32));
    if (profile_symbol *child = entry_at(run, dest)) {
      if (run.debugging(CALLDEBUG))
        std::printf("\tdestpc 0x%lx (%s)\n", (unsigned long)dest, child->name);
      arc_add(run, parent, child, 0);
    } else {
      botch(run);
    }
  }
}

void find_calls_alpha(sampo_run &run, profile_symbol *parent, address low, address high) {
  trace_range(run, parent, low, high);
  for (address pc = (low + 3) & ~address(3); pc < high; pc += 4) {
    const uint8_t *p = text_at(run, pc, 4);
    if (p == nullptr) continue;
    uint32_t word = get_value(run, p, 4);
    unsigned opcode = word >> 26;
    // Opcode 0x1a covers all jumps through a register. Bit 14 is set in jsr and jsr_coroutine and
    // clear in jmp and ret, so jumps and returns give no arc.
    if (opcode == 0x1a && (word & 0x4000) != 0) {
      if (run.debugging(CALLDEBUG))
        std::printf("[find_call] 0x%lx: jsr%s <indirect_child>\n", (unsigned long)pc,
                    (word & 0x8000) != 0 ? "_coroutine" : "");
      arc_add(run, parent, indirect_child(run, "<indirect child>"), 0);
      continue;
    }
    if (opcode != 0x34) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: bsr", (unsigned long)pc);
    // Unlike on SPARC, the words are counted from the next instruction: a displacement of 1 at
    // 0x1000 leads to 0x1008.
    address dest = pc + 4 + address(sign_extend(word, 21) * 4);
    // A call may enter past the two instructions that load the global pointer.
    if (profile_symbol *child = entry_at(run, dest, 8)) {
      if (run.debugging(CALLDEBUG))
        std::printf(" 0x%lx\t; name=%s, addr=0x%lx\n", (unsigned long)dest, child->name,
                    (unsigned long)child->addr);
      arc_add(run, parent, child, 0);
    } else {
      botch(run);
    }
  }
}

void find_calls_mips(sampo_run &run, profile_symbol *parent, address low, address high) {
  trace_range(run, parent, low, high);
  // The scan starts at LOW without rounding, so LOW has to be word-aligned for the words read to
  // be instructions.
  for (address pc = low; pc < high; pc += 4) {
    const uint8_t *p = text_at(run, pc, 4);
    if (p == nullptr) continue;
    uint32_t word = get_value(run, p, 4);
    // The mask keeps the opcode, the link register and the function code, and leaves out the
    // register that holds the target. Only a jalr that links through register 31 matches.
    if ((word & 0xfc00f83f) == 0xf809) {
      if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: jalr\n", (unsigned long)pc);
      arc_add(run, parent, indirect_child(run, "<indirect child>"), 0);
      continue;
    }
    if ((word >> 26) != 3) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: jal", (unsigned long)pc);
    // The instruction holds 26 bits of word address, 28 bits once shifted, and the bits above come
    // from PC. At 0x80001000, 0x0c000800 holds 0x800, which becomes 0x2000 and leads to
    // 0x80002000.
    address dest = (pc & ~address(0x0fffffff)) | (address(word & 0x03ffffff) << 2);
    if (profile_symbol *child = entry_at(run, dest)) {
      if (run.debugging(CALLDEBUG)) std::printf("\n");
      arc_add(run, parent, child, 0);
    } else {
      botch(run);
    }
  }
}

void find_calls_aarch64(sampo_run &run, profile_symbol *parent, address low, address high) {
  trace_range(run, parent, low, high);
  for (address pc = low; pc < high; pc += 4) {
    const uint8_t *p = text_at(run, pc, 4);
    if (p == nullptr) continue;
    uint32_t word = get_value(run, p, 4);
    // The mask drops the top bit of the opcode, the one that tells bl from b, so a plain branch to
    // the entry of a function gives an arc too.
    if (((word >> 26) & 0x1f) != 0x05) continue;
    if (run.debugging(CALLDEBUG)) std::printf("[find_call] 0x%lx: bl", (unsigned long)pc);
    // Words are counted from the instruction itself: 0x94000003 at 0x4000 leads to 0x400c.
    address dest = pc + address(sign_extend(word, 26) * 4);
    if (profile_symbol *child = entry_at(run, dest)) {
      if (run.debugging(CALLDEBUG)) std::printf("\n");
      arc_add(run, parent, child, 0);
    } else {
      botch(run);
    }
  }
}

// ---------------------------------------------------------------- VAX, Tahoe

enum operand_mode {
  // The values index mode_names, so a new mode has to be added at the same place in both lists.
  literal,
  indexed,
  reg,
  reg_deferred,
  autodecrement,
  autoincrement,
  autoincrement_deferred,
  byte_displacement,
  byte_displacement_deferred,
  word_displacement,
  word_displacement_deferred,
  long_displacement,
  long_displacement_deferred,
  immediate,
  absolute,
  byte_relative,
  byte_relative_deferred,
  word_relative,
  word_relative_deferred,
  long_relative,
  long_relative_deferred,
};

constexpr const char *mode_names[] = {
    "literal",
    "indexed",
    "register",
    "register deferred",
    "autodecrement",
    "autoincrement",
    "autoincrement deferred",
    "byte displacement",
    "byte displacement deferred",
    "word displacement",
    "word displacement deferred",
    "long displacement",
    "long displacement deferred",
    "immediate",
    "absolute",
    "byte relative",
    "byte relative deferred",
    "word relative",
    "word relative deferred",
    "long relative",
    "long relative deferred",
};
// Catches a name added or left out, but not two names in the wrong order.
static_assert(sizeof mode_names / sizeof mode_names[0] == long_relative_deferred + 1);

// The high four bits choose the mode and the low four the register; register 15 is the program
// counter, which turns displacement modes into relative ones. So 0xe1 is a long displacement and
// 0xef long relative. A byte below 0x40 is itself the literal.
operand_mode mode_of(uint8_t byte, unsigned pc_register_for_immediate) {
  if (byte < 0x40) return literal;
  bool pc = (byte & 0xf) == 15;
  switch (byte >> 4) {
    case 4:
      return indexed;
    case 5:
      return reg;
    case 6:
      return reg_deferred;
    case 7:
      return autodecrement;
    case 8:
      // Autoincrement on the register given by the flavour means a constant stored right after the
      // mode byte: 0x8f with register 15, 0x8e with 14.
      return (byte & 0xf) == pc_register_for_immediate ? immediate : autoincrement;
    case 9:
      return pc ? absolute : autoincrement_deferred;
    case 0xa:
      return pc ? byte_relative : byte_displacement;
    case 0xb:
      return pc ? byte_relative_deferred : byte_displacement_deferred;
    case 0xc:
      return pc ? word_relative : word_displacement;
    case 0xd:
      return pc ? word_relative_deferred : word_displacement_deferred;
    case 0xe:
      return pc ? long_relative : long_displacement;
    // Only 0xf gets here, as smaller values have a case or returned as literals.
    default:
      return pc ? long_relative_deferred : long_displacement_deferred;
  }
}

// What differs between the two instruction sets; the rest of the scan is shared.
struct vax_flavour {
  uint8_t opcode;
  const char *name;
  unsigned immediate_register;
};

// The length of the operand at P; 0 when the text ends inside it.
unsigned operand_length(const sampo_run &run, const vax_flavour &f, address at) {
  // Each index byte adds one to the length and moves on to the base operand: 0x41 0xef is one
  // index byte plus a five-byte operand, so 6. The limit ends the walk on a long run of index
  // bytes, with 0 as for an operand cut short.
  for (unsigned prefix = 0; prefix < 16; ++prefix, ++at) {
    const uint8_t *p = text_at(run, at, 1);
    if (p == nullptr) return 0;
    switch (mode_of(*p, f.immediate_register)) {
      case indexed:
        continue;  // the index byte, then the base operand
      case literal:
      case reg:
      case reg_deferred:
      case autodecrement:
      case autoincrement:
      case autoincrement_deferred:
        return prefix + 1;
      case byte_displacement:
      case byte_displacement_deferred:
      case byte_relative:
      case byte_relative_deferred:
        return prefix + 2;
      case word_displacement:
      case word_displacement_deferred:
      case word_relative:
      case word_relative_deferred:
        return prefix + 3;
      // Long displacements, absolute addresses and immediates: the mode byte and four more.
      default:
        return prefix + 5;
    }
  }
  return 0;
}

// Where a pc-relative operand at AT leads: from the end of the operand.
address relative_destination(const sampo_run &run, operand_mode mode, address at,
                             const uint8_t *p) {
  switch (mode) {
    case byte_relative:
      // A byte displacement of 0x10 in an operand at 0x1002 leads to 0x1002 + 2 + 0x10, that is
      // 0x1014.
      return at + 2 + address(sign_extend(p[1], 8));
    case word_relative:
      return at + 3 + address(sign_extend(get_value(run, p + 1, 2), 16));
    case long_relative:
      return at + 5 + address(sign_extend(get_value(run, p + 1, 4), 32));
    default:
      std::fprintf(stderr, "[reladdr] not relative address\n");
      return at;
  }
}

void find_calls_vax_like(sampo_run &run, const vax_flavour &f, profile_symbol *parent, address low,
                         address high) {
  trace_range(run, parent, low, high);
  bool trace = run.debugging(CALLDEBUG);
  // PC has no fixed step: it moves one byte after a miss and past the whole instruction after an
  // accepted call.
  for (address pc = low; pc < high;) {
    const uint8_t *p = text_at(run, pc, 1);
    if (p == nullptr || *p != f.opcode) {
      ++pc;
      continue;
    }
    if (trace) std::printf("[findcall]\t0x%lx:%s", (unsigned long)pc, f.name);
    const uint8_t *first = text_at(run, pc + 1, 1);
    // When the text ends after the opcode, the mode falls back to reg, which the test below
    // rejects.
    operand_mode first_mode = first ? mode_of(*first, f.immediate_register) : reg;
    if (trace && first) std::printf("\tfirst operand is %s", mode_names[first_mode]);
    unsigned first_length = first ? operand_length(run, f, pc + 1) : 0;
    // Only an argument count as a constant makes the byte a call.
    if ((first_mode != literal && first_mode != immediate) || first_length == 0) {
      if (trace) std::printf("\n");
      ++pc;
      continue;
    }
    // The second operand starts where the first ends. For fb 01 ef and four more bytes at 0x1000,
    // the first is one byte long, the second starts at 0x1002 with length 5, and the scan goes on
    // at 0x1007.
    address at = pc + 1 + first_length;
    const uint8_t *second = text_at(run, at, 1);
    unsigned second_length = second ? operand_length(run, f, at) : 0;
    if (second == nullptr || second_length == 0) {
      botch(run, "\n[findcall]");
      ++pc;
      continue;
    }
    operand_mode mode = mode_of(*second, f.immediate_register);
    if (trace) std::printf("\tsecond operand is %s\n", mode_names[mode]);
    switch (mode) {
      case reg_deferred:
      case byte_displacement_deferred:
      case word_displacement_deferred:
      case long_displacement_deferred:
      case byte_relative_deferred:
      case word_relative_deferred:
      case long_relative_deferred:
        // The target sits in a register or in memory, so the text cannot tell it and the shared
        // pseudo-symbol stands in.
        arc_add(run, parent, indirect_child(run, ""), 0);
        pc = at + second_length;
        continue;
      case byte_relative:
      case word_relative:
      case long_relative: {
        // operand_length looked only at mode bytes, so the displacement bytes are checked here
        // before they are read.
        const uint8_t *operand = text_at(run, at, second_length);
        if (operand == nullptr) break;
        address dest = relative_destination(run, mode, at, operand);
        if (trace) std::printf("[findcall]\tdestpc 0x%lx", (unsigned long)dest);
        if (profile_symbol *child = entry_at(run, dest)) {
          if (trace)
            std::printf(" child->name %s child->addr 0x%lx\n", child->name,
                        (unsigned long)child->addr);
          arc_add(run, parent, child, 0);
          pc = at + second_length;
          continue;
        }
        if (trace) std::printf("\n");
        break;
      }
      default:
        break;
    }
    // Reached by the breaks above: a mode that names no target, or a destination that is not an
    // entry. The opcode byte may have been data, so the scan resumes just one byte on.
    botch(run, "[findcall]");
    ++pc;
  }
}

void find_calls_vax(sampo_run &run, profile_symbol *parent, address low, address high) {
  find_calls_vax_like(run, {0xfb, "calls", 15}, parent, low, high);
}

void find_calls_tahoe(sampo_run &run, profile_symbol *parent, address low, address high) {
  find_calls_vax_like(run, {0xfe, "callf", 14}, parent, low, high);
}

struct finder_entry {
  const char *arch_name;
  call_finder find;
};

// Names are compared exactly with the arch_name of the executable; a new architecture needs a
// finder and a row here.
constexpr finder_entry finders[] = {
    {"sparc", find_calls_sparc}, {"i386", find_calls_i386},       {"alpha", find_calls_alpha},
    {"mips", find_calls_mips},   {"aarch64", find_calls_aarch64}, {"vax", find_calls_vax},
    {"tahoe", find_calls_tahoe},
};

}  // namespace

call_finder call_finder_for(const char *arch_name) {
  if (arch_name == nullptr) return nullptr;
  for (const finder_entry &f : finders)
    if (std::strcmp(f.arch_name, arch_name) == 0) return f.find;
  return nullptr;
}

void find_calls_in_range(sampo_run &run, profile_symbol *parent, address low, address high) {
  if (!run.have_text_bytes) return;
  // Clips the local copies, so the finder works on the clipped range and the caller's values stay
  // as they were.
  clip_to_histogram(run, &low, &high);
  const vof_arch_info *info = vof_arch_info_of(run.exe);
  // An executable without architecture data passes a null name, which yields no finder and so ends
  // in the message below.
  if (call_finder find = call_finder_for(info ? info->arch_name : nullptr)) {
    find(run, parent, low, high);
    return;
  }
  std::fprintf(stderr, "%s: -c not supported on architecture %s\n", program_name,
               vof_printable_arch_name(run.exe));
  // An unsupported architecture is not fatal: the option is switched off and the function returns
  // as usual.
  run.static_call_graph = false;
}

}  // namespace sampo
