// Rosterix, the order-of-battle editor. Run in the game's installation
// folder: it edits the files of "game data/oobs" and reads its settings from
// "rosterix/qztevor.ini".
#include "common/gamepaths.h"
#include "common/qt/formdialogs.h"
#include "oobeditor/dialogs.h"
#include "oobeditor/mainform.h"
#include "oobeditor/qtprompts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::filesystem::path install = std::filesystem::current_path();
    {
        // The splash waits three seconds, or until a key or a click.
        rosterix::TSplash splash(
            QString::fromStdString(zr::ResolvePath(install, "rosterix/splash.png").string()));
        splash.show();
        while (splash.Waiting())
            app.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Named for the game as in the editor's own captions.
    app.setApplicationName("Rosterix - WinZrTevor");
    zr::QtFormDialogs files;
    rosterix::QtPrompts prompts;
    rosterix::TSDIAppForm mainForm(install, files, prompts);
    prompts.SetWindow(&mainForm, mainForm.PickForm());
    mainForm.show();
    return app.exec();
}
