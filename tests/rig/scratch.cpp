/*
 * Gives a test a private folder under the system's temporary directory, where the built assets can
 * be linked in and single files replaced without changing the originals.
 */
#include "rig/scratch.h"

#include "rig/host.h"

#include <fstream>
#include <sstream>

namespace rig {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

Scratch::Scratch() {
    std::string pattern = fs::temp_directory_path() / "veltrania-XXXXXX";
    // mkdtemp overwrites the X's in pattern itself, so folder_ can be set only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    folder_ = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

fs::path Scratch::mirrorAssets() const {
    fs::path mirror = folder_ / "assets";
    // Links need an existing parent folder, so a new asset subfolder besides fonts must be made
    // here too.
    fs::create_directories(mirror / "fonts");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(builtAssets()))
        if (entry.is_regular_file())
            fs::create_symlink(entry, mirror / entry.path().lexically_relative(builtAssets()));
    return mirror;
}

void Scratch::write(const std::string& name, const std::string& content) const {
    fs::remove(folder_ / name); // it may be a link to the real file
    std::ofstream(folder_ / name, std::ios::binary) << content;
}

} // namespace rig
