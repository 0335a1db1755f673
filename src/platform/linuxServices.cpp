// Placeholder set of services; the real Linux implementations replace these.
#include "platform/services.h"

namespace platform {
namespace {
struct NullMessageBox : IMessageBox {
    MsgAnswer show(const QString&, MsgButtons b, MsgIcon, const QString&) override {
        // A yes/no question is always answered No, so callers take the negative path; anything
        // else gets Ok.
        return b == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
};
struct NullShell : IShell {
    // Both report failure, so callers behave as if nothing could be opened or run.
    bool open(const QString&, const QString&) override { return false; }
    bool runAs(const QString&, const QString&) override { return false; }
};
struct NullMetrics : IScreenMetrics {
    // Fixed values: a 1920x1080 screen at 96 DPI on both axes.
    QSize sizePx() const override { return {1920, 1080}; }
    int logicalDpiX() const override { return 96; }
    int logicalDpiY() const override { return 96; }
};
struct NullWindows : IDesktopWindows {
    // Each window call returns without doing anything.
    void setWindowLevel(QWidget*, int) override {}
    void setShowInTaskbar(QWidget*, bool) override {}
    void setInputShape(QWidget*, const QRegion&) override {}
};
struct NullSound : ISound {
    void playAsync(const QString&) override {}
};
struct NullLogin : IStartAtLogin {
    void setEntry(const QString&, const QString&) override {}
};
} // namespace

// The returned Services owns all six objects through unique_ptr.
Services linuxServices() {
    Services s;
    s.messageBox = std::make_unique<NullMessageBox>();
    s.shell = std::make_unique<NullShell>();
    s.screenMetrics = std::make_unique<NullMetrics>();
    s.desktopWindows = std::make_unique<NullWindows>();
    s.sound = std::make_unique<NullSound>();
    s.startAtLogin = std::make_unique<NullLogin>();
    return s;
}
} // namespace platform
