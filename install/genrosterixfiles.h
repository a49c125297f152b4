// The order-of-battle editor's files in the starter installation: its
// sections of "rosterix/qztevor.ini", its splash and about pictures and its
// help page.
#pragma once

#include <filesystem>
#include <string>

namespace starter {

// Writes [Rosterix] and [UnitClassNames] into OUT/rosterix/qztevor.ini key by
// key, so other sections of the file (the nation names) stay as they are;
// draws OUT/rosterix/splash.png and about.png with the lettering of
// SOURCE_DIR/fonts; copies the help page. False with a message.
bool GenerateRosterixFiles(const std::filesystem::path& sourceDir,
                           const std::filesystem::path& outDir, std::string& error);

} // namespace starter
