#pragma once
// The widget base: a light, windowless drawing surface inside a framework form.
// Program widgets own one and receive its events; the form paints and routes
// input to it.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

class cDrawingContext;
class cForm;
class cWidgetBase;

// What a program widget offers its collection: the widget base behind it.
class IWidget {
public:
    virtual ~IWidget() = default;
    virtual cWidgetBase& Widget() = 0;
};

// A keyed collection of widgets. It owns what is added to it.
class cWidgets {
public:
    explicit cWidgets(cWidgetBase* owner);
    cWidgets(const cWidgets&) = delete;
    cWidgets& operator=(const cWidgets&) = delete;
    ~cWidgets();

    // Adds a widget at (left, top) relative to the owner, takes ownership and
    // returns it, so the caller can keep a typed reference.
    template <class T>
    T* Add(std::unique_ptr<T> widget, const QString& key, double left, double top, double width,
           double height, bool visible = true) {
        T* raw = widget.get();
        addWidget(std::move(widget), key, left, top, width, height, visible);
        return raw;
    }
    void RemoveAll();
    int Count() const { return static_cast<int>(m_entries.size()); }
    IWidget* Item(const QString& key) const;

    // Form internals: attach to the form that paints this collection.
    void attachToForm(cForm* form);
    struct Entry {
        QString key;
        std::unique_ptr<IWidget> widget;
    };
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void addWidget(std::unique_ptr<IWidget> widget, const QString& key, double left, double top,
                   double width, double height, bool visible);
    cWidgetBase* m_owner;
    cForm* m_form = nullptr;
    std::vector<Entry> m_entries;
};

class cWidgetBase {
public:
    cWidgetBase();
    cWidgetBase(const cWidgetBase&) = delete;
    cWidgetBase& operator=(const cWidgetBase&) = delete;
    ~cWidgetBase();

    // Events, delivered on the UI thread.
    std::function<void(cDrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                       double dy_Aligned)>
        W_Paint;
    std::function<void(int Button, int Shift, double x, double y)> W_MouseDown;
    std::function<void(int MouseKeys, int Rotation, int LineOffset, double xAbs, double yAbs)>
        W_MouseWheel;

    // Asks the form to paint this widget again.
    void Refresh();
    int refreshCount() const { return m_refreshes; } // requests so far, for tests

    double Left() const { return m_geometry.left(); }
    double Top() const { return m_geometry.top(); }
    double Width() const { return m_geometry.width(); }
    double Height() const { return m_geometry.height(); }
    void Move(double left, double top, double width, double height);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    QString ToolTip() const { return m_toolTip; }
    void setToolTip(const QString& text) { m_toolTip = text; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    unsigned BackColor() const { return m_backColor; }
    void setBackColor(unsigned colour) { m_backColor = colour; }

    cWidgets& Widgets() { return *m_children; }

    // Framework internals.
    void attach(cWidgetBase* parent, cForm* form);
    cForm* form() const { return m_form; }
    QPointF absolutePosition() const; // top-left in form coordinates
    QRectF absoluteRect() const { return {absolutePosition(), m_geometry.size()}; }

private:
    QRectF m_geometry;
    bool m_visible = true;
    int m_refreshes = 0;
    QString m_toolTip;
    QString m_fontName;
    double m_fontSize = 8;
    bool m_fontBold = false;
    unsigned m_backColor = 0;
    cWidgetBase* m_parent = nullptr;
    cForm* m_form = nullptr;
    std::unique_ptr<cWidgets> m_children;
};

} // namespace fw
