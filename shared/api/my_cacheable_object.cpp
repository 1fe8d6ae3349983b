#include "shared/api/my_cacheable_object.h"

#include <QCryptographicHash>

QString MyCacheableObject::toCacheKey() const
{
    const QString text = toCacheKeyAsString();
    if (text.isEmpty())
        return {};
    return QString::fromLatin1(
            QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}
