// Character-level filter between raw source and the statement reader.  It
// works on a whole text at once; the states follow the position in a line:
// start, after leading blanks, in the mnemonic, in the operands.
#include "assembler/scrub.h"

#include <cstdio>

#include "assembler/messages.h"
#include "libmoru/c_escape.h"

namespace {

// What a byte means to the filter. Bytes given no class of their own, such as "," or "%", are
// `other`.
enum scrub_class : unsigned char {
  other = 0,
  symbol_char = 1,
  white = 2,
  separator = 3,
  comment = 4,
  line_comment = 5,
  slash = 6,
  quote = 8,
  colon = 9,
  newline = 10,
  char_quote = 11,
};

struct class_table {
  unsigned char c[256];
  constexpr class_table() : c{} {
    // Bytes from 128 up count as name characters, so a UTF-8 name passes through in one piece.
    for (int i = 128; i < 256; ++i) c[i] = symbol_char;
    for (int i = 'a'; i <= 'z'; ++i) c[i] = symbol_char;
    for (int i = 'A'; i <= 'Z'; ++i) c[i] = symbol_char;
    for (int i = '0'; i <= '9'; ++i) c[i] = symbol_char;
    for (char ch : {'$', '.', '_'}) set(ch, symbol_char);
    // With "\r" as a blank, the one in a "\r\n" line end is dropped like any trailing blank.
    for (char ch : {' ', '\t', '\r'}) set(ch, white);
    set(';', separator);
    set('!', comment);
    set('#', line_comment);
    set('/', slash);
    set('"', quote);
    set(':', colon);
    set('\n', newline);
    set('\'', char_quote);
  }
  // The cast keeps the index from going negative where char is signed.
  constexpr void set(char ch, unsigned char cls) { c[static_cast<unsigned char>(ch)] = cls; }
};
constexpr class_table classes;

class scrubber {
 public:
  explicit scrubber(std::string_view in) : in_(in) { out_.reserve(in.size() + 16); }
  std::string run();

 private:
  // Bytes come back as 0 to 255, so byte 0xff cannot be mistaken for EOF.
  int get() { return pos_ < in_.size() ? (unsigned char)in_[pos_++] : EOF; }
  int peek() const { return pos_ < in_.size() ? (unsigned char)in_[pos_] : EOF; }
  void unget() { --pos_; }
  void put(char c) { out_.push_back(c); }
  bool copy_string(char open);
  void char_constant();
  bool skip_block_comment();
  void dispatch(int ch);

  std::string_view in_;
  size_t pos_ = 0;
  std::string out_;
  // 0: line start; 1: after leading blanks or a label's colon; 2: in the mnemonic; 11: in a word
  // that began at the line start; 3: in the operands; 9: just after a name or number there; 10: a
  // blank followed that name and is held back until the next character shows whether it is needed.
  int state_ = 0;
  // Newlines swallowed by block comments and continued strings. They are written at the next line
  // end, so that later lines keep their numbers.
  int pending_newlines_ = 0;
};

// Copies a string to its closing quote; true when the input ended inside
// it (the quote is then supplied, and the caller ends the line).
bool scrubber::copy_string(char open) {
  put(open);
  for (;;) {
    int ch = get();
    if (ch == EOF) {
      as_warning("end of file in string; '%c' inserted", open);
      put(open);
      return true;
    }
    if (ch == open) {
      put(open);
      return false;
    }
    // A backslash is copied together with the character after it, so `\"` does not end the string.
    if (ch == '\\') {
      int next = get();
      if (next == '\n') {
        // A string continued on the next line becomes the escape \n.
        put('\\');
        put('n');
        ++pending_newlines_;
        continue;
      }
      put('\\');
      if (next == EOF) {
        as_warning("end of file in string; '%c' inserted", open);
        put(open);
        return true;
      }
      put(char(next));
      continue;
    }
    put(char(ch));
  }
}

// A one-character quote knows only these letters; a digit stands for itself.
constexpr c_escape_rules char_constant_escapes = {
    .control_letters = "bfnrt",
    .octal_digits = 0,
    .octal_takes_8_9 = false,
    .hex = false,
    .hex_upper_x = false,
    .universal = false,
    .value_bits = 8,
};

// Replaces the constant by its decimal value: `'A'` and `'A` both become 65, as the closing quote
// is optional.
void scrubber::char_constant() {
  int ch = get();
  int value;
  if (ch == EOF) {
    as_warning("end of file after a one-character quote; \\0 inserted");
    value = 0;
  } else if (ch == '\\') {
    if (peek() == EOF) {
      as_warning("end of file in escape character");
      value = '\\';
    } else {
      const char *text = in_.data();
      // Decoding starts after the backslash, and e.next tells where the input continues: `'\n'`
      // becomes 10.
      const c_escape e = decode_c_escape(text + pos_, text + in_.size(), char_constant_escapes);
      pos_ = size_t(e.next - text);
      value = int(e.value);
    }
  } else {
    value = ch;
  }
  if (peek() == '\'') get();
  std::string digits = std::to_string(value & 0xff);
  out_ += digits;
  if (state_ == 9) state_ = 3;
}

bool scrubber::skip_block_comment() {
  for (;;) {
    int ch = get();
    if (ch == EOF) {
      as_warning("end of file in multiline comment");
      return false;
    }
    if (ch == '\n') ++pending_newlines_;
    if (ch == '*' && peek() == '/') {
      get();
      return true;
    }
  }
}

std::string scrubber::run() {
  for (;;) {
    int ch = get();
    if (ch == EOF) {
      // Any state but 0 means an unfinished line, so `nop` without a newline comes out as `nop`
      // with one.
      if (state_ != 0) {
        as_warning("end of file not at end of a line; newline inserted");
        state_ = 0;
        put('\n');
      }
      break;
    }
    dispatch(ch);
  }
  // The output is moved out, so a scrubber serves for a single run.
  return std::move(out_);
}

// CH indexes the class table and must therefore be a real byte, not EOF.
void scrubber::dispatch(int ch) {
  switch (classes.c[ch]) {
    case white: {
      while (peek() != EOF && classes.c[peek()] == white) get();
      if (peek() == EOF) return;
      // Leading blanks shrink to one but do not vanish, so an indented line stays distinct from
      // one starting in its first column.
      if (state_ == 0) {
        state_ = 1;
        put(' ');
        return;
      }
      int next = peek();
      unsigned char nc = classes.c[next];
      // A blank before these is dropped without a change of state. If a block comment follows, the
      // slash case puts the blank back or marks it as held.
      if (nc == comment || nc == slash || nc == separator || nc == newline) return;
      // `foo :` becomes `foo:`, so the name and its colon stay together.
      if ((state_ == 2 || state_ == 11) && next == ':') return;
      switch (state_) {
        case 1:
          return;
        case 2:
          state_ = 3;
          put(' ');
          return;
        case 3:
          return;
        case 9:
        case 10:
          // Nothing is written yet. In the operands `%o1 , %o2` the comma cancels the held blank,
          // giving `%o1,%o2`, while `a b` gets it back when b arrives.
          state_ = 10;
          return;
        case 11:
          state_ = 3;
          put(' ');
          return;
        default:
          return;
      }
    }
    case slash:
      if (peek() == '*') {
        get();
        if (skip_block_comment()) {
          // The comment counts as a blank.
          if (state_ == 0) {
            // States 1, 3 and 10 need nothing here: their blank is already written, held or not
            // wanted.
            state_ = 1;
            put(' ');
          } else if (state_ == 2) {
            state_ = 3;
            put(' ');
          } else if (state_ == 9)
            state_ = 10;
          else if (state_ == 11) {
            state_ = 3;
            put(' ');
          }
        }
        return;
      }
      // A lone slash is an operator: `a / b` in the operands becomes `a/b`.
      if (state_ == 9 || state_ == 10)
        state_ = 3;
      else if (state_ == 0)
        state_ = 11;
      else if (state_ == 1)
        state_ = 2;
      put('/');
      return;
    case quote:
      // The blank held after a name is needed before a string, so it is written now.
      if (state_ == 10) put(' ');
      if (state_ == 9 || state_ == 10)
        state_ = 3;
      else if (state_ == 0)
        state_ = 11;
      else if (state_ == 1)
        state_ = 2;
      // A string cut off by the end of input ends its line too: no second
      // warning about a missing newline.
      if (copy_string(char(ch))) dispatch('\n');
      return;
    case char_quote:
      if (state_ == 10) {
        put(' ');
        state_ = 3;
      }
      if (state_ == 0 || state_ == 1) state_ = state_ == 0 ? 11 : 2;
      char_constant();
      return;
    case colon:
      // In the operands a colon is an ordinary character. Elsewhere it ends a label and the
      // mnemonic is still to come, so `foo: nop` becomes `foo:nop`.
      if (state_ == 9 || state_ == 10)
        state_ = 3;
      else if (state_ != 3)
        state_ = 1;
      put(':');
      return;
    case newline:
    case separator:
      // A ";" does not release the swallowed newlines, as they would split the rest of its line;
      // they wait for the real line end.
      if (ch == '\n') {
        while (pending_newlines_ > 0) {
          --pending_newlines_;
          put('\n');
        }
      }
      state_ = 0;
      put(char(ch));
      return;
    case line_comment:
      // "#" opens a comment only before the first word of a statement; further on it falls through
      // and is copied as an ordinary character.
      if (state_ == 0 || state_ == 1) {
        // Saved because a line marker needs its "#" in the first column. `# 12 "f.c" 1` turns into
        // `.linefile 12 "f.c"1` after a tab; the lost blank does no harm, as s_linefile treats it
        // as optional.
        bool at_start = state_ == 0;
        while (peek() != EOF && classes.c[peek()] == white) get();
        if (at_start && peek() >= '0' && peek() <= '9') {
          // A preprocessor line marker.
          out_ += "\t.linefile ";
          while (peek() >= '0' && peek() <= '9') put(char(get()));
          while (peek() == ' ' || peek() == '\t') get();
          if (peek() == '"') {
            get();
            put(' ');
            if (copy_string('"')) {
              dispatch('\n');
              return;
            }
            // The flags after the name are operands like any others.
            state_ = 3;
            return;
          }
          while (peek() != EOF && peek() != '\n') get();
          // A number without a file name keeps only the number, and s_linefile then ignores it as
          // incomplete. The newline is left for the next dispatch.
          state_ = 0;
          return;
        }
        while (peek() != EOF && peek() != '\n') get();
        if (peek() == EOF) {
          as_warning("end of file in comment; newline inserted");
          put('\n');
        }
        state_ = 0;
        return;
      }
      [[fallthrough]];
    default:
      if (classes.c[ch] == comment) {
        while (peek() != EOF && peek() != '\n') get();
        if (peek() == EOF)
          as_warning("end of file in comment; newline inserted");
        else
          get();
        // This branch has consumed the newline itself, so it must release the swallowed ones as
        // the newline case does.
        while (pending_newlines_ > 0) {
          --pending_newlines_;
          put('\n');
        }
        state_ = 0;
        put('\n');
        return;
      }
      if (classes.c[ch] == symbol_char) {
        if (state_ == 10) {
          put(' ');
          state_ = 3;
        }
        // State 9 records that a name was just written, which is what makes a following blank
        // worth holding.
        if (state_ == 3)
          state_ = 9;
        else if (state_ == 0)
          state_ = 11;
        else if (state_ == 1)
          state_ = 2;
        put(char(ch));
        while (peek() != EOF && classes.c[peek()] == symbol_char) put(char(get()));
        return;
      }
      if (state_ == 0)
        state_ = 11;
      else if (state_ == 1)
        state_ = 2;
      else if (state_ == 9)
        state_ = 3;
      else if (state_ == 10) {
        // An operator cancels the held blank, but a backslash keeps it, so `a \b` does not shrink
        // to `a\b`.
        state_ = 3;
        if (ch == '\\') put(' ');
      }
      put(char(ch));
      return;
  }
}

}  // namespace

// Starts in state 0 with nothing carried over from earlier calls, so INPUT should begin at the
// start of a line.
std::string scrub_text(std::string_view input) { return scrubber(input).run(); }
