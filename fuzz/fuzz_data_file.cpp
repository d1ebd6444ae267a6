// The libFuzzer entry of one data file's reader; fuzz/CMakeLists.txt builds
// it once per file with BRV_FUZZ_KIND naming the file. Every input is written
// as the file into a folder of this process's own and loaded; a broken
// round-trip property ends the run like a crash, so that libFuzzer keeps it.
#include "harness/round_trip.h"

#include "data/shared_values.h"
#include "support/temp_folder.h"

#include <cstdio>
#include <cstdlib>

#ifndef BRV_FUZZ_KIND
#error "BRV_FUZZ_KIND must name a reliability::DataFileKind"
#endif

namespace {
test::TempFolder* Scratch = nullptr;

void RemoveScratch()
{
    delete Scratch;
    Scratch = nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Scratch = new test::TempFolder(test::TempFolder::Place::InMemory, "brv-fuzz");
    data::DataPath = Scratch->Path();
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const auto result =
        reliability::CheckRoundTrip(reliability::DataFileKind::BRV_FUZZ_KIND, reliability::Bytes(bytes, bytes + size));
    if (!result.Violation.empty()) {
        std::fprintf(stderr, "\n*** round-trip property broken: %s\n\n", result.Violation.c_str());
        std::abort();
    }
    return 0;
}
