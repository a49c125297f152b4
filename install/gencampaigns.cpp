#include "install/gencampaigns.h"

namespace starter {

bool GenerateStarterCampaigns(const std::filesystem::path&, const std::filesystem::path&,
                              std::string&) {
    return true;
}

} // namespace starter
