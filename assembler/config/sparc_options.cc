// SPARC target settings: the architecture table behind -A and -xarch, the
// target's command-line options and usage, its directives, and the
// end-of-assembly hooks (output machine, capability attributes, header flags).
#include <cstring>
#include <string>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/config/sparc_internal.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "opcodes/sparc_opcodes.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/elf_info.h"

namespace {

sparc_state &run_state() { return *as_run().sparc; }

// One architecture name and what it implies. opcode_arch is looked up in the opcode table to get a
// level, a default_size of 0 bars the row from being the default, user = false keeps it out of the
// options and the usage text, and caps and caps2 are the low and high halves of the capability
// mask.
struct arch_option {
  const char *name;
  const char *opcode_arch;
  const char *kind;
  int default_size;
  bool user;
  uint32_t caps, caps2;
};

// find_arch takes the first exact match and the usage text follows the row order, so names must be
// unique and moving a row changes the help output.
constexpr arch_option sparc_arch_options[] = {
    {"v6", "v6", "v6", 0, true, 0x0, 0x0},
    {"v7", "v7", "v7", 0, true, 0x0, 0x0},
    {"v8", "v8", "v8", 32, true, 0x7, 0x0},
    {"v8a", "v8", "v8", 32, true, 0x7, 0x0},
    {"sparc", "v9", "v9", 0, true, 0x1f, 0x0},
    {"sparcvis", "v9a", "v9", 0, true, 0x37, 0x0},
    {"sparcvis2", "v9b", "v9", 0, true, 0x77, 0x0},
    {"sparcfmaf", "v9b", "v9", 0, true, 0x177, 0x0},
    {"sparcima", "v9b", "v9", 0, true, 0x8177, 0x0},
    {"sparcvis3", "v9b", "v9", 0, true, 0xd77, 0x0},
    {"sparcvis3r", "v9b", "v9", 0, true, 0x4d77, 0x0},
    {"sparc4", "v9b", "v9", 0, true, 0x3ffecdf7, 0x0},
    {"sparc5", "v9b", "v9", 0, true, 0x3ffecdf7, 0x7e},
    {"leon", "leon", "leon", 32, true, 0x7, 0x0},
    {"sparclet", "sparclet", "sparclet", 32, true, 0x7, 0x0},
    {"sparclite", "sparclite", "sparclite", 32, true, 0x7, 0x0},
    {"sparc86x", "sparclite", "sparc86x", 32, true, 0x7, 0x0},
    {"v8plus", "v9", "v9", 0, true, 0x1f, 0x0},
    {"v8plusa", "v9a", "v9", 0, true, 0x3f, 0x0},
    {"v8plusb", "v9b", "v9", 0, true, 0x7f, 0x0},
    {"v8plusc", "v9b", "v9", 0, true, 0xff, 0x0},
    {"v8plusd", "v9b", "v9", 0, true, 0xdff, 0x0},
    {"v8pluse", "v9b", "v9", 0, true, 0x3ffe0dff, 0x0},
    {"v8plusv", "v9b", "v9", 0, true, 0x3ffecdff, 0x0},
    {"v8plusm", "v9b", "v9", 0, true, 0x3ffecdff, 0x0},
    {"v9", "v9", "v9", 0, true, 0x17, 0x0},
    {"v9a", "v9a", "v9", 0, true, 0x37, 0x0},
    {"v9b", "v9b", "v9", 0, true, 0x77, 0x0},
    {"v9c", "v9b", "v9", 0, true, 0xf7, 0x0},
    {"v9d", "v9b", "v9", 0, true, 0xdf7, 0x0},
    {"v9e", "v9b", "v9", 0, true, 0x3ffe0df7, 0x0},
    {"v9v", "v9b", "v9", 0, true, 0x3ffecdf7, 0x0},
    {"v9m", "v9b", "v9", 0, true, 0x3ffecdf7, 0x7e},
    {"v9-64", "v9", "v9", 64, false, 0x17, 0x0},
};

// Must name a row with a nonzero default_size, or sparc_init_default_arch stops with a fatal
// error.
constexpr const char *default_arch_name = "sparclite";

// Compares whole names, so "v9" does not find "v9a". Returns null for an unknown name, and also
// finds rows with user = false, which the callers have to refuse themselves.
const arch_option *find_arch(const char *name) {
  for (const arch_option &row : sparc_arch_options)
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

void request_arch(const arch_option &row) {
  int level = sparc_opcode_arch_by_name(row.opcode_arch);
  if (level < 0) as_fatal_error("Bad opcode table, broken assembler.");
  // The first request replaces the built-in default even if its level is lower; later ones can
  // only raise the ceiling. That is why arch_requested is set after this test.
  if (!run_state().arch_requested || level > run_state().arch_ceiling)
    run_state().arch_ceiling = level;
  // Capabilities add up over several requests: v8 (0x7) followed by v9a (0x37) allows 0x37. caps2
  // fills bits 32 to 63, the same layout md_finish_target splits for hwcaps_seen.
  run_state().hwcaps_allowed |= uint64_t(row.caps) | (uint64_t(row.caps2) << 32);
  run_state().arch_requested = true;
}

void set_size(int bits) {
  // The object-file library carries only 32-bit SPARC ELF.
  if (bits != 32) as_fatal_error("No compiled in support for %d bit object file format", bits);
  run_state().arch_size = bits;
}

void s_empty(int) {
  sparc_clear_last_instruction();
  demand_empty_rest_of_line();
}

void s_proc(int) { ignore_rest_of_line(); }

// The width is chosen when the directive runs, since the options may set arch_size after the
// directive table is built.
void s_nword(int) { s_integer_data(run_state().arch_size == 32 ? 4 : 8); }

void s_seg(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  // The words include both quotes, so "data" does not match "data1" and the order of the tests
  // does not matter.
  auto starts = [&](const char *w) { return std::strncmp(line_cursor, w, std::strlen(w)) == 0; };
  if (starts("\"text\"")) {
    line_cursor += 6;
    if (*line_cursor == ' ') ++line_cursor;
    s_text_section(0);
  } else if (starts("\"data\"")) {
    line_cursor += 6;
    if (*line_cursor == ' ') ++line_cursor;
    s_data_section(0);
  } else if (starts("\"data1\"")) {
    line_cursor += 7;
    // The older segment names map to subsections of .data: data1 becomes subsection 1 and bss
    // subsection 255.
    subseg_set(find_section(".data"), 1);
    demand_empty_rest_of_line();
  } else if (starts("\"bss\"")) {
    line_cursor += 5;
    subseg_set(find_section(".data"), 255);
  } else {
    as_error("Unknown segment type");
    demand_empty_rest_of_line();
  }
}

// False for zero and for negative numbers, so callers that accept an alignment of 0 test for it
// separately.
bool is_power_of_two(int64_t v) { return v > 0 && (v & (v - 1)) == 0; }
// Rounds up when v is not a power of two: 8 gives 3, 5 also gives 3, and 1 or less gives 0.
unsigned log2_of(int64_t v) {
  unsigned p = 0;
  while ((int64_t(1) << p) < v) ++p;
  return p;
}

// Places S at a new block of SIZE bytes in .bss subsection SUB.
void place_in_bss(asm_symbol *s, int64_t size, int64_t align, int sub) {
  // The current section and subsection are saved here and restored at the end, so the directive
  // does not disturb the code around it.
  section_info *old = as_run().frags->now_section;
  int old_sub = as_run().frags->now_subsection;
  section_info *bss = find_section(".bss");
  subseg_set(bss, sub);
  // Alignment comes before the label and the label before the reservation, so that the symbol
  // marks the aligned first byte of its block. An align of 0 adds no padding.
  if (align > 0) align_current_section(log2_of(align), nullptr, 0, 0);
  define_label(s->name);
  s->global = false;
  // The block is a run of zeros that .bss does not store: a reservation,
  // so that a large block costs no memory here.
  if (size > 0) frag_var(frag_state::fill, size, {0}, nullptr);
  s->has_size = true;
  s->size_expr.op = expr_op::constant;
  s->size_expr.add_number = size;
  subseg_set(old, old_sub);
}

void s_common(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  std::string name = read_name();
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != ',') {
    as_error("Expected comma after symbol-name");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  int64_t length = read_absolute_expression();
  // Tested before the symbol lookup, so a negative length does not enter the name in the symbol
  // table.
  if (length < 0) {
    as_error(".COMMon length (%lu) out of range ignored", (unsigned long)length);
    ignore_rest_of_line();
    return;
  }
  asm_symbol *s = symbol_find_or_make(name);
  // A symbol that is already common may be declared again; one with any other definition keeps it
  // and the directive is dropped.
  if (symbol_defined(s) && !s->is_common) {
    as_error("Ignoring attempt to re-define symbol");
    ignore_rest_of_line();
    return;
  }
  if (s->is_common && s->value != 0 && s->value != length)
    as_warning("Length of .comm \"%s\" is already %ld. Not changed to %ld.", name.c_str(),
               long(s->value), long(length));
  if (*line_cursor != ',') {
    as_error("Expected comma after common length");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  int64_t align;
  // The third operand is either a quoted segment name, "bss" or "data" with an optional leading
  // dot, or a number giving the alignment. The closing quote is part of the comparison, so a
  // longer name is refused.
  if (*line_cursor == '"') {
    char *p = line_cursor + 1;
    if (*p == '.') ++p;
    bool ok = false;
    if (std::strncmp(p, "bss\"", 4) == 0) {
      p += 4;
      ok = true;
    } else if (std::strncmp(p, "data\"", 5) == 0) {
      p += 5;
      ok = true;
    }
    if (!ok) {
      char *end = line_cursor;
      while (!is_end_of_statement(*end)) ++end;
      as_error("bad .common segment %s", std::string(line_cursor, end).c_str());
      ignore_rest_of_line();
      return;
    }
    line_cursor = p;
    // With a segment name there is no alignment operand and the length takes its place: a length
    // of 8 asks for 8-byte alignment.
    align = length;
  } else {
    align = read_absolute_expression();
    if (align < 0) {
      as_error("negative alignment");
      ignore_rest_of_line();
      return;
    }
  }
  // A symbol declared local gets its storage in .bss at once. Any other becomes a global common
  // symbol: value holds the length, common_align the alignment, and the section stays undefined
  // because no space is allotted here.
  if (s->local_declared) {
    if (align != 0 && !is_power_of_two(align)) {
      as_error("alignment not a power of 2");
      ignore_rest_of_line();
      return;
    }
    raise_section_alignment(find_section(".bss"), align > 0 ? log2_of(align) : 0);
    place_in_bss(s, length, align, 0);
  } else {
    convert_mini_symbol(s);
    s->is_common = true;
    s->value = length;
    s->common_align = uint64_t(align);
    s->global = true;
    s->section = as_run().frags->undefined_section;
  }
  // A type given earlier is kept.
  if (s->elf_type == 0) s->elf_type = 1;
  demand_empty_rest_of_line();
}

void s_reserve(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  std::string name = read_name();
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != ',') {
    as_error("Expected comma after name");
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  int64_t size = read_absolute_expression();
  if (size < 0) {
    as_error("BSS length (%d.) <0! Ignored.", int(size));
    ignore_rest_of_line();
    return;
  }
  asm_symbol *s = symbol_find_or_make(name);
  // The comma is part of the comparison, so the segment name must follow it directly. Only the bss
  // names are accepted, with or without the dot.
  if (std::strncmp(line_cursor, ",\"bss\"", 6) == 0)
    line_cursor += 6;
  else if (std::strncmp(line_cursor, ",\".bss\"", 7) == 0)
    line_cursor += 7;
  else {
    as_error("bad .reserve segment -- expected BSS segment");
    ignore_rest_of_line();
    return;
  }
  // The alignment operand is optional, and 0 means none was asked for. A second comma with nothing
  // after it is an error, not a 0.
  int64_t align = 0;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor == ',') {
    ++line_cursor;
    if (*line_cursor == ' ') ++line_cursor;
    if (is_end_of_statement(*line_cursor)) {
      as_error("missing alignment");
      ignore_rest_of_line();
      return;
    }
    align = read_absolute_expression();
    if (align < 0) {
      as_error("negative alignment");
      ignore_rest_of_line();
      return;
    }
    if (align != 0 && !is_power_of_two(align)) {
      as_error("alignment not a power of 2");
      ignore_rest_of_line();
      return;
    }
    raise_section_alignment(find_section(".bss"), align > 0 ? log2_of(align) : 0);
  }
  demand_empty_rest_of_line();
  // An existing definition wins: the line has been read in full by now, and only the reservation
  // is skipped.
  if (symbol_defined(s)) {
    as_warning("Ignoring attempt to re-define symbol %s", name.c_str());
    return;
  }
  // Subsection 1 keeps these blocks apart from those of s_common, which go to subsection 0.
  place_in_bss(s, size, align, 1);
}

void s_register(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  const char *syntax = "register syntax is .register %%g[2367],{#scratch|symbolname|#ignore}";
  // Each character is read only if the one before it matched, so a short line is not read past its
  // end. The explicit test against 0 is needed because strchr also finds the terminating null of
  // "2367".
  bool ok = line_cursor[0] == '%' && line_cursor[1] == 'g' &&
            std::strchr("2367", line_cursor[2]) != nullptr && line_cursor[2] != 0 &&
            line_cursor[3] == ',';
  if (!ok) {
    // The text goes through as a format string, which is why it spells the percent sign twice.
    as_error(syntax, 0);
    ignore_rest_of_line();
    return;
  }
  // Steps over the four characters just checked, such as "%g2,". The register number is not
  // recorded.
  line_cursor += 4;
  if (*line_cursor == '#') {
    ++line_cursor;
    if (std::strncmp(line_cursor, "scratch", 7) == 0)
      line_cursor += 7;
    else if (std::strncmp(line_cursor, "ignore", 6) == 0)
      line_cursor += 6;
    else {
      read_name();  // an unknown keyword is passed over whole
      as_error(syntax, 0);
    }
  } else {
    // Register symbols exist only in 64-bit objects; read and ignore the name.
    read_name();
  }
  demand_empty_rest_of_line();
}

}  // namespace

// extern gives the table external linkage, which a const object at namespace scope would not have
// by itself. The number in each row is the handler's argument, for the data directives the size in
// bytes, and the null row ends the table.
extern const pseudo_op_entry sparc_pseudo_table[] = {
    {"align", s_align_byte_count, 0},
    {"common", s_common, 0},
    {"empty", s_empty, 0},
    {"global", s_global_symbols, 0},
    {"half", s_integer_data, 2},
    {"nword", s_nword, 0},
    {"optim", s_skip_statement, 0},
    {"proc", s_proc, 0},
    {"register", s_register, 0},
    {"reserve", s_reserve, 0},
    {"seg", s_seg, 0},
    {"skip", s_reserve_space, 0},
    {"word", s_integer_data, 4},
    {"xword", s_integer_data, 8},
    {"uahalf", s_unaligned_data, 2},
    {"uaword", s_unaligned_data, 4},
    {"uaxword", s_unaligned_data, 8},
    {"2byte", s_unaligned_data, 2},
    {"4byte", s_unaligned_data, 4},
    {"8byte", s_unaligned_data, 8},
    {nullptr, nullptr, 0},
};

void sparc_init_default_arch() {
  // Runs once. The option handler and the usage text both call it first, so the defaults are in
  // place before an option changes them, and a later call cannot overwrite what the options chose.
  if (run_state().default_done) return;
  run_state().default_done = true;
  const arch_option *row = find_arch(default_arch_name);
  if (row == nullptr || row->default_size == 0)
    as_fatal_error("Invalid default architecture, broken assembler.");
  int level = sparc_opcode_arch_by_name(row->opcode_arch);
  if (level < 0) as_fatal_error("Bad opcode table, broken assembler.");
  // arch_requested is left alone, so the first -A or -xarch still replaces this ceiling.
  run_state().arch_ceiling = level;
  run_state().arch_size = row->default_size;
  run_state().default_kind = row->kind;
}

const char *md_target_format() {
  return run_state().arch_size == 64 ? "elf64-sparc" : "elf32-sparc";
}

bool md_handle_option(int code, const char *argument) {
  sparc_init_default_arch();
  switch (code) {
    case 'A': {
      const arch_option *row = argument != nullptr ? find_arch(argument) : nullptr;
      // A missing argument, an unknown name and a row with user = false, such as v9-64, are all
      // refused the same way.
      if (row == nullptr || !row->user) {
        as_error("invalid architecture -A%s", argument != nullptr ? argument : "");
        return false;
      }
      request_arch(*row);
      return true;
    }
    case option_xarch: {
      std::string name = argument != nullptr ? argument : "";
      // The prefix sets the object size before the name is looked up. v8plusa selects 32 bits; a
      // name starting with v9 asks for 64, which set_size refuses with a fatal error. Names such
      // as sparcvis or leon match neither test and leave the size as it is.
      if (name.rfind("v9", 0) == 0)
        set_size(64);
      else if (name.rfind("v8", 0) == 0 || name.rfind("v7", 0) == 0 || name.rfind("v6", 0) == 0 ||
               name == "sparclet" || name == "sparclite" || name == "sparc86x")
        set_size(32);
      const arch_option *row = find_arch(name.c_str());
      if (row == nullptr || !row->user) {
        as_error("invalid architecture -xarch=%s", name.c_str());
        return false;
      }
      request_arch(*row);
      return true;
    }
    case 'K':
      if (argument != nullptr && std::strcmp(argument, "PIC") == 0)
        run_state().sparc_pic = true;
      else
        as_warning("Unrecognized option following -K");
      return true;
    case 'V':
      print_version_line_once();
      return true;
    // Accepted and ignored, like the memory-model options further down.
    case 'Q':
    case 'q':
    case 's':
    case option_sparc:
      return true;
    case option_bump:
      run_state().bump_warnings = true;
      run_state().arch_warn_after = sparc_arch_v6;
      return true;
    case option_32:
      set_size(32);
      return true;
    case option_64:
      set_size(64);
      return true;
    case option_tso:
    case option_pso:
    case option_rmo:
      return true;
    case option_el:
      // This call must not return, or control would run on into the next case and accept the
      // option.
      as_fatal_error("This target does not support -EL");
    case option_eb:
      return true;
    case option_enforce_aligned_data:
      run_state().aligned_data_check = true;
      return true;
    case option_little_endian_data:
      as_fatal_error("This target does not support --little-endian-data");
    case option_no_undeclared_regs:
    case option_undeclared_regs:
      return true;
    // The relax and float pairs each write one flag, so the last option on the command line wins.
    case option_relax:
      run_state().relax_calls = true;
      return true;
    case option_no_relax:
      run_state().relax_calls = false;
      return true;
    case option_soft_float:
      run_state().soft_float = true;
      return true;
    case option_hard_float:
      run_state().soft_float = false;
      return true;
    // False tells the caller that the option was not accepted; the bad architecture names above
    // return it too, after their own message.
    default:
      return false;
  }
}

// The null second-to-last field makes getopt_long return the code in the last one, which is the
// code md_handle_option switches on. getopt_long needs the zero row to find the end.
const option sparc_long_options[] = {
    {"bump", no_argument, nullptr, option_bump},
    {"sparc", no_argument, nullptr, option_sparc},
    {"xarch", required_argument, nullptr, option_xarch},
    {"32", no_argument, nullptr, option_32},
    {"64", no_argument, nullptr, option_64},
    {"TSO", no_argument, nullptr, option_tso},
    {"PSO", no_argument, nullptr, option_pso},
    {"RMO", no_argument, nullptr, option_rmo},
    {"EL", no_argument, nullptr, option_el},
    {"EB", no_argument, nullptr, option_eb},
    {"enforce-aligned-data", no_argument, nullptr, option_enforce_aligned_data},
    {"little-endian-data", no_argument, nullptr, option_little_endian_data},
    {"no-undeclared-regs", no_argument, nullptr, option_no_undeclared_regs},
    {"undeclared-regs", no_argument, nullptr, option_undeclared_regs},
    {"relax", no_argument, nullptr, option_relax},
    {"no-relax", no_argument, nullptr, option_no_relax},
    {"msoft-float", no_argument, nullptr, option_soft_float},
    {"mhard-float", no_argument, nullptr, option_hard_float},
    {nullptr, 0, nullptr, 0},
};

void md_print_target_usage(FILE *stream) {
  // Needed before arch_size is printed below, since help may be requested before any other option
  // has set the defaults.
  sparc_init_default_arch();
  std::string out = "SPARC options:\n";
  int column = 0;
  bool first = true;
  for (const arch_option &row : sparc_arch_options) {
    if (!row.user) continue;
    int length = int(std::strlen(row.name));
    if (!first) out += " | ";
    first = false;
    // column is a running estimate: each name adds its length + 7, for "-A", the separator and two
    // spare columns. The first seven names up to sparcvis bring it to 64 at most, and sparcvis2 (9
    // + 64 = 73) starts a new line.
    if (length + column > 70) {
      out += "\n";
      column = 0;
    }
    out += std::string("-A") + row.name;
    column += length + 7;
  }
  for (const arch_option &row : sparc_arch_options) {
    if (!row.user) continue;
    int length = int(std::strlen(row.name));
    out += " | ";
    // column carries on from the first list, so the two lists flow together. Here each name adds
    // its length + 12, for the longer "-xarch=" prefix.
    if (length + column >= 66) {
      out += "\n";
      column = 0;
    }
    out += std::string("-xarch=") + row.name;
    column += length + 12;
  }
  out +=
      "\n\t\t\tspecify variant of SPARC architecture\n-bump\t\t\twarn when assembler switches "
      "architectures\n-sparc\t\t\tignored\n--enforce-aligned-data\tforce .long, etc., to be "
      "aligned correctly\n-relax\t\t\trelax jumps and branches (default)\n-no-relax\t\tavoid "
      "changing any jumps and branches\n";
  out += "-32\t\t\tcreate 32 bit object file\n-64\t\t\tcreate 64 bit object file\n";
  out += "\t\t\t[default is " + std::to_string(run_state().arch_size) + "]\n";
  out +=
      "-TSO\t\t\tuse Total Store Ordering\n-PSO\t\t\tuse Partial Store Ordering\n-RMO\t\t\tuse "
      "Relaxed Memory Ordering\n";
  out += std::string("\t\t\t[default is ") + (run_state().arch_size == 64 ? "RMO" : "TSO") + "]\n";
  out +=
      "-KPIC\t\t\tgenerate PIC\n-V\t\t\tprint assembler version number\n-undeclared-regs\tignore "
      "application global register usage without\n\t\t\tappropriate .register directive "
      "(default)\n-no-undeclared-regs\tforce error on application global register usage\n\t\t\t"
      "without appropriate .register directive\n-q\t\t\tignored\n-Qy, -Qn\t\tignored\n-s\t\t\t"
      "ignored\n";
  out +=
      "-EL\t\t\tgenerate code for a little endian machine\n-EB\t\t\tgenerate code for a big "
      "endian machine\n--little-endian-data\t\tgenerate code for a machine having big endian\n"
      "                        instructions and little endian data.\n";
  std::fputs(out.c_str(), stream);
}

// The float-ABI note of a soft-float object: owner "SPARC", type 1, one
// big-endian word (2 soft float, 1 hard float).  Non-allocated, so that a
// link gathers the notes of its inputs without loading them.
static void emit_float_abi_note() {
  // Saved and restored around the note, as in place_in_bss, so that the current section is
  // unchanged for whatever runs next.
  section_info *old = as_run().frags->now_section;
  int old_sub = as_run().frags->now_subsection;
  section_info *note = make_section(".note.sparc.float-abi", READONLY | HAS_CONTENTS);
  note->elf_type = 7;  // SHT_NOTE
  // A power of two, so 2 means the 4-byte boundary that note words need.
  raise_section_alignment(note, 2);
  subseg_set(note, 0);
  // Three header words come first: name size 6 (SPARC and its null), descriptor size 4, and type
  // 1. Two zero bytes pad the name to 8, and the last word is the value 2. That makes 12 + 8 + 4 =
  // 24 bytes.
  static constexpr uint8_t bytes[] = {0,   0,   0,   6,   0,   0, 0, 4, 0, 0, 0, 1,
                                      'S', 'P', 'A', 'R', 'C', 0, 0, 0, 0, 0, 0, 2};
  std::memcpy(frag_more(sizeof bytes), bytes, sizeof bytes);
  subseg_set(old, old_sub);
}

void md_finish_target() {
  // The note goes out only for soft float; a hard-float object carries none.
  if (run_state().soft_float) emit_float_abi_note();
  unsigned long mach = vof_mach_sparc;
  // arch_current decides the machine here, not arch_ceiling, so permitting a newer architecture
  // does not by itself mark the object. Levels without a case keep the plain vof_mach_sparc.
  switch (run_state().arch_current) {
    case sparc_arch_sparclet:
      mach = vof_mach_sparc_sparclet;
      break;
    case sparc_arch_v9:
      mach = vof_mach_sparc_v8plus;
      break;
    case sparc_arch_v9a:
      mach = vof_mach_sparc_v8plusa;
      break;
    case sparc_arch_v9b:
      mach = vof_mach_sparc_v8plusb;
      break;
    default:
      break;
  }
  if (!vof_set_arch_mach(as_run().frags->output_file, vof_arch_sparc, mach))
    as_fatal_error("can't set the output machine");
  constexpr int vendor_gnu = 1;
  // Each half of the 64-bit mask has its own attribute, tag 4 for the low word and tag 8 for the
  // high word, and a half that is zero is left out.
  if (uint32_t(run_state().hwcaps_seen) != 0)
    vof_elf_add_int_attribute(as_run().frags->output_file, vendor_gnu, 4,
                              unsigned(uint32_t(run_state().hwcaps_seen)));
  if ((run_state().hwcaps_seen >> 32) != 0)
    vof_elf_add_int_attribute(as_run().frags->output_file, vendor_gnu, 8,
                              unsigned(run_state().hwcaps_seen >> 32));
}

uint32_t sparc_elf_header_flags() {
  uint32_t flags = 0;
  // Relies on v9a and v9b being numbered at or above v9, so they receive this bit too: v9a ends
  // with 0x300 and v9b with 0xb00. Levels below v9 return 0.
  if (run_state().arch_current >= sparc_arch_v9) flags |= 0x100;
  if (run_state().arch_current == sparc_arch_v9a) flags |= 0x200;
  if (run_state().arch_current == sparc_arch_v9b) flags |= 0xa00;
  return flags;
}

// Both templates are instantiated here, where sparc_state is a complete type, so that code seeing
// only their declarations can link against them.
template struct state_deleter<sparc_state>;
template owned_state<sparc_state> make_state<sparc_state>();
