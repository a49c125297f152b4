// The turn recorder on the scripted back end in a copy of the starter
// installation: what a recording holds, a replay into cleared tables, the
// checks a replay makes on a recording from outside, the playback of the
// other side's turn and the two text-file helpers.
#include "battle/rules/turnrecorder.h"
#include "battle/screens/turnreplay.h"

#include "data/leader.h"
#include "data/maprecords.h"
#include "data/recordertables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/input.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/mapview/mapview.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/waits.h"
#include "shell/tests/shelltestsupport.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Tables() {
    std::vector<uint8_t> bytes;
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    add(gUnit, sizeof gUnit);
    add(gLoc, sizeof gLoc);
    add(gLeader, sizeof gLeader);
    add(&gUnitCount, sizeof gUnitCount);
    return bytes;
}

class TurnRecorder : public ShellGame {
  protected:
    void SetUp() override {
        Start("");
        gMaxX = gMaxY = 40;
        for (int c = 0; c < kRecorderChannels; ++c)
            CloseRecorderChannel(c);
        gRecorderEnabled = 1;
        gScenario.recorderSide = -1;
        InstallRecorder(TurnRecorderService());
        // Units of a nation without an order of battle keep their weapons
        // when a replay reads them again.
        ClearAllUnits();
        for (int i = 0; i < 6; ++i) {
            const int u = AllocateUnit(i % 2);
            gUnit[u].inUse = 1;
            gUnit[u].side = uint8_t(i % 2);
            gUnit[u].nation = 0;
            gUnit[u].men = uint8_t(5 + i);
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit %hu", uint16_t(i));
            gLoc[u].side = int16_t(i % 2);
            gLoc[u].sprite[0] = int16_t(100 + i);
            PlaceObject(u, 3 + i, 4 + i);
            gLeader[u].inUse = 1;
            gLeader[u].rank = uint8_t(i);
        }
        CountUnits(-1);
    }
    void TearDown() override {
        HookTextRecording(0);
        InstallRecorder(RecorderService{});
        for (int c = 0; c < kRecorderChannels; ++c)
            CloseRecorderChannel(c);
        ShellGame::TearDown();
    }
    // Opens channel 0 recording, with the capacity given.
    static void Record(int32_t capacity = kRecorderBufferSize) {
        ASSERT_TRUE(OpenRecorderChannel(capacity, 0, 1));
    }
    // Writes raw bytes as channel 0's recording.
    static void RawRecording(const std::vector<uint8_t>& bytes) {
        CloseRecorderChannel(0);
        ASSERT_TRUE(OpenRecorderChannel(std::max(int32_t(1 << 16), int32_t(bytes.size())), 0, 0));
        std::memcpy(gRecBuffer[0], bytes.data(), bytes.size());
        gRecChannel[0].writePos = int32_t(bytes.size());
        gRecChannel[0].readPos = 0;
    }
    static void Add32(std::vector<uint8_t>& b, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    }
    static void Add16(std::vector<uint8_t>& b, int32_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
};

TEST_F(TurnRecorder, SnapshotAndEventsReplayIntoClearedTablesExactly) {
    Record();
    RecordSnapshot();
    SetRandomSeed(7);
    for (int e = 0; e < 100; ++e) {
        const int u = Random(6);
        switch (e % 3) {
        case 0:
            gUnit[u].men = uint8_t(Random(20));
            gUnit[u].status = uint8_t(Random(4));
            RecordEvent(kEventUnit, u);
            break;
        case 1:
            PlaceObject(u, 1 + Random(30), 1 + Random(30));
            RecordEvent(kEventLocation, u);
            break;
        default:
            gLeader[u].rally = uint8_t(Random(100));
            RecordEvent(kEventLeader, u);
            break;
        }
    }
    const std::vector<uint8_t> present = Tables();
    ClearAllUnits();
    SetRecorderPositions(0, -1, 0);
    PauseRecording(0);
    EXPECT_GT(ReplayEvents(0, kRecorderBufferSize), 6 + 6 + 6 + 100);
    EXPECT_EQ(Tables(), present);
    EXPECT_EQ(+gRecChannel[0].readPos, +gRecChannel[0].writePos);
}

TEST_F(TurnRecorder, NothingIsRecordedWhileReplayingPausedOrClosed) {
    RecordEvent(kEventSound, 4); // no channel open
    Record();
    PauseRecording(0);
    RecordEvent(kEventSound, 4);
    EXPECT_EQ(+gRecChannel[0].writePos, 0);
    ResumeRecording(0);
    gReplaying = 1;
    RecordEvent(kEventSound, 4);
    gReplaying = 0;
    EXPECT_EQ(+gRecChannel[0].writePos, 0);
    RecordEvent(kEventSound, 4);
    EXPECT_EQ(+gRecChannel[0].writePos, 6);
    // Out-of-table indices and unrecorded types leave no bytes.
    for (int type : {kEventUnit, kEventLeader})
        RecordEvent(type, 1000);
    RecordEvent(kEventLocation, kMaxObjects);
    RecordEvent(kEventTable, 3);
    RecordEvent(kEventIcon, 3);
    EXPECT_EQ(+gRecChannel[0].writePos, 6);
    // A wait answers its time whether or not it is recorded.
    EXPECT_EQ(RecordEvent(kEventDelay, 250), 250);
}

TEST_F(TurnRecorder, AnEventThatWouldReachTheCapacityIsDropped) {
    // Two sounds of 6 bytes: 12 bytes reach a 12-byte channel exactly.
    Record(12);
    RecordEvent(kEventSound, 1);
    RecordEvent(kEventSound, 2);
    EXPECT_EQ(+gRecChannel[0].writePos, 6);
    // A shorter event after it may still fit, but never half an event.
    RecordEvent(kEventRefresh, 3);
    EXPECT_EQ(+gRecChannel[0].writePos, 6);
    CloseRecorderChannel(0);
    Record(13);
    RecordEvent(kEventSound, 1);
    RecordEvent(kEventSound, 2);
    EXPECT_EQ(+gRecChannel[0].writePos, 12);
}

TEST_F(TurnRecorder, TextsOfPanesOneToNineAreRecordedAndReplayed) {
    Record();
    HookTextRecording(1);
    gTextColourTables[0][9] = 12;
    DrawTextRaw(gPaneTable[0], 5, 5, gTextColourTables[0], "screen text");
    EXPECT_EQ(+gRecChannel[0].writePos, 0);
    DrawTextRaw(gPaneTable[3], 8, 2, gTextColourTables[0], "HIT ON TIGER");
    EXPECT_EQ(+gRecChannel[0].writePos, 4 + 10 + 12);
    FillPaneRecorded(3, 7);
    RefreshDisplayFor(3);
    EXPECT_EQ(+gRecChannel[0].writePos, 26 + 8 + 6);
    HookTextRecording(0);
    // Replayed in another colour setting, the text is drawn again and the
    // colour put back.
    gTextColourTables[0][9] = 1;
    SetRecorderPositions(0, -1, 0);
    PauseRecording(0);
    std::vector<std::string> drawn;
    static std::vector<std::string>* sink;
    sink = &drawn;
    SetTextHook([](const GfxPane*, int32_t, int32_t, const uint8_t* table, const char* text) {
        sink->push_back(std::string(text) + "/" + std::to_string(table[9]));
    });
    EXPECT_EQ(ReplayEvents(0, 100), 3);
    SetTextHook(nullptr);
    EXPECT_EQ(drawn, std::vector<std::string>{"HIT ON TIGER/12"});
    EXPECT_EQ(+gTextColourTables[0][9], 1);
}

// The texts shown, and the pane fills, refreshes and waits that pace them,
// are recorded only between HookTextRecording(1) and (0), and only through
// an installed recorder; a test's own text hook goes on seeing every text.
TEST_F(TurnRecorder, TextsFillsRefreshesAndWaitsAreRecordedOnlyWhileTextsAreTaken) {
    Record();
    gDisplayDelays = 1;
    static int seen;
    seen = 0;
    SetTextHook([](const GfxPane*, int32_t, int32_t, const uint8_t*, const char*) { ++seen; });
    auto show = [] {
        DrawTextRaw(gPaneTable[3], 8, 2, gTextColourTables[0], "HIT");
        FillPaneRecorded(3, 7);
        RefreshDisplayFor(3);
        return WaitMs(20);
    };
    show();
    EXPECT_FALSE(RecorderTakesTexts());
    EXPECT_EQ(+gRecChannel[0].writePos, 0);
    HookTextRecording(1);
    EXPECT_TRUE(RecorderTakesTexts());
    EXPECT_EQ(show(), 20);
    constexpr int kText = 4 + 10 + 3, kFill = 4 + 4, kRefresh = 4 + 2, kDelay = 4 + 4;
    EXPECT_EQ(+gRecChannel[0].writePos, kText + kFill + kRefresh + kDelay);
    HookTextRecording(0);
    show();
    EXPECT_EQ(+gRecChannel[0].writePos, kText + kFill + kRefresh + kDelay);
    InstallRecorder(RecorderService{});
    HookTextRecording(1);
    EXPECT_FALSE(RecorderTakesTexts());
    show();
    EXPECT_EQ(+gRecChannel[0].writePos, kText + kFill + kRefresh + kDelay);
    SetTextHook(nullptr);
    EXPECT_EQ(seen, 4);
}

TEST_F(TurnRecorder, AReplayStopsAtTheEndOrAtAnythingItCannotTrust) {
    const std::vector<uint8_t> before = Tables();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int performed;
        bool toEnd; // the read position moved to the write position
    };
    auto sound = [this](std::vector<uint8_t>& b) {
        Add32(b, kEventSound);
        Add16(b, 3);
    };
    std::vector<Case> cases;
    {
        std::vector<uint8_t> b;
        sound(b);
        Add32(b, kEventEnd);
        sound(b);
        cases.push_back({"type 0 stops at once", b, 1, false});
    }
    {
        std::vector<uint8_t> b;
        sound(b);
        Add32(b, kEventTypes);
        sound(b);
        cases.push_back({"a type past the table stops and skips to the end", b, 1, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventTable);
        Add16(b, 1);
        b.resize(b.size() + 200, 0xAB);
        cases.push_back({"a global table is never taken", b, 0, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventUnit);
        Add16(b, 1000);
        b.resize(b.size() + sizeof(UnitRecord), 0x11);
        cases.push_back({"a unit outside the table", b, 0, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventLocation);
        Add16(b, 2);
        b.resize(b.size() + 10, 0x22);
        cases.push_back({"an event cut short by the end of the recording", b, 0, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventText);
        for (int v : {3, 0, 0, 1, 400})
            Add16(b, v);
        b.resize(b.size() + 400, 'x');
        cases.push_back({"a text longer than 255", b, 0, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventText);
        for (int v : {12, 0, 0, 1, 2})
            Add16(b, v);
        b.push_back('o');
        b.push_back('k');
        cases.push_back({"a pane outside 1..9", b, 0, true});
    }
    {
        std::vector<uint8_t> b;
        Add32(b, kEventMapRedraw);
        Add16(b, 500);
        Add16(b, 3);
        cases.push_back({"a view origin off the map", b, 0, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawRecording(c.bytes);
        EXPECT_EQ(ReplayEvents(0, 100), +c.performed);
        if (c.toEnd)
            EXPECT_EQ(+gRecChannel[0].readPos, +gRecChannel[0].writePos);
        else
            EXPECT_LT(+gRecChannel[0].readPos, +gRecChannel[0].writePos);
        EXPECT_EQ(Tables(), before);
        EXPECT_EQ(gReplaying, 0);
    }
}

// A hex the turn brought into view is recorded as the hex, and the replay
// brings it into view on its own screen; a hex off the map (a cursor never
// placed) is shown from the map's nearest hex instead of ending the replay.
TEST_F(TurnRecorder, ShownHexesAreRecordedAsHexesAndReplayEvenOffTheMap) {
    Record();
    gDisplayDelays = 1;
    CentreMapOn(30, 20, 1, 0);
    std::vector<uint8_t> expected;
    Add32(expected, kEventShowHex);
    for (int v : {30, 20, 1})
        Add16(expected, v);
    EXPECT_EQ(std::vector<uint8_t>(gRecBuffer[0], gRecBuffer[0] + gRecChannel[0].writePos),
              expected);
    std::vector<uint8_t> b = expected;
    Add32(b, kEventShowHex);
    for (int v : {500, -3, 0})
        Add16(b, v);
    Add32(b, kEventSound);
    Add16(b, 5);
    RawRecording(b);
    EXPECT_EQ(ReplayEvents(0, 10), 3);
    EXPECT_EQ(+gRecChannel[0].readPos, +gRecChannel[0].writePos);
}

TEST_F(TurnRecorder, RecordedWaitsAreHeldToFiveSeconds) {
    std::vector<uint8_t> b;
    Add32(b, kEventDelay);
    Add32(b, 100000);
    Add32(b, kEventDelay);
    Add32(b, -20);
    RawRecording(b);
    gDisplayDelays = 1;
    EXPECT_EQ(ReplayEvents(0, 10), 2);
    const std::string log = Log();
    EXPECT_NE(log.find("wait 5000"), std::string::npos) << log;
    EXPECT_EQ(log.find("wait 100000"), std::string::npos);
}

// A recording of nothing but long waits, as a turn file could bring it,
// plays for a bounded time: its waits together stop at the replay's limit
// and the events go on without them; more events than a 16-bit count holds
// are counted, and the count stops at the most asked for.
TEST_F(TurnRecorder, AReplaysWaitingIsBoundedAndItsCountIsExact) {
    std::vector<uint8_t> b;
    for (int i = 0; i < 40000; ++i) {
        Add32(b, kEventDelay);
        Add32(b, 5000);
    }
    RawRecording(b);
    gDisplayDelays = 1;
    ReplayLimits limits;
    limits.mostWaitMs = 12000;
    EXPECT_EQ(ReplayEvents(0, 40000, limits), 40000);
    std::istringstream log(Log());
    long waited = 0;
    for (std::string line; std::getline(log, line);)
        if (line.rfind("wait ", 0) == 0) waited += std::stol(line.substr(5));
    EXPECT_EQ(waited, 12000);
    SetRecorderPositions(0, -1, 0);
    limits.mostWaitMs = 0;
    EXPECT_EQ(ReplayEvents(0, 33000, limits), 33000);
}

// Esc or a click ends a replay the player watches after the event in
// progress, and the rest of the recording is not played; the restore of the
// present, which takes no input, plays on.
TEST_F(TurnRecorder, EscOrAClickEndsAWatchedReplay) {
    std::vector<uint8_t> b;
    for (int i = 0; i < 10; ++i) {
        Add32(b, kEventSound);
        Add16(b, 5);
    }
    struct Case {
        const char* name;
        bool watched;
        int key;
        bool click;
        int performed;
    } cases[] = {{"Esc", true, 27, false, 1},
                 {"a click", true, 0, true, 1},
                 {"another key", true, 'a', false, 10},
                 {"Esc at a restore", false, 27, false, 10}};
    for (const Case& c : cases) {
        RawRecording(b);
        gLastKey = int16_t(c.key);
        gLeftClick = c.click;
        ReplayLimits limits;
        limits.endOnInput = c.watched;
        EXPECT_EQ(ReplayEvents(0, 100, limits), c.performed) << c.name;
        EXPECT_EQ(+gRecChannel[0].readPos, +gRecChannel[0].writePos) << c.name;
        gLastKey = 0;
        ClearMouseClicks();
    }
}

TEST_F(TurnRecorder, DamagedRecordingsNeverReadPastWhatWasRecorded) {
    // Seeded noise, and real recordings cut at every length and bit-flipped.
    Record();
    RecordSnapshot();
    RecordEvent(kEventSound, 5);
    const std::vector<uint8_t> real(gRecBuffer[0], gRecBuffer[0] + gRecChannel[0].writePos);
    SetRandomSeed(3);
    for (int run = 0; run < 200; ++run) {
        std::vector<uint8_t> bytes = real;
        bytes.resize(std::size_t(Random(int(real.size()))));
        for (int flips = Random(8); flips > 0 && !bytes.empty(); --flips)
            bytes[std::size_t(Random(int(bytes.size())))] ^= uint8_t(1 << Random(8));
        RawRecording(bytes);
        ReplayEvents(0, 100000);
        ASSERT_LE(+gRecChannel[0].readPos, +gRecChannel[0].writePos);
        ASSERT_EQ(gReplaying, 0);
    }
}

TEST_F(TurnRecorder, ATurnRecordingRewindsItsOwnChannelOnly) {
    StartTurnRecording(0);
    ASSERT_EQ(+gRecChannel[0].open, 1);
    const int32_t snapshot = gRecChannel[0].writePos;
    EXPECT_GT(snapshot, 0);
    EXPECT_EQ(+gScenario.recorderSide, 0);
    RecordEvent(kEventSound, 2);
    StartTurnRecording(0); // the side recorded last: nothing happens
    EXPECT_EQ(+gRecChannel[0].writePos, snapshot + 6);
    StartTurnRecording(1);
    RecordEvent(kEventSound, 2);
    // Side 0's channel goes on recording through side 1's turn, side 1's
    // snapshot included.
    EXPECT_EQ(+gRecChannel[1].writePos, snapshot + 6);
    EXPECT_EQ(+gRecChannel[0].writePos, snapshot + 6 + snapshot + 6);
    StartTurnRecording(0);
    EXPECT_EQ(+gRecChannel[0].writePos, snapshot);
    // With the recorder off nothing starts.
    CloseRecorderChannel(0);
    CloseRecorderChannel(1);
    gScenario.recorderSide = -1;
    gRecorderEnabled = 0;
    StartTurnRecording(1);
    EXPECT_EQ(+gRecChannel[1].open, 0);
}

TEST_F(TurnRecorder, PlaybackShowsTheOtherTurnAndPutsThePresentBack) {
    StartTurnRecording(1);
    HookTextRecording(1);
    DrawTextRaw(gPaneTable[3], 1, 1, gTextColourTables[0], "ENEMY TURN");
    HookTextRecording(0);
    gUnit[1].men = 1;
    RecordEvent(kEventUnit, 1);
    StartTurnRecording(0);
    gUnit[1].men = 0; // destroyed in side 0's turn, say
    gUnit[1].inUse = 0;
    const std::vector<uint8_t> present = Tables();
    const RecorderChannel channels[2] = {gRecChannel[0], gRecChannel[1]};
    ASSERT_TRUE(PlaybackAvailable(0));
    EXPECT_FALSE(PlaybackAvailable(2));
    static std::vector<std::string> shown;
    shown.clear();
    SetTextHook([](const GfxPane*, int32_t, int32_t, const uint8_t*, const char* text) {
        shown.emplace_back(text);
    });
    EXPECT_TRUE(PlaybackLastTurn(0));
    SetTextHook(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"ENEMY TURN"});
    EXPECT_EQ(Tables(), present);
    EXPECT_EQ(+gRecChannel[2].open, 0);
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(+gRecChannel[c].writePos, +channels[c].writePos);
        EXPECT_EQ(+gRecChannel[c].readPos, +channels[c].readPos);
        EXPECT_EQ(+gRecChannel[c].recording, +channels[c].recording);
    }
    // Nothing recorded by the other side: nothing to play.
    CloseRecorderChannel(1);
    EXPECT_FALSE(PlaybackLastTurn(0));
}

TEST_F(TurnRecorder, TextFileHelpers) {
    const std::string path = (dir_.path() / "pbem.txt").string();
    AppendToTextFile(path.c_str(), "first %d\n", 1);
    CreateEmptyFile(path.c_str());
    EXPECT_EQ(zrtest::ReadText(path), "");
    const std::string folder(255, 'f');
    // The report's longest line is written whole, its line end included.
    AppendToTextFile(path.c_str(), "Current Game directory : %s\n", folder.c_str());
    EXPECT_EQ(zrtest::ReadText(path), "Current Game directory : " + folder + "\n");
    CreateEmptyFile(path.c_str());
    AppendToTextFile(path.c_str(), "Opponent folder: %s and more %s\n", folder.c_str(),
                     folder.c_str());
    const std::string line = zrtest::ReadText(path);
    EXPECT_EQ(line.size(), 281u);
    EXPECT_EQ(line.substr(0, 17), "Opponent folder: ");
    AppendToTextFile((dir_.path() / "no/such/folder.txt").string().c_str(), "x");
}

} // namespace
