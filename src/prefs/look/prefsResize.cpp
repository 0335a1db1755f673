#include "prefs/look/prefsResize.h"

#include "prefs/look/prefsFontRules.h"
#include "prefs/look/prefsIconFiles.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/pages/prefsControlBuilder.h"
#include "prefs/pages/prefsControlKinds.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsTwips.h"
#include "util/numberText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
// The form these two procedures report from, as users have always seen it.
constexpr const char* SCALING_WHERE = "Form formSoftwareList";
constexpr int MINIMISED = 1;
constexpr int NORMAL = 0;

// Shown only while resizing is on.
constexpr const char* currentSizeControls[] = {"txtPrefsFontCurrentSize", "lblCurrentFontsTab"};

void showCurrentSizeControls(PlanetPrefs& form, bool visible) {
    for (const char* name : currentSizeControls) {
        form.controls().find(QString::fromUtf8(name))->setVisible(visible);
    }
}

QCheckBox& resizingBox(PlanetPrefs& form) {
    return form.controls().get<QCheckBox>(QStringLiteral("chkEnableResizing"));
}

bool fScaled(PrefsControlKind kind) {
    return kind != PrefsControlKind::Other;
}

ControlPosition fPositionOf(const QWidget& control) {
    const QRect px = control.geometry();
    const double points = control.font().pointSizeF();
    return {float(fPixelsToTwipsX(px.x())), float(fPixelsToTwipsY(px.y())),
            float(fPixelsToTwipsX(px.width())), float(fPixelsToTwipsY(px.height())),
            points > 0 ? float(points) : 0.0F};
}

void setTwips(QWidget& control, float left, float top, float width, float height) {
    setTwipsGeometry(control, {qRound(left), qRound(top), qRound(width), qRound(height)});
}

void scaleFont(QWidget& control, float points) {
    if (points > 0) {
        QFont font = control.font();
        font.setPointSizeF(points);
        control.setFont(font);
    }
}

void scaleControl(QWidget& control, PrefsControlKind kind, const ControlPosition& at, float x,
                  float y) {
    const float width = x * at.width;
    if (kind == PrefsControlKind::Image) {
        static_cast<QLabel&>(control).setScaledContents(true);
        setTwips(control, x * at.left, y * at.top, width, width); // icons stay square
        return;
    }
    // A list's height follows its font, never the window.
    const float height = kind == PrefsControlKind::ComboBox
                             ? float(fPixelsToTwipsY(control.height()))
                             : y * at.height;
    setTwips(control, x * at.left, y * at.top, width, height);
    scaleFont(control, y * at.fontSize);
}

void snapToDesignedSize(PlanetPrefs& form) {
    constexpr const char* PROC = "Form_Resize";
    guardStep(PROC, WHERE, [&] {
        if (form.Width() > PREFS_DESIGNED_WIDTH) {
            form.setWidth(PREFS_DESIGNED_WIDTH);
        }
        if (form.Width() < PREFS_WIDTH_TOLERANCE) {
            form.setWidth(PREFS_DESIGNED_WIDTH);
        }
    });
    // Fitted again rather than restored: a height fitted while the window was
    // hidden did not know the frame the window manager adds.
    guardStep(PROC, WHERE, [&] {
        if (form.resizing.prefsFittedHeight != 0) {
            form.fitHeightToButtonRow();
        }
    });
}

void keepShapeAndScale(PlanetPrefs& form) {
    constexpr const char* PROC = "Form_Resize";
    guardStep(PROC, WHERE, [&] {
        form.setWidth(qint32(qint64(form.Height()) * PREFS_SHAPE_WIDTH / PREFS_SHAPE_HEIGHT));
    });
    guardStep(PROC, WHERE, [&] { ResizeControls(form); });
    guardStep(PROC, WHERE, [&] { loadHigherResImages(form); });
}

// Unloads the window and loads it afresh in its designed state where it was.
void rebuildWindow() {
    unloadPrefsForm();
    PlanetPrefs& fresh = prefsForm();
    fresh.show();
    fresh.readPrefsPosition();
    resizingBox(fresh).setText(QStringLiteral("Enable Corner Resizing"));
    fresh.setframeHeights();
}

} // namespace

void fitPrefsSizeHints(PlanetPrefs& form) {
    if (form.resizing.prefsResizingEnabled) {
        form.setMinimumSize(0, 0);
        form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        form.setFixedSize(form.size());
    }
}

void resizePrefsInner(PlanetPrefs& form, int width, int height) {
    form.setMinimumSize(0, 0);
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form.resize(width, height);
    fitPrefsSizeHints(form);
}

void switchOnCornerResizing(PlanetPrefs& form) {
    form.resizing.prefsResizingEnabled = true;
    fitPrefsSizeHints(form);
    showCurrentSizeControls(form, true);
    {
        const QSignalBlocker quiet(resizingBox(form));
        resizingBox(form).setChecked(true);
    }
    resizingBox(form).setText(QStringLiteral("Disable Corner Resizing"));
    form.setframeHeights();
}

void chkEnableResizing_Click(PrefsControls& controls) {
    guardProc("chkEnableResizing_Click", WHERE, [&] {
        auto& form = dynamic_cast<PlanetPrefs&>(
            *controls.get<QCheckBox>(QStringLiteral("chkEnableResizing")).window());
        if (resizingBox(form).isChecked()) {
            switchOnCornerResizing(form);
            return;
        }
        form.resizing.prefsResizingEnabled = false;
        showCurrentSizeControls(form, false);
        rebuildWindow();
    });
}

void Form_Resize(PlanetPrefs& form) {
    // Setting the size below raises the event again at once; that inner event
    // would do the same work with the same result, so the outer pass does it once.
    if (form.resizing.prefsInFormResize) {
        return;
    }
    const QScopedValueRollback inResize(form.resizing.prefsInFormResize, true);
    int state = NORMAL;
    guardStep("Form_Resize", WHERE, [&] { state = form.WindowState(); });
    if (state == MINIMISED) {
        return;
    }
    if (form.resizing.prefsResizingEnabled) {
        keepShapeAndScale(form);
    } else if (state == NORMAL) {
        snapToDesignedSize(form);
    }
}

void SaveSizes(PlanetPrefs& form) {
    guardProc("SaveSizes", SCALING_WHERE, [&] {
        const QList<QWidget*>& controls = form.controls().all();
        form.resizing.prefsControlPositions.assign(std::size_t(controls.size()), ControlPosition{});
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (fScaled(fPrefsControlKind(*controls[i]))) {
                form.resizing.prefsControlPositions[std::size_t(i)] = fPositionOf(*controls[i]);
            }
        }
        form.resizing.prefsBaseScaleWidth = float(form.ScaleWidth());
        form.resizing.prefsBaseScaleHeight = float(form.ScaleHeight());
    });
}

void ResizeControls(PlanetPrefs& form) {
    guardProc("ResizeControls", SCALING_WHERE, [&] {
        if (form.resizing.prefsBaseScaleWidth == 0 || form.resizing.prefsBaseScaleHeight == 0) {
            raiseError(11, QStringLiteral("Division by zero"));
        }
        const float x = float(form.ScaleWidth()) / form.resizing.prefsBaseScaleWidth;
        const float y = float(form.ScaleHeight()) / form.resizing.prefsBaseScaleHeight;
        const QList<QWidget*>& controls = form.controls().all();
        if (std::size_t(controls.size()) > form.resizing.prefsControlPositions.size()) {
            raiseError(9, QStringLiteral("Subscript out of range"));
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const PrefsControlKind kind = fPrefsControlKind(*controls[i]);
            if (fScaled(kind)) {
                scaleControl(*controls[i], kind,
                             form.resizing.prefsControlPositions[std::size_t(i)], x, y);
            }
        }
        auto& currentSize =
            form.controls().get<QLineEdit>(QStringLiteral("txtPrefsFontCurrentSize"));
        currentSize.setText(fFontSizeText(currentSize.font().pointSizeF()));
    });
}

void loadHigherResImages(PlanetPrefs& form) {
    guardProc("loadHigherResImages", WHERE, [&] {
        if (form.WindowState() == MINIMISED || !form.resizing.prefsResizingEnabled) {
            return;
        }
        // The pictures of an unchanged size word are on show already.
        const qint32 iconSize = fPrefsIconSize(form.Width());
        if (iconSize == form.prefsIconSize) {
            return;
        }
        form.prefsIconSize = iconSize;
        setIconImagesOfCheckedScheme(form.scheme);
    });
}
