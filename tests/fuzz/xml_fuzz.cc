// Fuzz entry point for the debugger's XML layer: the input is a set of
// documents separated by NUL bytes.  The first is expanded with XInclude,
// its includes naming the others ("1", "2", ...), and the result is parsed
// against a target-description-like table with the built-in DTD and
// against a system-call-like table without one.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "zek/support/xml_support.h"
#include "zeksupport/errors.h"

namespace {

// Splits the input into a top document and numbered pieces, expands the top one through
// fetch_piece, and parses the expanded text twice, with and without a DTD. The element tables
// steer both parses: their handlers add up attribute values in the caller's count, which arrives
// here as data, and turn some body text into numbers.
void count_values(zek_xml_parser *, const zek_xml_element *, void *data,
                  std::vector<zek_xml_value> &values) {
  *static_cast<size_t *>(data) += values.size();
}

// Only a body whose first character is '1' reaches the number parser: "12" does, while "sparc", "
// 12" and an empty body are ignored.
void read_body(zek_xml_parser *parser, const zek_xml_element *, void *, const char *body) {
  if (*body == '1') parse_xml_ulongest(parser, body);
}

constexpr zek_xml_attribute reg_attributes[] = {
    {"name", 0, nullptr, nullptr},
    {"bitsize", 0, parse_xml_ulongest_attribute, nullptr},
    {"regnum", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {"save-restore", xml_attribute_optional, parse_xml_enum_attribute, zek_xml_enums_boolean},
    {"type", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_attribute name_attribute[] = {
    {"name", 0, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element feature_children[] = {
    {"reg", reg_attributes, nullptr, xml_element_optional | xml_element_repeatable, count_values,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
// Unlike its siblings, "must" carries neither the optional nor the repeatable flag. Each table
// ends with a row whose name is null.
constexpr zek_xml_element target_children[] = {
    {"architecture", nullptr, nullptr, xml_element_optional, nullptr, read_body},
    {"feature", name_attribute, feature_children, xml_element_optional | xml_element_repeatable,
     count_values, nullptr},
    {"must", nullptr, nullptr, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element target_roots[] = {
    {"target", nullptr, target_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

// The baton is the map of pieces, which excludes the top document, so "0" finds nothing. The
// returned text includes its terminating NUL: "ab" gives three chars.
std::optional<std::vector<char>> fetch_piece(const char *href, void *baton) {
  auto *pieces = static_cast<std::map<std::string, std::string> *>(baton);
  auto it = pieces->find(href);
  if (it == pieces->end()) return std::nullopt;
  return std::vector<char>(it->second.c_str(), it->second.c_str() + it->second.size() + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool quiet = [] {
    silence_zek_warnings();
    return true;
  }();
  (void)quiet;
  std::string input(reinterpret_cast<const char *>(data), size);
  std::map<std::string, std::string> pieces;
  std::string top;
  size_t start = 0;
  // Input "a", NUL, "b", NUL gives top "a", piece "1" = "b" and an empty piece "2"; empty input
  // gives an empty top.
  for (int index = 0;; ++index) {
    size_t end = input.find('\0', start);
    std::string piece = input.substr(start, end == std::string::npos ? end : end - start);
    if (index == 0)
      top = piece;
    else
      pieces[std::to_string(index)] = piece;
    // Must come before the next line, where npos + 1 would wrap to 0 and start the split over
    // without end.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string expanded;
  if (process_xincludes(expanded, "fuzz", top.c_str(), fetch_piece, &pieces, 0)) {
    size_t count = 0;
    // Neither result is checked, so the second parse runs even if the first rejects the document.
    parse_xml_document("target", "zek-target.dtd", target_roots, expanded.c_str(), &count);
    parse_xml_document("plain", nullptr, target_roots, expanded.c_str(), &count);
  }
  return 0;
}
