// write-sample-data small|full <folder>
// Writes a sample game Data folder: "small", a plausible little world, or
// "full", every table at its capacity. The same bytes come out on every run.
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string world = argc == 3 ? argv[1] : "";
    if (world != "small" && world != "full") {
        if (argc == 3)
            std::fprintf(stderr, "write-sample-data: unknown world \"%s\"\n", argv[1]);
        std::fprintf(stderr,
                     "usage: write-sample-data small|full <folder>\n"
                     "  small  a little world: five countries, 36 clubs, some 800 players\n"
                     "  full   every table at its capacity: 10,000 clubs, 40,000 players\n");
        return 2;
    }
    const std::string folder = argv[2];
    if (world == "small")
        sample_data::FillSmallWorld();
    else
        sample_data::FillFullWorld();

    auto failures = sample_data::WriteDataFolder(folder);
    for (const auto& f : failures)
        std::fprintf(stderr, "write-sample-data: %s: %s failed: %s\n", f.Path.c_str(), f.Call.c_str(),
                     f.Reason.c_str());
    if (!failures.empty())
        return 1;
    std::printf("write-sample-data: %s world written to %s\n", world.c_str(), folder.c_str());
    return 0;
}
