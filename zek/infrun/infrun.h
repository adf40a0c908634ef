// Execution control's settings and signal dispositions: all-stop or
// non-stop, scheduler locking, fork and exec following, displaced
// stepping, direction and observer mode; the per-signal stop, print and
// pass tables with "handle" and "info signals"; the "_siginfo" variable.
#pragma once

#include <span>

#include "zek/cli/cli_decode.h"
#include "zeksupport/signals.h"

class zekarch;
struct value;

extern unsigned int debug_infrun;
extern bool debug_displaced;
extern bool non_stop;
extern bool non_stop_setting;
extern int stop_on_solib_events;
extern const char *follow_fork_mode_string;
extern const char *follow_exec_mode_string;
extern const char *scheduler_mode;
extern const char *exec_direction_setting;
extern bool sched_multi;
extern bool step_stop_if_no_debug;
extern auto_boolean can_use_displaced_stepping;
extern int execution_direction;
extern bool detach_on_fork;
extern bool disable_randomization;
extern bool observer_mode;
extern bool observer_mode_setting;

// The texts the enumeration settings point at (compared by identity).
extern const char follow_fork_mode_child[];
extern const char follow_fork_mode_parent[];
extern const char follow_exec_mode_new[];
extern const char follow_exec_mode_same[];
extern const char schedlock_off[];
extern const char schedlock_on[];
extern const char schedlock_step[];
extern const char schedlock_replay[];
extern const char exec_forward[];
extern const char exec_reverse[];

int get_signal_stop(zek_signal sig);
int get_signal_print(zek_signal sig);
int get_signal_program(zek_signal sig);
// Each returns the old value.
int set_signal_stop(zek_signal sig, int value);
int set_signal_print(zek_signal sig, int value);
int set_signal_program(zek_signal sig, int value);
// One flag per signal: a signal catchpoint wants it.
void set_signal_catch_flags(std::span<const int> flags);
// 1 to 15, else "Only signals 1-15 are valid as numeric signals. ...".
zek_signal numeric_signal_from_command(int num);
void send_program_signals_to_target();
// The silent-pass flags over the other tables, for one signal or (-1) all.
void refresh_signal_pass_flag(int sig);
void refresh_all_signal_pass_flags();
int get_signal_silent_pass(zek_signal sig);
// The signal tables and the execution settings back at their start-up
// values (tests).
void reset_signal_tables();

void handle_command(const char *args, int from_tty);
void info_signals_command(const char *args, int from_tty);
// Whether the target runs in non-stop mode now.
bool target_is_non_stop_p();
void update_observer_mode();
value *make_siginfo_value(zekarch *arch);

void _initialize_infrun();
