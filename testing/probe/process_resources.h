#pragma once

namespace probe {

// What a process holds of the system's objects. On Windows these are the counts Task Manager
// shows (GetGuiResources, GetProcessHandleCount). Wine answers those with 0, so there GDI objects
// are counted in the process's GDI handle table, kernel handles in the system's handle list, and
// USER objects, which Wine counts nowhere per process, are the process's windows.
struct ResourceCounts {
    unsigned long gdiObjects = 0;
    unsigned long userObjects = 0;
    unsigned long kernelHandles = 0;
};

// Raises platform::Error when the process cannot be opened or read.
ResourceCounts resourceCounts(unsigned long processId);

// The windows of the process: top-level ones and all their descendants.
unsigned long windowCount(unsigned long processId);

}  // namespace probe
