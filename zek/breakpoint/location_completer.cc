// The completer of location specs: "-probe" options, explicit options and
// their values, linespecs, and "*ADDRESS" as an expression.
#include "zek/breakpoint/location_completer.h"

#include <cstring>
#include <memory>

#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/line_location_lexer.h"
#include "zek/breakpoint/location.h"
#include "zek/symtab/symbol_completer.h"
#include "zeksupport/errors.h"

// Turns a partly typed location into completions, moving the tracker's custom word point forward
// so that an offer replaces just the last word. The entry point steps over a probe keyword, then
// has the explicit options read into a location and an info record. Those decide the path: text
// left after the options, an option or value at the end, or no option at all, which leads to an
// address or linespec. Option names come last, as a fallback from the word point saved after the
// probe keyword. The tracker is shared by these steps, so the order of its moves matters.
static const char zek_source_file[] = "zek/completer";

namespace {

const char *const probe_options[] = {"-probe", "-probe-stap", "-probe-dtrace", nullptr};
// complete_explicit_option switches on positions in this table (0 is -source, 4 is -label), so
// reordering the entries means renumbering its cases.
const char *const explicit_options[] = {"-source", "-function", "-qualified",
                                        "-line",   "-label",    nullptr};

void complete_on_texts_with_prefix(completion_tracker &tracker, const char *const *texts,
                                   const char *text) {
  // An empty text has length 0 and so matches the whole table; "-l" against explicit_options gives
  // "-line" and "-label".
  size_t length = std::strlen(text);
  for (int i = 0; texts[i]; ++i)
    if (std::strncmp(texts[i], text, length) == 0) tracker.add_completion_text(texts[i]);
}

void complete_on_all(completion_tracker &tracker, const char *const *texts) {
  for (int i = 0; texts[i]; ++i) tracker.add_completion_text(texts[i]);
}

// An address ("*EXPR") is an expression; a line location goes to the location
// parser's completer.
void complete_address_or_linespec(completion_tracker &tracker, const char *text,
                                  symbol_name_match_type match_type) {
  if (*text == '*') {
    // The word point moves together with text, past the star, so that the star is not part of the
    // word being replaced.
    tracker.advance_custom_word_point_by(1);
    ++text;
    const char *word = advance_to_expression_word(tracker, text);
    complete_expression_or_symbols(tracker, text, word);
    return;
  }
  complete_linespec(tracker, text, match_type);
}

void offer_options_and_keywords(completion_tracker &tracker) {
  complete_on_all(tracker, explicit_options);
  complete_on_all(tracker, linespec_keywords);
}

// The value of the last explicit option, or the option itself.
void complete_explicit_option(completion_tracker &tracker, const explicit_location_spec &location,
                              const char *text, const explicit_completion_info &info) {
  if (*text != '-') return;
  // A second pointer moves past the option name; text has to stay on the dash, since an unfinished
  // option is completed from there.
  const char *value = text;
  int option = skip_completion_keyword(tracker, explicit_options, &value);
  if (option == -1) {
    complete_on_texts_with_prefix(tracker, explicit_options, text);
    return;
  }
  // With both quotes known the value is closed, so the file, function and label lists below are
  // not consulted. The character after the closing quote decides: the end of the text, a blank, or
  // anything else, which yields no completions.
  if (info.quoted_arg_start && info.quoted_arg_end) {
    if (info.quoted_arg_end[1] == '\0') {
      // The cursor is on the closing quote: the value is taken as typed.
      tracker.add_completion_text(value);
    } else if (info.quoted_arg_end[1] == ' ') {
      tracker.advance_custom_word_point_by(static_cast<int>(std::strlen(value)));
      complete_on_all(tracker, linespec_keywords);
      complete_on_all(tracker, explicit_options);
    }
    return;
  }
  bool value_expected = true;
  const char *source =
      location.source_filename.empty() ? nullptr : location.source_filename.c_str();
  switch (option) {
    case 0:
      add_completion_list(tracker, complete_source_file_names(location.source_filename.c_str()));
      break;
    case 1:
      complete_linespec_function(tracker, location.function_name.c_str(),
                                 location.func_name_match_type, source);
      break;
    case 2:
      // -qualified takes no value, so the code below goes straight to what may follow it.
      value_expected = false;
      break;
    case 3:
      break;
    case 4:
      complete_linespec_label(tracker, source, location.function_name.c_str(),
                              location.func_name_match_type, location.label_name.c_str());
      break;
    default:
      zek_assert_not_reached("unhandled explicit_location_match_type");
  }
  // Has to come after the switch: the candidates it collected are dropped when the value matches
  // the saved word, and the next offers start a new word after the value.
  if (!value_expected || tracker.matches_saved_word(value)) {
    tracker.discard_completions();
    tracker.advance_custom_word_point_by(static_cast<int>(std::strlen(value)));
    offer_options_and_keywords(tracker);
    return;
  }
  if (tracker.have_completions()) return;
  size_t length = std::strlen(value);
  if (length == 0) return;
  // With the value "main thr" the last blank is at index 4, so the word point moves by 5 and "thr"
  // is completed to "thread".
  if (value[length - 1] != ' ' && std::strchr(value, ' ')) {
    const char *last = std::strrchr(value, ' ') + 1;
    tracker.advance_custom_word_point_by(static_cast<int>(last - value));
    complete_on_texts_with_prefix(tracker, linespec_keywords, last);
  } else if (value[length - 1] == ' ') {
    // With the value "12 " the point moves by 3, to an empty word where a keyword or another
    // option may start.
    tracker.advance_custom_word_point_by(static_cast<int>(length));
    complete_on_all(tracker, linespec_keywords);
    complete_on_all(tracker, explicit_options);
  }
}

}  // namespace

void location_spec_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                             const char *) {
  int found_probe = -1;
  // When a probe keyword is skipped, text moves with it, so option_text and saved_point below
  // describe what follows the keyword.
  if (text[0] == '-' && text[1] == 'p')
    found_probe = skip_completion_keyword(tracker, probe_options, &text);
  const char *option_text = text;
  int saved_point = tracker.custom_word_point();

  const char *copy = text;
  explicit_completion_info info;
  std::unique_ptr<explicit_location_spec> location =
      parse_explicit_location_for_completion(&copy, &info);

  // An opening quote without its partner: the tracker learns which quote is open, and the word
  // starts one character later, inside it.
  if (info.quoted_arg_start && !info.quoted_arg_end) {
    tracker.set_quote_char(*info.quoted_arg_start);
    tracker.advance_custom_word_point_by(1);
  }

  if (info.saw_explicit_location_option) {
    // Text remains after the options, so it is a keyword being typed or, once a keyword has been
    // passed, the expression after it.
    if (*copy != '\0') {
      tracker.advance_custom_word_point_by(static_cast<int>(copy - text));
      text = copy;
      if (skip_completion_keyword(tracker, linespec_keywords, &text) == -1) {
        complete_on_texts_with_prefix(tracker, linespec_keywords, text);
      } else {
        const char *word = advance_to_expression_word(tracker, text);
        complete_expression_or_symbols(tracker, text, word);
      }
    } else {
      // For "-source a.c -fun" the last option starts at offset 12, so the word point moves by 12
      // and "-fun" is what gets completed.
      tracker.advance_custom_word_point_by(static_cast<int>(info.last_option - text));
      complete_explicit_option(tracker, *location, info.last_option, info);
    }
  } else {
    complete_address_or_linespec(tracker, text, symbol_name_match_wild);
  }

  // An unmoved word point means that nothing before claimed a later word, so option names still
  // fit here. The point is put back first, because a failed attempt may have moved it. Probe
  // options are left out once one has been given.
  if ((*option_text == '-' || *option_text == '\0') &&
      (!tracker.have_completions() || tracker.custom_word_point() == saved_point)) {
    tracker.set_custom_word_point(saved_point);
    if (found_probe < 0) complete_on_texts_with_prefix(tracker, probe_options, option_text);
    complete_on_texts_with_prefix(tracker, explicit_options, option_text);
  }
}

void location_spec_completer_brkchars(cmd_list_element *c, completion_tracker &tracker,
                                      const char *text, const char *) {
  // Must be set before the completer runs, as its results depend on the custom word point. The
  // completer ignores its word argument, hence the null.
  tracker.set_use_custom_word_point(true);
  location_spec_completer(c, tracker, text, nullptr);
}

namespace {

// The word of a location is found by the location parser itself.
class location_word_break final : public completer_word_break_interface {
 public:
  completer_handle_brkchars_ftype word_break_function(completer_ftype completer) override {
    return completer == location_spec_completer ? location_spec_completer_brkchars : nullptr;
  }
};

}  // namespace

void _install_location_completer() {
  static location_word_break answers;
  install_hooks<completer_word_break_interface>(answers);
}
