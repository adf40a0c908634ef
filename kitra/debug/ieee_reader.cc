// The IEEE-695 debugging reader: BB/BE blocks, NN names, TY types and ATN
// attributes become units, functions, blocks, variables, lines and types of
// the generic model.  Every read goes through the state's bounded cursor.
#include "kitra/debug/ieee_reader.h"

#include <cstdio>

#include "vof/file.h"
#include "vof/section.h"

namespace {

// As an argument count this value means that no argument list was given, which differs from a list
// of zero arguments.
constexpr uint64_t all_ones = ~uint64_t{0};

}  // namespace

// Prints the offset and the byte found there when the position lies inside the data, otherwise the
// message alone. The byte is read through a separate window, so the reader's own cursor does not
// move.
void ieee_reader_state::report(size_t pos, const char *message) const {
  const char *file = object ? vof_file_name(object) : "*debug*";
  if (pos == ieee_no_position || pos >= in.size()) {
    std::fprintf(stderr, "%s: %s\n", file, message);
    return;
  }
  vof_cursor at = in.window(pos, 1);
  unsigned byte = at.u8();
  std::fprintf(stderr, "%s: 0x%lx: %s (0x%x)\n", file, static_cast<unsigned long>(pos), message,
               byte);
}

void ieee_reader_state::report_eof() const {
  report(ieee_no_position, "unexpected end of debugging information");
}

const char *ieee_reader_state::save(std::string_view text) const {
  return debug_save_string(model, text);
}

// The cell is made by the model rather than on the stack, because indirect types go on looking
// through it after the record that made it has been read.
debug_type **ieee_reader_state::new_slot(debug_type *value) const {
  debug_type **slot = model->make<debug_type *>();
  *slot = value;
  return slot;
}

// Reads a number that must be present. The position is noted before decoding so that the message
// points at the number's first byte.
bool ieee_reader_state::get_number(uint64_t *value) {
  size_t pos = in.pos();
  switch (ieee_decode_number(in, value)) {
    case ieee_decode::ok:
      return true;
    case ieee_decode::absent:
      report(pos, "invalid number");
      return false;
    case ieee_decode::end_of_data:
      report_eof();
      return false;
  }
  return false;
}

// Returns false only for a number cut off by the end of the data. A missing number, or no data
// left at all, is a success with present set to false, so callers must test both results.
bool ieee_reader_state::get_optional_number(uint64_t *value, bool *present) {
  *present = false;
  if (in.at_end()) return true;
  switch (ieee_decode_number(in, value)) {
    case ieee_decode::ok:
      *present = true;
      return true;
    case ieee_decode::absent:
      return true;
    case ieee_decode::end_of_data:
      report_eof();
      return false;
  }
  return false;
}

bool ieee_reader_state::get_name(std::string_view *name) {
  size_t pos = in.pos();
  switch (ieee_decode_name(in, name)) {
    case ieee_decode::ok:
      return true;
    case ieee_decode::absent:
      report(pos, "invalid string length");
      return false;
    case ieee_decode::end_of_data:
      report_eof();
      return false;
  }
  return false;
}

// Follows the same contract as get_optional_number. An empty name that is present differs from an
// absent one, and lists of fields and enumerators end only at the absent one.
bool ieee_reader_state::get_optional_name(std::string_view *name, bool *present) {
  *present = false;
  if (in.at_end()) return true;
  switch (ieee_decode_name(in, name)) {
    case ieee_decode::ok:
      *present = true;
      return true;
    case ieee_decode::absent:
      return true;
    case ieee_decode::end_of_data:
      report_eof();
      return false;
  }
  return false;
}

// Evaluates a postfix expression on a small stack. The items 8, 3, minus push 8, push 3, then
// replace both with 5. Exactly one value must remain at the end.
bool ieee_reader_state::eval_expression(uint64_t *value) {
  constexpr size_t depth = 10;
  uint64_t stack[depth];
  size_t count = 0;
  size_t start = in.pos();
  for (;;) {
    size_t pos = in.pos();
    uint8_t b;
    if (!ieee_peek_byte(in, &b)) {
      // The end of the data may close an expression that has a value on the stack, but with
      // nothing read it is a truncated record.
      if (count == 0) {
        report_eof();
        return false;
      }
      break;
    }
    // Bytes up to 0x88 begin a number, which get_number decodes from its first byte, so nothing is
    // skipped here.
    if (b <= 0x88) {
      uint64_t v;
      if (!get_number(&v)) return false;
      if (count == depth) {
        report(pos, "expression stack overflow");
        return false;
      }
      stack[count++] = v;
    } else if (b == IEEE_SECTION_ADDRESS) {
      in.skip(1);
      uint64_t index;
      if (!get_number(&index)) return false;
      // The operand selects a section by its target_index, and the section's vma is pushed.
      // Without an object there are no sections to search, so such an expression fails.
      vof_section *s = object ? vof_first_section(object) : nullptr;
      while (s && static_cast<uint64_t>(s->target_index) != index) s = s->next;
      if (!s) {
        report(pos, "unknown section");
        return false;
      }
      if (count == depth) {
        report(pos, "expression stack overflow");
        return false;
      }
      stack[count++] = s->vma;
    } else if (b == IEEE_OP_PLUS || b == IEEE_OP_MINUS) {
      // An operator needs two values. Checking first keeps the decrement and the index below from
      // going under the start of the stack.
      if (count < 2) {
        report(pos, "expression stack underflow");
        return false;
      }
      in.skip(1);
      // The top of the stack is the right operand, so minus computes the earlier value minus the
      // later one. The arithmetic is unsigned and wraps.
      uint64_t top = stack[--count];
      stack[count - 1] = b == IEEE_OP_PLUS ? stack[count - 1] + top : stack[count - 1] - top;
    } else if (b == IEEE_COMMA) {
      // A comma belongs to the expression and is consumed, so the caller can go on to read another
      // number that would otherwise have been pushed here.
      in.skip(1);
      break;
    } else if (b >= 0xE0) {
      // Such a byte starts the next record and is left in place for whoever reads it.
      break;
    } else {
      report(pos, "unsupported IEEE expression operator");
      in.skip(1);
    }
  }
  // Two numbers with no operator leave a count of 2, and a lone comma leaves 0; neither yields a
  // single value.
  if (count != 1) {
    report(start, "expression stack mismatch");
    return false;
  }
  *value = stack[0];
  return true;
}

// Reads an assignment that must come next and returns its evaluated value. The index in the
// assignment is read but dropped.
bool ieee_reader_state::expect_asn(uint64_t *value) {
  size_t pos = in.pos();
  // The two lead bytes are tested on a copy, so a mismatch leaves the real cursor where it was.
  vof_cursor probe = in;
  uint8_t b0 = probe.u8(), b1 = probe.u8();
  if (probe.failed() || b0 != IEEE_ASN_FIRST || b1 != IEEE_CE) {
    report(pos, "missing required ASN");
    return false;
  }
  in.skip(2);
  uint64_t index;
  return get_number(&index) && eval_expression(value);
}

// Reads an ATN record used purely to carry a string: its type index must be 0 and its code 65. The
// name index is not checked.
bool ieee_reader_state::expect_atn65(std::string_view *name) {
  size_t pos = in.pos();
  vof_cursor probe = in;
  uint8_t b0 = probe.u8(), b1 = probe.u8();
  if (probe.failed() || b0 != IEEE_ATN_FIRST || b1 != IEEE_CE) {
    report(pos, "missing required ATN65");
    return false;
  }
  in.skip(2);
  uint64_t name_index, type_index, code;
  if (!get_number(&name_index) || !get_number(&type_index) || !get_number(&code)) return false;
  if (type_index != 0 || code != 65) {
    report(pos, "bad ATN65 record");
    return false;
  }
  return get_name(name);
}

// Builds a builtin type at its first use and caches it, so later uses share one model type.
// Failures return null and are not cached.
debug_type *ieee_reader_state::builtin_type(size_t pos, uint64_t index) {
  if (index < BUILTIN_TYPE_COUNT && builtins[index]) return builtins[index];
  debug_type *type = nullptr;
  const char *name = nullptr;
  // Tested on its own ahead of the table lookup, which covers only the indexes below it.
  if (index == IEEE_BUILTIN_BCD_FLOAT) {
    report(pos, "BCD float type not supported");
    return nullptr;
  }
  if (index < IEEE_BUILTIN_BCD_FLOAT) {
    const ieee_builtin_info &info = ieee_builtin_types[index];
    name = info.name;
    switch (info.kind) {
      case ieee_builtin_kind::void_type:
        type = debug_make_void_type(model);
        break;
      case ieee_builtin_kind::int_type:
        type = debug_make_int_type(model, info.size, info.is_unsigned);
        break;
      case ieee_builtin_kind::float_type:
        type = debug_make_float_type(model, info.size);
        break;
      case ieee_builtin_kind::string_type:
        // A string is an array of the builtin character type indexed by the builtin integer type,
        // with bounds 0 to -1. Both parts come from this same method and its cache.
        type = debug_make_array_type(model, builtin_type(pos, IEEE_BUILTIN_CHAR),
                                     builtin_type(pos, IEEE_BUILTIN_INT), 0, -1, true);
        break;
      case ieee_builtin_kind::none:
        break;
    }
  } else if (index >= IEEE_BUILTIN_POINTER && index < 64) {
    // A pointer's index is its target's index plus IEEE_BUILTIN_POINTER, so IEEE_BUILTIN_POINTER +
    // 2 yields a pointer to builtin type 2. Such types get no name of their own.
    debug_type *target = builtin_type(pos, index - IEEE_BUILTIN_POINTER);
    if (!target) return nullptr;
    type = debug_make_pointer_type(model, target);
  } else {
    report(pos, "unknown builtin type");
    return nullptr;
  }
  if (!type) return nullptr;
  if (name) type = debug_name_type(model, name, type);
  if (type && index < BUILTIN_TYPE_COUNT) builtins[index] = type;
  return type;
}

// Returns the entry of a type index, growing the table as needed. The index must be at least
// IEEE_FIRST_TYPE_INDEX, or the subtraction wraps, and callers limit it by the input size. The
// pointer is good only until the table grows again.
ieee_type_entry *ieee_reader_state::type_slot(uint64_t index, bool make_forward) {
  uint64_t i = index - IEEE_FIRST_TYPE_INDEX;
  if (i >= types.size()) {
    // The size doubles from 4 until the entry fits: entry 9 in an empty table takes it through 4
    // and 8 to 16.
    size_t size = types.empty() ? 4 : types.size();
    while (size <= i) size *= 2;
    types.resize(size);
  }
  ieee_type_entry *e = &types[i];
  // A type used before its definition becomes an indirect type over an empty slot. read_ty fills
  // that slot when the definition arrives, which completes the earlier uses.
  if (make_forward && !e->type) {
    e->pslot = new_slot(nullptr);
    e->type = debug_make_indirect_type(model, e->pslot, nullptr);
  }
  return e;
}

// Works like type_slot for names and sets no limit itself, so callers check the index with
// name_too_far first. Growing the table invalidates pointers to its entries.
ieee_var *ieee_reader_state::var_at(uint64_t name_index) {
  uint64_t i = name_index - IEEE_FIRST_NAME_INDEX;
  if (i >= vars.size()) {
    size_t size = vars.empty() ? 4 : vars.size();
    while (size <= i) size *= 2;
    vars.resize(size);
  }
  return &vars[i];
}

// Reads a type reference, where indexes below IEEE_FIRST_TYPE_INDEX are builtin types and the
// others are table entries. An entry not yet defined succeeds with a forward placeholder.
bool ieee_reader_state::get_type_index(debug_type **type, uint64_t *index_out) {
  size_t pos = in.pos();
  uint64_t index;
  if (!get_number(&index)) return false;
  if (index_out) *index_out = index;
  if (index < IEEE_FIRST_TYPE_INDEX) {
    *type = builtin_type(pos, index);
    return *type != nullptr;
  }
  // A hostile index far beyond the records cannot make the table huge:
  // every type record takes at least one byte of data.
  if (index - IEEE_FIRST_TYPE_INDEX > in.size() + 4) {
    report(pos, "illegal type index");
    return false;
  }
  *type = type_slot(index, true)->type;
  return true;
}

namespace {

// Walks the record stream and feeds the model as it goes. Blocks nest on a stack in the shared
// state, NN records name variables, TY records define types for those names, and ATN records
// attach storage, lines or miscellaneous data to them. This order matters, since TY and most ATN
// records refuse a name that has not been given yet.
class ieee_reader {
 public:
  explicit ieee_reader(ieee_reader_state &s) : s_(s), m_(s.model) {}
  bool run();

 private:
  bool read_bb(size_t pos);
  bool read_be(size_t pos);
  bool read_nn(size_t pos);
  bool read_ty(size_t pos);
  bool read_atn(size_t pos);
  bool read_ty_body(size_t pos, uint64_t code, ieee_var *var, debug_type **type, int *tagdef,
                    uint32_t *bitsize, std::vector<debug_type **> **arg_slots);
  bool read_procedure_type(ieee_var *var, debug_type **type,
                           std::vector<debug_type **> **arg_slots);
  bool read_struct_fields(uint64_t code, debug_type **type);
  bool read_enum(uint64_t code, debug_type **type);
  bool read_misc(size_t pos, uint64_t code);
  void give_reference_slot(ieee_var *var, std::string_view name, debug_type **type);
  bool in_function() const {
    return s_.block_count > 0 && (s_.blocks[s_.block_count - 1].kind == IEEE_BB_GLOBAL_FUNCTION ||
                                  s_.blocks[s_.block_count - 1].kind == IEEE_BB_LOCAL_FUNCTION);
  }
  // Name indexes size a table just as type indexes do, so they are limited by the input length in
  // the same way.
  bool name_too_far(uint64_t index) const {
    return index - IEEE_FIRST_NAME_INDEX > s_.in.size() + 4;
  }

  ieee_reader_state &s_;
  debug_model *m_;
};

// Reads one record per pass until the data ends. The first failing record stops everything, since
// there is no way to find the start of the next.
bool ieee_reader::run() {
  while (!s_.in.at_end()) {
    size_t pos = s_.in.pos();
    uint8_t b = s_.in.u8();
    unsigned code = b;
    // ATN records are told apart by a second byte, so both are joined into one 16-bit code, first
    // byte high, before the switch.
    if (b == IEEE_ATN_FIRST) {
      if (s_.in.at_end()) {
        s_.report_eof();
        return false;
      }
      code = (code << 8) | s_.in.u8();
    }
    if (code <= 0x88) {
      s_.report(pos, "unexpected number");
      return false;
    }
    bool ok;
    switch (code) {
      case IEEE_BB:
        ok = read_bb(pos);
        break;
      case IEEE_BE:
        ok = read_be(pos);
        break;
      case IEEE_NN:
        ok = read_nn(pos);
        break;
      case IEEE_TY:
        ok = read_ty(pos);
        break;
      case IEEE_ATN:
        ok = read_atn(pos);
        break;
      default:
        s_.report(pos, "unexpected record type");
        return false;
    }
    if (!ok) return false;
  }
  // Blocks still open at the end mean that some BE records never came.
  if (s_.block_count != 0) {
    s_.report(ieee_no_position, "blocks left on stack at end");
    return false;
  }
  return true;
}

// Opens a block. The entry is pushed only after the operands have been read and the model has
// accepted the block, so a failure leaves the stack as it was.
bool ieee_reader::read_bb(size_t) {
  size_t kind_pos = s_.in.pos();
  if (s_.in.at_end()) {
    s_.report_eof();
    return false;
  }
  unsigned kind = s_.in.u8();
  uint64_t size;
  std::string_view name;
  if (!s_.get_number(&size) || !s_.get_name(&name)) return false;
  ieee_block block;
  block.kind = kind;
  switch (kind) {
    case IEEE_BB_LOCAL_TYPES:
      if (!debug_set_filename(m_, s_.save(name))) return false;
      s_.saw_filename = true;
      // Name and type indexes start afresh in each unit, so both tables are emptied. Types from
      // the global block are then put back, because a unit may refer to them by index; global
      // variables stay in a table of their own.
      s_.vars.clear();
      s_.types.clear();
      if (s_.have_globals) s_.types = s_.global_types;
      break;
    case IEEE_BB_GLOBAL_TYPES:
      if (!debug_set_filename(m_, "*global*")) return false;
      s_.saw_filename = true;
      break;
    case IEEE_BB_MODULE:
      break;
    case IEEE_BB_GLOBAL_FUNCTION:
    case IEEE_BB_LOCAL_FUNCTION: {
      uint64_t stackspace, typeindx, address;
      if (!s_.get_number(&stackspace)) return false;
      size_t type_pos = s_.in.pos();
      if (!s_.get_number(&typeindx) || !s_.eval_expression(&address)) return false;
      // An unnamed local function is really a lexical block. Its kind is changed on the stack so
      // that read_be ends a block and not a function.
      if (kind == IEEE_BB_LOCAL_FUNCTION && name.empty()) {
        if (!debug_start_block(m_, address)) return false;
        block.kind = IEEE_BB_LEXICAL_BLOCK;
        break;
      }
      // This name marks a block that only carries C++ records. No function is started, and skip
      // tells read_be not to end one.
      if (kind == IEEE_BB_LOCAL_FUNCTION && name == IEEE_CXX_BLOCK_NAME) {
        block.skip = true;
        break;
      }
      debug_type *rtype;
      if (typeindx < IEEE_FIRST_TYPE_INDEX) {
        rtype = s_.builtin_type(type_pos, typeindx);
        if (!rtype) return false;
      } else {
        if (typeindx - IEEE_FIRST_TYPE_INDEX > s_.in.size() + 4) {
          s_.report(type_pos, "illegal type index");
          return false;
        }
        ieee_type_entry *e = s_.type_slot(typeindx, true);
        // The index is kept for read_defaults, which uses it to find the parameter slots of the
        // function around a 'B' record.
        block.fnindx = typeindx;
        rtype = e->type;
        // The index may name the function's whole type, in which case its return type is
        // extracted. A type that is not a function is used as the return type directly.
        if (debug_get_type_kind(m_, rtype) == DEBUG_KIND_FUNCTION)
          rtype = debug_get_return_type(m_, rtype);
      }
      if (!debug_record_function(m_, s_.save(name), rtype, kind == IEEE_BB_GLOBAL_FUNCTION,
                                 address))
        return false;
      break;
    }
    case IEEE_BB_SOURCE_FILE: {
      // Up to six optional numbers may follow and are dropped; the first absent one ends them.
      for (int i = 0; i < 6; ++i) {
        uint64_t v;
        bool present;
        if (!s_.get_optional_number(&v, &present)) return false;
        if (!present) break;
      }
      const char *file = s_.save(name);
      // The first source file names the unit only if no earlier block has done so.
      if (!s_.saw_filename) {
        if (!debug_set_filename(m_, file)) return false;
        s_.saw_filename = true;
      }
      if (!debug_start_source(m_, file)) return false;
      // Remembered so that read_be can return to this file when a nested source block closes.
      block.filename = file;
      break;
    }
    case IEEE_BB_ASM_MODULE: {
      if (!s_.saw_filename) {
        if (!debug_set_filename(m_, s_.save(name))) return false;
        s_.saw_filename = true;
      }
      std::string_view input, version;
      uint64_t tool;
      bool present;
      if (!s_.get_name(&input) || !s_.get_number(&tool) ||
          !s_.get_optional_name(&version, &present))
        return false;
      for (int i = 0; i < 6; ++i) {
        uint64_t v;
        if (!s_.get_optional_number(&v, &present)) return false;
        if (!present) break;
      }
      break;
    }
    case IEEE_BB_SECTION_RANGE: {
      uint64_t type, section, start, map;
      bool present;
      if (!s_.get_number(&type) || !s_.get_number(&section) || !s_.eval_expression(&start) ||
          !s_.get_optional_number(&map, &present))
        return false;
      break;
    }
    default:
      s_.report(kind_pos, "unknown BB type");
      return false;
  }
  // The stack has a fixed size, so this must be checked before the entry is written.
  if (s_.block_count == IEEE_BLOCK_STACK_SIZE) {
    s_.report(ieee_no_position, "stack overflow");
    return false;
  }
  s_.blocks[s_.block_count++] = block;
  return true;
}

// Closes the innermost block. The stack entry decides which operands follow, because the BE record
// itself does not repeat the kind.
bool ieee_reader::read_be(size_t pos) {
  if (s_.block_count == 0) {
    s_.report(pos, "stack underflow");
    return false;
  }
  ieee_block block = s_.blocks[--s_.block_count];
  uint64_t end;
  switch (block.kind) {
    case IEEE_BB_GLOBAL_TYPES:
      // The finished tables are saved before the next unit clears them: the types seed each unit,
      // and the variables serve later reference records.
      s_.global_vars = s_.vars;
      s_.global_types = s_.types;
      s_.have_globals = true;
      break;
    case IEEE_BB_GLOBAL_FUNCTION:
    case IEEE_BB_LOCAL_FUNCTION:
      if (!s_.eval_expression(&end)) return false;
      // The record gives the last address inside the function, while the model is given the one
      // after it: 0x10f becomes 0x110. For a skipped block the end is read but not passed on.
      if (!block.skip && !debug_end_function(m_, end + 1)) return false;
      break;
    case IEEE_BB_LEXICAL_BLOCK:
      if (!s_.eval_expression(&end)) return false;
      if (!debug_end_block(m_, end + 1)) return false;
      break;
    case IEEE_BB_SOURCE_FILE:
      // Lines after a nested source block belong to the enclosing file again, which is the nearest
      // source entry still on the stack. With no such entry the current source is left alone.
      for (size_t i = s_.block_count; i-- > 0;) {
        if (s_.blocks[i].kind == IEEE_BB_SOURCE_FILE) {
          if (!debug_start_source(m_, s_.blocks[i].filename)) return false;
          break;
        }
      }
      break;
    case IEEE_BB_SECTION_RANGE:
      // The value is not used, but it must be read for the cursor to reach the next record.
      if (!s_.eval_expression(&end)) return false;
      break;
    default:
      break;
  }
  return true;
}

// Gives a name to an index. Naming an index again changes only the name; the entry keeps its type,
// kind and slot.
bool ieee_reader::read_nn(size_t) {
  size_t index_pos = s_.in.pos();
  uint64_t index;
  std::string_view name;
  if (!s_.get_number(&index) || !s_.get_name(&name)) return false;
  if (index < IEEE_FIRST_NAME_INDEX || name_too_far(index)) {
    s_.report(index_pos, "illegal variable index");
    return false;
  }
  ieee_var *v = s_.var_at(index);
  v->named = true;
  v->name = name;
  return true;
}

// A pointer that a later reference record may turn into a reference is
// handed out through a slot.
void ieee_reader::give_reference_slot(ieee_var *var, std::string_view name, debug_type **type) {
  // Reference records find variables by name, so an unnamed one could never be looked up. Callers
  // must do this before building a type from *type, or that type would hold the bare pointer and
  // miss the conversion.
  if (name.empty() || debug_get_type_kind(m_, *type) != DEBUG_KIND_POINTER) return;
  var->pslot = s_.new_slot(*type);
  *type = debug_make_indirect_type(m_, var->pslot, nullptr);
}

// Says what the variable's name means for the new type: nothing, a typedef name, an enum tag or a
// struct tag.
enum { TAGDEF_NONE, TAGDEF_TYPEDEF, TAGDEF_ENUM, TAGDEF_STRUCT };

// Defines a type in two steps: read_ty_body builds it from its operands, then the variable's name
// is applied as a typedef or tag. The table entry is written last, when the type is complete.
bool ieee_reader::read_ty(size_t) {
  size_t index_pos = s_.in.pos();
  uint64_t index;
  if (!s_.get_number(&index)) return false;
  if (index < IEEE_FIRST_TYPE_INDEX || index - IEEE_FIRST_TYPE_INDEX > s_.in.size() + 4) {
    s_.report(index_pos, "illegal type index");
    return false;
  }
  s_.type_slot(index, false);
  size_t ce_pos = s_.in.pos();
  uint8_t ce;
  if (!ieee_peek_byte(s_.in, &ce)) {
    s_.report_eof();
    return false;
  }
  if (ce != IEEE_CE) {
    s_.report(ce_pos, "unknown TY code");
    return false;
  }
  s_.in.skip(1);
  size_t var_pos = s_.in.pos();
  uint64_t varindx;
  if (!s_.get_number(&varindx)) return false;
  if (varindx < IEEE_FIRST_NAME_INDEX) {
    s_.report(var_pos, "illegal variable index");
    return false;
  }
  // The name must come from an earlier NN record. The size is compared first so that the lookup
  // stays inside the table.
  if (varindx - IEEE_FIRST_NAME_INDEX >= s_.vars.size() ||
      !s_.vars[varindx - IEEE_FIRST_NAME_INDEX].named) {
    s_.report(var_pos, "undefined variable in TY");
    return false;
  }
  size_t code_pos = s_.in.pos();
  uint64_t code;
  if (!s_.get_number(&code)) return false;
  // Reading operands may grow the tables: refer to entries by index.
  debug_type *type = nullptr;
  int tagdef = TAGDEF_NONE;
  uint32_t bitsize = 0;
  std::vector<debug_type **> *arg_slots = nullptr;
  if (!read_ty_body(code_pos, code, &s_.vars[varindx - IEEE_FIRST_NAME_INDEX], &type, &tagdef,
                    &bitsize, &arg_slots))
    return false;
  // Fetched again by index for the reason given above. The variable gets the type as built, before
  // any name or tag is wrapped around it.
  ieee_var *var = &s_.vars[varindx - IEEE_FIRST_NAME_INDEX];
  var->type = type;
  if (tagdef != TAGDEF_NONE && !var->name.empty()) {
    const char *name = s_.save(var->name);
    if (tagdef == TAGDEF_TYPEDEF) {
      type = debug_name_type(m_, name, type);
    } else if (tagdef == TAGDEF_ENUM) {
      type = debug_tag_type(m_, name, type);
    } else {
      auto *tag = m_->make<ieee_tag>();
      tag->name = name;
      // The struct sits behind a slot so that a later 'T' record can replace it with a class. Uses
      // of the tagged type then see the class without being touched. An unnamed struct gets no tag
      // entry and cannot be upgraded this way.
      tag->slot = s_.new_slot(type);
      s_.tags.push_back(tag);
      type = debug_make_indirect_type(m_, tag->slot, name);
      type = debug_tag_type(m_, name, type);
      tag->type = type;
    }
    if (!type) return false;
  }
  // The table may have grown since the first call, so the entry is looked up anew.
  ieee_type_entry *e = s_.type_slot(index, false);
  e->type = type;
  e->arg_slots = arg_slots;
  e->bitsize = bitsize;
  // Completes any placeholder given out while this type was still undefined, including by the
  // type's own fields.
  if (e->pslot) *e->pslot = type;
  return true;
}

bool ieee_reader::read_ty_body(size_t pos, uint64_t code, ieee_var *var, debug_type **type,
                               int *tagdef, uint32_t *bitsize,
                               std::vector<debug_type **> **arg_slots) {
  // VAR may move while operands are read; keep its index.
  size_t var_index = static_cast<size_t>(var - s_.vars.data());
  uint64_t a, b, c, d;
  bool present;
  debug_type *t;
  // Each code letter has its own operand list, and all of it must be consumed even where a value
  // is dropped. Only 'g' sets a bit size and only 'x' sets argument slots; the others leave the
  // caller's defaults.
  switch (code) {
    case '!':
      if (!s_.get_number(&a)) return false;
      *type = debug_make_int_type(m_, static_cast<uint32_t>(a), false);
      break;
    case 'A':
    case 'a':
      if (!s_.get_type_index(&t) || !s_.get_number(&a) || !s_.get_number(&b)) return false;
      *type = debug_make_array_type(m_, t, s_.builtin_type(pos, IEEE_BUILTIN_INT),
                                    static_cast<int64_t>(a), static_cast<int64_t>(b), false);
      break;
    case 'E':
    case 'N':
      if (!read_enum(code, type)) return false;
      *tagdef = TAGDEF_ENUM;
      break;
    case 'G':
    case 'S':
    case 'U':
      if (!read_struct_fields(code, type)) return false;
      *tagdef = TAGDEF_STRUCT;
      break;
    case 'O':
    case 'P':
      if (!s_.get_type_index(&t)) return false;
      *type = debug_make_pointer_type(m_, t);
      break;
    case 'R':
      // The operands are the low bound, the high bound, a flag and a size, where a flag of 0 makes
      // the underlying integer unsigned.
      if (!s_.get_number(&a) || !s_.get_number(&b) || !s_.get_number(&c) || !s_.get_number(&d))
        return false;
      *type = debug_make_range_type(m_, debug_make_int_type(m_, static_cast<uint32_t>(d), c == 0),
                                    static_cast<int64_t>(a), static_cast<int64_t>(b));
      break;
    case 'T':
      if (!s_.get_type_index(type)) return false;
      *tagdef = TAGDEF_TYPEDEF;
      break;
    case 'V':
    case 'v':
      *type = debug_make_void_type(m_);
      break;
    case 'X': {
      uint64_t attr;
      if (!s_.get_number(&attr) || !s_.get_type_index(&t) || !s_.get_number(&a)) return false;
      // The list of names has no count; the first absent name ends it.
      for (;;) {
        std::string_view ignored;
        if (!s_.get_optional_name(&ignored, &present)) return false;
        if (!present) break;
      }
      ieee_var *v = &s_.vars[var_index];
      v->kind = ieee_var_kind::external;
      // The return type goes behind a slot before the function type is built from it.
      give_reference_slot(v, v->name, &t);
      *type = debug_make_function_type(m_, t, nullptr, false);
      break;
    }
    case 'Z':
      if (!s_.get_type_index(&t) || !s_.get_number(&a)) return false;
      *type = debug_make_array_type(m_, t, s_.builtin_type(pos, IEEE_BUILTIN_INT), 0,
                                    static_cast<int64_t>(a), false);
      break;
    case 'c':
    case 'd': {
      std::string_view ignored;
      if (!s_.get_name(&ignored)) return false;
      *type = debug_make_complex_type(m_, code == 'c' ? 4 : 8);
      break;
    }
    case 'f':
      s_.report(pos, "Pascal file name not supported");
      return false;
    case 'g':
      if (!s_.get_number(&a) || !s_.get_number(&b)) return false;
      {
        uint8_t next;
        // The base type is optional. A byte up to 0x88 begins a number and so must be its index;
        // otherwise a 4-byte integer is used, unsigned when the first operand is 0.
        bool have_base = ieee_peek_byte(s_.in, &next) && next <= 0x88;
        if (have_base) {
          if (!s_.get_type_index(type)) return false;
        } else {
          *type = debug_make_int_type(m_, 4, a == 0);
        }
      }
      *bitsize = static_cast<uint32_t>(b);
      break;
    case 'n': {
      size_t qpos = s_.in.pos();
      if (!s_.get_number(&a) || !s_.get_type_index(&t)) return false;
      if (a == 1) {
        *type = debug_make_const_type(m_, t);
      } else if (a == 2) {
        *type = debug_make_volatile_type(m_, t);
      } else {
        s_.report(qpos, "unsupported qualifier");
        return false;
      }
      break;
    }
    case 's':
      if (!s_.get_number(&a) || !s_.get_type_index(&t)) return false;
      *type = debug_make_set_type(m_, t, false);
      break;
    case 'x':
      // The entry is addressed again by its index, as the original pointer may be stale.
      if (!read_procedure_type(&s_.vars[var_index], type, arg_slots)) return false;
      break;
    default:
      s_.report(pos, "unknown TY code");
      return false;
  }
  // A null from the model library counts as failure, even though no message is printed here.
  return *type != nullptr;
}

// Reads a function type with its arguments. Pointer arguments and a pointer return type are placed
// behind slots, so that later C++ records can turn them into references.
bool ieee_reader::read_procedure_type(ieee_var *var, debug_type **type,
                                      std::vector<debug_type **> **arg_slots) {
  size_t var_index = static_cast<size_t>(var - s_.vars.data());
  uint64_t attr, frame, mask, nargs;
  debug_type *rtype;
  if (!s_.get_number(&attr) || !s_.get_number(&frame) || !s_.get_number(&mask) ||
      !s_.get_type_index(&rtype) || !s_.get_number(&nargs))
    return false;
  debug_type **args = nullptr;
  bool varargs = false;
  if (nargs != all_ones) {
    // Each argument takes at least a byte: a huge count is caught by the
    // end of data long before it could allocate much.
    std::vector<debug_type *> list;
    for (uint64_t i = 0; i < nargs; ++i) {
      debug_type *t;
      if (!s_.get_type_index(&t)) return false;
      list.push_back(t);
    }
    if (!list.empty()) {
      debug_type *last = list.back();
      // A trailing argument of type pointer to void stands for a variable argument list. Arguments
      // char *, int, void * thus become two parameters with varargs set.
      if (debug_get_type_kind(m_, last) == DEBUG_KIND_POINTER &&
          debug_get_type_kind(m_, debug_get_target_type(m_, last)) == DEBUG_KIND_VOID) {
        list.pop_back();
        varargs = true;
      }
    }
    // One entry per remaining parameter keeps positions aligned. For char * and int the list holds
    // a slot and then null, and read_defaults indexes it by position minus 1.
    auto *slots = m_->make<std::vector<debug_type **>>();
    for (debug_type *&t : list) {
      if (debug_get_type_kind(m_, t) == DEBUG_KIND_POINTER) {
        debug_type **slot = s_.new_slot(t);
        slots->push_back(slot);
        t = debug_make_indirect_type(m_, slot, nullptr);
      } else {
        slots->push_back(nullptr);
      }
    }
    *arg_slots = slots;
    args = debug_save_array(m_, list);
  }
  uint64_t level, enclosing;
  bool present;
  // These trailing operands are read only to reach the end of the record.
  if (!s_.get_number(&level) || !s_.get_optional_number(&enclosing, &present)) return false;
  ieee_var *v = &s_.vars[var_index];
  v->kind = ieee_var_kind::function;
  give_reference_slot(v, v->name, &rtype);
  *type = debug_make_function_type(m_, rtype, args, varargs);
  return true;
}

// Reads fields until a name is absent and makes a struct, or a union for 'U'. Fields start out
// public; a later class record supplies the real visibility.
bool ieee_reader::read_struct_fields(uint64_t code, debug_type **type) {
  uint64_t size;
  if (!s_.get_number(&size)) return false;
  std::vector<debug_field *> fields;
  for (;;) {
    std::string_view name;
    bool present;
    if (!s_.get_optional_name(&name, &present)) return false;
    if (!present) break;
    debug_type *ftype;
    uint64_t tindex;
    if (!s_.get_type_index(&ftype, &tindex)) return false;
    uint64_t offset, bitsize = 0;
    if (!s_.get_number(&offset)) return false;
    // In a 'G' struct each field states its own bit size and its offset stays in bits.
    if (code == 'G') {
      if (!s_.get_number(&bitsize)) return false;
    } else {
      // In the other forms the field's type decides the unit. With a type made by 'g' the offset
      // is already in bits and the size comes from that type. With any other type it is in bytes:
      // offset 3 becomes bit 24, and the bit size stays 0.
      uint32_t fbits = 0;
      if (tindex >= IEEE_FIRST_TYPE_INDEX && tindex - IEEE_FIRST_TYPE_INDEX < s_.types.size())
        fbits = s_.types[tindex - IEEE_FIRST_TYPE_INDEX].bitsize;
      if (fbits != 0) {
        bitsize = fbits;
      } else {
        offset *= 8;
      }
    }
    fields.push_back(debug_make_field(m_, s_.save(name), ftype, static_cast<uint32_t>(offset),
                                      static_cast<uint32_t>(bitsize), DEBUG_VISIBILITY_PUBLIC));
  }
  *type = debug_make_struct_type(m_, code != 'U', static_cast<uint32_t>(size),
                                 debug_save_array(m_, fields));
  return *type != nullptr;
}

// Reads enumerators in two forms: 'E' gives a size and then only names, while 'N' gives a value
// after each name.
bool ieee_reader::read_enum(uint64_t code, debug_type **type) {
  std::vector<const char *> names;
  std::vector<int64_t> values;
  if (code == 'E') {
    uint64_t size;
    if (!s_.get_number(&size)) return false;
  }
  for (;;) {
    std::string_view name;
    bool present;
    if (!s_.get_optional_name(&name, &present)) return false;
    if (!present) break;
    // Names without values are numbered in order: with two names already kept, the next one gets
    // 2.
    int64_t value = static_cast<int64_t>(names.size());
    if (code == 'N') {
      uint64_t v;
      if (!s_.get_number(&v)) return false;
      if (name.empty()) continue;  // carries the enumeration's size
      value = static_cast<int64_t>(v);
    }
    names.push_back(s_.save(name));
    values.push_back(value);
  }
  // The name list ends with a null and has no separate count, so it is one longer than the list of
  // values.
  names.push_back(nullptr);
  // The enum type is handed bare pointers, so the arrays are made by the model instead of being
  // left in these local vectors.
  auto *name_array = m_->make<std::vector<const char *>>();
  *name_array = names;
  auto *value_array = m_->make<std::vector<int64_t>>();
  *value_array = values;
  *type = debug_make_enum_type(m_, name_array->data(), value_array->data());
  return *type != nullptr;
}

// Handles an attribute record: a name index, a type index and a code that selects the remaining
// operands. The variable's kind is set along the way because read_reference matches scopes against
// it.
bool ieee_reader::read_atn(size_t) {
  size_t var_pos = s_.in.pos();
  uint64_t varindx, code;
  debug_type *type;
  if (!s_.get_number(&varindx) || !s_.get_type_index(&type)) return false;
  size_t code_pos = s_.in.pos();
  if (!s_.get_number(&code)) return false;
  // Name index 0 names no variable; what is set on it is dropped.
  ieee_var unnamed;
  ieee_var *var = &unnamed;
  const char *name = "";
  if (varindx == 0) {
  } else if (varindx < IEEE_FIRST_NAME_INDEX) {
    // Indexes between 0 and the first real name are accepted only with code 9, whose single number
    // is dropped.
    if (code == 9) {
      uint64_t ignored;
      return s_.get_number(&ignored);
    }
    s_.report(var_pos, "illegal variable index");
    return false;
  } else {
    bool defined = varindx - IEEE_FIRST_NAME_INDEX < s_.vars.size() &&
                   s_.vars[varindx - IEEE_FIRST_NAME_INDEX].named;
    if (!defined) {
      // A miscellaneous record may use an index that no NN record named. An entry with an empty
      // name is made for it; with other codes an unnamed index is an error.
      if (code != 62 || name_too_far(varindx)) {
        s_.report(var_pos, "undefined variable in ATN");
        return false;
      }
      ieee_var *v = s_.var_at(varindx);
      v->named = true;
      v->name = {};
    }
    var = &s_.vars[varindx - IEEE_FIRST_NAME_INDEX];
    var->type = type;
    // Only codes that describe a variable's storage get a slot. The model is given the indirect
    // type, so a later 'R' record can still change the variable it has already recorded.
    if (debug_get_type_kind(m_, type) == DEBUG_KIND_POINTER &&
        (code == 1 || code == 2 || code == 3 || code == 5 || code == 8 || code == 10)) {
      var->pslot = s_.new_slot(type);
      type = debug_make_indirect_type(m_, var->pslot, nullptr);
    }
    name = s_.save(var->name);
  }
  if (!type) type = debug_make_void_type(m_);
  uint64_t v1, v2, address;
  bool present;
  switch (code) {
    case 1:
      if (!s_.get_number(&v1)) return false;
      var->kind = ieee_var_kind::local;
      return debug_record_variable(m_, name, type, DEBUG_VAR_LOCAL, v1);
    case 2:
      // Register numbers need adjusting only for m68k and i960, which the
      // object-file library does not know.
      if (!s_.get_number(&v1)) return false;
      var->kind = ieee_var_kind::local;
      return debug_record_variable(m_, name, type, DEBUG_VAR_REGISTER, v1);
    case 3:
      if (!s_.expect_asn(&address)) return false;
      // The same code serves both static variables of a function and those of the file; the open
      // block tells them apart.
      if (in_function()) {
        var->kind = ieee_var_kind::local;
        return debug_record_variable(m_, name, type, DEBUG_VAR_LOCAL_STATIC, address);
      }
      var->kind = ieee_var_kind::statik;
      return debug_record_variable(m_, name, type, DEBUG_VAR_STATIC, address);
    case 4:
    case 5:
      // No variable is recorded for a mere external reference. The kind is still kept, so that a
      // reference record with scope 0 can find it.
      var->kind = ieee_var_kind::external;
      return true;
    case 7: {
      uint64_t line, column;
      if (!s_.get_number(&line) || !s_.get_number(&column) ||
          !s_.get_optional_number(&v1, &present))
        return false;
      // The second extra number can follow only if the first was present. Neither is used, but
      // they stand before the address.
      if (present && !s_.get_optional_number(&v2, &present)) return false;
      if (!s_.expect_asn(&address)) return false;
      return debug_record_line(m_, line, address);
    }
    case 8:
      if (!s_.expect_asn(&address)) return false;
      var->kind = ieee_var_kind::global;
      return debug_record_variable(m_, name, type, DEBUG_VAR_GLOBAL, address);
    case 9:
      return s_.get_number(&v1);
    case 10:
      // Recorded as a register variable just like code 2; the optional second number is dropped.
      if (!s_.get_number(&v1) || !s_.get_optional_number(&v2, &present)) return false;
      var->kind = ieee_var_kind::local;
      return debug_record_variable(m_, name, type, DEBUG_VAR_REGISTER, v1);
    case 11:
      // Reported but not treated as failure, so reading goes on with the next record.
      s_.report(code_pos, "unsupported ATN11");
      return true;
    case 12:
      if (!s_.get_number(&v1) || !s_.get_number(&v2)) return false;
      for (int i = 0; i < 3; ++i) {
        if (!s_.get_optional_number(&v1, &present)) return false;
        if (!present) break;
      }
      s_.report(code_pos, "unsupported ATN12");
      return true;
    case 16: {
      // Each optional operand can appear only after the one before it, hence the nested tests.
      if (!s_.get_number(&v1) || !s_.get_optional_number(&v2, &present)) return false;
      if (present) {
        if (!s_.get_optional_number(&v2, &present)) return false;
        if (present) {
          std::string_view ignored;
          if (!s_.get_optional_name(&ignored, &present)) return false;
        }
      }
      // The assignment after this record is optional, so a copy of the cursor looks for it.
      // expect_asn alone would report an error when it is missing.
      vof_cursor probe = s_.in;
      uint8_t b0 = probe.u8(), b1 = probe.u8();
      if (probe.ok() && b0 == IEEE_ASN_FIRST && b1 == IEEE_CE) return s_.expect_asn(&address);
      return true;
    }
    case 19:
      // The symbol has no usable type, so it is recorded as void. It is global only when the
      // optional number is present and nonzero.
      if (!s_.get_number(&v1) || !s_.get_optional_number(&v2, &present) || !s_.expect_asn(&address))
        return false;
      return debug_record_variable(m_, name, debug_make_void_type(m_),
                                   present && v2 != 0 ? DEBUG_VAR_GLOBAL : DEBUG_VAR_STATIC,
                                   address);
    case 62:
    case 63:
    case 64:
      return read_misc(code_pos, code);
    default:
      s_.report(code_pos, "unknown ATN type");
      return false;
  }
}

// C++ records of code 62 go to the class reader. Other miscellaneous records have no meaning here
// and are skipped item by item.
bool ieee_reader::read_misc(size_t pos, uint64_t code) {
  uint64_t kind, count;
  std::string_view name;
  bool present;
  if (!s_.get_number(&kind) || !s_.get_number(&count) || !s_.get_optional_name(&name, &present))
    return false;
  if (code == 62 && kind == IEEE_MISC_CXX) {
    if (present) {
      s_.report(pos, "unexpected string in C++ misc");
      return false;
    }
    // The position passed on is that of the first item, which the C++ messages then refer to.
    return ieee_read_cxx_info(s_, s_.in.pos(), count);
  }
  // A count larger than the data ends at the first peek that finds nothing, so it needs no limit
  // of its own.
  for (uint64_t i = 0; i < count; ++i) {
    size_t item = s_.in.pos();
    uint8_t b;
    if (!ieee_peek_byte(s_.in, &b)) {
      s_.report_eof();
      return false;
    }
    if (b == IEEE_ASN_FIRST) {
      uint64_t ignored;
      if (!s_.expect_asn(&ignored)) return false;
    } else if (b == IEEE_ATN_FIRST) {
      std::string_view ignored;
      if (!s_.expect_atn65(&ignored)) return false;
    } else {
      s_.report(item, "bad misc record");
      return false;
    }
  }
  return true;
}

}  // namespace

// Sets up fresh state for one object and runs the reader over its data. Records go into the model
// as they are read, so after a false result the model may hold part of the information.
bool parse_ieee695_debug_info(debug_model *model, vof *object, const uint8_t *data, size_t length) {
  ieee_reader_state state;
  state.model = model;
  state.object = object;
  state.in = vof_cursor(data, length, true);
  ieee_reader reader(state);
  return reader.run();
}
