// Inferiors, their threads and the program spaces, as the front ends list,
// read and select them.  A handle keeps the record's identity and finds
// the record by it on each use: none (false) once the record is freed.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zek/api/handles.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class inferior_environment;
class object_file;
struct registry_data;
namespace zek::observers {
struct token;
}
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
  // Every inferior, in creation order.
  static std::vector<inferior_handle> all();
  // The selected inferior; never none.
  static inferior_handle selected();
  // The inferior the user knows by NUMBER; none when there is no such.
  static inferior_handle numbered(int number);
  // A new inferior with program and address spaces of its own.
  static inferior_handle add_with_own_spaces();
  // The inferior whose identity() is IDENTITY; none when it is gone.
  static inferior_handle identified(unsigned long identity);

  explicit operator bool() const;
  // Compared as the same inferior, whether or not it is still there.
  auto operator<=>(const inferior_handle &) const = default;
  // What tells it apart from every other inferior of the process (its
  // number starts again with a session); 0 for none.
  unsigned long identity() const { return identity_; }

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
  unsigned long identity_ = 0;
};

// ---------------------------------------------------------------------------
// Threads.

enum class thread_run_state { stopped, running, exited };

class thread_handle {
 public:
  thread_handle() = default;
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
  // The thread whose identity() is IDENTITY; none when it is gone.
  static thread_handle identified(unsigned long identity);

  explicit operator bool() const;
  // Compared as the same thread, whether or not it is still there.
  auto operator<=>(const thread_handle &) const = default;
  // What tells it apart from every other thread of the process (global
  // numbers start again with a new process); 0 for none.
  unsigned long identity() const { return identity_; }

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
  unsigned long identity_ = 0;
};

// The observers of inferiors and threads, told with handles: F is attached
// as the observer of EVENT under TOKEN (support/observable.h detaches it).
// The record is still there while it is told.
enum class inferior_change { added, appeared, exited, removed };
void observe_inferiors(inferior_change change, std::function<void(inferior_handle)> f,
                       const zek::observers::token *token = nullptr);
// A thread made, and one that exited (SILENT: without the notice).
void observe_new_threads(std::function<void(thread_handle)> f,
                         const zek::observers::token *token = nullptr);
void observe_thread_exits(std::function<void(thread_handle, bool silent)> f,
                          const zek::observers::token *token = nullptr);
// Memory the debugger wrote in an inferior, LENGTH bytes from ADDRESS.
void observe_memory_writes(
    std::function<void(inferior_handle, uint64_t address, int64_t length, const uint8_t *bytes)> f,
    const zek::observers::token *token = nullptr);
// A recording started (STARTED) or stopped in an inferior, with its METHOD
// and FORMAT (null when none).
void observe_recordings(
    std::function<void(inferior_handle, bool started, const char *method, const char *format)> f,
    const zek::observers::token *token = nullptr);

// ---------------------------------------------------------------------------
// Program spaces.

class program_space_handle {
 public:
  program_space_handle() = default;
  // Every program space, in creation order.
  static std::vector<program_space_handle> all();
  static program_space_handle selected();
  // The space object file OF belongs to; none when it belongs to none.
  static program_space_handle of_object_file(object_file of);
  // The space whose identity() is IDENTITY; none when it is gone.
  static program_space_handle identified(unsigned long identity);

  explicit operator bool() const;
  // Compared as the same space, whether or not it is still there.
  auto operator<=>(const program_space_handle &) const = default;
  // What tells it apart from every other program space of the process; 0
  // for none.
  unsigned long identity() const { return identity_; }

  // The object file of its program (none when none), and all its object
  // files in list order.
  object_file main_objfile() const;
  std::vector<object_file> objfiles() const;
  // The file its program was loaded from; empty when none was.
  const std::string &exec_name() const;
  void select() const;

  // A slot of data each program space keeps for a front end; FORGET is
  // told when a space goes (still there while it is told) with what its
  // slot holds.  A process makes a few: each for its life.
  static registry_data *new_slot(void (*forget)(program_space_handle space, void *datum));
  void *slot(registry_data *slot) const;
  void set_slot(registry_data *slot, void *datum) const;

 private:
  unsigned long identity_ = 0;
};
