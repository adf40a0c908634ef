// The extension-language dispatch: the language a script file's suffix
// picks, and the answers of hooks no language fills.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "zek/api/extension_values.h"
#include "zek/python/extension_lang.h"
#include "zek/value/extension.h"

namespace {

struct suffix_case {
  const char *file;
  const extension_language_defn *lang;
};

TEST(ExtensionLang, LanguageBySuffix) {
  const suffix_case cases[] = {
      {"x.scm", &extension_language_guile},
      {"dir/a.py", &extension_language_python},
      {"b.zek", &extension_language_zek},
      {".py", nullptr},
      {"x.PY", nullptr},
      {"prog-zek.py", &extension_language_python},
      {"x.py.txt", nullptr},
  };
  for (const suffix_case &c : cases) EXPECT_EQ(ext_lang_for_file_name(c.file), c.lang) << c.file;
}

// Without frame filters the caller prints the frames; without a verdict a
// breakpoint stops; no language offers method workers.
TEST(ExtensionLang, UnfilledHooksFallBack) {
  frame_filter_request request;
  request.level = request.args = true;
  EXPECT_EQ(run_frame_filters(frame_handle(), request, nullptr, 0, -1),
            frame_filter_answer::no_filters);
  EXPECT_EQ(find_breakpoint_stop_method_lang(breakpoint_handle(), EXT_LANG_NONE), nullptr);
  EXPECT_TRUE(breakpoint_ext_lang_says_stop(breakpoint_handle()));
  std::vector<std::unique_ptr<script_method>> workers;
  collect_xmethod_workers(type_ref(), "m", &workers);
  EXPECT_TRUE(workers.empty());
}

}  // namespace
