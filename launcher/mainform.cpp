/*
 * Builds the launcher's window and ties its controls to GameOptions, which holds the settings
 * while the widgets only display them. The constructor creates the pickers, then the tab pages,
 * then starts the options and copies their values into the controls. From then on a click or a
 * keystroke calls GameOptions, and ShowOptions or the edit's own handler brings the answer back to
 * the screen. Widgets are found again by object name, so the names given in the builders and those
 * listed in ShowOptions must agree. Launch buttons go through RunTarget, which closes the window
 * once the game has started.
 */
#include "launcher/mainform.h"

#include "common/gamepaths.h"
#include "launcher/core/launchtargets.h"
#include "launcher/core/texts.h"
#include "launcher/oobmanager.h"
#include "launcher/pickers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace setwick {

namespace {

// The size of the tab pictures, which every tab page takes.
constexpr int kPageWidth = 640;
// The builders place their panels by arithmetic on these two sizes, so a change here moves the
// panels along with the page.
constexpr int kPageHeight = 400;

// A tab page that draws its picture centred behind its controls.
class TPicturePage : public QWidget {
  public:
    // The fixed size keeps layouts from stretching the page, which would leave the panels, placed
    // by coordinates, in the wrong spot.
    explicit TPicturePage(QPixmap picture) : picture_(std::move(picture)) {
        setFixedSize(kPageWidth, kPageHeight);
    }

  protected:
    // The plain fill comes first so that a page whose picture failed to load still has a
    // background.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 44, 36));
        if (picture_.isNull()) return;
        // Expanding scales the picture until it covers the page and lets the surplus hang over. A
        // 320 by 240 picture doubles to 640 by 480, so the vertical offset below is (400 - 480) /
        // 2 = -40 and 40 rows are cut at top and bottom.
        const QPixmap scaled =
            picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                           scaled);
    }

  private:
    QPixmap picture_;
};

// The controls of a tab stand on a pale panel so every caption reads on the
// picture.
QFrame* Panel(QWidget* page) {
    auto* panel = new QFrame(page);
    // The style sheet selects by this name, so the border and background stay on the frame and are
    // not inherited by the labels and buttons inside it.
    panel->setObjectName("Panel");
    panel->setStyleSheet("#Panel { background: rgba(246, 241, 226, 225); border: 1px solid "
                         "rgb(90, 80, 60); border-radius: 4px; }");
    return panel;
}

// Bold is set on a copy of the label's own font, which keeps the family and size of the
// application style.
QLabel* Caption(const char* text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here.
// nationPick_ must stay declared before options_, which is handed the picker's table.
// installFolder is passed on twice and so is not moved into the first user.
TFormGCP::TFormGCP(std::filesystem::path installFolder, std::filesystem::path programFolder,
                   Prompts& prompts, SystemServices& system, zr::FormDialogs& dialogs,
                   QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), prompts_(prompts), system_(system),
      dialogs_(dialogs), nationPick_(new TFormNationPick(this)), datePick_(new TFormPickDate(this)),
      oobManager_(new TFormOOBManager(installFolder, prompts, dialogs, this)),
      options_(installFolder, nationPick_->Table(), prompts, system) {
    // Handlers look this member up when they run, so a runner assigned after construction answers
    // all later dialogs.
    RunModal = [](QDialog& dialog) { return dialog.exec(); };
    setObjectName("TFormGCP");
    setWindowTitle(texts::kMainCaption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Both ends are included, which adds 17 years in ascending order; 1943 stands thirteen places
    // after 1930. The list must be filled before ShowOptions selects an entry by index. The
    // options exchange the year as an index too, so a new first year has to be matched there.
    for (int year = 1930; year <= 1946; ++year)
        datePick_->ComboBoxYear->addItem(QString::number(year));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("PageControl1");
    // The pages are built before the options start up, because the label and ShowOptions below
    // look up widgets that the builders create. The tab widget takes ownership of each page.
    tabs_->addTab(BuildMainTab(), texts::kTabMain);
    tabs_->addTab(BuildMiscTab(), texts::kTabMisc);
    tabs_->addTab(BuildUtilitiesTab(), texts::kTabUtilities);
    tabs_->addTab(BuildHelpTab(), texts::kTabHelp);
    layout->addWidget(tabs_);

    options_.StartUp();
    Label("LabelVista")->setText(QString::fromStdString(options_.VersionLabel()));
    ShowOptions();
    tabs_->setCurrentIndex(0);
    // The size is fixed last, when the version label and button captions have their real texts and
    // the size hint allows for them.
    setFixedSize(sizeHint());
}

// Members go before the QWidget base deletes the child widgets, so options_ is destroyed while the
// nation picker, whose table it was given, still exists.
TFormGCP::~TFormGCP() = default;

// The search covers all descendants, including the dialogs owned by this window, and gives null
// when name or type does not match. ShowOptions uses the results unchecked, so renaming a control
// means renaming it there as well.
QPushButton* TFormGCP::Button(const char* name) const {
    return findChild<QPushButton*>(name);
}

QLineEdit* TFormGCP::Edit(const char* name) const {
    return findChild<QLineEdit*>(name);
}

QLabel* TFormGCP::Label(const char* name) const {
    return findChild<QLabel*>(name);
}

// A picture that cannot be loaded is reported, yet the page is still made and the launcher stays
// usable. The page has no parent until addTab adopts it.
QWidget* TFormGCP::PicturePage(const char* picture, const char* name) {
    const std::filesystem::path file = zr::ResolvePath(options_.InstallFolder(), picture);
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(file.string())))
        prompts_.Error(texts::kPictureErrorTitle, Format(texts::kPictureError, file.string()));
    auto* page = new TPicturePage(pixmap);
    page->setObjectName(name);
    return page;
}

// The button starts as a child of the window and moves to the panel when it joins the panel's
// layout. A null hint leaves it without a tooltip.
QPushButton* TFormGCP::OptionButton(const char* name, const char* hint,
                                    std::function<void()> onClick) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    if (hint) button->setToolTip(hint);
    button->setMinimumWidth(110);
    // All options are redrawn after the action, not just this button, since one setting can affect
    // another control: the launch mode decides whether the graphics button is enabled. A cancelled
    // picker merely redraws the same values.
    connect(button, &QPushButton::clicked, this, [this, onClick] {
        onClick();
        ShowOptions();
    });
    return button;
}

QLineEdit* TFormGCP::NumberEdit(const char* name, const char* hint, Option option) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    if (hint) edit->setToolTip(hint);
    edit->setMaximumWidth(80);
    // textEdited fires for typing only, not for setText, so neither the correction here nor
    // ShowOptions comes back as a new edit. The text is replaced only when it differs, because
    // setText would send the cursor to the end after every keystroke.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, option](const QString& text) {
        const QString shown =
            QString::fromStdString(options_.EditChanged(option, text.toStdString()));
        if (shown != text) edit->setText(shown);
    });
    return edit;
}

// The action must name an entry of the launch table, as the result is used at once. The click
// handler keeps the pointer and not a copy, so the text has to outlive the button, as a string
// literal does.
QPushButton* TFormGCP::TargetButton(const char* action) {
    const LaunchTarget* target = FindLaunchTarget(action);
    auto* button = new QPushButton(target->caption, this);
    button->setObjectName(target->button);
    if (*target->hint) button->setToolTip(target->hint);
    // An absent program gets an explanation in place of its hint, but its button stays enabled and
    // a click still reaches RunTarget.
    if (target->kind == TargetKind::Absent)
        button->setToolTip(
            QString::fromStdString(Format(texts::kProgramNotShipped, target->caption)));
    if (target->kind == TargetKind::WebPage) {
        // No project web site exists for this version.
        button->setEnabled(false);
        button->setToolTip(texts::kHintNoWebSite);
    }
    connect(button, &QPushButton::clicked, this, [this, action] { RunTarget(action); });
    return button;
}

QWidget* TFormGCP::BuildMainTab() {
    QWidget* page = PicturePage(texts::kPictureMain, "TabSheetMain");
    QFrame* panel = Panel(page);
    auto* grid = new QGridLayout(panel);
    // A caption, then its controls side by side.
    int r = 0;
    // The row counter is captured by reference and moves on only after both cells are placed. The
    // stretch keeps the controls together at the left.
    auto row = [&](const char* label, std::initializer_list<QWidget*> controls) {
        grid->addWidget(Caption(label, panel, true), r, 0);
        auto* box = new QHBoxLayout;
        for (QWidget* c : controls)
            box->addWidget(c);
        box->addStretch();
        grid->addLayout(box, r++, 1);
    };
    row(texts::kLabelShowIntro, {OptionButton("SpeedButtonVideoOnOff", texts::kHintShowIntro,
                                              [this] { options_.Toggle(Option::ShowIntro); })});
    row(texts::kLabelGameMode,
        {OptionButton("SpeedButtonLaunchMode", texts::kHintGameMode,
                      [this] { options_.Toggle(Option::LaunchInFullScreen); }),
         OptionButton("SpeedButtonUseGDI", texts::kHintGdi,
                      [this] { options_.Toggle(Option::UseDXInWindows); })});
    row(texts::kLabelScreenSize, {OptionButton("SpeedButtonScreenWidth", texts::kHintScreenSize,
                                               [this] { PickScreenWidth(); })});
    auto* versus = Caption(texts::kLabelVersus, panel, true);
    // The captions count players from one and the options from zero: Player One is player 0.
    row(texts::kLabelPairing,
        {OptionButton("SpeedButtonPlayerOne", texts::kHintPlayerOne, [this] { PickNation(0); }),
         versus,
         OptionButton("SpeedButtonPlayerTwo", texts::kHintPlayerTwo, [this] { PickNation(1); })});
    row(texts::kLabelBattleDate,
        {OptionButton("SpeedButtonYrMonth", texts::kHintBattleDate, [this] { PickDate(); })});
    auto* vista = Caption(texts::kVersionXp, panel);
    vista->setObjectName("LabelVista");
    grid->addWidget(vista, r++, 0, 1, 2);
    QPushButton* play = TargetButton(kActionPlay);
    auto* exit = new QPushButton(texts::kExit, panel);
    exit->setObjectName("SpeedButtonExit");
    // Exit goes through close, so closeEvent and its desktop check run just as they do for the
    // title bar's button.
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto* commands = new QHBoxLayout;
    commands->addWidget(play);
    commands->addWidget(exit);
    grid->addLayout(commands, r, 0, 1, 2);
    // Bottom right, leaving the picture's tank in view.
    panel->adjustSize();
    // The size must be settled by adjustSize first. A panel of 300 by 200 would land at 640 - 300
    // - 12 = 328 across and 400 - 200 - 12 = 188 down.
    panel->move(kPageWidth - panel->width() - 12, kPageHeight - panel->height() - 12);
    return page;
}

QWidget* TFormGCP::BuildMiscTab() {
    QWidget* page = PicturePage(texts::kPictureMisc, "TabSheetDetail");
    QFrame* panel = Panel(page);
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(3);
    int r = 0;
    // The third column is filled only when a unit is given.
    auto row = [&](const char* label, QWidget* control, const char* unit = nullptr) {
        grid->addWidget(Caption(label, panel, true), r, 0);
        grid->addWidget(control, r, 1);
        if (unit) grid->addWidget(Caption(unit, panel), r, 2);
        ++r;
    };
    row(texts::kLabelScrollSensitivity,
        NumberEdit("EditScrollSensitivity", texts::kHintScrollSensitivity,
                   Option::ScrollSensitivity),
        texts::kUnitPixels);
    row(texts::kLabelScrollSpeed,
        NumberEdit("EditScrollSpeed", texts::kHintScrollSpeed, Option::ScrollSpeed),
        texts::kUnitMilliseconds);
    row(texts::kLabelShowIDNos, OptionButton("SpeedButtonZRQShowIDNos", texts::kHintShowIDNos,
                                             [this] { options_.Toggle(Option::ShowIDNos); }));
    row(texts::kLabelRangeCode, OptionButton("SpeedButtonZRQRangeCode", texts::kHintRangeCode,
                                             [this] { options_.CycleRangeCode(); }));
    row(texts::kLabelShotgun,
        NumberEdit("EditShotgun", texts::kHintShotgun, Option::ShotgunPercent));
    row(texts::kLabelInterfaceClick,
        OptionButton("SpeedButtonInterfaceClick", texts::kHintInterfaceClick,
                     [this] { options_.Toggle(Option::InterfaceClick); }));
    row(texts::kLabelGraphdelay,
        NumberEdit("EditGraphdelay", texts::kHintGraphdelay, Option::Graphdelay),
        texts::kUnitMilliseconds);
    row(texts::kLabelUnitMoveDelay,
        NumberEdit("EditUnitMoveDelay", texts::kHintUnitMoveDelay, Option::UnitMoveDelay),
        texts::kUnitMilliseconds);
    row(texts::kLabelLargeFont, OptionButton("SpeedButtonUseLargeFonts", nullptr,
                                             [this] { options_.Toggle(Option::UseLargeFont); }));
    row(texts::kLabelTaskbar, OptionButton("SpeedButtonAutoHide", nullptr,
                                           [this] { options_.Toggle(Option::CheckForTaskbar); }));
    row(texts::kLabelAIAdvantage, NumberEdit("EditAIAdvantage", nullptr, Option::AIAdjustPercent));
    auto* reset = new QPushButton(texts::kResetDefaults, panel);
    reset->setObjectName("SpeedButtonSetDefaults");
    reset->setToolTip(texts::kHintResetDefaults);
    // This button is not made by OptionButton because the redraw depends on the answer: when
    // FactoryReset returns false, the controls are left untouched.
    connect(reset, &QPushButton::clicked, this, [this] {
        if (options_.FactoryReset()) ShowOptions();
    });
    grid->addWidget(reset, r, 0, 1, 3);
    panel->setGeometry(20, 10, kPageWidth - 40, kPageHeight - 20);
    return page;
}

QWidget* TFormGCP::BuildUtilitiesTab() {
    QWidget* page = PicturePage(texts::kPictureUtilities, "TabSheetUtilities");
    QFrame* panel = Panel(page);
    auto* grid = new QGridLayout(panel);
    int n = 0;
    for (const LaunchTarget& t : LaunchTargets())
        if (std::string_view(t.tab) == texts::kTabUtilities) {
            // Buttons fill two columns from left to right: the fifth, with n = 4, goes to row 2,
            // column 0. The set manager's button then takes the next free cell.
            grid->addWidget(TargetButton(t.action), n / 2, n % 2);
            ++n;
        }
    auto* sets = new QPushButton(texts::kManageSets, panel);
    sets->setObjectName("SpeedButton7");
    sets->setToolTip(texts::kHintManageSets);
    connect(sets, &QPushButton::clicked, this, [this] { RunModal(*oobManager_); });
    grid->addWidget(sets, n / 2, n % 2);
    panel->adjustSize();
    panel->move((kPageWidth - panel->width()) / 2, kPageHeight - panel->height() - 20);
    return page;
}

// The help targets are named one by one here, so a new entry in the launch table does not appear
// on this tab by itself.
QWidget* TFormGCP::BuildHelpTab() {
    QWidget* page = PicturePage(texts::kPictureHelp, "TabSheetHelp");
    QFrame* panel = Panel(page);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(Caption(texts::kLabelDocumentation, panel, true), 0, 0, 1, 2);
    grid->addWidget(TargetButton("ActionGameGuide"), 1, 0);
    grid->addWidget(TargetButton("ActionRosterixHelp"), 1, 1);
    grid->addWidget(Caption(texts::kLabelLinks, panel, true), 2, 0, 1, 2);
    grid->addWidget(TargetButton("ActionYahooGroup"), 3, 0);
    grid->addWidget(TargetButton("ActionFerrowgateHome"), 3, 1);
    grid->addWidget(Caption(texts::kLabelVersion, panel), 4, 0, 1, 2);
    panel->adjustSize();
    panel->move((kPageWidth - panel->width()) / 2, kPageHeight - panel->height() - 20);
    return page;
}

void TFormGCP::ShowOptions() {
    struct Shown {
        const char* button;
        Option option;
    };
    // One button shows the whole battle date, and its caption is asked for under the month's key.
    const Shown buttons[] = {
        {"SpeedButtonVideoOnOff", Option::ShowIntro},
        {"SpeedButtonLaunchMode", Option::LaunchInFullScreen},
        {"SpeedButtonUseGDI", Option::UseDXInWindows},
        {"SpeedButtonScreenWidth", Option::ScreenWidth},
        {"SpeedButtonPlayerOne", Option::Player0},
        {"SpeedButtonPlayerTwo", Option::Player1},
        {"SpeedButtonYrMonth", Option::ScenarioMonth},
        {"SpeedButtonZRQShowIDNos", Option::ShowIDNos},
        {"SpeedButtonZRQRangeCode", Option::RangeCode},
        {"SpeedButtonInterfaceClick", Option::InterfaceClick},
        {"SpeedButtonUseLargeFonts", Option::UseLargeFont},
        {"SpeedButtonAutoHide", Option::CheckForTaskbar},
    };
    for (const Shown& s : buttons)
        Button(s.button)->setText(QString::fromStdString(options_.Caption(s.option)));
    Button("SpeedButtonUseGDI")->setEnabled(options_.DirectXButtonEnabled());
    const Shown edits[] = {
        {"EditScrollSensitivity", Option::ScrollSensitivity},
        {"EditScrollSpeed", Option::ScrollSpeed},
        {"EditShotgun", Option::ShotgunPercent},
        {"EditGraphdelay", Option::Graphdelay},
        {"EditUnitMoveDelay", Option::UnitMoveDelay},
        {"EditAIAdvantage", Option::AIAdjustPercent},
    };
    // The stored value replaces whatever stands in the field, so any click on an option button
    // also brings the number fields back to what the options hold.
    for (const Shown& s : edits)
        Edit(s.button)->setText(QString::number(options_.Value(s.option)));
    datePick_->ComboBoxMonth->setCurrentIndex(options_.MonthIndex());
    datePick_->ComboBoxYear->setCurrentIndex(options_.YearIndex());
}

void TFormGCP::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events can come more than once in a window's life. The flag is set before the warning
    // opens, so a further event during that dialog does not repeat the work.
    if (shown_) return;
    shown_ = true;
    nationPick_->FillNationList();
    if (options_.NeedsDirectoryWarning()) prompts_.DirectoryWarning();
}

// The event is accepted whatever the check finds, so the check can inform or adjust but cannot
// keep the window open.
void TFormGCP::closeEvent(QCloseEvent* event) {
    options_.CheckSmallDesktop();
    event->accept();
}

void TFormGCP::RunTarget(const char* action) {
    const LaunchTarget* target = FindLaunchTarget(action);
    const LaunchResult result =
        RunLaunchTarget(*target, programFolder_, options_.InstallFolder(), prompts_, system_);
    // The launcher's work is done once the game runs; a game that did not
    // start leaves it open.
    if (result == LaunchResult::Started && std::string_view(action) == kActionPlay) close();
}

void TFormGCP::PickNation(int player) {
    if (RunModal(*nationPick_) != QDialog::Accepted) return;
    options_.SetNation(player, nationPick_->PickedNation);
}

void TFormGCP::PickDate() {
    // The dialog object is reused, so a choice left from a cancelled visit has to be overwritten
    // with the stored date before it opens again.
    datePick_->ComboBoxMonth->setCurrentIndex(options_.MonthIndex());
    datePick_->ComboBoxYear->setCurrentIndex(options_.YearIndex());
    if (RunModal(*datePick_) != QDialog::Accepted) return;
    options_.SetBattleDate(datePick_->ComboBoxMonth->currentIndex(),
                           datePick_->ComboBoxYear->currentIndex());
}

void TFormGCP::PickScreenWidth() {
    TFormChooseResolution chooser(this);
    chooser.SelectResolution(options_.Value(Option::ScreenWidth));
    RunModal(chooser);
    // Unlike the other pickers, the dialog's result is not consulted: ChosenWidth is stored
    // however the dialog was closed.
    options_.SetScreenWidth(chooser.ChosenWidth);
}

} // namespace setwick
