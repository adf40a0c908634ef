// The Ada expression parser, the language record's parse operation.
#pragma once

struct parser_state;

// Parses the text at the state's cursor into postfix elements; every
// failure is an error.
int ada_parse(parser_state *ps);
