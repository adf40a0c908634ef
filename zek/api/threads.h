// Inferiors, their threads and the program spaces, as the front ends list,
// read and select them.  A handle is a pointer to a record the inferior
// floor owns, with methods, cheap to copy and compare; it is good until
// the record goes (the observers of thread and inferior ends say when).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zek/api/handles.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class inferior_environment;
struct inferior;
struct objfile;
struct program_space;
struct registry_data;
struct thread_info;
class thread_handle;
class program_space_handle;

// Whether any inferior runs a process.
bool process_running();
// Whether some thread runs now (nothing may read the target meanwhile).
bool program_executing();

// ---------------------------------------------------------------------------
// Inferiors.

class inferior_handle {
 public:
  inferior_handle() = default;
  explicit inferior_handle(inferior *inf) : inf_(inf) {}
  // Every inferior, in creation order.
  static std::vector<inferior_handle> all();
  // The selected inferior; never none.
  static inferior_handle selected();
  // The inferior the user knows by NUMBER; none when there is no such.
  static inferior_handle numbered(int number);
  // A new inferior with program and address spaces of its own.
  static inferior_handle add_with_own_spaces();

  explicit operator bool() const { return inf_ != nullptr; }
  auto operator<=>(const inferior_handle &) const = default;
  inferior *get() const { return inf_; }

  int number() const;
  int pid() const;  // 0 when no process runs
  bool was_attached() const;
  program_space_handle space() const;
  // The architecture its connection reported; none when none did.
  arch_handle arch() const;
  // The status its process exited with, when it told one.
  std::optional<int64_t> exit_code() const;
  // The environment its next process starts with.
  inferior_environment &environment() const;
  // One of its threads, or one that is not exited; none when none is.
  thread_handle any_thread() const;
  thread_handle any_live_thread() const;
  // Its thread whose target handle is HANDLE (LENGTH bytes); none when
  // no thread has it.
  thread_handle thread_with_target_handle(const uint8_t *handle, int length) const;

  void select() const;
  // Selects it, THREAD (one of its own; none: no thread) and its program
  // space.
  void select_with_thread(thread_handle thread) const;
  // Ends it; it must run no process.
  void remove() const;

 private:
  inferior *inf_ = nullptr;
};

// ---------------------------------------------------------------------------
// Threads.

enum class thread_run_state { stopped, running, exited };

class thread_handle {
 public:
  thread_handle() = default;
  explicit thread_handle(thread_info *thread) : thread_(thread) {}
  // Every thread of every inferior, exited ones too.
  static std::vector<thread_handle> all();
  // Whether any thread exists.
  static bool any();
  // Whether a thread is selected, its id, and which (none when none is).
  static bool any_selected();
  static ptid_t selected_ptid();
  static thread_handle selected();
  static void select_none();
  // The thread with PTID; none when there is no such.
  static thread_handle of_ptid(ptid_t ptid);
  // The thread the user knows by NUMBER (its global number); none when
  // there is no such.
  static thread_handle numbered(int number);

  explicit operator bool() const { return thread_ != nullptr; }
  auto operator<=>(const thread_handle &) const = default;
  thread_info *get() const { return thread_; }

  thread_run_state state() const;
  int number() const;  // within its inferior
  int global_number() const;
  ptid_t ptid() const;
  inferior_handle owner() const;
  // The signal that stopped it last.
  zek_signal stop_signal() const;
  // Whether it runs a function the user called in the program.
  bool in_inferior_call() const;
  // The name the user gave, if any; unset forgets it.
  const std::optional<std::string> &user_name() const;
  void set_user_name(std::optional<std::string> name) const;
  void select() const;

  // What the target stack says of it: whether it lives, the core it runs
  // on (-1: unknown), its handle (empty when it has none) and its name
  // (null when none).
  bool alive() const;
  int core() const;
  std::vector<uint8_t> target_handle() const;
  const char *target_name() const;
  // The stop reason of its finished command, as the machine interface
  // prints it; null when its command has not finished or it has none.
  const char *finished_command_reason() const;

 private:
  thread_info *thread_ = nullptr;
};

// ---------------------------------------------------------------------------
// Program spaces.

class program_space_handle {
 public:
  program_space_handle() = default;
  explicit program_space_handle(program_space *space) : space_(space) {}
  // Every program space, in creation order.
  static std::vector<program_space_handle> all();
  static program_space_handle selected();

  explicit operator bool() const { return space_ != nullptr; }
  auto operator<=>(const program_space_handle &) const = default;
  program_space *get() const { return space_; }

  // The object file of its program, or null; and all its object files in
  // list order.
  objfile *main_objfile() const;
  const std::vector<objfile *> &objfiles() const;
  // The file its program was loaded from; empty when none was.
  const std::string &exec_name() const;
  void select() const;

  // A slot of data each program space keeps for a front end; FORGET is
  // told when a space goes with what its slot holds.
  template <void (*Forget)(program_space_handle space, void *datum)>
  static registry_data *new_slot() {
    return new_slot_told(
        [](program_space *space, void *datum) { Forget(program_space_handle(space), datum); });
  }
  void *slot(registry_data *slot) const;
  void set_slot(registry_data *slot, void *datum) const;

 private:
  static registry_data *new_slot_told(void (*forget)(program_space *space, void *datum));
  program_space *space_ = nullptr;
};

// For the interface's symbol units: the selected program space and its
// object files.
program_space *selected_program_space();
const std::vector<objfile *> &program_space_objfiles(const program_space *space);
