// Reading thread ids and thread-id lists, over the number and range
// readers of the command layer.
#include "zek/infrun/tid_parse.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/tid-parse";

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A number up to the trailer; 0 for text that is no number.  A negative
// number is an error naming the whole text.
int positive_number_trailer(const char **pp, int trailer, const char *whole) {
  int num = parse_number_with_trailer(pp, trailer);
  if (num < 0) raise_error("negative value: %s", whole);
  return num;
}

const char *skip_to_space(const char *p) {
  while (*p != '\0' && !is_space(*p)) ++p;
  return p;
}

const char *skip_spaces(const char *p) {
  while (is_space(*p)) ++p;
  return p;
}

}  // namespace

void error_invalid_thread_id(const char *text) { raise_error("Invalid thread ID: %s", text); }

thread_info *parse_thread_id(const char *tidstr, const char **end) {
  const char *p = tidstr;
  inferior *inf;
  bool explicit_inferior = false;
  if (const char *dot = std::strchr(tidstr, '.')) {
    int inf_num = positive_number_trailer(&p, '.', tidstr);
    if (inf_num == 0) error_invalid_thread_id(tidstr);
    inf = find_inferior_by_number(inf_num);
    if (inf == nullptr) raise_error("No inferior number '%d'", inf_num);
    explicit_inferior = true;
    p = dot + 1;
  } else {
    inf = current_inferior();
  }
  int thr_num = positive_number_trailer(&p, 0, tidstr);
  if (thr_num == 0) error_invalid_thread_id(tidstr);
  thread_info *found = nullptr;
  for (thread_info *tp : inf->threads)
    if (tp->per_inferior_num == thr_num) {
      found = tp;
      break;
    }
  if (found == nullptr) {
    if (inferior_qualified_thread_ids() || explicit_inferior)
      raise_error("Unknown thread %d.%d.", inf->number, thr_num);
    raise_error("Unknown thread %d.", thr_num);
  }
  if (end != nullptr) *end = p;
  return found;
}

bool thread_id_in_list(const char *list, int default_inferior, int inf_num, int thr_num) {
  if (list == nullptr || *list == '\0') return true;
  tid_range_parser parser(list, default_inferior);
  if (parser.finished()) error_invalid_thread_id(parser.cur_tok());
  while (!parser.finished()) {
    int inf, first, last;
    if (!parser.get_tid_range(&inf, &first, &last)) error_invalid_thread_id(parser.cur_tok());
    if (inf == inf_num && first <= thr_num && thr_num <= last) return true;
  }
  return false;
}

void tid_range_parser::init(const char *tidlist, int default_inferior) {
  m_state = STATE_INFERIOR;
  m_cur_tok = tidlist;
  m_inf_num = 0;
  m_qualified = false;
  m_default_inferior = default_inferior;
}

bool tid_range_parser::finished() const {
  switch (m_state) {
    case STATE_INFERIOR: {
      unsigned char c = static_cast<unsigned char>(*m_cur_tok);
      return c == '\0' || !(std::isdigit(c) || c == '$' || c == '*');
    }
    case STATE_THREAD_RANGE:
    case STATE_STAR_RANGE:
      return m_range_parser.finished_p();
  }
  zek_assert_not_reached("unhandled state");
}

const char *tid_range_parser::cur_tok() const {
  switch (m_state) {
    case STATE_INFERIOR:
      return m_cur_tok;
    case STATE_THREAD_RANGE:
    case STATE_STAR_RANGE:
      return m_range_parser.cur_tok();
  }
  zek_assert_not_reached("unhandled state");
}

void tid_range_parser::skip_range() {
  zek_assert_as(m_state == STATE_THREAD_RANGE || m_state == STATE_STAR_RANGE,
                "m_state == STATE_THREAD_RANGE || m_state == STATE_STAR_RANGE");
  zek_assert_as(m_range_parser.in_range(), "m_in_range");
  m_range_parser.skip_range();
  init(m_range_parser.cur_tok(), m_default_inferior);
}

bool tid_range_parser::next_tid_or_range(int *inf_num, int *thr_start, int *thr_end) {
  if (m_state == STATE_INFERIOR) {
    const char *space = skip_to_space(m_cur_tok);
    const char *p = m_cur_tok;
    while (p < space && *p != '.') ++p;
    if (p < space) {
      const char *dot = p;
      p = m_cur_tok;
      m_inf_num = positive_number_trailer(&p, '.', m_cur_tok);
      if (m_inf_num == 0) return false;
      m_qualified = true;
      p = dot + 1;
      if (is_space(*p)) return false;
    } else {
      m_inf_num = m_default_inferior;
      m_qualified = false;
      p = m_cur_tok;
    }
    m_range_parser.init(p);
    if (p[0] == '*' && (p[1] == '\0' || is_space(p[1]))) {
      m_range_parser.setup_range(1, INT_MAX, skip_spaces(p + 1));
      m_state = STATE_STAR_RANGE;
    } else {
      m_state = STATE_THREAD_RANGE;
    }
  }
  *inf_num = m_inf_num;
  // The range reader refuses a leading minus with its own words.
  const char *at = m_range_parser.cur_tok();
  if (!m_range_parser.in_range() && at[0] == '-' && std::isdigit(static_cast<unsigned char>(at[1])))
    raise_error("negative value: %s", m_cur_tok);
  *thr_start = m_range_parser.next_number();
  if (*thr_start < 0) raise_error("negative value: %s", m_cur_tok);
  if (*thr_start == 0) {
    m_state = STATE_INFERIOR;
    return false;
  }
  if (!m_range_parser.in_range()) {
    m_state = STATE_INFERIOR;
    m_cur_tok = m_range_parser.cur_tok();
    if (thr_end != nullptr) *thr_end = *thr_start;
  }
  if (thr_end != nullptr && (m_state == STATE_THREAD_RANGE || m_state == STATE_STAR_RANGE)) {
    *thr_end = m_range_parser.end_value();
    skip_range();
  }
  return *inf_num != 0 && *thr_start != 0;
}

bool tid_range_parser::get_tid_range(int *inf_num, int *thr_start, int *thr_end) {
  zek_assert_as(inf_num != nullptr && thr_start != nullptr && thr_end != nullptr,
                "inf_num != NULL && thr_start != NULL && thr_end != NULL");
  return next_tid_or_range(inf_num, thr_start, thr_end);
}

bool tid_range_parser::get_tid(int *inf_num, int *thr_num) {
  zek_assert_as(inf_num != nullptr && thr_num != nullptr, "inf_num != NULL && thr_num != NULL");
  return next_tid_or_range(inf_num, thr_num, nullptr);
}
