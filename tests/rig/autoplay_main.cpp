// Lets the two players loose on a level, to look at it or to hunt for faults.

#include "rig/player.h"

#include <fstream>
#include <iostream>
#include <utility>

namespace {

using namespace rig;

constexpr const char* kUsage = R"(usage:
  autoplay careful LEVEL                 print a whole playthrough as a script for replay
  autoplay shots LEVEL FOLDER            play it, with a shot in mid-drag and before and after every turn
  autoplay restless LEVEL FIRST COUNT    try seeds; each failure is written to restless-LEVEL-SEED.txt
)";

void takeShots(Player& player, Plan& plan, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The count starts at 1000 and loses its first digit, so the shots are numbered 001, 002 and
    // so on, and sort by name up to 999.
    const auto shoot = [&player, folder](const std::string& moment) {
        static int count = 1000;
        const std::string number = std::to_string(++count).substr(1);
        player.host.shot(folder / (number + "-step" + std::to_string(player.step()) + '-' + moment + ".png"));
    };
    player.host.wait(player.host.level()->settings().storyTime - 0.1);
    shoot("story");
    // `last` holds the step of the previous drag shot, so each run of drags within one step is
    // shot once.
    player.midDrag = [shoot, &player, last = -1]() mutable {
        if (std::exchange(last, player.step()) != player.step())
            shoot("drag");
    };
    // The plan's own turn is captured before it is replaced, so the wrapper calls the original and
    // not itself.
    plan.takeTurn = [shoot, takeTurn = plan.takeTurn](Player& self) {
        // The script only grows, so a search from here finds only what this turn did. A turn that
        // put no finger down gets no shots.
        const std::size_t before = self.host.script().size();
        takeTurn(self);
        if (self.host.script().find("down", before) == std::string::npos)
            return;
        self.lift();
        self.host.wait(1.2);
        shoot("busy");
        self.host.wait(6);
        shoot("rest");
    };
    // The waits for shots add over seven virtual seconds to a turn, hence the long patience.
    playCarefully(player, plan, 9000);
    shoot("end");
}

int trySeeds(int level, unsigned first, unsigned count) {
    unsigned failed = 0;
    // FIRST 10 and COUNT 5 try the seeds 10 to 14.
    for (unsigned seed = first; seed < first + count; ++seed) {
        if (const std::optional<Failure> failure = playRestlessly(level, seed)) {
            std::cout << failure->what << std::endl;
            // The temporary stream closes at the end of the statement, so a failure is on disk
            // before the next seed runs.
            std::ofstream("restless-" + std::to_string(level) + '-' + std::to_string(seed) + ".txt") << failure->script;
            ++failed;
        }
    }
    std::cout << count - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

// Bad usage returns 2. An exception, such as from a number that cannot be read or a level without
// a plan, returns 1.
int main(int count, char** words) try {
    const std::vector<std::string> arguments(words + 1, words + count);
    // The size is compared first, so `arguments[0]` is read only when it exists.
    const auto asked = [&](const char* mode, std::size_t size) {
        return arguments.size() == size && arguments[0] == mode;
    };
    if (asked("restless", 4))
        return trySeeds(std::stoi(arguments[1]), std::stoul(arguments[2]), std::stoul(arguments[3]));
    if (!asked("careful", 2) && !asked("shots", 3)) {
        std::cerr << kUsage;
        return 2;
    }

    Plan plan = planOf(std::stoi(arguments[1]));
    Host host;
    host.openLevel(plan.level);
    Player player(host);
    if (asked("shots", 3)) {
        takeShots(player, plan, arguments[2]);
    } else {
        playCarefully(player, plan);
        std::cout << host.script();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "autoplay: " << error.what() << '\n';
    return 1;
}
