// What the remote target calls of the branch-trace record layer, until
// that layer lands: format names, the readers of the stub's branch-trace
// and configuration documents (untrusted: every number is range-checked),
// and a record-target push that fails.
#include "zek/remote/btrace_pending.h"

#include <cstdint>
#include <limits>

#include "zek/support/xml_support.h"
#include "zeksupport/errors.h"

namespace {

uint64_t attribute_number(zek_xml_parser *parser, std::vector<zek_xml_value> &attributes,
                          const char *name) {
  const zek_xml_value *value = find_xml_attribute(attributes, name);
  if (value == nullptr) return 0;
  return parse_xml_ulongest(parser, static_cast<const char *>(value->value.get()));
}

uint32_t buffer_size(zek_xml_parser *parser, std::vector<zek_xml_value> &attributes) {
  uint64_t size = attribute_number(parser, attributes, "size");
  if (size > std::numeric_limits<uint32_t>::max())
    zek_xml_raise_error(parser, "Buffer size 0x%llx is too large",
                        static_cast<unsigned long long>(size));
  return static_cast<uint32_t>(size);
}

void conf_bts(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
              std::vector<zek_xml_value> &attributes) {
  auto *conf = static_cast<btrace_config *>(user_data);
  conf->format = BTRACE_FORMAT_BTS;
  conf->bts_size = buffer_size(parser, attributes);
}

void conf_pt(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
             std::vector<zek_xml_value> &attributes) {
  auto *conf = static_cast<btrace_config *>(user_data);
  conf->format = BTRACE_FORMAT_PT;
  conf->pt_size = buffer_size(parser, attributes);
}

const zek_xml_attribute size_attributes[] = {{"size", xml_attribute_optional, nullptr, nullptr},
                                             {nullptr, 0, nullptr, nullptr}};
const zek_xml_element conf_children[] = {
    {"bts", size_attributes, nullptr, xml_element_optional, conf_bts, nullptr},
    {"pt", size_attributes, nullptr, xml_element_optional, conf_pt, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute version_attributes[] = {{"version", 0, nullptr, nullptr},
                                                {nullptr, 0, nullptr, nullptr}};
const zek_xml_element conf_elements[] = {
    {"btrace-conf", version_attributes, conf_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

void trace_block(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                 std::vector<zek_xml_value> &attributes) {
  auto *data = static_cast<btrace_data *>(user_data);
  btrace_block block;
  block.begin = attribute_number(parser, attributes, "begin");
  block.end = attribute_number(parser, attributes, "end");
  if (block.end < block.begin)
    zek_xml_raise_error(parser, "Block ends at 0x%llx before it begins at 0x%llx",
                        static_cast<unsigned long long>(block.end),
                        static_cast<unsigned long long>(block.begin));
  data->format = BTRACE_FORMAT_BTS;
  data->blocks.push_back(block);
}

void trace_pt(zek_xml_parser *parser, const zek_xml_element *, void *,
              std::vector<zek_xml_value> &) {
  zek_xml_raise_error(parser, "Intel Processor Trace support was disabled at compile time.");
}

const zek_xml_attribute block_attributes[] = {
    {"begin", 0, nullptr, nullptr}, {"end", 0, nullptr, nullptr}, {nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute no_attributes[] = {{nullptr, 0, nullptr, nullptr}};
const zek_xml_element trace_children[] = {
    {"block", block_attributes, nullptr, xml_element_optional | xml_element_repeatable, trace_block,
     nullptr},
    {"pt", no_attributes, nullptr, xml_element_optional, trace_pt, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element trace_elements[] = {
    {"btrace", version_attributes, trace_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

}  // namespace

const char *btrace_format_name(btrace_format format) {
  switch (format) {
    case BTRACE_FORMAT_BTS:
      return "Branch Trace Store";
    case BTRACE_FORMAT_PT:
      return "Intel Processor Trace";
    default:
      return "No or unknown format";
  }
}

void push_branch_trace_recorder() { raise_error("Target does not support branch tracing."); }

void read_btrace_conf_xml(btrace_config *conf, const char *text) {
  btrace_config read;
  if (parse_xml_document("btrace-conf", "btrace-conf.dtd", conf_elements, text, &read) != 0)
    raise_error("Error parsing branch trace configuration.");
  *conf = read;
}

void read_btrace_xml(btrace_data *data, const char *text) {
  btrace_data read;
  if (parse_xml_document("btrace", "btrace.dtd", trace_elements, text, &read) != 0)
    raise_error("Error parsing branch trace.");
  *data = std::move(read);
}
