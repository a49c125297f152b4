// The three small dialogs of the Main tab: the nation picker, the battle
// date picker and the screen-size chooser. They hold the choice; the main
// window reads it after they close.
#pragma once

#include "launcher/core/nationtable.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QRadioButton;

namespace setwick {

class TFormNationPick : public QDialog {
    Q_OBJECT
  public:
    explicit TFormNationPick(QWidget* parent = nullptr);

    NationTable& Table() { return table_; }
    // Lists every nation in use, by name.
    int FillNationList();
    QListWidget* ListView1() const { return list_; }

    int PickedNation = -1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ListView1Click();
    NationTable table_;
    QListWidget* list_;
};

class TFormPickDate : public QDialog {
    Q_OBJECT
  public:
    explicit TFormPickDate(QWidget* parent = nullptr);
    QComboBox* ComboBoxMonth;
    QComboBox* ComboBoxYear;
};

class TFormChooseResolution : public QDialog {
    Q_OBJECT
  public:
    explicit TFormChooseResolution(QWidget* parent = nullptr);
    // Checks the button of `width` (640 for a width not offered).
    void SelectResolution(int width);
    QRadioButton* RadioButton(int index) const { return radio_[index]; }

    int ChosenWidth = 640;

  private:
    QRadioButton* radio_[7];
};

} // namespace setwick
