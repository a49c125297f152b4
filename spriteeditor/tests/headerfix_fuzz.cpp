// libFuzzer target of Glyptor's image header fix: any bytes are loaded as a
// sprite archive file; one image's rows are measured and the proposed header
// (its box nudged as the window's arrows do, and passed through the window's
// edit texts) is written into the file. The write changes the image's 24
// header bytes and nothing else, and the archive loads again with the box as
// written.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/headerfix.h"

#include <array>
#include <cstdlib>
#include <string>

using namespace glyptor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    static PixelBuffer buffer;
    const std::filesystem::path file = dir.path() / "image.shp";
    const std::vector<uint8_t> before(data, data + size);
    if (!zr::WriteFileAtomic(file, before)) std::abort();
    SpriteArchive archive;
    std::string error;
    if (archive.Load(file, error) != SpriteArchive::LoadStatus::Ok) return 0;
    if (archive.ImageCount() == 0) return 0;
    const int k = size > 0 ? data[size - 1] % archive.ImageCount() : 0;
    const std::optional<ShapeImageHeader> header = archive.ReadSpriteHeader(k);
    if (!header) return 0;
    HeaderFields fields = ProposeHeaderFix(*header, archive.MeasureSpriteRows(k, buffer));
    const uint8_t arrows = size > 1 ? data[size - 2] : 0;
    NudgeHeaderX(fields, arrows & 1);
    NudgeHeaderY(fields, arrows & 2);

    const std::array<std::string, 8> texts = {
        std::to_string(fields.xSize), std::to_string(fields.ySize), std::to_string(fields.xOffs),
        std::to_string(fields.yOffs), std::to_string(fields.left),  std::to_string(fields.top),
        std::to_string(fields.right), std::to_string(fields.bottom)};
    const std::optional<HeaderFields> typed = ParseHeaderFields(texts, error);
    if (!typed || typed->left != fields.left || typed->top != fields.top ||
        typed->right != fields.right || typed->bottom != fields.bottom)
        std::abort();

    if (!WriteSpriteHeader(file, archive, k + 1, *typed, error)) return 0;
    const auto after = zr::ReadFileBytes(file, size + 1);
    if (!after || after->size() != size) std::abort();
    const std::size_t at = archive.Index()[std::size_t(k)].imageOffset;
    for (std::size_t i = 0; i < size; ++i)
        if ((i < at || i >= at + zr::kShapeImageHeaderSize) && (*after)[i] != before[i])
            std::abort();
    SpriteArchive again;
    if (again.Load(file, error) != SpriteArchive::LoadStatus::Ok) std::abort();
    const std::optional<ShapeImageHeader> written = again.ReadSpriteHeader(k);
    if (!written || written->left != fields.left || written->top != fields.top ||
        written->right != fields.right || written->bottom != fields.bottom)
        std::abort();
    return 0;
}
