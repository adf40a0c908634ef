// Language codes, in the order of the language table, and the case
// sensitivity of symbol matching ("set case-sensitive").
#pragma once

enum language : int {
  language_unknown = 0,
  language_auto,
  language_c,
  language_objc,
  language_cplus,
  language_d,
  language_go,
  language_fortran,
  language_m2,
  language_asm,
  language_pascal,
  language_opencl,
  language_rust,
  language_minimal,
  language_ada,
  nr_languages,
};

enum case_sensitivity_setting { case_sensitive_on = 0, case_sensitive_off = 1 };

// The current mode; "set case-sensitive" and the current language's
// default change it.
extern case_sensitivity_setting case_sensitivity;
