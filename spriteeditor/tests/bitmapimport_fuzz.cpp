// libFuzzer target of Glyptor's bitmap import: any bytes are imported as a
// bitmap file's (read in memory, as the import reads a file's bytes); one that
// is taken is converted into the new image and its one-image archive, which
// must load and show again in a second editor, and exported as a bitmap.
#include "common/safefile.h"
#include "common/testsupport/tempdir.h"
#include "spriteeditor/core/editor.h"
#include "spriteeditor/tests/testarchives.h"

#include <cstdlib>
#include <string>

using namespace glyptor;

namespace {

class QuietOutput : public EditorOutput {
  public:
    void AddMemoLine(const std::string&) override {}
    void ReportError(const std::string& text) override { errors += text.empty() ? 0 : 1; }
    int errors = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static zrtest::TempDir dir;
    // The editors are made once (each clears its picture and makes a scratch
    // folder): an import replaces the bitmap whole, a conversion clears the
    // picture first and a load replaces the archive.
    static Editor editor(dir.path());
    static Editor again(dir.path());
    QuietOutput out;
    if (!editor.ImportBitmapBytes({data, size}, "import.bmp", out)) {
        if (out.errors == 0) std::abort();
        return 0;
    }
    if (editor.bitmap.width < 0 || editor.bitmap.height < 0 ||
        editor.bitmap.pixels.size() !=
            std::size_t(editor.bitmap.width) * std::size_t(editor.bitmap.height))
        std::abort();
    // An archive loaded from the folder "archives", beside which Convert
    // writes its one-image archive.
    static const bool loaded = [&] {
        std::filesystem::create_directories(dir.path() / "archives");
        return zr::WriteFileAtomic(dir.path() / "archives/set.shp",
                                   glyptor::test::MakeArchive(2)) &&
               editor.LoadSpriteArchive(dir.path() / "archives/set.shp", out);
    }();
    if (!loaded) std::abort();
    if (!editor.ConvertBitmap(size % 2 == 0, out)) return 0;
    if (!again.LoadSpriteArchive(dir.path() / "archives/New_shp.shp", out)) std::abort();
    again.ShowImage(1, true, out);
    // The export's bitmap is built in memory: the conversion above has
    // written its files through the same atomic writer an export uses.
    editor.ExportBitmapBytes(out);
    return 0;
}
