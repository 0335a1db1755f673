#include "prefs/values/connectPrefsHandlers.h"

#include "framework/checkBoxChange.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsRows.h"
#include "util/errorReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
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

void connectChange(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    // A handler without a report of its own still never lets a failure reach Qt.
    const auto run = [&controls, &row, proc = std::string(row.name) + "_Change"] {
        guardProc(proc.c_str(), WHERE, [&] { row.handler(controls, row); });
    };
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        QObject::connect(box, fw::checkBoxChanged, box, run);
    } else if (auto* list = qobject_cast<QComboBox*>(&control)) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, run);
    } else if (auto* text = qobject_cast<QLineEdit*>(&control)) {
        QObject::connect(text, &QLineEdit::textChanged, text, run);
    } else if (auto* slider = qobject_cast<QSlider*>(&control)) {
        QObject::connect(slider, &QSlider::valueChanged, slider, run);
    }
}

// Buttons and the link run their commands as they are: each reports its own failures.
void connectAction(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    const auto run = [&controls, &row] { row.handler(controls, row); };
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        QObject::connect(button, &QPushButton::clicked, button, run);
    } else if (row.kind == ControlKind::LinkLabel) {
        control.installEventFilter(new DoubleClickWatch(&control, run));
    }
}

void connectPress(PrefsControls& controls, QWidget& control, const PrefsRow& row) {
    if (auto* slider = qobject_cast<QSlider*>(&control)) {
        QObject::connect(slider, &QSlider::sliderPressed, slider,
                         [&controls, &row] { row.onPress(controls, row); });
    }
}

} // namespace

void connectPrefsHandlers(PrefsControls& controls, const PrefsTables& tables) {
    for (const PrefsRow* row : tables.rows) {
        QWidget* control = controls.find(QString::fromUtf8(row->name));
        if (!control) {
            continue;
        }
        if (row->handler &&
            (row->kind == ControlKind::Button || row->kind == ControlKind::LinkLabel)) {
            connectAction(controls, *control, *row);
        } else if (row->handler) {
            connectChange(controls, *control, *row);
        }
        if (row->onPress) {
            connectPress(controls, *control, *row);
        }
    }
}
