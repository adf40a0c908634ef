// The value of a three-way setting: on, off, or left to the debugger.
#pragma once

enum auto_boolean { AUTO_BOOLEAN_TRUE = 0, AUTO_BOOLEAN_FALSE = 1, AUTO_BOOLEAN_AUTO = 2 };
