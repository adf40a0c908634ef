// The name hashes of both index kinds and the sorted name-component table.
#include "zek/dwarf/index_base.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <strings.h>

#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zeksupport/errors.h"
#include "zeksupport/language_code.h"

namespace {
constexpr char zek_source_file[] = "zek/dwarf-index-common";
}

uint32_t zek_index_name_hash(int version, const char *name) {
  uint32_t r = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p != 0; ++p) {
    unsigned c = *p;
    if (version >= 5) c = static_cast<unsigned char>(std::tolower(static_cast<int>(c)));
    r = r * 67 + c - 113;
  }
  return r;
}

uint32_t debug_names_name_hash(const char *name) {
  uint32_t h = 5381;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p != 0; ++p)
    h = h * 33 + static_cast<unsigned char>(std::tolower(static_cast<int>(*p)));
  return h;
}

std::string index_lookup_name(const char *name) {
  language lang = current_language()->la_language;
  if ((lang == language_cplus || lang == language_d || lang == language_fortran) &&
      std::strchr(name, '(') != nullptr) {
    if (char *stripped = cp_strip_parameter_list(name)) {
      std::string result = stripped;
      std::free(stripped);
      return result;
    }
  }
  return name;
}

void mapped_index_base::build_name_components() {
  name_components_case_sensitive = case_sensitivity == case_sensitive_on;
  name_components_built = true;
  name_components.clear();
  size_t count = symbol_count();
  for (uint32_t idx = 0; idx < count; ++idx) {
    if (is_empty_slot(idx)) continue;
    const char *name = name_in_slot(idx);
    if (name == nullptr) continue;
    name_components.push_back({0, idx});
    if (std::strstr(name, "::") != nullptr) {
      for (size_t current = 0; name[current] != '\0';) {
        current += cp_first_component_length(name + current);
        if (name[current] == '\0') break;
        zek_assert(name[current] == ':');
        current += 2;
        name_components.push_back({static_cast<uint32_t>(current), idx});
      }
    } else {
      for (const char *p = std::strstr(name, "__"); p != nullptr; p = std::strstr(p, "__")) {
        p += 2;
        name_components.push_back({static_cast<uint32_t>(p - name), idx});
      }
    }
  }
  auto text_of = [this](const name_component &c) { return name_in_slot(c.idx) + c.name_offset; };
  bool sensitive = name_components_case_sensitive;
  std::sort(name_components.begin(), name_components.end(),
            [&](const name_component &a, const name_component &b) {
              const char *ta = text_of(a);
              const char *tb = text_of(b);
              return (sensitive ? std::strcmp(ta, tb) : strcasecmp(ta, tb)) < 0;
            });
}

int mapped_index_base::compare_component(const name_component &c, const char *text) const {
  const char *name = name_in_slot(c.idx) + c.name_offset;
  return name_components_case_sensitive ? std::strcmp(name, text) : strcasecmp(name, text);
}

std::pair<size_t, size_t> mapped_index_base::name_components_bounds(const std::string &form,
                                                                    bool completion_mode) const {
  const char *text = form.c_str();
  auto less_than_text = [&](const name_component &c, const char *t) {
    return compare_component(c, t) < 0;
  };
  auto begin = name_components.begin();
  auto end = name_components.end();
  auto lower =
      completion_mode && form.empty() ? begin : std::lower_bound(begin, end, text, less_than_text);
  decltype(lower) upper;
  if (!completion_mode) {
    upper = std::upper_bound(lower, end, text, [&](const char *t, const name_component &c) {
      return compare_component(c, t) > 0;
    });
  } else {
    // Everything below the form's successor: drop trailing 0xff bytes, then
    // raise the last byte by one.
    std::string successor = form;
    while (!successor.empty() && static_cast<unsigned char>(successor.back()) == 0xff)
      successor.pop_back();
    if (successor.empty()) {
      upper = end;
    } else {
      successor.back() = static_cast<char>(static_cast<unsigned char>(successor.back()) + 1);
      upper = std::lower_bound(lower, end, successor.c_str(), less_than_text);
    }
  }
  return {static_cast<size_t>(lower - begin), static_cast<size_t>(upper - begin)};
}
