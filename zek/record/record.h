// The method-independent front of recording: the record command family and
// its settings, and the operations both record targets share (ending a
// recording when its inferior goes, quiet memory reads, breakpoint stops).
#pragma once

#include <cstdint>

#include "zek/inferior/waitstatus.h"
#include "zek/target/target.h"

class zekarch;
struct address_space;
struct cmd_list;
struct inferior;

// Why a record target's last wait stopped.
enum class record_stop_reason { none, sw_breakpoint, hw_breakpoint, watchpoint };

// The debug level of "set debug record".
unsigned &record_debug();

// The command lists other record modules add to.
cmd_list *record_cmdlist();
cmd_list *set_record_cmdlist();
cmd_list *show_record_cmdlist();
cmd_list *info_record_cmdlist();
cmd_list *record_goto_cmdlist();

// The committed history sizes ("unlimited" is the largest unsigned value).
unsigned record_insn_history_size();
unsigned record_call_history_size();

target_ops *active_record_target();
target_ops *record_target_or_error();
void record_check_not_recording();
void record_target_stop_recording(target_ops *t);
void record_target_unpush(target_ops *t);
void record_disconnect(target_ops *t, const char *args, int from_tty);
void record_detach(target_ops *t, inferior *inf, int from_tty);
void record_mourn_inferior(target_ops *t);
void record_kill(target_ops *t);
int record_memory_read(zekarch *arch, CORE_ADDR addr, zek_byte *buf, long len);
bool record_breakpoint_stop_reason(const address_space *aspace, CORE_ADDR pc,
                                   record_stop_reason *reason);
void record_start_method(const char *method, const char *format, int from_tty);
void record_stop_via_command(int from_tty);
void record_goto_instruction(const char *text);
int command_size_to_target_size(unsigned size);

// The modifier and number parsing of the two history commands, apart from
// the targets they call, for tests.
unsigned parse_history_modifiers(const char **text, bool call_history);

void _initialize_record();
