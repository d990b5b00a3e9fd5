#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <string>
#include <vector>

// Literal bytes, embedded NULs included.
template<std::size_t N> QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Color list items as byte arrays, so QCOMPARE prints them on a mismatch.
inline QByteArrayList ToByteArrays(const std::vector<std::string> &items)
{
    QByteArrayList list;
    for (const std::string &item : items)
        list << QByteArray::fromStdString(item);
    return list;
}
