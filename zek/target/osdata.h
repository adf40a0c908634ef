// OS data: the tables a target reports by type as XML documents, parsed
// into sets of items and columns, and printed by "info os".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct os_data_column {
  std::string name;
  std::string value;
};

struct os_data_item {
  std::vector<os_data_column> columns;
};

struct os_data_set {
  std::string type;
  std::vector<os_data_item> items;
};

// Null on any parse error (the XML layer warns).
std::unique_ptr<os_data_set> parse_os_data(std::string_view xml);
std::unique_ptr<os_data_set> fetch_os_data(const char *type);
const std::string *os_data_column_value(const os_data_item &item, const char *name);
void print_os_data(const char *type);

void initialize_os_data_module();
