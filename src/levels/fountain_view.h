/*
 * Declares a level that runs as a numbered sequence of steps, from broom to wand and jar. Set-up
 * builds the pictures and tools, presses pick up the tool for the current step, and drags run the
 * stage methods, which move the step on. Timer methods with an unused float set later steps,
 * animate pictures or play sounds after a delay. Loops keep the id they were started with, so that
 * they can be stopped later.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 2: the fountain is cleaned and mended, a magic wand starts it, and butterflies fly out of a jar.
class Fountain_View : public Level_Base, public Scene_Factory<Fountain_View> {
public:
    /// The values of `GenVar`. Each in-hand step follows the step at which its tool is picked up.
    // clang-format off
    enum Step {
        // The first step of a phase is numbered by hand because the timer setters carry the same
        // numbers in their names: GenVar_6 sets kSecondCutReady, which is 6. The others count on
        // from there, so kFirstCutInHand is 4 and kMakingFirstCut 5; one more step in that phase
        // would collide with 6.
        kBroomReady = 0, kBroomInHand,
        kCobwebReady = 2,
        kFirstCutReady = 3, kFirstCutInHand, kMakingFirstCut,
        kSecondCutReady = 6, kSecondCutInHand, kMakingSecondCut,
        kThirdCutReady = 9, kThirdCutInHand, kMakingThirdCut,
        kLastCutReady = 12, kLastCutInHand,
        kNetReady = 14, kNetInHand, kCarryingGerm,
        kTowelReady = 20, kTowelInHand,
        kFirstScrapeReady = 22, kFirstScrapeInHand, kScraping,
        kSecondScrapeReady = 25, kSecondScrapeInHand,
        kCementReady = 27, kCementInHand,
        kFirstTileReady = 29, kFirstTileInHand, kTileSettling,
        kSecondTileReady = 32, kSecondTileInHand,
        kCrackReady = 34, kTrowelOverCrack,
        kClothReady = 36, kClothInHand,
        kWandReady = 38, kJarReady, kFinished,
    };
    // clang-format on

    Fountain_View() : Level_Base(settingsOfLevel(2)) {}

private:
    // A declaration is enough here, as the class holds no Script object. Being nested, it may name
    // the private timer methods of the class.
    struct Script;

    void Level_SetUp() override;
    void addFountain();
    void addStatues();
    void addPaving();
    void addDirt();
    void addCleaningTools();
    void addMendingTools();
    void addFinale();
    void addCloseUp();
    void addProbes();
    void addMeters();
    void Level_FirstTools(double wait) override;
    void Level_StoryTimers() override { after(settings().storyTime, &Fountain_View::Beebuzzing_Sound); }
    // Called directly instead of through a timer, so the float is a dummy that the method ignores.
    void Level_StartExtra() override { Beebuzzing_Sound(0); }
    // Stops the loop whose id WaterSound_Method stored. A second start would overwrite that id and
    // leave the first loop without a handle.
    void Level_ButtonExtra() override { speaker().stopEffect(WaterSound_Id); }

    void Level_PickUps(Point point) override;
    void openCloseUp();
    void startFountain();
    void openJar();
    void GenRightPointer_Method(float) override;
    void Etc_Method(float);

    // A stage that answers true has made a hit, which ends the move.
    void Level_TouchMoved(Point point) override;
    void closeStage(double sparkleAfter, double hintAfter);
    void sweepDust(Point point);
    void cutWeb(Point point);
    void snip(std::size_t index);
    void closeCloseUp();
    bool catchGerm(Point point);
    void leaveGerms();
    void wipeStains(Point point);
    bool scrapeTiles(Point point);
    void priseOut(std::size_t stroke);
    void bringCement(double wait);
    bool dragTrowelOnto(Picture* ring, Step inHand, Point point, Step next);
    void spreadCement(const Action& trowelStroke, Point dab, const Action& smear);
    bool layCement(Point point);
    bool layTile(Point point);
    bool fillCrack(Point point);
    void polishStatues(Point point);

    // The unused float gives these setters the signature that after() calls, so a step can be set
    // once an animation has ended.
    void GenVar_6(float) { setStep(kSecondCutReady); }
    void GenVar_9(float) { setStep(kThirdCutReady); }
    void GenVar_12(float) { setStep(kLastCutReady); }
    void GenVar_14(float) { setStep(kNetReady); }
    void GenVar_20(float);
    void GenVar_25(float) { setStep(kSecondScrapeReady); }
    void GenVar_32(float) { setStep(kSecondTileReady); }

    void Scissor_ShowHide(float);
    void FountainAnim(float) { takeTurns(ripples_[1], ripples_[0], 0.5); }
    void ButterFlyAnim(float);
    // A timer passes just a float, so the two Tiles timers exist to supply the stroke number, 0 or
    // 1.
    void slipScraperUnder(std::size_t stroke);
    void Tiles1_Zorder(float) { slipScraperUnder(0); }
    void Tiles2_Zorder(float) { slipScraperUnder(1); }

    static unsigned startLoop(const char* file);
    void Beebuzzing_Sound(float) { BeeSound_Id = startLoop("bee_loop.mp3"); }
    void WaterSound_Method(float) { WaterSound_Id = startLoop("Effect_water.mp3"); }
    void Cement_Sound(float) { play("P021_squeeze_cream.mp3"); }
    void Tiles_Sound(float) { play("stone_place.mp3"); }
    void Bee_Sound(float) { play("Germ_kill_4.mp3"); }
    void Scissor_Sound(float) { play("scissors.mp3"); }

    std::array<int, 4> Germ_Var{};
    unsigned BeeSound_Id{}, WaterSound_Id{}, BroomSound_Id{}, WipeSound_Id{}, PolishSound_Id{};
    // Each pointer needs its own braces to start as null; one pair would cover a single name.
    ProgressBar *Broom_Progress{}, *Wipe_Progress{}, *Polish_Progress{};

    Tool broom_, scissors_, net_, towel_, scraper_, trowel_, cloth_;
    std::array<Tool, 2> newTiles_;
    /// No piece of `scissors_`: it follows a drag and a cut, but a release leaves it where it is.
    Piece* closedScissors_{};
    Picture *bucket_{}, *bucketWater_{}, *tray_{};
    Rubbing dust_, stains_, polish_;

    Picture *cobweb_{}, *dimmer_{}, *closeUp_{}, *cutProbe_{};
    Pictures<5> webFrames_{};
    Pictures<4> germs_{}, germMarkers_{}, brokenTiles_{};
    Pictures<2> scrapeRings_{}, freshCement_{}, tileRings_{};
    Picture *cementRing_{}, *crack_{}, *crackRing_{};

    Picture *wand_{}, *flash_{}, *stars_{}, *jar_{}, *lid_{};
    Pictures<4> jets_{};
    Pictures<2> ripples_{};
    Pictures<8> butterflies_{};
};

} // namespace game
