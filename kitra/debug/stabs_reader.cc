// The stabs reader proper: compilation units, include files, functions,
// blocks, line numbers and the symbol descriptors of stab strings.  Type
// strings are parsed in stabs_types.cc.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kitra/debug/stabs_reader.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/symbol.h"

namespace {

// Consumes stabs one at a time and turns them into calls on the debugging model. parse_stab itself
// handles the stabs that shape files, includes, blocks and lines; a string with a symbol
// descriptor goes on to parse_stab_string, which parses its type and records the symbol. The
// handle carries the state between calls: the open function, address offsets, type spaces, and
// locals held back until their block is known. Stabs must come in stream order after
// stab_reader_start, with stab_reader_finish last, as it closes an open function and settles tags
// that never got a definition.
void reset_type_spaces(debug_model *m, stab_handle *h) {
  // The old table stays alive in the model: indirect types point into it.
  h->file_types.clear();
  h->file_types.push_back(m->make<stab_file_types>());
}

bool emit_pending(debug_model *m, stab_handle *h) {
  // Recorded newest first, as they wait on the list.
  for (auto it = h->pending.rbegin(); it != h->pending.rend(); ++it)
    if (!debug_record_variable(m, it->name, it->type, it->kind, it->value)) return false;
  h->pending.clear();
  return true;
}

// Held-back variables go out before debug_end_function, while the function is still open to
// receive them. On failure the handle still counts as inside the function.
bool end_open_function(debug_model *m, stab_handle *h, uint64_t address) {
  if (!emit_pending(m, h)) return false;
  if (!debug_end_function(m, address)) return false;
  h->within_function = false;
  h->function_end = debug_no_address;
  return true;
}

bool record_variable(debug_model *m, stab_handle *h, const char *name, debug_type *type,
                     debug_var_kind kind, uint64_t value) {
  // Locals wait in `pending` because their stabs can come before the N_LBRAC of the block that
  // holds them. Globals, file statics and anything outside a function have no such block and go
  // straight to the model, as do locals when n_opt_found is set without a compiler_mark.
  if (kind == DEBUG_VAR_GLOBAL || kind == DEBUG_VAR_STATIC || !h->within_function ||
      (h->compiler_mark == 0 && h->n_opt_found))
    return debug_record_variable(m, name, type, kind, value);
  h->pending.push_back({name, type, kind, value});
  return true;
}

// The address of a global variable: its symbol's, when the object has one.
uint64_t global_address(stab_handle *h, const char *name, uint64_t value) {
  if (name == nullptr || h->syms == nullptr) return value;
  char leading = h->abfd != nullptr ? vof_leading_char(h->abfd) : 0;
  for (long i = 0; i < h->symcount; ++i) {
    asymbol *s = h->syms[i];
    if (s == nullptr || s->name == nullptr) continue;
    const char *n = s->name;
    // Strips at most one leading character, so with '_' as prefix the symbol "_count" matches the
    // name "count". With value 0x10 in a section at 0x2000 the result is 0x2010. The first match
    // wins; without one the stab's own value stands.
    if (leading != 0 && *n == leading) ++n;
    if (std::strcmp(n, name) == 0) return s->value + (s->section != nullptr ? s->section->vma : 0);
  }
  return value;
}

debug_type *parse_type_or_fail(debug_model *m, stab_handle *h, const char **pp) {
  return parse_stab_type(m, h, nullptr, pp, nullptr);
}

bool parse_stab_string(debug_model *m, stab_handle *h, int stabtype, uint64_t value,
                       const char *string) {
  const char *p = string;
  for (;;) {
    // Finds the colon that ends the name, stepping over "::" pairs: in "A::B:t7" the name is
    // "A::B". A string with no single colon is refused.
    p = std::strchr(p, ':');
    if (p == nullptr) {
      bad_stab(string);
      return false;
    }
    if (p[1] != ':') break;
    p += 2;
  }
  const char *name;
  if (string[0] == '$') {
    switch (string[1]) {
      case 't':
        name = "this";
        break;
      case 'e':
        name = "eh_throw";
        break;
      case 'v':
      case '_':
      case 'X':
        name = debug_save_string(m, std::string_view(string, static_cast<size_t>(p - string)));
        break;
      default:
        warn_stab(string, "unknown C++ encoded name");
        name = debug_save_string(m, std::string_view(string, static_cast<size_t>(p - string)));
        break;
    }
  } else if (p == string || (string[0] == ' ' && p == string + 1)) {
    // An empty or single-blank name means an unnamed type: ":t5=*1" only defines number 5.
    name = nullptr;
  } else {
    name = debug_save_string(m, std::string_view(string, static_cast<size_t>(p - string)));
  }

  ++p;
  int type;
  // A digit, '(' or '-' already starts the type, so "i:1" has no descriptor letter and is taken as
  // a local. Nothing is consumed here, since the type parser needs that character.
  if ((*p >= '0' && *p <= '9') || *p == '(' || *p == '-') {
    type = 'l';
  } else if (*p == '\0') {
    bad_stab(string);
    return false;
  } else {
    type = *p++;
  }

  debug_type *dtype;
  switch (type) {
    // Constants carry their value in the string, not in the stab's value: "n:c=i5" is the integer
    // 5, and "n:c=e7,3" is the value 3 of type 7.
    case 'c': {
      if (*p != '=') {
        bad_stab(string);
        return false;
      }
      ++p;
      char form = *p;
      if (form == '\0') {
        bad_stab(string);
        return false;
      }
      ++p;
      switch (form) {
        case 'r':
          return debug_record_float_const(m, name, std::strtod(p, nullptr));
        case 'i':
          return debug_record_int_const(m, name,
                                        static_cast<int32_t>(std::strtoll(p, nullptr, 10)));
        case 'e': {
          dtype = parse_type_or_fail(m, h, &p);
          if (dtype == nullptr) return false;
          if (*p != ',') {
            bad_stab(string);
            return false;
          }
          ++p;
          int32_t v = static_cast<int32_t>(std::strtoll(p, nullptr, 10));
          return debug_record_typed_const(m, name, dtype, v);
        }
        default:
          bad_stab(string);
          return false;
      }
    }
    case 'C':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return debug_record_label(m, name, dtype, value);
    case 'f':
    case 'F':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      // In "main:F1;2;3" the types 2 and 3 are parsed and dropped. The parsing still matters, as a
      // type number defined there may be used by later stabs.
      while (*p == ';') {
        ++p;
        if (parse_type_or_fail(m, h, &p) == nullptr) return false;
      }
      return debug_record_function(m, name, dtype, type == 'F', value);
    case 'G':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return record_variable(m, h, name, dtype, DEBUG_VAR_GLOBAL, global_address(h, name, value));
    case 'p':
      if (*p != 'F') {
        dtype = parse_type_or_fail(m, h, &p);
      } else {
        ++p;
        dtype = debug_make_pointer_type(
            m, debug_make_function_type(m, parse_type_or_fail(m, h, &p), nullptr, false));
      }
      if (dtype == nullptr) return false;
      return debug_record_parameter(m, name, dtype, DEBUG_PARM_STACK, value);
    case 'P':
      // On an N_FUN stab the types after 'P' are parsed for the numbers they define and nothing is
      // recorded; on other stabs 'P' is a register parameter, like 'R'.
      if (stabtype == N_FUN) {
        if (parse_type_or_fail(m, h, &p) == nullptr) return false;
        while (*p == ';') {
          ++p;
          if (parse_type_or_fail(m, h, &p) == nullptr) return false;
        }
        return true;
      }
      [[fallthrough]];
    case 'R':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return debug_record_parameter(m, name, dtype, DEBUG_PARM_REG, value);
    case 'a':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return debug_record_parameter(m, name, dtype, DEBUG_PARM_REF_REG, value);
    case 'v':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return debug_record_parameter(m, name, dtype, DEBUG_PARM_REFERENCE, value);
    case 'r':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return record_variable(m, h, name, dtype, DEBUG_VAR_REGISTER, value);
    case 'S':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return record_variable(m, h, name, dtype, DEBUG_VAR_STATIC, value);
    case 'V':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return record_variable(m, h, name, dtype, DEBUG_VAR_LOCAL_STATIC, value);
    case 'X':
    case 'l':
    case 's':
      dtype = parse_type_or_fail(m, h, &p);
      if (dtype == nullptr) return false;
      return record_variable(m, h, name, dtype, DEBUG_VAR_LOCAL, value);
    case 't': {
      debug_type **slot = nullptr;
      dtype = parse_stab_type(m, h, name, &p, &slot);
      if (dtype == nullptr) return false;
      if (name == nullptr) return true;
      dtype = debug_name_type(m, name, dtype);
      if (dtype == nullptr) return false;
      // Storing the named type in the slot makes later references to that type number yield the
      // name rather than the bare type.
      if (slot != nullptr) *slot = dtype;
      return true;
    }
    case 'T': {
      bool synonym = false;
      if (*p == 't') {
        synonym = true;
        ++p;
      }
      debug_type **slot = nullptr;
      dtype = parse_stab_type(m, h, name, &p, &slot);
      if (dtype == nullptr) return false;
      if (name == nullptr) return true;
      bool self_crossref = h->self_crossref;
      dtype = debug_tag_type(m, name, dtype);
      if (dtype == nullptr) return false;
      if (slot != nullptr) *slot = dtype;
      // A tag referred to before its definition waits on h->tags. Its slot is filled before the
      // entry is unlinked, so that stab_reader_finish does not later replace the definition with
      // an undefined type. When self_crossref is set the entry stays on the list.
      if (!self_crossref) {
        for (stab_tag **link = &h->tags; *link != nullptr; link = &(*link)->next) {
          if (std::strcmp((*link)->name, name) == 0) {
            (*link)->slot = dtype;
            *link = (*link)->next;
            break;
          }
        }
      }
      if (synonym) {
        dtype = debug_name_type(m, name, dtype);
        if (dtype == nullptr) return false;
        if (slot != nullptr) *slot = dtype;
      }
      return true;
    }
    case 'Y':
      // A namespace entry "Yn0name;": skipped, never past the string's end.
      if (p[0] != '\0' && p[1] == 'n' && p[2] == '0') return true;
      bad_stab(string);
      return false;
    default:
      bad_stab(string);
      return false;
  }
}

}  // namespace

void bad_stab(const char *text) { std::fprintf(stderr, "Bad stab: %s\n", text); }

void warn_stab(const char *text, const char *reason) {
  std::fprintf(stderr, "Warning: %s: %s\n", reason, text);
}

stab_handle *stab_reader_start(debug_model *m, vof *abfd, bool sections, asymbol **syms,
                               long symcount) {
  stab_handle *h = m->make<stab_handle>();
  h->abfd = abfd;
  h->sections = sections;
  h->syms = syms;
  h->symcount = symcount;
  reset_type_spaces(m, h);
  return h;
}

bool parse_stab(debug_model *m, stab_handle *h, int type, int desc, uint64_t value,
                const char *string) {
  if (string == nullptr) string = "";
  // A path can come as a directory N_SO followed by a file N_SO at the same value, so the name is
  // settled only by the first stab that does not continue it: "/src/" and then "a.c" give
  // "/src/a.c". The unit is started here before that stab itself is handled.
  if (h->has_so_string && (type != N_SO || *string == '\0' || value != h->so_value)) {
    const char *name = debug_save_string(m, h->so_string);
    if (!debug_set_filename(m, name)) return false;
    h->main_filename = name;
    h->compiler_mark = 0;
    h->n_opt_found = false;
    if (!h->sections) h->file_start_offset = h->so_value;
    // `includes` survives this reset, because an N_EXCL in a later unit looks up headers that an
    // earlier unit opened.
    reset_type_spaces(m, h);
    h->include_stack.clear();
    h->has_so_string = false;
    h->so_string.clear();
  }

  switch (type) {
    case N_FN_SEQ:
    case N_WARNING:
    case N_FN:
    case N_MAIN:
    case N_OBJ:
    case N_ENDM:
      return true;

    case N_LBRAC:
      // The same test skips the matching N_RBRAC, so block_depth stays balanced.
      if (h->n_opt_found && desc == 1) return true;
      if (!h->within_function) {
        std::fprintf(stderr, "N_LBRAC not within function\n");
        return false;
      }
      // At most one of the two offsets is non-zero: file_start_offset is set only without
      // sections, function_start_offset only with them.
      if (!debug_start_block(m, value + h->file_start_offset + h->function_start_offset))
        return false;
      // Flushing after debug_start_block puts the variables that came before this N_LBRAC inside
      // the new block.
      if (!emit_pending(m, h)) return false;
      ++h->block_depth;
      return true;

    case N_RBRAC:
      if (h->n_opt_found && desc == 1) return true;
      if (h->block_depth <= 0) {
        std::fprintf(stderr, "Too many N_RBRACs\n");
        return false;
      }
      // Here the flush comes first, so that variables still waiting land in the block being
      // closed.
      if (!emit_pending(m, h)) return false;
      if (!debug_end_block(m, value + h->file_start_offset + h->function_start_offset))
        return false;
      --h->block_depth;
      return true;

    case N_SO:
      if (h->within_function) {
        // A named N_SO gives the next unit's start, which may lie past the function's end, so a
        // lower function_end wins: 0x1f0 against 0x200 ends it at 0x1f0.
        uint64_t end = value;
        if (*string != '\0' && h->function_end != debug_no_address && h->function_end < end)
          end = h->function_end;
        if (!end_open_function(m, h, end)) return false;
      }
      h->within_function = false;
      h->function_end = debug_no_address;
      h->block_depth = 0;
      if (*string == '\0') return true;
      if (*string == '/' || !h->has_so_string)
        h->so_string = string;
      else
        h->so_string += string;
      h->has_so_string = true;
      h->so_value = value;
      return true;

    case N_SOL:
      return debug_start_source(m, debug_save_string(m, string));

    case N_BINCL: {
      stab_file_types *space = m->make<stab_file_types>();
      const char *name = debug_save_string(m, string);
      h->includes.push_back({name, value, space});
      // Holds an index, not a pointer, since `includes` may reallocate as it grows.
      h->include_stack.push_back(h->includes.size() - 1);
      h->file_types.push_back(space);
      return debug_start_source(m, name);
    }

    case N_EINCL:
      if (!h->include_stack.empty()) h->include_stack.pop_back();
      if (!h->include_stack.empty())
        return debug_start_source(m, h->includes[h->include_stack.back()].name);
      return debug_start_source(m, h->main_filename);

    case N_EXCL: {
      stab_file_types *space = nullptr;
      for (const stab_include &inc : h->includes) {
        if (inc.value == value && std::strcmp(inc.name, string) == 0) {
          space = inc.types;
          break;
        }
      }
      if (space == nullptr) {
        warn_stab(string, "Undefined N_EXCL");
        // Even an empty space must take its place in file_types, or the spaces after it would
        // shift to other positions.
        space = m->make<stab_file_types>();
      }
      h->file_types.push_back(space);
      return true;
    }

    case N_SLINE:
      return debug_record_line(m, static_cast<uint16_t>(desc),
                               value + (h->within_function ? h->function_start_offset : 0));

    case N_BCOMM:
      return debug_start_common_block(m, string);

    case N_ECOMM:
      return debug_end_common_block(m, string);

    case N_FUN:
      // An empty N_FUN closes the function. With sections its value counts from the function's
      // start: 0x40 with a start of 0x100 ends it at 0x140.
      if (*string == '\0') {
        if (h->within_function)
          return end_open_function(m, h, value + (h->sections ? h->function_start_offset : 0));
        return true;
      }
      if (h->within_function && (h->function_end == debug_no_address || value < h->function_end))
        h->function_end = value;
      break;

    case N_OPT:
      if (std::strcmp(string, "ocra2_compiled.") == 0)
        h->compiler_mark = 2;
      else if (std::strcmp(string, "ocra_compiled.") == 0)
        h->compiler_mark = 1;
      else
        h->n_opt_found = true;
      return true;

    default:
      break;
  }

  const char *colon = std::strchr(string, ':');
  if (colon == nullptr) return true;
  if (colon[1] == 'f' || colon[1] == 'F') {
    // A new function closes one still open, for streams that have no closing N_FUN. The function
    // state must be set before parse_stab_string runs, because record_variable and the later line
    // and block stabs depend on it.
    if (h->within_function) {
      uint64_t end = value;
      if (h->function_end != debug_no_address && h->function_end < end) end = h->function_end;
      if (!end_open_function(m, h, end)) return false;
    }
    h->function_end = debug_no_address;
    h->block_depth = 0;
    if (h->sections) h->function_start_offset = value;
    h->within_function = true;
  }
  return parse_stab_string(m, h, type, value, string);
}

bool stab_reader_finish(debug_model *m, stab_handle *h) {
  if (h->within_function) {
    if (!end_open_function(m, h, h->function_end)) return false;
  }
  for (stab_tag *t = h->tags; t != nullptr; t = t->next) {
    // A tag never defined becomes an undefined type, as a struct if its kind was never settled.
    debug_type_kind kind = t->kind == DEBUG_KIND_ILLEGAL ? DEBUG_KIND_STRUCT : t->kind;
    t->slot = debug_make_undefined_type(m, t->name, kind);
    if (t->slot == nullptr) return false;
  }
  h->tags = nullptr;
  return true;
}
