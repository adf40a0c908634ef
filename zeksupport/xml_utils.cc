// The five XML entity escapes.
#include "zeksupport/xml_utils.h"

// Appends to out, keeping what it holds, and reads text up to its terminating null. Existing
// entities are not recognised, so "&amp;" becomes "&amp;amp;"; escape a text only once.
void append_xml_escaped(std::string &out, const char *text) {
  for (; *text; ++text) {
    switch (*text) {
      case '"':
        out += "&quot;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += *text;
    }
  }
}

std::string xml_escaped(const char *text) {
  std::string out;
  append_xml_escaped(out, text);
  return out;
}
