// Symbols live for the whole run in one chain (their output order) and one
// name table.  Label values are an offset into a frag until the frags get
// addresses; equated symbols keep their expression and resolve on demand.
#include "assembler/symbols.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "assembler/assembly.h"
#include "assembler/frags.h"
#include "assembler/hash.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "vof/symbol.h"

namespace {

symbols_state &run_state() { return *as_run().symbols; }

// Equates resolve through their operands by recursion; a chain or tree
// deeper than this is refused rather than the stack overrun.
constexpr int max_resolution_depth = 4000;

const char *operator_text(expr_op op) {
  switch (op) {
    case expr_op::uminus:
      return "-";
    case expr_op::bit_not:
      return "~";
    case expr_op::logical_not:
      return "!";
    case expr_op::multiply:
      return "*";
    case expr_op::divide:
      return "/";
    case expr_op::modulus:
      return "%";
    case expr_op::lshift:
      return "<<";
    case expr_op::rshift:
      return ">>";
    case expr_op::bit_ior:
      return "|";
    case expr_op::bit_or_not:
      return "|~";
    case expr_op::bit_xor:
      return "^";
    case expr_op::bit_and:
      return "&";
    case expr_op::add:
      return "+";
    case expr_op::subtract:
      return "-";
    case expr_op::eq:
      return "==";
    case expr_op::ne:
      return "!=";
    case expr_op::lt:
      return "<";
    case expr_op::le:
      return "<=";
    case expr_op::ge:
      return ">=";
    case expr_op::gt:
      return ">";
    case expr_op::logical_and:
      return "&&";
    case expr_op::logical_or:
      return "||";
    default:
      return "?";
  }
}

// Final values only: an operation invalid for its operands' sections, or a
// division by zero, named at the line that made an expression symbol, or
// by the name of the symbol being set.
void report_resolution_error(const asm_symbol *s, const resolved_value &r) {
  if (!run_state().resolution_reported.insert(s).second) return;
  std::string file;
  unsigned line = 0;
  bool anonymous = expression_symbol_origin(s, &file, &line);
  bool located = anonymous && !file.empty();
  std::string text;
  char buf[600];
  if (r.invalid_op == expr_op::illegal) {
    text = anonymous ? "division by zero" : "division by zero when setting `" + s->name + "'";
  } else {
    const char *op = operator_text(r.invalid_op);
    if (r.invalid_right == nullptr)
      std::snprintf(buf, sizeof buf, "invalid operand (%s section) for `%s'",
                    r.invalid_left->name.c_str(), op);
    else
      std::snprintf(buf, sizeof buf, "invalid operands (%s and %s sections) for `%s'",
                    r.invalid_left->name.c_str(), r.invalid_right->name.c_str(), op);
    text = buf;
    if (!anonymous) text += " when setting `" + s->name + "'";
  }
  if (located)
    as_error_at(file.c_str(), line, "%s", text.c_str());
  else
    as_error("%s", text.c_str());
}

}  // namespace

asm_symbol *symbol_pool::make() {
  if (used_ == capacity_) {
    // A short run takes little; a long one grows by blocks of 1,024.
    capacity_ = capacity_ == 0 ? 16 : std::min<size_t>(capacity_ * 2, 1024);
    blocks_.push_back(std::make_unique<asm_symbol[]>(capacity_));
    used_ = 0;
  }
  return &blocks_.back()[used_++];
}

namespace {
asm_symbol *new_symbol(const std::string &name, bool in_table) {
  asm_symbol *s = run_state().storage.make();
  s->name = name;
  s->section = as_run().frags->undefined_section;
  if (in_table) {
    if (!run_state().table) run_state().table = hash_make();
    hash_table *table = run_state().table.get();
    if (hash_change(table, name, s) == nullptr) {
      auto *key =
          static_cast<const char *>(obstack_copy(&table->storage, name.data(), name.size()));
      hash_put(table, std::string_view(key, name.size()), s);
    }
    run_state().chain.push_back(s);
    if (!as_run().settings->keep_locals && name.size() >= 2 && name[0] == '.' && name[1] == 'L') {
      s->mini = true;
      ++run_state().mini_created;
    }
  }
  return s;
}
}  // namespace

void init_symbol_tables() {
  if (!run_state().table) run_state().table = hash_make();
}

void convert_mini_symbol(asm_symbol *symbol) {
  if (symbol == nullptr || !symbol->mini) return;
  symbol->mini = false;
  ++run_state().mini_converted;
}

void print_symbol_statistics(FILE *stream) {
  std::fprintf(stream, "%lu mini local symbols created, %lu converted\n", run_state().mini_created,
               run_state().mini_converted);
}

std::vector<asm_symbol *> &symbol_chain() { return run_state().chain; }

asm_symbol *symbol_find_no_ref(const std::string &name) {
  if (!run_state().table) return nullptr;
  return static_cast<asm_symbol *>(hash_get(run_state().table.get(), name));
}

asm_symbol *symbol_find(const std::string &name) {
  asm_symbol *s = symbol_find_no_ref(name);
  if (s != nullptr && s->weakrefd) {
    s->weakrefd = false;
    s->weak = false;
  }
  return s;
}

void mark_symbol_used(asm_symbol *s) {
  // Weak-reference chains cannot loop (.weakref refuses to close one); the
  // bound only keeps a broken chain from hanging.
  for (int hops = 0; s != nullptr && hops < 10000; ++hops) {
    s->used = true;
    if (!s->weakrefr) break;
    s = s->expr.add_symbol;
  }
}

asm_symbol *symbol_clone(asm_symbol *s, bool replace) {
  asm_symbol *c = run_state().storage.make();
  *c = *s;
  c->is_section_symbol = false;
  c->vsym = nullptr;
  c->shadow = false;
  auto origin = run_state().expression_origins.find(s);
  if (origin != run_state().expression_origins.end())
    run_state().expression_origins[c] = origin->second;
  asm_symbol *shadow = c;
  if (replace) {
    // Redefinitions are mostly of recent symbols: search from the end.
    auto it = std::find(run_state().chain.rbegin(), run_state().chain.rend(), s);
    if (it != run_state().chain.rend()) *it = c;
    if (run_state().table && symbol_find_no_ref(s->name) == s)
      hash_change(run_state().table.get(), s->name, c);
    shadow = s;
  }
  shadow->shadow = true;
  if (!shadow->weak) shadow->global = false;
  return c;
}

asm_symbol *location_symbol() {
  if (run_state().location == nullptr) {
    run_state().location = new_symbol(".", false);
    run_state().location->section = as_run().frags->absolute_section;
    run_state().location->forward_ref = true;
  }
  return run_state().location;
}

namespace {
asm_symbol *clone_forward_walk(asm_symbol *s, bool is_forward, int depth) {
  if (s == run_state().location) return symbol_temp_new_now();
  if (s->forward_ref) is_forward = true;
  asm_symbol *left = s->expr.add_symbol, *right = s->expr.right_symbol;
  bool changed = false;
  // A deeper tree is left as it stands rather than walked without bound.
  if ((s->section == as_run().frags->expression_section || s->forward_ref) && !s->resolving &&
      depth < 200) {
    s->resolving = true;
    for (asm_symbol **operand : {&left, &right}) {
      asm_symbol *o = *operand;
      if (o == nullptr) continue;
      if (is_forward && o->volatile_) {
        asm_symbol *now = symbol_find_no_ref(o->name);
        if (now != nullptr) o = now;
      }
      o = clone_forward_walk(o, is_forward, depth + 1);
      if (o != *operand) {
        *operand = o;
        changed = true;
      }
    }
    s->resolving = false;
  }
  if (!s->forward_ref && !changed) return s;
  asm_symbol *c = symbol_clone(s, false);
  c->resolving = false;
  // The copy is the value in force here: later uses do not re-read it.
  c->forward_ref = false;
  c->expr.add_symbol = left;
  c->expr.right_symbol = right;
  return c;
}
}  // namespace

asm_symbol *clone_forward_reference(asm_symbol *s, bool is_forward) {
  return clone_forward_walk(s, is_forward, 0);
}

asm_symbol *symbol_find_or_make(const std::string &name) {
  if (asm_symbol *s = symbol_find(name)) return s;
  return new_symbol(name, true);
}

asm_symbol *make_expr_symbol(const expression_value &e) {
  asm_symbol *s = new_symbol(".Lexpr" + std::to_string(run_state().temp_counter++), false);
  s->section = as_run().frags->expression_section;
  s->expr = e;
  source_location here = current_source_location();
  std::string file = here.known ? here.file : std::string();
  if (run_state().origin_files.empty() || run_state().origin_files.back() != file)
    run_state().origin_files.push_back(file);
  run_state().expression_origins[s] = {uint32_t(run_state().origin_files.size() - 1),
                                       here.known ? here.line : 0};
  return s;
}

bool expression_symbol_origin(const asm_symbol *s, std::string *file, unsigned *line) {
  auto it = run_state().expression_origins.find(s);
  if (it == run_state().expression_origins.end()) return false;
  *file = run_state().origin_files[it->second.first];
  *line = it->second.second;
  return true;
}

void symbol_set_at_now(asm_symbol *s) {
  s->section = as_run().frags->now_section;
  if (as_run().frags->now_section == as_run().frags->absolute_section) {
    s->at_frag = nullptr;
    s->value = as_run().frags->absolute_offset;
  } else {
    s->at_frag = frag_now();
    s->value = int64_t(frag_now_fix());
  }
}

asm_symbol *symbol_temp_new_now() {
  asm_symbol *s = new_symbol(".L.", false);
  symbol_set_at_now(s);
  s->is_label = true;
  return s;
}

asm_symbol *define_label(const std::string &name) {
  if (name.size() < 2 || name[0] != '.' || name[1] != 'L') run_state().dollar_defined.clear();
  asm_symbol *s = symbol_find_or_make(name);
  if (s->weakrefr) {
    // A label of the alias's name makes it an ordinary symbol.
    s->weakrefr = false;
    s->expr = expression_value{};
  }
  if (s->volatile_ && symbol_defined(s)) {
    // Earlier uses keep the value set before; the label is a new symbol.
    s = symbol_clone(s, true);
    s->volatile_ = false;
    s->section = as_run().frags->undefined_section;
    s->at_frag = nullptr;
    s->value = 0;
    s->is_label = false;
    s->expr = expression_value{};
  }
  if (s->is_common && s->value != 0) {
    // A label for a common symbol in .data turns it into initialised data;
    // in .bss it only makes a larger common; elsewhere it is a redefinition.
    if (as_run().frags->now_section->name == ".data") {
      s->is_common = false;
    } else if (as_run().frags->now_section->name == ".bss") {
      int64_t here = int64_t(frag_now_fix());
      if (here > s->value) s->value = here;
      return s;
    } else {
      as_error("symbol `%s' is already defined as \"%s\"/%s%ld", name.c_str(), "*COM*", "",
               long(s->value));
      return s;
    }
  }
  if (symbol_defined(s) && !s->volatile_) {
    // A second definition at exactly the same place is no redefinition.
    bool here = s->is_label && s->section == as_run().frags->now_section &&
                (as_run().frags->now_section == as_run().frags->absolute_section
                     ? s->at_frag == nullptr && s->value == as_run().frags->absolute_offset
                     : s->at_frag == frag_now() && s->value == int64_t(frag_now_fix()));
    if (!here) as_error("symbol `%s' is already defined", name.c_str());
    return s;
  }
  symbol_set_at_now(s);
  s->is_label = true;
  s->expr = expression_value{};
  if (asm_symbol *common = as_run().frags->open_mri_common) {
    // Inside an MRI common block a label is an offset into the block.
    convert_mini_symbol(s);
    s->section = as_run().frags->expression_section;
    s->at_frag = nullptr;
    s->value = 0;
    s->is_label = false;
    s->expr.op = expr_op::symbol;
    s->expr.add_symbol = common;
    s->expr.add_number = common->value;
    s->mri_common = true;
  }
  if (run_state().label_defined != nullptr) run_state().label_defined(s);
  return s;
}

asm_symbol *section_symbol(section_info *section) {
  if (section->section_symbol == nullptr) {
    asm_symbol *s = new_symbol(section->name, false);
    s->section = section;
    s->is_section_symbol = true;
    s->is_label = true;
    s->resolved = true;
    section->section_symbol = s;
    if (section->vsec != nullptr) s->vsym = section->vsec->symbol;
  }
  return section->section_symbol;
}

// ".L", the label's digits (none for 0), byte 2, the instance's digits
// (none for 0).
std::string fb_label_name(long n, bool forward) {
  long instance = run_state().fb_instances[n] + (forward ? 1 : 0);
  std::string name = ".L";
  if (n != 0) name += std::to_string(n);
  name += '\002';
  if (instance != 0) name += std::to_string(instance);
  return name;
}

void fb_label_define(long n) {
  ++run_state().fb_instances[n];
  define_label(fb_label_name(n, false));
}

// ".L", the label's digits (none for 0), byte 1, the instance's digits.
std::string dollar_label_name(long n, bool next) {
  long instance = run_state().dollar_instances[n] + (next ? 1 : 0);
  std::string name = ".L";
  if (n != 0) name += std::to_string(n);
  name += '\001';
  if (instance != 0) name += std::to_string(instance);
  return name;
}

bool dollar_label_defined(long n) {
  auto it = run_state().dollar_defined.find(n);
  return it != run_state().dollar_defined.end() && it->second;
}

void record_dollar_label(long n) {
  ++run_state().dollar_instances[n];
  run_state().dollar_defined[n] = true;
}

// «.L1\0022» reads as «"1" (instance number 2 of a fb label)»; byte 1 in
// place of byte 2 makes it a dollar label.  Other names stay as they are.
std::string readable_local_label_name(const std::string &name) {
  size_t i = name.size() > 0 && name[0] == '.' ? 1 : 0;
  if (i >= name.size() || name[i] != 'L') return name;
  size_t digits = ++i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  if (i >= name.size() || (name[i] != '\001' && name[i] != '\002')) return name;
  size_t marker = i++;
  size_t instance = i;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
  if (i != name.size()) return name;
  auto number = [&](size_t from, size_t to) {
    long v = 0;
    for (size_t k = from; k < to && v < 100000000; ++k) v = v * 10 + (name[k] - '0');
    return v;
  };
  char buf[120];
  std::snprintf(buf, sizeof buf, "\"%ld\" (instance number %ld of a %s label)",
                number(digits, marker), number(instance, name.size()),
                name[marker] == '\001' ? "dollar" : "fb");
  return buf;
}

void copy_symbol_attributes(asm_symbol *to, const asm_symbol *from) {
  if (to == from) return;
  constexpr uint32_t copied = SYM_FUNCTION | SYM_OBJECT | SYM_INDIRECT_FUNCTION;
  // .comm and the like record the object type as the ELF type.
  uint32_t flags = from->elf_flags | (from->elf_type == 1 ? uint32_t(SYM_OBJECT) : 0u) |
                   (from->elf_type == 2 ? uint32_t(SYM_FUNCTION) : 0u);
  to->elf_flags = (to->elf_flags & ~copied) | (flags & copied);
  if (to->elf_type == 1 || to->elf_type == 2) to->elf_type = 0;
  to->has_size = from->has_size;
  to->size_expr = from->size_expr;
}

bool symbol_defined(const asm_symbol *s) {
  return s->section != as_run().frags->undefined_section && !s->is_common;
}

bool symbol_is_local(const asm_symbol *s) {
  if (s->global || s->weak) return false;
  if (s->compact) return true;
  // --strip-local-absolute: absolute values that nothing exports stay out.
  if (as_run().settings->strip_local_absolute && s->section == as_run().frags->absolute_section &&
      s->elf_type != 4)
    return true;
  if (s->name.find_first_of("\001\002") != std::string::npos) return true;
  if (as_run().settings->keep_locals) return false;
  return s->name.size() >= 2 && s->name[0] == '.' && s->name[1] == 'L';
}

// A symbol that a thread-local relocation refers to becomes a TLS symbol;
// a function or a variable of an ordinary section cannot be one.
void symbol_make_thread_local(asm_symbol *s) {
  if (s->is_common && s->elf_type == 6) return;
  if (s->elf_type == 2 || (s->elf_flags & SYM_FUNCTION) != 0)
    as_error("Accessing function `%s' as thread-local object", s->name.c_str());
  else if (symbol_defined(s) && !s->section->pseudo && (s->section->flags & THREAD_LOCAL) == 0)
    as_error("Accessing `%s' as thread-local object", s->name.c_str());
  else
    s->elf_type = 6;
}

// Indirect functions keep their symbol even when local: the linker must see
// the IFUNC binding, not a section offset.
bool symbol_needs_reloc(const asm_symbol *s, bool strict) {
  return s->section == as_run().frags->undefined_section || s->is_common ||
         (strict && (s->weak || s->global)) || (s->elf_flags & SYM_INDIRECT_FUNCTION) != 0;
}

resolved_value resolve_symbol_value(asm_symbol *s) {
  resolved_value r;
  if (s->is_common) {
    r.section = as_run().frags->undefined_section;
    r.base = s;
    return r;
  }
  if (s->weakrefr) {
    // The alias stands for its target (chains cannot loop).
    r = resolve_symbol_value(s->expr.add_symbol);
    r.value += s->expr.add_number;
    return r;
  }
  if (s->section != as_run().frags->expression_section) {
    r.section = s->section;
    if (s->section == as_run().frags->undefined_section) {
      r.base = s;
      return r;
    }
    r.value = s->value;
    if (s->at_frag != nullptr) r.value += int64_t(s->at_frag->address);
    if (s->section->pseudo || !run_state().symbols_final) r.base = nullptr;
    return r;
  }
  // Once values are final a loop is reported once, where it is found; the
  // symbol then stands for 0 so that the rest of the loop resolves quietly.
  // `resolved` marks exactly that state: other symbols resolve on demand.
  if (s->resolved) {
    r.section = as_run().frags->absolute_section;
    return r;
  }
  if (s->resolving) {
    r.section = as_run().frags->absolute_section;
    if (!run_state().symbols_final) {
      r.ok = false;
      return r;
    }
    as_error("symbol definition loop encountered at `%s'", s->name.c_str());
    s->resolved = true;
    return r;
  }
  if (run_state().symbols_final) {
    auto kept = run_state().final_values.find(s);
    if (kept != run_state().final_values.end()) return kept->second;
  }
  if (run_state().resolution_depth >= max_resolution_depth) {
    // Unwound to the outermost symbol, which the message then names.
    run_state().resolution_too_deep = true;
    r.section = as_run().frags->absolute_section;
    r.ok = false;
    return r;
  }
  s->resolving = true;
  ++run_state().resolution_depth;
  r = resolve_expression(s->expr);
  --run_state().resolution_depth;
  s->resolving = false;
  // Every symbol on a path that went too deep stands for 0 once values are
  // final, so that the next symbol of a long chain does not walk it again.
  if (run_state().resolution_too_deep && run_state().symbols_final) s->resolved = true;
  if (run_state().resolution_too_deep && run_state().resolution_depth == 0) {
    run_state().resolution_too_deep = false;
    r = resolved_value{};
    r.section = as_run().frags->absolute_section;
    if (!run_state().symbols_final) {
      r.ok = false;
      return r;
    }
    // Said once; the symbol stands for 0 from now on.
    if (!run_state().resolution_depth_reported)
      as_error("symbol definition nested too deeply at `%s' (limit %d)", s->name.c_str(),
               max_resolution_depth);
    run_state().resolution_depth_reported = true;
    s->resolved = true;
    return r;
  }
  if (run_state().symbols_final && (r.invalid_op != expr_op::illegal || r.divided_by_zero)) {
    report_resolution_error(s, r);
    if (r.invalid_op != expr_op::illegal) {
      // Reported; the symbol stands for 0 from now on.
      s->resolved = true;
      r = resolved_value{};
      r.section = as_run().frags->absolute_section;
    }
    r.divided_by_zero = false;
  }
  r.invalid_op = expr_op::illegal;
  // An equate that is another name for a symbol defined later takes that
  // symbol's type and size once they are known.
  if (run_state().symbols_final && s->expr.op == expr_op::symbol && s->expr.add_number == 0 &&
      s->expr.add_symbol != nullptr)
    copy_symbol_attributes(s, s->expr.add_symbol);
  if (run_state().symbols_final && !run_state().resolution_too_deep && !s->resolved)
    run_state().final_values.emplace(s, r);
  return r;
}

int64_t apply_operator(expr_op op, int64_t l, int64_t r) {
  uint64_t ul = uint64_t(l), ur = uint64_t(r);
  switch (op) {
    case expr_op::multiply:
      return int64_t(ul * ur);
    case expr_op::divide:
      return r == -1 ? int64_t(0 - ul) : l / r;
    case expr_op::modulus:
      return r == -1 ? 0 : l % r;
    case expr_op::lshift:
      return int64_t(ul << ur);
    case expr_op::rshift:
      return int64_t(ul >> ur);
    case expr_op::bit_ior:
      return l | r;
    case expr_op::bit_or_not:
      return l | ~r;
    case expr_op::bit_xor:
      return l ^ r;
    case expr_op::bit_and:
      return l & r;
    case expr_op::add:
      return int64_t(ul + ur);
    case expr_op::subtract:
      return int64_t(ul - ur);
    case expr_op::eq:
      return l == r ? -1 : 0;
    case expr_op::ne:
      return l != r ? -1 : 0;
    case expr_op::lt:
      return l < r ? -1 : 0;
    case expr_op::le:
      return l <= r ? -1 : 0;
    case expr_op::ge:
      return l >= r ? -1 : 0;
    case expr_op::gt:
      return l > r ? -1 : 0;
    case expr_op::logical_and:
      return l && r;
    case expr_op::logical_or:
      return l || r;
    default:
      return 0;
  }
}

resolved_value resolve_expression(const expression_value &e) {
  resolved_value r;
  switch (e.op) {
    case expr_op::constant:
      r.section = as_run().frags->absolute_section;
      r.value = e.add_number;
      return r;
    case expr_op::absent:
    case expr_op::illegal:
      r.section = as_run().frags->absolute_section;
      return r;
    case expr_op::register_:
      r.section = as_run().frags->register_section;
      r.value = e.add_number;
      return r;
    case expr_op::symbol: {
      r = resolve_symbol_value(e.add_symbol);
      r.value += e.add_number;
      return r;
    }
    default:
      break;
  }
  resolved_value left = e.add_symbol ? resolve_symbol_value(e.add_symbol) : resolved_value{};
  if (!e.add_symbol) left.section = as_run().frags->absolute_section;
  if (e.op == expr_op::uminus || e.op == expr_op::bit_not || e.op == expr_op::logical_not) {
    if (left.section != as_run().frags->absolute_section) {
      r.ok = false;
      r.section = as_run().frags->expression_section;
      if (left.ok && e.op != expr_op::logical_not) {
        r.invalid_op = e.op;
        r.invalid_left = left.section;
      }
      return r;
    }
    r.section = as_run().frags->absolute_section;
    r.value = e.op == expr_op::uminus    ? -left.value
              : e.op == expr_op::bit_not ? ~left.value
                                         : left.value == 0;
    return r;
  }
  resolved_value right = e.right_symbol ? resolve_symbol_value(e.right_symbol) : resolved_value{};
  if (!e.right_symbol) right.section = as_run().frags->absolute_section;
  if (e.op == expr_op::add && right.section == as_run().frags->absolute_section) {
    r = left;
    r.value += right.value + e.add_number;
    return r;
  }
  if (e.op == expr_op::add && left.section == as_run().frags->absolute_section) {
    r = right;
    r.value += left.value + e.add_number;
    return r;
  }
  if (e.op == expr_op::subtract && right.section == as_run().frags->absolute_section) {
    r = left;
    r.value -= right.value;
    r.value += e.add_number;
    return r;
  }
  if (e.op == expr_op::subtract && left.section == right.section && left.base == right.base &&
      (as_run().symbols->symbols_final || as_run().symbols->symbols_relaxing)) {
    r.section = as_run().frags->absolute_section;
    r.value = left.value - right.value + e.add_number;
    return r;
  }
  if (left.section == as_run().frags->absolute_section &&
      right.section == as_run().frags->absolute_section) {
    r.section = as_run().frags->absolute_section;
    int64_t rv = right.value;
    if ((e.op == expr_op::divide || e.op == expr_op::modulus) && rv == 0) {
      rv = 1;
      r.divided_by_zero = true;
    }
    r.value = apply_operator(e.op, left.value, rv) + e.add_number;
    return r;
  }
  r.ok = false;
  r.section = as_run().frags->expression_section;
  if (left.ok && right.ok && left.section != as_run().frags->expression_section &&
      right.section != as_run().frags->expression_section) {
    r.invalid_op = e.op;
    r.invalid_left = left.section;
    r.invalid_right = right.section;
  }
  return r;
}

template struct state_deleter<symbols_state>;
template owned_state<symbols_state> make_state<symbols_state>();
