// The "trace frame info" document a target sends for the selected trace
// frame, and the overlap of its memory blocks with a range.
#ifndef ZEK_TARGET_TRACEFRAME_INFO_H
#define ZEK_TARGET_TRACEFRAME_INFO_H

#include <memory>
#include <vector>

#include "zek/target/memattr.h"
#include "zek/target/target.h"

// The record the document describes, or null when it does not parse.
std::unique_ptr<traceframe_contents> parse_traceframe_info_xml(const char *text);

// RESULT gets the parts of INFO's memory blocks inside [ADDRESS, ADDRESS +
// LENGTH), sorted and merged.
void traceframe_contents_ranges(const traceframe_contents &info, CORE_ADDR address, ULONGEST length,
                                std::vector<mem_range> *result);

#endif
