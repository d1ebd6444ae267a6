#pragma once
// The splash window: shown while start-up reads the data files, its bar
// growing after each group of files.
#include "shell/progress_window.h"

namespace shell {

class frmSplash : public ProgressWindow {
public:
    frmSplash();
    void Form_Load();
};

}  // namespace shell
