// Escaping text for XML: shared by the byte buffer's XML printf here and
// the debugger's XML support.
#pragma once

#include <string>

void append_xml_escaped(std::string &out, const char *text);
std::string xml_escaped(const char *text);
