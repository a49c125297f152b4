/*
 * Keeps the picture in memory and shows it through a label that fills the window. Pixels set one
 * by one stay unseen until Repaint gives the label a fresh pixmap.
 */
#include "spriteeditor/pictureform.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace glyptor {

PictureForm::PictureForm(const QString& caption, const QString& pictureName, QSize size,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), picture_(size, QImage::Format_RGB32), label_(new QLabel(this)) {
    setWindowTitle(caption);
    label_->setObjectName(pictureName);
    label_->setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    // A new image's pixels start out undefined, so they are filled here.
    Fill(Qt::white);
}

void PictureForm::Fill(const QColor& colour) {
    picture_.fill(colour);
    Repaint();
}

void PictureForm::Repaint() {
    label_->setPixmap(QPixmap::fromImage(picture_));
}

} // namespace glyptor
