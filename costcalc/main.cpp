// Tallyon, the cost calculator. It runs in the installation folder (the
// current folder), whose "game data/oobs" holds the order-of-battle files,
// its settings file and its debug log.
#include "costcalc/core/texts.h"
#include "costcalc/mainform.h"
#include "costcalc/qtcalculatordialogs.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tallyon::text::kApplicationTitle);
    tallyon::QtCalculatorDialogs dialogs;
    tallyon::TFormMain mainForm(std::filesystem::current_path(), dialogs);
    dialogs.SetParent(&mainForm);
    mainForm.show();
    return app.exec();
}
