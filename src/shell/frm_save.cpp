#include "shell/frm_save.h"

#include "shell/texts.h"

namespace shell {

// Client 500 x 374. The bar starts two pixels inside the black box, so a bar
// of 330 pixels ends on the box's last column, x 411.
frmSave::frmSave()
    : ProgressWindow({QSize(500, 374), QRect(19, 84, 467, 34), QRect(17, 179, 467, 22), QRect(82, 206, 0, 26)})
{
    setObjectName(QStringLiteral("frmSave"));
}

void frmSave::Form_Load()
{
    SetCaption(Label, Layout.Label, Texts[0]);
    SetCaption(Label1, Layout.Label1, Texts[2]);
}

}  // namespace shell
