/*
 * Implements the program's error report. planetError stores its description again as a
 * std::string, so what() returns a pointer that lives as long as the exception. fCurrentErrorInfo
 * rethrows the exception being handled and maps its type to a number and a description.
 * reportError formats these with fErrorText and shows them through fMsgBox. reportCurrentException
 * joins the two steps and lets nothing escape. Because both rethrow with a bare throw, they work
 * only while a catch block is handling an exception.
 */
#include "util/errorReport.h"

#include "platform/services.h"

#include <QCoreApplication>
#include <new>
#include <stdexcept>
#include <system_error>

planetError::planetError(int errorNumber, const QString& errorDescription)
    : number(errorNumber), description(errorDescription), whatText(errorDescription.toStdString()) {
}

const char* planetError::what() const noexcept {
    return whatText.c_str();
}

void raiseError(int number, const QString& description) {
    throw planetError(number, description);
}

QString fErrorText(int number, const QString& description, const QString& procedure,
                   const QString& where) {
    // For example, 9, "Subscript out of range", "fFExists" and "Module Module1" give "Error 9
    // (Subscript out of range) in procedure fFExists of Module Module1".
    return QStringLiteral("Error ") + QString::number(number) + QStringLiteral(" (") + description +
           QStringLiteral(") in procedure ") + procedure + QStringLiteral(" of ") + where;
}

platform::MsgAnswer fMsgBox(const QString& text, platform::MsgButtons buttons,
                            platform::MsgIcon icon, const QString& title) {
    const QString shownTitle = title.isEmpty() ? QCoreApplication::applicationName() : title;
    return platform::services().messageBox->show(text, buttons, icon, shownTitle);
}

void reportError(int number, const QString& description, const QString& procedure,
                 const QString& where) {
    fMsgBox(fErrorText(number, description, procedure, where));
}

// The most specific handler must come first: the standard exceptions derive
// from one another.
ErrorInfo fCurrentErrorInfo() noexcept {
    try {
        try {
            // A bare throw rethrows the exception being handled; if no exception is being handled,
            // it calls std::terminate.
            throw;
        } catch (const planetError& e) {
            return {e.number, e.description};
        } catch (const std::bad_alloc&) {
            return {7, QStringLiteral("Out of memory")};
        } catch (const std::length_error&) {
            return {14, QStringLiteral("Out of string space")};
        } catch (const std::out_of_range&) {
            return {9, QStringLiteral("Subscript out of range")};
        } catch (const std::overflow_error&) {
            return {6, QStringLiteral("Overflow")};
        } catch (const std::system_error&) {
            return {75, QStringLiteral("Path/File access error")};
        } catch (const std::exception&) {
            return {5, QStringLiteral("Invalid procedure call or argument")};
        }
    } catch (...) {
        // This outer catch takes anything that does not derive from std::exception, such as a
        // thrown int, so the noexcept function still returns a value.
        return {51, QStringLiteral("Internal error")};
    }
}

void reportCurrentException(const char* procedure, const char* where) noexcept {
    try {
        const ErrorInfo info = fCurrentErrorInfo();
        reportError(info.number, info.description, QString::fromUtf8(procedure),
                    QString::fromUtf8(where));
    } catch (...) {
        // The report itself failed (no memory, a broken message box): there is
        // nobody left to tell, and the caller must still carry on.
    }
}
