// The scenario utility's core on a copy of the starter installation: the
// game started as Scurran starts it, and scenarios written by the game's own
// writer into slots of the copy.
#pragma once

#include "common/testsupport/tempdir.h"
#include "scenutil/core/fixerstate.h"
#include "scenutil/core/scurranui.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace scurrantest {

// Copies the starter installation into `folder`.
void CopyStarterInstallation(const std::filesystem::path& folder);

// A scenario of `units` units, in use on both sides (Germany against the
// USA, June 1944, 20 turns), made from their orders of battle, written to
// the slot by the game's writer, its comment holding `title`.
bool WriteTestScenario(int slot, const std::string& title, int units = 4);
// A comment file of exactly these bytes.
void WriteCommentBytes(int slot, const std::string& bytes);

// Every byte of the unit, leader and formation tables and the scenario header.
std::vector<uint8_t> UnitTables();

// Answers questions from a queue (OK once it runs dry) and records every box
// as "title: text".
class RecordingUi : public scurran::ScurranUi {
  public:
    std::deque<bool> answers;
    std::vector<std::string> boxes;
    std::vector<std::string> errors; // the boxes shown as errors, again
    void Message(const std::string& title, const std::string& text) override {
        boxes.push_back(title + ": " + text);
    }
    void Error(const std::string& title, const std::string& text) override {
        Message(title, text);
        errors.push_back(title + ": " + text);
    }
    bool Ask(const std::string& title, const std::string& text) override {
        boxes.push_back(title + ": " + text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

class ScurranInstallation : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path Path(const std::string& relative) const { return dir_.path() / relative; }
    std::string Bytes(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    zrtest::TempDir dir_;
    std::unique_ptr<scurran::FixerState> state_ = std::make_unique<scurran::FixerState>();
    RecordingUi ui_;
};

} // namespace scurrantest
