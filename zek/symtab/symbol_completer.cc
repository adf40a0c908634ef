// The completers of symbol names and of expressions.  The command tables'
// symbol and expression completers, the default of every command, end
// here.
#include "zek/symtab/symbol_completer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "zek/arch/reggroups_hooks.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/word_breaks.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/symtab/symtab_completion.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

bool has_file_name_break(const char *text) {
  return std::strpbrk(text, zek_completer_file_name_break_characters) != nullptr;
}

}  // namespace

void default_symbol_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                              const char *word) {
  complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                        text, word);
}

std::vector<std::string> complete_source_file_names(const char *text) {
  if (has_file_name_break(text)) return {};
  return source_file_name_completions(text, text);
}

void add_struct_field_names(type *t, std::vector<std::string> &output, const char *fieldname,
                            size_t namelen) {
  t = check_typedef(t);
  int baseclasses = HAVE_CPLUS_STRUCT(t) ? TYPE_N_BASECLASSES(t) : 0;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (i < baseclasses) {
      add_struct_field_names(TYPE_FIELD_TYPE(t, i), output, fieldname, namelen);
      continue;
    }
    const char *name = TYPE_FIELD_NAME(t, i);
    if (name && *name) {
      if (std::strncmp(name, fieldname, namelen) == 0) output.emplace_back(name);
    } else if (TYPE_CODE(check_typedef(TYPE_FIELD_TYPE(t, i))) == TYPE_CODE_UNION) {
      // An anonymous union's members are members of the enclosing type.
      add_struct_field_names(TYPE_FIELD_TYPE(t, i), output, fieldname, namelen);
    }
  }
  if (!HAVE_CPLUS_STRUCT(t)) return;
  // Constructors are named after the type, without its scope and
  // template arguments: "Ring" in "app::Ring<int, 2>".
  std::string own_name = TYPE_NAME(t) ? TYPE_NAME(t) : "";
  own_name.erase(0, cp_entire_prefix_len(own_name.c_str()));
  if (own_name.compare(0, 2, "::") == 0) own_name.erase(0, 2);
  own_name.erase(std::min(own_name.find('<'), own_name.size()));
  for (int j = TYPE_NFN_FIELDS(t) - 1; j >= 0; --j) {
    const char *name = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[j].name;
    if (!name || std::strncmp(name, fieldname, namelen) != 0) continue;
    if (!own_name.empty() && own_name == name) continue;
    output.emplace_back(name);
  }
}

namespace {

// The registers and convenience variables a "$" name that ends the text
// may become; the candidates keep their "$" and are fitted to the word.
void complete_dollar_names(completion_tracker &tracker, const char *text, const char *word,
                           const std::string &name) {
  const char *dollar = text + std::strlen(text) - name.size() - 1;
  auto offer = [&](const std::string &candidate) {
    tracker.add_completion_text(completion_match_text(("$" + candidate).c_str(), dollar, word));
  };
  zekarch *arch = get_current_arch_for_completion();
  for (int regnum = 0;; ++regnum) {
    const char *reg = user_reg_map_regnum_to_name(arch, regnum);
    if (!reg) break;
    if (*reg && std::strncmp(reg, name.c_str(), name.size()) == 0) offer(reg);
  }
  completion_tracker variables;
  internalvar_complete_names(variables, name.c_str());
  for (const std::string &var : variables.matches()) offer(var);
}

}  // namespace

void complete_expression_or_symbols(completion_tracker &tracker, const char *text,
                                    const char *word) {
  expression_completion info;
  try {
    info = parse_expression_completing(text);
  } catch (const zek_exception &) {
    return;
  }
  if (info.have_dollar_name) {
    complete_dollar_names(tracker, text, word, info.dollar_name);
    return;
  }
  if (info.have_field_name && info.expr_type) {
    type *t = check_typedef(info.expr_type);
    while (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF ||
           TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
      t = check_typedef(TYPE_TARGET_TYPE(t));
    if (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) {
      std::vector<std::string> names;
      add_struct_field_names(t, names, info.field_name.c_str(), info.field_name.size());
      add_completion_list(tracker, std::move(names));
      return;
    }
  } else if (info.tag_code != TYPE_CODE_UNDEF) {
    collect_symbol_completion_matches_type(tracker, info.field_name.c_str(),
                                           info.field_name.c_str(), info.tag_code);
    return;
  }

  // Files and symbols; a symbol starts after the current language's word
  // breaks (an Ada name keeps its dots).
  const char *breaks = current_language()->la_word_break_chars();
  const char *symbol_start = text;
  const char *colon = nullptr;
  char quote_found = 0;
  for (const char *p = text; *p; ++p) {
    if (*p == '\\' && p[1] == '\'') {
      ++p;
      continue;
    }
    if (*p == '\'' || *p == '"') {
      char quote = *p;
      quote_found = quote;
      ++p;
      while (*p && *p != quote) {
        if (*p == '\\' && p[1] == quote) ++p;
        ++p;
      }
      if (!*p) break;
      // A colon right after the closing quote ends a quoted file name
      // ("'prog.c'::glob"), doubled or not.
      if (p[1] == ':' && !colon) {
        colon = ++p;
        symbol_start = p + 1;
      }
      continue;
    }
    // A C++ scope ("hal::cl"), not a file name before a colon.
    if (*p == ':' && p[1] == ':') {
      ++p;
      continue;
    }
    if (*p == ':' && !colon) {
      colon = p;
      symbol_start = p + 1;
    } else if (std::strchr(breaks, *p)) {
      symbol_start = p + 1;
    }
  }
  if (*text == '\'' || *text == '"') ++text;

  if (colon) {
    std::string file;
    for (const char *p = text; p < colon; ++p) {
      if (*p == ':' || (quote_found && *p == quote_found)) break;
      file += *p;
    }
    complete_symbols_in_file(tracker, complete_symbol_mode::expression,
                             symbol_name_match_expression, symbol_start, word, file.c_str());
    return;
  }

  size_t before = tracker.size();
  complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                        symbol_start, word);
  bool symbols_found = tracker.size() != before;
  std::vector<std::string> files;
  if (!has_file_name_break(text)) files = source_file_name_completions(text, text);
  if (!files.empty() && !symbols_found && word > text) {
    size_t skip = static_cast<size_t>(word - text);
    for (std::string &f : files) f.erase(0, std::min(skip, f.size()));
  }
  add_completion_list(tracker, std::move(files));
  if (!tracker.have_completions())
    complete_symbol_names(tracker, complete_symbol_mode::expression, symbol_name_match_expression,
                          text, word);
}

namespace {

class symbol_completions final : public symbol_completion_interface {
 public:
  void complete_symbols(completion_tracker &tracker, const char *text, const char *word) override {
    default_symbol_completer(nullptr, tracker, text, word);
  }
  void complete_expression(completion_tracker &tracker, const char *text,
                           const char *word) override {
    complete_expression_or_symbols(tracker, text, word);
  }
};

}  // namespace

void _install_symbol_completer() {
  static symbol_completions answers;
  install_hooks<symbol_completion_interface>(answers);
}
