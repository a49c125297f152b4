// The sprite editor's main window: the row of command buttons, the image
// number, the option boxes, the message list and the intro picture. Its
// handlers call the editor's commands and draw what they leave behind.
#pragma once

#include "common/qt/formdialogs.h"
#include "spriteeditor/core/config.h"
#include "spriteeditor/core/editor.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace glyptor {

class TBmpForm;
class THelpForm;
class TShpForm;
class TTransForm;
class TZrFix;

class TMainForm : public QMainWindow, public EditorOutput {
    Q_OBJECT
  public:
    // `editorFolder` is the folder of the program (settings file, palettes);
    // `arguments` the command line after the program's name.
    TMainForm(std::filesystem::path editorFolder, zr::FormDialogs& dialogs,
              const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    // EditorOutput: the message list and the error box.
    void AddMemoLine(const std::string& line) override;
    void ReportError(const std::string& text) override;

    Editor& GetEditor() { return editor_; }
    zr::FormDialogs& Dialogs() { return dialogs_; }
    int ImageNumber() const;
    bool UseFullPalette() const;
    QString EditCaption() const;
    TShpForm* ShpForm() const { return shpForm_; }
    TBmpForm* BmpForm() const { return bmpForm_; }
    TZrFix* ZrFix() const { return zrFix_; }
    TTransForm* TransForm() const { return transForm_; }
    GlyptorConfig& Config() { return config_; }
    QToolButton* Button(const QString& name) const { return buttons_.at(name); }

  public slots:
    void LoadShpBtnClick();
    void ShowBtnClick();
    void WriteBmpBtnClick();
    void LoadBmpBtnClick();
    void CvtBmpBtnClick();
    void InsertBtnClick();
    void AddBtnClick();
    void TransBtnClick();
    void CancelBtnClick() { cancelRequested_ = true; }
    void LoadPalBtnClick();
    void ShowPaletteBtnClick();
    void CollageBtnClick();
    void SaveImageBtnClick();
    void HelpBtnClick();
    void AboutBtnClick();
    void ZrFixBtnClick();
    void IntroImageClick();
    void Timer1Timer();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void FormCreate(const QStringList& arguments);
    void LoadSpriteArchive(const QString& file);
    void SaveEditorConfig();
    // The windows whose places the settings file keeps.
    std::vector<std::pair<QWidget*, WindowSlot>> PlacedWindows();
    // Draws the pixel buffer's canvas into the image window at (x, y);
    // `interactive` lets pending events run and stops on Cancel.
    void DrawSpriteImage(int x, int y, bool interactive);
    QToolButton* AddButton(const QString& name, const QString& text, const QString& hint,
                           void (TMainForm::*handler)());
    QString StartFolder(const QString& folder) const;

    Editor editor_;
    zr::FormDialogs& dialogs_;
    GlyptorConfig config_;
    QString archiveFolder_, bitmapFolder_;
    bool cancelRequested_ = false;
    int introTicks_ = 0;

    std::map<QString, QToolButton*> buttons_;
    QLabel* editLbl_ = nullptr;
    QSpinBox* imageEdit_ = nullptr;
    QCheckBox* fullPalCB_ = nullptr;
    QCheckBox* headerCB_ = nullptr;
    QCheckBox* zrNoFlashCB_ = nullptr;
    QPlainTextEdit* messageMemo_ = nullptr;
    QLabel* paletteLbl_ = nullptr;
    QLabel* introImage_ = nullptr;
    QTimer timer1_;

    TZrFix* zrFix_ = nullptr;
    THelpForm* helpForm_ = nullptr;
    TShpForm* shpForm_ = nullptr;
    TBmpForm* bmpForm_ = nullptr;
    TTransForm* transForm_ = nullptr;
};

} // namespace glyptor
