#pragma once

#include "framework/item_flags.h"
#include "framework/level_settings.h"
#include "framework/tool.h"

#include <array>

namespace game {

/// Where finished targets go, out of every tool's reach.
inline constexpr Point kParked{2000, 2000};
// The usual slides.
inline constexpr float kLeftward = -500;
inline constexpr float kRightward = 500;
// The sizes of a sparkle.
inline constexpr float kFull = 1;
inline constexpr float kHalf = 0.5;
inline constexpr float kQuarter = 0.25;

inline constexpr Look kHidden{.hidden = true};
inline constexpr Look kHiddenRing{.z = 100, .hidden = true};
inline constexpr Look kClear{.opacity = 0};

template <std::size_t Count> using Pictures = std::array<Picture*, Count>;

/// Has each of the nodes run the same actions.
template <class Nodes, class... Actions> void runOnEach(const Nodes& nodes, const Actions&... actions) {
    for (Node* node : nodes)
        node->run(actions...);
}

/// What `make` makes of each row of a table, in order; given a member, that column.
template <class Row, std::size_t Count, class Make> auto forEach(const std::array<Row, Count>& rows, Make make) {
    std::array<std::decay_t<std::invoke_result_t<Make, const Row&>>, Count> made{};
    for (std::size_t i = 0; i < Count; ++i)
        made[i] = std::invoke(make, rows[i]);
    return made;
}

/// The little jump with which a tool gets to work.
inline Action hop(Point to, double seconds = 0.5) {
    return jumpTo(seconds, to, 50);
}

/// Shows two frames in turn, each for `seconds`, until their actions are stopped.
void takeTurns(Node* first, Node* second, double seconds);

/// All that the eight levels share. A level adds its scenery, its tools and its steps through the hooks.
class Level_Base : public Screen {
public:
    /// `GenVar` while the story is told.
    static constexpr int kStoryShowing = 5000;

    bool setUp() final;

    const Level_Settings& settings() const { return settings_; }
    /// Null while the hand is empty.
    const Tool* toolInHand() const { return inHand_; }

    /// The level's step, which decides what a touch does. Change it through setStep() or Tool_Drop().
    int GenVar = 0;

protected:
    explicit Level_Base(const Level_Settings& settings) : settings_(settings) {}

    // The hooks: level_base.cpp
    /// Must call Buttons_Create(), above whatever has to lie beneath the buttons.
    virtual void Level_SetUp() = 0;
    /// Brings in the first tools after `wait`. The start button calls it a second time, with 0.
    virtual void Level_FirstTools(double /*wait*/) {}
    /// Starts the level's own story-time timers, after the shared ones.
    virtual void Level_StoryTimers() {}
    virtual void Level_PickUps(Point point) = 0;
    virtual void Level_TouchMoved(Point /*point*/) {}
    virtual void Level_TouchEnded(Point /*point*/) { Tool_Return(); }
    virtual void GenRightPointer_Method(float) = 0;
    /// After the click of the level button or the more-games button.
    virtual void Level_ButtonExtra() {}
    virtual void Level_StartExtra() {}

    /// Moves on to a step. A tool that is still in hand is let go, and goes home without a sound.
    void setStep(int step);
    /// The same, and closes the group that has been finished.
    void setStep(int step, std::span<int> finishedGroup);
    void GenVar_0(float) { setStep(0); }

    // Buttons: level_buttons.cpp
    void Buttons_Create();
    void NextButton_SlideIn(double wait);

    // Targets: level_targets.cpp
    /// A picture at each place: the members of a numbered family in turn, or one picture again and again.
    template <std::size_t Count>
    Pictures<Count> addEach(const char* pattern, const std::array<Point, Count>& places, const Look& look = {}) {
        std::size_t number = 0;
        return forEach(places, [&](Point place) { return addPicture(numbered(pattern, ++number), place, look); });
    }
    /// A ring that turns over a target.
    Picture* addRing(Point place, const Look& look = {}, const char* file = "Round.png");
    template <std::size_t Count>
    Pictures<Count> addRings(const std::array<Point, Count>& places, const Look& look = {}) {
        return forEach(places, [&](Point place) { return addRing(place, look); });
    }
    /// A small hand that bobs beside a target.
    Picture* addHandMarker(Point place, bool hidden = true);
    /// A box that is never seen.
    Picture* addProbe(Point place, float scale = 1);
    /// Hides a marker for good, even one that a quick child has beaten and that is only about to show.
    static void dismiss(Node* marker);
    /// Hides a target and takes it out of reach.
    static void park(Node* target, Point place = kParked);

    // The hint hand: level_hints.cpp
    /// A slide, or a blink if it goes nowhere.
    struct Hint {
        bool holds;
        Point from;
        std::optional<Point> to{};
    };
    void Hint_Slide(Point from, Point to);
    void Hint_Blink(Point at);
    void Hint_Hide();
    /// The last case that holds is the one seen. If none does, the hand is left as it is.
    void Hint_Choose(std::initializer_list<Hint> cases);
    /// Hides the hand until GenRightPointer_Method chooses the next hint.
    void Hint_After(double wait);

    // Rewards and sounds: level_rewards.cpp
    /// A particle system over everything else, kept as the last burst.
    void addBurst(const char* file, Point place, float scale = kFull, int z = 5000);
    void Item_Sparkle(Point place, float scale, std::optional<double> praiseAfter = 0.25);
    struct Sparkle {
        bool holds;
        Point place;
        float scale = kFull;
    };
    /// Makes the sparkle of every case that holds. True if any did.
    bool Sparkle_Choose(std::initializer_list<Sparkle> cases);
    /// The tap on a magic wand: it flies over the scene, and after four seconds come its flash and the celebration.
    void Wand_Wave(Node* wand, Node* flash);
    /// The burst and the applause that close a choice.
    void applaud(Point place, float scale = kFull) { celebrate(place, scale, "Claping.mp3"); }
    void View_End_Method(float) { celebrate({384, 512}, kFull, "cheer.mp3"); }
    void rendomsound(float);
    /// The sounds of one tool leaving and the next arriving.
    void announceToolChange(double leavesAfter, double arrivesAfter);
    void ToolCome_Sound(float) { play("tool_aayu.mp3"); }
    void ToolBack_Sound(float) { play("Pachhu_gayu.mp3"); }
    void Touchwood_Sound(float) { play(kWoodClick); }
    void PopupOpen_Sound(float) { play(kHitSound); }

    // Tools: level_tools.cpp
    Piece* addPiece(const std::string& file, Point place, const Look& look = {}) {
        return add<Piece>(file, place, look);
    }
    /// Picks the tool up if this is its pick-up step and it is under the finger; the step after is its in-hand step.
    bool Tool_TryPickUp(const Tool& tool, int pickUpStep, Point finger);
    using PickUps = std::initializer_list<std::pair<int, const Tool&>>;
    void Tool_TryPickUp(PickUps toolsByStep, Point finger);
    void Tool_PickUp(const Tool& tool, int inHandStep, Point finger);
    static void Probe_Follow(const Tool& tool, Point finger);
    /// At its in-hand step, drags the tool. If it then reaches the target it is dropped, with its hit sound.
    bool Tool_DragOnto(const Tool& tool, int inHandStep, Point finger, const Node* target, int nextStep);
    /// The same for a group. Answers the first open target that is reached, and sets its flag to done.
    std::optional<std::size_t> Tool_DragOnto(const Tool& tool, int inHandStep, Point finger,
                                             std::span<Picture* const> targets, std::span<int> flags, int nextStep);
    /// A release: the tool in hand, if any, goes home, and the step at which it was picked up comes back.
    void Tool_Return();
    /// The tool has done its work: its loop stops and the step moves on. Where it goes now is the level's business.
    void Tool_Drop(const Tool& tool, int nextStep);
    /// The usual end of a stage: the tool goes home in a second and then slides off.
    static void Tool_Leave(const Tool& tool, float distance = kLeftward);
    /// After `wait`, slides a node sideways in a second.
    static void Tool_Slide(Node* node, float distance, double wait);
    static void Tool_Slide(std::initializer_list<Node*> nodes, float distance, double wait);
    /// Slides its thumbnail, or all its pieces if it has none.
    static void Tool_Slide(const Tool& tool, float distance, double wait);
    /// For Level_FirstTools: after `wait`, moves a node to its place in a second, instead of any earlier such move.
    static void Tool_Enter(Node* node, Point place, double wait);
    static void ToolLoop_Resume(unsigned id) { speaker().resumeEffect(id); }

    // The meter and rubbing: level_meter.cpp
    struct Patch {
        /// Its opacity changes.
        Picture* faded;
        /// What the tool must reach: the same picture, or the dull one under a shine.
        Picture* hit;
        /// May be null.
        Node* marker;
        Point sparkle;
    };
    struct Rubbing {
        const Tool* tool = nullptr;
        ProgressBar* bar = nullptr;
        /// Opacity a stroke: negative rubs a patch away, positive brings it out.
        double change = 0;
        float sparkleScale = kQuarter;
        std::vector<Patch> patches{};
    };
    /// Makes the back and then one bar for each metered step.
    void Meter_Create(Point backWaitsAt, Point barsAt, std::initializer_list<ProgressBar**> bars);
    /// Tool_Enter for the back, in a level whose first step is metered.
    void Meter_Enter(Point place, double wait) { Tool_Enter(meterBack_, place, wait); }
    void Meter_SlideIn(double wait);
    void Meter_SlideOut(ProgressBar* bar, double wait);
    static void Meter_Add(ProgressBar* bar, double amount);
    /// Holds once: when the bar has reached `threshold`, and then it sets the bar back to `reset`.
    static bool Meter_Completes(ProgressBar* bar, double threshold = 100, float reset = 99);
    /// One move of a rubbing tool. Answers the strokes that counted.
    static int Rub_Step(const Rubbing& rubbing, Point finger);
    /// Takes away a patch that has been rubbed enough, with a sparkle. True if it did.
    bool Patch_Finish(const Patch& patch, const Rubbing& rubbing);
    void Patches_Finish(const Rubbing& rubbing);
    /// Meter_Completes for a rubbing step; it also leaves every patch fully rubbed.
    static bool Rub_Completes(const Rubbing& rubbing);
    /// How most rubbing stages end: the step moves on, and the tool and the meter leave.
    void Rub_Close(const Rubbing& rubbing, int nextStep, float toolLeavesBy = kLeftward);

    // The clock: level_clock.cpp
    void Clock_Create();
    /// After `wait`, shows the clock for eight seconds.
    void Clock_Run(double wait);

    // The choice panel: level_panel.cpp
    struct PanelPiece {
        const char* file;
        Point place;
    };
    static constexpr PanelPiece kPanel{"panel.png", {943.774902, 384}};
    static constexpr PanelPiece kPageDown{"panel_dowen_button.png", {972.619873, 64.800163}};
    static constexpr PanelPiece kPageUp{"panel_up_button.png", {972.619873, 662.400452}};
    static constexpr PanelPiece kDone{"Done.png", {865.352234, 111.600197}};
    /// From a place in the panel to its waiting place.
    static constexpr Point kPanelWaiting{kRightward, 0};
    /// The thumbnails of one page.
    using Page = std::vector<Picture*>;
    /// At its waiting place.
    Picture* addPanelPiece(const PanelPiece& piece) { return addPicture(piece.file, piece.place + kPanelWaiting); }
    /// `distance` is kLeftward for in and kRightward for out.
    static void Panel_Slide(const std::vector<Picture*>& pieces, float distance, double wait = 0);
    static std::vector<Page> inPages(std::span<Picture* const> thumbnails, std::size_t perPage);
    static void showOnly(std::span<Picture* const> choices, std::size_t chosen);
    /// Sends both to their waiting places, from wherever a page turn or the panel's arrival has got them to.
    void withdrawPageButtons();
    /// Turns the page if the finger is on a page button that leads anywhere.
    bool Page_TryTurn(Point finger, std::span<const Page> pages, int& page, int busyStep, Timer setter);

    Picture* panel_ = nullptr;
    Picture* pageDown_ = nullptr;
    Picture* pageUp_ = nullptr;
    Picture* done_ = nullptr;

private:
    void touchBegan(Point point) final;
    void touchMoved(Point point) final;
    void touchEnded(Point point) final { Level_TouchEnded(point); }
    void keyReleased() final { ExitPopup_Open(); }
    void ExitPopup_Open();

    // The story: level_story.cpp
    void Story_Create();
    void Story_Start();
    void Label_text(float);
    void Narration_Play();
    static void Music_Restart();

    void LevelButton_Tap(Point point);
    void MoreGames_Tap(Point point);
    void NextButton_Tap(Point point);
    void IconAd_Method(float) { IconAd_Place(); }
    void IconAd_Place();

    /// Turns from `page` to the one next to it, and is busy for a second until `setter`.
    void Page_Turn(std::span<const Page> pages, int& page, int newPage, int busyStep, Timer setter);
    static unsigned ToolLoop_Start(const char* file, bool paused);
    static void ToolLoop_Stop(unsigned id) { speaker().stopEffect(id); }
    void Oven_Timer_Sound(float) { play("timer_clock_tick_loop12.mp3"); }
    void Oven_Done_Sound(float) { play("particles_sparkle12.mp3"); }

    /// Over the scene by its z, or by a global draw order if one is given.
    static void raise(Node* node, float globalOrder);
    void celebrate(Point place, float scale, const char* crowd);
    void letGo();

    const Level_Settings& settings_;

    Picture* levelButton_ = nullptr;
    Picture* moreGamesButton_ = nullptr;
    Picture* nextButton_ = nullptr;
    Picture* hintHand_ = nullptr;
    Emitter* lastBurst_ = nullptr;

    std::array<Node*, 5> story_{};
    Picture* startButton_ = nullptr;
    Label* label_ = nullptr;
    std::size_t letterIndex_ = 0;

    const Tool* inHand_ = nullptr;
    int pickedUpAt_ = 0;

    Picture* meterBack_ = nullptr;
    float meterInward_ = 0;

    Picture* clockDimmer_ = nullptr;
    Picture* clockFace_ = nullptr;
    Picture* minuteHand_ = nullptr;
    Picture* hourHand_ = nullptr;
    Picture* clockCap_ = nullptr;
};

} // namespace game
