// Character-set converters: the copy, the built-in UTF-8 <-> UTF-16/UTF-32
// ones and the C library's iconv; the five execution-set converters of a
// preprocessor, target characters of numeric escapes and input recoding.
#include <cerrno>
#include <cstring>
#include <strings.h>

#include "libcpp/internal.h"

namespace {

// One character of UTF-8 text; EILSEQ or EINVAL (cut short) on failure.
bool decode_utf8(const unsigned char **p, const unsigned char *limit, uint32_t *value) {
  // At least one byte must be available at *p. On failure neither *p nor *value is changed, so the
  // caller still points at the bad character.
  unsigned char c = **p;
  if (c < 0x80) {
    *value = c;
    (*p)++;
    return true;
  }
  // The leading one bits of the first byte give the sequence length: 0xE2 is 11100010, hence 3. A
  // count of 1 is a stray continuation byte, and 7 means 0xFE or 0xFF; both are refused.
  int length = 0;
  while (length < 7 && (c & (0x80 >> length))) length++;
  if (length < 2 || length > 6) {
    errno = EILSEQ;
    return false;
  }
  if (limit - *p < length) {
    errno = EINVAL;
    return false;
  }
  // The length bits are masked off and each further byte adds six bits: E2 82 AC gives 2, then
  // 0x82, then 0x20AC.
  uint32_t v = c & ((1u << (7 - length)) - 1);
  for (int i = 1; i < length; i++) {
    unsigned char b = (*p)[i];
    if ((b & 0xC0) != 0x80) {
      errno = EILSEQ;
      return false;
    }
    v = (v << 6) | (b & 0x3F);
  }
  // Indexed by length, each entry is the largest value that a shorter sequence can hold. Anything
  // not above it is an overlong form: C0 80 decodes to 0, is not above 0x7F, and fails.
  static constexpr uint32_t shortest[] = {0, 0, 0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF};
  if (v <= shortest[length] || v > 0x7FFFFFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    errno = EILSEQ;
    return false;
  }
  *p += length;
  *value = v;
  return true;
}

// Writes the low bytes of unit in the requested order: 0x20AC in two bytes is 20 AC big-endian and
// AC 20 little-endian. get_unit() is the inverse.
void put_unit(std::string *out, uint32_t unit, unsigned bytes, bool big_endian) {
  for (unsigned i = 0; i < bytes; i++) {
    unsigned shift = big_endian ? (bytes - 1 - i) * 8 : i * 8;
    *out += char((unit >> shift) & 0xFF);
  }
}

uint32_t get_unit(const unsigned char *p, unsigned bytes, bool big_endian) {
  uint32_t unit = 0;
  for (unsigned i = 0; i < bytes; i++) unit = (unit << 8) | p[big_endian ? i : bytes - 1 - i];
  return unit;
}

// The bytes are passed on unchecked, so malformed UTF-8 goes through as it is.
bool convert_copy(const cpp_conversion &, const unsigned char *in, size_t length,
                  std::string *out) {
  out->append(reinterpret_cast<const char *>(in), length);
  return true;
}

bool convert_by_iconv(const cpp_conversion &conv, const unsigned char *in, size_t length,
                      std::string *out) {
  // The descriptor is reused from call to call, so it is first put back into its initial shift
  // state; otherwise a conversion that failed midway could affect this one.
  if (iconv(conv.cd, nullptr, nullptr, nullptr, nullptr) == size_t(-1)) return false;
  char *from = const_cast<char *>(reinterpret_cast<const char *>(in));
  size_t left = length;
  size_t used = out->size();
  // Output goes after what the string already holds. The added size is only a first guess,
  // enlarged by 256 bytes each time iconv reports E2BIG.
  out->resize(used + length + 256);
  for (;;) {
    // Recomputed on every round because the resize below may move the string's storage. iconv
    // itself advances from and left, so a retry continues where the last call stopped.
    char *to = out->data() + used;
    size_t room = out->size() - used;
    size_t result = left ? iconv(conv.cd, &from, &left, &to, &room) : 0;
    used = out->size() - room;
    if (result != size_t(-1)) break;
    // For a malformed or cut-off character the string is trimmed to what was converted so far and
    // errno is left for the caller's message.
    if (errno != E2BIG) {
      out->resize(used);
      return false;
    }
    out->resize(out->size() + 256);
  }
  // The shift state back to its start.
  for (int tries = 0;; tries++) {
    // A stateful encoding may need closing bytes to return to its initial state, so text appended
    // later starts from a known state. One enlargement by 256 bytes is allowed; a second E2BIG is
    // a failure.
    char *to = out->data() + used;
    size_t room = out->size() - used;
    size_t result = iconv(conv.cd, nullptr, nullptr, &to, &room);
    used = out->size() - room;
    if (result != size_t(-1)) break;
    if (errno != E2BIG || tries > 0) {
      out->resize(used);
      return false;
    }
    out->resize(out->size() + 256);
  }
  out->resize(used);
  return true;
}

bool utf8_to_utf16_units(const cpp_conversion &conv, const unsigned char *in, size_t length,
                         std::string *out) {
  const unsigned char *limit = in + length;
  while (in < limit) {
    uint32_t c;
    if (!decode_utf8(&in, limit, &c)) return false;
    // decode_utf8() accepts values up to 0x7FFFFFFF, but a surrogate pair reaches no further than
    // 0x10FFFF.
    if (c > 0x10FFFF) {
      errno = EILSEQ;
      return false;
    }
    if (c <= 0xFFFF) {
      put_unit(out, c, 2, conv.big_endian == 1);
    } else {
      // For 0x1F600 the offset is 0xF600; its upper bits give 0x3D and so D83D, and the low ten
      // bits give 0x200 and so DE00. The low half needs no subtraction because 0x10000 has its ten
      // low bits clear.
      put_unit(out, 0xD800 + ((c - 0x10000) >> 10), 2, conv.big_endian == 1);
      put_unit(out, 0xDC00 + (c & 0x3FF), 2, conv.big_endian == 1);
    }
  }
  return true;
}

bool utf8_to_utf32_units(const cpp_conversion &conv, const unsigned char *in, size_t length,
                         std::string *out) {
  const unsigned char *limit = in + length;
  while (in < limit) {
    uint32_t c;
    if (!decode_utf8(&in, limit, &c)) return false;
    // Four bytes hold any value that decode_utf8() returns, so there is no pair to form and no
    // further range test.
    put_unit(out, c, 4, conv.big_endian == 1);
  }
  return true;
}

bool utf16_units_to_utf8(const cpp_conversion &conv, const unsigned char *in, size_t length,
                         std::string *out) {
  const unsigned char *limit = in + length;
  while (in < limit) {
    // A single byte left over is a cut-off unit, reported as EINVAL like an incomplete character
    // in iconv.
    if (limit - in < 2) {
      errno = EINVAL;
      return false;
    }
    uint32_t unit = get_unit(in, 2, conv.big_endian == 1);
    if (unit < 0xD800 || unit > 0xDFFF) {
      _cpp_put_utf8(out, unit);
      in += 2;
      continue;
    }
    // A low surrogate can't come first; a high one needs a low one directly after it, which the
    // next two tests make sure of.
    if (unit > 0xDBFF) {
      errno = EILSEQ;
      return false;
    }
    if (limit - in < 4) {
      errno = EINVAL;
      return false;
    }
    uint32_t low = get_unit(in + 2, 2, conv.big_endian == 1);
    if (low < 0xDC00 || low > 0xDFFF) {
      errno = EILSEQ;
      return false;
    }
    // Reverses the split made for UTF-16 output: D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 =
    // 0x1F600.
    _cpp_put_utf8(out, 0x10000 + (unit - 0xD800) * 0x400 + (low - 0xDC00));
    in += 4;
  }
  return true;
}

bool utf32_units_to_utf8(const cpp_conversion &conv, const unsigned char *in, size_t length,
                         std::string *out) {
  const unsigned char *limit = in + length;
  while (in < limit) {
    if (limit - in < 4) {
      errno = EINVAL;
      return false;
    }
    uint32_t c = get_unit(in, 4, conv.big_endian == 1);
    // The upper bound also keeps the value within the six bytes that _cpp_put_utf8() has room for.
    if (c >= 0x7FFFFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      errno = EILSEQ;
      return false;
    }
    _cpp_put_utf8(out, c);
    in += 4;
  }
  return true;
}

// The pair is written as source, slash, destination. The byte order belongs to whichever side is
// not UTF-8.
struct builtin_conversion {
  const char *pair;
  cpp_convert_function func;
  int big_endian;
};

constexpr builtin_conversion builtin_conversions[] = {
    {"UTF-8/UTF-32LE", utf8_to_utf32_units, 0}, {"UTF-8/UTF-32BE", utf8_to_utf32_units, 1},
    {"UTF-8/UTF-16LE", utf8_to_utf16_units, 0}, {"UTF-8/UTF-16BE", utf8_to_utf16_units, 1},
    {"UTF-32LE/UTF-8", utf32_units_to_utf8, 0}, {"UTF-32BE/UTF-8", utf32_units_to_utf8, 1},
    {"UTF-16LE/UTF-8", utf16_units_to_utf8, 0}, {"UTF-16BE/UTF-8", utf16_units_to_utf8, 1},
};

void close_conversion(cpp_conversion *conv) {
  // Only iconv conversions own a descriptor. Resetting both fields makes a second close harmless,
  // and the converter then acts as a plain copy. Since the struct is returned by value, just one
  // of its copies may be closed.
  if (conv->func == convert_by_iconv && conv->cd != iconv_t(-1)) iconv_close(conv->cd);
  conv->cd = iconv_t(-1);
  conv->func = convert_copy;
}

}  // namespace

// Encodes in up to six bytes, so c must not exceed 0x7FFFFFFF. Surrogates are not checked here;
// callers that must refuse them do so first.
void _cpp_put_utf8(std::string *out, uint32_t c) {
  if (c < 0x80) {
    *out += char(c);
    return;
  }
  unsigned char bytes[6];
  int n = 0;
  uint32_t limit = 0x3F;  // the most a first byte holds, shrinking as bytes are added
  // The buffer is filled from its end. For 0x20AC the loop stores AC and then 82, leaving c = 2,
  // which fits the limit of 0x0F after two rounds.
  while (c > limit) {
    bytes[5 - n++] = uint8_t(0x80 | (c & 0x3F));
    c >>= 6;
    limit >>= 1;
  }
  // Shifting 0xFF00 right by n + 1 leaves n + 1 one bits at the top of the low byte. With n = 2
  // that is 0xE0, and with the remaining 2 the first byte is E2.
  bytes[5 - n] = uint8_t((0xFF00u >> (n + 1)) | c);
  out->append(reinterpret_cast<const char *>(bytes + 5 - n), size_t(n + 1));
}

cpp_conversion open_conversion(cpp_preprocessor *pfile, const char *to, const char *from) {
  cpp_conversion conv;
  conv.func = convert_copy;
  // Equal names, compared without regard to case, need no conversion, so the text is not validated
  // either.
  if (strcasecmp(to, from) == 0) return conv;
  std::string pair = std::string(from) + "/" + to;
  for (const builtin_conversion &b : builtin_conversions)
    if (strcasecmp(pair.c_str(), b.pair) == 0) {
      conv.func = b.func;
      conv.big_endian = b.big_endian;
      return conv;
    }
  // Pairs outside the table go to iconv, whose arguments are destination first. If it refuses, the
  // error is reported and func remains the copy, so the caller still gets a usable converter that
  // leaves text unchanged.
  conv.cd = iconv_open(to, from);
  if (conv.cd != iconv_t(-1)) {
    conv.func = convert_by_iconv;
  } else if (errno == EINVAL) {
    cpp_report(pfile, LEVEL_ERROR, "conversion from %s to %s not supported by iconv", from, to);
  } else {
    cpp_report_errno(pfile, LEVEL_ERROR, "iconv_open");
  }
  return conv;
}

void cpp_open_charsets(cpp_preprocessor *pfile) {
  // Closing first releases the descriptors of an earlier call, so this can be run again after the
  // settings change.
  _cpp_close_charsets(pfile);
  const cpp_settings &s = pfile->settings;
  bool big = s.bytes_big_endian;
  const char *narrow = s.narrow_charset ? s.narrow_charset : _cpp_default_charset();
  pfile->narrow_conversion = open_conversion(pfile, narrow, "UTF-8");
  // The width has to be set after the assignment, which replaces the whole struct.
  pfile->narrow_conversion.width = int(s.char_precision);
  pfile->utf8_conversion = open_conversion(pfile, "UTF-8", "UTF-8");
  pfile->utf8_conversion.width = int(s.char_precision);
  pfile->char16_conversion = open_conversion(pfile, big ? "UTF-16BE" : "UTF-16LE", "UTF-8");
  pfile->char16_conversion.width = 16;
  pfile->char32_conversion = open_conversion(pfile, big ? "UTF-32BE" : "UTF-32LE", "UTF-8");
  pfile->char32_conversion.width = 32;
  // Without a named wide set, the width of wchar_t decides: 32 bits or more takes UTF-32, 16 to 31
  // takes UTF-16, and less takes UTF-8, the first two in the target's byte order.
  const char *wide = s.wide_charset;
  if (wide == nullptr)
    wide = s.wchar_precision >= 32   ? (big ? "UTF-32BE" : "UTF-32LE")
           : s.wchar_precision >= 16 ? (big ? "UTF-16BE" : "UTF-16LE")
                                     : "UTF-8";
  pfile->wide_conversion = open_conversion(pfile, wide, "UTF-8");
  pfile->wide_conversion.width = int(s.wchar_precision);
}

void _cpp_close_charsets(cpp_preprocessor *pfile) {
  close_conversion(&pfile->narrow_conversion);
  close_conversion(&pfile->utf8_conversion);
  close_conversion(&pfile->char16_conversion);
  close_conversion(&pfile->char32_conversion);
  close_conversion(&pfile->wide_conversion);
}

// The reference points into pfile, so reopening or closing the character sets changes what it
// refers to. Kinds not listed use the narrow set.
const cpp_conversion &conversion_for_kind(const cpp_preprocessor *pfile, cpp_lexeme_kind kind) {
  switch (kind) {
    case CPP_WCHAR:
    case CPP_WSTRING:
      return pfile->wide_conversion;
    case CPP_CHAR16:
    case CPP_STRING16:
      return pfile->char16_conversion;
    case CPP_CHAR32:
    case CPP_STRING32:
      return pfile->char32_conversion;
    case CPP_UTF8STRING:
      return pfile->utf8_conversion;
    default:
      return pfile->narrow_conversion;
  }
}

void put_numeric_escape(const cpp_preprocessor *pfile, uint32_t value, std::string *out,
                        int width) {
  int char_bits = int(pfile->settings.char_precision);
  if (width == char_bits || char_bits <= 0) {
    *out += char(value & 0xFF);
    return;
  }
  // A wider unit is split into characters from the lowest up: 0x1234 at width 16 with 8-bit
  // characters gives 34 12, which is reversed to 12 34 for a big-endian target.
  int count = width / char_bits;
  uint32_t mask = char_bits >= 32 ? 0xFFFFFFFFu : (1u << char_bits) - 1;
  std::string bytes;
  for (int i = 0; i < count; i++) {
    bytes += char(value & mask);
    value = char_bits >= 32 ? 0 : value >> char_bits;
  }
  if (pfile->settings.bytes_big_endian)
    out->append(bytes.rbegin(), bytes.rend());
  else
    *out += bytes;
}

// Returns 0 after reporting if c is above 0x7E, can't be converted, or takes more than one byte in
// the narrow set, as it would in UTF-16.
unsigned char cpp_basic_char_in_target(cpp_preprocessor *pfile, unsigned char c) {
  if (c > 0x7E) {
    cpp_report(pfile, LEVEL_INTERNAL, "character 0x%lx is not in the basic source character set\n",
               (unsigned long)c);
    return 0;
  }
  std::string out;
  const cpp_conversion &conv = pfile->narrow_conversion;
  if (!conv.func(conv, &c, 1, &out)) {
    cpp_report_errno(pfile, LEVEL_INTERNAL, "converting to execution character set");
    return 0;
  }
  if (out.size() != 1) {
    cpp_report(pfile, LEVEL_INTERNAL, "character 0x%lx is not unibyte in execution character set",
               (unsigned long)c);
    return 0;
  }
  return uint8_t(out[0]);
}

const char *_cpp_default_charset() { return "UTF-8"; }

std::unique_ptr<unsigned char[]> _cpp_recode_input(cpp_preprocessor *pfile, const char *charset,
                                                   std::unique_ptr<unsigned char[]> buffer,
                                                   size_t length, size_t *start,
                                                   size_t *out_length) {
  // This converter is local to the call and not one of the five in pfile, so it is closed below as
  // soon as the text has been converted.
  cpp_conversion conv = open_conversion(pfile, "UTF-8", charset);
  // A plain copy keeps the caller's buffer, which must therefore already have 16 writable bytes
  // after length for the padding below.
  if (conv.func != convert_copy) {
    std::string text;
    text.reserve(length > 65536 ? length : 65536);
    // A failure is reported but doesn't stop the run: the text converted up to that point becomes
    // the input.
    if (!conv.func(conv, buffer.get(), length, &text))
      cpp_report(pfile, LEVEL_ERROR, "failure to convert %s to %s",
                 pfile->settings.input_charset ? pfile->settings.input_charset : charset, "UTF-8");
    close_conversion(&conv);
    length = text.size();
    // Replaces the caller's buffer, which is freed here; the 16 bytes are for the padding.
    buffer.reset(new unsigned char[length + 16]);
    memcpy(buffer.get(), text.data(), length);
  }
  // 16 spare bytes; the text ends with the line ending it had, or a newline.
  memset(buffer.get() + length, 0, 16);
  // This byte lies just past the text and is not included in *out_length.
  buffer[length] = length && buffer[length - 1] == '\r' ? '\r' : '\n';
  *start = 0;
  // The byte order mark is looked for after recoding, so one that came from UTF-16 input is
  // skipped as well. It is passed over through *start and stays counted in *out_length.
  if (length > 2 && buffer[0] == 0xEF && buffer[1] == 0xBB && buffer[2] == 0xBF) *start = 3;
  *out_length = length;
  return buffer;
}
