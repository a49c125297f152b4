// The starter installation's orders of battle copied into a test's own
// installation.
#pragma once

#include <filesystem>
#include <vector>

// Copies the order-of-battle files of the nations into the installation at
// `folder`; the nation numbers, ascending.
std::vector<int> CopyStarterOobs(const std::filesystem::path& folder);
