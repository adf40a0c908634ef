// How the front ends show values in their listings.
#pragma once

class zekarch;
struct type;
struct value;

// Whether a listing of simple values shows a value of type T: anything but
// arrays, structures and unions, seen through typedefs.
bool simple_listing_shows(type *t);
// Whether a listing that skips what is unavailable leaves out V: all of it
// is unavailable, or it is a scalar with bytes missing.
bool listing_skips_unavailable(value *v);
// ARCH's signed integer type of BYTES bytes (1, 2, 4 or 8; anything else
// gives the byte type).
type *signed_integer_type(zekarch *arch, int bytes);
