// Per-command statistics (time, space, symbol tables) and their
// maintenance settings: one record per input command and one for start-up.
#pragma once

#include <chrono>
#include <cstdint>

// The symbol tables, compunits and blocks of every program space; the
// symbol-table layer installs the counter (the default leaves all zero).
class symtab_count_interface {
 public:
  virtual ~symtab_count_interface() = default;
  virtual void count(int *symtabs, int *compunits, int *blocks);
};
symtab_count_interface &symtab_count_hooks();

class scoped_command_stats {
 public:
  explicit scoped_command_stats(bool for_command);
  ~scoped_command_stats();
  scoped_command_stats(const scoped_command_stats &) = delete;
  scoped_command_stats &operator=(const scoped_command_stats &) = delete;

 private:
  void report();

  bool m_for_command;
  bool m_report_time = false;
  bool m_report_space = false;
  bool m_report_symtabs = false;
  int64_t m_start_cpu_time = 0;
  std::chrono::steady_clock::time_point m_start_wall_time;
  long m_start_space = 0;
  int m_start_symtabs = 0;
  int m_start_compunits = 0;
  int m_start_blocks = 0;
};

// The process break at entry, against which space is measured.
void record_process_break_at_start();
void set_stats_time_flag(int flag);
void set_stats_space_flag(int flag);
void _initialize_maint_stats();
