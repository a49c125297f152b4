// Scurran, the scenario utility. Run in the game's installation folder: it
// runs the game's initialisation there and edits the 1000 scenario slots of
// "scenarios".
#include "common/qt/formdialogs.h"
#include "scenutil/mainform.h"
#include "scenutil/qtscurranui.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Scurran");
    zr::QtFormDialogs files;
    scurran::QtScurranUi ui;
    scurran::TFormScenutilMain mainForm(std::filesystem::current_path(), ui, files);
    ui.SetWindow(&mainForm);
    mainForm.show();
    return app.exec();
}
