// The editor's small modal dialogs: the paste-buffer manager, renationalise,
// reclassify, delete by nation, search and replace, the colour dialog, the
// about box and the splash window. Their work is the core's; these only ask.
#pragma once

#include "oobeditor/core/editor.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QStatusBar;

namespace rosterix {

class TPickForm;

// The paste-buffer manager. `Run` returns QDialog::Accepted for OK (the
// transfer record then holds the pick for a paste), kAll for "All" and
// "Clear", QDialog::Rejected for Cancel.
class TPasterDlg : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kAll = 3;
    TPasterDlg(RosterixEditor& editor, QWidget* parent = nullptr);
    // Opens the manager for the page's kind and action and fills its list.
    void Open(int kind, int action);
    int Run(int kind, int action);
    QListWidget* ListBox() const { return listBox1_; }

  private:
    void Fill();
    void OkClick();
    void CopyAllClick();
    void ClearClick();
    RosterixEditor& editor_;
    int kind_ = kPasteUnits, action_ = kActionCopy;
    QLabel* labelStatus_;
    QListWidget* listBox1_;
    QCheckBox* boxes_[7];
};

class TRenatDlg : public QDialog {
    Q_OBJECT
  public:
    TRenatDlg(RosterixEditor& editor, TPickForm& picker, QWidget* parent = nullptr);
    void init(int nation);

  private:
    RosterixEditor& editor_;
    QLabel *label1_, *label4_, *label5_, *label6_;
    QLineEdit *from_, *to_;
};

class TFormReclassify : public QDialog {
    Q_OBJECT
  public:
    TFormReclassify(RosterixEditor& editor, TPickForm& picker, QWidget* parent = nullptr);
};

class TFormDeleteAll : public QDialog {
    Q_OBJECT
  public:
    TFormDeleteAll(RosterixEditor& editor, TPickForm& picker, QWidget* parent = nullptr);
    QString NationText() const;
    bool DeleteUnits() const;
    bool DeleteFormations() const;

  private:
    QLineEdit* nation_;
    QCheckBox *units_, *formations_;
};

class TFormSandR : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSandR(QWidget* parent = nullptr);
    QLineEdit* EditsearchString;
    QLineEdit* EditReplace;
    QCheckBox* CheckBoxPartString;
};

class TFormColour : public QDialog {
    Q_OBJECT
  public:
    // `apply` is called with every value the spin box takes.
    TFormColour(int& transparentColour, std::function<void()> apply, QWidget* parent = nullptr);
    int Run();

  private:
    int& colour_;
    int remembered_ = 240;
    std::function<void()> apply_;
    QSpinBox* spinEdit1_;
};

class TmyAboutBox : public QDialog {
    Q_OBJECT
  public:
    // `openHelp` is called by the help button.
    TmyAboutBox(const QString& picture, std::function<void()> openHelp, QWidget* parent = nullptr);
};

// The splash picture; it closes itself after three seconds, or at once on a
// key or a click.
class TSplash : public QDialog {
    Q_OBJECT
  public:
    TSplash(const QString& picture, QWidget* parent = nullptr);
    bool Waiting() const { return timer1_.isActive(); }

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QTimer timer1_;
};

} // namespace rosterix
