// The "Scenario Data" dialog: the loaded scenario's location, length, map
// sides, date and visibility, and its briefing text. OK stores the values
// (refused while both players hold the same map side); Cancel and the close
// box leave the scenario as it was. "Save Scen Text" writes the briefing at
// once.
#pragma once

#include "scenutil/core/scurranui.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace scurran {

class TFormScenarioData : public QDialog {
    Q_OBJECT
  public:
    explicit TFormScenarioData(ScurranUi& ui);
    // Fills the controls from the header and the briefing of `slot` (-1: none).
    void FormShow(int slot);
    void BitBtnsaveScenTextClick();
    void done(int result) override;

    QLineEdit* LocationName() const { return location_; }
    QLineEdit* EndTurn() const { return endTurn_; }
    QSpinBox* P1MapSide() const { return p1Side_; }
    QSpinBox* P2MapSide() const { return p2Side_; }
    QSpinBox* Month() const { return month_; }
    QSpinBox* Year() const { return year_; }
    QSpinBox* Visibility() const { return visibility_; }
    QPlainTextEdit* Briefing() const { return memo_; }

  private:
    ScurranUi& ui_;
    int slot_ = -1;
    QLineEdit* location_;
    QLineEdit* endTurn_;
    QSpinBox* p1Side_;
    QSpinBox* p2Side_;
    QSpinBox* month_;
    QSpinBox* year_;
    QSpinBox* visibility_;
    QPlainTextEdit* memo_;
};

} // namespace scurran
