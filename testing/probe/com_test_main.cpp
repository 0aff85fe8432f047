// Test main for tests that talk to other processes over COM: the apartment lives for the
// whole run.
#include <gtest/gtest.h>

#include "platform/win32/services/com/com_apartment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    win32::com::ComApartment apartment;
    return RUN_ALL_TESTS();
}
