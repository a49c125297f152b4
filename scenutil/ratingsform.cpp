/*
 * Builds a line of controls for each entry of kRows, and on OK gathers them into a RatingChoice
 * for AdjustNationRatings. The row index ties the table, the widget arrays and choice.rows
 * together. The numbers travel as typed text, and the string that comes back decides whether a
 * message is shown or the high and range controls are refreshed. Either way the dialog then
 * closes.
 */
#include "scenutil/ratingsform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scurran {

namespace {

struct RowNames {
    // Part of each object name: "Rally" gives CheckBoxRally, EditRallyLow, EditRallyHigh and
    // CheckBoxRallyRange, so changing a key renames four controls.
    const char* key; // the controls' name part
    const char* caption;
    const char* rangeCaption;
};
// Only the index goes along with a row's values in RatingChoice, so the order here must agree with
// the order AdjustNationRatings expects.
const RowNames kRows[kRatingRows] = {
    {"Morale", "Unit Morale", "Use Morale Range?"},
    {"Experience", "Unit Experience", "Use Experience Range?"},
    {"Rally", "Leader Rally", "Use Rally Range?"},
    {"InfCommand", "Leader Infantry Command", "Use Inf Command Range?"},
    {"ArmCommand", "Leader Armour Command", "Use Arm Command Range?"},
    {"ArtCommand", "Leader Artillery Command", "Use Art Command Range?"},
};

QLineEdit* NumberEdit(QWidget* parent, const QString& name, const char* text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    // Limits the length only; with no validator, letters or an empty text can also reach
    // AdjustNationRatings.
    edit->setMaxLength(4);
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

TFormLeaderRandom::TFormLeaderRandom(ScurranUi& ui) : ui_(ui) {
    setObjectName("FormLeaderRandom");
    setWindowTitle("Adjust Leader Ratings");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* leaders = new QLabel("Leaders", this);
    QFont bold = leaders->font();
    bold.setBold(true);
    leaders->setFont(bold);
    top->addWidget(leaders);
    top->addWidget(new QLabel("Change Nation", this));
    nation_ = NumberEdit(this, "EditNatOne", "0");
    top->addWidget(nation_);
    top->addStretch();
    layout->addLayout(top);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("low", this), 0, 1);
    grid->addWidget(new QLabel("high", this), 0, 2);
    for (int r = 0; r < kRatingRows; ++r) {
        const QString key = kRows[r].key;
        on_[r] = new QCheckBox(kRows[r].caption, this);
        on_[r]->setObjectName("CheckBox" + key);
        on_[r]->setChecked(true);
        low_[r] = NumberEdit(this, "Edit" + key + "Low", "50");
        high_[r] = NumberEdit(this, "Edit" + key + "High", "65");
        range_[r] = new QCheckBox(kRows[r].rangeCaption, this);
        range_[r]->setObjectName("CheckBox" + key + "Range");
        range_[r]->setToolTip("If Unchecked, the low value is used as a fixed value");
        range_[r]->setChecked(true);
        // Grid row 0 holds the low and high captions, so rating 0 sits in grid row 1.
        grid->addWidget(on_[r], r + 1, 0);
        grid->addWidget(low_[r], r + 1, 1);
        grid->addWidget(high_[r], r + 1, 2);
        grid->addWidget(range_[r], r + 1, 3);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ButtonOK");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("ButtonCancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TFormLeaderRandom::ButtonOKClick);
    // 2 differs both from OK's 1 and from the 0 that QDialog gives for Escape.
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TFormLeaderRandom::ButtonOKClick() {
    RatingChoice choice;
    choice.nation = nation_->text().toStdString();
    for (int r = 0; r < kRatingRows; ++r)
        choice.rows[r] = {on_[r]->isChecked(), low_[r]->text().toStdString(),
                          high_[r]->text().toStdString(), range_[r]->isChecked()};
    const std::string message = AdjustNationRatings(choice);
    if (!message.empty()) {
        ui_.Message("", message);
    } else {
        for (int r = 0; r < kRatingRows; ++r) {
            // Shows what the choice holds after the call; the low values and the row switches are
            // left as the user set them.
            high_[r]->setText(QString::fromStdString(choice.rows[r].high));
            range_[r]->setChecked(choice.rows[r].range);
        }
    }
    // Reached after a message too, so the result 1 tells a caller that OK was pressed, not how the
    // adjustment went.
    done(1);
}

} // namespace scurran
