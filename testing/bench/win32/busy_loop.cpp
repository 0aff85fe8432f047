// BusyLoop.exe MILLISECONDS: keeps its thread on a CPU for that long without ever waiting, so
// that the benchmark can see in what steps the kernel counts a running thread's CPU time.
#include <cstdlib>

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc != 2) return 2;
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const double ticks = std::atof(__argv[1]) * static_cast<double>(frequency.QuadPart) / 1000;
    do QueryPerformanceCounter(&now);
    while (static_cast<double>(now.QuadPart - start.QuadPart) < ticks);
    return 0;
}
