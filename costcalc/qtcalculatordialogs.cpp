/*
 * Answers the calculator's prompts with Qt dialogs, converting between std::string and QString on
 * the way. All of them open over parent_, which main sets once the window exists.
 */
#include "costcalc/qtcalculatordialogs.h"

#include "common/qt/formdialogs.h"
#include "costcalc/core/texts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tallyon {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

std::string QtCalculatorDialogs::OpenFile(const std::string& title,
                                          const std::filesystem::path& folder,
                                          const std::vector<std::string>& filters,
                                          int selectedFilter) {
    QFileDialog dialog(parent_, Q(title), Q(folder.string()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("obf");
    QStringList names;
    for (const std::string& filter : filters) {
        const auto bar = filter.find('|');
        // "Tevor OB Files|zrob*.obf" becomes "Tevor OB Files (zrob*.obf)", the form from which Qt
        // takes its pattern. A filter without a bar serves as both label and pattern, because npos
        // + 1 wraps to 0.
        names << Q(filter.substr(0, bar)) + " (" + Q(filter.substr(bar + 1)) + ")";
    }
    dialog.setNameFilters(names);
    // An index outside the list leaves Qt's own choice of filter.
    if (selectedFilter >= 0 && selectedFilter < names.size())
        dialog.selectNameFilter(names[selectedFilter]);
    // An empty result tells the caller that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

bool QtCalculatorDialogs::Ask(const std::string& question) {
    // Only Yes gives true; closing the box counts as No.
    return QMessageBox::question(parent_, Q(text::kApplicationTitle), Q(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtCalculatorDialogs::Error(const std::string& text) {
    QMessageBox::critical(parent_, Q(text::kApplicationTitle), Q(text));
}

void QtCalculatorDialogs::Message(const std::string& text) {
    zr::QtFormDialogs().Message(parent_, Q(text::kApplicationTitle), Q(text));
}

} // namespace tallyon
