/*
 * Builds order-of-battle images in memory, so that cost tests need no file on disk. MakeWeapon and
 * MakeUnit return records that are zero but for a few fields; the caller fills in what matters and
 * PutWeapon or PutUnit writes the record into the sheet's image. MakeSheet comes first, because
 * FillSampleOob reads the edition from the sheet it is given. The sample's units refer to its
 * weapons by slot number, so the two sets have to be changed together.
 */
#include "costcalc/tests/testoob.h"

#include <algorithm>
#include <cstring>

using namespace tallyon;

namespace tallyontest {

// The braces zero the whole record, so fields left unset are 0 and a short name is padded with
// zeros. A name longer than kOobNameLength is cut there.
zr::OobWeapon MakeWeapon(const std::string& name, int weaponClass) {
    zr::OobWeapon w{};
    std::memcpy(w.name, name.data(), std::min<std::size_t>(name.size(), zr::kOobNameLength));
    w.weaponClass = uint8_t(weaponClass);
    return w;
}

// Size starts at 1, not 0; a unit that needs size 0, such as the sample's mortar and squad, has to
// set it.
zr::OobUnitType MakeUnit(const std::string& name, int unitClass) {
    zr::OobUnitType u{};
    std::memcpy(u.name, name.data(), std::min<std::size_t>(name.size(), zr::kOobNameLength));
    u.unitClass = uint8_t(unitClass);
    u.size = 1;
    return u;
}

// The record is written into the image at once, so a later change to the caller's record has no
// effect until it is put again.
void PutWeapon(CostSheet& sheet, int number, const zr::OobWeapon& weapon) {
    zr::WriteOobWeapon(sheet.image.data(), number, weapon);
}

void PutUnit(CostSheet& sheet, int slot, const zr::OobUnitType& unit) {
    zr::WriteOobUnitType(sheet.image.data(), slot, unit);
}

// The edition is set before the loop because FillClassScales has only the sheet and a class number
// to go by.
CostSheet MakeSheet(Edition edition, bool logOn) {
    CostSheet sheet;
    sheet.edition = edition;
    sheet.log.enabled = logOn;
    for (int c = 0; c < kClassCount; ++c)
        FillClassScales(sheet, c);
    return sheet;
}

void FillSampleOob(CostSheet& sheet) {
    const bool tevor = sheet.edition == Edition::Tevor;
    // The text is exactly 22 characters, so it is copied without its closing zero.
    std::memcpy(sheet.image.data(), "Sample order of battle", 22);

    // In the weapon records pen[0] and kill[0] feed the HE values and pen[1] the AP value. The
    // rifle leaves pen[1] at 0 and so has no AP penetration.
    zr::OobWeapon rifle = MakeWeapon("Rifle", 1);
    rifle.accuracy = 22, rifle.range = 20, rifle.pen[0] = 1, rifle.kill[0] = 2, rifle.warhead = 1;
    PutWeapon(sheet, 1, rifle);
    zr::OobWeapon lmg = MakeWeapon("Light MG", 2);
    lmg.accuracy = 8, lmg.range = 16, lmg.kill[0] = 5, lmg.warhead = 1, lmg.pen[0] = 1;
    PutWeapon(sheet, 2, lmg);
    zr::OobWeapon launcher = MakeWeapon("AT Launcher", 2);
    launcher.accuracy = 12, launcher.range = 6, launcher.warhead = 4, launcher.heatPen = 42;
    launcher.kill[0] = 2, launcher.pen[0] = 3;
    PutWeapon(sheet, 3, launcher);
    // The one sample weapon with a sabot round. Its range of 60 and sabot range of 35 both lie
    // past 30 hexes, the distance up to which the two editions agree on AP and sabot.
    zr::OobWeapon gun = MakeWeapon("75mm Gun", 5);
    gun.accuracy = 15, gun.range = 60, gun.warhead = 6, gun.pen[0] = 4, gun.kill[0] = 9;
    gun.pen[1] = 9, gun.sabotRange = 35, gun.sabotPen = 12;
    PutWeapon(sheet, 4, gun);
    // Ranges are stored in one byte, so 220 fits, but anything above 255 would not.
    zr::OobWeapon howitzer = MakeWeapon("105mm Howitzer", 6);
    howitzer.accuracy = 10, howitzer.range = 220, howitzer.warhead = 12, howitzer.pen[0] = 6;
    howitzer.kill[0] = 18, howitzer.pen[1] = 5;
    PutWeapon(sheet, 5, howitzer);
    zr::OobWeapon flame = MakeWeapon("Flamethrower", 8);
    flame.accuracy = 5, flame.range = 2, flame.kill[0] = 10, flame.warhead = 3;
    PutWeapon(sheet, 6, flame);
    zr::OobWeapon bombs = MakeWeapon("Cluster Bombs", 14);
    bombs.accuracy = 6, bombs.range = 1, bombs.kill[0] = 8, bombs.warhead = 5, bombs.pen[0] = 2;
    PutWeapon(sheet, 7, bombs);
    zr::OobWeapon charge = MakeWeapon("Charges", 20);
    charge.accuracy = 3, charge.range = 1, charge.kill[0] = 20, charge.pen[0] = 20;
    PutWeapon(sheet, 8, charge);
    zr::OobWeapon aa = MakeWeapon("20mm Flak", 7);
    aa.accuracy = 14, aa.range = 40, aa.kill[0] = 4, aa.pen[0] = 2, aa.pen[1] = 3, aa.warhead = 2;
    PutWeapon(sheet, 9, aa);

    // Gives each unit the same plain crew, speed and radio, and a starting cost that differs by
    // slot: 7 for slot 1, 98 for slot 14. Units override what they need before they are put.
    auto unit = [&](int slot, const char* name, int unitClass) {
        zr::OobUnitType u = MakeUnit(name, unitClass);
        u.cost = uint16_t(slot * 7);
        u.nation = 16;
        u.crew = 3;
        u.speed = 6;
        u.radioChance = 50;
        return u;
    };
    auto put = [&](int slot, zr::OobUnitType u) { PutUnit(sheet, slot, u); };

    // weapon[] holds slot numbers of the weapons put above, not classes: 5 is the howitzer.
    // rounds[i] belongs to weapon[i], and a weapon number of 0 leaves that place empty.
    zr::OobUnitType mortar = unit(1, "81mm Mortar", 5);
    mortar.size = 0, mortar.weapon[0] = 5, mortar.rounds[0][0] = 20;
    put(1, mortar);
    zr::OobUnitType flak = unit(2, "20mm Flak", 8);
    flak.weapon[0] = 9, flak.rounds[0][0] = 40, flak.rounds[0][1] = 20, flak.fireControl = 120;
    put(2, flak);
    zr::OobUnitType gunTank = unit(3, "Assault Howitz", 9);
    gunTank.weapon[0] = 5, gunTank.rounds[0][0] = 30, gunTank.rounds[0][1] = 8;
    gunTank.armour[0] = 30, gunTank.armour[1] = 10, gunTank.armour[3] = 40;
    put(3, gunTank);
    zr::OobUnitType battery = unit(4, "Field Battery", 10);
    battery.weapon[0] = 5, battery.rounds[0][0] = 90, battery.rateOfFire = 4;
    put(4, battery);
    zr::OobUnitType fighter = unit(5, "Fighter-Bomber", 44);
    fighter.speed = 12, fighter.weapon[0] = 7, fighter.rounds[0][0] = 2, fighter.weapon[1] = 9;
    fighter.rounds[1][0] = 4, fighter.rounds[1][1] = 6, fighter.armour[0] = 1;
    put(5, fighter);
    zr::OobUnitType transport = unit(6, "Transport", 61);
    transport.speed = 9, transport.liftCapacity = 150, transport.crew = 4;
    put(6, transport);
    zr::OobUnitType spotter = unit(7, "Spotter Plane", 50);
    spotter.speed = 25, spotter.vision = 12;
    put(7, spotter);
    zr::OobUnitType helicopter = unit(8, "Helicopter", 53);
    helicopter.weapon[0] = 2, helicopter.rounds[0][0] = 12, helicopter.liftCapacity = 6;
    put(8, helicopter);
    // The fullest unit of the sample: reactive fields such as era, and stabiliser, range finder,
    // smoke and sabot rounds, are set here alone. The sabot rounds go with weapon 4, the gun that
    // can fire them.
    zr::OobUnitType tank = unit(9, "Medium Tank", 13);
    tank.weapon[0] = 4, tank.weapon[1] = 2, tank.rounds[0][0] = 40, tank.rounds[0][1] = 30;
    tank.rounds[1][0] = 30, tank.sabotRounds = 5, tank.armour[0] = 50, tank.armour[1] = 30;
    tank.armour[2] = 20, tank.armour[3] = 60, tank.armour[4] = 30, tank.armour[7] = 55;
    tank.era[0] = 12, tank.era[3] = 4, tank.stabiliser = 1, tank.rangeFinder = 20;
    tank.vision = 40, tank.smokeDischarger = 2, tank.survivability = 3, tank.fireControl = 30;
    tank.electronicWarfare = 1;
    put(9, tank);
    // All four weapon places are in use. The HEAT rounds go with weapon 3, the only one with a
    // HEAT penetration; the flamethrower in the last place is given no rounds.
    zr::OobUnitType squad = unit(10, "Rifle Squad", 68);
    squad.size = 0, squad.crew = 10, squad.weapon[0] = 1, squad.weapon[1] = 2;
    squad.weapon[2] = 3, squad.weapon[3] = 6, squad.rounds[0][0] = 10, squad.rounds[1][0] = 20;
    squad.rounds[2][1] = 8, squad.heatRounds = 6;
    put(10, squad);
    // The only part of the sample that depends on the edition: class 228 for Tevor, 134 otherwise.
    zr::OobUnitType sappers = unit(11, "Demolition Sqd", tevor ? 228 : 134);
    sappers.weapon[0] = 8, sappers.rounds[0][0] = 4, sappers.weapon[1] = 1;
    sappers.rounds[1][0] = 10;
    put(11, sappers);
    // These two carry no weapon or armour, so they show what the common fields cost by themselves.
    put(12, unit(12, "Battalion HQ", 55));
    put(13, unit(13, "Crew", 54));
    // Speed has to be set to 0 here, since the helper gives every unit a speed of 6.
    zr::OobUnitType fort = unit(14, "Pillbox", 0);
    fort.armour[0] = 40, fort.armour[1] = 40, fort.speed = 0, fort.weapon[0] = 2;
    fort.rounds[0][0] = 50;
    put(14, fort);
}

// The log is off because only the image bytes leave this function; the sheet ends with it.
std::vector<uint8_t> SampleOobImage(Edition edition) {
    CostSheet sheet = MakeSheet(edition, false);
    FillSampleOob(sheet);
    return sheet.image;
}

} // namespace tallyontest
