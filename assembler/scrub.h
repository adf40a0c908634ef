// The input scrubber: removes comments, collapses white space to the single
// blanks the statement reader relies on, turns line markers into .linefile
// statements and character constants into decimal numbers.
#pragma once

#include <string>
#include <string_view>

// Scrubs one whole text (a file or pushed-back input) and returns the result.
std::string scrub_text(std::string_view input);
