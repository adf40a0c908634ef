// Ada symbol lookup: the main program's name, read from the string the
// binder leaves in the program under a symbol of its own.
#include "zek/ada/ada_lookup.h"

#include <cctype>
#include <cstring>

#include <memory>
#include <string>

#include "zek/ada/ada_names.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

const char *ada_main_program_name() {
  static std::string name;
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name("__velk_ada_main_program_name");
  if (!msym.minsym) return nullptr;
  uint64_t address = get_msymbol_address(msym.of, msym.minsym);
  if (address == 0) raise_error("Invalid address for Ada main program name.");
  std::unique_ptr<char[]> text;
  int err = 0;
  target_read_string(address, &text, 1024, &err);
  if (err != 0 || !text) return nullptr;
  name = text.get();
  return name.c_str();
}

namespace {

bool lower_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The Ada view of a lookup name: the encoded text symbols are compared
// with, and how.
struct ada_view {
  std::string encoded;
  // The text as typed, folded to lower case.
  std::string folded;
  bool is_encoded = false, wild = false, verbatim = false;
};

ada_view make_view(const lookup_name_info &lookup) {
  ada_view v;
  const std::string &text = lookup.name();
  if (!text.empty() && text[0] == '<') {
    v.encoded = text.substr(1, text.size() > 1 && text.back() == '>' ? text.size() - 2 : text.npos);
    v.is_encoded = v.verbatim = true;
    return v;
  }
  v.is_encoded = text.find("__") != std::string::npos;
  // An operator's encoded name (Oadd) is looked up as it is: folding would
  // lose its capital.
  bool operator_name = false;
  for (const ada_opname_entry *e = ada_opname_table; e->encoded && !v.is_encoded; e++)
    if (text == e->encoded) operator_name = true;
  if (v.is_encoded || operator_name) {
    v.encoded = text;
  } else {
    std::string folded;
    if (!text.empty() && text[0] == '\'')
      folded = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    else
      for (char c : text) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char *encoded = ada_encode_name(folded.c_str(), false);
    v.encoded = encoded ? encoded : text;
    v.folded = folded;
  }
  bool standard = v.encoded.rfind("standard__", 0) == 0;
  if (standard) v.encoded.erase(0, 10);
  v.wild = lookup.match_type() != symbol_name_match_full && !v.is_encoded && !standard &&
           text.find('.') == std::string::npos;
  return v;
}

// The view of the last lookup name asked about: a lookup compares one name
// with many symbols.
const ada_view &view_of(const lookup_name_info &lookup) {
  struct cache {
    std::string text;
    symbol_name_match_type match = symbol_name_match_full;
    ada_view view;
    bool valid = false;
  };
  static cache c;
  if (!c.valid || c.text != lookup.name() || c.match != lookup.match_type()) {
    c.view = make_view(lookup);
    c.text = lookup.name();
    c.match = lookup.match_type();
    c.valid = true;
  }
  return c.view;
}

bool full_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return ada_full_match(s, view_of(lookup).encoded.c_str());
}
bool wild_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return ada_wild_match(s, view_of(lookup).encoded.c_str());
}
bool verbatim_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  return view_of(lookup).encoded == s;
}
bool literal_matcher(const char *s, const lookup_name_info &lookup, completion_match_result *) {
  const std::string &text = lookup.name();
  if (lookup.completion_mode()) return std::strncmp(s, text.c_str(), text.size()) == 0;
  return text == s;
}

// Completion: the name starts with what was typed, or for an unqualified
// text, its last decoded component does.
bool completion_test(const char *s, const ada_view &v);

// On a match the completion is the decoded name, or for an encoded or
// verbatim lookup the name itself (in angle brackets when verbatim).
bool completion_matcher(const char *s, const lookup_name_info &lookup,
                        completion_match_result *result) {
  const ada_view &v = view_of(lookup);
  // An index may hold the decoded form of a name: a qualified text
  // matches it as typed, and it completes to itself.
  if (!v.is_encoded && !v.wild && v.folded.find('.') != std::string::npos &&
      std::strncmp(s, v.folded.c_str(), v.folded.size()) == 0) {
    if (result) {
      std::string &text = result->match.storage();
      text = s;
      result->match.set_match(text.c_str());
    }
    return true;
  }
  if (!completion_test(s, v)) return false;
  if (result) {
    std::string &text = result->match.storage();
    if (!v.is_encoded)
      text = ada_decode_name(s);
    else if (v.verbatim)
      text = std::string("<") + s + ">";
    else
      text = s;
    result->match.set_match(text.c_str());
  }
  return true;
}

bool completion_test(const char *s, const ada_view &v) {
  bool starts = std::strncmp(s, v.encoded.c_str(), v.encoded.size()) == 0;
  // An index may hold the decoded form of a name: a qualified text
  // matches it as typed.

  if (starts && !v.is_encoded) {
    std::string decoded = ada_decode_name(s);
    if ((decoded[0] == '<') != v.verbatim) starts = false;
    for (const char *p = s; starts && !v.verbatim && *p; p++)
      if (*p >= 'A' && *p <= 'Z') starts = false;
  }
  if (starts || !v.wild) return starts;
  std::string decoded = ada_decode_name(s);
  size_t dot = decoded[0] == '<' ? std::string::npos : decoded.rfind('.');
  std::string last = dot == std::string::npos ? decoded : decoded.substr(dot + 1);
  return last.compare(0, v.encoded.size(), v.encoded) == 0;
}

}  // namespace

bool ada_full_match(const char *symbol_name, const char *encoded) {
  size_t n = std::strlen(encoded);
  if (std::strncmp(symbol_name, encoded, n) == 0 && ada_is_ignorable_suffix(symbol_name + n))
    return true;
  return std::strncmp(symbol_name, "_ada_", 5) == 0 &&
         std::strncmp(symbol_name + 5, encoded, n) == 0 &&
         ada_is_ignorable_suffix(symbol_name + 5 + n);
}

bool ada_wild_match(const char *symbol_name, const char *pattern) {
  size_t n = std::strlen(pattern);
  if (n == 0) return false;
  const char *s = symbol_name;
  bool library_level = std::strncmp(symbol_name, "_ada", 4) == 0;
  for (;;) {
    if (*s == pattern[0]) {
      if (std::strncmp(s, pattern, n) == 0 && ada_is_ignorable_suffix(s + n)) {
        if (s == symbol_name) return true;
        std::string decoded = ada_decode_name(symbol_name);
        if (decoded[0] == '<') return false;
        for (char c : decoded)
          if (c >= 'A' && c <= 'Z') return false;
        return true;
      }
      if (s > symbol_name && s[-1] == '_') s--;
    }
    // The next place a name component starts.
    for (;;) {
      if (lower_or_digit(*s)) {
        s++;
      } else if (s[0] == '_' && s[1] == '_' && (lower_or_digit(s[2]) || s[2] == pattern[0])) {
        s += 2;
        break;
      } else if (s[0] == '_' && lower_or_digit(s[1])) {
        if (library_level && s + 1 - symbol_name == 5) {
          s++;
          break;
        }
        s += 2;
      } else {
        return false;
      }
    }
  }
}

ada_name_matcher ada_symbol_name_matcher_for(const lookup_name_info &lookup_name) {
  if (lookup_name.match_type() == symbol_name_match_search_name) return literal_matcher;
  if (lookup_name.completion_mode()) return completion_matcher;
  const ada_view &v = view_of(lookup_name);
  if (v.wild) return wild_matcher;
  if (v.verbatim) return verbatim_matcher;
  return full_matcher;
}

namespace {

block_symbol first_symbol(const lookup_name_info &lookup, const block *b, int domain) {
  block_symbol result;
  auto take_first = [](block_symbol found, void *data) {
    *static_cast<block_symbol *>(data) = found;
    return false;
  };
  for (const block *scope = b; scope && !result.sym; scope = block_superblock(scope))
    iterate_over_block_symbols(scope, lookup, domain, take_first, &result);
  for (int global = 1; global >= 0 && !result.sym; global--) {
    for (objfile *of : current_program_space()->objfiles) {
      if (!of->sf || !of->sf->qf || !of->sf->qf->map_matching_symbols) continue;
      of->sf->qf->map_matching_symbols(
          of, lookup, domain, global,
          [&](symbol *sym, const block *blk) {
            if (!sym) return true;
            result.sym = sym;
            result.blk = blk;
            return false;
          },
          nullptr);
      if (result.sym) break;
    }
  }
  return result;
}

}  // namespace

block_symbol ada_lookup_first_symbol(const char *name, const block *b, int domain) {
  std::string text = name;
  symbol_name_match_type match = text.find("__") != std::string::npos || text[0] == '<'
                                     ? symbol_name_match_full
                                     : symbol_name_match_wild;
  std::vector<block_symbol> all = ada_lookup_symbol_candidates(name, b, domain);
  if (!all.empty()) return all[0];
  return first_symbol(lookup_name_info(text, match), b, domain);
}

block_symbol ada_lookup_linkage_symbol(const char *linkage_name, int domain) {
  // Compared as it is, and hashed without the brackets a verbatim name
  // would need.
  return first_symbol(lookup_name_info(linkage_name, symbol_name_match_search_name), nullptr,
                      domain);
}

namespace {

bool is_function_or_literal(const symbol *sym) {
  type *t = symbol_type(sym);
  if (!t) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_FUNC) return true;
  return sym->aclass() == LOC_CONST && TYPE_CODE(t) == TYPE_CODE_ENUM;
}

// The same entity met twice (its full symbol and one read again, or one
// static seen through two indexes).
bool same_entity(const symbol *a, const symbol *b) {
  if (a == b) return true;
  if (a->domain != b->domain || a->aclass() != b->aclass()) return false;
  if (std::strcmp(a->linkage_name, b->linkage_name) != 0) return false;
  switch (a->aclass()) {
    case LOC_STATIC:
      return a->value.address == b->value.address;
    case LOC_CONST: {
      // Literals of two enumeration types are two entities.
      type *ta = symbol_type(a), *tb = symbol_type(b);
      bool same_type =
          ta == tb ||
          (ta && tb && TYPE_CODE(ta) == TYPE_CODE(tb) &&
           (TYPE_CODE(ta) == TYPE_CODE_ENUM || TYPE_CODE(ta) == TYPE_CODE_STRUCT) &&
           TYPE_NAME(ta) && TYPE_NAME(tb) && std::strcmp(TYPE_NAME(ta), TYPE_NAME(tb)) == 0);
      return same_type && a->value.ivalue == b->value.ivalue;
    }
    case LOC_BLOCK:
      return a->value.blk == b->value.blk;
    case LOC_TYPEDEF:
      return symbol_type(a) == symbol_type(b) ||
             (symbol_type(a) && symbol_type(b) &&
              TYPE_CODE(symbol_type(a)) == TYPE_CODE(symbol_type(b)));
    default:
      return false;
  }
}

void add_candidate(std::vector<block_symbol> *out, symbol *sym, const block *blk) {
  if (!sym || sym->domain == UNDEF_DOMAIN) return;
  for (const block_symbol &c : *out)
    if (same_entity(c.sym, sym)) return;
  out->push_back({sym, blk});
}

// The candidates of one block at a time, a parameter kept back.
struct block_collector {
  std::vector<block_symbol> *out;
  block_symbol argument{};
  size_t block_start = 0;
  void offer(symbol *sym, const block *blk) {
    if (!sym || sym->domain == UNDEF_DOMAIN) return;
    if (sym->is_argument) {
      argument = {sym, blk};
      return;
    }
    add_candidate(out, sym, blk);
  }
  void end_block() {
    if (argument.sym && out->size() == block_start) add_candidate(out, argument.sym, argument.blk);
    argument = {};
    block_start = out->size();
  }
};

bool same_name_but_suffix(const char *a, const char *b) {
  if (!a || !b) return a == b;
  size_t la = std::strlen(a), lb = std::strlen(b);
  ada_strip_numeric_suffix(a, &la);
  ada_strip_numeric_suffix(b, &lb);
  return la == lb && std::strncmp(a, b, la) == 0;
}

// Two instances of one enumeration type (same literals, same values) give
// one literal.
void drop_same_literals(std::vector<block_symbol> *out) {
  if (out->size() < 2) return;
  const symbol *first = (*out)[0].sym;
  for (const block_symbol &c : *out) {
    type *t = symbol_type(c.sym) ? check_typedef(symbol_type(c.sym)) : nullptr;
    if (c.sym->aclass() != LOC_CONST || !t || TYPE_CODE(t) != TYPE_CODE_ENUM) return;
    if (c.sym->value.ivalue != first->value.ivalue) return;
    type *f = check_typedef(symbol_type(first));
    if (TYPE_NFIELDS(t) != TYPE_NFIELDS(f)) return;
    for (int i = 0; i < TYPE_NFIELDS(t); i++)
      if (TYPE_FIELD(t, i).loc.enumval != TYPE_FIELD(f, i).loc.enumval ||
          !same_name_but_suffix(TYPE_FIELD_NAME(t, i), TYPE_FIELD_NAME(f, i)))
        return;
  }
  out->resize(1);
}

// A renaming hides the entity of its own name in the same block.
void drop_renamed_duplicates(std::vector<block_symbol> *out) {
  std::vector<bool> dropped(out->size(), false);
  bool any = false;
  for (size_t i = 0; i < out->size(); i++) {
    const block_symbol &r = (*out)[i];
    if (symbol_is_typedef(r.sym)) continue;
    const char *mark = std::strstr(r.sym->linkage_name, "___XR");
    if (!mark) continue;
    any = true;
    size_t stem = static_cast<size_t>(mark - r.sym->linkage_name);
    for (size_t j = 0; j < out->size(); j++)
      if (j != i && (*out)[j].blk == r.blk &&
          std::strncmp((*out)[j].sym->linkage_name, r.sym->linkage_name, stem) == 0 &&
          !std::strstr((*out)[j].sym->linkage_name + stem, "___XR"))
        dropped[j] = true;
  }
  if (!any) return;
  size_t k = 0;
  for (size_t i = 0; i < out->size(); i++)
    if (!dropped[i]) (*out)[k++] = (*out)[i];
  out->resize(k);
}

}  // namespace

bool ada_has_nonfunction_candidate(const std::vector<block_symbol> &candidates) {
  for (const block_symbol &c : candidates)
    if (!is_function_or_literal(c.sym)) return true;
  return false;
}

std::vector<block_symbol> ada_lookup_symbol_candidates(const char *name, const block *b,
                                                       int domain) {
  std::string text = name;
  symbol_name_match_type match = text.find("__") != std::string::npos || text[0] == '<'
                                     ? symbol_name_match_full
                                     : symbol_name_match_wild;
  lookup_name_info lookup(text, match);
  std::vector<block_symbol> out;
  // A parameter is a candidate only when its block declares nothing else
  // of that name (a local of the same name hides it).
  block_collector sink{&out};
  auto collect = [](block_symbol found, void *data) {
    static_cast<block_collector *>(data)->offer(found.sym, found.blk);
    return true;
  };
  for (const block *scope = b; scope && !block_is_global_or_static(scope);
       scope = block_superblock(scope)) {
    iterate_over_block_symbols(scope, lookup, domain, collect, &sink);
    sink.end_block();
    if (ada_has_nonfunction_candidate(out)) break;
  }
  if (out.empty()) {
    for (int global = 1; global >= 0 && out.empty(); global--) {
      for (objfile *of : current_program_space()->objfiles) {
        if (!of->sf || !of->sf->qf || !of->sf->qf->map_matching_symbols) continue;
        of->sf->qf->map_matching_symbols(
            of, lookup, domain, global,
            [&](symbol *sym, const block *blk) {
              if (sym)
                sink.offer(sym, blk);
              else
                sink.end_block();
              return true;
            },
            nullptr);
        sink.end_block();
      }
    }
  }
  drop_same_literals(&out);
  drop_renamed_duplicates(&out);
  return out;
}
