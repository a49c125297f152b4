#include "common/safefile.h"
#include "data/battlestate.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/tests/gamefiletestsupport.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/tests/messageboxrecorder.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace {

// The game's salt as the scenario header holds it.
uint8_t* Salt() {
    return ScenarioHeaderBytes() + kPbemSaltOffset;
}

uint32_t RecordWord(const std::filesystem::path& store, int slot, int word) {
    std::FILE* f = std::fopen(store.c_str(), "rb");
    uint32_t v = 0;
    if (f) {
        std::fseek(f, slot * kSecurityRecordSize + word * 4, SEEK_SET);
        if (std::fread(&v, 4, 1, f) != 1) v = 0xFFFFFFFF;
        std::fclose(f);
    }
    return v;
}

class PbemStore : public GameFilesTest {
  protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        ScenarioHeaderBytes()[9] = 3;
        ScenarioHeaderBytes()[10] = 4;
        for (const auto* d : {&dir_, &other_}) {
            d->Write("game data/OObs/zrob003.obf", "german order of battle");
            d->Write("game data/OObs/zrob004.obf", "russian order of battle");
        }
    }
    void UseMachine(const zrtest::TempDir& d) {
        SetGameFolder(d.path());
        InitPbemSecurityFile();
    }
    // Carries the turn file from one machine to the other.
    void Send(const zrtest::TempDir& from, const zrtest::TempDir& to) {
        std::filesystem::create_directories(to.path() / "PBEM Games");
        std::filesystem::copy_file(from.path() / kFile, to.path() / kFile,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    int Load() {
        ClearBattleState();
        return ReadGameFile(6, kSlot, 0, &list_);
    }
    int Save() { return WriteGameFile(6, kSlot, 0, &list_); }
    // A game of two passwords set up and saved at player 1's first turn,
    // both players on this machine.
    void StartFirstTurnOnOneMachine() {
        SetPbemPassword(0, "alpha");
        SetPbemPassword(1, "bravo");
        UseMachine(dir_);
        ScenarioHeaderBytes()[8] = 6;
        UpdatePbemCounters(kSlot, 0, 0, 0);
        ScenarioHeaderBytes()[8] = 3;
        UpdatePbemCounters(kSlot, 0, 0, 0);
        ASSERT_EQ(Save(), 1);
    }
    static constexpr int kSlot = 5;
    static constexpr const char* kFile = "PBEM Games/ZrEml005.dat";
    zrtest::TempDir other_;
    SaveChunkList list_ = PbemGameChunkList();
};

} // namespace

TEST_F(PbemStore, NewStoreRecordValuesSizeAndTime) {
    InitPbemSecurityFile();
    auto store = dir_.path() / "Panevra.dll";
    EXPECT_EQ(std::filesystem::file_size(store), 250u * 1576u);
    const int words[] = {0, 2, 47, 135, 136, 269};
    const uint32_t values[] = {7, 107, 207, 307, 507, 407};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(RecordWord(store, 7, words[i]), values[i]) << words[i];
    EXPECT_LT(RecordWord(store, 7, 1), 200u);
    EXPECT_LT(RecordWord(store, 7, 46), 8u);
    struct stat st {};
    ASSERT_EQ(stat(store.c_str(), &st), 0);
    std::time_t t = st.st_mtime;
    std::tm local{};
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year + 1900, 2005);
    EXPECT_EQ(local.tm_mon + 1, 3);
    EXPECT_EQ(local.tm_mday, 9);
    EXPECT_EQ(local.tm_hour, 11);
    EXPECT_EQ(local.tm_min, 27);
    EXPECT_EQ(local.tm_sec, 20);

    // An existing store is kept.
    ASSERT_EQ(ReadSecurityRecord(7), 1);
    gSecurityRecord[0] = 4242;
    ASSERT_EQ(WriteSecurityRecord(7), 1);
    InitPbemSecurityFile();
    EXPECT_EQ(RecordWord(store, 7, 0), 4242u);
    EXPECT_EQ(ReadSecurityRecord(250), 0);
    EXPECT_EQ(ReadSecurityRecord(-1), 0);
}

// The noise of a record: its six values are kept, and its noise words are
// drawn in order, with the clock seed taken before word 46; records filled
// one after the other from the same seed get the same noise.
TEST_F(PbemStore, NoiseWordsAreDrawnInOrderAroundTheValues) {
    const int valueWords[] = {secword::kLoads1, secword::kQuits1, secword::kLoads2,
                              secword::kQuits2, secword::kFails1, secword::kFails2};
    uint32_t records[3][kSecurityRecordWords];
    SetRandomSeed(77);
    for (auto& r : records) {
        for (int w = 0; w < kSecurityRecordWords; ++w)
            r[w] = 900000u + static_cast<uint32_t>(w);
        FillSecurityNoise(r);
    }
    SetRandomSeed(77);
    for (int k = 0; k < 3; ++k) {
        const uint32_t* r = records[k];
        uint32_t expected[kSecurityRecordWords];
        for (int w = 0; w < kSecurityRecordWords; ++w)
            expected[w] = 900000u + static_cast<uint32_t>(w);
        expected[1] = Random(99) < 78 ? static_cast<uint32_t>(Random(87)) : 199u;
        for (int w = 3; w <= 45; ++w)
            expected[w] = static_cast<uint32_t>(Random(1000));
        SeedRandom();
        expected[46] = static_cast<uint32_t>(Random(8));
        for (int w = 48; w <= 134; ++w)
            expected[w] = static_cast<uint32_t>(Random(255));
        for (int w = 137; w <= 268; ++w)
            expected[w] = static_cast<uint32_t>(Random(127));
        for (int w = 270; w < kSecurityRecordWords; ++w)
            expected[w] = static_cast<uint32_t>(Random(128));
        for (int w = 0; w < kSecurityRecordWords; ++w)
            EXPECT_EQ(r[w], expected[w]) << "record " << k << " word " << w;
        for (int w : valueWords)
            EXPECT_EQ(r[w], 900000u + static_cast<uint32_t>(w)) << w;
    }
    for (int w = 46; w < kSecurityRecordWords; ++w)
        EXPECT_EQ(records[1][w], records[2][w]) << w;
}

TEST_F(PbemStore, PasswordsAreKeptAsDigests) {
    SetPbemPassword(0, "alpha");
    EXPECT_TRUE(PbemPasswordSet(0));
    EXPECT_FALSE(PbemPasswordSet(1));
    const uint8_t* stored = gEmail.password[0];
    EXPECT_EQ(::memmem(stored, 10, "alpha", 5), nullptr) << "the text is not stored";
    EXPECT_TRUE(CheckPbemPassword(0, "alpha"));
    EXPECT_TRUE(CheckPbemPassword(0, "ALPHA")) << "letters count without their case";
    EXPECT_TRUE(CheckPbemPassword(0, "AlPhA"));
    EXPECT_FALSE(CheckPbemPassword(0, "alphb"));
    EXPECT_FALSE(CheckPbemPassword(0, ""));
    EXPECT_FALSE(CheckPbemPassword(1, "alpha"));
    SetPbemPassword(1, "alpha");
    EXPECT_NE(std::memcmp(gEmail.password[0], gEmail.password[1], 10), 0)
        << "one password gives the two players different digests";
    SetPbemPassword(1, "");
    EXPECT_FALSE(PbemPasswordSet(1));
}

// Player 1's password "alpha" as files written before keep it: the keyed
// BLAKE2b of the player and the folded text under the default password key.
constexpr uint8_t kOldAlpha[kPbemPasswordBytes] = {0xF1, 0xD3, 0x0B, 0x63, 0x4F,
                                                   0x54, 0x7E, 0xF6, 0x07, 0xE5};

TEST_F(PbemStore, DigestsTakeTheSlowFormAndCheckWithoutCase) {
    ASSERT_TRUE(SetPbemPassword(0, "Alpha"));
    EXPECT_EQ(gEmail.password[0][0], kPbemDigestMark);
    EXPECT_NE(std::memcmp(gEmail.password[0], kOldAlpha, 10), 0);
    struct Case {
        int player;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {0, "alpha", true},   {0, "ALPHA", true}, {0, "aLpHa", true},  {0, "alph", false},
        {0, "alphaa", false}, {0, "", false},     {0, nullptr, false}, {1, "alpha", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckPbemPassword(c.player, c.typed), c.right)
            << c.player << " " << (c.typed ? c.typed : "(null)");
    uint8_t again[kPbemPasswordBytes];
    ASSERT_TRUE(DigestPbemPassword(0, "ALPHA", again));
    EXPECT_EQ(std::memcmp(again, gEmail.password[0], 10), 0) << "one digest for one password";
}

// Player 1's password "alpha" as files of the slow form written before each
// game had its own salt keep it: one salt for every game with the default key.
constexpr uint8_t kSharedSaltAlpha[kPbemPasswordBytes] = {0xA2, 0xBA, 0x0C, 0x44, 0x66,
                                                          0xC0, 0x5D, 0x98, 0x3C, 0xA3};

// A digest of either older form (the fast keyed one, the slow one with the
// salt every game shared) still checks once, and a right password stores it
// again in the new form, which the next save keeps; a wrong one fails in
// both forms and changes nothing.
TEST_F(PbemStore, AnOldDigestStillChecksAndTheNextSaveKeepsTheSlowForm) {
    uint8_t old[kPbemPasswordBytes];
    LegacyPbemDigest(0, "ALPHA", old);
    ASSERT_EQ(std::memcmp(old, kOldAlpha, 10), 0) << "the older digest is the one files hold";
    ASSERT_TRUE(SharedSaltPbemDigest(0, "ALPHA", old));
    ASSERT_EQ(std::memcmp(old, kSharedSaltAlpha, 10), 0)
        << "the older slow digest is the one files hold";

    for (const uint8_t* form : {kOldAlpha, kSharedSaltAlpha}) {
        const char* what = form == kOldAlpha ? "fast keyed form" : "slow form of the shared salt";
        StartFirstTurnOnOneMachine();
        std::memcpy(gEmail.password[0], form, 10);
        ASSERT_EQ(Save(), 1);
        ASSERT_EQ(Load(), 1);
        ASSERT_EQ(std::memcmp(gEmail.password[0], form, 10), 0) << what;
        EXPECT_FALSE(CheckPbemPassword(0, "bravo")) << what;
        EXPECT_EQ(std::memcmp(gEmail.password[0], form, 10), 0)
            << what << ": a wrong one changes nothing";
        EXPECT_TRUE(CheckPbemPassword(0, "Alpha")) << what;
        EXPECT_EQ(gEmail.password[0][0], kPbemDigestMark) << what;
        EXPECT_NE(std::memcmp(gEmail.password[0], form, 10), 0) << what;
        EXPECT_TRUE(CheckPbemPassword(1, "bravo")) << what << ": the other player's still checks";

        ASSERT_EQ(Save(), 1);
        ASSERT_EQ(Load(), 1);
        EXPECT_EQ(gEmail.password[0][0], kPbemDigestMark) << what;
        EXPECT_TRUE(CheckPbemPassword(0, "alpha")) << what;
        EXPECT_FALSE(CheckPbemPassword(0, "bravo")) << what;
        EXPECT_TRUE(CheckPbemPassword(1, "bravo")) << what;
    }
}

// Two games with the same passwords keep different digests: each game draws
// a salt of its own when its first password is set, keeps it while a
// password salted by it is set, and carries it in its file.
TEST_F(PbemStore, EveryGameSaltsItsPasswordsItsOwnWay) {
    struct Game {
        uint8_t password[2][kPbemPasswordBytes];
        uint8_t salt[kPbemSaltSize];
    };
    Game games[2];
    for (Game& g : games) {
        ClearBattleState();
        BringHeaderFieldsIn();
        ASSERT_TRUE(SetPbemPassword(0, "alpha"));
        ASSERT_TRUE(SetPbemPassword(1, "alpha"));
        std::memcpy(g.password, gEmail.password, sizeof g.password);
        std::memcpy(g.salt, Salt(), sizeof g.salt);
    }
    for (int player : {0, 1})
        EXPECT_NE(std::memcmp(games[0].password[player], games[1].password[player], 10), 0)
            << "player " << player << ": one password, two games, two digests";
    EXPECT_NE(std::memcmp(games[0].salt, games[1].salt, sizeof games[0].salt), 0);

    // The second game's digests check with its own salt only.
    EXPECT_TRUE(CheckPbemPassword(0, "alpha"));
    EXPECT_TRUE(CheckPbemPassword(1, "alpha"));
    std::memcpy(Salt(), games[0].salt, sizeof games[0].salt);
    EXPECT_FALSE(CheckPbemPassword(0, "alpha")) << "another game's salt";
    std::memcpy(Salt(), games[1].salt, sizeof games[1].salt);

    // A player who changes his password keeps the salt the other's digest needs.
    ASSERT_TRUE(SetPbemPassword(0, "charlie"));
    EXPECT_EQ(std::memcmp(Salt(), games[1].salt, sizeof games[1].salt), 0);
    EXPECT_TRUE(CheckPbemPassword(1, "alpha"));
    EXPECT_TRUE(CheckPbemPassword(0, "charlie"));

    // The salt travels in the game's file.
    UseMachine(dir_);
    ASSERT_EQ(Save(), 1);
    ASSERT_EQ(Load(), 1);
    EXPECT_TRUE(CheckPbemPassword(0, "charlie"));
    EXPECT_TRUE(CheckPbemPassword(1, "alpha"));
    EXPECT_FALSE(CheckPbemPassword(1, "charlie"));
}

// Setting a password changes, of everything a PBEM game's file holds, only
// the player's 10 bytes of gEmail and the game's salt in the scenario
// header: every chunk keeps its id, its size and its other bytes.
TEST_F(PbemStore, APasswordChangesNoOtherByteOfTheFile) {
    FillBattleState(7);
    // Both players' passwords of a file written before: the first set in
    // the new form draws the game's salt.
    std::memcpy(gEmail.password[0], kOldAlpha, 10);
    std::memcpy(gEmail.password[1], kSharedSaltAlpha, 10);
    std::memset(Salt(), 0, kPbemSaltSize);
    const std::vector<uint8_t> before = GameFileImageOf(6, &list_);
    ASSERT_TRUE(SetPbemPassword(0, "alpha"));
    const std::vector<uint8_t> after = GameFileImageOf(6, &list_);
    std::vector<StagedChunk> a, b;
    ASSERT_EQ(StageGameFileImage(before, gSaveChunkTable, list_, a), GameFileReadError::None);
    ASSERT_EQ(StageGameFileImage(after, gSaveChunkTable, list_, b), GameFileReadError::None);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t c = 0; c < a.size(); ++c) {
        ASSERT_EQ(a[c].id, b[c].id);
        ASSERT_EQ(a[c].produced, b[c].produced) << "chunk " << a[c].id;
        for (std::size_t i = 0; i < std::size_t(a[c].produced); ++i) {
            const bool password = a[c].id == 33 && i >= 4 && i < 14;
            const bool salt =
                a[c].id == 37 && i >= kPbemSaltOffset && i < kPbemSaltOffset + kPbemSaltSize;
            if (!password && !salt) {
                EXPECT_EQ(a[c].bytes[i], b[c].bytes[i]) << "chunk " << a[c].id << " byte " << i;
            }
        }
    }
    EXPECT_NE(std::memcmp(Salt(), std::array<uint8_t, 16>{}.data(), 16), 0);
}

TEST_F(PbemStore, ReloadingAnOldTurnGives1ThenTheOpponent10Once) {
    const zrtest::TempDir& a = dir_;   // player 1's machine
    const zrtest::TempDir& b = other_; // player 2's machine
    SetPbemPassword(0, "alpha");
    SetPbemPassword(1, "bravo");

    // Player 1 finishes his set-up.
    UseMachine(a);
    ScenarioHeaderBytes()[8] = 6;
    UpdatePbemCounters(kSlot, 0, 0, 0);
    ASSERT_EQ(Save(), 1);
    Send(a, b);

    // Player 2 deploys and hands the first turn back.
    UseMachine(b);
    ASSERT_EQ(Load(), 1);
    ScenarioHeaderBytes()[8] = 1;
    UpdatePbemCounters(kSlot, 1, 0, 0);
    ScenarioHeaderBytes()[8] = 3;
    ASSERT_EQ(Save(), 1);
    Send(b, a);

    UseMachine(a);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOk);
    auto oldCopy = FileBytes(kFile);
    UpdatePbemCounters(kSlot, 0, 1, 0); // player 1 starts his turn: the file is saved
    ASSERT_EQ(Save(), 1);

    // ... and then loads the copy taken before that start.
    WriteBytes(kFile, oldCopy);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemCountersDisagree);
    EXPECT_EQ(gPbemState.fails[0], 1);
    EXPECT_EQ(RecordWord(a.path() / "Panevra.dll", kSlot, secword::kFails1), 1u);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(gPbemBlock.fails1, 1) << "the check saved the game again";
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOk);

    // Player 1 ends his turn.
    ScenarioHeaderBytes()[8] = 4;
    UpdatePbemCounters(kSlot, 0, 0, 1);
    ASSERT_EQ(Save(), 1);
    Send(a, b);

    UseMachine(b);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOpponentReloaded);
    UpdatePbemCounters(kSlot, 1, 1, 0); // player 2 starts his turn
    ASSERT_EQ(Save(), 1);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOk) << "the opponent's reload is reported once";

    // The report names the slot, the turn's player and both folders.
    std::string report = zrtest::ReadText(b.path() / "PBEMPaths.txt");
    EXPECT_NE(report.find("Game         save slot : 5\n"), std::string::npos);
    EXPECT_NE(report.find("Current Player         : Player 2\n"), std::string::npos);
    EXPECT_NE(report.find("Player 1     directory : " + a.path().string() + "\n"),
              std::string::npos);
    EXPECT_NE(report.find("Player 2     directory : " + b.path().string() + "\n"),
              std::string::npos);
}

TEST_F(PbemStore, ResultCodesOfTheChecks) {
    StartFirstTurnOnOneMachine();
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOk);

    EXPECT_EQ(CheckPbemSecurity(250), kPbemUnknown);
    EXPECT_EQ(CheckPbemSecurity(-1), kPbemUnknown);
    EXPECT_EQ(CheckPbemSecurity(kSlot + 1), kPbemWrongSlot);

    dir_.Write("game data/OObs/zrob004.obf", "russian order of battle, edited");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOob2Changed);
    std::filesystem::remove(dir_.path() / "game data/OObs/zrob004.obf");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOob2Missing);
    dir_.Write("game data/OObs/zrob004.obf", "russian order of battle");
    dir_.Write("game data/OObs/zrob003.obf", "GERMAN order of battle");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOob1Changed);
    std::filesystem::remove(dir_.path() / "game data/OObs/zrob003.obf");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOob1Missing);
    dir_.Write("game data/OObs/zrob003.obf", "german order of battle");

    // Basic mode checks only the order-of-battle files.
    gPBEMMode = kPbemModeBasic;
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemBasicOk);
    dir_.Write("game data/OObs/zrob003.obf", "changed");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemOob1Changed);
    EXPECT_NE(PbemBasicWarning(kPbemOob1Changed), nullptr);
    EXPECT_EQ(PbemBasicWarning(kPbemOob1Missing), nullptr) << "a missing file shows nothing";
    gPBEMMode = 0;
    dir_.Write("game data/OObs/zrob003.obf", "german order of battle");

    // The game moved to another folder.
    std::filesystem::copy(dir_.path(), other_.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    SetGameFolder(other_.path());
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemPath1Changed);

    // Without a store every full check gives 999.
    std::filesystem::remove(other_.path() / "Panevra.dll");
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemUnknown);
    EXPECT_STREQ(PbemCheckMessage(kPbemUnknown), "Security - Cause unknown\n");
    EXPECT_EQ(PbemCheckMessage(kPbemOk), nullptr);
}

TEST_F(PbemStore, FoldersFromAFileAreBoundedAndTerminated) {
    SetPbemPassword(0, "alpha");
    std::memset(gPbemBlock.folder1, 'F', sizeof gPbemBlock.folder1);
    std::memset(gPbemBlock.folder2, 'G', sizeof gPbemBlock.folder2);
    gPbemBlock.slot = kSlot;
    StorePbemSecurityBlock(kSlot);
    EXPECT_EQ(strnlen(gPbemState.folder[0], kPbemFolderSize), 255u);
    EXPECT_EQ(strnlen(gPbemState.folder[1], kPbemFolderSize), 255u);

    // An installation folder longer than the field is cut to it.
    std::string deep = (dir_.path() / std::string(200, 'd') / std::string(100, 'e')).string();
    std::filesystem::create_directories(deep);
    SetGameFolder(deep);
    char folder[kPbemFolderSize];
    CurrentGameFolder(folder);
    EXPECT_EQ(strnlen(folder, sizeof folder), 255u);
}

TEST_F(PbemStore, ShortStoresGiveNoRecord) {
    InitPbemSecurityFile();
    auto store = dir_.path() / "Panevra.dll";
    for (std::uintmax_t size : {0u, 100u, 7u * 1576u + 1575u, 8u * 1576u}) {
        std::filesystem::resize_file(store, size);
        bool whole = size >= 8u * 1576u;
        EXPECT_EQ(ReadSecurityRecord(7), whole ? 1 : 0) << size;
        if (!whole) {
            for (uint32_t w : gSecurityRecord)
                ASSERT_EQ(w, 0u);
        }
    }
    // Writing a record into a short store fills the missing records with zeros and noise.
    ASSERT_EQ(ReadSecurityRecord(2), 1);
    ASSERT_EQ(WriteSecurityRecord(200), 1);
    EXPECT_EQ(std::filesystem::file_size(store), 250u * 1576u);
}

// The recount after a reloaded turn writes the store and the game file: on a
// full disk each is named once, both keep their old bytes, and the check
// still reports the reload. A start of turn that cannot record its counters
// names the store too.
TEST_F(PbemStore, RecountWritesThatFailAreNamedAndChangeNoFile) {
    StartFirstTurnOnOneMachine();
    const auto oldCopy = FileBytes(kFile);
    UpdatePbemCounters(kSlot, 0, 1, 0);
    ASSERT_EQ(Save(), 1);
    WriteBytes(kFile, oldCopy);
    ASSERT_EQ(Load(), 1);
    const auto store = FileBytes("Panevra.dll");

    MessageBoxRecorder boxes;
    zr::SimulateWriteError(ENOSPC);
    EXPECT_EQ(CheckPbemSecurity(kSlot), kPbemCountersDisagree);
    EXPECT_EQ(boxes.Shown(),
              (std::vector<std::string>{"File Error: Could not write Panevra.dll",
                                        "File Error: Could not write PBEM Games/ZrEml005.dat"}));
    EXPECT_EQ(FileBytes("Panevra.dll"), store);
    EXPECT_EQ(FileBytes(kFile), oldCopy);

    boxes.Clear();
    UpdatePbemCounters(kSlot, 0, 1, 0);
    zr::SimulateWriteError(0);
    EXPECT_EQ(boxes.Shown(), std::vector<std::string>{"File Error: Could not write Panevra.dll"});
    EXPECT_EQ(FileBytes("Panevra.dll"), store);
}
