/*
 * Converts an order of battle between its fixed-size file image and the records of OobFile. The
 * image is stored by column: one field's values for all entries lie together, then the next
 * field's, so a single record is gathered from many places. Each Visit function lists the columns
 * of one record kind, and the reader or writer passed to it decides which way the bytes go.
 * Loading checks the size, decodes, then has OobFileProblem check the ranges; saving encodes and
 * writes the file atomically.
 */
#include "common/oobfile.h"

#include "common/oobcheck.h"
#include "common/safefile.h"

#include <cstring>

namespace zr {

namespace {

// One visit of an entry's columns serves both directions, so reading and
// writing can never disagree about the layout.
struct ColumnReader {
    const uint8_t* image;
    int n;
    // An entry's bytes start at base + width * n: the pen pair of weapon 2 is at 4830 + 2 * 2 =
    // 4834. Nothing is checked here, so the caller must have tested n and the image.
    void Bytes(std::size_t base, std::size_t width, void* field) const {
        std::memcpy(field, image + base + width * static_cast<std::size_t>(n), width);
    }
    // The size of the field's type is also the stride of its column, so changing a type in the
    // record moves where every entry after 0 is read. Copying bytes also avoids unaligned access.
    template <class T> void Value(std::size_t base, T& field) const {
        Bytes(base, sizeof(T), &field); // little-endian on every target we build for
    }
};

struct ColumnWriter {
    uint8_t* image;
    int n;
    void Bytes(std::size_t base, std::size_t width, const void* field) const {
        std::memcpy(image + base + width * static_cast<std::size_t>(n), field, width);
    }
    template <class T> void Value(std::size_t base, const T& field) const {
        Bytes(base, sizeof(T), &field);
    }
};

// W is deduced as a const record when writing, which lets one template serve both ways. There are
// 250 entries, so the distance between bases shows the width: 3830 to 4080 is one byte each, 4830
// to 5330 is two.
template <class Io, class W> void VisitWeapon(const Io& io, W& w) {
    io.Bytes(80, kOobNameLength, w.name);
    io.Value(3830, w.weaponClass);
    io.Value(4080, w.extra);
    io.Value(4330, w.size);
    io.Value(4580, w.warhead);
    io.Bytes(4830, 2, w.pen);
    io.Bytes(5330, 2, w.kill);
    io.Value(5830, w.accuracy);
    io.Value(6080, w.range);
    io.Value(6330, w.sabotRange);
    io.Value(6580, w.sabotPen);
    io.Value(6830, w.heatPen);
}

// With 1000 entries, a step of 1000 between bases is a one-byte column and a step of 2000, as from
// cost to nation, a two-byte one. A wrong base or width would overlap the neighbouring column
// without any error.
template <class Io, class U> void VisitUnitType(const Io& io, U& u) {
    io.Bytes(10080, kOobNameLength, u.name);
    io.Value(25080, u.unitClass);
    io.Value(26080, u.extra26080);
    io.Value(27080, u.size);
    io.Value(28080, u.crew);
    io.Bytes(29080, 4, u.weapon);
    io.Bytes(33080, 8, u.rounds);
    io.Value(41080, u.speed);
    io.Bytes(42080, 14, u.armour);
    io.Bytes(56080, 7, u.era);
    io.Bytes(63080, 6, u.slope);
    io.Value(69080, u.radioChance);
    io.Value(70080, u.firstYear);
    io.Value(71080, u.lastYear);
    io.Value(72080, u.cost);
    io.Value(74080, u.nation);
    io.Value(75080, u.picture);
    io.Value(77080, u.vision);
    io.Value(78080, u.fireControl);
    io.Value(79080, u.sabotRounds);
    io.Value(80080, u.heatRounds);
    io.Value(81080, u.rateOfFire);
    io.Value(82080, u.stabiliser);
    io.Value(83080, u.rangeFinder);
    io.Value(84080, u.electronicWarfare);
    io.Value(85080, u.liftCapacity);
    io.Value(86080, u.survivability);
    io.Value(87080, u.loadCost);
    io.Value(88080, u.icon);
    io.Value(90080, u.swimSpeed);
    io.Value(91080, u.moveClass);
    io.Value(92080, u.smokeDischarger);
    io.Value(93080, u.firstMonth);
    io.Value(94080, u.lastMonth);
    io.Value(95080, u.unitSound);
    io.Bytes(96080, 4, u.weaponSound);
    io.Value(100080, u.extra100080);
    io.Value(101080, u.winterIcon);
    io.Value(103080, u.desertIcon);
}

template <class Io, class F> void VisitFormationType(const Io& io, F& f) {
    io.Bytes(131080, kOobNameLength, f.name);
    io.Value(146080, f.country);
    io.Value(147080, f.firstYear);
    io.Value(148080, f.lastYear);
    io.Value(149080, f.buyPage);
    io.Value(150080, f.formType);
    // Ten 16-bit numbers copied as raw bytes, so they rely on the same byte order as Value.
    // Formation 5 has its own at 151080 + 20 * 5 = 151180.
    io.Bytes(151080, 20, f.subunit);
    io.Value(171080, f.firstMonth);
    io.Value(172080, f.lastMonth);
    io.Value(173080, f.expMod);
    io.Value(174080, f.morMod);
}

} // namespace

// A null image or a number out of range gives the initial record, not an error. The image's length
// is not passed, so it must be a whole file image.
OobWeapon ReadOobWeapon(const uint8_t* image, int number) {
    OobWeapon w{};
    if (image && number >= 0 && number < kOobWeapons) VisitWeapon(ColumnReader{image, number}, w);
    return w;
}

OobUnitType ReadOobUnitType(const uint8_t* image, int number) {
    OobUnitType u{};
    if (image && number >= 0 && number < kOobUnitTypes)
        VisitUnitType(ColumnReader{image, number}, u);
    return u;
}

OobFormationType ReadOobFormationType(const uint8_t* image, int number) {
    OobFormationType f{};
    if (image && number >= 0 && number < kOobFormationTypes)
        VisitFormationType(ColumnReader{image, number}, f);
    return f;
}

// Overwrites only this entry's slots in each column and leaves the rest of the image alone; a
// number out of range does nothing.
void WriteOobWeapon(uint8_t* image, int number, const OobWeapon& weapon) {
    if (image && number >= 0 && number < kOobWeapons)
        VisitWeapon(ColumnWriter{image, number}, weapon);
}

void WriteOobUnitType(uint8_t* image, int number, const OobUnitType& unit) {
    if (image && number >= 0 && number < kOobUnitTypes)
        VisitUnitType(ColumnWriter{image, number}, unit);
}

void WriteOobFormationType(uint8_t* image, int number, const OobFormationType& formation) {
    if (image && number >= 0 && number < kOobFormationTypes)
        VisitFormationType(ColumnWriter{image, number}, formation);
}

// The exact size test comes first because the column reads do not know the length; when it fails,
// `out` is untouched. Entry 0 of each table is decoded too, so that encoding can write it back.
bool DecodeOobFile(const uint8_t* bytes, std::size_t size, OobFile& out) {
    if (!bytes || size != kOobFileSize) return false;
    std::memcpy(out.info, bytes, sizeof out.info);
    for (int n = 0; n < kOobWeapons; ++n)
        out.weapons[n] = ReadOobWeapon(bytes, n);
    for (int n = 0; n < kOobUnitTypes; ++n)
        out.units[n] = ReadOobUnitType(bytes, n);
    for (int n = 0; n < kOobFormationTypes; ++n)
        out.formations[n] = ReadOobFormationType(bytes, n);
    // These blocks are carried over as they are, so loading and then saving does not lose them.
    std::memcpy(out.reserved1, bytes + kOobReserved1Base, kOobReserved1Size);
    std::memcpy(out.reserved2, bytes + kOobReserved2Base, kOobReserved2Size);
    std::memcpy(out.reserved3, bytes + kOobReserved3Base, kOobReserved3Size);
    return true;
}

std::vector<uint8_t> EncodeOobFile(const OobFile& file) {
    // Starts from zeros, so a byte that no column or block covers is written as 0.
    std::vector<uint8_t> bytes(kOobFileSize, 0);
    std::memcpy(bytes.data(), file.info, sizeof file.info);
    for (int n = 0; n < kOobWeapons; ++n)
        WriteOobWeapon(bytes.data(), n, file.weapons[n]);
    for (int n = 0; n < kOobUnitTypes; ++n)
        WriteOobUnitType(bytes.data(), n, file.units[n]);
    for (int n = 0; n < kOobFormationTypes; ++n)
        WriteOobFormationType(bytes.data(), n, file.formations[n]);
    std::memcpy(bytes.data() + kOobReserved1Base, file.reserved1, kOobReserved1Size);
    std::memcpy(bytes.data() + kOobReserved2Base, file.reserved2, kOobReserved2Size);
    std::memcpy(bytes.data() + kOobReserved3Base, file.reserved3, kOobReserved3Size);
    return bytes;
}

// Returns an empty string on success, otherwise a phrase meant to follow the file's path, as
// LoadOobFile uses it.
std::string ReadOobFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    // The read stops one byte past a whole order of battle: a longer file is
    // never read whole.
    if (ReadFileBytesInto(path, kOobFileSize, bytes) && bytes.size() == kOobFileSize) return "";
    // The error_code forms keep a failing lookup from throwing; if the size cannot be had, the
    // general reason below is given instead.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec)
            return "is " + std::to_string(size) + " bytes; an order of battle is " +
                   std::to_string(kOobFileSize) + " bytes";
    }
    return "cannot be read: " + ReadFailureText(path, kOobFileSize);
}

// Returns null on failure, with the reason in `error` unless that is null.
std::unique_ptr<OobFile> LoadOobFile(const std::filesystem::path& path, std::string* error) {
    std::vector<uint8_t> bytes;
    if (const std::string problem = ReadOobFileBytes(path, bytes); !problem.empty()) {
        if (error) *error = "Order of battle file " + path.string() + " " + problem;
        return nullptr;
    }
    auto file = std::make_unique<OobFile>();
    // The result can be ignored because ReadOobFileBytes has already made sure of the size.
    DecodeOobFile(bytes.data(), bytes.size(), *file);
    if (const std::string problem = OobFileProblem(*file); !problem.empty()) {
        if (error) *error = "Order of battle file " + path.string() + " is damaged: " + problem;
        return nullptr;
    }
    return file;
}

// Ranges are not checked on the way out; LoadOobFile checks them when the file is read again.
bool SaveOobFile(const std::filesystem::path& path, const OobFile& file) {
    return WriteFileAtomic(path, EncodeOobFile(file));
}

} // namespace zr
