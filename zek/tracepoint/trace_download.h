// Lets the remote target download tracepoints described by this layer.
#pragma once

void install_tracepoint_download();
