// Ada variant choices: the discriminant values a variant's field name
// lists ("S" value, "R" low "T" high, "O" others).
#include <gtest/gtest.h>

#include <cstdint>

#include "zek/ada/ada_components.h"

namespace {

struct choice_case {
  const char *name;
  int64_t discriminant;
  bool matches;
};

const choice_case choice_cases[] = {
    {"S1R5T7", 1, true},  {"S1R5T7", 6, true},  {"S1R5T7", 5, true},  {"S1R5T7", 7, true},
    {"S1R5T7", 8, false}, {"S1R5T7", 9, false}, {"S1R5T7", 2, false}, {"O", 9, true},
    {"S3m", -3, true},    {"S3m", 3, false},    {"R2mT2", -1, true},  {"R2mT2", 3, false},
    {"S1O", 42, true},    {"S1x", 1, true},     {"Sx1", 1, false},    {"R5", 5, false},
    {"R5T", 5, false},    {"", 0, false},       {"V1S1", 1, false},   {nullptr, 0, false},
};

TEST(AdaVariantChoices, DiscriminantValuesSelectTheirVariant) {
  for (const choice_case &c : choice_cases)
    EXPECT_EQ(ada_variant_choices_match(c.name, c.discriminant), c.matches)
        << (c.name ? c.name : "(null)") << " with " << c.discriminant;
}

}  // namespace
