/*
 * Edits a scenario's header values and its briefing text, which are saved by separate routes.
 * FormShow fills the controls and keeps the slot number that the briefing save later relies on.
 * Save Scen Text writes the memo at once and leaves the dialog open, while the header values are
 * stored only when the dialog closes with 1. Cancel therefore drops header edits but does not undo
 * a briefing already saved.
 */
#include "scenutil/scenariodataform.h"

#include "scenutil/core/scenariodata.h"
#include "scenutil/core/slotfiles.h"
#include "scenutil/gametext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace scurran {

namespace {

// The range also binds values set by code, as QSpinBox clamps them: a year of 52 passed to
// setValue in FormShow would show as 49, and OK would then store 49.
QSpinBox* UpDown(QWidget* parent, const char* name, int low, int high) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    return box;
}

} // namespace

TFormScenarioData::TFormScenarioData(ScurranUi& ui) : ui_(ui) {
    setObjectName("FormScenarioData");
    setWindowTitle("Scenario Data");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    location_ = new QLineEdit(this);
    location_->setObjectName("EditScenLocName");
    // Also cuts a longer name that FormShow puts in, not just typed text.
    location_->setMaxLength(30);
    endTurn_ = new QLineEdit(this);
    // Has no validator or range, so StoreScenarioData gets the length exactly as typed.
    endTurn_->setObjectName("EditEndTurn");
    endTurn_->setMaximumWidth(60);
    p1Side_ = UpDown(this, "UpDownp1mapSide", 0, 1);
    p2Side_ = UpDown(this, "UpDownp2mapSide", 0, 1);
    month_ = UpDown(this, "UpDownScenMonth", 1, 12);
    year_ = UpDown(this, "UpDownScenYear", 30, 49);
    visibility_ = UpDown(this, "UpDownEditScenVis1", 0, 255);
    grid->addWidget(new QLabel("Scenario Location Name", this), 0, 0);
    grid->addWidget(location_, 0, 1, 1, 3);
    grid->addWidget(new QLabel("End Turn (Length)", this), 1, 0);
    grid->addWidget(endTurn_, 1, 1);
    grid->addWidget(new QLabel("Map Sides", this), 2, 0);
    auto* sides = new QHBoxLayout;
    sides->addWidget(new QLabel("P1", this));
    sides->addWidget(p1Side_);
    sides->addWidget(new QLabel("P2", this));
    sides->addWidget(p2Side_);
    sides->addWidget(new QLabel("0 = Left", this));
    grid->addLayout(sides, 2, 1, 1, 3);
    grid->addWidget(new QLabel("Date", this), 3, 0);
    auto* date = new QHBoxLayout;
    date->addWidget(month_);
    date->addWidget(year_);
    grid->addLayout(date, 3, 1, 1, 3);
    grid->addWidget(new QLabel("Visibility", this), 4, 0);
    grid->addWidget(visibility_, 4, 1);
    layout->addLayout(grid);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("MemoScenText");
    // Without wrapping, each line on screen is one line of the saved briefing.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memo_);
    auto* buttons = new QHBoxLayout;
    auto* saveText = new QPushButton("Save Scen Text", this);
    saveText->setObjectName("BitBtnsaveScenText");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ButtonOK");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("ButtonCancel");
    buttons->addWidget(saveText);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(saveText, &QPushButton::clicked, this, &TFormScenarioData::BitBtnsaveScenTextClick);
    // Calls the override below, so the values are stored before the dialog closes.
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
    resize(520, 460);
}

void TFormScenarioData::FormShow(int slot) {
    slot_ = slot;
    // Takes no slot, so the header controls are filled even when the slot is negative.
    const ScenarioDataValues v = ReadScenarioData();
    location_->setText(Q(v.location));
    endTurn_->setText(Q(v.length));
    p1Side_->setValue(v.p1Side);
    p2Side_->setValue(v.p2Side);
    month_->setValue(v.month);
    year_->setValue(v.year);
    visibility_->setValue(v.visibility);
    // Cleared ahead of the slot check, so a negative slot shows an empty memo and not the text of
    // the slot shown before.
    memo_->clear();
    if (slot < 0) return;
    QStringList lines;
    for (const std::string& line : LoadBriefing(slot))
        lines << Q(line);
    memo_->setPlainText(lines.join('\n'));
}

void TFormScenarioData::BitBtnsaveScenTextClick() {
    if (slot_ < 0) return;
    std::vector<std::string> lines;
    const QString text = memo_->toPlainText();
    // Splitting an empty text would give one empty string, so this check makes an empty memo save
    // as no lines instead of one blank line. Blank lines inside a text are kept: "a", a blank line
    // and "b" save as three lines.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n'))
            lines.push_back(S(line));
    // After a failed write the dialog and the memo stay as they are, so the user can try again.
    if (!SaveBriefing(slot_, lines))
        ui_.Error("Error",
                  "Cannot write file " + CanonicalSlotFile(slot_, kSlotBriefing).string() + ".");
}

void TFormScenarioData::done(int result) {
    // Only OK stores the values: Cancel and the close box leave the header
    // as it was, since a Cancel that kept the edits would give the user no
    // way back from a slip.
    if (result == 1) {
        ScenarioDataValues v;
        v.location = S(location_->text());
        v.length = S(endTurn_->text());
        v.p1Side = p1Side_->value();
        v.p2Side = p2Side_->value();
        v.month = month_->value();
        v.year = year_->value();
        v.visibility = visibility_->value();
        const std::string refused = StoreScenarioData(v);
        if (!refused.empty()) {
            ui_.Error("Error", refused);
            // Returns before QDialog::done, so after a refusal the dialog stays open with the
            // values as typed, to be corrected or cancelled.
            return;
        }
    }
    QDialog::done(result);
}

} // namespace scurran
