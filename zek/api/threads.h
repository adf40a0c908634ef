// Inferiors, their threads and the program spaces, as the front ends list,
// read and select them.  The records are handles the inferior floor owns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class inferior_environment;
class zekarch;
struct inferior;
struct objfile;
struct program_space;
struct registry_data;
struct thread_info;

// ---------------------------------------------------------------------------
// Inferiors.

// In creation order.
const std::vector<inferior *> &inferior_list();
// The selected inferior; never null.
inferior *selected_inferior();
void select_inferior(inferior *inf);
// The inferior the user knows by NUMBER, or null.
inferior *inferior_numbered(int number);
// A new inferior with program and address spaces of its own, and the end
// of one that runs no process.
inferior *add_inferior_with_own_spaces();
void remove_inferior(inferior *inf);
// Whether any inferior runs a process.
bool process_running();
// Whether some thread runs now (nothing may read the target meanwhile).
bool program_executing();
int inferior_number(const inferior *inf);
int inferior_pid(const inferior *inf);  // 0 when no process runs
bool inferior_was_attached(const inferior *inf);
program_space *inferior_program_space(const inferior *inf);
// The architecture its connection reported; null when none did.
zekarch *inferior_architecture(const inferior *inf);
// The status its process exited with, when it told one.
std::optional<int64_t> inferior_exit_code(const inferior *inf);
// The environment its next process starts with.
inferior_environment &inferior_env(inferior *inf);

// ---------------------------------------------------------------------------
// Threads.

enum class thread_run_state { stopped, running, exited };

// Every thread of every inferior, exited ones too.
std::vector<thread_info *> thread_list();
// Whether a thread is selected, its id and which (null when none is).
bool has_selected_thread();
ptid_t selected_ptid();
thread_info *selected_thread();
void select_thread(thread_info *thread);
void select_no_thread();
// Whether any thread exists.
bool threads_exist();
// The thread with PTID, or null.
thread_info *thread_of_ptid(ptid_t ptid);
// One of INF's threads, or one that is not exited; null when none is.
thread_info *any_thread_of(inferior *inf);
thread_info *any_live_thread_of(inferior *inf);
// The thread the user knows by NUMBER (its global number), or null.
thread_info *thread_numbered(int number);
thread_run_state thread_state_of(const thread_info *thread);
int thread_number(const thread_info *thread);  // within its inferior
int thread_global_number(const thread_info *thread);
ptid_t thread_ptid(const thread_info *thread);
inferior *thread_inferior(const thread_info *thread);
// The signal that stopped it last.
zek_signal thread_stop_signal(const thread_info *thread);
// Whether it runs a function the user called in the program.
bool thread_in_inferior_call(const thread_info *thread);
// The name the user gave, if any; unset forgets it.
const std::optional<std::string> &thread_user_name(const thread_info *thread);
void set_thread_user_name(thread_info *thread, std::optional<std::string> name);

// ---------------------------------------------------------------------------
// Program spaces.

const std::vector<program_space *> &program_space_list();
program_space *selected_program_space();
void select_program_space(program_space *space);
// The object file of its program, or null; and all its object files in
// list order.
objfile *program_space_main_objfile(const program_space *space);
// The file its program was loaded from; empty when none was.
const std::string &program_space_exec_name(const program_space *space);
const std::vector<objfile *> &program_space_objfiles(const program_space *space);
// A slot of data each program space keeps for a front end; FORGET is told
// when a space goes with what its slot holds.
registry_data *new_program_space_slot(void (*forget)(program_space *space, void *datum));
void *program_space_slot(program_space *space, registry_data *slot);
void set_program_space_slot(program_space *space, registry_data *slot, void *datum);
