#include <gtest/gtest.h>

#include "conversions/conversions.h"

namespace tramlix {
namespace {

TEST(Hexconvert, Smoke) { EXPECT_EQ(Hexconvert("AB"), " 41 42"); }

}  // namespace
}  // namespace tramlix
