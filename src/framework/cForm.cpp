#include "framework/cForm.h"

#include "framework/cDrawingContext.h"
#include "framework/cFormCollection.h"
#include "framework/cImageList.h"
#include "framework/framework.h"
#include "framework/inputCodes.h"
#include "platform/services.h"
#include "platform/windowRoute.h"
#include "util/programHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

namespace fw {

namespace {
// The visible widget under a form point, children before parents, later
// additions before earlier ones (they are painted on top).
cWidgetBase* widgetAt(const cWidgets& widgets, QPointF p) {
    const auto& entries = widgets.entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        cWidgetBase& base = it->widget->Widget();
        if (!base.Visible() || !base.absoluteRect().contains(p)) {
            continue;
        }
        if (cWidgetBase* child = widgetAt(base.Widgets(), p)) {
            return child;
        }
        return &base;
    }
    return nullptr;
}

// The label QToolTip shows its text in, while it shows one.
QWidget* fShownTipLabel() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->isVisible() && window->inherits("QTipLabel");
    });
    return found == windows.cend() ? nullptr : *found;
}

// Qt clears the painted area of a translucent window before each paint, but
// its Wayland backing store skips that for a buffer it has just made and
// filled with the last frame: a hidden planet stayed on the screen. Elsewhere
// a clear of our own would only clear it twice.
bool fBackingStoreMayBeStale() {
    return platform::chosenRoute().route == platform::WindowRoute::LayerShell;
}

// Qt flushes the backing store when a paint returns: the first frame that shows
// something has reached the display server right after that.
void reportFirstFrame(const QRegion& shown) {
    std::function<void()>& hook = programHooks().firstFrame;
    if (!hook || shown.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, qApp, [firstFrame = std::exchange(hook, nullptr)] {
        QGuiApplication::sync();
        firstFrame();
    });
}
} // namespace

class cFormWindow : public QWidget {
public:
    cFormWindow(cForm* form, const QString& caption, int width, int height)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
          m_form(form) {
        setWindowTitle(caption);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        // A desktop widget is almost never the active window; Qt shows the
        // tooltips of an inactive one only when asked to.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(width, height);
    }

    void detach() { m_form = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++m_form->m_paints;
        QPainter p(this);
        p.setClipRegion(event->region());
        if (fBackingStoreMayBeStale()) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(event->rect(), Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        const bool wholeWindow = event->region().contains(rect());
        QRegion shape;
        m_form->paintAll(p, wholeWindow ? &shape : nullptr);
        if (wholeWindow) {
            updateShape(shape.intersected(rect()));
            reportFirstFrame(m_shape);
        }
    }

    void showEvent(QShowEvent* event) override {
        m_form->prepareImages();
        QWidget::showEvent(event);
        m_shapeKnown = false; // a new native window starts without our shape
        platform::services().desktopWindows->setShowInTaskbar(this, m_form->m_showInTaskbar);
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (cWidgetBase* w = widgetAt(m_form->Widgets(), e->position())) {
            if (w->W_MouseDown) {
                const QPointF local = e->position() - w->absolutePosition();
                w->W_MouseDown(fButtonCode(e->button()), fShiftMask(e->modifiers()), local.x(),
                               local.y());
            }
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        mousePressEvent(e);
        if (m_form && e->button() == Qt::LeftButton && m_form->DblClick) {
            m_form->DblClick(fShiftMask(e->modifiers()));
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_form->MouseMove) {
            return;
        }
        // A drag moves the window under the pointer: positions are taken
        // against where the window is now, however the server reports them.
        const QPointF p =
            e->buttons() == Qt::NoButton
                ? e->position()
                : platform::services().desktopWindows->pointerInWindow(this, e->position());
        m_form->MouseMove(fButtonMask(e->buttons()), fShiftMask(e->modifiers()),
                          static_cast<float>(p.x()), static_cast<float>(p.y()));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        // Some window systems may drop a drag's last move; the release
        // still tells where the pointer ended, and the drag catches up.
        if (m_form->MouseMove && e->button() != Qt::NoButton) {
            if (const std::optional<QPointF> p =
                    platform::services().desktopWindows->pointerAtRelease(this, e->position())) {
                m_form->MouseMove(fButtonMask(e->buttons() | e->button()),
                                  fShiftMask(e->modifiers()), static_cast<float>(p->x()),
                                  static_cast<float>(p->y()));
            }
        }
        if (m_form->MouseUp) {
            m_form->MouseUp(fButtonCode(e->button()), fShiftMask(e->modifiers()),
                            static_cast<float>(e->position().x()),
                            static_cast<float>(e->position().y()));
        }
    }

    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (m_form->Moved) {
            m_form->Moved();
        }
    }

    // The window manager asks the window to close (Alt+F4, a taskbar's Close).
    // A form that handles it decides; any other is hidden, as Qt does.
    void closeEvent(QCloseEvent* e) override {
        if (!m_form || !m_form->QueryUnload) {
            QWidget::closeEvent(e);
            return;
        }
        e->ignore();
        m_form->QueryUnload();
    }

    void wheelEvent(QWheelEvent* e) override {
        cWidgetBase* w = widgetAt(m_form->Widgets(), e->position());
        if (!w || !w->W_MouseWheel) {
            return;
        }
        // A notch is 120; finer wheels are summed until they make one.
        m_wheelRemainder += e->angleDelta().y();
        const int notches = m_wheelRemainder / 120;
        if (notches == 0) {
            return;
        }
        m_wheelRemainder -= notches * 120;
        // Turning away from the user gives negative lines.
        const int lines = -notches * QApplication::wheelScrollLines();
        const QPointF p = e->position();
        w->W_MouseWheel(fWheelKeys(e->buttons(), e->modifiers()), e->angleDelta().y(), lines, p.x(),
                        p.y());
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (m_form->KeyDown) {
            m_form->KeyDown(fVirtualKey(e->key()), fShiftMask(e->modifiers()));
        }
    }

    bool event(QEvent* e) override {
        if (!m_form && e->type() != QEvent::DeferredDelete) {
            return false; // unloaded: waiting to be deleted, deaf and blind
        }
        if (e->type() == QEvent::ToolTip) {
            showToolTip(static_cast<QHelpEvent*>(e));
            return true;
        }
        if (e->type() == QEvent::UpdateRequest) {
            // Before the paint an update asks for (and showEvent before the
            // first): pictures are decoded and scaled outside the paint.
            m_form->prepareImages();
        }
        return QWidget::event(e);
    }

private:
    void showToolTip(QHelpEvent* e) {
        cWidgetBase* w = widgetAt(m_form->Widgets(), e->pos());
        if (!w || w->ToolTip().isEmpty()) {
            QToolTip::hideText();
            e->ignore();
            return;
        }
        cWidgetBase& style = Cairo().ToolTipWidget();
        QFont font = QToolTip::font();
        if (!style.FontName().isEmpty()) {
            font.setFamily(style.FontName());
        }
        if (style.FontSize() > 0) {
            font.setPointSizeF(style.FontSize());
        }
        QToolTip::showText(e->globalPos(), w->ToolTip(), this);
        // The font goes to this one tip label, not to QToolTip: that would be
        // every tooltip of the program, the preferences window's too.
        if (QWidget* tip = fShownTipLabel()) {
            tip->setFont(font);
            tip->adjustSize();
        }
    }

    // Mouse input follows what was painted; the desktop is told only when it changes.
    void updateShape(const QRegion& shape) {
        if (m_shapeKnown && shape == m_shape) {
            return;
        }
        m_shape = shape;
        m_shapeKnown = true;
        platform::services().desktopWindows->setInputShape(this, shape);
    }

    cForm* m_form;
    QRegion m_shape;
    bool m_shapeKnown = false;
    int m_wheelRemainder = 0;
};

cForm::cForm(const QString& caption, int width, int height, cImageList& images)
    : m_images(images), m_widgets(nullptr),
      m_window(std::make_unique<cFormWindow>(this, caption, width, height)) {
    m_widgets.attachToForm(this);
    formRegistry().registerForm(this);
}

cForm::~cForm() {
    formRegistry().unregisterForm(this);
    Unload();
}

QWidget* cForm::window() const {
    return m_window.get();
}

int cForm::Left() const {
    return m_window ? platform::services().desktopWindows->placedPosition(m_window.get()).x() : 0;
}
int cForm::Top() const {
    return m_window ? platform::services().desktopWindows->placedPosition(m_window.get()).y() : 0;
}
int cForm::Width() const {
    return m_window ? m_window->width() : 0;
}
int cForm::Height() const {
    return m_window ? m_window->height() : 0;
}
void cForm::setLeft(int left) {
    Move(left, Top());
}
void cForm::setTop(int top) {
    Move(Left(), top);
}

void cForm::Move(int left, int top) {
    if (m_window) {
        platform::services().desktopWindows->moveWindow(m_window.get(), QPoint(left, top));
    }
}

FormWindowState cForm::WindowState() const {
    if (!m_window) {
        return WINDOW_NORMAL;
    }
    const Qt::WindowStates s = m_window->windowState();
    if (s & Qt::WindowMinimized) {
        return WINDOW_MINIMISED;
    }
    return (s & Qt::WindowMaximized) ? WINDOW_MAXIMISED : WINDOW_NORMAL;
}

void cForm::setWindowState(FormWindowState state) {
    if (!m_window) {
        return;
    }
    const Qt::WindowState wanted = state == WINDOW_MINIMISED   ? Qt::WindowMinimized
                                   : state == WINDOW_MAXIMISED ? Qt::WindowMaximized
                                                               : Qt::WindowNoState;
    m_window->setWindowState(wanted);
}

void cForm::setShowInTaskbar(bool show) {
    m_showInTaskbar = show;
    if (m_window) {
        platform::services().desktopWindows->setShowInTaskbar(m_window.get(), show);
    }
}

bool cForm::Visible() const {
    return m_window && m_window->isVisible();
}

void cForm::Show() {
    if (m_window) {
        m_window->show();
    }
}

void cForm::Hide() {
    if (m_window) {
        m_window->hide();
    }
}

void cForm::Unload() {
    if (!m_window) {
        return;
    }
    // The window may be inside one of its own event handlers right now (F5 on
    // the planet reloads everything): cut it loose and let Qt delete it once
    // that handler has returned.
    cFormWindow* window = m_window.release();
    window->detach();
    window->hide();
    window->deleteLater();
}

void cForm::requestRepaint() {
    if (m_window) {
        m_window->update();
    }
}

void cForm::paintAll(QPainter& painter, QRegion* shape) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintWidgets(painter, m_widgets, shape);
}

// The widgets painted where nothing shows, their drawing contexts only asking
// for the pictures at the sizes the next paint will draw them.
void cForm::prepareImages() {
    if (!m_window) {
        return;
    }
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    nowhere.setDevicePixelRatio(m_window->devicePixelRatioF());
    QPainter painter(&nowhere);
    paintWidgets(painter, m_widgets, nullptr, true);
}

void cForm::paintWidgets(QPainter& painter, cWidgets& widgets, QRegion* shape, bool preparing) {
    for (const auto& entry : widgets.entries()) {
        cWidgetBase& base = entry.widget->Widget();
        if (!base.Visible()) {
            continue;
        }
        const QPointF abs = base.absolutePosition();
        painter.save();
        painter.translate(base.Left(), base.Top());
        painter.setClipRect(QRectF(0, 0, base.Width(), base.Height()), Qt::IntersectClip);
        if (base.W_Paint) {
            cDrawingContext cc(painter, m_images);
            if (preparing) {
                cc.prepareOnly();
            }
            QRegion covered;
            cc.collectShape(shape ? &covered : nullptr);
            base.W_Paint(cc, abs.x(), abs.y(), base.Width(), base.Height());
            if (shape) {
                *shape |= covered.intersected(base.absoluteRect().toAlignedRect());
            }
        }
        paintWidgets(painter, base.Widgets(), shape, preparing);
        painter.restore();
    }
}

} // namespace fw
