// Fuzz entry point for the driver's regular-expression engine: the first
// byte picks the compile and execute flags, the bytes up to the first NUL
// are the pattern and the rest the subject.  Compilation either fails with
// a code that has a text or gives a pattern that matches within bounds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ocra/driver/regex.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  int cflags = data[0] & 15, eflags = (data[0] >> 4) & 3;
  std::string rest(reinterpret_cast<const char *>(data + 1), size - 1);
  size_t nul = rest.find('\0');
  std::string pattern = rest.substr(0, nul);
  std::string subject = nul == std::string::npos ? std::string() : rest.substr(nul + 1);
  ocra_regex_t re;
  int err = ocra_regcomp(&re, pattern.c_str(), cflags);
  if (err) {
    char text[64];
    if (ocra_regerror(err, &re, text, sizeof text) < 2) abort();
    return 0;
  }
  ocra_regmatch_t m[10];
  int r = ocra_regexec(&re, subject.c_str(), 10, m, eflags);
  size_t len = subject.find('\0') == std::string::npos ? subject.size() : subject.find('\0');
  if (r == 0 && !(cflags & OCRA_REG_NOSUB)) {
    if (m[0].rm_so < 0 || m[0].rm_so > m[0].rm_eo || size_t(m[0].rm_eo) > len) abort();
    for (size_t g = 1; g < 10; g++)
      if (m[g].rm_so != -1 && (m[g].rm_so > m[g].rm_eo || size_t(m[g].rm_eo) > len)) abort();
  } else if (r != 0 && r != OCRA_REG_NOMATCH) {
    abort();
  }
  ocra_regfree(&re);
  return 0;
}
