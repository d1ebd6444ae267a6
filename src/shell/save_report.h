#pragma once
// Telling the user which data files a save could not write, and why.
#include "data/save_batch.h"

#include <QString>

#include <vector>

class QWidget;

namespace shell {

QString SaveFailureMessage(const std::vector<data::FileFailure>& failures);

// One critical message box over owner; returns when the user has closed it.
void ReportSaveFailures(QWidget* owner, const std::vector<data::FileFailure>& failures);

}  // namespace shell
