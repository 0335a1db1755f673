#include "platform/linux/canberraSound.h"

#include "platform/quietly.h"

#include <QByteArray>
#include <QFile>
#include <canberra.h>
#include <dlfcn.h>

namespace platform {

namespace {
// Every sound uses the same id, so cancelling it stops whatever still plays.
constexpr uint32_t kSoundId = 1;

template <class Function> bool fFind(void* handle, const char* name, Function*& found) {
    found = reinterpret_cast<Function*>(dlsym(handle, name));
    return found != nullptr;
}
} // namespace

// The library's entry points, typed by its own header.
struct CanberraSound::Library {
    decltype(ca_context_create)* create = nullptr;
    decltype(ca_context_open)* open = nullptr;
    decltype(ca_context_destroy)* destroy = nullptr;
    decltype(ca_context_cancel)* cancel = nullptr;
    decltype(ca_context_play)* play = nullptr;

    // Null when the library or one of its entry points is missing. The library
    // stays loaded for the life of the process: its back ends may still run
    // threads after the last context is gone.
    static std::unique_ptr<Library> fOpen(const char* name) {
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return nullptr;
        }
        auto library = std::make_unique<Library>();
        const bool complete = fFind(handle, "ca_context_create", library->create) &&
                              fFind(handle, "ca_context_open", library->open) &&
                              fFind(handle, "ca_context_destroy", library->destroy) &&
                              fFind(handle, "ca_context_cancel", library->cancel) &&
                              fFind(handle, "ca_context_play", library->play);
        return complete ? std::move(library) : nullptr;
    }
};

CanberraSound::CanberraSound(const char* libraryName) : m_libraryName(libraryName) {}

CanberraSound::~CanberraSound() {
    if (m_context) {
        m_library->destroy(m_context);
    }
}

ca_context* CanberraSound::fContext() {
    if (m_openTried) {
        return m_context;
    }
    m_openTried = true;
    m_library = Library::fOpen(m_libraryName);
    if (!m_library) {
        return nullptr;
    }
    ca_context* context = nullptr;
    if (m_library->create(&context) != CA_SUCCESS) {
        return nullptr;
    }
    if (m_library->open(context) != CA_SUCCESS) {
        m_library->destroy(context);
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
        m_library->cancel(context, kSoundId);
        m_library->play(context, kSoundId, CA_PROP_MEDIA_FILENAME, path.constData(), nullptr);
    });
}

} // namespace platform
