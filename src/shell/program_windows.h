#pragma once
// The program's three windows. Each is created and its Load handler run when
// it is first needed, and it lives until the program ends.
namespace shell {

class frmMain;
class frmSave;
class frmSplash;

// Loaded by the start routine; hidden once the main window shows.
frmSplash* SplashWindow();
frmSplash& LoadSplashWindow();

// Loaded by the first save; hidden between saves.
frmSave& SaveWindow();

// Null until the start routine loads it.
frmMain* MainWindow();
frmMain& LoadMainWindow();

// Destroys every window (for tests and benchmarks that start the program
// more than once).
void UnloadWindows();

}  // namespace shell
