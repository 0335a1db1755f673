/*
 * Provides one proxy style for the preferences controls. Before combo boxes, sliders and buttons
 * are drawn, it swaps their option's palette for a cached palette with the same colours. Because
 * QPalette is implicitly shared, every control drawn in the same colours then uses one palette's
 * data.
 */
#include "prefs/look/prefsStyle.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The one palette kept for each set of colours a control was drawn in.
QPalette fSharedPalette(const QPalette& palette) {
    // The cache lives for the whole program, and entries are never removed.
    static QHash<QByteArray, QPalette> shared;
    QByteArray colours;
    colours.reserve(qsizetype{QPalette::NColorGroups} * QPalette::NColorRoles *
                    qsizetype{sizeof(QRgb)});
    // The key is the RGBA of every role in every group, so two palettes get the same key only when
    // all of their colours match.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb rgba =
                palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            colours.append(reinterpret_cast<const char*>(&rgba), sizeof(rgba));
        }
    }
    auto it = shared.constFind(colours);
    if (it == shared.constEnd()) {
        // The first palette seen with a given set of colours becomes the one that is handed out
        // for it.
        it = shared.insert(colours, palette);
    }
    return *it;
}

template <class Option> Option fWithSharedPalette(const Option& option) {
    Option shared(option);
    shared.palette = fSharedPalette(option.palette);
    return shared;
}

class SharedPaletteStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        // Only combo boxes, sliders and buttons get the shared palette; every other option is
        // drawn as it is passed.
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            const QStyleOptionComboBox shared = fWithSharedPalette(*combo);
            QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        } else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const QStyleOptionSlider shared = fWithSharedPalette(*slider);
            QProxyStyle::drawComplexControl(control, &shared, painter, widget);
        } else {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QStyleOptionButton shared = fWithSharedPalette(*button);
            QProxyStyle::drawControl(element, &shared, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }
};

} // namespace

QStyle& prefsControlStyle() {
    // The style is parented to the application, so it is deleted with the application. The
    // QPointer then reads null, and the next call creates a new style.
    static QPointer<SharedPaletteStyle> style;
    if (!style) {
        style = new SharedPaletteStyle;
        style->setParent(qApp);
    }
    return *style;
}
