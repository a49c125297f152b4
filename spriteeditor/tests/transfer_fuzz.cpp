// libFuzzer target of Glyptor's transfer scripts: the input is a script's
// text, a zero byte, then the source archive "source/src.shp". The script is
// read and each complete row run (with and without the palette remap)
// against that source and a fresh destination "dest/dst.shp", both held in
// memory (the rows reach archives only through the files they are given); a
// refused row leaves the destination as it was, and a row that ran leaves an
// archive whose index reads. The rows written back read as the same rows.
#include "common/shapefile.h"
#include "spriteeditor/core/transfer.h"
#include "spriteeditor/tests/testarchives.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

using namespace glyptor;

namespace {

bool SameRow(const TransferRow& a, const TransferRow& b) {
    return a.description == b.description && a.destFile == b.destFile &&
           a.destImage == b.destImage && a.srcFile == b.srcFile && a.srcImage == b.srcImage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::vector<uint8_t> fresh = glyptor::test::MakeArchive(4, {0, 3});
    static const Palette full = StartupPalette();
    const uint8_t* end = data + size;
    const uint8_t* split = std::find(data, end, uint8_t{0});
    const uint8_t* source = split == end ? end : split + 1;
    const std::vector<uint8_t> src(source, end);
    std::vector<uint8_t> dest = fresh;
    const TransferFiles files{[&](const std::string& name) -> std::optional<std::vector<uint8_t>> {
                                  if (name == "source/src.shp") return src;
                                  if (name == "dest/dst.shp") return dest;
                                  return std::nullopt;
                              },
                              [&](const std::string& name, const std::vector<uint8_t>& bytes) {
                                  if (name != "dest/dst.shp") std::abort();
                                  dest = bytes;
                                  return true;
                              }};

    std::istringstream script(std::string(reinterpret_cast<const char*>(data), split - data));
    const std::vector<TransferRow> rows = ParseTransferScript(script);
    if (rows.size() > std::size_t(kScriptRows)) std::abort();
    std::vector<TransferRow> grid(kScriptRows + 1);
    LoadScriptIntoGrid(grid, rows);
    Palette remap = full;
    std::reverse(remap.begin(), remap.end());
    int n = 0;
    for (const TransferRow& row : rows) {
        if (!row.Complete()) continue;
        const std::vector<uint8_t> before = dest;
        const TransferOutcome o = TransferScriptRow(files, row, n++ % 2 == 1, remap, full);
        if (!o.ok) {
            if (before != dest || o.message.empty()) std::abort();
            continue;
        }
        std::string error;
        if (!zr::ShapeArchive::Parse(dest, error)) std::abort();
    }
    // The complete rows from the first on are written; they read back alike.
    std::istringstream written(TransferScriptText(grid));
    const std::vector<TransferRow> reread = ParseTransferScript(written);
    for (std::size_t r = 0; r < reread.size(); ++r)
        if (!grid[r].Complete() || !SameRow(reread[r], grid[r])) std::abort();
    return 0;
}
