/*
 * Builds the editor's dialogs in code and wires their buttons. The paste, renationalise and
 * reclassify dialogs act on the editor themselves, while the delete and search dialogs only
 * collect answers for the caller to read once they are accepted. The colour dialog applies its
 * value while it is open and takes it back on a cancel. The widgets are children of their dialog,
 * which deletes them. The editor and the pick form are used by reference from the button handlers,
 * so both must outlive the dialogs.
 */
#include "oobeditor/dialogs.h"

#include "oobeditor/pickform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace rosterix {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A "..." button that fills `edit` (and `label`) from a pick list.
QPushButton* PickButton(QWidget* parent, TPickForm& picker, RosterixEditor& editor, int kind,
                        QLineEdit* edit, std::function<void(int)> named) {
    auto* b = new QPushButton("...", parent);
    b->setFixedWidth(28);
    // The list is built at each click, so it follows the current record and settings. The edit
    // pointer and the callback are copied into the handler, which outlives this function; with
    // parent as the context the connection ends when the dialog goes.
    QObject::connect(b, &QPushButton::clicked, parent, [&picker, &editor, kind, edit, named] {
        const PickList list = MakePickList(kind, editor.store.Record(), editor.settings, 0);
        const int n = PickedNumber(list, picker.ShowPickList(list));
        // A negative number means no pick: the edit and its label keep what they had.
        if (n < 0) return;
        edit->setText(QString::number(n));
        // The label is renewed by a pick only; a number typed into the edit leaves it as it was.
        named(n);
    });
    return b;
}

} // namespace

TPasterDlg::TPasterDlg(RosterixEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), labelStatus_(new QLabel(this)),
      listBox1_(new QListWidget(this)) {
    setObjectName("TPasterDlg");
    setWindowTitle("Copy/Paste Dialogue");
    auto* top = new QGridLayout;
    top->addWidget(labelStatus_, 0, 0, 1, 4);
    PasteOptions& o = editor_.paste.options;
    // The order matters: Open() finds "Paste As Target Nation" by its index, 1, and the grid
    // places follow from the index too.
    struct Box {
        const char* caption;
        const char* hint;
        bool* option;
    } const boxes[7] = {
        {"Paste Armour Suite only", "For single pastes, paste only the armour to the target unit",
         &o.PasteArmourOnly},
        {"Paste As Target Nation",
         "Paste single units as the target nation, not the source nation ID",
         &o.PasteAsTargetNation},
        {"Keep Target Unit Dates", "", &o.KeepTargetDates},
        {"Keep Tgt Weapons", "", &o.KeepTargetWeapons},
        {"Keep Target Icons", "", &o.KeepTargetIcons},
        {"Keep Tgt UnitClass", "", &o.KeepTargetUnitClass},
        {"Paste Only Icon Data", "", &o.PasteOnlyIconData},
    };
    for (int i = 0; i < 7; ++i) {
        boxes_[i] = new QCheckBox(boxes[i].caption, this);
        boxes_[i]->setToolTip(boxes[i].hint);
        // Points into the editor's own paste options, so a tick takes effect at once, without
        // waiting for OK, and Cancel does not undo it.
        bool* option = boxes[i].option;
        connect(boxes_[i], &QCheckBox::toggled, this, [option](bool on) { *option = on; });
        // Four boxes to a row below the status label in row 0: box 5 goes to row 1 + 5 / 4 = 2,
        // column 5 % 4 = 1.
        top->addWidget(boxes_[i], 1 + i / 4, i % 4);
    }
    QFont fixed("Monospace");
    // The hint lets Qt choose another typewriter font where "Monospace" is not installed.
    fixed.setStyleHint(QFont::TypeWriter);
    listBox1_->setFont(fixed);
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* all = new QPushButton("All", this);
    all->setToolTip("Copy all to paste buffer OR Paste all from paste buffer (overwrites)");
    auto* clear = new QPushButton("Clear", this);
    clear->setToolTip("Clear all Paste Buffers");
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {ok, cancel, all, clear})
        right->addWidget(b);
    right->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(listBox1_, 1);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    resize(640, 520);
    connect(ok, &QPushButton::clicked, this, &TPasterDlg::OkClick);
    // The clicked item is not passed on; OkClick reads the list's current row, which the first
    // press of the double click has already set.
    connect(listBox1_, &QListWidget::itemDoubleClicked, this, &TPasterDlg::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(all, &QPushButton::clicked, this, &TPasterDlg::CopyAllClick);
    connect(clear, &QPushButton::clicked, this, &TPasterDlg::ClearClick);
}

void TPasterDlg::Open(int kind, int action) {
    // Both must be set before Fill(), which chooses the label and the lines by them.
    kind_ = kind;
    action_ = action;
    if (kind == kPasteFormations) {
        // Options meant for units alone must not carry over into a formation paste. The options
        // are cleared and the boxes unticked to match; box 1 keeps its state. For the other kinds
        // all boxes stay as they were last left.
        editor_.paste.options.ClearUnitOnlyOptions();
        for (int i = 0; i < 7; ++i)
            if (i != 1) boxes_[i]->setChecked(false);
    }
    Fill();
}

// Gives QDialog's Accepted or Rejected, or kAll when the All or Clear button ended the dialog.
int TPasterDlg::Run(int kind, int action) {
    Open(kind, action);
    return exec();
}

void TPasterDlg::Fill() {
    labelStatus_->setText(Q(PasteStatusLabel(kind_, action_)));
    listBox1_->clear();
    const PasteBuffers& p = editor_.paste;
    // Any kind other than units or weapons lists the formations.
    const std::vector<std::string> lines =
        kind_ == kPasteUnits     ? PasteBufferLines(p.units, editor_.settings)
        : kind_ == kPasteWeapons ? PasteBufferLines(p.weapons, editor_.settings)
                                 : PasteBufferLines(p.formations, editor_.settings);
    for (const std::string& line : lines)
        listBox1_->addItem(Q(line));
    // Lets OK work without a click in the list. With no lines there is no row 0, and the current
    // row stays -1.
    listBox1_->setCurrentRow(0);
}

void TPasterDlg::OkClick() {
    // Rows count from 0 and entries from 1, so the top row is entry 1; no current row gives 0.
    const int n = listBox1_->currentRow() + 1;
    PasteBuffers& p = editor_.paste;
    // Single copies and pastes run between one buffer entry and the editor's transfer for that
    // kind. The record is not handed over here, unlike in CopyAllClick. Any action other than
    // kActionCopy is a paste.
    if (action_ == kActionCopy) {
        if (kind_ == kPasteUnits) CopyToEntry(p.units, n, editor_.unitTransfer);
        if (kind_ == kPasteWeapons) CopyToEntry(p.weapons, n, editor_.weaponTransfer);
        if (kind_ == kPasteFormations) CopyToEntry(p.formations, n, editor_.formationTransfer);
    } else {
        if (kind_ == kPasteUnits) PasteFromEntry(p.units, n, editor_.unitTransfer);
        if (kind_ == kPasteWeapons) PasteFromEntry(p.weapons, n, editor_.weaponTransfer);
        if (kind_ == kPasteFormations) PasteFromEntry(p.formations, n, editor_.formationTransfer);
    }
    accept();
}

// Works on the whole record in place of a transfer, in the direction given by action_. It ends
// with kAll, not accept(), so that Run()'s caller is told which path was taken.
void TPasterDlg::CopyAllClick() {
    if (action_ == kActionCopy)
        editor_.paste.CopyAll(kind_, editor_.store.Record(), editor_.store.OobNation);
    else
        editor_.paste.PasteAll(kind_, editor_.store.Record());
    done(kAll);
}

void TPasterDlg::ClearClick() {
    if (editor_.ui.Ask("Clear All?", "Clear all Paste Buffers?")) editor_.paste.Clear();
    // The dialog closes whichever way the question is answered.
    done(kAll);
}

TRenatDlg::TRenatDlg(RosterixEditor& editor, TPickForm& picker, QWidget* parent)
    : QDialog(parent), editor_(editor), label1_(new QLabel(this)), label4_(new QLabel(this)),
      label5_(new QLabel(this)), label6_(new QLabel(this)), from_(new QLineEdit(this)),
      to_(new QLineEdit(this)) {
    setWindowTitle("Renationalise Dialogue");
    from_->setMaxLength(2);
    to_->setMaxLength(2);
    // Makes the callback for a pick button. The inner function copies the label pointer, since l
    // itself is gone once name() returns.
    auto name = [this](QLabel* l) {
        return [this, l](int n) { l->setText(Q(NationName(editor_.settings, n))); };
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(label1_, 0, 0, 1, 4);
    grid->addWidget(new QLabel("Change any", this), 1, 0);
    grid->addWidget(from_, 1, 1);
    grid->addWidget(PickButton(this, picker, editor, kPickNationality, from_, name(label4_)), 1, 2);
    grid->addWidget(label4_, 1, 3);
    grid->addWidget(new QLabel("To", this), 2, 0);
    grid->addWidget(to_, 2, 1);
    grid->addWidget(PickButton(this, picker, editor, kPickNationality, to_, name(label5_)), 2, 2);
    grid->addWidget(label5_, 2, 3);
    grid->addWidget(label6_, 3, 0, 1, 4);
    auto* renumber = new QPushButton("Renumber", this);
    // Enter in one of the edits presses this button.
    renumber->setDefault(true);
    auto* close = new QPushButton("&Close", this);
    grid->addWidget(renumber, 4, 2);
    grid->addWidget(close, 4, 3);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog stays open and shows the editor's answer in the bottom line, so several nations
    // can be changed one after another. The texts are passed on as typed.
    connect(renumber, &QPushButton::clicked, this, [this] {
        label6_->setText(Q(
            editor_.RenationaliseNations(from_->text().toStdString(), to_->text().toStdString())));
    });
}

// Call before showing the dialog: it sets both nations to the given one, which is why the second
// name can be copied from the first.
void TRenatDlg::init(int nation) {
    char number[8];
    // Two digits at least, so nation 5 shows as "05" in the heading while the edits get "5".
    // Longer numbers are cut to the seven characters the buffer can hold.
    std::snprintf(number, sizeof number, "%.2d", nation);
    label1_->setText(
        Q("Current Dez : " + std::string(number) + " - " + NationName(editor_.settings, nation)));
    from_->setText(QString::number(nation));
    to_->setText(QString::number(nation));
    label4_->setText(Q(NationName(editor_.settings, nation)));
    label5_->setText(label4_->text());
}

// No other method needs these widgets, so they are locals here. The handlers hold copies of the
// pointers, which stay valid as long as the dialog that owns the widgets.
TFormReclassify::TFormReclassify(RosterixEditor& editor, TPickForm& picker, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Reclassify All");
    auto* from = new QLineEdit("0", this);
    auto* to = new QLineEdit("0", this);
    // The starting names are fixed texts, not looked up; a pick replaces them.
    auto* fromDesc = new QLineEdit("Fort", this);
    auto* toDesc = new QLineEdit("Fort", this);
    fromDesc->setReadOnly(true);
    toDesc->setReadOnly(true);
    auto* status = new QStatusBar(this);
    auto name = [&editor](QLineEdit* e) {
        return [&editor, e](int n) { e->setText(Q(UnitClassName(editor.settings, n))); };
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Reclassify all instances of target class to a new class", this), 0,
                    0, 1, 4);
    grid->addWidget(new QLabel("From Class Number", this), 1, 0);
    grid->addWidget(from, 1, 1);
    grid->addWidget(PickButton(this, picker, editor, kPickUnitClass, from, name(fromDesc)), 1, 2);
    grid->addWidget(fromDesc, 1, 3);
    grid->addWidget(new QLabel("To New Class Number", this), 2, 0);
    grid->addWidget(to, 2, 1);
    grid->addWidget(PickButton(this, picker, editor, kPickUnitClass, to, name(toDesc)), 2, 2);
    grid->addWidget(toDesc, 2, 3);
    auto* go = new QPushButton("Reclassify", this);
    go->setDefault(true);
    auto* close = new QPushButton("&Close", this);
    grid->addWidget(go, 3, 2);
    grid->addWidget(close, 3, 3);
    grid->addWidget(status, 4, 0, 1, 4);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Leaves the dialog open and reports in the status bar, so further classes can follow.
    connect(go, &QPushButton::clicked, this, [&editor, from, to, status] {
        status->showMessage(
            Q(editor.ReclassifyUnits(from->text().toStdString(), to->text().toStdString())));
    });
}

// Deletes nothing itself. Accepted means that the user has confirmed, and the caller then reads
// the nation and the two ticks through the methods below.
TFormDeleteAll::TFormDeleteAll(RosterixEditor& editor, TPickForm& picker, QWidget* parent)
    : QDialog(parent), nation_(new QLineEdit("0", this)),
      units_(new QCheckBox("Delete Units", this)),
      formations_(new QCheckBox("Delete Formations", this)) {
    setObjectName("TFormDeleteAll");
    setWindowTitle("Choose nation to Delete");
    nation_->setObjectName("RenatFromEdit");
    units_->setObjectName("CheckBoxDelUnits");
    formations_->setObjectName("CheckBoxDelFormations");
    nation_->setMaxLength(2);
    units_->setChecked(true);
    formations_->setChecked(true);
    auto* label4 = new QLabel(Q(NationName(editor.settings, 0)), this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Delete any", this), 0, 0);
    grid->addWidget(nation_, 0, 1);
    grid->addWidget(PickButton(this, picker, editor, kPickNationality, nation_,
                               [&editor, label4](int n) {
                                   label4->setText(Q(NationName(editor.settings, n)));
                               }),
                    0, 2);
    grid->addWidget(label4, 0, 3);
    grid->addWidget(units_, 1, 0, 1, 2);
    grid->addWidget(formations_, 1, 2, 1, 2);
    auto* del = new QPushButton("Delete", this);
    del->setDefault(true);
    auto* quit = new QPushButton("Quit", this);
    quit->setToolTip("Quit without deleting");
    grid->addWidget(del, 2, 2);
    grid->addWidget(quit, 2, 3);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(del, &QPushButton::clicked, this, [this, &editor] {
        // A "no" keeps the dialog open with its choices unchanged.
        if (editor.ui.Ask("Confirm Delete", "Really delete these items?")) accept();
    });
}

// The text as typed, which may be empty or no number. It can still be read after the dialog has
// closed, since closing hides the widgets and does not delete them.
QString TFormDeleteAll::NationText() const {
    return nation_->text();
}
bool TFormDeleteAll::DeleteUnits() const {
    return units_->isChecked();
}
bool TFormDeleteAll::DeleteFormations() const {
    return formations_->isChecked();
}

// Does no searching: OK and Cancel only end the dialog, and the texts and the tick stay in their
// widgets.
TFormSandR::TFormSandR(QWidget* parent)
    : QDialog(parent), EditsearchString(new QLineEdit(this)), EditReplace(new QLineEdit(this)),
      CheckBoxPartString(new QCheckBox("Replace Sub-Strings?", this)) {
    setObjectName("TFormSandR");
    setWindowTitle("Search And Replace");
    EditsearchString->setMaxLength(15);
    EditReplace->setMaxLength(15);
    auto* form = new QFormLayout(this);
    form->addRow("Replace", EditsearchString);
    form->addRow("With", EditReplace);
    form->addRow(CheckBoxPartString, new QLabel("(Case Insensitive)", this));
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    form->addRow(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFormColour::TFormColour(int& transparentColour, std::function<void()> apply, QWidget* parent)
    : QDialog(parent), colour_(transparentColour), apply_(std::move(apply)),
      spinEdit1_(new QSpinBox(this)) {
    setObjectName("TFormColour");
    setWindowTitle("16 Bit Monitor Transparency Colour setup");
    spinEdit1_->setRange(0, 255);
    spinEdit1_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    for (const char* line :
         {"(For 32 bit True Colour and 256 Colour, 240 is best)",
          "If you run in 16 bit High colour - you may need to change the value",
          "use this utility to find a colour value your 16 bit colour display likes, then change "
          "the value in the ini file manually"})
        layout->addWidget(new QLabel(line, this));
    layout->addWidget(spinEdit1_);
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected last, so setting up the box applies nothing. Each change is shown at once, also
    // while typing: 240 typed into an emptied box applies 2, then 24, then 240.
    connect(spinEdit1_, &QSpinBox::valueChanged, this, [this](int v) {
        colour_ = v;
        apply_();
    });
}

int TFormColour::Run() {
    // Taken before exec(), because the spin box overwrites colour_ while the dialog is open.
    remembered_ = colour_;
    const int result = exec();
    if (result == QDialog::Accepted) {
        colour_ = spinEdit1_->value();
    } else {
        // Reached by Cancel, and by Escape or closing the window as well. The old colour must be
        // applied again, since trying out values may have left another one on show.
        colour_ = remembered_;
        apply_();
    }
    return result;
}

TmyAboutBox::TmyAboutBox(const QString& picture, std::function<void()> openHelp, QWidget* parent)
    : QDialog(parent) {
    setObjectName("TmyAboutBox");
    // Without a frame there is no close button, so the box needs its own OK.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(571, 364);
    auto* image = new QLabel(this);
    image->setPixmap(QPixmap(picture));
    // Leaves a margin of 4 on each side: 4 + 563 + 4 = 571 and 4 + 356 + 4 = 364. There is no
    // layout; the widgets made after the picture lie on top of it, so it has to be created first.
    image->setGeometry(4, 4, 563, 356);
    auto* version = new QLabel("Rosterix for WinZrTevor  Version 3.0 (15 Dec 2015)", this);
    version->setStyleSheet("color: yellow; font: bold 11px Arial; background: transparent;");
    version->setGeometry(20, 300, 400, 20);
    auto* ok = new QPushButton("OK", this);
    ok->setFlat(true);
    ok->setStyleSheet("color: yellow; font: bold 16px;");
    ok->setGeometry(480, 300, 70, 30);
    // The doubled sign shows as one "&"; a single one would mark a shortcut key, as in "&Close".
    auto* help = new QPushButton("Help && discussion area for WinZrTevor", this);
    help->setFlat(true);
    help->setStyleSheet("color: lime; font: bold;");
    help->setGeometry(20, 320, 320, 30);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Calls the given function and leaves the box open.
    connect(help, &QPushButton::clicked, this, std::move(openHelp));
}

TSplash::TSplash(const QString& picture, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Splash");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(640, 480);
    auto* image = new QLabel(this);
    image->setPixmap(QPixmap(picture));
    image->setGeometry(0, 0, 640, 480);
    // Runs out once, after three seconds, counted from construction and not from when the window
    // is shown.
    timer1_.setSingleShot(true);
    timer1_.start(3000);
}

// Ends the wait early. A stopped timer gives no timeout, and the window is not closed here. Key
// presses are not overridden, so QDialog still handles Escape.
void TSplash::keyReleaseEvent(QKeyEvent*) {
    timer1_.stop();
}

// A click of any mouse button ends the wait in the same way, already on the press.
void TSplash::mousePressEvent(QMouseEvent*) {
    timer1_.stop();
}

} // namespace rosterix
