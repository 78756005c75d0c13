#pragma once

// What the engine needs of the machine that it runs on.

#include "engine/geometry.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Emitter;
class Scene;

/// Something that a canvas can draw.
class Image {
public:
    virtual ~Image() = default;
    /// In design units.
    virtual Size size() const = 0;
};

class Font {
public:
    struct Glyph {
        /// As high as a line. Null for a blank.
        std::shared_ptr<Image> image;
        float advance = 0;
    };

    virtual ~Font() = default;
    virtual const Glyph& glyph(char letter) = 0;
    virtual float lineHeight() const = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    /// Null if the file is missing or damaged.
    virtual std::shared_ptr<Image> loadImage(const std::filesystem::path& file) = 0;
    /// Null if the file is missing or damaged.
    virtual std::shared_ptr<Font> loadFont(const std::filesystem::path& file, int size) = 0;

    /// Starts a frame in which `space` is stretched over the whole window.
    virtual void clear(Size space) = 0;
    /// Draws the `part` of an image; `placement` takes the image's own units into the frame's space.
    virtual void draw(Image& image, Box part, const Transform& placement, Colour tint, int opacity) = 0;
    /// Lays black over everything drawn so far.
    virtual void darken(int opacity) = 0;
};

/// One music channel and any number of effects.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    /// The id is never 0 and never used again. One that is stale, or 0, does nothing below.
    virtual unsigned playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    /// Pauses those that are playing now; one that starts later is heard.
    virtual void pauseAllEffects() = 0;
    /// Resumes those that pauseAllEffects() paused.
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// Static methods of the Java side. A call that cannot be made, or that throws, does nothing.
class Java {
public:
    struct Method {
        const char* classPath;
        const char* name;
        const char* signature;
    };

    virtual ~Java() = default;
    virtual void call(const Method& method, std::span<const int> arguments) = 0;
    /// Empty if the call failed or answered null.
    virtual std::string askText(const Method& method) = 0;

    /// Null where there is no Java. A virtual machine is there before the engine is, and outlives it.
    static inline Java* current = nullptr;
};

/// Told of what happens inside the engine.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void sceneStarted(Scene& /*scene*/) {}
    virtual void emitterAdded(const Emitter& /*emitter*/) {}
    virtual void assetRequested(const std::string& /*name*/) {}
    virtual void assetMissing(const std::string& /*name*/) {}
};

} // namespace engine
