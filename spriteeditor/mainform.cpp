/*
 * Runs the main window: a click asks for a file where one is needed, `editor_` does the work on
 * archive, bitmap and palette, and the result goes to the image or bitmap window, the labels or
 * the memo. The constructor builds the controls, then FormCreate reads the configuration, makes
 * the other windows, starts the intro and opens an archive given as argument. Several buttons
 * start disabled and are enabled as the data they need arrives. Long drawing lets events through,
 * so that `cancelRequested_` can be set while it runs.
 */
#include "spriteeditor/mainform.h"

#include "spriteeditor/bmpform.h"
#include "spriteeditor/core/texts.h"
#include "spriteeditor/helpform.h"
#include "spriteeditor/shpform.h"
#include "spriteeditor/transform.h"
#include "spriteeditor/zrfix.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace glyptor {

namespace {

QString ToQt(const std::string& s) {
    return QString::fromStdString(s);
}
std::filesystem::path ToPath(const QString& s) {
    return std::filesystem::path(s.toStdString());
}
// Keeps the closing slash: "/home/a/x.shp" gives "/home/a/", and a name without a folder gives an
// empty string. Qt's paths use "/" on every platform, so no other separator is looked for.
QString FolderOf(const QString& file) {
    const int slash = file.lastIndexOf('/');
    return slash < 0 ? QString() : file.left(slash + 1);
}

// The intro picture: the program's name over a strip of palette colours.
QPixmap IntroPicture(const Palette& palette) {
    QPixmap pixmap(325, 200);
    pixmap.fill(QColor(24, 28, 40));
    QPainter p(&pixmap);
    for (int i = 0; i < 64; ++i) {
        // Takes every third entry from 16 to 205 (16 + 63 * 3), within the palette's 256. The
        // strip has two lines of 32: number 33 lands at x 15, y 164.
        const PaletteEntry c = palette[std::size_t(16 + i * 3)];
        p.fillRect(5 + (i % 32) * 10, 150 + (i / 32) * 14, 9, 12, QColor(c.r, c.g, c.b));
    }
    p.setPen(QColor(255, 200, 0));
    QFont title = p.font();
    title.setPointSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 20, 325, 60), Qt::AlignCenter, "Glyptor");
    QFont small = p.font();
    small.setPointSize(10);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(231, 231, 231));
    p.drawText(QRect(0, 80, 325, 24), Qt::AlignCenter, "the shp file editor");
    p.drawText(QRect(0, 104, 325, 24), Qt::AlignCenter, texts::kVersion);
    return pixmap;
}

} // namespace

TMainForm::TMainForm(std::filesystem::path editorFolder, zr::FormDialogs& dialogs,
                     const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editorFolder)), dialogs_(dialogs) {
    setObjectName("MainForm");
    setWindowTitle(texts::kMainCaption);
    // Must come before FormCreate, which looks up buttons by name and hides or fills the controls
    // made here.
    BuildControls();
    FormCreate(arguments);
}

TMainForm::~TMainForm() = default;

// Files the button in `buttons_` under its object name. Other methods reach it there with `at`,
// which throws for an unknown name, so a renamed button must be renamed in their lists as well.
QToolButton* TMainForm::AddButton(const QString& name, const QString& text, const QString& hint,
                                  void (TMainForm::*handler)()) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    connect(button, &QToolButton::clicked, this, handler);
    buttons_[name] = button;
    return button;
}

void TMainForm::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* row = new QHBoxLayout;
    // The order of this table is the order on screen. A further button needs a line here and a
    // handler without parameters.
    struct ButtonDef {
        const char* name;
        const char* text;
        const char* hint;
        void (TMainForm::*handler)();
    } buttonDefs[] = {
        {"LoadShpBtn", "Load", "Load SHP file", &TMainForm::LoadShpBtnClick},
        {"ShowBtn", "Show", "Show Image #", &TMainForm::ShowBtnClick},
        {"WriteBmpBtn", "To BMP", "Save SHP image as BMP", &TMainForm::WriteBmpBtnClick},
        {"LoadBmpBtn", "Load BMP", "Load BMP from disk", &TMainForm::LoadBmpBtnClick},
        {"CvtBmpBtn", "Convert", "Convert BMP to SHP", &TMainForm::CvtBmpBtnClick},
        {"InsertBtn", "Replace", "Replace Image # with new SHP image", &TMainForm::InsertBtnClick},
        {"AddBtn", "Add", "Add image to end of SHP file", &TMainForm::AddBtnClick},
        {"TransBtn", "Transfer", "Transfer SHP's", &TMainForm::TransBtnClick},
        {"CancelBtn", "Stop", "Stop Process", &TMainForm::CancelBtnClick},
        {"LoadPalBtn", "Palette", "Load a color palette", &TMainForm::LoadPalBtnClick},
        {"ViewPalBtn", "View Pal", "Display current palette", &TMainForm::ShowPaletteBtnClick},
        {"CollageBtn", "Collage", "View collage", &TMainForm::CollageBtnClick},
        {"SaveCollageBtn", "Save View", "Save SHP collage as bmp", &TMainForm::SaveImageBtnClick},
        {"HelpBtn", "Help", "Help !", &TMainForm::HelpBtnClick},
        {"AboutBtn", "About", "About Zr Glyptor", &TMainForm::AboutBtnClick},
        {"ZrFixBtn", "Fix Hdr", "Fix Header for Tavrosk", &TMainForm::ZrFixBtnClick},
    };
    for (const ButtonDef& s : buttonDefs)
        row->addWidget(AddButton(s.name, s.text, s.hint, s.handler));
    row->addStretch();
    column->addLayout(row);

    editLbl_ = new QLabel(texts::kEditingUnknown, central);
    editLbl_->setObjectName("EditLbl");
    column->addWidget(editLbl_);

    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel("Image #", central));
    imageEdit_ = new QSpinBox(central);
    imageEdit_->setObjectName("ImageEdit");
    // Image numbers count from 1 in this window. Until an archive is loaded, 1 is the sole choice.
    imageEdit_->setRange(1, 1);
    imageEdit_->setValue(1);
    options->addWidget(imageEdit_);
    fullPalCB_ = new QCheckBox("Use Full Pal", central);
    fullPalCB_->setObjectName("FullPalCB");
    headerCB_ = new QCheckBox("Use Old Header", central);
    headerCB_->setObjectName("HeaderCB");
    zrNoFlashCB_ = new QCheckBox("Zr-No Flash", central);
    zrNoFlashCB_->setObjectName("ZrNoFlashCB");
    for (QCheckBox* box : {fullPalCB_, headerCB_, zrNoFlashCB_})
        options->addWidget(box);
    options->addStretch();
    column->addLayout(options);

    messageMemo_ = new QPlainTextEdit(central);
    messageMemo_->setObjectName("MessageMemo");
    messageMemo_->setReadOnly(true);
    for (const char* line : texts::kWelcomeLines)
        messageMemo_->appendPlainText(line);
    // Lets eventFilter see the memo's key presses before the memo does.
    messageMemo_->installEventFilter(this);
    column->addWidget(messageMemo_);

    paletteLbl_ = new QLabel(texts::kPaletteAtStart, central);
    paletteLbl_->setObjectName("PaletteLbl");
    column->addWidget(paletteLbl_);

    // Belongs to no layout: it is placed by hand and lies over the controls.
    introImage_ = new QLabel(central);
    introImage_->setObjectName("IntroImage");
    // Drawn before the configuration is read, so the strip shows the palette `editor_` starts
    // with, not one named there.
    introImage_->setPixmap(IntroPicture(editor_.fullPalette));
    introImage_->setGeometry(35, 8, 325, 200);
    introImage_->installEventFilter(this);
    resize(720, 320);
}

void TMainForm::FormCreate(const QStringList& arguments) {
    const std::filesystem::path folder = editor_.EditorFolder();
    // Without a readable configuration, `config_` keeps the values it was made with.
    if (std::optional<GlyptorConfig> read = ReadGlyptorConfig(folder / kConfigFileName))
        config_ = *read;

    // The windows have to exist before the saved positions are applied and before an archive is
    // opened below.
    helpForm_ = new THelpForm(this);
    shpForm_ = new TShpForm(this);
    bmpForm_ = new TBmpForm(this);
    zrFix_ = new TZrFix(*this);
    transForm_ = new TTransForm(*this);

    // The intro covers the window; the controls under it come back with it
    // gone.
    introImage_->raise();
    introImage_->show();
    for (QWidget* w : std::initializer_list<QWidget*>{imageEdit_, messageMemo_, headerCB_,
                                                      fullPalCB_, zrNoFlashCB_})
        w->hide();
    // These work on data that is not there yet: an archive, a shown image, a loaded bitmap, a
    // converted one or a palette. The handlers that bring the data enable them.
    for (const char* name : {"ShowBtn", "CollageBtn", "WriteBmpBtn", "SaveCollageBtn", "CvtBmpBtn",
                             "InsertBtn", "AddBtn", "ViewPalBtn"})
        buttons_.at(name)->setEnabled(false);
    introTicks_ = 0;
    timer1_.setInterval(850);
    connect(&timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    timer1_.start();

    // The flag governs both directions: at zero, neither positions nor palette are taken from the
    // configuration, and SaveEditorConfig writes nothing.
    if (config_.saveFlag != 0) {
        for (auto [window, slot] : PlacedWindows())
            window->move(config_.windows[slot].left, config_.windows[slot].top);
        if (ReadPaletteText(folder / config_.palette1Name, editor_.fullPalette)) {
            // The full palette and the current one start out with the same colours; the label, the
            // box and the button follow only when the file could be read.
            editor_.currentPalette = editor_.fullPalette;
            editor_.palette1Name = config_.palette1Name;
            paletteLbl_->setText(ToQt(config_.palette1Name));
            fullPalCB_->setChecked(true);
            buttons_.at("ViewPalBtn")->setEnabled(true);
        }
    }

    // One optional argument: a sprite archive to open. Its extension is
    // compared in lower case, but the path is opened as given: file names
    // differ by case here, and a lower-cased path would miss the file.
    if (!arguments.isEmpty() && arguments.first().toLower().endsWith(".shp"))
        LoadSpriteArchive(arguments.first());
}

void TMainForm::AddMemoLine(const std::string& line) {
    messageMemo_->appendPlainText(ToQt(line));
}

void TMainForm::ReportError(const std::string& text) {
    dialogs_.Error(this, texts::kErrorTitle, ToQt(text));
}

int TMainForm::ImageNumber() const {
    return imageEdit_->value();
}
bool TMainForm::UseFullPalette() const {
    return fullPalCB_->isChecked();
}
QString TMainForm::EditCaption() const {
    return editLbl_->text();
}

// A folder of one or two characters counts as none: "./" gives an empty string, "/a/" is kept. An
// empty string leaves the choice of folder to the dialog.
QString TMainForm::StartFolder(const QString& folder) const {
    return folder.size() > 2 ? folder : QString();
}

void TMainForm::LoadShpBtnClick() {
    const QString file = dialogs_.OpenFileName(this, "Load SHP file", StartFolder(archiveFolder_),
                                               texts::kShpFilter);
    if (!file.isEmpty()) LoadSpriteArchive(file);
}

void TMainForm::LoadSpriteArchive(const QString& file) {
    // A file that does not load leaves the archive that was loaded, its
    // label, folder and output file as they were, so that Show, Replace and
    // Add go on working on it rather than on a file that could not be read.
    messageMemo_->clear();
    if (!editor_.LoadSpriteArchive(ToPath(file), *this)) return;
    archiveFolder_ = FolderOf(file);
    editLbl_->setText(ToQt(EditingLabel(file.toStdString())));
    for (const char* name : {"ShowBtn", "CollageBtn", "ViewPalBtn"})
        buttons_.at(name)->setEnabled(true);
    // For an archive without images the upper limit is still 1, so the range never turns upside
    // down.
    imageEdit_->setRange(1, std::max(editor_.archive.ImageCount(), 1));
    imageEdit_->setValue(1);
}

// Paints what `editor_` holds in `header` and `pixels`, with its corner at `x0`, `y0`, so both
// must be set before the call. Parts beyond the picture's edge are left out.
void TMainForm::DrawSpriteImage(int x0, int y0, bool interactive) {
    const ShapeImageHeader& h = editor_.header;
    QImage& picture = shpForm_->Picture();
    // Width and height are inclusive bounds: a height of 19 draws rows 0 to 19, which is 20 rows.
    for (int i = 0; i <= h.height && y0 + i < picture.height(); ++i) {
        for (int j = 0; j <= h.width && x0 + j < picture.width(); ++j)
            shpForm_->SetPixel(x0 + j, y0 + i,
                               CanvasColourAt(editor_.pixels, editor_.currentPalette, j, i));
        // Repainting at every tenth row lets the picture grow before the user's eyes without the
        // cost of a repaint for each row.
        if (i % 10 == 0) shpForm_->Repaint();
        // The collage draws with `interactive` false, since its own callback handles events and
        // the stop request.
        if (!interactive) continue;
        // A stop request arrives while events are processed, so it takes effect at one of these
        // rows: 0, 50, 100 and so on.
        if (i % 50 == 0) QCoreApplication::processEvents();
        if (cancelRequested_) break;
    }
    shpForm_->Repaint();
}

void TMainForm::ShowBtnClick() {
    // Cleared first, or an earlier stop would end this drawing at its first row.
    cancelRequested_ = false;
    shpForm_->show();
    if (!editor_.ShowImage(ImageNumber(), UseFullPalette(), *this)) return;
    // Cleared only after the image could be read, so a failure leaves the previous picture
    // standing.
    shpForm_->ClearImageWindow();
    DrawSpriteImage(0, 0, true);
    buttons_.at("WriteBmpBtn")->setEnabled(true);
    buttons_.at("SaveCollageBtn")->setEnabled(true);
}

// Hands `editor_` two callbacks: one paints the image it holds at a given place, the other lets
// events through and answers false once a stop was asked for. The image window is emptied
// beforehand, so a stopped collage keeps what was drawn up to then.
void TMainForm::CollageBtnClick() {
    cancelRequested_ = false;
    shpForm_->ClearImageWindow();
    shpForm_->show();
    editor_.Collage(
        ImageNumber(), UseFullPalette(), *this,
        [this](int x, int y) { DrawSpriteImage(x, y, false); },
        [this] {
            QCoreApplication::processEvents();
            return !cancelRequested_;
        });
    buttons_.at("SaveCollageBtn")->setEnabled(true);
}

void TMainForm::ShowPaletteBtnClick() {
    shpForm_->ClearImageWindow();
    shpForm_->show();
    QImage& picture = shpForm_->Picture();
    // Divides the picture into 13 columns and 20 rows, 260 places for at most 256 entries. A
    // picture 650 wide gives cells 50 wide; a remainder stays unused at the right and bottom
    // edges.
    const int w = picture.width() / 13, h = picture.height() / 20;
    QPainter painter(&picture);
    for (const PaletteCell& cell : PaletteViewCells(editor_.currentPalette)) {
        const PaletteEntry c = editor_.currentPalette[std::size_t(cell.entry)];
        painter.fillRect(cell.column * w, cell.row * h, w, h, QColor(c.r, c.g, c.b));
    }
    // The painter has to finish with the picture before the window uses it.
    painter.end();
    shpForm_->Repaint();
    buttons_.at("SaveCollageBtn")->setEnabled(true);
}

void TMainForm::WriteBmpBtnClick() {
    zr::TWaitCursor wait;
    const QString file = dialogs_.SaveFileName(
        this, texts::kSaveBitmapTitle, StartFolder(bitmapFolder_), texts::kBmpSaveFilter, "BMP");
    // An empty name means that the dialog was cancelled; the remembered folder then stays as it
    // was.
    if (file.isEmpty()) return;
    // Remembered before the export is tried, so the next dialog starts here even when writing
    // fails. Loading a bitmap and saving the view share this folder.
    bitmapFolder_ = FolderOf(file);
    editor_.ExportBitmap(ToPath(file), *this);
}

void TMainForm::LoadBmpBtnClick() {
    zr::TWaitCursor wait;
    const QString file = dialogs_.OpenFileName(this, "Load BMP from disk",
                                               StartFolder(bitmapFolder_), texts::kBmpOpenFilter);
    if (file.isEmpty()) return;
    // Emptied before the import, so a bitmap that cannot be read does not leave the previous one
    // on show.
    bmpForm_->ClearBitmapWindow();
    bitmapFolder_ = FolderOf(file);
    if (!editor_.ImportBitmap(ToPath(file), *this)) return;
    bmpForm_->show();
    bmpForm_->DrawBitmap(editor_.bitmap);
    buttons_.at("CvtBmpBtn")->setEnabled(true);
}

void TMainForm::CvtBmpBtnClick() {
    zr::TWaitCursor wait;
    shpForm_->show();
    shpForm_->ClearImageWindow();
    const bool converted = editor_.ConvertBitmap(zrNoFlashCB_->isChecked(), *this);
    // Drawn whether or not the conversion succeeded; Replace and Add are enabled only after a
    // success.
    DrawSpriteImage(0, 0, true);
    if (!converted) return;
    buttons_.at("InsertBtn")->setEnabled(true);
    buttons_.at("AddBtn")->setEnabled(true);
}

void TMainForm::InsertBtnClick() {
    zr::TWaitCursor wait;
    // The box's upper limit follows the archive's present count. setMaximum leaves the chosen
    // number alone as long as it still fits, whereas loading an archive goes back to 1.
    if (editor_.ReplaceImage(ImageNumber(), headerCB_->isChecked(), *this))
        imageEdit_->setMaximum(std::max(editor_.archive.ImageCount(), 1));
}

void TMainForm::AddBtnClick() {
    zr::TWaitCursor wait;
    if (editor_.AppendImage(*this))
        imageEdit_->setMaximum(std::max(editor_.archive.ImageCount(), 1));
}

void TMainForm::TransBtnClick() {
    transForm_->show();
}

void TMainForm::LoadPalBtnClick() {
    const QString file = dialogs_.OpenFileName(
        this, "Load a color palette", ToQt(editor_.EditorFolder().string()), texts::kPaletteFilter);
    if (file.isEmpty()) return;
    const bool loaded = editor_.LoadPalette(ToPath(file), *this);
    // Copied before the result is looked at, so the configuration holds the name `editor_` has,
    // whether or not the file loaded. It reaches the disk when the window closes.
    config_.palette1Name = editor_.palette1Name;
    if (!loaded) return;
    paletteLbl_->setText(ToQt(editor_.palette1Name));
    buttons_.at("ViewPalBtn")->setEnabled(true);
}

void TMainForm::SaveImageBtnClick() {
    const QString file =
        dialogs_.SaveFileName(this, "Save SHP collage as bmp", StartFolder(bitmapFolder_),
                              texts::kCollageSaveFilter, "BMP");
    if (file.isEmpty()) return;
    bitmapFolder_ = FolderOf(file);
    // Saves whatever the image window holds at that moment: a single image, a collage or the
    // palette view, which all draw into the same picture.
    if (!shpForm_->SavePicture(file)) ReportError("Could not open bmp file " + file.toStdString());
}

void TMainForm::HelpBtnClick() {
    // No help file is installed: Help and F1 show the help window's text.
    helpForm_->show();
}

void TMainForm::AboutBtnClick() {
    dialogs_.Message(this, texts::kAboutTitle, texts::kAboutText);
}

void TMainForm::ZrFixBtnClick() {
    zrFix_->show();
}

// Ends the intro, called by a click on it or by the timer, and brings back the controls FormCreate
// hid. The two lists of controls must match, or one would stay hidden.
void TMainForm::IntroImageClick() {
    introImage_->hide();
    introImage_->setFixedWidth(0);
    for (QWidget* w : std::initializer_list<QWidget*>{imageEdit_, messageMemo_, headerCB_,
                                                      fullPalCB_, zrNoFlashCB_})
        w->show();
}

void TMainForm::Timer1Timer() {
    // The fourth tick, 3.4 seconds after the start (4 * 850 ms), ends the intro.
    if (++introTicks_ < 4) return;
    timer1_.stop();
    // A click may have ended the intro already; the picture is then hidden and there is nothing
    // left to do.
    if (introImage_->isVisible()) IntroImageClick();
}

// Pairs windows with their places in the configuration. Restoring and saving both go through this
// list, so a window added here is covered both ways. The help window has no slot and its position
// is not kept.
std::vector<std::pair<QWidget*, WindowSlot>> TMainForm::PlacedWindows() {
    return {{this, kMainWindow},
            {bmpForm_, kBitmapWindow},
            {shpForm_, kImageWindow},
            {zrFix_, kHeaderWindow},
            {transForm_, kTransferWindow}};
}

void TMainForm::SaveEditorConfig() {
    if (config_.saveFlag == 0) return;
    // x() and y() include the window frame, as move() does in FormCreate, so a window does not
    // creep by the frame's width from one run to the next.
    for (auto [window, slot] : PlacedWindows())
        config_.windows[slot] = {window->x(), window->y()};
    WriteGlyptorConfig(editor_.EditorFolder() / kConfigFileName, config_);
}

// The positions are taken while the windows are still open; then the other windows are closed, so
// that none outlasts this one.
void TMainForm::closeEvent(QCloseEvent* event) {
    SaveEditorConfig();
    for (QWidget* w :
         std::initializer_list<QWidget*>{helpForm_, shpForm_, bmpForm_, zrFix_, transForm_})
        w->close();
    event->accept();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        HelpBtnClick();
        return;
    }
    // Other keys go on to Qt's own handling.
    QMainWindow::keyPressEvent(event);
}

// Returning true ends the event here: the intro label does not get the click, nor the memo its F1.
// Everything else passes to the base class unchanged.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == introImage_ && event->type() == QEvent::MouseButtonPress) {
        IntroImageClick();
        return true;
    }
    if (watched == messageMemo_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        HelpBtnClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace glyptor
