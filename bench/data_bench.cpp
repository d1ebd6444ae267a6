// Loading and saving a full database (every table at its capacity), beside
// the floor measured in the same run on the same files: reading their bytes
// into memory, and writing them with one write, fsync and rename each. The
// ratios at the end are what to watch: loading should stay within 2x of its
// floor and saving within 1.3x.
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"

#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Folder;  // the full world's Data folder
std::map<std::string, std::vector<uint8_t>> FileContents;  // all eight files, by name
int64_t ReadBytes = 0;   // of the eight files
int64_t SavedBytes = 0;  // of the seven the editor writes

bool IsWritten(const std::string& name)
{
    return name != data::CountryFileName;
}

void WriteFullWorld()
{
    Folder = fs::temp_directory_path() / ("brv-data-bench-" + std::to_string(getpid()));
    fs::remove_all(Folder);
    sample_data::FillFullWorld();
    auto failures = sample_data::WriteDataFolder(Folder.string());
    if (!failures.empty()) {
        std::fprintf(stderr, "cannot write %s: %s\n", failures.front().Path.c_str(), failures.front().Reason.c_str());
        std::exit(1);
    }
    data::ResetTables();
    for (const char* name : sample_data::DataFileNames) {
        std::ifstream in(Folder / name, std::ios::binary);
        auto& bytes = FileContents[name];
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ReadBytes += int64_t(bytes.size());
        if (IsWritten(name))
            SavedBytes += int64_t(bytes.size());
    }
    data::DataPath = Folder.string() + "/";
}

void Fail(benchmark::State& state, const std::string& what)
{
    state.SkipWithError((what + ": " + std::strerror(errno)).c_str());
}

// Open, read whole into new memory, close: the least a load of these files
// can cost.
void ReadFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& [name, bytes] : FileContents) {
            int fd = open((Folder / name).c_str(), O_RDONLY);
            if (fd < 0)
                return Fail(state, "open");
            std::unique_ptr<uint8_t[]> buffer(new uint8_t[bytes.size()]);
            size_t done = 0;
            while (done < bytes.size()) {
                ssize_t n = read(fd, buffer.get() + done, bytes.size() - done);
                if (n <= 0)
                    return Fail(state, "read");
                done += size_t(n);
            }
            close(fd);
            benchmark::DoNotOptimize(buffer.get());
        }
    }
    state.SetBytesProcessed(state.iterations() * ReadBytes);
}

void LoadAll(benchmark::State& state)
{
    try {
        for (auto _ : state) {
            data::LoadDataFiles();
            benchmark::DoNotOptimize(data::PlayerCount);
        }
    } catch (const data::DataFileError& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (data::PlayerCount != data::PlayerCapacity)
        state.SkipWithError("the players file did not load whole");
    state.SetBytesProcessed(state.iterations() * ReadBytes);
}

// One write, fsync and rename per file: the least a safe save can cost.
void WriteFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& [name, bytes] : FileContents) {
            if (!IsWritten(name))
                continue;
            const fs::path target = Folder / name;
            const fs::path temporary = Folder / (name + ".floor");
            int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return Fail(state, "open");
            if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
                return Fail(state, "write");
            if (fsync(fd) != 0)
                return Fail(state, "fsync");
            close(fd);
            if (rename(temporary.c_str(), target.c_str()) != 0)
                return Fail(state, "rename");
        }
    }
    state.SetBytesProcessed(state.iterations() * SavedBytes);
}

void SaveAll(benchmark::State& state)
{
    try {
        data::LoadDataFiles();
    } catch (const data::DataFileError& error) {
        state.SkipWithError(error.what());
        return;
    }
    for (auto _ : state) {
        auto failures = data::SaveDataFiles();
        if (!failures.empty()) {
            state.SkipWithError((failures.front().Path + ": " + failures.front().Reason).c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * SavedBytes);
}

BENCHMARK(ReadFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    WriteFullWorld();
    std::printf("full database: %.2f MB in eight files, %.2f MB in the seven saved\n", double(ReadBytes) / 1e6,
                double(SavedBytes) / 1e6);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("loading", "LoadAll", "ReadFloor", 2.0);
    reporter.PrintRatio("saving", "SaveAll", "WriteFloor", 1.3);
    benchmark::Shutdown();
    fs::remove_all(Folder);
    return 0;
}
