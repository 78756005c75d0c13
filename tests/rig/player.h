#pragma once

#include "rig/host.h"

#include <stdexcept>

namespace rig {

/// A rule of the game was broken, or a level could not be finished.
struct Foul : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr Box kScreen = Box::of(game::kDesignSize);

/// Whether a child can see the picture, or at least a fingertip's width of its box.
bool canBeSeen(const Picture* picture);
/// The middle of what is on screen of a picture's box.
Point aimAt(const Picture* picture);

/// The gestures of a child. It may read the game's state and never writes it; its finger stays inside the window.
/// Points are in the scene's own units, whether or not a banner squeezes it.
class Player {
public:
    explicit Player(Host& itsHost) : host(itsHost) {}

    int step() const { return host.step(); }
    std::vector<const Picture*> pictures(std::string_view pattern) const { return host.pictures(pattern); }
    const Picture* picture(std::string_view file, std::size_t index = 0) const { return host.picture(file, index); }
    /// The first picture of a file or family that can be seen, or null.
    const Picture* firstSeen(std::string_view pattern) const;

    void down(Point at) { host.down(toWindow(at)); }
    void move(Point to) { host.move(toWindow(to)); }
    /// Lifts the finger if it is down.
    void lift();
    /// In the scene's units. The finger must be down.
    Point finger() const;

    /// Puts the finger on a picture. False, and nothing done, unless it can be seen and is standing still.
    bool press(const Picture* picture);
    bool tap(const Picture* picture);
    /// Presses a picture. True if that changed the step or filled the hand; otherwise the finger is lifted again.
    bool pickUp(const Picture* picture);
    /// Moves the finger there at a child's pace, and stops early if the step changes on the way.
    void dragTo(Point target);
    /// Drags until the tool in hand has its working end on the target.
    void bringToolTo(Point target);
    /// Scrubs the tool's working end over a point until the step changes or `enough` holds, for a few seconds at most.
    void rub(
        Point target, const std::function<bool()>& enough = [] { return false; });
    /// A whole turn: picks a tool up, brings it to the target and lets go. Nothing happens if either is not ready.
    void carry(const Picture* tool, const Picture* target);
    /// A small stroke, since many stages only end at the move after their last hit.
    void nudge();

    Host& host;
    /// Called with the tool in hand, each time a drag is half way.
    std::function<void()> midDrag;
    /// When set, each thing that is picked up is first put down again.
    bool fumbles = false;

private:
    Point toWindow(Point point) const;
    Point probeOffset() const;
};

/// What the two players know of a level.
struct Plan {
    int level;
    /// Does the next useful thing from whatever state the level is in, or nothing if it must wait.
    /// It starts with the finger up, and the finger is lifted after it.
    std::function<void(Player&)> takeTurn;
    /// What draws a restless child's finger, besides the tools and the shared buttons: files or families.
    std::vector<std::string> tempting{};
    /// What must come to rest where careful play leaves it, besides the tools: trays, panels, buttons, thumbnails.
    std::vector<std::string> fixtures{};
    /// Tools whose resting place is the child's own choice.
    std::vector<std::string> unbound{};
    /// Tools that cannot follow the finger everywhere.
    std::vector<std::string> tethered{};
    /// Loops that belong to the scene and not to a tool.
    std::vector<std::string> ambience{};
    /// Unless given, a level is finished when its next button has come in.
    std::function<bool(Player&)> finished{};
    /// What else must hold after every step of restless play. It throws a Foul if it does not.
    std::function<void(const Player&)> ownRule{};
};

/// For levels 1 to 8. Each call gives a fresh plan, which remembers nothing of earlier play.
Plan planOf(int level);

bool isFinished(Player& player, const Plan& plan);
/// The careful player finishes the level from whatever state it is in. Throws a Foul if it cannot.
void playCarefully(Player& player, const Plan& plan, double patience = 900);
/// Taps the next button of a finished level, and waits for the next level.
void goOnToNextLevel(Player& player);

struct Failure {
    std::string what;
    /// For build/replay.
    std::string script;
};

/// The restless player: a seeded four-year-old. Wherever it stops, the careful player must be able to finish, and the
/// rules for tools must hold throughout.
std::optional<Failure> playRestlessly(int level, unsigned seed);

} // namespace rig
