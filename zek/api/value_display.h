// How the front ends show values in their listings.
#pragma once

#include <string>

struct symbol;
struct type;
struct value;

// Whether a listing of simple values shows a value of type T: anything but
// arrays, structures and unions, seen through typedefs.
bool simple_listing_shows(type *t);
// Whether a listing that skips what is unavailable leaves out V: all of it
// is unavailable, or it is a scalar with bytes missing.
bool listing_skips_unavailable(value *v);

// T as the current language writes it.
std::string type_text(type *t);
// V as a listing of arguments, locals or collected items shows it: the
// user's print settings, references followed, on one line, in SYM's
// language (the current one when SYM is null).
std::string listed_value_text(value *v, const symbol *sym);
// V as an evaluated expression shows it: the user's print settings, in the
// current language.
std::string expression_value_text(value *v);
// The register value V in FORMAT (a print format letter, 0 for natural),
// references followed.
std::string register_value_text(value *v, char format);
