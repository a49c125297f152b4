/*
 * Builds a dialog around one list and turns the user's choice into a row index. The constructor
 * makes and wires the widgets once. Each ShowPickList call then refills the list through Fill,
 * runs the dialog and reads the current row once it is accepted.
 */
#include "oobeditor/pickform.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace rosterix {

TPickForm::TPickForm(QWidget* parent) : QDialog(parent), listBox1_(new QListWidget(this)) {
    setObjectName("TPickForm");
    setWindowTitle("Pick List");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    listBox1_->setObjectName("ListBox1");
    // The style hint lets Qt fall back on another typewriter face where no "Monospace" family
    // exists.
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    listBox1_->setFont(fixed);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("BitBtn1");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(listBox1_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    layout->addWidget(status);
    resize(420, 440);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first click of a double click already makes the item current, so accepting here returns
    // that row.
    connect(listBox1_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TPickForm::Fill(const PickList& list) {
    listBox1_->clear();
    setWindowTitle(QString::fromStdString(list.caption));
    for (const std::string& entry : list.entries)
        listBox1_->addItem(QString::fromStdString(entry));
    // With no entries there is no row 0, so currentRow() stays at -1.
    listBox1_->setCurrentRow(0);
}

int TPickForm::ShowPickList(const PickList& list) {
    Fill(list);
    if (exec() != QDialog::Accepted) return kPickCancelled;
    return listBox1_->currentRow();
}

} // namespace rosterix
