// The Rust expression parser: lexer, grammar, syntax tree and its
// conversion into expression elements.
#pragma once

struct parser_state;

int rust_parse_expression(parser_state *ps);
// The initialiser of the "Rust expression parser" slot.
void _initialize_rust_exp();

// The extent of a number literal at TEXT (which starts with a digit): the
// longest of a float with a period, a float with only an exponent, digits
// ending in a period, and an integer with its optional type suffix.
// Offsets are from TEXT; -1 where a part is absent.
struct rust_number_extent {
  int end = 0;
  bool is_integer = false;
  // A float's "f32"/"f64".
  int float_suffix = -1;
  // An integer's digits (with any radix prefix) end here; its suffix
  // ("i8" ... "usize") spans [int_suffix, end).
  int int_digits_end = -1;
  int int_suffix = -1;
};
rust_number_extent rust_scan_number(const char *text);
