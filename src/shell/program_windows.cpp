/*
 * Owns the program's three windows and creates each on demand. A Load call makes the window, runs
 * its Form_Load and keeps it, and later calls return the same object. The first creation also
 * registers UnloadWindows with Qt, so the windows are destroyed before the application object is
 * gone.
 */
#include "shell/program_windows.h"

#include "data/shared_values.h"
#include "shell/frm_main.h"
#include "shell/frm_save.h"
#include "shell/frm_splash.h"

#include <QCoreApplication>

#include <memory>

namespace shell {
namespace {
std::unique_ptr<frmSplash> Splash;
std::unique_ptr<frmSave> Save;
std::unique_ptr<frmMain> Main;

// The windows must go while the application object still stands: it calls
// its post routines before it tears down.
void UnloadWhenTheApplicationEnds()
{
    static bool added = false;
    // Qt would run a routine once for each time it was added; the flag keeps repeated window loads
    // from adding it again.
    if (!added) {
        qAddPostRoutine(UnloadWindows);
        added = true;
    }
}
}  // namespace

frmSplash* SplashWindow()
{
    return Splash.get();
}

frmSplash& LoadSplashWindow()
{
    if (!Splash) {
        UnloadWhenTheApplicationEnds();
        Splash = std::make_unique<frmSplash>();
        Splash->Form_Load();
    }
    return *Splash;
}

frmSave& SaveWindow()
{
    if (!Save) {
        UnloadWhenTheApplicationEnds();
        Save = std::make_unique<frmSave>();
        Save->Form_Load();
    }
    return *Save;
}

frmMain* MainWindow()
{
    return Main.get();
}

frmMain& LoadMainWindow()
{
    if (!Main) {
        UnloadWhenTheApplicationEnds();
        Main = std::make_unique<frmMain>();
        Main->Form_Load();
    }
    return *Main;
}

void UnloadWindows()
{
    // The callback set during a save holds a reference to the save window, so it is dropped before
    // that window is destroyed.
    data::SetProgressBar({});
    Main.reset();
    Save.reset();
    Splash.reset();
}

}  // namespace shell
