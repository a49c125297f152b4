// "OOB Manager": installs a set of order-of-battle files, the factory set or
// a custom one, over the game's own.
#pragma once

#include "launcher/core/host.h"

#include <QDialog>

#include <filesystem>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zr {
class FormDialogs;
}

namespace setwick {

class TFormOOBManager : public QDialog {
    Q_OBJECT
  public:
    TFormOOBManager(std::filesystem::path installFolder, Prompts& prompts, zr::FormDialogs& dialogs,
                    QWidget* parent = nullptr);

    QPushButton* Button(const char* name) const;
    QListWidget* ListBoxFiles() const { return list_; }
    QLineEdit* EditSource() const { return source_; }
    const std::filesystem::path& SourceFolder() const { return sourceFolder_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ActionSelectFilesExecute();
    void ActionPickFolderExecute();
    void BitBtnInstallClick();
    void ActionRestoreDefaultOOBSExecute();
    void ActionCopyFilesExecute();

    std::filesystem::path installFolder_;
    std::filesystem::path sourceFolder_;
    std::filesystem::path targetFolder_;
    Prompts& prompts_;
    zr::FormDialogs& dialogs_;
    QListWidget* list_;
    QLineEdit* source_;
    QPushButton* install_;
};

} // namespace setwick
