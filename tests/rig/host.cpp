/*
 * Drives the real game and engine on a virtual clock and writes down each command as a script that
 * can be replayed. Input is delivered to the engine at once and followed by one step, and time
 * passes only through steps. The engine reports back through the observer methods, whose notes go
 * into the journal under the current virtual time.
 */
#include "rig/host.h"

#include "engine/application.h"
#include "engine/native_entry.h"
#include "framework/globals.h"
#include "framework/shell_services.h"
#include "platform/desktop/desktop.h"

#include <cxxabi.h>

#include <cmath>
#include <sstream>

namespace rig {
namespace {

constexpr engine::Input::Finger kFinger = 0;

Point shareOfWindow(Point point) {
    return {point.x / game::kDesignSize.width, point.y / game::kDesignSize.height};
}

// Nine significant digits bring a float back exactly, so a replay touches the very same points.
std::string exactly(Point point) {
    std::ostringstream text;
    text.precision(9);
    text << point.x << ' ' << point.y;
    return text.str();
}

// `%d` stands for one or more digits. For "leaf_12.png" and "leaf_%d.png" the digits span 5 to 7
// and the rest, ".png", must be equal; "leaf_.png" fails because it has no digit.
bool matches(std::string_view file, std::string_view pattern) {
    const std::size_t at = pattern.find("%d");
    if (at == std::string_view::npos || !file.starts_with(pattern.substr(0, at)))
        return file == pattern;
    // A name that ends in digits gives npos here, which is cut down to the name's length.
    const std::size_t end = std::min(file.find_first_not_of("0123456789", at), file.size());
    return end > at && file.substr(end) == pattern.substr(at + 2);
}

} // namespace

std::filesystem::path builtAssets() {
    return platform::assetFolder();
}

Host::Host(const Options& options)
    : engine_(
          {options.canvas ? *options.canvas : offscreen_.canvas(), speaker, *this, options.assets, options.window, 1}),
      window_(options.window) {
    // Each host is a fresh start of the program.
    game::open_check = game::level_count = game::StoreiconadX = game::StoreiconadY = 0;
    if (options.bannerHeight) {
        ads.emplace(journal, std::to_string(*options.bannerHeight));
        script_ = "ads " + ads->bannerHeight + '\n';
    }
    // The application belongs to the process and not to the host, so it is made only if there is
    // none yet.
    if (!engine::Application::current())
        native_entry(nullptr);
}

void Host::launch() {
    script_ += "launch\n";
    engine::Application::current()->launch();
}

// Launches directly and not through `launch()`, so the script gets one line and not two. If there
// is no such level, the game has still been launched and the line stays.
bool Host::openLevel(int number) {
    script_ += "level " + std::to_string(number) + '\n';
    engine::Application::current()->launch();
    auto scene = game::createLevelScene(number);
    if (!scene)
        return false;
    engine_.runScene(std::move(scene));
    return true;
}

void Host::wait(double seconds) {
    for (long steps = std::lround(seconds * Journal::kStepsASecond); steps > 0; --steps) {
        // Waited steps are only counted, so waits in a row become a single line before the next
        // command.
        ++unscriptedSteps_;
        runStep();
    }
}

void Host::down(Point at) {
    // A second press without a lift keeps the place of the first.
    finger_ = finger_.value_or(at);
    engine_.input().fingerDown(kFinger, shareOfWindow(at));
    afterInput("down " + exactly(at));
}

void Host::move(Point to) {
    if (finger_)
        finger_ = to;
    engine_.input().fingerMoved(kFinger, shareOfWindow(to));
    afterInput("move " + exactly(to));
}

void Host::up() {
    finger_.reset();
    engine_.input().fingerUp(kFinger);
    afterInput("up");
}

void Host::key() {
    engine_.input().keyReleased();
    afterInput("key");
}

// Bypasses `afterInput`, so neither the script nor `finger_` learns of this finger.
void Host::secondFinger(Point at) {
    engine_.input().fingerDown(kFinger + 1, shareOfWindow(at));
    engine_.input().fingerMoved(kFinger + 1, shareOfWindow(at * 0.5));
    engine_.input().fingerUp(kFinger + 1);
    wait(1.0 / Journal::kStepsASecond);
}

void Host::tap(Point at) {
    down(at);
    up();
}

void Host::afterInput(const std::string& command) {
    // The wait is written before the command and before its count is cleared, or the replay would
    // lose that time.
    script_ += pendingWait() + command + '\n';
    unscriptedSteps_ = 0;
    engine_.deliverInput();
    // Noted before the clock ticks, so a step caused by the input itself carries the time of the
    // input.
    noteLevelStep();
    runStep();
}

void Host::runStep() {
    // The clock goes first, so whatever happens during the step is noted at the step's new time.
    journal.tick();
    engine_.step();
    noteLevelStep();
    if (watch)
        watch();
}

std::string Host::pendingWait() const {
    // 90 steps give "wait 1.500". One step gives 0.017, which `wait` rounds back to one.
    return unscriptedSteps_ ? "wait " + decimal(static_cast<double>(unscriptedSteps_) / Journal::kStepsASecond) + '\n'
                            : "";
}

void Host::forget() {
    journal.clear();
    // Swapping with an empty string gives the memory back, which `clear` need not do.
    std::string().swap(script_);
}

bool Host::shot(const std::filesystem::path& file) {
    return offscreen_.shoot(
        window_, [this] { engine_.draw(); }, file);
}

std::string Host::sceneName() const {
    const engine::Layer* layer = engine_.scene()->layer();
    if (!layer)
        return "";
    const platform::Owned<char, std::free> name(abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr));
    const std::string qualified = name.get();
    // Without a colon, rfind gives npos, and adding 1 makes it 0, so the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::vector<const Picture*> Host::pictures(std::string_view pattern) const {
    std::vector<const Picture*> found = all<Picture>();
    std::erase_if(found, [pattern](const Picture* picture) { return !matches(picture->file(), pattern); });
    return found;
}

void Host::sceneStarted(engine::Scene& scene) {
    journal.note("scene " + sceneName());
    level_ = dynamic_cast<const game::Level_Base*>(scene.layer());
    // Forgetting the last value makes a new level note its first step even if the old one ended on
    // the same number.
    notedStep_.reset();
    noteLevelStep();
}

void Host::emitterAdded(const engine::Emitter& emitter) {
    journal.note("burst " + emitter.file() + ' ' + decimal(emitter.position().x) + ' ' + decimal(emitter.position().y) +
                 ' ' + decimal(emitter.scale().x));
}

void Host::noteLevelStep() {
    if (!level_ || notedStep_ == level_->GenVar)
        return;
    notedStep_ = level_->GenVar;
    journal.note("step " + std::to_string(level_->GenVar));
}

} // namespace rig
