#pragma once
// The one error report of the program: every procedure runs its body under
// guardProc (or each step under guardStep) and a failure becomes the standard
// message box instead of an exception crossing the procedure.
#include "platform/messageBox.h"

#include <QString>
#include <exception>
#include <string>
#include <utility>

// An error raised by the program itself, carrying a number and a description
// in the manner of the runtime errors the report shows.
struct planetError : std::exception {
    planetError(int errorNumber, const QString& errorDescription);
    const char* what() const noexcept override;

    int number;
    QString description;

private:
    std::string whatText;
};

[[noreturn]] void raiseError(int number, const QString& description);

// "Error N (description) in procedure P of W".
QString fErrorText(int number, const QString& description, const QString& procedure,
                   const QString& where);

// Shows fErrorText(...) in a message box with an OK button, no icon, the application title.
void reportError(int number, const QString& description, const QString& procedure,
                 const QString& where);

// A message box through the platform service; an empty title is the application title.
platform::MsgAnswer fMsgBox(const QString& text,
                            platform::MsgButtons buttons = platform::MsgButtons::Ok,
                            platform::MsgIcon icon = platform::MsgIcon::None,
                            const QString& title = {});

// The number and description the report gives the exception being handled.
// Call only inside a catch block.
struct ErrorInfo {
    int number;
    QString description;
};
ErrorInfo fCurrentErrorInfo() noexcept;

// Reports the exception being handled; never throws, even if showing the box fails.
// Call only inside a catch block.
void reportCurrentException(const char* procedure, const char* where) noexcept;

// Runs body; true when it finished, false after an exception was reported.
template <class F> bool guardProc(const char* procedure, const char* where, F&& body) noexcept {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        reportCurrentException(procedure, where);
        return false;
    }
}

// The same guard, named for one step of a procedure that carries on after a failure.
template <class F> bool guardStep(const char* procedure, const char* where, F&& body) noexcept {
    return guardProc(procedure, where, std::forward<F>(body));
}
