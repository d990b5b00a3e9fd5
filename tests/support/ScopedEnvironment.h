#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable (unsets it for a null value) until the object goes, then puts back
// what was there.
class TScopedEnvironment
{
public:
    TScopedEnvironment(const char *name, const QByteArray &value)
        : Name(name), Had(qEnvironmentVariableIsSet(name)), Old(qgetenv(name))
    {
        Set(value);
    }
    ~TScopedEnvironment() { Set(Had ? Old : QByteArray()); }
    TScopedEnvironment(const TScopedEnvironment &) = delete;
    TScopedEnvironment &operator=(const TScopedEnvironment &) = delete;

private:
    void Set(const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(Name);
        else
            qputenv(Name, value);
    }

    const char *Name;
    bool Had;
    QByteArray Old;
};
