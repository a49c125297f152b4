#include "launcher/qthost.h"

#include "common/qt/formdialogs.h"
#include "launcher/vistawarning.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <cstdlib>

namespace setwick {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void QtPrompts::Message(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(parent_, zr::MessageKind::Notice, Q(title), Q(text));
}

void QtPrompts::Error(const std::string& title, const std::string& text) {
    zr::ShowMessageBox(parent_, zr::MessageKind::Error, Q(title), Q(text));
}

bool QtPrompts::Ask(const std::string& title, const std::string& text, Answers answers) {
    if (answers == Answers::OkCancel)
        return QMessageBox::question(parent_, Q(title), Q(text),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    return QMessageBox::question(parent_, Q(title), Q(text)) == QMessageBox::Yes;
}

void QtPrompts::DirectoryWarning() {
    TFormVistaDirectoryWarning warning(parent_);
    warning.exec();
}

int QtSystemServices::PrimaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

std::string QtSystemServices::SystemName() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string QtSystemServices::Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool QtSystemServices::StartProgram(const std::filesystem::path& program,
                                    const std::filesystem::path& workingFolder,
                                    std::string& reason) {
    QProcess process;
    process.setProgram(QString::fromStdString(program.string()));
    process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    if (process.startDetached()) return true;
    reason = process.error() == QProcess::UnknownError
                 ? std::string("the system refused to start it")
                 : process.errorString().toStdString();
    return false;
}

bool QtSystemServices::OpenLocal(const std::filesystem::path& path, std::string& reason) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string()))))
        return true;
    // The desktop opens files through its opener program; without one
    // nothing can open them.
    reason = QStandardPaths::findExecutable("xdg-open").isEmpty()
                 ? "this system has no program that opens documents and folders (xdg-open is "
                   "not installed)"
                 : "the desktop has no program set to open it";
    return false;
}

} // namespace setwick
