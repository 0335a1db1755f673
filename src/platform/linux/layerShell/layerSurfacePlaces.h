#pragma once
// Where the program's layer surfaces are, and on which output. The program's
// places are the desktop's; a layer surface lives on one output and knows only
// margins from its corner. This owner picks the output for a place, makes the
// surface again on another output when its own goes or a drop lands on
// another one, waits while there is no output at all, and keeps the places
// right when outputs move, change size or scale.
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <optional>

class QScreen;
class QWidget;

namespace platform {

class LayerSurfacePlaces : public QObject {
public:
    LayerSurfacePlaces();

    // Takes a window that has just been made a layer surface (not yet shown)
    // at the place the program last gave it.
    void adopt(QWidget* window);
    bool isLayered(const QWidget* window) const;
    // The program moves a window: an ordinary window by the window system; a
    // layer surface by margins on the output that holds the place (or the
    // nearest), made again there if it lives on another one; during a drag
    // only its margins change, and the output follows at the drop.
    void moveTo(QWidget* window, QPoint to);
    // Where the program has the window on the desktop now.
    QPoint placeOf(const QWidget* window) const;
    // Makes a shown layer surface again (what it was made with has changed).
    void remake(QWidget* window);
    // A button went down on, or came up from, a layer surface.
    void pressed(QWidget* window);
    void released(QWidget* window);

private:
    struct Place {
        QPoint at; // on the desktop
        bool layered = false;
        bool dragging = false;
        // Shown and waiting for an output to show on again.
        bool waiting = false;
        QPointer<QScreen> output; // where its surface lives; none before it is placed
        QPoint margin;            // from that output's corner
    };
    Place& placeFor(QWidget* window);
    // Puts a layer surface where its place says; byScreenRule first brings a
    // place no longer on its output's edges back by the screen rule.
    void follow(QWidget* window, Place& place, bool byScreenRule);
    void followEveryWindow();
    void watchScreens();
    void watchScreen(QScreen* screen);
    void rehome(QWidget* window, Place& place, QScreen* output);
    void applyMargins(QWidget* window, Place& place);

    QHash<QWidget*, Place> m_places;
    // Screens change in bursts (an output goes, a placeholder comes, windows
    // are moved): the surfaces follow once the burst is over.
    QTimer m_screensChanged;
    bool m_watchingScreens = false;
};

} // namespace platform
