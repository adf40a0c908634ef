/* An Objective-C fixture: an object of class Circle reached through an
   id, whose structure the compiler describes with no size. */
__attribute__((objc_root_class))
@interface Circle {
  Class isa;
  int radius;
}
- (int)radius;
@end

@implementation Circle
- (int)radius {
  return radius;
}
@end

extern char _OBJC_CLASS_Circle[];
struct circle_object {
  void *isa;
  int radius;
} gcircle = {_OBJC_CLASS_Circle, 5};
id gobj = (id)&gcircle;

/* The run time's registration of the module, which this board has none of. */
void __objc_exec_class(void *module) { (void)module; }

int main(void) { return gcircle.radius; }
