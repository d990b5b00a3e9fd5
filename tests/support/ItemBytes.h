#pragma once

#include "StringList.h"

#include <QByteArray>
#include <QByteArrayList>

#include <string>
#include <string_view>

// Literal bytes, embedded NULs included.
template<std::size_t N> QByteArray Bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Color list items as byte arrays, so QCOMPARE prints them on a mismatch, and back.
inline QByteArrayList ToByteArrays(const TStringList &items)
{
    QByteArrayList list;
    for (const std::string &item : items)
        list << QByteArray::fromStdString(item);
    return list;
}

inline TStringList ToItems(const QByteArrayList &list)
{
    TStringList items;
    for (const QByteArray &item : list)
        items.push_back(item.toStdString());
    return items;
}

inline std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
