/*
 * Gives the image window its caption, object names and 810 by 630 pixel picture.
 */
#include "spriteeditor/shpform.h"

#include "spriteeditor/core/texts.h"

namespace glyptor {

TShpForm::TShpForm(QWidget* parent)
    : PictureForm(texts::kImageCaption, "ShpImage", QSize(810, 630), parent) {
    setObjectName("ShpForm");
}

} // namespace glyptor
