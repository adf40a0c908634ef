// Command tables: registering elements on sorted lists, decoding command
// words by unique prefix, the deprecation warning, help and apropos.
#include "zek/cli/cli_decode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/cli/cli-decode";

const char *const boolean_enums[] = {"on", "off", nullptr};
const char *const auto_boolean_enums[] = {"on", "off", "auto", nullptr};

// The ambiguity marker: an element no list ever holds.
static cmd_list_element *ambiguity_marker() {
  static cmd_list_element marker;
  return &marker;
}
cmd_list_element *const CMD_LIST_AMBIGUOUS = ambiguity_marker();

const cmd_rare_fields no_rare_fields;

// ---------------------------------------------------------------------------
// Element storage.

#if defined(__SANITIZE_ADDRESS__)
#define ZEK_CMD_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEK_CMD_POOL 0
#endif
#endif
#ifndef ZEK_CMD_POOL
#define ZEK_CMD_POOL 1
#endif

namespace {

// Fixed-size pieces handed out from blocks, freed ones kept for the next:
// one allocation per block instead of one per command or index node.
// Under the address sanitizer each piece is its own allocation, so that a
// use after freeing is still caught.
template <size_t Size, size_t Align>
struct piece_pool {
  union slot {
    slot *next_free;
    alignas(Align) unsigned char bytes[Size];
  };
  static constexpr size_t block_slots = 256;
  std::vector<std::unique_ptr<slot[]>> blocks;
  slot *free_list = nullptr;
  size_t used_in_last = block_slots;

  void *take() {
    if (free_list) {
      slot *s = free_list;
      free_list = s->next_free;
      return s;
    }
    if (used_in_last == block_slots) {
      blocks.emplace_back(new slot[block_slots]);
      used_in_last = 0;
    }
    return &blocks.back()[used_in_last++];
  }
  void give_back(void *p) {
    auto *s = static_cast<slot *>(p);
    s->next_free = free_list;
    free_list = s;
  }
  // Outlives every piece: never destroyed.
  static piece_pool &get() {
    static piece_pool *pool = new piece_pool;
    return *pool;
  }
};

using element_pool = piece_pool<sizeof(cmd_list_element), alignof(cmd_list_element)>;
using rare_fields_pool = piece_pool<sizeof(cmd_rare_fields), alignof(cmd_rare_fields)>;
// A node of the index's tree: three links, a colour and the element.
constexpr size_t index_node_size = 5 * sizeof(void *);
using index_node_pool = piece_pool<index_node_size, alignof(void *)>;

// Texts that live as long as the process (the docs of setting pairs),
// packed into large blocks: start-up joins some 1,300 of them.
struct text_store {
  static constexpr size_t block_size = 32 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks;
  char *next = nullptr;
  size_t left = 0;

  char *take(size_t n) {
    if (n > block_size / 4) {
      blocks.emplace_back(new char[n]);
      return blocks.back().get();
    }
    if (n > left) {
      blocks.emplace_back(new char[block_size]);
      next = blocks.back().get();
      left = block_size;
    }
    char *p = next;
    next += n;
    left -= n;
    return p;
  }
  // Outlives every command: never destroyed.
  static text_store &get() {
    static text_store *store = new text_store;
    return *store;
  }
};

}  // namespace

// HEAD, then a newline and TAIL when TAIL is given, in memory of its own:
// from the text store (never freed, *owned false) or, under the address
// sanitizer, from malloc (*owned true).
static const char *join_doc(const char *head, const char *tail, bool *owned) {
  size_t head_len = std::strlen(head);
  size_t tail_len = tail ? std::strlen(tail) + 1 : 0;
  size_t size = head_len + tail_len + 1;
  char *p = ZEK_CMD_POOL ? text_store::get().take(size) : static_cast<char *>(checked_malloc(size));
  *owned = !ZEK_CMD_POOL;
  std::memcpy(p, head, head_len);
  if (tail) {
    p[head_len] = '\n';
    std::memcpy(p + head_len + 1, tail, tail_len - 1);
  }
  p[size - 1] = '\0';
  return p;
}

// The program's own read-only image, headers to the end of its code: the
// linker puts the literals there, never freed nor written.
extern "C" const char __executable_start[];
extern "C" const char etext[];

static bool is_static_text(const char *text) {
  auto p = reinterpret_cast<uintptr_t>(text);
  return p >= reinterpret_cast<uintptr_t>(__executable_start) &&
         p < reinterpret_cast<uintptr_t>(etext);
}

// Docs that are literals are kept as they are and joined when first asked
// for (most never are: start-up would touch every help text); others are
// copied now, since callers free the texts they made.
static void set_pair_doc(cmd_list_element *c, const char *head, const char *tail) {
  if (is_static_text(head) && (!tail || is_static_text(tail))) {
    c->doc = head;
    c->doc_tail = tail;
    c->doc_owned = 0;
    return;
  }
  bool owned;
  c->doc = join_doc(head, tail, &owned);
  c->doc_tail = nullptr;
  c->doc_owned = owned;
}

const char *command_doc(cmd_list_element *c) {
  if (c->doc_tail) {
    bool owned;
    const char *whole = join_doc(c->doc, c->doc_tail, &owned);
    set_command_doc(c, whole, owned);
  }
  return c->doc;
}

void set_command_doc(cmd_list_element *c, const char *doc, bool owned) {
  if (c->doc_owned) std::free(const_cast<char *>(c->doc));
  c->doc = doc;
  c->doc_tail = nullptr;
  c->doc_owned = owned;
}

// A piece of T from POOL; a derived class's larger size goes to the heap.
template <class T, class Pool>
static void *take_piece(size_t size) {
  if (!ZEK_CMD_POOL || size != sizeof(T)) return ::operator new(size);
  return Pool::get().take();
}

template <class T, class Pool>
static void give_piece(void *p, size_t size) noexcept {
  if (!p) return;
  if (!ZEK_CMD_POOL || size != sizeof(T)) {
    ::operator delete(p);
    return;
  }
  Pool::get().give_back(p);
}

void *cmd_list_element::operator new(size_t size) {
  return take_piece<cmd_list_element, element_pool>(size);
}

void cmd_list_element::operator delete(void *p, size_t size) noexcept {
  give_piece<cmd_list_element, element_pool>(p, size);
}

void *cmd_rare_fields::operator new(size_t size) {
  return take_piece<cmd_rare_fields, rare_fields_pool>(size);
}

void cmd_rare_fields::operator delete(void *p, size_t size) noexcept {
  give_piece<cmd_rare_fields, rare_fields_pool>(p, size);
}

void *cmd_index_take(size_t size) {
  if (!ZEK_CMD_POOL || size > index_node_size) return ::operator new(size);
  return index_node_pool::get().take();
}

void cmd_index_give_back(void *p, size_t size) noexcept {
  if (!ZEK_CMD_POOL || size > index_node_size) {
    ::operator delete(p);
    return;
  }
  index_node_pool::get().give_back(p);
}

// ---------------------------------------------------------------------------
// Insertion and removal.

static void free_element(cmd_list_element *c) {
  if (c->doc_owned) std::free(const_cast<char *>(c->doc));
  if (c->name_owned) std::free(const_cast<char *>(c->name));
  if (c->replacement_owned) std::free(const_cast<char *>(c->rare().replacement));
  delete c;
}

// A replaced element may still be running (a hook or a user command can
// redefine the command that called it), so it is kept, emptied of hooks,
// aliases and body, until the process ends instead of being freed.
static void retire_element(cmd_list_element *c) {
  static std::vector<std::unique_ptr<cmd_list_element, void (*)(cmd_list_element *)>> retired;
  if (cmd_rare_fields *r = c->rare_fields.get()) {
    r->pre_hook = r->post_hook = r->pre_hook_of = r->post_hook_of = nullptr;
    r->aliases = nullptr;
    r->user_commands.reset();
  }
  retired.emplace_back(c, free_element);
}

static void remove_from_alias_chain(cmd_list_element *alias) {
  cmd_list_element *target = alias->aliased_command;
  if (!target) return;
  // Both are in an alias chain, so both have their rare fields.
  for (cmd_list_element **p = &target->rare_for_write().aliases; *p;
       p = &(*p)->rare_for_write().next_alias) {
    if (*p == alias) {
      *p = alias->rare().next_alias;
      break;
    }
  }
}

// The first entry whose name is not before `name`.
using index_iterator = cmd_index::iterator;

static index_iterator index_lower_bound(cmd_list *list, std::string_view name) {
  return list->index.lower_bound(name);
}

// Whether NAME begins with WORD.
static bool begins_with(const char *name, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i)
    if (name[i] != word[i]) return false;
  return true;
}

// Takes the element at `it` off the list; returns it, still allocated.
static cmd_list_element *detach_at(cmd_list *list, index_iterator it) {
  cmd_list_element *c = *it;
  if (it == list->index.begin()) {
    list->first = c->next;
  } else {
    (*std::prev(it))->next = c->next;
  }
  list->index.erase(it);
  c->next = nullptr;
  if (c->rare().remove_callback) c->rare().remove_callback(c, c->context);
  if (c->rare().pre_hook_of) c->rare().pre_hook_of->rare_for_write().pre_hook = nullptr;
  if (c->rare().post_hook_of) c->rare().post_hook_of->rare_for_write().post_hook = nullptr;
  remove_from_alias_chain(c);
  return c;
}

// Takes the element named name off the list; returns it, still allocated,
// or null when there is none.
static cmd_list_element *detach_command(const char *name, cmd_list *list) {
  std::string_view key(name);
  auto it = index_lower_bound(list, key);
  if (it == list->index.end() || cmd_name_less::compare((*it)->name, key) != 0) return nullptr;
  return detach_at(list, it);
}

static cmd_list_element *insert_command(const char *name, int theclass, const char *doc,
                                        cmd_list *list) {
  auto *c = new cmd_list_element;
  c->name = name;
  c->cmd_class = theclass;
  c->doc = doc;
  c->completer = symbol_completer;

  auto it = list->index.lower_bound(c);
  if (it != list->index.end() && cmd_name_less::compare((*it)->name, name) == 0) {
    cmd_list_element *old = detach_at(list, it);
    // A replacement keeps the aliases and hooks of what it replaces.
    const cmd_rare_fields &o = old->rare();
    if (o.pre_hook || o.pre_hook_of || o.post_hook || o.post_hook_of || o.aliases) {
      cmd_rare_fields &r = c->rare_for_write();
      r.pre_hook = o.pre_hook;
      r.pre_hook_of = o.pre_hook_of;
      r.post_hook = o.post_hook;
      r.post_hook_of = o.post_hook_of;
      r.aliases = o.aliases;
      for (cmd_list_element *a = r.aliases; a; a = a->rare().next_alias) a->aliased_command = c;
      if (r.pre_hook) r.pre_hook->rare_for_write().pre_hook_of = c;
      if (r.pre_hook_of) r.pre_hook_of->rare_for_write().pre_hook = c;
      if (r.post_hook) r.post_hook->rare_for_write().post_hook_of = c;
      if (r.post_hook_of) r.post_hook_of->rare_for_write().post_hook = c;
    }
    retire_element(old);
    // The old element's removal callback may have changed the list.
    it = list->index.lower_bound(c);
  }

  it = list->index.emplace_hint(it, c);
  if (it == list->index.begin()) {
    c->next = list->first;
    list->first = c;
  } else {
    cmd_list_element *before = *std::prev(it);
    c->next = before->next;
    before->next = c;
  }
  return c;
}

void clear_command_list(cmd_list *list) {
  cmd_list_element *c = list->first;
  list->first = nullptr;
  list->index.clear();
  while (c) {
    cmd_list_element *next = c->next;
    free_element(c);
    c = next;
  }
}

cmd_list_element *find_prefix_command_of_list(cmd_list *key, cmd_list *list) {
  for (cmd_list_element *c = list->first; c; c = c->next) {
    if (!c->prefixlist) continue;
    if (c->prefixlist == key) return c;
    // Aliases share their target's list: only descend through the target.
    if (c->aliased_command) continue;
    if (cmd_list_element *found = find_prefix_command_of_list(key, c->prefixlist)) return found;
  }
  return nullptr;
}

static void set_command_prefix(cmd_list_element *c, cmd_list *list) {
  for (cmd_list_element *other = list->first; other; other = other->next) {
    if (other != c) {
      c->prefix = other->prefix;
      return;
    }
  }
  cmd_list_element *p = find_prefix_command_of_list(list, &cli_lists.setlist);
  // The first element of a list right under a top-level prefix ("set"
  // itself) is found from cmdlist.
  if (!p) p = find_prefix_command_of_list(list, &cli_lists.cmdlist);
  if (p && p->aliased_command) p = p->aliased_command;
  c->prefix = p;
}

// ---------------------------------------------------------------------------
// Registration.

void dispatch_plain_command(cmd_list_element *c, const char *args, int from_tty) {
  c->simple_handler(args, from_tty);
}

void dispatch_setting_command(cmd_list_element *c, const char *args, int from_tty) {
  c->setting_handler(args, from_tty, c);
}

void empty_set_handler(const char *, int, cmd_list_element *) {}
void no_op_command_handler(const char *, int) {}
void user_defined_command_handler(const char *, int) {}

cmd_list_element *add_command(const char *name, int theclass, cmd_simple_func fun, const char *doc,
                              cmd_list *list) {
  cmd_list_element *c = insert_command(name, theclass, doc, list);
  c->simple_handler = fun;
  c->dispatcher = fun ? dispatch_plain_command : nullptr;
  return c;
}

cmd_list_element *add_command_without_handler(const char *name, int theclass, const char *doc,
                                              cmd_list *list) {
  return add_command(name, theclass, nullptr, doc, list);
}

cmd_list_element *add_command_suppressing_notification(const char *name, int theclass,
                                                       cmd_simple_func fun, const char *doc,
                                                       cmd_list *list, int *suppressor) {
  cmd_list_element *c = add_command(name, theclass, fun, doc, list);
  c->rare_for_write().notify_suppressor = suppressor;
  return c;
}

cmd_list_element *add_top_command(const char *name, int theclass, cmd_simple_func fun,
                                  const char *doc) {
  return add_command(name, theclass, fun, doc, &cli_lists.cmdlist);
}

cmd_list_element *add_top_command_suppressing_notification(const char *name, int theclass,
                                                           cmd_simple_func fun, const char *doc,
                                                           int *suppressor) {
  return add_command_suppressing_notification(name, theclass, fun, doc, &cli_lists.cmdlist,
                                              suppressor);
}

cmd_list_element *add_info_command(const char *name, cmd_simple_func fun, const char *doc) {
  return add_command(name, class_status, fun, doc, &cli_lists.infolist);
}

cmd_list_element *add_prefix_command(const char *name, int theclass, cmd_simple_func fun,
                                     const char *doc, cmd_list *subcommands,
                                     const char *prefix_text, int allow_unknown, cmd_list *list) {
  cmd_list_element *c = add_command(name, theclass, fun, doc, list);
  c->prefixlist = subcommands;
  c->prefix_text = prefix_text;
  c->allow_unknown = allow_unknown != 0;
  if (list == &cli_lists.cmdlist) {
    c->prefix = nullptr;
  } else {
    set_command_prefix(c, list);
  }
  for (cmd_list_element *sub = subcommands->first; sub; sub = sub->next) sub->prefix = c;
  return c;
}

cmd_list_element *add_prefix_command_suppressing_notification(
    const char *name, int theclass, cmd_simple_func fun, const char *doc, cmd_list *subcommands,
    const char *prefix_text, int allow_unknown, cmd_list *list, int *suppressor) {
  cmd_list_element *c =
      add_prefix_command(name, theclass, fun, doc, subcommands, prefix_text, allow_unknown, list);
  c->rare_for_write().notify_suppressor = suppressor;
  return c;
}

cmd_list_element *add_abbrev_prefix_command(const char *name, int theclass, cmd_simple_func fun,
                                            const char *doc, cmd_list *subcommands,
                                            const char *prefix_text, int allow_unknown,
                                            cmd_list *list) {
  cmd_list_element *c = add_command(name, theclass, fun, doc, list);
  c->prefixlist = subcommands;
  c->prefix_text = prefix_text;
  c->allow_unknown = allow_unknown != 0;
  c->abbreviation = 1;
  return c;
}

cmd_list_element *add_alias_cmd(const char *name, cmd_list_element *target, int theclass,
                                int abbrev_flag, cmd_list *list) {
  if (!target) {
    cmd_list_element *old = detach_command(name, list);
    if (old) {
      zek_assert_as(!old->rare().aliases && !old->rare().pre_hook && !old->rare().pre_hook_of &&
                        !old->rare().post_hook && !old->rare().post_hook_of,
                    "!aliases && !prehook && !prehookee && !posthook && ! posthookee");
      retire_element(old);
    }
    return nullptr;
  }
  const char *doc = target->doc_owned ? checked_strdup(target->doc) : target->doc;
  cmd_list_element *c = insert_command(name, theclass, doc, list);
  c->doc_owned = target->doc_owned;
  c->doc_tail = target->doc_tail;
  c->dispatcher = target->dispatcher;
  c->simple_handler = target->simple_handler;
  c->setting_handler = target->setting_handler;
  c->prefixlist = target->prefixlist;
  c->prefix_text = target->prefix_text;
  c->allow_unknown = target->allow_unknown;
  c->abbreviation = abbrev_flag != 0;
  c->aliased_command = target;
  c->rare_for_write().next_alias = target->rare().aliases;
  target->rare_for_write().aliases = c;
  set_command_prefix(c, list);
  return c;
}

cmd_list_element *add_alias_of(const char *name, const char *target_text, int theclass,
                               int abbrev_flag, cmd_list *list) {
  const char *tmp = target_text;
  cmd_list_element *target = lookup_command(&tmp, list, "", 1, 1);
  return add_alias_cmd(name, target, theclass, abbrev_flag, list);
}

cmd_list_element *add_top_alias(const char *name, const char *target_text, int theclass,
                                int abbrev_flag) {
  return add_alias_of(name, target_text, theclass, abbrev_flag, &cli_lists.cmdlist);
}

cmd_list_element *add_info_alias(const char *name, const char *target_text, int abbrev_flag) {
  return add_alias_of(name, target_text, class_running, abbrev_flag, &cli_lists.infolist);
}

static cmd_list_element *add_set_or_show_cmd(const char *name, cmd_types type, int theclass,
                                             var_types var_type, void *var, const char *doc,
                                             cmd_list *list) {
  zek_assert(type == set_cmd || type == show_cmd);
  cmd_list_element *c = add_command(name, theclass, nullptr, doc, list);
  c->type = type;
  c->var_type = var_type;
  c->var = var;
  c->setting_handler = empty_set_handler;
  c->dispatcher = dispatch_setting_command;
  return c;
}

cmd_list_element *add_setshow_command_pair(const char *name, int theclass, var_types var_type,
                                           void *var, const char *set_doc, const char *show_doc,
                                           const char *help_doc, cmd_setting_func set_func,
                                           show_value_func show_func, cmd_list *set_list,
                                           cmd_list *show_list, cmd_list_element **set_result,
                                           cmd_list_element **show_result) {
  cmd_list_element *set =
      add_set_or_show_cmd(name, set_cmd, theclass, var_type, var, nullptr, set_list);
  set_pair_doc(set, set_doc, help_doc);
  if (set_func) set->setting_handler = set_func;
  set_command_prefix(set, set_list);

  cmd_list_element *show =
      add_set_or_show_cmd(name, show_cmd, theclass, var_type, var, nullptr, show_list);
  set_pair_doc(show, show_doc, help_doc);
  show->show_value = show_func;
  show->completer = nullptr;

  if (set_result) *set_result = set;
  if (show_result) *show_result = show;
  return show;
}

cmd_list_element *deprecate_command(cmd_list_element *c, const char *replacement) {
  c->deprecated = 1;
  c->warn_on_use = 1;
  c->rare_for_write().replacement = replacement;
  c->replacement_owned = 0;
  return c;
}

// ---------------------------------------------------------------------------
// Accessors and running.

void set_command_handler(cmd_list_element *c, cmd_setting_func handler) {
  c->setting_handler = handler;
  c->dispatcher = handler ? dispatch_setting_command : nullptr;
}

bool command_has_handler(const cmd_list_element *c, cmd_simple_func handler) {
  return c->dispatcher == dispatch_plain_command && c->simple_handler == handler;
}

void set_command_context(cmd_list_element *c, void *context) { c->context = context; }
void *get_command_context(const cmd_list_element *c) { return c->context; }
cmd_types get_command_type(const cmd_list_element *c) { return static_cast<cmd_types>(c->type); }
void set_command_completer(cmd_list_element *c, completer_func completer) {
  c->completer = completer;
}
void set_command_completer_brkchars(cmd_list_element *c, completer_brkchars_func brkchars) {
  if (brkchars || c->rare_fields) c->rare_for_write().completer_brkchars = brkchars;
}
bool command_has_dispatcher(const cmd_list_element *c) { return c->dispatcher != nullptr; }

bool is_user_defined_command(const cmd_list_element *c) {
  return c->cmd_class == class_user_defined &&
         (c->dispatcher == dispatch_plain_command || c->dispatcher == dispatch_setting_command);
}

void run_command_element(cmd_list_element *c, const char *args, int from_tty) {
  if (!c->dispatcher) raise_error("Invalid command");
  if (c->rare().notify_suppressor) {
    scoped_restore_value suppress(*c->rare().notify_suppressor, 1);
    c->dispatcher(c, args, from_tty);
  } else {
    c->dispatcher(c, args, from_tty);
  }
}

// ---------------------------------------------------------------------------
// Decoding.

bool valid_command_char(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

int command_name_length(const char *text) {
  const char *p = text;
  while (valid_command_char(static_cast<unsigned char>(*p)) || *p == '$' || *p == '+' ||
         *p == '<' || *p == '>')
    ++p;
  return static_cast<int>(p - text);
}

int command_name_length_with_special(const char *text) {
  if (*text == '!' || *text == '|') return 1;
  return command_name_length(text);
}

bool valid_user_defined_command_name(const char *name) {
  if (!*name) return false;
  for (const char *p = name; *p; ++p)
    if (!valid_command_char(static_cast<unsigned char>(*p))) return false;
  return true;
}

// The names beginning with the word are adjacent in the index: matching
// costs a logarithm plus the number of names that share the prefix.
static cmd_list_element *find_command_by_prefix(const char *word, int len, cmd_list *list,
                                                int ignore_help_classes, int *nfound) {
  std::string_view w(word, static_cast<size_t>(len));
  cmd_list_element *found = nullptr;
  *nfound = 0;
  for (auto it = index_lower_bound(list, w); it != list->index.end(); ++it) {
    cmd_list_element *c = *it;
    if (!begins_with(c->name, w)) break;
    if (ignore_help_classes && !c->dispatcher) continue;
    found = c;
    ++*nfound;
    if (c->name[w.size()] == '\0') {
      *nfound = 1;
      break;
    }
  }
  // An exact name sorts first among those sharing the prefix; when it was
  // passed over (a help class), a later exact match cannot exist.
  return found;
}

static const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// The result list is reported as the prefix command that owns the list the
// last word was found in (null for the list the search started from).
static cmd_list_element *lookup_command_in_level(const char **text, cmd_list *list,
                                                 cmd_list_element *owner,
                                                 cmd_list_element **result_list,
                                                 int ignore_help_classes) {
  const char *line = *text;
  const char *p = skip_blanks(*text);
  int len = command_name_length_with_special(p);
  if (len == 0) return nullptr;

  int nfound = 0;
  cmd_list_element *found = find_command_by_prefix(p, len, list, ignore_help_classes, &nfound);
  if (nfound == 0) return nullptr;
  if (nfound > 1) {
    if (result_list) *result_list = nullptr;
    return CMD_LIST_AMBIGUOUS;
  }
  *text = p + len;

  if (found->aliased_command) {
    if (found->warn_on_use) deprecated_command_warning(line);
    found = found->aliased_command;
  }

  if (found->prefixlist) {
    cmd_list_element *c =
        lookup_command_in_level(text, found->prefixlist, found, result_list, ignore_help_classes);
    if (!c) {
      if (result_list) *result_list = owner;
      return found;
    }
    if (c == CMD_LIST_AMBIGUOUS) {
      if (result_list && !*result_list) *result_list = found;
      return c;
    }
    return c;
  }
  if (result_list) *result_list = owner;
  return found;
}

cmd_list_element *lookup_command_1(const char **text, cmd_list *list,
                                   cmd_list_element **result_list, int ignore_help_classes) {
  return lookup_command_in_level(text, list, nullptr, result_list, ignore_help_classes);
}

void undefined_command_error(const char *cmdtype, const char *word) {
  size_t typelen = std::strlen(cmdtype);
  raise_error_with_code(ERRCODE_UNDEFINED_COMMAND,
                        "Undefined %scommand: \"%s\".  Try \"help%s%.*s\".", cmdtype, word,
                        typelen ? " " : "", typelen ? static_cast<int>(typelen - 1) : 0, cmdtype);
}

cmd_list_element *lookup_command(const char **line, cmd_list *list, const char *cmdtype,
                                 int allow_unknown, int ignore_help_classes) {
  if (!*line) raise_error("Lack of needed %scommand", cmdtype);

  cmd_list_element *last_list = nullptr;
  cmd_list_element *c = lookup_command_1(line, list, &last_list, ignore_help_classes);

  if (!c) {
    if (allow_unknown) return nullptr;
    const char *q = skip_blanks(*line);
    int len = command_name_length_with_special(q);
    std::string word(q, static_cast<size_t>(len));
    undefined_command_error(cmdtype, word.c_str());
  }

  if (c == CMD_LIST_AMBIGUOUS) {
    if (!last_list && allow_unknown < 0) return nullptr;
    cmd_list *listing = last_list ? last_list->prefixlist : list;
    const char *local_type = last_list ? last_list->prefix_text : cmdtype;
    const char *word_start = skip_blanks(*line);
    size_t amb_len = 0;
    while (word_start[amb_len] && word_start[amb_len] != ' ' && word_start[amb_len] != '\t')
      ++amb_len;
    std::string_view word(word_start, amb_len);
    std::string buf;
    for (auto it = index_lower_bound(listing, word); it != listing->index.end(); ++it) {
      if (!begins_with((*it)->name, word)) break;
      std::string_view name((*it)->name);
      if (buf.size() + name.size() + 6 < 100) {
        if (!buf.empty()) buf += ", ";
        buf += name;
      } else {
        buf += "..";
        break;
      }
    }
    raise_error("Ambiguous %scommand \"%s\": %s.", local_type, word_start, buf.c_str());
  }

  if (c->type == set_cmd && **line != '\0' && !std::strchr(" \t\n\r\f\v", **line))
    raise_error("Argument must be preceded by space.");
  *line = skip_blanks(*line);
  if (c->prefixlist && **line && !c->allow_unknown) undefined_command_error(c->prefix_text, *line);
  return c;
}

bool lookup_command_composition(const char *text, cmd_list_element **alias,
                                cmd_list_element **prefix_cmd, cmd_list_element **cmd) {
  cmd_list *cur_list = &cli_lists.cmdlist;
  *alias = nullptr;
  *prefix_cmd = nullptr;
  *cmd = nullptr;
  for (;;) {
    cmd_list_element *prev = *cmd;
    text = skip_blanks(text);
    int len = command_name_length_with_special(text);
    if (len == 0) return false;
    int nfound = 0;
    cmd_list_element *c = find_command_by_prefix(text, len, cur_list, 1, &nfound);
    if (!c || nfound > 1) return false;
    text += len;
    if (c->aliased_command) {
      *alias = c;
      c = c->aliased_command;
    }
    *cmd = c;
    *prefix_cmd = prev;
    if (!c->prefixlist) return true;
    cur_list = c->prefixlist;
  }
}

void deprecated_command_warning(const char *text) {
  cmd_list_element *alias, *prefix_cmd, *cmd;
  if (!lookup_command_composition(text, &alias, &prefix_cmd, &cmd)) return;
  if (!(alias && alias->warn_on_use) && !cmd->warn_on_use) return;

  std::string msg = "Warning:";
  if (alias && !cmd->deprecated) msg += std::string(" '") + alias->name + "', an alias for the";
  msg += " command '";
  if (prefix_cmd && prefix_cmd->prefix_text) msg += prefix_cmd->prefix_text;
  msg += cmd->name;
  if (alias && cmd->deprecated)
    msg += std::string("' (") + alias->name + ") is deprecated.\n";
  else
    msg += "' is deprecated.\n";
  const char *replacement =
      (alias && !cmd->deprecated) ? alias->rare().replacement : cmd->rare().replacement;
  if (replacement)
    msg += std::string("Use '") + replacement + "'.\n\n";
  else
    msg += "No alternative known.\n\n";
  stdout_puts_paged(msg.c_str());

  if (alias) alias->warn_on_use = 0;
  cmd->warn_on_use = 0;
}

// ---------------------------------------------------------------------------
// Help.

void print_doc_line(ui_file *stream, const char *text, bool for_value_prefix) {
  const char *end = std::strchr(text, '\n');
  std::string line(text, end ? static_cast<size_t>(end - text) : std::strlen(text));
  if (for_value_prefix) {
    zek_assert_as(!line.empty(), "p > str");
    if (line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    if (line.back() == '.') line.pop_back();
  }
  puts_paged(line.c_str(), stream);
}

void print_help_for_command(cmd_list_element *c, const char *prefix, int recurse, ui_file *stream) {
  std::string title = std::string(prefix) + c->name;
  puts_styled_paged(title.c_str(), title_style(), stream);
  puts_paged(" -- ", stream);
  const char *doc = command_doc(c);
  print_doc_line(stream, doc ? doc : "", false);
  puts_paged("\n", stream);
  if (recurse && c->prefixlist && !c->abbreviation)
    help_command_list(c->prefixlist, class_none, c->prefix_text, 1, stream);
}

void help_command_list(cmd_list *list, int theclass, const char *prefix, int recurse,
                       ui_file *stream) {
  for (cmd_list_element *c = list->first; c; c = c->next) {
    if (c->abbreviation || c->deprecated) continue;
    if (theclass == class_none || (theclass == all_classes && !c->dispatcher) ||
        (c->dispatcher && c->cmd_class == theclass)) {
      print_help_for_command(c, prefix, recurse, stream);
    } else if (recurse && theclass == class_user_defined && c->prefixlist) {
      help_command_list(c->prefixlist, theclass, c->prefix_text, recurse, stream);
    }
  }
}

void print_help_list(cmd_list *list, const char *cmdtype, int theclass, ui_file *stream) {
  std::string type1, type2;
  size_t len = std::strlen(cmdtype);
  if (len) {
    type1 = " " + std::string(cmdtype, len - 1);
    type2 = std::string(cmdtype, len - 1) + " sub";
  }
  if (theclass == all_classes)
    printf_paged(stream, "List of classes of %scommands:\n\n", type2.c_str());
  else
    printf_paged(stream, "List of %scommands:\n\n", type2.c_str());

  help_command_list(list, theclass, cmdtype, theclass >= 0, stream);

  if (theclass == all_classes) {
    printf_paged(stream, "\nType \"help%s\" followed by a class name for a list of commands in ",
                 type1.c_str());
    mark_wrap_point("");
    puts_paged("that class.", stream);
    puts_paged("\nType \"help all\" for the list of all commands.", stream);
  }
  printf_paged(stream, "\nType \"help%s\" followed by %scommand name ", type1.c_str(),
               type2.c_str());
  mark_wrap_point("");
  puts_paged("for ", stream);
  mark_wrap_point("");
  puts_paged("full ", stream);
  mark_wrap_point("");
  puts_paged("documentation.\n", stream);
  puts_paged("Type \"apropos word\" to search for commands related to \"word\".\n", stream);
  puts_paged("Type \"apropos -v word\" for full documentation", stream);
  mark_wrap_point("");
  puts_paged(" of commands related to \"word\".\n", stream);
  puts_paged("Command name abbreviations are allowed if unambiguous.\n", stream);
}

void print_help_for_text(const char *text, ui_file *stream) {
  if (!text) {
    print_help_list(&cli_lists.cmdlist, "", all_classes, stream);
    return;
  }
  if (std::strcmp(text, "all") == 0) {
    for (cmd_list_element *c = cli_lists.cmdlist.first; c; c = c->next) {
      if (c->abbreviation || c->dispatcher) continue;
      printf_paged(stream, "\nCommand class: %s\n\n", c->name);
      help_command_list(&cli_lists.cmdlist, c->cmd_class, "", 1, stream);
    }
    bool seen = false;
    for (cmd_list_element *c = cli_lists.cmdlist.first; c; c = c->next) {
      if (c->abbreviation || c->cmd_class != class_none) continue;
      if (!seen) {
        puts_paged("\nUnclassified commands\n\n", stream);
        seen = true;
      }
      print_help_for_command(c, "", 1, stream);
    }
    return;
  }

  const char *p = text;
  cmd_list_element *c = lookup_command(&p, &cli_lists.cmdlist, "", 0, 0);
  const char *doc = command_doc(c);
  puts_paged(doc ? doc : "", stream);
  puts_paged("\n", stream);
  if (!c->prefixlist && c->dispatcher) return;
  puts_paged("\n", stream);
  if (c->prefixlist)
    print_help_list(c->prefixlist, c->prefix_text, class_none, stream);
  else if (!c->dispatcher)
    print_help_list(&cli_lists.cmdlist, "", c->cmd_class, stream);
  if (c->rare().pre_hook || c->rare().post_hook)
    puts_paged("\nThis command has a hook (or hooks) defined:\n", stream);
  if (c->rare().pre_hook)
    printf_paged(stream, "\tThis command is run after  : %s (pre hook)\n",
                 c->rare().pre_hook->name);
  if (c->rare().post_hook)
    printf_paged(stream, "\tThis command is run before : %s (post hook)\n",
                 c->rare().post_hook->name);
}

static void print_apropos_match(ui_file *stream, cmd_list_element *c, bool verbose,
                                const regex_matcher &regex, const char *prefix) {
  if (verbose) puts_paged("\n", stream);
  std::string title = std::string(prefix) + c->name;
  puts_styled_paged(title.c_str(), title_style(), stream);
  puts_paged(" -- ", stream);
  const char *doc = command_doc(c);
  if (!doc) doc = "";
  if (verbose) {
    puts_highlighted_paged(doc, regex, stream);
  } else {
    const char *end = std::strchr(doc, '\n');
    std::string first(doc, end ? static_cast<size_t>(end - doc) : std::strlen(doc));
    puts_highlighted_paged(first.c_str(), regex, stream);
  }
  puts_paged("\n", stream);
}

void apropos_in_list(ui_file *stream, cmd_list *list, bool verbose, const regex_matcher &regex,
                     const char *prefix) {
  for (cmd_list_element *c = list->first; c; c = c->next) {
    bool hit = regex.match(c->name, 0, nullptr, 0) == 0;
    if (!hit && command_doc(c)) hit = regex.match(c->doc, 0, nullptr, 0) == 0;
    if (hit) print_apropos_match(stream, c, verbose, regex, prefix);
    if (c->prefixlist && !c->abbreviation)
      apropos_in_list(stream, c->prefixlist, verbose, regex, c->prefix_text);
  }
}

// ---------------------------------------------------------------------------
// Completion over lists.

void complete_on_command_list(cmd_list *list, completion_tracker &tracker, const char *text,
                              const char *word, int ignore_help_classes) {
  std::string_view t(text);
  bool saw_deprecated = false;
  for (int pass = 0; pass < 2; ++pass) {
    bool added = false;
    for (auto it = index_lower_bound(list, t); it != list->index.end(); ++it) {
      cmd_list_element *c = *it;
      if (!begins_with(c->name, t)) break;
      if (c->abbreviation) continue;
      if (ignore_help_classes && !c->dispatcher && !c->prefixlist) continue;
      if (pass == 0 && c->deprecated) {
        saw_deprecated = true;
        continue;
      }
      tracker.add_completion(make_completion_match_str(c->name, text, word));
      added = true;
    }
    if (added || !saw_deprecated) break;
  }
}

void complete_on_enum_texts(completion_tracker &tracker, const char *const *texts, const char *text,
                            const char *word) {
  size_t len = std::strlen(text);
  for (int i = 0; texts[i]; ++i)
    if (std::strncmp(texts[i], text, len) == 0)
      tracker.add_completion(make_completion_match_str(texts[i], text, word));
}

void complete_unlimited_keyword(cmd_list_element *, completion_tracker &tracker, const char *text,
                                const char *word) {
  static const char *const keywords[] = {"unlimited", nullptr};
  complete_on_enum_texts(tracker, keywords, text, word);
}
