// Parsing uploaded definitions and encoding source strings.
#include "zek/target/trace_definitions.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/target/trace_status.h"
#include "zeksupport/errors.h"

namespace {

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

ULONGEST hex_at(const char **p) {
  ULONGEST v = 0;
  while (is_hex(**p)) {
    char c = *(*p)++;
    v = (v << 4) | static_cast<ULONGEST>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return v;
}

// Skips one separator when there is one.
void skip_colon(const char **p) {
  if (**p == ':') ++*p;
}

}  // namespace

uploaded_tp *find_or_add_uploaded_tp(int number, ULONGEST addr, uploaded_tp **list) {
  for (uploaded_tp *n = *list; n != nullptr; n = n->next)
    if (n->number == number && n->addr == addr) return n;
  auto *node = new uploaded_tp;
  node->number = number;
  node->addr = addr;
  node->next = *list;
  *list = node;
  return node;
}

uploaded_tsv *find_or_add_uploaded_tsv(int number, uploaded_tsv **list) {
  for (uploaded_tsv *n = *list; n != nullptr; n = n->next)
    if (n->number == number) return n;
  auto *node = new uploaded_tsv;
  node->number = number;
  node->next = *list;
  *list = node;
  return node;
}

void free_uploaded_tp_list(uploaded_tp **list) {
  while (*list != nullptr) {
    uploaded_tp *next = (*list)->next;
    delete *list;
    *list = next;
  }
}

void free_uploaded_state_variable_list(uploaded_tsv **list) {
  while (*list != nullptr) {
    uploaded_tsv *next = (*list)->next;
    delete *list;
    *list = next;
  }
}

void parse_tracepoint_line(const char *text, uploaded_tp **list) {
  char piece = *text;
  if (piece == '\0') return;
  const char *p = text + 1;
  int number = static_cast<int>(hex_at(&p));
  skip_colon(&p);
  ULONGEST addr = hex_at(&p);
  skip_colon(&p);
  switch (piece) {
    case 'T': {
      uploaded_tp *n = find_or_add_uploaded_tp(number, addr, list);
      n->enabled = *p == 'E';
      if (*p != '\0') ++p;
      skip_colon(&p);
      n->step = static_cast<int>(hex_at(&p));
      skip_colon(&p);
      n->pass = static_cast<int>(hex_at(&p));
      n->type = uploaded_tracepoint;
      while (*p == ':') {
        ++p;
        char option = *p;
        if (option == '\0') break;
        ++p;
        if (option == 'F') {
          n->type = uploaded_fast_tracepoint;
          n->fast_insn_length = static_cast<int>(hex_at(&p));
        } else if (option == 'S') {
          n->type = uploaded_static_tracepoint;
        } else if (option == 'X') {
          ULONGEST length = hex_at(&p);
          if (*p == ',') ++p;
          size_t left = std::strlen(p);
          size_t want = length > left / 2 ? left : static_cast<size_t>(2 * length);
          n->cond = std::make_unique<std::string>(p, want);
          p += want;
        } else {
          report_warning("Unrecognized char '%c' in tracepoint definition, skipping rest", option);
          break;
        }
      }
      break;
    }
    case 'A':
    case 'S': {
      uploaded_tp *n = find_or_add_uploaded_tp(number, addr, list);
      (piece == 'A' ? n->actions : n->step_actions).emplace_back(p);
      break;
    }
    case 'V': {
      uploaded_tp *n = find_or_add_uploaded_tp(number, addr, list);
      parse_tracepoint_counts(p, &n->hit_count, &n->traceframe_usage);
      break;
    }
    case 'Z': {
      uploaded_tp *n = find_or_add_uploaded_tp(number, addr, list);
      const char *kind = p;
      const char *colon = std::strchr(p, ':');
      if (colon == nullptr) break;
      std::string kind_text(kind, static_cast<size_t>(colon - kind));
      p = colon + 1;
      hex_at(&p);  // start, unused
      if (*p != ':') break;
      ++p;
      hex_at(&p);  // length, unused
      if (*p != ':') break;
      ++p;
      std::string source = decode_trace_hex(p);
      if (kind_text == "at")
        n->at_string = std::make_unique<std::string>(source);
      else if (kind_text == "cond")
        n->cond_string = std::make_unique<std::string>(source);
      else if (kind_text == "cmd")
        n->cmd_strings.push_back(source);
      break;
    }
    default:
      report_warning("Unrecognized tracepoint piece '%c', ignoring", piece);
  }
}

void parse_state_variable_line(const char *text, uploaded_tsv **list) {
  const char *p = text;
  int number = static_cast<int>(hex_at(&p));
  skip_colon(&p);
  LONGEST initial = static_cast<LONGEST>(hex_at(&p));
  skip_colon(&p);
  int builtin = static_cast<int>(hex_at(&p));
  skip_colon(&p);
  uploaded_tsv *n = find_or_add_uploaded_tsv(number, list);
  n->initial_value = initial;
  n->builtin = builtin;
  n->name = decode_trace_hex(p);
}

void parse_tracepoint_counts(const char *text, int *hits, ULONGEST *usage) {
  const char *p = text;
  ULONGEST h = hex_at(&p);
  skip_colon(&p);
  ULONGEST u = hex_at(&p);
  *hits += static_cast<int>(h);
  *usage += u;
}

void parse_marker_definition(const char *text, const char **end, static_tracepoint_marker *marker,
                             std::string *extra) {
  const char *p = text;
  marker->address = static_cast<CORE_ADDR>(hex_at(&p));
  if (*p++ != ':') raise_error("bad marker definition: %s", text);
  const char *id_end = std::strchr(p, ':');
  if (id_end == nullptr) raise_error("bad marker definition: %s", text);
  marker->str_id = decode_trace_hex(std::string(p, static_cast<size_t>(id_end - p)).c_str());
  p = id_end + 1;
  const char *stop = std::strchr(p, ',');
  if (stop == nullptr) stop = p + std::strlen(p);
  if (extra != nullptr)
    *extra = decode_trace_hex(std::string(p, static_cast<size_t>(stop - p)).c_str());
  *end = stop;
}

void encode_source_text(int number, ULONGEST addr, const char *kind, const char *text, char *buf,
                        size_t size) {
  size_t text_length = std::strlen(text);
  if (size < std::strlen(kind) + 80) raise_error("Buffer too small for source encoding");
  int head =
      std::snprintf(buf, size, "%x:%" PRIx64 ":%s:%x:%x:", static_cast<unsigned>(number),
                    static_cast<uint64_t>(addr), kind, 0u, static_cast<unsigned>(text_length));
  if (head < 0 || static_cast<size_t>(head) + 2 * text_length >= size)
    raise_error("Source string too long for buffer");
  char *out = buf + head;
  static const char digits[] = "0123456789abcdef";
  for (size_t i = 0; i < text_length; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    *out++ = digits[c >> 4];
    *out++ = digits[c & 15];
  }
  *out = '\0';
}
