// The bitmap window "Bmp Image": shows the last imported bitmap.
#pragma once

#include "spriteeditor/pictureform.h"

namespace glyptor {

class TBmpForm : public PictureForm {
    Q_OBJECT
  public:
    explicit TBmpForm(QWidget* parent);
    // Fills the picture with silver.
    void ClearBitmapWindow() { Fill(QColor(192, 192, 192)); }
    void DrawBitmap(const BitmapBuffer& bitmap);
};

} // namespace glyptor
