/*
 * Shows a grid of nine pictures around one number and hands the chosen number back in LbmId. The
 * number edit is the hub: the scroll bar, the file list and picture clicks write it through SetId,
 * and its textChanged signal runs Refresh, which redraws the grid, the bar and the list selection.
 * Prepare supplies the folder and the starting number, so it has to run before the dialog is
 * shown. LbmId also moves while the user browses, so a caller should read it after an accepted
 * dialog.
 */
#include "oobeditor/lbmbrowser.h"

#include "oobeditor/core/names.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace rosterix {

QImage ToQImage(const IndexedPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const zr::PaletteEntry& c : picture.palette)
        colours.push_back(qRgb(c.r, c.g, c.b));
    image.setColorTable(colours);
    // Rows are copied one at a time because QImage pads its scan lines to four bytes and the
    // source is packed: at width 5, row 2 starts at byte 10 in the source and at byte 16 in the
    // image.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.data() + std::size_t(y) * picture.width, picture.width,
                    image.scanLine(y));
    return image;
}

TLBMBrowseForm::TLBMBrowseForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TLBMBrowseForm");
    setWindowTitle("LBM Browser");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    static const char* const names[9] = {"LBMImageMinus4", "LBMImageMinus3", "LBMImageMinus2",
                                         "LBMImageMinus1", "TheLBMImage",    "LBMImagePlus1",
                                         "LBMImagePlus2",  "LBMImagePlus3",  "LBMImagePlus4"};
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(names[i]);
        label->setFixedSize(164, 84);
        label->setAlignment(Qt::AlignCenter);
        if (i == 4) label->setFrameStyle(QFrame::Box | QFrame::Raised);
        label->installEventFilter(this);
        // A hidden label keeps its cell, so the grid does not shift when Refresh hides a picture
        // that cannot be loaded.
        QSizePolicy keep = label->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        label->setSizePolicy(keep);
        grid->addWidget(label, i / 3, i % 3);
        pictures_[i] = label;
    }
    left->addLayout(grid);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName("ScrollBar1");
    scroll_->setRange(0, 64000);
    scroll_->setSingleStep(5);
    scroll_->setValue(5);
    left->addWidget(scroll_);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("LBM ID : ", this));
    edit_ = new QLineEdit("5", this);
    edit_->setObjectName("LBMIDEdit");
    row->addWidget(edit_);
    row->addWidget(new QLabel("(Click on an LBM to select)", this));
    row->addStretch();
    left->addLayout(row);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    files_ = new QListWidget(this);
    files_->setObjectName("FileListBox1");
    files_->setFixedWidth(150);
    right->addWidget(files_, 1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setToolTip("Click to select the current LBM");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    cancel->setToolTip("Ignore Changes");
    right->addWidget(ok);
    right->addWidget(cancel);
    layout->addLayout(right);
    connect(ok, &QPushButton::clicked, this, [this] {
        LbmId = uint16_t(BrowserNumber(edit_->text().toStdString(), 0));
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edit_, &QLineEdit::textChanged, this, &TLBMBrowseForm::Refresh);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (BrowserNumber(edit_->text().toStdString(), 0) != value) SetId(value);
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        SetId(ClampNumber(0, 99999, item->text().toStdString()));
    });
}

void TLBMBrowseForm::Prepare(const std::filesystem::path& picturesDir) {
    picturesDir_ = picturesDir;
    files_->clear();
    std::error_code ec;
    std::vector<QString> names;
    // A folder that cannot be opened reports through ec and gives an empty range, so the list
    // simply stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(picturesDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && UpperCase(name.substr(name.size() - 4)) == ".LBM")
            names.push_back(QString::fromStdString(name));
    }
    std::sort(names.begin(), names.end());
    for (const QString& name : names)
        files_->addItem(name);
    SetId(InitialLbmId != 0 ? InitialLbmId : 5);
    // SetId triggers a refresh through textChanged, which is silent when the text stays the same;
    // a new folder with the old number needs this call.
    Refresh();
}

void TLBMBrowseForm::SetId(int number) {
    // Held to 16 bits: a negative number becomes 0 and 70000 becomes 4464.
    LbmId = uint16_t(std::max(number, 0) % 65536);
    edit_->setText(QString::number(LbmId));
}

void TLBMBrowseForm::Refresh() {
    const int n = ClampNumber(0, 99999, edit_->text().toStdString());
    {
        // Without the block a typed 64500 would set the bar to its end, 64000, and the bar's
        // handler would write that back over the typed number.
        const QSignalBlocker block(scroll_);
        scroll_->setValue(std::min(n, 64000));
    }
    const auto numbers = BrowserNumbers(n);
    for (int i = 0; i < 9; ++i) {
        IndexedPicture picture;
        if (LoadPicture(picturesDir_, numbers[i], picture)) {
            pictures_[i]->setPixmap(QPixmap::fromImage(ToQImage(picture)));
            pictures_[i]->setToolTip(QString::number(numbers[i]));
            pictures_[i]->show();
        } else {
            pictures_[i]->clear();
            pictures_[i]->hide();
        }
    }
    // MatchFixedString ignores letter case, so the case of the file name on disk does not matter.
    const auto found =
        files_->findItems(QString::fromStdString(PictureFileName(n)), Qt::MatchFixedString);
    if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

void TLBMBrowseForm::ClickPicture(int index) {
    // Index 0 gives offset -4, the centre 0 and index 8 gives 4.
    SetId(BrowserNumber(edit_->text().toStdString(), index - 4));
}

bool TLBMBrowseForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 9; ++i)
            if (pictures_[i] == watched) ClickPicture(i);
    return QDialog::eventFilter(watched, event);
}

} // namespace rosterix
