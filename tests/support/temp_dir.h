#pragma once
// TempFolder for the Qt suites: its path as a QString.
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace test {

class TempDir : public TempFolder {
public:
    using TempFolder::TempFolder;

    // Without the trailing '/'.
    QString QtPath() const { return QFile::decodeName(Path().c_str()).chopped(1); }
    QString QtFilePath(const QString& name) const { return QDir(QtPath()).filePath(name); }
    // A path in the folder as bytes, the form the program's file calls take.
    std::string FilePath(const std::string& name) const { return Path() + name; }
};

}  // namespace test
