// The ELF support layer's messages and field access, for the programs that
// read ELF files without the object-file library and for the DWARF display:
// "NAME: Error: " / "NAME: Warning: " messages, and 1- to 8-byte fields in
// either byte order, read from a span that bounds them.
#pragma once

#include <cstdint>
#include <span>

// Both flush standard output first; the text carries its own newline.
[[gnu::format(printf, 1, 2)]] void error(const char *format, ...);
[[gnu::format(printf, 1, 2)]] void warn(const char *format, ...);

// A field is the whole span (1 to 8 bytes); any other size is a caller's
// fault, reported ("Unhandled data length") before the program aborts.
using byte_reader_fn = uint64_t (*)(std::span<const uint8_t> field);
using byte_writer_fn = void (*)(std::span<uint8_t> field, uint64_t value);

uint64_t get_bytes_little_endian(std::span<const uint8_t> field);
uint64_t get_bytes_big_endian(std::span<const uint8_t> field);
// Sizes 1, 2, 3, 4 and 8 only.
void put_bytes_little_endian(std::span<uint8_t> field, uint64_t value);
void put_bytes_big_endian(std::span<uint8_t> field, uint64_t value);

// The current file's readers; the host sets them per file.
extern byte_reader_fn byte_reader;
extern byte_writer_fn byte_writer;

// Sign-extends fields of 1 to 4 bytes; 5 to 8 are returned as read.
int64_t get_bytes_signed(std::span<const uint8_t> field);
// An 8-byte field as two 4-byte halves in the file's byte order.
void get_bytes_64(std::span<const uint8_t> field, uint64_t *high, uint64_t *low);
