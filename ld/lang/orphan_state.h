// The orphan placement's state, apart from the placement (orphans.h): the
// mapping walk notes there where COMMON input goes.
#pragma once

struct output_section_statement;

// Orphan placement's state in a link.
struct orphan_state {
  output_section_statement *default_common_output = nullptr;
};
