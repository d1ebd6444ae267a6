// Loading and saving a full database (every table at its capacity), each
// interleaved with its true floors on the same files in the same loop:
//   load  against the eight files' bytes read from the page cache, and
//         against a minimal hand-written parser of the eight formats;
//   save  against the replace-a-file protocol done by hand with the same
//         system calls, as repeated saves in this process and as the first
//         save of a fresh process (a child spawned for each), whose page
//         faults are real. The editor saves holding the Data folder's lock,
//         as the program does from start-up on, so its save lists the folder
//         for leftover temporaries; the floor lists it too.
// The aims printed at the end: load within 1.5x the minimal parser, save
// within 1.25x the protocol, the first save included.
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/table_io.h"
#include "data/tables.h"
#include "platform/files/system_calls.h"

#include <benchmark/benchmark.h>

#include "interleaved.h"
#include "minimal_parser.h"
#include "ratio_reporter.h"
#include "save_floor.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Runs = 5;  // repetitions of each benchmark, for a median and a spread

std::string Folder;                                        // the full world's Data folder, ending in '/'
std::string Self;                                          // this program, for the first-save children
std::map<std::string, std::vector<uint8_t>> FileContents;  // by name: the eight files, or the seven saved

bool IsWritten(const std::string& name)
{
    return name != data::CountryFileName;
}

void ReadFileContents(bool savedOnly)
{
    FileContents.clear();
    for (const char* name : sample_data::DataFileNames) {
        if (savedOnly && !IsWritten(name))
            continue;
        std::ifstream in(Folder + name, std::ios::binary);
        FileContents[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}

void WriteFullWorld()
{
    Folder = (fs::temp_directory_path() / ("brv-data-bench-" + std::to_string(getpid()))).string() + "/";
    fs::remove_all(Folder);
    sample_data::FillFullWorld();
    auto failures = sample_data::WriteDataFolder(Folder);
    if (!failures.empty()) {
        std::fprintf(stderr, "cannot write %s: %s\n", failures.front().Path.c_str(), failures.front().Reason.c_str());
        std::exit(1);
    }
    data::ResetTables();
    data::DataPath = Folder;
    ReadFileContents(false);
}

// The least a load can cost: each file opened, read whole into memory that
// is kept between runs, and closed.
Timed ReadFloor()
{
    static std::map<std::string, std::vector<uint8_t>> buffers;
    return Measure([] {
        for (const auto& [name, bytes] : FileContents) {
            auto& buffer = buffers[name];
            buffer.resize(bytes.size() + 1);
            int fd = open((Folder + name).c_str(), O_RDONLY | O_CLOEXEC);
            size_t done = 0;
            for (ssize_t n = 1; fd >= 0 && n > 0; done += size_t(n))
                n = read(fd, buffer.data() + done, buffer.size() - done);
            close(fd);
            benchmark::DoNotOptimize(buffer.data());
        }
    });
}

void Load(benchmark::State& state)
{
    std::string failure;
    auto editor = [&] {
        return Measure([&] {
            try {
                data::LoadDataFiles();
            } catch (const data::DataFileError& error) {
                failure = error.what();
            }
        });
    };
    auto parser = [&] {
        return Measure([&] {
            std::string file;
            if (!floor_parser::ParseDataFolder(Folder, file))
                failure = "the minimal parser refused " + file;
        });
    };
    Interleave(state, editor, {{"read", ReadFloor}, {"parser", parser}});
    if (data::PlayerCount != data::PlayerCapacity)
        failure = "the players file did not load whole";
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}

// Every file the editor saves, in the editor's order, replaced by hand with
// its bytes in memory, after the one listing of the folder for leftovers.
Timed ProtocolFloor(std::string& failure)
{
    const std::vector<std::string> names{data::PlayerFileName, data::DivisionFileName, data::FedCupFileName,
                                         data::CupFileName,    data::ShieldFileName,   data::PlayoffFileName,
                                         data::ClubFileName};
    return Measure([&] {
        if (std::string call = floor_save::RemoveLeftoversByHand(Folder, names); !call.empty())
            failure = call + ": " + std::strerror(errno);
        for (const std::string& name : names)
            if (std::string call = floor_save::ReplaceByHand(Folder, name, FileContents[name]); !call.empty())
                failure = name + ": " + call + ": " + std::strerror(errno);
    });
}

// The Data folder's lock, taken as start-up takes it; "" or why not.
std::string LockDataFolder()
{
    auto& lock = data::DataFolderLock();
    if (lock.Take(data::DataPath) == platform::files::FolderLock::State::Locked)
        return "";
    return "the Data folder could not be locked: " + platform::files::ErrorText(lock.Errno());
}

Timed EditorSave(std::string& failure)
{
    return Measure([&] {
        auto failures = data::SaveDataFiles();
        if (!failures.empty())
            failure = failures.front().Path + ": " + failures.front().Reason;
    });
}

void RepeatedSave(benchmark::State& state)
{
    std::string failure = LockDataFolder();
    data::LoadDataFiles();
    Interleave(state, [&] { return EditorSave(failure); }, {{"protocol", [&] { return ProtocolFloor(failure); }}});
    // The first-save children take the lock themselves.
    data::DataFolderLock().Release();
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}

// What a save does beyond the protocol: the seven files built in memory,
// no disk touched.
void BuildSavedFiles(benchmark::State& state)
{
    data::LoadDataFiles();
    for (auto _ : state) {
        data::SaveBatch batch;
        for (auto save : {data::SavePlayers, data::SaveDivisions, data::SaveFedCups, data::SaveCups, data::SaveShields,
                          data::SavePlayoffs, data::SaveClubs})
            save(batch);
        benchmark::DoNotOptimize(batch.Files.data());
        data::KeepStagingBuffers(batch);
    }
}

// Runs this program as a first-save child ("editor": load, then the first
// save; "protocol": the files read, then replaced by hand) and returns the
// save as the child measured it.
Timed FirstSaveInChild(const char* what, std::string& failure)
{
    const std::string command = "'" + Self + "' --first-save " + what + " '" + Folder + "'";
    Timed t;
    FILE* child = popen(command.c_str(), "r");
    char line[256] = "";
    if (!child || !std::fgets(line, sizeof line, child) || std::sscanf(line, "%lf %ld", &t.Seconds, &t.Faults) != 2)
        failure = std::string("the first-save child (") + what + ") failed: " + line;
    if (child && pclose(child) != 0)
        failure = std::string("the first-save child (") + what + ") failed: " + line;
    return t;
}

void FirstSave(benchmark::State& state)
{
    std::string failure;
    Interleave(state, [&] { return FirstSaveInChild("editor", failure); },
               {{"protocol", [&] { return FirstSaveInChild("protocol", failure); }}});
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
}

// The child's side: nothing has been saved in this process yet.
int RunFirstSave(const std::string& what, const std::string& folder)
{
    Folder = data::DataPath = folder;
    std::string failure;
    Timed t;
    if (what == "editor") {
        failure = LockDataFolder();
        data::LoadDataFiles();
        t = EditorSave(failure);
    } else {
        ReadFileContents(true);
        t = ProtocolFloor(failure);
    }
    if (!failure.empty()) {
        std::printf("%s\n", failure.c_str());
        return 1;
    }
    std::printf("%.9f %ld\n", t.Seconds, long(t.Faults));
    return 0;
}

BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(Runs);
BENCHMARK(FirstSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(Runs)->Iterations(10);
BENCHMARK(RepeatedSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(Runs);
BENCHMARK(BuildSavedFiles)->Unit(benchmark::kMillisecond)->Repetitions(Runs)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--first-save")
        return RunFirstSave(argv[2], argv[3]);
    Self = fs::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    WriteFullWorld();
    int64_t read = 0, saved = 0;
    for (const auto& [name, bytes] : FileContents) {
        read += int64_t(bytes.size());
        saved += IsWritten(name) ? int64_t(bytes.size()) : 0;
    }
    std::printf("full database: %.2f MB in eight files, %.2f MB in the seven saved\n", double(read) / 1e6,
                double(saved) / 1e6);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintAim("load / read from the page cache", "Load", "read");
    reporter.PrintAim("load / minimal parser", "Load", "parser", 1.5);
    reporter.PrintAim("first save / protocol by hand", "FirstSave", "protocol", 1.25);
    reporter.PrintAim("repeated save / protocol by hand", "RepeatedSave", "protocol", 1.25);
    benchmark::Shutdown();
    fs::remove_all(Folder);
    return 0;
}
