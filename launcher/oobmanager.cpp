#include "launcher/oobmanager.h"

#include "common/gamepaths.h"
#include "common/qt/formdialogs.h"
#include "launcher/core/oobsets.h"
#include "launcher/core/texts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace setwick {

TFormOOBManager::TFormOOBManager(std::filesystem::path installFolder, Prompts& prompts,
                                 zr::FormDialogs& dialogs, QWidget* parent)
    : QDialog(parent), installFolder_(std::move(installFolder)), prompts_(prompts),
      dialogs_(dialogs) {
    setObjectName("TFormOOBManager");
    setWindowTitle(texts::kOobManagerCaption);
    auto* layout = new QGridLayout(this);
    source_ = new QLineEdit(this);
    source_->setObjectName("EditSource");
    source_->setReadOnly(true);
    layout->addWidget(source_, 0, 0, 1, 4);
    // The set's file names in columns, sorted.
    list_ = new QListWidget(this);
    list_->setObjectName("ListBoxFiles");
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setSortingEnabled(true);
    list_->setMinimumSize(520, 160);
    layout->addWidget(list_, 1, 0, 1, 4);
    struct ButtonText {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const ButtonText buttons[] = {
        {"BitBtnRestore", texts::kRestoreDefaults, texts::kHintRestoreDefaults},
        {"BitBtn1", texts::kPickCustomSet, texts::kHintPickCustomSet},
        {"BitBtnInstall", texts::kInstall, texts::kHintInstall},
        {"BitBtnCancel", texts::kCancel, texts::kHintCancelManager},
    };
    int column = 0;
    for (const ButtonText& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        button->setToolTip(b.hint);
        layout->addWidget(button, 2, column++);
    }
    install_ = Button("BitBtnInstall");
    connect(Button("BitBtnRestore"), &QPushButton::clicked, this,
            &TFormOOBManager::ActionRestoreDefaultOOBSExecute);
    connect(Button("BitBtn1"), &QPushButton::clicked, this,
            &TFormOOBManager::ActionPickFolderExecute);
    connect(install_, &QPushButton::clicked, this, &TFormOOBManager::BitBtnInstallClick);
    connect(Button("BitBtnCancel"), &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* TFormOOBManager::Button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void TFormOOBManager::showEvent(QShowEvent* event) {
    sourceFolder_ = zr::ResolvePath(installFolder_, texts::kDefaultOobFolder);
    targetFolder_ = zr::ResolvePath(installFolder_, texts::kOobFolder);
    ActionSelectFilesExecute();
    install_->setEnabled(false);
    QDialog::showEvent(event);
}

void TFormOOBManager::ActionSelectFilesExecute() {
    list_->clear();
    const QString text =
        QString(texts::kSourcePrefix) + QString::fromStdString(sourceFolder_.string());
    source_->setText(text);
    source_->setToolTip(text);
    for (const std::string& name : ListSetFiles(sourceFolder_))
        list_->addItem(QString::fromStdString(name));
}

void TFormOOBManager::ActionPickFolderExecute() {
    const std::filesystem::path custom = zr::ResolvePath(installFolder_, texts::kCustomOobFolder);
    const QString chosen = dialogs_.OpenFileName(
        this, texts::kSelectSetTitle, QString::fromStdString(custom.string()), texts::kSetFilter);
    if (chosen.isEmpty()) return;
    const std::filesystem::path file = chosen.toStdString();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    sourceFolder_ = file.parent_path();
    ActionSelectFilesExecute();
    install_->setEnabled(true);
}

void TFormOOBManager::BitBtnInstallClick() {
    if (prompts_.Ask(texts::kInstallTitle, texts::kInstallQuestion, Prompts::Answers::YesNo))
        ActionCopyFilesExecute();
}

void TFormOOBManager::ActionRestoreDefaultOOBSExecute() {
    if (!prompts_.Ask(texts::kRestoreTitle, texts::kRestoreQuestion, Prompts::Answers::YesNo))
        return;
    install_->setEnabled(false);
    sourceFolder_ = zr::ResolvePath(installFolder_, texts::kDefaultOobFolder);
    targetFolder_ = zr::ResolvePath(installFolder_, texts::kOobFolder);
    ActionSelectFilesExecute();
    ActionCopyFilesExecute();
}

void TFormOOBManager::ActionCopyFilesExecute() {
    std::vector<std::string> names;
    for (int i = 0; i < list_->count(); ++i)
        names.push_back(list_->item(i)->text().toStdString());
    CopySetFiles(names, sourceFolder_, targetFolder_, prompts_, [this](const std::string& name) {
        source_->setText(QString(texts::kCopyingPrefix) + QString::fromStdString(name));
        // Draw the progress text before the next file.
        QCoreApplication::processEvents();
    });
    accept();
}

} // namespace setwick
