// Build identifiers: the --build-id styles, the identifier bytes each gives
// (an MD5 or SHA-1 digest of the output's contents, 16 random bytes, or
// bytes written in hexadecimal), the two digest modules, and the note the
// SPARC emulation puts into the output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "libmoru/digest.h"
#include "vof/types.h"

bool build_id_style_is_valid(const char *style);
// The identifier's length for STYLE; 0 for a style that is not recognised.
size_t build_id_size(const char *style);
int build_id_hex_digit(char c);

// Feeds the contents of FILE to the sink; true on success.
using build_id_checksum_fn = bool (*)(vof *file, void (*sink)(const void *, size_t, void *),
                                      void *sink_state);
[[nodiscard]] bool compute_build_id(vof *file, const char *style, build_id_checksum_fn checksum,
                                    uint8_t *id, size_t size);

// The whole note section (SECTION_SIZE bytes) for STYLE: header in the
// output's byte order, the identifier, zeros up to the size.  False, with
// NOTE untouched, when the identifier could not be computed.
[[nodiscard]] bool build_id_note_bytes(vof *file, const char *style, build_id_checksum_fn checksum,
                                       size_t section_size, bool big_endian,
                                       std::vector<uint8_t> *note);

// The emulation's part: make the note section in the first ELF input after
// the inputs are loaded, and fill it once the output is written.
void add_build_id_section();
bool write_build_id_note(vof *output);
