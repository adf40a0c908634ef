// The CTF trace target type "ctf".
#pragma once

void register_ctf_target();
