// Whether the program passes floating values back in the FPU's registers
// or, built for soft float, in the integer ones: what the executable's
// float-ABI note records, unless "set sparc float-abi" says otherwise.
#pragma once

struct vof;

enum class sparc_float_abi { hard, soft };

// What FILE's ".note.sparc.float-abi" records: soft when any of its notes
// says soft, hard otherwise (no note, or notes that are damaged).
sparc_float_abi sparc_float_abi_of_file(vof *file);

// The bits of FILE's long double, from the compilers its objects record in
// .comment: 64 (the IEEE double) for clang's SPARC code, 128 (the ABI's
// quad) for others, 0 when FILE records none (a core file, hand-written
// code).
int sparc_long_double_bits_of_file(vof *file);

// Records the ABI of the executable just attached to the current program
// space (null: the executable went away).
void sparc_note_executable_float_abi(vof *exec);

// The ABI return values follow: the setting, or on "auto" the record of the
// current program space's executable.
sparc_float_abi sparc_current_float_abi();

// The "set sparc" and "show sparc" prefixes and the float-abi setting.
void sparc_add_float_abi_commands();
