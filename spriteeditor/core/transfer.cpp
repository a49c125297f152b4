/*
 * Copies images from one archive into another, a script row at a time, and turns scripts into rows
 * and back. The folder form of TransferScriptRow wraps file access in a TransferFiles and hands
 * over to the other form, which checks the row, takes the source image through WalkRows, splices
 * it into a copy of the destination, shifts the offsets and writes once. ParseTransferScript and
 * TransferScriptText handle the same five fields in the same order, and LoadScriptIntoGrid lays
 * parsed rows over the grid.
 */
#include "spriteeditor/core/transfer.h"

#include "common/safefile.h"
#include "common/shapefile.h"
#include "spriteeditor/core/archiveedit.h"
#include "spriteeditor/core/headerfix.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace glyptor {

namespace {

// Puts `a` in place of the first "%s". The pattern must contain one, as replace throws when find
// comes back with npos.
std::string Format(const char* pattern, const std::string& a) {
    std::string out = pattern;
    out.replace(out.find("%s"), 2, a);
    return out;
}

// Takes the outcome by value and returns it changed, so labels set before the failure still tell
// the caller which archives were concerned.
TransferOutcome Fail(TransferOutcome o, const char* title, std::string message) {
    o.ok = false;
    o.title = title;
    o.message = std::move(message);
    return o;
}

// Script names are archive names: no folders, no way out of "source" and
// "dest".
bool IsPlainName(const std::string& name) {
    // A zero byte is refused because the system would end the path there and drop the ".shp" after
    // it.
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos &&
           name != "." && name != "..";
}

// The image's row codes, from after its header, walked with the rows rule of
// the header; pixels go through `remap` when given. None when the codes run
// past the end of the file.
std::optional<std::vector<uint8_t>> WalkRows(std::span<const uint8_t> codes,
                                             const zr::ShapeImageHeader& header,
                                             const std::array<uint8_t, 256>* remap) {
    // The codes are written out again run by run. TransferScriptRow uses the result in two ways:
    // as the rows to copy, and, for the destination's old image, by its size, as the length of the
    // rows to cut out.
    std::vector<uint8_t> out;
    zr::ShapeRunReader reader(codes);
    zr::ShapeRun run;
    auto map = [&](uint8_t v) { return remap ? (*remap)[v] : v; };
    // A header that tells no stored rows gives an empty result, which is a success and differs
    // from none.
    for (int64_t rows = 0; rows < header.StoredRows();) {
        if (!reader.Next(run)) return std::nullopt;
        switch (run.kind) {
        case zr::ShapeRun::EndOfRow:
            out.push_back(0);
            ++rows;
            break;
        case zr::ShapeRun::Skip:
            // A skip holds no colour, so `remap` does not apply to it.
            out.insert(out.end(), {1, uint8_t(run.count)});
            break;
        case zr::ShapeRun::Repeat:
            // The low bit tells the two pixel runs apart: 5 pixels of one value give the code 10
            // and the value, while 3 separate pixels give the code 7 and three bytes.
            out.insert(out.end(), {uint8_t(run.count * 2), map(run.value)});
            break;
        case zr::ShapeRun::Literal:
            out.push_back(uint8_t(run.count * 2 + 1));
            for (int i = 0; i < run.count; ++i)
                out.push_back(map(run.pixels[i]));
            break;
        }
    }
    return out;
}

// The second palette's colours mapped onto the full palette's nearest. The
// rows of a script share their palettes, so the last map is kept and made
// again only for other palettes (each map weighs 65,536 colour pairs).
const std::array<uint8_t, 256>& RemapOf(const Palette& from, const Palette& to) {
    // Two palettes are compared below with memcmp, which needs 256 entries of three bytes without
    // padding.
    static_assert(sizeof(Palette) == 3 * 256);
    // Each thread keeps its own map, so no lock is needed. The reference handed out stays valid in
    // that thread, but a later call with other palettes changes what it refers to. `made` keeps
    // the zeroed palettes of the first call from passing for a finished map.
    thread_local Palette lastFrom{}, lastTo{};
    thread_local std::array<uint8_t, 256> remap{};
    thread_local bool made = false;
    if (made && std::memcmp(&from, &lastFrom, sizeof from) == 0 &&
        std::memcmp(&to, &lastTo, sizeof to) == 0)
        return remap;
    for (int v = 0; v < 256; ++v)
        remap[std::size_t(v)] = NearestPaletteEntry(to, from[std::size_t(v)]);
    lastFrom = from;
    lastTo = to;
    made = true;
    return remap;
}

} // namespace

TransferOutcome TransferScriptRow(const std::filesystem::path& editorFolder, const TransferRow& row,
                                  bool usePalette2, const Palette& sourcePalette,
                                  const Palette& fullPalette) {
    // The functions hold `editorFolder` by reference, which is enough because `files` lives no
    // longer than this call.
    const TransferFiles files{[&](const std::string& name) {
                                  return zr::ReadFileBytes(editorFolder / name, kMaxArchiveBytes);
                              },
                              [&](const std::string& name, const std::vector<uint8_t>& bytes) {
                                  return zr::WriteFileAtomic(editorFolder / name, bytes);
                              }};
    return TransferScriptRow(files, row, usePalette2, sourcePalette, fullPalette);
}

TransferOutcome TransferScriptRow(const TransferFiles& files, const TransferRow& row,
                                  bool usePalette2, const Palette& sourcePalette,
                                  const Palette& fullPalette) {
    TransferOutcome o;
    // Both names are checked before either archive is read.
    for (const std::string* name : {&row.srcFile, &row.destFile})
        if (!IsPlainName(*name))
            return Fail(o, "Input Error", Format("%s is not an archive name. Aborting.", *name));
    const std::string sourceName = "source/" + row.srcFile + ".shp";
    // The labels start as bare archive names and get their image numbers at the end, when the row
    // has succeeded.
    o.fromLabel = sourceName;
    std::optional<int32_t> s = ParseInteger(row.srcImage);
    if (!s) return Fail(o, "Input Error", "'" + row.srcImage + "' is not a valid integer value");

    std::optional<std::vector<uint8_t>> source = files.read(sourceName);
    if (!source) return Fail(o, "File Error", Format("Could not open %s. Aborting.", sourceName));
    std::string error;
    std::optional<zr::ShapeArchive> src = zr::ShapeArchive::Parse(*source, error);
    if (!src) return Fail(o, "Input Error", sourceName + ": " + error);
    // Image numbers count from 0: an archive of 12 images takes 0 to 11.
    if (*s < 0 || *s >= src->FrameCount())
        return Fail(o, "Input Error",
                    "Icon " + std::to_string(*s) + " of " + std::to_string(src->FrameCount()) +
                        " does not exist. Aborting.");
    std::optional<zr::ShapeImageHeader> header = src->FrameHeader(*s, error);
    std::optional<std::vector<uint8_t>> rows;
    // A missing header and rows that break off both leave `rows` empty and share the message
    // below. The colour map is made only when the second palette is in use.
    if (header)
        rows = WalkRows(src->FrameCodes(*s), *header,
                        usePalette2 ? &RemapOf(sourcePalette, fullPalette) : nullptr);
    if (!rows)
        return Fail(o, "Input Error",
                    "Icon " + std::to_string(*s) + " of " + sourceName + " is damaged. Aborting.");
    std::vector<uint8_t> image;
    zr::AppendShapeImageHeader(image, *header);
    image.insert(image.end(), rows->begin(), rows->end());

    const std::string destName = "dest/" + row.destFile + ".shp";
    o.toLabel = destName;
    std::optional<int32_t> d = ParseInteger(row.destImage);
    if (!d) return Fail(o, "Input Error", "'" + row.destImage + "' is not a valid integer value");
    std::optional<std::vector<uint8_t>> dest = files.read(destName);
    if (!dest) return Fail(o, "File Error", Format("Could not open %s. Aborting.", destName));
    std::optional<zr::ShapeArchive> dst = zr::ShapeArchive::Parse(*dest, error);
    if (!dst) return Fail(o, "Input Error", destName + ": " + error);
    if (*d < 0 || *d >= dst->FrameCount())
        return Fail(o, "Input Error",
                    "Icon " + std::to_string(*d) + " does not exist in " + destName);
    const uint64_t at = dst->Entries()[std::size_t(*d)].imageOffset;
    const uint64_t tableEnd =
        zr::kShapeIndexStart + uint64_t(dst->FrameCount()) * zr::kShapeEntrySize;
    std::optional<zr::ShapeImageHeader> oldHeader = dst->FrameHeader(*d, error);
    std::optional<std::vector<uint8_t>> oldRows;
    // An offset inside the index table would make the splice overwrite the table, so such an image
    // counts as damaged.
    if (oldHeader && at >= tableEnd) oldRows = WalkRows(dst->FrameCodes(*d), *oldHeader, nullptr);
    if (!oldRows)
        return Fail(o, "Input Error",
                    "Icon " + std::to_string(*d) + " of " + destName + " is damaged. Aborting.");
    // The old image's end comes from walking its rows, not from the next image's offset, so bytes
    // lying between the two are kept. An old image of 300 bytes and a new one of 340 give a
    // `delta` of 40.
    const uint64_t oldEnd = at + zr::kShapeImageHeaderSize + oldRows->size();
    const int64_t delta = int64_t(image.size()) - int64_t(oldEnd - at);

    // Built in a second buffer, as `dst` still refers to the bytes of `dest`: first what lies
    // before the old image, then the new image, then the rest.
    std::vector<uint8_t> out(dest->begin(), dest->begin() + std::ptrdiff_t(at));
    out.insert(out.end(), image.begin(), image.end());
    out.insert(out.end(), dest->begin() + std::ptrdiff_t(oldEnd), dest->end());
    // The rest of the file now starts `delta` bytes further on, and the copied index has to
    // follow.
    ShiftOffsetsPast(out, dst->FrameCount(), at, delta);
    if (!files.write(destName, out))
        return Fail(o, "File Error", "Could not open bignew.shp. Aborting.");
    o.ok = true;
    o.fromLabel = sourceName + " Icon " + std::to_string(*s);
    o.toLabel = destName + " Icon " + std::to_string(*d);
    return o;
}

std::optional<std::vector<TransferRow>> ReadTransferScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    // An empty script that opens gives an empty list, not none.
    if (!in) return std::nullopt;
    return ParseTransferScript(in);
}

std::vector<TransferRow> ParseTransferScript(std::istream& in) {
    std::vector<TransferRow> rows;
    std::string line;
    // The count is tested first, so reading stops after the hundredth line.
    while (rows.size() < std::size_t(kScriptRows) && std::getline(in, line)) {
        // Cut before splitting, so fields beyond 127 bytes come out short or empty.
        if (line.size() > 127) line.resize(127);
        TransferRow row;
        std::string* fields[] = {&row.description, &row.destFile, &row.destImage, &row.srcFile};
        std::size_t pos = 0;
        for (std::string* field : fields) {
            // A position past the line's end means that no comma was left. "a,b" gives "a" and
            // "b", then sets `pos` to 4 for a line of 3, and the remaining fields stay empty.
            std::size_t comma = pos <= line.size() ? line.find(',', pos) : std::string::npos;
            if (pos <= line.size())
                *field =
                    line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            pos = comma == std::string::npos ? line.size() + 1 : comma + 1;
        }
        // The last field ends at the first comma, blank or control character.
        for (; pos < line.size() && static_cast<unsigned char>(line[pos]) > ','; ++pos)
            row.srcImage += line[pos];
        // Fields before it lose a line end of a file written with CR LF.
        for (std::string* field : fields)
            while (!field->empty() && field->back() == '\r')
                field->pop_back();
        // A blank line gives a row too, with empty fields, so grid rows keep step with the
        // script's lines.
        rows.push_back(std::move(row));
    }
    return rows;
}

void LoadScriptIntoGrid(std::vector<TransferRow>& grid, const std::vector<TransferRow>& rows) {
    // The grid may come in at any size, even empty; it leaves with 100 rows.
    grid.resize(std::size_t(kScriptRows));
    std::size_t r = 0;
    for (; r < rows.size() && r < grid.size(); ++r)
        grid[r] = rows[r];
    // After a script of 5 rows over a grid filled to row 8, rows 6 to 8 are cleared. Rows beyond a
    // gap are left alone.
    for (; r < grid.size() && !grid[r].destFile.empty(); ++r)
        grid[r] = TransferRow{};
}

bool WriteTransferScript(const std::filesystem::path& file, const std::vector<TransferRow>& grid) {
    const std::string text = TransferScriptText(grid);
    return zr::WriteFileAtomic(file, text.data(), text.size());
}

std::string TransferScriptText(const std::vector<TransferRow>& grid) {
    std::string text;
    // The first incomplete row ends the text, so rows below a gap are not written. An empty
    // description does not make a row incomplete.
    for (std::size_t r = 0; r < grid.size() && r < std::size_t(kScriptRows) && grid[r].Complete();
         ++r) {
        const TransferRow& row = grid[r];
        text += row.description + "," + row.destFile + "," + row.destImage + "," + row.srcFile +
                "," + row.srcImage + "\n";
    }
    return text;
}

} // namespace glyptor
