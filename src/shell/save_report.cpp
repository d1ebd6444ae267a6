/*
 * Turns the list of failed files into one text and shows it in a modal box. SaveFailureMessage
 * only builds the string, and ReportSaveFailures passes it on under the program's title.
 */
#include "shell/save_report.h"

#include "shell/texts.h"

#include <QFile>
#include <QMessageBox>

namespace shell {

// An empty list would still give the plural heading and the closing line, so SaveAllFiles reports
// only when there is a failure.
QString SaveFailureMessage(const std::vector<data::FileFailure>& failures)
{
    QString message = failures.size() == 1 ? QStringLiteral("This data file could not be saved:\n")
                                           : QStringLiteral("These data files could not be saved:\n");
    const auto pathText = [](const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); };
    for (const data::FileFailure& failure : failures) {
        const QString path = pathText(failure.Path);
        const QString reason = QString::fromLocal8Bit(QByteArray::fromStdString(failure.Reason));
        // The call, and what it was made on where that is not the file
        // itself: its temporary file or its folder.
        QString call = QString::fromStdString(failure.Call);
        // With Call "fsync" and CallPath "/d/Data" this gives "fsync of /d/Data"; an empty
        // CallPath, or the file's own, leaves "fsync".
        if (!failure.CallPath.empty() && failure.CallPath != failure.Path)
            call += QStringLiteral(" of ") + pathText(failure.CallPath);
        // Both texts fill their places in a single arg call, so a "%1" inside a path is not
        // replaced again.
        if (failure.Replaced)
            message += QStringLiteral(
                           "\n%1\nThe new file is in place, but the system could not confirm that it "
                           "is safely on disk (%2: %3).\n")
                           .arg(path, call, reason);
        else
            message +=
                QStringLiteral("\n%1\n%2 (%3). The file is as it was before the save.\n").arg(path, reason, call);
    }
    message += QStringLiteral("\nYour edits are still in memory: put the problem right and save again.");
    return message;
}

void ReportSaveFailures(QWidget* owner, const std::vector<data::FileFailure>& failures)
{
    QMessageBox::critical(owner, Texts[0], SaveFailureMessage(failures));
}

}  // namespace shell
