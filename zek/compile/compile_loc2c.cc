// DWARF location expressions translated into C for compiled snippets: a
// pass that finds each operation's stack depth and the branch targets,
// then one C statement block per expression over a stack array.
#include "zek/compile/compile_loc2c.h"

#include <cstdio>
#include <string>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/compile/compile_instance.h"
#include "zek/compile/compile_program.h"
#include "zek/dwarf/compile_loc_hooks.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/unit_services.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"

namespace {

struct insn_info {
  int depth = 0;
  bool visited = false;
  bool label = false;
  bool is_tls = false;
};

// Translations of the run, nested ones included: labels stay unique.
unsigned &scope_counter() {
  static unsigned counter = 0;
  return counter;
}

std::string hex(uint64_t v) {
  char buffer[32];
  snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(v));
  return buffer;
}

std::string hex16(uint64_t v) {
  char buffer[32];
  snprintf(buffer, sizeof buffer, "0x%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

const char *op_name(unsigned op) {
  const char *name = dwarf_op_name(op);
  return name != nullptr ? name : "unknown";
}

// A bounded reader of one operation's operands.
struct reader {
  const uint8_t *p, *end;
  bool big_endian;
  uint64_t fixed(unsigned size) {
    if (static_cast<size_t>(end - p) < size)
      raise_error("DWARF expression error: ran off end of buffer reading");
    uint64_t v = 0;
    for (unsigned i = 0; i < size; ++i)
      v |= static_cast<uint64_t>(p[i]) << (8 * (big_endian ? size - 1 - i : i));
    p += size;
    return v;
  }
  int64_t signed_fixed(unsigned size) {
    uint64_t v = fixed(size);
    if (size < 8 && (v >> (8 * size - 1)) != 0) v |= ~uint64_t{0} << (8 * size);
    return static_cast<int64_t>(v);
  }
  uint64_t uleb() {
    uint64_t v;
    p = read_uleb128_bounded(p, end, &v);
    return v;
  }
  int64_t sleb() {
    int64_t v;
    p = read_sleb128_bounded(p, end, &v);
    return v;
  }
};

struct depth_result {
  int stack_depth = 1;
  bool need_tempvar = false;
  bool is_tls = false;
};

// Each operation's depth on entry; branch targets become labels.
depth_result compute_stack_depth(bool big_endian, unsigned addr_size, const uint8_t *op_ptr,
                                 const uint8_t *op_end, bool initial,
                                 std::vector<insn_info> &info) {
  depth_result result;
  size_t length = static_cast<size_t>(op_end - op_ptr);
  info.assign(length, insn_info());
  int max_depth = initial ? 1 : 0;
  std::vector<std::pair<size_t, int>> pending{{0, initial ? 1 : 0}};
  while (!pending.empty()) {
    auto [offset, depth] = pending.back();
    pending.pop_back();
    reader r{op_ptr + offset, op_end, big_endian};
    while (r.p < op_end) {
      size_t here = static_cast<size_t>(r.p - op_ptr);
      if (info[here].visited) {
        if (info[here].depth != depth) raise_error("inconsistent stack depths");
        break;
      }
      info[here].visited = true;
      info[here].depth = depth;
      unsigned op = *r.p++;
      switch (op) {
        case DW_OP_addr:
          r.fixed(addr_size);
          ++depth;
          break;
        case DW_OP_const1u:
        case DW_OP_const1s:
        case DW_OP_pick:
          r.fixed(1);
          ++depth;
          break;
        case DW_OP_const2u:
        case DW_OP_const2s:
          r.fixed(2);
          ++depth;
          break;
        case DW_OP_const4u:
        case DW_OP_const4s:
          r.fixed(4);
          ++depth;
          break;
        case DW_OP_const8u:
        case DW_OP_const8s:
          r.fixed(8);
          ++depth;
          break;
        case DW_OP_constu:
        case DW_OP_consts:
        case DW_OP_fbreg:
        case DW_OP_regx:
          r.uleb();
          ++depth;
          break;
        case DW_OP_bregx:
          r.uleb();
          r.sleb();
          ++depth;
          break;
        case DW_OP_dup:
        case DW_OP_over:
        case DW_OP_call_frame_cfa:
          ++depth;
          break;
        case DW_OP_deref:
        case DW_OP_abs:
        case DW_OP_neg:
        case DW_OP_not:
        case DW_OP_nop:
          break;
        case DW_OP_plus_uconst:
          r.uleb();
          break;
        case DW_OP_deref_size:
          r.fixed(1);
          break;
        case DW_OP_swap:
        case DW_OP_rot:
          result.need_tempvar = true;
          break;
        case DW_OP_form_tls_address:
        case DW_OP_GNU_push_tls_address:
          info[here].is_tls = true;
          result.is_tls = true;
          break;
        case DW_OP_drop:
        case DW_OP_and:
        case DW_OP_div:
        case DW_OP_minus:
        case DW_OP_mod:
        case DW_OP_mul:
        case DW_OP_or:
        case DW_OP_plus:
        case DW_OP_shl:
        case DW_OP_shr:
        case DW_OP_shra:
        case DW_OP_xor:
        case DW_OP_eq:
        case DW_OP_ge:
        case DW_OP_gt:
        case DW_OP_le:
        case DW_OP_lt:
        case DW_OP_ne:
          --depth;
          break;
        case DW_OP_bra:
        case DW_OP_skip: {
          int64_t jump = r.signed_fixed(2);
          if (op == DW_OP_bra) --depth;
          int64_t target = static_cast<int64_t>(r.p - op_ptr) + jump;
          if (target < 0 || target > static_cast<int64_t>(length))
            raise_error("DWARF expression error: branch target out of range");
          if (static_cast<size_t>(target) < length) {
            insn_info &t = info[static_cast<size_t>(target)];
            t.label = true;
            if (t.visited) {
              if (t.depth != depth) raise_error("inconsistent stack depths");
            } else {
              pending.emplace_back(static_cast<size_t>(target), depth);
            }
          }
          break;
        }
        default:
          if ((op >= DW_OP_lit0 && op <= DW_OP_lit31) || (op >= DW_OP_reg0 && op <= DW_OP_reg31)) {
            ++depth;
          } else if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
            r.sleb();
            ++depth;
          } else {
            raise_error("unhandled DWARF op: %s", op_name(op));
          }
      }
      if (depth < 0 || depth > 4096)
        raise_error("DWARF expression error: stack overflow or underflow");
      if (depth > max_depth) max_depth = depth;
      if (op == DW_OP_skip) break;
    }
  }
  result.stack_depth = max_depth + 1;
  return result;
}

struct emitter {
  string_file *stream;
  int indent;
  void line(const std::string &text) { stream->print_formatted("%*s%s", indent, "", text.c_str()); }
  void push(const std::string &expr) {
    line("__zek_stack[__zek_tos + 1] = " + expr + ";\n");
    line("++__zek_tos;\n");
  }
  void push_const(uint64_t v) {
    line("__zek_stack[++__zek_tos] = (__zek_uintptr) " + hex(v) + ";\n");
  }
  void unary(const std::string &expr) { line("__zek_stack[__zek_tos] = " + expr + ";\n"); }
  void binary(const std::string &expr) {
    line("__zek_stack[__zek_tos - 1] = " + expr + ";\n");
    line("--__zek_tos;\n");
  }
};

void note_register(zekarch *arch, std::vector<bool> *used, int regnum) {
  if (regnum < 0 || regnum >= zekarch_num_regs(arch))
    raise_error("Invalid register number %d.", regnum);
  if (used != nullptr && static_cast<size_t>(regnum) < used->size()) (*used)[regnum] = true;
}

std::string register_value(zekarch *arch, std::vector<bool> *used, int regnum, int64_t offset) {
  note_register(arch, used, regnum);
  std::string text = "__regs->" + compile_register_name_mangled(arch, regnum);
  if (offset != 0) text += " + (__zek_uintptr) " + hex(static_cast<uint64_t>(offset));
  return text;
}

void translate(int indent, string_file *stream, const char *result_type, const char *result_name,
               symbol *sym, uint64_t pc, zekarch *arch, std::vector<bool> *used, unsigned addr_size,
               const uint8_t *start, const uint8_t *end, const char *initial,
               dwarf2_per_cu_data *per_cu, bool frame_base, int nesting);

void translate_frame_base(emitter &e, const std::string &name, symbol *sym, uint64_t pc,
                          zekarch *arch, std::vector<bool> *used, unsigned addr_size,
                          dwarf2_per_cu_data *per_cu, int nesting) {
  const block *b = block_at_pc(pc);
  if (b == nullptr) raise_error("No block found for address");
  symbol *function = block_function(b);
  while (function == nullptr && b->superblock != nullptr && !block_is_global_or_static(b)) {
    b = b->superblock;
    function = block_function(b);
  }
  if (function == nullptr) raise_error("No function found for block");
  const symbol_frame_base_ops *ops = symbol_dwarf_frame_base_ops(function);
  if (ops == nullptr || ops->find_frame_base_location == nullptr)
    raise_error("Could not find the frame base for \"%s\".", function->linkage_name);
  const uint8_t *data = nullptr;
  size_t length = 0;
  ops->find_frame_base_location(function, pc, &data, &length);
  if (data == nullptr)
    raise_error("Could not find the frame base for \"%s\".", function->linkage_name);
  translate(e.indent, e.stream, "__zek_uintptr", name.c_str(), sym, pc, arch, used, addr_size, data,
            data + length, nullptr, per_cu, true, nesting + 1);
}

void translate(int indent, string_file *stream, const char *result_type, const char *result_name,
               symbol *sym, uint64_t pc, zekarch *arch, std::vector<bool> *used, unsigned addr_size,
               const uint8_t *start, const uint8_t *end, const char *initial,
               dwarf2_per_cu_data *per_cu, bool frame_base, int nesting) {
  // A frame base or CFA that names itself would nest without end.
  if (nesting > 8) raise_error("DWARF expression error: frame base nested too deeply");
  unsigned scope = ++scope_counter();
  bool big_endian = zekarch_byte_order(arch) == ZEKARCH_BIG;
  std::vector<insn_info> info;
  depth_result depth =
      compute_stack_depth(big_endian, addr_size, start, end, initial != nullptr, info);
  emitter outer{stream, indent};
  outer.line(std::string("__attribute__ ((unused)) ") + result_type + " " + result_name + ";\n");
  outer.line("{\n");
  emitter e{stream, indent + 2};

  if (depth.is_tls) {
    frame_info *frame = frames_available() ? get_selected_frame(nullptr) : nullptr;
    if (frame == nullptr)
      raise_error("Symbol \"%s\" cannot be used because there is no selected frame",
                  sym->linkage_name);
    value *val = read_var_value(sym, nullptr, frame);
    if (value_lval_const(val) != lval_memory)
      raise_error(
          "Symbol \"%s\" cannot be used for compilation evaluation as its address has "
          "not been found.",
          sym->linkage_name);
    report_warning(
        "Symbol \"%s\" is thread-local and currently can only be referenced from the "
        "current thread in compiled code.",
        sym->linkage_name);
    e.line(std::string(result_name) + " = " + hex16(value_address(val)) + ";\n");
    outer.line("}\n");
    return;
  }

  e.line("__zek_uintptr __zek_stack[" + std::to_string(depth.stack_depth) + "];\n");
  if (depth.need_tempvar) e.line("__zek_uintptr __zek_tmp;\n");
  e.line("int __zek_tos = -1;\n");
  if (initial != nullptr) e.push(initial);

  reader r{start, end, big_endian};
  while (r.p < end) {
    size_t here = static_cast<size_t>(r.p - start);
    unsigned op = *r.p++;
    std::string label;
    if (info[here].label)
      label = "__label_" + std::to_string(scope) + "_" + std::to_string(here) + ":;";
    stream->print_formatted("%*s%s/* %s */\n", e.indent, "", label.c_str(), op_name(op));
    auto target_label = [&](int64_t jump) {
      return "__label_" + std::to_string(scope) + "_" +
             std::to_string(static_cast<int64_t>(r.p - start) + jump);
    };
    if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
      e.push_const(op - DW_OP_lit0);
      continue;
    }
    if ((op >= DW_OP_reg0 && op <= DW_OP_reg31) || op == DW_OP_regx) {
      uint64_t dwreg = op == DW_OP_regx ? r.uleb() : op - DW_OP_reg0;
      require_alone_or_pieced(r.p, end, "DW_OP_regX");
      int regnum = dwarf_register_to_regnum_strict(arch, dwreg);
      // A frame base in a register is the register's contents.
      if (frame_base) {
        e.push(register_value(arch, used, regnum, 0));
      } else {
        note_register(arch, used, regnum);
        e.push("(__zek_uintptr) &__regs->" + compile_register_name_mangled(arch, regnum));
      }
      continue;
    }
    if ((op >= DW_OP_breg0 && op <= DW_OP_breg31) || op == DW_OP_bregx) {
      uint64_t dwreg = op == DW_OP_bregx ? r.uleb() : op - DW_OP_breg0;
      int64_t offset = r.sleb();
      int regnum = dwarf_register_to_regnum_strict(arch, dwreg);
      e.push(register_value(arch, used, regnum, offset));
      continue;
    }
    switch (op) {
      case DW_OP_addr: {
        uint64_t addr = r.fixed(addr_size);
        if (per_cu != nullptr && (r.p >= end || *r.p != DW_OP_GNU_push_tls_address))
          addr += per_cu_text_offset(per_cu);
        e.push_const(addr);
        break;
      }
      case DW_OP_const1u:
        e.push_const(r.fixed(1));
        break;
      case DW_OP_const1s:
        e.push_const(static_cast<uint64_t>(r.signed_fixed(1)));
        break;
      case DW_OP_const2u:
        e.push_const(r.fixed(2));
        break;
      case DW_OP_const2s:
        e.push_const(static_cast<uint64_t>(r.signed_fixed(2)));
        break;
      case DW_OP_const4u:
        e.push_const(r.fixed(4));
        break;
      case DW_OP_const4s:
        e.push_const(static_cast<uint64_t>(r.signed_fixed(4)));
        break;
      case DW_OP_const8u:
        e.push_const(r.fixed(8));
        break;
      case DW_OP_const8s:
        e.push_const(static_cast<uint64_t>(r.signed_fixed(8)));
        break;
      case DW_OP_constu:
        e.push_const(r.uleb());
        break;
      case DW_OP_consts:
        e.push_const(static_cast<uint64_t>(r.sleb()));
        break;
      case DW_OP_deref:
      case DW_OP_deref_size: {
        int size = op == DW_OP_deref ? static_cast<int>(addr_size) : static_cast<int>(r.fixed(1));
        const char *mode = mode_name_for_size(size);
        if (mode == nullptr) raise_error("Unsupported size %d in %s", size, op_name(op));
        e.unary(std::string("*((__zek_int_") + mode + " *) __zek_stack[__zek_tos])");
        break;
      }
      case DW_OP_dup:
        e.push("__zek_stack[__zek_tos]");
        break;
      case DW_OP_over:
        e.push("__zek_stack[__zek_tos - 1]");
        break;
      case DW_OP_pick:
        e.push("__zek_stack[__zek_tos - " + std::to_string(r.fixed(1)) + "]");
        break;
      case DW_OP_drop:
        e.line("--__zek_tos;\n");
        break;
      case DW_OP_swap:
        e.line("__zek_tmp = __zek_stack[__zek_tos - 1];\n");
        e.line("__zek_stack[__zek_tos - 1] = __zek_stack[__zek_tos];\n");
        e.line("__zek_stack[__zek_tos] = __zek_tmp;\n");
        break;
      case DW_OP_rot:
        e.line("__zek_tmp = __zek_stack[__zek_tos];\n");
        e.line("__zek_stack[__zek_tos] = __zek_stack[__zek_tos - 1];\n");
        e.line("__zek_stack[__zek_tos - 1] = __zek_stack[__zek_tos -2];\n");
        e.line("__zek_stack[__zek_tos - 2] = __zek_tmp;\n");
        break;
      case DW_OP_abs:
        e.unary(
            "((__zek_intptr) __zek_stack[__zek_tos]) < 0 ? -__zek_stack[__zek_tos] : "
            "__zek_stack[__zek_tos]");
        break;
      case DW_OP_neg:
        e.unary("-__zek_stack[__zek_tos]");
        break;
      case DW_OP_not:
        e.unary("~__zek_stack[__zek_tos]");
        break;
      case DW_OP_plus_uconst:
        e.unary("__zek_stack[__zek_tos] + " + hex(r.uleb()));
        break;
      case DW_OP_and:
        e.binary("__zek_stack[__zek_tos-1] & __zek_stack[__zek_tos]");
        break;
      case DW_OP_minus:
        e.binary("__zek_stack[__zek_tos-1] - __zek_stack[__zek_tos]");
        break;
      case DW_OP_mod:
        e.binary("__zek_stack[__zek_tos-1] % __zek_stack[__zek_tos]");
        break;
      case DW_OP_mul:
        e.binary("__zek_stack[__zek_tos-1] * __zek_stack[__zek_tos]");
        break;
      case DW_OP_or:
        e.binary("__zek_stack[__zek_tos-1] | __zek_stack[__zek_tos]");
        break;
      case DW_OP_plus:
        e.binary("__zek_stack[__zek_tos-1] + __zek_stack[__zek_tos]");
        break;
      case DW_OP_shl:
        e.binary("__zek_stack[__zek_tos-1] << __zek_stack[__zek_tos]");
        break;
      case DW_OP_shr:
        e.binary("__zek_stack[__zek_tos-1] >> __zek_stack[__zek_tos]");
        break;
      case DW_OP_xor:
        e.binary("__zek_stack[__zek_tos-1] ^ __zek_stack[__zek_tos]");
        break;
      case DW_OP_div:
        e.binary(
            "((__zek_intptr) __zek_stack[__zek_tos-1]) / ((__zek_intptr) __zek_stack[__zek_tos])");
        break;
      case DW_OP_shra:
        e.binary("((__zek_intptr) __zek_stack[__zek_tos-1]) >> __zek_stack[__zek_tos]");
        break;
      case DW_OP_eq:
      case DW_OP_ge:
      case DW_OP_gt:
      case DW_OP_le:
      case DW_OP_lt:
      case DW_OP_ne: {
        const char *cmp = op == DW_OP_eq   ? "=="
                          : op == DW_OP_ge ? ">="
                          : op == DW_OP_gt ? ">"
                          : op == DW_OP_le ? "<="
                          : op == DW_OP_lt ? "<"
                                           : "!=";
        e.binary(std::string("(((__zek_intptr) __zek_stack[__zek_tos-1]) ") + cmp +
                 " ((__zek_intptr) __zek_stack[__zek_tos]))");
        break;
      }
      case DW_OP_bra: {
        int64_t jump = r.signed_fixed(2);
        e.line("if ((( __zek_intptr) __zek_stack[__zek_tos--]) != 0) goto " + target_label(jump) +
               ";\n");
        break;
      }
      case DW_OP_skip: {
        int64_t jump = r.signed_fixed(2);
        e.line("goto " + target_label(jump) + ";\n");
        break;
      }
      case DW_OP_fbreg: {
        int64_t offset = r.sleb();
        std::string name = "__frame_base_" + std::to_string(static_cast<long>(r.p - start));
        translate_frame_base(e, name, sym, pc, arch, used, addr_size, per_cu, nesting);
        e.push(name + " + " + hex(static_cast<uint64_t>(offset)));
        break;
      }
      case DW_OP_call_frame_cfa: {
        int regnum = -1;
        LONGEST offset = 0;
        CORE_ADDR text_offset = 0;
        const zek_byte *cfa_start = nullptr, *cfa_end = nullptr;
        if (dwarf2_cfa_rule_for_pc(arch, pc, &regnum, &offset, &text_offset, &cfa_start,
                                   &cfa_end)) {
          e.push(register_value(arch, used, regnum, offset));
        } else {
          std::string name = "__cfa_" + std::to_string(static_cast<long>(r.p - start));
          std::string init = hex16(text_offset);
          translate(e.indent, stream, "__zek_uintptr", name.c_str(), sym, pc, arch, used, addr_size,
                    cfa_start, cfa_end, init.c_str(), per_cu, false, nesting + 1);
          e.push(name);
        }
        break;
      }
      case DW_OP_nop:
        break;
      default:
        raise_error("unhandled DWARF op: %s", op_name(op));
    }
  }
  e.line(std::string(result_name) + " = __zek_stack[__zek_tos];\n");
  outer.line("}\n");
}

}  // namespace

void dwarf_expr_to_c(string_file *stream, const char *result_name, symbol *sym, uint64_t pc,
                     zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                     const uint8_t *start, const uint8_t *end, dwarf2_per_cu_data *per_cu) {
  translate(2, stream, "__zek_uintptr", result_name, sym, pc, arch, registers_used, addr_size,
            start, end, nullptr, per_cu, false, 0);
}

void dwarf_bounds_to_c(string_file *stream, const char *result_name, const dynamic_prop *,
                       symbol *sym, uint64_t pc, zekarch *arch, std::vector<bool> *registers_used,
                       unsigned addr_size, const uint8_t *start, const uint8_t *end,
                       dwarf2_per_cu_data *per_cu) {
  translate(2, stream, "unsigned long ", result_name, sym, pc, arch, registers_used, addr_size,
            start, end, nullptr, per_cu, false, 0);
}

namespace {
class location_translator final : public compile_location_interface {
  void expr_to_c(string_file *stream, const char *result_name, symbol *sym, CORE_ADDR pc,
                 zekarch *arch, std::vector<bool> *registers_used, unsigned addr_size,
                 const zek_byte *start, const zek_byte *end, dwarf2_per_cu_data *per_cu) override {
    dwarf_expr_to_c(stream, result_name, sym, pc, arch, registers_used, addr_size, start, end,
                    per_cu);
  }
  void bounds_to_c(string_file *stream, const char *result_name, const dynamic_prop *prop,
                   symbol *sym, CORE_ADDR pc, zekarch *arch, std::vector<bool> *registers_used,
                   unsigned addr_size, const zek_byte *start, const zek_byte *end,
                   dwarf2_per_cu_data *per_cu) override {
    dwarf_bounds_to_c(stream, result_name, prop, sym, pc, arch, registers_used, addr_size, start,
                      end, per_cu);
  }
};
}  // namespace

void _install_compile_loc2c() {
  register_session_reset([] { scope_counter() = 0; });
  static location_translator answers;
  install_hooks<compile_location_interface>(answers);
}
