// Raw branch-trace data: its formats, the operations on it, and the XML
// readers of the target's trace and configuration documents (untrusted
// text: every number goes through the support layer's checked parser).
#include "zek/target/btrace_data.h"

#include <cstring>
#include <utility>

#include "zek/support/xml_support.h"
#include "zeksupport/errors.h"

namespace {

// Reads branch-trace and configuration XML into plain structures and provides the naming, clearing
// and appending of trace data. The element tables at the centre tie each tag to its attributes,
// children and handlers; the parser calls the handlers with the result structure as `user_data`,
// and they fill it in as elements open and close. Each reader parses into a local result and
// assigns it to the caller's object after the whole document succeeds. The `format` field says
// which part of btrace_data is in use, blocks or Processor Trace bytes, so the operations switch
// on it first.
constexpr char zek_source_file[] = "zek/btrace-common";

// Shared ending for the switches below. They have no default case, so a value outside the
// enumerators drops out of the switch and reaches this call.
[[noreturn]] void unknown_format() {
  raise_internal_error(zek_source_file, __LINE__, "Unkown branch trace format.");
}

// Usable just for attributes whose table row has parse_xml_ulongest_attribute as its handler,
// because the stored value is read as a 64-bit number. An absent attribute gives 0.
uint64_t number_attribute(const std::vector<zek_xml_value> &attributes, const char *name) {
  const zek_xml_value *value = find_xml_attribute(attributes, name);
  return value != nullptr ? *static_cast<const uint64_t *>(value->value.get()) : 0;
}

// For attributes without a handler, whose value is stored as text. The pointer belongs to
// `attributes` and must not outlive it; an absent attribute gives "" so that callers can compare
// it directly.
const char *text_attribute(const std::vector<zek_xml_value> &attributes, const char *name) {
  const zek_xml_value *value = find_xml_attribute(attributes, name);
  return value != nullptr ? static_cast<const char *>(value->value.get()) : "";
}

// Runs when the root element opens, before any block or pt element, so an unsupported version is
// refused before trace data is stored.
void trace_start(zek_xml_parser *parser, const zek_xml_element *, void *,
                 std::vector<zek_xml_value> &attributes) {
  const char *version = text_attribute(attributes, "version");
  if (std::strcmp(version, "1.0") != 0)
    zek_xml_raise_error(parser, "Unsupported btrace version: \"%s\"", version);
}

void block_start(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                 std::vector<zek_xml_value> &attributes) {
  auto *data = static_cast<btrace_data *>(user_data);
  // The first block settles the format for the document; later ones just append. A block after a
  // pt element finds the format already set to PT and raises the error, so the two kinds are not
  // mixed.
  if (data->format == BTRACE_FORMAT_NONE) {
    data->format = BTRACE_FORMAT_BTS;
    data->blocks.clear();
  } else if (data->format != BTRACE_FORMAT_BTS) {
    zek_xml_raise_error(parser, "Btrace format error.");
  }
  data->blocks.push_back(
      {number_attribute(attributes, "begin"), number_attribute(attributes, "end")});
}

// Resets the Processor Trace part when the element opens. The handlers of the nested cpu and raw
// elements run after this and write into the fresh structure.
void pt_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
              std::vector<zek_xml_value> &) {
  auto *data = static_cast<btrace_data *>(user_data);
  data->format = BTRACE_FORMAT_PT;
  data->blocks.clear();
  data->pt = btrace_data_pt();
}

void cpu_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
               std::vector<zek_xml_value> &attributes) {
  btrace_cpu &cpu = static_cast<btrace_data *>(user_data)->pt.config.cpu;
  // The vendor must match exactly; other text, or none, becomes CV_UNKNOWN rather than an error.
  cpu.vendor = std::strcmp(text_attribute(attributes, "vendor"), "GenuineIntel") == 0 ? CV_INTEL
                                                                                      : CV_UNKNOWN;
  cpu.family = static_cast<uint16_t>(number_attribute(attributes, "family"));
  cpu.model = static_cast<uint8_t>(number_attribute(attributes, "model"));
  cpu.stepping = static_cast<uint8_t>(number_attribute(attributes, "stepping"));
}

// The remote protocol's digit conversion, its error reported as the
// document's.
int hex_digit(zek_xml_parser *parser, int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // There is no return after this, so the function relies on the raise not coming back.
  zek_xml_raise_error(parser, "Reply contains invalid hex digit %d", c);
}

// Runs when the raw element closes, once its text is complete. Two hex digits make one byte, the
// high half first: "4f" gives 4 << 4 | 15, which is 79. An odd length is refused up front, as the
// last digit would have no partner.
void raw_end(zek_xml_parser *parser, const zek_xml_element *, void *user_data, const char *body) {
  size_t len = std::strlen(body);
  if (len % 2 != 0) zek_xml_raise_error(parser, "Bad raw data size.");
  std::vector<uint8_t> bytes(len / 2);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(hex_digit(parser, body[2 * i]) << 4 |
                                    hex_digit(parser, body[2 * i + 1]));
  auto *data = static_cast<btrace_data *>(user_data);
  // The size is taken before the move, because `bytes` can no longer be relied on for it
  // afterwards.
  data->pt.size = bytes.size();
  data->pt.data = std::move(bytes);
}

// A flag of 0 makes the attribute required, unlike xml_attribute_optional below. The row with a
// null name ends the table, as it does in the other tables here.
const zek_xml_attribute block_attributes[] = {{"begin", 0, parse_xml_ulongest_attribute, nullptr},
                                              {"end", 0, parse_xml_ulongest_attribute, nullptr},
                                              {nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute cpu_attributes[] = {{"vendor", 0, nullptr, nullptr},
                                            {"family", 0, parse_xml_ulongest_attribute, nullptr},
                                            {"model", 0, parse_xml_ulongest_attribute, nullptr},
                                            {"stepping", 0, parse_xml_ulongest_attribute, nullptr},
                                            {nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute version_attributes[] = {{"version", 0, nullptr, nullptr},
                                                {nullptr, 0, nullptr, nullptr}};
// The element tables are written from the innermost outwards, since each one points to the table
// of its children.
const zek_xml_element pt_config_children[] = {
    {"cpu", cpu_attributes, nullptr, xml_element_optional, cpu_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element pt_children[] = {
    {"pt-config", nullptr, pt_config_children, xml_element_optional, nullptr, nullptr},
    {"raw", nullptr, nullptr, xml_element_optional, nullptr, raw_end},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
// Both children are optional, so a trace with no content is accepted and leaves the format at
// BTRACE_FORMAT_NONE.
const zek_xml_element trace_children[] = {
    {"block", block_attributes, nullptr, xml_element_optional | xml_element_repeatable, block_start,
     nullptr},
    {"pt", nullptr, pt_children, xml_element_optional, pt_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element trace_elements[] = {
    {"btrace", version_attributes, trace_children, 0, trace_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

// The size attribute is optional in the tables below; when it is missing this gives 0, which the
// configuration uses for a size that was not reported.
uint32_t size_attribute(const std::vector<zek_xml_value> &attributes) {
  return static_cast<uint32_t>(number_attribute(attributes, "size"));
}

void conf_bts(zek_xml_parser *, const zek_xml_element *, void *user_data,
              std::vector<zek_xml_value> &attributes) {
  auto *conf = static_cast<btrace_config *>(user_data);
  conf->format = BTRACE_FORMAT_BTS;
  conf->bts_size = size_attribute(attributes);
}

void conf_pt(zek_xml_parser *, const zek_xml_element *, void *user_data,
             std::vector<zek_xml_value> &attributes) {
  auto *conf = static_cast<btrace_config *>(user_data);
  conf->format = BTRACE_FORMAT_PT;
  conf->pt_size = size_attribute(attributes);
}

const zek_xml_attribute size_attributes[] = {
    {"size", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {nullptr, 0, nullptr, nullptr}};
const zek_xml_element conf_children[] = {
    {"bts", size_attributes, nullptr, xml_element_optional, conf_bts, nullptr},
    {"pt", size_attributes, nullptr, xml_element_optional, conf_pt, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element conf_elements[] = {
    {"btrace-conf", version_attributes, conf_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

}  // namespace

const char *btrace_format_string(btrace_format format) {
  switch (format) {
    case BTRACE_FORMAT_NONE:
      return "No or unknown format";
    case BTRACE_FORMAT_BTS:
      return "Branch Trace Store";
    case BTRACE_FORMAT_PT:
      return "Intel Processor Trace";
  }
  raise_internal_error(zek_source_file, __LINE__, "Unknown branch trace format");
}

const char *btrace_format_short_string(btrace_format format) {
  switch (format) {
    case BTRACE_FORMAT_NONE:
      return "unknown";
    case BTRACE_FORMAT_BTS:
      return "bts";
    case BTRACE_FORMAT_PT:
      return "pt";
  }
  raise_internal_error(zek_source_file, __LINE__, "Unknown branch trace format");
}

// Drops the contents of the part in use but leaves `format` as it was; btrace_data_clear is the
// one that makes the object ready for either format again.
void btrace_data_fini(btrace_data *data) {
  switch (data->format) {
    case BTRACE_FORMAT_NONE:
      return;
    case BTRACE_FORMAT_BTS:
      data->blocks.clear();
      return;
    case BTRACE_FORMAT_PT:
      data->pt = btrace_data_pt();
      return;
  }
  unknown_format();
}

void btrace_data_clear(btrace_data *data) {
  // Must come before the format is reset, because btrace_data_fini picks what to drop by the
  // format and does nothing for BTRACE_FORMAT_NONE.
  btrace_data_fini(data);
  data->format = BTRACE_FORMAT_NONE;
}

bool btrace_data_empty(const btrace_data *data) {
  switch (data->format) {
    case BTRACE_FORMAT_NONE:
      return true;
    case BTRACE_FORMAT_BTS:
      return data->blocks.empty();
    case BTRACE_FORMAT_PT:
      // `size` is what counts here, not the length of the byte vector, so code that fills `data`
      // must set `size` as well.
      return data->pt.size == 0;
  }
  unknown_format();
}

// The source's format decides the case. A source without a format adds nothing and succeeds, a
// destination without one takes on the source's, and two different formats give -1 with the
// destination unchanged.
int btrace_data_append(btrace_data *dst, const btrace_data *src) {
  switch (src->format) {
    case BTRACE_FORMAT_NONE:
      return 0;
    case BTRACE_FORMAT_BTS:
      if (dst->format == BTRACE_FORMAT_NONE) {
        dst->format = BTRACE_FORMAT_BTS;
        dst->blocks.clear();
      } else if (dst->format != BTRACE_FORMAT_BTS) {
        return -1;
      }
      // The source holds the newest block first; the destination oldest first.
      dst->blocks.insert(dst->blocks.end(), src->blocks.rbegin(), src->blocks.rend());
      return 0;
    case BTRACE_FORMAT_PT:
      if (dst->format == BTRACE_FORMAT_NONE) {
        dst->format = BTRACE_FORMAT_PT;
        dst->pt = btrace_data_pt();
      } else if (dst->format != BTRACE_FORMAT_PT) {
        return -1;
      }
      // Copies the first `size` bytes, so the source's vector must hold at least that many. The
      // destination's size is then taken from its whole vector, which keeps the two equal.
      dst->pt.data.insert(dst->pt.data.end(), src->pt.data.begin(),
                          src->pt.data.begin() + static_cast<std::ptrdiff_t>(src->pt.size));
      dst->pt.size = dst->pt.data.size();
      return 0;
  }
  unknown_format();
}

void btrace_read_xml(btrace_data *data, const char *text) {
  // The handlers write into this local object, so a document that fails halfway leaves the
  // caller's data untouched.
  btrace_data result;
  if (parse_xml_document("btrace", "btrace.dtd", trace_elements, text, &result) != 0)
    raise_error("Error parsing branch trace.");
  *data = std::move(result);
}

void btrace_conf_read_xml(btrace_config *conf, const char *text) {
  // Starts from the caller's values instead of an empty object, so fields the document does not
  // mention survive: with a pt_size of 4096, a document that holds just a bts element changes the
  // format and bts_size and keeps the 4096.
  btrace_config result = *conf;
  if (parse_xml_document("btrace-conf", "btrace-conf.dtd", conf_elements, text, &result) != 0)
    raise_error("Error parsing branch trace configuration.");
  *conf = result;
}
