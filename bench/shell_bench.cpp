// The editor shell on a full database (every table at its capacity), each
// beside its floor measured in the same run:
//   start-up, from the exec of the editor itself to its main window's first
//     paint, against the exec of an empty Qt window of the same size, built
//     the same way, to its first paint; under the offscreen platform and
//     under an Xvfb of the benchmark's own, the two programs taking turns;
//     with the peak resident set of each at that moment;
//   BuildTree (about 20,000 nodes) and its attachment to the view, against
//     building as many bare tree items;
//   a club's first expansion among 40,000 players, as the user meets it: a
//     click on its expand button in a freshly built tree, to the repaint;
//     against one scan of the players' club links; and the same after 10,
//     100 and 1,000 other clubs have been opened in the same tree;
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
#include "start_up_processes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Holds Data/ with the full world, a link to Graphics/ and a copy of the
// editor, which looks for both beside its executable.
std::unique_ptr<QTemporaryDir> Program;
std::string EditorCopy;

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
    const QString editor = Program->filePath("brv2000-editor");
    if (!QFile::copy(QStringLiteral(BRV_EDITOR_PROGRAM), editor)) {
        std::fprintf(stderr, "cannot copy the editor from %s\n", BRV_EDITOR_PROGRAM);
        std::exit(1);
    }
    EditorCopy = QFile::encodeName(editor).toStdString();
    data::ResetTables();
    platform::SetProgramFolder(QFile::encodeName(Program->path()).toStdString());
    shell::InitTexts();
}

// The start-up samples of one platform, one of each program per iteration,
// in the order they ran.
struct StartUpSamples {
    std::vector<double> Editor, Empty;          // ms from exec to first paint
    std::vector<double> EditorPeak, EmptyPeak;  // MB resident at that moment
};
std::map<std::string, StartUpSamples> StartUps;  // by platform: "offscreen", "Xvfb"
std::unique_ptr<start_up::XServer> OwnXServer;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Start-up as the user meets it: a fresh process from its exec to the first
// paint of its window. Each iteration starts the empty window and then the
// editor, so that a busy machine weighs on both alike; the iteration's time
// is the editor's.
void StartUpSideBySide(benchmark::State& state, const std::string& platform)
{
    std::vector<std::string> settings{"BRV_REPORT_FIRST_PAINT=1"};
    // Qt wants a private run-time folder; without one each start warns.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        settings.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(Program->path()).toStdString());
    if (platform == "Xvfb") {
        if (!OwnXServer)
            OwnXServer = std::make_unique<start_up::XServer>();
        if (OwnXServer->Display.empty()) {
            state.SkipWithError("no Xvfb to start the programs under");
            return;
        }
        settings.push_back("QT_QPA_PLATFORM=xcb");
        settings.push_back("DISPLAY=" + OwnXServer->Display);
    } else {
        settings.push_back("QT_QPA_PLATFORM=" + platform);
    }
    const std::vector<std::string> environment = start_up::EnvironmentWith(settings);
    StartUpSamples& samples = StartUps[platform];
    for (auto _ : state) {
        const auto empty = start_up::TimeFirstPaint(BRV_EMPTY_WINDOW_PROGRAM, environment);
        const auto editor = start_up::TimeFirstPaint(EditorCopy, environment);
        if (!empty || !editor) {
            state.SkipWithError(!empty ? "the empty window did not report its first paint"
                                       : "the editor did not report its first paint");
            break;
        }
        state.SetIterationTime(editor->Milliseconds / 1000);
        samples.Editor.push_back(editor->Milliseconds);
        samples.Empty.push_back(empty->Milliseconds);
        samples.EditorPeak.push_back(editor->PeakMegabytes);
        samples.EmptyPeak.push_back(empty->PeakMegabytes);
    }
    state.counters["empty_ms"] = Median(samples.Empty);
    state.counters["peak_MB"] = Median(samples.EditorPeak);
    state.counters["empty_peak_MB"] = Median(samples.EmptyPeak);
}

void PrintStartUps(RatioReporter& reporter)
{
    for (const auto& [platform, samples] : StartUps) {
        if (samples.Editor.empty())
            continue;
        const auto spread = [](const std::vector<double>& v) {
            return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
        };
        const auto [editorLow, editorHigh] = spread(samples.Editor);
        const auto [emptyLow, emptyHigh] = spread(samples.Empty);
        std::printf("start-up, %-9s editor %.1f ms (%.1f to %.1f), empty window %.1f ms (%.1f to %.1f), %zu each\n",
                    platform.c_str(), Median(samples.Editor), editorLow, editorHigh, Median(samples.Empty), emptyLow,
                    emptyHigh, samples.Editor.size());
        std::printf("peak RSS, %-9s editor %.1f MB, empty window %.1f MB at first paint\n", platform.c_str(),
                    Median(samples.EditorPeak), Median(samples.EmptyPeak));
        // The aim is set for a real X server; offscreen is shown for
        // comparison.
        reporter.PrintRatio(("start-up, " + platform).c_str(), Median(samples.Editor), Median(samples.Empty),
                            platform == "Xvfb" ? 3.0 : 0);
    }
}

// Notes a widget's first paint after it is installed, so that a benchmark
// can wait until what it timed is on the screen.
struct PaintWatch : QObject {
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

// A fresh main window on the full world, built and painted, as the user
// first sees it.
std::unique_ptr<shell::frmMain> ShownMainWindow()
{
    auto window = std::make_unique<shell::frmMain>();
    window->BuildTree();
    PaintWatch paint;
    window->TreeView1->viewport()->installEventFilter(&paint);
    window->show();
    paint.WaitFor(window->TreeView1->viewport());
    return window;
}

// Opens the nodes above the node, top down, as clicks on their expand
// buttons would, and scrolls it into view.
void OpenAbove(platform::TreeControl* tree, platform::TreeNode* node)
{
    std::vector<platform::TreeNode*> above;
    for (platform::TreeNode* parent = node->ParentNode(); parent; parent = parent->ParentNode())
        above.insert(above.begin(), parent);
    for (platform::TreeNode* parent : above)
        parent->SetExpanded(true);
    tree->scrollToItem(node);
}

// Microseconds of a click that opens a club: until the click is handled
// (the club expanded and its players added, the view's layout still to
// come), and until the tree has painted them and taken its new column width
// (which follows on a zero timer). Negative when the click did not open it.
struct ClickTimes {
    double Handled = -1, Painted = -1;
};

ClickTimes ClickOpenClub(platform::TreeControl* tree, platform::TreeNode* club)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const QRect row = tree->visualItemRect(club);
    const QPointF button(row.left() - tree->indentation() / 2, row.center().y());
    const QPointF global = tree->viewport()->mapToGlobal(button);
    PaintWatch paint;
    tree->viewport()->installEventFilter(&paint);
    const auto start = std::chrono::steady_clock::now();
    QMouseEvent press(QEvent::MouseButtonPress, button, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, button, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    QApplication::sendEvent(tree->viewport(), &release);
    const std::chrono::duration<double, std::micro> handled = std::chrono::steady_clock::now() - start;
    paint.WaitFor(tree->viewport());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const std::chrono::duration<double, std::micro> painted = std::chrono::steady_clock::now() - start;
    const platform::TreeNode* first = club->FirstChild();
    if (!club->isExpanded() || !first || !first->Key().startsWith(QLatin1String("pla")))
        return {};
    return {handled.count(), painted.count()};
}

// The club clicked in an iteration: a different one each time, spread over
// the world, with players, and after the first `after` clubs.
platform::TreeNode* ClubToOpen(const shell::frmMain& window, int iteration, int32_t after = 0)
{
    for (int32_t step = 0; step < data::PlayerCount; ++step) {
        const int32_t p = 1 + (iteration * 997 + step) % data::PlayerCount;
        const int32_t club = data::Players[size_t(p)].ClubIndex + 1;
        if (club > after)
            return window.TreeView1->Node(QStringLiteral("clu") + QString::number(club));
    }
    return nullptr;
}

// A club's first expansion as the user meets it: the tree just built and
// shown, the club's division open, one click on the club's expand button.
double ExpansionHandled = 0;  // median microseconds to the click's end, before the repaint

void ClubFirstExpansion(benchmark::State& state)
{
    sample_data::FillFullWorld();
    std::vector<double> handled;
    int iteration = 0;
    for (auto _ : state) {
        auto window = ShownMainWindow();
        platform::TreeNode* club = ClubToOpen(*window, iteration++);
        if (!club) {
            state.SkipWithError("no such club in the tree");
            break;
        }
        OpenAbove(window->TreeView1, club);
        const ClickTimes took = ClickOpenClub(window->TreeView1, club);
        if (took.Painted < 0) {
            state.SkipWithError("the click did not open the club's players");
            break;
        }
        state.SetIterationTime(took.Painted / 1e6);
        handled.push_back(took.Handled);
    }
    ExpansionHandled = Median(handled);
    state.counters["handled_us"] = ExpansionHandled;
}

// Median microseconds of a club's first expansion after as many other clubs
// were opened in the same tree: to the click's end and to the repaint.
std::map<int, ClickTimes> ExpansionAfterOthers;

void ClubExpansionAfterOthers(benchmark::State& state)
{
    sample_data::FillFullWorld();
    const int others = int(state.range(0));
    std::vector<double> handled, painted;
    int iteration = 0;
    for (auto _ : state) {
        auto window = ShownMainWindow();
        platform::TreeControl* tree = window->TreeView1;
        for (int32_t c = 1; c <= others; ++c) {
            if (platform::TreeNode* other = tree->Node(QStringLiteral("clu") + QString::number(c))) {
                OpenAbove(tree, other);
                other->SetExpanded(true);
            }
        }
        platform::TreeNode* club = ClubToOpen(*window, iteration++, others);
        if (!club || club->isExpanded()) {
            state.SkipWithError("no unopened club to click");
            break;
        }
        OpenAbove(tree, club);
        const ClickTimes took = ClickOpenClub(tree, club);
        if (took.Painted < 0) {
            state.SkipWithError("the click did not open the club's players");
            break;
        }
        state.SetIterationTime(took.Painted / 1e6);
        handled.push_back(took.Handled);
        painted.push_back(took.Painted);
    }
    ExpansionAfterOthers[others] = {Median(handled), Median(painted)};
    state.counters["handled_us"] = ExpansionAfterOthers[others].Handled;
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
        PaintWatch paint;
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
        QMouseEvent release(QEvent::MouseButtonRelease, inside, main->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(main, &press);
        QApplication::sendEvent(main, &release);
    }
}

BENCHMARK_CAPTURE(StartUpSideBySide, offscreen, std::string("offscreen"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK_CAPTURE(StartUpSideBySide, Xvfb, std::string("Xvfb"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK(BuildTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TreeItemsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildTreeAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlayerScanFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ClubFirstExpansion)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(40);
BENCHMARK(ClubExpansionAfterOthers)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(15);
BENCHMARK(ExpandAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataLayerSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveUnderProgressWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    WriteFullProgram();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    PrintStartUps(reporter);
    reporter.PrintTime("tree build", "BuildTree", "ms", 30);
    reporter.PrintRatio("tree build", "BuildTree", "TreeItemsFloor");
    reporter.PrintTime("club's first expansion", "ClubFirstExpansion", "us", 1000);
    reporter.PrintRatio("club's first expansion", "ClubFirstExpansion", "PlayerScanFloor");
    if (ExpansionHandled > 0)
        std::printf("club's first expansion  %.2f us to the click's end, before the repaint\n", ExpansionHandled);
    for (const auto& [others, times] : ExpansionAfterOthers)
        std::printf(
            "club's first expansion after %d others opened: %.2f us to the click's end, %.2f us to the repaint\n",
            others, times.Handled, times.Painted);
    reporter.PrintTime("expand all", "ExpandAll", "ms", 1000);
    reporter.PrintRatio("save", "SaveUnderProgressWindow", "DataLayerSave");
    benchmark::Shutdown();
    shell::UnloadWindows();
    OwnXServer.reset();
    Program.reset();
    return 0;
}
