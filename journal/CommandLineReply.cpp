#include "journal/CommandLineReply.h"

#include "content/CourseText.h"

#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace journal {

#ifdef Q_OS_WIN
namespace {
bool writeToHandle(HANDLE handle, const QString &text)
{
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdWString();
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) && written == wide.size();
    }
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size());
}

bool writeToStandardHandle(DWORD which, const QString &text)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN)
        return false;
    return writeToHandle(handle, text);
}

bool writeToParentConsole(const QString &text)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // The console does not wait for a GUI program: its prompt is already
    // there, and the text starts on a line of its own below it.
    const bool written = console != INVALID_HANDLE_VALUE && writeToHandle(console, QLatin1Char('\n') + text);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    FreeConsole();
    return written;
}
} // namespace
#endif

void replyOnCommandLine(const QString &text, Reply kind)
{
#ifdef Q_OS_WIN
    if (writeToStandardHandle(kind == Reply::Help ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE, text)
        || writeToParentConsole(text))
        return;
    QMessageBox box(kind == Reply::Help ? QMessageBox::Information : QMessageBox::Warning, course::programTitle(),
                    text.trimmed(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("CommandLineReply"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Гаразд"));
    box.exec();
#else
    std::fputs(qPrintable(text), kind == Reply::Help ? stdout : stderr);
#endif
}

} // namespace journal
