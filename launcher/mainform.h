// "WinZrTevor Game Options": the launcher's main window with its Main, Misc,
// Utilities and Help tabs. Every control writes its settings key the moment
// it changes; the buttons start the game, the tools and the documents.
#pragma once

#include "launcher/core/gameoptions.h"
#include "launcher/core/host.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zr {
class FormDialogs;
}

namespace setwick {

class TFormChooseResolution;
class TFormNationPick;
class TFormOOBManager;
class TFormPickDate;

class TFormGCP : public QWidget {
    Q_OBJECT
  public:
    // `installFolder` holds the game's data; `programFolder` the programs
    // the buttons start.
    TFormGCP(std::filesystem::path installFolder, std::filesystem::path programFolder,
             Prompts& prompts, SystemServices& system, zr::FormDialogs& dialogs,
             QWidget* parent = nullptr);
    ~TFormGCP() override;

    // Shows a modal dialog and returns its result; tests answer the dialogs
    // through their own runner.
    std::function<int(QDialog&)> RunModal;

    QPushButton* Button(const char* name) const;
    QLineEdit* Edit(const char* name) const;
    QLabel* Label(const char* name) const;
    QTabWidget* Tabs() const { return tabs_; }
    TFormNationPick& NationPicker() { return *nationPick_; }
    TFormPickDate& DatePicker() { return *datePick_; }
    TFormOOBManager& OobManager() { return *oobManager_; }
    GameOptions& Options() { return options_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildMainTab();
    QWidget* BuildMiscTab();
    QWidget* BuildUtilitiesTab();
    QWidget* BuildHelpTab();
    QWidget* PicturePage(const char* picture, const char* name);
    QPushButton* OptionButton(const char* name, const char* hint, std::function<void()> onClick);
    QPushButton* TargetButton(const char* action);
    QLineEdit* NumberEdit(const char* name, const char* hint, Option option);
    void ShowOptions();
    void RunTarget(const char* action);
    void PickNation(int player);
    void PickDate();
    void PickScreenWidth();

    std::filesystem::path programFolder_;
    Prompts& prompts_;
    SystemServices& system_;
    zr::FormDialogs& dialogs_;
    TFormNationPick* nationPick_;
    TFormPickDate* datePick_;
    TFormOOBManager* oobManager_;
    GameOptions options_;
    QTabWidget* tabs_ = nullptr;
    bool shown_ = false;
};

} // namespace setwick
