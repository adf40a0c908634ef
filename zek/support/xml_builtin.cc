// The document type definitions built into the debugger: documents that
// name them are parsed with their default attribute values.
#include <cstring>

#include "zek/support/xml_support.h"

namespace {

// Holds the text of the document type definitions as string literals and finds one by exact name.
// The parser's external entity callback asks for the one a reader chose, or for one that a
// definition itself refers to, and xml_builtin_xfer_partial hands out the same text in pieces. The
// data is constant, so lookups need no set-up and no order of calls.
struct xml_builtin_entry {
  const char *name;
  // The whole definition, NUL-terminated; both users take its length with strlen, so a text may
  // not contain a NUL of its own.
  const char *text;
};

// Expat does not validate: the content models here are not enforced, and structure is checked by
// the readers' element tables instead. The ATTLIST defaults do matter, because expat reports them
// as if the document had written them: a <reg> without save-restore and type reaches its handler
// with "yes" and "int". A default changed here therefore changes what readers see. The last lines
// of zek-target.dtd pull in xinclude.dtd by system identifier, so that name must stay in step with
// its own entry. The null entry at the end stops the lookup loop.
constexpr xml_builtin_entry xml_builtin[] = {
    {"btrace.dtd", R"(<!-- Branch trace document. -->
<!ELEMENT btrace  (block* | pt)>
<!ATTLIST btrace  version CDATA   #FIXED "1.0">
<!ELEMENT block        EMPTY>
<!ATTLIST block        begin  CDATA   #REQUIRED
                       end    CDATA   #REQUIRED>
<!ELEMENT pt (pt-config?, raw?)>
<!ELEMENT pt-config (cpu?)>
<!ELEMENT cpu EMPTY>
<!ATTLIST cpu vendor   CDATA #REQUIRED
              family   CDATA #REQUIRED
              model    CDATA #REQUIRED
              stepping CDATA #REQUIRED>
<!ELEMENT raw (#PCDATA)>
)"},
    {"btrace-conf.dtd", R"(<!-- Branch trace configuration document. -->
<!ELEMENT btrace-conf  (bts?, pt?)>
<!ATTLIST btrace-conf  version CDATA   #FIXED "1.0">
<!ELEMENT bts  EMPTY>
<!ATTLIST bts  size  CDATA  #IMPLIED>
<!ELEMENT pt   EMPTY>
<!ATTLIST pt   size  CDATA  #IMPLIED>
)"},
    {"zek-target.dtd", R"(<!-- Target description document. -->
<!ELEMENT target  (architecture?, osabi?, compatible*, feature*)>
<!ATTLIST target  version CDATA #FIXED "1.0">
<!ELEMENT architecture  (#PCDATA)>
<!ELEMENT osabi  (#PCDATA)>
<!ELEMENT compatible  (#PCDATA)>
<!ELEMENT feature  ((vector | flags | struct | union )*, reg*)>
<!ATTLIST feature  name ID #REQUIRED>
<!ELEMENT reg  (description*)>
<!ATTLIST reg
  name         CDATA        #REQUIRED
  bitsize      CDATA        #REQUIRED
  regnum       CDATA        #IMPLIED
  save-restore (yes | no)   'yes'
  type         CDATA        'int'
  group        CDATA        #IMPLIED>
<!ELEMENT vector  EMPTY>
<!ATTLIST vector
  id     CDATA #REQUIRED
  type   CDATA #REQUIRED
  count  CDATA #REQUIRED>
<!ELEMENT flags  (field+)>
<!ATTLIST flags
  id    CDATA #REQUIRED
  size  CDATA #REQUIRED>
<!ELEMENT enum  (evalue+)>
<!ATTLIST enum
  id    CDATA #REQUIRED
  size  CDATA #REQUIRED>
<!ELEMENT struct  (field+)>
<!ATTLIST struct
  id    CDATA #REQUIRED
  size  CDATA #IMPLIED>
<!ELEMENT union  (field+)>
<!ATTLIST union  id CDATA #REQUIRED>
<!ELEMENT field  EMPTY>
<!ATTLIST field
  name   CDATA #REQUIRED
  type   CDATA #IMPLIED
  start  CDATA #IMPLIED
  end    CDATA #IMPLIED>
<!ELEMENT evalue  EMPTY>
<!ATTLIST evalue
  name   CDATA #REQUIRED
  value  CDATA #REQUIRED>
<!ENTITY % xinclude SYSTEM "xinclude.dtd">
%xinclude;
)"},
    {"library-list.dtd", R"(<!-- Library list document. -->
<!ELEMENT library-list  (library)*>
<!ATTLIST library-list  version CDATA #FIXED "1.0">
<!ELEMENT library  (segment*, section*)>
<!ATTLIST library  name  CDATA  #REQUIRED>
<!ELEMENT segment  EMPTY>
<!ATTLIST segment  address  CDATA  #REQUIRED>
<!ELEMENT section  EMPTY>
<!ATTLIST section  address  CDATA  #REQUIRED>
)"},
    {"library-list-aix.dtd", R"(<!-- Library list document of shared objects by member. -->
<!ELEMENT library-list-aix  (library)*>
<!ATTLIST library-list-aix  version CDATA #FIXED "1.0">
<!ELEMENT library  (name, member, text_addr, text_size, data_addr, data_size)>
<!ATTLIST library  name       CDATA #REQUIRED
                   member     CDATA #REQUIRED
                   text_addr  CDATA #REQUIRED
                   text_size  CDATA #REQUIRED
                   data_addr  CDATA #REQUIRED
                   data_size  CDATA #REQUIRED>
)"},
    {"library-list-svr4.dtd", R"(<!-- Library list document with link-map entries. -->
<!ELEMENT library-list-svr4  (library)*>
<!ATTLIST library-list-svr4  version CDATA #FIXED "1.0">
<!ATTLIST library-list-svr4  main-lm CDATA #IMPLIED>
<!ELEMENT library  EMPTY>
<!ATTLIST library  name    CDATA #REQUIRED>
<!ATTLIST library  lm      CDATA #REQUIRED>
<!ATTLIST library  l_addr  CDATA #REQUIRED>
<!ATTLIST library  l_ld    CDATA #REQUIRED>
)"},
    {"osdata.dtd", R"(<!-- Operating-system data document. -->
<!ELEMENT osdata  (item*)>
<!ATTLIST osdata  version CDATA #FIXED "1.0">
<!ATTLIST osdata  type CDATA #REQUIRED>
<!ELEMENT item  (column*)>
<!ELEMENT column  (#PCDATA)>
<!ATTLIST column  name CDATA #REQUIRED>
)"},
    {"threads.dtd", R"(<!-- Thread list document. -->
<!ELEMENT threads  (thread*)>
<!ATTLIST threads  version CDATA #FIXED "1.0">
<!ELEMENT thread  (#PCDATA)>
<!ATTLIST thread  id    CDATA #REQUIRED
                  core  CDATA #IMPLIED>
)"},
    {"traceframe-info.dtd", R"(<!-- Trace frame information document. -->
<!ELEMENT traceframe-info  (memory | tvar)* >
<!ATTLIST traceframe-info  version CDATA #FIXED "1.0">
<!ELEMENT memory  EMPTY>
<!ATTLIST memory  start  CDATA #REQUIRED
                  length CDATA #REQUIRED>
<!ELEMENT tvar  EMPTY>
<!ATTLIST tvar  id  CDATA #REQUIRED>
)"},
    {"xinclude.dtd", R"(<!-- The XInclude subset the debugger expands. -->
<!ELEMENT xi:include EMPTY>
<!ATTLIST xi:include
  xmlns:xi  CDATA  #FIXED  "http://www.w3.org/2001/XInclude"
  href      CDATA  #REQUIRED>
)"},
    {nullptr, nullptr},
};

}  // namespace

// The returned pointer refers to static storage: it stays valid for the whole run and must not be
// freed. Null means that no entry has this name, which the external entity callback turns into a
// parse failure or an internal error, and xml_builtin_xfer_partial into -1.
const char *fetch_builtin_xml(const char *name) {
  // The comparison is case-sensitive and strips no directory, so "threads.dtd" is found while
  // "Threads.dtd" and "./threads.dtd" are not. A null name would reach strcmp, so callers must
  // pass a string.
  for (const xml_builtin_entry *e = xml_builtin; e->name; ++e)
    if (std::strcmp(e->name, name) == 0) return e->text;
  return nullptr;
}
