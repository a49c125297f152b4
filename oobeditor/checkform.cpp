/*
 * Builds a modeless dialog of nested tabs that runs checks over the record held by the editor's
 * store and shows each result as text in a read-only memo. The Build functions make the pages
 * once, in the constructor, and register the memos by name, so later code reaches a memo through
 * that name alone. A list pick, a button or a change of tab starts a check, whose lines go through
 * Show into its memo. Showing the dialog refills the lists from the current record. A mouse
 * release in a memo registered with a page number is turned into a line number and then into a
 * call of the jump callback. The last tab holds a free text pad with loading, saving and printing.
 */
#include "oobeditor/checkform.h"

#include "oobeditor/core/checkfinders.h"
#include "oobeditor/core/formationchecks.h"
#include "oobeditor/core/scratchpad.h"
#include "oobeditor/core/unitchecks.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace rosterix {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Undoes the join made by Show: entry n is line n of the text, counted from 0. Empty parts are
// kept, so "a\n\nb" gives three entries and an empty text gives one empty entry. Dropping the
// empty ones would shift the line numbers that ClickReportLine passes along with this vector.
std::vector<std::string> LinesOf(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

// Refills a list without running its pick action.
void FillList(QListWidget* list, const std::vector<std::string>& lines) {
    // Only the list's own signals are held back. Its model is a separate object and still tells
    // the view about the new items.
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& line : lines)
        list->addItem(Q(line));
}

// The long checks show a progress bar once they have run this long.
constexpr qint64 kProgressAfterMs = 300;

} // namespace

// The pages are built before the status label and the progress bar exist, so nothing that runs
// while they are being built may call Status or Progress.
TFormFormSearch::TFormFormSearch(RosterixEditor& editor, zr::FormDialogs& dialogs,
                                 std::function<void(int, int)> jump, QWidget* parent)
    : QDialog(parent), editor_(editor), dialogs_(dialogs), jump_(std::move(jump)) {
    setObjectName("TFormFormSearch");
    setWindowTitle("Database Checking Utilities");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(
        "Grey list panels are read-only memo components - right click for actions", this));
    auto* close = new QPushButton("Close", this);
    close->setObjectName("Button1");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    top->addStretch();
    top->addWidget(close);
    layout->addLayout(top);

    pageControlMain_ = new QTabWidget(this);
    pageControlMain_->setObjectName("PageControlMain");
    pageControlMain_->addTab(BuildFormationChecks(), "Formation Checks");
    pageControlMain_->addTab(BuildUnitChecks(), "Unit Checks");
    pageControlMain_->addTab(BuildWeaponChecks(), "Weapons Check");
    pageControlMain_->addTab(BuildScratchpad(), "Scratchpad");
    connect(pageControlMain_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 3) Status("Use as you like - e.g. for a to-do list");
    });
    layout->addWidget(pageControlMain_, 1);

    auto* bar = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName("StatusBar1");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("CheckProgress");
    progress_->setMaximumWidth(200);
    progress_->hide();
    bar->addWidget(status_, 1);
    bar->addWidget(progress_);
    layout->addLayout(bar);
    Status("Find formations using a particular unit class");
    move(16, 16);
    resize(900, 600);
    // Font and printer dialogs are reached through these two function members, so a caller can put
    // in a replacement that opens no window. The font passed in is the dialog's starting choice
    // and changes only when the user accepts.
    chooseFont = [this](QFont& font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        if (ok) font = chosen;
        return ok;
    };
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

// Makes a memo and enters it in memos_ under its name, which must be unique because a second memo
// of that name would take over the entry. A page of 0 means that clicks in the memo lead nowhere.
// The memo has no parent until a page layout takes it in.
QPlainTextEdit* TFormFormSearch::AddMemo(const QString& name, bool heading, int page) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setStyleSheet("QPlainTextEdit { background: #d4d0c8; }");
    memos_[name] = memo;
    if (page != 0) {
        jumps_[memo] = {heading, page};
        // Mouse events of a scrolling text widget arrive at its viewport, so a filter on the memo
        // itself would not see the clicks.
        memo->viewport()->installEventFilter(this);
    }
    return memo;
}

QListWidget* TFormFormSearch::AddList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setMaximumWidth(320);
    return list;
}

QWidget* TFormFormSearch::ListAndMemo(QListWidget* list, QPlainTextEdit* memo, QWidget* above) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    if (above) left->addWidget(above);
    left->addWidget(list, 1);
    // The inner column has no parent widget while it is being filled. Adding it to the page's
    // layout gives the list and the optional find box their parent, and with it their owner.
    layout->addLayout(left);
    layout->addWidget(memo, 1);
    return page;
}

// Lays out an optional button and an optional note above a memo. Without a caption no button is
// made and the handler is never connected, so it may then be null.
QWidget* TFormFormSearch::ButtonAndMemo(const QString& caption, const QString& note,
                                        QPlainTextEdit* memo, void (TFormFormSearch::*handler)()) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    if (!caption.isEmpty()) {
        auto* button = new QPushButton(caption, page);
        // The button's name comes from its memo, so the memo must be named first: "Memo7" gives
        // "Memo7Run".
        button->setObjectName(memo->objectName() + "Run");
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button);
    }
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, page);
        label->setWordWrap(true);
        row->addWidget(label, 1);
    }
    layout->addLayout(row);
    layout->addWidget(memo, 1);
    return page;
}

// Runs `action` with the row picked in `list`: on every move of its
// selection and on every click, also on the item already picked, since the
// record may have changed since that item's report was made.
static void OnPick(QListWidget* list, QObject* context, const std::function<void(int)>& action) {
    // Clicking a row that is not current fires both connections, so the action runs twice and must
    // be repeatable. It can also receive -1 when the list loses its current row, which is why the
    // callers test the row before using it.
    QObject::connect(list, &QListWidget::currentRowChanged, context, action);
    QObject::connect(list, &QListWidget::itemClicked, context,
                     [list, action](QListWidgetItem* item) { action(list->row(item)); });
}

// A class list with its find box, whose "Find UC" selects the next match.
static QWidget* FindBox(QListWidget* list, const QString& editName, const QString& buttonName,
                        const QString& caption) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(editName);
    auto* button = new QPushButton(caption, box);
    button->setObjectName(buttonName);
    row->addWidget(edit, 1);
    row->addWidget(button);
    // The texts are read from the list at each click, so a refilled list is searched as it stands.
    // The list is the connection's context, which ends the connection when the list is destroyed.
    QObject::connect(button, &QPushButton::clicked, list, [list, edit] {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        const int row = FindInList(items, list->currentRow(), edit->text().toStdString());
        if (row < 0) return;
        // setCurrentRow says nothing when the row is already current. If row 4 is current and the
        // search lands on row 4 again, the signal is sent by hand so that the report is still made
        // anew.
        if (row == list->currentRow())
            emit list->currentRowChanged(row);
        else
            list->setCurrentRow(row);
    });
    return box;
}

QWidget* TFormFormSearch::BuildFormationChecks() {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("PageControl1");
    classList_ = AddList("ListBox1");
    // The row is passed on unshifted, so row 0 is class 0. The unit, platoon and company lists
    // below add 1 instead.
    OnPick(classList_, this, [this](int row) {
        if (row >= 0) FindFormationsUsingClass(row);
    });
    tabs->addTab(ListAndMemo(classList_, AddMemo("Memo2", false, kPageFormations),
                             FindBox(classList_, "EditFindUnitClass", "BitBtnFindUC", "Find UC")),
                 "Check Unit Class*");
    tabs->addTab(ButtonAndMemo("Run Search", "", AddMemo("Memo3", false, 0),
                               &TFormFormSearch::RunBrokenLinks),
                 "Broken Links");
    templateList_ = AddList("ListBoxUnits");
    // Row 0 stands for units[1], so the row is raised by 1 both for the name test and for the
    // report. Picking an unnamed unit leaves the previous report in the memo.
    OnPick(templateList_, this, [this](int row) {
        if (row >= 0 && IsNamed(editor_.store.Record().units[row + 1].name))
            Show(memos_["Memo4"], TemplateUnitUse(editor_.store.Record(), row + 1));
    });
    tabs->addTab(ListAndMemo(templateList_, AddMemo("Memo4", false, 0)), "Template Unit Finder");
    platoonList_ = AddList("ListBoxPlatoons");
    // Here the item's own text decides whether the row can be used, while the report gets the row
    // plus 1: the first row asks for platoon 1. An invalid item leaves the memo as it was.
    OnPick(platoonList_, this, [this](int row) {
        if (row >= 0 && !IsInvalidListItem(platoonList_->item(row)->text().toStdString()))
            Show(memos_["Memo1"], PlatoonUse(editor_.store.Record(), row + 1));
    });
    tabs->addTab(ListAndMemo(platoonList_, AddMemo("Memo1", false, 0)), "Platoon Finder");
    companyList_ = AddList("ListBoxCompanies");
    OnPick(companyList_, this, [this](int row) {
        if (row >= 0 && !IsInvalidListItem(companyList_->item(row)->text().toStdString()))
            Show(memos_["Memo5"], CompanyContents(editor_.store.Record(), editor_.settings, row + 1,
                                                  editor_.store.OobNation));
    });
    tabs->addTab(ListAndMemo(companyList_, AddMemo("Memo5", false, 0)), "Company Finder");
    tabs->addTab(ButtonAndMemo("Run Search",
                               "Any formation which uses a template unit with an X3 radio code "
                               "where that tempalte unit is not available 100% of the "
                               "formation's lifespan will cause severe problems - any formation "
                               "listed here has such a problem",
                               AddMemo("Memo7", false, 0), &TFormFormSearch::RunX3Dates),
                 "X3 Dates Check");
    tabs->addTab(ButtonAndMemo("Run Check",
                               "Check all formations for gaps (no unit available at date)\n"
                               "This reports only highlight possible problems  -  eg a "
                               "formation may be designed to only use Inf-AT when available",
                               AddMemo("Memo10", false, 0), &TFormFormSearch::RunFormationDates),
                 "Formation Date Check");
    tabs->addTab(ButtonAndMemo("Run Check",
                               "Check for any platoons containing platoons (which should be "
                               "Companies)",
                               AddMemo("Memo11", false, 0),
                               &TFormFormSearch::RunPlatoonsInPlatoons),
                 "Platoons in Platoons");
    // Connected only after the tabs are added. The first addTab makes its page current and emits
    // currentChanged, and at that moment the status label has not been created.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        static const char* const texts[] = {
            "Find formations using a particular unit class",
            "Find Formations with broken links (unit or sub-formation)",
            "Find any Formations which use the specified unit as a template unit",
            "Find any Coy type Formations which use the specified platoon as a subordinate "
            "formation",
            "Find All Coys and list subordinate platoons",
            "Find all formations with an X3 template unit where dates conflict",
            "",
            ""};
        // The bounds test also covers -1, which Qt sends when no tab is current. An entry without
        // text leaves the status line as it stood.
        if (index >= 0 && index < 8 && *texts[index]) Status(texts[index]);
        // This check runs as soon as its tab is opened as well as from its button. The other
        // button checks on these tabs wait for a click.
        if (index == 5) RunX3Dates();
    });
    return tabs;
}

QWidget* TFormFormSearch::BuildUnitChecks() {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("PageControlUnits");
    unitClassList_ = AddList("ListBoxIndUnitFind");
    // As in the formation class list, the row is the class number itself, with no 1 added.
    OnPick(unitClassList_, this, [this](int row) {
        if (row >= 0)
            Show(memos_["MemoFoundUnits"],
                 FindUnitsOfClass(editor_.store.Record(), editor_.settings, row,
                                  editor_.store.OobNation));
    });
    tabs->addTab(ListAndMemo(unitClassList_, AddMemo("MemoFoundUnits", true, kPageUnits),
                             FindBox(unitClassList_, "EditFindUCInUC", "BitBtn3", "Find UC")),
                 "Find Units*");
    tabs->addTab(ButtonAndMemo("", "", AddMemo("Memo6", false, 0), nullptr), "Find Foreign Units");
    tabs->addTab(ButtonAndMemo("",
                               "NB - Crew and assault boat are always \"orphans\" - these 2 must "
                               "never be in a formation. Barge may be (if only present as a "
                               "generated unit from a barge carrier)",
                               AddMemo("Memo12", false, 0), nullptr),
                 "Find Orphan Unit Classes");
    tabs->addTab(ButtonAndMemo("", "Find Units with bad ammo loads (AP ammo with no effect etc)",
                               AddMemo("Memo14", false, 0), nullptr),
                 "Bad Ammo");
    // Opening one of the last three tabs makes its report at once from the record of that moment.
    // The first tab only sets the status text, since its memo is filled by picking a class. As in
    // BuildFormationChecks, the connection has to follow the addTab calls.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        const OobRecord& r = editor_.store.Record();
        const int nation = editor_.store.OobNation;
        switch (index) {
        case 0:
            Status("Find all units of this class in the Unit database");
            break;
        case 1:
            Status("list all units which are not assigned to the current nationality");
            Show(memos_["Memo6"], rosterix::FindForeignUnits(r, editor_.settings, nation));
            break;
        case 2:
            Status("list all unit classes which are not assigned to any formation (orphans)");
            FindOrphanClasses();
            break;
        case 3:
            Status("list all units with bad ammo loads (innefective HEAT etc)");
            Show(memos_["Memo14"], FindBadAmmo(r));
            break;
        }
    });
    return tabs;
}

QWidget* TFormFormSearch::BuildWeaponChecks() {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("PageControlwpns");
    weaponList_ = AddList("ListBoxWpns1");
    OnPick(weaponList_, this, [this](int row) {
        if (row >= 0 && IsNamed(editor_.store.Record().weapons[row + 1].name))
            Show(memos_["Memo8"], FindWeaponUsers(editor_.store.Record(), row + 1));
    });
    tabs->addTab(ListAndMemo(weaponList_, AddMemo("Memo8", true, kPageUnits),
                             FindBox(weaponList_, "EditWpnName", "BitBtn4", "Find WPN")),
                 "Find Weapon Users*");
    weaponClassList_ = AddList("ListBoxWpnsClasses");
    // Weapon classes are passed counting from 1, so row 0 asks for class 1. The unit class lists
    // differ: there row 0 is class 0.
    OnPick(weaponClassList_, this, [this](int row) {
        if (row >= 0) Show(memos_["Memo9"], FindWeaponsOfClass(editor_.store.Record(), row + 1));
    });
    tabs->addTab(ListAndMemo(weaponClassList_, AddMemo("Memo9", true, kPageWeapons)),
                 "Weapons by Class*");
    tabs->addTab(ButtonAndMemo("Clear Unused Weapons?", "", AddMemo("Memo13", false, 0),
                               &TFormFormSearch::ClearUnusedWeapons),
                 "Unused Weapons");
    // The first tab is already current when this is connected, so its list is not filled from here
    // until the user comes back to it. FillCheckLists covers the first showing.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        static const char* const texts[] = {
            "Find all users of a particular weapon ID",
            "Find all Weapons of a specified Weapon Class in the weapons D/B",
            "Find all Weapons which are unused"};
        if (index >= 0 && index < 3) Status(texts[index]);
        // The lists follow the record of the moment each time they are shown.
        if (index == 0) FillList(weaponList_, WeaponListLines(editor_.store.Record()));
        if (index == 1) FillList(weaponClassList_, WeaponClassListLines());
        if (index == 2) FindUnusedWeapons();
    });
    return tabs;
}

QWidget* TFormFormSearch::BuildScratchpad() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    // Each row ties an object name and a caption to a member function, so a further plain button
    // needs only another row here and its handler.
    struct Button {
        const char* name;
        const char* caption;
        void (TFormFormSearch::*handler)();
    } const buttons[] = {{"SpeedButtonload", "Load", &TFormFormSearch::LoadScratchpad},
                         {"SpeedButtonSave", "Save", &TFormFormSearch::SaveScratchpad},
                         {"SpeedButtonPrint", "Print", &TFormFormSearch::PrintScratchpadClick}};
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, page);
        button->setObjectName(b.name);
        connect(button, &QPushButton::clicked, this, b.handler);
        row->addWidget(button);
    }
    scratch_ = new QPlainTextEdit(page);
    scratch_->setObjectName("MemoScratch");
    scratch_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The printing font starts as the pad's own font and is changed on its own afterwards. It must
    // be set before PrinterFontCaption is called below for the button's first text.
    printerFont_ = scratch_->font();
    auto* font = new QPushButton(page);
    font->setObjectName("SpeedButtonprinterfont");
    connect(font, &QPushButton::clicked, this, [this, font] {
        if (chooseFont(printerFont_)) font->setText(PrinterFontCaption());
    });
    row->addWidget(font);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(scratch_, 1);
    font->setText(PrinterFontCaption());
    return page;
}

// Describes the printing font for its button: a bold 10 point font of family Sans reads "Printer
// Font Sans 10 pt Bold". Qt reports a point size of -1 for a font whose size was set in pixels.
QString TFormFormSearch::PrinterFontCaption() const {
    const QFont& f = printerFont_;
    QString text = QString("Printer Font %1 %2 pt").arg(f.family()).arg(f.pointSize());
    if (f.bold()) text += " Bold";
    if (f.italic()) text += " Italic";
    return text;
}

// Finds a memo by name and returns null for an unknown one. The scratch pad is not in memos_ and
// needs its own test. Using find, not the [] operator, keeps a wrong name from adding an empty
// entry.
QPlainTextEdit* TFormFormSearch::Memo(const QString& name) const {
    if (name == "MemoScratch") return scratch_;
    auto it = memos_.find(name);
    return it == memos_.end() ? nullptr : it->second;
}

void TFormFormSearch::Status(const QString& text) {
    status_->setText(text);
}

// Replaces the whole text of the memo. Entries are joined by single line breaks, so entry n
// becomes text block n as long as it holds no break itself, and clicks are mapped back to lines on
// that basis.
void TFormFormSearch::Show(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text << Q(line);
    memo->setPlainText(text.join('\n'));
}

// The lines go in before the message is raised, so whatever the check did find is already in the
// memo when the user reads the error.
void TFormFormSearch::ShowReport(QPlainTextEdit* memo, const Report& report) {
    Show(memo, report.lines);
    if (!report.error.empty()) dialogs_.Error(this, "Error", Q(report.error));
}

// Returns a callback that the long checks call with a text, the steps done and the total. The
// timer starts here, not at the first call, and is shared so that copies of the callback measure
// the same run. With a total of 400, a call at 120 ms changes only the status text, while one at
// 350 ms with 90 done shows the bar at 90 of 400.
CheckProgress TFormFormSearch::Progress() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [this, timer](const std::string& status, int done, int total) {
        Status(Q(status));
        // The final call, with done equal to total, is what hides the bar again, so a check has to
        // make it. A total of 0 ends here too and never shows the bar.
        if (done >= total) {
            progress_->hide();
            return;
        }
        if (timer->elapsed() >= kProgressAfterMs) {
            progress_->setRange(0, total);
            progress_->setValue(done);
            progress_->show();
        }
        // Lets the status text and the bar repaint while the check holds the thread. It also
        // delivers waiting input, so other handlers can run before the check returns.
        QApplication::processEvents();
    };
}

// Runs each time the dialog is shown, so changes made to the record while it was closed reach the
// lists. The earlier selections are lost in the process.
void TFormFormSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FillCheckLists();
}

void TFormFormSearch::FillCheckLists() {
    const OobRecord& r = editor_.store.Record();
    const auto classes = ClassListLines(editor_.settings);
    FillList(classList_, classes);
    FillList(unitClassList_, classes);
    {
        // Row 0 is selected silently, so no search runs merely because the dialog opened. A click
        // on that row still works, because OnPick also listens for clicks on the current item.
        const QSignalBlocker a(classList_), b(unitClassList_);
        classList_->setCurrentRow(0);
        unitClassList_->setCurrentRow(0);
    }
    memos_["Memo2"]->clear();
    // Goes with the selection of row 0 and the emptied Memo2, so that the remembered class matches
    // what the dialog shows.
    SearchClass = 0;
    FillList(templateList_, TemplateUnitListLines(r));
    memos_["Memo4"]->clear();
    FillList(platoonList_, PlatoonListLines(r, editor_.store.OobNation));
    memos_["Memo1"]->clear();
    FillList(companyList_, CompanyListLines(r, editor_.store.OobNation));
    memos_["Memo5"]->clear();
    // This report is made on every refill without waiting for its tab, whereas the memos beside
    // the unit, platoon and company lists are only emptied.
    Show(memos_["Memo6"], rosterix::FindForeignUnits(r, editor_.settings, editor_.store.OobNation));
    FillList(weaponList_, WeaponListLines(r));
    FillList(weaponClassList_, WeaponClassListLines());
}

void TFormFormSearch::FindFormationsUsingClass(int unitClass) {
    SearchClass = unitClass;
    // The namespace is spelled out because the member function of the same name hides the free one
    // inside this class. The same holds for the other calls written with rosterix:: whose names
    // match a member.
    Show(memos_["Memo2"], rosterix::FindFormationsUsingClass(editor_.store.Record(), unitClass));
}

void TFormFormSearch::RunBrokenLinks() {
    Show(memos_["Memo3"],
         RunBrokenLinkSearch(editor_.store.Record(), editor_.store.OobNation,
                             QDateTime::currentDateTime().toString().toStdString()));
}

void TFormFormSearch::RunX3Dates() {
    Show(memos_["Memo7"], RunX3DatesCheck(editor_.store.Record()));
}

void TFormFormSearch::RunFormationDates() {
    zr::TWaitCursor wait;
    ShowReport(memos_["Memo10"], RunFormationDateCheck(editor_.store.Record(), editor_.settings,
                                                       editor_.store.OobNation, Progress()));
}

void TFormFormSearch::RunPlatoonsInPlatoons() {
    Show(memos_["Memo11"], rosterix::RunPlatoonsInPlatoons(editor_.store.Record(), Progress()));
}

void TFormFormSearch::FindOrphanClasses() {
    zr::TWaitCursor wait;
    ShowReport(memos_["Memo12"],
               rosterix::FindOrphanClasses(editor_.store.Record(), editor_.settings,
                                           editor_.store.OobNation, Progress()));
}

void TFormFormSearch::FindUnusedWeapons() {
    Show(memos_["Memo13"], rosterix::FindUnusedWeapons(editor_.store.Record(), Progress()));
}

// Does nothing unless the user confirms. The result lines are appended below the list already in
// Memo13, which stays readable until FindUnusedWeapons next rewrites the memo.
void TFormFormSearch::ClearUnusedWeapons() {
    if (!editor_.ui.Ask("Confirm Delete", "Delete ALL Unused Weapons?")) return;
    for (const std::string& line : rosterix::ClearUnusedWeapons(editor_.store.Record()))
        memos_["Memo13"]->appendPlainText(Q(line));
}

// Makes the reports one after another without waiting for the user, choosing list rows in code so
// that the usual pick actions run. FillCheckLists must come first: it empties memos and resets
// selections, and would wipe reports made before it.
void TFormFormSearch::RunAllReports() {
    FillCheckLists();
    // The first item of each list that names a record.
    auto pickFirst = [](QListWidget* list) {
        for (int i = 0; i < list->count(); ++i) {
            const std::string item = list->item(i)->text().toStdString();
            // An item has to be valid and also longer than six bytes: one of six is passed over,
            // one of seven is taken. If none qualifies, nothing is selected and that report is not
            // made.
            if (!IsInvalidListItem(item) && item.size() > 6) {
                list->setCurrentRow(i);
                return;
            }
        }
    };
    // FillCheckLists has just made row 0 current, so choosing row 0 again would emit nothing and
    // leave Memo2 empty. Row 1 is a real change and starts the search. The unit class list below
    // is handled alike.
    classList_->setCurrentRow(1);
    pickFirst(templateList_);
    pickFirst(platoonList_);
    pickFirst(companyList_);
    RunBrokenLinks();
    RunX3Dates();
    RunFormationDates();
    RunPlatoonsInPlatoons();
    unitClassList_->setCurrentRow(1);
    FindOrphanClasses();
    Show(memos_["Memo14"], FindBadAmmo(editor_.store.Record()));
    pickFirst(weaponList_);
    // Row 0 does start a report here, because refilling this list left it without a current row.
    weaponClassList_->setCurrentRow(0);
    FindUnusedWeapons();
}

// Follows one line of a report, with the line counted from 0. Memos without a jump entry, the
// scratch pad and unknown names all end at the lookup, the last because Memo returns null and null
// is never a key.
void TFormFormSearch::ClickReportLine(const QString& memo, int line) {
    QPlainTextEdit* m = Memo(memo);
    auto it = jumps_.find(m);
    if (it == jumps_.end()) return;
    // The text is read back from the memo, so the line number is matched against what is on
    // screen, even if the record has changed since. A line that yields no target causes no jump.
    auto target = JumpTarget(LinesOf(m->toPlainText()), line, it->second.heading);
    if (target) jump_(it->second.page, *target);
}

// Receives the events of the viewports registered in AddMemo. The viewport tells which memo was
// clicked, since the watched object is not the memo itself.
bool TFormFormSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const auto& [memo, jump] : jumps_) {
            if (memo->viewport() != watched) continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The event's position is relative to the viewport, which is just what
            // cursorForPosition expects, so scrolling needs no correction.
            const int line = memo->cursorForPosition(mouse->position().toPoint()).blockNumber();
            ClickReportLine(memo->objectName(), line);
        }
    }
    // The event is passed on and not swallowed, so the memo still completes its own handling, such
    // as ending a text selection.
    return QDialog::eventFilter(watched, event);
}

void TFormFormSearch::LoadScratchpad() {
    const QString file = dialogs_.OpenFileName(
        this, "Load text File", Q(editor_.ProgramDir.string()), "Text Files (*.txt)");
    if (file.isEmpty()) return;
    // Remembered before the file is read, so a failed load also moves the starting point of the
    // next save. The pad's text is replaced only after a successful load.
    lastOpened_ = file;
    std::vector<std::string> lines;
    std::string error;
    if (!LoadTextLines(file.toStdString(), lines, error)) {
        dialogs_.Error(this, "Error", Q(error));
        return;
    }
    Show(scratch_, lines);
}

void TFormFormSearch::SaveScratchpad() {
    // Once a file has been chosen for loading, its full path is handed over here, not just its
    // folder. Saving does not change lastOpened_.
    const QString folder = lastOpened_.isEmpty() ? Q(editor_.ProgramDir.string()) : lastOpened_;
    const QString file =
        dialogs_.SaveFileName(this, "SaveText File", folder, "Text Files (*.txt)", "txt");
    if (file.isEmpty()) return;
    std::string error;
    if (!SaveTextLines(file.toStdString(), LinesOf(scratch_->toPlainText()), error))
        dialogs_.Error(this, "Error", Q(error));
    else
        Status("Text file saved");
}

// Prints the pad or its selection line by line and returns false with a message in error when the
// printer fails. Asking for the selection when there is none prints the whole text.
bool TFormFormSearch::PrintScratchpad(QPrinter& printer, bool selectionOnly, std::string& error) {
    QString text = scratch_->toPlainText();
    // Going through the selection's fragment gives ordinary line breaks. The cursor's selectedText
    // would put Unicode paragraph separators between the lines, and the split below would find
    // none.
    if (selectionOnly && scratch_->textCursor().hasSelection())
        text = scratch_->textCursor().selection().toPlainText();
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "The printer could not be opened";
        return false;
    }
    // The font has to be set before the metrics are taken, since they describe the painter's
    // current font at the printer's resolution.
    painter.setFont(printerFont_);
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    // drawText takes y as the baseline, so starting at the ascent puts the top of the first line
    // at the page's upper edge.
    int y = metrics.ascent();
    for (const QString& line : text.split('\n')) {
        // With an ascent of 12, a line spacing of 15 and a page height of 100, baselines run 12,
        // 27, 42, 57, 72, 87. The next would be 102, so the seventh line opens a new page at 12.
        if (y > pageHeight) {
            if (!printer.newPage()) {
                error = "The printer could not start a new page";
                painter.end();
                return false;
            }
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    if (!painter.end()) {
        error = "The printer could not finish the print";
        return false;
    }
    return true;
}

void TFormFormSearch::PrintScratchpadClick() {
    // The question comes up only if something is selected, and before the printer dialog.
    // Answering no prints the whole text; the job is called off by declining the printer dialog.
    const bool selectionOnly = scratch_->textCursor().hasSelection() &&
                               editor_.ui.Ask("Print Selection", "Print Selected text Only?");
    QPrinter printer;
    if (!choosePrinter(printer)) return;
    std::string error;
    if (!PrintScratchpad(printer, selectionOnly, error)) dialogs_.Error(this, "Error", Q(error));
}

} // namespace rosterix
