// The Rust expression parser: lexer, grammar, syntax tree and its
// conversion into expression elements.
#pragma once

struct parser_state;

int rust_parse_expression(parser_state *ps);
// The initialiser of the "Rust expression parser" slot: compiles the number
// pattern.
void _initialize_rust_exp();
