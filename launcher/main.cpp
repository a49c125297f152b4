// Setwick, the options program and launcher. It runs in the installation
// folder (the current folder, as the game does) and starts the programs
// that stand beside its own executable.
#include "common/qt/formdialogs.h"
#include "launcher/core/texts.h"
#include "launcher/mainform.h"
#include "launcher/qthost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(setwick::texts::kApplicationTitle);
    zr::QtFormDialogs dialogs;
    setwick::QtPrompts prompts;
    setwick::QtSystemServices system;
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdString();
    setwick::TFormGCP form(std::filesystem::current_path(), programFolder, prompts, system,
                           dialogs);
    prompts.SetParent(&form);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
