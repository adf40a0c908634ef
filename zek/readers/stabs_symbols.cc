// Stab strings that define symbols: the name, the descriptor and the type
// and value that follow, each symbol on the builder's local, file or
// global list; globals and common blocks wait in a hash until the file's
// minimal symbols give them addresses.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/hashtab.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/value/frame_print.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/cp_support.h"
#include "zek/types/types.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symbol_names.h"
#include "zek/symtab/symtab.h"
#include "zek/value/target_float.h"
#include "zeksupport/errors.h"

namespace {

// The type that stands for a virtual-table pointer keeps its own name.
constexpr const char *vtbl_ptr_name = "__vtbl_ptr_type";

// Both register classes share this table. A symbol keeps the register number as the stab wrote it,
// and stab_register_number translates it when the register is asked for.
const symbol_register_ops stab_register_funcs = {stab_register_number};
// The register classes' indices, registered once at start-up: a table, not
// session state.
struct stab_symbol_classes {
  // The value -1 means not registered yet, which is what register_stab_symbol_impls tests.
  int stab_register_index = -1;
  int stab_regparm_index = -1;
};
static stab_symbol_classes &stab_classes() {
  static stab_symbol_classes record;
  return record;
}

// register_stab_symbol_impls has to run before this or set_regparm_class is used, since until then
// the index is -1.
void set_register_class(symbol *sym) { sym->set_aclass_index(stab_classes().stab_register_index); }
void set_regparm_class(symbol *sym) { sym->set_aclass_index(stab_classes().stab_regparm_index); }

// Turns a missing name into "", so that the result can go straight to strcmp.
const char *symbol_name_or_empty(const symbol *sym) {
  return sym->linkage_name != nullptr ? sym->linkage_name : "";
}

// The decimal number of a constant; out-of-range text saturates.
int64_t decimal(const char *p) {
  // Text without digits gives 0, and whatever follows the digits is ignored, so "12;x" gives 12.
  errno = 0;
  return std::strtoll(p, nullptr, 10);
}

void chain_global(symbol *sym) {
  // The bucket must come from the same hash that resolve_from applies to minimal symbol names, or
  // the symbol would not be found there. The name must not be null.
  stab_state().global_sym_chain[stab_name_hash(sym->linkage_name)].push_back(sym);
}

// Static names the architecture transforms: the symbol takes the
// transformed name and the address of the untransformed one.
void transform_static_name(symbol *sym, objfile *of) {
  zekarch *arch = objfile_architecture(of);
  if (!zekarch_static_transform_name_p(arch) || sym->linkage_name == nullptr) return;
  const char *transformed = zekarch_static_transform_name(arch, sym->linkage_name);
  if (transformed == nullptr || std::strcmp(transformed, sym->linkage_name) == 0) return;
  // The lookup uses the untransformed name, so it has to come before the rename. If there is no
  // such minimal symbol, both the name and the address from the stab stay.
  bound_minimal_symbol msym = lookup_minimal_symbol(sym->linkage_name, nullptr, of);
  if (msym.minsym == nullptr) return;
  sym->value.address = get_msymbol_address(of, msym.minsym);
  symbol_set_names(sym, transformed, true, of->shared_data);
}

// The declared argument types after a function's type: ";" type ...
void read_argument_types(type *ftype, const char **pp, objfile *of) {
  if (**pp != ';') return;
  // An argument is read only after a ";", so counting them gives an upper bound for the vector.
  size_t nsemi = 0;
  for (const char *q = *pp; *q != '\0'; ++q)
    if (*q == ';') ++nsemi;
  std::vector<type *> args;
  args.reserve(nsemi);
  while (**pp == ';') {
    ++*pp;
    // A final "0" closes the list and is not a type number: ";1;2;0" gives two arguments.
    if ((*pp)[0] == '0' && (*pp)[1] == '\0') break;
    type *arg = parse_stab_type(pp, of);
    // Self-referencing promoted integers.
    if (TYPE_CODE(arg) == TYPE_CODE_VOID) arg = objfile_builtin_types(of)->ot_int;
    args.push_back(arg);
  }
  // The argument types are parsed even if ftype turns out not to be a function, because parsing
  // moves the cursor and may define types that later stabs refer to.
  if (TYPE_CODE(ftype) != TYPE_CODE_FUNC) return;
  TYPE_FIELDS(ftype) = static_cast<type_field *>(
      type_obstack_zalloc(ftype, sizeof(type_field) * (args.empty() ? 1 : args.size())));
  for (size_t i = 0; i < args.size(); ++i) TYPE_FIELD_TYPE(ftype, i) = args[i];
  // The count field is a short, so a longer list is cut to SHRT_MAX, although the array holds all
  // the arguments.
  TYPE_NFIELDS(ftype) = static_cast<short>(args.size() > SHRT_MAX ? SHRT_MAX : args.size());
  TYPE_PROTOTYPED(ftype) = 1;
}

// "c=" kinds: real, integer, character, enumerator and string constants.
symbol *define_constant(symbol *sym, const char *p, objfile *of) {
  const auto *types = objfile_builtin_types(of);
  // The integer kinds and the failures keep this class; reals and strings switch to
  // LOC_CONST_BYTES once their bytes are stored.
  sym->set_aclass_index(LOC_CONST);
  sym->domain = VAR_DOMAIN;
  if (*p != '=') {
    sym->sym_type = skip_bad_type(&p, of);
  } else {
    ++p;
    const char kind = *p;
    if (kind != '\0') ++p;
    switch (kind) {
      case 'r': {
        type *dbl = types->ot_double;
        auto *bytes = static_cast<unsigned char *>(
            obstack_alloc(&of->objfile_obstack, static_cast<size_t>(TYPE_LENGTH(dbl))));
        // The result of the conversion below is ignored, so the buffer is cleared first to have
        // defined contents whatever the text holds.
        std::memset(bytes, 0, static_cast<size_t>(TYPE_LENGTH(dbl)));
        (void)target_float_from_text(bytes, dbl, p);
        sym->sym_type = dbl;
        sym->value.bytes = bytes;
        sym->set_aclass_index(LOC_CONST_BYTES);
        break;
      }
      case 'i':
        sym->sym_type = types->ot_long;
        sym->value.ivalue = decimal(p);
        break;
      case 'c':
        sym->sym_type = types->ot_char;
        sym->value.ivalue = decimal(p);
        break;
      case 'e':
        sym->sym_type = parse_stab_type(&p, of);
        // An enumerator is type "," value: "c=e19,3" is the value 3 of type 19. Without the comma
        // there is no value to read, and the symbol gets the type from skip_bad_type.
        if (*p != ',') {
          sym->sym_type = skip_bad_type(&p, of);
          break;
        }
        sym->value.ivalue = decimal(p + 1);
        break;
      case 's': {
        const char quote = *p;
        std::string text;
        bool closed = false;
        if (quote == '\'' || quote == '"') {
          for (++p; *p != '\0'; ++p) {
            if (*p == quote) {
              closed = true;
              break;
            }
            // A backslash is dropped only in front of the enclosing quote: 'it\'s' reads as it's,
            // while \n stays two characters.
            if (*p == '\\' && p[1] == quote) ++p;
            text += *p;
          }
        }
        // A missing or unclosed quote leads here too, so a string cut short does not become a
        // constant.
        if (!closed) {
          sym->sym_type = skip_bad_type(&p, of);
          break;
        }
        const int64_t n = static_cast<int64_t>(text.size());
        // The upper bound is inclusive and counts the NUL that obstack_copy0 adds: "abc" gets the
        // range 0 to 3, an array of 4 characters.
        type *range = make_constant_range_type(nullptr, types->ot_int, 0, n);
        sym->sym_type = make_array_type(nullptr, types->ot_char, range);
        sym->value.bytes = static_cast<const unsigned char *>(
            obstack_copy0(&of->objfile_obstack, text.data(), text.size()));
        sym->set_aclass_index(LOC_CONST_BYTES);
        break;
      }
      default:
        sym->sym_type = skip_bad_type(&p, of);
        break;
    }
  }
  // Malformed constants are listed as well, so their names can still be found.
  append_pending_symbol(sym, get_file_symbols());
  return sym;
}

// The name before the separator, with the special C++ names.
void name_symbol(symbol *sym, const char *string, const char *sep, objfile *of) {
  if (string[0] == '$' || string[0] == '.') {
    // "$t" and "$e" stand for fixed names, and the rest of their text is ignored. The other forms
    // keep the text as written, the unknown ones after a complaint.
    switch (string[1]) {
      case 't':
        symbol_set_names(sym, "this", false, of->shared_data);
        return;
      case 'e':
        symbol_set_names(sym, "eh_throw", false, of->shared_data);
        return;
      case 'v':
      case '_':
        break;
      case 'X':
        if (zekarch_static_transform_name_p(objfile_architecture(of))) break;
        [[fallthrough]];
      default:
        complaint("Unknown C++ symbol name `%s'", string);
        break;
    }
  }
  std::string name(string, static_cast<size_t>(sep - string));
  // C++ names are stored in canonical form, so that different spellings of one name compare equal.
  // An empty result means there is no such form, and the written name is kept.
  if (sym->lang == language_cplus) {
    std::string canonical = cp_canonical_name_string(name.c_str());
    if (!canonical.empty()) name = std::move(canonical);
  }
  symbol_set_names(sym, name, true, of->shared_data);
}

void final_adjustment(symbol *sym, objfile *of) {
  // Runs after the descriptor's case has set the class, the type and the argument flag, as it
  // needs all three. Where the architecture passes the address of such an argument, a register
  // holds that address (LOC_REGPARM_ADDR) and a stack slot does too (LOC_REF_ARG).
  if (!sym->is_argument || sym->sym_type == nullptr) return;
  if (!zekarch_stabs_argument_has_addr(objfile_architecture(of), sym->sym_type)) return;
  if (sym->aclass() == LOC_REGISTER)
    set_regparm_class(sym);
  else if (sym->aclass() == LOC_ARG)
    sym->set_aclass_index(LOC_REF_ARG);
}

// A register variable that repeats the parameter just defined becomes that
// parameter, now in a register.
symbol *merge_register_parameter(symbol *sym, objfile *of) {
  pending *locals = *get_local_symbols();
  if (locals != nullptr && locals->nsyms > 0 &&
      zekarch_stabs_argument_has_addr(objfile_architecture(of), sym->sym_type)) {
    // Only the symbol defined last is compared, so the register stab has to follow its parameter
    // directly to be merged.
    symbol *prev = locals->syms[locals->nsyms - 1];
    if ((prev->aclass() == LOC_ARG || prev->aclass() == LOC_REF_ARG) &&
        std::strcmp(symbol_name_or_empty(prev), symbol_name_or_empty(sym)) == 0) {
      // The parameter keeps its place in the list and its argument flag and takes the register's
      // class, type and number; the new symbol is not listed. Since prev is returned,
      // final_adjustment then treats it as an argument in a register.
      set_register_class(prev);
      prev->sym_type = sym->sym_type;
      prev->value = sym->value;
      return prev;
    }
  }
  append_pending_symbol(sym, get_local_symbols());
  return sym;
}

symbol *copy_symbol(const symbol *sym, objfile *of) {
  // The copy has its own record but shares the name and type pointers with the original, so a
  // caller can change its domain alone.
  symbol *copy = new_symbol(of);
  *copy = *sym;
  return copy;
}

}  // namespace

unsigned stab_name_hash(const char *name) {
  return jenkins_hash(name, static_cast<uint32_t>(std::strlen(name)), 0) % stab_global_buckets;
}

int stab_register_number(symbol *sym, zekarch *arch) {
  // The translated number is still checked, since the stab may name a register that the
  // architecture does not have.
  return checked_symbol_register(
      sym, arch, zekarch_stab_reg_to_regnum(arch, static_cast<int>(sym->value.ivalue)));
}

int checked_symbol_register(symbol *sym, zekarch *arch, int regno) {
  const int count = zekarch_num_cooked_regs(arch);
  // Valid numbers run from 0 to count - 1: with 16 registers, 16 is reported as bad with a maximum
  // of 15. The stack pointer's number is returned instead, so that callers get a register that
  // exists.
  if (regno < 0 || regno >= count) {
    complaint("bad register number %d (max %d) in symbol %s", regno, count - 1,
              symbol_print_name(sym));
    return zekarch_sp_regnum(arch);
  }
  return regno;
}

void register_stab_symbol_impls() {
  // A second call does nothing, so the indices already stored in symbols keep their meaning.
  if (stab_classes().stab_register_index >= 0) return;
  stab_classes().stab_register_index =
      register_symbol_register_impl(LOC_REGISTER, &stab_register_funcs);
  stab_classes().stab_regparm_index =
      register_symbol_register_impl(LOC_REGPARM_ADDR, &stab_register_funcs);
}

// The result is null if no unit is open, the text has no usable separator, or a typedef or tag has
// no name. Apart from a function reference ('P' in an N_FUN stab), a returned symbol is also on
// one of the builder's lists.
symbol *define_stab_symbol(uint64_t valu, const char *string, int desc, int stab_type,
                           objfile *of) {
  // Symbols live in a unit; outside one there are no lists to take them.
  if (current_source_file_name() == nullptr || string == nullptr) return nullptr;
  const char *sep;
  // Method names such as "-[Foo bar:]" contain colons of their own, so the separator is sought
  // after the "]". Another text starting with '+' or '-' raises an error.
  if (string[0] == '+' || string[0] == '-') {
    const char *close = string[1] == '[' ? std::strchr(string, ']') : nullptr;
    if (close == nullptr) raise_error("invalid symbol name \"%s\"", string);
    sep = std::strchr(close, ':');
  } else {
    sep = std::strchr(string, ':');
  }
  if (sep == nullptr || string[0] == '\0') return nullptr;
  // A double colon belongs to a qualified name. In "A::b:F1" the first colon is passed over
  // together with its twin, the next one found is the separator, and the name is "A::b".
  while (sep[1] == ':') {
    sep = std::strchr(sep + 2, ':');
    if (sep == nullptr) {
      complaint("Bad stabs string '%s'", string);
      return nullptr;
    }
  }
  const bool nameless = sep == string || (string[0] == ' ' && string[1] == ':');
  zekarch *arch = objfile_architecture(of);
  const auto *types = objfile_builtin_types(of);
  symbol *sym = new_symbol(of);
  subfile *sf = get_current_subfile();
  sym->lang = sf != nullptr ? sf->lang : language_c;
  sym->line = stab_state().processing_ocra_compilation != 0 ? static_cast<uint16_t>(desc) : 0;
  if (nameless)
    symbol_set_names(sym, "", false, of->shared_data);
  else
    name_symbol(sym, string, sep, of);
  const char *p = sep + 1;
  char descriptor = *p;
  // With no descriptor letter the type starts at once and the symbol is a local variable. The
  // cursor then stays on this character, since it belongs to the type: "i:1" reads type 1 as a
  // local, while "i:r1" steps over the 'r' first.
  if (std::isdigit(static_cast<unsigned char>(descriptor)) || descriptor == '(' ||
      descriptor == '-')
    descriptor = 'l';
  else if (descriptor != '\0')
    ++p;
  auto read_type_here = [&]() { return parse_stab_type(&p, of); };

  switch (descriptor) {
    case 'c':
      return define_constant(sym, p, of);
    case 'C':
      sym->sym_type = read_type_here();
      sym->set_aclass_index(LOC_LABEL);
      sym->value.address = valu;
      append_pending_symbol(sym, get_local_symbols());
      break;
    case 'f':
    case 'F':
    case 'P': {
      // 'P' has two meanings: in an N_FUN stab it refers to a function, elsewhere it is a
      // parameter that lives in a register.
      if (descriptor == 'P' && stab_type != N_FUN) {
        sym->sym_type = read_type_here();
        set_register_class(sym);
        sym->is_argument = true;
        sym->value.ivalue = static_cast<int64_t>(valu);
        append_pending_symbol(sym, get_local_symbols());
        break;
      }
      type *t = read_type_here();
      if (descriptor != 'P') {
        // The text gives the return type, so "main:F1" becomes a function returning type 1, unless
        // the type read is already a function.
        if (TYPE_CODE(t) != TYPE_CODE_FUNC) t = function_type_returning(t);
        TYPE_PROTOTYPED(t) = 1;
      }
      sym->sym_type = t;
      read_argument_types(t, &p, of);
      // The argument types have been read into t, but the symbol goes on no list, as this stab
      // does not define the function.
      if (descriptor == 'P') return sym;
      sym->set_aclass_index(LOC_BLOCK);
      append_pending_symbol(sym, descriptor == 'f' ? get_file_symbols() : get_global_symbols());
      break;
    }
    case 'G':
      sym->sym_type = read_type_here();
      sym->set_aclass_index(LOC_STATIC);
      // The value in a global's stab is not used. The symbol waits under its name until
      // resolve_file_globals takes the address from a minimal symbol; nameless ones and those
      // starting with '#' cannot be matched and are not chained.
      if (!nameless && sym->linkage_name[0] != '#') chain_global(sym);
      append_pending_symbol(sym, get_global_symbols());
      break;
    case 'S':
    case 'V':
      sym->sym_type = read_type_here();
      sym->set_aclass_index(LOC_STATIC);
      // This address is the default; transform_static_name may replace it and the name.
      sym->value.address = valu;
      transform_static_name(sym, of);
      append_pending_symbol(sym, descriptor == 'S' ? get_file_symbols() : get_local_symbols());
      break;
    case 'p': {
      type *t;
      if (*p == 'F') {
        // In "pF" the type that follows is the return type of the function pointed to.
        ++p;
        t = pointer_type_of(function_type_returning(read_type_here()));
      } else {
        t = read_type_here();
      }
      // An argument narrower than int is passed as a full int. On a big-endian target its low
      // bytes are not at the start of that slot, so a 2-byte short read there would give the high
      // half; the int type makes the whole slot be read.
      if (zekarch_byte_order(arch) == ZEKARCH_BIG &&
          stab_state().processing_ocra_compilation == 0 && !zekarch_believe_pcc_promotion(arch) &&
          TYPE_CODE(t) == TYPE_CODE_INT &&
          TYPE_LENGTH(t) < static_cast<uint64_t>(zekarch_int_bit(arch) / 8))
        t = TYPE_UNSIGNED(t) ? types->ot_unsigned_int : types->ot_int;
      sym->sym_type = t;
      sym->set_aclass_index(LOC_ARG);
      sym->is_argument = true;
      sym->value.ivalue = static_cast<int64_t>(valu);
      append_pending_symbol(sym, get_local_symbols());
      break;
    }
    case 'v':
    case 'R':
    case 'a':
      sym->sym_type = read_type_here();
      if (descriptor == 'v')
        sym->set_aclass_index(LOC_REF_ARG);
      else if (descriptor == 'R')
        set_register_class(sym);
      else
        set_regparm_class(sym);
      sym->is_argument = true;
      sym->value.ivalue = static_cast<int64_t>(valu);
      append_pending_symbol(sym, get_local_symbols());
      break;
    case 'r':
      sym->sym_type = read_type_here();
      set_register_class(sym);
      sym->value.ivalue = static_cast<int64_t>(valu);
      // Within a function this may repeat the parameter before it, which is then moved to the
      // register; outside one it is a file-level register variable.
      if (stab_state().within_function)
        sym = merge_register_parameter(sym, of);
      else
        append_pending_symbol(sym, get_file_symbols());
      break;
    case 't': {
      type *t = read_type_here();
      // The type is read before this test because a nameless stab can still define a type number
      // that others use.
      if (nameless) return nullptr;
      sym->sym_type = t;
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->value.ivalue = static_cast<int64_t>(valu);
      if ((TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) &&
          TYPE_NAME(t) != nullptr) {
        // A base that had no name when the class body was read left its field nameless; by now the
        // type may have one.
        for (int i = 0; i < type_n_baseclasses(t); ++i)
          if (TYPE_FIELD_NAME(t, i) == nullptr)
            TYPE_FIELD_NAME(t, i) = TYPE_NAME(TYPE_FIELD_TYPE(t, i));
      }
      if (TYPE_NAME(t) == nullptr) {
        // A pointer or function type is not named after its typedef, or it would print under that
        // name wherever it is used. The virtual-table pointer type and Pascal are exceptions.
        const bool pointer_or_function =
            (TYPE_CODE(t) == TYPE_CODE_PTR && std::strcmp(sym->linkage_name, vtbl_ptr_name) != 0) ||
            TYPE_CODE(t) == TYPE_CODE_FUNC;
        if (!pointer_or_function || sym->lang == language_pascal) TYPE_NAME(t) = sym->linkage_name;
      }
      append_pending_symbol(sym, get_file_symbols());
      // Ada has no separate tag names, so the type is entered in the struct domain as well.
      if (sym->lang == language_ada) {
        symbol *tag = copy_symbol(sym, of);
        tag->domain = STRUCT_DOMAIN;
        append_pending_symbol(tag, get_file_symbols());
      }
      break;
    }
    case 'T': {
      // "Tt" defines a tag and a typedef of the same name at once; the second symbol below is that
      // typedef.
      const bool synonym = *p == 't';
      if (synonym) ++p;
      type *t = read_type_here();
      if (nameless) return nullptr;
      sym->sym_type = t;
      sym->set_aclass_index(LOC_TYPEDEF);
      sym->domain = STRUCT_DOMAIN;
      sym->value.ivalue = static_cast<int64_t>(valu);
      if (TYPE_NAME(t) == nullptr)
        TYPE_NAME(t) = static_cast<const char *>(
            obstack_copy0(&of->objfile_obstack, sym->linkage_name, std::strlen(sym->linkage_name)));
      append_pending_symbol(sym, get_file_symbols());
      if (synonym) {
        symbol *alias = copy_symbol(sym, of);
        alias->domain = VAR_DOMAIN;
        append_pending_symbol(alias, get_file_symbols());
      }
      break;
    }
    case 'l':
    case 's':
    case 'X':
      sym->sym_type = read_type_here();
      sym->set_aclass_index(LOC_LOCAL);
      sym->value.ivalue = static_cast<int64_t>(valu);
      append_pending_symbol(sym, get_local_symbols());
      break;
    default:
      --p;
      sym->sym_type = skip_bad_type(&p, of);
      // An unknown descriptor still gives a listed symbol, with the constant value 0.
      sym->set_aclass_index(LOC_CONST);
      sym->value.ivalue = 0;
      append_pending_symbol(sym, get_file_symbols());
      break;
  }
  final_adjustment(sym, of);
  return sym;
}

void begin_common_block(const char *name, objfile *of) {
  stab_reader_state &st = stab_state();
  if (st.common_block_name != nullptr)
    complaint("Invalid symbol data: common block within common block");
  st.common_block_name =
      static_cast<const char *>(obstack_copy0(&of->objfile_obstack, name, std::strlen(name)));
  // Remembers how far the local list reaches. What is added after this point belongs to the block;
  // with an empty list the link is null and the count 0, so end_common_block takes everything.
  st.common_block_link = *get_local_symbols();
  st.common_block_count = st.common_block_link != nullptr ? st.common_block_link->nsyms : 0;
}

void end_common_block(objfile *of) {
  stab_reader_state &st = stab_state();
  if (st.common_block_name == nullptr) {
    complaint("ECOMM symbol unmatched by BCOMM");
    return;
  }
  symbol *sym = new_symbol(of);
  symbol_set_names(sym, st.common_block_name, false, of->shared_data);
  sym->set_aclass_index(LOC_BLOCK);
  // The list head gets a heap cell of its own because location_baton keeps its address, and that
  // must not change when common_members grows.
  st.common_members.push_back(std::make_unique<pending *>(nullptr));
  pending **members = st.common_members.back().get();
  // Links newer than the remembered one, then its symbols from the count on.
  for (pending *link = *get_local_symbols(); link != nullptr; link = link->next) {
    // If the remembered link held 3 symbols at the start and has 5 now, copying starts at index 3.
    // Newer links are copied whole.
    const int from = link == st.common_block_link ? st.common_block_count : 0;
    for (int j = from; j < link->nsyms; ++j) append_pending_symbol(link->syms[j], members);
    if (link == st.common_block_link) break;
  }
  sym->location_baton = members;
  // The block waits under its own name, so a global minimal symbol of that name supplies its base
  // address.
  chain_global(sym);
  st.common_block_name = nullptr;
}

void clear_global_symbol_chain() {
  // Drops the pointers only; the symbols keep their class and address, unlike in
  // resolve_file_globals.
  for (auto &bucket : stab_state().global_sym_chain) bucket.clear();
}

namespace {

// Gives the chained symbols named like the objfile's global minimal symbols
// their addresses.
void resolve_from(objfile *search) {
  auto &chain = stab_state().global_sym_chain;
  for (const minimal_symbol &m : search->shared_data->msymbols) {
    // A file-local minimal symbol may share a global's name without being its definition.
    if (msymbol_is_file_local(&m) || m.linkage_name == nullptr) continue;
    auto &bucket = chain[stab_name_hash(m.linkage_name)];
    if (bucket.empty()) continue;
    // The index moves only past a name that differs. After a match, erase shifts the next symbol
    // into the same slot.
    for (size_t i = 0; i < bucket.size();) {
      symbol *sym = bucket[i];
      if (std::strcmp(symbol_name_or_empty(sym), m.linkage_name) != 0) {
        ++i;
        continue;
      }
      const uint64_t address = get_msymbol_address(search, &m);
      // The members of a common block hold offsets, so the address is added: offset 8 in a block
      // at 0x1000 becomes 0x1008.
      if (sym->aclass() == LOC_BLOCK) {
        auto *members = static_cast<pending **>(sym->location_baton);
        for (pending *link = members != nullptr ? *members : nullptr; link; link = link->next)
          for (int j = 0; j < link->nsyms; ++j) link->syms[j]->value.address += address;
      } else {
        sym->value.address = address;
      }
      sym->section_index = m.section_index;
      // Leaving the chain also keeps a later minimal symbol of the same name from adding its
      // address to the members again.
      bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace

void resolve_file_globals(objfile *of) {
  auto &chain = stab_state().global_sym_chain;
  bool any = false;
  for (const auto &bucket : chain)
    if (!bucket.empty()) any = true;
  if (!any) return;
  resolve_from(of);
  for (auto &bucket : chain) {
    for (symbol *sym : bucket) {
      // What is left had no matching minimal symbol. A variable becomes LOC_UNRESOLVED, while a
      // common block is reported.
      sym->value.address = 0;
      if (sym->aclass() == LOC_STATIC)
        sym->set_aclass_index(LOC_UNRESOLVED);
      else
        complaint("%s: common block `%s' from global_sym_chain unresolved", objfile_name(of),
                  symbol_print_name(sym));
    }
    bucket.clear();
  }
  // The lists are freed last, because the chained blocks reach their members through them. This
  // frees the links, and clear() then frees the cells that held the list heads.
  for (auto &members : stab_state().common_members) free_pending_list(members.get());
  stab_state().common_members.clear();
}

void reset_stab_reader() {
  // The chain of globals is not touched here; clear_global_symbol_chain empties it.
  reset_stab_types();
  stab_state().within_function = 0;
  stab_state().common_block_name = nullptr;
}
