// The XML parser over expat: element tables checked scope by scope, every
// error turned into one warning naming the document and line, the
// built-in DTDs as external entities, and XInclude expansion.
#include "zek/support/xml_support.h"

#include <expat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "libmoru/alloc.h"
#include "zeksupport/host.h"

namespace {

// Runs expat over a document and checks what it reports against a reader's element tables. Each
// start tag pushes a scope, text gathers in the innermost scope, and each end tag checks for
// missing children, hands over the trimmed body and pops the scope. An error thrown by a start or
// end handler is stored in the parser, expat is stopped, and parse() then either warns and returns
// -1 or rethrows. XInclude expansion uses the same machinery with a one-element table and copies
// everything else to an output string, calling itself for each included document.
constexpr char zek_source_file[] = "zek/xml-support";
// Compared with > against a depth that starts at 0 for the outermost document: a directive at
// depth 30 is still followed and its document parsed at depth 31, where a further directive raises
// the error.
constexpr int max_xinclude_depth = 30;
// The name as expat reports it: namespace URI, the separator '!' given to XML_ParserCreateNS, then
// the local name. The prefix a document uses does not matter, but a change of separator would stop
// this from matching.
constexpr char xinclude_include[] = "http://www.w3.org/2001/XInclude!include";

bool &xml_debug_flag() {
  static bool debug_xml = false;
  return debug_xml;
}

// The header keeps the handle as void * so that it can be included without expat.h; the cast back
// is done here.
XML_Parser expat_of(zek_xml_parser *parser) {
  return static_cast<XML_Parser>(parser->m_expat_parser);
}

}  // namespace

// One open element. elements is the table its children are looked up in, null when they are all to
// be ignored; element is its own table entry, null for the outermost scope and for unknown
// elements. Bit n of seen is set once the child at table index n has appeared, so the third entry
// has bit 4; a table can have no more entries than seen has bits.
struct zek_xml_scope_level {
  const zek_xml_element *elements;
  const zek_xml_element *element;
  unsigned int seen;
  std::string body;
};

// Uses free, so whatever an attribute handler returns must come from the malloc family, not from
// new.
void xml_value_deleter::operator()(void *p) const { free(p); }

// The name is what ends the table; the value 0 also belongs to "no" and cannot serve as the end
// mark.
const zek_xml_enum zek_xml_enums_boolean[] = {{"yes", 1}, {"no", 0}, {nullptr, 0}};

bool xml_debug_setting() { return xml_debug_flag(); }
void set_xml_debug(bool on) { xml_debug_flag() = on; }

// The command module registers "set debug xml" over the accessors above.
void _initialize_xml_support() {}

// Returns before any formatting when debugging is off. The line number is left out when expat
// gives 0.
void zek_xml_debug(zek_xml_parser *parser, const char *fmt, ...) {
  if (!xml_debug_flag()) return;
  va_list args;
  va_start(args, fmt);
  std::string message = vprintf_to_string(fmt, args);
  va_end(args);
  int line = static_cast<int>(XML_GetCurrentLineNumber(expat_of(parser)));
  if (line)
    printf_unpaged(zek_stderr, "%s (line %d): %s\n", parser->m_name, line, message.c_str());
  else
    printf_unpaged(zek_stderr, "%s: %s\n", parser->m_name, message.c_str());
}

// The line is saved before throwing because parse() words its warning only after expat has
// unwound. The error code is what lets parse() tell a bad document from other failures, so it
// becomes a warning and not an exception for the caller.
void zek_xml_raise_error(zek_xml_parser *parser, const char *fmt, ...) {
  parser->m_last_line = static_cast<int>(XML_GetCurrentLineNumber(expat_of(parser)));
  va_list args;
  va_start(args, fmt);
  raise_error_with_code_va(ERRCODE_XML_PARSE, fmt, args);
}

// Null means an optional attribute was absent; a required one has already been reported by
// start_element before a start handler runs.
const zek_xml_value *find_xml_attribute(const std::vector<zek_xml_value> &values,
                                        const char *name) {
  for (const zek_xml_value &v : values)
    if (std::strcmp(v.name, name) == 0) return &v;
  return nullptr;
}

namespace {

bool convert_ulongest(const char *text, uint64_t *value) {
  // Without this test an empty string would pass the check below, since the end of the number
  // would also be the end of the text.
  if (*text == '\0') return false;
  const char *end;
  errno = 0;
  *value = string_to_ulongest(text, &end, 0);
  // The whole text must be used up: "12" converts, "12x" does not.
  return *end == '\0';
}

// Attribute values travel as owned void pointers, so a number needs its own heap block;
// xml_value_deleter frees it.
void *heap_ulongest(uint64_t value) {
  auto *p = static_cast<uint64_t *>(checked_malloc(sizeof(uint64_t)));
  *p = value;
  return p;
}

}  // namespace

void *parse_xml_ulongest_attribute(zek_xml_parser *parser, const zek_xml_attribute *attribute,
                                   const char *value) {
  uint64_t result;
  if (!convert_ulongest(value, &result))
    zek_xml_raise_error(parser, "Can't convert %s=\"%s\" to an integer", attribute->name, value);
  return heap_ulongest(result);
}

// Needs a null-named zek_xml_enum table in handler_data. Case is ignored, so "YES" against the
// boolean table gives a heap uint64_t of 1, the same form parse_xml_ulongest_attribute returns.
void *parse_xml_enum_attribute(zek_xml_parser *parser, const zek_xml_attribute *attribute,
                               const char *value) {
  const auto *enums = static_cast<const zek_xml_enum *>(attribute->handler_data);
  for (const zek_xml_enum *e = enums; e->name; ++e)
    if (strcasecmp(e->name, value) == 0) return heap_ulongest(e->value);
  zek_xml_raise_error(parser, "Unknown attribute value %s=\"%s\"", attribute->name, value);
}

uint64_t parse_xml_ulongest(zek_xml_parser *parser, const char *text) {
  uint64_t result;
  if (!convert_ulongest(text, &result))
    zek_xml_raise_error(parser, "Can't convert \"%s\" to an integer", text);
  return result;
}

namespace {

// Looks the element up in the enclosing scope's table, converts its attributes in table order,
// calls the start handler and only then opens the children's table.
void start_element(zek_xml_parser *parser, const char *name, const char **attrs) {
  std::vector<zek_xml_scope_level> &scopes = *parser->m_scopes;
  scopes.push_back({nullptr, nullptr, 0, {}});
  zek_xml_debug(parser, "Entering element <%s>", name);
  // Taken after the push, since push_back may move the vector and leave an earlier reference
  // dangling. There are always two levels here because the constructor pushes the outermost one.
  zek_xml_scope_level &outer = scopes[scopes.size() - 2];

  const zek_xml_element *element = nullptr;
  unsigned int seen = 1;
  if (outer.elements)
    for (element = outer.elements; element->name; ++element, seen <<= 1)
      if (std::strcmp(element->name, name) == 0) break;
  if (!element || !element->name) {
    if (parser->m_is_xinclude) {
      // Sends the tag on to the default handler, which copies it to the output. Handing the same
      // table down lets an include directive be recognised at any nesting depth.
      XML_DefaultCurrent(expat_of(parser));
      scopes.back().elements = outer.elements;
    } else {
      zek_xml_debug(parser, "Element <%s> unknown", name);
    }
    // The new scope keeps a null table and element, so everything below an unknown element is
    // unknown too and is skipped without an error.
    return;
  }
  // seen is the single bit of this entry, so the test is true only for a second appearance under
  // the same parent.
  if (!(element->flags & xml_element_repeatable) && (seen & outer.seen))
    zek_xml_raise_error(parser, "Element <%s> only expected once", element->name);
  outer.seen |= seen;

  std::vector<zek_xml_value> values;
  for (const zek_xml_attribute *a = element->attributes; a && a->name; ++a) {
    const char *value = nullptr;
    // Expat passes names and values alternately, ending with a null name.
    for (const char **p = attrs; *p; p += 2)
      if (std::strcmp(p[0], a->name) == 0) {
        value = p[1];
        break;
      }
    if (!value) {
      if (!(a->flags & xml_attribute_optional))
        zek_xml_raise_error(parser, "Required attribute \"%s\" of <%s> not specified", a->name,
                            element->name);
      continue;
    }
    zek_xml_debug(parser, "Parsing attribute %s=\"%s\"", a->name, value);
    // With no handler the value is a heap copy of the text, because expat's own string lasts only
    // for this callback.
    void *converted =
        a->handler ? a->handler(parser, a, value) : copy_counted_string(value, std::strlen(value));
    values.push_back({a->name, std::unique_ptr<void, xml_value_deleter>(converted)});
  }
  // Unknown attributes never fail a document; this pass merely logs them, so it is skipped when
  // debugging is off.
  if (xml_debug_flag())
    for (const char **p = attrs; *p; p += 2) {
      const zek_xml_attribute *a = element->attributes;
      while (a && a->name && std::strcmp(a->name, p[0]) != 0) ++a;
      if (!a || !a->name) zek_xml_debug(parser, "Ignoring unknown attribute %s", p[0]);
    }
  if (element->start_handler) element->start_handler(parser, element, parser->m_user_data, values);
  // The handler may not keep references into the scope stack.
  scopes.back().elements = element->children;
  scopes.back().element = element;
}

void end_element(zek_xml_parser *parser, const char *name) {
  std::vector<zek_xml_scope_level> &scopes = *parser->m_scopes;
  zek_xml_debug(parser, "Leaving element <%s>", name);
  zek_xml_scope_level &scope = scopes.back();
  unsigned int seen = 1;
  // Walks the table with the same bit order as start_element. An unknown element has no table, or
  // in XInclude mode one whose entry is optional, so nothing can be missing there.
  for (const zek_xml_element *e = scope.elements; e && e->name; ++e, seen <<= 1)
    if (!(scope.seen & seen) && !(e->flags & xml_element_optional))
      zek_xml_raise_error(parser, "Required element <%s> is missing", e->name);
  if (scope.element && scope.element->end_handler) {
    // Trims white space at both ends: "  12 \n" is cut to "  12" and then read from its third
    // character as "12". A blank body gives an empty string, never null.
    std::string &body = scope.body;
    size_t last = body.find_last_not_of(" \t\n\r\f\v");
    body.erase(last == std::string::npos ? 0 : last + 1);
    size_t first = body.find_first_not_of(" \t\n\r\f\v");
    const char *text = first == std::string::npos ? "" : body.c_str() + first;
    // The text points into the scope popped below, so a handler that wants to keep it must copy
    // it.
    scope.element->end_handler(parser, scope.element, parser->m_user_data, text);
  } else if (!scope.element) {
    XML_DefaultCurrent(expat_of(parser));
  }
  scopes.pop_back();
}

// Exceptions must not pass through expat's C frames, so they are parked in m_error and expat is
// told to stop. Expat may still deliver some callbacks after that; the first test makes them do
// nothing and keeps the first error.
template <typename F>
void guarded(zek_xml_parser *parser, F body) {
  if (parser->m_error.reason < 0) return;
  try {
    body();
  } catch (const zek_exception &ex) {
    parser->m_error = ex;
    XML_StopParser(expat_of(parser), XML_FALSE);
  }
}

void XMLCALL on_start(void *data, const XML_Char *name, const XML_Char **attrs) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  guarded(parser, [&] { start_element(parser, name, attrs); });
}

void XMLCALL on_end(void *data, const XML_Char *name) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  guarded(parser, [&] { end_element(parser, name); });
}

void XMLCALL on_characters(void *data, const XML_Char *s, int len) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  if (parser->m_error.reason < 0) return;
  // Expat may deliver one run of text in several pieces, hence the append. Text goes to the
  // innermost open element, so a parent's body excludes that of its children.
  parser->m_scopes->back().body.append(s, static_cast<size_t>(len));
}

int XMLCALL on_external_entity(XML_Parser expat, const XML_Char *context, const XML_Char *,
                               const XML_Char *system_id, const XML_Char *) {
  auto *parser = static_cast<zek_xml_parser *>(XML_GetUserData(expat));
  const char *text;
  // A system identifier names a definition referred to by the document or by another definition; a
  // null one is expat asking for the foreign DTD set up by use_builtin_dtd.
  if (system_id) {
    text = fetch_builtin_xml(system_id);
    if (!text) return XML_STATUS_ERROR;
  } else {
    text = fetch_builtin_xml(parser->m_dtd_name);
    if (!text)
      raise_internal_error(zek_source_file, __LINE__, "could not locate built-in DTD %s",
                           parser->m_dtd_name);
  }
  XML_Parser entity = XML_ExternalEntityParserCreate(expat, context, nullptr);
  if (!entity) return XML_STATUS_ERROR;
  // The entity parser inherits its parent's handlers. Clearing these keeps the definition's text
  // out of element handling and of the XInclude output, while the inherited external entity
  // handler still resolves nested references.
  XML_SetElementHandler(entity, nullptr, nullptr);
  XML_SetCharacterDataHandler(entity, nullptr);
  XML_SetDoctypeDeclHandler(entity, nullptr, nullptr);
  XML_SetXmlDeclHandler(entity, nullptr);
  XML_SetDefaultHandler(entity, nullptr);
  enum XML_Status status = XML_Parse(entity, text, static_cast<int>(std::strlen(text)), XML_TRUE);
  XML_ParserFree(entity);
  return status;
}

}  // namespace

zek_xml_parser::zek_xml_parser(const char *name, const zek_xml_element *elements, void *user_data)
    : m_name(name), m_user_data(user_data), m_scopes(new std::vector<zek_xml_scope_level>) {
  XML_Parser expat = XML_ParserCreateNS(nullptr, '!');
  if (!expat) report_out_of_memory(0);
  m_expat_parser = expat;
  XML_SetUserData(expat, this);
  XML_SetElementHandler(expat, on_start, on_end);
  XML_SetCharacterDataHandler(expat, on_characters);
  // The outermost scope holds the table for the root element. It is not popped by end_element and
  // gives start_element an enclosing scope for the root.
  m_scopes->push_back({elements, nullptr, 0, {}});
}

zek_xml_parser::~zek_xml_parser() {
  XML_ParserFree(expat_of(this));
  delete m_scopes;
}

// Has to be called before parse(), as expat refuses a foreign DTD once parsing has begun. The name
// is kept as a pointer and must outlive the parse.
void zek_xml_parser::use_builtin_dtd(const char *dtd_name) {
  m_dtd_name = dtd_name;
  XML_Parser expat = expat_of(this);
  XML_SetParamEntityParsing(expat, XML_PARAM_ENTITY_PARSING_UNLESS_STANDALONE);
  XML_SetExternalEntityRefHandler(expat, on_external_entity);
  enum XML_Error err = XML_UseForeignDTD(expat, XML_TRUE);
  if (err != XML_ERROR_NONE)
    raise_internal_error(zek_source_file, __LINE__, "XML_UseForeignDTD failed: %s",
                         XML_ErrorString(err));
}

// Takes the whole document in one final chunk, so a parser serves for one document only.
int zek_xml_parser::parse(const char *text) {
  zek_xml_debug(this, "Starting:\n%s", text);
  XML_Parser expat = expat_of(this);
  enum XML_Status status = XML_Parse(expat, text, static_cast<int>(std::strlen(text)), XML_TRUE);
  if (status == XML_STATUS_OK && m_error.reason == 0) return 0;

  std::string message;
  // Only a document error raised through zek_xml_raise_error becomes a warning with its saved
  // line; with no stored error, the failure is expat's own and both text and line come from it.
  if (m_error.reason == RETURN_ERROR && m_error.error == ERRCODE_XML_PARSE) {
    zek_assert_as(m_error.message != NULL, "m_error.message != NULL");
    message = m_error.what();
  } else if (m_error.reason < 0) {
    // Quits and other errors of the handlers are the caller's.
    throw_exception(std::move(m_error));
  } else {
    message = XML_ErrorString(XML_GetErrorCode(expat));
    m_last_line = static_cast<int>(XML_GetCurrentLineNumber(expat));
  }
  if (m_last_line != 0)
    report_warning("while parsing %s (at line %d): %s", m_name, m_last_line, message.c_str());
  else
    report_warning("while parsing %s: %s", m_name, message.c_str());
  return -1;
}

int parse_xml_document(const char *name, const char *dtd_name, const zek_xml_element *elements,
                       const char *document, void *user_data) {
  zek_xml_parser parser(name, elements, user_data);
  if (dtd_name) parser.use_builtin_dtd(dtd_name);
  return parser.parse(document);
}

// Returns the number of bytes copied, 0 at or past the end, and -1 for an unknown name; no NUL is
// added. With 100 bytes of text, offset 90 and len 64, it copies 10.
long xml_builtin_xfer_partial(const char *filename, unsigned char *readbuf,
                              const unsigned char *writebuf, uint64_t offset, uint64_t len) {
  zek_assert_as(readbuf != NULL && writebuf == NULL, "readbuf != NULL && writebuf == NULL");
  zek_assert(filename != NULL);
  const char *text = fetch_builtin_xml(filename);
  if (!text) return -1;
  uint64_t length = std::strlen(text);
  if (offset >= length) return 0;
  // Compares the remainder with len instead of adding offset and len, which could overflow; the
  // return above guarantees that the subtraction does not wrap.
  uint64_t count = length - offset < len ? length - offset : len;
  std::memcpy(readbuf, text + offset, count);
  return static_cast<long>(count);
}

// A file that cannot be opened gives nothing without a warning, a short read gives nothing with
// one, and a failed seek throws. An empty file yields a vector holding just the NUL.
std::optional<std::vector<char>> read_xml_file_contents(const char *filename, const char *dirname) {
  std::string path = dirname && *dirname ? std::string(dirname) + "/" + filename : filename;
  FILE *file = fopen_close_on_exec(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // Closes the file on every way out, including the throws below.
  scope_exit closing([file] { std::fclose(file); });
  if (std::fseek(file, 0, SEEK_END) != 0) raise_errno_error("seek to end of file");
  long length = std::ftell(file);
  if (length < 0) raise_errno_error("seek to end of file");
  std::rewind(file);
  std::vector<char> text(static_cast<size_t>(length) + 1);
  size_t got = std::fread(text.data(), 1, static_cast<size_t>(length), file);
  if (got != static_cast<size_t>(length) || std::ferror(file)) {
    report_warning("Read error from \"%s\"", path.c_str());
    return std::nullopt;
  }
  text[static_cast<size_t>(length)] = '\0';
  return text;
}

namespace {

// State of one document's expansion. output is shared by all nesting levels, while skip_depth
// belongs to this level and suppresses copying whenever it is above 0.
struct xinclude_parsing_data {
  std::string &output;
  int skip_depth;
  int include_depth;
  xml_fetch_another fetcher;
  void *fetcher_baton;
};

void xinclude_start_include(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                            std::vector<zek_xml_value> &attributes) {
  auto *data = static_cast<xinclude_parsing_data *>(user_data);
  // The lookup cannot be null: href is not flagged optional, so start_element has already raised
  // an error if it is absent.
  const char *href = static_cast<const char *>(find_xml_attribute(attributes, "href")->value.get());
  zek_xml_debug(parser, "Processing XInclude of \"%s\"", href);
  if (data->include_depth > max_xinclude_depth)
    zek_xml_raise_error(parser, "Maximum XInclude depth (%d) exceeded", max_xinclude_depth);
  std::optional<std::vector<char>> text = data->fetcher(href, data->fetcher_baton);
  if (!text) zek_xml_raise_error(parser, "Could not load XML document \"%s\"", href);
  // The nested run appends straight to the shared output, so the included text lands where the
  // directive stood. On failure it has already warned, and the error raised here makes each
  // enclosing document warn as well.
  if (!process_xincludes(data->output, href, text->data(), data->fetcher, data->fetcher_baton,
                         data->include_depth + 1))
    zek_xml_raise_error(parser, "Parsing \"%s\" failed", href);
  // Raised only after the nested text is written, so that whatever stands inside the directive is
  // dropped until its end tag.
  ++data->skip_depth;
}

void xinclude_end_include(zek_xml_parser *, const zek_xml_element *, void *user_data,
                          const char *) {
  --static_cast<xinclude_parsing_data *>(user_data)->skip_depth;
}

void XMLCALL xml_xinclude_default(void *data, const XML_Char *s, int len) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  auto *xinclude = static_cast<xinclude_parsing_data *>(parser->m_user_data);
  if (parser->m_error.reason < 0) return;
  if (xinclude->skip_depth == 0) xinclude->output.append(s, static_cast<size_t>(len));
}

// Installed for included documents only: their DOCTYPE would be misplaced in the middle of the
// result, whereas the outermost one is copied.
void XMLCALL xml_xinclude_start_doctype(void *data, const XML_Char *, const XML_Char *,
                                        const XML_Char *, int) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  ++static_cast<xinclude_parsing_data *>(parser->m_user_data)->skip_depth;
}

void XMLCALL xml_xinclude_end_doctype(void *data) {
  auto *parser = static_cast<zek_xml_parser *>(data);
  --static_cast<xinclude_parsing_data *>(parser->m_user_data)->skip_depth;
}

// Does nothing on purpose: having a handler keeps the XML declaration from reaching the default
// handler, so it is not copied at any depth.
void XMLCALL xml_xinclude_xml_decl(void *, const XML_Char *, const XML_Char *, int) {}

constexpr zek_xml_attribute xinclude_attributes[] = {
    {"href", 0, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr},
};

constexpr zek_xml_element xinclude_elements[] = {
    {xinclude_include, xinclude_attributes, nullptr, xml_element_optional | xml_element_repeatable,
     xinclude_start_include, xinclude_end_include},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};

}  // namespace

// Callers start with depth 0. Text is appended to result, which may hold part of the expansion
// when false is returned.
bool process_xincludes(std::string &result, const char *name, const char *text,
                       xml_fetch_another fetcher, void *fetcher_baton, int depth) {
  xinclude_parsing_data data{result, 0, depth, fetcher, fetcher_baton};
  zek_xml_parser parser(name, xinclude_elements, &data);
  parser.m_is_xinclude = true;
  XML_Parser expat = expat_of(&parser);
  // With no character handler, text falls through to the default handler and is copied as written.
  XML_SetCharacterDataHandler(expat, nullptr);
  XML_SetDefaultHandler(expat, xml_xinclude_default);
  XML_SetXmlDeclHandler(expat, xml_xinclude_xml_decl);
  if (depth > 0)
    XML_SetDoctypeDeclHandler(expat, xml_xinclude_start_doctype, xml_xinclude_end_doctype);
  parser.use_builtin_dtd("xinclude.dtd");
  if (parser.parse(text) != 0) return false;
  if (depth == 0) zek_xml_debug(&parser, "XInclude processing succeeded.");
  return true;
}
