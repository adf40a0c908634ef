/* The sensor table the value commands read from the file: a list threaded
   through an array of structures, a flag enumeration and one that is not,
   and floats of known images. */
struct calib {
  float gain;
  float offset;
};
struct sensor {
  int id;
  struct calib cal;
  struct sensor *next;
};
enum perm { P_R = 1, P_W = 2, P_X = 4 };
enum level { LOW = 1, MID = 2, HIGH = 3 };

struct sensor sensors[3] = {
    {1, {0.5f, 0.0f}, &sensors[1]},
    {2, {1.25f, -3.5f}, &sensors[2]},
    {3, {2.0f, 1.0f}, 0},
};
struct sensor *list = &sensors[0];
enum perm mode = P_R | P_W;
enum level lvl = MID;
float ratio = 0.1f;
float third = 1.0f / 3;
volatile int sink;
