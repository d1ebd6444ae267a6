#pragma once
// For the start-up benchmark in bench/: with BRV_REPORT_FIRST_PAINT set in
// the environment, the program reports when its window first showed and
// ends there. Without it, nothing is installed.
#include <QString>

namespace shell {

// Watches for the first paint of the top-level window named windowName (its
// object name). Once that paint is done and the event loop turns again (the
// picture has gone to the screen), writes one line to standard output,
//   first-paint <CLOCK_MONOTONIC in ns> <peak resident set (VmHWM) in kB>
// and ends the process at once, without tearing anything down. Call before
// the window is shown.
void ReportFirstPaintWhenAsked(const QString& windowName);

}  // namespace shell
