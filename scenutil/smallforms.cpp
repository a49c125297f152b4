/*
 * Builds the controls of three small windows in code and connects their buttons. The problem list
 * asks the callback it was given for its lines each time it is shown, and its save writes what the
 * memo holds at that moment through the shared file dialogs. The error list only lays out a memo,
 * which other code fills through Memo(). The sort choice ends as a dialog whose result is the
 * number of the button pressed.
 */
#include "scenutil/smallforms.h"

#include "scenutil/core/problemlist.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace scurran {

namespace {

// Wrapping is off so that one report line stays one line on screen; long lines are reached with
// the scroll bar. The parent owns the memo.
QPlainTextEdit* FullMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

} // namespace

// The window keeps a reference to `files`, so the dialogs must outlive it. The memo stays empty
// until the first showEvent.
TFormListProblemUnits::TFormListProblemUnits(zr::FormDialogs& files,
                                             std::function<std::vector<std::string>()> lines)
    : files_(files), lines_(std::move(lines)) {
    setObjectName("FormListProblemUnits");
    setWindowTitle("Problem Units List");
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* save = new QPushButton("Save", this);
    save->setObjectName("BitBtn2");
    save->setToolTip("save List To TXT file");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("BitBtn1");
    top->addWidget(save);
    top->addWidget(close);
    top->addStretch();
    layout->addLayout(top);
    memo_ = FullMemo(this, "MemoListProblem");
    layout->addWidget(memo_);
    layout->addWidget(new QStatusBar(this));
    resize(760, 420);
    connect(save, &QPushButton::clicked, this, &TFormListProblemUnits::BitBtn2Click);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TFormListProblemUnits::showEvent(QShowEvent* event) {
    memo_->clear();
    QStringList text;
    // Latin-1 turns each byte into one character, and the save turns it back the same way, so
    // bytes above 127 survive the round trip.
    for (const std::string& line : lines_())
        text << QString::fromLatin1(line.data(), qsizetype(line.size()));
    memo_->setPlainText(text.join('\n'));
    QWidget::showEvent(event);
}

void TFormListProblemUnits::BitBtn2Click() {
    const QString name =
        files_.SaveFileName(this, "Save Results", "ProblemList", "Text Files (*.txt)", "txt");
    // An empty name ends the save with no file and no message.
    if (name.isEmpty()) return;
    std::vector<std::string> lines;
    // The lines come from the memo and not from a new call of lines_, so text typed into the memo
    // is saved too. An empty memo gives one empty line.
    for (const QString& line : memo_->toPlainText().split('\n'))
        lines.push_back(line.toLatin1().toStdString());
    const std::filesystem::path file = WithTextExtension(name.toStdString());
    if (!SaveProblemList(file, lines))
        files_.Error(this, "Problem Units List",
                     "Could not write " + QString::fromStdString(file.string()));
}

TFormScenErrorList::TFormScenErrorList() {
    setObjectName("FormScenErrorList");
    setWindowTitle("Scenario Errors List");
    setWindowFlag(Qt::Window);
    auto* layout = new QVBoxLayout(this);
    memo_ = FullMemo(this, "Memo1");
    memo_->setPlainText("\n");
    layout->addWidget(memo_);
    resize(600, 400);
}

TFormSort::TFormSort() {
    setObjectName("FormSort");
    setWindowTitle("Choose Sort");
    auto* layout = new QVBoxLayout(this);
    static const char* const kCaptions[6] = {
        "Sort on scenario ID", "Sort on Scenario Date", "Sort on Battle Type",
        "Sort on Player 1 ID", "Sort on Player 2 ID",   "Sort on Scenario Length",
    };
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(kCaptions[i], this);
        button->setObjectName(QString("Button%1").arg(i + 1));
        layout->addWidget(button);
        // `i` is captured by value because the loop variable is gone when the click comes. Button1
        // ends the dialog with 1 and Button6 with 6; 0 is kept out, since it is Qt's Rejected.
        connect(button, &QPushButton::clicked, this, [this, i] { done(i + 1); });
    }
}

} // namespace scurran
