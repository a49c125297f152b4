/*
 * Builds the transfer window and runs its script. The grid cells are the one place where the
 * script lives: each button handler turns cells into TransferRow values with RowAt, hands those to
 * the core functions, and reports the result in the labels or an error box. A loaded palette stays
 * in sourcePalette_ and goes along with later transfers, together with the state of the
 * two-palette check box. Copy and paste of single cells runs separately, through an event filter
 * on the grid.
 */
#include "spriteeditor/transform.h"

#include "spriteeditor/core/bitmapfiles.h"
#include "spriteeditor/core/texts.h"
#include "spriteeditor/mainform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace glyptor {

namespace {
QString ToQt(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

// Qt::Window makes this a window of its own although main is its parent, so main still owns and
// deletes it.
TTransForm::TTransForm(TMainForm& main) : QWidget(&main, Qt::Window), main_(main) {
    setObjectName("TransForm");
    setWindowTitle(texts::kTransferCaption);
    auto* grid = new QGridLayout(this);

    transGrid_ = new QTableWidget(kScriptRows, 5, this);
    transGrid_->setObjectName("TransGrid");
    transGrid_->setHorizontalHeaderLabels(
        {"Description", "Dest File", "D. I#", "Src File", "Src I#"});
    // These add up to 400 pixels, which fits in the 427 that the minimum width starts from before
    // the row header's width is added.
    const int widths[5] = {120, 100, 40, 100, 40};
    for (int c = 0; c < 5; ++c)
        transGrid_->setColumnWidth(c, widths[c]);
    transGrid_->setMinimumWidth(427 + transGrid_->verticalHeader()->sizeHint().width() + 24);
    // Key presses go to the focused table and not to this window, so the window has to filter the
    // table's events to see Ctrl+C and Ctrl+V first.
    transGrid_->installEventFilter(this);
    grid->addWidget(transGrid_, 0, 0, 1, 4);

    auto button = [this](const char* name, const char* text, void (TTransForm::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton* palette = button("PaletteBtn", "Load Pal", &TTransForm::PaletteBtnClick);
    palette->setToolTip("Load Source Palette");
    grid->addWidget(button("TransBtn", "Transfer", &TTransForm::TransBtnClick), 1, 0);
    grid->addWidget(palette, 1, 1);
    grid->addWidget(button("LoadScriptBtn", "Load Script", &TTransForm::LoadScriptBtnClick), 1, 2);
    grid->addWidget(button("SaveScriptBtn", "Save Script", &TTransForm::SaveScriptBtnClick), 1, 3);
    autoCB_ = new QCheckBox("Auto Mode", this);
    autoCB_->setObjectName("AutoCB");
    paletteCB_ = new QCheckBox("Use 2 Palettes", this);
    paletteCB_->setObjectName("PaletteCB");
    grid->addWidget(autoCB_, 2, 0);
    grid->addWidget(paletteCB_, 2, 1);
    paletteLbl_ = new QLabel("No 2nd Palette", this);
    paletteLbl_->setObjectName("PaletteLbl");
    grid->addWidget(paletteLbl_, 2, 2, 1, 2);
    fromLbl_ = new QLabel("From:", this);
    fromLbl_->setObjectName("FromLbl");
    toLbl_ = new QLabel("To:", this);
    toLbl_->setObjectName("ToLbl");
    grid->addWidget(fromLbl_, 3, 0, 1, 2);
    grid->addWidget(toLbl_, 3, 2, 1, 2);
    resize(560, 420);
}

// A cell that was never filled has no item, and item() then returns null. Such a cell reads as an
// empty string.
TransferRow TTransForm::RowAt(int r) const {
    auto cell = [&](int c) {
        const QTableWidgetItem* item = transGrid_->item(r, c);
        return item ? item->text().toStdString() : std::string();
    };
    return {cell(0), cell(1), cell(2), cell(3), cell(4)};
}

// The table takes ownership of each new item and deletes the one it replaces, so nothing is freed
// here.
void TTransForm::SetRow(int r, const TransferRow& row) {
    const std::string* cells[5] = {&row.description, &row.destFile, &row.destImage, &row.srcFile,
                                   &row.srcImage};
    for (int c = 0; c < 5; ++c)
        transGrid_->setItem(r, c, new QTableWidgetItem(ToQt(*cells[c])));
}

void TTransForm::TransBtnClick() {
    // currentRow() is -1 when no cell is current, and max turns that into row 0. Auto mode starts
    // at row 0 whatever is selected.
    int row = autoCB_->isChecked() ? 0 : std::max(transGrid_->currentRow(), 0);
    const Editor& editor = main_.GetEditor();
    // The first incomplete row ends the run. With rows 0 to 2 complete and row 3 not, auto mode
    // transfers three rows and never reaches row 4. A failed transfer shows its error but does not
    // stop the loop.
    for (; row < kScriptRows && RowAt(row).Complete(); ++row) {
        const TransferOutcome o =
            TransferScriptRow(editor.EditorFolder(), RowAt(row), paletteCB_->isChecked(),
                              sourcePalette_, editor.fullPalette);
        // An empty label in the outcome leaves the earlier text standing.
        if (!o.fromLabel.empty()) fromLbl_->setText(ToQt(o.fromLabel));
        if (!o.toLabel.empty()) toLbl_->setText(ToQt(o.toLabel));
        if (!o.ok) main_.Dialogs().Error(this, ToQt(o.title), ToQt(o.message));
        if (!autoCB_->isChecked()) break;
    }
    repaint();
}

void TTransForm::PaletteBtnClick() {
    const QString file = main_.Dialogs().OpenFileName(
        this, "Load Source Palette", ToQt(main_.GetEditor().EditorFolder().string()),
        texts::kPaletteFilter);
    if (file.isEmpty()) return;
    if (!ReadPaletteText(file.toStdString(), sourcePalette_)) {
        main_.ReportError("Could not open file " + file.toStdString() + ".");
        return;
    }
    // Only the file name is kept for the configuration and the label, without its folder, and only
    // once the palette has been read.
    const std::string name = std::filesystem::path(file.toStdString()).filename().string();
    main_.Config().palette2Name = name;
    paletteLbl_->setText(ToQt(name));
}

void TTransForm::LoadScriptBtnClick() {
    const QString file = main_.Dialogs().OpenFileName(
        this, "Load Script", ToQt(main_.GetEditor().EditorFolder().string()),
        texts::kScriptOpenFilter);
    if (file.isEmpty()) return;
    std::optional<std::vector<TransferRow>> rows = ReadTransferScript(file.toStdString());
    if (!rows) {
        main_.Dialogs().Error(this, "File Error", "Could not open " + file + ". Aborting.");
        return;
    }
    // LoadScriptIntoGrid works on plain rows, so the whole grid is copied out, changed and written
    // back. The write-back loop relies on the vector still holding at least kScriptRows entries.
    std::vector<TransferRow> grid;
    for (int r = 0; r < kScriptRows; ++r)
        grid.push_back(RowAt(r));
    LoadScriptIntoGrid(grid, *rows);
    for (int r = 0; r < kScriptRows; ++r)
        SetRow(r, grid[std::size_t(r)]);
}

void TTransForm::SaveScriptBtnClick() {
    const QString file = main_.Dialogs().SaveFileName(
        this, texts::kSaveScriptTitle, ToQt(main_.GetEditor().EditorFolder().string()),
        texts::kScriptSaveFilter, "csv");
    if (file.isEmpty()) return;
    std::vector<TransferRow> grid;
    for (int r = 0; r < kScriptRows; ++r)
        grid.push_back(RowAt(r));
    if (!WriteTransferScript(file.toStdString(), grid))
        main_.Dialogs().Error(this, "File Error", "Could not open " + file + ". Aborting.");
}

// Returning true keeps the table from handling the key itself; everything else goes on to the base
// class.
bool TTransForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == transGrid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int r = transGrid_->currentRow(), c = transGrid_->currentColumn();
        if (key->modifiers() & Qt::ControlModifier && r >= 0 && c >= 0) {
            if (key->key() == Qt::Key_C) {
                const QTableWidgetItem* item = transGrid_->item(r, c);
                // Copying an unfilled cell stores an empty string, so pasting it blanks the
                // target. The buffer belongs to this window and is not the system clipboard.
                cellCopyBuffer_ = item ? item->text() : QString();
                return true;
            }
            if (key->key() == Qt::Key_V) {
                transGrid_->setItem(r, c, new QTableWidgetItem(cellCopyBuffer_));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace glyptor
