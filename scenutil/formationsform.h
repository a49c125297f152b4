// The "Formations Editor" window over the loaded scenario: the Formations
// tab (the 400 formations with check boxes, the selected one's units,
// leader, name and level) and the Leaders tab (the grid of the 1000
// leaders, with save, reset, renationalise, ratings and search).
#pragma once

#include "scenutil/core/formationeditor.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace scurran {

class TFormRenationalise;
class TFormLeaderRandom;

class TFormFormeditor : public QDialog {
    Q_OBJECT
  public:
    // The nation dialog and the ratings dialog are the main window's; after
    // the ratings `ratingsChanged` lets it refresh its report.
    TFormFormeditor(TFormRenationalise& renationalise, TFormLeaderRandom& ratings,
                    std::function<void()> ratingsChanged);

    void FormShow();
    void FillFormationList();
    void ShowSelectedFormation();
    void SpeedButtonSetFormationnameClick();
    void BitBtnCheckedClick();
    void ListBoxSubUnitsDblClick();
    void SpeedButtonSaveLeaderClick();
    void SpeedButtoncancelleaderClick();
    void SpeedButtonRenatClick();
    void SpeedButtonRandomLeadersClick();
    void SpeedButtonLeaderSearchClick();
    void FillLeaderTable();

    QTabWidget* Pages() const { return pages_; }
    QListWidget* Formations() const { return forms_; }
    QListWidget* SubUnits() const { return subUnits_; }
    QTableWidget* Leaders() const { return leaders_; }
    QLineEdit* FormationName() const { return formName_; }
    QComboBox* Level() const { return level_; }
    QLineEdit* LeaderFind() const { return leaderFind_; }

  private:
    void showEvent(QShowEvent* event) override;
    void Reselect(int row);

    TFormRenationalise& renationalise_;
    TFormLeaderRandom& ratings_;
    std::function<void()> ratingsChanged_;
    int32_t lastFoundLeader_ = 0;
    std::vector<int> subUnitLeaderIds_;
    LeaderGrid grid_;

    QTabWidget* pages_;
    QListWidget* forms_;
    QListWidget* subUnits_;
    QLabel* heading_;
    QLineEdit* leaderId_;
    QLineEdit* leaderName_;
    QLineEdit* leaderRank_;
    QLineEdit* leaderRankTitle_;
    QLineEdit* formName_;
    QLineEdit* cmdUnitId_;
    QLineEdit* cmdUnitName_;
    QComboBox* level_;
    QTableWidget* leaders_;
    QLineEdit* leaderFind_;
};

} // namespace scurran
