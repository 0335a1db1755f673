#include "platform/linux/canberraSound.h"

#include "platform/quietly.h"

#include <QByteArray>
#include <QFile>
#include <canberra.h>

namespace platform {

namespace {
// Every sound uses the same id, so cancelling it stops whatever still plays.
constexpr uint32_t kSoundId = 1;
} // namespace

CanberraSound::~CanberraSound() {
    if (m_context) {
        ca_context_destroy(m_context);
    }
}

ca_context* CanberraSound::fContext() {
    if (m_openTried) {
        return m_context;
    }
    m_openTried = true;
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) {
        return nullptr;
    }
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return nullptr;
    }
    m_context = context;
    return m_context;
}

void CanberraSound::playAsync(const QString& wavPath) {
    quietly([&] {
        ca_context* context = fContext();
        if (!context) {
            return;
        }
        const QByteArray path = QFile::encodeName(wavPath);
        ca_context_cancel(context, kSoundId);
        ca_context_play(context, kSoundId, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr);
    });
}

} // namespace platform
