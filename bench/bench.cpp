// Each figure is a ratio within one run, on a virtual display with software OpenGL. The label gives its goal.

#include "engine/native_entry.h"
#include "framework/shell_services.h"
#include "platform/desktop/desktop.h"
#include "rig/player.h"
#include "rig/real_game.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <utility>

namespace {

using namespace rig;
using benchmark::State;
using engine::core;
using platform::SdlCanvas;

// Measures wall time, so sleeping or waiting inside the work counts too. The steady clock keeps a
// change of the system time from bending a figure.
template <class Work> double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's list keeps its order. Of 11 values it takes index 5, the
// true middle; of an even count it takes the upper of the two middle ones. The list must not be
// empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Runs the native entry on first use and relies on it to leave a current application behind. Later
// calls find that same one, so benchmarks in one run share it.
engine::Application& application() {
    if (!engine::Application::current())
        native_entry(nullptr);
    return *engine::Application::current();
}

/// Reading a pixel back makes the driver do the drawing that it would otherwise put off.
void finishFrame(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Must come before the present, after which SDL no longer defines what the back buffer holds.
    // This format takes four bytes a pixel, so one Uint32 has room for it.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

/// The game's canvas on a real window. It can also list what a frame would draw.
class WatchedCanvas : public SdlCanvas {
public:
    // One draw call, with enough to repeat it without the engine. The tint is not kept, and
    // BareLoop draws in plain white.
    struct Drawn {
        std::filesystem::path file;
        engine::Size size;
        Box part;
        engine::Transform placement;
        int opacity;
    };

    explicit WatchedCanvas(SDL_Renderer* renderer) : SdlCanvas(Decoding::AtOnce) { setRenderer(renderer); }

    // While `listed_` holds a list, clear() and draw() leave the window alone. The exchange hands
    // the list over and empties `listed_` in one step, so that the next frame is really drawn
    // again.
    std::vector<Drawn> listFrame() {
        listed_.emplace();
        core().draw();
        return *std::exchange(listed_, std::nullopt);
    }

    // Notes the file under the image's address, which is how draw() finds it again. If a later
    // image gets the address of a released one, its file replaces the old entry.
    std::shared_ptr<engine::Image> loadImage(const std::filesystem::path& file) override {
        auto image = SdlCanvas::loadImage(file);
        files_[image.get()] = file;
        loaded.push_back(file);
        return image;
    }

    void clear(engine::Size space) override {
        if (!listed_)
            SdlCanvas::clear(space);
    }

    // A listing takes in pictures that came from loadImage() and leaves out what is fully
    // transparent or wholly off the screen, so the bare loop has no work to do for those.
    void draw(engine::Image& image, Box part, const engine::Transform& placement, engine::Colour tint,
              int opacity) override {
        if (!listed_)
            SdlCanvas::draw(image, part, placement, tint, opacity);
        else if (files_.contains(&image) && opacity > 0 && placement(part).overlaps(kScreen))
            listed_->push_back({files_[&image], image.size(), part, placement, opacity});
    }

    std::vector<std::filesystem::path> loaded;

private:
    // The addresses serve as keys and are not followed, so an entry may outlive its image.
    std::map<const engine::Image*, std::filesystem::path> files_;
    std::optional<std::vector<Drawn>> listed_;
};

// The window is declared before the canvas because the canvas takes its renderer, and so it is
// also destroyed after it.
struct Stage {
    // With vertical sync on, a present could wait for the display, and the ratio would compare
    // waiting instead of work.
    Stage() { SDL_RenderSetVSync(window.renderer(), 0); }

    // Times one step of the host, the engine's drawing and finishFrame(). The bare loop ends with
    // finishFrame() as well, so that both sides pay for the driver's work.
    double frameSeconds(Host& host) {
        return secondsFor([&] {
            host.wait(1.0 / Journal::kStepsASecond);
            core().draw();
            finishFrame(window.renderer());
        });
    }

    platform::Window window{application().surfaceAttributes()};
    WatchedCanvas canvas{window.renderer()};
};

/// Draws a list of pictures with nothing but SDL.
class BareLoop {
public:
    explicit BareLoop(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Textures are loaded and set up before the clock starts, and `textures_` keeps them for later
    // frames, so the time holds drawing alone.
    double frameSeconds(const std::vector<WatchedCanvas::Drawn>& frame) {
        std::vector<SDL_Texture*> textures;
        textures.reserve(frame.size());
        for (const auto& drawn : frame) {
            platform::Texture& texture = textures_[drawn.file];
            if (!texture)
                texture.reset(IMG_LoadTexture(renderer_, drawn.file.c_str()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            textures.push_back(texture.get());
        }
        return secondsFor([&] {
            SDL_RenderClear(renderer_);
            for (std::size_t i = 0; i < frame.size(); ++i)
                draw(textures[i], frame[i]);
            finishFrame(renderer_);
        });
    }

private:
    void draw(SDL_Texture* texture, const WatchedCanvas::Drawn& drawn) const {
        std::vector<SDL_Vertex> corners;
        // Two triangles that share the diagonal from (0, 0) to (1, 1). All six corners are written
        // out, so no index list is needed.
        for (const Point share : {Point{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            const Point own{drawn.part.left + share.x * drawn.part.width,
                            drawn.part.bottom + share.y * drawn.part.height};
            const Point at = drawn.placement(own);
            // The engine counts y upwards and SDL downwards, so both the place on the screen and
            // the row in the texture are turned over. In a picture 200 high, a corner at y 50 gets
            // the texture row 1 - 50 / 200 = 0.75.
            corners.push_back({{at.x, kScreen.height - at.y},
                               {255, 255, 255, static_cast<Uint8>(drawn.opacity)},
                               {own.x / drawn.size.width, 1 - own.y / drawn.size.height}});
        }
        SDL_RenderGeometry(renderer_, texture, corners.data(), 6, nullptr, 0);
    }

    // Borrowed. The textures below belong to this renderer, so a BareLoop has to go before the
    // window does.
    SDL_Renderer* renderer_;
    std::map<std::filesystem::path, platform::Texture> textures_;
};

void FirstPicture(State& state) {
    std::vector<double> ratios;
    // Both programs are timed in the same round, so a slow spell of the machine weighs on both
    // halves of the ratio, and the median drops the odd round that was disturbed.
    for ([[maybe_unused]] auto round : state)
        ratios.push_back(secondsToFirstPicture("veltrania") / secondsToFirstPicture("bare_window"));
    state.counters["to_bare_window"] = median(ratios);
    state.SetLabel("at most 2");
}
BENCHMARK(FirstPicture)->Iterations(11);

/// With an empty scene, so that drawing hides nothing, and then minimised.
void IdleLoop(State& state) {
    for ([[maybe_unused]] auto round : state) {
        platform::Desktop desktop(application(), builtAssets());
        core().runScene(std::make_shared<engine::Scene>());
        if (state.range(0))
            application().enterBackground();
        // The loop needs an event to end it, and this thread is busy running it, so another one
        // pushes the quit. Being declared after the desktop, it is joined before the desktop is
        // destroyed.
        const std::jthread closer([] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        // Processor time of the calling thread alone, in which sleep does not count. It must be
        // asked on the thread that runs the loop. A loop that works for 0.1 of 2 seconds gives a
        // share of 0.05.
        const auto threadSeconds = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
        };
        const double before = threadSeconds();
        const double elapsed = secondsFor([&] { desktop.run(); });
        state.counters["share_awake"] = (threadSeconds() - before) / elapsed;
    }
    state.SetLabel("far below 1");
}
BENCHMARK(IdleLoop)->ArgName("minimised")->DenseRange(0, 1)->Iterations(1);

// Divides the game's own seconds by the real ones: 100 seconds of play done in half a second make
// 200. Each round overwrites the counter, so the last one is reported.
void HeadlessPlay(State& state) {
    for ([[maybe_unused]] auto round : state) {
        Host host;
        Player player(host);
        const double real = secondsFor([&] {
            host.openLevel(static_cast<int>(state.range(0)));
            playCarefully(player, planOf(static_cast<int>(state.range(0))));
        });
        state.counters["to_real_time"] = host.now() / real;
    }
    state.SetLabel("at least 200");
}
BENCHMARK(HeadlessPlay)->ArgName("level")->DenseRange(1, 8)->Iterations(2);

/// Plays a level carefully, and breaks off when `enough` says so.
void playUntil(Host& host, int level, const std::function<bool()>& enough) {
    // Not derived from std::exception, so a handler for ordinary errors on the way up lets it
    // pass.
    struct Enough {};
    host.openLevel(level);
    host.watch = [&] {
        if (enough())
            throw Enough{};
    };
    try {
        Player player(host);
        playCarefully(player, planOf(level));
    } catch (const Enough&) {
        // The caller goes on using the host from this moment. A watch left in place would throw
        // again, with nothing there to catch it.
        host.watch = nullptr;
    }
}

/// When the most is drawn.
double busiestMoment(WatchedCanvas& canvas, int level) {
    Host host({.canvas = &canvas});
    std::pair<float, double> busiest;
    playUntil(host, level, [&] {
        float area = 0;
        // Pictures that overlap count in full, since the pixels beneath are drawn as well.
        for (const auto& drawn : canvas.listFrame()) {
            const Box covered = drawn.placement(drawn.part).clippedTo(kScreen);
            area += covered.width * covered.height;
        }
        // Pairs compare by area first and then by the negated time, so the earliest of equally
        // full moments wins: {500, -3} beats {500, -7}.
        busiest = std::max(busiest, {area, -host.now()});
        return false;
    });
    return -busiest.second;
}

void BusiestFrame(State& state) {
    const auto level = static_cast<int>(state.range(0));
    Stage stage;
    // The level is played twice, once to find the moment and once with a new host to stop there.
    // This rests on both runs unfolding alike.
    const double moment = busiestMoment(stage.canvas, level);
    Host host({.canvas = &stage.canvas});
    playUntil(host, level, [&] { return host.now() >= moment; });
    // An untimed real frame, so that whatever the canvas does on first use stays out of the
    // ratios.
    core().draw();

    BareLoop bare(stage.window.renderer());
    std::vector<double> ratios;
    for ([[maybe_unused]] auto frame : state) {
        const double game = stage.frameSeconds(host);
        // No game time passes between the two, so the bare loop repeats the very state that the
        // game has just drawn. The listing is done before the bare loop starts its clock.
        ratios.push_back(game / bare.frameSeconds(stage.canvas.listFrame()));
    }
    state.counters["to_bare_loop"] = median(ratios);
    state.SetLabel("at most 1.25");
}
BENCHMARK(BusiestFrame)->ArgName("level")->DenseRange(1, 8)->Iterations(21);

void OpeningALevel(State& state) {
    Stage stage;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto round : state) {
        Host host({.canvas = &stage.canvas});
        host.launch();
        core().draw();
        // Drops what the launch loaded, so that the comparison below covers the level's files
        // alone.
        stage.canvas.loaded.clear();
        const double opening = secondsFor([&] {
            core().runScene(game::createLevelScene(static_cast<int>(state.range(0))));
            stage.canvas.clear(game::kDesignSize);
        });
        // Decodes the same files one after another, without any drawing. A ratio of 0.5 means that
        // the whole opening took half as long as this.
        ratios.push_back(opening / secondsFor([&] {
                             for (const std::filesystem::path& file : stage.canvas.loaded)
                                 SDL_FreeSurface(IMG_Load(file.c_str()));
                         }));
    }
    state.counters["to_serial_decoding"] = median(ratios);
    state.SetLabel("at most 0.5");
}
BENCHMARK(OpeningALevel)->ArgName("level")->DenseRange(1, 8)->Iterations(5);

// The first two figures of statm are the total and the resident pages. Both go into the same
// variable, so the second remains: 25600 pages of 4096 bytes give 100.
double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void AnHourOfDressingUp(State& state) {
    for ([[maybe_unused]] auto round : state) {
        Stage stage;
        Host host({.canvas = &stage.canvas});
        host.openLevel(8);
        Player player(host);
        // Each lap wears every item and ends in the same outfit.
        const auto lap = [&] {
            playCarefully(player, planOf(8));
            host.forget();
        };
        const auto frameSeconds = [&] {
            // Gives the scene the same time to settle before both measurements.
            host.wait(5);
            // An odd count, so the median is a frame that was really measured.
            std::vector<double> frames(101);
            std::ranges::generate(frames, [&] { return stage.frameSeconds(host); });
            return median(frames);
        };
        // One lap goes before the baseline, so that what is loaded for the first time does not
        // pass for growth.
        lap();
        const double firstFrame = frameSeconds();
        const double firstMemory = residentMegabytes();
        // These are seconds of game time. The lap that crosses the hour is played to its end,
        // which keeps the outfit the same for the second measurement.
        while (host.now() < 3600)
            lap();
        state.counters["frame_to_first"] = frameSeconds() / firstFrame;
        state.counters["grown_MB"] = residentMegabytes() - firstMemory;
    }
    state.SetLabel("at most 1.1, and under 10");
}
BENCHMARK(AnHourOfDressingUp)->Iterations(1);

/// The real executable, taken into each level in turn and back to the map.
void PeakMemory(State& state) {
    // Where the map has its level buttons, in the order in which they are visited.
    constexpr std::array<Point, 8> kButtons{
        {{699, 59}, {375, 172}, {95, 252}, {181, 458}, {496, 577}, {620, 377}, {839, 618}, {917, 391}}};
    for ([[maybe_unused]] auto round : state) {
        const RealGame game;
        // The game runs at its own pace, so each input waits until the picture it depends on is
        // there. One that does not come throws, and no figure is reported.
        const auto await = [&](const char* file, Point place) {
            if (!game.comesToShow(file, place))
                throw std::runtime_error(std::string(file) + " never showed");
        };
        await("play_button2.png", {696, 306});
        game.click({696, 306});
        for (const Point button : kButtons) {
            await("levelscreen_background.png", game::kCentre);
            game.click(button);
            await("butoon.png", {941, 66.5});
            game.pressKey();
            await("yes_butoon.png", {906, 620});
            game.click({906, 620});
        }
        state.counters["peak_MB"] = game.peakMegabytes();
        // A game that was refused files may have held less than it should, so its peak does not
        // count as a result.
        if (const std::vector<std::string> refused = game.filesRefused(); !refused.empty())
            state.SkipWithError(refused.front().c_str());
    }
    state.SetLabel("under 256");
}
BENCHMARK(PeakMemory)->Iterations(1);

} // namespace

// As the try block is the whole function, the display is already gone when the handler prints.
int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const VirtualDisplay display;
    // Has to be set before SDL opens its audio, which is when SDL reads it. No sound card is
    // needed then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
