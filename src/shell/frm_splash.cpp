#include "shell/frm_splash.h"

#include "shell/texts.h"

namespace shell {

// Client 499 x 373: the picture's last column and two last rows fall outside.
// The bar starts one pixel inside the black box (x 80 to 411).
frmSplash::frmSplash()
    : ProgressWindow({QSize(499, 373), QRect(18, 84, 467, 34), QRect(12, 180, 467, 22), QRect(81, 206, 0, 27)})
{
    setObjectName(QStringLiteral("frmSplash"));
}

void frmSplash::Form_Load()
{
    SetCaption(Label, Layout.Label, Texts[0]);
    SetCaption(Label1, Layout.Label1, Texts[1]);
}

}  // namespace shell
