/*
 * Presents a level's opening story and then hands over to play. Story_Create builds the pictures,
 * starts the narration and sets a repeating timer on which Label_text uncovers the text letter by
 * letter. Story_Start clears the story away, places the ad, brings in the first tools and asks for
 * a hint. Narration and background music share the single music channel, so starting one stops the
 * other.
 */
#include "engine/skeleton.h"
#include "framework/level_base.h"

namespace game {
namespace {

void switchMusic(const char* file, bool loop) {
    speaker().stopMusic();
    speaker().playMusic(file, loop);
    speaker().resumeMusic();
}

} // namespace

void Level_Base::Story_Create() {
    hintHand_ = addPicture("Hand_Indicator.png", {2227.1548, 319.200287},
                           {.z = 100, .rotation = settings_.handRotation, .hidden = true});

    Picture* shadow = addPicture("story_shadow.png", kCentre);

    Skeleton* girl = add(std::make_shared<Skeleton>("girl_file.json", "girl_file.atlas"));
    girl->setPosition({553.173462, 712.969788});
    girl->loop("animation", 0.5);

    startButton_ = addPicture("butoon.png", {940.999817, 66.499603});
    startButton_->run(delay(settings_.storyTime), moveTo(0.5, {1440.999817, 66.499603}));

    Picture* panel = addPicture("story_panel.png", {472.692047, settings_.panelY});
    panel->setScale(1, settings_.panelStretched ? 1.2F : 1);

    label_ = add(std::make_shared<Label>(settings_.storyText, kFont, 30, kBlack, Size{600, 100}));
    label_->setPosition(Point{492.692047, 78} + settings_.labelOffset);
    // The text starts out invisible, and Label_text then makes its letters opaque one at a time.
    label_->setOpacity(0);

    story_ = {shadow, girl, startButton_, panel, label_};
    // Each part also hides itself once storyTime is over, without waiting for Story_Start.
    for (Node* part : story_) {
        raise(part, settings_.storyOrder);
        part->run(delay(settings_.storyTime), hide());
    }
    run(delay(0.01), call([this] { Narration_Play(); }));
    every(0.065, &Level_Base::Label_text);
}

void Level_Base::Label_text(float) {
    // The tick after the last letter ends the timer. A text of 40 characters takes 40 ticks of
    // 0.065, or 2.6 seconds; the next tick resets the index and queues the music for half a second
    // later.
    if (letterIndex_ == label_->text().size()) {
        letterIndex_ = 0;
        run(delay(0.5), call(Music_Restart));
        cancel(&Level_Base::Label_text);
        return;
    }
    // The index moves on before the null test, so a character without a letter object uses up one
    // tick instead of stalling the text there.
    Letter* letter = label_->letter(letterIndex_++);
    if (!letter)
        return;
    const bool slate = settings_.letters == Level_Settings::Letters::Slate;
    letter->setOpacity(kOpaque);
    letter->setColour(slate ? Colour{36, 38, 41} : kBlack);
    raise(letter, slate ? 50 : 0);
}

void Level_Base::Narration_Play() {
    switchMusic(settings_.narration, false);
}

void Level_Base::Music_Restart() {
    switchMusic(kMusic, true);
}

void Level_Base::Story_Start() {
    setStep(0);
    play(kWoodClick);
    for (Node* part : story_)
        part->setVisible(false);
    // The moveTo queued in Story_Create would otherwise drag the button back from its parking
    // place.
    startButton_->stopActions();
    startButton_->setPosition({2500, 2500});

    // The last level alone, which has no tools to announce, brings its music back after the ad.
    if (settings_.toolSound)
        Music_Restart();
    IconAd_Place();
    // The ad has just been placed here, so a timer still waiting to call IconAd_Method is dropped.
    cancel(&Level_Base::IconAd_Method);
    if (!settings_.toolSound)
        Music_Restart();

    Level_FirstTools(0);
    cancel(&Level_Base::GenVar_0);
    if (settings_.toolSound)
        after(0.01, &Level_Base::ToolCome_Sound);
    Level_StartExtra();
    Hint_After(1);
}

} // namespace game
