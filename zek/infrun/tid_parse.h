// Thread ids ("THR", "INF.THR") and thread-id lists (items "THR",
// "THR1-THR2", "INF.THR", "INF.THR1-THR2", "*", "INF.*"): the parsers
// that read them and look threads up.  They print nothing.
#pragma once

#include "zek/cli/cli_utils.h"

struct thread_info;

[[noreturn]] void error_invalid_thread_id(const char *text);

// The thread a thread id names; *end, when given, is set after the number.
thread_info *parse_thread_id(const char *tidstr, const char **end);

// True when the list is null or empty, or an item names the thread.
bool thread_id_in_list(const char *list, int default_inferior, int inf_num, int thr_num);

class tid_range_parser {
 public:
  tid_range_parser() = default;
  tid_range_parser(const char *tidlist, int default_inferior) { init(tidlist, default_inferior); }

  void init(const char *tidlist, int default_inferior);
  bool finished() const;
  const char *cur_tok() const;
  // A whole item: its inferior and the first and last thread numbers.
  bool get_tid_range(int *inf_num, int *thr_start, int *thr_end);
  // One thread at a time, walking ranges number by number.
  bool get_tid(int *inf_num, int *thr_num);
  bool in_thread_range() const { return m_state == STATE_THREAD_RANGE; }
  bool in_star_range() const { return m_state == STATE_STAR_RANGE; }
  bool qualified() const { return m_qualified; }
  void skip_range();

 private:
  bool next_tid_or_range(int *inf_num, int *thr_start, int *thr_end);

  enum parse_state { STATE_INFERIOR, STATE_THREAD_RANGE, STATE_STAR_RANGE };
  parse_state m_state = STATE_INFERIOR;
  const char *m_cur_tok = nullptr;
  number_or_range_parser m_range_parser;
  int m_inf_num = 0;
  bool m_qualified = false;
  int m_default_inferior = 0;
};
