// The styling switch ("set style enabled") and the styles the support layer
// prints with.  The style commands fill these in.
#pragma once

#include "zek/support/ui_style.h"

// Whether styled output is on.
extern bool cli_styling;

// The styles of addresses and of highlighted matches.
const ui_file_style &address_style();
const ui_file_style &highlight_style();
// The style of command names in help and apropos.
const ui_file_style &title_style();
