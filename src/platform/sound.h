#pragma once
#include <QString>

namespace platform {

// Asynchronous event sounds. A new sound replaces one still playing. No sound
// server or device: silently nothing, never a delay.
class ISound {
public:
    virtual ~ISound() = default;
    virtual void playAsync(const QString& wavPath) = 0;
};

} // namespace platform
