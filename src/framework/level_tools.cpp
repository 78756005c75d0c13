/*
 * Carries a tool through its life: picked up, dragged, then either returned to its place or used
 * up on a target. GenVar holds the current step and gates pick-up and dragging, while inHand_
 * points to the tool being held and pickedUpAt_ remembers the step to go back to. letGo sends a
 * tool home, whereas Tool_Drop only releases it and moves to the next step, leaving its pieces
 * where they are. Tool_Slide and Tool_Enter move tools and other nodes on and off the screen.
 */
#include "framework/level_base.h"

#include <utility>

namespace game {
namespace {

/// Cuts short whatever the tool was doing, so that nothing left over hides it or pulls it about.
void takeUp(const Tool& tool) {
    for (Piece* piece : tool.pieces)
        piece->takeUp();
    if (tool.load)
        tool.load->takeUp();
    if (tool.thumbnail)
        tool.thumbnail->finishActions();
    if (tool.spray.emitter)
        tool.spray.emitter->finishActions();
}

void sendHome(const Tool& tool, double seconds) {
    if (tool.thumbnail) {
        // Pieces that stand in for a thumbnail may be taking turns; that ends here.
        for (Piece* piece : tool.pieces)
            piece->stopActions();
        // The pieces hide on arrival just as the thumbnail appears, as both wait the same number
        // of seconds.
        tool.run(goHome(seconds), hide());
        tool.thumbnail->run(delay(seconds), show());
    } else {
        tool.run(goHome(seconds));
    }
    if (tool.load)
        tool.load->run(goHome(seconds));
    // The tilt is undone only after the trip home, so the tool travels at its working angle.
    if (tool.tilt != 0)
        tool.run(delay(seconds), rotateTo(0.01, 0));
    if (tool.spray.emitter)
        tool.spray.emitter->run(hide(), moveTo(seconds, tool.spray.home));
}

} // namespace

// The two loops run in opposite phase with a period of twice seconds: at 0.5, the first shows from
// 0 to 0.5 and the second from 0.5 to 1.
void takeTurns(Node* first, Node* second, double seconds) {
    first->run(forever(show(), delay(seconds), hide(), delay(seconds)));
    second->run(forever(hide(), delay(seconds), show(), delay(seconds)));
}

bool Level_Base::Tool_TryPickUp(const Tool& tool, int pickUpStep, Point finger) {
    if (GenVar != pickUpStep || !tool.handle()->contains(finger))
        return false;
    // The step for holding a tool is always one above its pick-up step here, so step numbers have
    // to leave room for it.
    Tool_PickUp(tool, pickUpStep + 1, finger);
    return true;
}

void Level_Base::Tool_TryPickUp(PickUps toolsByStep, Point finger) {
    for (const auto& [step, tool] : toolsByStep)
        Tool_TryPickUp(tool, step, finger);
}

void Level_Base::Tool_PickUp(const Tool& tool, int inHandStep, Point finger) {
    // Saved before setStep moves on, because Tool_Return needs the old step to make the tool
    // available for pick-up again.
    pickedUpAt_ = GenVar;
    setStep(inHandStep);
    // Only the address is kept, so the Tool must outlive its time in hand.
    inHand_ = &tool;

    takeUp(tool);
    if (tool.thumbnail) {
        tool.thumbnail->setVisible(tool.thumbnailStays);
        tool.pieces.front()->setVisible(true);
    }
    if (tool.spray.emitter && tool.spray.fromPickUp)
        tool.spray.emitter->setVisible(true);
    if (tool.tilt != 0)
        for (Piece* piece : tool.pieces)
            piece->setRotation(tool.tilt);
    if (tool.onPickUp)
        tool.onPickUp();
    // Caught on the move, it may still be mostly off screen, or far from its thumbnail.
    const Piece* first = tool.pieces.front();
    if (!first->contains(finger) || !Box::of(kDesignSize).contains(first->position()))
        Probe_Follow(tool, finger);

    if (tool.loop.file)
        *tool.loop.id = ToolLoop_Start(tool.loop.file, tool.loop.startsPaused);
    for (const char* click : tool.clicks)
        play(click);
    Hint_Hide();
}

void Level_Base::Probe_Follow(const Tool& tool, Point finger) {
    for (Piece* piece : tool.pieces)
        piece->setPosition(finger);
    for (Picture* atWorkingEnd : std::initializer_list<Picture*>{tool.probe, tool.load})
        if (atWorkingEnd)
            atWorkingEnd->setPosition(finger + tool.probeOffset);
    if (tool.spray.emitter)
        tool.spray.emitter->setPosition(finger + tool.spray.offset);
}

// False means either the wrong step or a target not yet reached; in the second case the tool has
// still moved.
bool Level_Base::Tool_DragOnto(const Tool& tool, int inHandStep, Point finger, const Node* target, int nextStep) {
    if (GenVar != inHandStep)
        return false;
    Probe_Follow(tool, finger);
    if (!tool.reaches(target))
        return false;
    Tool_Drop(tool, nextStep);
    if (tool.hitSound)
        play(tool.hitSound);
    return true;
}

std::optional<std::size_t> Level_Base::Tool_DragOnto(const Tool& tool, int inHandStep, Point finger,
                                                     std::span<Picture* const> targets, std::span<int> flags,
                                                     int nextStep) {
    if (GenVar != inHandStep)
        return std::nullopt;
    // It follows the finger even when no target is left.
    Probe_Follow(tool, finger);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The first open target within reach wins and is marked done, so it cannot be hit twice.
        // flags needs an entry for every target.
        if (flags[i] == kItemOpen && Tool_DragOnto(tool, inHandStep, finger, targets[i], nextStep)) {
            flags[i] = kItemDone;
            return i;
        }
    }
    return std::nullopt;
}

void Level_Base::Tool_Return() {
    if (!inHand_)
        return;
    if (inHand_->backSound)
        play(inHand_->backSound);
    setStep(pickedUpAt_);
}

void Level_Base::letGo() {
    // There must be a tool in hand, as the pointer is dereferenced unchecked. It is cleared before
    // onLetGo runs, so the callback finds nothing held.
    const Tool& tool = *std::exchange(inHand_, nullptr);
    if (tool.onLetGo)
        tool.onLetGo();
    sendHome(tool, tool.returnSeconds);
    if (tool.loop.file)
        ToolLoop_Stop(*tool.loop.id);
}

void Level_Base::Tool_Drop(const Tool& tool, int nextStep) {
    // The comparison keeps a drop of one tool from clearing another that is being held.
    if (inHand_ == &tool)
        inHand_ = nullptr;
    if (tool.loop.file)
        ToolLoop_Stop(*tool.loop.id);
    setStep(nextStep);
}

void Level_Base::Tool_Leave(const Tool& tool, float distance) {
    // A stage can end a move after its tool was released, with the tool on its way home already.
    takeUp(tool);
    sendHome(tool, 1);
    // The slide waits for the one-second trip home, so it starts from the tool's resting place:
    // home by 1, gone by 2.
    Tool_Slide(tool, distance, 1);
}

void Level_Base::Tool_Slide(Node* node, float distance, double wait) {
    if (auto* piece = dynamic_cast<Piece*>(node))
        piece->slide({distance, 0}, wait);
    else
        node->run(delay(wait), moveBy(1, {distance, 0}));
}

void Level_Base::Tool_Slide(std::initializer_list<Node*> nodes, float distance, double wait) {
    for (Node* node : nodes)
        Tool_Slide(node, distance, wait);
}

void Level_Base::Tool_Slide(const Tool& tool, float distance, double wait) {
    // When there is a thumbnail, it alone stands at the resting place and slides; otherwise the
    // pieces themselves do.
    for (Piece* piece : tool.thumbnail ? std::vector{tool.thumbnail} : tool.pieces)
        Tool_Slide(piece, distance, wait);
}

void Level_Base::Tool_Enter(Node* node, Point place, double wait) {
    if (auto* piece = dynamic_cast<Piece*>(node))
        piece->setHome(place);
    node->stopActions();
    node->run(delay(wait), moveTo(1, place));
}

unsigned Level_Base::ToolLoop_Start(const char* file, bool paused) {
    const unsigned id = speaker().playEffect(file, true);
    // The loop is started even when it should be silent, because the caller needs its id; Rub_Step
    // resumes it with the first stroke.
    if (paused)
        speaker().pauseEffect(id);
    return id;
}

} // namespace game
