#pragma once
// Event sounds through libcanberra, played by the desktop's sound server. The
// library (and the half dozen behind it) is opened on the first sound, not at
// start: most runs never play one. A library that is missing or lacks what is
// asked of it means no sound, never a failure.
#include "platform/sound.h"

#include <memory>

struct ca_context;

namespace platform {

class CanberraSound : public ISound {
public:
    static constexpr const char* LIBRARY = "libcanberra.so.0";

    // libraryName: the file dlopen is asked for (another one in tests).
    explicit CanberraSound(const char* libraryName = LIBRARY);
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;
    ~CanberraSound() override;

    void playAsync(const QString& wavPath) override;

private:
    struct Library;

    // Opened on the first sound; a failure is remembered so a missing library
    // or sound server costs one attempt, not one per sound.
    ca_context* fContext();

    const char* m_libraryName;
    std::unique_ptr<Library> m_library;
    ca_context* m_context = nullptr;
    bool m_openTried = false;
};

} // namespace platform
