#pragma once

#include <filesystem>
#include <string>

namespace rig {

std::string readFile(const std::filesystem::path& file);

/// A temporary folder, removed with all that is in it.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }
    /// Makes "assets" a copy of the real folder, whose files write() can then replace.
    std::filesystem::path mirrorAssets() const;
    void write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path folder_;
};

} // namespace rig
