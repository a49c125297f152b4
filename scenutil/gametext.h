// The game's texts (names, titles) are 8-bit characters: each byte is
// shown as the Latin-1 character of its code and goes back as that byte.
#pragma once

#include <QString>
#include <string>

namespace scurran {

inline QString Q(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline std::string S(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace scurran
