// The value record behind an interface value_ref, for the code between the
// value layer and the front ends (the interface's implementations and the
// program's top): the front ends hold only the reference.  Defined with
// value_ref itself; the class is named in full because value_ops.h's
// function value_ref may hide it.
#pragma once

class value_ref;
struct value;

// A new count of V (empty when V is null).
class value_ref ref_of(value *v);
// V taken off the chain of the command's temporaries, with the count the
// chain held, so that it outlives the command (empty when V is null).
class value_ref kept_ref_of(value *v);
// The value REF counts, null when it is empty.
value *record_of(const class value_ref &ref);
