// System-call tables: per architecture, an XML file of the data directory
// that maps system-call numbers to names, aliases and groups, read once
// per architecture and data directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

class zekarch;

struct syscall_desc {
  int number;
  std::string name;
  std::string alias;
};

struct syscall_group_desc {
  std::string name;
  std::vector<syscall_desc *> syscalls;
};

struct syscalls_info {
  std::vector<std::unique_ptr<syscall_desc>> syscalls;
  std::vector<std::unique_ptr<syscall_group_desc>> groups;
  std::string my_zek_datadir;
};

struct zek_syscall {
  int number;
  const char *name;
};

// Where this module finds the architecture's two members (the file name
// and the cached table, which the architecture owns and frees) and the
// data directory.  On the defaults there is no file name, no cache and no
// data directory.
class xml_syscall_services {
 public:
  virtual ~xml_syscall_services() = default;
  virtual const char *xml_syscall_file(zekarch *arch);
  virtual void set_xml_syscall_file(zekarch *arch, const char *name);
  virtual syscalls_info *syscalls_info_of(zekarch *arch);
  // Takes ownership of info (null resets the member).
  virtual void set_syscalls_info(zekarch *arch, syscalls_info *info);
  virtual const char *zek_datadir();
};

void set_syscall_file_name(zekarch *arch, const char *name);
void get_syscall_by_number(zekarch *arch, int number, zek_syscall *record);
// Null-terminated; the names belong to the table, free the array only.
const char **get_syscall_names(zekarch *arch);
const char **get_syscall_group_names(zekarch *arch);
bool get_syscalls_by_name(zekarch *arch, const char *name, std::vector<int> *numbers);
bool get_syscalls_by_group(zekarch *arch, const char *group, std::vector<int> *numbers);
