#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

namespace Bench {

// The resident set, from /proc: what the process holds in memory now, and at most so far.
// Beside it, malloc's own count: what is live (in its arenas and in blocks mapped on their own), and what it keeps
// freed in its arenas without handing back.
struct Resident {
    double megabytes = 0;
    double peakMegabytes = 0;
    double heapInUseMegabytes = 0;
    double heapFreeMegabytes = 0;
};

inline Resident ReadResident() {
    const struct mallinfo2 heap = mallinfo2();
    Resident resident{.heapInUseMegabytes = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
                      .heapFreeMegabytes = static_cast<double>(heap.fordblks) / (1 << 20)};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:"))
            resident.megabytes = kilobytes();
        else if (line.starts_with("VmHWM:"))
            resident.peakMegabytes = kilobytes();
    }
    return resident;
}

}  // namespace Bench
