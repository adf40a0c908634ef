// The MD5 and SHA-1 digests: incremental (init, add, finish) and over a
// whole buffer or the rest of a stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Running state of either digest: MD5 uses 4 chaining words, SHA-1 five.
struct digest_state {
  uint32_t words[5];
  uint64_t total;  // bytes added
  size_t pending;  // bytes waiting in buffer
  uint8_t buffer[128];
};

void md5_init_state(digest_state *state);
void md5_add_bytes(const void *data, size_t length, void *state);
void md5_add_blocks(const void *data, size_t length, digest_state *state);
void md5_finish_digest(digest_state *state, uint8_t result[16]);
void md5_read_digest(const digest_state *state, uint8_t result[16]);
void md5_digest_buffer(const void *data, size_t length, uint8_t result[16]);
int md5_digest_stream(FILE *stream, uint8_t result[16]);

void sha1_init_state(digest_state *state);
void sha1_add_bytes(const void *data, size_t length, void *state);
void sha1_add_blocks(const void *data, size_t length, digest_state *state);
void sha1_finish_digest(digest_state *state, uint8_t result[20]);
void sha1_read_digest(const digest_state *state, uint8_t result[20]);
void sha1_digest_buffer(const void *data, size_t length, uint8_t result[20]);
int sha1_digest_stream(FILE *stream, uint8_t result[20]);
