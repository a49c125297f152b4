// The starter installation's texts and sounds that the game shell reads:
// help pages, closing quotes, battle result texts, the sound list with its
// generated sound effects and music track.
#pragma once

#include <filesystem>
#include <string>

namespace shellfiles {

// Texts from SOURCE/text into OUT: "game data/text/help000.txt" ..
// "help005.txt", "game data/text/endquote1.txt" .. "endquote100.txt" and
// "scenarios/scendd.txt" and the other result texts, and the special
// battles' briefings "scenarios/spec01.txt", "spec02.txt" and "spec99.txt".
// False with a message.
bool GenerateShellTexts(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
                        std::string& error);
// "game data/sounds/SOUNDS.INI" with the sounds it lists, made here.
bool GenerateSounds(const std::filesystem::path& outDir, std::string& error);

} // namespace shellfiles
