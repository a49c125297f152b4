/*
 * Lists the units that use an icon number, and swaps one number for another. Both buttons read
 * their numbers through ReadIconEdit and end in ShowLines, which replaces the text of the memo.
 * The search calls the core directly, while the replacement runs through the callback given to the
 * constructor, so that the owner can bring its own report up to date around it.
 */
#include "scenutil/iconsearchform.h"

#include "scenutil/core/iconsearch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace scurran {

namespace {

// Starts at "0", the same text ReadIconEdit puts back for an entry without a number. Six
// characters are the limit, so 999999 is the largest number that fits.
QLineEdit* IconEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit("0", parent);
    edit->setObjectName(name);
    edit->setMaxLength(6);
    return edit;
}

// The edit's number; an edit that holds none is set to "0".
int ReadIconEdit(QLineEdit* edit) {
    // Writing "0" back makes the field show the number that is really used, for instance when it
    // was left empty.
    const int icon = IconNumberOfText(edit->text().toStdString());
    if (icon == 0) edit->setText("0");
    return icon;
}

} // namespace

// Made without a parent, so it is a window of its own and whoever owns it has to close it. The ui
// reference is kept for the question before a replacement.
TFormSearchIcon::TFormSearchIcon(ScurranUi& ui, Replace replace)
    : ui_(ui), replace_(std::move(replace)) {
    setObjectName("FormSearchIcon");
    setWindowTitle("Search For Icon");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    auto* search = new QWidget;
    auto* searchGrid = new QGridLayout(search);
    findIcon_ = IconEdit(search, "EditFindIcon");
    auto* go = new QPushButton("Search", search);
    go->setObjectName("BitBtnGo");
    searchGrid->addWidget(new QLabel("Icon No.", search), 0, 0);
    searchGrid->addWidget(findIcon_, 0, 1);
    searchGrid->addWidget(go, 0, 2);
    pages->addTab(search, "Search for Icons");
    auto* replacePage = new QWidget;
    auto* replaceGrid = new QGridLayout(replacePage);
    targetIcon_ = IconEdit(replacePage, "EditTargetIcon");
    newIcon_ = IconEdit(replacePage, "EditNewIcon");
    replaceGrid->addWidget(new QLabel("Icon No.", replacePage), 0, 0);
    replaceGrid->addWidget(targetIcon_, 0, 1);
    replaceGrid->addWidget(new QLabel("to Replace", replacePage), 0, 2);
    replaceGrid->addWidget(new QLabel("With", replacePage), 1, 0);
    replaceGrid->addWidget(newIcon_, 1, 1);
    replaceGrid->addWidget(new QLabel("Icon No.", replacePage), 1, 2);
    // The order matters: a box's index is its index in the kinds array handed to the callback, 0
    // for standard, 1 for desert and 2 for winter.
    static const char* const kBoxes[3][2] = {{"CheckBoxIcon", "Standard Icon"},
                                             {"CheckBoxDesert", "Desert Icon"},
                                             {"CheckBoxWinter", "Winter Icon"}};
    for (int k = 0; k < 3; ++k) {
        kinds_[k] = new QCheckBox(kBoxes[k][1], replacePage);
        kinds_[k]->setObjectName(kBoxes[k][0]);
        kinds_[k]->setChecked(true);
        replaceGrid->addWidget(kinds_[k], 2, k);
    }
    auto* replaceButton = new QPushButton("Replace", replacePage);
    replaceButton->setObjectName("BitBtnReplace");
    replaceGrid->addWidget(replaceButton, 3, 2);
    pages->addTab(replacePage, "Replace Icons");
    layout->addWidget(pages);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    layout->addWidget(memo_, 1);
    connect(go, &QPushButton::clicked, this, &TFormSearchIcon::BitBtnGoClick);
    connect(replaceButton, &QPushButton::clicked, this, &TFormSearchIcon::BitBtnReplaceClick);
    resize(420, 420);
}

// Each show starts with an empty memo and search number. The two replacement numbers and the kind
// boxes keep their last values.
void TFormSearchIcon::showEvent(QShowEvent* event) {
    memo_->clear();
    findIcon_->setText("0");
    QWidget::showEvent(event);
}

// The previous result is dropped first, so the memo holds the lines of one run only.
void TFormSearchIcon::ShowLines(const std::vector<std::string>& lines) {
    memo_->clear();
    for (const std::string& line : lines)
        memo_->appendPlainText(QString::fromLatin1(line.c_str()));
}

void TFormSearchIcon::BitBtnGoClick() {
    ShowLines(SearchIcons(ReadIconEdit(findIcon_)));
}

void TFormSearchIcon::BitBtnReplaceClick() {
    // Both numbers are read before the question, so that the question names exactly the values the
    // callback will get.
    const int target = ReadIconEdit(targetIcon_);
    const int replacement = ReadIconEdit(newIcon_);
    if (!ui_.Ask("Confirm", "Replace instances of " + std::to_string(target) + "\nwith " +
                                std::to_string(replacement) + " ?"))
        return;
    // Taken after the question has been answered. With only the desert box checked this is {false,
    // true, false}.
    const bool kinds[3] = {kinds_[0]->isChecked(), kinds_[1]->isChecked(), kinds_[2]->isChecked()};
    ShowLines(replace_(target, replacement, kinds));
}

} // namespace scurran
