// The catalogue tables over a copy of the starter installation with a few
// extra slots, one per battle type, a damaged one and odd titles.
#include "data/battlestate.h"
#include "data/scenario.h"
#include "scenutil/core/catalogue.h"
#include "scenutil/core/cataloguecsv.h"
#include "scenutil/core/slotfiles.h"
#include "scenutil/core/unitreport.h"
#include "scenutil/tests/scurrantestinstall.h"

#include <filesystem>
#include <fstream>

namespace {

using scurran::CatalogueRows;
using scurran::FillResult;
using Row = std::vector<std::string>;

// In these cases the last digit of a two-digit code names the side: 20 and 21, 40 and 41, with 0
// for the first player and 1 for the second.
TEST(BattleTypeTest, CodesAndTextsFollowTheMissionsAndFlags) {
    struct Case {
        bool titled, loaded;
        int m1, m2;
        bool river, beach;
        int code;
        const char* text;
    };
    // The order of the tests shows in the rows. No title gives 0 whatever the rest says, and a
    // title without a loaded scenario gives 9999. Missions 3 and 3 stay a meeting engagement
    // although river and beach are both set, and with missions 0 and 3 the river wins over the
    // beach, which gives 41 and not 51. With missions 0 and 1 the river flag changes nothing and
    // the code is 0.
    const Case cases[] = {
        {false, false, 3, 1, true, false, 0, "- NONE -"},
        {true, false, 3, 1, true, false, 9999, "- NONE -"},
        {true, true, 3, 3, true, true, 1, "Meeting Engagement"},
        {true, true, 2, 3, false, false, 20, "P1 Advance"},
        {true, true, 3, 2, false, false, 21, "P2 Advance"},
        {true, true, 3, 1, true, false, 40, "P1  River Crossing"},
        {true, true, 0, 3, true, true, 41, "P2  River Crossing"},
        {true, true, 3, 0, false, true, 50, "P1  Beach Assault"},
        {true, true, 1, 3, false, false, 31, "P2  Assault"},
        {true, true, 0, 1, true, false, 0, "-"},
    };
    for (const Case& c : cases) {
        const scurran::BattleType t =
            scurran::BattleTypeOf(c.titled, c.loaded, c.m1, c.m2, c.river, c.beach);
        EXPECT_EQ(t.code, c.code) << c.text;
        EXPECT_EQ(t.text, c.text);
    }
}

// Each test starts with slots 900 to 907 written in the order of the table in SetUp, so a slot's
// number is 900 plus its place there. The catalogue itself does not exist until a test calls one
// of the fills.
class CatalogueTest : public scurrantest::ScurranInstallation {
  protected:
    static constexpr int kFirst = 900;
    // Holds a quote, an apostrophe, a percent sign and an underscore, each special in CSV, SQL or
    // LIKE. Cut to 40 characters it ends at \"past fo\".
    const std::string kLongTitle = "A \"quoted\" 100% it's_long title, past forty characters";

    void SetUp() override {
        ScurranInstallation::SetUp();
        struct Slot {
            int m1, m2;
            uint8_t river, beach;
            std::string title;
        };
        const Slot slots[] = {
            {3, 1, 1, 0, "River"},   {3, 3, 0, 0, "Meeting"},  {2, 1, 0, 0, "Advance"},
            {1, 3, 0, 1, "Beach"},   {0, 3, 0, 0, "Assault"},  {0, 1, 0, 0, "Unknown type"},
            {3, 1, 0, 0, "Damaged"}, {3, 3, 0, 0, kLongTitle},
        };
        int slot = kFirst;
        // The missions and the two flags reach the file through the global state, so they must be
        // set before the slot is written.
        for (const Slot& s : slots) {
            gScenario.mission[0] = static_cast<uint8_t>(s.m1);
            gScenario.mission[1] = static_cast<uint8_t>(s.m2);
            gWideRiver = s.river;
            gBeach = s.beach;
            ASSERT_TRUE(scurrantest::WriteTestScenario(slot++, s.title));
        }
        // The flags are global and would otherwise go into the slots that a test writes later.
        gWideRiver = gBeach = 0;
        const auto damaged = scurran::ExistingSlotFile(kFirst + 6, scurran::kSlotScenario);
        ASSERT_TRUE(damaged);
        // 906 keeps its title and its file but can no longer be loaded, which leads to code 9999.
        std::filesystem::resize_file(*damaged, 40);
        db_ = Path(scurran::kCatalogueFile);
    }

    CatalogueRows Query(const std::string& sql) { return scurran::RunCatalogueQuery(db_, sql); }
    // Both fills leave their message in error_, which the tests print when the result is not
    // kDone.
    FillResult FillScenarios(const scurran::SlotProgress& progress = nullptr) {
        return scurran::FillScenarioCatalogue(db_, *state_, progress, error_);
    }
    FillResult FillUnits(const scurran::SlotProgress& progress = nullptr) {
        return scurran::FillUnitCatalogue(db_, *state_, progress, error_);
    }
    std::filesystem::path db_;
    std::string error_;
};

TEST_F(CatalogueTest, ScenarioRowsHoldTheSlotsBattleTypesAndNations) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    // The order is asked for by name because the checks below compare row i with slot 900 + i.
    const CatalogueRows got =
        Query("select * from ScenData.db where ScenID >= 900 order by ScenID");
    ASSERT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.columns, (Row{"ScenID", "Title", "sYear", "sMonth", "MisTyp", "Mission", "Turns",
                                "P1ID", "P1Name", "P2ID", "P2Name"}));
    // The nation names come from the installation's data, so the first row supplies them for the
    // others. The checks at the end of the test make sure that they are not empty.
    const std::string g = got.rows[0][8], us = got.rows[0][10];
    // Three kinds of slot differ here. A loaded one shows its own values, the damaged 906 shows
    // zeros with \"- LOAD ERROR -\" as both nations, and the empty 908 shows nation 999 with
    // \"---\" and a title made from its number.
    const std::vector<Row> expected = {
        {"900", "River", "1944", "6", "40", "P1  River Crossing", "20", "16", g, "12", us},
        {"901", "Meeting", "1944", "6", "1", "Meeting Engagement", "20", "16", g, "12", us},
        {"902", "Advance", "1944", "6", "20", "P1 Advance", "20", "16", g, "12", us},
        {"903", "Beach", "1944", "6", "51", "P2  Beach Assault", "20", "16", g, "12", us},
        {"904", "Assault", "1944", "6", "31", "P2  Assault", "20", "16", g, "12", us},
        {"905", "Unknown type", "1944", "6", "0", "-", "20", "16", g, "12", us},
        {"906", "Damaged", "0", "0", "9999", "- NONE -", "0", "0", "- LOAD ERROR -", "0",
         "- LOAD ERROR -"},
        {"907", kLongTitle.substr(0, 40), "1944", "6", "1", "Meeting Engagement", "20", "16", g,
         "12", us},
        {"908", "908 - UNUSED - ", "0", "0", "0", "- NONE -", "0", "999", "---", "999", "---"},
    };
    // Slots 900 to 999 each have a row, the empty ones too. The size is checked before the rows
    // are compared by index.
    ASSERT_EQ(got.rows.size(), 100u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got.rows[i], expected[i]) << "slot " << 900 + i;
    EXPECT_FALSE(g.empty());
    EXPECT_FALSE(us.empty());
}

TEST_F(CatalogueTest, SortOrdersHideTypeZeroAndShowUnloadableSlots) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    EXPECT_EQ(scurran::SortOrderQuery(0), scurran::SortOrderQuery(2)); // the close box
    for (int choice = 1; choice <= 6; ++choice) {
        const CatalogueRows got = Query(scurran::SortOrderQuery(choice));
        ASSERT_TRUE(got.ok) << choice << ": " << got.error;
        bool damaged = false;
        for (const Row& r : got.rows) {
            // Column 4 is MisTyp. Type 0 covers the empty slots and also 905, a loaded scenario of
            // no known type; 906 has 9999 and so stays in the list.
            EXPECT_NE(r[4], "0") << "slot " << r[0] << " in order " << choice;
            damaged = damaged || r[0] == "906";
        }
        EXPECT_TRUE(damaged) << choice;
    }
    const CatalogueRows byDate = Query(scurran::SortOrderQuery(2));
    for (std::size_t i = 1; i < byDate.rows.size(); ++i)
        EXPECT_LE(std::stoi(byDate.rows[i - 1][2]) * 100 + std::stoi(byDate.rows[i - 1][3]),
                  std::stoi(byDate.rows[i][2]) * 100 + std::stoi(byDate.rows[i][3]));
}

TEST_F(CatalogueTest, TitleSearchTakesQuotesAndWildcardsLiterally) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    const struct {
        const char* text;
        std::vector<std::string> slots;
    } cases[] = {
        {"\"QUOTED\"", {"907"}}, {"it's", {"907"}}, {"100%", {"907"}},         {"s_l", {"907"}},
        {"%", {"907"}},          {"_", {"907"}},    {"unknown TYPE", {"905"}}, {"no such", {}},
    };
    for (const auto& c : cases) {
        const CatalogueRows got = scurran::SearchCatalogueTitles(db_, c.text);
        ASSERT_TRUE(got.ok) << c.text << ": " << got.error;
        std::vector<std::string> slots;
        for (const Row& r : got.rows)
            slots.push_back(r[0]);
        EXPECT_EQ(slots, c.slots) << c.text;
        // The memo's text runs to the same rows.
        const CatalogueRows memo = Query(scurran::TitleSearchQueryText(c.text));
        ASSERT_TRUE(memo.ok) << memo.error;
        EXPECT_EQ(memo.rows, got.rows) << c.text;
    }
    // The apostrophe is doubled because it stands inside an SQL string. The escape clause names
    // the backslash as the mark that makes a wildcard literal.
    EXPECT_EQ(scurran::TitleSearchQueryText("it's"),
              "Select * from ScenData.db\nWhere lower(Title) like '%it''s%' escape '\\'\n"
              "Order by ScenID");
}

TEST_F(CatalogueTest, UserSqlCannotChangeTheTables) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    // The queries here name the table with and without \".db\"; both forms reach the same one.
    const CatalogueRows before = Query("select * from ScenData order by ScenID");
    // The fourth text hides the delete behind a harmless first statement. The last one writes
    // nothing and checks that an ordinary SQL error is also reported with a message and not as an
    // empty result.
    for (const char* sql : {"DELETE FROM ScenData.db", "DROP TABLE ScenData",
                            "INSERT INTO ScenData VALUES (1000,'x',0,0,0,'x',0,0,'x',0,'x')",
                            "select 1; delete from ScenData", "select * from NoSuchTable"}) {
        const CatalogueRows got = Query(sql);
        EXPECT_FALSE(got.ok) << sql;
        EXPECT_FALSE(got.error.empty()) << sql;
    }
    // A refusal message alone would not prove that nothing was written, so the whole table is
    // compared.
    EXPECT_EQ(Query("select * from ScenData order by ScenID").rows, before.rows);
}

TEST_F(CatalogueTest, UserSqlThatReachesOtherFilesIsRefusedWithItsReason) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    const std::filesystem::path copy = Path("copy.db");
    const std::filesystem::path other = Path("other.db");
    // The database to attach really exists, so the refusal cannot come from a file that is not
    // there.
    std::filesystem::copy_file(db_, other);
    const std::string otherName = other.string();
    // VACUUM INTO leaves the open database as it is but creates a new file, so comparing the
    // tables would not notice it. The check for the copy further down does.
    const std::string vacuum = "VACUUM INTO '" + copy.string() + "'";
    const std::string attach = "ATTACH DATABASE '" + otherName + "' AS other";
    const struct {
        std::string sql;
        const char* reason; // a part of the refusal's message
    } cases[] = {
        {vacuum, "would write"},
        {"select 1; " + vacuum, "would write"},
        {attach, "ATTACH is refused"},
        {"DETACH DATABASE main", "DETACH is refused"},
        {"PRAGMA writable_schema=1", "PRAGMA writable_schema is refused"},
        {"PRAGMA query_only=0", "PRAGMA query_only is refused"},
        {"select load_extension('" + otherName + "')", "load_extension is refused"},
        {"INSERT INTO ScenData VALUES (1000,'x',0,0,0,'x',0,0,'x',0,'x')", "would write"},
        {"DELETE FROM ScenData WHERE ScenID = 900", "would write"},
    };
    const CatalogueRows before = Query("select * from ScenData order by ScenID");
    ASSERT_TRUE(before.ok) << before.error;
    for (const auto& c : cases) {
        const CatalogueRows got = Query(c.sql);
        EXPECT_FALSE(got.ok) << c.sql;
        EXPECT_NE(got.error.find(c.reason), std::string::npos) << c.sql << ": " << got.error;
    }
    EXPECT_FALSE(std::filesystem::exists(copy)) << "VACUUM INTO made a file";
    EXPECT_EQ(Query("select * from ScenData order by ScenID").rows, before.rows);
    // An ordinary query must still work after all the refusals.
    const CatalogueRows select = Query("select Title from ScenData where ScenID = 901");
    ASSERT_TRUE(select.ok) << select.error;
    EXPECT_EQ(select.rows, (std::vector<Row>{{"Meeting"}}));
}

// A query over a recursive one without end that gives no row (a count, a
// concatenation, a sort) holds little memory and reaches no row cap: the
// step cap ends it with its reason, and the tables stay as they were. A
// query within the cap runs to its end under the same limits.
TEST_F(CatalogueTest, UserSqlWithoutEndStopsAtTheStepCap) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    const CatalogueRows before = Query("select * from ScenData order by ScenID");
    ASSERT_TRUE(before.ok) << before.error;
    scurran::QueryLimits limits;
    // Small enough to end each case soon, yet well above what the bounded query at the end of the
    // test needs.
    limits.maxSteps = 5'000'000;
    // Asked every few thousand steps: far past the cap it stops the query
    // as Stop would, so that a query the cap missed ends all the same.
    int asked = 0;
    // If this callback ended the query, the error would not be the step cap's and the comparison
    // below would fail. It keeps a failing test from hanging without letting it pass.
    limits.keepGoing = [&asked] { return ++asked < 20'000; };
    constexpr const char* kEndless = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
                                     "FROM r) ";
    // None of these can give its first row before it has seen all rows of `r`: the counts and the
    // maximum need them all, and so does the descending sort in spite of its LIMIT 1.
    for (const std::string tail :
         {"SELECT count(*) FROM r", "SELECT length(group_concat(n)) FROM r",
          "SELECT n FROM r ORDER BY n DESC LIMIT 1", "SELECT max(n) FROM r, ScenData",
          // A condition outside the recursive part does not end it.
          "SELECT count(*) FROM r WHERE n < 1000"}) {
        // The count starts again for each query, so that the calls of earlier ones do not use up
        // the 20,000.
        asked = 0;
        const CatalogueRows got = scurran::RunCatalogueQuery(db_, kEndless + tail, limits);
        EXPECT_FALSE(got.ok) << tail;
        EXPECT_EQ(got.error, scurran::StepCapError(5'000'000)) << tail;
        EXPECT_TRUE(got.rows.empty()) << tail;
    }
    // Pins the wording that the user sees, including the commas in the number.
    EXPECT_EQ(scurran::StepCapError(5'000'000),
              "The query was stopped: it did not end within 5,000,000 steps of work. A recursive "
              "query needs a condition that ends it; ask for less.");
    // The condition stands inside the recursive part, so `r` ends at 1000. The join keeps the n
    // that are slot numbers: 1 to 999, as slot 0 is below the first n and 1000 is past the last
    // slot. That makes 999 rows with the sum 999 * 1000 / 2 = 499500.
    const CatalogueRows ends = scurran::RunCatalogueQuery(
        db_,
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 1000) "
        "SELECT count(*), sum(n) FROM r, ScenData WHERE ScenID = n",
        limits);
    ASSERT_TRUE(ends.ok) << ends.error;
    EXPECT_EQ(ends.rows, (std::vector<Row>{{"999", "499500"}}));
    EXPECT_EQ(Query("select * from ScenData order by ScenID").rows, before.rows);
}

TEST_F(CatalogueTest, UnitRowsAndTheLoadedSlotAfterAFill) {
    state_->loadedSlot = -1;
    // Slot 902 is loaded before the fill because its first mission, 2, differs from that of 907,
    // the last slot of the set-up that can be loaded, which has 3. The mission check below
    // therefore shows that the records were loaded again and not only the slot number put back.
    ASSERT_TRUE(scurran::LoadSelectedScenario(*state_, kFirst + 2, "Advance").scenarioButtons);
    ASSERT_EQ(FillUnits(), FillResult::kDone) << error_;
    // The slot loaded before is loaded again.
    EXPECT_EQ(state_->loadedSlot, kFirst + 2);
    EXPECT_EQ(+gScenario.mission[0], 2);
    const CatalogueRows got = Query("select ScenNum, sTitle, Unit, Player, OOB, Problem from "
                                    "sData.db where ScenNum >= 900 order by ScenNum, Unit");
    ASSERT_TRUE(got.ok) << got.error;
    // Four units in each of the seven loadable slots; none for the damaged or empty ones.
    ASSERT_EQ(got.rows.size(), 28u);
    // Player is counted from 1 in this table, so unit 0 has \"1\" and unit 1 has \"2\". The CSV
    // export of all units counts the sides from 0.
    EXPECT_EQ(got.rows[0], (Row{"900", "River", "0", "1", "16", "0"}));
    EXPECT_EQ(got.rows[1], (Row{"900", "River", "1", "2", "12", "0"}));
    // The last row belongs to 907. Its title is cut to 40 characters here as in ScenData.
    EXPECT_EQ(got.rows.back()[1], kLongTitle.substr(0, 40));
    for (const Row& r : got.rows)
        EXPECT_NE(r[0], "906");
}

TEST_F(CatalogueTest, OnlyASlotWithoutATitleOfItsOwnIsEmpty) {
    // 910: a title of its own that holds the unused mark; 911: a scenario
    // whose comment file is gone. ScenData takes 910 as a scenario and 911
    // as empty; sData holds the units of both, as the Load button finds them.
    gScenario.mission[0] = gScenario.mission[1] = 1;
    ASSERT_TRUE(scurrantest::WriteTestScenario(910, "Bridge - UNUSED - since 1944"));
    ASSERT_TRUE(scurrantest::WriteTestScenario(911, "No comment"));
    const auto comment = scurran::ExistingSlotFile(911, scurran::kSlotComment);
    ASSERT_TRUE(comment);
    // The title is lost with the comment file, while the scenario file and its four units stay.
    std::filesystem::remove(*comment);
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    ASSERT_EQ(FillUnits(), FillResult::kDone) << error_;
    const CatalogueRows scenarios = Query(
        "select ScenID, MisTyp, P1ID from ScenData where ScenID in (910, 911) order by ScenID");
    ASSERT_TRUE(scenarios.ok) << scenarios.error;
    // 910 has type 1 and a real nation although its title contains the unused mark, so the mark's
    // text does not decide. 911 gets the values of an empty slot, type 0 and nation 999.
    EXPECT_EQ(scenarios.rows, (std::vector<Row>{{"910", "1", "16"}, {"911", "0", "999"}}));
    const CatalogueRows units = Query(
        "select ScenNum, sTitle, count(*) from sData where ScenNum in (910, 911) group by ScenNum");
    ASSERT_TRUE(units.ok) << units.error;
    // Both slots have their 4 units. 911 is listed under the title made from its number.
    EXPECT_EQ(units.rows, (std::vector<Row>{{"910", "Bridge - UNUSED - since 1944", "4"},
                                            {"911", "911 - UNUSED - ", "4"}}));
}

TEST_F(CatalogueTest, CancelledFillKeepsThePreviousTable) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    const CatalogueRows before = Query("select * from ScenData order by ScenID");
    // With slot 900 gone, a fill that went through would change its row. The equal rows at the end
    // therefore prove that the old table was kept, and not that the same one was written again.
    std::filesystem::remove(Path("scenarios/zrscn900.dat"));
    int seen = -1;
    EXPECT_EQ(FillScenarios([&](int slot, const std::string&) {
                  seen = slot;
                  return slot < 500;
              }),
              FillResult::kCancelled);
    // The fill stops at the first false and does not ask about a later slot.
    EXPECT_EQ(seen, 500);
    EXPECT_EQ(Query("select * from ScenData order by ScenID").rows, before.rows);
    // No slot was loaded before the cancelled fill, so none may count as loaded after it.
    EXPECT_EQ(state_->loadedSlot, -1);
}

TEST_F(CatalogueTest, CsvExportReadsBackAsTheGridsValues) {
    ASSERT_EQ(FillScenarios(), FillResult::kDone) << error_;
    const CatalogueRows grid = Query("select * from ScenData where ScenID >= 900");
    ASSERT_TRUE(scurran::WriteCatalogueCsv(Path("out.csv"), grid));
    // The file holds the column names as its first row, followed by the rows in the grid's order.
    std::vector<Row> expected = {grid.columns};
    expected.insert(expected.end(), grid.rows.begin(), grid.rows.end());
    EXPECT_EQ(scurran::ReadCsvFile(Path("out.csv")), expected);
    // Reading back with the program's own reader would not show a mistake that writer and reader
    // share, so the bytes are checked as well. All column names are quoted, inner quotes are
    // doubled, and the last column is followed by the line end without a comma.
    const std::string bytes = Bytes("out.csv");
    EXPECT_EQ(bytes.substr(0, 18), "\"ScenID\",\"Title\",\"");
    EXPECT_NE(bytes.find("\"A \"\"quoted\"\" 100% it's_long title, p"), std::string::npos);
    EXPECT_NE(bytes.find("\"P2Name\"\r\n"), std::string::npos);

    // No slot number is above 999, so the query succeeds without rows. It still gives its column
    // names, and the file then holds the header alone.
    const CatalogueRows empty = Query("select * from ScenData where ScenID > 5000");
    ASSERT_TRUE(empty.ok);
    ASSERT_TRUE(scurran::WriteCatalogueCsv(Path("empty.csv"), empty));
    EXPECT_EQ(scurran::ReadCsvFile(Path("empty.csv")), std::vector<Row>{grid.columns});
}

} // namespace
