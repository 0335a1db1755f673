#include "prefs/values/connectPrefsHandlers.h"

#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "prefs/model/prefsSaveSwitch.h"
#include "util/errorReport.h"

#include <QEvent>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <string>

namespace {

constexpr const char* WHERE = "Form planetPrefs";

// A label has no double-click signal: this watches for it.
class DoubleClickWatch : public QObject {
public:
    DoubleClickWatch(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// A change of a control that edits a setting switches Save on before its own
// handler runs; a handler without a report of its own still never lets a
// failure reach Qt.
void connectChange(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    const auto onChange = fKindOps(row.kind).onChange;
    const bool savable = row.setting && !row.leavesSaveAlone;
    if (!onChange || (!savable && !row.handler)) {
        return;
    }
    onChange(
        control,
        [&controls, &row, savable, proc = std::string(row.name) + "_Change"] {
            if (savable) {
                guardProc(proc.c_str(), WHERE, [&] { enableSave(controls); });
            }
            if (row.handler) {
                guardProc(proc.c_str(), WHERE, [&] { row.handler(controls, row); });
            }
        },
        Qt::AutoConnection);
}

// Buttons and the link run their commands as they are: each reports its own failures.
void connectAction(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    const auto run = [&controls, &row] { row.handler(controls, row); };
    if (row.kind == ControlKind::Button) {
        auto& button = static_cast<QPushButton&>(control);
        QObject::connect(&button, &QPushButton::clicked, &button, run);
    } else if (row.kind == ControlKind::LinkLabel) {
        control.installEventFilter(new DoubleClickWatch(&control, run));
    }
}

void connectPress(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    if (row.kind == ControlKind::Slider) {
        auto& slider = static_cast<QSlider&>(control);
        QObject::connect(&slider, &QSlider::sliderPressed, &slider,
                         [&controls, &row] { row.onPress(controls, row); });
    }
}

} // namespace

void connectPrefsHandlers(PrefsControls& controls, const PrefsTables& tables) {
    for (const PrefsRow* row : tables.rows) {
        QWidget* control = controls.ofRow(*row).control;
        if (!control) {
            continue;
        }
        if (row->kind == ControlKind::Button || row->kind == ControlKind::LinkLabel) {
            if (row->handler) {
                connectAction(controls, *control, *row);
            }
        } else {
            connectChange(controls, *control, *row);
        }
        if (row->onPress) {
            connectPress(controls, *control, *row);
        }
    }
}
