// The one-copy lock against the system's named mutexes, and what it tells a start.
#include <memory>

#include <gtest/gtest.h>

#include "platform/win32/services/win32_instance_lock.h"
#include "testing/probe/closed_mutex.h"

namespace {

using platform::InstanceLockAnswer;

TEST(InstanceLockTest, OnlyTheFirstHolderIsFirstUntilItEnds) {
    auto first = std::make_unique<win32::Win32InstanceLock>();
    ASSERT_EQ(first->claim(), InstanceLockAnswer::Created);
    EXPECT_EQ(win32::Win32InstanceLock().claim(), InstanceLockAnswer::AlreadyExists);
    first.reset();
    EXPECT_EQ(win32::Win32InstanceLock().claim(), InstanceLockAnswer::Created);
}

// A copy run as administrator holds a lock that a start which is not elevated may not open.
// Wine has no integrity levels, but it checks a mutex's access list: one that grants nobody
// anything stands for it.
TEST(InstanceLockTest, ALockThisStartMayNotOpenIsAnotherCopysAndNoLockAtAllIsNone) {
    const wchar_t* const name = L"Local\\Vantrel.Tests.ClosedLock";
    {
        const win32::KernelHandle elevated = probe::closedMutex(name);
        win32::Win32InstanceLock later(name);
        EXPECT_EQ(later.claim(), InstanceLockAnswer::AccessDenied);
    }
    // Another kind of object with the name: CreateMutexW fails with ERROR_INVALID_HANDLE.
    const win32::KernelHandle event(CreateEventW(nullptr, FALSE, FALSE, name));
    ASSERT_TRUE(event);
    EXPECT_EQ(win32::Win32InstanceLock(name).claim(), InstanceLockAnswer::Failed);
}

}  // namespace
