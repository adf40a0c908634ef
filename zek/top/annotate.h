// Annotations for front ends that read the console: the level and the
// markers the support layer prints around errors.
#pragma once

// "set annotate": 0 none, 1 minimal, 2 and 3 full.
extern int annotation_level;

void annotation_error_begin();
void annotation_error();
void annotation_quit();
