// The trace-file target type "tfile".
#pragma once

void register_tfile_target();
