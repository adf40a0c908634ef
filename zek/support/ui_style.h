// Terminal styles: colours, intensity and reverse video, their SGR escape
// sequences and the parser that reads such sequences back.
#pragma once

#include <cstdint>
#include <string>

struct ui_file_style {
  enum intensity { NORMAL = 0, BOLD = 1, DIM = 2 };

  class color {
   public:
    color() = default;
    // A palette colour: -1 none, 0-7 basic, 8-15 bright, 16-255 the rest.
    color(int value) : m_simple(true), m_value(value) {}  // NOLINT: implicit by design
    color(uint8_t r, uint8_t g, uint8_t b) : m_simple(false), m_red(r), m_green(g), m_blue(b) {}

    bool is_none() const { return m_simple && m_value == -1; }
    bool is_basic() const { return m_simple && m_value >= 0 && m_value <= 7; }
    bool is_simple() const { return m_simple; }
    int get_value() const { return m_value; }
    void get_rgb(uint8_t *rgb) const;
    bool append_sgr(bool is_fg, std::string &out) const;

    bool operator==(const color &other) const {
      if (m_simple != other.m_simple) return false;
      if (m_simple) return m_value == other.m_value;
      return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
    }

   private:
    bool m_simple = true;
    int m_value = -1;
    uint8_t m_red = 0, m_green = 0, m_blue = 0;
  };

  static constexpr int NONE = -1;
  enum basic_color { BLACK = 0, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE };

  ui_file_style() = default;
  ui_file_style(color fg, color bg, intensity i = NORMAL, bool reverse = false)
      : m_foreground(fg), m_background(bg), m_intensity(i), m_reverse(reverse) {}

  bool is_default() const {
    return m_foreground.is_none() && m_background.is_none() && m_intensity == NORMAL && !m_reverse;
  }
  bool operator==(const ui_file_style &o) const {
    return m_foreground == o.m_foreground && m_background == o.m_background &&
           m_intensity == o.m_intensity && m_reverse == o.m_reverse;
  }
  bool operator!=(const ui_file_style &o) const { return !(*this == o); }

  const color &get_foreground() const { return m_foreground; }
  const color &get_background() const { return m_background; }
  intensity get_intensity() const { return m_intensity; }
  bool is_reverse() const { return m_reverse; }
  void set_foreground(color c) { m_foreground = c; }
  void set_background(color c) { m_background = c; }
  void set_intensity(intensity i) { m_intensity = i; }
  void set_reverse(bool r) { m_reverse = r; }

  std::string to_sgr_sequence() const;
  // Applies the escape sequence at the start of text; *n_read is its length
  // (0 when the text does not start with one).
  bool parse(const char *text, size_t *n_read);

 private:
  color m_foreground;
  color m_background;
  intensity m_intensity = NORMAL;
  bool m_reverse = false;
};

// True, with the length, when text starts with a style (SGR) sequence.
bool ansi_escape_length(const char *text, int *n_read);

// Whether styled output is on ("set style enabled", registered by the
// style commands).
extern bool cli_styling;

// The styles of addresses and highlighted matches as they stand (the style
// commands install them: zek/support/support_hooks.h).
const ui_file_style &address_style();
const ui_file_style &highlight_style();

void _initialize_ui_style();
