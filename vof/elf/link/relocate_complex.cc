// Self-describing relocations: expression symbols (STT_RELC, STT_SRELC)
// whose names are prefix-form expressions over symbols, sections, constants
// and the place, and the field a complex relocation's addend describes.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vof/elf/link/final_link.h"
#include "vof/target.h"

namespace {

constexpr size_t kMostText = 4096;
// Nesting beyond this is no expression a tool writes; it would only run the
// stack down.
constexpr unsigned kDeepest = 256;

struct expression {
  const char *text;
  const char *end;
  vof *input;
  vof_elf_final_link_state *state;
  vof_vma place;
  elf_symbol_record *locals;
  bool is_signed;
};

bool fail_invalid() {
  vof_set_error(vof_error_invalid_operation);
  return false;
}

vof_vma output_address(const vof_section *s) {
  return (s->output_section != nullptr ? s->output_section->vma : 0) + s->output_offset;
}

}  // namespace

bool _vof_elf_resolve_section_value(const char *name, vof *output, vof_vma *value) {
  size_t length = std::strlen(name);
  for (vof_section *s = output->first_section; s != nullptr; s = s->next) {
    size_t n = std::strlen(s->name);
    if (n == length && std::memcmp(s->name, name, n) == 0) {
      *value = s->vma;
      return true;
    }
    if (length == n + 4 && std::memcmp(s->name, name, n) == 0 &&
        std::strcmp(name + n, ".end") == 0) {
      *value = s->vma + s->size / vof_section_octets_per_byte(output, s);
      return true;
    }
  }
  return false;
}

bool _vof_elf_resolve_symbol_value(const char *name, vof *input, vof_elf_final_link_state *state,
                                   elf_symbol_record *locals, vof_vma *value) {
  vof_elf_file_data *t = elf_data_of(input);
  uint64_t count = state->local_sections.size();
  for (uint64_t i = 1; i < count && locals != nullptr; ++i) {
    const elf_symbol_record &sym = locals[i];
    if ((sym.st_info >> 4) != STB_LOCAL) continue;
    vof_section *section = state->local_sections[i];
    const char *candidate = vof_elf_symbol_name(input, &t->symtab_header, &sym, section);
    if (section == nullptr || std::strcmp(candidate, name) != 0) continue;
    *value = sym.st_value + (vof_is_const_section(section) ? 0 : output_address(section));
    return true;
  }
  vof_link_hash_entry *e = vof_link_hash_lookup(state->info->hash, name, false, false, true);
  if (e == nullptr || (e->type != link_hash_defined && e->type != link_hash_defweak)) return false;
  vof_section *section = e->u.def.section;
  *value = e->u.def.value + (vof_is_const_section(section) ? 0 : output_address(section));
  return true;
}

namespace {

bool evaluate(expression &x, unsigned depth, vof_vma *result);

vof_signed_vma sv(vof_vma v) { return vof_signed_vma(v); }
// Signed division of the one quotient that does not fit wraps, as the
// unsigned form does.
bool overflowing_quotient(vof_vma a, vof_vma b) { return sv(a) == INT64_MIN && sv(b) == -1; }

// The operators in the order they are recognised; for STT_SRELC symbols
// the marked ones compare, shift and divide signed.
struct operator_row {
  const char *text;
  bool unary;
  bool divides;
  vof_vma (*apply)(vof_vma a, vof_vma b, bool is_signed);
};

constexpr operator_row operators[] = {
    {"0-", true, false, [](vof_vma a, vof_vma, bool) { return vof_vma(0) - a; }},
    {"<<", false, false, [](vof_vma a, vof_vma b, bool) { return a << (b & 63); }},
    {">>", false, false,
     [](vof_vma a, vof_vma b, bool s) { return s ? vof_vma(sv(a) >> (b & 63)) : a >> (b & 63); }},
    {"==", false, false, [](vof_vma a, vof_vma b, bool) { return vof_vma(a == b); }},
    {"!=", false, false, [](vof_vma a, vof_vma b, bool) { return vof_vma(a != b); }},
    {"<=", false, false,
     [](vof_vma a, vof_vma b, bool s) { return vof_vma(s ? sv(a) <= sv(b) : a <= b); }},
    {">=", false, false,
     [](vof_vma a, vof_vma b, bool s) { return vof_vma(s ? sv(a) >= sv(b) : a >= b); }},
    {"&&", false, false, [](vof_vma a, vof_vma b, bool) { return vof_vma(a != 0 && b != 0); }},
    {"||", false, false, [](vof_vma a, vof_vma b, bool) { return vof_vma(a != 0 || b != 0); }},
    {"!", true, false, [](vof_vma a, vof_vma, bool) { return vof_vma(a == 0); }},
    {"%", false, true,
     [](vof_vma a, vof_vma b, bool s) {
       return s && !overflowing_quotient(a, b) ? vof_vma(sv(a) % sv(b)) : a % b;
     }},
    {"&", false, false, [](vof_vma a, vof_vma b, bool) { return a & b; }},
    {"*", false, false, [](vof_vma a, vof_vma b, bool) { return a * b; }},
    {"+", false, false, [](vof_vma a, vof_vma b, bool) { return a + b; }},
    {"-", false, false, [](vof_vma a, vof_vma b, bool) { return a - b; }},
    {"/", false, true,
     [](vof_vma a, vof_vma b, bool s) {
       return s && !overflowing_quotient(a, b) ? vof_vma(sv(a) / sv(b)) : a / b;
     }},
    {"<", false, false,
     [](vof_vma a, vof_vma b, bool s) { return vof_vma(s ? sv(a) < sv(b) : a < b); }},
    {">", false, false,
     [](vof_vma a, vof_vma b, bool s) { return vof_vma(s ? sv(a) > sv(b) : a > b); }},
    {"^", false, false, [](vof_vma a, vof_vma b, bool) { return a ^ b; }},
    {"|", false, false, [](vof_vma a, vof_vma b, bool) { return a | b; }},
    {"~", true, false, [](vof_vma a, vof_vma, bool) { return ~a; }},
};

bool read_name(expression &x, bool section_first, vof_vma *result) {
  char *after = nullptr;
  unsigned long length = std::strtoul(x.text, &after, 10);
  if (after == x.text || after >= x.end) return fail_invalid();
  const char *start = after + 1;  // the separator after the length
  if (length + 1 > kMostText || start > x.end || length > size_t(x.end - start))
    return fail_invalid();
  std::string name(start, length);
  x.text = start + length;
  vof *output = x.state->output;
  bool found =
      section_first
          ? (_vof_elf_resolve_section_value(name.c_str(), output, result) ||
             _vof_elf_resolve_symbol_value(name.c_str(), x.input, x.state, x.locals, result))
          : (_vof_elf_resolve_symbol_value(name.c_str(), x.input, x.state, x.locals, result) ||
             _vof_elf_resolve_section_value(name.c_str(), output, result));
  if (found) return true;
  _vof_report_error("undefined %s reference in complex symbol: %s",
                    section_first ? "section" : "symbol", name.c_str());
  return fail_invalid();
}

bool starts(const expression &x, const char *op) {
  size_t n = std::strlen(op);
  return size_t(x.end - x.text) >= n && std::memcmp(x.text, op, n) == 0;
}

bool binary(expression &x, unsigned depth, vof_vma *a, vof_vma *b) {
  if (!evaluate(x, depth + 1, a)) return false;
  if (x.text >= x.end) return fail_invalid();
  ++x.text;  // the separator between the operands
  return evaluate(x, depth + 1, b);
}

bool evaluate(expression &x, unsigned depth, vof_vma *result) {
  size_t remaining = size_t(x.end - x.text);
  if (remaining < 1 || remaining > kMostText || depth > kDeepest) return fail_invalid();
  char c = *x.text;
  if (c == '.') {
    ++x.text;
    *result = x.place;
    return true;
  }
  if (c == '#') {
    ++x.text;
    vof_vma v = 0;
    while (x.text < x.end && std::isxdigit(static_cast<unsigned char>(*x.text))) {
      char d = *x.text++;
      v = v * 16 + vof_vma(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
    }
    *result = v;
    return true;
  }
  if (c == 'S' || c == 's') {
    ++x.text;
    return read_name(x, c == 'S', result);
  }
  const operator_row *op = nullptr;
  for (const operator_row &row : operators)
    if (starts(x, row.text)) {
      op = &row;
      break;
    }
  if (op == nullptr) {
    _vof_report_error("unknown operator '%c' in complex symbol", c);
    return fail_invalid();
  }
  x.text += std::strlen(op->text);
  if (x.text < x.end && *x.text == ':') ++x.text;
  vof_vma a = 0;
  vof_vma b = 0;
  if (op->unary) {
    if (!evaluate(x, depth + 1, &a)) return false;
  } else if (!binary(x, depth, &a, &b)) {
    return false;
  }
  if (op->divides && b == 0) {
    _vof_report_error("division by zero in complex symbol");
    return fail_invalid();
  }
  *result = op->apply(a, b, x.is_signed);
  return true;
}

}  // namespace

bool _vof_elf_eval_complex_symbol(const char *text, vof *input, vof_elf_final_link_state *state,
                                  vof_vma place, elf_symbol_record *locals, bool is_signed,
                                  vof_vma *value) {
  size_t length = text != nullptr ? std::strlen(text) : 0;
  expression x{text, text + length, input, state, place, locals, is_signed};
  return evaluate(x, 0, value);
}

// ---------------------------------------------------------------------------
// The field of a complex relocation
// ---------------------------------------------------------------------------

namespace {

bool chunk_layout_ok(unsigned word_size, unsigned chunk_size) {
  return chunk_size != 0 && chunk_size <= 8 && chunk_size <= word_size &&
         word_size % chunk_size == 0 &&
         (chunk_size == 1 || chunk_size == 2 || chunk_size == 4 || chunk_size == 8);
}

vof_vma get_value(vof *file, const uint8_t *at, unsigned word_size, unsigned chunk_size) {
  vof_vma x = 0;
  for (unsigned done = 0; done < word_size; done += chunk_size) {
    vof_vma chunk;
    switch (chunk_size) {
      case 1:
        chunk = at[done];
        break;
      case 2:
        chunk = file->vector->data_get16(at + done);
        break;
      case 4:
        chunk = file->vector->data_get32(at + done);
        break;
      default:
        chunk = file->vector->data_get64(at + done);
        break;
    }
    x = (chunk_size == 8 ? 0 : x << (8 * chunk_size)) | chunk;
  }
  return x;
}

void put_value(vof *file, uint8_t *at, unsigned word_size, unsigned chunk_size, vof_vma x) {
  for (unsigned left = word_size; left >= chunk_size; left -= chunk_size) {
    uint8_t *p = at + left - chunk_size;
    switch (chunk_size) {
      case 1:
        *p = uint8_t(x);
        break;
      case 2:
        file->vector->data_put16(x & 0xffff, p);
        break;
      case 4:
        file->vector->data_put32(x & 0xffffffff, p);
        break;
      default:
        file->vector->data_put64(x, p);
        break;
    }
    x = chunk_size == 8 ? 0 : x >> (8 * chunk_size);
  }
}

}  // namespace

vof_reloc_status vof_elf_apply_complex_relocation(vof *file, vof_section *section,
                                                  uint8_t *contents, const elf_reloc_record *reloc,
                                                  vof_vma value) {
  uint64_t code = uint64_t(reloc->r_addend);
  unsigned start = code & 0x3f;
  unsigned length = (code >> 6) & 0x3f;
  unsigned word_size = (code >> 18) & 0xf;
  unsigned chunk_size = (code >> 22) & 0xf;
  bool lsb0 = (code >> 27) & 1;
  bool is_signed = (code >> 28) & 1;
  bool truncate = (code >> 29) & 1;
  vof_size_type limit = std::max(section->size, section->raw_size);
  vof_size_type at = reloc->r_offset * vof_section_octets_per_byte(file, section);
  int shift = lsb0 ? int(start) + 1 - int(length) : 8 * int(word_size) - int(start) - int(length);
  // A word that is not whole chunks, or a field outside the word, would have
  // the reader and writer step outside the relocated place.
  if (!chunk_layout_ok(word_size, chunk_size) || shift < 0 ||
      shift + int(length) > 8 * int(word_size) || at > limit || word_size > limit - at) {
    _vof_report_error(
        "%pB: complex relocation at offset %#lx in section `%pA' describes an "
        "impossible field",
        file, (unsigned long)reloc->r_offset, section);
    vof_set_error(vof_error_bad_value);
    return RELOC_OTHER;
  }
  vof_vma mask = length >= 64 ? ~vof_vma(0) : (vof_vma(1) << length) - 1;
  vof_vma word = get_value(file, contents + at, word_size, chunk_size);
  vof_reloc_status status = RELOC_OK;
  if (!truncate)
    status = vof_check_overflow(is_signed ? OVERFLOW_SIGNED : OVERFLOW_UNSIGNED, length, 0,
                                8 * word_size, value);
  word = (word & ~(mask << shift)) | ((value & mask) << shift);
  put_value(file, contents + at, word_size, chunk_size, word);
  return status;
}
