#pragma once
// The save window: shown while the data files are written, its bar growing
// after each file.
#include "shell/progress_window.h"

namespace shell {

class frmSave : public ProgressWindow {
public:
    frmSave();
    void Form_Load();
};

}  // namespace shell
