/*
 * Tests the range check of order-of-battle records, which answers with a text: empty when nothing
 * is wrong, otherwise a sentence naming the first bad field. Each test starts from a zeroed file,
 * which passes, and sets fields just outside their ranges or right at the edges. Messages are
 * compared whole, so a change of wording fails here too.
 */
#include "common/oobcheck.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<zr::OobFile> BlankFile() {
    auto file = std::make_unique<zr::OobFile>();
    std::memset(file.get(), 0, sizeof *file);
    return file;
}

} // namespace

TEST(OobCheck, TheFirstFieldOutsideItsRangeIsNamed) {
    struct Case {
        std::function<void(zr::OobFile&)> change;
        const char* problem;
    };
    // Records are named by array index, but slots and characters are counted from one: weapon[1]
    // is weapon 2, and the control byte at index 3 of the name is "at 4".
    const Case cases[] = {
        {[](zr::OobFile& f) { f.units[17].weapon[1] = 250; },
         "unit 17: weapon 2 is 250, outside 0..249"},
        {[](zr::OobFile& f) { f.weapons[3].weaponClass = 21; },
         "weapon 3: class is 21, outside 0..20"},
        {[](zr::OobFile& f) { std::memcpy(f.weapons[4].name, "Gun\a", 4); },
         "weapon 4: name holds the byte 0x07 at 4"},
        {[](zr::OobFile& f) { f.units[5].moveClass = 9; },
         "unit 5: movement class is 9, outside 0..8"},
        {[](zr::OobFile& f) { f.units[6].nation = 100; }, "unit 6: nation is 100, outside 0..99"},
        {[](zr::OobFile& f) { f.formations[8].formType = 6; },
         "formation 8: form type is 6, outside 0..5"},
        {[](zr::OobFile& f) { f.formations[11].buyPage = 11; },
         "formation 11: buy page is 11, outside 0..10"},
        {[](zr::OobFile& f) { f.formations[9].subunit[2] = 2000; },
         "formation 9: sub-unit 3 is 2000, neither a unit type 1..999 nor 1000 + a formation "
         "type 1..999"},
        {[](zr::OobFile& f) { f.formations[10].subunit[0] = 1000; },
         "formation 10: sub-unit 1 is 1000, neither a unit type 1..999 nor 1000 + a formation "
         "type 1..999"},
        // The first bad record is the one named.
        {[](zr::OobFile& f) {
             // Unit 40 is spoiled first, yet unit 30 is named: the record number decides, not the
             // order of the changes.
             f.units[40].nation = 200;
             f.units[30].moveClass = 200;
         },
         "unit 30: movement class is 200, outside 0..8"},
    };
    for (const Case& c : cases) {
        // A fresh file for each case, or an earlier case's bad record could be named instead.
        auto file = BlankFile();
        c.change(*file);
        EXPECT_EQ(zr::OobFileProblem(*file), c.problem);
    }
}

TEST(OobCheck, TheEdgesOfEachRangePass) {
    auto file = BlankFile();
    // Ten bytes are nine characters and the closing zero; 0xE4 shows that a name may hold bytes
    // above ASCII.
    std::memcpy(file->weapons[249].name, "Flak 38 \xE4", 10);
    file->weapons[249].weaponClass = 20;
    zr::OobUnitType& u = file->units[999];
    u = {};
    std::memcpy(u.name, "Sd.Kfz. 251/1 C", 15); // all 15 characters, no zero
    u.weapon[0] = 249;
    u.moveClass = 8;
    u.nation = 99;
    u.cost = 0xFFFF;
    u.unitClass = 255;
    zr::OobFormationType& f = file->formations[999];
    f.country = 99;
    f.buyPage = 10;
    f.formType = 5;
    // 999 is the last unit type, 1001 means formation type 1 and 1998 formation type 998.
    f.subunit[0] = 999;
    f.subunit[1] = 1001;
    f.subunit[2] = 1998;
    f.subunit[3] = 0xFFFF; // negative: empty
    // A formation may name itself: the purchase opens one level only.
    file->formations[1].subunit[0] = 1001;
    EXPECT_EQ(zr::OobFileProblem(*file), "");
    EXPECT_EQ(zr::OobImageProblem(zr::EncodeOobFile(*file).data(), zr::kOobFileSize), "");
}
