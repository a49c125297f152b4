// Terravell, the map editor: the game's modules in a Qt window, run in the
// installation folder.
#include "mapeditor/editorservices.h"
#include "mapeditor/qt/qtbackend.h"
#include "platform/entry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zr::SetBackend(terravell::MakeQtBackend());
    InstallEditorServices();
    const int code = WinMain();
    zr::SetBackend(nullptr);
    return code;
}
