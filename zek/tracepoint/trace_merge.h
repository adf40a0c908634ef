// Merging uploaded definitions; each merge consumes and frees its list.
#pragma once

struct uploaded_tp;
struct uploaded_tsv;

void merge_uploaded_tracepoint_list(uploaded_tp **list);
void merge_uploaded_state_variable_list(uploaded_tsv **list);
// The info subcommand listing the target's static tracepoint markers.
void register_marker_commands();
