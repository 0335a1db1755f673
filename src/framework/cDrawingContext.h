#pragma once
// The drawing context handed to W_Paint: a thin layer over QPainter in the
// vocabulary the widgets are written in.
#include <QColor>
#include <QFont>
#include <QRegion>
#include <QString>

class QPainter;

namespace fw {

class cImageList;

class cDrawingContext {
public:
    cDrawingContext(QPainter& painter, cImageList& images);

    void Save();
    void Restore();
    void ScaleDrawings(double sx, double sy);

    // Draws the picture of key at (x, y), w x h (0 x 0: its own size at the
    // current scale), smoothly scaled, with alpha 0..1. An empty key draws nothing.
    void RenderSurfaceContent(const QString& key, double x, double y, double w = 0, double h = 0,
                              double alpha = 1.0);

    void SelectFont(const QString& family, double pointSize, bool bold, bool italic, QColor colour);
    // Text in a box; flags are Qt::Alignment and Qt::TextFlag values.
    void DrawText(double x, double y, double w, double h, const QString& text, int flags,
                  double alpha = 1.0);

    QPainter& painter() { return m_painter; }

    // Collect, in logical form coordinates, the area every drawing covers with
    // visible pixels: the form takes its input shape from it.
    void collectShape(QRegion* shape) { m_shape = shape; }

    // Draws nothing: the pictures are only made ready at the sizes they would
    // be drawn at (the image list decodes and scales them now, not in a paint).
    void prepareOnly() { m_preparing = true; }

private:
    QPainter& m_painter;
    cImageList& m_images;
    QColor m_textColour = Qt::black;
    QRegion* m_shape = nullptr;
    bool m_preparing = false;
};

} // namespace fw
