/* An Objective-C fixture: a class with an instance method and a class
   method, and a plain C structure, read offline and on qemu's board. */
struct Thing {
  int weight;
  int size;
};

struct Thing gthing = {3, 4};

__attribute__((objc_root_class))
@interface Crate {
  int count;
  struct Thing *inside;
}
- (int)load;
+ (int)capacity;
@end

@implementation Crate
- (int)load {
  return count + inside->weight;
}
+ (int)capacity {
  return 12;
}
@end

/* The run time's registration of the module, which this board has none of. */
void __objc_exec_class(void *module) { (void)module; }

int main(void) {
  struct Thing local = gthing;
  return local.size + (int)sizeof(struct Thing);
}
