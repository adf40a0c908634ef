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
#include "zek/lang/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/lang/type_compare.h"
#include "zek/lang/type_seams.h"
#include "zek/lang/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/top/ui.h"
#include "zek/value/expression_seam.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_seam.h"
#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/typeprint";
}  // namespace

const type_print_options type_print_raw_options = {1, 1, 1, 0, 0, nullptr, nullptr, nullptr};

type_print_options &default_ptype_flags() {
  static type_print_options flags = {0, 1, 1, 0, 0, nullptr, nullptr, nullptr};
  return flags;
}

// Typedef tables.

class typedef_hash {
 public:
  typedef_hash() {
    table = htab_new(10, hash_entry, equal_entries, nullptr);
    obstack_init(&storage);
  }
  ~typedef_hash() {
    htab_destroy(table);
    obstack_free(&storage, nullptr);
  }
  typedef_hash(const typedef_hash &) = delete;
  typedef_hash &operator=(const typedef_hash &) = delete;

  // Inserts the entry unless an equal one is there.
  void add(class_decl_field *entry) {
    void **slot = htab_find_slot(table, entry, INSERT);
    if (*slot == nullptr) *slot = entry;
  }
  class_decl_field *find(type *t) const {
    class_decl_field key{};
    key.decl_type = t;
    return static_cast<class_decl_field *>(htab_lookup(table, &key));
  }
  class_decl_field *new_entry(const char *name, type *t) {
    auto *e = static_cast<class_decl_field *>(obstack_alloc(&storage, sizeof(class_decl_field)));
    *e = class_decl_field{};
    e->name = name;
    e->decl_type = t;
    return e;
  }

  htab_t table;
  obstack storage;

 private:
  static hashval_t hash_entry(const void *p) {
    type *t = check_typedef(static_cast<const class_decl_field *>(p)->decl_type);
    return htab_string_hash(TYPE_NAME(t) ? TYPE_NAME(t) : "<unnamed type>");
  }
  static int equal_entries(const void *a, const void *b) {
    return types_same(static_cast<const class_decl_field *>(a)->decl_type,
                      static_cast<const class_decl_field *>(b)->decl_type);
  }
};

namespace {
int uc(char c) { return static_cast<unsigned char>(c); }

int copy_entry(void **slot, void *info) {
  static_cast<typedef_hash *>(info)->add(static_cast<class_decl_field *>(*slot));
  return 1;
}
}  // namespace

typedef_hash *typedef_hash_new() { return new typedef_hash(); }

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
    for (unsigned i = 0; i < c->typedef_field_count; ++i) table->add(&c->typedef_field[i]);
  }
  for (int i = 0; i < type_n_baseclasses(t); ++i)
    typedef_hash_add_class(table, TYPE_BASECLASS(t, i));
}

void typedef_hash_add_template_parameters(typedef_hash *table, type *t) {
  if (!HAVE_CPLUS_STRUCT(t)) return;
  const type_lookup_hooks &hooks = current_type_lookup_hooks();
  if (hooks.symbol_is_typedef == nullptr || hooks.symbol_type == nullptr) return;
  cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
  for (unsigned i = 0; i < c->n_template_arguments; ++i) {
    symbol *sym = c->template_arguments[i];
    if (!hooks.symbol_is_typedef(sym)) continue;
    const char *name = hooks.symbol_linkage_name ? hooks.symbol_linkage_name(sym) : nullptr;
    class_decl_field *e = table->new_entry(name, hooks.symbol_type(sym));
    table->add(e);
  }
}

const char *typedef_hash_find(const type_print_options *flags, type *t) {
  if (flags->local_typedefs != nullptr) {
    if (class_decl_field *e = flags->local_typedefs->find(t)) return e->name;
  }
  return typedef_hash_find_global(flags, t);
}

const char *typedef_hash_find_global(const type_print_options *flags, type *t) {
  typedef_hash *table = flags->global_typedefs;
  if (table == nullptr) return nullptr;
  if (class_decl_field *e = table->find(t)) return e->name;
  // Failures are cached too: the entry starts without a name.
  class_decl_field *e = table->new_entry(nullptr, t);
  table->add(e);
  ext_lang_type_printers *printers = flags->global_printers;
  if (printers != nullptr && printers->apply != nullptr) {
    if (const char *name = printers->apply(printers, t)) {
      char *copy = static_cast<char *>(obstack_alloc(&table->storage, std::strlen(name) + 1));
      std::strcpy(copy, name);
      e->name = copy;
    }
  }
  return e->name;
}

// Offsets and sizes.

void print_offset_data::maybe_print_hole(ui_file *stream, unsigned bitpos, const char *for_what) {
  if (end_bitpos == 0 || end_bitpos >= bitpos) return;
  unsigned hole = bitpos - end_bitpos;
  unsigned hole_byte = hole / 8, hole_bit = hole % 8;
  if (hole_bit > 0) printf_paged(stream, "/* XXX %2u-bit %s   */\n", hole_bit, for_what);
  if (hole_byte > 0) printf_paged(stream, "/* XXX %2u-byte %s  */\n", hole_byte, for_what);
}

void print_offset_data::update(type *t, unsigned field_idx, ui_file *stream) {
  const type_field &f = TYPE_FIELD(t, field_idx);
  if (field_is_static(&f)) {
    spaces_paged(indentation, stream);
    return;
  }
  type *ftype = check_typedef(f.field_type);
  if (TYPE_CODE(t) == TYPE_CODE_UNION) {
    printf_paged(stream, "/*              %4s */", std::to_string(TYPE_LENGTH(ftype)).c_str());
    return;
  }
  auto bitpos = static_cast<unsigned>(f.loc.bitpos);
  auto fieldsize_byte = static_cast<unsigned>(TYPE_LENGTH(ftype));
  unsigned fieldsize_bit = fieldsize_byte * 8;
  maybe_print_hole(stream, bitpos, "hole");
  if (f.bitsize > 0 || offset_bitpos % 8 != 0) {
    unsigned real_bitpos = bitpos + offset_bitpos;
    printf_paged(stream, "/* %4u:%2u", real_bitpos / 8, real_bitpos % 8);
    fieldsize_bit = f.bitsize;
  } else {
    printf_paged(stream, "/* %4u", (bitpos + offset_bitpos) / 8);
    puts_paged("   ", stream);
  }
  printf_paged(stream, "   |  %4u */", fieldsize_byte);
  end_bitpos = bitpos + fieldsize_bit;
}

void print_offset_data::finish(type *t, int level, ui_file *stream) {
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

void print_type_current_language_with(type *t, const char *varstring, ui_file *stream, int show,
                                      int level, const type_print_options *flags) {
  const language_defn *lang = current_language();
  if (lang->la_print_type_decl == nullptr) raise_error("Language not supported.");
  lang->la_print_type_decl(t, varstring, stream, show, level, flags);
}

void print_type_current_language(type *t, const char *varstring, ui_file *stream, int show) {
  print_type_current_language_with(t, varstring, stream, show, 0, &default_ptype_flags());
}

void print_typedef_current_language(type *t, symbol *new_symbol, ui_file *stream) {
  const language_defn *lang = current_language();
  if (lang->la_print_typedef_decl != nullptr)
    lang->la_print_typedef_decl(t, new_symbol, stream);
  else
    default_typedef_print(t, new_symbol, stream);
}

void default_typedef_print(type *, symbol *, ui_file *) { raise_error("Language not supported."); }

std::string type_as_string(type *t) {
  string_file stb;
  try {
    print_type_current_language(t, "", &stb, -1);
  } catch (const zek_exception_error &) {
    return "";
  }
  return stb.release();
}

namespace {
int put_char_paged(int c, ui_file *stream) { return putc_paged(c, stream); }

void print_char_literal(int c, type *t, ui_file *stream) {
  const language_defn *lang = current_language();
  if (lang->la_print_char_literal != nullptr) {
    lang->la_print_char_literal(c, t, stream);
    return;
  }
  putc_paged('\'', stream);
  emit_quoted_char(c, put_char_paged, stream, '\'');
  putc_paged('\'', stream);
}
}  // namespace

void print_type_scalar(type *t, int64_t val, ui_file *stream) {
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ENUM:
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        if (TYPE_FIELD(t, i).loc.enumval == val) {
          puts_paged(TYPE_FIELD_NAME(t, i), stream);
          return;
        }
      }
      puts_paged(std::to_string(val).c_str(), stream);
      return;
    case TYPE_CODE_INT:
      if (TYPE_UNSIGNED(t))
        puts_paged(std::to_string(static_cast<uint64_t>(val)).c_str(), stream);
      else
        puts_paged(std::to_string(val).c_str(), stream);
      return;
    case TYPE_CODE_CHAR:
      print_char_literal(static_cast<unsigned char>(val), t, stream);
      return;
    case TYPE_CODE_BOOL:
      puts_paged(val ? "TRUE" : "FALSE", stream);
      return;
    case TYPE_CODE_RANGE:
      print_type_scalar(TYPE_TARGET_TYPE(t), val, stream);
      return;
    case TYPE_CODE_FLAGS:
    case TYPE_CODE_COMPLEX:
      raise_error("Invalid type code in symbol table.");
    default:
      if (TYPE_CODE(t) > TYPE_CODE_NAMESPACE) raise_error("Invalid type code in symbol table.");
      raise_error("internal error: unhandled type in print_type_scalar");
  }
}

void print_unknown_return_type(ui_file *stream) {
  puts_styled_paged("<unknown return type>", metadata_style().style(), stream);
}

void error_unknown_type(const char *sym_print_name) {
  raise_error("'%s' has unknown type; cast it to its declared type", sym_print_name);
}

// The type-name path of "ptype" and "whatis", used until an expression
// evaluator is installed: C base types, tags, typedef names, then "*",
// "&" and qualifiers.

namespace {
zekarch *default_type_arch() {
  static std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  return arch.get();
}

struct type_word {
  std::string text;
  size_t offset;  // in the command's text, for error messages
};

std::vector<type_word> split_type_words(const char *text) {
  std::vector<type_word> words;
  const char *p = text;
  while (*p) {
    size_t at = static_cast<size_t>(p - text);
    if (sch_isspace(uc(*p))) {
      ++p;
    } else if (*p == '*' || *p == '&') {
      size_t len = *p == '&' && p[1] == '&' ? 2 : 1;
      words.push_back({std::string(p, len), at});
      p += len;
    } else if (sch_isidst(uc(*p))) {
      const char *start = p;
      while (sch_isidnum(uc(*p))) ++p;
      words.push_back({std::string(start, p - start), at});
    } else {
      raise_error("Invalid character '%c' in expression.", *p);
    }
  }
  return words;
}

[[noreturn]] void syntax_error(const char *text, const std::vector<type_word> &words, size_t at) {
  const char *near = at < words.size() ? text + words[at].offset : "";
  raise_error("A syntax error in expression, near `%s'.", near);
}

// The built-in type the base words name, or null when they name none.
type *builtin_of_words(const builtin_types &bt, int is_signed, int is_unsigned, int shorts,
                       int longs, int ints, int chars, const std::string &other) {
  if ((is_signed && is_unsigned) || shorts > 1 || ints > 1 || chars > 1) return nullptr;
  if (!other.empty()) {
    if (is_signed || is_unsigned || shorts || ints || chars) return nullptr;
    if (other == "double")
      return longs == 0 ? bt.bt_double : longs == 1 ? bt.bt_long_double : nullptr;
    if (longs) return nullptr;
    if (other == "float") return bt.bt_float;
    if (other == "void") return bt.bt_void;
    if (other == "_Bool" || other == "bool") return bt.bt_bool;
    return nullptr;
  }
  if (chars) {
    if (shorts || longs || ints) return nullptr;
    return is_unsigned ? bt.bt_unsigned_char : is_signed ? bt.bt_signed_char : bt.bt_char;
  }
  if (shorts) return longs ? nullptr : is_unsigned ? bt.bt_unsigned_short : bt.bt_short;
  if (longs == 1) return is_unsigned ? bt.bt_unsigned_long : bt.bt_long;
  if (longs == 2) return is_unsigned ? bt.bt_unsigned_long_long : bt.bt_long_long;
  if (longs > 2) return nullptr;
  if (ints || is_signed || is_unsigned) return is_unsigned ? bt.bt_unsigned_int : bt.bt_int;
  return nullptr;
}

type *parse_type_name(const char *text) {
  std::vector<type_word> w = split_type_words(text);
  if (w.empty()) syntax_error(text, w, 0);
  const builtin_types &bt = *arch_builtin_types(default_type_arch());
  size_t i = 0;
  int cnst = 0, voltl = 0;
  int is_signed = 0, is_unsigned = 0, shorts = 0, longs = 0, ints = 0, chars = 0, words = 0;
  std::string other;
  type *t = nullptr;
  for (; i < w.size(); ++i) {
    const std::string &s = w[i].text;
    if (s == "const") {
      cnst = 1;
    } else if (s == "volatile") {
      voltl = 1;
    } else if (s == "signed") {
      is_signed = 1, ++words;
    } else if (s == "unsigned") {
      is_unsigned = 1, ++words;
    } else if (s == "short") {
      ++shorts, ++words;
    } else if (s == "long") {
      ++longs, ++words;
    } else if (s == "int") {
      ++ints, ++words;
    } else if (s == "char") {
      ++chars, ++words;
    } else if (s == "float" || s == "double" || s == "void" || s == "_Bool" || s == "bool") {
      if (!other.empty()) syntax_error(text, w, i);
      other = s, ++words;
    } else if ((s == "struct" || s == "class" || s == "union" || s == "enum") && t == nullptr &&
               words == 0) {
      if (i + 1 >= w.size() || !sch_isidst(uc(w[i + 1].text[0]))) syntax_error(text, w, i);
      const char *tag = w[i + 1].text.c_str();
      t = s == "union"  ? find_union_type(tag, nullptr)
          : s == "enum" ? find_enum_type(tag, nullptr)
                        : find_struct_type(tag, nullptr);
      ++i;
    } else if (sch_isidst(uc(s[0])) && t == nullptr && words == 0) {
      t = find_type_by_name(nullptr, s.c_str(), nullptr, 1);
      if (t == nullptr) raise_error("No symbol \"%s\" in current context.", s.c_str());
    } else {
      break;
    }
  }
  if (words > 0) {
    if (t != nullptr) syntax_error(text, w, i);
    t = builtin_of_words(bt, is_signed, is_unsigned, shorts, longs, ints, chars, other);
    if (t == nullptr) syntax_error(text, w, 0);
  }
  if (t == nullptr) syntax_error(text, w, i);
  if (cnst || voltl) t = make_cv_type(cnst, voltl, t);
  for (; i < w.size(); ++i) {
    const std::string &s = w[i].text;
    if (s == "*")
      t = pointer_type_of(t);
    else if (s == "&")
      t = lvalue_reference_type_of(t);
    else if (s == "&&")
      t = rvalue_reference_type_of(t);
    else if (s == "const")
      t = make_cv_type(1, TYPE_VOLATILE(t), t);
    else if (s == "volatile")
      t = make_cv_type(TYPE_CONST(t), 1, t);
    else
      syntax_error(text, w, i);
  }
  return t;
}

bool offsets_language(language lang) {
  return lang == language_c || lang == language_cplus || lang == language_rust;
}
}  // namespace

// The commands.

void whatis_exp(const char *exp, int show) {
  type_print_options flags = default_ptype_flags();
  if (exp != nullptr && *exp == '/') {
    ++exp;
    if (*exp == '\0' || sch_isspace(uc(*exp))) raise_error("flag expected");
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
    if (*exp == '\0') raise_error("expected space after format");
    while (sch_isspace(uc(*exp))) ++exp;
  }

  const expression_seam_ops &ops = current_expression_seam_ops();
  type *t = nullptr;
  value *val = nullptr;
  if (exp != nullptr && *exp != '\0') {
    bool is_type = false;
    if (ops.type_of_expression != nullptr) {
      t = ops.type_of_expression(exp, &is_type, &val);
    } else {
      t = parse_type_name(exp);
      is_type = true;
    }
    if (is_type && show == -1) {
      check_typedef(t);
      if (TYPE_CODE(t) == TYPE_CODE_TYPEDEF) t = TYPE_TARGET_TYPE(t);
    }
  } else {
    val = ops.last_history_value ? ops.last_history_value() : nullptr;
    if (val == nullptr) raise_error("The history is empty.");
  }
  if (t == nullptr && val != nullptr && current_value_seam_ops().value_type != nullptr)
    t = current_value_seam_ops().value_type(val);
  zek_assert(t != nullptr);

  type *real_type = nullptr;
  bool full = false;
  if (val != nullptr && user_print_options.actual_objects && ops.value_rtti_type != nullptr)
    real_type = ops.value_rtti_type(val, &full);

  if (flags.print_offsets) {
    int code = TYPE_CODE(check_typedef(t));
    if (code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION)
      puts_paged("/* offset    |  size */  ", zek_stdout);
  }
  puts_paged("type = ", zek_stdout);

  std::unique_ptr<typedef_hash> table;
  if (!flags.raw) {
    table.reset(typedef_hash_new());
    flags.global_typedefs = table.get();
    flags.global_printers = nullptr;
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
struct typeprint_settings {
  bool print_methods = true;
  bool print_typedefs = true;
  int nested_type_limit = 0;
  cmd_list setprinttypelist;
  cmd_list showprinttypelist;
};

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
                  &cmdlist);
  set_command_completer(c, symbol_completer);
  c = add_command("whatis", class_data, whatis_command,
                  "Print data type of expression EXP.\n"
                  "Only one level of typedefs is unrolled.  See also \"ptype\".",
                  &cmdlist);
  set_command_completer(c, symbol_completer);

  typeprint_settings &s = settings();
  add_prefix_command("type", class_none, show_print_type,
                     "Generic command for showing type-printing settings.", &s.showprinttypelist,
                     "show print type ", 0, &showprintlist);
  add_prefix_command("type", class_none, set_print_type,
                     "Generic command for setting how types print.", &s.setprinttypelist,
                     "set print type ", 0, &setprintlist);
  add_setshow_boolean_setting(
      "methods", class_none, &s.print_methods, "Set printing of methods defined in classes.",
      "Show printing of methods defined in classes.", nullptr, set_print_type_methods,
      show_print_type_methods, &s.setprinttypelist, &s.showprinttypelist);
  add_setshow_boolean_setting(
      "typedefs", class_none, &s.print_typedefs, "Set printing of typedefs defined in classes.",
      "Show printing of typedefs defined in classes.", nullptr, set_print_type_typedefs,
      show_print_type_typedefs, &s.setprinttypelist, &s.showprinttypelist);
  add_setshow_zuinteger_unlimited_setting(
      "nested-type-limit", class_none, &s.nested_type_limit,
      "Set the number of recursive nested type definitions to print (\"unlimited\" or -1 to show "
      "all).",
      "Show the number of recursive nested type definitions to print.", nullptr,
      set_print_type_nested_types, show_print_type_nested_types, &s.setprinttypelist,
      &s.showprinttypelist);
}
