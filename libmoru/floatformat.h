// Table-driven binary floating-point formats: the exported descriptions,
// conversion between a format's byte image and the host double, and the
// per-format validity checks the debugger uses on target values.
#pragma once

#include <cstdint>

enum floatformat_byteorders {
  floatformat_little_endian = 0,
  floatformat_big_endian = 1,
  // Little-endian bytes within big-endian-ordered 32-bit words.
  floatformat_littlebyte_bigword = 2,
  floatformat_vax_order = 3,
};

enum floatformat_intbit {
  floatformat_int_bit_explicit = 0,
  floatformat_int_bit_hidden = 1,
};

// Bit positions count from the most significant bit of the whole image, as
// if the image were big-endian.
struct floatformat {
  floatformat_byteorders byteorder;
  unsigned int totalsize;
  unsigned int sign_pos;
  unsigned int exp_pos;
  unsigned int exp_bits;
  int exp_bias_value;
  unsigned int exp_special;
  unsigned int man_pos;
  unsigned int man_len;
  floatformat_intbit int_bit_kind;
  const char *label;
  int (*validity_check)(const floatformat *format, const void *image);
  // For formats made of two doubles: the format of each half.
  const floatformat *half_format;
};

extern const floatformat floatformat_ieee_half_big;
extern const floatformat floatformat_ieee_half_little;
extern const floatformat floatformat_ieee_single_big;
extern const floatformat floatformat_ieee_single_little;
extern const floatformat floatformat_ieee_double_big;
extern const floatformat floatformat_ieee_double_little;
extern const floatformat floatformat_ieee_double_littlebyte_bigword;
extern const floatformat floatformat_vax_f;
extern const floatformat floatformat_vax_d;
extern const floatformat floatformat_vax_g;
extern const floatformat floatformat_i387_ext;
extern const floatformat floatformat_m68881_ext;
extern const floatformat floatformat_i960_ext;
extern const floatformat floatformat_m88110_ext;
extern const floatformat floatformat_m88110_harris_ext;
extern const floatformat floatformat_arm_ext_big;
extern const floatformat floatformat_arm_ext_littlebyte_bigword;
extern const floatformat floatformat_ia64_spill_big;
extern const floatformat floatformat_ia64_spill_little;
extern const floatformat floatformat_ia64_quad_big;
extern const floatformat floatformat_ia64_quad_little;
extern const floatformat floatformat_ibm_long_double_big;
extern const floatformat floatformat_ibm_long_double_little;

// Pairs indexed by byte order: the big-endian entry first.
extern const floatformat *const floatformats_ieee_half[2];
extern const floatformat *const floatformats_ieee_single[2];
extern const floatformat *const floatformats_ieee_double[2];
extern const floatformat *const floatformats_ieee_double_littlebyte_bigword[2];
extern const floatformat *const floatformats_i387_ext[2];
extern const floatformat *const floatformats_m68881_ext[2];
extern const floatformat *const floatformats_vax_f[2];
extern const floatformat *const floatformats_vax_d[2];
extern const floatformat *const floatformats_arm_ext[2];
extern const floatformat *const floatformats_ia64_spill[2];
extern const floatformat *const floatformats_ia64_quad[2];
extern const floatformat *const floatformats_ibm_long_double[2];

// Every description above, for code and tests that walk them all.
extern const floatformat *const floatformat_all[23];

void floatformat_decode_double(const floatformat *format, const void *image, double *out);
void floatformat_encode_double(const floatformat *format, const double *in, void *image);
int floatformat_check(const floatformat *format, const void *image);

int floatformat_accept_all(const floatformat *format, const void *image);
int floatformat_i387_ext_check(const floatformat *format, const void *image);
int floatformat_ibm_long_double_check(const floatformat *format, const void *image);

// Bit-field access: little-endian images are addressed byte by byte from the
// low end, every other order as big-endian.  WIDTH is at most 64.
uint64_t floatformat_get_bits(const unsigned char *image, floatformat_byteorders order,
                              unsigned int total, unsigned int pos, unsigned int width);
void floatformat_put_bits(unsigned char *image, floatformat_byteorders order, unsigned int total,
                          unsigned int pos, unsigned int width, uint64_t value);
int floatformat_mantissa_nonzero(const floatformat *format, const unsigned char *image);
