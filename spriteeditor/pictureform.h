// A window that shows one picture of fixed size, pixel by pixel: the base of
// the image window and the bitmap window.
#pragma once

#include "spriteeditor/core/editordata.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace glyptor {

class PictureForm : public QWidget {
    Q_OBJECT
  public:
    PictureForm(const QString& caption, const QString& pictureName, QSize size, QWidget* parent);

    QImage& Picture() { return picture_; }
    void Fill(const QColor& colour);
    void SetPixel(int x, int y, PaletteEntry c) {
        if (picture_.valid(x, y)) picture_.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
    // Shows the picture as it now stands.
    void Repaint();
    bool SavePicture(const QString& file) const { return picture_.save(file, "BMP"); }

  private:
    QImage picture_;
    QLabel* label_;
};

} // namespace glyptor
