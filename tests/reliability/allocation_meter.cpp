/*
 * Backs the global operator new and delete with malloc and free and sums the requested sizes while
 * a meter lives, in counters shared by all meters, so a second one resets the first's.
 */
#include "allocation_meter.h"

#include <cstdlib>
#include <new>

namespace reliability {
namespace {
// One thread: the data layer is single-threaded, and so are these tests.
bool Armed = false;
int64_t Total = 0;
int64_t Largest = 0;

void* Allocate(std::size_t size)
{
    if (Armed) {
        // Frees are not subtracted: new of 100, its delete, then new of 50 give Total 150 and
        // Largest 100.
        Total += int64_t(size);
        if (int64_t(size) > Largest)
            Largest = int64_t(size);
    }
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

AllocationMeter::AllocationMeter()
{
    Total = Largest = 0;
    Armed = true;
}

AllocationMeter::~AllocationMeter()
{
    Armed = false;
}

int64_t AllocationMeter::TotalBytes() const
{
    return Total;
}

int64_t AllocationMeter::LargestBlock() const
{
    return Largest;
}

}  // namespace reliability

void* operator new(std::size_t size)
{
    return reliability::Allocate(size);
}

void* operator new[](std::size_t size)
{
    return reliability::Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
