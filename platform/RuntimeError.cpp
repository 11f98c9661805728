#include "platform/RuntimeError.h"

namespace platform {

QString standardErrorText(int number)
{
    switch (number) {
    case err::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::OutOfMemory: return QStringLiteral("Out of memory");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::ErrorLoadingDll: return QStringLiteral("Error in loading DLL");
    case err::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::BadFileMode: return QStringLiteral("Bad file mode");
    case err::FileAlreadyOpen: return QStringLiteral("File already open");
    case err::DeviceIoError: return QStringLiteral("Device I/O error");
    case err::FileAlreadyExists: return QStringLiteral("File already exists");
    case err::DiskFull: return QStringLiteral("Disk full");
    case err::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case err::PermissionDenied: return QStringLiteral("Permission denied");
    case err::PathFileAccessError: return QStringLiteral("Path/File access error");
    case err::PathNotFound: return QStringLiteral("Path not found");
    case err::ObjectVariableNotSet: return QStringLiteral("Object variable or With block variable not set");
    case err::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case err::CantFindDllEntryPoint: return QStringLiteral("Can't find DLL entry point");
    case err::InvalidPicture: return QStringLiteral("Invalid picture");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, standardErrorText(number))
{}

RuntimeError::RuntimeError(int number, const QString &description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{}

void raiseError(int number)
{
    throw RuntimeError(number);
}

void raiseError(int number, const QString &description)
{
    throw RuntimeError(number, description);
}

}   // namespace platform
