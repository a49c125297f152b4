// libFuzzer target of Glyptor's transfer scripts: the input is a script's
// text, a zero byte, then the source archive "source/src.shp". The script is
// read and each complete row run (with and without the palette remap)
// against that source and a fresh destination "dest/dst.shp"; a refused row
// leaves the destination as it was, and a row that ran leaves an archive
// whose index reads.
#include "common/safefile.h"
#include "common/shapefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/transfer.h"
#include "spriteeditor/tests/testarchives.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace glyptor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    static const std::vector<uint8_t> dest = glyptor::test::MakeArchive(4, {0, 3});
    static const Palette full = StartupPalette();
    const uint8_t* end = data + size;
    const uint8_t* split = std::find(data, end, uint8_t{0});
    std::filesystem::create_directories(dir.path() / "source");
    std::filesystem::create_directories(dir.path() / "dest");
    const std::filesystem::path script = dir.path() / "script.txt";
    if (!zr::WriteFileAtomic(script, data, std::size_t(split - data))) std::abort();
    const uint8_t* source = split == end ? end : split + 1;
    if (!zr::WriteFileAtomic(dir.path() / "source/src.shp", source, std::size_t(end - source)))
        std::abort();
    const std::filesystem::path destPath = dir.path() / "dest/dst.shp";
    if (!zr::WriteFileAtomic(destPath, dest)) std::abort();

    const std::optional<std::vector<TransferRow>> rows = ReadTransferScript(script);
    if (!rows) std::abort();
    if (rows->size() > std::size_t(kScriptRows)) std::abort();
    std::vector<TransferRow> grid(kScriptRows + 1);
    LoadScriptIntoGrid(grid, *rows);
    Palette remap = full;
    std::reverse(remap.begin(), remap.end());
    int n = 0;
    for (const TransferRow& row : *rows) {
        if (!row.Complete()) continue;
        const auto before = zr::ReadFileBytes(destPath, 64u << 20);
        const TransferOutcome o = TransferScriptRow(dir.path(), row, n++ % 2 == 1, remap, full);
        const auto after = zr::ReadFileBytes(destPath, 64u << 20);
        if (!before || !after) std::abort();
        if (!o.ok) {
            if (*before != *after || o.message.empty()) std::abort();
            continue;
        }
        std::string error;
        if (!zr::ShapeArchive::Parse(*after, error)) std::abort();
    }
    WriteTransferScript(dir.path() / "written.txt", grid);
    return 0;
}
