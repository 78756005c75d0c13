/*
 * Plays a level with seeded mischief and then has the careful player finish it. Before that, two
 * careful runs record the poses in which fixed pictures come to rest, and restless play may leave
 * them in no others. Rules for the tool in hand are checked through the host's watch while the
 * game runs; resting places and leftover loops are checked only after a long wait. A Foul from
 * restless play ends up as a Failure with the script that replays it. All choices draw on one
 * generator, so adding or reordering a draw changes what every seed does.
 */
#include "framework/globals.h"
#include "rig/player.h"

#include <cmath>
#include <random>

namespace rig {
namespace {

/// Longer than any animation.
constexpr double kSettling = 18;

bool listed(const Player& player, const std::vector<std::string>& patterns, const Picture* picture) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return std::ranges::count(player.pictures(pattern), picture) > 0;
    });
}

/// The pictures whose resting places are fixed, in order of creation.
std::vector<const Picture*> boundPictures(const Player& player, const Plan& plan) {
    std::vector<const Picture*> pictures = player.host.all<Picture>();
    // Tools and other pictures are treated in opposite ways: a piece is kept unless the plan calls
    // it unbound, and anything else is dropped unless it is a fixture or the back of the progress
    // bar.
    std::erase_if(pictures, [&](const Picture* picture) {
        if (dynamic_cast<const game::Piece*>(picture))
            return listed(player, plan.unbound, picture);
        return picture->file() != "progressbar_back.png" && !listed(player, plan.fixtures, picture);
    });
    return pictures;
}

struct Pose {
    explicit Pose(const Picture* picture)
        : place(picture->position()), rotation(picture->rotation()), visible(picture->visible()) {}

    bool resembles(const Pose& other) const {
        const Point gap = place - other.place;
        // Two hidden poses match wherever they are, since a hidden picture's place does not show.
        // Shown ones may differ by less than 0.1 in distance and in rotation.
        return visible == other.visible &&
               (!visible || (std::hypot(gap.x, gap.y) < 0.1F && std::abs(rotation - other.rotation) < 0.1F));
    }

    Point place;
    float rotation;
    bool visible;
};

/// For each bound picture, the poses in which it may be found at rest.
using Poses = std::vector<std::vector<Pose>>;

struct CarefulPoses {
    Poses onTheWay;
    Poses atTheEnd;
};

/// Watches careful play, and careful play that first puts every tool down again.
CarefulPoses learnPoses(int level) {
    CarefulPoses learnt;
    // Both runs add to the same lists by index, which relies on a level creating its pictures in
    // the same order each time.
    for (const bool fumbles : {false, true}) {
        Host host;
        host.openLevel(level);
        Player player(host);
        player.fumbles = fumbles;
        Plan plan = planOf(level);
        const std::vector<const Picture*> pictures = boundPictures(player, plan);
        const auto noteIn = [&](Poses& poses) {
            poses.resize(pictures.size());
            for (std::size_t i = 0; i < pictures.size(); ++i)
                poses[i].emplace_back(pictures[i]);
        };
        // The plan's own turn is copied into the lambda before it is replaced, so the call inside
        // reaches the original and not itself.
        plan.takeTurn = [&, takeTurn = plan.takeTurn](Player&) {
            // Poses are noted only after everything has settled and before the next turn disturbs
            // it.
            host.wait(kSettling);
            noteIn(learnt.onTheWay);
            takeTurn(player);
            player.lift();
        };
        // Each turn now begins with an 18 second wait, so this run is given far more patience than
        // the default.
        playCarefully(player, plan, 20000);
        host.wait(kSettling);
        // The final poses are allowed on the way too, because a restless child may finish the
        // level before it is checked.
        noteIn(learnt.onTheWay);
        noteIn(learnt.atTheEnd);
    }
    return learnt;
}

class RestlessChild {
public:
    RestlessChild(Host& host, int level, unsigned seed)
        : host_(host), player_(host), plan_(planOf(level)), chance_(seed) {
        // Collected in the same order as in learnPoses, so that index i means the same picture in
        // bound_ and in the learnt poses.
        bound_ = boundPictures(player_, plan_);
        for (const Picture* picture : host.all<Picture>())
            if (dynamic_cast<const game::Piece*>(picture) || listed(player_, plan_.tempting, picture))
                toys_.push_back(picture);
        // The host now holds a pointer to this object and must not run on once the object is gone.
        host.watch = [this] { checkRules(); };
    }

    void play(const CarefulPoses& careful) {
        // How much of its play is useful differs from child to child, and so does how far it gets.
        const double usefulness = between(0.25, 0.75);
        if (sometimes(0.5)) {
            // The extra 0.3 seconds let the press fall just after the story's end as well as
            // during it.
            host_.wait(between(0, host_.level()->settings().storyTime + 0.3));
            touch(player_.picture("butoon.png"));
            player_.lift();
        }
        // Truncation makes this 20 to 899 whims, fewer if the level is finished first.
        for (auto whims = static_cast<int>(between(20, 900)); whims > 0 && !isFinished(player_, plan_); --whims) {
            if (game::open_check != 0)
                answerNo();
            else if (sometimes(usefulness))
                takeHastyTurn();
            else
                fidget();
            // Kept rare, because each check lets the level settle for 18 seconds and so interrupts
            // the muddle that play has built up.
            if (sometimes(0.01))
                checkRest(careful.onTheWay);
        }
        checkRest(careful.onTheWay);
        playCarefully(player_, plan_);
        // A plan with its own test for being finished may stop in more than one state, so it is
        // held only to the wider set of poses.
        checkRest(plan_.finished ? careful.onTheWay : careful.atTheEnd);
        // A patch that the meter has finished keeps its marker until the next move.
        player_.down(game::kCentre);
        player_.nudge();
        player_.lift();
        for (const char* marker : {"Round.png", "IndicatorRound.png", "round_indicator.png", "Hand_Indicator.png"})
            if (player_.firstSeen(marker))
                throw Foul(std::string(marker) + " still points at something in the finished level");
    }

private:
    /// Thrown to tear the careful player away in the middle of a turn.
    struct Distracted {};

    double between(double least, double most) { return std::uniform_real_distribution(least, most)(chance_); }
    bool sometimes(double share) { return between(0, 1) < share; }

    Point within(const Box& box) {
        return {static_cast<float>(between(box.left, box.right())), static_cast<float>(between(box.bottom, box.top()))};
    }

    /// Anywhere on a picture that is on screen, whether it is moving, or even shown.
    void touch(const Picture* picture) {
        const Box reachable = picture->box().clippedTo(kScreen);
        // A picture wholly off screen has no reachable part, so the touch then lands anywhere on
        // the screen.
        pressAt(within(reachable.width > 0 && reachable.height > 0 ? reachable : kScreen));
    }

    /// Anywhere but on the ways out of the level.
    void pressAt(Point point) {
        // Either button could end the level under test. A refused press leaves the finger up,
        // which is why callers ask host_.finger() before going on.
        for (const char* exit : {"nhext_button.png", "yes_butoon.png"})
            for (const Picture* button : player_.pictures(exit))
                if (button->contains(point))
                    return;
        player_.down(point);
    }

    /// A useful turn, but often let go of at the very hit, or at any other moment.
    void takeHastyTurn() {
        const bool atTheHit = sometimes(0.4);
        // One turn in five is dropped within its first second. For the others the time lies 1000
        // seconds ahead, practically out of reach.
        const double dropsAt = host_.now() + (sometimes(0.2) ? between(0, 1) : 1000);
        bool held = false;
        host_.watch = [&] {
            checkRules();
            const bool holds = host_.level()->toolInHand();
            // The hit shows as a tool that was in hand at the last look and is gone now. The
            // exception unwinds the plan's turn from wherever it happens to be waiting.
            if (host_.now() > dropsAt || (atTheHit && held && !holds))
                throw Distracted{};
            held = holds;
        };
        try {
            plan_.takeTurn(player_);
        } catch (const Distracted&) {
        }
        // Put back before anything else runs, as the other watch refers to locals of this call and
        // could throw Distracted outside the try.
        host_.watch = [this] { checkRules(); };
        player_.lift();
        host_.wait(sometimes(0.5) ? 0 : between(0, 1.5));
    }

    void fidget() {
        // Out of a hundred fidgets about 70 snatch, 10 press anywhere, 5 touch a shared button, 3
        // use the key and 12 just wait.
        const double whim = between(0, 1);
        if (whim < 0.7)
            snatch();
        else if (whim < 0.8)
            pressAt(within(kScreen));
        else if (whim < 0.85)
            touch(player_.picture(sometimes(0.5) ? "level_button.png" : "moregames_button.png"));
        else if (whim < 0.88)
            host_.key();
        else
            host_.wait(between(0, 3));
        // Up to three more moves, and only while something was really pressed, as a pat may have
        // been refused.
        for (int moves = static_cast<int>(between(0, 4)); moves > 0 && host_.finger(); --moves)
            toyWithIt();
        player_.lift();
    }

    /// Pats at things on screen, those on the move first, for a while or until one comes away in the hand.
    void snatch() {
        const int before = player_.step();
        for (int pats = static_cast<int>(between(1, 25)); pats > 0 && game::open_check == 0; --pats) {
            player_.lift();
            std::vector<Point> places;
            for (const Picture* toy : toys_)
                places.push_back(toy->position());
            // Positions are taken before and compared after this short wait; whatever differs is
            // on the move.
            host_.wait(between(0.02, 0.2));
            std::vector<const Picture*> near;
            for (std::size_t i = 0; i < toys_.size(); ++i)
                if (toys_[i]->box().overlaps(kScreen))
                    near.insert(near.end(),
                                toys_[i]->position() != places[i] ? 8
                                : toys_[i]->visible()             ? 2
                                                                  : 1,
                                toys_[i]);
            if (!near.empty())
                touch(near[chance_() % near.size()]);
            // Returns with the finger still down, so that fidget() can go on playing with what was
            // caught. Otherwise the next pat lifts it first.
            if (host_.finger() && (host_.level()->toolInHand() || player_.step() != before))
                return;
        }
    }

    void toyWithIt() {
        const double whim = between(0, 1);
        if (whim < 0.3) {
            player_.move(within(kScreen));
        } else if (whim < 0.5) {
            player_.dragTo(within(kScreen));
        } else if (whim < 0.75) {
            // Flings the finger into one of four corners and may hold it there for up to 7
            // seconds, with whatever tool it carries.
            player_.move({sometimes(0.5) ? 0 : kScreen.width, sometimes(0.5) ? 0 : kScreen.height});
            host_.wait(between(0, 7));
        } else if (whim < 0.85) {
            host_.wait(between(0, 2));
        } else if (whim < 0.97) {
            host_.secondFinger(within(kScreen));
        } else {
            host_.key();
        }
    }

    void answerNo() {
        player_.lift();
        host_.wait(between(0, 1));
        // If the button cannot be pressed yet, the popup stays open and the next whim tries again.
        player_.tap(player_.firstSeen("no_button.png"));
    }

    void checkRules() const {
        checkToolInHand();
        if (plan_.ownRule)
            plan_.ownRule(player_);
    }

    void checkToolInHand() const {
        const game::Tool* tool = host_.level()->toolInHand();
        if (!tool)
            return;
        const Picture* first = tool->pieces.front();
        if (!host_.finger())
            throw Foul(first->file() + " is in hand, but the finger is up");
        // One visible piece is enough, since a tool may consist of several pictures of which some
        // are hidden.
        if (std::ranges::none_of(tool->pieces, canBeSeen))
            throw Foul(first->file() + " is in hand, but cannot be seen");
        // Behind the popup the finger moves alone.
        const Point finger = player_.finger();
        // Only the first piece has to lie under the finger. Tethered tools are exempt because they
        // cannot follow it everywhere.
        if (game::open_check == 0 && !first->contains(finger) && !std::ranges::count(plan_.tethered, first->file()))
            throw Foul(first->file() + " is in hand, but not under the finger");
    }

    void checkRest(const Poses& allowed) {
        // An open popup is answered first, so that the level behind it can come to rest.
        if (game::open_check != 0)
            answerNo();
        host_.wait(kSettling);
        for (std::size_t i = 0; i < bound_.size(); ++i) {
            const Pose pose(bound_[i]);
            if (std::ranges::none_of(allowed[i], [&](const Pose& other) { return pose.resembles(other); }))
                throw Foul(bound_[i]->file() + " rests " + (pose.visible ? "shown" : "hidden") + " at " +
                           decimal(pose.place.x) + ", " + decimal(pose.place.y) + ", turned " + decimal(pose.rotation) +
                           ", where careful play never leaves it (step " + std::to_string(player_.step()) + ")");
        }
        // Paused loops count as well. The finger is up by now, so any loop outside the plan's
        // ambience was left behind by a tool.
        for (const std::string& loop : host_.speaker.loops())
            if (std::ranges::count(plan_.ambience, loop) == 0)
                throw Foul(loop + " loops on with nothing in hand");
    }

    Host& host_;
    Player player_;
    Plan plan_;
    std::mt19937 chance_;
    std::vector<const Picture*> bound_;
    std::vector<const Picture*> toys_;
};

} // namespace

std::optional<Failure> playRestlessly(int level, unsigned seed) {
    // Learning takes two whole careful games, so it is done once per level and shared by all seeds
    // in the process.
    static std::map<int, CarefulPoses> learnt;
    if (!learnt.contains(level))
        learnt[level] = learnPoses(level);

    Host host;
    host.openLevel(level);
    try {
        // The child is a temporary that is gone after this statement, while the host outlives it
        // and still gives the time and script below.
        RestlessChild(host, level, seed).play(learnt[level]);
    } catch (const Foul& foul) {
        return Failure{"level " + std::to_string(level) + ", seed " + std::to_string(seed) + ", at " +
                           decimal(host.now()) + " s: " + foul.what(),
                       host.script()};
    }
    return std::nullopt;
}

} // namespace rig
