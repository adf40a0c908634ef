// OS data documents: parsing the "osdata" tables a target reports, and
// printing one as a table for "info os".
#include "zek/target/osdata.h"

#include "zek/cli/cli_cmds.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/support/xml_support.h"
#include "zek/target/target.h"
#include "zek/support/session_flags.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// Turns a target's osdata XML into an os_data_set and prints it as a table. fetch_os_data asks the
// target stack for one type's document, and parse_os_data runs it through the XML layer with the
// element tables below, whose handlers fill an os_data_parse_state passed as user data. The
// handlers rely on nesting order: the osdata start creates the set, an item start appends a row,
// and a column start keeps the name until the column's end supplies the text. print_os_data then
// takes the table's shape from the last row.
struct os_data_parse_state {
  std::unique_ptr<os_data_set> set;
  std::string column_name;
};

void on_osdata_start(zek_xml_parser *parser, const zek_xml_element *, void *user_data,
                     std::vector<zek_xml_value> &attributes) {
  auto *state = static_cast<os_data_parse_state *>(user_data);
  // A set that already exists marks that an osdata element was opened before; going on would throw
  // away the rows gathered so far.
  if (state->set) zek_xml_raise_error(parser, "Seen more than on osdata element");
  state->set = std::make_unique<os_data_set>();
  state->set->type = static_cast<const char *>(find_xml_attribute(attributes, "type")->value.get());
}

void on_item_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
                   std::vector<zek_xml_value> &) {
  static_cast<os_data_parse_state *>(user_data)->set->items.emplace_back();
}

void on_column_start(zek_xml_parser *, const zek_xml_element *, void *user_data,
                     std::vector<zek_xml_value> &attributes) {
  static_cast<os_data_parse_state *>(user_data)->column_name =
      static_cast<const char *>(find_xml_attribute(attributes, "name")->value.get());
}

void on_column_end(zek_xml_parser *, const zek_xml_element *, void *user_data, const char *body) {
  auto *state = static_cast<os_data_parse_state *>(user_data);
  // The text is known only when the element ends, which is why the name waited in the state.
  // Moving it out is fine because the next column start assigns a new one.
  state->set->items.back().columns.push_back({std::move(state->column_name), body});
}

const zek_xml_attribute column_attributes[] = {{"name", 0, nullptr, nullptr},
                                               {nullptr, 0, nullptr, nullptr}};
const zek_xml_element item_children[] = {
    {"column", column_attributes, nullptr, xml_element_repeatable | xml_element_optional,
     on_column_start, on_column_end},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const zek_xml_element osdata_children[] = {
    {"item", nullptr, item_children, xml_element_repeatable | xml_element_optional, on_item_start,
     nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
// The type attribute lacks the optional flag that version has. on_osdata_start dereferences its
// lookup of type without a test, so making it optional would need a null check there.
const zek_xml_attribute osdata_attributes[] = {
    {"type", 0, nullptr, nullptr},
    {"version", xml_attribute_optional, nullptr, nullptr},
    {nullptr, 0, nullptr, nullptr}};
const zek_xml_element osdata_elements[] = {
    {"osdata", osdata_attributes, osdata_children, 0, on_osdata_start, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

void info_os_command(const char *args, int) { print_os_data(args); }

}  // namespace

std::unique_ptr<os_data_set> parse_os_data(std::string_view xml) {
  os_data_parse_state state;
  // A string_view need not end in a null character, so the parser gets the c_str of a copy.
  std::string text(xml);
  if (parse_xml_document("osdata", "osdata.dtd", osdata_elements, text.c_str(), &state) != 0)
    return nullptr;
  // The set is a member of a local, not a local itself, so it is not moved implicitly and needs
  // the explicit move.
  return std::move(state.set);
}

std::unique_ptr<os_data_set> fetch_os_data(const char *type) {
  std::unique_ptr<os_data_set> set;
  std::optional<std::string> text = target_get_os_data(type);
  if (text) {
    if (text->empty())
      report_warning("Empty data returned by target.  Wrong osdata type?");
    else
      set = parse_os_data(*text);
  }
  // No answer, an empty answer and a parse failure all end here, so callers never receive null.
  if (!set) raise_error("Can not fetch data now.");
  return set;
}

const std::string *os_data_column_value(const os_data_item &item, const char *name) {
  for (const os_data_column &c : item.columns)
    if (c.name == name) return &c.value;
  return nullptr;
}

void print_os_data(const char *type) {
  if (type == nullptr) type = "";
  ui_out *uiout = current_uiout;
  std::unique_ptr<os_data_set> set = fetch_os_data(type);
  int nrows = static_cast<int>(set->items.size());
  if (*type == '\0' && nrows == 0) raise_error("Available types of OS data not reported.");
  // With no rows, last is null and ncols is 0; the return on zero columns below then comes before
  // last is dereferenced.
  const os_data_item *last = nrows > 0 ? &set->items.back() : nullptr;
  int ncols = last != nullptr ? static_cast<int>(last->columns.size()) : 0;
  int skipped = -1;
  // Only the list of types shown to a person drops its Title column. If the last row holds Type,
  // Description and Title, skipped becomes 2 and ncols goes from 3 to 2.
  if (*type == '\0' && !uiout->is_mi_like_p() && last != nullptr) {
    for (int i = 0; i < ncols; ++i)
      if (last->columns[i].name == "Title") skipped = i;
    if (skipped >= 0) --ncols;
  }
  ui_out_emit_table table(uiout, ncols, nrows, "OSDataTable");
  if (ncols == 0) return;
  for (size_t i = 0; i < last->columns.size(); ++i) {
    if (static_cast<int>(i) == skipped) continue;
    // Field names keep the index in the item, not the printed position: with column 1 skipped, the
    // headers are col0 and col2. The rows below build their names the same way, so the two match.
    uiout->table_header(10, align_left, printf_to_string("col%d", static_cast<int>(i)),
                        last->columns[i].name);
  }
  uiout->table_body();
  for (const os_data_item &item : set->items) {
    {
      ui_out_emit_tuple tuple(uiout, "item");
      for (size_t i = 0; i < item.columns.size(); ++i) {
        if (static_cast<int>(i) == skipped) continue;
        std::string field = printf_to_string("col%d", static_cast<int>(i));
        uiout->string_field(field.c_str(), item.columns[i].value.c_str());
      }
    }
    uiout->output_text("\n");
  }
}

void initialize_os_data_module() { add_info_command("os", info_os_command, "Show OS data ARG."); }
