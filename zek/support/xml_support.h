// XML documents through expat: each reader describes its document as a
// table of elements and attributes with handlers; the parser checks the
// structure, converts attributes, collects bodies, serves the built-in
// document type definitions and expands XInclude directives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zeksupport/attributes.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/xml_utils.h"

// Defines the tables with which a reader describes its document and the parser that walks them.
// Element entries point to attribute and child tables, each ended by an entry with a null name.
// For each known element the parser converts the attributes, calls the start handler, processes
// the content and then calls the end handler; user_data is passed through to carry the reader's
// results. parse_xml_document does all of this in one call, while XInclude expansion is a separate
// step that turns text into text.
struct zek_xml_parser;
struct zek_xml_attribute;
struct zek_xml_element;

constexpr int xml_attribute_optional = 1;
constexpr int xml_element_optional = 1;
constexpr int xml_element_repeatable = 2;

struct xml_value_deleter {
  void operator()(void *p) const;
};

// Owns a converted attribute. Its real type depends on the handler: uint64_t for the two
// parse_xml_*_attribute functions, a char string when there is none.
struct zek_xml_value {
  const char *name;
  std::unique_ptr<void, xml_value_deleter> value;
};

using xml_attribute_handler = void *(*)(zek_xml_parser *, const zek_xml_attribute *,
                                        const char *value);
using xml_element_start_handler = void (*)(zek_xml_parser *, const zek_xml_element *,
                                           void *user_data, std::vector<zek_xml_value> &);
using xml_element_end_handler = void (*)(zek_xml_parser *, const zek_xml_element *, void *user_data,
                                         const char *body);

struct zek_xml_attribute {
  const char *name;
  // 0 makes the attribute required.
  int flags;
  xml_attribute_handler handler;
  // Passed along untouched for the handler's use, such as the table parse_xml_enum_attribute
  // searches.
  const void *handler_data;
};

struct zek_xml_element {
  const char *name;
  const zek_xml_attribute *attributes;
  const zek_xml_element *children;
  // 0 means exactly once within the parent; the optional and repeatable bits combine, so 3 allows
  // any number, including none.
  int flags;
  // Gets the values by mutable reference and may move them out; those left are freed after the
  // call. Either handler may be null.
  xml_element_start_handler start_handler;
  xml_element_end_handler end_handler;
};

struct zek_xml_enum {
  const char *name;
  uint64_t value;
};

extern const zek_xml_enum zek_xml_enums_boolean[];

// A fetcher returns a document's text with a terminating NUL, or nothing.
using xml_fetch_another = std::optional<std::vector<char>> (*)(const char *href, void *baton);

struct zek_xml_scope_level;

// Copying is disabled because the destructor frees both the expat handle and the scope stack, and
// expat holds a pointer to this object.
struct zek_xml_parser {
  zek_xml_parser(const char *name, const zek_xml_element *elements, void *user_data);
  ~zek_xml_parser();
  zek_xml_parser(const zek_xml_parser &) = delete;
  zek_xml_parser &operator=(const zek_xml_parser &) = delete;

  void use_builtin_dtd(const char *dtd_name);
  // 0, or -1 after the warning naming the document.
  int parse(const char *text);

  void *m_expat_parser;
  const char *m_name;
  void *m_user_data;
  std::vector<zek_xml_scope_level> *m_scopes;
  // Its reason is 0 until a handler throws and negative afterwards, which silences later
  // callbacks.
  zek_exception m_error;
  // 0 stands for no known line, and the warning then omits it.
  int m_last_line = 0;
  const char *m_dtd_name = nullptr;
  bool m_is_xinclude = false;
};

int parse_xml_document(const char *name, const char *dtd_name, const zek_xml_element *elements,
                       const char *document, void *user_data);

[[noreturn]] void zek_xml_raise_error(zek_xml_parser *parser, const char *fmt, ...)
    ZEK_PRINTF(2, 3);
void zek_xml_debug(zek_xml_parser *parser, const char *fmt, ...) ZEK_PRINTF(2, 3);

const zek_xml_value *find_xml_attribute(const std::vector<zek_xml_value> &values, const char *name);
void *parse_xml_ulongest_attribute(zek_xml_parser *, const zek_xml_attribute *, const char *);
void *parse_xml_enum_attribute(zek_xml_parser *, const zek_xml_attribute *, const char *);
uint64_t parse_xml_ulongest(zek_xml_parser *parser, const char *text);

const char *fetch_builtin_xml(const char *name);
long xml_builtin_xfer_partial(const char *filename, unsigned char *readbuf,
                              const unsigned char *writebuf, uint64_t offset, uint64_t len);
std::optional<std::vector<char>> read_xml_file_contents(const char *filename, const char *dirname);
bool process_xincludes(std::string &result, const char *name, const char *text,
                       xml_fetch_another fetcher, void *fetcher_baton, int depth);

// "set debug xml"; the command module registers the setting over these.
bool xml_debug_setting();
void set_xml_debug(bool on);
void _initialize_xml_support();
