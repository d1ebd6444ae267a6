#include "shell/start_up.h"

#include "art/built_in/built_in_pictures.h"
#include "art/fonts.h"
#include "data/data_files.h"
#include "data/shared_values.h"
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

std::string FolderPath(const QString& folder)
{
    return QFile::encodeName(folder).toStdString();
}

void ShowRefusedFile(const std::exception& error)
{
    QMessageBox::critical(nullptr, Texts[0],
                          QStringLiteral("A data file could not be read:\n\n%1\n\n"
                                         "No file was changed. The editor will now close.")
                              .arg(QString::fromStdString(error.what())));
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
    const QString folder = platform::ProgramFolder();
    data::GraphicsPath = FolderPath(folder + QStringLiteral("/Graphics/"));
    data::DataPath = FolderPath(folder + QStringLiteral("/Data/"));
    InitTexts();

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
