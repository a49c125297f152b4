// The picture browser: the chosen photograph and its eight neighbours, a
// scroll bar, the number edit and the folder's picture files.
#pragma once

#include "oobeditor/core/unitpictures.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <filesystem>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace rosterix {

// An 8-bit picture as an Indexed8 image with its palette.
QImage ToQImage(const IndexedPicture& picture);

class TLBMBrowseForm : public QDialog {
    Q_OBJECT
  public:
    explicit TLBMBrowseForm(QWidget* parent = nullptr);

    // Shows the pictures around `InitialLbmId` (5 when 0) of `picturesDir`.
    void Prepare(const std::filesystem::path& picturesDir);
    // Clicks picture `index` (0..8, the centre 4).
    void ClickPicture(int index);
    QLabel* Picture(int index) const { return pictures_[index]; }
    QLineEdit* IdEdit() const { return edit_; }

    uint16_t LbmId = 5;
    uint16_t InitialLbmId = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Refresh();
    void SetId(int number);

    std::filesystem::path picturesDir_;
    std::array<QLabel*, 9> pictures_{};
    QLineEdit* edit_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QListWidget* files_ = nullptr;
};

} // namespace rosterix
