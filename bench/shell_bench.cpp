// The editor shell on a full database (every table at its capacity), each
// beside its floor measured in the same run:
//   start-up, from the launch of the program to the main window's first
//     paint, against an empty Qt program's launch to its window's first paint;
//   BuildTree (about 20,000 nodes) and its attachment to the view, against
//     building as many bare tree items;
//   a club's first expansion among 40,000 players, against one scan of the
//     players' club links;
//   "*" on the root (every club's players added and every node expanded),
//     from the key press to the tree's repaint;
//   a whole save under the save window, against the data layer's save alone.
// The ratios at the end are what to watch.
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/program_folder.h"
#include "shell/frm_main.h"
#include "shell/program_windows.h"
#include "shell/start_up.h"
#include "shell/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::unique_ptr<QTemporaryDir> Program;  // holds Data/ with the full world and a link to Graphics/

void WriteFullProgram()
{
    Program = std::make_unique<QTemporaryDir>();
    QDir(Program->path()).mkdir("Data");
    // The benchmark lies in bench/ of the build folder, the Graphics folder
    // at the top of it.
    QFile::link(QDir(QCoreApplication::applicationDirPath() + "/../Graphics").absolutePath(),
                Program->filePath("Graphics"));
    sample_data::FillFullWorld();
    const auto failures = sample_data::WriteDataFolder(QFile::encodeName(Program->filePath("Data")).toStdString());
    if (!failures.empty()) {
        std::fprintf(stderr, "cannot write the full world: %s\n", failures.front().Reason.c_str());
        std::exit(1);
    }
    data::ResetTables();
    platform::SetProgramFolder(Program->path());
    shell::InitTexts();
}

// Runs the event loop until the widget has painted once.
struct FirstPaint : QObject {
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
    void WaitFor(QWidget* widget)
    {
        while (!Painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        widget->removeEventFilter(this);
    }
};

// Start-up is measured as the user meets it: a fresh process, from its
// launch to the first paint of its window. The benchmark runs itself again
// in one of two child modes.
int RunChild(const std::string& mode, int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    std::unique_ptr<QWidget> empty;
    if (mode == "empty") {
        empty = std::make_unique<QWidget>();
        empty->resize(700, 480);
        empty->installEventFilter(&paint);
        empty->show();
        paint.WaitFor(empty.get());
        return 0;
    }
    shell::PrepareApplication();
    platform::SetProgramFolder(QString::fromLocal8Bit(argv[2]));
    qApp->installEventFilter(&paint);
    if (!shell::Main())
        return 1;
    // Only the main window's own paint counts.
    paint.Painted = false;
    qApp->removeEventFilter(&paint);
    shell::MainWindow()->installEventFilter(&paint);
    paint.WaitFor(shell::MainWindow());
    return 0;
}

void RunProcess(benchmark::State& state, const char* mode)
{
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string folder = QFile::encodeName(Program->path()).toStdString();
    const std::string modeArgument = std::string("--child=") + mode;
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>(modeArgument.c_str()),
                            const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        state.SkipWithError("cannot start the child process");
        return;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the child process failed");
}

void EmptyProgramStartUp(benchmark::State& state)
{
    for (auto _ : state)
        RunProcess(state, "empty");
}

void EditorStartUp(benchmark::State& state)
{
    for (auto _ : state)
        RunProcess(state, "editor");
}

int FullTreeNodes = 0;  // as many as BuildTree adds for the full world

void TreeItemsFloor(benchmark::State& state)
{
    const int count = FullTreeNodes;
    for (auto _ : state) {
        auto tree = std::make_unique<QTreeWidget>();
        auto* root = new QTreeWidgetItem;
        root->setText(0, "The World");
        for (int i = 1; i < count; ++i) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, "node");
            root->addChild(item);
        }
        tree->addTopLevelItem(root);
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}

void BuildTree(benchmark::State& state)
{
    sample_data::FillFullWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<shell::frmMain>();
        state.ResumeTiming();
        window->BuildTree();
        state.PauseTiming();
        FullTreeNodes = window->TreeView1->Count();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = FullTreeNodes;
}

// The build and the attachment of its nodes to the view when the window
// first shows.
void BuildTreeAndShow(benchmark::State& state)
{
    sample_data::FillFullWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<shell::frmMain>();
        state.ResumeTiming();
        window->BuildTree();
        window->show();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void PlayerScanFloor(benchmark::State& state)
{
    sample_data::FillFullWorld();
    int32_t club = 0;
    for (auto _ : state) {
        int32_t found = 0;
        for (int32_t p = 1; p <= data::PlayerCount; ++p)
            found += data::Players[size_t(p)].ClubIndex == club;
        benchmark::DoNotOptimize(found);
        club = (club + 1) % data::ClubCount;
    }
}

void ClubFirstExpansion(benchmark::State& state)
{
    sample_data::FillFullWorld();
    std::unique_ptr<shell::frmMain> window;
    int32_t club = data::ClubCount;
    for (auto _ : state) {
        if (club >= data::ClubCount) {
            state.PauseTiming();
            window.reset();
            window = std::make_unique<shell::frmMain>();
            window->BuildTree();
            window->show();
            club = 0;
            state.ResumeTiming();
        }
        ++club;
        platform::TreeNode* node = window->TreeView1->Node(QStringLiteral("clu") + QString::number(club));
        if (node)
            node->SetExpanded(true);
    }
    window.reset();
}

// "*" on "The World", sent to the tree as the key press the user makes,
// until the tree has painted the expanded world and its wider column.
void ExpandAll(benchmark::State& state)
{
    sample_data::FillFullWorld();
    int nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<shell::frmMain>();
        window->BuildTree();
        window->show();
        platform::TreeControl* tree = window->TreeView1;
        tree->setFocus();
        tree->setCurrentItem(tree->Node(QStringLiteral("World")));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        FirstPaint paint;
        tree->viewport()->installEventFilter(&paint);
        state.ResumeTiming();
        QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
        QApplication::sendEvent(tree, &star);
        paint.WaitFor(tree->viewport());
        // The column's new width comes on a zero timer, and its repaint.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        state.PauseTiming();
        nodes = tree->Count();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}

void DataLayerSave(benchmark::State& state)
{
    if (!shell::MainWindow() && !shell::Main())
        state.SkipWithError("start-up refused the full world");
    for (auto _ : state) {
        data::ProgressWidth = 0;
        benchmark::DoNotOptimize(data::SaveDataFiles());
    }
    data::ProgressWidth = 0;
}

void SaveUnderProgressWindow(benchmark::State& state)
{
    if (!shell::MainWindow() && !shell::Main())
        state.SkipWithError("start-up refused the full world");
    shell::frmMain* main = shell::MainWindow();
    const QPointF inside(60, 30);
    for (auto _ : state) {
        // A left click on the Save button, as the window receives it.
        QMouseEvent press(QEvent::MouseButtonPress, inside, main->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, main->mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(main, &press);
        QApplication::sendEvent(main, &release);
    }
}

BENCHMARK(EmptyProgramStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EditorStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TreeItemsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildTreeAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlayerScanFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ClubFirstExpansion)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ExpandAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataLayerSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveUnderProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]).rfind("--child=", 0) == 0)
        return RunChild(std::string(argv[1]).substr(8), argc, argv);
    QApplication app(argc, argv);
    shell::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    WriteFullProgram();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("start-up", "EditorStartUp", "EmptyProgramStartUp", 4.0);
    reporter.PrintTime("tree build", "BuildTree", "ms", 30);
    reporter.PrintRatio("tree build", "BuildTree", "TreeItemsFloor");
    reporter.PrintTime("club's first expansion", "ClubFirstExpansion", "us", 1000);
    reporter.PrintRatio("club's first expansion", "ClubFirstExpansion", "PlayerScanFloor");
    reporter.PrintTime("expand all", "ExpandAll", "ms", 1000);
    reporter.PrintRatio("save", "SaveUnderProgressWindow", "DataLayerSave");
    benchmark::Shutdown();
    shell::UnloadWindows();
    Program.reset();
    return 0;
}
