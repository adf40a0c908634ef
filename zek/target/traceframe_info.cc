// The trace frame info document: memory blocks and state variables of the
// selected trace frame.
#include "zek/target/traceframe_info.h"

#include <algorithm>
#include <climits>
#include <string>

#include "zek/support/xml_support.h"

namespace {

ULONGEST attribute_number(std::vector<zek_xml_value> &attributes, const char *name) {
  return *static_cast<ULONGEST *>(find_xml_attribute(attributes, name)->value.get());
}

void start_memory(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                  std::vector<zek_xml_value> &attributes) {
  auto *info = static_cast<traceframe_contents *>(user_data);
  ULONGEST start = attribute_number(attributes, "start");
  ULONGEST length = attribute_number(attributes, "length");
  // A block's length is 32 bits wide; a longer one is no block of a frame.
  if (length > UINT32_MAX)
    zek_xml_raise_error(parser, "Memory block length %llu too large",
                        static_cast<unsigned long long>(length));
  info->memory.push_back({start, static_cast<uint32_t>(length)});
}

void start_tvar(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                std::vector<zek_xml_value> &attributes) {
  auto *info = static_cast<traceframe_contents *>(user_data);
  const char *id = static_cast<const char *>(find_xml_attribute(attributes, "id")->value.get());
  ULONGEST number = parse_xml_ulongest(parser, id);
  if (number > INT_MAX) zek_xml_raise_error(parser, "Invalid trace state variable id %s", id);
  info->tvars.push_back(static_cast<int>(number));
}

const zek_xml_attribute memory_attributes[] = {{"start", 0, parse_xml_ulongest_attribute, nullptr},
                                               {"length", 0, parse_xml_ulongest_attribute, nullptr},
                                               {nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute tvar_attributes[] = {{"id", 0, nullptr, nullptr},
                                             {nullptr, 0, nullptr, nullptr}};
const zek_xml_element traceframe_info_children[] = {
    {"memory", memory_attributes, nullptr, xml_element_repeatable | xml_element_optional,
     start_memory, nullptr},
    {"tvar", tvar_attributes, nullptr, xml_element_repeatable | xml_element_optional, start_tvar,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_attribute version_attributes[] = {
    {"version", xml_attribute_optional, nullptr, nullptr}, {nullptr, 0, nullptr, nullptr}};
const zek_xml_element traceframe_info_elements[] = {
    {"traceframe-info", version_attributes, traceframe_info_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

}  // namespace

std::unique_ptr<traceframe_contents> parse_traceframe_info_xml(const char *text) {
  auto info = std::make_unique<traceframe_contents>();
  if (parse_xml_document("trace frame info", "traceframe-info.dtd", traceframe_info_elements, text,
                         info.get()) != 0)
    return nullptr;
  return info;
}

void traceframe_contents_ranges(const traceframe_contents &info, CORE_ADDR address, ULONGEST length,
                                std::vector<mem_range> *result) {
  result->clear();
  const ULONGEST end = address + length < address ? ~ULONGEST{0} : address + length;
  for (const traceframe_contents::block &b : info.memory) {
    ULONGEST block_end = b.start + b.length < b.start ? ~ULONGEST{0} : b.start + b.length;
    ULONGEST lo = std::max<ULONGEST>(b.start, address);
    ULONGEST hi = std::min<ULONGEST>(block_end, end);
    if (lo >= hi) continue;
    ULONGEST n = std::min<ULONGEST>(hi - lo, INT_MAX);
    result->push_back({lo, static_cast<int>(n)});
  }
  normalize_mem_ranges(*result);
}
