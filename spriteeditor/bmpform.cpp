/*
 * Shows a bitmap by copying it pixel by pixel into the picture of PictureForm, from the top row
 * down.
 */
#include "spriteeditor/bmpform.h"

#include "spriteeditor/core/texts.h"

namespace glyptor {

TBmpForm::TBmpForm(QWidget* parent)
    : PictureForm(texts::kBitmapCaption, "BmpImage", QSize(800, 600), parent) {
    setObjectName("BmpForm");
}

void TBmpForm::DrawBitmap(const BitmapBuffer& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            SetPixel(x, y, bitmap.At(x, y));
        // Shows progress every tenth row. With 25 rows it repaints after rows 0, 10 and 20, and
        // the call after the loop brings up rows 21 to 24.
        if (y % 10 == 0) Repaint();
    }
    Repaint();
}

} // namespace glyptor
