// A stand-in desktop portal for the session bus, answering with the settings given and staying
// until ended; it prints "ready" once it owns the portal's name. For pictures of the window as a
// desktop's settings make it look (scripts/screenshot).
//   settings_portal GROUP KEY VALUE [GROUP KEY VALUE]...
// A VALUE of true or false is a boolean, one of digits an unsigned number, anything else text.
#include "SettingsPortal.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
QVariant Value(const QString &text)
{
    if (text == u"true" || text == u"false")
        return text == u"true";
    bool number = false;
    const uint value = text.toUInt(&number);
    return number ? QVariant(value) : QVariant(text);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 3 != 0) {
        std::fprintf(stderr, "usage: settings_portal GROUP KEY VALUE [GROUP KEY VALUE]...\n");
        return 2;
    }
    TSettingsPortal portal;
    for (qsizetype at = 0; at < arguments.size(); at += 3)
        portal.Values.append({arguments[at], {{arguments[at + 1], Value(arguments[at + 2])}}});
    if (!portal.Registered)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
