// Overload resolution: candidates from a class and its bases or from the
// namespaces of a function's name, one champion per group.  Extension-
// language methods join once an extension language can supply them.
#include "zek/value/overload.h"

#include <string>

#include "zek/arch/symbols.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/value/cxx_abi.h"
#include "zek/value/cxx_lookup.h"
#include "zek/types/types.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/value/extension.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"

// Picks the method or free function a call means by ranking candidates' parameters against the
// arguments. find_overload_match() drives it: the method half gathers the class's overloads and
// the extension workers, the function half walks the namespaces in the name, and when both yield a
// champion their badness vectors are compared. Within one group find_oload_champ() chooses and
// classify_overload_match() turns the winner's vector into a match quality. The outcome is a
// callable value or a symbol, with the object handed back in the form the call needs. The flag of
// the overload-resolution setting is kept here too, but the matching does not consult it.
static const char zek_source_file[] = "zek/valops";

namespace {

// A method's virtual-table slot: 1 marks a static method, above 1 a
// virtual one.
bool method_is_static(const fn_field &f) { return f.voffset == 1; }
bool method_is_virtual(const fn_field &f) { return f.voffset > 1; }

// Takes the parameters from the fields of the function type, in order. For a non-static method the
// object parameter is expected to be the first of them, since the object argument is ranked
// against it.
std::vector<type *> parameter_types(type *fn_type) {
  std::vector<type *> parms;
  type *t = check_typedef(fn_type);
  // A negative count cast to size_t would ask for an enormous reservation, so it is taken as zero.
  parms.reserve(static_cast<size_t>(TYPE_NFIELDS(t) > 0 ? TYPE_NFIELDS(t) : 0));
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) parms.push_back(TYPE_FIELD_TYPE(t, i));
  return parms;
}

// Entry 0 of a badness vector ranks the argument count and entry i ranks argument i, counted from
// 1. The labels follow that layout.
void print_badness(const badness_vector &bv) {
  for (size_t i = 0; i < bv.size(); ++i) {
    if (i == 0)
      zek_stderr->print_formatted("...Badness of length : {%d, %d}\n", bv[0].rank, bv[0].subrank);
    else
      zek_stderr->print_formatted("...Badness of arg %d : {%d, %d}\n", static_cast<int>(i),
                                  bv[i].rank, bv[i].subrank);
  }
}

// Typedefs are resolved first, so a typedef of a pointer counts as a pointer.
bool is_pointer_or_reference(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
         TYPE_CODE(t) == TYPE_CODE_RVALUE_REF;
}

// Returns 1 when a standard match was found at this level or deeper.
int find_oload_champ_namespace_loop(const std::vector<value *> &args, const char *func_name,
                                    const char *qualified_name, int namespace_len,
                                    std::vector<symbol *> *oload_syms,
                                    badness_vector *oload_champ_bv, int *oload_champ, bool no_adl) {
  // namespace_len is the length of the prefix of qualified_name searched at this level, 0 for the
  // global namespace. For A::B::f the nested calls use lengths 0, 1 and 4, and the candidates are
  // ranked on the way back out: those of A::B, then those of A, then the global ones.
  int next_namespace_len = namespace_len;
  bool searched_deeper = false;
  // Beyond the outermost level the prefix ends at a "::", which has to be stepped over before the
  // next component is measured.
  if (next_namespace_len != 0) {
    zek_assert_as(qualified_name[next_namespace_len] == ':',
                  "qualified_name[next_namespace_len] == ':'");
    next_namespace_len += 2;
  }
  next_namespace_len +=
      cxx_name_lookup_hooks().first_component_length(qualified_name + next_namespace_len);

  // A colon after the component means that it is a namespace and not the function's own name. The
  // inner level goes first, and a standard match there hides whatever the outer levels hold.
  if (qualified_name[next_namespace_len] == ':') {
    searched_deeper = true;
    if (find_oload_champ_namespace_loop(args, func_name, qualified_name, next_namespace_len,
                                        oload_syms, oload_champ_bv, oload_champ, no_adl))
      return 1;
  }

  std::string namespace_name(qualified_name, static_cast<size_t>(namespace_len));
  std::vector<symbol *> candidates =
      cxx_name_lookup_hooks().overload_list(func_name, namespace_name.c_str());
  // Candidates found through the argument types do not depend on the namespace prefix, so they
  // join at the innermost level alone.
  if (!searched_deeper && !no_adl) {
    std::vector<type *> arg_types;
    arg_types.reserve(args.size());
    for (value *a : args) arg_types.push_back(value_type(a));
    cxx_name_lookup_hooks().add_adl_overloads(arg_types, func_name, &candidates);
  }

  badness_vector new_bv;
  int new_champ = find_oload_champ(args, candidates.size(), nullptr, candidates.data(), &new_bv);
  if (new_champ >= 0 &&
      classify_overload_match(new_bv, static_cast<int>(args.size()), 0) == MATCH_STANDARD) {
    *oload_syms = std::move(candidates);
    *oload_champ_bv = std::move(new_bv);
    *oload_champ = new_champ;
    return 1;
  }
  // A weak or missing match at an outer level must not overwrite what the innermost level stored,
  // so the outputs stay as they are. The innermost level stores its result even when it is poor or
  // -1, which leaves the caller something to judge.
  if (searched_deeper) return 0;
  *oload_syms = std::move(candidates);
  *oload_champ_bv = std::move(new_bv);
  *oload_champ = new_champ;
  return 0;
}

}  // namespace

// Returned by reference because the set command is given this variable to write through.
bool &overload_resolution() {
  static bool on = true;
  return on;
}

// Keeps the best candidate so far together with its badness vector. compare_badness() answers 2
// when the new candidate is better; on other answers the earlier one stays, so among equals the
// lowest index is returned. The ambiguity mark goes no further than the debug output.
int find_oload_champ(const std::vector<value *> &args, size_t num_fns, fn_field *methods,
                     symbol **functions, badness_vector *oload_champ_bv) {
  // The returned index refers to whichever list was given, so there must be exactly one. Zero
  // candidates are exempt because data() of an empty vector may be null.
  zek_assert_as((methods != nullptr) + (functions != nullptr) == 1 || num_fns == 0,
                "(methods != NULL) + (xmethods != NULL) + (functions != NULL) == 1");
  int oload_champ = -1;
  int oload_ambiguous = 0;
  oload_champ_bv->clear();
  for (size_t ix = 0; ix < num_fns; ++ix) {
    int static_offset = 0;
    std::vector<type *> parms;
    if (methods) {
      static_offset = method_is_static(methods[ix]) ? 1 : 0;
      parms = parameter_types(methods[ix].fn_type);
    } else {
      parms = parameter_types(symbol_type(functions[ix]));
    }
    // A static method has no parameter for the object, so args[0] is left out of its ranking. The
    // min() keeps the start within an empty argument list.
    std::vector<value *> ranked_args(args.begin() + std::min<size_t>(static_offset, args.size()),
                                     args.end());
    badness_vector bv = rank_function(parms, ranked_args);
    if (overload_debug()) {
      if (methods)
        zek_stderr->print_formatted("Overloaded method instance %s, # of parms %d\n",
                                    methods[ix].physname, static_cast<int>(parms.size()));
      else
        zek_stderr->print_formatted("Overloaded function instance %s # of parms %d\n",
                                    symbol_source_name(functions[ix]),
                                    static_cast<int>(parms.size()));
      print_badness(bv);
    }
    // The first candidate becomes champion without a comparison, however badly it fits. Judging
    // its quality is left to classify_overload_match().
    if (oload_champ_bv->empty()) {
      *oload_champ_bv = std::move(bv);
      oload_champ = 0;
    } else {
      switch (compare_badness(bv, *oload_champ_bv)) {
        case 0:
          oload_ambiguous = 1;
          break;
        case 1:
          oload_ambiguous = 2;
          break;
        // The new champion beat the old one, so an ambiguity noted against the old one no longer
        // matters.
        case 2:
          *oload_champ_bv = std::move(bv);
          oload_ambiguous = 0;
          oload_champ = static_cast<int>(ix);
          break;
        default:
          break;
      }
    }
    if (overload_debug())
      zek_stderr->print_formatted("Overload resolution champion is %d, ambiguous? %d\n",
                                  oload_champ, oload_ambiguous);
  }
  return oload_champ;
}

// Finds the worst argument. compare_ranks() gives 0 or less for a rank as bad as the limit or
// worse, so one incompatible argument settles the answer, while a non-standard one is remembered
// and the scan goes on. Entry 0 ranks the count and is skipped. With nargs 3 and a static method,
// static_offset 1 limits the scan to entries 1 and 2, as the object was not ranked.
oload_classification classify_overload_match(const badness_vector &oload_champ_bv, int nargs,
                                             int static_offset) {
  oload_classification worst = MATCH_STANDARD;
  for (int ix = 1; ix <= nargs - static_offset && ix < static_cast<int>(oload_champ_bv.size());
       ++ix) {
    if (compare_ranks(oload_champ_bv[ix], INCOMPATIBLE_TYPE_BADNESS) <= 0)
      return MATCH_INCOMPATIBLE;
    if (compare_ranks(oload_champ_bv[ix], NS_POINTER_CONVERSION_BADNESS) <= 0)
      worst = MATCH_NON_STANDARD;
  }
  return worst;
}

namespace {

// Searches depth first: the class itself, then its bases from last to first, each with its own
// bases. The first class that has the name fills the outputs, and the test of *methods keeps later
// ones from replacing it. Overloads of the same name further up are therefore hidden, not merged.
// offset is the byte offset of t within the object searched.
void find_method_list(value **argp, const char *method, LONGEST offset, type *t,
                      fn_fieldlist **methods, type **basetype, LONGEST *boffset, int depth) {
  // Base-class chains come from debug information: keep a cycle finite.
  if (depth > 1000) return;
  t = check_typedef(t);
  if (!*methods && HAVE_CPLUS_STRUCT(t)) {
    for (int i = TYPE_NFN_FIELDS(t) - 1; i >= 0; --i) {
      fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
      if (list.name && compare_ignoring_whitespace(list.name, method) == 0) {
        *methods = &list;
        *basetype = t;
        *boffset = offset;
        break;
      }
    }
  }
  for (int i = type_n_baseclasses(t) - 1; i >= 0; --i) {
    LONGEST base_offset;
    // A virtual base has no fixed place in the derived class, so its offset has to be worked out
    // from the object's contents and address.
    if (BASETYPE_VIA_VIRTUAL(t, i)) {
      base_offset =
          baseclass_offset(t, i, value_get_printing_contents(*argp),
                           value_get_embedded_offset(*argp) + offset, value_address(*argp), *argp);
    } else {
      // Field positions count bits: a base at bit 64 starts 8 bytes in.
      base_offset = TYPE_FIELD_BITPOS(t, i) / 8;
    }
    find_method_list(argp, method, base_offset + offset, TYPE_BASECLASS(t, i), methods, basetype,
                     boffset, depth + 1);
  }
}

// The extension languages' workers for NAME in class T and its bases.
void collect_xmethods(type *t, const char *name,
                      std::vector<std::unique_ptr<xmethod_worker>> *workers, int depth = 0) {
  if (depth > 100) return;
  // Workers of the class and of its bases land in one list, the class's own first. This differs
  // from the program's methods, where a single class supplies the whole group.
  get_matching_xmethod_workers(t, name, workers);
  for (int i = 0; i < type_n_baseclasses(t); ++i)
    collect_xmethods(check_typedef(TYPE_BASECLASS(t, i)), name, workers, depth + 1);
}

// The best-ranked worker for ARGS (the object first), or -1.
int find_xmethod_champ(const std::vector<value *> &args,
                       const std::vector<std::unique_ptr<xmethod_worker>> &workers,
                       badness_vector *champ_bv) {
  // A later worker replaces the champion only when it is strictly better, so between equals from a
  // class and its base the class's own wins.
  int champ = -1;
  for (size_t i = 0; i < workers.size(); ++i) {
    badness_vector bv = rank_function(workers[i]->argument_types(), args);
    if (champ < 0 || compare_badness(bv, *champ_bv) == 2) {
      *champ_bv = std::move(bv);
      champ = static_cast<int>(i);
    }
  }
  return champ;
}

}  // namespace

// Follows pointers and references down to the object and leaves that object in *argp, so the
// caller's value changes as well. A name found in no class is no error here: *methods stays null
// and the caller decides. The class is taken from the object's type, which is why the type
// parameter is unnamed.
void collect_method_list(value **argp, const char *method, LONGEST offset, type *,
                         fn_fieldlist **methods, type **basetype, LONGEST *boffset) {
  *argp = value_strip_reference(*argp);
  type *t = check_typedef(value_type(*argp));
  // Through pointers and references to the object, at most as deep as the
  // type chain goes.
  for (int guard = 0;
       guard < 1000 && (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
                        TYPE_CODE(t) == TYPE_CODE_RVALUE_REF);
       ++guard) {
    *argp = value_strip_reference(value_dereference(*argp));
    // An array reached through a pointer is decayed to a pointer, which the loop can then follow;
    // a function is left alone.
    if (TYPE_CODE(check_typedef(value_type(*argp))) != TYPE_CODE_FUNC)
      *argp = value_decay_array(*argp);
    t = check_typedef(value_type(*argp));
  }
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("Attempt to extract a component of a value that is not a struct or union");
  *methods = nullptr;
  *basetype = nullptr;
  *boffset = 0;
  find_method_list(argp, method, offset, t, methods, basetype, boffset, 0);
}

// Works in stages: method candidates, function candidates, the contest between the two, the
// quality check, then the outputs. A method is returned in *valp and a free function in *symp. For
// a method search args holds the object first, and objp must give it as well. Both halves start
// with champion -1 and an incompatible quality, so a half that is not searched cannot win.
int find_overload_match(const std::vector<value *> &args_in, const char *name,
                        oload_search_type method, value **objp, symbol *fsym, value **valp,
                        symbol **symp, int *staticp, bool no_adl, noside mode) {
  // A copy, because the combined search replaces args[0] further down.
  std::vector<value *> args = args_in;
  const int nargs = static_cast<int>(args.size());
  value *obj = objp ? *objp : nullptr;
  type *obj_type = obj ? value_type(obj) : nullptr;

  fn_fieldlist *methods = nullptr;
  type *basetype = nullptr;
  LONGEST boffset = 0;
  badness_vector method_badness, func_badness;
  int method_oload_champ = -1, func_oload_champ = -1;
  oload_classification method_match_quality = MATCH_INCOMPATIBLE;
  oload_classification func_match_quality = MATCH_INCOMPATIBLE;
  std::vector<symbol *> functions;
  std::string obj_type_name;
  const char *func_name = nullptr;
  std::vector<std::unique_ptr<xmethod_worker>> xmethods;
  std::unique_ptr<xmethod_worker> chosen_xmethod;
  oload_classification xmethod_quality = MATCH_INCOMPATIBLE;

  if (method == OLOAD_METHOD || method == OLOAD_BOTH) {
    zek_assert_as(obj != nullptr, "obj");
    obj = value_strip_reference(obj);
    // The member search and the class name in the messages need the object and not a pointer to
    // it. The bound ends the loop even if the pointer types never reach an object.
    for (int guard = 0; guard < 1000 && TYPE_CODE(check_typedef(value_type(obj))) == TYPE_CODE_PTR;
         ++guard)
      obj = value_strip_reference(value_dereference(obj));
    if (TYPE_NAME(value_type(obj))) obj_type_name = TYPE_NAME(value_type(obj));

    type *t = check_typedef(value_type(obj));
    if (TYPE_CODE(t) == TYPE_CODE_STRUCT) {
      // A data member that holds a function pointer is called as such.
      value *member = nullptr;
      LONGEST last_boffset = 0;
      search_struct_field_in(name, obj, 0, t, 0, &member, &last_boffset, t);
      if (member) {
        *valp = member;
        // Reported as static because a function called through a data member takes no object
        // argument.
        if (staticp) *staticp = 1;
        return 0;
      }
    }

    collect_method_list(&obj, name, 0, t, &methods, &basetype, &boffset);
    collect_xmethods(t, name, &xmethods);
    // In a combined search a missing method is no error yet, since a free function may still
    // match.
    if (method == OLOAD_METHOD && !methods && xmethods.empty())
      raise_error("Couldn't find method %s%s%s", obj_type_name.c_str(),
                  obj_type_name.empty() ? "" : "::", name);
    if (methods && methods->length > 0) {
      zek_assert_as(internal_type_self_type(methods->fn_fields[0].fn_type) != nullptr,
                    "TYPE_SELF_TYPE (methods[0].type) != NULL");
      // The list is not empty, so the result is a valid index and fn_fields can be indexed with it
      // below.
      method_oload_champ = find_oload_champ(args, static_cast<size_t>(methods->length),
                                            methods->fn_fields, nullptr, &method_badness);
      method_match_quality = classify_overload_match(
          method_badness, nargs, method_is_static(methods->fn_fields[method_oload_champ]) ? 1 : 0);
    }
    // An extension language's worker takes the call when it matches at
    // least as well as the program's own method.
    badness_vector xm_badness;
    int xm_champ = find_xmethod_champ(args, xmethods, &xm_badness);
    if (xm_champ >= 0) {
      oload_classification xm_quality = classify_overload_match(xm_badness, nargs, 0);
      // An incompatible worker is passed over. Otherwise it wins if there is no usable method, on
      // a tie (0) or when it is better (2); answers 1 and 3 leave a compatible method in place.
      if (xm_quality != MATCH_INCOMPATIBLE &&
          (method_oload_champ < 0 || method_match_quality == MATCH_INCOMPATIBLE ||
           compare_badness(xm_badness, method_badness) == 0 ||
           compare_badness(xm_badness, method_badness) == 2)) {
        chosen_xmethod = std::move(xmethods[static_cast<size_t>(xm_champ)]);
        method_oload_champ = -1;
        method_match_quality = xm_quality;
        xmethod_quality = xm_quality;
      }
    }
    if (chosen_xmethod && method == OLOAD_METHOD) {
      if (xmethod_quality == MATCH_NON_STANDARD)
        report_warning("Using non-standard conversion to match method %s%s%s to supplied arguments",
                       obj_type_name.c_str(), obj_type_name.empty() ? "" : "::", name);
      *valp = new_xmethod_value(std::move(chosen_xmethod));
      if (staticp) *staticp = 0;
      if (TYPE_CODE(check_typedef(value_type(obj))) != TYPE_CODE_PTR && obj_type &&
          is_pointer_or_reference(obj_type))
        obj = value_take_address(obj);
      *objp = obj;
      return xmethod_quality == MATCH_NON_STANDARD ? 10 : 0;
    }
  }

  if (method == OLOAD_FUNCTION || method == OLOAD_BOTH) {
    const char *qualified_name = nullptr;
    std::string unqualified;
    // The method ranking used args[0] as a pointer to the object. A free function is declared in
    // terms of the object itself, so the pointer is followed now, after the methods have been
    // ranked and before the functions are.
    if (method == OLOAD_BOTH) args[0] = value_dereference(args[0]);
    if (fsym) {
      qualified_name = symbol_source_name(fsym);
      // Scope and parameter list are cut from the name of a real function only. A variable holding
      // a function pointer leaves func_name null and is returned below as the symbol it is.
      if (qualified_name && TYPE_CODE(check_typedef(symbol_type(fsym))) == TYPE_CODE_FUNC) {
        std::string temp = cxx_name_lookup_hooks().unqualified_function_name(qualified_name);
        // A plain C-style name: there is nothing to resolve.
        if (!temp.empty() && temp != qualified_name) {
          unqualified = std::move(temp);
          func_name = unqualified.c_str();
        }
      }
      if (!func_name) {
        *symp = fsym;
        return 0;
      }
    } else {
      // With neither a symbol nor a name there is nothing to search for; the caller gets a null
      // symbol and no error.
      if (!name) {
        *symp = nullptr;
        return 0;
      }
      func_name = name;
      qualified_name = name;
    }
    find_oload_champ_namespace_loop(args, func_name, qualified_name, 0, &functions, &func_badness,
                                    &func_oload_champ, no_adl);
    if (func_oload_champ >= 0) func_match_quality = classify_overload_match(func_badness, nargs, 0);
  }

  // A candidate that does not fit still has an index, so it passes here and is refused below with
  // a different message.
  if (method_oload_champ == -1 && func_oload_champ == -1)
    raise_error_with_code(ERRCODE_NOT_FOUND, "No symbol \"%s\" in current context.", name);

  oload_classification match_quality;
  if (method_oload_champ >= 0 && func_oload_champ >= 0) {
    // The function's vector is the first operand, so 2 means the function is better and 3 the
    // method. The loser's index goes back to -1, which is what the output code tests. A tie
    // between the two groups is an error, whereas within one group the earlier candidate stays.
    switch (compare_badness(func_badness, method_badness)) {
      case 0:
        raise_error("Ambiguous overload resolution");
      case 1:
        raise_error("Internal error: incompatible overload candidates proposed");
      case 2:
        method_oload_champ = -1;
        match_quality = func_match_quality;
        break;
      case 3:
        func_oload_champ = -1;
        match_quality = method_match_quality;
        break;
      default:
        raise_error("Internal error: unexpected overload comparison result");
    }
  } else {
    match_quality = method_oload_champ >= 0 ? method_match_quality : func_match_quality;
  }

  if (match_quality == MATCH_INCOMPATIBLE) {
    if (method == OLOAD_METHOD)
      raise_error("Cannot resolve method %s%s%s to any overloaded instance", obj_type_name.c_str(),
                  obj_type_name.empty() ? "" : "::", name);
    raise_error("Cannot resolve function %s to any overloaded instance", func_name);
  }
  // The call still goes ahead after the warning; the caller can tell from the return value 10.
  if (match_quality == MATCH_NON_STANDARD) {
    if (method == OLOAD_METHOD)
      report_warning("Using non-standard conversion to match method %s%s%s to supplied arguments",
                     obj_type_name.c_str(), obj_type_name.empty() ? "" : "::", name);
    else
      report_warning("Using non-standard conversion to match function %s to supplied arguments",
                     func_name);
  }

  if (staticp)
    *staticp = method_oload_champ >= 0 && method_is_static(methods->fn_fields[method_oload_champ]);

  if (method_oload_champ >= 0) {
    fn_field &chosen = methods->fn_fields[method_oload_champ];
    // When side effects are to be avoided, the method as declared stands in for the virtual one,
    // and the lookup through the object's virtual table is not made.
    if (method_is_virtual(chosen) && mode != NOSIDE_AVOID_SIDE_EFFECTS)
      *valp = cxx_abi_virtual_method_value(&obj, methods->fn_fields, method_oload_champ, basetype,
                                           static_cast<int>(boffset));
    else
      *valp = value_method_field(&obj, methods, method_oload_champ, basetype, boffset);
  } else {
    *symp = functions[func_oload_champ];
  }

  if (objp) {
    // A method search leaves obj as the object itself. A caller that passed a pointer or a
    // reference gets an address back, and one that passed a plain object gets an object.
    if (TYPE_CODE(check_typedef(value_type(obj))) != TYPE_CODE_PTR && obj_type &&
        is_pointer_or_reference(obj_type))
      obj = value_take_address(obj);
    *objp = obj;
  }
  return match_quality == MATCH_NON_STANDARD ? 10 : 0;
}

// The command stores into the static behind overload_resolution(), so code that calls that
// function sees a change at once.
void valops_settings_init() {
  add_setshow_boolean_setting(
      "overload-resolution", class_support, &overload_resolution(),
      "Set overload resolution in evaluating C++ functions.",
      "Show overload resolution in evaluating C++ functions.", nullptr, nullptr,
      [](ui_file *file, int, cmd_list_element *, const char *value) {
        file->print_formatted("Overload resolution in evaluating C++ functions is %s.\n", value);
      },
      &cli_lists.setlist, &cli_lists.showlist);
}
