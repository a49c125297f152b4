// The header fix window "Fix Zr Header ": shows the main window's image three
// times enlarged, measures its rows, proposes a header that agrees with them,
// moves the box with two up-downs and writes the header back.
#pragma once

#include "spriteeditor/core/headerfix.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace glyptor {

class TMainForm;

class TZrFix : public QWidget {
    Q_OBJECT
  public:
    explicit TZrFix(TMainForm& main);

    const HeaderFields& NewFields() const { return newFields_; }
    QLineEdit* NewEdit(int field) const { return newEdits_[std::size_t(field)]; }

  public slots:
    void MagShowBtnClick();
    void XUpDownClick(bool rightArrow);
    void YUpDownClick(bool upArrow);
    void WriteBtnClick();

  protected:
    // Each time the window is shown or becomes the active window it names
    // the main window's archive and image number.
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void FormActivate();
    void ShowFields(const std::array<QLineEdit*, 8>& edits, const HeaderFields& f);
    void ReadNewEdits();
    void DrawMagnified();
    void DrawGuides();

    TMainForm& main_;
    HeaderFields newFields_;
    std::array<QLineEdit*, 8> oldEdits_{}, newEdits_{};
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLabel* numberLbl_ = nullptr;
    QLabel* nameLbl_ = nullptr;
    QLabel* magImage_ = nullptr;
    QImage magnified_; // the enlarged image without its guide lines
};

} // namespace glyptor
