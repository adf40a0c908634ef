// Nops before floating-point branches in clang's assembly (see
// fp_branch.h).  Labels and directives do not separate two instructions
// for the assembler's rule, so they do not here either.
#include "platform/kessa/fp_branch.h"

namespace {

// The line's first word past any labels before it.
std::string_view mnemonic_of(std::string_view line) {
  for (;;) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    size_t end = line.find_first_of(" \t,\r\n");
    std::string_view word = line.substr(0, end);
    if (word.size() < 2 || word.back() != ':' || word[0] == '!' || end == std::string_view::npos)
      return word;
    line.remove_prefix(end);
  }
}

bool fp_branch(std::string_view m) { return m.size() >= 2 && m.substr(0, 2) == "fb"; }

// The FPU's operations (fadds, fcmpd, fmovs, fitod ...): every mnemonic
// of the FPU starts with 'f'; flush is the only other one that does.
bool fp_operation(std::string_view m) {
  return !m.empty() && m[0] == 'f' && !fp_branch(m) && m.substr(0, 5) != "flush";
}

}  // namespace

std::string insert_fp_branch_nops(std::string_view text, bool *changed) {
  std::string out;
  out.reserve(text.size());
  bool after_fp_operation = false, in_user_asm = false;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol == std::string_view::npos ? text.size() : eol + 1);
    text.remove_prefix(line.size());
    std::string_view m = mnemonic_of(line);
    if (m == "!APP" || m == "!NO_APP") {
      in_user_asm = m == "!APP";
    } else if (m.empty() || m[0] == '!' || m.back() == ':' || m[0] == '.') {
      // The assembler forgets the last instruction at .empty only.
      if (m == ".empty") after_fp_operation = false;
    } else {
      if (fp_branch(m) && after_fp_operation && !in_user_asm) {
        out += "\tnop\n";
        *changed = true;
      }
      after_fp_operation = fp_operation(m);
    }
    out += line;
  }
  return out;
}
