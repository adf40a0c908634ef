// The user settings of the support layer.  The layer keeps each value behind
// its accessors; a setting here holds the value the command framework edits
// and hands every change on through the accessor.
#include "zek/cli/support_settings.h"

#include <cstdlib>
#include <cstring>

#include "zek/support/ui.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/ui_file.h"
#include "zek/support/xml_support.h"
#include "zeksupport/thread_pool.h"

namespace {

const char *const parity_enums[] = {"none", "odd", "even", nullptr};
const char *const log_base_enums[] = {"hex", "octal", "ascii", nullptr};

struct support_settings {
  int baud_rate = -1;
  const char *parity = parity_enums[0];
  char *log_file = nullptr;
  const char *log_base = log_base_enums[2];
  unsigned debug_serial = 0;
  bool hardware_flow = false;
  bool tcp_auto_retry = true;
  unsigned tcp_connect_timeout = 15;
  bool xml_debug = false;
  int worker_thread_count = 0;
  cmd_list serial_set_list;
  cmd_list serial_show_list;
  cmd_list tcp_set_list;
  cmd_list tcp_show_list;
};

support_settings &settings() {
  static support_settings s;
  return s;
}

// The enum settings point into these lists; the layer's own text may be
// another copy of the same word.
const char *enum_entry(const char *const *list, const char *text) {
  for (; *list; ++list)
    if (text && std::strcmp(*list, text) == 0) return *list;
  return nullptr;
}

void set_serial_cmd(const char *, int) {
  printf_unpaged(zek_stdout, "\"set serial\" must be followed by the name of a command.\n");
  print_help_list(&settings().serial_set_list, "set serial ", class_none, zek_stdout);
}

void show_serial_cmd(const char *, int from_tty) {
  show_settings_list(&settings().serial_show_list, from_tty, "");
}

void set_tcp_cmd(const char *, int) {
  print_help_list(&settings().tcp_set_list, "set tcp ", class_none, zek_stdout);
}

void show_tcp_cmd(const char *, int) {
  print_help_list(&settings().tcp_show_list, "show tcp ", class_none, zek_stdout);
}

void apply_baud(const char *, int, cmd_list_element *) {
  set_serial_baud_rate_setting(settings().baud_rate);
}

void show_baud(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Baud rate for remote serial I/O is %s.\n", value);
}

void apply_parity(const char *, int, cmd_list_element *) {
  set_serial_parity_setting(settings().parity);
}

void apply_log_file(const char *, int, cmd_list_element *) {
  const char *f = settings().log_file;
  set_serial_log_file(f && *f ? f : nullptr);
}

void apply_log_base(const char *, int, cmd_list_element *) {
  set_serial_log_base(settings().log_base);
}

void apply_debug_serial(const char *, int, cmd_list_element *) {
  set_serial_debug_level(settings().debug_serial);
}

void apply_hardware_flow(const char *, int, cmd_list_element *) {
  set_serial_hardware_flow(settings().hardware_flow);
}

void show_hardware_flow(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Hardware flow control is %s.\n", value);
}

void apply_tcp_auto_retry(const char *, int, cmd_list_element *) {
  set_tcp_auto_retry(settings().tcp_auto_retry);
}

void apply_tcp_connect_timeout(const char *, int, cmd_list_element *) {
  set_tcp_connect_timeout(settings().tcp_connect_timeout);
}

void apply_xml_debug(const char *, int, cmd_list_element *) { set_xml_debug(settings().xml_debug); }

void show_xml_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "XML debugging is %s.\n", value);
}

void apply_worker_thread_count() { set_worker_threads(settings().worker_thread_count); }

void apply_worker_threads(const char *, int, cmd_list_element *) { apply_worker_thread_count(); }

}  // namespace

void sync_support_settings() {
  support_settings &s = settings();
  s.baud_rate = serial_baud_rate_setting();
  if (const char *p = enum_entry(parity_enums, serial_parity_setting_text())) s.parity = p;
  std::free(s.log_file);
  const char *f = serial_log_file_setting();
  s.log_file = f ? strdup(f) : nullptr;
  if (const char *b = enum_entry(log_base_enums, serial_log_base_setting())) s.log_base = b;
  s.debug_serial = serial_debug_level_setting();
  s.hardware_flow = serial_hardware_flow_setting();
  s.tcp_auto_retry = tcp_auto_retry_setting();
  s.tcp_connect_timeout = tcp_connect_timeout_setting();
  s.xml_debug = xml_debug_setting();
  s.worker_thread_count = worker_threads_setting();
}

void init_serial_commands() {
  support_settings &s = settings();
  sync_support_settings();
  add_prefix_command("serial", class_internals, set_serial_cmd,
                     "Set default serial/parallel port configuration.", &s.serial_set_list,
                     "set serial ", 0, &setlist);
  add_prefix_command("serial", class_internals, show_serial_cmd,
                     "Show default serial/parallel port configuration.", &s.serial_show_list,
                     "show serial ", 0, &showlist);
  add_setshow_integer_setting("baud", class_none, &s.baud_rate,
                              "Set baud rate for remote serial I/O.",
                              "Show baud rate for remote serial I/O.",
                              "This value is used to set the speed of the serial port when "
                              "debugging\nusing remote targets.",
                              apply_baud, show_baud, &s.serial_set_list, &s.serial_show_list);
  add_setshow_enum_setting("parity", class_none, parity_enums, &s.parity,
                           "Set parity for remote serial I/O.",
                           "Show parity for remote serial I/O.", nullptr, apply_parity, nullptr,
                           &s.serial_set_list, &s.serial_show_list);
  add_setshow_filename_setting("remotelogfile", class_none, &s.log_file,
                               "Set filename for remote session recording.",
                               "Show filename for remote session recording.",
                               "This file is used to record the remote session for future "
                               "playback\nby zekserver.",
                               apply_log_file, nullptr, &setlist, &showlist);
  add_setshow_enum_setting("remotelogbase", class_none, log_base_enums, &s.log_base,
                           "Set numerical base for remote session logging.",
                           "Show numerical base for remote session logging.", nullptr,
                           apply_log_base, nullptr, &setlist, &showlist);
  add_setshow_zuinteger_setting("serial", class_internals, &s.debug_serial, "Set serial debugging.",
                                "Show serial debugging.",
                                "When non-zero, serial port debugging is enabled.",
                                apply_debug_serial, nullptr, &setdebuglist, &showdebuglist);
  add_setshow_boolean_setting("remoteflow", class_none, &s.hardware_flow,
                              "Set use of hardware flow control for remote serial I/O.",
                              "Show use of hardware flow control for remote serial I/O.",
                              "Enable or disable hardware flow control (RTS/CTS) on the serial "
                              "port\nwhen debugging using remote targets.",
                              apply_hardware_flow, show_hardware_flow, &setlist, &showlist);
}

void init_tcp_commands() {
  support_settings &s = settings();
  const char *doc =
      "TCP protocol specific variables.\nConfigure variables specific to remote TCP connections.";
  add_prefix_command("tcp", class_internals, set_tcp_cmd, doc, &s.tcp_set_list, "set tcp ", 0,
                     &setlist);
  add_prefix_command("tcp", class_internals, show_tcp_cmd, doc, &s.tcp_show_list, "show tcp ", 0,
                     &showlist);
  add_setshow_boolean_setting("auto-retry", class_obscure, &s.tcp_auto_retry,
                              "Set auto-retry on socket connect.",
                              "Show auto-retry on socket connect.", nullptr, apply_tcp_auto_retry,
                              nullptr, &s.tcp_set_list, &s.tcp_show_list);
  add_setshow_uinteger_setting(
      "connect-timeout", class_obscure, &s.tcp_connect_timeout,
      "Set timeout limit in seconds for socket connection.",
      "Show timeout limit in seconds for socket connection.",
      "If set to \"unlimited\", ZEK will keep attempting to establish a\nconnection forever, "
      "unless interrupted with Ctrl-c.\nThe default is 15 seconds.",
      apply_tcp_connect_timeout, nullptr, &s.tcp_set_list, &s.tcp_show_list);
}

void init_xml_commands() {
  add_setshow_boolean_setting("xml", class_internals, &settings().xml_debug,
                              "Set XML parser debugging.", "Show XML parser debugging.",
                              "When set, debugging messages for XML parsers are displayed.",
                              apply_xml_debug, show_xml_debug, &setdebuglist, &showdebuglist);
}

void init_worker_thread_commands() {
  add_setshow_zuinteger_unlimited_setting(
      "worker-threads", class_internals, &settings().worker_thread_count,
      "Set the number of worker threads ZEK can use.",
      "Show the number of worker threads ZEK can use.",
      "Set the number of worker threads ZEK can use.", apply_worker_threads, nullptr,
      &maintenance_set_cmdlist, &maintenance_show_cmdlist);
  apply_worker_thread_count();
}
