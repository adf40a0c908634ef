// The examine command: units of memory printed in a format, forwards or
// backwards (instructions by line-table steps, strings by searching for
// their terminators), and the examine state shared with print and display.
#include "zek/value/examine.h"
#include "zek/value/format_state.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zeksupport/print_utils.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/print_format.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/support/session_reset.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/printcmd";

examine_position examine_at;

namespace {

// The size, count, address and value of the last examine.
struct last_examined {
  char last_size = 'w';
  int last_count = 0;
  CORE_ADDR last_examine_address = 0;
  value_counted_ref last_examine_value;
};
last_examined last_examine;

type *unit_type(zekarch *arch, int size) {
  const builtin_types *bt = arch_builtin_types(arch);
  switch (size) {
    case 'b':
      return bt->bt_int8;
    case 'h':
      return bt->bt_int16;
    case 'w':
      return bt->bt_int32;
    default:
      return bt->bt_int64;
  }
}

// Reads LEN bytes ending at ADDR + LEN: the whole at once, else byte by
// byte downward from the end until one fails.  The bytes read, at the end
// of the buffer.
size_t read_memory_backward(CORE_ADDR addr, zek_byte *buf, size_t len) {
  if (target_read_memory_exact(addr, buf, len) == 0) return len;
  size_t done = 0;
  while (done < len) {
    CORE_ADDR at = addr + len - done - 1;
    if (target_read_memory_exact(at, buf + len - done - 1, 1) != 0) {
      stdout_printf_paged("Cannot access memory at address %s\n", address_string(at));
      break;
    }
    ++done;
  }
  return done;
}

bool unit_is_zero(const zek_byte *p, size_t size) {
  for (size_t i = 0; i < size; ++i)
    if (p[i]) return false;
  return true;
}

// The start of the COUNT-th string before ADDR; *found is how many were
// found.
CORE_ADDR find_string_backward(CORE_ADDR addr, int count, int char_size,
                               const value_print_options *opts, int *found) {
  constexpr int chunk = 32;
  zek_assert_as(char_size == 1 || char_size == 2 || char_size == 4,
                "char_size == 1 || char_size == 2 || char_size == 4");
  std::vector<zek_byte> buffer(static_cast<size_t>(chunk * char_size));
  int wanted = count;
  unsigned counted = 0;
  CORE_ADDR start = addr;
  bool short_read = false;
  while (count > 0 && !short_read) {
    addr -= static_cast<CORE_ADDR>(chunk * char_size);
    size_t got = read_memory_backward(addr, buffer.data(), buffer.size()) / char_size;
    short_read = got != static_cast<size_t>(chunk);
    for (size_t i = 0; i < got && count > 0; ++i, ++counted) {
      size_t offset = (chunk - i - 1) * static_cast<size_t>(char_size);
      if (unit_is_zero(&buffer[offset], static_cast<size_t>(char_size)) ||
          counted == opts->max_elements) {
        --count;
        start = addr + offset + static_cast<CORE_ADDR>(char_size);
        counted = 0;
      }
    }
  }
  *found = wanted - count;
  // The partly counted string before a failed read is not one.
  if (short_read) start -= static_cast<CORE_ADDR>(counted) * static_cast<CORE_ADDR>(char_size);
  return start;
}

// The first of COUNT instructions before ADDR by line-table steps; *found
// is how many there are from it up to ADDR.
CORE_ADDR find_instruction_backward(zekarch *arch, CORE_ADDR addr, int count, int *found) {
  std::vector<CORE_ADDR> starts;  // instruction addresses, ascending
  CORE_ADDR loop_start = addr;
  int missing = count;
  while (missing > 0) {
    symtab_and_line sal =
        symbol_lookup_hooks().find_line_at_pc_in_section(loop_start - 1, nullptr, 0);
    if (!sal.st || sal.pc >= loop_start) {
      stdout_printf_paged("No line number information available for address ");
      mark_wrap_point("  ");
      print_address_with_symbol(arch, loop_start - 1, zek_stdout);
      stdout_printf_paged("\n");
      break;
    }
    std::vector<CORE_ADDR> line;
    for (CORE_ADDR pc = sal.pc; pc < loop_start;) {
      line.push_back(pc);
      int length = instruction_length(arch, pc);
      if (length <= 0) break;
      pc += static_cast<CORE_ADDR>(length);
    }
    starts.insert(starts.begin(), line.begin(), line.end());
    missing -= static_cast<int>(line.size());
    loop_start = sal.pc;
  }
  if (static_cast<int>(starts.size()) >= count) {
    *found = count;
    return starts[starts.size() - static_cast<size_t>(count)];
  }
  *found = static_cast<int>(starts.size());
  return loop_start;
}

// Memory of fixed-size units read ahead in blocks as large as one transfer
// moves, so that a long dump costs a few target requests rather than one
// per unit.  Units the window does not hold stay lazy: past a failed read
// each is fetched on its own, so the error names the first unreadable unit.
class examine_read_ahead {
 public:
  examine_read_ahead(CORE_ADDR start, ULONGEST unit, ULONGEST count)
      : unit_(unit),
        end_(unit == 0 ? start : start + std::min<ULONGEST>(count, ~ULONGEST(0) / unit) * unit) {}

  void serve(value *v, CORE_ADDR addr) {
    if (unit_ == 0 || (failed_ && addr >= fail_at_)) return;
    if (addr < start_ || addr - start_ + unit_ > bytes_.size()) refill(addr);
    if (addr < start_ || addr - start_ + unit_ > bytes_.size()) return;
    std::memcpy(value_get_all_raw_contents(v), bytes_.data() + (addr - start_), unit_);
    value_set_lazy(v, 0);
  }

 private:
  // Bounds the buffer whatever the count.
  static constexpr ULONGEST window = 64 * 1024;

  // After a refused block, halves of it find where the readable memory
  // ends, down to two units: the lazy read of the last unit names it.
  void refill(CORE_ADDR addr) {
    start_ = addr;
    ULONGEST want = end_ > addr ? std::min<ULONGEST>(end_ - addr, window) : 0;
    want -= want % unit_;
    bytes_.resize(want);
    ULONGEST got = 0;
    ULONGEST piece = want;
    while (got < want) {
      ULONGEST moved = 0;
      target_xfer_status status = target_xfer_partial(
          top_of_target_stack(), TARGET_OBJECT_MEMORY, nullptr, bytes_.data() + got, nullptr,
          addr + got, std::min(piece, want - got), &moved);
      if (status == TARGET_XFER_MOVED) {
        got += moved;
        check_quit();
        continue;
      }
      if (piece <= 2 * unit_) break;
      piece = std::max(unit_, piece / 2 / unit_ * unit_);
    }
    if (got < want) {
      failed_ = true;
      fail_at_ = addr + got;
    }
    bytes_.resize(got);
  }

  ULONGEST unit_;
  CORE_ADDR end_;
  CORE_ADDR start_ = 0;
  std::vector<zek_byte> bytes_;
  bool failed_ = false;
  CORE_ADDR fail_at_ = 0;
};

}  // namespace

void set_next_address(zekarch *arch, CORE_ADDR addr) {
  examine_at.next_address_arch = arch;
  examine_at.next_address = addr;
  scoped_value_mark mark;
  set_internalvar(lookup_internalvar("_"),
                  value_from_target_address(arch_builtin_types(arch)->bt_data_ptr, addr));
}

void clear_examine_state() {
  examine_at = examine_position();
  last_examine = last_examined();
  last_format = 0;
}

void examine_memory_units(int count, int format, int size, zekarch *arch, CORE_ADDR addr) {
  examine_at.next_address_arch = arch;
  examine_at.next_address = addr;

  value_print_options opts;
  type *val_type = nullptr;
  int per_line;
  if (format == 'i') {
    size = 'b';
    copy_print_options_with_format(&opts, 'i');
    val_type = unit_type(arch, 'b');
    per_line = 1;
  } else {
    if (size == 'a') {
      switch (zekarch_ptr_bit(arch)) {
        case 64:
          size = 'g';
          break;
        case 32:
          size = 'w';
          break;
        case 16:
          size = 'h';
          break;
        default:
          raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
      }
    }
    val_type = unit_type(arch, size);
    if (format == 's') {
      const builtin_types *bt = arch_builtin_types(arch);
      type *char_type = size == 'h' ? bt->bt_char16 : size == 'w' ? bt->bt_char32 : nullptr;
      if (char_type) {
        val_type = char_type;
      } else {
        if (size != 0 && size != 'b')
          report_warning("Unable to display strings with size '%c', using 'b' instead.", size);
        size = 'b';
        val_type = bt->bt_int8;
      }
    }
    copy_print_options_with_format(&opts, format);
    per_line = format == 's' ? 1 : size == 'b' || size == 'h' ? 8 : size == 'w' ? 4 : 2;
  }

  bool backward = count < 0;
  CORE_ADDR kept = 0;
  if (backward) {
    count = -count;
    if (format == 'i') {
      examine_at.next_address = find_instruction_backward(arch, addr, count, &count);
      kept = examine_at.next_address;
    } else if (format == 's') {
      int unit = static_cast<int>(TYPE_LENGTH(val_type));
      examine_at.next_address = find_string_backward(addr, count, unit, &opts, &count);
      kept = examine_at.next_address - static_cast<CORE_ADDR>(unit);
    } else {
      examine_at.next_address = addr - static_cast<CORE_ADDR>(count) * TYPE_LENGTH(val_type);
      kept = examine_at.next_address;
    }
  }

  // Instructions and strings have lengths of their own: read as printed.
  std::optional<examine_read_ahead> ahead;
  if (format != 'i' && format != 's')
    ahead.emplace(examine_at.next_address, TYPE_LENGTH(val_type), static_cast<ULONGEST>(count));

  // x shows memory as the hardware holds it.
  hardware_view_scope hardware;
  while (count > 0) {
    check_quit();
    if (format == 'i') stdout_puts_paged(pc_prefix(examine_at.next_address));
    print_address_with_symbol(examine_at.next_address_arch, examine_at.next_address, zek_stdout);
    stdout_printf_paged(":");
    for (int i = per_line; i > 0 && count > 0; --i, --count) {
      stdout_printf_paged("\t");
      last_examine.last_examine_address = examine_at.next_address;
      // The unit is read when it is printed; the last one stays for "$__".
      value *unit = value_lazy_at(val_type, examine_at.next_address);
      if (ahead) ahead->serve(unit, examine_at.next_address);
      last_examine.last_examine_value = value_detach_from_chain(unit);
      print_formatted(last_examine.last_examine_value.get(), size, &opts, zek_stdout);
      if (format == 'i' && count == 1) count += examine_at.branch_delay_insns;
    }
    stdout_printf_paged("\n");
  }
  if (backward) examine_at.next_address = kept;
}

static void x_command(const char *exp, int from_tty) {
  format_data fmt;
  fmt.format = last_format ? last_format : 'x';
  fmt.size = last_examine.last_size;
  fmt.count = 1;
  if ((!exp || !*exp) && last_examine.last_count > 0) fmt.count = last_examine.last_count;

  if (exp && *exp == '/') {
    const char *p = exp + 1;
    fmt = decode_format(&p, last_format, last_examine.last_size);
    exp = p;
  }
  last_examine.last_count = fmt.count;

  if (exp && *exp) {
    expression_up expr = parse_whole_expression(exp);
    // An empty line continues where this one stopped.
    if (from_tty) set_command_repeat_arguments("");
    value *val = evaluate_full_expression(expr.get());
    int code = TYPE_CODE(check_typedef(value_type(val)));
    if (code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) val = value_strip_reference(val);
    if (TYPE_CODE(check_typedef(value_type(val))) == TYPE_CODE_FUNC &&
        value_lval_const(val) == lval_memory)
      examine_at.next_address = value_address(val);
    else
      examine_at.next_address = value_to_address(val);
    examine_at.next_address_arch = expr->arch;
  }

  if (!examine_at.next_address_arch) error_argument_required("starting display address");

  examine_memory_units(fmt.count, fmt.format, fmt.size, examine_at.next_address_arch,
                       examine_at.next_address);

  last_examine.last_size = fmt.format == 's' ? 'b' : fmt.size;
  last_format = fmt.format;

  if (last_examine.last_examine_value) {
    scoped_value_mark mark;
    value *held = last_examine.last_examine_value.get();
    type *pointer = pointer_type_of(value_type(held));
    set_internalvar(lookup_internalvar("_"),
                    value_from_target_address(pointer, last_examine.last_examine_address));
    if (value_lazy(held))
      clear_internalvar(lookup_internalvar("__"));
    else
      set_internalvar(lookup_internalvar("__"), held);
  }
}

void _initialize_examine() {
  cmd_list_element *c = add_top_command(
      "x", class_data, x_command,
      "Examine memory: x/FMT ADDRESS.\nADDRESS is an expression for the memory address to "
      "examine.\nFMT is a repeat count followed by a format letter and a size letter.\nFormat "
      "letters are o(octal), x(hex), d(decimal), u(unsigned decimal),\n  t(binary), f(float), "
      "a(address), i(instruction), c(char), s(string)\n  and z(hex, zero padded on the left).\n"
      "Size letters are b(byte), h(halfword), w(word), g(giant, 8 bytes).\nThe specified number "
      "of objects of the specified size are printed\naccording to the format.  If a negative "
      "number is specified, memory is\nexamined backward from the address.\n\nDefaults for "
      "format and size letters are those previously used.\nDefault count is 1.  Default address "
      "is following last thing printed\nwith this command or \"print\".");
  set_command_completer(c, expression_text_completer);
}

void _install_examine() {
  // A new session has examined nothing.
  register_session_reset(clear_examine_state);
}
