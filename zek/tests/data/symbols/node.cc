// A C++ class whose methods return pointers to the class itself.
struct Node {
  int v;
  Node *next;
  Node *self() { return this; }
  Node *follow() const { return next; }
};

Node tail = {2, nullptr};
Node first = {1, &tail};
Node *chain = &first;

extern "C" int main() { return chain->self()->follow()->v; }
