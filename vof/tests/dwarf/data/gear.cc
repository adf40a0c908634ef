// Constructors and destructors: each definition carries its own linkage
// name (C1/C2, D1/D2), while the declaration it refers to has only the
// plain name "Gear" or "~Gear".
struct Gear {
  int teeth;
  Gear(int t);
  ~Gear();
  int ratio(int other) const;
};

Gear::Gear(int t) : teeth(t) {}

Gear::~Gear() { teeth = 0; }

int Gear::ratio(int other) const { return teeth / other; }

int main() {
  Gear g(12);
  return g.ratio(3);
}
