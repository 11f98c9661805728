#pragma once
// Run-time errors of the desktop run-time: a classic error number with its standard text.
// Model code throws them; the procedure groups and windows catch them where their error trap is.

#include <QString>
#include <stdexcept>

namespace platform {

// The classic error numbers the programs raise or report.
namespace err {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int ErrorLoadingDll = 48;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIoError = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int ObjectVariableNotSet = 91;
constexpr int InvalidPropertyValue = 380;
constexpr int CantFindDllEntryPoint = 453;
constexpr int InvalidPicture = 481;
}   // namespace err

// The standard text of an error number ("Overflow", "Subscript out of range", ...);
// "Application-defined or object-defined error" for numbers without one.
QString standardErrorText(int number);

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);                      // with the standard text
    RuntimeError(int number, const QString &description);   // with a text of its own
    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }

private:
    int m_number;
    QString m_description;
};

[[noreturn]] void raiseError(int number);
[[noreturn]] void raiseError(int number, const QString &description);

}   // namespace platform
