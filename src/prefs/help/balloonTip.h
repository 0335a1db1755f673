#pragma once
// The balloon of the preferences window's help: a rounded body with a tail
// pointing at the control it explains, an information icon, a bold title and
// a paragraph, in the desktop's tooltip colours. It only draws and places
// itself; balloonHelp.h decides when it shows.
#include <QStringList>
#include <QWidget>

class BalloonTip : public QWidget {
public:
    // lines: the paragraph as already wrapped, one entry per line.
    BalloonTip(const QString& title, const QStringList& lines);

    QString title() const { return m_title; }
    QStringList lines() const { return m_lines; }

    // Moves the balloon so its tail's tip is at anchor (global coordinates):
    // below the anchor, or above it where the screen has no room below, and
    // kept inside the screen sideways.
    void pointAt(const QPoint& anchor);

    // The balloon's outline in its own coordinates: body and tail.
    QPainterPath outline() const;
    // Where the tail's tip is, in the balloon's own coordinates.
    QPoint tailTip() const { return m_tailTip; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect bodyRect() const;
    QFont titleFont() const;

    QString m_title;
    QStringList m_lines;
    QPoint m_tailTip;
    bool m_tailOnTop = true;
};
