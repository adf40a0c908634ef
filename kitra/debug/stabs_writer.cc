// The symbol side of the stabs writer: the entry point, the string table,
// and the callbacks for units, source files, functions, parameters, blocks,
// line numbers, variables, typedefs, tags and constants.
#include "kitra/debug/stabs_writer.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "kitra/debug/stabs_reader.h"
#include "libmoru/strutil.h"
#include "libtools/tool_base.h"
#include "vof/file.h"
#include "vof/target.h"

namespace {

// The walk carries its handle as void * and passes it back untouched, so p must be the
// stab_writer_state given to debug_write_all_units.
stab_writer_state *S(void *p) { return static_cast<stab_writer_state *>(p); }

// Serves both a new unit and a further source file, since the table puts it in its first two
// slots. The name pointer is kept, not copied, so it must outlive the line entries that
// stab_lineno compares with it.
bool stab_begin_unit(void *p, const char *filename) {
  stab_writer_state *s = S(p);
  s->lineno_filename = filename;
  return stab_emit_symbol(s, N_SOL, 0, 0, filename);
}

// Pops the return type the walk wrote just before, so a global main returning type 3 becomes
// "main:F3" and a non-global one "main:f3".
bool stab_start_function(void *p, const char *name, bool global) {
  stab_writer_state *s = S(p);
  // The previous function must have closed its outermost block and had its address filled in;
  // otherwise fun_offset would be overwritten and that symbol would keep the value 0.
  STAB_CHECK(s->nesting == 0 && s->fun_offset == -1);
  STAB_CHECK(s->type_stack != nullptr);
  std::string text =
      std::string(name != nullptr ? name : "") + ":" + (global ? "F" : "f") + stab_pop_type(s);
  // The start address is not known here, so the symbol goes out with value 0 and stab_begin_block
  // patches it. The offset is taken before the emit, because the emit grows the buffer.
  s->fun_offset = static_cast<long>(s->symbols.size());
  return stab_emit_symbol(s, N_FUN, 0, 0, text.c_str());
}

// The letter and the symbol type are chosen together: 'p' and 'v' share N_PSYM, and 'P' and 'a'
// share N_RSYM, so the letter alone tells a plain parameter from a reference. A stack parameter
// argc of type 1 becomes "argc:p1".
bool stab_record_parameter(void *p, const char *name, debug_parm_kind kind, uint64_t value) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  std::string type = stab_pop_type(s);
  char letter;
  int stab;
  switch (kind) {
    case DEBUG_PARM_STACK:
      letter = 'p';
      stab = N_PSYM;
      break;
    case DEBUG_PARM_REG:
      letter = 'P';
      stab = N_RSYM;
      break;
    case DEBUG_PARM_REFERENCE:
      letter = 'v';
      stab = N_PSYM;
      break;
    case DEBUG_PARM_REF_REG:
      letter = 'a';
      stab = N_RSYM;
      break;
    default:
      return stab_internal_error("parameter kind", __LINE__);
  }
  std::string text = std::string(name != nullptr ? name : "") + ":" + letter + type;
  return stab_emit_symbol(s, stab, 0, value, text.c_str());
}

// Turns the type on top of the stack into a variable symbol; a global x of type 1 becomes "x:G1".
// File statics and local statics share N_STSYM and differ just in the letter.
bool stab_record_variable(void *p, const char *name, debug_var_kind kind, uint64_t value) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  std::string type = stab_pop_type(s);
  const char *letter;
  int stab;
  switch (kind) {
    case DEBUG_VAR_GLOBAL:
      letter = "G";
      stab = N_GSYM;
      break;
    case DEBUG_VAR_STATIC:
      letter = "S";
      stab = N_STSYM;
      break;
    case DEBUG_VAR_LOCAL_STATIC:
      letter = "V";
      stab = N_STSYM;
      break;
    // With type_index at 7, a local q whose type text is "*1" becomes "q:7=*1" and the counter
    // moves to 8. A text that already starts with a digit, such as "3", is left alone and uses up
    // no number.
    case DEBUG_VAR_LOCAL:
      letter = "";
      stab = N_LSYM;
      // A bare local needs a number before its type, or it reads as one.
      if (type.empty() || type[0] < '0' || type[0] > '9')
        type = std::to_string(s->type_index++) + "=" + type;
      break;
    case DEBUG_VAR_REGISTER:
      letter = "r";
      stab = N_RSYM;
      break;
    default:
      return stab_internal_error("variable kind", __LINE__);
  }
  std::string text = std::string(name != nullptr ? name : "") + ":" + letter + type;
  return stab_emit_symbol(s, stab, 0, value, text.c_str());
}

// Overwrites the value field, 8 bytes into the 12-byte symbol that starts at offset. Callers keep
// offsets instead of pointers because the symbol vector may move when it grows.
void put32_at(stab_writer_state *s, long offset, uint64_t value) {
  s->output->vector->data_put32(value & 0xffffffff, s->symbols.data() + offset + 8);
}

// Also delivers the addresses that earlier symbols were waiting for, so it must run after the
// function symbol is emitted.
bool stab_begin_block(void *p, uint64_t address) {
  stab_writer_state *s = S(p);
  // The first block of the whole walk gives the opening N_SO its address; resetting the offset to
  // -1 keeps later blocks from changing it.
  if (s->so_offset != -1) {
    put32_at(s, s->so_offset, address);
    s->so_offset = -1;
  }
  if (s->fun_offset != -1) {
    put32_at(s, s->fun_offset, address);
    s->fun_offset = -1;
  }
  // The outermost block stands for the function itself and gets no bracket symbols. Its address
  // becomes the base from which brackets and line entries are measured.
  if (s->nesting++ == 0) {
    s->fnaddr = address;
    return true;
  }
  // A bracket still held back belongs to the enclosing block, whose variables are out by now, so
  // it is emitted before the nested one takes its place.
  if (s->pending_lbrac_set && !stab_emit_symbol(s, N_LBRAC, 0, s->pending_lbrac, nullptr))
    return false;
  // The bracket is held back so that the block's own variables come before it. With fnaddr 0x1000,
  // a block at 0x1010 waits as 0x10.
  s->pending_lbrac = address - s->fnaddr;
  s->pending_lbrac_set = true;
  return true;
}

// Closes the innermost open block. The highest address seen here or in stab_lineno ends up in the
// closing N_SO.
bool stab_end_block(void *p, uint64_t address) {
  stab_writer_state *s = S(p);
  if (address > s->last_text_address) s->last_text_address = address;
  // A block without a nested one still has its N_LBRAC waiting, and that must precede its N_RBRAC.
  if (s->pending_lbrac_set) {
    if (!stab_emit_symbol(s, N_LBRAC, 0, s->pending_lbrac, nullptr)) return false;
    s->pending_lbrac_set = false;
  }
  STAB_CHECK(s->nesting > 0);
  // Reaching 0 means the outermost block has closed; as it had no N_LBRAC, it gets no N_RBRAC.
  if (--s->nesting == 0) return true;
  return stab_emit_symbol(s, N_RBRAC, 0, address - s->fnaddr, nullptr);
}

// Nothing is left to emit: stab_begin_block has cleared fun_offset and stab_end_block has brought
// nesting back to 0.
bool stab_finish_function(void *) { return true; }

bool stab_lineno(void *p, const char *filename, uint64_t lineno, uint64_t address) {
  stab_writer_state *s = S(p);
  // stab_begin_unit must have run first, since it sets the name compared below.
  STAB_CHECK(s->lineno_filename != nullptr);
  if (address > s->last_text_address) s->last_text_address = address;
  // A change of source file is announced once, before the first line entry that belongs to it.
  if (file_name_compare(filename, s->lineno_filename) != 0) {
    if (!stab_emit_symbol(s, N_SOL, 0, address, filename)) return false;
    s->lineno_filename = filename;
  }
  // The line number travels in desc and the address as a distance from the function start: 0x1024
  // with fnaddr 0x1000 is stored as 0x24.
  return stab_emit_symbol(s, N_SLINE, static_cast<int>(lineno), address - s->fnaddr, nullptr);
}

bool stab_define_typedef(void *p, const char *name) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && name != nullptr);
  // Index and size must be read before the pop, which takes the entry off the stack.
  long index = s->type_stack->index;
  unsigned size = s->type_stack->size;
  std::string type = stab_pop_type(s);
  std::string text;
  // A type without a positive number gets one here, so that later uses of the name have something
  // to refer to. With type_index at 9, "*1" under the name ptr gives "ptr:t9=*1"; a type numbered
  // 4 with text "4" gives "ptr:t4".
  if (index <= 0) {
    index = s->type_index++;
    text = std::string(name) + ":t" + std::to_string(index) + "=" + type;
  } else {
    text = std::string(name) + ":t" + type;
  }
  if (!stab_emit_symbol(s, N_LSYM, 0, 0, text.c_str())) return false;
  // Recorded once the symbol is out; a second typedef of the same name replaces the earlier entry.
  s->typedef_hash[name] = {index, size};
  return true;
}

// The popped text follows ":T" unchanged, and unlike a typedef a tag leaves no entry in
// typedef_hash.
bool stab_define_tag(void *p, const char *tag) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr && tag != nullptr);
  std::string text = std::string(tag) + ":T" + stab_pop_type(s);
  return stab_emit_symbol(s, N_LSYM, 0, 0, text.c_str());
}

// Needs no type on the stack; LIMIT with value -5 becomes "LIMIT:c=i-5".
bool stab_integer_constant(void *p, const char *name, int64_t value) {
  std::string text = std::string(name != nullptr ? name : "") + ":c=i" + std::to_string(value);
  return stab_emit_symbol(S(p), N_LSYM, 0, 0, text.c_str());
}

bool stab_floating_constant(void *p, const char *name, double value) {
  char buf[64];
  // The buffer is ample: %g with its default precision yields about a dozen characters even for
  // the largest exponents.
  std::snprintf(buf, sizeof buf, "%g", value);
  // Written with the descriptor the reader takes for reals ('r'); an 'f'
  // here would make the copy unreadable.
  std::string text = std::string(name != nullptr ? name : "") + ":c=r" + buf;
  return stab_emit_symbol(S(p), N_LSYM, 0, 0, text.c_str());
}

// The type text comes before the value, so RED of type 4 with value 0 becomes "RED:c=e4,0".
bool stab_typed_constant(void *p, const char *name, int64_t value) {
  stab_writer_state *s = S(p);
  STAB_CHECK(s->type_stack != nullptr);
  std::string text = std::string(name != nullptr ? name : "") + ":c=e" + stab_pop_type(s) + "," +
                     std::to_string(value);
  return stab_emit_symbol(s, N_LSYM, 0, 0, text.c_str());
}

}  // namespace

// The result is false on every call, so a caller can report and fail in one return statement, as
// STAB_CHECK does.
bool stab_internal_error(const char *condition, int line) {
  std::fprintf(stderr, "%s:%d: internal error: %s\n", __FILE__, line, condition);
  return false;
}

// Appends one 12-byte symbol. A null string stores offset 0, the lone zero byte that opens the
// string table; equal strings share one offset.
bool stab_emit_symbol(stab_writer_state *s, int type, int desc, uint64_t value,
                      const char *string) {
  long strx = 0;
  if (string != nullptr) {
    auto [it, fresh] = s->string_hash.try_emplace(string, -1);
    // Offsets start at 1 and count the terminating zero: "main.c" lands at 1 and the next new
    // string at 1 + 6 + 1 = 8.
    if (fresh) {
      it->second = static_cast<long>(s->strings_size);
      // The list points at the map's own key. An unordered_map does not move its elements when it
      // rehashes, so the pointer stays good as long as nothing is erased.
      s->string_list.push_back(&it->first);
      s->strings_size += it->first.size() + 1;
    }
    strx = it->second;
  }
  size_t at = s->symbols.size();
  s->symbols.resize(at + 12);
  // Taken after the resize, which may have moved the buffer.
  uint8_t *sym = s->symbols.data() + at;
  const vof_format_vector *v = s->output->vector;
  // The layout is string offset in bytes 0 to 3, type in 4, zero in 5, desc in 6 and 7, value in 8
  // to 11. Wider arguments keep just their low bits.
  v->data_put32(static_cast<uint64_t>(strx) & 0xffffffff, sym);
  sym[4] = static_cast<uint8_t>(type);
  sym[5] = 0;
  v->data_put16(static_cast<uint64_t>(desc) & 0xffff, sym + 6);
  v->data_put32(value & 0xffffffff, sym + 8);
  return true;
}

// The entries are matched to debug_writer_ops by position. Several neighbours have the same
// signature, such as the const and volatile callbacks, so the compiler would not notice if they
// were swapped.
const debug_writer_ops stabs_writer_ops = {
    stab_begin_unit,
    stab_begin_unit,
    stab_unknown_type,
    stab_void_kind_type,
    stab_int_type,
    stab_floating_type,
    stab_complex_float_type,
    stab_boolean_type,
    stab_enum_type,
    stab_pointer_to_type,
    stab_function_of_type,
    stab_reference_to_type,
    stab_subrange_type,
    stab_array_of_type,
    stab_set_of_type,
    stab_member_offset_type,
    stab_member_function_type,
    stab_const_qualified_type,
    stab_volatile_qualified_type,
    stab_begin_struct_type,
    stab_struct_field,
    stab_end_struct_type,
    stab_start_class_type,
    stab_class_static_member,
    stab_class_baseclass,
    stab_class_start_method,
    stab_class_method_entry,
    stab_class_static_method_entry,
    stab_class_end_method,
    stab_end_class_type,
    stab_typedef_type,
    stab_tagged_type_ref,
    stab_define_typedef,
    stab_define_tag,
    stab_integer_constant,
    stab_floating_constant,
    stab_typed_constant,
    stab_record_variable,
    stab_start_function,
    stab_record_parameter,
    stab_begin_block,
    stab_end_block,
    stab_finish_function,
    stab_lineno,
};

// The two result vectors are assigned after the last check, so a failed walk leaves them as they
// were.
bool write_stabs_in_sections_debugging_info(vof *output, debug_model *model,
                                            std::vector<uint8_t> &symbols,
                                            std::vector<uint8_t> &strings) {
  stab_writer_state s;
  s.output = output;
  s.symbols.reserve(500);
  if (!stab_emit_symbol(&s, 0, 0, 0, nullptr)) return false;
  // Remembered so that the first block can supply the address; with no block in the model the
  // value stays 0.
  s.so_offset = static_cast<long>(s.symbols.size());
  if (!stab_emit_symbol(&s, N_SO, 0, 0, output->file_name)) return false;
  if (!debug_write_all_units(model, &stabs_writer_ops, &s)) return false;
  if (s.pending_lbrac_set)
    return stab_internal_error("block start pending after the walk", __LINE__);
  if (!stab_emit_symbol(&s, N_SO, 0, s.last_text_address, nullptr)) return false;
  // The leading symbol was emitted as zeros to reserve its place. Its value becomes the string
  // table size, which is final only after the last emit.
  output->vector->data_put32(s.strings_size & 0xffffffff, s.symbols.data() + 8);
  symbols = std::move(s.symbols);
  strings.assign(1, 0);
  strings.reserve(s.strings_size);
  // Must follow the order of string_list, since the offsets already stored in the symbols were
  // counted in that order.
  for (const std::string *str : s.string_list) {
    strings.insert(strings.end(), str->begin(), str->end());
    strings.push_back(0);
  }
  return true;
}
