// The calculator's dialogs under test: the open dialog is answered from a
// queue (a cancel once it runs dry), questions from another (Yes once it
// runs dry); errors and messages are recorded, and the batch's progress can
// press Cancel after a given number of files.
#pragma once

#include "costcalc/core/calculator.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tallyontest {

class ScriptedCalculatorDialogs : public tallyon::CalculatorDialogs {
  public:
    std::deque<std::string> files;
    std::deque<bool> answers;
    std::vector<std::string> questions, errors, messages;
    std::vector<std::pair<int, int>> progress; // done, listed
    int cancelAfter = -1;                      // files done when Cancel is pressed
    int selectedFilter = -1;                   // of the last open dialog
    std::filesystem::path openFolder;          // of the last open dialog
    std::vector<std::string> filters;          // of the last open dialog
    std::function<void()> onProgress;          // called at each step of a batch

    std::string OpenFile(const std::string&, const std::filesystem::path& folder,
                         const std::vector<std::string>& offered, int selected) override {
        openFolder = folder;
        filters = offered;
        selectedFilter = selected;
        if (files.empty()) return {};
        std::string f = files.front();
        files.pop_front();
        return f;
    }
    bool Ask(const std::string& question) override {
        questions.push_back(question);
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Error(const std::string& text) override { errors.push_back(text); }
    void Message(const std::string& text) override { messages.push_back(text); }
    bool BatchProgress(int done, int listed, const std::string&) override {
        progress.emplace_back(done, listed);
        if (onProgress) onProgress();
        return cancelAfter >= 0 && done >= cancelAfter;
    }
};

} // namespace tallyontest
