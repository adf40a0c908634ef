// Types in Pascal syntax: "name : type", pointers with "^", arrays as
// "array [low..high] of", records between "record " and "end", classes
// with their access labels and methods, enumerations in parentheses with
// " := value" where the values jump, sets as "set of" and subranges as
// "low..high".
#include <cstring>

#include "zek/cli/cli_style.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

void print_base(type *t, ui_file *stream, int show, int level, const type_print_options *flags);
void print_suffix(type *t, ui_file *stream, int show, int passed_a_ptr, int demangled_args,
                  const type_print_options *flags);

bool unhandled_code(type *t) {
  int code = TYPE_CODE(t);
  return code > TYPE_CODE_TYPEDEF || code == TYPE_CODE_FLAGS || code == TYPE_CODE_METHODPTR ||
         code == TYPE_CODE_MEMBERPTR || code == TYPE_CODE_RVALUE_REF;
}

void print_prefix(type *t, ui_file *stream, int show, int passed_a_ptr,
                  const type_print_options *flags) {
  if (t == nullptr || (TYPE_NAME(t) && show <= 0)) return;
  check_quit();
  if (unhandled_code(t)) raise_error("type not handled in pascal_type_print_varspec_prefix()");
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
      puts_paged("^", stream);
      print_prefix(TYPE_TARGET_TYPE(t), stream, 0, 1, flags);
      return;
    case TYPE_CODE_ARRAY: {
      if (passed_a_ptr) puts_paged("(", stream);
      puts_paged("array ", stream);
      type *range = TYPE_INDEX_TYPE(t);
      if (TYPE_LENGTH(TYPE_TARGET_TYPE(t)) > 0 &&
          TYPE_RANGE_DATA(range)->high.kind != PROP_UNDEFINED)
        printf_paged(stream, "[%s..%s] ",
                     signed_decimal_string(TYPE_RANGE_DATA(range)->low.data.const_val),
                     signed_decimal_string(TYPE_RANGE_DATA(range)->high.data.const_val));
      puts_paged("of ", stream);
      return;
    }
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD: {
      if (passed_a_ptr) puts_paged("(", stream);
      type *ret = TYPE_TARGET_TYPE(t);
      if (ret && TYPE_CODE(ret) != TYPE_CODE_VOID)
        puts_paged("function  ", stream);
      else
        puts_paged("procedure ", stream);
      return;
    }
    case TYPE_CODE_REF:
      print_prefix(TYPE_TARGET_TYPE(t), stream, 0, 1, flags);
      puts_paged("&", stream);
      return;
    default:
      return;
  }
}

void print_func_result(type *t, ui_file *stream, int show, int passed_a_ptr,
                       const type_print_options *flags) {
  type *ret = TYPE_TARGET_TYPE(t);
  if (ret && TYPE_CODE(ret) == TYPE_CODE_VOID) return;
  puts_paged(" : ", stream);
  if (ret == nullptr) {
    puts_styled_paged("<unknown return type>", metadata_style().style(), stream);
    return;
  }
  print_prefix(ret, stream, 0, 0, flags);
  print_base(ret, stream, show, 0, flags);
  print_suffix(ret, stream, 0, passed_a_ptr, 0, flags);
}

void print_suffix(type *t, ui_file *stream, int show, int passed_a_ptr, int demangled_args,
                  const type_print_options *flags) {
  if (t == nullptr || (TYPE_NAME(t) && show <= 0)) return;
  check_quit();
  if (unhandled_code(t)) raise_error("type not handled in pascal_type_print_varspec_suffix()");
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
      print_suffix(TYPE_TARGET_TYPE(t), stream, 0, 1, 0, flags);
      return;
    case TYPE_CODE_ARRAY:
      if (passed_a_ptr) puts_paged(")", stream);
      return;
    case TYPE_CODE_FUNC:
      if (passed_a_ptr) puts_paged(")", stream);
      if (!demangled_args && TYPE_NFIELDS(t) > 0) {
        puts_paged("(", stream);
        for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
          if (i) {
            puts_paged(", ", stream);
            mark_wrap_point("    ");
          }
          pascal_print_type_decl(TYPE_FIELD_TYPE(t, i), "", stream, -1, 0, flags);
        }
        puts_paged(")", stream);
      }
      print_func_result(t, stream, show, passed_a_ptr, flags);
      return;
    case TYPE_CODE_METHOD:
      if (passed_a_ptr) puts_paged(")", stream);
      print_func_result(t, stream, show, passed_a_ptr, flags);
      return;
    default:
      return;
  }
}

void print_record_body(type *t, ui_file *stream, int show, int level,
                       const type_print_options *flags) {
  mark_wrap_point("    ");
  if (show < 0) {
    if (TYPE_NAME(t) == nullptr) puts_paged("{...}", stream);
    return;
  }
  if (show == 0 && TYPE_NAME(t)) return;
  int nbases = type_n_baseclasses(t);
  for (int i = 0; i < nbases; ++i) {
    puts_paged(i == 0 ? ": " : ", ", stream);
    printf_paged(stream, "%s%s ", BASETYPE_VIA_PUBLIC(t, i) ? "public" : "private",
                 BASETYPE_VIA_VIRTUAL(t, i) ? " virtual" : "");
    const char *name = TYPE_NAME(TYPE_BASECLASS(t, i));
    puts_paged(name ? name : "(null)", stream);
  }
  if (nbases > 0) puts_paged(" ", stream);
  puts_paged("\n", stream);
  bool has_class = HAVE_CPLUS_STRUCT(t);
  int nmethods = has_class ? TYPE_NFN_FIELDS(t) : 0;
  if (TYPE_NFIELDS(t) == nbases && nmethods == 0) {
    printf_indented_paged(level + 4, stream, "%s\n",
                          TYPE_STUB(t) ? "<incomplete type>" : "<no data fields>");
  }
  int section = -1;  // 0 public, 1 private, 2 protected
  for (int i = nbases; i < TYPE_NFIELDS(t); ++i) {
    check_quit();
    const char *name = TYPE_FIELD_NAME(t, i);
    if (name && std::strncmp(name, "_vptr", 5) == 0 && (name[5] == '$' || name[5] == '.')) continue;
    if (has_class) {
      int want = TYPE_FIELD_PROTECTED(t, i) ? 2 : TYPE_FIELD_PRIVATE(t, i) ? 1 : 0;
      if (want != section) {
        section = want;
        printf_indented_paged(level + 2, stream, "%s\n",
                              want == 2   ? "protected"
                              : want == 1 ? "private"
                                          : "public");
      }
    }
    spaces_paged(level + 4, stream);
    if (field_is_static(&TYPE_FIELD(t, i))) puts_paged("static ", stream);
    pascal_print_type_decl(TYPE_FIELD_TYPE(t, i), name ? name : "", stream, show - 1, level + 4,
                           flags);
    if (!field_is_static(&TYPE_FIELD(t, i)) && TYPE_FIELD(t, i).bitsize)
      printf_paged(stream, " : %d", static_cast<int>(TYPE_FIELD(t, i).bitsize));
    puts_paged(";\n", stream);
  }
  if (nmethods > 0 && section != -1) puts_paged("\n", stream);
  for (int i = 0; i < nmethods; ++i) {
    fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    for (int j = 0; j < list.length; ++j) {
      check_quit();
      fn_field &f = list.fn_fields[j];
      int want = f.is_protected ? 2 : f.is_private ? 1 : 0;
      if (want != section) {
        section = want;
        printf_indented_paged(level + 2, stream, "%s\n",
                              want == 2   ? "protected"
                              : want == 1 ? "private"
                                          : "public");
      }
      spaces_paged(level + 4, stream);
      if (f.voffset == 1) puts_paged("static ", stream);
      type *ret = f.fn_type ? TYPE_TARGET_TYPE(f.fn_type) : nullptr;
      const char *physname = f.physname ? f.physname : "";
      if (ret == nullptr) {
        printf_paged(stream, "<undefined type> %s;\n", physname);
        break;
      }
      bool ctor = std::strncmp(physname, "__ct__", 6) == 0;
      bool dtor = std::strncmp(physname, "__dt__", 6) == 0;
      if (ctor)
        puts_paged("constructor ", stream);
      else if (dtor)
        puts_paged("destructor  ", stream);
      else if (TYPE_CODE(ret) == TYPE_CODE_VOID)
        puts_paged("procedure ", stream);
      else
        puts_paged("function  ", stream);
      puts_paged(list.name ? list.name : "", stream);
      const char *args = physname + (ctor || dtor ? 6 : 0);
      if (*args) {
        bool first = true;
        while (*args >= '0' && *args <= '9') {
          char *end;
          long n = std::strtol(args, &end, 0);
          puts_paged(first ? " (" : ", ", stream);
          first = false;
          size_t avail = std::strlen(end);
          size_t take = n < 0 ? 0 : static_cast<size_t>(n) > avail ? avail : static_cast<size_t>(n);
          printf_paged(stream, "%.*s", static_cast<int>(take), end);
          args = end + take;
        }
        puts_paged(first ? " ()" : ")", stream);
      }
      if (TYPE_CODE(ret) != TYPE_CODE_VOID) {
        puts_paged(" : ", stream);
        pascal_print_type_decl(ret, "", stream, -1, 0, flags);
      }
      if (f.voffset > 1) puts_paged("; virtual", stream);
      puts_paged(";\n", stream);
    }
  }
  printf_indented_paged(level, stream, "end");
}

void print_base(type *t, ui_file *stream, int show, int level, const type_print_options *flags) {
  check_quit();
  mark_wrap_point("    ");
  if (t == nullptr) {
    puts_styled_paged("<type unknown>", metadata_style().style(), stream);
    return;
  }
  if (TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(t) &&
      TYPE_CODE(TYPE_TARGET_TYPE(t)) == TYPE_CODE_VOID) {
    puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "pointer", stream);
    return;
  }
  if (show <= 0 && TYPE_NAME(t)) {
    puts_paged(TYPE_NAME(t), stream);
    return;
  }
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_UNDEF:
      puts_paged("record <unknown>", stream);
      return;
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_TYPEDEF:
      print_base(TYPE_TARGET_TYPE(t), stream, show, level, flags);
      return;
    case TYPE_CODE_ARRAY:
      pascal_print_type_decl(TYPE_TARGET_TYPE(t), nullptr, stream, 0, 0, flags);
      return;
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      if (TYPE_NAME(t)) printf_paged(stream, "%s = ", TYPE_NAME(t));
      if (TYPE_CODE(t) == TYPE_CODE_UNION)
        puts_paged("case <?> of ", stream);
      else
        puts_paged(HAVE_CPLUS_STRUCT(t) ? "class " : "record ", stream);
      print_record_body(t, stream, show, level, flags);
      return;
    case TYPE_CODE_ENUM: {
      if (TYPE_NAME(t)) {
        puts_paged(TYPE_NAME(t), stream);
        if (show > 0) puts_paged(" ", stream);
      }
      puts_paged(" = ", stream);
      mark_wrap_point("    ");
      if (show < 0) {
        if (TYPE_NAME(t) == nullptr) puts_paged("(...)", stream);
        return;
      }
      if (show == 0 && TYPE_NAME(t)) return;
      puts_paged("(", stream);
      int64_t expected = 0;
      for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
        if (i) puts_paged(", ", stream);
        mark_wrap_point("    ");
        puts_paged(TYPE_FIELD_NAME(t, i), stream);
        int64_t v = TYPE_FIELD(t, i).loc.enumval;
        if (v != expected) printf_paged(stream, " := %s", signed_decimal_string(v));
        expected = v + 1;
      }
      puts_paged(")", stream);
      return;
    }
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      return;
    case TYPE_CODE_VOID:
      puts_paged("void", stream);
      return;
    case TYPE_CODE_SET:
      puts_paged("set of ", stream);
      pascal_print_type_decl(TYPE_INDEX_TYPE(t), "", stream, show - 1, level, flags);
      return;
    case TYPE_CODE_RANGE: {
      type *target = TYPE_TARGET_TYPE(t) ? TYPE_TARGET_TYPE(t) : t;
      print_type_scalar(target, TYPE_RANGE_DATA(t)->low.data.const_val, stream);
      puts_paged("..", stream);
      print_type_scalar(target, TYPE_RANGE_DATA(t)->high.data.const_val, stream);
      return;
    }
    case TYPE_CODE_STRING:
      puts_paged("String", stream);
      return;
    case TYPE_CODE_ERROR:
      puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "<error type>", stream);
      return;
    default:
      if (TYPE_NAME(t))
        puts_paged(TYPE_NAME(t), stream);
      else
        printf_styled_paged(stream, metadata_style().style(),
                            "<invalid unnamed pascal type code %d>", TYPE_CODE(t));
      return;
  }
}

}  // namespace

void pascal_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                            const type_print_options *flags) {
  if (flags == nullptr) flags = &type_print_raw_options;
  int code = t ? TYPE_CODE(t) : TYPE_CODE_UNDEF;
  if (show > 0 && t) t = check_typedef(t);
  bool demangled_args = varstring && std::strchr(varstring, '(') != nullptr;
  if (code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD) {
    print_prefix(t, stream, show, 0, flags);
    if (varstring) puts_paged(varstring, stream);
    print_base(t, stream, show, level, flags);
  } else {
    if (varstring && *varstring) {
      puts_paged(varstring, stream);
      puts_paged(" : ", stream);
    }
    print_prefix(t, stream, show, 0, flags);
    print_base(t, stream, show, level, flags);
  }
  print_suffix(t, stream, show, 0, demangled_args, flags);
}

void pascal_print_typedef_decl(type *t, symbol *new_symbol, ui_file *stream) {
  t = check_typedef(t);
  printf_paged(stream, "type %s = ", symbol_source_name(new_symbol));
  print_type_current_language(t, "", stream, 0);
  puts_paged(";", stream);
}
