// The driver's own POSIX regular-expression engine: compile, execute, error
// text and release.  Every name carries the ocra_ prefix so that the engine
// never stands in for the C library's functions of the same job.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int32_t ocra_regoff_t;

// Compile flags.
enum : int {
  OCRA_REG_EXTENDED = 1,
  OCRA_REG_ICASE = 2,
  OCRA_REG_NEWLINE = 4,
  OCRA_REG_NOSUB = 8,
};

// Execute flags.
enum : int {
  OCRA_REG_NOTBOL = 1,
  OCRA_REG_NOTEOL = 2,
};

// Error codes; ocra_regerror gives their texts.
enum : int {
  OCRA_REG_NOERROR = 0,
  OCRA_REG_NOMATCH = 1,
  OCRA_REG_BADPAT = 2,
  OCRA_REG_ECOLLATE = 3,
  OCRA_REG_ECTYPE = 4,
  OCRA_REG_EESCAPE = 5,
  OCRA_REG_ESUBREG = 6,
  OCRA_REG_EBRACK = 7,
  OCRA_REG_EPAREN = 8,
  OCRA_REG_EBRACE = 9,
  OCRA_REG_BADBR = 10,
  OCRA_REG_ERANGE = 11,
  OCRA_REG_ESPACE = 12,
  OCRA_REG_BADRPT = 13,
  OCRA_REG_EEND = 14,
  OCRA_REG_ESIZE = 15,
  OCRA_REG_ERPAREN = 16,
};

// Bits of ocra_regex_t::flags.
enum : uint8_t {
  OCRA_RE_CAN_BE_NULL = 1,
  OCRA_RE_REGS_MASK = 6,  // how match positions are stored (unused by the engine)
  OCRA_RE_FASTMAP_ACCURATE = 8,
  OCRA_RE_NO_SUB = 16,
  OCRA_RE_NOT_BOL = 32,
  OCRA_RE_NOT_EOL = 64,
  OCRA_RE_NEWLINE_ANCHOR = 128,
};

struct ocra_regex_t {
  unsigned char *buffer = nullptr;  // the byte-coded program, owned
  size_t allocated = 0;
  size_t used = 0;
  unsigned long syntax = 0;
  char *fastmap = nullptr;             // 256 bytes, owned, or null
  unsigned char *translate = nullptr;  // 256 bytes with ignore-case, owned, or null
  size_t re_nsub = 0;
  uint8_t flags = 0;
  // Working registers the matcher needs beyond the groups' (loop marks and
  // counters).
  size_t nregs = 0;
};

struct ocra_regmatch_t {
  ocra_regoff_t rm_so;
  ocra_regoff_t rm_eo;
};

int ocra_regcomp(ocra_regex_t *preg, const char *pattern, int cflags);
int ocra_regexec(const ocra_regex_t *preg, const char *string, size_t nmatch,
                 ocra_regmatch_t pmatch[], int eflags);
size_t ocra_regerror(int errcode, const ocra_regex_t *preg, char *errbuf, size_t errbuf_size);
void ocra_regfree(ocra_regex_t *preg);
