// SGR sequences out of styles and back.  The sequence pattern is compiled
// once, by the module's initialiser or at first use.
#include "zek/support/ui_style.h"

#include <regex.h>

#include <cstdlib>
#include <cstring>

#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/ui-style";
// Group 0 is the whole sequence, group 1 its parameters and group 2 the single final byte, which
// makes three entries in all.
constexpr int FINAL_SUBEXP = 2;
constexpr int NUM_SUBEXPRESSIONS = 3;

struct compiled_pattern {
  regex_t re;
  compiled_pattern() {
    // Matches only at the start of the text: ESC and "[", parameter bytes such as digits and ';',
    // intermediate bytes, then one final byte. For "\033[1;31m" group 1 is "1;31" and group 2 is
    // "m".
    int code = regcomp(&re, "^\033\\[([\x30-\x3f]*[\x20-\x2f]*)([\x40-\x7e])", REG_EXTENDED);
    zek_assert(code == 0);
  }
};

const regex_t &escape_pattern() {
  // Built on the first call and kept until the program ends, so every parse shares one compiled
  // pattern.
  static const compiled_pattern pattern;
  return pattern.re;
}

// RGB values for palette entries 8 to 15, indexed by the entry less 8.
constexpr uint8_t bright_colors[8][3] = {
    {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

// Reads the extended colour after a 38 or 48 at *pos (the separator).
bool read_extended_color(const char *p, const char *end, const char **next,
                         ui_file_style::color *out) {
  // Reads one ";number" step and moves p past it. An empty parameter, the end of the parameters or
  // a value over 255 fails. For "38;5;208" p starts at ";5;208", so the first call gives kind 5
  // and the second gives 208.
  auto number = [&](long *value) {
    if (p >= end || *p != ';' || p + 1 >= end || !(p[1] >= '0' && p[1] <= '9')) return false;
    char *stop;
    *value = std::strtol(p + 1, &stop, 10);
    p = stop;
    return *value <= 255;
  };
  long kind;
  if (!number(&kind)) return false;
  if (kind == 5) {
    long n;
    if (!number(&n)) return false;
    *out = ui_file_style::color(static_cast<int>(n));
  } else if (kind == 2) {
    long r, g, b;
    if (!number(&r) || !number(&g) || !number(&b)) return false;
    *out = ui_file_style::color(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                static_cast<uint8_t>(b));
  } else {
    return false;
  }
  *next = p;
  return true;
}

}  // namespace

// Direct colours return their stored parts and palette entries 8 to 255 are computed. The default
// colour (-1) and entries 0 to 7 have no RGB value here and raise an internal error, so callers
// must rule them out first.
void ui_file_style::color::get_rgb(uint8_t *rgb) const {
  if (!m_simple) {
    rgb[0] = m_red;
    rgb[1] = m_green;
    rgb[2] = m_blue;
  } else if (m_value >= 8 && m_value <= 15) {
    std::memcpy(rgb, bright_colors[m_value - 8], 3);
  } else if (m_value >= 16 && m_value <= 231) {
    // Entries 16 to 231 form a 6 by 6 by 6 cube. For 208, c is 192 and the steps are 5, 2 and 0,
    // giving 255, 135 and 0; step 0 is plain 0, not 55.
    int c = m_value - 16;
    int k[3] = {c / 36, (c % 36) / 6, c % 6};
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<uint8_t>(k[i] == 0 ? 0 : 55 + 40 * k[i]);
  } else if (m_value >= 232 && m_value <= 255) {
    // The grey ramp rises in tens, from 8 at entry 232 to 238 at entry 255.
    rgb[0] = rgb[1] = rgb[2] = static_cast<uint8_t>((m_value - 232) * 10 + 8);
  } else {
    raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                         "void ui_file_style::color::get_rgb(uint8_t*) const",
                         "get_rgb called on invalid color");
  }
}

// Appends just the codes, without separators, and returns false when there is nothing to add,
// which tells to_sgr_sequence whether a ';' is needed. As foreground, entry 1 gives 31, entry 9
// gives 91 and entry 208 gives "38;5;208".
bool ui_file_style::color::append_sgr(bool is_fg, std::string &out) const {
  if (m_simple) {
    if (m_value == -1) return false;
    if (m_value >= 0 && m_value <= 7)
      out += std::to_string(m_value + (is_fg ? 30 : 40));
    else if (m_value >= 8 && m_value <= 15)
      out += std::to_string(m_value + (is_fg ? 82 : 92));
    else
      out += (is_fg ? "38;5;" : "48;5;") + std::to_string(m_value);
  } else {
    out += is_fg ? "38;2;" : "48;2;";
    out += std::to_string(m_red) + ";" + std::to_string(m_green) + ";" + std::to_string(m_blue);
  }
  return true;
}

// A default style gives "\033[m", whose empty parameter list is a reset. Foreground entry 1 with
// reverse gives "\033[31;7m".
std::string ui_file_style::to_sgr_sequence() const {
  std::string out = "\033[";
  bool any = m_foreground.append_sgr(true, out);
  if (!m_background.is_none()) {
    if (any) out += ';';
    // append_sgr must stay on the left of ||; with any first, a foreground already written would
    // short-circuit the call and lose the background.
    any = m_background.append_sgr(false, out) || any;
  }
  if (m_intensity != NORMAL) {
    if (any) out += ';';
    out += std::to_string(static_cast<int>(m_intensity));
    any = true;
  }
  if (m_reverse) {
    if (any) out += ';';
    out += '7';
  }
  out += 'm';
  return out;
}

// Applies the codes on top of the current style, so attributes not mentioned keep their values.
// When it returns false, *n_read is 0 if no sequence starts here, and otherwise the length of a
// sequence the caller can step over.
bool ui_file_style::parse(const char *text, size_t *n_read) {
  regmatch_t subexps[NUM_SUBEXPRESSIONS];
  int match = regexec(&escape_pattern(), text, NUM_SUBEXPRESSIONS, subexps, 0);
  if (match == REG_NOMATCH) {
    *n_read = 0;
    return false;
  }
  zek_assert(match == 0);
  zek_assert(subexps[0].rm_so == 0);
  zek_assert(subexps[FINAL_SUBEXP].rm_eo - subexps[FINAL_SUBEXP].rm_so == 1);
  size_t length = static_cast<size_t>(subexps[0].rm_eo);
  if (text[subexps[FINAL_SUBEXP].rm_so] != 'm') {
    *n_read = length;
    return false;
  }
  const char *p = text + subexps[1].rm_so;
  const char *end = text + subexps[1].rm_eo;
  if (p == end) {
    *this = ui_file_style();
    *n_read = length;
    return true;
  }
  while (p < end) {
    if (!(*p >= '0' && *p <= '9')) {
      ++p;
      continue;
    }
    char *stop;
    // strtol can't run past the sequence, since the final byte is never a digit. Code 0 resets
    // everything set so far, so in "1;0;31" only the foreground remains.
    long value = std::strtol(p, &stop, 10);
    p = stop;
    if (value == 0) {
      *this = ui_file_style();
    } else if (value == 1) {
      m_intensity = BOLD;
    } else if (value == 2) {
      m_intensity = DIM;
    } else if (value == 21 || value == 22) {
      m_intensity = NORMAL;
    } else if (value == 7) {
      m_reverse = true;
    } else if (value == 27) {
      m_reverse = false;
    } else if (value >= 30 && value <= 37) {
      m_foreground = color(static_cast<int>(value - 30));
    } else if (value == 39) {
      m_foreground = color();
    } else if (value >= 40 && value <= 47) {
      m_background = color(static_cast<int>(value - 40));
    } else if (value == 49) {
      m_background = color();
    } else if (value >= 90 && value <= 97) {
      // Bright codes map to entries 8 to 15: 91 gives 9 here, and 101 gives 9 for the background.
      m_foreground = color(static_cast<int>(value - 82));
    } else if (value >= 100 && value <= 107) {
      m_background = color(static_cast<int>(value - 92));
    } else if (value == 38 || value == 48) {
      color c;
      // On success p moves past the colour's own parameters, so the 5 and 208 of "38;5;208" are
      // not read as separate codes. On failure, codes applied earlier in the sequence stay in the
      // style.
      if (!read_extended_color(p, end, &p, &c)) {
        *n_read = length;
        return false;
      }
      (value == 38 ? m_foreground : m_background) = c;
    }
    // After the last number this leaves p one past end, which is why the loop tests p < end and
    // not inequality.
    ++p;  // the separator
  }
  *n_read = length;
  return true;
}

// Measures a style sequence without interpreting its codes. Other control sequences return false
// and leave *n_read untouched, unlike parse, which reports their length.
bool ansi_escape_length(const char *text, int *n_read) {
  regmatch_t subexps[NUM_SUBEXPRESSIONS];
  if (regexec(&escape_pattern(), text, NUM_SUBEXPRESSIONS, subexps, 0) != 0) return false;
  if (text[subexps[FINAL_SUBEXP].rm_so] != 'm') return false;
  *n_read = static_cast<int>(subexps[0].rm_eo);
  return true;
}

// Compiles the pattern during start-up, so a later parse finds it ready.
void _initialize_ui_style() { (void)escape_pattern(); }
