// The floor of the start-up benchmark: an empty Qt Widgets window of the
// main window's size, built with the editor's compiler, flags and Qt, that
// reports its first paint the way the editor does.
#include "shell/first_paint_report.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    shell::ReportFirstPaintWhenAsked(QStringLiteral("EmptyWindow"));
    QWidget window;
    window.setObjectName(QStringLiteral("EmptyWindow"));
    window.setFixedSize(700, 480);
    window.show();
    return app.exec();
}
