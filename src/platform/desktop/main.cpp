#include "engine/native_entry.h"
#include "platform/desktop/desktop.h"

#include <malloc.h>

#include <iostream>

int main() try {
    // A decoded picture is needed only until it is uploaded: have its memory go straight back to the system.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);

    const std::filesystem::path assets = platform::assetFolder();
    platform::requireAssets(assets);

    native_entry(nullptr);
    engine::Application& application = *engine::Application::current();
    platform::Desktop desktop(application, assets);
    if (!application.launch())
        return EXIT_FAILURE;
    desktop.run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "Veltrania cannot start. " << error.what() << '\n';
    return EXIT_FAILURE;
}
