// The image window "Shp Image": shows one image, a collage or the palette.
#pragma once

#include "spriteeditor/pictureform.h"

namespace glyptor {

class TShpForm : public PictureForm {
    Q_OBJECT
  public:
    explicit TShpForm(QWidget* parent);
    // Fills the picture with aqua.
    void ClearImageWindow() { Fill(QColor(0, 255, 255)); }
};

} // namespace glyptor
