// The XML layer: element tables checked against documents, attribute
// conversion, bodies, warnings with lines, built-in DTDs, XInclude
// expansion and escaping.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"
#include "zek/support/xml_support.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace {

std::string &trace() {
  static std::string text;
  return text;
}

void doc_start(zek_xml_parser *, const zek_xml_element *, void *,
               std::vector<zek_xml_value> &values) {
  if (const zek_xml_value *n = find_xml_attribute(values, "n"))
    trace() += "n=" + std::to_string(*static_cast<uint64_t *>(n->value.get())) + " ";
  if (const zek_xml_value *f = find_xml_attribute(values, "flag"))
    trace() += "flag=" + std::to_string(*static_cast<uint64_t *>(f->value.get())) + " ";
}

void item_start(zek_xml_parser *, const zek_xml_element *, void *,
                std::vector<zek_xml_value> &values) {
  trace() += "item(" + std::string(static_cast<const char *>(values[0].value.get())) + ") ";
}

void body_end(zek_xml_parser *, const zek_xml_element *e, void *, const char *body) {
  trace() += std::string(e->name) + "[" + body + "] ";
}

void number_end(zek_xml_parser *parser, const zek_xml_element *, void *, const char *body) {
  trace() += "num=" + std::to_string(parse_xml_ulongest(parser, body)) + " ";
}

void failing_start(zek_xml_parser *, const zek_xml_element *, void *,
                   std::vector<zek_xml_value> &) {
  raise_error("not an XML problem");
}

constexpr zek_xml_attribute doc_attributes[] = {
    {"n", xml_attribute_optional, parse_xml_ulongest_attribute, nullptr},
    {"flag", xml_attribute_optional, parse_xml_enum_attribute, zek_xml_enums_boolean},
    {nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_attribute item_attributes[] = {
    {"id", 0, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element doc_children[] = {
    {"item", item_attributes, nullptr, xml_element_optional | xml_element_repeatable, item_start,
     body_end},
    {"once", nullptr, nullptr, xml_element_optional, nullptr, body_end},
    {"num", nullptr, nullptr, xml_element_optional, nullptr, number_end},
    {"fail", nullptr, nullptr, xml_element_optional, failing_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element strict_children[] = {
    {"must", nullptr, nullptr, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element roots[] = {
    {"doc", doc_attributes, doc_children, 0, doc_start, nullptr},
    {"strict", nullptr, strict_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

struct XmlCase {
  const char *name;
  const char *document;
  int result;
  const char *trace;
  const char *warning;
};

const XmlCase xml_cases[] = {
    {"unknown_root", "<other><item id='1'/></other>", 0, "", ""},
    {"unknown_inside", "<doc><zz><item id='5'/></zz></doc>", 0, "", ""},
    {"items", "<doc><item id='1'>a</item><item id='2'/></doc>", 0,
     "item(1) item[a] item(2) item[] ", ""},
    {"twice", "<doc>\n<once/>\n<once/></doc>", -1, "once[] ",
     "while parsing test (at line 3): Element <once> only expected once"},
    {"trimmed_body", "<doc><once>  \n x \n </once></doc>", 0, "once[x] ", ""},
    {"hex_attribute", "<doc n='0x10'/>", 0, "n=16 ", ""},
    {"bad_number", "<doc n='12z'/>", -1, "",
     "while parsing test (at line 1): Can't convert n=\"12z\" to an integer"},
    {"empty_number", "<doc n=''/>", -1, "",
     "while parsing test (at line 1): Can't convert n=\"\" to an integer"},
    {"bare_hex_prefix", "<doc n='0x'/>", -1, "",
     "while parsing test (at line 1): Can't convert n=\"0x\" to an integer"},
    {"sign_alone", "<doc n='-'/>", -1, "",
     "while parsing test (at line 1): Can't convert n=\"-\" to an integer"},
    {"enum_any_case", "<doc flag='YES'/>", 0, "flag=1 ", ""},
    {"bad_enum", "<doc flag='maybe'/>", -1, "",
     "while parsing test (at line 1): Unknown attribute value flag=\"maybe\""},
    {"missing_attribute", "<doc>\n<item/></doc>", -1, "",
     "while parsing test (at line 2): Required attribute \"id\" of <item> not specified"},
    {"missing_element", "<strict>\n</strict>", -1, "",
     "while parsing test (at line 2): Required element <must> is missing"},
    {"present_element", "<strict><must/></strict>", 0, "", ""},
    {"body_number", "<doc><num> 0x20 </num></doc>", 0, "num=32 ", ""},
    {"bad_body_number", "<doc><num>x</num></doc>", -1, "",
     "while parsing test (at line 1): Can't convert \"x\" to an integer"},
    {"not_well_formed", "<doc>\n<item id='1'></doc>", -1, "item(1) ",
     "while parsing test (at line 2): mismatched tag"},
    {"extra_attribute_ignored", "<doc><item id='3' colour='red'/></doc>", 0, "item(3) item[] ", ""},
};

class XmlParseTest : public zektest::UiTest, public ::testing::WithParamInterface<XmlCase> {};

TEST_P(XmlParseTest, Parses) {
  const XmlCase &c = GetParam();
  trace().clear();
  EXPECT_EQ(parse_xml_document("test", nullptr, roots, c.document, nullptr), c.result);
  EXPECT_EQ(trace(), c.trace);
  std::string warning = *c.warning ? std::string("\nwarning: ") + c.warning + "\n" : "";
  EXPECT_EQ(err_.string(), warning);
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlParseTest, ::testing::ValuesIn(xml_cases),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

using XmlTest = zektest::UiTest;

TEST_F(XmlTest, OtherErrorsOfHandlersPropagate) {
  try {
    parse_xml_document("test", nullptr, roots, "<doc><fail/></doc>", nullptr);
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "not an XML problem");
  }
  EXPECT_EQ(err_.string(), "");
}

TEST_F(XmlTest, DebugMessagesNameDocumentAndLine) {
  set_xml_debug(true);
  parse_xml_document("dbg", nullptr, roots, "<doc>\n<item id='1' x='2'/></doc>", nullptr);
  set_xml_debug(false);
  const std::string &text = err_.string();
  EXPECT_NE(text.find("dbg (line 1): Entering element <doc>\n"), std::string::npos);
  EXPECT_NE(text.find("dbg (line 2): Parsing attribute id=\"1\"\n"), std::string::npos);
  EXPECT_NE(text.find("dbg (line 2): Ignoring unknown attribute x\n"), std::string::npos);
}

// The built-in target DTD supplies default attribute values, through its
// own inclusion of the XInclude DTD.
void reg_start(zek_xml_parser *, const zek_xml_element *, void *,
               std::vector<zek_xml_value> &values) {
  trace() +=
      std::string(static_cast<const char *>(find_xml_attribute(values, "type")->value.get()));
  trace() += "/";
  trace() += static_cast<const char *>(find_xml_attribute(values, "save-restore")->value.get());
}
constexpr zek_xml_attribute reg_attributes[] = {
    {"type", xml_attribute_optional, nullptr, nullptr},
    {"save-restore", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element feature_children[] = {
    {"reg", reg_attributes, nullptr, xml_element_optional | xml_element_repeatable, reg_start,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element target_children[] = {
    {"feature", nullptr, feature_children, xml_element_optional | xml_element_repeatable, nullptr,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
constexpr zek_xml_element target_roots[] = {
    {"target", nullptr, target_children, 0, nullptr, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

TEST_F(XmlTest, BuiltinDtdGivesDefaults) {
  trace().clear();
  EXPECT_EQ(parse_xml_document("target description", "zek-target.dtd", target_roots,
                               "<target><feature name='f'><reg name='r' bitsize='32'/>"
                               "</feature></target>",
                               nullptr),
            0);
  EXPECT_EQ(trace(), "int/yes");
  EXPECT_EQ(err_.string(), "");
}

TEST_F(XmlTest, BuiltinTexts) {
  const char *text = fetch_builtin_xml("threads.dtd");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text).rfind("<!--", 0), 0u);
  long length = static_cast<long>(std::strlen(text));
  std::vector<unsigned char> buffer(4096);
  EXPECT_EQ(xml_builtin_xfer_partial("threads.dtd", buffer.data(), nullptr, 0, 4096), length);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer.data()), static_cast<size_t>(length)),
            text);
  EXPECT_EQ(xml_builtin_xfer_partial("threads.dtd", buffer.data(), nullptr, length, 10), 0);
  EXPECT_EQ(xml_builtin_xfer_partial("threads.dtd", buffer.data(), nullptr, 2, 3), 3);
  EXPECT_EQ(xml_builtin_xfer_partial("nosuch.dtd", buffer.data(), nullptr, 0, 10), -1);
  for (const char *name : {"btrace.dtd", "btrace-conf.dtd", "zek-target.dtd", "library-list.dtd",
                           "library-list-aix.dtd", "library-list-svr4.dtd", "osdata.dtd",
                           "threads.dtd", "traceframe-info.dtd", "xinclude.dtd"})
    EXPECT_NE(fetch_builtin_xml(name), nullptr) << name;
}

TEST_F(XmlTest, Escaping) {
  EXPECT_EQ(xml_escaped("a<b & \"c\"'>"), "a&lt;b &amp; &quot;c&quot;&apos;&gt;");
}

TEST_F(XmlTest, ReadingFiles) {
  testsupport::scratch_dir dir("xml");
  dir.write("a.xml", "<doc/>");
  auto text = read_xml_file_contents("a.xml", dir.path().c_str());
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->data(), "<doc/>");
  EXPECT_EQ(text->size(), 7u);
  EXPECT_TRUE(read_xml_file_contents(dir.file("a.xml").c_str(), nullptr));
  EXPECT_FALSE(read_xml_file_contents("missing.xml", dir.path().c_str()));
  EXPECT_EQ(err_.string(), "");
}

std::optional<std::vector<char>> fetch_from_map(const char *href, void *baton) {
  auto *docs = static_cast<std::map<std::string, std::string> *>(baton);
  auto it = docs->find(href);
  if (it == docs->end()) return std::nullopt;
  return std::vector<char>(it->second.c_str(), it->second.c_str() + it->second.size() + 1);
}

#define XI "xmlns:xi='http://www.w3.org/2001/XInclude'"

TEST_F(XmlTest, XIncludeReplacesDirectives) {
  std::map<std::string, std::string> docs = {
      {"a.xml", "<?xml version='1.0'?>\n<!DOCTYPE feature>\n<feature><b/></feature>"},
  };
  std::string out;
  EXPECT_TRUE(process_xincludes(out, "top.xml",
                                "<?xml version='1.0'?><target " XI
                                "><x>1 &amp; 2</x><xi:include href='a.xml'/></target>",
                                fetch_from_map, &docs, 0));
  EXPECT_EQ(out, "<target " XI "><x>1 &amp; 2</x>\n\n<feature><b/></feature></target>");
  EXPECT_EQ(err_.string(), "");
}

TEST_F(XmlTest, XIncludeOfAMissingDocument) {
  std::map<std::string, std::string> docs;
  std::string out;
  EXPECT_FALSE(process_xincludes(out, "top.xml", "<t " XI "><xi:include href='nope.xml'/></t>",
                                 fetch_from_map, &docs, 0));
  EXPECT_EQ(err_.string(),
            "\nwarning: while parsing top.xml (at line 1): Could not load XML document "
            "\"nope.xml\"\n");
}

TEST_F(XmlTest, SelfIncludeStopsAtTheDepthLimit) {
  std::map<std::string, std::string> docs = {
      {"self.xml", "<t " XI "><xi:include href='self.xml'/></t>"},
  };
  std::string out;
  EXPECT_FALSE(
      process_xincludes(out, "self.xml", docs["self.xml"].c_str(), fetch_from_map, &docs, 0));
  const std::string &text = err_.string();
  auto count = [&](const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Maximum XInclude depth (30) exceeded"), 1u);
  EXPECT_EQ(count("Parsing \"self.xml\" failed"), 31u);
  EXPECT_EQ(text.find("warning: while parsing self.xml (at line 1): Maximum XInclude depth (30) "
                      "exceeded\n"),
            1u);
}

}  // namespace
