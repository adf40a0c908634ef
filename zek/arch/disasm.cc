// The disassembly front end: the printer's record set up from an
// architecture, listing lines as output-builder fields, instruction runs,
// and the "disassembler-options" setting with its show text and completer.
#include "zek/arch/disasm.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "libmoru/strutil.h"
#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/top/ui.h"
#include "zek/value/examine.h"
#include "zek/value/symbolic_address.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// The printer's output: its formats are plain, so they skip the
// output-builder extensions.
int printf_to_stream(void *stream, const char *format, ...) {
  va_list args;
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

int zek_disassembler::read_code_memory(uint64_t addr, uint8_t *dest, uint32_t len,
                                       disassemble_info *) {
  return target_read_code_memory(addr, dest, len) == 0 ? 0 : TARGET_XFER_E_IO;
}

void zek_disassembler::memory_error(int, uint64_t addr, disassemble_info *info) {
  static_cast<zek_disassembler *>(info->caller_data)->m_error_address = addr;
}

void zek_disassembler::print_address(uint64_t addr, disassemble_info *info) {
  auto *self = static_cast<zek_disassembler *>(info->caller_data);
  print_address_with_symbol(self->m_arch, addr, self->stream());
}

int zek_disassembler::print_insn(uint64_t addr, int *delay_slots) {
  m_error_address = 0;
  int length = zekarch_print_insn(m_arch, addr, &m_info);
  if (length < 0) raise_memory_error(TARGET_XFER_E_IO, m_error_address);
  if (delay_slots) *delay_slots = m_info.result_valid ? m_info.delay_slot_count : 0;
  return length;
}

zek_pretty_print_disassembler::zek_pretty_print_disassembler(zekarch *arch, ui_out *uiout)
    : m_uiout(uiout),
      m_insn_stream(uiout->supports_style_escapes()),
      m_di(arch, &m_insn_stream) {}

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

    address_symbolic form;
    if (build_address_symbolic(arch, pc, false, (flags & DIS_OMIT_FNAME) != 0, &form) == 0) {
      m_uiout->output_text(" <");
      if (!(flags & DIS_OMIT_FNAME))
        m_uiout->string_field("func-name", form.name.c_str(), function_name_style().style());
      if (form.offset >= 0) m_uiout->output_text("+");
      m_uiout->signed_field("offset", form.offset);
      m_uiout->output_text(">:\t");
    } else {
      m_uiout->output_text(":\t");
    }

    m_insn_stream.clear();
    size = m_di.print_insn(pc);
    if (flags & DIS_RAW_INSN) {
      // The bytes as memory holds them, read again one by one.
      m_opcode_stream.clear();
      const char *separator = "";
      for (int i = 0; i < size; ++i) {
        uint8_t byte;
        read_code_or_error(pc + static_cast<uint64_t>(i), &byte, 1);
        printf_paged(&m_opcode_stream, "%s%02x", separator, byte);
        separator = " ";
      }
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

int buffered_instruction_length(zekarch *arch, const uint8_t *insn, int max_len,
                                uint64_t addr) {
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

void disassemble_range(zekarch *arch, ui_out *uiout, zek_disassembly_flags flags, int count,
                       uint64_t low, uint64_t high) {
  {
    ui_out_emit_list list(uiout, "asm_insns");
    dump_instructions(arch, uiout, low, high, count, flags, nullptr);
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
      show_disassembler_options, &setlist, &showlist, &set_cmd, nullptr);
  set_command_completer(set_cmd, disassembler_options_completer);
}
