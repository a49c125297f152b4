// The launcher's desktop under test: prompts answered from a queue and
// recorded as "title: text", system facts set by the test, and every program
// start and opened path recorded.
#pragma once

#include "launcher/core/host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace setwick::test {

class RecordingPrompts : public Prompts {
  public:
    std::vector<std::string> messages; // "title: text"
    std::vector<std::string> errors;   // the messages shown as errors, again
    std::vector<std::string> questions;
    std::deque<bool> answers; // Yes once they run out
    int directoryWarnings = 0;

    void Message(const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    void Error(const std::string& title, const std::string& text) override {
        Message(title, text);
        errors.push_back(title + ": " + text);
    }
    bool Ask(const std::string& title, const std::string& text, Answers) override {
        questions.push_back(title + ": " + text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void DirectoryWarning() override { ++directoryWarnings; }
};

struct Start {
    std::string program, folder;
};

class RecordingSystem : public SystemServices {
  public:
    int screenWidth = 1280;
    int version = 0;
    std::string systemName = "Debian GNU/Linux 12 (bookworm)";
    std::map<std::string, std::string> environment;
    bool startSucceeds = true;
    std::string openFails; // the reason an open fails with; empty: it opens
    std::vector<Start> starts;
    std::vector<std::string> opened;

    int PrimaryScreenWidth() override { return screenWidth; }
    int SystemVersion() override { return version; }
    std::string SystemName() override { return systemName; }
    std::string Environment(const char* name) override {
        auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    }
    bool StartProgram(const std::filesystem::path& program,
                      const std::filesystem::path& workingFolder, std::string& reason) override {
        starts.push_back({program.string(), workingFolder.string()});
        if (!startSucceeds) reason = "Permission denied";
        return startSucceeds;
    }
    bool OpenLocal(const std::filesystem::path& path, std::string& reason) override {
        if (!openFails.empty()) {
            reason = openFails;
            return false;
        }
        opened.push_back(path.string());
        return true;
    }
};

} // namespace setwick::test
