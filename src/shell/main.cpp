// brv2000-editor: the BRV2000 Data Editor.
#include "shell/first_paint_report.h"
#include "shell/start_up.h"

#include <QApplication>

// The paint watch must be installed before Main shows the window. If Main fails, the event loop
// never starts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shell::PrepareApplication();
    shell::ReportFirstPaintWhenAsked(QStringLiteral("frmMain"));
    if (!shell::Main())
        return 1;
    return app.exec();
}
