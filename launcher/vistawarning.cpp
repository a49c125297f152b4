/*
 * Builds a dialog that shows a fixed text in a read-only box above an OK button, which closes it
 * as accepted. The widgets are children of the dialog and are deleted with it.
 */
#include "launcher/vistawarning.h"

#include "launcher/core/texts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setwick {

TFormVistaDirectoryWarning::TFormVistaDirectoryWarning(QWidget* parent) : QDialog(parent) {
    setObjectName("TFormVistaDirectoryWarning");
    setWindowTitle(texts::kDirectoryWarningCaption);
    auto* layout = new QVBoxLayout(this);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each call starts a new paragraph, so the lines need no line break of their own.
    for (const char* line : texts::kDirectoryWarningLines)
        memo->appendPlainText(line);
    memo->setMinimumSize(560, 180);
    layout->addWidget(memo);
    auto* ok = new QPushButton(texts::kOk, this);
    ok->setObjectName("ButtonOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

} // namespace setwick
