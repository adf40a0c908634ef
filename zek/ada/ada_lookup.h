// Ada symbol lookup: for now the name of the Ada main program, which the
// binder records in the program.
#pragma once

// The Ada main procedure's name (a buffer the next call reuses), or null
// when the program records none.
const char *ada_main_program_name();
