// The dialogs of a form-based tool under test: file dialogs are answered
// from a queue (an empty answer, as a cancel, once it runs dry), the
// Save / Discard / Cancel questions from another (Cancel once it runs dry),
// and message boxes and
// questions are recorded as "title: text" (errors a second time among the
// errors). Header-only, for tests.
#pragma once

#include "common/qt/formdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <deque>

namespace zr {

class ScriptedDialogs : public FormDialogs {
  public:
    std::deque<QString> answers;
    std::deque<SaveChoice> saveAnswers;
    QStringList messages; // "title: text"
    QStringList errors;   // the same of the messages shown as errors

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
    void Error(QWidget* parent, const QString& title, const QString& text) override {
        Message(parent, title, text);
        errors << title + ": " + text;
    }
    SaveChoice AskSaveChoice(QWidget*, const QString& title, const QString& text) override {
        messages << title + ": " + text;
        if (saveAnswers.empty()) return SaveChoice::Cancel;
        const SaveChoice a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }

  private:
    QString Next() {
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Draws a message box as the programs show it and saves it as a PNG, so that
// a test can leave a picture of a message for a person to look at.
inline bool SaveMessagePicture(const QString& title, const QString& text, const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    const bool saved = box.grab().save(file);
    box.close();
    return saved;
}

// The same for a message recorded as "title: text".
inline bool SaveMessagePicture(const QString& recorded, const QString& file) {
    const int colon = recorded.indexOf(": ");
    return SaveMessagePicture(recorded.left(colon), recorded.mid(colon + 2), file);
}

} // namespace zr
