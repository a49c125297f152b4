/*
 * Builds the two modal dialogs for the bulk edits in code and reports how they were closed through
 * the dialog result, 1 for OK and 2 for Cancel. The nation dialog turns its fields into a choice
 * before it closes, and the caller fetches that choice afterwards. The rename dialog converts
 * nothing: its texts stay in the fields for the caller to read and are cleared when it is next
 * shown.
 */
#include "scenutil/bulkeditforms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scurran {

namespace {

QLineEdit* Edit(QWidget* parent, const char* name, const char* text, int maxLength) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// OK (modal result 1) and Cancel (2) under the dialog's rows.
QPushButton* AddOkCancel(QDialog* dialog, QVBoxLayout* layout, const char* okName,
                         const char* cancelName) {
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton("OK", dialog);
    ok->setObjectName(okName);
    auto* cancel = new QPushButton("Cancel", dialog);
    cancel->setObjectName(cancelName);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Escape or the window's close button gives QDialog's own result 0, so a caller must test for
    // 1 and not for "anything but 2". OK is returned unconnected because each dialog does
    // different work before closing.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(2); });
    return ok;
}

} // namespace

TFormRenationalise::TFormRenationalise() {
    setObjectName("FormRenationalise");
    setWindowTitle("Change Nation Number");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The limit is two characters, but nothing restricts them to digits, and the field may be left
    // empty. The text is interpreted only in ReadRenationaliseChoice.
    from_ = Edit(this, "EditNatOne", "0", 2);
    to_ = Edit(this, "EditNatTwo", "16", 2);
    grid->addWidget(new QLabel("Change Nation", this), 0, 0);
    grid->addWidget(from_, 0, 1);
    grid->addWidget(new QLabel("to", this), 0, 2);
    grid->addWidget(to_, 0, 3);
    layout->addLayout(grid);
    idTag_ = new QCheckBox("Change ID Tag", this);
    idTag_->setObjectName("CheckBoxIDTag");
    idTag_->setChecked(true);
    victoryHexes_ = new QCheckBox("Change Victory Hexes", this);
    victoryHexes_->setObjectName("CheckBoxChangeVictoryHexes");
    victoryHexes_->setChecked(true);
    layout->addWidget(idTag_);
    layout->addWidget(victoryHexes_);
    QPushButton* ok = AddOkCancel(this, layout, "ButtonOK", "ButtonCancel");
    connect(ok, &QPushButton::clicked, this, &TFormRenationalise::ButtonOKClick);
    setFixedSize(sizeHint());
}

void TFormRenationalise::ButtonOKClick() {
    // The choice is stored before done, which hides the dialog and lets the caller go on to read
    // it. Cancel leaves the choice of an earlier OK in place.
    choice_ = ReadRenationaliseChoice(from_->text().toStdString(), to_->text().toStdString(),
                                      idTag_->isChecked(), victoryHexes_->isChecked());
    done(1);
}

TFormScenRenameUnits::TFormScenRenameUnits() {
    setObjectName("FormScenRenameUnits");
    setWindowTitle("Rename Units");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    target_ = Edit(this, "EditTargetName", "", 15);
    newName_ = Edit(this, "EditNewName", "", 15);
    grid->addWidget(new QLabel("Change any", this), 0, 0);
    grid->addWidget(target_, 0, 1);
    grid->addWidget(new QLabel("(case Ignored)", this), 0, 2);
    grid->addWidget(new QLabel("To", this), 1, 0);
    grid->addWidget(newName_, 1, 1);
    layout->addLayout(grid);
    QPushButton* ok = AddOkCancel(this, layout, "BitBtnOK", "BitBtnCancel");
    // Nothing is copied here, so the fields must keep their texts after closing. That is why
    // showEvent clears them and not this handler.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    setFixedSize(sizeHint());
}

void TFormScenRenameUnits::showEvent(QShowEvent* event) {
    target_->clear();
    newName_->clear();
    target_->setFocus();
    QDialog::showEvent(event);
}

} // namespace scurran
