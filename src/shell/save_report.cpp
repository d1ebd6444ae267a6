/*
 * Turns the failures of one save into a single text and shows it in a modal box. Each entry tells
 * the user which version of the file is now on disk, since that decides what a failed save has
 * cost.
 */
#include "shell/save_report.h"

#include "shell/texts.h"

#include <QFile>
#include <QMessageBox>

namespace shell {

QString SaveFailureMessage(const std::vector<data::FileFailure>& failures)
{
    QString message = failures.size() == 1 ? QStringLiteral("This data file could not be saved:\n")
                                           : QStringLiteral("These data files could not be saved:\n");
    for (const data::FileFailure& failure : failures) {
        // The path is in the file system's encoding and the reason in the locale's, so each needs
        // its own decoder to keep accented letters readable.
        const QString path = QFile::decodeName(QByteArray::fromStdString(failure.Path));
        const QString reason = QString::fromLocal8Bit(QByteArray::fromStdString(failure.Reason));
        const QString call = QString::fromStdString(failure.Call);
        // Replaced means the new file already stands under its name and only the confirmation
        // failed; otherwise the old file is still there. Passing all the values to one arg call
        // keeps a "%2" inside a path from being taken for a placeholder.
        if (failure.Replaced)
            message += QStringLiteral("\n%1\nThe new file is in place, but the system could not confirm that it "
                                      "is safely on disk (%2: %3).\n")
                           .arg(path, call, reason);
        else
            message += QStringLiteral("\n%1\n%2 (%3). The file is as it was before the save.\n").arg(path, reason, call);
    }
    message += QStringLiteral("\nYour edits are still in memory: put the problem right and save again.");
    return message;
}

void ReportSaveFailures(QWidget* owner, const std::vector<data::FileFailure>& failures)
{
    QMessageBox::critical(owner, Texts[0], SaveFailureMessage(failures));
}

}  // namespace shell
