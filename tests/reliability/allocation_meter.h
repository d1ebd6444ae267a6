#pragma once
// Counts what the program asks of operator new while a meter is alive, so a
// test can tell how much a reader allocated for a file. This test program
// replaces the global operator new and delete to do it.
#include <cstdint>

namespace reliability {

class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    int64_t TotalBytes() const;    // every allocation since the meter started
    int64_t LargestBlock() const;  // the largest single one
};

}  // namespace reliability
