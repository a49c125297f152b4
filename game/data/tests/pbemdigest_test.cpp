// The digest that ends every PBEM game file: a PBEM campaign file changed on
// its way between the players, or without its digest, is refused and
// changes nothing; an ordinary PBEM game is checked when it carries one, and
// one written before the digest still loads.
#include "data/pbemdigest.h"

#include "data/campaigntables.h"
#include "data/gamefilekinds.h"
#include "data/pbempassword.h"
#include "data/pbemstore.h"
#include "data/playercontrol.h"
#include "data/purchasetables.h"
#include "data/rules/gameload.h"
#include "data/savechunks.h"
#include "data/scenario.h"
#include "data/scrambler.h"
#include "data/tests/gamefiletestsupport.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSlot = 4;
constexpr const char* kFile = "PBEM Games/ZrEml004.dat";

using Bytes = std::vector<uint8_t>;

class PbemDigest : public GameFilesTest {
  protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        InitPbemSecurityFile();
        SetPbemPassword(0, "alpha");
        SetPbemPassword(1, "bravo");
    }
    void TearDown() override {
        ClearPbemPassword(0);
        ClearPbemPassword(1);
        GameFilesTest::TearDown();
    }
    // A PBEM game (a PBEM campaign when `campaign`) written as the game
    // writes it, then unscrambled: the bytes the digest covers.
    Bytes WritePlain(bool campaign) {
        gCampNum = campaign ? 5 : 0;
        gPBEMMode = 333;
        gAllowed = 1234;
        gMoney = 4321;
        const SaveChunkList list = PbemGameChunkList();
        EXPECT_EQ(WriteGameFile(kSaveKindPbemGame, kSlot, 0, &list), 1);
        Bytes image = FileBytes(kFile);
        EXPECT_LT(GameFileHeaderLengthOf(image), 0) << "a PBEM game of two players is scrambled";
        ScrambleBytes(image, kSlot);
        return image;
    }
    // The image scrambled again and put where the player finds it.
    void Mail(Bytes image) {
        ScrambleBytes(image, kSlot);
        WriteBytes(kFile, image);
    }
    static std::vector<StoredChunkPlace> Chunks(const Bytes& image) {
        std::vector<StoredChunkPlace> places;
        EXPECT_TRUE(ListStoredChunks(image, places));
        return places;
    }
    static StoredChunkPlace Chunk(const Bytes& image, uint32_t id) {
        for (const StoredChunkPlace& p : Chunks(image))
            if (p.id == id) return p;
        ADD_FAILURE() << "no chunk " << id;
        return {};
    }
    static Bytes Without(const Bytes& image, uint32_t id) {
        const StoredChunkPlace p = Chunk(image, id);
        Bytes out = image;
        out.erase(out.begin() + std::ptrdiff_t(p.at), out.begin() + std::ptrdiff_t(p.end));
        return out;
    }
    // A load of the mailed file that is refused for `expected` and leaves
    // the tables, the PBEM counters and the store as they were.
    void ExpectRefused(const Bytes& image, GameFileLoadError expected, const char* what) {
        Mail(image);
        gAllowed = 99;
        gMoney = 98;
        gCampNum = 0;
        const Bytes tables = SnapshotState();
        PbemState counters = gPbemState;
        const Bytes store = FileBytes("Panevra.dll");
        ASSERT_FALSE(store.empty());
        const SaveChunkList list = PbemGameChunkList();
        GameFileLoadError why = GameFileLoadError::None;
        EXPECT_EQ(ReadGameFile(kSaveKindPbemGame, kSlot, 0, &list, &why), 0) << what;
        EXPECT_EQ(why, expected) << what;
        EXPECT_TRUE(StateEquals(tables)) << what;
        EXPECT_EQ(std::memcmp(&counters, &gPbemState, sizeof counters), 0) << what;
        EXPECT_EQ(FileBytes("Panevra.dll"), store) << what;
    }
    bool Loads(const Bytes& image) {
        Mail(image);
        gAllowed = 99;
        const SaveChunkList list = PbemGameChunkList();
        GameFileLoadError why = GameFileLoadError::None;
        const bool loaded = ReadGameFile(kSaveKindPbemGame, kSlot, 0, &list, &why) == 1;
        EXPECT_EQ(why, GameFileLoadError::None) << GameFileLoadErrorText(why);
        return loaded && gAllowed == 1234;
    }
};

} // namespace

// The digest is the last chunk of every PBEM game, made of the bytes before
// it; a saved game carries none.
TEST_F(PbemDigest, EveryPbemGameEndsWithItsDigest) {
    const Bytes image = WritePlain(true);
    const std::vector<StoredChunkPlace> chunks = Chunks(image);
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(chunks.back().id, kChunkPbemDigest);
    EXPECT_EQ(chunks.back().end, image.size());
    EXPECT_EQ(chunks.back().Stored(image).size(), std::size_t(kPbemDigestSize));
    EXPECT_LE(chunks.size(), std::size_t(kSaveChunkSlots));
    EXPECT_EQ(PbemDigestError(image), GameFileLoadError::None);
    EXPECT_TRUE(Loads(image));

    const SaveChunkList list = PbemGameChunkList();
    const Bytes memory = GameFileImageOf(kSaveKindPbemGame, &list);
    EXPECT_EQ(Chunks(memory).back().id, kChunkPbemDigest);
    ClearPbemPassword(0);
    ClearPbemPassword(1);
    const Bytes saved = GameFileImageOf(kSaveKindSavedGame, &list);
    for (const StoredChunkPlace& p : Chunks(saved))
        EXPECT_NE(p.id, kChunkPbemDigest);
}

// A PBEM campaign file changed on the way but still well formed is refused:
// a byte of a chunk, a chunk taken out or one added after the digest, the
// digest itself changed or taken out.
TEST_F(PbemDigest, AChangedPbemCampaignFileIsRefusedAndChangesNothing) {
    const Bytes good = WritePlain(true);
    ASSERT_TRUE(Loads(good));
    const StoredChunkPlace allowed = Chunk(good, 13); // gAllowed, stored unpacked
    ASSERT_EQ(allowed.packed, 0);
    const StoredChunkPlace digest = Chunk(good, kChunkPbemDigest);

    Bytes byteChanged = good;
    byteChanged[allowed.at + sizeof(SaveChunkHeader)] ^= 0x40;
    Bytes digestChanged = good;
    digestChanged[digest.at + sizeof(SaveChunkHeader) + 5] ^= 1;
    Bytes chunkAfter = good;
    const Bytes money(good.begin() + std::ptrdiff_t(Chunk(good, 26).at),
                      good.begin() + std::ptrdiff_t(Chunk(good, 26).end));
    chunkAfter.insert(chunkAfter.end(), money.begin(), money.end());
    Bytes digestFirst = Without(good, kChunkPbemDigest);
    digestFirst.insert(digestFirst.begin() + kGameFileHeaderSize,
                       good.begin() + std::ptrdiff_t(digest.at), good.end());
    struct Case {
        const char* what;
        Bytes image;
        GameFileLoadError why;
    };
    const Case cases[] = {
        {"a byte changed in a chunk", byteChanged, GameFileLoadError::DigestMismatch},
        {"a chunk taken out", Without(good, 26), GameFileLoadError::DigestMismatch},
        {"a chunk added after the digest", chunkAfter, GameFileLoadError::DigestMismatch},
        {"the digest moved to the front", digestFirst, GameFileLoadError::DigestMismatch},
        {"the digest changed", digestChanged, GameFileLoadError::DigestMismatch},
        {"the digest taken out", Without(good, kChunkPbemDigest), GameFileLoadError::DigestMissing},
    };
    for (const Case& c : cases) {
        // Each is a file the container reads: only the digest tells.
        std::vector<StagedChunk> staged;
        ASSERT_EQ(StageGameFileImage(c.image, gSaveChunkTable, PbemGameChunkList(), staged),
                  GameFileReadError::None)
            << c.what;
        ExpectRefused(c.image, c.why, c.what);
    }
    EXPECT_STREQ(GameFileLoadErrorText(GameFileLoadError::DigestMismatch),
                 "the file was changed after it was saved");
    EXPECT_TRUE(Loads(good));
}

// An ordinary PBEM game is checked when it carries a digest; one written
// before the digest (none at all) still loads.
TEST_F(PbemDigest, AnOrdinaryPbemGameIsCheckedOnlyWhenItCarriesOne) {
    const Bytes good = WritePlain(false);
    Bytes changed = good;
    changed[Chunk(good, 13).at + sizeof(SaveChunkHeader)] ^= 0x40;
    ExpectRefused(changed, GameFileLoadError::DigestMismatch, "a byte changed");
    EXPECT_TRUE(Loads(Without(good, kChunkPbemDigest))) << "a file written before the digest";
    EXPECT_TRUE(Loads(good));
}
