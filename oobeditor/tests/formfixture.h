// The main window on a copy of the starter installation under the offscreen
// platform, for the QtTest runs of the editor's forms; grabs go to the
// build's tests folder.
#pragma once

#include "common/qt/scripteddialogs.h"
#include "oobeditor/mainform.h"
#include "oobeditor/tests/testinstall.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace rosterixtest {

inline void Grab(QWidget* w, const char* name) {
    std::filesystem::create_directories(ROSTERIX_GRAB_DIR);
    QVERIFY(w->grab().save(QString(ROSTERIX_GRAB_DIR) + "/" + name + ".png"));
}

inline std::filesystem::path StarterCopy(const zrtest::TempDir& dir) {
    CopyStarterFiles(dir.path());
    return dir.path();
}

// The main window on a copy of the starter installation, shown.
struct WindowOnStarterCopy {
    zrtest::TempDir dir;
    zr::ScriptedDialogs files;
    RecordingUi prompts;
    rosterix::TSDIAppForm form{StarterCopy(dir), files, prompts};

    WindowOnStarterCopy() {
        form.resize(1100, 760);
        form.show();
    }
    ~WindowOnStarterCopy() {
        files.saveAnswers = {zr::SaveChoice::Discard};
        form.close();
    }
    // Picks the file list's entry and presses Open.
    void Open(const char* entry) {
        auto* list = form.findChild<QListWidget*>("DezListBox");
        const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->setCurrentItem(found.front());
        QTest::mouseClick(form.findChild<QPushButton*>("OpenBtn"), Qt::LeftButton);
    }
};

} // namespace rosterixtest
