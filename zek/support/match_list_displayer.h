// The terminal a completion match list is printed on: the console's line
// editor and the text windows' command window each give one.
#pragma once

// The terminal a match list is printed on.
struct match_list_displayer {
  int height = 0;
  int width = 0;
  void (*crlf)(match_list_displayer *) = nullptr;
  void (*putch)(match_list_displayer *, int ch) = nullptr;
  void (*puts)(match_list_displayer *, const char *text) = nullptr;
  void (*flush)(match_list_displayer *) = nullptr;
  void (*erase_entire_line)(match_list_displayer *) = nullptr;
  void (*beep)(match_list_displayer *) = nullptr;
  int (*read_key)(match_list_displayer *) = nullptr;
  void *context = nullptr;
};
