// Demangling through the utility library's demanglers, in the chosen
// style, and the name splitting that overload resolution needs.
#include "zek/lang/cp_support.h"

#include <cstdlib>
#include <cstring>

#include "libmoru/cp_demangle.h"
#include "libmoru/demangle.h"
#include "zek/lang/cp_name_parser.h"
#include "zek/lang/type_seams.h"

char *safe_demangle_name(const char *name, int options) { return demangle_by_style(name, options); }

int cp_sniff_mangled_name(const char *mangled, char **demangled) {
  *demangled = safe_demangle_name(mangled, DEMANGLE_PARAMS | DEMANGLE_ANSI);
  return *demangled != nullptr;
}

namespace {

// Scans one component from NAME; returns its length.  Malformed names
// count as one component.
int first_component_length_1(const char *name, bool permissive, bool *malformed) {
  int index = 0;
  bool operator_possible = true;
  for (;;) {
    switch (name[index]) {
      case '<':
      case '(': {
        const char close = name[index] == '<' ? '>' : ')';
        ++index;
        for (;;) {
          index += first_component_length_1(name + index, true, malformed);
          if (*malformed) return static_cast<int>(std::strlen(name));
          if (name[index] == close) break;
          if (name[index] == ':' && name[index + 1] == ':') {
            index += 2;
            continue;
          }
          *malformed = true;
          return static_cast<int>(std::strlen(name));
        }
        operator_possible = true;
        ++index;
        break;
      }
      case '>':
      case ')':
        if (permissive) return index;
        *malformed = true;
        return static_cast<int>(std::strlen(name));
      case '\0':
        return index;
      case ':':
        if (name[index + 1] == ':') return index;
        ++index;
        operator_possible = false;
        break;
      case 'o':
        if (operator_possible && std::strncmp(name + index, "operator", 8) == 0) {
          index += 8;
          while (name[index] == ' ') ++index;
          if (name[index] == '\0') return index;
          if (name[index] == '(' && name[index + 1] == ')') {
            index += 2;
          } else if (name[index] == '<' && name[index + 1] == '<') {
            index += 2;
          } else if ((name[index] == '-' || name[index] == '>') && name[index + 1] == '>') {
            index += 2;
          } else {
            ++index;
          }
          operator_possible = false;
          break;
        }
        ++index;
        operator_possible = false;
        break;
      case ' ':
      case ',':
      case '.':
      case '&':
      case '*':
        operator_possible = true;
        ++index;
        break;
      default:
        operator_possible = false;
        ++index;
        break;
    }
  }
}

demangle_component *unqualified_name_from_comp(demangle_component *comp) {
  demangle_component *ret_comp = comp;
  demangle_component *last_template = nullptr;
  bool done = false;
  // Trees come from the parser, whose depth is bounded.
  while (!done) {
    switch (ret_comp->kind) {
      case DCK_QUAL_NAME:
      case DCK_LOCAL_NAME:
        ret_comp = ret_comp->u.pair.right;
        break;
      case DCK_TYPED_NAME:
        ret_comp = ret_comp->u.pair.left;
        break;
      case DCK_TEMPLATE:
        if (last_template) return nullptr;
        last_template = ret_comp;
        ret_comp = ret_comp->u.pair.left;
        break;
      case DCK_CONST:
      case DCK_RESTRICT:
      case DCK_VOLATILE:
      case DCK_CONST_METHOD:
      case DCK_RESTRICT_METHOD:
      case DCK_VOLATILE_METHOD:
      case DCK_VENDOR_QUALIFIER:
        ret_comp = ret_comp->u.pair.left;
        break;
      case DCK_NAME:
      case DCK_CTOR:
      case DCK_DTOR:
      case DCK_OPERATOR:
      case DCK_VENDOR_OPERATOR:
        done = true;
        break;
      default:
        return nullptr;
    }
  }
  if (last_template) {
    last_template->u.pair.left = ret_comp;
    return last_template;
  }
  return ret_comp;
}

}  // namespace

int cp_first_component_length(const char *name) {
  bool malformed = false;
  int length = first_component_length_1(name, false, &malformed);
  if (malformed) report_symbol_reading_complaint("unexpected demangled name '%s'", name);
  return length;
}

std::string cp_unqualified_function_name(const char *name) {
  std::unique_ptr<demangle_parse_record> info = cp_parse_demangled_name(name, nullptr);
  if (!info || !info->tree) return {};
  demangle_component *comp = unqualified_name_from_comp(info->tree);
  if (!comp) return {};
  char *text = cp_components_to_string(comp, 10);
  if (!text) return {};
  std::string result(text);
  std::free(text);
  return result;
}

std::vector<symbol *> make_overload_list(const char *, const char *) { return {}; }

void make_adl_overload_list(const std::vector<type *> &, const char *, std::vector<symbol *> *) {}
