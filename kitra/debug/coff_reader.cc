// The COFF symbolic debugging reader: walks the canonical symbols with their
// native entries; type words become model types, tag symbols fill slots by
// COFF symbol number so that later references (by tag index) find them.
#include "kitra/debug/coff_reader.h"

#include <array>
#include <memory>
#include <vector>

#include "libtools/tool_base.h"
#include "vof/coff_symbols.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/symbol.h"

namespace {

// Slots come in blocks of 16; more than 1000 blocks is not a real table.
constexpr uint64_t slot_block = 16;
constexpr uint64_t max_slot_index = 1001 * slot_block - 1;
constexpr unsigned basic_type_count = 17;
constexpr int max_struct_depth = 64;

enum : unsigned {
  DT_PTR = 1,
  DT_FCN = 2,
  DT_ARY = 3,
  T_VOID = 1,
  T_INT = 4,
  T_STRUCT = 8,
  T_UNION = 9,
  T_ENUM = 10,
  C_EXTDEF = 5,
  C_ULABEL = 7,
  C_USTATIC = 14,
  C_LINE = 104,
  C_ALIAS = 105,
};

// With the standard COFF layout, four base bits and then two-bit fields, a function returning int
// * has type 0x64: this gives 2 (DT_FCN), and decref() gives 0x14, a pointer to int. A plain type
// gives 0.
unsigned derived_of(unsigned type) {
  return (type & COFF_DERIVED_TYPE_MASK) >> COFF_BASE_TYPE_BITS;
}
// The type with its outermost derived field removed.
unsigned decref(unsigned type) {
  // The shift also moves derived bits into the base field; they are masked out before the
  // untouched base type is put back.
  return ((type >> COFF_DERIVED_TYPE_BITS) & ~unsigned{COFF_BASE_TYPE_MASK}) |
         (type & COFF_BASE_TYPE_MASK);
}

struct basic_info {
  const char *name;
  debug_type_kind kind;
  uint32_t size;
  bool is_unsigned;
};
// Indexed by base type number, so the order is fixed: T_INT is 4 and int is row 4. Struct, union
// and enum have rows only to hold their places, as parse_basic() builds them apart.
constexpr basic_info basic_types[basic_type_count] = {
    {"void", DEBUG_KIND_VOID, 0, false},
    {"void", DEBUG_KIND_VOID, 0, false},
    {"char", DEBUG_KIND_INT, 1, false},
    {"short", DEBUG_KIND_INT, 2, false},
    {"int", DEBUG_KIND_INT, 4, false},
    {"long", DEBUG_KIND_INT, 4, false},
    {"float", DEBUG_KIND_FLOAT, 4, false},
    {"double", DEBUG_KIND_FLOAT, 8, false},
    {nullptr, DEBUG_KIND_STRUCT, 0, false},
    {nullptr, DEBUG_KIND_UNION, 0, false},
    {nullptr, DEBUG_KIND_ENUM, 0, false},
    {nullptr, DEBUG_KIND_VOID, 0, false},
    {"unsigned char", DEBUG_KIND_INT, 1, true},
    {"unsigned short", DEBUG_KIND_INT, 2, true},
    {"unsigned int", DEBUG_KIND_INT, 4, true},
    {"unsigned long", DEBUG_KIND_INT, 4, true},
    {"long double", DEBUG_KIND_FLOAT, 12, false},
};

// run() is the main loop and next_symbol() the one place the cursor moves. parse_struct() and
// parse_enum() pull their members through the same cursor, so when they return the loop goes on
// after the last member instead of seeing the members as variables.
class coff_reader {
 public:
  coff_reader(vof *file, asymbol **symbols, long count, debug_model *m)
      : file_(file), symbols_(symbols), count_(count < 0 ? 0 : count), m_(m) {}
  bool run();

 private:
  // The next symbol's entries; the cursor moves past it.
  bool next_symbol(asymbol **sym, coff_symbol_entry *e, coff_aux_entry *aux, bool *has_aux,
                   int64_t *symno);
  debug_type **slot(uint64_t index);
  debug_type *parse_type(int64_t symno, unsigned type, coff_aux_entry *aux, bool use_aux);
  debug_type *parse_basic(int64_t symno, unsigned basic, coff_aux_entry *aux, bool use_aux);
  debug_type *parse_struct(int64_t symno, bool structp, const coff_aux_entry &aux);
  debug_type *parse_enum(int64_t symno, const coff_aux_entry &aux);
  bool function_begin(asymbol *sym, const coff_aux_entry *aux, int64_t symno);
  bool record(asymbol *sym, const coff_symbol_entry &e, debug_type *type, int64_t symno);
  const char *name_of(asymbol *sym) { return debug_save_string(m_, sym->name ? sym->name : ""); }
  static uint64_t address_of(asymbol *sym) {
    return sym->value + (sym->section ? sym->section->vma : 0);
  }

  vof *file_;
  asymbol **symbols_;
  long count_;
  debug_model *m_;
  long index_ = 0;          // next canonical symbol
  int64_t coff_symno_ = 0;  // its COFF symbol number
  bool failed_ = false;
  int struct_depth_ = 0;
  // Holds pointers to blocks, so growing the vector leaves the slots themselves where they are;
  // indirect types are made from slot addresses and need that.
  std::vector<std::array<debug_type *, slot_block> *> slot_blocks_;
  // One shared type per base code. Structs, unions and enums are left out because each differs.
  debug_type *basic_[basic_type_count] = {};

  // The function whose ".bf" is awaited.
  bool pending_ = false;
  asymbol *fn_symbol_ = nullptr;
  unsigned fn_type_ = 0;
  unsigned fn_class_ = 0;
  // Start plus size from the function's auxiliary entry, or 0 without one; read again at .ef.
  uint64_t fn_end_ = 0;
  bool within_function_ = false;
};

// Callers check index_ < count_ first, as nothing here does. *aux is filled only when *has_aux
// comes back true, and just the first auxiliary entry is read.
bool coff_reader::next_symbol(asymbol **sym, coff_symbol_entry *e, coff_aux_entry *aux,
                              bool *has_aux, int64_t *symno) {
  *sym = symbols_[index_++];
  if (!vof_coff_get_syment(file_, *sym, e)) {
    tool_error("vof_coff_get_syment failed: %s", vof_error_text(vof_last_error()));
    return false;
  }
  *symno = coff_symno_;
  // Auxiliary entries take up symbol numbers too: symbol 10 with two of them puts the next symbol
  // at 13.
  coff_symno_ += 1 + e->aux_count;
  *has_aux = e->aux_count > 0;
  if (*has_aux && !vof_coff_get_auxent(file_, *sym, 0, aux)) {
    tool_error("vof_coff_get_auxent failed: %s", vof_error_text(vof_last_error()));
    return false;
  }
  return true;
}

debug_type **coff_reader::slot(uint64_t index) {
  if (index > max_slot_index) {
    // A table this large is damaged; refuse it rather than end the program.
    tool_error("Excessively large slot index: %lx", static_cast<unsigned long>(index));
    // Null alone would not be enough: parse_type() puts inner results into pointer and array types
    // untested, so run() looks at this flag as well.
    failed_ = true;
    return nullptr;
  }
  uint64_t block = index / slot_block;
  while (slot_blocks_.size() <= block) {
    auto *b = m_->make<std::array<debug_type *, slot_block>>();
    b->fill(nullptr);
    slot_blocks_.push_back(b);
  }
  return &(*slot_blocks_[block])[index % slot_block];
}

// Peels one derivation per call, outermost first, until a tag or a base type is left. use_aux
// allows a struct or enum to read its members from the symbols that follow; aux is written to when
// there are arrays.
debug_type *coff_reader::parse_type(int64_t symno, unsigned type, coff_aux_entry *aux,
                                    bool use_aux) {
  unsigned derived = derived_of(type);
  if (derived != 0) {
    switch (derived) {
      case DT_PTR:
        return debug_make_pointer_type(m_, parse_type(symno, decref(type), aux, use_aux));
      case DT_FCN:
        return debug_make_function_type(m_, parse_type(symno, decref(type), aux, use_aux), nullptr,
                                        false);
      case DT_ARY: {
        uint64_t dim = 0;
        if (aux) {
          // Take the first dimension and shift the others down, so that
          // the next array level finds its own.
          uint16_t *dims = aux->dimensions;
          dim = dims[0];
          int i = 0;
          // For int a[3][4] the dimensions 3, 4, 0, 0 become 4, 0, 0, 0. This has to come before
          // the element is parsed, or each level would read 3.
          for (; dims[i] != 0 && i < 3; ++i) dims[i] = dims[i + 1];
          dims[i] = 0;
        }
        debug_type *element = parse_type(symno, decref(type), aux, false);
        debug_type *index = parse_basic(symno, T_INT, nullptr, false);
        // Ten elements give bounds 0 to 9; a missing or zero dimension gives an upper bound of -1.
        return debug_make_array_type(m_, element, index, 0, static_cast<int64_t>(dim) - 1, false);
      }
      default:
        tool_error("parse_coff_type: Bad type code 0x%x", type);
        return nullptr;
    }
  }
  // A tag index names the symbol that defines the type. If that slot is still empty the reference
  // is made through the slot's address, so a struct can point to itself or to one defined later.
  if (aux && static_cast<int64_t>(aux->tag_index) > 0) {
    debug_type **s = slot(aux->tag_index);
    if (!s) return nullptr;
    return *s ? *s : debug_make_indirect_type(m_, s, nullptr);
  }
  return parse_basic(symno, type & COFF_BASE_TYPE_MASK, aux, use_aux);
}

debug_type *coff_reader::parse_basic(int64_t symno, unsigned basic, coff_aux_entry *aux,
                                     bool use_aux) {
  if (basic < basic_type_count && basic_[basic]) return basic_[basic];
  if (basic >= basic_type_count) return debug_make_void_type(m_);
  const basic_info &info = basic_types[basic];
  debug_type *type = nullptr;
  switch (basic) {
    case T_STRUCT:
    case T_UNION:
      type = use_aux && aux ? parse_struct(symno, basic == T_STRUCT, *aux)
                            : debug_make_struct_type(m_, basic == T_STRUCT, 0, nullptr);
      break;
    case T_ENUM:
      type = use_aux && aux ? parse_enum(symno, *aux) : debug_make_enum_type(m_, nullptr, nullptr);
      break;
    default:
      switch (info.kind) {
        case DEBUG_KIND_INT:
          type = debug_make_int_type(m_, info.size, info.is_unsigned);
          break;
        case DEBUG_KIND_FLOAT:
          type = debug_make_float_type(m_, info.size);
          break;
        default:
          type = debug_make_void_type(m_);
          break;
      }
      if (info.name) type = debug_name_type(m_, info.name, type);
      basic_[basic] = type;
      return type;
  }
  if (!type) return nullptr;
  // Filed under the symbol's own number for later tag references; for a tag symbol, record() then
  // puts the tagged type in its place.
  debug_type **s = slot(static_cast<uint64_t>(symno));
  if (!s) return nullptr;
  *s = type;
  return type;
}

debug_type *coff_reader::parse_struct(int64_t tag_symno, bool structp, const coff_aux_entry &aux) {
  // A member of struct type without a tag reads its own members here: a
  // damaged table could nest that as deep as it has symbols.
  if (struct_depth_ >= max_struct_depth) {
    tool_error("%ld: structure members nested too deeply", static_cast<long>(tag_symno));
    failed_ = true;
    return nullptr;
  }
  // The destructor lowers the depth on every way out, the error returns included.
  struct depth_guard {
    int &depth;
    explicit depth_guard(int &d) : depth(d) { ++depth; }
    ~depth_guard() { --depth; }
  } guard(struct_depth_);
  int64_t end = static_cast<int64_t>(aux.end_index);
  std::vector<debug_field *> fields;
  bool done = false;
  // Ends at the end-of-struct symbol, at the COFF number in end_index, or when the symbols run
  // out, whichever is first. An end_index of 0 gives a struct without fields.
  while (!done && coff_symno_ < end && index_ < count_) {
    asymbol *sym;
    coff_symbol_entry e;
    coff_aux_entry sub;
    bool has_aux;
    int64_t symno;
    if (!next_symbol(&sym, &e, &sub, &has_aux, &symno)) return nullptr;
    uint64_t bitpos = 0, bitsize = 0;
    switch (e.storage_class) {
      case COFF_C_MOS:
      case COFF_C_MOU:
        // Member values are byte offsets and become bits, so 4 gives 32; a bit field's value below
        // is a bit position already.
        bitpos = 8 * address_of(sym);
        break;
      case COFF_C_FIELD:
        bitpos = address_of(sym);
        bitsize = has_aux ? sub.object_size : 0;
        break;
      case COFF_C_EOS:
        done = true;
        break;
      default:
        break;
    }
    if (done) break;
    // An untagged struct member recurses into parse_struct() here and moves the shared cursor past
    // its own members.
    debug_type *ftype = parse_type(symno, e.type, has_aux ? &sub : nullptr, true);
    if (!ftype) return nullptr;
    fields.push_back(debug_make_field(m_, name_of(sym), ftype, static_cast<uint32_t>(bitpos),
                                      static_cast<uint32_t>(bitsize), DEBUG_VISIBILITY_PUBLIC));
  }
  return debug_make_struct_type(m_, structp, aux.object_size, debug_save_array(m_, fields));
}

debug_type *coff_reader::parse_enum(int64_t, const coff_aux_entry &aux) {
  int64_t end = static_cast<int64_t>(aux.end_index);
  // Made through the model because the enum type is handed their data() pointers, which locals
  // would take with them on return.
  auto *names = m_->make<std::vector<const char *>>();
  auto *values = m_->make<std::vector<int64_t>>();
  bool done = false;
  while (!done && coff_symno_ < end && index_ < count_) {
    asymbol *sym;
    coff_symbol_entry e;
    coff_aux_entry sub;
    bool has_aux;
    int64_t symno;
    if (!next_symbol(&sym, &e, &sub, &has_aux, &symno)) return nullptr;
    if (e.storage_class == COFF_C_MOE) {
      names->push_back(name_of(sym));
      values->push_back(static_cast<int64_t>(address_of(sym)));
    } else if (e.storage_class == COFF_C_EOS) {
      done = true;
    }
  }
  // The null marks the end of the names; the values have no end mark and match them by position.
  names->push_back(nullptr);
  return debug_make_enum_type(m_, names->data(), values->data());
}

// Carries the state through the line callback's void pointer. The callback returns nothing and
// cannot stop the walk, so ok stays false after the first failure and later lines are ignored.
struct line_sink {
  debug_model *m;
  uint64_t base;
  uint64_t section_address;
  bool ok;
};

bool coff_reader::function_begin(asymbol *sym, const coff_aux_entry *aux, int64_t symno) {
  if (!pending_) {
    tool_error("%ld: .bf without preceding function", static_cast<long>(symno));
    return false;
  }
  // decref() takes off the function part and leaves the return type: 0x24 gives 4, int. No
  // auxiliary entry is passed, so a returned struct comes out empty.
  debug_type *rtype = parse_type(symno, decref(fn_type_), nullptr, false);
  if (!rtype) return false;
  bool global = fn_class_ == COFF_C_EXT || fn_class_ == COFF_C_WEAKEXT;
  if (!debug_record_function(m_, name_of(fn_symbol_), rtype, global, address_of(sym))) return false;
  line_sink sink{m_, aux && aux->declaration_line > 0 ? aux->declaration_line - 1u : 0u,
                 fn_symbol_->section ? fn_symbol_->section->vma : 0, true};
  vof_coff_for_each_line(
      file_, fn_symbol_,
      [](uint32_t line, uint64_t offset, void *data) {
        auto *s = static_cast<line_sink *>(data);
        if (s->ok) s->ok = debug_record_line(s->m, line + s->base, offset + s->section_address);
      },
      &sink);
  if (!sink.ok) return false;
  pending_ = false;
  within_function_ = true;
  return true;
}

bool coff_reader::record(asymbol *sym, const coff_symbol_entry &e, debug_type *type,
                         int64_t symno) {
  const char *name = name_of(sym);
  uint64_t address = address_of(sym);
  switch (e.storage_class) {
    case COFF_C_AUTO:
      return debug_record_variable(m_, name, type, DEBUG_VAR_LOCAL, address);
    case COFF_C_WEAKEXT:
    case COFF_C_EXT:
      return debug_record_variable(m_, name, type, DEBUG_VAR_GLOBAL, address);
    case COFF_C_STAT:
      return debug_record_variable(
          m_, name, type, within_function_ ? DEBUG_VAR_LOCAL_STATIC : DEBUG_VAR_STATIC, address);
    case COFF_C_REG:
      return debug_record_variable(m_, name, type, DEBUG_VAR_REGISTER, address);
    case COFF_C_ARG:
      return debug_record_parameter(m_, name, type, DEBUG_PARM_STACK, address);
    case COFF_C_REGPARM:
      return debug_record_parameter(m_, name, type, DEBUG_PARM_REG, address);
    case COFF_C_STRTAG:
    case COFF_C_UNTAG:
    case COFF_C_ENTAG: {
      debug_type *tagged = debug_tag_type(m_, name, type);
      if (!tagged) return false;
      debug_type **s = slot(static_cast<uint64_t>(symno));
      if (!s) return false;
      *s = tagged;
      return true;
    }
    case COFF_C_TPDEF:
      return debug_name_type(m_, name, type) != nullptr;
    default:
      return true;
  }
}

bool coff_reader::run() {
  // Symbol numbers start at 0, so -1 matches none until a file symbol has been read.
  int64_t next_file = -1;
  while (index_ < count_) {
    asymbol *sym;
    coff_symbol_entry e;
    coff_aux_entry aux;
    bool has_aux;
    int64_t symno;
    if (!next_symbol(&sym, &e, &aux, &has_aux, &symno)) return false;
    const char *raw = sym->name ? sym->name : "";
    // A file symbol's value is the number of the next file symbol. Reaching that number at some
    // other class means the files are over, and the remaining symbols go under *globals*.
    if (symno == next_file && e.storage_class != COFF_C_FILE &&
        !debug_set_filename(m_, "*globals*"))
      return false;
    switch (e.storage_class) {
      case COFF_C_EFCN:
      case C_EXTDEF:
      case C_ULABEL:
      case C_USTATIC:
      case C_LINE:
      case C_ALIAS:
      case COFF_C_HIDDEN:
        continue;
      case COFF_C_FILE:
        next_file = static_cast<int64_t>(e.value);
        if (!debug_set_filename(m_, name_of(sym))) return false;
        continue;
      case COFF_C_STAT:
        if (e.type == 0) continue;  // a section symbol
        [[fallthrough]];
      case COFF_C_EXT:
      case COFF_C_WEAKEXT:
        if (derived_of(e.type) == DT_FCN) {
          // Only noted here: the function is recorded when its .bf arrives, which supplies the
          // start address and the first line.
          pending_ = true;
          fn_symbol_ = sym;
          fn_type_ = e.type;
          fn_class_ = e.storage_class;
          fn_end_ = has_aux ? aux.function_size + address_of(sym) : 0;
          continue;
        }
        break;
      case COFF_C_FCN:
        if (std::string_view(raw) == ".bf") {
          if (!function_begin(sym, has_aux ? &aux : nullptr, symno)) return false;
        } else if (std::string_view(raw) == ".ef") {
          if (!within_function_) {
            tool_error("%ld: unexpected .ef", static_cast<long>(symno));
            return false;
          }
          uint64_t end = address_of(sym);
          // The later of the two ends wins, so a .ef that lies before start plus size does not cut
          // the function short.
          if (fn_end_ > end) end = fn_end_;
          if (!debug_end_function(m_, end)) return false;
          within_function_ = false;
        }
        continue;
      case COFF_C_BLOCK:
        if (std::string_view(raw) == ".bb") {
          if (!debug_start_block(m_, address_of(sym))) return false;
        } else if (std::string_view(raw) == ".eb") {
          if (!debug_end_block(m_, address_of(sym))) return false;
        }
        continue;
      default:
        break;
    }
    debug_type *type = parse_type(symno, e.type, has_aux ? &aux : nullptr, true);
    if (!type || failed_ || !record(sym, e, type, symno)) return false;
  }
  return !failed_;
}

}  // namespace

// Stops at the first failure; what was recorded before that is not taken back out of the model.
bool parse_coff(vof *file, asymbol **symbols, long count, debug_model *model) {
  coff_reader reader(file, symbols, count, model);
  return reader.run();
}
