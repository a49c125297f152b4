// The transfer window "Shp Transfer": a grid of script rows, each copying one
// image of an archive in "source" over one image of an archive in "dest".
#pragma once

#include "spriteeditor/core/transfer.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace glyptor {

class TMainForm;

class TTransForm : public QWidget {
    Q_OBJECT
  public:
    explicit TTransForm(TMainForm& main);

    QTableWidget* Grid() const { return transGrid_; }
    // Script row r (0-based) of the grid, and setting one.
    TransferRow RowAt(int r) const;
    void SetRow(int r, const TransferRow& row);

  public slots:
    void TransBtnClick();
    void PaletteBtnClick();
    void LoadScriptBtnClick();
    void SaveScriptBtnClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override; // TransGridKeyDown

  private:
    TMainForm& main_;
    Palette sourcePalette_{};
    QString cellCopyBuffer_;
    QTableWidget* transGrid_ = nullptr;
    QCheckBox* autoCB_ = nullptr;
    QCheckBox* paletteCB_ = nullptr;
    QLabel* fromLbl_ = nullptr;
    QLabel* toLbl_ = nullptr;
    QLabel* paletteLbl_ = nullptr;
};

} // namespace glyptor
