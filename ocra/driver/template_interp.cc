// The spec language interpreter: words and commands built from spec text,
// file-name and switch substitutions, brace-group conditions, temporary
// names, self specs and the marking of switches that specs mention.
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/argv.h"
#include "libmoru/safe_ctype.h"
#include "libmoru/written_file.h"
#include "ocra/driver/driver.h"

namespace {

// Appends one finished word to argbuf and, if either flag asks for it, registers the file it names
// for deletion. Both 1 and 2 in delete_always count as true, so the values set by the
// temporary-name directives and by %d need no mapping.
void store_word(const std::string &arg, int delete_always, bool delete_failure) {
  driver_state &d = driver();
  d.argbuf.push_back(arg);
  if (delete_always || delete_failure) {
    const char *p = arg.c_str();
    // A word that starts with "-" may carry its file name after the last "=": "-aux=/tmp/x.s"
    // registers "/tmp/x.s". With no "=" the whole word is registered.
    if (arg[0] == '-') {
      const char *eq = strrchr(p, '=');
      if (eq) p = eq + 1;
    }
    register_temp_file(p, delete_always != 0, delete_failure);
  }
}

// These flags describe the word being built, and finish_word reads them without resetting them.
// Callers therefore finish the word first and clear afterwards; the other order would drop the
// word's marks, and no clearing would pass them on to the next word.
void clear_word_flags() {
  driver_state &d = driver();
  d.delete_this_arg = 0;
  d.this_is_output_file = false;
  d.this_is_library_file = false;
  d.this_is_linker_script = false;
}

}  // namespace

std::string write_temp_response_file(const std::vector<std::string> &words) {
  driver_state &d = driver();
  std::string name = make_temp_file("");
  std::vector<char *> argv;
  // The pointers borrow the storage of words, so they hold only during this call. The closing null
  // is the one sign of the end that the writer gets, since no count is passed.
  for (const std::string &w : words) argv.push_back(const_cast<char *>(w.c_str()));
  argv.push_back(nullptr);
  FILE *f = fopen(name.c_str(), "w");
  if (!f) fatal_error("could not open temporary response file %s", name.c_str());
  if (write_argument_vector(argv.data(), f) != 0)
    fatal_error("could not write to temporary response file %s", name.c_str());
  // Buffered text may reach the disk only at the close, so a full disk can first show up here.
  if (fclose(f) != 0) fatal_error("could not close temporary response file %s", name.c_str());
  // Registered for deletion after success as well as failure, unless temporaries are to be kept.
  if (!d.save_temps_flag) register_temp_file(name.c_str(), true, true);
  return name;
}

namespace {

// Writes words to a response file and stores "@name" in their place.
void write_response_file(const std::vector<std::string> &words) {
  // No deletion flags are passed: the file was registered when it was written, and store_word
  // would register the name with the "@" in front.
  store_word("@" + write_temp_response_file(words), 0, false);
}

bool is_directory(const std::string &path, bool linker) {
  // For the linker the two standard library directories count as no directory, with or without the
  // final slash, so %D emits no -L for them.
  if (linker && (path == "/lib/" || path == "/usr/lib/" || path == "/lib" || path == "/usr/lib"))
    return false;
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Emits an option with each existing directory of a search path.
void spec_path_options(const search_path *path, bool do_multi, const char *option,
                       const char *append, bool separate, bool linker) {
  std::vector<std::string> seen;
  walk_search_path(path, do_multi, [&](const std::string &dir) {
    std::string full = dir + append;
    if (!is_directory(full, linker)) return false;
    // The final slash goes before the duplicate test, so "/a/" and "/a" yield one option. The
    // length test keeps the root "/" from becoming empty.
    if (full.size() > 1 && full.back() == '/') full.pop_back();
    for (const std::string &s : seen)
      if (s == full) return false;
    seen.push_back(full);
    // The option and the directory are passed with inswitch 1, so a "%" or a space in a path stays
    // plain text; the single spaces are passed with 0 so that they end the word. With separate the
    // result is two words, "-isystem" and "/a/include"; without it one, "-L/a".
    interpret_spec(option, 1, nullptr);
    if (separate) interpret_spec(" ", 0, nullptr);
    interpret_spec(full.c_str(), 1, nullptr);
    interpret_spec(" ", 0, nullptr);
    return false;
  });
}

// Tells whether switch n still counts, or is overridden by a later one. The answer is kept in
// live_cond, so the search through later switches runs at most once for each switch that gets an
// answer there.
bool switch_is_live(size_t n, int prefix_length) {
  driver_state &d = driver();
  saved_switch &sw = d.switches[n];
  // Any bit set here settles the matter. A switch that %< marked before its first test has
  // SW_IGNORE but no SW_LIVE and so counts as dead; one that was found live earlier still matches
  // conditions, and emit_switch is what keeps it from being output.
  if (sw.live_cond != 0)
    return (sw.live_cond & SW_LIVE) && !(sw.live_cond & SW_FALSE) &&
           !(sw.live_cond & SW_IGNORE_ALWAYS);
  // A prefix of zero or one character, as in %{f*}, takes in switches without looking for later
  // opposites, and nothing is cached, so a longer atom can still run the full test. Exact tests
  // from switch_matches pass -1 and do not stop here.
  if (prefix_length >= 0 && prefix_length <= 1) return true;
  const std::string name = sw.text;
  switch (name[0]) {
    case 'O':
      // The last -O wins: with "-O2 -O0" the first is dead. It is also marked validated, whether
      // or not it is known, because no spec will output it any more.
      for (size_t i = n + 1; i < d.switches.size(); i++)
        if (d.switches[i].text[0] == 'O') {
          d.switches[n].validated = true;
          d.switches[n].live_cond = SW_FALSE;
          return false;
        }
      break;
    case 'W':
    case 'f':
    case 'm':
    case 'g':
      // A negative form loses to a later positive one: "fno-x" is dead when "fx" follows. The
      // comparison sets the other text from its second character against this one from its fifth,
      // here "x" with "x".
      if (name.compare(1, 3, "no-") == 0) {
        for (size_t i = n + 1; i < d.switches.size(); i++)
          if (d.switches[i].text[0] == name[0] &&
              d.switches[i].text.compare(1, std::string::npos, name, 4) == 0) {
            if (d.switches[n].known) d.switches[n].validated = true;
            d.switches[n].live_cond = SW_FALSE;
            return false;
          }
      } else {
        // The reverse case: "fx" is dead when "fno-x" follows. Only later switches are searched,
        // so the last of a pair stays live. An overridden switch is marked validated only if it is
        // known.
        for (size_t i = n + 1; i < d.switches.size(); i++) {
          const std::string &o = d.switches[i].text;
          if (o[0] == name[0] && o.compare(1, 3, "no-") == 0 &&
              o.compare(4, std::string::npos, name, 1) == 0) {
            if (d.switches[n].known) d.switches[n].validated = true;
            d.switches[n].live_cond = SW_FALSE;
            return false;
          }
        }
      }
      break;
    default:
      break;
  }
  // The default branch and a search without a hit both end here, so the next call is answered from
  // live_cond.
  d.switches[n].live_cond |= SW_LIVE;
  return true;
}

// Outputs a switch as "-text" followed by its arguments as separate words. With omit_first_word
// only the arguments are output, because process_brace_body has already built the first word from
// the body and the %* text.
void emit_switch(size_t n, bool omit_first_word) {
  driver_state &d = driver();
  if (d.switches[n].live_cond & SW_IGNORE) return;
  if (!omit_first_word) {
    interpret_spec("-", 0, nullptr);
    std::string text = d.switches[n].text;
    interpret_spec(text.c_str(), 1, nullptr);
  }
  // The text and arguments are copied before being interpreted, and the switch is looked up again
  // at the end, so the loop does not rely on references into the switch list.
  std::vector<std::string> args = d.switches[n].args;
  for (const std::string &arg : args) {
    interpret_spec(" ", 0, nullptr);
    if (d.suffix_subst) {
      std::string subst = d.suffix_subst;
      size_t slash = arg.rfind('/');
      size_t dot = arg.rfind('.');
      std::string stem = arg;
      // Only a dot in the last path component starts a suffix. With ".o" set, "src/a.c" becomes
      // "src/a.o", while "dir.d/file" becomes "dir.d/file.o" because its dot comes before the
      // slash.
      if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        stem = arg.substr(0, dot);
      interpret_spec(stem.c_str(), 1, nullptr);
      interpret_spec(subst.c_str(), 1, nullptr);
    } else {
      interpret_spec(arg.c_str(), 1, nullptr);
    }
  }
  // Ends the last word, so the next text in the spec starts a new one.
  interpret_spec(" ", 0, nullptr);
  driver().switches[n].validated = true;
}

bool atom_char(char c) {
  return sch_isidnum(c) || c == '-' || c == '+' || c == '=' || c == ',' || c == '.' || c == '@';
}

// First half of the %{a&b} form: it only flags the matches. Output waits until all atoms of the
// group are read, so that it follows the order of the command line and not that of the spec.
void mark_matching_switches(const char *atom, const char *end_atom, bool starred) {
  driver_state &d = driver();
  size_t len = static_cast<size_t>(end_atom - atom);
  for (size_t i = 0; i < d.switches.size(); i++) {
    const std::string &t = d.switches[i].text;
    // A text shorter than the atom compares unequal, so this is a plain prefix test; without a
    // star the lengths must agree too. The atom's length is passed even for an exact match, so a
    // one-letter atom skips the search for overriding switches.
    if (t.compare(0, len, atom, len) == 0 && (starred || t.size() == len) &&
        switch_is_live(i, static_cast<int>(len)))
      d.switches[i].ordering = true;
  }
}

void process_marked_switches() {
  driver_state &d = driver();
  for (size_t i = 0; i < d.switches.size(); i++)
    if (d.switches[i].ordering) {
      // Cleared as it is used, so the next group in the spec starts with no marks.
      d.switches[i].ordering = false;
      emit_switch(i, false);
    }
}

// Both sides come without the dot: set_input stores the text after it, and the caller has stepped
// over the one in the atom.
bool input_suffix_matches(const char *atom, const char *end_atom) {
  return driver().input_suffix == std::string(atom, end_atom);
}

// Matches the atom against the chosen compiler entry's suffix less its first character. When no
// entry is chosen, nothing matches.
bool input_spec_matches(const char *atom, const char *end_atom) {
  const compiler_entry *c = driver().input_file_compiler;
  return c && std::string(c->suffix + 1) == std::string(atom, end_atom);
}

const char *call_spec_function(const char *p, bool *retval_nonnull, const char *soft_matched_part);
const char *process_brace_body(const char *p, const char *atom, const char *end_atom, bool starred,
                               bool matched);

const char *expand_braced_spec(const char *p) {
  // P stands just after the "{". Two forms exist that cannot be mixed: "%{a&b}" outputs the
  // switches themselves, and "%{a|b:X;c:Y;:Z}" picks a body. The result is the position after the
  // closing "}", or null when a body or a spec function failed. Bad syntax is fatal.
  const char *orig = p;
  const char *atom = nullptr, *end_atom = nullptr;
  const char *d_atom = nullptr, *d_end_atom = nullptr;
  bool a_must_be_last = false, ordered_set = false, disjunct_set = false;
  bool disj_matched = false, disj_starred = true, n_way_choice = false, n_way_matched = false;
  auto skip_white = [&]() {
    while (*p == ' ' || *p == '\t') p++;
  };
  auto invalid = [&]() { fatal_error("braced spec %qs is invalid at %qc", orig, *p); };
  do {
    if (a_must_be_last) invalid();
    bool a_matched = false, a_is_suffix = false, a_is_spectype = false, a_is_starred = false,
         a_is_negated = false;
    skip_white();
    if (*p == '!') p++, a_is_negated = true;
    skip_white();
    if (*p == '%' && p[1] == ':') {
      atom = nullptr;
      end_atom = nullptr;
      // The function runs as soon as it is read, even when an earlier atom or alternative has
      // already decided the choice. Its atom stays null, which marks a_matched as already set.
      p = call_spec_function(p + 2, &a_matched, nullptr);
      if (!p) return nullptr;
    } else {
      if (*p == '.')
        p++, a_is_suffix = true;
      else if (*p == ',')
        p++, a_is_spectype = true;
      atom = p;
      while (atom_char(*p)) p++;
      if (p == atom && *p == '*') invalid();
      end_atom = p;
      if (*p == '*') p++, a_is_starred = true;
    }
    skip_white();
    switch (*p) {
      case '&':
      case '}':
        ordered_set = true;
        // Outputting switches makes sense only for named ones, so negation, suffix and language
        // tests and empty atoms are refused here, as is a group that already used "|" or ":".
        if (disjunct_set || n_way_choice || a_is_negated || a_is_suffix || a_is_spectype ||
            atom == end_atom)
          invalid();
        mark_matching_switches(atom, end_atom, a_is_starred);
        if (*p == '}') process_marked_switches();
        break;
      case '|':
      case ':':
        disjunct_set = true;
        if (ordered_set) invalid();
        // An empty atom is the default branch of a choice, as in the last part of "%{a:X;b:Y;:Z}".
        // It needs at least one earlier alternative, takes no "|" or modifiers, and nothing may
        // follow it. It matches only if no earlier alternative did.
        if (atom && atom == end_atom) {
          if (!n_way_choice || disj_matched || *p == '|' || a_is_negated || a_is_suffix ||
              a_is_spectype || a_is_starred)
            invalid();
          a_must_be_last = true;
          disj_matched = !n_way_matched;
          disj_starred = false;
        } else {
          if ((a_is_suffix || a_is_spectype) && a_is_starred) invalid();
          // The body may use %* only if every atom of its condition is starred. A spec function is
          // never starred, so its null atom cannot reach the %* loop in process_brace_body.
          if (!a_is_starred) disj_starred = false;
          // Once an atom or an earlier alternative has matched, later switch, suffix and language
          // tests are skipped.
          if (!disj_matched && !n_way_matched) {
            if (!atom) {
              // set by the spec function
            } else if (a_is_suffix) {
              a_matched = input_suffix_matches(atom, end_atom);
            } else if (a_is_spectype) {
              a_matched = input_spec_matches(atom, end_atom);
            } else {
              a_matched = switch_matches(atom, end_atom, a_is_starred);
            }
            if (a_matched != a_is_negated) {
              disj_matched = true;
              // The atom that matched is kept, since the body's %* stands for what follows that
              // atom in each switch.
              d_atom = atom;
              d_end_atom = end_atom;
            }
          }
        }
        if (*p == ':') {
          // The body is read even when it is not chosen, because its end must be found and its
          // syntax checked; only the last argument decides whether it runs.
          p = process_brace_body(p + 1, d_atom, d_end_atom, disj_starred,
                                 disj_matched && !n_way_matched);
          if (!p) return nullptr;
          if (*p == ';') {
            n_way_choice = true;
            // Remembers a hit across alternatives. With only -b given, "%{a:X;b:Y;:Z}" misses a,
            // runs Y and sets this, and the default then finds it set and skips Z. The
            // per-alternative state starts afresh for the next condition.
            n_way_matched |= disj_matched;
            disj_matched = false;
            disj_starred = true;
            d_atom = d_end_atom = nullptr;
          }
        }
        break;
      default:
        invalid();
    }
  } while (*p++ != '}');
  return p;
}

// The "}" that closes the "{" at OPEN, or null when the text ends first.
// The first question about a text records every brace it passes, so each
// character is looked at once however deep the braces go.
const char *closing_brace(const char *open) {
  // OPEN must point at a "{" inside the text whose table is current. The keys are addresses, so a
  // table is valid only while that text stays in place unchanged.
  std::unordered_map<const char *, const char *> &close = *driver().brace_close;
  auto known = close.find(open);
  if (known != close.end()) return known->second;
  std::vector<const char *> opened;
  for (const char *p = open; *p; p++) {
    if (*p == '{') {
      auto seen = close.find(p);
      if (seen != close.end() && p != open) {
        // A nested brace already known to be unclosed means the ones around it are unclosed too,
        // so the scan can stop.
        if (seen->second == nullptr) break;
        p = seen->second;  // already matched inside
        continue;
      }
      opened.push_back(p);
    } else if (*p == '}') {
      close[opened.back()] = p;
      opened.pop_back();
      if (opened.empty()) return p;
    }
  }
  // What is still open at the end of the text is recorded as null, so asking again costs no second
  // scan.
  for (const char *o : opened) close[o] = nullptr;
  return nullptr;
}

const char *process_brace_body(const char *p, const char *atom, const char *end_atom, bool starred,
                               bool matched) {
  driver_state &d = driver();
  // Finds the end of the body, which is the first ";" or "}" outside nested braces, and runs the
  // body if matched. The result points at that character, so the caller can tell another
  // alternative from the end of the group.
  const char *body = p;
  bool have_subst = false;
  for (;;) {
    if (*p == '{') {
      // Nested groups are jumped over whole, so a ";" or a %* inside them belongs to them and not
      // to this body.
      p = closing_brace(p);
      if (p == nullptr) fatal_error("braced spec body %qs is invalid", body);
    } else if (*p == '}' || *p == ';') {
      break;
    } else if (*p == '%' && p[1] == '*') {
      have_subst = true;
    } else if (*p == '\0') {
      fatal_error("braced spec body %qs is invalid", body);
    }
    p++;
  }
  // Spaces before the terminator are layout only; left in, they would end the word and keep the
  // text after the group from joining it.
  const char *end_body = p;
  while (end_body > body && (end_body[-1] == ' ' || end_body[-1] == '\t')) end_body--;
  if (have_subst && !starred) fatal_error("braced spec body %qs is invalid", body);
  if (matched) {
    if (!have_subst) {
      // The body is run in place as a range and not as a copy, so the addresses in the brace table
      // still fit.
      if (interpret_spec_range(body, end_body, 0, nullptr) < 0) return nullptr;
    } else {
      size_t len = static_cast<size_t>(end_atom - atom);
      // With %* the body runs once for each live switch that starts with the atom. For
      // "%{fx-*:-y-%*}" with -fx-1 and -fx-2 the rest is "1", then "2", giving "-y-1" and "-y-2".
      for (size_t i = 0; i < d.switches.size(); i++) {
        if (d.switches[i].text.compare(0, len, atom, len) == 0 &&
            switch_is_live(i, static_cast<int>(len))) {
          std::string rest = d.switches[i].text.substr(len);
          if (interpret_spec_range(body, end_body, 0, rest.c_str()) < 0) return nullptr;
          emit_switch(i, true);
          // A suffix set by "%." in the body applies to the arguments of this one switch, so it is
          // dropped before the next.
          d.suffix_subst = nullptr;
        }
      }
    }
  }
  return p;
}

const char *call_spec_function(const char *p, bool *retval_nonnull, const char *soft_matched_part) {
  driver_state &d = driver();
  // While this count is above zero, interpret_spec_range finishes the pending word at the end of
  // its text, so a function result needs no trailing space. Both normal exits lower it again.
  d.processing_spec_function++;
  const char *endp = p;
  while (*endp && *endp != '(') {
    if (!(sch_isalnum(*endp) || *endp == '-' || *endp == '_'))
      fatal_error("malformed spec function name");
    endp++;
  }
  if (*endp != '(' || endp == p) fatal_error("no arguments for spec function");
  std::string func(p, endp);
  const char *args_start = ++endp;
  // Parentheses inside the arguments are counted, so "f(a(b)c)" passes "a(b)c" and stops at the
  // outer one.
  int depth = 0;
  for (; *endp; endp++) {
    if (*endp == '(')
      depth++;
    else if (*endp == ')') {
      if (depth == 0) break;
      depth--;
    }
  }
  if (*endp != ')') fatal_error("malformed spec function arguments");
  std::string args(args_start, endp);
  endp++;
  const char *funcval = eval_spec_function(func.c_str(), args.c_str(), soft_matched_part);
  if (funcval && interpret_spec(funcval, 0, nullptr) < 0) {
    d.processing_spec_function--;
    return nullptr;
  }
  // Any non-null result is true as a condition, even an empty string that adds no words; null
  // means false and is not interpreted.
  if (retval_nonnull) *retval_nonnull = funcval != nullptr;
  d.processing_spec_function--;
  return endp;
}

// The run of "." and letters or digits after a temporary-name directive.
size_t temp_suffix_length(const char *p) {
  size_t n = 0;
  while (p[n] == '.' || sch_isalnum(p[n])) n++;
  return n;
}

// A name for %g, %u, %U, %j, %| or %m; returns the position after it.
const char *temp_name_directive(const char *p, char c, const char *spec) {
  driver_state &d = driver();
  if (c == 'j') {
    struct stat st;
    // %j means output nobody reads, so a writable /dev/null will do. The deletion mark is cleared
    // so that the device is not registered as a temporary. Otherwise %j goes on to a named file
    // below.
    if (!d.save_temps_flag && stat("/dev/null", &st) == 0 && !S_ISDIR(st.st_mode) &&
        access("/dev/null", W_OK) == 0) {
      d.word += "/dev/null";
      d.arg_going = true;
      d.delete_this_arg = 0;
      return p;
    }
  }
  // With pipes there is no file: the suffix text is still consumed, then %| gives "-" for standard
  // input or output and %m adds nothing.
  if ((c == '|' || c == 'm') && d.use_pipes) {
    p += temp_suffix_length(p);
    if (p[0] == '%' && p[1] == 'O') p += 2;
    if (c == '|') {
      d.word += "-";
      d.arg_going = true;
      d.delete_this_arg = 0;
    }
    return p;
  }
  size_t n = temp_suffix_length(p);
  std::string suffix(p, n);
  p += n;
  // "%O" may close the suffix: "%g.tmp%O" asks for ".tmp.o". A further dot, letter or digit after
  // it is refused.
  if (p[0] == '%' && p[1] == 'O') {
    p += 2;
    if (*p == '.' || sch_isalnum(*p)) fatal_error("spec %qs has invalid %<%%0%c%>", spec, *p);
    suffix += ".o";
  }
  if (d.compare_debug < 0) suffix = ".gk" + suffix;
  // A kept name that is one of the run's inputs (this one or another) gets a
  // true temporary instead, so that no input is overwritten.
  if (d.save_temps_prefix_set && !is_run_input((d.save_temps_prefix + suffix).c_str())) {
    note_written_file(d.save_temps_prefix + suffix);
    d.word += d.save_temps_prefix + suffix;
    d.arg_going = true;
    d.delete_this_arg = 0;
    return p;
  }
  if (d.save_temps_flag && !d.save_temps_prefix_set) {
    // The kept name drops the input's directory and suffix: for "dir/a.c" and ".s" it is "a.s" in
    // the current directory. If that is an input, by name or by same_file, control falls through
    // to a true temporary.
    std::string name = d.input_basename.substr(0, d.basename_length) + suffix;
    bool same = name == d.input_filename || is_run_input(name.c_str()) ||
                same_file(d.input_filename.c_str(), name.c_str());
    if (!same) {
      note_written_file(name);
      d.word += name;
      d.arg_going = true;
      d.delete_this_arg = 0;
      return p;
    }
  }
  bool unique = c == 'u' || c == 'U' || c == 'j';
  temp_name *found = nullptr;
  // Names are remembered by suffix and by kind. %g with one suffix gives the same file each time,
  // so one command can read what another wrote. %u, %U and %j share the other kind.
  for (temp_name &t : d.temp_names)
    if (t.suffix == suffix && t.unique == unique) {
      found = &t;
      break;
    }
  // %u and %j take a new file each time and store it as the latest, while %U reuses the latest one
  // and makes a file only if there is none yet.
  if (!found || c == 'u' || c == 'j') {
    std::string fresh = make_temp_file(suffix.c_str());
    if (found) {
      found->filename = fresh;
    } else {
      d.temp_names.insert(d.temp_names.begin(), temp_name{suffix, unique, fresh});
      // Inserting may move the stored records, so the pointer is taken afterwards.
      found = &d.temp_names.front();
    }
  }
  d.word += found->filename;
  d.arg_going = true;
  // The file is registered for deletion when finish_word stores the word, not here.
  d.delete_this_arg = 1;
  return p;
}

void emit_word_list(const std::vector<std::string> &words) {
  for (const std::string &w : words) {
    // The words are taken literally, so a "%" in a user's option is not read as a directive, and
    // an empty option still makes an empty word.
    interpret_spec(w.c_str(), 1, nullptr);
    interpret_spec(" ", 0, nullptr);
  }
}

}  // namespace

bool switch_matches(const char *atom, const char *end_atom, int starred) {
  driver_state &d = driver();
  size_t len = static_cast<size_t>(end_atom - atom);
  // Only a starred atom passes its length; -1 keeps an exact one-letter atom from skipping the
  // search for overriding switches.
  int plen = starred ? static_cast<int>(len) : -1;
  for (size_t i = 0; i < d.switches.size(); i++) {
    const std::string &t = d.switches[i].text;
    if (t.compare(0, len, atom, len) == 0 && (starred || t.size() == len) &&
        switch_is_live(i, plen))
      return true;
    // A -D or -U whose name is a separate argument is stored as text "D" with argument "foo". The
    // atom "Dfoo" must match it just as it matches "-Dfoo", so its tail "foo" is compared with
    // that argument.
    if (!d.switches[i].args.empty() && (t[0] == 'D' || t[0] == 'U') && len > 0 && t[0] == atom[0]) {
      const std::string &a = d.switches[i].args[0];
      if (a.compare(0, len - 1, atom + 1, len - 1) == 0 &&
          (starred || (t.size() == 1 && a.size() == len - 1)) &&
          switch_is_live(i, starred ? 1 : -1))
        return true;
    }
  }
  return false;
}

// Turns the text gathered in word into an entry of argbuf. It does nothing when no word is under
// way, so repeated spaces add no empty words; arg_going, not the text's length, decides, which
// lets a deliberately empty word through.
void finish_word() {
  driver_state &d = driver();
  if (!d.arg_going) return;
  std::string string = d.word;
  d.word.clear();
  d.arg_going = false;
  if (d.this_is_library_file) {
    // A library file that is not found keeps its plain name, whereas a linker script that is not
    // found is an error and its word is dropped.
    std::string full = search_file(&d.startfile_prefixes, string.c_str(), R_OK, true);
    if (!full.empty()) string = full;
  }
  if (d.this_is_linker_script) {
    std::string full = search_file(&d.startfile_prefixes, string.c_str(), R_OK, true);
    if (full.empty()) {
      diag_error("unable to locate default linker script %qs in the library search paths",
                 string.c_str());
      return;
    }
    store_word("--script", 0, false);
    string = full;
  }
  store_word(string, d.delete_this_arg, d.this_is_output_file);
  // The name is recorded after any search has replaced it, and %o later reads this list to find
  // the files to link.
  if (d.this_is_output_file) d.outfiles[d.input_file_number] = string;
}

// Runs a spec from a clean state and leaves the words of its last, unexecuted command in argbuf
// for the caller. The closing finish_word is needed because a spec need not end in a space.
int run_spec_string(const char *spec, const char *soft_matched_part) {
  driver_state &d = driver();
  d.argbuf.clear();
  d.word.clear();
  d.arg_going = false;
  clear_word_flags();
  d.input_from_pipe = false;
  d.suffix_subst = nullptr;
  int result = interpret_spec(spec, 0, soft_matched_part);
  finish_word();
  return result;
}

// Commands ended by a newline have already run inside the interpreter; this runs the one left
// over. A failure stops before that, and its value is returned.
int run_compiler_spec(const char *spec) {
  driver_state &d = driver();
  int value = run_spec_string(spec, nullptr);
  if (value == 0) {
    // A final "|" has no command after it to read the pipe, so it is dropped.
    if (!d.argbuf.empty() && d.argbuf.back() == "|") d.argbuf.pop_back();
    export_collect_options();
    if (!d.argbuf.empty()) value = run_commands();
  }
  return value;
}

int interpret_spec(const char *spec, int inswitch, const char *soft_matched_part) {
  // A text of its own: its own brace table, for as long as it runs.
  driver_state &d = driver();
  std::unordered_map<const char *, const char *> close;
  std::unordered_map<const char *, const char *> *outer = d.brace_close;
  // The outer table is put back afterwards. A shared one could give wrong answers, since a
  // short-lived string may occupy an address that an earlier string used.
  d.brace_close = &close;
  int value = interpret_spec_range(spec, nullptr, inswitch, soft_matched_part);
  d.brace_close = outer;
  return value;
}

int interpret_spec_range(const char *spec, const char *end, int inswitch,
                         const char *soft_matched_part) {
  // Returns 0 when the text was used up, -1 after a spec error, or the nonzero result of a failed
  // command. Output goes through shared state: characters collect in word, finish_word moves them
  // to argbuf, and a newline runs argbuf. Nested calls carry on with the same word, which is how
  // "%b%O" or a braced group can add to a word in progress.
  driver_state &d = driver();
  const char *p = spec;
  // Whether text is left at P: a range ends at END, a whole text at its null.
  auto more = [&]() { return (end == nullptr || p < end) && *p != '\0'; };
  // An empty literal must still count as a word, or an empty argument would vanish from the
  // command.
  if (inswitch && (p == end || *p == '\0')) d.arg_going = true;
  int c;
  while ((end == nullptr || p < end) && (c = static_cast<unsigned char>(*p++)) != 0) {
    // In this mode each character is copied as it is, spaces and "%" included.
    if (inswitch) {
      d.word += static_cast<char>(c);
      d.arg_going = true;
      continue;
    }
    switch (c) {
      case '\n':
        finish_word();
        // A command line that ends in "|" is joined to the next one when pipes are in use: argbuf
        // is kept and nothing runs yet. Without pipes the mark is removed and the command runs
        // now, leaving its output in a file.
        if (!d.argbuf.empty() && d.argbuf.back() == "|") {
          if (d.use_pipes) {
            d.input_from_pipe = true;
            break;
          }
          d.argbuf.pop_back();
        }
        export_collect_options();
        if (!d.argbuf.empty()) {
          int value = run_commands();
          if (value) return value;
        }
        d.argbuf.clear();
        d.arg_going = false;
        clear_word_flags();
        d.input_from_pipe = false;
        break;
      case '|':
        // The bar always becomes a word of its own; the space or newline after it stores it.
        finish_word();
        d.word = "|";
        d.arg_going = true;
        break;
      case '\t':
      case ' ':
        finish_word();
        clear_word_flags();
        break;
      case '\\':
        if (*p) {
          d.word += *p++;
          d.arg_going = true;
        }
        break;
      case '%': {
        char k = *p++;
        switch (k) {
          case '\0':
            fatal_error("spec %qs invalid", spec);
          case 'b':
          case 'B':
            if (d.save_temps_prefix_set)
              d.word += d.save_temps_prefix;
            else
              d.word += d.input_basename.substr(
                  0, k == 'b' ? d.basename_length : d.suffixed_basename_length);
            if (d.compare_debug < 0) d.word += ".gk";
            d.arg_going = true;
            break;
          case 'd':
            // Only marks the current word; the deletion is registered once the whole word is
            // known, so %d may come before the name.
            d.delete_this_arg = 2;
            break;
          case 'w':
            d.this_is_output_file = true;
            break;
          case 's':
            d.this_is_library_file = true;
            break;
          case 'T':
            d.this_is_linker_script = true;
            break;
          case 'V':
            // With its entry empty, this input adds nothing to the list that %o builds.
            d.outfiles[d.input_file_number].clear();
            break;
          case 'i':
            if (d.combine_inputs) {
              std::vector<std::string> names;
              for (input_record &in : d.infiles) {
                // All inputs that share the current compiler entry go into this one command and
                // are marked compiled. Those whose language is "*" are left out.
                if ((!in.language || strcmp(in.language, "*") != 0) &&
                    in.incompiler == d.input_file_compiler) {
                  names.push_back(in.name);
                  in.compiled = true;
                }
              }
              if (d.response_file_seen) {
                write_response_file(names);
              } else {
                for (const std::string &n : names) store_word(n, 0, false);
              }
            } else {
              d.word += d.input_filename;
              d.arg_going = true;
            }
            break;
          case 'I': {
            if (!d.multilib_dir.empty()) {
              interpret_spec("-imultilib", 1, nullptr);
              interpret_spec(" ", 0, nullptr);
              interpret_spec(d.multilib_dir.c_str(), 1, nullptr);
              interpret_spec(" ", 0, nullptr);
            }
            if (!d.multiarch_dir.empty()) {
              interpret_spec("-imultiarch", 1, nullptr);
              interpret_spec(" ", 0, nullptr);
              interpret_spec(d.multiarch_dir.c_str(), 1, nullptr);
              interpret_spec(" ", 0, nullptr);
            }
            if (!d.install_prefix.empty()) {
              interpret_spec("-iprefix", 1, nullptr);
              interpret_spec(" ", 0, nullptr);
              interpret_spec(d.install_prefix.c_str(), 1, nullptr);
              interpret_spec(" ", 0, nullptr);
            }
            if (d.target_system_root_changed ||
                (d.sysroot_set && !d.target_sysroot_hdrs_suffix.empty())) {
              interpret_spec("-isysroot", 1, nullptr);
              interpret_spec(" ", 0, nullptr);
              std::string root = d.sysroot + d.target_sysroot_hdrs_suffix;
              interpret_spec(root.c_str(), 1, nullptr);
              interpret_spec(" ", 0, nullptr);
            }
            spec_path_options(&d.include_prefixes, false, "-isystem", "include", true, false);
            std::string fixed = "include-fixed";
            if (*spec_value("sysroot_hdrs_suffix_spec")) fixed += "/" + d.multilib_dir;
            spec_path_options(&d.include_prefixes, false, "-isystem", fixed.c_str(), true, false);
            break;
          }
          case 'o': {
            std::vector<std::string> names;
            size_t count = d.infiles.size() + lang_specific_extra_outfiles;
            // Empty entries stand for inputs without an output file and are skipped. The second
            // bound guards against an outfiles list shorter than the count.
            for (size_t i = 0; i < count && i < d.outfiles.size(); i++)
              if (!d.outfiles[i].empty()) names.push_back(d.outfiles[i]);
            if (d.response_file_seen) {
              write_response_file(names);
            } else {
              for (const std::string &n : names) store_word(n, 0, false);
            }
            break;
          }
          case 'O':
            d.word += ".o";
            d.arg_going = true;
            break;
          case 'D':
            spec_path_options(&d.startfile_prefixes, true, "-L", "", false, true);
            break;
          case 'e': {
            const char *q = p;
            while (more() && *p != '\n') p++;
            std::string msg(q, p);
            diag_error("%s", msg.c_str());
            // The rest of the line is the message, and the error ends the whole spec, unlike %n,
            // which goes on after its note.
            return -1;
          }
          case 'n': {
            const char *q = p;
            while (more() && *p != '\n') p++;
            std::string msg(q, p);
            diag_note(0, "%s", msg.c_str());
            // The newline that ends the note is stepped over; left in place, it would run the
            // words gathered so far as a command.
            if (more()) p++;
            break;
          }
          case 'g':
          case 'u':
          case 'U':
          case 'j':
          case '|':
          case 'm':
            p = temp_name_directive(p, k, spec);
            break;
          case 'x': {
            if (*p != '{') fatal_error("spec %qs has invalid %<%%x%c%>", spec, *p);
            const char *q = ++p;
            while (more() && *p != '}') p++;
            std::string opt(q, p);
            if (more()) p++;
            for (const std::string &w : d.linker_options)
              if (w == opt) return 0;
            add_linker_word(opt.c_str(), opt.size());
            break;
          }
          case 'X': {
            std::vector<std::string> words = d.linker_options;
            emit_word_list(words);
            break;
          }
          case 'Y': {
            std::vector<std::string> words = d.assembler_options;
            emit_word_list(words);
            break;
          }
          case 'Z': {
            std::vector<std::string> words = d.preprocessor_options;
            emit_word_list(words);
            break;
          }
          case '1':
          case '2':
          case 'a':
          case 'A':
          case 'C':
          case 'E':
          case 'G':
          case 'l':
          case 'L':
          case 'S': {
            std::string text;
            switch (k) {
              case '1':
                text = spec_value("kessa");
                break;
              case '2':
                text = spec_value("kessaplus");
                break;
              case 'a':
                text = spec_value("asm");
                break;
              case 'A':
                text = spec_value("asm_final");
                break;
              case 'C':
                // An entry's own preprocessor spec takes precedence over the general one.
                text = d.input_file_compiler && d.input_file_compiler->cpp_spec
                           ? d.input_file_compiler->cpp_spec
                           : spec_value("cpp");
                break;
              case 'E':
                text = spec_value("endfile");
                break;
              case 'G':
                text = spec_value("libocra");
                break;
              case 'l':
                text = spec_value("link");
                break;
              case 'L':
                text = spec_value("lib");
                break;
              default:
                text = spec_value("startfile");
                break;
            }
            int value = interpret_spec(text.c_str(), 0, nullptr);
            // Any nonzero result, a spec error or a failed command, ends the enclosing spec as
            // well.
            if (value != 0) return value;
            break;
          }
          case 'M':
            d.word += d.multilib_os_dir.empty() ? "." : d.multilib_os_dir;
            d.arg_going = true;
            break;
          case 'R':
            if (d.sysroot_set) {
              d.word += d.sysroot + d.target_sysroot_suffix;
              d.arg_going = true;
            }
            break;
          case '{':
            p = expand_braced_spec(p);
            if (!p) return -1;
            break;
          case 'W': {
            if (*p != '{') fatal_error("spec %qs has invalid %<%%W%c%>", spec, *p);
            size_t before = d.argbuf.size();
            p = expand_braced_spec(p + 1);
            if (!p) return -1;
            finish_word();
            // The last word the group added is registered for deletion on failure only. If the
            // group added none, there is nothing to register and the last word of argbuf would be
            // someone else's. The word is finished first so that the count includes it.
            if (d.argbuf.size() != before) register_temp_file(d.argbuf.back().c_str(), false, true);
            break;
          }
          case ':':
            p = call_spec_function(p, nullptr, soft_matched_part);
            if (!p) return -1;
            break;
          case '.': {
            const char *q = p;
            while (more() && *p != ' ' && *p != '%') p++;
            d.suffix_subst_text = "." + std::string(q, p);
            // suffix_subst points into suffix_subst_text, so that string must stay unchanged while
            // the pointer is in use; null means no substitution.
            d.suffix_subst = d.suffix_subst_text.c_str();
            break;
          }
          case '<':
          case '>': {
            const char *q = p;
            while (more() && *p != ' ' && *p != '\t') p++;
            std::string pat(q, p);
            bool prefix = !pat.empty() && pat.back() == '*';
            if (prefix) pat.pop_back();
            for (saved_switch &sw : d.switches) {
              // "%<fx*" removes each switch that starts with "fx", and "%<fx" that one only.
              // Nothing is erased: the mark makes emit_switch skip it, and a known switch counts
              // as used.
              if (prefix ? sw.text.compare(0, pat.size(), pat) == 0 : sw.text == pat) {
                sw.live_cond |= SW_IGNORE | (k == '>' ? SW_KEEP_LISTED : 0);
                if (sw.known) sw.validated = true;
              }
            }
            break;
          }
          case '*':
            if (soft_matched_part) {
              if (*soft_matched_part) interpret_spec(soft_matched_part, 1, nullptr);
              // At the end of a body a space is added, so that the values of successive switches
              // do not run together.
              if (*p == '\0' || *p == '}') interpret_spec(" ", 0, nullptr);
            } else {
              diag_error("spec failure: %<%%*%> has not been initialized by pattern match");
            }
            break;
          case '%':
            d.word += '%';
            d.arg_going = true;
            break;
          case '(': {
            const char *q = p;
            while (more() && *p != ')') p++;
            std::string name(q, p);
            if (more()) p++;
            // An unknown name expands to nothing and gives no message.
            const named_spec *s = find_spec(name.c_str());
            if (s) {
              // A spec that names itself, directly or not, would never end.
              static int depth = 0;
              if (depth >= 200) fatal_error("spec %qs expands into itself", name.c_str());
              std::string text = s->value;
              // The depth is shared by all names, so a loop through several specs is caught as
              // well. It is lowered before the result is examined, which keeps it right on a
              // failure too.
              depth++;
              int value = interpret_spec(text.c_str(), 0, nullptr);
              depth--;
              if (value != 0) return value;
            }
            break;
          }
          default:
            diag_error("spec failure: unrecognized spec option %qc", k);
            break;
        }
        break;
      }
      default:
        d.word += static_cast<char>(c);
        d.arg_going = true;
        break;
    }
  }
  if (d.processing_spec_function) finish_word();
  return 0;
}

// Derives the name parts that %b, %B and the suffix tests use. "dir/foo.tar.c" gives the base name
// "foo.tar.c", lengths 7 and 9, and the suffix "c".
void set_input(const char *filename) {
  driver_state &d = driver();
  d.input_filename = filename;
  const char *base = strrchr(filename, '/');
  d.input_basename = base ? base + 1 : filename;
  d.suffixed_basename_length = d.input_basename.size();
  size_t dot = d.input_basename.rfind('.');
  // A leading dot starts no suffix, so ".profile" keeps its whole name and has an empty suffix.
  if (dot != std::string::npos && dot > 0) {
    d.basename_length = dot;
    d.input_suffix = d.input_basename.substr(dot + 1);
  } else {
    d.basename_length = d.input_basename.size();
    d.input_suffix.clear();
  }
  d.input_stat_set = 0;
}

// Runs a spec whose words are not a command but further options for the driver itself: they are
// decoded and applied as if given on the command line.
void apply_self_spec(const char *spec) {
  driver_state &d = driver();
  run_spec_string(spec, nullptr);
  interpret_spec(" ", 0, nullptr);
  for (saved_switch &sw : d.switches)
    if (sw.live_cond & SW_IGNORE) sw.live_cond |= SW_IGNORE_ALWAYS;
  if (d.argbuf.empty()) return;
  std::vector<std::string> words = d.argbuf;
  std::vector<const char *> argv;
  // Takes the place of the program name, which is why the loop below starts at 1.
  argv.push_back("");
  for (const std::string &w : words) argv.push_back(options_store(w));
  argv.push_back(nullptr);
  std::vector<decoded_option> decoded =
      decode_command_line(static_cast<int>(argv.size() - 1), argv.data(), CL_DRIVER);
  option_handlers handlers;
  set_option_handlers(&handlers);
  for (size_t j = 1; j < decoded.size(); j++) {
    const decoded_option &opt = decoded[j];
    // A self spec may produce switches only; a word that decodes as an input file is fatal.
    if (opt.opt_index == option_input_file) {
      if (strcmp(opt.arg, "-") == 0) fatal_error("spec-generated switch is just %<-%>");
      fatal_error("switch %qs does not start with %<-%>", opt.arg);
    }
    switch (opt.opt_index) {
      case OPT_fcompare_debug:
      case OPT_fcompare_debugE:
      case OPT_fcompare_debug_second:
      case OPT_o: {
        // These options are saved directly as switch records, the first canonical element as the
        // switch and the rest as its arguments, and do not pass through read_cmdline_option.
        std::vector<const char *> args(opt.canonical_option + 1,
                                       opt.canonical_option + opt.canonical_option_num_elements);
        save_switch_record(opt.canonical_option[0], args.size(), args.data(), false, true);
        break;
      }
      default:
        read_cmdline_option(&d.options, &d.options_set, &opt, 0, CL_DRIVER, &handlers,
                            &global_diag_context);
        break;
    }
  }
}

// Handles the "cpu" default and ignores other names. "-mcpu=%(VALUE)" becomes "-mcpu=v7". The
// replacement must come before interpretation, where "%(VALUE)" would be looked up as a named
// spec.
void apply_option_default(const char *name, const char *spec) {
  if (strcmp(name, "cpu") != 0) return;
  std::string text = spec;
  const std::string key = "%(VALUE)";
  for (size_t pos; (pos = text.find(key)) != std::string::npos;)
    text.replace(pos, key.size(), "v7");
  apply_self_spec(text.c_str());
}

namespace {

// The switches the spec text from P to END names are marked used; nested
// bodies are walked in place (no copies), their braces found through the
// text's brace table.
void mark_switches_in_range(const char *p, const char *end, bool user) {
  driver_state &d = driver();
  // Reads past END as a null character, so looking ahead cannot leave the range.
  auto at = [end](const char *q) { return q < end ? *q : '\0'; };
  while (p < end) {
    // Only "%{", "%<" and "%W{" name switches; other text is passed over. No condition is tested
    // and nothing is output, so every alternative is looked at, chosen or not.
    if (*p != '%' ||
        !(at(p + 1) == '{' || at(p + 1) == '<' || (at(p + 1) == 'W' && at(p + 2) == '{'))) {
      p++;
      continue;
    }
    p += at(p + 1) == 'W' ? 3 : 2;
    bool braced = p[-1] == '{';
    for (;;) {
      while (at(p) == ' ' || at(p) == '\t') p++;
      if (at(p) == '!') p++;
      while (at(p) == ' ' || at(p) == '\t') p++;
      bool marks = true;
      // A suffix or language test names no switch, so its atom is read but marks nothing.
      if (at(p) == '.' || at(p) == ',') {
        marks = false;
        p++;
      }
      const char *atom = p;
      while (atom_char(at(p))) p++;
      size_t len = static_cast<size_t>(p - atom);
      bool starred = at(p) == '*';
      if (starred) p++;
      if (marks && len) {
        // A switch that is not known is accepted only if a user's spec mentions it.
        for (saved_switch &sw : d.switches)
          if (sw.text.compare(0, len, atom, len) == 0 && (starred || sw.text.size() == len) &&
              (sw.known || user))
            sw.validated = true;
      }
      if (!braced) break;
      while (at(p) == ' ' || at(p) == '\t') p++;
      if (at(p) == '|' || at(p) == '&') {
        p++;
        continue;
      }
      if (at(p) == ':') {
        // The body runs to its ";" or "}"; nested groups are jumped over.
        p++;
        const char *body = p;
        while (at(p) != '\0' && at(p) != ';' && at(p) != '}') {
          if (*p == '{') {
            const char *close = closing_brace(p);
            // The table covers the whole text, so the partner of a brace may lie beyond this
            // range; the body then ends with the range.
            if (close == nullptr || close >= end) {
              p = end;
              break;
            }
            p = close;
          }
          p++;
        }
        // The body's own groups are handled by this call, and P already stands behind them, so the
        // outer scan does not visit them twice.
        mark_switches_in_range(body, p, user);
        if (at(p) == ';') {
          p++;
          continue;
        }
      }
      break;
    }
  }
}

}  // namespace

void mark_switches_used_by_spec(const char *spec, bool user) {
  driver_state &d = driver();
  std::unordered_map<const char *, const char *> close;
  std::unordered_map<const char *, const char *> *outer = d.brace_close;
  // closing_brace needs a table that belongs to this text, installed here and replaced by the
  // caller's afterwards, as in interpret_spec.
  d.brace_close = &close;
  mark_switches_in_range(spec, spec + strlen(spec), user);
  d.brace_close = outer;
}

// Goes through the compiler, named and link specs and marks the switches they mention. Only named
// specs can carry the user flag, so the others mark known switches alone.
void validate_all_switches() {
  driver_state &d = driver();
  for (const compiler_entry &c : d.compilers) {
    mark_switches_used_by_spec(c.spec, false);
    if (c.cpp_spec) mark_switches_used_by_spec(c.cpp_spec, false);
  }
  std::vector<named_spec> specs = d.specs;
  for (const named_spec &s : specs) mark_switches_used_by_spec(s.value.c_str(), s.user);
  std::string link = d.link_command_spec;
  mark_switches_used_by_spec(link.c_str(), false);
}
