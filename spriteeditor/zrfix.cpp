/*
 * Shows one image's header beside a proposed replacement and writes the edited result back.
 * MagShowBtnClick loads the main window's current image into the shared Editor, measures it, fills
 * the old and new boxes and draws the picture. The arrows then work in a round trip: boxes into
 * newFields_, a nudge, back into the boxes, and the guide lines redrawn. WriteBtnClick starts from
 * the text boxes, not from newFields_, and reloads the archive after a successful write.
 */
#include "spriteeditor/zrfix.h"

#include "spriteeditor/core/texts.h"
#include "spriteeditor/mainform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace glyptor {

namespace {
// Room for 89 image pixels at three screen pixels each, since 3 * 89 = 267.
constexpr int kMagSize = 267;
// This order is shared by the labels, both edit arrays, ShowFields and ReadNewEdits, which match
// fields by index alone. Moving one entry means moving it in all of them.
const char* const kFieldNames[8] = {"XSize", "YSize", "XOffs", "YOffs",
                                    "Left",  "Top",   "Right", "Bottom"};
const char* const kFieldLabels[8] = {"X Size", "Y Size", "X Offs", "Y Offs",
                                     "Left",   "Top",    "Right",  "Bottom"};
} // namespace

TZrFix::TZrFix(TMainForm& main)
    : QWidget(&main, Qt::Window), main_(main),
      magnified_(kMagSize, kMagSize, QImage::Format_RGB32) {
    setObjectName("ZrFix");
    setWindowTitle(texts::kHeaderCaption);
    auto* grid = new QGridLayout(this);

    magImage_ = new QLabel(this);
    magImage_->setObjectName("MagImage");
    magImage_->setFixedSize(kMagSize, kMagSize);
    // A QImage made from a size starts with undefined pixels, so it is filled before its first
    // display.
    magnified_.fill(Qt::white);
    magImage_->setPixmap(QPixmap::fromImage(magnified_));
    grid->addWidget(magImage_, 0, 0, 12, 1);

    grid->addWidget(new QLabel("Old", this), 0, 2);
    grid->addWidget(new QLabel("New", this), 0, 3);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(kFieldLabels[i], this), i + 1, 1);
        oldEdits_[std::size_t(i)] = new QLineEdit("0", this);
        // The names are built from the table: index 0 gives OldXSizeEdit here and NewXSizeEdit
        // below.
        oldEdits_[std::size_t(i)]->setObjectName(QString("Old%1Edit").arg(kFieldNames[i]));
        oldEdits_[std::size_t(i)]->setReadOnly(true);
        newEdits_[std::size_t(i)] = new QLineEdit("0", this);
        newEdits_[std::size_t(i)]->setObjectName(QString("New%1Edit").arg(kFieldNames[i]));
        grid->addWidget(oldEdits_[std::size_t(i)], i + 1, 2);
        grid->addWidget(newEdits_[std::size_t(i)], i + 1, 3);
    }
    widthEdit_ = new QLineEdit("0", this);
    widthEdit_->setObjectName("WidthEdit");
    heightEdit_ = new QLineEdit("0", this);
    heightEdit_->setObjectName("HeightEdit");
    for (QLineEdit* e : {widthEdit_, heightEdit_})
        e->setReadOnly(true);
    grid->addWidget(new QLabel("Width", this), 9, 1);
    grid->addWidget(widthEdit_, 9, 2);
    grid->addWidget(new QLabel("Height", this), 10, 1);
    grid->addWidget(heightEdit_, 10, 2);

    numberLbl_ = new QLabel("???", this);
    numberLbl_->setObjectName("NumberLbl");
    nameLbl_ = new QLabel("???", this);
    nameLbl_->setObjectName("NameLbl");
    grid->addWidget(numberLbl_, 12, 0);
    grid->addWidget(nameLbl_, 13, 0, 1, 4);

    // The two up-downs: arrows that move the box.
    auto arrow = [this](const char* name, Qt::ArrowType type) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        return b;
    };
    QToolButton* xLeft = arrow("XUpDownLeft", Qt::LeftArrow);
    QToolButton* xRight = arrow("XUpDownRight", Qt::RightArrow);
    QToolButton* yUp = arrow("YUpDownUp", Qt::UpArrow);
    QToolButton* yDown = arrow("YUpDownDown", Qt::DownArrow);
    // The flag is true for right and for up, so the left and down arrows pass false.
    connect(xLeft, &QToolButton::clicked, this, [this] { XUpDownClick(false); });
    connect(xRight, &QToolButton::clicked, this, [this] { XUpDownClick(true); });
    connect(yUp, &QToolButton::clicked, this, [this] { YUpDownClick(true); });
    connect(yDown, &QToolButton::clicked, this, [this] { YUpDownClick(false); });
    grid->addWidget(xLeft, 11, 1);
    grid->addWidget(xRight, 11, 2);
    grid->addWidget(yUp, 12, 1);
    grid->addWidget(yDown, 12, 2);

    auto* show = new QPushButton("Show", this);
    show->setObjectName("MagShowBtn");
    auto* write = new QPushButton("Write", this);
    write->setObjectName("WriteBtn");
    connect(show, &QPushButton::clicked, this, &TZrFix::MagShowBtnClick);
    connect(write, &QPushButton::clicked, this, &TZrFix::WriteBtnClick);
    grid->addWidget(show, 11, 3);
    grid->addWidget(write, 12, 3);
}

void TZrFix::FormActivate() {
    nameLbl_->setText(main_.EditCaption());
    numberLbl_->setText("#" + QString::number(main_.ImageNumber()));
}

void TZrFix::showEvent(QShowEvent* event) {
    FormActivate();
    QWidget::showEvent(event);
}

bool TZrFix::event(QEvent* event) {
    // The user picks another image or archive in the main window and comes
    // back: the labels follow.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

void TZrFix::ShowFields(const std::array<QLineEdit*, 8>& edits, const HeaderFields& f) {
    const int32_t values[8] = {f.xSize, f.ySize, f.xOffs, f.yOffs,
                               f.left,  f.top,   f.right, f.bottom};
    for (int i = 0; i < 8; ++i)
        edits[std::size_t(i)]->setText(QString::number(values[i]));
}

// Text that does not parse leaves its field at the last value. If Left held 12 and the box says
// "abc", newFields_.left stays 12, and the ShowFields call that follows in the arrow handlers puts
// 12 back in the box.
void TZrFix::ReadNewEdits() {
    int32_t* values[8] = {&newFields_.xSize, &newFields_.ySize, &newFields_.xOffs,
                          &newFields_.yOffs, &newFields_.left,  &newFields_.top,
                          &newFields_.right, &newFields_.bottom};
    for (int i = 0; i < 8; ++i)
        if (std::optional<int32_t> v =
                ParseInteger(newEdits_[std::size_t(i)]->text().toStdString()))
            *values[i] = *v;
}

void TZrFix::MagShowBtnClick() {
    Editor& editor = main_.GetEditor();
    // Cleared before the checks, so that an early return leaves zero extents and not those of the
    // image shown before.
    editor.extentColumns = editor.extentRows = 0;
    // The main window counts images from 1, the archive from 0.
    const int k = main_.ImageNumber() - 1;
    if (!editor.archive.Loaded()) {
        main_.ReportError("Could not open file " + editor.ArchivePath().string());
        return;
    }
    editor.pixels.Clear();
    std::optional<ShapeImageHeader> h = editor.archive.ReadSpriteHeader(k);
    // The editor's header is replaced only after the new one was read and found in range;
    // otherwise the memo gets a line and the boxes keep their contents.
    if (!h || !HeaderInShowRange(*h)) {
        main_.AddMemoLine("No image #" + std::to_string(k + 1));
        return;
    }
    editor.header = *h;
    if (h->left < 0 || h->top < 0) main_.AddMemoLine("#" + std::to_string(k + 1) + " Zr Icon");
    // The image's own palette is used only if its index entry has one and the main window does not
    // ask for the full palette.
    if (!editor.archive.Index()[std::size_t(k)].HasPalette() || main_.UseFullPalette())
        editor.currentPalette = editor.fullPalette;
    else
        editor.archive.ReadSpritePalette(k, editor.currentPalette);
    const MeasuredRows measured = editor.archive.MeasureSpriteRows(k, editor.pixels);
    editor.extentColumns = measured.extentColumns;
    editor.extentRows = measured.extentRows;
    main_.AddMemoLine("cols " + std::to_string(editor.extentColumns) + ", lines " +
                      std::to_string(editor.extentRows));

    ShowFields(oldEdits_, OldHeaderFields(*h));
    // newFields_ has to be set before DrawGuides, which takes the line positions from it.
    newFields_ = ProposeHeaderFix(*h, measured);
    ShowFields(newEdits_, newFields_);
    heightEdit_->setText(QString::number(measured.rows));
    widthEdit_->setText(QString::number(measured.width));
    // DrawMagnified only fills magnified_; the label changes when DrawGuides copies that picture,
    // so the order matters.
    DrawMagnified();
    DrawGuides();
}

void TZrFix::DrawMagnified() {
    const Editor& editor = main_.GetEditor();
    magnified_.fill(Qt::white);
    QPainter painter(&magnified_);
    // Both loops include the header's own height and width, and stop at the edge of the picture. A
    // height of 40 draws rows 0 to 40, while a height of 200 is cut off after row 88.
    for (int i = 0; i <= editor.header.height && 3 * i < kMagSize; ++i) {
        for (int j = 0; j <= editor.header.width && 3 * j < kMagSize; ++j) {
            const PaletteEntry c = CanvasColourAt(editor.pixels, editor.currentPalette, j, i);
            // Each image pixel becomes a 3 by 3 block: column 10, row 4 covers x 30 to 32 and y 12
            // to 14.
            painter.fillRect(3 * j, 3 * i, 3, 3, QColor(c.r, c.g, c.b));
        }
        if (i % 50 == 0) QCoreApplication::processEvents();
    }
}

// Paints on a copy, so magnified_ stays free of lines and the guides can move without drawing the
// image again.
void TZrFix::DrawGuides() {
    QImage shown = magnified_;
    QPainter painter(&shown);
    painter.setPen(QColor(0, 255, 255));
    // The sign is dropped, and the extra 1 centres the line in its block: a left of -12 gives x =
    // 37, the middle of 36 to 38.
    const int x = 3 * std::abs(newFields_.left) + 1, y = 3 * std::abs(newFields_.top) + 1;
    painter.drawLine(x, 0, x, kMagSize - 1);
    painter.drawLine(0, y, kMagSize - 1, y);
    painter.end();
    magImage_->setPixmap(QPixmap::fromImage(shown));
}

// Reads the boxes first, so that the nudge starts from what the user typed and not from the last
// proposal.
void TZrFix::XUpDownClick(bool rightArrow) {
    ReadNewEdits();
    NudgeHeaderX(newFields_, rightArrow);
    ShowFields(newEdits_, newFields_);
    DrawGuides();
}

void TZrFix::YUpDownClick(bool upArrow) {
    ReadNewEdits();
    NudgeHeaderY(newFields_, upArrow);
    ShowFields(newEdits_, newFields_);
    DrawGuides();
}

void TZrFix::WriteBtnClick() {
    std::array<std::string, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[std::size_t(i)] = newEdits_[std::size_t(i)]->text().toStdString();
    std::string error;
    // Stricter than ReadNewEdits: when parsing fails, the message is shown and nothing is written,
    // with no falling back to earlier values.
    std::optional<HeaderFields> fields = ParseHeaderFields(texts, error);
    if (!fields) {
        main_.Dialogs().Error(this, "Glyptor", QString::fromStdString(error));
        return;
    }
    Editor& editor = main_.GetEditor();
    if (!WriteSpriteHeader(editor.ArchivePath(), editor.archive, main_.ImageNumber(), *fields,
                           error)) {
        main_.ReportError(error);
        return;
    }
    // The file on disk changed under the loaded copy.
    editor.ReloadArchive();
}

} // namespace glyptor
