// "ptype" and "whatis", the type print options and settings, typedef
// tables and the offset columns: see typeprint.h.
#include "zek/lang/typeprint.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/hashtab.h"
#include "libmoru/obstack.h"
#include "libmoru/safe_ctype.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/value/type_compare.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/ui.h"
#include "zek/lang/cp_abi.h"
#include "zek/support/session_reset.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_ops.h"
#include "zek/support/installed_interface.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/scoped_hooks.h"

namespace {}  // namespace

// Typedef tables.

class typedef_hash {
 public:
  // The table gets no delete function because it doesn't own its entries: they lie either in a
  // class's C++ record or in this object's storage.
  typedef_hash() {
    table = htab_new(10, hash_entry, equal_entries, nullptr);
    obstack_init(&storage);
  }
  // Freeing the obstack with a null pointer releases everything in it, so entries from new_entry
  // and names copied into storage die with the table.
  ~typedef_hash() {
    htab_destroy(table);
    obstack_free(&storage, nullptr);
  }
  // A memberwise copy would make two destructors free the same table and obstack;
  // typedef_hash_copy is the way to duplicate one.
  typedef_hash(const typedef_hash &) = delete;
  typedef_hash &operator=(const typedef_hash &) = delete;

  // Inserts the entry unless an equal one is there.
  void add(class_decl_field *entry) {
    // The first entry for a type wins, so the order of add calls decides which name gets printed.
    void **slot = htab_find_slot(table, entry, INSERT);
    if (*slot == nullptr) *slot = entry;
  }
  class_decl_field *find(type *t) const {
    // Hashing and equality read only decl_type, so the rest of the key can stay empty.
    class_decl_field key{};
    key.decl_type = t;
    return static_cast<class_decl_field *>(htab_lookup(table, &key));
  }
  // Builds an entry without inserting it; the caller must still call add. The name pointer is
  // kept, not copied, so the string has to live as long as the table.
  class_decl_field *new_entry(const char *name, type *t) {
    auto *e = static_cast<class_decl_field *>(obstack_alloc(&storage, sizeof(class_decl_field)));
    *e = class_decl_field{};
    e->name = name;
    e->decl_type = t;
    return e;
  }

  htab_t table;
  // Grows until the table is destroyed; single entries are not given back.
  obstack storage;

 private:
  static hashval_t hash_entry(const void *p) {
    // Typedefs are resolved before hashing so that a typedef and its target hash alike, as they
    // must if types_same calls them equal. Unnamed types all share one hash value and are told
    // apart by the equality test alone.
    type *t = check_typedef(static_cast<const class_decl_field *>(p)->decl_type);
    return htab_string_hash(TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>");
  }
  static int equal_entries(const void *a, const void *b) {
    return types_same(static_cast<const class_decl_field *>(a)->decl_type,
                      static_cast<const class_decl_field *>(b)->decl_type);
  }
};

namespace {
// Keeps a char of 0x80 or above in the range 128 to 255 where plain char is signed, instead of
// passing a negative number to the character tests.
int uc(char c) { return static_cast<unsigned char>(c); }

// Callback for htab_walk, with the destination table as info; the nonzero result keeps the walk
// going.
int copy_entry(void **slot, void *info) {
  static_cast<typedef_hash *>(info)->add(static_cast<class_decl_field *>(*slot));
  return 1;
}
}  // namespace

typedef_hash *typedef_hash_new() { return new typedef_hash(); }

// The copy is shallow: both tables point at the same entries. Those made by new_entry stay in the
// source's storage, so the source must outlive the copy.
typedef_hash *typedef_hash_copy(const typedef_hash *table) {
  if (table == nullptr) return nullptr;
  auto *copy = new typedef_hash();
  htab_walk(table->table, copy_entry, copy);
  return copy;
}

void typedef_hash_free(typedef_hash *table) { delete table; }

void typedef_hash_add_class(typedef_hash *table, type *t) {
  if (HAVE_CPLUS_STRUCT(t)) {
    cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
    // Adds pointers into the class's own record, which must therefore outlive the table.
    for (unsigned i = 0; i < c->typedef_field_count; ++i) table->add(&c->typedef_field[i]);
  }
  // Bases come after the class itself, and add keeps the first entry, so a derived class's name
  // for a type beats a base's name for it. A base reached twice adds nothing new.
  for (int i = 0; i < type_n_baseclasses(t); ++i)
    typedef_hash_add_class(table, TYPE_BASECLASS(t, i));
}

void typedef_hash_add_template_parameters(typedef_hash *table, type *t) {
  if (!HAVE_CPLUS_STRUCT(t)) return;
  type_lookup_interface &hooks = current_type_lookup_hooks();
  cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
  for (unsigned i = 0; i < c->n_template_arguments; ++i) {
    symbol *sym = c->template_arguments[i];
    // Only type arguments can name a type; value arguments are passed over.
    if (!hooks.symbol_is_typedef(sym)) continue;
    const char *name = hooks.symbol_linkage_name(sym);
    // Template arguments are symbols and have no class_decl_field to point at, so one is made in
    // the table's storage. If the type is already present, add ignores it and the spare entry
    // waits there until the table goes.
    class_decl_field *e = table->new_entry(name, hooks.symbol_type(sym));
    table->add(e);
  }
}

const char *typedef_hash_find(const type_print_options *flags, type *t) {
  // A member or template argument of damaged debug information may have
  // no type at all: it has no typedef name either.
  if (t == nullptr) return nullptr;
  // Names local to the class take precedence; the global lookup, which may run the printers, is
  // reached only when the local table has no entry for the type.
  if (flags->local_typedefs != nullptr) {
    if (class_decl_field *e = flags->local_typedefs->find(t)) return e->name;
  }
  return typedef_hash_find_global(flags, t);
}

// With the null result, typedef_hash_find_global runs no printers and whatis_exp skips the
// matching end call.
ext_lang_type_printers *type_printer_interface::begin() { return nullptr; }
void type_printer_interface::end(ext_lang_type_printers *) {}

type_printer_interface &type_printer_hooks() {
  return *installed_interface<type_printer_interface>();
}

const char *typedef_hash_find_global(const type_print_options *flags, type *t) {
  typedef_hash *table = flags->global_typedefs;
  if (table == nullptr) return nullptr;
  // A hit may carry a null name, which means an earlier search failed; it is returned as it is and
  // the printers are not asked again.
  if (class_decl_field *e = table->find(t)) return e->name;
  // Failures are cached too: the entry starts without a name.
  class_decl_field *e = table->new_entry(nullptr, t);
  // Inserted before apply runs, so a nested lookup of the same type through this table ends at the
  // nameless entry rather than calling the printers again.
  table->add(e);
  ext_lang_type_printers *printers = flags->global_printers;
  if (printers != nullptr && printers->apply != nullptr) {
    if (const char *name = printers->apply(printers, t)) {
      // The name is copied into the table's storage so that it lasts as long as the entry. Setting
      // it after insertion is fine because the hash depends on the type alone.
      char *copy = static_cast<char *>(obstack_alloc(&table->storage, std::strlen(name) + 1));
      std::strcpy(copy, name);
      e->name = copy;
    }
  }
  return e->name;
}

// Offsets and sizes.

void print_offset_data::maybe_print_hole(ui_file *stream, unsigned bitpos, const char *for_what) {
  // An end_bitpos of 0 means that no earlier field has set an end, so there is no gap to measure.
  // A field starting at or before the last end, as overlapping ones do, leaves no hole either.
  if (end_bitpos == 0 || end_bitpos >= bitpos) return;
  unsigned hole = bitpos - end_bitpos;
  // With the last end at bit 35 and the next field at 64, the hole is 29 bits: a 5-bit line is
  // printed first, then a 3-byte line.
  unsigned hole_byte = hole / 8, hole_bit = hole % 8;
  if (hole_bit > 0) printf_paged(stream, "/* XXX %2u-bit %s   */\n", hole_bit, for_what);
  if (hole_byte > 0) printf_paged(stream, "/* XXX %2u-byte %s  */\n", hole_byte, for_what);
}

void print_offset_data::update(type *t, unsigned field_idx, ui_file *stream) {
  const type_field &f = TYPE_FIELD(t, field_idx);
  // A static member takes no room in the object: it gets blanks in place of the columns, and
  // end_bitpos stays put so that the next hole is measured from the last real field.
  if (field_is_static(&f)) {
    spaces_paged(indentation, stream);
    return;
  }
  type *ftype = check_typedef(f.field_type);
  // Union members all start at the same place, so only the size is shown and no hole is looked
  // for.
  if (TYPE_CODE(t) == TYPE_CODE_UNION) {
    printf_paged(stream, "/*              %4s */", std::to_string(TYPE_LENGTH(ftype)).c_str());
    return;
  }
  auto bitpos = static_cast<unsigned>(f.loc.bitpos);
  auto fieldsize_byte = static_cast<unsigned>(TYPE_LENGTH(ftype));
  unsigned fieldsize_bit = fieldsize_byte * 8;
  // Holes are measured within this class, so bitpos goes in without offset_bitpos, which matters
  // only for the offset shown.
  maybe_print_hole(stream, bitpos, "hole");
  if (f.bitsize > 0 || offset_bitpos % 8 != 0) {
    // For a field at bit 37 of a class that itself starts at bit 64, the position is 101 and the
    // column reads 12:5, byte and bit.
    unsigned real_bitpos = bitpos + offset_bitpos;
    printf_paged(stream, "/* %4u:%2u", real_bitpos / 8, real_bitpos % 8);
    fieldsize_bit = f.bitsize;
  } else {
    printf_paged(stream, "/* %4u", (bitpos + offset_bitpos) / 8);
    // Three blanks take the place of the colon and two-character bit number of the other form,
    // keeping the size column aligned.
    puts_paged("   ", stream);
  }
  // The size column gives the declared type's length even for a bit-field: a 3-bit int at bit 32
  // shows 4 bytes, yet moves end_bitpos only to 35.
  printf_paged(stream, "   |  %4u */", fieldsize_byte);
  end_bitpos = bitpos + fieldsize_bit;
}

void print_offset_data::finish(type *t, int level, ui_file *stream) {
  // Must run after the last update, whose end_bitpos it compares with the full size: in a 16-byte
  // class whose last field ends at bit 96, the remaining 32 bits are shown as 4-byte padding.
  auto bitpos = static_cast<unsigned>(8 * TYPE_LENGTH(t));
  maybe_print_hole(stream, bitpos, "padding");
  puts_paged("\n", stream);
  spaces_paged(level + 4 + indentation, stream);
  printf_paged(stream, "/* total size (bytes): %4s */\n", std::to_string(TYPE_LENGTH(t)).c_str());
}

void print_offset_hole(print_offset_data *data, ui_file *stream, unsigned bitpos,
                       const char *for_what) {
  data->maybe_print_hole(stream, bitpos, for_what);
}

void print_offset_update(print_offset_data *data, type *t, unsigned field_idx, ui_file *stream) {
  data->update(t, field_idx, stream);
}

void print_offset_finish(print_offset_data *data, type *t, int level, ui_file *stream) {
  data->finish(t, level, stream);
}

// Printing through the current language.

void print_typedef_current_language(type *t, symbol *new_symbol, ui_file *stream) {
  current_language()->la_print_typedef_decl(t, new_symbol, stream);
}

void default_typedef_print(type *, symbol *, ui_file *) { raise_error("Language not supported."); }

namespace {

void print_char_literal(int c, type *t, ui_file *stream) {
  current_language()->la_print_char_literal(c, t, stream);
}
}  // namespace

void print_type_scalar(type *t, int64_t val, ui_file *stream) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ENUM:
      // The first enumerator with the value wins when several share it. A value with no
      // enumerator, such as a combination of flags, prints as a number.
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        if (TYPE_FIELD(t, i).loc.enumval == val) {
          puts_paged(TYPE_FIELD_NAME(t, i), stream);
          return;
        }
      }
      puts_paged(std::to_string(val).c_str(), stream);
      return;
    case TYPE_CODE_INT:
      // The cast matters for values with the top bit set: -1 in an unsigned type prints as
      // 18446744073709551615.
      if (TYPE_UNSIGNED(t))
        puts_paged(std::to_string(static_cast<uint64_t>(val)).c_str(), stream);
      else
        puts_paged(std::to_string(val).c_str(), stream);
      return;
    case TYPE_CODE_CHAR:
      // Only the low eight bits are used, so 321 prints as character 65.
      print_char_literal(static_cast<unsigned char>(val), t, stream);
      return;
    case TYPE_CODE_BOOL:
      puts_paged(val ? "TRUE" : "FALSE", stream);
      return;
    case TYPE_CODE_RANGE:
      // A range prints as its target type does, so a range over an enum shows enumerator names;
      // without a target the plain number below is used.
      if (!TYPE_TARGET_TYPE(t)) break;
      print_type_scalar(TYPE_TARGET_TYPE(t), val, stream);
      return;
    case TYPE_CODE_TYPEDEF:
    case TYPE_CODE_ERROR:
    case TYPE_CODE_UNDEF:
      // A typedef that names nothing (or what its lookup found in its
      // place) or a type the reader could not read (damaged debug
      // information): the plain number.
      break;
    case TYPE_CODE_FLAGS:
    case TYPE_CODE_COMPLEX:
      raise_error("Invalid type code in symbol table.");
    default:
      // Separates a code beyond the last one listed here, blamed on the symbol table, from a valid
      // code this switch has no case for, reported as an internal error.
      if (TYPE_CODE(t) > TYPE_CODE_NAMESPACE) raise_error("Invalid type code in symbol table.");
      raise_error("internal error: unhandled type in print_type_scalar");
  }
  puts_paged(std::to_string(val).c_str(), stream);
}

void print_unknown_return_type(ui_file *stream) {
  puts_styled_paged("<unknown return type>", metadata_style().style(), stream);
}

void error_unknown_type(const char *sym_print_name) {
  raise_error("'%s' has unknown type; cast it to its declared type", sym_print_name);
}

namespace {
bool offsets_language(language lang) {
  return lang == language_c || lang == language_cplus || lang == language_rust;
}

// Operators that store into the program. Function calls are not listed because
// evaluate_without_effects stops them in another way.
bool writes_program(int opcode) {
  switch (opcode) {
    case BINOP_ASSIGN:
    case BINOP_ASSIGN_MODIFY:
    case UNOP_PREINCREMENT:
    case UNOP_POSTINCREMENT:
    case UNOP_PREDECREMENT:
    case UNOP_POSTDECREMENT:
      return true;
    default:
      return false;
  }
}

// The expression's value read from the program, or null when reading it
// would write the program or call into it, or fails.
value *evaluate_without_effects(expression *expr) {
  // The scan is flat and takes no account of control flow: an assignment in a branch that would
  // not run still refuses the whole expression. Stepping by each operator's length keeps its
  // operands from being read as opcodes.
  for (int pos = 0; pos < expr->nelts;) {
    if (writes_program(expr->elts[pos].opcode)) return nullptr;
    int oplen = 0, args = 0;
    operator_length_at_start(expr, pos, &oplen, &args);
    // Without this a zero length would leave pos where it is and loop forever.
    if (oplen <= 0) return nullptr;
    pos += oplen;
  }
  static class : public inferior_call_interface {
    value *call_function(value *, type *, const std::vector<value *> &) override {
      raise_error("no calls while reading a type");
    }
  } no_calls;
  // While this is in scope a call into the program raises an error, which the handler below turns
  // into null, like a failed memory read.
  scoped_hooks<inferior_call_interface> refused(no_calls);
  try {
    return evaluate_full_expression(expr);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
}
}  // namespace

// The commands.

void whatis_exp(const char *exp, int show) {
  // A copy, so the letters parsed below last for this command only; the "set print type" callbacks
  // change the defaults themselves. A show of 1 comes from ptype and -1 from whatis.
  type_print_options flags = default_ptype_flags();
  if (exp != nullptr && *exp == '/') {
    ++exp;
    if (*exp == '\0' || sch_isspace(uc(*exp))) raise_error("flag expected");
    // Letters are applied from left to right and later ones override: /oT prints typedefs in the
    // offset display, while /To does not.
    for (; *exp != '\0' && !sch_isspace(uc(*exp)); ++exp) {
      switch (*exp) {
        case 'r':
          flags.raw = 1;
          break;
        case 'm':
          flags.print_methods = 0;
          break;
        case 'M':
          flags.print_methods = 1;
          break;
        case 't':
          flags.print_typedefs = 0;
          break;
        case 'T':
          flags.print_typedefs = 1;
          break;
        case 'o':
          // For whatis, or in a language outside offsets_language, the letter is accepted and has
          // no effect.
          if (show > 0 && offsets_language(current_language()->la_language)) {
            flags.print_offsets = 1;
            flags.print_typedefs = 0;
            flags.print_methods = 0;
          }
          break;
        default:
          raise_error("unrecognized flag '%c'", *exp);
      }
    }
    // Flags must be followed by a space even when no expression comes after: "/o" alone is an
    // error, but "/o " goes on with an empty expression and so takes the history value.
    if (*exp == '\0') raise_error("expected space after format");
    while (sch_isspace(uc(*exp))) ++exp;
  }

  type *t = nullptr;
  value *val = nullptr;
  // Declared outside the branch because the expression may be evaluated a second time further
  // down.
  expression_up whatis_expr;
  if (exp != nullptr && *exp != '\0') {
    whatis_expr = parse_whole_expression(exp);
    expression_up &expr = whatis_expr;
    if (expr->nelts > 0 && expr->elts[0].opcode == OP_TYPE) {
      // A type named directly has no object to make (its size may pass
      // max-value-size); whatis peels one typedef level.
      t = expr->elts[1].type;
      if (show == -1) {
        // The result is unused on purpose, since it would be the final type. For a typedef B of A,
        // itself a typedef of int, whatis must answer A, not int.
        check_typedef(t);
        if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) t = TYPE_TARGET_TYPE(t);
      }
    } else {
      val = evaluate_expression_type(expr.get());
      t = value_type(val);
    }
  } else {
    // With no argument the value comes from the history. whatis_expr stays null, which rules out
    // the second evaluation below.
    val = value_history_entry(0);
    t = value_type(val);
  }

  type *real_type = nullptr;
  int full = 0;
  // A type named directly left val null: without an object there is no run-time type to look for.
  if (val != nullptr && user_print_options.actual_objects) {
    int64_t top = 0;
    int using_enc = 0;
    // The kind is judged on the resolved type, while t keeps its typedef name for printing.
    type *resolved_type = check_typedef(t);
    int code = TYPE_CODE(resolved_type);
    if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) &&
        TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(resolved_type))) == TYPE_CODE_STRUCT)
      real_type = value_rtti_pointer_type(val, &full, &top, &using_enc);
    else if (code == TYPE_CODE_STRUCT)
      real_type = value_runtime_class_type(val, &full, &top, &using_enc);
    // The type-only walk leaves an element or a target zeroed; the object
    // itself is read when that can change nothing in the program.
    if (real_type == nullptr && whatis_expr != nullptr &&
        (code == TYPE_CODE_STRUCT || code == TYPE_CODE_PTR || code == TYPE_CODE_REF ||
         code == TYPE_CODE_RVALUE_REF))
      if (value *whole = evaluate_without_effects(whatis_expr.get())) {
        // The value's kind is tested afresh because this one comes from a separate, full
        // evaluation. The call that finds the type also sets full, so the two always belong
        // together.
        if (TYPE_CODE(check_typedef(value_type(whole))) == TYPE_CODE_STRUCT)
          real_type = value_runtime_class_type(whole, &full, &top, &using_enc);
        else
          real_type = value_rtti_pointer_type(whole, &full, &top, &using_enc);
      }
  }

  if (flags.print_offsets) {
    // The heading belongs to the columns, which only the fields of a struct or union have; /o on a
    // plain int prints just its type.
    int code = TYPE_CODE(check_typedef(t));
    if (code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION)
      puts_paged("/* offset    |  size */  ", zek_stdout);
  }
  puts_paged("type = ", zek_stdout);

  // Owns the table that flags.global_typedefs points at, so it must last until printing is done.
  std::unique_ptr<typedef_hash> table;
  ext_lang_type_printers *printers = nullptr;
  // Captures by reference because printers is set later. Being declared after table, it runs
  // before the table is freed, and it also ends the printers when printing raises an error.
  scope_exit end_printers([&printers] {
    if (printers) type_printer_hooks().end(printers);
  });
  // Raw output installs neither a table nor printers here, so no names are substituted from them.
  if (!flags.raw) {
    table.reset(typedef_hash_new());
    flags.global_typedefs = table.get();
    printers = type_printer_hooks().begin();
    flags.global_printers = printers;
  }
  if (real_type != nullptr) {
    puts_paged("/* real type = ", zek_stdout);
    print_type_current_language(real_type, "", zek_stdout, -1);
    if (!full) puts_paged(" (incomplete object)", zek_stdout);
    puts_paged(" */\n", zek_stdout);
  }
  print_type_current_language_with(t, "", zek_stdout, show, 0, &flags);
  puts_paged("\n", zek_stdout);
}

namespace {
// The setting commands write into these fields, and the callbacks below then copy them to the
// default print flags. The starting values are not copied at start-up, so they need to agree with
// those of default_ptype_flags().
struct typeprint_settings {
  bool print_methods = true;
  bool print_typedefs = true;
  int nested_type_limit = 0;
  cmd_list setprinttypelist;
  cmd_list showprinttypelist;
};

// The commands keep pointers to the fields and lists in this object, so it has to be static and
// stay at one address.
typeprint_settings &settings() {
  static typeprint_settings s;
  return s;
}

void ptype_command(const char *args, int) { whatis_exp(args, 1); }
void whatis_command(const char *args, int) { whatis_exp(args, -1); }

void set_print_type(const char *, int) {
  printf_unpaged(zek_stdout, "\"set print type\" must be followed by the name of a subcommand.\n");
  print_help_list(&settings().setprinttypelist, "set print type ", class_none, zek_stdout);
}

void show_print_type(const char *, int from_tty) {
  show_settings_list(&settings().showprinttypelist, from_tty, "");
}

// Runs after the new value has been stored in settings(); without the copy whatis_exp would not
// see the change, as it reads only the default flags.
void set_print_type_methods(const char *, int, cmd_list_element *) {
  default_ptype_flags().print_methods = settings().print_methods;
}

void show_print_type_methods(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of methods defined in a class in %s\n", value);
}

void set_print_type_typedefs(const char *, int, cmd_list_element *) {
  default_ptype_flags().print_typedefs = settings().print_typedefs;
}

void show_print_type_typedefs(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Printing of typedefs defined in a class in %s\n", value);
}

void set_print_type_nested_types(const char *, int, cmd_list_element *) {
  default_ptype_flags().print_nested_type_limit = settings().nested_type_limit;
}

void show_print_type_nested_types(ui_file *file, int, cmd_list_element *, const char *value) {
  // The value arrives as text, so the first character decides: "0" is the only number starting
  // with that digit, while "10" and "unlimited" take the other branch.
  if (*value == '0')
    puts_paged("Will not print nested types defined in a class\n", file);
  else
    printf_paged(file, "Will print %s nested types defined in a class\n", value);
}
}  // namespace

void _initialize_typeprint() {
  cmd_list_element *c =
      add_command("ptype", class_data, ptype_command,
                  "Print definition of type TYPE.\n"
                  "Usage: ptype[/FLAGS] TYPE | EXPRESSION\n"
                  "Argument may be any type (for example a type name defined by typedef,\n"
                  "or \"struct STRUCT-TAG\" or \"class CLASS-NAME\" or \"union UNION-TAG\"\n"
                  "or \"enum ENUM-TAG\") or an expression.\n"
                  "The selected stack frame's lexical context is used to look up the name.\n"
                  "Contrary to \"whatis\", \"ptype\" always unrolls any typedefs.\n"
                  "\n"
                  "Available FLAGS are:\n"
                  "  /r    print in \"raw\" form; do not substitute typedefs\n"
                  "  /m    do not print methods defined in a class\n"
                  "  /M    print methods defined in a class\n"
                  "  /t    do not print typedefs defined in a class\n"
                  "  /T    print typedefs defined in a class\n"
                  "  /o    print offsets and sizes of fields in a struct (like pahole)",
                  &cli_lists.cmdlist);
  set_command_completer(c, symbol_completer);
  c = add_command("whatis", class_data, whatis_command,
                  "Print data type of expression EXP.\n"
                  "Only one level of typedefs is unrolled.  See also \"ptype\".",
                  &cli_lists.cmdlist);
  set_command_completer(c, symbol_completer);

  typeprint_settings &s = settings();
  // Both prefixes are named "type", one under show and one under set. Each has its own subcommand
  // list, and a setting must be registered in both to be reachable from either.
  add_prefix_command("type", class_none, show_print_type,
                     "Generic command for showing type-printing settings.", &s.showprinttypelist,
                     "show print type ", 0, &cli_lists.showprintlist);
  add_prefix_command("type", class_none, set_print_type,
                     "Generic command for setting how types print.", &s.setprinttypelist,
                     "set print type ", 0, &cli_lists.setprintlist);
  // Given the field's address, the command stores the value itself; the set callback then passes
  // it on to the print flags.
  add_setshow_boolean_setting(
      "methods", class_none, &s.print_methods, "Set printing of methods defined in classes.",
      "Show printing of methods defined in classes.", nullptr, set_print_type_methods,
      show_print_type_methods, &s.setprinttypelist, &s.showprinttypelist);
  add_setshow_boolean_setting(
      "typedefs", class_none, &s.print_typedefs, "Set printing of typedefs defined in classes.",
      "Show printing of typedefs defined in classes.", nullptr, set_print_type_typedefs,
      show_print_type_typedefs, &s.setprinttypelist, &s.showprinttypelist);
  // Unlike the two booleans this takes a number, with -1 for no limit; the default of 0 prints no
  // nested types.
  add_setshow_zuinteger_unlimited_setting(
      "nested-type-limit", class_none, &s.nested_type_limit,
      "Set the number of recursive nested type definitions to print (\"unlimited\" or -1 to show "
      "all).",
      "Show the number of recursive nested type definitions to print.", nullptr,
      set_print_type_nested_types, show_print_type_nested_types, &s.setprinttypelist,
      &s.showprinttypelist);
}
