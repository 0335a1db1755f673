/*
 * Scales the preferences window by hand. SaveSizes records every scaled control's twips rectangle
 * and font size, plus the inner size, as a baseline. On each resize with corner resizing on,
 * Form_Resize keeps the shape, has ResizeControls scale every record by the inner size's ratio to
 * that baseline, and swaps the icon pictures when their size word changes. With resizing off, the
 * window snaps back to its designed width and fitted height. Switching resizing off rebuilds the
 * whole window.
 */
#include "prefs/look/prefsResize.h"

#include "prefs/look/prefsFontRules.h"
#include "prefs/look/prefsIconFiles.h"
#include "prefs/look/prefsTabIcons.h"
#include "prefs/look/prefsTheme.h"
#include "prefs/model/prefsControlKinds.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsTwips.h"
#include "util/errorReport.h"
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

// Shown only while resizing is on.
void showCurrentSizeControls(PrefsResizable& form, bool visible) {
    const PrefsUi& ui = form.controls().ui;
    ui.txtPrefsFontCurrentSize->setVisible(visible);
    ui.lblCurrentFontsTab->setVisible(visible);
}

QCheckBox& resizingBox(PrefsResizable& form) {
    return *form.controls().ui.chkEnableResizing;
}

bool fScaled(ControlKind kind) {
    return kind != ControlKind::Other;
}

ControlPosition fPositionOf(const QWidget& control) {
    // The pixel geometry is converted to twips so it can be scaled against the twips baseline.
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

void scaleControl(QWidget& control, ControlKind kind, const ControlPosition& at, float x, float y) {
    // The factors multiply the baseline, never the current size, so rounding does not build up.
    // For example, a baseline inner width of 9000 that is now 13500 gives x = 1.5, and a
    // 1000-twip-wide control becomes 1500.
    const float width = x * at.width;
    if (kind == ControlKind::Image) {
        static_cast<QLabel&>(control).setScaledContents(true);
        // The picture is stretched to fill, and its height follows the horizontal factor.
        setTwips(control, x * at.left, y * at.top, width, width); // icons stay square
        return;
    }
    // A list's height follows its font, never the window.
    const float height =
        kind == ControlKind::List ? float(fPixelsToTwipsY(control.height())) : y * at.height;
    setTwips(control, x * at.left, y * at.top, width, height);
    // The font follows the vertical factor only.
    scaleFont(control, y * at.fontSize);
}

void snapToDesignedSize(PrefsResizable& form) {
    constexpr const char* PROC = "Form_Resize";
    guardStep(PROC, WHERE, [&] {
        // A width above the designed 9090 snaps back, and so does a width below 9085. A width from
        // 9085 to 9090 is left as it is.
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
        // A fitted height of 0 means none has been fitted, so the height is left alone.
        if (form.resizeState().prefsFittedHeight != 0) {
            form.fitHeightToButtonRow();
        }
    });
}

void keepShapeAndScale(PrefsResizable& form) {
    constexpr const char* PROC = "Form_Resize";
    guardStep(PROC, WHERE, [&] {
        // The width follows the height in the 9090 : 11055 shape, so a height of 22110 gives
        // 18180. The product is taken in 64 bits so that it cannot overflow.
        form.setWidth(qint32(qint64(form.Height()) * PREFS_SHAPE_WIDTH / PREFS_SHAPE_HEIGHT));
    });
    guardStep(PROC, WHERE, [&] { ResizeControls(form); });
    guardStep(PROC, WHERE, [&] { loadHigherResImages(form); });
}

// Unloads the window and loads it afresh in its designed state where it was.
void rebuildWindow(PrefsResizable& form) {
    // The old form is gone after this call, so everything after it works on the fresh one.
    PrefsResizable& fresh = form.loadAfreshInPlace();
    resizingBox(fresh).setText(QStringLiteral("Enable Corner Resizing"));
    fresh.setframeHeights();
}

} // namespace

void fitPrefsSizeHints(PrefsResizable& form) {
    QWidget& window = form.widget();
    if (form.resizeState().prefsResizingEnabled) {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // Fixing the minimum and maximum to the current size stops the user from resizing the
        // window.
        window.setFixedSize(window.size());
    }
}

void resizePrefsInner(PrefsResizable& form, int width, int height) {
    QWidget& window = form.widget();
    // The hints are lifted first, because a fixed size would hold the window at its old size; they
    // are then put back to match the new size.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(width, height);
    fitPrefsSizeHints(form);
}

void switchOnCornerResizing(PrefsResizable& form) {
    form.resizeState().prefsResizingEnabled = true;
    fitPrefsSizeHints(form);
    showCurrentSizeControls(form, true);
    {
        // The blocker keeps setChecked from firing the box's handler and re-entering this switch.
        const QSignalBlocker quiet(resizingBox(form));
        resizingBox(form).setChecked(true);
    }
    resizingBox(form).setText(QStringLiteral("Disable Corner Resizing"));
    form.setframeHeights();
}

void setCornerResizing(PrefsResizable& form, bool on) {
    if (on) {
        switchOnCornerResizing(form);
        return;
    }
    // The flag is cleared before the rebuild, so the fresh window starts with resizing off.
    form.resizeState().prefsResizingEnabled = false;
    showCurrentSizeControls(form, false);
    rebuildWindow(form);
}

void chkEnableResizing_Click(PrefsControls& controls) {
    guardProc("chkEnableResizing_Click", WHERE, [&] {
        const bool on = controls.ui.chkEnableResizing->isChecked();
        fObject(controls.setCornerResizing ? &controls.setCornerResizing : nullptr)(on);
    });
}

void Form_Resize(PrefsResizable& form) {
    // Setting the size below raises the event again at once; that inner event
    // would do the same work with the same result, so the outer pass does it once.
    if (form.resizeState().prefsInFormResize) {
        return;
    }
    // The rollback clears the flag again on every way out of this function.
    const QScopedValueRollback inResize(form.resizeState().prefsInFormResize, true);
    fw::FormWindowState state = fw::WINDOW_NORMAL;
    // If reading the state fails inside the guard, the window is treated as normal.
    guardStep("Form_Resize", WHERE, [&] { state = form.WindowState(); });
    if (state == fw::WINDOW_MINIMISED) {
        return;
    }
    if (form.resizeState().prefsResizingEnabled) {
        keepShapeAndScale(form);
    } else if (state == fw::WINDOW_NORMAL) {
        snapToDesignedSize(form);
    }
}

void SaveSizes(PrefsResizable& form) {
    guardProc("SaveSizes", SCALING_WHERE, [&] {
        const QList<QWidget*>& controls = form.controls().all();
        // There is one record per control, in the same order as all(). Unscaled controls keep an
        // all-zero record so that the indexes still line up.
        form.resizeState().prefsControlPositions.assign(std::size_t(controls.size()),
                                                        ControlPosition{});
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (fScaled(fControlKind(*controls[i]))) {
                form.resizeState().prefsControlPositions[std::size_t(i)] =
                    fPositionOf(*controls[i]);
            }
        }
        form.resizeState().prefsBaseScaleWidth = float(form.ScaleWidth());
        form.resizeState().prefsBaseScaleHeight = float(form.ScaleHeight());
    });
}

void ResizeControls(PrefsResizable& form) {
    guardProc("ResizeControls", SCALING_WHERE, [&] {
        // The baseline must have been captured by SaveSizes before any scaling.
        if (form.resizeState().prefsBaseScaleWidth == 0 ||
            form.resizeState().prefsBaseScaleHeight == 0) {
            raiseError(11, QStringLiteral("Division by zero"));
        }
        const float x = float(form.ScaleWidth()) / form.resizeState().prefsBaseScaleWidth;
        const float y = float(form.ScaleHeight()) / form.resizeState().prefsBaseScaleHeight;
        const QList<QWidget*>& controls = form.controls().all();
        // Having more controls than records, for example any added after the baseline, raises
        // error 9 before any indexing.
        if (std::size_t(controls.size()) > form.resizeState().prefsControlPositions.size()) {
            raiseError(9, QStringLiteral("Subscript out of range"));
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const ControlKind kind = fControlKind(*controls[i]);
            if (fScaled(kind)) {
                scaleControl(*controls[i], kind,
                             form.resizeState().prefsControlPositions[std::size_t(i)], x, y);
            }
        }
        QLineEdit& currentSize = *form.controls().ui.txtPrefsFontCurrentSize;
        // The current-size box shows its own scaled font size, such as 12.3, after the fonts have
        // changed.
        currentSize.setText(fFontSizeText(currentSize.font().pointSizeF()));
    });
}

void loadHigherResImages(PrefsResizable& form) {
    guardProc("loadHigherResImages", WHERE, [&] {
        if (form.WindowState() == fw::WINDOW_MINIMISED ||
            !form.resizeState().prefsResizingEnabled) {
            return;
        }
        // The pictures of an unchanged size word are on show already.
        const qint32 iconSize = fPrefsIconSize(form.Width());
        // The pictures are reloaded only when the width crosses into another band.
        if (iconSize == form.iconSize()) {
            return;
        }
        form.iconSize() = iconSize;
        setIconImagesOfCheckedScheme(form.colourScheme());
    });
}
