// The make-style dependency file of --MD: every source, include, incbin
// and .file name met during assembly, written once after a clean run.
#pragma once

#include <string>

void set_dependency_file(const std::string &name);
// The name given to --MD, or empty.
const std::string &dependency_file();
// Records a dependency (once per name) when --MD was given.
void add_dependency(const std::string &name);
// Writes "OBJECT: deps..." wrapped before column 70; problems are warnings.
void write_dependency_file();
// NAME with blanks, tabs, trailing backslashes and "$" quoted for make;
// exposed for the tests.
std::string make_quoted_name(const std::string &name);
