/*
 * Builds a separate window of read-only text over a button; closing it just hides it, so TMainForm
 * makes it once and can show it again, and its parent deletes it.
 */
#include "spriteeditor/helpform.h"

#include "spriteeditor/core/texts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace glyptor {

THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpForm");
    setWindowTitle(texts::kHelpCaption);
    auto* text = new QPlainTextEdit(texts::kHelpText, this);
    text->setReadOnly(true);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("CloseBtn");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(close);
    resize(420, 320);
}

} // namespace glyptor
