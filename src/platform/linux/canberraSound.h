#pragma once
// Event sounds through libcanberra, played by the desktop's sound server.
#include "platform/sound.h"

struct ca_context;

namespace platform {

class CanberraSound : public ISound {
public:
    CanberraSound() = default;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;
    ~CanberraSound() override;

    void playAsync(const QString& wavPath) override;

private:
    // Opened on the first sound; a failure is remembered so a missing sound
    // server costs one attempt, not one per sound.
    ca_context* fContext();

    ca_context* m_context = nullptr;
    bool m_openTried = false;
};

} // namespace platform
