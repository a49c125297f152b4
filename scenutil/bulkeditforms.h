// The dialogs of the two bulk edits: the nation change and the rename.
#pragma once

#include "scenutil/core/bulkedits.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace scurran {

class TFormRenationalise : public QDialog {
    Q_OBJECT
  public:
    TFormRenationalise();
    // The choice read at OK.
    const RenationaliseChoice& Choice() const { return choice_; }
    void ButtonOKClick();

  private:
    QLineEdit* from_;
    QLineEdit* to_;
    QCheckBox* idTag_;
    QCheckBox* victoryHexes_;
    RenationaliseChoice choice_;
};

class TFormScenRenameUnits : public QDialog {
    Q_OBJECT
  public:
    TFormScenRenameUnits();
    QLineEdit* TargetName() const { return target_; }
    QLineEdit* NewName() const { return newName_; }

  protected:
    // Each opening starts empty, typing into "Change any": the last rename's
    // texts and the OK button that closed it would let a stray key apply it
    // again.
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* target_;
    QLineEdit* newName_;
};

} // namespace scurran
