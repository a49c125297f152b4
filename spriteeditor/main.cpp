// Glyptor, the sprite file editor. One optional argument: a sprite archive
// (".shp") to open at start.
#include "common/qt/formdialogs.h"
#include "spriteeditor/mainform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zr::QtFormDialogs dialogs;
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString() + "/";
    glyptor::TMainForm mainForm(folder, dialogs, arguments);
    mainForm.show();
    return app.exec();
}
