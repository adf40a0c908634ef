// The C family's type printer: see c_typeprint.h.  Declarations print in
// three parts: the base type, the declarator prefix ("*", "(", "&") and
// the declarator suffix (")", "[N]", parameter lists), around the name.
#include "zek/lang/c_typeprint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/demangle.h"
#include "libmoru/safe_ctype.h"
#include "zek/cli/cli_style.h"
#include "zek/value/cp_hooks.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/lang/typeprint.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

namespace {
// A plain char may be signed, so a byte such as 0xE9 would otherwise widen to a negative int; this
// hands the sch_is* tests a value from 0 to 255.
int uc(char c) { return static_cast<unsigned char>(c); }

constexpr char zek_source_file[] = "zek/lang/c-typeprint";

// access_none stands for "no label printed yet". print_access_label yields one of the other three,
// so the first member it is asked about gets a label, whatever its access.
enum access_specifier { access_none, access_public, access_private, access_protected };

struct printer {
  ui_file *stream;
  language lang;
};

void type_print_core(type *t, const char *varstring, ui_file *stream, int show, int level,
                     language lang, const type_print_options *flags, print_offset_data *podata);
void type_print_base_1(type *t, ui_file *stream, int show, int level, language lang,
                       const type_print_options *flags, print_offset_data *podata);

void puts_metadata(const char *text, ui_file *stream) {
  puts_styled_paged(text, metadata_style().style(), stream);
}

bool is_reference(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF;
}

// With offsets on, the text is shifted right by the width of the offset column, so that lines
// without an offset of their own line up with the fields.
void print_indent_with_offsets(int n, ui_file *stream, const type_print_options *flags) {
  if (flags->print_offsets) n += print_offset_data::indentation;
  spaces_paged(n, stream);
}

struct canonical_find_data {
  const type_print_options *flags;
};

// A callback for cp_canonicalize_string_full; `data` has to be the canonical_find_data whose flags
// hold the typedef tables to search.
const char *find_typedef_for_canonicalize(type *t, void *data) {
  return typedef_hash_find(static_cast<canonical_find_data *>(data)->flags, t);
}

// Only C++ names are canonicalized through their typedefs: that asks a global
// lookup of every component, which builds the units that define it.  Other
// languages' names have no scopes or templates to rewrite, only spellings.
void print_name_canonical(const char *name, language lang, const type_print_options *flags,
                          ui_file *stream) {
  // Raw printing leaves the name exactly as stored. An empty canonical string also falls through
  // to the stored name, so a name is not lost when it has no rewritten form.
  if (!flags->raw) {
    canonical_find_data data{flags};
    std::string s = lang == language_cplus
                        ? cp_canonicalize_string_full(name, find_typedef_for_canonicalize, &data)
                        : cp_canonical_name_string(name);
    if (!s.empty()) {
      puts_paged(s.c_str(), stream);
      return;
    }
  }
  puts_paged(name, stream);
}

}  // namespace

// Spaces are written only around words that were really printed, so an unqualified type adds
// nothing, not even the requested spaces. With no leading and a trailing space asked for, a const
// volatile type gives "const volatile "; after a "*", with a leading space asked for, a const
// pointer gives "* const".
void c_print_type_qualifiers(type *t, ui_file *stream, bool need_pre_space, bool need_post_space) {
  bool did_print = false;
  auto word = [&](const char *w) {
    if (did_print || need_pre_space) puts_paged(" ", stream);
    puts_paged(w, stream);
    did_print = true;
  };
  // A reference cannot be rebound, so const on the reference itself says nothing and is left out.
  // A const on the type it refers to is printed with that type.
  if (TYPE_CONST(t) && !is_reference(t)) word("const");
  if (TYPE_VOLATILE(t)) word("volatile");
  if (TYPE_RESTRICT(t)) word("restrict");
  if (TYPE_ATOMIC(t)) word("_Atomic");
  if (const char *space = address_space_flags_to_name(get_type_arch(t), TYPE_INSTANCE_FLAGS(t))) {
    if (did_print || need_pre_space) puts_paged(" ", stream);
    puts_paged("@", stream);
    puts_paged(space, stream);
    did_print = true;
  }
  if (did_print && need_post_space) puts_paged(" ", stream);
}

namespace {

// With `linkage_name` set the list follows the form found in mangled names: compiler-added
// parameters are dropped and, in C++, each parameter's own const and volatile are removed, so
// f(const int) reads as f(int). A list with nothing printed becomes "(void)" in C++ or for a
// prototyped function, while an unprototyped C function keeps "()".
void print_parameter_list(type *t, ui_file *stream, bool linkage_name, language lang,
                          const type_print_options *flags) {
  puts_paged("(", stream);
  bool printed_any = false;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (linkage_name && TYPE_FIELD_ARTIFICIAL(t, i)) continue;
    // The separator depends on what was printed, not on the index, since skipped artificial
    // parameters would otherwise leave a leading comma.
    if (printed_any) {
      puts_paged(", ", stream);
      mark_wrap_point("    ");
    }
    type *param = TYPE_FIELD_TYPE(t, i);
    if (lang == language_cplus && linkage_name) param = make_cv_type(0, 0, param);
    print_offset_data podata;
    // A show of -1 keeps a parameter short: a named type prints its name and an unnamed structure
    // prints "{...}", not its members.
    type_print_core(param, "", stream, -1, 0, lang, flags, &podata);
    printed_any = true;
  }
  if (printed_any && TYPE_VARARGS(t)) {
    puts_paged(", ", stream);
    mark_wrap_point("    ");
    puts_paged("...", stream);
  } else if (!printed_any && (TYPE_PROTOTYPED(t) || lang == language_cplus)) {
    puts_paged("void", stream);
  }
  puts_paged(")", stream);
}

// The class part of a member or method pointer: "C::*".
void print_self_class(type *t, ui_file *stream, language lang, const type_print_options *flags,
                      print_offset_data *podata) {
  // A class with a name is printed through it. Otherwise type_print_base_1 is used, which copes
  // with both a null type and an unnamed class.
  type *self = internal_type_self_type(t);
  if (self != nullptr && TYPE_NAME(self) != nullptr)
    print_name_canonical(TYPE_NAME(self), lang, flags, stream);
  else
    type_print_base_1(self, stream, -1, 0, lang, flags, podata);
  puts_paged("::*", stream);
}

// Prints what stands between the base type and the name. It recurses into the target before
// printing its own mark, so the innermost declarator comes out first. For a pointer p to an array
// of 3 int, the pointer recurses with `passed_a_ptr` set, the array prints "(", then the pointer
// prints "*"; varspec_suffix later prints ")" and "[3]", giving "int (*p)[3]". Each case here that
// opens a parenthesis needs its counterpart there.
void varspec_prefix(type *t, ui_file *stream, int show, bool passed_a_ptr, bool need_post_space,
                    language lang, const type_print_options *flags, print_offset_data *podata) {
  if (t == nullptr) return;
  // At a show of zero or less type_print_base_1 stops at the first named type and prints its name,
  // which already covers everything below it. This test, repeated in varspec_suffix, must stop at
  // the same type or declarators would be printed twice.
  if (TYPE_NAME(t) != nullptr && show <= 0) return;
  check_quit();
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
      // The target is asked for a trailing space so that the qualifiers of an inner pointer do not
      // run into this star: a pointer to a const pointer to int gives "* const *".
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, true, true, lang, flags, podata);
      puts_paged("*", stream);
      c_print_type_qualifiers(t, stream, true, need_post_space);
      break;
    case TYPE_CODE_MEMBERPTR:
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags, podata);
      print_self_class(t, stream, lang, flags, podata);
      break;
    // This case opens its own parenthesis, so the method below is told that no pointer was passed
    // and does not open a second one. varspec_suffix closes it in its own method pointer case.
    case TYPE_CODE_METHODPTR:
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags, podata);
      puts_paged("(", stream);
      print_self_class(t, stream, lang, flags, podata);
      break;
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, true, false, lang, flags, podata);
      puts_paged(TYPE_CODE(t) == TYPE_CODE_REF ? "&" : "&&", stream);
      c_print_type_qualifiers(t, stream, true, need_post_space);
      break;
    case TYPE_CODE_METHOD:
    case TYPE_CODE_FUNC:
    case TYPE_CODE_ARRAY:
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags, podata);
      if (passed_a_ptr) puts_paged("(", stream);
      break;
    case TYPE_CODE_TYPEDEF:
      varspec_prefix(TYPE_TARGET_TYPE(t), stream, show, passed_a_ptr, false, lang, flags, podata);
      break;
    default:
      // Codes up to TYPE_CODE_DECFLOAT that have no case here simply add no declarator. The test
      // relies on the order of the enumeration: a code placed after that one raises an error until
      // it is given a case, both here and in varspec_suffix.
      if (TYPE_CODE(t) > TYPE_CODE_DECFLOAT)
        raise_error("type not handled in c_type_print_varspec_prefix()");
      break;
  }
}

// The mirror of varspec_prefix: each level prints its own part first and recurses afterwards, so
// text moves outward from the name. An array of 2 arrays of 3 int prints "[2]" and then "[3]".
// `demangled_args` applies to the outermost function alone; every recursive call passes false.
void varspec_suffix(type *t, ui_file *stream, int show, bool passed_a_ptr, bool demangled_args,
                    language lang, const type_print_options *flags) {
  if (t == nullptr) return;
  if (TYPE_NAME(t) != nullptr && show <= 0) return;
  check_quit();
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      bool is_vector = TYPE_VECTOR(t);
      if (passed_a_ptr) puts_paged(")", stream);
      puts_paged(is_vector ? " __attribute__ ((vector_size(" : "[", stream);
      type *index = TYPE_NFIELDS(t) > 0 ? TYPE_INDEX_TYPE(t) : nullptr;
      int64_t low = 0, high = 0;
      // An upper bound given by a location expression or list has to be computed in a running
      // program, so no number is printed for it.
      if (index != nullptr && TYPE_CODE(index) == TYPE_CODE_RANGE &&
          (TYPE_RANGE_DATA(index)->high.kind == PROP_LOCEXPR ||
           TYPE_RANGE_DATA(index)->high.kind == PROP_LOCLIST))
        puts_paged("variable length", stream);
      else if (is_vector && TYPE_LENGTH(check_typedef(t)) > 0)
        // The attribute counts bytes, not elements.
        puts_paged(std::to_string(TYPE_LENGTH(check_typedef(t))).c_str(), stream);
      else if (array_type_bounds(t, &low, &high)) {
        // Bounds spanning all of 64 bits count 2**64 elements: unknown here.
        __int128 count = static_cast<__int128>(high) - low + 1;
        // The sum is done in 128 bits because high - low + 1 can overflow 64. Bounds 0 to 9 give
        // 10; bounds 0 to INT64_MAX give 2**63, which no longer fits the signed form and takes the
        // unsigned branch. A count that fits neither prints nothing and leaves the brackets empty.
        if (count >= INT64_MIN && count <= INT64_MAX)
          puts_paged(std::to_string(static_cast<int64_t>(count)).c_str(), stream);
        else if (count > 0 && count <= UINT64_MAX)
          puts_paged(std::to_string(static_cast<uint64_t>(count)).c_str(), stream);
      }
      // The three parentheses close "vector_size(" and the doubled one after "__attribute__".
      puts_paged(is_vector ? ")))" : "]", stream);
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags);
      break;
    }
    case TYPE_CODE_METHODPTR:
      puts_paged(")", stream);
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags);
      break;
    case TYPE_CODE_MEMBERPTR:
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, false, false, lang, flags);
      break;
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, true, false, lang, flags);
      break;
    case TYPE_CODE_METHOD:
    case TYPE_CODE_FUNC:
      if (passed_a_ptr) puts_paged(")", stream);
      // When the name being declared already contains its argument list, as a demangled C++
      // function name does, printing the list here would show it twice.
      if (!demangled_args) print_parameter_list(t, stream, false, lang, flags);
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, passed_a_ptr, false, lang, flags);
      break;
    case TYPE_CODE_TYPEDEF:
      varspec_suffix(TYPE_TARGET_TYPE(t), stream, show, passed_a_ptr, false, lang, flags);
      break;
    default:
      if (TYPE_CODE(t) > TYPE_CODE_DECFLOAT)
        raise_error("type not handled in c_type_print_varspec_suffix()");
      break;
  }
}

// The types printed in full at the moment, outermost first.  A type met
// again inside its own printing (only damaged data makes one) would never
// end; one printed by its name ends at once and is not kept.
std::vector<const type_main_record *> &types_being_printed() {
  // One stack is shared by all nested calls of type_print_core, because a cycle can pass through
  // structure fields, parameters and template arguments, each of which starts a new call. Entries
  // must be removed in the reverse order of their insertion.
  static std::vector<const type_main_record *> stack;
  return stack;
}

// Whether T, at SHOW of zero or less, ends in a type printed by its name
// alone through pointers, references and arrays: such a printing ends
// whatever is being printed around it.
bool ends_at_a_name(type *t, int show) {
  // With a positive show the names are expanded, so a name does not end the printing. Otherwise a
  // node structure with a field "node *next" depends on this function: the field is an unnamed
  // pointer whose target has a name, so it is printed as a pointer to that name and is not taken
  // for a cycle.
  if (show > 0) return false;
  std::vector<const type_main_record *> passed;
  while (t != nullptr && TYPE_NAME(t) == nullptr &&
         (TYPE_CODE(t) == TYPE_CODE_PTR || is_reference(t) || TYPE_CODE(t) == TYPE_CODE_ARRAY)) {
    // A chain of unnamed pointers can lead back to itself and would keep this loop running. Such a
    // chain reaches no name, so the answer is false and the caller tracks it on its stack.
    if (std::find(passed.begin(), passed.end(), t->main_type) != passed.end()) return false;
    passed.push_back(t->main_type);
    t = TYPE_TARGET_TYPE(t);
  }
  return t != nullptr && TYPE_NAME(t) != nullptr;
}

void type_print_core(type *t, const char *varstring, ui_file *stream, int show, int level,
                     language lang, const type_print_options *flags, print_offset_data *podata) {
  // A positive show asks for the definition, so typedefs are resolved before anything is looked
  // up. At zero or less the typedef stays, and its name is what gets printed.
  if (show > 0 && t != nullptr) t = check_typedef(t);
  std::vector<const type_main_record *> &printing = types_being_printed();
  bool in_full = t != nullptr && (show > 0 || TYPE_NAME(t) == nullptr) && !ends_at_a_name(t, show);
  // Tested before the push, since a type would otherwise find its own entry. The comparison uses
  // main_type rather than the type pointer.
  if (in_full && std::find(printing.begin(), printing.end(), t->main_type) != printing.end()) {
    puts_metadata("<cycle in type>", stream);
    return;
  }
  if (in_full) printing.push_back(t->main_type);
  // The pop is tied to leaving the scope, so the stack stays balanced on the normal path and also
  // when an exception passes through. An entry left behind would make a later printing of the same
  // type report a cycle.
  scope_exit pop_printed([in_full] {
    if (in_full) types_being_printed().pop_back();
  });
  bool named_var = varstring != nullptr && *varstring != '\0';
  const char *local_name = t != nullptr ? typedef_hash_find(flags, t) : nullptr;
  int code = t != nullptr ? TYPE_CODE(t) : TYPE_CODE_UNDEF;
  // A name from the typedef tables stands for the whole type, declarators included. For a pointer
  // type known locally as "ptr" the result is "ptr p", so both the prefix above the name and the
  // suffix after it are skipped.
  if (local_name != nullptr) {
    puts_paged(local_name, stream);
    if (named_var) puts_paged(" ", stream);
  } else {
    type_print_base_1(t, stream, show, level, lang, flags, podata);
    // A space is needed before a name, and also before the declarator of an unnamed type, as in
    // "int *". A named type at a show of zero or less has no declarator to print. Vectors are left
    // out because their suffix starts with a space of its own.
    if (named_var ||
        (t != nullptr && (show > 0 || TYPE_NAME(t) == nullptr) &&
         (code == TYPE_CODE_PTR || code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD ||
          (code == TYPE_CODE_ARRAY && !TYPE_VECTOR(t)) || code == TYPE_CODE_MEMBERPTR ||
          code == TYPE_CODE_METHODPTR || is_reference(t))))
      puts_paged(" ", stream);
    varspec_prefix(t, stream, show, false, named_var, lang, flags, podata);
  }
  if (varstring != nullptr) {
    if (code == TYPE_CODE_FUNC || code == TYPE_CODE_METHOD)
      puts_styled_paged(varstring, function_name_style().style(), stream);
    else
      puts_paged(varstring, stream);
    if (local_name == nullptr) {
      // A parenthesis in the name is taken as a sign that the argument list is already part of it.
      bool demangled_args = std::strchr(varstring, '(') != nullptr;
      varspec_suffix(t, stream, show, false, demangled_args, lang, flags);
    }
  }
}

void type_print_no_offsets(type *t, const char *varstring, ui_file *stream, int show, int level,
                           language lang, const type_print_options *flags,
                           print_offset_data *podata) {
  // The copy keeps the caller's offset setting intact. It is shallow, so the typedef table it
  // refers to is still the caller's. Used where a line has no offset of its own: return types,
  // nested types and member typedefs.
  type_print_options local = *flags;
  local.print_offsets = 0;
  type_print_core(t, varstring, stream, show, level, lang, &local, podata);
}

access_specifier print_access_label(ui_file *stream, access_specifier last, int level,
                                    bool is_protected, bool is_private,
                                    const type_print_options *flags) {
  // Protected is tested first and so wins if both flags are set. The result has to be passed back
  // as `last` for the next member; that is how a run of members with equal access shares one
  // label.
  access_specifier now = is_protected ? access_protected
                         : is_private ? access_private
                                      : access_public;
  if (now == last) return last;
  print_indent_with_offsets(level + 2, stream, flags);
  puts_paged(now == access_protected ? "protected:\n"
             : now == access_private ? "private:\n"
                                     : "public:\n",
             stream);
  return now;
}

// Labels can be left out when every member has the default access of its keyword. A class whose
// members are all private needs none, and neither does a struct whose members are all public; one
// exception of any kind turns them on. Base classes are skipped because print_derivation_info
// prints their access.
bool needs_access_labels(type *t) {
  cplus_struct_info *c = HAVE_CPLUS_STRUCT(t) ? TYPE_CPLUS_SPECIFIC(t) : nullptr;
  bool declared_class = TYPE_DECLARED_CLASS(t);
  // A class needs labels for anything public-or-protected; a struct or
  // union for anything private or protected.
  auto needs = [&](bool is_private, bool is_protected) {
    return declared_class ? !is_private : (is_private || is_protected);
  };
  for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i)
    if (needs(TYPE_FIELD_PRIVATE(t, i), TYPE_FIELD_PROTECTED(t, i))) return true;
  if (c == nullptr) return false;
  for (int j = 0; j < c->nfn_fields; ++j) {
    const fn_fieldlist &list = c->fn_fieldlists[j];
    for (int i = 0; i < list.length; ++i)
      if (needs(list.fn_fields[i].is_private, list.fn_fields[i].is_protected)) return true;
  }
  for (unsigned i = 0; i < c->typedef_field_count; ++i)
    if (needs(c->typedef_field[i].is_private, c->typedef_field[i].is_protected)) return true;
  return false;
}

void print_template_args(const type_print_options *flags, type *t, ui_file *stream) {
  if (flags->raw || !HAVE_CPLUS_STRUCT(t)) return;
  type_lookup_interface &hooks = current_type_lookup_hooks();
  cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(t);
  bool first = true;
  // Arguments that are not types are passed over, so the first one printed need not have index 0;
  // `first` keeps track of it. The result looks like "[with T = int, U = char] ", and the closing
  // bracket appears only if an opening one was printed.
  for (unsigned i = 0; i < c->n_template_arguments; ++i) {
    symbol *sym = c->template_arguments[i];
    if (!hooks.symbol_is_typedef(sym)) continue;
    const char *name = hooks.symbol_linkage_name(sym);
    if (first) {
      mark_wrap_point("    ");
      printf_paged(stream, "[with %s = ", name);
      first = false;
    } else {
      puts_paged(", ", stream);
      mark_wrap_point("         ");
      printf_paged(stream, "%s = ", name);
    }
    print_offset_data podata;
    type_print_core(hooks.symbol_type(sym), "", stream, -1, 0, current_language()->la_language,
                    flags, &podata);
  }
  if (!first) puts_paged("] ", stream);
}

void print_derivation_info(ui_file *stream, type *t, language lang,
                           const type_print_options *flags) {
  // Produces text such as ": public A, private virtual B ", where the final space separates the
  // list from the opening brace. Without bases nothing is printed.
  int n = type_n_baseclasses(t);
  for (int i = 0; i < n; ++i) {
    mark_wrap_point("        ");
    puts_paged(i == 0 ? ": " : ", ", stream);
    const char *access = BASETYPE_VIA_PUBLIC(t, i)    ? "public"
                         : TYPE_FIELD_PROTECTED(t, i) ? "protected"
                                                      : "private";
    printf_paged(stream, "%s%s ", access, BASETYPE_VIA_VIRTUAL(t, i) ? " virtual" : "");
    const char *name = TYPE_NAME(TYPE_BASECLASS(t, i));
    if (name != nullptr)
      print_name_canonical(name, lang, flags, stream);
    else
      puts_paged("(null)", stream);
  }
  if (n > 0) puts_paged(" ", stream);
}

// Prints a method from its type, for the case where its physname cannot be demangled. The stored
// parameters of a non-static method begin with the object pointer, so printing starts at index 1;
// with nothing but that pointer, C++ gives "f(void)".
void print_method_args(type *method_type, const char *method_name, bool staticp, ui_file *stream,
                       language lang, const type_print_options *flags) {
  puts_styled_paged(method_name, function_name_style().style(), stream);
  puts_paged("(", stream);
  int nargs = TYPE_NFIELDS(method_type);
  bool varargs = TYPE_VARARGS(method_type);
  int i = staticp ? 0 : 1;
  if (i < nargs) {
    for (; i < nargs; ++i) {
      if (TYPE_FIELD_ARTIFICIAL(method_type, i)) continue;
      print_offset_data podata;
      type_print_core(TYPE_FIELD_TYPE(method_type, i), "", stream, 0, 0, lang, flags, &podata);
      if (i == nargs - 1 && varargs) {
        puts_paged(", ...", stream);
      } else if (i < nargs - 1) {
        puts_paged(", ", stream);
        mark_wrap_point("        ");
      }
    }
  } else if (varargs) {
    puts_paged("...", stream);
  } else if (lang == language_cplus) {
    puts_paged("void", stream);
  }
  puts_paged(")", stream);
  if (!staticp) {
    // The qualifiers of a non-static method are kept on the type its object pointer points to, so
    // that pointer has to exist as parameter 0. A const method is recognized by a const target
    // there and gets " const" after the list.
    zek_assert(nargs > 0);
    zek_assert_as(TYPE_CODE(TYPE_FIELD_TYPE(method_type, 0)) == TYPE_CODE_PTR,
                  "TYPE_CODE (args[0].type) == TYPE_CODE_PTR");
    type *domain = TYPE_TARGET_TYPE(TYPE_FIELD_TYPE(method_type, 0));
    if (TYPE_CONST(domain)) puts_paged(" const", stream);
    if (TYPE_VOLATILE(domain)) puts_paged(" volatile", stream);
    if (TYPE_RESTRICT(domain)) puts_paged(" restrict", stream);
    if (TYPE_ATOMIC(domain)) puts_paged(" _Atomic", stream);
  }
}

// One class's methods; returns the access label last printed.
access_specifier print_methods(type *t, ui_file *stream, int level, language lang,
                               const type_print_options *flags, access_specifier section,
                               print_offset_data *podata) {
  cplus_struct_info *c = HAVE_CPLUS_STRUCT(t) ? TYPE_CPLUS_SPECIFIC(t) : nullptr;
  if (c == nullptr || !flags->print_methods) return section;
  // Artificial methods are not printed, so they must not cause a blank line. The line also depends
  // on a label having been printed: if the fields needed none, `section` is still access_none and
  // the methods follow directly.
  int real_len = 0;
  for (int i = 0; i < c->nfn_fields; ++i)
    for (int j = 0; j < c->fn_fieldlists[i].length; ++j)
      if (!c->fn_fieldlists[i].fn_fields[j].is_artificial) ++real_len;
  if (real_len > 0 && section != access_none) puts_paged("\n", stream);

  const char *class_name = TYPE_NAME(t);
  for (int i = 0; i < c->nfn_fields; ++i) {
    const fn_fieldlist &list = c->fn_fieldlists[i];
    const char *method_name = list.name ? list.name : "";
    bool is_constructor = class_name != nullptr && std::strcmp(method_name, class_name) == 0;
    for (int j = 0; j < list.length; ++j) {
      const fn_field &f = list.fn_fields[j];
      if (f.is_artificial) continue;
      check_quit();
      const char *physname = f.physname ? f.physname : "";
      // Constructors and destructors are declared without a return type. Any one sign is enough:
      // the recorded flag, the form of the mangled name, a leading "~", or a method name equal to
      // the class name, tested above. Conversion operators are excluded too, since their name
      // already states the result type.
      bool full_ctor = f.is_constructor || cp_is_constructor_name(physname) ||
                       cp_is_destructor_name(physname) || method_name[0] == '~';
      // Methods ask for a label without looking at needs_access_labels, unlike fields and
      // typedefs. In a struct where everything is public, "public:" therefore appears before the
      // first method.
      section = print_access_label(stream, section, level, f.is_protected, f.is_private, flags);
      print_indent_with_offsets(level + 4, stream, flags);
      // voffset carries the kind of method as well as a table position: 1 marks a static method,
      // anything greater a virtual one, and 0 an ordinary one.
      if (f.voffset > 1)
        puts_paged("virtual ", stream);
      else if (f.voffset == 1)
        puts_paged("static ", stream);
      // Without a return type the signature cannot be printed. The break leaves the loop over the
      // overloads of this name; the outer loop goes on with the next name.
      if (f.fn_type == nullptr || TYPE_TARGET_TYPE(f.fn_type) == nullptr) {
        puts_metadata("<undefined type>", stream);
        printf_paged(stream, " %s;\n", physname);
        break;
      }
      if (!is_constructor && !full_ctor && !is_conversion_operator(method_name)) {
        type_print_no_offsets(TYPE_TARGET_TYPE(f.fn_type), "", stream, -1, 0, lang, flags, podata);
        puts_paged(" ", stream);
      }
      // A stub's mangled name needs the symbol tables to be built; its
      // physname alone does not demangle, which reports it as badly
      // mangled below.
      char *demangled = demangle_by_style(physname, DEMANGLE_PARAMS | DEMANGLE_ANSI);
      if (demangled == nullptr) {
        if (f.is_stub) {
          std::string text = std::string("<badly mangled name '") + physname + "'>";
          puts_metadata(text.c_str(), stream);
        } else {
          print_method_args(f.fn_type, method_name, f.voffset == 1, stream, lang, flags);
        }
      } else {
        // remove_qualifiers returns a pointer into `demangled`, so the text is copied before that
        // buffer is freed. For "ns::C::f(ns::D)" the copy holds "f(ns::D)".
        std::string no_class = remove_qualifiers(demangled);
        // The keyword was already printed in front of the method, so a " static" in the demangled
        // text is cut off together with what follows it.
        size_t cut = no_class.find(" static");
        if (cut != std::string::npos) no_class.resize(cut);
        puts_paged(no_class.c_str(), stream);
        std::free(demangled);
      }
      puts_paged(";\n", stream);
    }
  }
  return section;
}

void print_struct_union(type *t, ui_file *stream, int show, int level, language lang,
                        const type_print_options *flags, print_offset_data *podata) {
  // The class's template parameters and typedefs may shorten names inside its body but must not
  // reach the code around it. They are therefore added to a copy of the caller's table, which
  // `holder` frees on every way out. Raw printing uses no table at all.
  type_print_options local_flags = *flags;
  local_flags.local_typedefs = nullptr;
  std::unique_ptr<typedef_hash, void (*)(typedef_hash *)> holder(nullptr, typedef_hash_free);
  if (!flags->raw) {
    local_flags.local_typedefs =
        flags->local_typedefs ? typedef_hash_copy(flags->local_typedefs) : typedef_hash_new();
    holder.reset(local_flags.local_typedefs);
  }

  c_print_type_qualifiers(t, stream, false, true);
  if (TYPE_CODE(t) == TYPE_CODE_UNION)
    puts_paged("union ", stream);
  else if (TYPE_DECLARED_CLASS(t))
    puts_paged("class ", stream);
  else
    puts_paged("struct ", stream);

  const char *name = TYPE_NAME(t);
  if (name != nullptr && std::strncmp(name, "{unnamed", 8) != 0) {
    // The caller's flags are used here, not the local ones, so the heading is spelled as the
    // surrounding code sees it, before the class's own names join the table.
    print_name_canonical(name, lang, flags, stream);
    if (show > 0) puts_paged(" ", stream);
  }
  // A negative show ends here with the name, or "{...}" if there is none. Zero ends below if there
  // is a name, so an unnamed structure still prints its body, which is the one way to describe it.
  // A positive show prints the body in both cases.
  if (show < 0) {
    if (name == nullptr) puts_paged("{...}", stream);
    return;
  }
  if (show == 0 && name != nullptr) return;

  // This has to come before the template parameters enter the table. Afterwards a lookup of int
  // could find T, and the heading would read "[with T = T]". The bases and members printed later
  // do want that substitution.
  print_template_args(&local_flags, t, stream);
  if (local_flags.local_typedefs != nullptr)
    typedef_hash_add_template_parameters(local_flags.local_typedefs, t);
  print_derivation_info(stream, t, lang, &local_flags);

  // Nested types and class typedefs print with the table as it was before
  // this class's own typedefs join it.
  type_print_options semi_local_flags = *flags;
  semi_local_flags.local_typedefs = nullptr;
  std::unique_ptr<typedef_hash, void (*)(typedef_hash *)> semi_holder(nullptr, typedef_hash_free);
  if (local_flags.local_typedefs != nullptr) {
    semi_local_flags.local_typedefs = typedef_hash_copy(local_flags.local_typedefs);
    semi_holder.reset(semi_local_flags.local_typedefs);
    // A typedef in the table replaces its own target type. If the member typedefs were printed
    // with this table, "typedef int value_type;" would turn into "typedef value_type value_type;",
    // which is why they use the copy taken just before.
    typedef_hash_add_class(local_flags.local_typedefs, t);
  }

  puts_paged("{\n", stream);
  cplus_struct_info *c = HAVE_CPLUS_STRUCT(t) ? TYPE_CPLUS_SPECIFIC(t) : nullptr;
  int nfn = c ? c->nfn_fields : 0;
  unsigned ntypedefs = c ? c->typedef_field_count : 0;
  unsigned nnested = c ? c->nested_types_count : 0;
  // Nested types are not counted, so a class that holds nothing else still gets the note. A stub
  // is a type known by declaration only, hence the different wording.
  if (TYPE_NFIELDS(t) == 0 && nfn == 0 && ntypedefs == 0) {
    spaces_paged(level + 4, stream);
    puts_metadata(TYPE_STUB(t) ? "<incomplete type>" : "<no data fields>", stream);
    puts_paged("\n", stream);
  }

  access_specifier section = access_none;
  bool labels = needs_access_labels(t);
  type *basetype = nullptr;
  int vptr_fieldno = find_vptr_fieldno(t, &basetype);
  print_offset_data local_podata;
  for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
    check_quit();
    // The index from find_vptr_fieldno counts the fields of `basetype`. It may be compared with
    // `i` only if that is this very class; if the pointer is inherited, the same index here
    // belongs to an ordinary field.
    if ((i == vptr_fieldno && basetype == t) || TYPE_FIELD_ARTIFICIAL(t, i)) continue;
    if (labels)
      section = print_access_label(stream, section, level, TYPE_FIELD_PROTECTED(t, i),
                                   TYPE_FIELD_PRIVATE(t, i), flags);
    const type_field &f = TYPE_FIELD(t, i);
    bool is_static = field_is_static(&f);
    if (flags->print_offsets) podata->update(t, i, stream);
    spaces_paged(level + 4, stream);
    if (is_static) puts_paged("static ", stream);
    // Each level of nesting lowers show by one. Starting from 1, fields print at 0: a structure
    // with a name appears by name, an unnamed one is expanded in place.
    int newshow = show - 1;
    if (!is_static && flags->print_offsets &&
        (TYPE_CODE(f.field_type) == TYPE_CODE_STRUCT ||
         TYPE_CODE(f.field_type) == TYPE_CODE_UNION)) {
      // With offsets on, a structure or union field keeps the full show so that its own members
      // are listed with their offsets. These are counted from the outermost type: an outer offset
      // of 64 bits and a field at bit 32 give 96. The field's code is read without resolving
      // typedefs, so a field declared through a typedef is not expanded this way.
      ++newshow;
      local_podata.offset_bitpos = podata->offset_bitpos + static_cast<uint32_t>(f.loc.bitpos);
      local_podata.end_bitpos =
          podata->end_bitpos - static_cast<uint32_t>(TYPE_LENGTH(f.field_type) * 8);
    }
    type_print_core(f.field_type, f.name ? f.name : "", stream, newshow, level + 4, lang,
                    &local_flags, &local_podata);
    // A bitsize of zero marks a field that is not a bit-field, so no width is printed.
    if (!is_static && f.bitsize > 0) printf_paged(stream, " : %d", static_cast<int>(f.bitsize));
    puts_paged(";\n", stream);
  }

  section = print_methods(t, stream, level, lang, &local_flags, section, podata);

  if (nnested > 0 && semi_local_flags.print_nested_type_limit != 0) {
    // A negative limit means no limit and is left alone. A positive one is lowered in the copy
    // handed to the nested types: with 1, the direct nested types are printed, and theirs see 0
    // and are skipped.
    if (semi_local_flags.print_nested_type_limit > 0) --semi_local_flags.print_nested_type_limit;
    if (TYPE_NFIELDS(t) != 0 || nfn != 0) puts_paged("\n", stream);
    for (unsigned i = 0; i < nnested; ++i) {
      print_indent_with_offsets(level + 4, stream, flags);
      type_print_no_offsets(c->nested_types[i].decl_type, "", stream, show, level + 4, lang,
                            &semi_local_flags, podata);
      puts_paged(";\n", stream);
    }
  }

  if (ntypedefs > 0 && flags->print_typedefs) {
    if (TYPE_NFIELDS(t) != 0 || nfn != 0 || nnested != 0) puts_paged("\n", stream);
    for (unsigned i = 0; i < ntypedefs; ++i) {
      const class_decl_field &td = c->typedef_field[i];
      type *target = td.decl_type;
      zek_assert_as(TYPE_CODE(target) == TYPE_CODE_TYPEDEF,
                    "TYPE_CODE (target) == TYPE_CODE_TYPEDEF");
      // The typedef itself would print as its own name, so its target is printed with the
      // typedef's name as the variable. The name then lands inside the declarator, as in "typedef
      // int (*fn)(void);".
      target = TYPE_TARGET_TYPE(target);
      if (labels)
        section = print_access_label(stream, section, level, td.is_protected, td.is_private, flags);
      print_indent_with_offsets(level + 4, stream, flags);
      puts_paged("typedef ", stream);
      type_print_no_offsets(target, td.name ? td.name : "", stream, show - 1, level + 4, lang,
                            &semi_local_flags, podata);
      puts_paged(";\n", stream);
    }
  }

  if (flags->print_offsets) {
    if (show > 0) podata->finish(t, level, stream);
    // The offset column is filled with spaces so that the closing brace lines up with the text
    // rather than with the offsets.
    spaces_paged(print_offset_data::indentation, stream);
    if (level == 0) spaces_paged(2, stream);
  }
  spaces_paged(level, stream);
  puts_paged("}", stream);
}

void print_enum(type *t, ui_file *stream, int show, language lang,
                const type_print_options *flags) {
  c_print_type_qualifiers(t, stream, false, true);
  puts_paged("enum ", stream);
  // D's named enumerations scope their members too, but are plain enums.
  if (TYPE_DECLARED_CLASS(t) && lang != language_d) puts_paged("class ", stream);
  const char *name = TYPE_NAME(t);
  if (name != nullptr && std::strncmp(name, "{unnamed", 8) != 0) {
    print_name_canonical(name, lang, flags, stream);
    if (show > 0) puts_paged(" ", stream);
  }
  mark_wrap_point("    ");
  if (show < 0) {
    if (name == nullptr) puts_paged("{...}", stream);
    return;
  }
  // As for structures, an unnamed enumeration at a show of zero goes on to list its members, while
  // a named one is complete with its name.
  if (show == 0 && name != nullptr) return;
  // Only C++ syntax can state the underlying type. With a positive show the heading then reads
  // like "enum class E : unsigned char {".
  if (lang == language_cplus && TYPE_TARGET_TYPE(t) != nullptr) {
    type *underlying = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_NAME(underlying) != nullptr) printf_paged(stream, ": %s ", TYPE_NAME(underlying));
  }
  puts_paged("{", stream);
  // Holds the value the next enumerator would get with no initializer, so only deviations are
  // written out. For values 0, 5 and 6 the first matches 0 and prints bare, the second differs
  // from 1 and prints " = 5", and the third matches 6 and prints bare.
  int64_t lastval = 0;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    check_quit();
    if (i > 0) puts_paged(", ", stream);
    mark_wrap_point("    ");
    puts_paged(TYPE_FIELD_NAME(t, i) ? TYPE_FIELD_NAME(t, i) : "", stream);
    int64_t v = TYPE_FIELD(t, i).loc.enumval;
    if (lastval != v) {
      printf_paged(stream, " = %s", std::to_string(v).c_str());
      lastval = v;
    }
    ++lastval;
  }
  puts_paged("}", stream);
}

void print_flags(type *t, ui_file *stream, int show, int level, language lang,
                 const type_print_options *flags, print_offset_data *podata) {
  c_print_type_qualifiers(t, stream, false, true);
  puts_paged("flag ", stream);
  print_name_canonical(TYPE_NAME(t) ? TYPE_NAME(t) : "", lang, flags, stream);
  if (show <= 0) return;
  type_print_options local = *flags;
  local.local_typedefs = nullptr;
  puts_paged(" {\n", stream);
  if (TYPE_NFIELDS(t) == 0) {
    spaces_paged(level + 4, stream);
    puts_metadata(TYPE_STUB(t) ? "<incomplete type>" : "<no data fields>", stream);
    puts_paged("\n", stream);
  }
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    check_quit();
    const type_field &f = TYPE_FIELD(t, i);
    spaces_paged(level + 4, stream);
    type_print_core(f.field_type, f.name ? f.name : "", stream, show, level + 4, lang, &local,
                    podata);
    // Bit positions are inclusive. A field at bit 4 with a size of 3 prints " @4-6"; a single bit
    // prints just its position.
    printf_paged(stream, " @%s", std::to_string(f.loc.bitpos).c_str());
    if (f.bitsize > 1)
      printf_paged(stream, "-%s", std::to_string(f.loc.bitpos + f.bitsize - 1).c_str());
    puts_paged(";\n", stream);
  }
  spaces_paged(level, stream);
  puts_paged("}", stream);
}

// Prints the leftmost part of a declaration by following pointers, arrays, references and
// functions down to the type they are built on. The declarators passed on the way are not printed
// here; type_print_core adds them through varspec_prefix and varspec_suffix, with the same show.
void type_print_base_1(type *t, ui_file *stream, int show, int level, language lang,
                       const type_print_options *flags, print_offset_data *podata) {
  if (t == nullptr) {
    puts_metadata("<type unknown>", stream);
    return;
  }
  // The type has not been resolved yet, so a typedef prints under its own name and without a
  // keyword, its code being that of a typedef. C needs "struct", "union" or "enum" before a tag,
  // and C++ does not, so the keyword depends on the language.
  if (show <= 0 && TYPE_NAME(t) != nullptr) {
    c_print_type_qualifiers(t, stream, false, true);
    if (lang == language_c || lang == language_minimal) {
      if (TYPE_CODE(t) == TYPE_CODE_UNION)
        puts_paged("union ", stream);
      else if (TYPE_CODE(t) == TYPE_CODE_STRUCT)
        puts_paged(TYPE_DECLARED_CLASS(t) ? "class " : "struct ", stream);
      else if (TYPE_CODE(t) == TYPE_CODE_ENUM)
        puts_paged("enum ", stream);
    }
    print_name_canonical(TYPE_NAME(t), lang, flags, stream);
    return;
  }
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_TYPEDEF:
      zek_assert_as(TYPE_NAME(t) == nullptr, "TYPE_NAME (type) == NULL");
      zek_assert_as(TYPE_TARGET_TYPE(t) == nullptr, "TYPE_TARGET_TYPE (type) == NULL");
      puts_metadata("<unnamed typedef>", stream);
      break;
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      // A function without a recorded return type has a null target, and type_print_base_1 would
      // call that an unknown type; the function case has its own wording.
      if (TYPE_TARGET_TYPE(t) == nullptr)
        print_unknown_return_type(stream);
      else
        type_print_base_1(TYPE_TARGET_TYPE(t), stream, show, level, lang, flags, podata);
      break;
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_PTR:
    case TYPE_CODE_MEMBERPTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
    case TYPE_CODE_METHODPTR:
      type_print_base_1(TYPE_TARGET_TYPE(t), stream, show, level, lang, flags, podata);
      break;
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      print_struct_union(t, stream, show, level, lang, flags, podata);
      break;
    case TYPE_CODE_ENUM:
      print_enum(t, stream, show, lang, flags);
      break;
    case TYPE_CODE_FLAGS:
      print_flags(t, stream, show, level, lang, flags, podata);
      break;
    case TYPE_CODE_VOID:
      puts_paged("void", stream);
      break;
    case TYPE_CODE_UNDEF:
      puts_paged("struct <unknown>", stream);
      break;
    case TYPE_CODE_ERROR:
      puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "<error type>", stream);
      break;
    case TYPE_CODE_RANGE:
      puts_metadata("<range type>", stream);
      break;
    case TYPE_CODE_NAMESPACE:
      puts_paged("namespace ", stream);
      puts_paged(TYPE_NAME(t) ? TYPE_NAME(t) : "", stream);
      break;
    default:
      // Plain types such as int arrive here when show is positive, since the early return for
      // named types did not apply. They have nothing to expand, so their name is printed after
      // all.
      if (TYPE_NAME(t) != nullptr) {
        c_print_type_qualifiers(t, stream, false, true);
        print_name_canonical(TYPE_NAME(t), lang, flags, stream);
      } else {
        std::string text = "<invalid type code " + std::to_string(TYPE_CODE(t)) + ">";
        puts_metadata(text.c_str(), stream);
      }
      break;
  }
}

}  // namespace

// Tells "operator int" from the other operator names. "operator+" fails because no blank follows
// the keyword, "operator ()" because no identifier starts after the blank.
bool is_conversion_operator(const char *name) {
  if (std::strncmp(name, "operator", 8) != 0) return false;
  const char *p = name + 8;
  // strchr also finds the terminating null of its own string, so a bare "operator" would pass the
  // blank test; the second condition rejects it.
  if (!std::strchr(" \t\f\n\r", *p) || *p == '\0') return false;
  while (*p != '\0' && std::strchr(" \t\f\n\r", *p)) ++p;
  if (!(sch_isalpha(uc(*p)) || *p == '_')) return false;
  for (const char *word : {"new", "delete"}) {
    size_t len = std::strlen(word);
    if (std::strncmp(p, word, len) == 0) {
      char next = p[len];
      // "operator new" and "operator new[]" are allocation functions and give false. If the word
      // goes on, as in "operator newtype", it is a type that merely begins the same way, and the
      // answer is true.
      return sch_isalnum(uc(next)) || next == '_';
    }
  }
  return true;
}

// Returns the part after the last "::" that lies outside all angle brackets and parentheses:
// "ns::A<x::y>::f(b::c)" gives "f(b::c)". Without such a separator the whole name is returned. The
// result points into the argument and lives no longer than it does.
const char *remove_qualifiers(const char *qualified_name) {
  int depth = 0;
  const char *last = nullptr;
  for (const char *p = qualified_name; *p != '\0'; ++p) {
    if (*p == '<' || *p == '(') {
      ++depth;
    } else if (*p == '>' || *p == ')') {
      --depth;
    } else if (depth == 0 && p[0] == ':' && p[1] == ':') {
      last = p + 2;
      ++p;
    }
  }
  return last ? last : qualified_name;
}

void c_print_declaration_in_language(type *t, const char *varstring, ui_file *stream, int show,
                                     int level, language lang, const type_print_options *flags) {
  // Each outside call starts with fresh offset data, so offsets are counted from the start of the
  // type given here.
  print_offset_data podata;
  type_print_core(t, varstring, stream, show, level, lang, flags, &podata);
}

void c_print_declaration(type *t, const char *varstring, ui_file *stream, int show, int level,
                         const type_print_options *flags) {
  c_print_declaration_in_language(t, varstring, stream, show, level,
                                  current_language()->la_language, flags);
}

void c_print_base_type(type *t, ui_file *stream, int show, int level,
                       const type_print_options *flags) {
  print_offset_data podata;
  // Prints the base part alone: for a pointer to int this is "int", with no star and no name.
  type_print_base_1(t, stream, show, level, current_language()->la_language, flags, &podata);
}

void c_print_type_plain(type *t, ui_file *stream) {
  // The raw options keep names as stored, and a show of -1 keeps structures to their name or
  // "{...}".
  c_print_declaration(t, "", stream, -1, 0, &type_print_raw_options);
}

void c_print_parameter_list(type *t, ui_file *stream, bool linkage_name, language lang,
                            const type_print_options *flags) {
  print_parameter_list(t, stream, linkage_name, lang, flags);
}

void c_typedef_printer(type *t, symbol *new_symbol, ui_file *stream) {
  // The typedef is resolved first; otherwise its own name would be printed where the type it
  // stands for belongs.
  t = check_typedef(t);
  puts_paged("typedef ", stream);
  print_type_current_language(t, "", stream, -1);
  type_lookup_interface &hooks = current_type_lookup_hooks();
  type *sym_type = hooks.symbol_type(new_symbol);
  const char *linkage = hooks.symbol_linkage_name(new_symbol);
  // The new name is left out only when the symbol's type is not a typedef and already bears that
  // name, as with a C++ class whose name acts as a type by itself. Missing data counts as a
  // difference, so the name is then printed.
  if (sym_type == nullptr || TYPE_NAME(sym_type) == nullptr || linkage == nullptr ||
      std::strcmp(TYPE_NAME(sym_type), linkage) != 0 || TYPE_CODE(sym_type) == TYPE_CODE_TYPEDEF) {
    const char *print_name = hooks.symbol_print_name(new_symbol);
    printf_paged(stream, " %s", print_name ? print_name : "");
  }
  puts_paged(";", stream);
}

char *c_watch_location_text(type *t, uint64_t addr) {
  type *target = check_typedef(TYPE_TARGET_TYPE(check_typedef(t)));
  std::string name = type_as_string(target);
  // The fixed text, the 16 digits and the final null take 26 characters, so 40 beyond the name is
  // enough.
  size_t size = name.size() + 40;
  char *text = static_cast<char *>(std::malloc(size));
  // The address is padded to 16 digits: an int at 0x1000 gives "* (int *) 0x0000000000001000". The
  // buffer comes from malloc, so the caller has to release it with free.
  std::snprintf(text, size, "* (%s *) 0x%016llx", name.c_str(),
                static_cast<unsigned long long>(addr));
  return text;
}
