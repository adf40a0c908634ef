// A method that names its object's members with and without "this->".
struct Counter {
  int hits;
  int step;
  int bump(int by);
};

int Counter::bump(int by) {
  hits = hits + by * step;
  return this->hits;
}

Counter gcounter = {1, 2};

int main() { return gcounter.bump(3); }
