#pragma once
#include <QString>

namespace platform {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Exclamation };
enum class MsgAnswer { Ok, Yes, No };

// A modal message box. The title is always given: callers that have none pass
// the application title (see fMsgBox in util/errorReport.h).
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon,
                           const QString& title) = 0;
};

} // namespace platform
