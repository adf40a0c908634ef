// The disassembly front end: the printer's record set up from an
// architecture, listing lines as output-builder fields, instruction runs,
// and the "disassembler-options" setting with its show text and completer.
#include "zek/arch/disasm.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm_symbols.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/inferior/target_access.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/disasm";

namespace {

// The printer's output: many short plain pieces per instruction, so they
// are formatted on the stack and skip the output-builder extensions.
int printf_to_stream(void *stream, const char *format, ...) {
  char piece[128];
  va_list args;
  va_start(args, format);
  int length;
  // Names and registers, the most frequent pieces, need no formatting.
  if (std::strcmp(format, "%s") == 0 || std::strcmp(format, "%%%s") == 0) {
    const char *text = va_arg(args, const char *);
    bool percent = format[1] == '%';
    size_t n = std::strlen(text);
    length = static_cast<int>(n + percent);
    if (n + percent < sizeof piece) {
      piece[0] = '%';
      std::memcpy(piece + percent, text, n + 1);
    }
  } else {
    length = std::vsnprintf(piece, sizeof piece, format, args);
  }
  va_end(args);
  if (length >= 0 && static_cast<size_t>(length) < sizeof piece) {
    puts_paged(piece, static_cast<ui_file *>(stream));
    return 0;
  }
  va_start(args, format);
  vprintf_maybe_paged(static_cast<ui_file *>(stream), format, args, true, false);
  va_end(args);
  return 0;
}

// A disassembler whose bytes come from a caller's buffer and whose text
// goes nowhere.
int read_from_buffer(uint64_t addr, uint8_t *dest, uint32_t len, disassemble_info *info) {
  return read_insn_from_buffer(addr, dest, len, info);
}

}  // namespace

zek_disassembler::zek_disassembler(zekarch *arch, ui_file *stream,
                                   disasm_read_memory_fn read_memory)
    : m_arch(arch) {
  setup_disassemble_info(&m_info, stream, printf_to_stream);
  m_info.flavour = 0;
  m_info.read_memory = read_memory;
  m_info.memory_error = memory_error;
  m_info.print_address = print_address;
  const vof_arch_info *processor = zekarch_vof_arch_info(arch);
  m_info.arch = static_cast<int>(processor->arch);
  m_info.mach = processor->mach;
  m_info.endian = zekarch_byte_order(arch);
  m_info.code_byte_order = zekarch_byte_order_for_code(arch);
  m_info.caller_data = this;
  m_options = effective_disassembler_options(arch);
  if (!m_options.empty()) m_info.disassembler_options = m_options.c_str();
  prepare_disassembler_for_target(&m_info);
}

const char *pc_prefix(CORE_ADDR addr) {
  if (frames_available()) {
    CORE_ADDR pc;
    if (get_frame_pc_if_available(get_selected_frame(), &pc) && pc == addr) return "=> ";
  }
  return "   ";
}

int zek_disassembler::read_code_memory(uint64_t addr, uint8_t *dest, uint32_t len,
                                       disassemble_info *) {
  return target_read_code_memory(addr, dest, len) == 0 ? 0 : TARGET_XFER_E_IO;
}

void zek_disassembler::memory_error(int, uint64_t addr, disassemble_info *info) {
  static_cast<zek_disassembler *>(info->caller_data)->m_error_address = addr;
}

void zek_disassembler::print_address(uint64_t addr, disassemble_info *info) {
  auto *self = static_cast<zek_disassembler *>(info->caller_data);
  disasm_symbol_hooks().print_address(self->m_arch, addr, self->stream());
}

int zek_disassembler::print_insn(uint64_t addr, int *delay_slots) {
  m_error_address = 0;
  int length = zekarch_print_insn(m_arch, addr, &m_info);
  if (length < 0) raise_memory_error(TARGET_XFER_E_IO, m_error_address);
  if (delay_slots) *delay_slots = m_info.result_valid ? m_info.delay_slot_count : 0;
  return length;
}

zek_pretty_print_disassembler::zek_pretty_print_disassembler(zekarch *arch, ui_out *uiout)
    : m_uiout(uiout), m_insn_stream(uiout->supports_style_escapes()), m_di(arch, &m_insn_stream) {}

int zek_pretty_print_disassembler::pretty_print_insn(const disasm_insn &insn,
                                                     zek_disassembly_flags flags) {
  zekarch *arch = m_di.arch();
  const uint64_t pc = insn.addr;
  int size;
  {
    ui_out_emit_tuple tuple(m_uiout, nullptr);
    if (insn.number != 0) {
      m_uiout->unsigned_field("insn-number", insn.number);
      m_uiout->output_text("\t");
    }
    if (flags & DIS_SPECULATIVE) {
      if (insn.is_speculative) {
        m_uiout->string_field("is-speculative", "?");
        // The marker loses its first column to the "?".
        m_uiout->output_text((flags & DIS_OMIT_PC) ? "  " : pc_prefix(pc) + 1);
      } else {
        m_uiout->output_text((flags & DIS_OMIT_PC) ? "   " : pc_prefix(pc));
      }
    } else if (!(flags & DIS_OMIT_PC)) {
      m_uiout->output_text(pc_prefix(pc));
    }
    m_uiout->address_field("address", zekarch_addr_bit(arch), pc);

    std::string name;
    int offset = 0;
    if (disasm_symbol_hooks().function_and_offset(arch, pc, (flags & DIS_OMIT_FNAME) != 0, &name,
                                                  &offset)) {
      m_uiout->output_text(" <");
      if (!(flags & DIS_OMIT_FNAME))
        m_uiout->string_field("func-name", name.c_str(), function_name_style().style());
      if (offset >= 0) m_uiout->output_text("+");
      m_uiout->signed_field("offset", offset);
      m_uiout->output_text(">:\t");
    } else {
      m_uiout->output_text(":\t");
    }

    m_insn_stream.clear();
    size = m_di.print_insn(pc);
    if (flags & DIS_RAW_INSN) {
      // The bytes as memory holds them, "%02x" each, blank-separated,
      // formatted in one piece.
      static const char hex[] = "0123456789abcdef";
      uint8_t bytes[16];
      std::string text;
      for (int done = 0; done < size;) {
        int chunk = std::min(size - done, static_cast<int>(sizeof bytes));
        read_code_or_error(pc + static_cast<uint64_t>(done), bytes, static_cast<size_t>(chunk));
        for (int i = 0; i < chunk; ++i) {
          if (!text.empty()) text += ' ';
          text += hex[bytes[i] >> 4];
          text += hex[bytes[i] & 15];
        }
        done += chunk;
      }
      m_opcode_stream.clear();
      m_opcode_stream.write_string(text.c_str());
      m_uiout->stream_field("opcodes", m_opcode_stream);
      m_uiout->output_text("\t");
    }
    m_uiout->stream_field("inst", m_insn_stream);
  }
  m_uiout->output_text("\n");
  return size;
}

int print_one_instruction(zekarch *arch, uint64_t addr, ui_file *stream, int *branch_delay) {
  zek_disassembler di(arch, stream);
  return di.print_insn(addr, branch_delay);
}

int instruction_length(zekarch *arch, uint64_t addr) {
  return print_one_instruction(arch, addr, &null_stream, nullptr);
}

int buffered_instruction_length(zekarch *arch, const uint8_t *insn, int max_len, uint64_t addr) {
  zek_disassembler di(arch, &null_stream, read_from_buffer);
  disassemble_info *info = di.info();
  info->buffer = insn;
  info->buffer_byte_count = max_len > 0 ? static_cast<uint64_t>(max_len) : 0;
  info->buffer_address = addr;
  return zekarch_print_insn(arch, addr, info);
}

const char *current_disassembler_options(zekarch *arch) {
  char **options = zekarch_disassembler_options(arch);
  return options ? *options : nullptr;
}

std::string effective_disassembler_options(zekarch *arch) {
  const char *implicit = zekarch_disassembler_options_implicit(arch);
  const char *user = current_disassembler_options(arch);
  std::string text = implicit ? implicit : "";
  if (user && *user) {
    if (!text.empty()) text += ",";
    text += user;
  }
  return text;
}

// Whether one option (up to its comma) is in the table.
static bool disassembler_option_valid(const disasm_options_t &table, const char *option) {
  for (size_t i = 0; table.name[i]; ++i) {
    const char *name = table.name[i];
    const disasm_option_arg_t *arg = table.arg ? table.arg[i] : nullptr;
    if (arg && arg->values) {
      size_t len = std::strlen(name);
      if (std::strncmp(option, name, len) != 0) continue;
      for (size_t j = 0; arg->values[j]; ++j)
        if (compare_disassembler_option(option + len, arg->values[j]) == 0) return true;
    } else if (compare_disassembler_option(option, name) == 0) {
      return true;
    }
  }
  return false;
}

void set_disassembler_options(const char *text) {
  zekarch *arch = current_architecture();
  char **user_options = zekarch_disassembler_options(arch);
  const disasm_options_and_args_t *valid = zekarch_valid_disassembler_options(arch);
  std::string copy = text ? text : "";
  const char *options = normalize_disassembler_options(copy.data());
  if (!options) {
    if (user_options) {
      std::free(*user_options);
      *user_options = nullptr;
    }
    return;
  }
  if (!valid) {
    printf_unpaged(zek_stderr,
                   "'set disassembler-options ...' is not supported on this architecture.\n");
    return;
  }
  for (const char *option = options;;) {
    if (!disassembler_option_valid(valid->options, option)) {
      printf_unpaged(zek_stderr, "Invalid disassembler option value: '%s'.\n", option);
      return;
    }
    const char *comma = std::strchr(option, ',');
    if (!comma) break;
    option = comma + 1;
  }
  // A table without a place to keep the choice has nothing to store into.
  if (!user_options) return;
  std::free(*user_options);
  *user_options = checked_strdup(options);
}

namespace {

char *prospective_options = nullptr;

void set_disassembler_options_command(const char *, int, cmd_list_element *) {
  set_disassembler_options(prospective_options);
}

void print_valid_option_table(ui_file *file, const disasm_options_and_args_t *valid) {
  const disasm_options_t &table = valid->options;
  auto arg_of = [&table](size_t i) { return table.arg ? table.arg[i] : nullptr; };
  auto shown_length = [&](size_t i) {
    size_t len = std::strlen(table.name[i]);
    if (const disasm_option_arg_t *arg = arg_of(i)) len += std::strlen(arg->name);
    return len;
  };
  puts_paged(
      "The following disassembler options are supported for use with the\n"
      "'set disassembler-options OPTION [,OPTION]...' command:\n",
      file);
  if (table.description) {
    size_t max_len = 0;
    for (size_t i = 0; table.name[i]; ++i) max_len = std::max(max_len, shown_length(i));
    puts_paged("\n", file);
    for (size_t i = 0; table.name[i]; ++i) {
      printf_paged(file, "  %s", table.name[i]);
      if (const disasm_option_arg_t *arg = arg_of(i)) printf_paged(file, "%s", arg->name);
      if (table.description[i])
        printf_paged(file, "%*c %s", static_cast<int>(max_len + 1 - shown_length(i)), ' ',
                     table.description[i]);
      puts_paged("\n", file);
    }
  } else {
    puts_paged("  ", file);
    for (size_t i = 0; table.name[i]; ++i) {
      printf_paged(file, "%s", table.name[i]);
      if (const disasm_option_arg_t *arg = arg_of(i)) printf_paged(file, "%s", arg->name);
      if (table.name[i + 1]) {
        puts_paged(", ", file);
        mark_wrap_point("  ");
      }
    }
    puts_paged("\n", file);
  }
  for (const disasm_option_arg_t *arg = valid->args; arg && arg->name; ++arg) {
    printf_paged(file,
                 "\n  For the options above, the following values are supported for \"%s\":\n   ",
                 arg->name);
    for (size_t j = 0; arg->values && arg->values[j]; ++j) {
      printf_paged(file, " %s", arg->values[j]);
      mark_wrap_point("   ");
    }
    puts_paged("\n", file);
  }
}

void show_disassembler_options(ui_file *file, int, cmd_list_element *, const char *) {
  zekarch *arch = current_architecture();
  const char *options = current_disassembler_options(arch);
  printf_paged(file, "The current disassembler options are '%s'\n\n", options ? options : "");
  const disasm_options_and_args_t *valid = zekarch_valid_disassembler_options(arch);
  if (!valid) {
    puts_paged("There are no disassembler options available for this architecture.\n", file);
    return;
  }
  print_valid_option_table(file, valid);
}

// Only the option after the last comma is completed.
void disassembler_options_completer(cmd_list_element *, completion_tracker &tracker,
                                    const char *text, const char *) {
  const disasm_options_and_args_t *valid =
      zekarch_valid_disassembler_options(current_architecture());
  if (!valid) return;
  const char *separator = std::strrchr(text, ',');
  if (separator) text = separator + 1;
  while (*text == ' ' || *text == '\t') ++text;
  complete_on_enum_texts(tracker, valid->options.name, text, text);
}

}  // namespace

int dump_instructions(zekarch *arch, ui_out *uiout, uint64_t low, uint64_t high, int count,
                      zek_disassembly_flags flags, uint64_t *end) {
  zek_pretty_print_disassembler printer(arch, uiout);
  disasm_insn insn;
  insn.addr = low;
  int printed = 0;
  while (insn.addr < high && (count < 0 || printed < count)) {
    int size = printer.pretty_print_insn(insn, flags);
    if (size <= 0) break;
    ++printed;
    insn.addr += static_cast<uint64_t>(size);
    check_quit();
  }
  if (end) *end = insn.addr;
  return printed;
}

namespace {

struct deprecated_line_entry {
  int line;
  uint64_t start_pc;
  uint64_t end_pc;
};

int remaining_count(int count, int printed) { return count < 0 ? -1 : count - printed; }

int source_line_flags(zek_disassembly_flags flags) {
  return (flags & DIS_FILENAME) ? SOURCE_PRINT_FILE_NAME : 0;
}

// A source line with no instructions of its own.
void print_source_line_alone(ui_out *uiout, symtab *st, int line, int psl_flags) {
  ui_out_emit_tuple tuple(uiout, "src_and_asm_line");
  symbol_lookup_hooks().print_source_lines(st, line, line + 1, psl_flags);
  ui_out_emit_list list(uiout, "line_asm_insn");
}

// The line table the source listings walk; the caller found one.
const linetable *listing_linetable(symtab *st) {
  const linetable *lt = symbol_lookup_hooks().symtab_linetable(st);
  zek_assert_as(st != nullptr && lt != nullptr,
                "symtab != NULL && SYMTAB_LINETABLE (symtab) != NULL");
  return lt;
}

// Source lines in line-number order, each followed by its instructions.
void do_mixed_source_and_assembly_deprecated(zekarch *arch, ui_out *uiout, symtab *st, uint64_t low,
                                             uint64_t high, int count,
                                             zek_disassembly_flags flags) {
  const linetable *lt = listing_linetable(st);
  const int nlines = lt->nitems;
  const linetable_entry *le = lt->item;
  const int psl_flags = source_line_flags(flags);

  std::vector<deprecated_line_entry> records;
  int i = 0;
  while (i < nlines - 1 && le[i].pc < low) ++i;
  bool out_of_order = false;
  for (; i < nlines - 1 && le[i].pc < high; ++i) {
    if (le[i].line == le[i + 1].line && le[i].pc == le[i + 1].pc) continue;
    if (le[i].line == 0) continue;
    records.push_back({le[i].line, le[i].pc, le[i + 1].pc});
    if (le[i].line > le[i + 1].line) out_of_order = true;
  }
  if (i == nlines - 1 && le[i].pc < high) {
    symtab_and_line sal = symbol_lookup_hooks().source_line_at_pc(le[i].pc, 0);
    records.push_back({le[i].line, le[i].pc, sal.end});
  }
  // A merge sort stays within the array even if hostile line numbers make
  // this order inconsistent.
  if (out_of_order)
    std::stable_sort(records.begin(), records.end(),
                     [](const deprecated_line_entry &a, const deprecated_line_entry &b) {
                       if (a.line == 0 || b.line == 0)
                         return a.start_pc != b.start_pc ? a.start_pc < b.start_pc
                                                         : a.line < b.line;
                       return a.line != b.line ? a.line < b.line : a.start_pc < b.start_pc;
                     });

  ui_out_emit_list asm_insns(uiout, "asm_insns");
  std::unique_ptr<ui_out_emit_tuple> tuple;
  std::unique_ptr<ui_out_emit_list> list;
  int next_line = 0;
  int printed = 0;
  for (size_t k = 0; k < records.size(); ++k) {
    const deprecated_line_entry &rec = records[k];
    if (rec.line >= next_line) {
      if (next_line != 0)
        for (int line = next_line; line < rec.line; ++line)
          print_source_line_alone(uiout, st, line, psl_flags);
      tuple.reset();
      tuple = std::make_unique<ui_out_emit_tuple>(uiout, "src_and_asm_line");
      symbol_lookup_hooks().print_source_lines(st, rec.line, rec.line + 1, psl_flags);
      next_line = rec.line == INT_MAX ? INT_MAX : rec.line + 1;
      list.reset();
      list = std::make_unique<ui_out_emit_list>(uiout, "line_asm_insn");
    }
    printed += dump_instructions(arch, uiout, rec.start_pc, rec.end_pc,
                                 remaining_count(count, printed), flags, nullptr);
    if (k + 1 == records.size() || records[k + 1].line > rec.line) {
      list.reset();
      tuple.reset();
      uiout->output_text("\n");
    }
    if (count >= 0 && printed >= count) break;
  }
}

// Instructions in address order, each run led by the source lines it
// belongs to.
void do_mixed_source_and_assembly(zekarch *arch, ui_out *uiout, symtab *main_symtab, uint64_t low,
                                  uint64_t high, int count, zek_disassembly_flags flags) {
  const linetable *lt = listing_linetable(main_symtab);
  const int psl_flags = source_line_flags(flags);

  // The lines that have code in the range, ordered so that the nearest
  // line with code below a given one is one lookup, however far apart
  // hostile line numbers are.
  std::set<std::pair<symtab *, int>> lines_with_code;
  for (uint64_t pc = low; pc < high;) {
    symtab_and_line sal = symbol_lookup_hooks().source_line_at_pc(pc, 0);
    int length = instruction_length(arch, pc);
    if (length <= 0) break;
    pc += static_cast<uint64_t>(length);
    if (sal.st) lines_with_code.insert({sal.st, sal.line});
  }
  const linetable_entry *first_le = nullptr;
  {
    int i = 0;
    while (i < lt->nitems && lt->item[i].pc < low) ++i;
    if (i < lt->nitems && lt->item[i].pc < high) first_le = &lt->item[i];
  }

  ui_out_emit_list asm_insns(uiout, "asm_insns");
  std::unique_ptr<ui_out_emit_tuple> tuple_emitter;
  std::unique_ptr<ui_out_emit_list> list_emitter;
  symtab *last_symtab = nullptr;
  int last_line = 0;
  int printed = 0;
  for (uint64_t pc = low; pc < high;) {
    symtab_and_line sal = symbol_lookup_hooks().source_line_at_pc(pc, 0);
    bool new_source_line = false;
    int start_preceding = 0;
    int end_preceding = 0;
    if (sal.st != last_symtab) {
      new_source_line = true;
      if (last_line == 0 && first_le && first_le->line < sal.line) {
        start_preceding = first_le->line;
        end_preceding = sal.line;
      }
    } else if (sal.st != nullptr) {
      if (sal.line > last_line + 1 && last_line != 0) {
        // The lines just above this one back to the nearest with code.
        int with_code = last_line;
        auto it = lines_with_code.lower_bound({sal.st, sal.line});
        if (it != lines_with_code.begin()) {
          --it;
          if (it->first == sal.st && it->second > last_line) with_code = it->second;
        }
        if (with_code < sal.line - 1) {
          start_preceding = with_code + 1;
          end_preceding = sal.line;
        }
      }
      if (sal.line != last_line) new_source_line = true;
    }

    if (new_source_line) {
      if (pc > low) uiout->output_text("\n");
      if (tuple_emitter) {
        zek_assert_as(list_emitter != nullptr, "list_emitter.has_value ()");
        list_emitter.reset();
        tuple_emitter.reset();
      }
      if (sal.st != last_symtab && !(flags & DIS_FILENAME)) {
        const char *name = sal.st ? symbol_lookup_hooks().symtab_file_name(sal.st) : "unknown";
        uiout->output_text(name ? name : "");
        uiout->output_text(":\n");
      }
      if (start_preceding > 0 && end_preceding > 0) {
        zek_assert_as(sal.st != nullptr, "sal.symtab != NULL");
        for (int line = start_preceding; line < end_preceding; ++line)
          print_source_line_alone(uiout, sal.st, line, psl_flags);
      }
      tuple_emitter.reset();
      tuple_emitter = std::make_unique<ui_out_emit_tuple>(uiout, "src_and_asm_line");
      if (sal.st)
        symbol_lookup_hooks().print_source_lines(sal.st, sal.line, sal.line + 1, psl_flags);
      else
        uiout->output_text("--- no source info for this pc ---\n");
      list_emitter.reset();
      list_emitter = std::make_unique<ui_out_emit_list>(uiout, "line_asm_insn");
    } else {
      zek_assert_as(tuple_emitter != nullptr, "tuple_emitter.has_value ()");
      zek_assert_as(list_emitter != nullptr, "list_emitter.has_value ()");
    }

    // An entry that ends at or before the pc (hostile line tables) counts as
    // one without an end, so that the walk always moves on.
    uint64_t end = sal.end > pc ? std::min(sal.end, high) : pc + 1;
    uint64_t reached = pc;
    printed +=
        dump_instructions(arch, uiout, pc, end, remaining_count(count, printed), flags, &reached);
    if (reached <= pc) break;
    pc = reached;
    if (count >= 0 && printed >= count) break;
    last_symtab = sal.st;
    last_line = sal.line;
  }
  list_emitter.reset();
  tuple_emitter.reset();
}

}  // namespace

void disassemble_range(zekarch *arch, ui_out *uiout, zek_disassembly_flags flags, int count,
                       uint64_t low, uint64_t high) {
  symtab *st = symbol_lookup_hooks().source_line_at_pc(low, 0).st;
  const linetable *lt = symbol_lookup_hooks().symtab_linetable(st);
  if (!(flags & (DIS_SOURCE | DIS_SOURCE_DEPRECATED)) || !lt || lt->nitems <= 0) {
    ui_out_emit_list list(uiout, "asm_insns");
    dump_instructions(arch, uiout, low, high, count, flags, nullptr);
  } else if (flags & DIS_SOURCE) {
    do_mixed_source_and_assembly(arch, uiout, st, low, high, count, flags);
  } else {
    do_mixed_source_and_assembly_deprecated(arch, uiout, st, low, high, count, flags);
  }
  flush_stream(zek_stdout);
}

void _initialize_disasm() {
  cmd_list_element *set_cmd = nullptr;
  add_setshow_command_pair(
      "disassembler-options", class_none, var_string_noescape, &prospective_options,
      "Set the disassembler options.\n"
      "Usage: set disassembler-options OPTION [,OPTION]...\n\n"
      "See: 'show disassembler-options' for valid option values.",
      "Show the disassembler options.", nullptr, set_disassembler_options_command,
      show_disassembler_options, &cli_lists.setlist, &cli_lists.showlist, &set_cmd, nullptr);
  set_command_completer(set_cmd, disassembler_options_completer);
}

void _install_disasm() { register_session_text_snapshot(prospective_options); }
