// The instruction a pre-V9 floating-point branch needs: none of the FPU's
// instructions may come directly before it.  clang's SPARC output
// sometimes puts one there, which the assembler would mend with a
// warning against a temporary file the user never wrote.
#pragma once

#include <string>
#include <string_view>

// TEXT with a nop before each floating-point branch that follows a
// floating-point instruction, as the assembler would put it; inline
// assembly (between !APP and !NO_APP) is the user's and stays as written.
// Sets *CHANGED when a nop went in.
std::string insert_fp_branch_nops(std::string_view text, bool *changed);
