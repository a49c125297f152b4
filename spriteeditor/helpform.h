// The help window: the editor's help text and a "Close" button.
#pragma once

#include <QWidget>

namespace glyptor {

class THelpForm : public QWidget {
    Q_OBJECT
  public:
    explicit THelpForm(QWidget* parent);
};

} // namespace glyptor
