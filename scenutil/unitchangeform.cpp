/*
 * Builds a two-pane window where units of the chosen player are ticked on the left and a
 * replacement type is picked on the right. FillChangeLists is the hub: showing the window,
 * switching player, clicking a filter and pressing OK all lead to it, and it reloads both lists
 * and both detail panels. targetOobIndex_ runs parallel to the rows of the type list and turns a
 * selected row into the index that DescribeType and ReplaceCheckedUnits take, so the two must be
 * refilled together.
 */
#include "scenutil/unitchangeform.h"

#include "scenutil/gametext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace scurran {

namespace {

QLabel* BoldLabel(QWidget* parent, const char* text) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A null hint leaves the box without a tooltip.
QCheckBox* Box(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    if (hint) box->setToolTip(hint);
    return box;
}

// A details panel: one label a line, named as given.
std::array<QLabel*, 9> Details(QWidget* parent, QVBoxLayout* layout,
                               const std::array<const char*, 9>& names) {
    // Starts as all null pointers, so a slot without a name stays null and Show can skip it. The
    // unit panel uses this for its ninth slot.
    std::array<QLabel*, 9> labels{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i]) continue;
        labels[i] = new QLabel(parent);
        labels[i]->setObjectName(names[i]);
        layout->addWidget(labels[i]);
    }
    return labels;
}

// The order of the texts must match the order of the names given to Details: slot 4 is the first
// weapon, slot 8 the order of battle slot.
void Show(const std::array<QLabel*, 9>& labels, const TypeDetails& d) {
    const std::string texts[9] = {d.name,       d.unitClass,  d.crew,       d.cost,   d.weapons[0],
                                  d.weapons[1], d.weapons[2], d.weapons[3], d.oobSlot};
    for (int i = 0; i < 9; ++i)
        if (labels[i]) labels[i]->setText(Q(texts[i]));
}

} // namespace

TFormCUD::TFormCUD(FixerState& state, std::function<void()> unitsChanged)
    : state_(state), unitsChanged_(std::move(unitsChanged)) {
    setObjectName("FormCUD");
    setWindowTitle("Change Unit Data");
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(BoldLabel(left, "Select Unit(s) to change"));
    player_ = new QComboBox(left);
    player_->setObjectName("ComboBoxNatSel");
    player_->addItems({"Player 1", "Player 2"});
    leftLayout->addWidget(player_);
    unitLabels_ = Details(left, leftLayout,
                          {"LabelName1", "Labelclass1", "Labelcrew1", "LabelCost1", "Labelweapon1a",
                           "Labelweapon2a", "Labelweapon3a", "Labelweapon4a", nullptr});
    units_ = new QListWidget(left);
    units_->setObjectName("CheckListBoxUnit");
    leftLayout->addWidget(units_, 1);
    problemUnits_ = Box(left, "CheckBoxShowProblemUnits", "Show Only Problem Units",
                        "Show only units of this nation marked as possible problem units");
    leftLayout->addWidget(problemUnits_);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(BoldLabel(right, "Select Unit Type to change to:"));
    typeLabels_ = Details(right, rightLayout,
                          {"LabelName", "Labelclass", "Labelcrew", "LabelCost", "Labelweapon1",
                           "LabelWeapon2", "LabelWeapon3", "LabelWeapon4", "LabelOOBSlot"});
    types_ = new QListWidget(right);
    types_->setObjectName("ListBoxTargetTypes");
    rightLayout->addWidget(types_, 1);
    keepNames_ = Box(right, "CheckBoxKeepUnitNames", "Keep Existing Unit Names",
                     "Keep the existing scenario name (do not replace with OOB unit name)");
    problemClasses_ =
        Box(right, "CheckBoxShowOnlyProblemClasses", "Show Only Problem Unit Classes", nullptr);
    rightLayout->addWidget(keepNames_);
    rightLayout->addWidget(problemClasses_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", right);
    ok->setObjectName("BitBtnOK");
    ok->setToolTip("Execute changes");
    auto* close = new QPushButton("Close", right);
    close->setObjectName("BitBtnClose");
    close->setToolTip("Close this form");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    rightLayout->addLayout(buttons);

    // Connected only after addItems, which itself changes the current index; an earlier connection
    // would run FillChangeLists before the lists and check boxes exist.
    connect(player_, &QComboBox::currentIndexChanged, this, [this] { FillChangeLists(); });
    // clicked, unlike toggled, is not sent by setChecked, so the class filter below can check this
    // box without filling the lists twice.
    connect(problemUnits_, &QCheckBox::clicked, this, [this] { FillChangeLists(); });
    // Each click of the class filter, on or off, first checks the unit filter.
    connect(problemClasses_, &QCheckBox::clicked, this, [this] {
        problemUnits_->setChecked(true);
        FillChangeLists();
    });
    connect(types_, &QListWidget::currentRowChanged, this, &TFormCUD::ListBoxTargetTypesClick);
    connect(units_, &QListWidget::currentRowChanged, this, &TFormCUD::CheckListBoxUnitClick);
    connect(ok, &QPushButton::clicked, this, &TFormCUD::BitBtnOKClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(1100, 680);
}

// The lists are filled here and not in the constructor, so each showing starts from the current
// state, with no unit ticked.
void TFormCUD::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FillChangeLists();
}

void TFormCUD::FillChangeLists() {
    // The namespace must be spelled out: inside the class the plain name finds the member
    // function, which takes no arguments.
    const ChangeLists lists =
        scurran::FillChangeLists(state_, player_->currentIndex(),
                                 {problemUnits_->isChecked(), problemClasses_->isChecked()});
    // Clearing and refilling would send currentRowChanged while targetOobIndex_ still belongs to
    // the old rows. Both lists stay silent until this method returns, which is why the two click
    // handlers are called by hand below.
    const QSignalBlocker quietUnits(units_);
    const QSignalBlocker quietTypes(types_);
    units_->clear();
    for (const std::string& text : lists.units) {
        auto* item = new QListWidgetItem(Q(text), units_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so the unticked state is
        // set explicitly.
        item->setCheckState(Qt::Unchecked);
    }
    types_->clear();
    for (const std::string& text : lists.types)
        types_->addItem(Q(text));
    targetOobIndex_ = lists.targetOobIndex;
    // Row -1 means no selection; ListBoxTargetTypesClick then shows an empty description.
    types_->setCurrentRow(targetOobIndex_.empty() ? -1 : 0);
    ListBoxTargetTypesClick();
    units_->setCurrentRow(0);
    CheckListBoxUnitClick();
}

void TFormCUD::ListBoxTargetTypesClick() {
    const int row = types_->currentRow();
    // With no type listed the panel stays empty.
    TypeDetails d;
    if (row >= 0 && row < int(targetOobIndex_.size()))
        d = DescribeType(player_->currentIndex(), targetOobIndex_[row]);
    Show(typeLabels_, d);
}

// The row is passed on as it stands, without a mapping such as targetOobIndex_. With an empty list
// it is -1.
void TFormCUD::CheckListBoxUnitClick() {
    Show(unitLabels_, DescribeUnit(player_->currentIndex(), units_->currentRow()));
}

// Everything needed from the widgets is read before ReplaceCheckedUnits runs. The owner is told
// next, and the lists are refilled last, which also clears the ticks.
void TFormCUD::BitBtnOKClick() {
    const int side = player_->currentIndex();
    // FillChangeLists goes back to the first row, so the user's place is kept here and restored at
    // the end.
    const int remembered = units_->currentRow();
    const int row = types_->currentRow();
    // Checked units are replaced only by a type the list offers.
    const int type = row >= 0 && row < int(targetOobIndex_.size()) ? targetOobIndex_[row] : 0;
    std::vector<bool> checked(units_->count());
    for (int u = 0; u < units_->count(); ++u)
        checked[u] = units_->item(u)->checkState() == Qt::Checked;
    ReplaceCheckedUnits(side, checked, type, keepNames_->isChecked());
    // The callback may be empty, and calling an empty std::function throws.
    if (unitsChanged_) unitsChanged_();
    FillChangeLists();
    units_->setCurrentRow(remembered);
    CheckListBoxUnitClick();
}

} // namespace scurran
