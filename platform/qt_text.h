// Conversions between the UTF-8 texts of the programs and Qt strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStd(const QString& text) { return text.toStdString(); }

}  // namespace platform
