// The "Change Unit Data" window: the units of one player, the unit types
// its nation's order of battle offers at the scenario's date, and OK, which
// replaces the checked units by the selected type. Not modal; the main
// window rebuilds its report after each OK.
#pragma once

#include "scenutil/core/fixerstate.h"
#include "scenutil/core/unittypechanger.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace scurran {

class TFormCUD : public QWidget {
    Q_OBJECT
  public:
    TFormCUD(FixerState& state, std::function<void()> unitsChanged);

    void FillChangeLists();
    void ListBoxTargetTypesClick();
    void CheckListBoxUnitClick();
    void BitBtnOKClick();

    QComboBox* Player() const { return player_; }
    QListWidget* Units() const { return units_; }
    QListWidget* Types() const { return types_; }
    QCheckBox* ShowProblemUnits() const { return problemUnits_; }
    QCheckBox* ShowOnlyProblemClasses() const { return problemClasses_; }
    QCheckBox* KeepUnitNames() const { return keepNames_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    FixerState& state_;
    std::function<void()> unitsChanged_;
    std::vector<int> targetOobIndex_;

    QComboBox* player_;
    QListWidget* units_;
    QListWidget* types_;
    QCheckBox* problemUnits_;
    QCheckBox* problemClasses_;
    QCheckBox* keepNames_;
    std::array<QLabel*, 9> unitLabels_; // name, class, crew, cost, four weapons, unused
    std::array<QLabel*, 9> typeLabels_; // name, class, crew, cost, four weapons, slot
};

} // namespace scurran
