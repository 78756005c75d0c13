/*
 * Checks the ad bridge in both directions: text answered by the service is parsed into numbers and
 * flags, and requests are read back from the host's journal.
 */
#include "ads/zorvane.h"
#include "rig/expectations.h"

namespace rig {
namespace {

using game::Zorvane;

// Parsing stops at the first character that does not fit, so "0x10" gives 0, and numbers too large
// end at the limits of an int.
TEST(Zorvane, ReadsTheServicesAnswers) {
    Host host({.bannerHeight = 0});
    const std::vector<std::pair<const char*, int>> heights{
        {" 90", 90},
        {"90px", 90},
        {"-5", -5},
        {"+7", 7},
        {"tall", 0},
        {"", 0},
        {"0x10", 0},
        {"99999999999", 2147483647},
        {"-999999999999999999999999", -2147483648},
    };
    for (const auto& [text, height] : heights) {
        host.ads->bannerHeight = text;
        EXPECT_EQ(Zorvane::getBannerHeight(), height) << text;
    }
    for (const std::string text : {"YES", "yes", "YES ", "YES\n", ""}) {
        host.ads->iconLoaded = text;
        EXPECT_EQ(Zorvane::isIconADLoaded(), text == "YES") << text;
    }
}

// The point is the box's centre, and pixels count from the top left: (950 - 50) × 1.25 = 1125, and
// (768 - 738) × 0.9375 = 28.1, cut to 28.
TEST(Zorvane, SendsTheIconAdsBoxInScreenPixelsClampedToAnInt) {
    Host host({.bannerHeight = 0, .window = {1280, 720}});
    host.launch();
    Zorvane::showIconAd(950, 688, 100, 100);
    Zorvane::showIconAd(1e20, 1e20, 100, 100);
    EXPECT_THAT(host.journal.after("ad showIconAd "),
                testing::ElementsAre("1125 28 125 93", "2147483647 -2147483648 125 93"));
}

} // namespace
} // namespace rig
