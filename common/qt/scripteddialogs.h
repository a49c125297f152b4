// The dialogs of a form-based tool under test: file dialogs are answered
// from a queue (an empty answer, as a cancel, once it runs dry) and message
// boxes are recorded as "title: text". Header-only, for tests.
#pragma once

#include "common/qt/formdialogs.h"

#include <QStringList>

#include <deque>

namespace zr {

class ScriptedDialogs : public FormDialogs {
  public:
    std::deque<QString> answers;
    QStringList messages; // "title: text"

    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return Next();
    }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&,
                         const QString&) override {
        return Next();
    }
    void Message(QWidget*, const QString& title, const QString& text) override {
        messages << title + ": " + text;
    }

  private:
    QString Next() {
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace zr
