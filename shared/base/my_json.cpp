#include "shared/base/my_json.h"

#include <QStringEncoder>

boost::json::string toJsonString(const QString &text)
{
    // Short texts (nearly all of them) are encoded on the stack, without a QByteArray.
    constexpr qsizetype shortText = 64;
    if (text.size() <= shortText) {
        char buffer[shortText * 3];
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char *end = encoder.appendToBuffer(buffer, text);
        return boost::json::string(std::string_view(buffer, size_t(end - buffer)));
    }
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}
