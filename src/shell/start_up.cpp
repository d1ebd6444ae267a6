#include "shell/start_up.h"

#include "art/built_in/built_in_pictures.h"
#include "art/fonts.h"
#include "data/data_files.h"
#include "data/shared_values.h"
#include "platform/files/system_calls.h"
#include "platform/program_folder.h"
#include "platform/show_window.h"
#include "shell/frm_main.h"
#include "shell/frm_splash.h"
#include "shell/program_windows.h"
#include "shell/texts.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <exception>

namespace shell {
namespace {

void ShowRefusedFile(const std::exception& error)
{
    QMessageBox::critical(nullptr, Texts[0],
                          QStringLiteral("A data file could not be read:\n\n%1\n\n"
                                         "No file was changed. The editor will now close.")
                              .arg(QString::fromStdString(error.what())));
}

// Takes the Data folder's lock; false, with the user told why, when this
// program may not edit the folder. A Data folder that is missing holds no
// file to save: start-up goes on without a lock, and every table is empty.
bool LockDataFolder()
{
    auto& lock = data::DataFolderLock();
    switch (lock.Take(data::DataPath)) {
    case platform::files::FolderLock::State::Locked:
    case platform::files::FolderLock::State::Missing: return true;
    case platform::files::FolderLock::State::InUse:
        QMessageBox::critical(nullptr, Texts[0],
                              QStringLiteral("The data files are already open in another Data Editor.\n\n"
                                             "No file was changed. The editor will now close."));
        return false;
    default:
        QMessageBox::critical(nullptr, Texts[0],
                              QStringLiteral("The Data folder could not be locked for this editor:\n\n%1\n%2 (%3)\n\n"
                                             "No file was changed. The editor will now close.")
                                  .arg(QFile::decodeName(QByteArray::fromStdString(lock.Folder())),
                                       QString::fromLocal8Bit(platform::files::ErrorText(lock.Errno()).c_str()),
                                       QString::fromLatin1(lock.Call())));
        return false;
    }
}

}  // namespace

void PrepareApplication()
{
    art::InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(art::BuiltInAppIcon())));
}

bool Main()
{
    data::LoadProgressStep = 28;
    data::SaveProgressStep = 24;
    data::ProgressWidth = 0;
    // Bytes from end to end: the folder as the system names it.
    const std::string folder = platform::ProgramFolder();
    data::GraphicsPath = folder + "/Graphics/";
    data::DataPath = folder + "/Data/";
    InitTexts();
    if (!LockDataFolder())
        return false;

    frmSplash& splash = LoadSplashWindow();
    platform::ShowNow(&splash);
    splash.SetBarWidth(data::ProgressWidth);
    data::SetProgressBar([](int16_t width) {
        if (frmSplash* window = SplashWindow())
            window->SetBarWidth(width);
    });

    try {
        data::LoadDataFiles();
    } catch (const std::exception& error) {
        // A file beyond the limits of its format: tell the user and end
        // before anything could be written.
        data::SetProgressBar({});
        splash.hide();
        ShowRefusedFile(error);
        return false;
    }

    frmMain& main = LoadMainWindow();
    data::ProgressStep(22);
    data::SetProgressBar({});
    splash.hide();
    main.show();
    return true;
}

}  // namespace shell
