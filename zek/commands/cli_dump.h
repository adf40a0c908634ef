// dump, append and restore: target memory or a value to a local file in raw
// binary or one of the object-file library's text formats, and back.
#pragma once

void _initialize_cli_dump();
