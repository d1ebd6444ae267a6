/*
 * Times the first paint through an event filter on the application, which sees events before their
 * targets do. The filter only queues the report, so the paint under way can finish first. The
 * report then prints the clock and the peak memory and ends the process.
 */
#include "shell/first_paint_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace shell {
namespace {

// The process's peak resident set in kB, as the kernel counts it; 0 if it
// cannot be read.
long PeakResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    long peak = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            // The number follows the six-character label; strtol skips the blanks before it and
            // stops at the unit.
            peak = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return peak;
}

[[noreturn]] void ReportAndEnd()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-paint %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                PeakResidentKilobytes());
    // _exit does not flush stdio buffers, so without this the line could be lost when output goes
    // to a pipe or file.
    std::fflush(stdout);
    _exit(0);
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const QString& windowName) : WindowName(windowName) {}

    bool eventFilter(QObject* target, QEvent* event) override
    {
        // A child's paint counts too, since window() gives its top-level window. Seen keeps later
        // paints from queuing a second report.
        if (!Seen && event->type() == QEvent::Paint && target->isWidgetType() &&
            static_cast<QWidget*>(target)->window()->objectName() == WindowName) {
            Seen = true;
            QMetaObject::invokeMethod(
                this, [] { ReportAndEnd(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString WindowName;
    bool Seen = false;
};

}  // namespace

void ReportFirstPaintWhenAsked(const QString& windowName)
{
    if (qEnvironmentVariableIsEmpty("BRV_REPORT_FIRST_PAINT"))
        return;
    auto* watch = new FirstPaintWatch(windowName);
    // The application owns the watch, so it lives as long as events are delivered.
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

}  // namespace shell
