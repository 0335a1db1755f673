#pragma once
// The form collection: creates framework forms and owns the message loop.
#include <QString>
#include <memory>
#include <vector>

namespace fw {

class cForm;
class cImageList;

class cFormCollection {
public:
    explicit cFormCollection(cImageList& images) : m_images(images) {}

    // A new, hidden form with the given client size.
    std::unique_ptr<cForm> CreateForm(const QString& caption, int width, int height);
    int Count() const { return static_cast<int>(m_forms.size()); }

    bool IsRunning() const { return m_running; }
    // Runs the message loop until the application quits. A call from inside
    // the running loop returns at once: there is only ever one loop.
    int Run();

    // Every form paints again (a picture they draw has changed).
    void requestRepaintAll();

    // Forms tell the collection when they come and go.
    void registerForm(cForm* form);
    void unregisterForm(cForm* form);

private:
    cImageList& m_images;
    std::vector<cForm*> m_forms;
    bool m_running = false;
};

cFormCollection& formRegistry();

} // namespace fw
