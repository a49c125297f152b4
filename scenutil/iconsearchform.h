// The "Search For Icon" window: lists the units of the loaded scenario that
// use an icon number, and replaces one icon number by another in the icon
// kinds checked. It stays on top and is not modal.
#pragma once

#include "scenutil/core/scurranui.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace scurran {

class TFormSearchIcon : public QWidget {
    Q_OBJECT
  public:
    // `replace` runs the replacement on the loaded scenario and gives the lines.
    using Replace =
        std::function<std::vector<std::string>(int target, int replacement, const bool kinds[3])>;
    TFormSearchIcon(ScurranUi& ui, Replace replace);
    QPlainTextEdit* Memo() const { return memo_; }
    QLineEdit* FindIcon() const { return findIcon_; }
    QLineEdit* TargetIcon() const { return targetIcon_; }
    QLineEdit* NewIcon() const { return newIcon_; }
    QCheckBox* KindBox(int kind) const { return kinds_[kind]; }
    void BitBtnGoClick();
    void BitBtnReplaceClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowLines(const std::vector<std::string>& lines);

    ScurranUi& ui_;
    Replace replace_;
    QPlainTextEdit* memo_;
    QLineEdit* findIcon_;
    QLineEdit* targetIcon_;
    QLineEdit* newIcon_;
    QCheckBox* kinds_[3];
};

} // namespace scurran
