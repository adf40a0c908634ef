/* The part of the Objective-C run time the Objective-C++ fixture and the
   debugger use on the board: a selector is a name and a type string,
   compared by name; a message is answered from the receiver's class's
   method lists, and respondsTo: and methodFor: are the run time's own.
   Names the debugger passes are placed with malloc. */
struct selector {
  const char *name;
  const char *types;
};
struct method {
  const char *name;
  const char *types;
  void *imp;
};
struct method_list {
  struct method_list *next;
  int count;
  struct method methods[];
};
struct class_record {
  void *isa, *super_class;
  const char *name;
  long version, info, instance_size;
  void *ivars;
  struct method_list *methods;
};
struct object {
  struct class_record *isa;
};

extern struct class_record _OBJC_CLASS_Meter;

static char heap[256] __attribute__((aligned(8)));
static __SIZE_TYPE__ heap_used;

void *malloc(__SIZE_TYPE__ size) {
  __SIZE_TYPE__ start = (heap_used + 7) & ~(__SIZE_TYPE__)7;
  if (size > sizeof heap - start) return 0;
  heap_used = start + size;
  return heap + start;
}

static int same(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

static struct method *find_method(struct class_record *cls, const char *name) {
  for (struct method_list *list = cls->methods; list != 0; list = list->next)
    for (int i = 0; i < list->count; ++i)
      if (same(list->methods[i].name, name)) return &list->methods[i];
  return 0;
}

static int responds_to(struct object *self, struct selector *cmd, struct selector *sel) {
  (void)cmd;
  return find_method(self->isa, sel->name) != 0;
}

static void *method_for(struct object *self, struct selector *cmd, struct selector *sel) {
  (void)cmd;
  struct method *m = find_method(self->isa, sel->name);
  return m != 0 ? m->imp : 0;
}

static struct selector responds_selector = {"respondsTo:", 0};
static struct selector method_for_selector = {"methodFor:", 0};

void *objc_lookup_class(const char *name) {
  return same(name, "Meter") ? &_OBJC_CLASS_Meter : 0;
}

/* A method's own entry serves as its selector. */
struct selector *sel_get_any_uid(const char *name) {
  if (same(name, responds_selector.name)) return &responds_selector;
  if (same(name, method_for_selector.name)) return &method_for_selector;
  return (struct selector *)find_method(&_OBJC_CLASS_Meter, name);
}

void *objc_msg_lookup(struct object *receiver, struct selector *sel) {
  if (receiver == 0) return 0;
  if (same(sel->name, responds_selector.name)) return (void *)responds_to;
  if (same(sel->name, method_for_selector.name)) return (void *)method_for;
  struct method *m = find_method(receiver->isa, sel->name);
  return m != 0 ? m->imp : 0;
}

/* The registration of the module, which this run time does without. */
void __objc_exec_class(void *module) { (void)module; }
