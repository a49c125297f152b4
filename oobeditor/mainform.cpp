/*
 * Builds the editor's main window and keeps its widgets in step with the editor core. StoreEdits
 * copies the current page's widgets into the editor's page buffers, LoadEdits copies them back,
 * and RefreshLabels redraws the derived texts; commands run between the two. Stepping, choosing a
 * slot row and changing tab first pass LeaveTypedValues, which compares the widgets with a
 * snapshot of the last page fill. Opening a file and closing the window pass SettleUnsavedWork,
 * which also looks at committed edits not yet saved. The filling_ flag silences handlers while
 * code fills widgets.
 */
#include "oobeditor/mainform.h"

#include "oobeditor/checkform.h"
#include "oobeditor/dialogs.h"
#include "oobeditor/gameicontables.h"
#include "oobeditor/lbmbrowser.h"
#include "oobeditor/pickform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <functional>

namespace rosterix {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The empty string stands for a look without a colour of its own; Paint takes it as the order to
// drop the style.
const char* ColourName(Look look) {
    switch (look) {
    case Look::Navy:
        return "navy";
    case Look::Red:
        return "red";
    case Look::Blue:
        return "blue";
    case Look::Maroon:
        return "maroon";
    case Look::Fuchsia:
        return "fuchsia";
    default:
        return "";
    }
}

// Replaces the widget's whole style sheet, so a painted widget cannot carry another sheet of its
// own. A look without a colour sets an empty sheet, which is how an edit that was red goes back to
// its normal colour.
void Paint(QWidget* w, Look look) {
    const char* colour = ColourName(look);
    w->setStyleSheet(*colour ? QString("color: %1;").arg(colour) : QString());
}

// Runs an action when the watched widget takes the focus.
class OnFocusIn : public QObject {
  public:
    // The watched widget can be given as the parent, as BuildUnitPage does; the filter is then
    // deleted together with it and nobody has to keep a pointer.
    OnFocusIn(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) action_();
        // False lets the event go on to the widget, which still has to take the focus itself.
        return false;
    }

  private:
    std::function<void()> action_;
};

// Swallows every tool-tip event: the settings file turns hints off.
class HintsOff : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// Lays a list's entries out down columns of equal width, `columns` across
// the list, the way the file list shows the order-of-battle files.
class EqualColumns : public QObject {
  public:
    // The list becomes the parent and so owns this object. The viewport is watched rather than the
    // list, since the columns share the width inside the frame and beside the scroll bar.
    EqualColumns(QListWidget* list, int columns) : QObject(list), list_(list), columns_(columns) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        list->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A viewport 450 wide with 3 columns gives cells 150 wide. The lower bound of 1 keeps the
        // cell width from becoming 0 while the viewport is narrower than the number of columns.
        if (event->type() == QEvent::Resize)
            list_->setGridSize(QSize(std::max(1, list_->viewport()->width() / columns_),
                                     list_->fontMetrics().height() + 4));
        return false;
    }

  private:
    QListWidget* list_;
    int columns_;
};

// Holds a hint back for the pause the settings file asks for.
class HintPauseStyle : public QProxyStyle {
  public:
    explicit HintPauseStyle(int pauseMs) : pauseMs_(pauseMs) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // The pause is the one hint answered here; the rest goes to the base style, so the look of
        // the program is unchanged.
        if (hint == SH_ToolTip_WakeUpDelay) return pauseMs_;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

  private:
    int pauseMs_;
};

// Hints on yellow, after the settings file's pause, or none at all.
void SetUpHints(const RosterixSettings& settings, QObject* owner) {
    if (!settings.hints) {
        // Installed on the application object, the filter sees the events of every widget, so no
        // page or dialog has to know about the setting. The return leaves palette and style
        // untouched.
        qApp->installEventFilter(new HintsOff(owner));
        return;
    }
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, Qt::yellow);
    QToolTip::setPalette(palette);
    // The application takes ownership of the style, so it is not deleted here.
    qApp->setStyle(new HintPauseStyle(settings.hintDelayMs));
}

// The sides of a vehicle that head the armour columns of the unit page.
constexpr const char* kArmourSides[7] = {"HF", "HS", "HR", "TF", "TS", "TR", "Top"};

// Tab positions of the pages and their page codes.
constexpr int kTabPage[5] = {kPageLoad, kPageUnits, kPageWeapons, kPageFormations, kPageInfo};

// The inverse of kTabPage. A page code that is not in the table gives 0, the load tab.
int TabOf(int page) {
    for (int i = 0; i < 5; ++i)
        if (kTabPage[i] == page) return i;
    return 0;
}

// Fills edits from texts without running their handlers.
void SetEdits(const std::vector<FieldSpec>& fields, const std::vector<std::string>& texts,
              std::map<std::string, QLineEdit*>& edits) {
    // Texts and fields are paired by position and the shorter list ends the loop, so edits without
    // a text keep what they show. setText does not emit textEdited, the signal the typing handlers
    // use, which is why they stay quiet. A field whose edit was not built makes at() throw.
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i)
        edits.at(fields[i].edit)->setText(Q(texts[i]));
}

// The texts come back in the order of `fields`, the order SetEdits expects. That shared order is
// the whole contract between the edits and the editor's page buffers.
std::vector<std::string> GetEdits(const std::vector<FieldSpec>& fields,
                                  std::map<std::string, QLineEdit*>& edits) {
    std::vector<std::string> texts;
    for (const FieldSpec& f : fields)
        texts.push_back(edits.at(f.edit)->text().toStdString());
    return texts;
}

} // namespace

// The order of construction matters. The tool bar, the menu and the load page fill maps by name,
// and the code below looks names up with at(), which throws for a missing one. The file list is
// filled last because BuildLoadPage creates its widget.
TSDIAppForm::TSDIAppForm(const std::filesystem::path& installFolder, zr::FormDialogs& files,
                         RosterixUi& prompts, QWidget* parent)
    : QMainWindow(parent), editor_(installFolder, *this), files_(files), prompts_(prompts) {
    setObjectName("TSDIAppForm");
    setWindowTitle("Rosterix for WinZrTevor : Initialising");
    // The unit page's hull and turret previews read the game's own table.
    LoadGameIconSlots(editor_.GraphicsDir);
    SetUpHints(editor_.settings, this);
    pickForm_ = new TPickForm(this);
    paster_ = new TPasterDlg(editor_, this);
    deleteAllDlg_ = new TFormDeleteAll(editor_, *pickForm_, this);
    renatDlg_ = new TRenatDlg(editor_, *pickForm_, this);
    sandRDlg_ = new TFormSandR(this);
    // The dialog holds the setting by reference, so the new colour is already in place when the
    // callback runs. On the unit page RefreshLabels also redraws the previews with it.
    colourDlg_ = new TFormColour(
        editor_.settings.transparentColour, [this] { RefreshLabels(); }, this);
    checkForm_ = new TFormFormSearch(
        editor_, files_, [this](int page, int slot) { ShowSlot(page, slot); }, this);
    lbmBrowser_ = new TLBMBrowseForm(this);
    // FindformClick greys the menu item out while the check form is open; this brings it back
    // however the form was finished.
    connect(checkForm_, &QDialog::finished, this,
            [this] { menuItems_.at("Database Check Utilities")->setEnabled(true); });
    BuildToolBar();
    BuildMenu();
    viewer_ = new QTabWidget(this);
    viewer_->setObjectName("Viewer");
    viewer_->addTab(BuildLoadPage(), "Load/Save");
    viewer_->addTab(BuildUnitPage(), "Units");
    viewer_->addTab(BuildWeaponPage(), "Weapons");
    viewer_->addTab(BuildFormationPage(), "Formations");
    viewer_->addTab(BuildInfoPage(), "Info");
    setCentralWidget(viewer_);
    statusBar()->setObjectName("StatusBar");
    // Tab 0 is the load page. The other four stay hidden until SetLoaded shows them after a file
    // has been opened.
    for (int i = 1; i < 5; ++i)
        viewer_->setTabVisible(i, false);
    SetButtons(false);
    // These strings are the lookup keys of menuItems_ and must match the texts in BuildMenu letter
    // for letter, ampersands included.
    for (const char* item : {"&Save Current File", "Write CSV Files", "Reclassify",
                             "Renationalise (Renumber units, formations to another nation's ID)",
                             "Save File As..", "Change Transparent Colour", "Delete all marked",
                             "Dump Icon Bitmaps [F5]", "Database Check Utilities"})
        menuItems_.at(item)->setEnabled(false);
    for (const char* b : {"SaveBtn", "SaveAsBtn", "ExportBtn"})
        loadButtons_.at(b)->setEnabled(false);
    // Connected after the pages were added, because the first addTab already changes the current
    // tab and TabChange would run on a half-built window.
    connect(viewer_, &QTabWidget::currentChanged, this, &TSDIAppForm::TabChange);
    setWindowTitle(Q(editor_.Caption()));
    for (const std::string& entry : editor_.fileList)
        dezListBox_->addItem(Q(entry));
    dezListBox_->setCurrentRow(0);
    // An empty list alone would not tell a missing folder from a folder
    // without order-of-battle files.
    if (!std::filesystem::is_directory(editor_.OobDir))
        Error(kProgramTitle, "Cannot open the folder " + editor_.OobDir.string() +
                                 ": no order of battle file can be listed.");
    // The pages' controls need more width than the form's 781 by 656,
    // which stays the least size the window may be made.
    resize(1000, 660);
    setMinimumSize(781, 656);
}

TSDIAppForm::~TSDIAppForm() = default;

void TSDIAppForm::Message(const std::string& title, const std::string& text) {
    prompts_.Message(title, text);
}
void TSDIAppForm::Error(const std::string& title, const std::string& text) {
    prompts_.Error(title, text);
}
bool TSDIAppForm::Ask(const std::string& title, const std::string& text) {
    return prompts_.Ask(title, text);
}
// User input is held back while the bar is drawn, so a key or a click cannot start a second
// command in the middle of the running one.
void TSDIAppForm::Status(const std::string& text) {
    statusBar()->showMessage(Q(text));
    // Long commands report progress: let the bar be drawn before they go on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
int TSDIAppForm::Pick(const PickList& list) {
    return prompts_.Pick(list);
}

// Builds the buttons from tables of name, text, hint and handler and files each under its name in
// toolButtons_. SetButtons, ViewerChange and the F7 key look them up there, so a renamed button
// must be renamed in those places too.
void TSDIAppForm::BuildToolBar() {
    QToolBar* bar = addToolBar("SpeedPanel");
    bar->setObjectName("SpeedPanel");
    struct Button {
        const char* name;
        const char* text;
        const char* hint;
        void (TSDIAppForm::*handler)();
    } const buttons[] = {
        {"EraseButton", "Erase", "Clear this form", &TSDIAppForm::EraseButtonClick},
        {"CopyButton", "Copy", "Copy to Paste Buffer", &TSDIAppForm::CopyButtonClick},
        {"PasteButton", "Paste", "Paste from Buffer", &TSDIAppForm::PasteButtonClick},
        {"SpeedButton_Move", "Move", "Move this item to another slot number",
         &TSDIAppForm::SpeedButtonMoveClick},
        {"Back1Btn", "<<", "Right click << 10 ", &TSDIAppForm::Back1BtnClick},
        {"Fwd1Btn", ">>", "Right click >> 10", &TSDIAppForm::Fwd1BtnClick},
        {"RestoreButton", "Restore", "Restore to last Commit action [F9]",
         &TSDIAppForm::RestoreButtonClick},
        {"CommitButton", "Commit", "Commit your changes [F12]", &TSDIAppForm::CommitButtonClick},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setObjectName(b.name);
        button->setText(b.text);
        button->setToolTip(b.hint);
        connect(button, &QToolButton::clicked, this, b.handler);
        bar->addWidget(button);
        toolButtons_[b.name] = button;
    }
    // The right button steps ten slots.
    for (auto [name, step] : {std::pair{"Back1Btn", -10}, {"Fwd1Btn", 10}}) {
        QToolButton* button = toolButtons_.at(name);
        // This policy turns a right click into the signal connected below; the ordinary click
        // stays with the button's own handler and its step of one.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, step] { StepSlots(step); });
    }
    bar->addSeparator();
    bar->addWidget(new QLabel("Find:", bar));
    editFind_ = new QComboBox(bar);
    editFind_->setObjectName("EditFind");
    editFind_->setEditable(true);
    editFind_->setMaxVisibleItems(24);
    editFind_->setMinimumWidth(160);
    // The find box and its two buttons start disabled, and ViewerChange enables them on the first
    // data page shown. The F3 and F11 keys go by the state of this box.
    editFind_->setEnabled(false);
    bar->addWidget(editFind_);
    connect(editFind_->lineEdit(), &QLineEdit::returnPressed, this,
            &TSDIAppForm::SpeedButtonFindClick);
    for (auto [name, text, hint, handler] :
         {std::tuple{"SpeedButtonFind", "Find", "Find the next name holding the text",
                     &TSDIAppForm::SpeedButtonFindClick},
          std::tuple{"SpeedButtonSandR", "S&&R", "Search And Replace names",
                     &TSDIAppForm::SpeedButtonSandRClick}}) {
        auto* button = new QToolButton(bar);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(hint);
        button->setEnabled(false);
        connect(button, &QToolButton::clicked, this, handler);
        bar->addWidget(button);
        toolButtons_[name] = button;
    }
    // The function keys act wherever the focus is.
    struct Key {
        Qt::Key key;
        std::function<void()> act;
    } const keys[] = {
        {Qt::Key_F1, [this] { Button1Click(); }},
        {Qt::Key_F12, [this] { CommitButtonClick(); }},
        {Qt::Key_F11,
         [this] {
             // A shortcut fires whether or not its button is greyed out, so the key has to ask for
             // itself.
             if (editFind_->isEnabled()) SpeedButtonFindClick();
         }},
        {Qt::Key_F3,
         [this] {
             if (editFind_->isEnabled()) SpeedButtonFindClick();
         }},
        {Qt::Key_F9, [this] { RestoreButtonClick(); }},
        {Qt::Key_F5, [this] { DumpIconBitmapsF51Click(); }},
        {Qt::Key_F7,
         [this] {
             // Erases and commits in one stroke. The button's state tells whether the page can be
             // erased. The order counts: EraseButtonClick reloads the widgets with the cleared
             // page, and CommitButtonClick then reads those widgets.
             if (!toolButtons_.at("EraseButton")->isEnabled()) return;
             EraseButtonClick();
             CommitButtonClick();
         }},
    };
    for (const Key& k : keys) {
        auto* action = new QAction(this);
        action->setShortcut(k.key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, k.act);
        // A shortcut works for an action that belongs to a widget; creating the action with this
        // window as its parent is not enough.
        addAction(action);
    }
}

// Builds the File and Help menus. The visible text of a table entry is also its key in menuItems_,
// so changing a caption means changing each lookup of it in this class.
void TSDIAppForm::BuildMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    struct Item {
        const char* text;
        QKeySequence key;
        void (TSDIAppForm::*handler)();
    } const items[] = {
        {"&Save Current File", QKeySequence("Ctrl+S"), &TSDIAppForm::SaveAs1Click},
        {"Write CSV Files", {}, &TSDIAppForm::ExportBtnClick},
        {"Reclassify", {}, &TSDIAppForm::Reclassify1Click},
        {"Renationalise (Renumber units, formations to another nation's ID)",
         {},
         &TSDIAppForm::Renationalise1Click},
        {"Reset All Icons", {}, &TSDIAppForm::ResetAllIcons1Click},
        {"Save File As..", {}, &TSDIAppForm::SaveAsBtnClick},
        {"Change Transparent Colour", {}, &TSDIAppForm::ChangeTransparentColour1Click},
        {"Database Check Utilities", {}, &TSDIAppForm::FindformClick},
        {"Delete all marked", {}, &TSDIAppForm::Deleteallmarked1Click},
        {"Dump Icon Bitmaps [F5]", {}, &TSDIAppForm::DumpIconBitmapsF51Click},
    };
    for (const Item& item : items) {
        QAction* a = file->addAction(item.text);
        a->setShortcut(item.key);
        if (item.handler) connect(a, &QAction::triggered, this, item.handler);
        menuItems_[item.text] = a;
    }
    for (const auto& [item, hint] :
         {std::pair{"Database Check Utilities", "Tools to check formations"},
          {"Delete all marked", "Delete all items marked as a particular nation"},
          {"Reset All Icons", "Initialise all Winter and Desert Icons"},
          {"Dump Icon Bitmaps [F5]", "Dumps the unit icon data to 3 bitmap files"}})
        menuItems_.at(item)->setStatusTip(hint);
    // Exit is kept out of menuItems_, so the code that enables and disables items by name does not
    // reach it. It goes through close(), and so closeEvent still asks about unsaved work.
    QAction* exit = file->addAction("E&xit");
    exit->setShortcut(QKeySequence("Alt+X"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu("&Help");
    connect(help->addAction("Help"), &QAction::triggered, this, &TSDIAppForm::Button1Click);
    connect(help->addAction("&About..."), &QAction::triggered, this, &TSDIAppForm::About1Click);
}

QWidget* TSDIAppForm::BuildLoadPage() {
    auto* page = new QWidget;
    page->setObjectName("Load");
    dezListBox_ = new QListWidget(page);
    dezListBox_->setObjectName("DezListBox");
    // No pointer is kept because the list owns the helper.
    new EqualColumns(dezListBox_, 3);
    // A double click makes its row the current one, and OpenBtnClick reads the current row, so the
    // item itself need not be passed on.
    connect(dezListBox_, &QListWidget::itemDoubleClicked, this, &TSDIAppForm::OpenBtnClick);
    auto* buttons = new QVBoxLayout;
    struct Button {
        const char* name;
        const char* text;
        void (TSDIAppForm::*handler)();
    } const list[] = {
        {"OpenBtn", "Open", &TSDIAppForm::OpenBtnClick},
        {"SaveBtn", "Save", &TSDIAppForm::SaveBtnClick},
        {"SaveAsBtn", "Save As..", &TSDIAppForm::SaveAsBtnClick},
        {"ExportBtn", "Dump CSV", &TSDIAppForm::ExportBtnClick},
        {"FolderBtn", "Folder..", &TSDIAppForm::ChooseFolderClick},
        {"Button1", "Help", &TSDIAppForm::Button1Click},
    };
    for (const Button& b : list) {
        auto* button = new QPushButton(b.text, page);
        button->setObjectName(b.name);
        connect(button, &QPushButton::clicked, this, b.handler);
        buttons->addWidget(button);
        loadButtons_[b.name] = button;
    }
    loadButtons_.at("OpenBtn")->setDefault(true);
    auto* exitButton = new QPushButton("Exit", page);
    exitButton->setObjectName("ExitButton");
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    buttons->addStretch();
    buttons->addWidget(exitButton);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(dezListBox_, 1);
    layout->addLayout(buttons);
    return page;
}

// Builds one caption and edit pair, places it at `column` and `column + 1`, and files both under
// the edit's name. The name also picks the extras: names in kPicks and those that begin with
// FormSlot get a pick button, the names in kUpDowns get arrows, and the names in kTypedLength get
// a limit on typing. A new field of a known sort therefore needs an entry in these tables, not
// code of its own.
QLineEdit* TSDIAppForm::AddEdit(QGridLayout* grid, int row, int column, const char* edit,
                                const char* caption, std::map<std::string, QLineEdit*>& edits) {
    auto* label = new QLabel(caption);
    auto* box = new QLineEdit;
    box->setObjectName(edit);
    label->setBuddy(box);
    box->setMaximumWidth(70);
    grid->addWidget(label, row, column);
    // The icon edits have an up-down control beside them.
    static const std::map<std::string, const char*> kUpDowns = {{"UnitIconEdit", "UpDown1"},
                                                                {"UnitWinterIconEdit", "UpDown2"},
                                                                {"UnitDesertIconEdit", "UpDown3"}};
    // The edits of codes and slot numbers have a pick button beside them.
    static const std::map<std::string, int> kPicks = {
        {"UnitNationEdit", kPickNationality}, {"UnitClassEdit", kPickUnitClass},
        {"UnitMCEdit", kPickMoveClass},       {"UnitWpn1Edit", kPickWeapon},
        {"UnitWpn2Edit", kPickWeapon},        {"UnitWpn3Edit", kPickWeapon},
        {"UnitWpn4Edit", kPickWeapon},        {"WeaponClassEdit", kPickWeaponClass},
        {"FormNationEdit", kPickNationality}, {"FormPageEdit", kPickPurchasePage},
        {"FormTypeEdit", kPickFormationType}};
    const std::string name = edit;
    // A backward search from position 0 can match nowhere but at the start, so this is a prefix
    // test.
    const bool slot = name.rfind("FormSlot", 0) == 0;
    const auto pick = kPicks.find(name);
    if (pick != kPicks.end() || slot) {
        auto* cell = new QWidget;
        auto* row2 = new QHBoxLayout(cell);
        row2->setContentsMargins(0, 0, 0, 0);
        row2->setSpacing(2);
        auto* button = new QToolButton(cell);
        button->setObjectName(name + "Pick");
        button->setText("...");
        row2->addWidget(box);
        row2->addWidget(button);
        row2->addStretch();
        // `slot` has to be tested first: slot edits are not listed in kPicks, and for them `pick`
        // is the end iterator.
        const int kind = slot ? kPickUnit : pick->second;
        connect(button, &QToolButton::clicked, this, [this, name, kind] {
            // The typed texts go into the page buffer first, because a successful pick is followed
            // by LoadEdits, which refills all edits of the page from that buffer. A pick that
            // returns false leaves the widgets as they are.
            StoreEdits();
            if (editor_.PickInto(name, kind)) LoadEdits();
        });
        static const std::map<std::string, const char*> kPickHints = {
            {"UnitNationEdit", "Select nation "},
            {"UnitClassEdit", "Select unit class (type)"},
            {"UnitMCEdit", "You can have a unit move other than its default for its class"},
            {"UnitWpn1Edit", "Select weapon"},
            {"UnitWpn2Edit", "Select weapon"},
            {"UnitWpn3Edit", "Select weapon"},
            {"UnitWpn4Edit", "Select weapon"},
            {"FormNationEdit", "Choose which nation"}};
        if (const auto hint = kPickHints.find(name); hint != kPickHints.end())
            button->setToolTip(hint->second);
        // Slot 1 is left out, so its button offers the unit pick alone; the other slots offer a
        // unit on the left button and a formation on the right.
        if (slot && name != "FormSlot1Edit") {
            // The right button picks a sub-formation.
            button->setToolTip("Right click to pick formation");
            button->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(button, &QWidget::customContextMenuRequested, this, [this, name] {
                StoreEdits();
                if (editor_.PickInto(name, kPickFormation, true)) LoadEdits();
            });
        } else if (slot) {
            button->setToolTip("slot 1 MUST be a unit - NOT a formation");
        }
        grid->addWidget(cell, row, column + 1);
    } else if (const auto upDown = kUpDowns.find(name); upDown != kUpDowns.end()) {
        grid->addWidget(AddUpDown(box, upDown->second), row, column + 1);
    } else {
        grid->addWidget(box, row, column + 1);
    }
    // Some edits take only a few characters as typed; a longer number read
    // from a file is still shown whole.
    static const std::map<std::string, int> kTypedLength = {
        {"UnitNationEdit", 2}, {"FormNationEdit", 2}, {"FormPageEdit", 2},
        {"FormTypeEdit", 2},   {"FormExpModEdit", 3}, {"FormMoraleModEdit", 3}};
    const auto typed = kTypedLength.find(name);
    const int length = typed != kTypedLength.end() ? typed->second : 0;
    // The validator checks typing but not setText. A maximum length would cut both, so that 1234
    // read from a file would show as 12 in a two-character edit.
    if (length > 0)
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString(".{0,%1}").arg(length)), box));
    edits[edit] = box;
    captions_[edit] = label;
    const bool nation = name == "UnitNationEdit" || name == "FormNationEdit";
    // Runs on the user's keystrokes. The buffer is stored first, then the editor hears which field
    // was typed into, then the labels are drawn from the result. Qt calls slots in the order they
    // were connected, so handlers that the page builders add to the same edit run after this one.
    connect(box, &QLineEdit::textEdited, this, [this, box, nation, name] {
        if (filling_) return;
        // A nation edit always holds a number: emptied, or given a text that
        // is none, it reads 0.
        if (nation && NumberOr(box->text().toStdString(), INT_MIN) == INT_MIN) box->setText("0");
        StoreEdits();
        editor_.EditTyped(name);
        RefreshLabels();
    });
    return box;
}

// Wraps the edit and its two arrows in one cell widget and returns the cell, which the caller puts
// into the grid in place of the bare edit.
QWidget* TSDIAppForm::AddUpDown(QLineEdit* box, const char* name) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(box);
    auto* arrows = new QWidget(cell);
    arrows->setObjectName(name);
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, {Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(arrows);
        button->setObjectName(QString(name) + (step > 0 ? "Up" : "Down"));
        button->setArrowType(arrow);
        button->setFixedSize(16, 11);
        button->setAutoRepeat(true);
        column->addWidget(button);
        // The position runs 0..32000 and follows the number in the edit.
        connect(button, &QToolButton::clicked, this, [this, box, step] {
            // The text is clamped before the step as well as after it: "-7" counts as 0 and one
            // step up gives 1, while 32000 stepped up stays 32000.
            const int position = std::clamp(NumberOr(box->text().toStdString(), 0), 0, 32000);
            box->setText(QString::number(std::clamp(position + step, 0, 32000)));
            iconShown_ = box->objectName().toStdString(); // the preview shows this icon
            // setText does not emit textEdited, so the handler from AddEdit does not run and the
            // arrows store and redraw themselves.
            StoreEdits();
            RefreshLabels();
        });
    }
    row->addWidget(arrows);
    row->addStretch();
    return cell;
}

// Builds the slot list, the name row, the grid of fields and the previews. The fields come from
// UnitFields, and the group of a field decides which part of the grid it lands in.
QWidget* TSDIAppForm::BuildUnitPage() {
    auto* page = new QWidget;
    page->setObjectName("Units");
    unitListBox_ = new QListWidget(page);
    unitListBox_->setObjectName("UnitListBox");
    unitListBox_->setFixedWidth(200);
    connect(unitListBox_, &QListWidget::currentRowChanged, this, &TSDIAppForm::SlotListClick);
    auto* right = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    unitNumLabel_ = new QLabel("Unit 001", page);
    unitNumLabel_->setObjectName("UnitNumLabel");
    unitName_ = new QLineEdit(page);
    unitName_->setObjectName("UnitnameEdit");
    unitName_->setMaxLength(15);
    connect(unitName_, &QLineEdit::textEdited, this, [this] {
        StoreEdits();
        RefreshLabels();
    });
    unitName_->setMaximumWidth(220);
    head->addWidget(unitNumLabel_);
    head->addWidget(unitName_);
    unitNationLabel_ = new QLabel(page);
    unitNationLabel_->setObjectName("UnitNationLabel");
    unitClassLabel_ = new QLabel(page);
    unitClassLabel_->setObjectName("UnitClassLabel");
    unitMCLabel_ = new QLabel(page);
    unitMCLabel_->setObjectName("UnitMCLabel");
    for (auto [caption, label] : {std::pair{"Nation:", unitNationLabel_},
                                  {"Class:", unitClassLabel_},
                                  {"Move:", unitMCLabel_}}) {
        head->addSpacing(12);
        head->addWidget(new QLabel(caption, page));
        label->setMinimumWidth(90);
        head->addWidget(label);
    }
    head->addStretch();
    right->addLayout(head);
    // The main fields four pairs a row; weapons a row each; armour seven a row.
    auto* grid = new QGridLayout;
    // Each counter numbers the cells of its part of the grid, and Armour and Era share one. The
    // order of UnitFields within a part thus decides the place on the page. With the weapons
    // starting at row 8, the main fields have rows 0 to 7, room for 32 of them at four a row.
    int main = 0, weapon = 0, armour = 0;
    const int weaponRow = 8, armourRow = 13;
    for (const FieldSpec& f : UnitFields()) {
        switch (f.group) {
        case FieldGroup::Weapons: {
            // Four fields make up one weapon's row, each taking a caption column and an edit
            // column. For k = 7 the row is 9 and the column 6; as the last of its four it also
            // brings the label for the second weapon's name, in column 8.
            const int k = weapon++;
            AddEdit(grid, weaponRow + k / 4, (k % 4) * 2, f.edit, f.caption, unitEdits_);
            if (k % 4 == 3) {
                auto* label = new QLabel(page);
                label->setObjectName(QString("UnitWpn%1NameLbl").arg(k / 4 + 1));
                label->setMinimumWidth(120);
                unitWpnLabels_[k / 4] = label;
                grid->addWidget(label, weaponRow + k / 4, 8, 1, 2);
            }
            break;
        }
        case FieldGroup::Armour:
        case FieldGroup::Era: {
            // A row of seven edits under the side headings, its caption in
            // front of it.
            const int k = armour++, row = armourRow + 1 + k / 7, side = k % 7;
            if (k == 0)
                for (int s = 0; s < 7; ++s)
                    grid->addWidget(new QLabel(kArmourSides[s], page), armourRow, 1 + s);
            QLineEdit* e = AddEdit(grid, row, 0, f.edit, f.caption, unitEdits_);
            // AddEdit placed the edit in column 1. It is taken out of the layout and put back
            // under the heading of its side.
            grid->removeWidget(e);
            grid->addWidget(e, row, 1 + side);
            if (side > 0) {
                // One caption serves the seven edits of a row, so the captions of the later six
                // are removed and deleted.
                grid->removeWidget(captions_[f.edit]);
                delete captions_[f.edit];
                // The address of `f` minus that of the first field is its index, and going back
                // `side` places reaches the field that heads the row. This needs the seven fields
                // of a row to stand next to each other in UnitFields. Seven names then share one
                // label in captions_, so the label must not be deleted through any one of them.
                captions_[f.edit] = captions_[UnitFields()[&f - &UnitFields()[0] - side].edit];
            }
            if (f.group == FieldGroup::Era) {
                // The hidden edits are still in unitEdits_, so LoadEdits fills them and StoreEdits
                // reads them back, and their values pass through the page unchanged.
                e->hide(); // the reactive armour has no place in this window
                captions_[f.edit]->hide();
            }
            break;
        }
        default: {
            const int k = main++;
            AddEdit(grid, k / 4, (k % 4) * 2, f.edit, f.caption, unitEdits_);
            break;
        }
        }
    }
    right->addLayout(grid);
    // The photograph, then the big (aircraft) image and the hull and turret
    // images laid over each other.
    auto* previewRow = new QHBoxLayout;
    auto* lbmPick = new QPushButton("LBM...", page);
    lbmPick->setObjectName("LBMPickButton");
    connect(lbmPick, &QPushButton::clicked, this, &TSDIAppForm::LBMPickButtonClick);
    previewRow->addWidget(lbmPick);
    auto* iconBox = new QWidget(page);
    iconBox->setFixedSize(96, 96);
    for (const char* name : {"LBMImage", "BigImage", "HullImage", "TurretImage"}) {
        // The photograph is laid out in the row, while the other three share one rectangle inside
        // iconBox. Which of them lies on top is settled later, by the order in which
        // UnitIconEditChange raises them.
        auto* image = new QLabel(std::string(name) == "LBMImage" ? page : iconBox);
        image->setObjectName(name);
        image->setAlignment(Qt::AlignCenter);
        image->setAttribute(Qt::WA_TranslucentBackground);
        if (std::string(name) == "LBMImage") {
            image->setFixedSize(160, 80);
            previewRow->addWidget(image);
        } else {
            image->setGeometry(0, 0, 96, 96);
        }
        image->hide();
        previews_[name] = image;
    }
    previewRow->addWidget(iconBox);
    previewRow->addStretch();
    right->addLayout(previewRow);
    // The summer, winter and desert icons share the previews: each shows
    // when its edit is typed into or entered.
    for (const char* name : {"UnitIconEdit", "UnitWinterIconEdit", "UnitDesertIconEdit"}) {
        QLineEdit* edit = unitEdits_.at(name);
        // `name` points to a string literal, so the captured pointer stays valid after the loop.
        // The choice is kept in iconShown_ until LoadEdits sets it back to the summer icon.
        const auto show = [this, name] {
            iconShown_ = name;
            UnitIconEditChange();
        };
        // This runs after the handler from AddEdit, which has already stored the text and drawn
        // the preview for the icon chosen before; the second drawing shows the icon being typed.
        connect(edit, &QLineEdit::textEdited, this, show);
        edit->installEventFilter(new OnFocusIn(edit, show));
    }
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(unitListBox_);
    layout->addLayout(right, 1);
    return page;
}

// Builds the weapon page: the slot list, the name and the fields of WeaponFields, followed by
// fixed notes for the user. Captions and edits fill columns 0 to 3, so the class label and the
// short notes start at column 4.
QWidget* TSDIAppForm::BuildWeaponPage() {
    auto* page = new QWidget;
    page->setObjectName("Weapons");
    wpnListBox_ = new QListWidget(page);
    wpnListBox_->setObjectName("wpnlistbox");
    wpnListBox_->setFixedWidth(200);
    connect(wpnListBox_, &QListWidget::currentRowChanged, this, &TSDIAppForm::SlotListClick);
    auto* right = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    weaponNumberLabel_ = new QLabel("Weapon 001", page);
    weaponName_ = new QLineEdit(page);
    weaponName_->setObjectName("WeaponNameEdit");
    weaponName_->setMaxLength(15);
    weaponName_->setMaximumWidth(220);
    connect(weaponName_, &QLineEdit::textEdited, this, [this] { StoreEdits(); });
    head->addWidget(weaponNumberLabel_);
    head->addWidget(weaponName_);
    head->addStretch();
    right->addLayout(head);
    auto* grid = new QGridLayout;
    int k = 0;
    for (const FieldSpec& f : WeaponFields()) {
        // Two pairs a row: k = 5 lands in row 2 with its caption in column 2.
        AddEdit(grid, k / 2, (k % 2) * 2, f.edit, f.caption, weaponEdits_);
        ++k;
    }
    QFont bold = font();
    bold.setBold(true);
    for (auto& [name, edit] : weaponEdits_)
        edit->setFont(bold);
    weaponName_->setFont(bold);
    weaponClassLabel_ = new QLabel(page);
    weaponClassLabel_->setObjectName("WeaponClassLabel");
    grid->addWidget(weaponClassLabel_, 0, 4);
    grid->addWidget(new QLabel("222 here is used to signify HEAT ammo when AP used", page), 3, 4);
    grid->addWidget(new QLabel("Also min range for some weapons - eg ATGM", page), 4, 4);
    grid->addWidget(new QLabel("HEAT also covers HESH ammo", page), 5, 4);
    weaponEdits_.at("WeaponAPPenEdit")
        ->setToolTip("222 is a special code for HEAT weapons used other than in slot 1 (eg LAW, "
                     "ATGMs)");
    right->addLayout(grid);
    for (const char* note :
         {"Ranges > 199 are used for off map weapons range abstraction inc. LR-SAM",
          "and stand off air missiles - a 202 is longer ranged than a 201",
          "NB - Sabot is simply a second AP type, with a different max range and/or AP value so "
          "is sometimes used ",
          "as an improved AP or better (e.g. say DU) APDS type ammo",
          "Warhead size, HE kill and weapon class all interact to create different weapon sounds, "
          "blast graphics,",
          "and terminal effects - e.g. larger Wh size can add to armour penetration, cause "
          "craters, and so on",
          "Only use class 11 aircraft weapons on planes - except for rocket pods used on "
          "helicopters"})
        right->addWidget(new QLabel(note, page));
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(wpnListBox_);
    layout->addLayout(right, 1);
    return page;
}

// Builds the formation page. Fields of the Slots group take one row each from row 4 down, with
// three labels beside the edit that RefreshLabels fills with name, date and type. The other fields
// have fixed places above them. Three edits get further handlers after the one AddEdit connected.
QWidget* TSDIAppForm::BuildFormationPage() {
    auto* page = new QWidget;
    page->setObjectName("Formations");
    formationListBox_ = new QListWidget(page);
    formationListBox_->setObjectName("FormationListBox");
    formationListBox_->setFixedWidth(200);
    connect(formationListBox_, &QListWidget::currentRowChanged, this, &TSDIAppForm::SlotListClick);
    auto* right = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    formNamelabel_ = new QLabel("Formation 001", page);
    formName_ = new QLineEdit(page);
    formName_->setObjectName("FormNameEdit");
    formName_->setMaxLength(15);
    formName_->setMaximumWidth(220);
    connect(formName_, &QLineEdit::textEdited, this, [this] { StoreEdits(); });
    head->addWidget(formNamelabel_);
    head->addWidget(formName_);
    head->addStretch();
    right->addLayout(head);
    auto* grid = new QGridLayout;
    int slot = 0;
    const int slotRow = 4;
    for (const FieldSpec& f : FormationFields()) {
        if (f.group == FieldGroup::Slots) {
            const int j = slot++;
            AddEdit(grid, slotRow + j, 0, f.edit, f.caption, formEdits_);
            for (int c = 0; c < 3; ++c) {
                slotLabels_[j][c] = new QLabel(page);
                slotLabels_[j][c]->setMinimumWidth(c == 0 ? 130 : 110);
                grid->addWidget(slotLabels_[j][c], slotRow + j, 2 + c);
            }
        } else {
            // Nation, type and purchase page with their names in the first
            // columns; the dates and modifiers beside them.
            static const std::map<std::string, std::pair<int, int>> kPlace = {
                {"FormNationEdit", {0, 0}},   {"FormTypeEdit", {1, 0}},
                {"FormPageEdit", {2, 0}},     {"FormMonthAvailEdit", {0, 3}},
                {"FormAvailEdit", {0, 5}},    {"FormMonthUnAvailEdit", {1, 3}},
                {"FormUntilEdit", {1, 5}},    {"FormExpModEdit", {2, 3}},
                {"FormMoraleModEdit", {2, 5}}};
            // A field outside the Slots group that has no entry in kPlace makes at() throw while
            // the window is being built, so adding such a field means adding its place too.
            const auto [row, column] = kPlace.at(f.edit);
            AddEdit(grid, row, column, f.edit, f.caption, formEdits_);
        }
    }
    formNationLabel_ = new QLabel(page);
    formNationLabel_->setObjectName("FormNationLabel");
    formCatLabel_ = new QLabel(page);
    formCatLabel_->setObjectName("FormCatLabel");
    formTypeLabel_ = new QLabel(page);
    formTypeLabel_->setObjectName("FormTypeLabel");
    grid->addWidget(formNationLabel_, 0, 2);
    grid->addWidget(formTypeLabel_, 1, 2);
    grid->addWidget(formCatLabel_, 2, 2);
    right->addLayout(grid);
    labelCo_ = new QLabel(page);
    labelCo_->setObjectName("LabelCo");
    right->addWidget(labelCo_);
    auto* totals = new QHBoxLayout;
    totalCount_ = new QLabel("0", page);
    totalCount_->setObjectName("TotalCount");
    labelTotalCrew_ = new QLabel("0", page);
    labelTotalCrew_->setObjectName("LabelTotalCrew");
    totalCount_->setMinimumWidth(60);
    labelTotalCrew_->setMinimumWidth(60);
    totals->addWidget(new QLabel("Total units : ", page));
    totals->addWidget(totalCount_);
    totals->addWidget(new QLabel("Template men : ", page));
    totals->addWidget(labelTotalCrew_);
    totals->addStretch();
    right->addLayout(totals);
    right->addStretch();
    // Slot 1 takes a unit only: every key clamps it at once.
    QLineEdit* slot1 = formEdits_.at("FormSlot1Edit");
    slot1->setToolTip("MUST be a unit");
    formEdits_.at("FormSlot2Edit")->setToolTip("Formation = 1000 + subformation number");
    for (int j = 1; j <= kFormationSlots; ++j) // four characters: up to 1999
        formEdits_.at("FormSlot" + std::to_string(j) + "Edit")->setMaxLength(4);
    // The handler from AddEdit has already stored the text as typed, so the clamped text has to be
    // stored again. A typed 1500 becomes 999. setText does not emit textEdited, so this handler
    // does not call itself.
    connect(slot1, &QLineEdit::textEdited, this, [this, slot1](const QString& text) {
        // A lone sign is a number being typed: "-5" then clamps to 0.
        if (text.trimmed() != "-") slot1->setText(Q(ClampNumberText(0, 999, text.toStdString())));
        StoreEdits();
        RefreshLabels();
    });
    // Leaving the type edit, or typing into it, reads the type back at once
    // and the slot rules follow it.
    QLineEdit* type = formEdits_.at("FormTypeEdit");
    // The editor works on its page buffer and not on the widgets. The buffer is therefore stored
    // before the call and the edits are refilled after it.
    const auto typeChanged = [this] {
        StoreEdits();
        editor_.FormTypeEditLeft();
        LoadEdits();
    };
    connect(type, &QLineEdit::editingFinished, this, typeChanged);
    connect(type, &QLineEdit::textEdited, this, typeChanged);
    // The purchase page typed is written back in plain decimal (not a
    // number: 0); a negative one changes nothing.
    QLineEdit* buyPage = formEdits_.at("FormPageEdit");
    // Typing 07 leaves 7, and an emptied edit shows 0. The comparison with the text avoids a
    // rewrite that would change nothing, which would also move the cursor to the end.
    connect(buyPage, &QLineEdit::textEdited, this, [this, buyPage](const QString& text) {
        const int value = NumberOr(text.toStdString(), 0);
        if (value >= 0 && text != QString::number(value)) {
            buyPage->setText(QString::number(value));
            StoreEdits();
            RefreshLabels();
        }
    });
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(formationListBox_);
    layout->addLayout(right, 1);
    return page;
}

QWidget* TSDIAppForm::BuildInfoPage() {
    auto* page = new QWidget;
    page->setObjectName("Info");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(
        "The file's comment (for notes on ownership and version of this order of battle):", page));
    infoEdit_ = new QLineEdit(page);
    infoEdit_->setObjectName("RyqCommentEdit");
    infoEdit_->setMaxLength(kInfoLength);
    connect(infoEdit_, &QLineEdit::textEdited, this, [this] { StoreEdits(); });
    layout->addWidget(infoEdit_);
    layout->addWidget(
        new QLabel("(This string appears at the foot of the Encyclopaedia page for the ob)", page));
    layout->addStretch();
    return page;
}

// Looks for the object name given when the edit was built; a name that no edit has returns null.
QLineEdit* TSDIAppForm::EditNamed(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

// Switches the buttons that act on a slot. The find and replace buttons are not among them:
// ViewerChange enables those itself, and they stay enabled when the load page is shown again.
void TSDIAppForm::SetButtons(bool on) {
    for (const char* name : {"Back1Btn", "Fwd1Btn", "EraseButton", "CopyButton", "PasteButton",
                             "RestoreButton", "CommitButton", "SpeedButton_Move"})
        toolButtons_.at(name)->setEnabled(on);
}

// Undoes the disabling done in the constructor, after a file has opened. Calling it again for a
// later file is harmless, since it sets fixed states and counts nothing.
void TSDIAppForm::SetLoaded() {
    for (auto& [name, item] : menuItems_)
        item->setEnabled(true);
    for (const char* b : {"SaveBtn", "SaveAsBtn", "ExportBtn"})
        loadButtons_.at(b)->setEnabled(true);
    for (int i = 1; i < 5; ++i)
        viewer_->setTabVisible(i, true);
}

void TSDIAppForm::OpenBtnClick() {
    const int row = dezListBox_->currentRow();
    if (row < 0) return;
    // Opening replaces the record: committed edits not yet saved would go
    // without a word, whichever file is opened, the same one too. A file
    // that does not open leaves the record as it was.
    if (!SettleUnsavedWork(kProgramTitle, zr::SaveChangesText(Q(editor_.store.OobFileName +
                                                                " has edits that are not saved."))))
        return;
    // A failed open returns before the caption, the menu and the tabs are touched, so the window
    // goes on showing the earlier state.
    if (!editor_.OpenListEntry(row)) return;
    setWindowTitle(Q(editor_.Caption()));
    SetLoaded();
    // setCurrentIndex emits nothing when the tab is already the current one. The unit page would
    // then keep showing the file before, so ViewerChange is called directly in that case.
    // Otherwise the tab change reaches ViewerChange through TabChange.
    if (viewer_->currentIndex() == TabOf(kPageUnits))
        ViewerChange(TabOf(kPageUnits));
    else
        viewer_->setCurrentIndex(TabOf(kPageUnits));
}

// Makes the page at a tab position the current one and fills it. The editor is told first, because
// FillSlotList and LoadEdits go by its CurrentPage. Tab position -1, which Qt uses for no tab, is
// read as the load page.
void TSDIAppForm::ViewerChange(int index) {
    const int page = kTabPage[index < 0 ? 0 : index];
    editor_.ViewerChange(page);
    // A range test on the page codes: the unit page lies between the weapon and formation pages,
    // and the copy and paste handlers rely on the same order.
    const bool dataPage = page >= kPageWeapons && page <= kPageFormations;
    // The Info page keeps the tool buttons and the find controls as the page
    // before left them, so its comment commits with the Commit button; the
    // handlers themselves do nothing on a page they do not serve.
    if (dataPage) {
        if (editor_.store.OobLoaded) SetButtons(true);
        editFind_->setEnabled(true);
        toolButtons_.at("SpeedButtonFind")->setEnabled(true);
        toolButtons_.at("SpeedButtonSandR")->setEnabled(true);
        FillSlotList();
    } else if (page == kPageLoad) {
        SetButtons(false);
    }
    LoadEdits();
}

// Null on the load and info pages, which have no slots; the callers test for it and then do
// nothing.
QListWidget* TSDIAppForm::PageList() const {
    switch (editor_.CurrentPage) {
    case kPageUnits:
        return unitListBox_;
    case kPageWeapons:
        return wpnListBox_;
    case kPageFormations:
        return formationListBox_;
    default:
        return nullptr;
    }
}

// Builds the whole list again, for commands that may have changed more than one slot. Slots count
// from 1 and rows from 0, so slot 12 is row 11. With filling_ set, clearing the list and choosing
// a row do not count as the user picking a slot in SlotListClick.
void TSDIAppForm::FillSlotList() {
    QListWidget* list = PageList();
    if (!list) return;
    filling_ = true;
    list->clear();
    for (const std::string& line : editor_.SlotListLines(editor_.CurrentPage))
        list->addItem(Q(line));
    list->setCurrentRow(editor_.CurrentSlot() - 1);
    filling_ = false;
}

// Moves the selection to the editor's current slot without rebuilding the list. The flag keeps
// SlotListClick from taking this as a click.
void TSDIAppForm::SelectListRow() {
    if (QListWidget* list = PageList()) {
        filling_ = true;
        list->setCurrentRow(editor_.CurrentSlot() - 1);
        filling_ = false;
    }
}

// Comes from the list after its selection has moved, so a refused change has to be put back by
// hand. Rows below 0 arrive when the list loses its current item. If the user discards typed
// values, LoadEdits overwrites them with the new slot's.
void TSDIAppForm::SlotListClick(int row) {
    if (filling_ || row < 0) return;
    if (!LeaveTypedValues()) {
        SelectListRow(); // the slot shown stays chosen
        return;
    }
    editor_.SelectSlot(row + 1);
    LoadEdits();
}

// The tab widget has already switched when this runs, but the editor's CurrentPage still names the
// page being left, so LeaveTypedValues checks the right widgets. On a refusal the tab is set back,
// which emits the signal once more; tabReverting_ swallows that second call, or the question would
// be asked again.
void TSDIAppForm::TabChange(int index) {
    if (tabReverting_) return;
    if (!LeaveTypedValues()) {
        tabReverting_ = true;
        viewer_->setCurrentIndex(TabOf(editor_.CurrentPage));
        tabReverting_ = false;
        return;
    }
    ViewerChange(index);
}

// The list row is read back from the editor after the step, so the selection shows the slot the
// editor really ended on and not the one asked for.
void TSDIAppForm::StepSlots(int step) {
    if (!LeaveTypedValues()) return;
    editor_.Step(step);
    SelectListRow();
    LoadEdits();
}

// Collects what the current page shows: the name first, then the fields in table order. Two
// results are compared position by position in ValuesTyped, so the order must stay the same
// between calls. The load page gives an empty list.
std::vector<QString> TSDIAppForm::PageTexts() const {
    std::vector<QString> texts;
    const auto add = [&texts](const QLineEdit* name, const std::vector<FieldSpec>& fields,
                              const std::map<std::string, QLineEdit*>& edits) {
        texts.push_back(name->text());
        for (const FieldSpec& f : fields)
            texts.push_back(edits.at(f.edit)->text());
    };
    switch (editor_.CurrentPage) {
    case kPageUnits:
        add(unitName_, UnitFields(), unitEdits_);
        break;
    case kPageWeapons:
        add(weaponName_, WeaponFields(), weaponEdits_);
        break;
    case kPageFormations:
        add(formName_, FormationFields(), formEdits_);
        break;
    case kPageInfo:
        texts.push_back(infoEdit_->text());
        break;
    default:
        break;
    }
    return texts;
}

// Compares the widgets with the snapshot LoadEdits took. Since texts are compared and keystrokes
// are not counted, a value changed from 12 to 13 and back to 12 is nothing typed. The fill numbers
// must agree, as the snapshot belongs to one particular fill of the page.
bool TSDIAppForm::ValuesTyped() const {
    // A page the editor filled again since (a file opened) shows nothing typed.
    return editor_.store.OobLoaded && editor_.pageFills == shownFill_ && PageTexts() != shownTexts_;
}

// Returns true when the page may be left. It asks only if something was typed. Discard changes
// nothing here: the typed texts stay in the widgets, and the caller has to follow with LoadEdits
// or ViewerChange to replace them.
bool TSDIAppForm::LeaveTypedValues() {
    if (!ValuesTyped()) return true;
    const std::string what = editor_.CurrentPage == kPageInfo
                                 ? std::string("The comment")
                                 : SlotLabel(editor_.CurrentPage == kPageWeapons ? "Weapon"
                                             : editor_.CurrentPage == kPageUnits ? "Unit"
                                                                                 : "Formation",
                                             editor_.CurrentSlot());
    switch (files_.AskSaveChanges(this, kProgramTitle,
                                  Q(what + " has values that are not committed."))) {
    case zr::SaveChoice::Save:
        CommitButtonClick();
        // A commit that went through leads to a new snapshot in LoadEdits. Values that still
        // differ mean it was not taken, and the page must stay.
        return !ValuesTyped();
    case zr::SaveChoice::Discard:
        return true;
    case zr::SaveChoice::Cancel:
        break;
    }
    return false;
}

// Rewrites the current slot's line alone, which is enough after a commit and leaves the selection
// and scroll position as they are. A slot beyond the end of the list finds no item and is skipped.
void TSDIAppForm::ListBoxUpdate() {
    if (QListWidget* list = PageList()) {
        const int slot = editor_.CurrentSlot();
        if (QListWidgetItem* item = list->item(slot - 1))
            item->setText(Q(editor_.SlotListLine(editor_.CurrentPage, slot)));
    }
}

// Copies the widgets of the current page into the editor's page buffer. The record itself is not
// changed by this; that takes Commit. Handlers call it before an editor command, so that the
// command works on what the user sees. On the load page it does nothing.
void TSDIAppForm::StoreEdits() {
    switch (editor_.CurrentPage) {
    case kPageUnits:
        editor_.unitPage.name = unitName_->text().toStdString();
        editor_.unitPage.edits = GetEdits(UnitFields(), unitEdits_);
        break;
    case kPageWeapons:
        editor_.weaponPage.name = weaponName_->text().toStdString();
        editor_.weaponPage.edits = GetEdits(WeaponFields(), weaponEdits_);
        break;
    case kPageFormations:
        editor_.formationPage.name = formName_->text().toStdString();
        editor_.formationPage.edits = GetEdits(FormationFields(), formEdits_);
        break;
    case kPageInfo:
        editor_.infoEdit = infoEdit_->text().toStdString();
        break;
    default:
        break;
    }
}

// Copies the editor's page buffer into the widgets of the current page, the reverse of StoreEdits,
// and redraws the labels. Texts typed but not stored are lost, so callers that want to keep them
// call StoreEdits first.
void TSDIAppForm::LoadEdits() {
    filling_ = true;
    iconShown_ = "UnitIconEdit";
    switch (editor_.CurrentPage) {
    case kPageUnits:
        unitName_->setText(Q(editor_.unitPage.name));
        SetEdits(UnitFields(), editor_.unitPage.edits, unitEdits_);
        break;
    case kPageWeapons:
        weaponName_->setText(Q(editor_.weaponPage.name));
        SetEdits(WeaponFields(), editor_.weaponPage.edits, weaponEdits_);
        break;
    case kPageFormations:
        formName_->setText(Q(editor_.formationPage.name));
        SetEdits(FormationFields(), editor_.formationPage.edits, formEdits_);
        break;
    case kPageInfo:
        infoEdit_->setText(Q(editor_.infoEdit));
        break;
    default:
        break;
    }
    filling_ = false;
    RefreshLabels();
    // The snapshot is renewed only for a new fill of the page. A reload after a pick or a typed
    // formation type keeps the old one, so those changes still count as not committed. It is taken
    // after RefreshLabels because that can rewrite edits itself, such as the season icons, and
    // such rewrites should not pass for typing.
    if (editor_.pageFills != shownFill_) {
        shownFill_ = editor_.pageFills;
        shownTexts_ = PageTexts();
    }
}

// Redraws what is derived from the page buffer: label texts, colours and, on the unit page, the
// previews. It reads the buffer and not the widgets, so a handler has to call StoreEdits before
// it. The load and info pages have nothing to redraw.
void TSDIAppForm::RefreshLabels() {
    if (editor_.CurrentPage == kPageUnits) {
        const UnitLabels l = editor_.UnitPageLabels();
        unitNumLabel_->setText(Q(l.number));
        Paint(unitNumLabel_, l.numberLook);
        unitNationLabel_->setText(Q(l.nation));
        Paint(unitNationLabel_, l.nationLook);
        // The edit turns red together with its label, but the label's other colours are not
        // carried over to it.
        Paint(unitEdits_.at("UnitNationEdit"),
              l.nationLook == Look::Red ? Look::Red : Look::Normal);
        unitClassLabel_->setText(Q(l.unitClass));
        unitMCLabel_->setText(Q(l.moveClass));
        for (int k = 0; k < 4; ++k)
            unitWpnLabels_[k]->setText(Q(l.weapons[k]));
        QFont nameFont = unitName_->font();
        nameFont.setBold(l.nameBold);
        nameFont.setUnderline(l.nameBold);
        unitName_->setFont(nameFont);
        captions_.at("UnitVisionEdit")->setText(Q(l.visionCaption));
        // The caption is navy at rest and blue when the value's look is blue. Other looks show on
        // the edit alone. The fire control caption follows the same rule.
        Paint(captions_.at("UnitVisionEdit"), l.visionLook == Look::Blue ? Look::Blue : Look::Navy);
        Paint(unitEdits_.at("UnitVisionEdit"), l.visionLook);
        captions_.at("UnitFCEdit")->setText(Q(l.fireControlCaption));
        Paint(captions_.at("UnitFCEdit"),
              l.fireControlLook == Look::Blue ? Look::Blue : Look::Navy);
        Paint(unitEdits_.at("UnitFCEdit"), l.fireControlLook);
        Paint(unitEdits_.at("UnitSurviveEdit"), l.survivabilityLook);
        Paint(unitEdits_.at("UnitROFEdit"), l.rateOfFireLook);
        Paint(captions_.at("UnitROFEdit"),
              l.rateOfFireLook == Look::Normal ? Look::Navy : l.rateOfFireLook);
        // The previews follow the edits on every refresh, a class typed too.
        UnitIconEditChange();
    } else if (editor_.CurrentPage == kPageWeapons) {
        weaponNumberLabel_->setText(Q(SlotLabel("Weapon", editor_.CurrentWeapon)));
        weaponClassLabel_->setText(Q(editor_.weaponClassLabel));
    } else if (editor_.CurrentPage == kPageFormations) {
        FormationPage& page = editor_.formationPage;
        formNamelabel_->setText(Q(SlotLabel("Formation", editor_.CurrentFormation)));
        const int country = NumberOr(page.Edit("FormNationEdit"), 0);
        formNationLabel_->setText(Q(editor_.formNationLabel));
        // A formation of the file's own nation has a navy label and a plain edit. For another
        // nation both turn maroon. A nation text that is no number counts as 0.
        const bool own = country == editor_.store.OobNation;
        Paint(formNationLabel_, own ? Look::Navy : Look::Maroon);
        Paint(formEdits_.at("FormNationEdit"), own ? Look::Normal : Look::Maroon);
        formCatLabel_->setText(Q(editor_.formCatLabel));
        formTypeLabel_->setText(Q(editor_.formTypeLabel));
        labelCo_->setText(Q(editor_.formationRules.labelCo));
        for (int j = 1; j <= kFormationSlots; ++j) {
            // An empty slot edit describes nothing until a commit reads it
            // as 0; a text that is no number reads 0 and the edit shows "0".
            if (page.Slot(j).empty()) {
                for (QLabel* l : slotLabels_[j - 1])
                    l->clear();
                continue;
            }
            // Called before the edit is compared, because reading the slot can put a corrected
            // text into the page buffer, and `page` refers to that same buffer.
            const SlotDescription d = editor_.FormationSlotLabel(j);
            QLineEdit* slotEdit = formEdits_.at("FormSlot" + std::to_string(j) + "Edit");
            // Written only when the text differs, since setText would send the cursor to the end
            // at every keystroke.
            if (slotEdit->text() != Q(page.Slot(j))) slotEdit->setText(Q(page.Slot(j)));
            slotLabels_[j - 1][0]->setText(Q(d.name));
            slotLabels_[j - 1][1]->setText(Q(d.date));
            Paint(slotLabels_[j - 1][1], d.dateLook);
            slotLabels_[j - 1][2]->setText(Q(d.type));
            Paint(slotLabels_[j - 1][2], d.typeLook);
        }
        totalCount_->setText(QString::number(editor_.formTotalCount));
        labelTotalCrew_->setText(QString::number(editor_.formTotalCrew));
    }
}

// Stores the widgets, commits, and shows the result again. LoadEdits has to follow the commit: it
// shows the texts as the editor now holds them and renews the snapshot, after which ValuesTyped is
// false. The list line comes last and takes the committed name.
void TSDIAppForm::CommitButtonClick() {
    StoreEdits();
    editor_.Commit();
    LoadEdits();
    ListBoxUpdate();
}

// There is no StoreEdits here, as the typed texts are exactly what is to be thrown away.
void TSDIAppForm::RestoreButtonClick() {
    editor_.Restore();
    LoadEdits();
}

void TSDIAppForm::EraseButtonClick() {
    editor_.Erase();
    LoadEdits();
}

void TSDIAppForm::Fwd1BtnClick() {
    StepSlots(1);
}

void TSDIAppForm::Back1BtnClick() {
    StepSlots(-1);
}

namespace {

// Page codes other than weapons and units count as formations, so a caller has to rule out the
// load and info pages beforehand, as both callers do.
int PasteKindOf(int page) {
    return page == kPageWeapons ? kPasteWeapons
           : page == kPageUnits ? kPasteUnits
                                : kPasteFormations;
}

} // namespace

void TSDIAppForm::CopyButtonClick() {
    if (editor_.CurrentPage < kPageWeapons || editor_.CurrentPage > kPageFormations) return;
    // Storing first means that the copy holds the values on the screen, committed or not.
    StoreEdits();
    editor_.Copy();
    paster_->Run(PasteKindOf(editor_.CurrentPage), kActionCopy);
}

// Accepted means one item was picked, which goes into the page and still needs a commit. kAll
// means the dialog has already acted on its own, so the page and the whole list are read again.
// After Cancel the closing LoadEdits just puts back the texts stored at the start.
void TSDIAppForm::PasteButtonClick() {
    if (editor_.CurrentPage < kPageWeapons || editor_.CurrentPage > kPageFormations) return;
    StoreEdits();
    const int result = paster_->Run(PasteKindOf(editor_.CurrentPage), kActionPaste);
    if (result == QDialog::Accepted) {
        editor_.PasteTransferToPage();
    } else if (result == TPasterDlg::kAll) {
        editor_.ShowPage();
        FillSlotList();
    }
    LoadEdits();
}

void TSDIAppForm::SpeedButtonMoveClick() {
    StoreEdits();
    // The list is rebuilt only if the move took place, since slot names may have changed.
    if (editor_.Move()) FillSlotList();
    LoadEdits();
}

// The search text is taken out before the box is cleared to be refilled with the editor's history,
// and put back afterwards, so that pressing Enter again goes on with the same search. The list and
// the edits then follow to the editor's current slot, whether or not it moved.
void TSDIAppForm::SpeedButtonFindClick() {
    const QString text = editFind_->currentText();
    StoreEdits();
    editor_.Find(text.toStdString());
    filling_ = true;
    editFind_->clear();
    for (const std::string& entry : editor_.findHistory)
        editFind_->addItem(Q(entry));
    editFind_->setCurrentText(text);
    filling_ = false;
    SelectListRow();
    LoadEdits();
}

void TSDIAppForm::SpeedButtonSandRClick() {
    if (sandRDlg_->exec() != QDialog::Accepted) return;
    editor_.SearchAndReplace(sandRDlg_->EditsearchString->text().toStdString(),
                             sandRDlg_->EditReplace->text().toStdString(),
                             sandRDlg_->CheckBoxPartString->isChecked());
    // A replacement can touch names in many slots, so the list is built again as a whole.
    FillSlotList();
    LoadEdits();
}

void TSDIAppForm::SaveBtnClick() {
    editor_.Save();
}

void TSDIAppForm::SaveAs1Click() {
    editor_.SaveCurrentFile();
}

void TSDIAppForm::SaveAsBtnClick() {
    if (!editor_.store.OobLoaded) {
        Message("NO FILE", "Load an OOB to overwrite first!");
        return;
    }
    const QString file =
        files_.SaveFileName(this, "Select file to SAVE AS", Q(editor_.OobDir.string()),
                            "zrob Files (zrob*.obf);;All Files (*)", "obf");
    // An empty name means the file dialog was cancelled. After a successful save the file list is
    // filled again from the editor, as a new file may have joined it.
    if (file.isEmpty()) return;
    if (editor_.SaveAs(file.toStdString())) {
        dezListBox_->clear();
        for (const std::string& entry : editor_.fileList)
            dezListBox_->addItem(Q(entry));
    }
}

void TSDIAppForm::ExportBtnClick() {
    editor_.DumpCsv();
    LoadEdits();
}

// The folder is chosen by picking a file inside it; the file's own name is dropped. Picking
// oobs/zrob001.obf therefore lists the folder oobs and does not open that file.
void TSDIAppForm::ChooseFolderClick() {
    const QString file =
        files_.OpenFileName(this, "Choose a file in the folder of the order of battle files",
                            Q(editor_.OobDir.string()), "zrob Files (zrob*.obf);;All Files (*)");
    if (file.isEmpty()) return;
    editor_.ChangeFolder(QFileInfo(file).absolutePath().toStdString());
    dezListBox_->clear();
    for (const std::string& entry : editor_.fileList)
        dezListBox_->addItem(Q(entry));
    dezListBox_->setCurrentRow(0);
}

// Shared by F1, the Help button, the Help menu and the about box.
void TSDIAppForm::Button1Click() {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(Q((editor_.ProgramDir / "QzzrtevorHelp.htm").string())));
}

void TSDIAppForm::Renationalise1Click() {
    if (!editor_.store.OobLoaded) {
        Message(kProgramTitle, "Please load a file first!!");
        return;
    }
    renatDlg_->init(editor_.store.OobNation);
    // A renationalise fills the page shown again from the record, whichever
    // page it is, so no page keeps an old nation to write back at its next
    // commit; a cancelled dialog changed nothing and leaves what was typed.
    renatDlg_->exec();
    LoadEdits();
}

void TSDIAppForm::Reclassify1Click() {
    TFormReclassify dialog(editor_, *pickForm_, this);
    dialog.exec();
    // The page shown is filled again from the record: a unit page still
    // showing the old class would write it back at its next commit.
    editor_.ShowPage();
    LoadEdits();
}

void TSDIAppForm::Deleteallmarked1Click() {
    if (deleteAllDlg_->exec() != QDialog::Accepted) return;
    editor_.DeleteAllMarked(deleteAllDlg_->NationText().toStdString(), deleteAllDlg_->DeleteUnits(),
                            deleteAllDlg_->DeleteFormations());
}

void TSDIAppForm::ResetAllIcons1Click() {
    editor_.ResetAllIconsToSummer();
}

// Hands over the preview that UnitIconEditChange built last, so the dump follows the icon shown
// most recently.
void TSDIAppForm::DumpIconBitmapsF51Click() {
    editor_.DumpIconBitmaps(iconPreview_);
}

void TSDIAppForm::ChangeTransparentColour1Click() {
    colourDlg_->Run();
}

void TSDIAppForm::About1Click() {
    // The game has no forum of its own: the help button opens the help page.
    TmyAboutBox about(
        Q((editor_.ProgramDir / "about.png").string()), [this] { Button1Click(); }, this);
    about.exec();
}

// Returns true when the caller may go on to replace the record or close the window. Two layers can
// hold unsaved work: texts typed on the page and committed edits that are not in the file. Nothing
// is asked when both are empty. Discard undoes nothing here, so the caller must really go on.
bool TSDIAppForm::SettleUnsavedWork(const QString& title, const QString& text) {
    if (!ValuesTyped() && !editor_.store.Changed()) return true;
    switch (files_.AskSaveChoice(this, title, text)) {
    case zr::SaveChoice::Save:
        // A commit refused, or a save that failed, keeps everything.
        if (ValuesTyped()) CommitButtonClick();
        if (ValuesTyped()) return false;
        // The commit above comes first because Save writes the record. If the record then matches
        // its file, no save is needed and the answer is true; otherwise the result of the save
        // decides.
        return !editor_.store.Changed() || editor_.Save();
    case zr::SaveChoice::Discard:
        return true;
    case zr::SaveChoice::Cancel:
        break;
    }
    return false;
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
    // Asked only when something would be lost: values typed and not
    // committed, or a record that differs from its file. The question offers
    // Save, and its default saves: Enter on a Yes that quits would throw the
    // work away.
    if (SettleUnsavedWork("Program Exit",
                          "Do you really want to quit?\r\n\r\n - Have you saved all your edits?"))
        event->accept();
    else
        event->ignore();
}

} // namespace rosterix

namespace rosterix {

// The form is not modal, so the main window stays usable beside it. A second call while it is open
// does nothing.
void TSDIAppForm::FindformClick() {
    if (checkForm_->isVisible()) return;
    checkForm_->show();
    menuItems_.at("Database Check Utilities")->setEnabled(false);
}

// Jumps to a slot named by the check form. The slot is set before the page is shown, because
// filling the page reads the current slot. As in OpenBtnClick, a tab that is already current emits
// no signal and is refreshed directly.
void TSDIAppForm::ShowSlot(int page, int slot) {
    if (page == kPageUnits) editor_.CurrentUnit = slot;
    // A report line names at most 999; the weapons end at 249.
    if (page == kPageWeapons) editor_.CurrentWeapon = std::min(slot, kLastWeapon);
    if (page == kPageFormations) editor_.CurrentFormation = slot;
    if (viewer_->currentIndex() == TabOf(page))
        ViewerChange(TabOf(page));
    else
        viewer_->setCurrentIndex(TabOf(page));
}

// Redraws the unit page's pictures from the edits: the chosen icon with class, crew and nation go
// to MakeUnitIconPreview, and the photograph is loaded by its number. It runs on each refresh of
// the unit page, so it must not call RefreshLabels itself, or the two would call each other
// without end.
void TSDIAppForm::UnitIconEditChange() {
    auto edit = [this](const char* name) { return unitEdits_.at(name)->text().toStdString(); };
    const int transparent = editor_.settings.transparentColour;
    const UnitIconPreview preview = MakeUnitIconPreview(
        GameTables(), editor_.GraphicsDir, edit(iconShown_.c_str()), edit("UnitClassEdit"),
        edit("UnitCrewEdit"), edit("UnitNationEdit"), transparent);
    auto show = [&](const char* name, const std::optional<IndexedPicture>& picture, bool keyed) {
        QLabel* label = previews_.at(name);
        // A missing picture clears and hides its label, so that the one of the unit shown before
        // does not stay behind.
        if (!picture) {
            label->clear();
            label->hide();
            return;
        }
        QImage image = ToQImage(*picture);
        // The transparent colour lets the hull show through the turret.
        // Icons are shown twice their size, pixel for pixel.
        if (keyed) {
            // The palette entry is made see-through before the image becomes a pixmap, so pixels
            // with that index vanish. scaled() repeats pixels by default and mixes no colours: 40
            // by 30 becomes 80 by 60.
            image.setColor(transparent, qRgba(0, 0, 0, 0));
            image = image.scaled(image.size() * 2);
        }
        label->setPixmap(QPixmap::fromImage(image));
        label->show();
        // The calls below run big, hull, turret, so raising each in turn leaves the turret on top.
        label->raise();
    };
    QLineEdit* const season[2] = {unitEdits_.at("UnitWinterIconEdit"),
                                  unitEdits_.at("UnitDesertIconEdit")};
    // The arrows are switched together with the edits, since they would otherwise change an edit
    // that is locked.
    for (QLineEdit* e : season)
        e->setEnabled(preview.seasonIcons);
    for (const char* upDown : {"UpDown2", "UpDown3"})
        findChild<QWidget*>(upDown)->setEnabled(preview.seasonIcons);
    if (preview.seasonFollowsIcon) {
        // Held to the range of the icon edits' up-down controls.
        const QString icon = QString::number(ClampNumber(0, 32000, edit("UnitIconEdit")));
        // Both season edits take the summer icon's number, so 40000 typed there gives 32000 in
        // each. Writing only on a difference spares needless stores. setText runs no typing
        // handler, so the buffer is updated by hand.
        if (season[0]->text() != icon || season[1]->text() != icon) {
            for (QLineEdit* e : season)
                e->setText(icon);
            StoreEdits();
        }
    }
    iconPreview_ = preview;
    show("BigImage", preview.big, true);
    show("HullImage", preview.hull, true);
    show("TurretImage", preview.turret, true);
    IndexedPicture photo;
    const int number = ClampNumber(0, 99999, edit("UnitLBMEdit"));
    const bool loaded = LoadPicture(editor_.PicturesDir, number, photo);
    // The photograph is shown in its own size and without a transparent colour, unlike the icons.
    show("LBMImage", loaded ? std::optional<IndexedPicture>(photo) : std::nullopt, false);
}

void TSDIAppForm::LBMPickButtonClick() {
    QLineEdit* edit = unitEdits_.at("UnitLBMEdit");
    // A number typed with stray characters opens the browser at the number
    // its digits make rather than stopping on a conversion error.
    lbmBrowser_->InitialLbmId = uint16_t(ClampNumber(0, 99999, edit->text().toStdString()) % 65536);
    lbmBrowser_->Prepare(editor_.PicturesDir);
    if (lbmBrowser_->exec() != QDialog::Accepted) return;
    edit->setText(QString::number(lbmBrowser_->LbmId));
    // Setting the text from code runs no typing handler, so storing and redrawing are done here. A
    // cancelled browser returned earlier and left the edit alone.
    StoreEdits();
    UnitIconEditChange();
}

} // namespace rosterix
