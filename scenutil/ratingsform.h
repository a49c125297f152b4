// The "Adjust Leader Ratings" dialog: the nation and, per rating, a switch,
// the low and high values and whether to draw from the range.
#pragma once

#include "scenutil/core/ratings.h"
#include "scenutil/core/scurranui.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace scurran {

class TFormLeaderRandom : public QDialog {
    Q_OBJECT
  public:
    explicit TFormLeaderRandom(ScurranUi& ui);
    QLineEdit* Nation() const { return nation_; }
    QLineEdit* Low(int row) const { return low_[row]; }
    QLineEdit* High(int row) const { return high_[row]; }
    QCheckBox* Range(int row) const { return range_[row]; }
    // Runs the adjustment and closes with OK whatever happened.
    void ButtonOKClick();

  private:
    ScurranUi& ui_;
    QLineEdit* nation_;
    QCheckBox* on_[kRatingRows];
    QLineEdit* low_[kRatingRows];
    QLineEdit* high_[kRatingRows];
    QCheckBox* range_[kRatingRows];
};

} // namespace scurran
