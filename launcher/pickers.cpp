#include "launcher/pickers.h"

#include "launcher/core/optionkeys.h"
#include "launcher/core/texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace setwick {

namespace {

QHBoxLayout* OkCancelRow(QDialog* dialog) {
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(texts::kOk, dialog);
    ok->setObjectName("BitBtnOK");
    auto* cancel = new QPushButton(texts::kCancel, dialog);
    cancel->setObjectName("BitBtnCancel");
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace

TFormNationPick::TFormNationPick(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormNationPick");
    setWindowTitle(texts::kNationPickCaption);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("ListView1");
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMinimumSize(420, 260);
    layout->addWidget(list_);
    layout->addLayout(OkCancelRow(this));
    connect(list_, &QListWidget::itemSelectionChanged, this, &TFormNationPick::ListView1Click);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        ListView1Click();
        accept();
    });
    connect(this, &QDialog::rejected, this, [this] { PickedNation = -1; });
}

int TFormNationPick::FillNationList() {
    std::vector<NationItem> items;
    const int result = table_.FillNationList(items);
    SortNationItems(items);
    list_->clear();
    for (const NationItem& n : items) {
        auto* item = new QListWidgetItem(QString::fromStdString(n.name), list_);
        item->setData(Qt::UserRole, n.code);
    }
    return result;
}

void TFormNationPick::showEvent(QShowEvent* event) {
    PickedNation = -1;
    list_->clearSelection();
    QDialog::showEvent(event);
}

void TFormNationPick::ListView1Click() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (!selected.isEmpty()) PickedNation = selected.front()->data(Qt::UserRole).toInt();
}

TFormPickDate::TFormPickDate(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormPickDate");
    setWindowTitle(texts::kDatePickCaption);
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    ComboBoxMonth = new QComboBox(this);
    ComboBoxMonth->setObjectName("ComboBoxMonth");
    for (const char* month : texts::kMonthNames)
        ComboBoxMonth->addItem(month);
    ComboBoxYear = new QComboBox(this);
    ComboBoxYear->setObjectName("ComboBoxYear");
    ComboBoxMonth->setMaxVisibleItems(12);
    ComboBoxYear->setMaxVisibleItems(12);
    row->addWidget(ComboBoxMonth);
    row->addWidget(ComboBoxYear);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow(this));
}

TFormChooseResolution::TFormChooseResolution(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormChooseResolution");
    setWindowTitle(texts::kResolutionCaption);
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    const std::span<const WidthChoice> widths = WidthChoices();
    for (int i = 0; i < 7; ++i) {
        radio_[i] = new QRadioButton(widths[std::size_t(i)].caption, this);
        radio_[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        const int width = widths[std::size_t(i)].width;
        connect(radio_[i], &QRadioButton::clicked, this, [this, width] { ChosenWidth = width; });
        layout->addWidget(radio_[i]);
    }
    auto* ok = new QPushButton(texts::kOk, this);
    ok->setObjectName("ButtonOK");
    QFont bold = ok->font();
    bold.setBold(true);
    ok->setFont(bold);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

void TFormChooseResolution::SelectResolution(int width) {
    ChosenWidth = NormaliseWidth(width);
    const std::span<const WidthChoice> widths = WidthChoices();
    for (int i = 0; i < 7; ++i) {
        radio_[i]->setEnabled(true);
        if (widths[std::size_t(i)].width == ChosenWidth) radio_[i]->setChecked(true);
    }
}

} // namespace setwick
