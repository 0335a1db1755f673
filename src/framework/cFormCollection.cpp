/*
 * Creates forms that share one image list, keeps the forms that register themselves (each cForm
 * does in its constructor and leaves in its destructor) so all can be repainted, and runs the
 * application's event loop.
 */
#include "framework/cFormCollection.h"

#include "framework/cForm.h"
#include "framework/framework.h"

#include <QCoreApplication>
#include <algorithm>

namespace fw {

std::unique_ptr<cForm> cFormCollection::CreateForm(const QString& caption, int width, int height) {
    return std::make_unique<cForm>(caption, width, height, m_images);
}

int cFormCollection::Run() {
    // Without an application object there is no loop to run, and 0 is returned.
    if (m_running || !QCoreApplication::instance()) {
        return 0;
    }
    m_running = true;
    const int code = QCoreApplication::exec();
    m_running = false;
    return code;
}

void cFormCollection::requestRepaintAll() {
    for (cForm* form : m_forms) {
        form->requestRepaint();
    }
}

void cFormCollection::registerForm(cForm* form) {
    m_forms.push_back(form);
}

void cFormCollection::unregisterForm(cForm* form) {
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

cFormCollection& formRegistry() {
    return Cairo().Forms();
}

} // namespace fw
