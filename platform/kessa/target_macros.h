// The target's predefined macros of the stand-in compiler proper: recorded
// from clang once per multilib directory when the driver's tree is laid
// out, and read back (never asking clang) when preprocessing.
#ifndef KESSA_TARGET_MACROS_H
#define KESSA_TARGET_MACROS_H

#include <string>
#include <vector>

// The options (clang's spelling) whose effect on the macros is recorded
// beside the plain set: the dialects are the caller's.
std::vector<std::string> macro_variant_options(const std::vector<std::string> &dialects);

// Runs clang for each language with BASE (the directory's options), alone
// and with each variant option, and writes what each changes to FILE
// (through a temporary).  Zero on success.
int record_target_macros(const std::string &prog, const std::string &clang,
                         const std::vector<std::string> &base,
                         const std::vector<std::string> &variants, const std::string &file);

// The macros as NAME=BODY (and the answers to the queries) for the
// language and the options of this run, from the record FILE, into OUT;
// false with the reason in ERROR when FILE is no whole record.
bool recorded_target_macros(const std::string &file, bool cxx,
                            const std::vector<std::string> &options, std::vector<std::string> &out,
                            std::string &error);

#endif
