#pragma once
// The start routine: the shared paths and progress values, the interface
// texts, the splash window while the data files are read in four groups,
// then the main window.
namespace shell {

// Installs what every window relies on: the stand-ins for the Windows fonts
// and the program's icon. Call once the QApplication exists.
void PrepareApplication();

// Runs start-up in its fixed order and leaves the main window showing; the
// program then goes on in the event loop. First it takes the lock on the Data
// folder (held to the end of the run). Returns false when another editor
// holds that lock, when the lock cannot be taken, or when a data file was
// refused: the user has been told why and that no file was changed, nothing
// was written, and the program is to end.
bool Main();

}  // namespace shell
