// The trace status record and its text form.
#include "zek/target/trace_status.h"

#include <cstring>

#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

const char *const stop_reason_names[7] = {"tunknown",      "tnotrun",    "tstop", "tfull",
                                          "tdisconnected", "tpasscount", "terror"};

trace_status *trace_status_record() {
  static trace_status record;
  return &record;
}

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A hexadecimal number at *P; *P stops at the first non-digit.
uint64_t hex_number(const char **p) {
  uint64_t v = 0;
  while (hex_value(**p) >= 0) v = (v << 4) | static_cast<uint64_t>(hex_value(*(*p)++));
  return v;
}

}  // namespace

std::string decode_trace_hex(const char *text, const char **end) {
  std::string out;
  const char *p = text;
  while (hex_value(p[0]) >= 0 && hex_value(p[1]) >= 0) {
    out += static_cast<char>(hex_value(p[0]) * 16 + hex_value(p[1]));
    p += 2;
  }
  if (end != nullptr) *end = p;
  return out;
}

void parse_status_reply(const char *text, trace_status *ts) {
  const char *whole = text;
  int stopping = ts->stopping_tracepoint;
  const char *file = ts->trace_file;
  *ts = trace_status();
  ts->trace_file = file;
  ts->stopping_tracepoint = stopping;
  ts->running_known = 1;
  ts->running = *text == '1';
  if (*text == '\0') return;
  const char *p = text + 1;
  static const char *const keys[] = {"tfull",         "tnotrun",  "tpasscount", "tstop",
                                     "tdisconnected", "terror",   "tframes",    "tcreated",
                                     "tfree",         "tsize",    "disconn",    "circular",
                                     "starttime",     "stoptime", "username",   "notes"};
  while (*p == ';') {
    ++p;
    const char *colon = std::strchr(p, ':');
    const char *semi = std::strchr(p, ';');
    if (colon == nullptr || (semi != nullptr && semi < colon))
      raise_error("Malformed trace status, at %s\nStatus line: '%s'\n", p, whole);
    size_t klen = static_cast<size_t>(colon - p);
    int which = -1;
    for (int i = 0; i < 16 && which < 0; ++i)
      if (std::strncmp(p, keys[i], klen) == 0) which = i;
    p = colon + 1;
    auto skip_field = [&p] {
      const char *next = std::strchr(p, ';');
      p = next != nullptr ? next : p + std::strlen(p);
    };
    auto number = [&p] {
      uint64_t v = hex_number(&p);
      if (*p != '\0') ++p;
      // The character after the number is its separator; the next field
      // starts after it, so put the ';' back for the loop.
      if (p[-1] == ';') --p;
      return v;
    };
    switch (which) {
      case 0:
        number();
        ts->stop_reason = trace_buffer_full;
        break;
      case 1:
        number();
        ts->stop_reason = trace_never_run;
        break;
      case 2:
        ts->stop_reason = tracepoint_passcount;
        ts->stopping_tracepoint = static_cast<int>(number());
        break;
      case 3: {
        ts->stop_reason = trace_stop_command;
        const char *c2 = std::strchr(p, ':');
        const char *s2 = std::strchr(p, ';');
        if (c2 != nullptr && (s2 == nullptr || c2 < s2)) {
          std::string hex(p, static_cast<size_t>(c2 - p));
          ts->stop_description = decode_trace_hex(hex.c_str());
          ts->has_stop_description = true;
          p = c2 + 1;
        }
        number();
        break;
      }
      case 4:
        number();
        ts->stop_reason = trace_disconnected;
        break;
      case 5: {
        ts->stop_reason = trace_stop_error;
        const char *c2 = std::strchr(p, ':');
        const char *s2 = std::strchr(p, ';');
        if (c2 == nullptr || (s2 != nullptr && s2 < c2))
          raise_error("Malformed trace status, at %s\nStatus line: '%s'\n", p, whole);
        std::string hex(p, static_cast<size_t>(c2 - p));
        ts->stop_description = decode_trace_hex(hex.c_str());
        ts->has_stop_description = true;
        p = c2 + 1;
        ts->stopping_tracepoint = static_cast<int>(number());
        break;
      }
      case 6:
        ts->traceframe_count = static_cast<int>(number());
        break;
      case 7:
        ts->traceframes_created = static_cast<int>(number());
        break;
      case 8:
        ts->buffer_free = static_cast<int>(number());
        break;
      case 9:
        ts->buffer_size = static_cast<int>(number());
        break;
      case 10:
        ts->disconnected_tracing = static_cast<int>(number());
        break;
      case 11:
        ts->circular_buffer = static_cast<int>(number());
        break;
      case 12:
        ts->start_time = static_cast<int64_t>(number());
        break;
      case 13:
        ts->stop_time = static_cast<int64_t>(number());
        break;
      case 14:
      case 15: {
        const char *end = std::strchr(p, ';');
        std::string hex(p, end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p));
        (which == 14 ? ts->user_name : ts->notes) = decode_trace_hex(hex.c_str());
        (which == 14 ? ts->has_user_name : ts->has_notes) = true;
        p += hex.size();
        break;
      }
      default:
        skip_field();
        break;
    }
  }
}

void _install_trace_status() {
  register_session_reset([] { *trace_status_record() = trace_status(); });
}
