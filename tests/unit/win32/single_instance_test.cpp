#include <memory>

#include <gtest/gtest.h>

#include "platform/win32/single_instance.h"

namespace {

TEST(SingleInstanceTest, OnlyTheFirstHolderIsFirstUntilItEnds) {
    auto first = std::make_unique<win32::SingleInstance>();
    ASSERT_TRUE(first->first());
    EXPECT_FALSE(win32::SingleInstance().first());
    first.reset();
    EXPECT_TRUE(win32::SingleInstance().first());
}

}  // namespace
