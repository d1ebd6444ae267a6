#pragma once
// A table of single bytes stored whole inside a record (a division's
// ByteTable, a cup entry's blocks, a competition item). A visitor that can
// take the run in one go (Bytes) does; any other gets one Byte per element.
#include <array>
#include <cstddef>
#include <cstdint>

namespace data {

template <class Io, size_t N>
void ByteRun(Io& io, const char* field, std::array<uint8_t, N>& bytes)
{
    if constexpr (requires { io.Bytes(field, bytes); }) {
        io.Bytes(field, bytes);
    } else {
        for (auto& b : bytes)
            io.Byte(field, b);
    }
}

}  // namespace data
