// A PBEM campaign started and answered as two players do it, each at his own
// machine, on the scripted game with fixed seeds: two copies of the starter
// installation. Player 1 chooses PBEM CAMPAIGN, takes the set-up screen's
// defaults (Russia against Germany), buys his core force by clicks on the
// purchase screen, sets his password on the security menu, chooses slot 1
// and is told "SAVED IN SLOT 1". The file alone is mailed to the second
// installation, where player 2 finds it in the PBEM list, sets his own
// password, buys a core force worth player 1's and sends the file back;
// player 1 proves his password at the prompt the returned file opens with
// and reaches the first battle's purchase. Neither password shows on a
// frame, in a log or in any file.
#include "common/pngfile.h"
#include "common/testsupport/goldenpicture.h"
#include "common/testsupport/tempdir.h"
#include "common/testsupport/testpaths.h"
#include "tests/scriptedrun.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstPassword = "tiger7";
constexpr const char* kSecondPassword = "lynx42";
constexpr const char* kPbemFile = "PBEM Games/ZrEml001.dat";
constexpr const char* kSaved = "SAVED IN SLOT 1 >> now SEND TO OPPONENT!";

// The pictures kept with ZR_KEEP_SHOTS, and those compared with goldens:
// player 1's password typed on the security menu, his "SAVED IN SLOT"
// message, the second installation's PBEM list with the mailed game, player
// 2's password typed, and the prompt that asks player 1 for his password
// when the file comes back.
constexpr std::array kGoldens{"pbem_run_p1_password.png", "pbem_run_p1_saved.png",
                              "pbem_run_p2_list.png", "pbem_run_p2_password.png",
                              "pbem_run_p1_prompt.png"};
constexpr std::array kPbemCampaignShots{
    "pbem_run_p1_password.png", "pbem_run_p1_saved.png",    "pbem_run_p2_list.png",
    "pbem_run_p2_password.png", "pbem_run_p1_purchase.png", "pbem_run_p2_purchase.png",
    "pbem_run_p2_saved.png",    "pbem_run_p1_prompt.png",   "pbem_run_p1_battle.png"};

bool HoldsNoCase(const std::string& bytes, const std::string& word) {
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(bytes.begin(), bytes.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != bytes.end();
}

// The number after the last (or first) `label` in the log; -1 when absent.
int NumberAfter(const std::string& log, const std::string& label, bool last) {
    const std::size_t at = last ? log.rfind(label) : log.find(label);
    if (at == std::string::npos) return -1;
    return std::stoi(log.substr(at + label.size()));
}

class PbemCampaignScripted : public testing::Test {
  protected:
    zrtest::InstallationCopy first_, second_;
    zrtest::TempDir dir_;

    void SetUp() override {
        // A small first purchase: player 2's core force is worth what
        // player 1's cost.
        zrtest::SetPresetPoints(first_.folder.path(), 1500);
    }
    std::string Shot(const char* name) const {
        return zrtest::Pause(3) + "shot " + (dir_.path() / name).string() + "\n";
    }
    zrtest::RunResult Run(const fs::path& install, const std::string& script, int seed) const {
        return zrtest::RunScripted(dir_, script, "--seed " + std::to_string(seed), install);
    }
    // Player 1's first session, up to the main menu's campaign list.
    std::string FirstSession() const {
        return zrtest::Steps({"press CAMPAIGNS", "press PBEM CAMPAIGN", "await CONTINUE",
                              "press CONTINUE", "await DONE",
                              // A T-70 platoon and a rifle formation.
                              "press ARMOUR", "press #2", "press BUY", "press EXIT",
                              "press INFANTRY", "press #2", "press BUY", "press EXIT"}) +
               Shot("pbem_run_p1_purchase.png") +
               zrtest::Steps({"press DONE", "await Password", "press Password"}) +
               zrtest::TypedKeys(kFirstPassword) + Shot("pbem_run_p1_password.png") +
               "key Enter\n" +
               zrtest::Steps({"press Continue", "await CONTINUE", "press CONTINUE",
                              // Slot 1, the name offered, the note of the file to send.
                              "await #3", "press #3", "key Enter", "key Space", "await CONTINUE"}) +
               Shot("pbem_run_p1_saved.png") +
               zrtest::Steps(
                   {"press CONTINUE", "await CANCEL", "press CANCEL", "await EXIT", "press EXIT"});
    }
    // Player 2's session: the mailed game in the PBEM list, his password,
    // his core force (a rifle formation beside the headquarters).
    std::string SecondSession() const {
        return zrtest::Steps({"press SAVED GAMES", "press PBEM GAMES", "press #501"}) +
               Shot("pbem_run_p2_list.png") +
               zrtest::Steps({"press START", "await Password", "press Password"}) +
               zrtest::TypedKeys(kSecondPassword) + Shot("pbem_run_p2_password.png") +
               "key Enter\n" +
               zrtest::Steps({"press Continue", "await DONE", "press INFANTRY", "press #2",
                              "press BUY", "press EXIT"}) +
               Shot("pbem_run_p2_purchase.png") + zrtest::Steps({"press DONE", "await CONTINUE"}) +
               Shot("pbem_run_p2_saved.png") +
               zrtest::Steps({"press CONTINUE", "await EXIT", "press EXIT"});
    }
    // Player 1's next session, from the file mailed back: his password at
    // the prompt the load opens with, then the first battle's purchase,
    // whose EXIT leaves for the main menu with nothing saved.
    std::string ThirdSession() const {
        return zrtest::Steps(
                   {"press SAVED GAMES", "press PBEM GAMES", "press #501", "press START"}) +
               zrtest::Pause(5) + zrtest::TypedKeys(kFirstPassword) +
               Shot("pbem_run_p1_prompt.png") + "key Enter\n" + zrtest::Steps({"await DONE"}) +
               Shot("pbem_run_p1_battle.png") +
               zrtest::Steps({"press EXIT", "await EXIT", "press EXIT"});
    }
    // No file of either installation and nothing the game showed holds a
    // password.
    void ExpectPasswordsNowhere(const std::string& logs) const {
        for (const char* word : {kFirstPassword, kSecondPassword}) {
            EXPECT_FALSE(HoldsNoCase(zrtest::Shown(logs), word)) << word;
            for (const fs::path& root : {first_.folder.path(), second_.folder.path()})
                for (const auto& e : fs::recursive_directory_iterator(root)) {
                    if (e.is_regular_file()) {
                        EXPECT_FALSE(HoldsNoCase(zrtest::ReadText(e.path()), word))
                            << e.path() << ": " << word;
                    }
                }
        }
    }
};

} // namespace

TEST_F(PbemCampaignScripted, PlayerOneStartsTheCampaignAndPlayerTwoAnswersFromTheMailedFile) {
    const zrtest::RunResult one = Run(first_.folder.path(), FirstSession(), 11);
    ASSERT_EQ(one.exitCode, 0) << one.errors << one.log.substr(one.log.size() - 3000);
    const std::string shownOne = zrtest::Shown(one.log);
    std::size_t at = 0;
    for (const char* text :
         {"PBEM CAMPAIGN SET UP", "Russia  POINTS", "B>  T-70", "C>  Rifle", "battle phase 11 ",
          "SECURITY MENU", "Russia Player", "Enter Password Now", "PASSWORD: ******",
          "CHOOSE A PBEM SAVE SLOT FOR THIS GAME", "Send the file ZrEml001.dat", kSaved,
          "CAMPAIGN LIST"}) {
        at = shownOne.find(text, at);
        ASSERT_NE(at, std::string::npos) << text;
    }
    const int firstCost = NumberAfter(shownOne, "UNIT LIST  Cost ", true);
    EXPECT_GT(firstCost, 0);
    ASSERT_TRUE(fs::exists(first_.folder.path() / kPbemFile));

    // The file alone goes by mail, as the note says.
    fs::copy_file(first_.folder.path() / kPbemFile, second_.folder.path() / kPbemFile);
    const zrtest::RunResult two = Run(second_.folder.path(), SecondSession(), 12);
    zrtest::KeepShots(dir_, two, "pbem_run_p2.log", std::array<const char*, 0>{});
    zrtest::KeepShots(dir_, one, "pbem_run_p1.log", std::array<const char*, 0>{});
    ASSERT_EQ(two.exitCode, 0) << two.errors << two.log.substr(two.log.size() - 3000);
    const std::string shownTwo = zrtest::Shown(two.log);
    at = 0;
    for (const char* text :
         {"PBEM GAME LIST", "ZrEml001.dat", "battle enters phase 11", "SECURITY MENU",
          "Germany Player", "PASSWORD: ******", "Germany  POINTS", "battle phase 0 ", kSaved}) {
        at = shownTwo.find(text, at);
        ASSERT_NE(at, std::string::npos) << text;
    }
    // Player 2 is offered what player 1's force cost: the headquarters he
    // is given and the points left beside it.
    const int headquarters = NumberAfter(shownTwo, "UNIT LIST  Cost ", false);
    const int left = NumberAfter(shownTwo, "Germany  POINTS ", false);
    EXPECT_EQ(headquarters + left, firstCost);
    EXPECT_NE(zrtest::ReadText(second_.folder.path() / kPbemFile),
              zrtest::ReadText(first_.folder.path() / kPbemFile));
    EXPECT_EQ(shownOne.find("wrong password"), std::string::npos);
    EXPECT_EQ(shownTwo.find("wrong password"), std::string::npos);

    // The file goes back to player 1, who proves his password and reaches
    // the first battle's purchase; leaving it saves nothing.
    const std::string back = zrtest::ReadText(second_.folder.path() / kPbemFile);
    fs::copy_file(second_.folder.path() / kPbemFile, first_.folder.path() / kPbemFile,
                  fs::copy_options::overwrite_existing);
    const zrtest::RunResult three = Run(first_.folder.path(), ThirdSession(), 13);
    zrtest::KeepShots(dir_, three, "pbem_run_p1_again.log", kPbemCampaignShots);
    ASSERT_EQ(three.exitCode, 0) << three.errors << three.log.substr(three.log.size() - 3000);
    const std::string shownThree = zrtest::Shown(three.log);
    at = 0;
    for (const char* text : {"battle enters phase 0", "Russia player enter your password",
                             " ******\n", "Russia  SUPPORT POINTS", "PBEM GAME LIST"}) {
        at = shownThree.find(text, at);
        ASSERT_NE(at, std::string::npos) << text;
    }
    EXPECT_EQ(shownThree.find("wrong password"), std::string::npos);
    EXPECT_EQ(zrtest::ReadText(first_.folder.path() / kPbemFile), back);

    ExpectPasswordsNowhere(one.log + two.log + three.log);
    for (const char* name : kPbemCampaignShots)
        EXPECT_TRUE(zr::ReadPng(dir_.path() / name).has_value()) << name;
    for (const char* name : kGoldens) {
        const auto picture = zr::ReadPng(dir_.path() / name);
        ASSERT_TRUE(picture.has_value()) << name;
        zrtest::ExpectGoldenPicture(*picture, zrtest::SourceDir() / "game/tests/golden" / name);
    }
}
